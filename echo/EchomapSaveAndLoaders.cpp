#include "echo/EchomapSaveAndLoaders.h"

#include "echo/EchomapContainer.h"
#include "foundation/CRC32GeneratorV2.h"
#include "foundation/PairTable.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

#include <QStringList>

#include <cstring>

namespace {

const QString kEchomapData = QStringLiteral("Echomap_Data");
const QString kItem = QStringLiteral("Item");
const QString kID = QStringLiteral("ID");
const QString kDistanceValue = QStringLiteral("Distance_Value");
const QString kDistanceUnit = QStringLiteral("Distance_Unit");
const QString kDistanceUnitCode = QStringLiteral("Distance_UnitCode");
const QString kAmplitudeValue = QStringLiteral("Amplitude_Value");
const QString kAmplitudeUnit = QStringLiteral("Amplitude_Unit");
const QString kAmplitudeUnitCode = QStringLiteral("Amplitude_UnitCode");
const QString kSelectedPeak = QStringLiteral("Selected_Peak");
const QString kLineEnd = QStringLiteral("\r\n");

Cardinal SingleBits(Single aValue)
{
    Cardinal bits = 0;
    std::memcpy(&bits, &aValue, sizeof bits);
    return bits;
}

Cardinal FeedCardinal(const TCRC32Core& aGenerator, Cardinal aCRC, Cardinal aValue)
{
    for (int shift = 0; shift < 32; shift += 8)
        aCRC = aGenerator.ReCountCRC(static_cast<Byte>(aValue >> shift), aCRC);
    return aCRC;
}

// A number as the file's text reads back, so that the checksum covers what a reader gets.
QString NumberText(Single aValue, const TFormatSettings& aFormat, Single& aReadBack)
{
    const QString text = SingleToRoundTripText(aValue, aFormat.DecimalSeparator);
    if (!TryStrToFloat(text, aReadBack, aFormat))
        aReadBack = aValue;
    return text;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TEchoMapSaveSettingsClass

TEchoMapSaveSettingsClass::TEchoMapSaveSettingsClass(TComponent* AOwner) : TDeviceFajlSaveLoadSettings(AOwner)
{
    SetTitle(QStringLiteral("TAROX - Echo map"));
    SetDefaultFileExt(QStringLiteral(".map"));
}

void TEchoMapSaveSettingsClass::AssignTo(TPersistent* Dest)
{
    TDeviceFajlSaveLoadSettings::AssignTo(Dest);
    if (auto* dest = dynamic_cast<TEchoMapSaveSettingsClass*>(Dest))
        dest->SetSaveModeSettings(FSaveModeSettings);
}

bool TEchoMapSaveSettingsClass::IsValidDefaultSaveFileType(TDefaultSaveFajlTypes Value) const
{
    return Value >= dsft_AutoByExt && Value <= dsft_CSVFile;
}

bool TEchoMapSaveSettingsClass::IsValidDefaultLoadFileType(TDefaultLoadFajlTypes Value) const
{
    return Value >= dlft_AutoByExt && Value <= dlft_CSVFile;
}

// ---------------------------------------------------------------------------------------------------------
// TEchomapSaveAndLoader

TEchomapSaveAndLoader::TEchomapSaveAndLoader(TComponent* AOwner) : TSaveAndLoader(AOwner) {}

void TEchomapSaveAndLoader::AfterConstruction()
{
    TSaveAndLoader::AfterConstruction();
    FCRCGenerator = Create<TCRC_Generator>(this);
    FSaveAndLoadSettings = Create<TEchoMapSaveSettingsClass>(this);
}

void TEchomapSaveAndLoader::Notification(TComponent* AComponent, TOperation Operation)
{
    TSaveAndLoader::Notification(AComponent, Operation);
    if (Operation != opRemove || !AComponent)
        return;
    if (AComponent == FSavingEchomapHolder)
        FSavingEchomapHolder = nullptr;
    if (AComponent == FSaveAndLoadSettings)
        FSaveAndLoadSettings = nullptr;
    if (AComponent == FCRCGenerator)
        FCRCGenerator = nullptr;
}

void TEchomapSaveAndLoader::SetSavingEchomapHolder(TEchoMapHolder* Value)
{
    if (Value == FSavingEchomapHolder)
        return;
    if (FSavingEchomapHolder)
        RemoveFreeNotification(FSavingEchomapHolder);
    FSavingEchomapHolder = Value;
    if (Value)
        FreeNotification(Value);
}

TEchoMapSaveSettingsClass& TEchomapSaveAndLoader::Settings()
{
    if (!FSaveAndLoadSettings)
        FSaveAndLoadSettings = Create<TEchoMapSaveSettingsClass>(this);
    return *FSaveAndLoadSettings;
}

TEchomapSaveAndLoader::TKind TEchomapSaveAndLoader::KindToWrite(const QString& File_Name)
{
    switch (Settings().DefaultSaveFileType()) {
    case dsft_SysDefFile: return kDeviceFile;
    case dsft_XMLFile: return kXmlFile;
    case dsft_CSVFile: return kCsvFile;
    case dsft_AutoByExt: break;
    default: return kNone;
    }
    const QString ext = ExtractFileExt(File_Name).toUpper();
    if (ext.isEmpty() || ext == Settings().DefaultFileExt().toUpper())
        return kDeviceFile;
    if (ext == QLatin1String(".XML"))
        return kXmlFile;
    if (ext == QLatin1String(".CSV"))
        return kCsvFile;
    return kNone;
}

bool TEchomapSaveAndLoader::IsSelectedForSave(Integer Index) const
{
    const TEchoMapPairItem* item = FSavingEchomapHolder->GetItem(Index);
    return item && (FSaveAndLoadSettings->SaveModeSettings() == sEchoMap_All || item->ValueValidOk());
}

Integer TEchomapSaveAndLoader::SaveToFile(const QString& File_Name, bool IfFileExitOwerride)
{
    TEchoMapSaveSettingsClass& settings = Settings();
    const TKind kind = KindToWrite(File_Name);
    QString target = File_Name;
    if (!target.isEmpty() && ExtractFileExt(target).isEmpty())
        target += kind == kXmlFile   ? QStringLiteral(".XML")
                  : kind == kCsvFile ? QStringLiteral(".CSV")
                                     : settings.DefaultFileExt();
    if (CheckSaveFile(target, FSavingEchomapHolder != nullptr, IfFileExitOwerride) != SLE_NoError)
        return 0;
    settings.SetSavedFileType(sft_NotDefined);
    if (kind == kNone) {
        DoSaveError(SLE_UnknownFileKind);
        return 0;
    }

    // Counted before anything is written: a save with nothing to write leaves the old file as it was.
    const Integer count = FSavingEchomapHolder->GetTableSize();
    Integer selected = 0;
    for (Integer i = 0; i < count; ++i)
        selected += IsSelectedForSave(i) ? 1 : 0;
    if (selected == 0) {
        DoSaveError(count == 0 ? SLE_DataHolderEmpty : SLE_NothingSelected);
        DoSaveComplete(0);
        return 0;
    }
    DoSaveProgress(count, 0);
    Integer written = 0;
    const QByteArray bytes = kind == kCsvFile ? WriteCSVKind(written) : WriteXmlKind(kind, selected, written);
    if (!AtomicSaveFile(target, bytes)) {
        DoSaveError(SLE_FileNotWritten);
        DoSaveComplete(0);
        return 0;
    }
    if (kind != kCsvFile)
        settings.SetSavedFileType(kind == kDeviceFile ? sft_SysDefFile : sft_XMLFile);
    if (const Integer code = SaveCountErrorCode(written, selected); code != SLE_NoError)
        DoSaveError(code);
    DoSaveComplete(written);
    return written;
}

QByteArray TEchomapSaveAndLoader::WriteXmlKind(TKind Kind, Integer Selected, Integer& Written)
{
    const TEchoMapSaveSettingsClass& settings = *FSaveAndLoadSettings;
    const TFormatSettings fs = FileFormatSettings();
    pugi::xml_document doc;
    const pugi::xml_node root = AppendChildElement(doc, EchomapFileRootName);
    const pugi::xml_node header = AddHeaderToXMLNode(root, settings, Kind == kDeviceFile ? sft_SysDefFile : sft_XMLFile,
                                                     EchomapFileModuleVersion, Selected);
    const pugi::xml_node data = AppendChildElement(root, kEchomapData);

    const TEchoMapHolder* holder = FSavingEchomapHolder;
    Cardinal crc = 0xFFFFFFFFu;
    Written = 0;
    for (Integer i = 0; i < holder->GetTableSize(); ++i) {
        if (IsSelectedForSave(i)) {
            const TEchoMapPairItem* item = holder->GetItem(i);
            Single dist = 0;
            Single ampl = 0;
            const pugi::xml_node x = AppendChildElement(data, kItem);
            SetAttributeText(x, kID, IntToStr(item->NoIndex()));
            SetAttributeText(x, kDistanceValue, NumberText(item->DistValue(), fs, dist));
            SetAttributeText(x, kDistanceUnit, item->DistUnitStr());
            SetAttributeText(x, kDistanceUnitCode, IntToStr(item->DistUnitCode()));
            SetAttributeText(x, kAmplitudeValue, NumberText(item->AmplValue(), fs, ampl));
            SetAttributeText(x, kAmplitudeUnit, item->AmplUnitStr());
            SetAttributeText(x, kAmplitudeUnitCode, IntToStr(item->AmplUnitCode()));
            SetAttributeText(x, kSelectedPeak, IntToStr(item->IndexSPeak()));
            crc = FeedCardinal(*FCRCGenerator, crc, static_cast<Cardinal>(i));
            crc = FeedCardinal(*FCRCGenerator, crc, SingleBits(dist));
            crc = FeedCardinal(*FCRCGenerator, crc, SingleBits(ampl));
            ++Written;
        }
        DoSaveProgress(holder->GetTableSize(), i);
    }
    if (settings.CRCCheckSumOn())
        SetHeaderCRCChecksum(header, ~crc);
    return XmlSaveToBytes(doc, TXmlFormat::Indented);
}

QByteArray TEchomapSaveAndLoader::WriteCSVKind(Integer& Written)
{
    const TFormatSettings file = FileFormatSettings();
    const QChar separator = file.ListSeparator;
    // A number must not carry the field separator inside it.
    TFormatSettings fs = TFormatSettings::Invariant();
    fs.DecimalSeparator = file.DecimalSeparator;
    if (fs.DecimalSeparator == separator)
        fs.DecimalSeparator = separator == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');

    QString text = QStringList{QStringLiteral("Echomap Item Identification Number"),
                               QStringLiteral("Distance Value"),
                               QStringLiteral("Distance Unit"),
                               QStringLiteral("Amplitude Value"),
                               QStringLiteral("Amplitude Unit"),
                               QStringLiteral("Selected Peak")}
                       .join(separator)
                   + kLineEnd;
    const TEchoMapHolder* holder = FSavingEchomapHolder;
    Written = 0;
    for (Integer i = 0; i < holder->GetTableSize(); ++i) {
        if (IsSelectedForSave(i)) {
            const TEchoMapPairItem* item = holder->GetItem(i);
            text += QStringList{Format(QStringLiteral("%0.2d"), {i}, fs),
                                Format(QStringLiteral("%f"), {item->DistValue()}, fs),
                                item->DistUnitStr(),
                                Format(QStringLiteral("%f"), {item->AmplValue()}, fs),
                                item->AmplUnitStr(),
                                Format(QStringLiteral("%d"), {item->IndexSPeak()}, fs)}
                        .join(separator)
                    + kLineEnd;
            ++Written;
        }
        DoSaveProgress(holder->GetTableSize(), i);
    }
    return text.toUtf8();
}
