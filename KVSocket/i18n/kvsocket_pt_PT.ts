<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name></name>
    <message id="kl_socket_converting">
        <source>Converting %1</source>
        <translation>A converter %1</translation>
    </message>
    <message id="kl_socket_password_title">
        <source>Password of %1</source>
        <translation>Palavra-passe de %1</translation>
    </message>
    <message id="kl_socket_cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="kl_socket_confirm">
        <source>OK</source>
        <translation>Confirmar</translation>
    </message>
</context>
</TS>
