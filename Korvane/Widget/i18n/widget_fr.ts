<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="kl_cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="kl_confirm">
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message id="kl_file_name">
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message id="kl_file_size">
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message id="kl_operation">
        <source>Actions</source>
        <translation>Opérations</translation>
    </message>
    <message id="kl_times">
        <source>Plays</source>
        <translation>Lectures</translation>
    </message>
</context>
</TS>
