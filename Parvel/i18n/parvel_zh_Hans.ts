<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="kl_cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="kl_confirm">
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
