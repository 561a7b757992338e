<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="kl_cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="kl_confirm">
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
</context>
</TS>
