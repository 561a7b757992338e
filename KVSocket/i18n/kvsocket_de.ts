<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="kl_socket_converting">
        <source>Converting %1</source>
        <translation>%1 wird umgewandelt</translation>
    </message>
    <message id="kl_socket_password_title">
        <source>Password of %1</source>
        <translation>Passwort von %1</translation>
    </message>
    <message id="kl_socket_cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="kl_socket_confirm">
        <source>OK</source>
        <translation>Bestätigen</translation>
    </message>
</context>
</TS>
