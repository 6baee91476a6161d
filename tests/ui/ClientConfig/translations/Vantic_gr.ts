<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>QObject</name>
    <message>
        <source>Exit</source>
        <translation>Exit (gr)</translation>
    </message>
</context>
</TS>
