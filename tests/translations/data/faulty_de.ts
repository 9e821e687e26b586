<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A translation with the faults the check refuses: an unfinished entry, a lost placeholder, a lost
     accelerator, a word the glossary does not use for a transfer, a second word for reading from the device,
     an outcome line that names a write as a read, a term given another word; and, against the program, texts
     it lacks. -->
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation type="unfinished">Über</translation>
    </message>
</context>
<context>
    <name>TTarox2_MainForm</name>
    <message>
        <source>Node [%0.2d] Log window (%s)</source>
        <translation>Knoten Protokollfenster (%s)</translation>
    </message>
</context>
<context>
    <name>TLogForm</name>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>TNodeListForm</name>
    <message>
        <source>Downloading the device settings...</source>
        <translation>Geräteeinstellungen werden übertragen...</translation>
    </message>
</context>
<context>
    <name>THARTGenericPrgWForm</name>
    <message>
        <source>The settings were not written into the device.</source>
        <translation>Die Einstellungen wurden nicht aus dem Gerät gelesen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unit</source>
        <translation>Maßeinheit</translation>
    </message>
</context>
<context>
    <name>TVMTList_Frame</name>
    <message>
        <source>Get</source>
        <translation>Auslesen</translation>
    </message>
</context>
</TS>
