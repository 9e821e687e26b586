<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small German translation of the texts the language-switch tests look at; the build compiles it. -->
<TS version="2.1" language="de_DE">
<context>
    <name>TTarox2_MainForm</name>
    <message>
        <source>Node [%0.2d] Log window (%s)</source>
        <translation>Knoten [%0.2d] Protokollfenster (%s)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Add Network</source>
        <translation>Netzwerk hinzufügen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>System Log window</source>
        <translation>Systemprotokoll</translation>
    </message>
</context>
<context>
    <name>TNodeokListForm</name>
    <message>
        <source>Network list</source>
        <translation>Netzwerkliste</translation>
    </message>
    <message>
        <source>Add network</source>
        <translation>Netzwerk hinzufügen</translation>
    </message>
</context>
<context>
    <name>TNodeListForm</name>
    <message>
        <source>Node %0.2d[%s] - Device list...</source>
        <translation>Knoten %0.2d[%s] - Geräteliste...</translation>
    </message>
    <message>
        <source>Devices list</source>
        <translation>Geräteliste</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Messstellenname</translation>
    </message>
</context>
<context>
    <name>THARTGenericPrgWForm</name>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Sensor Info</source>
        <translation>Sensorangaben</translation>
    </message>
</context>
<context>
    <name>THARTGenericProfilePrgWForm</name>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
</context>
<context>
    <name>THARTQelLN330PrgWForm</name>
    <message>
        <source>Qelmaro - LN330 Wavo RANG</source>
        <translation>Qelmaro - LN330 Wavo RANG (Programmierung)</translation>
    </message>
    <message>
        <source>Simulation settings</source>
        <translation>Simulationseinstellungen</translation>
    </message>
</context>
<context>
    <name>THARTQelLx330PrgWForm</name>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Totalizer</source>
        <translation>Summenzähler</translation>
    </message>
</context>
<context>
    <name>TOutputsFrame_Lx330</name>
    <message>
        <source>Current output</source>
        <translation>Stromausgang</translation>
    </message>
    <message>
        <source>Assignment of 4 mA:</source>
        <translation>Zuordnung von 4 mA:</translation>
    </message>
    <message>
        <source>Hold-last value</source>
        <translation>Halten - letzter Wert</translation>
    </message>
    <message>
        <source>3.6mA</source>
        <translation>3,6 mA</translation>
    </message>
    <message>
        <source>22mA</source>
        <translation>22 mA</translation>
    </message>
</context>
<context>
    <name>TApplication_Frame</name>
    <message>
        <source>Operating mode</source>
        <translation>Betriebsart</translation>
    </message>
</context>
<context>
    <name>THARTQelY310PrgWForm</name>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
</context>
<context>
    <name>TQelEchoMapFamilyPrgWForm</name>
    <message>
        <source>Echo map</source>
        <translation>Echokurve</translation>
    </message>
</context>
<context>
    <name>THARTQelTM450PrgWForm</name>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Spezial</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Reset Selected Device Parameters</source>
        <translation>Gewählte Geräteparameter zurücksetzen</translation>
    </message>
</context>
<context>
    <name>TQelY320FamilyPrgWForm</name>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Output Conversion Table (OCT)</source>
        <translation>Ausgangsumrechnungstabelle (OCT)</translation>
    </message>
    <message>
        <source>OCT list</source>
        <translation>OCT-Liste</translation>
    </message>
    <message>
        <source>Totalizer</source>
        <translation>Summenzähler</translation>
    </message>
    <message>
        <source>Refresh Threshold settings</source>
        <translation>Schwellwerte aktualisieren</translation>
    </message>
    <message>
        <source>Attention!&#xd;
The OCT mode is activated, the device will be ignored the tank shape settings!</source>
        <translation>Achtung! Im OCT-Modus beachtet das Gerät die Tankform nicht.</translation>
    </message>
</context>
<context>
    <name>TOutputsFrameY320</name>
    <message>
        <source>Normal (3.5mA)</source>
        <translation>Normal (3,5 mA)</translation>
    </message>
    <message>
        <source>Fast (22mA)</source>
        <translation>Schnell (22 mA)</translation>
    </message>
</context>
<context>
    <name>TAramlasMeresFrame</name>
    <message>
        <source>Parshall flume - P%1</source>
        <translation>Parshall-Rinne - P%1</translation>
    </message>
    <message>
        <source>Circular weir</source>
        <translation>Kreiswehr</translation>
    </message>
</context>
<context>
    <name>TMeasureConfigFrameY320</name>
    <message>
        <source>Measuring distances</source>
        <translation>Messabstände</translation>
    </message>
    <message>
        <source>Zero-level dist.:</source>
        <translation>Nullpegelabstand:</translation>
    </message>
</context>
<context>
    <name>TApplication_Frame_TM450</name>
    <message>
        <source>The operation mode change only if know the &quot;service code&quot;</source>
        <translation>Die Betriebsart ändert nur, wer den Servicecode kennt</translation>
    </message>
</context>
<context>
    <name>TOutputsFrame_TM450</name>
    <message>
        <source>Current output</source>
        <translation>Stromausgang</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Keine Verzögerung</translation>
    </message>
    <message>
        <source>10 sec</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>20 sec</source>
        <translation>20 s</translation>
    </message>
    <message>
        <source>30 sec</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>2 minute</source>
        <translation>2 Minuten</translation>
    </message>
    <message>
        <source>5 minute</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>15 minute</source>
        <translation>15 Minuten</translation>
    </message>
</context>
<context>
    <name>TThresholdFrm_TM450</name>
    <message>
        <source>Threshold</source>
        <translation>Schwellwert</translation>
    </message>
</context>
<context>
    <name>TMeasureOptimalizeFrame_TM450</name>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
</context>
<context>
    <name>TMeasureConfigFrame_TM450</name>
    <message>
        <source>Detection delay</source>
        <translation>Erkennungsverzögerung</translation>
    </message>
</context>
<context>
    <name>TOutputsFrame_Y310</name>
    <message>
        <source>Current output</source>
        <translation>Stromausgang</translation>
    </message>
</context>
<context>
    <name>TMeasureOptimalizeFrame_Y310</name>
    <message>
        <source>Damping time</source>
        <translation>Dämpfungszeit</translation>
    </message>
</context>
<context>
    <name>THARTQelGenericPrgWForm</name>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Spezial</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
</context>
<context>
    <name>TParameters_Frame</name>
    <message>
        <source>Parameters list</source>
        <translation>Parameterliste</translation>
    </message>
</context>
<context>
    <name>TAddNetworkForm</name>
    <message>
        <source>Add networks...</source>
        <translation>Netzwerke hinzufügen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Anschluss:</translation>
    </message>
</context>
<!-- The frames of the programming windows, About and Preferences. -->
<context>
    <name>TDevIDAndInfo_Frame</name>
    <message>
        <source>Tag:</source>
        <translation>Messstellenname:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>THARTQelGenericPrgWForm</name>
    <message>
        <source>HART Device Short Address:</source>
        <translation>HART-Kurzadresse des Geräts:</translation>
    </message>
</context>
<context>
    <name>TVMTList_Frame</name>
    <message>
        <source>VMT list</source>
        <translation>VMT-Liste</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Holen</translation>
    </message>
    <message>
        <source>Get from device</source>
        <translation>Vom Gerät holen</translation>
    </message>
    <message>
        <source>Linearization:</source>
        <translation>Linearisierung:</translation>
    </message>
    <message>
        <source>Linearization off</source>
        <translation>Linearisierung aus</translation>
    </message>
    <message>
        <source>Linearization on</source>
        <translation>Linearisierung ein</translation>
    </message>
</context>
<context>
    <name>TVMTList_Frame_TM450</name>
    <message>
        <source>Get Only Checked VMT items from device...</source>
        <translation>Nur markierte VMT-Einträge vom Gerät holen...</translation>
    </message>
</context>
<context>
    <name>TVMTOnOff_Frame_V2</name>
    <message>
        <source>Calculation Mode:</source>
        <translation>Berechnungsart:</translation>
    </message>
    <message>
        <source>Attention!&#xd;
The VMT mode is activated, the device will be ignored the tank shape settings!</source>
        <translation>Achtung! Die Tankform wird im VMT-Modus nicht beachtet.</translation>
    </message>
</context>
<context>
    <name>TSzimulaciosSettingsFrame</name>
    <message>
        <source>Simulation mode (P84)</source>
        <translation>Simulationsart (P84)</translation>
    </message>
</context>
<context>
    <name>THARTQelLN330PrgWForm</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Triangle wave - Simulation between parameter values P86, P87 with cycle time P85</source>
        <translation>Dreieckwelle zwischen P86 und P87</translation>
    </message>
    <message>
        <source>Fix value (P86)</source>
        <translation>Festwert (P86)</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TProgramSettingsForm</name>
    <message>
        <source>Program settings...</source>
        <translation>Programmeinstellungen...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Communication Port Settings</source>
        <translation>Anschlusseinstellungen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TNodeokListForm</name>
    <message>
        <source>HOST PC</source>
        <translation>Host-PC</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
</context>
<context>
    <name>TGenericMeasWFormGenGraphic</name>
    <message>
        <source>Node [%0.2d] - [%0.2x.%0.2x.%0.6x] %s</source>
        <translation>Knoten [%0.2d] - [%0.2x.%0.2x.%0.6x] %s</translation>
    </message>
    <message>
        <source>Measurements:</source>
        <translation>Messwerte:</translation>
    </message>
</context>
<context>
    <name>TGenDeviceStatusANDErrorForm</name>
    <message>
        <source>Device Status...</source>
        <translation>Gerätestatus...</translation>
    </message>
    <message>
        <source> ( Node [%0.2d] - [%0.2x.%0.2x.%0.6x] )</source>
        <translation> ( Knoten [%0.2d] - [%0.2x.%0.2x.%0.6x] )</translation>
    </message>
</context>
<context>
    <name>TGenTrendWindow</name>
    <message>
        <source>Measured Values Trend Diagram - </source>
        <translation>Messwert-Trenddiagramm - </translation>
    </message>
    <message>
        <source>Node [%0.2d] Device: ([%0.2x.%0.2x.%0.6x] - %s)</source>
        <translation>Knoten [%0.2d] Gerät: ([%0.2x.%0.2x.%0.6x] - %s)</translation>
    </message>
</context>
<context>
    <name>TGenMarkersForm</name>
    <message>
        <source>Markers Diagram</source>
        <translation>Markerdiagramm</translation>
    </message>
    <message>
        <source> ( Node [%0.2d] Device: [%0.2x.%0.2x.%0.6x] - %s )</source>
        <translation> ( Knoten [%0.2d] Gerät: [%0.2x.%0.2x.%0.6x] - %s )</translation>
    </message>
</context>
<context>
    <name>TDev_HartGeneric</name>
    <message>
        <source>Echo map - Node [%0.2d] - [%0.2x.%0.2x.%0.6x] %s</source>
        <translation>Echokurve - Knoten [%0.2d] - [%0.2x.%0.2x.%0.6x] %s</translation>
    </message>
</context>
<context>
    <name>TLogForm</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>TScanningNetworkForm</name>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TNodeListForm</name>
    <message>
        <source>Scanning network...</source>
        <translation>Netzwerksuche...</translation>
    </message>
    <message>
        <source>Node %0.2d[%s]</source>
        <translation>Knoten %0.2d[%s]</translation>
    </message>
</context>
<context>
    <name>TTM450ServiceSettingsModifyForm</name>
    <message>
        <source>Measure Test</source>
        <translation>Messtest</translation>
    </message>
    <message>
        <source>Rod</source>
        <translation>Stab</translation>
    </message>
</context>
<context>
    <name>TTM450CalMeasValuesForm</name>
    <message>
        <source>Measured values...</source>
        <translation>Messwerte...</translation>
    </message>
</context>
<context>
    <name>TTM450RecordingViewerForm</name>
    <message>
        <source>Record File Viewer</source>
        <translation>Aufzeichnungsbetrachter</translation>
    </message>
</context>
<context>
    <name>TListMapViewerForm</name>
    <message>
        <source>Echo Diagram - Diagram Viewer</source>
        <translation>Echodiagramm - Diagrammbetrachter</translation>
    </message>
</context>
<context>
    <name>TDeviceParameterEditorViewerForm</name>
    <message>
        <source>Device parameter Editor and Viewer</source>
        <translation>Geräteparameter-Editor und -Betrachter</translation>
    </message>
</context>
<context>
    <name>ParameterTexts</name>
    <message>
        <source>DevQelLN330_ParameterList.P04_Name</source>
        <translation>Maximaler Messabstand</translation>
    </message>
</context>
<context>
    <name>TOscilloscopeForm</name>
    <message>
        <source>Oscilloscope</source>
        <translation>Oszilloskop</translation>
    </message>
</context>
<context>
    <name>TMUT847AdditionalModemSettingsForm</name>
    <message>
        <source>Modem additional settings...</source>
        <translation>Modem-Zusatzeinstellungen...</translation>
    </message>
    <message>
        <source>Only RS On</source>
        <translation>Nur RS ein</translation>
    </message>
</context>
</TS>
