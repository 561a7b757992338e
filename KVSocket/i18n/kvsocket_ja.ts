<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name></name>
    <message id="kl_socket_converting">
        <source>Converting %1</source>
        <translation>%1 を変換中</translation>
    </message>
    <message id="kl_socket_password_title">
        <source>Password of %1</source>
        <translation>%1 のパスワード</translation>
    </message>
    <message id="kl_socket_cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="kl_socket_confirm">
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
</TS>
