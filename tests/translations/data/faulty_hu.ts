<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- One act named with two words: the window's write buttons say "Beírás" elsewhere, "Írás" here; a sentence
     left open on "a(z)" for a word the program puts in afterwards; and "a(z)" before a path the program fills in,
     whose sound the text cannot know; a count followed by a noun in the plural, where Hungarian has the singular. -->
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
    <message>
        <source>The settings of the file &quot;%1&quot; were loaded into the window, not yet into the device.</source>
        <translation>A(z) &quot;%1&quot; fájl beállításai betöltődtek az ablakba, a készülékbe még nem.</translation>
    </message>
    <message>
        <source>parameters %1 and %2 more</source>
        <translation>%1 és még %2 paraméterek</translation>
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
