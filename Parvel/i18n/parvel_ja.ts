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
</context>
</TS>
