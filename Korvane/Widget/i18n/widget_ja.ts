<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="kl_cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="kl_confirm">
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message id="kl_file_name">
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message id="kl_file_size">
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message id="kl_operation">
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message id="kl_times">
        <source>Plays</source>
        <translation>再生回数</translation>
    </message>
</context>
</TS>
