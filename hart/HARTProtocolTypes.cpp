/*
 * Converts text to packed ASCII and back, four characters to three bytes, and turns frame errors
 * and unit codes into text. PackedASCIICode alone decides which characters can be packed, so the
 * packing, the validity check and the list of refused characters agree. StrToPackedASCII collects
 * the refused characters first and packs only when there are none. Unit codes are looked up as
 * fixed symbols, and HARTUnitShown translates such a symbol separately for display.
 */
#include "hart/HARTProtocolTypes.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

QString HARTFrameErrorStr(THART_FRAMERROR aError)
{
    switch (aError) {
    case hferr_NONE: return QStringLiteral("OK");
    case hferr_NOFRAME: return QStringLiteral("NOFRAME");
    case hferr_CRC: return QStringLiteral("CRC");
    case hferr_SYNCH: return QStringLiteral("SYNCH");
    case hferr_SADDR: return QStringLiteral("SADDR");
    case hferr_LADDR: return QStringLiteral("LADDR");
    case hferr_CMD: return QStringLiteral("CMD");
    case hferr_LEN: return QStringLiteral("LENGTH");
    case hferr_SLAVEERROR: return QStringLiteral("DEVICE ERROR");
    }
    return {};
}

// ---------------------------------------------------------------------------------------------------------

namespace {

// The 6-bit code of a character of the set (a small letter as its capital); -1 for any other character.
int PackedASCIICode(QChar aChar)
{
    ushort c = aChar.unicode();
    if (c >= 'a' && c <= 'z')
        c = ushort(c - 'a' + 'A');
    // The mask keeps the low six bits: 'A' (0x41) gives 1, while '5' (0x35) stays 0x35. Code 0
    // belongs to '@', so a refusal needs -1.
    return c >= 0x20 && c <= 0x5F ? int(c & 0x3F) : -1;
}

} // namespace

bool StrToPackedASCII4(const QString& aStr, Byte* aOut)
{
    // Short text is padded with spaces and longer text is cut, so the loop can read four
    // characters: "AB" is packed as "AB" and two spaces.
    const QString text = (aStr.left(4) + QStringLiteral("    ")).left(4);
    Byte c[4];
    for (int i = 0; i < 4; ++i) {
        const int code = PackedASCIICode(text.at(i));
        // Returns before aOut is written, so a refused group leaves the caller's bytes unchanged.
        if (code < 0)
            return false;
        c[i] = Byte(code);
    }
    // "ABCD" has the codes 1, 2, 3, 4 and gives the bytes 04 20 C4; the Byte casts drop the bits
    // already stored in the byte before.
    aOut[0] = Byte((c[0] << 2) | (c[1] >> 4));
    aOut[1] = Byte((c[1] << 4) | (c[2] >> 2));
    aOut[2] = Byte((c[2] << 6) | c[3]);
    return true;
}

TPackedASCII StrToPackedASCII(const QString& aStr)
{
    TPackedASCII result;
    result.Refused = PackedASCIIRefusedChars(aStr);
    if (!result.Ok())
        return result;
    // The last group may be short and is then padded: ten characters make three groups, nine
    // bytes.
    for (int i = 0; i < aStr.size(); i += 4) {
        Byte group[3];
        // Every character was found in the set above.
        if (!StrToPackedASCII4(aStr.mid(i, 4), group))
            return {};
        result.Bytes.append(reinterpret_cast<const char*>(group), 3);
    }
    return result;
}

QStringList PackedASCIIRefusedChars(const QString& aStr)
{
    QStringList refused;
    for (qsizetype i = 0; i < aStr.size(); ++i) {
        if (PackedASCIICode(aStr.at(i)) >= 0)
            continue;
        // A character outside the 16-bit range takes two QChars; the pair is reported whole, not
        // as two unreadable halves.
        const bool pair = aStr.at(i).isHighSurrogate() && i + 1 < aStr.size() && aStr.at(i + 1).isLowSurrogate();
        const QString character = aStr.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
        if (!refused.contains(character))
            refused << character;
    }
    return refused;
}

QString PackedASCII3ToStr(const Byte* aIn)
{
    // Reverses the packing: 04 20 C4 gives 1, 2, 3, 4 again, which is "ABCD".
    const Byte codes[4] = {
        Byte(aIn[0] >> 2),
        Byte(((aIn[0] & 0x03) << 4) | (aIn[1] >> 4)),
        Byte(((aIn[1] & 0x0F) << 2) | (aIn[2] >> 6)),
        Byte(aIn[2] & 0x3F),
    };
    QString result;
    result.reserve(4);
    // Codes below 32 are the capital letters and the signs around them (64 up), the others stand for
    // themselves (space, digits and signs).
    for (Byte code : codes)
        result.append(QChar(code < 32 ? code + 64 : code));
    return result;
}

QString PackedASCIIToStr(const Byte* aIn, int aCount)
{
    QString result;
    // One or two bytes left over at the end are ignored: a count of 8 yields eight characters.
    // Padding spaces stay in the result.
    for (int offset = 0; offset + 3 <= aCount; offset += 3)
        result += PackedASCII3ToStr(aIn + offset);
    return result;
}

bool IsValidPackedASCIIStr(const QString& aStr)
{
    // Empty text is valid, and so are small letters, though they unpack as capitals.
    return std::all_of(aStr.cbegin(), aStr.cend(), [](QChar c) { return PackedASCIICode(c) >= 0; });
}

// ---------------------------------------------------------------------------------------------------------

namespace {

// Several codes share a symbol, such as 16 and 18 for "gal/min", so a symbol can't be turned back
// into one code.
struct TUnitSymbol
{
    Byte Code;
    const char* Symbol;
};

// The codes of the HART unit table that carry a symbol, ascending.
constexpr TUnitSymbol UnitSymbols[] = {
    {3, "ftH2O"},     {4, "mmH2O"},        {5, "Hgmm"},      {6, "psi"},       {7, "Bar"},        {8, "mBar"},
    {11, "Pa"},       {12, "kPa"},         {15, "cuft/min"}, {16, "gal/min"},  {17, "liter/min"}, {18, "gal/min"},
    {19, "cum/hour"}, {20, "ft/s"},        {21, "m/s"},      {22, "gal/s"},    {24, "liter/s"},   {26, "cuft/sec"},
    {27, "cuft/day"}, {28, "cum/sec"},     {29, "cum/day"},  {30, "gal/hour"}, {31, "gal/day"},   {32, "degC"},
    {33, "degF"},     {34, "degR"},        {35, "gradK"},    {36, "mV"},       {37, "Ohm"},       {38, "Hz"},
    {39, "mA"},       {40, "gal"},         {41, "liter"},    {42, "gal"},      {43, "cum"},       {44, "ft"},
    {45, "m"},        {46, "bbl"},         {47, "inch"},     {48, "cm"},       {49, "mm"},        {50, "min"},
    {51, "sec"},      {52, "hour"},        {53, "day"},      {57, "%"},        {58, "V"},         {59, "pH"},
    {60, "gram"},     {61, "kg"},          {62, "t"},        {63, "lb"},       {64, "t"},         {65, "t"},
    {66, "mSiemen"},  {67, "uSiemen"},     {77, "t/min"},    {78, "t/hour"},   {79, "t/day"},     {80, "lb/sec"},
    {81, "lb/min"},   {82, "lb/hour"},     {83, "lb/day"},   {84, "t/min"},    {85, "t/hour"},    {86, "t/day"},
    {87, "t/hour"},   {88, "t/day"},       {91, "g/cm3"},    {92, "kg/cum"},   {112, "cuft"},     {120, "m/h"},
    {131, "cum/min"}, {138, "liter/hour"}, {139, "ppm"},     {156, "dB"},      {236, "hL"},       {238, "InH2O"},
    {239, "mmH2O"},   {240, "liter/day"},  {242, "ms"},      {243, "ft/h"},    {244, "dB"},
};
// Guards the number of rows only; their ascending order, which the binary search needs, is not
// checked here.
static_assert(std::size(UnitSymbols) == 83);

} // namespace

QString HARTUnitShown(const QString& aUnit)
{
    // The symbols of the table that are words of a language.
    static const char* const Words[] = {
        QT_TRANSLATE_NOOP("HARTUnits", "sec"),
        QT_TRANSLATE_NOOP("HARTUnits", "min"),
        QT_TRANSLATE_NOOP("HARTUnits", "hour"),
        QT_TRANSLATE_NOOP("HARTUnits", "day"),
    };
    // Only a whole symbol matches, so "liter/min" is returned untranslated.
    for (const char* word : Words)
        if (aUnit == QLatin1String(word))
            return QCoreApplication::translate("HARTUnits", word);
    return aUnit;
}

QString GetHARTUnitStrByUnitCode(Byte aUnitCode)
{
    // Finds the first row whose code is not below aUnitCode. Code 9 lands on row 11, so equality
    // is tested too; code 250 lands on the end, which must be ruled out before the row is read.
    const auto it = std::lower_bound(std::begin(UnitSymbols), std::end(UnitSymbols), aUnitCode,
                                     [](const TUnitSymbol& row, Byte code) { return row.Code < code; });
    if (it != std::end(UnitSymbols) && it->Code == aUnitCode)
        return QString::fromLatin1(it->Symbol);
    return {};
}
