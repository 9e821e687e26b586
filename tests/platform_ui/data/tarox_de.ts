<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ParameterTexts</name>
    <message>
        <source>DevQelLN330_ParameterList.P07_Name</source>
        <translation>Messbereich</translation>
    </message>
</context>
<context>
    <name>LocalizerTest</name>
    <message>
        <source>Hello</source>
        <translation>Hallo</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Füllstand</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Geräteliste</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Distance [m]</source>
        <translation>Abstand [m]</translation>
    </message>
    <message>
        <source>Device %1: %2</source>
        <translation>Gerät %1: %2</translation>
    </message>
    <message>
        <source>Node [%0.2d] - %s (%d)</source>
        <translation>Knoten [%0.2d] - %s (%d)</translation>
    </message>
</context>
<context>
    <name>QGroupBox</name>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
</context>
</TS>
