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
    <message id="kl_file_name">
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message id="kl_file_size">
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message id="kl_operation">
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message id="kl_times">
        <source>Plays</source>
        <translation>Повторы</translation>
    </message>
</context>
</TS>
