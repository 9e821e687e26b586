<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file already exists!<byte value="xd"/>
%1<byte value="xd"/>
Overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HARTTypes</name>
    <message>
        <source>&quot;ByteIndex&quot; out of range!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterTexts</name>
    <message>
        <source>DevQelGeneric_ParameterList.P04_Name</source>
        <extracomment>Maximum measuring distance</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P04_Description</source>
        <extracomment>Distance of the zero level</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P05_Name</source>
        <extracomment>Minimum measuring distance</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P05_Description</source>
        <extracomment>Dead zone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P06_Name</source>
        <extracomment>Far end blocking</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P06_Description</source>
        <extracomment>Not active when zero</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P10_Name</source>
        <extracomment>Assignment of 4 mA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P10_Description</source>
        <extracomment>Measured value assigned to 4 mA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P11_Name</source>
        <extracomment>Assignment of 20 mA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P11_Description</source>
        <extracomment>Measured value assigned to 20 mA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P12_Name</source>
        <extracomment>Current output error indication</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P12_Description</source>
        <extracomment>2 = 22 mA error current</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P77_Name</source>
        <extracomment>TOT1 volume flow totaliser</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P77_Description</source>
        <extracomment>Read at every polling cycle when chosen</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P84_Name</source>
        <extracomment>Simulation mode</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P84_Description</source>
        <extracomment>Set by the simulation command; 0: off</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P85_Name</source>
        <extracomment>Simulation cycle time</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P85_Description</source>
        <extracomment>Set by the simulation command</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P86_Name</source>
        <extracomment>Simulation lower trip point</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P86_Description</source>
        <extracomment>Set by the simulation command</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P87_Name</source>
        <extracomment>Simulation upper trip point</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P87_Description</source>
        <extracomment>Set by the simulation command</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P97_Name</source>
        <extracomment>Software version</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P97_Description</source>
        <extracomment>Firmware version code</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P98_Name</source>
        <extracomment>Hardware code</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelGeneric_ParameterList.P98_Description</source>
        <extracomment>Hardware version</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P00_Name</source>
        <extracomment>Engineering system</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P00_Description</source>
        <extracomment>Digit 1: operating mode; digit 2: engineering unit; digit 3: calculation system</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P01_Name</source>
        <extracomment>Measurement mode</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P01_Description</source>
        <extracomment>Digit 1: measurement mode (Distance, Level, Level percentage, Volume, Volume percentage, Flow); digit 2: bargraph mode</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P02_Name</source>
        <extracomment>Units</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P02_Description</source>
        <extracomment>Digit 1: temperature unit; digit 2: engineering unit; digit 3: time unit</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P03_Name</source>
        <extracomment>Rounding</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P03_Description</source>
        <extracomment>No rounding, 2, 5, 10, 20, 50</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P04_Name</source>
        <extracomment>Maximum measuring distance</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P05_Name</source>
        <extracomment>Minimum measuring distance</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P05_Description</source>
        <extracomment>Dead zone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P06_Name</source>
        <extracomment>Far end blocking</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P06_Description</source>
        <extracomment>Not active when zero</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P10_Name</source>
        <extracomment>Assignment of 4 mA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P11_Name</source>
        <extracomment>Assignment of 20 mA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P12_Name</source>
        <extracomment>Error indication by the current output</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P12_Description</source>
        <extracomment>Hold-last value, 3.6mA, 22mA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P13_Name</source>
        <extracomment>Relay function</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P13_Description</source>
        <extracomment>Differential Level Control, Relay is energised in case of Echo Loss, Relay is de-energised in case of Echo Loss, Counter</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P14_Name</source>
        <extracomment>Relay energised value (EN)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P15_Name</source>
        <extracomment>Relay de-energised value (DEN)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P16_Name</source>
        <extracomment>Relay pulse rate</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P16_Description</source>
        <extracomment>1:1, 1:10, 1:100, 1:1000, 1:10000</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P20_Name</source>
        <extracomment>Damping</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P20_Description</source>
        <extracomment>No damping, 3, 6, 10, 30, 60, 100, 300, 600, 1000 sec</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P22_Name</source>
        <extracomment>Dome top tank compensation</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P22_Description</source>
        <extracomment>Off, On</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P23_Name</source>
        <extracomment>Angle of repose</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P23_Description</source>
        <extracomment>No angle of repose, Below 15°, Over 15°</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P24_Name</source>
        <extracomment>Target tracking speed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P24_Description</source>
        <extracomment>Standard, Fast, Special</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P25_Name</source>
        <extracomment>Selection of echo within the measuring window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P25_Description</source>
        <extracomment>With the highest amplitude, First one, Largest one</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P26_Name</source>
        <extracomment>Level elevation rate (filling speed)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P27_Name</source>
        <extracomment>Level descent rate (emptying speed)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P28_Name</source>
        <extracomment>Echo-loss handling</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P28_Description</source>
        <extracomment>Delayed, None, Advance to full, Immediate, No echo-loss indication in case of empty tank/silo</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P29_Name</source>
        <extracomment>Blocking out of object #1</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P30_Name</source>
        <extracomment>Blocking out of object #2</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P31_Name</source>
        <extracomment>Sound velocity at 20°C</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P32_Name</source>
        <extracomment>Medium density</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P32_Description</source>
        <extracomment>Specific gravity</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P33_Name</source>
        <extracomment>Manual echo selection</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P34_Name</source>
        <extracomment>Logging</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P34_Description</source>
        <extracomment>Digit 1: logging mode; digit 2: logging of errors and warnings; digit 3: logging of changes in status</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P35_Name</source>
        <extracomment>Logging parameter P35</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P36_Name</source>
        <extracomment>Logging parameter P36</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P37_Name</source>
        <extracomment>Real-time clock year</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P38_Name</source>
        <extracomment>Real-time clock month and day</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P38_Description</source>
        <extracomment>Two high digits: month; two low digits: day</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P39_Name</source>
        <extracomment>Real-time clock hour and minute</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P39_Description</source>
        <extracomment>Two high digits: hour; two low digits: minute</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P40_Name</source>
        <extracomment>Tank/silo shape or flow measurement method</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P40_Description</source>
        <extracomment>Digit 1: tank/silo shape; digit 2: b; two low digits: flow measurement method</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P41_Name</source>
        <extracomment>Tank / silo dimension P41</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P41_Description</source>
        <extracomment>Also the flow parameter P41</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P42_Name</source>
        <extracomment>Tank / silo dimension P42</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P42_Description</source>
        <extracomment>Also the flow parameter P42</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P43_Name</source>
        <extracomment>Tank / silo dimension P43</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P44_Name</source>
        <extracomment>Tank / silo dimension P44</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P45_Name</source>
        <extracomment>Tank / silo dimension P45</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P46_Name</source>
        <extracomment>Distance between transducer face and level of Q=0</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P47_Name</source>
        <extracomment>Linearization</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P47_Description</source>
        <extracomment>Off, On</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P70_Name</source>
        <extracomment>Echo number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P70_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P71_Name</source>
        <extracomment>Measuring window position</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P71_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P72_Name</source>
        <extracomment>Amplitude of the echo in the measuring window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P72_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P73_Name</source>
        <extracomment>Echo position in the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P73_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P74_Name</source>
        <extracomment>Signal-to-noise ratio</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P74_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P75_Name</source>
        <extracomment>Blocking value P75</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P75_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P77_Name</source>
        <extracomment>TOT1 volume flow totaliser</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P84_Name</source>
        <extracomment>Simulation mode</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P84_Description</source>
        <extracomment>Off, Triangle wave, Fix value (P86)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P85_Name</source>
        <extracomment>Simulation cycle time</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P86_Name</source>
        <extracomment>Simulation lower trip point</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P87_Name</source>
        <extracomment>Simulation upper trip point</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P97_Name</source>
        <extracomment>Software version</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P97_Description</source>
        <extracomment>Firmware version: four decimal digits (protocol revision, major, two-digit minor) or eight hexadecimal digits (build, protocol revision, major, minor); simulation needs 236 or more</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P98_Name</source>
        <extracomment>Hardware version</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLN330_ParameterList.P98_Description</source>
        <extracomment>Hardware code</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P00_Name</source>
        <extracomment>Engineering system</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P00_Description</source>
        <extracomment>Digit 1: operating mode; digit 2: engineering unit; digit 3: calculation system</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P01_Name</source>
        <extracomment>Measurement mode</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P01_Description</source>
        <extracomment>Digit 1: measurement mode (Distance, Level, Level percentage, Volume, Volume percentage, Flow); digit 2: bargraph mode</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P02_Name</source>
        <extracomment>Units</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P02_Description</source>
        <extracomment>Digit 1: temperature unit; digit 2: engineering unit; digit 3: time unit</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P03_Name</source>
        <extracomment>Rounding</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P03_Description</source>
        <extracomment>No rounding, 2, 5, 10, 20, 50</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P04_Name</source>
        <extracomment>Maximum measuring distance</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P05_Name</source>
        <extracomment>Minimum measuring distance</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P05_Description</source>
        <extracomment>Dead zone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P06_Name</source>
        <extracomment>Far end blocking</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P06_Description</source>
        <extracomment>Not active when zero</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P08_Name</source>
        <extracomment>Fix output current</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P10_Name</source>
        <extracomment>Assignment of 4 mA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P11_Name</source>
        <extracomment>Assignment of 20 mA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P12_Name</source>
        <extracomment>Error indication by the current output</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P12_Description</source>
        <extracomment>Hold-last value, 3.6mA, 22mA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P13_Name</source>
        <extracomment>Relay function</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P13_Description</source>
        <extracomment>Differential Level Control, Relay is energised in case of Echo Loss, Relay is de-energised in case of Echo Loss, Counter</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P14_Name</source>
        <extracomment>Relay energised value (EN)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P15_Name</source>
        <extracomment>Relay de-energised value (DEN)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P16_Name</source>
        <extracomment>Relay pulse rate</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P16_Description</source>
        <extracomment>1:1, 1:10, 1:100, 1:1000, 1:10000</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P20_Name</source>
        <extracomment>Damping</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P20_Description</source>
        <extracomment>No damping, 3, 6, 10, 30, 60, 100, 300, 600, 1000 sec</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P22_Name</source>
        <extracomment>Dome top tank compensation</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P22_Description</source>
        <extracomment>Off, On</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P23_Name</source>
        <extracomment>Angle of repose</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P23_Description</source>
        <extracomment>No angle of repose, Below 15°, Over 15°</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P24_Name</source>
        <extracomment>Target tracking speed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P24_Description</source>
        <extracomment>Standard, Fast, Special</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P25_Name</source>
        <extracomment>Selection of echo within the measuring window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P25_Description</source>
        <extracomment>With the highest amplitude, First one, Largest one</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P26_Name</source>
        <extracomment>Level elevation rate (filling speed)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P27_Name</source>
        <extracomment>Level descent rate (emptying speed)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P28_Name</source>
        <extracomment>Echo-loss handling</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P28_Description</source>
        <extracomment>Delayed, None, Advance to full, Immediate, No echo-loss indication in case of empty tank/silo</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P29_Name</source>
        <extracomment>Blocking out of object #1</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P30_Name</source>
        <extracomment>Blocking out of object #2</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P31_Name</source>
        <extracomment>Sound velocity at 20°C</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P32_Name</source>
        <extracomment>Medium density</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P32_Description</source>
        <extracomment>Specific gravity</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P33_Name</source>
        <extracomment>Manual echo selection</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P34_Name</source>
        <extracomment>Logging</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P34_Description</source>
        <extracomment>Digit 1: logging mode; digit 2: logging of errors and warnings; digit 3: logging of changes in status</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P35_Name</source>
        <extracomment>Logging parameter P35</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P36_Name</source>
        <extracomment>Logging parameter P36</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P37_Name</source>
        <extracomment>Real-time clock year</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P38_Name</source>
        <extracomment>Real-time clock month and day</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P38_Description</source>
        <extracomment>Two high digits: month; two low digits: day</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P39_Name</source>
        <extracomment>Real-time clock hour and minute</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P39_Description</source>
        <extracomment>Two high digits: hour; two low digits: minute</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P40_Name</source>
        <extracomment>Tank/silo shape or flow measurement method</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P40_Description</source>
        <extracomment>Digit 1: tank/silo shape; digit 2: b; two low digits: flow measurement method</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P41_Name</source>
        <extracomment>Tank / silo dimension P41</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P41_Description</source>
        <extracomment>Also the flow parameter P41</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P42_Name</source>
        <extracomment>Tank / silo dimension P42</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P42_Description</source>
        <extracomment>Also the flow parameter P42</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P43_Name</source>
        <extracomment>Tank / silo dimension P43</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P44_Name</source>
        <extracomment>Tank / silo dimension P44</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P45_Name</source>
        <extracomment>Tank / silo dimension P45</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P46_Name</source>
        <extracomment>Distance between transducer face and level of Q=0</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P47_Name</source>
        <extracomment>Linearization</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P47_Description</source>
        <extracomment>Off, On</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P70_Name</source>
        <extracomment>Echo number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P70_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P71_Name</source>
        <extracomment>Measuring window position</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P71_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P72_Name</source>
        <extracomment>Amplitude of the echo in the measuring window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P72_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P73_Name</source>
        <extracomment>Echo position in the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P73_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P74_Name</source>
        <extracomment>Signal-to-noise ratio</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P74_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P75_Name</source>
        <extracomment>Blocking value P75</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P75_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P77_Name</source>
        <extracomment>TOT1 volume flow totaliser</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P97_Name</source>
        <extracomment>Software version</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P98_Name</source>
        <extracomment>Hardware version</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelLP330_ParameterList.P98_Description</source>
        <extracomment>Hardware code</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P00_Name</source>
        <extracomment>Engineering system</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P00_Description</source>
        <extracomment>Metric (EU), Imperial (US), Optional Unit</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P01_Name</source>
        <extracomment>Length unit (1.2.4)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P01_Description</source>
        <extracomment>Index in the length units of the engineering system</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P02_Name</source>
        <extracomment>Volume unit (1.2.5)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P02_Description</source>
        <extracomment>Index in the volume units of the engineering system</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P03_Name</source>
        <extracomment>Optional unit (1.2.6.1)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P03_Description</source>
        <extracomment>Name of the optional unit</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P04_Name</source>
        <extracomment>Optional unit factor (1.2.6.2)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P04_Description</source>
        <extracomment>The conversion factor reference of a millimetre!</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P05_Name</source>
        <extracomment>Tank height (1.1.1)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P06_Name</source>
        <extracomment>Dead zone (1.1.2)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P07_Name</source>
        <extracomment>Probe length (1.1.6)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P08_Name</source>
        <extracomment>Detection delay (1.5.1)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P09_Name</source>
        <extracomment>Threshold amplitude</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P09_Description</source>
        <extracomment>Threshold value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P10_Name</source>
        <extracomment>Threshold distance</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P11_Name</source>
        <extracomment>Current outputmode (1.3.1)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P11_Description</source>
        <extracomment>Off, Level, Distance, Volume, Ullage Volume</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P12_Name</source>
        <extracomment>Current output error mode (1.3.2)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P12_Description</source>
        <extracomment>Hold - last measured value, 22mA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P13_Name</source>
        <extracomment>Error delay (1.3.5)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P13_Description</source>
        <extracomment>No delay, 10 sec, 20 sec, 30 sec, 1 minute, 2 minute, 5 minute, 15 minute</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P14_Name</source>
        <extracomment>Gain of level pulse</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P15_Name</source>
        <extracomment>Probe type (1.4.9)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P15_Description</source>
        <extracomment>Copy of the probe type (P40)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P16_Name</source>
        <extracomment>4mA value (1.3.3)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P16_Description</source>
        <extracomment>4mA-assigned value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P17_Name</source>
        <extracomment>20mA value (1.3.4)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P17_Description</source>
        <extracomment>20mA-assigned value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P18_Name</source>
        <extracomment>Damping time (1.1.3)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P18_Description</source>
        <extracomment>Time constant</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P19_Name</source>
        <extracomment>HART short address (1.6.2)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P19_Description</source>
        <extracomment>Polling address</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P20_Name</source>
        <extracomment>VMT on_off</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P20_Description</source>
        <extracomment>Linearization off, Linearization on</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P21_Name</source>
        <extracomment>VMT point number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P21_Description</source>
        <extracomment>Number of the volume table pairs</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P22_Name</source>
        <extracomment>Level pulse gain</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P23_Name</source>
        <extracomment>Level pulse amplitude</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P23_Description</source>
        <extracomment>Pulse echo amplitude</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P24_Name</source>
        <extracomment>Input distance</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P40_Name</source>
        <extracomment>Probe type</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P40_Description</source>
        <extracomment>Rod, Twin Rod, Cable without counterweight, Cable with counterweight, Twin Cable without counterweight, Twin Cable with counterweight, Coax, Special 1, Special 2, Special 3</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P41_Name</source>
        <extracomment>Funct to hide</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P42_Name</source>
        <extracomment>VCO conv value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P42_Description</source>
        <extracomment>Reference frequency calibration</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P43_Name</source>
        <extracomment>Appl. type</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P43_Description</source>
        <extracomment>1 liquid, 1 level; 2 liquid, 1 level</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P44_Name</source>
        <extracomment>EOffset</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P44_Description</source>
        <extracomment>Electronic offset</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P45_Name</source>
        <extracomment>Offset of measure</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P46_Name</source>
        <extracomment>Period of measure</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P47_Name</source>
        <extracomment>Elec cal speed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P47_Description</source>
        <extracomment>Electronic speed calibration</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P48_Name</source>
        <extracomment>Mech cal speed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P48_Description</source>
        <extracomment>Mechanics speed calibration</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P49_Name</source>
        <extracomment>Epsilon</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P49_Description</source>
        <extracomment>Epsilon r</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P50_Name</source>
        <extracomment>Elec offset value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P50_Description</source>
        <extracomment>Electronic offset reference</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P51_Name</source>
        <extracomment>VCO frequency value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P52_Name</source>
        <extracomment>Converter value CNA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P53_Name</source>
        <extracomment>Plus 3Volt value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P54_Name</source>
        <extracomment>Minus 3Volt value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P55_Name</source>
        <extracomment>VCO2 Volt value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P56_Name</source>
        <extracomment>VCO1 Volt value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P60_Name</source>
        <extracomment>Reference pulse delay</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P60_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P61_Name</source>
        <extracomment>Reference pulse position</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P61_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P62_Name</source>
        <extracomment>Reference pulse amplitude</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P62_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P63_Name</source>
        <extracomment>Reference pulse value 4</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P63_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P64_Name</source>
        <extracomment>Flange pulse window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P64_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P65_Name</source>
        <extracomment>Flange pulse position</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P65_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P66_Name</source>
        <extracomment>Flange pulse amplitude</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P66_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P67_Name</source>
        <extracomment>Flange pulse lost count</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P67_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P68_Name</source>
        <extracomment>Level pulse window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P68_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P69_Name</source>
        <extracomment>Level pulse position</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P69_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P70_Name</source>
        <extracomment>Level pulse amplitude</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P70_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P71_Name</source>
        <extracomment>Level pulse lost count</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P71_Description</source>
        <extracomment>Information on pulses</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P72_Name</source>
        <extracomment>SerialNumber</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P73_Name</source>
        <extracomment>NomenclatureNumber</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P74_Name</source>
        <extracomment>Checksum</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P75_Name</source>
        <extracomment>FrenchCommissionNum (1.4.6)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P75_Description</source>
        <extracomment>Commission number 1</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P76_Name</source>
        <extracomment>GermanCommissionNum (1.4.6)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P76_Description</source>
        <extracomment>Commission number 2</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P77_Name</source>
        <extracomment>VersionNumber</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P80_Name</source>
        <extracomment>Service Lenght Unit</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P80_Description</source>
        <extracomment>HART length unit code</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P81_Name</source>
        <extracomment>Service Volume Unit</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P81_Description</source>
        <extracomment>HART volume unit code</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P200_Name</source>
        <extracomment>VMT_ITEM01_INPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P201_Name</source>
        <extracomment>VMT_ITEM01_OUTPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P202_Name</source>
        <extracomment>VMT_ITEM02_INPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P203_Name</source>
        <extracomment>VMT_ITEM02_OUTPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P204_Name</source>
        <extracomment>VMT_ITEM03_INPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P205_Name</source>
        <extracomment>VMT_ITEM03_OUTPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P206_Name</source>
        <extracomment>VMT_ITEM04_INPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P207_Name</source>
        <extracomment>VMT_ITEM04_OUTPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P208_Name</source>
        <extracomment>VMT_ITEM05_INPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P209_Name</source>
        <extracomment>VMT_ITEM05_OUTPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P210_Name</source>
        <extracomment>VMT_ITEM06_INPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P211_Name</source>
        <extracomment>VMT_ITEM06_OUTPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P212_Name</source>
        <extracomment>VMT_ITEM07_INPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P213_Name</source>
        <extracomment>VMT_ITEM07_OUTPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P214_Name</source>
        <extracomment>VMT_ITEM08_INPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P215_Name</source>
        <extracomment>VMT_ITEM08_OUTPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P216_Name</source>
        <extracomment>VMT_ITEM09_INPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P217_Name</source>
        <extracomment>VMT_ITEM09_OUTPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P218_Name</source>
        <extracomment>VMT_ITEM10_INPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P219_Name</source>
        <extracomment>VMT_ITEM10_OUTPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P220_Name</source>
        <extracomment>VMT_ITEM11_INPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P221_Name</source>
        <extracomment>VMT_ITEM11_OUTPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P222_Name</source>
        <extracomment>VMT_ITEM12_INPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P223_Name</source>
        <extracomment>VMT_ITEM12_OUTPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P224_Name</source>
        <extracomment>VMT_ITEM13_INPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P225_Name</source>
        <extracomment>VMT_ITEM13_OUTPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P226_Name</source>
        <extracomment>VMT_ITEM14_INPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P227_Name</source>
        <extracomment>VMT_ITEM14_OUTPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P228_Name</source>
        <extracomment>VMT_ITEM15_INPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P229_Name</source>
        <extracomment>VMT_ITEM15_OUTPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P230_Name</source>
        <extracomment>VMT_ITEM16_INPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P231_Name</source>
        <extracomment>VMT_ITEM16_OUTPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P232_Name</source>
        <extracomment>VMT_ITEM17_INPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P233_Name</source>
        <extracomment>VMT_ITEM17_OUTPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P234_Name</source>
        <extracomment>VMT_ITEM18_INPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P235_Name</source>
        <extracomment>VMT_ITEM18_OUTPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P236_Name</source>
        <extracomment>VMT_ITEM19_INPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P237_Name</source>
        <extracomment>VMT_ITEM19_OUTPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P238_Name</source>
        <extracomment>VMT_ITEM20_INPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P239_Name</source>
        <extracomment>VMT_ITEM20_OUTPUT</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelTM450_ParameterList.P99_Description</source>
        <extracomment>Changed volume table</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P00_Name</source>
        <extracomment>Engineering system, dimensions</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P00_Description</source>
        <extracomment>Digit 2: engineering unit; digit 3: calculation system; digit 4: operating mode (Normal Mode, Demo Mode)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P01_Name</source>
        <extracomment>Measurement mode</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P01_Description</source>
        <extracomment>Distance, Level, Volume, Mass</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P02_Name</source>
        <extracomment>Units</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P02_Description</source>
        <extracomment>Digit 1: temperature unit; digit 2: engineering unit; digit 3: time unit</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P04_Name</source>
        <extracomment>Maximum measuring distance</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P05_Name</source>
        <extracomment>Dead zone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P06_Name</source>
        <extracomment>Far blocking</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P08_Name</source>
        <extracomment>Fix output current</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P10_Name</source>
        <extracomment>Assignment of 4 mA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P10_Description</source>
        <extracomment>4mA-assigned value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P11_Name</source>
        <extracomment>Assignment of 20 mA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P11_Description</source>
        <extracomment>20mA-assigned value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P12_Name</source>
        <extracomment>Current output</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P12_Description</source>
        <extracomment>Digit 1: error indication (Hold - last measured value, 3.8mA, 22mA); digit 2: current generator mode (Automatic, Manual)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P20_Name</source>
        <extracomment>Damping time</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P25_Name</source>
        <extracomment>Selection of echo within the measuring window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P25_Description</source>
        <extracomment>Auto, First, Highest Amplitude, Last</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P26_Name</source>
        <extracomment>Level elevation rate (filling speed)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P27_Name</source>
        <extracomment>Level descent rate (emptying speed)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P29_Name</source>
        <extracomment>Threshold value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P29_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P32_Name</source>
        <extracomment>Specific gravity</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P32_Description</source>
        <extracomment>Density of the medium</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P35_Name</source>
        <extracomment>Using saved background image</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P35_Description</source>
        <extracomment>Off, On</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P37_Name</source>
        <extracomment>EchoLoss delay time</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P37_Description</source>
        <extracomment>0: not used, else 20 to 999 sec</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P40_Name</source>
        <extracomment>Tank shape</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P40_Description</source>
        <extracomment>Digit 1: tank/silo shape; digit 2: b</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P41_Name</source>
        <extracomment>Tank dimension P41</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P42_Name</source>
        <extracomment>Tank dimension P42</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P43_Name</source>
        <extracomment>Tank dimension P43</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P44_Name</source>
        <extracomment>Tank dimension P44</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P45_Name</source>
        <extracomment>Tank dimension P45</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P47_Name</source>
        <extracomment>Linearization</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P47_Description</source>
        <extracomment>Off, On</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P49_Name</source>
        <extracomment>Background echo image command</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P49_Description</source>
        <extracomment>1: save, 2: clear</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P70_Name</source>
        <extracomment>Echo number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P70_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P71_Name</source>
        <extracomment>Measuring window position</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P71_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P72_Name</source>
        <extracomment>Echo amplitude in the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P72_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P73_Name</source>
        <extracomment>Echo position in the window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P73_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P74_Name</source>
        <extracomment>Signal-to-noise ratio</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P74_Description</source>
        <extracomment>Echo map information; read at every polling cycle when chosen</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P75_Name</source>
        <extracomment>Blocking value P75</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P75_Description</source>
        <extracomment>Echo map information</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P97_Name</source>
        <extracomment>Software version</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY310_ParameterList.P98_Name</source>
        <extracomment>Hardware version</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P00_Name</source>
        <extracomment>Engineering system, dimensions</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P00_Description</source>
        <extracomment>A: Operation Mode; B: Engineering Units (Length); C: Calculation System; D: Temp unit</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P01_Name</source>
        <extracomment>Source of out value (PV, SV)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P01_Description</source>
        <extracomment>A: Measurement ModePV; C: Measurement ModeSV</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P02_Name</source>
        <extracomment>Applicable dimensions</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P02_Description</source>
        <extracomment>A: Mass units; B: Vol units; C: Time units; D: TOT units</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P03_Name</source>
        <extracomment>Max. detection distance</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P04_Name</source>
        <extracomment>Null-szint távolság</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P04_Description</source>
        <extracomment>Null-szint távolság (tartály magasság)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P05_Name</source>
        <extracomment>Min. measuring distance</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P06_Name</source>
        <extracomment>Far end blocking</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P08_Name</source>
        <extracomment>Fix current output</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P09_Name</source>
        <extracomment>Dielectric constant, middle layer</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P10_Name</source>
        <extracomment>Measured value assigned to 4mA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P11_Name</source>
        <extracomment>Measured value assigned to 20mA</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P12_Name</source>
        <extracomment>Output current mode</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P12_Description</source>
        <extracomment>A: Error indication of the current output; B: Current Output - Operation Mode; C: Fast startup mode; D: Min. power supply</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P13_Name</source>
        <extracomment>Relay functions</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P13_Description</source>
        <extracomment>A: Relay mode; B: Relay - Function; C: Flow dimension</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P14_Name</source>
        <extracomment>Relay parameter – Operating value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P15_Name</source>
        <extracomment>Relay parameter – Releasing value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P16_Name</source>
        <extracomment>Relay delay</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P17_Name</source>
        <extracomment>Pulse per m3</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P17_Description</source>
        <extracomment>Flow pulse</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P19_Name</source>
        <extracomment>HART short address</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P20_Name</source>
        <extracomment>Damping time</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P21_Name</source>
        <extracomment>Radar parameters</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P21_Description</source>
        <extracomment>A: hpfCornerFreq1; B: hpfCornerFreq2; C: RADAR RX Gain; D: RADAR RX Gain</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P22_Name</source>
        <extracomment>User slope correction factor (measured/real)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P23_Name</source>
        <extracomment>Measurement schedulre, frequency</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P24_Description</source>
        <extracomment>A: Fix gain settings; B: Maximal gain settings; C: Minimal gain settings</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P25_Name</source>
        <extracomment>Echo selection in the measuring window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P25_Description</source>
        <extracomment>A: Echo selection in the measuring window; B: Echo acceptance rate; C: Multiple echo monitoring; D: Visszhang kiejtes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P26_Name</source>
        <extracomment>Filling speed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P27_Name</source>
        <extracomment>Emptying speed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P28_Name</source>
        <extracomment>Measurement loss management</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P28_Description</source>
        <extracomment>A: Echo loss handling; B: Error indication delay; C: Szintkövetési késleltetés utáni beállás módja; D: Trapeze transition time</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P29_Name</source>
        <extracomment>Tank full limit</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P30_Name</source>
        <extracomment>TV QV source</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P30_Description</source>
        <extracomment>A: TV Source; C: QV Source</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P32_Name</source>
        <extracomment>Specific gravity (felső közeg)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P32_Description</source>
        <extracomment>Specific gravity felső közeg</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P33_Name</source>
        <extracomment>Specific gravity of the medium (lower)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P34_Name</source>
        <extracomment>Threshold offset</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P36_Name</source>
        <extracomment>BLE settings</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P36_Description</source>
        <extracomment>A: BLE sleep settings; B: BLE Tx Power; C: Long Range; D: (no caption)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P38_Name</source>
        <extracomment>Relay error AND mask</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P39_Name</source>
        <extracomment>Field comm. error AND mask</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P40_Name</source>
        <extracomment>Tank shape</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P40_Description</source>
        <extracomment>A: Tank shape - shape; B: Tank shape - Bottom shape; C: ExtPalmerBowlus; D: PV Calc mode</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P41_Name</source>
        <extracomment>Tank dimensions</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P41_Description</source>
        <extracomment>Tank dimensions (P41)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P42_Name</source>
        <extracomment>Tank dimensions</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P42_Description</source>
        <extracomment>Tank dimensions (P42)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P43_Name</source>
        <extracomment>Tank dimensions</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P43_Description</source>
        <extracomment>Tank dimensions (P43)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P44_Name</source>
        <extracomment>Tank dimensions</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P44_Description</source>
        <extracomment>Tank dimensions (P44)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P45_Name</source>
        <extracomment>Tank dimensions</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P45_Description</source>
        <extracomment>Tank dimensions (P45)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P46_Name</source>
        <extracomment>Level pertaining to flow Q=0</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P47_Name</source>
        <extracomment>Total tank volume</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P50_Name</source>
        <extracomment>Current generator 4mA cal</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P51_Name</source>
        <extracomment>Current generator 20mA cal</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P53_Name</source>
        <extracomment>Distance Slope Cal</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P54_Name</source>
        <extracomment>Distance offset Cal</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P55_Name</source>
        <extracomment>Relative slope of a nearby section Cal</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P56_Name</source>
        <extracomment>Length of nearby section Cal</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P57_Name</source>
        <extracomment>Sensor config</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P57_Description</source>
        <extracomment>A: IWR Tx power reduction [dB]; B: Default regio; C: (no caption); D: (no caption)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P59_Name</source>
        <extracomment>Measurement frequency maximum</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P60_Name</source>
        <extracomment>Overall runtime</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P61_Name</source>
        <extracomment>Runtime after last reset</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P62_Name</source>
        <extracomment>Relay runtime</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P63_Name</source>
        <extracomment>Number of switching cycles of the relay</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P64_Name</source>
        <extracomment>Actual temperature of the transducer</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P65_Name</source>
        <extracomment>Maximum temperature of the transducer</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P66_Name</source>
        <extracomment>Minimum temperature of the transducer</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P67_Name</source>
        <extracomment>Reserve voltage</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P67_Description</source>
        <extracomment>Meres utani maradek feszultseg</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P68_Name</source>
        <extracomment>Reserve voltage minimum</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P68_Description</source>
        <extracomment>Meres utani maradek feszultseg min.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P69_Name</source>
        <extracomment>Inner Error code</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P69_Description</source>
        <extracomment>Inner error code</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P70_Name</source>
        <extracomment>Detected peaks number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P71_Name</source>
        <extracomment>Selected echo power</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P72_Name</source>
        <extracomment>Selected echo amplitudo</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P73_Name</source>
        <extracomment>Selected echo distance</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P74_Name</source>
        <extracomment>Echo loss / shooting rate</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P75_Name</source>
        <extracomment>Szintvaltozas sebesseg</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P75_Description</source>
        <extracomment>Szintvaltozas sebessege</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P76_Name</source>
        <extracomment>Head of flow</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P77_Name</source>
        <extracomment>TOT1</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P78_Name</source>
        <extracomment>TOT2</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P79_Name</source>
        <extracomment>Current generator status (measured current)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P80_Name</source>
        <extracomment>Current generator status (calculated)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P81_Name</source>
        <extracomment>Relay status</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P81_Description</source>
        <extracomment>A: Relay status</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P82_Name</source>
        <extracomment>Status flags and warnings</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P83_Name</source>
        <extracomment>Error flags</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P84_Name</source>
        <extracomment>Simulation mode</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P84_Description</source>
        <extracomment>A: Simulation mode</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P85_Name</source>
        <extracomment>Distance simulation cycle time</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P86_Name</source>
        <extracomment>Value of the lower limit of the distance simulation</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P87_Name</source>
        <extracomment>Value of the upper limit of the distance simulation</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P88_Name</source>
        <extracomment>Szimuláció teljes ideje (timeout)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P90_Name</source>
        <extracomment>BLE version info</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P93_Name</source>
        <extracomment>Parameter CRC16</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P94_Name</source>
        <extracomment>Software version (Radar)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P95_Name</source>
        <extracomment>Software version (CoProc)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P96_Name</source>
        <extracomment>Software version (Main)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P97_Name</source>
        <extracomment>Special config mode</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P97_Description</source>
        <extracomment>A: Max dist. from fw.; C: Sensor code - size; D: Sensor code - type</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P98_Name</source>
        <extracomment>Hardware code</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P98_Description</source>
        <extracomment>A: Interfesz type; B: RelePresent; C: Antenna anyaga; D: HW type</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevQelY320_ParameterList.P99_Name</source>
        <extracomment>Security password</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParametersNotWritten</name>
    <message>
        <source>Not written!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The write was not completed!<byte value="xd"/>
The following parameters were not written: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[dB]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert new item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete item(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the item(s) contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &quot;Empty&quot; items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renumbering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select invert all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check invert all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADCValue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dist. coarse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width coarse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading progress... please wait!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified item cannot be moved in any direction when it is locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dist coarse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width coarse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The echo data was not read completely!<byte value="xd"/>
Please read the data again and press the save button again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must read the data again to save the extended data!<byte value="xd"/>
Please read the data again and press the save button again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incorrect checksum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ullage Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric (EU)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calc. Mode 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calc. Mode 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calc. Mode 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Programming mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Programming mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation mode is active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Secret Code is present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is locked by USC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAP detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On board logger open for read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is in Calibration mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured value stable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com mode3 is active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Echo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware failure (EEPROM Com. Err.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect checksum (EEPROM CRC Err.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT Input Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT Output Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT Size Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT Input over range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware failure (AC COM. Err.)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QelEchoMapFamilyTables</name>
    <message>
        <source>Metric (EU)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveAndLoaders</name>
    <message>
        <source>no error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not exist or holds no line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read or is not well-formed (damaged or cut short)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first line is not the expected column header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no entry could be read although the file announces some</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds no entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds more entries than it announces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds fewer entries than it announces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the number of entries is missing from the header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no entry of the file could be taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data part of the file is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not of the expected kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds no entry and no number of entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds more entries than the device or table takes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the load was cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the values of the file&apos;s pairs do not rise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file&apos;s header is missing or incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file format is unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is nothing to save from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is nothing to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing is selected for saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fewer entries were written than selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more entries were written than selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file exists and is not overwritten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the decimal and the list separator are the same character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the checksum does not match the data (the file was changed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file belongs to another device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the loaded parameters did not pass the check before use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsIniFile</name>
    <message>
        <source>The settings cannot be saved: %1. Changed settings last only until the program ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; cannot be read (%2) and cannot be moved aside (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read (%2): it is kept as &quot;%3&quot; and a fresh one is written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarox2 Configuration Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAddNetworkForm</name>
    <message>
        <source>Serial / USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Further modem settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Further ModBUS settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan full address range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special detect mode On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only first detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save settings as default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear default settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic port list update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only compatible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LP On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power supply On/Off - Loop Power On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HART resistor On/Off - Loop Serial resistor On /Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KetoBRAN - HART over ModBUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Retry Count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add networks...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; Less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New modem connected!<byte value="xd"/>
Do you want to update the list of communication ports?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paired device not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search for Bluetooth LE devices could not start: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The modem (port) it is used up to now has been removed, it can not be found!<byte value="xd"/>
Please select an other one from the list!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You want to select the first available port?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a communication channel!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected com port (%s) already in use!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected com port (%s) already in use, this port use by another program!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another port?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> [Node %0.2d]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TApplication_Frame</name>
    <message>
        <source>Attention!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any change in these parameters will result in resetting of all other user parameters!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engineering units</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TApplication_Frame_TM450</name>
    <message>
        <source>The operation mode change only if know the &quot;service code&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The conversion factor reference of a millimetre!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion factor:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TApplication_Frame_Y320</name>
    <message>
        <source>Attention!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any change in these parameters will result in resetting of all other user parameters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engineering units</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAramlasMeresFrame</name>
    <message>
        <source>Open channel flow measurement methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parshall flume - P%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General PARSHALL flume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palmer-Bowlus (D/2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palmer-Bowlus (D/3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palmer-Bowlus (Rectangular)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Khafagi Venturi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom-step weir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppressed rectangular or BAZIN weir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trapezoidal weir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special trapezoidal (4:1) weir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V-notch weir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THOMSON (90°-notch) weir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circular weir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General flow formula: Q[l/s]=1000*P41*h^P42, h[m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance between transducer face and level of Q=0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* don&apos;t forget to set P04 too!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TArchiveCheckListFrame</name>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Visible Series</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TArchiveListSettingsForm</name>
    <message>
        <source>Archive Save List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TArchiveSettingsForm</name>
    <message>
        <source>Archive settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.csv File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.csv - File settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal separator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List item separator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapping of datafields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include datafields header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach unit to datafield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format error! Please check the entered values and correct it!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBTModulSetPINCodeForm</name>
    <message>
        <source>Set PIN code...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password retry:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The input field can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The two passwords do not match!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password length is max 4!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password can only: be a number between 0000-9999!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBaseCalWin</name>
    <message>
        <source>Opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node [%0.2d]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device: %0.2d [%s], %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure the process terminated?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is password protected!<byte value="xd"/>
The given password is wrong, enter the correct password and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry, process Cancel, or jump to the next item (Ignore)?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBaseHARTNetwork</name>
    <message>
        <source>Are you sure to close the window (%1)? Any unsaved data will be lost!<byte value="xd"/>
If you just want to hide the window, select &quot;No&quot;!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBaseListMapWForm</name>
    <message>
        <source>Echo map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Echo map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance [m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude [dB]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Echo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Alignment - Horizontal Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save full diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save data with extended info, all echo data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Left Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Right Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Bottom Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Buttons Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Top Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Left Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Right Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Bottom Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Buttons Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Top Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Panels On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
No echo map data. Please refresh!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AD inc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ampl</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBaseSplashScreenForm</name>
    <message>
        <source>Tarox Configuration Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading progress...   Please wait!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCalWinProgressForm</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device read / write in progress...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TComEngine</name>
    <message>
        <source>Start opening port: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Port Closed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCommunicationPortList</name>
    <message>
        <source>End Search/Update Communication port list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Search Communication ports...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok, Search Next port item...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok, Found port...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok, Found port and add to list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok, port is Here...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok, test port used other program...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, port used other programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No, port is free...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port disappeared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Search USB Modems...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Update USB Modems list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok, Found USB Modems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Found USB Modem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start update item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End update item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test, modem is compatible Modem...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, this USB modem is compatible Modem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No, this USB modem is not compatible Modem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New added...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test port used other...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port used other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port OK, free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start search USB-BT modem pair...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test USB-BT pair...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB-BT pair ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB-BT pair not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start search BLE bluetooth devices...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait search BLE bluetooth devices...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End search (BLE devices)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found Bluetooth BLEDevice (Count: %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCurrentOutTesztSettingsFrame</name>
    <message>
        <source>Select Current output value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off (Force current output off)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual  value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output selected current value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCurrentOutTesztSettingsWButtonsFrame</name>
    <message>
        <source>Select 4.0 mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select 12.0 mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select 20.0 mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset current generator to default mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCustomBaseThresholdSettingsListView</name>
    <message>
        <source>No.: %0.2d - %s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDateSettingsForm</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDevErrorMasksHolder</name>
    <message>
        <source>No echo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM comm. error (HW error)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM checksum error, Logical error in any block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VM Table: L values monotonicity error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VM Table: R values monotonicity error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VM Table: Item count &lt;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VM Table: Table overloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM was unitialized Factory defaulted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long fall, Long finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo in near blocking range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo in far blocking range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature sensor error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation overflow or display formating error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay state update error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal integrity error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor power faliure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDevIDAndInfo_Frame</name>
    <message>
        <source>Device Short HART Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descriptor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Tag:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDevQelTM450ParameterEditorForm</name>
    <message>
        <source>Error when checking the device type!<byte value="xd"/>
Does not equal to the selected type (%s) and the loaded (%s)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when checking the device type!<byte value="xd"/>
Unknown type! (%s, TypID=%d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file holds a polling address outside the device&apos;s addresses 0 to %d!<byte value="xd"/>
The device stays at polling address %d.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file moves the device from polling address %d to %d!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another device of the network is at polling address %d!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At polling address 0 the device leaves multidrop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the device&apos;s polling address to %d?<byte value="xd"/>
(No: it stays at %d, the other settings are loaded.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
Errors found during the verification of the loaded settings!<byte value="xd"/>
Please check the settings file, and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is read only!<byte value="xd"/>
Remove the write protection and try again!<byte value="xd"/>
The settings were not written to the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is read only!<byte value="xd"/>
Remove the write protection and try again!<byte value="xd"/>
Unlock the device now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is read only!<byte value="xd"/>
Failed to unlock the write protection!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDevTankSiloFrame</name>
    <message>
        <source>VMT mode is activated! These settings are ignored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank / Silo Shape settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank Shape:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Shape (P40-b):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank / silo dimensions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDevY320FlowMeasFrame</name>
    <message>
        <source>Open channel flow measurement methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parshall flume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance between transducer face and level of Q=0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P46:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t forget to set P04 too!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P41:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P42:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDev_HartGeneric</name>
    <message>
        <source>Echo map - Node [%0.2d] - [%0.2x.%0.2x.%0.6x] %s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDeviceHozzaferesForm</name>
    <message>
        <source>Device read/write progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device read / write in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The aborting in progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDeviceInfoBox</name>
    <message>
        <source>Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HW Ver:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SW Ver:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDeviceParameterEditorForm</name>
    <message>
        <source>Device parameter Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Device Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded Device Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load paramters from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save parameters to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send parameters to the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load the parameters from the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device status query...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device parameters, settings reading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading the device settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure abort the current process?<byte value="xd"/>
All previous settings will be withdrawn!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is password protected!<byte value="xd"/>
The entered password is wrong, enter the correct password and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry, Cancel, or jump to the next item (Ignore)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading parameters...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving parameters...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking parameters...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The checking parameters are completed successfully!<byte value="xd"/>
The new parameter values to download the device, please click the &quot;Download&quot; button!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error checking of the parameters!<byte value="xd"/>
Please check it out and choose the right from the table and click on the &quot;Apply&quot; button!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown (%s, TypID=%d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when checking the device type!<byte value="xd"/>
Does not equal to the selected type (%s) and the loaded (%s)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to continue loading the data from the file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when checking the device type!<byte value="xd"/>
Unknown type! (%s, TypID=%d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to continue loading the data from the file? May result in malfunction!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load parameters from file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save parameters to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file format is unknown!<byte value="xd"/>
Could not load data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds more parameters than the device has!<byte value="xd"/>
Could not load data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File load error (%d): %s!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while save parameters! (Saved num: %0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameters saved successfully done! (Saved num: %0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected one or more parameters are not applicable or not relevant value!<byte value="xd"/>
Please correct their value, or choose the correct parameters, and click the &quot;Apply&quot; button to continue!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected parameters are successfully loaded!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure download new settings (parameters) into the device?<byte value="xd"/>
Overwrite the old settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The checking parameters are completed succesfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Closed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDeviceParameterEditorViewerForm</name>
    <message>
        <source>Device parameter Editor and Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic device model selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading device type...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown (%s, TypID=%d)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDeviceWaitingParameterForm</name>
    <message>
        <source>Please wait!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The aborting in progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDiagramAxisSettingsFrame</name>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis Colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Font Colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDiagramSeriesSettingsFrame</name>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FDiagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BDiagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiagCross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEchoListMapFrame</name>
    <message>
        <source>Echo list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get from device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the automatic refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only Echo list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load only Echo list from device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh time in seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo save to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo load from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save full diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save data with extended info, all echo data and diagnostic info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diagram shown is only possible from the correct firmware version up!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
The values in the echo list and in the diagram contain non-accurate measured values (compensation and offset missed measured values)!<byte value="xd"/>
Use the </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>polling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> function to view accurate measured values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention! The echo diagram reading and drawing function is not supported on this unit! The minimum firmware version is %s.<byte value="xd"/>
Please upgrade your device to use this feature!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Echo map data file|*.dat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEchoMapFrame</name>
    <message>
        <source>Echo list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get from device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the automatic refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh time in seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo list Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo list save to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo list files|*.map|*.csv file|*.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The echo data was not read completely!<byte value="xd"/>
Please read the data again and press the save button again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo Map save to file...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEchoMapWindowForm</name>
    <message>
        <source>Echo map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Echo map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance [m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude [dB]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Echo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Refresh On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Marker1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Marker2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Marker1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Marker2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Distance (P%0.2d=%0.3f%s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dead zone<byte value="xd"/>(Close-end blocking, Min. Distance, P%0.2d=%0.3f%s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment of 4 mA (P%0.2d=%0.3f%s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment of 20 mA (P%0.2d=%0.3f%s)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEditParameterForm</name>
    <message>
        <source>Edit parameter value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set to default value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set to last value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entered parameter value is not correct!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGenDeviceStatusANDErrorForm</name>
    <message>
        <source>Device Status...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ( Node [%0.2d] - [%0.2x.%0.2x.%0.6x] )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ( Node [%0.2d] [%d] )</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGenDiagramSettingsForm</name>
    <message>
        <source>Diagram Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title Font Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot Area Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram - Title Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram - Background  Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram - Legend Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram - Horizontal Axis Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram - All Series Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Echo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram - Selected Echo Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram - %1 Axis Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram - %1 Series Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diagram settings could not be saved to the file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the new settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Series</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGenMarkersForm</name>
    <message>
        <source>Markers Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markers diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file &quot;%s&quot;. %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markers data files|*.dat|All files|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ( Node [%0.2d] Device: [%0.2x.%0.2x.%0.6x] - %s )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ( Node [%0.2d] [%d] )</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGenTrendProgressForm</name>
    <message>
        <source>Archiving progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGenTrendWindow</name>
    <message>
        <source>Last Measured Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last update:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descriptor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured values - Trend Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Alignment - Horizontal Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved records:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk free:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive Save List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Panels On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Left Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Right Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Bottom Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Buttons Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Left Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Right Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Bottom Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Buttons Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Measured Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Device Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Archive Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Archive Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured Values Trend Diagram - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording is in progress now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure Exit and Cancel the current recording?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Polling&quot; mode is not active! Start now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to start later, just click on the &quot;No&quot; button!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while saving the data! Make sure the drive is not write-protected and the available free disk space!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archiving process was stopped!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error! Could not open the file! Check the file or choose another file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error! Failed to create file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the drive, the available space and your authority! And try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error! Unable to write to disk, check the disk drive!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected archive file has unsuitable format! Please select another file for archiving!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error! The selected file can not be read! Please select another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error! There is not enough free disk space to save the record!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting the recording mode is not possible!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error! There is not enough free disk space to continue the recording!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archiving process is stopped!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please free up some space on the disk!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough free space on your hard drive to save the Trend!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positioning error in the file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The available free disk space is running out, please free up some space on the disk!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node [%0.2d] Device: ([--.--.------] - )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node [%0.2d] Device: ([%0.2x.%0.2x.%0.6x] - %s)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGenericMeasWFormGenGraphic</name>
    <message>
        <source>Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descriptor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last update:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Device info window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Device Status window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node [%0.2d] - [%0.2x.%0.2x.%0.6x] %s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TH7DevAStatusErrorFrame</name>
    <message>
        <source>Maintenance Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Variable Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Power Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary Analog Channel Saturated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tertiary Analog Channel Saturated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quatemary Analog Channel Saturated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quinary Analog Channel Saturated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary Analog Channel Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tertiary Analog Channel Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quatemary Analog Channel Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quinary Analog Channel Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Variable Simulation Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-Volatile Memory Defect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volatile Memory Defect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watchdog Reset Executed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Supply Conditions Out of Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enviromental Conditions Out of Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronic Defect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Configuration Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Simulation Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discrete Variable Simulation Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Notification Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery or Power Supply needs Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub-Device List Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Master Detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub-Device Mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub-Device with Duplicate IDs Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stale Data Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity Denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandwidth allocation pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Transfer Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Channel Saturated:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Channel Fixed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardized Status 0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardized Status 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardized Status 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardized Status 3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status %1:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TH7GenAStatusForm</name>
    <message>
        <source>Collapse all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Device Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THARTGenTrendWindow</name>
    <message>
        <source>SV:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QV:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THARTGenericMeasWFields</name>
    <message>
        <source>Primary value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QV:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THARTGenericPrgWForm</name>
    <message>
        <source>HART Generic Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device (HART Generic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final assembly number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descriptor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Tag:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Serial Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Limits / Min. Span Units:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper sensor limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower sensor limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Span:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output and PV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper range value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower range value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set span</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm select code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer function code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PV range Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write protect code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private label code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damping time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim DAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix output current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Span:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device status query...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device parameters, settings reading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading the device settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings changed!<byte value="xd"/>
Download the new settings (parameters) into the device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!<byte value="xd"/>
&quot;Short HART Address&quot; Address conflict! The address (%1) is already in use! <byte value="xd"/>
Keep this a new address or change?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure upload new settings (parameters) into the device?<byte value="xd"/>
Settings will be overwritten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure abort the current process?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is password protected!<byte value="xd"/>
The entered password is wrong, enter the correct password and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto update in progress... ( %1 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto update in progress... Reading data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THARTGenericProfilePrgWForm</name>
    <message>
        <source>Load from file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Settings from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all read parameters to a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch between to the Advanced mode and the simplified mode settings (Basic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download the current settings (parameter values) from the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THARTQelGenTrendWindow</name>
    <message>
        <source>Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not valid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THARTQelGenericMeasWFields</name>
    <message>
        <source>Measured values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less 0%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THARTQelGenericPrgWForm</name>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qelmaro Generic Device...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device (HART QelGeneric)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linearisation table (VMT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HART Device Short Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is reset to the default values for the parameters! <byte value="xd"/>
 All current parameter settings will be lost! <byte value="xd"/>
 Are you sure to continue? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote mode locked by manual menu!<byte value="xd"/>
Please exit from the device&apos;s manual menu<byte value="xd"/>
and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device holds no linearisation table (VMT)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User PSW present, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is unlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation is active!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote mode locked by manual menu!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Device ID!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table contains values of only 0.0 items! <byte value="xd"/>
 Please check the values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table values are not strictly monotone increasing! [%d/%d] <byte value="xd"/>
Please check your values!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The VMT table has been modified, downloads the new values?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Linearisation Table (VMT) has been modified, but the filling is not correct!<byte value="xd"/>
Please fix it and try again!<byte value="xd"/>
Or is ignored and continue the process without downloading the table?<byte value="xd"/>
If yes, then click the &quot;Ignore&quot; button. (The table values will be lost!)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The linearisation table has changes that were not sent to the device!<byte value="xd"/>
Get the device&apos;s table and drop the changes?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THARTQelLN330MeasWForm</name>
    <message>
        <source>Simulation mode active!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The displayed value is the value given by the simulation (not a real measured value)!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THARTQelLN330PrgWForm</name>
    <message>
        <source>Qelmaro - LN330 Wavo RANG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device (LN330 - Wavo RANG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LN330 - Wavo RANG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle wave - Simulation between parameter values P86, P87 with cycle time P85</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix value (P86)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update the simulation parameter values from the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When using simulation mode, your device is offline! Please use this test mode carefully! Not giving the actual measured value at the output! The output value is determined by the parameter values set in the simulation mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the appropriate simulation mode!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THARTQelLN330QJPrgWForm</name>
    <message>
        <source>Device (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THARTQelLP330PrgWForm</name>
    <message>
        <source>Qelmaro - LP330 Lito RANG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device (LP330 - Lito RANG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LP330 - Lito RANG</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THARTQelLP330QJPrgWForm</name>
    <message>
        <source>Device (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THARTQelLx330PrgWForm</name>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement optimalization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank/Silo parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linearization curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totalizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear TOT1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Totalizer TOT1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Really delete the value TOT1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THARTQelTM450PrgWForm</name>
    <message>
        <source>TM450 - Device settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device (TM450 - FlexoRANG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 liquid, 1 level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 liquid, 1 level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement optimalization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linearization curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User security password - device write protect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear write protect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set write protect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identification field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twin Rod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable without counterweight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable with counterweight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twin Cable without counterweight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twin Cable with counterweight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nomenclature number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Auto probe length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically measures the length of the probe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset All User Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset All Factory Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Selected Device Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto refresh On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download the current settings (parameter values) from the device when parameters reset successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Service Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The volume, ullage volume output value is selected, do not forget to VMT table (level&lt;=&gt;volume conversion table) to fill in! <byte value="xd"/>
Fill the table now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device write protected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not write protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is read only!<byte value="xd"/>
Remove the write protection and try again!<byte value="xd"/>
Unlock the unit now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table has been modified, is empty!<byte value="xd"/>
Deletes the device table, or ignore them (table is not deleted)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The VMT table has been modified, but not selected volume or ullage volume<byte value="xd"/>
Download the new values?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table has been modified, but the filling is not correct!<byte value="xd"/>
Fixes now, or ignore them (table not will be downloaded)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The linearization is on, but the level&lt;=&gt;volume conversion table is not filled! <byte value="xd"/>
 Check the table values, and your settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The linearization is on, but the level&lt;=&gt;volume conversion table is not correct! <byte value="xd"/>
Check the table values, and your settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment of 20 mA Value is too high! Please correct it!<byte value="xd"/>
Possible maximum value: tank height or last point of the volume table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table contains values of only 0.0 items! <byte value="xd"/>
 Please check the values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table values are not strictly monotone increasing! [%d/%d] <byte value="xd"/>
Please check your values!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The linearization table can not be deleted because the table is in use!<byte value="xd"/>
The current source mode: volume or ullage volume mode is selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention! This action deletes the entire table in this device&apos;s!<byte value="xd"/>
 Are you sure you want to delete the entire table?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tank must be empty and the tank height must be configured to a value greater than estimated probe length for this to be done correctly!<byte value="xd"/>
Start searching?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The probe length automatic search processing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure abort the current process?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select which parameters you want to reset to the default value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure reset all (selected) Device Parameters to default value?<byte value="xd"/>
All settings will be overwritten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entered service code not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is read only!<byte value="xd"/>
Failed to unlock the write protection!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end of probe was not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device&apos;s current settings, and download parameters failed!<byte value="xd"/>
Check the device and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download was canceled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is password protected!<byte value="xd"/>
The entered password is wrong, enter the correct password and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry, Cancel, or jump to the next item (Ignore)?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THARTQelTM450QJPrgWindowForm</name>
    <message>
        <source>Device (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THARTQelY310MeasWFields</name>
    <message>
        <source>Measured values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THARTQelY310PrgWForm</name>
    <message>
        <source>Qelmaro Y310 - NavoRANG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device (Y310 - NavoRANG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Optimalization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linearization curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THARTQelY310QJPrgWForm</name>
    <message>
        <source>Device (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THARTQelY310TrendWindow</name>
    <message>
        <source>Not valid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THARTQelY320MeasWForm</name>
    <message>
        <source>Primary value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation mode active!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation mode active!<byte value="xd"/>
The displayed value is the value given by the simulation (not a real measured value)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value not valid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Answer!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THARTQelY320TrendWindow</name>
    <message>
        <source>Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not valid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THART_Generic</name>
    <message>
        <source>Read Uniqued ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read primary variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write polling address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Loop Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Dynamic Var. Class.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Variables with status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Uniqued ID with TAG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read TAG, Descriptor and Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Sensor info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read output info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read final assnum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write TAG, Descriptor and Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write final assnum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Long TAG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Long TAG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read transmitter variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write damping value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write range values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set range Upper value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set range Lower value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset configuration changed flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM control code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter/Exit fixed current mode 0=exit fixed mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform master reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SET PRIMARY VARIABLE ZERO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WRITE PRIMARY VARIABLE UNITS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim DAC zero (mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim DAC span (mA)}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read additional transmitter status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write PV Sensor Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Dynamic variable assignments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write dynamic variable assignments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write transmitter variable units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read transmitter variable info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write number of response preambles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THART_QelGenWithEchoMap</name>
    <message>
        <source>Read single data pair from Echo map (%0.2d/%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THART_QelGenWithRWTableCmds</name>
    <message>
        <source>Fast table reading mode enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast table reading mode off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read single data pair from Echo list (%0.2d/%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Device variables (EXT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read parameters table pages (%0.2d/%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read parameters table page (%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read VMT pages (%0.2d/%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read VMT page (%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Echo list pages (%0.2d/%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Echo list page (%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Echo map (LF) pages (%0.2d/%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Echo map (LF) page (%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Echo map (SF) pages (%0.2d/%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Echo map (SF) page (%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Echo map (LW) pages (%0.2d/%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Echo map (LW) page (%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Echo map (SW) pages (%0.2d/%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Echo map (SW) page (%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write parameters table pages (%0.2d/%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write parameters table page (%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write VMT pages (%0.2d/%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write VMT page (%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start sweep (one shoot mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Sweep Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Sweep Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Feature Flags</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THART_QelGeneric</name>
    <message>
        <source>Read device variable (VOL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read device variable (Flow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit remote calibration mode...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit remote programming mode...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter remote programming mode...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter remote calibration mode...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter/Exit remote programming mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Parameter (P%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Parameter (P%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read single data pair from VM table, read table size...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read single data pair from VM table (%0.2d/%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write single data pair to VM table (Closing item)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write single data pair to VM table (%0.2d/%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load default...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear TOT1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear TOT2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Device ID number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Device Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Extended Device Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read process value, optimized for FLOW, TOTs in LONG !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Sensor Calibration Table (%0.2d/%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Sensor Calibration Table (%0.2d/%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Sensor Calibration Table Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Sensor Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read/Write PWM Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN/CLOSE Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Logger Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All Logger record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Record pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Current Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read RTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write RTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read J.K fldata struct (debug only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set HW parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Current Test Value (Remote mode only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write HART Test Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Security PSW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform a Factory Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THART_QelGenericMeasBlock</name>
    <message>
        <source>Relay energised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay de-energised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lev%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vol%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THART_QelLN330</name>
    <message>
        <source>Enter/Exit device simulation mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THART_QelLN330MeasBlock</name>
    <message>
        <source>Echo loss (No echo received (no reflection))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Echo (Err2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware error (EEPROM communication error)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEProm checksum error, Logical error in any block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linearisation table error: L values monotonicity error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linearisation table error: R values monotonicity error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linearisation table error: Item count &lt; 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linearisation table error: Table overloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal comm. error. Analog card error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long fall, Long finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo in blocking range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo in far blocking range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break in the temperature sensor circuit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pt. Err</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation overflow or display error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay state update error. Internal comm. error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter integrity error (error corrected automatically)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Er17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THART_QelLP330MeasBlock</name>
    <message>
        <source>Echo loss (No echo received (no reflection))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Echo (Err2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware error (EEPROM communication error)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The checksum of the program in the EEPROM is wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linearisation table error: there are two same L(i) data in the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linearisation table error: the r(i) values are not monotone increasing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linearisation table error: L(1) and L(2) are both zero (no valid data-pairs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linearisation table error: measured Level is higher than the last Volume or Flow data-pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware failure (failure of the master PCB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No signal received within the measuring range specified in P04 and P05</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor error or improper installation/mounting, level in the dead band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break in the temperature sensor circuit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pt. Err</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range adjustment failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THART_QelTM450</name>
    <message>
        <source>Read Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read « Customer » pairs parameters (%d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write « Customer » pairs parameters (%d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set/Reset « Customer » password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read volume table point (%0.2d/%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write volume table point (%0.2d/%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read point number of volume table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write point number of volume table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Dynamic Magnitudes Gains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read information on pulses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get authorisation as Specialist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Identification numbers (%d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Identification numbers (%d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read non float service items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write non float service items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read factory pairs parameters (%d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write factory pairs parameters (%d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Customer/Factory parameters in EEPROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe length automatic calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset automatic calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oscilloscope function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Small/Large Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCO Calibration and voltages calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Status History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Measure Status History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Oscilloscope data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Oscilloscope data points(%d/%d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The given height of the tank is not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified probe length is not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified dead zone is not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified detection delay is not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The assignment value of 20mA is not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The assignment value of 4mA is not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device&apos;s parameter list lacks a setting to check!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the value!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THART_QelY310</name>
    <message>
        <source>Read Device variables (EXT)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THART_QelY310MeasBlock</name>
    <message>
        <source>No Echo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware error (EEPROM communication error)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter checksum error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linearization table error: monotonicity error in the input (level) side of the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linearization table error: monotonicity error in the output (volume or mass) side of the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linearization error: Less than two items are in the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linearization table error: The measured level is greater than the highest level of the table&apos;s input side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware error (Analogue card failure)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor or calibration error (Measured value is in the far-blocking zone)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor or calibration error (Measured value is in the close-end dead-zone)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature sensor error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay error (hardware error)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect parameter values. Stored parameters are damaged (Automatically corrected internal error)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor calibration error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THART_QelY320</name>
    <message>
        <source>Min. distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level position in the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay of the Reference pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference position in the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flange amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flange position in the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of lost since the last start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain of Level pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read threshold curve destriptor pages (%0.2d/%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read threshold curve destriptor page (%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write threshold curve destriptor pages (%0.2d/%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write threshold curve destriptor page (%0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read ID Tables data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write ID Tables data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter/Exit device simulation mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THART_QelY320MeasBlock</name>
    <message>
        <source>No echo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEProm comm. error, HW error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEProm checksum error, Logical error in any block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VM table error: L values monotonicity error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VM table error: R values monotonicity error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VM table error: Item count &lt; 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VM table error: table overloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM was uninitialized, Factory defaulted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long fall, Long finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TANK full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo in far blocking range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature sensor error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation overflow or display formating error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay state update error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal integrity error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor power faliure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ullage volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UVol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THangTerjedeseSelectForm</name>
    <message>
        <source>Sound Velocity...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Velocity table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material (Gas) Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following table contains the sound velocity of various gases measured at 20°C !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1ft=0.3048 meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meter/ft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Velocity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TListMapViewerForm</name>
    <message>
        <source>Echo Diagram - Diagram Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Echo map data file|*.dat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude [ADInc.]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AD inc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold (AD inc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo list (AD inc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proximity measurement is active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Distance (P%0.2d=%0.3f%s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero-level Distance (P%0.2d=%0.3f%s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dead zone<byte value="xd"/>(Min. Distance, P%0.2d=%0.3f%s)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLogForm</name>
    <message>
        <source>Log Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text file|*.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Node [%0.2d]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy|Copies the selection and puts it on the Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto append to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue saving the file was last used?<byte value="xd"/>
Last used file is: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!<byte value="xd"/>
Create or open the specified file failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLoggerFrame</name>
    <message>
        <source>This feature is not available for this type of device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging mode - Operating mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event-controlled logging when the primary value changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event-controlled logging when primary value changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event-controlled logging when the primary value gets out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging of errors and warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging of all errors and warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging of errors only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging of NoEcho only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging of changes in status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging of change in status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real-time clock:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the current system time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLx550ProDevTankSiloFrame</name>
    <message>
        <source>Calculation Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula (P40-46)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMUT847AdditionalModemSettingsForm</name>
    <message>
        <source>Modem additional settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial communication mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth modul state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop power &amp;&amp; RS settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Modem version, status and settings info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset modem settings to default (Send reset command)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth module settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth module state:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth additional name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth pairing PIN code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change PIN code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Bluetooth-serial mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to BT-serial mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to USB-serial mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the modem in standby mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to sleep mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the settings are changed automatically sends them...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send settings immediately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop Power &amp; RS Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop Power &amp; RS On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only RS On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BT Module Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BT Module On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the communication port is in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB-serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BT-serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BT module Ok, present.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BT module not present.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
Are you sure that the modem switches to standby mode? <byte value="xd"/>
If the modem switches to standby (sleep) mode it is referred to as the modem only to wake up pressing the buttons found on the side or by reconnecting!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not find selectable communications port with Bluetooth!<byte value="xd"/>
Please check your Bluetooth modem and/or a pair of!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically it failed to find Bluetooth modem for your USB communication port!<byte value="xd"/>
Please check your Bluetooth modem and/or a pair of!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or you want to choose your existing Bluetooth ports one?<byte value="xd"/>
<byte value="xd"/>
Attention!<byte value="xd"/>
In this case, &quot;foreign&quot; Bluetooth (not part of the modem currently being used) ports can be selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok - Communication log Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure abort the current process?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings changed but not saved!<byte value="xd"/>
Are you sure exit whitout save the changed settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings read / write...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The modem settings read failed!<byte value="xd"/>
Please check the modem and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Error Cmd Successfull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Port Not Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Answer - TimeOut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknow Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Length Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Checksum Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Command Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Baud Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Data Frame To Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Data Not Successfull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Slave Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Compatible Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dev. Answered Error - See Error Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Cmd. Not Implemented This Comm. Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Open Port But Error Open Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default PIN code is %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMUT847SelectedBTPortForm</name>
    <message>
        <source>Selected Bluetooth Comport...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select from the list of Bluetooth communications port which they subsequently want to use!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Comport:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select Comport!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMeasureConfig2FrameY320</name>
    <message>
        <source>Tertiary value source (TV):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quaternary value source (QV):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMeasureConfigFrameModes</name>
    <message>
        <source>sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMeasureConfigFrameY320</name>
    <message>
        <source>Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensig distance (P03)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero-level dist.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero-level distance (P04)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum (P05):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensing distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. sensing distance (P03)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Far end (P06):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the value is zero, then far end blocking is disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement mode (PV source):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume units:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass units:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow units:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary value source (SV):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOT units:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ullage Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMeasureConfigFrame_Lx330</name>
    <message>
        <source>Echo strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rounding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bargraph mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engineering units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmed measuring range of the applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum (P4):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum (P5):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Far end (P6):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the value is zero, does not active the far end blocking.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMeasureConfigFrame_TM450</name>
    <message>
        <source>Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True tank height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dead zone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection delay:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMeasureConfigFrame_Y310</name>
    <message>
        <source>Measurement mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engineering units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmed value of P04</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dead Zone (P5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum (P4):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dead Zone (P5):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMeasureOptimalizeFrameY320</name>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level descent rate (emptying speed):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level elevation rate (filling speed):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damping time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific gravity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection of Echo within the measuring window:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement loss management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo loss handling:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMeasureOptimalizeFrame_Lx330</name>
    <message>
        <source>Angle of repose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No angle of repose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below 15°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over 15°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dome Top Tank Compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No damping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>600 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1000 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target tracking speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection of Echo within the measuring window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the highest amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo-loss handling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance to full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No echo-loss indication in case of empty tank/silo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level elevation rate (filling speed):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level descent rate (emptying speed):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocking out of disturbing objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocking out of object #2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocking out of object #1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound velocity at 20°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound velocity - material selection table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual echo selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium desinty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMeasureOptimalizeFrame_TM450</name>
    <message>
        <source>Damping time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damping time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMeasureOptimalizeFrame_Y310</name>
    <message>
        <source>Damping time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density of the medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific gravity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection of Echo within the measuring window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level elevation rate (filling speed):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level descent rate (emptying speed):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Echo Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear saved background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using saved background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background image:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EchoLoss Delay time Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using EchoLoss Delay time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EchoLoss Delay time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Present</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TModBusSettingsForm</name>
    <message>
        <source>ModBUS settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Stop Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Stop Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TModemWaitWindow</name>
    <message>
        <source>Device read / write in progress...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMyCustomMaskEditEx</name>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMyParamItemHintWindow</name>
    <message>
        <source><byte value="xd"/>
Not assigned to parameter item!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>greater than </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>less than </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value is Not Valid!<byte value="xd"/>
The possible values is:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMySpinEdit</name>
    <message>
        <source>Value must be between %0:g and %1:g</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNodeListForm</name>
    <message>
        <source>Could not open port!<byte value="xd"/>
Check the settings and the port!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the communication port is in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descriptor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Programming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Settings from file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Device Settings from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Device Settings to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend Window On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Device Trend Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend Window Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Device Trend Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Trend Window On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All Trend Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Device Status Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Window On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Markers Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Recording...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring window On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All measuring window On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close all measure window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend Window Exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all device counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all Device TX, RX counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Device counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear selected device TX, RX counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node %0.2d[%s] - Device list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error! &quot;Polling Address&quot; conflict!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Device to list and create device object: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The communication port disappeared or no longer exists!<byte value="xd"/>
Check the Modem and / or the communication port!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not disconnect because the polling is progressing now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection process started... (Advanced detection mode...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection process started...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning network...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node %0.2d[%s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not found, go to next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>found, go to next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device found, not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection process is complete, the number of devices found: %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection aborted, the communication port is gone, the number of devices found: %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection aborted by the User, the number of devices found: %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection process is aborted! Error while searching: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling User Max Timer Active! - Remaining time: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling Max Timer Active! - Remaining time: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error! Incorrect syntax for Tag fields!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error! Incorrect syntax for Descriptor fields!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error! Incorrect syntax for Message fields!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error! The &quot;address&quot; Only can be numbers!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error! The address used to be between 0 and %d!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error! Address conflict! The specified address (%d) is already in use!<byte value="xd"/>
To keep this a new address or change?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too long, max length is: %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error! Unable to open com port!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node [%0.2d]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device status query...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device parameters, settings reading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading the device settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure the process terminated?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is write protected!<byte value="xd"/>
Remove the write protection and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote mode locked by manual menu!<byte value="xd"/>
Please exit from the device&apos;s manual menu<byte value="xd"/>
and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is password protected!<byte value="xd"/>
The given password is wrong, enter the correct password and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry, process Cancel, or jump to the next item (Ignore)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the devices &quot;Tag&quot; processing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click here to change the recording settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining time of the start: %0.2d %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining time of the next sampling: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for the start date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for the start signal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for the next sample time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Stop (Period has expired)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling device is in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling end, save data to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cmd query [%d]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cmd answer [%d]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cmd no answer [%d]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cmd answer but error [%d]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cmd error [%d]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for the start date (Normal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for the start date (Silent)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when recording!<byte value="xd"/>
Error code: %s<byte value="xd"/>
The recording process is stopped!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling progress...  %s, %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling progress...  %s, wait next cmd (%s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling progress...  %s, wait next device (%s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling progress...  %s, wait next cycle time (%s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting...  Short address: %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting...  Short address: %d, %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device: %0.2d [%s], %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> [Device: %0.2x.%0.2x.%0.6x]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNodeokListForm</name>
    <message>
        <source>Network list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOST PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Num.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del all network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del selected network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOpenDevicePasswordForm</name>
    <message>
        <source>Device password...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is protected by passwords!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password needed to access:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password can only: be a number between 0000-9999!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password is only contain E, R, U characters and Must be 9 characters long!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOpenDeviceServicePasswordForm</name>
    <message>
        <source>Device Access password...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device requires a password to access!
Enter the service code!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service password is:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password can only: be a number between 0000-9999!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOscilloscopeForm</name>
    <message>
        <source>Oscilloscope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse Echo Amplitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Threshold Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto refresh oscilloscope diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It automatically updates the Oscilloscope diagram: when the window opens, every %1 seconds while it is open, and when the threshold has been changed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current gain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo Amplitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oscilloscope Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain asked:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe<byte value="xd"/>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered value of the threshold is not appropriate, outside of the allowable range of values!<byte value="xd"/>
Please enter the correct value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osc: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thres: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOutputsFrameY320</name>
    <message>
        <source>Current output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment of 20 mA - PV (P11):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment of 4 mA - PV (P10):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix output current (P8):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error indication by the current output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current generator mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal (3.5mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast (22mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay function:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energised value (EN):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De-Energised value (DEN):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay delay time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse constans (P17):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse constans unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOutputsFrame_LCLP</name>
    <message>
        <source>Fix output current:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOutputsFrame_Lx330</name>
    <message>
        <source>Current output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold-last value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.6mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment of 4 mA:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment of 20 mA:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error indication by the current output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differential Level Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay is energised in case of Echo Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay is de-energised in case of Echo Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay function:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energised value (EN):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De-Energised value (DEN):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOutputsFrame_TM450</name>
    <message>
        <source>Current output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold - last measured value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4mA-assigned value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20mA-assigned value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current generator mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Displayed&quot; volume unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error indication:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment of 4 mA:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment of 20 mA:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Note: The &quot;current generator mode&quot; selected setting value same as &quot;measure config&quot; tab &quot;measuring mode&quot; named!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOutputsFrame_Y310</name>
    <message>
        <source>Current output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4mA-assigned value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20mA-assigned value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold - last measured value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.8mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment of 4 mA (P10):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment of 20 mA (P11):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error indication by the current output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix output current (P8):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current generator mode:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TParameterEditForm</name>
    <message>
        <source>Edit parameter value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit value in hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TParameterList_Frame</name>
    <message>
        <source>Parameters list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P.No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only select the parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only select the Info parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set to default value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set to last value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group view On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok - saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info parameters (Read only!)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This type of device does not have this parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameter is outside the allowable range, the value is too small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameter is outside the allowable range, the value is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameter is incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameter type is not correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameter class classification is incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameter is read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected parameter (P%1) is read only!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected parameters (P%1) can not be edited!<byte value="xd"/>
Check your eligibility level!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TParameters_Frame</name>
    <message>
        <source>Parameters list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P.No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load the parameters from the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send parameters to the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is reset to the default values for the parameters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load parameters from file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save parameters to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only select the parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only select the Info parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set to default value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set to last value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info parameters (Read only!)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters list file|*.par|Parameters text list file|*.txt|*.csv file|*.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters list file|*.par|Parameters text list file|*.txt|*.csv file|*.csv|Any file|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device holds %1, outside the parameter&apos;s limits!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected parameter (P%1) is read only!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected parameters (P%1) can not be edited!<byte value="xd"/>
Check your eligibility level!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: Parameter Holder empty! Err. Code: 91007</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entered parameter value is not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while save parameters! (Saved num: %0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameters saved successfully done! (Saved num: %0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loading parameters are now complete! (Loaded num: %0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameters are loaded successfully! (Loaded num: %0.2d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds more parameters than the device has!<byte value="xd"/>
Could not load data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameters failed to load!<byte value="xd"/>
Check the file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device type does not match the current one!<byte value="xd"/>
Are you sure you want to continue loading the data from the file?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProgramSettingsForm</name>
    <message>
        <source>Program settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Port Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Ports Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Ports Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQelEchoMapFamilyPrgWForm</name>
    <message>
        <source>Echo map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQelGenDeviceStatusANDErrorForm</name>
    <message>
        <source>Collapse all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Input signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM COM. Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM CRC Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT Input Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT Output Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT Size Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT Over Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC COM.  Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal in F.D.B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal in N.D.B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp Sensor Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Math Overload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrity Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Cal. Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calc. Mode 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calc. Mode 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calc. Mode 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Prog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Prog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSW Present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAP Present/Display present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HART Burst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meas Valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com Mode 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQelGenDeviceStatusANDErrorWithBaseAStatusForm</name>
    <message>
        <source>Additional Device Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQelLN330DeviceStatusANDErrorForm</name>
    <message>
        <source>Long fall, Long finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo in blocking range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo in far blocking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pt. Error (Break in the temperature sensor circuit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay state update error, Interanl comm. error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter integrity error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQelLP330DeviceStatusANDErrorForm</name>
    <message>
        <source>Signal in F.D.B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal in N.D.B. (Level in the dead band)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pt. Error (Break in the temperature sensor circuit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range adjustment failure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQelTM450DeviceStatusANDErrorForm</name>
    <message>
        <source>Collapse all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay out of limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Pulses error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flange Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive Voltage Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative Voltage Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCO1 Voltage Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCO2 Voltage Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAM Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROM Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitising Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Param error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum Error Bank Customer 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum Error Bank Factory 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum Error Bank Customer 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum Error Bank Factory 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>false</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQelY310DeviceStatusANDErrorForm</name>
    <message>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is in Calibration mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured value stable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BKG image present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No echo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware failure (EEPROM Com. Err.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect checksum (EEPROM Chk Err.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT Input error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT Output error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT Size error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT Input over range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware failure (AC COM. Err.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal in F.D.B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal in N.D.B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature sensor error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Math Overload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrity error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQelY320DeviceStatusANDErrorForm</name>
    <message>
        <source>Calc. Mode 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calc. Mode 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calc. Mode 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Prog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Prog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSW Present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAP Present/Display present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meas Valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com Mode 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No echo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM COM. Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM CRC Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT Input Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT Output Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT Size Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT Over Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEProm was unitialized, Factory defaulted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long fall, Long finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo in near blocking range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo in far blocking range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. sensor error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation overflow or display formating error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay state update error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal integrity error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor power faliure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level lost</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQelY320FamilyPrgWForm</name>
    <message>
        <source>Echo Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Conversion Table (OCT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OCT list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OCT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement configuration 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing cylindrical tank with dome bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing cylindrical tank with conical bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing rectangular tank with or without chute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lying cylindrical tank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spherical tank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank/Silo parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total tank volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total tank volume (P47):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
The OCT mode is activated, the device will be ignored the tank shape settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OC-Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totalizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear TOT1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Totalizer TOT1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When using simulation mode, your device is offline! Please use this test mode carefully! Not giving the actual measured value at the output! The output value is determined by the parameter values set in the simulation mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix value (P86)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle wave - Simulation between parameter values P86, P87 with cycle time P85</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square signal - Simulation between parameter values P86, P87 with cycle time P85</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear User Lock, Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear User Lock, Load Defaults, Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P98=Default HWID, Reinit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Calibration Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite USR Threshold with CAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset CAL and USR Threshold to FW defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Factory Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send selected Reset command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Threshold Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Threshold Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Threshold settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Threshold settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Threshold settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Th. settings from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Threshold settings from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Th. settings to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Threshold settings to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error mask value (P39):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowed Field comm. error indication (P39)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay Error mask value (P38):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowed Relay error indication (P38)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Mask Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Készülék serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eltero szam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the appropriate simulation mode!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold settings data file|*.ths|Any file|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Threshold settings to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Threshold settings from file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the &quot;threshold&quot; setting data to a file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Really delete the value TOT1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast table reading mode enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast table reading mode off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT Auto value convert enabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT Auto value convert disabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update the simulation parameter values from the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric (EU)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRecordingDeviceInfoFrame</name>
    <message>
        <source>Device info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descriptor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short HART Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRecordingMoreInfoForm</name>
    <message>
        <source>More info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time of start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time of stop:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time slice:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data blocks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration blocks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markers info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0.2d minute</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRecordingSettingsForm</name>
    <message>
        <source>Recording...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period (HH:MM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time slice (minutes):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments (max 50 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording in background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here, if the window closes, but does not break the recording process, will continue to run in the background!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record data file|*.dat|All files|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for the start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording is in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file name specified!<byte value="xd"/>
Please enter the file name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start of recording date is not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end of recording date is not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end time is less than the start time or the two values are equal!<byte value="xd"/>
To start the recording is not possible!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time has already elapsed!<byte value="xd"/>
To start the recording is not possible!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified file format is not correct, select another file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording file could not be completed!<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start recording!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording is in progress! Really abort the process?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording is in progress!<byte value="xd"/>
Abort the recording now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording file could not be written (%1). The samples are kept and written with the next one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> [Device: %0.2x.%0.2x.%0.6x]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRecordingSettingsFormQelTM450</name>
    <message>
        <source>Add Oscilloscope</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRecordingVLoadProgressForm</name>
    <message>
        <source>Please wait!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRecordingVOscilloscopeForm</name>
    <message>
        <source>Record Viewer - Oscilloscope diagram</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRecordingVQelTM450DeviceStatusANDErrorForm</name>
    <message>
        <source>Record Viewer - Device status...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRecordingVQelTM450MarkersForm</name>
    <message>
        <source>Record Viewer - Markers diagram</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRecordingVQelTM450MeasWForm</name>
    <message>
        <source>Record Viewer - [%0.2x.%0.2x.%0.6x] %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank Empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRecordingVQelTM450PrgWForm</name>
    <message>
        <source>Record Viewer - Device Settings...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRecordingVStartLoadingForm</name>
    <message>
        <source>Loading progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRecordingVVMTForm</name>
    <message>
        <source>Record Viewer - Volume Mass Table (VMT)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSavingProgressForm</name>
    <message>
        <source>Saving progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TScanningNetworkForm</name>
    <message>
        <source>Scanning network...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The aborting in progress...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSetDeviceSecurityPSW</name>
    <message>
        <source>Device write protection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password retry:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The two passwords do not match!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password is only contain E, R, U characters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password is only contain E, R, U characters and Must be 9 characters long!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password can only: be a number between 0000-9999!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The password length is max 4!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password input!<byte value="xd"/>
The input field can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStabilizingWaitForm</name>
    <message>
        <source>Stabilizing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Wait!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stabilizing progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSzimulaciosSettingsFrame</name>
    <message>
        <source>Simulation mode (P84)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix value (P86)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation overall time (P88):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation cycle time (P85):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation lower value (P86):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation upper value (P87):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTM450CalMeasValuesForm</name>
    <message>
        <source>Measured values...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real measured distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Készülék által mért valós távolság (korrekció nélküli nyers érték)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured distance (avg):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stabil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset Correction Active!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto start active!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank Empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTM450CalMeasValuesFormForTM450SSModifyFrom</name>
    <message>
        <source>Measured values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QV:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last updated:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTM450KrfFile</name>
    <message>
        <source>Paraméterek betöltése...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paraméterek betöltése kész.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT betöltése...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT betöltése kész.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTM450RecordingViewerForm</name>
    <message>
        <source>Record File Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File create date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info show automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meas Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters (settings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VM Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click the &quot;Open&quot; button to load the file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback speed, The higher the number is the faster the playback speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time &amp; Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config changed (Parameters or/and VMT changed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Markers diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create and load components...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create components successful. Load settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record data files|*.dat|Any file|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file format is unknown!<byte value="xd"/>
Please select a different file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Markers data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reached the end of the list!<byte value="xd"/>
Playback of the record data is ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We top the list!<byte value="xd"/>
Playback of the record data is ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you close the window?<byte value="xd"/>
Play the recording is in progress!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Mass Table file (VMT data file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echo map file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markers file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check file type...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File type is: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording data load error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading recording file data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load header...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header load error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking file CRC checksum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The checksum of this recording is not available (the recording was not closed normally), so its data could not be verified!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files CRC checksum error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header load ok!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load and process recording file data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found meas values!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found oscilloscope data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found parameters/settings data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markers data load error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Markers file data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load and process markers file data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found markers data root tag!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while loading data!<byte value="xd"/>
The load failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTM450ServiceSettingsModifyForm</name>
    <message>
        <source>The device is read only!<byte value="xd"/>
Remove the write protection and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Service Parameters and Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Device Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Oscillo diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Markers diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all Devices Service Parameters and settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read all Device Service Parameters and settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+3 V:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-3 V:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCO1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCO2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCO frequency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converter value (CNA):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch Pulses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference amplitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flange window:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flange position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flange amplitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flange lost count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level window:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level amplitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level lost count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets every user parameter of the device (measurement, outputs, units, volume table) back to its factory default. The calibration values are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all user parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets every factory parameter of the device (calibration, probe and electronics settings) back to its default. The device then needs a new calibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all factory parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset of measure:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Epsilon r:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period of measure:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>msec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronic offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronic offset reference:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronic speed calibration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uSec/mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mechanics speed calibration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance measured by the Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real distance (Target value)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value at minimum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value at middle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value at maximum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get mid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get max.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get &amp;&amp; Set measured distance value from device (Value at minimum)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get &amp;&amp; Set measured distance value from device (Value at middle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get &amp;&amp; Set measured distance value from device (Value at maximum)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Length Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of calibration points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 = Using the middle point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set default value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto send defult value to dev.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Device units to selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Device date to actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start calculate  Mechanics speed &amp;&amp; offset value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto send calculated values to device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nomenclature number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commission number 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commission number 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Status History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N.o.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - bit 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - bit 4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - bit 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - bit 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - bit 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - bit 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Measure Status History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device write protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set write protect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear write protect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform master reset - Device Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show measure values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download / Upload Device Parameters &amp;&amp; Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Config. Parameters (1.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engineering units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion factor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dead zone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time constant (Damping time):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Config. Parameters (2.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current generator mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error indication:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment of 4 mA:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment of 20 mA:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial I/O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Config. Parameters (3. - Volume Table)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear VMT list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Config. Parameters (4.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement and calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference frequency calibration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Config. Parameters (5.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descriptor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download device parameters / settings to your device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the device parameter / settings from the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure upload new service settings (service parameters) into the device?<byte value="xd"/>
All settings will be overwritten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device write protected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not write protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entered service code not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is read only!<byte value="xd"/>
Failed to unlock the write protection!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is password protected!<byte value="xd"/>
The given password is wrong, enter the correct password and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device&apos;s current settings, and download parameters failed!<byte value="xd"/>
Check the device and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings have been modified successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device settings changed!<byte value="xd"/>
Are you sure to exit without saving? All changed (unsaved) settings will be ignored!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure reset all User Parameters to default value?<byte value="xd"/>
All settings will be overwritten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure reset all Factory Parameters to default value?<byte value="xd"/>
All settings will be overwritten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level &quot;Normal&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Tank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Tank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to interrupt the process?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure reset calibration parameters (electronic, mechanics speed and offset of measure) to default value?<byte value="xd"/>
All settings will be overwritten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device settings are not suitable for performing calibration measurements.<byte value="xd"/>
Allows the program to modify the device settings to start the measurement??<byte value="xd"/>
The measurement mode is switched to level measurement mode or distance measurement mode and set damping value %0.0f sec!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value of the entered field is incorrect!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error, the difference is greater than allowed! (+/- %0.3f %s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error, no level sign!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error, measured value is not stable, please try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you re-calculate the parameter values based on the data you have entered and previously calculated?<byte value="xd"/>
Old parameter values are overwritten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration of the device distance can not be performed with the specified parameter values!<byte value="xd"/>
Please check the specified parameter values!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum value is less than the minimum value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value of &quot;mechanics speed&quot; is incorrect, the value must be between %f and %f!<byte value="xd"/>
Calculated value: %f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value of &quot;offset of measure&quot; is incorrect, the value must be between %f mm and %f mm!<byte value="xd"/>
Calculated value: %f mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load device parameters and settings from file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters list file|*.par|Orvix *.krf file|*.krf|All files|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file not exists!<byte value="xd"/>
Retry?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading parameter data from file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save device parameters and settings to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters list file|*.par|All files|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the parameter data to a file is unsuccessful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fájl betöltése...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fájl betöltése sikertelen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fájl megnyitása, olvasása...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fájl olvasása folyamatban...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device you specified (DevID=%d) and the DevID (%d) in the loaded file do not match!<byte value="xd"/>
Are you sure you want to load the data into your current device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twin Rod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable without counterweight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable with counterweight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twin Cable without counterweight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twin Cable with counterweight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 liquid, 1 level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 liquid, 1 level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ullage Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-20mA (Hold - last measured value)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-20mA (Err. 22mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 minute</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTankSiloAlakFrame</name>
    <message>
        <source>Tank/silo shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing cylindrical tank / silo domed shape bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing cylindrical tank / silo with conical bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing rectangular tank / silo (with chute)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lying cylindrical tank /silo shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spherical tank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank / silo dimensions:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTarox2_MainForm</name>
    <message>
        <source>no file can be made in the folder &quot;%s&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file can not be opened: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another start of the program named the file &quot;%s&quot;: it is opened here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Log window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete %0.2d Node?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del All Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the Node?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide All Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect start all node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect all node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast page read/write mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Parameter file Editor &amp;&amp; Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Record File Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Echo Map File Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser Distance meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Old Echo Map (Echo List) File  Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node Log Window(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check New Program version...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored place of the main window is damaged: the window opens at its default place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Communication Ports list is in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum number of nodes: %d, you can not create more!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network delete: Node [%0.2d], com port is free again (%s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network delete: Node [%0.2d], com port is free again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all selected Node?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node: Node [%0.2d], com port changed: %s to %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node [%0.2d] Log window (%s)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TThresholdFrm_TM450</name>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse Echo Amplitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold value:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TThresholdSettingsItemEditForm</name>
    <message>
        <source>Threshold settings item... [Edit]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TThresholdSettingsItemEditFrame</name>
    <message>
        <source>The threshold point to be edited is not selected! Please select the threshold point you want to edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push all &quot;main&quot; threshold points up or down according to the entered value by pressing the &quot;Apply&quot; button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. measuring distance (P04)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. measuring distance, Close-end blocking (P05)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold offset (P34)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Dist. (P04):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. Dist. (P05):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. measuring distance, Close-end blocking (P05)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intferface offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface Threshold offset (P35)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected threshold item:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTimeOutMsgForm</name>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTimerProgressForm</name>
    <message>
        <source>Please wait!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cancel is progressing...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUserFigyKritikusParamChangeForm</name>
    <message>
        <source>Attention...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#TopPanelAttention { background-color: red; }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: white;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You want to change the critical parameters of the measurement system. Are you sure to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to change the calibration and the critical parameters, click the &quot;Yes&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If not, click &quot;No&quot; to exit!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUserSecurityLevelUnlockForm</name>
    <message>
        <source>Enter the service mode...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you wants to enter service mode, please enter your password!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password input!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVDR120CommandEngine</name>
    <message>
        <source>Unknow command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong &quot;Start&quot; value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong &quot;Quantity&quot; value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other error at receiving or processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during HART communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknow error code!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVMTEditForm</name>
    <message>
        <source>Edit VMT values pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. 00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVMTItemEdit</name>
    <message>
        <source>Edit VMT values pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. %0.2d</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVMTList_Frame</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT list load from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT list save to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get from device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del all VMT item from device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert new item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the item(s) contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete item(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the contents of the all items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &quot;Empty&quot; items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renumbering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get VMT items from the device...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send VMT items to the device...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes All VMT items from the device...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load VMT list items from file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save VMT list items to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device type does not match the current one!<byte value="xd"/>
Are you sure you want to continue loading the data from the file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not add more items, reached the maximum number of items!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. %0.2d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load VMT list from file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT table file|*.lin|*.csv file|*.csv|All Supported file|*.lin;*.csv|Any file|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file failed to load!<byte value="xd"/>
Check the file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The values of the file&apos;s pairs do not rise!<byte value="xd"/>
Correct the table before it is sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds more pairs than the table can take!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save VMT list to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMT table file|*.lin|*.csv file|*.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linearization:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linearization off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linearization on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVMTList_Frame_TM450</name>
    <message>
        <source>Send Only Checked VMT items to device...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Only Checked VMT items from device...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVMTOnOff_Frame_V2</name>
    <message>
        <source>Calculation Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
The VMT mode is activated, the device will be ignored the tank shape settings!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TY320EchoListMapDevWForm</name>
    <message>
        <source>Echo Diagram</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TY320EchoListMapWForm</name>
    <message>
        <source>Echo Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude [mV]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Threshold Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Threshold Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold Edit Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new Threshold mask point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new Threshold mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del current Threshold mask point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Threshold settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Threshold settings and send to device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Threshold settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Threshold settings from the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Threshold settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save threshold settings to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load threshold settings from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Echo map data file|*.dat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Threshold settings from file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold settings data file|*.ths|Any file|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Threshold settings to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The threshold settings seems to be incorrect! Hit refresh.<byte value="xd"/>
If problem persists, please reset the threshold settings using &quot;Reset Threshold settings&quot; on-screen button! After enabling threshold editing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This point cannot be moved, locked!<byte value="xd"/>
Unlock the specified point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have reached the maximum number of &quot;threshold mask&quot; points!<byte value="xd"/>
It is not possible to add another point!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the digram where you want to insert the new threshold mask point!<byte value="xd"/>
To cancel the process, press ESC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention!<byte value="xd"/>
You are about to reset the threshold settings, are you sure you want to perform this operation?<byte value="xd"/>
This operation cannot be undone, it will be performed immediately in the device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the &quot;threshold&quot; setting data from a file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s CRC checksum does not match its data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the &quot;threshold&quot; setting data to a file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero-level Distance (P%0.2d=%0.3f%s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dead zone<byte value="xd"/>(Min. Distance, P%0.2d=%0.3f%s)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
