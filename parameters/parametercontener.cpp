/*
 * Keeps a list of numbered parameters, where a numeric or four-character value is 32 raw bits with
 * a display text kept beside it. A write of a number passes the limit test, stores the bits,
 * rebuilds the text and ends in DoChanged, which stamps the time and tells the owning list through
 * OnSpecChange before the item's own listeners. The list takes over the time stamp and passes the
 * change on unless an update is open. ValueChangeOK turns the present value into the confirmed one
 * that the reset methods go back to. Items that the base collection creates by itself must be
 * hooked with HookAllItems, or the list does not hear of their changes.
 */
#include "parameters/parametercontener.h"

#include "platform/DateUtils.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

#include <bit>
#include <cmath>

// ---------------------------------------------------------------------------------------------------------
// Tables and conversions

const TParamDigitSegmentedSet DigitSegmentedTypeUsedFreeTable[ParamDigitSegmentedTypeCount] = {
    0,  // pdst_single_not_segmented
    0,  // pdst_integer_not_segmented
    0,  // pdst_string4_not_segmented
    1,  // pdst_digit_A
    2,  // pdst_digit_B
    4,  // pdst_digit_C
    8,  // pdst_digit_D
    15, // pdst_digit4
    12, // pdst_digit2Lower
    3,  // pdst_digit2LowerUSegmented
    0,  // pdst_digit2Lower2Upper
    9,  // pdst_digit2Center
    3,  // pdst_digit2Upper
    12, // pdst_digit2UpperUSegmented
    8,  // pdst_digit3Lower
    7,  // pdst_digit3LowerUSegmented
    1,  // pdst_digit3Upper
    14, // pdst_digit3UpperUSegmented
};

namespace {

// The set member that stands for each bit of the security level, bit 0 first.
constexpr TParamAttrTypusok LevelBitMembers[8] = {
    ptAttrNormalUser_VisibleParam, ptAttrSuperUser_VisibleParam,
    ptAttrCalUser_VisibleParam,    ptAttrServiceUser_VisibleParamANDEdit,
    ptAttrNormalUser_EditParam,    ptAttrSuperUser_EditParam,
    ptAttrCalUser_EditParam,       ptAttrAllUser_ReadOnlyParam,
};

constexpr Byte LevelReadOnlyBit = 0x80;
constexpr Byte LevelVisibleBits = 0x0F;
// Overlaps LevelVisibleBits in bit 3, because that bit stands for a member that grants both seeing
// and editing.
constexpr Byte LevelEditBits = 0x78;
// An attribute byte that tells the whole number is shown and edited in hexadecimal.
constexpr Byte AttribHexadecimal = 17;

// Equal numbers, or the very same bit pattern (a NaN equals itself here, and 0 equals -0).
bool SameNumber(Cardinal a, Cardinal b)
{
    return a == b || BitsToSingle(a) == BitsToSingle(b);
}

// The whole part of a number as a 64-bit integer; false when it has none (NaN, infinite, too large).
bool WholePart(Single Value, long long& Whole)
{
    // Truncation is done in double, which holds a Single exactly, so no digit is lost before the
    // range test.
    const double t = std::trunc(static_cast<double>(Value));
    // The bound stays below the largest 64-bit integer, about 9.22e18; beyond that the cast to
    // long long would be undefined. Whole is left untouched when the test fails.
    if (!std::isfinite(t) || std::fabs(t) > 9.0e18)
        return false;
    Whole = static_cast<long long>(t);
    return true;
}

} // namespace

// Walks the eight bits through LevelBitMembers, so the table order is the meaning of the byte.
// 0x81 gives ptAttrNormalUser_VisibleParam from bit 0 and ptAttrAllUser_ReadOnlyParam from bit 7.
TParamAttributeType SecurityLevelToAttribute(Byte Level)
{
    TParamAttributeType set = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (Level & (1u << bit))
            set |= ParamAttrBit(LevelBitMembers[bit]);
    return set;
}

// Goes back through the same table, which keeps the two conversions inverse for a byte. A set bit
// that has no entry in the table would be dropped.
Byte AttributeToSecurityLevel(TParamAttributeType Attribute)
{
    Byte level = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (Attribute & ParamAttrBit(LevelBitMembers[bit]))
            level |= static_cast<Byte>(1u << bit);
    return level;
}

// The first character goes into the lowest byte: "AB" gives 0x41 | 0x42 << 8 = 0x4241. Characters
// after the fourth are ignored, and a shorter text leaves the upper bytes zero.
Cardinal String4ToBits(const QString& Text)
{
    Cardinal bits = 0;
    const int n = std::min<int>(4, static_cast<int>(Text.size()));
    for (int i = 0; i < n; ++i) {
        const char16_t u = Text.at(i).unicode();
        // A character has one byte here, so one above 0xFF is replaced by a question mark instead
        // of spilling into its neighbour's byte.
        const Cardinal code = u <= 0xFF ? u : Cardinal('?');
        bits |= code << (8 * i);
    }
    return bits;
}

QString BitsToString4(Cardinal Bits)
{
    QString text;
    for (int i = 0; i < 4; ++i) {
        const auto code = static_cast<char16_t>((Bits >> (8 * i)) & 0xFF);
        // A zero byte ends the text, as it is the filling of a short one; characters packed above
        // it are not shown.
        if (code == 0)
            break;
        text.append(QChar(code));
    }
    return text;
}

// Keeps the bit pattern rather than converting the number: 1.0 becomes 0x3F800000, not 1.
Cardinal SingleToBits(Single Value)
{
    return std::bit_cast<Cardinal>(Value);
}

Single BitsToSingle(Cardinal Bits)
{
    return std::bit_cast<Single>(Bits);
}

// The result is merely a carrier for the four characters. Arithmetic or rounding on it would
// destroy them.
Single String4ToSingle(const QString& Text)
{
    return BitsToSingle(String4ToBits(Text));
}

QString SingleToString4(Single Value)
{
    return BitsToString4(SingleToBits(Value));
}

// ---------------------------------------------------------------------------------------------------------
// TParameterItem

TParameterItem::TParameterItem(TCollection* Collection) : TCollectionItem(Collection)
{
    Init();
}

// Writes the fields directly, so no change is reported. The parameter number, its text, the used
// flag and the not-read marks are not touched here.
void TParameterItem::Init()
{
    FName.clear();
    FDescription.clear();
    FDefaultValue = 0;
    FValueBits = 0;
    FOldValueBits = 0;
    FLastOkValueBits = 0;
    FBeforeLastOkValueBits = 0;
    FLastOkValueInStr.clear();
    FValueUnitDim.clear();
    FValueUnitDimCode = 0;
    FValueUnitDimVisible = true;
    FValueDecimalNum = 3;
    FValueInStrMaxLength = 0;
    FValueChanged = false;
    FValueChangedAtLastAssign = false;
    FSecurityLevel = 0;
    FSecurityLevelAttribute = 0;
    FReadOnlyParameter = false;
    FAttrib = 0;
    FMaxValue = 0;
    FMinValue = 0;
    FMaxValueCheck = false;
    FMinValueCheck = false;
    FChecked = false;
    FCheckedForDownloadUpload = false;
    FParamGroup = pt_Normal;
    FValueType = t_pvalue_single;
    FDigitSegmentedType = pdst_single_not_segmented;
    FDigitSegmentedTypeUsedFree = 15;
    // The same "no status" number that the list's ClearAllStatusIndex writes.
    FStatusIndex = -1;
    FLastChanged = 0;
    FLastChangedExcludedOn = false;
    // The texts of the value 0 in the user's number format ("0.000", "0,000").
    QString zero;
    // Has to follow the assignments of FValueType and FValueDecimalNum, since the conversion reads
    // both to choose the form of the text.
    if (!NumberToValueText(0, zero))
        zero = QStringLiteral("0");
    FDefaultValueInStr = zero;
    FValueInStr = zero;
}

// Keeps the number and its text in step: 7 gives "P07" and 123 gives "P123". SetNumStr parses that
// text and stores the same number once more, but sends no report, so one report goes out from
// here.
void TParameterItem::SetParameterNumberID(Integer Value)
{
    if (Value == FParameterNumberID)
        return;
    FParameterNumberID = Value;
    // A negative number has no "P" text; -1 is the usual "none".
    if (Value >= 0)
        SetNumStr(Format(QStringLiteral("P%0.2d"), {Value}));
    else
        FNumStr.clear();
    DoChanged(pChangeAny);
}

// Takes a P in either case followed by digits and sets both fields from it: "p12" is kept as "P12"
// with number 12. An empty text clears the number to -1, and a text of any other form leaves both
// fields as they were. The digits are not padded, so "P7" stays "P7".
void TParameterItem::SetNumStr(const QString& Value)
{
    if (Value.isEmpty()) {
        FNumStr.clear();
        FParameterNumberID = -1;
        return;
    }
    if (Value.size() < 2 || (Value.at(0) != u'P' && Value.at(0) != u'p'))
        return;
    // Each character is tested first because toInt would also accept a sign, as in "P-5".
    for (int i = 1; i < Value.size(); ++i)
        if (Value.at(i) < u'0' || Value.at(i) > u'9')
            return;
    bool ok = false;
    const int number = Value.mid(1).toInt(&ok, 10);
    // The digits can still exceed the integer range; the former number and text then stay.
    if (!ok)
        return;
    FNumStr = Value.toUpper();
    FParameterNumberID = number;
}

void TParameterItem::SetUsed(bool Value)
{
    if (Value == FUsed)
        return;
    FUsed = Value;
    DoChanged(pChangeAny);
}

void TParameterItem::SetName(const QString& Value)
{
    if (Value == FName)
        return;
    FName = Value;
    DoChanged(pChangedName);
}

void TParameterItem::SetDescription(const QString& Value)
{
    if (Value == FDescription)
        return;
    FDescription = Value;
    DoChanged(pChangedDescriptor);
}

QString TParameterItem::GetDisplayName() const
{
    return FNumStr.isEmpty() ? QStringLiteral("Pxx") : FNumStr;
}

// Builds the display text for the current FValueType and writes Text only on success, so callers
// can keep their old text when it returns false. A whole number drops its fraction and is padded
// to four digits: 12.9 gives "0012". A number without a whole part, such as NaN, fails for the
// integer type.
bool TParameterItem::NumberToValueText(Single Number, QString& Text) const
{
    try {
        if (FValueType == t_pvalue_integer) {
            long long whole = 0;
            if (!WholePart(Number, whole))
                return false;
            Text = Format(QStringLiteral("%0.4d"), {whole});
            return true;
        }
        // Rounding to four places in double removes the noise of the Single: 0.1 arrives as about
        // 0.10000000149 and leaves as 0.1. SetValueDecimalNum allows no more than four decimals,
        // so no shown digit is lost.
        double rounded = std::round(static_cast<double>(Number) * 10000.0) / 10000.0;
        // Reached for NaN and infinity only, since any finite Single times 10000 still fits a
        // double.
        if (!std::isfinite(rounded))
            rounded = static_cast<double>(Number);
        Text = FloatToStrF(rounded, ffNumber, 15, FValueDecimalNum, UserFormatSettings());
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// A pure test that changes and reports nothing. The limits themselves are allowed values, and a
// limit counts only while its check flag is on.
bool TParameterItem::ThisValueIsPossibleAssignIn(Single new_value) const
{
    if (FValueType == t_pvalue_string)
        return false;
    if (FMinValueCheck && new_value < FMinValue)
        return false;
    if (FMaxValueCheck && new_value > FMaxValue)
        return false;
    return true;
}

bool TParameterItem::SetValueChecked(Single x)
{
    return StoreValue(x, true);
}

// A value that comes from the device is stored even outside the limits, and the too-big and
// too-small events stay silent. The result tells whether it lies within them: with a checked
// maximum of 50, a 60 is stored and false is returned.
bool TParameterItem::TakeDeviceValue(Single x)
{
    return StoreValue(x, false) && ThisValueIsPossibleAssignIn(x);
}

// The common way in for numbers. It stores or refuses, rebuilds the text in both cases, and
// reports only after bits and text agree, so a listener reads a consistent item. A text parameter
// is turned away before any field changes.
bool TParameterItem::StoreValue(Single x, bool CheckLimits)
{
    if (FValueType == t_pvalue_string)
        return false;
    // Taken before the limit test, so after a refused write the old and the present value are
    // equal.
    FOldValueBits = FValueBits;
    FValueChangedAtLastAssign = false;

    const bool tooBig = CheckLimits && FMaxValueCheck && x > FMaxValue;
    const bool tooSmall = CheckLimits && FMinValueCheck && x < FMinValue;
    const bool taken = !tooBig && !tooSmall;
    // Remembered here because the store below clears the flag, while the choice of report at the
    // end still needs it.
    const bool wasNotRead = FValueNotRead;
    if (taken) {
        FValueBits = SingleToBits(x);
        FValueNotRead = false;
        // Storing a number turns a four-character item into a floating one; otherwise the text
        // would be made from the number's bits as characters.
        if (FValueType == t_pvalue_string4)
            FValueType = t_pvalue_single;
    } else {
        if (tooBig)
            DoValueTooBig(FMaxValue, x);
        if (tooSmall)
            DoValueTooSmall(FMinValue, x);
    }

    // A refused number leaves a four-character value as it is; its text stays the four characters
    // instead of a number made of the packed bits.
    if (FValueType == t_pvalue_string4) {
        FValueInStr = BitsToString4(FValueBits);
    } else {
        QString text;
        // When no text can be made, the previous one remains.
        if (NumberToValueText(Value(), text))
            FValueInStr = text;
    }

    if (taken) {
        if (!SameNumber(FValueBits, FOldValueBits)) {
            DoChanged(pChangedValue);
            // An equal number is still reported if no change is pending or the value had not been
            // read. After a confirmed 5, writing 5 reports once and raises FValueChanged; writing
            // 5 again is silent. FValueChangedAtLastAssign stays false in this branch.
            FValueChangedAtLastAssign = true;
        } else if (!FValueChanged || wasNotRead) {
            DoChanged(pChangedValue);
        }
    }
    return taken;
}

// The fraction goes before the limits are tested, so with a maximum of 10 the value 10.7 is
// accepted as 10.
bool TParameterItem::SetValueTrunc(Single x)
{
    // A whole number has no negative zero: a small negative value truncates to the 0 a file writes and reads.
    return SetValueChecked(std::trunc(x) + 0.0F);
}

// Accepts text for the two character types and ignores it for numbers, which have to come in
// through the numeric setters. An empty text does not clear a four-character value.
void TParameterItem::SetValueInStr(const QString& Value)
{
    if (FValueType == t_pvalue_string4) {
        if (!Value.isEmpty())
            SetString4Text(Value);
        return;
    }
    if (FValueType != t_pvalue_string)
        return;
    // A maximum length of 0 means no limit.
    const QString text =
        (FValueInStrMaxLength != 0 && Value.size() > FValueInStrMaxLength) ? Value.left(FValueInStrMaxLength) : Value;
    // The same text still counts as news when the value had not been read, as the not-read mark
    // has to fall and listeners must learn of it.
    if (text == FValueInStr && !FValueNotRead)
        return;
    FValueInStr = text;
    FValueNotRead = false;
    DoChanged(pChangedValue);
}

// Leaves the bits and text alone and marks both the present and the confirmed value, so the marks
// alone make no difference to HoldsLastOkValue. Reporting it as pChangedValue also raises
// FValueChanged.
void TParameterItem::MarkValueNotRead()
{
    FValueNotRead = true;
    FLastOkValueNotRead = true;
    DoChanged(pChangedValue);
}

// A shorter limit cuts a text value at once: "ABCDE" with a limit of 3 becomes "ABC" and is
// reported. A longer limit does not bring cut characters back.
void TParameterItem::SetValueInStrMaxLength(Word Value)
{
    if (Value == FValueInStrMaxLength)
        return;
    FValueInStrMaxLength = Value;
    if (FValueType == t_pvalue_string && Value != 0 && FValueInStr.size() > Value) {
        FValueInStr = FValueInStr.left(Value);
        DoChanged(pChangedValue);
    }
}

// Changes the default alone; the present value follows when ResetValueDefault is called.
void TParameterItem::SetDefaultValue(Single Value)
{
    if (SameNumber(SingleToBits(Value), SingleToBits(FDefaultValue)))
        return;
    FDefaultValue = Value;
    QString text;
    if (NumberToValueText(Value, text))
        FDefaultValueInStr = text;
    DoChanged(pChangedDefaultValue);
}

void TParameterItem::SetDefaultValueInStr(const QString& Value)
{
    if (FValueType != t_pvalue_string || Value == FDefaultValueInStr)
        return;
    FDefaultValueInStr = Value;
    DoChanged(pChangedDefaultValue);
}

// Changes how the stored bits are read, not the bits. A 12.5 switched to the integer type keeps
// 12.5 and shows "0012", so switching back shows the fraction again. No report is sent from here.
void TParameterItem::SetValueType(TParamValueType Value)
{
    if (Value == FValueType)
        return;
    // Read before FValueType is overwritten; the number texts are rebuilt only when both the old
    // and the new type are numbers.
    const bool wasNumber = FValueType == t_pvalue_single || FValueType == t_pvalue_integer;
    FValueType = Value;
    // The bits of the former number are now read as characters, and four is the most they can
    // hold.
    if (Value == t_pvalue_string4) {
        FValueInStr = BitsToString4(FValueBits);
        FValueInStrMaxLength = 4;
    } else if (wasNumber && Value != t_pvalue_string) {
        // From one kind of number to the other the texts take the new type's form: a whole number shows no
        // decimals, a floating one shows them.
        QString text;
        if (NumberToValueText(BitsToSingle(FValueBits), text))
            FValueInStr = text;
        if (NumberToValueText(FDefaultValue, text))
            FDefaultValueInStr = text;
    }
}

// A floating value cannot be split into digits, so any request on such an item ends as not
// segmented. The value type therefore has to be set before the segmented type.
void TParameterItem::SetDigitSegmentedType(TParamDigitSegmentedType Value)
{
    if (FValueType == t_pvalue_single) {
        FDigitSegmentedType = pdst_single_not_segmented;
        return;
    }
    if (Value == FDigitSegmentedType || static_cast<int>(Value) >= ParamDigitSegmentedTypeCount)
        return;
    FDigitSegmentedType = Value;
    // The enum value is the index, so the rows of the table must keep the order of the enum. The
    // range test above protects this access.
    FDigitSegmentedTypeUsedFree = DigitSegmentedTypeUsedFreeTable[Value];
}

// Makes the item a four-character one whatever its type was, and reports even when the bits are
// unchanged, unlike SetString4ValueBits. The limits play no part.
void TParameterItem::SetString4Text(const QString& Text)
{
    FValueNotRead = false;
    FOldValueBits = FValueBits;
    FValueBits = String4ToBits(Text);
    // Built back from the bits instead of copied from Text, so it shows what was really stored:
    // cut to four characters, with question marks for those that did not fit a byte.
    FValueInStr = BitsToString4(FValueBits);
    FValueType = t_pvalue_string4;
    FValueInStrMaxLength = 4;
    DoChanged(pChangedValue);
}

bool TParameterItem::SetString4Value(Single x)
{
    return SetString4ValueBits(SingleToBits(x));
}

// Takes the bits as an integer so that the characters need not pass through a float. It applies no
// limits and returns true in each case.
bool TParameterItem::SetString4ValueBits(Cardinal Bits)
{
    const bool wasNotRead = FValueNotRead;
    FValueNotRead = false;
    FOldValueBits = FValueBits;
    FValueBits = Bits;
    FValueInStr = BitsToString4(Bits);
    if (FValueType == t_pvalue_string4) {
        // Compared as integers and not with SameNumber: 0x80000000 and 0 are equal as floats (-0
        // and 0) but hold different characters.
        if (Bits != FOldValueBits || wasNotRead)
            DoChanged(pChangedValue);
    } else {
        FValueType = t_pvalue_string4;
        FValueInStrMaxLength = 4;
        DoChanged(pChangedValue);
    }
    return true;
}

// digit_num is a pattern, not just a position: 1 to 4 name one place, 11 the lower pair, 1100 the
// upper pair, 1111 the whole number without its fraction, 0 the number as it is and 9999 four
// packed characters. With 1234 stored, writing 56 at 11 gives 1256 and at 1100 gives 5634.
bool TParameterItem::SetValueATDigit(Word digit_num, Single new_value)
{
    // The sign test does not apply to a four-character value: its sign bit is a bit of the last character.
    if (new_value < 0 && digit_num != 0 && digit_num != 9999)
        return false;
    long long whole = 0;
    switch (digit_num) {
    case 0: return SetValueChecked(new_value);
    case 1:
    case 2:
    case 3:
    case 4:
    case 11:
    case 1100:
        // A digit value beyond 8 bits is refused rather than wrapped into another digit value.
        if (!WholePart(new_value, whole) || whole > 255)
            return false;
        // The pair is named by its upper place, 2 for the lower pair and 4 for the upper one. The
        // true makes a one-digit value fill the pair with a leading zero.
        if (digit_num == 11)
            return SetValueATDigit(static_cast<Byte>(whole), Byte(2), true);
        if (digit_num == 1100)
            return SetValueATDigit(static_cast<Byte>(whole), Byte(4), true);
        return SetValueATDigit(static_cast<Byte>(whole), static_cast<Byte>(digit_num), false);
    case 1111: return SetValueTrunc(new_value);
    case 9999: return SetString4Value(new_value);
    default: return false;
    }
}

// Positions count from the right: 1 units, 2 tens, 3 hundreds, 4 thousands. A one-digit value goes to
// digit_num (with write_double_dgitnum: 0 at digit_num and the value one place lower); a two-digit value
// puts its tens at digit_num and its units one place lower. Below the units there is no place: only the
// upper digit is written there.
bool TParameterItem::SetValueATDigit(Byte new_value, Byte digit_num, bool write_double_dgitnum)
{
    const Single present = Value();
    // Written as a negation so that NaN, which fails every comparison, is refused along with
    // negative numbers.
    if (!(present >= 0) || digit_num == 0 || digit_num > 4)
        return false;
    long long whole = 0;
    // The digits stand for a 16-bit number; a larger present value is not cut down to one.
    if (!WholePart(present, whole) || whole > 65535)
        return false;
    if (new_value > 99)
        return false;

    // Five digits hold any 16-bit number, which gives each place a fixed index: place 1 is
    // digits[4] and place 4 is digits[1]. The ten-thousands digit at index 0 is kept but cannot be
    // written here.
    QString digits = Format(QStringLiteral("%0.5d"), {whole});
    const auto put = [&digits](int position, int digit) {
        // Place 0 lies below the units, so a digit meant for it is dropped.
        if (position >= 1)
            digits[5 - position] = QChar(char16_t(u'0' + digit));
    };
    if (new_value <= 9) {
        if (write_double_dgitnum) {
            // The zero wipes the old upper digit: 7 into the lower pair of 01234 gives 01207,
            // where leaving it out would give 01237.
            put(digit_num, 0);
            put(digit_num - 1, new_value);
        } else {
            put(digit_num, new_value);
        }
    } else {
        // With 01234 and 56 at place 2, the 5 goes to the tens and the 6 to the units, giving
        // 01256. At place 1 only the 5 is written, giving 01235.
        put(digit_num, new_value / 10);
        put(digit_num - 1, new_value % 10);
    }
    return WriteDigits(digits.toUInt());
}

// Replacing the thousands of 65535 by 9 composes 69535, which is refused here. A number that fits
// must still pass the item's own limits in SetValueChecked.
bool TParameterItem::WriteDigits(unsigned composed)
{
    // Five digits may compose up to 99999; a number beyond 16 bits is refused, not wrapped.
    if (composed > 65535)
        return false;
    return SetValueChecked(static_cast<Single>(composed));
}

// Reads digits by the same patterns as SetValueATDigit, with 110, 111 and 1110 added for further
// runs of digits. param_value is -1 whenever the result is false. The stored value is read, not
// the display text, so number format and decimals have no influence.
bool TParameterItem::GetValueATDigit(Word melyik_digit, Integer& param_value) const
{
    param_value = -1;
    long long whole = 0;
    if (!WholePart(Value(), whole))
        return false;
    const bool hex = FAttrib == AttribHexadecimal;
    QString text;
    try {
        // Padding to four places makes the upper positions exist for small numbers: 7 becomes
        // "0007", so place 4 reads 0.
        text = hex ? Format(QStringLiteral("%0.4x"), {whole}).toLower() : Format(QStringLiteral("%0.4d"), {whole});
    } catch (const Exception&) {
        return false;
    }
    const int n = static_cast<int>(text.size());
    // Characters from position `high` down to position `low`, counted from the right.
    const auto span = [&](int high, int low) { return text.mid(n - high, high - low + 1); };
    QString part;
    switch (melyik_digit) {
    case 0:
    case 1111: part = span(4, 1); break;
    case 1:
    case 2:
    case 3:
    case 4: part = span(melyik_digit, melyik_digit); break;
    case 11: part = span(2, 1); break;
    // For 1234, span(3, 2) starts at index 4 - 3 = 1, takes two characters and gives "23".
    case 110: part = span(3, 2); break;
    case 111: part = span(3, 1); break;
    case 1100: part = span(4, 3); break;
    case 1110: part = span(4, 2); break;
    default: return false;
    }
    bool ok = false;
    // The base must match the way the text was made: 255 in hexadecimal is "00ff", and its place 1
    // reads as 15.
    const int number = part.toInt(&ok, hex ? 16 : 10);
    if (!ok)
        return false;
    param_value = number;
    return true;
}

// Each type takes its own setter, so the limits and reports of that setter apply. A numeric
// default outside the checked limits is refused and the present value stays.
void TParameterItem::ResetValueDefault()
{
    // Cleared directly, without the report SetStatus would send.
    FStatus.clear();
    switch (FValueType) {
    case t_pvalue_string: SetValueInStr(FDefaultValueInStr); break;
    // The default of a four-character item is a float whose bits are the packed characters.
    case t_pvalue_string4: SetString4Value(FDefaultValue); break;
    default: SetValueChecked(FDefaultValue); break;
    }
}

// Passes numbers through the limit test, unlike BackToLastOkValue, so a confirmed value outside
// the checked limits is not restored here. A text value keeps its text; just the status is
// cleared.
void TParameterItem::ResetValueToLastOkValue()
{
    FStatus.clear();
    if (FValueType == t_pvalue_string)
        return;
    if (FValueType == t_pvalue_string4)
        SetString4ValueBits(FLastOkValueBits);
    else
        SetValueChecked(LastOkValue());
    FValueChanged = false;
    if (FLastOkValueNotRead && !FValueNotRead) {
        FValueNotRead = true;
        DoChanged(pChangedValue);
    }
}

// Makes the present value the confirmed one in all its forms: bits, text and not-read mark, which
// HoldsLastOkValue compares later.
void TParameterItem::ValueChangeOK()
{
    FValueChanged = false;
    // Must come before the next line, which overwrites the confirmed bits this one saves.
    FBeforeLastOkValueBits = FLastOkValueBits;
    FLastOkValueBits = FValueBits;
    FLastOkValueInStr = FValueInStr;
    FLastOkValueNotRead = FValueNotRead;
    // Reported as pChangeAny because pChangedValue would raise FValueChanged again.
    DoChanged(pChangeAny);
}

// A value that was not read differs from one that was, even with equal bits. After that, texts are
// compared as text and the other types by their bits as numbers.
bool TParameterItem::HoldsLastOkValue() const
{
    if (FValueNotRead != FLastOkValueNotRead)
        return false;
    if (FValueType == t_pvalue_string)
        return FValueInStr == FLastOkValueInStr;
    return SameNumber(FValueBits, FLastOkValueBits);
}

// Ignores the limits, so a value outside them that was taken from the device and confirmed can be
// restored. Returns whether the value had to change; the closing report is sent either way.
bool TParameterItem::BackToLastOkValue()
{
    const bool back = !HoldsLastOkValue();
    FStatus.clear();
    // One report, once the value carries no change any more: a view marks no edit for it.
    BeginUpdate();
    if (back) {
        if (FValueType == t_pvalue_string)
            SetValueInStr(FLastOkValueInStr);
        else if (FValueType == t_pvalue_string4)
            SetString4ValueBits(FLastOkValueBits);
        else
            StoreValue(LastOkValue(), false);
    }
    // The setters above clear the not-read mark and raise FValueChanged, so both are set here,
    // before EndUpdate reports. That report is pChangedAll, which does not raise FValueChanged.
    FValueNotRead = FLastOkValueNotRead;
    FValueChanged = false;
    EndUpdate();
    return back;
}

void TParameterItem::ValueChangeOKAndClearCheckedState()
{
    ValueChangeOK();
    SetChecked(false);
}

// Hiding the unit keeps the stored text, so it comes back when the unit is made visible again.
QString TParameterItem::ValueUnitDim() const
{
    return FValueUnitDimVisible ? FValueUnitDim : QString();
}

// While the unit is hidden a new one is ignored, so visibility has to be switched on first.
void TParameterItem::SetValueUnitDim(const QString& Value)
{
    if (FValueUnitDimVisible)
        FValueUnitDim = Value;
}

Byte TParameterItem::ValueUnitDimCode() const
{
    return FValueUnitDimVisible ? FValueUnitDimCode : Byte(0);
}

void TParameterItem::SetValueUnitDimCode(Byte Value)
{
    if (FValueUnitDimVisible)
        FValueUnitDimCode = Value;
}

// Capped at the four places NumberToValueText rounds to. The existing text is not rebuilt; the new
// number of decimals shows after the next conversion.
void TParameterItem::SetValueDecimalNum(Byte Value)
{
    FValueDecimalNum = std::min<Byte>(Value, 4);
}

// The byte, the set and the read-only flag say the same thing in three forms; this setter and the
// two below update them together, and writing one field alone would make them disagree.
void TParameterItem::SetSecurityLevel(Byte Value)
{
    FSecurityLevel = Value;
    FSecurityLevelAttribute = SecurityLevelToAttribute(Value);
    FReadOnlyParameter = (Value & LevelReadOnlyBit) != 0;
}

void TParameterItem::SetSecurityLevelAttribute(TParamAttributeType Value)
{
    FSecurityLevelAttribute = Value;
    FSecurityLevel = AttributeToSecurityLevel(Value);
    FReadOnlyParameter = (FSecurityLevel & LevelReadOnlyBit) != 0;
}

// Touches just the read-only bit, so the visible and edit rights come back into force when it is
// cleared.
void TParameterItem::SetReadOnlyParameter(bool Value)
{
    FReadOnlyParameter = Value;
    if (Value) {
        FSecurityLevel |= LevelReadOnlyBit;
        FSecurityLevelAttribute |= ParamAttrBit(ptAttrAllUser_ReadOnlyParam);
    } else {
        FSecurityLevel &= static_cast<Word>(~LevelReadOnlyBit);
        FSecurityLevelAttribute &= static_cast<TParamAttributeType>(~ParamAttrBit(ptAttrAllUser_ReadOnlyParam));
    }
}

// Level 0 means no restriction. Otherwise user and parameter need a common bit among the lower
// four, so a parameter with level 0x80 alone is visible to no user mask.
bool TParameterItem::IsVisibleMe(Word user_security_level) const
{
    if (FSecurityLevel == 0)
        return true;
    return (user_security_level & FSecurityLevel & LevelVisibleBits) != 0;
}

bool TParameterItem::IsEditableMe(Word user_security_level) const
{
    if (FSecurityLevel == 0)
        return true;
    // Tested before the edit bits because read-only overrides them: level 0x90 refuses a user with
    // bit 0x10, whom level 0x10 would let in.
    if (FSecurityLevel & LevelReadOnlyBit)
        return false;
    return (user_security_level & FSecurityLevel & LevelEditBits) != 0;
}

// Neither switches the check on nor tests the present value against the new limit; the limit takes
// effect on later writes while FMaxValueCheck is set.
void TParameterItem::SetMaxValue(Single Value)
{
    if (SameNumber(SingleToBits(Value), SingleToBits(FMaxValue)))
        return;
    FMaxValue = Value;
    DoChanged(pChangedMaxValue);
}

void TParameterItem::SetMinValue(Single Value)
{
    if (SameNumber(SingleToBits(Value), SingleToBits(FMinValue)))
        return;
    FMinValue = Value;
    DoChanged(pChangedMinValue);
}

void TParameterItem::SetChecked(bool Value)
{
    if (Value == FChecked)
        return;
    FChecked = Value;
    DoChanged(pChangedCheckedState);
}

void TParameterItem::SetStatus(const QString& Value)
{
    if (Value == FStatus)
        return;
    FStatus = Value;
    DoChanged(pChangedStatusStr);
}

void TParameterItem::SetStatusIndex(Integer Value)
{
    if (Value == FStatusIndex)
        return;
    FStatusIndex = Value;
    DoChanged(pChangedStatusStateIndex);
}

// Calls may be nested. The mode flag goes along with OnSpecChange, which tells the list to hold
// back its own item event.
void TParameterItem::BeginUpdate()
{
    if (FUpdateCount == 0)
        FUpdateModeOn = true;
    ++FUpdateCount;
}

void TParameterItem::EndUpdate()
{
    if (FUpdateCount > 0)
        --FUpdateCount;
    if (FUpdateCount == 0) {
        // Switched off before the report, since the list would otherwise swallow this closing one
        // as well.
        FUpdateModeOn = false;
        DoChanged(pChangedAll);
    }
}

// Works in a fixed order: time stamps first, then the list's hook, then the listeners. The hook is
// called even during an update, so the list's time stamp stays current, while the listeners wait
// for EndUpdate.
void TParameterItem::DoChanged(TParamChangedState ChangeState)
{
    const TDateTime now = Now();
    FLastChanged = now;
    // Only a value change marks the item as changed and moves the value's own time; the other
    // states move FLastChanged alone.
    if (ChangeState == pChangedValue) {
        FValueChanged = true;
        FValueChangedTime = now;
    }
    const int position = Index();
    if (OnSpecChange) {
        // Called through a copy, so a handler that replaces or clears the event does not destroy
        // the function while it runs. The other events below follow the same pattern.
        const TParamItemSpecChangeEvent hook = OnSpecChange;
        hook(this, position, ChangeState, FUpdateModeOn);
    }
    if (FUpdateCount != 0)
        return;
    // pChangedAll closes an update in which the value may have changed, so it counts as a value
    // report too.
    const bool valueReport = ChangeState == pChangedAll || ChangeState == pChangedValue;
    FEventLinks.ForEach<TParamEventsLink>([&](TParamEventsLink* link) {
        const TParamItemChangeEvent changed = link->OnChanged;
        const TParamItemValueChangeEvent valueChange = link->OnValueChange;
        if (changed)
            changed(this, position);
        if (valueReport && valueChange)
            valueChange(this, Value(), OldValue());
    });
    if (OnItemChanged) {
        const TParamItemChangeEvent handler = OnItemChanged;
        handler(this, position);
    }
    if (valueReport && OnItemValueChange) {
        const TParamItemValueChangeEvent handler = OnItemValueChange;
        handler(this, Value(), OldValue());
    }
}

// Passes the limit first and the refused number second, despite the name of the second parameter.
// An open update does not hold this event back.
void TParameterItem::DoValueTooBig(Single PossibleMaxValue, Single SetMaxValue)
{
    FEventLinks.ForEach<TParamEventsLink>([&](TParamEventsLink* link) {
        const TParamItemValueTooBigEvent handler = link->OnValueTooBig;
        if (handler)
            handler(this, PossibleMaxValue, SetMaxValue);
    });
    if (OnItemValueTooBig) {
        const TParamItemValueTooBigEvent handler = OnItemValueTooBig;
        handler(this, PossibleMaxValue, SetMaxValue);
    }
}

void TParameterItem::DoValueTooSmall(Single PossibleMinValue, Single SetMinValue)
{
    FEventLinks.ForEach<TParamEventsLink>([&](TParamEventsLink* link) {
        const TParamItemValueTooSmallEvent handler = link->OnValueTooSmall;
        if (handler)
            handler(this, PossibleMinValue, SetMinValue);
    });
    if (OnItemValueTooSmall) {
        const TParamItemValueTooSmallEvent handler = OnItemValueTooSmall;
        handler(this, PossibleMinValue, SetMinValue);
    }
}

// Copies the fields directly, so the target keeps its own hook, handlers and links and sends no
// report. The update counter is not copied either, as it belongs to the calls open on each item.
void TParameterItem::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TParameterItem*>(Dest);
    if (!dest) {
        TCollectionItem::AssignTo(Dest);
        return;
    }
    dest->FParameterNumberID = FParameterNumberID;
    dest->FNumStr = FNumStr;
    dest->FUsed = FUsed;
    dest->FName = FName;
    dest->FDescription = FDescription;
    dest->FDefaultValue = FDefaultValue;
    dest->FDefaultValueInStr = FDefaultValueInStr;
    dest->FValueBits = FValueBits;
    dest->FOldValueBits = FOldValueBits;
    dest->FLastOkValueBits = FLastOkValueBits;
    dest->FBeforeLastOkValueBits = FBeforeLastOkValueBits;
    dest->FLastOkValueInStr = FLastOkValueInStr;
    dest->FValueInStr = FValueInStr;
    // Read through the getter, so a hidden unit arrives empty in the copy.
    dest->FValueUnitDim = ValueUnitDim();
    dest->FValueUnitDimCode = ValueUnitDimCode();
    dest->FValueUnitDimVisible = FValueUnitDimVisible;
    dest->FValueDecimalNum = FValueDecimalNum;
    dest->FValueChanged = FValueChanged;
    dest->FValueChangedAtLastAssign = FValueChangedAtLastAssign;
    dest->FValueNotRead = FValueNotRead;
    dest->FLastOkValueNotRead = FLastOkValueNotRead;
    dest->FAttrib = FAttrib;
    dest->FSecurityLevel = FSecurityLevel;
    dest->FSecurityLevelAttribute = FSecurityLevelAttribute;
    dest->FReadOnlyParameter = FReadOnlyParameter;
    dest->FMaxValue = FMaxValue;
    dest->FMinValue = FMinValue;
    dest->FMaxValueCheck = FMaxValueCheck;
    dest->FMinValueCheck = FMinValueCheck;
    dest->FChecked = FChecked;
    dest->FCheckedForDownloadUpload = FCheckedForDownloadUpload;
    dest->FStatus = FStatus;
    dest->FStatusIndex = FStatusIndex;
    dest->FValueChangedTime = FValueChangedTime;
    dest->FLastChanged = FLastChanged;
    dest->FValueType = FValueType;
    dest->FParamGroup = FParamGroup;
    dest->FDigitSegmentedType = FDigitSegmentedType;
    dest->FDigitSegmentedTypeUsedFree = FDigitSegmentedTypeUsedFree;
    dest->FIndexID_SetByUser = FIndexID_SetByUser;
    dest->FValueInStrMaxLength = FValueInStrMaxLength;
    dest->FLastChangedExcludedOn = FLastChangedExcludedOn;
}

// ---------------------------------------------------------------------------------------------------------
// TParameterItems

TParameterItems::TParameterItems(TPersistent* AOwner, TCollectionItemClass ItemClass)
    : TCollection(ItemClass), FOwner(AOwner)
{
}

// The hook holds a pointer to this list, so it must be cleared when an item can outlive its place
// here. Hooking again simply replaces the former hook.
void TParameterItems::Hook(TParameterItem* Item)
{
    Item->OnSpecChange = [this](TObject* Sender, int chindex, TParamChangedState ChangeState, bool UpdateModeOn) {
        ItemSpecChange(Sender, chindex, ChangeState, UpdateModeOn);
    };
}

namespace {

TParameterItem* AsParameter(TCollectionItem* Item)
{
    // The class of the items is given to the constructor from outside, so it is tested here before
    // any member is used.
    auto* parameter = dynamic_cast<TParameterItem*>(Item);
    if (!parameter)
        throw EListError(QStringLiteral("The item class of a parameter list must be a parameter item"));
    return parameter;
}

} // namespace

TParameterItem* TParameterItems::Add()
{
    TParameterItem* item = AsParameter(TCollection::Add());
    item->SetIndexID_SetByUser(item->Index());
    Hook(item);
    DoItemAdded(item->Index(), item);
    return item;
}

TParameterItem* TParameterItems::AddUsed()
{
    TParameterItem* item = AsParameter(TCollection::Add());
    item->SetIndexID_SetByUser(item->Index());
    item->SetUsed(true);
    // Hooked after the setup, because SetUsed reports a change; the list then gets the one add
    // event instead of a change event for an item it has not announced.
    Hook(item);
    DoItemAdded(item->Index(), item);
    return item;
}

// Listeners get two events: Add announces the item at the end of the list, then the insert event
// gives its position after the move.
TParameterItem* TParameterItems::Insert(int Index)
{
    TParameterItem* item = Add();
    item->SetIndex(Index);
    DoItemInserted(Index, item);
    return item;
}

void TParameterItems::Delete(int Index)
{
    TParameterItem* item = GetItem(Index);
    // Unhooked first, so nothing the item reports while being destroyed reaches the list.
    item->OnSpecChange = nullptr;
    TCollection::Delete(Index);
    // Sent after the removal and with the index alone, as the item no longer exists.
    DoItemDeleted(Index);
}

TParameterItem* TParameterItems::GetItem(int Index) const
{
    return static_cast<TParameterItem*>(TCollection::GetItem(Index));
}

// Searches from the start and returns the first match, so of two items with the same number the
// later one is not reached by number.
TParameterItem* TParameterItems::FindByNum(Word num) const
{
    for (int i = 0; i < Count(); ++i) {
        TParameterItem* item = GetItem(i);
        if (item->ParameterNumberID() == static_cast<Integer>(num))
            return item;
    }
    return nullptr;
}

int TParameterItems::GetItemIndexByPID(Word param_index_num) const
{
    const TParameterItem* item = FindByNum(param_index_num);
    return item ? item->Index() : -1;
}

TParameterItem* TParameterItems::GetItemByPID(Integer pID) const
{
    // Items without a number carry -1, so a search for a negative number would find one of them.
    if (pID < 0)
        return nullptr;
    for (int i = 0; i < Count(); ++i) {
        TParameterItem* item = GetItem(i);
        if (item->ParameterNumberID() == pID)
            return item;
    }
    return nullptr;
}

// Leaves value untouched when the number is unknown, which sets it apart from
// GetPValueATDigitSingle, where an unknown parameter and a value of 0 look alike.
bool TParameterItems::GetPValue(Word param_index_num, Single& value) const
{
    const TParameterItem* item = FindByNum(param_index_num);
    if (!item)
        return false;
    value = item->Value();
    return true;
}

Single TParameterItems::GetPValueATDigitSingle(Word num) const
{
    const TParameterItem* item = FindByNum(num);
    return item ? item->Value() : Single(0);
}

QString TParameterItems::GetPValueATString(Word num) const
{
    const TParameterItem* item = FindByNum(num);
    return item ? item->ValueInStr() : QString();
}

// The index tells that the parameter exists, not that the value was taken: a number refused by the
// limits also returns it.
int TParameterItems::SetPValue(Word num, Single new_value)
{
    TParameterItem* item = FindByNum(num);
    if (!item)
        return -1;
    item->SetValueChecked(new_value);
    return item->Index();
}

// Differs from SetPValue in storing values outside the limits; the verdict of TakeDeviceValue is
// not passed on.
int TParameterItems::SetPDeviceValue(Word num, Single new_value)
{
    TParameterItem* item = FindByNum(num);
    if (!item)
        return -1;
    item->TakeDeviceValue(new_value);
    return item->Index();
}

int TParameterItems::SetPStrValue(Word num, const QString& new_value)
{
    TParameterItem* item = FindByNum(num);
    if (!item)
        return -1;
    item->SetValueInStr(new_value);
    return item->Index();
}

int TParameterItems::SetPStatus(Word num, const QString& new_status)
{
    TParameterItem* item = FindByNum(num);
    if (!item)
        return -1;
    item->SetStatus(new_status);
    return item->Index();
}

bool TParameterItems::SetPCheckedState(Word num, bool param_checked)
{
    TParameterItem* item = FindByNum(num);
    if (!item)
        return false;
    item->SetChecked(param_checked);
    return true;
}

bool TParameterItems::GetPCheckedState(Word num) const
{
    const TParameterItem* item = FindByNum(num);
    return item && item->Checked();
}

bool TParameterItems::SetPChangedOK(Word num)
{
    TParameterItem* item = FindByNum(num);
    if (!item)
        return false;
    item->ValueChangeOK();
    return true;
}

bool TParameterItems::SetPChangedOKAndClearCheckedState(Word num)
{
    TParameterItem* item = FindByNum(num);
    if (!item)
        return false;
    item->ValueChangeOKAndClearCheckedState();
    return true;
}

bool TParameterItems::SetPDwlUplCheckedState(Word num, bool param_DwlUplChecked)
{
    TParameterItem* item = FindByNum(num);
    if (!item)
        return false;
    item->SetCheckedForDownloadUpload(param_DwlUplChecked);
    return true;
}

bool TParameterItems::GetPDwlUplCheckedState(Word num) const
{
    const TParameterItem* item = FindByNum(num);
    return item && item->CheckedForDownloadUpload();
}

bool TParameterItems::SetPValueATDigit(Word num, Word melyik_digit, Single new_value)
{
    if (new_value < 0 && melyik_digit != 0 && melyik_digit != 9999)
        return false;
    if (Count() == 0)
        return false;
    TParameterItem* item = FindByNum(num);
    if (!item)
        return false;
    return item->SetValueATDigit(melyik_digit, new_value);
}

bool TParameterItems::GetPValueATDigit(Word num, Word melyik_digit, Integer& param_value) const
{
    const TParameterItem* item = FindByNum(num);
    if (!item) {
        param_value = -1;
        return false;
    }
    return item->GetValueATDigit(melyik_digit, param_value);
}

// Returns -1 both for an unknown parameter and for digits that cannot be read.
Integer TParameterItems::GetPValueATDigitInteger(Word num, Word melyik_digit) const
{
    Integer value = -1;
    return GetPValueATDigit(num, melyik_digit, value) ? value : -1;
}

int TParameterItems::GetUsedParamNum() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        n += GetItem(i)->Used() ? 1 : 0;
    return n;
}

// Unused items are left out, as in the counts that follow.
int TParameterItems::GetNotReadOnlyItemNum() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i) {
        const TParameterItem* item = GetItem(i);
        n += (item->Used() && !item->ReadOnlyParameter()) ? 1 : 0;
    }
    return n;
}

int TParameterItems::GetParamCheckedNum() const
{
    // An empty list gives -1, so a caller can tell it from a list in which nothing is checked,
    // which gives 0.
    if (Count() == 0)
        return -1;
    int n = 0;
    for (int i = 0; i < Count(); ++i) {
        const TParameterItem* item = GetItem(i);
        n += (item->Used() && item->Checked()) ? 1 : 0;
    }
    return n;
}

int TParameterItems::GetParamChangedNum() const
{
    if (Count() == 0)
        return -1;
    int n = 0;
    for (int i = 0; i < Count(); ++i) {
        const TParameterItem* item = GetItem(i);
        n += (item->Used() && item->ValueChanged()) ? 1 : 0;
    }
    return n;
}

int TParameterItems::GetDownloadUploadCheckedNum() const
{
    if (Count() == 0)
        return -1;
    int n = 0;
    for (int i = 0; i < Count(); ++i) {
        const TParameterItem* item = GetItem(i);
        n += (item->Used() && item->CheckedForDownloadUpload()) ? 1 : 0;
    }
    return n;
}

// Includes unused items, unlike the status and check methods below, and lets each item report its
// own change.
void TParameterItems::ResetValueToDefault()
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->ResetValueDefault();
}

void TParameterItems::ResetValueToLastOkValue()
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->ResetValueToLastOkValue();
}

void TParameterItems::ValuesChangedOK()
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->ValueChangeOK();
}

void TParameterItems::AllCheckedStateClear()
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->SetChecked(false);
}

void TParameterItems::AllValuesChangedOKAndClearCheckedState()
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->ValueChangeOKAndClearCheckedState();
}

void TParameterItems::ClearAll_DownloadUploadCheckedState()
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->SetCheckedForDownloadUpload(false);
}

// Confirms just the items marked for the transfer. The mark itself stays until
// ClearAll_DownloadUploadCheckedState removes it.
void TParameterItems::AllValuesChangedOKAndClearCheckedStateWhenDownloadUploadStateChecked()
{
    for (int i = 0; i < Count(); ++i) {
        TParameterItem* item = GetItem(i);
        if (item->CheckedForDownloadUpload())
            item->ValueChangeOKAndClearCheckedState();
    }
}

void TParameterItems::ClearAllStatusStr()
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->Used())
            GetItem(i)->SetStatus(QString());
}

void TParameterItems::ClearAllStatusIndex()
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->Used())
            GetItem(i)->SetStatusIndex(-1);
}

void TParameterItems::ClearAllStatusStrWhenChecked()
{
    for (int i = 0; i < Count(); ++i) {
        TParameterItem* item = GetItem(i);
        if (item->Used() && item->Checked())
            item->SetStatus(QString());
    }
}

void TParameterItems::ClearAllStatusIndexWhenChecked()
{
    for (int i = 0; i < Count(); ++i) {
        TParameterItem* item = GetItem(i);
        if (item->Used() && item->Checked())
            item->SetStatusIndex(-1);
    }
}

void TParameterItems::ClearAllStatusStrAndIndex()
{
    for (int i = 0; i < Count(); ++i) {
        TParameterItem* item = GetItem(i);
        if (!item->Used())
            continue;
        // Bundles the two setters into one report to the listeners. EndUpdate sends it even if
        // neither status field changed.
        item->BeginUpdate();
        item->SetStatus(QString());
        item->SetStatusIndex(-1);
        item->EndUpdate();
    }
}

void TParameterItems::ClearAllStatusStrAndIndexWhenChecked()
{
    for (int i = 0; i < Count(); ++i) {
        TParameterItem* item = GetItem(i);
        if (!item->Used() || !item->Checked())
            continue;
        item->BeginUpdate();
        item->SetStatus(QString());
        item->SetStatusIndex(-1);
        item->EndUpdate();
    }
}

void TParameterItems::CheckedAll()
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->Used())
            GetItem(i)->SetChecked(true);
}

void TParameterItems::UnCheckedAll()
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->Used())
            GetItem(i)->SetChecked(false);
}

namespace {

// The group number of the item becomes one bit, so several groups can be asked for at once by
// joining their bits.
bool InGroups(const TParameterItem* Item, TParamItemBesorolasTypes Groups)
{
    return (Groups & ParamGroupBit(Item->ParamGroup())) != 0;
}

} // namespace

// Sets the state both ways: used items outside the groups lose their check mark, while unused
// items keep whatever they had.
void TParameterItems::CheckedAllByGroups(TParamItemBesorolasTypes aGroupsTypes)
{
    for (int i = 0; i < Count(); ++i) {
        TParameterItem* item = GetItem(i);
        if (item->Used())
            item->SetChecked(InGroups(item, aGroupsTypes));
    }
}

void TParameterItems::CheckedAllNOTReadOnly()
{
    for (int i = 0; i < Count(); ++i) {
        TParameterItem* item = GetItem(i);
        if (item->Used())
            item->SetChecked(!item->ReadOnlyParameter());
    }
}

// Read-only items are unchecked even when their group was asked for.
void TParameterItems::CheckedAllNotReadOnlyByGroups(TParamItemBesorolasTypes aGroupsTypes)
{
    for (int i = 0; i < Count(); ++i) {
        TParameterItem* item = GetItem(i);
        if (item->Used())
            item->SetChecked(!item->ReadOnlyParameter() && InGroups(item, aGroupsTypes));
    }
}

void TParameterItems::CheckAllDwlUplByGroups(TParamItemBesorolasTypes aGroupsTypes)
{
    for (int i = 0; i < Count(); ++i) {
        TParameterItem* item = GetItem(i);
        if (item->Used())
            item->SetCheckedForDownloadUpload(InGroups(item, aGroupsTypes));
    }
}

void TParameterItems::CheckAllDwnlUplNotReadOnlyByGroups(TParamItemBesorolasTypes aGroupsTypes)
{
    for (int i = 0; i < Count(); ++i) {
        TParameterItem* item = GetItem(i);
        if (item->Used())
            item->SetCheckedForDownloadUpload(!item->ReadOnlyParameter() && InGroups(item, aGroupsTypes));
    }
}

// Needed after items were made by the base collection, as in assigning or loading. Repeating it
// does no harm, as each item has a single hook.
void TParameterItems::HookAllItems()
{
    for (int i = 0; i < Count(); ++i)
        Hook(GetItem(i));
}

void TParameterItems::BeginUpdate()
{
    // Only the outermost call is announced, so listeners see one begin and one end for nested
    // updates.
    if (FUpdateCount == 0)
        FEventLinks.Notify<TParameterHolderEventLinks>(&TBaseEventLink::OnBeginUpdate, this);
    ++FUpdateCount;
}

void TParameterItems::EndUpdate()
{
    if (FUpdateCount > 0)
        --FUpdateCount;
    if (FUpdateCount == 0) {
        // One general change stands for the item events held back meanwhile, and it comes before
        // OnEndUpdate so that listeners are told while the update still counts as running for
        // them.
        DoChanged();
        FEventLinks.Notify<TParameterHolderEventLinks>(&TBaseEventLink::OnEndUpdate, this);
    }
}

void TParameterItems::ItemSpecChange(TObject* Sender, int chindex, TParamChangedState ChangeState, bool UpdateModeOn)
{
    auto* item = dynamic_cast<TParameterItem*>(Sender);
    if (!item)
        return;
    // Done before the test below, so changes made during an update still move the time stamp
    // although their events are held back.
    UpdateChangedTimeStamp(item);
    // Either update silences the item event: the list's own, or the item's, whose closing report
    // arrives with the mode already off and so gets through.
    if (FUpdateCount <= 0 && !UpdateModeOn)
        DoItemChanged(chindex, item);
}

// The mode decides two things: which items count, and whether the stamp takes the time of any
// change or, in the PValue modes, that of the last value change.
void TParameterItems::UpdateChangedTimeStamp(const TParameterItem* Item)
{
    switch (FLastChangedTimeStampMode) {
    case tsm_All: FLastChangedTimeStamp = Item->LastChanged(); break;
    case tsm_ExceptReadOnly:
        if (!Item->ReadOnlyParameter())
            FLastChangedTimeStamp = Item->LastChanged();
        break;
    case tsm_ExceptManual:
        if (!Item->LastChangedExcludedOn())
            FLastChangedTimeStamp = Item->LastChanged();
        break;
    case tsm_AllPValue: FLastChangedTimeStamp = Item->ValueChangedTime(); break;
    case tsm_ExceptReadOnlyPValue:
        if (!Item->ReadOnlyParameter())
            FLastChangedTimeStamp = Item->ValueChangedTime();
        break;
    case tsm_ExceptManualPValue:
        if (!Item->LastChangedExcludedOn())
            FLastChangedTimeStamp = Item->ValueChangedTime();
        break;
    }
}

void TParameterItems::DoChanged()
{
    FEventLinks.Notify<TParameterHolderEventLinks>(&TBaseEventLink::OnChanged, this);
    if (OnChanged) {
        const TNotifyEvent handler = OnChanged;
        handler(this);
    }
}

namespace {

// The member pointer selects which event of each link to call, so change, add and insert share one
// sequence: the links first, then the list's own handler.
void CallItemsEvent(TEventLinkList& Links, TParamItemsChangedEvent TParameterHolderEventLinks::*Handler,
                    const TParamItemsChangedEvent& Own, TObject* Sender, int Index, TParameterItem* Item)
{
    Links.ForEach<TParameterHolderEventLinks>([&](TParameterHolderEventLinks* link) {
        const TParamItemsChangedEvent handler = link->*Handler;
        if (handler)
            handler(Sender, Index, Item);
    });
    if (Own) {
        const TParamItemsChangedEvent handler = Own;
        handler(Sender, Index, Item);
    }
}

} // namespace

void TParameterItems::DoItemChanged(int Index, TParameterItem* Item)
{
    CallItemsEvent(FEventLinks, &TParameterHolderEventLinks::OnItemChanged, OnItemChanged, this, Index, Item);
}

void TParameterItems::DoItemAdded(int Index, TParameterItem* Item)
{
    CallItemsEvent(FEventLinks, &TParameterHolderEventLinks::OnAddItem, OnItemAdd, this, Index, Item);
}

void TParameterItems::DoItemInserted(int Index, TParameterItem* Item)
{
    CallItemsEvent(FEventLinks, &TParameterHolderEventLinks::OnInsertItem, OnItemInsert, this, Index, Item);
}

// Has its own loop because a deletion event carries no item and so has a different handler type.
void TParameterItems::DoItemDeleted(int Index)
{
    FEventLinks.ForEach<TParameterHolderEventLinks>([&](TParameterHolderEventLinks* link) {
        const TParamItemDelEvent handler = link->OnDelItem;
        if (handler)
            handler(this, Index);
    });
    if (OnItemDel) {
        const TParamItemDelEvent handler = OnItemDel;
        handler(this, Index);
    }
}

// ---------------------------------------------------------------------------------------------------------
// TParameterHolder

TParameterHolder::TParameterHolder(TComponent* AOwner) : TComponent(AOwner)
{
    FParameters = Create<TParameterItems>(this);
}

TParameterHolder::~TParameterHolder()
{
    FreeAndNil(FParameters);
}

// Copies the content into the holder's own list; the pointer is not kept, so the caller still owns
// Value, and references to the present list stay valid. A null list is ignored.
void TParameterHolder::SetParameters(TParameterItems* Value)
{
    if (!Value || Value == FParameters)
        return;
    FParameters->Assign(Value);
    // The copies were made by the collection itself, without the list's hook.
    FParameters->HookAllItems();
}

void TParameterHolder::Loaded()
{
    TComponent::Loaded();
    if (FLoadDefaultValueATInit) {
        FParameters->ResetValueToDefault();
        // Confirms the defaults just written, so they do not count as edits and become the values
        // a later reset returns to.
        FParameters->ValuesChangedOK();
        if (OnLoadInitDefaultValueComplete) {
            const TNotifyEvent handler = OnLoadInitDefaultValueComplete;
            handler(this);
        }
    }
    // Comes last, so items that loading created without a hook take their defaults without a
    // change event from the list for each of them.
    FParameters->HookAllItems();
}
