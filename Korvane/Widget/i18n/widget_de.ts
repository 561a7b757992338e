<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="kl_cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="kl_confirm">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="kl_file_name">
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message id="kl_file_size">
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message id="kl_operation">
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message id="kl_times">
        <source>Plays</source>
        <translation>Wiedergaben</translation>
    </message>
</context>
</TS>
