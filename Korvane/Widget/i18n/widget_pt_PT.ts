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
    <message id="kl_file_name">
        <source>File name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message id="kl_file_size">
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message id="kl_operation">
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message id="kl_times">
        <source>Plays</source>
        <translation>Reproduções</translation>
    </message>
</context>
</TS>
