#include "service/VMTSaveAndLoaders.h"

#include "foundation/CRC32GeneratorV2.h"
#include "foundation/PairTable.h"
#include "hart/ValueConvert.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "platform/TypedNumbers.h"
#include "platform/XmlDoc.h"
#include "service/VMTContainer.h"

#include <QCoreApplication>

#include <cmath>

namespace {

const QString kVMTData = QStringLiteral("VMT_Data");
const QString kItem = QStringLiteral("Item");
const QString kID = QStringLiteral("ID");
const QString kInputValue = QStringLiteral("InputValue");
const QString kInputUnit = QStringLiteral("InputUnit");
const QString kInputUnitCode = QStringLiteral("InputUnitCode");
const QString kOutputValue = QStringLiteral("OutputValue");
const QString kOutputUnit = QStringLiteral("OutputUnit");
const QString kOutputUnitCode = QStringLiteral("OutputUnitCode");
const QString kDeviceDatas = QStringLiteral("DeviceDatas");
const QString kSource = QStringLiteral("Source");
const QString kOutput = QStringLiteral("Output");
const QString kSourceOpen = QStringLiteral("Source [");
const QString kSourceClose = QStringLiteral("];");
const QString kOutputOpen = QStringLiteral("Output [");
const QString kOutputClose = QStringLiteral("]");
// The CSV kind always separates its fields with this character.
constexpr char16_t CSVFieldSeparator = u';';
constexpr int ContentProbeSize = 1024;

// A table without a limit still takes no more pairs than the files can number: an "Item" carries its pair
// number as a 16-bit number.
constexpr Integer MaxPairsOfAnyTable = 65535;
// The most one pair takes in any of the kinds: the XML "Item" with its number, both values, both unit texts
// and codes, escaped and indented (some 150 bytes with the units the program writes; the rest leaves room
// for long unit texts); a line of the CSV or the old text form is far shorter.
constexpr qint64 MaxBytesPerPair = 2 * 1024;
// The header: the XML kinds' "Header" with the device data, or the first line of the line kinds.
constexpr qint64 MaxHeaderBytes = 64 * 1024;

// The text between aOpen and the first aClose after it; empty when either is missing.
QString Between(const QString& aLine, const QString& aOpen, const QString& aClose)
{
    const qsizetype open = aLine.indexOf(aOpen);
    if (open < 0)
        return {};
    const qsizetype from = open + aOpen.size();
    const qsizetype close = aLine.indexOf(aClose, from);
    return close < 0 ? QString() : aLine.mid(from, close - from);
}

// The first two fields of a line: up to the first separator, then up to the next one or the line's end.
bool SplitTwoFields(const QString& aLine, QChar aSeparator, QString& aFirst, QString& aSecond)
{
    const qsizetype first = aLine.indexOf(aSeparator);
    if (first < 0)
        return false;
    const qsizetype second = aLine.indexOf(aSeparator, first + 1);
    aFirst = aLine.left(first);
    aSecond = second < 0 ? aLine.mid(first + 1) : aLine.mid(first + 1, second - first - 1);
    return true;
}

// The decimal separator of the CSV numbers: the file's, unless it is the field separator itself.
TFormatSettings CSVNumberFormat(const TFormatSettings& aFileFormat)
{
    TFormatSettings fs = TFormatSettings::Invariant();
    fs.DecimalSeparator =
        aFileFormat.DecimalSeparator == QChar(CSVFieldSeparator) ? QLatin1Char('.') : aFileFormat.DecimalSeparator;
    return fs;
}

// The register of the checksum after one pair: both values as single-precision numbers, little-endian.
Cardinal FeedPairCRC(const TCRC32Core& aGenerator, Cardinal aCRC, Single aInput, Single aOutput)
{
    return aGenerator.ReCountCRCSingle(aOutput, aGenerator.ReCountCRCSingle(aInput, aCRC));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TVMTSaveLoadSettingsClass

TVMTSaveLoadSettingsClass::TVMTSaveLoadSettingsClass(TComponent* AOwner) : TPairFileSaveLoadSettings(AOwner)
{
    SetTitle(QStringLiteral("VMT (Linarisation table)"));
    SetDefaultFileExt(QStringLiteral(".lin"));
}

// ---------------------------------------------------------------------------------------------------------
// TVMTSaveAndLoader

TVMTSaveAndLoader::TVMTSaveAndLoader(TComponent* AOwner) : TSaveAndLoader(AOwner) {}

void TVMTSaveAndLoader::AfterConstruction()
{
    TSaveAndLoader::AfterConstruction();
    FCrcGenerator = Create<TCRC_Generator>(this);
    FVMTSaveLoadSettingsClass = Create<TVMTSaveLoadSettingsClass>(this);
}

void TVMTSaveAndLoader::Notification(TComponent* AComponent, TOperation Operation)
{
    TSaveAndLoader::Notification(AComponent, Operation);
    if (Operation != opRemove || !AComponent)
        return;
    if (AComponent == FMentendoVMTHolder)
        FMentendoVMTHolder = nullptr;
    if (AComponent == FVMTSaveLoadSettingsClass)
        FVMTSaveLoadSettingsClass = nullptr;
    if (AComponent == FCrcGenerator)
        FCrcGenerator = nullptr;
}

void TVMTSaveAndLoader::SetSavingVMTHolder(TVMTHolder* Value)
{
    if (Value == FMentendoVMTHolder)
        return;
    if (FMentendoVMTHolder)
        RemoveFreeNotification(FMentendoVMTHolder);
    FMentendoVMTHolder = Value;
    if (Value)
        FreeNotification(Value);
}

TVMTSaveLoadSettingsClass& TVMTSaveAndLoader::Settings()
{
    if (!FVMTSaveLoadSettingsClass)
        FVMTSaveLoadSettingsClass = Create<TVMTSaveLoadSettingsClass>(this);
    return *FVMTSaveLoadSettingsClass;
}

// --- Kinds ---

TVMTFileKind TVMTSaveAndLoader::GetVMTFileKindByExt(const QString& File_Name) const
{
    const QString ext = ExtractFileExt(File_Name).toUpper();
    if (ext.isEmpty())
        return vfk_Unknown;
    if (FVMTSaveLoadSettingsClass && ext == FVMTSaveLoadSettingsClass->DefaultFileExt().toUpper())
        return vfk_SysDefFile;
    if (ext == QLatin1String(".XML"))
        return vfk_XMLFile;
    if (ext == QLatin1String(".CSV"))
        return vfk_CSVFile;
    return vfk_Unknown;
}

TVMTFileKind TVMTSaveAndLoader::DetectVMTFileKind(const QByteArray& aBytes)
{
    const QString head = QString::fromUtf8(aBytes.left(ContentProbeSize));
    // The older root name holds the present one.
    if (head.contains(VMTFileRootName))
        return head.contains(kDeviceDatas) ? vfk_SysDefFile : vfk_XMLFile;
    if (head.contains(kSource) && head.contains(kOutput))
        return vfk_CSVFile;
    if (head.contains(VMTOldTextMarker))
        return vfk_OldTextFile;
    return vfk_Unknown;
}

// --- Saving ---

bool TVMTSaveAndLoader::IsSelectedForSave(Integer Index) const
{
    const TVMTItem* item = FMentendoVMTHolder->GetItem(Index);
    return item && (FVMTSaveLoadSettingsClass->SaveModeSettings() == svmt_All || item->ValueOkValid());
}

Integer TVMTSaveAndLoader::CountPairsToSave() const
{
    Integer count = 0;
    for (Integer i = 0; i < FMentendoVMTHolder->GetTableSize(); ++i)
        count += IsSelectedForSave(i) ? 1 : 0;
    return count;
}

Integer TVMTSaveAndLoader::SaveToFile(const QString& File_Name, bool IfFileExitOwerride)
{
    TVMTSaveLoadSettingsClass& settings = Settings();
    TVMTFileKind kind = vfk_SysDefFile;
    switch (settings.DefaultSaveFileType()) {
    case dsft_XMLFile: kind = vfk_XMLFile; break;
    case dsft_CSVFile: kind = vfk_CSVFile; break;
    case dsft_SysDefFile: kind = vfk_SysDefFile; break;
    default: {
        const TVMTFileKind byExt = GetVMTFileKindByExt(File_Name);
        kind = byExt == vfk_Unknown ? vfk_SysDefFile : byExt;
        break;
    }
    }
    const TSavedFajlTypes saved = kind == vfk_XMLFile   ? sft_XMLFile
                                  : kind == vfk_CSVFile ? sft_CSVFile
                                                        : sft_SysDefFile;
    const QString target = SaveTargetName(settings, File_Name, saved);
    if (CheckSaveFile(target, FMentendoVMTHolder != nullptr, IfFileExitOwerride) != SLE_NoError)
        return 0;
    settings.SetSavedFileType(sft_NotDefined);
    const Integer selected = CountPairsToSave();
    return SaveSelectedEntries(settings, target, saved, FMentendoVMTHolder->GetTableSize(), selected,
                               FMentendoVMTHolder->TableIsEmpty(), [&](Integer& Written) {
                                   return kind == vfk_CSVFile ? WriteCSVKind(Written)
                                                              : WriteXmlKind(kind, selected, Written);
                               });
}

QByteArray TVMTSaveAndLoader::WriteXmlKind(TVMTFileKind Kind, Integer Selected, Integer& Written)
{
    const TFormatSettings fs = FileFormatSettings();
    const TVMTHolder* table = FMentendoVMTHolder;
    // The pairs of a table mostly share their units: each unit's bytes are made once while it repeats.
    TUtf8TextCache inputUnit, outputUnit;
    std::string number;
    const std::string id = ToPugi(kID), inputValue = ToPugi(kInputValue), inputUnitName = ToPugi(kInputUnit),
                      inputUnitCode = ToPugi(kInputUnitCode), outputValue = ToPugi(kOutputValue),
                      outputUnitName = ToPugi(kOutputUnit), outputUnitCode = ToPugi(kOutputUnitCode);
    return WriteXmlItems(
        *FVMTSaveLoadSettingsClass, Kind == vfk_SysDefFile ? sft_SysDefFile : sft_XMLFile, VMTFileRootName,
        VMTFileModuleVersion, kVMTData, table->GetTableSize(), Selected,
        [this](Integer i) { return IsSelectedForSave(i); },
        [&](TXmlDirectPrinter& x, Integer i, Cardinal& crc) {
            const TVMTItem* item = table->GetItem(i);
            Single input = 0;
            Single output = 0;
            x.Attribute(id, item->NoIndex());
            number.clear();
            AppendSingleRoundTripText(number, item->InputValue(), fs, input);
            x.Attribute(inputValue, number);
            x.Attribute(inputUnitName, inputUnit.Utf8(item->InputDimStr()));
            x.Attribute(inputUnitCode, item->InputDimCode());
            number.clear();
            AppendSingleRoundTripText(number, item->OutputValue(), fs, output);
            x.Attribute(outputValue, number);
            x.Attribute(outputUnitName, outputUnit.Utf8(item->OutputDimStr()));
            x.Attribute(outputUnitCode, item->OutputDimCode());
            crc = FeedPairCRC(*FCrcGenerator, crc, input, output);
        },
        Written);
}

QByteArray TVMTSaveAndLoader::WriteCSVKind(Integer& Written)
{
    const TFormatSettings fs = CSVNumberFormat(FileFormatSettings());
    const TVMTHolder* table = FMentendoVMTHolder;
    return WriteTextLines(
        Format(QStringLiteral("Source [%s];Output [%s]"), {table->InputDimStr(), table->OutputDimStr()}),
        table->GetTableSize(), [this](Integer i) { return IsSelectedForSave(i); },
        [&](Integer i) {
            const TVMTItem* item = table->GetItem(i);
            return SingleToFixedRoundTripText(item->InputValue(), fs.DecimalSeparator) + QChar(CSVFieldSeparator)
                   + SingleToFixedRoundTripText(item->OutputValue(), fs.DecimalSeparator);
        },
        Written);
}

// --- Loading ---

Integer TVMTSaveAndLoader::LoadFromFile(const QString& File_Name)
{
    FLastLoadUnits = {};
    FLastDamagedRow = {};
    if (CheckLoadFile(File_Name) != SLE_NoError)
        return 0;
    if (!FMentendoVMTHolder) {
        DoLoadError(SLE_NoDataHolder);
        return 0;
    }
    Settings();
    // pugixml builds the whole document, and the line kinds are read whole: a file larger than a file of the
    // pairs the table can take can be is refused from its size, before it is read.
    QByteArray bytes;
    if (ReadLoadFile(File_Name, MaxHeaderBytes + qint64(MaxPairsToLoad()) * MaxBytesPerPair, bytes) != SLE_NoError)
        return 0;

    switch (GetVMTFileKindByExt(File_Name)) {
    case vfk_SysDefFile:
        if (DetectVMTFileKind(bytes) == vfk_OldTextFile)
            return LoadOldTextKind(bytes);
        return LoadXmlKind(bytes, true);
    case vfk_XMLFile: return LoadXmlKind(bytes, false);
    case vfk_CSVFile: return LoadCSVKind(bytes);
    default: break;
    }
    switch (DetectVMTFileKind(bytes)) {
    case vfk_SysDefFile: return LoadXmlKind(bytes, true);
    case vfk_XMLFile: return LoadXmlKind(bytes, false);
    case vfk_CSVFile: return LoadCSVKind(bytes);
    case vfk_OldTextFile: return LoadOldTextKind(bytes);
    default: break;
    }
    DoLoadError(SLE_UnknownFileKind);
    return 0;
}

Integer TVMTSaveAndLoader::MaxPairsToLoad() const
{
    const Integer limit = FMentendoVMTHolder ? FMentendoVMTHolder->TableMaxSize() : 0;
    return limit < 0 ? MaxPairsOfAnyTable : limit;
}

Integer TVMTSaveAndLoader::CheckPairsMakeATable(const std::vector<TReadPair>& Pairs, bool ZeroPairsEmpty)
{
    // What every check of the table asks of the pairs that hold a value: rising inputs, and rising outputs
    // but for an output of 0 in the first two pairs, which one family's table may hold. Pairs of one input
    // (a table of one point over and over) or of falling inputs would go to the device as a curve that folds
    // back on itself. A lone pair or empty pairs are a table still being filled in, and load.
    const TReadPair* before = nullptr;
    Integer valued = 0;
    for (const TReadPair& pair : Pairs) {
        if (ZeroPairsEmpty && pair.Input == 0 && pair.Output == 0)
            continue;
        if (before) {
            if (!(before->Input < pair.Input))
                return SLE_NotATable;
            if (!(before->Output < pair.Output) && !(before->Output == 0 && valued <= 2))
                return SLE_NotATable;
        }
        before = &pair;
        ++valued;
    }
    return SLE_NoError;
}

bool TVMTSaveAndLoader::TakeIntoTableUnits(std::vector<TReadPair>& Pairs)
{
    const TVMTHolder* table = FMentendoVMTHolder;
    if (!table)
        return true;
    // The device writes the table's numbers as they stand, in its own units: a number of another unit written so
    // would be another table (50 cm sent as 50 m).
    const auto side = [&](bool aInput) {
        const Byte tableCode = aInput ? table->InputDimCode() : table->OutputDimCode();
        const QString tableUnit = aInput ? table->InputDimStr() : table->OutputDimStr();
        if (tableCode == 0)
            return true;
        for (TReadPair& pair : Pairs) {
            QString& unit = aInput ? pair.InputUnit : pair.OutputUnit;
            const Byte fileCode = aInput ? pair.InputCode : pair.OutputCode;
            Single& value = aInput ? pair.Input : pair.Output;
            if (unit.isEmpty() && fileCode == 0) {
                unit = tableUnit;
                continue;
            }
            // The text names the unit where it names one; a text of the program's own (a unit the user named) by
            // the code the file gives it, or as the table's where the two texts agree.
            Word from = HARTUnitCodeOfText(unit);
            if (from == 0)
                from = fileCode != 0 ? fileCode : unit == tableUnit ? tableCode : 0;
            double converted = value;
            if (from == 0 || !ConvertedToUnit(value, from, tableCode, converted) || !std::isfinite(Single(converted))) {
                FLastLoadUnits.RefusedInput = aInput;
                FLastLoadUnits.RefusedFrom = unit;
                FLastLoadUnits.RefusedTo = tableUnit;
                return false;
            }
            if (from != tableCode) {
                value = Single(converted);
                (aInput ? FLastLoadUnits.InputFrom : FLastLoadUnits.OutputFrom) = unit;
                (aInput ? FLastLoadUnits.InputTo : FLastLoadUnits.OutputTo) = tableUnit;
            }
            unit = tableUnit;
        }
        return true;
    };
    return side(true) && side(false);
}

Integer TVMTSaveAndLoader::FinishLoad(const std::vector<TReadPair>& Pairs, const std::vector<Integer>& Codes,
                                      TLoadedFajlTypes Kind, bool ZeroPairsEmpty)
{
    // Only a whole, undamaged file reaches the table; every other one leaves it as it was, whatever code
    // came after the one that refuses it. Pairs that do not rise are loaded as they stand and reported: the
    // user may have saved a table half edited and must be able to finish it, and the table's own check refuses
    // to send it meanwhile. A file that announces no count has nothing to be checked against.
    bool apply = true;
    for (const Integer code : Codes) {
        if (code != SLE_NoError)
            DoLoadError(code);
        apply = apply && (code == SLE_NoError || code == SLE_RecordNumberMissing || code == SLE_NotATable);
    }
    TVMTHolder* table = FMentendoVMTHolder;
    const auto taken = static_cast<Integer>(Pairs.size());
    if (!apply || !table || taken == 0) {
        DoLoadComplete(0);
        return 0;
    }
    // The table keeps its unit codes; its unit texts become the last pair's, as each pair read sets them.
    const Byte inputCode = table->InputDimCode();
    const Byte outputCode = table->OutputDimCode();
    table->BeginUpdate();
    table->DelAllItems();
    table->SetInputAndOutputDimUnit(Pairs.back().InputUnit, inputCode, Pairs.back().OutputUnit, outputCode);
    Integer loaded = 0;
    for (Integer i = 0; i < taken; ++i) {
        const TReadPair& pair = Pairs[static_cast<size_t>(i)];
        TVMTItem* item = table->AddNewItem(pair.Input, pair.Output, QString());
        if (!item)
            break;
        if (ZeroPairsEmpty && pair.Input == 0 && pair.Output == 0)
            item->SetValueOkValid(false);
        ++loaded;
    }
    table->EndUpdate();
    FVMTSaveLoadSettingsClass->SetLoadedFileType(Kind);
    DoLoadComplete(loaded);
    return loaded;
}

Integer TVMTSaveAndLoader::LoadXmlKind(const QByteArray& Bytes, bool DeviceDatasRequired)
{
    pugi::xml_document doc;
    if (ParseXmlBytes(doc, Bytes) != SLE_NoError)
        return 0;
    pugi::xml_node root = ChildByName(doc, VMTFileRootName);
    if (!root)
        root = ChildByName(doc, VMTFileOldRootName);
    if (!root) {
        DoLoadError(SLE_RootMissing);
        DoLoadComplete(0);
        return 0;
    }
    TDevFajlHeaderData header;
    if (ReadHeaderFromXMLNode(root, *FVMTSaveLoadSettingsClass, DeviceDatasRequired, header) != SLE_NoError)
        return 0;
    if (!AcceptLoadedDeviceInfo())
        return 0;
    const pugi::xml_node data = ChildByName(root, kVMTData);
    if (!data) {
        DoLoadError(SLE_DataElementMissing);
        DoLoadComplete(0);
        return 0;
    }
    // The program writes the count as a number; one that is there and does not read is a damaged header.
    if (header.RecordNumberPresent && header.RecordNumber < 0)
        return Refused(SLE_HeaderIncomplete);

    const auto refuse = [this](Integer code) {
        DoLoadError(code);
        DoLoadComplete(0);
        return 0;
    };
    // More items than the table takes would leave the top of the curve out.
    Integer entries = 0;
    for (const pugi::xml_node child : data.children())
        entries += child.type() == pugi::node_element ? 1 : 0;
    if (entries > MaxPairsToLoad())
        return refuse(SLE_TooManyEntries);

    // Everything is read and checked before the table is touched.
    const Integer recordNumber = header.RecordNumber;
    std::vector<TReadPair> pairs;
    Cardinal crc = 0xFFFFFFFFu;
    Integer children = 0;
    if (!DoLoadProgress(recordNumber, 0))
        return refuse(SLE_LoadCancelled);
    for (const pugi::xml_node child : data.children()) {
        ++children;
        TReadPair pair;
        Integer id = 0;
        const QString idText = AttributeText(child, kID);
        if (FromPugi(child.name()) == kItem && !idText.isEmpty() && TryStrToInt(idText, id)
            && TryStrToFloat(AttributeText(child, kInputValue), pair.Input, header.FormatSettings)
            && TryStrToFloat(AttributeText(child, kOutputValue), pair.Output, header.FormatSettings)) {
            pair.InputUnit = AttributeText(child, kInputUnit);
            pair.OutputUnit = AttributeText(child, kOutputUnit);
            Integer code = 0;
            pair.InputCode = TryStrToInt(AttributeText(child, kInputUnitCode), code) && code > 0 && code < 256 ? Byte(code) : 0;
            pair.OutputCode =
                TryStrToInt(AttributeText(child, kOutputUnitCode), code) && code > 0 && code < 256 ? Byte(code) : 0;
            crc = FeedPairCRC(*FCrcGenerator, crc, pair.Input, pair.Output);
            pairs.push_back(pair);
        } else if (child.type() == pugi::node_element) {
            // A row that does not read (a value that is no number) is damage: left out, the table would lose
            // a point and still pass for whole.
            TDamagedRow row;
            row.Row = static_cast<Integer>(pairs.size()) + 1;
            if (FromPugi(child.name()) == kItem && !idText.isEmpty() && TryStrToInt(idText, id)) {
                Single value = 0;
                const bool sourceReads = TryStrToFloat(AttributeText(child, kInputValue), value, header.FormatSettings);
                const QString& name = sourceReads ? kOutputValue : kInputValue;
                row.Part = sourceReads ? TDamagedRow::drOutput : TDamagedRow::drSource;
                row.Text = AttributeText(child, name).trimmed();
                row.Missing = row.Text.isEmpty();
            }
            return RefusedDamaged(row);
        }
        if (!DoLoadProgress(recordNumber, children))
            return refuse(SLE_LoadCancelled);
    }

    if (!TakeIntoTableUnits(pairs))
        return refuse(SLE_UnitNotConvertible);
    const auto read = static_cast<Integer>(pairs.size());
    std::vector<Integer> codes;
    if (read == 0)
        codes.push_back(recordNumber > 0   ? SLE_NoEntryRead
                        : recordNumber < 0 ? SLE_NoEntryNoRecordNumber
                                           : SLE_NoEntryRecordNumberZero);
    else if (recordNumber < 0)
        codes.push_back(SLE_RecordNumberMissing);
    else if (read != recordNumber)
        return Refused(read > recordNumber ? SLE_MoreThanRecordNumber : SLE_FewerThanRecordNumber);
    else
        codes.push_back(SLE_NoError);
    if (FVMTSaveLoadSettingsClass->CRCCheckSumOn() && (!header.CRCValid || ~crc != header.CRC))
        return Refused(SLE_CRCMismatch);
    if (read == 0)
        codes.push_back(SLE_NothingApplied);
    else if (const Integer table = CheckPairsMakeATable(pairs, false); table != SLE_NoError)
        codes.push_back(table);
    return FinishLoad(pairs, codes, DeviceDatasRequired ? lft_SysDefFile : lft_XMLFile);
}

Integer TVMTSaveAndLoader::LoadCSVKind(const QByteArray& Bytes)
{
    const QString text = DecodeFileText(Bytes);
    const QStringList lines = SplitLines(text);
    if (lines.isEmpty()) {
        DoLoadError(SLE_FileNotFound);
        DoLoadComplete(0);
        return 0;
    }
    const QString& head = lines.first();
    if (!head.contains(kSource) || !head.contains(kOutput)) {
        DoLoadError(SLE_BadColumnHeader);
        return 0;
    }
    // Every line of the kind ends with its line end, the last one too: a file whose last line has none was cut
    // short, and its last number may have lost digits and still read ("31000,25" as "31000,2"), a point of the
    // curve wrong and the table passing for whole. The kind carries no count that would tell; its last line end
    // is what does.
    if (!text.endsWith(QLatin1Char('\n')))
        return RefusedDamaged(TFileProblem::CutShort);
    const QString inputUnit = Between(head, kSourceOpen, kSourceClose);
    const QString outputUnit = Between(head, kOutputOpen, kOutputClose);
    const TFormatSettings fs = CSVNumberFormat(FileFormatSettings());

    std::vector<TReadPair> pairs;
    const auto lineCount = static_cast<Integer>(lines.size());
    if (!DoLoadProgress(lineCount, 0))
        return Refused(SLE_LoadCancelled);
    for (Integer i = 1; i < lineCount; ++i) {
        TReadPair pair;
        QString first, second;
        // The file does not record its writer's decimal separator: a table saved on a desktop with the other one
        // loads all the same.
        if (SplitTwoFields(lines.at(i), QChar(CSVFieldSeparator), first, second)
            && ReadFileNumber(first, pair.Input, fs) && ReadFileNumber(second, pair.Output, fs)) {
            pair.InputUnit = inputUnit;
            pair.OutputUnit = outputUnit;
            pairs.push_back(pair);
        } else if (!lines.at(i).trimmed().isEmpty()) {
            // The program writes no line it cannot read back: one that does not is damage, not a pair left out.
            return RefusedDamaged(DamagedLine(static_cast<Integer>(pairs.size()) + 1, lines.at(i),
                                              QChar(CSVFieldSeparator), [&fs](const QString& aText) {
                                                  Single value = 0;
                                                  return ReadFileNumber(aText, value, fs);
                                              }));
        }
        if (!DoLoadProgress(lineCount, i))
            return Refused(SLE_LoadCancelled);
    }
    if (!TakeIntoTableUnits(pairs))
        return Refused(SLE_UnitNotConvertible);
    return FinishLoad(pairs, LineCountCodes(pairs, false), lft_CSVFile);
}

Integer TVMTSaveAndLoader::LoadOldTextKind(const QByteArray& Bytes)
{
    const QStringList lines = SplitLines(DecodeFileText(Bytes));
    if (lines.isEmpty()) {
        DoLoadError(SLE_FileNotFound);
        DoLoadComplete(0);
        return 0;
    }
    if (lines.first().isEmpty()) {
        DoLoadError(SLE_BadColumnHeader);
        return 0;
    }
    // The form was written with "." whatever the writing program's separator was.
    const TFormatSettings fs = TFormatSettings::Invariant();
    std::vector<TReadPair> pairs;
    const auto lineCount = static_cast<Integer>(lines.size());
    if (!DoLoadProgress(lineCount, 0))
        return Refused(SLE_LoadCancelled);
    for (Integer i = 1; i < lineCount; ++i) {
        TReadPair pair;
        QString first, second;
        if (SplitTwoFields(lines.at(i), QLatin1Char(' '), first, second) && TryStrToFloat(first, pair.Input, fs)
            && TryStrToFloat(second, pair.Output, fs))
            pairs.push_back(pair);
        else if (!lines.at(i).trimmed().isEmpty())
            return RefusedDamaged(DamagedLine(static_cast<Integer>(pairs.size()) + 1, lines.at(i), QLatin1Char(' '),
                                              [&fs](const QString& aText) {
                                                  Single value = 0;
                                                  return TryStrToFloat(aText, value, fs);
                                              }));
        if (!DoLoadProgress(lineCount, i))
            return Refused(SLE_LoadCancelled);
    }
    // The form names no unit: its numbers are taken in the table's.
    TakeIntoTableUnits(pairs);
    return FinishLoad(pairs, LineCountCodes(pairs, true), lft_TEXTFile, true);
}

Integer TVMTSaveAndLoader::Refused(Integer Code)
{
    DoLoadError(Code);
    DoLoadComplete(0);
    return 0;
}

Integer TVMTSaveAndLoader::RefusedDamaged(const TDamagedRow& Row)
{
    FLastDamagedRow = Row;
    DoLoadError(SLE_FileUnreadable, TFileProblem::Damaged);
    DoLoadComplete(0);
    return 0;
}

Integer TVMTSaveAndLoader::RefusedDamaged(TFileProblem Problem)
{
    FLastDamagedRow = TDamagedRow();
    DoLoadError(SLE_FileUnreadable, Problem);
    DoLoadComplete(0);
    return 0;
}

TVMTSaveAndLoader::TDamagedRow TVMTSaveAndLoader::DamagedLine(Integer Row, const QString& Line, QChar Separator,
                                                              const std::function<bool(const QString&)>& ReadsAsNumber)
{
    TDamagedRow row;
    row.Row = Row;
    QString first, second;
    const bool two = SplitTwoFields(Line, Separator, first, second);
    if (!two)
        first = Line;
    if (!ReadsAsNumber(first)) {
        row.Part = TDamagedRow::drSource;
        row.Text = first.trimmed();
    } else {
        row.Part = TDamagedRow::drOutput;
        row.Text = two ? second.trimmed() : QString();
    }
    row.Missing = row.Text.isEmpty();
    return row;
}

QString TVMTSaveAndLoader::LastLoadFailureLine(const QString& aFileName, const QString& aKindName) const
{
    const TDamagedRow& row = FLastDamagedRow;
    if (row.Row <= 0 || LastErrorCodeATLoad() != SLE_FileUnreadable)
        return TSaveAndLoader::LastLoadFailureLine(aFileName, aKindName);
    // One sentence per case, for the translators.
    const char* text = nullptr;
    const bool source = row.Part == TDamagedRow::drSource;
    if (row.Part == TDamagedRow::drNotAPair)
        text = QT_TRANSLATE_NOOP("TVMTSaveAndLoader", "The file \"%1\" is damaged: its row %2 is no pair of the table.");
    else if (row.Missing)
        text = source ? QT_TRANSLATE_NOOP("TVMTSaveAndLoader", "The file \"%1\" is damaged: its row %2 has no source value.")
                      : QT_TRANSLATE_NOOP("TVMTSaveAndLoader", "The file \"%1\" is damaged: its row %2 has no output value.");
    else
        text = source ? QT_TRANSLATE_NOOP("TVMTSaveAndLoader", "The file \"%1\" is damaged: the source value of its row %2, "
                                                               "\"%3\", is no number the table can hold.")
                      : QT_TRANSLATE_NOOP("TVMTSaveAndLoader", "The file \"%1\" is damaged: the output value of its row %2, "
                                                               "\"%3\", is no number the table can hold.");
    const QString line = QCoreApplication::translate("TVMTSaveAndLoader", text);
    return line.contains(QLatin1String("%3")) ? line.arg(aFileName, QString::number(row.Row), row.Text)
                                              : line.arg(aFileName, QString::number(row.Row));
}

std::vector<Integer> TVMTSaveAndLoader::LineCountCodes(const std::vector<TReadPair>& Pairs, bool ZeroPairsEmpty)
{
    // The line kinds announce no count: a line that does not read just is not there. More pairs than the
    // table takes would leave the top of the curve out.
    const auto read = static_cast<Integer>(Pairs.size());
    if (read == 0)
        return {SLE_NoEntryNoRecordNumber, SLE_NothingApplied};
    if (read > MaxPairsToLoad())
        return {SLE_TooManyEntries};
    return {CheckPairsMakeATable(Pairs, ZeroPairsEmpty)};
}
