<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Mind</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Megerősítés</translation>
    </message>
    <message>
        <source>The file already exists!<byte value="xd"/>
%1<byte value="xd"/>
Overwrite?</source>
        <translation>A fájl már létezik!<byte value="xd"/>
%1<byte value="xd"/>
Felülírja?</translation>
    </message>
</context>
<context>
    <name>FileProblems</name>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>A fájl (&quot;%1&quot;) nem létezik.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>A fájl (&quot;%1&quot;) nem olvasható.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty.</source>
        <translation>A fájl (&quot;%1&quot;) üres.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is cut short: it ends before its content does.</source>
        <translation>A fájl (&quot;%1&quot;) csonka: előbb ér véget, mint a tartalma.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not %2.</source>
        <translation>A fájl (&quot;%1&quot;) nem %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a file of the kind expected here.</source>
        <translation>A fájl (&quot;%1&quot;) nem az itt várt fajtájú fájl.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is damaged: its content does not read.</source>
        <translation>A fájl (&quot;%1&quot;) sérült: a tartalma nem olvasható.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not match its checksum: it was changed or damaged.</source>
        <translation>A fájl (&quot;%1&quot;) nem egyezik az ellenőrzőösszegével: módosították vagy megsérült.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too big (%2) for a file of its kind.</source>
        <translation>A fájl (&quot;%1&quot;) túl nagy (%2) az ilyen fajtájú fájlhoz.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no values: they had not been read from the device when it was saved.</source>
        <translation>A fájl (&quot;%1&quot;) nem tartalmaz értékeket: mentésekor még nem voltak kiolvasva a készülékből.</translation>
    </message>
</context>
<context>
    <name>HARTTypes</name>
    <message>
        <source>&quot;ByteIndex&quot; out of range!</source>
        <translation>A &quot;ByteIndex&quot; a tartományon kívül esik!</translation>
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
        <translation>perc</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>óra</translation>
    </message>
    <message>
        <source>day</source>
        <translation>nap</translation>
    </message>
</context>
<context>
    <name>MeasuringRangePicture</name>
    <message>
        <source>dist.</source>
        <translation>táv.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
</context>
<context>
    <name>PackedTextFields</name>
    <message>
        <source>The device cannot hold the character %1.</source>
        <translation>A készülék nem tudja tárolni ezt a karaktert: %1.</translation>
    </message>
    <message>
        <source>The device cannot hold the characters %1.</source>
        <translation>A készülék nem tudja tárolni ezeket a karaktereket: %1.</translation>
    </message>
    <message>
        <source>It takes the letters A to Z (small letters become capitals), the digits, the space and the signs !&quot;#$%&amp;&apos;()*+,-./:;&lt;=&gt;?@[\]^_</source>
        <translation>Megengedett: az A–Z betűk (a kisbetűkből nagybetű lesz), a számjegyek, a szóköz és a következő jelek: !&quot;#$%&amp;&apos;()*+,-./:;&lt;=&gt;?@[\]^_</translation>
    </message>
    <message>
        <source>It takes the characters of ISO 8859-1 (Latin-1).</source>
        <translation>Megengedettek az ISO 8859-1 (Latin-1) karakterei.</translation>
    </message>
</context>
<context>
    <name>ParameterTexts</name>
    <message>
        <source>DevQelGeneric_ParameterList.P04_Name</source>
        <extracomment>Maximum measuring distance</extracomment>
        <translation>Maximális mérési távolság</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P04_Description</source>
        <extracomment>Distance of the zero level</extracomment>
        <translation>A nullszint távolsága</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P05_Name</source>
        <extracomment>Minimum measuring distance</extracomment>
        <translation>Minimális mérési távolság</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P05_Description</source>
        <extracomment>Dead zone</extracomment>
        <translation>Holtsáv</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P06_Name</source>
        <extracomment>Far end blocking</extracomment>
        <translation>Távoli végi kitakarás</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P06_Description</source>
        <extracomment>Not active when zero</extracomment>
        <translation>Nulla értéknél nem aktív</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P10_Name</source>
        <extracomment>Assignment of 4 mA</extracomment>
        <translation>4 mA hozzárendelése</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P10_Description</source>
        <extracomment>Measured value assigned to 4 mA</extracomment>
        <translation>A 4 mA-hez rendelt mért érték</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P11_Name</source>
        <extracomment>Assignment of 20 mA</extracomment>
        <translation>20 mA hozzárendelése</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P11_Description</source>
        <extracomment>Measured value assigned to 20 mA</extracomment>
        <translation>A 20 mA-hez rendelt mért érték</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P12_Name</source>
        <extracomment>Current output error indication</extracomment>
        <translation>Hibajelzés az áramkimeneten</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P12_Description</source>
        <extracomment>2 = 22 mA error current</extracomment>
        <translation>2 = 22 mA hibaáram</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P77_Name</source>
        <extracomment>TOT1 volume flow totaliser</extracomment>
        <translation>TOT1 térfogatáram-összegző</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P77_Description</source>
        <extracomment>Read at every polling cycle when chosen</extracomment>
        <translation>Kiválasztva minden lekérdezési ciklusban kiolvasva</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P84_Name</source>
        <extracomment>Simulation mode</extracomment>
        <translation>Szimulációs mód</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P84_Description</source>
        <extracomment>Set by the simulation command; 0: off</extracomment>
        <translation>A szimulációs parancs állítja be; 0: ki</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P85_Name</source>
        <extracomment>Simulation cycle time</extracomment>
        <translation>Szimulációs ciklusidő</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P85_Description</source>
        <extracomment>Set by the simulation command</extracomment>
        <translation>A szimulációs parancs állítja be</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P86_Name</source>
        <extracomment>Simulation lower trip point</extracomment>
        <translation>Szimuláció alsó kapcsolási pontja</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P86_Description</source>
        <extracomment>Set by the simulation command</extracomment>
        <translation>A szimulációs parancs állítja be</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P87_Name</source>
        <extracomment>Simulation upper trip point</extracomment>
        <translation>Szimuláció felső kapcsolási pontja</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P87_Description</source>
        <extracomment>Set by the simulation command</extracomment>
        <translation>A szimulációs parancs állítja be</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P97_Name</source>
        <extracomment>Software version</extracomment>
        <translation>Szoftververzió</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P97_Description</source>
        <extracomment>Firmware version code</extracomment>
        <translation>Firmware-verziókód</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P98_Name</source>
        <extracomment>Hardware code</extracomment>
        <translation>Hardverkód</translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P98_Description</source>
        <extracomment>Hardware version</extracomment>
        <translation>Hardververzió</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P00_Name</source>
        <extracomment>Engineering system</extracomment>
        <translation>Mértékegységrendszer</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P00_Description</source>
        <extracomment>Digit 1: operating mode; digit 2: engineering unit; digit 3: calculation system</extracomment>
        <translation>1. számjegy: üzemmód; 2. számjegy: mértékegység; 3. számjegy: számítási rendszer</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P01_Name</source>
        <extracomment>Measurement mode</extracomment>
        <translation>Mérési mód</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P01_Description</source>
        <extracomment>Digit 1: measurement mode (Distance, Level, Level percentage, Volume, Volume percentage, Flow); digit 2: bargraph mode</extracomment>
        <translation>1. számjegy: mérési mód (távolság, szint, szint százalékban, térfogat, térfogat százalékban, áramlás); 2. számjegy: oszlopdiagram mód</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P02_Name</source>
        <extracomment>Units</extracomment>
        <translation>Mértékegységek</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P02_Description</source>
        <extracomment>Digit 1: temperature unit; digit 2: engineering unit; digit 3: time unit</extracomment>
        <translation>1. számjegy: hőmérséklet-egység; 2. számjegy: mértékegység; 3. számjegy: időegység</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P03_Name</source>
        <extracomment>Rounding</extracomment>
        <translation>Kerekítés</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P03_Description</source>
        <extracomment>No rounding, 2, 5, 10, 20, 50</extracomment>
        <translation>Nincs kerekítés, 2, 5, 10, 20, 50</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P04_Name</source>
        <extracomment>Maximum measuring distance</extracomment>
        <translation>Maximális mérési távolság</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P05_Name</source>
        <extracomment>Minimum measuring distance</extracomment>
        <translation>Minimális mérési távolság</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P05_Description</source>
        <extracomment>Dead zone</extracomment>
        <translation>Holtsáv</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P06_Name</source>
        <extracomment>Far end blocking</extracomment>
        <translation>Távoli végi kitakarás</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P06_Description</source>
        <extracomment>Not active when zero</extracomment>
        <translation>Nulla értéknél nem aktív</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P10_Name</source>
        <extracomment>Assignment of 4 mA</extracomment>
        <translation>4 mA hozzárendelése</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P11_Name</source>
        <extracomment>Assignment of 20 mA</extracomment>
        <translation>20 mA hozzárendelése</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P12_Name</source>
        <extracomment>Error indication by the current output</extracomment>
        <translation>Hibajelzés az áramkimeneten</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P12_Description</source>
        <extracomment>Hold-last value, 3.6mA, 22mA</extracomment>
        <translation>Utolsó érték tartása, 3,6 mA, 22 mA</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P13_Name</source>
        <extracomment>Relay function</extracomment>
        <translation>Relé funkció</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P13_Description</source>
        <extracomment>Differential Level Control, Relay is energised in case of Echo Loss, Relay is de-energised in case of Echo Loss, Counter</extracomment>
        <translation>Differenciál-szintszabályozás, visszhangvesztéskor a relé meghúz, visszhangvesztéskor a relé elenged, számláló</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P14_Name</source>
        <extracomment>Relay energised value (EN)</extracomment>
        <translation>Relé meghúzási érték (EN)</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P15_Name</source>
        <extracomment>Relay de-energised value (DEN)</extracomment>
        <translation>Relé elengedési érték (DEN)</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P16_Name</source>
        <extracomment>Relay pulse rate</extracomment>
        <translation>Relé impulzusarány</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P16_Description</source>
        <extracomment>1:1, 1:10, 1:100, 1:1000, 1:10000</extracomment>
        <translation>1:1, 1:10, 1:100, 1:1000, 1:10000</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P20_Name</source>
        <extracomment>Damping</extracomment>
        <translation>Csillapítás</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P20_Description</source>
        <extracomment>No damping, 3, 6, 10, 30, 60, 100, 300, 600, 1000 sec</extracomment>
        <translation>Nincs csillapítás, 3, 6, 10, 30, 60, 100, 300, 600, 1000 s</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P22_Name</source>
        <extracomment>Dome top tank compensation</extracomment>
        <translation>Kupolás tetejű tartály kompenzációja</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P22_Description</source>
        <extracomment>Off, On</extracomment>
        <translation>Ki, Be</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P23_Name</source>
        <extracomment>Angle of repose</extracomment>
        <translation>Rézsűszög</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P23_Description</source>
        <extracomment>No angle of repose, Below 15°, Over 15°</extracomment>
        <translation>Nincs rézsűszög, 15° alatt, 15° felett</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P24_Name</source>
        <extracomment>Target tracking speed</extracomment>
        <translation>Célkövetési sebesség</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P24_Description</source>
        <extracomment>Standard, Fast, Special</extracomment>
        <translation>Normál, Gyors, Speciális</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P25_Name</source>
        <extracomment>Selection of echo within the measuring window</extracomment>
        <translation>Visszhang kiválasztása a mérési ablakban</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P25_Description</source>
        <extracomment>With the highest amplitude, First one, Largest one</extracomment>
        <translation>A legnagyobb amplitúdójú, Az első, A legnagyobb</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P26_Name</source>
        <extracomment>Level elevation rate (filling speed)</extracomment>
        <translation>Szintemelkedési sebesség (töltési sebesség)</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P27_Name</source>
        <extracomment>Level descent rate (emptying speed)</extracomment>
        <translation>Szintcsökkenési sebesség (ürítési sebesség)</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P28_Name</source>
        <extracomment>Echo-loss handling</extracomment>
        <translation>Visszhangvesztés kezelése</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P28_Description</source>
        <extracomment>Delayed, None, Advance to full, Immediate, No echo-loss indication in case of empty tank/silo</extracomment>
        <translation>Késleltetett, Nincs, Tele állapotra lépés, Azonnali, Üres tartálynál/silónál nincs visszhangvesztés-jelzés</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P29_Name</source>
        <extracomment>Blocking out of object #1</extracomment>
        <translation>1. tárgy kitakarása</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P30_Name</source>
        <extracomment>Blocking out of object #2</extracomment>
        <translation>2. tárgy kitakarása</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P31_Name</source>
        <extracomment>Sound velocity at 20°C</extracomment>
        <translation>Hangsebesség 20 °C-on</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P32_Name</source>
        <extracomment>Medium density</extracomment>
        <translation>A közeg sűrűsége</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P32_Description</source>
        <extracomment>Specific gravity</extracomment>
        <translation>Fajsúly</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P33_Name</source>
        <extracomment>Manual echo selection</extracomment>
        <translation>Kézi visszhangválasztás</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P34_Name</source>
        <extracomment>Logging</extracomment>
        <translation>Adatnaplózás</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P34_Description</source>
        <extracomment>Digit 1: logging mode; digit 2: logging of errors and warnings; digit 3: logging of changes in status</extracomment>
        <translation>1. számjegy: naplózási mód; 2. számjegy: hibák és figyelmeztetések naplózása; 3. számjegy: állapotváltozások naplózása</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P35_Name</source>
        <extracomment>Logging parameter P35</extracomment>
        <translation>P35 naplózási paraméter</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P36_Name</source>
        <extracomment>Logging parameter P36</extracomment>
        <translation>P36 naplózási paraméter</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P37_Name</source>
        <extracomment>Real-time clock year</extracomment>
        <translation>Valós idejű óra: év</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P38_Name</source>
        <extracomment>Real-time clock month and day</extracomment>
        <translation>Valós idejű óra: hónap és nap</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P38_Description</source>
        <extracomment>Two high digits: month; two low digits: day</extracomment>
        <translation>Két felső számjegy: hónap; két alsó számjegy: nap</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P39_Name</source>
        <extracomment>Real-time clock hour and minute</extracomment>
        <translation>Valós idejű óra: óra és perc</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P39_Description</source>
        <extracomment>Two high digits: hour; two low digits: minute</extracomment>
        <translation>Két felső számjegy: óra; két alsó számjegy: perc</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P40_Name</source>
        <extracomment>Tank/silo shape or flow measurement method</extracomment>
        <translation>Tartály-/silóforma vagy áramlásmérési módszer</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P40_Description</source>
        <extracomment>Digit 1: tank/silo shape; digit 2: b; two low digits: flow measurement method</extracomment>
        <translation>1. számjegy: tartály-/silóforma; 2. számjegy: b; két alsó számjegy: áramlásmérési módszer</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P41_Name</source>
        <extracomment>Tank / silo dimension P41</extracomment>
        <translation>Tartály/siló méret P41</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P41_Description</source>
        <extracomment>Also the flow parameter P41</extracomment>
        <translation>Egyben a P41 áramlási paraméter</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P42_Name</source>
        <extracomment>Tank / silo dimension P42</extracomment>
        <translation>Tartály/siló méret P42</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P42_Description</source>
        <extracomment>Also the flow parameter P42</extracomment>
        <translation>Egyben a P42 áramlási paraméter</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P43_Name</source>
        <extracomment>Tank / silo dimension P43</extracomment>
        <translation>Tartály/siló méret P43</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P44_Name</source>
        <extracomment>Tank / silo dimension P44</extracomment>
        <translation>Tartály/siló méret P44</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P45_Name</source>
        <extracomment>Tank / silo dimension P45</extracomment>
        <translation>Tartály/siló méret P45</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P46_Name</source>
        <extracomment>Distance between transducer face and level of Q=0</extracomment>
        <translation>Az érzékelő homloklapja és a Q=0 szint közötti távolság</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P47_Name</source>
        <extracomment>Linearization</extracomment>
        <translation>Linearizálás</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P47_Description</source>
        <extracomment>Off, On</extracomment>
        <translation>Ki, Be</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P70_Name</source>
        <extracomment>Echo number</extracomment>
        <translation>Visszhang sorszáma</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P70_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Visszhangtérkép-információ</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P71_Name</source>
        <extracomment>Measuring window position</extracomment>
        <translation>A mérési ablak helyzete</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P71_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Visszhangtérkép-információ</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P72_Name</source>
        <extracomment>Amplitude of the echo in the measuring window</extracomment>
        <translation>A visszhang amplitúdója a mérési ablakban</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P72_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Visszhangtérkép-információ</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P73_Name</source>
        <extracomment>Echo position in the window</extracomment>
        <translation>A visszhang helyzete az ablakban</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P73_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Visszhangtérkép-információ</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P74_Name</source>
        <extracomment>Signal-to-noise ratio</extracomment>
        <translation>Jel-zaj viszony</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P74_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Visszhangtérkép-információ</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P75_Name</source>
        <extracomment>Blocking value P75</extracomment>
        <translation>P75 kitakarási érték</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P75_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Visszhangtérkép-információ</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P77_Name</source>
        <extracomment>TOT1 volume flow totaliser</extracomment>
        <translation>TOT1 térfogatáram-összegző</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P84_Name</source>
        <extracomment>Simulation mode</extracomment>
        <translation>Szimulációs mód</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P84_Description</source>
        <extracomment>Off, Triangle wave, Fix value (P86)</extracomment>
        <translation>Ki, Háromszögjel, Fix érték (P86)</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P85_Name</source>
        <extracomment>Simulation cycle time</extracomment>
        <translation>Szimulációs ciklusidő</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P86_Name</source>
        <extracomment>Simulation lower trip point</extracomment>
        <translation>Szimuláció alsó kapcsolási pontja</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P87_Name</source>
        <extracomment>Simulation upper trip point</extracomment>
        <translation>Szimuláció felső kapcsolási pontja</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P97_Name</source>
        <extracomment>Software version</extracomment>
        <translation>Szoftververzió</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P97_Description</source>
        <extracomment>Firmware version: four decimal digits (protocol revision, major, two-digit minor) or eight hexadecimal digits (build, protocol revision, major, minor); simulation needs 236 or more</extracomment>
        <translation>Firmware-verzió: négy decimális számjegy (protokoll-revízió, főverzió, kétjegyű alverzió) vagy nyolc hexadecimális számjegy (build, protokoll-revízió, főverzió, alverzió); a szimulációhoz legalább 236 kell</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P98_Name</source>
        <extracomment>Hardware version</extracomment>
        <translation>Hardververzió</translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P98_Description</source>
        <extracomment>Hardware code</extracomment>
        <translation>Hardverkód</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P00_Name</source>
        <extracomment>Engineering system</extracomment>
        <translation>Mértékegységrendszer</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P00_Description</source>
        <extracomment>Digit 1: operating mode; digit 2: engineering unit; digit 3: calculation system</extracomment>
        <translation>1. számjegy: üzemmód; 2. számjegy: mértékegység; 3. számjegy: számítási rendszer</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P01_Name</source>
        <extracomment>Measurement mode</extracomment>
        <translation>Mérési mód</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P01_Description</source>
        <extracomment>Digit 1: measurement mode (Distance, Level, Level percentage, Volume, Volume percentage, Flow); digit 2: bargraph mode</extracomment>
        <translation>1. számjegy: mérési mód (távolság, szint, szint százalékban, térfogat, térfogat százalékban, áramlás); 2. számjegy: oszlopdiagram mód</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P02_Name</source>
        <extracomment>Units</extracomment>
        <translation>Mértékegységek</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P02_Description</source>
        <extracomment>Digit 1: temperature unit; digit 2: engineering unit; digit 3: time unit</extracomment>
        <translation>1. számjegy: hőmérséklet-egység; 2. számjegy: mértékegység; 3. számjegy: időegység</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P03_Name</source>
        <extracomment>Rounding</extracomment>
        <translation>Kerekítés</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P03_Description</source>
        <extracomment>No rounding, 2, 5, 10, 20, 50</extracomment>
        <translation>Nincs kerekítés, 2, 5, 10, 20, 50</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P04_Name</source>
        <extracomment>Maximum measuring distance</extracomment>
        <translation>Maximális mérési távolság</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P05_Name</source>
        <extracomment>Minimum measuring distance</extracomment>
        <translation>Minimális mérési távolság</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P05_Description</source>
        <extracomment>Dead zone</extracomment>
        <translation>Holtsáv</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P06_Name</source>
        <extracomment>Far end blocking</extracomment>
        <translation>Távoli végi kitakarás</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P06_Description</source>
        <extracomment>Not active when zero</extracomment>
        <translation>Nulla értéknél nem aktív</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P08_Name</source>
        <extracomment>Fix output current</extracomment>
        <translation>Rögzített kimeneti áram</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P10_Name</source>
        <extracomment>Assignment of 4 mA</extracomment>
        <translation>4 mA hozzárendelése</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P11_Name</source>
        <extracomment>Assignment of 20 mA</extracomment>
        <translation>20 mA hozzárendelése</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P12_Name</source>
        <extracomment>Error indication by the current output</extracomment>
        <translation>Hibajelzés az áramkimeneten</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P12_Description</source>
        <extracomment>Hold-last value, 3.6mA, 22mA</extracomment>
        <translation>Utolsó érték tartása, 3,6 mA, 22 mA</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P13_Name</source>
        <extracomment>Relay function</extracomment>
        <translation>Relé funkció</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P13_Description</source>
        <extracomment>Differential Level Control, Relay is energised in case of Echo Loss, Relay is de-energised in case of Echo Loss, Counter</extracomment>
        <translation>Differenciál-szintszabályozás, visszhangvesztéskor a relé meghúz, visszhangvesztéskor a relé elenged, számláló</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P14_Name</source>
        <extracomment>Relay energised value (EN)</extracomment>
        <translation>Relé meghúzási érték (EN)</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P15_Name</source>
        <extracomment>Relay de-energised value (DEN)</extracomment>
        <translation>Relé elengedési érték (DEN)</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P16_Name</source>
        <extracomment>Relay pulse rate</extracomment>
        <translation>Relé impulzusarány</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P16_Description</source>
        <extracomment>1:1, 1:10, 1:100, 1:1000, 1:10000</extracomment>
        <translation>1:1, 1:10, 1:100, 1:1000, 1:10000</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P20_Name</source>
        <extracomment>Damping</extracomment>
        <translation>Csillapítás</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P20_Description</source>
        <extracomment>No damping, 3, 6, 10, 30, 60, 100, 300, 600, 1000 sec</extracomment>
        <translation>Nincs csillapítás, 3, 6, 10, 30, 60, 100, 300, 600, 1000 s</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P22_Name</source>
        <extracomment>Dome top tank compensation</extracomment>
        <translation>Kupolás tetejű tartály kompenzációja</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P22_Description</source>
        <extracomment>Off, On</extracomment>
        <translation>Ki, Be</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P23_Name</source>
        <extracomment>Angle of repose</extracomment>
        <translation>Rézsűszög</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P23_Description</source>
        <extracomment>No angle of repose, Below 15°, Over 15°</extracomment>
        <translation>Nincs rézsűszög, 15° alatt, 15° felett</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P24_Name</source>
        <extracomment>Target tracking speed</extracomment>
        <translation>Célkövetési sebesség</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P24_Description</source>
        <extracomment>Standard, Fast, Special</extracomment>
        <translation>Normál, Gyors, Speciális</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P25_Name</source>
        <extracomment>Selection of echo within the measuring window</extracomment>
        <translation>Visszhang kiválasztása a mérési ablakban</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P25_Description</source>
        <extracomment>With the highest amplitude, First one, Largest one</extracomment>
        <translation>A legnagyobb amplitúdójú, Az első, A legnagyobb</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P26_Name</source>
        <extracomment>Level elevation rate (filling speed)</extracomment>
        <translation>Szintemelkedési sebesség (töltési sebesség)</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P27_Name</source>
        <extracomment>Level descent rate (emptying speed)</extracomment>
        <translation>Szintcsökkenési sebesség (ürítési sebesség)</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P28_Name</source>
        <extracomment>Echo-loss handling</extracomment>
        <translation>Visszhangvesztés kezelése</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P28_Description</source>
        <extracomment>Delayed, None, Advance to full, Immediate, No echo-loss indication in case of empty tank/silo</extracomment>
        <translation>Késleltetett, Nincs, Tele állapotra lépés, Azonnali, Üres tartálynál/silónál nincs visszhangvesztés-jelzés</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P29_Name</source>
        <extracomment>Blocking out of object #1</extracomment>
        <translation>1. tárgy kitakarása</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P30_Name</source>
        <extracomment>Blocking out of object #2</extracomment>
        <translation>2. tárgy kitakarása</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P31_Name</source>
        <extracomment>Sound velocity at 20°C</extracomment>
        <translation>Hangsebesség 20 °C-on</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P32_Name</source>
        <extracomment>Medium density</extracomment>
        <translation>A közeg sűrűsége</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P32_Description</source>
        <extracomment>Specific gravity</extracomment>
        <translation>Fajsúly</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P33_Name</source>
        <extracomment>Manual echo selection</extracomment>
        <translation>Kézi visszhangválasztás</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P34_Name</source>
        <extracomment>Logging</extracomment>
        <translation>Adatnaplózás</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P34_Description</source>
        <extracomment>Digit 1: logging mode; digit 2: logging of errors and warnings; digit 3: logging of changes in status</extracomment>
        <translation>1. számjegy: naplózási mód; 2. számjegy: hibák és figyelmeztetések naplózása; 3. számjegy: állapotváltozások naplózása</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P35_Name</source>
        <extracomment>Logging parameter P35</extracomment>
        <translation>P35 naplózási paraméter</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P36_Name</source>
        <extracomment>Logging parameter P36</extracomment>
        <translation>P36 naplózási paraméter</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P37_Name</source>
        <extracomment>Real-time clock year</extracomment>
        <translation>Valós idejű óra: év</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P38_Name</source>
        <extracomment>Real-time clock month and day</extracomment>
        <translation>Valós idejű óra: hónap és nap</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P38_Description</source>
        <extracomment>Two high digits: month; two low digits: day</extracomment>
        <translation>Két felső számjegy: hónap; két alsó számjegy: nap</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P39_Name</source>
        <extracomment>Real-time clock hour and minute</extracomment>
        <translation>Valós idejű óra: óra és perc</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P39_Description</source>
        <extracomment>Two high digits: hour; two low digits: minute</extracomment>
        <translation>Két felső számjegy: óra; két alsó számjegy: perc</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P40_Name</source>
        <extracomment>Tank/silo shape or flow measurement method</extracomment>
        <translation>Tartály-/silóforma vagy áramlásmérési módszer</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P40_Description</source>
        <extracomment>Digit 1: tank/silo shape; digit 2: b; two low digits: flow measurement method</extracomment>
        <translation>1. számjegy: tartály-/silóforma; 2. számjegy: b; két alsó számjegy: áramlásmérési módszer</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P41_Name</source>
        <extracomment>Tank / silo dimension P41</extracomment>
        <translation>Tartály/siló méret P41</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P41_Description</source>
        <extracomment>Also the flow parameter P41</extracomment>
        <translation>Egyben a P41 áramlási paraméter</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P42_Name</source>
        <extracomment>Tank / silo dimension P42</extracomment>
        <translation>Tartály/siló méret P42</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P42_Description</source>
        <extracomment>Also the flow parameter P42</extracomment>
        <translation>Egyben a P42 áramlási paraméter</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P43_Name</source>
        <extracomment>Tank / silo dimension P43</extracomment>
        <translation>Tartály/siló méret P43</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P44_Name</source>
        <extracomment>Tank / silo dimension P44</extracomment>
        <translation>Tartály/siló méret P44</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P45_Name</source>
        <extracomment>Tank / silo dimension P45</extracomment>
        <translation>Tartály/siló méret P45</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P46_Name</source>
        <extracomment>Distance between transducer face and level of Q=0</extracomment>
        <translation>Az érzékelő homloklapja és a Q=0 szint közötti távolság</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P47_Name</source>
        <extracomment>Linearization</extracomment>
        <translation>Linearizálás</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P47_Description</source>
        <extracomment>Off, On</extracomment>
        <translation>Ki, Be</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P70_Name</source>
        <extracomment>Echo number</extracomment>
        <translation>Visszhang sorszáma</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P70_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Visszhangtérkép-információ</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P71_Name</source>
        <extracomment>Measuring window position</extracomment>
        <translation>A mérési ablak helyzete</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P71_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Visszhangtérkép-információ</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P72_Name</source>
        <extracomment>Amplitude of the echo in the measuring window</extracomment>
        <translation>A visszhang amplitúdója a mérési ablakban</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P72_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Visszhangtérkép-információ</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P73_Name</source>
        <extracomment>Echo position in the window</extracomment>
        <translation>A visszhang helyzete az ablakban</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P73_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Visszhangtérkép-információ</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P74_Name</source>
        <extracomment>Signal-to-noise ratio</extracomment>
        <translation>Jel-zaj viszony</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P74_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Visszhangtérkép-információ</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P75_Name</source>
        <extracomment>Blocking value P75</extracomment>
        <translation>P75 kitakarási érték</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P75_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Visszhangtérkép-információ</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P77_Name</source>
        <extracomment>TOT1 volume flow totaliser</extracomment>
        <translation>TOT1 térfogatáram-összegző</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P97_Name</source>
        <extracomment>Software version</extracomment>
        <translation>Szoftververzió</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P98_Name</source>
        <extracomment>Hardware version</extracomment>
        <translation>Hardververzió</translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P98_Description</source>
        <extracomment>Hardware code</extracomment>
        <translation>Hardverkód</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P00_Name</source>
        <extracomment>Engineering system</extracomment>
        <translation>Mértékegységrendszer</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P00_Description</source>
        <extracomment>Metric (EU), Imperial (US), Optional Unit</extracomment>
        <translation>Metrikus (EU), angolszász (US), választható egység</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P01_Name</source>
        <extracomment>Length unit (1.2.4)</extracomment>
        <translation>Hosszegység (1.2.4)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P01_Description</source>
        <extracomment>Index in the length units of the engineering system</extracomment>
        <translation>Index a mértékegységrendszer hosszegységei között</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P02_Name</source>
        <extracomment>Volume unit (1.2.5)</extracomment>
        <translation>Térfogategység (1.2.5)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P02_Description</source>
        <extracomment>Index in the volume units of the engineering system</extracomment>
        <translation>Index a mértékegységrendszer térfogategységei között</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P03_Name</source>
        <extracomment>Optional unit (1.2.6.1)</extracomment>
        <translation>Választható egység (1.2.6.1)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P03_Description</source>
        <extracomment>Name of the optional unit</extracomment>
        <translation>A választható egység neve</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P04_Name</source>
        <extracomment>Optional unit factor (1.2.6.2)</extracomment>
        <translation>A választható egység szorzója (1.2.6.2)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P04_Description</source>
        <extracomment>The conversion factor reference of a millimetre!</extracomment>
        <translation>Az átváltási szorzó egy milliméterre vonatkoztatva!</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P05_Name</source>
        <extracomment>Tank height (1.1.1)</extracomment>
        <translation>Tartálymagasság (1.1.1)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P06_Name</source>
        <extracomment>Dead zone (1.1.2)</extracomment>
        <translation>Holtsáv (1.1.2)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P07_Name</source>
        <extracomment>Probe length (1.1.6)</extracomment>
        <translation>Szondahossz (1.1.6)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P08_Name</source>
        <extracomment>Detection delay (1.5.1)</extracomment>
        <translation>Észlelési késleltetés (1.5.1)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P09_Name</source>
        <extracomment>Threshold amplitude</extracomment>
        <translation>Küszöbamplitúdó</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P09_Description</source>
        <extracomment>Threshold value</extracomment>
        <translation>Küszöbérték</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P10_Name</source>
        <extracomment>Threshold distance</extracomment>
        <translation>Küszöbtávolság</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P11_Name</source>
        <extracomment>Current outputmode (1.3.1)</extracomment>
        <translation>Áramkimenet üzemmódja (1.3.1)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P11_Description</source>
        <extracomment>Off, Level, Distance, Volume, Ullage Volume</extracomment>
        <translation>Ki, Szint, Távolság, Térfogat, Üres térfogat</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P12_Name</source>
        <extracomment>Current output error mode (1.3.2)</extracomment>
        <translation>Áramkimenet hibamódja (1.3.2)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P12_Description</source>
        <extracomment>Hold - last measured value, 22mA</extracomment>
        <translation>Tartás – utolsó mért érték, 22 mA</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P13_Name</source>
        <extracomment>Error delay (1.3.5)</extracomment>
        <translation>Hibakésleltetés (1.3.5)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P13_Description</source>
        <extracomment>No delay, 10 sec, 20 sec, 30 sec, 1 minute, 2 minute, 5 minute, 15 minute</extracomment>
        <translation>Nincs késleltetés, 10 s, 20 s, 30 s, 1 perc, 2 perc, 5 perc, 15 perc</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P14_Name</source>
        <extracomment>Gain of level pulse</extracomment>
        <translation>Szintimpulzus erősítése</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P15_Name</source>
        <extracomment>Probe type (1.4.9)</extracomment>
        <translation>Szondatípus (1.4.9)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P15_Description</source>
        <extracomment>Copy of the probe type (P40)</extracomment>
        <translation>A szondatípus másolata (P40)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P16_Name</source>
        <extracomment>4mA value (1.3.3)</extracomment>
        <translation>4 mA-es érték (1.3.3)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P16_Description</source>
        <extracomment>4mA-assigned value</extracomment>
        <translation>A 4 mA-hez rendelt érték</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P17_Name</source>
        <extracomment>20mA value (1.3.4)</extracomment>
        <translation>20 mA-es érték (1.3.4)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P17_Description</source>
        <extracomment>20mA-assigned value</extracomment>
        <translation>A 20 mA-hez rendelt érték</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P18_Name</source>
        <extracomment>Damping time (1.1.3)</extracomment>
        <translation>Csillapítási idő (1.1.3)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P18_Description</source>
        <extracomment>Time constant</extracomment>
        <translation>Időállandó</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P19_Name</source>
        <extracomment>HART short address (1.6.2)</extracomment>
        <translation>HART rövid cím (1.6.2)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P19_Description</source>
        <extracomment>Polling address</extracomment>
        <translation>Lekérdezési cím</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P20_Name</source>
        <extracomment>VMT on_off</extracomment>
        <translation>VMT be/ki</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P20_Description</source>
        <extracomment>Linearization off, Linearization on</extracomment>
        <translation>Linearizálás ki, Linearizálás be</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P21_Name</source>
        <extracomment>VMT point number</extracomment>
        <translation>VMT pontok száma</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P21_Description</source>
        <extracomment>Number of the volume table pairs</extracomment>
        <translation>A térfogattáblázat párjainak száma</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P22_Name</source>
        <extracomment>Level pulse gain</extracomment>
        <translation>Szintimpulzus-erősítés</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P23_Name</source>
        <extracomment>Level pulse amplitude</extracomment>
        <translation>Szintimpulzus amplitúdója</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P23_Description</source>
        <extracomment>Pulse echo amplitude</extracomment>
        <translation>Impulzusvisszhang amplitúdója</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P24_Name</source>
        <extracomment>Input distance</extracomment>
        <translation>Bemeneti távolság</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P40_Name</source>
        <extracomment>Probe type</extracomment>
        <translation>Szondatípus</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P40_Description</source>
        <extracomment>Rod, Twin Rod, Cable without counterweight, Cable with counterweight, Twin Cable without counterweight, Twin Cable with counterweight, Coax, Special 1, Special 2, Special 3</extracomment>
        <translation>Rúd, Ikerrúd, Kötél ellensúly nélkül, Kötél ellensúllyal, Ikerkötél ellensúly nélkül, Ikerkötél ellensúllyal, Koax, Speciális 1, Speciális 2, Speciális 3</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P41_Name</source>
        <extracomment>Funct to hide</extracomment>
        <translation>Elrejtendő funkció</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P42_Name</source>
        <extracomment>VCO conv value</extracomment>
        <translation>VCO átváltási érték</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P42_Description</source>
        <extracomment>Reference frequency calibration</extracomment>
        <translation>Referenciafrekvencia kalibrálása</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P43_Name</source>
        <extracomment>Appl. type</extracomment>
        <translation>Alkalmazás típusa</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P43_Description</source>
        <extracomment>1 liquid, 1 level; 2 liquid, 1 level</extracomment>
        <translation>1 folyadék, 1 szint; 2 folyadék, 1 szint</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P44_Name</source>
        <extracomment>EOffset</extracomment>
        <translation>EOffset</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P44_Description</source>
        <extracomment>Electronic offset</extracomment>
        <translation>Elektronikai eltolás</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P45_Name</source>
        <extracomment>Offset of measure</extracomment>
        <translation>Mérési eltolás</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P46_Name</source>
        <extracomment>Period of measure</extracomment>
        <translation>Mérési periódus</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P47_Name</source>
        <extracomment>Elec cal speed</extracomment>
        <translation>Elektr. kal. sebesség</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P47_Description</source>
        <extracomment>Electronic speed calibration</extracomment>
        <translation>Elektronikai sebességkalibrálás</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P48_Name</source>
        <extracomment>Mech cal speed</extracomment>
        <translation>Mech. kal. sebesség</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P48_Description</source>
        <extracomment>Mechanics speed calibration</extracomment>
        <translation>Mechanikai sebességkalibrálás</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P49_Name</source>
        <extracomment>Epsilon</extracomment>
        <translation>Epszilon</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P49_Description</source>
        <extracomment>Epsilon r</extracomment>
        <translation>Epszilon r</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P50_Name</source>
        <extracomment>Elec offset value</extracomment>
        <translation>Elektr. eltolási érték</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P50_Description</source>
        <extracomment>Electronic offset reference</extracomment>
        <translation>Elektronikai eltolás referenciája</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P51_Name</source>
        <extracomment>VCO frequency value</extracomment>
        <translation>VCO frekvenciaérték</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P52_Name</source>
        <extracomment>Converter value CNA</extracomment>
        <translation>Átalakító érték CNA</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P53_Name</source>
        <extracomment>Plus 3Volt value</extracomment>
        <translation>+3 V érték</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P54_Name</source>
        <extracomment>Minus 3Volt value</extracomment>
        <translation>−3 V érték</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P55_Name</source>
        <extracomment>VCO2 Volt value</extracomment>
        <translation>VCO2 feszültségérték</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P56_Name</source>
        <extracomment>VCO1 Volt value</extracomment>
        <translation>VCO1 feszültségérték</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P60_Name</source>
        <extracomment>Reference pulse delay</extracomment>
        <translation>Referenciaimpulzus késleltetése</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P60_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulzusinformációk</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P61_Name</source>
        <extracomment>Reference pulse position</extracomment>
        <translation>Referenciaimpulzus helyzete</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P61_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulzusinformációk</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P62_Name</source>
        <extracomment>Reference pulse amplitude</extracomment>
        <translation>Referenciaimpulzus amplitúdója</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P62_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulzusinformációk</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P63_Name</source>
        <extracomment>Reference pulse value 4</extracomment>
        <translation>Referenciaimpulzus 4. értéke</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P63_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulzusinformációk</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P64_Name</source>
        <extracomment>Flange pulse window</extracomment>
        <translation>Karimaimpulzus ablaka</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P64_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulzusinformációk</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P65_Name</source>
        <extracomment>Flange pulse position</extracomment>
        <translation>Karimaimpulzus helyzete</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P65_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulzusinformációk</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P66_Name</source>
        <extracomment>Flange pulse amplitude</extracomment>
        <translation>Karimaimpulzus amplitúdója</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P66_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulzusinformációk</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P67_Name</source>
        <extracomment>Flange pulse lost count</extracomment>
        <translation>Elveszett karimaimpulzusok száma</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P67_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulzusinformációk</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P68_Name</source>
        <extracomment>Level pulse window</extracomment>
        <translation>Szintimpulzus ablaka</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P68_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulzusinformációk</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P69_Name</source>
        <extracomment>Level pulse position</extracomment>
        <translation>Szintimpulzus helyzete</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P69_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulzusinformációk</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P70_Name</source>
        <extracomment>Level pulse amplitude</extracomment>
        <translation>Szintimpulzus amplitúdója</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P70_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulzusinformációk</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P71_Name</source>
        <extracomment>Level pulse lost count</extracomment>
        <translation>Elveszett szintimpulzusok száma</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P71_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation>Impulzusinformációk</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P72_Name</source>
        <extracomment>SerialNumber</extracomment>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P73_Name</source>
        <extracomment>NomenclatureNumber</extracomment>
        <translation>Típuskódszám</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P74_Name</source>
        <extracomment>Checksum</extracomment>
        <translation>Ellenőrzőösszeg</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P75_Name</source>
        <extracomment>FrenchCommissionNum (1.4.6)</extracomment>
        <translation>Francia rendelésszám (1.4.6)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P75_Description</source>
        <extracomment>Commission number 1</extracomment>
        <translation>1. rendelésszám</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P76_Name</source>
        <extracomment>GermanCommissionNum (1.4.6)</extracomment>
        <translation>Német rendelésszám (1.4.6)</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P76_Description</source>
        <extracomment>Commission number 2</extracomment>
        <translation>2. rendelésszám</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P77_Name</source>
        <extracomment>VersionNumber</extracomment>
        <translation>Verziószám</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P80_Name</source>
        <extracomment>Service Lenght Unit</extracomment>
        <translation>Szerviz hosszegység</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P80_Description</source>
        <extracomment>HART length unit code</extracomment>
        <translation>HART hosszegység-kód</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P81_Name</source>
        <extracomment>Service Volume Unit</extracomment>
        <translation>Szerviz térfogategység</translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P81_Description</source>
        <extracomment>HART volume unit code</extracomment>
        <translation>HART térfogategység-kód</translation>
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
        <translation>Módosított térfogattáblázat</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P00_Name</source>
        <extracomment>Engineering system, dimensions</extracomment>
        <translation>Mértékegységrendszer, méretek</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P00_Description</source>
        <extracomment>Digit 2: engineering unit; digit 3: calculation system; digit 4: operating mode (Normal Mode, Demo Mode)</extracomment>
        <translation>2. számjegy: mértékegység; 3. számjegy: számítási rendszer; 4. számjegy: üzemmód (normál mód, bemutató mód)</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P01_Name</source>
        <extracomment>Measurement mode</extracomment>
        <translation>Mérési mód</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P01_Description</source>
        <extracomment>Distance, Level, Volume, Mass</extracomment>
        <translation>Távolság, Szint, Térfogat, Tömeg</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P02_Name</source>
        <extracomment>Units</extracomment>
        <translation>Mértékegységek</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P02_Description</source>
        <extracomment>Digit 1: temperature unit; digit 2: engineering unit; digit 3: time unit</extracomment>
        <translation>1. számjegy: hőmérséklet-egység; 2. számjegy: mértékegység; 3. számjegy: időegység</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P04_Name</source>
        <extracomment>Maximum measuring distance</extracomment>
        <translation>Maximális mérési távolság</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P05_Name</source>
        <extracomment>Dead zone</extracomment>
        <translation>Holtsáv</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P06_Name</source>
        <extracomment>Far blocking</extracomment>
        <translation>Távoli kitakarás</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P08_Name</source>
        <extracomment>Fix output current</extracomment>
        <translation>Rögzített kimeneti áram</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P10_Name</source>
        <extracomment>Assignment of 4 mA</extracomment>
        <translation>4 mA hozzárendelése</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P10_Description</source>
        <extracomment>4mA-assigned value</extracomment>
        <translation>A 4 mA-hez rendelt érték</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P11_Name</source>
        <extracomment>Assignment of 20 mA</extracomment>
        <translation>20 mA hozzárendelése</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P11_Description</source>
        <extracomment>20mA-assigned value</extracomment>
        <translation>A 20 mA-hez rendelt érték</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P12_Name</source>
        <extracomment>Current output</extracomment>
        <translation>Áramkimenet</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P12_Description</source>
        <extracomment>Digit 1: error indication (Hold - last measured value, 3.8mA, 22mA); digit 2: current generator mode (Automatic, Manual)</extracomment>
        <translation>1. számjegy: hibajelzés (tartás – utolsó mért érték, 3,8 mA, 22 mA); 2. számjegy: áramgenerátor üzemmódja (automatikus, kézi)</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P20_Name</source>
        <extracomment>Damping time</extracomment>
        <translation>Csillapítási idő</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P25_Name</source>
        <extracomment>Selection of echo within the measuring window</extracomment>
        <translation>Visszhang kiválasztása a mérési ablakban</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P25_Description</source>
        <extracomment>Auto, First, Highest Amplitude, Last</extracomment>
        <translation>Automatikus, Első, Legnagyobb amplitúdó, Utolsó</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P26_Name</source>
        <extracomment>Level elevation rate (filling speed)</extracomment>
        <translation>Szintemelkedési sebesség (töltési sebesség)</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P27_Name</source>
        <extracomment>Level descent rate (emptying speed)</extracomment>
        <translation>Szintcsökkenési sebesség (ürítési sebesség)</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P29_Name</source>
        <extracomment>Threshold value</extracomment>
        <translation>Küszöbérték</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P29_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Visszhangtérkép-információ</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P32_Name</source>
        <extracomment>Specific gravity</extracomment>
        <translation>Fajsúly</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P32_Description</source>
        <extracomment>Density of the medium</extracomment>
        <translation>A közeg sűrűsége</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P35_Name</source>
        <extracomment>Using saved background image</extracomment>
        <translation>Mentett háttérkép használata</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P35_Description</source>
        <extracomment>Off, On</extracomment>
        <translation>Ki, Be</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P37_Name</source>
        <extracomment>EchoLoss delay time</extracomment>
        <translation>Visszhangvesztési késleltetési idő</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P37_Description</source>
        <extracomment>0: not used, else 20 to 999 sec</extracomment>
        <translation>0: nincs használva, egyébként 20–999 s</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P40_Name</source>
        <extracomment>Tank shape</extracomment>
        <translation>Tartályforma</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P40_Description</source>
        <extracomment>Digit 1: tank/silo shape; digit 2: b</extracomment>
        <translation>1. számjegy: tartály-/silóforma; 2. számjegy: b</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P41_Name</source>
        <extracomment>Tank dimension P41</extracomment>
        <translation>Tartályméret P41</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P42_Name</source>
        <extracomment>Tank dimension P42</extracomment>
        <translation>Tartályméret P42</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P43_Name</source>
        <extracomment>Tank dimension P43</extracomment>
        <translation>Tartályméret P43</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P44_Name</source>
        <extracomment>Tank dimension P44</extracomment>
        <translation>Tartályméret P44</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P45_Name</source>
        <extracomment>Tank dimension P45</extracomment>
        <translation>Tartályméret P45</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P47_Name</source>
        <extracomment>Linearization</extracomment>
        <translation>Linearizálás</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P47_Description</source>
        <extracomment>Off, On</extracomment>
        <translation>Ki, Be</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P49_Name</source>
        <extracomment>Background echo image command</extracomment>
        <translation>Háttér-visszhangkép parancs</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P49_Description</source>
        <extracomment>1: save, 2: clear</extracomment>
        <translation>1: mentés, 2: törlés</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P70_Name</source>
        <extracomment>Echo number</extracomment>
        <translation>Visszhang sorszáma</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P70_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Visszhangtérkép-információ</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P71_Name</source>
        <extracomment>Measuring window position</extracomment>
        <translation>A mérési ablak helyzete</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P71_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Visszhangtérkép-információ</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P72_Name</source>
        <extracomment>Echo amplitude in the window</extracomment>
        <translation>Visszhang-amplitúdó az ablakban</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P72_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Visszhangtérkép-információ</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P73_Name</source>
        <extracomment>Echo position in the window</extracomment>
        <translation>A visszhang helyzete az ablakban</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P73_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Visszhangtérkép-információ</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P74_Name</source>
        <extracomment>Signal-to-noise ratio</extracomment>
        <translation>Jel-zaj viszony</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P74_Description</source>
        <extracomment>Echo map information; read at every polling cycle when chosen</extracomment>
        <translation>Visszhangtérkép-információ; kiválasztva minden lekérdezési ciklusban kiolvasva</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P75_Name</source>
        <extracomment>Blocking value P75</extracomment>
        <translation>P75 kitakarási érték</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P75_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation>Visszhangtérkép-információ</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P97_Name</source>
        <extracomment>Software version</extracomment>
        <translation>Szoftververzió</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P98_Name</source>
        <extracomment>Hardware version</extracomment>
        <translation>Hardververzió</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P00_Name</source>
        <extracomment>Engineering system, dimensions</extracomment>
        <translation>Mértékegységrendszer, méretek</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P00_Description</source>
        <extracomment>A: Operation Mode; B: Engineering Units (Length); C: Calculation System; D: Temp unit</extracomment>
        <translation>A: Üzemmód; B: Mértékegységek (hossz); C: Számítási rendszer; D: Hőmérséklet-egység</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P01_Name</source>
        <extracomment>Source of out value (PV, SV)</extracomment>
        <translation>A kimeneti érték forrása (PV, SV)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P01_Description</source>
        <extracomment>A: Measurement ModePV; C: Measurement ModeSV</extracomment>
        <translation>A: Mérési mód PV; C: Mérési mód SV</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P02_Name</source>
        <extracomment>Applicable dimensions</extracomment>
        <translation>Alkalmazott mértékegységek</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P02_Description</source>
        <extracomment>A: Mass units; B: Vol units; C: Time units; D: TOT units</extracomment>
        <translation>A: Tömegegységek; B: Térfogategységek; C: Időegységek; D: TOT egységek</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P03_Name</source>
        <extracomment>Max. detection distance</extracomment>
        <translation>Max. érzékelési távolság</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P04_Name</source>
        <extracomment>Zero-level distance</extracomment>
        <translation>Nullszint távolság</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P04_Description</source>
        <extracomment>Zero-level distance (tank height)</extracomment>
        <translation>Nullszint távolság (tartálymagasság)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P05_Name</source>
        <extracomment>Min. measuring distance</extracomment>
        <translation>Min. mérési távolság</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P06_Name</source>
        <extracomment>Far end blocking</extracomment>
        <translation>Távoli végi kitakarás</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P08_Name</source>
        <extracomment>Fix current output</extracomment>
        <translation>Rögzített áramkimenet</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P09_Name</source>
        <extracomment>Dielectric constant, middle layer</extracomment>
        <translation>Dielektromos állandó, középső réteg</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P10_Name</source>
        <extracomment>Measured value assigned to 4mA</extracomment>
        <translation>A 4 mA-hez rendelt mért érték</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P11_Name</source>
        <extracomment>Measured value assigned to 20mA</extracomment>
        <translation>A 20 mA-hez rendelt mért érték</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P12_Name</source>
        <extracomment>Output current mode</extracomment>
        <translation>Kimeneti áram üzemmódja</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P12_Description</source>
        <extracomment>A: Error indication of the current output; B: Current Output - Operation Mode; C: Fast startup mode; D: Min. power supply</extracomment>
        <translation>A: Az áramkimenet hibajelzése; B: Áramkimenet – üzemmód; C: Gyorsindítási mód; D: Min. tápfeszültség</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P13_Name</source>
        <extracomment>Relay functions</extracomment>
        <translation>Relé funkciók</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P13_Description</source>
        <extracomment>A: Relay mode; B: Relay - Function; C: Flow dimension</extracomment>
        <translation>A: Relé mód; B: Relé – funkció; C: Áramlási mértékegység</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P14_Name</source>
        <extracomment>Relay parameter – Operating value</extracomment>
        <translation>Relé paraméter – meghúzási érték</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P15_Name</source>
        <extracomment>Relay parameter – Releasing value</extracomment>
        <translation>Relé paraméter – elengedési érték</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P16_Name</source>
        <extracomment>Relay delay</extracomment>
        <translation>Relé késleltetés</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P17_Name</source>
        <extracomment>Pulse per m3</extracomment>
        <translation>Impulzus m3-enként</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P17_Description</source>
        <extracomment>Flow pulse</extracomment>
        <translation>Áramlási impulzus</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P19_Name</source>
        <extracomment>HART short address</extracomment>
        <translation>HART rövid cím</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P20_Name</source>
        <extracomment>Damping time</extracomment>
        <translation>Csillapítási idő</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P21_Name</source>
        <extracomment>Radar parameters</extracomment>
        <translation>Radarparaméterek</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P21_Description</source>
        <extracomment>A: hpfCornerFreq1; B: hpfCornerFreq2; C: RADAR RX Gain; D: RADAR RX Gain</extracomment>
        <translation>A: hpfCornerFreq1; B: hpfCornerFreq2; C: Radar RX erősítés; D: Radar RX erősítés</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P22_Name</source>
        <extracomment>User slope correction factor (measured/real)</extracomment>
        <translation>Felhasználói meredekség-korrekciós tényező (mért/valós)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P23_Name</source>
        <extracomment>Measurement schedulre, frequency</extracomment>
        <translation>Mérési ütemezés, frekvencia</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P24_Description</source>
        <extracomment>A: Fix gain settings; B: Maximal gain settings; C: Minimal gain settings</extracomment>
        <translation>A: Fix erősítés; B: Maximális erősítés; C: Minimális erősítés</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P25_Name</source>
        <extracomment>Echo selection in the measuring window</extracomment>
        <translation>Visszhangválasztás a mérési ablakban</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P25_Description</source>
        <extracomment>A: Echo selection in the measuring window; B: Echo acceptance rate; C: Multiple echo monitoring; D: Echo blanking</extracomment>
        <translation>A: Visszhangválasztás a mérési ablakban; B: Visszhang-elfogadási arány; C: Többszörös visszhang figyelése; D: Visszhang kiejtés</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P26_Name</source>
        <extracomment>Filling speed</extracomment>
        <translation>Töltési sebesség</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P27_Name</source>
        <extracomment>Emptying speed</extracomment>
        <translation>Ürítési sebesség</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P28_Name</source>
        <extracomment>Measurement loss management</extracomment>
        <translation>Mérésvesztés kezelése</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P28_Description</source>
        <extracomment>A: Echo loss handling; B: Error indication delay; C: Settling mode after the level tracking delay; D: Trapeze transition time</extracomment>
        <translation>A: Visszhangvesztés kezelése; B: Hibajelzés késleltetése; C: Szintkövetési késleltetés utáni beállás módja; D: Trapéz átmeneti idő</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P29_Name</source>
        <extracomment>Tank full limit</extracomment>
        <translation>Tele tartály határa</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P30_Name</source>
        <extracomment>TV QV source</extracomment>
        <translation>TV és QV forrása</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P30_Description</source>
        <extracomment>A: TV Source; C: QV Source</extracomment>
        <translation>A: TV forrás; C: QV forrás</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P32_Name</source>
        <extracomment>Specific gravity (upper medium)</extracomment>
        <translation>Fajsúly (felső közeg)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P32_Description</source>
        <extracomment>Specific gravity of the upper medium</extracomment>
        <translation>Fajsúly felső közeg</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P33_Name</source>
        <extracomment>Specific gravity of the medium (lower)</extracomment>
        <translation>A közeg fajsúlya (alsó)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P34_Name</source>
        <extracomment>Threshold offset</extracomment>
        <translation>Küszöbeltolás</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P36_Name</source>
        <extracomment>BLE settings</extracomment>
        <translation>BLE beállítások</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P36_Description</source>
        <extracomment>A: BLE sleep settings; B: BLE Tx Power; C: Long Range; D: (no caption)</extracomment>
        <translation>A: BLE alvó mód beállítása; B: BLE adóteljesítmény; C: Long Range; D: (nincs felirat)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P38_Name</source>
        <extracomment>Relay error AND mask</extracomment>
        <translation>Relé hiba ÉS-maszk</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P39_Name</source>
        <extracomment>Field comm. error AND mask</extracomment>
        <translation>Terepi komm. hiba ÉS-maszk</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P40_Name</source>
        <extracomment>Tank shape</extracomment>
        <translation>Tartályforma</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P40_Description</source>
        <extracomment>A: Tank shape - shape; B: Tank shape - Bottom shape; C: ExtPalmerBowlus; D: PV Calc mode</extracomment>
        <translation>A: Tartályforma – forma; B: Tartályforma – fenékforma; C: ExtPalmerBowlus; D: PV számítási mód</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P41_Name</source>
        <extracomment>Tank dimensions</extracomment>
        <translation>Tartályméretek</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P41_Description</source>
        <extracomment>Tank dimensions (P41)</extracomment>
        <translation>Tartályméretek (P41)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P42_Name</source>
        <extracomment>Tank dimensions</extracomment>
        <translation>Tartályméretek</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P42_Description</source>
        <extracomment>Tank dimensions (P42)</extracomment>
        <translation>Tartályméretek (P42)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P43_Name</source>
        <extracomment>Tank dimensions</extracomment>
        <translation>Tartályméretek</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P43_Description</source>
        <extracomment>Tank dimensions (P43)</extracomment>
        <translation>Tartályméretek (P43)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P44_Name</source>
        <extracomment>Tank dimensions</extracomment>
        <translation>Tartályméretek</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P44_Description</source>
        <extracomment>Tank dimensions (P44)</extracomment>
        <translation>Tartályméretek (P44)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P45_Name</source>
        <extracomment>Tank dimensions</extracomment>
        <translation>Tartályméretek</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P45_Description</source>
        <extracomment>Tank dimensions (P45)</extracomment>
        <translation>Tartályméretek (P45)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P46_Name</source>
        <extracomment>Level pertaining to flow Q=0</extracomment>
        <translation>A Q=0 áramláshoz tartozó szint</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P47_Name</source>
        <extracomment>Total tank volume</extracomment>
        <translation>A tartály teljes térfogata</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P50_Name</source>
        <extracomment>Current generator 4mA cal</extracomment>
        <translation>Áramgenerátor 4 mA kalibrálás</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P51_Name</source>
        <extracomment>Current generator 20mA cal</extracomment>
        <translation>Áramgenerátor 20 mA kalibrálás</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P53_Name</source>
        <extracomment>Distance Slope Cal</extracomment>
        <translation>Távolság meredekség kalibrálás</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P54_Name</source>
        <extracomment>Distance offset Cal</extracomment>
        <translation>Távolság eltolás kalibrálás</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P55_Name</source>
        <extracomment>Relative slope of a nearby section Cal</extracomment>
        <translation>Közeli szakasz relatív meredekségének kalibrálása</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P56_Name</source>
        <extracomment>Length of nearby section Cal</extracomment>
        <translation>Közeli szakasz hosszának kalibrálása</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P57_Name</source>
        <extracomment>Sensor config</extracomment>
        <translation>Érzékelő konfiguráció</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P57_Description</source>
        <extracomment>A: IWR Tx power reduction [dB]; B: Default region; C: (no caption); D: (no caption)</extracomment>
        <translation>A: IWR adóteljesítmény-csökkentés [dB]; B: Alapértelmezett régió; C: (nincs felirat); D: (nincs felirat)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P59_Name</source>
        <extracomment>Measurement frequency maximum</extracomment>
        <translation>Maximális mérési frekvencia</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P60_Name</source>
        <extracomment>Overall runtime</extracomment>
        <translation>Teljes üzemidő</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P61_Name</source>
        <extracomment>Runtime after last reset</extracomment>
        <translation>Üzemidő az utolsó újraindítás óta</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P62_Name</source>
        <extracomment>Relay runtime</extracomment>
        <translation>Relé üzemideje</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P63_Name</source>
        <extracomment>Number of switching cycles of the relay</extracomment>
        <translation>A relé kapcsolási ciklusainak száma</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P64_Name</source>
        <extracomment>Actual temperature of the transducer</extracomment>
        <translation>Az érzékelő aktuális hőmérséklete</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P65_Name</source>
        <extracomment>Maximum temperature of the transducer</extracomment>
        <translation>Az érzékelő maximális hőmérséklete</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P66_Name</source>
        <extracomment>Minimum temperature of the transducer</extracomment>
        <translation>Az érzékelő minimális hőmérséklete</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P67_Name</source>
        <extracomment>Reserve voltage</extracomment>
        <translation>Tartalékfeszültség</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P67_Description</source>
        <extracomment>Remaining voltage after the measurement</extracomment>
        <translation>Mérés utáni maradék feszültség</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P68_Name</source>
        <extracomment>Reserve voltage minimum</extracomment>
        <translation>Tartalékfeszültség minimuma</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P68_Description</source>
        <extracomment>Remaining voltage after the measurement, minimum</extracomment>
        <translation>Mérés utáni maradék feszültség min.</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P69_Name</source>
        <extracomment>Inner Error code</extracomment>
        <translation>Belső hibakód</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P69_Description</source>
        <extracomment>Inner error code</extracomment>
        <translation>Belső hibakód</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P70_Name</source>
        <extracomment>Detected peaks number</extracomment>
        <translation>Észlelt csúcsok száma</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P71_Name</source>
        <extracomment>Selected echo power</extracomment>
        <translation>A kiválasztott visszhang teljesítménye</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P72_Name</source>
        <extracomment>Selected echo amplitude</extracomment>
        <translation>A kiválasztott visszhang amplitúdója</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P73_Name</source>
        <extracomment>Selected echo distance</extracomment>
        <translation>A kiválasztott visszhang távolsága</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P74_Name</source>
        <extracomment>Echo loss / shooting rate</extracomment>
        <translation>Visszhangvesztés / lövési arány</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P75_Name</source>
        <extracomment>Level change speed</extracomment>
        <translation>Szintváltozás sebesség</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P75_Description</source>
        <extracomment>Speed of the level change</extracomment>
        <translation>Szintváltozás sebessége</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P76_Name</source>
        <extracomment>Head of flow</extracomment>
        <translation>Áramlási szintmagasság</translation>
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
        <translation>Áramgenerátor állapota (mért áram)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P80_Name</source>
        <extracomment>Current generator status (calculated)</extracomment>
        <translation>Áramgenerátor állapota (számított)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P81_Name</source>
        <extracomment>Relay status</extracomment>
        <translation>Relé állapota</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P81_Description</source>
        <extracomment>A: Relay status</extracomment>
        <translation>A: Relé állapota</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P82_Name</source>
        <extracomment>Status flags and warnings</extracomment>
        <translation>Állapotjelzők és figyelmeztetések</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P83_Name</source>
        <extracomment>Error flags</extracomment>
        <translation>Hibajelzők</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P84_Name</source>
        <extracomment>Simulation mode</extracomment>
        <translation>Szimulációs mód</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P84_Description</source>
        <extracomment>A: Simulation mode</extracomment>
        <translation>A: Szimulációs mód</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P85_Name</source>
        <extracomment>Distance simulation cycle time</extracomment>
        <translation>Távolságszimuláció ciklusideje</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P86_Name</source>
        <extracomment>Value of the lower limit of the distance simulation</extracomment>
        <translation>A távolságszimuláció alsó határértéke</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P87_Name</source>
        <extracomment>Value of the upper limit of the distance simulation</extracomment>
        <translation>A távolságszimuláció felső határértéke</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P88_Name</source>
        <extracomment>Total simulation time (timeout)</extracomment>
        <translation>Szimuláció teljes ideje (időtúllépés)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P90_Name</source>
        <extracomment>BLE version info</extracomment>
        <translation>BLE verzióinformáció</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P93_Name</source>
        <extracomment>Parameter CRC16</extracomment>
        <translation>Paraméter CRC16</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P94_Name</source>
        <extracomment>Software version (Radar)</extracomment>
        <translation>Szoftververzió (radar)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P95_Name</source>
        <extracomment>Software version (CoProc)</extracomment>
        <translation>Szoftververzió (koprocesszor)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P96_Name</source>
        <extracomment>Software version (Main)</extracomment>
        <translation>Szoftververzió (főprocesszor)</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P97_Name</source>
        <extracomment>Special config mode</extracomment>
        <translation>Speciális konfigurációs mód</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P97_Description</source>
        <extracomment>A: Max dist. from fw.; C: Sensor code - size; D: Sensor code - type</extracomment>
        <translation>A: Max. távolság a firmware szerint; C: Érzékelőkód – méret; D: Érzékelőkód – típus</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P98_Name</source>
        <extracomment>Hardware code</extracomment>
        <translation>Hardverkód</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P98_Description</source>
        <extracomment>A: Interface type; B: Relay present; C: Antenna material; D: HW type</extracomment>
        <translation>A: Interfész típus; B: Relé megléte; C: Antenna anyaga; D: HW típus</translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P99_Name</source>
        <extracomment>Security password</extracomment>
        <translation>Biztonsági jelszó</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P13_Name</source>
        <extracomment>Relay function</extracomment>
        <translation>Relé funkció</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P14_Name</source>
        <extracomment>Relay energised value (EN)</extracomment>
        <translation>Relé meghúzási érték (EN)</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P15_Name</source>
        <extracomment>Relay de-energised value (DEN)</extracomment>
        <translation>Relé elengedési érték (DEN)</translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P16_Name</source>
        <extracomment>Relay pulse rate</extracomment>
        <translation>Relé impulzusarány</translation>
    </message>
</context>
<context>
    <name>ParameterValueNames</name>
    <message>
        <source>0 sec (immediately)</source>
        <translation>0 s (azonnal)</translation>
    </message>
    <message>
        <source>1 min.</source>
        <translation>1 perc</translation>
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
        <translation>15 perc</translation>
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
        <translation>2 perc</translation>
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
        <translation>5 perc</translation>
    </message>
    <message>
        <source>5 minutes from power ON if not connected</source>
        <translation>5 perccel bekapcsolás után, ha nincs kapcsolat</translation>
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
        <translation>77–81 GHz (korlátozott tartomány)</translation>
    </message>
    <message>
        <source>8&quot; Palmer-Bowlus (D/2)</source>
        <translation>8&quot; Palmer-Bowlus (D/2)</translation>
    </message>
    <message>
        <source>Always OFF</source>
        <translation>Mindig KI</translation>
    </message>
    <message>
        <source>Always ON</source>
        <translation>Mindig BE</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Automatic (12V)</source>
        <translation>Automatikus (12 V)</translation>
    </message>
    <message>
        <source>BT</source>
        <translation>BT</translation>
    </message>
    <message>
        <source>Battery mode</source>
        <translation>Akkumulátoros üzem</translation>
    </message>
    <message>
        <source>Bottom-step weir</source>
        <translation>Fenéklépcsős bukó</translation>
    </message>
    <message>
        <source>By Damping time</source>
        <translation>Csillapítási idő szerint</translation>
    </message>
    <message>
        <source>Charging Simulation (P26 / 27 at max. Speed)</source>
        <translation>Töltésszimuláció (P26 / 27 max. sebességgel)</translation>
    </message>
    <message>
        <source>Charging Simulation (at sensed speed)</source>
        <translation>Töltésszimuláció (érzékelt sebességgel)</translation>
    </message>
    <message>
        <source>Circular weir</source>
        <translation>Kör keresztmetszetű bukó</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Debug max. current</source>
        <translation>Hibakeresés: max. áram</translation>
    </message>
    <message>
        <source>Default(1.4)</source>
        <translation>Alapértelmezett (1.4)</translation>
    </message>
    <message>
        <source>Delta-Dist</source>
        <translation>Delta-táv.</translation>
    </message>
    <message>
        <source>Delta-Level</source>
        <translation>Delta-szint</translation>
    </message>
    <message>
        <source>Delta-Mass</source>
        <translation>Delta-tömeg</translation>
    </message>
    <message>
        <source>Delta-Volume</source>
        <translation>Delta-térfogat</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>Táv</translation>
    </message>
    <message>
        <source>Dist2</source>
        <translation>Táv2</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Távolság</translation>
    </message>
    <message>
        <source>EU and free</source>
        <translation>EU és szabad</translation>
    </message>
    <message>
        <source>Egg</source>
        <translation>Tojás</translation>
    </message>
    <message>
        <source>Empty tank</source>
        <translation>Üres tartály</translation>
    </message>
    <message>
        <source>Fast (22mA)</source>
        <translation>Gyors (22 mA)</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Első</translation>
    </message>
    <message>
        <source>Fix value (P86)</source>
        <translation>Fix érték (P86)</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Áramlás</translation>
    </message>
    <message>
        <source>Flow pulse</source>
        <translation>Áramlási impulzus</translation>
    </message>
    <message>
        <source>Formula (P40-46)</source>
        <translation>Képlet (P40-46)</translation>
    </message>
    <message>
        <source>Full tank</source>
        <translation>Tele tartály</translation>
    </message>
    <message>
        <source>GB gallon</source>
        <translation>GB gallon</translation>
    </message>
    <message>
        <source>General PARSHALL flume</source>
        <translation>Általános PARSHALL-csatorna</translation>
    </message>
    <message>
        <source>General flow formula: Q[l/s] equal: 1000*P41*h^P42, h[P00:cb] (see programming guide)</source>
        <translation>Általános áramlási képlet: Q[l/s] egyenlő 1000*P41*h^P42, h[P00:cb] (lásd a programozási útmutatót)</translation>
    </message>
    <message>
        <source>General flow formula: Q[l/s] equal: 1000*P41*h^P42, h[m] (see programming guide)</source>
        <translation>Általános áramlási képlet: Q[l/s] egyenlő 1000*P41*h^P42, h[m] (lásd a programozási útmutatót)</translation>
    </message>
    <message>
        <source>Grade 2</source>
        <translation>2. fokozat</translation>
    </message>
    <message>
        <source>Grade 3</source>
        <translation>3. fokozat</translation>
    </message>
    <message>
        <source>Grade 4 - maximum gain level</source>
        <translation>4. fokozat – legnagyobb erősítés</translation>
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
        <translation>Nagy érzékenység</translation>
    </message>
    <message>
        <source>High temperature</source>
        <translation>Magas hőmérséklet</translation>
    </message>
    <message>
        <source>Highest amplitude</source>
        <translation>Legnagyobb amplitúdó</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Tartás</translation>
    </message>
    <message>
        <source>Hold (no time limit)</source>
        <translation>Tartás (időkorlát nélkül)</translation>
    </message>
    <message>
        <source>Hold until decade &quot;b&quot;</source>
        <translation>Tartás a „b” dekádig</translation>
    </message>
    <message>
        <source>Horn</source>
        <translation>Tölcsér</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Hiszterézis</translation>
    </message>
    <message>
        <source>Imperial (US)</source>
        <translation>Angolszász (US)</translation>
    </message>
    <message>
        <source>Integrated</source>
        <translation>Beépített</translation>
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
        <translation>Utolsó</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Lencse</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Level%</source>
        <translation>Szint%</translation>
    </message>
    <message>
        <source>Level2</source>
        <translation>Szint2</translation>
    </message>
    <message>
        <source>Lying cylindrical tank</source>
        <translation>Fekvő hengeres tartály</translation>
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
        <translation>Kézi</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Tömeg</translation>
    </message>
    <message>
        <source>Mass2</source>
        <translation>Tömeg2</translation>
    </message>
    <message>
        <source>Metric (EU)</source>
        <translation>Metrikus (EU)</translation>
    </message>
    <message>
        <source>Minimum gain level </source>
        <translation>Legkisebb erősítés </translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>No Intf</source>
        <translation>Nincs határréteg</translation>
    </message>
    <message>
        <source>No Relay</source>
        <translation>Nincs relé</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Nincs késleltetés</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normál</translation>
    </message>
    <message>
        <source>Normal (3.5mA)</source>
        <translation>Normál (3,5 mA)</translation>
    </message>
    <message>
        <source>OCT</source>
        <translation>OCT</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Be</translation>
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
        <translation>PALMER-BOWLUS (négyszögletes)</translation>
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
        <translation>Elsődleges érték (PV)</translation>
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
        <translation>2. régió – Korea</translation>
    </message>
    <message>
        <source>Regio 2 / Imperial</source>
        <translation>2. régió / angolszász</translation>
    </message>
    <message>
        <source>Regio 2 / SI</source>
        <translation>2. régió / SI</translation>
    </message>
    <message>
        <source>Regio 3 - India</source>
        <translation>3. régió – India</translation>
    </message>
    <message>
        <source>Regio 3 / SI</source>
        <translation>3. régió / SI</translation>
    </message>
    <message>
        <source>Regio 4 - Kazahsztan</source>
        <translation>4. régió – Kazahsztán</translation>
    </message>
    <message>
        <source>Regio 4 / SI</source>
        <translation>4. régió / SI</translation>
    </message>
    <message>
        <source>Relay is de-energised in case of Echo Loss (C1)</source>
        <translation>A relé visszhangvesztéskor elenged (C1)</translation>
    </message>
    <message>
        <source>Relay is de-energised in case of Error (C1)</source>
        <translation>A relé hiba esetén elenged (C1)</translation>
    </message>
    <message>
        <source>Relay is energised in case of Echo Loss (C2)</source>
        <translation>A relé visszhangvesztéskor meghúz (C2)</translation>
    </message>
    <message>
        <source>Relay present</source>
        <translation>Van relé</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Második</translation>
    </message>
    <message>
        <source>Special trapezoidal (4:1) weir</source>
        <translation>Speciális trapéz (4:1) bukó</translation>
    </message>
    <message>
        <source>Spherical tank</source>
        <translation>Gömbtartály</translation>
    </message>
    <message>
        <source>Square signal - Simulation between parameter values P86, P87 with cycle time P85</source>
        <translation>Négyszögjel – szimuláció a P86 és P87 paraméterértékek között, P85 ciklusidővel</translation>
    </message>
    <message>
        <source>Standing cylindrical tank with conical bottom</source>
        <translation>Álló hengeres tartály kúpos fenékkel</translation>
    </message>
    <message>
        <source>Standing cylindrical tank with dome bottom</source>
        <translation>Álló hengeres tartály domború fenékkel</translation>
    </message>
    <message>
        <source>Standing rectangular tank with or without chute</source>
        <translation>Álló téglatest alakú tartály garattal vagy anélkül</translation>
    </message>
    <message>
        <source>Suppressed rectangular or BAZIN weir</source>
        <translation>Oldalszűkítés nélküli téglalap vagy BAZIN bukó</translation>
    </message>
    <message>
        <source>THOMSON (90°-notch) weir</source>
        <translation>THOMSON (90°-os) bukó</translation>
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
        <translation>Hőm.</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Keskeny</translation>
    </message>
    <message>
        <source>Trapezoid transition: it reaches the new level linearly in time &quot;d&quot;</source>
        <translation>Trapéz átmenet: az új szintet „d” idő alatt lineárisan éri el</translation>
    </message>
    <message>
        <source>Trapezoidal weir</source>
        <translation>Trapéz bukó</translation>
    </message>
    <message>
        <source>Triangle wave</source>
        <translation>Háromszögjel</translation>
    </message>
    <message>
        <source>Triangle wave - Simulation between parameter values P86, P87 with cycle time P85</source>
        <translation>Háromszögjel – szimuláció a P86 és P87 paraméterértékek között, P85 ciklusidővel</translation>
    </message>
    <message>
        <source>Tx power as region allows</source>
        <translation>Adóteljesítmény a régió szerint</translation>
    </message>
    <message>
        <source>US and free</source>
        <translation>US és szabad</translation>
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
        <translation>Üres térfogat</translation>
    </message>
    <message>
        <source>V-notch weir</source>
        <translation>V-bukó</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Térfogat</translation>
    </message>
    <message>
        <source>Volume%</source>
        <translation>Térfogat%</translation>
    </message>
    <message>
        <source>Volume2</source>
        <translation>Térfogat2</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Széles</translation>
    </message>
    <message>
        <source>Window comparator</source>
        <translation>Ablakkomparátor</translation>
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
        <translation>nap</translation>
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
        <translation>teljes adóteljesítmény</translation>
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
        <translation>legnagyobb</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>óra</translation>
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
        <translation>legkisebb</translation>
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
        <translation>perc</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>not allowed</source>
        <translation>nem engedélyezett</translation>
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
        <translation>Nincs beírva!</translation>
    </message>
    <message>
        <source>The write was not completed!<byte value="xd"/>
The following parameters were not written: %1</source>
        <translation>A beírás nem fejeződött be!<byte value="xd"/>
A következő paraméterek nem lettek beírva: %1</translation>
    </message>
    <message>
        <source>Not written: %1.</source>
        <translation>Nincs beírva: %1.</translation>
    </message>
    <message>
        <source>The write was not completed!<byte value="xd"/>
The following were not written: %1</source>
        <translation>A beírás nem fejeződött be!<byte value="xd"/>
A következők nem íródtak be a készülékbe: %1</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>nincs elküldve</translation>
    </message>
    <message>
        <source>Written: %1.</source>
        <translation>Beírva: %1.</translation>
    </message>
    <message>
        <source>taken back: the device refused %1</source>
        <translation>visszavonva: a készülék elutasította: %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>nincs válasz</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>an error of an unknown kind</source>
        <translation>ismeretlen fajtájú hiba</translation>
    </message>
    <message>
        <source>The last action ended with an error: %1<byte value="xd"/>
The program goes on; check the network&apos;s and the device window&apos;s state before you go on.</source>
        <translation>Az utolsó művelet hibával ért véget: %1<byte value="xd"/>
A program fut tovább; mielőtt folytatja, ellenőrizze a hálózat és a készülékablak állapotát.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Parancsikon</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Meghajtó</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No.</source>
        <translation>Ssz.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Move Item</source>
        <translation>Elem áthelyezése</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Távolság</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>Mértékegység</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitúdó</translation>
    </message>
    <message>
        <source>[dB]</source>
        <translation>[dB]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Mértékegység</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>Elem szerkesztése</translation>
    </message>
    <message>
        <source>Add new item</source>
        <translation>Új elem hozzáadása</translation>
    </message>
    <message>
        <source>Insert new item</source>
        <translation>Új elem beszúrása</translation>
    </message>
    <message>
        <source>Delete item(s)</source>
        <translation>Elem(ek) törlése</translation>
    </message>
    <message>
        <source>Delete the item(s) contents</source>
        <translation>Az elem(ek) tartalmának törlése</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Kijelölés megszüntetése</translation>
    </message>
    <message>
        <source>Select invert</source>
        <translation>Kijelölés megfordítása</translation>
    </message>
    <message>
        <source>Delete &quot;Empty&quot; items</source>
        <translation>&quot;Üres&quot; elemek törlése</translation>
    </message>
    <message>
        <source>Renumbering</source>
        <translation>Újraszámozás</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Betöltés fájlból...</translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation>Mentés fájlba...</translation>
    </message>
    <message>
        <source>Select invert all</source>
        <translation>Teljes kijelölés megfordítása</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Összes bejelölése</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Összes jelölés törlése</translation>
    </message>
    <message>
        <source>Check invert all</source>
        <translation>Összes jelölés megfordítása</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Forrás</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Kimenet</translation>
    </message>
    <message>
        <source>true</source>
        <translation>igaz</translation>
    </message>
    <message>
        <source>false</source>
        <translation>hamis</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Engedélyezve</translation>
    </message>
    <message>
        <source>ADCValue</source>
        <translation>ADC-érték</translation>
    </message>
    <message>
        <source>Dist. coarse</source>
        <translation>Távolság durva</translation>
    </message>
    <message>
        <source>Width coarse</source>
        <translation>Szélesség durva</translation>
    </message>
    <message>
        <source>Distance width</source>
        <translation>Távolságszélesség</translation>
    </message>
    <message>
        <source>Loading progress... please wait!</source>
        <translation>Betöltés folyamatban... kérem várjon!</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zárolva</translation>
    </message>
    <message>
        <source>The specified item cannot be moved in any direction when it is locked.</source>
        <translation>A kijelölt elem zárolt állapotban egyik irányba sem mozgatható.</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Távolság:</translation>
    </message>
    <message>
        <source>ADC value:</source>
        <translation>ADC-érték:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szélesség:</translation>
    </message>
    <message>
        <source>Dist coarse:</source>
        <translation>Távolság durva:</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitúdó:</translation>
    </message>
    <message>
        <source>Width coarse:</source>
        <translation>Szélesség durva:</translation>
    </message>
    <message>
        <source>The echo data was not read completely!<byte value="xd"/>
Please read the data again and press the save button again!</source>
        <translation>A visszhangadatok kiolvasása nem volt teljes!<byte value="xd"/>
Kérem, olvassa ki újra az adatokat, majd nyomja meg ismét a mentés gombot!</translation>
    </message>
    <message>
        <source>You must read the data again to save the extended data!<byte value="xd"/>
Please read the data again and press the save button again!</source>
        <translation>A bővített adatok mentéséhez újra ki kell olvasni az adatokat!<byte value="xd"/>
Kérem, olvassa ki újra az adatokat, majd nyomja meg ismét a mentés gombot!</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>Sikeres mentés!</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Hiba a fájl betöltésekor</translation>
    </message>
    <message>
        <source>incorrect checksum</source>
        <translation>hibás ellenőrzőösszeg</translation>
    </message>
    <message>
        <source>Loading failed!</source>
        <translation>A betöltés sikertelen!</translation>
    </message>
    <message>
        <source>Load successful!</source>
        <translation>Sikeres betöltés!</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Térfogat</translation>
    </message>
    <message>
        <source>Ullage Volume</source>
        <translation>Üres térfogat</translation>
    </message>
    <message>
        <source>Metric (EU)</source>
        <translation>Metrikus (EU)</translation>
    </message>
    <message>
        <source>Imperial (US)</source>
        <translation>Angolszász (US)</translation>
    </message>
    <message>
        <source>Optional Unit</source>
        <translation>Választható egység</translation>
    </message>
    <message>
        <source>Calc. Mode 0</source>
        <translation>Számítási mód 0</translation>
    </message>
    <message>
        <source>Calc. Mode 1</source>
        <translation>Számítási mód 1</translation>
    </message>
    <message>
        <source>Calc. Mode 2</source>
        <translation>Számítási mód 2</translation>
    </message>
    <message>
        <source>Manual Programming mode</source>
        <translation>Kézi programozási mód</translation>
    </message>
    <message>
        <source>Remote Programming mode</source>
        <translation>Távoli programozási mód</translation>
    </message>
    <message>
        <source>Simulation mode is active</source>
        <translation>A szimulációs mód aktív</translation>
    </message>
    <message>
        <source>User Secret Code is present</source>
        <translation>Felhasználói titkos kód be van állítva</translation>
    </message>
    <message>
        <source>Relay state</source>
        <translation>Relé állapota</translation>
    </message>
    <message>
        <source>Device is locked by USC</source>
        <translation>A készüléket USC zárolja</translation>
    </message>
    <message>
        <source>Factory Locked</source>
        <translation>Gyárilag zárolva</translation>
    </message>
    <message>
        <source>SAP detected</source>
        <translation>SAP észlelve</translation>
    </message>
    <message>
        <source>On board logger open for read</source>
        <translation>A belső adatnaplózó olvasásra nyitva</translation>
    </message>
    <message>
        <source>Device is in Calibration mode</source>
        <translation>A készülék kalibrálási módban van</translation>
    </message>
    <message>
        <source>Measured value stable</source>
        <translation>A mért érték stabil</translation>
    </message>
    <message>
        <source>Com mode3 is active</source>
        <translation>A 3. kommunikációs mód aktív</translation>
    </message>
    <message>
        <source>No Echo</source>
        <translation>Nincs visszhang</translation>
    </message>
    <message>
        <source>Hardware failure (EEPROM Com. Err.)</source>
        <translation>Hardverhiba (EEPROM komm. hiba)</translation>
    </message>
    <message>
        <source>Incorrect checksum (EEPROM CRC Err.)</source>
        <translation>Hibás ellenőrzőösszeg (EEPROM CRC hiba)</translation>
    </message>
    <message>
        <source>VMT Input Error</source>
        <translation>VMT bemeneti hiba</translation>
    </message>
    <message>
        <source>VMT Output Error</source>
        <translation>VMT kimeneti hiba</translation>
    </message>
    <message>
        <source>VMT Size Error</source>
        <translation>VMT méret hiba</translation>
    </message>
    <message>
        <source>VMT Input over range</source>
        <translation>VMT bemenet tartományon kívül</translation>
    </message>
    <message>
        <source>Hardware failure (AC COM. Err.)</source>
        <translation>Hardverhiba (AC komm. hiba)</translation>
    </message>
    <message>
        <source>an echo data file</source>
        <translation>visszhangadat-fájl</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no echo data.</source>
        <translation>A fájl (&quot;%1&quot;) nem tartalmaz visszhangadatot.</translation>
    </message>
    <message>
        <source>Loaded from the file &quot;%1&quot;.</source>
        <translation>Betöltve ebből a fájlból: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The diagram still shows the file &quot;%1&quot;.</source>
        <translation>A diagram továbbra is ezt a fájlt mutatja: &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>QelEchoMapFamilyTables</name>
    <message>
        <source>Metric (EU)</source>
        <translation>Metrikus (EU)</translation>
    </message>
    <message>
        <source>Imperial (US)</source>
        <translation>Angolszász (US)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Távolság</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Level percentage</source>
        <translation>Szint százalékban</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Térfogat</translation>
    </message>
    <message>
        <source>Volume percentage</source>
        <translation>Térfogat százalékban</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Áramlás</translation>
    </message>
    <message>
        <source>Level measurement</source>
        <translation>Szintmérés</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Tömeg</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normál üzemmód</translation>
    </message>
    <message>
        <source>Demo Mode</source>
        <translation>Bemutató üzemmód</translation>
    </message>
</context>
<context>
    <name>SaveAndLoaders</name>
    <message>
        <source>no error</source>
        <translation>nincs hiba</translation>
    </message>
    <message>
        <source>the file does not exist or holds no line</source>
        <translation>a fájl nem létezik, vagy nincs benne egy sor sem</translation>
    </message>
    <message>
        <source>the file cannot be read or is not well-formed (damaged or cut short)</source>
        <translation>a fájl nem olvasható vagy hibás szerkezetű (sérült vagy csonka)</translation>
    </message>
    <message>
        <source>the first line is not the expected column header</source>
        <translation>az első sor nem a várt oszlopfejléc</translation>
    </message>
    <message>
        <source>no entry could be read although the file announces some</source>
        <translation>egyetlen bejegyzés sem olvasható, pedig a fájl jelez ilyeneket</translation>
    </message>
    <message>
        <source>the file holds no entry</source>
        <translation>a fájl nem tartalmaz bejegyzést</translation>
    </message>
    <message>
        <source>the file holds more entries than it announces</source>
        <translation>a fájl több bejegyzést tartalmaz, mint amennyit jelez</translation>
    </message>
    <message>
        <source>the file holds fewer entries than it announces</source>
        <translation>a fájl kevesebb bejegyzést tartalmaz, mint amennyit jelez</translation>
    </message>
    <message>
        <source>the number of entries is missing from the header</source>
        <translation>a fejlécből hiányzik a bejegyzések száma</translation>
    </message>
    <message>
        <source>no entry of the file could be taken</source>
        <translation>a fájl egyetlen bejegyzése sem vehető át</translation>
    </message>
    <message>
        <source>the data part of the file is missing</source>
        <translation>hiányzik a fájl adatrésze</translation>
    </message>
    <message>
        <source>the file is not of the expected kind</source>
        <translation>a fájl nem a várt típusú</translation>
    </message>
    <message>
        <source>the file holds no entry and no number of entries</source>
        <translation>a fájl sem bejegyzést, sem bejegyzésszámot nem tartalmaz</translation>
    </message>
    <message>
        <source>the file holds more entries than the device or table takes</source>
        <translation>a fájl több bejegyzést tartalmaz, mint amennyit a készülék vagy a táblázat befogad</translation>
    </message>
    <message>
        <source>the load was cancelled</source>
        <translation>a betöltés megszakítva</translation>
    </message>
    <message>
        <source>the values of the file&apos;s pairs do not rise</source>
        <translation>a fájl értékpárjainak értékei nem növekvők</translation>
    </message>
    <message>
        <source>the file&apos;s header is missing or incomplete</source>
        <translation>a fájl fejléce hiányzik vagy hiányos</translation>
    </message>
    <message>
        <source>the file format is unknown</source>
        <translation>a fájlformátum ismeretlen</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>nincs megadva fájlnév</translation>
    </message>
    <message>
        <source>there is nothing to save from</source>
        <translation>nincs mit menteni</translation>
    </message>
    <message>
        <source>there is nothing to save</source>
        <translation>nincs mit menteni</translation>
    </message>
    <message>
        <source>nothing is selected for saving</source>
        <translation>nincs semmi kijelölve mentésre</translation>
    </message>
    <message>
        <source>fewer entries were written than selected</source>
        <translation>kevesebb bejegyzés íródott ki, mint amennyi ki volt jelölve</translation>
    </message>
    <message>
        <source>more entries were written than selected</source>
        <translation>több bejegyzés íródott ki, mint amennyi ki volt jelölve</translation>
    </message>
    <message>
        <source>the file exists and is not overwritten</source>
        <translation>a fájl létezik, és nem lesz felülírva</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>a fájl nem írható</translation>
    </message>
    <message>
        <source>the decimal and the list separator are the same character</source>
        <translation>a tizedes- és a listaelválasztó ugyanaz a karakter</translation>
    </message>
    <message>
        <source>the checksum does not match the data (the file was changed)</source>
        <translation>az ellenőrzőösszeg nem egyezik az adatokkal (a fájlt módosították)</translation>
    </message>
    <message>
        <source>the file belongs to another device</source>
        <translation>a fájl egy másik készülékhez tartozik</translation>
    </message>
    <message>
        <source>the loaded parameters did not pass the check before use</source>
        <translation>a betöltött paraméterek nem feleltek meg a használat előtti ellenőrzésnek</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>ismeretlen hiba</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot;: %2.</source>
        <translation>A fájl (&quot;%1&quot;): %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.</source>
        <translation>A fájl (&quot;%1&quot;) nem írható: %2.</translation>
    </message>
    <message>
        <source>Saved to the file &quot;%1&quot;.</source>
        <translation>Mentve ebbe a fájlba: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the file&apos;s values are in a unit that does not convert into the device&apos;s</source>
        <translation>a fájl értékeinek mértékegysége nem váltható át a készülék mértékegységére</translation>
    </message>
    <message>
        <source>none of the values selected was ever read from the device</source>
        <translation>a kiválasztott értékek egyike sem volt még soha kiolvasva a készülékből</translation>
    </message>
</context>
<context>
    <name>SettingsIniFile</name>
    <message>
        <source>The settings cannot be saved: %1. Changed settings last only until the program ends.</source>
        <translation>A beállítások nem menthetők: %1. A módosított beállítások csak a program bezárásáig érvényesek.</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>a fájl nem írható</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; cannot be read (%2) and cannot be moved aside (%3)</source>
        <translation>a beállításfájl (&quot;%1&quot;) nem olvasható (%2), és nem is helyezhető félre (%3)</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read (%2): it is kept as &quot;%3&quot; and a fresh one is written.</source>
        <translation>A beállításfájl (&quot;%1&quot;) nem olvasható (%2): &quot;%3&quot; néven megmarad, és új fájl készül.</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot; cannot be written: %2</source>
        <translation>a fájl (&quot;%1&quot;) nem írható: %2</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Tarox2 Configuration Software</source>
        <translation>Tarox2 konfigurációs szoftver</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verzió:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dátum:</translation>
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
        <translation>Soros / USB</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Further modem settings...</source>
        <translation>További modembeállítások...</translation>
    </message>
    <message>
        <source>Further ModBUS settings...</source>
        <translation>További ModBUS beállítások...</translation>
    </message>
    <message>
        <source>Scan full address range</source>
        <translation>Teljes címtartomány keresése</translation>
    </message>
    <message>
        <source>Special detect mode On</source>
        <translation>Speciális keresési mód be</translation>
    </message>
    <message>
        <source>Only first detect</source>
        <translation>Csak az első készülék keresése</translation>
    </message>
    <message>
        <source>Save settings as default</source>
        <translation>Beállítások mentése alapértelmezésként</translation>
    </message>
    <message>
        <source>Clear default settings</source>
        <translation>Alapértelmezett beállítások törlése</translation>
    </message>
    <message>
        <source>Automatic port list update</source>
        <translation>Portlista automatikus frissítése</translation>
    </message>
    <message>
        <source>Show only compatible</source>
        <translation>Csak a kompatibilisek megjelenítése</translation>
    </message>
    <message>
        <source>LP On/Off</source>
        <translation>LP be/ki</translation>
    </message>
    <message>
        <source>Power supply On/Off - Loop Power On/Off</source>
        <translation>Tápellátás be/ki – huroktáplálás be/ki</translation>
    </message>
    <message>
        <source>RS On/Off</source>
        <translation>RS be/ki</translation>
    </message>
    <message>
        <source>HART resistor On/Off - Loop Serial resistor On /Off</source>
        <translation>HART ellenállás be/ki – hurok soros ellenállás be/ki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>KetoBRAN - HART over ModBUS</source>
        <translation>KetoBRAN - HART over ModBUS</translation>
    </message>
    <message>
        <source>Communication mode:</source>
        <translation>Kommunikációs mód:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Timeout time:</source>
        <translation>Válaszidő-korlát (ms):</translation>
    </message>
    <message>
        <source>Cycle time:</source>
        <translation>Ciklusidő:</translation>
    </message>
    <message>
        <source>Start address:</source>
        <translation>Kezdőcím:</translation>
    </message>
    <message>
        <source>End address:</source>
        <translation>Végcím:</translation>
    </message>
    <message>
        <source>Max Retry Count:</source>
        <translation>Max. ismétlésszám:</translation>
    </message>
    <message>
        <source>More &gt;&gt;</source>
        <translation>Több &gt;&gt;</translation>
    </message>
    <message>
        <source>Add networks...</source>
        <translation>Hálózatok hozzáadása...</translation>
    </message>
    <message>
        <source>Node settings</source>
        <translation>Csomópont-beállítások</translation>
    </message>
    <message>
        <source>&lt;&lt; Less</source>
        <translation>&lt;&lt; Kevesebb</translation>
    </message>
    <message>
        <source>New modem connected!<byte value="xd"/>
Do you want to update the list of communication ports?</source>
        <translation>Új modem csatlakoztatva!<byte value="xd"/>
Frissíti a kommunikációs portok listáját?</translation>
    </message>
    <message>
        <source>Paired device not found!</source>
        <translation>A párosított eszköz nem található!</translation>
    </message>
    <message>
        <source>The search for Bluetooth LE devices could not start: </source>
        <translation>A Bluetooth LE eszközök keresése nem indítható el: </translation>
    </message>
    <message>
        <source>The modem (port) it is used up to now has been removed, it can not be found!<byte value="xd"/>
Please select an other one from the list!</source>
        <translation>Az eddig használt modemet (portot) eltávolították, nem található!<byte value="xd"/>
Kérem, válasszon egy másikat a listából!</translation>
    </message>
    <message>
        <source>You want to select the first available port?</source>
        <translation>Kiválasztja az első elérhető portot?</translation>
    </message>
    <message>
        <source>Please select a communication channel!</source>
        <translation>Kérem, válasszon kommunikációs csatornát!</translation>
    </message>
    <message>
        <source>The selected com port (%s) already in use!</source>
        <translation>A kiválasztott COM port (%s) már használatban van!</translation>
    </message>
    <message>
        <source>The selected com port (%s) already in use, this port use by another program!</source>
        <translation>A kiválasztott COM portot (%s) már egy másik program használja!</translation>
    </message>
    <message>
        <source>Choose another port?</source>
        <translation>Másik portot választ?</translation>
    </message>
    <message>
        <source> [Node %0.2d]</source>
        <translation> [Csomópont %0.2d]</translation>
    </message>
    <message>
        <source>The communication port %1 is used by the network %2!<byte value="xd"/>
A port serves one network only: choose another port.</source>
        <translation>A kommunikációs portot (%1) egy másik hálózat használja: %2!<byte value="xd"/>
Egy port csak egy hálózatot szolgálhat ki: válasszon másik portot.</translation>
    </message>
    <message>
        <source>%1 [not present now]</source>
        <translation>%1 [jelenleg nem érhető el]</translation>
    </message>
    <message>
        <source>It is held by the process %1.</source>
        <translation>A portot lefoglalva tartja egy folyamat (azonosító: %1).</translation>
    </message>
    <message>
        <source>It is held by %1 (process %2).</source>
        <translation>A portot lefoglalva tartja egy program: %1 (folyamat: %2).</translation>
    </message>
    <message>
        <source>The modem&apos;s loop power and HART resistor are on.</source>
        <translation>A modem huroktáplálása és HART ellenállása be van kapcsolva.</translation>
    </message>
    <message>
        <source>The modem&apos;s loop power is off, its HART resistor on.</source>
        <translation>A modem huroktáplálása ki van kapcsolva, a HART ellenállása be.</translation>
    </message>
    <message>
        <source>The modem&apos;s loop power and HART resistor are off.</source>
        <translation>A modem huroktáplálása és HART ellenállása ki van kapcsolva.</translation>
    </message>
    <message>
        <source>The modem did not take the switch: the buttons show what it had before.</source>
        <translation>A modem nem fogadta el a kapcsolást: a gombok a korábbi állapotát mutatják.</translation>
    </message>
    <message>
        <source>The HART resistor stays on while the loop power is on: switch the loop power off first.</source>
        <translation>A HART ellenállás bekapcsolva marad, amíg a huroktáplálás be van kapcsolva: előbb kapcsolja ki a huroktáplálást.</translation>
    </message>
</context>
<context>
    <name>TApplication_Frame</name>
    <message>
        <source>Attention!</source>
        <translation>Figyelem!</translation>
    </message>
    <message>
        <source>Any change in these parameters will result in resetting of all other user parameters!!</source>
        <translation>Ezen paraméterek bármely módosítása az összes többi felhasználói paraméter visszaállítását okozza!!</translation>
    </message>
    <message>
        <source>Operating mode</source>
        <translation>Üzemmód</translation>
    </message>
    <message>
        <source>Calculation system</source>
        <translation>Számítási rendszer</translation>
    </message>
    <message>
        <source>Engineering units</source>
        <translation>Mértékegységek</translation>
    </message>
</context>
<context>
    <name>TApplication_Frame_TM450</name>
    <message>
        <source>The operation mode change only if know the &quot;service code&quot;</source>
        <translation>Az üzemmód csak a &quot;szervizkód&quot; ismeretében módosítható</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>Length Unit:</source>
        <translation>Hosszegység:</translation>
    </message>
    <message>
        <source>Volume Unit:</source>
        <translation>Térfogategység:</translation>
    </message>
    <message>
        <source>Optional Unit</source>
        <translation>Választható egység</translation>
    </message>
    <message>
        <source>The conversion factor reference of a millimetre!</source>
        <translation>Az átváltási szorzó egy milliméterre vonatkoztatva!</translation>
    </message>
    <message>
        <source>Units name:</source>
        <translation>Egység neve:</translation>
    </message>
    <message>
        <source>Conversion factor:</source>
        <translation>Átváltási szorzó:</translation>
    </message>
</context>
<context>
    <name>TApplication_Frame_Y320</name>
    <message>
        <source>Attention!</source>
        <translation>Figyelem!</translation>
    </message>
    <message>
        <source>Any change in these parameters will result in resetting of all other user parameters!</source>
        <translation>Ezen paraméterek bármely módosítása az összes többi felhasználói paraméter visszaállítását okozza!</translation>
    </message>
    <message>
        <source>Operating mode</source>
        <translation>Üzemmód</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normál</translation>
    </message>
    <message>
        <source>High sensitivity</source>
        <translation>Nagy érzékenység</translation>
    </message>
    <message>
        <source>Calculation system</source>
        <translation>Számítási rendszer</translation>
    </message>
    <message>
        <source>Engineering units</source>
        <translation>Mértékegységek</translation>
    </message>
</context>
<context>
    <name>TAramlasMeresFrame</name>
    <message>
        <source>Open channel flow measurement methods</source>
        <translation>Nyílt csatornás áramlásmérési módszerek</translation>
    </message>
    <message>
        <source>Parshall flume - P%1</source>
        <translation>Parshall-csatorna – P%1</translation>
    </message>
    <message>
        <source>General PARSHALL flume</source>
        <translation>Általános PARSHALL-csatorna</translation>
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
        <translation>Palmer-Bowlus (téglalap)</translation>
    </message>
    <message>
        <source>Khafagi Venturi</source>
        <translation>Khafagi-Venturi</translation>
    </message>
    <message>
        <source>Bottom-step weir</source>
        <translation>Fenéklépcsős bukó</translation>
    </message>
    <message>
        <source>Suppressed rectangular or BAZIN weir</source>
        <translation>Oldalszűkítés nélküli téglalap vagy BAZIN bukó</translation>
    </message>
    <message>
        <source>Trapezoidal weir</source>
        <translation>Trapéz bukó</translation>
    </message>
    <message>
        <source>Special trapezoidal (4:1) weir</source>
        <translation>Speciális trapéz (4:1) bukó</translation>
    </message>
    <message>
        <source>V-notch weir</source>
        <translation>V-bukó</translation>
    </message>
    <message>
        <source>THOMSON (90°-notch) weir</source>
        <translation>THOMSON (90°-os) bukó</translation>
    </message>
    <message>
        <source>Circular weir</source>
        <translation>Kör keresztmetszetű bukó</translation>
    </message>
    <message>
        <source>General flow formula: Q[l/s]=1000*P41*h^P42, h[m]</source>
        <translation>Általános áramlási képlet: Q[l/s]=1000*P41*h^P42, h[m]</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Distance between transducer face and level of Q=0</source>
        <translation>Az érzékelő homloklapja és a Q=0 szint közötti távolság</translation>
    </message>
    <message>
        <source>* don&apos;t forget to set P04 too!</source>
        <translation>* Ne felejtse el a P04-et is beállítani!</translation>
    </message>
</context>
<context>
    <name>TArchiveCheckListFrame</name>
    <message>
        <source>Select All</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Kijelölés megszüntetése</translation>
    </message>
    <message>
        <source>Select Invert</source>
        <translation>Kijelölés megfordítása</translation>
    </message>
    <message>
        <source>Select Visible Series</source>
        <translation>Látható adatsorok kijelölése</translation>
    </message>
</context>
<context>
    <name>TArchiveListSettingsForm</name>
    <message>
        <source>Archive Save List</source>
        <translation>Archívum mentési lista</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>TArchiveSettingsForm</name>
    <message>
        <source>Archive settings...</source>
        <translation>Archívum beállítások...</translation>
    </message>
    <message>
        <source>Save to...</source>
        <translation>Mentés ide...</translation>
    </message>
    <message>
        <source>.csv File</source>
        <translation>.csv fájl</translation>
    </message>
    <message>
        <source>.csv - File settings</source>
        <translation>.csv – fájlbeállítások</translation>
    </message>
    <message>
        <source>File path:</source>
        <translation>Fájl elérési útja:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Tallózás...</translation>
    </message>
    <message>
        <source>Date format:</source>
        <translation>Dátumformátum:</translation>
    </message>
    <message>
        <source>Time format:</source>
        <translation>Időformátum:</translation>
    </message>
    <message>
        <source>Decimal separator:</source>
        <translation>Tizedesjel:</translation>
    </message>
    <message>
        <source>List item separator:</source>
        <translation>Listaelválasztó:</translation>
    </message>
    <message>
        <source>Mapping of datafields</source>
        <translation>Adatmezők hozzárendelése</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>Mezőnév</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Include datafields header</source>
        <translation>Adatmező-fejléc hozzáadása</translation>
    </message>
    <message>
        <source>Attach unit to datafield</source>
        <translation>Mértékegység hozzáfűzése az adatmezőhöz</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Format error! Please check the entered values and correct it!</source>
        <translation>Formátumhiba! Kérem, ellenőrizze és javítsa a megadott értékeket!</translation>
    </message>
    <message>
        <source>Choose the archive file...</source>
        <translation>Archívumfájl kiválasztása...</translation>
    </message>
</context>
<context>
    <name>TBTModulSetPINCodeForm</name>
    <message>
        <source>Set PIN code...</source>
        <translation>PIN-kód beállítása...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>Password retry:</source>
        <translation>Jelszó ismét:</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Jelszó elrejtése</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The input field can not be empty!</source>
        <translation>Hibás jelszómegadás!<byte value="xd"/>
A beviteli mező nem lehet üres!</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The two passwords do not match!</source>
        <translation>Hibás jelszómegadás!<byte value="xd"/>
A két jelszó nem egyezik!</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password length is max 4!</source>
        <translation>Hibás jelszómegadás!<byte value="xd"/>
A jelszó legfeljebb 4 karakter hosszú lehet!</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password can only: be a number between 0000-9999!</source>
        <translation>Hibás jelszómegadás!<byte value="xd"/>
A jelszó csak 0000 és 9999 közötti szám lehet!</translation>
    </message>
</context>
<context>
    <name>TBaseCalWin</name>
    <message>
        <source>Opened.</source>
        <translation>megnyitva.</translation>
    </message>
    <message>
        <source>Closed.</source>
        <translation>bezárva.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Csatlakoztatva</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Leválasztva</translation>
    </message>
    <message>
        <source>Node [%0.2d]</source>
        <translation>Csomópont [%0.2d]</translation>
    </message>
    <message>
        <source>Device: %0.2d [%s], %s</source>
        <translation>Készülék: %0.2d [%s], %s</translation>
    </message>
    <message>
        <source>Are you sure the process terminated?</source>
        <translation>Biztosan leállítja a folyamatot?</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Hiba: </translation>
    </message>
    <message>
        <source>The device is password protected!<byte value="xd"/>
The given password is wrong, enter the correct password and try again!</source>
        <translation>A készülék jelszóval védett!<byte value="xd"/>
A megadott jelszó hibás, adja meg a helyes jelszót, és próbálja újra!</translation>
    </message>
    <message>
        <source>Retry, process Cancel, or jump to the next item (Ignore)?</source>
        <translation>Újra, a folyamat megszakítása, vagy ugrás a következő elemre (Kihagyás)?</translation>
    </message>
</context>
<context>
    <name>TBaseHARTNetwork</name>
    <message>
        <source>Are you sure to close the window (%1)? Any unsaved data will be lost!<byte value="xd"/>
If you just want to hide the window, select &quot;No&quot;!</source>
        <translation>Biztosan bezárja az ablakot (%1)? Minden nem mentett adat elvész!<byte value="xd"/>
Ha csak el szeretné rejteni az ablakot, válassza a &quot;Nem&quot; gombot!</translation>
    </message>
    <message>
        <source>The device refused the request: %1</source>
        <translation>A készülék elutasította a kérést: %1</translation>
    </message>
    <message>
        <source>Device : </source>
        <translation>Eszköz : </translation>
    </message>
    <message>
        <source>Start polling...</source>
        <translation>Lekérdezés indítása...</translation>
    </message>
    <message>
        <source>Start polling... (User Max timer is active! Remaining time: %1)</source>
        <translation>Lekérdezés indítása... (a felhasználói maximális időzítő aktív! Hátralévő idő: %1)</translation>
    </message>
    <message>
        <source>Start polling... (Max timer is active! Remaining time: %1)</source>
        <translation>Lekérdezés indítása... (a maximális időzítő aktív! Hátralévő idő: %1)</translation>
    </message>
    <message>
        <source>End polling: the communication port was lost.</source>
        <translation>A lekérdezés véget ért: a kommunikációs port elveszett.</translation>
    </message>
    <message>
        <source>End polling by MaxTime timer. (by User max. timer)</source>
        <translation>A lekérdezést a maximális időzítő fejezte be. (felhasználói maximális időzítő)</translation>
    </message>
    <message>
        <source>End polling by MaxTime timer. (by System max. timer)</source>
        <translation>A lekérdezést a maximális időzítő fejezte be. (rendszer maximális időzítője)</translation>
    </message>
    <message>
        <source>End polling by One Cycle mode.</source>
        <translation>A lekérdezés egy ciklus után véget ért.</translation>
    </message>
    <message>
        <source>End polling by User.</source>
        <translation>A lekérdezést a felhasználó fejezte be.</translation>
    </message>
    <message>
        <source>Found device (%1)...</source>
        <translation>Készülék megtalálva (%1)...</translation>
    </message>
    <message>
        <source>Found device (%1)..., but this is already in the list!</source>
        <translation>Készülék megtalálva (%1)..., de már szerepel a listában!</translation>
    </message>
    <message>
        <source>Found device (%1)..., but not supported!</source>
        <translation>Készülék megtalálva (%1)..., de nem támogatott!</translation>
    </message>
    <message>
        <source>Open device prog. window... (%0.2x.%0.2x.%0.6x)</source>
        <translation>A készülék programozóablakának megnyitása... (%0.2x.%0.2x.%0.6x)</translation>
    </message>
    <message>
        <source>Close device prog. window... (%0.2x.%0.2x.%0.6x)</source>
        <translation>A készülék programozóablakának bezárása... (%0.2x.%0.2x.%0.6x)</translation>
    </message>
    <message>
        <source>Open device cal. window... (%0.2x.%0.2x.%0.6x)</source>
        <translation>A készülék kalibrálóablakának megnyitása... (%0.2x.%0.2x.%0.6x)</translation>
    </message>
    <message>
        <source>Close device cal. window... (%0.2x.%0.2x.%0.6x)</source>
        <translation>A készülék kalibrálóablakának bezárása... (%0.2x.%0.2x.%0.6x)</translation>
    </message>
    <message>
        <source>ERROR: HALT PROGRESS @ TIME OUT!</source>
        <translation>HIBA: a folyamat időtúllépés miatt leállt!</translation>
    </message>
    <message>
        <source>The port is back: the devices found before are asked for their identity...</source>
        <translation>A port újra elérhető: a korábban megtalált készülékek azonosítójának lekérdezése...</translation>
    </message>
    <message>
        <source>Every device found before answered as itself.</source>
        <translation>Minden korábban megtalált készülék önmagaként válaszolt.</translation>
    </message>
    <message>
        <source>%d of the devices found before did not answer as themselves.</source>
        <translation>A korábban megtalált készülékek közül %d nem önmagaként válaszolt.</translation>
    </message>
    <message>
        <source>The Polling Max Timer has expired! Query the device can not be started again...</source>
        <translation>A lekérdezés maximális időzítője lejárt! A készülékek lekérdezése nem indítható újra...</translation>
    </message>
    <message>
        <source>Polling Abort Event by Timer (Error: Unexpected Exception). Polling stop in progress...</source>
        <translation>Az időzítő megszakította a lekérdezést (hiba: váratlan kivétel). A lekérdezés leállítása folyamatban...</translation>
    </message>
    <message>
        <source>Polling Max Timer is elapsed (User max. timer). Polling stop in progress...</source>
        <translation>A lekérdezés maximális időzítője lejárt (felhasználói maximális időzítő). A lekérdezés leállítása folyamatban...</translation>
    </message>
    <message>
        <source>Polling Max Timer is elapsed (System max. timer). Polling stop in progress...</source>
        <translation>A lekérdezés maximális időzítője lejárt (rendszer maximális időzítője). A lekérdezés leállítása folyamatban...</translation>
    </message>
    <message>
        <source>Start recording (Silent Backgroung Mode)... </source>
        <translation>Felvétel indítása (csendes háttérmód)... </translation>
    </message>
    <message>
        <source>Start recording (Normal Mode)... </source>
        <translation>Felvétel indítása (normál mód)... </translation>
    </message>
    <message>
        <source>Start recording (Silent Backgroung Mode) - Wait start date! </source>
        <translation>Felvétel indítása (csendes háttérmód) – várakozás a kezdési időpontra! </translation>
    </message>
    <message>
        <source>Start recording (Normal Mode) - Wait start date! </source>
        <translation>Felvétel indítása (normál mód) – várakozás a kezdési időpontra! </translation>
    </message>
    <message>
        <source>Start recording (Silent Backgroung Mode) - Timer triggered! </source>
        <translation>Felvétel indítása (csendes háttérmód) – az időzítő elindította! </translation>
    </message>
    <message>
        <source>Start recording (Normal Mode) - Timer triggered! </source>
        <translation>Felvétel indítása (normál mód) – az időzítő elindította! </translation>
    </message>
    <message>
        <source>The recording batch has nothing to send. </source>
        <translation>A felvételnek nincs mit küldenie. </translation>
    </message>
    <message>
        <source>Recording held: the communication port was lost. </source>
        <translation>A felvétel szünetel: a kommunikációs port elveszett. </translation>
    </message>
    <message>
        <source>Recording goes on: the communication port is back. </source>
        <translation>A felvétel folytatódik: a kommunikációs port újra elérhető. </translation>
    </message>
    <message>
        <source>Error by device detect...</source>
        <translation>Hiba a készülékkeresés közben...</translation>
    </message>
    <message>
        <source>Device window closed (%0.2x.%0.2x.%0.6x): %s</source>
        <translation>Készülékablak bezárva (%0.2x.%0.2x.%0.6x): %s</translation>
    </message>
    <message>
        <source>The asking of the devices found before was cancelled: %d of them not confirmed.</source>
        <translation>A korábban megtalált készülékek lekérdezése megszakadt: közülük %d nincs megerősítve.</translation>
    </message>
    <message>
        <source>The port was lost while the devices found before were asked: %d of them not confirmed.</source>
        <translation>A port elveszett, miközben a korábban megtalált készülékeket kérdezte le: közülük %d nincs megerősítve.</translation>
    </message>
</context>
<context>
    <name>TBaseListMapWForm</name>
    <message>
        <source>Echo map</source>
        <translation>Visszhangtérkép</translation>
    </message>
    <message>
        <source>Device Echo map</source>
        <translation>Készülék visszhangtérképe</translation>
    </message>
    <message>
        <source>Distance [m]</source>
        <translation>Távolság [m]</translation>
    </message>
    <message>
        <source>Amplitude [dB]</source>
        <translation>Amplitúdó [dB]</translation>
    </message>
    <message>
        <source>Auto scroll</source>
        <translation>Automatikus görgetés</translation>
    </message>
    <message>
        <source>Echo list</source>
        <translation>Visszhanglista</translation>
    </message>
    <message>
        <source>Selected Echo</source>
        <translation>Kiválasztott visszhang</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Küszöb</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Zaj</translation>
    </message>
    <message>
        <source>Auto Alignment - Horizontal Axis</source>
        <translation>Automatikus igazítás – vízszintes tengely</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Nagyítás +</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Kicsinyítés -</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Nagyítás visszaállítása</translation>
    </message>
    <message>
        <source>Diagram settings</source>
        <translation>Diagram beállításai</translation>
    </message>
    <message>
        <source>Clear Diagram</source>
        <translation>Diagram törlése</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Összes megjelenítése</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Összes elrejtése</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation>Mentés fájlba...</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Betöltés fájlból...</translation>
    </message>
    <message>
        <source>Save full diagnostic</source>
        <translation>Teljes diagnosztika mentése</translation>
    </message>
    <message>
        <source>Save data with extended info, all echo data</source>
        <translation>Adatok mentése bővített információval, az összes visszhangadat</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Adatsorok</translation>
    </message>
    <message>
        <source>File Operations</source>
        <translation>Fájlműveletek</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panelek</translation>
    </message>
    <message>
        <source>Left Panel</source>
        <translation>Bal oldali panel</translation>
    </message>
    <message>
        <source>Right Panel</source>
        <translation>Jobb oldali panel</translation>
    </message>
    <message>
        <source>Bottom Panel</source>
        <translation>Alsó panel</translation>
    </message>
    <message>
        <source>Buttons Panel</source>
        <translation>Gombpanel</translation>
    </message>
    <message>
        <source>Top Panel</source>
        <translation>Felső panel</translation>
    </message>
    <message>
        <source>Show Left Panel</source>
        <translation>Bal oldali panel megjelenítése</translation>
    </message>
    <message>
        <source>Show Right Panel</source>
        <translation>Jobb oldali panel megjelenítése</translation>
    </message>
    <message>
        <source>Show Bottom Panel</source>
        <translation>Alsó panel megjelenítése</translation>
    </message>
    <message>
        <source>Show Buttons Panel</source>
        <translation>Gombpanel megjelenítése</translation>
    </message>
    <message>
        <source>Show Top Panel</source>
        <translation>Felső panel megjelenítése</translation>
    </message>
    <message>
        <source>Hide Left Panel</source>
        <translation>Bal oldali panel elrejtése</translation>
    </message>
    <message>
        <source>Hide Right Panel</source>
        <translation>Jobb oldali panel elrejtése</translation>
    </message>
    <message>
        <source>Hide Bottom Panel</source>
        <translation>Alsó panel elrejtése</translation>
    </message>
    <message>
        <source>Hide Buttons Panel</source>
        <translation>Gombpanel elrejtése</translation>
    </message>
    <message>
        <source>Hide Top Panel</source>
        <translation>Felső panel elrejtése</translation>
    </message>
    <message>
        <source>All Panels On/Off</source>
        <translation>Összes panel be/ki</translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
No echo map data. Please refresh!</source>
        <translation>Figyelem!<byte value="xd"/>
Nincsenek visszhangtérkép-adatok. Kérem, frissítsen!</translation>
    </message>
    <message>
        <source>AD inc.</source>
        <translation>AD növ.</translation>
    </message>
    <message>
        <source>Ampl</source>
        <translation>Ampl.</translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
The echo data was not read completely. Please refresh!</source>
        <translation>Figyelem!<byte value="xd"/>
A visszhangadatok kiolvasása nem fejeződött be. Kérem, frissítsen!</translation>
    </message>
</context>
<context>
    <name>TBaseSplashScreenForm</name>
    <message>
        <source>Tarox Configuration Software</source>
        <translation>Tarox konfigurációs szoftver</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verzió:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dátum:</translation>
    </message>
    <message>
        <source>Loading progress...   Please wait!</source>
        <translation>Betöltés folyamatban...   Kérem várjon!</translation>
    </message>
</context>
<context>
    <name>TCalWinProgressForm</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Device read / write in progress...</source>
        <translation>Készülék olvasása / írása folyamatban...</translation>
    </message>
</context>
<context>
    <name>TComEngine</name>
    <message>
        <source>Start opening port: %1</source>
        <translation>Port megnyitásának indítása: %1</translation>
    </message>
    <message>
        <source>%1 Opened.</source>
        <translation>%1 megnyitva.</translation>
    </message>
    <message>
        <source>%1 Port Closed.</source>
        <translation>%1 port lezárva.</translation>
    </message>
    <message>
        <source>Error: TX state active!</source>
        <translation>Hiba: a TX állapot aktív!</translation>
    </message>
    <message>
        <source>No Port for send!</source>
        <translation>Nincs port a küldéshez!</translation>
    </message>
    <message>
        <source>No answer!</source>
        <translation>Nincs válasz!</translation>
    </message>
    <message>
        <source>Sending is impossible: the communication port %1 is lost!<byte value="xd"/>
Check the Modem and / or the communication port! Once the modem is back under this port name, the next read or send opens it again by itself; if it comes back under another port name, choose that port in &quot;Node Settings&quot;.</source>
        <translation>A küldés nem lehetséges: a kommunikációs port (%1) elveszett!<byte value="xd"/>
Ellenőrizze a modemet és/vagy a kommunikációs portot! Ha a modem ezen a portnéven tér vissza, a következő olvasás vagy küldés magától újra megnyitja; ha más portnéven tér vissza, válassza ki azt a portot a &quot;Csomópont-beállítások&quot; ablakban.</translation>
    </message>
    <message>
        <source>%1 Opened successfuly.</source>
        <translation>%1 sikeresen megnyitva.</translation>
    </message>
    <message>
        <source>Port Closed.</source>
        <translation>Port lezárva.</translation>
    </message>
</context>
<context>
    <name>TComLog</name>
    <message>
        <source>the file holds no communication log</source>
        <translation>a fájl nem tartalmaz kommunikációs naplót</translation>
    </message>
</context>
<context>
    <name>TCommunicationPortList</name>
    <message>
        <source>End Search/Update Communication port list.</source>
        <translation>A kommunikációs portlista keresése/frissítése befejeződött.</translation>
    </message>
    <message>
        <source>Start Search Communication ports...</source>
        <translation>Kommunikációs portok keresésének indítása...</translation>
    </message>
    <message>
        <source>Ok, Search Next port item...</source>
        <translation>OK, a következő port keresése...</translation>
    </message>
    <message>
        <source>Ok, Found port...</source>
        <translation>OK, port megtalálva...</translation>
    </message>
    <message>
        <source>Ok, Found port and add to list...</source>
        <translation>OK, port megtalálva és a listához adva...</translation>
    </message>
    <message>
        <source>Ok, port is Here...</source>
        <translation>OK, a port jelen van...</translation>
    </message>
    <message>
        <source>Ok, test port used other program...</source>
        <translation>OK, annak vizsgálata, hogy más program használja-e a portot...</translation>
    </message>
    <message>
        <source>Yes, port used other programs</source>
        <translation>Igen, a portot más program használja</translation>
    </message>
    <message>
        <source>No, port is free...</source>
        <translation>Nem, a port szabad...</translation>
    </message>
    <message>
        <source>Port disappeared</source>
        <translation>A port eltűnt</translation>
    </message>
    <message>
        <source>Start update</source>
        <translation>Frissítés indítása</translation>
    </message>
    <message>
        <source>End update</source>
        <translation>Frissítés vége</translation>
    </message>
    <message>
        <source>Start Search USB Modems...</source>
        <translation>USB-modemek keresésének indítása...</translation>
    </message>
    <message>
        <source>Start Update USB Modems list...</source>
        <translation>Az USB-modemlista frissítésének indítása...</translation>
    </message>
    <message>
        <source>Ok, Found USB Modems</source>
        <translation>OK, USB-modemek megtalálva</translation>
    </message>
    <message>
        <source>Not Found USB Modem</source>
        <translation>Nem található USB-modem</translation>
    </message>
    <message>
        <source>Start update item</source>
        <translation>Elem frissítésének indítása</translation>
    </message>
    <message>
        <source>End update item</source>
        <translation>Elem frissítésének vége</translation>
    </message>
    <message>
        <source>Test, modem is compatible Modem...</source>
        <translation>Annak vizsgálata, hogy a modem kompatibilis-e...</translation>
    </message>
    <message>
        <source>Yes, this USB modem is compatible Modem</source>
        <translation>Igen, ez az USB-modem kompatibilis</translation>
    </message>
    <message>
        <source>No, this USB modem is not compatible Modem</source>
        <translation>Nem, ez az USB-modem nem kompatibilis</translation>
    </message>
    <message>
        <source>New added...</source>
        <translation>Újonnan hozzáadva...</translation>
    </message>
    <message>
        <source>Test port used other...</source>
        <translation>Annak vizsgálata, hogy a port foglalt-e...</translation>
    </message>
    <message>
        <source>Port used other.</source>
        <translation>A port foglalt.</translation>
    </message>
    <message>
        <source>Port OK, free</source>
        <translation>Port OK, szabad</translation>
    </message>
    <message>
        <source>Start search USB-BT modem pair...</source>
        <translation>USB-BT modempár keresésének indítása...</translation>
    </message>
    <message>
        <source>End search</source>
        <translation>Keresés vége</translation>
    </message>
    <message>
        <source>Test USB-BT pair...</source>
        <translation>USB-BT pár vizsgálata...</translation>
    </message>
    <message>
        <source>USB-BT pair ok</source>
        <translation>USB-BT pár OK</translation>
    </message>
    <message>
        <source>USB-BT pair not found</source>
        <translation>USB-BT pár nem található</translation>
    </message>
    <message>
        <source>Start search BLE bluetooth devices...</source>
        <translation>Bluetooth LE eszközök keresésének indítása...</translation>
    </message>
    <message>
        <source>Wait search BLE bluetooth devices...</source>
        <translation>Várakozás a Bluetooth LE eszközök keresésére...</translation>
    </message>
    <message>
        <source>End search (BLE devices)</source>
        <translation>Keresés vége (BLE eszközök)</translation>
    </message>
    <message>
        <source>Found Bluetooth BLEDevice (Count: %1)</source>
        <translation>Bluetooth LE eszközök megtalálva (darab: %1)</translation>
    </message>
</context>
<context>
    <name>TCommunicationPortListItems</name>
    <message>
        <source>serial port</source>
        <translation>soros port</translation>
    </message>
    <message>
        <source>USB serial port</source>
        <translation>USB-soros port</translation>
    </message>
    <message>
        <source>Bluetooth serial port</source>
        <translation>Bluetooth-soros port</translation>
    </message>
    <message>
        <source>extra port</source>
        <translation>további port</translation>
    </message>
</context>
<context>
    <name>TCurrentOutTesztSettingsFrame</name>
    <message>
        <source>Select Current output value</source>
        <translation>Az áramkimenet értékének kiválasztása</translation>
    </message>
    <message>
        <source>Selected value:</source>
        <translation>Kiválasztott érték:</translation>
    </message>
    <message>
        <source>Off (Force current output off)</source>
        <translation>Ki (az áramkimenet kényszerített kikapcsolása)</translation>
    </message>
    <message>
        <source>Manual  value</source>
        <translation>Kézi  érték</translation>
    </message>
    <message>
        <source>Manual value:</source>
        <translation>Kézi érték:</translation>
    </message>
    <message>
        <source>Output selected current value</source>
        <translation>A kiválasztott áramérték kiadása</translation>
    </message>
</context>
<context>
    <name>TCurrentOutTesztSettingsWButtonsFrame</name>
    <message>
        <source>Select 4.0 mA</source>
        <translation>4,0 mA kiválasztása</translation>
    </message>
    <message>
        <source>Select 12.0 mA</source>
        <translation>12,0 mA kiválasztása</translation>
    </message>
    <message>
        <source>Select 20.0 mA</source>
        <translation>20,0 mA kiválasztása</translation>
    </message>
    <message>
        <source>Reset current generator to default mode</source>
        <translation>Áramgenerátor visszaállítása alapértelmezett módba</translation>
    </message>
</context>
<context>
    <name>TCustomBaseThresholdSettingsListView</name>
    <message>
        <source>No.: %0.2d - %s</source>
        <translation>Ssz.: %0.2d - %s</translation>
    </message>
</context>
<context>
    <name>TDateSettingsForm</name>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Date settings</source>
        <translation>Dátumbeállítások</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>TDevErrorMasksHolder</name>
    <message>
        <source>No echo</source>
        <translation>Nincs visszhang</translation>
    </message>
    <message>
        <source>EEPROM comm. error (HW error)</source>
        <translation>EEPROM kommunikációs hiba (HW hiba)</translation>
    </message>
    <message>
        <source>EEPROM checksum error, Logical error in any block</source>
        <translation>EEPROM ellenőrzőösszeg-hiba, logikai hiba valamelyik blokkban</translation>
    </message>
    <message>
        <source>VM Table: L values monotonicity error</source>
        <translation>VM táblázat: az L értékek nem monotonok</translation>
    </message>
    <message>
        <source>VM Table: R values monotonicity error</source>
        <translation>VM táblázat: az R értékek nem monotonok</translation>
    </message>
    <message>
        <source>VM Table: Item count &lt;2</source>
        <translation>VM táblázat: elemszám &lt;2</translation>
    </message>
    <message>
        <source>VM Table: Table overloaded</source>
        <translation>VM táblázat: a táblázat túltelt</translation>
    </message>
    <message>
        <source>EEPROM was unitialized Factory defaulted</source>
        <translation>Az EEPROM inicializálatlan volt, gyári alapértékek betöltve</translation>
    </message>
    <message>
        <source>Long fall, Long finish</source>
        <translation>Hosszú esés, hosszú lecsengés</translation>
    </message>
    <message>
        <source>Echo in near blocking range</source>
        <translation>Visszhang a közeli kitakarási tartományban</translation>
    </message>
    <message>
        <source>Echo in far blocking range</source>
        <translation>Visszhang a távoli kitakarási tartományban</translation>
    </message>
    <message>
        <source>Temperature sensor error</source>
        <translation>Hőmérséklet-érzékelő hiba</translation>
    </message>
    <message>
        <source>Calculation overflow or display formating error</source>
        <translation>Számítási túlcsordulás vagy kijelzés-formázási hiba</translation>
    </message>
    <message>
        <source>Relay state update error</source>
        <translation>Relé állapotfrissítési hiba</translation>
    </message>
    <message>
        <source>Internal integrity error</source>
        <translation>Belső integritási hiba</translation>
    </message>
    <message>
        <source>Sensor power faliure</source>
        <translation>Érzékelő tápellátási hiba</translation>
    </message>
</context>
<context>
    <name>TDevIDAndInfo_Frame</name>
    <message>
        <source>Device Short HART Address:</source>
        <translation>A készülék HART rövid címe:</translation>
    </message>
    <message>
        <source>Tag:</source>
        <translation>Címke (Tag):</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Descriptor:</source>
        <translation>Leírás:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dátum:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Üzenet:</translation>
    </message>
    <message>
        <source>Long Tag:</source>
        <translation>Hosszú címke:</translation>
    </message>
</context>
<context>
    <name>TDevQelTM450ParameterEditorForm</name>
    <message>
        <source>Error when checking the device type!<byte value="xd"/>
Does not equal to the selected type (%s) and the loaded (%s)!</source>
        <translation>Hiba a készüléktípus ellenőrzésekor!<byte value="xd"/>
A kiválasztott (%s) és a betöltött (%s) típus nem egyezik!</translation>
    </message>
    <message>
        <source>Error when checking the device type!<byte value="xd"/>
Unknown type! (%s, TypID=%d)</source>
        <translation>Hiba a készüléktípus ellenőrzésekor!<byte value="xd"/>
Ismeretlen típus! (%s, TypID=%d)</translation>
    </message>
    <message>
        <source>The settings file holds a polling address outside the device&apos;s addresses 0 to %d!<byte value="xd"/>
The device stays at polling address %d.</source>
        <translation>A beállításfájl a készülék 0–%d címtartományán kívüli lekérdezési címet tartalmaz!<byte value="xd"/>
A készülék lekérdezési címe marad: %d.</translation>
    </message>
    <message>
        <source>The settings file moves the device from polling address %d to %d!</source>
        <translation>A beállításfájl áthelyezi a készüléket egy másik lekérdezési címre: %d → %d!</translation>
    </message>
    <message>
        <source>Another device of the network is at polling address %d!</source>
        <translation>A hálózat egy másik készüléke már ezen a lekérdezési címen van: %d!</translation>
    </message>
    <message>
        <source>At polling address 0 the device leaves multidrop.</source>
        <translation>A 0 lekérdezési címen a készülék kilép a multidrop üzemből.</translation>
    </message>
    <message>
        <source>Change the device&apos;s polling address to %d?<byte value="xd"/>
(No: it stays at %d, the other settings are loaded.)</source>
        <translation>Módosítja a készülék lekérdezési címét erre: %d?<byte value="xd"/>
(Nem: marad %d, a többi beállítás betöltődik.)</translation>
    </message>
    <message>
        <source>The device is read only!<byte value="xd"/>
Remove the write protection and try again!<byte value="xd"/>
The settings were not written to the device.</source>
        <translation>A készülék csak olvasható!<byte value="xd"/>
Szüntesse meg az írásvédelmet, és próbálja újra!<byte value="xd"/>
A beállítások nem íródtak be a készülékbe.</translation>
    </message>
    <message>
        <source>The device is read only!<byte value="xd"/>
Remove the write protection and try again!<byte value="xd"/>
Unlock the device now?</source>
        <translation>A készülék csak olvasható!<byte value="xd"/>
Szüntesse meg az írásvédelmet, és próbálja újra!<byte value="xd"/>
Feloldja most a készüléket?</translation>
    </message>
    <message>
        <source>The device is read only!<byte value="xd"/>
Failed to unlock the write protection!</source>
        <translation>A készülék csak olvasható!<byte value="xd"/>
Az írásvédelem feloldása nem sikerült!</translation>
    </message>
    <message>
        <source>P%1: %2 pairs, but the file&apos;s table holds %3.</source>
        <translation>P%1: %2 pár, de a fájl táblázata %3 párt tartalmaz.</translation>
    </message>
    <message>
        <source>above its maximum, %1</source>
        <translation>nagyobb a legnagyobb értékénél (%1)</translation>
    </message>
    <message>
        <source>below its minimum, %1</source>
        <translation>kisebb a legkisebb értékénél (%1)</translation>
    </message>
    <message>
        <source>not a value of its kind</source>
        <translation>nem ilyen fajta érték</translation>
    </message>
    <message>
        <source>the device takes whole numbers only</source>
        <translation>a készülék csak egész számot fogad el</translation>
    </message>
    <message>
        <source>not a value the device takes</source>
        <translation>a készülék nem fogadja el ezt az értéket</translation>
    </message>
    <message>
        <source>%1 (%2): %3, %4.</source>
        <translation>%1 (%2): %3, %4.</translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
Errors found during the verification of the loaded settings!</source>
        <translation>Figyelem!<byte value="xd"/>
A betöltött beállítások ellenőrzése hibákat talált!</translation>
    </message>
    <message>
        <source>Please check the settings file, and try again!</source>
        <translation>Ellenőrizze a beállításfájlt, és próbálja újra!</translation>
    </message>
    <message>
        <source>the probe length</source>
        <translation>a szondahossz</translation>
    </message>
    <message>
        <source>the dead zone</source>
        <translation>a holtsáv</translation>
    </message>
    <message>
        <source>the 4 mA assignment</source>
        <translation>a 4 mA hozzárendelése</translation>
    </message>
    <message>
        <source>the last output of the linearisation table</source>
        <translation>a linearizálási táblázat utolsó kimeneti értéke</translation>
    </message>
    <message>
        <source>the tank height</source>
        <translation>a tartálymagasság</translation>
    </message>
    <message>
        <source>%1 (%2): &quot;%3&quot; is not a number.</source>
        <translation>%1 (%2): &quot;%3&quot; nem szám.</translation>
    </message>
    <message>
        <source>%1 (%2): the value is missing.</source>
        <translation>%1 (%2): hiányzik az érték.</translation>
    </message>
</context>
<context>
    <name>TDevTankSiloFrame</name>
    <message>
        <source>VMT mode is activated! These settings are ignored.</source>
        <translation>A VMT mód aktív! Ezeket a beállításokat a készülék figyelmen kívül hagyja.</translation>
    </message>
    <message>
        <source>Tank / Silo Shape settings</source>
        <translation>Tartály-/silóforma beállításai</translation>
    </message>
    <message>
        <source>Tank Shape:</source>
        <translation>Tartályforma:</translation>
    </message>
    <message>
        <source>Bottom Shape (P40-b):</source>
        <translation>Fenékforma (P40-b):</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Tank / silo dimensions</source>
        <translation>Tartály-/silóméretek</translation>
    </message>
</context>
<context>
    <name>TDevY320FlowMeasFrame</name>
    <message>
        <source>Open channel flow measurement methods</source>
        <translation>Nyílt csatornás áramlásmérési módszerek</translation>
    </message>
    <message>
        <source>Parshall flume:</source>
        <translation>Parshall-csatorna:</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Distance between transducer face and level of Q=0</source>
        <translation>Az érzékelő homloklapja és a Q=0 szint közötti távolság</translation>
    </message>
    <message>
        <source>P46:</source>
        <translation>P46:</translation>
    </message>
    <message>
        <source>Don&apos;t forget to set P04 too!</source>
        <translation>Ne felejtse el a P04-et is beállítani!</translation>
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
        <translation>Általános PARSHALL-csatorna</translation>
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
        <translation>PALMER-BOWLUS (négyszögletes)</translation>
    </message>
    <message>
        <source>Khafagi Venturi</source>
        <translation>Khafagi-Venturi</translation>
    </message>
    <message>
        <source>Bottom-step weir</source>
        <translation>Fenéklépcsős bukó</translation>
    </message>
    <message>
        <source>Suppressed rectangular or BAZIN weir</source>
        <translation>Oldalszűkítés nélküli téglalap vagy BAZIN bukó</translation>
    </message>
    <message>
        <source>Trapezoidal weir</source>
        <translation>Trapéz bukó</translation>
    </message>
    <message>
        <source>Special trapezoidal (4:1) weir</source>
        <translation>Speciális trapéz (4:1) bukó</translation>
    </message>
    <message>
        <source>V-notch weir</source>
        <translation>V-bukó</translation>
    </message>
    <message>
        <source>THOMSON (90°-notch) weir</source>
        <translation>THOMSON (90°-os) bukó</translation>
    </message>
    <message>
        <source>Circular weir</source>
        <translation>Kör keresztmetszetű bukó</translation>
    </message>
    <message>
        <source>General flow formula: Q[l/s] equal: 1000*P41*h^P42, h[m] (see programming guide)</source>
        <translation>Általános áramlási képlet: Q[l/s] egyenlő 1000*P41*h^P42, h[m] (lásd a programozási útmutatót)</translation>
    </message>
    <message>
        <source>General flow formula: Q[l/s] equal: 1000*P41*h^P42, h[P00:cb] (see programming guide)</source>
        <translation>Általános áramlási képlet: Q[l/s] egyenlő 1000*P41*h^P42, h[P00:cb] (lásd a programozási útmutatót)</translation>
    </message>
</context>
<context>
    <name>TDev_HartGeneric</name>
    <message>
        <source>Echo map - Node [%0.2d] - [%0.2x.%0.2x.%0.6x] %s</source>
        <translation>Visszhangtérkép – csomópont [%0.2d] – [%0.2x.%0.2x.%0.6x] %s</translation>
    </message>
</context>
<context>
    <name>TDeviceHozzaferesForm</name>
    <message>
        <source>Device read/write progress...</source>
        <translation>Készülék olvasása/írása folyamatban...</translation>
    </message>
    <message>
        <source>Please wait!</source>
        <translation>Kérem várjon!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Device read / write in progress...</source>
        <translation>Készülék olvasása / írása folyamatban...</translation>
    </message>
    <message>
        <source>The aborting in progress</source>
        <translation>Megszakítás folyamatban</translation>
    </message>
</context>
<context>
    <name>TDeviceInfoBox</name>
    <message>
        <source>Device:</source>
        <translation>Készülék:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Gyártó:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Sorozatszám:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dátum:</translation>
    </message>
    <message>
        <source>HW Ver:</source>
        <translation>HW verzió:</translation>
    </message>
    <message>
        <source>SW Ver:</source>
        <translation>SW verzió:</translation>
    </message>
</context>
<context>
    <name>TDeviceParameterEditorForm</name>
    <message>
        <source>Device parameter Editor</source>
        <translation>Készülékparaméter-szerkesztő</translation>
    </message>
    <message>
        <source>Selected Device Type:</source>
        <translation>Kiválasztott készüléktípus:</translation>
    </message>
    <message>
        <source>Loaded Device Type:</source>
        <translation>Betöltött készüléktípus:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Load paramters from file</source>
        <translation>Paraméterek betöltése fájlból</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Betöltés fájlból...</translation>
    </message>
    <message>
        <source>Save parameters to file</source>
        <translation>Paraméterek mentése fájlba</translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation>Mentés fájlba...</translation>
    </message>
    <message>
        <source>Send parameters to the device</source>
        <translation>Paraméterek beírása a készülékbe</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Beírás</translation>
    </message>
    <message>
        <source>Load the parameters from the device</source>
        <translation>Paraméterek kiolvasása a készülékből</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Kiolvasás</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nincs csatlakoztatva</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Csatlakoztatva</translation>
    </message>
    <message>
        <source>The device status query...</source>
        <translation>Készülékállapot lekérdezése...</translation>
    </message>
    <message>
        <source>Device parameters, settings reading...</source>
        <translation>Készülékparaméterek, beállítások kiolvasása...</translation>
    </message>
    <message>
        <source>Downloading the device settings...</source>
        <translation>Beállítások beírása a készülékbe...</translation>
    </message>
    <message>
        <source>Are you sure abort the current process?<byte value="xd"/>
All previous settings will be withdrawn!</source>
        <translation>Biztosan megszakítja a folyamatot?<byte value="xd"/>
Minden korábbi beállítás visszavonásra kerül!</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Hiba: </translation>
    </message>
    <message>
        <source>The device is password protected!<byte value="xd"/>
The entered password is wrong, enter the correct password and try again!</source>
        <translation>A készülék jelszóval védett!<byte value="xd"/>
A beírt jelszó hibás, adja meg a helyes jelszót, és próbálja újra!</translation>
    </message>
    <message>
        <source>Retry, Cancel, or jump to the next item (Ignore)?</source>
        <translation>Újra, Mégse, vagy ugrás a következő elemre (Kihagyás)?</translation>
    </message>
    <message>
        <source>Loading parameters...</source>
        <translation>Paraméterek betöltése...</translation>
    </message>
    <message>
        <source>Saving parameters...</source>
        <translation>Paraméterek mentése...</translation>
    </message>
    <message>
        <source>Checking parameters...</source>
        <translation>Paraméterek ellenőrzése...</translation>
    </message>
    <message>
        <source>The checking parameters are completed successfully!<byte value="xd"/>
The new parameter values to download the device, please click the &quot;Download&quot; button!</source>
        <translation>A paraméterek ellenőrzése sikeresen befejeződött!<byte value="xd"/>
Az új paraméterértékek készülékbe írásához kattintson a &quot;Beírás&quot; gombra!</translation>
    </message>
    <message>
        <source>Error checking of the parameters!<byte value="xd"/>
Please check it out and choose the right from the table and click on the &quot;Apply&quot; button!</source>
        <translation>Hiba a paraméterek ellenőrzésekor!<byte value="xd"/>
Kérem, ellenőrizze, válassza ki a megfelelőket a táblázatból, és kattintson az &quot;Alkalmaz&quot; gombra!</translation>
    </message>
    <message>
        <source>Unknown (%s, TypID=%d)</source>
        <translation>Ismeretlen (%s, TypID=%d)</translation>
    </message>
    <message>
        <source>Error when checking the device type!<byte value="xd"/>
Does not equal to the selected type (%s) and the loaded (%s)!</source>
        <translation>Hiba a készüléktípus ellenőrzésekor!<byte value="xd"/>
A kiválasztott (%s) és a betöltött (%s) típus nem egyezik!</translation>
    </message>
    <message>
        <source>Are you sure you want to continue loading the data from the file?</source>
        <translation>Biztosan folytatja az adatok betöltését a fájlból?</translation>
    </message>
    <message>
        <source>Error when checking the device type!<byte value="xd"/>
Unknown type! (%s, TypID=%d)</source>
        <translation>Hiba a készüléktípus ellenőrzésekor!<byte value="xd"/>
Ismeretlen típus! (%s, TypID=%d)</translation>
    </message>
    <message>
        <source>Are you sure you want to continue loading the data from the file? May result in malfunction!</source>
        <translation>Biztosan folytatja az adatok betöltését a fájlból? Ez hibás működést okozhat!</translation>
    </message>
    <message>
        <source>Load parameters from file...</source>
        <translation>Paraméterek betöltése fájlból...</translation>
    </message>
    <message>
        <source>Save parameters to file...</source>
        <translation>Paraméterek mentése fájlba...</translation>
    </message>
    <message>
        <source>The file format is unknown!<byte value="xd"/>
Could not load data!</source>
        <translation>A fájlformátum ismeretlen!<byte value="xd"/>
Az adatok nem tölthetők be!</translation>
    </message>
    <message>
        <source>The file holds more parameters than the device has!<byte value="xd"/>
Could not load data!</source>
        <translation>A fájl több paramétert tartalmaz, mint amennyi a készüléknek van!<byte value="xd"/>
Az adatok nem tölthetők be!</translation>
    </message>
    <message>
        <source>Error while save parameters! (Saved num: %0.2d)</source>
        <translation>Hiba a paraméterek mentésekor! (Mentve: %0.2d)</translation>
    </message>
    <message>
        <source>The parameters saved successfully done! (Saved num: %0.2d)</source>
        <translation>A paraméterek mentése sikeres! (Mentve: %0.2d)</translation>
    </message>
    <message>
        <source>The selected one or more parameters are not applicable or not relevant value!<byte value="xd"/>
Please correct their value, or choose the correct parameters, and click the &quot;Apply&quot; button to continue!</source>
        <translation>A kiválasztott paraméterek közül egy vagy több nem alkalmazható, vagy az értéke nem megfelelő!<byte value="xd"/>
Kérem, javítsa az értéküket, vagy válassza ki a megfelelő paramétereket, majd a folytatáshoz kattintson az &quot;Alkalmaz&quot; gombra!</translation>
    </message>
    <message>
        <source>The selected parameters are successfully loaded!</source>
        <translation>A kiválasztott paraméterek betöltése sikeres!</translation>
    </message>
    <message>
        <source>Are you sure download new settings (parameters) into the device?<byte value="xd"/>
Overwrite the old settings!</source>
        <translation>Biztosan beírja az új beállításokat (paramétereket) a készülékbe?<byte value="xd"/>
A régi beállítások felülíródnak!</translation>
    </message>
    <message>
        <source>The checking parameters are completed succesfully!</source>
        <translation>A paraméterek ellenőrzése sikeresen befejeződött!</translation>
    </message>
    <message>
        <source>%1 Opened.</source>
        <translation>%1 megnyitva.</translation>
    </message>
    <message>
        <source>%1 Closed.</source>
        <translation>%1 bezárva.</translation>
    </message>
    <message>
        <source>The parameters failed to load!<byte value="xd"/>
Check the file!</source>
        <translation>A paraméterek betöltése sikertelen!<byte value="xd"/>
Ellenőrizze a fájlt!</translation>
    </message>
    <message>
        <source>Parameters list file|*.par|Parameters text list file|*.txt|*.csv file|*.csv|All supported file|*.par;*.txt;*.csv|Any file|*.*</source>
        <translation>Paraméterlista-fájl|*.par|Paraméter-szöveglista fájl|*.txt|CSV fájl|*.csv|Minden támogatott fájl|*.par;*.txt;*.csv|Minden fájl|*.*</translation>
    </message>
    <message>
        <source>Parameters list file|*.par|Parameters text list file|*.txt|*.csv file|*.csv</source>
        <translation>Paraméterlista-fájl|*.par|Paraméter-szöveglista fájl|*.txt|CSV fájl|*.csv</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Kimaradt: %1.</translation>
    </message>
    <message>
        <source>The file holds no setting to write into the device.</source>
        <translation>A fájlban nincs a készülékbe írható beállítás.</translation>
    </message>
    <message>
        <source>To be written: %1.</source>
        <translation>Beírásra kerül: %1.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: &quot;%2&quot; nem szám.</translation>
    </message>
    <message>
        <source>Nothing was loaded from the file &quot;%1&quot;.</source>
        <translation>Semmi nem töltődött be ebből a fájlból: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The parameters of the file &quot;%1&quot; were loaded.</source>
        <translation>Betöltődtek a paraméterek ebből a fájlból: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Left out, as the device holds them read-only: %1.</source>
        <translation>Kihagyva, mert a készülékben csak olvashatók: %1.</translation>
    </message>
    <message>
        <source>%1: the value is missing.</source>
        <translation>%1: hiányzik az érték.</translation>
    </message>
    <message>
        <source>These values do not fit the device: %1.</source>
        <translation>Ezek az értékek nem illenek a készülékhez: %1.</translation>
    </message>
    <message>
        <source>No parameter is chosen.</source>
        <translation>Nincs kiválasztott paraméter.</translation>
    </message>
    <message>
        <source>These values cannot be applied: %1.</source>
        <translation>Ezek az értékek nem vehetők át: %1.</translation>
    </message>
    <message>
        <source>Of another type in the file than the device&apos;s parameter, converted to the parameter&apos;s type: %1.</source>
        <translation>A fájlban más típusú, mint a készülék paramétere, a paraméter típusára átalakítva: %1.</translation>
    </message>
    <message>
        <source>The parameters changed: %1<byte value="xd"/>
Download the new settings (parameters) into the device?</source>
        <translation>A paraméterek megváltoztak: %1<byte value="xd"/>
Beírja az új beállításokat (paramétereket) a készülékbe?</translation>
    </message>
    <message>
        <source>The parameters changed: %1<byte value="xd"/>
Save the parameters to a file?</source>
        <translation>A paraméterek megváltoztak: %1<byte value="xd"/>
Menti a paramétereket fájlba?</translation>
    </message>
</context>
<context>
    <name>TDeviceParameterEditorViewerForm</name>
    <message>
        <source>Device parameter Editor and Viewer</source>
        <translation>Készülékparaméter-szerkesztő és -megjelenítő</translation>
    </message>
    <message>
        <source>Automatic device model selection</source>
        <translation>Automatikus készülékmodell-választás</translation>
    </message>
    <message>
        <source>Loading device type...</source>
        <translation>Készüléktípus betöltése...</translation>
    </message>
    <message>
        <source>Unknown (%s, TypID=%d)</source>
        <translation>Ismeretlen (%s, TypID=%d)</translation>
    </message>
</context>
<context>
    <name>TDeviceWaitingParameterForm</name>
    <message>
        <source>Please wait!</source>
        <translation>Kérem várjon!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>The aborting in progress</source>
        <translation>Megszakítás folyamatban</translation>
    </message>
</context>
<context>
    <name>TDiagramAxisSettingsFrame</name>
    <message>
        <source>Colour</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Axis Colour:</source>
        <translation>Tengely színe:</translation>
    </message>
    <message>
        <source>Label Font Colour:</source>
        <translation>Felirat betűszíne:</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Skálák</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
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
        <translation>Fordított</translation>
    </message>
</context>
<context>
    <name>TDiagramSeriesSettingsFrame</name>
    <message>
        <source>Format</source>
        <translation>Formátum</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Szín:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szélesség:</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Jelölők</translation>
    </message>
    <message>
        <source>Pattern type:</source>
        <translation>Mintázat típusa:</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Tömör</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vízszintes</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Függőleges</translation>
    </message>
    <message>
        <source>FDiagonal</source>
        <translation>Átló előre</translation>
    </message>
    <message>
        <source>BDiagonal</source>
        <translation>Átló hátra</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kereszt</translation>
    </message>
    <message>
        <source>DiagCross</source>
        <translation>Átlós kereszt</translation>
    </message>
    <message>
        <source>Pattern Colour:</source>
        <translation>Mintázat színe:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Átlátszóság:</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontok</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Látható</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Méret:</translation>
    </message>
</context>
<context>
    <name>TEchoListMapFrame</name>
    <message>
        <source>Echo list</source>
        <translation>Visszhanglista</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Kiolvasás</translation>
    </message>
    <message>
        <source>Get from device</source>
        <translation>Kiolvasás a készülékből</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Stop the automatic refresh</source>
        <translation>Automatikus frissítés leállítása</translation>
    </message>
    <message>
        <source>Only Echo list</source>
        <translation>Csak visszhanglista</translation>
    </message>
    <message>
        <source>Load only Echo list from device</source>
        <translation>Csak a visszhanglista kiolvasása a készülékből</translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation>Automatikus frissítés</translation>
    </message>
    <message>
        <source>Refresh time in seconds</source>
        <translation>Frissítési idő másodpercben</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation>Mentés fájlba...</translation>
    </message>
    <message>
        <source>Echo save to file</source>
        <translation>Visszhang mentése fájlba</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Betöltés fájlból...</translation>
    </message>
    <message>
        <source>Echo load from file</source>
        <translation>Visszhang betöltése fájlból</translation>
    </message>
    <message>
        <source>Save full diagnostic</source>
        <translation>Teljes diagnosztika mentése</translation>
    </message>
    <message>
        <source>Save data with extended info, all echo data and diagnostic info</source>
        <translation>Adatok mentése bővített információval, az összes visszhangadattal és diagnosztikai információval</translation>
    </message>
    <message>
        <source>Echo diagram</source>
        <translation>Visszhangdiagram</translation>
    </message>
    <message>
        <source>The diagram shown is only possible from the correct firmware version up!</source>
        <translation>A diagram megjelenítése csak a megfelelő firmware-verziótól lehetséges!</translation>
    </message>
    <message>
        <source>Show Diagram</source>
        <translation>Diagram megjelenítése</translation>
    </message>
    <message>
        <source>Attention! The echo diagram reading and drawing function is not supported on this unit! The minimum firmware version is %s.<byte value="xd"/>
Please upgrade your device to use this feature!</source>
        <translation>Figyelem! Ez a készülék nem támogatja a visszhangdiagram kiolvasását és rajzolását! A minimális firmware-verzió: %s.<byte value="xd"/>
A funkció használatához frissítse a készüléket!</translation>
    </message>
    <message>
        <source>Device Echo map data file|*.dat</source>
        <translation>Készülék visszhangtérkép-adatfájl|*.dat</translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
The values in the echo list and in the diagram contain non-accurate measured values (compensation and offset missed measured values)!<byte value="xd"/>
Use the &quot;polling&quot; function to view accurate measured values.</source>
        <translation>Figyelem!<byte value="xd"/>
A visszhanglista és a diagram értékei pontatlan mért értékek (kompenzáció és eltolás nélkül)!<byte value="xd"/>
A pontos mért értékekhez használja a &quot;Lekérdezés&quot; funkciót.</translation>
    </message>
    <message>
        <source>Save echo data to file...</source>
        <translation>Visszhangadatok mentése fájlba...</translation>
    </message>
    <message>
        <source>Load echo data from file...</source>
        <translation>Visszhangadatok betöltése fájlból...</translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
The echo data was not read completely: the echo list and the diagram do not show one whole reading. Please refresh!</source>
        <translation>Figyelem!<byte value="xd"/>
A visszhangadatok kiolvasása nem volt teljes: a visszhanglista és a diagram nem egyetlen teljes mérést mutat. Kérjük, frissítsen!</translation>
    </message>
</context>
<context>
    <name>TEchoMapFrame</name>
    <message>
        <source>Echo list</source>
        <translation>Visszhanglista</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Ssz.</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Távolság</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>Mértékegység</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitúdó</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Kiolvasás</translation>
    </message>
    <message>
        <source>Get from device</source>
        <translation>Kiolvasás a készülékből</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Stop the automatic refresh</source>
        <translation>Automatikus frissítés leállítása</translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation>Automatikus frissítés</translation>
    </message>
    <message>
        <source>Refresh time in seconds</source>
        <translation>Frissítési idő másodpercben</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation>Mentés fájlba...</translation>
    </message>
    <message>
        <source>Echo list Diagram</source>
        <translation>Visszhanglista-diagram</translation>
    </message>
    <message>
        <source>Show Diagram</source>
        <translation>Diagram megjelenítése</translation>
    </message>
    <message>
        <source>Echo list save to file</source>
        <translation>Visszhanglista mentése fájlba</translation>
    </message>
    <message>
        <source>Echo list files|*.map|*.csv file|*.csv</source>
        <translation>Visszhanglista-fájlok|*.map|CSV fájl|*.csv</translation>
    </message>
    <message>
        <source>The echo data was not read completely!<byte value="xd"/>
Please read the data again and press the save button again!</source>
        <translation>A visszhangadatok kiolvasása nem volt teljes!<byte value="xd"/>
Kérem, olvassa ki újra az adatokat, majd nyomja meg ismét a mentés gombot!</translation>
    </message>
    <message>
        <source>Echo Map save to file...</source>
        <translation>Visszhangtérkép mentése fájlba...</translation>
    </message>
    <message>
        <source>The echo map was saved.</source>
        <translation>Az echotérkép mentése megtörtént.</translation>
    </message>
</context>
<context>
    <name>TEchoMapInfoParameters</name>
    <message>
        <source>Max. distance</source>
        <translation>Max. távolság</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Holtsáv</translation>
    </message>
    <message>
        <source>Far block</source>
        <translation>Távoli kitakarás</translation>
    </message>
    <message>
        <source>4mA value</source>
        <translation>4 mA-es érték</translation>
    </message>
    <message>
        <source>20mA value</source>
        <translation>20 mA-es érték</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>Küszöbérték</translation>
    </message>
    <message>
        <source>Echo count</source>
        <translation>Visszhangok száma</translation>
    </message>
    <message>
        <source>Measured window</source>
        <translation>Mérési ablak</translation>
    </message>
    <message>
        <source>Echo ampl. in window</source>
        <translation>Visszhang ampl. az ablakban</translation>
    </message>
    <message>
        <source>Echo position in window</source>
        <translation>Visszhang helye az ablakban</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>Jel/zaj</translation>
    </message>
    <message>
        <source>Block value</source>
        <translation>Kitakarási érték</translation>
    </message>
    <message>
        <source>Sound velocity at 20 degC</source>
        <translation>Hangsebesség 20 °C-on</translation>
    </message>
</context>
<context>
    <name>TEchoMapWindowForm</name>
    <message>
        <source>Echo map</source>
        <translation>Visszhangtérkép</translation>
    </message>
    <message>
        <source>Device Echo map</source>
        <translation>Készülék visszhangtérképe</translation>
    </message>
    <message>
        <source>Distance [m]</source>
        <translation>Távolság [m]</translation>
    </message>
    <message>
        <source>Amplitude [dB]</source>
        <translation>Amplitúdó [dB]</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>Visszhang</translation>
    </message>
    <message>
        <source>Selected Echo</source>
        <translation>Kiválasztott visszhang</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Zaj</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Küszöb</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Auto Refresh On</source>
        <translation>Automatikus frissítés be</translation>
    </message>
    <message>
        <source>Clear Diagram</source>
        <translation>Diagram törlése</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Nagyítás +</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Kicsinyítés -</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Nagyítás visszaállítása</translation>
    </message>
    <message>
        <source>Cursor Menu</source>
        <translation>Kurzormenü</translation>
    </message>
    <message>
        <source>Vertical Marker1</source>
        <translation>1. függőleges jelölő</translation>
    </message>
    <message>
        <source>Vertical Marker2</source>
        <translation>2. függőleges jelölő</translation>
    </message>
    <message>
        <source>Horizontal Marker1</source>
        <translation>1. vízszintes jelölő</translation>
    </message>
    <message>
        <source>Horizontal Marker2</source>
        <translation>2. vízszintes jelölő</translation>
    </message>
    <message>
        <source>Diagram settings</source>
        <translation>Diagram beállításai</translation>
    </message>
    <message>
        <source>Selected peak</source>
        <translation>Kiválasztott csúcs</translation>
    </message>
    <message>
        <source>Max. Distance (P%0.2d=%0.3f%s)</source>
        <translation>Max. távolság (P%0.2d=%0.3f%s)</translation>
    </message>
    <message>
        <source>Dead zone<byte value="xd"/>(Close-end blocking, Min. Distance, P%0.2d=%0.3f%s)</source>
        <translation>Holtsáv<byte value="xd"/>(Közeli kitakarás, min. távolság, P%0.2d=%0.3f%s)</translation>
    </message>
    <message>
        <source>Assignment of 4 mA (P%0.2d=%0.3f%s)</source>
        <translation>4 mA hozzárendelése (P%0.2d=%0.3f%s)</translation>
    </message>
    <message>
        <source>Assignment of 20 mA (P%0.2d=%0.3f%s)</source>
        <translation>20 mA hozzárendelése (P%0.2d=%0.3f%s)</translation>
    </message>
</context>
<context>
    <name>TEditParameterForm</name>
    <message>
        <source>Edit parameter value</source>
        <translation>Paraméterérték szerkesztése</translation>
    </message>
    <message>
        <source>Parameters value</source>
        <translation>Paraméter értéke</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Set to default value</source>
        <translation>Alapértékre állítás</translation>
    </message>
    <message>
        <source>Set to last value</source>
        <translation>Utolsó értékre állítás</translation>
    </message>
    <message>
        <source>The entered parameter value is not correct!</source>
        <translation>A megadott paraméterérték nem megfelelő!</translation>
    </message>
</context>
<context>
    <name>TFileValuesLeftOut</name>
    <message>
        <source>the device measures it itself</source>
        <translation>a készülék maga méri</translation>
    </message>
    <message>
        <source>its field is greyed while the error indication holds the last measured value</source>
        <translation>a mezője szürke, amíg a hibajelzés az utolsó mért értéket tartja</translation>
    </message>
    <message>
        <source>its field is greyed while the current generator mode is Auto</source>
        <translation>a mezője szürke, amíg az áramgenerátor üzemmódja Auto</translation>
    </message>
    <message>
        <source>the simulation is started and ended only with its own buttons on the Special page</source>
        <translation>a szimulációt csak a saját gombjai indítják és állítják le a Speciális oldalon</translation>
    </message>
</context>
<context>
    <name>TGenDeviceStatusANDErrorForm</name>
    <message>
        <source>Device Status...</source>
        <translation>Készülékállapot...</translation>
    </message>
    <message>
        <source> ( Node [%0.2d] - [%0.2x.%0.2x.%0.6x] )</source>
        <translation> ( Csomópont [%0.2d] - [%0.2x.%0.2x.%0.6x] )</translation>
    </message>
    <message>
        <source> ( Node [%0.2d] [%d] )</source>
        <translation> ( Csomópont [%0.2d] [%d] )</translation>
    </message>
    <message>
        <source>The communication port was lost: the values shown are the ones read before! Refresh reads them again.</source>
        <translation>A kommunikációs port elveszett: a megjelenített értékek a korábban kiolvasottak! A Frissítés újra kiolvassa őket.</translation>
    </message>
</context>
<context>
    <name>TGenDiagramSettingsForm</name>
    <message>
        <source>Diagram Settings</source>
        <translation>Diagram beállításai</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Title visible</source>
        <translation>Cím látható</translation>
    </message>
    <message>
        <source>Title Font Colour</source>
        <translation>Cím betűszíne</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Szín:</translation>
    </message>
    <message>
        <source>Gradient colours</source>
        <translation>Színátmenet</translation>
    </message>
    <message>
        <source>Start Colour:</source>
        <translation>Kezdőszín:</translation>
    </message>
    <message>
        <source>Middle Colour:</source>
        <translation>Középső szín:</translation>
    </message>
    <message>
        <source>End Colour:</source>
        <translation>Zárószín:</translation>
    </message>
    <message>
        <source>No Middle</source>
        <translation>Középső szín nélkül</translation>
    </message>
    <message>
        <source>Plot Area Colour</source>
        <translation>Rajzterület színe</translation>
    </message>
    <message>
        <source>Legend visible</source>
        <translation>Jelmagyarázat látható</translation>
    </message>
    <message>
        <source>Transparens</source>
        <translation>Átlátszó</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Diagram - Title Settings</source>
        <translation>Diagram – cím beállításai</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Háttér</translation>
    </message>
    <message>
        <source>Diagram - Background  Settings</source>
        <translation>Diagram – háttér beállításai</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Jelmagyarázat</translation>
    </message>
    <message>
        <source>Diagram - Legend Settings</source>
        <translation>Diagram – jelmagyarázat beállításai</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Tengely</translation>
    </message>
    <message>
        <source>Diagram - Horizontal Axis Settings</source>
        <translation>Diagram – vízszintes tengely beállításai</translation>
    </message>
    <message>
        <source>Horizontal Axis</source>
        <translation>Vízszintes tengely</translation>
    </message>
    <message>
        <source>Vertical Axis</source>
        <translation>Függőleges tengely</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Adatsorok</translation>
    </message>
    <message>
        <source>Diagram - All Series Settings</source>
        <translation>Diagram – összes adatsor beállításai</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>Összes adatsor</translation>
    </message>
    <message>
        <source>Selected Echo</source>
        <translation>Kiválasztott visszhang</translation>
    </message>
    <message>
        <source>Diagram - Selected Echo Settings</source>
        <translation>Diagram – kiválasztott visszhang beállításai</translation>
    </message>
    <message>
        <source>Diagram - %1 Axis Settings</source>
        <translation>Diagram – %1 tengely beállításai</translation>
    </message>
    <message>
        <source>Diagram - %1 Series Settings</source>
        <translation>Diagram – %1 adatsor beállításai</translation>
    </message>
    <message>
        <source>The diagram settings could not be saved to the file &quot;%1&quot;.</source>
        <translation>A diagram beállításai nem menthetők ebbe a fájlba: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The settings changed!</source>
        <translation>A beállítások megváltoztak!</translation>
    </message>
    <message>
        <source>Save the new settings?</source>
        <translation>Menti az új beállításokat?</translation>
    </message>
    <message>
        <source>%1 Axis</source>
        <translation>%1 tengely</translation>
    </message>
    <message>
        <source>%1 Series</source>
        <translation>%1 adatsor</translation>
    </message>
</context>
<context>
    <name>TGenMarkersForm</name>
    <message>
        <source>Markers Diagram</source>
        <translation>Jelölődiagram</translation>
    </message>
    <message>
        <source>Markers diagram</source>
        <translation>Jelölődiagram</translation>
    </message>
    <message>
        <source>Elapsed Time</source>
        <translation>Eltelt idő</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Kicsinyítés -</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Nagyítás +</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Nagyítás visszaállítása</translation>
    </message>
    <message>
        <source>Diagram settings</source>
        <translation>Diagram beállításai</translation>
    </message>
    <message>
        <source>Clear Diagram</source>
        <translation>Diagram törlése</translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation>Mentés fájlba...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Auto scroll</source>
        <translation>Automatikus görgetés</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kiválasztás</translation>
    </message>
    <message>
        <source>Markers data files|*.dat|All files|*.*</source>
        <translation>Jelölő-adatfájlok|*.dat|Minden fájl|*.*</translation>
    </message>
    <message>
        <source> ( Node [%0.2d] Device: [%0.2x.%0.2x.%0.6x] - %s )</source>
        <translation> ( Csomópont [%0.2d] Készülék: [%0.2x.%0.2x.%0.6x] - %s )</translation>
    </message>
    <message>
        <source> ( Node [%0.2d] [%d] )</source>
        <translation> ( Csomópont [%0.2d] [%d] )</translation>
    </message>
    <message>
        <source>Save markers to file...</source>
        <translation>Jelölők mentése fájlba...</translation>
    </message>
</context>
<context>
    <name>TGenTrendProgressForm</name>
    <message>
        <source>Archiving progress...</source>
        <translation>Archiválás folyamatban...</translation>
    </message>
    <message>
        <source>Please wait!</source>
        <translation>Kérem várjon!</translation>
    </message>
</context>
<context>
    <name>TGenTrendWindow</name>
    <message>
        <source>Last Measured Values</source>
        <translation>Utolsó mért értékek</translation>
    </message>
    <message>
        <source>Last update:</source>
        <translation>Utolsó frissítés:</translation>
    </message>
    <message>
        <source>Primary value:</source>
        <translation>Elsődleges érték:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Áram:</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Készülékinformáció</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>Készülékazonosító:</translation>
    </message>
    <message>
        <source>Factory ID:</source>
        <translation>Gyártóazonosító:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Készüléktípus:</translation>
    </message>
    <message>
        <source>Tag:</source>
        <translation>Címke (Tag):</translation>
    </message>
    <message>
        <source>Descriptor:</source>
        <translation>Leírás:</translation>
    </message>
    <message>
        <source>Measured values - Trend Diagram</source>
        <translation>Mért értékek – trenddiagram</translation>
    </message>
    <message>
        <source>Elapsed Time</source>
        <translation>Eltelt idő</translation>
    </message>
    <message>
        <source>Auto scroll</source>
        <translation>Automatikus görgetés</translation>
    </message>
    <message>
        <source>Auto Alignment - Horizontal Axis</source>
        <translation>Automatikus igazítás – vízszintes tengely</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Kicsinyítés -</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Nagyítás +</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Nagyítás visszaállítása</translation>
    </message>
    <message>
        <source>Clear Diagram</source>
        <translation>Diagram törlése</translation>
    </message>
    <message>
        <source>Diagram settings</source>
        <translation>Diagram beállításai</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archívum</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>Felvétel...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Save Trend</source>
        <translation>Trend mentése</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Archive Info</source>
        <translation>Archívum-információ</translation>
    </message>
    <message>
        <source>Saved records:</source>
        <translation>Mentett rekordok:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Fájlméret:</translation>
    </message>
    <message>
        <source>Disk free:</source>
        <translation>Szabad lemezterület:</translation>
    </message>
    <message>
        <source>Trend Size:</source>
        <translation>Trend mérete:</translation>
    </message>
    <message>
        <source>Archive file:</source>
        <translation>Archívumfájl:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Tallózás...</translation>
    </message>
    <message>
        <source>Archive Save List</source>
        <translation>Archívum mentési lista</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Összes megjelenítése</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Összes elrejtése</translation>
    </message>
    <message>
        <source>All Panels On/Off</source>
        <translation>Összes panel be/ki</translation>
    </message>
    <message>
        <source>Show Left Panel</source>
        <translation>Bal oldali panel megjelenítése</translation>
    </message>
    <message>
        <source>Show Right Panel</source>
        <translation>Jobb oldali panel megjelenítése</translation>
    </message>
    <message>
        <source>Show Bottom Panel</source>
        <translation>Alsó panel megjelenítése</translation>
    </message>
    <message>
        <source>Show Buttons Panel</source>
        <translation>Gombpanel megjelenítése</translation>
    </message>
    <message>
        <source>Hide Left Panel</source>
        <translation>Bal oldali panel elrejtése</translation>
    </message>
    <message>
        <source>Hide Right Panel</source>
        <translation>Jobb oldali panel elrejtése</translation>
    </message>
    <message>
        <source>Hide Bottom Panel</source>
        <translation>Alsó panel elrejtése</translation>
    </message>
    <message>
        <source>Hide Buttons Panel</source>
        <translation>Gombpanel elrejtése</translation>
    </message>
    <message>
        <source>Show Measured Values</source>
        <translation>Mért értékek megjelenítése</translation>
    </message>
    <message>
        <source>Show Device Info</source>
        <translation>Készülékinformáció megjelenítése</translation>
    </message>
    <message>
        <source>Show Archive Settings</source>
        <translation>Archívum beállításainak megjelenítése</translation>
    </message>
    <message>
        <source>Show Archive Info</source>
        <translation>Archívum-információ megjelenítése</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Felvétel</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panelek</translation>
    </message>
    <message>
        <source>Archive Settings</source>
        <translation>Archívum beállításai</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Adatsorok</translation>
    </message>
    <message>
        <source>Measured Values Trend Diagram - </source>
        <translation>Mért értékek trenddiagramja – </translation>
    </message>
    <message>
        <source>The recording is in progress now!</source>
        <translation>A felvétel éppen folyamatban van!</translation>
    </message>
    <message>
        <source>Are you sure Exit and Cancel the current recording?</source>
        <translation>Biztosan kilép, és megszakítja a folyamatban lévő felvételt?</translation>
    </message>
    <message>
        <source>The &quot;Polling&quot; mode is not active! Start now?</source>
        <translation>A &quot;Lekérdezés&quot; mód nem aktív! Elindítja most?</translation>
    </message>
    <message>
        <source>If you want to start later, just click on the &quot;No&quot; button!</source>
        <translation>Ha később szeretné indítani, kattintson a &quot;Nem&quot; gombra!</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Időbélyeg</translation>
    </message>
    <message>
        <source>Error while saving the data! Make sure the drive is not write-protected and the available free disk space!</source>
        <translation>Hiba az adatok mentésekor! Ellenőrizze, hogy a meghajtó nem írásvédett-e, és van-e elég szabad hely!</translation>
    </message>
    <message>
        <source>The archiving process was stopped!</source>
        <translation>Az archiválás leállt!</translation>
    </message>
    <message>
        <source>Error! Could not open the file! Check the file or choose another file!</source>
        <translation>Hiba! A fájl nem nyitható meg! Ellenőrizze a fájlt, vagy válasszon másikat!</translation>
    </message>
    <message>
        <source>Error! Failed to create file!</source>
        <translation>Hiba! A fájl nem hozható létre!</translation>
    </message>
    <message>
        <source>Check the drive, the available space and your authority! And try again!</source>
        <translation>Ellenőrizze a meghajtót, a szabad helyet és a jogosultságait, majd próbálja újra!</translation>
    </message>
    <message>
        <source>Error! Unable to write to disk, check the disk drive!</source>
        <translation>Hiba! Nem lehet a lemezre írni, ellenőrizze a meghajtót!</translation>
    </message>
    <message>
        <source>Selected archive file has unsuitable format! Please select another file for archiving!</source>
        <translation>A kiválasztott archívumfájl formátuma nem megfelelő! Kérem, válasszon másik fájlt az archiváláshoz!</translation>
    </message>
    <message>
        <source>Error! The selected file can not be read! Please select another file.</source>
        <translation>Hiba! A kiválasztott fájl nem olvasható! Kérem, válasszon másik fájlt.</translation>
    </message>
    <message>
        <source>Error! There is not enough free disk space to save the record!</source>
        <translation>Hiba! Nincs elég szabad hely a felvétel mentéséhez!</translation>
    </message>
    <message>
        <source>Starting the recording mode is not possible!</source>
        <translation>A felvétel nem indítható!</translation>
    </message>
    <message>
        <source>Error! There is not enough free disk space to continue the recording!</source>
        <translation>Hiba! Nincs elég szabad hely a felvétel folytatásához!</translation>
    </message>
    <message>
        <source>The archiving process is stopped!</source>
        <translation>Az archiválás le van állítva!</translation>
    </message>
    <message>
        <source>Please free up some space on the disk!</source>
        <translation>Kérem, szabadítson fel helyet a lemezen!</translation>
    </message>
    <message>
        <source>There is not enough free space on your hard drive to save the Trend!</source>
        <translation>Nincs elég szabad hely a merevlemezen a trend mentéséhez!</translation>
    </message>
    <message>
        <source>Positioning error in the file!</source>
        <translation>Pozicionálási hiba a fájlban!</translation>
    </message>
    <message>
        <source>Trend saved successfully.</source>
        <translation>A trend mentése sikerült.</translation>
    </message>
    <message>
        <source>The available free disk space is running out, please free up some space on the disk!</source>
        <translation>Fogy a szabad hely, kérem, szabadítson fel helyet a lemezen!</translation>
    </message>
    <message>
        <source>Node [%0.2d] Device: ([--.--.------] - )</source>
        <translation>Csomópont [%0.2d] Készülék: ([--.--.------] - )</translation>
    </message>
    <message>
        <source>Node [%0.2d] Device: ([%0.2x.%0.2x.%0.6x] - %s)</source>
        <translation>Csomópont [%0.2d] Készülék: ([%0.2x.%0.2x.%0.6x] - %s)</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Áram</translation>
    </message>
    <message>
        <source>Echo-Amplitude</source>
        <translation>Visszhang-amplitúdó</translation>
    </message>
    <message>
        <source>a trend archive of the fields and formats chosen</source>
        <translation>a választott mezők és formátumok trendarchívuma</translation>
    </message>
    <message>
        <source>The file already exists!<byte value="xd"/>
%1<byte value="xd"/>
Add the trend at its end?</source>
        <translation>A fájl már létezik!<byte value="xd"/>
%1<byte value="xd"/>
Hozzáfűzzük a trendet a végéhez?</translation>
    </message>
    <message>
        <source>The trend is not saved: no file was chosen for it.</source>
        <translation>A trend nincs mentve: nem lett fájl választva hozzá.</translation>
    </message>
    <message>
        <source>The recording is not started: no file was chosen for it.</source>
        <translation>A felvétel nem indult el: nem lett fájl választva hozzá.</translation>
    </message>
    <message>
        <source>The recording started into the file &quot;%1&quot;, after what the file holds.</source>
        <translation>A felvétel elindult, a fájl meglévő tartalma után ír bele: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The recording started into the file &quot;%1&quot;.</source>
        <translation>A felvétel elindult ebbe a fájlba: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The recording stopped: 1 record was written into the file &quot;%1&quot;.</source>
        <translation>A felvétel leállt: 1 rekord került ebbe a fájlba: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The recording stopped: %1 records were written into the file &quot;%2&quot;.</source>
        <translation>A felvétel leállt: %1 rekord került ebbe a fájlba: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>bájt</translation>
    </message>
    <message>
        <source>The recording runs already into the file &quot;%1&quot;: &quot;Stop&quot; (F7) ends it.</source>
        <translation>A felvétel már fut ebbe a fájlba: &quot;%1&quot;; a &quot;Leállítás&quot; (F7) befejezi.</translation>
    </message>
    <message>
        <source>The trend is being saved: the recording can start once that is done.</source>
        <translation>A trend mentése folyik: a felvétel ennek végeztével indulhat.</translation>
    </message>
    <message>
        <source>No recording runs: &quot;Start&quot; (F6) starts one.</source>
        <translation>Nem fut felvétel: az &quot;Indítás&quot; (F6) elindít egyet.</translation>
    </message>
    <message>
        <source>The network&apos;s communication port is lost: no samples come until it is back.</source>
        <translation>A hálózat kommunikációs portja elveszett: amíg vissza nem tér, nem érkeznek mérési értékek.</translation>
    </message>
    <message>
        <source>The time axis stays where it is and does not follow new samples: &quot;Auto scroll&quot; follows them, &quot;Reset Zoom&quot; shows the whole trend again.</source>
        <translation>Az időtengely a helyén marad, és nem követi az új mérési értékeket: az &quot;Automatikus görgetés&quot; követi őket, a &quot;Nagyítás visszaállítása&quot; ismét a teljes trendet mutatja.</translation>
    </message>
    <message>
        <source>The time axis stays where it is and does not follow new samples: &quot;Auto scroll&quot; follows them.</source>
        <translation>Az időtengely a helyén marad, és nem követi az új mérési értékeket: az &quot;Automatikus görgetés&quot; követi őket.</translation>
    </message>
</context>
<context>
    <name>TGenericMeasWFormGenGraphic</name>
    <message>
        <source>Device:</source>
        <translation>Készülék:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>Készülékazonosító:</translation>
    </message>
    <message>
        <source>Factory ID:</source>
        <translation>Gyártóazonosító:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Készüléktípus:</translation>
    </message>
    <message>
        <source>Tag:</source>
        <translation>Címke (Tag):</translation>
    </message>
    <message>
        <source>Descriptor:</source>
        <translation>Leírás:</translation>
    </message>
    <message>
        <source>Last update:</source>
        <translation>Utolsó frissítés:</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relé</translation>
    </message>
    <message>
        <source>Measurements:</source>
        <translation>Mérések:</translation>
    </message>
    <message>
        <source>Polling status</source>
        <translation>Lekérdezés állapota</translation>
    </message>
    <message>
        <source>Show Device info window</source>
        <translation>Készülékinformációs ablak megjelenítése</translation>
    </message>
    <message>
        <source>Show Device Status window</source>
        <translation>Készülékállapot-ablak megjelenítése</translation>
    </message>
    <message>
        <source>Node [%0.2d] - [%0.2x.%0.2x.%0.6x] %s</source>
        <translation>Csomópont [%0.2d] - [%0.2x.%0.2x.%0.6x] %s</translation>
    </message>
</context>
<context>
    <name>TH7DevAStatusErrorFrame</name>
    <message>
        <source>Maintenance Required</source>
        <translation>Karbantartás szükséges</translation>
    </message>
    <message>
        <source>Device Variable Alert</source>
        <translation>Készülékváltozó-riasztás</translation>
    </message>
    <message>
        <source>Critical Power Failure</source>
        <translation>Kritikus tápellátási hiba</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Meghibásodás</translation>
    </message>
    <message>
        <source>Out of Limits</source>
        <translation>Határértéken kívül</translation>
    </message>
    <message>
        <source>Function Check</source>
        <translation>Funkcióellenőrzés</translation>
    </message>
    <message>
        <source>Secondary Analog Channel Saturated</source>
        <translation>Második analóg csatorna telítődött</translation>
    </message>
    <message>
        <source>Tertiary Analog Channel Saturated</source>
        <translation>Harmadik analóg csatorna telítődött</translation>
    </message>
    <message>
        <source>Quatemary Analog Channel Saturated</source>
        <translation>Negyedik analóg csatorna telítődött</translation>
    </message>
    <message>
        <source>Quinary Analog Channel Saturated</source>
        <translation>Ötödik analóg csatorna telítődött</translation>
    </message>
    <message>
        <source>Secondary Analog Channel Fixed</source>
        <translation>Második analóg csatorna rögzítve</translation>
    </message>
    <message>
        <source>Tertiary Analog Channel Fixed</source>
        <translation>Harmadik analóg csatorna rögzítve</translation>
    </message>
    <message>
        <source>Quatemary Analog Channel Fixed</source>
        <translation>Negyedik analóg csatorna rögzítve</translation>
    </message>
    <message>
        <source>Quinary Analog Channel Fixed</source>
        <translation>Ötödik analóg csatorna rögzítve</translation>
    </message>
    <message>
        <source>Device Variable Simulation Active</source>
        <translation>Készülékváltozó-szimuláció aktív</translation>
    </message>
    <message>
        <source>Non-Volatile Memory Defect</source>
        <translation>Nem felejtő memória hibás</translation>
    </message>
    <message>
        <source>Volatile Memory Defect</source>
        <translation>Felejtő memória hibás</translation>
    </message>
    <message>
        <source>Watchdog Reset Executed</source>
        <translation>Watchdog-újraindítás történt</translation>
    </message>
    <message>
        <source>Power Supply Conditions Out of Range</source>
        <translation>Tápellátási feltételek a tartományon kívül</translation>
    </message>
    <message>
        <source>Enviromental Conditions Out of Range</source>
        <translation>Környezeti feltételek a tartományon kívül</translation>
    </message>
    <message>
        <source>Electronic Defect</source>
        <translation>Elektronikai hiba</translation>
    </message>
    <message>
        <source>Device Configuration Locked</source>
        <translation>Készülékkonfiguráció zárolva</translation>
    </message>
    <message>
        <source>Status Simulation Active</source>
        <translation>Állapotszimuláció aktív</translation>
    </message>
    <message>
        <source>Discrete Variable Simulation Active</source>
        <translation>Diszkrét változó szimulációja aktív</translation>
    </message>
    <message>
        <source>Event Notification Overflow</source>
        <translation>Eseményértesítés-túlcsordulás</translation>
    </message>
    <message>
        <source>Battery or Power Supply needs Maintenance</source>
        <translation>Az akkumulátor vagy a tápellátás karbantartást igényel</translation>
    </message>
    <message>
        <source>Sub-Device List Changed</source>
        <translation>Az alkészülékek listája megváltozott</translation>
    </message>
    <message>
        <source>Duplicate Master Detected</source>
        <translation>Kettős master észlelve</translation>
    </message>
    <message>
        <source>Sub-Device Mismatch</source>
        <translation>Alkészülék-eltérés</translation>
    </message>
    <message>
        <source>Sub-Device with Duplicate IDs Found</source>
        <translation>Ismétlődő azonosítójú alkészülékek találhatók</translation>
    </message>
    <message>
        <source>Stale Data Notice</source>
        <translation>Elavult adat jelzése</translation>
    </message>
    <message>
        <source>Capacity Denied</source>
        <translation>Kapacitás megtagadva</translation>
    </message>
    <message>
        <source>Bandwidth allocation pending</source>
        <translation>Sávszélesség-kiosztás függőben</translation>
    </message>
    <message>
        <source>Block Transfer Pending</source>
        <translation>Blokkátvitel függőben</translation>
    </message>
    <message>
        <source>Radio Failure</source>
        <translation>Rádióhiba</translation>
    </message>
    <message>
        <source>Operating Mode:</source>
        <translation>Üzemmód:</translation>
    </message>
    <message>
        <source>Extended Status:</source>
        <translation>Kiterjesztett állapot:</translation>
    </message>
    <message>
        <source>Analog Channel Saturated:</source>
        <translation>Analóg csatorna telítődött:</translation>
    </message>
    <message>
        <source>Analog Channel Fixed:</source>
        <translation>Analóg csatorna rögzítve:</translation>
    </message>
    <message>
        <source>Standardized Status 0:</source>
        <translation>Szabványos állapot 0:</translation>
    </message>
    <message>
        <source>Standardized Status 1:</source>
        <translation>Szabványos állapot 1:</translation>
    </message>
    <message>
        <source>Standardized Status 2:</source>
        <translation>Szabványos állapot 2:</translation>
    </message>
    <message>
        <source>Standardized Status 3:</source>
        <translation>Szabványos állapot 3:</translation>
    </message>
    <message>
        <source>Status %1:</source>
        <translation>Állapot %1:</translation>
    </message>
</context>
<context>
    <name>TH7GenAStatusForm</name>
    <message>
        <source>Collapse all</source>
        <translation>Összes összecsukása</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Additional Device Status</source>
        <translation>További készülékállapot</translation>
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
        <translation>Elsődleges érték:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Áram:</translation>
    </message>
    <message>
        <source>Secondary value:</source>
        <translation>Másodlagos érték:</translation>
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
        <translation>Általános HART készülék</translation>
    </message>
    <message>
        <source>Device (HART Generic)</source>
        <translation>Készülék (általános HART)</translation>
    </message>
    <message>
        <source>Device Identification</source>
        <translation>Készülékazonosítás</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>Készülékazonosító:</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Beírás</translation>
    </message>
    <message>
        <source>Final assembly number:</source>
        <translation>Végszerelési szám:</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Kiolvasás</translation>
    </message>
    <message>
        <source>Polling Address:</source>
        <translation>Lekérdezési cím:</translation>
    </message>
    <message>
        <source>Tag:</source>
        <translation>Címke (Tag):</translation>
    </message>
    <message>
        <source>Descriptor:</source>
        <translation>Leírás:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dátum:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Üzenet:</translation>
    </message>
    <message>
        <source>Long Tag:</source>
        <translation>Hosszú címke:</translation>
    </message>
    <message>
        <source>Sensor Info</source>
        <translation>Érzékelő-információ</translation>
    </message>
    <message>
        <source>Sensor Serial Number:</source>
        <translation>Érzékelő sorozatszáma:</translation>
    </message>
    <message>
        <source>Sensor Limits / Min. Span Units:</source>
        <translation>Érzékelőhatárok / min. tartomány egysége:</translation>
    </message>
    <message>
        <source>Upper sensor limit:</source>
        <translation>Felső érzékelőhatár:</translation>
    </message>
    <message>
        <source>Lower sensor limit:</source>
        <translation>Alsó érzékelőhatár:</translation>
    </message>
    <message>
        <source>Minimum Span:</source>
        <translation>Minimális tartomány:</translation>
    </message>
    <message>
        <source>Output and PV</source>
        <translation>Kimenet és PV</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Méréstartomány</translation>
    </message>
    <message>
        <source>Upper range value:</source>
        <translation>Méréstartomány felső értéke:</translation>
    </message>
    <message>
        <source>Lower range value:</source>
        <translation>Méréstartomány alsó értéke:</translation>
    </message>
    <message>
        <source>Set span</source>
        <translation>Tartomány beállítása</translation>
    </message>
    <message>
        <source>Set zero</source>
        <translation>Nullpont beállítása</translation>
    </message>
    <message>
        <source>Output info</source>
        <translation>Kimeneti információ</translation>
    </message>
    <message>
        <source>Alarm select code:</source>
        <translation>Riasztásválasztó kód:</translation>
    </message>
    <message>
        <source>Transfer function code:</source>
        <translation>Átviteli függvény kódja:</translation>
    </message>
    <message>
        <source>PV range Unit:</source>
        <translation>PV tartomány egysége:</translation>
    </message>
    <message>
        <source>Write protect code:</source>
        <translation>Írásvédelmi kód:</translation>
    </message>
    <message>
        <source>Private label code:</source>
        <translation>Saját márkajelzés kódja:</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Csillapítás</translation>
    </message>
    <message>
        <source>Damping time:</source>
        <translation>Csillapítási idő:</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>Trim DAC</source>
        <translation>DAC hangolás</translation>
    </message>
    <message>
        <source>Fix output current:</source>
        <translation>Rögzített kimeneti áram:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Zero:</source>
        <translation>Nulla:</translation>
    </message>
    <message>
        <source>Span:</source>
        <translation>Tartomány:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Beírás a készülékbe</translation>
    </message>
    <message>
        <source>The device status query...</source>
        <translation>Készülékállapot lekérdezése...</translation>
    </message>
    <message>
        <source>Device parameters, settings reading...</source>
        <translation>Készülékparaméterek, beállítások kiolvasása...</translation>
    </message>
    <message>
        <source>The settings changed!<byte value="xd"/>
Download the new settings (parameters) into the device?</source>
        <translation>A beállítások megváltoztak!<byte value="xd"/>
Beírja az új beállításokat (paramétereket) a készülékbe?</translation>
    </message>
    <message>
        <source>Error!<byte value="xd"/>
&quot;Short HART Address&quot; Address conflict! The address (%1) is already in use! <byte value="xd"/>
Keep this a new address or change?</source>
        <translation>Hiba!<byte value="xd"/>
&quot;HART rövid cím&quot; címütközés! A cím (%1) már használatban van! <byte value="xd"/>
Megtartja ezt az új címet, vagy módosítja?</translation>
    </message>
    <message>
        <source>Are you sure abort the current process?</source>
        <translation>Biztosan megszakítja a folyamatot?</translation>
    </message>
    <message>
        <source>The device is password protected!<byte value="xd"/>
The entered password is wrong, enter the correct password and try again!</source>
        <translation>A készülék jelszóval védett!<byte value="xd"/>
A beírt jelszó hibás, adja meg a helyes jelszót, és próbálja újra!</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Hiba: </translation>
    </message>
    <message>
        <source>Auto update in progress... ( %1 )</source>
        <translation>Automatikus frissítés folyamatban... ( %1 )</translation>
    </message>
    <message>
        <source>Auto update in progress... Reading data</source>
        <translation>Automatikus frissítés folyamatban... Adatok kiolvasása</translation>
    </message>
    <message>
        <source>The loop current is fixed at %1 mA.</source>
        <translation>A hurokáram %1 mA értéken rögzítve.</translation>
    </message>
    <message>
        <source>The range was written to the device.</source>
        <translation>A méréstartomány beíródott a készülékbe.</translation>
    </message>
    <message>
        <source>The range was not written.</source>
        <translation>A méréstartomány nem íródott be.</translation>
    </message>
    <message>
        <source>The damping was written to the device.</source>
        <translation>A csillapítás beíródott a készülékbe.</translation>
    </message>
    <message>
        <source>The damping was not written.</source>
        <translation>A csillapítás nem íródott be.</translation>
    </message>
    <message>
        <source>The loop current is not fixed.</source>
        <translation>A hurokáram nincs rögzítve.</translation>
    </message>
    <message>
        <source>The loop current was not fixed.</source>
        <translation>A hurokáram rögzítése nem sikerült.</translation>
    </message>
    <message>
        <source>The loop current was not released.</source>
        <translation>A hurokáram feloldása nem sikerült.</translation>
    </message>
    <message>
        <source>Not read from the device: the values shown are the ones held before!</source>
        <translation>Nincs kiolvasva a készülékből: a megjelenített értékek a korábban tároltak!</translation>
    </message>
    <message>
        <source>The loop current is fixed.</source>
        <translation>A hurokáram rögzítve.</translation>
    </message>
    <message>
        <source>The request could not be built.</source>
        <translation>A kérés nem állítható össze.</translation>
    </message>
    <message>
        <source>Nothing was sent to the device.</source>
        <translation>Semmi sem íródott be a készülékbe.</translation>
    </message>
    <message>
        <source>%1 Opened.</source>
        <translation>%1 megnyitva.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Megszakítva.</translation>
    </message>
    <message>
        <source>polling address</source>
        <translation>lekérdezési cím</translation>
    </message>
    <message>
        <source>final assembly number</source>
        <translation>végszerelési szám</translation>
    </message>
    <message>
        <source>tag, descriptor and date</source>
        <translation>címke, leírás és dátum</translation>
    </message>
    <message>
        <source>message</source>
        <translation>üzenet</translation>
    </message>
    <message>
        <source>parameter %1</source>
        <translation>%1 paraméter</translation>
    </message>
    <message>
        <source>parameters %1</source>
        <translation>%1 paraméterek</translation>
    </message>
    <message>
        <source>The settings were written into the device.</source>
        <translation>A beállítások beíródtak a készülékbe.</translation>
    </message>
    <message>
        <source>The settings were written into the device: %1.</source>
        <translation>A beállítások beíródtak a készülékbe: %1.</translation>
    </message>
    <message>
        <source>The settings were not written into the device.</source>
        <translation>A beállítások nem íródtak be a készülékbe.</translation>
    </message>
    <message>
        <source>A typed value was refused.</source>
        <translation>Egy beírt értéket a mező elutasított.</translation>
    </message>
    <message>
        <source>No setting was changed.</source>
        <translation>Egyetlen beállítás sem változott.</translation>
    </message>
    <message>
        <source>The write was not confirmed.</source>
        <translation>A beírás nem lett jóváhagyva.</translation>
    </message>
    <message>
        <source>Another device has the polling address.</source>
        <translation>Egy másik készüléknek van ez a lekérdezési címe.</translation>
    </message>
    <message>
        <source>The communication port is lost: the values shown are the ones read before!</source>
        <translation>A kommunikációs port elveszett: a megjelenített értékek a korábban kiolvasottak!</translation>
    </message>
    <message>
        <source>Its unit is not known yet: read the output info from the device first.</source>
        <translation>A mértékegysége még nem ismert: előbb olvassa ki a kimeneti információt a készülékből.</translation>
    </message>
    <message>
        <source>The device cannot hold the damping typed: it took the nearest value it can, %1 s.</source>
        <translation>A készülék nem tudja tárolni a beírt csillapítást: a legközelebbi lehetséges értéket vette fel, %1 s.</translation>
    </message>
    <message>
        <source>The communication port is lost: the values shown are the ones read before, apart from the edits not sent!</source>
        <translation>A kommunikációs port elveszett: a megjelenített értékek a korábban kiolvasottak, a még el nem küldött módosítások kivételével!</translation>
    </message>
    <message>
        <source>Not read from the device: the values shown are the ones held before, apart from the edits not sent!</source>
        <translation>Nincs kiolvasva a készülékből: a megjelenített értékek a korábban tároltak, a még el nem küldött módosítások kivételével!</translation>
    </message>
    <message>
        <source>Not all the settings were written into the device.</source>
        <translation>Nem minden beállítás íródott be a készülékbe.</translation>
    </message>
    <message>
        <source>Partly read from the device: the values not read are the ones held before, apart from the edits not sent!</source>
        <translation>Részben kiolvasva a készülékből: a ki nem olvasott értékek a korábban tároltak, a még el nem küldött módosítások kivételével!</translation>
    </message>
    <message>
        <source>Partly read from the device: the values not read are the ones held before!</source>
        <translation>Részben kiolvasva a készülékből: a ki nem olvasott értékek a korábban tároltak!</translation>
    </message>
    <message>
        <source>The values shown are the ones read before the port was lost, apart from the edits not sent!</source>
        <translation>A megjelenített értékek a port elvesztése előtt kiolvasottak, a még el nem küldött módosítások kivételével!</translation>
    </message>
    <message>
        <source>The values shown are the ones read before the port was lost!</source>
        <translation>A megjelenített értékek a port elvesztése előtt kiolvasottak!</translation>
    </message>
    <message>
        <source>The settings changed, but the communication port %1 is lost: they cannot be written into the device now!<byte value="xd"/>
Close the window without writing them?</source>
        <translation>A beállítások megváltoztak, de a kommunikációs port (%1) elveszett: most nem írhatók be a készülékbe!<byte value="xd"/>
Bezárja az ablakot a beírásuk nélkül?</translation>
    </message>
    <message>
        <source>The linearisation table was not sent: its edits stay, to be sent later.</source>
        <translation>A linearizálási táblázat nem lett elküldve: a módosításai megmaradnak, később elküldhetők.</translation>
    </message>
    <message>
        <source>not the linearisation table, whose edits stay, to be sent later</source>
        <translation>a linearizálási táblázatot nem, annak módosításai megmaradnak, később elküldhetők</translation>
    </message>
    <message>
        <source>Downloading the device settings...</source>
        <translation>A beállítások beírása a készülékbe...</translation>
    </message>
    <message>
        <source>The message was written to the device.</source>
        <translation>Az üzenet beíródott a készülékbe.</translation>
    </message>
    <message>
        <source>The message was not written.</source>
        <translation>Az üzenet nem íródott be.</translation>
    </message>
    <message>
        <source>The settings of the file &quot;%1&quot; were loaded into the window, not yet into the device.</source>
        <translation>Betöltve az ablakba ebből a fájlból, a készülékbe még nem: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Nothing was loaded from the file &quot;%1&quot;.</source>
        <translation>Semmi nem töltődött be ebből a fájlból: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The tag, the descriptor and the date were written to the device.</source>
        <translation>A címke, a leírás és a dátum beíródott a készülékbe.</translation>
    </message>
    <message>
        <source>The tag, the descriptor and the date were not written.</source>
        <translation>A címke, a leírás és a dátum nem íródott be.</translation>
    </message>
    <message>
        <source>The long tag was written to the device.</source>
        <translation>A hosszú címke beíródott a készülékbe.</translation>
    </message>
    <message>
        <source>The long tag was not written.</source>
        <translation>A hosszú címke nem íródott be.</translation>
    </message>
    <message>
        <source>Are you sure you want to download the new settings (parameters) into the device?<byte value="xd"/>
Settings will be overwritten!</source>
        <translation>Biztosan beírja az új beállításokat (paramétereket) a készülékbe?<byte value="xd"/>
A beállítások felülíródnak!</translation>
    </message>
    <message>
        <source>Left out, as the device holds them read-only: %1.</source>
        <translation>Kihagyva, mert a készülékben csak olvashatók: %1.</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Címke (Tag)</translation>
    </message>
    <message>
        <source>Descriptor</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Üzenet</translation>
    </message>
    <message>
        <source>Long Tag</source>
        <translation>Hosszú címke</translation>
    </message>
    <message>
        <source>Polling Address</source>
        <translation>Lekérdezési cím</translation>
    </message>
    <message>
        <source>Final assembly number</source>
        <translation>Végszerelési szám</translation>
    </message>
    <message>
        <source>The settings changed: %1<byte value="xd"/>
Download the new settings (parameters) into the device?</source>
        <translation>A beállítások megváltoztak: %1<byte value="xd"/>
Beírja az új beállításokat (paramétereket) a készülékbe?</translation>
    </message>
    <message>
        <source>The final assembly number was read from the device.</source>
        <translation>A végszerelési szám kiolvasása a készülékből megtörtént.</translation>
    </message>
    <message>
        <source>The final assembly number was not read from the device.</source>
        <translation>A végszerelési számot nem sikerült kiolvasni a készülékből.</translation>
    </message>
    <message>
        <source>The final assembly number was written to the device.</source>
        <translation>A végszerelési szám beíródott a készülékbe.</translation>
    </message>
    <message>
        <source>The final assembly number was not written.</source>
        <translation>A végszerelési szám nem íródott be.</translation>
    </message>
    <message>
        <source>The tag, descriptor and date were read from the device.</source>
        <translation>A címke, a leírás és a dátum kiolvasása a készülékből megtörtént.</translation>
    </message>
    <message>
        <source>The tag, descriptor and date were not read from the device.</source>
        <translation>A címkét, a leírást és a dátumot nem sikerült kiolvasni a készülékből.</translation>
    </message>
    <message>
        <source>These values have changes that were not written to the device: %1<byte value="xd"/>
Read the device&apos;s values and drop the changes?</source>
        <translation>Ezeknek az értékeknek olyan változásai vannak, amelyek nem íródtak be a készülékbe: %1<byte value="xd"/>
Kiolvassa a készülék értékeit, és elveti a változásokat?</translation>
    </message>
    <message>
        <source>The changes not written were kept.</source>
        <translation>A be nem írt változások megmaradtak.</translation>
    </message>
    <message>
        <source>The message was read from the device.</source>
        <translation>Az üzenet kiolvasása a készülékből megtörtént.</translation>
    </message>
    <message>
        <source>The message was not read from the device.</source>
        <translation>Az üzenetet nem sikerült kiolvasni a készülékből.</translation>
    </message>
    <message>
        <source>The long tag was read from the device.</source>
        <translation>A hosszú címke kiolvasása a készülékből megtörtént.</translation>
    </message>
    <message>
        <source>The long tag was not read from the device.</source>
        <translation>A hosszú címkét nem sikerült kiolvasni a készülékből.</translation>
    </message>
    <message>
        <source>The sensor info was read from the device.</source>
        <translation>Az érzékelő-információ kiolvasása a készülékből megtörtént.</translation>
    </message>
    <message>
        <source>The sensor info was not read from the device.</source>
        <translation>Az érzékelő-információt nem sikerült kiolvasni a készülékből.</translation>
    </message>
    <message>
        <source>The output info was read from the device.</source>
        <translation>A kimeneti információ kiolvasása a készülékből megtörtént.</translation>
    </message>
    <message>
        <source>The output info was not read from the device.</source>
        <translation>A kimeneti információt nem sikerült kiolvasni a készülékből.</translation>
    </message>
    <message>
        <source>The device took its present value as the upper range value.</source>
        <translation>A készülék a pillanatnyi értékét vette át a méréstartomány felső értékének.</translation>
    </message>
    <message>
        <source>The upper range value was not set.</source>
        <translation>A méréstartomány felső értéke nem lett beállítva.</translation>
    </message>
    <message>
        <source>The device took its present value as the lower range value.</source>
        <translation>A készülék a pillanatnyi értékét vette át a méréstartomány alsó értékének.</translation>
    </message>
    <message>
        <source>The lower range value was not set.</source>
        <translation>A méréstartomány alsó értéke nem lett beállítva.</translation>
    </message>
    <message>
        <source>The zero trim of the loop current was written to the device.</source>
        <translation>A hurokáram nullpont-hangolása beíródott a készülékbe.</translation>
    </message>
    <message>
        <source>The zero trim of the loop current was not written.</source>
        <translation>A hurokáram nullpont-hangolása nem íródott be.</translation>
    </message>
    <message>
        <source>The span trim of the loop current was written to the device.</source>
        <translation>A hurokáram végpont-hangolása beíródott a készülékbe.</translation>
    </message>
    <message>
        <source>The span trim of the loop current was not written.</source>
        <translation>A hurokáram végpont-hangolása nem íródott be.</translation>
    </message>
    <message>
        <source>The polling address %1 was written to the device.</source>
        <translation>A lekérdezési cím (%1) beíródott a készülékbe.</translation>
    </message>
    <message>
        <source>The polling address was not written.</source>
        <translation>A lekérdezési cím nem íródott be.</translation>
    </message>
    <message>
        <source>range</source>
        <translation>méréstartomány</translation>
    </message>
    <message>
        <source>damping</source>
        <translation>csillapítás</translation>
    </message>
    <message>
        <source>The linearisation table was read from the device only in part (%1 of its %2 pairs).
Sent, it would cut the device&apos;s table: read it whole with &quot;Get&quot;, or load it from a file.</source>
        <translation>A linearizálási táblázatot csak részben sikerült kiolvasni a készülékből (%2 párjából %1-et).
Beírva megcsonkítaná a készülék táblázatát: olvassa ki egészében a „Kiolvasás” gombbal, vagy töltse be fájlból.</translation>
    </message>
    <message>
        <source>The settings have changes that were not sent to the device!<byte value="xd"/>
Read the device&apos;s settings and drop the changes?</source>
        <translation>A beállítások módosításai nem íródtak be a készülékbe!<byte value="xd"/>
Kiolvassa a készülék beállításait, és elveti a módosításokat?</translation>
    </message>
    <message>
        <source>These parameters have changes that were not sent to the device: %1<byte value="xd"/>
Read the device&apos;s values and drop the changes?</source>
        <translation>Ezeknek a paramétereknek a módosításai nem íródtak be a készülékbe: %1<byte value="xd"/>
Kiolvassa a készülék értékeit, és elveti a módosításokat?</translation>
    </message>
    <message>
        <source>These fields have changes that were not sent to the device: %1<byte value="xd"/>
Read the device&apos;s values and drop the changes?</source>
        <translation>Ezeknek a mezőknek a módosításai nem íródtak be a készülékbe: %1<byte value="xd"/>
Kiolvassa a készülék értékeit, és elveti a módosításokat?</translation>
    </message>
    <message>
        <source>These fields and parameters have changes that were not sent to the device: %1<byte value="xd"/>
Read the device&apos;s values and drop the changes?</source>
        <translation>Ezeknek a mezőknek és paramétereknek a módosításai nem íródtak be a készülékbe: %1<byte value="xd"/>
Kiolvassa a készülék értékeit, és elveti a módosításokat?</translation>
    </message>
    <message>
        <source>Node [%0.2d]</source>
        <translation>Csomópont [%0.2d]</translation>
    </message>
    <message>
        <source>parameters %1 and %2 more</source>
        <translation>%1 és még %2 paraméter</translation>
    </message>
    <message>
        <source>Release it before the window closes, so that the loop current follows the measurement again?</source>
        <translation>Feloldja az ablak bezárása előtt, hogy a hurokáram ismét a mérést kövesse?</translation>
    </message>
    <message>
        <source>Partly read from the device: the values never read show none, apart from the edits not sent!</source>
        <translation>Részben kiolvasva a készülékből: a soha ki nem olvasott értékek helyén nem áll semmi, a még el nem küldött módosítások kivételével!</translation>
    </message>
    <message>
        <source>Partly read from the device: the values never read show none!</source>
        <translation>Részben kiolvasva a készülékből: a soha ki nem olvasott értékek helyén nem áll semmi!</translation>
    </message>
    <message>
        <source>Partly read from the device: the values never read show none, the others not read are the ones held before, apart from the edits not sent!</source>
        <translation>Részben kiolvasva a készülékből: a soha ki nem olvasott értékek helyén nem áll semmi, a többi ki nem olvasott érték a korábban tárolt, a még el nem küldött módosítások kivételével!</translation>
    </message>
    <message>
        <source>Partly read from the device: the values never read show none, the others not read are the ones held before!</source>
        <translation>Részben kiolvasva a készülékből: a soha ki nem olvasott értékek helyén nem áll semmi, a többi ki nem olvasott érték a korábban tárolt!</translation>
    </message>
    <message>
        <source>Not read from the device: the values never read show none, apart from the edits not sent!</source>
        <translation>Nincs kiolvasva a készülékből: a soha ki nem olvasott értékek helyén nem áll semmi, a még el nem küldött módosítások kivételével!</translation>
    </message>
    <message>
        <source>Not read from the device: the values never read show none!</source>
        <translation>Nincs kiolvasva a készülékből: a soha ki nem olvasott értékek helyén nem áll semmi!</translation>
    </message>
    <message>
        <source>Not read from the device: the values never read show none, the others are the ones held before, apart from the edits not sent!</source>
        <translation>Nincs kiolvasva a készülékből: a soha ki nem olvasott értékek helyén nem áll semmi, a többi a korábban tárolt, a még el nem küldött módosítások kivételével!</translation>
    </message>
    <message>
        <source>Not read from the device: the values never read show none, the others are the ones held before!</source>
        <translation>Nincs kiolvasva a készülékből: a soha ki nem olvasott értékek helyén nem áll semmi, a többi a korábban tárolt!</translation>
    </message>
    <message>
        <source>%1 takes at most %2 characters: the text was cut to them.</source>
        <translation>%1 legfeljebb %2 karaktert fogad el: a szöveg ennyire rövidült.</translation>
    </message>
    <message>
        <source>These fields have changes that were not sent to the device: %1<byte value="xd"/>
Load the file and drop the changes?</source>
        <translation>Ezeknek a mezőknek a módosításai nem íródtak be a készülékbe: %1<byte value="xd"/>
Betölti a fájlt, és elveti a módosításokat?</translation>
    </message>
    <message>
        <source>The linearisation table was saved to the file &quot;%1&quot;.</source>
        <translation>A linearizálási táblázat elmentődött ebbe a fájlba: &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>THARTGenericProfilePrgWForm</name>
    <message>
        <source>Load from file...</source>
        <translation>Betöltés fájlból...</translation>
    </message>
    <message>
        <source>Load Settings from file</source>
        <translation>Beállítások betöltése fájlból</translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation>Mentés fájlba...</translation>
    </message>
    <message>
        <source>Save Settings to file</source>
        <translation>Beállítások mentése fájlba</translation>
    </message>
    <message>
        <source>Save all parameters</source>
        <translation>Összes paraméter mentése</translation>
    </message>
    <message>
        <source>Save all read parameters to a file</source>
        <translation>Az összes kiolvasott paraméter mentése fájlba</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Speciális</translation>
    </message>
    <message>
        <source>Switch between to the Advanced mode and the simplified mode settings (Basic)</source>
        <translation>Váltás a speciális és az egyszerűsített (alap) beállítások között</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Alap</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mód</translation>
    </message>
    <message>
        <source>Read the current settings (parameter values) from the device</source>
        <translation>Az aktuális beállítások (paraméterértékek) kiolvasása a készülékből</translation>
    </message>
    <message>
        <source>The file&apos;s values took the place of changes not sent: %1.</source>
        <translation>A fájl értékei felváltották az el nem küldött módosításokat: %1.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Kimaradt: %1.</translation>
    </message>
</context>
<context>
    <name>THARTQelGenTrendWindow</name>
    <message>
        <source>Level:</source>
        <translation>Szint:</translation>
    </message>
    <message>
        <source>Level %:</source>
        <translation>Szint %:</translation>
    </message>
    <message>
        <source>Not valid</source>
        <translation>Érvénytelen</translation>
    </message>
</context>
<context>
    <name>THARTQelGenericMeasWFields</name>
    <message>
        <source>Measured values</source>
        <translation>Mért értékek</translation>
    </message>
    <message>
        <source>Primary value:</source>
        <translation>Elsődleges érték:</translation>
    </message>
    <message>
        <source>Measurement mode:</source>
        <translation>Mérési mód:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Áram:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Szint:</translation>
    </message>
    <message>
        <source>Level %:</source>
        <translation>Szint %:</translation>
    </message>
    <message>
        <source>Less 0%</source>
        <translation>0% alatt</translation>
    </message>
    <message>
        <source>Over 100%</source>
        <translation>100% felett</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Állapot:</translation>
    </message>
</context>
<context>
    <name>THARTQelGenericPrgWForm</name>
    <message>
        <source>Security</source>
        <translation>Biztonság</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Jelszó módosítása</translation>
    </message>
    <message>
        <source>Clear password</source>
        <translation>Jelszó törlése</translation>
    </message>
    <message>
        <source>Device Restart</source>
        <translation>Készülék újraindítása</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Újraindítás</translation>
    </message>
    <message>
        <source>Qelmaro Generic Device...</source>
        <translation>Qelmaro általános készülék...</translation>
    </message>
    <message>
        <source>Device (HART QelGeneric)</source>
        <translation>Készülék (HART QelGeneric)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Linearisation table (VMT)</source>
        <translation>Linearizálási táblázat (VMT)</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Speciális</translation>
    </message>
    <message>
        <source>HART Device Short Address:</source>
        <translation>A készülék HART rövid címe:</translation>
    </message>
    <message>
        <source>Device Identification</source>
        <translation>Készülékazonosítás</translation>
    </message>
    <message>
        <source>The device is reset to the default values for the parameters! <byte value="xd"/>
 All current parameter settings will be lost! <byte value="xd"/>
 Are you sure to continue? </source>
        <translation>A készülék paraméterei visszaállnak az alapértékekre! <byte value="xd"/>
 Minden jelenlegi paraméterbeállítás elvész! <byte value="xd"/>
 Biztosan folytatja? </translation>
    </message>
    <message>
        <source>Remote mode locked by manual menu!<byte value="xd"/>
Please exit from the device&apos;s manual menu<byte value="xd"/>
and try again!</source>
        <translation>A távoli módot a kézi menü zárolja!<byte value="xd"/>
Kérem, lépjen ki a készülék kézi menüjéből,<byte value="xd"/>
majd próbálja újra!</translation>
    </message>
    <message>
        <source>The device holds no linearisation table (VMT)!</source>
        <translation>A készülék nem tartalmaz linearizálási táblázatot (VMT)!</translation>
    </message>
    <message>
        <source>User PSW present, </source>
        <translation>Felhasználói jelszó beállítva, </translation>
    </message>
    <message>
        <source>Device is locked</source>
        <translation>A készülék zárolva</translation>
    </message>
    <message>
        <source>Device is unlocked</source>
        <translation>A készülék feloldva</translation>
    </message>
    <message>
        <source>Simulation is active!</source>
        <translation>A szimuláció aktív!</translation>
    </message>
    <message>
        <source>Remote mode locked by manual menu!</source>
        <translation>A távoli módot a kézi menü zárolja!</translation>
    </message>
    <message>
        <source>Invalid Device ID!</source>
        <translation>Érvénytelen készülékazonosító!</translation>
    </message>
    <message>
        <source>The table contains values of only 0.0 items! <byte value="xd"/>
 Please check the values</source>
        <translation>A táblázat csak 0,0 értékű elemeket tartalmaz! <byte value="xd"/>
 Kérem, ellenőrizze az értékeket</translation>
    </message>
    <message>
        <source>The table values are not strictly monotone increasing! [%d/%d] <byte value="xd"/>
Please check your values!</source>
        <translation>A táblázat értékei nem szigorúan monoton növekvők! [%d/%d] <byte value="xd"/>
Kérem, ellenőrizze az értékeket!</translation>
    </message>
    <message>
        <source>The VMT table has been modified, downloads the new values?</source>
        <translation>A VMT táblázat módosult. Beírja az új értékeket a készülékbe?</translation>
    </message>
    <message>
        <source>The Linearisation Table (VMT) has been modified, but the filling is not correct!<byte value="xd"/>
Please fix it and try again!<byte value="xd"/>
Or is ignored and continue the process without downloading the table?<byte value="xd"/>
If yes, then click the &quot;Ignore&quot; button. (The table values will be lost!)</source>
        <translation>A linearizálási táblázat (VMT) módosult, de a kitöltése nem megfelelő!<byte value="xd"/>
Kérem, javítsa, és próbálja újra!<byte value="xd"/>
Vagy figyelmen kívül hagyja, és a táblázat készülékbe írása nélkül folytatja?<byte value="xd"/>
Ha igen, kattintson a &quot;Kihagyás&quot; gombra. (A táblázat értékei elvesznek!)</translation>
    </message>
    <message>
        <source>The linearisation table has changes that were not sent to the device!<byte value="xd"/>
Get the device&apos;s table and drop the changes?</source>
        <translation>A linearizálási táblázat módosításai nem íródtak be a készülékbe!<byte value="xd"/>
Kiolvassa a készülék táblázatát, és elveti a módosításokat?</translation>
    </message>
    <message>
        <source>Point %1 of the linearisation table (VMT) was not taken; the device keeps the table it had.</source>
        <translation>A linearizálási táblázat (VMT) %1. pontját a készülék nem fogadta el; a korábbi táblázata marad érvényben.</translation>
    </message>
    <message>
        <source>The device took the restart command and restarts.</source>
        <translation>A készülék fogadta az újraindító parancsot, és újraindul.</translation>
    </message>
    <message>
        <source>The device was not restarted.</source>
        <translation>A készülék nem indult újra.</translation>
    </message>
    <message>
        <source>The device is locked and its password was not given.</source>
        <translation>A készülék zárolva van, és a jelszava nem lett megadva.</translation>
    </message>
    <message>
        <source>The write was cancelled.</source>
        <translation>A beírás megszakítva.</translation>
    </message>
    <message>
        <source>The linearisation table is not filled correctly.</source>
        <translation>A linearizálási táblázat nincs helyesen kitöltve.</translation>
    </message>
    <message>
        <source>linearisation table</source>
        <translation>linearizálási táblázat</translation>
    </message>
    <message>
        <source>The linearisation table was written into the device.</source>
        <translation>A linearizálási táblázat beíródott a készülékbe.</translation>
    </message>
    <message>
        <source>The linearisation table was not written into the device.</source>
        <translation>A linearizálási táblázat nem íródott be a készülékbe.</translation>
    </message>
    <message>
        <source>The settings were read from the device.</source>
        <translation>A beállítások kiolvasása a készülékből megtörtént.</translation>
    </message>
    <message>
        <source>The settings were not read from the device.</source>
        <translation>A beállítások nem lettek kiolvasva a készülékből.</translation>
    </message>
    <message>
        <source>The device password was changed.</source>
        <translation>A készülék jelszava megváltozott.</translation>
    </message>
    <message>
        <source>The device password was not changed.</source>
        <translation>A készülék jelszava nem változott meg.</translation>
    </message>
    <message>
        <source>The device password was cleared: the device is not locked.</source>
        <translation>A készülék jelszava törlődött: a készülék nincs lezárva.</translation>
    </message>
    <message>
        <source>The device password was not cleared.</source>
        <translation>A készülék jelszava nem törlődött.</translation>
    </message>
    <message>
        <source>The device refused the write of %1: %2</source>
        <translation>A készülék elutasította az írást (%1): %2</translation>
    </message>
    <message>
        <source>The settings changed, the linearisation table (VMT) among them!<byte value="xd"/>
Download the new settings (parameters) and the table into the device?<byte value="xd"/>
No: the changes are dropped, the table&apos;s too; the device keeps its own table.</source>
        <translation>A beállítások megváltoztak, köztük a linearizálási táblázat (VMT) is!<byte value="xd"/>
Beírja az új beállításokat (paramétereket) és a táblázatot a készülékbe?<byte value="xd"/>
Nem: a változtatások elvesznek, a táblázatéi is; a készülék megtartja a saját táblázatát.</translation>
    </message>
    <message>
        <source>The linearisation table was read from the device.</source>
        <translation>A linearizálási táblázat kiolvasása a készülékből megtörtént.</translation>
    </message>
    <message>
        <source>The linearisation table was not read from the device.</source>
        <translation>A linearizálási táblázatot nem sikerült kiolvasni a készülékből.</translation>
    </message>
    <message>
        <source>The file&apos;s values are in the list, not yet in the device. %1</source>
        <translation>A fájl értékei a listában vannak, a készülékben még nem. %1</translation>
    </message>
    <message>
        <source>Not done: the device is locked and its password was not given.</source>
        <translation>Nem történt meg: a készülék zárolva van, és a jelszava nem lett megadva.</translation>
    </message>
    <message>
        <source>TOT1 was cleared in the device.</source>
        <translation>A TOT1 törlődött a készülékben.</translation>
    </message>
    <message>
        <source>TOT1 was not cleared.</source>
        <translation>A TOT1 nem törlődött.</translation>
    </message>
    <message>
        <source>The device&apos;s parameters were reset to their default values; the window reads them from the device again.</source>
        <translation>A készülék paraméterei visszaálltak az alapértékeikre; az ablak újra kiolvassa őket a készülékből.</translation>
    </message>
    <message>
        <source>The device&apos;s parameters were not reset to their default values.</source>
        <translation>A készülék paraméterei nem álltak vissza az alapértékeikre.</translation>
    </message>
    <message>
        <source>The source does not rise over the pair before</source>
        <translation>A forrás nem nagyobb az előző párénál</translation>
    </message>
    <message>
        <source>The output does not rise over the pair before</source>
        <translation>A kimenet nem nagyobb az előző párénál</translation>
    </message>
    <message>
        <source>The source and the output are 0</source>
        <translation>A forrás és a kimenet is 0</translation>
    </message>
</context>
<context>
    <name>THARTQelLN330MeasWForm</name>
    <message>
        <source>Simulation mode active!</source>
        <translation>Szimulációs mód aktív!</translation>
    </message>
    <message>
        <source>The displayed value is the value given by the simulation (not a real measured value)!</source>
        <translation>A megjelenített érték a szimuláció által adott érték (nem valódi mért érték)!</translation>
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
        <translation>Készülék (LN330 - Wavo RANG)</translation>
    </message>
    <message>
        <source>LN330 - Wavo RANG</source>
        <translation>LN330 - Wavo RANG</translation>
    </message>
    <message>
        <source>Simulation settings</source>
        <translation>Szimuláció beállításai</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Triangle wave - Simulation between parameter values P86, P87 with cycle time P85</source>
        <translation>Háromszögjel – szimuláció a P86 és P87 paraméterértékek között, P85 ciklusidővel</translation>
    </message>
    <message>
        <source>Fix value (P86)</source>
        <translation>Fix érték (P86)</translation>
    </message>
    <message>
        <source>Activate simulation</source>
        <translation>Szimuláció bekapcsolása</translation>
    </message>
    <message>
        <source>Disable simulation</source>
        <translation>Szimuláció kikapcsolása</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Paraméterek kiolvasása</translation>
    </message>
    <message>
        <source>Update the simulation parameter values from the device</source>
        <translation>A szimulációs paraméterértékek kiolvasása a készülékből</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Figyelem!</translation>
    </message>
    <message>
        <source>When using simulation mode, your device is offline! Please use this test mode carefully! Not giving the actual measured value at the output! The output value is determined by the parameter values set in the simulation mode.</source>
        <translation>Szimulációs módban a készülék nem mér! Kérem, ezt a tesztmódot körültekintően használja! A kimeneten nem a tényleges mért érték jelenik meg! A kimeneti értéket a szimulációs módban beállított paraméterértékek határozzák meg.</translation>
    </message>
    <message>
        <source>Select the appropriate simulation mode!</source>
        <translation>Válassza ki a megfelelő szimulációs módot!</translation>
    </message>
</context>
<context>
    <name>THARTQelLN330QJPrgWForm</name>
    <message>
        <source>Device (%1)</source>
        <translation>Készülék (%1)</translation>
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
        <translation>Készülék (LP330 - Lito RANG)</translation>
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
        <translation>Készülék (%1)</translation>
    </message>
</context>
<context>
    <name>THARTQelLx330PrgWForm</name>
    <message>
        <source>Application</source>
        <translation>Alkalmazás</translation>
    </message>
    <message>
        <source>Measurement configuration</source>
        <translation>Mérési konfiguráció</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Kimenetek</translation>
    </message>
    <message>
        <source>Measurement optimalization</source>
        <translation>Mérésoptimalizálás</translation>
    </message>
    <message>
        <source>Tank/Silo parameters</source>
        <translation>Tartály-/silóparaméterek</translation>
    </message>
    <message>
        <source>Volume measurement</source>
        <translation>Térfogatmérés</translation>
    </message>
    <message>
        <source>Flow measurement</source>
        <translation>Áramlásmérés</translation>
    </message>
    <message>
        <source>Linearization curve</source>
        <translation>Linearizálási görbe</translation>
    </message>
    <message>
        <source>VMT</source>
        <translation>VMT</translation>
    </message>
    <message>
        <source>Data logger</source>
        <translation>Adatnaplózó</translation>
    </message>
    <message>
        <source>Totalizer</source>
        <translation>Összegző</translation>
    </message>
    <message>
        <source>Clear TOT1</source>
        <translation>TOT1 törlése</translation>
    </message>
    <message>
        <source>Clear Totalizer TOT1</source>
        <translation>TOT1 összegző törlése</translation>
    </message>
    <message>
        <source>Really delete the value TOT1?</source>
        <translation>Valóban törli a TOT1 értéket?</translation>
    </message>
</context>
<context>
    <name>THARTQelTM450PrgWForm</name>
    <message>
        <source>TM450 - Device settings</source>
        <translation>TM450 – készülékbeállítások</translation>
    </message>
    <message>
        <source>Device (TM450 - FlexoRANG)</source>
        <translation>Készülék (TM450 - FlexoRANG)</translation>
    </message>
    <message>
        <source>1 liquid, 1 level</source>
        <translation>1 folyadék, 1 szint</translation>
    </message>
    <message>
        <source>2 liquid, 1 level</source>
        <translation>2 folyadék, 1 szint</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Azonosítás</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Alkalmazás</translation>
    </message>
    <message>
        <source>Measurement configuration</source>
        <translation>Mérési konfiguráció</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Kimenetek</translation>
    </message>
    <message>
        <source>Measurement optimalization</source>
        <translation>Mérésoptimalizálás</translation>
    </message>
    <message>
        <source>Linearization curve</source>
        <translation>Linearizálási görbe</translation>
    </message>
    <message>
        <source>VMT</source>
        <translation>VMT</translation>
    </message>
    <message>
        <source>User security password - device write protect</source>
        <translation>Felhasználói biztonsági jelszó – a készülék írásvédelme</translation>
    </message>
    <message>
        <source>Clear write protect</source>
        <translation>Írásvédelem törlése</translation>
    </message>
    <message>
        <source>Set write protect</source>
        <translation>Írásvédelem beállítása</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Állapot:</translation>
    </message>
    <message>
        <source>Identification field</source>
        <translation>Azonosító mező</translation>
    </message>
    <message>
        <source>Rod</source>
        <translation>Rúd</translation>
    </message>
    <message>
        <source>Twin Rod</source>
        <translation>Ikerrúd</translation>
    </message>
    <message>
        <source>Cable without counterweight</source>
        <translation>Kötél ellensúly nélkül</translation>
    </message>
    <message>
        <source>Cable with counterweight</source>
        <translation>Kötél ellensúllyal</translation>
    </message>
    <message>
        <source>Twin Cable without counterweight</source>
        <translation>Ikerkötél ellensúly nélkül</translation>
    </message>
    <message>
        <source>Twin Cable with counterweight</source>
        <translation>Ikerkötél ellensúllyal</translation>
    </message>
    <message>
        <source>Coax</source>
        <translation>Koax</translation>
    </message>
    <message>
        <source>Special 1</source>
        <translation>Speciális 1</translation>
    </message>
    <message>
        <source>Special 2</source>
        <translation>Speciális 2</translation>
    </message>
    <message>
        <source>Special 3</source>
        <translation>Speciális 3</translation>
    </message>
    <message>
        <source>Version number:</source>
        <translation>Verziószám:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Sorozatszám:</translation>
    </message>
    <message>
        <source>Nomenclature number:</source>
        <translation>Típuskódszám:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Ellenőrzőösszeg:</translation>
    </message>
    <message>
        <source>Probe type:</source>
        <translation>Szondatípus:</translation>
    </message>
    <message>
        <source>Search Auto probe length</source>
        <translation>Szondahossz automatikus keresése</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Keresés...</translation>
    </message>
    <message>
        <source>Automatically measures the length of the probe</source>
        <translation>Automatikusan megméri a szonda hosszát</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Probe length:</source>
        <translation>Szondahossz:</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Alapbeállítások</translation>
    </message>
    <message>
        <source>Reset All User Parameters</source>
        <translation>Összes felhasználói paraméter visszaállítása</translation>
    </message>
    <message>
        <source>Reset All Factory Parameters</source>
        <translation>Összes gyári paraméter visszaállítása</translation>
    </message>
    <message>
        <source>Reset Selected Device Parameters</source>
        <translation>Kiválasztott készülékparaméterek visszaállítása</translation>
    </message>
    <message>
        <source>Auto refresh On</source>
        <translation>Automatikus frissítés be</translation>
    </message>
    <message>
        <source>Service Settings</source>
        <translation>Szervizbeállítások</translation>
    </message>
    <message>
        <source>Modify Service Settings</source>
        <translation>Szervizbeállítások módosítása</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Speciális</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Oszcilloszkóp</translation>
    </message>
    <message>
        <source>The volume, ullage volume output value is selected, do not forget to VMT table (level&lt;=&gt;volume conversion table) to fill in! <byte value="xd"/>
Fill the table now?</source>
        <translation>Kimeneti értékként a térfogat vagy az üres térfogat van kiválasztva, ne felejtse el kitölteni a VMT táblázatot (szint&lt;=&gt;térfogat átváltási táblázat)! <byte value="xd"/>
Kitölti most a táblázatot?</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktív</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>Nem aktív</translation>
    </message>
    <message>
        <source>Device write protected!</source>
        <translation>A készülék írásvédett!</translation>
    </message>
    <message>
        <source>Device not write protected.</source>
        <translation>A készülék nem írásvédett.</translation>
    </message>
    <message>
        <source>The device is read only!<byte value="xd"/>
Remove the write protection and try again!<byte value="xd"/>
Unlock the unit now?</source>
        <translation>A készülék csak olvasható!<byte value="xd"/>
Szüntesse meg az írásvédelmet, és próbálja újra!<byte value="xd"/>
Feloldja most az egységet?</translation>
    </message>
    <message>
        <source>The table has been modified, is empty!<byte value="xd"/>
Deletes the device table, or ignore them (table is not deleted)?</source>
        <translation>A táblázat módosult, és üres!<byte value="xd"/>
Törli a készülék táblázatát, vagy figyelmen kívül hagyja (a táblázat nem törlődik)?</translation>
    </message>
    <message>
        <source>The table has been modified, but the filling is not correct!<byte value="xd"/>
Fixes now, or ignore them (table not will be downloaded)?</source>
        <translation>A táblázat módosult, de a kitöltése nem megfelelő!<byte value="xd"/>
Javítja most, vagy figyelmen kívül hagyja (a táblázat nem íródik be a készülékbe)?</translation>
    </message>
    <message>
        <source>The linearization is on, but the level&lt;=&gt;volume conversion table is not filled! <byte value="xd"/>
 Check the table values, and your settings!</source>
        <translation>A linearizálás be van kapcsolva, de a szint&lt;=&gt;térfogat átváltási táblázat nincs kitöltve! <byte value="xd"/>
 Ellenőrizze a táblázat értékeit és a beállításokat!</translation>
    </message>
    <message>
        <source>The linearization is on, but the level&lt;=&gt;volume conversion table is not correct! <byte value="xd"/>
Check the table values, and your settings!</source>
        <translation>A linearizálás be van kapcsolva, de a szint&lt;=&gt;térfogat átváltási táblázat nem megfelelő! <byte value="xd"/>
Ellenőrizze a táblázat értékeit és a beállításokat!</translation>
    </message>
    <message>
        <source>Assignment of 20 mA Value is too high! Please correct it!<byte value="xd"/>
Possible maximum value: tank height or last point of the volume table</source>
        <translation>A 20 mA hozzárendelési értéke túl nagy! Kérem, javítsa!<byte value="xd"/>
Lehetséges legnagyobb érték: a tartálymagasság vagy a térfogattáblázat utolsó pontja</translation>
    </message>
    <message>
        <source>The table contains values of only 0.0 items! <byte value="xd"/>
 Please check the values</source>
        <translation>A táblázat csak 0,0 értékű elemeket tartalmaz! <byte value="xd"/>
 Kérem, ellenőrizze az értékeket</translation>
    </message>
    <message>
        <source>The table values are not strictly monotone increasing! [%d/%d] <byte value="xd"/>
Please check your values!</source>
        <translation>A táblázat értékei nem szigorúan monoton növekvők! [%d/%d] <byte value="xd"/>
Kérem, ellenőrizze az értékeket!</translation>
    </message>
    <message>
        <source>The linearization table can not be deleted because the table is in use!<byte value="xd"/>
The current source mode: volume or ullage volume mode is selected.</source>
        <translation>A linearizálási táblázat nem törölhető, mert használatban van!<byte value="xd"/>
Az áramkimenet forrásaként térfogat vagy üres térfogat van kiválasztva.</translation>
    </message>
    <message>
        <source>Attention! This action deletes the entire table in this device&apos;s!<byte value="xd"/>
 Are you sure you want to delete the entire table?</source>
        <translation>Figyelem! Ez a művelet a teljes táblázatot törli a készülékben!<byte value="xd"/>
 Biztosan törli a teljes táblázatot?</translation>
    </message>
    <message>
        <source>The tank must be empty and the tank height must be configured to a value greater than estimated probe length for this to be done correctly!<byte value="xd"/>
Start searching?</source>
        <translation>A helyes működéshez a tartálynak üresnek kell lennie, és a tartálymagasságot a becsült szondahossznál nagyobb értékre kell beállítani!<byte value="xd"/>
Elindítja a keresést?</translation>
    </message>
    <message>
        <source>The probe length automatic search processing...</source>
        <translation>A szondahossz automatikus keresése folyamatban...</translation>
    </message>
    <message>
        <source>Are you sure abort the current process?</source>
        <translation>Biztosan megszakítja a folyamatot?</translation>
    </message>
    <message>
        <source>Please select which parameters you want to reset to the default value!</source>
        <translation>Kérem, válassza ki, mely paramétereket kívánja alapértékre visszaállítani!</translation>
    </message>
    <message>
        <source>Are you sure reset all (selected) Device Parameters to default value?<byte value="xd"/>
All settings will be overwritten!</source>
        <translation>Biztosan visszaállítja az összes (kiválasztott) készülékparamétert az alapértékre?<byte value="xd"/>
Minden beállítás felülíródik!</translation>
    </message>
    <message>
        <source>The entered service code not correct!</source>
        <translation>A megadott szervizkód nem megfelelő!</translation>
    </message>
    <message>
        <source>The device is read only!<byte value="xd"/>
Failed to unlock the write protection!</source>
        <translation>A készülék csak olvasható!<byte value="xd"/>
Az írásvédelem feloldása nem sikerült!</translation>
    </message>
    <message>
        <source>The end of probe was not found!</source>
        <translation>A szonda vége nem található!</translation>
    </message>
    <message>
        <source>The device&apos;s current settings, and download parameters failed!<byte value="xd"/>
Check the device and try again!</source>
        <translation>A készülék aktuális beállításainak és paramétereinek kiolvasása sikertelen!<byte value="xd"/>
Ellenőrizze a készüléket, és próbálja újra!</translation>
    </message>
    <message>
        <source>The download was canceled!</source>
        <translation>A kiolvasás a készülékből megszakadt!</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Hiba: </translation>
    </message>
    <message>
        <source>The device is password protected!<byte value="xd"/>
The entered password is wrong, enter the correct password and try again!</source>
        <translation>A készülék jelszóval védett!<byte value="xd"/>
A beírt jelszó hibás, adja meg a helyes jelszót, és próbálja újra!</translation>
    </message>
    <message>
        <source>Retry, Cancel, or jump to the next item (Ignore)?</source>
        <translation>Újra, Mégse, vagy ugrás a következő elemre (Kihagyás)?</translation>
    </message>
    <message>
        <source>The linearisation table is not filled correctly.</source>
        <translation>A linearizálási táblázat nincs helyesen kitöltve.</translation>
    </message>
    <message>
        <source>The device is write protected.</source>
        <translation>A készülék írásvédett.</translation>
    </message>
    <message>
        <source>The write was cancelled.</source>
        <translation>A beírás megszakítva.</translation>
    </message>
    <message>
        <source>The 20 mA value does not fit the volume table.</source>
        <translation>A 20 mA-es érték nem illik a térfogattáblázathoz.</translation>
    </message>
    <message>
        <source>There was nothing to write.</source>
        <translation>Nem volt mit beírni.</translation>
    </message>
    <message>
        <source>linearisation table deleted</source>
        <translation>linearizálási táblázat törölve</translation>
    </message>
    <message>
        <source>linearisation table</source>
        <translation>linearizálási táblázat</translation>
    </message>
    <message>
        <source>The device is write protected now.</source>
        <translation>A készülék most írásvédett.</translation>
    </message>
    <message>
        <source>The device&apos;s write protection is cleared.</source>
        <translation>A készülék írásvédelme törölve.</translation>
    </message>
    <message>
        <source>The write protection was not set: the device is not write protected.</source>
        <translation>Az írásvédelem nem lett beállítva: a készülék nem írásvédett.</translation>
    </message>
    <message>
        <source>The write protection was not cleared: the device is still write protected.</source>
        <translation>Az írásvédelem nem lett törölve: a készülék továbbra is írásvédett.</translation>
    </message>
    <message>
        <source>The write protection was not set.</source>
        <translation>Az írásvédelem nem lett beállítva.</translation>
    </message>
    <message>
        <source>The write protection was not cleared.</source>
        <translation>Az írásvédelem nem lett törölve.</translation>
    </message>
    <message>
        <source>No password was given.</source>
        <translation>Nem lett megadva jelszó.</translation>
    </message>
    <message>
        <source>damping %1 s (%2), the nearest the device can hold to the one typed</source>
        <translation>csillapítás %1 s (%2), a beírthoz legközelebbi érték, amelyet a készülék tárolni tud</translation>
    </message>
    <message>
        <source>The device has no write for parameter %1.</source>
        <translation>A készüléknek nincs beírási parancsa ehhez a paraméterhez: %1.</translation>
    </message>
    <message>
        <source>The device has no write for parameters %1.</source>
        <translation>A készüléknek nincs beírási parancsa ezekhez a paraméterekhez: %1.</translation>
    </message>
    <message>
        <source>parameter %1 not written: the device has no write for it</source>
        <translation>%1 paraméter nincs beírva: a készüléknek nincs beírási parancsa hozzá</translation>
    </message>
    <message>
        <source>parameters %1 not written: the device has no write for them</source>
        <translation>%1 paraméterek nincsenek beírva: a készüléknek nincs beírási parancsa hozzájuk</translation>
    </message>
    <message>
        <source>The VMT table has been modified, but not selected volume or ullage volume<byte value="xd"/>
Download the new values?</source>
        <translation>A VMT táblázat módosult, de sem a térfogat, sem az üres térfogat nincs kiválasztva<byte value="xd"/>
Beírja az új értékeket a készülékbe?</translation>
    </message>
    <message>
        <source>Read the current settings (parameter values) from the device after a successful reset.</source>
        <translation>Sikeres visszaállítás után az aktuális beállítások (paraméterértékek) kiolvasása a készülékből.</translation>
    </message>
    <message>
        <source>The settings were read from the device.</source>
        <translation>A beállítások kiolvasása a készülékből megtörtént.</translation>
    </message>
    <message>
        <source>The settings were not read from the device.</source>
        <translation>A beállítások nem lettek kiolvasva a készülékből.</translation>
    </message>
    <message>
        <source>The threshold value %1 mV was written into the device (P09).</source>
        <translation>A küszöbérték (%1 mV) beíródott a készülékbe (P09).</translation>
    </message>
    <message>
        <source>The threshold value %1 mV was not written into the device.</source>
        <translation>A küszöbérték (%1 mV) nem íródott be a készülékbe.</translation>
    </message>
    <message>
        <source>The linearisation table was read from the device.</source>
        <translation>A linearizálási táblázat kiolvasása a készülékből megtörtént.</translation>
    </message>
    <message>
        <source>The linearisation table was not read from the device.</source>
        <translation>A linearizálási táblázatot nem sikerült kiolvasni a készülékből.</translation>
    </message>
    <message>
        <source>The linearisation table was written into the device.</source>
        <translation>A linearizálási táblázat beíródott a készülékbe.</translation>
    </message>
    <message>
        <source>The linearisation table was not written into the device.</source>
        <translation>A linearizálási táblázat nem íródott be a készülékbe.</translation>
    </message>
    <message>
        <source>The device took the distance typed for its input distance search.</source>
        <translation>A készülék átvette a beírt távolságot a bemeneti távolság kereséséhez.</translation>
    </message>
    <message>
        <source>The input distance search was not started.</source>
        <translation>A bemeneti távolság keresése nem indult el.</translation>
    </message>
    <message>
        <source>Not done: the device is write protected and its password was not given.</source>
        <translation>Nem történt meg: a készülék írásvédett, és a jelszava nem lett megadva.</translation>
    </message>
    <message>
        <source>Not done: no service code was given.</source>
        <translation>Nem történt meg: nem lett megadva szervizkód.</translation>
    </message>
    <message>
        <source>No distance was entered: type the distance to search near first.</source>
        <translation>Nem lett megadva távolság: előbb írja be a távolságot, amelynek közelében keresni kell.</translation>
    </message>
    <message>
        <source>The selected parameters of the device were reset to their default values; the window reads them from the device again.</source>
        <translation>A készülék kiválasztott paraméterei visszaálltak az alapértékeikre; az ablak újra kiolvassa őket a készülékből.</translation>
    </message>
    <message>
        <source>The selected parameters of the device were reset to their default values; the window shows the device&apos;s values once they are read (&quot;Refresh&quot;).</source>
        <translation>A készülék kiválasztott paraméterei visszaálltak az alapértékeikre; az ablak a készülék értékeit azok kiolvasása után mutatja (&quot;Frissítés&quot;).</translation>
    </message>
    <message>
        <source>The selected parameters of the device were not reset to their default values.</source>
        <translation>A készülék kiválasztott paraméterei nem álltak vissza az alapértékeikre.</translation>
    </message>
    <message>
        <source>The oscilloscope&apos;s picture was not read from the device.</source>
        <translation>Az oszcilloszkóp képét nem sikerült kiolvasni a készülékből.</translation>
    </message>
    <message>
        <source>The device takes a threshold of %1 to %2 mV.</source>
        <translation>A készülék %1 és %2 mV közötti küszöbértéket fogad el.</translation>
    </message>
    <message>
        <source>The probe length %1 was saved into the device (P07).</source>
        <translation>A szondahossz (%1) elmentődött a készülékbe (P07).</translation>
    </message>
    <message>
        <source>The probe length %1 was not saved into the device.</source>
        <translation>A szondahossz (%1) nem mentődött el a készülékbe.</translation>
    </message>
    <message>
        <source>The probe length search was stopped before its end: no probe length was read.</source>
        <translation>A szondahossz keresése a vége előtt leállt: nem lett szondahossz kiolvasva.</translation>
    </message>
    <message>
        <source>The probe length search ended without a probe length found.</source>
        <translation>A szondahossz keresése véget ért, szondahosszt nem talált.</translation>
    </message>
    <message>
        <source>The probe length search ended: it found %1. &quot;Save&quot; writes it into the device (P07).</source>
        <translation>A szondahossz keresése véget ért, ezt találta: %1. A &quot;Mentés&quot; beírja a készülékbe (P07).</translation>
    </message>
    <message>
        <source>The probe length search ended, but its result was not read from the device.</source>
        <translation>A szondahossz keresése véget ért, de az eredménye nem lett kiolvasva a készülékből.</translation>
    </message>
</context>
<context>
    <name>THARTQelTM450QJPrgWindowForm</name>
    <message>
        <source>Device (%1)</source>
        <translation>Készülék (%1)</translation>
    </message>
</context>
<context>
    <name>THARTQelY310MeasWFields</name>
    <message>
        <source>Measured values</source>
        <translation>Mért értékek</translation>
    </message>
    <message>
        <source>Primary value:</source>
        <translation>Elsődleges érték:</translation>
    </message>
    <message>
        <source>Measurement mode:</source>
        <translation>Mérési mód:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Áram:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Hőmérséklet:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Állapot:</translation>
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
        <translation>Készülék (Y310 - NavoRANG)</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Alkalmazás</translation>
    </message>
    <message>
        <source>Measurement Configuration</source>
        <translation>Mérési konfiguráció</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Kimenetek</translation>
    </message>
    <message>
        <source>Measurement Optimalization</source>
        <translation>Mérésoptimalizálás</translation>
    </message>
    <message>
        <source>Tank parameters</source>
        <translation>Tartályparaméterek</translation>
    </message>
    <message>
        <source>Linearization curve</source>
        <translation>Linearizálási görbe</translation>
    </message>
    <message>
        <source>VMT</source>
        <translation>VMT</translation>
    </message>
    <message>
        <source>The device saved its background image.</source>
        <translation>A készülék elmentette a háttérképét.</translation>
    </message>
    <message>
        <source>The background image was not saved.</source>
        <translation>A háttérkép nem lett elmentve.</translation>
    </message>
    <message>
        <source>The device cleared its saved background image.</source>
        <translation>A készülék törölte az elmentett háttérképét.</translation>
    </message>
    <message>
        <source>The background image was not cleared.</source>
        <translation>A háttérkép nem lett törölve.</translation>
    </message>
</context>
<context>
    <name>THARTQelY310QJPrgWForm</name>
    <message>
        <source>Device (%1)</source>
        <translation>Készülék (%1)</translation>
    </message>
</context>
<context>
    <name>THARTQelY310TrendWindow</name>
    <message>
        <source>Not valid</source>
        <translation>Érvénytelen</translation>
    </message>
</context>
<context>
    <name>THARTQelY320MeasWForm</name>
    <message>
        <source>Primary value:</source>
        <translation>Elsődleges érték:</translation>
    </message>
    <message>
        <source>Secondary value:</source>
        <translation>Másodlagos érték:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Állapot:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Áram:</translation>
    </message>
    <message>
        <source>Measurement mode:</source>
        <translation>Mérési mód:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Szint:</translation>
    </message>
    <message>
        <source>Simulation mode active!</source>
        <translation>Szimulációs mód aktív!</translation>
    </message>
    <message>
        <source>Simulation mode active!<byte value="xd"/>
The displayed value is the value given by the simulation (not a real measured value)!</source>
        <translation>Szimulációs mód aktív!<byte value="xd"/>
A megjelenített érték a szimuláció által adott érték (nem valódi mért érték)!</translation>
    </message>
    <message>
        <source>Value not valid!</source>
        <translation>Érvénytelen érték!</translation>
    </message>
    <message>
        <source>No Answer!</source>
        <translation>Nincs válasz!</translation>
    </message>
</context>
<context>
    <name>THARTQelY320TrendWindow</name>
    <message>
        <source>Level:</source>
        <translation>Szint:</translation>
    </message>
    <message>
        <source>Not valid</source>
        <translation>Érvénytelen</translation>
    </message>
</context>
<context>
    <name>THART_Generic</name>
    <message>
        <source>Read Uniqued ID</source>
        <translation>Egyedi azonosító olvasása</translation>
    </message>
    <message>
        <source>Read primary variable</source>
        <translation>Elsődleges változó olvasása</translation>
    </message>
    <message>
        <source>Write polling address</source>
        <translation>Lekérdezési cím írása</translation>
    </message>
    <message>
        <source>Read Loop Configuration</source>
        <translation>Hurokkonfiguráció olvasása</translation>
    </message>
    <message>
        <source>Read Dynamic Var. Class.</source>
        <translation>Dinamikus változók osztályainak olvasása</translation>
    </message>
    <message>
        <source>Read Variables with status</source>
        <translation>Változók olvasása állapottal</translation>
    </message>
    <message>
        <source>Read Uniqued ID with TAG</source>
        <translation>Egyedi azonosító olvasása TAG alapján</translation>
    </message>
    <message>
        <source>Read message</source>
        <translation>Üzenet olvasása</translation>
    </message>
    <message>
        <source>Read TAG, Descriptor and Date</source>
        <translation>TAG, leírás és dátum olvasása</translation>
    </message>
    <message>
        <source>Read Sensor info</source>
        <translation>Érzékelő-információ olvasása</translation>
    </message>
    <message>
        <source>Read output info</source>
        <translation>Kimeneti információ olvasása</translation>
    </message>
    <message>
        <source>Read final assnum</source>
        <translation>Végszerelési szám olvasása</translation>
    </message>
    <message>
        <source>Write message</source>
        <translation>Üzenet írása</translation>
    </message>
    <message>
        <source>Write TAG, Descriptor and Date</source>
        <translation>TAG, leírás és dátum írása</translation>
    </message>
    <message>
        <source>Write final assnum</source>
        <translation>Végszerelési szám írása</translation>
    </message>
    <message>
        <source>Read Long TAG</source>
        <translation>Hosszú TAG olvasása</translation>
    </message>
    <message>
        <source>Write Long TAG</source>
        <translation>Hosszú TAG írása</translation>
    </message>
    <message>
        <source>Read transmitter variables</source>
        <translation>Távadó-változók olvasása</translation>
    </message>
    <message>
        <source>Write damping value</source>
        <translation>Csillapítási érték írása</translation>
    </message>
    <message>
        <source>Write range values</source>
        <translation>Tartományértékek írása</translation>
    </message>
    <message>
        <source>Set range Upper value</source>
        <translation>Tartomány felső értékének beállítása</translation>
    </message>
    <message>
        <source>Set range Lower value</source>
        <translation>Tartomány alsó értékének beállítása</translation>
    </message>
    <message>
        <source>Reset configuration changed flag</source>
        <translation>&quot;Konfiguráció módosult&quot; jelző törlése</translation>
    </message>
    <message>
        <source>EEPROM control code</source>
        <translation>EEPROM vezérlőkód</translation>
    </message>
    <message>
        <source>Enter/Exit fixed current mode 0=exit fixed mode</source>
        <translation>Rögzített áram mód be/ki, 0 = kilépés a rögzített módból</translation>
    </message>
    <message>
        <source>Perform master reset</source>
        <translation>Teljes újraindítás (master reset)</translation>
    </message>
    <message>
        <source>SET PRIMARY VARIABLE ZERO</source>
        <translation>ELSŐDLEGES VÁLTOZÓ NULLPONTJÁNAK BEÁLLÍTÁSA</translation>
    </message>
    <message>
        <source>WRITE PRIMARY VARIABLE UNITS</source>
        <translation>ELSŐDLEGES VÁLTOZÓ MÉRTÉKEGYSÉGÉNEK ÍRÁSA</translation>
    </message>
    <message>
        <source>Trim DAC zero (mA)</source>
        <translation>DAC nullpont hangolás (mA)</translation>
    </message>
    <message>
        <source>Trim DAC span (mA)}</source>
        <translation>DAC tartomány hangolás (mA)}</translation>
    </message>
    <message>
        <source>Read additional transmitter status</source>
        <translation>További távadóállapot olvasása</translation>
    </message>
    <message>
        <source>Write PV Sensor Serial Number</source>
        <translation>PV érzékelő sorozatszámának írása</translation>
    </message>
    <message>
        <source>Read Dynamic variable assignments</source>
        <translation>Dinamikus változók hozzárendelésének olvasása</translation>
    </message>
    <message>
        <source>Write dynamic variable assignments</source>
        <translation>Dinamikus változók hozzárendelésének írása</translation>
    </message>
    <message>
        <source>Write transmitter variable units</source>
        <translation>Távadó-változók mértékegységének írása</translation>
    </message>
    <message>
        <source>Read transmitter variable info</source>
        <translation>Távadó-változók információinak olvasása</translation>
    </message>
    <message>
        <source>Write number of response preambles</source>
        <translation>Válasz-preambulumok számának írása</translation>
    </message>
    <message>
        <source>UNDEFINED ERROR!</source>
        <translation>ISMERETLEN HIBA!</translation>
    </message>
    <message>
        <source>RX BUFFER OV. ERROR!</source>
        <translation>VÉTELI PUFFER TÚLCSORDULÁS!</translation>
    </message>
    <message>
        <source>CHK ERROR!</source>
        <translation>ELLENŐRZŐÖSSZEG-HIBA!</translation>
    </message>
    <message>
        <source>FRAMING ERROR!</source>
        <translation>KERETEZÉSI HIBA!</translation>
    </message>
    <message>
        <source>OVERRUN ERROR!</source>
        <translation>TÚLFUTÁSI HIBA!</translation>
    </message>
    <message>
        <source>PARITY ERROR!</source>
        <translation>PARITÁSHIBA!</translation>
    </message>
    <message>
        <source>Communication error!</source>
        <translation>Kommunikációs hiba!</translation>
    </message>
    <message>
        <source>INVALID SELECTION!</source>
        <translation>ÉRVÉNYTELEN VÁLASZTÁS!</translation>
    </message>
    <message>
        <source>PARAMETER TOO LARGE!</source>
        <translation>TÚL NAGY PARAMÉTER!</translation>
    </message>
    <message>
        <source>PARAMETER TOO SMALL!</source>
        <translation>TÚL KICSI PARAMÉTER!</translation>
    </message>
    <message>
        <source>TOO FEW DATA!</source>
        <translation>TÚL KEVÉS ADAT!</translation>
    </message>
    <message>
        <source>DEVICE-SPECIFIC COMERR!</source>
        <translation>ESZKÖZSPECIFIKUS PARANCSHIBA!</translation>
    </message>
    <message>
        <source>INWRITE PROTECT!</source>
        <translation>ÍRÁSVÉDETT!</translation>
    </message>
    <message>
        <source>SET TO NEAREST POSSIBLE VALUE!</source>
        <translation>A LEGKÖZELEBBI LEHETSÉGES ÉRTÉKRE ÁLLÍTVA!</translation>
    </message>
    <message>
        <source>SPAN TOO SMALL!</source>
        <translation>TÚL KICSI MÉRÉSTARTOMÁNY!</translation>
    </message>
    <message>
        <source>ACCESS RESTRICTED!</source>
        <translation>KORLÁTOZOTT HOZZÁFÉRÉS!</translation>
    </message>
    <message>
        <source>DEVICE BUSY!</source>
        <translation>AZ ESZKÖZ FOGLALT!</translation>
    </message>
    <message>
        <source>COMMAND NOT IMPLEMENTED!</source>
        <translation>A PARANCS NINCS MEGVALÓSÍTVA!</translation>
    </message>
    <message>
        <source>Response Err.Code: %1</source>
        <translation>Válasz hibakódja: %1</translation>
    </message>
    <message>
        <source>? ERROR!</source>
        <translation>? HIBA!</translation>
    </message>
    <message>
        <source>OK!</source>
        <translation>OK!</translation>
    </message>
    <message>
        <source>INCORRECT LOOP CURRENT MODE OR VALUE!</source>
        <translation>HIBÁS HUROKÁRAM-ÜZEMMÓD VAGY -ÉRTÉK!</translation>
    </message>
</context>
<context>
    <name>THART_QelGenWithEchoMap</name>
    <message>
        <source>Read single data pair from Echo map (%0.2d/%0.2d)</source>
        <translation>Egyedi adatpár olvasása a visszhangtérképből (%0.2d/%0.2d)</translation>
    </message>
</context>
<context>
    <name>THART_QelGenWithRWTableCmds</name>
    <message>
        <source>Fast table reading mode enabled.</source>
        <translation>Gyors táblázatolvasási mód bekapcsolva.</translation>
    </message>
    <message>
        <source>Fast table reading mode off.</source>
        <translation>Gyors táblázatolvasási mód kikapcsolva.</translation>
    </message>
    <message>
        <source>Read single data pair from Echo list (%0.2d/%0.2d)</source>
        <translation>Egyedi adatpár olvasása a visszhanglistából (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Read Device variables (EXT)</source>
        <translation>Készülékváltozók olvasása (EXT)</translation>
    </message>
    <message>
        <source>Read parameters table pages (%0.2d/%0.2d)</source>
        <translation>Paramétertáblázat lapjainak olvasása (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Read parameters table page (%0.2d)</source>
        <translation>Paramétertáblázat lapjának olvasása (%0.2d)</translation>
    </message>
    <message>
        <source>Read VMT pages (%0.2d/%0.2d)</source>
        <translation>VMT lapok olvasása (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Read VMT page (%0.2d)</source>
        <translation>VMT lap olvasása (%0.2d)</translation>
    </message>
    <message>
        <source>Read Echo list pages (%0.2d/%0.2d)</source>
        <translation>Visszhanglista lapjainak olvasása (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Read Echo list page (%0.2d)</source>
        <translation>Visszhanglista lapjának olvasása (%0.2d)</translation>
    </message>
    <message>
        <source>Read Echo map (LF) pages (%0.2d/%0.2d)</source>
        <translation>Visszhangtérkép (LF) lapjainak olvasása (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Read Echo map (LF) page (%0.2d)</source>
        <translation>Visszhangtérkép (LF) lapjának olvasása (%0.2d)</translation>
    </message>
    <message>
        <source>Read Echo map (SF) pages (%0.2d/%0.2d)</source>
        <translation>Visszhangtérkép (SF) lapjainak olvasása (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Read Echo map (SF) page (%0.2d)</source>
        <translation>Visszhangtérkép (SF) lapjának olvasása (%0.2d)</translation>
    </message>
    <message>
        <source>Read Echo map (LW) pages (%0.2d/%0.2d)</source>
        <translation>Visszhangtérkép (LW) lapjainak olvasása (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Read Echo map (LW) page (%0.2d)</source>
        <translation>Visszhangtérkép (LW) lapjának olvasása (%0.2d)</translation>
    </message>
    <message>
        <source>Read Echo map (SW) pages (%0.2d/%0.2d)</source>
        <translation>Visszhangtérkép (SW) lapjainak olvasása (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Read Echo map (SW) page (%0.2d)</source>
        <translation>Visszhangtérkép (SW) lapjának olvasása (%0.2d)</translation>
    </message>
    <message>
        <source>Write parameters table pages (%0.2d/%0.2d)</source>
        <translation>Paramétertáblázat lapjainak írása (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Write parameters table page (%0.2d)</source>
        <translation>Paramétertáblázat lapjának írása (%0.2d)</translation>
    </message>
    <message>
        <source>Write VMT pages (%0.2d/%0.2d)</source>
        <translation>VMT lapok írása (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Write VMT page (%0.2d)</source>
        <translation>VMT lap írása (%0.2d)</translation>
    </message>
    <message>
        <source>Start sweep (one shoot mode)</source>
        <translation>Sweep indítása (egyszeri mód)</translation>
    </message>
    <message>
        <source>Read Sweep Control</source>
        <translation>Sweep-vezérlés olvasása</translation>
    </message>
    <message>
        <source>Write Sweep Control</source>
        <translation>Sweep-vezérlés írása</translation>
    </message>
    <message>
        <source>Set Feature Flags</source>
        <translation>Funkciójelzők beállítása</translation>
    </message>
</context>
<context>
    <name>THART_QelGeneric</name>
    <message>
        <source>Read device variable (VOL)</source>
        <translation>Készülékváltozó olvasása (VOL)</translation>
    </message>
    <message>
        <source>Read device variable (Flow)</source>
        <translation>Készülékváltozó olvasása (áramlás)</translation>
    </message>
    <message>
        <source>Exit remote calibration mode...</source>
        <translation>Kilépés a távoli kalibrálási módból...</translation>
    </message>
    <message>
        <source>Exit remote programming mode...</source>
        <translation>Kilépés a távoli programozási módból...</translation>
    </message>
    <message>
        <source>Enter remote programming mode...</source>
        <translation>Belépés a távoli programozási módba...</translation>
    </message>
    <message>
        <source>Enter remote calibration mode...</source>
        <translation>Belépés a távoli kalibrálási módba...</translation>
    </message>
    <message>
        <source>Enter/Exit remote programming mode</source>
        <translation>Távoli programozási mód be/ki</translation>
    </message>
    <message>
        <source>Read Parameter (P%0.2d)</source>
        <translation>Paraméter olvasása (P%0.2d)</translation>
    </message>
    <message>
        <source>Write Parameter (P%0.2d)</source>
        <translation>Paraméter írása (P%0.2d)</translation>
    </message>
    <message>
        <source>Read single data pair from VM table, read table size...</source>
        <translation>Egyedi adatpár olvasása a VM táblázatból, táblázatméret olvasása...</translation>
    </message>
    <message>
        <source>Read single data pair from VM table (%0.2d/%0.2d)</source>
        <translation>Egyedi adatpár olvasása a VM táblázatból (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Write single data pair to VM table (Closing item)</source>
        <translation>Egyedi adatpár írása a VM táblázatba (záró elem)</translation>
    </message>
    <message>
        <source>Write single data pair to VM table (%0.2d/%0.2d)</source>
        <translation>Egyedi adatpár írása a VM táblázatba (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Load default...</source>
        <translation>Alapértékek betöltése...</translation>
    </message>
    <message>
        <source>Clear TOT1</source>
        <translation>TOT1 törlése</translation>
    </message>
    <message>
        <source>Clear TOT2</source>
        <translation>TOT2 törlése</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Jelszó beállítása</translation>
    </message>
    <message>
        <source>Write Device ID number</source>
        <translation>Készülékazonosító írása</translation>
    </message>
    <message>
        <source>Read Device Variables</source>
        <translation>Készülékváltozók olvasása</translation>
    </message>
    <message>
        <source>Read Extended Device Info</source>
        <translation>Bővített készülékinformáció olvasása</translation>
    </message>
    <message>
        <source>Read process value, optimized for FLOW, TOTs in LONG !!!</source>
        <translation>Folyamatérték olvasása, ÁRAMLÁSRA optimalizálva, TOT-ok LONG formában !!!</translation>
    </message>
    <message>
        <source>Read Sensor Calibration Table (%0.2d/%0.2d)</source>
        <translation>Érzékelő-kalibrációs táblázat olvasása (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Write Sensor Calibration Table (%0.2d/%0.2d)</source>
        <translation>Érzékelő-kalibrációs táblázat írása (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Delete Sensor Calibration Table Item</source>
        <translation>Érzékelő-kalibrációs táblázat elemének törlése</translation>
    </message>
    <message>
        <source>Clear Sensor Info</source>
        <translation>Érzékelő-információ törlése</translation>
    </message>
    <message>
        <source>Read/Write PWM Calibration</source>
        <translation>PWM kalibrálás olvasása/írása</translation>
    </message>
    <message>
        <source>OPEN/CLOSE Logger</source>
        <translation>Naplózó MEGNYITÁSA/BEZÁRÁSA</translation>
    </message>
    <message>
        <source>Read Logger Status</source>
        <translation>Naplózó állapotának olvasása</translation>
    </message>
    <message>
        <source>Clear All Logger record</source>
        <translation>Összes naplórekord törlése</translation>
    </message>
    <message>
        <source>Move Record pointer</source>
        <translation>Rekordmutató áthelyezése</translation>
    </message>
    <message>
        <source>Read Current Record</source>
        <translation>Aktuális rekord olvasása</translation>
    </message>
    <message>
        <source>Read RTC</source>
        <translation>Valós idejű óra olvasása</translation>
    </message>
    <message>
        <source>Write RTC</source>
        <translation>Valós idejű óra írása</translation>
    </message>
    <message>
        <source>read J.K fldata struct (debug only)</source>
        <translation>J.K fldata struktúra olvasása (csak hibakereséshez)</translation>
    </message>
    <message>
        <source>Set HW parameter</source>
        <translation>HW paraméter beállítása</translation>
    </message>
    <message>
        <source>Write Current Test Value (Remote mode only)</source>
        <translation>Áramteszt-érték írása (csak távoli módban)</translation>
    </message>
    <message>
        <source>Write HART Test Signal</source>
        <translation>HART tesztjel írása</translation>
    </message>
    <message>
        <source>Relay test</source>
        <translation>Relé teszt</translation>
    </message>
    <message>
        <source>Gain test</source>
        <translation>Erősítésteszt</translation>
    </message>
    <message>
        <source>Write Security PSW</source>
        <translation>Biztonsági jelszó írása</translation>
    </message>
    <message>
        <source>Perform a Factory Reset</source>
        <translation>Gyári visszaállítás végrehajtása</translation>
    </message>
</context>
<context>
    <name>THART_QelGenericMeasBlock</name>
    <message>
        <source>Relay energised</source>
        <translation>Relé meghúzva</translation>
    </message>
    <message>
        <source>Relay de-energised</source>
        <translation>Relé elengedve</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Távolság</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Level %</source>
        <translation>Szint %</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Térfogat</translation>
    </message>
    <message>
        <source>Volume %</source>
        <translation>Térfogat %</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Áramlás</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Tömeg</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>Táv</translation>
    </message>
    <message>
        <source>Lev</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Lev%</source>
        <translation>Szint%</translation>
    </message>
    <message>
        <source>Vol</source>
        <translation>Térf</translation>
    </message>
    <message>
        <source>Vol%</source>
        <translation>Térf%</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Hiba:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Állapot:</translation>
    </message>
</context>
<context>
    <name>THART_QelLN330</name>
    <message>
        <source>Enter/Exit device simulation mode</source>
        <translation>Készülék szimulációs módja be/ki</translation>
    </message>
</context>
<context>
    <name>THART_QelLN330MeasBlock</name>
    <message>
        <source>Echo loss (No echo received (no reflection))</source>
        <translation>Visszhangvesztés (nem érkezett visszhang (nincs visszaverődés))</translation>
    </message>
    <message>
        <source>No Echo (Err2)</source>
        <translation>Nincs visszhang (Err2)</translation>
    </message>
    <message>
        <source>Hardware error (EEPROM communication error)</source>
        <translation>Hardverhiba (EEPROM kommunikációs hiba)</translation>
    </message>
    <message>
        <source>Err3</source>
        <translation>Err3</translation>
    </message>
    <message>
        <source>EEProm checksum error, Logical error in any block</source>
        <translation>EEPROM ellenőrzőösszeg-hiba, logikai hiba valamelyik blokkban</translation>
    </message>
    <message>
        <source>Err16</source>
        <translation>Err16</translation>
    </message>
    <message>
        <source>Linearisation table error: L values monotonicity error</source>
        <translation>Linearizálási táblázat hiba: az L értékek nem monotonok</translation>
    </message>
    <message>
        <source>Err13</source>
        <translation>Err13</translation>
    </message>
    <message>
        <source>Linearisation table error: R values monotonicity error</source>
        <translation>Linearizálási táblázat hiba: az R értékek nem monotonok</translation>
    </message>
    <message>
        <source>Err14</source>
        <translation>Err14</translation>
    </message>
    <message>
        <source>Linearisation table error: Item count &lt; 2</source>
        <translation>Linearizálási táblázat hiba: az elemek száma &lt; 2</translation>
    </message>
    <message>
        <source>Err12</source>
        <translation>Err12</translation>
    </message>
    <message>
        <source>Linearisation table error: Table overloaded</source>
        <translation>Linearizálási táblázat hiba: a táblázat túltelt</translation>
    </message>
    <message>
        <source>Err15</source>
        <translation>Err15</translation>
    </message>
    <message>
        <source>Internal comm. error. Analog card error</source>
        <translation>Belső kommunikációs hiba. Analóg kártya hiba</translation>
    </message>
    <message>
        <source>Err18</source>
        <translation>Err18</translation>
    </message>
    <message>
        <source>Long fall, Long finish</source>
        <translation>Hosszú esés, hosszú lecsengés</translation>
    </message>
    <message>
        <source>Err7</source>
        <translation>Err7</translation>
    </message>
    <message>
        <source>Echo in blocking range</source>
        <translation>Visszhang a kitakarási tartományban</translation>
    </message>
    <message>
        <source>Err5</source>
        <translation>Err5</translation>
    </message>
    <message>
        <source>Echo in far blocking range</source>
        <translation>Visszhang a távoli kitakarási tartományban</translation>
    </message>
    <message>
        <source>Sub0</source>
        <translation>Sub0</translation>
    </message>
    <message>
        <source>Break in the temperature sensor circuit</source>
        <translation>Szakadás a hőmérséklet-érzékelő áramkörében</translation>
    </message>
    <message>
        <source>Pt. Err</source>
        <translation>Pt. Err</translation>
    </message>
    <message>
        <source>Calculation overflow or display error</source>
        <translation>Számítási túlcsordulás vagy kijelzési hiba</translation>
    </message>
    <message>
        <source>Err4</source>
        <translation>Err4</translation>
    </message>
    <message>
        <source>Relay state update error. Internal comm. error</source>
        <translation>Relé állapotfrissítési hiba. Belső kommunikációs hiba</translation>
    </message>
    <message>
        <source>Err19</source>
        <translation>Err19</translation>
    </message>
    <message>
        <source>Parameter integrity error (error corrected automatically)</source>
        <translation>Paraméter-integritási hiba (automatikusan javítva)</translation>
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
        <translation>Visszhangvesztés (nem érkezett visszhang (nincs visszaverődés))</translation>
    </message>
    <message>
        <source>No Echo (Err2)</source>
        <translation>Nincs visszhang (Err2)</translation>
    </message>
    <message>
        <source>Hardware error (EEPROM communication error)</source>
        <translation>Hardverhiba (EEPROM kommunikációs hiba)</translation>
    </message>
    <message>
        <source>Err3</source>
        <translation>Err3</translation>
    </message>
    <message>
        <source>The checksum of the program in the EEPROM is wrong</source>
        <translation>Az EEPROM-ban lévő program ellenőrzőösszege hibás</translation>
    </message>
    <message>
        <source>Err16</source>
        <translation>Err16</translation>
    </message>
    <message>
        <source>Linearisation table error: there are two same L(i) data in the table</source>
        <translation>Linearizálási táblázat hiba: két azonos L(i) adat van a táblázatban</translation>
    </message>
    <message>
        <source>Err13</source>
        <translation>Err13</translation>
    </message>
    <message>
        <source>Linearisation table error: the r(i) values are not monotone increasing</source>
        <translation>Linearizálási táblázat hiba: az r(i) értékek nem monoton növekvők</translation>
    </message>
    <message>
        <source>Err14</source>
        <translation>Err14</translation>
    </message>
    <message>
        <source>Linearisation table error: L(1) and L(2) are both zero (no valid data-pairs)</source>
        <translation>Linearizálási táblázat hiba: L(1) és L(2) is nulla (nincs érvényes adatpár)</translation>
    </message>
    <message>
        <source>Err12</source>
        <translation>Err12</translation>
    </message>
    <message>
        <source>Linearisation table error: measured Level is higher than the last Volume or Flow data-pair</source>
        <translation>Linearizálási táblázat hiba: a mért szint nagyobb az utolsó térfogat- vagy áramlás-adatpárnál</translation>
    </message>
    <message>
        <source>Err15</source>
        <translation>Err15</translation>
    </message>
    <message>
        <source>Hardware failure (failure of the master PCB)</source>
        <translation>Hardverhiba (a fő nyomtatott áramkör hibája)</translation>
    </message>
    <message>
        <source>Err18</source>
        <translation>Err18</translation>
    </message>
    <message>
        <source>No signal received within the measuring range specified in P04 and P05</source>
        <translation>Nem érkezett jel a P04 és P05 által megadott méréstartományon belül</translation>
    </message>
    <message>
        <source>Err7</source>
        <translation>Err7</translation>
    </message>
    <message>
        <source>Sensor error or improper installation/mounting, level in the dead band</source>
        <translation>Érzékelőhiba vagy hibás beépítés, a szint a holtsávban van</translation>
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
        <translation>Szakadás a hőmérséklet-érzékelő áramkörében</translation>
    </message>
    <message>
        <source>Pt. Err</source>
        <translation>Pt. Err</translation>
    </message>
    <message>
        <source>Display overflow</source>
        <translation>Kijelző-túlcsordulás</translation>
    </message>
    <message>
        <source>Err4</source>
        <translation>Err4</translation>
    </message>
    <message>
        <source>Range adjustment failure</source>
        <translation>Tartománybeállítási hiba</translation>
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
        <translation>Paraméter olvasása</translation>
    </message>
    <message>
        <source>Write Parameter</source>
        <translation>Paraméter írása</translation>
    </message>
    <message>
        <source>Read « Customer » pairs parameters (%d)</source>
        <translation>« Felhasználói » paraméterpárok olvasása (%d)</translation>
    </message>
    <message>
        <source>Write « Customer » pairs parameters (%d)</source>
        <translation>« Felhasználói » paraméterpárok írása (%d)</translation>
    </message>
    <message>
        <source>Set/Reset « Customer » password</source>
        <translation>« Felhasználói » jelszó beállítása/törlése</translation>
    </message>
    <message>
        <source>Read volume table point (%0.2d/%0.2d)</source>
        <translation>Térfogattáblázat pontjának olvasása (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Write volume table point (%0.2d/%0.2d)</source>
        <translation>Térfogattáblázat pontjának írása (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Read point number of volume table</source>
        <translation>Térfogattáblázat pontszámának olvasása</translation>
    </message>
    <message>
        <source>Write point number of volume table</source>
        <translation>Térfogattáblázat pontszámának írása</translation>
    </message>
    <message>
        <source>Get Dynamic Magnitudes Gains</source>
        <translation>Dinamikus erősítések olvasása</translation>
    </message>
    <message>
        <source>Input Distance</source>
        <translation>Bemeneti távolság</translation>
    </message>
    <message>
        <source>Read information on pulses</source>
        <translation>Impulzusinformációk olvasása</translation>
    </message>
    <message>
        <source>Get authorisation as Specialist</source>
        <translation>Szakértői jogosultság kérése</translation>
    </message>
    <message>
        <source>Read Identification numbers (%d)</source>
        <translation>Azonosítószámok olvasása (%d)</translation>
    </message>
    <message>
        <source>Write Identification numbers (%d)</source>
        <translation>Azonosítószámok írása (%d)</translation>
    </message>
    <message>
        <source>Read non float service items</source>
        <translation>Nem lebegőpontos szervizelemek olvasása</translation>
    </message>
    <message>
        <source>Write non float service items</source>
        <translation>Nem lebegőpontos szervizelemek írása</translation>
    </message>
    <message>
        <source>Read factory pairs parameters (%d)</source>
        <translation>Gyári paraméterpárok olvasása (%d)</translation>
    </message>
    <message>
        <source>Write factory pairs parameters (%d)</source>
        <translation>Gyári paraméterpárok írása (%d)</translation>
    </message>
    <message>
        <source>Reset Customer/Factory parameters in EEPROM</source>
        <translation>Felhasználói/gyári paraméterek visszaállítása az EEPROM-ban</translation>
    </message>
    <message>
        <source>Probe length automatic calculation</source>
        <translation>Szondahossz automatikus számítása</translation>
    </message>
    <message>
        <source>Offset automatic calculation</source>
        <translation>Eltolás automatikus számítása</translation>
    </message>
    <message>
        <source>Oscilloscope function</source>
        <translation>Oszcilloszkóp funkció</translation>
    </message>
    <message>
        <source>Set Small/Large Window</source>
        <translation>Kis/nagy ablak beállítása</translation>
    </message>
    <message>
        <source>VCO Calibration and voltages calculation</source>
        <translation>VCO kalibrálás és feszültségszámítás</translation>
    </message>
    <message>
        <source>Read Status History</source>
        <translation>Állapotelőzmények olvasása</translation>
    </message>
    <message>
        <source>Read Measure Status History</source>
        <translation>Mérési állapot előzményeinek olvasása</translation>
    </message>
    <message>
        <source>Read Oscilloscope data...</source>
        <translation>Oszcilloszkóp-adatok olvasása...</translation>
    </message>
    <message>
        <source>Read Oscilloscope data points(%d/%d)</source>
        <translation>Oszcilloszkóp-adatpontok olvasása (%d/%d)</translation>
    </message>
    <message>
        <source>The given height of the tank is not correct!</source>
        <translation>A megadott tartálymagasság nem megfelelő!</translation>
    </message>
    <message>
        <source>The specified probe length is not correct!</source>
        <translation>A megadott szondahossz nem megfelelő!</translation>
    </message>
    <message>
        <source>The specified dead zone is not correct!</source>
        <translation>A megadott holtsáv nem megfelelő!</translation>
    </message>
    <message>
        <source>The specified detection delay is not correct!</source>
        <translation>A megadott észlelési késleltetés nem megfelelő!</translation>
    </message>
    <message>
        <source>The assignment value of 20mA is not correct!</source>
        <translation>A 20 mA hozzárendelési értéke nem megfelelő!</translation>
    </message>
    <message>
        <source>The assignment value of 4mA is not correct!</source>
        <translation>A 4 mA hozzárendelési értéke nem megfelelő!</translation>
    </message>
    <message>
        <source>The device&apos;s parameter list lacks a setting to check!</source>
        <translation>A készülék paraméterlistájából hiányzik egy ellenőrizendő beállítás!</translation>
    </message>
    <message>
        <source>Unknown error...</source>
        <translation>Ismeretlen hiba...</translation>
    </message>
    <message>
        <source>Please check the value!</source>
        <translation>Kérem, ellenőrizze az értéket!</translation>
    </message>
</context>
<context>
    <name>THART_QelY310</name>
    <message>
        <source>Read Device variables (EXT)</source>
        <translation>Készülékváltozók olvasása (EXT)</translation>
    </message>
</context>
<context>
    <name>THART_QelY310MeasBlock</name>
    <message>
        <source>No Echo</source>
        <translation>Nincs visszhang</translation>
    </message>
    <message>
        <source>Err2</source>
        <translation>Err2</translation>
    </message>
    <message>
        <source>Hardware error (EEPROM communication error)</source>
        <translation>Hardverhiba (EEPROM kommunikációs hiba)</translation>
    </message>
    <message>
        <source>Err3</source>
        <translation>Err3</translation>
    </message>
    <message>
        <source>Parameter checksum error</source>
        <translation>Paraméter-ellenőrzőösszeg hiba</translation>
    </message>
    <message>
        <source>Err16</source>
        <translation>Err16</translation>
    </message>
    <message>
        <source>Linearization table error: monotonicity error in the input (level) side of the table</source>
        <translation>Linearizálási táblázat hiba: a táblázat bemeneti (szint) oldala nem monoton</translation>
    </message>
    <message>
        <source>Err13</source>
        <translation>Err13</translation>
    </message>
    <message>
        <source>Linearization table error: monotonicity error in the output (volume or mass) side of the table</source>
        <translation>Linearizálási táblázat hiba: a táblázat kimeneti (térfogat vagy tömeg) oldala nem monoton</translation>
    </message>
    <message>
        <source>Err14</source>
        <translation>Err14</translation>
    </message>
    <message>
        <source>Linearization error: Less than two items are in the table</source>
        <translation>Linearizálási hiba: kettőnél kevesebb elem van a táblázatban</translation>
    </message>
    <message>
        <source>Err12</source>
        <translation>Err12</translation>
    </message>
    <message>
        <source>Linearization table error: The measured level is greater than the highest level of the table&apos;s input side</source>
        <translation>Linearizálási táblázat hiba: a mért szint nagyobb a táblázat bemeneti oldalának legnagyobb szintjénél</translation>
    </message>
    <message>
        <source>Err15</source>
        <translation>Err15</translation>
    </message>
    <message>
        <source>Hardware error (Analogue card failure)</source>
        <translation>Hardverhiba (analóg kártya hiba)</translation>
    </message>
    <message>
        <source>Err18</source>
        <translation>Err18</translation>
    </message>
    <message>
        <source>Sensor or calibration error (Measured value is in the far-blocking zone)</source>
        <translation>Érzékelő- vagy kalibrálási hiba (a mért érték a távoli kitakarási zónában van)</translation>
    </message>
    <message>
        <source>Err7</source>
        <translation>Err7</translation>
    </message>
    <message>
        <source>Sensor or calibration error (Measured value is in the close-end dead-zone)</source>
        <translation>Érzékelő- vagy kalibrálási hiba (a mért érték a közeli holtsávban van)</translation>
    </message>
    <message>
        <source>Err5</source>
        <translation>Err5</translation>
    </message>
    <message>
        <source>Temperature sensor error</source>
        <translation>Hőmérséklet-érzékelő hiba</translation>
    </message>
    <message>
        <source>Temp. Error</source>
        <translation>Hőm. hiba</translation>
    </message>
    <message>
        <source>Display overflow</source>
        <translation>Kijelző-túlcsordulás</translation>
    </message>
    <message>
        <source>Err4</source>
        <translation>Err4</translation>
    </message>
    <message>
        <source>Relay error (hardware error)</source>
        <translation>Relé hiba (hardverhiba)</translation>
    </message>
    <message>
        <source>Relay Error</source>
        <translation>Relé hiba</translation>
    </message>
    <message>
        <source>Incorrect parameter values. Stored parameters are damaged (Automatically corrected internal error)</source>
        <translation>Hibás paraméterértékek. A tárolt paraméterek sérültek (automatikusan javított belső hiba)</translation>
    </message>
    <message>
        <source>Err17</source>
        <translation>Err17</translation>
    </message>
    <message>
        <source>Sensor calibration error</source>
        <translation>Érzékelő-kalibrálási hiba</translation>
    </message>
    <message>
        <source>Calibration error</source>
        <translation>Kalibrálási hiba</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Tartás</translation>
    </message>
</context>
<context>
    <name>THART_QelY320</name>
    <message>
        <source>Min. distance</source>
        <translation>Min. távolság</translation>
    </message>
    <message>
        <source>Level Amplitude</source>
        <translation>Szint amplitúdója</translation>
    </message>
    <message>
        <source>Level position in the window</source>
        <translation>A szint helyzete az ablakban</translation>
    </message>
    <message>
        <source>Read threshold curve destriptor pages (%0.2d/%0.2d)</source>
        <translation>Küszöbgörbe-leíró lapjainak olvasása (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Read threshold curve destriptor page (%0.2d)</source>
        <translation>Küszöbgörbe-leíró lapjának olvasása (%0.2d)</translation>
    </message>
    <message>
        <source>Write threshold curve destriptor pages (%0.2d/%0.2d)</source>
        <translation>Küszöbgörbe-leíró lapjainak írása (%0.2d/%0.2d)</translation>
    </message>
    <message>
        <source>Write threshold curve destriptor page (%0.2d)</source>
        <translation>Küszöbgörbe-leíró lapjának írása (%0.2d)</translation>
    </message>
    <message>
        <source>Read ID Tables data</source>
        <translation>Azonosítótáblák adatainak olvasása</translation>
    </message>
    <message>
        <source>Write ID Tables data</source>
        <translation>Azonosítótáblák adatainak írása</translation>
    </message>
    <message>
        <source>Enter/Exit device simulation mode</source>
        <translation>Készülék szimulációs módja be/ki</translation>
    </message>
    <message>
        <source>Reserve voltage</source>
        <translation>Tartalékfeszültség</translation>
    </message>
    <message>
        <source>Reserve voltage minimum</source>
        <translation>Tartalékfeszültség minimuma</translation>
    </message>
    <message>
        <source>Inner Error code</source>
        <translation>Belső hibakód</translation>
    </message>
    <message>
        <source>Head of flow</source>
        <translation>Áramlási szintmagasság</translation>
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
        <translation>Áramgenerátor állapota (mért áram)</translation>
    </message>
    <message>
        <source>%1: gain multiplier %2</source>
        <translation>%1: %2. erősítési szorzó</translation>
    </message>
    <message>
        <source>%1: automatic width, relative</source>
        <translation>%1: automatikus szélesség, relatív</translation>
    </message>
    <message>
        <source>%1: automatic height, relative</source>
        <translation>%1: automatikus magasság, relatív</translation>
    </message>
    <message>
        <source>%1: automatic width, absolute</source>
        <translation>%1: automatikus szélesség, abszolút</translation>
    </message>
    <message>
        <source>%1: automatic height, absolute</source>
        <translation>%1: automatikus magasság, abszolút</translation>
    </message>
    <message>
        <source>start point</source>
        <translation>kezdőpont</translation>
    </message>
    <message>
        <source>mid point</source>
        <translation>középpont</translation>
    </message>
    <message>
        <source>end point</source>
        <translation>végpont</translation>
    </message>
    <message>
        <source>%1: %2, distance</source>
        <translation>%1: %2, távolság</translation>
    </message>
    <message>
        <source>%1: %2, A/D value</source>
        <translation>%1: %2, A/D érték</translation>
    </message>
    <message>
        <source>mask %1</source>
        <translation>%1. maszk</translation>
    </message>
    <message>
        <source>%1: %2, width</source>
        <translation>%1: %2, szélesség</translation>
    </message>
    <message>
        <source>Threshold settings initialised</source>
        <translation>Küszöbbeállítások inicializálva</translation>
    </message>
    <message>
        <source>Transmit peak amplitude</source>
        <translation>Adóimpulzus csúcsamplitúdója</translation>
    </message>
    <message>
        <source>Threshold gain</source>
        <translation>Küszöberősítés</translation>
    </message>
    <message>
        <source>Fixed threshold</source>
        <translation>Rögzített küszöb</translation>
    </message>
    <message>
        <source>User set</source>
        <translation>Felhasználói készlet</translation>
    </message>
    <message>
        <source>Calibration set</source>
        <translation>Kalibrációs készlet</translation>
    </message>
    <message>
        <source>Zero-level distance</source>
        <translation>Nullszint távolság</translation>
    </message>
    <message>
        <source>Measured value assigned to 4mA</source>
        <translation>4 mA-hez rendelt mért érték</translation>
    </message>
    <message>
        <source>Measured value assigned to 20mA</source>
        <translation>20 mA-hez rendelt mért érték</translation>
    </message>
    <message>
        <source>Threshold offset</source>
        <translation>Küszöb eltolás</translation>
    </message>
    <message>
        <source>Detected peaks number</source>
        <translation>Észlelt csúcsok száma</translation>
    </message>
    <message>
        <source>Selected echo power</source>
        <translation>A kiválasztott visszhang teljesítménye</translation>
    </message>
    <message>
        <source>Echo loss / shooting rate</source>
        <translation>Visszhangvesztés / mérési arány</translation>
    </message>
    <message>
        <source>Level change speed</source>
        <translation>Szintváltozás sebessége</translation>
    </message>
    <message>
        <source>Hardware code</source>
        <translation>Hardverkód</translation>
    </message>
    <message>
        <source>Sample of the transmit pulse&apos;s rise</source>
        <translation>Az adóimpulzus felfutásának mintája</translation>
    </message>
    <message>
        <source>Distance of one sample</source>
        <translation>Egy minta távolsága</translation>
    </message>
    <message>
        <source>Second distance correction</source>
        <translation>Második távolságkorrekció</translation>
    </message>
    <message>
        <source>Calibrated distance offset</source>
        <translation>Kalibrált távolságeltolás</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>minta</translation>
    </message>
</context>
<context>
    <name>THART_QelY320MeasBlock</name>
    <message>
        <source>No echo</source>
        <translation>Nincs visszhang</translation>
    </message>
    <message>
        <source>EEProm comm. error, HW error</source>
        <translation>EEPROM kommunikációs hiba, HW hiba</translation>
    </message>
    <message>
        <source>EEProm checksum error, Logical error in any block</source>
        <translation>EEPROM ellenőrzőösszeg-hiba, logikai hiba valamelyik blokkban</translation>
    </message>
    <message>
        <source>VM table error: L values monotonicity error</source>
        <translation>VM táblázat hiba: az L értékek nem monotonok</translation>
    </message>
    <message>
        <source>VM table error: R values monotonicity error</source>
        <translation>VM táblázat hiba: az R értékek nem monotonok</translation>
    </message>
    <message>
        <source>VM table error: Item count &lt; 2</source>
        <translation>VM táblázat hiba: az elemek száma &lt; 2</translation>
    </message>
    <message>
        <source>VM table error: table overloaded</source>
        <translation>VM táblázat hiba: a táblázat túltelt</translation>
    </message>
    <message>
        <source>EEPROM was uninitialized, Factory defaulted</source>
        <translation>Az EEPROM inicializálatlan volt, gyári alapértékre állítva</translation>
    </message>
    <message>
        <source>Long fall, Long finish</source>
        <translation>Hosszú esés, hosszú lecsengés</translation>
    </message>
    <message>
        <source>TANK full</source>
        <translation>TARTÁLY tele</translation>
    </message>
    <message>
        <source>Echo in far blocking range</source>
        <translation>Visszhang a távoli kitakarási tartományban</translation>
    </message>
    <message>
        <source>Temperature sensor error</source>
        <translation>Hőmérséklet-érzékelő hiba</translation>
    </message>
    <message>
        <source>Calculation overflow or display formating error</source>
        <translation>Számítási túlcsordulás vagy kijelzés-formázási hiba</translation>
    </message>
    <message>
        <source>Relay state update error</source>
        <translation>Relé állapotfrissítési hiba</translation>
    </message>
    <message>
        <source>Internal integrity error</source>
        <translation>Belső integritási hiba</translation>
    </message>
    <message>
        <source>Sensor power faliure</source>
        <translation>Érzékelő tápellátási hiba</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Távolság</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Térfogat</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Tömeg</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Áramlás</translation>
    </message>
    <message>
        <source>Ullage volume</source>
        <translation>Üres térfogat</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>Táv</translation>
    </message>
    <message>
        <source>Lev</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Vol</source>
        <translation>Térf</translation>
    </message>
    <message>
        <source>UVol</source>
        <translation>ÜTérf</translation>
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
        <translation>Hangsebesség...</translation>
    </message>
    <message>
        <source>Sound Velocity table</source>
        <translation>Hangsebesség-táblázat</translation>
    </message>
    <message>
        <source>Material (Gas) Name</source>
        <translation>Anyag (gáz) neve</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Képlet</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>The following table contains the sound velocity of various gases measured at 20°C !</source>
        <translation>Az alábbi táblázat különféle gázok 20 °C-on mért hangsebességét tartalmazza!</translation>
    </message>
    <message>
        <source>1ft=0.3048 meter</source>
        <translation>1 ft = 0,3048 méter</translation>
    </message>
    <message>
        <source>meter/ft</source>
        <translation>méter/ft</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sound Velocity</source>
        <translation>Hangsebesség</translation>
    </message>
</context>
<context>
    <name>TListMapViewerForm</name>
    <message>
        <source>Echo Diagram - Diagram Viewer</source>
        <translation>Visszhangdiagram – diagrammegjelenítő</translation>
    </message>
    <message>
        <source>Device Echo map data file|*.dat</source>
        <translation>Készülék visszhangtérkép-adatfájl|*.dat</translation>
    </message>
    <message>
        <source>Amplitude [ADInc.]</source>
        <translation>Amplitúdó [AD növ.]</translation>
    </message>
    <message>
        <source>AD inc.</source>
        <translation>AD növ.</translation>
    </message>
    <message>
        <source>Threshold (AD inc.)</source>
        <translation>Küszöb (AD növ.)</translation>
    </message>
    <message>
        <source>Echo list (AD inc.)</source>
        <translation>Visszhanglista (AD növ.)</translation>
    </message>
    <message>
        <source>Selected peak</source>
        <translation>Kiválasztott csúcs</translation>
    </message>
    <message>
        <source>Proximity measurement is active.</source>
        <translation>Közelmérés aktív.</translation>
    </message>
    <message>
        <source>Max. Distance (P%0.2d=%0.3f%s)</source>
        <translation>Max. távolság (P%0.2d=%0.3f%s)</translation>
    </message>
    <message>
        <source>Zero-level Distance (P%0.2d=%0.3f%s)</source>
        <translation>Nullszint távolság (P%0.2d=%0.3f%s)</translation>
    </message>
    <message>
        <source>Dead zone<byte value="xd"/>(Min. Distance, P%0.2d=%0.3f%s)</source>
        <translation>Holtsáv<byte value="xd"/>(Min. távolság, P%0.2d=%0.3f%s)</translation>
    </message>
    <message>
        <source>Load echo data from file...</source>
        <translation>Visszhangadatok betöltése fájlból...</translation>
    </message>
    <message>
        <source>ADInc.</source>
        <translation>AD növ.</translation>
    </message>
    <message>
        <source>Echo Diagram - Diagram Viewer - %1</source>
        <translation>Visszhangdiagram – diagrammegjelenítő – %1</translation>
    </message>
</context>
<context>
    <name>TLogForm</name>
    <message>
        <source>Log Window</source>
        <translation>Naplóablak</translation>
    </message>
    <message>
        <source>Communication Log.</source>
        <translation>Kommunikációs napló.</translation>
    </message>
    <message>
        <source>Error Log.</source>
        <translation>Hibanapló.</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Hibakeresés</translation>
    </message>
    <message>
        <source>Systime</source>
        <translation>Rendszeridő</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Osztály</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Üzenet</translation>
    </message>
    <message>
        <source>Text file|*.txt</source>
        <translation>Szövegfájl|*.txt</translation>
    </message>
    <message>
        <source> - Node [%0.2d]</source>
        <translation> – csomópont [%0.2d]</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Copy|Copies the selection and puts it on the Clipboard</source>
        <translation>Másolás|A kijelölést a vágólapra másolja</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Összes kijelölése</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation>Mentés fájlba...</translation>
    </message>
    <message>
        <source>Auto append to file</source>
        <translation>Automatikus hozzáfűzés a fájlhoz</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Sikeres mentés.</translation>
    </message>
    <message>
        <source>Continue saving the file was last used?<byte value="xd"/>
Last used file is: %s</source>
        <translation>Folytatja a mentést a legutóbb használt fájlba?<byte value="xd"/>
Legutóbb használt fájl: %s</translation>
    </message>
    <message>
        <source>Error!<byte value="xd"/>
Create or open the specified file failed!</source>
        <translation>Hiba!<byte value="xd"/>
A megadott fájl létrehozása vagy megnyitása sikertelen!</translation>
    </message>
    <message>
        <source>Save the log to file...</source>
        <translation>Napló mentése fájlba...</translation>
    </message>
</context>
<context>
    <name>TLoggerFrame</name>
    <message>
        <source>This feature is not available for this type of device!</source>
        <translation>Ez a funkció ennél a készüléktípusnál nem érhető el!</translation>
    </message>
    <message>
        <source>Logging mode - Operating mode:</source>
        <translation>Naplózási mód – üzemmód:</translation>
    </message>
    <message>
        <source>No logging</source>
        <translation>Nincs naplózás</translation>
    </message>
    <message>
        <source>Linear logging</source>
        <translation>Lineáris naplózás</translation>
    </message>
    <message>
        <source>Event-controlled logging when the primary value changes</source>
        <translation>Eseményvezérelt naplózás az elsődleges érték változásakor</translation>
    </message>
    <message>
        <source>Event-controlled logging when primary value changes</source>
        <translation>Eseményvezérelt naplózás az elsődleges érték változásakor</translation>
    </message>
    <message>
        <source>Event-controlled logging when the primary value gets out of range</source>
        <translation>Eseményvezérelt naplózás, ha az elsődleges érték kilép a tartományból</translation>
    </message>
    <message>
        <source>Logging of errors and warnings</source>
        <translation>Hibák és figyelmeztetések naplózása</translation>
    </message>
    <message>
        <source>Logging of all errors and warnings</source>
        <translation>Az összes hiba és figyelmeztetés naplózása</translation>
    </message>
    <message>
        <source>Logging of errors only</source>
        <translation>Csak a hibák naplózása</translation>
    </message>
    <message>
        <source>Logging of NoEcho only</source>
        <translation>Csak a &quot;Nincs visszhang&quot; naplózása</translation>
    </message>
    <message>
        <source>Logging of changes in status</source>
        <translation>Állapotváltozások naplózása</translation>
    </message>
    <message>
        <source>Logging of change in status</source>
        <translation>Állapotváltozás naplózása</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Real-time clock:</source>
        <translation>Valós idejű óra:</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>Rendszeridő</translation>
    </message>
    <message>
        <source>Set the current system time</source>
        <translation>Az aktuális rendszeridő beállítása</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Év:</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>Hónap:</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Nap:</translation>
    </message>
    <message>
        <source>Clock:</source>
        <translation>Idő:</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>perc</translation>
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
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
</context>
<context>
    <name>TLx550ProDevTankSiloFrame</name>
    <message>
        <source>Calculation Mode:</source>
        <translation>Számítási mód:</translation>
    </message>
    <message>
        <source>Formula (P40-46)</source>
        <translation>Képlet (P40-46)</translation>
    </message>
</context>
<context>
    <name>TMUT847AdditionalModemSettingsForm</name>
    <message>
        <source>Modem additional settings...</source>
        <translation>További modembeállítások...</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infó</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verzió:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Serial communication mode:</source>
        <translation>Soros kommunikációs mód:</translation>
    </message>
    <message>
        <source>Bluetooth modul state</source>
        <translation>Bluetooth modul állapota</translation>
    </message>
    <message>
        <source>Modem settings</source>
        <translation>Modembeállítások</translation>
    </message>
    <message>
        <source>Loop power &amp;&amp; RS settings:</source>
        <translation>Huroktáplálás &amp;&amp; RS beállítások:</translation>
    </message>
    <message>
        <source>Read Modem version, status and settings info</source>
        <translation>A modem verziójának, állapotának és beállításainak olvasása</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Reset modem settings to default (Send reset command)</source>
        <translation>Modembeállítások visszaállítása alapértékre (visszaállító parancs küldése)</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Beállítások visszaállítása</translation>
    </message>
    <message>
        <source>Bluetooth module settings</source>
        <translation>Bluetooth modul beállításai</translation>
    </message>
    <message>
        <source>Bluetooth module state:</source>
        <translation>Bluetooth modul állapota:</translation>
    </message>
    <message>
        <source>Bluetooth additional name:</source>
        <translation>További Bluetooth név:</translation>
    </message>
    <message>
        <source>Set Name</source>
        <translation>Név beállítása</translation>
    </message>
    <message>
        <source>Bluetooth pairing PIN code:</source>
        <translation>Bluetooth párosítási PIN-kód:</translation>
    </message>
    <message>
        <source>Change PIN code</source>
        <translation>PIN-kód módosítása</translation>
    </message>
    <message>
        <source>Special commands</source>
        <translation>Speciális parancsok</translation>
    </message>
    <message>
        <source>Switch to Bluetooth-serial mode</source>
        <translation>Váltás Bluetooth-soros módba</translation>
    </message>
    <message>
        <source>Switch to BT-serial mode</source>
        <translation>Váltás BT-soros módba</translation>
    </message>
    <message>
        <source>Switch to USB-serial mode</source>
        <translation>Váltás USB-soros módba</translation>
    </message>
    <message>
        <source>Switch the modem in standby mode</source>
        <translation>A modem készenléti módba kapcsolása</translation>
    </message>
    <message>
        <source>Switch to sleep mode</source>
        <translation>Váltás alvó módba</translation>
    </message>
    <message>
        <source>If the settings are changed automatically sends them...</source>
        <translation>A módosított beállítások automatikus küldése...</translation>
    </message>
    <message>
        <source>Send settings immediately</source>
        <translation>Beállítások azonnali küldése</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Loop Power &amp; RS Off</source>
        <translation>Huroktáplálás &amp; RS ki</translation>
    </message>
    <message>
        <source>Loop Power &amp; RS On</source>
        <translation>Huroktáplálás &amp; RS be</translation>
    </message>
    <message>
        <source>Only RS On</source>
        <translation>Csak RS be</translation>
    </message>
    <message>
        <source>BT Module Off</source>
        <translation>BT modul ki</translation>
    </message>
    <message>
        <source>BT Module On</source>
        <translation>BT modul be</translation>
    </message>
    <message>
        <source>Open the communication port is in progress...</source>
        <translation>A kommunikációs port megnyitása folyamatban...</translation>
    </message>
    <message>
        <source>Status: %d</source>
        <translation>Állapot: %d</translation>
    </message>
    <message>
        <source>Error: %d</source>
        <translation>Hiba: %d</translation>
    </message>
    <message>
        <source>USB-serial</source>
        <translation>USB-soros</translation>
    </message>
    <message>
        <source>BT-serial</source>
        <translation>BT-soros</translation>
    </message>
    <message>
        <source>BT module Ok, present.</source>
        <translation>BT modul rendben, jelen van.</translation>
    </message>
    <message>
        <source>BT module not present.</source>
        <translation>BT modul nincs jelen.</translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
Are you sure that the modem switches to standby mode? <byte value="xd"/>
If the modem switches to standby (sleep) mode it is referred to as the modem only to wake up pressing the buttons found on the side or by reconnecting!</source>
        <translation>Figyelem!<byte value="xd"/>
Biztosan készenléti módba kapcsolja a modemet? <byte value="xd"/>
Készenléti (alvó) módból a modem csak az oldalán található gombok megnyomásával vagy újracsatlakoztatással ébreszthető fel!</translation>
    </message>
    <message>
        <source>Can not find selectable communications port with Bluetooth!<byte value="xd"/>
Please check your Bluetooth modem and/or a pair of!</source>
        <translation>Nem található választható Bluetooth kommunikációs port!<byte value="xd"/>
Kérem, ellenőrizze a Bluetooth modemet és/vagy a párosítását!</translation>
    </message>
    <message>
        <source>Automatically it failed to find Bluetooth modem for your USB communication port!<byte value="xd"/>
Please check your Bluetooth modem and/or a pair of!</source>
        <translation>Az USB kommunikációs porthoz nem sikerült automatikusan Bluetooth modemet találni!<byte value="xd"/>
Kérem, ellenőrizze a Bluetooth modemet és/vagy a párosítását!</translation>
    </message>
    <message>
        <source>Or you want to choose your existing Bluetooth ports one?<byte value="xd"/>
<byte value="xd"/>
Attention!<byte value="xd"/>
In this case, &quot;foreign&quot; Bluetooth (not part of the modem currently being used) ports can be selected!</source>
        <translation>Vagy a meglévő Bluetooth portjai közül szeretne választani?<byte value="xd"/>
<byte value="xd"/>
Figyelem!<byte value="xd"/>
Ebben az esetben &quot;idegen&quot; (nem a használt modemhez tartozó) Bluetooth portok is kiválaszthatók!</translation>
    </message>
    <message>
        <source>Ok - Communication log Enabled</source>
        <translation>OK – kommunikációs napló bekapcsolva</translation>
    </message>
    <message>
        <source>Are you sure abort the current process?</source>
        <translation>Biztosan megszakítja a folyamatot?</translation>
    </message>
    <message>
        <source>The settings changed but not saved!<byte value="xd"/>
Are you sure exit whitout save the changed settings?</source>
        <translation>A beállítások megváltoztak, de nincsenek mentve!<byte value="xd"/>
Biztosan kilép a módosított beállítások mentése nélkül?</translation>
    </message>
    <message>
        <source>Settings read / write...</source>
        <translation>Beállítások olvasása / írása...</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Hiba: </translation>
    </message>
    <message>
        <source>The modem settings read failed!<byte value="xd"/>
Please check the modem and try again!</source>
        <translation>A modembeállítások olvasása sikertelen!<byte value="xd"/>
Kérem, ellenőrizze a modemet, és próbálja újra!</translation>
    </message>
    <message>
        <source>No Error Cmd Successfull</source>
        <translation>Nincs hiba, a parancs sikeres</translation>
    </message>
    <message>
        <source>Device Port Not Open</source>
        <translation>A készülék portja nincs megnyitva</translation>
    </message>
    <message>
        <source>Device Busy</source>
        <translation>A készülék foglalt</translation>
    </message>
    <message>
        <source>No Answer - TimeOut</source>
        <translation>Nincs válasz - időtúllépés</translation>
    </message>
    <message>
        <source>Unknow Command</source>
        <translation>Ismeretlen parancs</translation>
    </message>
    <message>
        <source>Command Length Error</source>
        <translation>Parancshossz-hiba</translation>
    </message>
    <message>
        <source>Command Checksum Error</source>
        <translation>Parancs-ellenőrzőösszeg hiba</translation>
    </message>
    <message>
        <source>Illegal Command Error</source>
        <translation>Érvénytelen parancs</translation>
    </message>
    <message>
        <source>Illegal Baud Error</source>
        <translation>Érvénytelen adatátviteli sebesség</translation>
    </message>
    <message>
        <source>No Data Frame To Send</source>
        <translation>Nincs küldendő adatkeret</translation>
    </message>
    <message>
        <source>Send Data Not Successfull</source>
        <translation>Az adatküldés sikertelen</translation>
    </message>
    <message>
        <source>Frame Error</source>
        <translation>Keret hiba</translation>
    </message>
    <message>
        <source>Command Slave Error</source>
        <translation>Slave parancshiba</translation>
    </message>
    <message>
        <source>Not Compatible Device</source>
        <translation>Nem kompatibilis készülék</translation>
    </message>
    <message>
        <source>Dev. Answered Error - See Error Code</source>
        <translation>A készülék hibát válaszolt - lásd a hibakódot</translation>
    </message>
    <message>
        <source>This Cmd. Not Implemented This Comm. Mode</source>
        <translation>Ez a parancs ebben a kommunikációs módban nem érhető el</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Ismeretlen hiba</translation>
    </message>
    <message>
        <source>Try Open Port But Error Open Port</source>
        <translation>A port megnyitása nem sikerült</translation>
    </message>
    <message>
        <source>The default PIN code is %1</source>
        <translation>Az alapértelmezett PIN-kód: %1</translation>
    </message>
    <message>
        <source>Settings sent.</source>
        <translation>Beállítások elküldve.</translation>
    </message>
    <message>
        <source>The settings were not sent to the modem.</source>
        <translation>A beállítások nem lettek elküldve a modemnek.</translation>
    </message>
    <message>
        <source>Settings read.</source>
        <translation>Beállítások kiolvasva.</translation>
    </message>
    <message>
        <source>The modem&apos;s settings were not read.</source>
        <translation>A modem beállításai nem lettek kiolvasva.</translation>
    </message>
    <message>
        <source>Loop power and RS sent.</source>
        <translation>Huroktáplálás és RS elküldve.</translation>
    </message>
    <message>
        <source>The loop power and RS settings were not sent to the modem.</source>
        <translation>A huroktáplálás és az RS beállításai nem lettek elküldve a modemnek.</translation>
    </message>
    <message>
        <source>Bluetooth module on.</source>
        <translation>Bluetooth modul be.</translation>
    </message>
    <message>
        <source>Bluetooth module off.</source>
        <translation>Bluetooth modul ki.</translation>
    </message>
    <message>
        <source>The Bluetooth module was not switched on.</source>
        <translation>A Bluetooth modul nem kapcsolt be.</translation>
    </message>
    <message>
        <source>The Bluetooth module was not switched off.</source>
        <translation>A Bluetooth modul nem kapcsolt ki.</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; set.</source>
        <translation>&quot;%1&quot; név beállítva.</translation>
    </message>
    <message>
        <source>The Bluetooth name was not set.</source>
        <translation>A Bluetooth név nem lett beállítva.</translation>
    </message>
    <message>
        <source>PIN code changed.</source>
        <translation>PIN-kód módosítva.</translation>
    </message>
    <message>
        <source>The PIN code was not changed.</source>
        <translation>A PIN-kód nem módosult.</translation>
    </message>
    <message>
        <source>Settings reset to defaults.</source>
        <translation>Beállítások visszaállítva alapértékre.</translation>
    </message>
    <message>
        <source>The modem&apos;s settings were not reset.</source>
        <translation>A modem beállításai nem lettek visszaállítva.</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>Semmi sem lett elküldve.</translation>
    </message>
    <message>
        <source>Standby (sleep) mode.</source>
        <translation>Készenléti (alvó) mód.</translation>
    </message>
    <message>
        <source>The modem did not confirm the switch to standby (sleep) mode.</source>
        <translation>A modem nem erősítette meg a készenléti (alvó) módba kapcsolást.</translation>
    </message>
    <message>
        <source>The modem is in standby (sleep) mode now.<byte value="xd"/>
It wakes up only by the buttons on its side or when it is connected again.</source>
        <translation>A modem most készenléti (alvó) módban van.<byte value="xd"/>
Csak az oldalán lévő gombokkal vagy újracsatlakoztatással ébreszthető fel.</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Tétlen</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Vár</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>Rx</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>TimeOut</source>
        <translation>Időtúllépés</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Idle-StepNextCmd</source>
        <translation>Tétlen – következő parancs</translation>
    </message>
    <message>
        <source>WaitBTFound</source>
        <translation>Vár a BT-modulra</translation>
    </message>
    <message>
        <source>WaitSwitchToBTSerMode</source>
        <translation>Vár a BT soros módra</translation>
    </message>
    <message>
        <source>WaitConnectTo</source>
        <translation>Vár a kapcsolatra</translation>
    </message>
    <message>
        <source>The communication port %1 disappeared or no longer exists!<byte value="xd"/>
Check the Modem and / or the communication port!</source>
        <translation>A kommunikációs port (%1) eltűnt vagy már nem létezik!<byte value="xd"/>
Ellenőrizze a modemet és/vagy a kommunikációs portot!</translation>
    </message>
    <message>
        <source>Ok - Communication log Disabled</source>
        <translation>OK – kommunikációs napló kikapcsolva</translation>
    </message>
</context>
<context>
    <name>TMUT847SelectedBTPortForm</name>
    <message>
        <source>Selected Bluetooth Comport...</source>
        <translation>Kiválasztott Bluetooth COM port...</translation>
    </message>
    <message>
        <source>Please select from the list of Bluetooth communications port which they subsequently want to use!</source>
        <translation>Kérem, válassza ki a listából, melyik Bluetooth kommunikációs portot kívánja ezután használni!</translation>
    </message>
    <message>
        <source>Selected Comport:</source>
        <translation>Kiválasztott COM port:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Please select Comport!</source>
        <translation>Kérem, válasszon COM portot!</translation>
    </message>
</context>
<context>
    <name>TMeasureConfig2FrameY320</name>
    <message>
        <source>Tertiary value source (TV):</source>
        <translation>Harmadlagos érték forrása (TV):</translation>
    </message>
    <message>
        <source>Quaternary value source (QV):</source>
        <translation>Negyedleges érték forrása (QV):</translation>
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
        <translation>perc</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>óra</translation>
    </message>
    <message>
        <source>day</source>
        <translation>nap</translation>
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
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Measured distance</source>
        <translation>Mért távolság</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Sensig distance (P03)</source>
        <translation>Érzékelési távolság (P03)</translation>
    </message>
    <message>
        <source>Measuring distances</source>
        <translation>Mérési távolságok</translation>
    </message>
    <message>
        <source>Zero-level dist.:</source>
        <translation>Nullszint távolság:</translation>
    </message>
    <message>
        <source>Zero-level distance (P04)</source>
        <translation>Nullszint távolság (P04)</translation>
    </message>
    <message>
        <source>Minimum (P05):</source>
        <translation>Minimum (P05):</translation>
    </message>
    <message>
        <source>Sensing distance:</source>
        <translation>Érzékelési távolság:</translation>
    </message>
    <message>
        <source>Max. sensing distance (P03)</source>
        <translation>Max. érzékelési távolság (P03)</translation>
    </message>
    <message>
        <source>Blocking</source>
        <translation>Kitakarás</translation>
    </message>
    <message>
        <source>Far end (P06):</source>
        <translation>Távoli vég (P06):</translation>
    </message>
    <message>
        <source>If the value is zero, then far end blocking is disabled.</source>
        <translation>Nulla érték esetén a távoli végi kitakarás ki van kapcsolva.</translation>
    </message>
    <message>
        <source>Measurement mode (PV source):</source>
        <translation>Mérési mód (PV forrás):</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Hőmérséklet:</translation>
    </message>
    <message>
        <source>Volume units:</source>
        <translation>Térfogategységek:</translation>
    </message>
    <message>
        <source>Mass units:</source>
        <translation>Tömegegységek:</translation>
    </message>
    <message>
        <source>Flow units:</source>
        <translation>Áramlási egységek:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Idő:</translation>
    </message>
    <message>
        <source>Secondary value source (SV):</source>
        <translation>Másodlagos érték forrása (SV):</translation>
    </message>
    <message>
        <source>TOT units:</source>
        <translation>TOT egységek:</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Távolság</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Térfogat</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Tömeg</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Áramlás</translation>
    </message>
    <message>
        <source>Ullage Volume</source>
        <translation>Üres térfogat</translation>
    </message>
    <message>
        <source>Level%</source>
        <translation>Szint%</translation>
    </message>
    <message>
        <source>Volume%</source>
        <translation>Térfogat%</translation>
    </message>
</context>
<context>
    <name>TMeasureConfigFrame_Lx330</name>
    <message>
        <source>Echo strength</source>
        <translation>Visszhangerősség</translation>
    </message>
    <message>
        <source>Current output</source>
        <translation>Áramkimenet</translation>
    </message>
    <message>
        <source>No rounding</source>
        <translation>Nincs kerekítés</translation>
    </message>
    <message>
        <source>Bargraph mode</source>
        <translation>Oszlopdiagram mód</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Mérési mód</translation>
    </message>
    <message>
        <source>Engineering units</source>
        <translation>Mértékegységek</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Programmed measuring range of the applications</source>
        <translation>Az alkalmazás programozott méréstartománya</translation>
    </message>
    <message>
        <source>Measured distance</source>
        <translation>Mért távolság</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Kerekítés</translation>
    </message>
    <message>
        <source>Measuring distances</source>
        <translation>Mérési távolságok</translation>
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
        <translation>Kitakarás</translation>
    </message>
    <message>
        <source>Far end (P6):</source>
        <translation>Távoli vég (P6):</translation>
    </message>
    <message>
        <source>If the value is zero, does not active the far end blocking.</source>
        <translation>Nulla érték esetén a távoli végi kitakarás nem aktív.</translation>
    </message>
</context>
<context>
    <name>TMeasureConfigFrame_TM450</name>
    <message>
        <source>Diagram</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Detection delay</source>
        <translation>Észlelési késleltetés</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Holtsáv</translation>
    </message>
    <message>
        <source>Current output</source>
        <translation>Áramkimenet</translation>
    </message>
    <message>
        <source>Probe length</source>
        <translation>Szondahossz</translation>
    </message>
    <message>
        <source>True tank height</source>
        <translation>Valós tartálymagasság</translation>
    </message>
    <message>
        <source>Measuring distances</source>
        <translation>Mérési távolságok</translation>
    </message>
    <message>
        <source>Tank height:</source>
        <translation>Tartálymagasság:</translation>
    </message>
    <message>
        <source>Probe length:</source>
        <translation>Szondahossz:</translation>
    </message>
    <message>
        <source>Dead zone:</source>
        <translation>Holtsáv:</translation>
    </message>
    <message>
        <source>Detection delay:</source>
        <translation>Észlelési késleltetés:</translation>
    </message>
</context>
<context>
    <name>TMeasureConfigFrame_Y310</name>
    <message>
        <source>Measurement mode</source>
        <translation>Mérési mód</translation>
    </message>
    <message>
        <source>Engineering units</source>
        <translation>Mértékegységek</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Programmed value of P04</source>
        <translation>A P04 programozott értéke</translation>
    </message>
    <message>
        <source>Measured distance</source>
        <translation>Mért távolság</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Dead Zone (P5)</source>
        <translation>Holtsáv (P5)</translation>
    </message>
    <message>
        <source>Measuring distances</source>
        <translation>Mérési távolságok</translation>
    </message>
    <message>
        <source>Maximum (P4):</source>
        <translation>Maximum (P4):</translation>
    </message>
    <message>
        <source>Blocking</source>
        <translation>Kitakarás</translation>
    </message>
    <message>
        <source>Dead Zone (P5):</source>
        <translation>Holtsáv (P5):</translation>
    </message>
</context>
<context>
    <name>TMeasureOptimalizeFrameY320</name>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Level descent rate (emptying speed):</source>
        <translation>Szintcsökkenési sebesség (ürítési sebesség):</translation>
    </message>
    <message>
        <source>Level elevation rate (filling speed):</source>
        <translation>Szintemelkedési sebesség (töltési sebesség):</translation>
    </message>
    <message>
        <source>Damping time:</source>
        <translation>Csillapítási idő:</translation>
    </message>
    <message>
        <source>Threshold offset:</source>
        <translation>Küszöbeltolás:</translation>
    </message>
    <message>
        <source>Specific gravity:</source>
        <translation>Fajsúly:</translation>
    </message>
    <message>
        <source>Echo selection</source>
        <translation>Visszhangválasztás</translation>
    </message>
    <message>
        <source>Selection of Echo within the measuring window:</source>
        <translation>Visszhang kiválasztása a mérési ablakban:</translation>
    </message>
    <message>
        <source>Measurement loss management</source>
        <translation>Mérésvesztés kezelése</translation>
    </message>
    <message>
        <source>Error delay:</source>
        <translation>Hibakésleltetés:</translation>
    </message>
    <message>
        <source>Echo loss handling:</source>
        <translation>Visszhangvesztés kezelése:</translation>
    </message>
</context>
<context>
    <name>TMeasureOptimalizeFrame_Lx330</name>
    <message>
        <source>Angle of repose</source>
        <translation>Rézsűszög</translation>
    </message>
    <message>
        <source>No angle of repose</source>
        <translation>Nincs rézsűszög</translation>
    </message>
    <message>
        <source>Below 15°</source>
        <translation>15° alatt</translation>
    </message>
    <message>
        <source>Over 15°</source>
        <translation>15° felett</translation>
    </message>
    <message>
        <source>Dome Top Tank Compensation</source>
        <translation>Kupolás tetejű tartály kompenzációja</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Állapot:</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Csillapítás</translation>
    </message>
    <message>
        <source>No damping</source>
        <translation>Nincs csillapítás</translation>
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
        <translation>Célkövetési sebesség</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Normál</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Gyors</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Speciális</translation>
    </message>
    <message>
        <source>Selection of Echo within the measuring window</source>
        <translation>Visszhang kiválasztása a mérési ablakban</translation>
    </message>
    <message>
        <source>With the highest amplitude</source>
        <translation>A legnagyobb amplitúdójú</translation>
    </message>
    <message>
        <source>First one</source>
        <translation>Az első</translation>
    </message>
    <message>
        <source>Largest one</source>
        <translation>A legnagyobb</translation>
    </message>
    <message>
        <source>Echo-loss handling</source>
        <translation>Visszhangvesztés kezelése</translation>
    </message>
    <message>
        <source>Delayed</source>
        <translation>Késleltetett</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Advance to full</source>
        <translation>Tele állapotra lépés</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Azonnali</translation>
    </message>
    <message>
        <source>No echo-loss indication in case of empty tank/silo</source>
        <translation>Üres tartálynál/silónál nincs visszhangvesztés-jelzés</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Level elevation rate (filling speed):</source>
        <translation>Szintemelkedési sebesség (töltési sebesség):</translation>
    </message>
    <message>
        <source>Level descent rate (emptying speed):</source>
        <translation>Szintcsökkenési sebesség (ürítési sebesség):</translation>
    </message>
    <message>
        <source>Blocking out of disturbing objects</source>
        <translation>Zavaró tárgyak kitakarása</translation>
    </message>
    <message>
        <source>Blocking out of object #2:</source>
        <translation>2. tárgy kitakarása:</translation>
    </message>
    <message>
        <source>Blocking out of object #1:</source>
        <translation>1. tárgy kitakarása:</translation>
    </message>
    <message>
        <source>Sound velocity at 20°C</source>
        <translation>Hangsebesség 20 °C-on</translation>
    </message>
    <message>
        <source>Sound velocity - material selection table</source>
        <translation>Hangsebesség – anyagválasztó táblázat</translation>
    </message>
    <message>
        <source>Manual echo selection</source>
        <translation>Kézi visszhangválasztás</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Sűrűség</translation>
    </message>
    <message>
        <source>Medium desinty</source>
        <translation>A közeg sűrűsége</translation>
    </message>
</context>
<context>
    <name>TMeasureOptimalizeFrame_TM450</name>
    <message>
        <source>Damping time</source>
        <translation>Csillapítási idő</translation>
    </message>
    <message>
        <source>Damping time:</source>
        <translation>Csillapítási idő:</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>Input Distance</source>
        <translation>Bemeneti távolság</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Távolság:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
</context>
<context>
    <name>TMeasureOptimalizeFrame_Y310</name>
    <message>
        <source>Damping time</source>
        <translation>Csillapítási idő</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Density of the medium</source>
        <translation>A közeg sűrűsége</translation>
    </message>
    <message>
        <source>Specific gravity:</source>
        <translation>Fajsúly:</translation>
    </message>
    <message>
        <source>Selection of Echo within the measuring window</source>
        <translation>Visszhang kiválasztása a mérési ablakban</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Első</translation>
    </message>
    <message>
        <source>Highest Amplitude</source>
        <translation>Legnagyobb amplitúdó</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Utolsó</translation>
    </message>
    <message>
        <source>Threshold Value</source>
        <translation>Küszöbérték</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Level elevation rate (filling speed):</source>
        <translation>Szintemelkedési sebesség (töltési sebesség):</translation>
    </message>
    <message>
        <source>Level descent rate (emptying speed):</source>
        <translation>Szintcsökkenési sebesség (ürítési sebesség):</translation>
    </message>
    <message>
        <source>Background Echo Image</source>
        <translation>Háttér-visszhangkép</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Clear saved background image</source>
        <translation>Mentett háttérkép törlése</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Save background image</source>
        <translation>Háttérkép mentése</translation>
    </message>
    <message>
        <source>Using saved background image</source>
        <translation>Mentett háttérkép használata</translation>
    </message>
    <message>
        <source>Background image:</source>
        <translation>Háttérkép:</translation>
    </message>
    <message>
        <source>EchoLoss Delay time Settings</source>
        <translation>Visszhangvesztési késleltetési idő beállítása</translation>
    </message>
    <message>
        <source>Using EchoLoss Delay time</source>
        <translation>Visszhangvesztési késleltetési idő használata</translation>
    </message>
    <message>
        <source>EchoLoss Delay time:</source>
        <translation>Visszhangvesztési késleltetési idő:</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>Not Present</source>
        <translation>Nincs</translation>
    </message>
</context>
<context>
    <name>TModBusSettingsForm</name>
    <message>
        <source>ModBUS settings...</source>
        <translation>ModBUS beállítások...</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Cím:</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>Átviteli sebesség:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Páratlan</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Páros</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Paritás:</translation>
    </message>
    <message>
        <source>One Stop Bit</source>
        <translation>Egy stopbit</translation>
    </message>
    <message>
        <source>Two Stop Bits</source>
        <translation>Két stopbit</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Stopbitek:</translation>
    </message>
    <message>
        <source>Timeout time:</source>
        <translation>Válaszidő-korlát (ms):</translation>
    </message>
    <message>
        <source>Gap time:</source>
        <translation>Szünetidő:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>TModemWaitWindow</name>
    <message>
        <source>Device read / write in progress...</source>
        <translation>Készülék olvasása / írása folyamatban...</translation>
    </message>
</context>
<context>
    <name>TMyCustomMaskEditEx</name>
    <message>
        <source>Select All</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kivágás</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Beillesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>TMyParamItemHintWindow</name>
    <message>
        <source><byte value="xd"/>
Not assigned to parameter item!</source>
        <translation><byte value="xd"/>
Nincs paraméterhez rendelve!</translation>
    </message>
    <message>
        <source>greater than </source>
        <translation>nagyobb, mint </translation>
    </message>
    <message>
        <source>less than </source>
        <translation>kisebb, mint </translation>
    </message>
    <message>
        <source>Value is Not Valid!<byte value="xd"/>
The possible values is:</source>
        <translation>Az érték érvénytelen!<byte value="xd"/>
A lehetséges értékek:</translation>
    </message>
</context>
<context>
    <name>TMySpinEdit</name>
    <message>
        <source>Value must be between %0:g and %1:g</source>
        <translation>Az értéknek %0:g és %1:g között kell lennie</translation>
    </message>
    <message>
        <source>This value lies outside the field&apos;s range, %0:g to %1:g.</source>
        <translation>Ez az érték kívül esik a mező tartományán (%0:g – %1:g).</translation>
    </message>
    <message>
        <source>The parameter does not take this value.</source>
        <translation>A paraméter nem veheti fel ezt az értéket.</translation>
    </message>
    <message>
        <source>Value must be at least %0:g</source>
        <translation>Az érték nem lehet kisebb, mint %0:g</translation>
    </message>
    <message>
        <source>Value must be at most %0:g</source>
        <translation>Az érték nem lehet nagyobb, mint %0:g</translation>
    </message>
</context>
<context>
    <name>TNodeListForm</name>
    <message>
        <source>Open the communication port is in progress...</source>
        <translation>A kommunikációs port megnyitása folyamatban...</translation>
    </message>
    <message>
        <source>Devices list</source>
        <translation>Készüléklista</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Ssz.</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Gyártó</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Készülékazonosító</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Descriptor</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Üzenet</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Time Stamp</source>
        <translation>Időbélyeg</translation>
    </message>
    <message>
        <source>TX count</source>
        <translation>TX szám</translation>
    </message>
    <message>
        <source>RX count</source>
        <translation>RX szám</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Készülékbeállítások</translation>
    </message>
    <message>
        <source>Remote Programming</source>
        <translation>Távoli programozás</translation>
    </message>
    <message>
        <source>Load Settings from file...</source>
        <translation>Beállítások betöltése fájlból...</translation>
    </message>
    <message>
        <source>Load Device Settings from file</source>
        <translation>Készülékbeállítások betöltése fájlból</translation>
    </message>
    <message>
        <source>Save Settings to file...</source>
        <translation>Beállítások mentése fájlba...</translation>
    </message>
    <message>
        <source>Save Device Settings to file</source>
        <translation>Készülékbeállítások mentése fájlba</translation>
    </message>
    <message>
        <source>Trend Window On</source>
        <translation>Trendablak be</translation>
    </message>
    <message>
        <source>Show Device Trend Window</source>
        <translation>A készülék trendablakának megjelenítése</translation>
    </message>
    <message>
        <source>Trend Window Close</source>
        <translation>Trendablak bezárása</translation>
    </message>
    <message>
        <source>Close Device Trend Window</source>
        <translation>A készülék trendablakának bezárása</translation>
    </message>
    <message>
        <source>All Trend Window On</source>
        <translation>Összes trendablak be</translation>
    </message>
    <message>
        <source>Close All Trend Window</source>
        <translation>Összes trendablak bezárása</translation>
    </message>
    <message>
        <source>Show Device Status Window</source>
        <translation>Készülékállapot-ablak megjelenítése</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>Remote Calibration</source>
        <translation>Távoli kalibrálás</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Search device</source>
        <translation>Készülék keresése</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>Lekérdezés</translation>
    </message>
    <message>
        <source>Node Settings</source>
        <translation>Csomópont-beállítások</translation>
    </message>
    <message>
        <source>Log Window On/Off</source>
        <translation>Naplóablak be/ki</translation>
    </message>
    <message>
        <source>Hide Node</source>
        <translation>Csomópont elrejtése</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Jelölők</translation>
    </message>
    <message>
        <source>Show Markers Window</source>
        <translation>Jelölőablak megjelenítése</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Felvétel</translation>
    </message>
    <message>
        <source>Device Recording...</source>
        <translation>Készülékfelvétel...</translation>
    </message>
    <message>
        <source>Stop detect</source>
        <translation>Keresés leállítása</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>Készülék törlése</translation>
    </message>
    <message>
        <source>Measuring window On</source>
        <translation>Mérőablak be</translation>
    </message>
    <message>
        <source>All measuring window On</source>
        <translation>Összes mérőablak be</translation>
    </message>
    <message>
        <source>Close all measure window</source>
        <translation>Összes mérőablak bezárása</translation>
    </message>
    <message>
        <source>Select invert</source>
        <translation>Kijelölés megfordítása</translation>
    </message>
    <message>
        <source>Trend Window Exist</source>
        <translation>Trendablak létezik</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Leválasztás</translation>
    </message>
    <message>
        <source>Clear all device counters</source>
        <translation>Összes készülékszámláló törlése</translation>
    </message>
    <message>
        <source>Clear all Device TX, RX counters</source>
        <translation>Az összes készülék TX, RX számlálójának törlése</translation>
    </message>
    <message>
        <source>Clear Device counters</source>
        <translation>Készülékszámlálók törlése</translation>
    </message>
    <message>
        <source>Clear selected device TX, RX counters</source>
        <translation>A kiválasztott készülék TX, RX számlálóinak törlése</translation>
    </message>
    <message>
        <source>Device Setting</source>
        <translation>Készülékbeállítás</translation>
    </message>
    <message>
        <source>Device Calibration</source>
        <translation>Készülékkalibrálás</translation>
    </message>
    <message>
        <source>Node %0.2d[%s] - Device list...</source>
        <translation>Csomópont %0.2d[%s] – készüléklista...</translation>
    </message>
    <message>
        <source>Error! &quot;Polling Address&quot; conflict!</source>
        <translation>Hiba! &quot;Lekérdezési cím&quot; ütközés!</translation>
    </message>
    <message>
        <source>Add Device to list and create device object: </source>
        <translation>Készülék hozzáadása a listához és készülékobjektum létrehozása: </translation>
    </message>
    <message>
        <source>You can not disconnect because the polling is progressing now!</source>
        <translation>A leválasztás nem lehetséges, mert éppen lekérdezés folyik!</translation>
    </message>
    <message>
        <source>Detection process started... (Advanced detection mode...)</source>
        <translation>Keresés elindítva... (speciális keresési mód...)</translation>
    </message>
    <message>
        <source>Detection process started...</source>
        <translation>Keresés elindítva...</translation>
    </message>
    <message>
        <source>Scanning network...</source>
        <translation>Hálózat átvizsgálása...</translation>
    </message>
    <message>
        <source>Node %0.2d[%s]</source>
        <translation>Csomópont %0.2d[%s]</translation>
    </message>
    <message>
        <source>Device found</source>
        <translation>Készülék megtalálva</translation>
    </message>
    <message>
        <source>Device Not found</source>
        <translation>Készülék nem található</translation>
    </message>
    <message>
        <source>not found, go to next</source>
        <translation>nem található, tovább a következőre</translation>
    </message>
    <message>
        <source>found, go to next</source>
        <translation>megtalálva, tovább a következőre</translation>
    </message>
    <message>
        <source>Device found, not supported</source>
        <translation>Készülék megtalálva, nem támogatott</translation>
    </message>
    <message>
        <source>Detection process is complete, the number of devices found: %d</source>
        <translation>A keresés befejeződött, a talált készülékek száma: %d</translation>
    </message>
    <message>
        <source>Detection aborted, the communication port is gone, the number of devices found: %d</source>
        <translation>A keresés megszakadt, a kommunikációs port eltűnt, a talált készülékek száma: %d</translation>
    </message>
    <message>
        <source>Detection aborted by the User, the number of devices found: %d</source>
        <translation>A keresést a felhasználó megszakította, a talált készülékek száma: %d</translation>
    </message>
    <message>
        <source>Detection process is aborted! Error while searching: %s</source>
        <translation>A keresés megszakadt! Hiba keresés közben: %s</translation>
    </message>
    <message>
        <source>Polling User Max Timer Active! - Remaining time: %s</source>
        <translation>A lekérdezés felhasználói maximális időzítője aktív! – Hátralévő idő: %s</translation>
    </message>
    <message>
        <source>Polling Max Timer Active! - Remaining time: %s</source>
        <translation>A lekérdezés maximális időzítője aktív! – Hátralévő idő: %s</translation>
    </message>
    <message>
        <source>Error! Incorrect syntax for Tag fields!</source>
        <translation>Hiba! Hibás formátum a Címke mezőben!</translation>
    </message>
    <message>
        <source>Error! Incorrect syntax for Descriptor fields!</source>
        <translation>Hiba! Hibás formátum a Leírás mezőben!</translation>
    </message>
    <message>
        <source>Error! Incorrect syntax for Message fields!</source>
        <translation>Hiba! Hibás formátum az Üzenet mezőben!</translation>
    </message>
    <message>
        <source>Error! The &quot;address&quot; Only can be numbers!</source>
        <translation>Hiba! A &quot;cím&quot; csak szám lehet!</translation>
    </message>
    <message>
        <source>Error! The address used to be between 0 and %d!</source>
        <translation>Hiba! A címnek 0 és %d között kell lennie!</translation>
    </message>
    <message>
        <source>Error! Address conflict! The specified address (%d) is already in use!<byte value="xd"/>
To keep this a new address or change?</source>
        <translation>Hiba! Címütközés! A megadott cím (%d) már használatban van!<byte value="xd"/>
Megtartja ezt az új címet, vagy módosítja?</translation>
    </message>
    <message>
        <source>Too long, max length is: %d</source>
        <translation>Túl hosszú, a maximális hossz: %d</translation>
    </message>
    <message>
        <source>Error! Unable to open com port!</source>
        <translation>Hiba! A COM port nem nyitható meg!</translation>
    </message>
    <message>
        <source>Node [%0.2d]</source>
        <translation>Csomópont [%0.2d]</translation>
    </message>
    <message>
        <source>The device status query...</source>
        <translation>Készülékállapot lekérdezése...</translation>
    </message>
    <message>
        <source>Device parameters, settings reading...</source>
        <translation>Készülékparaméterek, beállítások kiolvasása...</translation>
    </message>
    <message>
        <source>Downloading the device settings...</source>
        <translation>Beállítások beírása a készülékbe...</translation>
    </message>
    <message>
        <source>Are you sure the process terminated?</source>
        <translation>Biztosan leállítja a folyamatot?</translation>
    </message>
    <message>
        <source>The device is write protected!<byte value="xd"/>
Remove the write protection and try again!</source>
        <translation>A készülék írásvédett!<byte value="xd"/>
Szüntesse meg az írásvédelmet, és próbálja újra!</translation>
    </message>
    <message>
        <source>Remote mode locked by manual menu!<byte value="xd"/>
Please exit from the device&apos;s manual menu<byte value="xd"/>
and try again!</source>
        <translation>A távoli módot a kézi menü zárolja!<byte value="xd"/>
Kérem, lépjen ki a készülék kézi menüjéből,<byte value="xd"/>
majd próbálja újra!</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Hiba: </translation>
    </message>
    <message>
        <source>The device is password protected!<byte value="xd"/>
The given password is wrong, enter the correct password and try again!</source>
        <translation>A készülék jelszóval védett!<byte value="xd"/>
A megadott jelszó hibás, adja meg a helyes jelszót, és próbálja újra!</translation>
    </message>
    <message>
        <source>Retry, process Cancel, or jump to the next item (Ignore)?</source>
        <translation>Újra, a folyamat megszakítása, vagy ugrás a következő elemre (Kihagyás)?</translation>
    </message>
    <message>
        <source>Reading the devices &quot;Tag&quot; processing...</source>
        <translation>A készülékek &quot;Címke&quot; mezőjének kiolvasása...</translation>
    </message>
    <message>
        <source>Double-click here to change the recording settings</source>
        <translation>Kattintson ide duplán a felvételi beállítások módosításához</translation>
    </message>
    <message>
        <source>Sampled</source>
        <translation>Mintavételezve</translation>
    </message>
    <message>
        <source>Remaining time of the start: %0.2d %s</source>
        <translation>Hátralévő idő az indításig: %0.2d %s</translation>
    </message>
    <message>
        <source>Remaining time of the next sampling: %s</source>
        <translation>Következő mintavételig: %s</translation>
    </message>
    <message>
        <source>End: %s</source>
        <translation>Vége: %s</translation>
    </message>
    <message>
        <source>Wait for the start date.</source>
        <translation>Várakozás a kezdési időpontra.</translation>
    </message>
    <message>
        <source>Start: %s</source>
        <translation>Kezdés: %s</translation>
    </message>
    <message>
        <source>Wait for the start signal.</source>
        <translation>Várakozás az indítójelre.</translation>
    </message>
    <message>
        <source>Wait for the next sample time.</source>
        <translation>Várakozás a következő mintavételi időpontra.</translation>
    </message>
    <message>
        <source>Recording Stop (Period has expired)</source>
        <translation>Felvétel leállítva (az időszak lejárt)</translation>
    </message>
    <message>
        <source>Sampling device is in progress...</source>
        <translation>A készülék mintavételezése folyamatban...</translation>
    </message>
    <message>
        <source>Sampling end, save data to file...</source>
        <translation>Mintavétel vége, adatok mentése fájlba...</translation>
    </message>
    <message>
        <source>Recording On</source>
        <translation>Felvétel be</translation>
    </message>
    <message>
        <source>Cmd query [%d]</source>
        <translation>Parancs elküldve [%d]</translation>
    </message>
    <message>
        <source>Cmd answer [%d]</source>
        <translation>Parancsra válasz [%d]</translation>
    </message>
    <message>
        <source>Cmd no answer [%d]</source>
        <translation>Parancsra nincs válasz [%d]</translation>
    </message>
    <message>
        <source>Cmd answer but error [%d]</source>
        <translation>Parancsra válasz, de hiba [%d]</translation>
    </message>
    <message>
        <source>Cmd error [%d]</source>
        <translation>Parancshiba [%d]</translation>
    </message>
    <message>
        <source>Wait for the start date (Normal)</source>
        <translation>Várakozás a kezdési időpontra (normál)</translation>
    </message>
    <message>
        <source>Wait for the start date (Silent)</source>
        <translation>Várakozás a kezdési időpontra (csendes)</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>Felfüggesztve</translation>
    </message>
    <message>
        <source>Error when recording!<byte value="xd"/>
Error code: %s<byte value="xd"/>
The recording process is stopped!</source>
        <translation>Hiba a felvétel közben!<byte value="xd"/>
Hibakód: %s<byte value="xd"/>
A felvétel leállt!</translation>
    </message>
    <message>
        <source>Polling progress...  %s, %d</source>
        <translation>Lekérdezés folyamatban...  %s, %d</translation>
    </message>
    <message>
        <source>Polling progress...  %s, wait next cmd (%s)</source>
        <translation>Lekérdezés folyamatban...  %s, várakozás a következő parancsra (%s)</translation>
    </message>
    <message>
        <source>Polling progress...  %s, wait next device (%s)</source>
        <translation>Lekérdezés folyamatban...  %s, várakozás a következő készülékre (%s)</translation>
    </message>
    <message>
        <source>Polling progress...  %s, wait next cycle time (%s)</source>
        <translation>Lekérdezés folyamatban...  %s, várakozás a következő ciklusra (%s)</translation>
    </message>
    <message>
        <source>Detecting...  Short address: %d</source>
        <translation>Keresés...  Rövid cím: %d</translation>
    </message>
    <message>
        <source>Detecting...  Short address: %d, %s</source>
        <translation>Keresés...  Rövid cím: %d, %s</translation>
    </message>
    <message>
        <source>No device answered.<byte value="xd"/>
The modem was switched to standby (sleep) mode and may still sleep: it wakes up only by the buttons on its side or when it is connected again.</source>
        <translation>Egyetlen készülék sem válaszolt.<byte value="xd"/>
A modem készenléti (alvó) módba lett kapcsolva, és lehet, hogy még alszik: csak az oldalán lévő gombokkal vagy újracsatlakoztatással ébreszthető fel.</translation>
    </message>
    <message>
        <source>Device: %0.2d [%s], %s</source>
        <translation>Készülék: %0.2d [%s], %s</translation>
    </message>
    <message>
        <source>The settings from the file were downloaded into the device.<byte value="xd"/>
%1</source>
        <translation>A fájlban lévő beállítások beíródtak a készülékbe.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The settings from the file were not downloaded into the device.<byte value="xd"/>
%1</source>
        <translation>A fájlban lévő beállítások nem íródtak be a készülékbe.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source> [Device: %0.2x.%0.2x.%0.6x]</source>
        <translation> [Készülék: %0.2x.%0.2x.%0.6x]</translation>
    </message>
    <message>
        <source>Held: the communication port is lost</source>
        <translation>Felfüggesztve: a kommunikációs port elveszett</translation>
    </message>
    <message>
        <source>Not reachable: the communication port is lost!</source>
        <translation>Nem érhető el: a kommunikációs port elveszett!</translation>
    </message>
    <message>
        <source>Could not open the communication port %1!<byte value="xd"/>
Check the settings and the port! If the modem is on another port now, choose that port in &quot;Node Settings&quot;.</source>
        <translation>A kommunikációs port (%1) nem nyitható meg!<byte value="xd"/>
Ellenőrizze a beállításokat és a portot! Ha a modem most egy másik porton van, válassza ki azt a portot a &quot;Csomópont-beállítások&quot; ablakban.</translation>
    </message>
    <message>
        <source>The communication port %1 disappeared or no longer exists!<byte value="xd"/>
Check the Modem and / or the communication port!<byte value="xd"/>
Once the modem is back under this port name, the work goes on by itself: polling, a held recording, and a device window at its next read or send; &quot;Connect&quot; in the device list&apos;s menu opens the port at once.<byte value="xd"/>
If the modem comes back under another port name, choose that port in &quot;Node Settings&quot;.</source>
        <translation>A kommunikációs port (%1) eltűnt vagy már nem létezik!<byte value="xd"/>
Ellenőrizze a modemet és/vagy a kommunikációs portot!<byte value="xd"/>
Ha a modem ezen a portnéven tér vissza, a munka magától folytatódik: a lekérdezés, egy felfüggesztett rögzítés, és egy készülékablak a következő olvasásnál vagy küldésnél; a készüléklista menüjének &quot;Csatlakozás&quot; pontja azonnal megnyitja a portot.<byte value="xd"/>
Ha a modem más portnéven tér vissza, válassza ki azt a portot a &quot;Csomópont-beállítások&quot; ablakban.</translation>
    </message>
    <message>
        <source>Polling goes on once the communication port is back.</source>
        <translation>A lekérdezés folytatódik, amint a kommunikációs port visszatér.</translation>
    </message>
    <message>
        <source>The device cannot be reached: the communication port %1 is lost!<byte value="xd"/>
Once the modem is back under this port name, try again: the port opens again by itself. If it comes back under another port name, choose that port in &quot;Node Settings&quot;.</source>
        <translation>A készülék nem érhető el: a kommunikációs port (%1) elveszett!<byte value="xd"/>
Ha a modem ezen a portnéven újra elérhető, próbálja újra: a port magától újra megnyílik. Ha más portnéven tér vissza, válassza ki azt a portot a &quot;Csomópont-beállítások&quot; ablakban.</translation>
    </message>
    <message>
        <source>WARNING: Invalid DeviceID!</source>
        <translation>FIGYELEM: Érvénytelen készülékazonosító!</translation>
    </message>
    <message>
        <source>%1 BUT WARNING: Invalid DeviceID!</source>
        <translation>%1, DE FIGYELEM: Érvénytelen készülékazonosító!</translation>
    </message>
    <message>
        <source>Recording held: the link to the device is lost</source>
        <translation>Felvétel felfüggesztve: megszakadt a kapcsolat a készülékkel</translation>
    </message>
    <message>
        <source>Not ticked, but polled while its trend window is open</source>
        <translation>Nincs bejelölve, de lekérdezve, amíg a trendablaka nyitva van</translation>
    </message>
    <message>
        <source>The communication port %1 is back.</source>
        <translation>A kommunikációs port (%1) újra elérhető.</translation>
    </message>
    <message>
        <source>The communication port %1 is open again, but the devices found before do not answer on it: %2.<byte value="xd"/>
Another modem or loop may be under this port name now. Nothing is polled, recorded or sent to them until they answer: once they are back, &quot;Connect&quot; in the device list&apos;s menu goes on with them, and &quot;Detect&quot; finds the devices that are on the port now.</source>
        <translation>A kommunikációs port (%1) újra nyitva van, de a korábban talált készülékek nem válaszolnak rajta: %2.<byte value="xd"/>
Ezen a portnéven most másik modem vagy hurok lehet. Semmit nem kérdezünk le, nem rögzítünk és nem küldünk nekik, amíg nem válaszolnak: ha visszatértek, a készüléklista menüjének &quot;Csatlakozás&quot; pontja folytatja velük, a &quot;Keresés&quot; pedig megkeresi a porton most lévő készülékeket.</translation>
    </message>
    <message>
        <source>The devices found before do not answer on the communication port %1.</source>
        <translation>A korábban talált készülékek nem válaszolnak a kommunikációs porton (%1).</translation>
    </message>
    <message>
        <source>Recording gives way: %1 sample(s) skipped</source>
        <translation>Felvétel várakozik: %1 minta kimaradt</translation>
    </message>
    <message>
        <source>Recording gives way to other operations</source>
        <translation>Felvétel várakozik más műveletek miatt</translation>
    </message>
    <message>
        <source>Recording ends after the sample due</source>
        <translation>Felvétel vége az esedékes minta után</translation>
    </message>
    <message>
        <source>Not all the settings from the file were downloaded into the device.<byte value="xd"/>
%1</source>
        <translation>A fájlban lévő beállítások közül nem mind íródott be a készülékbe.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Not reachable: the devices found before do not answer on the port!</source>
        <translation>Nem érhető el: a korábban talált készülékek nem válaszolnak a porton!</translation>
    </message>
    <message>
        <source>Polling goes on once the devices found before answer: &quot;Connect&quot; asks them again.</source>
        <translation>A lekérdezés folytatódik, amint a korábban talált készülékek válaszolnak: a &quot;Csatlakozás&quot; újra megkérdezi őket.</translation>
    </message>
    <message>
        <source>The device cannot be reached: the devices found before do not answer on the communication port %1.<byte value="xd"/>
Once they are back, &quot;Connect&quot; in the device list&apos;s menu goes on with them; &quot;Detect&quot; finds the devices that are on the port now.</source>
        <translation>A készülék nem érhető el: a korábban talált készülékek nem válaszolnak a kommunikációs porton (%1).<byte value="xd"/>
Ha visszatértek, a készüléklista menüjének &quot;Csatlakozás&quot; pontja folytatja velük; a &quot;Keresés&quot; megkeresi a porton most lévő készülékeket.</translation>
    </message>
    <message>
        <source>The device&apos;s window was not opened: the device&apos;s identification was not read whole (the reading was cut short), so it is not known which window of its family fits it.<byte value="xd"/>
&quot;Detect&quot; reads the identification again.</source>
        <translation>A készülék ablaka nem nyílt meg: a készülék azonosítóját nem sikerült teljesen kiolvasni (a kiolvasás megszakadt), ezért nem ismert, hogy a családjának melyik ablaka illik hozzá.<byte value="xd"/>
A &quot;Keresés&quot; újra kiolvassa az azonosítót.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No device answered: %d addresses asked (%d to %d).</source>
        <translation>Egyetlen készülék sem válaszolt: %d cím lekérdezve (%d–%d).</translation>
    </message>
    <message>
        <source>%1 Loop current fixed</source>
        <translation>%1 Hurokáram rögzítve</translation>
    </message>
    <message>
        <source>The communication port %1 is there again, but another program holds it.</source>
        <translation>A kommunikációs port (%1) újra elérhető, de egy másik program foglalja.</translation>
    </message>
    <message>
        <source>Another device has the name of the communication port %1 now.</source>
        <translation>A kommunikációs port (%1) nevén most egy másik eszköz van.</translation>
    </message>
    <message>
        <source>The communication port %1 is lost.</source>
        <translation>A kommunikációs port (%1) elveszett.</translation>
    </message>
    <message>
        <source>The devices found before were not asked on the communication port %1.</source>
        <translation>A korábban talált készülékek nem lettek lekérdezve a kommunikációs porton (%1).</translation>
    </message>
    <message>
        <source>The communication port %1 is there, but another program holds it!<byte value="xd"/>
Close that program, or choose another port in &quot;Node Settings&quot;; the work goes on once the port is free.</source>
        <translation>A kommunikációs port (%1) elérhető, de egy másik program foglalja!<byte value="xd"/>
Zárja be azt a programot, vagy válasszon másik portot a &quot;Csomópont-beállítások&quot; ablakban; a munka folytatódik, amint a port szabad.</translation>
    </message>
    <message>
        <source>The communication port %1 is still lost!<byte value="xd"/>
Once the modem is back under this port name, the work goes on by itself; if it comes back under another port name, choose that port in &quot;Node Settings&quot;.</source>
        <translation>A kommunikációs port (%1) még mindig elveszett!<byte value="xd"/>
Amint a modem ezen a portnéven visszatér, a munka magától folytatódik; ha más portnéven tér vissza, válassza ki azt a portot a &quot;Csomópont-beállítások&quot; ablakban.</translation>
    </message>
    <message>
        <source>a detection took the network</source>
        <translation>egy keresés vette át a hálózatot</translation>
    </message>
    <message>
        <source>another operation took the network</source>
        <translation>egy másik művelet vette át a hálózatot</translation>
    </message>
    <message>
        <source>Another device has the name of the communication port %1 now: the modem is not back!<byte value="xd"/>
Once it is back, the work goes on by itself; if it comes back under another port name, choose that port in &quot;Node Settings&quot;. To work with the device now under this name, choose the port again there.</source>
        <translation>A kommunikációs port (%1) nevén most egy másik eszköz van: a modem nem tért vissza!<byte value="xd"/>
Amint visszatér, a munka magától folytatódik; ha más portnéven tér vissza, válassza ki azt a portot a &quot;Csomópont-beállítások&quot; ablakban. Ha a most ezen a néven lévő eszközzel szeretne dolgozni, válassza ki ott újra a portot.</translation>
    </message>
    <message>
        <source>Not reachable: the devices found before were not asked again on the port!</source>
        <translation>Nem érhető el: a korábban talált készülékeket nem kérdezte meg újra a porton!</translation>
    </message>
    <message>
        <source>The communication port %1 is still lost!<byte value="xd"/>
Once the modem is back under this port name, try again; if it comes back under another port name, choose that port in &quot;Node Settings&quot;.</source>
        <translation>A kommunikációs port (%1) még mindig elveszett!<byte value="xd"/>
Amint a modem ezen a portnéven visszatér, próbálja újra; ha más portnéven tér vissza, válassza ki azt a portot a &quot;Csomópont-beállítások&quot; ablakban.</translation>
    </message>
    <message>
        <source>Not while a device&apos;s programming window is open: close that window first.</source>
        <translation>Nem lehetséges, amíg egy készülék programozóablaka nyitva van: előbb zárja be azt az ablakot.</translation>
    </message>
    <message>
        <source>Not while the communication port %1 is lost: once the modem is back, &quot;Connect&quot; opens the port again.</source>
        <translation>Nem lehetséges, amíg a kommunikációs port (%1) elveszett: ha a modem visszatért, a &quot;Csatlakozás&quot; újra megnyitja a portot.</translation>
    </message>
    <message>
        <source>Not while polling runs: stop &quot;Polling&quot; first.</source>
        <translation>Nem lehetséges, amíg a lekérdezés fut: előbb állítsa le a lekérdezést (&quot;Lekérdezés&quot;).</translation>
    </message>
    <message>
        <source>Not while a recording runs: a new detection would end it.</source>
        <translation>Nem lehetséges, amíg felvétel fut: egy új keresés befejezné.</translation>
    </message>
    <message>
        <source>Tick a device in the list, or open its trend window, to poll it.</source>
        <translation>Jelöljön be egy készüléket a listában, vagy nyissa meg a trendablakát, hogy lekérdezhető legyen.</translation>
    </message>
    <message>
        <source>Choose a device in the list first.</source>
        <translation>Előbb válasszon ki egy készüléket a listában.</translation>
    </message>
    <message>
        <source>The chosen device has no calibration of its own.</source>
        <translation>A kiválasztott készüléknek nincs saját kalibrálása.</translation>
    </message>
    <message>
        <source>The chosen device has no trend window open.</source>
        <translation>A kiválasztott készüléknek nincs nyitott trendablaka.</translation>
    </message>
    <message>
        <source>The device&apos;s window does not open while polling runs: stop &quot;Polling&quot; first.</source>
        <translation>A készülék ablaka nem nyílik meg, amíg a lekérdezés fut: előbb állítsa le a lekérdezést (&quot;Lekérdezés&quot;).</translation>
    </message>
    <message>
        <source>Not asked since the communication port came back.</source>
        <translation>Nem lett megkérdezve, mióta a kommunikációs port visszatért.</translation>
    </message>
</context>
<context>
    <name>TNodeokListForm</name>
    <message>
        <source>Network list</source>
        <translation>Hálózatlista</translation>
    </message>
    <message>
        <source>HOST PC</source>
        <translation>GAZDAGÉP</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Ssz.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device Num.</source>
        <translation>Készülékszám</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Add network</source>
        <translation>Hálózat hozzáadása</translation>
    </message>
    <message>
        <source>Del network</source>
        <translation>Hálózat törlése</translation>
    </message>
    <message>
        <source>Del all network</source>
        <translation>Összes hálózat törlése</translation>
    </message>
    <message>
        <source>Del selected network</source>
        <translation>Kiválasztott hálózat törlése</translation>
    </message>
    <message>
        <source>Show all network</source>
        <translation>Összes hálózat megjelenítése</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Összes elrejtése</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Hálózat</translation>
    </message>
</context>
<context>
    <name>TOpenDevicePasswordForm</name>
    <message>
        <source>Device password...</source>
        <translation>Készülékjelszó...</translation>
    </message>
    <message>
        <source>The device is protected by passwords!</source>
        <translation>A készüléket jelszavak védik!</translation>
    </message>
    <message>
        <source>The password needed to access:</source>
        <translation>A hozzáféréshez szükséges jelszó:</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Jelszó elrejtése</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password can only: be a number between 0000-9999!</source>
        <translation>Hibás jelszómegadás!<byte value="xd"/>
A jelszó csak 0000 és 9999 közötti szám lehet!</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password is only contain E, R, U characters and Must be 9 characters long!</source>
        <translation>Hibás jelszómegadás!<byte value="xd"/>
A jelszó csak E, R, U karaktereket tartalmazhat, és 9 karakter hosszúnak kell lennie!</translation>
    </message>
</context>
<context>
    <name>TOpenDeviceServicePasswordForm</name>
    <message>
        <source>Device Access password...</source>
        <translation>Készülék-hozzáférési jelszó...</translation>
    </message>
    <message>
        <source>The device requires a password to access!
Enter the service code!</source>
        <translation>A készülék hozzáféréshez jelszót kér!
Adja meg a szervizkódot!</translation>
    </message>
    <message>
        <source>The service password is:</source>
        <translation>A szervizjelszó:</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Jelszó elrejtése</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password can only: be a number between 0000-9999!</source>
        <translation>Hibás jelszómegadás!<byte value="xd"/>
A jelszó csak 0000 és 9999 közötti szám lehet!</translation>
    </message>
</context>
<context>
    <name>TOscilloscopeForm</name>
    <message>
        <source>Oscilloscope</source>
        <translation>Oszcilloszkóp</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Küszöb</translation>
    </message>
    <message>
        <source>Threshold value:</source>
        <translation>Küszöbérték:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Távolság:</translation>
    </message>
    <message>
        <source>Pulse Echo Amplitude:</source>
        <translation>Impulzusvisszhang amplitúdója:</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Erősítés:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>Modify Threshold Amplitude</source>
        <translation>Küszöbamplitúdó módosítása</translation>
    </message>
    <message>
        <source>Auto refresh oscilloscope diagram</source>
        <translation>Oszcilloszkóp-diagram automatikus frissítése</translation>
    </message>
    <message>
        <source>It automatically updates the Oscilloscope diagram: when the window opens, every %1 seconds while it is open, and when the threshold has been changed successfully.</source>
        <translation>Automatikusan frissíti az oszcilloszkóp-diagramot: az ablak megnyitásakor, nyitva tartás alatt %1 másodpercenként, és a küszöb sikeres módosítása után.</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Kurzor</translation>
    </message>
    <message>
        <source>Cursor on</source>
        <translation>Kurzor be</translation>
    </message>
    <message>
        <source>Current gain:</source>
        <translation>Aktuális erősítés:</translation>
    </message>
    <message>
        <source>Echo Amplitude:</source>
        <translation>Visszhang-amplitúdó:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Küszöb:</translation>
    </message>
    <message>
        <source>Oscilloscope Diagram</source>
        <translation>Oszcilloszkóp-diagram</translation>
    </message>
    <message>
        <source>Amplitude [V]</source>
        <translation>Amplitúdó [V]</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Gain asked:</source>
        <translation>Kért erősítés:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Diagram Settings</source>
        <translation>Diagram beállításai</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Nagyítás +</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Kicsinyítés -</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Nagyítás visszaállítása</translation>
    </message>
    <message>
        <source>Clear Diagram</source>
        <translation>Diagram törlése</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Cursor Menu</source>
        <translation>Kurzormenü</translation>
    </message>
    <message>
        <source>Probe<byte value="xd"/>Length</source>
        <translation>Szonda-<byte value="xd"/>hossz</translation>
    </message>
    <message>
        <source>Selected peak</source>
        <translation>Kiválasztott csúcs</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Entered value of the threshold is not appropriate, outside of the allowable range of values!<byte value="xd"/>
Please enter the correct value!</source>
        <translation>A megadott küszöbérték nem megfelelő, kívül esik a megengedett tartományon!<byte value="xd"/>
Kérem, adjon meg helyes értéket!</translation>
    </message>
    <message>
        <source>Osc: </source>
        <translation>Osz.: </translation>
    </message>
    <message>
        <source>Thres: </source>
        <translation>Küsz.: </translation>
    </message>
    <message>
        <source>The threshold value typed (%1 mV) was not saved.<byte value="xd"/>
Save it into the device?</source>
        <translation>A beírt küszöbérték (%1 mV) nincs elmentve.<byte value="xd"/>
Elmenti a készülékbe?</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Távolság</translation>
    </message>
    <message>
        <source>Threshold %1 mV, above the chart</source>
        <translation>Küszöb %1 mV, a diagram felett</translation>
    </message>
</context>
<context>
    <name>TOutputsFrameY320</name>
    <message>
        <source>Current output</source>
        <translation>Áramkimenet</translation>
    </message>
    <message>
        <source>Assignment of 20 mA - PV (P11):</source>
        <translation>20 mA hozzárendelése – PV (P11):</translation>
    </message>
    <message>
        <source>Assignment of 4 mA - PV (P10):</source>
        <translation>4 mA hozzárendelése – PV (P10):</translation>
    </message>
    <message>
        <source>Fix output current (P8):</source>
        <translation>Rögzített kimeneti áram (P8):</translation>
    </message>
    <message>
        <source>Error indication by the current output:</source>
        <translation>Hibajelzés az áramkimeneten:</translation>
    </message>
    <message>
        <source>Current generator mode:</source>
        <translation>Áramgenerátor üzemmódja:</translation>
    </message>
    <message>
        <source>Startup mode:</source>
        <translation>Indítási mód:</translation>
    </message>
    <message>
        <source>Normal (3.5mA)</source>
        <translation>Normál (3,5 mA)</translation>
    </message>
    <message>
        <source>Fast (22mA)</source>
        <translation>Gyors (22 mA)</translation>
    </message>
    <message>
        <source>Relay output</source>
        <translation>Relékimenet</translation>
    </message>
    <message>
        <source>Relay mode:</source>
        <translation>Relé mód:</translation>
    </message>
    <message>
        <source>Relay function:</source>
        <translation>Relé funkció:</translation>
    </message>
    <message>
        <source>Relay parameters</source>
        <translation>Relé paraméterek</translation>
    </message>
    <message>
        <source>Energised value (EN):</source>
        <translation>Meghúzási érték (EN):</translation>
    </message>
    <message>
        <source>De-Energised value (DEN):</source>
        <translation>Elengedési érték (DEN):</translation>
    </message>
    <message>
        <source>Relay delay time:</source>
        <translation>Relé késleltetési idő:</translation>
    </message>
    <message>
        <source>Pulse constans (P17):</source>
        <translation>Impulzusállandó (P17):</translation>
    </message>
    <message>
        <source>Pulse constans unit:</source>
        <translation>Impulzusállandó egysége:</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagram</translation>
    </message>
</context>
<context>
    <name>TOutputsFrame_LCLP</name>
    <message>
        <source>Fix output current:</source>
        <translation>Rögzített kimeneti áram:</translation>
    </message>
</context>
<context>
    <name>TOutputsFrame_Lx330</name>
    <message>
        <source>Current output</source>
        <translation>Áramkimenet</translation>
    </message>
    <message>
        <source>Hold-last value</source>
        <translation>Utolsó érték tartása</translation>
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
        <translation>4 mA hozzárendelése:</translation>
    </message>
    <message>
        <source>Assignment of 20 mA:</source>
        <translation>20 mA hozzárendelése:</translation>
    </message>
    <message>
        <source>Error indication by the current output:</source>
        <translation>Hibajelzés az áramkimeneten:</translation>
    </message>
    <message>
        <source>Relay output</source>
        <translation>Relékimenet</translation>
    </message>
    <message>
        <source>Differential Level Control</source>
        <translation>Differenciál-szintszabályozás</translation>
    </message>
    <message>
        <source>Relay is energised in case of Echo Loss</source>
        <translation>Visszhangvesztéskor a relé meghúz</translation>
    </message>
    <message>
        <source>Relay is de-energised in case of Echo Loss</source>
        <translation>Visszhangvesztéskor a relé elenged</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Számláló</translation>
    </message>
    <message>
        <source>Relay function:</source>
        <translation>Relé funkció:</translation>
    </message>
    <message>
        <source>Relay parameters</source>
        <translation>Relé paraméterek</translation>
    </message>
    <message>
        <source>Energised value (EN):</source>
        <translation>Meghúzási érték (EN):</translation>
    </message>
    <message>
        <source>De-Energised value (DEN):</source>
        <translation>Elengedési érték (DEN):</translation>
    </message>
    <message>
        <source>Pulse rate:</source>
        <translation>Impulzusarány:</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagram</translation>
    </message>
</context>
<context>
    <name>TOutputsFrame_TM450</name>
    <message>
        <source>Current output</source>
        <translation>Áramkimenet</translation>
    </message>
    <message>
        <source>Hold - last measured value</source>
        <translation>Tartás – utolsó mért érték</translation>
    </message>
    <message>
        <source>22mA</source>
        <translation>22 mA</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Nincs késleltetés</translation>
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
        <translation>1 perc</translation>
    </message>
    <message>
        <source>2 minute</source>
        <translation>2 perc</translation>
    </message>
    <message>
        <source>5 minute</source>
        <translation>5 perc</translation>
    </message>
    <message>
        <source>15 minute</source>
        <translation>15 perc</translation>
    </message>
    <message>
        <source>4mA-assigned value</source>
        <translation>A 4 mA-hez rendelt érték</translation>
    </message>
    <message>
        <source>20mA-assigned value</source>
        <translation>A 20 mA-hez rendelt érték</translation>
    </message>
    <message>
        <source>Current generator mode:</source>
        <translation>Áramgenerátor üzemmódja:</translation>
    </message>
    <message>
        <source>&quot;Displayed&quot; volume unit:</source>
        <translation>&quot;Megjelenített&quot; térfogategység:</translation>
    </message>
    <message>
        <source>Error indication:</source>
        <translation>Hibajelzés:</translation>
    </message>
    <message>
        <source>Error delay:</source>
        <translation>Hibakésleltetés:</translation>
    </message>
    <message>
        <source>Assignment of 4 mA:</source>
        <translation>4 mA hozzárendelése:</translation>
    </message>
    <message>
        <source>Assignment of 20 mA:</source>
        <translation>20 mA hozzárendelése:</translation>
    </message>
    <message>
        <source>* Note: The &quot;current generator mode&quot; selected setting value same as &quot;measure config&quot; tab &quot;measuring mode&quot; named!</source>
        <translation>* Megjegyzés: Az &quot;áramgenerátor üzemmódja&quot; kiválasztott értéke megegyezik a &quot;mérési konfiguráció&quot; lap &quot;mérési mód&quot; beállításával!</translation>
    </message>
</context>
<context>
    <name>TOutputsFrame_Y310</name>
    <message>
        <source>Current output</source>
        <translation>Áramkimenet</translation>
    </message>
    <message>
        <source>4mA-assigned value</source>
        <translation>A 4 mA-hez rendelt érték</translation>
    </message>
    <message>
        <source>20mA-assigned value</source>
        <translation>A 20 mA-hez rendelt érték</translation>
    </message>
    <message>
        <source>Hold - last measured value</source>
        <translation>Tartás – utolsó mért érték</translation>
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
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>Assignment of 4 mA (P10):</source>
        <translation>4 mA hozzárendelése (P10):</translation>
    </message>
    <message>
        <source>Assignment of 20 mA (P11):</source>
        <translation>20 mA hozzárendelése (P11):</translation>
    </message>
    <message>
        <source>Error indication by the current output:</source>
        <translation>Hibajelzés az áramkimeneten:</translation>
    </message>
    <message>
        <source>Fix output current (P8):</source>
        <translation>Rögzített kimeneti áram (P8):</translation>
    </message>
    <message>
        <source>Current generator mode:</source>
        <translation>Áramgenerátor üzemmódja:</translation>
    </message>
</context>
<context>
    <name>TParameterEditForm</name>
    <message>
        <source>Edit parameter value</source>
        <translation>Paraméterérték szerkesztése</translation>
    </message>
    <message>
        <source>Parameters value</source>
        <translation>Paraméter értéke</translation>
    </message>
    <message>
        <source> =</source>
        <translation> =</translation>
    </message>
    <message>
        <source>Edit value in hexadecimal</source>
        <translation>Érték szerkesztése hexadecimálisan</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimális</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>TParameterList_Frame</name>
    <message>
        <source>Parameters list</source>
        <translation>Paraméterlista</translation>
    </message>
    <message>
        <source>P.No.</source>
        <translation>P.sz.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Mértékegységek</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Kijelölés megszüntetése</translation>
    </message>
    <message>
        <source>Select invert</source>
        <translation>Kijelölés megfordítása</translation>
    </message>
    <message>
        <source>Only select the parameters</source>
        <translation>Csak a paraméterek kijelölése</translation>
    </message>
    <message>
        <source>Only select the Info parameters</source>
        <translation>Csak az információs paraméterek kijelölése</translation>
    </message>
    <message>
        <source>Edit parameters</source>
        <translation>Paraméterek szerkesztése</translation>
    </message>
    <message>
        <source>Set to default value</source>
        <translation>Alapértékre állítás</translation>
    </message>
    <message>
        <source>Set to last value</source>
        <translation>Utolsó értékre állítás</translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation>Mentés fájlba...</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Betöltés fájlból...</translation>
    </message>
    <message>
        <source>Group view On</source>
        <translation>Csoportnézet be</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok - saved</source>
        <translation>OK – mentve</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Info parameters (Read only!)</source>
        <translation>Információs paraméterek (csak olvasható!)</translation>
    </message>
    <message>
        <source>Calibration parameters</source>
        <translation>Kalibrálási paraméterek</translation>
    </message>
    <message>
        <source>Service parameters</source>
        <translation>Szervizparaméterek</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Egyéb...</translation>
    </message>
    <message>
        <source>This type of device does not have this parameter</source>
        <translation>Ennek a készüléktípusnak nincs ilyen paramétere</translation>
    </message>
    <message>
        <source>The parameter is outside the allowable range, the value is too small</source>
        <translation>A paraméter a megengedett tartományon kívül esik, az érték túl kicsi</translation>
    </message>
    <message>
        <source>The parameter is outside the allowable range, the value is too large</source>
        <translation>A paraméter a megengedett tartományon kívül esik, az érték túl nagy</translation>
    </message>
    <message>
        <source>The parameter is incorrect</source>
        <translation>A paraméter hibás</translation>
    </message>
    <message>
        <source>The parameter type is not correct</source>
        <translation>A paraméter típusa nem megfelelő</translation>
    </message>
    <message>
        <source>The parameter class classification is incorrect</source>
        <translation>A paraméter osztálybesorolása hibás</translation>
    </message>
    <message>
        <source>The parameter is read only</source>
        <translation>A paraméter csak olvasható</translation>
    </message>
    <message>
        <source>The selected parameter (P%1) is read only!</source>
        <translation>A kiválasztott paraméter (P%1) csak olvasható!</translation>
    </message>
    <message>
        <source>The selected parameters (P%1) can not be edited!<byte value="xd"/>
Check your eligibility level!</source>
        <translation>A kiválasztott paraméterek (P%1) nem szerkeszthetők!<byte value="xd"/>
Ellenőrizze a jogosultsági szintjét!</translation>
    </message>
</context>
<context>
    <name>TParameterSaveAndLoader</name>
    <message>
        <source>a parameter file</source>
        <translation>paraméterfájl</translation>
    </message>
    <message>
        <source>Not saved, never read from the device: %1.</source>
        <translation>Nincs mentve, soha nem volt kiolvasva a készülékből: %1.</translation>
    </message>
</context>
<context>
    <name>TParameters_Frame</name>
    <message>
        <source>Parameters list</source>
        <translation>Paraméterlista</translation>
    </message>
    <message>
        <source>P.No.</source>
        <translation>P.sz.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Dim.</source>
        <translation>Mé.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Load the parameters from the device</source>
        <translation>Paraméterek kiolvasása a készülékből</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Kiolvasás</translation>
    </message>
    <message>
        <source>Send parameters to the device</source>
        <translation>Paraméterek beírása a készülékbe</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Beírás</translation>
    </message>
    <message>
        <source>The device is reset to the default values for the parameters!</source>
        <translation>A készülék paraméterei visszaállnak az alapértékekre!</translation>
    </message>
    <message>
        <source>Load default</source>
        <translation>Alapértékek betöltése</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Load parameters from file...</source>
        <translation>Paraméterek betöltése fájlból...</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Betöltés</translation>
    </message>
    <message>
        <source>Save parameters to file...</source>
        <translation>Paraméterek mentése fájlba...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Kijelölés megszüntetése</translation>
    </message>
    <message>
        <source>Select invert</source>
        <translation>Kijelölés megfordítása</translation>
    </message>
    <message>
        <source>Only select the parameters</source>
        <translation>Csak a paraméterek kijelölése</translation>
    </message>
    <message>
        <source>Only select the Info parameters</source>
        <translation>Csak az információs paraméterek kijelölése</translation>
    </message>
    <message>
        <source>Edit parameters</source>
        <translation>Paraméterek szerkesztése</translation>
    </message>
    <message>
        <source>Set to default value</source>
        <translation>Alapértékre állítás</translation>
    </message>
    <message>
        <source>Set to last value</source>
        <translation>Utolsó értékre állítás</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Info parameters (Read only!)</source>
        <translation>Információs paraméterek (csak olvasható!)</translation>
    </message>
    <message>
        <source>Calibration parameters</source>
        <translation>Kalibrálási paraméterek</translation>
    </message>
    <message>
        <source>Service parameters</source>
        <translation>Szervizparaméterek</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Egyéb...</translation>
    </message>
    <message>
        <source>Parameters list file|*.par|Parameters text list file|*.txt|*.csv file|*.csv</source>
        <translation>Paraméterlista-fájl|*.par|Paraméter-szöveglista fájl|*.txt|CSV fájl|*.csv</translation>
    </message>
    <message>
        <source>Parameters list file|*.par|Parameters text list file|*.txt|*.csv file|*.csv|Any file|*.*</source>
        <translation>Paraméterlista-fájl|*.par|Paraméter-szöveglista fájl|*.txt|CSV fájl|*.csv|Minden fájl|*.*</translation>
    </message>
    <message>
        <source>The device holds %1, outside the parameter&apos;s limits!</source>
        <translation>A készülékben %1 van, a paraméter határain kívül!</translation>
    </message>
    <message>
        <source>The selected parameter (P%1) is read only!</source>
        <translation>A kiválasztott paraméter (P%1) csak olvasható!</translation>
    </message>
    <message>
        <source>The selected parameters (P%1) can not be edited!<byte value="xd"/>
Check your eligibility level!</source>
        <translation>A kiválasztott paraméterek (P%1) nem szerkeszthetők!<byte value="xd"/>
Ellenőrizze a jogosultsági szintjét!</translation>
    </message>
    <message>
        <source>ERROR: Parameter Holder empty! Err. Code: 91007</source>
        <translation>HIBA: A paramétertároló üres! Hibakód: 91007</translation>
    </message>
    <message>
        <source>The entered parameter value is not correct!</source>
        <translation>A megadott paraméterérték nem megfelelő!</translation>
    </message>
    <message>
        <source>Error while save parameters! (Saved num: %0.2d)</source>
        <translation>Hiba a paraméterek mentésekor! (Mentve: %0.2d)</translation>
    </message>
    <message>
        <source>The parameters saved successfully done! (Saved num: %0.2d)</source>
        <translation>A paraméterek mentése sikeres! (Mentve: %0.2d)</translation>
    </message>
    <message>
        <source>The loading parameters are now complete! (Loaded num: %0.2d)</source>
        <translation>A paraméterek betöltése befejeződött! (Betöltve: %0.2d)</translation>
    </message>
    <message>
        <source>The parameters are loaded successfully! (Loaded num: %0.2d)</source>
        <translation>A paraméterek betöltése sikeres! (Betöltve: %0.2d)</translation>
    </message>
    <message>
        <source>The file holds more parameters than the device has!<byte value="xd"/>
Could not load data!</source>
        <translation>A fájl több paramétert tartalmaz, mint amennyi a készüléknek van!<byte value="xd"/>
Az adatok nem tölthetők be!</translation>
    </message>
    <message>
        <source>The parameters failed to load!<byte value="xd"/>
Check the file!</source>
        <translation>A paraméterek betöltése sikertelen!<byte value="xd"/>
Ellenőrizze a fájlt!</translation>
    </message>
    <message>
        <source>The device type does not match the current one!<byte value="xd"/>
Are you sure you want to continue loading the data from the file?</source>
        <translation>A készüléktípus nem egyezik a jelenlegivel!<byte value="xd"/>
Biztosan folytatja az adatok betöltését a fájlból?</translation>
    </message>
    <message>
        <source>Not read from the device</source>
        <translation>Nincs kiolvasva a készülékből</translation>
    </message>
</context>
<context>
    <name>TProgramSettingsForm</name>
    <message>
        <source>Program settings</source>
        <translation>Programbeállítások</translation>
    </message>
    <message>
        <source>Communication Port Settings</source>
        <translation>Kommunikációs portok beállításai</translation>
    </message>
    <message>
        <source>Serial Ports Settings</source>
        <translation>Soros portok beállításai</translation>
    </message>
    <message>
        <source>USB Ports Settings</source>
        <translation>USB portok beállításai</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation>Hálózati konfiguráció</translation>
    </message>
    <message>
        <source>Network list</source>
        <translation>Hálózatlista</translation>
    </message>
    <message>
        <source>Program settings...</source>
        <translation>Programbeállítások...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Nyelv:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>TQelEchoMapFamilyPrgWForm</name>
    <message>
        <source>Echo map</source>
        <translation>Visszhangtérkép</translation>
    </message>
    <message>
        <source>The echo map was read from the device.</source>
        <translation>A visszhangtérkép kiolvasása a készülékből megtörtént.</translation>
    </message>
    <message>
        <source>The echo map was not read from the device.</source>
        <translation>A visszhangtérképet nem sikerült kiolvasni a készülékből.</translation>
    </message>
</context>
<context>
    <name>TQelGenDeviceStatusANDErrorForm</name>
    <message>
        <source>Collapse all</source>
        <translation>Összes összecsukása</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>No Input signal</source>
        <translation>Nincs bemeneti jel</translation>
    </message>
    <message>
        <source>EEPROM COM. Error</source>
        <translation>EEPROM komm. hiba</translation>
    </message>
    <message>
        <source>EEPROM CRC Error</source>
        <translation>EEPROM CRC hiba</translation>
    </message>
    <message>
        <source>VMT Input Error</source>
        <translation>VMT bemeneti hiba</translation>
    </message>
    <message>
        <source>VMT Output Error</source>
        <translation>VMT kimeneti hiba</translation>
    </message>
    <message>
        <source>VMT Size Error</source>
        <translation>VMT méret hiba</translation>
    </message>
    <message>
        <source>VMT Over Range</source>
        <translation>VMT tartománytúllépés</translation>
    </message>
    <message>
        <source>AC COM.  Error</source>
        <translation>AC komm.  hiba</translation>
    </message>
    <message>
        <source>Signal in F.D.B</source>
        <translation>Jel a T.H.S.-ban</translation>
    </message>
    <message>
        <source>Signal in N.D.B</source>
        <translation>Jel a K.H.S.-ban</translation>
    </message>
    <message>
        <source>Sub0</source>
        <translation>Sub0</translation>
    </message>
    <message>
        <source>Temp Sensor Error</source>
        <translation>Hőmérséklet-érzékelő hiba</translation>
    </message>
    <message>
        <source>Math Overload</source>
        <translation>Számítási túlcsordulás</translation>
    </message>
    <message>
        <source>Relay Error</source>
        <translation>Relé hiba</translation>
    </message>
    <message>
        <source>Integrity Error</source>
        <translation>Integritási hiba</translation>
    </message>
    <message>
        <source>Sensor Cal. Error</source>
        <translation>Érzékelő kal. hiba</translation>
    </message>
    <message>
        <source>Calc. Mode 0</source>
        <translation>Számítási mód 0</translation>
    </message>
    <message>
        <source>Calc. Mode 1</source>
        <translation>Számítási mód 1</translation>
    </message>
    <message>
        <source>Calc. Mode 2</source>
        <translation>Számítási mód 2</translation>
    </message>
    <message>
        <source>Manual Prog.</source>
        <translation>Kézi prog.</translation>
    </message>
    <message>
        <source>Remote Prog.</source>
        <translation>Távoli prog.</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Szimuláció</translation>
    </message>
    <message>
        <source>PSW Present</source>
        <translation>Jelszó beállítva</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relé</translation>
    </message>
    <message>
        <source>User Locked</source>
        <translation>Felhasználói zárolás</translation>
    </message>
    <message>
        <source>Factory Locked</source>
        <translation>Gyárilag zárolva</translation>
    </message>
    <message>
        <source>SAP Present/Display present</source>
        <translation>SAP jelen van/kijelző jelen van</translation>
    </message>
    <message>
        <source>HART Burst</source>
        <translation>HART burst</translation>
    </message>
    <message>
        <source>Logger Open</source>
        <translation>Naplózó nyitva</translation>
    </message>
    <message>
        <source>Calibration Mode</source>
        <translation>Kalibrálási mód</translation>
    </message>
    <message>
        <source>Meas Valid</source>
        <translation>Mérés érvényes</translation>
    </message>
    <message>
        <source>Com Mode 3</source>
        <translation>3. komm. mód</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Hibák</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
</context>
<context>
    <name>TQelGenDeviceStatusANDErrorWithBaseAStatusForm</name>
    <message>
        <source>Additional Device Status</source>
        <translation>További készülékállapot</translation>
    </message>
</context>
<context>
    <name>TQelLN330DeviceStatusANDErrorForm</name>
    <message>
        <source>Long fall, Long finish</source>
        <translation>Hosszú esés, hosszú lecsengés</translation>
    </message>
    <message>
        <source>Echo in blocking range</source>
        <translation>Visszhang a kitakarási tartományban</translation>
    </message>
    <message>
        <source>Echo in far blocking</source>
        <translation>Visszhang a távoli kitakarásban</translation>
    </message>
    <message>
        <source>Pt. Error (Break in the temperature sensor circuit)</source>
        <translation>Pt. hiba (szakadás a hőmérséklet-érzékelő áramkörében)</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Túlcsordulás</translation>
    </message>
    <message>
        <source>Relay state update error, Interanl comm. error</source>
        <translation>Relé állapotfrissítési hiba, belső kommunikációs hiba</translation>
    </message>
    <message>
        <source>Parameter integrity error</source>
        <translation>Paraméter-integritási hiba</translation>
    </message>
</context>
<context>
    <name>TQelLP330DeviceStatusANDErrorForm</name>
    <message>
        <source>Signal in F.D.B.</source>
        <translation>Jel a T.H.S.-ban</translation>
    </message>
    <message>
        <source>Signal in N.D.B. (Level in the dead band)</source>
        <translation>Jel a K.H.S.-ban (a szint a holtsávban)</translation>
    </message>
    <message>
        <source>Sub0</source>
        <translation>Sub0</translation>
    </message>
    <message>
        <source>Pt. Error (Break in the temperature sensor circuit)</source>
        <translation>Pt. hiba (szakadás a hőmérséklet-érzékelő áramkörében)</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Túlcsordulás</translation>
    </message>
    <message>
        <source>Range adjustment failure</source>
        <translation>Tartománybeállítási hiba</translation>
    </message>
</context>
<context>
    <name>TQelTM450DeviceStatusANDErrorForm</name>
    <message>
        <source>Collapse all</source>
        <translation>Összes összecsukása</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Level status</source>
        <translation>Szintállapot</translation>
    </message>
    <message>
        <source>Tank Full</source>
        <translation>Tartály tele</translation>
    </message>
    <message>
        <source>Tank Empty</source>
        <translation>Tartály üres</translation>
    </message>
    <message>
        <source>Level Lost</source>
        <translation>Szint elveszett</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Figyelmeztetések</translation>
    </message>
    <message>
        <source>First Start</source>
        <translation>Első indítás</translation>
    </message>
    <message>
        <source>Measure error</source>
        <translation>Mérési hiba</translation>
    </message>
    <message>
        <source>Delay out of limits</source>
        <translation>Késleltetés a határokon kívül</translation>
    </message>
    <message>
        <source>Reference Lost</source>
        <translation>Referencia elveszett</translation>
    </message>
    <message>
        <source>Search Pulses error</source>
        <translation>Impulzuskeresési hiba</translation>
    </message>
    <message>
        <source>Reference Not Found</source>
        <translation>Referencia nem található</translation>
    </message>
    <message>
        <source>Flange Not Found</source>
        <translation>Karima nem található</translation>
    </message>
    <message>
        <source>Voltage error</source>
        <translation>Feszültséghiba</translation>
    </message>
    <message>
        <source>Positive Voltage Error</source>
        <translation>Pozitív feszültség hiba</translation>
    </message>
    <message>
        <source>Negative Voltage Error</source>
        <translation>Negatív feszültség hiba</translation>
    </message>
    <message>
        <source>VCO1 Voltage Error</source>
        <translation>VCO1 feszültséghiba</translation>
    </message>
    <message>
        <source>VCO2 Voltage Error</source>
        <translation>VCO2 feszültséghiba</translation>
    </message>
    <message>
        <source>Hardware error</source>
        <translation>Hardverhiba</translation>
    </message>
    <message>
        <source>EEPROM Error</source>
        <translation>EEPROM hiba</translation>
    </message>
    <message>
        <source>RAM Error</source>
        <translation>RAM hiba</translation>
    </message>
    <message>
        <source>ROM Error</source>
        <translation>ROM hiba</translation>
    </message>
    <message>
        <source>Digitising Error</source>
        <translation>Digitalizálási hiba</translation>
    </message>
    <message>
        <source>Gain Error</source>
        <translation>Erősítési hiba</translation>
    </message>
    <message>
        <source>Offset Error</source>
        <translation>Ofszethiba</translation>
    </message>
    <message>
        <source>Param error</source>
        <translation>Paraméterhiba</translation>
    </message>
    <message>
        <source>Checksum Error Bank Customer 0</source>
        <translation>Ellenőrzőösszeg-hiba, felhasználói bank 0</translation>
    </message>
    <message>
        <source>Checksum Error Bank Factory 0</source>
        <translation>Ellenőrzőösszeg-hiba, gyári bank 0</translation>
    </message>
    <message>
        <source>Checksum Error Bank Customer 1</source>
        <translation>Ellenőrzőösszeg-hiba, felhasználói bank 1</translation>
    </message>
    <message>
        <source>Checksum Error Bank Factory 1</source>
        <translation>Ellenőrzőösszeg-hiba, gyári bank 1</translation>
    </message>
    <message>
        <source>true</source>
        <translation>igaz</translation>
    </message>
    <message>
        <source>false</source>
        <translation>hamis</translation>
    </message>
</context>
<context>
    <name>TQelTM450MarkersForm</name>
    <message>
        <source>Tank Full</source>
        <translation>Tartály tele</translation>
    </message>
    <message>
        <source>Tank Empty</source>
        <translation>Tartály üres</translation>
    </message>
    <message>
        <source>Level Lost</source>
        <translation>Szint elveszett</translation>
    </message>
    <message>
        <source>First Start</source>
        <translation>Első indítás</translation>
    </message>
    <message>
        <source>Delay out of limits</source>
        <translation>Késleltetés a határokon kívül</translation>
    </message>
    <message>
        <source>Reference Lost</source>
        <translation>Referencia elveszett</translation>
    </message>
    <message>
        <source>Reference Not Found</source>
        <translation>Referencia nem található</translation>
    </message>
    <message>
        <source>Flange Not Found</source>
        <translation>Karima nem található</translation>
    </message>
    <message>
        <source>Positive Voltage Error</source>
        <translation>Pozitív feszültség hiba</translation>
    </message>
    <message>
        <source>Negative Voltage Error</source>
        <translation>Negatív feszültség hiba</translation>
    </message>
    <message>
        <source>VCO1 Voltage Error</source>
        <translation>VCO1 feszültséghiba</translation>
    </message>
    <message>
        <source>VCO2 Voltage Error</source>
        <translation>VCO2 feszültséghiba</translation>
    </message>
    <message>
        <source>EEPROM Error</source>
        <translation>EEPROM hiba</translation>
    </message>
    <message>
        <source>RAM Error</source>
        <translation>RAM hiba</translation>
    </message>
    <message>
        <source>ROM Error</source>
        <translation>ROM hiba</translation>
    </message>
    <message>
        <source>Digitising Error</source>
        <translation>Digitalizálási hiba</translation>
    </message>
    <message>
        <source>Gain Error</source>
        <translation>Erősítési hiba</translation>
    </message>
    <message>
        <source>Offset Error</source>
        <translation>Ofszethiba</translation>
    </message>
    <message>
        <source>Checksum Error Bank Customer 0</source>
        <translation>Ellenőrzőösszeg-hiba, felhasználói bank 0</translation>
    </message>
    <message>
        <source>Checksum Error Bank Factory 0</source>
        <translation>Ellenőrzőösszeg-hiba, gyári bank 0</translation>
    </message>
    <message>
        <source>Checksum Error Bank Customer 1</source>
        <translation>Ellenőrzőösszeg-hiba, felhasználói bank 1</translation>
    </message>
    <message>
        <source>Checksum Error Bank Factory 1</source>
        <translation>Ellenőrzőösszeg-hiba, gyári bank 1</translation>
    </message>
</context>
<context>
    <name>TQelY310DeviceStatusANDErrorForm</name>
    <message>
        <source>Hold</source>
        <translation>Tartás</translation>
    </message>
    <message>
        <source>Device is in Calibration mode</source>
        <translation>A készülék kalibrálási módban van</translation>
    </message>
    <message>
        <source>Measured value stable</source>
        <translation>A mért érték stabil</translation>
    </message>
    <message>
        <source>BKG image present</source>
        <translation>Háttérkép van</translation>
    </message>
    <message>
        <source>No echo</source>
        <translation>Nincs visszhang</translation>
    </message>
    <message>
        <source>Hardware failure (EEPROM Com. Err.)</source>
        <translation>Hardverhiba (EEPROM komm. hiba)</translation>
    </message>
    <message>
        <source>Incorrect checksum (EEPROM Chk Err.)</source>
        <translation>Hibás ellenőrzőösszeg (EEPROM ellenőrzőösszeg-hiba)</translation>
    </message>
    <message>
        <source>VMT Input error</source>
        <translation>VMT bemeneti hiba</translation>
    </message>
    <message>
        <source>VMT Output error</source>
        <translation>VMT kimeneti hiba</translation>
    </message>
    <message>
        <source>VMT Size error</source>
        <translation>VMT méret hiba</translation>
    </message>
    <message>
        <source>VMT Input over range</source>
        <translation>VMT bemenet tartományon kívül</translation>
    </message>
    <message>
        <source>Hardware failure (AC COM. Err.)</source>
        <translation>Hardverhiba (AC komm. hiba)</translation>
    </message>
    <message>
        <source>Signal in F.D.B</source>
        <translation>Jel a T.H.S.-ban</translation>
    </message>
    <message>
        <source>Signal in N.D.B</source>
        <translation>Jel a K.H.S.-ban</translation>
    </message>
    <message>
        <source>Temperature sensor error</source>
        <translation>Hőmérséklet-érzékelő hiba</translation>
    </message>
    <message>
        <source>Math Overload</source>
        <translation>Számítási túlcsordulás</translation>
    </message>
    <message>
        <source>Relay error</source>
        <translation>Relé hiba</translation>
    </message>
    <message>
        <source>Integrity error</source>
        <translation>Integritási hiba</translation>
    </message>
    <message>
        <source>Calibration error</source>
        <translation>Kalibrálási hiba</translation>
    </message>
</context>
<context>
    <name>TQelY320DeviceStatusANDErrorForm</name>
    <message>
        <source>Calc. Mode 0</source>
        <translation>Számítási mód 0</translation>
    </message>
    <message>
        <source>Calc. Mode 1</source>
        <translation>Számítási mód 1</translation>
    </message>
    <message>
        <source>Calc. Mode 2</source>
        <translation>Számítási mód 2</translation>
    </message>
    <message>
        <source>Manual Prog.</source>
        <translation>Kézi prog.</translation>
    </message>
    <message>
        <source>Remote Prog.</source>
        <translation>Távoli prog.</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Szimuláció</translation>
    </message>
    <message>
        <source>PSW Present</source>
        <translation>Jelszó beállítva</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relé</translation>
    </message>
    <message>
        <source>User Locked</source>
        <translation>Felhasználói zárolás</translation>
    </message>
    <message>
        <source>Factory Locked</source>
        <translation>Gyárilag zárolva</translation>
    </message>
    <message>
        <source>SAP Present/Display present</source>
        <translation>SAP jelen van/kijelző jelen van</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>TARTÁS</translation>
    </message>
    <message>
        <source>Calibration Mode</source>
        <translation>Kalibrálási mód</translation>
    </message>
    <message>
        <source>Meas Valid</source>
        <translation>Mérés érvényes</translation>
    </message>
    <message>
        <source>Com Mode 3</source>
        <translation>3. komm. mód</translation>
    </message>
    <message>
        <source>No echo</source>
        <translation>Nincs visszhang</translation>
    </message>
    <message>
        <source>EEPROM COM. Error</source>
        <translation>EEPROM komm. hiba</translation>
    </message>
    <message>
        <source>EEPROM CRC Error</source>
        <translation>EEPROM CRC hiba</translation>
    </message>
    <message>
        <source>VMT Input Error</source>
        <translation>VMT bemeneti hiba</translation>
    </message>
    <message>
        <source>VMT Output Error</source>
        <translation>VMT kimeneti hiba</translation>
    </message>
    <message>
        <source>VMT Size Error</source>
        <translation>VMT méret hiba</translation>
    </message>
    <message>
        <source>VMT Over Range</source>
        <translation>VMT tartománytúllépés</translation>
    </message>
    <message>
        <source>EEProm was unitialized, Factory defaulted</source>
        <translation>Az EEPROM inicializálatlan volt, gyári alapértékre állítva</translation>
    </message>
    <message>
        <source>Long fall, Long finish</source>
        <translation>Hosszú esés, hosszú lecsengés</translation>
    </message>
    <message>
        <source>Echo in near blocking range</source>
        <translation>Visszhang a közeli kitakarási tartományban</translation>
    </message>
    <message>
        <source>Echo in far blocking range</source>
        <translation>Visszhang a távoli kitakarási tartományban</translation>
    </message>
    <message>
        <source>Temp. sensor error</source>
        <translation>Hőm. érzékelő hiba</translation>
    </message>
    <message>
        <source>Calculation overflow or display formating error</source>
        <translation>Számítási túlcsordulás vagy kijelzés-formázási hiba</translation>
    </message>
    <message>
        <source>Relay state update error</source>
        <translation>Relé állapotfrissítési hiba</translation>
    </message>
    <message>
        <source>Internal integrity error</source>
        <translation>Belső integritási hiba</translation>
    </message>
    <message>
        <source>Sensor power faliure</source>
        <translation>Érzékelő tápellátási hiba</translation>
    </message>
    <message>
        <source>Tank is full</source>
        <translation>A tartály tele van</translation>
    </message>
    <message>
        <source>Tank is empty</source>
        <translation>A tartály üres</translation>
    </message>
    <message>
        <source>Level lost</source>
        <translation>Szint elveszett</translation>
    </message>
</context>
<context>
    <name>TQelY320FamilyPrgWForm</name>
    <message>
        <source>Echo Map</source>
        <translation>Visszhangtérkép</translation>
    </message>
    <message>
        <source>Output Conversion Table (OCT)</source>
        <translation>Kimeneti átváltási táblázat (OCT)</translation>
    </message>
    <message>
        <source>OCT list</source>
        <translation>OCT lista</translation>
    </message>
    <message>
        <source>OCT</source>
        <translation>OCT</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Alkalmazás</translation>
    </message>
    <message>
        <source>Measurement configuration</source>
        <translation>Mérési konfiguráció</translation>
    </message>
    <message>
        <source>Measurement configuration 2</source>
        <translation>Mérési konfiguráció 2</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Kimenetek</translation>
    </message>
    <message>
        <source>Measurement optimization</source>
        <translation>Mérésoptimalizálás</translation>
    </message>
    <message>
        <source>Standing cylindrical tank with dome bottom</source>
        <translation>Álló hengeres tartály domború fenékkel</translation>
    </message>
    <message>
        <source>Standing cylindrical tank with conical bottom</source>
        <translation>Álló hengeres tartály kúpos fenékkel</translation>
    </message>
    <message>
        <source>Standing rectangular tank with or without chute</source>
        <translation>Álló téglatest alakú tartály garattal vagy anélkül</translation>
    </message>
    <message>
        <source>Lying cylindrical tank</source>
        <translation>Fekvő hengeres tartály</translation>
    </message>
    <message>
        <source>Spherical tank</source>
        <translation>Gömbtartály</translation>
    </message>
    <message>
        <source>Tank/Silo parameters</source>
        <translation>Tartály-/silóparaméterek</translation>
    </message>
    <message>
        <source>Volume measurement</source>
        <translation>Térfogatmérés</translation>
    </message>
    <message>
        <source>Total tank volume</source>
        <translation>A tartály teljes térfogata</translation>
    </message>
    <message>
        <source>Total tank volume (P47):</source>
        <translation>A tartály teljes térfogata (P47):</translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
The OCT mode is activated, the device will be ignored the tank shape settings!</source>
        <translation>Figyelem!<byte value="xd"/>
Az OCT mód aktív, a készülék figyelmen kívül hagyja a tartályforma beállításait!</translation>
    </message>
    <message>
        <source>OC-Table</source>
        <translation>OC-táblázat</translation>
    </message>
    <message>
        <source>Flow measurement</source>
        <translation>Áramlásmérés</translation>
    </message>
    <message>
        <source>Totalizer</source>
        <translation>Összegző</translation>
    </message>
    <message>
        <source>Clear TOT1</source>
        <translation>TOT1 törlése</translation>
    </message>
    <message>
        <source>Clear Totalizer TOT1</source>
        <translation>TOT1 összegző törlése</translation>
    </message>
    <message>
        <source>Simulation settings</source>
        <translation>Szimuláció beállításai</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Figyelem!</translation>
    </message>
    <message>
        <source>When using simulation mode, your device is offline! Please use this test mode carefully! Not giving the actual measured value at the output! The output value is determined by the parameter values set in the simulation mode.</source>
        <translation>Szimulációs módban a készülék nem mér! Kérem, ezt a tesztmódot körültekintően használja! A kimeneten nem a tényleges mért érték jelenik meg! A kimeneti értéket a szimulációs módban beállított paraméterértékek határozzák meg.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Triangle wave</source>
        <translation>Háromszögjel</translation>
    </message>
    <message>
        <source>Fix value (P86)</source>
        <translation>Fix érték (P86)</translation>
    </message>
    <message>
        <source>Triangle wave - Simulation between parameter values P86, P87 with cycle time P85</source>
        <translation>Háromszögjel – szimuláció a P86 és P87 paraméterértékek között, P85 ciklusidővel</translation>
    </message>
    <message>
        <source>Square signal - Simulation between parameter values P86, P87 with cycle time P85</source>
        <translation>Négyszögjel – szimuláció a P86 és P87 paraméterértékek között, P85 ciklusidővel</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Paraméterek kiolvasása</translation>
    </message>
    <message>
        <source>Activate simulation</source>
        <translation>Szimuláció bekapcsolása</translation>
    </message>
    <message>
        <source>Disable simulation</source>
        <translation>Szimuláció kikapcsolása</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Gyári visszaállítás</translation>
    </message>
    <message>
        <source>Reset mode:</source>
        <translation>Visszaállítási mód:</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Újraindítás</translation>
    </message>
    <message>
        <source>Clear User Lock, Restart</source>
        <translation>Felhasználói zárolás törlése, újraindítás</translation>
    </message>
    <message>
        <source>Clear User Lock, Load Defaults, Restart</source>
        <translation>Felhasználói zárolás törlése, alapértékek betöltése, újraindítás</translation>
    </message>
    <message>
        <source>P98=Default HWID, Reinit</source>
        <translation>P98=alapértelmezett HWID, újrainicializálás</translation>
    </message>
    <message>
        <source>Reset Calibration Data</source>
        <translation>Kalibrációs adatok visszaállítása</translation>
    </message>
    <message>
        <source>Overwrite USR Threshold with CAL</source>
        <translation>USR küszöb felülírása a CAL-lal</translation>
    </message>
    <message>
        <source>Reset CAL and USR Threshold to FW defaults</source>
        <translation>CAL és USR küszöb visszaállítása a firmware alapértékeire</translation>
    </message>
    <message>
        <source>Full Factory Reset</source>
        <translation>Teljes gyári visszaállítás</translation>
    </message>
    <message>
        <source>Send selected Reset command</source>
        <translation>A kiválasztott visszaállító parancs küldése</translation>
    </message>
    <message>
        <source>Main Threshold Settings</source>
        <translation>Fő küszöb beállításai</translation>
    </message>
    <message>
        <source>Mask Threshold Settings</source>
        <translation>Maszkküszöb beállításai</translation>
    </message>
    <message>
        <source>Refresh Threshold settings</source>
        <translation>Küszöbbeállítások frissítése</translation>
    </message>
    <message>
        <source>Send Threshold settings</source>
        <translation>Küszöbbeállítások beírása</translation>
    </message>
    <message>
        <source>Reset Threshold settings</source>
        <translation>Küszöbbeállítások visszaállítása</translation>
    </message>
    <message>
        <source>Load Th. settings from file</source>
        <translation>Küszöbbeáll. betöltése fájlból</translation>
    </message>
    <message>
        <source>Load Threshold settings from file</source>
        <translation>Küszöbbeállítások betöltése fájlból</translation>
    </message>
    <message>
        <source>Save Th. settings to file</source>
        <translation>Küszöbbeáll. mentése fájlba</translation>
    </message>
    <message>
        <source>Save Threshold settings to file</source>
        <translation>Küszöbbeállítások mentése fájlba</translation>
    </message>
    <message>
        <source>Threshold settings</source>
        <translation>Küszöbbeállítások</translation>
    </message>
    <message>
        <source>Error mask value (P39):</source>
        <translation>Hibamaszk értéke (P39):</translation>
    </message>
    <message>
        <source>Allowed Field comm. error indication (P39)</source>
        <translation>Engedélyezett terepi komm. hibajelzés (P39)</translation>
    </message>
    <message>
        <source>Relay Error mask value (P38):</source>
        <translation>Relé hibamaszk értéke (P38):</translation>
    </message>
    <message>
        <source>Allowed Relay error indication (P38)</source>
        <translation>Engedélyezett relé hibajelzés (P38)</translation>
    </message>
    <message>
        <source>Error Mask Settings</source>
        <translation>Hibamaszk-beállítások</translation>
    </message>
    <message>
        <source>Készülék serial number</source>
        <translation>Készülék sorozatszáma</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>Cikkszám</translation>
    </message>
    <message>
        <source>Eltero szam</source>
        <translation>Eltérő szám</translation>
    </message>
    <message>
        <source>Sensor serial number</source>
        <translation>Érzékelő sorozatszáma</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Kiolvasás</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Beírás</translation>
    </message>
    <message>
        <source>Select the appropriate simulation mode!</source>
        <translation>Válassza ki a megfelelő szimulációs módot!</translation>
    </message>
    <message>
        <source>Threshold settings data file|*.ths|Any file|*.*</source>
        <translation>Küszöbbeállítás-adatfájl|*.ths|Minden fájl|*.*</translation>
    </message>
    <message>
        <source>Save Threshold settings to file...</source>
        <translation>Küszöbbeállítások mentése fájlba...</translation>
    </message>
    <message>
        <source>Load Threshold settings from file...</source>
        <translation>Küszöbbeállítások betöltése fájlból...</translation>
    </message>
    <message>
        <source>Saving the &quot;threshold&quot; setting data to a file failed!</source>
        <translation>A küszöbbeállítások fájlba mentése sikertelen!</translation>
    </message>
    <message>
        <source>Really delete the value TOT1?</source>
        <translation>Valóban törli a TOT1 értéket?</translation>
    </message>
    <message>
        <source>Fast table reading mode enabled.</source>
        <translation>Gyors táblázatolvasási mód bekapcsolva.</translation>
    </message>
    <message>
        <source>Fast table reading mode off.</source>
        <translation>Gyors táblázatolvasási mód kikapcsolva.</translation>
    </message>
    <message>
        <source>VMT Auto value convert enabled!</source>
        <translation>A VMT automatikus értékátváltás bekapcsolva!</translation>
    </message>
    <message>
        <source>VMT Auto value convert disabled!</source>
        <translation>A VMT automatikus értékátváltás kikapcsolva!</translation>
    </message>
    <message>
        <source>Update the simulation parameter values from the device</source>
        <translation>A szimulációs paraméterértékek kiolvasása a készülékből</translation>
    </message>
    <message>
        <source>The threshold settings were sent to the device.</source>
        <translation>A küszöbbeállítások beíródtak a készülékbe.</translation>
    </message>
    <message>
        <source>The threshold settings were not sent.</source>
        <translation>A küszöbbeállítások nem íródtak be a készülékbe.</translation>
    </message>
    <message>
        <source>Metric (EU)</source>
        <translation>Metrikus (EU)</translation>
    </message>
    <message>
        <source>Imperial (US)</source>
        <translation>Angolszász (US)</translation>
    </message>
    <message>
        <source>Device (%1)</source>
        <translation>Készülék (%1)</translation>
    </message>
    <message>
        <source>Regio 2 / SI</source>
        <translation>2. régió / SI</translation>
    </message>
    <message>
        <source>Regio 2 / Imperial</source>
        <translation>2. régió / angolszász</translation>
    </message>
    <message>
        <source>Regio 3 / SI</source>
        <translation>3. régió / SI</translation>
    </message>
    <message>
        <source>Regio 4 / SI</source>
        <translation>4. régió / SI</translation>
    </message>
    <message>
        <source>threshold settings</source>
        <translation>küszöbbeállítások</translation>
    </message>
    <message>
        <source>These values lie outside the limits of their parameters and cannot be written into the device. Please correct them:<byte value="xd"/>
%1</source>
        <translation>Ezek az értékek a paramétereik határain kívül esnek, nem írhatók be a készülékbe. Kérem, javítsa ki őket:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Values lie outside the limits of their parameters.</source>
        <translation>Értékek a paramétereik határain kívül esnek.</translation>
    </message>
    <message>
        <source>The distances and the threshold offsets were not sent.</source>
        <translation>A távolságok és a küszöbeltolások nem íródtak be a készülékbe.</translation>
    </message>
    <message>
        <source>None of them was changed.</source>
        <translation>Egyik sem változott.</translation>
    </message>
    <message>
        <source>A value of the echo diagram&apos;s offset row was refused.</source>
        <translation>A visszhangdiagram eltolássorának egy értéke el lett utasítva.</translation>
    </message>
    <message>
        <source>Formula (P40-46)</source>
        <translation>Képlet (P40-46)</translation>
    </message>
    <message>
        <source>These values are not valid for their parameters and are not written into the device. Please correct them:<byte value="xd"/>
%1</source>
        <translation>Ezek az értékek nem érvényesek a paramétereikre, ezért nem kerülnek beírásra a készülékbe. Kérem, javítsa ki őket:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The value of parameter %1 is not valid.</source>
        <translation>A paraméter értéke nem érvényes: %1.</translation>
    </message>
    <message>
        <source>The values of parameters %1 are not valid.</source>
        <translation>A paraméterek értékei nem érvényesek: %1.</translation>
    </message>
    <message>
        <source>parameter %1 not written: its value is not valid</source>
        <translation>%1 paraméter nincs beírva: az értéke nem érvényes</translation>
    </message>
    <message>
        <source>parameters %1 not written: their values are not valid</source>
        <translation>%1 paraméterek nincsenek beírva: az értékeik nem érvényesek</translation>
    </message>
    <message>
        <source>The threshold settings were read from the device.</source>
        <translation>A küszöbbeállítások kiolvasása a készülékből megtörtént.</translation>
    </message>
    <message>
        <source>The threshold settings were not read from the device.</source>
        <translation>A küszöbbeállításokat nem sikerült kiolvasni a készülékből.</translation>
    </message>
    <message>
        <source>The echo list was read from the device.</source>
        <translation>A visszhanglista kiolvasása a készülékből megtörtént.</translation>
    </message>
    <message>
        <source>The echo list and the echo map were read from the device.</source>
        <translation>A visszhanglista és a visszhangtérkép kiolvasása a készülékből megtörtént.</translation>
    </message>
    <message>
        <source>The echo list was not read from the device.</source>
        <translation>A visszhanglistát nem sikerült kiolvasni a készülékből.</translation>
    </message>
    <message>
        <source>The echo list and the echo map were not read from the device.</source>
        <translation>A visszhanglistát és a visszhangtérképet nem sikerült kiolvasni a készülékből.</translation>
    </message>
    <message>
        <source>The simulation parameters were read from the device.</source>
        <translation>A szimulációs paraméterek kiolvasása a készülékből megtörtént.</translation>
    </message>
    <message>
        <source>The simulation parameters were not read from the device.</source>
        <translation>A szimulációs paramétereket nem sikerült kiolvasni a készülékből.</translation>
    </message>
    <message>
        <source>The device was asked to enter the simulation mode.</source>
        <translation>A készülék megkapta a kérést, hogy lépjen szimulációs módba.</translation>
    </message>
    <message>
        <source>The simulation mode was not started.</source>
        <translation>A szimulációs mód nem indult el.</translation>
    </message>
    <message>
        <source>The device was asked to leave the simulation mode.</source>
        <translation>A készülék megkapta a kérést, hogy lépjen ki a szimulációs módból.</translation>
    </message>
    <message>
        <source>The simulation mode was not ended.</source>
        <translation>A szimulációs mód nem ért véget.</translation>
    </message>
    <message>
        <source>The threshold settings were reset in the device.</source>
        <translation>A küszöbbeállítások visszaállítása a készülékben megtörtént.</translation>
    </message>
    <message>
        <source>The threshold settings were not reset.</source>
        <translation>A küszöbbeállítások nem lettek visszaállítva.</translation>
    </message>
    <message>
        <source>They have not been read from the device yet; &quot;Refresh Threshold settings&quot; reads them.</source>
        <translation>Még nem lettek kiolvasva a készülékből; a &quot;Küszöbbeállítások frissítése&quot; kiolvassa őket.</translation>
    </message>
    <message>
        <source>The threshold settings have changes that were not sent to the device!<byte value="xd"/>
Read the device&apos;s threshold settings and drop the changes?</source>
        <translation>A küszöbbeállítások módosításai nem íródtak be a készülékbe!<byte value="xd"/>
Kiolvassa a készülék küszöbbeállításait, és elveti a módosításokat?</translation>
    </message>
    <message>
        <source>The file was saved from another device (device id %1).</source>
        <translation>A fájlt egy másik készülékről mentették (készülékazonosító: %1).</translation>
    </message>
    <message>
        <source>Written into the device: %1. The threshold settings were read back from the device.</source>
        <translation>Beíródott a készülékbe: %1. A küszöbbeállítások visszaolvasása a készülékből megtörtént.</translation>
    </message>
    <message>
        <source>Written into the device: %1; the threshold settings were not read back.</source>
        <translation>Beíródott a készülékbe: %1; a küszöbbeállítások visszaolvasása nem történt meg.</translation>
    </message>
    <message>
        <source>TOT1 (P77) was cleared in the device and read back.</source>
        <translation>A TOT1 (P77) törlődött a készülékben, és visszaolvasása megtörtént.</translation>
    </message>
    <message>
        <source>TOT1 was not cleared.</source>
        <translation>A TOT1 nem törlődött.</translation>
    </message>
    <message>
        <source>Written into the device: %1. The threshold settings were not read back, so that their edits not sent stay.</source>
        <translation>Beíródott a készülékbe: %1. A küszöbbeállítások visszaolvasása elmaradt, hogy el nem küldött módosításaik megmaradjanak.</translation>
    </message>
    <message>
        <source>Not all the distances and threshold offsets were sent to the device: %1.</source>
        <translation>A távolságok és a küszöbeltolások közül nem mind íródott be a készülékbe: %1.</translation>
    </message>
    <message>
        <source>%1 = %2 (the nearest value the device can hold to the %3 typed)</source>
        <translation>%1 = %2 (a beírt %3 értékhez legközelebbi érték, amelyet a készülék tárolni tud)</translation>
    </message>
    <message>
        <source>The echo list was read only in part: its rows without values were not read.</source>
        <translation>A visszhanglistát csak részben sikerült kiolvasni: az érték nélküli sorai nem lettek kiolvasva.</translation>
    </message>
    <message>
        <source>The echo list and the echo map were read only in part: what the list and the diagram show is not one whole reading.</source>
        <translation>A visszhanglistát és a visszhangtérképet csak részben sikerült kiolvasni: amit a lista és a diagram mutat, az nem egyetlen teljes mérés.</translation>
    </message>
    <message>
        <source>The output conversion table (OCT) was read from the device.</source>
        <translation>A kimeneti átváltási táblázat (OCT) kiolvasása a készülékből megtörtént.</translation>
    </message>
    <message>
        <source>The output conversion table (OCT) was not read from the device.</source>
        <translation>A kimeneti átváltási táblázatot (OCT) nem sikerült kiolvasni a készülékből.</translation>
    </message>
    <message>
        <source>The output conversion table (OCT) was written into the device.</source>
        <translation>A kimeneti átváltási táblázat (OCT) beíródott a készülékbe.</translation>
    </message>
    <message>
        <source>The output conversion table (OCT) was not written into the device.</source>
        <translation>A kimeneti átváltási táblázat (OCT) nem íródott be a készülékbe.</translation>
    </message>
</context>
<context>
    <name>TRecordingDeviceInfoFrame</name>
    <message>
        <source>Device info</source>
        <translation>Készülékinformáció</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Gyártó:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Típus:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Sorozatszám:</translation>
    </message>
    <message>
        <source>Tag:</source>
        <translation>Címke (Tag):</translation>
    </message>
    <message>
        <source>Descriptor:</source>
        <translation>Leírás:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Üzenet:</translation>
    </message>
    <message>
        <source>Short HART Address:</source>
        <translation>HART rövid cím:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dátum:</translation>
    </message>
</context>
<context>
    <name>TRecordingMoreInfoForm</name>
    <message>
        <source>More info...</source>
        <translation>További információ...</translation>
    </message>
    <message>
        <source>File info</source>
        <translation>Fájlinformáció</translation>
    </message>
    <message>
        <source>File type:</source>
        <translation>Fájltípus:</translation>
    </message>
    <message>
        <source>Create date:</source>
        <translation>Létrehozás dátuma:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verzió:</translation>
    </message>
    <message>
        <source>Recording info</source>
        <translation>Felvételi információ</translation>
    </message>
    <message>
        <source>Date and time of start:</source>
        <translation>Kezdés dátuma és időpontja:</translation>
    </message>
    <message>
        <source>Date and time of stop:</source>
        <translation>Befejezés dátuma és időpontja:</translation>
    </message>
    <message>
        <source>Time slice:</source>
        <translation>Mintavételi időköz:</translation>
    </message>
    <message>
        <source>Data blocks:</source>
        <translation>Adatblokkok:</translation>
    </message>
    <message>
        <source>Configuration blocks:</source>
        <translation>Konfigurációs blokkok:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Megjegyzések:</translation>
    </message>
    <message>
        <source>Markers info</source>
        <translation>Jelölőinformáció</translation>
    </message>
    <message>
        <source>Record number:</source>
        <translation>Rekordok száma:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%0.2d minute</source>
        <translation>
            <numerusform>%0.2d perc</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TRecordingSettingsForm</name>
    <message>
        <source>Recording...</source>
        <translation>Felvétel...</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fájl:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Tallózás...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Most</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Vége</translation>
    </message>
    <message>
        <source>Period (HH:MM)</source>
        <translation>Időtartam (ÓÓ:PP)</translation>
    </message>
    <message>
        <source>Time slice (minutes):</source>
        <translation>Mintavételi időköz (perc):</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Comments (max 50 characters)</source>
        <translation>Megjegyzések (max. 50 karakter)</translation>
    </message>
    <message>
        <source>Recording in background</source>
        <translation>Felvétel a háttérben</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Elrejtés</translation>
    </message>
    <message>
        <source>Click here, if the window closes, but does not break the recording process, will continue to run in the background!</source>
        <translation>Kattintson ide, ha be szeretné zárni az ablakot a felvétel megszakítása nélkül; a felvétel a háttérben folytatódik!</translation>
    </message>
    <message>
        <source>Sampled</source>
        <translation>Mintavételezve</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Felvétel indítása</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Felvétel leállítása</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Record data file|*.dat|All files|*.*</source>
        <translation>Felvételi adatfájl|*.dat|Minden fájl|*.*</translation>
    </message>
    <message>
        <source>Wait for the start date</source>
        <translation>Várakozás a kezdési időpontra</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Felvétel</translation>
    </message>
    <message>
        <source>Recording is in progress</source>
        <translation>A felvétel folyamatban van</translation>
    </message>
    <message>
        <source>No file name specified!<byte value="xd"/>
Please enter the file name!</source>
        <translation>Nincs megadva fájlnév!<byte value="xd"/>
Kérem, adja meg a fájlnevet!</translation>
    </message>
    <message>
        <source>The start of recording date is not correct!</source>
        <translation>A felvétel kezdési időpontja nem megfelelő!</translation>
    </message>
    <message>
        <source>The end of recording date is not correct!</source>
        <translation>A felvétel befejezési időpontja nem megfelelő!</translation>
    </message>
    <message>
        <source>The end time is less than the start time or the two values are equal!<byte value="xd"/>
To start the recording is not possible!</source>
        <translation>A befejezési időpont korábbi a kezdésinél, vagy a kettő egyenlő!<byte value="xd"/>
A felvétel nem indítható!</translation>
    </message>
    <message>
        <source>The start time has already elapsed!<byte value="xd"/>
To start the recording is not possible!</source>
        <translation>A kezdési időpont már elmúlt!<byte value="xd"/>
A felvétel nem indítható!</translation>
    </message>
    <message>
        <source>The specified file format is not correct, select another file!</source>
        <translation>A megadott fájlformátum nem megfelelő, válasszon másik fájlt!</translation>
    </message>
    <message>
        <source>The recording file could not be completed!<byte value="xd"/>
%1</source>
        <translation>A felvételi fájl nem zárható le!<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Failed to start recording!</source>
        <translation>A felvétel indítása sikertelen!</translation>
    </message>
    <message>
        <source>The recording is in progress! Really abort the process?</source>
        <translation>A felvétel folyamatban van! Valóban megszakítja?</translation>
    </message>
    <message>
        <source>The recording is in progress!<byte value="xd"/>
Abort the recording now?</source>
        <translation>A felvétel folyamatban van!<byte value="xd"/>
Megszakítja most a felvételt?</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>ismeretlen hiba</translation>
    </message>
    <message>
        <source>The recording file could not be written (%1). The samples are kept and written with the next one.</source>
        <translation>A felvételi fájl nem írható (%1). A minták megmaradnak, és a következővel együtt íródnak ki.</translation>
    </message>
    <message>
        <source> [Device: %0.2x.%0.2x.%0.6x]</source>
        <translation> [Készülék: %0.2x.%0.2x.%0.6x]</translation>
    </message>
    <message>
        <source>Recording is held: the link to the device is lost</source>
        <translation>A felvétel felfüggesztve: a kapcsolat a készülékkel megszakadt</translation>
    </message>
    <message>
        <source>The recording is held: the link to the device is lost. No sample is taken until the device&apos;s values are read again.</source>
        <translation>A felvétel felfüggesztve: a kapcsolat a készülékkel megszakadt. Amíg a készülék értékeit újra ki nem olvassa, nem készül minta.</translation>
    </message>
    <message>
        <source>The sample waits until the device&apos;s values have been read anew.</source>
        <translation>A minta megvárja, amíg a készülék értékeit újra kiolvassa.</translation>
    </message>
    <message>
        <source>Recording gives way to other operations</source>
        <translation>Felvétel várakozik más műveletek miatt</translation>
    </message>
    <message>
        <source>The recording ended before the sample due at %1 could be read from the device: the file counts it as missing.</source>
        <translation>A felvétel véget ért, mielőtt kiolvasta volna a készülékből az esedékes mintát (%1): a fájl hiányzóként számolja.</translation>
    </message>
    <message>
        <source>The recording gives way to the other operations on the network and comes back when the network has been idle for ten seconds. No sample is taken meanwhile; samples skipped: %1.</source>
        <translation>A felvétel átadja a hálózatot a többi műveletnek, és folytatódik, amint a hálózat tíz másodperce tétlen. Addig nem készül minta; kimaradt minták: %1.</translation>
    </message>
    <message>
        <source>The recording stops once the sample due has been read from the device. &quot;Stop Recording&quot; stops it now; that sample is then missing.</source>
        <translation>A felvétel leáll, amint az esedékes mintát kiolvasta a készülékből. A &quot;Felvétel leállítása&quot; azonnal leállítja; ez a minta ekkor hiányzik.</translation>
    </message>
    <message>
        <source>The recording reached its end time and ended. Samples written: %1, into the file &quot;%2&quot;.</source>
        <translation>A felvétel elérte a befejezési idejét, és véget ért. Beírt minták: %1, ebbe a fájlba: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The recording was stopped. Samples written: %1, into the file &quot;%2&quot;.</source>
        <translation>A felvétel leállt. Beírt minták: %1, ebbe a fájlba: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Choose the file to record into...</source>
        <translation>Felvételi fájl kiválasztása...</translation>
    </message>
    <message>
        <source>The recording ended: %3. Samples written: %1, into the file &quot;%2&quot;.</source>
        <translation>A felvétel véget ért: %3. Beírt minták: %1, ebbe a fájlba: &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>TRecordingSettingsFormQelTM450</name>
    <message>
        <source>Add Oscilloscope</source>
        <translation>Oszcilloszkóp hozzáadása</translation>
    </message>
</context>
<context>
    <name>TRecordingVLoadProgressForm</name>
    <message>
        <source>Please wait!</source>
        <translation>Kérem várjon!</translation>
    </message>
</context>
<context>
    <name>TRecordingVOscilloscopeForm</name>
    <message>
        <source>Record Viewer - Oscilloscope diagram</source>
        <translation>Felvételmegjelenítő – oszcilloszkóp-diagram</translation>
    </message>
</context>
<context>
    <name>TRecordingVQelTM450DeviceStatusANDErrorForm</name>
    <message>
        <source>Record Viewer - Device status...</source>
        <translation>Felvételmegjelenítő – készülékállapot...</translation>
    </message>
</context>
<context>
    <name>TRecordingVQelTM450MarkersForm</name>
    <message>
        <source>Record Viewer - Markers diagram</source>
        <translation>Felvételmegjelenítő – jelölődiagram</translation>
    </message>
</context>
<context>
    <name>TRecordingVQelTM450MeasWForm</name>
    <message>
        <source>Record Viewer - [%0.2x.%0.2x.%0.6x] %s</source>
        <translation>Felvételmegjelenítő – [%0.2x.%0.2x.%0.6x] %s</translation>
    </message>
    <message>
        <source>Level Lost</source>
        <translation>Szint elveszett</translation>
    </message>
    <message>
        <source>Tank Full</source>
        <translation>Tartály tele</translation>
    </message>
    <message>
        <source>Tank Empty</source>
        <translation>Tartály üres</translation>
    </message>
</context>
<context>
    <name>TRecordingVQelTM450PrgWForm</name>
    <message>
        <source>Record Viewer - Device Settings...</source>
        <translation>Felvételmegjelenítő – készülékbeállítások...</translation>
    </message>
</context>
<context>
    <name>TRecordingVStartLoadingForm</name>
    <message>
        <source>Loading progress...</source>
        <translation>Betöltés folyamatban...</translation>
    </message>
    <message>
        <source>Please wait!</source>
        <translation>Kérem várjon!</translation>
    </message>
</context>
<context>
    <name>TRecordingVVMTForm</name>
    <message>
        <source>Record Viewer - Volume Mass Table (VMT)</source>
        <translation>Felvételmegjelenítő – térfogat-tömeg táblázat (VMT)</translation>
    </message>
</context>
<context>
    <name>TSavingProgressForm</name>
    <message>
        <source>Saving progress...</source>
        <translation>Mentés folyamatban...</translation>
    </message>
    <message>
        <source>Please wait!</source>
        <translation>Kérem várjon!</translation>
    </message>
</context>
<context>
    <name>TScanningNetworkForm</name>
    <message>
        <source>Scanning network...</source>
        <translation>Hálózat átvizsgálása...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Kérem várjon...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Megszakítás</translation>
    </message>
    <message>
        <source>The aborting in progress...</source>
        <translation>Megszakítás folyamatban...</translation>
    </message>
</context>
<context>
    <name>TSetDeviceSecurityPSW</name>
    <message>
        <source>Device write protection...</source>
        <translation>A készülék írásvédelme...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>Password retry:</source>
        <translation>Jelszó ismét:</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Jelszó elrejtése</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The two passwords do not match!</source>
        <translation>Hibás jelszómegadás!<byte value="xd"/>
A két jelszó nem egyezik!</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password is only contain E, R, U characters!</source>
        <translation>Hibás jelszómegadás!<byte value="xd"/>
A jelszó csak E, R, U karaktereket tartalmazhat!</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password is only contain E, R, U characters and Must be 9 characters long!</source>
        <translation>Hibás jelszómegadás!<byte value="xd"/>
A jelszó csak E, R, U karaktereket tartalmazhat, és 9 karakter hosszúnak kell lennie!</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password can only: be a number between 0000-9999!</source>
        <translation>Hibás jelszómegadás!<byte value="xd"/>
A jelszó csak 0000 és 9999 közötti szám lehet!</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password length is max 4!</source>
        <translation>Hibás jelszómegadás!<byte value="xd"/>
A jelszó legfeljebb 4 karakter hosszú lehet!</translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The input field can not be empty!</source>
        <translation>Hibás jelszómegadás!<byte value="xd"/>
A beviteli mező nem lehet üres!</translation>
    </message>
</context>
<context>
    <name>TStabilizingWaitForm</name>
    <message>
        <source>Stabilizing...</source>
        <translation>Stabilizálás...</translation>
    </message>
    <message>
        <source>Please Wait!</source>
        <translation>Kérem várjon!</translation>
    </message>
    <message>
        <source>Stabilizing progress...</source>
        <translation>Stabilizálás folyamatban...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Megszakítás</translation>
    </message>
</context>
<context>
    <name>TSzimulaciosSettingsFrame</name>
    <message>
        <source>Simulation mode (P84)</source>
        <translation>Szimulációs mód (P84)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Triangle wave</source>
        <translation>Háromszögjel</translation>
    </message>
    <message>
        <source>Fix value (P86)</source>
        <translation>Fix érték (P86)</translation>
    </message>
    <message>
        <source>Simulation parameters</source>
        <translation>Szimulációs paraméterek</translation>
    </message>
    <message>
        <source>Simulation overall time (P88):</source>
        <translation>A szimuláció teljes ideje (P88):</translation>
    </message>
    <message>
        <source>min</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>Simulation cycle time (P85):</source>
        <translation>Szimulációs ciklusidő (P85):</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Simulation lower value (P86):</source>
        <translation>Szimuláció alsó értéke (P86):</translation>
    </message>
    <message>
        <source>Simulation upper value (P87):</source>
        <translation>Szimuláció felső értéke (P87):</translation>
    </message>
</context>
<context>
    <name>TTM450CalMeasValuesForm</name>
    <message>
        <source>Measured values...</source>
        <translation>Mért értékek...</translation>
    </message>
    <message>
        <source>Real measured distance:</source>
        <translation>Valós mért távolság:</translation>
    </message>
    <message>
        <source>Készülék által mért valós távolság (korrekció nélküli nyers érték)</source>
        <translation>Készülék által mért valós távolság (korrekció nélküli nyers érték)</translation>
    </message>
    <message>
        <source>Measured distance (avg):</source>
        <translation>Mért távolság (átlag):</translation>
    </message>
    <message>
        <source>Stabil</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Offset Correction Active!</source>
        <translation>Eltoláskorrekció aktív!</translation>
    </message>
    <message>
        <source>Auto start active!</source>
        <translation>Automatikus indítás aktív!</translation>
    </message>
    <message>
        <source>Level Lost</source>
        <translation>Szint elveszett</translation>
    </message>
    <message>
        <source>Tank Full</source>
        <translation>Tartály tele</translation>
    </message>
    <message>
        <source>Tank Empty</source>
        <translation>Tartály üres</translation>
    </message>
</context>
<context>
    <name>TTM450CalMeasValuesFormForTM450SSModifyFrom</name>
    <message>
        <source>Measured values</source>
        <translation>Mért értékek</translation>
    </message>
    <message>
        <source>Primary value:</source>
        <translation>Elsődleges érték:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Áram:</translation>
    </message>
    <message>
        <source>Secondary value:</source>
        <translation>Másodlagos érték:</translation>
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
        <translation>Állapot:</translation>
    </message>
    <message>
        <source>Device status:</source>
        <translation>Készülékállapot:</translation>
    </message>
    <message>
        <source>Last updated:</source>
        <translation>Utolsó frissítés:</translation>
    </message>
    <message>
        <source>Level Lost</source>
        <translation>Szint elveszett</translation>
    </message>
    <message>
        <source>Tank Full</source>
        <translation>Tartály tele</translation>
    </message>
    <message>
        <source>Tank Empty</source>
        <translation>Tartály üres</translation>
    </message>
    <message>
        <source>No answer!</source>
        <translation>Nincs válasz!</translation>
    </message>
</context>
<context>
    <name>TTM450KrfFile</name>
    <message>
        <source>Paraméterek betöltése...</source>
        <translation>Paraméterek betöltése...</translation>
    </message>
    <message>
        <source>Paraméterek betöltése kész.</source>
        <translation>Paraméterek betöltése kész.</translation>
    </message>
    <message>
        <source>VMT betöltése...</source>
        <translation>VMT betöltése...</translation>
    </message>
    <message>
        <source>VMT betöltése kész.</source>
        <translation>VMT betöltése kész.</translation>
    </message>
</context>
<context>
    <name>TTM450RecordingViewerForm</name>
    <message>
        <source>Record File Viewer</source>
        <translation>Felvételifájl-megjelenítő</translation>
    </message>
    <message>
        <source>File path:</source>
        <translation>Fájl elérési útja:</translation>
    </message>
    <message>
        <source>File type:</source>
        <translation>Fájltípus:</translation>
    </message>
    <message>
        <source>File create date:</source>
        <translation>A fájl létrehozásának dátuma:</translation>
    </message>
    <message>
        <source>Info show automatic</source>
        <translation>Információ automatikus megjelenítése</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Fájl megnyitása</translation>
    </message>
    <message>
        <source>More info...</source>
        <translation>További információ...</translation>
    </message>
    <message>
        <source>Play forward</source>
        <translation>Lejátszás előre</translation>
    </message>
    <message>
        <source>Play backward</source>
        <translation>Lejátszás visszafelé</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Lépés előre</translation>
    </message>
    <message>
        <source>Step backward</source>
        <translation>Lépés vissza</translation>
    </message>
    <message>
        <source>Play stop</source>
        <translation>Lejátszás leállítása</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Ismétlés be</translation>
    </message>
    <message>
        <source>Meas Values</source>
        <translation>Mért értékek</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Jelölők</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Oszcilloszkóp</translation>
    </message>
    <message>
        <source>Parameters (settings)</source>
        <translation>Paraméterek (beállítások)</translation>
    </message>
    <message>
        <source>VM Table</source>
        <translation>VM táblázat</translation>
    </message>
    <message>
        <source>Please click the &quot;Open&quot; button to load the file!</source>
        <translation>A fájl betöltéséhez kattintson a &quot;Megnyitás&quot; gombra!</translation>
    </message>
    <message>
        <source>Playback speed:</source>
        <translation>Lejátszási sebesség:</translation>
    </message>
    <message>
        <source>Playback speed, The higher the number is the faster the playback speed.</source>
        <translation>Lejátszási sebesség: minél nagyobb a szám, annál gyorsabb a lejátszás.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Adatok</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Ssz.</translation>
    </message>
    <message>
        <source>Time &amp; Date</source>
        <translation>Idő &amp; dátum</translation>
    </message>
    <message>
        <source>Config changed (Parameters or/and VMT changed)</source>
        <translation>A konfiguráció megváltozott (paraméterek és/vagy VMT)</translation>
    </message>
    <message>
        <source>Show Forms</source>
        <translation>Ablakok megjelenítése</translation>
    </message>
    <message>
        <source>Show Markers diagram</source>
        <translation>Jelölődiagram megjelenítése</translation>
    </message>
    <message>
        <source>Create and load components...</source>
        <translation>Komponensek létrehozása és betöltése...</translation>
    </message>
    <message>
        <source>Create components successful. Load settings...</source>
        <translation>A komponensek létrehozása sikeres. Beállítások betöltése...</translation>
    </message>
    <message>
        <source>Record data files|*.dat|Any file|*.*</source>
        <translation>Felvételi adatfájlok|*.dat|Minden fájl|*.*</translation>
    </message>
    <message>
        <source>The file format is unknown!<byte value="xd"/>
Please select a different file!</source>
        <translation>A fájlformátum ismeretlen!<byte value="xd"/>
Kérem, válasszon másik fájlt!</translation>
    </message>
    <message>
        <source>Loading Markers data...</source>
        <translation>Jelölőadatok betöltése...</translation>
    </message>
    <message>
        <source>Reached the end of the list!<byte value="xd"/>
Playback of the record data is ended.</source>
        <translation>Elérte a lista végét!<byte value="xd"/>
A felvétel lejátszása befejeződött.</translation>
    </message>
    <message>
        <source>We top the list!<byte value="xd"/>
Playback of the record data is ended.</source>
        <translation>Elérte a lista elejét!<byte value="xd"/>
A felvétel lejátszása befejeződött.</translation>
    </message>
    <message>
        <source>Are you sure that you close the window?<byte value="xd"/>
Play the recording is in progress!</source>
        <translation>Biztosan bezárja az ablakot?<byte value="xd"/>
A felvétel lejátszása folyamatban van!</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>Volume Mass Table file (VMT data file)</source>
        <translation>Térfogat-tömeg táblázat fájl (VMT adatfájl)</translation>
    </message>
    <message>
        <source>Parameters file</source>
        <translation>Paraméterfájl</translation>
    </message>
    <message>
        <source>Echo map file</source>
        <translation>Visszhangtérkép-fájl</translation>
    </message>
    <message>
        <source>Markers file</source>
        <translation>Jelölőfájl</translation>
    </message>
    <message>
        <source>Record data file</source>
        <translation>Felvételi adatfájl</translation>
    </message>
    <message>
        <source>Check file type...</source>
        <translation>Fájltípus ellenőrzése...</translation>
    </message>
    <message>
        <source>File type is: </source>
        <translation>Fájltípus: </translation>
    </message>
    <message>
        <source>Reading the file...</source>
        <translation>A fájl olvasása...</translation>
    </message>
    <message>
        <source>Recording data load error!</source>
        <translation>Hiba a felvételi adatok betöltésekor!</translation>
    </message>
    <message>
        <source>Loading recording file data...</source>
        <translation>Felvételi fájl adatainak betöltése...</translation>
    </message>
    <message>
        <source>Load error!</source>
        <translation>Betöltési hiba!</translation>
    </message>
    <message>
        <source>Load header...</source>
        <translation>Fejléc betöltése...</translation>
    </message>
    <message>
        <source>Header load error!</source>
        <translation>Hiba a fejléc betöltésekor!</translation>
    </message>
    <message>
        <source>Checking file CRC checksum</source>
        <translation>A fájl CRC ellenőrzőösszegének vizsgálata</translation>
    </message>
    <message>
        <source>The checksum of this recording is not available (the recording was not closed normally), so its data could not be verified!</source>
        <translation>Ennek a felvételnek nincs ellenőrzőösszege (a felvételt nem zárták le szabályosan), ezért az adatai nem ellenőrizhetők!</translation>
    </message>
    <message>
        <source>Files CRC checksum error!</source>
        <translation>A fájl CRC ellenőrzőösszege hibás!</translation>
    </message>
    <message>
        <source>Header load ok!</source>
        <translation>Fejléc betöltve!</translation>
    </message>
    <message>
        <source>Load and process recording file data...</source>
        <translation>Felvételi adatok betöltése és feldolgozása...</translation>
    </message>
    <message>
        <source>Not found meas values!</source>
        <translation>Nem találhatók mért értékek!</translation>
    </message>
    <message>
        <source>Not found oscilloscope data!</source>
        <translation>Nem találhatók oszcilloszkóp-adatok!</translation>
    </message>
    <message>
        <source>Not found parameters/settings data!</source>
        <translation>Nem találhatók paraméter-/beállítási adatok!</translation>
    </message>
    <message>
        <source>Load complete.</source>
        <translation>Betöltés kész.</translation>
    </message>
    <message>
        <source>Markers data load error!</source>
        <translation>Hiba a jelölőadatok betöltésekor!</translation>
    </message>
    <message>
        <source>Loading Markers file data...</source>
        <translation>Jelölőfájl adatainak betöltése...</translation>
    </message>
    <message>
        <source>Load and process markers file data...</source>
        <translation>Jelölőadatok betöltése és feldolgozása...</translation>
    </message>
    <message>
        <source>Not found markers data root tag!</source>
        <translation>A jelölőadatok gyökérelem nem található!</translation>
    </message>
    <message>
        <source>Error while loading data!<byte value="xd"/>
The load failed!</source>
        <translation>Hiba az adatok betöltésekor!<byte value="xd"/>
A betöltés sikertelen!</translation>
    </message>
    <message>
        <source>Samples missing</source>
        <translation>Hiányzó minták</translation>
    </message>
    <message>
        <source>a recording or a markers file</source>
        <translation>felvételi vagy jelölőfájl</translation>
    </message>
    <message>
        <source>%1 since %2</source>
        <translation>%1 ekkortól: %2</translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <translation>%1 eddig: %2</translation>
    </message>
    <message>
        <source>%1 sample(s) of this recording are missing: the device&apos;s values could not be read at those times (see &quot;Samples missing&quot;).</source>
        <translation>A felvételből %1 minta hiányzik: a készülék értékei ezekben az időpontokban nem voltak kiolvashatók (lásd &quot;Hiányzó minták&quot;).</translation>
    </message>
    <message>
        <source>true</source>
        <translation>igaz</translation>
    </message>
    <message>
        <source>false</source>
        <translation>hamis</translation>
    </message>
    <message>
        <source>The checksum of this recording is not written yet (the recording may still be running: the checksum is written when it ends), so its data could not be verified!</source>
        <translation>Ennek a felvételnek az ellenőrzőösszege még nincs kiírva (a felvétel talán még fut: az ellenőrzőösszeg a végén íródik ki), ezért az adatai nem ellenőrizhetők!</translation>
    </message>
    <message>
        <source>Open record file...</source>
        <translation>Felvételi fájl megnyitása...</translation>
    </message>
</context>
<context>
    <name>TTM450ServiceSettingsModifyForm</name>
    <message>
        <source>The device is read only!<byte value="xd"/>
Remove the write protection and try again!</source>
        <translation>A készülék csak olvasható!<byte value="xd"/>
Szüntesse meg az írásvédelmet, és próbálja újra!</translation>
    </message>
    <message>
        <source>Device Service Parameters and Settings...</source>
        <translation>A készülék szervizparaméterei és beállításai...</translation>
    </message>
    <message>
        <source>Show Device Status</source>
        <translation>Készülékállapot megjelenítése</translation>
    </message>
    <message>
        <source>Show Oscillo diagram</source>
        <translation>Oszcilloszkóp-diagram megjelenítése</translation>
    </message>
    <message>
        <source>Show Markers diagram</source>
        <translation>Jelölődiagram megjelenítése</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Save all Devices Service Parameters and settings...</source>
        <translation>A készülék összes szervizparaméterének és beállításának mentése...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Read all Device Service Parameters and settings...</source>
        <translation>A készülék összes szervizparaméterének és beállításának kiolvasása...</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Karbantartás</translation>
    </message>
    <message>
        <source>Measured values</source>
        <translation>Mért értékek</translation>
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
        <translation>VCO frekvencia:</translation>
    </message>
    <message>
        <source>Converter value (CNA):</source>
        <translation>Átalakító érték (CNA):</translation>
    </message>
    <message>
        <source>Watch Pulses</source>
        <translation>Impulzusok figyelése</translation>
    </message>
    <message>
        <source>Reference delay:</source>
        <translation>Referencia-késleltetés:</translation>
    </message>
    <message>
        <source>Reference position:</source>
        <translation>Referenciahelyzet:</translation>
    </message>
    <message>
        <source>Reference amplitude:</source>
        <translation>Referencia-amplitúdó:</translation>
    </message>
    <message>
        <source>Reference value:</source>
        <translation>Referenciaérték:</translation>
    </message>
    <message>
        <source>Flange window:</source>
        <translation>Karimaablak:</translation>
    </message>
    <message>
        <source>Flange position:</source>
        <translation>Karimahelyzet:</translation>
    </message>
    <message>
        <source>Flange amplitude:</source>
        <translation>Karima-amplitúdó:</translation>
    </message>
    <message>
        <source>Flange lost count:</source>
        <translation>Karimavesztések száma:</translation>
    </message>
    <message>
        <source>Level window:</source>
        <translation>Szintablak:</translation>
    </message>
    <message>
        <source>Level position:</source>
        <translation>Szinthelyzet:</translation>
    </message>
    <message>
        <source>Level amplitude:</source>
        <translation>Szintamplitúdó:</translation>
    </message>
    <message>
        <source>Level lost count:</source>
        <translation>Szintvesztések száma:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Távolság:</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Alapbeállítások</translation>
    </message>
    <message>
        <source>User parameters</source>
        <translation>Felhasználói paraméterek</translation>
    </message>
    <message>
        <source>Sets every user parameter of the device (measurement, outputs, units, volume table) back to its factory default. The calibration values are kept.</source>
        <translation>A készülék összes felhasználói paraméterét (mérés, kimenetek, mértékegységek, térfogattáblázat) visszaállítja a gyári alapértékre. A kalibrációs értékek megmaradnak.</translation>
    </message>
    <message>
        <source>Reset all user parameters</source>
        <translation>Összes felhasználói paraméter visszaállítása</translation>
    </message>
    <message>
        <source>Factory parameters</source>
        <translation>Gyári paraméterek</translation>
    </message>
    <message>
        <source>Sets every factory parameter of the device (calibration, probe and electronics settings) back to its default. The device then needs a new calibration.</source>
        <translation>A készülék összes gyári paraméterét (kalibrálás, szonda- és elektronikai beállítások) visszaállítja az alapértékre. Ezután a készüléket újra kell kalibrálni.</translation>
    </message>
    <message>
        <source>Reset all factory parameters</source>
        <translation>Összes gyári paraméter visszaállítása</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Működés</translation>
    </message>
    <message>
        <source>Operation settings</source>
        <translation>Működési beállítások</translation>
    </message>
    <message>
        <source>Probe type:</source>
        <translation>Szondatípus:</translation>
    </message>
    <message>
        <source>Application type:</source>
        <translation>Alkalmazás típusa:</translation>
    </message>
    <message>
        <source>Offset of measure:</source>
        <translation>Mérési eltolás:</translation>
    </message>
    <message>
        <source>Epsilon r:</source>
        <translation>Epszilon r:</translation>
    </message>
    <message>
        <source>Period of measure:</source>
        <translation>Mérési periódus:</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>Calibration settings</source>
        <translation>Kalibrálási beállítások</translation>
    </message>
    <message>
        <source>Electronic offset:</source>
        <translation>Elektronikai eltolás:</translation>
    </message>
    <message>
        <source>Electronic offset reference:</source>
        <translation>Elektronikai eltolás referenciája:</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Electronic speed calibration:</source>
        <translation>Elektronikai sebességkalibrálás:</translation>
    </message>
    <message>
        <source>uSec/mm</source>
        <translation>µs/mm</translation>
    </message>
    <message>
        <source>Mechanics speed calibration:</source>
        <translation>Mechanikai sebességkalibrálás:</translation>
    </message>
    <message>
        <source>Distance calibration</source>
        <translation>Távolságkalibrálás</translation>
    </message>
    <message>
        <source>Distance measured by the Device</source>
        <translation>A készülék által mért távolság</translation>
    </message>
    <message>
        <source>Real distance (Target value)</source>
        <translation>Valós távolság (célérték)</translation>
    </message>
    <message>
        <source>Value at minimum:</source>
        <translation>Érték a minimumnál:</translation>
    </message>
    <message>
        <source>Value at middle:</source>
        <translation>Érték a középpontnál:</translation>
    </message>
    <message>
        <source>Value at maximum:</source>
        <translation>Érték a maximumnál:</translation>
    </message>
    <message>
        <source>Get min.</source>
        <translation>Min. kiolvasása</translation>
    </message>
    <message>
        <source>Get mid.</source>
        <translation>Közép kiolvasása</translation>
    </message>
    <message>
        <source>Get max.</source>
        <translation>Max. kiolvasása</translation>
    </message>
    <message>
        <source>Get &amp;&amp; Set measured distance value from device (Value at minimum)</source>
        <translation>Mért távolság kiolvasása a készülékből &amp;&amp; beállítása (érték a minimumnál)</translation>
    </message>
    <message>
        <source>Get &amp;&amp; Set measured distance value from device (Value at middle)</source>
        <translation>Mért távolság kiolvasása a készülékből &amp;&amp; beállítása (érték a középpontnál)</translation>
    </message>
    <message>
        <source>Get &amp;&amp; Set measured distance value from device (Value at maximum)</source>
        <translation>Mért távolság kiolvasása a készülékből &amp;&amp; beállítása (érték a maximumnál)</translation>
    </message>
    <message>
        <source>Selected Length Unit</source>
        <translation>Kiválasztott hosszegység</translation>
    </message>
    <message>
        <source>Number of calibration points</source>
        <translation>Kalibrációs pontok száma</translation>
    </message>
    <message>
        <source>3 = Using the middle point</source>
        <translation>3 = a középpont használatával</translation>
    </message>
    <message>
        <source>Set default value</source>
        <translation>Alapérték beállítása</translation>
    </message>
    <message>
        <source>Auto send defult value to dev.</source>
        <translation>Alapérték automatikus beírása a készülékbe</translation>
    </message>
    <message>
        <source>Change Device units to selected</source>
        <translation>A készülék mértékegységeinek módosítása a kiválasztottra</translation>
    </message>
    <message>
        <source>Change Device date to actual</source>
        <translation>A készülék dátumának beállítása az aktuálisra</translation>
    </message>
    <message>
        <source>Start calculate  Mechanics speed &amp;&amp; offset value</source>
        <translation>Mechanikai sebesség &amp;&amp; eltolás  számításának indítása</translation>
    </message>
    <message>
        <source>Auto send calculated values to device</source>
        <translation>A számított értékek automatikus beírása a készülékbe</translation>
    </message>
    <message>
        <source>User data</source>
        <translation>Felhasználói adatok</translation>
    </message>
    <message>
        <source>Version number:</source>
        <translation>Verziószám:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Ellenőrzőösszeg:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Sorozatszám:</translation>
    </message>
    <message>
        <source>Nomenclature number:</source>
        <translation>Típuskódszám:</translation>
    </message>
    <message>
        <source>Commission number 1:</source>
        <translation>1. rendelésszám:</translation>
    </message>
    <message>
        <source>Commission number 2:</source>
        <translation>2. rendelésszám:</translation>
    </message>
    <message>
        <source>Device History</source>
        <translation>Készülékelőzmények</translation>
    </message>
    <message>
        <source>Device Status History</source>
        <translation>Készülékállapot-előzmények</translation>
    </message>
    <message>
        <source>N.o.</source>
        <translation>Ssz.</translation>
    </message>
    <message>
        <source>Error Type</source>
        <translation>Hibatípus</translation>
    </message>
    <message>
        <source>Error - bit 5.</source>
        <translation>Hiba – 5. bit</translation>
    </message>
    <message>
        <source>Error - bit 4.</source>
        <translation>Hiba – 4. bit</translation>
    </message>
    <message>
        <source>Error - bit 3.</source>
        <translation>Hiba – 3. bit</translation>
    </message>
    <message>
        <source>Error - bit 2.</source>
        <translation>Hiba – 2. bit</translation>
    </message>
    <message>
        <source>Error - bit 1.</source>
        <translation>Hiba – 1. bit</translation>
    </message>
    <message>
        <source>Error - bit 0.</source>
        <translation>Hiba – 0. bit</translation>
    </message>
    <message>
        <source>Auto refresh</source>
        <translation>Automatikus frissítés</translation>
    </message>
    <message>
        <source>Device Measure Status History</source>
        <translation>Mérési állapot előzményei</translation>
    </message>
    <message>
        <source>Measure Status</source>
        <translation>Mérési állapot</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Egyéb</translation>
    </message>
    <message>
        <source>Device write protection</source>
        <translation>A készülék írásvédelme</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>Nem aktív</translation>
    </message>
    <message>
        <source>Set write protect</source>
        <translation>Írásvédelem beállítása</translation>
    </message>
    <message>
        <source>Clear write protect</source>
        <translation>Írásvédelem törlése</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Állapot:</translation>
    </message>
    <message>
        <source>Device restart</source>
        <translation>Készülék újraindítása</translation>
    </message>
    <message>
        <source>Perform master reset - Device Restart</source>
        <translation>Teljes újraindítás (master reset) – készülék újraindítása</translation>
    </message>
    <message>
        <source>Current Test</source>
        <translation>Áramteszt</translation>
    </message>
    <message>
        <source>Measure Test</source>
        <translation>Mérésteszt</translation>
    </message>
    <message>
        <source>Polling On</source>
        <translation>Lekérdezés be</translation>
    </message>
    <message>
        <source>Polling Off</source>
        <translation>Lekérdezés ki</translation>
    </message>
    <message>
        <source>Show measure values</source>
        <translation>Mért értékek megjelenítése</translation>
    </message>
    <message>
        <source>Download / Upload Device Parameters &amp;&amp; Settings</source>
        <translation>Paraméterek &amp;&amp; beállítások beírása / kiolvasása</translation>
    </message>
    <message>
        <source>Device Config. Parameters (1.)</source>
        <translation>Készülékkonfiguráció (1.)</translation>
    </message>
    <message>
        <source>Engineering units</source>
        <translation>Mértékegységek</translation>
    </message>
    <message>
        <source>Length unit:</source>
        <translation>Hosszegység:</translation>
    </message>
    <message>
        <source>Volume unit:</source>
        <translation>Térfogategység:</translation>
    </message>
    <message>
        <source>Optional Unit</source>
        <translation>Választható egység</translation>
    </message>
    <message>
        <source>Units name:</source>
        <translation>Egység neve:</translation>
    </message>
    <message>
        <source>Conversion factor:</source>
        <translation>Átváltási szorzó:</translation>
    </message>
    <message>
        <source>Basic parameters</source>
        <translation>Alapparaméterek</translation>
    </message>
    <message>
        <source>Tank height:</source>
        <translation>Tartálymagasság:</translation>
    </message>
    <message>
        <source>Probe length:</source>
        <translation>Szondahossz:</translation>
    </message>
    <message>
        <source>Dead zone:</source>
        <translation>Holtsáv:</translation>
    </message>
    <message>
        <source>Detection delay:</source>
        <translation>Észlelési késleltetés:</translation>
    </message>
    <message>
        <source>Time constant (Damping time):</source>
        <translation>Időállandó (csillapítási idő):</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Device Config. Parameters (2.)</source>
        <translation>Készülékkonfiguráció (2.)</translation>
    </message>
    <message>
        <source>Current output</source>
        <translation>Áramkimenet</translation>
    </message>
    <message>
        <source>Current generator mode:</source>
        <translation>Áramgenerátor üzemmódja:</translation>
    </message>
    <message>
        <source>Error indication:</source>
        <translation>Hibajelzés:</translation>
    </message>
    <message>
        <source>Assignment of 4 mA:</source>
        <translation>4 mA hozzárendelése:</translation>
    </message>
    <message>
        <source>Assignment of 20 mA:</source>
        <translation>20 mA hozzárendelése:</translation>
    </message>
    <message>
        <source>Error delay:</source>
        <translation>Hibakésleltetés:</translation>
    </message>
    <message>
        <source>Serial I/O</source>
        <translation>Soros I/O</translation>
    </message>
    <message>
        <source>Polling address:</source>
        <translation>Lekérdezési cím:</translation>
    </message>
    <message>
        <source>Device Config. Parameters (3. - Volume Table)</source>
        <translation>Készülékkonfiguráció (3. – térfogattáblázat)</translation>
    </message>
    <message>
        <source>Clear VMT list</source>
        <translation>VMT lista törlése</translation>
    </message>
    <message>
        <source>Device Config. Parameters (4.)</source>
        <translation>Készülékkonfiguráció (4.)</translation>
    </message>
    <message>
        <source>Measurement and calibration</source>
        <translation>Mérés és kalibrálás</translation>
    </message>
    <message>
        <source>Reference frequency calibration:</source>
        <translation>Referenciafrekvencia kalibrálása:</translation>
    </message>
    <message>
        <source>Device Config. Parameters (5.)</source>
        <translation>Készülékkonfiguráció (5.)</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Azonosítás</translation>
    </message>
    <message>
        <source>Tag:</source>
        <translation>Címke (Tag):</translation>
    </message>
    <message>
        <source>Descriptor:</source>
        <translation>Leírás:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Üzenet:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dátum:</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Betöltés fájlból...</translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation>Mentés fájlba...</translation>
    </message>
    <message>
        <source>Download device parameters / settings to your device</source>
        <translation>Készülékparaméterek / beállítások beírása a készülékbe</translation>
    </message>
    <message>
        <source>Read the device parameter / settings from the device</source>
        <translation>Készülékparaméterek / beállítások kiolvasása a készülékből</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktív</translation>
    </message>
    <message>
        <source>Device write protected!</source>
        <translation>A készülék írásvédett!</translation>
    </message>
    <message>
        <source>Device not write protected.</source>
        <translation>A készülék nem írásvédett.</translation>
    </message>
    <message>
        <source>The entered service code not correct!</source>
        <translation>A megadott szervizkód nem megfelelő!</translation>
    </message>
    <message>
        <source>The device is read only!<byte value="xd"/>
Failed to unlock the write protection!</source>
        <translation>A készülék csak olvasható!<byte value="xd"/>
Az írásvédelem feloldása nem sikerült!</translation>
    </message>
    <message>
        <source>The device is password protected!<byte value="xd"/>
The given password is wrong, enter the correct password and try again!</source>
        <translation>A készülék jelszóval védett!<byte value="xd"/>
A megadott jelszó hibás, adja meg a helyes jelszót, és próbálja újra!</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Hiba: </translation>
    </message>
    <message>
        <source>The device&apos;s current settings, and download parameters failed!<byte value="xd"/>
Check the device and try again!</source>
        <translation>A készülék aktuális beállításainak és paramétereinek kiolvasása sikertelen!<byte value="xd"/>
Ellenőrizze a készüléket, és próbálja újra!</translation>
    </message>
    <message>
        <source>The settings have been modified successfully.</source>
        <translation>A beállítások módosítása sikeres.</translation>
    </message>
    <message>
        <source>The device settings changed!<byte value="xd"/>
Are you sure to exit without saving? All changed (unsaved) settings will be ignored!</source>
        <translation>A készülékbeállítások megváltoztak!<byte value="xd"/>
Biztosan kilép mentés nélkül? Minden módosított (nem mentett) beállítás elvész!</translation>
    </message>
    <message>
        <source>Are you sure reset all User Parameters to default value?<byte value="xd"/>
All settings will be overwritten!</source>
        <translation>Biztosan visszaállítja az összes felhasználói paramétert az alapértékre?<byte value="xd"/>
Minden beállítás felülíródik!</translation>
    </message>
    <message>
        <source>Are you sure reset all Factory Parameters to default value?<byte value="xd"/>
All settings will be overwritten!</source>
        <translation>Biztosan visszaállítja az összes gyári paramétert az alapértékre?<byte value="xd"/>
Minden beállítás felülíródik!</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardver</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Feszültség</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Ellenőrzőösszeg</translation>
    </message>
    <message>
        <source>Pulses</source>
        <translation>Impulzusok</translation>
    </message>
    <message>
        <source>Level &quot;Normal&quot;</source>
        <translation>Szint &quot;Normál&quot;</translation>
    </message>
    <message>
        <source>Full Tank</source>
        <translation>Tele tartály</translation>
    </message>
    <message>
        <source>Empty Tank</source>
        <translation>Üres tartály</translation>
    </message>
    <message>
        <source>Level Lost</source>
        <translation>Szint elveszett</translation>
    </message>
    <message>
        <source>Are you sure you want to interrupt the process?</source>
        <translation>Biztosan megszakítja a folyamatot?</translation>
    </message>
    <message>
        <source>Are you sure reset calibration parameters (electronic, mechanics speed and offset of measure) to default value?<byte value="xd"/>
All settings will be overwritten!</source>
        <translation>Biztosan visszaállítja a kalibrálási paramétereket (elektronikai, mechanikai sebesség és mérési eltolás) az alapértékre?<byte value="xd"/>
Minden beállítás felülíródik!</translation>
    </message>
    <message>
        <source>Device settings are not suitable for performing calibration measurements.<byte value="xd"/>
Allows the program to modify the device settings to start the measurement??<byte value="xd"/>
The measurement mode is switched to level measurement mode or distance measurement mode and set damping value %0.0f sec!</source>
        <translation>A készülék beállításai nem alkalmasak kalibrációs mérésre.<byte value="xd"/>
Módosíthatja a program a készülék beállításait a mérés indításához??<byte value="xd"/>
A mérési mód szint- vagy távolságmérésre vált, a csillapítás pedig %0.0f s lesz!</translation>
    </message>
    <message>
        <source>The value of the entered field is incorrect!</source>
        <translation>A megadott mező értéke nem megfelelő!</translation>
    </message>
    <message>
        <source>Error, the difference is greater than allowed! (+/- %0.3f %s)</source>
        <translation>Hiba, az eltérés nagyobb a megengedettnél! (+/- %0.3f %s)</translation>
    </message>
    <message>
        <source>Error, no level sign!</source>
        <translation>Hiba, nincs szintjel!</translation>
    </message>
    <message>
        <source>Error, measured value is not stable, please try again!</source>
        <translation>Hiba, a mért érték nem stabil, kérem próbálja újra!</translation>
    </message>
    <message>
        <source>Do you re-calculate the parameter values based on the data you have entered and previously calculated?<byte value="xd"/>
Old parameter values are overwritten!</source>
        <translation>Újraszámolja a paraméterértékeket a megadott és korábban számított adatok alapján?<byte value="xd"/>
A régi paraméterértékek felülíródnak!</translation>
    </message>
    <message>
        <source>Calibration of the device distance can not be performed with the specified parameter values!<byte value="xd"/>
Please check the specified parameter values!</source>
        <translation>A megadott paraméterértékekkel a készülék távolságkalibrálása nem végezhető el!<byte value="xd"/>
Kérem, ellenőrizze a megadott paraméterértékeket!</translation>
    </message>
    <message>
        <source>The maximum value is less than the minimum value!</source>
        <translation>A maximális érték kisebb a minimálisnál!</translation>
    </message>
    <message>
        <source>The value of &quot;mechanics speed&quot; is incorrect, the value must be between %f and %f!<byte value="xd"/>
Calculated value: %f</source>
        <translation>A &quot;mechanikai sebesség&quot; értéke hibás, %f és %f között kell lennie!<byte value="xd"/>
Számított érték: %f</translation>
    </message>
    <message>
        <source>The value of &quot;offset of measure&quot; is incorrect, the value must be between %f mm and %f mm!<byte value="xd"/>
Calculated value: %f mm</source>
        <translation>A &quot;mérési eltolás&quot; értéke hibás, %f mm és %f mm között kell lennie!<byte value="xd"/>
Számított érték: %f mm</translation>
    </message>
    <message>
        <source>Load device parameters and settings from file...</source>
        <translation>Készülékparaméterek és beállítások betöltése fájlból...</translation>
    </message>
    <message>
        <source>Parameters list file|*.par|Orvix *.krf file|*.krf|All files|*.*</source>
        <translation>Paraméterlista-fájl|*.par|Orvix *.krf fájl|*.krf|Minden fájl|*.*</translation>
    </message>
    <message>
        <source>Loading parameter data from file failed!</source>
        <translation>A paraméteradatok betöltése fájlból sikertelen!</translation>
    </message>
    <message>
        <source>Save device parameters and settings to file...</source>
        <translation>Készülékparaméterek és beállítások mentése fájlba...</translation>
    </message>
    <message>
        <source>Parameters list file|*.par|All files|*.*</source>
        <translation>Paraméterlista-fájl|*.par|Minden fájl|*.*</translation>
    </message>
    <message>
        <source>Saving the parameter data to a file is unsuccessful!</source>
        <translation>A paraméteradatok fájlba mentése sikertelen!</translation>
    </message>
    <message>
        <source>Fájl betöltése...</source>
        <translation>Fájl betöltése...</translation>
    </message>
    <message>
        <source>Fájl betöltése sikertelen...</source>
        <translation>Fájl betöltése sikertelen...</translation>
    </message>
    <message>
        <source>Fájl megnyitása, olvasása...</source>
        <translation>Fájl megnyitása, olvasása...</translation>
    </message>
    <message>
        <source>Fájl olvasása folyamatban...</source>
        <translation>Fájl olvasása folyamatban...</translation>
    </message>
    <message>
        <source>The device you specified (DevID=%d) and the DevID (%d) in the loaded file do not match!<byte value="xd"/>
Are you sure you want to load the data into your current device?</source>
        <translation>A megadott készülék (DevID=%d) és a betöltött fájlban lévő DevID (%d) nem egyezik!<byte value="xd"/>
Biztosan betölti az adatokat a jelenlegi készülékbe?</translation>
    </message>
    <message>
        <source>Rod</source>
        <translation>Rúd</translation>
    </message>
    <message>
        <source>Twin Rod</source>
        <translation>Ikerrúd</translation>
    </message>
    <message>
        <source>Cable without counterweight</source>
        <translation>Kötél ellensúly nélkül</translation>
    </message>
    <message>
        <source>Cable with counterweight</source>
        <translation>Kötél ellensúllyal</translation>
    </message>
    <message>
        <source>Twin Cable without counterweight</source>
        <translation>Ikerkötél ellensúly nélkül</translation>
    </message>
    <message>
        <source>Twin Cable with counterweight</source>
        <translation>Ikerkötél ellensúllyal</translation>
    </message>
    <message>
        <source>Coax</source>
        <translation>Koax</translation>
    </message>
    <message>
        <source>Special 1</source>
        <translation>Speciális 1</translation>
    </message>
    <message>
        <source>Special 2</source>
        <translation>Speciális 2</translation>
    </message>
    <message>
        <source>Special 3</source>
        <translation>Speciális 3</translation>
    </message>
    <message>
        <source>1 liquid, 1 level</source>
        <translation>1 folyadék, 1 szint</translation>
    </message>
    <message>
        <source>2 liquid, 1 level</source>
        <translation>2 folyadék, 1 szint</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Távolság</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Térfogat</translation>
    </message>
    <message>
        <source>Ullage Volume</source>
        <translation>Üres térfogat</translation>
    </message>
    <message>
        <source>4-20mA (Hold - last measured value)</source>
        <translation>4-20mA (Tartás - utolsó mért érték)</translation>
    </message>
    <message>
        <source>4-20mA (Err. 22mA)</source>
        <translation>4-20mA (Hiba 22mA)</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Nincs késleltetés</translation>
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
        <translation>1 perc</translation>
    </message>
    <message>
        <source>2 minute</source>
        <translation>2 perc</translation>
    </message>
    <message>
        <source>5 minute</source>
        <translation>5 perc</translation>
    </message>
    <message>
        <source>15 minute</source>
        <translation>15 perc</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist!<byte value="xd"/>
Retry?</source>
        <translation>A fájl (&quot;%1&quot;) nem létezik!<byte value="xd"/>
Újrapróbálja?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds %2 table points; the device&apos;s table takes at most %3.</source>
        <translation>A fájl (&quot;%1&quot;) %2 táblázatpontot tartalmaz; a készülék táblázata legfeljebb %3 pontot fogad.</translation>
    </message>
    <message>
        <source>a configuration file of the older PC program (.krf)</source>
        <translation>a régebbi PC-program konfigurációs fájlja (.krf)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; belongs to another device (DevID=%2).</source>
        <translation>A fájl (&quot;%1&quot;) egy másik készülékhez tartozik (DevID=%2).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds values outside their parameters&apos; limits: %2.</source>
        <translation>A fájl (&quot;%1&quot;) a paraméterek határain kívül eső értékeket tartalmaz: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; sets parameters this device does not have: %2.</source>
        <translation>A fájl (&quot;%1&quot;) olyan paramétereket állít be, amelyek ennek a készüléknek nincsenek: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot;: the device&apos;s volume table did not take its %2 table points.</source>
        <translation>A fájl (&quot;%1&quot;): a készülék térfogattáblázata nem vette át a fájl %2 táblázatpontját.</translation>
    </message>
    <message>
        <source>The write protection was not set: the device is not write protected.</source>
        <translation>Az írásvédelem nem lett beállítva: a készülék nem írásvédett.</translation>
    </message>
    <message>
        <source>The write protection was not cleared: the device is still write protected.</source>
        <translation>Az írásvédelem nem lett törölve: a készülék továbbra is írásvédett.</translation>
    </message>
    <message>
        <source>The settings have changes that were not sent to the device!<byte value="xd"/>
Read the device&apos;s settings and drop the changes?</source>
        <translation>A beállítások módosításai nem íródtak be a készülékbe!<byte value="xd"/>
Kiolvassa a készülék beállításait, és elveti a módosításokat?</translation>
    </message>
    <message>
        <source>Are you sure you want to download the new service settings (service parameters) into the device?<byte value="xd"/>
All settings will be overwritten!</source>
        <translation>Biztosan beírja az új szervizbeállításokat (szervizparamétereket) a készülékbe?<byte value="xd"/>
Minden beállítás felülíródik!</translation>
    </message>
</context>
<context>
    <name>TTankSiloAlakFrame</name>
    <message>
        <source>Tank/silo shape</source>
        <translation>Tartály-/silóforma</translation>
    </message>
    <message>
        <source>Standing cylindrical tank / silo domed shape bottom</source>
        <translation>Álló hengeres tartály / siló domború fenékkel</translation>
    </message>
    <message>
        <source>Standing cylindrical tank / silo with conical bottom</source>
        <translation>Álló hengeres tartály / siló kúpos fenékkel</translation>
    </message>
    <message>
        <source>Standing rectangular tank / silo (with chute)</source>
        <translation>Álló téglatest alakú tartály / siló (garattal)</translation>
    </message>
    <message>
        <source>Lying cylindrical tank /silo shape</source>
        <translation>Fekvő hengeres tartály / siló</translation>
    </message>
    <message>
        <source>Spherical tank</source>
        <translation>Gömbtartály</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Tank / silo dimensions:</source>
        <translation>Tartály-/silóméretek:</translation>
    </message>
</context>
<context>
    <name>TTarox2_MainForm</name>
    <message>
        <source>The file can not be opened: %s</source>
        <translation>A fájl nem nyitható meg: %s</translation>
    </message>
    <message>
        <source>Another start of the program named the file &quot;%s&quot;: it is opened here.</source>
        <translation>A program egy újabb indítása megadta ezt a fájlt: &quot;%s&quot;. Itt nyílik meg.</translation>
    </message>
    <message>
        <source>System Log window</source>
        <translation>Rendszernapló-ablak</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Hálózat</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Beállítás</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ablak</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Add Network</source>
        <translation>Hálózat hozzáadása</translation>
    </message>
    <message>
        <source>Del Network</source>
        <translation>Hálózat törlése</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %0.2d Node?</source>
        <translation>Biztosan törli ezt a csomópontot: %0.2d?</translation>
    </message>
    <message>
        <source>Del All Network</source>
        <translation>Összes hálózat törlése</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the Node?</source>
        <translation>Biztosan törli az összes csomópontot?</translation>
    </message>
    <message>
        <source>Show All Network</source>
        <translation>Összes hálózat megjelenítése</translation>
    </message>
    <message>
        <source>Hide All Network</source>
        <translation>Összes hálózat elrejtése</translation>
    </message>
    <message>
        <source>Detect start all node</source>
        <translation>Keresés indítása az összes csomóponton</translation>
    </message>
    <message>
        <source>Detect all node</source>
        <translation>Összes csomópont átkeresése</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Leválasztás</translation>
    </message>
    <message>
        <source>Fast page read/write mode</source>
        <translation>Gyors lapolvasási/-írási mód</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Engedélyezve</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Kikapcsolva</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tulajdonságok...</translation>
    </message>
    <message>
        <source>Show Parameter file Editor &amp;&amp; Viewer</source>
        <translation>Paraméterfájl-szerkesztő &amp;&amp; -megjelenítő</translation>
    </message>
    <message>
        <source>Show Record File Viewer</source>
        <translation>Felvételifájl-megjelenítő</translation>
    </message>
    <message>
        <source>Show Echo Map File Viewer</source>
        <translation>Visszhangtérképfájl-megjelenítő</translation>
    </message>
    <message>
        <source>Laser Distance meter</source>
        <translation>Lézeres távolságmérő</translation>
    </message>
    <message>
        <source>Show Old Echo Map (Echo List) File  Viewer</source>
        <translation>Régi visszhangtérkép- (visszhanglista-) fájl megjelenítője</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Node Log Window(s)</source>
        <translation>Csomópontok naplóablakai</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Összes megjelenítése</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Összes elrejtése</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Rendszernapló</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Névjegy...</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Tartalom</translation>
    </message>
    <message>
        <source>Check New Program version...</source>
        <translation>Új programverzió keresése...</translation>
    </message>
    <message>
        <source>Device List...</source>
        <translation>Készüléklista...</translation>
    </message>
    <message>
        <source>Next window</source>
        <translation>Következő ablak</translation>
    </message>
    <message>
        <source>Previous window</source>
        <translation>Előző ablak</translation>
    </message>
    <message>
        <source>Program started.</source>
        <translation>A program elindult.</translation>
    </message>
    <message>
        <source>The stored place of the main window is damaged: the window opens at its default place.</source>
        <translation>A főablak tárolt helyzete sérült: az ablak az alapértelmezett helyén nyílik meg.</translation>
    </message>
    <message>
        <source>Update Communication Ports list is in progress...</source>
        <translation>A kommunikációs portok listájának frissítése folyamatban...</translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation>Kész.</translation>
    </message>
    <message>
        <source>The maximum number of nodes: %d, you can not create more!</source>
        <translation>A csomópontok maximális száma %d, több nem hozható létre!</translation>
    </message>
    <message>
        <source>Network delete: Node [%0.2d], com port is free again (%s).</source>
        <translation>Hálózat törölve: csomópont [%0.2d], a COM port ismét szabad (%s).</translation>
    </message>
    <message>
        <source>Network delete: Node [%0.2d], com port is free again.</source>
        <translation>Hálózat törölve: csomópont [%0.2d], a COM port ismét szabad.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all selected Node?</source>
        <translation>Biztosan törli az összes kijelölt csomópontot?</translation>
    </message>
    <message>
        <source>Node: Node [%0.2d], com port changed: %s to %s</source>
        <translation>Csomópont: csomópont [%0.2d], a COM port megváltozott: %s -&gt; %s</translation>
    </message>
    <message>
        <source>Node [%0.2d] Log window (%s)</source>
        <translation>Csomópont [%0.2d] naplóablak (%s)</translation>
    </message>
    <message>
        <source>an echo data, recording or markers file</source>
        <translation>visszhangadat-, felvételi vagy jelölőfájl</translation>
    </message>
    <message>
        <source>The modem on %1 does not answer.<byte value="xd"/>
It may be in standby (sleep) mode: it wakes up only by the buttons on its side or when it is connected again. Then press &quot;Refresh&quot;.</source>
        <translation>A modem nem válaszol ezen a porton: %1.<byte value="xd"/>
Lehet, hogy készenléti (alvó) módban van: csak az oldalán lévő gombokkal vagy újracsatlakoztatással ébreszthető fel. Utána nyomja meg a &quot;Frissítés&quot; gombot.</translation>
    </message>
    <message>
        <source>The modem on %1 did not take the command.</source>
        <translation>A modem nem fogadta el a parancsot ezen a porton: %1.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Hiba: </translation>
    </message>
    <message>
        <source>The file &quot;%s&quot; is not opened: a file is opened only when it is named alone on the command line.</source>
        <translation>A fájl (&quot;%s&quot;) nem nyílik meg: a program csak akkor nyit meg egy fájlt, ha egyedül szerepel a parancssorban.</translation>
    </message>
    <message>
        <source>a file the program opens</source>
        <translation>a program által megnyitható fájl</translation>
    </message>
    <message>
        <source>The file &quot;%s&quot; is a single-pair echo map: the program writes such files but does not read them.</source>
        <translation>A fájl (&quot;%s&quot;) egy egypáros visszhangtérkép: a program ilyen fájlokat ment, de nem tölt be.</translation>
    </message>
    <message>
        <source>The file &quot;%s&quot; is a linearisation table: it is loaded into a device&apos;s table in the device&apos;s programming window (&quot;Load VMT list items from file...&quot;).</source>
        <translation>A fájl (&quot;%s&quot;) egy linearizálási táblázat: a készülék programozóablakában töltődik be a készülék táblázatába (&quot;VMT listaelemek betöltése fájlból...&quot;).</translation>
    </message>
    <message>
        <source>The file &quot;%s&quot; holds threshold settings: they are loaded in a Y320&apos;s echo window (&quot;Load threshold settings from file&quot;).</source>
        <translation>A fájl (&quot;%s&quot;) küszöbbeállításokat tartalmaz: ezek egy Y320 visszhangablakában töltődnek be (&quot;Küszöbbeállítások betöltése fájlból&quot;).</translation>
    </message>
    <message>
        <source>The file &quot;%s&quot; is of no kind the program opens from the command line: it opens echo data, recording and markers files (&quot;.dat&quot;) and parameter files (&quot;.par&quot;).</source>
        <translation>A fájl (&quot;%s&quot;) egyik olyan fajtába sem tartozik, amelyet a program a parancssorból megnyit: a program visszhangadat-, felvételi és jelölőfájlokat (&quot;.dat&quot;) és paraméterfájlokat (&quot;.par&quot;) nyit meg.</translation>
    </message>
    <message>
        <source>Node [%0.2d]</source>
        <translation>Csomópont [%0.2d]</translation>
    </message>
    <message>
        <source>The modem on %1 did not answer in time (time-out).<byte value="xd"/>
It answers too slowly or not at all (a modem in standby mode answers nothing): check the modem and its connection, then press &quot;Refresh&quot;.</source>
        <translation>A modem nem válaszolt időben ezen a porton (időtúllépés): %1.<byte value="xd"/>
Túl lassan válaszol, vagy egyáltalán nem (készenléti módban a modem nem válaszol): ellenőrizze a modemet és a csatlakozását, majd nyomja meg a &quot;Frissítés&quot; gombot.</translation>
    </message>
</context>
<context>
    <name>TThresholdFrm_TM450</name>
    <message>
        <source>Threshold</source>
        <translation>Küszöb</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Távolság:</translation>
    </message>
    <message>
        <source>Pulse Echo Amplitude:</source>
        <translation>Impulzusvisszhang amplitúdója:</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Erősítés:</translation>
    </message>
    <message>
        <source>Threshold value:</source>
        <translation>Küszöbérték:</translation>
    </message>
</context>
<context>
    <name>TThresholdSettingsItem</name>
    <message>
        <source>Main threshold - Start Point</source>
        <translation>Fő küszöb – kezdőpont</translation>
    </message>
    <message>
        <source>Main threshold - Mid Point</source>
        <translation>Fő küszöb – középpont</translation>
    </message>
    <message>
        <source>Main threshold - End Point</source>
        <translation>Fő küszöb – végpont</translation>
    </message>
    <message>
        <source>Threshold mask item</source>
        <translation>Küszöbmaszk-pont</translation>
    </message>
</context>
<context>
    <name>TThresholdSettingsItemEditForm</name>
    <message>
        <source>Threshold settings item... [Edit]</source>
        <translation>Küszöbbeállítás eleme... [Szerkesztés]</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>A mask switched on needs a distance other than 0: the device keeps a mask at distance 0 switched off.</source>
        <translation>A bekapcsolt maszknak 0-tól eltérő távolság kell: a készülék a 0 távolságú maszkot kikapcsolva tartja.</translation>
    </message>
    <message>
        <source>A mask that is switched off has no distance on the device: tick &quot;Enabled&quot; to give the mask this distance.</source>
        <translation>A kikapcsolt maszknak nincs távolsága a készülékben: jelölje be az &quot;Engedélyezve&quot; mezőt, hogy a maszk ezt a távolságot kapja.</translation>
    </message>
</context>
<context>
    <name>TThresholdSettingsItemEditFrame</name>
    <message>
        <source>The threshold point to be edited is not selected! Please select the threshold point you want to edit.</source>
        <translation>Nincs kiválasztva szerkesztendő küszöbpont! Kérem, válassza ki a szerkeszteni kívánt küszöbpontot.</translation>
    </message>
    <message>
        <source>Push all &quot;main&quot; threshold points up or down according to the entered value by pressing the &quot;Apply&quot; button</source>
        <translation>Az &quot;Alkalmaz&quot; gombbal az összes &quot;fő&quot; küszöbpont a megadott értékkel feljebb vagy lejjebb tolható</translation>
    </message>
    <message>
        <source>Max. measuring distance (P04)</source>
        <translation>Max. mérési távolság (P04)</translation>
    </message>
    <message>
        <source>Max. measuring distance, Close-end blocking (P05)</source>
        <translation>Max. mérési távolság, közeli kitakarás (P05)</translation>
    </message>
    <message>
        <source>Threshold offset:</source>
        <translation>Küszöbeltolás:</translation>
    </message>
    <message>
        <source>Threshold offset (P34)</source>
        <translation>Küszöbeltolás (P34)</translation>
    </message>
    <message>
        <source>Max. Dist. (P04):</source>
        <translation>Max. táv. (P04):</translation>
    </message>
    <message>
        <source>Min. Dist. (P05):</source>
        <translation>Min. táv. (P05):</translation>
    </message>
    <message>
        <source>Min. measuring distance, Close-end blocking (P05)</source>
        <translation>Min. mérési távolság, közeli kitakarás (P05)</translation>
    </message>
    <message>
        <source>Intferface offset:</source>
        <translation>Határréteg-eltolás:</translation>
    </message>
    <message>
        <source>Interface Threshold offset (P35)</source>
        <translation>Határréteg küszöbeltolása (P35)</translation>
    </message>
    <message>
        <source>Selected threshold item:</source>
        <translation>Kiválasztott küszöbelem:</translation>
    </message>
    <message>
        <source>%1 %2 lies outside the device&apos;s measuring range, 0 to %3 %2: a mask&apos;s distance and width stand within it.</source>
        <translation>%1 %2 kívül esik a készülék mérési tartományán (0 és %3 %2 között): a maszk távolsága és szélessége ezen belül marad.</translation>
    </message>
    <message>
        <source>The threshold point &quot;%1&quot; was edited. To edit a point here, select it on the curve.</source>
        <translation>A küszöbpont szerkesztve: &quot;%1&quot;. Ha itt szeretne pontot szerkeszteni, válassza ki a görbén.</translation>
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
        <translation>Kérem várjon!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>The cancel is progressing...</source>
        <translation>Megszakítás folyamatban...</translation>
    </message>
</context>
<context>
    <name>TUserFigyKritikusParamChangeForm</name>
    <message>
        <source>Attention...</source>
        <translation>Figyelem...</translation>
    </message>
    <message>
        <source>#TopPanelAttention { background-color: red; }</source>
        <translation>#TopPanelAttention { background-color: red; }</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Figyelem!</translation>
    </message>
    <message>
        <source>color: white;</source>
        <translation>color: white;</translation>
    </message>
    <message>
        <source>You want to change the critical parameters of the measurement system. Are you sure to continue?</source>
        <translation>A mérőrendszer kritikus paramétereit kívánja módosítani. Biztosan folytatja?</translation>
    </message>
    <message>
        <source>If you want to change the calibration and the critical parameters, click the &quot;Yes&quot; button.</source>
        <translation>Ha módosítani szeretné a kalibrálást és a kritikus paramétereket, kattintson az &quot;Igen&quot; gombra.</translation>
    </message>
    <message>
        <source>If not, click &quot;No&quot; to exit!</source>
        <translation>Ha nem, a kilépéshez kattintson a &quot;Nem&quot; gombra!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
</context>
<context>
    <name>TUserSecurityLevelUnlockForm</name>
    <message>
        <source>Enter the service mode...</source>
        <translation>Belépés szervizmódba...</translation>
    </message>
    <message>
        <source>If you wants to enter service mode, please enter your password!</source>
        <translation>A szervizmódba lépéshez adja meg a jelszavát!</translation>
    </message>
    <message>
        <source>The password is:</source>
        <translation>A jelszó:</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Jelszó elrejtése</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Wrong password input!</source>
        <translation>Hibás jelszómegadás!</translation>
    </message>
</context>
<context>
    <name>TVDR120CommandEngine</name>
    <message>
        <source>Unknow command</source>
        <translation>Ismeretlen parancs</translation>
    </message>
    <message>
        <source>Wrong &quot;Start&quot; value</source>
        <translation>Hibás &quot;Start&quot; érték</translation>
    </message>
    <message>
        <source>Wrong &quot;Quantity&quot; value</source>
        <translation>Hibás &quot;Mennyiség&quot; érték</translation>
    </message>
    <message>
        <source>Index error</source>
        <translation>Indexhiba</translation>
    </message>
    <message>
        <source>Other error at receiving or processing</source>
        <translation>Egyéb hiba a fogadás vagy a feldolgozás során</translation>
    </message>
    <message>
        <source>Error during HART communication</source>
        <translation>Hiba a HART kommunikáció során</translation>
    </message>
    <message>
        <source>unknow error code!</source>
        <translation>ismeretlen hibakód!</translation>
    </message>
</context>
<context>
    <name>TVMTEditForm</name>
    <message>
        <source>Edit VMT values pair</source>
        <translation>VMT értékpár szerkesztése</translation>
    </message>
    <message>
        <source>VMT values</source>
        <translation>VMT értékek</translation>
    </message>
    <message>
        <source>No. 00</source>
        <translation>Ssz. 00</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Forrás</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Kimenet</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>TVMTItemEdit</name>
    <message>
        <source>Edit VMT values pair</source>
        <translation>VMT értékpár szerkesztése</translation>
    </message>
    <message>
        <source>VMT values</source>
        <translation>VMT értékek</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Forrás</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Kimenet</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Add new</source>
        <translation>Új hozzáadása</translation>
    </message>
    <message>
        <source>Insert new</source>
        <translation>Új beszúrása</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>No. %0.2d</source>
        <translation>Ssz. %0.2d</translation>
    </message>
</context>
<context>
    <name>TVMTList_Frame</name>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Betöltés</translation>
    </message>
    <message>
        <source>VMT list load from file</source>
        <translation>VMT lista betöltése fájlból</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>VMT list save to file</source>
        <translation>VMT lista mentése fájlba</translation>
    </message>
    <message>
        <source>VMT</source>
        <translation>VMT</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Kiolvasás</translation>
    </message>
    <message>
        <source>Get from device</source>
        <translation>Kiolvasás a készülékből</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Beírás</translation>
    </message>
    <message>
        <source>Send to device</source>
        <translation>Beírás a készülékbe</translation>
    </message>
    <message>
        <source>Del All</source>
        <translation>Összes törlése</translation>
    </message>
    <message>
        <source>Del all VMT item from device</source>
        <translation>Az összes VMT elem törlése a készülékből</translation>
    </message>
    <message>
        <source>VMT list</source>
        <translation>VMT lista</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Ssz.</translation>
    </message>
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
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>Elem szerkesztése</translation>
    </message>
    <message>
        <source>Add new item</source>
        <translation>Új elem hozzáadása</translation>
    </message>
    <message>
        <source>Insert new item</source>
        <translation>Új elem beszúrása</translation>
    </message>
    <message>
        <source>Delete the item(s) contents</source>
        <translation>Az elem(ek) tartalmának törlése</translation>
    </message>
    <message>
        <source>Delete item(s)</source>
        <translation>Elem(ek) törlése</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Kijelölés megszüntetése</translation>
    </message>
    <message>
        <source>Select invert</source>
        <translation>Kijelölés megfordítása</translation>
    </message>
    <message>
        <source>Delete the contents of the all items</source>
        <translation>Az összes elem tartalmának törlése</translation>
    </message>
    <message>
        <source>Delete &quot;Empty&quot; items</source>
        <translation>&quot;Üres&quot; elemek törlése</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>Sort by ascending</source>
        <translation>Rendezés növekvő sorrendbe</translation>
    </message>
    <message>
        <source>Renumbering</source>
        <translation>Újraszámozás</translation>
    </message>
    <message>
        <source>Get VMT items from the device...</source>
        <translation>VMT elemek kiolvasása a készülékből...</translation>
    </message>
    <message>
        <source>Send VMT items to the device...</source>
        <translation>VMT elemek beírása a készülékbe...</translation>
    </message>
    <message>
        <source>Deletes All VMT items from the device...</source>
        <translation>Az összes VMT elem törlése a készülékből...</translation>
    </message>
    <message>
        <source>Load VMT list items from file...</source>
        <translation>VMT listaelemek betöltése fájlból...</translation>
    </message>
    <message>
        <source>Save VMT list items to file...</source>
        <translation>VMT listaelemek mentése fájlba...</translation>
    </message>
    <message>
        <source>The device type does not match the current one!<byte value="xd"/>
Are you sure you want to continue loading the data from the file?</source>
        <translation>A készüléktípus nem egyezik a jelenlegivel!<byte value="xd"/>
Biztosan folytatja az adatok betöltését a fájlból?</translation>
    </message>
    <message>
        <source>You can not add more items, reached the maximum number of items!</source>
        <translation>Több elem nem adható hozzá, elérte a maximális elemszámot!</translation>
    </message>
    <message>
        <source>No. %0.2d</source>
        <translation>Ssz. %0.2d</translation>
    </message>
    <message>
        <source>Load VMT list from file...</source>
        <translation>VMT lista betöltése fájlból...</translation>
    </message>
    <message>
        <source>VMT table file|*.lin|*.csv file|*.csv|All Supported file|*.lin;*.csv|Any file|*.*</source>
        <translation>VMT táblázatfájl|*.lin|CSV fájl|*.csv|Minden támogatott fájl|*.lin;*.csv|Minden fájl|*.*</translation>
    </message>
    <message>
        <source>The file failed to load!<byte value="xd"/>
Check the file!</source>
        <translation>A fájl betöltése sikertelen!<byte value="xd"/>
Ellenőrizze a fájlt!</translation>
    </message>
    <message>
        <source>The values of the file&apos;s pairs do not rise!<byte value="xd"/>
Correct the table before it is sent.</source>
        <translation>A fájl értékpárjainak értékei nem növekvők!<byte value="xd"/>
Javítsa a táblázatot, mielőtt beíródik a készülékbe.</translation>
    </message>
    <message>
        <source>Save VMT list to file...</source>
        <translation>VMT lista mentése fájlba...</translation>
    </message>
    <message>
        <source>VMT table file|*.lin|*.csv file|*.csv</source>
        <translation>VMT táblázatfájl|*.lin|CSV fájl|*.csv</translation>
    </message>
    <message>
        <source>Linearization:</source>
        <translation>Linearizálás:</translation>
    </message>
    <message>
        <source>Linearization off</source>
        <translation>Linearizálás ki</translation>
    </message>
    <message>
        <source>Linearization on</source>
        <translation>Linearizálás be</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds more pairs than the table can take!</source>
        <translation>A fájl (&quot;%1&quot;) több értékpárt tartalmaz, mint amennyit a táblázat befogad!</translation>
    </message>
    <message>
        <source>a linearisation table file</source>
        <translation>linearizálásitáblázat-fájl</translation>
    </message>
    <message>
        <source>The table was read from the device only in part: %1 of its %2 pairs.
&quot;Send&quot; does not write it, as it would cut the device&apos;s table; &quot;Get&quot; reads it whole.</source>
        <translation>A táblázatot csak részben sikerült kiolvasni a készülékből: %2 párjából %1-et.
A „Beírás” nem írja be, mert megcsonkítaná a készülék táblázatát; a „Kiolvasás” egészében kiolvassa.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds its source values in the unit &quot;%2&quot;, which does not convert into the device&apos;s unit &quot;%3&quot;; nothing was loaded.</source>
        <translation>A fájl (&quot;%1&quot;) forrásértékeinek mértékegysége (&quot;%2&quot;) nem váltható át a készülék mértékegységére (&quot;%3&quot;); semmi sem töltődött be.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds its output values in the unit &quot;%2&quot;, which does not convert into the device&apos;s unit &quot;%3&quot;; nothing was loaded.</source>
        <translation>A fájl (&quot;%1&quot;) kimeneti értékeinek mértékegysége (&quot;%2&quot;) nem váltható át a készülék mértékegységére (&quot;%3&quot;); semmi sem töltődött be.</translation>
    </message>
    <message>
        <source>The linearisation table of the file &quot;%1&quot; was loaded into the window, not yet into the device.</source>
        <translation>A linearizálási táblázat betöltődött az ablakba ebből a fájlból, a készülékbe még nem: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Its source values were converted from &quot;%1&quot; into the device&apos;s unit &quot;%2&quot;.</source>
        <translation>A forrásértékei át lettek váltva erről: &quot;%1&quot;, a készülék mértékegységére: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Its output values were converted from &quot;%1&quot; into the device&apos;s unit &quot;%2&quot;.</source>
        <translation>A kimeneti értékei át lettek váltva erről: &quot;%1&quot;, a készülék mértékegységére: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Load OCT list from file...</source>
        <translation>OCT lista betöltése fájlból...</translation>
    </message>
    <message>
        <source>Save OCT list to file...</source>
        <translation>OCT lista mentése fájlba...</translation>
    </message>
    <message>
        <source>OCT table file|*.lin|*.csv file|*.csv|All Supported file|*.lin;*.csv|Any file|*.*</source>
        <translation>OCT táblázatfájl|*.lin|CSV fájl|*.csv|Minden támogatott fájl|*.lin;*.csv|Minden fájl|*.*</translation>
    </message>
    <message>
        <source>OCT table file|*.lin|*.csv file|*.csv</source>
        <translation>OCT táblázatfájl|*.lin|CSV fájl|*.csv</translation>
    </message>
</context>
<context>
    <name>TVMTList_Frame_TM450</name>
    <message>
        <source>Send Only Checked VMT items to device...</source>
        <translation>Csak a bejelölt VMT elemek beírása a készülékbe...</translation>
    </message>
    <message>
        <source>Get Only Checked VMT items from device...</source>
        <translation>Csak a bejelölt VMT elemek kiolvasása a készülékből...</translation>
    </message>
</context>
<context>
    <name>TVMTOnOff_Frame_V2</name>
    <message>
        <source>Calculation Mode:</source>
        <translation>Számítási mód:</translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
The VMT mode is activated, the device will be ignored the tank shape settings!</source>
        <translation>Figyelem!<byte value="xd"/>
A VMT mód aktív, a készülék figyelmen kívül hagyja a tartályforma beállításait!</translation>
    </message>
</context>
<context>
    <name>TVMTSaveAndLoader</name>
    <message>
        <source>The file &quot;%1&quot; is damaged: its row %2 is no pair of the table.</source>
        <translation>A fájl (&quot;%1&quot;) sérült: a fájl %2. sora nem a táblázat értékpárja.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is damaged: its row %2 has no source value.</source>
        <translation>A fájl (&quot;%1&quot;) sérült: a fájl %2. sorában nincs forrásérték.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is damaged: the source value of its row %2, &quot;%3&quot;, is no number the table can hold.</source>
        <translation>A fájl (&quot;%1&quot;) sérült: a fájl %2. sorának forrásértéke (&quot;%3&quot;) nem olyan szám, amelyet a táblázat tárolni tud.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is damaged: its row %2 has no output value.</source>
        <translation>A fájl (&quot;%1&quot;) sérült: a fájl %2. sorában nincs kimeneti érték.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is damaged: the output value of its row %2, &quot;%3&quot;, is no number the table can hold.</source>
        <translation>A fájl (&quot;%1&quot;) sérült: a fájl %2. sorának kimeneti értéke (&quot;%3&quot;) nem olyan szám, amelyet a táblázat tárolni tud.</translation>
    </message>
</context>
<context>
    <name>TY320EchoListMapDevWForm</name>
    <message>
        <source>Echo Diagram</source>
        <translation>Visszhangdiagram</translation>
    </message>
</context>
<context>
    <name>TY320EchoListMapWForm</name>
    <message>
        <source>a threshold settings file</source>
        <translation>küszöbbeállítás-fájl</translation>
    </message>
    <message>
        <source>Echo Diagram</source>
        <translation>Visszhangdiagram</translation>
    </message>
    <message>
        <source>Amplitude [mV]</source>
        <translation>Amplitúdó [mV]</translation>
    </message>
    <message>
        <source>Main Threshold Settings</source>
        <translation>Fő küszöb beállításai</translation>
    </message>
    <message>
        <source>Mask Threshold Settings</source>
        <translation>Maszkküszöb beállításai</translation>
    </message>
    <message>
        <source>Threshold Edit Enabled</source>
        <translation>Küszöbszerkesztés engedélyezve</translation>
    </message>
    <message>
        <source>Add new Threshold mask point</source>
        <translation>Új küszöbmaszk-pont hozzáadása</translation>
    </message>
    <message>
        <source>Add new Threshold mask</source>
        <translation>Új küszöbmaszk hozzáadása</translation>
    </message>
    <message>
        <source>Del current Threshold mask point</source>
        <translation>Az aktuális küszöbmaszk-pont törlése</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zárolva</translation>
    </message>
    <message>
        <source>Apply Threshold settings</source>
        <translation>Küszöbbeállítások alkalmazása</translation>
    </message>
    <message>
        <source>Apply Threshold settings and send to device</source>
        <translation>Küszöbbeállítások alkalmazása és beírása a készülékbe</translation>
    </message>
    <message>
        <source>Read Threshold settings</source>
        <translation>Küszöbbeállítások kiolvasása</translation>
    </message>
    <message>
        <source>Read Threshold settings from the device</source>
        <translation>Küszöbbeállítások kiolvasása a készülékből</translation>
    </message>
    <message>
        <source>Reset Threshold settings</source>
        <translation>Küszöbbeállítások visszaállítása</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Save threshold settings to file</source>
        <translation>Küszöbbeállítások mentése fájlba</translation>
    </message>
    <message>
        <source>Load threshold settings from file</source>
        <translation>Küszöbbeállítások betöltése fájlból</translation>
    </message>
    <message>
        <source>Threshold settings</source>
        <translation>Küszöbbeállítások</translation>
    </message>
    <message>
        <source>Device Echo map data file|*.dat</source>
        <translation>Készülék visszhangtérkép-adatfájl|*.dat</translation>
    </message>
    <message>
        <source>Load Threshold settings from file...</source>
        <translation>Küszöbbeállítások betöltése fájlból...</translation>
    </message>
    <message>
        <source>Threshold settings data file|*.ths|Any file|*.*</source>
        <translation>Küszöbbeállítás-adatfájl|*.ths|Minden fájl|*.*</translation>
    </message>
    <message>
        <source>Save Threshold settings to file...</source>
        <translation>Küszöbbeállítások mentése fájlba...</translation>
    </message>
    <message>
        <source>Selected peak</source>
        <translation>Kiválasztott csúcs</translation>
    </message>
    <message>
        <source>The threshold settings seems to be incorrect! Hit refresh.<byte value="xd"/>
If problem persists, please reset the threshold settings using &quot;Reset Threshold settings&quot; on-screen button! After enabling threshold editing.</source>
        <translation>A küszöbbeállítások hibásnak tűnnek! Frissítsen.<byte value="xd"/>
Ha a probléma továbbra is fennáll, a küszöbszerkesztés engedélyezése után állítsa vissza a küszöbbeállításokat a &quot;Küszöbbeállítások visszaállítása&quot; gombbal!</translation>
    </message>
    <message>
        <source>This point cannot be moved, locked!<byte value="xd"/>
Unlock the specified point.</source>
        <translation>Ez a pont zárolt, nem mozgatható!<byte value="xd"/>
Oldja fel a pont zárolását.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of &quot;threshold mask&quot; points!<byte value="xd"/>
It is not possible to add another point!</source>
        <translation>Elérte a &quot;küszöbmaszk&quot; pontjainak maximális számát!<byte value="xd"/>
További pont nem adható hozzá!</translation>
    </message>
    <message>
        <source>Click on the digram where you want to insert the new threshold mask point!<byte value="xd"/>
To cancel the process, press ESC.</source>
        <translation>Kattintson a diagramon arra a helyre, ahová az új küszöbmaszk-pontot be szeretné szúrni!<byte value="xd"/>
A megszakításhoz nyomja meg az ESC billentyűt.</translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
You are about to reset the threshold settings, are you sure you want to perform this operation?<byte value="xd"/>
This operation cannot be undone, it will be performed immediately in the device!</source>
        <translation>Figyelem!<byte value="xd"/>
A küszöbbeállítások visszaállítására készül, biztosan végrehajtja a műveletet?<byte value="xd"/>
A művelet nem vonható vissza, és azonnal végrehajtódik a készülékben!</translation>
    </message>
    <message>
        <source>Loading the &quot;threshold&quot; setting data from a file failed!</source>
        <translation>A küszöbbeállítások betöltése fájlból sikertelen!</translation>
    </message>
    <message>
        <source>Saving the &quot;threshold&quot; setting data to a file failed!</source>
        <translation>A küszöbbeállítások fájlba mentése sikertelen!</translation>
    </message>
    <message>
        <source>Zero-level Distance (P%0.2d=%0.3f%s)</source>
        <translation>Nullszint távolság (P%0.2d=%0.3f%s)</translation>
    </message>
    <message>
        <source>Dead zone<byte value="xd"/>(Min. Distance, P%0.2d=%0.3f%s)</source>
        <translation>Holtsáv<byte value="xd"/>(Min. távolság, P%0.2d=%0.3f%s)</translation>
    </message>
    <message>
        <source>ADInc.</source>
        <translation>AD növ.</translation>
    </message>
    <message>
        <source>The settings changed: %1<byte value="xd"/>
Download the new settings (parameters) into the device?</source>
        <translation>A beállítások megváltoztak: %1<byte value="xd"/>
Beírja az új beállításokat (paramétereket) a készülékbe?</translation>
    </message>
    <message>
        <source>Load echo data from file...</source>
        <translation>Visszhangadatok betöltése fájlból...</translation>
    </message>
    <message>
        <source>Save echo data to file...</source>
        <translation>Visszhangadatok mentése fájlba...</translation>
    </message>
    <message>
        <source>The threshold settings were not saved to a file: they have not been read from the device yet, so there is nothing to save.</source>
        <translation>A küszöbbeállítások nem kerültek fájlba: még nem lettek kiolvasva a készülékből, így nincs mit menteni.</translation>
    </message>
</context>
<context>
    <name>TransportState</name>
    <message>
        <source>IDLE</source>
        <translation>TÉTLEN</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>TX</translation>
    </message>
    <message>
        <source>WAIT</source>
        <translation>VÁR</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>RX</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>KÉSZ</translation>
    </message>
    <message>
        <source>TIMEDOUT</source>
        <translation>IDŐTÚLLÉPÉS</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>HIBA</translation>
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
        <translation>Kérem, írjon be egy számot.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; nem szám.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can be read as two numbers a thousand times apart. Please type it without thousand separators, with &quot;%2&quot; as the decimal separator.</source>
        <translation>&quot;%1&quot; két, egymástól ezerszeresen eltérő számként is olvasható. Kérem, írja be ezres elválasztó nélkül, &quot;%2&quot; tizedesjellel.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number.</source>
        <translation>&quot;%1&quot; nem egész szám.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large a number.</source>
        <translation>&quot;%1&quot; túl nagy szám.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is negative; the field takes no negative numbers.</source>
        <translation>&quot;%1&quot; negatív; a mező nem fogad el negatív számot.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has more digits than the field can keep.</source>
        <translation>&quot;%1&quot; több számjegyből áll, mint amennyit a mező megőrizhet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has more digits than the field can keep: it would be kept as %2.</source>
        <translation>&quot;%1&quot; több számjegyből áll, mint amennyit a mező megőrizhet: %2 maradna meg belőle.</translation>
    </message>
</context>
</TS>
