<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="kl_socket_converting">
        <source>Converting %1</source>
        <translation>جارٍ تحويل %1</translation>
    </message>
    <message id="kl_socket_password_title">
        <source>Password of %1</source>
        <translation>كلمة مرور %1</translation>
    </message>
    <message id="kl_socket_cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="kl_socket_confirm">
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
</TS>
