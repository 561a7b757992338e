<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="kl_cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="kl_confirm">
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
</context>
</TS>
