#include "trends/MarkersFile.h"

#include "foundation/CRC32GeneratorV2.h"
#include "foundation/DeviceIdentData.h"
#include "foundation/MyLocalSettingsInfo.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

#include <QFileInfo>

#include <cmath>

namespace {

TDateTime WholeSeconds(TDateTime Value)
{
    const double ms = std::round(double(Value) * 86400000.0);
    return std::floor(ms / 1000.0) / 86400.0;
}

QString HexBytes(const QByteArray& Bytes)
{
    QString text;
    text.reserve(Bytes.size() * 2);
    for (char b : Bytes)
        text += IntToHex(Integer(Byte(b)), 2);
    return text.toUpper();
}

} // namespace

const std::vector<TMarkerLayoutItem>& TM450MarkersLayout()
{
    // The names stand in the file in English; a window shows them in the language chosen (marked here for
    // the translations).
    static const std::vector<TMarkerLayoutItem> layout = {
        {QString::fromLatin1(QT_TRANSLATE_NOOP("TQelTM450MarkersForm", "Tank Full")), 6, 0},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("TQelTM450MarkersForm", "Tank Empty")), 6, 1},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("TQelTM450MarkersForm", "Level Lost")), 6, 2},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("TQelTM450MarkersForm", "First Start")), 5, 0},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("TQelTM450MarkersForm", "Delay out of limits")), 4, 0},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("TQelTM450MarkersForm", "Reference Lost")), 4, 1},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("TQelTM450MarkersForm", "Delay out of limits")), 3, 0},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("TQelTM450MarkersForm", "Reference Not Found")), 3, 1},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("TQelTM450MarkersForm", "Flange Not Found")), 3, 2},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("TQelTM450MarkersForm", "Positive Voltage Error")), 1, 0},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("TQelTM450MarkersForm", "Negative Voltage Error")), 1, 1},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("TQelTM450MarkersForm", "VCO1 Voltage Error")), 1, 2},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("TQelTM450MarkersForm", "VCO2 Voltage Error")), 1, 3},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("TQelTM450MarkersForm", "EEPROM Error")), 0, 0},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("TQelTM450MarkersForm", "RAM Error")), 0, 1},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("TQelTM450MarkersForm", "ROM Error")), 0, 2},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("TQelTM450MarkersForm", "Digitising Error")), 0, 3},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("TQelTM450MarkersForm", "Gain Error")), 0, 4},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("TQelTM450MarkersForm", "Offset Error")), 0, 5},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("TQelTM450MarkersForm", "Checksum Error Bank Customer 0")), 2, 0},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("TQelTM450MarkersForm", "Checksum Error Bank Factory 0")), 2, 1},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("TQelTM450MarkersForm", "Checksum Error Bank Customer 1")), 2, 2},
        {QString::fromLatin1(QT_TRANSLATE_NOOP("TQelTM450MarkersForm", "Checksum Error Bank Factory 1")), 2, 3},
    };
    return layout;
}

TMarkersRecords::TMarkersRecords(std::vector<TMarkerLayoutItem> Layout) : FLayout(std::move(Layout)) {}

void TMarkersRecords::SetLayout(std::vector<TMarkerLayoutItem> Layout)
{
    FLayout = std::move(Layout);
    FRecords.clear();
}

bool TMarkersRecords::ItemInRecord(int aItemIndex) const
{
    if (aItemIndex < 0 || aItemIndex >= int(FLayout.size()))
        return false;
    const TMarkerLayoutItem& item = FLayout[size_t(aItemIndex)];
    return item.ByteID < FOneRecordSizeInByte && item.BitID <= 7;
}

void TMarkersRecords::SetMaxElemSzam(Integer Value)
{
    FMaxElemSzam = std::max<Integer>(Value, 0);
    while (FMaxElemSzam > 0 && Integer(FRecords.size()) > FMaxElemSzam)
        FRecords.pop_front();
}

void TMarkersRecords::SetOneRecordSizeInByte(Integer Value)
{
    FOneRecordSizeInByte = std::clamp<Integer>(Value, 0, 255);
}

void TMarkersRecords::AddRecord(TDateTime aTime, const QByteArray& aStatusBytes)
{
    TMarkerRecord record;
    record.Time = WholeSeconds(aTime);
    record.Bytes = QByteArray(FOneRecordSizeInByte, '\0');
    for (int i = 0; i < int(FLayout.size()); ++i) {
        if (!ItemInRecord(i))
            continue;
        const TMarkerLayoutItem& item = FLayout[size_t(i)];
        const Byte source = item.ByteID < aStatusBytes.size() ? Byte(aStatusBytes[item.ByteID]) : 0;
        if (source & (1u << item.BitID))
            record.Bytes[item.ByteID] = char(Byte(record.Bytes[item.ByteID]) | (1u << item.BitID));
    }
    if (FMaxElemSzam > 0 && Integer(FRecords.size()) >= FMaxElemSzam)
        FRecords.pop_front();
    FRecords.push_back(std::move(record));
}

bool TMarkersRecords::Bit(int aRecordIndex, int aItemIndex) const
{
    if (aRecordIndex < 0 || aRecordIndex >= Count() || !ItemInRecord(aItemIndex))
        return false;
    const TMarkerLayoutItem& item = FLayout[size_t(aItemIndex)];
    const QByteArray& bytes = FRecords[size_t(aRecordIndex)].Bytes;
    return item.ByteID < bytes.size() && (Byte(bytes[item.ByteID]) & (1u << item.BitID)) != 0;
}

TFormatSettings RecordFileFormatSettings()
{
    TFormatSettings fs = TFormatSettings::Invariant();
    fs.DecimalSeparator = QLatin1Char('.');
    fs.ListSeparator = QLatin1Char(';');
    fs.DateSeparator = QLatin1Char('.');
    fs.TimeSeparator = QLatin1Char(':');
    fs.ShortDateFormat = QStringLiteral("yyyy.mm.dd");
    fs.LongTimeFormat = QStringLiteral("h:mm:ss");
    return fs;
}

void AppendRecordFileLocalSettings(pugi::xml_node aParent)
{
    const TFormatSettings fs = RecordFileFormatSettings();
    const pugi::xml_node local = AppendChildElement(aParent, QStringLiteral("LocalSettings"));
    SetAttributeText(local, QStringLiteral("DecimalSeparator"), QString(fs.DecimalSeparator));
    SetAttributeText(local, QStringLiteral("ListItemSeparator"), QString(fs.ListSeparator));
    SetAttributeText(local, QStringLiteral("DateFormat"), fs.ShortDateFormat);
    SetAttributeText(local, QStringLiteral("DateSeparator"), QString(fs.DateSeparator));
    SetAttributeText(local, QStringLiteral("TimeFormat"), fs.LongTimeFormat);
    SetAttributeText(local, QStringLiteral("TimeSeparator"), QString(fs.TimeSeparator));
}

void AppendRecordFileDeviceDatas(pugi::xml_node aParent, const TDeviceIdentData& aIdent, const TFormatSettings& aFS,
                                 bool aShortAddress)
{
    const pugi::xml_node datas = AppendChildElement(aParent, QStringLiteral("DeviceDatas"));
    const pugi::xml_node factory = AppendChildElement(datas, QStringLiteral("FactoryInfo"));
    SetAttributeText(factory, QStringLiteral("FactoryID"), QString::number(aIdent.FactoryID()));
    SetAttributeText(factory, QStringLiteral("FactoryName"),
                     GetLabelingFactoryStrByID(aIdent.FactoryID(), aIdent.TypeID()));
    const pugi::xml_node type = AppendChildElement(datas, QStringLiteral("TypeInfo"));
    SetAttributeText(type, QStringLiteral("TypeID"), QString::number(aIdent.TypeID()));
    SetAttributeText(type, QStringLiteral("TypeName"), GetLabelingDevTypeStrByID(aIdent.TypeID(), aIdent.FactoryID()));
    AppendTextElement(datas, QStringLiteral("SerialNumber"), aIdent.SerialNumber());
    AppendTextElement(datas, QStringLiteral("Tag"), aIdent.Tag());
    AppendTextElement(datas, QStringLiteral("Descriptor"), aIdent.Descriptor());
    AppendTextElement(datas, QStringLiteral("Messages"), aIdent.Messages());
    const TDateTime date = aIdent.Date();
    AppendTextElement(datas, QStringLiteral("Date"),
                      std::isfinite(date) ? FormatDateTime(aFS.ShortDateFormat, date, aFS) : QString());
    if (aShortAddress)
        AppendTextElement(datas, QStringLiteral("ShortAddress"), QString::number(aIdent.ShortAddress()));
}

TMarkersDiagramSaveLoadSettingsClass::TMarkersDiagramSaveLoadSettingsClass(TComponent* AOwner)
    : TDeviceFajlSaveLoadSettings(AOwner)
{
    FTitle = QString::fromLatin1(MarkersFileTitle);
    FDefaultFileExt = QStringLiteral(".dat");
    FDefaultSaveFileType = dsft_SysDefFile;
    FDefaultLoadFileType = dlft_SysDefFile;
    FCRCCheckSumOn = true;
}

bool TMarkersDiagramSaveLoadSettingsClass::IsValidDefaultSaveFileType(TDefaultSaveFajlTypes Value) const
{
    return Value >= dsft_AutoByExt && Value <= dsft_CSVFile;
}

bool TMarkersDiagramSaveLoadSettingsClass::IsValidDefaultLoadFileType(TDefaultLoadFajlTypes Value) const
{
    return Value >= dlft_AutoByExt && Value <= dlft_CSVFile;
}

LongWord MarkersRecordsCRC(const TMarkersRecords& aRecords)
{
    static const TCRC32Core generator;
    Cardinal crc = 0xFFFFFFFFu;
    for (int i = 0; i < aRecords.Count(); ++i)
        for (char b : aRecords.Record(i).Bytes)
            crc = generator.ReCountCRC(Byte(b), crc);
    return ~crc;
}

void BuildMarkersDocument(pugi::xml_document& aDoc, const TMarkersRecords& aRecords, const TMarkersFileHeader& aHeader,
                          const TMarkersSaveOptions& aOptions)
{
    aDoc.reset();
    TOwnedPtr<TMyLocalSettingsInfo> userSettings;
    const TMyLocalSettingsInfo* local = aOptions.LocalSettings;
    if (!local) {
        userSettings = CreateOwned<TMyLocalSettingsInfo>(nullptr);
        local = userSettings.get();
    }
    const TFormatSettings fs = FileFormatSettingsOf(*local);
    const pugi::xml_node root = aDoc.append_child(MarkersFileRootName);
    const pugi::xml_node header = AppendChildElement(root, QStringLiteral("Header"));
    const TDeviceFajlSaveLoadSettings* settings = aOptions.Settings;
    AppendTextElement(header, QStringLiteral("Title"),
                      settings ? settings->Title() : QString::fromLatin1(MarkersFileTitle));
    if (!settings || settings->VersionNumberIncludeOn())
        AppendTextElement(header, QStringLiteral("Version"), aHeader.Version);
    AddLocalSettingsToXMLNode(local, header);
    const pugi::xml_node creation = AppendChildElement(header, QStringLiteral("Creation"));
    SetAttributeText(creation, QStringLiteral("Date"), FormatDateTime(fs.ShortDateFormat, aHeader.Creation, fs));
    SetAttributeText(creation, QStringLiteral("Time"), FormatDateTime(fs.LongTimeFormat, aHeader.Creation, fs));
    if (aHeader.DeviceInfo)
        AppendRecordFileDeviceDatas(header, *aHeader.DeviceInfo, fs, false);
    AppendTextElement(header, QStringLiteral("Record_Number"), QString::number(aRecords.Count()));
    AppendTextElement(header, QStringLiteral("CRC_Checksum"),
                      !settings || settings->CRCCheckSumOn()
                          ? TCRC32Core::LongwordToHex(MarkersRecordsCRC(aRecords), false)
                          : QString());
    const pugi::xml_node data = AppendChildElement(root, QStringLiteral("Markers_Data"));
    for (int i = 0; i < aRecords.Count(); ++i) {
        const TMarkerRecord& record = aRecords.Record(i);
        const pugi::xml_node item = AppendChildElement(data, QStringLiteral("Item"));
        SetAttributeText(item, QStringLiteral("ID"), QString::number(i));
        SetAttributeText(item, QStringLiteral("Date"), FormatDateTime(fs.ShortDateFormat, record.Time, fs));
        SetAttributeText(item, QStringLiteral("Time"), FormatDateTime(fs.LongTimeFormat, record.Time, fs));
        SetAttributeText(item, QStringLiteral("Values"), HexBytes(record.Bytes));
        if (aOptions.OnRecordWritten)
            aOptions.OnRecordWritten(i);
    }
}

bool SaveMarkersFile(const QString& aFileName, const TMarkersRecords& aRecords, const TMarkersFileHeader& aHeader,
                     QString* aReason, const TMarkersSaveOptions& aOptions)
{
    pugi::xml_document doc;
    BuildMarkersDocument(doc, aRecords, aHeader, aOptions);
    QString sentence;
    return XmlSaveToFile(doc, aFileName, &sentence, TXmlFormat::Indented, aReason);
}

QString MarkersFileNameWithDat(const QString& aFileName)
{
    const QFileInfo info(aFileName);
    const QString suffix = info.suffix();
    QString base = aFileName;
    if (!suffix.isEmpty())
        base.chop(suffix.size() + 1);
    return base + QStringLiteral(".dat");
}
