/*
 * Keeps four threshold curve sets together with the values common to them, and saves and loads
 * them as a checksummed XML document. Saving goes through SaveToBytes, which builds the tree,
 * encodes the data element if asked and fills in the checksum last; LoadFromBytes takes the
 * reverse path, so the checksum is tested before decoding. Each level of the tree has a Get method
 * that writes it and a Load method that reads it. Loads into the live object are tried on another
 * object first, so that a refused document leaves the settings alone. Changes in a set reach the
 * descriptor through event links, and the FLast members hold the outcome of the latest save or
 * load.
 */
#include "echo/ThresholdCurveDescriptorSettings.h"

#include "echo/EchoXmlValues.h"
#include "foundation/CRC32GeneratorV2.h"
#include "foundation/UpdateScope.h"
#include "platform/DateUtils.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

#include <QBuffer>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <pugixml.hpp>

#include <bit>

using namespace EchoXml;

namespace {

const char* const kRoot = "ThresholdCurveDSettingsDataBlock";
// Both tables are indexed by TSetType, like FSets, so their order has to follow that enum and not
// kSetOrder. The element names are what the loader looks for in a document; the captions are given
// to the sets by the constructor.
const char* const kSetElementNames[4] = {"CurrentActiveSet", "FactoryDefaultSettingsSet", "CalSettingsSet",
                                         "UserSettingsSet"};
const char* const kSetCaptions[4] = {"CurrentActiveSet", "FactoryDefaultSet", "CalSet", "UserSet"};
// The order in which the sets are written and read.
const TSetType kSetOrder[4] = {tSType_CalSet, tSType_UserSet, tSType_FactDefSet, tSType_CActiveSet};
// A ".ths" file holds a few kilobytes; anything this large is not one.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

// Built at the first call and then shared by saving and loading; the language guarantees that a
// local static is initialised once.
const TCRC32Core& Crc()
{
    static const TCRC32Core core;
    return core;
}

// A missing attribute leaves the target's value alone. What happens to a text that is there but
// cannot be read is up to aSet.
void ApplyAttr(pugi::xml_node aNode, const char* aName, const std::function<void(const QString&)>& aSet)
{
    if (HasAttr(aNode, aName))
        aSet(AttrText(aNode, aName));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TTHSettingsType

TTHSettingsType::TTHSettingsType(TComponent* AOwner) : TBasePropertyHolderObj(AOwner)
{
    FMainThresholdSettings = CreateOwned<TThresholdSettings>(nullptr);
    FMaskThresholdSettings = CreateOwned<TThresholdSettings>(nullptr);
    // The points are filled in before the handlers are connected, so that filling them does not
    // call Changed() on an object still under construction.
    FillDefaultPoints();
    FMainThresholdSettings->OnChanged = [this](TObject*) { Changed(); };
    FMaskThresholdSettings->OnChanged = [this](TObject*) { Changed(); };
}

TTHSettingsType::~TTHSettingsType() = default;

void TTHSettingsType::AfterConstruction()
{
    TBasePropertyHolderObj::AfterConstruction();
    // A new set starts in group 2, whereas Init() puts it at -1. The modified flag is cleared here
    // so that the steps of construction do not count as a change.
    FTHGroupID = 2;
    FModifyed = false;
}

// Writes the fields directly and does not call Changed(), so listeners hear nothing of it. The
// caption, the points and the modified flag keep what they had.
void TTHSettingsType::Init()
{
    FValid = false;
    FTHGroupID = -1;
    FEnabled = false;
    for (double& m : FGainMultipliers)
        m = 0.0;
    FAut_width_rel = 0;
    FAut_height_rel = 0;
    FAut_width_abs = 0.0;
    FAut_height_abs = 0;
}

// The numbering runs on across the two lists: the main points get IDs 1 to 3 and the mask points 4
// to 7, so an ID names one point in the whole set.
void TTHSettingsType::FillDefaultPoints()
{
    const auto fill = [](TThresholdSettings* aSettings, Integer aFirstID, int aCount, Integer aGroup,
                         const QStringList& aCaptions) {
        TThresholdSettingsItems* items = aSettings->ThresholdSettingsItems();
        for (int i = 0; i < aCount; ++i) {
            const Integer id = aFirstID + i;
            // A position without a caption of its own takes the first one. The mask list passes a
            // single caption, so its four points share it.
            items->AddNewItem(id, true, aCaptions.value(i, aCaptions.value(0)), aGroup);
            items->SetTHItemMaxMinValues(id, 4095, true, 0, true, 0, false, 0, true, 0.0, false, 0.0, false);
        }
        // The list is closed after its points are in. Code that has to add points to a new set
        // must unlock it first, as LoadTHSettingsTypeFromXmlNode does with its scratch set.
        items->SetMaxItemCount(aCount);
        items->LockAddingNewItem();
    };
    // The names find the points and stand in files in English; the lists show them in the language chosen.
    fill(FMainThresholdSettings.get(), 1, 3, 1,
         {QString::fromLatin1(QT_TRANSLATE_NOOP("TThresholdSettingsItem", "Main threshold - Start Point")),
          QString::fromLatin1(QT_TRANSLATE_NOOP("TThresholdSettingsItem", "Main threshold - Mid Point")),
          QString::fromLatin1(QT_TRANSLATE_NOOP("TThresholdSettingsItem", "Main threshold - End Point"))});
    fill(FMaskThresholdSettings.get(), 4, 4, 2,
         {QString::fromLatin1(QT_TRANSLATE_NOOP("TThresholdSettingsItem", "Threshold mask item"))});
}

// Copies the contents and keeps the own object, so pointers handed out earlier and the OnChanged
// handler stay good. Null and the object itself are ignored.
void TTHSettingsType::SetMainThresholdSettings(TThresholdSettings* Value)
{
    if (Value && Value != FMainThresholdSettings.get())
        FMainThresholdSettings->Assign(Value);
}

void TTHSettingsType::SetMaskThresholdSettings(TThresholdSettings* Value)
{
    if (Value && Value != FMaskThresholdSettings.get())
        FMaskThresholdSettings->Assign(Value);
}

// Copies the whole set, caption, group, enabled and valid state included; the modified flag is not
// copied. A destination of another class is left to the base class.
void TTHSettingsType::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TTHSettingsType*>(Dest);
    if (!dest) {
        TBasePropertyHolderObj::AssignTo(Dest);
        return;
    }
    if (dest == this)
        return;
    TUpdateScope<TTHSettingsType> scope(dest);
    dest->FCaptionName = FCaptionName;
    dest->FTHGroupID = FTHGroupID;
    dest->FEnabled = FEnabled;
    for (int i = 0; i < 4; ++i)
        dest->FGainMultipliers[i] = FGainMultipliers[i];
    dest->FAut_width_rel = FAut_width_rel;
    dest->FAut_height_rel = FAut_height_rel;
    dest->FAut_width_abs = FAut_width_abs;
    dest->FAut_height_abs = FAut_height_abs;
    dest->FMainThresholdSettings->Assign(FMainThresholdSettings.get());
    dest->FMaskThresholdSettings->Assign(FMaskThresholdSettings.get());
    dest->FValid = FValid;
    // The plain fields were written past their setters, so the change has to be reported by hand.
    dest->Changed();
}

// ---------------------------------------------------------------------------------------------------------
// TBaseThresholdCurveDescriptorSettings

TBaseThresholdCurveDescriptorSettings::TBaseThresholdCurveDescriptorSettings(TComponent* AOwner)
    : TBasePropertyHolderObj(AOwner)
{
    for (int i = 0; i < 4; ++i) {
        FSets[i] = CreateOwned<TTHSettingsType>(AOwner);
        FSets[i]->SetCaptionName(QString::fromLatin1(kSetCaptions[i]));
        // Comes after the caption, so that naming the set does not leave it marked as modified.
        // The link is registered last for a like reason: this preparation does not reach Changed()
        // of the descriptor.
        FSets[i]->SetModified(false);
        FSetLinks[i] = CreateOwned<TBasePropertyHolderEventLink>(this);
        FSetLinks[i]->OnChanged = [this](TObject*) { Changed(); };
        FSets[i]->RegisterLink(FSetLinks[i].get());
    }
}

TBaseThresholdCurveDescriptorSettings::~TBaseThresholdCurveDescriptorSettings() = default;

// Resets the common values without calling Changed(). The four sets are not touched and need their
// own Init().
void TBaseThresholdCurveDescriptorSettings::Init()
{
    FDistanceUnitCode = 0;
    FInitedValue = 0;
    FTxPkAmplitude = 0;
    FGain = 0;
    FFix = 0;
    FThresholdOffsetValue = 0.0;
    FValid = false;
}

TTCDSHVersionType TBaseThresholdCurveDescriptorSettings::GetModuleVersion() const
{
    return TTCDSHVersionType{1, 2, 0, 0};
}

QString TBaseThresholdCurveDescriptorSettings::ModuleVersionStr() const
{
    const TTCDSHVersionType v = GetModuleVersion();
    return QStringLiteral("%1.%2.%3").arg(v.MajorVer).arg(v.MinorVer).arg(v.ReleaseVer);
}

QString TBaseThresholdCurveDescriptorSettings::LastLoadedModuleVersionStr() const
{
    const TTCDSHVersionType& v = FLastLoadedModuleVersion;
    return QStringLiteral("%1.%2.%3").arg(v.MajorVer).arg(v.MinorVer).arg(v.ReleaseVer);
}

// FGain picks one of the set's four multipliers by the index 0 to 3. An index above 3 and a
// multiplier of 0.0, the value Init() leaves, both give 1.0, so the result is not zero. With FGain
// 2 and a stored 2.5 the result is 2.5.
double TBaseThresholdCurveDescriptorSettings::GainOf(TSetType aType) const
{
    if (FGain > 3)
        return 1.0;
    const double multiplier = FSets[aType]->GainMultiplier(FGain);
    return multiplier == 0.0 ? 1.0 : multiplier;
}

// Copies the multipliers, the Aut values and the points, but not what marks the target as a set of
// its own: its caption, group, enabled and valid state stay. AssignSet is the one that takes those
// over too.
bool TBaseThresholdCurveDescriptorSettings::CopySet(TSetType aFrom, TSetType aTo)
{
    TTHSettingsType* from = FSets[aFrom].get();
    TTHSettingsType* to = FSets[aTo].get();
    if (!from || !to)
        return false;
    {
        TUpdateScope<TTHSettingsType> scope(to);
        to->SetGainMultipliers1(from->GainMultipliers1());
        to->SetGainMultipliers2(from->GainMultipliers2());
        to->SetGainMultipliers3(from->GainMultipliers3());
        to->SetGainMultipliers4(from->GainMultipliers4());
        to->SetAut_width_rel(from->Aut_width_rel());
        to->SetAut_height_rel(from->Aut_height_rel());
        to->SetAut_width_abs(from->Aut_width_abs());
        to->SetAut_height_abs(from->Aut_height_abs());
        to->SetMainThresholdSettings(from->MainThresholdSettings());
        to->SetMaskThresholdSettings(from->MaskThresholdSettings());
    }
    // Stands outside the block so that the update of the target set has ended before the
    // descriptor reports its own change.
    Changed();
    return true;
}

// A full copy through TTHSettingsType::AssignTo, caption and valid state included, which CopySet
// leaves alone.
void TBaseThresholdCurveDescriptorSettings::AssignSet(TSetType aType, TTHSettingsType* aValue)
{
    if (aValue && aValue != FSets[aType].get())
        FSets[aType]->Assign(aValue);
}

// Only settings travel. The FLast results and FFileDeviceId stay those of the destination, and
// LoadFromBytes relies on this when it assigns a scratch object to the live one after the results
// have been set.
void TBaseThresholdCurveDescriptorSettings::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TBaseThresholdCurveDescriptorSettings*>(Dest);
    if (!dest) {
        TBasePropertyHolderObj::AssignTo(Dest);
        return;
    }
    if (dest == this)
        return;
    TUpdateScope<TBaseThresholdCurveDescriptorSettings> scope(dest);
    dest->FDistanceUnitCode = FDistanceUnitCode;
    dest->FInitedValue = FInitedValue;
    dest->FTxPkAmplitude = FTxPkAmplitude;
    dest->FGain = FGain;
    dest->FFix = FFix;
    dest->FThresholdOffsetValue = FThresholdOffsetValue;
    for (const TSetType type : {tSType_CActiveSet, tSType_FactDefSet, tSType_CalSet, tSType_UserSet})
        dest->FSets[type]->Assign(FSets[type].get());
    dest->FValid = FValid;
    dest->Changed();
}

// Takes at least three numeric parts: "1.2.0" gives 1, 2, 0 with build 0, while "1.2" and "1.x.0"
// are refused. A missing or unreadable fourth part counts as 0 and parts after it are ignored.
// aVersion is written on success only, so the caller's value survives a refusal.
bool TBaseThresholdCurveDescriptorSettings::StrToModuleVersion(const QString& aText, TTCDSHVersionType& aVersion)
{
    const QStringList parts = aText.split(QLatin1Char('.'));
    if (parts.size() < 3)
        return false;
    TTCDSHVersionType version;
    if (!TextToWord(parts[0], version.MajorVer) || !TextToWord(parts[1], version.MinorVer)
        || !TextToWord(parts[2], version.ReleaseVer))
        return false;
    if (parts.size() < 4 || !TextToWord(parts[3], version.BuildVer))
        version.BuildVer = 0;
    aVersion = version;
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// XML elements

bool TBaseThresholdCurveDescriptorSettings::GetTHSettingsTypeInXmlNode(pugi::xml_node aXmlItem, TTHSettingsType* aSet)
{
    if (!aXmlItem || !aSet)
        return false;
    SetAttr(aXmlItem, "Valid", BoolText(aSet->Valid()));
    SetAttr(aXmlItem, "CaptionName", aSet->CaptionName());
    SetAttr(aXmlItem, "THGroupID", IntText(aSet->THGroupID()));
    SetAttr(aXmlItem, "Enabled", BoolText(aSet->Enabled()));
    SetAttr(aXmlItem, "GainMultipliers1", DoubleText(aSet->GainMultipliers1()));
    SetAttr(aXmlItem, "GainMultipliers2", DoubleText(aSet->GainMultipliers2()));
    SetAttr(aXmlItem, "GainMultipliers3", DoubleText(aSet->GainMultipliers3()));
    SetAttr(aXmlItem, "GainMultipliers4", DoubleText(aSet->GainMultipliers4()));
    SetAttr(aXmlItem, "Aut_width_rel", IntText(aSet->Aut_width_rel()));
    SetAttr(aXmlItem, "Aut_height_rel", IntText(aSet->Aut_height_rel()));
    SetAttr(aXmlItem, "Aut_width_abs", DoubleText(aSet->Aut_width_abs()));
    SetAttr(aXmlItem, "Aut_height_abs", IntText(aSet->Aut_height_abs()));
    TThresholdSettings* main = aSet->MainThresholdSettings();
    // The points go into child elements beside the attributes. If the main list fails, the mask
    // element is not added, and what was already written stays in the node.
    if (!main->GetThresholdSettingsItemsValuesInXmlNode(aXmlItem.append_child("MainThresholdSettings"),
                                                        main->ThresholdSettingsItems()))
        return false;
    TThresholdSettings* mask = aSet->MaskThresholdSettings();
    return mask->GetThresholdSettingsItemsValuesInXmlNode(aXmlItem.append_child("MaskThresholdSettings"),
                                                          mask->ThresholdSettingsItems());
}

// With aCopyDataToDirect the values go straight into aSet, so a failure can leave it half changed.
// Without it they go into a scratch set that is assigned at the end, if the points were read. The
// two also differ for a missing attribute: direct reading keeps the value of aSet, while the
// scratch set brings in the value it was created with.
bool TBaseThresholdCurveDescriptorSettings::LoadTHSettingsTypeFromXmlNode(pugi::xml_node aXmlItem,
                                                                          TTHSettingsType* aSet, bool aCopyDataToDirect)
{
    if (!aXmlItem || !aSet)
        return false;
    TOwnedPtr<TTHSettingsType> scratch;
    TTHSettingsType* work = aSet;
    if (!aCopyDataToDirect) {
        scratch = CreateOwned<TTHSettingsType>(nullptr);
        // A new set comes with its lists locked by FillDefaultPoints; reading that is not direct
        // has to be able to add points.
        scratch->MainThresholdSettings()->ThresholdSettingsItems()->UnLockAddingNewItem();
        scratch->MaskThresholdSettings()->ThresholdSettingsItems()->UnLockAddingNewItem();
        work = scratch.get();
    }
    bool result = false;
    {
        TUpdateScope<TTHSettingsType> scope(work);
        // The three helpers share one rule: an attribute that is there but cannot be read sets
        // false or 0 and does not keep the old value. The group ID below falls back to -1 in the
        // same way.
        const auto boolAttr = [&](const char* name, void (TTHSettingsType::*set)(bool)) {
            ApplyAttr(aXmlItem, name, [&](const QString& text) {
                bool value = false;
                (work->*set)(TextToBool(text, value) && value);
            });
        };
        const auto doubleAttr = [&](const char* name, void (TTHSettingsType::*set)(double)) {
            ApplyAttr(aXmlItem, name, [&](const QString& text) {
                double value = 0.0;
                (work->*set)(TextToDouble(text, value) ? value : 0.0);
            });
        };
        const auto wordAttr = [&](const char* name, void (TTHSettingsType::*set)(Word)) {
            ApplyAttr(aXmlItem, name, [&](const QString& text) {
                Word value = 0;
                (work->*set)(TextToWord(text, value) ? value : Word(0));
            });
        };
        boolAttr("Valid", &TTHSettingsType::SetValid);
        ApplyAttr(aXmlItem, "CaptionName", [&](const QString& text) { work->SetCaptionName(text); });
        ApplyAttr(aXmlItem, "THGroupID", [&](const QString& text) {
            Integer value = -1;
            work->SetTHGroupID(TextToInt(text, value) ? value : -1);
        });
        boolAttr("Enabled", &TTHSettingsType::SetEnabled);
        doubleAttr("GainMultipliers1", &TTHSettingsType::SetGainMultipliers1);
        doubleAttr("GainMultipliers2", &TTHSettingsType::SetGainMultipliers2);
        doubleAttr("GainMultipliers3", &TTHSettingsType::SetGainMultipliers3);
        doubleAttr("GainMultipliers4", &TTHSettingsType::SetGainMultipliers4);
        wordAttr("Aut_width_rel", &TTHSettingsType::SetAut_width_rel);
        wordAttr("Aut_height_rel", &TTHSettingsType::SetAut_height_rel);
        doubleAttr("Aut_width_abs", &TTHSettingsType::SetAut_width_abs);
        wordAttr("Aut_height_abs", &TTHSettingsType::SetAut_height_abs);

        // The result starts as false, so an element with neither list fails. Once the main list
        // has failed the mask list is skipped, because its success would overwrite that failure.
        // With only one list present, that list decides.
        bool stop = false;
        if (pugi::xml_node main = aXmlItem.child("MainThresholdSettings")) {
            TThresholdSettings* settings = work->MainThresholdSettings();
            result = settings->LoadThresholdSettingsItemsValuesFromXmlNode(main, settings->ThresholdSettingsItems(),
                                                                           aCopyDataToDirect);
            stop = !result;
        }
        if (!stop) {
            if (pugi::xml_node mask = aXmlItem.child("MaskThresholdSettings")) {
                TThresholdSettings* settings = work->MaskThresholdSettings();
                result = settings->LoadThresholdSettingsItemsValuesFromXmlNode(mask, settings->ThresholdSettingsItems(),
                                                                               aCopyDataToDirect);
            }
        }
        if (result && scratch) {
            TUpdateScope<TTHSettingsType> setScope(aSet);
            aSet->Assign(scratch.get());
        }
    }
    return result;
}

// Writes the common values whatever the mask says, then one child element for each set whose bit
// is in aGetSetSettings. The caller counts the sets.
bool TBaseThresholdCurveDescriptorSettings::GetThresholdCurveDescriptorSettingsInXmlNode(pugi::xml_node aXmlRootItem,
                                                                                         TSetTypes aGetSetSettings)
{
    if (!aXmlRootItem)
        return false;
    SetAttr(aXmlRootItem, "InitedValue", IntText(FInitedValue));
    SetAttr(aXmlRootItem, "TxPkAmplitude", IntText(FTxPkAmplitude));
    SetAttr(aXmlRootItem, "Gain", IntText(FGain));
    SetAttr(aXmlRootItem, "Fix", IntText(FFix));
    SetAttr(aXmlRootItem, "ThresholdOffset", DoubleText(FThresholdOffsetValue));
    SetAttr(aXmlRootItem, "Valid", BoolText(FValid));
    SetAttr(aXmlRootItem, "DistUnitCode", IntText(FDistanceUnitCode));
    for (const TSetType type : kSetOrder) {
        if (aGetSetSettings & SetTypeBit(type))
            GetTHSettingsTypeInXmlNode(aXmlRootItem.append_child(kSetElementNames[type]), FSets[type].get());
    }
    return true;
}

// A common value is set only if its attribute could be read, otherwise the old one stays; this is
// unlike the attributes of a set, where an unreadable text gives 0. The result comes from the sets
// alone, so an element without any set returns false even if its attributes were read.
bool TBaseThresholdCurveDescriptorSettings::LoadThresholdCurveDescriptorSettingsFromXmlNode(pugi::xml_node aXmlRootItem,
                                                                                            bool aCopyDataToDirect)
{
    if (!aXmlRootItem)
        return false;
    TOwnedPtr<TBaseThresholdCurveDescriptorSettings> scratch;
    TBaseThresholdCurveDescriptorSettings* work = this;
    if (!aCopyDataToDirect) {
        scratch = CreateOwned<TBaseThresholdCurveDescriptorSettings>(nullptr);
        work = scratch.get();
    }
    bool result = false;
    {
        TUpdateScope<TBaseThresholdCurveDescriptorSettings> scope(work);
        Byte byteValue = 0;
        Word wordValue = 0;
        bool boolValue = false;
        double doubleValue = 0.0;
        if (AttrByte(aXmlRootItem, "DistUnitCode", byteValue))
            work->SetDistanceUnitCode(byteValue);
        if (AttrBool(aXmlRootItem, "Valid", boolValue))
            work->SetValid(boolValue);
        if (AttrWord(aXmlRootItem, "InitedValue", wordValue))
            work->SetInitedValue(wordValue);
        if (AttrWord(aXmlRootItem, "TxPkAmplitude", wordValue))
            work->SetTxPkAmplitude(wordValue);
        if (AttrWord(aXmlRootItem, "Gain", wordValue))
            work->SetGain(wordValue);
        if (AttrWord(aXmlRootItem, "Fix", wordValue))
            work->SetFix(wordValue);
        if (AttrDouble(aXmlRootItem, "ThresholdOffset", doubleValue))
            work->SetThresholdOffsetValue(doubleValue);
        for (const TSetType type : kSetOrder) {
            const pugi::xml_node element = aXmlRootItem.child(kSetElementNames[type]);
            if (!element)
                continue;
            result = LoadTHSettingsTypeFromXmlNode(element, work->FSets[type].get(), aCopyDataToDirect);
            // Stops at the first set that fails, since the next one would overwrite the result. In
            // direct reading the sets read before it keep their new values.
            if (!result)
                break;
        }
        // The scratch object replaces the whole content of this one, so a set missing from the
        // element is replaced by that of a new object.
        if (result && scratch) {
            TUpdateScope<TBaseThresholdCurveDescriptorSettings> own(this);
            Assign(scratch.get());
        }
    }
    return result;
}

bool TBaseThresholdCurveDescriptorSettings::GetThresholdCurveDescriptorSettingsInXmlNode(
    pugi::xml_node aXmlRootItem, TBaseThresholdCurveDescriptorSettings* aSaveTCDSettings, TSetTypes aGetSetSettings)
{
    if (!aXmlRootItem || !aSaveTCDSettings)
        return false;
    // The count is kept in the object called, which need not be aSaveTCDSettings. It stays 0 until
    // the element is complete.
    FLastSavedItemCount = 0;
    pugi::xml_node wrapper = aXmlRootItem.append_child("ThresholdCurveDescriptorSettings");
    // Bits outside AllSetTypes are not counted. A mask with the calibration and user sets writes
    // "2", and the loader compares this number with the set elements it finds.
    const int count = std::popcount(unsigned(aGetSetSettings & AllSetTypes));
    SetAttr(wrapper, "DataCount", IntText(count));
    if (!aSaveTCDSettings->GetThresholdCurveDescriptorSettingsInXmlNode(wrapper.append_child("ThCDSettingsData"),
                                                                        aGetSetSettings))
        return false;
    FLastSavedItemCount = count;
    return true;
}

bool TBaseThresholdCurveDescriptorSettings::LoadThresholdCurveDescriptorSettingsFromXmlNode(
    pugi::xml_node aXmlRootItem, TBaseThresholdCurveDescriptorSettings* aLoadTCDSettings, bool aCopyDataToDirect)
{
    if (!aXmlRootItem || !aLoadTCDSettings)
        return false;
    // Reset before the checks, so that a refused document leaves 0 here. As in saving, the count
    // belongs to the object called while the values go to aLoadTCDSettings.
    FLastLoadedItemCount = 0;
    const pugi::xml_node wrapper = aXmlRootItem.child("ThresholdCurveDescriptorSettings");
    Integer dataCount = 0;
    // At most the four sets; any other count is not a descriptor.
    if (!wrapper || !AttrInt(wrapper, "DataCount", dataCount) || dataCount < 0 || dataCount > 4)
        return false;
    bool result = false;
    if (const pugi::xml_node data = wrapper.child("ThCDSettingsData")) {
        // The count names the sets the element holds; a file whose count and sets disagree is not taken.
        int sets = 0;
        for (const char* name : kSetElementNames)
            if (data.child(name))
                ++sets;
        // A DataCount of 2 beside three set elements is refused here, before any value has been
        // taken over.
        if (sets != dataCount)
            return false;
        TUpdateScope<TBaseThresholdCurveDescriptorSettings> scope(aLoadTCDSettings);
        result = aLoadTCDSettings->LoadThresholdCurveDescriptorSettingsFromXmlNode(data, aCopyDataToDirect);
    } else {
        // Without the data element the wrapper is accepted only if it announces no sets. That is a
        // success with 0 sets, which LoadFromBytes reports as a problem of its own.
        result = dataCount == 0;
    }
    if (result)
        FLastLoadedItemCount = dataCount;
    return result;
}

bool TBaseThresholdCurveDescriptorSettings::EncodeXmlNodeData(pugi::xml_node aXmlNode)
{
    // The qualifier is needed: the bare name would find this method and call it without end.
    // DecodeXmlNodeData needs it likewise.
    return EchoXml::EncodeXmlNodeData(aXmlNode);
}

bool TBaseThresholdCurveDescriptorSettings::DecodeXmlNodeData(pugi::xml_node aXmlNode)
{
    return EchoXml::DecodeXmlNodeData(aXmlNode);
}

// ---------------------------------------------------------------------------------------------------------
// The ".ths" file

QByteArray TBaseThresholdCurveDescriptorSettings::SaveToBytes(TSetTypes aSaveGetSetSettings, bool aDataEncode)
{
    // An empty byte array is the sign of failure for both callers, and the count is then 0.
    FLastSavedItemCount = 0;
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(kRoot);
    pugi::xml_node header = root.append_child("Header");
    AppendTextElement(header, QStringLiteral("VersionInfo"), ModuleVersionStr());
    pugi::xml_node creation = header.append_child("Creation");
    const TDateTime now = Now();
    const TFormatSettings fs = TFormatSettings::Invariant();
    SetAttr(creation, "Date", FormatDateTime(QStringLiteral("yyyy.mm.dd"), now, fs));
    SetAttr(creation, "Time", FormatDateTime(QStringLiteral("h:mm:ss"), now, fs));
    // An ID of 0 stands for no device and writes no element. The loader in turn takes an ID only
    // if it is above 0.
    if (FFileDeviceId != 0)
        SetAttr(header.append_child("Device"), "Id", QString::number(FFileDeviceId));
    // Created here for its place in the header and left empty until the end, because the checksum
    // is taken over a document whose CRC element has no text.
    pugi::xml_node crc = header.append_child("CRC");
    if (aDataEncode)
        SetAttr(header.append_child("Encoded"), "Encoded", BoolText(true));
    pugi::xml_node data = root.append_child("THCDSRoot");
    if (!GetThresholdCurveDescriptorSettingsInXmlNode(data, this, aSaveGetSetSettings))
        return {};
    // Encoding has to come before the checksum, which thus covers the encoded text and the
    // "Encoded" mark. The loader tests the checksum while the data is still encoded.
    if (aDataEncode && !EncodeXmlNodeData(data)) {
        FLastSavedItemCount = 0;
        return {};
    }
    // Has to be the last change to the tree: anything altered after it would no longer match the
    // checksum.
    crc.text().set(ToPugi(TCRC32Core::LongwordToHex(Crc().GetXmlCRC32(&doc), false)).c_str());
    return XmlSaveToBytes(doc, TXmlFormat::Indented);
}

Integer TBaseThresholdCurveDescriptorSettings::SaveToStream(QIODevice* aStream, TSetTypes aSaveGetSetSettings,
                                                            bool aDataEncode)
{
    if (!aStream)
        return 0;
    // The bytes are complete before the stream is touched, so a document that cannot be built
    // leaves the old content in place.
    const QByteArray bytes = SaveToBytes(aSaveGetSetSettings, aDataEncode);
    if (bytes.isEmpty())
        return 0;
    // Old content has to go first, as writing does not shorten it: 3000 bytes over 5000 would
    // leave 2000 old ones after the end of the XML. Other kinds of device are just set back to the
    // start.
    if (auto* file = qobject_cast<QFileDevice*>(aStream))
        file->resize(0);
    else if (auto* buffer = qobject_cast<QBuffer*>(aStream))
        buffer->buffer().clear();
    aStream->seek(0);
    // A partial write counts as a failure and returns 0, although the stream may already hold part
    // of the text.
    if (aStream->write(bytes) != bytes.size())
        return 0;
    return FLastSavedItemCount;
}

Integer TBaseThresholdCurveDescriptorSettings::SaveToFile(const QString& aFileNameWithPath,
                                                          TSetTypes aSaveGetSetSettings, bool aIfFileExitOwerWrite,
                                                          bool aDataEncode)
{
    // Emptied first, so that a refusal by the next test, which does not come from the system, does
    // not show the reason of an earlier save.
    FLastSaveSystemReason.clear();
    if (aFileNameWithPath.isEmpty() || (FileExists(aFileNameWithPath) && !aIfFileExitOwerWrite))
        return 0;
    // A mask that names none of the four sets means all of them here.
    if ((aSaveGetSetSettings & AllSetTypes) == 0)
        aSaveGetSetSettings = AllSetTypes;
    const QByteArray bytes = SaveToBytes(aSaveGetSetSettings, aDataEncode);
    if (bytes.isEmpty() || !AtomicSaveFile(aFileNameWithPath, bytes, nullptr, &FLastSaveSystemReason)) {
        // SaveToBytes may already have set the count, so a failed write has to take it back.
        FLastSavedItemCount = 0;
        return 0;
    }
    return FLastSavedItemCount;
}

Integer TBaseThresholdCurveDescriptorSettings::LoadFromStream(QIODevice* aStream, bool aCheckCRCAtLoad,
                                                              bool aCopyDataToDirect)
{
    if (!aStream || !aStream->isReadable())
        return 0;
    // A device that can seek is read from its beginning, wherever its position was. A sequential
    // one cannot go back and is read from where it stands.
    if (!aStream->isSequential())
        aStream->seek(0);
    return LoadFromBytes(aStream->readAll(), aCheckCRCAtLoad, aCopyDataToDirect);
}

Integer TBaseThresholdCurveDescriptorSettings::LoadFromFile(const QString& aFileNameWithPath, bool aCheckCRCAtLoad)
{
    FLastLoadProblem = TFileProblem::None;
    // Notes the reason and gives the 0 that callers take as not loaded. The settings and the other
    // FLast values are unchanged by a refusal at this stage.
    const auto refuse = [this](TFileProblem aProblem) {
        FLastLoadProblem = aProblem;
        return Integer(0);
    };
    if (aFileNameWithPath.isEmpty() || !QFileInfo::exists(aFileNameWithPath))
        return refuse(TFileProblem::Missing);
    // A folder of that name is there, but it does not open as a file.
    QFile file(aFileNameWithPath);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(TFileProblem::Unreadable);
    // Tested before reading, so that a huge file is not brought into memory. The limit is
    // 67,108,864 bytes, and a file of exactly that size still passes.
    if (file.size() > kMaxFileSize)
        return refuse(TFileProblem::TooBig);
    const QByteArray bytes = file.readAll();
    // readAll() has no way to report an error in its result, and a read that broke off would look
    // like a shorter file; the device's error state tells them apart.
    if (file.error() != QFileDevice::NoError)
        return refuse(TFileProblem::Unreadable);
    return LoadFromBytes(bytes, aCheckCRCAtLoad, true);
}

// Returns the number of sets taken, 0 if the document was refused, with the reason in
// FLastLoadProblem. The order matters: the stored checksum is read and removed, the rest is
// checked, then decoded, and the values are taken last.
Integer TBaseThresholdCurveDescriptorSettings::LoadFromBytes(const QByteArray& aData, bool aCheckCRCAtLoad,
                                                             bool aCopyDataToDirect)
{
    TUpdateScope<TBaseThresholdCurveDescriptorSettings> scope(this);
    FLastLoadedCRCIsError = false;
    FLastLoadedDeviceId = 0;
    FLastLoadProblem = TFileProblem::None;
    pugi::xml_document doc;
    if (const TXmlLoadResult parsed = XmlLoadFromBytes(doc, aData); !parsed) {
        FLastLoadProblem = XmlBytesProblem(aData, parsed);
        return 0;
    }
    const pugi::xml_node root = doc.child(kRoot);
    const pugi::xml_node header = root.child("Header");
    if (!root || !header) {
        // Another root element means a different kind of document; the right root without a header
        // means a damaged one.
        FLastLoadProblem = root ? TFileProblem::Damaged : TFileProblem::NotThisKind;
        return 0;
    }

    TTCDSHVersionType version;
    // An unreadable version does not stop the load; a default one is recorded instead.
    if (!StrToModuleVersion(NodeText(header.child("VersionInfo")), version))
        version = {};
    FLastLoadedModuleVersion = version;
    Integer deviceId = 0;
    // Kept aside for now: the ID is recorded at the end, once the sets have been taken.
    const bool namesDevice = AttrInt(header.child("Device"), "Id", deviceId) && deviceId > 0;
    LongWord storedCrc = 0;
    if (pugi::xml_node crc = header.child("CRC")) {
        storedCrc = TCRC32Core::HexToLongword(NodeText(crc));
        // The checksum was computed with this element empty, so its text has to go before the
        // comparison, once it has been read.
        while (crc.first_child())
            crc.remove_child(crc.first_child());
    }
    bool encoded = false;
    AttrBool(header.child("Encoded"), "Encoded", encoded);
    pugi::xml_node data = root.child("THCDSRoot");
    // A copy of the program whose parser took the CRs out of the encoded text wrote the checksum over CR LF.
    if (encoded && data && IsTextElement(data))
        SetNodeText(data, RestoreCrLf(NodeText(data)));

    // Withdraws the version and the count recorded so far, so that a refused document does not
    // look loaded. Without an argument the reason is Damaged.
    const auto fail = [this](TFileProblem aProblem = TFileProblem::Damaged) {
        FLastLoadedModuleVersion = {};
        FLastLoadedItemCount = 0;
        FLastLoadProblem = aProblem;
        return 0;
    };
    // Compares against the data as it stands in the document, so it has to run before
    // DecodeXmlNodeData rewrites it. Without aCheckCRCAtLoad a mismatch is not looked at.
    if (aCheckCRCAtLoad && Crc().GetXmlCRC32(&doc) != storedCrc) {
        FLastLoadedCRCIsError = true;
        return fail(TFileProblem::Checksum);
    }
    if (!data || (encoded && !DecodeXmlNodeData(data)))
        return fail();

    if (aCopyDataToDirect) {
        // Direct reading rewrites the points in place; it runs on a copy first, so that a file which fails
        // part-way changes nothing here.
        TOwnedPtr<TBaseThresholdCurveDescriptorSettings> trial =
            CreateOwned<TBaseThresholdCurveDescriptorSettings>(nullptr);
        // Starts from the present settings, so that attributes missing from the document count on
        // the trial as they will in the real reading. This goes for the valid state tested below
        // as well.
        trial->Assign(this);
        if (!trial->LoadThresholdCurveDescriptorSettingsFromXmlNode(data, trial.get(), true))
            return fail();
        // A file saved before the device's settings were read holds nothing to take: taken, it would leave
        // settings that cannot be sent in place of those read.
        if (!trial->Valid())
            return fail(TFileProblem::NoValues);
        // Reads the same data again, now into this object. The trial kept its count to itself, so
        // it is this call that sets FLastLoadedItemCount here.
        if (!LoadThresholdCurveDescriptorSettingsFromXmlNode(data, this, true))
            return fail();
    } else {
        // The scratch object is new and not a copy, so values missing from the document come from
        // its defaults and not from the present settings.
        TOwnedPtr<TBaseThresholdCurveDescriptorSettings> scratch =
            CreateOwned<TBaseThresholdCurveDescriptorSettings>(nullptr);
        if (!LoadThresholdCurveDescriptorSettingsFromXmlNode(data, scratch.get(), false))
            return fail();
        Assign(scratch.get());
    }
    // A document without a set took nothing: to the user it is a file that did not load.
    if (FLastLoadedItemCount == 0)
        FLastLoadProblem = TFileProblem::Damaged;
    else if (namesDevice)
        FLastLoadedDeviceId = Cardinal(deviceId);
    // A document with the calibration and user sets returns 2.
    return FLastLoadedItemCount;
}
