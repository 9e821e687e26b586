// The Y320 family's second-model block among the resources: its size, access words, version limits,
// dependences and value-name lists, read the way the programming windows read it.
#include "parameters/BuiltInParameterHolderV3.h"
#include "parameters/ParameterHolderV3.h"

#include <gtest/gtest.h>

// The file's own names, apart from those of the files compiled with it.
namespace Y320ParameterHolderV3BlockTestFile {

using namespace ParameterHolderV3;

namespace {

// Each test starts from a freshly loaded block, so a value set in one test never reaches another.
// The tests mostly change one item through Set and then read through Item what this did to the
// others.
class Y320BlockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Holder = CreateOwned<TParameterHolderV3>(nullptr);
        // The loader returns the number of items it read. A fatal failure in SetUp makes
        // GoogleTest skip the test body, so no test runs on a block that did not load in full.
        ASSERT_EQ(LoadBuiltInParameterHolderV3Block(Holder.get(), QStringLiteral("DevQelY320")), 141);
    }

    TBaseParamItem* Item(Integer aNumber, TParamDigitSType aDigit = pdst_NotSegmented) const
    {
        TBaseParamItem* item = Holder->Parameters()->GetItemByParamNumberIDAndParamDigitSType(aNumber, aDigit);
        // This check is non-fatal and a null pointer is still returned; the message names the
        // missing item before the caller goes on with it.
        EXPECT_NE(item, nullptr) << "P" << aNumber << " digit " << aDigit;
        return item;
    }

    void Set(Integer aNumber, TParamDigitSType aDigit, Byte aValue)
    {
        // A fatal assertion leaves only this helper, not the test that called it. The tests wrap
        // their calls in ASSERT_NO_FATAL_FAILURE, since otherwise they would go on with a mode
        // that was not set.
        ASSERT_TRUE(Holder->Parameters()->SetParamValueByParamNumberID(aNumber, aValue, aDigit))
            << "P" << aNumber << " digit " << aDigit << " = " << int(aValue);
    }

    QStringList NamesOf(TBaseParamItem* aItem) const
    {
        QStringList names;
        // Fetched anew on each call, because the selected list can change with another item: P0
        // digit B has other names once the calculation system changes. Without a list the result
        // is empty.
        TValueNameList* list = aItem->SelectedValueNameList();
        for (int i = 0; list && i < list->Count(); ++i)
            names << list->GetItem(i)->Caption();
        return names;
    }

    TOwnedPtr<TParameterHolderV3> Holder;
};

TEST(Y320BlockLoadTest, AnUnknownFamilyOrNoHolderReadsNothing)
{
    auto holder = CreateOwned<TParameterHolderV3>(nullptr);
    // All three calls must return 0, and the two that get this holder must also leave it empty,
    // which the count at the end checks.
    EXPECT_EQ(LoadBuiltInParameterHolderV3Block(holder.get(), QStringLiteral("NoSuchFamily")), 0);
    EXPECT_EQ(LoadBuiltInParameterHolderV3Block(holder.get(), QString()), 0);
    EXPECT_EQ(LoadBuiltInParameterHolderV3Block(nullptr, QStringLiteral("DevQelY320")), 0);
    EXPECT_EQ(holder->Parameters()->Count(), 0);
}

TEST_F(Y320BlockTest, HoldsTheDeviceParametersWithTheirItems)
{
    TParameterItemsPHV3* items = Holder->Parameters();
    // P0 and P1 are held as one item per digit, so the count of items, 141, is the larger of the
    // two. It equals what the loader returned in SetUp.
    EXPECT_EQ(items->Count(), 141);
    EXPECT_EQ(items->ParameterItemsCount(), 102);
    // A few of every kind: a four-digit parameter, a two-digit one, a float, an integer and a text.
    EXPECT_EQ(Item(0, pdst_DigitC)->ParameterID(), 2);
    EXPECT_EQ(Item(0, pdst_DigitC)->ParameterType(), pvt_Byte);
    EXPECT_EQ(Item(1, pdst_DigitC)->Caption(), QStringLiteral("Measurement ModeSV"));
    EXPECT_EQ(Item(4)->ParameterType(), pvt_Float);
    EXPECT_EQ(Item(4)->ValueUnitCode(), 45);
    EXPECT_EQ(Item(39)->ParameterType(), pvt_Integer);
    EXPECT_EQ(Item(504)->ParameterType(), pvt_String);
    EXPECT_EQ(items->RealParameterItems()->GetItemByParamNumberID(98)->CaptionName(), QStringLiteral("Hardware code"));
    // Defaults, the stored not-used items and the decimals of the pulse constant.
    EXPECT_EQ(static_cast<TIntegerParamItem*>(Item(39))->Value(), 65535);
    // Digit A of P1 starts at 11, the value that the measurement mode test uses for level.
    EXPECT_EQ(static_cast<TByteParamItem*>(Item(1, pdst_DigitA))->Value(), 11);
    // Items that are not used still belong to the block: the lookup finds them, and Used() tells
    // them apart.
    EXPECT_FALSE(Item(99)->Used());
    EXPECT_FALSE(Item(21, pdst_DigitB)->Used());
    EXPECT_EQ(Item(17)->DecimalNum(), 0);
}

TEST_F(Y320BlockTest, AccessWordsGiveEachUserTypeItsItems)
{
    // Each mask holds the two top bits and one user's pair of low bits. For the normal user 0xC0FC
    // & 0xC003 leaves 0xC000, no user bit, and nothing is allowed; for the super user 0xC0FC &
    // 0xC00C leaves 0xC00C, and both reading and writing are. With 0x80F4 the super user keeps
    // 0x8004, which allows reading only.
    const Word normal = 0xC003, super = 0xC00C, cal = 0xC030, service = 0xC0C0;
    struct Case
    {
        Integer Number;
        TParamDigitSType Digit;
        Word Mask;
        bool Readable, Writeable;
    };
    const Case cases[] = {
        {0, pdst_DigitB, normal, true, true},     // $C0FF: everybody
        {24, pdst_DigitA, normal, false, false},  // $C0FC: not the normal user
        {24, pdst_DigitA, super, true, true},     //
        {21, pdst_DigitA, super, false, false},   // $C0F0: calibration and service users
        {21, pdst_DigitA, cal, true, true},       //
        {57, pdst_DigitB, super, true, false},    // $80F4: shown to the super user, never written
        {60, pdst_NotSegmented, normal, true, false},  // $8055: information, read-only for everybody
        {67, pdst_NotSegmented, cal, false, false},    // $8040: the service user's only
        {67, pdst_NotSegmented, service, true, false}, //
        {84, pdst_DigitA, normal, true, false},   // $C055: shown to all, edited by none
        {99, pdst_NotSegmented, service, false, false}, // $00C0: neither read nor written
    };
    for (const Case& c : cases) {
        TBaseParamItem* item = Item(c.Number, c.Digit);
        ASSERT_NE(item, nullptr);
        // The parameter number is streamed before std::hex, so it prints in decimal and only the
        // mask in hexadecimal.
        EXPECT_EQ(item->IsReadableMe(c.Mask), c.Readable) << "P" << c.Number << " mask " << std::hex << c.Mask;
        EXPECT_EQ(item->IsWriteableMe(c.Mask), c.Writeable) << "P" << c.Number << " mask " << std::hex << c.Mask;
    }
}

TEST_F(Y320BlockTest, TheFirmwareNumberDecidesTheVersionLimitedItems)
{
    Holder->SetCheckOnActualVersion(true);
    // The holder takes the firmware version from the item with this number. From here on the loop
    // only changes the value of P396, and ActualVersion() must follow it.
    Holder->ActualVersionCPHSettings()->SetParameterNumberID(396);
    auto* version = static_cast<TFloatParamItem*>(Item(396));
    struct Case
    {
        double Firmware;
        bool Masks, Sources;
    };
    // The values sit on both sides of each limit: P38 and P39 appear between 100 and 101, the two
    // digits of P30 between 105 and 106.
    for (const Case& c : {Case{100, false, false}, Case{101, true, false}, Case{105, true, false},
                          Case{106, true, true}}) {
        version->SetValue(c.Firmware);
        ASSERT_EQ(Holder->ActualVersion(), Cardinal(c.Firmware));
        EXPECT_EQ(Holder->GetVersionUseable(Item(38)), c.Masks) << c.Firmware;
        EXPECT_EQ(Holder->GetVersionUseable(Item(39)), c.Masks) << c.Firmware;
        EXPECT_EQ(Holder->GetVersionEditable(Item(39)), c.Masks) << c.Firmware;
        EXPECT_EQ(Holder->GetVersionUseable(Item(30, pdst_DigitA)), c.Sources) << c.Firmware;
        EXPECT_EQ(Holder->GetVersionUseable(Item(30, pdst_DigitC)), c.Sources) << c.Firmware;
        // No other item has a version limit.
        EXPECT_TRUE(Holder->GetVersionUseable(Item(4))) << c.Firmware;
    }
}

TEST_F(Y320BlockTest, TheMeasurementModeSwitchesTheFlowAndTankItems)
{
    ASSERT_NO_FATAL_FAILURE(Set(1, pdst_DigitA, 14)); // flow
    EXPECT_TRUE(Item(40, pdst_DigitC)->Enabled());
    EXPECT_TRUE(Item(46)->Enabled());
    EXPECT_TRUE(Item(340)->Enabled());
    EXPECT_FALSE(Item(40, pdst_DigitA)->Enabled());
    EXPECT_FALSE(Item(77)->Enabled());

    ASSERT_NO_FATAL_FAILURE(Set(1, pdst_DigitA, 11)); // level
    EXPECT_FALSE(Item(40, pdst_DigitC)->Enabled());
    EXPECT_FALSE(Item(46)->Enabled());
    // This relies on the secondary mode, digit C of P1, not starting as flow, because either of
    // the two modes is enough to enable P340.
    EXPECT_FALSE(Item(340)->Enabled());
    EXPECT_TRUE(Item(40, pdst_DigitA)->Enabled());
    // The flume list follows the secondary value's mode too.
    ASSERT_NO_FATAL_FAILURE(Set(1, pdst_DigitC, 14));
    EXPECT_TRUE(Item(340)->Enabled());

    ASSERT_NO_FATAL_FAILURE(Set(1, pdst_DigitA, 4));
    EXPECT_TRUE(Item(77)->Enabled());
    // The table mode of the calculation switches the tank shape off.
    ASSERT_NO_FATAL_FAILURE(Set(1, pdst_DigitA, 11));
    // Digit A of P40 was enabled at level mode above, so it is the 1 in digit D that must switch
    // it off here.
    ASSERT_NO_FATAL_FAILURE(Set(40, pdst_DigitD, 1));
    EXPECT_FALSE(Item(40, pdst_DigitA)->Enabled());
}

TEST_F(Y320BlockTest, TheRelayItemsFollowTheRelayModeAndTheHardware)
{
    // Comes first because the relay digit of the hardware code gates the whole relay group.
    // Setting it back to 0 at the end must disable the same five items.
    ASSERT_NO_FATAL_FAILURE(Set(98, pdst_DigitB, 1)); // relay present
    const std::pair<Integer, TParamDigitSType> relayItems[] = {
        {13, pdst_DigitA}, {13, pdst_DigitB}, {14, pdst_NotSegmented}, {15, pdst_NotSegmented}, {16, pdst_NotSegmented}};
    for (auto [number, digit] : relayItems)
        EXPECT_TRUE(Item(number, digit)->Enabled()) << "P" << number;

    ASSERT_NO_FATAL_FAILURE(Set(13, pdst_DigitA, 3)); // flow pulse
    EXPECT_TRUE(Item(13, pdst_DigitC)->Enabled());
    EXPECT_TRUE(Item(17)->Enabled());
    // The relay is still present, so P13 digit C and P17 go off because of the relay mode alone.
    ASSERT_NO_FATAL_FAILURE(Set(13, pdst_DigitA, 0));
    EXPECT_FALSE(Item(13, pdst_DigitC)->Enabled());
    EXPECT_FALSE(Item(17)->Enabled());

    ASSERT_NO_FATAL_FAILURE(Set(98, pdst_DigitB, 0)); // no relay
    for (auto [number, digit] : relayItems)
        EXPECT_FALSE(Item(number, digit)->Enabled()) << "P" << number;
}

TEST_F(Y320BlockTest, TheCalculationSystemChoosesNamesUnitsAndLimits)
{
    ASSERT_NO_FATAL_FAILURE(Set(0, pdst_DigitB, 0));
    ASSERT_NO_FATAL_FAILURE(Set(0, pdst_DigitC, 1)); // imperial
    // Digit B is an index into this list. The imperial list repeats "inch" so that it has three
    // entries like the metric one, and a stored 0, 1 or 2 has a name in both systems.
    EXPECT_EQ(NamesOf(Item(0, pdst_DigitB)), (QStringList{"ft", "inch", "inch"}));
    // The distances take the length unit's code (its text comes from the unit table the window gives).
    EXPECT_EQ(Item(4)->ValueUnitCode(), 44);
    EXPECT_EQ(NamesOf(Item(2, pdst_DigitB)), (QStringList{"gallon", "ft3", "barrel", "million gallon"}));
    // A new index changes the unit code of the items that depend on it: 0 gave P4 code 44, 1 gives
    // P41 code 47. The same index 1 under metric gives P5 code 48.
    ASSERT_NO_FATAL_FAILURE(Set(0, pdst_DigitB, 1));
    EXPECT_EQ(Item(41)->ValueUnitCode(), 47);

    ASSERT_NO_FATAL_FAILURE(Set(0, pdst_DigitC, 0)); // metric
    EXPECT_EQ(NamesOf(Item(0, pdst_DigitB)), (QStringList{"m", "cm", "mm"}));
    ASSERT_NO_FATAL_FAILURE(Set(0, pdst_DigitB, 1));
    EXPECT_EQ(Item(5)->ValueUnitCode(), 48);
    // The length unit stays within 0..2 whatever the system.
    EXPECT_TRUE(Item(0, pdst_DigitB)->NewValueIsPossibleAssignIn(2.0));
    EXPECT_FALSE(Item(0, pdst_DigitB)->NewValueIsPossibleAssignIn(3.0));
}

TEST_F(Y320BlockTest, ValueLimitsRefuseWhatTheDeviceDoesNot)
{
    struct Case
    {
        Integer Number;
        TParamDigitSType Digit;
        double Value;
        bool Accepted;
    };
    // Some limits are sets of values rather than plain ranges. P1 digit A takes 4 and 42 but not
    // 18, P8 takes 0 and 22 but not 3, and P340 takes 104 and 121 but not 50. Nothing is set
    // beforehand, so these are the limits that hold with the block's defaults.
    const Case cases[] = {
        {1, pdst_DigitA, 4, true},   {1, pdst_DigitA, 18, false}, {1, pdst_DigitA, 42, true},
        {8, pdst_NotSegmented, 0, true}, {8, pdst_NotSegmented, 3, false}, {8, pdst_NotSegmented, 22, true},
        {13, pdst_DigitA, 9, true},  {13, pdst_DigitA, 5, false},
        {22, pdst_NotSegmented, 0.5, false}, {34, pdst_NotSegmented, -4000, true},
        {340, pdst_NotSegmented, 121, true}, {340, pdst_NotSegmented, 50, false}, {340, pdst_NotSegmented, 104, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Item(c.Number, c.Digit)->NewValueIsPossibleAssignIn(c.Value), c.Accepted)
            << "P" << c.Number << " = " << c.Value;
}

} // namespace

} // namespace Y320ParameterHolderV3BlockTestFile
