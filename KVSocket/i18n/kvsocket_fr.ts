<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="kl_socket_converting">
        <source>Converting %1</source>
        <translation>Conversion de %1</translation>
    </message>
    <message id="kl_socket_password_title">
        <source>Password of %1</source>
        <translation>Mot de passe de %1</translation>
    </message>
    <message id="kl_socket_cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="kl_socket_confirm">
        <source>OK</source>
        <translation>Valider</translation>
    </message>
</context>
</TS>
