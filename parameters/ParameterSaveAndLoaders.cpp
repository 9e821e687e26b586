#include "parameters/ParameterSaveAndLoaders.h"

#include "foundation/CRC32GeneratorV2.h"
#include "foundation/DeviceIdentData.h"
#include "parameters/ParameterDefinitionBlock.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "platform/TypedNumbers.h"
#include "platform/XmlDoc.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

const QString kParametersData = QStringLiteral("Parameters_Data");
const QString kItem = QStringLiteral("Item");
const QString kID = QStringLiteral("ID");
const QString kName = QStringLiteral("Name");
const QString kDescription = QStringLiteral("Description");
const QString kType = QStringLiteral("Type");
const QString kValue = QStringLiteral("Value");
const QString kUnit = QStringLiteral("Unit");
const QString kUnitCode = QStringLiteral("UnitCode");
const QString kDeviceDatas = QStringLiteral("DeviceDatas");
const QString kCSVTypeColumn = QStringLiteral("Parameter Type");
const QString kCSVValueColumn = QStringLiteral("Parameter Value");
const QString kTxtTag = QStringLiteral("TAG=");
const QString kTxtDescriptor = QStringLiteral("DESCRIPTOR=");
const QString kTxtMessage = QStringLiteral("MESSAGE=");
const QString kTxtRecordNumber = QStringLiteral("RECORD_NUMBER=");
const QString kTxtTypeID = QStringLiteral("TypeID=");
const QString kTxtValue = QStringLiteral("_VALUE");
const QString kLineEnd = QStringLiteral("\r\n");

constexpr int ContentProbeSize = 1024;
// The manufacturer a text file's device is taken to be from.
constexpr Word TextFileFactoryID = 151;
// The number of header lines of the text kind.
constexpr int TextHeaderLines = 5;
// Every NaN enters the checksum as this one pattern: the files write all of them as one text.
constexpr Cardinal CanonicalNaNBits = 0x7FC00000u;

// A device numbers its parameters in one byte of the maker's commands: no device's list, and so no file of
// one device, holds more than 256 parameters. A load without a device's list takes no more than that.
constexpr Integer MaxParametersOfADevice = 256;
// The most one parameter takes in any of the kinds: in the XML kinds an "Item" with its number, type and
// value and, when asked for, its name, description and unit, escaped and indented; in the line kinds one
// line. The longest of these texts in the program's lists is some 200 characters; 4 KiB leaves room for a
// translation, escaping and up to three bytes a character.
constexpr qint64 MaxBytesPerParameter = 4 * 1024;
// The header: the XML kinds' "Header" with the device data, or the text kind's five lines.
constexpr qint64 MaxHeaderBytes = 64 * 1024;

bool IsNumericType(TParamValueType Type)
{
    return Type == t_pvalue_single || Type == t_pvalue_integer;
}

bool IsTextType(TParamValueType Type)
{
    return Type == t_pvalue_string4 || Type == t_pvalue_string;
}

// "P" and the number with at least two digits.
QString ParamNumberText(Integer Number)
{
    return Format(QStringLiteral("P%0.2d"), {Number});
}

// The fewest digits that read back the very same single, without grouping.
QString ShortestSingleText(Single Value, QChar DecimalSeparator)
{
    if (std::isnan(Value))
        return QStringLiteral("NAN");
    if (std::isinf(Value))
        return Value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    text.replace(QLatin1Char('.'), DecimalSeparator);
    return text;
}

// The value text of the CSV and text kinds.
QString LineValueText(const TParameterItem* Item, const TFormatSettings& FS)
{
    if (Item->ValueType() == t_pvalue_single)
        return ShortestSingleText(Item->Value(), FS.DecimalSeparator);
    return ParameterValueXMLText(Item, FS);
}

// The value field of the checksum: the value as the file carries it.
Cardinal CRCValueField(TParamValueType Type, const QString& Text, Single Value)
{
    switch (Type) {
    case t_pvalue_string4: return String4ToBits(Text);
    case t_pvalue_string: return 0;
    default: return std::isnan(Value) ? CanonicalNaNBits : SingleToBits(Value);
    }
}

Cardinal FeedCRC(const TCRC32Core& Generator, Cardinal CRC, Integer Number, Cardinal ValueField)
{
    if (Number == -1)
        return CRC;
    return Generator.ReCountCRCCardinal(ValueField, Generator.ReCountCRCCardinal(static_cast<Cardinal>(Number), CRC));
}

QString CSVHeaderLine(QChar Separator)
{
    return ParameterCSVFirstColumn + Separator + kCSVTypeColumn + Separator + kCSVValueColumn;
}

// A field as CSV writes it: quoted (quotes doubled) only when it holds the separator, a quote or a line break.
QString CSVField(const QString& Text, QChar Separator)
{
    if (!Text.contains(Separator) && !Text.contains(QLatin1Char('"')) && !Text.contains(QLatin1Char('\r'))
        && !Text.contains(QLatin1Char('\n')))
        return Text;
    QString quoted = Text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The records of CSV text as fields: a field that starts with a quote runs to its closing quote (a doubled
// quote stands for one) and may hold separators and line breaks. Blank lines give no record.
std::vector<QStringList> ParseCSVRecords(QStringView Text, QChar Separator)
{
    std::vector<QStringList> records;
    QStringList fields;
    QString field;
    bool inQuotes = false;
    bool atFieldStart = true;
    bool recordHasContent = false;
    const auto endRecord = [&] {
        fields << field;
        if (recordHasContent)
            records.push_back(fields);
        fields.clear();
        field.clear();
        atFieldStart = true;
        recordHasContent = false;
    };
    const qsizetype n = Text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = Text.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < n && Text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == QLatin1Char('"') && atFieldStart) {
            inQuotes = true;
            atFieldStart = false;
            recordHasContent = true;
        } else if (c == Separator) {
            fields << field;
            field.clear();
            atFieldStart = true;
            recordHasContent = true;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < n && Text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            endRecord();
        } else {
            field += c;
            atFieldStart = false;
            recordHasContent = true;
        }
    }
    if (recordHasContent)
        endRecord();
    return records;
}

// Whether a text is a four-character value: at most four characters, each of 8 bits.
bool FitsString4(const QString& Text)
{
    if (Text.size() > 4)
        return false;
    for (const QChar c : Text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

// The text after a key at the start of a line.
bool TakeKeyValue(const QString& Line, const QString& Key, QString& Value)
{
    if (!Line.startsWith(Key))
        return false;
    Value = Line.mid(Key.size());
    return true;
}

// An "Item" of a number type whose value does not read as a number: its number, type and text, as a value error.
bool NumberItemNotANumber(pugi::xml_node Node, Integer& ID, Integer& Type, QString& Text)
{
    if (!Node || Node.type() != pugi::node_element || FromPugi(Node.name()) != ParameterDefinitionBlock::ItemName)
        return false;
    Integer id = 0, type = 0;
    // An item whose value is cut away (without its attribute) is one whose value is missing: named as well.
    if (!TryStrToInt(AttributeText(Node, QStringLiteral("ID")), id)
        || !TryStrToInt(AttributeText(Node, QStringLiteral("Type")), type)
        || (type != t_pvalue_single && type != t_pvalue_integer))
        return false;
    ID = id;
    Type = type;
    Text = HasAttribute(Node, QStringLiteral("Value")) ? AttributeText(Node, QStringLiteral("Value")) : QString();
    return true;
}

// The limit status of a value against the device's parameter.
TParamStatusIndexek LimitStatus(const TParameterItem* Device, Single Value)
{
    if (Device->MaxValueCheck() && Value > Device->MaxValue())
        return pstTooHigh;
    if (Device->MinValueCheck() && Value < Device->MinValue())
        return pstTooLow;
    return pstValueError;
}

// A loaded value that did not read as its type needs, or a number that is not finite.
bool ValueUnreadable(const TParameterItem* Loaded)
{
    return Loaded->StatusIndex() == pstValueError
           || (IsNumericType(Loaded->ValueType()) && !std::isfinite(Loaded->Value()));
}

// A loaded value that can never become the device parameter's value: a text for a number, or anything but
// four characters for a four-character parameter (the packed characters of a number, or a text cut short).
bool NeverConverts(const TParameterItem* Loaded, const TParameterItem* Device)
{
    if (Loaded->ValueType() == Device->ValueType())
        return false;
    if (IsTextType(Loaded->ValueType()) && IsNumericType(Device->ValueType()))
        return true;
    return Device->ValueType() == t_pvalue_string4;
}

// The checks the matching and the check before applying both start with.
enum TFirstVerdict {
    fvGoOn,   // on to the value and limit checks
    fvHidden, // taken as it is, without further checks
    fvFailed, // failed with the status given
    fvFinal,  // failed with the status given, and no answer of the owner may change that
};
TFirstVerdict FirstChecks(const TParameterItem* Loaded, const TParameterItem* Device, TParamStatusIndexek& Status)
{
    if (!Device) {
        Status = pstNotFound;
        return fvFailed;
    }
    if (ValueUnreadable(Loaded)) {
        Status = pstValueError;
        return fvFinal;
    }
    if (NeverConverts(Loaded, Device)) {
        Status = pstTypeNotMatch;
        return fvFinal;
    }
    if (FractionForWholeNumber(Loaded, Device)) {
        Status = pstValueError;
        return fvFinal;
    }
    if (Device->ParamGroup() == pt_Hidden)
        return fvHidden;
    if (Device->ReadOnlyParameter()) {
        Status = pstReadOnly;
        return fvFailed;
    }
    return fvGoOn;
}

// The loaded parameter takes the device parameter's definition.
void CopyParamDefinition(TParameterItem* Loaded, const TParameterItem* Device)
{
    Loaded->SetName(Device->Name());
    Loaded->SetDescription(Device->Description());
    Loaded->SetDefaultValue(Device->DefaultValue());
    Loaded->SetDefaultValueInStr(Device->DefaultValueInStr());
    Loaded->SetLastOkValue(Device->DefaultValue());
    Loaded->SetValueUnitDimVisible(Device->ValueUnitDimVisible());
    Loaded->SetValueDecimalNum(Device->ValueDecimalNum());
    Loaded->SetMaxValue(Device->MaxValue());
    Loaded->SetMaxValueCheck(Device->MaxValueCheck());
    Loaded->SetMinValue(Device->MinValue());
    Loaded->SetMinValueCheck(Device->MinValueCheck());
    Loaded->SetParamGroup(Device->ParamGroup());
    Loaded->SetSecurityLevel(Device->SecurityLevel());
}

} // namespace

bool LoadedValueNotANumber(const TParameterItem* Loaded, const TParameterItem* Device)
{
    return Device && IsNumericType(Device->ValueType()) && IsTextType(Loaded->ValueType())
           && Loaded->StatusIndex() == pstValueError;
}

bool FractionForWholeNumber(const TParameterItem* Loaded, const TParameterItem* Device)
{
    return Device->ValueType() == t_pvalue_integer && IsNumericType(Loaded->ValueType())
           && std::trunc(Loaded->Value()) != Loaded->Value();
}

// ---------------------------------------------------------------------------------------------------------
// TParamSaveLoadSettingsClass

TParamSaveLoadSettingsClass::TParamSaveLoadSettingsClass(TComponent* AOwner) : TDeviceFajlSaveLoadSettings(AOwner)
{
    SetTitle(QStringLiteral("TAROX - parameter list"));
    SetDefaultFileExt(QStringLiteral(".par"));
}

void TParamSaveLoadSettingsClass::AssignTo(TPersistent* Dest)
{
    TDeviceFajlSaveLoadSettings::AssignTo(Dest);
    if (auto* dest = dynamic_cast<TParamSaveLoadSettingsClass*>(Dest)) {
        dest->SetSavedModeSettings(FSavedModeSettings);
        dest->SetSortedParamByGroupSettings(FSortedParamByGroupSettings);
    }
}

// ---------------------------------------------------------------------------------------------------------
// TParameterSaveAndLoader

TParameterSaveAndLoader::TParameterSaveAndLoader(TComponent* AOwner) : TSaveAndLoader(AOwner) {}

void TParameterSaveAndLoader::AfterConstruction()
{
    TSaveAndLoader::AfterConstruction();
    FCRCGenerator = Create<TCRC_Generator>(this);
    FSaveAndLoadSettings = Create<TParamSaveLoadSettingsClass>(this);
    FTemporaryParameterHolder = Create<TParameterHolder>(this);
}

void TParameterSaveAndLoader::Notification(TComponent* AComponent, TOperation Operation)
{
    TSaveAndLoader::Notification(AComponent, Operation);
    if (Operation != opRemove || !AComponent)
        return;
    if (AComponent == FSaveLoadParameterHolder)
        FSaveLoadParameterHolder = nullptr;
    if (AComponent == FTemporaryParameterHolder)
        FTemporaryParameterHolder = nullptr;
    if (AComponent == FSaveAndLoadSettings)
        FSaveAndLoadSettings = nullptr;
    if (AComponent == FCRCGenerator)
        FCRCGenerator = nullptr;
}

void TParameterSaveAndLoader::SetSaveLoadParameterHolder(TParameterHolder* Value)
{
    if (Value == FSaveLoadParameterHolder)
        return;
    TParameterHolder* old = FSaveLoadParameterHolder;
    FSaveLoadParameterHolder = Value;
    // The same list may also be the loaded list; its notification then stays for that use.
    if (old && old != FTemporaryParameterHolder)
        RemoveFreeNotification(old);
    if (Value)
        FreeNotification(Value);
}

void TParameterSaveAndLoader::SetTemporaryParameterHolder(TParameterHolder* Value)
{
    if (Value && Value == FTemporaryParameterHolder)
        return;
    TParameterHolder* old = FTemporaryParameterHolder;
    FTemporaryParameterHolder = nullptr;
    if (old) {
        if (old->Owner() == this)
            Free(old);
        else if (old != FSaveLoadParameterHolder)
            RemoveFreeNotification(old);
    }
    if (Value) {
        FTemporaryParameterHolder = Value;
        if (Value->Owner() != this)
            FreeNotification(Value);
        return;
    }
    FTemporaryParameterHolder = Create<TParameterHolder>(this);
}

TParameterHolder* TParameterSaveAndLoader::EnsureTemporaryParameterHolder()
{
    if (!FTemporaryParameterHolder)
        FTemporaryParameterHolder = Create<TParameterHolder>(this);
    return FTemporaryParameterHolder;
}

void TParameterSaveAndLoader::SetSaveAndLoadSettings(TParamSaveLoadSettingsClass* Value)
{
    if (!Value || Value == FSaveAndLoadSettings)
        return;
    if (!FSaveAndLoadSettings)
        FSaveAndLoadSettings = Create<TParamSaveLoadSettingsClass>(this);
    FSaveAndLoadSettings->Assign(Value);
}

TParameterItems* TParameterSaveAndLoader::DeviceItems() const
{
    return FSaveLoadParameterHolder ? FSaveLoadParameterHolder->Parameters() : nullptr;
}

TParameterItems* TParameterSaveAndLoader::LoadedItems() const
{
    return FTemporaryParameterHolder ? FTemporaryParameterHolder->Parameters() : nullptr;
}

// --- Kinds ---

TParamFileKind TParameterSaveAndLoader::GetParamFileKindByExt(const QString& File_Name) const
{
    const QString ext = ExtractFileExt(File_Name).toUpper();
    if (ext.isEmpty())
        return pfk_Unknown;
    if (FSaveAndLoadSettings && ext == FSaveAndLoadSettings->DefaultFileExt().toUpper())
        return pfk_SysDefFile;
    if (ext == QLatin1String(".XML"))
        return pfk_XMLFile;
    if (ext == QLatin1String(".CSV"))
        return pfk_CSVFile;
    if (ext == QLatin1String(".TXT"))
        return pfk_TEXTFile;
    return pfk_Unknown;
}

TParamFileKind TParameterSaveAndLoader::DetectParamFileKind(QIODevice* aStream)
{
    if (!aStream || !aStream->isReadable())
        return pfk_Unknown;
    return DetectParamFileKind(aStream->peek(ContentProbeSize));
}

TParamFileKind TParameterSaveAndLoader::DetectParamFileKind(const QByteArray& aBytes)
{
    const QString head = QString::fromUtf8(aBytes.left(ContentProbeSize));
    // The older root name holds the present one.
    if (head.contains(ParameterFileRootName))
        return head.contains(kDeviceDatas) ? pfk_SysDefFile : pfk_XMLFile;
    if (head.contains(ParameterCSVFirstColumn))
        return pfk_CSVFile;
    if (head.contains(QLatin1Char('[')) && head.contains(QLatin1Char(']')) && head.contains(kTxtTag))
        return pfk_TEXTFile;
    return pfk_Unknown;
}

// --- Saving ---

bool TParameterSaveAndLoader::IsSelectedForSave(const TParameterItem* Item) const
{
    if (!Item->Used())
        return false;
    switch (FSaveAndLoadSettings->SavedModeSettings()) {
    case SL_All_param: return true;
    case SL_All_NotReadOnly_param: return !Item->ReadOnlyParameter();
    case SL_Checked_param: return Item->Checked();
    case SL_Changed_param: return Item->ValueChanged();
    case SL_DownloadUploadSelected_param: return Item->CheckedForDownloadUpload();
    case SL_SortedParamByGroupType_param:
        return (FSaveAndLoadSettings->SortedParamByGroupSettings() & ParamGroupBit(Item->ParamGroup())) != 0;
    }
    return false;
}

bool TParameterSaveAndLoader::IsSavedToFile(const TParameterItem* Item) const
{
    // The number a value never read holds is the list's definition, none the device gave: written, it would load
    // back into a device as a setting (0 for a range, the year 1900 for the clock).
    return IsSelectedForSave(Item) && !Item->ValueNotRead();
}

Integer TParameterSaveAndLoader::CountParamsToSave() const
{
    const TParameterItems* items = DeviceItems();
    Integer count = 0;
    for (int i = 0; items && i < items->Count(); ++i)
        count += IsSavedToFile(items->GetItem(i)) ? 1 : 0;
    return count;
}

QString TParameterSaveAndLoader::LeftOutNotReadNote() const
{
    if (FLeftOutNotRead.empty())
        return QString();
    QStringList names;
    for (Integer number : FLeftOutNotRead)
        names << Format(QStringLiteral("P%0.2d"), {number});
    return QStringLiteral("\r\n")
           + QCoreApplication::translate("TParameterSaveAndLoader", "Not saved, never read from the device: %1.")
                 .arg(names.join(QStringLiteral(", ")));
}

Integer TParameterSaveAndLoader::SaveToFile(const QString& File_Name, bool IfFileExitOwerride)
{
    FLeftOutNotRead.clear();
    if (!FSaveAndLoadSettings)
        FSaveAndLoadSettings = Create<TParamSaveLoadSettingsClass>(this);
    TParamSaveLoadSettingsClass& settings = *FSaveAndLoadSettings;

    TParamFileKind kind = pfk_SysDefFile;
    switch (settings.DefaultSaveFileType()) {
    case dsft_AutoByExt:
        kind = GetParamFileKindByExt(File_Name);
        if (kind == pfk_Unknown)
            kind = pfk_SysDefFile;
        break;
    case dsft_SysDefFile: kind = pfk_SysDefFile; break;
    case dsft_XMLFile: kind = pfk_XMLFile; break;
    case dsft_CSVFile: kind = pfk_CSVFile; break;
    case dsft_TEXTFile: kind = pfk_TEXTFile; break;
    }

    // A name without extension is saved under the name with the extension of the kind written, so that
    // loading it by its name finds the same kind.
    QString target = File_Name;
    if (!target.isEmpty() && ExtractFileExt(target).isEmpty()) {
        switch (kind) {
        case pfk_XMLFile: target += QStringLiteral(".XML"); break;
        case pfk_CSVFile: target += QStringLiteral(".CSV"); break;
        case pfk_TEXTFile: target += QStringLiteral(".TXT"); break;
        default: target += settings.DefaultFileExt(); break;
        }
    }
    if (CheckSaveFile(target, FSaveLoadParameterHolder != nullptr, IfFileExitOwerride) != SLE_NoError)
        return 0;
    settings.SetSavedFileType(sft_NotDefined);

    // Counted before anything is written: a save that has nothing to write leaves the old file as it was.
    const TParameterItems* items = DeviceItems();
    for (int i = 0; items && i < items->Count(); ++i)
        if (const TParameterItem* item = items->GetItem(i); IsSelectedForSave(item) && item->ValueNotRead())
            FLeftOutNotRead.push_back(item->ParameterNumberID());
    const Integer selected = CountParamsToSave();
    if (selected == 0) {
        DoSaveError(items->Count() == 0       ? SLE_DataHolderEmpty
                    : FLeftOutNotRead.empty() ? SLE_NothingSelected
                                              : SLE_NothingReadToSave);
        DoSaveComplete(0);
        return 0;
    }
    // With one character for both the numbers' decimals and the fields, a CSV number could not be read back.
    if (kind == pfk_CSVFile) {
        const TFormatSettings fs = FileFormatSettings();
        if (fs.DecimalSeparator == fs.ListSeparator) {
            DoSaveError(SLE_SeparatorsEqual);
            DoSaveComplete(0);
            return 0;
        }
    }

    DoSaveProgress(items->Count(), 0);
    Integer written = 0;
    QByteArray bytes;
    switch (kind) {
    case pfk_CSVFile: bytes = WriteCSVKind(written); break;
    case pfk_TEXTFile: bytes = WriteTextKind(selected, written); break;
    default: bytes = WriteXmlKind(kind, selected, written); break;
    }
    if (QString reason; !AtomicSaveFile(target, bytes, nullptr, &reason)) {
        DoSaveNotWritten(reason);
        DoSaveComplete(0);
        return 0;
    }
    if (kind == pfk_SysDefFile || kind == pfk_XMLFile)
        settings.SetSavedFileType(kind == pfk_SysDefFile ? sft_SysDefFile : sft_XMLFile);
    if (const Integer code = SaveCountErrorCode(written, selected); code != SLE_NoError)
        DoSaveError(code);
    DoSaveComplete(written);
    return written;
}

QByteArray TParameterSaveAndLoader::WriteXmlKind(TParamFileKind Kind, Integer Selected, Integer& Written)
{
    const TParamSaveLoadSettingsClass& settings = *FSaveAndLoadSettings;
    const TFieldTypes extra = settings.SaveExtraFields();
    const TFormatSettings fs = FileFormatSettings();
    pugi::xml_document doc;
    const pugi::xml_node root = AppendChildElement(doc, ParameterFileRootName);
    const pugi::xml_node header = AddHeaderToXMLNode(
        root, settings, Kind == pfk_SysDefFile ? sft_SysDefFile : sft_XMLFile, ParameterFileModuleVersion, Selected);
    const pugi::xml_node data = AppendChildElement(root, kParametersData);

    const TParameterItems* items = DeviceItems();
    Cardinal crc = 0xFFFFFFFFu;
    Written = 0;
    for (int i = 0; i < items->Count(); ++i) {
        const TParameterItem* item = items->GetItem(i);
        if (IsSavedToFile(item)) {
            const pugi::xml_node x = AppendChildElement(data, kItem);
            const QString valueText = ParameterValueXMLText(item, fs);
            SetAttributeText(x, kID, IntToStr(item->ParameterNumberID()));
            if (extra & FieldTypeBit(ftParameterNames))
                SetAttributeText(x, kName, item->Name());
            if (extra & FieldTypeBit(ftParameterDescriptor))
                SetAttributeText(x, kDescription, item->Description());
            SetAttributeText(x, kType, IntToStr(static_cast<int>(item->ValueType())));
            SetAttributeText(x, kValue, valueText);
            if (extra & FieldTypeBit(ftParameterUnit))
                SetAttributeText(x, kUnit, item->ValueUnitDim());
            if (extra & FieldTypeBit(ftParameterUnitCode))
                SetAttributeText(x, kUnitCode, IntToStr(static_cast<int>(item->ValueUnitDimCode())));
            // The checksum takes the value as a reader gets it back from the text.
            Single readBack = 0;
            if (IsNumericType(item->ValueType()) && !TryStrToFloat(valueText, readBack, fs))
                readBack = item->Value();
            crc = FeedCRC(*FCRCGenerator, crc, item->ParameterNumberID(),
                          CRCValueField(item->ValueType(), valueText, readBack));
            ++Written;
        }
        DoSaveProgress(items->Count(), i);
    }
    if (settings.CRCCheckSumOn())
        SetHeaderCRCChecksum(header, ~crc);
    return XmlSaveToBytes(doc, TXmlFormat::Indented);
}

QByteArray TParameterSaveAndLoader::WriteCSVKind(Integer& Written)
{
    const TFormatSettings fs = FileFormatSettings();
    const QChar separator = fs.ListSeparator;
    QString text = CSVHeaderLine(separator) + kLineEnd;
    const TParameterItems* items = DeviceItems();
    Written = 0;
    for (int i = 0; i < items->Count(); ++i) {
        const TParameterItem* item = items->GetItem(i);
        if (IsSavedToFile(item)) {
            text += ParamNumberText(item->ParameterNumberID()) + separator
                    + IntToStr(static_cast<int>(item->ValueType())) + separator
                    + CSVField(LineValueText(item, fs), separator) + kLineEnd;
            ++Written;
        }
        DoSaveProgress(items->Count(), i);
    }
    return text.toUtf8();
}

QByteArray TParameterSaveAndLoader::WriteTextKind(Integer Selected, Integer& Written)
{
    const TFormatSettings fs = FileFormatSettings();
    const TDeviceIdentData* ident = DeviceInfo();
    QString text = QLatin1Char('[') + kTxtTypeID + IntToStr(ident ? ident->TypeID() : 0) + QLatin1Char(']') + kLineEnd;
    text += kTxtTag + (ident ? ident->Tag() : QString()) + kLineEnd;
    text += kTxtDescriptor + (ident ? ident->Descriptor() : QString()) + kLineEnd;
    text += kTxtMessage + (ident ? ident->Messages() : QString()) + kLineEnd;
    text += kTxtRecordNumber + IntToStr(Selected) + kLineEnd;
    const TParameterItems* items = DeviceItems();
    Written = 0;
    for (int i = 0; i < items->Count(); ++i) {
        const TParameterItem* item = items->GetItem(i);
        if (IsSavedToFile(item)) {
            text += ParamNumberText(item->ParameterNumberID()) + kTxtValue + QLatin1Char('=') + LineValueText(item, fs)
                    + kLineEnd;
            ++Written;
        }
        DoSaveProgress(items->Count(), i);
    }
    return text.toUtf8();
}

// --- Loading ---

Integer TParameterSaveAndLoader::MaxParametersToLoad() const
{
    const TParameterItems* device = DeviceItems();
    return device && device->Count() > 0 ? device->Count() : MaxParametersOfADevice;
}

Integer TParameterSaveAndLoader::LoadFromFile(const QString& File_Name)
{
    if (CheckLoadFile(File_Name) != SLE_NoError)
        return 0;
    if (!FSaveAndLoadSettings)
        FSaveAndLoadSettings = Create<TParamSaveLoadSettingsClass>(this);
    // pugixml builds the whole document, and the line kinds are read whole: a file larger than any file of
    // one device's parameters can be is refused from its size, before it is read. The device's list may yet
    // change with the file's identity (a viewer takes the file's model), so the bound is that of the largest
    // list; the file's entries are then counted against the list in use.
    const qint64 maxBytes =
        MaxHeaderBytes + qint64(std::max(MaxParametersOfADevice, MaxParametersToLoad())) * MaxBytesPerParameter;
    QByteArray bytes;
    if (ReadLoadFile(File_Name, maxBytes, bytes) != SLE_NoError) {
        DoLoadComplete(0);
        return 0;
    }

    TParamFileKind kind = GetParamFileKindByExt(File_Name);
    if (kind == pfk_Unknown)
        kind = DetectParamFileKind(bytes);
    switch (kind) {
    case pfk_SysDefFile:
    case pfk_XMLFile: return LoadXmlKind(bytes, kind);
    case pfk_CSVFile: return LoadCSVKind(bytes);
    case pfk_TEXTFile: return LoadTextKind(bytes);
    default: break;
    }
    DoLoadError(SLE_UnknownFileKind);
    return 0;
}

QString TParameterSaveAndLoader::NothingLoadedLine(const QString& aFileName) const
{
    // A file read whole whose values were all refused ends without an error of its own.
    if (LastErrorCodeATLoad() == SLE_NoError)
        return LoadFailureLine(aFileName, SLE_NothingApplied, TFileProblem::None);
    return LastLoadFailureLine(aFileName, QCoreApplication::translate("TParameterSaveAndLoader", "a parameter file"));
}

Integer TParameterSaveAndLoader::LoadXmlKind(const QByteArray& Bytes, TParamFileKind Kind)
{
    const auto refuse = [this](Integer code) {
        DoLoadError(code);
        DoLoadComplete(0);
        return 0;
    };
    pugi::xml_document doc;
    if (ParseXmlBytes(doc, Bytes) != SLE_NoError) {
        DoLoadComplete(0);
        return 0;
    }
    pugi::xml_node root = ChildByName(doc, ParameterFileRootName);
    if (!root)
        root = ChildByName(doc, ParameterFileOldRootName);
    if (!root)
        return refuse(SLE_RootMissing);

    // The program's own kind needs the device data; the header's other faults are refused (without a
    // completion event) before that, so the header is read as for plain XML and the record of the file
    // taken back when the device data is missing.
    TOwnedPtr<TLoadedFileInfo> fileInfoBefore = CreateOwned<TLoadedFileInfo>(nullptr);
    TOwnedPtr<TDeviceIdentData> deviceInfoBefore = CreateOwned<TDeviceIdentData>(nullptr);
    if (LoadedFileInfo())
        fileInfoBefore->Assign(LoadedFileInfo());
    if (LoadedDeviceInfo()) {
        deviceInfoBefore->SetFactoryNameAutoComplementByFactoryID(false);
        deviceInfoBefore->SetDeviceTypeNameAutoComplementByDeviceTypeID(false);
        deviceInfoBefore->SetDevSerialNumberEQDevID(LoadedDeviceInfo()->DevSerialNumberEQDevID());
        deviceInfoBefore->Assign(LoadedDeviceInfo());
    }
    TDevFajlHeaderData header;
    if (ReadHeaderFromXMLNode(root, *FSaveAndLoadSettings, false, header) != SLE_NoError)
        return 0;
    if (Kind == pfk_SysDefFile && !header.DeviceDatasPresent) {
        if (LoadedFileInfo())
            LoadedFileInfo()->Assign(fileInfoBefore.get());
        if (LoadedDeviceInfo())
            LoadedDeviceInfo()->Assign(deviceInfoBefore.get());
        return refuse(SLE_HeaderIncomplete);
    }
    if (!AcceptLoadedDeviceInfo()) {
        DoLoadComplete(0);
        return 0;
    }
    const pugi::xml_node data = ChildByName(root, kParametersData);
    if (!data)
        return refuse(SLE_DataElementMissing);
    // The program writes the count as a number; one that is there and does not read is a damaged header.
    if (header.RecordNumberPresent && header.RecordNumber < 0)
        return refuse(SLE_HeaderIncomplete);

    // A file of more parameters than the device has holds something else (or one parameter over and over).
    Integer entries = 0;
    for (const pugi::xml_node child : data.children())
        entries += child.type() == pugi::node_element ? 1 : 0;
    if (entries > MaxParametersToLoad())
        return refuse(SLE_TooManyEntries);

    // Everything is read and checked before either list is touched.
    const bool crcOn = FSaveAndLoadSettings->CRCCheckSumOn();
    std::vector<TLoadedParam> params;
    Cardinal crc = 0xFFFFFFFFu;
    Integer children = 0;
    if (!DoLoadProgress(header.RecordNumber, 0))
        return refuse(SLE_LoadCancelled);
    for (const pugi::xml_node child : data.children()) {
        ++children;
        TLoadedParam p;
        Byte type = 0;
        if (ReadParameterValueXMLItem(child, p.ID, p.Group, p.SLCode, type, p.Text, p.Value, header.FormatSettings)) {
            p.Type = static_cast<TParamValueType>(type);
            // More than four characters would be cut short without a word.
            p.ValueError = p.Type == t_pvalue_string4 && !FitsString4(p.Text);
            if (crcOn)
                crc = FeedCRC(*FCRCGenerator, crc, p.ID, CRCValueField(p.Type, p.Text, p.Value));
            params.push_back(p);
        } else if (Integer itemType = 0; NumberItemNotANumber(child, p.ID, itemType, p.Text)) {
            // An item of a number whose value is no number is the file's fault, named, never an item left out.
            p.Type = static_cast<TParamValueType>(itemType);
            p.Value = 0;
            p.ValueError = true;
            params.push_back(p);
        }
        if (!DoLoadProgress(header.RecordNumber, children))
            return refuse(SLE_LoadCancelled);
    }
    const auto read = static_cast<Integer>(params.size());
    const Integer countCode = LoadCountErrorCode(read, header.RecordNumber);
    if (read == 0 || CountShowsDamage(countCode))
        return refuse(countCode);
    if (countCode != SLE_NoError)
        DoLoadError(countCode);
    if (crcOn && (!header.CRCValid || ~crc != header.CRC))
        return refuse(SLE_CRCMismatch);

    FSaveAndLoadSettings->SetLoadedFileType(Kind == pfk_SysDefFile ? lft_SysDefFile : lft_XMLFile);
    const Integer result = AcceptLoadedParameters(params, countCode);
    DoLoadComplete(result);
    return result;
}

Integer TParameterSaveAndLoader::LoadCSVKind(const QByteArray& Bytes)
{
    const auto refuse = [this](Integer code) {
        DoLoadError(code);
        DoLoadComplete(0);
        return 0;
    };
    const auto refuseDamaged = [this](TFileProblem Problem = TFileProblem::Damaged) {
        DoLoadError(SLE_FileUnreadable, Problem);
        DoLoadComplete(0);
        return 0;
    };
    const QString text = DecodeFileText(Bytes);
    if (text.isEmpty())
        return refuse(SLE_FileNotFound);
    const TFormatSettings fs = FileFormatSettings();
    const QChar separator = fs.ListSeparator;
    if (fs.DecimalSeparator == separator)
        return refuse(SLE_SeparatorsEqual);
    qsizetype lineEnd = 0;
    while (lineEnd < text.size() && text.at(lineEnd) != QLatin1Char('\r') && text.at(lineEnd) != QLatin1Char('\n'))
        ++lineEnd;
    // The header line shows the list separator it was written with: a file written under another locale (";"
    // where the loader's is ",", or the reverse) reads all the same.
    const QString header = text.left(lineEnd);
    QChar fileSeparator;
    for (const QChar candidate : QString(separator) + QStringLiteral(",;.\\/:"))
        if (header == CSVHeaderLine(candidate)) {
            fileSeparator = candidate;
            break;
        }
    if (fileSeparator.isNull())
        return refuse(SLE_BadColumnHeader);

    // The program ends every line it writes: a last line without its end is a file cut short, whose last value
    // may read as another number.
    if (!text.endsWith(QLatin1Char('\n')))
        return refuseDamaged(TFileProblem::CutShort);
    const std::vector<QStringList> records = ParseCSVRecords(QStringView(text).sliced(lineEnd), fileSeparator);
    const auto lines = static_cast<Integer>(records.size());
    if (lines > MaxParametersToLoad())
        return refuse(SLE_TooManyEntries);
    std::vector<TLoadedParam> params;
    if (!DoLoadProgress(lines, 0))
        return refuse(SLE_LoadCancelled);
    Integer read = 0;
    for (const QStringList& fields : records) {
        ++read;
        TLoadedParam p;
        const qsizetype pPos = fields.value(0).indexOf(QLatin1Char('P'));
        Integer type = 0;
        const QString typeText = fields.value(1);
        const QString valueText = fields.value(2);
        const bool idRead = pPos >= 0 && TryStrToInt(fields.at(0).mid(pPos + 1), p.ID);
        bool ok = fields.size() >= 3 && idRead && !valueText.isEmpty();
        if (ok && !typeText.trimmed().isEmpty() && TryStrToInt(typeText, type))
            ok = type >= t_pvalue_single && type <= t_pvalue_string;
        else
            type = t_pvalue_single;
        // A row of a number whose value is cut (its field empty, or gone with its separator) names its parameter:
        // a value error like one that is no number, the file refused whole for it. A text may be empty.
        if (!ok && idRead && fields.size() >= 2 && fields.size() <= 3 && valueText.trimmed().isEmpty()) {
            Integer given = t_pvalue_single;
            const bool typeRead = typeText.trimmed().isEmpty() || TryStrToInt(typeText, given);
            const auto givenType = static_cast<TParamValueType>(given);
            // An empty text is written as an empty field, and reads back as that text.
            const bool emptyText = fields.size() == 3 && valueText.isEmpty() && typeRead
                                   && (givenType == t_pvalue_string || givenType == t_pvalue_string4);
            if (emptyText || (typeRead && IsNumericType(givenType))) {
                p.Type = givenType;
                p.ValueError = !emptyText;
                params.push_back(p);
                if (!DoLoadProgress(lines, read))
                    return refuse(SLE_LoadCancelled);
                continue;
            }
        }
        if (ok) {
            p.Type = static_cast<TParamValueType>(type);
            p.Text = valueText;
            // A number that does not read stays a value error: neither 0 nor the text may reach the device;
            // nor may a four-character value cut short.
            if (IsNumericType(p.Type))
                p.ValueError = !ReadFileNumber(valueText, p.Value, fs);
            else if (p.Type == t_pvalue_string4)
                p.ValueError = !FitsString4(valueText);
            params.push_back(p);
        } else {
            // The program writes no line it cannot read back: one that does not parse is damage, and a file
            // taken without it would pass for whole.
            return refuseDamaged();
        }
        if (!DoLoadProgress(lines, read))
            return refuse(SLE_LoadCancelled);
    }
    if (read == 0)
        return refuse(SLE_NoEntryNoRecordNumber);

    FSaveAndLoadSettings->SetLoadedFileType(lft_CSVFile);
    const Integer result = AcceptLoadedParameters(params, SLE_NoError);
    DoLoadComplete(result);
    return result;
}

Integer TParameterSaveAndLoader::LoadTextKind(const QByteArray& Bytes)
{
    const auto refuse = [this](Integer code) {
        DoLoadError(code);
        DoLoadComplete(0);
        return 0;
    };
    const QStringList lines = SplitLines(DecodeFileText(Bytes));
    if (lines.isEmpty())
        return refuse(SLE_FileNotFound);
    if (lines.size() <= TextHeaderLines)
        return refuse(SLE_BadColumnHeader);

    // The header: the bracket text of the first line, then the keys at the start of the next four lines.
    bool found = false;
    QString bracket;
    const qsizetype open = lines.at(0).indexOf(QLatin1Char('['));
    const qsizetype close = open >= 0 ? lines.at(0).indexOf(QLatin1Char(']'), open + 1) : -1;
    if (close >= 0) {
        bracket = lines.at(0).mid(open + 1, close - open - 1);
        found = true;
    }
    QString descriptor, message, value;
    Integer recordNumber = -1;
    bool recordNumberPresent = false;
    for (int i = 1; i < TextHeaderLines; ++i) {
        const QString& line = lines.at(i);
        if (TakeKeyValue(line, kTxtTag, value)) {
            found = true;
        } else if (TakeKeyValue(line, kTxtDescriptor, value)) {
            descriptor = value;
            found = true;
        } else if (TakeKeyValue(line, kTxtMessage, value)) {
            message = value;
            found = true;
        } else if (TakeKeyValue(line, kTxtRecordNumber, value)) {
            Integer n = 0;
            recordNumber = (TryStrToInt(value, n) && n >= 0) ? n : -1;
            recordNumberPresent = true;
            found = true;
        }
    }
    if (!found)
        return refuse(SLE_BadColumnHeader);
    // The program writes the count as a number; one that is there and does not read is a damaged header.
    if (recordNumberPresent && recordNumber < 0)
        return refuse(SLE_HeaderIncomplete);

    ClearLoadedDeviceInfo();
    TDeviceIdentData* ident = LoadedDeviceInfo();
    ident->SetFactoryID(TextFileFactoryID);
    ident->SetFactoryName(GetFactoryStrByID(TextFileFactoryID, 0));
    if (const qsizetype at = bracket.indexOf(kTxtTypeID); at >= 0) {
        Integer typeID = 0;
        if (TryStrToInt(bracket.mid(at + kTxtTypeID.size()), typeID) && typeID >= 0 && typeID <= 0xFFFF)
            ident->SetTypeID(static_cast<Word>(typeID));
    }
    ident->SetTypeName(bracket);
    ident->SetDescriptor(descriptor);
    ident->SetMessages(message);
    if (!AcceptLoadedDeviceInfo()) {
        DoLoadComplete(0);
        return 0;
    }

    // The file carries no types: a text parameter of the device takes its text as written (a four-character
    // one when the text is four characters), so that a text that looks like a number stays that text;
    // otherwise a number is a floating value and anything else a text.
    Integer entries = 0;
    for (int i = TextHeaderLines; i < lines.size(); ++i)
        entries += lines.at(i).trimmed().isEmpty() ? 0 : 1;
    if (entries > MaxParametersToLoad())
        return refuse(SLE_TooManyEntries);

    const TFormatSettings fs = FileFormatSettings();
    const TParameterItems* device = DeviceItems();
    std::vector<TLoadedParam> params;
    if (!DoLoadProgress(recordNumber, 0))
        return refuse(SLE_LoadCancelled);
    Integer lineCount = 0;
    for (int i = TextHeaderLines; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        ++lineCount;
        const qsizetype valuePos = line.indexOf(kTxtValue);
        const qsizetype pPos = line.indexOf(QLatin1Char('P'));
        TLoadedParam p;
        if (valuePos >= 0 && pPos >= 0 && pPos < valuePos
            && TryStrToInt(line.mid(pPos + 1, valuePos - pPos - 1), p.ID)) {
            const QString rest = line.mid(valuePos);
            const qsizetype eq = rest.indexOf(QLatin1Char('='));
            if (eq >= 0) {
                p.Text = rest.mid(eq + 1);
                const TParameterItem* d = device ? device->GetItemByPID(p.ID) : nullptr;
                if (d
                    && (d->ValueType() == t_pvalue_string
                        || (d->ValueType() == t_pvalue_string4 && FitsString4(p.Text))))
                    p.Type = d->ValueType();
                else if (ReadFileNumber(p.Text, p.Value, fs))
                    p.Type = t_pvalue_single;
                else if (d && IsNumericType(d->ValueType()))
                    p.ValueError = true; // a number of the device given a text: named as no number
                else
                    p.Type = p.Text.size() < 5 ? t_pvalue_string4 : t_pvalue_string;
                params.push_back(p);
                if (!DoLoadProgress(recordNumber, lineCount))
                    return refuse(SLE_LoadCancelled);
                continue;
            }
        }
        // The program writes no line it cannot read back: one that does not parse is damage, and a file
        // taken without it would pass for whole (with or without a count to tell).
        if (!line.trimmed().isEmpty()) {
            DoLoadError(SLE_FileUnreadable, TFileProblem::Damaged);
            DoLoadComplete(0);
            return 0;
        }
        if (!DoLoadProgress(recordNumber, lineCount))
            return refuse(SLE_LoadCancelled);
    }
    const auto read = static_cast<Integer>(params.size());
    const Integer countCode = LoadCountErrorCode(read, recordNumber);
    if (read == 0 || CountShowsDamage(countCode))
        return refuse(countCode);
    if (countCode != SLE_NoError)
        DoLoadError(countCode);

    FSaveAndLoadSettings->SetLoadedFileType(lft_TEXTFile);
    const Integer result = AcceptLoadedParameters(params, countCode);
    DoLoadComplete(result);
    return result;
}

Integer TParameterSaveAndLoader::AcceptLoadedParameters(const std::vector<TLoadedParam>& Params, Integer CountCode)
{
    TParameterItems* loaded = EnsureTemporaryParameterHolder()->Parameters();
    loaded->BeginUpdate();
    loaded->Clear();
    for (const TLoadedParam& p : Params) {
        TParameterItem* item = loaded->AddUsed();
        item->BeginUpdate();
        item->SetParameterNumberID(p.ID);
        item->SetParamGroup(p.Group < ParamGroupCount ? static_cast<TParamItemBesorolasType>(p.Group) : pt_NotDefined);
        // A number that did not read keeps the file's text, so that the refusal can name it; as a text it can
        // never become a number's value.
        const bool notANumber = p.ValueError && IsNumericType(p.Type);
        const TParamValueType type = notANumber ? t_pvalue_string : p.Type;
        item->SetValueType(type);
        // A whole number written with a fraction is no whole number: it is kept as written, to be refused.
        const bool fraction = type == t_pvalue_integer && std::trunc(p.Value) != p.Value;
        switch (type) {
        case t_pvalue_single: item->SetValueChecked(p.Value); break;
        case t_pvalue_integer: fraction ? item->SetValueChecked(p.Value) : item->SetValueTrunc(p.Value); break;
        default: item->SetValueInStr(p.Text); break;
        }
        item->SetSecurityLevel(static_cast<Byte>(p.SLCode));
        item->ValueChangeOK();
        if (p.ValueError || fraction)
            item->SetStatusIndex(pstValueError);
        item->EndUpdate();
    }
    loaded->EndUpdate();

    Integer result = 0;
    if (CheckParametersMatching()) {
        result = ApplyParameter();
    } else if (FReportOnParameterMatching) {
        TApplyParameters answer = mApplyParameter;
        if (OnParameterMatchingError)
            OnParameterMatchingError(this, FSaveLoadParameterHolder, FTemporaryParameterHolder, answer);
        switch (answer) {
        case mApplyParameter:
            result = CopyCheckedParameters();
            EmptyParameter();
            break;
        case mCancelParameter: FLastErrorCodeATLoad = SLE_NoError; break;
        case mEmptyParameter: EmptyParameter(); break;
        }
    } else {
        result = CopyCheckedParameters();
        EmptyParameter();
    }
    // A file that announces no count was applied whole; its code stays for the owner to report.
    if (FLastErrorCodeATLoad == SLE_NoError)
        FLastErrorCodeATLoad = CountCode;
    return result;
}

// --- Matching and applying ---

bool TParameterSaveAndLoader::CheckParametersMatching()
{
    TParameterItems* device = DeviceItems();
    TParameterItems* loaded = LoadedItems();
    if (!device || !loaded || device->Count() == 0 || loaded->Count() == 0)
        return false;
    if (OnCustomParameterMatchingAfterLoad) {
        bool ok = true;
        OnCustomParameterMatchingAfterLoad(this, FSaveLoadParameterHolder, FTemporaryParameterHolder, ok);
        return ok;
    }
    bool verdict = true;
    FSkippedReadOnly.clear();
    const Integer count = loaded->Count();
    if (OnStartCheckParametersMatching)
        OnStartCheckParametersMatching(this, count);
    for (Integer i = 0; i < count && i < loaded->Count(); ++i) {
        TParameterItem* p = loaded->GetItem(i);
        p->SetChecked(false);
        TParameterItem* d = device->GetItemByPID(p->ParameterNumberID());
        if (d)
            CopyParamDefinition(p, d);
        TParamStatusIndexek status = pstOk;
        const TFirstVerdict first = FirstChecks(p, d, status);
        if (FSkipReadOnlyParameters && first == fvFailed && status == pstReadOnly) {
            p->SetStatusIndex(status);
            FSkippedReadOnly.push_back(p->ParameterNumberID());
            if (OnProgressParametersMatching)
                OnProgressParametersMatching(this, count, i);
            continue;
        }
        // Unreadable values and texts for numbers are final: no answer of the owner may send them.
        const bool askOwner = d && (first == fvGoOn || first == fvFailed);
        const TParamValueType pType = p->ValueType();
        const TParamValueType dType = d ? d->ValueType() : pType;
        if (first == fvHidden) {
            p->SetChecked(true);
        } else if (first != fvGoOn) {
            verdict = false;
        } else if (pType == dType && (IsTextType(pType) || d->ThisValueIsPossibleAssignIn(p->Value()))) {
            p->SetChecked(true);
        } else if (pType != dType && IsNumericType(pType) && IsNumericType(dType)
                   && d->ThisValueIsPossibleAssignIn(p->Value())) {
            status = pstTypeNotMatch;
            p->SetValueType(dType);
            p->SetChecked(true);
        } else {
            status = LimitStatus(d, p->Value());
            verdict = false;
        }
        p->SetStatusIndex(status);
        if (askOwner && OnParameterMatchingCheck) {
            TParamStatusIndexek answer = status;
            OnParameterMatchingCheck(this, p, d, answer);
            p->SetStatusIndex(answer);
            if (answer == pstOk || answer == pstValidated) {
                p->SetChecked(true);
                verdict = true;
            }
        }
        if (OnProgressParametersMatching)
            OnProgressParametersMatching(this, count, i);
    }
    if (OnEndCheckParametersMatching)
        OnEndCheckParametersMatching(this, verdict);
    return verdict;
}

bool TParameterSaveAndLoader::CheckParametersAtApply()
{
    TParameterItems* device = DeviceItems();
    TParameterItems* loaded = LoadedItems();
    if (!device || !loaded || device->Count() == 0 || loaded->Count() == 0 || GetFirstWrongCheckedItemIndex() < 0)
        return false;
    if (OnCustomParameterMatchingBeforeApply) {
        bool ok = true;
        OnCustomParameterMatchingBeforeApply(this, FSaveLoadParameterHolder, FTemporaryParameterHolder, ok);
        return ok;
    }
    bool verdict = true;
    const Integer count = loaded->Count();
    if (OnStartParamCheckingATApply)
        OnStartParamCheckingATApply(this, count);
    for (Integer i = 0; i < count && i < loaded->Count(); ++i) {
        TParameterItem* p = loaded->GetItem(i);
        if (p->Checked()) {
            const TParameterItem* d = device->GetItemByPID(p->ParameterNumberID());
            TParamStatusIndexek status = pstOk;
            const TFirstVerdict first = FirstChecks(p, d, status);
            if (first == fvGoOn && !d->ThisValueIsPossibleAssignIn(p->Value()) && !IsTextType(d->ValueType()))
                status = LimitStatus(d, p->Value());
            if (first != fvHidden)
                p->SetStatusIndex(status);
            if (status != pstOk)
                verdict = false;
        }
        if (OnProgressParamCheckingATApply)
            OnProgressParamCheckingATApply(this, count, i);
    }
    if (OnEndParamCheckingATApply)
        OnEndParamCheckingATApply(this, verdict);
    return verdict;
}

Integer TParameterSaveAndLoader::CopyCheckedParameters()
{
    TParameterItems* device = DeviceItems();
    TParameterItems* loaded = LoadedItems();
    if (!device || !loaded)
        return 0;
    // The device's list loses its check marks and statuses only for values that take their place: when
    // nothing can be copied, the user's pending marks stay as they are.
    bool anyCopyable = false;
    for (int i = 0; i < loaded->Count() && !anyCopyable; ++i) {
        const TParameterItem* p = loaded->GetItem(i);
        const TParameterItem* d = p->Checked() ? device->GetItemByPID(p->ParameterNumberID()) : nullptr;
        anyCopyable = d && !ValueUnreadable(p) && !NeverConverts(p, d) && !FractionForWholeNumber(p, d)
                      && (!IsNumericType(d->ValueType()) || d->ThisValueIsPossibleAssignIn(p->Value()));
    }
    if (!anyCopyable)
        return 0;
    Integer copied = 0;
    device->BeginUpdate();
    device->AllCheckedStateClear();
    device->ClearAllStatusStrAndIndex();
    for (int i = 0; i < loaded->Count(); ++i) {
        TParameterItem* p = loaded->GetItem(i);
        if (!p->Checked())
            continue;
        TParameterItem* d = device->GetItemByPID(p->ParameterNumberID());
        // Whatever was checked, a value in error or of a kind the parameter cannot hold is never copied.
        if (!d || ValueUnreadable(p) || NeverConverts(p, d) || FractionForWholeNumber(p, d))
            continue;
        if (IsNumericType(d->ValueType()) && !d->SetValue(p->Value()))
            continue;
        // An empty four-character text is a value of its own (all four characters blank), which the text
        // setter takes for no text at all.
        if (d->ValueType() == t_pvalue_string4 && p->ValueInStr().isEmpty())
            d->SetString4Text(QString());
        else
            d->SetValueInStr(p->ValueInStr());
        // The files carry no unit: the device's own unit stays unless a loaded parameter brings one.
        if (!p->ValueUnitDim().isEmpty() || p->ValueUnitDimCode() != 0) {
            d->SetValueUnitDim(p->ValueUnitDim());
            d->SetValueUnitDimCode(p->ValueUnitDimCode());
        }
        p->SetStatusIndex(pstValidated);
        d->SetChecked(true);
        d->SetStatusIndex(pstValidated);
        d->SetStatus(QString());
        ++copied;
    }
    device->EndUpdate();
    return copied;
}

Integer TParameterSaveAndLoader::ApplyParameter()
{
    if (!CheckParametersAtApply()) {
        FLastErrorCodeATLoad = SLE_ParameterCheckFailed;
        return 0;
    }
    const Integer copied = CopyCheckedParameters();
    EmptyParameter();
    return copied;
}

void TParameterSaveAndLoader::EmptyParameter()
{
    if (TParameterItems* loaded = LoadedItems()) {
        loaded->BeginUpdate();
        loaded->Clear();
        loaded->EndUpdate();
    }
    FLastErrorCodeATLoad = SLE_NoError;
}

Integer TParameterSaveAndLoader::GetFirstWrongCheckedItemIndex() const
{
    const TParameterItems* loaded = LoadedItems();
    for (int i = 0; loaded && i < loaded->Count(); ++i)
        if (loaded->GetItem(i)->Checked())
            return i;
    return -1;
}

TParameterItem* TParameterSaveAndLoader::GetFirstWrongCheckedItem() const
{
    const Integer index = GetFirstWrongCheckedItemIndex();
    return index < 0 ? nullptr : LoadedItems()->GetItem(index);
}
