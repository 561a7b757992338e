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
    <message id="kl_file_name">
        <source>File name</source>
        <translation>اسم الملف</translation>
    </message>
    <message id="kl_file_size">
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message id="kl_operation">
        <source>Actions</source>
        <translation>الإجراءات</translation>
    </message>
    <message id="kl_times">
        <source>Plays</source>
        <translation>مرات التشغيل</translation>
    </message>
</context>
</TS>
