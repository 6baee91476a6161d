<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>CDeviceMgr</name>
    <message>
        <source>Device %1 is offline.</source>
        <translation>Le périphérique %2 est hors ligne.</translation>
    </message>
    <message>
        <source>Delete the selected devices?</source>
        <translation>Supprimer les périphériques choisis ?</translation>
    </message>
</context>
</TS>
