<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>CDeviceMgr</name>
    <message>
        <source>Device %1 is offline.</source>
        <translation>Device %1 is offline.</translation>
    </message>
    <message>
        <source>Delete the selected devices?</source>
        <translation>Delete the selected devices?</translation>
    </message>
</context>
</TS>
