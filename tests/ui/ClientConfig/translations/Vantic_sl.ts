<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>QObject</name>
    <message>
        <source>Exit</source>
        <translation>Exit (sl)</translation>
    </message>
</context>
</TS>
