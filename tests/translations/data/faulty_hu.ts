<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- One act named with two words: the window's write buttons say "Beírás" elsewhere, "Írás" here; and a
     sentence left open on "a(z)" for a word the program puts in afterwards. -->
<TS version="2.1" language="hu_HU" sourcelanguage="en">
<context>
    <name>THARTGenericPrgWForm</name>
    <message>
        <source>Send</source>
        <translation>Beírás a készülékbe</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Írás</translation>
    </message>
</context>
<context>
    <name>TEchoListMapFrame</name>
    <message>
        <source>Use the </source>
        <translation>Használja a(z) </translation>
    </message>
</context>
</TS>
