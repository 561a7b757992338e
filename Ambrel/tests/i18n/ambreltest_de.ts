<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="kl_test_greeting">
        <source>Hello</source>
        <translation>Hallo</translation>
    </message>
</context>
</TS>
