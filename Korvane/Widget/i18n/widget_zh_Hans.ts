<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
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
    <message id="kl_file_name">
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message id="kl_file_size">
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message id="kl_operation">
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message id="kl_times">
        <source>Plays</source>
        <translation>播放次数</translation>
    </message>
</context>
</TS>
