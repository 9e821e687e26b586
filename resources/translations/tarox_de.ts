<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>The file already exists!<byte value="xd"/>
%1<byte value="xd"/>
Overwrite?</source>
        <translation>Die Datei existiert bereits!<byte value="xd"/>
%1<byte value="xd"/>
Überschreiben?</translation>
    </message>
</context>
<context>
    <name>FileProblems</name>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Die Datei &quot;%1&quot; existiert nicht.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty.</source>
        <translation>Die Datei &quot;%1&quot; ist leer.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is cut short: it ends before its content does.</source>
        <translation>Die Datei &quot;%1&quot; ist abgeschnitten: Sie endet vor ihrem Inhalt.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not %2.</source>
        <translation>Die Datei &quot;%1&quot; ist keine %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a file of the kind expected here.</source>
        <translation>Die Datei &quot;%1&quot; ist nicht von der hier erwarteten Art.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is damaged: its content does not read.</source>
        <translation>Die Datei &quot;%1&quot; ist beschädigt: Ihr Inhalt ist nicht lesbar.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not match its checksum: it was changed or damaged.</source>
        <translation>Die Datei &quot;%1&quot; stimmt nicht mit ihrer Prüfsumme überein: Sie wurde geändert oder beschädigt.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too big (%2) for a file of its kind.</source>
        <translation>Die Datei &quot;%1&quot; ist für eine Datei ihrer Art zu groß (%2).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no values: they had not been read from the device when it was saved.</source>
        <translation>Die Datei &quot;%1&quot; enthält keine Werte: Sie waren beim Speichern noch nicht aus dem Gerät gelesen.</translation>
    </message>
</context>
<context>
    <name>HARTTypes</name>
    <message>
        <source>&quot;ByteIndex&quot; out of range!</source>
        <translation>&quot;ByteIndex&quot; außerhalb des Bereichs!</translation>
    </message>
</context>
<context>
    <name>HARTUnits</name>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
</context>
<context>
    <name>MeasuringRangePicture</name>
    <message>
        <source>dist.</source>
        <translation>Abst.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Füllstand</translation>
    </message>
</context>
<context>
    <name>PackedTextFields</name>
    <message>
        <source>The device cannot hold the character %1.</source>
        <translation>Das Gerät kann das Zeichen %1 nicht speichern.</translation>
    </message>
    <message>
        <source>The device cannot hold the characters %1.</source>
        <translation>Das Gerät kann die Zeichen %1 nicht speichern.</translation>
    </message>
    <message>
        <source>It takes the letters A to Z (small letters become capitals), the digits, the space and the signs !&quot;#$%&amp;&apos;()*+,-./:;&lt;=&gt;?@[\]^_</source>
        <translation>Erlaubt sind die Buchstaben A bis Z (Kleinbuchstaben werden zu Großbuchstaben), die Ziffern, das Leerzeichen und die Zeichen !&quot;#$%&amp;&apos;()*+,-./:;&lt;=&gt;?@[\]^_</translation>
    </message>
    <message>
        <source>It takes the characters of ISO 8859-1 (Latin-1).</source>
        <translation>Erlaubt sind die Zeichen von ISO 8859-1 (Latin-1).</translation>
    </message>
</context>
<context>
    <name>ParameterTexts</name>
    <message>
        <source>DevQelGeneric_ParameterList.P04_Name</source>
        <extracomment>Maximum measuring distance</extracomment>
        <translation>Maximaler Messabstand</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P04_Description</source>
        <extracomment>Distance of the zero level</extracomment>
        <translation>Abstand des Nullniveaus</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P05_Name</source>
        <extracomment>Minimum measuring distance</extracomment>
        <translation>Minimaler Messabstand</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P05_Description</source>
        <extracomment>Dead zone</extracomment>
        <translation>Blockdistanz</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P06_Name</source>
        <extracomment>Far end blocking</extracomment>
        <translation>Ausblendung am fernen Ende</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P06_Description</source>
        <extracomment>Not active when zero</extracomment>
        <translation>Bei Null nicht aktiv</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P10_Name</source>
        <extracomment>Assignment of 4 mA</extracomment>
        <translation>Zuordnung von 4 mA</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P10_Description</source>
        <extracomment>Measured value assigned to 4 mA</extracomment>
        <translation>Messwert für 4 mA</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P11_Name</source>
        <extracomment>Assignment of 20 mA</extracomment>
        <translation>Zuordnung von 20 mA</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P11_Description</source>
        <extracomment>Measured value assigned to 20 mA</extracomment>
        <translation>Messwert für 20 mA</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P12_Name</source>
        <extracomment>Current output error indication</extracomment>
        <translation>Fehlermeldung über den Stromausgang</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P12_Description</source>
        <extracomment>2 = 22 mA error current</extracomment>
        <translation>2 = 22 mA Fehlerstrom</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P77_Name</source>
        <extracomment>TOT1 volume flow totaliser</extracomment>
        <translation>TOT1 Volumendurchflusszähler</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P77_Description</source>
        <extracomment>Read at every polling cycle when chosen</extracomment>
        <translation>Wird bei Auswahl in jedem Abfragezyklus gelesen</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P84_Name</source>
        <extracomment>Simulation mode</extracomment>
        <translation>Simulationsmodus</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P84_Description</source>
        <extracomment>Set by the simulation command; 0: off</extracomment>
        <translation>Vom Simulationsbefehl gesetzt; 0: aus</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P85_Name</source>
        <extracomment>Simulation cycle time</extracomment>
        <translation>Simulationszykluszeit</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P85_Description</source>
        <extracomment>Set by the simulation command</extracomment>
        <translation>Vom Simulationsbefehl gesetzt</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P86_Name</source>
        <extracomment>Simulation lower trip point</extracomment>
        <translation>Unterer Schaltpunkt der Simulation</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P86_Description</source>
        <extracomment>Set by the simulation command</extracomment>
        <translation>Vom Simulationsbefehl gesetzt</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P87_Name</source>
        <extracomment>Simulation upper trip point</extracomment>
        <translation>Oberer Schaltpunkt der Simulation</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P87_Description</source>
        <extracomment>Set by the simulation command</extracomment>
        <translation>Vom Simulationsbefehl gesetzt</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P97_Name</source>
        <extracomment>Software version</extracomment>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P97_Description</source>
        <extracomment>Firmware version code</extracomment>
        <translation>Firmware-Versionscode</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P98_Name</source>
        <extracomment>Hardware code</extracomment>
        <translation>Hardwarecode</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P98_Description</source>
        <extracomment>Hardware version</extracomment>
        <translation>Hardwareversion</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P00_Name</source>
        <extracomment>Engineering system</extracomment>
        <translation>Einheitensystem</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P00_Description</source>
        <extracomment>Digit 1: operating mode; digit 2: engineering unit; digit 3: calculation system</extracomment>
        <translation>Stelle 1: Betriebsart; Stelle 2: technische Einheit; Stelle 3: Rechensystem</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P01_Name</source>
        <extracomment>Measurement mode</extracomment>
        <translation>Messart</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P01_Description</source>
        <extracomment>Digit 1: measurement mode (Distance, Level, Level percentage, Volume, Volume percentage, Flow); digit 2: bargraph mode</extracomment>
        <translation>Stelle 1: Messart (Distanz, Füllstand, Füllstand in Prozent, Volumen, Volumen in Prozent, Durchfluss); Stelle 2: Bargraph-Modus</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P02_Name</source>
        <extracomment>Units</extracomment>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P02_Description</source>
        <extracomment>Digit 1: temperature unit; digit 2: engineering unit; digit 3: time unit</extracomment>
        <translation>Stelle 1: Temperatureinheit; Stelle 2: technische Einheit; Stelle 3: Zeiteinheit</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P03_Name</source>
        <extracomment>Rounding</extracomment>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P03_Description</source>
        <extracomment>No rounding, 2, 5, 10, 20, 50</extracomment>
        <translation>Keine Rundung, 2, 5, 10, 20, 50</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P04_Name</source>
        <extracomment>Maximum measuring distance</extracomment>
        <translation>Maximaler Messabstand</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P05_Name</source>
        <extracomment>Minimum measuring distance</extracomment>
        <translation>Minimaler Messabstand</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P05_Description</source>
        <extracomment>Dead zone</extracomment>
        <translation>Blockdistanz</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P06_Name</source>
        <extracomment>Far end blocking</extracomment>
        <translation>Ausblendung am fernen Ende</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P06_Description</source>
        <extracomment>Not active when zero</extracomment>
        <translation>Bei Null nicht aktiv</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P10_Name</source>
        <extracomment>Assignment of 4 mA</extracomment>
        <translation>Zuordnung von 4 mA</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P11_Name</source>
        <extracomment>Assignment of 20 mA</extracomment>
        <translation>Zuordnung von 20 mA</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P12_Name</source>
        <extracomment>Error indication by the current output</extracomment>
        <translation>Fehlermeldung über den Stromausgang</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P12_Description</source>
        <extracomment>Hold-last value, 3.6mA, 22mA</extracomment>
        <translation>Letzten Wert halten, 3,6 mA, 22 mA</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P13_Name</source>
        <extracomment>Relay function</extracomment>
        <translation>Relaisfunktion</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P13_Description</source>
        <extracomment>Differential Level Control, Relay is energised in case of Echo Loss, Relay is de-energised in case of Echo Loss, Counter</extracomment>
        <translation>Differenz-Füllstandsregelung, Relais bei Echoverlust angezogen, Relais bei Echoverlust abgefallen, Zähler</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P14_Name</source>
        <extracomment>Relay energised value (EN)</extracomment>
        <translation>Anzugswert des Relais (EN)</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P15_Name</source>
        <extracomment>Relay de-energised value (DEN)</extracomment>
        <translation>Abfallwert des Relais (DEN)</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P16_Name</source>
        <extracomment>Relay pulse rate</extracomment>
        <translation>Impulsrate des Relais</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P16_Description</source>
        <extracomment>1:1, 1:10, 1:100, 1:1000, 1:10000</extracomment>
        <translation>1:1, 1:10, 1:100, 1:1000, 1:10000</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P20_Name</source>
        <extracomment>Damping</extracomment>
        <translation>Dämpfung</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P20_Description</source>
        <extracomment>No damping, 3, 6, 10, 30, 60, 100, 300, 600, 1000 sec</extracomment>
        <translation>Keine Dämpfung, 3, 6, 10, 30, 60, 100, 300, 600, 1000 s</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P22_Name</source>
        <extracomment>Dome top tank compensation</extracomment>
        <translation>Kompensation für Behälter mit Kuppeldach</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P22_Description</source>
        <extracomment>Off, On</extracomment>
        <translation>Aus, Ein</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P23_Name</source>
        <extracomment>Angle of repose</extracomment>
        <translation>Schüttwinkel</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P23_Description</source>
        <extracomment>No angle of repose, Below 15°, Over 15°</extracomment>
        <translation>Kein Schüttwinkel, unter 15°, über 15°</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P24_Name</source>
        <extracomment>Target tracking speed</extracomment>
        <translation>Nachführgeschwindigkeit</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P24_Description</source>
        <extracomment>Standard, Fast, Special</extracomment>
        <translation>Standard, Schnell, Spezial</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P25_Name</source>
        <extracomment>Selection of echo within the measuring window</extracomment>
        <translation>Echoauswahl im Messfenster</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P25_Description</source>
        <extracomment>With the highest amplitude, First one, Largest one</extracomment>
        <translation>Mit der höchsten Amplitude, Das erste, Das größte</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P26_Name</source>
        <extracomment>Level elevation rate (filling speed)</extracomment>
        <translation>Anstiegsgeschwindigkeit des Füllstands (Befüllgeschwindigkeit)</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P27_Name</source>
        <extracomment>Level descent rate (emptying speed)</extracomment>
        <translation>Sinkgeschwindigkeit des Füllstands (Entleergeschwindigkeit)</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P28_Name</source>
        <extracomment>Echo-loss handling</extracomment>
        <translation>Verhalten bei Echoverlust</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P28_Description</source>
        <extracomment>Delayed, None, Advance to full, Immediate, No echo-loss indication in case of empty tank/silo</extracomment>
        <translation>Verzögert, Keine, Auf voll setzen, Sofort, Keine Echoverlustmeldung bei leerem Behälter/Silo</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P29_Name</source>
        <extracomment>Blocking out of object #1</extracomment>
        <translation>Ausblendung von Störobjekt Nr. 1</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P30_Name</source>
        <extracomment>Blocking out of object #2</extracomment>
        <translation>Ausblendung von Störobjekt Nr. 2</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P31_Name</source>
        <extracomment>Sound velocity at 20°C</extracomment>
        <translation>Schallgeschwindigkeit bei 20 °C</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P32_Name</source>
        <extracomment>Medium density</extracomment>
        <translation>Dichte des Mediums</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P32_Description</source>
        <extracomment>Specific gravity</extracomment>
        <translation>Spezifisches Gewicht</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P33_Name</source>
        <extracomment>Manual echo selection</extracomment>
        <translation>Manuelle Echoauswahl</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P34_Name</source>
        <extracomment>Logging</extracomment>
        <translation>Datenaufzeichnung</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P34_Description</source>
        <extracomment>Digit 1: logging mode; digit 2: logging of errors and warnings; digit 3: logging of changes in status</extracomment>
        <translation>Stelle 1: Aufzeichnungsart; Stelle 2: Aufzeichnung von Fehlern und Warnungen; Stelle 3: Aufzeichnung von Statusänderungen</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P35_Name</source>
        <extracomment>Logging parameter P35</extracomment>
        <translation>Aufzeichnungsparameter P35</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P36_Name</source>
        <extracomment>Logging parameter P36</extracomment>
        <translation>Aufzeichnungsparameter P36</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P37_Name</source>
        <extracomment>Real-time clock year</extracomment>
        <translation>Echtzeituhr: Jahr</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P38_Name</source>
        <extracomment>Real-time clock month and day</extracomment>
        <translation>Echtzeituhr: Monat und Tag</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P38_Description</source>
        <extracomment>Two high digits: month; two low digits: day</extracomment>
        <translation>Zwei obere Stellen: Monat; zwei untere Stellen: Tag</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P39_Name</source>
        <extracomment>Real-time clock hour and minute</extracomment>
        <translation>Echtzeituhr: Stunde und Minute</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P39_Description</source>
        <extracomment>Two high digits: hour; two low digits: minute</extracomment>
        <translation>Zwei obere Stellen: Stunde; zwei untere Stellen: Minute</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P40_Name</source>
        <extracomment>Tank/silo shape or flow measurement method</extracomment>
        <translation>Behälter-/Siloform oder Durchflussmessverfahren</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P40_Description</source>
        <extracomment>Digit 1: tank/silo shape; digit 2: b; two low digits: flow measurement method</extracomment>
        <translation>Stelle 1: Behälter-/Siloform; Stelle 2: b; zwei untere Stellen: Durchflussmessverfahren</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P41_Name</source>
        <extracomment>Tank / silo dimension P41</extracomment>
        <translation>Behälter-/Siloabmessung P41</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P41_Description</source>
        <extracomment>Also the flow parameter P41</extracomment>
        <translation>Auch der Durchflussparameter P41</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P42_Name</source>
        <extracomment>Tank / silo dimension P42</extracomment>
        <translation>Behälter-/Siloabmessung P42</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P42_Description</source>
        <extracomment>Also the flow parameter P42</extracomment>
        <translation>Auch der Durchflussparameter P42</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P43_Name</source>
        <extracomment>Tank / silo dimension P43</extracomment>
        <translation>Behälter-/Siloabmessung P43</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P44_Name</source>
        <extracomment>Tank / silo dimension P44</extracomment>
        <translation>Behälter-/Siloabmessung P44</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P45_Name</source>
        <extracomment>Tank / silo dimension P45</extracomment>
        <translation>Behälter-/Siloabmessung P45</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P46_Name</source>
        <extracomment>Distance between transducer face and level of Q=0</extracomment>
        <translation>Abstand zwischen Sensorfläche und Pegel bei Q=0</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P47_Name</source>
        <extracomment>Linearization</extracomment>
        <translation>Linearisierung</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P47_Description</source>
        <extracomment>Off, On</extracomment>
        <translation>Aus, Ein</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P70_Name</source>
        <extracomment>Echo number</extracomment>
        <translation>Echonummer</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P70_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Echokarteninformation</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P71_Name</source>
        <extracomment>Measuring window position</extracomment>
        <translation>Position des Messfensters</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P71_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Echokarteninformation</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P72_Name</source>
        <extracomment>Amplitude of the echo in the measuring window</extracomment>
        <translation>Amplitude des Echos im Messfenster</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P72_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Echokarteninformation</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P73_Name</source>
        <extracomment>Echo position in the window</extracomment>
        <translation>Echoposition im Fenster</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P73_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Echokarteninformation</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P74_Name</source>
        <extracomment>Signal-to-noise ratio</extracomment>
        <translation>Signal-Rausch-Verhältnis</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P74_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Echokarteninformation</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P75_Name</source>
        <extracomment>Blocking value P75</extracomment>
        <translation>Ausblendwert P75</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P75_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Echokarteninformation</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P77_Name</source>
        <extracomment>TOT1 volume flow totaliser</extracomment>
        <translation>TOT1 Volumendurchflusszähler</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P84_Name</source>
        <extracomment>Simulation mode</extracomment>
        <translation>Simulationsmodus</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P84_Description</source>
        <extracomment>Off, Triangle wave, Fix value (P86)</extracomment>
        <translation>Aus, Dreieckssignal, Festwert (P86)</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P85_Name</source>
        <extracomment>Simulation cycle time</extracomment>
        <translation>Simulationszykluszeit</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P86_Name</source>
        <extracomment>Simulation lower trip point</extracomment>
        <translation>Unterer Schaltpunkt der Simulation</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P87_Name</source>
        <extracomment>Simulation upper trip point</extracomment>
        <translation>Oberer Schaltpunkt der Simulation</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P97_Name</source>
        <extracomment>Software version</extracomment>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P97_Description</source>
        <extracomment>Firmware version: four decimal digits (protocol revision, major, two-digit minor) or eight hexadecimal digits (build, protocol revision, major, minor); simulation needs 236 or more</extracomment>
        <translation>Firmwareversion: vier Dezimalstellen (Protokollrevision, Hauptversion, zweistellige Nebenversion) oder acht Hexadezimalstellen (Build, Protokollrevision, Hauptversion, Nebenversion); die Simulation braucht 236 oder höher</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P98_Name</source>
        <extracomment>Hardware version</extracomment>
        <translation>Hardwareversion</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P98_Description</source>
        <extracomment>Hardware code</extracomment>
        <translation>Hardwarecode</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P00_Name</source>
        <extracomment>Engineering system</extracomment>
        <translation>Einheitensystem</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P00_Description</source>
        <extracomment>Digit 1: operating mode; digit 2: engineering unit; digit 3: calculation system</extracomment>
        <translation>Stelle 1: Betriebsart; Stelle 2: technische Einheit; Stelle 3: Rechensystem</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P01_Name</source>
        <extracomment>Measurement mode</extracomment>
        <translation>Messart</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P01_Description</source>
        <extracomment>Digit 1: measurement mode (Distance, Level, Level percentage, Volume, Volume percentage, Flow); digit 2: bargraph mode</extracomment>
        <translation>Stelle 1: Messart (Distanz, Füllstand, Füllstand in Prozent, Volumen, Volumen in Prozent, Durchfluss); Stelle 2: Bargraph-Modus</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P02_Name</source>
        <extracomment>Units</extracomment>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P02_Description</source>
        <extracomment>Digit 1: temperature unit; digit 2: engineering unit; digit 3: time unit</extracomment>
        <translation>Stelle 1: Temperatureinheit; Stelle 2: technische Einheit; Stelle 3: Zeiteinheit</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P03_Name</source>
        <extracomment>Rounding</extracomment>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P03_Description</source>
        <extracomment>No rounding, 2, 5, 10, 20, 50</extracomment>
        <translation>Keine Rundung, 2, 5, 10, 20, 50</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P04_Name</source>
        <extracomment>Maximum measuring distance</extracomment>
        <translation>Maximaler Messabstand</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P05_Name</source>
        <extracomment>Minimum measuring distance</extracomment>
        <translation>Minimaler Messabstand</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P05_Description</source>
        <extracomment>Dead zone</extracomment>
        <translation>Blockdistanz</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P06_Name</source>
        <extracomment>Far end blocking</extracomment>
        <translation>Ausblendung am fernen Ende</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P06_Description</source>
        <extracomment>Not active when zero</extracomment>
        <translation>Bei Null nicht aktiv</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P08_Name</source>
        <extracomment>Fix output current</extracomment>
        <translation>Fester Ausgangsstrom</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P10_Name</source>
        <extracomment>Assignment of 4 mA</extracomment>
        <translation>Zuordnung von 4 mA</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P11_Name</source>
        <extracomment>Assignment of 20 mA</extracomment>
        <translation>Zuordnung von 20 mA</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P12_Name</source>
        <extracomment>Error indication by the current output</extracomment>
        <translation>Fehlermeldung über den Stromausgang</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P12_Description</source>
        <extracomment>Hold-last value, 3.6mA, 22mA</extracomment>
        <translation>Letzten Wert halten, 3,6 mA, 22 mA</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P13_Name</source>
        <extracomment>Relay function</extracomment>
        <translation>Relaisfunktion</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P13_Description</source>
        <extracomment>Differential Level Control, Relay is energised in case of Echo Loss, Relay is de-energised in case of Echo Loss, Counter</extracomment>
        <translation>Differenz-Füllstandsregelung, Relais bei Echoverlust angezogen, Relais bei Echoverlust abgefallen, Zähler</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P14_Name</source>
        <extracomment>Relay energised value (EN)</extracomment>
        <translation>Anzugswert des Relais (EN)</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P15_Name</source>
        <extracomment>Relay de-energised value (DEN)</extracomment>
        <translation>Abfallwert des Relais (DEN)</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P16_Name</source>
        <extracomment>Relay pulse rate</extracomment>
        <translation>Impulsrate des Relais</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P16_Description</source>
        <extracomment>1:1, 1:10, 1:100, 1:1000, 1:10000</extracomment>
        <translation>1:1, 1:10, 1:100, 1:1000, 1:10000</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P20_Name</source>
        <extracomment>Damping</extracomment>
        <translation>Dämpfung</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P20_Description</source>
        <extracomment>No damping, 3, 6, 10, 30, 60, 100, 300, 600, 1000 sec</extracomment>
        <translation>Keine Dämpfung, 3, 6, 10, 30, 60, 100, 300, 600, 1000 s</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P22_Name</source>
        <extracomment>Dome top tank compensation</extracomment>
        <translation>Kompensation für Behälter mit Kuppeldach</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P22_Description</source>
        <extracomment>Off, On</extracomment>
        <translation>Aus, Ein</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P23_Name</source>
        <extracomment>Angle of repose</extracomment>
        <translation>Schüttwinkel</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P23_Description</source>
        <extracomment>No angle of repose, Below 15°, Over 15°</extracomment>
        <translation>Kein Schüttwinkel, unter 15°, über 15°</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P24_Name</source>
        <extracomment>Target tracking speed</extracomment>
        <translation>Nachführgeschwindigkeit</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P24_Description</source>
        <extracomment>Standard, Fast, Special</extracomment>
        <translation>Standard, Schnell, Spezial</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P25_Name</source>
        <extracomment>Selection of echo within the measuring window</extracomment>
        <translation>Echoauswahl im Messfenster</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P25_Description</source>
        <extracomment>With the highest amplitude, First one, Largest one</extracomment>
        <translation>Mit der höchsten Amplitude, Das erste, Das größte</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P26_Name</source>
        <extracomment>Level elevation rate (filling speed)</extracomment>
        <translation>Anstiegsgeschwindigkeit des Füllstands (Befüllgeschwindigkeit)</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P27_Name</source>
        <extracomment>Level descent rate (emptying speed)</extracomment>
        <translation>Sinkgeschwindigkeit des Füllstands (Entleergeschwindigkeit)</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P28_Name</source>
        <extracomment>Echo-loss handling</extracomment>
        <translation>Verhalten bei Echoverlust</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P28_Description</source>
        <extracomment>Delayed, None, Advance to full, Immediate, No echo-loss indication in case of empty tank/silo</extracomment>
        <translation>Verzögert, Keine, Auf voll setzen, Sofort, Keine Echoverlustmeldung bei leerem Behälter/Silo</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P29_Name</source>
        <extracomment>Blocking out of object #1</extracomment>
        <translation>Ausblendung von Störobjekt Nr. 1</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P30_Name</source>
        <extracomment>Blocking out of object #2</extracomment>
        <translation>Ausblendung von Störobjekt Nr. 2</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P31_Name</source>
        <extracomment>Sound velocity at 20°C</extracomment>
        <translation>Schallgeschwindigkeit bei 20 °C</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P32_Name</source>
        <extracomment>Medium density</extracomment>
        <translation>Dichte des Mediums</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P32_Description</source>
        <extracomment>Specific gravity</extracomment>
        <translation>Spezifisches Gewicht</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P33_Name</source>
        <extracomment>Manual echo selection</extracomment>
        <translation>Manuelle Echoauswahl</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P34_Name</source>
        <extracomment>Logging</extracomment>
        <translation>Datenaufzeichnung</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P34_Description</source>
        <extracomment>Digit 1: logging mode; digit 2: logging of errors and warnings; digit 3: logging of changes in status</extracomment>
        <translation>Stelle 1: Aufzeichnungsart; Stelle 2: Aufzeichnung von Fehlern und Warnungen; Stelle 3: Aufzeichnung von Statusänderungen</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P35_Name</source>
        <extracomment>Logging parameter P35</extracomment>
        <translation>Aufzeichnungsparameter P35</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P36_Name</source>
        <extracomment>Logging parameter P36</extracomment>
        <translation>Aufzeichnungsparameter P36</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P37_Name</source>
        <extracomment>Real-time clock year</extracomment>
        <translation>Echtzeituhr: Jahr</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P38_Name</source>
        <extracomment>Real-time clock month and day</extracomment>
        <translation>Echtzeituhr: Monat und Tag</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P38_Description</source>
        <extracomment>Two high digits: month; two low digits: day</extracomment>
        <translation>Zwei obere Stellen: Monat; zwei untere Stellen: Tag</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P39_Name</source>
        <extracomment>Real-time clock hour and minute</extracomment>
        <translation>Echtzeituhr: Stunde und Minute</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P39_Description</source>
        <extracomment>Two high digits: hour; two low digits: minute</extracomment>
        <translation>Zwei obere Stellen: Stunde; zwei untere Stellen: Minute</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P40_Name</source>
        <extracomment>Tank/silo shape or flow measurement method</extracomment>
        <translation>Behälter-/Siloform oder Durchflussmessverfahren</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P40_Description</source>
        <extracomment>Digit 1: tank/silo shape; digit 2: b; two low digits: flow measurement method</extracomment>
        <translation>Stelle 1: Behälter-/Siloform; Stelle 2: b; zwei untere Stellen: Durchflussmessverfahren</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P41_Name</source>
        <extracomment>Tank / silo dimension P41</extracomment>
        <translation>Behälter-/Siloabmessung P41</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P41_Description</source>
        <extracomment>Also the flow parameter P41</extracomment>
        <translation>Auch der Durchflussparameter P41</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P42_Name</source>
        <extracomment>Tank / silo dimension P42</extracomment>
        <translation>Behälter-/Siloabmessung P42</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P42_Description</source>
        <extracomment>Also the flow parameter P42</extracomment>
        <translation>Auch der Durchflussparameter P42</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P43_Name</source>
        <extracomment>Tank / silo dimension P43</extracomment>
        <translation>Behälter-/Siloabmessung P43</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P44_Name</source>
        <extracomment>Tank / silo dimension P44</extracomment>
        <translation>Behälter-/Siloabmessung P44</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P45_Name</source>
        <extracomment>Tank / silo dimension P45</extracomment>
        <translation>Behälter-/Siloabmessung P45</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P46_Name</source>
        <extracomment>Distance between transducer face and level of Q=0</extracomment>
        <translation>Abstand zwischen Sensorfläche und Pegel bei Q=0</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P47_Name</source>
        <extracomment>Linearization</extracomment>
        <translation>Linearisierung</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P47_Description</source>
        <extracomment>Off, On</extracomment>
        <translation>Aus, Ein</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P70_Name</source>
        <extracomment>Echo number</extracomment>
        <translation>Echonummer</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P70_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Echokarteninformation</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P71_Name</source>
        <extracomment>Measuring window position</extracomment>
        <translation>Position des Messfensters</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P71_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Echokarteninformation</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P72_Name</source>
        <extracomment>Amplitude of the echo in the measuring window</extracomment>
        <translation>Amplitude des Echos im Messfenster</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P72_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Echokarteninformation</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P73_Name</source>
        <extracomment>Echo position in the window</extracomment>
        <translation>Echoposition im Fenster</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P73_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Echokarteninformation</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P74_Name</source>
        <extracomment>Signal-to-noise ratio</extracomment>
        <translation>Signal-Rausch-Verhältnis</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P74_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Echokarteninformation</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P75_Name</source>
        <extracomment>Blocking value P75</extracomment>
        <translation>Ausblendwert P75</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P75_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Echokarteninformation</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P77_Name</source>
        <extracomment>TOT1 volume flow totaliser</extracomment>
        <translation>TOT1 Volumendurchflusszähler</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P97_Name</source>
        <extracomment>Software version</extracomment>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P98_Name</source>
        <extracomment>Hardware version</extracomment>
        <translation>Hardwareversion</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P98_Description</source>
        <extracomment>Hardware code</extracomment>
        <translation>Hardwarecode</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P00_Name</source>
        <extracomment>Engineering system</extracomment>
        <translation>Einheitensystem</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P00_Description</source>
        <extracomment>Metric (EU), Imperial (US), Optional Unit</extracomment>
        <translation>Metrisch (EU), Imperial (US), Wahlfreie Einheit</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P01_Name</source>
        <extracomment>Length unit (1.2.4)</extracomment>
        <translation>Längeneinheit (1.2.4)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P01_Description</source>
        <extracomment>Index in the length units of the engineering system</extracomment>
        <translation>Index in den Längeneinheiten des Einheitensystems</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P02_Name</source>
        <extracomment>Volume unit (1.2.5)</extracomment>
        <translation>Volumeneinheit (1.2.5)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P02_Description</source>
        <extracomment>Index in the volume units of the engineering system</extracomment>
        <translation>Index in den Volumeneinheiten des Einheitensystems</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P03_Name</source>
        <extracomment>Optional unit (1.2.6.1)</extracomment>
        <translation>Wahlfreie Einheit (1.2.6.1)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P03_Description</source>
        <extracomment>Name of the optional unit</extracomment>
        <translation>Name der wahlfreien Einheit</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P04_Name</source>
        <extracomment>Optional unit factor (1.2.6.2)</extracomment>
        <translation>Faktor der wahlfreien Einheit (1.2.6.2)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P04_Description</source>
        <extracomment>The conversion factor reference of a millimetre!</extracomment>
        <translation>Der Umrechnungsfaktor bezogen auf einen Millimeter!</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P05_Name</source>
        <extracomment>Tank height (1.1.1)</extracomment>
        <translation>Behälterhöhe (1.1.1)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P06_Name</source>
        <extracomment>Dead zone (1.1.2)</extracomment>
        <translation>Blockdistanz (1.1.2)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P07_Name</source>
        <extracomment>Probe length (1.1.6)</extracomment>
        <translation>Sondenlänge (1.1.6)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P08_Name</source>
        <extracomment>Detection delay (1.5.1)</extracomment>
        <translation>Erkennungsverzögerung (1.5.1)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P09_Name</source>
        <extracomment>Threshold amplitude</extracomment>
        <translation>Schwellenamplitude</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P09_Description</source>
        <extracomment>Threshold value</extracomment>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P10_Name</source>
        <extracomment>Threshold distance</extracomment>
        <translation>Schwellendistanz</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P11_Name</source>
        <extracomment>Current outputmode (1.3.1)</extracomment>
        <translation>Betriebsart des Stromausgangs (1.3.1)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P11_Description</source>
        <extracomment>Off, Level, Distance, Volume, Ullage Volume</extracomment>
        <translation>Aus, Füllstand, Distanz, Volumen, Leervolumen</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P12_Name</source>
        <extracomment>Current output error mode (1.3.2)</extracomment>
        <translation>Fehlerverhalten des Stromausgangs (1.3.2)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P12_Description</source>
        <extracomment>Hold - last measured value, 22mA</extracomment>
        <translation>Halten – letzter Messwert, 22 mA</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P13_Name</source>
        <extracomment>Error delay (1.3.5)</extracomment>
        <translation>Fehlerverzögerung (1.3.5)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P13_Description</source>
        <extracomment>No delay, 10 sec, 20 sec, 30 sec, 1 minute, 2 minute, 5 minute, 15 minute</extracomment>
        <translation>Keine Verzögerung, 10 s, 20 s, 30 s, 1 Minute, 2 Minuten, 5 Minuten, 15 Minuten</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P14_Name</source>
        <extracomment>Gain of level pulse</extracomment>
        <translation>Verstärkung des Füllstandsimpulses</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P15_Name</source>
        <extracomment>Probe type (1.4.9)</extracomment>
        <translation>Sondentyp (1.4.9)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P15_Description</source>
        <extracomment>Copy of the probe type (P40)</extracomment>
        <translation>Kopie des Sondentyps (P40)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P16_Name</source>
        <extracomment>4mA value (1.3.3)</extracomment>
        <translation>4-mA-Wert (1.3.3)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P16_Description</source>
        <extracomment>4mA-assigned value</extracomment>
        <translation>Dem 4-mA-Wert zugeordneter Wert</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P17_Name</source>
        <extracomment>20mA value (1.3.4)</extracomment>
        <translation>20-mA-Wert (1.3.4)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P17_Description</source>
        <extracomment>20mA-assigned value</extracomment>
        <translation>Dem 20-mA-Wert zugeordneter Wert</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P18_Name</source>
        <extracomment>Damping time (1.1.3)</extracomment>
        <translation>Dämpfungszeit (1.1.3)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P18_Description</source>
        <extracomment>Time constant</extracomment>
        <translation>Zeitkonstante</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P19_Name</source>
        <extracomment>HART short address (1.6.2)</extracomment>
        <translation>HART-Kurzadresse (1.6.2)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P19_Description</source>
        <extracomment>Polling address</extracomment>
        <translation>Polling-Adresse</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P20_Name</source>
        <extracomment>VMT on_off</extracomment>
        <translation>VMT ein/aus</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P20_Description</source>
        <extracomment>Linearization off, Linearization on</extracomment>
        <translation>Linearisierung aus, Linearisierung ein</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P21_Name</source>
        <extracomment>VMT point number</extracomment>
        <translation>Anzahl der VMT-Punkte</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P21_Description</source>
        <extracomment>Number of the volume table pairs</extracomment>
        <translation>Anzahl der Wertepaare der Volumentabelle</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P22_Name</source>
        <extracomment>Level pulse gain</extracomment>
        <translation>Verstärkung des Füllstandsimpulses</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P23_Name</source>
        <extracomment>Level pulse amplitude</extracomment>
        <translation>Amplitude des Füllstandsimpulses</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P23_Description</source>
        <extracomment>Pulse echo amplitude</extracomment>
        <translation>Amplitude des Impulsechos</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P24_Name</source>
        <extracomment>Input distance</extracomment>
        <translation>Eingabedistanz</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P40_Name</source>
        <extracomment>Probe type</extracomment>
        <translation>Sondentyp</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P40_Description</source>
        <extracomment>Rod, Twin Rod, Cable without counterweight, Cable with counterweight, Twin Cable without counterweight, Twin Cable with counterweight, Coax, Special 1, Special 2, Special 3</extracomment>
        <translation>Stab, Doppelstab, Seil ohne Spanngewicht, Seil mit Spanngewicht, Doppelseil ohne Spanngewicht, Doppelseil mit Spanngewicht, Koax, Spezial 1, Spezial 2, Spezial 3</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P41_Name</source>
        <extracomment>Funct to hide</extracomment>
        <translation>Auszublendende Funktion</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P42_Name</source>
        <extracomment>VCO conv value</extracomment>
        <translation>VCO-Umrechnungswert</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P42_Description</source>
        <extracomment>Reference frequency calibration</extracomment>
        <translation>Kalibrierung der Referenzfrequenz</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P43_Name</source>
        <extracomment>Appl. type</extracomment>
        <translation>Anwendungstyp</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P43_Description</source>
        <extracomment>1 liquid, 1 level; 2 liquid, 1 level</extracomment>
        <translation>1 Flüssigkeit, 1 Füllstand; 2 Flüssigkeiten, 1 Füllstand</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P44_Name</source>
        <extracomment>EOffset</extracomment>
        <translation>EOffset</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P44_Description</source>
        <extracomment>Electronic offset</extracomment>
        <translation>Elektronischer Offset</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P45_Name</source>
        <extracomment>Offset of measure</extracomment>
        <translation>Messoffset</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P46_Name</source>
        <extracomment>Period of measure</extracomment>
        <translation>Messperiode</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P47_Name</source>
        <extracomment>Elec cal speed</extracomment>
        <translation>Elektr. Kal.-Geschwindigkeit</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P47_Description</source>
        <extracomment>Electronic speed calibration</extracomment>
        <translation>Elektronische Geschwindigkeitskalibrierung</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P48_Name</source>
        <extracomment>Mech cal speed</extracomment>
        <translation>Mech. Kal.-Geschwindigkeit</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P48_Description</source>
        <extracomment>Mechanics speed calibration</extracomment>
        <translation>Mechanische Geschwindigkeitskalibrierung</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P49_Name</source>
        <extracomment>Epsilon</extracomment>
        <translation>Epsilon</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P49_Description</source>
        <extracomment>Epsilon r</extracomment>
        <translation>Epsilon r</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P50_Name</source>
        <extracomment>Elec offset value</extracomment>
        <translation>Elektr. Offsetwert</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P50_Description</source>
        <extracomment>Electronic offset reference</extracomment>
        <translation>Referenz des elektronischen Offsets</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P51_Name</source>
        <extracomment>VCO frequency value</extracomment>
        <translation>VCO-Frequenzwert</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P52_Name</source>
        <extracomment>Converter value CNA</extracomment>
        <translation>Wandlerwert CNA</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P53_Name</source>
        <extracomment>Plus 3Volt value</extracomment>
        <translation>Wert +3 V</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P54_Name</source>
        <extracomment>Minus 3Volt value</extracomment>
        <translation>Wert −3 V</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P55_Name</source>
        <extracomment>VCO2 Volt value</extracomment>
        <translation>VCO2-Spannungswert</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P56_Name</source>
        <extracomment>VCO1 Volt value</extracomment>
        <translation>VCO1-Spannungswert</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P60_Name</source>
        <extracomment>Reference pulse delay</extracomment>
        <translation>Verzögerung des Referenzimpulses</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P60_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulsinformationen</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P61_Name</source>
        <extracomment>Reference pulse position</extracomment>
        <translation>Position des Referenzimpulses</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P61_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulsinformationen</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P62_Name</source>
        <extracomment>Reference pulse amplitude</extracomment>
        <translation>Amplitude des Referenzimpulses</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P62_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulsinformationen</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P63_Name</source>
        <extracomment>Reference pulse value 4</extracomment>
        <translation>Referenzimpulswert 4</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P63_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulsinformationen</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P64_Name</source>
        <extracomment>Flange pulse window</extracomment>
        <translation>Fenster des Flanschimpulses</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P64_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulsinformationen</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P65_Name</source>
        <extracomment>Flange pulse position</extracomment>
        <translation>Position des Flanschimpulses</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P65_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulsinformationen</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P66_Name</source>
        <extracomment>Flange pulse amplitude</extracomment>
        <translation>Amplitude des Flanschimpulses</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P66_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulsinformationen</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P67_Name</source>
        <extracomment>Flange pulse lost count</extracomment>
        <translation>Anzahl verlorener Flanschimpulse</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P67_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulsinformationen</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P68_Name</source>
        <extracomment>Level pulse window</extracomment>
        <translation>Fenster des Füllstandsimpulses</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P68_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulsinformationen</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P69_Name</source>
        <extracomment>Level pulse position</extracomment>
        <translation>Position des Füllstandsimpulses</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P69_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulsinformationen</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P70_Name</source>
        <extracomment>Level pulse amplitude</extracomment>
        <translation>Amplitude des Füllstandsimpulses</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P70_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulsinformationen</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P71_Name</source>
        <extracomment>Level pulse lost count</extracomment>
        <translation>Anzahl verlorener Füllstandsimpulse</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P71_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulsinformationen</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P72_Name</source>
        <extracomment>SerialNumber</extracomment>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P73_Name</source>
        <extracomment>NomenclatureNumber</extracomment>
        <translation>Typenschlüsselnummer</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P74_Name</source>
        <extracomment>Checksum</extracomment>
        <translation>Prüfsumme</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P75_Name</source>
        <extracomment>FrenchCommissionNum (1.4.6)</extracomment>
        <translation>Auftragsnummer FR (1.4.6)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P75_Description</source>
        <extracomment>Commission number 1</extracomment>
        <translation>Auftragsnummer 1</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P76_Name</source>
        <extracomment>GermanCommissionNum (1.4.6)</extracomment>
        <translation>Auftragsnummer DE (1.4.6)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P76_Description</source>
        <extracomment>Commission number 2</extracomment>
        <translation>Auftragsnummer 2</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P77_Name</source>
        <extracomment>VersionNumber</extracomment>
        <translation>Versionsnummer</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P80_Name</source>
        <extracomment>Service Lenght Unit</extracomment>
        <translation>Service-Längeneinheit</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P80_Description</source>
        <extracomment>HART length unit code</extracomment>
        <translation>HART-Code der Längeneinheit</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P81_Name</source>
        <extracomment>Service Volume Unit</extracomment>
        <translation>Service-Volumeneinheit</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P81_Description</source>
        <extracomment>HART volume unit code</extracomment>
        <translation>HART-Code der Volumeneinheit</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P200_Name</source>
        <extracomment>VMT_ITEM01_INPUT</extracomment>
        <translation>VMT_ITEM01_INPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P201_Name</source>
        <extracomment>VMT_ITEM01_OUTPUT</extracomment>
        <translation>VMT_ITEM01_OUTPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P202_Name</source>
        <extracomment>VMT_ITEM02_INPUT</extracomment>
        <translation>VMT_ITEM02_INPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P203_Name</source>
        <extracomment>VMT_ITEM02_OUTPUT</extracomment>
        <translation>VMT_ITEM02_OUTPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P204_Name</source>
        <extracomment>VMT_ITEM03_INPUT</extracomment>
        <translation>VMT_ITEM03_INPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P205_Name</source>
        <extracomment>VMT_ITEM03_OUTPUT</extracomment>
        <translation>VMT_ITEM03_OUTPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P206_Name</source>
        <extracomment>VMT_ITEM04_INPUT</extracomment>
        <translation>VMT_ITEM04_INPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P207_Name</source>
        <extracomment>VMT_ITEM04_OUTPUT</extracomment>
        <translation>VMT_ITEM04_OUTPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P208_Name</source>
        <extracomment>VMT_ITEM05_INPUT</extracomment>
        <translation>VMT_ITEM05_INPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P209_Name</source>
        <extracomment>VMT_ITEM05_OUTPUT</extracomment>
        <translation>VMT_ITEM05_OUTPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P210_Name</source>
        <extracomment>VMT_ITEM06_INPUT</extracomment>
        <translation>VMT_ITEM06_INPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P211_Name</source>
        <extracomment>VMT_ITEM06_OUTPUT</extracomment>
        <translation>VMT_ITEM06_OUTPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P212_Name</source>
        <extracomment>VMT_ITEM07_INPUT</extracomment>
        <translation>VMT_ITEM07_INPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P213_Name</source>
        <extracomment>VMT_ITEM07_OUTPUT</extracomment>
        <translation>VMT_ITEM07_OUTPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P214_Name</source>
        <extracomment>VMT_ITEM08_INPUT</extracomment>
        <translation>VMT_ITEM08_INPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P215_Name</source>
        <extracomment>VMT_ITEM08_OUTPUT</extracomment>
        <translation>VMT_ITEM08_OUTPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P216_Name</source>
        <extracomment>VMT_ITEM09_INPUT</extracomment>
        <translation>VMT_ITEM09_INPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P217_Name</source>
        <extracomment>VMT_ITEM09_OUTPUT</extracomment>
        <translation>VMT_ITEM09_OUTPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P218_Name</source>
        <extracomment>VMT_ITEM10_INPUT</extracomment>
        <translation>VMT_ITEM10_INPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P219_Name</source>
        <extracomment>VMT_ITEM10_OUTPUT</extracomment>
        <translation>VMT_ITEM10_OUTPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P220_Name</source>
        <extracomment>VMT_ITEM11_INPUT</extracomment>
        <translation>VMT_ITEM11_INPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P221_Name</source>
        <extracomment>VMT_ITEM11_OUTPUT</extracomment>
        <translation>VMT_ITEM11_OUTPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P222_Name</source>
        <extracomment>VMT_ITEM12_INPUT</extracomment>
        <translation>VMT_ITEM12_INPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P223_Name</source>
        <extracomment>VMT_ITEM12_OUTPUT</extracomment>
        <translation>VMT_ITEM12_OUTPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P224_Name</source>
        <extracomment>VMT_ITEM13_INPUT</extracomment>
        <translation>VMT_ITEM13_INPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P225_Name</source>
        <extracomment>VMT_ITEM13_OUTPUT</extracomment>
        <translation>VMT_ITEM13_OUTPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P226_Name</source>
        <extracomment>VMT_ITEM14_INPUT</extracomment>
        <translation>VMT_ITEM14_INPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P227_Name</source>
        <extracomment>VMT_ITEM14_OUTPUT</extracomment>
        <translation>VMT_ITEM14_OUTPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P228_Name</source>
        <extracomment>VMT_ITEM15_INPUT</extracomment>
        <translation>VMT_ITEM15_INPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P229_Name</source>
        <extracomment>VMT_ITEM15_OUTPUT</extracomment>
        <translation>VMT_ITEM15_OUTPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P230_Name</source>
        <extracomment>VMT_ITEM16_INPUT</extracomment>
        <translation>VMT_ITEM16_INPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P231_Name</source>
        <extracomment>VMT_ITEM16_OUTPUT</extracomment>
        <translation>VMT_ITEM16_OUTPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P232_Name</source>
        <extracomment>VMT_ITEM17_INPUT</extracomment>
        <translation>VMT_ITEM17_INPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P233_Name</source>
        <extracomment>VMT_ITEM17_OUTPUT</extracomment>
        <translation>VMT_ITEM17_OUTPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P234_Name</source>
        <extracomment>VMT_ITEM18_INPUT</extracomment>
        <translation>VMT_ITEM18_INPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P235_Name</source>
        <extracomment>VMT_ITEM18_OUTPUT</extracomment>
        <translation>VMT_ITEM18_OUTPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P236_Name</source>
        <extracomment>VMT_ITEM19_INPUT</extracomment>
        <translation>VMT_ITEM19_INPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P237_Name</source>
        <extracomment>VMT_ITEM19_OUTPUT</extracomment>
        <translation>VMT_ITEM19_OUTPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P238_Name</source>
        <extracomment>VMT_ITEM20_INPUT</extracomment>
        <translation>VMT_ITEM20_INPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P239_Name</source>
        <extracomment>VMT_ITEM20_OUTPUT</extracomment>
        <translation>VMT_ITEM20_OUTPUT</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P99_Description</source>
        <extracomment>Changed volume table</extracomment>
        <translation>Geänderte Volumentabelle</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P00_Name</source>
        <extracomment>Engineering system, dimensions</extracomment>
        <translation>Einheitensystem, Abmessungen</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P00_Description</source>
        <extracomment>Digit 2: engineering unit; digit 3: calculation system; digit 4: operating mode (Normal Mode, Demo Mode)</extracomment>
        <translation>Stelle 2: technische Einheit; Stelle 3: Rechensystem; Stelle 4: Betriebsart (Normalbetrieb, Demobetrieb)</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P01_Name</source>
        <extracomment>Measurement mode</extracomment>
        <translation>Messart</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P01_Description</source>
        <extracomment>Distance, Level, Volume, Mass</extracomment>
        <translation>Distanz, Füllstand, Volumen, Masse</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P02_Name</source>
        <extracomment>Units</extracomment>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P02_Description</source>
        <extracomment>Digit 1: temperature unit; digit 2: engineering unit; digit 3: time unit</extracomment>
        <translation>Stelle 1: Temperatureinheit; Stelle 2: technische Einheit; Stelle 3: Zeiteinheit</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P04_Name</source>
        <extracomment>Maximum measuring distance</extracomment>
        <translation>Maximaler Messabstand</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P05_Name</source>
        <extracomment>Dead zone</extracomment>
        <translation>Blockdistanz</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P06_Name</source>
        <extracomment>Far blocking</extracomment>
        <translation>Ausblendung am fernen Ende</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P08_Name</source>
        <extracomment>Fix output current</extracomment>
        <translation>Fester Ausgangsstrom</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P10_Name</source>
        <extracomment>Assignment of 4 mA</extracomment>
        <translation>Zuordnung von 4 mA</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P10_Description</source>
        <extracomment>4mA-assigned value</extracomment>
        <translation>Dem 4-mA-Wert zugeordneter Wert</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P11_Name</source>
        <extracomment>Assignment of 20 mA</extracomment>
        <translation>Zuordnung von 20 mA</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P11_Description</source>
        <extracomment>20mA-assigned value</extracomment>
        <translation>Dem 20-mA-Wert zugeordneter Wert</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P12_Name</source>
        <extracomment>Current output</extracomment>
        <translation>Stromausgang</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P12_Description</source>
        <extracomment>Digit 1: error indication (Hold - last measured value, 3.8mA, 22mA); digit 2: current generator mode (Automatic, Manual)</extracomment>
        <translation>Stelle 1: Fehlermeldung (Halten – letzter Messwert, 3,8 mA, 22 mA); Stelle 2: Betriebsart des Stromgenerators (Automatisch, Manuell)</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P20_Name</source>
        <extracomment>Damping time</extracomment>
        <translation>Dämpfungszeit</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P25_Name</source>
        <extracomment>Selection of echo within the measuring window</extracomment>
        <translation>Echoauswahl im Messfenster</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P25_Description</source>
        <extracomment>Auto, First, Highest Amplitude, Last</extracomment>
        <translation>Automatisch, Erstes, Höchste Amplitude, Letztes</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P26_Name</source>
        <extracomment>Level elevation rate (filling speed)</extracomment>
        <translation>Anstiegsgeschwindigkeit des Füllstands (Befüllgeschwindigkeit)</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P27_Name</source>
        <extracomment>Level descent rate (emptying speed)</extracomment>
        <translation>Sinkgeschwindigkeit des Füllstands (Entleergeschwindigkeit)</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P29_Name</source>
        <extracomment>Threshold value</extracomment>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P29_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Echokarteninformation</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P32_Name</source>
        <extracomment>Specific gravity</extracomment>
        <translation>Spezifisches Gewicht</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P32_Description</source>
        <extracomment>Density of the medium</extracomment>
        <translation>Dichte des Mediums</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P35_Name</source>
        <extracomment>Using saved background image</extracomment>
        <translation>Gespeichertes Hintergrundbild verwenden</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P35_Description</source>
        <extracomment>Off, On</extracomment>
        <translation>Aus, Ein</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P37_Name</source>
        <extracomment>EchoLoss delay time</extracomment>
        <translation>Verzögerungszeit bei Echoverlust</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P37_Description</source>
        <extracomment>0: not used, else 20 to 999 sec</extracomment>
        <translation>0: nicht verwendet, sonst 20 bis 999 s</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P40_Name</source>
        <extracomment>Tank shape</extracomment>
        <translation>Behälterform</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P40_Description</source>
        <extracomment>Digit 1: tank/silo shape; digit 2: b</extracomment>
        <translation>Stelle 1: Behälter-/Siloform; Stelle 2: b</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P41_Name</source>
        <extracomment>Tank dimension P41</extracomment>
        <translation>Behälterabmessung P41</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P42_Name</source>
        <extracomment>Tank dimension P42</extracomment>
        <translation>Behälterabmessung P42</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P43_Name</source>
        <extracomment>Tank dimension P43</extracomment>
        <translation>Behälterabmessung P43</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P44_Name</source>
        <extracomment>Tank dimension P44</extracomment>
        <translation>Behälterabmessung P44</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P45_Name</source>
        <extracomment>Tank dimension P45</extracomment>
        <translation>Behälterabmessung P45</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P47_Name</source>
        <extracomment>Linearization</extracomment>
        <translation>Linearisierung</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P47_Description</source>
        <extracomment>Off, On</extracomment>
        <translation>Aus, Ein</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P49_Name</source>
        <extracomment>Background echo image command</extracomment>
        <translation>Befehl für das Hintergrund-Echobild</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P49_Description</source>
        <extracomment>1: save, 2: clear</extracomment>
        <translation>1: speichern, 2: löschen</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P70_Name</source>
        <extracomment>Echo number</extracomment>
        <translation>Echonummer</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P70_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Echokarteninformation</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P71_Name</source>
        <extracomment>Measuring window position</extracomment>
        <translation>Position des Messfensters</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P71_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Echokarteninformation</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P72_Name</source>
        <extracomment>Echo amplitude in the window</extracomment>
        <translation>Echoamplitude im Fenster</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P72_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Echokarteninformation</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P73_Name</source>
        <extracomment>Echo position in the window</extracomment>
        <translation>Echoposition im Fenster</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P73_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Echokarteninformation</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P74_Name</source>
        <extracomment>Signal-to-noise ratio</extracomment>
        <translation>Signal-Rausch-Verhältnis</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P74_Description</source>
        <extracomment>Echo map information; read at every polling cycle when chosen</extracomment>
        <translation>Echokarteninformation; wird bei Auswahl in jedem Abfragezyklus gelesen</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P75_Name</source>
        <extracomment>Blocking value P75</extracomment>
        <translation>Ausblendwert P75</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P75_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Echokarteninformation</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P97_Name</source>
        <extracomment>Software version</extracomment>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P98_Name</source>
        <extracomment>Hardware version</extracomment>
        <translation>Hardwareversion</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P00_Name</source>
        <extracomment>Engineering system, dimensions</extracomment>
        <translation>Einheitensystem, Abmessungen</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P00_Description</source>
        <extracomment>A: Operation Mode; B: Engineering Units (Length); C: Calculation System; D: Temp unit</extracomment>
        <translation>A: Betriebsart; B: Technische Einheiten (Länge); C: Rechensystem; D: Temperatureinheit</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P01_Name</source>
        <extracomment>Source of out value (PV, SV)</extracomment>
        <translation>Quelle des Ausgangswerts (PV, SV)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P01_Description</source>
        <extracomment>A: Measurement ModePV; C: Measurement ModeSV</extracomment>
        <translation>A: Messart PV; C: Messart SV</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P02_Name</source>
        <extracomment>Applicable dimensions</extracomment>
        <translation>Verwendete Einheiten</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P02_Description</source>
        <extracomment>A: Mass units; B: Vol units; C: Time units; D: TOT units</extracomment>
        <translation>A: Masseeinheiten; B: Volumeneinheiten; C: Zeiteinheiten; D: TOT-Einheiten</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P03_Name</source>
        <extracomment>Max. detection distance</extracomment>
        <translation>Max. Erfassungsabstand</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P04_Name</source>
        <extracomment>Zero-level distance</extracomment>
        <translation>Abstand des Nullniveaus</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P04_Description</source>
        <extracomment>Zero-level distance (tank height)</extracomment>
        <translation>Abstand des Nullniveaus (Behälterhöhe)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P05_Name</source>
        <extracomment>Min. measuring distance</extracomment>
        <translation>Min. Messabstand</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P06_Name</source>
        <extracomment>Far end blocking</extracomment>
        <translation>Ausblendung am fernen Ende</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P08_Name</source>
        <extracomment>Fix current output</extracomment>
        <translation>Fester Stromausgang</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P09_Name</source>
        <extracomment>Dielectric constant, middle layer</extracomment>
        <translation>Dielektrizitätskonstante, mittlere Schicht</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P10_Name</source>
        <extracomment>Measured value assigned to 4mA</extracomment>
        <translation>Messwert für 4 mA</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P11_Name</source>
        <extracomment>Measured value assigned to 20mA</extracomment>
        <translation>Messwert für 20 mA</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P12_Name</source>
        <extracomment>Output current mode</extracomment>
        <translation>Betriebsart des Ausgangsstroms</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P12_Description</source>
        <extracomment>A: Error indication of the current output; B: Current Output - Operation Mode; C: Fast startup mode; D: Min. power supply</extracomment>
        <translation>A: Fehlermeldung des Stromausgangs; B: Stromausgang – Betriebsart; C: Schnellstartmodus; D: Min. Versorgungsspannung</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P13_Name</source>
        <extracomment>Relay functions</extracomment>
        <translation>Relaisfunktionen</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P13_Description</source>
        <extracomment>A: Relay mode; B: Relay - Function; C: Flow dimension</extracomment>
        <translation>A: Relaismodus; B: Relais – Funktion; C: Durchflusseinheit</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P14_Name</source>
        <extracomment>Relay parameter – Operating value</extracomment>
        <translation>Relaisparameter – Anzugswert</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P15_Name</source>
        <extracomment>Relay parameter – Releasing value</extracomment>
        <translation>Relaisparameter – Abfallwert</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P16_Name</source>
        <extracomment>Relay delay</extracomment>
        <translation>Relaisverzögerung</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P17_Name</source>
        <extracomment>Pulse per m3</extracomment>
        <translation>Impulse pro m3</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P17_Description</source>
        <extracomment>Flow pulse</extracomment>
        <translation>Durchflussimpuls</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P19_Name</source>
        <extracomment>HART short address</extracomment>
        <translation>HART-Kurzadresse</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P20_Name</source>
        <extracomment>Damping time</extracomment>
        <translation>Dämpfungszeit</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P21_Name</source>
        <extracomment>Radar parameters</extracomment>
        <translation>Radarparameter</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P21_Description</source>
        <extracomment>A: hpfCornerFreq1; B: hpfCornerFreq2; C: RADAR RX Gain; D: RADAR RX Gain</extracomment>
        <translation>A: hpfCornerFreq1; B: hpfCornerFreq2; C: Radar-RX-Verstärkung; D: Radar-RX-Verstärkung</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P22_Name</source>
        <extracomment>User slope correction factor (measured/real)</extracomment>
        <translation>Steigungskorrekturfaktor des Anwenders (gemessen/real)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P23_Name</source>
        <extracomment>Measurement schedulre, frequency</extracomment>
        <translation>Messablauf, Frequenz</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P24_Description</source>
        <extracomment>A: Fix gain settings; B: Maximal gain settings; C: Minimal gain settings</extracomment>
        <translation>A: Feste Verstärkung; B: Maximale Verstärkung; C: Minimale Verstärkung</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P25_Name</source>
        <extracomment>Echo selection in the measuring window</extracomment>
        <translation>Echoauswahl im Messfenster</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P25_Description</source>
        <extracomment>A: Echo selection in the measuring window; B: Echo acceptance rate; C: Multiple echo monitoring; D: Echo blanking</extracomment>
        <translation>A: Echoauswahl im Messfenster; B: Echo-Akzeptanzrate; C: Mehrfachechoüberwachung; D: Echoausblendung</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P26_Name</source>
        <extracomment>Filling speed</extracomment>
        <translation>Befüllgeschwindigkeit</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P27_Name</source>
        <extracomment>Emptying speed</extracomment>
        <translation>Entleergeschwindigkeit</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P28_Name</source>
        <extracomment>Measurement loss management</extracomment>
        <translation>Verhalten bei Messausfall</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P28_Description</source>
        <extracomment>A: Echo loss handling; B: Error indication delay; C: Settling mode after the level tracking delay; D: Trapeze transition time</extracomment>
        <translation>A: Verhalten bei Echoverlust; B: Verzögerung der Fehlermeldung; C: Einschwingart nach der Nachführverzögerung; D: Trapez-Übergangszeit</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P29_Name</source>
        <extracomment>Tank full limit</extracomment>
        <translation>Grenze Behälter voll</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P30_Name</source>
        <extracomment>TV QV source</extracomment>
        <translation>Quelle für TV und QV</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P30_Description</source>
        <extracomment>A: TV Source; C: QV Source</extracomment>
        <translation>A: Quelle TV; C: Quelle QV</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P32_Name</source>
        <extracomment>Specific gravity (upper medium)</extracomment>
        <translation>Spezifisches Gewicht (oberes Medium)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P32_Description</source>
        <extracomment>Specific gravity of the upper medium</extracomment>
        <translation>Spezifisches Gewicht oberes Medium</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P33_Name</source>
        <extracomment>Specific gravity of the medium (lower)</extracomment>
        <translation>Spezifisches Gewicht des Mediums (unten)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P34_Name</source>
        <extracomment>Threshold offset</extracomment>
        <translation>Schwellenoffset</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P36_Name</source>
        <extracomment>BLE settings</extracomment>
        <translation>BLE-Einstellungen</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P36_Description</source>
        <extracomment>A: BLE sleep settings; B: BLE Tx Power; C: Long Range; D: (no caption)</extracomment>
        <translation>A: BLE-Ruhezustand; B: BLE-Sendeleistung; C: Long Range; D: (ohne Bezeichnung)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P38_Name</source>
        <extracomment>Relay error AND mask</extracomment>
        <translation>UND-Maske für Relaisfehler</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P39_Name</source>
        <extracomment>Field comm. error AND mask</extracomment>
        <translation>UND-Maske für Feldkommunikationsfehler</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P40_Name</source>
        <extracomment>Tank shape</extracomment>
        <translation>Behälterform</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P40_Description</source>
        <extracomment>A: Tank shape - shape; B: Tank shape - Bottom shape; C: ExtPalmerBowlus; D: PV Calc mode</extracomment>
        <translation>A: Behälterform – Form; B: Behälterform – Bodenform; C: ExtPalmerBowlus; D: PV-Berechnungsart</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P41_Name</source>
        <extracomment>Tank dimensions</extracomment>
        <translation>Behälterabmessungen</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P41_Description</source>
        <extracomment>Tank dimensions (P41)</extracomment>
        <translation>Behälterabmessungen (P41)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P42_Name</source>
        <extracomment>Tank dimensions</extracomment>
        <translation>Behälterabmessungen</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P42_Description</source>
        <extracomment>Tank dimensions (P42)</extracomment>
        <translation>Behälterabmessungen (P42)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P43_Name</source>
        <extracomment>Tank dimensions</extracomment>
        <translation>Behälterabmessungen</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P43_Description</source>
        <extracomment>Tank dimensions (P43)</extracomment>
        <translation>Behälterabmessungen (P43)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P44_Name</source>
        <extracomment>Tank dimensions</extracomment>
        <translation>Behälterabmessungen</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P44_Description</source>
        <extracomment>Tank dimensions (P44)</extracomment>
        <translation>Behälterabmessungen (P44)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P45_Name</source>
        <extracomment>Tank dimensions</extracomment>
        <translation>Behälterabmessungen</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P45_Description</source>
        <extracomment>Tank dimensions (P45)</extracomment>
        <translation>Behälterabmessungen (P45)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P46_Name</source>
        <extracomment>Level pertaining to flow Q=0</extracomment>
        <translation>Pegel bei Durchfluss Q=0</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P47_Name</source>
        <extracomment>Total tank volume</extracomment>
        <translation>Gesamtvolumen des Behälters</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P50_Name</source>
        <extracomment>Current generator 4mA cal</extracomment>
        <translation>Stromgenerator 4-mA-Kalibrierung</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P51_Name</source>
        <extracomment>Current generator 20mA cal</extracomment>
        <translation>Stromgenerator 20-mA-Kalibrierung</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P53_Name</source>
        <extracomment>Distance Slope Cal</extracomment>
        <translation>Distanz-Steigungskalibrierung</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P54_Name</source>
        <extracomment>Distance offset Cal</extracomment>
        <translation>Distanz-Offsetkalibrierung</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P55_Name</source>
        <extracomment>Relative slope of a nearby section Cal</extracomment>
        <translation>Kalibrierung der relativen Steigung des Nahbereichs</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P56_Name</source>
        <extracomment>Length of nearby section Cal</extracomment>
        <translation>Kalibrierung der Länge des Nahbereichs</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P57_Name</source>
        <extracomment>Sensor config</extracomment>
        <translation>Sensorkonfiguration</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P57_Description</source>
        <extracomment>A: IWR Tx power reduction [dB]; B: Default region; C: (no caption); D: (no caption)</extracomment>
        <translation>A: IWR-Sendeleistungsreduzierung [dB]; B: Standardregion; C: (ohne Bezeichnung); D: (ohne Bezeichnung)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P59_Name</source>
        <extracomment>Measurement frequency maximum</extracomment>
        <translation>Maximale Messfrequenz</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P60_Name</source>
        <extracomment>Overall runtime</extracomment>
        <translation>Gesamtlaufzeit</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P61_Name</source>
        <extracomment>Runtime after last reset</extracomment>
        <translation>Laufzeit seit dem letzten Reset</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P62_Name</source>
        <extracomment>Relay runtime</extracomment>
        <translation>Relaislaufzeit</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P63_Name</source>
        <extracomment>Number of switching cycles of the relay</extracomment>
        <translation>Anzahl der Schaltspiele des Relais</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P64_Name</source>
        <extracomment>Actual temperature of the transducer</extracomment>
        <translation>Aktuelle Temperatur des Sensors</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P65_Name</source>
        <extracomment>Maximum temperature of the transducer</extracomment>
        <translation>Höchsttemperatur des Sensors</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P66_Name</source>
        <extracomment>Minimum temperature of the transducer</extracomment>
        <translation>Tiefsttemperatur des Sensors</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P67_Name</source>
        <extracomment>Reserve voltage</extracomment>
        <translation>Reservespannung</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P67_Description</source>
        <extracomment>Remaining voltage after the measurement</extracomment>
        <translation>Restspannung nach der Messung</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P68_Name</source>
        <extracomment>Reserve voltage minimum</extracomment>
        <translation>Minimum der Reservespannung</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P68_Description</source>
        <extracomment>Remaining voltage after the measurement, minimum</extracomment>
        <translation>Restspannung nach der Messung min.</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P69_Name</source>
        <extracomment>Inner Error code</extracomment>
        <translation>Interner Fehlercode</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P69_Description</source>
        <extracomment>Inner error code</extracomment>
        <translation>Interner Fehlercode</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P70_Name</source>
        <extracomment>Detected peaks number</extracomment>
        <translation>Anzahl erkannter Spitzen</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P71_Name</source>
        <extracomment>Selected echo power</extracomment>
        <translation>Leistung des gewählten Echos</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P72_Name</source>
        <extracomment>Selected echo amplitude</extracomment>
        <translation>Amplitude des gewählten Echos</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P73_Name</source>
        <extracomment>Selected echo distance</extracomment>
        <translation>Distanz des gewählten Echos</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P74_Name</source>
        <extracomment>Echo loss / shooting rate</extracomment>
        <translation>Echoverlust / Messrate</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P75_Name</source>
        <extracomment>Level change speed</extracomment>
        <translation>Füllstandsänderungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P75_Description</source>
        <extracomment>Speed of the level change</extracomment>
        <translation>Geschwindigkeit der Füllstandsänderung</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P76_Name</source>
        <extracomment>Head of flow</extracomment>
        <translation>Durchflusshöhe</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P77_Name</source>
        <extracomment>TOT1</extracomment>
        <translation>TOT1</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P78_Name</source>
        <extracomment>TOT2</extracomment>
        <translation>TOT2</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P79_Name</source>
        <extracomment>Current generator status (measured current)</extracomment>
        <translation>Status des Stromgenerators (gemessener Strom)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P80_Name</source>
        <extracomment>Current generator status (calculated)</extracomment>
        <translation>Status des Stromgenerators (berechnet)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P81_Name</source>
        <extracomment>Relay status</extracomment>
        <translation>Relaisstatus</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P81_Description</source>
        <extracomment>A: Relay status</extracomment>
        <translation>A: Relaisstatus</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P82_Name</source>
        <extracomment>Status flags and warnings</extracomment>
        <translation>Statusbits und Warnungen</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P83_Name</source>
        <extracomment>Error flags</extracomment>
        <translation>Fehlerbits</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P84_Name</source>
        <extracomment>Simulation mode</extracomment>
        <translation>Simulationsmodus</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P84_Description</source>
        <extracomment>A: Simulation mode</extracomment>
        <translation>A: Simulationsmodus</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P85_Name</source>
        <extracomment>Distance simulation cycle time</extracomment>
        <translation>Zykluszeit der Distanzsimulation</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P86_Name</source>
        <extracomment>Value of the lower limit of the distance simulation</extracomment>
        <translation>Unterer Grenzwert der Distanzsimulation</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P87_Name</source>
        <extracomment>Value of the upper limit of the distance simulation</extracomment>
        <translation>Oberer Grenzwert der Distanzsimulation</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P88_Name</source>
        <extracomment>Total simulation time (timeout)</extracomment>
        <translation>Gesamtdauer der Simulation (Timeout)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P90_Name</source>
        <extracomment>BLE version info</extracomment>
        <translation>BLE-Versionsinformation</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P93_Name</source>
        <extracomment>Parameter CRC16</extracomment>
        <translation>Parameter-CRC16</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P94_Name</source>
        <extracomment>Software version (Radar)</extracomment>
        <translation>Softwareversion (Radar)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P95_Name</source>
        <extracomment>Software version (CoProc)</extracomment>
        <translation>Softwareversion (Koprozessor)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P96_Name</source>
        <extracomment>Software version (Main)</extracomment>
        <translation>Softwareversion (Hauptprozessor)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P97_Name</source>
        <extracomment>Special config mode</extracomment>
        <translation>Spezieller Konfigurationsmodus</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P97_Description</source>
        <extracomment>A: Max dist. from fw.; C: Sensor code - size; D: Sensor code - type</extracomment>
        <translation>A: Max. Distanz laut Firmware; C: Sensorcode – Größe; D: Sensorcode – Typ</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P98_Name</source>
        <extracomment>Hardware code</extracomment>
        <translation>Hardwarecode</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P98_Description</source>
        <extracomment>A: Interface type; B: Relay present; C: Antenna material; D: HW type</extracomment>
        <translation>A: Schnittstellentyp; B: Relais vorhanden; C: Antennenmaterial; D: Hardwaretyp</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P99_Name</source>
        <extracomment>Security password</extracomment>
        <translation>Sicherheitspasswort</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P13_Name</source>
        <extracomment>Relay function</extracomment>
        <translation>Relaisfunktion</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P14_Name</source>
        <extracomment>Relay energised value (EN)</extracomment>
        <translation>Anzugswert des Relais (EN)</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P15_Name</source>
        <extracomment>Relay de-energised value (DEN)</extracomment>
        <translation>Abfallwert des Relais (DEN)</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P16_Name</source>
        <extracomment>Relay pulse rate</extracomment>
        <translation>Impulsrate des Relais</translation>
    </message>
</context>
<context>
    <name>ParameterValueNames</name>
    <message>
        <source>0 sec (immediately)</source>
        <translation>0 s (sofort)</translation>
    </message>
    <message>
        <source>1 min.</source>
        <translation>1 Min.</translation>
    </message>
    <message>
        <source>10 sec</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>10&quot; Palmer-Bowlus (D/2)</source>
        <translation>10&quot; Palmer-Bowlus (D/2)</translation>
    </message>
    <message>
        <source>12&quot; Palmer-Bowlus (D/2)</source>
        <translation>12&quot; Palmer-Bowlus (D/2)</translation>
    </message>
    <message>
        <source>15 min.</source>
        <translation>15 Min.</translation>
    </message>
    <message>
        <source>15&quot; Palmer-Bowlus (D/2)</source>
        <translation>15&quot; Palmer-Bowlus (D/2)</translation>
    </message>
    <message>
        <source>18&quot; Palmer-Bowlus (D/2)</source>
        <translation>18&quot; Palmer-Bowlus (D/2)</translation>
    </message>
    <message>
        <source>2 min.</source>
        <translation>2 Min.</translation>
    </message>
    <message>
        <source>20 sec</source>
        <translation>20 s</translation>
    </message>
    <message>
        <source>21&quot; Palmer-Bowlus (D/2)</source>
        <translation>21&quot; Palmer-Bowlus (D/2)</translation>
    </message>
    <message>
        <source>22mA</source>
        <translation>22 mA</translation>
    </message>
    <message>
        <source>24&quot; Palmer-Bowlus (D/2)</source>
        <translation>24&quot; Palmer-Bowlus (D/2)</translation>
    </message>
    <message>
        <source>3.8mA</source>
        <translation>3,8 mA</translation>
    </message>
    <message>
        <source>30 sec</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>4&quot; Palmer-Bowlus (D/2)</source>
        <translation>4&quot; Palmer-Bowlus (D/2)</translation>
    </message>
    <message>
        <source>5 min.</source>
        <translation>5 Min.</translation>
    </message>
    <message>
        <source>5 minutes from power ON if not connected</source>
        <translation>5 Minuten nach dem Einschalten, wenn nicht verbunden</translation>
    </message>
    <message>
        <source>5 sec</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>6&quot; Palmer-Bowlus (D/2)</source>
        <translation>6&quot; Palmer-Bowlus (D/2)</translation>
    </message>
    <message>
        <source>77-81 GHz</source>
        <translation>77–81 GHz</translation>
    </message>
    <message>
        <source>77-81 GHz (limited range)</source>
        <translation>77–81 GHz (eingeschränkter Bereich)</translation>
    </message>
    <message>
        <source>8&quot; Palmer-Bowlus (D/2)</source>
        <translation>8&quot; Palmer-Bowlus (D/2)</translation>
    </message>
    <message>
        <source>Always OFF</source>
        <translation>Immer AUS</translation>
    </message>
    <message>
        <source>Always ON</source>
        <translation>Immer EIN</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Automatic (12V)</source>
        <translation>Automatisch (12 V)</translation>
    </message>
    <message>
        <source>BT</source>
        <translation>BT</translation>
    </message>
    <message>
        <source>Battery mode</source>
        <translation>Batteriebetrieb</translation>
    </message>
    <message>
        <source>Bottom-step weir</source>
        <translation>Sohlstufenwehr</translation>
    </message>
    <message>
        <source>By Damping time</source>
        <translation>Nach Dämpfungszeit</translation>
    </message>
    <message>
        <source>Charging Simulation (P26 / 27 at max. Speed)</source>
        <translation>Füllsimulation (P26 / 27 mit max. Geschwindigkeit)</translation>
    </message>
    <message>
        <source>Charging Simulation (at sensed speed)</source>
        <translation>Füllsimulation (mit erfasster Geschwindigkeit)</translation>
    </message>
    <message>
        <source>Circular weir</source>
        <translation>Kreiswehr</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Debug max. current</source>
        <translation>Debug: max. Strom</translation>
    </message>
    <message>
        <source>Default(1.4)</source>
        <translation>Standard (1.4)</translation>
    </message>
    <message>
        <source>Delta-Dist</source>
        <translation>Delta-Abst.</translation>
    </message>
    <message>
        <source>Delta-Level</source>
        <translation>Delta-Füllstand</translation>
    </message>
    <message>
        <source>Delta-Mass</source>
        <translation>Delta-Masse</translation>
    </message>
    <message>
        <source>Delta-Volume</source>
        <translation>Delta-Volumen</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>Dist</translation>
    </message>
    <message>
        <source>Dist2</source>
        <translation>Dist2</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>EU and free</source>
        <translation>EU und frei</translation>
    </message>
    <message>
        <source>Egg</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Empty tank</source>
        <translation>Leerer Behälter</translation>
    </message>
    <message>
        <source>Fast (22mA)</source>
        <translation>Schnell (22 mA)</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erstes</translation>
    </message>
    <message>
        <source>Fix value (P86)</source>
        <translation>Festwert (P86)</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Durchfluss</translation>
    </message>
    <message>
        <source>Flow pulse</source>
        <translation>Durchflussimpuls</translation>
    </message>
    <message>
        <source>Formula (P40-46)</source>
        <translation>Formel (P40-46)</translation>
    </message>
    <message>
        <source>Full tank</source>
        <translation>Voller Behälter</translation>
    </message>
    <message>
        <source>GB gallon</source>
        <translation>GB gallon</translation>
    </message>
    <message>
        <source>General PARSHALL flume</source>
        <translation>Allgemeine PARSHALL-Rinne</translation>
    </message>
    <message>
        <source>General flow formula: Q[l/s] equal: 1000*P41*h^P42, h[P00:cb] (see programming guide)</source>
        <translation>Allgemeine Durchflussformel: Q[l/s] gleich 1000*P41*h^P42, h[P00:cb] (siehe Programmieranleitung)</translation>
    </message>
    <message>
        <source>General flow formula: Q[l/s] equal: 1000*P41*h^P42, h[m] (see programming guide)</source>
        <translation>Allgemeine Durchflussformel: Q[l/s] gleich 1000*P41*h^P42, h[m] (siehe Programmieranleitung)</translation>
    </message>
    <message>
        <source>Grade 2</source>
        <translation>Stufe 2</translation>
    </message>
    <message>
        <source>Grade 3</source>
        <translation>Stufe 3</translation>
    </message>
    <message>
        <source>Grade 4 - maximum gain level</source>
        <translation>Stufe 4 – höchste Verstärkung</translation>
    </message>
    <message>
        <source>HART</source>
        <translation>HART</translation>
    </message>
    <message>
        <source>HL/day</source>
        <translation>HL/day</translation>
    </message>
    <message>
        <source>HL/hour</source>
        <translation>HL/hour</translation>
    </message>
    <message>
        <source>HL/min</source>
        <translation>HL/min</translation>
    </message>
    <message>
        <source>HL/sec</source>
        <translation>HL/sec</translation>
    </message>
    <message>
        <source>High sensitivity</source>
        <translation>Hohe Empfindlichkeit</translation>
    </message>
    <message>
        <source>High temperature</source>
        <translation>Hochtemperatur</translation>
    </message>
    <message>
        <source>Highest amplitude</source>
        <translation>Höchste Amplitude</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Hold (no time limit)</source>
        <translation>Halten (ohne Zeitgrenze)</translation>
    </message>
    <message>
        <source>Hold until decade &quot;b&quot;</source>
        <translation>Halten bis Dekade „b“</translation>
    </message>
    <message>
        <source>Horn</source>
        <translation>Horn</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Hysterese</translation>
    </message>
    <message>
        <source>Imperial (US)</source>
        <translation>Imperial (US)</translation>
    </message>
    <message>
        <source>Integrated</source>
        <translation>Integriert</translation>
    </message>
    <message>
        <source>KO</source>
        <translation>KO</translation>
    </message>
    <message>
        <source>Khafagi Venturi</source>
        <translation>Khafagi-Venturi</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letztes</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Linse</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Füllstand</translation>
    </message>
    <message>
        <source>Level%</source>
        <translation>Füllstand%</translation>
    </message>
    <message>
        <source>Level2</source>
        <translation>Füllstand2</translation>
    </message>
    <message>
        <source>Lying cylindrical tank</source>
        <translation>Liegender zylindrischer Behälter</translation>
    </message>
    <message>
        <source>MGallon/day</source>
        <translation>MGallon/day</translation>
    </message>
    <message>
        <source>MGallon/min</source>
        <translation>MGallon/min</translation>
    </message>
    <message>
        <source>MGallon/sec</source>
        <translation>MGallon/sec</translation>
    </message>
    <message>
        <source>MGalonl/hour</source>
        <translation>MGalonl/hour</translation>
    </message>
    <message>
        <source>MLitre/day</source>
        <translation>MLitre/day</translation>
    </message>
    <message>
        <source>MLitre/hour</source>
        <translation>MLitre/hour</translation>
    </message>
    <message>
        <source>MLitre/min</source>
        <translation>MLitre/min</translation>
    </message>
    <message>
        <source>MLitre/sec</source>
        <translation>MLitre/sec</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Mass2</source>
        <translation>Masse2</translation>
    </message>
    <message>
        <source>Metric (EU)</source>
        <translation>Metrisch (EU)</translation>
    </message>
    <message>
        <source>Minimum gain level </source>
        <translation>Niedrigste Verstärkung </translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>No Intf</source>
        <translation>Keine Trennschicht</translation>
    </message>
    <message>
        <source>No Relay</source>
        <translation>Kein Relais</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Keine Verzögerung</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Normal (3.5mA)</source>
        <translation>Normal (3,5 mA)</translation>
    </message>
    <message>
        <source>OCT</source>
        <translation>OCT</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>PALMER-BOWLUS (D/2)</source>
        <translation>PALMER-BOWLUS (D/2)</translation>
    </message>
    <message>
        <source>PALMER-BOWLUS (D/3)</source>
        <translation>PALMER-BOWLUS (D/3)</translation>
    </message>
    <message>
        <source>PALMER-BOWLUS (Rectangular)</source>
        <translation>PALMER-BOWLUS (rechteckig)</translation>
    </message>
    <message>
        <source>PP</source>
        <translation>PP</translation>
    </message>
    <message>
        <source>PTFE</source>
        <translation>PTFE</translation>
    </message>
    <message>
        <source>PVDF</source>
        <translation>PVDF</translation>
    </message>
    <message>
        <source>Primary value (PV)</source>
        <translation>Primärwert (PV)</translation>
    </message>
    <message>
        <source>Qelmaro DSW-6C1</source>
        <translation>Qelmaro DSW-6C1</translation>
    </message>
    <message>
        <source>Qelmaro DSW-6C2</source>
        <translation>Qelmaro DSW-6C2</translation>
    </message>
    <message>
        <source>Qelmaro DSW-6C3</source>
        <translation>Qelmaro DSW-6C3</translation>
    </message>
    <message>
        <source>Qelmaro DSW-6C4</source>
        <translation>Qelmaro DSW-6C4</translation>
    </message>
    <message>
        <source>Qelmaro DSW-6C5</source>
        <translation>Qelmaro DSW-6C5</translation>
    </message>
    <message>
        <source>Qelmaro DSW-6C6</source>
        <translation>Qelmaro DSW-6C6</translation>
    </message>
    <message>
        <source>Qelmaro DSW-6C7</source>
        <translation>Qelmaro DSW-6C7</translation>
    </message>
    <message>
        <source>Qelmaro DSW-6C8</source>
        <translation>Qelmaro DSW-6C8</translation>
    </message>
    <message>
        <source>Qelmaro DSW-6C9</source>
        <translation>Qelmaro DSW-6C9</translation>
    </message>
    <message>
        <source>Regio 2 - Korea</source>
        <translation>Region 2 – Korea</translation>
    </message>
    <message>
        <source>Regio 2 / Imperial</source>
        <translation>Region 2 / imperial</translation>
    </message>
    <message>
        <source>Regio 2 / SI</source>
        <translation>Region 2 / SI</translation>
    </message>
    <message>
        <source>Regio 3 - India</source>
        <translation>Region 3 – Indien</translation>
    </message>
    <message>
        <source>Regio 3 / SI</source>
        <translation>Region 3 / SI</translation>
    </message>
    <message>
        <source>Regio 4 - Kazahsztan</source>
        <translation>Region 4 – Kasachstan</translation>
    </message>
    <message>
        <source>Regio 4 / SI</source>
        <translation>Region 4 / SI</translation>
    </message>
    <message>
        <source>Relay is de-energised in case of Echo Loss (C1)</source>
        <translation>Relais fällt bei Echoverlust ab (C1)</translation>
    </message>
    <message>
        <source>Relay is de-energised in case of Error (C1)</source>
        <translation>Relais fällt bei Fehler ab (C1)</translation>
    </message>
    <message>
        <source>Relay is energised in case of Echo Loss (C2)</source>
        <translation>Relais zieht bei Echoverlust an (C2)</translation>
    </message>
    <message>
        <source>Relay present</source>
        <translation>Relais vorhanden</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Zweites</translation>
    </message>
    <message>
        <source>Special trapezoidal (4:1) weir</source>
        <translation>Spezielles Trapezwehr (4:1)</translation>
    </message>
    <message>
        <source>Spherical tank</source>
        <translation>Kugelbehälter</translation>
    </message>
    <message>
        <source>Square signal - Simulation between parameter values P86, P87 with cycle time P85</source>
        <translation>Rechtecksignal – Simulation zwischen den Parameterwerten P86 und P87 mit der Zykluszeit P85</translation>
    </message>
    <message>
        <source>Standing cylindrical tank with conical bottom</source>
        <translation>Stehender zylindrischer Behälter mit Konusboden</translation>
    </message>
    <message>
        <source>Standing cylindrical tank with dome bottom</source>
        <translation>Stehender zylindrischer Behälter mit Klöpperboden</translation>
    </message>
    <message>
        <source>Standing rectangular tank with or without chute</source>
        <translation>Stehender rechteckiger Behälter mit oder ohne Auslauftrichter</translation>
    </message>
    <message>
        <source>Suppressed rectangular or BAZIN weir</source>
        <translation>Rechteckwehr ohne Seitenkontraktion (BAZIN)</translation>
    </message>
    <message>
        <source>THOMSON (90°-notch) weir</source>
        <translation>THOMSON-Wehr (90°-Kerbe)</translation>
    </message>
    <message>
        <source>TOT1</source>
        <translation>TOT1</translation>
    </message>
    <message>
        <source>TOT2</source>
        <translation>TOT2</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Schmal</translation>
    </message>
    <message>
        <source>Trapezoid transition: it reaches the new level linearly in time &quot;d&quot;</source>
        <translation>Trapezübergang: erreicht den neuen Füllstand linear in der Zeit „d“</translation>
    </message>
    <message>
        <source>Trapezoidal weir</source>
        <translation>Trapezwehr</translation>
    </message>
    <message>
        <source>Triangle wave</source>
        <translation>Dreieckssignal</translation>
    </message>
    <message>
        <source>Triangle wave - Simulation between parameter values P86, P87 with cycle time P85</source>
        <translation>Dreieckssignal – Simulation zwischen den Parameterwerten P86 und P87 mit der Zykluszeit P85</translation>
    </message>
    <message>
        <source>Tx power as region allows</source>
        <translation>Sendeleistung nach Region</translation>
    </message>
    <message>
        <source>US and free</source>
        <translation>US und frei</translation>
    </message>
    <message>
        <source>US gallon</source>
        <translation>US gallon</translation>
    </message>
    <message>
        <source>US ton</source>
        <translation>US ton</translation>
    </message>
    <message>
        <source>US tons</source>
        <translation>US tons</translation>
    </message>
    <message>
        <source>Ullage Volume</source>
        <translation>Leervolumen</translation>
    </message>
    <message>
        <source>V-notch weir</source>
        <translation>Dreieckwehr (V-Kerbe)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Volume%</source>
        <translation>Volumen%</translation>
    </message>
    <message>
        <source>Volume2</source>
        <translation>Volumen2</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Breit</translation>
    </message>
    <message>
        <source>Window comparator</source>
        <translation>Fensterkomparator</translation>
    </message>
    <message>
        <source>barrel</source>
        <translation>barrel</translation>
    </message>
    <message>
        <source>bbl</source>
        <translation>bbl</translation>
    </message>
    <message>
        <source>bbl/day</source>
        <translation>bbl/day</translation>
    </message>
    <message>
        <source>bbl/hour</source>
        <translation>bbl/hour</translation>
    </message>
    <message>
        <source>bbl/min</source>
        <translation>bbl/min</translation>
    </message>
    <message>
        <source>bbl/sec</source>
        <translation>bbl/sec</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>ft/h</source>
        <translation>ft/h</translation>
    </message>
    <message>
        <source>ft3</source>
        <translation>ft3</translation>
    </message>
    <message>
        <source>ft3/day</source>
        <translation>ft3/day</translation>
    </message>
    <message>
        <source>ft3/hour</source>
        <translation>ft3/hour</translation>
    </message>
    <message>
        <source>ft3/min</source>
        <translation>ft3/min</translation>
    </message>
    <message>
        <source>ft3/sec</source>
        <translation>ft3/sec</translation>
    </message>
    <message>
        <source>full tx power</source>
        <translation>volle Sendeleistung</translation>
    </message>
    <message>
        <source>gallon</source>
        <translation>gallon</translation>
    </message>
    <message>
        <source>gallon/day</source>
        <translation>gallon/day</translation>
    </message>
    <message>
        <source>gallon/hour</source>
        <translation>gallon/hour</translation>
    </message>
    <message>
        <source>gallon/min</source>
        <translation>gallon/min</translation>
    </message>
    <message>
        <source>gallon/sec</source>
        <translation>gallon/sec</translation>
    </message>
    <message>
        <source>hL</source>
        <translation>hL</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>höchstes</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>kg/dm3</source>
        <translation>kg/dm3</translation>
    </message>
    <message>
        <source>lb</source>
        <translation>lb</translation>
    </message>
    <message>
        <source>lb/ft3</source>
        <translation>lb/ft3</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>litre</translation>
    </message>
    <message>
        <source>litre/day</source>
        <translation>litre/day</translation>
    </message>
    <message>
        <source>litre/hour</source>
        <translation>litre/hour</translation>
    </message>
    <message>
        <source>litre/min</source>
        <translation>litre/min</translation>
    </message>
    <message>
        <source>litre/sec</source>
        <translation>litre/sec</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>niedrigstes</translation>
    </message>
    <message>
        <source>m/h</source>
        <translation>m/h</translation>
    </message>
    <message>
        <source>m3/day</source>
        <translation>m3/day</translation>
    </message>
    <message>
        <source>m3/hour</source>
        <translation>m3/hour</translation>
    </message>
    <message>
        <source>m3/min</source>
        <translation>m3/min</translation>
    </message>
    <message>
        <source>m3/sec</source>
        <translation>m3/sec</translation>
    </message>
    <message>
        <source>metric ton</source>
        <translation>metric ton</translation>
    </message>
    <message>
        <source>million gallon</source>
        <translation>million gallon</translation>
    </message>
    <message>
        <source>million litre</source>
        <translation>million litre</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>not allowed</source>
        <translation>nicht zulässig</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>tons</source>
        <translation>tons</translation>
    </message>
</context>
<context>
    <name>ParametersNotWritten</name>
    <message>
        <source>Not written!</source>
        <translation>Nicht geschrieben!</translation>
    </message>
    <message>
        <source>The write was not completed!<byte value="xd"/>
The following parameters were not written: %1</source>
        <translation>Das Schreiben wurde nicht abgeschlossen!<byte value="xd"/>
Folgende Parameter wurden nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>Not written: %1.</source>
        <translation>Nicht geschrieben: %1.</translation>
    </message>
    <message>
        <source>The write was not completed!<byte value="xd"/>
The following were not written: %1</source>
        <translation>Das Schreiben wurde nicht abgeschlossen!<byte value="xd"/>
Folgendes wurde nicht in das Gerät geschrieben: %1</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>nicht gesendet</translation>
    </message>
    <message>
        <source>Written: %1.</source>
        <translation>Geschrieben: %1.</translation>
    </message>
    <message>
        <source>taken back: the device refused %1</source>
        <translation>zurückgenommen: das Gerät hat %1 abgelehnt</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>an error of an unknown kind</source>
        <translation>ein Fehler unbekannter Art</translation>
    </message>
    <message>
        <source>The last action ended with an error: %1<byte value="xd"/>
The program goes on; check the network&apos;s and the device window&apos;s state before you go on.</source>
        <translation>Die letzte Aktion endete mit einem Fehler: %1<byte value="xd"/>
Das Programm läuft weiter; prüfen Sie den Zustand des Netzwerks und des Gerätefensters, bevor Sie fortfahren.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Symbolischer Link</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Move Item</source>
        <translation>Eintrag verschieben</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>[dB]</source>
        <translation>[dB]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Add new item</source>
        <translation>Neuen Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Insert new item</source>
        <translation>Neuen Eintrag einfügen</translation>
    </message>
    <message>
        <source>Delete item(s)</source>
        <translation>Eintrag/Einträge löschen</translation>
    </message>
    <message>
        <source>Delete the item(s) contents</source>
        <translation>Inhalt des Eintrags/der Einträge löschen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Select invert</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>Delete &quot;Empty&quot; items</source>
        <translation>&quot;Leere&quot; Einträge löschen</translation>
    </message>
    <message>
        <source>Renumbering</source>
        <translation>Neu nummerieren</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Aus Datei laden...</translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation>In Datei speichern...</translation>
    </message>
    <message>
        <source>Select invert all</source>
        <translation>Gesamte Auswahl umkehren</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Alle anhaken</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Alle Haken entfernen</translation>
    </message>
    <message>
        <source>Check invert all</source>
        <translation>Alle Haken umkehren</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>true</source>
        <translation>wahr</translation>
    </message>
    <message>
        <source>false</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>ADCValue</source>
        <translation>ADC-Wert</translation>
    </message>
    <message>
        <source>Dist. coarse</source>
        <translation>Distanz grob</translation>
    </message>
    <message>
        <source>Width coarse</source>
        <translation>Breite grob</translation>
    </message>
    <message>
        <source>Distance width</source>
        <translation>Distanzbreite</translation>
    </message>
    <message>
        <source>Loading progress... please wait!</source>
        <translation>Wird geladen... bitte warten!</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>The specified item cannot be moved in any direction when it is locked.</source>
        <translation>Der gewählte Eintrag kann nicht verschoben werden, solange er gesperrt ist.</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distanz:</translation>
    </message>
    <message>
        <source>ADC value:</source>
        <translation>ADC-Wert:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Dist coarse:</source>
        <translation>Distanz grob:</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>Width coarse:</source>
        <translation>Breite grob:</translation>
    </message>
    <message>
        <source>The echo data was not read completely!<byte value="xd"/>
Please read the data again and press the save button again!</source>
        <translation>Die Echodaten wurden nicht vollständig gelesen!<byte value="xd"/>
Bitte lesen Sie die Daten erneut und drücken Sie dann erneut auf Speichern!</translation>
    </message>
    <message>
        <source>You must read the data again to save the extended data!<byte value="xd"/>
Please read the data again and press the save button again!</source>
        <translation>Um die erweiterten Daten zu speichern, müssen die Daten erneut gelesen werden!<byte value="xd"/>
Bitte lesen Sie die Daten erneut und drücken Sie dann erneut auf Speichern!</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>Speichern erfolgreich!</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Fehler beim Laden der Datei</translation>
    </message>
    <message>
        <source>incorrect checksum</source>
        <translation>falsche Prüfsumme</translation>
    </message>
    <message>
        <source>Loading failed!</source>
        <translation>Laden fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Load successful!</source>
        <translation>Laden erfolgreich!</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Füllstand</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Ullage Volume</source>
        <translation>Leervolumen</translation>
    </message>
    <message>
        <source>Metric (EU)</source>
        <translation>Metrisch (EU)</translation>
    </message>
    <message>
        <source>Imperial (US)</source>
        <translation>Imperial (US)</translation>
    </message>
    <message>
        <source>Optional Unit</source>
        <translation>Wahlfreie Einheit</translation>
    </message>
    <message>
        <source>Calc. Mode 0</source>
        <translation>Rechenmodus 0</translation>
    </message>
    <message>
        <source>Calc. Mode 1</source>
        <translation>Rechenmodus 1</translation>
    </message>
    <message>
        <source>Calc. Mode 2</source>
        <translation>Rechenmodus 2</translation>
    </message>
    <message>
        <source>Manual Programming mode</source>
        <translation>Manueller Programmiermodus</translation>
    </message>
    <message>
        <source>Remote Programming mode</source>
        <translation>Fernprogrammiermodus</translation>
    </message>
    <message>
        <source>Simulation mode is active</source>
        <translation>Simulationsmodus ist aktiv</translation>
    </message>
    <message>
        <source>User Secret Code is present</source>
        <translation>Benutzer-Geheimcode ist gesetzt</translation>
    </message>
    <message>
        <source>Relay state</source>
        <translation>Relaiszustand</translation>
    </message>
    <message>
        <source>Device is locked by USC</source>
        <translation>Gerät ist durch USC gesperrt</translation>
    </message>
    <message>
        <source>Factory Locked</source>
        <translation>Werksseitig gesperrt</translation>
    </message>
    <message>
        <source>SAP detected</source>
        <translation>SAP erkannt</translation>
    </message>
    <message>
        <source>On board logger open for read</source>
        <translation>Interner Datenlogger zum Lesen geöffnet</translation>
    </message>
    <message>
        <source>Device is in Calibration mode</source>
        <translation>Gerät ist im Kalibriermodus</translation>
    </message>
    <message>
        <source>Measured value stable</source>
        <translation>Messwert stabil</translation>
    </message>
    <message>
        <source>Com mode3 is active</source>
        <translation>Kommunikationsmodus 3 ist aktiv</translation>
    </message>
    <message>
        <source>No Echo</source>
        <translation>Kein Echo</translation>
    </message>
    <message>
        <source>Hardware failure (EEPROM Com. Err.)</source>
        <translation>Hardwarefehler (EEPROM-Kommunikationsfehler)</translation>
    </message>
    <message>
        <source>Incorrect checksum (EEPROM CRC Err.)</source>
        <translation>Falsche Prüfsumme (EEPROM-CRC-Fehler)</translation>
    </message>
    <message>
        <source>VMT Input Error</source>
        <translation>VMT-Eingangsfehler</translation>
    </message>
    <message>
        <source>VMT Output Error</source>
        <translation>VMT-Ausgangsfehler</translation>
    </message>
    <message>
        <source>VMT Size Error</source>
        <translation>VMT-Größenfehler</translation>
    </message>
    <message>
        <source>VMT Input over range</source>
        <translation>VMT-Eingang außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Hardware failure (AC COM. Err.)</source>
        <translation>Hardwarefehler (AC-Kommunikationsfehler)</translation>
    </message>
    <message>
        <source>an echo data file</source>
        <translation>Echodatendatei</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no echo data.</source>
        <translation>Die Datei &quot;%1&quot; enthält keine Echodaten.</translation>
    </message>
    <message>
        <source>Loaded from the file &quot;%1&quot;.</source>
        <translation>Aus der Datei &quot;%1&quot; geladen.</translation>
    </message>
    <message>
        <source>The diagram still shows the file &quot;%1&quot;.</source>
        <translation>Das Diagramm zeigt weiterhin die Datei &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>QelEchoMapFamilyTables</name>
    <message>
        <source>Metric (EU)</source>
        <translation>Metrisch (EU)</translation>
    </message>
    <message>
        <source>Imperial (US)</source>
        <translation>Imperial (US)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Füllstand</translation>
    </message>
    <message>
        <source>Level percentage</source>
        <translation>Füllstand in Prozent</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Volume percentage</source>
        <translation>Volumen in Prozent</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Durchfluss</translation>
    </message>
    <message>
        <source>Level measurement</source>
        <translation>Füllstandmessung</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normalbetrieb</translation>
    </message>
    <message>
        <source>Demo Mode</source>
        <translation>Demobetrieb</translation>
    </message>
</context>
<context>
    <name>SaveAndLoaders</name>
    <message>
        <source>no error</source>
        <translation>kein Fehler</translation>
    </message>
    <message>
        <source>the file does not exist or holds no line</source>
        <translation>die Datei existiert nicht oder enthält keine Zeile</translation>
    </message>
    <message>
        <source>the file cannot be read or is not well-formed (damaged or cut short)</source>
        <translation>die Datei kann nicht gelesen werden oder ist fehlerhaft aufgebaut (beschädigt oder abgeschnitten)</translation>
    </message>
    <message>
        <source>the first line is not the expected column header</source>
        <translation>die erste Zeile ist nicht die erwartete Spaltenüberschrift</translation>
    </message>
    <message>
        <source>no entry could be read although the file announces some</source>
        <translation>es konnte kein Eintrag gelesen werden, obwohl die Datei welche ankündigt</translation>
    </message>
    <message>
        <source>the file holds no entry</source>
        <translation>die Datei enthält keinen Eintrag</translation>
    </message>
    <message>
        <source>the file holds more entries than it announces</source>
        <translation>die Datei enthält mehr Einträge, als sie ankündigt</translation>
    </message>
    <message>
        <source>the file holds fewer entries than it announces</source>
        <translation>die Datei enthält weniger Einträge, als sie ankündigt</translation>
    </message>
    <message>
        <source>the number of entries is missing from the header</source>
        <translation>im Dateikopf fehlt die Anzahl der Einträge</translation>
    </message>
    <message>
        <source>no entry of the file could be taken</source>
        <translation>kein Eintrag der Datei konnte übernommen werden</translation>
    </message>
    <message>
        <source>the data part of the file is missing</source>
        <translation>der Datenteil der Datei fehlt</translation>
    </message>
    <message>
        <source>the file is not of the expected kind</source>
        <translation>die Datei ist nicht von der erwarteten Art</translation>
    </message>
    <message>
        <source>the file holds no entry and no number of entries</source>
        <translation>die Datei enthält weder Einträge noch eine Anzahl von Einträgen</translation>
    </message>
    <message>
        <source>the file holds more entries than the device or table takes</source>
        <translation>die Datei enthält mehr Einträge, als das Gerät oder die Tabelle aufnimmt</translation>
    </message>
    <message>
        <source>the load was cancelled</source>
        <translation>das Laden wurde abgebrochen</translation>
    </message>
    <message>
        <source>the values of the file&apos;s pairs do not rise</source>
        <translation>die Werte der Wertepaare der Datei steigen nicht an</translation>
    </message>
    <message>
        <source>the file&apos;s header is missing or incomplete</source>
        <translation>der Dateikopf fehlt oder ist unvollständig</translation>
    </message>
    <message>
        <source>the file format is unknown</source>
        <translation>das Dateiformat ist unbekannt</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>there is nothing to save from</source>
        <translation>es gibt keine Quelle zum Speichern</translation>
    </message>
    <message>
        <source>there is nothing to save</source>
        <translation>es gibt nichts zu speichern</translation>
    </message>
    <message>
        <source>nothing is selected for saving</source>
        <translation>zum Speichern ist nichts ausgewählt</translation>
    </message>
    <message>
        <source>fewer entries were written than selected</source>
        <translation>es wurden weniger Einträge geschrieben als ausgewählt</translation>
    </message>
    <message>
        <source>more entries were written than selected</source>
        <translation>es wurden mehr Einträge geschrieben als ausgewählt</translation>
    </message>
    <message>
        <source>the file exists and is not overwritten</source>
        <translation>die Datei existiert und wird nicht überschrieben</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the decimal and the list separator are the same character</source>
        <translation>Dezimal- und Listentrennzeichen sind dasselbe Zeichen</translation>
    </message>
    <message>
        <source>the checksum does not match the data (the file was changed)</source>
        <translation>die Prüfsumme passt nicht zu den Daten (die Datei wurde verändert)</translation>
    </message>
    <message>
        <source>the file belongs to another device</source>
        <translation>die Datei gehört zu einem anderen Gerät</translation>
    </message>
    <message>
        <source>the loaded parameters did not pass the check before use</source>
        <translation>die geladenen Parameter haben die Prüfung vor der Verwendung nicht bestanden</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot;: %2.</source>
        <translation>Die Datei &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.</source>
        <translation>Die Datei &quot;%1&quot; konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Saved to the file &quot;%1&quot;.</source>
        <translation>In die Datei &quot;%1&quot; gespeichert.</translation>
    </message>
    <message>
        <source>the file&apos;s values are in a unit that does not convert into the device&apos;s</source>
        <translation>die Werte der Datei stehen in einer Einheit, die sich nicht in die des Geräts umrechnen lässt</translation>
    </message>
    <message>
        <source>none of the values selected was ever read from the device</source>
        <translation>keiner der gewählten Werte wurde je aus dem Gerät gelesen</translation>
    </message>
</context>
<context>
    <name>SettingsIniFile</name>
    <message>
        <source>The settings cannot be saved: %1. Changed settings last only until the program ends.</source>
        <translation>Die Einstellungen können nicht gespeichert werden: %1. Geänderte Einstellungen gelten nur bis zum Programmende.</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; cannot be read (%2) and cannot be moved aside (%3)</source>
        <translation>die Einstellungsdatei &quot;%1&quot; kann nicht gelesen (%2) und nicht beiseitegelegt werden (%3)</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read (%2): it is kept as &quot;%3&quot; and a fresh one is written.</source>
        <translation>Die Einstellungsdatei &quot;%1&quot; kann nicht gelesen werden (%2): Sie wird als &quot;%3&quot; aufbewahrt und eine neue geschrieben.</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot; cannot be written: %2</source>
        <translation>die Datei &quot;%1&quot; kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Tarox2 Configuration Software</source>
        <translation>Tarox2 Konfigurationssoftware</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TAddNetworkForm</name>
    <message>
        <source>Serial / USB</source>
        <translation>Seriell / USB</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Further modem settings...</source>
        <translation>Weitere Modemeinstellungen...</translation>
    </message>
    <message>
        <source>Further ModBUS settings...</source>
        <translation>Weitere ModBUS-Einstellungen...</translation>
    </message>
    <message>
        <source>Scan full address range</source>
        <translation>Gesamten Adressbereich durchsuchen</translation>
    </message>
    <message>
        <source>Special detect mode On</source>
        <translation>Spezieller Suchmodus ein</translation>
    </message>
    <message>
        <source>Only first detect</source>
        <translation>Nur erstes Gerät suchen</translation>
    </message>
    <message>
        <source>Save settings as default</source>
        <translation>Einstellungen als Standard speichern</translation>
    </message>
    <message>
        <source>Clear default settings</source>
        <translation>Standardeinstellungen löschen</translation>
    </message>
    <message>
        <source>Automatic port list update</source>
        <translation>Portliste automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Show only compatible</source>
        <translation>Nur kompatible anzeigen</translation>
    </message>
    <message>
        <source>LP On/Off</source>
        <translation>LP Ein/Aus</translation>
    </message>
    <message>
        <source>Power supply On/Off - Loop Power On/Off</source>
        <translation>Spannungsversorgung Ein/Aus – Schleifenspeisung Ein/Aus</translation>
    </message>
    <message>
        <source>RS On/Off</source>
        <translation>RS Ein/Aus</translation>
    </message>
    <message>
        <source>HART resistor On/Off - Loop Serial resistor On /Off</source>
        <translation>HART-Widerstand Ein/Aus – Schleifen-Serienwiderstand Ein/Aus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>KetoBRAN - HART over ModBUS</source>
        <translation>KetoBRAN - HART over ModBUS</translation>
    </message>
    <message>
        <source>Communication mode:</source>
        <translation>Kommunikationsart:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Timeout time:</source>
        <translation>Antwortzeitlimit (ms):</translation>
    </message>
    <message>
        <source>Cycle time:</source>
        <translation>Zykluszeit:</translation>
    </message>
    <message>
        <source>Start address:</source>
        <translation>Startadresse:</translation>
    </message>
    <message>
        <source>End address:</source>
        <translation>Endadresse:</translation>
    </message>
    <message>
        <source>Max Retry Count:</source>
        <translation>Max. Wiederholungen:</translation>
    </message>
    <message>
        <source>More &gt;&gt;</source>
        <translation>Mehr &gt;&gt;</translation>
    </message>
    <message>
        <source>Add networks...</source>
        <translation>Netzwerke hinzufügen...</translation>
    </message>
    <message>
        <source>Node settings</source>
        <translation>Knoteneinstellungen</translation>
    </message>
    <message>
        <source>&lt;&lt; Less</source>
        <translation>&lt;&lt; Weniger</translation>
    </message>
    <message>
        <source>New modem connected!<byte value="xd"/>
Do you want to update the list of communication ports?</source>
        <translation>Neues Modem angeschlossen!<byte value="xd"/>
Möchten Sie die Liste der Kommunikationsports aktualisieren?</translation>
    </message>
    <message>
        <source>Paired device not found!</source>
        <translation>Gekoppeltes Gerät nicht gefunden!</translation>
    </message>
    <message>
        <source>The search for Bluetooth LE devices could not start: </source>
        <translation>Die Suche nach Bluetooth-LE-Geräten konnte nicht starten: </translation>
    </message>
    <message>
        <source>The modem (port) it is used up to now has been removed, it can not be found!<byte value="xd"/>
Please select an other one from the list!</source>
        <translation>Das bisher verwendete Modem (der Port) wurde entfernt und ist nicht mehr zu finden!<byte value="xd"/>
Bitte wählen Sie ein anderes aus der Liste!</translation>
    </message>
    <message>
        <source>You want to select the first available port?</source>
        <translation>Möchten Sie den ersten verfügbaren Port wählen?</translation>
    </message>
    <message>
        <source>Please select a communication channel!</source>
        <translation>Bitte wählen Sie einen Kommunikationskanal!</translation>
    </message>
    <message>
        <source>The selected com port (%s) already in use!</source>
        <translation>Der gewählte COM-Port (%s) wird bereits verwendet!</translation>
    </message>
    <message>
        <source>The selected com port (%s) already in use, this port use by another program!</source>
        <translation>Der gewählte COM-Port (%s) wird bereits von einem anderen Programm verwendet!</translation>
    </message>
    <message>
        <source>Choose another port?</source>
        <translation>Einen anderen Port wählen?</translation>
    </message>
    <message>
        <source> [Node %0.2d]</source>
        <translation> [Knoten %0.2d]</translation>
    </message>
    <message>
        <source>The communication port %1 is used by the network %2!<byte value="xd"/>
A port serves one network only: choose another port.</source>
        <translation>Der Kommunikationsport %1 wird vom Netzwerk %2 verwendet!<byte value="xd"/>
Ein Port dient nur einem Netzwerk: Wählen Sie einen anderen Port.</translation>
    </message>
    <message>
        <source>%1 [not present now]</source>
        <translation>%1 [derzeit nicht vorhanden]</translation>
    </message>
    <message>
        <source>It is held by the process %1.</source>
        <translation>Er wird vom Prozess %1 gehalten.</translation>
    </message>
    <message>
        <source>It is held by %1 (process %2).</source>
        <translation>Er wird von %1 (Prozess %2) gehalten.</translation>
    </message>
    <message>
        <source>The modem&apos;s loop power and HART resistor are on.</source>
        <translation>Schleifenspeisung und HART-Widerstand des Modems sind eingeschaltet.</translation>
    </message>
    <message>
        <source>The modem&apos;s loop power is off, its HART resistor on.</source>
        <translation>Die Schleifenspeisung des Modems ist ausgeschaltet, sein HART-Widerstand eingeschaltet.</translation>
    </message>
    <message>
        <source>The modem&apos;s loop power and HART resistor are off.</source>
        <translation>Schleifenspeisung und HART-Widerstand des Modems sind ausgeschaltet.</translation>
    </message>
    <message>
        <source>The modem did not take the switch: the buttons show what it had before.</source>
        <translation>Das Modem hat die Umschaltung nicht übernommen: Die Tasten zeigen, was es vorher hatte.</translation>
    </message>
    <message>
        <source>The HART resistor stays on while the loop power is on: switch the loop power off first.</source>
        <translation>Der HART-Widerstand bleibt eingeschaltet, solange die Schleifenspeisung eingeschaltet ist: zuerst die Schleifenspeisung ausschalten.</translation>
    </message>
</context>
<context>
    <name>TApplication_Frame</name>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Any change in these parameters will result in resetting of all other user parameters!!</source>
        <translation>Jede Änderung dieser Parameter setzt alle anderen Benutzerparameter zurück!!</translation>
    </message>
    <message>
        <source>Operating mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Calculation system</source>
        <translation>Rechensystem</translation>
    </message>
    <message>
        <source>Engineering units</source>
        <translation>Technische Einheiten</translation>
    </message>
</context>
<context>
    <name>TApplication_Frame_TM450</name>
    <message>
        <source>The operation mode change only if know the &quot;service code&quot;</source>
        <translation>Die Betriebsart kann nur mit dem &quot;Servicecode&quot; geändert werden</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Length Unit:</source>
        <translation>Längeneinheit:</translation>
    </message>
    <message>
        <source>Volume Unit:</source>
        <translation>Volumeneinheit:</translation>
    </message>
    <message>
        <source>Optional Unit</source>
        <translation>Wahlfreie Einheit</translation>
    </message>
    <message>
        <source>The conversion factor reference of a millimetre!</source>
        <translation>Der Umrechnungsfaktor bezogen auf einen Millimeter!</translation>
    </message>
    <message>
        <source>Units name:</source>
        <translation>Name der Einheit:</translation>
    </message>
    <message>
        <source>Conversion factor:</source>
        <translation>Umrechnungsfaktor:</translation>
    </message>
</context>
<context>
    <name>TApplication_Frame_Y320</name>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Any change in these parameters will result in resetting of all other user parameters!</source>
        <translation>Jede Änderung dieser Parameter setzt alle anderen Benutzerparameter zurück!</translation>
    </message>
    <message>
        <source>Operating mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High sensitivity</source>
        <translation>Hohe Empfindlichkeit</translation>
    </message>
    <message>
        <source>Calculation system</source>
        <translation>Rechensystem</translation>
    </message>
    <message>
        <source>Engineering units</source>
        <translation>Technische Einheiten</translation>
    </message>
</context>
<context>
    <name>TAramlasMeresFrame</name>
    <message>
        <source>Open channel flow measurement methods</source>
        <translation>Durchflussmessverfahren für offene Gerinne</translation>
    </message>
    <message>
        <source>Parshall flume - P%1</source>
        <translation>Parshall-Rinne – P%1</translation>
    </message>
    <message>
        <source>General PARSHALL flume</source>
        <translation>Allgemeine PARSHALL-Rinne</translation>
    </message>
    <message>
        <source>Palmer-Bowlus (D/2)</source>
        <translation>Palmer-Bowlus (D/2)</translation>
    </message>
    <message>
        <source>Palmer-Bowlus (D/3)</source>
        <translation>Palmer-Bowlus (D/3)</translation>
    </message>
    <message>
        <source>Palmer-Bowlus (Rectangular)</source>
        <translation>Palmer-Bowlus (rechteckig)</translation>
    </message>
    <message>
        <source>Khafagi Venturi</source>
        <translation>Khafagi-Venturi</translation>
    </message>
    <message>
        <source>Bottom-step weir</source>
        <translation>Sohlstufenwehr</translation>
    </message>
    <message>
        <source>Suppressed rectangular or BAZIN weir</source>
        <translation>Rechteckwehr ohne Seitenkontraktion (BAZIN)</translation>
    </message>
    <message>
        <source>Trapezoidal weir</source>
        <translation>Trapezwehr</translation>
    </message>
    <message>
        <source>Special trapezoidal (4:1) weir</source>
        <translation>Spezielles Trapezwehr (4:1)</translation>
    </message>
    <message>
        <source>V-notch weir</source>
        <translation>Dreieckwehr (V-Kerbe)</translation>
    </message>
    <message>
        <source>THOMSON (90°-notch) weir</source>
        <translation>THOMSON-Wehr (90°-Kerbe)</translation>
    </message>
    <message>
        <source>Circular weir</source>
        <translation>Kreiswehr</translation>
    </message>
    <message>
        <source>General flow formula: Q[l/s]=1000*P41*h^P42, h[m]</source>
        <translation>Allgemeine Durchflussformel: Q[l/s]=1000*P41*h^P42, h[m]</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Distance between transducer face and level of Q=0</source>
        <translation>Abstand zwischen Sensorfläche und Pegel bei Q=0</translation>
    </message>
    <message>
        <source>* don&apos;t forget to set P04 too!</source>
        <translation>* Vergessen Sie nicht, auch P04 einzustellen!</translation>
    </message>
</context>
<context>
    <name>TArchiveCheckListFrame</name>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Select Invert</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>Select Visible Series</source>
        <translation>Sichtbare Datenreihen auswählen</translation>
    </message>
</context>
<context>
    <name>TArchiveListSettingsForm</name>
    <message>
        <source>Archive Save List</source>
        <translation>Archiv-Speicherliste</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TArchiveSettingsForm</name>
    <message>
        <source>Archive settings...</source>
        <translation>Archiveinstellungen...</translation>
    </message>
    <message>
        <source>Save to...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>.csv File</source>
        <translation>.csv-Datei</translation>
    </message>
    <message>
        <source>.csv - File settings</source>
        <translation>.csv – Dateieinstellungen</translation>
    </message>
    <message>
        <source>File path:</source>
        <translation>Dateipfad:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Date format:</source>
        <translation>Datumsformat:</translation>
    </message>
    <message>
        <source>Time format:</source>
        <translation>Zeitformat:</translation>
    </message>
    <message>
        <source>Decimal separator:</source>
        <translation>Dezimaltrennzeichen:</translation>
    </message>
    <message>
        <source>List item separator:</source>
        <translation>Listentrennzeichen:</translation>
    </message>
    <message>
        <source>Mapping of datafields</source>
        <translation>Zuordnung der Datenfelder</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>Feldname</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Include datafields header</source>
        <translation>Kopfzeile der Datenfelder einfügen</translation>
    </message>
    <message>
        <source>Attach unit to datafield</source>
        <translation>Einheit an Datenfeld anhängen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Format error! Please check the entered values and correct it!</source>
        <translation>Formatfehler! Bitte prüfen und korrigieren Sie die eingegebenen Werte!</translation>
    </message>
    <message>
        <source>Choose the archive file...</source>
        <translation>Archivdatei wählen...</translation>
    </message>
</context>
<context>
    <name>TBTModulSetPINCodeForm</name>
    <message>
        <source>Set PIN code...</source>
        <translation>PIN-Code festlegen...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Password retry:</source>
        <translation>Passwort wiederholen:</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The input field can not be empty!</source>
        <translation>Falsche Passworteingabe!<byte value="xd"/>
Das Eingabefeld darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The two passwords do not match!</source>
        <translation>Falsche Passworteingabe!<byte value="xd"/>
Die beiden Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password length is max 4!</source>
        <translation>Falsche Passworteingabe!<byte value="xd"/>
Das Passwort darf höchstens 4 Zeichen lang sein!</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password can only: be a number between 0000-9999!</source>
        <translation>Falsche Passworteingabe!<byte value="xd"/>
Das Passwort darf nur eine Zahl zwischen 0000 und 9999 sein!</translation>
    </message>
</context>
<context>
    <name>TBaseCalWin</name>
    <message>
        <source>Opened.</source>
        <translation>geöffnet.</translation>
    </message>
    <message>
        <source>Closed.</source>
        <translation>geschlossen.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Node [%0.2d]</source>
        <translation>Knoten [%0.2d]</translation>
    </message>
    <message>
        <source>Device: %0.2d [%s], %s</source>
        <translation>Gerät: %0.2d [%s], %s</translation>
    </message>
    <message>
        <source>Are you sure the process terminated?</source>
        <translation>Möchten Sie den Vorgang wirklich beenden?</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>The device is password protected!<byte value="xd"/>
The given password is wrong, enter the correct password and try again!</source>
        <translation>Das Gerät ist passwortgeschützt!<byte value="xd"/>
Das angegebene Passwort ist falsch. Geben Sie das richtige Passwort ein und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>Retry, process Cancel, or jump to the next item (Ignore)?</source>
        <translation>Wiederholen, Vorgang abbrechen oder zum nächsten Eintrag springen (Ignorieren)?</translation>
    </message>
</context>
<context>
    <name>TBaseHARTNetwork</name>
    <message>
        <source>Are you sure to close the window (%1)? Any unsaved data will be lost!<byte value="xd"/>
If you just want to hide the window, select &quot;No&quot;!</source>
        <translation>Möchten Sie das Fenster (%1) wirklich schließen? Nicht gespeicherte Daten gehen verloren!<byte value="xd"/>
Wenn Sie das Fenster nur ausblenden möchten, wählen Sie &quot;Nein&quot;!</translation>
    </message>
    <message>
        <source>The device refused the request: %1</source>
        <translation>Das Gerät hat die Anfrage abgelehnt: %1</translation>
    </message>
    <message>
        <source>Device : </source>
        <translation>Gerät : </translation>
    </message>
    <message>
        <source>Start polling...</source>
        <translation>Polling wird gestartet...</translation>
    </message>
    <message>
        <source>Start polling... (User Max timer is active! Remaining time: %1)</source>
        <translation>Polling wird gestartet... (maximale Polling-Dauer des Benutzers aktiv! Restzeit: %1)</translation>
    </message>
    <message>
        <source>Start polling... (Max timer is active! Remaining time: %1)</source>
        <translation>Polling wird gestartet... (maximale Polling-Dauer aktiv! Restzeit: %1)</translation>
    </message>
    <message>
        <source>End polling: the communication port was lost.</source>
        <translation>Polling beendet: Der Kommunikationsport ging verloren.</translation>
    </message>
    <message>
        <source>End polling by MaxTime timer. (by User max. timer)</source>
        <translation>Polling durch die maximale Dauer beendet. (maximale Dauer des Benutzers)</translation>
    </message>
    <message>
        <source>End polling by MaxTime timer. (by System max. timer)</source>
        <translation>Polling durch die maximale Dauer beendet. (maximale Dauer des Systems)</translation>
    </message>
    <message>
        <source>End polling by One Cycle mode.</source>
        <translation>Polling nach einem Durchlauf beendet.</translation>
    </message>
    <message>
        <source>End polling by User.</source>
        <translation>Polling vom Benutzer beendet.</translation>
    </message>
    <message>
        <source>Found device (%1)...</source>
        <translation>Gerät gefunden (%1)...</translation>
    </message>
    <message>
        <source>Found device (%1)..., but this is already in the list!</source>
        <translation>Gerät gefunden (%1)..., es steht aber bereits in der Liste!</translation>
    </message>
    <message>
        <source>Found device (%1)..., but not supported!</source>
        <translation>Gerät gefunden (%1)..., wird aber nicht unterstützt!</translation>
    </message>
    <message>
        <source>Open device prog. window... (%0.2x.%0.2x.%0.6x)</source>
        <translation>Programmierfenster des Geräts wird geöffnet... (%0.2x.%0.2x.%0.6x)</translation>
    </message>
    <message>
        <source>Close device prog. window... (%0.2x.%0.2x.%0.6x)</source>
        <translation>Programmierfenster des Geräts wird geschlossen... (%0.2x.%0.2x.%0.6x)</translation>
    </message>
    <message>
        <source>Open device cal. window... (%0.2x.%0.2x.%0.6x)</source>
        <translation>Kalibrierfenster des Geräts wird geöffnet... (%0.2x.%0.2x.%0.6x)</translation>
    </message>
    <message>
        <source>Close device cal. window... (%0.2x.%0.2x.%0.6x)</source>
        <translation>Kalibrierfenster des Geräts wird geschlossen... (%0.2x.%0.2x.%0.6x)</translation>
    </message>
    <message>
        <source>ERROR: HALT PROGRESS @ TIME OUT!</source>
        <translation>FEHLER: Vorgang wegen Zeitüberschreitung abgebrochen!</translation>
    </message>
    <message>
        <source>The port is back: the devices found before are asked for their identity...</source>
        <translation>Der Port ist wieder da: Die zuvor gefundenen Geräte werden nach ihrer Identität gefragt...</translation>
    </message>
    <message>
        <source>Every device found before answered as itself.</source>
        <translation>Jedes zuvor gefundene Gerät hat als es selbst geantwortet.</translation>
    </message>
    <message>
        <source>%d of the devices found before did not answer as themselves.</source>
        <translation>%d der zuvor gefundenen Geräte haben nicht als sie selbst geantwortet.</translation>
    </message>
    <message>
        <source>The Polling Max Timer has expired! Query the device can not be started again...</source>
        <translation>Die maximale Polling-Dauer ist abgelaufen! Die Abfrage der Geräte kann nicht erneut gestartet werden...</translation>
    </message>
    <message>
        <source>Polling Abort Event by Timer (Error: Unexpected Exception). Polling stop in progress...</source>
        <translation>Polling durch den Timer abgebrochen (Fehler: unerwartete Ausnahme). Polling wird beendet...</translation>
    </message>
    <message>
        <source>Polling Max Timer is elapsed (User max. timer). Polling stop in progress...</source>
        <translation>Die maximale Polling-Dauer ist abgelaufen (maximale Dauer des Benutzers). Polling wird beendet...</translation>
    </message>
    <message>
        <source>Polling Max Timer is elapsed (System max. timer). Polling stop in progress...</source>
        <translation>Die maximale Polling-Dauer ist abgelaufen (maximale Dauer des Systems). Polling wird beendet...</translation>
    </message>
    <message>
        <source>Start recording (Silent Backgroung Mode)... </source>
        <translation>Aufzeichnung wird gestartet (stiller Hintergrundmodus)... </translation>
    </message>
    <message>
        <source>Start recording (Normal Mode)... </source>
        <translation>Aufzeichnung wird gestartet (Normalmodus)... </translation>
    </message>
    <message>
        <source>Start recording (Silent Backgroung Mode) - Wait start date! </source>
        <translation>Aufzeichnung wird gestartet (stiller Hintergrundmodus) – Warten auf den Startzeitpunkt! </translation>
    </message>
    <message>
        <source>Start recording (Normal Mode) - Wait start date! </source>
        <translation>Aufzeichnung wird gestartet (Normalmodus) – Warten auf den Startzeitpunkt! </translation>
    </message>
    <message>
        <source>Start recording (Silent Backgroung Mode) - Timer triggered! </source>
        <translation>Aufzeichnung wird gestartet (stiller Hintergrundmodus) – vom Timer ausgelöst! </translation>
    </message>
    <message>
        <source>Start recording (Normal Mode) - Timer triggered! </source>
        <translation>Aufzeichnung wird gestartet (Normalmodus) – vom Timer ausgelöst! </translation>
    </message>
    <message>
        <source>The recording batch has nothing to send. </source>
        <translation>Die Aufzeichnung hat nichts zu senden. </translation>
    </message>
    <message>
        <source>Recording held: the communication port was lost. </source>
        <translation>Aufzeichnung angehalten: Der Kommunikationsport ging verloren. </translation>
    </message>
    <message>
        <source>Recording goes on: the communication port is back. </source>
        <translation>Aufzeichnung läuft weiter: Der Kommunikationsport ist wieder da. </translation>
    </message>
    <message>
        <source>Error by device detect...</source>
        <translation>Fehler bei der Geräteerkennung...</translation>
    </message>
    <message>
        <source>Device window closed (%0.2x.%0.2x.%0.6x): %s</source>
        <translation>Gerätefenster geschlossen (%0.2x.%0.2x.%0.6x): %s</translation>
    </message>
    <message>
        <source>The asking of the devices found before was cancelled: %d of them not confirmed.</source>
        <translation>Die Abfrage der zuvor gefundenen Geräte wurde abgebrochen: %d davon nicht bestätigt.</translation>
    </message>
    <message>
        <source>The port was lost while the devices found before were asked: %d of them not confirmed.</source>
        <translation>Der Port ging verloren, während die zuvor gefundenen Geräte abgefragt wurden: %d davon nicht bestätigt.</translation>
    </message>
</context>
<context>
    <name>TBaseListMapWForm</name>
    <message>
        <source>Echo map</source>
        <translation>Echokarte</translation>
    </message>
    <message>
        <source>Device Echo map</source>
        <translation>Geräte-Echokarte</translation>
    </message>
    <message>
        <source>Distance [m]</source>
        <translation>Distanz [m]</translation>
    </message>
    <message>
        <source>Amplitude [dB]</source>
        <translation>Amplitude [dB]</translation>
    </message>
    <message>
        <source>Auto scroll</source>
        <translation>Automatisch blättern</translation>
    </message>
    <message>
        <source>Echo list</source>
        <translation>Echoliste</translation>
    </message>
    <message>
        <source>Selected Echo</source>
        <translation>Gewähltes Echo</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Rauschen</translation>
    </message>
    <message>
        <source>Auto Alignment - Horizontal Axis</source>
        <translation>Automatische Ausrichtung – horizontale Achse</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Vergrößern +</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Verkleinern -</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Diagram settings</source>
        <translation>Diagrammeinstellungen</translation>
    </message>
    <message>
        <source>Clear Diagram</source>
        <translation>Diagramm leeren</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Alle ausblenden</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation>In Datei speichern...</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Aus Datei laden...</translation>
    </message>
    <message>
        <source>Save full diagnostic</source>
        <translation>Vollständige Diagnose speichern</translation>
    </message>
    <message>
        <source>Save data with extended info, all echo data</source>
        <translation>Daten mit erweiterten Informationen speichern, alle Echodaten</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Datenreihen</translation>
    </message>
    <message>
        <source>File Operations</source>
        <translation>Dateioperationen</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Left Panel</source>
        <translation>Linker Bereich</translation>
    </message>
    <message>
        <source>Right Panel</source>
        <translation>Rechter Bereich</translation>
    </message>
    <message>
        <source>Bottom Panel</source>
        <translation>Unterer Bereich</translation>
    </message>
    <message>
        <source>Buttons Panel</source>
        <translation>Schaltflächenbereich</translation>
    </message>
    <message>
        <source>Top Panel</source>
        <translation>Oberer Bereich</translation>
    </message>
    <message>
        <source>Show Left Panel</source>
        <translation>Linken Bereich anzeigen</translation>
    </message>
    <message>
        <source>Show Right Panel</source>
        <translation>Rechten Bereich anzeigen</translation>
    </message>
    <message>
        <source>Show Bottom Panel</source>
        <translation>Unteren Bereich anzeigen</translation>
    </message>
    <message>
        <source>Show Buttons Panel</source>
        <translation>Schaltflächenbereich anzeigen</translation>
    </message>
    <message>
        <source>Show Top Panel</source>
        <translation>Oberen Bereich anzeigen</translation>
    </message>
    <message>
        <source>Hide Left Panel</source>
        <translation>Linken Bereich ausblenden</translation>
    </message>
    <message>
        <source>Hide Right Panel</source>
        <translation>Rechten Bereich ausblenden</translation>
    </message>
    <message>
        <source>Hide Bottom Panel</source>
        <translation>Unteren Bereich ausblenden</translation>
    </message>
    <message>
        <source>Hide Buttons Panel</source>
        <translation>Schaltflächenbereich ausblenden</translation>
    </message>
    <message>
        <source>Hide Top Panel</source>
        <translation>Oberen Bereich ausblenden</translation>
    </message>
    <message>
        <source>All Panels On/Off</source>
        <translation>Alle Bereiche ein/aus</translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
No echo map data. Please refresh!</source>
        <translation>Achtung!<byte value="xd"/>
Keine Echokartendaten. Bitte aktualisieren!</translation>
    </message>
    <message>
        <source>AD inc.</source>
        <translation>AD-Inkr.</translation>
    </message>
    <message>
        <source>Ampl</source>
        <translation>Ampl.</translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
The echo data was not read completely. Please refresh!</source>
        <translation>Achtung!<byte value="xd"/>
Die Echodaten wurden nicht vollständig gelesen. Bitte aktualisieren!</translation>
    </message>
</context>
<context>
    <name>TBaseSplashScreenForm</name>
    <message>
        <source>Tarox Configuration Software</source>
        <translation>Tarox Konfigurationssoftware</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Loading progress...   Please wait!</source>
        <translation>Wird geladen...   Bitte warten!</translation>
    </message>
</context>
<context>
    <name>TCalWinProgressForm</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Device read / write in progress...</source>
        <translation>Gerät wird gelesen / beschrieben...</translation>
    </message>
</context>
<context>
    <name>TComEngine</name>
    <message>
        <source>Start opening port: %1</source>
        <translation>Port wird geöffnet: %1</translation>
    </message>
    <message>
        <source>%1 Opened.</source>
        <translation>%1 geöffnet.</translation>
    </message>
    <message>
        <source>%1 Port Closed.</source>
        <translation>Port %1 geschlossen.</translation>
    </message>
    <message>
        <source>Error: TX state active!</source>
        <translation>Fehler: TX-Zustand aktiv!</translation>
    </message>
    <message>
        <source>No Port for send!</source>
        <translation>Kein Port zum Senden!</translation>
    </message>
    <message>
        <source>No answer!</source>
        <translation>Keine Antwort!</translation>
    </message>
    <message>
        <source>Sending is impossible: the communication port %1 is lost!<byte value="xd"/>
Check the Modem and / or the communication port! Once the modem is back under this port name, the next read or send opens it again by itself; if it comes back under another port name, choose that port in &quot;Node Settings&quot;.</source>
        <translation>Senden ist nicht möglich: der Kommunikationsport %1 ist verloren!<byte value="xd"/>
Prüfen Sie das Modem und/oder den Kommunikationsport! Ist das Modem unter diesem Portnamen wieder da, öffnet ihn das nächste Lesen oder Senden von selbst wieder; kommt es unter einem anderen Portnamen wieder, wählen Sie diesen Port in &quot;Knoteneinstellungen&quot;.</translation>
    </message>
    <message>
        <source>%1 Opened successfuly.</source>
        <translation>%1 erfolgreich geöffnet.</translation>
    </message>
    <message>
        <source>Port Closed.</source>
        <translation>Port geschlossen.</translation>
    </message>
</context>
<context>
    <name>TComLog</name>
    <message>
        <source>the file holds no communication log</source>
        <translation>die Datei enthält kein Kommunikationsprotokoll</translation>
    </message>
</context>
<context>
    <name>TCommunicationPortList</name>
    <message>
        <source>End Search/Update Communication port list.</source>
        <translation>Suche/Aktualisierung der Kommunikationsportliste beendet.</translation>
    </message>
    <message>
        <source>Start Search Communication ports...</source>
        <translation>Suche nach Kommunikationsports wird gestartet...</translation>
    </message>
    <message>
        <source>Ok, Search Next port item...</source>
        <translation>OK, nächster Port wird gesucht...</translation>
    </message>
    <message>
        <source>Ok, Found port...</source>
        <translation>OK, Port gefunden...</translation>
    </message>
    <message>
        <source>Ok, Found port and add to list...</source>
        <translation>OK, Port gefunden und zur Liste hinzugefügt...</translation>
    </message>
    <message>
        <source>Ok, port is Here...</source>
        <translation>OK, Port ist vorhanden...</translation>
    </message>
    <message>
        <source>Ok, test port used other program...</source>
        <translation>OK, Prüfung, ob ein anderes Programm den Port belegt...</translation>
    </message>
    <message>
        <source>Yes, port used other programs</source>
        <translation>Ja, der Port wird von anderen Programmen belegt</translation>
    </message>
    <message>
        <source>No, port is free...</source>
        <translation>Nein, der Port ist frei...</translation>
    </message>
    <message>
        <source>Port disappeared</source>
        <translation>Port verschwunden</translation>
    </message>
    <message>
        <source>Start update</source>
        <translation>Aktualisierung gestartet</translation>
    </message>
    <message>
        <source>End update</source>
        <translation>Aktualisierung beendet</translation>
    </message>
    <message>
        <source>Start Search USB Modems...</source>
        <translation>Suche nach USB-Modems wird gestartet...</translation>
    </message>
    <message>
        <source>Start Update USB Modems list...</source>
        <translation>Aktualisierung der USB-Modemliste wird gestartet...</translation>
    </message>
    <message>
        <source>Ok, Found USB Modems</source>
        <translation>OK, USB-Modems gefunden</translation>
    </message>
    <message>
        <source>Not Found USB Modem</source>
        <translation>Kein USB-Modem gefunden</translation>
    </message>
    <message>
        <source>Start update item</source>
        <translation>Aktualisierung des Eintrags gestartet</translation>
    </message>
    <message>
        <source>End update item</source>
        <translation>Aktualisierung des Eintrags beendet</translation>
    </message>
    <message>
        <source>Test, modem is compatible Modem...</source>
        <translation>Prüfung, ob das Modem kompatibel ist...</translation>
    </message>
    <message>
        <source>Yes, this USB modem is compatible Modem</source>
        <translation>Ja, dieses USB-Modem ist kompatibel</translation>
    </message>
    <message>
        <source>No, this USB modem is not compatible Modem</source>
        <translation>Nein, dieses USB-Modem ist nicht kompatibel</translation>
    </message>
    <message>
        <source>New added...</source>
        <translation>Neu hinzugefügt...</translation>
    </message>
    <message>
        <source>Test port used other...</source>
        <translation>Prüfung, ob der Port belegt ist...</translation>
    </message>
    <message>
        <source>Port used other.</source>
        <translation>Port ist belegt.</translation>
    </message>
    <message>
        <source>Port OK, free</source>
        <translation>Port OK, frei</translation>
    </message>
    <message>
        <source>Start search USB-BT modem pair...</source>
        <translation>Suche nach USB-BT-Modempaar wird gestartet...</translation>
    </message>
    <message>
        <source>End search</source>
        <translation>Suche beendet</translation>
    </message>
    <message>
        <source>Test USB-BT pair...</source>
        <translation>USB-BT-Paar wird geprüft...</translation>
    </message>
    <message>
        <source>USB-BT pair ok</source>
        <translation>USB-BT-Paar OK</translation>
    </message>
    <message>
        <source>USB-BT pair not found</source>
        <translation>USB-BT-Paar nicht gefunden</translation>
    </message>
    <message>
        <source>Start search BLE bluetooth devices...</source>
        <translation>Suche nach Bluetooth-LE-Geräten wird gestartet...</translation>
    </message>
    <message>
        <source>Wait search BLE bluetooth devices...</source>
        <translation>Warten auf die Suche nach Bluetooth-LE-Geräten...</translation>
    </message>
    <message>
        <source>End search (BLE devices)</source>
        <translation>Suche beendet (BLE-Geräte)</translation>
    </message>
    <message>
        <source>Found Bluetooth BLEDevice (Count: %1)</source>
        <translation>Bluetooth-LE-Geräte gefunden (Anzahl: %1)</translation>
    </message>
</context>
<context>
    <name>TCommunicationPortListItems</name>
    <message>
        <source>serial port</source>
        <translation>serieller Port</translation>
    </message>
    <message>
        <source>USB serial port</source>
        <translation>serieller USB-Port</translation>
    </message>
    <message>
        <source>Bluetooth serial port</source>
        <translation>serieller Bluetooth-Port</translation>
    </message>
    <message>
        <source>extra port</source>
        <translation>zusätzlicher Port</translation>
    </message>
</context>
<context>
    <name>TCurrentOutTesztSettingsFrame</name>
    <message>
        <source>Select Current output value</source>
        <translation>Wert des Stromausgangs wählen</translation>
    </message>
    <message>
        <source>Selected value:</source>
        <translation>Gewählter Wert:</translation>
    </message>
    <message>
        <source>Off (Force current output off)</source>
        <translation>Aus (Stromausgang zwangsweise aus)</translation>
    </message>
    <message>
        <source>Manual  value</source>
        <translation>Manueller  Wert</translation>
    </message>
    <message>
        <source>Manual value:</source>
        <translation>Manueller Wert:</translation>
    </message>
    <message>
        <source>Output selected current value</source>
        <translation>Gewählten Stromwert ausgeben</translation>
    </message>
</context>
<context>
    <name>TCurrentOutTesztSettingsWButtonsFrame</name>
    <message>
        <source>Select 4.0 mA</source>
        <translation>4,0 mA wählen</translation>
    </message>
    <message>
        <source>Select 12.0 mA</source>
        <translation>12,0 mA wählen</translation>
    </message>
    <message>
        <source>Select 20.0 mA</source>
        <translation>20,0 mA wählen</translation>
    </message>
    <message>
        <source>Reset current generator to default mode</source>
        <translation>Stromgenerator auf Standardbetrieb zurücksetzen</translation>
    </message>
</context>
<context>
    <name>TCustomBaseThresholdSettingsListView</name>
    <message>
        <source>No.: %0.2d - %s</source>
        <translation>Nr.: %0.2d - %s</translation>
    </message>
</context>
<context>
    <name>TDateSettingsForm</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Date settings</source>
        <translation>Datumseinstellungen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TDevErrorMasksHolder</name>
    <message>
        <source>No echo</source>
        <translation>Kein Echo</translation>
    </message>
    <message>
        <source>EEPROM comm. error (HW error)</source>
        <translation>EEPROM-Kommunikationsfehler (HW-Fehler)</translation>
    </message>
    <message>
        <source>EEPROM checksum error, Logical error in any block</source>
        <translation>EEPROM-Prüfsummenfehler, logischer Fehler in einem Block</translation>
    </message>
    <message>
        <source>VM Table: L values monotonicity error</source>
        <translation>VM-Tabelle: L-Werte nicht monoton</translation>
    </message>
    <message>
        <source>VM Table: R values monotonicity error</source>
        <translation>VM-Tabelle: R-Werte nicht monoton</translation>
    </message>
    <message>
        <source>VM Table: Item count &lt;2</source>
        <translation>VM-Tabelle: Anzahl der Einträge &lt;2</translation>
    </message>
    <message>
        <source>VM Table: Table overloaded</source>
        <translation>VM-Tabelle: Tabelle überfüllt</translation>
    </message>
    <message>
        <source>EEPROM was unitialized Factory defaulted</source>
        <translation>EEPROM war nicht initialisiert, Werkseinstellungen geladen</translation>
    </message>
    <message>
        <source>Long fall, Long finish</source>
        <translation>Langer Abfall, langes Ende</translation>
    </message>
    <message>
        <source>Echo in near blocking range</source>
        <translation>Echo im Nahausblendbereich</translation>
    </message>
    <message>
        <source>Echo in far blocking range</source>
        <translation>Echo im fernen Ausblendbereich</translation>
    </message>
    <message>
        <source>Temperature sensor error</source>
        <translation>Fehler des Temperatursensors</translation>
    </message>
    <message>
        <source>Calculation overflow or display formating error</source>
        <translation>Rechenüberlauf oder Anzeigeformatfehler</translation>
    </message>
    <message>
        <source>Relay state update error</source>
        <translation>Fehler beim Aktualisieren des Relaiszustands</translation>
    </message>
    <message>
        <source>Internal integrity error</source>
        <translation>Interner Integritätsfehler</translation>
    </message>
    <message>
        <source>Sensor power faliure</source>
        <translation>Ausfall der Sensorversorgung</translation>
    </message>
</context>
<context>
    <name>TDevIDAndInfo_Frame</name>
    <message>
        <source>Device Short HART Address:</source>
        <translation>HART-Kurzadresse des Geräts:</translation>
    </message>
    <message>
        <source>Tag:</source>
        <translation>Messstellenbezeichnung (Tag):</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Descriptor:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>Long Tag:</source>
        <translation>Lange Messstellenbezeichnung:</translation>
    </message>
</context>
<context>
    <name>TDevQelTM450ParameterEditorForm</name>
    <message>
        <source>Error when checking the device type!<byte value="xd"/>
Does not equal to the selected type (%s) and the loaded (%s)!</source>
        <translation>Fehler bei der Prüfung des Gerätetyps!<byte value="xd"/>
Der gewählte Typ (%s) und der geladene (%s) stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Error when checking the device type!<byte value="xd"/>
Unknown type! (%s, TypID=%d)</source>
        <translation>Fehler bei der Prüfung des Gerätetyps!<byte value="xd"/>
Unbekannter Typ! (%s, TypID=%d)</translation>
    </message>
    <message>
        <source>The settings file holds a polling address outside the device&apos;s addresses 0 to %d!<byte value="xd"/>
The device stays at polling address %d.</source>
        <translation>Die Einstellungsdatei enthält eine Polling-Adresse außerhalb der Geräteadressen 0 bis %d!<byte value="xd"/>
Das Gerät bleibt auf Polling-Adresse %d.</translation>
    </message>
    <message>
        <source>The settings file moves the device from polling address %d to %d!</source>
        <translation>Die Einstellungsdatei verlegt das Gerät von Polling-Adresse %d auf %d!</translation>
    </message>
    <message>
        <source>Another device of the network is at polling address %d!</source>
        <translation>Ein anderes Gerät des Netzwerks hat die Polling-Adresse %d!</translation>
    </message>
    <message>
        <source>At polling address 0 the device leaves multidrop.</source>
        <translation>Mit Polling-Adresse 0 verlässt das Gerät den Multidrop-Betrieb.</translation>
    </message>
    <message>
        <source>Change the device&apos;s polling address to %d?<byte value="xd"/>
(No: it stays at %d, the other settings are loaded.)</source>
        <translation>Polling-Adresse des Geräts auf %d ändern?<byte value="xd"/>
(Nein: Sie bleibt %d, die übrigen Einstellungen werden geladen.)</translation>
    </message>
    <message>
        <source>The device is read only!<byte value="xd"/>
Remove the write protection and try again!<byte value="xd"/>
The settings were not written to the device.</source>
        <translation>Das Gerät ist schreibgeschützt!<byte value="xd"/>
Heben Sie den Schreibschutz auf und versuchen Sie es erneut!<byte value="xd"/>
Die Einstellungen wurden nicht in das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>The device is read only!<byte value="xd"/>
Remove the write protection and try again!<byte value="xd"/>
Unlock the device now?</source>
        <translation>Das Gerät ist schreibgeschützt!<byte value="xd"/>
Heben Sie den Schreibschutz auf und versuchen Sie es erneut!<byte value="xd"/>
Gerät jetzt entsperren?</translation>
    </message>
    <message>
        <source>The device is read only!<byte value="xd"/>
Failed to unlock the write protection!</source>
        <translation>Das Gerät ist schreibgeschützt!<byte value="xd"/>
Der Schreibschutz konnte nicht aufgehoben werden!</translation>
    </message>
    <message>
        <source>P%1: %2 pairs, but the file&apos;s table holds %3.</source>
        <translation>P%1: %2 Paare, aber die Tabelle der Datei enthält %3.</translation>
    </message>
    <message>
        <source>above its maximum, %1</source>
        <translation>über seinem Höchstwert %1</translation>
    </message>
    <message>
        <source>below its minimum, %1</source>
        <translation>unter seinem Mindestwert %1</translation>
    </message>
    <message>
        <source>not a value of its kind</source>
        <translation>kein Wert seiner Art</translation>
    </message>
    <message>
        <source>the device takes whole numbers only</source>
        <translation>das Gerät nimmt nur ganze Zahlen an</translation>
    </message>
    <message>
        <source>not a value the device takes</source>
        <translation>kein Wert, den das Gerät annimmt</translation>
    </message>
    <message>
        <source>%1 (%2): %3, %4.</source>
        <translation>%1 (%2): %3, %4.</translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
Errors found during the verification of the loaded settings!</source>
        <translation>Achtung!<byte value="xd"/>
Bei der Prüfung der geladenen Einstellungen wurden Fehler gefunden!</translation>
    </message>
    <message>
        <source>Please check the settings file, and try again!</source>
        <translation>Bitte prüfen Sie die Einstellungsdatei und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>the probe length</source>
        <translation>die Sondenlänge</translation>
    </message>
    <message>
        <source>the dead zone</source>
        <translation>die Blockdistanz</translation>
    </message>
    <message>
        <source>the 4 mA assignment</source>
        <translation>die Zuordnung von 4 mA</translation>
    </message>
    <message>
        <source>the last output of the linearisation table</source>
        <translation>der letzte Ausgangswert der Linearisierungstabelle</translation>
    </message>
    <message>
        <source>the tank height</source>
        <translation>die Behälterhöhe</translation>
    </message>
    <message>
        <source>%1 (%2): &quot;%3&quot; is not a number.</source>
        <translation>%1 (%2): &quot;%3&quot; ist keine Zahl.</translation>
    </message>
    <message>
        <source>%1 (%2): the value is missing.</source>
        <translation>%1 (%2): der Wert fehlt.</translation>
    </message>
</context>
<context>
    <name>TDevTankSiloFrame</name>
    <message>
        <source>VMT mode is activated! These settings are ignored.</source>
        <translation>Der VMT-Modus ist aktiv! Diese Einstellungen werden ignoriert.</translation>
    </message>
    <message>
        <source>Tank / Silo Shape settings</source>
        <translation>Einstellungen der Behälter-/Siloform</translation>
    </message>
    <message>
        <source>Tank Shape:</source>
        <translation>Behälterform:</translation>
    </message>
    <message>
        <source>Bottom Shape (P40-b):</source>
        <translation>Bodenform (P40-b):</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Tank / silo dimensions</source>
        <translation>Behälter-/Siloabmessungen</translation>
    </message>
</context>
<context>
    <name>TDevY320FlowMeasFrame</name>
    <message>
        <source>Open channel flow measurement methods</source>
        <translation>Durchflussmessverfahren für offene Gerinne</translation>
    </message>
    <message>
        <source>Parshall flume:</source>
        <translation>Parshall-Rinne:</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Distance between transducer face and level of Q=0</source>
        <translation>Abstand zwischen Sensorfläche und Pegel bei Q=0</translation>
    </message>
    <message>
        <source>P46:</source>
        <translation>P46:</translation>
    </message>
    <message>
        <source>Don&apos;t forget to set P04 too!</source>
        <translation>Vergessen Sie nicht, auch P04 einzustellen!</translation>
    </message>
    <message>
        <source>P41:</source>
        <translation>P41:</translation>
    </message>
    <message>
        <source>P42:</source>
        <translation>P42:</translation>
    </message>
    <message>
        <source>General PARSHALL flume</source>
        <translation>Allgemeine PARSHALL-Rinne</translation>
    </message>
    <message>
        <source>PALMER-BOWLUS (D/2)</source>
        <translation>PALMER-BOWLUS (D/2)</translation>
    </message>
    <message>
        <source>PALMER-BOWLUS (D/3)</source>
        <translation>PALMER-BOWLUS (D/3)</translation>
    </message>
    <message>
        <source>PALMER-BOWLUS (Rectangular)</source>
        <translation>PALMER-BOWLUS (rechteckig)</translation>
    </message>
    <message>
        <source>Khafagi Venturi</source>
        <translation>Khafagi-Venturi</translation>
    </message>
    <message>
        <source>Bottom-step weir</source>
        <translation>Sohlstufenwehr</translation>
    </message>
    <message>
        <source>Suppressed rectangular or BAZIN weir</source>
        <translation>Rechteckwehr ohne Seitenkontraktion (BAZIN)</translation>
    </message>
    <message>
        <source>Trapezoidal weir</source>
        <translation>Trapezwehr</translation>
    </message>
    <message>
        <source>Special trapezoidal (4:1) weir</source>
        <translation>Spezielles Trapezwehr (4:1)</translation>
    </message>
    <message>
        <source>V-notch weir</source>
        <translation>Dreieckwehr (V-Kerbe)</translation>
    </message>
    <message>
        <source>THOMSON (90°-notch) weir</source>
        <translation>THOMSON-Wehr (90°-Kerbe)</translation>
    </message>
    <message>
        <source>Circular weir</source>
        <translation>Kreiswehr</translation>
    </message>
    <message>
        <source>General flow formula: Q[l/s] equal: 1000*P41*h^P42, h[m] (see programming guide)</source>
        <translation>Allgemeine Durchflussformel: Q[l/s] gleich 1000*P41*h^P42, h[m] (siehe Programmieranleitung)</translation>
    </message>
    <message>
        <source>General flow formula: Q[l/s] equal: 1000*P41*h^P42, h[P00:cb] (see programming guide)</source>
        <translation>Allgemeine Durchflussformel: Q[l/s] gleich 1000*P41*h^P42, h[P00:cb] (siehe Programmieranleitung)</translation>
    </message>
</context>
<context>
    <name>TDev_HartGeneric</name>
    <message>
        <source>Echo map - Node [%0.2d] - [%0.2x.%0.2x.%0.6x] %s</source>
        <translation>Echokarte – Knoten [%0.2d] – [%0.2x.%0.2x.%0.6x] %s</translation>
    </message>
</context>
<context>
    <name>TDeviceHozzaferesForm</name>
    <message>
        <source>Device read/write progress...</source>
        <translation>Lesen/Schreiben des Geräts läuft...</translation>
    </message>
    <message>
        <source>Please wait!</source>
        <translation>Bitte warten!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Device read / write in progress...</source>
        <translation>Gerät wird gelesen / beschrieben...</translation>
    </message>
    <message>
        <source>The aborting in progress</source>
        <translation>Abbruch läuft</translation>
    </message>
</context>
<context>
    <name>TDeviceInfoBox</name>
    <message>
        <source>Device:</source>
        <translation>Gerät:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>HW Ver:</source>
        <translation>HW-Vers.:</translation>
    </message>
    <message>
        <source>SW Ver:</source>
        <translation>SW-Vers.:</translation>
    </message>
</context>
<context>
    <name>TDeviceParameterEditorForm</name>
    <message>
        <source>Device parameter Editor</source>
        <translation>Geräteparameter-Editor</translation>
    </message>
    <message>
        <source>Selected Device Type:</source>
        <translation>Gewählter Gerätetyp:</translation>
    </message>
    <message>
        <source>Loaded Device Type:</source>
        <translation>Geladener Gerätetyp:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Load paramters from file</source>
        <translation>Parameter aus Datei laden</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Aus Datei laden...</translation>
    </message>
    <message>
        <source>Save parameters to file</source>
        <translation>Parameter in Datei speichern</translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation>In Datei speichern...</translation>
    </message>
    <message>
        <source>Send parameters to the device</source>
        <translation>Parameter in das Gerät schreiben</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>In Gerät schreiben</translation>
    </message>
    <message>
        <source>Load the parameters from the device</source>
        <translation>Parameter aus dem Gerät lesen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Aus Gerät lesen</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>The device status query...</source>
        <translation>Gerätestatus wird abgefragt...</translation>
    </message>
    <message>
        <source>Device parameters, settings reading...</source>
        <translation>Geräteparameter und Einstellungen werden gelesen...</translation>
    </message>
    <message>
        <source>Downloading the device settings...</source>
        <translation>Einstellungen werden in das Gerät geschrieben...</translation>
    </message>
    <message>
        <source>Are you sure abort the current process?<byte value="xd"/>
All previous settings will be withdrawn!</source>
        <translation>Möchten Sie den laufenden Vorgang wirklich abbrechen?<byte value="xd"/>
Alle bisherigen Einstellungen werden zurückgenommen!</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>The device is password protected!<byte value="xd"/>
The entered password is wrong, enter the correct password and try again!</source>
        <translation>Das Gerät ist passwortgeschützt!<byte value="xd"/>
Das eingegebene Passwort ist falsch. Geben Sie das richtige Passwort ein und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>Retry, Cancel, or jump to the next item (Ignore)?</source>
        <translation>Wiederholen, Abbrechen oder zum nächsten Eintrag springen (Ignorieren)?</translation>
    </message>
    <message>
        <source>Loading parameters...</source>
        <translation>Parameter werden geladen...</translation>
    </message>
    <message>
        <source>Saving parameters...</source>
        <translation>Parameter werden gespeichert...</translation>
    </message>
    <message>
        <source>Checking parameters...</source>
        <translation>Parameter werden geprüft...</translation>
    </message>
    <message>
        <source>The checking parameters are completed successfully!<byte value="xd"/>
The new parameter values to download the device, please click the &quot;Download&quot; button!</source>
        <translation>Die Prüfung der Parameter war erfolgreich!<byte value="xd"/>
Um die neuen Parameterwerte in das Gerät zu schreiben, klicken Sie auf &quot;In Gerät schreiben&quot;!</translation>
    </message>
    <message>
        <source>Error checking of the parameters!<byte value="xd"/>
Please check it out and choose the right from the table and click on the &quot;Apply&quot; button!</source>
        <translation>Fehler bei der Prüfung der Parameter!<byte value="xd"/>
Bitte prüfen Sie sie, wählen Sie die richtigen in der Tabelle und klicken Sie auf &quot;Übernehmen&quot;!</translation>
    </message>
    <message>
        <source>Unknown (%s, TypID=%d)</source>
        <translation>Unbekannt (%s, TypID=%d)</translation>
    </message>
    <message>
        <source>Error when checking the device type!<byte value="xd"/>
Does not equal to the selected type (%s) and the loaded (%s)!</source>
        <translation>Fehler bei der Prüfung des Gerätetyps!<byte value="xd"/>
Der gewählte Typ (%s) und der geladene (%s) stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Are you sure you want to continue loading the data from the file?</source>
        <translation>Möchten Sie das Laden der Daten aus der Datei wirklich fortsetzen?</translation>
    </message>
    <message>
        <source>Error when checking the device type!<byte value="xd"/>
Unknown type! (%s, TypID=%d)</source>
        <translation>Fehler bei der Prüfung des Gerätetyps!<byte value="xd"/>
Unbekannter Typ! (%s, TypID=%d)</translation>
    </message>
    <message>
        <source>Are you sure you want to continue loading the data from the file? May result in malfunction!</source>
        <translation>Möchten Sie das Laden der Daten aus der Datei wirklich fortsetzen? Dies kann zu Fehlfunktionen führen!</translation>
    </message>
    <message>
        <source>Load parameters from file...</source>
        <translation>Parameter aus Datei laden...</translation>
    </message>
    <message>
        <source>Save parameters to file...</source>
        <translation>Parameter in Datei speichern...</translation>
    </message>
    <message>
        <source>The file format is unknown!<byte value="xd"/>
Could not load data!</source>
        <translation>Das Dateiformat ist unbekannt!<byte value="xd"/>
Die Daten konnten nicht geladen werden!</translation>
    </message>
    <message>
        <source>The file holds more parameters than the device has!<byte value="xd"/>
Could not load data!</source>
        <translation>Die Datei enthält mehr Parameter, als das Gerät hat!<byte value="xd"/>
Die Daten konnten nicht geladen werden!</translation>
    </message>
    <message>
        <source>Error while save parameters! (Saved num: %0.2d)</source>
        <translation>Fehler beim Speichern der Parameter! (Gespeichert: %0.2d)</translation>
    </message>
    <message>
        <source>The parameters saved successfully done! (Saved num: %0.2d)</source>
        <translation>Die Parameter wurden erfolgreich gespeichert! (Gespeichert: %0.2d)</translation>
    </message>
    <message>
        <source>The selected one or more parameters are not applicable or not relevant value!<byte value="xd"/>
Please correct their value, or choose the correct parameters, and click the &quot;Apply&quot; button to continue!</source>
        <translation>Einer oder mehrere der gewählten Parameter sind nicht anwendbar oder haben keinen gültigen Wert!<byte value="xd"/>
Bitte korrigieren Sie die Werte oder wählen Sie die richtigen Parameter und klicken Sie auf &quot;Übernehmen&quot;, um fortzufahren!</translation>
    </message>
    <message>
        <source>The selected parameters are successfully loaded!</source>
        <translation>Die gewählten Parameter wurden erfolgreich geladen!</translation>
    </message>
    <message>
        <source>Are you sure download new settings (parameters) into the device?<byte value="xd"/>
Overwrite the old settings!</source>
        <translation>Möchten Sie die neuen Einstellungen (Parameter) wirklich in das Gerät schreiben?<byte value="xd"/>
Die alten Einstellungen werden überschrieben!</translation>
    </message>
    <message>
        <source>The checking parameters are completed succesfully!</source>
        <translation>Die Prüfung der Parameter war erfolgreich!</translation>
    </message>
    <message>
        <source>%1 Opened.</source>
        <translation>%1 geöffnet.</translation>
    </message>
    <message>
        <source>%1 Closed.</source>
        <translation>%1 geschlossen.</translation>
    </message>
    <message>
        <source>The parameters failed to load!<byte value="xd"/>
Check the file!</source>
        <translation>Die Parameter konnten nicht geladen werden!<byte value="xd"/>
Prüfen Sie die Datei!</translation>
    </message>
    <message>
        <source>Parameters list file|*.par|Parameters text list file|*.txt|*.csv file|*.csv|All supported file|*.par;*.txt;*.csv|Any file|*.*</source>
        <translation>Parameterlistendatei|*.par|Parameter-Textlistendatei|*.txt|CSV-Datei|*.csv|Alle unterstützten Dateien|*.par;*.txt;*.csv|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Parameters list file|*.par|Parameters text list file|*.txt|*.csv file|*.csv</source>
        <translation>Parameterlistendatei|*.par|Parameter-Textlistendatei|*.txt|CSV-Datei|*.csv</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Ausgelassen: %1.</translation>
    </message>
    <message>
        <source>The file holds no setting to write into the device.</source>
        <translation>Die Datei enthält keine Einstellung, die in das Gerät geschrieben werden kann.</translation>
    </message>
    <message>
        <source>To be written: %1.</source>
        <translation>Zu schreiben: %1.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: &quot;%2&quot; ist keine Zahl.</translation>
    </message>
    <message>
        <source>Nothing was loaded from the file &quot;%1&quot;.</source>
        <translation>Aus der Datei &quot;%1&quot; wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The parameters of the file &quot;%1&quot; were loaded.</source>
        <translation>Die Parameter der Datei &quot;%1&quot; wurden geladen.</translation>
    </message>
    <message>
        <source>Left out, as the device holds them read-only: %1.</source>
        <translation>Ausgelassen, da das Gerät sie schreibgeschützt hält: %1.</translation>
    </message>
    <message>
        <source>%1: the value is missing.</source>
        <translation>%1: der Wert fehlt.</translation>
    </message>
    <message>
        <source>These values do not fit the device: %1.</source>
        <translation>Diese Werte passen nicht zum Gerät: %1.</translation>
    </message>
    <message>
        <source>No parameter is chosen.</source>
        <translation>Es ist kein Parameter ausgewählt.</translation>
    </message>
    <message>
        <source>These values cannot be applied: %1.</source>
        <translation>Diese Werte können nicht übernommen werden: %1.</translation>
    </message>
    <message>
        <source>Of another type in the file than the device&apos;s parameter, converted to the parameter&apos;s type: %1.</source>
        <translation>In der Datei von anderem Typ als der Parameter des Geräts, in den Typ des Parameters umgewandelt: %1.</translation>
    </message>
    <message>
        <source>The parameters changed: %1<byte value="xd"/>
Download the new settings (parameters) into the device?</source>
        <translation>Die Parameter wurden geändert: %1<byte value="xd"/>
Die neuen Einstellungen (Parameter) in das Gerät schreiben?</translation>
    </message>
    <message>
        <source>The parameters changed: %1<byte value="xd"/>
Save the parameters to a file?</source>
        <translation>Die Parameter wurden geändert: %1<byte value="xd"/>
Die Parameter in eine Datei speichern?</translation>
    </message>
</context>
<context>
    <name>TDeviceParameterEditorViewerForm</name>
    <message>
        <source>Device parameter Editor and Viewer</source>
        <translation>Geräteparameter-Editor und -Betrachter</translation>
    </message>
    <message>
        <source>Automatic device model selection</source>
        <translation>Automatische Wahl des Gerätemodells</translation>
    </message>
    <message>
        <source>Loading device type...</source>
        <translation>Gerätetyp wird geladen...</translation>
    </message>
    <message>
        <source>Unknown (%s, TypID=%d)</source>
        <translation>Unbekannt (%s, TypID=%d)</translation>
    </message>
</context>
<context>
    <name>TDeviceWaitingParameterForm</name>
    <message>
        <source>Please wait!</source>
        <translation>Bitte warten!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The aborting in progress</source>
        <translation>Abbruch läuft</translation>
    </message>
</context>
<context>
    <name>TDiagramAxisSettingsFrame</name>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Axis Colour:</source>
        <translation>Achsenfarbe:</translation>
    </message>
    <message>
        <source>Label Font Colour:</source>
        <translation>Schriftfarbe der Beschriftung:</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Skalen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Umgekehrt</translation>
    </message>
</context>
<context>
    <name>TDiagramSeriesSettingsFrame</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Markierungen</translation>
    </message>
    <message>
        <source>Pattern type:</source>
        <translation>Mustertyp:</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Vollfläche</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>FDiagonal</source>
        <translation>Diagonal vorwärts</translation>
    </message>
    <message>
        <source>BDiagonal</source>
        <translation>Diagonal rückwärts</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>DiagCross</source>
        <translation>Diagonalkreuz</translation>
    </message>
    <message>
        <source>Pattern Colour:</source>
        <translation>Musterfarbe:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparenz:</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
</context>
<context>
    <name>TEchoListMapFrame</name>
    <message>
        <source>Echo list</source>
        <translation>Echoliste</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Get from device</source>
        <translation>Aus dem Gerät lesen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop the automatic refresh</source>
        <translation>Automatische Aktualisierung anhalten</translation>
    </message>
    <message>
        <source>Only Echo list</source>
        <translation>Nur Echoliste</translation>
    </message>
    <message>
        <source>Load only Echo list from device</source>
        <translation>Nur die Echoliste aus dem Gerät lesen</translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation>Automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Refresh time in seconds</source>
        <translation>Aktualisierungsintervall in Sekunden</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation>In Datei speichern...</translation>
    </message>
    <message>
        <source>Echo save to file</source>
        <translation>Echo in Datei speichern</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Aus Datei laden...</translation>
    </message>
    <message>
        <source>Echo load from file</source>
        <translation>Echo aus Datei laden</translation>
    </message>
    <message>
        <source>Save full diagnostic</source>
        <translation>Vollständige Diagnose speichern</translation>
    </message>
    <message>
        <source>Save data with extended info, all echo data and diagnostic info</source>
        <translation>Daten mit erweiterten Informationen speichern, alle Echodaten und Diagnoseinformationen</translation>
    </message>
    <message>
        <source>Echo diagram</source>
        <translation>Echodiagramm</translation>
    </message>
    <message>
        <source>The diagram shown is only possible from the correct firmware version up!</source>
        <translation>Die Diagrammanzeige ist erst ab der passenden Firmwareversion möglich!</translation>
    </message>
    <message>
        <source>Show Diagram</source>
        <translation>Diagramm anzeigen</translation>
    </message>
    <message>
        <source>Attention! The echo diagram reading and drawing function is not supported on this unit! The minimum firmware version is %s.<byte value="xd"/>
Please upgrade your device to use this feature!</source>
        <translation>Achtung! Das Lesen und Zeichnen des Echodiagramms wird von diesem Gerät nicht unterstützt! Die Mindest-Firmwareversion ist %s.<byte value="xd"/>
Bitte aktualisieren Sie Ihr Gerät, um diese Funktion zu nutzen!</translation>
    </message>
    <message>
        <source>Device Echo map data file|*.dat</source>
        <translation>Echokarten-Datendatei des Geräts|*.dat</translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
The values in the echo list and in the diagram contain non-accurate measured values (compensation and offset missed measured values)!<byte value="xd"/>
Use the &quot;polling&quot; function to view accurate measured values.</source>
        <translation>Achtung!<byte value="xd"/>
Die Werte in der Echoliste und im Diagramm sind ungenaue Messwerte (ohne Kompensation und Offset)!<byte value="xd"/>
Verwenden Sie die Funktion &quot;Polling&quot;, um genaue Messwerte zu sehen.</translation>
    </message>
    <message>
        <source>Save echo data to file...</source>
        <translation>Echodaten in Datei speichern...</translation>
    </message>
    <message>
        <source>Load echo data from file...</source>
        <translation>Echodaten aus Datei laden...</translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
The echo data was not read completely: the echo list and the diagram do not show one whole reading. Please refresh!</source>
        <translation>Achtung!<byte value="xd"/>
Die Echodaten wurden nicht vollständig gelesen: Die Echoliste und das Diagramm zeigen keine vollständige Messung. Bitte aktualisieren!</translation>
    </message>
</context>
<context>
    <name>TEchoMapFrame</name>
    <message>
        <source>Echo list</source>
        <translation>Echoliste</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Get from device</source>
        <translation>Aus dem Gerät lesen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop the automatic refresh</source>
        <translation>Automatische Aktualisierung anhalten</translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation>Automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Refresh time in seconds</source>
        <translation>Aktualisierungsintervall in Sekunden</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation>In Datei speichern...</translation>
    </message>
    <message>
        <source>Echo list Diagram</source>
        <translation>Echolistendiagramm</translation>
    </message>
    <message>
        <source>Show Diagram</source>
        <translation>Diagramm anzeigen</translation>
    </message>
    <message>
        <source>Echo list save to file</source>
        <translation>Echoliste in Datei speichern</translation>
    </message>
    <message>
        <source>Echo list files|*.map|*.csv file|*.csv</source>
        <translation>Echolistendateien|*.map|CSV-Datei|*.csv</translation>
    </message>
    <message>
        <source>The echo data was not read completely!<byte value="xd"/>
Please read the data again and press the save button again!</source>
        <translation>Die Echodaten wurden nicht vollständig gelesen!<byte value="xd"/>
Bitte lesen Sie die Daten erneut und drücken Sie dann erneut auf Speichern!</translation>
    </message>
    <message>
        <source>Echo Map save to file...</source>
        <translation>Echokarte in Datei speichern...</translation>
    </message>
    <message>
        <source>The echo map was saved.</source>
        <translation>Die Echokarte wurde gespeichert.</translation>
    </message>
</context>
<context>
    <name>TEchoMapInfoParameters</name>
    <message>
        <source>Max. distance</source>
        <translation>Max. Abstand</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Blockdistanz</translation>
    </message>
    <message>
        <source>Far block</source>
        <translation>Fernausblendung</translation>
    </message>
    <message>
        <source>4mA value</source>
        <translation>4-mA-Wert</translation>
    </message>
    <message>
        <source>20mA value</source>
        <translation>20-mA-Wert</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <source>Echo count</source>
        <translation>Echoanzahl</translation>
    </message>
    <message>
        <source>Measured window</source>
        <translation>Messfenster</translation>
    </message>
    <message>
        <source>Echo ampl. in window</source>
        <translation>Echoampl. im Fenster</translation>
    </message>
    <message>
        <source>Echo position in window</source>
        <translation>Echoposition im Fenster</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>SNR</translation>
    </message>
    <message>
        <source>Block value</source>
        <translation>Ausblendwert</translation>
    </message>
    <message>
        <source>Sound velocity at 20 degC</source>
        <translation>Schallgeschwindigkeit bei 20 °C</translation>
    </message>
</context>
<context>
    <name>TEchoMapWindowForm</name>
    <message>
        <source>Echo map</source>
        <translation>Echokarte</translation>
    </message>
    <message>
        <source>Device Echo map</source>
        <translation>Geräte-Echokarte</translation>
    </message>
    <message>
        <source>Distance [m]</source>
        <translation>Distanz [m]</translation>
    </message>
    <message>
        <source>Amplitude [dB]</source>
        <translation>Amplitude [dB]</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>Echo</translation>
    </message>
    <message>
        <source>Selected Echo</source>
        <translation>Gewähltes Echo</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Rauschen</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Auto Refresh On</source>
        <translation>Automatische Aktualisierung ein</translation>
    </message>
    <message>
        <source>Clear Diagram</source>
        <translation>Diagramm leeren</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Vergrößern +</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Verkleinern -</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Cursor Menu</source>
        <translation>Cursormenü</translation>
    </message>
    <message>
        <source>Vertical Marker1</source>
        <translation>Vertikale Markierung 1</translation>
    </message>
    <message>
        <source>Vertical Marker2</source>
        <translation>Vertikale Markierung 2</translation>
    </message>
    <message>
        <source>Horizontal Marker1</source>
        <translation>Horizontale Markierung 1</translation>
    </message>
    <message>
        <source>Horizontal Marker2</source>
        <translation>Horizontale Markierung 2</translation>
    </message>
    <message>
        <source>Diagram settings</source>
        <translation>Diagrammeinstellungen</translation>
    </message>
    <message>
        <source>Selected peak</source>
        <translation>Gewählte Spitze</translation>
    </message>
    <message>
        <source>Max. Distance (P%0.2d=%0.3f%s)</source>
        <translation>Max. Distanz (P%0.2d=%0.3f%s)</translation>
    </message>
    <message>
        <source>Dead zone<byte value="xd"/>(Close-end blocking, Min. Distance, P%0.2d=%0.3f%s)</source>
        <translation>Blockdistanz<byte value="xd"/>(Nahausblendung, Min. Distanz, P%0.2d=%0.3f%s)</translation>
    </message>
    <message>
        <source>Assignment of 4 mA (P%0.2d=%0.3f%s)</source>
        <translation>Zuordnung von 4 mA (P%0.2d=%0.3f%s)</translation>
    </message>
    <message>
        <source>Assignment of 20 mA (P%0.2d=%0.3f%s)</source>
        <translation>Zuordnung von 20 mA (P%0.2d=%0.3f%s)</translation>
    </message>
</context>
<context>
    <name>TEditParameterForm</name>
    <message>
        <source>Edit parameter value</source>
        <translation>Parameterwert bearbeiten</translation>
    </message>
    <message>
        <source>Parameters value</source>
        <translation>Parameterwert</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Set to default value</source>
        <translation>Auf Standardwert setzen</translation>
    </message>
    <message>
        <source>Set to last value</source>
        <translation>Auf letzten Wert setzen</translation>
    </message>
    <message>
        <source>The entered parameter value is not correct!</source>
        <translation>Der eingegebene Parameterwert ist nicht korrekt!</translation>
    </message>
</context>
<context>
    <name>TFileValuesLeftOut</name>
    <message>
        <source>the device measures it itself</source>
        <translation>das Gerät misst ihn selbst</translation>
    </message>
    <message>
        <source>its field is greyed while the error indication holds the last measured value</source>
        <translation>sein Feld ist ausgegraut, solange die Fehleranzeige den letzten Messwert hält</translation>
    </message>
    <message>
        <source>its field is greyed while the current generator mode is Auto</source>
        <translation>sein Feld ist ausgegraut, solange der Stromgenerator-Modus Auto ist</translation>
    </message>
    <message>
        <source>the simulation is started and ended only with its own buttons on the Special page</source>
        <translation>die Simulation wird nur mit ihren eigenen Schaltflächen auf der Seite Spezial gestartet und beendet</translation>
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
    <message>
        <source> ( Node [%0.2d] [%d] )</source>
        <translation> ( Knoten [%0.2d] [%d] )</translation>
    </message>
    <message>
        <source>The communication port was lost: the values shown are the ones read before! Refresh reads them again.</source>
        <translation>Der Kommunikationsport ging verloren: die angezeigten Werte sind die zuvor gelesenen! Aktualisieren liest sie erneut.</translation>
    </message>
</context>
<context>
    <name>TGenDiagramSettingsForm</name>
    <message>
        <source>Diagram Settings</source>
        <translation>Diagrammeinstellungen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Title visible</source>
        <translation>Titel sichtbar</translation>
    </message>
    <message>
        <source>Title Font Colour</source>
        <translation>Schriftfarbe des Titels</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Gradient colours</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>Start Colour:</source>
        <translation>Anfangsfarbe:</translation>
    </message>
    <message>
        <source>Middle Colour:</source>
        <translation>Mittelfarbe:</translation>
    </message>
    <message>
        <source>End Colour:</source>
        <translation>Endfarbe:</translation>
    </message>
    <message>
        <source>No Middle</source>
        <translation>Ohne Mittelfarbe</translation>
    </message>
    <message>
        <source>Plot Area Colour</source>
        <translation>Farbe der Zeichenfläche</translation>
    </message>
    <message>
        <source>Legend visible</source>
        <translation>Legende sichtbar</translation>
    </message>
    <message>
        <source>Transparens</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Diagram - Title Settings</source>
        <translation>Diagramm – Titeleinstellungen</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Diagram - Background  Settings</source>
        <translation>Diagramm – Hintergrundeinstellungen</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Diagram - Legend Settings</source>
        <translation>Diagramm – Legendeneinstellungen</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Achse</translation>
    </message>
    <message>
        <source>Diagram - Horizontal Axis Settings</source>
        <translation>Diagramm – Einstellungen der horizontalen Achse</translation>
    </message>
    <message>
        <source>Horizontal Axis</source>
        <translation>Horizontale Achse</translation>
    </message>
    <message>
        <source>Vertical Axis</source>
        <translation>Vertikale Achse</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Datenreihen</translation>
    </message>
    <message>
        <source>Diagram - All Series Settings</source>
        <translation>Diagramm – Einstellungen aller Datenreihen</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>Alle Datenreihen</translation>
    </message>
    <message>
        <source>Selected Echo</source>
        <translation>Gewähltes Echo</translation>
    </message>
    <message>
        <source>Diagram - Selected Echo Settings</source>
        <translation>Diagramm – Einstellungen des gewählten Echos</translation>
    </message>
    <message>
        <source>Diagram - %1 Axis Settings</source>
        <translation>Diagramm – Einstellungen der Achse %1</translation>
    </message>
    <message>
        <source>Diagram - %1 Series Settings</source>
        <translation>Diagramm – Einstellungen der Datenreihe %1</translation>
    </message>
    <message>
        <source>The diagram settings could not be saved to the file &quot;%1&quot;.</source>
        <translation>Die Diagrammeinstellungen konnten nicht in der Datei &quot;%1&quot; gespeichert werden.</translation>
    </message>
    <message>
        <source>The settings changed!</source>
        <translation>Die Einstellungen wurden geändert!</translation>
    </message>
    <message>
        <source>Save the new settings?</source>
        <translation>Neue Einstellungen speichern?</translation>
    </message>
    <message>
        <source>%1 Axis</source>
        <translation>Achse %1</translation>
    </message>
    <message>
        <source>%1 Series</source>
        <translation>Reihe %1</translation>
    </message>
</context>
<context>
    <name>TGenMarkersForm</name>
    <message>
        <source>Markers Diagram</source>
        <translation>Markierungsdiagramm</translation>
    </message>
    <message>
        <source>Markers diagram</source>
        <translation>Markierungsdiagramm</translation>
    </message>
    <message>
        <source>Elapsed Time</source>
        <translation>Verstrichene Zeit</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Verkleinern -</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Vergrößern +</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Diagram settings</source>
        <translation>Diagrammeinstellungen</translation>
    </message>
    <message>
        <source>Clear Diagram</source>
        <translation>Diagramm leeren</translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation>In Datei speichern...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Auto scroll</source>
        <translation>Automatisch blättern</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Markers data files|*.dat|All files|*.*</source>
        <translation>Markierungsdateien|*.dat|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source> ( Node [%0.2d] Device: [%0.2x.%0.2x.%0.6x] - %s )</source>
        <translation> ( Knoten [%0.2d] Gerät: [%0.2x.%0.2x.%0.6x] - %s )</translation>
    </message>
    <message>
        <source> ( Node [%0.2d] [%d] )</source>
        <translation> ( Knoten [%0.2d] [%d] )</translation>
    </message>
    <message>
        <source>Save markers to file...</source>
        <translation>Markierungen in Datei speichern...</translation>
    </message>
</context>
<context>
    <name>TGenTrendProgressForm</name>
    <message>
        <source>Archiving progress...</source>
        <translation>Archivierung läuft...</translation>
    </message>
    <message>
        <source>Please wait!</source>
        <translation>Bitte warten!</translation>
    </message>
</context>
<context>
    <name>TGenTrendWindow</name>
    <message>
        <source>Last Measured Values</source>
        <translation>Letzte Messwerte</translation>
    </message>
    <message>
        <source>Last update:</source>
        <translation>Letzte Aktualisierung:</translation>
    </message>
    <message>
        <source>Primary value:</source>
        <translation>Primärwert:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Strom:</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Geräteinformation</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>Geräte-ID:</translation>
    </message>
    <message>
        <source>Factory ID:</source>
        <translation>Hersteller-ID:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Gerätetyp:</translation>
    </message>
    <message>
        <source>Tag:</source>
        <translation>Messstellenbezeichnung (Tag):</translation>
    </message>
    <message>
        <source>Descriptor:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Measured values - Trend Diagram</source>
        <translation>Messwerte – Trenddiagramm</translation>
    </message>
    <message>
        <source>Elapsed Time</source>
        <translation>Verstrichene Zeit</translation>
    </message>
    <message>
        <source>Auto scroll</source>
        <translation>Automatisch blättern</translation>
    </message>
    <message>
        <source>Auto Alignment - Horizontal Axis</source>
        <translation>Automatische Ausrichtung – horizontale Achse</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Verkleinern -</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Vergrößern +</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Clear Diagram</source>
        <translation>Diagramm leeren</translation>
    </message>
    <message>
        <source>Diagram settings</source>
        <translation>Diagrammeinstellungen</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Aufzeichnung...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Save Trend</source>
        <translation>Trend speichern</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Archive Info</source>
        <translation>Archivinformation</translation>
    </message>
    <message>
        <source>Saved records:</source>
        <translation>Gespeicherte Datensätze:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dateigröße:</translation>
    </message>
    <message>
        <source>Disk free:</source>
        <translation>Freier Speicher:</translation>
    </message>
    <message>
        <source>Trend Size:</source>
        <translation>Trendgröße:</translation>
    </message>
    <message>
        <source>Archive file:</source>
        <translation>Archivdatei:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Archive Save List</source>
        <translation>Archiv-Speicherliste</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Alle ausblenden</translation>
    </message>
    <message>
        <source>All Panels On/Off</source>
        <translation>Alle Bereiche ein/aus</translation>
    </message>
    <message>
        <source>Show Left Panel</source>
        <translation>Linken Bereich anzeigen</translation>
    </message>
    <message>
        <source>Show Right Panel</source>
        <translation>Rechten Bereich anzeigen</translation>
    </message>
    <message>
        <source>Show Bottom Panel</source>
        <translation>Unteren Bereich anzeigen</translation>
    </message>
    <message>
        <source>Show Buttons Panel</source>
        <translation>Schaltflächenbereich anzeigen</translation>
    </message>
    <message>
        <source>Hide Left Panel</source>
        <translation>Linken Bereich ausblenden</translation>
    </message>
    <message>
        <source>Hide Right Panel</source>
        <translation>Rechten Bereich ausblenden</translation>
    </message>
    <message>
        <source>Hide Bottom Panel</source>
        <translation>Unteren Bereich ausblenden</translation>
    </message>
    <message>
        <source>Hide Buttons Panel</source>
        <translation>Schaltflächenbereich ausblenden</translation>
    </message>
    <message>
        <source>Show Measured Values</source>
        <translation>Messwerte anzeigen</translation>
    </message>
    <message>
        <source>Show Device Info</source>
        <translation>Geräteinformation anzeigen</translation>
    </message>
    <message>
        <source>Show Archive Settings</source>
        <translation>Archiveinstellungen anzeigen</translation>
    </message>
    <message>
        <source>Show Archive Info</source>
        <translation>Archivinformation anzeigen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Archive Settings</source>
        <translation>Archiveinstellungen</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Datenreihen</translation>
    </message>
    <message>
        <source>Measured Values Trend Diagram - </source>
        <translation>Trenddiagramm der Messwerte – </translation>
    </message>
    <message>
        <source>The recording is in progress now!</source>
        <translation>Die Aufzeichnung läuft gerade!</translation>
    </message>
    <message>
        <source>Are you sure Exit and Cancel the current recording?</source>
        <translation>Möchten Sie wirklich beenden und die laufende Aufzeichnung abbrechen?</translation>
    </message>
    <message>
        <source>The &quot;Polling&quot; mode is not active! Start now?</source>
        <translation>Der &quot;Polling&quot;-Modus ist nicht aktiv! Jetzt starten?</translation>
    </message>
    <message>
        <source>If you want to start later, just click on the &quot;No&quot; button!</source>
        <translation>Wenn Sie später starten möchten, klicken Sie einfach auf &quot;Nein&quot;!</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Error while saving the data! Make sure the drive is not write-protected and the available free disk space!</source>
        <translation>Fehler beim Speichern der Daten! Prüfen Sie, ob das Laufwerk schreibgeschützt ist und genug freier Speicherplatz vorhanden ist!</translation>
    </message>
    <message>
        <source>The archiving process was stopped!</source>
        <translation>Die Archivierung wurde angehalten!</translation>
    </message>
    <message>
        <source>Error! Could not open the file! Check the file or choose another file!</source>
        <translation>Fehler! Die Datei konnte nicht geöffnet werden! Prüfen Sie die Datei oder wählen Sie eine andere!</translation>
    </message>
    <message>
        <source>Error! Failed to create file!</source>
        <translation>Fehler! Die Datei konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Check the drive, the available space and your authority! And try again!</source>
        <translation>Prüfen Sie das Laufwerk, den freien Speicherplatz und Ihre Berechtigungen und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>Error! Unable to write to disk, check the disk drive!</source>
        <translation>Fehler! Schreiben auf das Laufwerk nicht möglich, prüfen Sie das Laufwerk!</translation>
    </message>
    <message>
        <source>Selected archive file has unsuitable format! Please select another file for archiving!</source>
        <translation>Die gewählte Archivdatei hat ein ungeeignetes Format! Bitte wählen Sie eine andere Datei zum Archivieren!</translation>
    </message>
    <message>
        <source>Error! The selected file can not be read! Please select another file.</source>
        <translation>Fehler! Die gewählte Datei kann nicht gelesen werden! Bitte wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Error! There is not enough free disk space to save the record!</source>
        <translation>Fehler! Nicht genug freier Speicherplatz, um die Aufzeichnung zu speichern!</translation>
    </message>
    <message>
        <source>Starting the recording mode is not possible!</source>
        <translation>Die Aufzeichnung kann nicht gestartet werden!</translation>
    </message>
    <message>
        <source>Error! There is not enough free disk space to continue the recording!</source>
        <translation>Fehler! Nicht genug freier Speicherplatz, um die Aufzeichnung fortzusetzen!</translation>
    </message>
    <message>
        <source>The archiving process is stopped!</source>
        <translation>Die Archivierung ist angehalten!</translation>
    </message>
    <message>
        <source>Please free up some space on the disk!</source>
        <translation>Bitte schaffen Sie freien Speicherplatz auf dem Laufwerk!</translation>
    </message>
    <message>
        <source>There is not enough free space on your hard drive to save the Trend!</source>
        <translation>Auf der Festplatte ist nicht genug freier Speicherplatz, um den Trend zu speichern!</translation>
    </message>
    <message>
        <source>Positioning error in the file!</source>
        <translation>Positionierungsfehler in der Datei!</translation>
    </message>
    <message>
        <source>Trend saved successfully.</source>
        <translation>Trend erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>The available free disk space is running out, please free up some space on the disk!</source>
        <translation>Der freie Speicherplatz geht zur Neige, bitte schaffen Sie Platz auf dem Laufwerk!</translation>
    </message>
    <message>
        <source>Node [%0.2d] Device: ([--.--.------] - )</source>
        <translation>Knoten [%0.2d] Gerät: ([--.--.------] - )</translation>
    </message>
    <message>
        <source>Node [%0.2d] Device: ([%0.2x.%0.2x.%0.6x] - %s)</source>
        <translation>Knoten [%0.2d] Gerät: ([%0.2x.%0.2x.%0.6x] - %s)</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>Echo-Amplitude</source>
        <translation>Echoamplitude</translation>
    </message>
    <message>
        <source>a trend archive of the fields and formats chosen</source>
        <translation>ein Trendarchiv der gewählten Felder und Formate</translation>
    </message>
    <message>
        <source>The file already exists!<byte value="xd"/>
%1<byte value="xd"/>
Add the trend at its end?</source>
        <translation>Die Datei existiert bereits!<byte value="xd"/>
%1<byte value="xd"/>
Den Trend an ihrem Ende anfügen?</translation>
    </message>
    <message>
        <source>The trend is not saved: no file was chosen for it.</source>
        <translation>Der Trend ist nicht gespeichert: es wurde keine Datei dafür gewählt.</translation>
    </message>
    <message>
        <source>The recording is not started: no file was chosen for it.</source>
        <translation>Die Aufzeichnung ist nicht gestartet: es wurde keine Datei dafür gewählt.</translation>
    </message>
    <message>
        <source>The recording started into the file &quot;%1&quot;, after what the file holds.</source>
        <translation>Die Aufzeichnung läuft in die Datei &quot;%1&quot;, hinter das, was die Datei schon enthält.</translation>
    </message>
    <message>
        <source>The recording started into the file &quot;%1&quot;.</source>
        <translation>Die Aufzeichnung läuft in die Datei &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The recording stopped: 1 record was written into the file &quot;%1&quot;.</source>
        <translation>Die Aufzeichnung ist beendet: 1 Datensatz wurde in die Datei &quot;%1&quot; geschrieben.</translation>
    </message>
    <message>
        <source>The recording stopped: %1 records were written into the file &quot;%2&quot;.</source>
        <translation>Die Aufzeichnung ist beendet: %1 Datensätze wurden in die Datei &quot;%2&quot; geschrieben.</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>The recording runs already into the file &quot;%1&quot;: &quot;Stop&quot; (F7) ends it.</source>
        <translation>Die Aufzeichnung läuft bereits in die Datei &quot;%1&quot;: &quot;Stopp&quot; (F7) beendet sie.</translation>
    </message>
    <message>
        <source>The trend is being saved: the recording can start once that is done.</source>
        <translation>Der Trend wird gespeichert: Die Aufzeichnung kann starten, sobald das fertig ist.</translation>
    </message>
    <message>
        <source>No recording runs: &quot;Start&quot; (F6) starts one.</source>
        <translation>Es läuft keine Aufzeichnung: &quot;Start&quot; (F6) startet eine.</translation>
    </message>
    <message>
        <source>The network&apos;s communication port is lost: no samples come until it is back.</source>
        <translation>Der Kommunikationsport des Netzwerks ging verloren: Bis er wieder da ist, kommen keine Messwerte.</translation>
    </message>
    <message>
        <source>The time axis stays where it is and does not follow new samples: &quot;Auto scroll&quot; follows them, &quot;Reset Zoom&quot; shows the whole trend again.</source>
        <translation>Die Zeitachse bleibt, wo sie ist, und folgt neuen Messwerten nicht: &quot;Automatisch blättern&quot; folgt ihnen, &quot;Zoom zurücksetzen&quot; zeigt wieder den ganzen Trend.</translation>
    </message>
    <message>
        <source>The time axis stays where it is and does not follow new samples: &quot;Auto scroll&quot; follows them.</source>
        <translation>Die Zeitachse bleibt, wo sie ist, und folgt neuen Messwerten nicht: &quot;Automatisch blättern&quot; folgt ihnen.</translation>
    </message>
</context>
<context>
    <name>TGenericMeasWFormGenGraphic</name>
    <message>
        <source>Device:</source>
        <translation>Gerät:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>Geräte-ID:</translation>
    </message>
    <message>
        <source>Factory ID:</source>
        <translation>Hersteller-ID:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Gerätetyp:</translation>
    </message>
    <message>
        <source>Tag:</source>
        <translation>Messstellenbezeichnung (Tag):</translation>
    </message>
    <message>
        <source>Descriptor:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Last update:</source>
        <translation>Letzte Aktualisierung:</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relais</translation>
    </message>
    <message>
        <source>Measurements:</source>
        <translation>Messungen:</translation>
    </message>
    <message>
        <source>Polling status</source>
        <translation>Polling-Status</translation>
    </message>
    <message>
        <source>Show Device info window</source>
        <translation>Geräteinformationsfenster anzeigen</translation>
    </message>
    <message>
        <source>Show Device Status window</source>
        <translation>Gerätestatusfenster anzeigen</translation>
    </message>
    <message>
        <source>Node [%0.2d] - [%0.2x.%0.2x.%0.6x] %s</source>
        <translation>Knoten [%0.2d] - [%0.2x.%0.2x.%0.6x] %s</translation>
    </message>
</context>
<context>
    <name>TH7DevAStatusErrorFrame</name>
    <message>
        <source>Maintenance Required</source>
        <translation>Wartung erforderlich</translation>
    </message>
    <message>
        <source>Device Variable Alert</source>
        <translation>Alarm einer Gerätevariablen</translation>
    </message>
    <message>
        <source>Critical Power Failure</source>
        <translation>Kritischer Stromausfall</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Ausfall</translation>
    </message>
    <message>
        <source>Out of Limits</source>
        <translation>Außerhalb der Grenzen</translation>
    </message>
    <message>
        <source>Function Check</source>
        <translation>Funktionskontrolle</translation>
    </message>
    <message>
        <source>Secondary Analog Channel Saturated</source>
        <translation>Zweiter Analogkanal in Sättigung</translation>
    </message>
    <message>
        <source>Tertiary Analog Channel Saturated</source>
        <translation>Dritter Analogkanal in Sättigung</translation>
    </message>
    <message>
        <source>Quatemary Analog Channel Saturated</source>
        <translation>Vierter Analogkanal in Sättigung</translation>
    </message>
    <message>
        <source>Quinary Analog Channel Saturated</source>
        <translation>Fünfter Analogkanal in Sättigung</translation>
    </message>
    <message>
        <source>Secondary Analog Channel Fixed</source>
        <translation>Zweiter Analogkanal fest eingestellt</translation>
    </message>
    <message>
        <source>Tertiary Analog Channel Fixed</source>
        <translation>Dritter Analogkanal fest eingestellt</translation>
    </message>
    <message>
        <source>Quatemary Analog Channel Fixed</source>
        <translation>Vierter Analogkanal fest eingestellt</translation>
    </message>
    <message>
        <source>Quinary Analog Channel Fixed</source>
        <translation>Fünfter Analogkanal fest eingestellt</translation>
    </message>
    <message>
        <source>Device Variable Simulation Active</source>
        <translation>Simulation einer Gerätevariablen aktiv</translation>
    </message>
    <message>
        <source>Non-Volatile Memory Defect</source>
        <translation>Defekt des nichtflüchtigen Speichers</translation>
    </message>
    <message>
        <source>Volatile Memory Defect</source>
        <translation>Defekt des flüchtigen Speichers</translation>
    </message>
    <message>
        <source>Watchdog Reset Executed</source>
        <translation>Watchdog-Reset ausgeführt</translation>
    </message>
    <message>
        <source>Power Supply Conditions Out of Range</source>
        <translation>Versorgungsbedingungen außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Enviromental Conditions Out of Range</source>
        <translation>Umgebungsbedingungen außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Electronic Defect</source>
        <translation>Elektronikdefekt</translation>
    </message>
    <message>
        <source>Device Configuration Locked</source>
        <translation>Gerätekonfiguration gesperrt</translation>
    </message>
    <message>
        <source>Status Simulation Active</source>
        <translation>Statussimulation aktiv</translation>
    </message>
    <message>
        <source>Discrete Variable Simulation Active</source>
        <translation>Simulation einer diskreten Variablen aktiv</translation>
    </message>
    <message>
        <source>Event Notification Overflow</source>
        <translation>Überlauf der Ereignismeldungen</translation>
    </message>
    <message>
        <source>Battery or Power Supply needs Maintenance</source>
        <translation>Batterie oder Stromversorgung benötigt Wartung</translation>
    </message>
    <message>
        <source>Sub-Device List Changed</source>
        <translation>Liste der Untergeräte geändert</translation>
    </message>
    <message>
        <source>Duplicate Master Detected</source>
        <translation>Doppelter Master erkannt</translation>
    </message>
    <message>
        <source>Sub-Device Mismatch</source>
        <translation>Untergerät stimmt nicht überein</translation>
    </message>
    <message>
        <source>Sub-Device with Duplicate IDs Found</source>
        <translation>Untergeräte mit doppelten IDs gefunden</translation>
    </message>
    <message>
        <source>Stale Data Notice</source>
        <translation>Hinweis auf veraltete Daten</translation>
    </message>
    <message>
        <source>Capacity Denied</source>
        <translation>Kapazität verweigert</translation>
    </message>
    <message>
        <source>Bandwidth allocation pending</source>
        <translation>Bandbreitenzuteilung ausstehend</translation>
    </message>
    <message>
        <source>Block Transfer Pending</source>
        <translation>Blockübertragung ausstehend</translation>
    </message>
    <message>
        <source>Radio Failure</source>
        <translation>Funkausfall</translation>
    </message>
    <message>
        <source>Operating Mode:</source>
        <translation>Betriebsart:</translation>
    </message>
    <message>
        <source>Extended Status:</source>
        <translation>Erweiterter Status:</translation>
    </message>
    <message>
        <source>Analog Channel Saturated:</source>
        <translation>Analogkanal in Sättigung:</translation>
    </message>
    <message>
        <source>Analog Channel Fixed:</source>
        <translation>Analogkanal fest eingestellt:</translation>
    </message>
    <message>
        <source>Standardized Status 0:</source>
        <translation>Standardisierter Status 0:</translation>
    </message>
    <message>
        <source>Standardized Status 1:</source>
        <translation>Standardisierter Status 1:</translation>
    </message>
    <message>
        <source>Standardized Status 2:</source>
        <translation>Standardisierter Status 2:</translation>
    </message>
    <message>
        <source>Standardized Status 3:</source>
        <translation>Standardisierter Status 3:</translation>
    </message>
    <message>
        <source>Status %1:</source>
        <translation>Status %1:</translation>
    </message>
</context>
<context>
    <name>TH7GenAStatusForm</name>
    <message>
        <source>Collapse all</source>
        <translation>Alle zuklappen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Additional Device Status</source>
        <translation>Zusätzlicher Gerätestatus</translation>
    </message>
</context>
<context>
    <name>THARTGenTrendWindow</name>
    <message>
        <source>SV:</source>
        <translation>SV:</translation>
    </message>
    <message>
        <source>TV:</source>
        <translation>TV:</translation>
    </message>
    <message>
        <source>QV:</source>
        <translation>QV:</translation>
    </message>
</context>
<context>
    <name>THARTGenericMeasWFields</name>
    <message>
        <source>Primary value:</source>
        <translation>Primärwert:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Strom:</translation>
    </message>
    <message>
        <source>Secondary value:</source>
        <translation>Sekundärwert:</translation>
    </message>
    <message>
        <source>TV:</source>
        <translation>TV:</translation>
    </message>
    <message>
        <source>QV:</source>
        <translation>QV:</translation>
    </message>
</context>
<context>
    <name>THARTGenericPrgWForm</name>
    <message>
        <source>HART Generic Device</source>
        <translation>Allgemeines HART-Gerät</translation>
    </message>
    <message>
        <source>Device (HART Generic)</source>
        <translation>Gerät (allgemeines HART)</translation>
    </message>
    <message>
        <source>Device Identification</source>
        <translation>Geräteidentifikation</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>Geräte-ID:</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Final assembly number:</source>
        <translation>Endmontagenummer:</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Polling Address:</source>
        <translation>Polling-Adresse:</translation>
    </message>
    <message>
        <source>Tag:</source>
        <translation>Messstellenbezeichnung (Tag):</translation>
    </message>
    <message>
        <source>Descriptor:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>Long Tag:</source>
        <translation>Lange Messstellenbezeichnung:</translation>
    </message>
    <message>
        <source>Sensor Info</source>
        <translation>Sensorinformation</translation>
    </message>
    <message>
        <source>Sensor Serial Number:</source>
        <translation>Seriennummer des Sensors:</translation>
    </message>
    <message>
        <source>Sensor Limits / Min. Span Units:</source>
        <translation>Sensorgrenzen / Einheit der min. Spanne:</translation>
    </message>
    <message>
        <source>Upper sensor limit:</source>
        <translation>Obere Sensorgrenze:</translation>
    </message>
    <message>
        <source>Lower sensor limit:</source>
        <translation>Untere Sensorgrenze:</translation>
    </message>
    <message>
        <source>Minimum Span:</source>
        <translation>Minimale Spanne:</translation>
    </message>
    <message>
        <source>Output and PV</source>
        <translation>Ausgang und PV</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Messbereich</translation>
    </message>
    <message>
        <source>Upper range value:</source>
        <translation>Messbereichsendwert:</translation>
    </message>
    <message>
        <source>Lower range value:</source>
        <translation>Messbereichsanfangswert:</translation>
    </message>
    <message>
        <source>Set span</source>
        <translation>Spanne setzen</translation>
    </message>
    <message>
        <source>Set zero</source>
        <translation>Nullpunkt setzen</translation>
    </message>
    <message>
        <source>Output info</source>
        <translation>Ausgangsinformation</translation>
    </message>
    <message>
        <source>Alarm select code:</source>
        <translation>Alarmauswahlcode:</translation>
    </message>
    <message>
        <source>Transfer function code:</source>
        <translation>Code der Übertragungsfunktion:</translation>
    </message>
    <message>
        <source>PV range Unit:</source>
        <translation>Einheit des PV-Bereichs:</translation>
    </message>
    <message>
        <source>Write protect code:</source>
        <translation>Schreibschutzcode:</translation>
    </message>
    <message>
        <source>Private label code:</source>
        <translation>Private-Label-Code:</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Dämpfung</translation>
    </message>
    <message>
        <source>Damping time:</source>
        <translation>Dämpfungszeit:</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Trim DAC</source>
        <translation>DAC abgleichen</translation>
    </message>
    <message>
        <source>Fix output current:</source>
        <translation>Fester Ausgangsstrom:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Zero:</source>
        <translation>Null:</translation>
    </message>
    <message>
        <source>Span:</source>
        <translation>Spanne:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>In Gerät schreiben</translation>
    </message>
    <message>
        <source>The device status query...</source>
        <translation>Gerätestatus wird abgefragt...</translation>
    </message>
    <message>
        <source>Device parameters, settings reading...</source>
        <translation>Geräteparameter und Einstellungen werden gelesen...</translation>
    </message>
    <message>
        <source>The settings changed!<byte value="xd"/>
Download the new settings (parameters) into the device?</source>
        <translation>Die Einstellungen wurden geändert!<byte value="xd"/>
Neue Einstellungen (Parameter) in das Gerät schreiben?</translation>
    </message>
    <message>
        <source>Error!<byte value="xd"/>
&quot;Short HART Address&quot; Address conflict! The address (%1) is already in use! <byte value="xd"/>
Keep this a new address or change?</source>
        <translation>Fehler!<byte value="xd"/>
Adresskonflikt der &quot;HART-Kurzadresse&quot;! Die Adresse (%1) wird bereits verwendet! <byte value="xd"/>
Diese neue Adresse beibehalten oder ändern?</translation>
    </message>
    <message>
        <source>Are you sure abort the current process?</source>
        <translation>Möchten Sie den laufenden Vorgang wirklich abbrechen?</translation>
    </message>
    <message>
        <source>The device is password protected!<byte value="xd"/>
The entered password is wrong, enter the correct password and try again!</source>
        <translation>Das Gerät ist passwortgeschützt!<byte value="xd"/>
Das eingegebene Passwort ist falsch. Geben Sie das richtige Passwort ein und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>Auto update in progress... ( %1 )</source>
        <translation>Automatische Aktualisierung läuft... ( %1 )</translation>
    </message>
    <message>
        <source>Auto update in progress... Reading data</source>
        <translation>Automatische Aktualisierung läuft... Daten werden gelesen</translation>
    </message>
    <message>
        <source>The loop current is fixed at %1 mA.</source>
        <translation>Der Schleifenstrom ist auf %1 mA festgesetzt.</translation>
    </message>
    <message>
        <source>The range was written to the device.</source>
        <translation>Der Messbereich wurde in das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>The range was not written.</source>
        <translation>Der Messbereich wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>The damping was written to the device.</source>
        <translation>Die Dämpfung wurde in das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>The damping was not written.</source>
        <translation>Die Dämpfung wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>The loop current is not fixed.</source>
        <translation>Der Schleifenstrom ist nicht festgesetzt.</translation>
    </message>
    <message>
        <source>The loop current was not fixed.</source>
        <translation>Der Schleifenstrom wurde nicht festgesetzt.</translation>
    </message>
    <message>
        <source>The loop current was not released.</source>
        <translation>Der Schleifenstrom wurde nicht freigegeben.</translation>
    </message>
    <message>
        <source>Not read from the device: the values shown are the ones held before!</source>
        <translation>Nicht aus dem Gerät gelesen: die angezeigten Werte sind die zuvor gehaltenen!</translation>
    </message>
    <message>
        <source>The loop current is fixed.</source>
        <translation>Der Schleifenstrom ist festgesetzt.</translation>
    </message>
    <message>
        <source>The request could not be built.</source>
        <translation>Die Anforderung konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Nothing was sent to the device.</source>
        <translation>Es wurde nichts in das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>%1 Opened.</source>
        <translation>%1 geöffnet.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>polling address</source>
        <translation>Polling-Adresse</translation>
    </message>
    <message>
        <source>final assembly number</source>
        <translation>Endmontagenummer</translation>
    </message>
    <message>
        <source>tag, descriptor and date</source>
        <translation>Messstellenbezeichnung, Beschreibung und Datum</translation>
    </message>
    <message>
        <source>message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>parameter %1</source>
        <translation>Parameter %1</translation>
    </message>
    <message>
        <source>parameters %1</source>
        <translation>Parameter %1</translation>
    </message>
    <message>
        <source>The settings were written into the device.</source>
        <translation>Die Einstellungen wurden in das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>The settings were written into the device: %1.</source>
        <translation>Die Einstellungen wurden in das Gerät geschrieben: %1.</translation>
    </message>
    <message>
        <source>The settings were not written into the device.</source>
        <translation>Die Einstellungen wurden nicht in das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>A typed value was refused.</source>
        <translation>Ein eingegebener Wert wurde abgelehnt.</translation>
    </message>
    <message>
        <source>No setting was changed.</source>
        <translation>Keine Einstellung wurde geändert.</translation>
    </message>
    <message>
        <source>The write was not confirmed.</source>
        <translation>Das Schreiben wurde nicht bestätigt.</translation>
    </message>
    <message>
        <source>Another device has the polling address.</source>
        <translation>Ein anderes Gerät hat diese Polling-Adresse.</translation>
    </message>
    <message>
        <source>The communication port is lost: the values shown are the ones read before!</source>
        <translation>Der Kommunikationsport ist verloren: die angezeigten Werte sind die zuvor gelesenen!</translation>
    </message>
    <message>
        <source>Its unit is not known yet: read the output info from the device first.</source>
        <translation>Seine Einheit ist noch nicht bekannt: bitte zuerst die Ausgangsinformation aus dem Gerät lesen.</translation>
    </message>
    <message>
        <source>The device cannot hold the damping typed: it took the nearest value it can, %1 s.</source>
        <translation>Das Gerät kann die eingegebene Dämpfung nicht übernehmen: es hat den nächstmöglichen Wert genommen, %1 s.</translation>
    </message>
    <message>
        <source>The communication port is lost: the values shown are the ones read before, apart from the edits not sent!</source>
        <translation>Der Kommunikationsport ist verloren: die angezeigten Werte sind die zuvor gelesenen, bis auf die nicht gesendeten Änderungen!</translation>
    </message>
    <message>
        <source>Not read from the device: the values shown are the ones held before, apart from the edits not sent!</source>
        <translation>Nicht aus dem Gerät gelesen: die angezeigten Werte sind die zuvor gehaltenen, bis auf die nicht gesendeten Änderungen!</translation>
    </message>
    <message>
        <source>Not all the settings were written into the device.</source>
        <translation>Nicht alle Einstellungen wurden in das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>Partly read from the device: the values not read are the ones held before, apart from the edits not sent!</source>
        <translation>Teilweise aus dem Gerät gelesen: die nicht gelesenen Werte sind die zuvor gehaltenen, bis auf die nicht gesendeten Änderungen!</translation>
    </message>
    <message>
        <source>Partly read from the device: the values not read are the ones held before!</source>
        <translation>Teilweise aus dem Gerät gelesen: die nicht gelesenen Werte sind die zuvor gehaltenen!</translation>
    </message>
    <message>
        <source>The values shown are the ones read before the port was lost, apart from the edits not sent!</source>
        <translation>Die angezeigten Werte sind die vor dem Verlust des Ports gelesenen, bis auf die nicht gesendeten Änderungen!</translation>
    </message>
    <message>
        <source>The values shown are the ones read before the port was lost!</source>
        <translation>Die angezeigten Werte sind die vor dem Verlust des Ports gelesenen!</translation>
    </message>
    <message>
        <source>The settings changed, but the communication port %1 is lost: they cannot be written into the device now!<byte value="xd"/>
Close the window without writing them?</source>
        <translation>Die Einstellungen wurden geändert, aber der Kommunikationsport %1 ist verloren: sie können jetzt nicht in das Gerät geschrieben werden!<byte value="xd"/>
Das Fenster schließen, ohne sie zu schreiben?</translation>
    </message>
    <message>
        <source>The linearisation table was not sent: its edits stay, to be sent later.</source>
        <translation>Die Linearisierungstabelle wurde nicht gesendet: ihre Änderungen bleiben erhalten und können später gesendet werden.</translation>
    </message>
    <message>
        <source>not the linearisation table, whose edits stay, to be sent later</source>
        <translation>nicht die Linearisierungstabelle, deren Änderungen erhalten bleiben und später gesendet werden können</translation>
    </message>
    <message>
        <source>Downloading the device settings...</source>
        <translation>Einstellungen werden in das Gerät geschrieben...</translation>
    </message>
    <message>
        <source>The message was written to the device.</source>
        <translation>Die Nachricht wurde in das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>The message was not written.</source>
        <translation>Die Nachricht wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>The settings of the file &quot;%1&quot; were loaded into the window, not yet into the device.</source>
        <translation>Die Einstellungen der Datei &quot;%1&quot; wurden in das Fenster geladen, noch nicht in das Gerät.</translation>
    </message>
    <message>
        <source>Nothing was loaded from the file &quot;%1&quot;.</source>
        <translation>Aus der Datei &quot;%1&quot; wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The tag, the descriptor and the date were written to the device.</source>
        <translation>Tag, Beschreibung und Datum wurden in das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>The tag, the descriptor and the date were not written.</source>
        <translation>Tag, Beschreibung und Datum wurden nicht geschrieben.</translation>
    </message>
    <message>
        <source>The long tag was written to the device.</source>
        <translation>Der lange Tag wurde in das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>The long tag was not written.</source>
        <translation>Der lange Tag wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>Are you sure you want to download the new settings (parameters) into the device?<byte value="xd"/>
Settings will be overwritten!</source>
        <translation>Möchten Sie die neuen Einstellungen (Parameter) wirklich in das Gerät schreiben?<byte value="xd"/>
Die Einstellungen werden überschrieben!</translation>
    </message>
    <message>
        <source>Left out, as the device holds them read-only: %1.</source>
        <translation>Ausgelassen, da das Gerät sie schreibgeschützt hält: %1.</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Messstellenbezeichnung (Tag)</translation>
    </message>
    <message>
        <source>Descriptor</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Long Tag</source>
        <translation>Lange Messstellenbezeichnung</translation>
    </message>
    <message>
        <source>Polling Address</source>
        <translation>Polling-Adresse</translation>
    </message>
    <message>
        <source>Final assembly number</source>
        <translation>Endmontagenummer</translation>
    </message>
    <message>
        <source>The settings changed: %1<byte value="xd"/>
Download the new settings (parameters) into the device?</source>
        <translation>Die Einstellungen wurden geändert: %1<byte value="xd"/>
Neue Einstellungen (Parameter) in das Gerät schreiben?</translation>
    </message>
    <message>
        <source>The final assembly number was read from the device.</source>
        <translation>Die Endmontagenummer wurde aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The final assembly number was not read from the device.</source>
        <translation>Die Endmontagenummer wurde nicht aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The final assembly number was written to the device.</source>
        <translation>Die Endmontagenummer wurde in das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>The final assembly number was not written.</source>
        <translation>Die Endmontagenummer wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>The tag, descriptor and date were read from the device.</source>
        <translation>Messstellenbezeichnung, Beschreibung und Datum wurden aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The tag, descriptor and date were not read from the device.</source>
        <translation>Messstellenbezeichnung, Beschreibung und Datum wurden nicht aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>These values have changes that were not written to the device: %1<byte value="xd"/>
Read the device&apos;s values and drop the changes?</source>
        <translation>Diese Werte haben Änderungen, die nicht in das Gerät geschrieben wurden: %1<byte value="xd"/>
Die Werte aus dem Gerät lesen und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>The changes not written were kept.</source>
        <translation>Die nicht geschriebenen Änderungen wurden beibehalten.</translation>
    </message>
    <message>
        <source>The message was read from the device.</source>
        <translation>Die Nachricht wurde aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The message was not read from the device.</source>
        <translation>Die Nachricht wurde nicht aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The long tag was read from the device.</source>
        <translation>Die lange Messstellenbezeichnung wurde aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The long tag was not read from the device.</source>
        <translation>Die lange Messstellenbezeichnung wurde nicht aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The sensor info was read from the device.</source>
        <translation>Die Sensorinformation wurde aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The sensor info was not read from the device.</source>
        <translation>Die Sensorinformation wurde nicht aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The output info was read from the device.</source>
        <translation>Die Ausgangsinformation wurde aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The output info was not read from the device.</source>
        <translation>Die Ausgangsinformation wurde nicht aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The device took its present value as the upper range value.</source>
        <translation>Das Gerät hat seinen aktuellen Wert als Messbereichsendwert übernommen.</translation>
    </message>
    <message>
        <source>The upper range value was not set.</source>
        <translation>Der Messbereichsendwert wurde nicht gesetzt.</translation>
    </message>
    <message>
        <source>The device took its present value as the lower range value.</source>
        <translation>Das Gerät hat seinen aktuellen Wert als Messbereichsanfangswert übernommen.</translation>
    </message>
    <message>
        <source>The lower range value was not set.</source>
        <translation>Der Messbereichsanfangswert wurde nicht gesetzt.</translation>
    </message>
    <message>
        <source>The zero trim of the loop current was written to the device.</source>
        <translation>Der Nullpunktabgleich des Schleifenstroms wurde in das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>The zero trim of the loop current was not written.</source>
        <translation>Der Nullpunktabgleich des Schleifenstroms wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>The span trim of the loop current was written to the device.</source>
        <translation>Der Spannenabgleich des Schleifenstroms wurde in das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>The span trim of the loop current was not written.</source>
        <translation>Der Spannenabgleich des Schleifenstroms wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>The polling address %1 was written to the device.</source>
        <translation>Die Polling-Adresse %1 wurde in das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>The polling address was not written.</source>
        <translation>Die Polling-Adresse wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>range</source>
        <translation>Messbereich</translation>
    </message>
    <message>
        <source>damping</source>
        <translation>Dämpfung</translation>
    </message>
    <message>
        <source>The linearisation table was read from the device only in part (%1 of its %2 pairs).
Sent, it would cut the device&apos;s table: read it whole with &quot;Get&quot;, or load it from a file.</source>
        <translation>Die Linearisierungstabelle wurde nur zum Teil aus dem Gerät gelesen (%1 ihrer %2 Paare).
Geschrieben, würde sie die Tabelle des Geräts kürzen: lesen Sie sie mit „Lesen“ ganz, oder laden Sie sie aus einer Datei.</translation>
    </message>
    <message>
        <source>The settings have changes that were not sent to the device!<byte value="xd"/>
Read the device&apos;s settings and drop the changes?</source>
        <translation>Die Einstellungen haben Änderungen, die nicht in das Gerät geschrieben wurden!<byte value="xd"/>
Die Einstellungen aus dem Gerät lesen und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>These parameters have changes that were not sent to the device: %1<byte value="xd"/>
Read the device&apos;s values and drop the changes?</source>
        <translation>Diese Parameter haben Änderungen, die nicht in das Gerät geschrieben wurden: %1<byte value="xd"/>
Die Werte aus dem Gerät lesen und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>These fields have changes that were not sent to the device: %1<byte value="xd"/>
Read the device&apos;s values and drop the changes?</source>
        <translation>Diese Felder haben Änderungen, die nicht in das Gerät geschrieben wurden: %1<byte value="xd"/>
Die Werte aus dem Gerät lesen und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>These fields and parameters have changes that were not sent to the device: %1<byte value="xd"/>
Read the device&apos;s values and drop the changes?</source>
        <translation>Diese Felder und Parameter haben Änderungen, die nicht in das Gerät geschrieben wurden: %1<byte value="xd"/>
Die Werte aus dem Gerät lesen und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Node [%0.2d]</source>
        <translation>Knoten [%0.2d]</translation>
    </message>
    <message>
        <source>parameters %1 and %2 more</source>
        <translation>Parameter %1 und %2 weitere</translation>
    </message>
    <message>
        <source>Release it before the window closes, so that the loop current follows the measurement again?</source>
        <translation>Vor dem Schließen des Fensters freigeben, damit der Schleifenstrom wieder der Messung folgt?</translation>
    </message>
    <message>
        <source>Partly read from the device: the values never read show none, apart from the edits not sent!</source>
        <translation>Teilweise aus dem Gerät gelesen: die nie gelesenen Werte zeigen nichts an, bis auf die nicht gesendeten Änderungen!</translation>
    </message>
    <message>
        <source>Partly read from the device: the values never read show none!</source>
        <translation>Teilweise aus dem Gerät gelesen: die nie gelesenen Werte zeigen nichts an!</translation>
    </message>
    <message>
        <source>Partly read from the device: the values never read show none, the others not read are the ones held before, apart from the edits not sent!</source>
        <translation>Teilweise aus dem Gerät gelesen: die nie gelesenen Werte zeigen nichts an, die übrigen nicht gelesenen sind die zuvor gehaltenen, bis auf die nicht gesendeten Änderungen!</translation>
    </message>
    <message>
        <source>Partly read from the device: the values never read show none, the others not read are the ones held before!</source>
        <translation>Teilweise aus dem Gerät gelesen: die nie gelesenen Werte zeigen nichts an, die übrigen nicht gelesenen sind die zuvor gehaltenen!</translation>
    </message>
    <message>
        <source>Not read from the device: the values never read show none, apart from the edits not sent!</source>
        <translation>Nicht aus dem Gerät gelesen: die nie gelesenen Werte zeigen nichts an, bis auf die nicht gesendeten Änderungen!</translation>
    </message>
    <message>
        <source>Not read from the device: the values never read show none!</source>
        <translation>Nicht aus dem Gerät gelesen: die nie gelesenen Werte zeigen nichts an!</translation>
    </message>
    <message>
        <source>Not read from the device: the values never read show none, the others are the ones held before, apart from the edits not sent!</source>
        <translation>Nicht aus dem Gerät gelesen: die nie gelesenen Werte zeigen nichts an, die übrigen sind die zuvor gehaltenen, bis auf die nicht gesendeten Änderungen!</translation>
    </message>
    <message>
        <source>Not read from the device: the values never read show none, the others are the ones held before!</source>
        <translation>Nicht aus dem Gerät gelesen: die nie gelesenen Werte zeigen nichts an, die übrigen sind die zuvor gehaltenen!</translation>
    </message>
    <message>
        <source>%1 takes at most %2 characters: the text was cut to them.</source>
        <translation>%1 nimmt höchstens %2 Zeichen auf: der Text wurde auf sie gekürzt.</translation>
    </message>
    <message>
        <source>These fields have changes that were not sent to the device: %1<byte value="xd"/>
Load the file and drop the changes?</source>
        <translation>Diese Felder haben Änderungen, die nicht in das Gerät geschrieben wurden: %1<byte value="xd"/>
Die Datei laden und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>The linearisation table was saved to the file &quot;%1&quot;.</source>
        <translation>Die Linearisierungstabelle wurde in die Datei &quot;%1&quot; gespeichert.</translation>
    </message>
</context>
<context>
    <name>THARTGenericProfilePrgWForm</name>
    <message>
        <source>Load from file...</source>
        <translation>Aus Datei laden...</translation>
    </message>
    <message>
        <source>Load Settings from file</source>
        <translation>Einstellungen aus Datei laden</translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation>In Datei speichern...</translation>
    </message>
    <message>
        <source>Save Settings to file</source>
        <translation>Einstellungen in Datei speichern</translation>
    </message>
    <message>
        <source>Save all parameters</source>
        <translation>Alle Parameter speichern</translation>
    </message>
    <message>
        <source>Save all read parameters to a file</source>
        <translation>Alle gelesenen Parameter in eine Datei speichern</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Switch between to the Advanced mode and the simplified mode settings (Basic)</source>
        <translation>Zwischen erweiterten und vereinfachten Einstellungen (Basis) umschalten</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Read the current settings (parameter values) from the device</source>
        <translation>Aktuelle Einstellungen (Parameterwerte) aus dem Gerät lesen</translation>
    </message>
    <message>
        <source>The file&apos;s values took the place of changes not sent: %1.</source>
        <translation>Die Werte der Datei haben nicht gesendete Änderungen ersetzt: %1.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Ausgelassen: %1.</translation>
    </message>
</context>
<context>
    <name>THARTQelGenTrendWindow</name>
    <message>
        <source>Level:</source>
        <translation>Füllstand:</translation>
    </message>
    <message>
        <source>Level %:</source>
        <translation>Füllstand %:</translation>
    </message>
    <message>
        <source>Not valid</source>
        <translation>Ungültig</translation>
    </message>
</context>
<context>
    <name>THARTQelGenericMeasWFields</name>
    <message>
        <source>Measured values</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Primary value:</source>
        <translation>Primärwert:</translation>
    </message>
    <message>
        <source>Measurement mode:</source>
        <translation>Messart:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Strom:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Füllstand:</translation>
    </message>
    <message>
        <source>Level %:</source>
        <translation>Füllstand %:</translation>
    </message>
    <message>
        <source>Less 0%</source>
        <translation>Unter 0 %</translation>
    </message>
    <message>
        <source>Over 100%</source>
        <translation>Über 100 %</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
</context>
<context>
    <name>THARTQelGenericPrgWForm</name>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Clear password</source>
        <translation>Passwort löschen</translation>
    </message>
    <message>
        <source>Device Restart</source>
        <translation>Geräteneustart</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Qelmaro Generic Device...</source>
        <translation>Qelmaro allgemeines Gerät...</translation>
    </message>
    <message>
        <source>Device (HART QelGeneric)</source>
        <translation>Gerät (HART QelGeneric)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Linearisation table (VMT)</source>
        <translation>Linearisierungstabelle (VMT)</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Spezial</translation>
    </message>
    <message>
        <source>HART Device Short Address:</source>
        <translation>HART-Kurzadresse des Geräts:</translation>
    </message>
    <message>
        <source>Device Identification</source>
        <translation>Geräteidentifikation</translation>
    </message>
    <message>
        <source>The device is reset to the default values for the parameters! <byte value="xd"/>
 All current parameter settings will be lost! <byte value="xd"/>
 Are you sure to continue? </source>
        <translation>Die Parameter des Geräts werden auf die Standardwerte zurückgesetzt! <byte value="xd"/>
 Alle aktuellen Parametereinstellungen gehen verloren! <byte value="xd"/>
 Möchten Sie wirklich fortfahren? </translation>
    </message>
    <message>
        <source>Remote mode locked by manual menu!<byte value="xd"/>
Please exit from the device&apos;s manual menu<byte value="xd"/>
and try again!</source>
        <translation>Fernbetrieb durch das Vor-Ort-Menü gesperrt!<byte value="xd"/>
Bitte verlassen Sie das Menü am Gerät<byte value="xd"/>
und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>The device holds no linearisation table (VMT)!</source>
        <translation>Das Gerät enthält keine Linearisierungstabelle (VMT)!</translation>
    </message>
    <message>
        <source>User PSW present, </source>
        <translation>Benutzerpasswort gesetzt, </translation>
    </message>
    <message>
        <source>Device is locked</source>
        <translation>Gerät ist gesperrt</translation>
    </message>
    <message>
        <source>Device is unlocked</source>
        <translation>Gerät ist entsperrt</translation>
    </message>
    <message>
        <source>Simulation is active!</source>
        <translation>Simulation ist aktiv!</translation>
    </message>
    <message>
        <source>Remote mode locked by manual menu!</source>
        <translation>Fernbetrieb durch das Vor-Ort-Menü gesperrt!</translation>
    </message>
    <message>
        <source>Invalid Device ID!</source>
        <translation>Ungültige Geräte-ID!</translation>
    </message>
    <message>
        <source>The table contains values of only 0.0 items! <byte value="xd"/>
 Please check the values</source>
        <translation>Die Tabelle enthält nur Einträge mit dem Wert 0,0! <byte value="xd"/>
 Bitte prüfen Sie die Werte</translation>
    </message>
    <message>
        <source>The table values are not strictly monotone increasing! [%d/%d] <byte value="xd"/>
Please check your values!</source>
        <translation>Die Tabellenwerte steigen nicht streng monoton! [%d/%d] <byte value="xd"/>
Bitte prüfen Sie Ihre Werte!</translation>
    </message>
    <message>
        <source>The VMT table has been modified, downloads the new values?</source>
        <translation>Die VMT-Tabelle wurde geändert. Neue Werte in das Gerät schreiben?</translation>
    </message>
    <message>
        <source>The Linearisation Table (VMT) has been modified, but the filling is not correct!<byte value="xd"/>
Please fix it and try again!<byte value="xd"/>
Or is ignored and continue the process without downloading the table?<byte value="xd"/>
If yes, then click the &quot;Ignore&quot; button. (The table values will be lost!)</source>
        <translation>Die Linearisierungstabelle (VMT) wurde geändert, ist aber nicht korrekt gefüllt!<byte value="xd"/>
Bitte korrigieren Sie sie und versuchen Sie es erneut!<byte value="xd"/>
Oder soll sie ignoriert und der Vorgang fortgesetzt werden, ohne die Tabelle in das Gerät zu schreiben?<byte value="xd"/>
Dann klicken Sie auf &quot;Ignorieren&quot;. (Die Tabellenwerte gehen verloren!)</translation>
    </message>
    <message>
        <source>The linearisation table has changes that were not sent to the device!<byte value="xd"/>
Get the device&apos;s table and drop the changes?</source>
        <translation>Die Linearisierungstabelle hat Änderungen, die nicht in das Gerät geschrieben wurden!<byte value="xd"/>
Tabelle aus dem Gerät lesen und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Point %1 of the linearisation table (VMT) was not taken; the device keeps the table it had.</source>
        <translation>Punkt %1 der Linearisierungstabelle (VMT) wurde nicht übernommen; das Gerät behält seine bisherige Tabelle.</translation>
    </message>
    <message>
        <source>The device took the restart command and restarts.</source>
        <translation>Das Gerät hat den Neustartbefehl angenommen und startet neu.</translation>
    </message>
    <message>
        <source>The device was not restarted.</source>
        <translation>Das Gerät wurde nicht neu gestartet.</translation>
    </message>
    <message>
        <source>The device is locked and its password was not given.</source>
        <translation>Das Gerät ist gesperrt und sein Passwort wurde nicht angegeben.</translation>
    </message>
    <message>
        <source>The write was cancelled.</source>
        <translation>Das Schreiben wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The linearisation table is not filled correctly.</source>
        <translation>Die Linearisierungstabelle ist nicht richtig ausgefüllt.</translation>
    </message>
    <message>
        <source>linearisation table</source>
        <translation>Linearisierungstabelle</translation>
    </message>
    <message>
        <source>The linearisation table was written into the device.</source>
        <translation>Die Linearisierungstabelle wurde in das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>The linearisation table was not written into the device.</source>
        <translation>Die Linearisierungstabelle wurde nicht in das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>The settings were read from the device.</source>
        <translation>Die Einstellungen wurden aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The settings were not read from the device.</source>
        <translation>Die Einstellungen wurden nicht aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The device password was changed.</source>
        <translation>Das Gerätepasswort wurde geändert.</translation>
    </message>
    <message>
        <source>The device password was not changed.</source>
        <translation>Das Gerätepasswort wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The device password was cleared: the device is not locked.</source>
        <translation>Das Gerätepasswort wurde gelöscht: Das Gerät ist nicht gesperrt.</translation>
    </message>
    <message>
        <source>The device password was not cleared.</source>
        <translation>Das Gerätepasswort wurde nicht gelöscht.</translation>
    </message>
    <message>
        <source>The device refused the write of %1: %2</source>
        <translation>Das Gerät hat das Schreiben von %1 abgelehnt: %2</translation>
    </message>
    <message>
        <source>The settings changed, the linearisation table (VMT) among them!<byte value="xd"/>
Download the new settings (parameters) and the table into the device?<byte value="xd"/>
No: the changes are dropped, the table&apos;s too; the device keeps its own table.</source>
        <translation>Die Einstellungen wurden geändert, darunter die Linearisierungstabelle (VMT)!<byte value="xd"/>
Die neuen Einstellungen (Parameter) und die Tabelle in das Gerät schreiben?<byte value="xd"/>
Nein: die Änderungen werden verworfen, auch die der Tabelle; das Gerät behält seine eigene Tabelle.</translation>
    </message>
    <message>
        <source>The linearisation table was read from the device.</source>
        <translation>Die Linearisierungstabelle wurde aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The linearisation table was not read from the device.</source>
        <translation>Die Linearisierungstabelle wurde nicht aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The file&apos;s values are in the list, not yet in the device. %1</source>
        <translation>Die Werte der Datei stehen in der Liste, noch nicht im Gerät. %1</translation>
    </message>
    <message>
        <source>Not done: the device is locked and its password was not given.</source>
        <translation>Nicht ausgeführt: Das Gerät ist gesperrt und sein Passwort wurde nicht angegeben.</translation>
    </message>
    <message>
        <source>TOT1 was cleared in the device.</source>
        <translation>TOT1 wurde im Gerät gelöscht.</translation>
    </message>
    <message>
        <source>TOT1 was not cleared.</source>
        <translation>TOT1 wurde nicht gelöscht.</translation>
    </message>
    <message>
        <source>The device&apos;s parameters were reset to their default values; the window reads them from the device again.</source>
        <translation>Die Parameter des Geräts wurden auf ihre Standardwerte zurückgesetzt; das Fenster zeigt sie, sobald sie erneut aus dem Gerät gelesen sind.</translation>
    </message>
    <message>
        <source>The device&apos;s parameters were not reset to their default values.</source>
        <translation>Die Parameter des Geräts wurden nicht auf ihre Standardwerte zurückgesetzt.</translation>
    </message>
    <message>
        <source>The source does not rise over the pair before</source>
        <translation>Die Quelle steigt gegenüber dem vorigen Paar nicht an</translation>
    </message>
    <message>
        <source>The output does not rise over the pair before</source>
        <translation>Der Ausgang steigt gegenüber dem vorigen Paar nicht an</translation>
    </message>
    <message>
        <source>The source and the output are 0</source>
        <translation>Quelle und Ausgang sind 0</translation>
    </message>
</context>
<context>
    <name>THARTQelLN330MeasWForm</name>
    <message>
        <source>Simulation mode active!</source>
        <translation>Simulationsmodus aktiv!</translation>
    </message>
    <message>
        <source>The displayed value is the value given by the simulation (not a real measured value)!</source>
        <translation>Der angezeigte Wert stammt aus der Simulation (kein echter Messwert)!</translation>
    </message>
</context>
<context>
    <name>THARTQelLN330PrgWForm</name>
    <message>
        <source>Qelmaro - LN330 Wavo RANG</source>
        <translation>Qelmaro - LN330 Wavo RANG</translation>
    </message>
    <message>
        <source>Device (LN330 - Wavo RANG)</source>
        <translation>Gerät (LN330 - Wavo RANG)</translation>
    </message>
    <message>
        <source>LN330 - Wavo RANG</source>
        <translation>LN330 - Wavo RANG</translation>
    </message>
    <message>
        <source>Simulation settings</source>
        <translation>Simulationseinstellungen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Triangle wave - Simulation between parameter values P86, P87 with cycle time P85</source>
        <translation>Dreieckssignal – Simulation zwischen den Parameterwerten P86 und P87 mit der Zykluszeit P85</translation>
    </message>
    <message>
        <source>Fix value (P86)</source>
        <translation>Festwert (P86)</translation>
    </message>
    <message>
        <source>Activate simulation</source>
        <translation>Simulation aktivieren</translation>
    </message>
    <message>
        <source>Disable simulation</source>
        <translation>Simulation deaktivieren</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Parameter lesen</translation>
    </message>
    <message>
        <source>Update the simulation parameter values from the device</source>
        <translation>Simulationsparameter aus dem Gerät lesen</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>When using simulation mode, your device is offline! Please use this test mode carefully! Not giving the actual measured value at the output! The output value is determined by the parameter values set in the simulation mode.</source>
        <translation>Im Simulationsmodus misst Ihr Gerät nicht! Bitte verwenden Sie diesen Testmodus mit Vorsicht! Am Ausgang steht nicht der tatsächliche Messwert! Der Ausgangswert wird durch die im Simulationsmodus eingestellten Parameterwerte bestimmt.</translation>
    </message>
    <message>
        <source>Select the appropriate simulation mode!</source>
        <translation>Wählen Sie den passenden Simulationsmodus!</translation>
    </message>
</context>
<context>
    <name>THARTQelLN330QJPrgWForm</name>
    <message>
        <source>Device (%1)</source>
        <translation>Gerät (%1)</translation>
    </message>
</context>
<context>
    <name>THARTQelLP330PrgWForm</name>
    <message>
        <source>Qelmaro - LP330 Lito RANG</source>
        <translation>Qelmaro - LP330 Lito RANG</translation>
    </message>
    <message>
        <source>Device (LP330 - Lito RANG)</source>
        <translation>Gerät (LP330 - Lito RANG)</translation>
    </message>
    <message>
        <source>LP330 - Lito RANG</source>
        <translation>LP330 - Lito RANG</translation>
    </message>
</context>
<context>
    <name>THARTQelLP330QJPrgWForm</name>
    <message>
        <source>Device (%1)</source>
        <translation>Gerät (%1)</translation>
    </message>
</context>
<context>
    <name>THARTQelLx330PrgWForm</name>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Measurement configuration</source>
        <translation>Messkonfiguration</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>Measurement optimalization</source>
        <translation>Messoptimierung</translation>
    </message>
    <message>
        <source>Tank/Silo parameters</source>
        <translation>Behälter-/Siloparameter</translation>
    </message>
    <message>
        <source>Volume measurement</source>
        <translation>Volumenmessung</translation>
    </message>
    <message>
        <source>Flow measurement</source>
        <translation>Durchflussmessung</translation>
    </message>
    <message>
        <source>Linearization curve</source>
        <translation>Linearisierungskurve</translation>
    </message>
    <message>
        <source>VMT</source>
        <translation>VMT</translation>
    </message>
    <message>
        <source>Data logger</source>
        <translation>Datenlogger</translation>
    </message>
    <message>
        <source>Totalizer</source>
        <translation>Summenzähler</translation>
    </message>
    <message>
        <source>Clear TOT1</source>
        <translation>TOT1 löschen</translation>
    </message>
    <message>
        <source>Clear Totalizer TOT1</source>
        <translation>Summenzähler TOT1 löschen</translation>
    </message>
    <message>
        <source>Really delete the value TOT1?</source>
        <translation>Den Wert TOT1 wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>THARTQelTM450PrgWForm</name>
    <message>
        <source>TM450 - Device settings</source>
        <translation>TM450 – Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Device (TM450 - FlexoRANG)</source>
        <translation>Gerät (TM450 - FlexoRANG)</translation>
    </message>
    <message>
        <source>1 liquid, 1 level</source>
        <translation>1 Flüssigkeit, 1 Füllstand</translation>
    </message>
    <message>
        <source>2 liquid, 1 level</source>
        <translation>2 Flüssigkeiten, 1 Füllstand</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identifikation</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Measurement configuration</source>
        <translation>Messkonfiguration</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>Measurement optimalization</source>
        <translation>Messoptimierung</translation>
    </message>
    <message>
        <source>Linearization curve</source>
        <translation>Linearisierungskurve</translation>
    </message>
    <message>
        <source>VMT</source>
        <translation>VMT</translation>
    </message>
    <message>
        <source>User security password - device write protect</source>
        <translation>Benutzer-Sicherheitspasswort – Schreibschutz des Geräts</translation>
    </message>
    <message>
        <source>Clear write protect</source>
        <translation>Schreibschutz aufheben</translation>
    </message>
    <message>
        <source>Set write protect</source>
        <translation>Schreibschutz setzen</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Identification field</source>
        <translation>Identifikationsfeld</translation>
    </message>
    <message>
        <source>Rod</source>
        <translation>Stab</translation>
    </message>
    <message>
        <source>Twin Rod</source>
        <translation>Doppelstab</translation>
    </message>
    <message>
        <source>Cable without counterweight</source>
        <translation>Seil ohne Spanngewicht</translation>
    </message>
    <message>
        <source>Cable with counterweight</source>
        <translation>Seil mit Spanngewicht</translation>
    </message>
    <message>
        <source>Twin Cable without counterweight</source>
        <translation>Doppelseil ohne Spanngewicht</translation>
    </message>
    <message>
        <source>Twin Cable with counterweight</source>
        <translation>Doppelseil mit Spanngewicht</translation>
    </message>
    <message>
        <source>Coax</source>
        <translation>Koax</translation>
    </message>
    <message>
        <source>Special 1</source>
        <translation>Spezial 1</translation>
    </message>
    <message>
        <source>Special 2</source>
        <translation>Spezial 2</translation>
    </message>
    <message>
        <source>Special 3</source>
        <translation>Spezial 3</translation>
    </message>
    <message>
        <source>Version number:</source>
        <translation>Versionsnummer:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Nomenclature number:</source>
        <translation>Typenschlüsselnummer:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Prüfsumme:</translation>
    </message>
    <message>
        <source>Probe type:</source>
        <translation>Sondentyp:</translation>
    </message>
    <message>
        <source>Search Auto probe length</source>
        <translation>Sondenlänge automatisch suchen</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Automatically measures the length of the probe</source>
        <translation>Misst die Länge der Sonde automatisch</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Probe length:</source>
        <translation>Sondenlänge:</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Standardeinstellungen</translation>
    </message>
    <message>
        <source>Reset All User Parameters</source>
        <translation>Alle Benutzerparameter zurücksetzen</translation>
    </message>
    <message>
        <source>Reset All Factory Parameters</source>
        <translation>Alle Werksparameter zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Selected Device Parameters</source>
        <translation>Gewählte Geräteparameter zurücksetzen</translation>
    </message>
    <message>
        <source>Auto refresh On</source>
        <translation>Automatische Aktualisierung ein</translation>
    </message>
    <message>
        <source>Service Settings</source>
        <translation>Serviceeinstellungen</translation>
    </message>
    <message>
        <source>Modify Service Settings</source>
        <translation>Serviceeinstellungen ändern</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Spezial</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Oszilloskop</translation>
    </message>
    <message>
        <source>The volume, ullage volume output value is selected, do not forget to VMT table (level&lt;=&gt;volume conversion table) to fill in! <byte value="xd"/>
Fill the table now?</source>
        <translation>Als Ausgangswert ist Volumen oder Leervolumen gewählt; vergessen Sie nicht, die VMT-Tabelle (Füllstand&lt;=&gt;Volumen-Umrechnungstabelle) auszufüllen! <byte value="xd"/>
Tabelle jetzt ausfüllen?</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>Nicht aktiv</translation>
    </message>
    <message>
        <source>Device write protected!</source>
        <translation>Gerät ist schreibgeschützt!</translation>
    </message>
    <message>
        <source>Device not write protected.</source>
        <translation>Gerät ist nicht schreibgeschützt.</translation>
    </message>
    <message>
        <source>The device is read only!<byte value="xd"/>
Remove the write protection and try again!<byte value="xd"/>
Unlock the unit now?</source>
        <translation>Das Gerät ist schreibgeschützt!<byte value="xd"/>
Heben Sie den Schreibschutz auf und versuchen Sie es erneut!<byte value="xd"/>
Gerät jetzt entsperren?</translation>
    </message>
    <message>
        <source>The table has been modified, is empty!<byte value="xd"/>
Deletes the device table, or ignore them (table is not deleted)?</source>
        <translation>Die Tabelle wurde geändert und ist leer!<byte value="xd"/>
Die Tabelle im Gerät löschen oder ignorieren (die Tabelle wird nicht gelöscht)?</translation>
    </message>
    <message>
        <source>The table has been modified, but the filling is not correct!<byte value="xd"/>
Fixes now, or ignore them (table not will be downloaded)?</source>
        <translation>Die Tabelle wurde geändert, ist aber nicht korrekt gefüllt!<byte value="xd"/>
Jetzt korrigieren oder ignorieren (die Tabelle wird nicht in das Gerät geschrieben)?</translation>
    </message>
    <message>
        <source>The linearization is on, but the level&lt;=&gt;volume conversion table is not filled! <byte value="xd"/>
 Check the table values, and your settings!</source>
        <translation>Die Linearisierung ist eingeschaltet, aber die Füllstand&lt;=&gt;Volumen-Umrechnungstabelle ist nicht gefüllt! <byte value="xd"/>
 Prüfen Sie die Tabellenwerte und Ihre Einstellungen!</translation>
    </message>
    <message>
        <source>The linearization is on, but the level&lt;=&gt;volume conversion table is not correct! <byte value="xd"/>
Check the table values, and your settings!</source>
        <translation>Die Linearisierung ist eingeschaltet, aber die Füllstand&lt;=&gt;Volumen-Umrechnungstabelle ist nicht korrekt! <byte value="xd"/>
Prüfen Sie die Tabellenwerte und Ihre Einstellungen!</translation>
    </message>
    <message>
        <source>Assignment of 20 mA Value is too high! Please correct it!<byte value="xd"/>
Possible maximum value: tank height or last point of the volume table</source>
        <translation>Der Wert der 20-mA-Zuordnung ist zu hoch! Bitte korrigieren Sie ihn!<byte value="xd"/>
Möglicher Höchstwert: Behälterhöhe oder letzter Punkt der Volumentabelle</translation>
    </message>
    <message>
        <source>The table contains values of only 0.0 items! <byte value="xd"/>
 Please check the values</source>
        <translation>Die Tabelle enthält nur Einträge mit dem Wert 0,0! <byte value="xd"/>
 Bitte prüfen Sie die Werte</translation>
    </message>
    <message>
        <source>The table values are not strictly monotone increasing! [%d/%d] <byte value="xd"/>
Please check your values!</source>
        <translation>Die Tabellenwerte steigen nicht streng monoton! [%d/%d] <byte value="xd"/>
Bitte prüfen Sie Ihre Werte!</translation>
    </message>
    <message>
        <source>The linearization table can not be deleted because the table is in use!<byte value="xd"/>
The current source mode: volume or ullage volume mode is selected.</source>
        <translation>Die Linearisierungstabelle kann nicht gelöscht werden, weil sie verwendet wird!<byte value="xd"/>
Als Quelle des Stromausgangs ist Volumen oder Leervolumen gewählt.</translation>
    </message>
    <message>
        <source>Attention! This action deletes the entire table in this device&apos;s!<byte value="xd"/>
 Are you sure you want to delete the entire table?</source>
        <translation>Achtung! Diese Aktion löscht die gesamte Tabelle im Gerät!<byte value="xd"/>
 Möchten Sie die gesamte Tabelle wirklich löschen?</translation>
    </message>
    <message>
        <source>The tank must be empty and the tank height must be configured to a value greater than estimated probe length for this to be done correctly!<byte value="xd"/>
Start searching?</source>
        <translation>Damit dies korrekt funktioniert, muss der Behälter leer und die Behälterhöhe größer als die geschätzte Sondenlänge eingestellt sein!<byte value="xd"/>
Suche starten?</translation>
    </message>
    <message>
        <source>The probe length automatic search processing...</source>
        <translation>Automatische Suche der Sondenlänge läuft...</translation>
    </message>
    <message>
        <source>Are you sure abort the current process?</source>
        <translation>Möchten Sie den laufenden Vorgang wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Please select which parameters you want to reset to the default value!</source>
        <translation>Bitte wählen Sie die Parameter, die auf den Standardwert zurückgesetzt werden sollen!</translation>
    </message>
    <message>
        <source>Are you sure reset all (selected) Device Parameters to default value?<byte value="xd"/>
All settings will be overwritten!</source>
        <translation>Möchten Sie alle (gewählten) Geräteparameter wirklich auf den Standardwert zurücksetzen?<byte value="xd"/>
Alle Einstellungen werden überschrieben!</translation>
    </message>
    <message>
        <source>The entered service code not correct!</source>
        <translation>Der eingegebene Servicecode ist nicht korrekt!</translation>
    </message>
    <message>
        <source>The device is read only!<byte value="xd"/>
Failed to unlock the write protection!</source>
        <translation>Das Gerät ist schreibgeschützt!<byte value="xd"/>
Der Schreibschutz konnte nicht aufgehoben werden!</translation>
    </message>
    <message>
        <source>The end of probe was not found!</source>
        <translation>Das Sondenende wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>The device&apos;s current settings, and download parameters failed!<byte value="xd"/>
Check the device and try again!</source>
        <translation>Die aktuellen Einstellungen und Parameter konnten nicht aus dem Gerät gelesen werden!<byte value="xd"/>
Prüfen Sie das Gerät und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>The download was canceled!</source>
        <translation>Das Lesen aus dem Gerät wurde abgebrochen!</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>The device is password protected!<byte value="xd"/>
The entered password is wrong, enter the correct password and try again!</source>
        <translation>Das Gerät ist passwortgeschützt!<byte value="xd"/>
Das eingegebene Passwort ist falsch. Geben Sie das richtige Passwort ein und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>Retry, Cancel, or jump to the next item (Ignore)?</source>
        <translation>Wiederholen, Abbrechen oder zum nächsten Eintrag springen (Ignorieren)?</translation>
    </message>
    <message>
        <source>The linearisation table is not filled correctly.</source>
        <translation>Die Linearisierungstabelle ist nicht richtig ausgefüllt.</translation>
    </message>
    <message>
        <source>The device is write protected.</source>
        <translation>Das Gerät ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The write was cancelled.</source>
        <translation>Das Schreiben wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The 20 mA value does not fit the volume table.</source>
        <translation>Der 20-mA-Wert passt nicht zur Volumentabelle.</translation>
    </message>
    <message>
        <source>There was nothing to write.</source>
        <translation>Es gab nichts zu schreiben.</translation>
    </message>
    <message>
        <source>linearisation table deleted</source>
        <translation>Linearisierungstabelle gelöscht</translation>
    </message>
    <message>
        <source>linearisation table</source>
        <translation>Linearisierungstabelle</translation>
    </message>
    <message>
        <source>The device is write protected now.</source>
        <translation>Das Gerät ist jetzt schreibgeschützt.</translation>
    </message>
    <message>
        <source>The device&apos;s write protection is cleared.</source>
        <translation>Der Schreibschutz des Geräts ist aufgehoben.</translation>
    </message>
    <message>
        <source>The write protection was not set: the device is not write protected.</source>
        <translation>Der Schreibschutz wurde nicht gesetzt: Das Gerät ist nicht schreibgeschützt.</translation>
    </message>
    <message>
        <source>The write protection was not cleared: the device is still write protected.</source>
        <translation>Der Schreibschutz wurde nicht aufgehoben: Das Gerät ist weiterhin schreibgeschützt.</translation>
    </message>
    <message>
        <source>The write protection was not set.</source>
        <translation>Der Schreibschutz wurde nicht gesetzt.</translation>
    </message>
    <message>
        <source>The write protection was not cleared.</source>
        <translation>Der Schreibschutz wurde nicht aufgehoben.</translation>
    </message>
    <message>
        <source>No password was given.</source>
        <translation>Es wurde kein Passwort eingegeben.</translation>
    </message>
    <message>
        <source>damping %1 s (%2), the nearest the device can hold to the one typed</source>
        <translation>Dämpfung %1 s (%2), der dem eingegebenen nächste Wert, den das Gerät übernehmen kann</translation>
    </message>
    <message>
        <source>The device has no write for parameter %1.</source>
        <translation>Das Gerät hat keinen Schreibbefehl für Parameter %1.</translation>
    </message>
    <message>
        <source>The device has no write for parameters %1.</source>
        <translation>Das Gerät hat keinen Schreibbefehl für die Parameter %1.</translation>
    </message>
    <message>
        <source>parameter %1 not written: the device has no write for it</source>
        <translation>Parameter %1 nicht geschrieben: das Gerät hat keinen Schreibbefehl dafür</translation>
    </message>
    <message>
        <source>parameters %1 not written: the device has no write for them</source>
        <translation>Parameter %1 nicht geschrieben: das Gerät hat keinen Schreibbefehl dafür</translation>
    </message>
    <message>
        <source>The VMT table has been modified, but not selected volume or ullage volume<byte value="xd"/>
Download the new values?</source>
        <translation>Die VMT-Tabelle wurde geändert, aber weder Volumen noch Leervolumen ist gewählt<byte value="xd"/>
Neue Werte in das Gerät schreiben?</translation>
    </message>
    <message>
        <source>Read the current settings (parameter values) from the device after a successful reset.</source>
        <translation>Nach erfolgreichem Zurücksetzen die aktuellen Einstellungen (Parameterwerte) aus dem Gerät lesen.</translation>
    </message>
    <message>
        <source>The settings were read from the device.</source>
        <translation>Die Einstellungen wurden aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The settings were not read from the device.</source>
        <translation>Die Einstellungen wurden nicht aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The threshold value %1 mV was written into the device (P09).</source>
        <translation>Der Schwellwert %1 mV wurde in das Gerät geschrieben (P09).</translation>
    </message>
    <message>
        <source>The threshold value %1 mV was not written into the device.</source>
        <translation>Der Schwellwert %1 mV wurde nicht in das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>The linearisation table was read from the device.</source>
        <translation>Die Linearisierungstabelle wurde aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The linearisation table was not read from the device.</source>
        <translation>Die Linearisierungstabelle wurde nicht aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The linearisation table was written into the device.</source>
        <translation>Die Linearisierungstabelle wurde in das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>The linearisation table was not written into the device.</source>
        <translation>Die Linearisierungstabelle wurde nicht in das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>The device took the distance typed for its input distance search.</source>
        <translation>Das Gerät hat die eingegebene Entfernung für seine Eingangsdistanzsuche übernommen.</translation>
    </message>
    <message>
        <source>The input distance search was not started.</source>
        <translation>Die Eingangsdistanzsuche wurde nicht gestartet.</translation>
    </message>
    <message>
        <source>Not done: the device is write protected and its password was not given.</source>
        <translation>Nicht ausgeführt: Das Gerät ist schreibgeschützt und sein Passwort wurde nicht angegeben.</translation>
    </message>
    <message>
        <source>Not done: no service code was given.</source>
        <translation>Nicht ausgeführt: Es wurde kein Servicecode angegeben.</translation>
    </message>
    <message>
        <source>No distance was entered: type the distance to search near first.</source>
        <translation>Es wurde keine Distanz eingegeben: Geben Sie zuerst die Distanz ein, in deren Nähe gesucht werden soll.</translation>
    </message>
    <message>
        <source>The selected parameters of the device were reset to their default values; the window reads them from the device again.</source>
        <translation>Die ausgewählten Parameter des Geräts wurden auf ihre Standardwerte zurückgesetzt; das Fenster zeigt sie, sobald sie erneut aus dem Gerät gelesen sind.</translation>
    </message>
    <message>
        <source>The selected parameters of the device were reset to their default values; the window shows the device&apos;s values once they are read (&quot;Refresh&quot;).</source>
        <translation>Die ausgewählten Parameter des Geräts wurden auf ihre Standardwerte zurückgesetzt; das Fenster zeigt die Werte des Geräts, sobald sie gelesen sind (&quot;Aktualisieren&quot;).</translation>
    </message>
    <message>
        <source>The selected parameters of the device were not reset to their default values.</source>
        <translation>Die ausgewählten Parameter des Geräts wurden nicht auf ihre Standardwerte zurückgesetzt.</translation>
    </message>
    <message>
        <source>The oscilloscope&apos;s picture was not read from the device.</source>
        <translation>Das Bild des Oszilloskops wurde nicht aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The device takes a threshold of %1 to %2 mV.</source>
        <translation>Das Gerät nimmt einen Schwellwert von %1 bis %2 mV an.</translation>
    </message>
    <message>
        <source>The probe length %1 was saved into the device (P07).</source>
        <translation>Die Sondenlänge %1 wurde im Gerät gespeichert (P07).</translation>
    </message>
    <message>
        <source>The probe length %1 was not saved into the device.</source>
        <translation>Die Sondenlänge %1 wurde nicht im Gerät gespeichert.</translation>
    </message>
    <message>
        <source>The probe length search was stopped before its end: no probe length was read.</source>
        <translation>Die Suche der Sondenlänge wurde vor ihrem Ende abgebrochen: Es wurde keine Sondenlänge gelesen.</translation>
    </message>
    <message>
        <source>The probe length search ended without a probe length found.</source>
        <translation>Die Suche der Sondenlänge ist beendet, ohne dass eine Sondenlänge gefunden wurde.</translation>
    </message>
    <message>
        <source>The probe length search ended: it found %1. &quot;Save&quot; writes it into the device (P07).</source>
        <translation>Die Suche der Sondenlänge ist beendet: Sie hat %1 gefunden. Mit &quot;Speichern&quot; wird sie in das Gerät geschrieben (P07).</translation>
    </message>
    <message>
        <source>The probe length search ended, but its result was not read from the device.</source>
        <translation>Die Suche der Sondenlänge ist beendet, aber ihr Ergebnis wurde nicht aus dem Gerät gelesen.</translation>
    </message>
</context>
<context>
    <name>THARTQelTM450QJPrgWindowForm</name>
    <message>
        <source>Device (%1)</source>
        <translation>Gerät (%1)</translation>
    </message>
</context>
<context>
    <name>THARTQelY310MeasWFields</name>
    <message>
        <source>Measured values</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Primary value:</source>
        <translation>Primärwert:</translation>
    </message>
    <message>
        <source>Measurement mode:</source>
        <translation>Messart:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Strom:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
</context>
<context>
    <name>THARTQelY310PrgWForm</name>
    <message>
        <source>Qelmaro Y310 - NavoRANG</source>
        <translation>Qelmaro Y310 - NavoRANG</translation>
    </message>
    <message>
        <source>Device (Y310 - NavoRANG)</source>
        <translation>Gerät (Y310 - NavoRANG)</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Measurement Configuration</source>
        <translation>Messkonfiguration</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>Measurement Optimalization</source>
        <translation>Messoptimierung</translation>
    </message>
    <message>
        <source>Tank parameters</source>
        <translation>Behälterparameter</translation>
    </message>
    <message>
        <source>Linearization curve</source>
        <translation>Linearisierungskurve</translation>
    </message>
    <message>
        <source>VMT</source>
        <translation>VMT</translation>
    </message>
    <message>
        <source>The device saved its background image.</source>
        <translation>Das Gerät hat sein Hintergrundbild gespeichert.</translation>
    </message>
    <message>
        <source>The background image was not saved.</source>
        <translation>Das Hintergrundbild wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The device cleared its saved background image.</source>
        <translation>Das Gerät hat sein gespeichertes Hintergrundbild gelöscht.</translation>
    </message>
    <message>
        <source>The background image was not cleared.</source>
        <translation>Das Hintergrundbild wurde nicht gelöscht.</translation>
    </message>
</context>
<context>
    <name>THARTQelY310QJPrgWForm</name>
    <message>
        <source>Device (%1)</source>
        <translation>Gerät (%1)</translation>
    </message>
</context>
<context>
    <name>THARTQelY310TrendWindow</name>
    <message>
        <source>Not valid</source>
        <translation>Ungültig</translation>
    </message>
</context>
<context>
    <name>THARTQelY320MeasWForm</name>
    <message>
        <source>Primary value:</source>
        <translation>Primärwert:</translation>
    </message>
    <message>
        <source>Secondary value:</source>
        <translation>Sekundärwert:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Strom:</translation>
    </message>
    <message>
        <source>Measurement mode:</source>
        <translation>Messart:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Füllstand:</translation>
    </message>
    <message>
        <source>Simulation mode active!</source>
        <translation>Simulationsmodus aktiv!</translation>
    </message>
    <message>
        <source>Simulation mode active!<byte value="xd"/>
The displayed value is the value given by the simulation (not a real measured value)!</source>
        <translation>Simulationsmodus aktiv!<byte value="xd"/>
Der angezeigte Wert stammt aus der Simulation (kein echter Messwert)!</translation>
    </message>
    <message>
        <source>Value not valid!</source>
        <translation>Wert ungültig!</translation>
    </message>
    <message>
        <source>No Answer!</source>
        <translation>Keine Antwort!</translation>
    </message>
</context>
<context>
    <name>THARTQelY320TrendWindow</name>
    <message>
        <source>Level:</source>
        <translation>Füllstand:</translation>
    </message>
    <message>
        <source>Not valid</source>
        <translation>Ungültig</translation>
    </message>
</context>
<context>
    <name>THART_Generic</name>
    <message>
        <source>Read Uniqued ID</source>
        <translation>Eindeutige ID lesen</translation>
    </message>
    <message>
        <source>Read primary variable</source>
        <translation>Primärvariable lesen</translation>
    </message>
    <message>
        <source>Write polling address</source>
        <translation>Polling-Adresse schreiben</translation>
    </message>
    <message>
        <source>Read Loop Configuration</source>
        <translation>Schleifenkonfiguration lesen</translation>
    </message>
    <message>
        <source>Read Dynamic Var. Class.</source>
        <translation>Klassen der dynamischen Variablen lesen</translation>
    </message>
    <message>
        <source>Read Variables with status</source>
        <translation>Variablen mit Status lesen</translation>
    </message>
    <message>
        <source>Read Uniqued ID with TAG</source>
        <translation>Eindeutige ID über TAG lesen</translation>
    </message>
    <message>
        <source>Read message</source>
        <translation>Nachricht lesen</translation>
    </message>
    <message>
        <source>Read TAG, Descriptor and Date</source>
        <translation>TAG, Beschreibung und Datum lesen</translation>
    </message>
    <message>
        <source>Read Sensor info</source>
        <translation>Sensorinformation lesen</translation>
    </message>
    <message>
        <source>Read output info</source>
        <translation>Ausgangsinformation lesen</translation>
    </message>
    <message>
        <source>Read final assnum</source>
        <translation>Endmontagenummer lesen</translation>
    </message>
    <message>
        <source>Write message</source>
        <translation>Nachricht schreiben</translation>
    </message>
    <message>
        <source>Write TAG, Descriptor and Date</source>
        <translation>TAG, Beschreibung und Datum schreiben</translation>
    </message>
    <message>
        <source>Write final assnum</source>
        <translation>Endmontagenummer schreiben</translation>
    </message>
    <message>
        <source>Read Long TAG</source>
        <translation>Langen TAG lesen</translation>
    </message>
    <message>
        <source>Write Long TAG</source>
        <translation>Langen TAG schreiben</translation>
    </message>
    <message>
        <source>Read transmitter variables</source>
        <translation>Transmittervariablen lesen</translation>
    </message>
    <message>
        <source>Write damping value</source>
        <translation>Dämpfungswert schreiben</translation>
    </message>
    <message>
        <source>Write range values</source>
        <translation>Messbereichswerte schreiben</translation>
    </message>
    <message>
        <source>Set range Upper value</source>
        <translation>Messbereichsendwert setzen</translation>
    </message>
    <message>
        <source>Set range Lower value</source>
        <translation>Messbereichsanfangswert setzen</translation>
    </message>
    <message>
        <source>Reset configuration changed flag</source>
        <translation>Kennzeichen &quot;Konfiguration geändert&quot; zurücksetzen</translation>
    </message>
    <message>
        <source>EEPROM control code</source>
        <translation>EEPROM-Steuercode</translation>
    </message>
    <message>
        <source>Enter/Exit fixed current mode 0=exit fixed mode</source>
        <translation>Festen Strommodus ein-/ausschalten, 0 = fester Modus aus</translation>
    </message>
    <message>
        <source>Perform master reset</source>
        <translation>Master-Reset ausführen</translation>
    </message>
    <message>
        <source>SET PRIMARY VARIABLE ZERO</source>
        <translation>NULLPUNKT DER PRIMÄRVARIABLEN SETZEN</translation>
    </message>
    <message>
        <source>WRITE PRIMARY VARIABLE UNITS</source>
        <translation>EINHEIT DER PRIMÄRVARIABLEN SCHREIBEN</translation>
    </message>
    <message>
        <source>Trim DAC zero (mA)</source>
        <translation>DAC-Nullpunkt abgleichen (mA)</translation>
    </message>
    <message>
        <source>Trim DAC span (mA)}</source>
        <translation>DAC-Spanne abgleichen (mA)}</translation>
    </message>
    <message>
        <source>Read additional transmitter status</source>
        <translation>Zusätzlichen Transmitterstatus lesen</translation>
    </message>
    <message>
        <source>Write PV Sensor Serial Number</source>
        <translation>Seriennummer des PV-Sensors schreiben</translation>
    </message>
    <message>
        <source>Read Dynamic variable assignments</source>
        <translation>Zuordnung der dynamischen Variablen lesen</translation>
    </message>
    <message>
        <source>Write dynamic variable assignments</source>
        <translation>Zuordnung der dynamischen Variablen schreiben</translation>
    </message>
    <message>
        <source>Write transmitter variable units</source>
        <translation>Einheiten der Transmittervariablen schreiben</translation>
    </message>
    <message>
        <source>Read transmitter variable info</source>
        <translation>Information der Transmittervariablen lesen</translation>
    </message>
    <message>
        <source>Write number of response preambles</source>
        <translation>Anzahl der Antwortpräambeln schreiben</translation>
    </message>
    <message>
        <source>UNDEFINED ERROR!</source>
        <translation>UNDEFINIERTER FEHLER!</translation>
    </message>
    <message>
        <source>RX BUFFER OV. ERROR!</source>
        <translation>EMPFANGSPUFFER-ÜBERLAUF!</translation>
    </message>
    <message>
        <source>CHK ERROR!</source>
        <translation>PRÜFSUMMENFEHLER!</translation>
    </message>
    <message>
        <source>FRAMING ERROR!</source>
        <translation>RAHMENFEHLER!</translation>
    </message>
    <message>
        <source>OVERRUN ERROR!</source>
        <translation>ÜBERLAUFFEHLER!</translation>
    </message>
    <message>
        <source>PARITY ERROR!</source>
        <translation>PARITÄTSFEHLER!</translation>
    </message>
    <message>
        <source>Communication error!</source>
        <translation>Kommunikationsfehler!</translation>
    </message>
    <message>
        <source>INVALID SELECTION!</source>
        <translation>UNGÜLTIGE AUSWAHL!</translation>
    </message>
    <message>
        <source>PARAMETER TOO LARGE!</source>
        <translation>PARAMETER ZU GROSS!</translation>
    </message>
    <message>
        <source>PARAMETER TOO SMALL!</source>
        <translation>PARAMETER ZU KLEIN!</translation>
    </message>
    <message>
        <source>TOO FEW DATA!</source>
        <translation>ZU WENIG DATEN!</translation>
    </message>
    <message>
        <source>DEVICE-SPECIFIC COMERR!</source>
        <translation>GERÄTESPEZIFISCHER BEFEHLSFEHLER!</translation>
    </message>
    <message>
        <source>INWRITE PROTECT!</source>
        <translation>SCHREIBGESCHÜTZT!</translation>
    </message>
    <message>
        <source>SET TO NEAREST POSSIBLE VALUE!</source>
        <translation>AUF DEN NÄCHSTMÖGLICHEN WERT GESETZT!</translation>
    </message>
    <message>
        <source>SPAN TOO SMALL!</source>
        <translation>MESSSPANNE ZU KLEIN!</translation>
    </message>
    <message>
        <source>ACCESS RESTRICTED!</source>
        <translation>ZUGRIFF EINGESCHRÄNKT!</translation>
    </message>
    <message>
        <source>DEVICE BUSY!</source>
        <translation>GERÄT BESCHÄFTIGT!</translation>
    </message>
    <message>
        <source>COMMAND NOT IMPLEMENTED!</source>
        <translation>BEFEHL NICHT IMPLEMENTIERT!</translation>
    </message>
    <message>
        <source>Response Err.Code: %1</source>
        <translation>Antwort-Fehlercode: %1</translation>
    </message>
    <message>
        <source>? ERROR!</source>
        <translation>? FEHLER!</translation>
    </message>
    <message>
        <source>OK!</source>
        <translation>OK!</translation>
    </message>
    <message>
        <source>INCORRECT LOOP CURRENT MODE OR VALUE!</source>
        <translation>FALSCHER SCHLEIFENSTROMMODUS ODER -WERT!</translation>
    </message>
</context>
<context>
    <name>THART_QelGenWithEchoMap</name>
    <message>
        <source>Read single data pair from Echo map (%0.2d/%0.2d)</source>
        <translation>Einzelnes Datenpaar der Echokarte lesen (%0.2d/%0.2d)</translation>
    </message>
</context>
<context>
    <name>THART_QelGenWithRWTableCmds</name>
    <message>
        <source>Fast table reading mode enabled.</source>
        <translation>Schneller Tabellenlesemodus eingeschaltet.</translation>
    </message>
    <message>
        <source>Fast table reading mode off.</source>
        <translation>Schneller Tabellenlesemodus ausgeschaltet.</translation>
    </message>
    <message>
        <source>Read single data pair from Echo list (%0.2d/%0.2d)</source>
        <translation>Einzelnes Datenpaar der Echoliste lesen (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Read Device variables (EXT)</source>
        <translation>Gerätevariablen lesen (EXT)</translation>
    </message>
    <message>
        <source>Read parameters table pages (%0.2d/%0.2d)</source>
        <translation>Seiten der Parametertabelle lesen (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Read parameters table page (%0.2d)</source>
        <translation>Seite der Parametertabelle lesen (%0.2d)</translation>
    </message>
    <message>
        <source>Read VMT pages (%0.2d/%0.2d)</source>
        <translation>VMT-Seiten lesen (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Read VMT page (%0.2d)</source>
        <translation>VMT-Seite lesen (%0.2d)</translation>
    </message>
    <message>
        <source>Read Echo list pages (%0.2d/%0.2d)</source>
        <translation>Seiten der Echoliste lesen (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Read Echo list page (%0.2d)</source>
        <translation>Seite der Echoliste lesen (%0.2d)</translation>
    </message>
    <message>
        <source>Read Echo map (LF) pages (%0.2d/%0.2d)</source>
        <translation>Seiten der Echokarte (LF) lesen (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Read Echo map (LF) page (%0.2d)</source>
        <translation>Seite der Echokarte (LF) lesen (%0.2d)</translation>
    </message>
    <message>
        <source>Read Echo map (SF) pages (%0.2d/%0.2d)</source>
        <translation>Seiten der Echokarte (SF) lesen (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Read Echo map (SF) page (%0.2d)</source>
        <translation>Seite der Echokarte (SF) lesen (%0.2d)</translation>
    </message>
    <message>
        <source>Read Echo map (LW) pages (%0.2d/%0.2d)</source>
        <translation>Seiten der Echokarte (LW) lesen (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Read Echo map (LW) page (%0.2d)</source>
        <translation>Seite der Echokarte (LW) lesen (%0.2d)</translation>
    </message>
    <message>
        <source>Read Echo map (SW) pages (%0.2d/%0.2d)</source>
        <translation>Seiten der Echokarte (SW) lesen (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Read Echo map (SW) page (%0.2d)</source>
        <translation>Seite der Echokarte (SW) lesen (%0.2d)</translation>
    </message>
    <message>
        <source>Write parameters table pages (%0.2d/%0.2d)</source>
        <translation>Seiten der Parametertabelle schreiben (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Write parameters table page (%0.2d)</source>
        <translation>Seite der Parametertabelle schreiben (%0.2d)</translation>
    </message>
    <message>
        <source>Write VMT pages (%0.2d/%0.2d)</source>
        <translation>VMT-Seiten schreiben (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Write VMT page (%0.2d)</source>
        <translation>VMT-Seite schreiben (%0.2d)</translation>
    </message>
    <message>
        <source>Start sweep (one shoot mode)</source>
        <translation>Sweep starten (Einzelschuss)</translation>
    </message>
    <message>
        <source>Read Sweep Control</source>
        <translation>Sweep-Steuerung lesen</translation>
    </message>
    <message>
        <source>Write Sweep Control</source>
        <translation>Sweep-Steuerung schreiben</translation>
    </message>
    <message>
        <source>Set Feature Flags</source>
        <translation>Funktionskennzeichen setzen</translation>
    </message>
</context>
<context>
    <name>THART_QelGeneric</name>
    <message>
        <source>Read device variable (VOL)</source>
        <translation>Gerätevariable lesen (VOL)</translation>
    </message>
    <message>
        <source>Read device variable (Flow)</source>
        <translation>Gerätevariable lesen (Durchfluss)</translation>
    </message>
    <message>
        <source>Exit remote calibration mode...</source>
        <translation>Fernkalibriermodus verlassen...</translation>
    </message>
    <message>
        <source>Exit remote programming mode...</source>
        <translation>Fernprogrammiermodus verlassen...</translation>
    </message>
    <message>
        <source>Enter remote programming mode...</source>
        <translation>In den Fernprogrammiermodus wechseln...</translation>
    </message>
    <message>
        <source>Enter remote calibration mode...</source>
        <translation>In den Fernkalibriermodus wechseln...</translation>
    </message>
    <message>
        <source>Enter/Exit remote programming mode</source>
        <translation>Fernprogrammiermodus ein/aus</translation>
    </message>
    <message>
        <source>Read Parameter (P%0.2d)</source>
        <translation>Parameter lesen (P%0.2d)</translation>
    </message>
    <message>
        <source>Write Parameter (P%0.2d)</source>
        <translation>Parameter schreiben (P%0.2d)</translation>
    </message>
    <message>
        <source>Read single data pair from VM table, read table size...</source>
        <translation>Einzelnes Datenpaar der VM-Tabelle lesen, Tabellengröße lesen...</translation>
    </message>
    <message>
        <source>Read single data pair from VM table (%0.2d/%0.2d)</source>
        <translation>Einzelnes Datenpaar der VM-Tabelle lesen (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Write single data pair to VM table (Closing item)</source>
        <translation>Einzelnes Datenpaar in die VM-Tabelle schreiben (Abschlusseintrag)</translation>
    </message>
    <message>
        <source>Write single data pair to VM table (%0.2d/%0.2d)</source>
        <translation>Einzelnes Datenpaar in die VM-Tabelle schreiben (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Load default...</source>
        <translation>Standardwerte laden...</translation>
    </message>
    <message>
        <source>Clear TOT1</source>
        <translation>TOT1 löschen</translation>
    </message>
    <message>
        <source>Clear TOT2</source>
        <translation>TOT2 löschen</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Passwort setzen</translation>
    </message>
    <message>
        <source>Write Device ID number</source>
        <translation>Geräte-ID schreiben</translation>
    </message>
    <message>
        <source>Read Device Variables</source>
        <translation>Gerätevariablen lesen</translation>
    </message>
    <message>
        <source>Read Extended Device Info</source>
        <translation>Erweiterte Geräteinformation lesen</translation>
    </message>
    <message>
        <source>Read process value, optimized for FLOW, TOTs in LONG !!!</source>
        <translation>Prozesswert lesen, optimiert für DURCHFLUSS, TOTs als LONG !!!</translation>
    </message>
    <message>
        <source>Read Sensor Calibration Table (%0.2d/%0.2d)</source>
        <translation>Sensorkalibriertabelle lesen (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Write Sensor Calibration Table (%0.2d/%0.2d)</source>
        <translation>Sensorkalibriertabelle schreiben (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Delete Sensor Calibration Table Item</source>
        <translation>Eintrag der Sensorkalibriertabelle löschen</translation>
    </message>
    <message>
        <source>Clear Sensor Info</source>
        <translation>Sensorinformation löschen</translation>
    </message>
    <message>
        <source>Read/Write PWM Calibration</source>
        <translation>PWM-Kalibrierung lesen/schreiben</translation>
    </message>
    <message>
        <source>OPEN/CLOSE Logger</source>
        <translation>Logger ÖFFNEN/SCHLIESSEN</translation>
    </message>
    <message>
        <source>Read Logger Status</source>
        <translation>Loggerstatus lesen</translation>
    </message>
    <message>
        <source>Clear All Logger record</source>
        <translation>Alle Loggerdatensätze löschen</translation>
    </message>
    <message>
        <source>Move Record pointer</source>
        <translation>Datensatzzeiger versetzen</translation>
    </message>
    <message>
        <source>Read Current Record</source>
        <translation>Aktuellen Datensatz lesen</translation>
    </message>
    <message>
        <source>Read RTC</source>
        <translation>Echtzeituhr lesen</translation>
    </message>
    <message>
        <source>Write RTC</source>
        <translation>Echtzeituhr schreiben</translation>
    </message>
    <message>
        <source>read J.K fldata struct (debug only)</source>
        <translation>J.K-fldata-Struktur lesen (nur Diagnose)</translation>
    </message>
    <message>
        <source>Set HW parameter</source>
        <translation>HW-Parameter setzen</translation>
    </message>
    <message>
        <source>Write Current Test Value (Remote mode only)</source>
        <translation>Stromtestwert schreiben (nur im Fernbetrieb)</translation>
    </message>
    <message>
        <source>Write HART Test Signal</source>
        <translation>HART-Testsignal schreiben</translation>
    </message>
    <message>
        <source>Relay test</source>
        <translation>Relaistest</translation>
    </message>
    <message>
        <source>Gain test</source>
        <translation>Verstärkungstest</translation>
    </message>
    <message>
        <source>Write Security PSW</source>
        <translation>Sicherheitspasswort schreiben</translation>
    </message>
    <message>
        <source>Perform a Factory Reset</source>
        <translation>Werksreset ausführen</translation>
    </message>
</context>
<context>
    <name>THART_QelGenericMeasBlock</name>
    <message>
        <source>Relay energised</source>
        <translation>Relais angezogen</translation>
    </message>
    <message>
        <source>Relay de-energised</source>
        <translation>Relais abgefallen</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Füllstand</translation>
    </message>
    <message>
        <source>Level %</source>
        <translation>Füllstand %</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Volume %</source>
        <translation>Volumen %</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Durchfluss</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>Dist</translation>
    </message>
    <message>
        <source>Lev</source>
        <translation>Fst</translation>
    </message>
    <message>
        <source>Lev%</source>
        <translation>Fst%</translation>
    </message>
    <message>
        <source>Vol</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Vol%</source>
        <translation>Vol%</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
</context>
<context>
    <name>THART_QelLN330</name>
    <message>
        <source>Enter/Exit device simulation mode</source>
        <translation>Simulationsmodus des Geräts ein/aus</translation>
    </message>
</context>
<context>
    <name>THART_QelLN330MeasBlock</name>
    <message>
        <source>Echo loss (No echo received (no reflection))</source>
        <translation>Echoverlust (kein Echo empfangen (keine Reflexion))</translation>
    </message>
    <message>
        <source>No Echo (Err2)</source>
        <translation>Kein Echo (Err2)</translation>
    </message>
    <message>
        <source>Hardware error (EEPROM communication error)</source>
        <translation>Hardwarefehler (EEPROM-Kommunikationsfehler)</translation>
    </message>
    <message>
        <source>Err3</source>
        <translation>Err3</translation>
    </message>
    <message>
        <source>EEProm checksum error, Logical error in any block</source>
        <translation>EEPROM-Prüfsummenfehler, logischer Fehler in einem Block</translation>
    </message>
    <message>
        <source>Err16</source>
        <translation>Err16</translation>
    </message>
    <message>
        <source>Linearisation table error: L values monotonicity error</source>
        <translation>Fehler der Linearisierungstabelle: L-Werte nicht monoton</translation>
    </message>
    <message>
        <source>Err13</source>
        <translation>Err13</translation>
    </message>
    <message>
        <source>Linearisation table error: R values monotonicity error</source>
        <translation>Fehler der Linearisierungstabelle: R-Werte nicht monoton</translation>
    </message>
    <message>
        <source>Err14</source>
        <translation>Err14</translation>
    </message>
    <message>
        <source>Linearisation table error: Item count &lt; 2</source>
        <translation>Fehler der Linearisierungstabelle: weniger als 2 Einträge</translation>
    </message>
    <message>
        <source>Err12</source>
        <translation>Err12</translation>
    </message>
    <message>
        <source>Linearisation table error: Table overloaded</source>
        <translation>Fehler der Linearisierungstabelle: Tabelle überfüllt</translation>
    </message>
    <message>
        <source>Err15</source>
        <translation>Err15</translation>
    </message>
    <message>
        <source>Internal comm. error. Analog card error</source>
        <translation>Interner Kommunikationsfehler. Fehler der Analogkarte</translation>
    </message>
    <message>
        <source>Err18</source>
        <translation>Err18</translation>
    </message>
    <message>
        <source>Long fall, Long finish</source>
        <translation>Langer Abfall, langes Ende</translation>
    </message>
    <message>
        <source>Err7</source>
        <translation>Err7</translation>
    </message>
    <message>
        <source>Echo in blocking range</source>
        <translation>Echo im Blockbereich</translation>
    </message>
    <message>
        <source>Err5</source>
        <translation>Err5</translation>
    </message>
    <message>
        <source>Echo in far blocking range</source>
        <translation>Echo im fernen Ausblendbereich</translation>
    </message>
    <message>
        <source>Sub0</source>
        <translation>Sub0</translation>
    </message>
    <message>
        <source>Break in the temperature sensor circuit</source>
        <translation>Unterbrechung im Temperatursensorkreis</translation>
    </message>
    <message>
        <source>Pt. Err</source>
        <translation>Pt. Err</translation>
    </message>
    <message>
        <source>Calculation overflow or display error</source>
        <translation>Rechenüberlauf oder Anzeigefehler</translation>
    </message>
    <message>
        <source>Err4</source>
        <translation>Err4</translation>
    </message>
    <message>
        <source>Relay state update error. Internal comm. error</source>
        <translation>Fehler beim Aktualisieren des Relaiszustands. Interner Kommunikationsfehler</translation>
    </message>
    <message>
        <source>Err19</source>
        <translation>Err19</translation>
    </message>
    <message>
        <source>Parameter integrity error (error corrected automatically)</source>
        <translation>Fehler der Parameterintegrität (automatisch korrigiert)</translation>
    </message>
    <message>
        <source>Er17</source>
        <translation>Er17</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>THART_QelLP330MeasBlock</name>
    <message>
        <source>Echo loss (No echo received (no reflection))</source>
        <translation>Echoverlust (kein Echo empfangen (keine Reflexion))</translation>
    </message>
    <message>
        <source>No Echo (Err2)</source>
        <translation>Kein Echo (Err2)</translation>
    </message>
    <message>
        <source>Hardware error (EEPROM communication error)</source>
        <translation>Hardwarefehler (EEPROM-Kommunikationsfehler)</translation>
    </message>
    <message>
        <source>Err3</source>
        <translation>Err3</translation>
    </message>
    <message>
        <source>The checksum of the program in the EEPROM is wrong</source>
        <translation>Die Prüfsumme des Programms im EEPROM ist falsch</translation>
    </message>
    <message>
        <source>Err16</source>
        <translation>Err16</translation>
    </message>
    <message>
        <source>Linearisation table error: there are two same L(i) data in the table</source>
        <translation>Fehler der Linearisierungstabelle: zwei gleiche L(i)-Werte in der Tabelle</translation>
    </message>
    <message>
        <source>Err13</source>
        <translation>Err13</translation>
    </message>
    <message>
        <source>Linearisation table error: the r(i) values are not monotone increasing</source>
        <translation>Fehler der Linearisierungstabelle: die r(i)-Werte steigen nicht monoton</translation>
    </message>
    <message>
        <source>Err14</source>
        <translation>Err14</translation>
    </message>
    <message>
        <source>Linearisation table error: L(1) and L(2) are both zero (no valid data-pairs)</source>
        <translation>Fehler der Linearisierungstabelle: L(1) und L(2) sind beide null (keine gültigen Wertepaare)</translation>
    </message>
    <message>
        <source>Err12</source>
        <translation>Err12</translation>
    </message>
    <message>
        <source>Linearisation table error: measured Level is higher than the last Volume or Flow data-pair</source>
        <translation>Fehler der Linearisierungstabelle: gemessener Füllstand liegt über dem letzten Volumen- oder Durchfluss-Wertepaar</translation>
    </message>
    <message>
        <source>Err15</source>
        <translation>Err15</translation>
    </message>
    <message>
        <source>Hardware failure (failure of the master PCB)</source>
        <translation>Hardwarefehler (Ausfall der Hauptplatine)</translation>
    </message>
    <message>
        <source>Err18</source>
        <translation>Err18</translation>
    </message>
    <message>
        <source>No signal received within the measuring range specified in P04 and P05</source>
        <translation>Kein Signal innerhalb des in P04 und P05 festgelegten Messbereichs empfangen</translation>
    </message>
    <message>
        <source>Err7</source>
        <translation>Err7</translation>
    </message>
    <message>
        <source>Sensor error or improper installation/mounting, level in the dead band</source>
        <translation>Sensorfehler oder falscher Einbau, Füllstand in der Blockdistanz</translation>
    </message>
    <message>
        <source>Err5</source>
        <translation>Err5</translation>
    </message>
    <message>
        <source>Sub0</source>
        <translation>Sub0</translation>
    </message>
    <message>
        <source>Break in the temperature sensor circuit</source>
        <translation>Unterbrechung im Temperatursensorkreis</translation>
    </message>
    <message>
        <source>Pt. Err</source>
        <translation>Pt. Err</translation>
    </message>
    <message>
        <source>Display overflow</source>
        <translation>Anzeigeüberlauf</translation>
    </message>
    <message>
        <source>Err4</source>
        <translation>Err4</translation>
    </message>
    <message>
        <source>Range adjustment failure</source>
        <translation>Fehler beim Bereichsabgleich</translation>
    </message>
    <message>
        <source>Err19</source>
        <translation>Err19</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>THART_QelTM450</name>
    <message>
        <source>Read Parameter</source>
        <translation>Parameter lesen</translation>
    </message>
    <message>
        <source>Write Parameter</source>
        <translation>Parameter schreiben</translation>
    </message>
    <message>
        <source>Read « Customer » pairs parameters (%d)</source>
        <translation>Wertepaare « Kunde » lesen (%d)</translation>
    </message>
    <message>
        <source>Write « Customer » pairs parameters (%d)</source>
        <translation>Wertepaare « Kunde » schreiben (%d)</translation>
    </message>
    <message>
        <source>Set/Reset « Customer » password</source>
        <translation>Passwort « Kunde » setzen/zurücksetzen</translation>
    </message>
    <message>
        <source>Read volume table point (%0.2d/%0.2d)</source>
        <translation>Punkt der Volumentabelle lesen (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Write volume table point (%0.2d/%0.2d)</source>
        <translation>Punkt der Volumentabelle schreiben (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Read point number of volume table</source>
        <translation>Punktanzahl der Volumentabelle lesen</translation>
    </message>
    <message>
        <source>Write point number of volume table</source>
        <translation>Punktanzahl der Volumentabelle schreiben</translation>
    </message>
    <message>
        <source>Get Dynamic Magnitudes Gains</source>
        <translation>Dynamische Verstärkungen lesen</translation>
    </message>
    <message>
        <source>Input Distance</source>
        <translation>Eingabedistanz</translation>
    </message>
    <message>
        <source>Read information on pulses</source>
        <translation>Impulsinformationen lesen</translation>
    </message>
    <message>
        <source>Get authorisation as Specialist</source>
        <translation>Berechtigung als Spezialist anfordern</translation>
    </message>
    <message>
        <source>Read Identification numbers (%d)</source>
        <translation>Identifikationsnummern lesen (%d)</translation>
    </message>
    <message>
        <source>Write Identification numbers (%d)</source>
        <translation>Identifikationsnummern schreiben (%d)</translation>
    </message>
    <message>
        <source>Read non float service items</source>
        <translation>Nicht-Gleitkomma-Serviceeinträge lesen</translation>
    </message>
    <message>
        <source>Write non float service items</source>
        <translation>Nicht-Gleitkomma-Serviceeinträge schreiben</translation>
    </message>
    <message>
        <source>Read factory pairs parameters (%d)</source>
        <translation>Werks-Wertepaare lesen (%d)</translation>
    </message>
    <message>
        <source>Write factory pairs parameters (%d)</source>
        <translation>Werks-Wertepaare schreiben (%d)</translation>
    </message>
    <message>
        <source>Reset Customer/Factory parameters in EEPROM</source>
        <translation>Kunden-/Werksparameter im EEPROM zurücksetzen</translation>
    </message>
    <message>
        <source>Probe length automatic calculation</source>
        <translation>Automatische Berechnung der Sondenlänge</translation>
    </message>
    <message>
        <source>Offset automatic calculation</source>
        <translation>Automatische Offsetberechnung</translation>
    </message>
    <message>
        <source>Oscilloscope function</source>
        <translation>Oszilloskopfunktion</translation>
    </message>
    <message>
        <source>Set Small/Large Window</source>
        <translation>Kleines/großes Fenster einstellen</translation>
    </message>
    <message>
        <source>VCO Calibration and voltages calculation</source>
        <translation>VCO-Kalibrierung und Spannungsberechnung</translation>
    </message>
    <message>
        <source>Read Status History</source>
        <translation>Statushistorie lesen</translation>
    </message>
    <message>
        <source>Read Measure Status History</source>
        <translation>Historie des Messstatus lesen</translation>
    </message>
    <message>
        <source>Read Oscilloscope data...</source>
        <translation>Oszilloskopdaten lesen...</translation>
    </message>
    <message>
        <source>Read Oscilloscope data points(%d/%d)</source>
        <translation>Oszilloskop-Datenpunkte lesen (%d/%d)</translation>
    </message>
    <message>
        <source>The given height of the tank is not correct!</source>
        <translation>Die angegebene Behälterhöhe ist nicht korrekt!</translation>
    </message>
    <message>
        <source>The specified probe length is not correct!</source>
        <translation>Die angegebene Sondenlänge ist nicht korrekt!</translation>
    </message>
    <message>
        <source>The specified dead zone is not correct!</source>
        <translation>Die angegebene Blockdistanz ist nicht korrekt!</translation>
    </message>
    <message>
        <source>The specified detection delay is not correct!</source>
        <translation>Die angegebene Erkennungsverzögerung ist nicht korrekt!</translation>
    </message>
    <message>
        <source>The assignment value of 20mA is not correct!</source>
        <translation>Der Zuordnungswert für 20 mA ist nicht korrekt!</translation>
    </message>
    <message>
        <source>The assignment value of 4mA is not correct!</source>
        <translation>Der Zuordnungswert für 4 mA ist nicht korrekt!</translation>
    </message>
    <message>
        <source>The device&apos;s parameter list lacks a setting to check!</source>
        <translation>In der Parameterliste des Geräts fehlt eine zu prüfende Einstellung!</translation>
    </message>
    <message>
        <source>Unknown error...</source>
        <translation>Unbekannter Fehler...</translation>
    </message>
    <message>
        <source>Please check the value!</source>
        <translation>Bitte prüfen Sie den Wert!</translation>
    </message>
</context>
<context>
    <name>THART_QelY310</name>
    <message>
        <source>Read Device variables (EXT)</source>
        <translation>Gerätevariablen lesen (EXT)</translation>
    </message>
</context>
<context>
    <name>THART_QelY310MeasBlock</name>
    <message>
        <source>No Echo</source>
        <translation>Kein Echo</translation>
    </message>
    <message>
        <source>Err2</source>
        <translation>Err2</translation>
    </message>
    <message>
        <source>Hardware error (EEPROM communication error)</source>
        <translation>Hardwarefehler (EEPROM-Kommunikationsfehler)</translation>
    </message>
    <message>
        <source>Err3</source>
        <translation>Err3</translation>
    </message>
    <message>
        <source>Parameter checksum error</source>
        <translation>Prüfsummenfehler der Parameter</translation>
    </message>
    <message>
        <source>Err16</source>
        <translation>Err16</translation>
    </message>
    <message>
        <source>Linearization table error: monotonicity error in the input (level) side of the table</source>
        <translation>Fehler der Linearisierungstabelle: Eingangsseite (Füllstand) nicht monoton</translation>
    </message>
    <message>
        <source>Err13</source>
        <translation>Err13</translation>
    </message>
    <message>
        <source>Linearization table error: monotonicity error in the output (volume or mass) side of the table</source>
        <translation>Fehler der Linearisierungstabelle: Ausgangsseite (Volumen oder Masse) nicht monoton</translation>
    </message>
    <message>
        <source>Err14</source>
        <translation>Err14</translation>
    </message>
    <message>
        <source>Linearization error: Less than two items are in the table</source>
        <translation>Linearisierungsfehler: weniger als zwei Einträge in der Tabelle</translation>
    </message>
    <message>
        <source>Err12</source>
        <translation>Err12</translation>
    </message>
    <message>
        <source>Linearization table error: The measured level is greater than the highest level of the table&apos;s input side</source>
        <translation>Fehler der Linearisierungstabelle: der gemessene Füllstand ist größer als der höchste Füllstand der Eingangsseite</translation>
    </message>
    <message>
        <source>Err15</source>
        <translation>Err15</translation>
    </message>
    <message>
        <source>Hardware error (Analogue card failure)</source>
        <translation>Hardwarefehler (Ausfall der Analogkarte)</translation>
    </message>
    <message>
        <source>Err18</source>
        <translation>Err18</translation>
    </message>
    <message>
        <source>Sensor or calibration error (Measured value is in the far-blocking zone)</source>
        <translation>Sensor- oder Kalibrierfehler (Messwert liegt im fernen Ausblendbereich)</translation>
    </message>
    <message>
        <source>Err7</source>
        <translation>Err7</translation>
    </message>
    <message>
        <source>Sensor or calibration error (Measured value is in the close-end dead-zone)</source>
        <translation>Sensor- oder Kalibrierfehler (Messwert liegt in der Blockdistanz)</translation>
    </message>
    <message>
        <source>Err5</source>
        <translation>Err5</translation>
    </message>
    <message>
        <source>Temperature sensor error</source>
        <translation>Fehler des Temperatursensors</translation>
    </message>
    <message>
        <source>Temp. Error</source>
        <translation>Temp.-Fehler</translation>
    </message>
    <message>
        <source>Display overflow</source>
        <translation>Anzeigeüberlauf</translation>
    </message>
    <message>
        <source>Err4</source>
        <translation>Err4</translation>
    </message>
    <message>
        <source>Relay error (hardware error)</source>
        <translation>Relaisfehler (Hardwarefehler)</translation>
    </message>
    <message>
        <source>Relay Error</source>
        <translation>Relaisfehler</translation>
    </message>
    <message>
        <source>Incorrect parameter values. Stored parameters are damaged (Automatically corrected internal error)</source>
        <translation>Falsche Parameterwerte. Gespeicherte Parameter sind beschädigt (automatisch korrigierter interner Fehler)</translation>
    </message>
    <message>
        <source>Err17</source>
        <translation>Err17</translation>
    </message>
    <message>
        <source>Sensor calibration error</source>
        <translation>Fehler der Sensorkalibrierung</translation>
    </message>
    <message>
        <source>Calibration error</source>
        <translation>Kalibrierfehler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
</context>
<context>
    <name>THART_QelY320</name>
    <message>
        <source>Min. distance</source>
        <translation>Min. Distanz</translation>
    </message>
    <message>
        <source>Level Amplitude</source>
        <translation>Amplitude des Füllstands</translation>
    </message>
    <message>
        <source>Level position in the window</source>
        <translation>Füllstandsposition im Fenster</translation>
    </message>
    <message>
        <source>Read threshold curve destriptor pages (%0.2d/%0.2d)</source>
        <translation>Seiten der Schwellenkurvenbeschreibung lesen (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Read threshold curve destriptor page (%0.2d)</source>
        <translation>Seite der Schwellenkurvenbeschreibung lesen (%0.2d)</translation>
    </message>
    <message>
        <source>Write threshold curve destriptor pages (%0.2d/%0.2d)</source>
        <translation>Seiten der Schwellenkurvenbeschreibung schreiben (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Write threshold curve destriptor page (%0.2d)</source>
        <translation>Seite der Schwellenkurvenbeschreibung schreiben (%0.2d)</translation>
    </message>
    <message>
        <source>Read ID Tables data</source>
        <translation>Daten der ID-Tabellen lesen</translation>
    </message>
    <message>
        <source>Write ID Tables data</source>
        <translation>Daten der ID-Tabellen schreiben</translation>
    </message>
    <message>
        <source>Enter/Exit device simulation mode</source>
        <translation>Simulationsmodus des Geräts ein/aus</translation>
    </message>
    <message>
        <source>Reserve voltage</source>
        <translation>Reservespannung</translation>
    </message>
    <message>
        <source>Reserve voltage minimum</source>
        <translation>Minimum der Reservespannung</translation>
    </message>
    <message>
        <source>Inner Error code</source>
        <translation>Interner Fehlercode</translation>
    </message>
    <message>
        <source>Head of flow</source>
        <translation>Durchflusshöhe</translation>
    </message>
    <message>
        <source>TOT1</source>
        <translation>TOT1</translation>
    </message>
    <message>
        <source>TOT2</source>
        <translation>TOT2</translation>
    </message>
    <message>
        <source>Current generator status (measured current)</source>
        <translation>Status des Stromgenerators (gemessener Strom)</translation>
    </message>
    <message>
        <source>%1: gain multiplier %2</source>
        <translation>%1: Verstärkungsfaktor %2</translation>
    </message>
    <message>
        <source>%1: automatic width, relative</source>
        <translation>%1: automatische Breite, relativ</translation>
    </message>
    <message>
        <source>%1: automatic height, relative</source>
        <translation>%1: automatische Höhe, relativ</translation>
    </message>
    <message>
        <source>%1: automatic width, absolute</source>
        <translation>%1: automatische Breite, absolut</translation>
    </message>
    <message>
        <source>%1: automatic height, absolute</source>
        <translation>%1: automatische Höhe, absolut</translation>
    </message>
    <message>
        <source>start point</source>
        <translation>Startpunkt</translation>
    </message>
    <message>
        <source>mid point</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>end point</source>
        <translation>Endpunkt</translation>
    </message>
    <message>
        <source>%1: %2, distance</source>
        <translation>%1: %2, Distanz</translation>
    </message>
    <message>
        <source>%1: %2, A/D value</source>
        <translation>%1: %2, A/D-Wert</translation>
    </message>
    <message>
        <source>mask %1</source>
        <translation>Maske %1</translation>
    </message>
    <message>
        <source>%1: %2, width</source>
        <translation>%1: %2, Breite</translation>
    </message>
    <message>
        <source>Threshold settings initialised</source>
        <translation>Schwellwerteinstellungen initialisiert</translation>
    </message>
    <message>
        <source>Transmit peak amplitude</source>
        <translation>Amplitude des Sendeimpulses</translation>
    </message>
    <message>
        <source>Threshold gain</source>
        <translation>Schwellwertverstärkung</translation>
    </message>
    <message>
        <source>Fixed threshold</source>
        <translation>Fester Schwellwert</translation>
    </message>
    <message>
        <source>User set</source>
        <translation>Benutzersatz</translation>
    </message>
    <message>
        <source>Calibration set</source>
        <translation>Kalibriersatz</translation>
    </message>
    <message>
        <source>Zero-level distance</source>
        <translation>Nullniveau-Distanz</translation>
    </message>
    <message>
        <source>Measured value assigned to 4mA</source>
        <translation>Messwert für 4 mA</translation>
    </message>
    <message>
        <source>Measured value assigned to 20mA</source>
        <translation>Messwert für 20 mA</translation>
    </message>
    <message>
        <source>Threshold offset</source>
        <translation>Schwellwert-Offset</translation>
    </message>
    <message>
        <source>Detected peaks number</source>
        <translation>Anzahl erkannter Spitzen</translation>
    </message>
    <message>
        <source>Selected echo power</source>
        <translation>Leistung des gewählten Echos</translation>
    </message>
    <message>
        <source>Echo loss / shooting rate</source>
        <translation>Echoverlust / Messrate</translation>
    </message>
    <message>
        <source>Level change speed</source>
        <translation>Geschwindigkeit der Füllstandsänderung</translation>
    </message>
    <message>
        <source>Hardware code</source>
        <translation>Hardwarecode</translation>
    </message>
    <message>
        <source>Sample of the transmit pulse&apos;s rise</source>
        <translation>Abtastwert des Anstiegs des Sendeimpulses</translation>
    </message>
    <message>
        <source>Distance of one sample</source>
        <translation>Distanz eines Abtastwerts</translation>
    </message>
    <message>
        <source>Second distance correction</source>
        <translation>Zweite Distanzkorrektur</translation>
    </message>
    <message>
        <source>Calibrated distance offset</source>
        <translation>Kalibrierter Distanz-Offset</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>Abtastwerte</translation>
    </message>
</context>
<context>
    <name>THART_QelY320MeasBlock</name>
    <message>
        <source>No echo</source>
        <translation>Kein Echo</translation>
    </message>
    <message>
        <source>EEProm comm. error, HW error</source>
        <translation>EEPROM-Kommunikationsfehler, HW-Fehler</translation>
    </message>
    <message>
        <source>EEProm checksum error, Logical error in any block</source>
        <translation>EEPROM-Prüfsummenfehler, logischer Fehler in einem Block</translation>
    </message>
    <message>
        <source>VM table error: L values monotonicity error</source>
        <translation>Fehler der VM-Tabelle: L-Werte nicht monoton</translation>
    </message>
    <message>
        <source>VM table error: R values monotonicity error</source>
        <translation>Fehler der VM-Tabelle: R-Werte nicht monoton</translation>
    </message>
    <message>
        <source>VM table error: Item count &lt; 2</source>
        <translation>Fehler der VM-Tabelle: weniger als 2 Einträge</translation>
    </message>
    <message>
        <source>VM table error: table overloaded</source>
        <translation>Fehler der VM-Tabelle: Tabelle überfüllt</translation>
    </message>
    <message>
        <source>EEPROM was uninitialized, Factory defaulted</source>
        <translation>EEPROM war nicht initialisiert, auf Werkseinstellung gesetzt</translation>
    </message>
    <message>
        <source>Long fall, Long finish</source>
        <translation>Langer Abfall, langes Ende</translation>
    </message>
    <message>
        <source>TANK full</source>
        <translation>Behälter VOLL</translation>
    </message>
    <message>
        <source>Echo in far blocking range</source>
        <translation>Echo im fernen Ausblendbereich</translation>
    </message>
    <message>
        <source>Temperature sensor error</source>
        <translation>Fehler des Temperatursensors</translation>
    </message>
    <message>
        <source>Calculation overflow or display formating error</source>
        <translation>Rechenüberlauf oder Anzeigeformatfehler</translation>
    </message>
    <message>
        <source>Relay state update error</source>
        <translation>Fehler beim Aktualisieren des Relaiszustands</translation>
    </message>
    <message>
        <source>Internal integrity error</source>
        <translation>Interner Integritätsfehler</translation>
    </message>
    <message>
        <source>Sensor power faliure</source>
        <translation>Ausfall der Sensorversorgung</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Füllstand</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Durchfluss</translation>
    </message>
    <message>
        <source>Ullage volume</source>
        <translation>Leervolumen</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>Dist</translation>
    </message>
    <message>
        <source>Lev</source>
        <translation>Fst</translation>
    </message>
    <message>
        <source>Vol</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>UVol</source>
        <translation>LVol</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>THangTerjedeseSelectForm</name>
    <message>
        <source>Sound Velocity...</source>
        <translation>Schallgeschwindigkeit...</translation>
    </message>
    <message>
        <source>Sound Velocity table</source>
        <translation>Tabelle der Schallgeschwindigkeiten</translation>
    </message>
    <message>
        <source>Material (Gas) Name</source>
        <translation>Name des Stoffes (Gases)</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>The following table contains the sound velocity of various gases measured at 20°C !</source>
        <translation>Die folgende Tabelle enthält die bei 20 °C gemessene Schallgeschwindigkeit verschiedener Gase!</translation>
    </message>
    <message>
        <source>1ft=0.3048 meter</source>
        <translation>1 ft = 0,3048 Meter</translation>
    </message>
    <message>
        <source>meter/ft</source>
        <translation>Meter/ft</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sound Velocity</source>
        <translation>Schallgeschwindigkeit</translation>
    </message>
</context>
<context>
    <name>TListMapViewerForm</name>
    <message>
        <source>Echo Diagram - Diagram Viewer</source>
        <translation>Echodiagramm – Diagrammbetrachter</translation>
    </message>
    <message>
        <source>Device Echo map data file|*.dat</source>
        <translation>Echokarten-Datendatei des Geräts|*.dat</translation>
    </message>
    <message>
        <source>Amplitude [ADInc.]</source>
        <translation>Amplitude [AD-Inkr.]</translation>
    </message>
    <message>
        <source>AD inc.</source>
        <translation>AD-Inkr.</translation>
    </message>
    <message>
        <source>Threshold (AD inc.)</source>
        <translation>Schwelle (AD-Inkr.)</translation>
    </message>
    <message>
        <source>Echo list (AD inc.)</source>
        <translation>Echoliste (AD-Inkr.)</translation>
    </message>
    <message>
        <source>Selected peak</source>
        <translation>Gewählte Spitze</translation>
    </message>
    <message>
        <source>Proximity measurement is active.</source>
        <translation>Nahbereichsmessung ist aktiv.</translation>
    </message>
    <message>
        <source>Max. Distance (P%0.2d=%0.3f%s)</source>
        <translation>Max. Distanz (P%0.2d=%0.3f%s)</translation>
    </message>
    <message>
        <source>Zero-level Distance (P%0.2d=%0.3f%s)</source>
        <translation>Abstand des Nullniveaus (P%0.2d=%0.3f%s)</translation>
    </message>
    <message>
        <source>Dead zone<byte value="xd"/>(Min. Distance, P%0.2d=%0.3f%s)</source>
        <translation>Blockdistanz<byte value="xd"/>(Min. Distanz, P%0.2d=%0.3f%s)</translation>
    </message>
    <message>
        <source>Load echo data from file...</source>
        <translation>Echodaten aus Datei laden...</translation>
    </message>
    <message>
        <source>ADInc.</source>
        <translation>AD-Inkr.</translation>
    </message>
    <message>
        <source>Echo Diagram - Diagram Viewer - %1</source>
        <translation>Echodiagramm – Diagrammbetrachter – %1</translation>
    </message>
</context>
<context>
    <name>TLogForm</name>
    <message>
        <source>Log Window</source>
        <translation>Protokollfenster</translation>
    </message>
    <message>
        <source>Communication Log.</source>
        <translation>Kommunikationsprotokoll.</translation>
    </message>
    <message>
        <source>Error Log.</source>
        <translation>Fehlerprotokoll.</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Systime</source>
        <translation>Systemzeit</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Text file|*.txt</source>
        <translation>Textdatei|*.txt</translation>
    </message>
    <message>
        <source> - Node [%0.2d]</source>
        <translation> – Knoten [%0.2d]</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy|Copies the selection and puts it on the Clipboard</source>
        <translation>Kopieren|Kopiert die Auswahl in die Zwischenablage</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation>In Datei speichern...</translation>
    </message>
    <message>
        <source>Auto append to file</source>
        <translation>Automatisch an Datei anhängen</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Speichern erfolgreich.</translation>
    </message>
    <message>
        <source>Continue saving the file was last used?<byte value="xd"/>
Last used file is: %s</source>
        <translation>In die zuletzt verwendete Datei weiterspeichern?<byte value="xd"/>
Zuletzt verwendete Datei: %s</translation>
    </message>
    <message>
        <source>Error!<byte value="xd"/>
Create or open the specified file failed!</source>
        <translation>Fehler!<byte value="xd"/>
Die angegebene Datei konnte nicht erstellt oder geöffnet werden!</translation>
    </message>
    <message>
        <source>Save the log to file...</source>
        <translation>Protokoll in Datei speichern...</translation>
    </message>
</context>
<context>
    <name>TLoggerFrame</name>
    <message>
        <source>This feature is not available for this type of device!</source>
        <translation>Diese Funktion ist für diesen Gerätetyp nicht verfügbar!</translation>
    </message>
    <message>
        <source>Logging mode - Operating mode:</source>
        <translation>Aufzeichnungsmodus – Betriebsart:</translation>
    </message>
    <message>
        <source>No logging</source>
        <translation>Keine Aufzeichnung</translation>
    </message>
    <message>
        <source>Linear logging</source>
        <translation>Lineare Aufzeichnung</translation>
    </message>
    <message>
        <source>Event-controlled logging when the primary value changes</source>
        <translation>Ereignisgesteuerte Aufzeichnung bei Änderung des Primärwerts</translation>
    </message>
    <message>
        <source>Event-controlled logging when primary value changes</source>
        <translation>Ereignisgesteuerte Aufzeichnung bei Änderung des Primärwerts</translation>
    </message>
    <message>
        <source>Event-controlled logging when the primary value gets out of range</source>
        <translation>Ereignisgesteuerte Aufzeichnung, wenn der Primärwert den Bereich verlässt</translation>
    </message>
    <message>
        <source>Logging of errors and warnings</source>
        <translation>Aufzeichnung von Fehlern und Warnungen</translation>
    </message>
    <message>
        <source>Logging of all errors and warnings</source>
        <translation>Aufzeichnung aller Fehler und Warnungen</translation>
    </message>
    <message>
        <source>Logging of errors only</source>
        <translation>Nur Fehler aufzeichnen</translation>
    </message>
    <message>
        <source>Logging of NoEcho only</source>
        <translation>Nur &quot;Kein Echo&quot; aufzeichnen</translation>
    </message>
    <message>
        <source>Logging of changes in status</source>
        <translation>Aufzeichnung von Statusänderungen</translation>
    </message>
    <message>
        <source>Logging of change in status</source>
        <translation>Aufzeichnung von Statusänderungen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Real-time clock:</source>
        <translation>Echtzeituhr:</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>Systemzeit</translation>
    </message>
    <message>
        <source>Set the current system time</source>
        <translation>Aktuelle Systemzeit setzen</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>Monat:</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Tag:</translation>
    </message>
    <message>
        <source>Clock:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>abs</source>
        <translation>abs</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>TLx550ProDevTankSiloFrame</name>
    <message>
        <source>Calculation Mode:</source>
        <translation>Berechnungsart:</translation>
    </message>
    <message>
        <source>Formula (P40-46)</source>
        <translation>Formel (P40-46)</translation>
    </message>
</context>
<context>
    <name>TMUT847AdditionalModemSettingsForm</name>
    <message>
        <source>Modem additional settings...</source>
        <translation>Weitere Modemeinstellungen...</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Serial communication mode:</source>
        <translation>Serielle Kommunikationsart:</translation>
    </message>
    <message>
        <source>Bluetooth modul state</source>
        <translation>Zustand des Bluetooth-Moduls</translation>
    </message>
    <message>
        <source>Modem settings</source>
        <translation>Modemeinstellungen</translation>
    </message>
    <message>
        <source>Loop power &amp;&amp; RS settings:</source>
        <translation>Schleifenspeisung &amp;&amp; RS:</translation>
    </message>
    <message>
        <source>Read Modem version, status and settings info</source>
        <translation>Version, Status und Einstellungen des Modems lesen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Reset modem settings to default (Send reset command)</source>
        <translation>Modemeinstellungen auf Standard zurücksetzen (Reset-Befehl senden)</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Bluetooth module settings</source>
        <translation>Einstellungen des Bluetooth-Moduls</translation>
    </message>
    <message>
        <source>Bluetooth module state:</source>
        <translation>Zustand des Bluetooth-Moduls:</translation>
    </message>
    <message>
        <source>Bluetooth additional name:</source>
        <translation>Zusätzlicher Bluetooth-Name:</translation>
    </message>
    <message>
        <source>Set Name</source>
        <translation>Namen setzen</translation>
    </message>
    <message>
        <source>Bluetooth pairing PIN code:</source>
        <translation>Bluetooth-Kopplungs-PIN:</translation>
    </message>
    <message>
        <source>Change PIN code</source>
        <translation>PIN-Code ändern</translation>
    </message>
    <message>
        <source>Special commands</source>
        <translation>Sonderbefehle</translation>
    </message>
    <message>
        <source>Switch to Bluetooth-serial mode</source>
        <translation>In den Bluetooth-seriellen Modus schalten</translation>
    </message>
    <message>
        <source>Switch to BT-serial mode</source>
        <translation>In den BT-seriellen Modus schalten</translation>
    </message>
    <message>
        <source>Switch to USB-serial mode</source>
        <translation>In den USB-seriellen Modus schalten</translation>
    </message>
    <message>
        <source>Switch the modem in standby mode</source>
        <translation>Modem in den Standby-Modus schalten</translation>
    </message>
    <message>
        <source>Switch to sleep mode</source>
        <translation>In den Schlafmodus schalten</translation>
    </message>
    <message>
        <source>If the settings are changed automatically sends them...</source>
        <translation>Geänderte Einstellungen automatisch senden...</translation>
    </message>
    <message>
        <source>Send settings immediately</source>
        <translation>Einstellungen sofort senden</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Loop Power &amp; RS Off</source>
        <translation>Schleifenspeisung &amp; RS aus</translation>
    </message>
    <message>
        <source>Loop Power &amp; RS On</source>
        <translation>Schleifenspeisung &amp; RS ein</translation>
    </message>
    <message>
        <source>Only RS On</source>
        <translation>Nur RS ein</translation>
    </message>
    <message>
        <source>BT Module Off</source>
        <translation>BT-Modul aus</translation>
    </message>
    <message>
        <source>BT Module On</source>
        <translation>BT-Modul ein</translation>
    </message>
    <message>
        <source>Open the communication port is in progress...</source>
        <translation>Kommunikationsport wird geöffnet...</translation>
    </message>
    <message>
        <source>Status: %d</source>
        <translation>Status: %d</translation>
    </message>
    <message>
        <source>Error: %d</source>
        <translation>Fehler: %d</translation>
    </message>
    <message>
        <source>USB-serial</source>
        <translation>USB-seriell</translation>
    </message>
    <message>
        <source>BT-serial</source>
        <translation>BT-seriell</translation>
    </message>
    <message>
        <source>BT module Ok, present.</source>
        <translation>BT-Modul OK, vorhanden.</translation>
    </message>
    <message>
        <source>BT module not present.</source>
        <translation>BT-Modul nicht vorhanden.</translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
Are you sure that the modem switches to standby mode? <byte value="xd"/>
If the modem switches to standby (sleep) mode it is referred to as the modem only to wake up pressing the buttons found on the side or by reconnecting!</source>
        <translation>Achtung!<byte value="xd"/>
Soll das Modem wirklich in den Standby-Modus schalten? <byte value="xd"/>
Im Standby-(Schlaf-)Modus wacht das Modem nur durch Drücken der seitlichen Tasten oder durch erneutes Anschließen wieder auf!</translation>
    </message>
    <message>
        <source>Can not find selectable communications port with Bluetooth!<byte value="xd"/>
Please check your Bluetooth modem and/or a pair of!</source>
        <translation>Es wurde kein wählbarer Bluetooth-Kommunikationsport gefunden!<byte value="xd"/>
Bitte prüfen Sie Ihr Bluetooth-Modem und/oder dessen Kopplung!</translation>
    </message>
    <message>
        <source>Automatically it failed to find Bluetooth modem for your USB communication port!<byte value="xd"/>
Please check your Bluetooth modem and/or a pair of!</source>
        <translation>Zu Ihrem USB-Kommunikationsport wurde automatisch kein Bluetooth-Modem gefunden!<byte value="xd"/>
Bitte prüfen Sie Ihr Bluetooth-Modem und/oder dessen Kopplung!</translation>
    </message>
    <message>
        <source>Or you want to choose your existing Bluetooth ports one?<byte value="xd"/>
<byte value="xd"/>
Attention!<byte value="xd"/>
In this case, &quot;foreign&quot; Bluetooth (not part of the modem currently being used) ports can be selected!</source>
        <translation>Oder möchten Sie einen Ihrer vorhandenen Bluetooth-Ports wählen?<byte value="xd"/>
<byte value="xd"/>
Achtung!<byte value="xd"/>
In diesem Fall können auch &quot;fremde&quot; Bluetooth-Ports (die nicht zum verwendeten Modem gehören) gewählt werden!</translation>
    </message>
    <message>
        <source>Ok - Communication log Enabled</source>
        <translation>OK – Kommunikationsprotokoll eingeschaltet</translation>
    </message>
    <message>
        <source>Are you sure abort the current process?</source>
        <translation>Möchten Sie den laufenden Vorgang wirklich abbrechen?</translation>
    </message>
    <message>
        <source>The settings changed but not saved!<byte value="xd"/>
Are you sure exit whitout save the changed settings?</source>
        <translation>Die Einstellungen wurden geändert, aber nicht gespeichert!<byte value="xd"/>
Möchten Sie wirklich beenden, ohne die Änderungen zu speichern?</translation>
    </message>
    <message>
        <source>Settings read / write...</source>
        <translation>Einstellungen lesen / schreiben...</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>The modem settings read failed!<byte value="xd"/>
Please check the modem and try again!</source>
        <translation>Das Lesen der Modemeinstellungen ist fehlgeschlagen!<byte value="xd"/>
Bitte prüfen Sie das Modem und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>No Error Cmd Successfull</source>
        <translation>Kein Fehler, Befehl erfolgreich</translation>
    </message>
    <message>
        <source>Device Port Not Open</source>
        <translation>Geräteport nicht geöffnet</translation>
    </message>
    <message>
        <source>Device Busy</source>
        <translation>Gerät beschäftigt</translation>
    </message>
    <message>
        <source>No Answer - TimeOut</source>
        <translation>Keine Antwort - Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Unknow Command</source>
        <translation>Unbekannter Befehl</translation>
    </message>
    <message>
        <source>Command Length Error</source>
        <translation>Befehlslängenfehler</translation>
    </message>
    <message>
        <source>Command Checksum Error</source>
        <translation>Befehlsprüfsummenfehler</translation>
    </message>
    <message>
        <source>Illegal Command Error</source>
        <translation>Unzulässiger Befehl</translation>
    </message>
    <message>
        <source>Illegal Baud Error</source>
        <translation>Unzulässige Baudrate</translation>
    </message>
    <message>
        <source>No Data Frame To Send</source>
        <translation>Kein Datenrahmen zum Senden</translation>
    </message>
    <message>
        <source>Send Data Not Successfull</source>
        <translation>Senden der Daten fehlgeschlagen</translation>
    </message>
    <message>
        <source>Frame Error</source>
        <translation>Rahmenfehler</translation>
    </message>
    <message>
        <source>Command Slave Error</source>
        <translation>Slave-Befehlsfehler</translation>
    </message>
    <message>
        <source>Not Compatible Device</source>
        <translation>Nicht kompatibles Gerät</translation>
    </message>
    <message>
        <source>Dev. Answered Error - See Error Code</source>
        <translation>Gerät meldet Fehler - siehe Fehlercode</translation>
    </message>
    <message>
        <source>This Cmd. Not Implemented This Comm. Mode</source>
        <translation>Dieser Befehl ist in diesem Kommunikationsmodus nicht verfügbar</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Try Open Port But Error Open Port</source>
        <translation>Port konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The default PIN code is %1</source>
        <translation>Der Standard-PIN-Code ist %1</translation>
    </message>
    <message>
        <source>Settings sent.</source>
        <translation>Einstellungen gesendet.</translation>
    </message>
    <message>
        <source>The settings were not sent to the modem.</source>
        <translation>Die Einstellungen wurden nicht an das Modem gesendet.</translation>
    </message>
    <message>
        <source>Settings read.</source>
        <translation>Einstellungen gelesen.</translation>
    </message>
    <message>
        <source>The modem&apos;s settings were not read.</source>
        <translation>Die Einstellungen des Modems wurden nicht gelesen.</translation>
    </message>
    <message>
        <source>Loop power and RS sent.</source>
        <translation>Schleifenspeisung und RS gesendet.</translation>
    </message>
    <message>
        <source>The loop power and RS settings were not sent to the modem.</source>
        <translation>Schleifenspeisung und RS wurden nicht an das Modem gesendet.</translation>
    </message>
    <message>
        <source>Bluetooth module on.</source>
        <translation>Bluetooth-Modul ein.</translation>
    </message>
    <message>
        <source>Bluetooth module off.</source>
        <translation>Bluetooth-Modul aus.</translation>
    </message>
    <message>
        <source>The Bluetooth module was not switched on.</source>
        <translation>Das Bluetooth-Modul wurde nicht eingeschaltet.</translation>
    </message>
    <message>
        <source>The Bluetooth module was not switched off.</source>
        <translation>Das Bluetooth-Modul wurde nicht ausgeschaltet.</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; set.</source>
        <translation>Name &quot;%1&quot; gesetzt.</translation>
    </message>
    <message>
        <source>The Bluetooth name was not set.</source>
        <translation>Der Bluetooth-Name wurde nicht gesetzt.</translation>
    </message>
    <message>
        <source>PIN code changed.</source>
        <translation>PIN-Code geändert.</translation>
    </message>
    <message>
        <source>The PIN code was not changed.</source>
        <translation>Der PIN-Code wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Settings reset to defaults.</source>
        <translation>Einstellungen auf Standard zurückgesetzt.</translation>
    </message>
    <message>
        <source>The modem&apos;s settings were not reset.</source>
        <translation>Die Einstellungen des Modems wurden nicht zurückgesetzt.</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Standby (sleep) mode.</source>
        <translation>Standby-(Schlaf-)Modus.</translation>
    </message>
    <message>
        <source>The modem did not confirm the switch to standby (sleep) mode.</source>
        <translation>Das Modem hat das Umschalten in den Standby-(Schlaf-)Modus nicht bestätigt.</translation>
    </message>
    <message>
        <source>The modem is in standby (sleep) mode now.<byte value="xd"/>
It wakes up only by the buttons on its side or when it is connected again.</source>
        <translation>Das Modem ist jetzt im Standby-(Schlaf-)Modus.<byte value="xd"/>
Es wacht nur durch die seitlichen Tasten oder durch erneutes Anschließen wieder auf.</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>Rx</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>TimeOut</source>
        <translation>Zeitablauf</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Idle-StepNextCmd</source>
        <translation>Frei – nächster Befehl</translation>
    </message>
    <message>
        <source>WaitBTFound</source>
        <translation>Wartet auf BT-Modul</translation>
    </message>
    <message>
        <source>WaitSwitchToBTSerMode</source>
        <translation>Wartet auf BT-Seriell-Modus</translation>
    </message>
    <message>
        <source>WaitConnectTo</source>
        <translation>Wartet auf Verbindung</translation>
    </message>
    <message>
        <source>The communication port %1 disappeared or no longer exists!<byte value="xd"/>
Check the Modem and / or the communication port!</source>
        <translation>Der Kommunikationsport %1 ist verschwunden oder existiert nicht mehr!<byte value="xd"/>
Prüfen Sie das Modem und/oder den Kommunikationsport!</translation>
    </message>
    <message>
        <source>Ok - Communication log Disabled</source>
        <translation>OK – Kommunikationsprotokoll ausgeschaltet</translation>
    </message>
</context>
<context>
    <name>TMUT847SelectedBTPortForm</name>
    <message>
        <source>Selected Bluetooth Comport...</source>
        <translation>Gewählter Bluetooth-COM-Port...</translation>
    </message>
    <message>
        <source>Please select from the list of Bluetooth communications port which they subsequently want to use!</source>
        <translation>Bitte wählen Sie aus der Liste den Bluetooth-Kommunikationsport, den Sie künftig verwenden möchten!</translation>
    </message>
    <message>
        <source>Selected Comport:</source>
        <translation>Gewählter COM-Port:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please select Comport!</source>
        <translation>Bitte wählen Sie einen COM-Port!</translation>
    </message>
</context>
<context>
    <name>TMeasureConfig2FrameY320</name>
    <message>
        <source>Tertiary value source (TV):</source>
        <translation>Quelle des Tertiärwerts (TV):</translation>
    </message>
    <message>
        <source>Quaternary value source (QV):</source>
        <translation>Quelle des Quartärwerts (QV):</translation>
    </message>
</context>
<context>
    <name>TMeasureConfigFrameModes</name>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
</context>
<context>
    <name>TMeasureConfigFrameY320</name>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Measured distance</source>
        <translation>Gemessene Distanz</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Füllstand</translation>
    </message>
    <message>
        <source>Sensig distance (P03)</source>
        <translation>Erfassungsabstand (P03)</translation>
    </message>
    <message>
        <source>Measuring distances</source>
        <translation>Messabstände</translation>
    </message>
    <message>
        <source>Zero-level dist.:</source>
        <translation>Abstand Nullniveau:</translation>
    </message>
    <message>
        <source>Zero-level distance (P04)</source>
        <translation>Abstand des Nullniveaus (P04)</translation>
    </message>
    <message>
        <source>Minimum (P05):</source>
        <translation>Minimum (P05):</translation>
    </message>
    <message>
        <source>Sensing distance:</source>
        <translation>Erfassungsabstand:</translation>
    </message>
    <message>
        <source>Max. sensing distance (P03)</source>
        <translation>Max. Erfassungsabstand (P03)</translation>
    </message>
    <message>
        <source>Blocking</source>
        <translation>Ausblendung</translation>
    </message>
    <message>
        <source>Far end (P06):</source>
        <translation>Fernes Ende (P06):</translation>
    </message>
    <message>
        <source>If the value is zero, then far end blocking is disabled.</source>
        <translation>Bei null ist die Ausblendung am fernen Ende ausgeschaltet.</translation>
    </message>
    <message>
        <source>Measurement mode (PV source):</source>
        <translation>Messart (PV-Quelle):</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <source>Volume units:</source>
        <translation>Volumeneinheiten:</translation>
    </message>
    <message>
        <source>Mass units:</source>
        <translation>Masseeinheiten:</translation>
    </message>
    <message>
        <source>Flow units:</source>
        <translation>Durchflusseinheiten:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Secondary value source (SV):</source>
        <translation>Quelle des Sekundärwerts (SV):</translation>
    </message>
    <message>
        <source>TOT units:</source>
        <translation>TOT-Einheiten:</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Durchfluss</translation>
    </message>
    <message>
        <source>Ullage Volume</source>
        <translation>Leervolumen</translation>
    </message>
    <message>
        <source>Level%</source>
        <translation>Füllstand%</translation>
    </message>
    <message>
        <source>Volume%</source>
        <translation>Volumen%</translation>
    </message>
</context>
<context>
    <name>TMeasureConfigFrame_Lx330</name>
    <message>
        <source>Echo strength</source>
        <translation>Echostärke</translation>
    </message>
    <message>
        <source>Current output</source>
        <translation>Stromausgang</translation>
    </message>
    <message>
        <source>No rounding</source>
        <translation>Keine Rundung</translation>
    </message>
    <message>
        <source>Bargraph mode</source>
        <translation>Bargraph-Modus</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Messart</translation>
    </message>
    <message>
        <source>Engineering units</source>
        <translation>Technische Einheiten</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Programmed measuring range of the applications</source>
        <translation>Programmierter Messbereich der Anwendung</translation>
    </message>
    <message>
        <source>Measured distance</source>
        <translation>Gemessene Distanz</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Füllstand</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>Measuring distances</source>
        <translation>Messabstände</translation>
    </message>
    <message>
        <source>Maximum (P4):</source>
        <translation>Maximum (P4):</translation>
    </message>
    <message>
        <source>Minimum (P5):</source>
        <translation>Minimum (P5):</translation>
    </message>
    <message>
        <source>Blocking</source>
        <translation>Ausblendung</translation>
    </message>
    <message>
        <source>Far end (P6):</source>
        <translation>Fernes Ende (P6):</translation>
    </message>
    <message>
        <source>If the value is zero, does not active the far end blocking.</source>
        <translation>Bei null ist die Ausblendung am fernen Ende nicht aktiv.</translation>
    </message>
</context>
<context>
    <name>TMeasureConfigFrame_TM450</name>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Detection delay</source>
        <translation>Erkennungsverzögerung</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Blockdistanz</translation>
    </message>
    <message>
        <source>Current output</source>
        <translation>Stromausgang</translation>
    </message>
    <message>
        <source>Probe length</source>
        <translation>Sondenlänge</translation>
    </message>
    <message>
        <source>True tank height</source>
        <translation>Tatsächliche Behälterhöhe</translation>
    </message>
    <message>
        <source>Measuring distances</source>
        <translation>Messabstände</translation>
    </message>
    <message>
        <source>Tank height:</source>
        <translation>Behälterhöhe:</translation>
    </message>
    <message>
        <source>Probe length:</source>
        <translation>Sondenlänge:</translation>
    </message>
    <message>
        <source>Dead zone:</source>
        <translation>Blockdistanz:</translation>
    </message>
    <message>
        <source>Detection delay:</source>
        <translation>Erkennungsverzögerung:</translation>
    </message>
</context>
<context>
    <name>TMeasureConfigFrame_Y310</name>
    <message>
        <source>Measurement mode</source>
        <translation>Messart</translation>
    </message>
    <message>
        <source>Engineering units</source>
        <translation>Technische Einheiten</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Programmed value of P04</source>
        <translation>Programmierter Wert von P04</translation>
    </message>
    <message>
        <source>Measured distance</source>
        <translation>Gemessene Distanz</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Füllstand</translation>
    </message>
    <message>
        <source>Dead Zone (P5)</source>
        <translation>Blockdistanz (P5)</translation>
    </message>
    <message>
        <source>Measuring distances</source>
        <translation>Messabstände</translation>
    </message>
    <message>
        <source>Maximum (P4):</source>
        <translation>Maximum (P4):</translation>
    </message>
    <message>
        <source>Blocking</source>
        <translation>Ausblendung</translation>
    </message>
    <message>
        <source>Dead Zone (P5):</source>
        <translation>Blockdistanz (P5):</translation>
    </message>
</context>
<context>
    <name>TMeasureOptimalizeFrameY320</name>
    <message>
        <source>Level</source>
        <translation>Füllstand</translation>
    </message>
    <message>
        <source>Level descent rate (emptying speed):</source>
        <translation>Sinkgeschwindigkeit (Entleergeschwindigkeit):</translation>
    </message>
    <message>
        <source>Level elevation rate (filling speed):</source>
        <translation>Anstiegsgeschwindigkeit (Befüllgeschwindigkeit):</translation>
    </message>
    <message>
        <source>Damping time:</source>
        <translation>Dämpfungszeit:</translation>
    </message>
    <message>
        <source>Threshold offset:</source>
        <translation>Schwellenoffset:</translation>
    </message>
    <message>
        <source>Specific gravity:</source>
        <translation>Spezifisches Gewicht:</translation>
    </message>
    <message>
        <source>Echo selection</source>
        <translation>Echoauswahl</translation>
    </message>
    <message>
        <source>Selection of Echo within the measuring window:</source>
        <translation>Echoauswahl im Messfenster:</translation>
    </message>
    <message>
        <source>Measurement loss management</source>
        <translation>Verhalten bei Messausfall</translation>
    </message>
    <message>
        <source>Error delay:</source>
        <translation>Fehlerverzögerung:</translation>
    </message>
    <message>
        <source>Echo loss handling:</source>
        <translation>Verhalten bei Echoverlust:</translation>
    </message>
</context>
<context>
    <name>TMeasureOptimalizeFrame_Lx330</name>
    <message>
        <source>Angle of repose</source>
        <translation>Schüttwinkel</translation>
    </message>
    <message>
        <source>No angle of repose</source>
        <translation>Kein Schüttwinkel</translation>
    </message>
    <message>
        <source>Below 15°</source>
        <translation>Unter 15°</translation>
    </message>
    <message>
        <source>Over 15°</source>
        <translation>Über 15°</translation>
    </message>
    <message>
        <source>Dome Top Tank Compensation</source>
        <translation>Kompensation für Behälter mit Kuppeldach</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Zustand:</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Dämpfung</translation>
    </message>
    <message>
        <source>No damping</source>
        <translation>Keine Dämpfung</translation>
    </message>
    <message>
        <source>3 sec</source>
        <translation>3 s</translation>
    </message>
    <message>
        <source>6 sec</source>
        <translation>6 s</translation>
    </message>
    <message>
        <source>10 sec</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>30 sec</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>60 sec</source>
        <translation>60 s</translation>
    </message>
    <message>
        <source>100 sec</source>
        <translation>100 s</translation>
    </message>
    <message>
        <source>300 sec</source>
        <translation>300 s</translation>
    </message>
    <message>
        <source>600 sec</source>
        <translation>600 s</translation>
    </message>
    <message>
        <source>1000 sec</source>
        <translation>1000 s</translation>
    </message>
    <message>
        <source>Target tracking speed</source>
        <translation>Nachführgeschwindigkeit</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Spezial</translation>
    </message>
    <message>
        <source>Selection of Echo within the measuring window</source>
        <translation>Echoauswahl im Messfenster</translation>
    </message>
    <message>
        <source>With the highest amplitude</source>
        <translation>Mit der höchsten Amplitude</translation>
    </message>
    <message>
        <source>First one</source>
        <translation>Das erste</translation>
    </message>
    <message>
        <source>Largest one</source>
        <translation>Das größte</translation>
    </message>
    <message>
        <source>Echo-loss handling</source>
        <translation>Verhalten bei Echoverlust</translation>
    </message>
    <message>
        <source>Delayed</source>
        <translation>Verzögert</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Advance to full</source>
        <translation>Auf voll setzen</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>No echo-loss indication in case of empty tank/silo</source>
        <translation>Keine Echoverlustmeldung bei leerem Behälter/Silo</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Füllstand</translation>
    </message>
    <message>
        <source>Level elevation rate (filling speed):</source>
        <translation>Anstiegsgeschwindigkeit (Befüllgeschwindigkeit):</translation>
    </message>
    <message>
        <source>Level descent rate (emptying speed):</source>
        <translation>Sinkgeschwindigkeit (Entleergeschwindigkeit):</translation>
    </message>
    <message>
        <source>Blocking out of disturbing objects</source>
        <translation>Ausblendung von Störobjekten</translation>
    </message>
    <message>
        <source>Blocking out of object #2:</source>
        <translation>Ausblendung von Störobjekt Nr. 2:</translation>
    </message>
    <message>
        <source>Blocking out of object #1:</source>
        <translation>Ausblendung von Störobjekt Nr. 1:</translation>
    </message>
    <message>
        <source>Sound velocity at 20°C</source>
        <translation>Schallgeschwindigkeit bei 20 °C</translation>
    </message>
    <message>
        <source>Sound velocity - material selection table</source>
        <translation>Schallgeschwindigkeit – Tabelle zur Stoffauswahl</translation>
    </message>
    <message>
        <source>Manual echo selection</source>
        <translation>Manuelle Echoauswahl</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Medium desinty</source>
        <translation>Dichte des Mediums</translation>
    </message>
</context>
<context>
    <name>TMeasureOptimalizeFrame_TM450</name>
    <message>
        <source>Damping time</source>
        <translation>Dämpfungszeit</translation>
    </message>
    <message>
        <source>Damping time:</source>
        <translation>Dämpfungszeit:</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Input Distance</source>
        <translation>Eingabedistanz</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distanz:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>TMeasureOptimalizeFrame_Y310</name>
    <message>
        <source>Damping time</source>
        <translation>Dämpfungszeit</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Density of the medium</source>
        <translation>Dichte des Mediums</translation>
    </message>
    <message>
        <source>Specific gravity:</source>
        <translation>Spezifisches Gewicht:</translation>
    </message>
    <message>
        <source>Selection of Echo within the measuring window</source>
        <translation>Echoauswahl im Messfenster</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erstes</translation>
    </message>
    <message>
        <source>Highest Amplitude</source>
        <translation>Höchste Amplitude</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letztes</translation>
    </message>
    <message>
        <source>Threshold Value</source>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Füllstand</translation>
    </message>
    <message>
        <source>Level elevation rate (filling speed):</source>
        <translation>Anstiegsgeschwindigkeit (Befüllgeschwindigkeit):</translation>
    </message>
    <message>
        <source>Level descent rate (emptying speed):</source>
        <translation>Sinkgeschwindigkeit (Entleergeschwindigkeit):</translation>
    </message>
    <message>
        <source>Background Echo Image</source>
        <translation>Hintergrund-Echobild</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear saved background image</source>
        <translation>Gespeichertes Hintergrundbild löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save background image</source>
        <translation>Hintergrundbild speichern</translation>
    </message>
    <message>
        <source>Using saved background image</source>
        <translation>Gespeichertes Hintergrundbild verwenden</translation>
    </message>
    <message>
        <source>Background image:</source>
        <translation>Hintergrundbild:</translation>
    </message>
    <message>
        <source>EchoLoss Delay time Settings</source>
        <translation>Einstellung der Verzögerungszeit bei Echoverlust</translation>
    </message>
    <message>
        <source>Using EchoLoss Delay time</source>
        <translation>Verzögerungszeit bei Echoverlust verwenden</translation>
    </message>
    <message>
        <source>EchoLoss Delay time:</source>
        <translation>Verzögerungszeit bei Echoverlust:</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Not Present</source>
        <translation>Nicht vorhanden</translation>
    </message>
</context>
<context>
    <name>TModBusSettingsForm</name>
    <message>
        <source>ModBUS settings...</source>
        <translation>ModBUS-Einstellungen...</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>Baudrate:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ungerade</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parität:</translation>
    </message>
    <message>
        <source>One Stop Bit</source>
        <translation>Ein Stoppbit</translation>
    </message>
    <message>
        <source>Two Stop Bits</source>
        <translation>Zwei Stoppbits</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Stoppbits:</translation>
    </message>
    <message>
        <source>Timeout time:</source>
        <translation>Antwortzeitlimit (ms):</translation>
    </message>
    <message>
        <source>Gap time:</source>
        <translation>Pausenzeit:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TModemWaitWindow</name>
    <message>
        <source>Device read / write in progress...</source>
        <translation>Gerät wird gelesen / beschrieben...</translation>
    </message>
</context>
<context>
    <name>TMyCustomMaskEditEx</name>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>TMyParamItemHintWindow</name>
    <message>
        <source><byte value="xd"/>
Not assigned to parameter item!</source>
        <translation><byte value="xd"/>
Keinem Parameter zugeordnet!</translation>
    </message>
    <message>
        <source>greater than </source>
        <translation>größer als </translation>
    </message>
    <message>
        <source>less than </source>
        <translation>kleiner als </translation>
    </message>
    <message>
        <source>Value is Not Valid!<byte value="xd"/>
The possible values is:</source>
        <translation>Der Wert ist ungültig!<byte value="xd"/>
Mögliche Werte:</translation>
    </message>
</context>
<context>
    <name>TMySpinEdit</name>
    <message>
        <source>Value must be between %0:g and %1:g</source>
        <translation>Der Wert muss zwischen %0:g und %1:g liegen</translation>
    </message>
    <message>
        <source>This value lies outside the field&apos;s range, %0:g to %1:g.</source>
        <translation>Dieser Wert liegt außerhalb des Bereichs des Feldes, %0:g bis %1:g.</translation>
    </message>
    <message>
        <source>The parameter does not take this value.</source>
        <translation>Der Parameter nimmt diesen Wert nicht an.</translation>
    </message>
    <message>
        <source>Value must be at least %0:g</source>
        <translation>Der Wert muss mindestens %0:g sein</translation>
    </message>
    <message>
        <source>Value must be at most %0:g</source>
        <translation>Der Wert darf höchstens %0:g sein</translation>
    </message>
</context>
<context>
    <name>TNodeListForm</name>
    <message>
        <source>Open the communication port is in progress...</source>
        <translation>Kommunikationsport wird geöffnet...</translation>
    </message>
    <message>
        <source>Devices list</source>
        <translation>Geräteliste</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Messstelle</translation>
    </message>
    <message>
        <source>Descriptor</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Time Stamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>TX count</source>
        <translation>TX-Zähler</translation>
    </message>
    <message>
        <source>RX count</source>
        <translation>RX-Zähler</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Remote Programming</source>
        <translation>Fernprogrammierung</translation>
    </message>
    <message>
        <source>Load Settings from file...</source>
        <translation>Einstellungen aus Datei laden...</translation>
    </message>
    <message>
        <source>Load Device Settings from file</source>
        <translation>Geräteeinstellungen aus Datei laden</translation>
    </message>
    <message>
        <source>Save Settings to file...</source>
        <translation>Einstellungen in Datei speichern...</translation>
    </message>
    <message>
        <source>Save Device Settings to file</source>
        <translation>Geräteeinstellungen in Datei speichern</translation>
    </message>
    <message>
        <source>Trend Window On</source>
        <translation>Trendfenster ein</translation>
    </message>
    <message>
        <source>Show Device Trend Window</source>
        <translation>Trendfenster des Geräts anzeigen</translation>
    </message>
    <message>
        <source>Trend Window Close</source>
        <translation>Trendfenster schließen</translation>
    </message>
    <message>
        <source>Close Device Trend Window</source>
        <translation>Trendfenster des Geräts schließen</translation>
    </message>
    <message>
        <source>All Trend Window On</source>
        <translation>Alle Trendfenster ein</translation>
    </message>
    <message>
        <source>Close All Trend Window</source>
        <translation>Alle Trendfenster schließen</translation>
    </message>
    <message>
        <source>Show Device Status Window</source>
        <translation>Gerätestatusfenster anzeigen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Remote Calibration</source>
        <translation>Fernkalibrierung</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search device</source>
        <translation>Gerät suchen</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>Polling</translation>
    </message>
    <message>
        <source>Node Settings</source>
        <translation>Knoteneinstellungen</translation>
    </message>
    <message>
        <source>Log Window On/Off</source>
        <translation>Protokollfenster ein/aus</translation>
    </message>
    <message>
        <source>Hide Node</source>
        <translation>Knoten ausblenden</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Markierungen</translation>
    </message>
    <message>
        <source>Show Markers Window</source>
        <translation>Markierungsfenster anzeigen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Device Recording...</source>
        <translation>Geräteaufzeichnung...</translation>
    </message>
    <message>
        <source>Stop detect</source>
        <translation>Suche anhalten</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>Gerät löschen</translation>
    </message>
    <message>
        <source>Measuring window On</source>
        <translation>Messfenster ein</translation>
    </message>
    <message>
        <source>All measuring window On</source>
        <translation>Alle Messfenster ein</translation>
    </message>
    <message>
        <source>Close all measure window</source>
        <translation>Alle Messfenster schließen</translation>
    </message>
    <message>
        <source>Select invert</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>Trend Window Exist</source>
        <translation>Trendfenster vorhanden</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Clear all device counters</source>
        <translation>Alle Gerätezähler löschen</translation>
    </message>
    <message>
        <source>Clear all Device TX, RX counters</source>
        <translation>Alle TX-/RX-Zähler der Geräte löschen</translation>
    </message>
    <message>
        <source>Clear Device counters</source>
        <translation>Gerätezähler löschen</translation>
    </message>
    <message>
        <source>Clear selected device TX, RX counters</source>
        <translation>TX-/RX-Zähler des gewählten Geräts löschen</translation>
    </message>
    <message>
        <source>Device Setting</source>
        <translation>Geräteeinstellung</translation>
    </message>
    <message>
        <source>Device Calibration</source>
        <translation>Gerätekalibrierung</translation>
    </message>
    <message>
        <source>Node %0.2d[%s] - Device list...</source>
        <translation>Knoten %0.2d[%s] – Geräteliste...</translation>
    </message>
    <message>
        <source>Error! &quot;Polling Address&quot; conflict!</source>
        <translation>Fehler! Konflikt der &quot;Polling-Adresse&quot;!</translation>
    </message>
    <message>
        <source>Add Device to list and create device object: </source>
        <translation>Gerät zur Liste hinzufügen und Geräteobjekt anlegen: </translation>
    </message>
    <message>
        <source>You can not disconnect because the polling is progressing now!</source>
        <translation>Trennen ist nicht möglich, weil gerade das Polling läuft!</translation>
    </message>
    <message>
        <source>Detection process started... (Advanced detection mode...)</source>
        <translation>Gerätesuche gestartet... (erweiterter Suchmodus...)</translation>
    </message>
    <message>
        <source>Detection process started...</source>
        <translation>Gerätesuche gestartet...</translation>
    </message>
    <message>
        <source>Scanning network...</source>
        <translation>Netzwerk wird durchsucht...</translation>
    </message>
    <message>
        <source>Node %0.2d[%s]</source>
        <translation>Knoten %0.2d[%s]</translation>
    </message>
    <message>
        <source>Device found</source>
        <translation>Gerät gefunden</translation>
    </message>
    <message>
        <source>Device Not found</source>
        <translation>Gerät nicht gefunden</translation>
    </message>
    <message>
        <source>not found, go to next</source>
        <translation>nicht gefunden, weiter zur nächsten</translation>
    </message>
    <message>
        <source>found, go to next</source>
        <translation>gefunden, weiter zur nächsten</translation>
    </message>
    <message>
        <source>Device found, not supported</source>
        <translation>Gerät gefunden, nicht unterstützt</translation>
    </message>
    <message>
        <source>Detection process is complete, the number of devices found: %d</source>
        <translation>Gerätesuche abgeschlossen, Anzahl gefundener Geräte: %d</translation>
    </message>
    <message>
        <source>Detection aborted, the communication port is gone, the number of devices found: %d</source>
        <translation>Gerätesuche abgebrochen, der Kommunikationsport ist weg, Anzahl gefundener Geräte: %d</translation>
    </message>
    <message>
        <source>Detection aborted by the User, the number of devices found: %d</source>
        <translation>Gerätesuche vom Benutzer abgebrochen, Anzahl gefundener Geräte: %d</translation>
    </message>
    <message>
        <source>Detection process is aborted! Error while searching: %s</source>
        <translation>Gerätesuche abgebrochen! Fehler bei der Suche: %s</translation>
    </message>
    <message>
        <source>Polling User Max Timer Active! - Remaining time: %s</source>
        <translation>Maximale Polling-Dauer des Benutzers aktiv! – Restzeit: %s</translation>
    </message>
    <message>
        <source>Polling Max Timer Active! - Remaining time: %s</source>
        <translation>Maximale Polling-Dauer aktiv! – Restzeit: %s</translation>
    </message>
    <message>
        <source>Error! Incorrect syntax for Tag fields!</source>
        <translation>Fehler! Ungültige Schreibweise im Feld Tag!</translation>
    </message>
    <message>
        <source>Error! Incorrect syntax for Descriptor fields!</source>
        <translation>Fehler! Ungültige Schreibweise im Feld Beschreibung!</translation>
    </message>
    <message>
        <source>Error! Incorrect syntax for Message fields!</source>
        <translation>Fehler! Ungültige Schreibweise im Feld Nachricht!</translation>
    </message>
    <message>
        <source>Error! The &quot;address&quot; Only can be numbers!</source>
        <translation>Fehler! Die &quot;Adresse&quot; darf nur aus Ziffern bestehen!</translation>
    </message>
    <message>
        <source>Error! The address used to be between 0 and %d!</source>
        <translation>Fehler! Die Adresse muss zwischen 0 und %d liegen!</translation>
    </message>
    <message>
        <source>Error! Address conflict! The specified address (%d) is already in use!<byte value="xd"/>
To keep this a new address or change?</source>
        <translation>Fehler! Adresskonflikt! Die angegebene Adresse (%d) wird bereits verwendet!<byte value="xd"/>
Diese neue Adresse beibehalten oder ändern?</translation>
    </message>
    <message>
        <source>Too long, max length is: %d</source>
        <translation>Zu lang, maximale Länge: %d</translation>
    </message>
    <message>
        <source>Error! Unable to open com port!</source>
        <translation>Fehler! COM-Port kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Node [%0.2d]</source>
        <translation>Knoten [%0.2d]</translation>
    </message>
    <message>
        <source>The device status query...</source>
        <translation>Gerätestatus wird abgefragt...</translation>
    </message>
    <message>
        <source>Device parameters, settings reading...</source>
        <translation>Geräteparameter und Einstellungen werden gelesen...</translation>
    </message>
    <message>
        <source>Downloading the device settings...</source>
        <translation>Einstellungen werden in das Gerät geschrieben...</translation>
    </message>
    <message>
        <source>Are you sure the process terminated?</source>
        <translation>Möchten Sie den Vorgang wirklich beenden?</translation>
    </message>
    <message>
        <source>The device is write protected!<byte value="xd"/>
Remove the write protection and try again!</source>
        <translation>Das Gerät ist schreibgeschützt!<byte value="xd"/>
Heben Sie den Schreibschutz auf und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>Remote mode locked by manual menu!<byte value="xd"/>
Please exit from the device&apos;s manual menu<byte value="xd"/>
and try again!</source>
        <translation>Fernbetrieb durch das Vor-Ort-Menü gesperrt!<byte value="xd"/>
Bitte verlassen Sie das Menü am Gerät<byte value="xd"/>
und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>The device is password protected!<byte value="xd"/>
The given password is wrong, enter the correct password and try again!</source>
        <translation>Das Gerät ist passwortgeschützt!<byte value="xd"/>
Das angegebene Passwort ist falsch. Geben Sie das richtige Passwort ein und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>Retry, process Cancel, or jump to the next item (Ignore)?</source>
        <translation>Wiederholen, Vorgang abbrechen oder zum nächsten Eintrag springen (Ignorieren)?</translation>
    </message>
    <message>
        <source>Reading the devices &quot;Tag&quot; processing...</source>
        <translation>Der &quot;Tag&quot; der Geräte wird gelesen...</translation>
    </message>
    <message>
        <source>Double-click here to change the recording settings</source>
        <translation>Doppelklicken Sie hier, um die Aufzeichnungseinstellungen zu ändern</translation>
    </message>
    <message>
        <source>Sampled</source>
        <translation>Abgetastet</translation>
    </message>
    <message>
        <source>Remaining time of the start: %0.2d %s</source>
        <translation>Restzeit bis zum Start: %0.2d %s</translation>
    </message>
    <message>
        <source>Remaining time of the next sampling: %s</source>
        <translation>Nächste Abtastung in: %s</translation>
    </message>
    <message>
        <source>End: %s</source>
        <translation>Ende: %s</translation>
    </message>
    <message>
        <source>Wait for the start date.</source>
        <translation>Warten auf den Startzeitpunkt.</translation>
    </message>
    <message>
        <source>Start: %s</source>
        <translation>Start: %s</translation>
    </message>
    <message>
        <source>Wait for the start signal.</source>
        <translation>Warten auf das Startsignal.</translation>
    </message>
    <message>
        <source>Wait for the next sample time.</source>
        <translation>Warten auf den nächsten Abtastzeitpunkt.</translation>
    </message>
    <message>
        <source>Recording Stop (Period has expired)</source>
        <translation>Aufzeichnung beendet (Zeitraum abgelaufen)</translation>
    </message>
    <message>
        <source>Sampling device is in progress...</source>
        <translation>Gerät wird abgetastet...</translation>
    </message>
    <message>
        <source>Sampling end, save data to file...</source>
        <translation>Abtastung beendet, Daten werden in die Datei gespeichert...</translation>
    </message>
    <message>
        <source>Recording On</source>
        <translation>Aufzeichnung ein</translation>
    </message>
    <message>
        <source>Cmd query [%d]</source>
        <translation>Befehl gesendet [%d]</translation>
    </message>
    <message>
        <source>Cmd answer [%d]</source>
        <translation>Befehl beantwortet [%d]</translation>
    </message>
    <message>
        <source>Cmd no answer [%d]</source>
        <translation>Befehl ohne Antwort [%d]</translation>
    </message>
    <message>
        <source>Cmd answer but error [%d]</source>
        <translation>Befehl beantwortet, aber fehlerhaft [%d]</translation>
    </message>
    <message>
        <source>Cmd error [%d]</source>
        <translation>Befehlsfehler [%d]</translation>
    </message>
    <message>
        <source>Wait for the start date (Normal)</source>
        <translation>Warten auf den Startzeitpunkt (normal)</translation>
    </message>
    <message>
        <source>Wait for the start date (Silent)</source>
        <translation>Warten auf den Startzeitpunkt (still)</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Error when recording!<byte value="xd"/>
Error code: %s<byte value="xd"/>
The recording process is stopped!</source>
        <translation>Fehler bei der Aufzeichnung!<byte value="xd"/>
Fehlercode: %s<byte value="xd"/>
Die Aufzeichnung wurde beendet!</translation>
    </message>
    <message>
        <source>Polling progress...  %s, %d</source>
        <translation>Polling läuft...  %s, %d</translation>
    </message>
    <message>
        <source>Polling progress...  %s, wait next cmd (%s)</source>
        <translation>Polling läuft...  %s, warte auf nächsten Befehl (%s)</translation>
    </message>
    <message>
        <source>Polling progress...  %s, wait next device (%s)</source>
        <translation>Polling läuft...  %s, warte auf nächstes Gerät (%s)</translation>
    </message>
    <message>
        <source>Polling progress...  %s, wait next cycle time (%s)</source>
        <translation>Polling läuft...  %s, warte auf nächsten Zyklus (%s)</translation>
    </message>
    <message>
        <source>Detecting...  Short address: %d</source>
        <translation>Suche...  Kurzadresse: %d</translation>
    </message>
    <message>
        <source>Detecting...  Short address: %d, %s</source>
        <translation>Suche...  Kurzadresse: %d, %s</translation>
    </message>
    <message>
        <source>No device answered.<byte value="xd"/>
The modem was switched to standby (sleep) mode and may still sleep: it wakes up only by the buttons on its side or when it is connected again.</source>
        <translation>Kein Gerät hat geantwortet.<byte value="xd"/>
Das Modem wurde in den Standby-(Schlaf-)Modus geschaltet und schläft vielleicht noch: Es wacht nur durch die seitlichen Tasten oder durch erneutes Anschließen wieder auf.</translation>
    </message>
    <message>
        <source>Device: %0.2d [%s], %s</source>
        <translation>Gerät: %0.2d [%s], %s</translation>
    </message>
    <message>
        <source>The settings from the file were downloaded into the device.<byte value="xd"/>
%1</source>
        <translation>Die Einstellungen aus der Datei wurden in das Gerät geschrieben.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The settings from the file were not downloaded into the device.<byte value="xd"/>
%1</source>
        <translation>Die Einstellungen aus der Datei wurden nicht in das Gerät geschrieben.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source> [Device: %0.2x.%0.2x.%0.6x]</source>
        <translation> [Gerät: %0.2x.%0.2x.%0.6x]</translation>
    </message>
    <message>
        <source>Held: the communication port is lost</source>
        <translation>Angehalten: der Kommunikationsport ist verloren</translation>
    </message>
    <message>
        <source>Not reachable: the communication port is lost!</source>
        <translation>Nicht erreichbar: der Kommunikationsport ist verloren!</translation>
    </message>
    <message>
        <source>Could not open the communication port %1!<byte value="xd"/>
Check the settings and the port! If the modem is on another port now, choose that port in &quot;Node Settings&quot;.</source>
        <translation>Der Kommunikationsport %1 konnte nicht geöffnet werden!<byte value="xd"/>
Prüfen Sie die Einstellungen und den Port! Ist das Modem jetzt an einem anderen Port, wählen Sie diesen Port in &quot;Knoteneinstellungen&quot;.</translation>
    </message>
    <message>
        <source>The communication port %1 disappeared or no longer exists!<byte value="xd"/>
Check the Modem and / or the communication port!<byte value="xd"/>
Once the modem is back under this port name, the work goes on by itself: polling, a held recording, and a device window at its next read or send; &quot;Connect&quot; in the device list&apos;s menu opens the port at once.<byte value="xd"/>
If the modem comes back under another port name, choose that port in &quot;Node Settings&quot;.</source>
        <translation>Der Kommunikationsport %1 ist verschwunden oder existiert nicht mehr!<byte value="xd"/>
Prüfen Sie das Modem und/oder den Kommunikationsport!<byte value="xd"/>
Ist das Modem unter diesem Portnamen wieder da, geht die Arbeit von selbst weiter: das Polling, eine angehaltene Aufzeichnung und ein Gerätefenster beim nächsten Lesen oder Senden; &quot;Verbinden&quot; im Menü der Geräteliste öffnet den Port sofort.<byte value="xd"/>
Kommt das Modem unter einem anderen Portnamen wieder, wählen Sie diesen Port in &quot;Knoteneinstellungen&quot;.</translation>
    </message>
    <message>
        <source>Polling goes on once the communication port is back.</source>
        <translation>Das Polling geht weiter, sobald der Kommunikationsport wieder da ist.</translation>
    </message>
    <message>
        <source>The device cannot be reached: the communication port %1 is lost!<byte value="xd"/>
Once the modem is back under this port name, try again: the port opens again by itself. If it comes back under another port name, choose that port in &quot;Node Settings&quot;.</source>
        <translation>Das Gerät ist nicht erreichbar: der Kommunikationsport %1 ist verloren!<byte value="xd"/>
Sobald das Modem unter diesem Portnamen wieder da ist, versuchen Sie es erneut: der Port öffnet sich von selbst wieder. Kommt es unter einem anderen Portnamen wieder, wählen Sie diesen Port in &quot;Knoteneinstellungen&quot;.</translation>
    </message>
    <message>
        <source>WARNING: Invalid DeviceID!</source>
        <translation>WARNUNG: Ungültige Geräte-ID!</translation>
    </message>
    <message>
        <source>%1 BUT WARNING: Invalid DeviceID!</source>
        <translation>%1, ABER WARNUNG: Ungültige Geräte-ID!</translation>
    </message>
    <message>
        <source>Recording held: the link to the device is lost</source>
        <translation>Aufzeichnung angehalten: Verbindung zum Gerät verloren</translation>
    </message>
    <message>
        <source>Not ticked, but polled while its trend window is open</source>
        <translation>Nicht angehakt, aber gepollt, solange sein Trendfenster offen ist</translation>
    </message>
    <message>
        <source>The communication port %1 is back.</source>
        <translation>Der Kommunikationsport %1 ist wieder da.</translation>
    </message>
    <message>
        <source>The communication port %1 is open again, but the devices found before do not answer on it: %2.<byte value="xd"/>
Another modem or loop may be under this port name now. Nothing is polled, recorded or sent to them until they answer: once they are back, &quot;Connect&quot; in the device list&apos;s menu goes on with them, and &quot;Detect&quot; finds the devices that are on the port now.</source>
        <translation>Der Kommunikationsport %1 ist wieder offen, aber die zuvor gefundenen Geräte antworten darauf nicht: %2.<byte value="xd"/>
Unter diesem Portnamen kann jetzt ein anderes Modem oder eine andere Schleife sein. Nichts wird abgefragt, aufgezeichnet oder an sie gesendet, bis sie antworten: Sind sie zurück, geht &quot;Verbinden&quot; im Menü der Geräteliste mit ihnen weiter, und &quot;Suchen&quot; findet die Geräte, die jetzt am Port sind.</translation>
    </message>
    <message>
        <source>The devices found before do not answer on the communication port %1.</source>
        <translation>Die zuvor gefundenen Geräte antworten nicht am Kommunikationsport %1.</translation>
    </message>
    <message>
        <source>Recording gives way: %1 sample(s) skipped</source>
        <translation>Aufzeichnung zurückgestellt: %1 Abtastung(en) ausgelassen</translation>
    </message>
    <message>
        <source>Recording gives way to other operations</source>
        <translation>Aufzeichnung für andere Vorgänge zurückgestellt</translation>
    </message>
    <message>
        <source>Recording ends after the sample due</source>
        <translation>Aufzeichnung endet nach der fälligen Abtastung</translation>
    </message>
    <message>
        <source>Polling goes on once the devices found before answer: &quot;Connect&quot; asks them again.</source>
        <translation>Die Abfrage geht weiter, sobald die zuvor gefundenen Geräte antworten: &quot;Verbinden&quot; fragt sie erneut.</translation>
    </message>
    <message>
        <source>Not all the settings from the file were downloaded into the device.<byte value="xd"/>
%1</source>
        <translation>Nicht alle Einstellungen aus der Datei wurden in das Gerät geschrieben.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Not reachable: the devices found before do not answer on the port!</source>
        <translation>Nicht erreichbar: die zuvor gefundenen Geräte antworten nicht am Port!</translation>
    </message>
    <message>
        <source>The device cannot be reached: the devices found before do not answer on the communication port %1.<byte value="xd"/>
Once they are back, &quot;Connect&quot; in the device list&apos;s menu goes on with them; &quot;Detect&quot; finds the devices that are on the port now.</source>
        <translation>Das Gerät ist nicht erreichbar: die zuvor gefundenen Geräte antworten nicht am Kommunikationsport %1.<byte value="xd"/>
Sind sie zurück, geht &quot;Verbinden&quot; im Menü der Geräteliste mit ihnen weiter; &quot;Suchen&quot; findet die Geräte, die jetzt am Port sind.</translation>
    </message>
    <message>
        <source>The device&apos;s window was not opened: the device&apos;s identification was not read whole (the reading was cut short), so it is not known which window of its family fits it.<byte value="xd"/>
&quot;Detect&quot; reads the identification again.</source>
        <translation>Das Fenster des Geräts wurde nicht geöffnet: die Identifikation des Geräts wurde nicht vollständig gelesen (das Lesen brach ab), daher ist nicht bekannt, welches Fenster seiner Familie zu ihm passt.<byte value="xd"/>
&quot;Suchen&quot; liest die Identifikation erneut.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No device answered: %d addresses asked (%d to %d).</source>
        <translation>Kein Gerät hat geantwortet: %d Adressen abgefragt (%d bis %d).</translation>
    </message>
    <message>
        <source>%1 Loop current fixed</source>
        <translation>%1 Schleifenstrom festgesetzt</translation>
    </message>
    <message>
        <source>The communication port %1 is there again, but another program holds it.</source>
        <translation>Der Kommunikationsport %1 ist wieder da, aber ein anderes Programm belegt ihn.</translation>
    </message>
    <message>
        <source>Another device has the name of the communication port %1 now.</source>
        <translation>Ein anderes Gerät trägt jetzt den Namen des Kommunikationsports %1.</translation>
    </message>
    <message>
        <source>The communication port %1 is lost.</source>
        <translation>Der Kommunikationsport %1 ist verloren.</translation>
    </message>
    <message>
        <source>The devices found before were not asked on the communication port %1.</source>
        <translation>Die zuvor gefundenen Geräte wurden am Kommunikationsport %1 nicht abgefragt.</translation>
    </message>
    <message>
        <source>The communication port %1 is there, but another program holds it!<byte value="xd"/>
Close that program, or choose another port in &quot;Node Settings&quot;; the work goes on once the port is free.</source>
        <translation>Der Kommunikationsport %1 ist da, aber ein anderes Programm belegt ihn!<byte value="xd"/>
Beenden Sie dieses Programm oder wählen Sie einen anderen Port in &quot;Knoteneinstellungen&quot;; die Arbeit geht weiter, sobald der Port frei ist.</translation>
    </message>
    <message>
        <source>The communication port %1 is still lost!<byte value="xd"/>
Once the modem is back under this port name, the work goes on by itself; if it comes back under another port name, choose that port in &quot;Node Settings&quot;.</source>
        <translation>Der Kommunikationsport %1 ist noch immer verloren!<byte value="xd"/>
Sobald das Modem unter diesem Portnamen wieder da ist, geht die Arbeit von selbst weiter; kommt es unter einem anderen Portnamen wieder, wählen Sie diesen Port in &quot;Knoteneinstellungen&quot;.</translation>
    </message>
    <message>
        <source>a detection took the network</source>
        <translation>eine Gerätesuche hat das Netzwerk übernommen</translation>
    </message>
    <message>
        <source>another operation took the network</source>
        <translation>ein anderer Vorgang hat das Netzwerk übernommen</translation>
    </message>
    <message>
        <source>Another device has the name of the communication port %1 now: the modem is not back!<byte value="xd"/>
Once it is back, the work goes on by itself; if it comes back under another port name, choose that port in &quot;Node Settings&quot;. To work with the device now under this name, choose the port again there.</source>
        <translation>Ein anderes Gerät trägt jetzt den Namen des Kommunikationsports %1: das Modem ist nicht wieder da!<byte value="xd"/>
Sobald es wieder da ist, geht die Arbeit von selbst weiter; kommt es unter einem anderen Portnamen wieder, wählen Sie diesen Port in &quot;Knoteneinstellungen&quot;. Um mit dem Gerät zu arbeiten, das jetzt diesen Namen trägt, wählen Sie den Port dort erneut.</translation>
    </message>
    <message>
        <source>Not reachable: the devices found before were not asked again on the port!</source>
        <translation>Nicht erreichbar: die zuvor gefundenen Geräte wurden am Port nicht erneut abgefragt!</translation>
    </message>
    <message>
        <source>The communication port %1 is still lost!<byte value="xd"/>
Once the modem is back under this port name, try again; if it comes back under another port name, choose that port in &quot;Node Settings&quot;.</source>
        <translation>Der Kommunikationsport %1 ist noch immer verloren!<byte value="xd"/>
Sobald das Modem unter diesem Portnamen wieder da ist, versuchen Sie es erneut; kommt es unter einem anderen Portnamen wieder, wählen Sie diesen Port in &quot;Knoteneinstellungen&quot;.</translation>
    </message>
    <message>
        <source>Not while a device&apos;s programming window is open: close that window first.</source>
        <translation>Nicht, solange das Programmierfenster eines Geräts offen ist: schließen Sie zuerst dieses Fenster.</translation>
    </message>
    <message>
        <source>Not while the communication port %1 is lost: once the modem is back, &quot;Connect&quot; opens the port again.</source>
        <translation>Nicht, solange der Kommunikationsport %1 verloren ist: sobald das Modem zurück ist, öffnet &quot;Verbinden&quot; den Port wieder.</translation>
    </message>
    <message>
        <source>Not while polling runs: stop &quot;Polling&quot; first.</source>
        <translation>Nicht, solange das Polling läuft: beenden Sie zuerst das &quot;Polling&quot;.</translation>
    </message>
    <message>
        <source>Not while a recording runs: a new detection would end it.</source>
        <translation>Nicht, solange eine Aufzeichnung läuft: eine neue Suche würde sie beenden.</translation>
    </message>
    <message>
        <source>Tick a device in the list, or open its trend window, to poll it.</source>
        <translation>Haken Sie ein Gerät in der Liste an oder öffnen Sie sein Trendfenster, um es zu pollen.</translation>
    </message>
    <message>
        <source>Choose a device in the list first.</source>
        <translation>Wählen Sie zuerst ein Gerät in der Liste.</translation>
    </message>
    <message>
        <source>The chosen device has no calibration of its own.</source>
        <translation>Das gewählte Gerät hat keine eigene Kalibrierung.</translation>
    </message>
    <message>
        <source>The chosen device has no trend window open.</source>
        <translation>Für das gewählte Gerät ist kein Trendfenster offen.</translation>
    </message>
    <message>
        <source>The device&apos;s window does not open while polling runs: stop &quot;Polling&quot; first.</source>
        <translation>Das Fenster des Geräts öffnet sich nicht, solange das Polling läuft: beenden Sie zuerst das &quot;Polling&quot;.</translation>
    </message>
    <message>
        <source>Not asked since the communication port came back.</source>
        <translation>Seit der Kommunikationsport wieder da ist, nicht gefragt.</translation>
    </message>
</context>
<context>
    <name>TNodeokListForm</name>
    <message>
        <source>Network list</source>
        <translation>Netzwerkliste</translation>
    </message>
    <message>
        <source>HOST PC</source>
        <translation>HOST-PC</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device Num.</source>
        <translation>Geräteanzahl</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Add network</source>
        <translation>Netzwerk hinzufügen</translation>
    </message>
    <message>
        <source>Del network</source>
        <translation>Netzwerk löschen</translation>
    </message>
    <message>
        <source>Del all network</source>
        <translation>Alle Netzwerke löschen</translation>
    </message>
    <message>
        <source>Del selected network</source>
        <translation>Gewähltes Netzwerk löschen</translation>
    </message>
    <message>
        <source>Show all network</source>
        <translation>Alle Netzwerke anzeigen</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Alle ausblenden</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
</context>
<context>
    <name>TOpenDevicePasswordForm</name>
    <message>
        <source>Device password...</source>
        <translation>Gerätepasswort...</translation>
    </message>
    <message>
        <source>The device is protected by passwords!</source>
        <translation>Das Gerät ist durch Passwörter geschützt!</translation>
    </message>
    <message>
        <source>The password needed to access:</source>
        <translation>Für den Zugriff nötiges Passwort:</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password can only: be a number between 0000-9999!</source>
        <translation>Falsche Passworteingabe!<byte value="xd"/>
Das Passwort darf nur eine Zahl zwischen 0000 und 9999 sein!</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password is only contain E, R, U characters and Must be 9 characters long!</source>
        <translation>Falsche Passworteingabe!<byte value="xd"/>
Das Passwort darf nur die Zeichen E, R, U enthalten und muss 9 Zeichen lang sein!</translation>
    </message>
</context>
<context>
    <name>TOpenDeviceServicePasswordForm</name>
    <message>
        <source>Device Access password...</source>
        <translation>Zugangspasswort des Geräts...</translation>
    </message>
    <message>
        <source>The device requires a password to access!
Enter the service code!</source>
        <translation>Das Gerät verlangt für den Zugriff ein Passwort!
Geben Sie den Servicecode ein!</translation>
    </message>
    <message>
        <source>The service password is:</source>
        <translation>Das Servicepasswort lautet:</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password can only: be a number between 0000-9999!</source>
        <translation>Falsche Passworteingabe!<byte value="xd"/>
Das Passwort darf nur eine Zahl zwischen 0000 und 9999 sein!</translation>
    </message>
</context>
<context>
    <name>TOscilloscopeForm</name>
    <message>
        <source>Oscilloscope</source>
        <translation>Oszilloskop</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Threshold value:</source>
        <translation>Schwellwert:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distanz:</translation>
    </message>
    <message>
        <source>Pulse Echo Amplitude:</source>
        <translation>Amplitude des Impulsechos:</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Verstärkung:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Modify Threshold Amplitude</source>
        <translation>Schwellenamplitude ändern</translation>
    </message>
    <message>
        <source>Auto refresh oscilloscope diagram</source>
        <translation>Oszilloskopdiagramm automatisch aktualisieren</translation>
    </message>
    <message>
        <source>It automatically updates the Oscilloscope diagram: when the window opens, every %1 seconds while it is open, and when the threshold has been changed successfully.</source>
        <translation>Aktualisiert das Oszilloskopdiagramm automatisch: beim Öffnen des Fensters, alle %1 Sekunden solange es offen ist und nach einer erfolgreichen Änderung der Schwelle.</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Cursor on</source>
        <translation>Cursor ein</translation>
    </message>
    <message>
        <source>Current gain:</source>
        <translation>Aktuelle Verstärkung:</translation>
    </message>
    <message>
        <source>Echo Amplitude:</source>
        <translation>Echoamplitude:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Schwelle:</translation>
    </message>
    <message>
        <source>Oscilloscope Diagram</source>
        <translation>Oszilloskopdiagramm</translation>
    </message>
    <message>
        <source>Amplitude [V]</source>
        <translation>Amplitude [V]</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Gain asked:</source>
        <translation>Angeforderte Verstärkung:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Diagram Settings</source>
        <translation>Diagrammeinstellungen</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Vergrößern +</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Verkleinern -</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Clear Diagram</source>
        <translation>Diagramm leeren</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Cursor Menu</source>
        <translation>Cursormenü</translation>
    </message>
    <message>
        <source>Probe<byte value="xd"/>Length</source>
        <translation>Sonden-<byte value="xd"/>länge</translation>
    </message>
    <message>
        <source>Selected peak</source>
        <translation>Gewählte Spitze</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Entered value of the threshold is not appropriate, outside of the allowable range of values!<byte value="xd"/>
Please enter the correct value!</source>
        <translation>Der eingegebene Schwellwert ist ungeeignet, er liegt außerhalb des zulässigen Bereichs!<byte value="xd"/>
Bitte geben Sie einen korrekten Wert ein!</translation>
    </message>
    <message>
        <source>Osc: </source>
        <translation>Osz.: </translation>
    </message>
    <message>
        <source>Thres: </source>
        <translation>Schw.: </translation>
    </message>
    <message>
        <source>The threshold value typed (%1 mV) was not saved.<byte value="xd"/>
Save it into the device?</source>
        <translation>Der eingegebene Schwellenwert (%1 mV) wurde nicht gespeichert.<byte value="xd"/>
In das Gerät speichern?</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Threshold %1 mV, above the chart</source>
        <translation>Schwelle %1 mV, über dem Diagramm</translation>
    </message>
</context>
<context>
    <name>TOutputsFrameY320</name>
    <message>
        <source>Current output</source>
        <translation>Stromausgang</translation>
    </message>
    <message>
        <source>Assignment of 20 mA - PV (P11):</source>
        <translation>Zuordnung von 20 mA – PV (P11):</translation>
    </message>
    <message>
        <source>Assignment of 4 mA - PV (P10):</source>
        <translation>Zuordnung von 4 mA – PV (P10):</translation>
    </message>
    <message>
        <source>Fix output current (P8):</source>
        <translation>Fester Ausgangsstrom (P8):</translation>
    </message>
    <message>
        <source>Error indication by the current output:</source>
        <translation>Fehlermeldung über den Stromausgang:</translation>
    </message>
    <message>
        <source>Current generator mode:</source>
        <translation>Betriebsart des Stromgenerators:</translation>
    </message>
    <message>
        <source>Startup mode:</source>
        <translation>Startverhalten:</translation>
    </message>
    <message>
        <source>Normal (3.5mA)</source>
        <translation>Normal (3,5 mA)</translation>
    </message>
    <message>
        <source>Fast (22mA)</source>
        <translation>Schnell (22 mA)</translation>
    </message>
    <message>
        <source>Relay output</source>
        <translation>Relaisausgang</translation>
    </message>
    <message>
        <source>Relay mode:</source>
        <translation>Relaismodus:</translation>
    </message>
    <message>
        <source>Relay function:</source>
        <translation>Relaisfunktion:</translation>
    </message>
    <message>
        <source>Relay parameters</source>
        <translation>Relaisparameter</translation>
    </message>
    <message>
        <source>Energised value (EN):</source>
        <translation>Anzugswert (EN):</translation>
    </message>
    <message>
        <source>De-Energised value (DEN):</source>
        <translation>Abfallwert (DEN):</translation>
    </message>
    <message>
        <source>Relay delay time:</source>
        <translation>Verzögerungszeit des Relais:</translation>
    </message>
    <message>
        <source>Pulse constans (P17):</source>
        <translation>Impulskonstante (P17):</translation>
    </message>
    <message>
        <source>Pulse constans unit:</source>
        <translation>Einheit der Impulskonstante:</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
</context>
<context>
    <name>TOutputsFrame_LCLP</name>
    <message>
        <source>Fix output current:</source>
        <translation>Fester Ausgangsstrom:</translation>
    </message>
</context>
<context>
    <name>TOutputsFrame_Lx330</name>
    <message>
        <source>Current output</source>
        <translation>Stromausgang</translation>
    </message>
    <message>
        <source>Hold-last value</source>
        <translation>Letzten Wert halten</translation>
    </message>
    <message>
        <source>3.6mA</source>
        <translation>3,6 mA</translation>
    </message>
    <message>
        <source>22mA</source>
        <translation>22 mA</translation>
    </message>
    <message>
        <source>Assignment of 4 mA:</source>
        <translation>Zuordnung von 4 mA:</translation>
    </message>
    <message>
        <source>Assignment of 20 mA:</source>
        <translation>Zuordnung von 20 mA:</translation>
    </message>
    <message>
        <source>Error indication by the current output:</source>
        <translation>Fehlermeldung über den Stromausgang:</translation>
    </message>
    <message>
        <source>Relay output</source>
        <translation>Relaisausgang</translation>
    </message>
    <message>
        <source>Differential Level Control</source>
        <translation>Differenz-Füllstandsregelung</translation>
    </message>
    <message>
        <source>Relay is energised in case of Echo Loss</source>
        <translation>Relais bei Echoverlust angezogen</translation>
    </message>
    <message>
        <source>Relay is de-energised in case of Echo Loss</source>
        <translation>Relais bei Echoverlust abgefallen</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Relay function:</source>
        <translation>Relaisfunktion:</translation>
    </message>
    <message>
        <source>Relay parameters</source>
        <translation>Relaisparameter</translation>
    </message>
    <message>
        <source>Energised value (EN):</source>
        <translation>Anzugswert (EN):</translation>
    </message>
    <message>
        <source>De-Energised value (DEN):</source>
        <translation>Abfallwert (DEN):</translation>
    </message>
    <message>
        <source>Pulse rate:</source>
        <translation>Impulsrate:</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
</context>
<context>
    <name>TOutputsFrame_TM450</name>
    <message>
        <source>Current output</source>
        <translation>Stromausgang</translation>
    </message>
    <message>
        <source>Hold - last measured value</source>
        <translation>Halten – letzter Messwert</translation>
    </message>
    <message>
        <source>22mA</source>
        <translation>22 mA</translation>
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
    <message>
        <source>4mA-assigned value</source>
        <translation>Dem 4-mA-Wert zugeordneter Wert</translation>
    </message>
    <message>
        <source>20mA-assigned value</source>
        <translation>Dem 20-mA-Wert zugeordneter Wert</translation>
    </message>
    <message>
        <source>Current generator mode:</source>
        <translation>Betriebsart des Stromgenerators:</translation>
    </message>
    <message>
        <source>&quot;Displayed&quot; volume unit:</source>
        <translation>&quot;Angezeigte&quot; Volumeneinheit:</translation>
    </message>
    <message>
        <source>Error indication:</source>
        <translation>Fehlermeldung:</translation>
    </message>
    <message>
        <source>Error delay:</source>
        <translation>Fehlerverzögerung:</translation>
    </message>
    <message>
        <source>Assignment of 4 mA:</source>
        <translation>Zuordnung von 4 mA:</translation>
    </message>
    <message>
        <source>Assignment of 20 mA:</source>
        <translation>Zuordnung von 20 mA:</translation>
    </message>
    <message>
        <source>* Note: The &quot;current generator mode&quot; selected setting value same as &quot;measure config&quot; tab &quot;measuring mode&quot; named!</source>
        <translation>* Hinweis: Der gewählte &quot;Betriebsart des Stromgenerators&quot;-Wert entspricht der &quot;Messart&quot; auf der Seite &quot;Messkonfiguration&quot;!</translation>
    </message>
</context>
<context>
    <name>TOutputsFrame_Y310</name>
    <message>
        <source>Current output</source>
        <translation>Stromausgang</translation>
    </message>
    <message>
        <source>4mA-assigned value</source>
        <translation>Dem 4-mA-Wert zugeordneter Wert</translation>
    </message>
    <message>
        <source>20mA-assigned value</source>
        <translation>Dem 20-mA-Wert zugeordneter Wert</translation>
    </message>
    <message>
        <source>Hold - last measured value</source>
        <translation>Halten – letzter Messwert</translation>
    </message>
    <message>
        <source>3.8mA</source>
        <translation>3,8 mA</translation>
    </message>
    <message>
        <source>22mA</source>
        <translation>22 mA</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Assignment of 4 mA (P10):</source>
        <translation>Zuordnung von 4 mA (P10):</translation>
    </message>
    <message>
        <source>Assignment of 20 mA (P11):</source>
        <translation>Zuordnung von 20 mA (P11):</translation>
    </message>
    <message>
        <source>Error indication by the current output:</source>
        <translation>Fehlermeldung über den Stromausgang:</translation>
    </message>
    <message>
        <source>Fix output current (P8):</source>
        <translation>Fester Ausgangsstrom (P8):</translation>
    </message>
    <message>
        <source>Current generator mode:</source>
        <translation>Betriebsart des Stromgenerators:</translation>
    </message>
</context>
<context>
    <name>TParameterEditForm</name>
    <message>
        <source>Edit parameter value</source>
        <translation>Parameterwert bearbeiten</translation>
    </message>
    <message>
        <source>Parameters value</source>
        <translation>Parameterwert</translation>
    </message>
    <message>
        <source> =</source>
        <translation> =</translation>
    </message>
    <message>
        <source>Edit value in hexadecimal</source>
        <translation>Wert hexadezimal bearbeiten</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TParameterList_Frame</name>
    <message>
        <source>Parameters list</source>
        <translation>Parameterliste</translation>
    </message>
    <message>
        <source>P.No.</source>
        <translation>P-Nr.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Select invert</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>Only select the parameters</source>
        <translation>Nur die Parameter auswählen</translation>
    </message>
    <message>
        <source>Only select the Info parameters</source>
        <translation>Nur die Infoparameter auswählen</translation>
    </message>
    <message>
        <source>Edit parameters</source>
        <translation>Parameter bearbeiten</translation>
    </message>
    <message>
        <source>Set to default value</source>
        <translation>Auf Standardwert setzen</translation>
    </message>
    <message>
        <source>Set to last value</source>
        <translation>Auf letzten Wert setzen</translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation>In Datei speichern...</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Aus Datei laden...</translation>
    </message>
    <message>
        <source>Group view On</source>
        <translation>Gruppenansicht ein</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok - saved</source>
        <translation>OK – gespeichert</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Info parameters (Read only!)</source>
        <translation>Infoparameter (nur lesbar!)</translation>
    </message>
    <message>
        <source>Calibration parameters</source>
        <translation>Kalibrierparameter</translation>
    </message>
    <message>
        <source>Service parameters</source>
        <translation>Serviceparameter</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Weitere...</translation>
    </message>
    <message>
        <source>This type of device does not have this parameter</source>
        <translation>Dieser Gerätetyp hat diesen Parameter nicht</translation>
    </message>
    <message>
        <source>The parameter is outside the allowable range, the value is too small</source>
        <translation>Der Parameter liegt außerhalb des zulässigen Bereichs, der Wert ist zu klein</translation>
    </message>
    <message>
        <source>The parameter is outside the allowable range, the value is too large</source>
        <translation>Der Parameter liegt außerhalb des zulässigen Bereichs, der Wert ist zu groß</translation>
    </message>
    <message>
        <source>The parameter is incorrect</source>
        <translation>Der Parameter ist fehlerhaft</translation>
    </message>
    <message>
        <source>The parameter type is not correct</source>
        <translation>Der Parametertyp ist nicht korrekt</translation>
    </message>
    <message>
        <source>The parameter class classification is incorrect</source>
        <translation>Die Klasseneinteilung des Parameters ist fehlerhaft</translation>
    </message>
    <message>
        <source>The parameter is read only</source>
        <translation>Der Parameter ist nur lesbar</translation>
    </message>
    <message>
        <source>The selected parameter (P%1) is read only!</source>
        <translation>Der gewählte Parameter (P%1) ist nur lesbar!</translation>
    </message>
    <message>
        <source>The selected parameters (P%1) can not be edited!<byte value="xd"/>
Check your eligibility level!</source>
        <translation>Die gewählten Parameter (P%1) können nicht bearbeitet werden!<byte value="xd"/>
Prüfen Sie Ihre Berechtigungsstufe!</translation>
    </message>
</context>
<context>
    <name>TParameterSaveAndLoader</name>
    <message>
        <source>a parameter file</source>
        <translation>Parameterdatei</translation>
    </message>
    <message>
        <source>Not saved, never read from the device: %1.</source>
        <translation>Nicht gespeichert, nie aus dem Gerät gelesen: %1.</translation>
    </message>
</context>
<context>
    <name>TParameters_Frame</name>
    <message>
        <source>Parameters list</source>
        <translation>Parameterliste</translation>
    </message>
    <message>
        <source>P.No.</source>
        <translation>P-Nr.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Dim.</source>
        <translation>Einh.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Load the parameters from the device</source>
        <translation>Parameter aus dem Gerät lesen</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Send parameters to the device</source>
        <translation>Parameter in das Gerät schreiben</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>The device is reset to the default values for the parameters!</source>
        <translation>Die Parameter des Geräts werden auf die Standardwerte zurückgesetzt!</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Standardwerte laden</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Load parameters from file...</source>
        <translation>Parameter aus Datei laden...</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save parameters to file...</source>
        <translation>Parameter in Datei speichern...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Select invert</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>Only select the parameters</source>
        <translation>Nur die Parameter auswählen</translation>
    </message>
    <message>
        <source>Only select the Info parameters</source>
        <translation>Nur die Infoparameter auswählen</translation>
    </message>
    <message>
        <source>Edit parameters</source>
        <translation>Parameter bearbeiten</translation>
    </message>
    <message>
        <source>Set to default value</source>
        <translation>Auf Standardwert setzen</translation>
    </message>
    <message>
        <source>Set to last value</source>
        <translation>Auf letzten Wert setzen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Info parameters (Read only!)</source>
        <translation>Infoparameter (nur lesbar!)</translation>
    </message>
    <message>
        <source>Calibration parameters</source>
        <translation>Kalibrierparameter</translation>
    </message>
    <message>
        <source>Service parameters</source>
        <translation>Serviceparameter</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Weitere...</translation>
    </message>
    <message>
        <source>Parameters list file|*.par|Parameters text list file|*.txt|*.csv file|*.csv</source>
        <translation>Parameterlistendatei|*.par|Parameter-Textlistendatei|*.txt|CSV-Datei|*.csv</translation>
    </message>
    <message>
        <source>Parameters list file|*.par|Parameters text list file|*.txt|*.csv file|*.csv|Any file|*.*</source>
        <translation>Parameterlistendatei|*.par|Parameter-Textlistendatei|*.txt|CSV-Datei|*.csv|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>The device holds %1, outside the parameter&apos;s limits!</source>
        <translation>Das Gerät enthält %1, außerhalb der Grenzen des Parameters!</translation>
    </message>
    <message>
        <source>The selected parameter (P%1) is read only!</source>
        <translation>Der gewählte Parameter (P%1) ist nur lesbar!</translation>
    </message>
    <message>
        <source>The selected parameters (P%1) can not be edited!<byte value="xd"/>
Check your eligibility level!</source>
        <translation>Die gewählten Parameter (P%1) können nicht bearbeitet werden!<byte value="xd"/>
Prüfen Sie Ihre Berechtigungsstufe!</translation>
    </message>
    <message>
        <source>ERROR: Parameter Holder empty! Err. Code: 91007</source>
        <translation>FEHLER: Parameterspeicher leer! Fehlercode: 91007</translation>
    </message>
    <message>
        <source>The entered parameter value is not correct!</source>
        <translation>Der eingegebene Parameterwert ist nicht korrekt!</translation>
    </message>
    <message>
        <source>Error while save parameters! (Saved num: %0.2d)</source>
        <translation>Fehler beim Speichern der Parameter! (Gespeichert: %0.2d)</translation>
    </message>
    <message>
        <source>The parameters saved successfully done! (Saved num: %0.2d)</source>
        <translation>Die Parameter wurden erfolgreich gespeichert! (Gespeichert: %0.2d)</translation>
    </message>
    <message>
        <source>The loading parameters are now complete! (Loaded num: %0.2d)</source>
        <translation>Das Laden der Parameter ist abgeschlossen! (Geladen: %0.2d)</translation>
    </message>
    <message>
        <source>The parameters are loaded successfully! (Loaded num: %0.2d)</source>
        <translation>Die Parameter wurden erfolgreich geladen! (Geladen: %0.2d)</translation>
    </message>
    <message>
        <source>The file holds more parameters than the device has!<byte value="xd"/>
Could not load data!</source>
        <translation>Die Datei enthält mehr Parameter, als das Gerät hat!<byte value="xd"/>
Die Daten konnten nicht geladen werden!</translation>
    </message>
    <message>
        <source>The parameters failed to load!<byte value="xd"/>
Check the file!</source>
        <translation>Die Parameter konnten nicht geladen werden!<byte value="xd"/>
Prüfen Sie die Datei!</translation>
    </message>
    <message>
        <source>The device type does not match the current one!<byte value="xd"/>
Are you sure you want to continue loading the data from the file?</source>
        <translation>Der Gerätetyp stimmt nicht mit dem aktuellen überein!<byte value="xd"/>
Möchten Sie das Laden der Daten aus der Datei wirklich fortsetzen?</translation>
    </message>
    <message>
        <source>Not read from the device</source>
        <translation>Nicht aus dem Gerät gelesen</translation>
    </message>
</context>
<context>
    <name>TProgramSettingsForm</name>
    <message>
        <source>Program settings</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>Communication Port Settings</source>
        <translation>Einstellungen der Kommunikationsports</translation>
    </message>
    <message>
        <source>Serial Ports Settings</source>
        <translation>Einstellungen der seriellen Ports</translation>
    </message>
    <message>
        <source>USB Ports Settings</source>
        <translation>Einstellungen der USB-Ports</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation>Netzwerkkonfiguration</translation>
    </message>
    <message>
        <source>Network list</source>
        <translation>Netzwerkliste</translation>
    </message>
    <message>
        <source>Program settings...</source>
        <translation>Programmeinstellungen...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TQelEchoMapFamilyPrgWForm</name>
    <message>
        <source>Echo map</source>
        <translation>Echokarte</translation>
    </message>
    <message>
        <source>The echo map was read from the device.</source>
        <translation>Die Echokarte wurde aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The echo map was not read from the device.</source>
        <translation>Die Echokarte wurde nicht aus dem Gerät gelesen.</translation>
    </message>
</context>
<context>
    <name>TQelGenDeviceStatusANDErrorForm</name>
    <message>
        <source>Collapse all</source>
        <translation>Alle zuklappen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>No Input signal</source>
        <translation>Kein Eingangssignal</translation>
    </message>
    <message>
        <source>EEPROM COM. Error</source>
        <translation>EEPROM-Kommunikationsfehler</translation>
    </message>
    <message>
        <source>EEPROM CRC Error</source>
        <translation>EEPROM-CRC-Fehler</translation>
    </message>
    <message>
        <source>VMT Input Error</source>
        <translation>VMT-Eingangsfehler</translation>
    </message>
    <message>
        <source>VMT Output Error</source>
        <translation>VMT-Ausgangsfehler</translation>
    </message>
    <message>
        <source>VMT Size Error</source>
        <translation>VMT-Größenfehler</translation>
    </message>
    <message>
        <source>VMT Over Range</source>
        <translation>VMT-Bereichsüberschreitung</translation>
    </message>
    <message>
        <source>AC COM.  Error</source>
        <translation>AC-Kommunikationsfehler</translation>
    </message>
    <message>
        <source>Signal in F.D.B</source>
        <translation>Signal in F.D.B</translation>
    </message>
    <message>
        <source>Signal in N.D.B</source>
        <translation>Signal in N.D.B</translation>
    </message>
    <message>
        <source>Sub0</source>
        <translation>Sub0</translation>
    </message>
    <message>
        <source>Temp Sensor Error</source>
        <translation>Temperatursensorfehler</translation>
    </message>
    <message>
        <source>Math Overload</source>
        <translation>Rechenüberlauf</translation>
    </message>
    <message>
        <source>Relay Error</source>
        <translation>Relaisfehler</translation>
    </message>
    <message>
        <source>Integrity Error</source>
        <translation>Integritätsfehler</translation>
    </message>
    <message>
        <source>Sensor Cal. Error</source>
        <translation>Sensorkalibrierfehler</translation>
    </message>
    <message>
        <source>Calc. Mode 0</source>
        <translation>Rechenmodus 0</translation>
    </message>
    <message>
        <source>Calc. Mode 1</source>
        <translation>Rechenmodus 1</translation>
    </message>
    <message>
        <source>Calc. Mode 2</source>
        <translation>Rechenmodus 2</translation>
    </message>
    <message>
        <source>Manual Prog.</source>
        <translation>Manuelle Prog.</translation>
    </message>
    <message>
        <source>Remote Prog.</source>
        <translation>Fernprog.</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>PSW Present</source>
        <translation>Passwort gesetzt</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relais</translation>
    </message>
    <message>
        <source>User Locked</source>
        <translation>Benutzersperre</translation>
    </message>
    <message>
        <source>Factory Locked</source>
        <translation>Werksseitig gesperrt</translation>
    </message>
    <message>
        <source>SAP Present/Display present</source>
        <translation>SAP vorhanden/Anzeige vorhanden</translation>
    </message>
    <message>
        <source>HART Burst</source>
        <translation>HART-Burst</translation>
    </message>
    <message>
        <source>Logger Open</source>
        <translation>Logger offen</translation>
    </message>
    <message>
        <source>Calibration Mode</source>
        <translation>Kalibriermodus</translation>
    </message>
    <message>
        <source>Meas Valid</source>
        <translation>Messung gültig</translation>
    </message>
    <message>
        <source>Com Mode 3</source>
        <translation>Kommunikationsmodus 3</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>TQelGenDeviceStatusANDErrorWithBaseAStatusForm</name>
    <message>
        <source>Additional Device Status</source>
        <translation>Zusätzlicher Gerätestatus</translation>
    </message>
</context>
<context>
    <name>TQelLN330DeviceStatusANDErrorForm</name>
    <message>
        <source>Long fall, Long finish</source>
        <translation>Langer Abfall, langes Ende</translation>
    </message>
    <message>
        <source>Echo in blocking range</source>
        <translation>Echo im Blockbereich</translation>
    </message>
    <message>
        <source>Echo in far blocking</source>
        <translation>Echo im fernen Ausblendbereich</translation>
    </message>
    <message>
        <source>Pt. Error (Break in the temperature sensor circuit)</source>
        <translation>Pt.-Fehler (Unterbrechung im Temperatursensorkreis)</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Relay state update error, Interanl comm. error</source>
        <translation>Fehler beim Aktualisieren des Relaiszustands, interner Kommunikationsfehler</translation>
    </message>
    <message>
        <source>Parameter integrity error</source>
        <translation>Fehler der Parameterintegrität</translation>
    </message>
</context>
<context>
    <name>TQelLP330DeviceStatusANDErrorForm</name>
    <message>
        <source>Signal in F.D.B.</source>
        <translation>Signal in F.D.B.</translation>
    </message>
    <message>
        <source>Signal in N.D.B. (Level in the dead band)</source>
        <translation>Signal in N.D.B. (Füllstand in der Blockdistanz)</translation>
    </message>
    <message>
        <source>Sub0</source>
        <translation>Sub0</translation>
    </message>
    <message>
        <source>Pt. Error (Break in the temperature sensor circuit)</source>
        <translation>Pt.-Fehler (Unterbrechung im Temperatursensorkreis)</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Range adjustment failure</source>
        <translation>Fehler beim Bereichsabgleich</translation>
    </message>
</context>
<context>
    <name>TQelTM450DeviceStatusANDErrorForm</name>
    <message>
        <source>Collapse all</source>
        <translation>Alle zuklappen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Level status</source>
        <translation>Füllstandstatus</translation>
    </message>
    <message>
        <source>Tank Full</source>
        <translation>Behälter voll</translation>
    </message>
    <message>
        <source>Tank Empty</source>
        <translation>Behälter leer</translation>
    </message>
    <message>
        <source>Level Lost</source>
        <translation>Füllstand verloren</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>First Start</source>
        <translation>Erster Start</translation>
    </message>
    <message>
        <source>Measure error</source>
        <translation>Messfehler</translation>
    </message>
    <message>
        <source>Delay out of limits</source>
        <translation>Laufzeit außerhalb der Grenzen</translation>
    </message>
    <message>
        <source>Reference Lost</source>
        <translation>Referenz verloren</translation>
    </message>
    <message>
        <source>Search Pulses error</source>
        <translation>Fehler bei der Impulssuche</translation>
    </message>
    <message>
        <source>Reference Not Found</source>
        <translation>Referenz nicht gefunden</translation>
    </message>
    <message>
        <source>Flange Not Found</source>
        <translation>Flansch nicht gefunden</translation>
    </message>
    <message>
        <source>Voltage error</source>
        <translation>Spannungsfehler</translation>
    </message>
    <message>
        <source>Positive Voltage Error</source>
        <translation>Fehler positive Spannung</translation>
    </message>
    <message>
        <source>Negative Voltage Error</source>
        <translation>Fehler negative Spannung</translation>
    </message>
    <message>
        <source>VCO1 Voltage Error</source>
        <translation>VCO1-Spannungsfehler</translation>
    </message>
    <message>
        <source>VCO2 Voltage Error</source>
        <translation>VCO2-Spannungsfehler</translation>
    </message>
    <message>
        <source>Hardware error</source>
        <translation>Hardwarefehler</translation>
    </message>
    <message>
        <source>EEPROM Error</source>
        <translation>EEPROM-Fehler</translation>
    </message>
    <message>
        <source>RAM Error</source>
        <translation>RAM-Fehler</translation>
    </message>
    <message>
        <source>ROM Error</source>
        <translation>ROM-Fehler</translation>
    </message>
    <message>
        <source>Digitising Error</source>
        <translation>Digitalisierungsfehler</translation>
    </message>
    <message>
        <source>Gain Error</source>
        <translation>Verstärkungsfehler</translation>
    </message>
    <message>
        <source>Offset Error</source>
        <translation>Offsetfehler</translation>
    </message>
    <message>
        <source>Param error</source>
        <translation>Parameterfehler</translation>
    </message>
    <message>
        <source>Checksum Error Bank Customer 0</source>
        <translation>Prüfsummenfehler Kundenbank 0</translation>
    </message>
    <message>
        <source>Checksum Error Bank Factory 0</source>
        <translation>Prüfsummenfehler Werksbank 0</translation>
    </message>
    <message>
        <source>Checksum Error Bank Customer 1</source>
        <translation>Prüfsummenfehler Kundenbank 1</translation>
    </message>
    <message>
        <source>Checksum Error Bank Factory 1</source>
        <translation>Prüfsummenfehler Werksbank 1</translation>
    </message>
    <message>
        <source>true</source>
        <translation>wahr</translation>
    </message>
    <message>
        <source>false</source>
        <translation>falsch</translation>
    </message>
</context>
<context>
    <name>TQelTM450MarkersForm</name>
    <message>
        <source>Tank Full</source>
        <translation>Behälter voll</translation>
    </message>
    <message>
        <source>Tank Empty</source>
        <translation>Behälter leer</translation>
    </message>
    <message>
        <source>Level Lost</source>
        <translation>Füllstand verloren</translation>
    </message>
    <message>
        <source>First Start</source>
        <translation>Erster Start</translation>
    </message>
    <message>
        <source>Delay out of limits</source>
        <translation>Laufzeit außerhalb der Grenzen</translation>
    </message>
    <message>
        <source>Reference Lost</source>
        <translation>Referenz verloren</translation>
    </message>
    <message>
        <source>Reference Not Found</source>
        <translation>Referenz nicht gefunden</translation>
    </message>
    <message>
        <source>Flange Not Found</source>
        <translation>Flansch nicht gefunden</translation>
    </message>
    <message>
        <source>Positive Voltage Error</source>
        <translation>Fehler positive Spannung</translation>
    </message>
    <message>
        <source>Negative Voltage Error</source>
        <translation>Fehler negative Spannung</translation>
    </message>
    <message>
        <source>VCO1 Voltage Error</source>
        <translation>VCO1-Spannungsfehler</translation>
    </message>
    <message>
        <source>VCO2 Voltage Error</source>
        <translation>VCO2-Spannungsfehler</translation>
    </message>
    <message>
        <source>EEPROM Error</source>
        <translation>EEPROM-Fehler</translation>
    </message>
    <message>
        <source>RAM Error</source>
        <translation>RAM-Fehler</translation>
    </message>
    <message>
        <source>ROM Error</source>
        <translation>ROM-Fehler</translation>
    </message>
    <message>
        <source>Digitising Error</source>
        <translation>Digitalisierungsfehler</translation>
    </message>
    <message>
        <source>Gain Error</source>
        <translation>Verstärkungsfehler</translation>
    </message>
    <message>
        <source>Offset Error</source>
        <translation>Offsetfehler</translation>
    </message>
    <message>
        <source>Checksum Error Bank Customer 0</source>
        <translation>Prüfsummenfehler Kundenbank 0</translation>
    </message>
    <message>
        <source>Checksum Error Bank Factory 0</source>
        <translation>Prüfsummenfehler Werksbank 0</translation>
    </message>
    <message>
        <source>Checksum Error Bank Customer 1</source>
        <translation>Prüfsummenfehler Kundenbank 1</translation>
    </message>
    <message>
        <source>Checksum Error Bank Factory 1</source>
        <translation>Prüfsummenfehler Werksbank 1</translation>
    </message>
</context>
<context>
    <name>TQelY310DeviceStatusANDErrorForm</name>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Device is in Calibration mode</source>
        <translation>Gerät ist im Kalibriermodus</translation>
    </message>
    <message>
        <source>Measured value stable</source>
        <translation>Messwert stabil</translation>
    </message>
    <message>
        <source>BKG image present</source>
        <translation>Hintergrundbild vorhanden</translation>
    </message>
    <message>
        <source>No echo</source>
        <translation>Kein Echo</translation>
    </message>
    <message>
        <source>Hardware failure (EEPROM Com. Err.)</source>
        <translation>Hardwarefehler (EEPROM-Kommunikationsfehler)</translation>
    </message>
    <message>
        <source>Incorrect checksum (EEPROM Chk Err.)</source>
        <translation>Falsche Prüfsumme (EEPROM-Prüfsummenfehler)</translation>
    </message>
    <message>
        <source>VMT Input error</source>
        <translation>VMT-Eingangsfehler</translation>
    </message>
    <message>
        <source>VMT Output error</source>
        <translation>VMT-Ausgangsfehler</translation>
    </message>
    <message>
        <source>VMT Size error</source>
        <translation>VMT-Größenfehler</translation>
    </message>
    <message>
        <source>VMT Input over range</source>
        <translation>VMT-Eingang außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Hardware failure (AC COM. Err.)</source>
        <translation>Hardwarefehler (AC-Kommunikationsfehler)</translation>
    </message>
    <message>
        <source>Signal in F.D.B</source>
        <translation>Signal in F.D.B</translation>
    </message>
    <message>
        <source>Signal in N.D.B</source>
        <translation>Signal in N.D.B</translation>
    </message>
    <message>
        <source>Temperature sensor error</source>
        <translation>Fehler des Temperatursensors</translation>
    </message>
    <message>
        <source>Math Overload</source>
        <translation>Rechenüberlauf</translation>
    </message>
    <message>
        <source>Relay error</source>
        <translation>Relaisfehler</translation>
    </message>
    <message>
        <source>Integrity error</source>
        <translation>Integritätsfehler</translation>
    </message>
    <message>
        <source>Calibration error</source>
        <translation>Kalibrierfehler</translation>
    </message>
</context>
<context>
    <name>TQelY320DeviceStatusANDErrorForm</name>
    <message>
        <source>Calc. Mode 0</source>
        <translation>Rechenmodus 0</translation>
    </message>
    <message>
        <source>Calc. Mode 1</source>
        <translation>Rechenmodus 1</translation>
    </message>
    <message>
        <source>Calc. Mode 2</source>
        <translation>Rechenmodus 2</translation>
    </message>
    <message>
        <source>Manual Prog.</source>
        <translation>Manuelle Prog.</translation>
    </message>
    <message>
        <source>Remote Prog.</source>
        <translation>Fernprog.</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>PSW Present</source>
        <translation>Passwort gesetzt</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relais</translation>
    </message>
    <message>
        <source>User Locked</source>
        <translation>Benutzersperre</translation>
    </message>
    <message>
        <source>Factory Locked</source>
        <translation>Werksseitig gesperrt</translation>
    </message>
    <message>
        <source>SAP Present/Display present</source>
        <translation>SAP vorhanden/Anzeige vorhanden</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>HALTEN</translation>
    </message>
    <message>
        <source>Calibration Mode</source>
        <translation>Kalibriermodus</translation>
    </message>
    <message>
        <source>Meas Valid</source>
        <translation>Messung gültig</translation>
    </message>
    <message>
        <source>Com Mode 3</source>
        <translation>Kommunikationsmodus 3</translation>
    </message>
    <message>
        <source>No echo</source>
        <translation>Kein Echo</translation>
    </message>
    <message>
        <source>EEPROM COM. Error</source>
        <translation>EEPROM-Kommunikationsfehler</translation>
    </message>
    <message>
        <source>EEPROM CRC Error</source>
        <translation>EEPROM-CRC-Fehler</translation>
    </message>
    <message>
        <source>VMT Input Error</source>
        <translation>VMT-Eingangsfehler</translation>
    </message>
    <message>
        <source>VMT Output Error</source>
        <translation>VMT-Ausgangsfehler</translation>
    </message>
    <message>
        <source>VMT Size Error</source>
        <translation>VMT-Größenfehler</translation>
    </message>
    <message>
        <source>VMT Over Range</source>
        <translation>VMT-Bereichsüberschreitung</translation>
    </message>
    <message>
        <source>EEProm was unitialized, Factory defaulted</source>
        <translation>EEPROM war nicht initialisiert, auf Werkseinstellung gesetzt</translation>
    </message>
    <message>
        <source>Long fall, Long finish</source>
        <translation>Langer Abfall, langes Ende</translation>
    </message>
    <message>
        <source>Echo in near blocking range</source>
        <translation>Echo im Nahausblendbereich</translation>
    </message>
    <message>
        <source>Echo in far blocking range</source>
        <translation>Echo im fernen Ausblendbereich</translation>
    </message>
    <message>
        <source>Temp. sensor error</source>
        <translation>Temperatursensorfehler</translation>
    </message>
    <message>
        <source>Calculation overflow or display formating error</source>
        <translation>Rechenüberlauf oder Anzeigeformatfehler</translation>
    </message>
    <message>
        <source>Relay state update error</source>
        <translation>Fehler beim Aktualisieren des Relaiszustands</translation>
    </message>
    <message>
        <source>Internal integrity error</source>
        <translation>Interner Integritätsfehler</translation>
    </message>
    <message>
        <source>Sensor power faliure</source>
        <translation>Ausfall der Sensorversorgung</translation>
    </message>
    <message>
        <source>Tank is full</source>
        <translation>Behälter ist voll</translation>
    </message>
    <message>
        <source>Tank is empty</source>
        <translation>Behälter ist leer</translation>
    </message>
    <message>
        <source>Level lost</source>
        <translation>Füllstand verloren</translation>
    </message>
</context>
<context>
    <name>TQelY320FamilyPrgWForm</name>
    <message>
        <source>Echo Map</source>
        <translation>Echokarte</translation>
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
        <source>OCT</source>
        <translation>OCT</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Measurement configuration</source>
        <translation>Messkonfiguration</translation>
    </message>
    <message>
        <source>Measurement configuration 2</source>
        <translation>Messkonfiguration 2</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>Measurement optimization</source>
        <translation>Messoptimierung</translation>
    </message>
    <message>
        <source>Standing cylindrical tank with dome bottom</source>
        <translation>Stehender zylindrischer Behälter mit Klöpperboden</translation>
    </message>
    <message>
        <source>Standing cylindrical tank with conical bottom</source>
        <translation>Stehender zylindrischer Behälter mit Konusboden</translation>
    </message>
    <message>
        <source>Standing rectangular tank with or without chute</source>
        <translation>Stehender rechteckiger Behälter mit oder ohne Auslauftrichter</translation>
    </message>
    <message>
        <source>Lying cylindrical tank</source>
        <translation>Liegender zylindrischer Behälter</translation>
    </message>
    <message>
        <source>Spherical tank</source>
        <translation>Kugelbehälter</translation>
    </message>
    <message>
        <source>Tank/Silo parameters</source>
        <translation>Behälter-/Siloparameter</translation>
    </message>
    <message>
        <source>Volume measurement</source>
        <translation>Volumenmessung</translation>
    </message>
    <message>
        <source>Total tank volume</source>
        <translation>Gesamtvolumen des Behälters</translation>
    </message>
    <message>
        <source>Total tank volume (P47):</source>
        <translation>Gesamtvolumen des Behälters (P47):</translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
The OCT mode is activated, the device will be ignored the tank shape settings!</source>
        <translation>Achtung!<byte value="xd"/>
Der OCT-Modus ist aktiv, das Gerät ignoriert die Einstellungen der Behälterform!</translation>
    </message>
    <message>
        <source>OC-Table</source>
        <translation>OC-Tabelle</translation>
    </message>
    <message>
        <source>Flow measurement</source>
        <translation>Durchflussmessung</translation>
    </message>
    <message>
        <source>Totalizer</source>
        <translation>Summenzähler</translation>
    </message>
    <message>
        <source>Clear TOT1</source>
        <translation>TOT1 löschen</translation>
    </message>
    <message>
        <source>Clear Totalizer TOT1</source>
        <translation>Summenzähler TOT1 löschen</translation>
    </message>
    <message>
        <source>Simulation settings</source>
        <translation>Simulationseinstellungen</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>When using simulation mode, your device is offline! Please use this test mode carefully! Not giving the actual measured value at the output! The output value is determined by the parameter values set in the simulation mode.</source>
        <translation>Im Simulationsmodus misst Ihr Gerät nicht! Bitte verwenden Sie diesen Testmodus mit Vorsicht! Am Ausgang steht nicht der tatsächliche Messwert! Der Ausgangswert wird durch die im Simulationsmodus eingestellten Parameterwerte bestimmt.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Triangle wave</source>
        <translation>Dreieckssignal</translation>
    </message>
    <message>
        <source>Fix value (P86)</source>
        <translation>Festwert (P86)</translation>
    </message>
    <message>
        <source>Triangle wave - Simulation between parameter values P86, P87 with cycle time P85</source>
        <translation>Dreieckssignal – Simulation zwischen den Parameterwerten P86 und P87 mit der Zykluszeit P85</translation>
    </message>
    <message>
        <source>Square signal - Simulation between parameter values P86, P87 with cycle time P85</source>
        <translation>Rechtecksignal – Simulation zwischen den Parameterwerten P86 und P87 mit der Zykluszeit P85</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Parameter lesen</translation>
    </message>
    <message>
        <source>Activate simulation</source>
        <translation>Simulation aktivieren</translation>
    </message>
    <message>
        <source>Disable simulation</source>
        <translation>Simulation deaktivieren</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Werksreset</translation>
    </message>
    <message>
        <source>Reset mode:</source>
        <translation>Reset-Art:</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Clear User Lock, Restart</source>
        <translation>Benutzersperre aufheben, Neustart</translation>
    </message>
    <message>
        <source>Clear User Lock, Load Defaults, Restart</source>
        <translation>Benutzersperre aufheben, Standardwerte laden, Neustart</translation>
    </message>
    <message>
        <source>P98=Default HWID, Reinit</source>
        <translation>P98=Standard-HWID, Neuinitialisierung</translation>
    </message>
    <message>
        <source>Reset Calibration Data</source>
        <translation>Kalibrierdaten zurücksetzen</translation>
    </message>
    <message>
        <source>Overwrite USR Threshold with CAL</source>
        <translation>USR-Schwelle mit CAL überschreiben</translation>
    </message>
    <message>
        <source>Reset CAL and USR Threshold to FW defaults</source>
        <translation>CAL- und USR-Schwelle auf Firmware-Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Full Factory Reset</source>
        <translation>Vollständiger Werksreset</translation>
    </message>
    <message>
        <source>Send selected Reset command</source>
        <translation>Gewählten Reset-Befehl senden</translation>
    </message>
    <message>
        <source>Main Threshold Settings</source>
        <translation>Einstellungen der Hauptschwelle</translation>
    </message>
    <message>
        <source>Mask Threshold Settings</source>
        <translation>Einstellungen der Maskenschwelle</translation>
    </message>
    <message>
        <source>Refresh Threshold settings</source>
        <translation>Schwelleneinstellungen aktualisieren</translation>
    </message>
    <message>
        <source>Send Threshold settings</source>
        <translation>Schwelleneinstellungen schreiben</translation>
    </message>
    <message>
        <source>Reset Threshold settings</source>
        <translation>Schwelleneinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Load Th. settings from file</source>
        <translation>Schwelleneinst. aus Datei laden</translation>
    </message>
    <message>
        <source>Load Threshold settings from file</source>
        <translation>Schwelleneinstellungen aus Datei laden</translation>
    </message>
    <message>
        <source>Save Th. settings to file</source>
        <translation>Schwelleneinst. in Datei speichern</translation>
    </message>
    <message>
        <source>Save Threshold settings to file</source>
        <translation>Schwelleneinstellungen in Datei speichern</translation>
    </message>
    <message>
        <source>Threshold settings</source>
        <translation>Schwelleneinstellungen</translation>
    </message>
    <message>
        <source>Error mask value (P39):</source>
        <translation>Fehlermaske (P39):</translation>
    </message>
    <message>
        <source>Allowed Field comm. error indication (P39)</source>
        <translation>Zulässige Meldung von Feldkommunikationsfehlern (P39)</translation>
    </message>
    <message>
        <source>Relay Error mask value (P38):</source>
        <translation>Relaisfehlermaske (P38):</translation>
    </message>
    <message>
        <source>Allowed Relay error indication (P38)</source>
        <translation>Zulässige Meldung von Relaisfehlern (P38)</translation>
    </message>
    <message>
        <source>Error Mask Settings</source>
        <translation>Einstellungen der Fehlermasken</translation>
    </message>
    <message>
        <source>Készülék serial number</source>
        <translation>Seriennummer des Geräts</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>Teilenummer</translation>
    </message>
    <message>
        <source>Eltero szam</source>
        <translation>Abweichende Nummer</translation>
    </message>
    <message>
        <source>Sensor serial number</source>
        <translation>Seriennummer des Sensors</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Select the appropriate simulation mode!</source>
        <translation>Wählen Sie den passenden Simulationsmodus!</translation>
    </message>
    <message>
        <source>Threshold settings data file|*.ths|Any file|*.*</source>
        <translation>Datei der Schwelleneinstellungen|*.ths|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Save Threshold settings to file...</source>
        <translation>Schwelleneinstellungen in Datei speichern...</translation>
    </message>
    <message>
        <source>Load Threshold settings from file...</source>
        <translation>Schwelleneinstellungen aus Datei laden...</translation>
    </message>
    <message>
        <source>Saving the &quot;threshold&quot; setting data to a file failed!</source>
        <translation>Das Speichern der Schwelleneinstellungen in eine Datei ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Really delete the value TOT1?</source>
        <translation>Den Wert TOT1 wirklich löschen?</translation>
    </message>
    <message>
        <source>Fast table reading mode enabled.</source>
        <translation>Schneller Tabellenlesemodus eingeschaltet.</translation>
    </message>
    <message>
        <source>Fast table reading mode off.</source>
        <translation>Schneller Tabellenlesemodus ausgeschaltet.</translation>
    </message>
    <message>
        <source>VMT Auto value convert enabled!</source>
        <translation>Automatische VMT-Wertumrechnung eingeschaltet!</translation>
    </message>
    <message>
        <source>VMT Auto value convert disabled!</source>
        <translation>Automatische VMT-Wertumrechnung ausgeschaltet!</translation>
    </message>
    <message>
        <source>Update the simulation parameter values from the device</source>
        <translation>Simulationsparameter aus dem Gerät lesen</translation>
    </message>
    <message>
        <source>The threshold settings were sent to the device.</source>
        <translation>Die Schwelleneinstellungen wurden in das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>The threshold settings were not sent.</source>
        <translation>Die Schwelleneinstellungen wurden nicht in das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>Metric (EU)</source>
        <translation>Metrisch (EU)</translation>
    </message>
    <message>
        <source>Imperial (US)</source>
        <translation>Imperial (US)</translation>
    </message>
    <message>
        <source>Device (%1)</source>
        <translation>Gerät (%1)</translation>
    </message>
    <message>
        <source>Regio 2 / SI</source>
        <translation>Region 2 / SI</translation>
    </message>
    <message>
        <source>Regio 2 / Imperial</source>
        <translation>Region 2 / imperial</translation>
    </message>
    <message>
        <source>Regio 3 / SI</source>
        <translation>Region 3 / SI</translation>
    </message>
    <message>
        <source>Regio 4 / SI</source>
        <translation>Region 4 / SI</translation>
    </message>
    <message>
        <source>threshold settings</source>
        <translation>Schwelleneinstellungen</translation>
    </message>
    <message>
        <source>These values lie outside the limits of their parameters and cannot be written into the device. Please correct them:<byte value="xd"/>
%1</source>
        <translation>Diese Werte liegen außerhalb der Grenzen ihrer Parameter und können nicht in das Gerät geschrieben werden. Bitte korrigieren Sie sie:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Values lie outside the limits of their parameters.</source>
        <translation>Werte liegen außerhalb der Grenzen ihrer Parameter.</translation>
    </message>
    <message>
        <source>The distances and the threshold offsets were not sent.</source>
        <translation>Die Abstände und die Schwellenoffsets wurden nicht in das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>None of them was changed.</source>
        <translation>Keiner davon wurde geändert.</translation>
    </message>
    <message>
        <source>A value of the echo diagram&apos;s offset row was refused.</source>
        <translation>Ein Wert der Offset-Zeile des Echodiagramms wurde abgelehnt.</translation>
    </message>
    <message>
        <source>Formula (P40-46)</source>
        <translation>Formel (P40-46)</translation>
    </message>
    <message>
        <source>These values are not valid for their parameters and are not written into the device. Please correct them:<byte value="xd"/>
%1</source>
        <translation>Diese Werte sind für ihre Parameter nicht gültig und werden nicht in das Gerät geschrieben. Bitte korrigieren Sie sie:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The value of parameter %1 is not valid.</source>
        <translation>Der Wert von Parameter %1 ist nicht gültig.</translation>
    </message>
    <message>
        <source>The values of parameters %1 are not valid.</source>
        <translation>Die Werte der Parameter %1 sind nicht gültig.</translation>
    </message>
    <message>
        <source>parameter %1 not written: its value is not valid</source>
        <translation>Parameter %1 nicht geschrieben: sein Wert ist nicht gültig</translation>
    </message>
    <message>
        <source>parameters %1 not written: their values are not valid</source>
        <translation>Parameter %1 nicht geschrieben: ihre Werte sind nicht gültig</translation>
    </message>
    <message>
        <source>The threshold settings were read from the device.</source>
        <translation>Die Schwelleneinstellungen wurden aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The threshold settings were not read from the device.</source>
        <translation>Die Schwelleneinstellungen wurden nicht aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The echo list was read from the device.</source>
        <translation>Die Echoliste wurde aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The echo list and the echo map were read from the device.</source>
        <translation>Die Echoliste und die Echokarte wurden aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The echo list was not read from the device.</source>
        <translation>Die Echoliste wurde nicht aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The echo list and the echo map were not read from the device.</source>
        <translation>Die Echoliste und die Echokarte wurden nicht aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The simulation parameters were read from the device.</source>
        <translation>Die Simulationsparameter wurden aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The simulation parameters were not read from the device.</source>
        <translation>Die Simulationsparameter wurden nicht aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The device was asked to enter the simulation mode.</source>
        <translation>Das Gerät wurde aufgefordert, in den Simulationsmodus zu wechseln.</translation>
    </message>
    <message>
        <source>The simulation mode was not started.</source>
        <translation>Der Simulationsmodus wurde nicht gestartet.</translation>
    </message>
    <message>
        <source>The device was asked to leave the simulation mode.</source>
        <translation>Das Gerät wurde aufgefordert, den Simulationsmodus zu verlassen.</translation>
    </message>
    <message>
        <source>The simulation mode was not ended.</source>
        <translation>Der Simulationsmodus wurde nicht beendet.</translation>
    </message>
    <message>
        <source>The threshold settings were reset in the device.</source>
        <translation>Die Schwelleneinstellungen wurden im Gerät zurückgesetzt.</translation>
    </message>
    <message>
        <source>The threshold settings were not reset.</source>
        <translation>Die Schwelleneinstellungen wurden nicht zurückgesetzt.</translation>
    </message>
    <message>
        <source>They have not been read from the device yet; &quot;Refresh Threshold settings&quot; reads them.</source>
        <translation>Sie wurden noch nicht aus dem Gerät gelesen; &quot;Schwelleneinstellungen aktualisieren&quot; liest sie.</translation>
    </message>
    <message>
        <source>The threshold settings have changes that were not sent to the device!<byte value="xd"/>
Read the device&apos;s threshold settings and drop the changes?</source>
        <translation>Die Schwelleneinstellungen haben Änderungen, die nicht in das Gerät geschrieben wurden!<byte value="xd"/>
Schwelleneinstellungen aus dem Gerät lesen und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>The file was saved from another device (device id %1).</source>
        <translation>Die Datei wurde von einem anderen Gerät gespeichert (Geräte-ID %1).</translation>
    </message>
    <message>
        <source>Written into the device: %1. The threshold settings were read back from the device.</source>
        <translation>In das Gerät geschrieben: %1. Die Schwelleneinstellungen wurden aus dem Gerät zurückgelesen.</translation>
    </message>
    <message>
        <source>Written into the device: %1; the threshold settings were not read back.</source>
        <translation>In das Gerät geschrieben: %1; die Schwelleneinstellungen wurden nicht zurückgelesen.</translation>
    </message>
    <message>
        <source>TOT1 (P77) was cleared in the device and read back.</source>
        <translation>TOT1 (P77) wurde im Gerät gelöscht und zurückgelesen.</translation>
    </message>
    <message>
        <source>TOT1 was not cleared.</source>
        <translation>TOT1 wurde nicht gelöscht.</translation>
    </message>
    <message>
        <source>Written into the device: %1. The threshold settings were not read back, so that their edits not sent stay.</source>
        <translation>In das Gerät geschrieben: %1. Die Schwelleneinstellungen wurden nicht zurückgelesen, damit ihre nicht gesendeten Änderungen erhalten bleiben.</translation>
    </message>
    <message>
        <source>Not all the distances and threshold offsets were sent to the device: %1.</source>
        <translation>Nicht alle Abstände und Schwellenoffsets wurden in das Gerät geschrieben: %1.</translation>
    </message>
    <message>
        <source>%1 = %2 (the nearest value the device can hold to the %3 typed)</source>
        <translation>%1 = %2 (der nächste Wert, den das Gerät zu den eingegebenen %3 halten kann)</translation>
    </message>
    <message>
        <source>The echo list was read only in part: its rows without values were not read.</source>
        <translation>Die Echoliste wurde nur teilweise gelesen: Ihre Zeilen ohne Werte wurden nicht gelesen.</translation>
    </message>
    <message>
        <source>The echo list and the echo map were read only in part: what the list and the diagram show is not one whole reading.</source>
        <translation>Die Echoliste und die Echokarte wurden nur teilweise gelesen: Was die Liste und das Diagramm zeigen, ist keine vollständige Messung.</translation>
    </message>
    <message>
        <source>The output conversion table (OCT) was read from the device.</source>
        <translation>Die Ausgangsumrechnungstabelle (OCT) wurde aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The output conversion table (OCT) was not read from the device.</source>
        <translation>Die Ausgangsumrechnungstabelle (OCT) wurde nicht aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>The output conversion table (OCT) was written into the device.</source>
        <translation>Die Ausgangsumrechnungstabelle (OCT) wurde in das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>The output conversion table (OCT) was not written into the device.</source>
        <translation>Die Ausgangsumrechnungstabelle (OCT) wurde nicht in das Gerät geschrieben.</translation>
    </message>
</context>
<context>
    <name>TRecordingDeviceInfoFrame</name>
    <message>
        <source>Device info</source>
        <translation>Geräteinformation</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Tag:</source>
        <translation>Messstellenbezeichnung (Tag):</translation>
    </message>
    <message>
        <source>Descriptor:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>Short HART Address:</source>
        <translation>HART-Kurzadresse:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
</context>
<context>
    <name>TRecordingMoreInfoForm</name>
    <message>
        <source>More info...</source>
        <translation>Weitere Informationen...</translation>
    </message>
    <message>
        <source>File info</source>
        <translation>Dateiinformation</translation>
    </message>
    <message>
        <source>File type:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>Create date:</source>
        <translation>Erstellungsdatum:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Recording info</source>
        <translation>Aufzeichnungsinformation</translation>
    </message>
    <message>
        <source>Date and time of start:</source>
        <translation>Datum und Uhrzeit des Starts:</translation>
    </message>
    <message>
        <source>Date and time of stop:</source>
        <translation>Datum und Uhrzeit des Endes:</translation>
    </message>
    <message>
        <source>Time slice:</source>
        <translation>Abtastintervall:</translation>
    </message>
    <message>
        <source>Data blocks:</source>
        <translation>Datenblöcke:</translation>
    </message>
    <message>
        <source>Configuration blocks:</source>
        <translation>Konfigurationsblöcke:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Bemerkungen:</translation>
    </message>
    <message>
        <source>Markers info</source>
        <translation>Markierungsinformation</translation>
    </message>
    <message>
        <source>Record number:</source>
        <translation>Anzahl der Datensätze:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%0.2d minute</source>
        <translation>
            <numerusform>%0.2d Minute</numerusform>
            <numerusform>%0.2d Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TRecordingSettingsForm</name>
    <message>
        <source>Recording...</source>
        <translation>Aufzeichnung...</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Period (HH:MM)</source>
        <translation>Zeitraum (HH:MM)</translation>
    </message>
    <message>
        <source>Time slice (minutes):</source>
        <translation>Abtastintervall (Minuten):</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Comments (max 50 characters)</source>
        <translation>Bemerkungen (max. 50 Zeichen)</translation>
    </message>
    <message>
        <source>Recording in background</source>
        <translation>Aufzeichnung im Hintergrund</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Click here, if the window closes, but does not break the recording process, will continue to run in the background!</source>
        <translation>Klicken Sie hier, um das Fenster zu schließen, ohne die Aufzeichnung abzubrechen; sie läuft im Hintergrund weiter!</translation>
    </message>
    <message>
        <source>Sampled</source>
        <translation>Abgetastet</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Aufzeichnung starten</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufzeichnung beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Record data file|*.dat|All files|*.*</source>
        <translation>Aufzeichnungsdatei|*.dat|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Wait for the start date</source>
        <translation>Warten auf den Startzeitpunkt</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Recording is in progress</source>
        <translation>Aufzeichnung läuft</translation>
    </message>
    <message>
        <source>No file name specified!<byte value="xd"/>
Please enter the file name!</source>
        <translation>Kein Dateiname angegeben!<byte value="xd"/>
Bitte geben Sie den Dateinamen ein!</translation>
    </message>
    <message>
        <source>The start of recording date is not correct!</source>
        <translation>Der Startzeitpunkt der Aufzeichnung ist nicht korrekt!</translation>
    </message>
    <message>
        <source>The end of recording date is not correct!</source>
        <translation>Der Endzeitpunkt der Aufzeichnung ist nicht korrekt!</translation>
    </message>
    <message>
        <source>The end time is less than the start time or the two values are equal!<byte value="xd"/>
To start the recording is not possible!</source>
        <translation>Der Endzeitpunkt liegt vor dem Startzeitpunkt oder beide sind gleich!<byte value="xd"/>
Die Aufzeichnung kann nicht gestartet werden!</translation>
    </message>
    <message>
        <source>The start time has already elapsed!<byte value="xd"/>
To start the recording is not possible!</source>
        <translation>Der Startzeitpunkt ist bereits verstrichen!<byte value="xd"/>
Die Aufzeichnung kann nicht gestartet werden!</translation>
    </message>
    <message>
        <source>The specified file format is not correct, select another file!</source>
        <translation>Das angegebene Dateiformat ist nicht korrekt, wählen Sie eine andere Datei!</translation>
    </message>
    <message>
        <source>The recording file could not be completed!<byte value="xd"/>
%1</source>
        <translation>Die Aufzeichnungsdatei konnte nicht abgeschlossen werden!<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Failed to start recording!</source>
        <translation>Die Aufzeichnung konnte nicht gestartet werden!</translation>
    </message>
    <message>
        <source>The recording is in progress! Really abort the process?</source>
        <translation>Die Aufzeichnung läuft! Vorgang wirklich abbrechen?</translation>
    </message>
    <message>
        <source>The recording is in progress!<byte value="xd"/>
Abort the recording now?</source>
        <translation>Die Aufzeichnung läuft!<byte value="xd"/>
Aufzeichnung jetzt abbrechen?</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>The recording file could not be written (%1). The samples are kept and written with the next one.</source>
        <translation>Die Aufzeichnungsdatei konnte nicht geschrieben werden (%1). Die Abtastwerte bleiben erhalten und werden mit dem nächsten geschrieben.</translation>
    </message>
    <message>
        <source> [Device: %0.2x.%0.2x.%0.6x]</source>
        <translation> [Gerät: %0.2x.%0.2x.%0.6x]</translation>
    </message>
    <message>
        <source>Recording is held: the link to the device is lost</source>
        <translation>Aufzeichnung angehalten: die Verbindung zum Gerät ist verloren</translation>
    </message>
    <message>
        <source>The recording is held: the link to the device is lost. No sample is taken until the device&apos;s values are read again.</source>
        <translation>Die Aufzeichnung ist angehalten: die Verbindung zum Gerät ist verloren. Bis die Werte des Geräts wieder gelesen werden, wird keine Abtastung gespeichert.</translation>
    </message>
    <message>
        <source>The sample waits until the device&apos;s values have been read anew.</source>
        <translation>Die Abtastung wartet, bis die Werte des Geräts neu gelesen sind.</translation>
    </message>
    <message>
        <source>Recording gives way to other operations</source>
        <translation>Aufzeichnung für andere Vorgänge zurückgestellt</translation>
    </message>
    <message>
        <source>The recording ended before the sample due at %1 could be read from the device: the file counts it as missing.</source>
        <translation>Die Aufzeichnung endete, bevor die um %1 fällige Abtastung aus dem Gerät gelesen werden konnte: die Datei zählt sie als fehlend.</translation>
    </message>
    <message>
        <source>The recording gives way to the other operations on the network and comes back when the network has been idle for ten seconds. No sample is taken meanwhile; samples skipped: %1.</source>
        <translation>Die Aufzeichnung ist für die anderen Vorgänge im Netzwerk zurückgestellt und läuft weiter, sobald das Netzwerk zehn Sekunden lang frei ist. Bis dahin wird keine Abtastung gespeichert; ausgelassene Abtastungen: %1.</translation>
    </message>
    <message>
        <source>The recording stops once the sample due has been read from the device. &quot;Stop Recording&quot; stops it now; that sample is then missing.</source>
        <translation>Die Aufzeichnung endet, sobald die fällige Abtastung aus dem Gerät gelesen ist. &quot;Aufzeichnung beenden&quot; beendet sie sofort; diese Abtastung fehlt dann.</translation>
    </message>
    <message>
        <source>The recording reached its end time and ended. Samples written: %1, into the file &quot;%2&quot;.</source>
        <translation>Die Aufzeichnung hat ihre Endzeit erreicht und wurde beendet. Geschriebene Abtastungen: %1, in die Datei &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The recording was stopped. Samples written: %1, into the file &quot;%2&quot;.</source>
        <translation>Die Aufzeichnung wurde gestoppt. Geschriebene Abtastungen: %1, in die Datei &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Choose the file to record into...</source>
        <translation>Datei für die Aufzeichnung wählen...</translation>
    </message>
    <message>
        <source>The recording ended: %3. Samples written: %1, into the file &quot;%2&quot;.</source>
        <translation>Die Aufzeichnung wurde beendet: %3. Geschriebene Abtastungen: %1, in die Datei &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>TRecordingSettingsFormQelTM450</name>
    <message>
        <source>Add Oscilloscope</source>
        <translation>Oszilloskop hinzufügen</translation>
    </message>
</context>
<context>
    <name>TRecordingVLoadProgressForm</name>
    <message>
        <source>Please wait!</source>
        <translation>Bitte warten!</translation>
    </message>
</context>
<context>
    <name>TRecordingVOscilloscopeForm</name>
    <message>
        <source>Record Viewer - Oscilloscope diagram</source>
        <translation>Aufzeichnungsbetrachter – Oszilloskopdiagramm</translation>
    </message>
</context>
<context>
    <name>TRecordingVQelTM450DeviceStatusANDErrorForm</name>
    <message>
        <source>Record Viewer - Device status...</source>
        <translation>Aufzeichnungsbetrachter – Gerätestatus...</translation>
    </message>
</context>
<context>
    <name>TRecordingVQelTM450MarkersForm</name>
    <message>
        <source>Record Viewer - Markers diagram</source>
        <translation>Aufzeichnungsbetrachter – Markierungsdiagramm</translation>
    </message>
</context>
<context>
    <name>TRecordingVQelTM450MeasWForm</name>
    <message>
        <source>Record Viewer - [%0.2x.%0.2x.%0.6x] %s</source>
        <translation>Aufzeichnungsbetrachter – [%0.2x.%0.2x.%0.6x] %s</translation>
    </message>
    <message>
        <source>Level Lost</source>
        <translation>Füllstand verloren</translation>
    </message>
    <message>
        <source>Tank Full</source>
        <translation>Behälter voll</translation>
    </message>
    <message>
        <source>Tank Empty</source>
        <translation>Behälter leer</translation>
    </message>
</context>
<context>
    <name>TRecordingVQelTM450PrgWForm</name>
    <message>
        <source>Record Viewer - Device Settings...</source>
        <translation>Aufzeichnungsbetrachter – Geräteeinstellungen...</translation>
    </message>
</context>
<context>
    <name>TRecordingVStartLoadingForm</name>
    <message>
        <source>Loading progress...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Please wait!</source>
        <translation>Bitte warten!</translation>
    </message>
</context>
<context>
    <name>TRecordingVVMTForm</name>
    <message>
        <source>Record Viewer - Volume Mass Table (VMT)</source>
        <translation>Aufzeichnungsbetrachter – Volumen-Masse-Tabelle (VMT)</translation>
    </message>
</context>
<context>
    <name>TSavingProgressForm</name>
    <message>
        <source>Saving progress...</source>
        <translation>Wird gespeichert...</translation>
    </message>
    <message>
        <source>Please wait!</source>
        <translation>Bitte warten!</translation>
    </message>
</context>
<context>
    <name>TScanningNetworkForm</name>
    <message>
        <source>Scanning network...</source>
        <translation>Netzwerk wird durchsucht...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The aborting in progress...</source>
        <translation>Abbruch läuft...</translation>
    </message>
</context>
<context>
    <name>TSetDeviceSecurityPSW</name>
    <message>
        <source>Device write protection...</source>
        <translation>Schreibschutz des Geräts...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Password retry:</source>
        <translation>Passwort wiederholen:</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The two passwords do not match!</source>
        <translation>Falsche Passworteingabe!<byte value="xd"/>
Die beiden Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password is only contain E, R, U characters!</source>
        <translation>Falsche Passworteingabe!<byte value="xd"/>
Das Passwort darf nur die Zeichen E, R, U enthalten!</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password is only contain E, R, U characters and Must be 9 characters long!</source>
        <translation>Falsche Passworteingabe!<byte value="xd"/>
Das Passwort darf nur die Zeichen E, R, U enthalten und muss 9 Zeichen lang sein!</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password can only: be a number between 0000-9999!</source>
        <translation>Falsche Passworteingabe!<byte value="xd"/>
Das Passwort darf nur eine Zahl zwischen 0000 und 9999 sein!</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password length is max 4!</source>
        <translation>Falsche Passworteingabe!<byte value="xd"/>
Das Passwort darf höchstens 4 Zeichen lang sein!</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The input field can not be empty!</source>
        <translation>Falsche Passworteingabe!<byte value="xd"/>
Das Eingabefeld darf nicht leer sein!</translation>
    </message>
</context>
<context>
    <name>TStabilizingWaitForm</name>
    <message>
        <source>Stabilizing...</source>
        <translation>Stabilisierung...</translation>
    </message>
    <message>
        <source>Please Wait!</source>
        <translation>Bitte warten!</translation>
    </message>
    <message>
        <source>Stabilizing progress...</source>
        <translation>Stabilisierung läuft...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TSzimulaciosSettingsFrame</name>
    <message>
        <source>Simulation mode (P84)</source>
        <translation>Simulationsmodus (P84)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Triangle wave</source>
        <translation>Dreieckssignal</translation>
    </message>
    <message>
        <source>Fix value (P86)</source>
        <translation>Festwert (P86)</translation>
    </message>
    <message>
        <source>Simulation parameters</source>
        <translation>Simulationsparameter</translation>
    </message>
    <message>
        <source>Simulation overall time (P88):</source>
        <translation>Gesamtdauer der Simulation (P88):</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Simulation cycle time (P85):</source>
        <translation>Zykluszeit der Simulation (P85):</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Simulation lower value (P86):</source>
        <translation>Unterer Wert der Simulation (P86):</translation>
    </message>
    <message>
        <source>Simulation upper value (P87):</source>
        <translation>Oberer Wert der Simulation (P87):</translation>
    </message>
</context>
<context>
    <name>TTM450CalMeasValuesForm</name>
    <message>
        <source>Measured values...</source>
        <translation>Messwerte...</translation>
    </message>
    <message>
        <source>Real measured distance:</source>
        <translation>Tatsächlich gemessene Distanz:</translation>
    </message>
    <message>
        <source>Készülék által mért valós távolság (korrekció nélküli nyers érték)</source>
        <translation>Vom Gerät gemessene tatsächliche Distanz (Rohwert ohne Korrektur)</translation>
    </message>
    <message>
        <source>Measured distance (avg):</source>
        <translation>Gemessene Distanz (Mittel):</translation>
    </message>
    <message>
        <source>Stabil</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Offset Correction Active!</source>
        <translation>Offsetkorrektur aktiv!</translation>
    </message>
    <message>
        <source>Auto start active!</source>
        <translation>Autostart aktiv!</translation>
    </message>
    <message>
        <source>Level Lost</source>
        <translation>Füllstand verloren</translation>
    </message>
    <message>
        <source>Tank Full</source>
        <translation>Behälter voll</translation>
    </message>
    <message>
        <source>Tank Empty</source>
        <translation>Behälter leer</translation>
    </message>
</context>
<context>
    <name>TTM450CalMeasValuesFormForTM450SSModifyFrom</name>
    <message>
        <source>Measured values</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Primary value:</source>
        <translation>Primärwert:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Strom:</translation>
    </message>
    <message>
        <source>Secondary value:</source>
        <translation>Sekundärwert:</translation>
    </message>
    <message>
        <source>TV:</source>
        <translation>TV:</translation>
    </message>
    <message>
        <source>QV:</source>
        <translation>QV:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Device status:</source>
        <translation>Gerätestatus:</translation>
    </message>
    <message>
        <source>Last updated:</source>
        <translation>Zuletzt aktualisiert:</translation>
    </message>
    <message>
        <source>Level Lost</source>
        <translation>Füllstand verloren</translation>
    </message>
    <message>
        <source>Tank Full</source>
        <translation>Behälter voll</translation>
    </message>
    <message>
        <source>Tank Empty</source>
        <translation>Behälter leer</translation>
    </message>
    <message>
        <source>No answer!</source>
        <translation>Keine Antwort!</translation>
    </message>
</context>
<context>
    <name>TTM450KrfFile</name>
    <message>
        <source>Paraméterek betöltése...</source>
        <translation>Parameter werden geladen...</translation>
    </message>
    <message>
        <source>Paraméterek betöltése kész.</source>
        <translation>Laden der Parameter abgeschlossen.</translation>
    </message>
    <message>
        <source>VMT betöltése...</source>
        <translation>VMT wird geladen...</translation>
    </message>
    <message>
        <source>VMT betöltése kész.</source>
        <translation>Laden der VMT abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>TTM450RecordingViewerForm</name>
    <message>
        <source>Record File Viewer</source>
        <translation>Aufzeichnungsbetrachter</translation>
    </message>
    <message>
        <source>File path:</source>
        <translation>Dateipfad:</translation>
    </message>
    <message>
        <source>File type:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>File create date:</source>
        <translation>Erstellungsdatum der Datei:</translation>
    </message>
    <message>
        <source>Info show automatic</source>
        <translation>Information automatisch anzeigen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>More info...</source>
        <translation>Weitere Informationen...</translation>
    </message>
    <message>
        <source>Play forward</source>
        <translation>Vorwärts abspielen</translation>
    </message>
    <message>
        <source>Play backward</source>
        <translation>Rückwärts abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Schritt vorwärts</translation>
    </message>
    <message>
        <source>Step backward</source>
        <translation>Schritt rückwärts</translation>
    </message>
    <message>
        <source>Play stop</source>
        <translation>Wiedergabe anhalten</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Wiederholen ein</translation>
    </message>
    <message>
        <source>Meas Values</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Markierungen</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Oszilloskop</translation>
    </message>
    <message>
        <source>Parameters (settings)</source>
        <translation>Parameter (Einstellungen)</translation>
    </message>
    <message>
        <source>VM Table</source>
        <translation>VM-Tabelle</translation>
    </message>
    <message>
        <source>Please click the &quot;Open&quot; button to load the file!</source>
        <translation>Bitte klicken Sie auf &quot;Öffnen&quot;, um die Datei zu laden!</translation>
    </message>
    <message>
        <source>Playback speed:</source>
        <translation>Wiedergabegeschwindigkeit:</translation>
    </message>
    <message>
        <source>Playback speed, The higher the number is the faster the playback speed.</source>
        <translation>Wiedergabegeschwindigkeit: je höher die Zahl, desto schneller die Wiedergabe.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Time &amp; Date</source>
        <translation>Zeit &amp; Datum</translation>
    </message>
    <message>
        <source>Config changed (Parameters or/and VMT changed)</source>
        <translation>Konfiguration geändert (Parameter und/oder VMT geändert)</translation>
    </message>
    <message>
        <source>Show Forms</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>Show Markers diagram</source>
        <translation>Markierungsdiagramm anzeigen</translation>
    </message>
    <message>
        <source>Create and load components...</source>
        <translation>Komponenten werden erstellt und geladen...</translation>
    </message>
    <message>
        <source>Create components successful. Load settings...</source>
        <translation>Komponenten erfolgreich erstellt. Einstellungen werden geladen...</translation>
    </message>
    <message>
        <source>Record data files|*.dat|Any file|*.*</source>
        <translation>Aufzeichnungsdateien|*.dat|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>The file format is unknown!<byte value="xd"/>
Please select a different file!</source>
        <translation>Das Dateiformat ist unbekannt!<byte value="xd"/>
Bitte wählen Sie eine andere Datei!</translation>
    </message>
    <message>
        <source>Loading Markers data...</source>
        <translation>Markierungsdaten werden geladen...</translation>
    </message>
    <message>
        <source>Reached the end of the list!<byte value="xd"/>
Playback of the record data is ended.</source>
        <translation>Ende der Liste erreicht!<byte value="xd"/>
Die Wiedergabe der Aufzeichnung ist beendet.</translation>
    </message>
    <message>
        <source>We top the list!<byte value="xd"/>
Playback of the record data is ended.</source>
        <translation>Anfang der Liste erreicht!<byte value="xd"/>
Die Wiedergabe der Aufzeichnung ist beendet.</translation>
    </message>
    <message>
        <source>Are you sure that you close the window?<byte value="xd"/>
Play the recording is in progress!</source>
        <translation>Möchten Sie das Fenster wirklich schließen?<byte value="xd"/>
Die Aufzeichnung wird gerade abgespielt!</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Volume Mass Table file (VMT data file)</source>
        <translation>Volumen-Masse-Tabellendatei (VMT-Datendatei)</translation>
    </message>
    <message>
        <source>Parameters file</source>
        <translation>Parameterdatei</translation>
    </message>
    <message>
        <source>Echo map file</source>
        <translation>Echokartendatei</translation>
    </message>
    <message>
        <source>Markers file</source>
        <translation>Markierungsdatei</translation>
    </message>
    <message>
        <source>Record data file</source>
        <translation>Aufzeichnungsdatei</translation>
    </message>
    <message>
        <source>Check file type...</source>
        <translation>Dateityp wird geprüft...</translation>
    </message>
    <message>
        <source>File type is: </source>
        <translation>Dateityp: </translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>Datei wird gelesen...</translation>
    </message>
    <message>
        <source>Recording data load error!</source>
        <translation>Fehler beim Laden der Aufzeichnungsdaten!</translation>
    </message>
    <message>
        <source>Loading recording file data...</source>
        <translation>Aufzeichnungsdatei wird geladen...</translation>
    </message>
    <message>
        <source>Load error!</source>
        <translation>Ladefehler!</translation>
    </message>
    <message>
        <source>Load header...</source>
        <translation>Kopfdaten werden geladen...</translation>
    </message>
    <message>
        <source>Header load error!</source>
        <translation>Fehler beim Laden der Kopfdaten!</translation>
    </message>
    <message>
        <source>Checking file CRC checksum</source>
        <translation>CRC-Prüfsumme der Datei wird geprüft</translation>
    </message>
    <message>
        <source>The checksum of this recording is not available (the recording was not closed normally), so its data could not be verified!</source>
        <translation>Die Prüfsumme dieser Aufzeichnung fehlt (die Aufzeichnung wurde nicht regulär beendet), daher konnten ihre Daten nicht geprüft werden!</translation>
    </message>
    <message>
        <source>Files CRC checksum error!</source>
        <translation>CRC-Prüfsummenfehler der Datei!</translation>
    </message>
    <message>
        <source>Header load ok!</source>
        <translation>Kopfdaten geladen!</translation>
    </message>
    <message>
        <source>Load and process recording file data...</source>
        <translation>Aufzeichnungsdaten werden geladen und verarbeitet...</translation>
    </message>
    <message>
        <source>Not found meas values!</source>
        <translation>Keine Messwerte gefunden!</translation>
    </message>
    <message>
        <source>Not found oscilloscope data!</source>
        <translation>Keine Oszilloskopdaten gefunden!</translation>
    </message>
    <message>
        <source>Not found parameters/settings data!</source>
        <translation>Keine Parameter-/Einstellungsdaten gefunden!</translation>
    </message>
    <message>
        <source>Load complete.</source>
        <translation>Laden abgeschlossen.</translation>
    </message>
    <message>
        <source>Markers data load error!</source>
        <translation>Fehler beim Laden der Markierungsdaten!</translation>
    </message>
    <message>
        <source>Loading Markers file data...</source>
        <translation>Markierungsdatei wird geladen...</translation>
    </message>
    <message>
        <source>Load and process markers file data...</source>
        <translation>Markierungsdaten werden geladen und verarbeitet...</translation>
    </message>
    <message>
        <source>Not found markers data root tag!</source>
        <translation>Wurzelelement der Markierungsdaten nicht gefunden!</translation>
    </message>
    <message>
        <source>Error while loading data!<byte value="xd"/>
The load failed!</source>
        <translation>Fehler beim Laden der Daten!<byte value="xd"/>
Das Laden ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Samples missing</source>
        <translation>Fehlende Abtastungen</translation>
    </message>
    <message>
        <source>a recording or a markers file</source>
        <translation>Aufzeichnungs- oder Markierungsdatei</translation>
    </message>
    <message>
        <source>%1 since %2</source>
        <translation>%1 seit %2</translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 sample(s) of this recording are missing: the device&apos;s values could not be read at those times (see &quot;Samples missing&quot;).</source>
        <translation>In dieser Aufzeichnung fehlen %1 Abtastung(en): Die Werte des Geräts konnten zu diesen Zeiten nicht gelesen werden (siehe &quot;Fehlende Abtastungen&quot;).</translation>
    </message>
    <message>
        <source>true</source>
        <translation>wahr</translation>
    </message>
    <message>
        <source>false</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>The checksum of this recording is not written yet (the recording may still be running: the checksum is written when it ends), so its data could not be verified!</source>
        <translation>Die Prüfsumme dieser Aufzeichnung ist noch nicht geschrieben (die Aufzeichnung läuft vielleicht noch: die Prüfsumme wird an ihrem Ende geschrieben), daher konnten ihre Daten nicht geprüft werden!</translation>
    </message>
    <message>
        <source>Open record file...</source>
        <translation>Aufzeichnungsdatei öffnen...</translation>
    </message>
</context>
<context>
    <name>TTM450ServiceSettingsModifyForm</name>
    <message>
        <source>The device is read only!<byte value="xd"/>
Remove the write protection and try again!</source>
        <translation>Das Gerät ist schreibgeschützt!<byte value="xd"/>
Heben Sie den Schreibschutz auf und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>Device Service Parameters and Settings...</source>
        <translation>Serviceparameter und Einstellungen des Geräts...</translation>
    </message>
    <message>
        <source>Show Device Status</source>
        <translation>Gerätestatus anzeigen</translation>
    </message>
    <message>
        <source>Show Oscillo diagram</source>
        <translation>Oszilloskopdiagramm anzeigen</translation>
    </message>
    <message>
        <source>Show Markers diagram</source>
        <translation>Markierungsdiagramm anzeigen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Save all Devices Service Parameters and settings...</source>
        <translation>Alle Serviceparameter und Einstellungen des Geräts speichern...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Read all Device Service Parameters and settings...</source>
        <translation>Alle Serviceparameter und Einstellungen des Geräts lesen...</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Measured values</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>+3 V:</source>
        <translation>+3 V:</translation>
    </message>
    <message>
        <source>-3 V:</source>
        <translation>-3 V:</translation>
    </message>
    <message>
        <source>VCO1:</source>
        <translation>VCO1:</translation>
    </message>
    <message>
        <source>VCO2:</source>
        <translation>VCO2:</translation>
    </message>
    <message>
        <source>VCO frequency:</source>
        <translation>VCO-Frequenz:</translation>
    </message>
    <message>
        <source>Converter value (CNA):</source>
        <translation>Wandlerwert (CNA):</translation>
    </message>
    <message>
        <source>Watch Pulses</source>
        <translation>Impulse beobachten</translation>
    </message>
    <message>
        <source>Reference delay:</source>
        <translation>Referenzverzögerung:</translation>
    </message>
    <message>
        <source>Reference position:</source>
        <translation>Referenzposition:</translation>
    </message>
    <message>
        <source>Reference amplitude:</source>
        <translation>Referenzamplitude:</translation>
    </message>
    <message>
        <source>Reference value:</source>
        <translation>Referenzwert:</translation>
    </message>
    <message>
        <source>Flange window:</source>
        <translation>Flanschfenster:</translation>
    </message>
    <message>
        <source>Flange position:</source>
        <translation>Flanschposition:</translation>
    </message>
    <message>
        <source>Flange amplitude:</source>
        <translation>Flanschamplitude:</translation>
    </message>
    <message>
        <source>Flange lost count:</source>
        <translation>Anzahl Flanschverluste:</translation>
    </message>
    <message>
        <source>Level window:</source>
        <translation>Füllstandsfenster:</translation>
    </message>
    <message>
        <source>Level position:</source>
        <translation>Füllstandsposition:</translation>
    </message>
    <message>
        <source>Level amplitude:</source>
        <translation>Füllstandsamplitude:</translation>
    </message>
    <message>
        <source>Level lost count:</source>
        <translation>Anzahl Füllstandsverluste:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distanz:</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Standardeinstellungen</translation>
    </message>
    <message>
        <source>User parameters</source>
        <translation>Benutzerparameter</translation>
    </message>
    <message>
        <source>Sets every user parameter of the device (measurement, outputs, units, volume table) back to its factory default. The calibration values are kept.</source>
        <translation>Setzt alle Benutzerparameter des Geräts (Messung, Ausgänge, Einheiten, Volumentabelle) auf die Werkseinstellung zurück. Die Kalibrierwerte bleiben erhalten.</translation>
    </message>
    <message>
        <source>Reset all user parameters</source>
        <translation>Alle Benutzerparameter zurücksetzen</translation>
    </message>
    <message>
        <source>Factory parameters</source>
        <translation>Werksparameter</translation>
    </message>
    <message>
        <source>Sets every factory parameter of the device (calibration, probe and electronics settings) back to its default. The device then needs a new calibration.</source>
        <translation>Setzt alle Werksparameter des Geräts (Kalibrierung, Sonden- und Elektronikeinstellungen) auf den Standardwert zurück. Das Gerät muss danach neu kalibriert werden.</translation>
    </message>
    <message>
        <source>Reset all factory parameters</source>
        <translation>Alle Werksparameter zurücksetzen</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Betrieb</translation>
    </message>
    <message>
        <source>Operation settings</source>
        <translation>Betriebseinstellungen</translation>
    </message>
    <message>
        <source>Probe type:</source>
        <translation>Sondentyp:</translation>
    </message>
    <message>
        <source>Application type:</source>
        <translation>Anwendungstyp:</translation>
    </message>
    <message>
        <source>Offset of measure:</source>
        <translation>Messoffset:</translation>
    </message>
    <message>
        <source>Epsilon r:</source>
        <translation>Epsilon r:</translation>
    </message>
    <message>
        <source>Period of measure:</source>
        <translation>Messperiode:</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Calibration settings</source>
        <translation>Kalibriereinstellungen</translation>
    </message>
    <message>
        <source>Electronic offset:</source>
        <translation>Elektronischer Offset:</translation>
    </message>
    <message>
        <source>Electronic offset reference:</source>
        <translation>Referenz des elektronischen Offsets:</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Electronic speed calibration:</source>
        <translation>Elektronische Geschwindigkeitskalibrierung:</translation>
    </message>
    <message>
        <source>uSec/mm</source>
        <translation>µs/mm</translation>
    </message>
    <message>
        <source>Mechanics speed calibration:</source>
        <translation>Mechanische Geschwindigkeitskalibrierung:</translation>
    </message>
    <message>
        <source>Distance calibration</source>
        <translation>Distanzkalibrierung</translation>
    </message>
    <message>
        <source>Distance measured by the Device</source>
        <translation>Vom Gerät gemessene Distanz</translation>
    </message>
    <message>
        <source>Real distance (Target value)</source>
        <translation>Tatsächliche Distanz (Sollwert)</translation>
    </message>
    <message>
        <source>Value at minimum:</source>
        <translation>Wert am Minimum:</translation>
    </message>
    <message>
        <source>Value at middle:</source>
        <translation>Wert in der Mitte:</translation>
    </message>
    <message>
        <source>Value at maximum:</source>
        <translation>Wert am Maximum:</translation>
    </message>
    <message>
        <source>Get min.</source>
        <translation>Min. lesen</translation>
    </message>
    <message>
        <source>Get mid.</source>
        <translation>Mitte lesen</translation>
    </message>
    <message>
        <source>Get max.</source>
        <translation>Max. lesen</translation>
    </message>
    <message>
        <source>Get &amp;&amp; Set measured distance value from device (Value at minimum)</source>
        <translation>Gemessene Distanz aus dem Gerät lesen &amp;&amp; setzen (Wert am Minimum)</translation>
    </message>
    <message>
        <source>Get &amp;&amp; Set measured distance value from device (Value at middle)</source>
        <translation>Gemessene Distanz aus dem Gerät lesen &amp;&amp; setzen (Wert in der Mitte)</translation>
    </message>
    <message>
        <source>Get &amp;&amp; Set measured distance value from device (Value at maximum)</source>
        <translation>Gemessene Distanz aus dem Gerät lesen &amp;&amp; setzen (Wert am Maximum)</translation>
    </message>
    <message>
        <source>Selected Length Unit</source>
        <translation>Gewählte Längeneinheit</translation>
    </message>
    <message>
        <source>Number of calibration points</source>
        <translation>Anzahl der Kalibrierpunkte</translation>
    </message>
    <message>
        <source>3 = Using the middle point</source>
        <translation>3 = mit Mittelpunkt</translation>
    </message>
    <message>
        <source>Set default value</source>
        <translation>Standardwert setzen</translation>
    </message>
    <message>
        <source>Auto send defult value to dev.</source>
        <translation>Standardwert automatisch in das Gerät schreiben</translation>
    </message>
    <message>
        <source>Change Device units to selected</source>
        <translation>Geräteeinheiten auf die gewählten ändern</translation>
    </message>
    <message>
        <source>Change Device date to actual</source>
        <translation>Gerätedatum auf aktuelles Datum setzen</translation>
    </message>
    <message>
        <source>Start calculate  Mechanics speed &amp;&amp; offset value</source>
        <translation>Berechnung  mechanische Geschwindigkeit &amp;&amp; Offset starten</translation>
    </message>
    <message>
        <source>Auto send calculated values to device</source>
        <translation>Berechnete Werte automatisch in das Gerät schreiben</translation>
    </message>
    <message>
        <source>User data</source>
        <translation>Benutzerdaten</translation>
    </message>
    <message>
        <source>Version number:</source>
        <translation>Versionsnummer:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Prüfsumme:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Nomenclature number:</source>
        <translation>Typenschlüsselnummer:</translation>
    </message>
    <message>
        <source>Commission number 1:</source>
        <translation>Auftragsnummer 1:</translation>
    </message>
    <message>
        <source>Commission number 2:</source>
        <translation>Auftragsnummer 2:</translation>
    </message>
    <message>
        <source>Device History</source>
        <translation>Gerätehistorie</translation>
    </message>
    <message>
        <source>Device Status History</source>
        <translation>Historie des Gerätestatus</translation>
    </message>
    <message>
        <source>N.o.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Error Type</source>
        <translation>Fehlerart</translation>
    </message>
    <message>
        <source>Error - bit 5.</source>
        <translation>Fehler – Bit 5</translation>
    </message>
    <message>
        <source>Error - bit 4.</source>
        <translation>Fehler – Bit 4</translation>
    </message>
    <message>
        <source>Error - bit 3.</source>
        <translation>Fehler – Bit 3</translation>
    </message>
    <message>
        <source>Error - bit 2.</source>
        <translation>Fehler – Bit 2</translation>
    </message>
    <message>
        <source>Error - bit 1.</source>
        <translation>Fehler – Bit 1</translation>
    </message>
    <message>
        <source>Error - bit 0.</source>
        <translation>Fehler – Bit 0</translation>
    </message>
    <message>
        <source>Auto refresh</source>
        <translation>Automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Device Measure Status History</source>
        <translation>Historie des Messstatus</translation>
    </message>
    <message>
        <source>Measure Status</source>
        <translation>Messstatus</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Device write protection</source>
        <translation>Schreibschutz des Geräts</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>Nicht aktiv</translation>
    </message>
    <message>
        <source>Set write protect</source>
        <translation>Schreibschutz setzen</translation>
    </message>
    <message>
        <source>Clear write protect</source>
        <translation>Schreibschutz aufheben</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Device restart</source>
        <translation>Geräteneustart</translation>
    </message>
    <message>
        <source>Perform master reset - Device Restart</source>
        <translation>Master-Reset ausführen – Geräteneustart</translation>
    </message>
    <message>
        <source>Current Test</source>
        <translation>Stromtest</translation>
    </message>
    <message>
        <source>Measure Test</source>
        <translation>Messtest</translation>
    </message>
    <message>
        <source>Polling On</source>
        <translation>Polling ein</translation>
    </message>
    <message>
        <source>Polling Off</source>
        <translation>Polling aus</translation>
    </message>
    <message>
        <source>Show measure values</source>
        <translation>Messwerte anzeigen</translation>
    </message>
    <message>
        <source>Download / Upload Device Parameters &amp;&amp; Settings</source>
        <translation>Parameter &amp;&amp; Einstellungen schreiben / lesen</translation>
    </message>
    <message>
        <source>Device Config. Parameters (1.)</source>
        <translation>Gerätekonfiguration (1.)</translation>
    </message>
    <message>
        <source>Engineering units</source>
        <translation>Technische Einheiten</translation>
    </message>
    <message>
        <source>Length unit:</source>
        <translation>Längeneinheit:</translation>
    </message>
    <message>
        <source>Volume unit:</source>
        <translation>Volumeneinheit:</translation>
    </message>
    <message>
        <source>Optional Unit</source>
        <translation>Wahlfreie Einheit</translation>
    </message>
    <message>
        <source>Units name:</source>
        <translation>Name der Einheit:</translation>
    </message>
    <message>
        <source>Conversion factor:</source>
        <translation>Umrechnungsfaktor:</translation>
    </message>
    <message>
        <source>Basic parameters</source>
        <translation>Grundparameter</translation>
    </message>
    <message>
        <source>Tank height:</source>
        <translation>Behälterhöhe:</translation>
    </message>
    <message>
        <source>Probe length:</source>
        <translation>Sondenlänge:</translation>
    </message>
    <message>
        <source>Dead zone:</source>
        <translation>Blockdistanz:</translation>
    </message>
    <message>
        <source>Detection delay:</source>
        <translation>Erkennungsverzögerung:</translation>
    </message>
    <message>
        <source>Time constant (Damping time):</source>
        <translation>Zeitkonstante (Dämpfungszeit):</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Device Config. Parameters (2.)</source>
        <translation>Gerätekonfiguration (2.)</translation>
    </message>
    <message>
        <source>Current output</source>
        <translation>Stromausgang</translation>
    </message>
    <message>
        <source>Current generator mode:</source>
        <translation>Betriebsart des Stromgenerators:</translation>
    </message>
    <message>
        <source>Error indication:</source>
        <translation>Fehlermeldung:</translation>
    </message>
    <message>
        <source>Assignment of 4 mA:</source>
        <translation>Zuordnung von 4 mA:</translation>
    </message>
    <message>
        <source>Assignment of 20 mA:</source>
        <translation>Zuordnung von 20 mA:</translation>
    </message>
    <message>
        <source>Error delay:</source>
        <translation>Fehlerverzögerung:</translation>
    </message>
    <message>
        <source>Serial I/O</source>
        <translation>Serielle E/A</translation>
    </message>
    <message>
        <source>Polling address:</source>
        <translation>Polling-Adresse:</translation>
    </message>
    <message>
        <source>Device Config. Parameters (3. - Volume Table)</source>
        <translation>Gerätekonfiguration (3. – Volumentabelle)</translation>
    </message>
    <message>
        <source>Clear VMT list</source>
        <translation>VMT-Liste löschen</translation>
    </message>
    <message>
        <source>Device Config. Parameters (4.)</source>
        <translation>Gerätekonfiguration (4.)</translation>
    </message>
    <message>
        <source>Measurement and calibration</source>
        <translation>Messung und Kalibrierung</translation>
    </message>
    <message>
        <source>Reference frequency calibration:</source>
        <translation>Kalibrierung der Referenzfrequenz:</translation>
    </message>
    <message>
        <source>Device Config. Parameters (5.)</source>
        <translation>Gerätekonfiguration (5.)</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identifikation</translation>
    </message>
    <message>
        <source>Tag:</source>
        <translation>Messstellenbezeichnung (Tag):</translation>
    </message>
    <message>
        <source>Descriptor:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Aus Datei laden...</translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation>In Datei speichern...</translation>
    </message>
    <message>
        <source>Download device parameters / settings to your device</source>
        <translation>Geräteparameter / Einstellungen in das Gerät schreiben</translation>
    </message>
    <message>
        <source>Read the device parameter / settings from the device</source>
        <translation>Geräteparameter / Einstellungen aus dem Gerät lesen</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Device write protected!</source>
        <translation>Gerät ist schreibgeschützt!</translation>
    </message>
    <message>
        <source>Device not write protected.</source>
        <translation>Gerät ist nicht schreibgeschützt.</translation>
    </message>
    <message>
        <source>The entered service code not correct!</source>
        <translation>Der eingegebene Servicecode ist nicht korrekt!</translation>
    </message>
    <message>
        <source>The device is read only!<byte value="xd"/>
Failed to unlock the write protection!</source>
        <translation>Das Gerät ist schreibgeschützt!<byte value="xd"/>
Der Schreibschutz konnte nicht aufgehoben werden!</translation>
    </message>
    <message>
        <source>The device is password protected!<byte value="xd"/>
The given password is wrong, enter the correct password and try again!</source>
        <translation>Das Gerät ist passwortgeschützt!<byte value="xd"/>
Das angegebene Passwort ist falsch. Geben Sie das richtige Passwort ein und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>The device&apos;s current settings, and download parameters failed!<byte value="xd"/>
Check the device and try again!</source>
        <translation>Die aktuellen Einstellungen und Parameter konnten nicht aus dem Gerät gelesen werden!<byte value="xd"/>
Prüfen Sie das Gerät und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>The settings have been modified successfully.</source>
        <translation>Die Einstellungen wurden erfolgreich geändert.</translation>
    </message>
    <message>
        <source>The device settings changed!<byte value="xd"/>
Are you sure to exit without saving? All changed (unsaved) settings will be ignored!</source>
        <translation>Die Geräteeinstellungen wurden geändert!<byte value="xd"/>
Möchten Sie wirklich ohne Speichern beenden? Alle geänderten (nicht gespeicherten) Einstellungen werden verworfen!</translation>
    </message>
    <message>
        <source>Are you sure reset all User Parameters to default value?<byte value="xd"/>
All settings will be overwritten!</source>
        <translation>Möchten Sie wirklich alle Benutzerparameter auf den Standardwert zurücksetzen?<byte value="xd"/>
Alle Einstellungen werden überschrieben!</translation>
    </message>
    <message>
        <source>Are you sure reset all Factory Parameters to default value?<byte value="xd"/>
All settings will be overwritten!</source>
        <translation>Möchten Sie wirklich alle Werksparameter auf den Standardwert zurücksetzen?<byte value="xd"/>
Alle Einstellungen werden überschrieben!</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Prüfsumme</translation>
    </message>
    <message>
        <source>Pulses</source>
        <translation>Impulse</translation>
    </message>
    <message>
        <source>Level &quot;Normal&quot;</source>
        <translation>Füllstand &quot;Normal&quot;</translation>
    </message>
    <message>
        <source>Full Tank</source>
        <translation>Behälter voll</translation>
    </message>
    <message>
        <source>Empty Tank</source>
        <translation>Behälter leer</translation>
    </message>
    <message>
        <source>Level Lost</source>
        <translation>Füllstand verloren</translation>
    </message>
    <message>
        <source>Are you sure you want to interrupt the process?</source>
        <translation>Möchten Sie den Vorgang wirklich unterbrechen?</translation>
    </message>
    <message>
        <source>Are you sure reset calibration parameters (electronic, mechanics speed and offset of measure) to default value?<byte value="xd"/>
All settings will be overwritten!</source>
        <translation>Möchten Sie die Kalibrierparameter (elektronische, mechanische Geschwindigkeit und Messoffset) wirklich auf den Standardwert zurücksetzen?<byte value="xd"/>
Alle Einstellungen werden überschrieben!</translation>
    </message>
    <message>
        <source>Device settings are not suitable for performing calibration measurements.<byte value="xd"/>
Allows the program to modify the device settings to start the measurement??<byte value="xd"/>
The measurement mode is switched to level measurement mode or distance measurement mode and set damping value %0.0f sec!</source>
        <translation>Die Geräteeinstellungen eignen sich nicht für Kalibriermessungen.<byte value="xd"/>
Darf das Programm die Geräteeinstellungen ändern, um die Messung zu starten??<byte value="xd"/>
Die Messart wird auf Füllstands- oder Distanzmessung umgeschaltet und die Dämpfung auf %0.0f s gesetzt!</translation>
    </message>
    <message>
        <source>The value of the entered field is incorrect!</source>
        <translation>Der Wert des eingegebenen Feldes ist nicht korrekt!</translation>
    </message>
    <message>
        <source>Error, the difference is greater than allowed! (+/- %0.3f %s)</source>
        <translation>Fehler, die Abweichung ist größer als zulässig! (+/- %0.3f %s)</translation>
    </message>
    <message>
        <source>Error, no level sign!</source>
        <translation>Fehler, kein Füllstandssignal!</translation>
    </message>
    <message>
        <source>Error, measured value is not stable, please try again!</source>
        <translation>Fehler, der Messwert ist nicht stabil, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Do you re-calculate the parameter values based on the data you have entered and previously calculated?<byte value="xd"/>
Old parameter values are overwritten!</source>
        <translation>Sollen die Parameterwerte aus den eingegebenen und zuvor berechneten Daten neu berechnet werden?<byte value="xd"/>
Die alten Parameterwerte werden überschrieben!</translation>
    </message>
    <message>
        <source>Calibration of the device distance can not be performed with the specified parameter values!<byte value="xd"/>
Please check the specified parameter values!</source>
        <translation>Mit den angegebenen Parameterwerten kann die Distanzkalibrierung des Geräts nicht ausgeführt werden!<byte value="xd"/>
Bitte prüfen Sie die angegebenen Parameterwerte!</translation>
    </message>
    <message>
        <source>The maximum value is less than the minimum value!</source>
        <translation>Der Maximalwert ist kleiner als der Minimalwert!</translation>
    </message>
    <message>
        <source>The value of &quot;mechanics speed&quot; is incorrect, the value must be between %f and %f!<byte value="xd"/>
Calculated value: %f</source>
        <translation>Der Wert der &quot;mechanischen Geschwindigkeit&quot; ist nicht korrekt, er muss zwischen %f und %f liegen!<byte value="xd"/>
Berechneter Wert: %f</translation>
    </message>
    <message>
        <source>The value of &quot;offset of measure&quot; is incorrect, the value must be between %f mm and %f mm!<byte value="xd"/>
Calculated value: %f mm</source>
        <translation>Der Wert des &quot;Messoffsets&quot; ist nicht korrekt, er muss zwischen %f mm und %f mm liegen!<byte value="xd"/>
Berechneter Wert: %f mm</translation>
    </message>
    <message>
        <source>Load device parameters and settings from file...</source>
        <translation>Geräteparameter und Einstellungen aus Datei laden...</translation>
    </message>
    <message>
        <source>Parameters list file|*.par|Orvix *.krf file|*.krf|All files|*.*</source>
        <translation>Parameterlistendatei|*.par|Orvix-*.krf-Datei|*.krf|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Loading parameter data from file failed!</source>
        <translation>Das Laden der Parameterdaten aus der Datei ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Save device parameters and settings to file...</source>
        <translation>Geräteparameter und Einstellungen in Datei speichern...</translation>
    </message>
    <message>
        <source>Parameters list file|*.par|All files|*.*</source>
        <translation>Parameterlistendatei|*.par|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Saving the parameter data to a file is unsuccessful!</source>
        <translation>Das Speichern der Parameterdaten in eine Datei ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Fájl betöltése...</source>
        <translation>Datei wird geladen...</translation>
    </message>
    <message>
        <source>Fájl betöltése sikertelen...</source>
        <translation>Laden der Datei fehlgeschlagen...</translation>
    </message>
    <message>
        <source>Fájl megnyitása, olvasása...</source>
        <translation>Datei wird geöffnet und gelesen...</translation>
    </message>
    <message>
        <source>Fájl olvasása folyamatban...</source>
        <translation>Datei wird gelesen...</translation>
    </message>
    <message>
        <source>The device you specified (DevID=%d) and the DevID (%d) in the loaded file do not match!<byte value="xd"/>
Are you sure you want to load the data into your current device?</source>
        <translation>Das angegebene Gerät (DevID=%d) und die DevID (%d) in der geladenen Datei stimmen nicht überein!<byte value="xd"/>
Möchten Sie die Daten wirklich in Ihr aktuelles Gerät laden?</translation>
    </message>
    <message>
        <source>Rod</source>
        <translation>Stab</translation>
    </message>
    <message>
        <source>Twin Rod</source>
        <translation>Doppelstab</translation>
    </message>
    <message>
        <source>Cable without counterweight</source>
        <translation>Seil ohne Spanngewicht</translation>
    </message>
    <message>
        <source>Cable with counterweight</source>
        <translation>Seil mit Spanngewicht</translation>
    </message>
    <message>
        <source>Twin Cable without counterweight</source>
        <translation>Doppelseil ohne Spanngewicht</translation>
    </message>
    <message>
        <source>Twin Cable with counterweight</source>
        <translation>Doppelseil mit Spanngewicht</translation>
    </message>
    <message>
        <source>Coax</source>
        <translation>Koax</translation>
    </message>
    <message>
        <source>Special 1</source>
        <translation>Spezial 1</translation>
    </message>
    <message>
        <source>Special 2</source>
        <translation>Spezial 2</translation>
    </message>
    <message>
        <source>Special 3</source>
        <translation>Spezial 3</translation>
    </message>
    <message>
        <source>1 liquid, 1 level</source>
        <translation>1 Flüssigkeit, 1 Füllstand</translation>
    </message>
    <message>
        <source>2 liquid, 1 level</source>
        <translation>2 Flüssigkeiten, 1 Füllstand</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Füllstand</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Ullage Volume</source>
        <translation>Leervolumen</translation>
    </message>
    <message>
        <source>4-20mA (Hold - last measured value)</source>
        <translation>4-20mA (Halten - letzter Messwert)</translation>
    </message>
    <message>
        <source>4-20mA (Err. 22mA)</source>
        <translation>4-20mA (Fehler 22mA)</translation>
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
    <message>
        <source>The file &quot;%1&quot; does not exist!<byte value="xd"/>
Retry?</source>
        <translation>Die Datei &quot;%1&quot; existiert nicht!<byte value="xd"/>
Erneut versuchen?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds %2 table points; the device&apos;s table takes at most %3.</source>
        <translation>Die Datei &quot;%1&quot; enthält %2 Tabellenpunkte; die Tabelle des Geräts fasst höchstens %3.</translation>
    </message>
    <message>
        <source>a configuration file of the older PC program (.krf)</source>
        <translation>Konfigurationsdatei des älteren PC-Programms (.krf)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; belongs to another device (DevID=%2).</source>
        <translation>Die Datei &quot;%1&quot; gehört zu einem anderen Gerät (DevID=%2).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds values outside their parameters&apos; limits: %2.</source>
        <translation>Die Datei &quot;%1&quot; enthält Werte außerhalb der Grenzen ihrer Parameter: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; sets parameters this device does not have: %2.</source>
        <translation>Die Datei &quot;%1&quot; setzt Parameter, die dieses Gerät nicht hat: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot;: the device&apos;s volume table did not take its %2 table points.</source>
        <translation>Die Datei &quot;%1&quot;: Die Volumentabelle des Geräts hat ihre %2 Tabellenpunkte nicht übernommen.</translation>
    </message>
    <message>
        <source>The write protection was not set: the device is not write protected.</source>
        <translation>Der Schreibschutz wurde nicht gesetzt: Das Gerät ist nicht schreibgeschützt.</translation>
    </message>
    <message>
        <source>The write protection was not cleared: the device is still write protected.</source>
        <translation>Der Schreibschutz wurde nicht aufgehoben: Das Gerät ist weiterhin schreibgeschützt.</translation>
    </message>
    <message>
        <source>The settings have changes that were not sent to the device!<byte value="xd"/>
Read the device&apos;s settings and drop the changes?</source>
        <translation>Die Einstellungen haben Änderungen, die nicht in das Gerät geschrieben wurden!<byte value="xd"/>
Die Einstellungen aus dem Gerät lesen und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Are you sure you want to download the new service settings (service parameters) into the device?<byte value="xd"/>
All settings will be overwritten!</source>
        <translation>Möchten Sie die neuen Serviceeinstellungen (Serviceparameter) wirklich in das Gerät schreiben?<byte value="xd"/>
Alle Einstellungen werden überschrieben!</translation>
    </message>
</context>
<context>
    <name>TTankSiloAlakFrame</name>
    <message>
        <source>Tank/silo shape</source>
        <translation>Behälter-/Siloform</translation>
    </message>
    <message>
        <source>Standing cylindrical tank / silo domed shape bottom</source>
        <translation>Stehender zylindrischer Behälter / Silo mit Klöpperboden</translation>
    </message>
    <message>
        <source>Standing cylindrical tank / silo with conical bottom</source>
        <translation>Stehender zylindrischer Behälter / Silo mit Konusboden</translation>
    </message>
    <message>
        <source>Standing rectangular tank / silo (with chute)</source>
        <translation>Stehender rechteckiger Behälter / Silo (mit Auslauftrichter)</translation>
    </message>
    <message>
        <source>Lying cylindrical tank /silo shape</source>
        <translation>Liegender zylindrischer Behälter / Silo</translation>
    </message>
    <message>
        <source>Spherical tank</source>
        <translation>Kugelbehälter</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Tank / silo dimensions:</source>
        <translation>Behälter-/Siloabmessungen:</translation>
    </message>
</context>
<context>
    <name>TTarox2_MainForm</name>
    <message>
        <source>The file can not be opened: %s</source>
        <translation>Die Datei kann nicht geöffnet werden: %s</translation>
    </message>
    <message>
        <source>Another start of the program named the file &quot;%s&quot;: it is opened here.</source>
        <translation>Ein weiterer Programmstart hat die Datei &quot;%s&quot; angegeben: Sie wird hier geöffnet.</translation>
    </message>
    <message>
        <source>System Log window</source>
        <translation>Systemprotokollfenster</translation>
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
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Add Network</source>
        <translation>Netzwerk hinzufügen</translation>
    </message>
    <message>
        <source>Del Network</source>
        <translation>Netzwerk löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %0.2d Node?</source>
        <translation>Möchten Sie Knoten %0.2d wirklich löschen?</translation>
    </message>
    <message>
        <source>Del All Network</source>
        <translation>Alle Netzwerke löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the Node?</source>
        <translation>Möchten Sie wirklich alle Knoten löschen?</translation>
    </message>
    <message>
        <source>Show All Network</source>
        <translation>Alle Netzwerke anzeigen</translation>
    </message>
    <message>
        <source>Hide All Network</source>
        <translation>Alle Netzwerke ausblenden</translation>
    </message>
    <message>
        <source>Detect start all node</source>
        <translation>Suche in allen Knoten starten</translation>
    </message>
    <message>
        <source>Detect all node</source>
        <translation>Alle Knoten durchsuchen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Fast page read/write mode</source>
        <translation>Schneller Seiten-Lese-/Schreibmodus</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Ausgeschaltet</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Show Parameter file Editor &amp;&amp; Viewer</source>
        <translation>Editor &amp;&amp; Betrachter für Parameterdateien anzeigen</translation>
    </message>
    <message>
        <source>Show Record File Viewer</source>
        <translation>Aufzeichnungsbetrachter anzeigen</translation>
    </message>
    <message>
        <source>Show Echo Map File Viewer</source>
        <translation>Echokarten-Dateibetrachter anzeigen</translation>
    </message>
    <message>
        <source>Laser Distance meter</source>
        <translation>Laser-Distanzmesser</translation>
    </message>
    <message>
        <source>Show Old Echo Map (Echo List) File  Viewer</source>
        <translation>Betrachter für alte Echokarten-Dateien (Echoliste) anzeigen</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Node Log Window(s)</source>
        <translation>Protokollfenster der Knoten</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Alle ausblenden</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Systemprotokoll</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Check New Program version...</source>
        <translation>Nach neuer Programmversion suchen...</translation>
    </message>
    <message>
        <source>Device List...</source>
        <translation>Geräteliste...</translation>
    </message>
    <message>
        <source>Next window</source>
        <translation>Nächstes Fenster</translation>
    </message>
    <message>
        <source>Previous window</source>
        <translation>Vorheriges Fenster</translation>
    </message>
    <message>
        <source>Program started.</source>
        <translation>Programm gestartet.</translation>
    </message>
    <message>
        <source>The stored place of the main window is damaged: the window opens at its default place.</source>
        <translation>Die gespeicherte Position des Hauptfensters ist beschädigt: Das Fenster öffnet sich an der Standardposition.</translation>
    </message>
    <message>
        <source>Update Communication Ports list is in progress...</source>
        <translation>Liste der Kommunikationsports wird aktualisiert...</translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>The maximum number of nodes: %d, you can not create more!</source>
        <translation>Die maximale Anzahl der Knoten ist %d, es können keine weiteren angelegt werden!</translation>
    </message>
    <message>
        <source>Network delete: Node [%0.2d], com port is free again (%s).</source>
        <translation>Netzwerk gelöscht: Knoten [%0.2d], COM-Port ist wieder frei (%s).</translation>
    </message>
    <message>
        <source>Network delete: Node [%0.2d], com port is free again.</source>
        <translation>Netzwerk gelöscht: Knoten [%0.2d], COM-Port ist wieder frei.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all selected Node?</source>
        <translation>Möchten Sie wirklich alle gewählten Knoten löschen?</translation>
    </message>
    <message>
        <source>Node: Node [%0.2d], com port changed: %s to %s</source>
        <translation>Knoten: Knoten [%0.2d], COM-Port geändert: %s nach %s</translation>
    </message>
    <message>
        <source>Node [%0.2d] Log window (%s)</source>
        <translation>Knoten [%0.2d] Protokollfenster (%s)</translation>
    </message>
    <message>
        <source>an echo data, recording or markers file</source>
        <translation>Echodaten-, Aufzeichnungs- oder Markierungsdatei</translation>
    </message>
    <message>
        <source>The modem on %1 does not answer.<byte value="xd"/>
It may be in standby (sleep) mode: it wakes up only by the buttons on its side or when it is connected again. Then press &quot;Refresh&quot;.</source>
        <translation>Das Modem an %1 antwortet nicht.<byte value="xd"/>
Vielleicht ist es im Standby-(Schlaf-)Modus: Es wacht nur durch die seitlichen Tasten oder durch erneutes Anschließen wieder auf. Dann &quot;Aktualisieren&quot; drücken.</translation>
    </message>
    <message>
        <source>The modem on %1 did not take the command.</source>
        <translation>Das Modem an %1 hat den Befehl nicht angenommen.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>The file &quot;%s&quot; is not opened: a file is opened only when it is named alone on the command line.</source>
        <translation>Die Datei &quot;%s&quot; wird nicht geöffnet: eine Datei wird nur geöffnet, wenn sie allein auf der Befehlszeile genannt wird.</translation>
    </message>
    <message>
        <source>a file the program opens</source>
        <translation>eine Datei, die das Programm öffnet</translation>
    </message>
    <message>
        <source>The file &quot;%s&quot; is a single-pair echo map: the program writes such files but does not read them.</source>
        <translation>Die Datei &quot;%s&quot; ist eine Echokarte aus Einzelpaaren: das Programm speichert solche Dateien, lädt sie aber nicht.</translation>
    </message>
    <message>
        <source>The file &quot;%s&quot; is a linearisation table: it is loaded into a device&apos;s table in the device&apos;s programming window (&quot;Load VMT list items from file...&quot;).</source>
        <translation>Die Datei &quot;%s&quot; ist eine Linearisierungstabelle: sie wird im Programmierfenster eines Geräts in dessen Tabelle geladen (&quot;VMT-Listeneinträge aus Datei laden...&quot;).</translation>
    </message>
    <message>
        <source>The file &quot;%s&quot; holds threshold settings: they are loaded in a Y320&apos;s echo window (&quot;Load threshold settings from file&quot;).</source>
        <translation>Die Datei &quot;%s&quot; enthält Schwelleneinstellungen: sie werden im Echofenster eines Y320 geladen (&quot;Schwelleneinstellungen aus Datei laden&quot;).</translation>
    </message>
    <message>
        <source>The file &quot;%s&quot; is of no kind the program opens from the command line: it opens echo data, recording and markers files (&quot;.dat&quot;) and parameter files (&quot;.par&quot;).</source>
        <translation>Die Datei &quot;%s&quot; ist von keiner Art, die das Programm von der Befehlszeile öffnet: es öffnet Echodaten-, Aufzeichnungs- und Markierungsdateien (&quot;.dat&quot;) und Parameterdateien (&quot;.par&quot;).</translation>
    </message>
    <message>
        <source>Node [%0.2d]</source>
        <translation>Knoten [%0.2d]</translation>
    </message>
    <message>
        <source>The modem on %1 did not answer in time (time-out).<byte value="xd"/>
It answers too slowly or not at all (a modem in standby mode answers nothing): check the modem and its connection, then press &quot;Refresh&quot;.</source>
        <translation>Das Modem an %1 hat nicht rechtzeitig geantwortet (Zeitüberschreitung).<byte value="xd"/>
Es antwortet zu langsam oder gar nicht (ein Modem im Standby-Modus antwortet nicht): Modem und Verbindung prüfen, dann &quot;Aktualisieren&quot; drücken.</translation>
    </message>
</context>
<context>
    <name>TThresholdFrm_TM450</name>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distanz:</translation>
    </message>
    <message>
        <source>Pulse Echo Amplitude:</source>
        <translation>Amplitude des Impulsechos:</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Verstärkung:</translation>
    </message>
    <message>
        <source>Threshold value:</source>
        <translation>Schwellwert:</translation>
    </message>
</context>
<context>
    <name>TThresholdSettingsItem</name>
    <message>
        <source>Main threshold - Start Point</source>
        <translation>Hauptschwelle – Anfangspunkt</translation>
    </message>
    <message>
        <source>Main threshold - Mid Point</source>
        <translation>Hauptschwelle – Mittelpunkt</translation>
    </message>
    <message>
        <source>Main threshold - End Point</source>
        <translation>Hauptschwelle – Endpunkt</translation>
    </message>
    <message>
        <source>Threshold mask item</source>
        <translation>Schwellmaskenpunkt</translation>
    </message>
</context>
<context>
    <name>TThresholdSettingsItemEditForm</name>
    <message>
        <source>Threshold settings item... [Edit]</source>
        <translation>Schwelleneintrag... [Bearbeiten]</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>A mask switched on needs a distance other than 0: the device keeps a mask at distance 0 switched off.</source>
        <translation>Eine aktivierte Maske braucht einen Abstand ungleich 0: Das Gerät hält eine Maske mit Abstand 0 ausgeschaltet.</translation>
    </message>
    <message>
        <source>A mask that is switched off has no distance on the device: tick &quot;Enabled&quot; to give the mask this distance.</source>
        <translation>Eine ausgeschaltete Maske hat im Gerät keinen Abstand: Setzen Sie das Häkchen bei &quot;Aktiviert&quot;, um der Maske diesen Abstand zu geben.</translation>
    </message>
</context>
<context>
    <name>TThresholdSettingsItemEditFrame</name>
    <message>
        <source>The threshold point to be edited is not selected! Please select the threshold point you want to edit.</source>
        <translation>Es ist kein Schwellenpunkt zum Bearbeiten gewählt! Bitte wählen Sie den Schwellenpunkt, den Sie bearbeiten möchten.</translation>
    </message>
    <message>
        <source>Push all &quot;main&quot; threshold points up or down according to the entered value by pressing the &quot;Apply&quot; button</source>
        <translation>Mit &quot;Übernehmen&quot; alle &quot;Haupt&quot;-Schwellenpunkte um den eingegebenen Wert nach oben oder unten verschieben</translation>
    </message>
    <message>
        <source>Max. measuring distance (P04)</source>
        <translation>Max. Messabstand (P04)</translation>
    </message>
    <message>
        <source>Max. measuring distance, Close-end blocking (P05)</source>
        <translation>Max. Messabstand, Nahausblendung (P05)</translation>
    </message>
    <message>
        <source>Threshold offset:</source>
        <translation>Schwellenoffset:</translation>
    </message>
    <message>
        <source>Threshold offset (P34)</source>
        <translation>Schwellenoffset (P34)</translation>
    </message>
    <message>
        <source>Max. Dist. (P04):</source>
        <translation>Max. Dist. (P04):</translation>
    </message>
    <message>
        <source>Min. Dist. (P05):</source>
        <translation>Min. Dist. (P05):</translation>
    </message>
    <message>
        <source>Min. measuring distance, Close-end blocking (P05)</source>
        <translation>Min. Messabstand, Nahausblendung (P05)</translation>
    </message>
    <message>
        <source>Intferface offset:</source>
        <translation>Trennschicht-Offset:</translation>
    </message>
    <message>
        <source>Interface Threshold offset (P35)</source>
        <translation>Schwellenoffset der Trennschicht (P35)</translation>
    </message>
    <message>
        <source>Selected threshold item:</source>
        <translation>Gewählter Schwelleneintrag:</translation>
    </message>
    <message>
        <source>%1 %2 lies outside the device&apos;s measuring range, 0 to %3 %2: a mask&apos;s distance and width stand within it.</source>
        <translation>%1 %2 liegt außerhalb des Messbereichs des Geräts, 0 bis %3 %2: Abstand und Breite einer Maske liegen innerhalb davon.</translation>
    </message>
    <message>
        <source>The threshold point &quot;%1&quot; was edited. To edit a point here, select it on the curve.</source>
        <translation>Der Schwellenpunkt &quot;%1&quot; wurde bearbeitet. Um hier einen Punkt zu bearbeiten, wählen Sie ihn auf der Kurve.</translation>
    </message>
</context>
<context>
    <name>TTimeOutMsgForm</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TTimerProgressForm</name>
    <message>
        <source>Please wait!</source>
        <translation>Bitte warten!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The cancel is progressing...</source>
        <translation>Abbruch läuft...</translation>
    </message>
</context>
<context>
    <name>TUserFigyKritikusParamChangeForm</name>
    <message>
        <source>Attention...</source>
        <translation>Achtung...</translation>
    </message>
    <message>
        <source>#TopPanelAttention { background-color: red; }</source>
        <translation>#TopPanelAttention { background-color: red; }</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>color: white;</source>
        <translation>color: white;</translation>
    </message>
    <message>
        <source>You want to change the critical parameters of the measurement system. Are you sure to continue?</source>
        <translation>Sie möchten kritische Parameter des Messsystems ändern. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>If you want to change the calibration and the critical parameters, click the &quot;Yes&quot; button.</source>
        <translation>Wenn Sie die Kalibrierung und die kritischen Parameter ändern möchten, klicken Sie auf &quot;Ja&quot;.</translation>
    </message>
    <message>
        <source>If not, click &quot;No&quot; to exit!</source>
        <translation>Wenn nicht, klicken Sie auf &quot;Nein&quot;, um abzubrechen!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>TUserSecurityLevelUnlockForm</name>
    <message>
        <source>Enter the service mode...</source>
        <translation>Servicemodus aufrufen...</translation>
    </message>
    <message>
        <source>If you wants to enter service mode, please enter your password!</source>
        <translation>Um den Servicemodus aufzurufen, geben Sie bitte Ihr Passwort ein!</translation>
    </message>
    <message>
        <source>The password is:</source>
        <translation>Das Passwort lautet:</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Wrong password input!</source>
        <translation>Falsche Passworteingabe!</translation>
    </message>
</context>
<context>
    <name>TVDR120CommandEngine</name>
    <message>
        <source>Unknow command</source>
        <translation>Unbekannter Befehl</translation>
    </message>
    <message>
        <source>Wrong &quot;Start&quot; value</source>
        <translation>Falscher Wert für &quot;Start&quot;</translation>
    </message>
    <message>
        <source>Wrong &quot;Quantity&quot; value</source>
        <translation>Falscher Wert für &quot;Anzahl&quot;</translation>
    </message>
    <message>
        <source>Index error</source>
        <translation>Indexfehler</translation>
    </message>
    <message>
        <source>Other error at receiving or processing</source>
        <translation>Anderer Fehler beim Empfangen oder Verarbeiten</translation>
    </message>
    <message>
        <source>Error during HART communication</source>
        <translation>Fehler bei der HART-Kommunikation</translation>
    </message>
    <message>
        <source>unknow error code!</source>
        <translation>unbekannter Fehlercode!</translation>
    </message>
</context>
<context>
    <name>TVMTEditForm</name>
    <message>
        <source>Edit VMT values pair</source>
        <translation>VMT-Wertepaar bearbeiten</translation>
    </message>
    <message>
        <source>VMT values</source>
        <translation>VMT-Werte</translation>
    </message>
    <message>
        <source>No. 00</source>
        <translation>Nr. 00</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TVMTItemEdit</name>
    <message>
        <source>Edit VMT values pair</source>
        <translation>VMT-Wertepaar bearbeiten</translation>
    </message>
    <message>
        <source>VMT values</source>
        <translation>VMT-Werte</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add new</source>
        <translation>Neu hinzufügen</translation>
    </message>
    <message>
        <source>Insert new</source>
        <translation>Neu einfügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>No. %0.2d</source>
        <translation>Nr. %0.2d</translation>
    </message>
</context>
<context>
    <name>TVMTList_Frame</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>VMT list load from file</source>
        <translation>VMT-Liste aus Datei laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>VMT list save to file</source>
        <translation>VMT-Liste in Datei speichern</translation>
    </message>
    <message>
        <source>VMT</source>
        <translation>VMT</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Get from device</source>
        <translation>Aus dem Gerät lesen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Send to device</source>
        <translation>In das Gerät schreiben</translation>
    </message>
    <message>
        <source>Del All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Del all VMT item from device</source>
        <translation>Alle VMT-Einträge im Gerät löschen</translation>
    </message>
    <message>
        <source>VMT list</source>
        <translation>VMT-Liste</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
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
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Add new item</source>
        <translation>Neuen Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Insert new item</source>
        <translation>Neuen Eintrag einfügen</translation>
    </message>
    <message>
        <source>Delete the item(s) contents</source>
        <translation>Inhalt des Eintrags/der Einträge löschen</translation>
    </message>
    <message>
        <source>Delete item(s)</source>
        <translation>Eintrag/Einträge löschen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Select invert</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>Delete the contents of the all items</source>
        <translation>Inhalt aller Einträge löschen</translation>
    </message>
    <message>
        <source>Delete &quot;Empty&quot; items</source>
        <translation>&quot;Leere&quot; Einträge löschen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Sort by ascending</source>
        <translation>Aufsteigend sortieren</translation>
    </message>
    <message>
        <source>Renumbering</source>
        <translation>Neu nummerieren</translation>
    </message>
    <message>
        <source>Get VMT items from the device...</source>
        <translation>VMT-Einträge aus dem Gerät lesen...</translation>
    </message>
    <message>
        <source>Send VMT items to the device...</source>
        <translation>VMT-Einträge in das Gerät schreiben...</translation>
    </message>
    <message>
        <source>Deletes All VMT items from the device...</source>
        <translation>Alle VMT-Einträge im Gerät werden gelöscht...</translation>
    </message>
    <message>
        <source>Load VMT list items from file...</source>
        <translation>VMT-Listeneinträge aus Datei laden...</translation>
    </message>
    <message>
        <source>Save VMT list items to file...</source>
        <translation>VMT-Listeneinträge in Datei speichern...</translation>
    </message>
    <message>
        <source>The device type does not match the current one!<byte value="xd"/>
Are you sure you want to continue loading the data from the file?</source>
        <translation>Der Gerätetyp stimmt nicht mit dem aktuellen überein!<byte value="xd"/>
Möchten Sie das Laden der Daten aus der Datei wirklich fortsetzen?</translation>
    </message>
    <message>
        <source>You can not add more items, reached the maximum number of items!</source>
        <translation>Es können keine weiteren Einträge hinzugefügt werden, die Höchstzahl ist erreicht!</translation>
    </message>
    <message>
        <source>No. %0.2d</source>
        <translation>Nr. %0.2d</translation>
    </message>
    <message>
        <source>Load VMT list from file...</source>
        <translation>VMT-Liste aus Datei laden...</translation>
    </message>
    <message>
        <source>VMT table file|*.lin|*.csv file|*.csv|All Supported file|*.lin;*.csv|Any file|*.*</source>
        <translation>VMT-Tabellendatei|*.lin|CSV-Datei|*.csv|Alle unterstützten Dateien|*.lin;*.csv|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>The file failed to load!<byte value="xd"/>
Check the file!</source>
        <translation>Die Datei konnte nicht geladen werden!<byte value="xd"/>
Prüfen Sie die Datei!</translation>
    </message>
    <message>
        <source>The values of the file&apos;s pairs do not rise!<byte value="xd"/>
Correct the table before it is sent.</source>
        <translation>Die Werte der Wertepaare der Datei steigen nicht an!<byte value="xd"/>
Korrigieren Sie die Tabelle, bevor sie in das Gerät geschrieben wird.</translation>
    </message>
    <message>
        <source>Save VMT list to file...</source>
        <translation>VMT-Liste in Datei speichern...</translation>
    </message>
    <message>
        <source>VMT table file|*.lin|*.csv file|*.csv</source>
        <translation>VMT-Tabellendatei|*.lin|CSV-Datei|*.csv</translation>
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
    <message>
        <source>The file &quot;%1&quot; holds more pairs than the table can take!</source>
        <translation>Die Datei &quot;%1&quot; enthält mehr Wertepaare, als die Tabelle aufnehmen kann!</translation>
    </message>
    <message>
        <source>a linearisation table file</source>
        <translation>Linearisierungstabellendatei</translation>
    </message>
    <message>
        <source>The table was read from the device only in part: %1 of its %2 pairs.
&quot;Send&quot; does not write it, as it would cut the device&apos;s table; &quot;Get&quot; reads it whole.</source>
        <translation>Die Tabelle wurde nur zum Teil aus dem Gerät gelesen: %1 ihrer %2 Paare.
„Schreiben“ schreibt sie nicht, da sie die Tabelle des Geräts kürzen würde; „Lesen“ liest sie ganz.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds its source values in the unit &quot;%2&quot;, which does not convert into the device&apos;s unit &quot;%3&quot;; nothing was loaded.</source>
        <translation>Die Datei &quot;%1&quot; hält ihre Quellwerte in der Einheit &quot;%2&quot;, die sich nicht in die Einheit des Geräts &quot;%3&quot; umrechnen lässt; es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds its output values in the unit &quot;%2&quot;, which does not convert into the device&apos;s unit &quot;%3&quot;; nothing was loaded.</source>
        <translation>Die Datei &quot;%1&quot; hält ihre Ausgangswerte in der Einheit &quot;%2&quot;, die sich nicht in die Einheit des Geräts &quot;%3&quot; umrechnen lässt; es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The linearisation table of the file &quot;%1&quot; was loaded into the window, not yet into the device.</source>
        <translation>Die Linearisierungstabelle der Datei &quot;%1&quot; wurde in das Fenster geladen, noch nicht in das Gerät.</translation>
    </message>
    <message>
        <source>Its source values were converted from &quot;%1&quot; into the device&apos;s unit &quot;%2&quot;.</source>
        <translation>Ihre Quellwerte wurden von &quot;%1&quot; in die Einheit des Geräts &quot;%2&quot; umgerechnet.</translation>
    </message>
    <message>
        <source>Its output values were converted from &quot;%1&quot; into the device&apos;s unit &quot;%2&quot;.</source>
        <translation>Ihre Ausgangswerte wurden von &quot;%1&quot; in die Einheit des Geräts &quot;%2&quot; umgerechnet.</translation>
    </message>
    <message>
        <source>Load OCT list from file...</source>
        <translation>OCT-Liste aus Datei laden...</translation>
    </message>
    <message>
        <source>Save OCT list to file...</source>
        <translation>OCT-Liste in Datei speichern...</translation>
    </message>
    <message>
        <source>OCT table file|*.lin|*.csv file|*.csv|All Supported file|*.lin;*.csv|Any file|*.*</source>
        <translation>OCT-Tabellendatei|*.lin|CSV-Datei|*.csv|Alle unterstützten Dateien|*.lin;*.csv|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>OCT table file|*.lin|*.csv file|*.csv</source>
        <translation>OCT-Tabellendatei|*.lin|CSV-Datei|*.csv</translation>
    </message>
</context>
<context>
    <name>TVMTList_Frame_TM450</name>
    <message>
        <source>Send Only Checked VMT items to device...</source>
        <translation>Nur angehakte VMT-Einträge in das Gerät schreiben...</translation>
    </message>
    <message>
        <source>Get Only Checked VMT items from device...</source>
        <translation>Nur angehakte VMT-Einträge aus dem Gerät lesen...</translation>
    </message>
</context>
<context>
    <name>TVMTOnOff_Frame_V2</name>
    <message>
        <source>Calculation Mode:</source>
        <translation>Berechnungsart:</translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
The VMT mode is activated, the device will be ignored the tank shape settings!</source>
        <translation>Achtung!<byte value="xd"/>
Der VMT-Modus ist aktiv, das Gerät ignoriert die Einstellungen der Behälterform!</translation>
    </message>
</context>
<context>
    <name>TVMTSaveAndLoader</name>
    <message>
        <source>The file &quot;%1&quot; is damaged: its row %2 is no pair of the table.</source>
        <translation>Die Datei &quot;%1&quot; ist beschädigt: Ihre Zeile %2 ist kein Wertepaar der Tabelle.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is damaged: its row %2 has no source value.</source>
        <translation>Die Datei &quot;%1&quot; ist beschädigt: Ihre Zeile %2 hat keinen Quellwert.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is damaged: the source value of its row %2, &quot;%3&quot;, is no number the table can hold.</source>
        <translation>Die Datei &quot;%1&quot; ist beschädigt: Der Quellwert ihrer Zeile %2, &quot;%3&quot;, ist keine Zahl, die die Tabelle aufnehmen kann.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is damaged: its row %2 has no output value.</source>
        <translation>Die Datei &quot;%1&quot; ist beschädigt: Ihre Zeile %2 hat keinen Ausgangswert.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is damaged: the output value of its row %2, &quot;%3&quot;, is no number the table can hold.</source>
        <translation>Die Datei &quot;%1&quot; ist beschädigt: Der Ausgangswert ihrer Zeile %2, &quot;%3&quot;, ist keine Zahl, die die Tabelle aufnehmen kann.</translation>
    </message>
</context>
<context>
    <name>TY320EchoListMapDevWForm</name>
    <message>
        <source>Echo Diagram</source>
        <translation>Echodiagramm</translation>
    </message>
</context>
<context>
    <name>TY320EchoListMapWForm</name>
    <message>
        <source>a threshold settings file</source>
        <translation>Schwelleneinstellungsdatei</translation>
    </message>
    <message>
        <source>Echo Diagram</source>
        <translation>Echodiagramm</translation>
    </message>
    <message>
        <source>Amplitude [mV]</source>
        <translation>Amplitude [mV]</translation>
    </message>
    <message>
        <source>Main Threshold Settings</source>
        <translation>Einstellungen der Hauptschwelle</translation>
    </message>
    <message>
        <source>Mask Threshold Settings</source>
        <translation>Einstellungen der Maskenschwelle</translation>
    </message>
    <message>
        <source>Threshold Edit Enabled</source>
        <translation>Schwellenbearbeitung eingeschaltet</translation>
    </message>
    <message>
        <source>Add new Threshold mask point</source>
        <translation>Neuen Punkt der Schwellenmaske hinzufügen</translation>
    </message>
    <message>
        <source>Add new Threshold mask</source>
        <translation>Neue Schwellenmaske hinzufügen</translation>
    </message>
    <message>
        <source>Del current Threshold mask point</source>
        <translation>Aktuellen Punkt der Schwellenmaske löschen</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Apply Threshold settings</source>
        <translation>Schwelleneinstellungen übernehmen</translation>
    </message>
    <message>
        <source>Apply Threshold settings and send to device</source>
        <translation>Schwelleneinstellungen übernehmen und in das Gerät schreiben</translation>
    </message>
    <message>
        <source>Read Threshold settings</source>
        <translation>Schwelleneinstellungen lesen</translation>
    </message>
    <message>
        <source>Read Threshold settings from the device</source>
        <translation>Schwelleneinstellungen aus dem Gerät lesen</translation>
    </message>
    <message>
        <source>Reset Threshold settings</source>
        <translation>Schwelleneinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Save threshold settings to file</source>
        <translation>Schwelleneinstellungen in Datei speichern</translation>
    </message>
    <message>
        <source>Load threshold settings from file</source>
        <translation>Schwelleneinstellungen aus Datei laden</translation>
    </message>
    <message>
        <source>Threshold settings</source>
        <translation>Schwelleneinstellungen</translation>
    </message>
    <message>
        <source>Device Echo map data file|*.dat</source>
        <translation>Echokarten-Datendatei des Geräts|*.dat</translation>
    </message>
    <message>
        <source>Load Threshold settings from file...</source>
        <translation>Schwelleneinstellungen aus Datei laden...</translation>
    </message>
    <message>
        <source>Threshold settings data file|*.ths|Any file|*.*</source>
        <translation>Datei der Schwelleneinstellungen|*.ths|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Save Threshold settings to file...</source>
        <translation>Schwelleneinstellungen in Datei speichern...</translation>
    </message>
    <message>
        <source>Selected peak</source>
        <translation>Gewählte Spitze</translation>
    </message>
    <message>
        <source>The threshold settings seems to be incorrect! Hit refresh.<byte value="xd"/>
If problem persists, please reset the threshold settings using &quot;Reset Threshold settings&quot; on-screen button! After enabling threshold editing.</source>
        <translation>Die Schwelleneinstellungen scheinen fehlerhaft zu sein! Aktualisieren Sie sie.<byte value="xd"/>
Wenn das Problem bleibt, setzen Sie die Schwelleneinstellungen nach dem Einschalten der Schwellenbearbeitung mit der Schaltfläche &quot;Schwelleneinstellungen zurücksetzen&quot; zurück!</translation>
    </message>
    <message>
        <source>This point cannot be moved, locked!<byte value="xd"/>
Unlock the specified point.</source>
        <translation>Dieser Punkt ist gesperrt und kann nicht verschoben werden!<byte value="xd"/>
Entsperren Sie den Punkt.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of &quot;threshold mask&quot; points!<byte value="xd"/>
It is not possible to add another point!</source>
        <translation>Die Höchstzahl der Punkte der &quot;Schwellenmaske&quot; ist erreicht!<byte value="xd"/>
Es kann kein weiterer Punkt hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Click on the digram where you want to insert the new threshold mask point!<byte value="xd"/>
To cancel the process, press ESC.</source>
        <translation>Klicken Sie im Diagramm an die Stelle, an der der neue Punkt der Schwellenmaske eingefügt werden soll!<byte value="xd"/>
Zum Abbrechen drücken Sie ESC.</translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
You are about to reset the threshold settings, are you sure you want to perform this operation?<byte value="xd"/>
This operation cannot be undone, it will be performed immediately in the device!</source>
        <translation>Achtung!<byte value="xd"/>
Sie sind dabei, die Schwelleneinstellungen zurückzusetzen. Möchten Sie das wirklich?<byte value="xd"/>
Dieser Vorgang kann nicht rückgängig gemacht werden und wird sofort im Gerät ausgeführt!</translation>
    </message>
    <message>
        <source>Loading the &quot;threshold&quot; setting data from a file failed!</source>
        <translation>Das Laden der Schwelleneinstellungen aus einer Datei ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Saving the &quot;threshold&quot; setting data to a file failed!</source>
        <translation>Das Speichern der Schwelleneinstellungen in eine Datei ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Zero-level Distance (P%0.2d=%0.3f%s)</source>
        <translation>Abstand des Nullniveaus (P%0.2d=%0.3f%s)</translation>
    </message>
    <message>
        <source>Dead zone<byte value="xd"/>(Min. Distance, P%0.2d=%0.3f%s)</source>
        <translation>Blockdistanz<byte value="xd"/>(Min. Distanz, P%0.2d=%0.3f%s)</translation>
    </message>
    <message>
        <source>ADInc.</source>
        <translation>AD-Inkr.</translation>
    </message>
    <message>
        <source>The settings changed: %1<byte value="xd"/>
Download the new settings (parameters) into the device?</source>
        <translation>Die Einstellungen wurden geändert: %1<byte value="xd"/>
Neue Einstellungen (Parameter) in das Gerät schreiben?</translation>
    </message>
    <message>
        <source>Load echo data from file...</source>
        <translation>Echodaten aus Datei laden...</translation>
    </message>
    <message>
        <source>Save echo data to file...</source>
        <translation>Echodaten in Datei speichern...</translation>
    </message>
    <message>
        <source>The threshold settings were not saved to a file: they have not been read from the device yet, so there is nothing to save.</source>
        <translation>Die Schwelleneinstellungen wurden nicht in eine Datei gespeichert: Sie wurden noch nicht aus dem Gerät gelesen, es gibt also nichts zu speichern.</translation>
    </message>
</context>
<context>
    <name>TransportState</name>
    <message>
        <source>IDLE</source>
        <translation>FREI</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>TX</translation>
    </message>
    <message>
        <source>WAIT</source>
        <translation>WARTET</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>RX</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>TIMEDOUT</source>
        <translation>ZEITABLAUF</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FEHLER</translation>
    </message>
</context>
<context>
    <name>TypedNumbers</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Please type a number.</source>
        <translation>Bitte geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; ist keine Zahl.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can be read as two numbers a thousand times apart. Please type it without thousand separators, with &quot;%2&quot; as the decimal separator.</source>
        <translation>&quot;%1&quot; kann als zwei Zahlen gelesen werden, die sich um das Tausendfache unterscheiden. Bitte geben Sie die Zahl ohne Tausendertrennzeichen und mit &quot;%2&quot; als Dezimaltrennzeichen ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number.</source>
        <translation>&quot;%1&quot; ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large a number.</source>
        <translation>&quot;%1&quot; ist eine zu große Zahl.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is negative; the field takes no negative numbers.</source>
        <translation>&quot;%1&quot; ist negativ; das Feld nimmt keine negativen Zahlen an.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has more digits than the field can keep.</source>
        <translation>&quot;%1&quot; hat mehr Stellen, als das Feld behalten kann.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has more digits than the field can keep: it would be kept as %2.</source>
        <translation>&quot;%1&quot; hat mehr Stellen, als das Feld behalten kann: behalten würde %2.</translation>
    </message>
</context>
</TS>
