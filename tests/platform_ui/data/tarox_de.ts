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
</context>
</TS>
