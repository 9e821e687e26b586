/*
 * Writes tables of entries with a descriptive header to XML or line-based text files and reads
 * such files back, with the checks, events and error texts around both. A save starts with
 * CheckSaveFile, which clears the last error; SaveSelectedEntries then runs a caller's writer,
 * replaces the target and reports the end. A load starts with CheckLoadFile, then gets the bytes
 * or the document, reads the header and can compare device, entry count and checksum. The steps
 * share the last error codes, the cancel flag and the loaded information objects.
 */
#include "foundation/SaveAndLoaders.h"

#include "foundation/CRC32GeneratorV2.h"
#include "foundation/DeviceIdentData.h"
#include "foundation/MyLocalSettingsInfo.h"
#include "foundation/ProgramVersion.h"
#include "platform/DateUtils.h"
#include "platform/FileUtils.h"
#include "platform/XmlDoc.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// The numbers are positions in DevFajlXMLTagNames, so they have to move together with that table.
// The gap at 18 is a position that is not asked for here.
enum TTagIndex {
    tagTitle = 1,
    tagVersion = 2,
    tagModuleVersion = 3,
    tagDate = 4,
    tagTime = 5,
    tagCreation = 6,
    tagDeviceDatas = 7,
    tagFactoryInfo = 8,
    tagFactoryID = 9,
    tagFactoryName = 10,
    tagTypeInfo = 11,
    tagTypeID = 12,
    tagTypeName = 13,
    tagSerialNumber = 14,
    tagTag = 15,
    tagDescriptor = 16,
    tagMessages = 17,
    tagDeviceDate = 19,
    tagRecordNumber = 20,
    tagCRCChecksum = 21,
    tagHeader = 22,
    tagDevID = 23,
};

QString Tag(TTagIndex index)
{
    return QString::fromLatin1(DevFajlXMLTagNames[static_cast<size_t>(index)]);
}

const QString FwInfoDataName = QStringLiteral("FwInfoData");
const QString FwMainAttr = QStringLiteral("MainC");
const QString OldFormatVersion = QStringLiteral("2.0.0.0");
// Bytes that LoadFileTypeByContent takes from the start of a file, which keeps the look at a large
// table cheap.
constexpr int ContentProbeSize = 1024;

// ---------------------------------------------------------------------------------------------------------

// Only plain decimal digits, with blanks around them, count as a number here.
std::optional<Int64> ReadDecimal(const QString& text)
{
    // At most 18 digits, so the value fits an Int64, whose largest value has 19. A sign, a decimal
    // point or an empty text gives no number.
    const QString s = text.trimmed();
    if (s.isEmpty() || s.size() > 18)
        return std::nullopt;
    for (const QChar c : s)
        if (c.unicode() < '0' || c.unicode() > '9')
            return std::nullopt;
    return s.toLongLong();
}

std::optional<Word> ReadWord(const QString& text)
{
    const auto value = ReadDecimal(text);
    // ReadDecimal gives no negative value, so the upper bound is enough: "65535" is taken, "65536"
    // is not.
    if (!value || *value > 0xFFFF)
        return std::nullopt;
    return static_cast<Word>(*value);
}

// 1 to 8 hexadecimal digits, with or without a leading "$".
std::optional<LongWord> ReadHex32(const QString& text)
{
    QString s = text.trimmed();
    // The prefix goes before the length check, so "$0000ABCD" counts as 8 digits and fits 32 bits.
    if (s.startsWith(QLatin1Char('$')))
        s.remove(0, 1);
    if (s.isEmpty() || s.size() > 8)
        return std::nullopt;
    bool ok = false;
    const uint value = s.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return static_cast<LongWord>(value);
}

// Reads a text such as "5:1.20" as SpecVer 5, MajorVer 1 and MinorVer 20. The version is filled
// after all three numbers were read, so a refused text leaves it as it was.
bool ReadFwVersionText(const QString& text, TDevInfoFwVersionType& version)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    // The point is looked for after the colon, so "1.2:3" is refused.
    const qsizetype dot = text.indexOf(QLatin1Char('.'), colon + 1);
    if (colon < 0 || dot < 0)
        return false;
    const auto specVer = ReadWord(text.left(colon));
    const auto major = ReadWord(text.mid(colon + 1, dot - colon - 1));
    const auto minor = ReadWord(text.mid(dot + 1));
    if (!specVer || !major || !minor)
        return false;
    version.SpecVer = *specVer;
    version.MajorVer = *major;
    version.MinorVer = *minor;
    return true;
}

// Ties an attribute of the firmware element to its flag and its version through member pointers,
// so that reading and writing can walk the same list.
struct TSubControllerRef
{
    const char* Attr;
    bool TDevInfoDevStaticControllersFwVersionsType::*Used;
    TDevInfoFwVersionType TDevInfoDevStaticControllersFwVersionsType::*Version;
};

// A further sub-controller needs its two members and a row here; ReadDeviceDatas and
// AddDeviceDatasToXMLNode loop over the rows and need no change.
constexpr TSubControllerRef SubControllers[] = {
    {"Sub01C", &TDevInfoDevStaticControllersFwVersionsType::SubC01Used,
     &TDevInfoDevStaticControllersFwVersionsType::SubC01FwVer},
    {"Sub02C", &TDevInfoDevStaticControllersFwVersionsType::SubC02Used,
     &TDevInfoDevStaticControllersFwVersionsType::SubC02FwVer},
    {"Sub03C", &TDevInfoDevStaticControllersFwVersionsType::SubC03Used,
     &TDevInfoDevStaticControllersFwVersionsType::SubC03FwVer},
    {"Sub04C", &TDevInfoDevStaticControllersFwVersionsType::SubC04Used,
     &TDevInfoDevStaticControllersFwVersionsType::SubC04FwVer},
};

// The firmware data is written when the main controller reported a version.
bool HasFwInfo(const TDevInfoDevStaticControllersFwVersionsType& info)
{
    // One part above zero is enough; a version of all zeros counts as not reported.
    return info.MainCFwVer.MajorVer != 0 || info.MainCFwVer.MinorVer != 0 || info.MainCFwVer.SpecVer != 0;
}

// The identity fields of "DeviceDatas", each taken only when present and readable.
void ReadDeviceDatas(pugi::xml_node deviceDatas, const QString& dateFormat, TDeviceIdentData& ident)
{
    const pugi::xml_node factoryInfo = ChildByName(deviceDatas, Tag(tagFactoryInfo));
    // The ID needs a readable number up to 65535, while the name is taken whenever its attribute
    // exists, even when it is empty.
    if (const auto id = ReadWord(AttributeText(factoryInfo, Tag(tagFactoryID))))
        ident.SetFactoryID(*id);
    if (HasAttribute(factoryInfo, Tag(tagFactoryName)))
        ident.SetFactoryName(AttributeText(factoryInfo, Tag(tagFactoryName)));
    const pugi::xml_node typeInfo = ChildByName(deviceDatas, Tag(tagTypeInfo));
    if (const auto id = ReadWord(AttributeText(typeInfo, Tag(tagTypeID))))
        ident.SetTypeID(*id);
    if (HasAttribute(typeInfo, Tag(tagTypeName)))
        ident.SetTypeName(AttributeText(typeInfo, Tag(tagTypeName)));

    // An element that exists but is empty sets an empty text; an absent one leaves the field as
    // the caller prepared it.
    if (const pugi::xml_node node = ChildByName(deviceDatas, Tag(tagSerialNumber)))
        ident.SetSerialNumber(NodeText(node));
    // The field has 32 bits: a larger number is left out instead of being cut to its low bits.
    if (const auto devID = ReadDecimal(NodeText(ChildByName(deviceDatas, Tag(tagDevID))));
        devID && *devID <= 0xFFFFFFFF)
        ident.SetDevID(static_cast<Cardinal>(*devID));
    if (const pugi::xml_node node = ChildByName(deviceDatas, Tag(tagTag)))
        ident.SetTag(NodeText(node));
    if (const pugi::xml_node node = ChildByName(deviceDatas, Tag(tagDescriptor)))
        ident.SetDescriptor(NodeText(node));
    if (const pugi::xml_node node = ChildByName(deviceDatas, Tag(tagMessages)))
        ident.SetMessages(NodeText(node));
    TDateTime date = 0;
    // The date is read in the format that the same file names in its header, which
    // ReadHeaderFromXMLNode passes in.
    if (TryStrToDateTimeByFormat(NodeText(ChildByName(deviceDatas, Tag(tagDeviceDate))), dateFormat, date))
        ident.SetDate(date);

    const pugi::xml_node fwInfo = ChildByName(deviceDatas, FwInfoDataName);
    TDevInfoDevStaticControllersFwVersionsType info;
    // Sub-controllers count only together with a readable main version. This fits the writer,
    // which makes the element only when HasFwInfo holds.
    if (fwInfo && ReadFwVersionText(AttributeText(fwInfo, FwMainAttr), info.MainCFwVer)) {
        for (const TSubControllerRef& sub : SubControllers) {
            const QString name = QString::fromLatin1(sub.Attr);
            // The flag is raised after the version was read, so a damaged attribute does not raise
            // it.
            if (HasAttribute(fwInfo, name) && ReadFwVersionText(AttributeText(fwInfo, name), info.*sub.Version))
                info.*sub.Used = true;
        }
        ident.SetDevFwInfo(info);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TDeviceFajlSaveLoadSettings

TDeviceFajlSaveLoadSettings::TDeviceFajlSaveLoadSettings(TComponent* AOwner) : TComponent(AOwner)
{
    SetSubComponent(true);
}

void TDeviceFajlSaveLoadSettings::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TDeviceFajlSaveLoadSettings*>(Dest);
    // An object of another class is left to the base class, which decides what happens with an
    // assignment that does not fit.
    if (!dest) {
        TComponent::AssignTo(Dest);
        return;
    }
    // The values go through the setters, so the two file types pass their range check here as
    // well.
    dest->SetTitle(FTitle);
    dest->SetDefaultSaveFileType(FDefaultSaveFileType);
    dest->SetDefaultLoadFileType(FDefaultLoadFileType);
    dest->SetDefaultFileExt(FDefaultFileExt);
    dest->SetCRCCheckSumOn(FCRCCheckSumOn);
}

QString TDeviceFajlSaveLoadSettings::VersionNumber() const
{
    if (!FVersionNumberAuto)
        return FVersionNum;
    // With the automatic number on, the program's own version is given. At design time the text is
    // empty, since the running program is then the designer.
    return HasState(csDesigning) ? QString() : GetProgramFileVersion();
}

void TDeviceFajlSaveLoadSettings::SetVersionNumber(const QString& Value)
{
    // Ignored while the number is automatic, so FVersionNum keeps the last text that was set while
    // it was not.
    if (!FVersionNumberAuto)
        FVersionNum = Value;
}

void TDeviceFajlSaveLoadSettings::SetDefaultSaveFileType(TDefaultSaveFajlTypes Value)
{
    // A value outside the range is dropped silently and the former type stays.
    if (Value != FDefaultSaveFileType && IsValidDefaultSaveFileType(Value))
        FDefaultSaveFileType = Value;
}

void TDeviceFajlSaveLoadSettings::SetDefaultLoadFileType(TDefaultLoadFajlTypes Value)
{
    if (Value != FDefaultLoadFileType && IsValidDefaultLoadFileType(Value))
        FDefaultLoadFileType = Value;
}

bool TDeviceFajlSaveLoadSettings::IsValidDefaultSaveFileType(TDefaultSaveFajlTypes Value) const
{
    // Relies on dsft_AutoByExt being the first and dsft_TEXTFile the last of the enumeration. A
    // new kind has to go between them and needs a case in SelectSaveFileType.
    return Value >= dsft_AutoByExt && Value <= dsft_TEXTFile;
}

bool TDeviceFajlSaveLoadSettings::IsValidDefaultLoadFileType(TDefaultLoadFajlTypes Value) const
{
    // The same rule as for the save types: the two ends of the enumeration mark the valid range.
    return Value >= dlft_AutoByExt && Value <= dlft_TEXTFile;
}

// ---------------------------------------------------------------------------------------------------------
// TBaseLoadedFileInfo

void TBaseLoadedFileInfo::AfterConstruction()
{
    TComponent::AfterConstruction();
    // InitValues writes the fields directly, so a new object starts as not valid and without an
    // OnChanged call.
    InitValues();
}

void TBaseLoadedFileInfo::InitValues()
{
    FTitle.clear();
    FVersionNumber.clear();
    FModuleVersionNumber.clear();
    FCreateDate = 0;
    FValidOk = false;
}

void TBaseLoadedFileInfo::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TBaseLoadedFileInfo*>(Dest);
    if (!dest) {
        TComponent::AssignTo(Dest);
        return;
    }
    // Compared before the copy, as nothing would differ afterwards. The fields are copied directly
    // and not through the setters: this gives one OnChanged for the whole assignment instead of
    // one per field, and it carries FValidOk over as it is, where a setter would turn it true.
    const bool differs = dest->FTitle != FTitle || dest->FVersionNumber != FVersionNumber
                         || dest->FModuleVersionNumber != FModuleVersionNumber || dest->FCreateDate != FCreateDate
                         || dest->FValidOk != FValidOk;
    dest->FTitle = FTitle;
    dest->FVersionNumber = FVersionNumber;
    dest->FModuleVersionNumber = FModuleVersionNumber;
    dest->FCreateDate = FCreateDate;
    dest->FValidOk = FValidOk;
    if (differs && dest->OnChanged)
        dest->OnChanged(dest);
}

void TBaseLoadedFileInfo::DoChanged()
{
    // A real change makes the information valid. The flag is set before the event, so that a
    // handler already sees it.
    FValidOk = true;
    if (OnChanged)
        OnChanged(this);
}

void TBaseLoadedFileInfo::SetTitle(const QString& Value)
{
    // An equal value is no change: on a fresh object an empty title raises no event and leaves
    // FValidOk false. The other setters keep the same rule.
    if (Value == FTitle)
        return;
    FTitle = Value;
    DoChanged();
}

void TBaseLoadedFileInfo::SetVersionNumber(const QString& Value)
{
    if (Value == FVersionNumber)
        return;
    FVersionNumber = Value;
    DoChanged();
}

void TBaseLoadedFileInfo::SetModuleVersionNumber(const QString& Value)
{
    if (Value == FModuleVersionNumber)
        return;
    FModuleVersionNumber = Value;
    DoChanged();
}

void TBaseLoadedFileInfo::SetCreateDate(TDateTime Value)
{
    if (Value == FCreateDate)
        return;
    FCreateDate = Value;
    DoChanged();
}

// ---------------------------------------------------------------------------------------------------------
// TSaveAndLoader

TSaveAndLoader::TSaveAndLoader(TComponent* AOwner) : TComponent(AOwner) {}

void TSaveAndLoader::AfterConstruction()
{
    TComponent::AfterConstruction();
    // The objects made here have the loader as their owner, so Owns is true for them and
    // HoldComponent frees them when another object takes their place.
    FLocalSettings = Create<TMyLocalSettingsInfo>(this);
    FLocalSettings->RefreshValues();
    FDeviceInfo = Create<TDeviceIdentData>(this);
    FLoadedDeviceInfo = Create<TDeviceIdentData>(this);
    FLoadedFileInfo = Create<TLoadedFileInfo>(this);
}

bool TSaveAndLoader::Owns(const TComponent* AComponent) const
{
    return AComponent && AComponent->Owner() == this;
}

// Lets go of the held object (freeing it when the loader owns it) and holds Value, watching it for removal
// when another component owns it; without a Value a new own object takes the place. True when the loader now
// holds a new own object.
template <class T>
bool TSaveAndLoader::HoldComponent(T*& Field, T* Value)
{
    // The field is emptied before the old object is freed, because the free reaches Notification,
    // which should not find the object still held. A foreign object is just no longer watched;
    // freeing it remains the business of its owner.
    T* old = Field;
    Field = nullptr;
    if (old) {
        if (Owns(old))
            Free(old);
        else
            RemoveFreeNotification(old);
    }
    if (Value) {
        Field = Value;
        // An owner hears of the removal of its own components anyway. For an object owned
        // elsewhere the request is needed, or the pointer would outlive the object.
        if (!Owns(Value))
            FreeNotification(Value);
        return false;
    }
    Field = Create<T>(this);
    return true;
}

void TSaveAndLoader::SetDeviceInfo(TDeviceIdentData* Value)
{
    // Null goes on even when nothing is held, because it asks for a new own object.
    if (Value && Value == FDeviceInfo)
        return;
    HoldComponent(FDeviceInfo, Value);
}

void TSaveAndLoader::SetLocalSettings(TMyLocalSettingsInfo* Value)
{
    if (Value && Value == FLocalSettings)
        return;
    if (HoldComponent(FLocalSettings, Value))
        FMonitoringDeviceInfoIsMatchOn = false;
    // Both ways through HoldComponent leave the field set, so it needs no check here.
    FLocalSettings->RefreshValues();
}

void TSaveAndLoader::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove || !AComponent)
        return;
    // Separate tests and no else: FDeviceInfo and FLoadedDeviceInfo have the same type, and an
    // object held in both has to leave both. The code that uses the fields later copes with null,
    // by a temporary object or by making a new one.
    if (AComponent == FDeviceInfo)
        FDeviceInfo = nullptr;
    if (AComponent == FLocalSettings)
        FLocalSettings = nullptr;
    if (AComponent == FLoadedDeviceInfo)
        FLoadedDeviceInfo = nullptr;
    if (AComponent == FLoadedFileInfo)
        FLoadedFileInfo = nullptr;
}

void TSaveAndLoader::Loaded()
{
    TComponent::Loaded();
    // Properties may have been read from the stream since AfterConstruction refreshed the
    // settings, so they are refreshed again. The pointer may have been cleared by Notification.
    if (FLocalSettings)
        FLocalSettings->RefreshValues();
}

void TSaveAndLoader::ClearLoadedDeviceInfo()
{
    // Made anew when Notification has cleared the pointer, so callers can use FLoadedDeviceInfo
    // right after this call.
    if (!FLoadedDeviceInfo)
        FLoadedDeviceInfo = Create<TDeviceIdentData>(this);
    FLoadedDeviceInfo->SetFactoryNameAutoComplementByFactoryID(false);
    FLoadedDeviceInfo->SetDeviceTypeNameAutoComplementByDeviceTypeID(false);
    FLoadedDeviceInfo->ClearInit();
}

bool TSaveAndLoader::CheckLoadedDeviceInfoMatch(TDeviceIdentData* ident)
{
    // Without both sides there is nothing to compare: this counts as no match and the handler is
    // not asked.
    if (!FDeviceInfo || !ident)
        return false;
    // By default the factory and the type decide; serial number and tag play no part. The result
    // is a proposal that a handler of OnLoadingDeviceInfoMatching can overturn.
    const bool same = FDeviceInfo->FactoryID() == ident->FactoryID() && FDeviceInfo->TypeID() == ident->TypeID();
    return DoLoadedDevicesInfoMatch(same);
}

void TSaveAndLoader::DoSaveError(Integer ErrorCode)
{
    // Stored before the event, so that a handler that asks for LastSaveFailureLine gets the line
    // of this error.
    FLastErrorCodeATSave = ErrorCode;
    if (OnSaveError)
        OnSaveError(this, ErrorCode);
}

void TSaveAndLoader::DoLoadError(Integer ErrorCode)
{
    // The code alone leads to the general problem. A caller that knows more, such as ReadLoadFile
    // after a failed open, passes the problem itself.
    DoLoadError(ErrorCode, FileProblemOfLoadError(ErrorCode));
}

void TSaveAndLoader::DoLoadError(Integer ErrorCode, TFileProblem Problem)
{
    // Code and problem are stored as a pair before the event, because LastLoadFailureLine builds
    // its text from both.
    FLastErrorCodeATLoad = ErrorCode;
    FLastLoadProblem = Problem;
    if (OnLoadError)
        OnLoadError(this, ErrorCode);
}

QString TSaveAndLoader::LastLoadFailureLine(const QString& aFileName, const QString& aKindName) const
{
    return LoadFailureLine(aFileName, FLastErrorCodeATLoad, FLastLoadProblem, aKindName);
}

QString TSaveAndLoader::LastSaveFailureLine(const QString& aFileName) const
{
    // A failed write adds the reason given by the system; the other codes speak through their own
    // text.
    if (FLastErrorCodeATSave == SLE_FileNotWritten)
        return FileNotWrittenLine(aFileName, FLastSaveSystemReason);
    return LoadFailureLine(aFileName, FLastErrorCodeATSave, TFileProblem::None);
}

void TSaveAndLoader::DoSaveNotWritten(const QString& aSystemReason)
{
    // The reason is stored first, since DoSaveError calls the handler, which may build the failure
    // line from it.
    FLastSaveSystemReason = aSystemReason;
    DoSaveError(SLE_FileNotWritten);
}

void TSaveAndLoader::DoSaveProgress(Integer TotalSize, Integer ProgressPoz)
{
    if (OnSaveProgress)
        OnSaveProgress(this, TotalSize, ProgressPoz);
}

bool TSaveAndLoader::DoLoadProgress(Integer TotalSize, Integer ProgressPoz)
{
    // Once a cancel is requested the handler is not called again, but each call still returns
    // false, so the loading loop can stop at its next step. The flag is read again after the
    // handler, so a request made inside it counts at once.
    if (OnLoadProgress && !FLoadCancelRequested)
        OnLoadProgress(this, TotalSize, ProgressPoz);
    return !FLoadCancelRequested;
}

void TSaveAndLoader::DoSaveComplete(Integer LoadedSavedNum)
{
    // The stored code goes along with the count, so an error has to be reported before the
    // completion.
    if (OnSaveCompleted)
        OnSaveCompleted(this, LoadedSavedNum, FLastErrorCodeATSave);
}

void TSaveAndLoader::DoLoadComplete(Integer LoadedSavedNum)
{
    if (OnLoadCompleted)
        OnLoadCompleted(this, LoadedSavedNum, FLastErrorCodeATLoad);
}

void TSaveAndLoader::DoLoadedDeviceInfo()
{
    if (OnLoadedDeviceInfo)
        OnLoadedDeviceInfo(this, FLoadedDeviceInfo);
}

bool TSaveAndLoader::DoLoadedDevicesInfoMatch(bool aDefault)
{
    // Without a handler the caller's own comparison stands.
    bool isMatch = aDefault;
    if (OnLoadingDeviceInfoMatching)
        OnLoadingDeviceInfoMatching(this, FDeviceInfo, FLoadedDeviceInfo, isMatch);
    return isMatch;
}

bool TSaveAndLoader::DoLoadedDevicesMismatch()
{
    // Without a handler a mismatch does not stop the load.
    bool loadingContinue = true;
    if (OnLoadedDeviceInfoMismatch)
        OnLoadedDeviceInfoMismatch(this, FDeviceInfo, FLoadedDeviceInfo, loadingContinue);
    return loadingContinue;
}

// --- Writing ---

Integer TSaveAndLoader::CheckSaveFile(const QString& aFileName, bool aDataHolderAssigned, bool aOverwrite)
{
    // The code and the reason of the former save are cleared here and not in the later steps, so
    // this call has to come first.
    FLastErrorCodeATSave = SLE_NoError;
    FLastSaveSystemReason.clear();
    Integer code = SLE_NoError;
    // The first problem in this order is the one reported. The file system is asked only when a
    // name and a data holder are there and overwriting is not allowed.
    if (aFileName.isEmpty())
        code = SLE_NoFileName;
    else if (!aDataHolderAssigned)
        code = SLE_NoDataHolder;
    else if (!aOverwrite && FileExists(aFileName))
        code = SLE_FileExists;
    if (code != SLE_NoError)
        DoSaveError(code);
    return code;
}

TSavedFajlTypes TSaveAndLoader::SelectSaveFileType(TDeviceFajlSaveLoadSettings& aSettings, const QString& aFileName)
{
    // Also the answer for an extension that matches nothing below: with dsft_AutoByExt,
    // "table.dat" is written as the program's own kind.
    TSavedFajlTypes kind = sft_SysDefFile;
    switch (aSettings.DefaultSaveFileType()) {
    case dsft_SysDefFile: kind = sft_SysDefFile; break;
    case dsft_XMLFile: kind = sft_XMLFile; break;
    case dsft_CSVFile: kind = sft_CSVFile; break;
    case dsft_TEXTFile: kind = sft_TEXTFile; break;
    case dsft_AutoByExt: {
        // The own extension goes first: it may be ".xml" itself.
        const QString ext = ExtractFileExt(aFileName).toUpper();
        // Both sides are compared in capitals and with their point, so ".xml" and ".XML" are the
        // same.
        if (ext.isEmpty() || ext == aSettings.DefaultFileExt().toUpper())
            kind = sft_SysDefFile;
        else if (ext == QLatin1String(".XML"))
            kind = sft_XMLFile;
        else if (ext == QLatin1String(".CSV"))
            kind = sft_CSVFile;
        else if (ext == QLatin1String(".TXT"))
            kind = sft_TEXTFile;
        break;
    }
    }
    // The choice is left in the settings too, so the caller's object changes even when the save
    // fails later.
    aSettings.SetSavedFileType(kind);
    return kind;
}

const TMyLocalSettingsInfo* TSaveAndLoader::EffectiveLocalSettings(TOwnedPtr<TMyLocalSettingsInfo>& aFallback) const
{
    // A fallback belongs to the caller's smart pointer, so the returned pointer is good only as
    // long as aFallback lives. With settings of its own the loader leaves aFallback untouched.
    if (FLocalSettings)
        return FLocalSettings;
    // A writer whose formats went away writes the user's, in the header and in the data alike.
    aFallback = CreateOwned<TMyLocalSettingsInfo>(nullptr);
    return aFallback.get();
}

TFormatSettings TSaveAndLoader::FileFormatSettings() const
{
    TOwnedPtr<TMyLocalSettingsInfo> fallback;
    // Returned by value, so the result outlives the fallback, which is freed at the end of this
    // function.
    return FileFormatSettingsOf(*EffectiveLocalSettings(fallback));
}

void TSaveAndLoader::AddDeviceDatasToXMLNode(pugi::xml_node aHeader, const TFormatSettings& aFormat,
                                             const QString& aDateFormat) const
{
    // A writer whose identity went away writes an empty one, so the file stays readable.
    TOwnedPtr<TDeviceIdentData> fallback;
    const TDeviceIdentData* ident = FDeviceInfo;
    if (!ident) {
        fallback = CreateOwned<TDeviceIdentData>(nullptr);
        fallback->SetFactoryNameAutoComplementByFactoryID(false);
        fallback->SetDeviceTypeNameAutoComplementByDeviceTypeID(false);
        fallback->ClearInit();
        ident = fallback.get();
    }
    const pugi::xml_node deviceDatas = AppendChildElement(aHeader, Tag(tagDeviceDatas));
    const pugi::xml_node factoryInfo = AppendChildElement(deviceDatas, Tag(tagFactoryInfo));
    SetAttributeText(factoryInfo, Tag(tagFactoryID), QString::number(ident->FactoryID()));
    SetAttributeText(factoryInfo, Tag(tagFactoryName), ident->FactoryName());
    const pugi::xml_node typeInfo = AppendChildElement(deviceDatas, Tag(tagTypeInfo));
    SetAttributeText(typeInfo, Tag(tagTypeID), QString::number(ident->TypeID()));
    SetAttributeText(typeInfo, Tag(tagTypeName), ident->TypeName());
    AppendTextElement(deviceDatas, Tag(tagSerialNumber), ident->SerialNumber());
    AppendTextElement(deviceDatas, Tag(tagDevID), QString::number(ident->DevID()));
    AppendTextElement(deviceDatas, Tag(tagTag), ident->Tag());
    AppendTextElement(deviceDatas, Tag(tagDescriptor), ident->Descriptor());
    AppendTextElement(deviceDatas, Tag(tagMessages), ident->Messages());
    // A date that is not a finite number has no calendar form; its element is still written, but
    // empty.
    const TDateTime date = ident->Date();
    AppendTextElement(deviceDatas, Tag(tagDeviceDate),
                      std::isfinite(date) ? FormatDateTime(aDateFormat, date, aFormat) : QString());
    const TDevInfoDevStaticControllersFwVersionsType& fw = ident->DevFwInfo();
    // Without a main version the element is left out, and ReadDeviceDatas then sets no firmware
    // data.
    if (HasFwInfo(fw)) {
        const pugi::xml_node fwInfo = AppendChildElement(deviceDatas, FwInfoDataName);
        SetAttributeText(fwInfo, FwMainAttr, FwVersionText(fw.MainCFwVer, true));
        // An unused sub-controller gets no attribute, which is how the reader tells it from a used
        // one.
        for (const TSubControllerRef& sub : SubControllers)
            if (fw.*sub.Used)
                SetAttributeText(fwInfo, QString::fromLatin1(sub.Attr), FwVersionText(fw.*sub.Version, false));
    }
}

pugi::xml_node TSaveAndLoader::AddHeaderToXMLNode(pugi::xml_node aRoot, const TDeviceFajlSaveLoadSettings& aSettings,
                                                  TSavedFajlTypes aFileType, const QString& aModuleVersion,
                                                  Integer aRecordNumber) const
{
    // Without a root nothing is made, and the empty node tells the caller so.
    if (!aRoot)
        return {};
    TOwnedPtr<TMyLocalSettingsInfo> fallback;
    const TMyLocalSettingsInfo* settings = EffectiveLocalSettings(fallback);
    // In fs just the two separators follow the user's formats. The rest stays invariant, so the
    // header does not vary with the regional settings of the machine.
    TFormatSettings fs = TFormatSettings::Invariant();
    fs.DateSeparator = settings->DateSeparator();
    fs.TimeSeparator = settings->TimeSeparator();

    const pugi::xml_node header = AppendChildElement(aRoot, Tag(tagHeader));
    AppendTextElement(header, Tag(tagTitle), aSettings.Title());
    if (aSettings.VersionNumberIncludeOn())
        AppendTextElement(header, Tag(tagVersion), aSettings.VersionNumber());
    AppendTextElement(header, Tag(tagModuleVersion), aModuleVersion);
    // The formats go into the file itself: ReadHeaderFromXMLNode takes them first and reads the
    // dates of the file with them.
    AddLocalSettingsToXMLNode(settings, header);
    // Taken once for both attributes: two calls around midnight could pair the date of one day
    // with the time of the next.
    const TDateTime now = Now();
    const pugi::xml_node creation = AppendChildElement(header, Tag(tagCreation));
    SetAttributeText(creation, Tag(tagDate), FormatDateTime(settings->DateFormat(), now, fs));
    SetAttributeText(creation, Tag(tagTime), FormatDateTime(settings->TimeFormat(), now, fs));
    // The device data marks the program's own kind; LoadFileTypeByContent tells it from plain XML
    // by this element.
    if (aFileType == sft_SysDefFile)
        AddDeviceDatasToXMLNode(header, fs, settings->DateFormat());
    AppendTextElement(header, Tag(tagRecordNumber), QString::number(aRecordNumber));
    // Left empty, but it has to exist: SetHeaderCRCChecksum fills the element and does not make
    // one.
    AppendTextElement(header, Tag(tagCRCChecksum), QString());
    return header;
}

bool TSaveAndLoader::SetHeaderCRCChecksum(pugi::xml_node aHeader, LongWord aCRC)
{
    const pugi::xml_node crc = ChildByName(aHeader, Tag(tagCRCChecksum));
    return crc && SetNodeText(crc, TCRC32Core::LongwordToHex(aCRC, false));
}

bool TSaveAndLoader::UpdateXmlCRCChecksum(pugi::xml_document& aDoc)
{
    const pugi::xml_node header = ChildByName(aDoc.document_element(), Tag(tagHeader));
    const pugi::xml_node crc = ChildByName(header, Tag(tagCRCChecksum));
    // The checksum cannot cover its own digits, so it is taken with the element empty.
    // XmlCRCChecksumMatches empties the element in the same way before it compares.
    if (!crc || !SetNodeText(crc, QString()))
        return false;
    // Made at the first call and kept, so that later calls do not build it again.
    static const TCRC32Core generator;
    return SetHeaderCRCChecksum(header, generator.GetXmlCRC32(&aDoc));
}

Integer TSaveAndLoader::SaveCountErrorCode(Integer aWritten, Integer aSelected)
{
    // 9 written of 10 selected gives SLE_FewerWritten, 11 of 10 gives SLE_MoreWritten.
    if (aWritten == aSelected)
        return SLE_NoError;
    return aWritten < aSelected ? SLE_FewerWritten : SLE_MoreWritten;
}

Integer TSaveAndLoader::SaveXmlDocument(const pugi::xml_document& aDoc, const QString& aFileName)
{
    QString reason;
    if (XmlSaveToFile(aDoc, aFileName, nullptr, TXmlFormat::Indented, &reason))
        return SLE_NoError;
    // The error is reported here as well as returned; a caller that reports it again would raise
    // the event twice.
    DoSaveNotWritten(reason);
    return SLE_FileNotWritten;
}

QString TSaveAndLoader::SaveTargetName(const TDeviceFajlSaveLoadSettings& aSettings, const QString& aFileName,
                                       TSavedFajlTypes aKind)
{
    // A name with an extension stays as typed, even when it does not fit the kind. An empty name
    // stays empty, so that CheckSaveFile still sees it as missing.
    if (aFileName.isEmpty() || !ExtractFileExt(aFileName).isEmpty())
        return aFileName;
    switch (aKind) {
    case sft_XMLFile: return aFileName + QStringLiteral(".XML");
    case sft_CSVFile: return aFileName + QStringLiteral(".CSV");
    // DefaultFileExt has to bring its own point, as none is put in between.
    default: return aFileName + aSettings.DefaultFileExt();
    }
}

Integer TSaveAndLoader::SaveSelectedEntries(TDeviceFajlSaveLoadSettings& aSettings, const QString& aTarget,
                                            TSavedFajlTypes aKind, Integer aTotal, Integer aSelected, bool aEmpty,
                                            const std::function<QByteArray(Integer& Written)>& aWrite)
{
    // Counted before anything is written: a save with nothing to write leaves the old file as it was.
    if (aSelected == 0) {
        // An empty holder and an empty selection are told apart by their codes. The completion
        // event follows on this way out as on the others, so a listener can rely on it to end a
        // progress display.
        DoSaveError(aEmpty ? SLE_DataHolderEmpty : SLE_NothingSelected);
        DoSaveComplete(0);
        return 0;
    }
    DoSaveProgress(aTotal, 0);
    Integer written = 0;
    // The writer builds the whole file in memory and tells through written how many entries it
    // holds. The target is not touched before that is done.
    const QByteArray bytes = aWrite(written);
    // A writer that could not make the file gives nothing: the old file stays.
    QString reason;
    // With empty bytes nothing is saved and the reason stays empty too; FileNotWrittenLine then
    // falls back to its general text.
    if (bytes.isEmpty() || !AtomicSaveFile(aTarget, bytes, nullptr, &reason)) {
        DoSaveNotWritten(reason);
        DoSaveComplete(0);
        return 0;
    }
    if (aKind != sft_CSVFile)
        aSettings.SetSavedFileType(aKind);
    // A differing count does not undo the save: with 9 written of 10 selected the file is in
    // place, SLE_FewerWritten is reported and the completion still carries 9.
    if (const Integer code = SaveCountErrorCode(written, aSelected); code != SLE_NoError)
        DoSaveError(code);
    DoSaveComplete(written);
    return written;
}

// Joins the file from three pieces: the printed document up to the mark, the items one by one, and
// the printed rest from the end tag of the data element on. An empty result means that the pieces
// could not be joined, which SaveSelectedEntries reports as a file not written. Written is the
// number of items printed.
QByteArray TSaveAndLoader::WriteXmlItems(
    const TDeviceFajlSaveLoadSettings& aSettings, TSavedFajlTypes aKind, const QString& aRootName,
    const QString& aModuleVersion, const QString& aDataName, Integer aTotal, Integer aSelected,
    const std::function<bool(Integer Index)>& aIsSelected,
    const std::function<void(TXmlDirectPrinter& Item, Integer Index, Cardinal& CRC)>& aWriteItem, Integer& Written)
{
    pugi::xml_document doc;
    const pugi::xml_node root = AppendChildElement(doc, aRootName);
    // The header is made before the items, so it announces the number selected and not the number
    // written. SaveSelectedEntries reports a difference between the two.
    const pugi::xml_node header = AddHeaderToXMLNode(root, aSettings, aKind, aModuleVersion, aSelected);
    pugi::xml_node data = AppendChildElement(root, aDataName);
    // The checksum is known only after the items: the header is printed with a stand-in of the same length
    // (8 digits) that is overwritten at the end.
    const bool withCRC = aSettings.CRCCheckSumOn();
    // With the checksum off the element stays empty, and a reader then finds no checksum in the
    // file.
    if (withCRC)
        SetHeaderCRCChecksum(header, 0);
    // The items are printed straight into the file's bytes at their depth, without a tree: a table of tens of
    // thousands of pairs would otherwise cost a node, its attributes and a print of its own per pair. The
    // document is printed once with a mark in the data element, and the items go in the mark's place. Text in
    // the tree has its '<' escaped, so only the data element's own text before its end tag prints as this.
    unsigned depth = 0;
    // Counts the elements above the data element. It hangs directly below the root, so the loop
    // ends at the document with a depth of 1; the items are then opened at level 2.
    for (pugi::xml_node n = data.parent(); n && n.type() != pugi::node_document; n = n.parent())
        ++depth;
    const QByteArray mark = QByteArrayLiteral("#items#");
    data.text().set(mark.constData());
    const QByteArray printed = XmlSaveToBytes(doc, TXmlFormat::Indented);
    const qsizetype at = printed.indexOf(mark + "</" + aDataName.toUtf8() + ">");
    if (at < 0)
        return {};
    QByteArray bytes;
    // An estimate of 128 bytes per item that spares repeated growth; longer items just cost
    // further allocations. A negative count is taken as 0.
    bytes.reserve(printed.size() + static_cast<qsizetype>(std::max<Integer>(aSelected, 0)) * 128);
    bytes.append(printed.constData(), at).append('\n');
    // Elements' texts and attributes have their '<' escaped: the tag is the header's element.
    const QByteArray crcTag = QByteArrayLiteral("<CRC_Checksum>");
    // Searched while bytes holds just the part before the items, so the search is short. Later
    // appends do not move this position.
    const qsizetype crcAt = withCRC ? bytes.indexOf(crcTag) : -1;

    std::string line;
    TXmlDirectPrinter printer(line);
    // The checksum starts with all bits set and is inverted at the end, as is usual for CRC-32.
    // Each call of aWriteItem gets the value the item before left, so the result depends on the
    // order of the items.
    Cardinal crc = 0xFFFFFFFFu;
    Written = 0;
    for (Integer i = 0; i < aTotal; ++i) {
        if (aIsSelected(i)) {
            // The printer writes into line, so it is emptied for each item; otherwise the items
            // before would be added to the file again.
            line.clear();
            printer.Open("Item", depth + 1);
            aWriteItem(printer, i, crc);
            printer.CloseEmpty();
            bytes.append(line.data(), static_cast<qsizetype>(line.size()));
            ++Written;
        }
        // Reported for entries that are not selected too, so the position moves evenly through the
        // table. The last call gives aTotal - 1.
        DoSaveProgress(aTotal, i);
    }
    if (Written == 0) {
        // No item: the empty data element as the document prints it, the checksum over nothing ("00000000").
        data.remove_child(data.first_child());
        return XmlSaveToBytes(doc, TXmlFormat::Indented);
    }
    if (withCRC) {
        // The inverted value is final. It has to have 8 digits, because it overwrites the 8 zeros
        // in place and must not shift the bytes behind them.
        const QByteArray digits = TCRC32Core::LongwordToHex(~crc, false).toUtf8();
        // If the checksum element prints under another name than crcTag holds, no file is made,
        // rather than one whose checksum is still zero.
        if (crcAt < 0 || digits.size() != 8)
            return {};
        // The tag has 14 characters: found at position 300, it puts the digits at 314 to 321.
        bytes.replace(crcAt + crcTag.size(), digits.size(), digits);
    }
    // In the printed document the end tag follows the mark on the same line and has no indentation
    // of its own. After the items it stands on a new line and gets two blanks per level, here 2 *
    // 1 = 2.
    bytes.append(QByteArray(2 * depth, ' '));
    bytes.append(printed.constData() + at + mark.size(), printed.size() - at - mark.size());
    return bytes;
}

QByteArray TSaveAndLoader::WriteTextLines(const QString& aHeadLine, Integer aTotal,
                                          const std::function<bool(Integer Index)>& aIsSelected,
                                          const std::function<QString(Integer Index)>& aLine, Integer& Written)
{
    const QString lineEnd = QStringLiteral("\r\n");
    // The head line is written even when no entry follows. Each line, the last one too, ends with
    // carriage return and line feed on any platform.
    QString text = aHeadLine + lineEnd;
    Written = 0;
    for (Integer i = 0; i < aTotal; ++i) {
        if (aIsSelected(i)) {
            text += aLine(i) + lineEnd;
            ++Written;
        }
        DoSaveProgress(aTotal, i);
    }
    // UTF-8 without a byte order mark; DecodeFileText reads files with and without one.
    return text.toUtf8();
}

// --- Reading ---

Integer TSaveAndLoader::CheckLoadFile(const QString& aFileName)
{
    // The error, the problem and the cancel request of the former load are cleared here. An old
    // request would otherwise stop the new load at its first progress step.
    FLastErrorCodeATLoad = SLE_NoError;
    FLastLoadProblem = TFileProblem::None;
    FLoadCancelRequested = false;
    Integer code = SLE_NoError;
    TFileProblem problem = TFileProblem::None;
    if (aFileName.isEmpty()) {
        // No kind of problem goes with this code, so the failure line takes the text of the code.
        code = SLE_NoFileName;
    } else if (DirectoryExists(aFileName)) {
        // A folder of that name is there, but it does not read as a file.
        code = SLE_FileUnreadable;
        problem = TFileProblem::Unreadable;
    } else if (!FileExists(aFileName)) {
        code = SLE_FileNotFound;
        problem = TFileProblem::Missing;
    }
    if (code != SLE_NoError)
        DoLoadError(code, problem);
    return code;
}

Integer TSaveAndLoader::ReadLoadFile(const QString& aFileName, qint64 aMaxBytes, QByteArray& aBytes)
{
    // Emptied first and filled at the very end, so after a failure aBytes is empty and a part of a
    // file cannot be taken for the whole.
    aBytes.clear();
    const auto fail = [this](Integer code, TFileProblem problem) {
        DoLoadError(code, problem);
        return code;
    };
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly))
        return fail(SLE_FileUnreadable, TFileProblem::Unreadable);
    // An ordinary file tells its size ahead, so one that is too big is refused without reading it.
    // A sequential device such as a pipe has no size to ask for and is checked in the loop.
    if (!file.isSequential() && file.size() > aMaxBytes)
        return fail(SLE_TooManyEntries, TFileProblem::TooBig);
    // In blocks, so that a file that grows or has no size never costs more than the bound.
    constexpr qint64 BlockSize = 64 * 1024;
    QByteArray bytes;
    for (;;) {
        const QByteArray block = file.read(BlockSize);
        // Checked before the block itself: a failed read gives an empty block too and would
        // otherwise pass as the end of the file.
        if (file.error() != QFileDevice::NoError)
            return fail(SLE_FileUnreadable, TFileProblem::Unreadable);
        if (block.isEmpty())
            break;
        // Checked before the block is added. With a bound of 100000 the first block of 65536 fits,
        // but a second full one would make 131072, so the file is refused. A file of exactly
        // aMaxBytes is still taken.
        if (bytes.size() + block.size() > aMaxBytes)
            return fail(SLE_TooManyEntries, TFileProblem::TooBig);
        bytes += block;
    }
    aBytes = bytes;
    return SLE_NoError;
}

TLoadedFajlTypes TSaveAndLoader::LoadFileTypeByExt(const TDeviceFajlSaveLoadSettings& aSettings,
                                                   const QString& aFileName)
{
    const QString ext = ExtractFileExt(aFileName).toUpper();
    // A name without an extension has no known kind here, whereas SelectSaveFileType takes it as
    // the program's own.
    if (ext.isEmpty())
        return lft_Unknown;
    // The own extension wins over the fixed ones, in the same order as for saving.
    if (ext == aSettings.DefaultFileExt().toUpper())
        return lft_SysDefFile;
    if (ext == QLatin1String(".XML"))
        return lft_XMLFile;
    if (ext == QLatin1String(".CSV"))
        return lft_CSVFile;
    if (ext == QLatin1String(".TXT"))
        return lft_TEXTFile;
    return lft_Unknown;
}

TLoadedFajlTypes TSaveAndLoader::LoadFileTypeByContent(const QString& aFileName, const QString& aRootName)
{
    QFile file(aFileName);
    if (aRootName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return lft_Unknown;
    // The start of the file is searched as plain text without parsing, so a damaged file can still
    // get a kind; the parse finds the damage later.
    const QString head = QString::fromUtf8(file.read(ContentProbeSize));
    if (!head.contains(aRootName))
        return lft_Unknown;
    // AddHeaderToXMLNode writes this element for sft_SysDefFile only, so it tells the two kinds
    // apart.
    return head.contains(Tag(tagDeviceDatas)) ? lft_SysDefFile : lft_XMLFile;
}

Integer TSaveAndLoader::LoadXmlDocument(pugi::xml_document& aDoc, const QString& aFileName)
{
    // Emptied at once, so that a failed open does not leave the content of an earlier file in
    // aDoc.
    aDoc.reset();
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        DoLoadError(SLE_FileUnreadable, TFileProblem::Unreadable);
        return SLE_FileUnreadable;
    }
    QByteArray bytes;
    // Reads without a size bound; a caller that needs one can use ReadLoadFile and ParseXmlBytes
    // instead.
    if (!ReadDeviceThroughBuffer(file, bytes, std::numeric_limits<qint64>::max())) {
        DoLoadError(SLE_FileUnreadable, TFileProblem::Unreadable);
        return SLE_FileUnreadable;
    }
    return ParseXmlBytes(aDoc, bytes);
}

Integer TSaveAndLoader::ParseXmlBytes(pugi::xml_document& aDoc, const QByteArray& aBytes)
{
    const TXmlLoadResult result = XmlLoadFromBytes(aDoc, aBytes);
    if (result)
        return SLE_NoError;
    // The code is the same for each parse failure; the problem is worked out from the bytes and
    // the parser's result and gives the user the closer reason.
    DoLoadError(SLE_FileUnreadable, XmlBytesProblem(aBytes, result));
    return SLE_FileUnreadable;
}

Integer TSaveAndLoader::ReadHeaderFromXMLNode(pugi::xml_node aRoot, const TDeviceFajlSaveLoadSettings& aSettings,
                                              bool aDeviceDatasRequired, TDevFajlHeaderData& aHeader)
{
    // Each refusal leaves before the commit at the end, so aHeader, FLoadedFileInfo and
    // FLoadedDeviceInfo keep what they held.
    const auto refuse = [this] {
        DoLoadError(SLE_HeaderIncomplete);
        return SLE_HeaderIncomplete;
    };
    const pugi::xml_node header = ChildByName(aRoot, Tag(tagHeader));
    if (!header)
        return refuse();

    TDevFajlHeaderData data;
    data.Title = NodeText(ChildByName(header, Tag(tagTitle)));
    // A missing version element is accepted, an empty one is not. When the settings leave the
    // version out, it is not read, and the allowance for the first format below does not apply.
    if (aSettings.VersionNumberIncludeOn()) {
        if (const pugi::xml_node version = ChildByName(header, Tag(tagVersion))) {
            data.Version = NodeText(version);
            if (data.Version.isEmpty())
                return refuse();
        }
    }
    // Files of the first format may lack the module version and the formats.
    const bool firstFormat = data.Version == OldFormatVersion;
    data.ModuleVersion = NodeText(ChildByName(header, Tag(tagModuleVersion)));
    if (data.ModuleVersion.isEmpty() && !firstFormat)
        return refuse();

    QChar decimalSeparator, listSeparator;
    QString dateFormat, timeFormat;
    // The file's own formats go before the user's. A first-format file that lacks them is read
    // with the result of FileFormatSettings.
    if (ReadLocalSettingsFromXMLNode(header, decimalSeparator, listSeparator, dateFormat, timeFormat)) {
        data.FormatSettings = FileFormatSettingsOf(decimalSeparator, listSeparator, dateFormat, timeFormat);
    } else if (firstFormat) {
        data.FormatSettings = FileFormatSettings();
    } else {
        return refuse();
    }
    // Taken from the format settings and not from the local texts above, which need not be filled
    // when the first format falls back to the user's formats.
    data.DateFormat = data.FormatSettings.ShortDateFormat;
    data.TimeFormat = data.FormatSettings.LongTimeFormat;

    const pugi::xml_node creation = ChildByName(header, Tag(tagCreation));
    // The element has to be there, but its date may be unreadable: CreateDateValid is then not set
    // and the load goes on.
    if (!creation)
        return refuse();
    TDateTime creationDate = 0;
    if (TryStrToDateTimeByFormat(AttributeText(creation, Tag(tagDate)), data.DateFormat, creationDate)) {
        TDateTime creationTime = 0;
        // Date and time add up as whole and fractional days: 45000 and 0.25 give 45000.25. An
        // unreadable time leaves the date alone.
        if (TryStrToDateTimeByFormat(AttributeText(creation, Tag(tagTime)), data.TimeFormat, creationTime))
            creationDate += creationTime;
        data.CreateDateValid = true;
        data.CreateDate = creationDate;
    }

    const pugi::xml_node deviceDatas = ChildByName(header, Tag(tagDeviceDatas));
    // Refused only for a caller that insists on device data; any other caller learns from
    // DeviceDatasPresent whether it was there.
    if (!deviceDatas && aDeviceDatasRequired)
        return refuse();
    data.DeviceDatasPresent = bool(deviceDatas);
    // The file's own names stay as written: no completion, and the serial number is not tied to the id.
    TOwnedPtr<TDeviceIdentData> ident = CreateOwned<TDeviceIdentData>(nullptr);
    ident->SetFactoryNameAutoComplementByFactoryID(false);
    ident->SetDeviceTypeNameAutoComplementByDeviceTypeID(false);
    ident->ClearInit();
    ident->SetDevSerialNumberEQDevID(false);
    if (deviceDatas)
        ReadDeviceDatas(deviceDatas, data.DateFormat, *ident);

    const pugi::xml_node recordNumberNode = ChildByName(header, Tag(tagRecordNumber));
    data.RecordNumberPresent = bool(recordNumberNode);
    // The bound is the largest Integer. A missing, unreadable or larger number leaves the field at
    // its initial value, while RecordNumberPresent still tells whether the element was there.
    if (const auto recordNumber = ReadDecimal(NodeText(recordNumberNode)); recordNumber && *recordNumber <= 0x7FFFFFFF)
        data.RecordNumber = static_cast<Integer>(*recordNumber);
    // An empty or unreadable checksum does not refuse the header. CRCValid is then not set, and
    // XmlCRCChecksumMatches answers false.
    if (const auto crc = ReadHex32(NodeText(ChildByName(header, Tag(tagCRCChecksum))))) {
        data.CRCValid = true;
        data.CRC = *crc;
    }

    // The whole header was read: commit.
    TOwnedPtr<TLoadedFileInfo> fileInfo = CreateOwned<TLoadedFileInfo>(nullptr);
    // The values are gathered in a temporary object, so the Assign below raises at most one
    // OnChanged on FLoadedFileInfo, with all values in place.
    fileInfo->SetTitle(data.Title);
    fileInfo->SetVersionNumber(data.Version);
    fileInfo->SetModuleVersionNumber(data.ModuleVersion);
    if (data.CreateDateValid)
        fileInfo->SetCreateDate(data.CreateDate);
    if (!FLoadedFileInfo)
        FLoadedFileInfo = Create<TLoadedFileInfo>(this);
    FLoadedFileInfo->Assign(fileInfo.get());
    // Cleared even when the file has no device data, so that the identity from an earlier file
    // does not remain.
    ClearLoadedDeviceInfo();
    if (deviceDatas)
        FLoadedDeviceInfo->Assign(ident.get());
    aHeader = data;
    return SLE_NoError;
}

bool TSaveAndLoader::AcceptLoadedDeviceInfo()
{
    // The event comes first, also when no match is asked for, so a handler sees the loaded
    // identity in either case. ReadHeaderFromXMLNode has to have filled FLoadedDeviceInfo before.
    DoLoadedDeviceInfo();
    if (!FMonitoringDeviceInfoIsMatchOn)
        return true;
    // The mismatch handler is asked only after the comparison has failed, and it can still let the
    // load go on.
    if (CheckLoadedDeviceInfoMatch(FLoadedDeviceInfo) || DoLoadedDevicesMismatch())
        return true;
    DoLoadError(SLE_DeviceMismatch);
    return false;
}

Integer TSaveAndLoader::LoadCountErrorCode(Integer aRead, Integer aRecordNumber)
{
    // A negative aRecordNumber means that the file announced none. With nothing read there are
    // three cases: no number, a number of 0, and a number that promised entries.
    if (aRead <= 0) {
        if (aRecordNumber < 0)
            return SLE_NoEntryNoRecordNumber;
        return aRecordNumber == 0 ? SLE_NoEntryRecordNumberZero : SLE_NoEntryRead;
    }
    if (aRecordNumber < 0)
        return SLE_RecordNumberMissing;
    if (aRecordNumber == aRead)
        return SLE_NoError;
    // 3 read of 5 announced gives SLE_FewerThanRecordNumber, 5 read of 3 gives
    // SLE_MoreThanRecordNumber.
    return aRecordNumber < aRead ? SLE_MoreThanRecordNumber : SLE_FewerThanRecordNumber;
}

bool TSaveAndLoader::XmlCRCChecksumMatches(pugi::xml_document& aDoc, const TDevFajlHeaderData& aHeader)
{
    // A file without a readable checksum counts as not matching; what follows from that is up to
    // the caller.
    if (!aHeader.CRCValid)
        return false;
    const pugi::xml_node header = ChildByName(aDoc.document_element(), Tag(tagHeader));
    const pugi::xml_node crc = ChildByName(header, Tag(tagCRCChecksum));
    // The header has to be read before this call: the checksum text is emptied here and stays
    // empty in aDoc, so reading the header of the same document again would find no checksum.
    if (!crc || !SetNodeText(crc, QString()))
        return false;
    static const TCRC32Core generator;
    return generator.GetXmlCRC32(&aDoc) == aHeader.CRC;
}

// ---------------------------------------------------------------------------------------------------------
// Texts of the line kinds

QString DecodeFileText(const QByteArray& Bytes)
{
    QByteArrayView bytes(Bytes);
    // The byte order mark is cut off before decoding, or the Latin-1 way below would turn its
    // three bytes into three characters at the start of the text.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoding takes place in this conversion to QString, so hasError has a meaning only after
    // it.
    const QString text = decoder(bytes);
    if (!decoder.hasError())
        return text;
    // Latin-1 has a character for each byte and so cannot fail: a lone byte 0xE9, which is not
    // valid UTF-8, becomes U+00E9.
    return QString::fromLatin1(bytes);
}

// Ends a line at a carriage return, a line feed or the pair of both, also when one text mixes
// them. Two line ends in a row give an empty line between them.
QStringList SplitLines(const QString& Text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = Text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = Text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << Text.mid(start, i - start);
        // The pair counts as one line end; without this step it would add an empty line.
        if (c == QLatin1Char('\r') && i + 1 < n && Text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // Text behind the last line end is a line of its own. A text that closes with a line end gets
    // no empty line after it, and an empty text gives an empty list.
    if (start < n)
        lines << Text.mid(start);
    return lines;
}

QString SaveLoadErrorText(Integer ErrorCode)
{
    // QT_TRANSLATE_NOOP just marks a text for the translation tools. The lookup is done once at
    // the end and needs the same context name. The texts have no capital and no full stop, because
    // LoadFailureLine puts them into a sentence.
    const char* text = nullptr;
    switch (ErrorCode) {
    case SLE_NoError: text = QT_TRANSLATE_NOOP("SaveAndLoaders", "no error"); break;
    case SLE_FileNotFound:
        text = QT_TRANSLATE_NOOP("SaveAndLoaders", "the file does not exist or holds no line");
        break;
    case SLE_FileUnreadable:
        text =
            QT_TRANSLATE_NOOP("SaveAndLoaders", "the file cannot be read or is not well-formed (damaged or cut short)");
        break;
    case SLE_BadColumnHeader:
        text = QT_TRANSLATE_NOOP("SaveAndLoaders", "the first line is not the expected column header");
        break;
    case SLE_NoEntryRead:
        text = QT_TRANSLATE_NOOP("SaveAndLoaders", "no entry could be read although the file announces some");
        break;
    case SLE_NoEntryRecordNumberZero: text = QT_TRANSLATE_NOOP("SaveAndLoaders", "the file holds no entry"); break;
    case SLE_MoreThanRecordNumber:
        text = QT_TRANSLATE_NOOP("SaveAndLoaders", "the file holds more entries than it announces");
        break;
    case SLE_FewerThanRecordNumber:
        text = QT_TRANSLATE_NOOP("SaveAndLoaders", "the file holds fewer entries than it announces");
        break;
    case SLE_RecordNumberMissing:
        text = QT_TRANSLATE_NOOP("SaveAndLoaders", "the number of entries is missing from the header");
        break;
    case SLE_NothingApplied: text = QT_TRANSLATE_NOOP("SaveAndLoaders", "no entry of the file could be taken"); break;
    case SLE_DataElementMissing:
        text = QT_TRANSLATE_NOOP("SaveAndLoaders", "the data part of the file is missing");
        break;
    case SLE_RootMissing: text = QT_TRANSLATE_NOOP("SaveAndLoaders", "the file is not of the expected kind"); break;
    case SLE_NoEntryNoRecordNumber:
        text = QT_TRANSLATE_NOOP("SaveAndLoaders", "the file holds no entry and no number of entries");
        break;
    case SLE_TooManyEntries:
        text = QT_TRANSLATE_NOOP("SaveAndLoaders", "the file holds more entries than the device or table takes");
        break;
    case SLE_LoadCancelled: text = QT_TRANSLATE_NOOP("SaveAndLoaders", "the load was cancelled"); break;
    case SLE_NotATable: text = QT_TRANSLATE_NOOP("SaveAndLoaders", "the values of the file's pairs do not rise"); break;
    case SLE_UnitNotConvertible:
        text = QT_TRANSLATE_NOOP("SaveAndLoaders", "the file's values are in a unit that does not convert into the "
                                                   "device's");
        break;
    case SLE_HeaderIncomplete:
        text = QT_TRANSLATE_NOOP("SaveAndLoaders", "the file's header is missing or incomplete");
        break;
    case SLE_UnknownFileKind: text = QT_TRANSLATE_NOOP("SaveAndLoaders", "the file format is unknown"); break;
    case SLE_NoFileName: text = QT_TRANSLATE_NOOP("SaveAndLoaders", "no file name was given"); break;
    case SLE_NoDataHolder: text = QT_TRANSLATE_NOOP("SaveAndLoaders", "there is nothing to save from"); break;
    case SLE_DataHolderEmpty: text = QT_TRANSLATE_NOOP("SaveAndLoaders", "there is nothing to save"); break;
    case SLE_NothingSelected: text = QT_TRANSLATE_NOOP("SaveAndLoaders", "nothing is selected for saving"); break;
    case SLE_FewerWritten:
        text = QT_TRANSLATE_NOOP("SaveAndLoaders", "fewer entries were written than selected");
        break;
    case SLE_MoreWritten: text = QT_TRANSLATE_NOOP("SaveAndLoaders", "more entries were written than selected"); break;
    case SLE_FileExists: text = QT_TRANSLATE_NOOP("SaveAndLoaders", "the file exists and is not overwritten"); break;
    case SLE_FileNotWritten: text = QT_TRANSLATE_NOOP("SaveAndLoaders", "the file could not be written"); break;
    case SLE_SeparatorsEqual:
        text = QT_TRANSLATE_NOOP("SaveAndLoaders", "the decimal and the list separator are the same character");
        break;
    case SLE_NothingReadToSave:
        text = QT_TRANSLATE_NOOP("SaveAndLoaders", "none of the values selected was ever read from the device");
        break;
    case SLE_CRCMismatch:
        text = QT_TRANSLATE_NOOP("SaveAndLoaders", "the checksum does not match the data (the file was changed)");
        break;
    case SLE_DeviceMismatch: text = QT_TRANSLATE_NOOP("SaveAndLoaders", "the file belongs to another device"); break;
    case SLE_ParameterCheckFailed:
        text = QT_TRANSLATE_NOOP("SaveAndLoaders", "the loaded parameters did not pass the check before use");
        break;
    // Also catches a code that has no text of its own, so text is not null at the lookup.
    default: text = QT_TRANSLATE_NOOP("SaveAndLoaders", "unknown error"); break;
    }
    return QCoreApplication::translate("SaveAndLoaders", text);
}

TFileProblem FileProblemOfLoadError(Integer ErrorCode)
{
    // SLE_FileUnreadable stands for damage here, because ReadLoadFile and LoadXmlDocument report a
    // failed open or read as Unreadable themselves. The codes not listed have no kind of problem
    // and are shown through SaveLoadErrorText.
    switch (ErrorCode) {
    case SLE_FileNotFound: return TFileProblem::Missing;
    case SLE_FileUnreadable: return TFileProblem::Damaged;
    case SLE_RootMissing:
    case SLE_UnknownFileKind: return TFileProblem::NotThisKind;
    case SLE_CRCMismatch: return TFileProblem::Checksum;
    default: return TFileProblem::None;
    }
}

QString FileNotWrittenLine(const QString& FileName, const QString& SystemReason)
{
    // Without a reason the sentence below would end in an empty place, so the text of the code is
    // used.
    if (SystemReason.isEmpty())
        return LoadFailureLine(FileName, SLE_FileNotWritten, TFileProblem::None);
    // Both texts go in with one call of arg: a file name that contains "%2" is kept as it is and
    // not taken for the place of the reason.
    return QCoreApplication::translate("SaveAndLoaders", "The file \"%1\" could not be written: %2.")
        .arg(FileName, SystemReason);
}

QString FileSavedLine(const QString& FileName)
{
    return QCoreApplication::translate("SaveAndLoaders", "Saved to the file \"%1\".").arg(FileName);
}

QString LoadFailureLine(const QString& FileName, Integer ErrorCode, TFileProblem Problem, const QString& KindName)
{
    // A known problem goes before the code, whose text is used only when there is none. KindName
    // matters on this way only.
    if (Problem != TFileProblem::None)
        return FileProblemLine(FileName, Problem, KindName);
    // For "a.xml" and SLE_LoadCancelled the untranslated line reads: The file "a.xml": the load
    // was cancelled.
    return QCoreApplication::translate("SaveAndLoaders", "The file \"%1\": %2.")
        .arg(FileName, SaveLoadErrorText(ErrorCode));
}
