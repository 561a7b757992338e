<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="kl_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="kl_confirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="kl_file_name">
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message id="kl_file_size">
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message id="kl_operation">
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message id="kl_times">
        <source>Plays</source>
        <translation>Plays</translation>
    </message>
</context>
</TS>
