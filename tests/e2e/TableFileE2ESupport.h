// A linearisation table file as the program writes it (the device file, "." as its decimal separator), saved from a
// device of another type (factory 151, type 0), so that a load asks about the device first; each pair with the units
// it names, by text and HART code.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

struct TTableFilePair
{
    double Input;
    QString InputUnit;
    int InputCode;
    double Output;
    QString OutputUnit;
    int OutputCode;
};

inline QByteArray TableFileOfAnotherDevice(const std::vector<TTableFilePair>& Pairs)
{
    QByteArray items;
    int id = 0;
    for (const TTableFilePair& p : Pairs)
        items += QStringLiteral("  <Item ID=\"%1\" InputValue=\"%2\" InputUnit=\"%3\" InputUnitCode=\"%4\" "
                                "OutputValue=\"%5\" OutputUnit=\"%6\" OutputUnitCode=\"%7\"/>\n")
                     .arg(++id)
                     .arg(p.Input)
                     .arg(p.InputUnit)
                     .arg(p.InputCode)
                     .arg(p.Output)
                     .arg(p.OutputUnit)
                     .arg(p.OutputCode)
                     .toUtf8();
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<VMT_Settings_File>\n <Header>\n"
           "  <Title>VMT (Linarisation table)</Title>\n  <Version>2.1.0.0</Version>\n"
           "  <ModuleVersion>2.0.0.0</ModuleVersion>\n"
           "  <LocalSettings DecimalSeparator=\".\" ListItemSeparator=\";\" DateFormat=\"yyyy.mm.dd\" "
           "DateSeparator=\".\" TimeFormat=\"h:mm:ss\" TimeSeparator=\":\"/>\n"
           "  <Creation Date=\"2026.01.02\" Time=\"3:04:05\"/>\n"
           "  <DeviceDatas><FactoryInfo FactoryID=\"151\" FactoryName=\"Q\"/><TypeInfo TypeID=\"0\" "
           "TypeName=\"Other\"/></DeviceDatas>\n"
           "  <Record_Number>"
           + QByteArray::number(int(Pairs.size()))
           + "</Record_Number>\n  <CRC_Checksum></CRC_Checksum>\n </Header>\n <VMT_Data>\n" + items
           + " </VMT_Data>\n</VMT_Settings_File>\n";
}
