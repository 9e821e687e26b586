/*
 * Exercises a single parameter item end to end: checked assignment, value texts, digit access,
 * packed four-character values, accepting and rolling back, access levels, update brackets and
 * copying. The fixture connects one item to two listeners, a registered event record and the
 * item's own events, and both write to one log, so a test can compare the order and the arguments
 * of notifications in one step. Many tests bring the item into a known state, clear the log,
 * perform one action and then look at the state and the log. The clearing matters because the
 * preparing calls report as well. Digit access and access levels are tested from tables of cases,
 * where one item is reused and has to be set up again for each row.
 */
#include "parameters/parametercontener.h"
#include "platform/DateUtils.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace ParameterItemTestFile {

namespace {

using Log = std::vector<std::string>;

// The default format of QString::number keeps six significant digits and drops trailing zeros: 10
// gives "10" and 10.5 gives "10.5". Expected log texts have to stay within that precision.
std::string Num(Single v)
{
    return QString::number(static_cast<double>(v)).toStdString();
}

// A list with one used parameter and a record plus the parameter's own events writing to one log.
class ParameterItemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The list supplies the item and the fixture keeps a plain pointer to it, which it does
        // not free.
        item = list->AddUsed();
        link = CreateOwned<TParamEventsLink>(nullptr);
        // The sender is compared with the fixture's item, so a report on behalf of another object
        // fails the running test. The integer is logged as it arrives; the expected logs contain 0
        // for it.
        link->OnChanged = [this](TObject* s, int i) {
            EXPECT_EQ(s, item);
            log.push_back("link changed " + std::to_string(i));
        };
        // Value events pass the new value first and the old one second: going from 3 to 7 logs
        // "link value 7 3".
        link->OnValueChange = [this](TObject*, Single n, Single o) {
            log.push_back("link value " + Num(n) + " " + Num(o));
        };
        // Limit events pass the limit first and the refused value second: 10.5 against a maximum
        // of 10 logs "link big 10 10.5".
        link->OnValueTooBig = [this](TObject*, Single limit, Single v) {
            log.push_back("link big " + Num(limit) + " " + Num(v));
        };
        link->OnValueTooSmall = [this](TObject*, Single limit, Single v) {
            log.push_back("link small " + Num(limit) + " " + Num(v));
        };
        // Once registered, the record is told first and the item's own event follows. The "link"
        // and "item" prefixes make that order visible in the log.
        item->RegisterLink(link.get());
        item->OnItemChanged = [this](TObject*, int i) { log.push_back("item changed " + std::to_string(i)); };
        item->OnItemValueChange = [this](TObject*, Single n, Single o) {
            log.push_back("item value " + Num(n) + " " + Num(o));
        };
        item->OnItemValueTooBig = [this](TObject*, Single limit, Single v) {
            log.push_back("item big " + Num(limit) + " " + Num(v));
        };
        item->OnItemValueTooSmall = [this](TObject*, Single limit, Single v) {
            log.push_back("item small " + Num(limit) + " " + Num(v));
        };
    }

    TOwnedPtr<TParameterItems> list = CreateOwned<TParameterItems>(nullptr);
    TParameterItem* item = nullptr;
    TOwnedPtr<TParamEventsLink> link;
    Log log;
};

// ---------------------------------------------------------------------------------------------------------
// Limit-tested assignment and its notifications

TEST_F(ParameterItemTest, LimitsAreInclusiveAndRefusalsNotifyWithLimitThenValue)
{
    item->SetMaxValue(10);
    item->SetMaxValueCheck(true);
    // Exactly the maximum is accepted. This is an ASSERT because the checks after it rely on 10
    // being the stored value.
    ASSERT_TRUE(item->SetValueChecked(10));
    log.clear();

    EXPECT_FALSE(item->SetValueChecked(10.5f));
    EXPECT_EQ(item->Value(), 10);
    // The flag describes the latest attempt: a refused write resets it even though the assignment
    // before it changed 0 to 10.
    EXPECT_FALSE(item->ValueChangedAtLastAssign());
    EXPECT_EQ(log, (Log{"link big 10 10.5", "item big 10 10.5"}));

    // Both bounds on and crossed: a value between them is too big and too small at once.
    item->SetMinValue(20);
    // With a maximum of 10 and a minimum of 20, the value 15 breaks both rules. The maximum is
    // tested first and a hit there does not end the test, so both pairs of events appear.
    item->SetMinValueCheck(true);
    log.clear();
    EXPECT_FALSE(item->SetValueChecked(15));
    EXPECT_EQ(log, (Log{"link big 10 15", "item big 10 15", "link small 20 15", "item small 20 15"}));
    EXPECT_FALSE(item->ThisValueIsPossibleAssignIn(15));

    // Only the minimum of 20 is left in force: 20 itself passes and 19.99 does not.
    item->SetMaxValueCheck(false);
    EXPECT_TRUE(item->ThisValueIsPossibleAssignIn(20));
    EXPECT_FALSE(item->ThisValueIsPossibleAssignIn(19.99f));
}

// Accepting 3 first clears the changed mark, so that the write of 7 alone causes the reports and
// sets both flags. Each listener hears the general change before the value change.
TEST_F(ParameterItemTest, AChangedValueReportsRecordThenOwnEventsWithNewAndOldValue)
{
    item->SetValueChecked(3);
    item->ValueChangeOK();
    log.clear();

    EXPECT_TRUE(item->SetValueChecked(7));
    EXPECT_EQ(log, (Log{"link changed 0", "link value 7 3", "item changed 0", "item value 7 3"}));
    EXPECT_TRUE(item->ValueChanged());
    EXPECT_TRUE(item->ValueChangedAtLastAssign());
    EXPECT_EQ(item->OldValue(), 3);
}

TEST_F(ParameterItemTest, TheSameValueReportsOnlyWhileTheValueIsAccepted)
{
    item->SetValueChecked(4);
    item->ValueChangeOK();
    ASSERT_FALSE(item->ValueChanged());
    log.clear();

    // Accepted value assigned again: reported all the same, and now marked changed.
    EXPECT_TRUE(item->SetValueChecked(4));
    // Four entries are one complete report: a change and a value event for the record, then the
    // same two for the item.
    EXPECT_EQ(log.size(), 4u);
    EXPECT_TRUE(item->ValueChanged());
    // The two flags answer different questions. ValueChanged is a mark that stays until the value
    // is accepted, while this one compares the numbers of the last assignment, and 4 over 4 is no
    // difference.
    EXPECT_FALSE(item->ValueChangedAtLastAssign());

    // Marked changed already: silent.
    log.clear();
    // A repeated value still counts as a successful assignment, hence true, although no listener
    // is told.
    EXPECT_TRUE(item->SetValueChecked(4));
    EXPECT_TRUE(log.empty());
}

TEST_F(ParameterItemTest, NumbersTurnFourCharacterValuesIntoFloatsAndTextParametersRefuseThem)
{
    item->SetString4Text(QStringLiteral("abcd"));
    ASSERT_EQ(item->ValueType(), t_pvalue_string4);
    // A number written over packed characters is not an error: the type switches to single along
    // with the value.
    EXPECT_TRUE(item->SetValueChecked(1.5f));
    EXPECT_EQ(item->ValueType(), t_pvalue_single);
    EXPECT_EQ(item->Value(), 1.5f);

    // Changing the type to text leaves the stored number at 1.5, which then shows that both
    // refused number writes touched nothing. The refusal is told by the return value alone,
    // without a limit event.
    item->SetValueType(t_pvalue_string);
    log.clear();
    EXPECT_FALSE(item->SetValueChecked(2));
    EXPECT_FALSE(item->SetValueATDigit(Word(0), 2));
    EXPECT_EQ(item->Value(), 1.5f);
    EXPECT_TRUE(log.empty());
}

TEST_F(ParameterItemTest, ARefusedNumberLeavesTheTextOfAFourCharacterValue)
{
    item->SetString4Text(QStringLiteral("unit"));
    item->SetMaxValueCheck(true); // limit 0; the packed value is a large positive number
    // 5 lies above the limit of 0. The limit test has to come before the switch to single,
    // otherwise a refused write would already have turned "unit" into a number.
    EXPECT_FALSE(item->SetValueChecked(5));
    EXPECT_EQ(item->ValueType(), t_pvalue_string4);
    EXPECT_EQ(item->ValueInStr(), QStringLiteral("unit"));
}

// ---------------------------------------------------------------------------------------------------------
// Value text

TEST_F(ParameterItemTest, ValueTextFollowsTypeDecimalsAndTheUserNumberFormat)
{
    // Expected texts are put together from the separators in use, so the test holds under
    // different regional settings.
    const TFormatSettings& fs = UserFormatSettings();
    const QString dec(fs.DecimalSeparator);
    const QString thousands(fs.ThousandSeparator);

    item->SetValueChecked(1234.5f);
    EXPECT_EQ(item->ValueInStr(), "1" + thousands + "234" + dec + "500");

    item->SetValueDecimalNum(0);
    // A half is rounded away from zero: -2.5 shows as -3, where rounding to even would show -2.
    item->SetValueChecked(-2.5f);
    EXPECT_EQ(item->ValueInStr(), QStringLiteral("-3"));

    // Rounded to four decimals first: 0.44446 becomes 0.4445, which shows as 0.445 with three decimals.
    item->SetValueDecimalNum(3);
    // Rounding 0.44446 straight to three decimals would give 0.444, so this value tells the
    // two-step rounding from a direct one.
    item->SetValueChecked(0.44446f);
    EXPECT_EQ(item->ValueInStr(), "0" + dec + "445");

    item->SetValueType(t_pvalue_integer);
    // Integer texts drop the fraction towards zero and pad to four digits, with the sign in front
    // of the padding: -12.7 becomes -12 and then "-0012". Longer numbers are not cut, and they get
    // no thousands separator.
    item->SetValueChecked(5.9f);
    EXPECT_EQ(item->ValueInStr(), QStringLiteral("0005"));
    item->SetValueChecked(-12.7f);
    EXPECT_EQ(item->ValueInStr(), QStringLiteral("-0012"));
    item->SetValueChecked(123456);
    EXPECT_EQ(item->ValueInStr(), QStringLiteral("123456"));

    // The default value has its own text, formatted by the same rules as the current type.
    item->SetDefaultValue(42);
    EXPECT_EQ(item->DefaultValueInStr(), QStringLiteral("0042"));
}

TEST_F(ParameterItemTest, DecimalsAboveFourAreStoredAsFour)
{
    item->SetValueDecimalNum(6);
    EXPECT_EQ(item->ValueDecimalNum(), 4);
}

// ---------------------------------------------------------------------------------------------------------
// Digits

TEST_F(ParameterItemTest, DigitReadTable)
{
    // Codes 1 to 4 pick one digit counted from the units: in 2571 they give 1, 7, 5 and 2. Codes
    // made of ones and zeros pick neighbouring digits and shift them down to the units, so 110
    // gives 57 and 1100 gives 25. Codes 0 and 1111 read four digits.
    struct Case
    {
        Single value;
        Byte attrib;
        Word code;
        bool ok;
        // A refused code has to set the output to -1 instead of leaving it alone.
        Integer expected;
    };
    // Reading works on the whole number without its fraction and reaches no further than the
    // fourth digit: 12345 with code 0 gives 2345. In the hexadecimal rows one digit may exceed 9,
    // as code 1 on 012c returns 12.
    const Case cases[] = {
        {2571, 0, 0, true, 2571},
        {2571, 0, 1111, true, 2571},
        {2571, 0, 1, true, 1},
        {2571, 0, 2, true, 7},
        {2571, 0, 3, true, 5},
        {2571, 0, 4, true, 2},
        {2571, 0, 11, true, 71},
        {2571, 0, 110, true, 57},
        {2571, 0, 111, true, 571},
        {2571, 0, 1100, true, 25},
        {2571, 0, 1110, true, 257},
        {2571, 0, 5, false, -1},
        {2571.9f, 0, 1, true, 1},
        {5, 0, 1100, true, 0},
        {12345, 0, 0, true, 2345},
        // Attribute 17: hexadecimal digits, 300 is 012c.
        {300, 17, 1, true, 12},
        {300, 17, 0, true, 300},
        {300, 17, 11, true, 0x2c},
        {300, 17, 4, true, 0},
        {300, 17, 1110, true, 0x12},
    };
    for (const Case& c : cases) {
        // The attribute decides the number base and stays on the item, so it is set again for each
        // row.
        item->SetAttrib(c.attrib);
        item->SetValueChecked(c.value);
        // 99 is not among the expected results, so a call that leaves the output unwritten is
        // noticed.
        Integer got = 99;
        EXPECT_EQ(item->GetValueATDigit(c.code, got), c.ok) << c.value << " code " << c.code;
        EXPECT_EQ(got, c.expected) << c.value << " code " << c.code;
    }
}

TEST_F(ParameterItemTest, DigitWriteTable)
{
    // The codes select the same digits as for reading; the selected digits are replaced and the
    // others kept. Writing 36 with code 1100 into 2571 gives 3671, and writing 7 there counts as
    // 07 and gives 0771, that is 771.
    struct Case
    {
        Single start;
        Word code;
        // A Single rather than a byte, so that values such as 300, -1 or 12.5 reach the method
        // unaltered.
        Single written;
        bool ok;
        Single expected;
    };
    // Code 0 is a plain assignment that keeps the fraction, so 12.5 stays 12.5, while 1111
    // replaces four digits and cuts 7.9 to 7. Digits above the fourth survive: 5 written with code
    // 4 into 60000 gives 65000.
    const Case cases[] = {
        {2571, 3, 9, true, 2971},    {2571, 11, 4, true, 2504}, // one digit with its upper neighbour cleared
        {2571, 11, 36, true, 2536},  {2571, 1100, 36, true, 3671}, {2571, 1100, 7, true, 771},
        {2571, 2, 123, false, 2571}, // more than two digits
        {2571, 2, 300, false, 2571}, // beyond 8 bits: refused, not wrapped into 44
        {2571, 2, -1, false, 2571},  {2571, 5, 1, false, 2571},    {2571, 0, 12.5f, true, 12.5f},
        {2571, 1111, 7.9f, true, 7}, {2571, 0, -4, true, -4},     // a plain write may be negative
        {65535, 4, 9, false, 65535},                              // 69535 does not fit 16 bits: refused, not wrapped
        {60000, 4, 5, true, 65000},  {70000, 1, 1, false, 70000}, // a present value beyond 16 bits is not cut down
        {-5, 1, 1, false, -5},
    };
    for (const Case& c : cases) {
        item->SetValueChecked(c.start);
        EXPECT_EQ(item->SetValueATDigit(c.code, c.written), c.ok) << c.start << " code " << c.code;
        // On a refusal the expected value equals the start value, which proves that no partly
        // composed number was stored.
        EXPECT_EQ(item->Value(), c.expected) << c.start << " code " << c.code;
    }
}

TEST_F(ParameterItemTest, DigitWriteAtTheUnitsKeepsOnlyTheUpperDigit)
{
    item->SetValueChecked(2571);
    // The Byte arguments select another overload, which takes the value first and the position
    // second. At position 1 the value 45 leaves only its upper digit, so 2571 becomes 2574. The
    // value 6 is read as 06 and writes 0, giving 2570. The result follows this rule with the last
    // argument false as well as true.
    EXPECT_TRUE(item->SetValueATDigit(Byte(45), Byte(1), false));
    EXPECT_EQ(item->Value(), 2574);
    EXPECT_TRUE(item->SetValueATDigit(Byte(6), Byte(1), true));
    EXPECT_EQ(item->Value(), 2570);
}

TEST_F(ParameterItemTest, DigitWritesGoThroughTheLimits)
{
    item->SetMaxValue(3000);
    item->SetMaxValueCheck(true);
    item->SetValueChecked(2571);
    log.clear();
    // The limit applies to the composed number, not to the digit written: 5 as the fourth digit of
    // 2571 makes 5571, which exceeds 3000. The event also names 5571 and not 5.
    EXPECT_FALSE(item->SetValueATDigit(Word(4), 5));
    EXPECT_EQ(item->Value(), 2571);
    EXPECT_EQ(log, (Log{"link big 3000 5571", "item big 3000 5571"}));
}

// ---------------------------------------------------------------------------------------------------------
// Four-character values

TEST(String4Test, PackingAndUnpacking)
{
    // The first character goes into the lowest byte: 'A' is 0x41 and 'B' is 0x42, which together
    // give 0x4241. Unused upper bytes stay zero, and characters after the fourth are dropped.
    EXPECT_EQ(String4ToBits(QStringLiteral("AB")), 0x00004241u);
    EXPECT_EQ(String4ToBits(QStringLiteral("ABCDEF")), 0x44434241u);
    EXPECT_EQ(String4ToBits(QString()), 0u);
    EXPECT_EQ(String4ToSingle(QString()), 0.0f);
    EXPECT_EQ(SingleToString4(0), QString());
    EXPECT_EQ(BitsToString4(0x44434241u), QStringLiteral("ABCD"));
    // Zero bytes at the top are left out when unpacking, so a short text comes back with its own
    // length and without trailing null characters.
    EXPECT_EQ(BitsToString4(0x00004241u), QStringLiteral("AB"));
    EXPECT_EQ(SingleToString4(String4ToSingle(QStringLiteral("unit"))), QStringLiteral("unit"));
    // Latin-1 characters keep their code; others become '?'.
    EXPECT_EQ(String4ToBits(QString::fromUtf8("\xc3\xa9\xe2\x82\xac")), 0x00003FE9u);
}

TEST_F(ParameterItemTest, FourCharacterTextReportsAlwaysAndValueOnlyWhenDifferent)
{
    // The text is cut to four characters before it is packed, so "unitXX" and "unit" store the
    // same bits.
    item->SetString4Text(QStringLiteral("unitXX"));
    EXPECT_EQ(item->ValueType(), t_pvalue_string4);
    EXPECT_EQ(item->ValueInStrMaxLength(), 4);
    EXPECT_EQ(item->ValueInStr(), QStringLiteral("unit"));
    log.clear();
    // Setting a text reports even when nothing differs, whereas setting the packed value below
    // compares first and stays silent for an equal one. A caller that relies on being notified
    // cannot swap one for the other.
    item->SetString4Text(QStringLiteral("unit"));
    EXPECT_EQ(log.size(), 4u);

    log.clear();
    EXPECT_TRUE(item->SetString4Value(String4ToSingle(QStringLiteral("unit"))));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(item->SetString4Value(String4ToSingle(QStringLiteral("mm"))));
    EXPECT_EQ(item->ValueInStr(), QStringLiteral("mm"));
    EXPECT_EQ(log.size(), 4u);

    // The text setter packs a non-empty text and ignores an empty one.
    item->SetValueInStr(QStringLiteral("kg"));
    // 'k' is 0x6B in the low byte and 'g' is 0x67 above it.
    EXPECT_EQ(item->ValueBits(), 0x0000676Bu);
    item->SetValueInStr(QString());
    EXPECT_EQ(item->ValueInStr(), QStringLiteral("kg"));
}

TEST_F(ParameterItemTest, PackedCharactersSurviveAsTheirExactBitPattern)
{
    // 'A', 'A', 0x80, 0xFF pack into a signalling NaN with the sign bit set: any float conversion would
    // change it, and the negative sign must not stop a four-character write.
    const QString nanText = QStringLiteral("AA") + QChar(char16_t(0x80)) + QChar(char16_t(0xFF));
    const Cardinal bits = 0xFF804141u;
    ASSERT_EQ(String4ToBits(nanText), bits);

    item->SetString4Text(nanText);
    // The checks compare bits because a NaN is unequal even to itself, so comparing Value() could
    // not confirm anything.
    EXPECT_EQ(item->ValueBits(), bits);
    item->ValueChangeOK();
    item->SetString4Text(QStringLiteral("xxxx"));
    // The pattern passes through two copies here, from the value to the accepted value and back,
    // and both have to move bits rather than convert a number.
    item->ResetValueToLastOkValue();
    EXPECT_EQ(item->ValueBits(), bits);
    EXPECT_EQ(item->ValueInStr(), nanText);
    EXPECT_FALSE(item->ValueChanged());

    // The same pattern written again is no change.
    log.clear();
    // Deciding whether something changed has to use the bits too: compared as floats, this pattern
    // would differ from itself and be reported on each write.
    item->SetString4ValueBits(bits);
    EXPECT_TRUE(log.empty());

    item->SetParameterNumberID(0);
    // A plain number first moves the item away from the four-character type, so the write through
    // the list has to restore both the type and the pattern.
    item->SetValueChecked(1);
    EXPECT_TRUE(list->SetPValueATDigit(Word(0), 9999, BitsToSingle(bits)));
    EXPECT_EQ(item->ValueBits(), bits);
    EXPECT_EQ(item->ValueType(), t_pvalue_string4);

    TParameterItem* copy = list->Add();
    copy->Assign(item);
    EXPECT_EQ(copy->ValueBits(), bits);
}

TEST_F(ParameterItemTest, TypeChangeToFourCharactersShowsThePackedValue)
{
    // The packed bits are stored as an ordinary number first. The later type change has to read
    // the same bits as characters, not turn the number into digits.
    item->SetValueChecked(String4ToSingle(QStringLiteral("bar")));
    item->SetValueType(t_pvalue_string4);
    EXPECT_EQ(item->ValueInStr(), QStringLiteral("bar"));
    EXPECT_EQ(item->ValueInStrMaxLength(), 4);
}

// ---------------------------------------------------------------------------------------------------------
// Text values

TEST_F(ParameterItemTest, TextValuesAreCutToTheirMaximumLength)
{
    item->SetValueType(t_pvalue_string);
    item->SetValueInStrMaxLength(5);
    log.clear();
    item->SetValueInStr(QStringLiteral("abcdefgh"));
    EXPECT_EQ(item->ValueInStr(), QStringLiteral("abcde"));
    // Value events carry numbers only, so a text change arrives as 0 and 0. A listener has to read
    // the new text from the item.
    EXPECT_EQ(log, (Log{"link changed 0", "link value 0 0", "item changed 0", "item value 0 0"}));
    // The same text again, cut to the same stored text, is no change.
    log.clear();
    // The comparison takes place after cutting. Comparing the eight characters with the stored
    // five would report a change on each repeat.
    item->SetValueInStr(QStringLiteral("abcdefgh"));
    EXPECT_TRUE(log.empty());

    // Lowering the maximum cuts the stored text at once and reports it, without waiting for the
    // next write.
    item->SetValueInStrMaxLength(3);
    EXPECT_EQ(item->ValueInStr(), QStringLiteral("abc"));
    EXPECT_EQ(log.size(), 4u);
    log.clear();
    // A maximum of 0 does not empty the text and reports nothing.
    item->SetValueInStrMaxLength(0);
    EXPECT_EQ(item->ValueInStr(), QStringLiteral("abc"));
    EXPECT_TRUE(log.empty());

    // Numeric parameters ignore texts.
    item->SetValueType(t_pvalue_single);
    // The type change alone does not rebuild the text: "abc" is still returned while the type is
    // numeric, and the write of "zzz" is ignored.
    item->SetValueInStr(QStringLiteral("zzz"));
    EXPECT_EQ(item->ValueInStr(), QStringLiteral("abc"));
}

// ---------------------------------------------------------------------------------------------------------
// Defaults, accepted values, roll-back

TEST_F(ParameterItemTest, ResetAndRollBackPerType)
{
    item->SetDefaultValue(8);
    item->ResetValueDefault();
    EXPECT_EQ(item->Value(), 8);

    // Each acceptance moves the previous accepted value back one place: after 1 and then 2, the
    // last is 2 and the one before it is 1.
    item->SetValueChecked(1);
    item->ValueChangeOK();
    item->SetValueChecked(2);
    item->ValueChangeOK();
    EXPECT_EQ(item->LastOkValue(), 2);
    EXPECT_EQ(item->BeforeLastOkValue(), 1);
    item->SetValueChecked(3);
    item->SetStatus(QStringLiteral("written"));
    // Rolling back a number also clears the changed mark and the status text, which belonged to
    // the dropped value.
    item->ResetValueToLastOkValue();
    EXPECT_EQ(item->Value(), 2);
    EXPECT_FALSE(item->ValueChanged());
    EXPECT_TRUE(item->Status().isEmpty());

    // A text parameter keeps its text and its changed mark.
    item->SetValueType(t_pvalue_string);
    item->SetDefaultValueInStr(QStringLiteral("def"));
    item->SetValueInStr(QStringLiteral("typed"));
    item->ResetValueToLastOkValue();
    EXPECT_EQ(item->ValueInStr(), QStringLiteral("typed"));
    EXPECT_TRUE(item->ValueChanged());
    // Unlike the roll-back, the return to the default does work for text parameters and uses the
    // default text.
    item->ResetValueDefault();
    EXPECT_EQ(item->ValueInStr(), QStringLiteral("def"));
}

// A dropped edit: the value last accepted comes back in every kind of value, also one beyond the limits (the
// device's), a text's too; one report tells the views, which then see no change mark.
TEST_F(ParameterItemTest, BackToLastOkValuePerType)
{
    // Runs one cycle for a type: accept a value, edit it, bring the accepted one back. Each caller
    // supplies the two assignments that suit its type.
    const auto edited = [this](const std::function<void()>& Accept, const std::function<void()>& Edit) {
        Accept();
        item->ValueChangeOK();
        Edit();
        // Guards the test itself: if the edit left the accepted value in place, the checks below
        // would prove nothing.
        EXPECT_FALSE(item->HoldsLastOkValue());
        item->SetStatus(QStringLiteral("Not written!"));
        log.clear();
        // Starts as true so that a missing event fails the check as well as one sent while the
        // mark is still set.
        bool changedShown = true;
        const auto logged = item->OnItemChanged;
        item->OnItemChanged = [&](TObject*, int) { changedShown = item->ValueChanged(); };
        EXPECT_TRUE(item->BackToLastOkValue());
        // The logging handler has to be put back, because the temporary one refers to a local
        // variable that ends with this call.
        item->OnItemChanged = logged;
        EXPECT_FALSE(changedShown) << "the views learn the value back without a change mark";
        EXPECT_FALSE(item->ValueChanged());
        EXPECT_TRUE(item->HoldsLastOkValue());
        EXPECT_TRUE(item->Status().isEmpty());
    };

    // A number the device holds beyond the limits the user is held to.
    item->SetMaxValue(10);
    item->SetMaxValueCheck(true);
    // 12.5 lies above the maximum of 10 but is taken as a device value, and the edit to 3 is
    // within the limit. The way back must therefore skip the limit test, or 12.5 would be refused
    // and 3 would stay.
    edited([this] { item->TakeDeviceValue(12.5F); }, [this] { item->SetValueChecked(3); });
    EXPECT_EQ(item->Value(), 12.5F);
    QString held;
    ASSERT_TRUE(item->NumberToValueText(12.5F, held));
    EXPECT_EQ(item->ValueInStr(), held);

    item->SetValueType(t_pvalue_string4);
    edited([this] { item->SetString4Text(QStringLiteral("unit")); },
           [this] { item->SetString4Text(QStringLiteral("ft")); });
    EXPECT_EQ(item->ValueInStr(), QStringLiteral("unit"));

    item->SetValueType(t_pvalue_string);
    item->SetValueInStrMaxLength(16);
    // Here the accepted text does return, in contrast to ResetValueToLastOkValue, which leaves a
    // text as typed.
    edited([this] { item->SetValueInStr(QStringLiteral("device")); },
           [this] { item->SetValueInStr(QStringLiteral("typed")); });
    EXPECT_EQ(item->ValueInStr(), QStringLiteral("device"));

    // Nothing to give back: no value change, only the state.
    EXPECT_FALSE(item->BackToLastOkValue());
    EXPECT_EQ(item->ValueInStr(), QStringLiteral("device"));
}

TEST_F(ParameterItemTest, ValueChangeOKAndClearCheckedState)
{
    item->SetChecked(true);
    item->SetValueChecked(6);
    // Accepts the value as ValueChangeOK does, so 6 becomes the last accepted one, and takes away
    // the check mark in the same call.
    item->ValueChangeOKAndClearCheckedState();
    EXPECT_FALSE(item->Checked());
    EXPECT_FALSE(item->ValueChanged());
    EXPECT_EQ(item->LastOkValue(), 6);
}

// ---------------------------------------------------------------------------------------------------------
// Identity, levels, layout

TEST_F(ParameterItemTest, NumberTextRules)
{
    // The letter is raised to upper case and the number is read from the rest. A typed number is
    // not padded: "p7" becomes "P7", while setting the number 5 produces "P05".
    item->SetNumStr(QStringLiteral("p7"));
    EXPECT_EQ(item->NumStr(), QStringLiteral("P7"));
    EXPECT_EQ(item->ParameterNumberID(), 7);
    // One sample for each way to be malformed: wrong letter, no digits, a sign, a trailing letter,
    // no prefix. A rejected text must leave both the number text and the numeric identity as they
    // were.
    for (const char* ignored : {"X7", "P", "P-3", "P7a", "7"}) {
        item->SetNumStr(QString::fromLatin1(ignored));
        EXPECT_EQ(item->NumStr(), QStringLiteral("P7")) << ignored;
        EXPECT_EQ(item->ParameterNumberID(), 7) << ignored;
    }
    // An empty text is not treated as malformed: it removes the number, which then reads -1, and
    // the display name falls back to a placeholder.
    item->SetNumStr(QString());
    EXPECT_EQ(item->ParameterNumberID(), -1);
    EXPECT_EQ(item->GetDisplayName(), QStringLiteral("Pxx"));

    log.clear();
    item->SetParameterNumberID(5);
    EXPECT_EQ(item->NumStr(), QStringLiteral("P05"));
    EXPECT_EQ(item->GetDisplayName(), QStringLiteral("P05"));
    // A new number is a general change only, so no value events follow.
    EXPECT_EQ(log, (Log{"link changed 0", "item changed 0"}));
    item->SetParameterNumberID(123);
    EXPECT_EQ(item->NumStr(), QStringLiteral("P123"));
    // A negative number is stored as given but has no text form.
    item->SetParameterNumberID(-4);
    EXPECT_TRUE(item->NumStr().isEmpty());
    EXPECT_EQ(item->ParameterNumberID(), -4);
}

TEST(ParameterLevelTest, LevelAndAttributeSetAreOneByte)
{
    auto list = CreateOwned<TParameterItems>(nullptr);
    TParameterItem* item = list->Add();

    // 0x81 has bit 7 set for read-only and bit 0 for visible to the normal user. The level and the
    // attribute set are two views of the same byte, so setting one changes the other.
    item->SetSecurityLevel(0x81);
    EXPECT_EQ(item->SecurityLevelAttribute(),
              ParamAttrBit(ptAttrAllUser_ReadOnlyParam) | ParamAttrBit(ptAttrNormalUser_VisibleParam));
    EXPECT_TRUE(item->ReadOnlyParameter());

    item->SetSecurityLevelAttribute(ParamAttrBit(ptAttrServiceUser_VisibleParamANDEdit)
                                    | ParamAttrBit(ptAttrCalUser_EditParam));
    EXPECT_EQ(item->SecurityLevel(), 0x48);
    EXPECT_FALSE(item->ReadOnlyParameter());

    // Read-only is bit 7 of the level: 0x48 becomes 0xC8 and returns to 0x48, with the other
    // rights kept.
    item->SetReadOnlyParameter(true);
    EXPECT_EQ(item->SecurityLevel(), 0xC8);
    EXPECT_TRUE(item->SecurityLevelAttribute() & ParamAttrBit(ptAttrAllUser_ReadOnlyParam));
    item->SetReadOnlyParameter(false);
    EXPECT_EQ(item->SecurityLevel(), 0x48);
    // The visibility part is the lower half of the byte: 0x48 gives 0x08.
    EXPECT_EQ(item->GetParamUserVisibilityLevel(), 0x08);

    // Covers the full byte range, so no bit may be lost or moved in the conversion there and back.
    for (int level = 0; level < 256; ++level)
        ASSERT_EQ(AttributeToSecurityLevel(SecurityLevelToAttribute(static_cast<Byte>(level))), level);
}

TEST(ParameterLevelTest, VisibilityAndEditabilityPerUser)
{
    struct Case
    {
        Byte level;
        bool visible[4]; // normal, super, calibration, service
        bool editable[4];
    };
    // The order must match the columns of the visible and editable arrays, since one index is used
    // for all three.
    const Word users[4] = {ParamUserLevel_Normal, ParamUserLevel_Super, ParamUserLevel_Calibration,
                           ParamUserLevel_Service};
    // Rights extend upwards: 0x02 shows the parameter to the super user and also to calibration
    // and service. 143 is 0x8F, where bit 7 blocks editing for all four users. 79 is 0x4F, where
    // bit 6 lets calibration edit. Level 0 means no restriction, not hidden from everyone.
    const Case cases[] = {
        {0, {true, true, true, true}, {true, true, true, true}},          // unrestricted
        {143, {true, true, true, true}, {false, false, false, false}},    // visible to all, read-only
        {79, {true, true, true, true}, {false, false, true, true}},       // calibration edits
        {0x11, {true, true, true, true}, {true, true, true, true}},       // normal user sees and edits
        {0x02, {false, true, true, true}, {false, false, false, false}},  // super user and above see it
        {0x08, {false, false, false, true}, {false, false, false, true}}, // service only
    };
    auto list = CreateOwned<TParameterItems>(nullptr);
    TParameterItem* item = list->Add();
    for (const Case& c : cases) {
        item->SetSecurityLevel(c.level);
        for (int u = 0; u < 4; ++u) {
            EXPECT_EQ(item->IsVisibleMe(users[u]), c.visible[u]) << int(c.level) << " user " << users[u];
            EXPECT_EQ(item->IsEditableMe(users[u]), c.editable[u]) << int(c.level) << " user " << users[u];
        }
    }
}

TEST_F(ParameterItemTest, LayoutFollowsTheTableExceptForFloats)
{
    // The item still has its initial single type, so the requested layout is replaced by the one
    // for floats. The type has to be changed before a segmented layout can take hold.
    item->SetDigitSegmentedType(pdst_digit2Center);
    EXPECT_EQ(item->DigitSegmentedType(), pdst_single_not_segmented);
    EXPECT_EQ(item->DigitSegmentedTypeUsedFree(), 15);

    item->SetValueType(t_pvalue_integer);
    const std::pair<TParamDigitSegmentedType, int> rows[] = {{pdst_digit_C, 4},
                                                             {pdst_digit2Center, 9},
                                                             {pdst_digit3LowerUSegmented, 7},
                                                             {pdst_digit3UpperUSegmented, 14},
                                                             {pdst_integer_not_segmented, 0}};
    // The second number of a row is what DigitSegmentedTypeUsedFree must return once that layout
    // is set.
    for (const auto& [layout, free] : rows) {
        item->SetDigitSegmentedType(layout);
        EXPECT_EQ(item->DigitSegmentedType(), layout);
        EXPECT_EQ(item->DigitSegmentedTypeUsedFree(), free) << int(layout);
    }
}

TEST_F(ParameterItemTest, HiddenUnitReadsEmptyAndIgnoresWrites)
{
    item->SetValueUnitDim(QStringLiteral("mm"));
    item->SetValueUnitDimCode(49);
    item->SetValueUnitDimVisible(false);
    // Hiding only masks the reads: text and code stay stored and come back when the unit is shown
    // again.
    EXPECT_TRUE(item->ValueUnitDim().isEmpty());
    EXPECT_EQ(item->ValueUnitDimCode(), 0);
    // This write is dropped, not kept for later, so "mm" is what reappears.
    item->SetValueUnitDim(QStringLiteral("m"));
    item->SetValueUnitDimVisible(true);
    EXPECT_EQ(item->ValueUnitDim(), QStringLiteral("mm"));
    EXPECT_EQ(item->ValueUnitDimCode(), 49);
}

// ---------------------------------------------------------------------------------------------------------
// Brackets

TEST_F(ParameterItemTest, EveryOutermostEndUpdateReportsAChangeEvenWithoutChangesOrBegin)
{
    item->SetValueChecked(2);
    item->ValueChangeOK();
    log.clear();

    // Without a matching BeginUpdate.
    item->EndUpdate();
    // The report repeats the last assignment, new value 2 and old value 0, although nothing
    // changed since then.
    EXPECT_EQ(log, (Log{"link changed 0", "link value 2 0", "item changed 0", "item value 2 0"}));
    // The count stops at 0 rather than going negative, which would upset the nesting of later
    // brackets.
    EXPECT_EQ(item->UpdateCount(), 0);

    // Nested, nothing changed: one report at the outermost end.
    log.clear();
    item->BeginUpdate();
    item->BeginUpdate();
    EXPECT_TRUE(item->UpdateModeOn());
    item->EndUpdate();
    EXPECT_TRUE(log.empty());
    item->EndUpdate();
    EXPECT_FALSE(item->UpdateModeOn());
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(ParameterItemTest, InsideABracketOnlyTheOwnerHookHears)
{
    std::vector<std::pair<TParamChangedState, bool>> hook;
    // Puts a recorder in place of the hook already on the item. Its last argument tells whether
    // the call came from inside a bracket.
    item->OnSpecChange = [&](TObject*, int, TParamChangedState state, bool updating) {
        hook.emplace_back(state, updating);
    };
    item->BeginUpdate();
    item->SetName(QStringLiteral("Level"));
    item->SetValueChecked(9);
    item->SetChecked(true);
    EXPECT_TRUE(log.empty());
    item->EndUpdate();

    // Each edit reaches the hook at once with its own kind, marked as updating. The end of the
    // bracket adds one summary entry without that mark, and only then do the record and the item's
    // own events hear a single report for all three edits.
    const std::vector<std::pair<TParamChangedState, bool>> expected = {
        {pChangedName, true}, {pChangedValue, true}, {pChangedCheckedState, true}, {pChangedAll, false}};
    EXPECT_EQ(hook, expected);
    EXPECT_EQ(log, (Log{"link changed 0", "link value 9 0", "item changed 0", "item value 9 0"}));
}

TEST_F(ParameterItemTest, ChangeReportsStampTheTimes)
{
    TDateTime clock = 45000.25;
    // The clock reads the local variable by reference, so assigning to it moves the time. The
    // chosen fractions are exact in binary, which allows comparing for equality.
    TScopedClock scoped([&] { return clock; });
    item->SetName(QStringLiteral("a"));
    EXPECT_EQ(item->LastChanged(), 45000.25);
    // A new name stamps only the general time; the value time stays 0 until a value is written.
    EXPECT_EQ(item->ValueChangedTime(), 0);
    clock = 45000.5;
    item->SetValueChecked(1);
    EXPECT_EQ(item->ValueChangedTime(), 45000.5);
    clock = 45000.75;
    // A status change again moves the general time alone, so the value time still shows when the
    // value itself changed.
    item->SetStatusIndex(3);
    EXPECT_EQ(item->LastChanged(), 45000.75);
    EXPECT_EQ(item->ValueChangedTime(), 45000.5);
}

// ---------------------------------------------------------------------------------------------------------
// Init and copy

TEST_F(ParameterItemTest, InitResetsTheDefinitionButNotIdentityOrStatus)
{
    item->SetParameterNumberID(12);
    item->SetName(QStringLiteral("n"));
    item->SetStatus(QStringLiteral("busy"));
    item->SetValueType(t_pvalue_integer);
    item->SetValueChecked(77);
    item->SetMaxValue(100);
    item->SetMaxValueCheck(true);
    item->SetSecurityLevel(143);
    item->SetParamGroup(pt_Service);
    item->SetValueDecimalNum(1);
    item->SetLastChangedExcludedOn(true);
    // Kept for comparison, since Init leaves this time alone while it sets LastChanged back to 0.
    const TDateTime valueTime = item->ValueChangedTime();

    item->Init();
    EXPECT_EQ(item->ParameterNumberID(), 12);
    EXPECT_TRUE(item->Used());
    EXPECT_EQ(item->Status(), QStringLiteral("busy"));
    EXPECT_EQ(item->ValueChangedTime(), valueTime);
    EXPECT_TRUE(item->Name().isEmpty());
    EXPECT_EQ(item->ValueType(), t_pvalue_single);
    EXPECT_EQ(item->Value(), 0);
    EXPECT_FALSE(item->MaxValueCheck());
    EXPECT_EQ(item->SecurityLevel(), 0);
    // Read-only goes away together with the level: 143 includes bit 7, and level 0 does not.
    EXPECT_FALSE(item->ReadOnlyParameter());
    EXPECT_EQ(item->ParamGroup(), pt_Normal);
    EXPECT_EQ(item->ValueDecimalNum(), 3);
    EXPECT_EQ(item->DigitSegmentedTypeUsedFree(), 15);
    EXPECT_EQ(item->StatusIndex(), -1);
    EXPECT_EQ(item->LastChanged(), 0);
    EXPECT_FALSE(item->LastChangedExcludedOn());
    const QString zero = "0" + QString(UserFormatSettings().DecimalSeparator) + "000";
    // Both texts are rebuilt for the restored single type with three decimals, so no integer form
    // such as "0077" remains.
    EXPECT_EQ(item->ValueInStr(), zero);
    EXPECT_EQ(item->DefaultValueInStr(), zero);
}

TEST_F(ParameterItemTest, AssignCopiesEverythingSilentlyAndRefusesForeignTargets)
{
    item->SetParameterNumberID(31);
    item->SetName(QStringLiteral("Damping"));
    item->SetDescription(QStringLiteral("seconds"));
    item->SetValueType(t_pvalue_integer);
    item->SetDigitSegmentedType(pdst_digit2Upper);
    item->SetMinValue(1);
    item->SetMinValueCheck(true);
    item->SetValueChecked(12);
    item->SetValueUnitDim(QStringLiteral("s"));
    item->SetValueUnitDimCode(51);
    item->SetSecurityLevel(0x91);
    item->SetChecked(true);
    item->SetCheckedForDownloadUpload(true);
    item->SetStatusIndex(4);
    item->SetParamGroup(pt_Calibrate);
    item->SetLastChangedExcludedOn(true);

    TParameterItem* copy = list->Add();
    int reports = 0;
    // Counts reports on the target, where the copied fields must not cause any.
    copy->OnItemChanged = [&](TObject*, int) { ++reports; };
    copy->Assign(item);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(copy->ParameterNumberID(), 31);
    EXPECT_EQ(copy->NumStr(), QStringLiteral("P31"));
    EXPECT_EQ(copy->Name(), QStringLiteral("Damping"));
    EXPECT_EQ(copy->Description(), QStringLiteral("seconds"));
    EXPECT_EQ(copy->ValueType(), t_pvalue_integer);
    EXPECT_EQ(copy->DigitSegmentedType(), pdst_digit2Upper);
    EXPECT_EQ(copy->DigitSegmentedTypeUsedFree(), 3);
    EXPECT_EQ(copy->Value(), 12);
    EXPECT_EQ(copy->ValueInStr(), QStringLiteral("0012"));
    EXPECT_TRUE(copy->MinValueCheck());
    EXPECT_EQ(copy->ValueUnitDim(), QStringLiteral("s"));
    EXPECT_EQ(copy->ValueUnitDimCode(), 51);
    EXPECT_EQ(copy->SecurityLevel(), 0x91);
    EXPECT_TRUE(copy->ReadOnlyParameter());
    EXPECT_TRUE(copy->Checked());
    EXPECT_TRUE(copy->CheckedForDownloadUpload());
    EXPECT_EQ(copy->StatusIndex(), 4);
    EXPECT_EQ(copy->ParamGroup(), pt_Calibrate);
    EXPECT_EQ(copy->IndexID_SetByUser(), 0);
    EXPECT_TRUE(copy->LastChangedExcludedOn());
    // The time is taken over from the source, not stamped anew by the copying.
    EXPECT_EQ(copy->LastChanged(), item->LastChanged());
    EXPECT_FALSE(copy->OnSpecChange == nullptr); // the copy keeps its own list's hook

    auto foreign = CreateOwned<TParamEventsLink>(nullptr);
    // A target of an unrelated class is refused with an exception instead of being skipped
    // silently.
    EXPECT_THROW(item->AssignTo(foreign.get()), EConvertError);
}

} // namespace

} // namespace ParameterItemTestFile
