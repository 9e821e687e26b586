// The holder of the second parameter model, its definition block, and the settings that take the device
// version from one bound parameter.
#include "foundation/BaseValueConverter.h"
#include "foundation/UnitCodeTableComp.h"
#include "parameters/ParamXmlAttributes.h"
#include "parameters/ParameterHolderV3.h"
#include "platform/DateUtils.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

#include <QBuffer>
#include <QFileDevice>
#include <QFile>

#include <cmath>

using namespace ParameterHolderV3;

namespace {

// Keeps a parameter collection together with the device version its items are checked against, and
// writes or reads the whole collection as an XML block. The version settings look up one item by
// number and digit, listen to it through a link, and turn its value into a version. A changed
// version goes from the settings to the holder, which tells the collection's links and then its
// own event. Loading fills a scratch collection and hands its items over only when the counts
// match. The file and byte array methods are wrappers around SaveToStream and LoadFromStream.
const QString kRootName = QStringLiteral("Parameter_Settings_Data_Block");

QString VersionText(const TPHVersionType& aVersion)
{
    return QStringLiteral("%1.%2.%3").arg(aVersion.Major).arg(aVersion.Minor).arg(aVersion.Release);
}

// A child's text as an integer or a Boolean; false (nothing written) when absent or not converting.
bool ChildInteger(pugi::xml_node aNode, const char* aName, Integer& aValue)
{
    pugi::xml_node child = aNode.child(aName);
    return child && TryStrToInt(NodeText(child).trimmed(), aValue);
}

bool ChildBool(pugi::xml_node aNode, const char* aName, bool& aValue)
{
    pugi::xml_node child = aNode.child(aName);
    if (!child)
        return false;
    // Only the two words count, in any case: TRUE gives true, while 1 or an empty element returns
    // false and leaves aValue as it was.
    const QString text = NodeText(child).trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        aValue = true;
    else if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        aValue = false;
    else
        return false;
    return true;
}

// A missing or unreadable count becomes 0, and LoadFromDocument then takes the list only if no
// entry was accepted from it.
Integer RecordNumber(pugi::xml_node aNode)
{
    Integer value = 0;
    return ParamXml::ReadInteger(aNode, QStringLiteral("Record_Number"), value) ? value : 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TParameterHolderCompPHSettingsCustom

TParameterHolderCompPHSettingsCustom::TParameterHolderCompPHSettingsCustom(TComponent* AOwner)
    : TCompSettingsPBase(AOwner)
{
    SetName(QStringLiteral("ParameterHolderCompPHSettings"));
}

TParameterHolderCompPHSettingsCustom::~TParameterHolderCompPHSettingsCustom()
{
    FDestroyProgressing = true;
    // After BeforeDestruction the item is normally null here. If one is still bound, it must drop
    // the link before the link is freed, or it would keep a pointer to a dead object.
    if (FParameterItem)
        FParameterItem->UnRegisterLink(FParameterItemLink);
    FParameterItem = nullptr;
    Free(FParameterItemLink);
    FParameterItemLink = nullptr;
}

void TParameterHolderCompPHSettingsCustom::AfterConstruction()
{
    TCompSettingsPBase::AfterConstruction();
    // The link has to exist before SetParameterHolder runs at the end, because binding an item
    // registers this link with it.
    FParameterItemLink = Create<TParamItemEventLink>(this);
    FParameterItemLink->OnChanged = [this](TObject*) { TakeVersionFromParameter(); };
    // An item that goes is forgotten; the hand-set version answers again.
    FParameterItemLink->OnBeforeDestroy = [this](TObject* Sender) {
        if (Sender == FParameterItem)
            FParameterItem = nullptr;
    };
    if (auto* holder = dynamic_cast<TParameterHolderV3*>(Owner()))
        SetParameterHolder(holder);
}

void TParameterHolderCompPHSettingsCustom::BeforeDestruction()
{
    FDestroyProgressing = true;
    SetParameterHolder(nullptr);
    TCompSettingsPBase::BeforeDestruction();
}

void TParameterHolderCompPHSettingsCustom::SetParameterNumberID(Integer Value)
{
    if (Value == FSParameterNumberID)
        return;
    FSParameterNumberID = Value;
    DoChanged();
}

void TParameterHolderCompPHSettingsCustom::SetParameterItemID(Integer Value)
{
    if (Value == FSParameterID)
        return;
    FSParameterID = Value;
    DoChanged();
}

void TParameterHolderCompPHSettingsCustom::SetParameterDigit(TParamDigitSType Value)
{
    if (Value == FSParameterDigit)
        return;
    FSParameterDigit = Value;
    DoChanged();
}

void TParameterHolderCompPHSettingsCustom::SetInitAtLoad(bool Value)
{
    if (Value == FSInitAtLoad)
        return;
    FSInitAtLoad = Value;
    DoChanged();
}

void TParameterHolderCompPHSettingsCustom::SetActualVersion(Cardinal Value)
{
    if (Value == FActualVersionValue)
        return;
    FActualVersionValue = Value;
    DoChanged();
}

// Order matters here: the old item gives up the link first, then the new holder is stored and
// watched, and only then is its item looked up, as RebindVersionParameterItem reads
// FParameterHolder. Null just ends the binding.
void TParameterHolderCompPHSettingsCustom::SetParameterHolder(TParameterHolderV3* Value)
{
    if (Value == FParameterHolder)
        return;
    if (FParameterHolder)
        FParameterHolder->RemoveFreeNotification(this);
    BindVersionParameterItem(nullptr);
    FParameterHolder = Value;
    if (Value) {
        Value->FreeNotification(this);
        RebindVersionParameterItem();
    }
}

void TParameterHolderCompPHSettingsCustom::BindVersionParameterItem(TBaseParamItem* aItem)
{
    // This return also ends a loop: DoChanged rebinds, and a rebind that finds the same item must
    // not register the link twice or read the version again.
    if (aItem == FParameterItem)
        return;
    if (FParameterItem)
        FParameterItem->UnRegisterLink(FParameterItemLink);
    FParameterItem = aItem;
    if (aItem)
        aItem->RegisterLink(FParameterItemLink);
    if (!HasState(csLoading) && !FDestroyProgressing)
        TakeVersionFromParameter();
}

void TParameterHolderCompPHSettingsCustom::RebindVersionParameterItem()
{
    if (!FParameterHolder || FDestroyProgressing)
        return;
    TParameterItemsPHV3* items = FParameterHolder->Parameters();
    // The number and the digit together pick the item. If none matches, null is bound, so the link
    // does not stay with the item of the former number.
    BindVersionParameterItem(
        items ? items->GetItemByParamNumberIDAndParamDigitSType(FSParameterNumberID, FSParameterDigit) : nullptr);
}

void TParameterHolderCompPHSettingsCustom::TakeVersionFromParameter()
{
    if (!FParameterHolder || !FParameterItem || FEventLocked)
        return;
    FEventLocked = true;
    bool taken = false;
    Cardinal version = 0;
    if (auto* i = dynamic_cast<TIntegerParamItem*>(FParameterItem)) {
        // A version is unsigned, so a negative value counts as 0 instead of wrapping round: -1
        // would otherwise become 4294967295.
        version = i->Value() < 0 ? 0 : static_cast<Cardinal>(i->Value());
        taken = true;
    } else if (auto* b = dynamic_cast<TByteParamItem*>(FParameterItem)) {
        version = b->Value();
        taken = true;
    } else if (auto* f = dynamic_cast<TFloatParamItem*>(FParameterItem)) {
        const double value = f->Value();
        // Written as !(value > 0), the test sends NaN to 0 together with zero and negative values.
        // From 4294967295 up the result is held at the largest Cardinal, because converting a
        // double beyond the range is undefined in C++. Between them the fraction is cut off, not
        // rounded: 12.9 gives 12.
        version = !(value > 0) ? 0 : value >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<Cardinal>(std::trunc(value));
        taken = true;
    }
    // An item of another type leaves taken false and the former version standing. An equal version
    // stays silent, so repeated writes of the same value do not raise change events.
    if (taken && version != FVersionValueFromParam) {
        FVersionValueFromParam = version;
        DoChanged();
    }
    FEventLocked = false;
}

// One setting can announce itself twice. A new number ID calls the base first, then binds the new
// item; if that item gives another version, TakeVersionFromParameter calls DoChanged once more.
// The inner call finds the same item and FEventLocked set, so it stops there, and the outer read
// afterwards meets an unchanged version.
void TParameterHolderCompPHSettingsCustom::DoChanged()
{
    TCompSettingsPBase::DoChanged();
    RebindVersionParameterItem();
    // Settings stored with a form take their version at the end of loading, if at all.
    if (!HasState(csLoading))
        TakeVersionFromParameter();
}

void TParameterHolderCompPHSettingsCustom::Loaded()
{
    TCompSettingsPBase::Loaded();
    // An item already bound during loading is left as it is by this call, so FSInitAtLoad decides
    // whether its version is read now or waits for the next change.
    RebindVersionParameterItem();
    if (FSInitAtLoad)
        TakeVersionFromParameter();
}

void TParameterHolderCompPHSettingsCustom::Notification(TComponent* AComponent, TOperation Operation)
{
    TCompSettingsPBase::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FParameterHolder) {
        // The holder is on its way out, so the fields are cleared directly; SetParameterHolder
        // would still call RemoveFreeNotification on it.
        if (FParameterItem)
            FParameterItem->UnRegisterLink(FParameterItemLink);
        FParameterItem = nullptr;
        FParameterHolder = nullptr;
    }
}

void TParameterHolderCompPHSettingsCustom::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TParameterHolderCompPHSettingsCustom*>(Dest);
    if (!dest) {
        TCompSettingsPBase::AssignTo(Dest);
        return;
    }
    // The fields are written past their setters so that the target changes once, in DoChanged at
    // the end. The bound item and the version read from it are not copied: the target looks up an
    // item in its own holder.
    dest->FSParameterNumberID = FSParameterNumberID;
    dest->FSParameterID = FSParameterID;
    dest->FSParameterDigit = FSParameterDigit;
    dest->FSInitAtLoad = FSInitAtLoad;
    dest->FActualVersionValue = FActualVersionValue;
    dest->DoChanged();
}

// ---------------------------------------------------------------------------------------------------------
// TParameterHolderV3

TParameterHolderV3::TParameterHolderV3(TComponent* AOwner) : TMyComponent(AOwner)
{
    // The collection is made before the settings, because these bind to their owner in
    // AfterConstruction and look for their item in it.
    FParameters = Create<TParameterItemsPHV3>(this);
    FParameters->SetVersionCheck(this);
    FActualVersionCPHSettings = Create<TParameterHolderCompPHSettings>(this);
    FActualVersionCPHSettings->OnChanged = [this](TObject*) { VersionChanged(); };
}

TParameterHolderV3::~TParameterHolderV3()
{
    FreeAndNil(FParameters);
    // The version settings are an owned component: the component base frees them.
    FActualVersionCPHSettings = nullptr;
}

void TParameterHolderV3::BeforeDestruction()
{
    // The collection goes first; the settings that follow one of its items let it go as it does.
    FreeAndNil(FParameters);
    TMyComponent::BeforeDestruction();
}

void TParameterHolderV3::SetParameters(TParameterItemsPHV3* Value)
{
    if (Value && Value != FParameters && FParameters)
        FParameters->Assign(Value);
}

// Also serves changes of the access type and of the check switch, as each can alter what a user
// may do with an item. The collection's links are told first, then the holder's event.
void TParameterHolderV3::UserSecurityLevelChanged()
{
    if (FParameters)
        FParameters->NotifyLinksUserSecurityLevelChanged();
    if (OnUserSecurityLevelChanged)
        OnUserSecurityLevelChanged(this);
}

void TParameterHolderV3::VersionChanged()
{
    if (FParameters)
        FParameters->NotifyLinksVersionCInfoChanged();
    if (OnActualVersionChanged)
        OnActualVersionChanged(this);
}

void TParameterHolderV3::SetActualUserSecurityLevel(Word Value)
{
    // A level can be set by number only under uALev_Special; with the other types it follows from
    // the type, and the call is ignored.
    if (FActualUserTypeAccessLevel != uALev_Special || Value == FActualUserSecurityLevel)
        return;
    FActualUserSecurityLevel = Value;
    UserSecurityLevelChanged();
}

void TParameterHolderV3::SetActualUserTypeAccessLevel(TUserTypeAccessLevel Value)
{
    if (Value == FActualUserTypeAccessLevel)
        return;
    FActualUserTypeAccessLevel = Value;
    // Changing to uALev_Special keeps the level of the former type until
    // SetActualUserSecurityLevel gives another. Leaving it replaces the hand-set number with the
    // one of the new type.
    if (Value != uALev_Special)
        FActualUserSecurityLevel = UserTypeAccessLevelToSecurityLevel(Value);
    UserSecurityLevelChanged();
}

void TParameterHolderV3::SetCheckOnUserSecurityLevel(bool Value)
{
    if (Value == FCheckOnUserSecurityLevel)
        return;
    FCheckOnUserSecurityLevel = Value;
    UserSecurityLevelChanged();
}

void TParameterHolderV3::SetCheckOnActualVersion(bool Value)
{
    if (Value == FCheckOnActualVersion)
        return;
    FCheckOnActualVersion = Value;
    VersionChanged();
}

void TParameterHolderV3::SetActualVersionCPHSettings(TParameterHolderCompPHSettings* Value)
{
    if (Value && Value != FActualVersionCPHSettings)
        FActualVersionCPHSettings->Assign(Value);
}

void TParameterHolderV3::SetEnabled(bool Value)
{
    if (FParameters)
        FParameters->SetEnabled(Value);
}

void TParameterHolderV3::SetDuplicates(TDuplicates Value)
{
    if (FParameters)
        FParameters->SetDuplicates(Value);
}

void TParameterHolderV3::SetAutoValueConvertByUnitCodeEnabled(bool Value)
{
    if (FParameters)
        FParameters->SetAutoValueConvertByUnitCodeEnabled(Value);
}

void TParameterHolderV3::SetUnitCodeTableComp(TCustomUnitCodeTableComp* Value)
{
    if (!FParameters)
        return;
    // The holder, not the collection, asks here to be told when the component is freed. The old
    // component is read before it is replaced, and its request is withdrawn only if another takes
    // its place.
    if (TCustomUnitCodeTableComp* old = FParameters->UnitCodeTableComp(); old && old != Value)
        old->RemoveFreeNotification(this);
    FParameters->SetUnitCodeTableComp(Value);
    if (Value)
        Value->FreeNotification(this);
}

void TParameterHolderV3::SetValueConverterComp(TBaseValueConverter* Value)
{
    if (!FParameters)
        return;
    if (TBaseValueConverter* old = FParameters->ValueConverterComp(); old && old != Value)
        old->RemoveFreeNotification(this);
    FParameters->SetValueConverterComp(Value);
    if (Value)
        Value->FreeNotification(this);
}

void TParameterHolderV3::Notification(TComponent* AComponent, TOperation Operation)
{
    TMyComponent::Notification(AComponent, Operation);
    if (Operation != opRemove || !FParameters)
        return;
    if (AComponent == FParameters->UnitCodeTableComp())
        FParameters->SetUnitCodeTableComp(nullptr);
    if (AComponent == FParameters->ValueConverterComp())
        FParameters->SetValueConverterComp(nullptr);
}

void TParameterHolderV3::RegisterLink(TParameterItemsPHV3EventLink* aEventLink)
{
    if (FParameters)
        FParameters->RegisterLink(aEventLink);
}

void TParameterHolderV3::UnRegisterLink(TParameterItemsPHV3EventLink* aEventLink)
{
    if (FParameters)
        FParameters->UnRegisterLink(aEventLink);
}

bool TParameterHolderV3::GetVersionUseable(TBaseParamItem* aParamItem) const
{
    // With the check off or without an item the answer is yes, and the version is not asked for at
    // all. The two methods below follow the same rule.
    return !aParamItem || !FCheckOnActualVersion || aParamItem->IsVersionVisibleMe(ActualVersion());
}

bool TParameterHolderV3::GetVersionEditable(TBaseParamItem* aParamItem) const
{
    return !aParamItem || !FCheckOnActualVersion || aParamItem->IsVersionEditableMe(ActualVersion());
}

bool TParameterHolderV3::GetVersionUseAndEditable(TBaseParamItem* aParamItem) const
{
    return !aParamItem || !FCheckOnActualVersion || aParamItem->IsVersionEditAndVisibleMe(ActualVersion());
}

namespace {

// Runs the test over segments A to D of a device and stops at the first that fails. Segments that
// are absent are passed over: with A and C present, only these two count, and a device with none
// passes.
template <class Test>
bool EveryPresentSegment(TRealParamItem* aDevice, Test aTest)
{
    for (int digit = pDigT_SegmentA; digit <= pDigT_SegmentD; ++digit)
        if (TBaseParamItem* item = aDevice->GetParamSubItem(static_cast<TParamDigitType>(digit)); item && !aTest(item))
            return false;
    return true;
}

} // namespace

bool TParameterHolderV3::GetVersionUseable(TRealParamItem* aRParamItem) const
{
    // The lambda takes a TBaseParamItem pointer, which picks the overload for single items; with a
    // TRealParamItem pointer it would call this overload again.
    return !aRParamItem || !FCheckOnActualVersion
           || EveryPresentSegment(aRParamItem, [this](TBaseParamItem* i) { return GetVersionUseable(i); });
}

bool TParameterHolderV3::GetVersionEditable(TRealParamItem* aRParamItem) const
{
    return !aRParamItem || !FCheckOnActualVersion
           || EveryPresentSegment(aRParamItem, [this](TBaseParamItem* i) { return GetVersionEditable(i); });
}

bool TParameterHolderV3::GetVersionUseAndEditable(TRealParamItem* aRParamItem) const
{
    return !aRParamItem || !FCheckOnActualVersion
           || EveryPresentSegment(aRParamItem, [this](TBaseParamItem* i) { return GetVersionUseAndEditable(i); });
}

bool TParameterHolderV3::CheckOnActualVersionNow(Cardinal& aVersion) const
{
    aVersion = ActualVersion();
    return FCheckOnActualVersion;
}

TPHVersionType TParameterHolderV3::GetPHModuleVersion() const
{
    return TPHVersionType{4, 7, 0, 0};
}

QString TParameterHolderV3::PHModuleVersionStr() const
{
    return VersionText(GetPHModuleVersion());
}

QString TParameterHolderV3::LastLoadedPHModuleVersionStr() const
{
    return VersionText(FLastLoadedPHModuleVersion);
}

// Needs at least three numbers and takes a fourth if there is one: 4.7 fails, 4.7.0 gives 4, 7, 0,
// 0, and 4.7.0.x also ends in 0, as only the first three must convert. aVersion is written at the
// end, so a failed call leaves it unchanged.
bool TParameterHolderV3::ParsePHModuleVersionText(const QString& aText, TPHVersionType& aVersion)
{
    const QStringList parts = aText.split(QLatin1Char('.'));
    if (parts.size() < 3)
        return false;
    Word words[4] = {0, 0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int value = parts[i].toInt(&ok);
        if (!ok)
            return false;
        words[i] = static_cast<Word>(value);
    }
    if (parts.size() > 3) {
        bool ok = false;
        const int value = parts[3].toInt(&ok);
        words[3] = ok ? static_cast<Word>(value) : 0;
    }
    aVersion = TPHVersionType{words[0], words[1], words[2], words[3]};
    return true;
}

void TParameterHolderV3::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TParameterHolderV3*>(Source);
    if (!source) {
        TMyComponent::Assign(Source);
        return;
    }
    FActualUserTypeAccessLevel = source->FActualUserTypeAccessLevel;
    FActualUserSecurityLevel = source->FActualUserSecurityLevel;
    FCheckOnUserSecurityLevel = source->FCheckOnUserSecurityLevel;
    FCheckOnActualVersion = source->FCheckOnActualVersion;
    if (FParameters && source->FParameters)
        FParameters->Assign(source->FParameters);
    // The settings come last: their assignment looks up the version item by number, and it should
    // find the items just copied.
    FActualVersionCPHSettings->Assign(source->FActualVersionCPHSettings);
}

void TParameterHolderV3::Loaded()
{
    TMyComponent::Loaded();
    if (!FParameters)
        return;
    FParameters->ReBuildAllItemsDepencenceSettings();
    FParameters->ReRefreshAllParamsValuesFromDepencence();
}

// The block -----------------------------------------------------------------------------------------------

int TParameterHolderV3::SaveToStream(QIODevice* aStream)
{
    if (!aStream || !FParameters)
        return 0;
    if (OnSaveStart)
        OnSaveStart(this);
    int written = 0;
    // Used on the normal and on the exception path, so a started save is closed by OnSaveComplete
    // either way, with the count reached.
    auto complete = [&] {
        if (OnSaveComplete)
            OnSaveComplete(this, written);
    };
    try {
        pugi::xml_document doc;
        pugi::xml_node root = AppendChildElement(doc, kRootName);
        pugi::xml_node header = AppendChildElement(root, QStringLiteral("Header"));
        AppendTextElement(header, QStringLiteral("HModuleVersion"), PHModuleVersionStr());
        pugi::xml_node creation = AppendChildElement(header, QStringLiteral("Creation"));
        const TDateTime now = Now();
        Word y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
        DecodeDateTime(now, y, mo, d, h, mi, s, ms);
        SetAttributeText(creation, QStringLiteral("Date"), QString::asprintf("%04u.%02u.%02u", y, mo, d));
        SetAttributeText(creation, QStringLiteral("Time"), QString::asprintf("%u:%02u:%02u", h, mi, s));
        pugi::xml_node data = AppendChildElement(root, QStringLiteral("Parameters_Data"));
        AppendTextElement(data, QStringLiteral("LastChangedTimeMode"),
                          QString::number(FParameters->LastChangedTimeMode()));
        AppendTextElement(data, QStringLiteral("Modified"), ParamXml::BoolText(FParameters->Modified()));
        AppendTextElement(data, QStringLiteral("AutoConvertEnabledByUnitCode"),
                          ParamXml::BoolText(FParameters->AutoValueConvertByUnitCodeEnabled()));
        pugi::xml_node items = AppendChildElement(data, QStringLiteral("ParameterItems"));
        pugi::xml_node devices = AppendChildElement(data, QStringLiteral("RealParameterItems"));
        const int count = FParameters->Count();
        // Progress runs over both lists as one: with 5 items and 2 devices the total is 7, the
        // items report 0 to 4 and the devices 5 and 6.
        const int total = count + FParameters->ParameterItemsCount();
        for (int i = 0; i < count; ++i) {
            if (FParameters->AddParamItemToXMLNode(FParameters->GetItem(i), items))
                ++written;
            if (OnSaveProgress)
                OnSaveProgress(this, total, i);
        }
        // Counts what was really written, so it can only be set after the loop. LoadFromDocument
        // refuses the block if it accepts a different number.
        ParamXml::WriteInteger(items, QStringLiteral("Record_Number"), written);
        int devicesWritten = 0;
        for (int i = 0; i < FParameters->ParameterItemsCount(); ++i) {
            if (FParameters->AddRealParamItemToXMLNode(FParameters->GetRealParameterItem(i), devices))
                ++devicesWritten;
            if (OnSaveProgress)
                OnSaveProgress(this, total, count + i);
        }
        ParamXml::WriteInteger(devices, QStringLiteral("Record_Number"), devicesWritten);

        // The text is complete before the stream is touched, so an exception while it is built
        // leaves the old content in place.
        const QByteArray bytes = XmlSaveToBytes(doc, TXmlFormat::Indented);
        // In a buffer or a file the old content goes first, or a shorter block would be followed
        // by the rest of a longer one and no longer be well-formed XML.
        if (auto* buffer = qobject_cast<QBuffer*>(aStream)) {
            buffer->buffer().clear();
            buffer->seek(0);
        } else if (auto* file = qobject_cast<QFileDevice*>(aStream)) {
            file->resize(0);
            file->seek(0);
        } else {
            aStream->seek(0);
        }
        if (aStream->write(bytes) != bytes.size())
            written = 0;
    } catch (...) {
        complete();
        throw;
    }
    complete();
    return written;
}

int TParameterHolderV3::LoadFromStream(QIODevice* aStream)
{
    if (!aStream || !FParameters)
        return 0;
    if (OnLoadStart)
        OnLoadStart(this);
    // Two counts are kept because they can differ: loaded is 0 for a refused block, while reached
    // still tells how many items were accepted before that.
    int loaded = 0;
    int reached = 0;
    pugi::xml_document doc;
    aStream->seek(0);
    if (XmlLoadFromDevice(doc, *aStream))
        loaded = LoadFromDocument(doc, reached);
    // The count of accepted items reached, also for a block that was refused.
    if (OnLoadComplete)
        OnLoadComplete(this, reached);
    return loaded;
}

int TParameterHolderV3::LoadFromDocument(const pugi::xml_document& aDoc, int& k)
{
    pugi::xml_node root = aDoc.child(kRootName.toUtf8().constData());
    pugi::xml_node header = root.child("Header");
    if (!root || !header)
        return 0;
    TPHVersionType version;
    if (!ParsePHModuleVersionText(NodeText(header.child("HModuleVersion")), version))
        version = TPHVersionType{};
    FLastLoadedPHModuleVersion = version;

    pugi::xml_node data = root.child("Parameters_Data");
    if (!data)
        return 0;
    // Items are read into a collection that belongs to this call and is freed on leaving, so a
    // failure in the middle of a list does not touch the holder's items.
    auto scratch = CreateOwned<TParameterItemsPHV3>(nullptr);
    Integer mode = 0;
    if (ChildInteger(data, "LastChangedTimeMode", mode) && mode >= tsmt_All && mode <= tsmt_ExceptManualValue)
        FParameters->SetLastChangedTimeMode(static_cast<TTimeStampModeType>(mode));
    bool flag = false;
    if (ChildBool(data, "Modified", flag))
        FParameters->SetModified(flag);
    if (ChildBool(data, "AutoConvertEnabledByUnitCode", flag))
        scratch->SetAutoValueConvertByUnitCodeEnabled(flag);

    pugi::xml_node items = data.child("ParameterItems");
    pugi::xml_node devices = data.child("RealParameterItems");
    if (!items || !devices)
        return 0;
    const Integer itemsExpected = RecordNumber(items);
    const Integer devicesExpected = RecordNumber(devices);
    const Integer total = itemsExpected + devicesExpected;
    if (OnLoadProgress)
        OnLoadProgress(this, total, 0);
    k = 0;
    for (pugi::xml_node child = items.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        // A refused entry does not end the loop, so progress goes on, but k then falls short of
        // the expected count and the block is refused below.
        if (scratch->GetParamItemFromXMLNode(child))
            ++k;
        if (OnLoadProgress)
            OnLoadProgress(this, total, k);
    }
    if (OnLoadProgress)
        OnLoadProgress(this, total, k);
    int r = 0;
    for (pugi::xml_node child = devices.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (scratch->GetRealParamItemFromXMLNode(child))
            ++r;
        if (OnLoadProgress)
            OnLoadProgress(this, total, k + r);
    }
    // Both counts must agree exactly: with Record_Number 10 and 9 items accepted the result is 0,
    // while k stays 9 for OnLoadComplete. Empty lists with counts of 0 agree too, so an empty
    // block is taken over and still returns 0.
    if (k != itemsExpected || r != devicesExpected)
        return 0;
    FParameters->Assign(scratch.get());
    // The copies carry none of the holder's components.
    TCustomUnitCodeTableComp* table = FParameters->UnitCodeTableComp();
    TBaseValueConverter* converter = FParameters->ValueConverterComp();
    for (int i = 0; i < FParameters->Count(); ++i) {
        FParameters->GetItem(i)->SetUnitCodeTableComp(table);
        FParameters->GetItem(i)->SetValueConverterComp(converter);
    }
    FParameters->SetModified(true);
    return k;
}

int TParameterHolderV3::SaveToFile(const QString& aFileNameWithPath, bool aIfFileExitOwerWrite)
{
    if (aFileNameWithPath.isEmpty() || (FileExists(aFileNameWithPath) && !aIfFileExitOwerWrite))
        return 0;
    // The block is built in memory, so the file is only touched once the content is complete. A
    // result of 0, which an empty collection also gives, writes no file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    const int written = SaveToStream(&buffer);
    if (written == 0 || !AtomicSaveFile(aFileNameWithPath, bytes))
        return 0;
    return written;
}

int TParameterHolderV3::LoadFromFile(const QString& aFileNameWithPath)
{
    if (aFileNameWithPath.isEmpty() || !FileExists(aFileNameWithPath))
        return 0;
    QFile file(aFileNameWithPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return LoadFromStream(&file);
}

QByteArray TParameterHolderV3::ParametersData()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    // The count is not passed on: a collection without items still gives a full block with two
    // empty lists.
    SaveToStream(&buffer);
    return bytes;
}

int TParameterHolderV3::SetParametersData(const QByteArray& aData)
{
    QByteArray bytes = aData;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return LoadFromStream(&buffer);
}
