<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name></name>
    <message id="kl_cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="kl_confirm">
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
</TS>
