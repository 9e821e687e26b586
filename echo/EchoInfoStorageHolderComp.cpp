#include "echo/EchoInfoStorageHolderComp.h"

#include "echo/EchoDataFileBlocks.h"
#include "echo/EchoDataFileStream.h"
#include "echo/EchoFileChecksum.h"
#include "echo/EchoXmlValues.h"
#include "foundation/CRC32GeneratorV2.h"
#include "foundation/UnitCodeTableComp.h"
#include "foundation/UpdateScope.h"
#include "platform/DateUtils.h"
#include "platform/FileUtils.h"
#include "platform/HeavyWork.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

#include <QBuffer>
#include <QFile>
#include <QFileDevice>
#include <QRegularExpression>
#include <QScopeGuard>

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using namespace EchoXml;

namespace {

const char* const kRoot = "EchoInfoStorageHolderSettingsDataBlock";
const char* const kMapBlocks[4] = {"LFEchoMapData", "SFEchoMapData", "LWEchoMapData", "SWEchoMapData"};
// An echo data file of four full maps is a few tens of megabytes; anything far larger is not one.
constexpr qint64 kMaxFileSize = 512LL * 1024 * 1024;
// The first bytes, which hold the root, the header and with it "AllRecordCount", the number of items the file
// says it holds.
constexpr qint64 kHeadBytes = 64 * 1024;
// The most one item takes in a file: a threshold map point, the longest of them, with every number at its
// longest is some 500 bytes, encoded two thirds more.
constexpr qint64 kMaxBytesPerItem = 1024;
// What a file holds besides its counted items: the header, the blocks' attributes, the texts of the info
// parameters, the sibling pairs and the threshold-curve descriptor's sets.
constexpr qint64 kMaxFixedBytes = 4LL * 1024 * 1024;
// From this size on a load gives the heap's freed memory back when it ends.
constexpr qint64 kBigFileBytes = 8LL * 1024 * 1024;

const TCRC32Core& Crc()
{
    static const TCRC32Core core;
    return core;
}

QString VersionText(const TEInfoSHVersionType& v)
{
    return QStringLiteral("%1.%2.%3").arg(v.MajorVer).arg(v.MinorVer).arg(v.ReleaseVer);
}

// A text whose lines a parser turned into bare LF gets its CR LF back. An encoded text is megabytes long and
// as the files write it (each CR as a character reference) already holds CR LF: it is only read through.
void RestoreCrLfInPlace(pugi::xml_node aText)
{
    const char* text = aText.value();
    const char* bare = nullptr;
    for (const char* lf = std::strchr(text, '\n'); lf; lf = std::strchr(lf + 1, '\n'))
        if (lf == text || lf[-1] != '\r') {
            bare = lf;
            break;
        }
    if (!bare)
        return;
    std::string restored(text, bare);
    restored.reserve(std::strlen(text) + std::strlen(text) / 64);
    for (const char* p = bare; *p; ++p) {
        if (*p == '\n' && (p == text || p[-1] != '\r'))
            restored += '\r';
        restored += *p;
    }
    aText.set_value(restored.c_str());
}

// The encoded texts of a file hold CR LF; a parser that turned them into LF gets them back before the sum.
void RestoreEncodedLineEnds(pugi::xml_node aNode)
{
    for (pugi::xml_node child = aNode.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        const QLatin1String name(child.name());
        if ((name == QLatin1String("ItemsData") || name == QLatin1String("ThCDSettingsData")) && IsTextElement(child))
            RestoreCrLfInPlace(child.first_child());
        else
            RestoreEncodedLineEnds(child);
    }
}

// The sum a file stores in its header's "CRC": hexadecimal, "$" before it allowed; empty is 0. False for a text
// that is no such number.
bool ReadStoredCrc(const QString& aText, LongWord& aSum)
{
    const QString text = aText.trimmed();
    static const QRegularExpression hex(QStringLiteral("^\\$?[0-9A-Fa-f]+$"));
    aSum = TCRC32Core::HexToLongword(text);
    return text.isEmpty() || hex.match(text).hasMatch();
}

// The root's children of that name: the first or the second one.
pugi::xml_node NthChild(pugi::xml_node aRoot, const char* aName, int aNth)
{
    pugi::xml_node node = aRoot.child(aName);
    for (int i = 0; i < aNth && node; ++i)
        node = node.next_sibling(aName);
    return node;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Members and notifications

TEchoInfoStorageHolder::TEchoInfoStorageHolder(TComponent* AOwner) : TMyComponent(AOwner)
{
    FEchoList = CreateOwned<TEchoListItems>(this);
    FEchoMaps = CreateOwned<TEchoMapsItems>(this);
    FEchoMaps->AddNewItem(1, QStringLiteral("LF-EchoMap"));
    FEchoMaps->AddNewItem(2, QStringLiteral("SF-EchoMap"));
    FEchoMaps->AddNewItem(3, QStringLiteral("LW-EchoMap"));
    FEchoMaps->AddNewItem(4, QStringLiteral("SW-EchoMap"));
    FEchoMaps->SetItemSibling(1, 3);
    FEchoMaps->SetItemSibling(2, 4);
    FInfoParameters = Create<TEchoMapInfoParameters>(this);
    FInfoParameters->SetName(QStringLiteral("EchoInfoParameters"));
    FInfoParameters->OnChanged = [this](TObject*) {
        NotifyLinks([this](TEchoInfoSHEventLink* l) {
            if (l->OnParamInfoChanged)
                l->OnParamInfoChanged(this);
        });
        if (OnParamInfoChanged)
            OnParamInfoChanged(this);
    };
    FThresholdMap = CreateOwned<TThresholdMapItems>(this);
    FInterfaceThresholdMap = CreateOwned<TThresholdMapItems>(this);
}

TEchoInfoStorageHolder::~TEchoInfoStorageHolder()
{
    SetUnitCodeTableComp(nullptr);
    FDescriptor = nullptr;
}

TEchoMapItems* TEchoInfoStorageHolder::MapAt(int aIndex) const
{
    TEchoMapsItem* member = FEchoMaps->GetItem(aIndex);
    return member ? member->EchoMap() : nullptr;
}

template <class F>
void TEchoInfoStorageHolder::NotifyLinks(F&& aCall) const
{
    FEventLinks.ForEach<TEchoInfoSHEventLink>(aCall);
}

void TEchoInfoStorageHolder::SetEchoList(TEchoListItems* Value)
{
    if (Value && Value != FEchoList.get())
        FEchoList->Assign(Value);
}

void TEchoInfoStorageHolder::SetEchoMaps(TEchoMapsItems* Value)
{
    if (Value && Value != FEchoMaps.get())
        FEchoMaps->Assign(Value);
}

void TEchoInfoStorageHolder::SetThresholdMap(TThresholdMapItems* Value)
{
    if (Value && Value != FThresholdMap.get())
        FThresholdMap->Assign(Value);
}

void TEchoInfoStorageHolder::SetInterfaceThresholdMap(TThresholdMapItems* Value)
{
    if (Value && Value != FInterfaceThresholdMap.get())
        FInterfaceThresholdMap->Assign(Value);
}

void TEchoInfoStorageHolder::SetUnitCodeTableComp(TCustomUnitCodeTableComp* Value)
{
    if (Value == FUnitCodeTableComp)
        return;
    if (FUnitCodeTableComp)
        RemoveFreeNotification(FUnitCodeTableComp);
    FUnitCodeTableComp = Value;
    if (Value)
        FreeNotification(Value);
    FEchoList->SetUnitCodeTableComp(Value);
    for (int i = 0; i < FEchoMaps->Count(); ++i)
        MapAt(i)->SetUnitCodeTableComp(Value);
}

void TEchoInfoStorageHolder::SetParameterHolder(TParameterHolderV3* Value)
{
    if (Value == FInfoParameters->ParameterHolder())
        return;
    FInfoParameters->SetParameterHolder(Value);
    if (Value && !FUnitCodeTableComp && Value->UnitCodeTableComp())
        SetUnitCodeTableComp(Value->UnitCodeTableComp());
}

void TEchoInfoStorageHolder::Notification(TComponent* AComponent, TOperation Operation)
{
    if (Operation == opRemove && AComponent && AComponent == FUnitCodeTableComp) {
        FUnitCodeTableComp = nullptr;
        FEchoList->SetUnitCodeTableComp(nullptr);
    }
    TMyComponent::Notification(AComponent, Operation);
}

QString TEchoInfoStorageHolder::ModuleVersionStr() const
{
    return VersionText(GetModuleVersion());
}

QString TEchoInfoStorageHolder::LastLoadedModuleVersionStr() const
{
    return VersionText(FLastLoadedModuleVersion);
}

void TEchoInfoStorageHolder::SetRefreshFlag()
{
    if (!FRefreshFlag) {
        FRefreshFlag = true;
        NotifyLinks([this](TEchoInfoSHEventLink* l) {
            if (l->OnRefreshFlagChanged)
                l->OnRefreshFlagChanged(this, true);
        });
        if (OnRefreshFlagChanged)
            OnRefreshFlagChanged(this, true);
    }
    NotifyLinks([this](TEchoInfoSHEventLink* l) {
        if (l->OnSetRefreshFlag)
            l->OnSetRefreshFlag(this);
    });
    if (OnSetRefreshFlag)
        OnSetRefreshFlag(this);
}

void TEchoInfoStorageHolder::EndRefreshKeepingFlag()
{
    NotifyLinks([this](TEchoInfoSHEventLink* l) {
        if (l->OnClearRefreshFlag)
            l->OnClearRefreshFlag(this);
    });
    if (OnClearRefreshFlag)
        OnClearRefreshFlag(this);
}

void TEchoInfoStorageHolder::ClearRefreshFlag()
{
    if (FRefreshFlag) {
        FRefreshFlag = false;
        NotifyLinks([this](TEchoInfoSHEventLink* l) {
            if (l->OnRefreshFlagChanged)
                l->OnRefreshFlagChanged(this, false);
        });
        if (OnRefreshFlagChanged)
            OnRefreshFlagChanged(this, false);
    }
    NotifyLinks([this](TEchoInfoSHEventLink* l) {
        if (l->OnClearRefreshFlag)
            l->OnClearRefreshFlag(this);
    });
    if (OnClearRefreshFlag)
        OnClearRefreshFlag(this);
}

bool TEchoInfoStorageHolder::StartReCalcThresholdMaps()
{
    bool handled = false;
    NotifyLinks([&](TEchoInfoSHEventLink* l) {
        if (l->OnStartReCalcThreholdMaps) {
            handled = true;
            l->OnStartReCalcThreholdMaps(this);
        }
    });
    if (OnStartReCalcThreholdMaps) {
        handled = true;
        OnStartReCalcThreholdMaps(this);
    }
    if (handled) {
        NotifyLinks([this](TEchoInfoSHEventLink* l) {
            if (l->OnEndReCalcThresholdMaps)
                l->OnEndReCalcThresholdMaps(this);
        });
        if (OnEndReCalcThresholdMaps)
            OnEndReCalcThresholdMaps(this);
    }
    return handled;
}

bool TEchoInfoStorageHolder::ApplyThresholdCurveDescriptorSettingsTo()
{
    bool result = false;
    NotifyLinks([&](TEchoInfoSHEventLink* l) {
        if (l->OnApplyThresholdCurveDescriptorSettingsTo)
            result = l->OnApplyThresholdCurveDescriptorSettingsTo(this);
    });
    if (OnApplyThresholdCurveDescriptorSettingsTo)
        result = OnApplyThresholdCurveDescriptorSettingsTo(this);
    return result;
}

bool TEchoInfoStorageHolder::MaskPointOf(int aIndex, TThresholdMapItem*& aPoint) const
{
    aPoint = FThresholdMap->GetItem(aIndex);
    return aPoint && aPoint->EditableThisPoint();
}

bool TEchoInfoStorageHolder::DelCurrentThresholdMaskPoint(int aSelectedThPointIndex, bool aReCalcThresholdMapsEnabled)
{
    TThresholdMapItem* point = nullptr;
    if (!MaskPointOf(aSelectedThPointIndex, point) || !point->ThresholdSettingsItem()
        || point->ThresholdSettingsItem()->ThGroupID() != 2)
        return false;
    point->ThresholdSettingsItem()->SetEnabled(false);
    if (aReCalcThresholdMapsEnabled)
        StartReCalcThresholdMaps();
    return true;
}

bool TEchoInfoStorageHolder::IsPossibleAddNewThresholdMaskPoint() const
{
    return FDescriptor
           && !FDescriptor->UserSettingsSet()->MaskThresholdSettings()->ThresholdSettingsItems()->IsUsedItemCountMax();
}

bool TEchoInfoStorageHolder::AddToNewThreholdMaskPoint(Word aDistCoarse, Word aADCValue, Word aWidthCoarse,
                                                       double aDistValue, bool aReCalcThresholdMapsEnabled)
{
    if (!FDescriptor)
        return false;
    TThresholdSettingsItems* mask = FDescriptor->UserSettingsSet()->MaskThresholdSettings()->ThresholdSettingsItems();
    const bool filled = mask->ReInitAndOrAddItem(aDistCoarse, aADCValue, aWidthCoarse, aDistValue) != nullptr;
    if (filled && aReCalcThresholdMapsEnabled)
        StartReCalcThresholdMaps();
    return filled;
}

bool TEchoInfoStorageHolder::SetCurrentThresholdPointLockedStateTo(int aSelectedThPointIndex, bool aLockedState,
                                                                   bool aReCalcThresholdMapsEnabled)
{
    TThresholdMapItem* point = nullptr;
    if (!MaskPointOf(aSelectedThPointIndex, point))
        return false;
    point->SetLocked(aLockedState);
    if (aReCalcThresholdMapsEnabled)
        StartReCalcThresholdMaps();
    return true;
}

bool TEchoInfoStorageHolder::GetCurrentThresholdPointLockedState(int aSelectedThPointIndex) const
{
    const TThresholdMapItem* point = FThresholdMap->GetItem(aSelectedThPointIndex);
    return point && point->Locked();
}

bool TEchoInfoStorageHolder::SetResetUserThresholdSetToCalSet()
{
    if (!FDescriptor)
        return false;
    TTHSettingsType* user = FDescriptor->UserSettingsSet();
    TTHSettingsType* cal = FDescriptor->CalSettingsSet();
    int copied = 0;
    const auto copy = [&copied](TThresholdSettings* aTo, TThresholdSettings* aFrom) {
        TThresholdSettingsItems* to = aTo->ThresholdSettingsItems();
        TThresholdSettingsItems* from = aFrom->ThresholdSettingsItems();
        for (int i = 0; i < to->Count(); ++i) {
            const TThresholdSettingsItem* c = from->GetItem(i);
            if (!c)
                continue;
            TThresholdSettingsItem* u = to->GetItem(i);
            TUpdateScope<TThresholdSettingsItem> scope(u);
            u->SetEnabled(c->Enabled());
            u->SetADCValue(c->ADCValue());
            u->SetDistCoarse(c->DistCoarse());
            u->SetWidthCoarse(c->WidthCoarse());
            u->SetDistValue(c->DistValue());
            u->SetDistValueUnitCode(c->DistValueUnitCode());
            u->SetDistValueUnitStr(c->DistValueUnitStr());
            u->SetDistWidthValue(c->DistWidthValue());
            u->SetAmplValue(c->AmplValue());
            u->SetAmplValueUnitCode(c->AmplValueUnitCode());
            u->SetAmplValueUnitStr(c->AmplValueUnitStr());
            u->SetModified(false);
            ++copied;
        }
    };
    {
        TUpdateScope<TThresholdSettings> mainScope(user->MainThresholdSettings());
        TUpdateScope<TThresholdSettingsItems> mainItems(user->MainThresholdSettings()->ThresholdSettingsItems());
        TUpdateScope<TThresholdSettings> maskScope(user->MaskThresholdSettings());
        TUpdateScope<TThresholdSettingsItems> maskItems(user->MaskThresholdSettings()->ThresholdSettingsItems());
        copy(user->MainThresholdSettings(), cal->MainThresholdSettings());
        copy(user->MaskThresholdSettings(), cal->MaskThresholdSettings());
    }
    if (copied > 0)
        StartReCalcThresholdMaps();
    return copied > 0;
}

void TEchoInfoStorageHolder::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TEchoInfoStorageHolder*>(Source);
    if (!source) {
        TMyComponent::Assign(Source);
        return;
    }
    if (source == this)
        return;
    FEchoList->Assign(source->FEchoList.get());
    FEchoMaps->Assign(source->FEchoMaps.get());
    FThresholdMap->Assign(source->FThresholdMap.get());
    FInterfaceThresholdMap->Assign(source->FInterfaceThresholdMap.get());
    // The items only: this store's info parameters stay bound to its own parameter holder.
    FInfoParameters->SetEchoMapInfoParameters(source->EchoInfoParameters());
    FMDistValue = source->FMDistValue;
    FMDistValueValid = source->FMDistValueValid;
    FMDistValueUnitStr = source->FMDistValueUnitStr;
    FMDistValueUnitCode = source->FMDistValueUnitCode;
    if (FDescriptor && source->FDescriptor)
        FDescriptor->Assign(source->FDescriptor);
}

bool TEchoInfoStorageHolder::AddOtherDataToXMLNode(pugi::xml_node aNode)
{
    return bool(aNode);
}

bool TEchoInfoStorageHolder::ReadOtherDataFromXMLNode(pugi::xml_node aNode)
{
    return bool(aNode);
}

// ---------------------------------------------------------------------------------------------------------
// Progress brackets

void TEchoInfoStorageHolder::BeginProgress(TProgress& aProgress, Integer aTotal, bool aLoad)
{
    if (aProgress.Level == 0) {
        aProgress.Current = 0;
        aProgress.Sum = 0;
        aProgress.Total = aTotal;
        if (aLoad && OnLoadStart)
            OnLoadStart(this);
        if (!aLoad && OnSaveStart)
            OnSaveStart(this);
    }
    ++aProgress.Level;
}

void TEchoInfoStorageHolder::StepProgress(TProgress& aProgress, Integer aCount, bool aLoad)
{
    aProgress.Current += aCount;
    const TEchoInfoSHProgressEvent& event = aLoad ? OnLoadProgress : OnSaveProgress;
    if (event)
        event(this, aProgress.Total, aProgress.Current);
}

void TEchoInfoStorageHolder::EndProgress(TProgress& aProgress, Integer aCount, bool aLoad)
{
    if (aProgress.Level == 0)
        return;
    --aProgress.Level;
    if (aProgress.Level == 0) {
        const TEchoInfoSHLoadSavedCompleteEvent& event = aLoad ? OnLoadComplete : OnSaveComplete;
        if (event)
            event(this, aProgress.Sum);
        return;
    }
    aProgress.Current = aCount;
    aProgress.Sum += aCount;
    const TEchoInfoSHProgressEvent& event = aLoad ? OnLoadProgress : OnSaveProgress;
    if (event)
        event(this, aProgress.Total, aProgress.Sum);
}

void TEchoInfoStorageHolder::SetLoadTotal(Integer aTotal)
{
    FLoad.Total = aTotal;
    if (OnLoadProgress)
        OnLoadProgress(this, aTotal, FLoad.Current);
}

Integer TEchoInfoStorageHolder::TotalItemCount() const
{
    return FEchoList->Count() + FEchoMaps->CountAllItemsItemCount() + FThresholdMap->Count()
           + FInterfaceThresholdMap->Count() + EchoInfoParameters()->Count();
}

// ---------------------------------------------------------------------------------------------------------
// Info parameter block

bool TEchoInfoStorageHolder::GetEchoMapParamInfosValuesInXmlNode(pugi::xml_node aXmlRootItem, bool aDataEncodeOn)
{
    if (!aXmlRootItem)
        return false;
    TEchoMapInfoParamItems* items = EchoInfoParameters();
    SetAttr(aXmlRootItem, "RecordNumber", IntText(items->Count()));
    pugi::xml_node data = aXmlRootItem.append_child("ItemsData");
    if (aDataEncodeOn)
        SetAttr(data, "Encoded", BoolText(true));
    for (int i = 0; i < items->Count(); ++i) {
        const TEchoMapInfoParamItem* p = items->GetItem(i);
        pugi::xml_node item = data.append_child("Item");
        SetAttr(item, "PID", IntText(p->ItemNumberID()));
        SetAttr(item, "UsedOn", BoolText(p->UsedOn()));
        SetAttr(item, "ParamDigitSType", IntText(p->ItemDigit()));
        SetAttr(item, "Caption", p->Caption());
        SetAttr(item, "Value", DoubleText(p->Value()));
        SetAttr(item, "ValueInStr", p->ValueInStr());
        SetAttr(item, "ValueUnit", p->ValueUnit());
        SetAttr(item, "ValueUnitCode", IntText(p->ValueUnitCode()));
        SetAttr(item, "ValueValid", BoolText(p->ValueValid()));
        SetAttr(item, "ValueChanged", BoolText(p->ValueChanged()));
        SetAttr(item, "CheckedState", BoolText(p->Checked()));
        SetAttr(item, "UplDwlCheckedState", BoolText(p->UplDwnChecked()));
        SetAttr(item, "SelectedState", BoolText(p->Selected()));
        SetAttr(item, "GroupID", IntText(p->GroupID()));
        SetAttr(item, "SecurityLevel", IntText(p->SecurityLevel()));
        SetAttr(item, "UseSecLevelSepPItem", BoolText(p->UseSecurityLevelSeparetFromParamItem()));
        SetAttr(item, "WriteSecLevValueToPItemEnabled", BoolText(p->WriteSecurityLevelValueToParamItemEnabled()));
        StepProgress(FSave, 1, false);
    }
    return !aDataEncodeOn || EncodeXmlNodeData(data);
}

bool TEchoInfoStorageHolder::LoadEchoMapParamInfosValuesFromXmlNode(pugi::xml_node aXmlRootItem)
{
    Integer recordNumber = 0;
    if (!aXmlRootItem || !AttrInt(aXmlRootItem, "RecordNumber", recordNumber))
        return false;
    pugi::xml_node data = aXmlRootItem.child("ItemsData");
    bool encoded = false;
    if (!data || (HasAttr(data, "Encoded") && !AttrBool(data, "Encoded", encoded)))
        return false;
    TEchoMapInfoParamItems* items = EchoInfoParameters();
    TUpdateScope<TEchoMapInfoParameters> componentScope(FInfoParameters);
    TUpdateScope<TEchoMapInfoParamItems> itemsScope(items);
    items->Clear();
    if (encoded && !DecodeXmlNodeData(data))
        return false;
    TOwnedPtr<TEchoMapInfoParamItems> scratchList = CreateOwned<TEchoMapInfoParamItems>(nullptr);
    int taken = 0;
    for (pugi::xml_node child = data.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        Integer pid = 0;
        if (QLatin1String(child.name()) != QLatin1String("Item") || !AttrInt(child, "PID", pid))
            return false;
        const auto boolOf = [&](const char* name) {
            bool v = false;
            return AttrBool(child, name, v) && v;
        };
        Byte digit = 0;
        if (!AttrByte(child, "ParamDigitSType", digit) || digit > pdst_DigitD)
            digit = 0;
        Byte unitCode = 0;
        AttrByte(child, "ValueUnitCode", unitCode);
        Word security = 0xC0FF;
        AttrWord(child, "SecurityLevel", security);
        Integer group = -1;
        AttrInt(child, "GroupID", group);
        double value = -1.0;
        AttrDouble(child, "Value", value);
        bool usedOn = true;
        AttrBool(child, "UsedOn", usedOn);
        TEchoMapInfoParamItem* p = static_cast<TEchoMapInfoParamItem*>(scratchList->TBaseItems::Add());
        p->SetItemNumberID(pid);
        p->SetUsedOn(usedOn);
        p->SetItemDigit(static_cast<TParamDigitSType>(digit));
        p->SetCaption(AttrText(child, "Caption"));
        p->SetValue(value);
        p->SetValue(AttrText(child, "ValueInStr"));
        p->SetValueUnit(AttrText(child, "ValueUnit"));
        p->SetValueUnitCode(unitCode);
        p->SetSecurityLevel(security);
        p->SetUseSecurityLevelSeparetFromParamItem(boolOf("UseSecLevelSepPItem"));
        p->SetWriteSecurityLevelValueToParamItemEnabled(boolOf("WriteSecLevValueToPItemEnabled"));
        p->SetChecked(boolOf("CheckedState"));
        p->SetUplDwnChecked(boolOf("UplDwlCheckedState"));
        p->SetSelected(boolOf("SelectedState"));
        p->SetGroupID(group);
        p->SetValueValid(boolOf("ValueValid"));
        if (items->AddFromOtherItem(p))
            ++taken;
        scratchList->Clear();
        StepProgress(FLoad, 1, true);
    }
    return taken == recordNumber;
}

bool TEchoInfoStorageHolder::GetEchoListValuesInXmlNode(pugi::xml_node aXmlRootItem, bool aDataEncodeOn)
{
    return EchoDataBlocks::WriteEchoList(aXmlRootItem, FEchoList.get(), aDataEncodeOn);
}

bool TEchoInfoStorageHolder::LoadEchoListValuesFromXmlNode(pugi::xml_node aXmlRootItem)
{
    return EchoDataBlocks::ReadEchoList(aXmlRootItem, FEchoList.get());
}

// ---------------------------------------------------------------------------------------------------------
// Writing

QByteArray TEchoInfoStorageHolder::SaveToBytes(bool aDataEncode, Integer* aWritten)
{
    QByteArray bytes;
    if (!SaveToSink(
            aDataEncode, aWritten,
            [&bytes](const char* aData, qsizetype aSize) {
                bytes.append(aData, aSize);
                return true;
            },
            [&bytes](qint64 aOffset, const char* aData, qsizetype aSize) {
                if (aOffset < 0 || aOffset + aSize > bytes.size())
                    return false;
                std::memcpy(bytes.data() + aOffset, aData, std::size_t(aSize));
                return true;
            }))
        return {};
    return bytes;
}

bool TEchoInfoStorageHolder::SaveToSink(bool aDataEncode, Integer* aWritten,
                                        const std::function<bool(const char*, qsizetype)>& aSink,
                                        const std::function<bool(qint64, const char*, qsizetype)>& aOverwrite)
{
    if (aWritten)
        *aWritten = 0;
    // A save asked for from a handler of a running save would print a store the running one reads.
    if (Saving())
        return false;
    // The handler is copied in case it is replaced from inside its own call; it is closed once, on every road.
    const std::function<void(bool)> contentHook = OnSaveContentBracket;
    struct TContentBracket
    {
        const std::function<void(bool)>* Hook;
        void Close()
        {
            if (Hook && *Hook)
                (*Hook)(false);
            Hook = nullptr;
        }
        ~TContentBracket() { Close(); }
    } content{&contentHook};
    if (contentHook)
        contentHook(true);
    const Integer total = TotalItemCount();
    BeginProgress(FSave, total, false);
    Integer written = 0;
    const auto step = [this] { StepProgress(FSave, 1, false); };
    const auto finish = [&](bool aOk) {
        EndProgress(FSave, aOk ? written : 0, false);
        return aOk;
    };

    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(kRoot);
    pugi::xml_node header = root.append_child("Header");
    AppendTextElement(header, QStringLiteral("VersionInfo"), ModuleVersionStr());
    pugi::xml_node creation = header.append_child("Creation");
    const TDateTime now = Now();
    const TFormatSettings fs = TFormatSettings::Invariant();
    SetAttr(creation, "Date", FormatDateTime(QStringLiteral("yyyy.mm.dd"), now, fs));
    SetAttr(creation, "Time", FormatDateTime(QStringLiteral("h:mm:ss"), now, fs));
    pugi::xml_node crc = header.append_child("CRC");
    pugi::xml_node extended = header.append_child("ExtendedHeaderData");
    if (!OnAddExtendedDataToXMLHeader || !OnAddExtendedDataToXMLHeader(this, extended))
        header.remove_child(extended);

    // Each block inside a bracket of its own; a block that fails ends the writing with nothing written.
    const auto block = [&](const char* name, Integer count, const std::function<bool(pugi::xml_node)>& write) {
        BeginProgress(FSave, count, false);
        const bool ok = write(root.append_child(name));
        EndProgress(FSave, ok ? count : 0, false);
        if (ok)
            written += count;
        return ok;
    };
    if (!block("EchoListData", FEchoList->Count(),
               [&](pugi::xml_node n) { return EchoDataBlocks::WriteEchoList(n, FEchoList.get(), aDataEncode, step); }))
        return finish(false);
    // The maps' samples never become tree nodes: their values are taken now and printed straight into their
    // place later, each map's bracket around its printing.
    std::vector<EchoDataBlocks::TDeferredItems> deferred;
    for (int i = 0; i < 4; ++i) {
        TEchoMapsItem* member = FEchoMaps->GetItem(i);
        EchoDataBlocks::TDeferredItems items;
        items.Mark = "#deferred-items-" + QByteArray::number(i) + "#";
        items.Samples = std::move(FSaveSamples[std::size_t(i)]);
        const Integer count = member ? member->EchoMap()->Count() : 0;
        if (count > 0) {
            if (!EchoDataBlocks::WriteEchoMap(root.append_child(kMapBlocks[i]), member, aDataEncode, step, &items))
                return finish(false);
            written += count;
        } else if (!block(kMapBlocks[i], count, [&](pugi::xml_node n) {
                       return EchoDataBlocks::WriteEchoMap(n, member, aDataEncode, step, &items);
                   })) {
            return finish(false);
        }
        if (items.Data)
            deferred.push_back(std::move(items));
        else
            FSaveSamples[std::size_t(i)] = std::move(items.Samples);
    }
    // The values' room goes back to the store for the next save: fresh memory of megabytes costs more to
    // take than the copying into it.
    struct TKeepRoom
    {
        std::vector<EchoDataBlocks::TDeferredItems>& Deferred;
        std::array<std::vector<EchoDataBlocks::TDeferredItems::TSample>, 4>& Room;
        ~TKeepRoom()
        {
            std::size_t next = 0;
            for (auto& room : Room)
                if (room.capacity() == 0 && next < Deferred.size())
                    room = std::move(Deferred[next++].Samples);
        }
    } keepRoom{deferred, FSaveSamples};
    for (TThresholdMapItems* map : {FThresholdMap.get(), FInterfaceThresholdMap.get()})
        if (!block("ThresholdMapData", map->Count(),
                   [&](pugi::xml_node n) { return EchoDataBlocks::WriteThresholdMap(n, map, aDataEncode, step); }))
            return finish(false);
    if (!block("EchoInfoParamData", EchoInfoParameters()->Count(),
               [&](pugi::xml_node n) { return GetEchoMapParamInfosValuesInXmlNode(n, aDataEncode); }))
        return finish(false);

    pugi::xml_node distance = root.append_child("MeasuredDistance");
    SetAttr(distance, "Value", DoubleText(FMDistValue));
    SetAttr(distance, "Unit", FMDistValueUnitStr);
    SetAttr(distance, "UnitCode", IntText(FMDistValueUnitCode));
    SetAttr(distance, "ValueValid", BoolText(FMDistValueValid));
    EchoDataBlocks::WriteSiblings(root.append_child("EchoMapsSiblingsSettings"), FEchoMaps.get());
    EchoDataBlocks::WriteDescriptor(root.append_child("ThresholdCurveDescriptorSettings"), FDescriptor, aDataEncode);
    content.Close();
    AddOtherDataToXMLNode(root.append_child("OtherData"));
    AppendTextElement(header, QStringLiteral("AllRecordCount"), IntText(written));

    // The checksum covers the items, so it is known only once they are printed: the file gets a stand-in of
    // the same width, written over at the end. The header is printed before any text of the user's, and
    // '<' in texts is escaped, so the first "<CRC>" is the element's.
    static const QByteArray kCrcStandIn = QByteArrayLiteral("00000000");
    crc.text().set(kCrcStandIn.constData());
    const QByteArray printed = XmlSaveToBytes(doc, TXmlFormat::Indented);
    const qsizetype crcAt = printed.indexOf("<CRC>" + kCrcStandIn + "</CRC>");
    if (crcAt < 0)
        return finish(false);
    crc.remove_children();

    // While the maps print, the store's own data is no longer read: a handler may let the program run on.
    Integer done = written;
    for (const EchoDataBlocks::TDeferredItems& d : deferred)
        done -= Integer(d.Samples.size());
    const auto printStep = [this, &done, total] {
        StepProgress(FSave, 1, false);
        if ((++done & 255) == 0 && OnSaveKeepAlive)
            OnSaveKeepAlive(this, total, done);
    };
    const auto around = [this](const EchoDataBlocks::TDeferredItems& d, bool aStart) {
        if (aStart)
            BeginProgress(FSave, Integer(d.Samples.size()), false);
        else
            EndProgress(FSave, Integer(d.Samples.size()), false);
    };
    if (!EchoDataBlocks::SpliceDeferredItems(printed, deferred, aSink, printStep, around))
        return finish(false);

    // The tree's checksum walk, with each deferred block fed from the part summed for it.
    const Cardinal sum = Crc().FeedXmlChildren(root, 0xFFFFFFFFu, [&](const pugi::xml_node& node, Cardinal& reg) {
        for (const EchoDataBlocks::TDeferredItems& d : deferred) {
            if (d.Data == node) {
                reg = EchoDataBlocks::FeedDeferredItems(d, reg);
                return true;
            }
        }
        return false;
    });
    const QByteArray sumText = TCRC32Core::LongwordToHex(~sum, false).toLatin1();
    if (sumText.size() != kCrcStandIn.size()
        || !aOverwrite(crcAt + 5, sumText.constData(), sumText.size()))
        return finish(false);
    if (aWritten)
        *aWritten = written;
    return finish(true);
}

Integer TEchoInfoStorageHolder::SaveToStream(QIODevice* aStream, bool aDataEncode)
{
    if (!aStream)
        return 0;
    Integer written = 0;
    const QByteArray bytes = SaveToBytes(aDataEncode, &written);
    if (bytes.isEmpty())
        return 0;
    if (auto* file = qobject_cast<QFileDevice*>(aStream))
        file->resize(0);
    else if (auto* buffer = qobject_cast<QBuffer*>(aStream))
        buffer->buffer().clear();
    aStream->seek(0);
    return aStream->write(bytes) == bytes.size() ? written : 0;
}

Integer TEchoInfoStorageHolder::SaveToFile(const QString& aFileNameWithPath, bool aIfFileExitOwerWrite,
                                           bool aDataEncode)
{
    FLastSaveSystemReason.clear();
    if (aFileNameWithPath.isEmpty() || (FileExists(aFileNameWithPath) && !aIfFileExitOwerWrite) || Saving())
        return 0;
    // The pieces go to the temporary file as they come; a failure leaves the old file as it was.
    TAtomicFileWriter writer(aFileNameWithPath);
    if (!writer.Open()) {
        FLastSaveSystemReason = writer.Reason();
        return 0;
    }
    Integer written = 0;
    if (!SaveToSink(
            aDataEncode, &written, [&writer](const char* aData, qsizetype aSize) { return writer.Write(aData, aSize); },
            [&writer](qint64 aOffset, const char* aData, qsizetype aSize) {
                return writer.Overwrite(aOffset, aData, aSize);
            })
        || !writer.Commit()) {
        FLastSaveSystemReason = writer.Reason();
        return 0;
    }
    return written;
}

// ---------------------------------------------------------------------------------------------------------
// Reading

Integer TEchoInfoStorageHolder::LoadFromStream(QIODevice* aStream, bool aCheckCRCAtLoad, bool aCopyFromOnlyValuesToIn)
{
    if (FLoading || !aStream || !aStream->isReadable())
        return 0;
    if (!aStream->isSequential()) {
        FLastLoadedCRCIsError = false;
        FLastLoadProblem = TFileProblem::None;
        return aStream->seek(0) ? LoadFromSeekable(*aStream, aCheckCRCAtLoad, aCopyFromOnlyValuesToIn) : 0;
    }
    QByteArray bytes;
    ReadDeviceThroughBuffer(*aStream, bytes, std::numeric_limits<qint64>::max());
    return LoadFromOwnBytes(std::move(bytes), aCheckCRCAtLoad, aCopyFromOnlyValuesToIn);
}

Integer TEchoInfoStorageHolder::LoadFromFile(const QString& aFileNameWithPath, bool aCheckCRCAtLoad)
{
    return LoadFromFileNamed(aFileNameWithPath, aCheckCRCAtLoad, false);
}

Integer TEchoInfoStorageHolder::LoadOnlyValuesFromFile(const QString& aFileNameWithPath, bool aCheckCRCAtLoad)
{
    return LoadFromFileNamed(aFileNameWithPath, aCheckCRCAtLoad, true);
}

Integer TEchoInfoStorageHolder::LoadFromFileNamed(const QString& aFileNameWithPath, bool aCheckCRCAtLoad,
                                                  bool aCopyFromOnlyValuesToIn)
{
    if (FLoading || aFileNameWithPath.isEmpty())
        return 0;
    FLastLoadedCRCIsError = false;
    FLastLoadProblem = TFileProblem::None;
    const auto refuse = [this](TFileProblem aProblem) {
        FLastLoadProblem = aProblem;
        return Integer(0);
    };
    if (!FileExists(aFileNameWithPath))
        return refuse(TFileProblem::Missing);
    QFile file(aFileNameWithPath);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(TFileProblem::Unreadable);
    const qint64 size = file.size();
    if (size > kMaxFileSize)
        return refuse(TFileProblem::TooBig);
    // The root and the header stand at the start: a file of another kind, or one far larger than the items its
    // header announces can make, is refused from its first bytes, before it is read and parsed whole.
    const QByteArray head = file.read(kHeadBytes);
    if (file.error() != QFileDevice::NoError)
        return refuse(TFileProblem::Unreadable);
    const QByteArray rootName = XmlHeadRootName(head);
    if (!rootName.isEmpty() && rootName != kRoot)
        return refuse(TFileProblem::NotThisKind);
    Integer announced = -1;
    const QByteArray count = XmlHeadElementText(head, "AllRecordCount");
    if (!count.isNull() && TextToInt(QString::fromLatin1(count).trimmed(), announced) && announced >= 0
        && size > kMaxFixedBytes + qint64(announced) * kMaxBytesPerItem)
        return refuse(TFileProblem::TooBig);
    if (!file.seek(0))
        return refuse(TFileProblem::Unreadable);

    return LoadFromSeekable(file, aCheckCRCAtLoad, aCopyFromOnlyValuesToIn);
}

Integer TEchoInfoStorageHolder::LoadFromSeekable(QIODevice& aDevice, bool aCheckCRCAtLoad, bool aCopyFromOnlyValuesToIn)
{
    // The file is read as it comes, through one buffer, its maps' samples straight into lists of their own: it
    // never sits whole in memory. A file the pass is not sure of is read again and loaded whole (below).
    {
        EchoDataStream::TStreamRead streamed;
        if (!ReadFileStreamed(aDevice, streamed, aCheckCRCAtLoad))
            return 0;
        if (streamed.Outcome == EchoDataStream::TStreamRead::ReadError) {
            // As a file whose bytes did not read: an empty document, which the load refuses.
            const Integer result = LoadFromOwnBytes(QByteArray(), aCheckCRCAtLoad, aCopyFromOnlyValuesToIn);
            FLastLoadProblem = TFileProblem::Unreadable;
            return result;
        }
        if (streamed.Outcome == EchoDataStream::TStreamRead::Read) {
            bool whole = false;
            const Integer result = LoadFromStreamed(streamed, aCheckCRCAtLoad, aCopyFromOnlyValuesToIn, whole);
            if (!whole)
                return result;
        }
    }
    if (!aDevice.seek(0)) {
        FLastLoadProblem = TFileProblem::Unreadable;
        return 0;
    }
    QByteArray bytes;
    bool readOk = true;
    // The sum is taken while the bytes come in, so that a damaged file is refused about when it is read. Made
    // after the bytes, it ends before them.
    std::unique_ptr<TEchoFileSumAlongside> sum;
    if (!ReadFileForLoad(aDevice, bytes, readOk, aCheckCRCAtLoad ? &sum : nullptr))
        return 0;
    const bool big = bytes.size() >= kBigFileBytes;
    // Bytes that did not read are an empty document, which the load refuses.
    Integer result = LoadFromOwnBytes(std::move(bytes), aCheckCRCAtLoad, aCopyFromOnlyValuesToIn, sum.get());
    if (!readOk)
        FLastLoadProblem = TFileProblem::Unreadable;
    // The document and the bytes are gone now. What a refused file took of the heap goes back to the system;
    // after a load the heap keeps it for the next one, which would otherwise take it again page by page.
    if (big && result == 0)
        ReturnFreedMemory();
    return result;
}

bool TEchoInfoStorageHolder::ReadFileStreamed(QIODevice& aFile, EchoDataStream::TStreamRead& aRead, bool aSum)
{
    const std::weak_ptr<const int> alive = FAlive;
    bool gone = false;
    FLoading = true;
    const qint64 total = aFile.size();
    if (OnLoadReadProgress)
        OnLoadReadProgress(0, total);
    aRead = EchoDataStream::ReadEchoDataStream(aFile, kMaxFileSize, kRoot, aSum, [&](qint64 aDone) {
        if (OnLoadReadProgress)
            OnLoadReadProgress(aDone, total);
        if (OnLoadProcessMessages) {
            const auto handler = OnLoadProcessMessages; // the turn may free the store and with it the handler
            handler();
            gone = alive.expired();
        }
        return !gone;
    });
    if (gone)
        return false;
    FLoading = false;
    return true;
}

Integer TEchoInfoStorageHolder::LoadFromStreamed(EchoDataStream::TStreamRead& aRead, bool aCheckCRCAtLoad,
                                                 bool aCopyFromOnlyValuesToIn, bool& aLoadWhole)
{
    aLoadWhole = false;
    if (OnLoadReadProgress)
        OnLoadReadProgress(0, 0);
    // The skeleton is parsed before the load begins: one that does not parse, or does not hold the marks where
    // the maps' items were, sends the load to the whole file, which tells what is wrong with it.
    pugi::xml_document skeleton;
    if (!XmlLoadInPlace(skeleton, aRead.Skeleton)) {
        aLoadWhole = true;
        return 0;
    }
    const pugi::xml_node root = skeleton.child(kRoot);
    std::vector<TStreamedMap> maps;
    for (const EchoDataStream::TMapItemsRead& read : aRead.Maps) {
        const pugi::xml_node data = root.child(kMapBlocks[read.Map]).child("ItemsData");
        if (!IsTextElement(data) || std::strcmp(data.text().get(), read.Mark.constData()) != 0) {
            aLoadWhole = true;
            return 0;
        }
        maps.push_back({data, &read});
    }
    return LoadFromOwnBytes(QByteArray(), aCheckCRCAtLoad, aCopyFromOnlyValuesToIn, nullptr, &skeleton, &maps);
}

bool TEchoInfoStorageHolder::ReadFileForLoad(QIODevice& aFile, QByteArray& aBytes, bool& aReadOk,
                                             std::unique_ptr<TEchoFileSumAlongside>* aSum)
{
    const std::weak_ptr<const int> alive = FAlive;
    bool gone = false;
    FLoading = true;
    const qint64 total = aFile.size();
    if (OnLoadReadProgress)
        OnLoadReadProgress(0, total);
    // A pass over a buffer that moves or goes is ended and dropped; the load then sums the bytes after the read.
    bool dropped = false;
    const auto dropSum = [&] {
        if (aSum && *aSum) {
            (*aSum)->Finish();
            aSum->reset();
            dropped = true;
        }
    };
    aReadOk = ReadDeviceThroughBuffer(aFile, aBytes, kMaxFileSize, [&] {
        if (aSum && !dropped) {
            if (!*aSum)
                *aSum = std::make_unique<TEchoFileSumAlongside>(Crc(), aBytes.constData(), aBytes.size(), kRoot);
            (*aSum)->Arrived(aFile.pos());
        }
        if (OnLoadReadProgress)
            OnLoadReadProgress(aFile.pos(), total);
        if (OnLoadProcessMessages) {
            const auto handler = OnLoadProcessMessages; // the turn may free the store and with it the handler
            handler();
            gone = alive.expired();
        }
        return !gone;
    }, dropSum);
    if (gone)
        return false;
    FLoading = false;
    return true;
}

Integer TEchoInfoStorageHolder::LoadFromBytes(const QByteArray& aData, bool aCheckCRCAtLoad,
                                              bool aCopyFromOnlyValuesToIn)
{
    return LoadFromOwnBytes(aData, aCheckCRCAtLoad, aCopyFromOnlyValuesToIn);
}

Integer TEchoInfoStorageHolder::LoadFromOwnBytes(QByteArray aData, bool aCheckCRCAtLoad, bool aCopyFromOnlyValuesToIn,
                                                 TEchoFileSumAlongside* aSum, pugi::xml_document* aParsed,
                                                 const std::vector<TStreamedMap>* aStreamed)
{
    // The pass beside the read reads aData: it ends before the parse writes into the bytes, and on every way out.
    const auto endSum = qScopeGuard([aSum] {
        if (aSum)
            aSum->Finish();
    });
    if (FLoading)
        return 0;
    // Between the stages of the load and every few thousand items the window gets a turn; when the store is
    // freed in one, the load ends at once and touches nothing of it any more.
    const std::weak_ptr<const int> alive = FAlive;
    bool gone = false;
    // The items the load fills take their change time from here, renewed at every turn, instead of each reading
    // the clock.
    TSharedChangeStamp stamp;
    const auto keepAlive = [&] {
        stamp.Renew();
        if (!gone && OnLoadProcessMessages) {
            const auto handler = OnLoadProcessMessages;
            handler();
            gone = alive.expired();
            stamp.Renew();
        }
        return !gone;
    };
    struct TLoadingFlag
    {
        bool& Flag;
        const std::weak_ptr<const int>& Alive;
        ~TLoadingFlag()
        {
            if (!Alive.expired())
                Flag = false;
        }
    } loading{FLoading, alive};
    FLoading = true;

    BeginProgress(FLoad, 0, true);
    FLastLoadedCRCIsError = false;
    FLastLoadProblem = TFileProblem::None;
    // A device's read cut short left the flag set: a file refused leaves the store as that read left it.
    const bool readCutShort = FRefreshFlag;
    SetRefreshFlag();
    Integer loaded = 0;
    const auto finish = [&](Integer result) {
        EndProgress(FLoad, result, true);
        if (result <= 0 && readCutShort)
            EndRefreshKeepingFlag();
        else
            ClearRefreshFlag();
        return result;
    };
    const auto fail = [&](TFileProblem aProblem) {
        FLastLoadedModuleVersion = {};
        FLastLoadProblem = aProblem;
        // Nothing was taken, whatever blocks read before the failure.
        FLoad.Sum = 0;
        return finish(0);
    };
    // The whole document is parsed, and its checksum taken, beside the window, which keeps turning; the turns'
    // handler is taken once, since the store may be freed in one (the work then ends unused).
    const auto beside = [&](const std::function<void()>& aWork) {
        const auto handler = OnLoadProcessMessages;
        if (OnLoadReadProgress)
            OnLoadReadProgress(0, 0);
        RunWithTurns(aWork, handler ? std::function<void()>([&gone, &alive, handler] {
            if (gone)
                return;
            handler();
            gone = alive.expired();
        })
                                    : std::function<void()>());
        return keepAlive();
    };

    // A file whose sum does not match is refused from its bytes, before the document is built: that costs no
    // more than reading it and takes no memory beside it. What the pass over the bytes cannot read for sure is
    // summed over the document below. A file read as it came is summed over its skeleton.
    bool summed = false;
    if (aCheckCRCAtLoad && !aParsed) {
        TEchoFileSum sum;
        if (!beside([&] {
                sum = aSum && aSum->Covers(aData.constData(), aData.size())
                          ? aSum->Finish()
                          : EchoFileSumOfBytes(Crc(), aData.constData(), aData.size(), kRoot);
            }))
            return 0;
        if (sum.Sure) {
            LongWord stored = 0;
            if (!ReadStoredCrc(QString::fromUtf8(sum.Stored), stored) || ~sum.Sum != stored) {
                FLastLoadedModuleVersion = {};
                FLastLoadedCRCIsError = true;
                return fail(TFileProblem::Checksum);
            }
            summed = true;
        }
    }

    // The document's texts point into aData, which lives as long as it.
    pugi::xml_document own;
    pugi::xml_document& doc = aParsed ? *aParsed : own;
    if (!aParsed) {
        TXmlLoadResult parsed;
        // The pass over the bytes that summed the file has found them well-formed UTF-8.
        if (!beside([&] { parsed = summed ? XmlLoadInPlaceOfValidUtf8(doc, aData) : XmlLoadInPlace(doc, aData); }))
            return 0;
        if (!parsed) {
            FLastLoadProblem = XmlBytesProblem(aData, parsed);
            return finish(0);
        }
    }
    const pugi::xml_node root = doc.child(kRoot);
    const pugi::xml_node header = root.child("Header");
    if (!root || !header) {
        FLastLoadProblem = root ? TFileProblem::Damaged : TFileProblem::NotThisKind;
        return finish(0);
    }
    TEInfoSHVersionType version;
    if (!TBaseThresholdCurveDescriptorSettings::StrToModuleVersion(NodeText(header.child("VersionInfo")), version))
        version = {};
    FLastLoadedModuleVersion = version;
    Integer expected = -1;
    if (!TextToInt(NodeText(header.child("AllRecordCount")), expected))
        expected = -1;
    LongWord storedCrc = 0;
    bool crcReadable = true;
    if (pugi::xml_node crc = header.child("CRC")) {
        crcReadable = ReadStoredCrc(NodeText(crc), storedCrc);
        while (crc.first_child())
            crc.remove_child(crc.first_child());
    }

    TOwnedPtr<TEchoInfoStorageHolder> scratch = CreateOwned<TEchoInfoStorageHolder>(nullptr);
    if (expected > 0)
        SetLoadTotal(expected);

    if (aCheckCRCAtLoad && !summed) {
        bool sumOk = false;
        if (!beside([&] {
                RestoreEncodedLineEnds(root);
                // The maps read apart are fed from the parts summed as they were read.
                const Cardinal sum = Crc().FeedXmlChildren(root, 0xFFFFFFFFu, [&](const pugi::xml_node& aNode,
                                                                                 Cardinal& aReg) {
                    if (!aStreamed)
                        return false;
                    for (const TStreamedMap& map : *aStreamed) {
                        if (map.Data != aNode)
                            continue;
                        for (pugi::xml_attribute a = aNode.first_attribute(); a; a = a.next_attribute())
                            aReg = Crc().ReCountCRCUtf8(a.value(), std::strlen(a.value()), aReg);
                        aReg = TCRC32Core::ShiftCRC(aReg, 2 * map.Read->SumChars) ^ map.Read->Sum;
                        return true;
                    }
                    return false;
                });
                sumOk = crcReadable && ~sum == storedCrc;
            }))
            return 0;
        if (!sumOk) {
            FLastLoadedCRCIsError = true;
            return fail(TFileProblem::Checksum);
        }
    }
    if (const pugi::xml_node extended = header.child("ExtendedHeaderData"))
        if (OnEndReadExtendedDataFromXMLHeader && !OnEndReadExtendedDataFromXMLHeader(this, extended))
            return fail(TFileProblem::Damaged);

    constexpr int kItemsBetweenTurns = 4096;
    int sinceTurn = 0;
    const auto step = [&] {
        if (gone)
            return;
        StepProgress(FLoad, 1, true);
        if (++sinceTurn == kItemsBetweenTurns) {
            sinceTurn = 0;
            keepAlive();
        }
    };
    // Each block inside a bracket of its own, closed with the number of items it took.
    const auto readBlock = [&](const std::function<bool()>& read, const std::function<Integer()>& count) {
        BeginProgress(FLoad, 0, true);
        const bool ok = read();
        if (gone || !keepAlive())
            return false;
        const Integer taken = ok ? count() : 0;
        EndProgress(FLoad, taken, true);
        if (ok) {
            loaded += taken;
            if (expected <= 0)
                SetLoadTotal(loaded);
        }
        return ok;
    };
    if (!readBlock(
            [&] { return EchoDataBlocks::ReadEchoList(root.child("EchoListData"), scratch->EchoList(), step, true); },
            [&] { return Integer(scratch->EchoList()->Count()); }))
        return gone ? 0 : fail(TFileProblem::Damaged);
    for (int i = 0; i < 4; ++i) {
        TEchoMapsItem* member = scratch->EchoMaps()->GetItem(i);
        const EchoDataBlocks::TMapSamples* read = nullptr;
        if (aStreamed)
            for (const TStreamedMap& map : *aStreamed)
                if (map.Read->Map == i)
                    read = &map.Read->Samples;
        if (!readBlock(
                [&] { return EchoDataBlocks::ReadEchoMap(root.child(kMapBlocks[i]), member, step, true, read); },
                [&] { return Integer(member->EchoMap()->Count()); }))
            return gone ? 0 : fail(TFileProblem::Damaged);
    }
    TThresholdMapItems* maps[2] = {scratch->ThresholdMap(), scratch->InterfaceThresholdMap()};
    for (int i = 0; i < 2; ++i) {
        if (const pugi::xml_node block = NthChild(root, "ThresholdMapData", i))
            if (!readBlock([&] { return EchoDataBlocks::ReadThresholdMap(block, maps[i], step, true); },
                           [&] { return Integer(maps[i]->Count()); }))
                return gone ? 0 : fail(TFileProblem::Damaged);
    }
    if (!readBlock([&] { return scratch->LoadEchoMapParamInfosValuesFromXmlNode(root.child("EchoInfoParamData")); },
                   [&] { return Integer(scratch->EchoInfoParameters()->Count()); }))
        return gone ? 0 : fail(TFileProblem::Damaged);

    // The measured distance: what does not read is 0 and not valid.
    const pugi::xml_node distance = root.child("MeasuredDistance");
    double mdist = 0.0;
    Byte mdistCode = 0;
    bool mdistValid = false;
    if (distance && AttrDouble(distance, "Value", mdist) && HasAttr(distance, "Unit")
        && AttrByte(distance, "UnitCode", mdistCode) && AttrBool(distance, "ValueValid", mdistValid)) {
        scratch->SetMDistValue(mdist);
        scratch->SetMDistValueUnitStr(AttrText(distance, "Unit"));
        scratch->SetMDistValueUnitCode(mdistCode);
        scratch->SetMDistValueValid(mdistValid);
    }
    if (FDescriptor)
        EchoDataBlocks::ReadDescriptor(root.child("ThresholdCurveDescriptorSettings"), FDescriptor);
    ReadOtherDataFromXMLNode(root.child("OtherData"));
    if (!keepAlive())
        return 0;

    if (aCopyFromOnlyValuesToIn) {
        CopyValuesFrom(scratch.get());
    } else {
        // The samples are moved over, not copied: they are taken out of the loaded maps (which keep the units
        // their first sample gives), the store assigns the loaded maps without them, and each new map of the
        // store takes its samples back.
        std::vector<TOwnedPtr<TEchoMapItems>> samples;
        for (int i = 0; i < scratch->EchoMaps()->Count(); ++i) {
            TEchoMapItems* loadedMap = scratch->EchoMaps()->GetItem(i)->EchoMap();
            loadedMap->DistUnitStr();
            loadedMap->DistUnitCode();
            loadedMap->AmplUnitStr();
            loadedMap->AmplUnitCode();
            samples.push_back(CreateOwned<TEchoMapItems>(nullptr));
            samples.back()->TakeItems(loadedMap);
        }
        // The scratch store has no descriptor, so the one attached here stays as the file left it.
        Assign(scratch.get());
        for (int i = 0; i < FEchoMaps->Count() && i < int(samples.size()); ++i) {
            TEchoMapItems* map = FEchoMaps->GetItem(i)->EchoMap();
            TUpdateScope<TBaseItems> scope(map);
            map->TakeItems(samples[std::size_t(i)].get());
        }
        // The file's pairs over the pairs the copy made among this store's own members.
        if (const pugi::xml_node siblings = root.child("EchoMapsSiblingsSettings"))
            EchoDataBlocks::ReadSiblings(siblings, FEchoMaps.get());
    }
    return finish(loaded);
}

void TEchoInfoStorageHolder::CopyValuesFrom(TEchoInfoStorageHolder* aLoaded)
{
    FMDistValue = aLoaded->FMDistValue;
    FMDistValueValid = aLoaded->FMDistValueValid;
    FMDistValueUnitStr = aLoaded->FMDistValueUnitStr;
    FMDistValueUnitCode = aLoaded->FMDistValueUnitCode;
    {
        TUpdateScope<TBaseTableItems> scope(FEchoList.get());
        FEchoList->Clear();
        FEchoList->SetDistValueUnit(aLoaded->EchoList()->DistUnitStr(), aLoaded->EchoList()->DistUnitCode());
        FEchoList->SetAmplValueUnit(aLoaded->EchoList()->AmplUnitStr(), aLoaded->EchoList()->AmplUnitCode());
        for (int i = 0; i < aLoaded->EchoList()->Count(); ++i)
            FEchoList->AddFromOtherItem(aLoaded->EchoList()->GetItem(i));
    }
    {
        TUpdateScope<TEchoMapsItems> scope(FEchoMaps.get());
        FEchoMaps->ClearAllItemsEchoMap();
        for (int i = 0; i < aLoaded->EchoMaps()->Count(); ++i) {
            TEchoMapsItem* from = aLoaded->EchoMaps()->GetItem(i);
            TEchoMapsItem* to = FEchoMaps->FindItemByID(from->EItemID());
            if (!to)
                continue;
            TEchoMapItems* source = from->EchoMap();
            TEchoMapItems* target = to->EchoMap();
            TUpdateScope<TEchoMapsItem> memberScope(to);
            TUpdateScope<TBaseItems> mapScope(target);
            target->SetDistValueUnit(source->DistUnitStr(), source->DistUnitCode());
            target->SetAmplValueUnit(source->AmplUnitStr(), source->AmplUnitCode());
            target->SetSampleTimeInUSec(source->SampleTimeInUSec());
            target->SetOneSampleDistanceValue(source->OneSampleDistanceValue());
            target->SetOneSampleDistanceValueUnitCode(source->OneSampleDistanceValueUnitCode());
            {
                const TEchoMapWinInfo* w = source->EchoMapWinInfo();
                TEchoMapWinInfo* t = target->EchoMapWinInfo();
                TUpdateScope<TEchoMapWinInfo> winScope(t);
                t->SetValueOkValid(w->ValueOkValid());
                t->SetStartPozIndex(w->StartPozIndex());
                t->SetWidthItemCount(w->WidthItemCount());
                t->SetStartPozDist(w->StartPozDist());
                t->SetWidthInDist(w->WidthInDist());
                t->SetDistUnitCode(w->DistUnitCode());
                t->SetHeight(w->Height());
                t->SetHeightUnitCode(w->HeightUnitCode());
            }
            // The loaded samples are taken over, not copied, where a copy would come out the same: when both
            // maps set their samples' unit texts alike.
            if (source->AutoUnitDimByUnitCode() == target->AutoUnitDimByUnitCode())
                target->TakeItems(source);
            else
                for (int s = 0; s < source->Count(); ++s)
                    target->AddFromOtherItem(source->GetItem(s));
        }
    }
    {
        TUpdateScope<TEchoMapInfoParameters> scope(FInfoParameters);
        TEchoMapInfoParamItems* loadedItems = aLoaded->EchoInfoParameters();
        for (int i = 0; i < loadedItems->Count(); ++i) {
            const TEchoMapInfoParamItem* from = loadedItems->GetItem(i);
            TEchoMapInfoParamItem* to =
                EchoInfoParameters()->FindItemByParamNumberIDAndDigitType(from->ItemNumberID(), from->ItemDigit());
            if (!to)
                continue;
            TUpdateScope<TEchoMapInfoParamItem> itemScope(to);
            to->SetValue(from->Value());
            to->SetValue(from->ValueInStr());
            to->SetValueUnit(from->ValueUnit());
            to->SetValueUnitCode(from->ValueUnitCode());
        }
    }
    // The loaded points replace the map's points, so a second load of the same file gives the same map.
    for (auto [target, source] : {std::pair{FThresholdMap.get(), aLoaded->ThresholdMap()},
                                  std::pair{FInterfaceThresholdMap.get(), aLoaded->InterfaceThresholdMap()}}) {
        TUpdateScope<TBaseItems> scope(target);
        target->Clear();
        target->SetDistValueUnit(source->DistUnitStr(), source->DistUnitCode());
        target->SetAmplValueUnit(source->AmplUnitStr(), source->AmplUnitCode());
        target->SetSampleTimeInUSec(source->SampleTimeInUSec());
        target->SetOneSampleDistanceValue(source->OneSampleDistanceValue());
        target->SetOneSampleDistanceValueUnitCode(source->OneSampleDistanceValueUnitCode());
        for (int i = 0; i < source->Count(); ++i)
            target->AddFromOtherItem(source->GetItem(i));
    }
}

// ---------------------------------------------------------------------------------------------------------
// CSV export and the threshold settings file

QByteArray TEchoInfoStorageHolder::SaveToCSVBytes(Integer* aCount)
{
    const Integer count = FEchoMaps->CountAllItemsItemCount() + FEchoList->Count();
    if (aCount)
        *aCount = count;
    BeginProgress(FSave, count, false);
    TFormatSettings fs = TFormatSettings::Invariant();
    fs.DecimalSeparator = QLatin1Char(',');
    const TEchoMapItems* lf = LFEchoMap();
    const QString lfUnit = lf ? lf->DistUnitStr() : QString();
    QString text = QStringLiteral("Distance [%1];Echo map [%1];Threshold [ADinc];AD inc. [ADinc];Ampl [uV];"
                                  "EchoList distance [%2];Echo list [dB];EchoList Selected peak\r\n")
                       .arg(lfUnit, FEchoList->DistUnitStr());
    const int lfCount = lf ? lf->Count() : 0;
    const int rows = qMax(lfCount, FEchoList->Count());
    const QString null = QStringLiteral("null");
    for (int i = 0; i < rows; ++i) {
        const TEchoMapItem* sample = lf ? lf->GetItem(i) : nullptr;
        QStringList fields;
        fields << (sample ? FormatFloat(QStringLiteral("0.0000"), sample->DistValue(), fs) : null) << null << null
               << (sample ? QString::number(sample->ADValue()) : null) << null;
        if (const TEchoListItem* row = FEchoList->GetItem(i))
            fields << FormatFloat(QStringLiteral("0.0000"), row->DistValue(), fs)
                   << FormatFloat(QStringLiteral("0.0000"), row->AmplValue(), fs) << BoolText(row->IsSelectedPeak());
        else
            fields << QString() << QString() << QString();
        text += fields.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    EndProgress(FSave, count, false);
    return text.toUtf8();
}

Integer TEchoInfoStorageHolder::SaveToStreamCSV(QIODevice* aStream)
{
    if (!aStream)
        return 0;
    Integer count = 0;
    const QByteArray bytes = SaveToCSVBytes(&count);
    return aStream->write(bytes) == bytes.size() ? count : 0;
}

Integer TEchoInfoStorageHolder::SaveToCSVFile(const QString& aFileNameWithPath, bool aIfFileExitOwerWrite)
{
    FLastSaveSystemReason.clear();
    if (aFileNameWithPath.isEmpty() || (FileExists(aFileNameWithPath) && !aIfFileExitOwerWrite))
        return 0;
    Integer count = 0;
    const QByteArray bytes = SaveToCSVBytes(&count);
    return AtomicSaveFile(aFileNameWithPath, bytes, nullptr, &FLastSaveSystemReason) ? count : 0;
}

Integer TEchoInfoStorageHolder::SaveToFileOnlyUserThresholdDescriptorSettings(const QString& aFileNameWithPath,
                                                                              bool aIfFileExitOwerWrite,
                                                                              bool aDataEncode)
{
    FLastSaveSystemReason.clear();
    if (!FDescriptor)
        return 0;
    const Integer written =
        FDescriptor->SaveToFile(aFileNameWithPath, SetTypeBit(tSType_UserSet), aIfFileExitOwerWrite, aDataEncode);
    FLastSaveSystemReason = FDescriptor->LastSaveSystemReason();
    return written;
}

Integer TEchoInfoStorageHolder::LoadOnlyThresholdDescriptorSettingsValuesFromFile(const QString& aFileNameWithPath,
                                                                                  bool aCheckCRCAtLoad)
{
    if (!FDescriptor)
        return 0;
    const Integer loaded = FDescriptor->LoadFromFile(aFileNameWithPath, aCheckCRCAtLoad);
    if (loaded > 0)
        StartReCalcThresholdMaps();
    return loaded;
}
