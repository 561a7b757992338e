<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message id="kl_socket_converting">
        <source>Converting %1</source>
        <translation>正在轉換 %1</translation>
    </message>
    <message id="kl_socket_password_title">
        <source>Password of %1</source>
        <translation>%1 的密碼</translation>
    </message>
    <message id="kl_socket_cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="kl_socket_confirm">
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
</TS>
