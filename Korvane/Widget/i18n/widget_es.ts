<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
    <message id="kl_file_name">
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message id="kl_file_size">
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message id="kl_operation">
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message id="kl_times">
        <source>Plays</source>
        <translation>Reproducciones</translation>
    </message>
</context>
</TS>
