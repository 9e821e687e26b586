<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small Hungarian translation of the texts the language-switch tests look at; the build compiles it. -->
<TS version="2.1" language="hu_HU">
<context>
    <name>TVMTList_Frame</name>
    <message>
        <source>Source</source>
        <translation>Forrás</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>Mértékegység</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Kimenet</translation>
    </message>
</context>
<context>
    <name>TTarox2_MainForm</name>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Node [%0.2d] Log window (%s)</source>
        <translation>Csomópont [%0.2d] naplóablak (%s)</translation>
    </message>
</context>
<context>
    <name>TNodeokListForm</name>
    <message>
        <source>HOST PC</source>
        <translation>Gazdagép</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Hálózat</translation>
    </message>
</context>
<context>
    <name>TGenericMeasWFormGenGraphic</name>
    <message>
        <source>Node [%0.2d] - [%0.2x.%0.2x.%0.6x] %s</source>
        <translation>Csomópont [%0.2d] - [%0.2x.%0.2x.%0.6x] %s</translation>
    </message>
    <message>
        <source>Measurements:</source>
        <translation>Mért értékek:</translation>
    </message>
</context>
<context>
    <name>TGenDeviceStatusANDErrorForm</name>
    <message>
        <source>Device Status...</source>
        <translation>Eszközállapot...</translation>
    </message>
    <message>
        <source> ( Node [%0.2d] - [%0.2x.%0.2x.%0.6x] )</source>
        <translation> ( Csomópont [%0.2d] - [%0.2x.%0.2x.%0.6x] )</translation>
    </message>
</context>
<context>
    <name>TGenTrendWindow</name>
    <message>
        <source>Measured Values Trend Diagram - </source>
        <translation>Mért értékek trenddiagramja - </translation>
    </message>
    <message>
        <source>Node [%0.2d] Device: ([%0.2x.%0.2x.%0.6x] - %s)</source>
        <translation>Csomópont [%0.2d] eszköz: ([%0.2x.%0.2x.%0.6x] - %s)</translation>
    </message>
</context>
<context>
    <name>TGenMarkersForm</name>
    <message>
        <source>Markers Diagram</source>
        <translation>Jelölődiagram</translation>
    </message>
    <message>
        <source> ( Node [%0.2d] Device: [%0.2x.%0.2x.%0.6x] - %s )</source>
        <translation> ( Csomópont [%0.2d] eszköz: [%0.2x.%0.2x.%0.6x] - %s )</translation>
    </message>
</context>
<context>
    <name>TDev_HartGeneric</name>
    <message>
        <source>Echo map - Node [%0.2d] - [%0.2x.%0.2x.%0.6x] %s</source>
        <translation>Visszhanggörbe - csomópont [%0.2d] - [%0.2x.%0.2x.%0.6x] %s</translation>
    </message>
</context>
<context>
    <name>TLogForm</name>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
</context>
<context>
    <name>TScanningNetworkForm</name>
    <message>
        <source>Abort</source>
        <translation>Megszakítás</translation>
    </message>
</context>
<context>
    <name>TNodeListForm</name>
    <message>
        <source>Scanning network...</source>
        <translation>Hálózat keresése...</translation>
    </message>
    <message>
        <source>Node %0.2d[%s]</source>
        <translation>Csomópont %0.2d[%s]</translation>
    </message>
</context>
<context>
    <name>TTM450ServiceSettingsModifyForm</name>
    <message>
        <source>Measure Test</source>
        <translation>Mérésteszt</translation>
    </message>
    <message>
        <source>Rod</source>
        <translation>Rúd</translation>
    </message>
</context>
<context>
    <name>TTM450CalMeasValuesForm</name>
    <message>
        <source>Measured values...</source>
        <translation>Mért értékek...</translation>
    </message>
</context>
<context>
    <name>TTM450RecordingViewerForm</name>
    <message>
        <source>Record File Viewer</source>
        <translation>Felvételmegjelenítő</translation>
    </message>
</context>
<context>
    <name>TListMapViewerForm</name>
    <message>
        <source>Echo Diagram - Diagram Viewer</source>
        <translation>Visszhangdiagram - diagrammegjelenítő</translation>
    </message>
</context>
<context>
    <name>TDeviceParameterEditorViewerForm</name>
    <message>
        <source>Device parameter Editor and Viewer</source>
        <translation>Eszközparaméter-szerkesztő és -megjelenítő</translation>
    </message>
</context>
<context>
    <name>ParameterTexts</name>
    <message>
        <source>DevQelLN330_ParameterList.P04_Name</source>
        <translation>Legnagyobb mérési távolság</translation>
    </message>
</context>
<context>
    <name>TOscilloscopeForm</name>
    <message>
        <source>Oscilloscope</source>
        <translation>Oszcilloszkóp</translation>
    </message>
</context>
<context>
    <name>TMUT847AdditionalModemSettingsForm</name>
    <message>
        <source>Modem additional settings...</source>
        <translation>A modem további beállításai...</translation>
    </message>
    <message>
        <source>Only RS On</source>
        <translation>Csak RS be</translation>
    </message>
</context>
</TS>
