#include "parameters/ParameterHolderV3.h"
#include "platform/XmlDoc.h"
#include "support/FakeLengthConverter.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace SecondModelDependenceTestFile {

using namespace ParameterHolderV3;

namespace {

// A collection with a float owner (ID 0) and sources of the asked kinds (IDs 1 and up).
struct TDependenceFixture
{
    TDependenceFixture()
    {
        Owner = static_cast<TFloatParamItem*>(Items->Add(0, ptype_Float, 0, pst_NotSegmented));
        ByteSource = static_cast<TByteParamItem*>(Items->Add(1, ptype_Byte, 1, pst_NotSegmented));
        FloatSource = static_cast<TFloatParamItem*>(Items->Add(2, ptype_Float, 2, pst_NotSegmented));
        TextSource = static_cast<TStringParamItem*>(Items->Add(3, ptype_String, 3, pst_NotSegmented));
    }
    TBaseParamItemDependenceSettings* Settings() const { return Owner->DependenceSettings(); }

    TOwnedPtr<TParameterItemsPHV3> Items = CreateOwned<TParameterItemsPHV3>(nullptr);
    TFloatParamItem* Owner = nullptr;
    TByteParamItem* ByteSource = nullptr;
    TFloatParamItem* FloatSource = nullptr;
    TStringParamItem* TextSource = nullptr;
};

void Enable(TParamItemEnabledDependenceSettingsBase* aSetting, Integer aSourceID, TDependenceEnabledMode aMode,
            double aOn = 0, double aOff = 0, bool aUseAnd = false)
{
    aSetting->SetDependenceOnValue(aOn);
    aSetting->SetDependenceOffValue(aOff);
    aSetting->SetUseAndDependenceParamEnabledState(aUseAnd);
    aSetting->SetDependenceMode(aMode);
    aSetting->SetDependenceParamItemID(aSourceID);
}

QByteArray Written(const TBaseParamItemDependenceSettings* aSettings)
{
    pugi::xml_document doc;
    pugi::xml_node root = AppendChildElement(doc, QStringLiteral("DependenceSettings"));
    EXPECT_TRUE(aSettings->AddDependenceSettingsToXMLNode(root));
    return XmlNodeToBytes(root);
}

bool Read(TBaseParamItemDependenceSettings* aSettings, const QByteArray& aXml)
{
    pugi::xml_document doc;
    EXPECT_TRUE(XmlLoadFromBytes(doc, aXml)) << aXml.constData();
    return aSettings->GetDependenceSettingsFromXMLNode(doc.document_element());
}

} // namespace

TEST(SecondModelDependenceTest, ASettingFindsItsSourceByIdentifierInsideTheCollection)
{
    TDependenceFixture f;
    TParamItemEnabledDependenceSettings* enabled = f.Settings()->EnabledDependenceSettings();
    EXPECT_EQ(enabled->DependenceParamItemID(), -1);
    enabled->SetDependenceParamItemID(2);
    EXPECT_EQ(enabled->DependenceParamItem(), f.FloatSource);
    enabled->SetDependenceParamItemID(77);
    EXPECT_EQ(enabled->DependenceParamItem(), nullptr);
    // An item may depend on itself; resolving does not go round without end.
    enabled->SetDependenceParamItemID(0);
    EXPECT_EQ(enabled->DependenceParamItem(), f.Owner);

    // Outside such a collection nothing is resolved; WhichLimitItem of 0 or less is ignored.
    auto loose = CreateOwned<TFloatParamItem>(nullptr, 1);
    loose->DependenceSettings()->MaxValueDependenceSettings()->SetDependenceParamItemID(1);
    EXPECT_EQ(loose->DependenceSettings()->MaxValueDependenceSettings()->DependenceParamItem(), nullptr);
    for (Integer which : {0, -3})
        loose->DependenceSettings()->MaxValueDependenceSettings()->SetWhichLimitItem(which);
    EXPECT_EQ(loose->DependenceSettings()->MaxValueDependenceSettings()->WhichLimitItem(), 1);

    // A source that goes is forgotten; an item of its identifier added later is found again.
    enabled->SetDependenceParamItemID(2);
    f.Items->Delete(f.FloatSource->Index());
    EXPECT_EQ(enabled->DependenceParamItem(), nullptr);
    TBaseParamItem* again = f.Items->Add(2, ptype_Float, 2, pst_NotSegmented);
    f.Items->ReBuildAllItemsDepencenceSettings();
    EXPECT_EQ(enabled->DependenceParamItem(), again);
}

TEST(SecondModelDependenceTest, OneEnabledSettingFollowsItsSource)
{
    struct Case
    {
        TDependenceEnabledMode mode;
        double on, off;
        double source;
        bool enabled;
    };
    const Case cases[] = {
        {dpeMode_OffValue, 0, 0, 0, false},       {dpeMode_OffValue, 0, 0, 3, true},
        {dpeMode_OnValue, 2, 0, 2, true},         {dpeMode_OnValue, 2, 0, 2.5, false},
        {dpeMode_OnOffValue, 2, 5, 2, true},      {dpeMode_OnOffValue, 2, 5, 5, true},
        {dpeMode_OnOffValue, 2, 5, 1.999, false}, {dpeMode_OnOffValue, 2, 5, 5.001, false},
        {dpeMode_OnOffValue, 5, 2, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " at " << c.source);
        TDependenceFixture f;
        f.FloatSource->SetValue(-100);
        Enable(f.Settings()->EnabledDependenceSettings(), 2, c.mode, c.on, c.off);
        f.FloatSource->SetValue(c.source);
        EXPECT_EQ(f.Owner->Enabled(), c.enabled);
    }

    // On a byte source with the source's own state: disabled also while the source is.
    TDependenceFixture f;
    Enable(f.Settings()->EnabledDependenceSettings(), 1, dpeMode_OffValue, 0, 0, true);
    f.ByteSource->SetValue(4);
    EXPECT_TRUE(f.Owner->Enabled());
    f.ByteSource->SetEnabled(false);
    EXPECT_FALSE(f.Owner->Enabled());
    f.ByteSource->SetEnabled(true);
    EXPECT_TRUE(f.Owner->Enabled());
    f.ByteSource->SetValue(0);
    EXPECT_FALSE(f.Owner->Enabled());

    // A text source disables under every value mode.
    TDependenceFixture t;
    Enable(t.Settings()->EnabledDependenceSettings(), 3, dpeMode_OffValue, 0, 9);
    t.TextSource->SetValue(QStringLiteral("12"));
    EXPECT_FALSE(t.Owner->Enabled());

    // The normal mode mirrors the source's state.
    TDependenceFixture n;
    Enable(n.Settings()->EnabledDependenceSettings(), 1, dpeMode_Normal);
    n.ByteSource->SetEnabled(false);
    EXPECT_FALSE(n.Owner->Enabled());
}

TEST(SecondModelDependenceTest, TheTwoEnabledSettingsCombineByAndOrOr)
{
    struct Case
    {
        TSecDepEnabledCalcMode mode;
        bool secondaryResolved;
        bool enabled;
    };
    // Primary true (OnValue 1 with the byte at 1), secondary false (OffValue 7 with the float at 7).
    const Case cases[] = {
        {sdepCalMode_LogicOR, true, true},
        {sdepCalMode_LogicAND, true, false},
        {sdepCalMode_LogicAND, false, false}, // an unresolved secondary forces off under AND
        {sdepCalMode_LogicOR, false, true},   // and is neutral under OR
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << c.secondaryResolved);
        for (bool primaryLast : {false, true}) {
            TDependenceFixture f;
            f.Settings()->EnabledDependenceSettings()->SetSecDepEnabledCalcMode(c.mode);
            Enable(f.Settings()->EnabledDependenceSettings(), 1, dpeMode_OnValue, 1);
            Enable(f.Settings()->SecondaryEnabledDependenceSettings(), c.secondaryResolved ? 2 : 99, dpeMode_OffValue,
                   0, 7);
            if (primaryLast) {
                f.FloatSource->SetValue(7);
                f.ByteSource->SetValue(1);
            } else {
                f.ByteSource->SetValue(1);
                f.FloatSource->SetValue(7);
            }
            f.Items->ReRefreshAllParamsValuesFromDepencence();
            EXPECT_EQ(f.Owner->Enabled(), c.enabled) << primaryLast;
        }
    }
}

TEST(SecondModelDependenceTest, LimitsUnitsListsAndLimitSetsFollowTheirSources)
{
    TDependenceFixture f;
    // The maximum of limit 1 follows the float source plus an offset.
    TParamItemMaxDependenceSettings* max = f.Settings()->MaxValueDependenceSettings();
    max->SetOffsetValueMode(dpeMMEqOffsetVMode_OnWithoutUnitCode);
    max->SetOffsetValue(0.5);
    max->SetDependenceOn(true);
    max->SetDependenceParamItemID(2);
    f.FloatSource->SetValue(10);
    auto* limit = static_cast<TFloatParamMaxMinLimitItem*>(f.Owner->MaxMinValueLimit1());
    EXPECT_EQ(limit->MaxValue(), 10.5);

    // The unit follows the source's unit.
    TParamItemUnitDependenceSettings* unit = f.Settings()->UnitDependenceSettings();
    unit->SetDependenceMode(dpuMode_OtherParamUnit);
    unit->SetDependenceParamItemID(2);
    f.FloatSource->SetValueUnit(QStringLiteral("cm"));
    EXPECT_EQ(f.Owner->ValueUnit(), QStringLiteral("cm"));
    f.FloatSource->SetValueUnitCode(48);
    EXPECT_EQ(f.Owner->ValueUnitCode(), 48);
    EXPECT_TRUE(f.Owner->DisabledAutoValueConvertAtUpdateInProgress());

    // The selected list follows the byte source; the owner then takes its first acceptable value.
    TParamItemValueNameListTablesDependenceSettings* lists = f.Settings()->ValueNameTableDependenceSettings();
    lists->SetDependenceOn(true);
    lists->SetDependenceParamItemID(1);
    int told = 0;
    auto link = CreateOwned<TParamItemEventLink>(nullptr);
    link->OnValueChanged = [&](TObject*) { ++told; };
    f.Owner->RegisterLink(link.get());
    f.ByteSource->SetValue(2);
    EXPECT_EQ(f.Owner->SelectedValueNameListIndex(), 2);
    EXPECT_GE(told, 1);

    // The limit set in force follows the source.
    TParamItemValueLimitsDependenceSettings* sets = f.Settings()->ValueLimitsDependenceSettings();
    sets->SetDependenceMode(dpVLMode_ParamValue);
    sets->SetDependenceParamItemID(2);
    f.FloatSource->SetValue(2.5);
    EXPECT_EQ(f.Owner->ValueLimits()->SelectedDependenceValueInFloat(), 2.5);
}

TEST(SecondModelDependenceTest, TheUnitOfAThirdItemNamedByAValueNameCode)
{
    TDependenceFixture f;
    // The owner's list maps the byte source's value 1 to the item of ID 2.
    TValueNameList* list = f.Owner->ValueNameListsTable()->Add()->ValueNameList();
    TValueNameListItem* entry = list->Add();
    entry->SetValue(1);
    entry->SetCode(2);
    // That third item's own list names its value 0 "m" with code 45.
    TValueNameListItem* own = f.FloatSource->ValueNameListsTable()->Add()->ValueNameList()->Add();
    own->SetCaption(QStringLiteral("m"));
    own->SetCode(45);
    own->SetValue(0);
    TValueNameListItem* other = f.FloatSource->ValueNameListsTable()->FirstItem()->ValueNameList()->Add();
    other->SetCaption(QStringLiteral("ft"));
    other->SetCode(44);
    other->SetValue(1);

    TParamItemUnitDependenceSettings* unit = f.Settings()->UnitDependenceSettings();
    unit->SetDependenceMode(dpuMode_OtherParamValueAndSelfVNLTableATParamID);
    unit->SetDependenceParamItemID(1);
    f.ByteSource->SetValue(1);
    EXPECT_EQ(f.Owner->ValueUnit(), QStringLiteral("m"));
    EXPECT_EQ(unit->AnyOtherParamItems(), (std::vector<TBaseParamItem*>{f.FloatSource}));
    // A value change of the third item runs the mode again.
    f.FloatSource->SetValue(1);
    EXPECT_EQ(f.Owner->ValueUnit(), QStringLiteral("ft"));
    EXPECT_EQ(f.Owner->ValueUnitCode(), 44);
    // The third item goes: the setting lets go of it. A value without an entry names no item.
    f.Items->Delete(f.FloatSource->Index());
    EXPECT_TRUE(unit->AnyOtherParamItems().empty());
    f.ByteSource->SetValue(3);
    EXPECT_EQ(f.Owner->ValueUnit(), QStringLiteral("ft"));
}

TEST(SecondModelDependenceTest, ValueCopiesFollowTheirModeAndAMutualCopyStops)
{
    TDependenceFixture f;
    // The owner and the float source copy each other's value.
    TParamItemValueGetDependenceSettings* ownerCopy = f.Settings()->ValueGetDependenceSettings();
    ownerCopy->SetDependenceMode(dpVMode_OnAlways);
    ownerCopy->SetDependenceParamItemID(2);
    TParamItemValueGetDependenceSettings* sourceCopy =
        f.FloatSource->DependenceSettings()->ValueGetDependenceSettings();
    sourceCopy->SetDependenceMode(dpVMode_OnAlways);
    sourceCopy->SetDependenceParamItemID(0);
    int ownerValues = 0;
    auto link = CreateOwned<TParamItemEventLink>(nullptr);
    link->OnValueChanged = [&](TObject*) { ++ownerValues; };
    f.Owner->RegisterLink(link.get());

    f.FloatSource->SetValueUnitCode(45);
    f.FloatSource->SetValue(3.5);
    EXPECT_EQ(f.Owner->Value(), 3.5);
    EXPECT_EQ(f.Owner->ValueUnitCode(), 45);
    EXPECT_LT(ownerValues, 20);
    f.Owner->SetValue(-1);
    EXPECT_EQ(f.FloatSource->Value(), -1);
    EXPECT_FALSE(ownerCopy->TemporaryDisabled());
    EXPECT_FALSE(sourceCopy->TemporaryDisabled());

    // Only while the owner is enabled, also on refresh.
    ownerCopy->SetDependenceMode(dpVMode_OnlySelfEnabled);
    sourceCopy->SetDependenceMode(dpVMode_Off);
    f.Owner->SetEnabled(false);
    f.FloatSource->SetValue(8);
    f.Owner->RefreshDependenceParamsValues();
    EXPECT_EQ(f.Owner->Value(), -1);
    f.Owner->SetEnabled(true);
    f.Owner->RefreshDependenceParamsValues();
    EXPECT_EQ(f.Owner->Value(), 8);

    // A text source reaches a number through its text; an integer owner takes the truncation; the hook may
    // take over.
    TIntegerParamItem* whole = static_cast<TIntegerParamItem*>(f.Items->Add(9, ptype_Integer, 9, pst_NotSegmented));
    TParamItemValueGetDependenceSettings* wholeCopy = whole->DependenceSettings()->ValueGetDependenceSettings();
    wholeCopy->SetDependenceMode(dpVMode_OnAlways);
    wholeCopy->SetDependenceParamItemID(3);
    f.TextSource->SetValue(QStringLiteral("42"));
    EXPECT_EQ(whole->Value(), 42);
    wholeCopy->SetDependenceParamItemID(2);
    f.FloatSource->SetValue(-6.7);
    EXPECT_EQ(whole->Value(), -6);
    whole->MySpecValueConvertFunction = [](TBaseParamItem* owner, TBaseParamItem*, TDependenceValueWhichValueSettings) {
        static_cast<TIntegerParamItem*>(owner)->SetValue(1000);
        return true;
    };
    wholeCopy->SetMyConvertFunctionEnabled(true);
    f.FloatSource->SetValue(5);
    EXPECT_EQ(whole->Value(), 1000);
}

// Two items of one device value that copy each other: the owner follows the source only while it is enabled,
// the source follows the owner only while the owner is enabled. Enabled again, the owner first takes the value
// the source went to meanwhile; the source never takes the owner's stale one back.
TEST(SecondModelDependenceTest, ACopyThatFollowsOnlyWhileEnabledCatchesUpWhenEnabled)
{
    TDependenceFixture f;
    TParamItemValueGetDependenceSettings* ownerCopy = f.Settings()->ValueGetDependenceSettings();
    ownerCopy->SetDependenceMode(dpVMode_OnlySelfEnabled);
    ownerCopy->SetDependenceParamItemID(2);
    TParamItemValueGetDependenceSettings* sourceCopy =
        f.FloatSource->DependenceSettings()->ValueGetDependenceSettings();
    sourceCopy->SetDependenceMode(dpVMode_OnlyDepParamEnabled);
    sourceCopy->SetDependenceParamItemID(0);
    f.FloatSource->SetValue(6);
    EXPECT_EQ(f.Owner->Value(), 6);
    f.Owner->SetEnabled(false);
    f.FloatSource->SetValue(7.5);
    EXPECT_EQ(f.Owner->Value(), 6);

    f.Owner->SetEnabled(true);
    EXPECT_EQ(f.Owner->Value(), 7.5);
    EXPECT_EQ(f.FloatSource->Value(), 7.5);
}

// A device value copied into an item of its own unit (not taking the source's) arrives in that unit: two lengths
// that follow one unit setting, the source converted before the owner, end as the same length, the owner's
// number converted once.
TEST(SecondModelDependenceTest, ADeviceValueCopiedIntoAnItemOfItsOwnUnitIsConvertedOnce)
{
    TDependenceFixture f;
    auto converter = CreateOwned<TFakeLengthConverter>(nullptr);
    f.Items->SetValueConverterComp(converter.get());
    for (TBaseParamItem* item : {static_cast<TBaseParamItem*>(f.Owner), static_cast<TBaseParamItem*>(f.FloatSource)}) {
        item->SetValueUnitCode(TFakeLengthConverter::Metre);
        item->SetAutoValueConvertOnByUnitCode(true);
        item->SetAutoValueConvertEnabledByUnitCode(true);
    }
    TParamItemValueGetDependenceSettings* copy = f.Settings()->ValueGetDependenceSettings();
    copy->SetDependenceMode(dpVMode_OnAlways);
    copy->SetDependenceParamItemID(2);
    copy->SetUnitUseSettings(dpVUnitUSet_NotUseDisableUnitCode);
    copy->SetWhichValueUseSettings(dpVWhichValueSet_RealToReal);
    f.FloatSource->SetValue(2);
    EXPECT_DOUBLE_EQ(f.Owner->Value(), 2);

    f.FloatSource->SetValueUnitCode(TFakeLengthConverter::Centimetre);
    EXPECT_DOUBLE_EQ(f.FloatSource->Value(), 200);
    EXPECT_DOUBLE_EQ(f.Owner->Value(), 2) << "the owner is still in m";
    f.Owner->SetValueUnitCode(TFakeLengthConverter::Centimetre);
    EXPECT_DOUBLE_EQ(f.Owner->Value(), 200);

    // Taking the source's unit, the owner takes its number as it stands.
    copy->SetUnitUseSettings(dpVUnitUSet_UseUnitCode);
    f.FloatSource->SetValueUnitCode(TFakeLengthConverter::Millimetre);
    EXPECT_DOUBLE_EQ(f.Owner->Value(), 2000);
    EXPECT_EQ(f.Owner->ValueUnitCode(), TFakeLengthConverter::Millimetre);
}

TEST(SecondModelDependenceXmlTest, TheStoredChildrenReadAndEveryElementRoundTrips)
{
    TDependenceFixture f;
    Enable(f.Settings()->EnabledDependenceSettings(), 2, dpeMode_OffValue, 1, 0);
    f.Settings()->MaxValueDependenceSettings()->SetOffsetValue(0.25);
    f.Settings()->ValueGetDependenceSettings()->SetWhichValueUseSettings(dpVWhichValueSet_RealToReal);
    const QByteArray xml = Written(f.Settings());
    EXPECT_TRUE(xml.contains("<EnabledDependenceSettings DependenceOn=\"true\" DependenceParamItemID=\"2\" "
                             "DependenceMode=\"3\" DependenceOffValue=\"0\" DependenceOnValue=\"1\" "
                             "UseAndDependenceParamEnabledState=\"false\" SecDepEnabledCalcMode=\"0\" />"))
        << xml.constData();
    EXPECT_TRUE(
        xml.contains("<MaxValueDependenceSettings DependenceOn=\"false\" DependenceParamItemID=\"-1\" "
                     "WhichLimitItem=\"1\" OffsetValueMode=\"0\" OffsetValue=\"0.25\" OffsetValueUnitCode=\"0\" />"));

    auto copy = CreateOwned<TFloatParamItem>(nullptr, 5);
    ASSERT_TRUE(Read(copy->DependenceSettings(), xml));
    EXPECT_EQ(Written(copy->DependenceSettings()), xml);
    EXPECT_EQ(copy->DependenceSettings()->EnabledDependenceSettings()->DependenceMode(), dpeMode_OffValue);
}

TEST(SecondModelDependenceXmlTest, MissingAndDamagedChildren)
{
    TDependenceFixture f;
    f.Settings()->SecondaryEnabledDependenceSettings()->SetDependenceMode(dpeMode_Normal);
    f.Settings()->ValueGetDependenceSettings()->SetDependenceMode(dpVMode_OnAlways);
    f.Settings()->UnitDependenceSettings()->SetDependenceMode(dpuMode_OtherParamUnit);
    const std::string good = Written(f.Settings()).toStdString();
    auto without = [&](const char* aElement) {
        std::string xml = good;
        const size_t start = xml.find(std::string("<") + aElement);
        const size_t end = xml.find("/>", start);
        return QByteArray::fromStdString(xml.erase(start, end + 2 - start));
    };
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string xml = good;
        const size_t at = xml.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return QByteArray::fromStdString(xml.replace(at, from.size(), to));
    };

    // The two later children may be missing: they read as off.
    auto item = CreateOwned<TFloatParamItem>(nullptr, 5);
    TBaseParamItemDependenceSettings* settings = item->DependenceSettings();
    ASSERT_TRUE(Read(settings, good.c_str()));
    ASSERT_TRUE(Read(settings, without("SecondaryEnabledDependenceSettings")));
    EXPECT_EQ(settings->SecondaryEnabledDependenceSettings()->DependenceMode(), dpeMode_Off);
    ASSERT_TRUE(Read(settings, good.c_str()));
    ASSERT_TRUE(Read(settings, without("GetValueDependenceSettings")));
    EXPECT_EQ(settings->ValueGetDependenceSettings()->DependenceMode(), dpVMode_Off);

    // Any other missing or damaged child leaves the settings as they were.
    ASSERT_TRUE(Read(settings, good.c_str()));
    EXPECT_FALSE(Read(settings, "<Dependences/>"));
    const QByteArray before = Written(settings);
    const std::vector<QByteArray> damaged = {
        without("UnitDependenceSettings"),
        without("EnabledDependenceSettings"),
        replaced("<UnitDependenceSettings DependenceOn=\"true\" DependenceParamItemID=\"-1\" DependenceMode=\"1\"",
                 "<UnitDependenceSettings DependenceOn=\"true\" DependenceParamItemID=\"-1\" DependenceMode=\"x\""),
        replaced("<UnitDependenceSettings DependenceOn=\"true\" DependenceParamItemID=\"-1\" DependenceMode=\"1\"",
                 "<UnitDependenceSettings DependenceOn=\"true\" DependenceParamItemID=\"-1\" DependenceMode=\"9\""),
        replaced("DependenceOffValue=\"0\"", "DependenceOffValue=\"0,5\""),
        replaced("OffsetValueUnitCode=\"0\"", "OffsetValueUnitCode=\"256\""),
    };
    for (const QByteArray& xml : damaged) {
        SCOPED_TRACE(xml.constData());
        ASSERT_TRUE(Read(settings, good.c_str()));
        EXPECT_FALSE(Read(settings, xml));
        EXPECT_EQ(Written(settings), before);
    }

    // A maximum without its limit number and offset reads as limit 1 without offset.
    ASSERT_TRUE(Read(settings, replaced("WhichLimitItem=\"1\" OffsetValueMode=\"0\" OffsetValue=\"0\" "
                                        "OffsetValueUnitCode=\"0\"",
                                        "")));
    EXPECT_EQ(settings->MaxValueDependenceSettings()->WhichLimitItem(), 1);
    EXPECT_FALSE(settings->MaxValueDependenceSettings()->IsOffsetValueModeOn());
}

TEST(SecondModelDependenceTest, SettingsThatFollowEachOtherInACircleStop)
{
    TDependenceFixture f;
    // The list of each follows the other's value, and each tells its value observers every time.
    for (auto [owner, source] : {std::pair<TBaseParamItem*, Integer>{f.ByteSource, 2}, {f.FloatSource, 1}}) {
        TParamItemValueNameListTablesDependenceSettings* lists =
            owner->DependenceSettings()->ValueNameTableDependenceSettings();
        lists->SetDependenceOn(true);
        lists->SetDependenceParamItemID(source);
    }
    // The units of the two follow each other too, with their texts taken from the unit code.
    for (auto [owner, source] : {std::pair<TBaseParamItem*, Integer>{f.ByteSource, 2}, {f.FloatSource, 1}}) {
        TParamItemUnitDependenceSettings* unit = owner->DependenceSettings()->UnitDependenceSettings();
        unit->SetDependenceMode(dpuMode_OtherParamUnit);
        unit->SetDependenceParamItemID(source);
        owner->SetAutoValueUnitByValueUnitCodeOn(true);
    }
    // Each change ends, and leaves each list index at the other's value.
    f.ByteSource->SetValue(3);
    EXPECT_EQ(f.FloatSource->SelectedValueNameListIndex(), f.ByteSource->Value());
    EXPECT_EQ(f.ByteSource->SelectedValueNameListIndex(), static_cast<Integer>(f.FloatSource->Value()));
    f.FloatSource->SetValueUnitCode(45);
    EXPECT_EQ(f.ByteSource->ValueUnitCode(), 45);
    f.Items->ReRefreshAllParamsValuesFromDepencence();
    EXPECT_EQ(f.FloatSource->SelectedValueNameListIndex(), f.ByteSource->Value());
}

TEST(SecondModelDependenceTest, NoFirstAcceptableValueWhileTheDeviceParameterIsBeingWritten)
{
    auto items = CreateOwned<TParameterItemsPHV3>(nullptr);
    TRealParamItem* device =
        items->AddNewParameters(4, ptype_Segmented, ParamDigitBit(pDigT_SegmentA) | ParamDigitBit(pDigT_SegmentB));
    TByteParamItem* a = device->Parameter_A_Segment();
    TByteParamItem* b = device->Parameter_B_Segment();
    auto* limit = static_cast<TNumTypeMaxMinLimitItem*>(b->MaxMinValueLimit1());
    limit->SetMinValueInFloat(5);
    limit->SetMinValueCheckOn(true);
    // B's list follows A: on its own that moves B to its first acceptable value.
    TParamItemValueNameListTablesDependenceSettings* lists =
        b->DependenceSettings()->ValueNameTableDependenceSettings();
    lists->SetDependenceOn(true);
    lists->SetDependenceParamItemID(a->ParameterID());
    a->SetValue(1);
    EXPECT_EQ(b->Value(), 5);
    // Written through the device parameter, B keeps the digit it was given.
    device->SetValue(32);
    EXPECT_EQ(a->Value(), 2);
    EXPECT_EQ(b->Value(), 3);
}

} // namespace SecondModelDependenceTestFile
