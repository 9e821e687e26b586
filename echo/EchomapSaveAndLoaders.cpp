/*
 * Turns the pairs of an echo map holder into a device file, a plain XML file or a CSV file.
 * SaveToFile fixes the kind and the target name, has the target checked, counts the pairs the save
 * mode picks and hands on a callback that builds the bytes through WriteXmlKind or WriteCSVKind.
 * The counting loop and both writers ask IsSelectedForSave, so the count made beforehand and the
 * rows written follow one rule. The holder has to be set before a save. The settings are made anew
 * if they have gone, which is why SaveToFile fetches them through Settings() before other methods
 * read the pointer directly.
 */
#include "echo/EchomapSaveAndLoaders.h"

#include "echo/EchomapContainer.h"
#include "foundation/CRC32GeneratorV2.h"
#include "foundation/PairTable.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

#include <QStringList>

namespace {

const QString kEchomapData = QStringLiteral("Echomap_Data");
const QString kID = QStringLiteral("ID");
const QString kDistanceValue = QStringLiteral("Distance_Value");
const QString kDistanceUnit = QStringLiteral("Distance_Unit");
const QString kDistanceUnitCode = QStringLiteral("Distance_UnitCode");
const QString kAmplitudeValue = QStringLiteral("Amplitude_Value");
const QString kAmplitudeUnit = QStringLiteral("Amplitude_Unit");
const QString kAmplitudeUnitCode = QStringLiteral("Amplitude_UnitCode");
const QString kSelectedPeak = QStringLiteral("Selected_Peak");

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TEchoMapSaveSettingsClass

TEchoMapSaveSettingsClass::TEchoMapSaveSettingsClass(TComponent* AOwner) : TPairFileSaveLoadSettings(AOwner)
{
    SetTitle(QStringLiteral("TAROX - Echo map"));
    // KindToWrite compares a name's extension with this one, ignoring case, to recognise the
    // device file.
    SetDefaultFileExt(QStringLiteral(".map"));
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

// Drops the pointer to a component that is being removed, so that no later save reaches a
// destroyed object. Settings() can replace lost settings, while a lost holder has to be set again.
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
    // The old holder is let go before the pointer moves on. The new one is registered so that its
    // destruction reaches Notification; without that the pointer would outlive the holder.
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

// A fixed kind in the settings wins over the name; dsft_AutoByExt alone goes on to the extension.
// There "a.xml" and "a.XML" both give XML, a bare "a" gives the device file and "a.txt" gives
// sft_NotDefined.
TSavedFajlTypes TEchomapSaveAndLoader::KindToWrite(const QString& File_Name)
{
    switch (Settings().DefaultSaveFileType()) {
    case dsft_SysDefFile: return sft_SysDefFile;
    case dsft_XMLFile: return sft_XMLFile;
    case dsft_CSVFile: return sft_CSVFile;
    case dsft_AutoByExt: break;
    default: return sft_NotDefined;
    }
    const QString ext = ExtractFileExt(File_Name).toUpper();
    if (ext.isEmpty() || ext == Settings().DefaultFileExt().toUpper())
        return sft_SysDefFile;
    if (ext == QLatin1String(".XML"))
        return sft_XMLFile;
    if (ext == QLatin1String(".CSV"))
        return sft_CSVFile;
    return sft_NotDefined;
}

// Needs the holder and the settings to be present. A position without an item is left out in
// either mode, which spares both writers a null test of their own.
bool TEchomapSaveAndLoader::IsSelectedForSave(Integer Index) const
{
    const TEchoMapPairItem* item = FSavingEchomapHolder->GetItem(Index);
    return item && (FSaveAndLoadSettings->SaveModeSettings() == sEchoMap_All || item->ValueValidOk());
}

Integer TEchomapSaveAndLoader::SaveToFile(const QString& File_Name, bool IfFileExitOwerride)
{
    TEchoMapSaveSettingsClass& settings = Settings();
    const TSavedFajlTypes kind = KindToWrite(File_Name);
    const QString target = SaveTargetName(settings, File_Name, kind);
    // Whether a holder is set goes into this check because the code below uses the holder without
    // testing it.
    if (CheckSaveFile(target, FSavingEchomapHolder != nullptr, IfFileExitOwerride) != SLE_NoError)
        return 0;
    // Cleared before the kind is tested, so that the early return does not leave the kind of an
    // earlier save standing.
    settings.SetSavedFileType(sft_NotDefined);
    if (kind == sft_NotDefined) {
        DoSaveError(SLE_UnknownFileKind);
        return 0;
    }
    const Integer count = FSavingEchomapHolder->GetTableSize();
    Integer selected = 0;
    for (Integer i = 0; i < count; ++i)
        selected += IsSelectedForSave(i) ? 1 : 0;
    // The extra flag tells an empty table from one in which nothing was picked: five pairs without
    // values in valid-only mode give count 5, selected 0 and false.
    return SaveSelectedEntries(settings, target, kind, count, selected, count == 0, [&](Integer& Written) {
        return kind == sft_CSVFile ? WriteCSVKind(Written) : WriteXmlKind(kind, selected, Written);
    });
}

QByteArray TEchomapSaveAndLoader::WriteXmlKind(TSavedFajlTypes Kind, Integer Selected, Integer& Written)
{
    const TFormatSettings fs = FileFormatSettings();
    const TEchoMapHolder* holder = FSavingEchomapHolder;
    // The pairs of a map mostly share their units: each unit's bytes are made once while it repeats.
    TUtf8TextCache distUnit, amplUnit;
    std::string number;
    const std::string id = ToPugi(kID), distValue = ToPugi(kDistanceValue), distUnitName = ToPugi(kDistanceUnit),
                      distUnitCode = ToPugi(kDistanceUnitCode), amplValue = ToPugi(kAmplitudeValue),
                      amplUnitName = ToPugi(kAmplitudeUnit), amplUnitCode = ToPugi(kAmplitudeUnitCode),
                      selectedPeak = ToPugi(kSelectedPeak);
    return WriteXmlItems(
        *FSaveAndLoadSettings, Kind, EchomapFileRootName, EchomapFileModuleVersion, kEchomapData,
        holder->GetTableSize(), Selected, [this](Integer i) { return IsSelectedForSave(i); },
        [&](TXmlDirectPrinter& x, Integer i, Cardinal& crc) {
            const TEchoMapPairItem* item = holder->GetItem(i);
            Single dist = 0;
            Single ampl = 0;
            x.Attribute(id, item->NoIndex());
            // The one buffer serves both numbers and the text is appended to it, so it has to be
            // emptied first: "1.5" followed by "20" would otherwise become "1.520".
            number.clear();
            AppendSingleRoundTripText(number, item->DistValue(), fs, dist);
            x.Attribute(distValue, number);
            x.Attribute(distUnitName, distUnit.Utf8(item->DistUnitStr()));
            x.Attribute(distUnitCode, item->DistUnitCode());
            number.clear();
            AppendSingleRoundTripText(number, item->AmplValue(), fs, ampl);
            x.Attribute(amplValue, number);
            x.Attribute(amplUnitName, amplUnit.Utf8(item->AmplUnitStr()));
            x.Attribute(amplUnitCode, item->AmplUnitCode());
            x.Attribute(selectedPeak, item->IndexSPeak());
            // The order position, distance, amplitude is part of the checksum. dist and ampl are
            // the values handed back with the texts, not the holder's own. The position is that in
            // the table, so pairs left out leave gaps: if pairs 0 and 3 are written, 0 and 3 go
            // in, not 0 and 1.
            crc = FCRCGenerator->ReCountCRCCardinal(static_cast<Cardinal>(i), crc);
            crc = FCRCGenerator->ReCountCRCSingle(dist, crc);
            crc = FCRCGenerator->ReCountCRCSingle(ampl, crc);
        },
        Written);
}

QByteArray TEchomapSaveAndLoader::WriteCSVKind(Integer& Written)
{
    const TFormatSettings file = FileFormatSettings();
    const QChar separator = file.ListSeparator;
    // A number must not carry the field separator inside it.
    TFormatSettings fs = TFormatSettings::Invariant();
    // Only the decimal separator comes from the file's format; the rest stays invariant.
    fs.DecimalSeparator = file.DecimalSeparator;
    if (fs.DecimalSeparator == separator)
        fs.DecimalSeparator = separator == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');

    // The columns must keep the order of the fields joined for each row below.
    const QString head = QStringList{QStringLiteral("Echomap Item Identification Number"),
                                     QStringLiteral("Distance Value"),
                                     QStringLiteral("Distance Unit"),
                                     QStringLiteral("Amplitude Value"),
                                     QStringLiteral("Amplitude Unit"),
                                     QStringLiteral("Selected Peak")}
                             .join(separator);
    const TEchoMapHolder* holder = FSavingEchomapHolder;
    return WriteTextLines(
        head, holder->GetTableSize(), [this](Integer i) { return IsSelectedForSave(i); },
        [&](Integer i) {
            const TEchoMapPairItem* item = holder->GetItem(i);
            // The precision pads to two digits: position 7 gives "07" and 123 stays "123". The
            // first pair is "00", as this is the table position and not the NoIndex the XML kinds
            // write.
            return QStringList{Format(QStringLiteral("%0.2d"), {i}, fs),
                               SingleToFixedRoundTripText(item->DistValue(), fs.DecimalSeparator),
                               item->DistUnitStr(),
                               SingleToFixedRoundTripText(item->AmplValue(), fs.DecimalSeparator),
                               item->AmplUnitStr(),
                               Format(QStringLiteral("%d"), {item->IndexSPeak()}, fs)}
                .join(separator);
        },
        Written);
}
