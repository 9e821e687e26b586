#include "hart/HARTProtocolTypes.h"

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

void StrToPackedASCII4(const QString& aStr, Byte* aOut)
{
    const QString text = (aStr + QStringLiteral("    ")).left(4).toUpper();
    Byte c[4];
    for (int i = 0; i < 4; ++i)
        c[i] = Byte(text.at(i).unicode() & 0x3F);
    aOut[0] = Byte((c[0] << 2) | (c[1] >> 4));
    aOut[1] = Byte((c[1] << 4) | (c[2] >> 2));
    aOut[2] = Byte((c[2] << 6) | c[3]);
}

QByteArray StrToPackedASCII(const QString& aStr)
{
    QByteArray result;
    for (int i = 0; i < aStr.size(); i += 4) {
        Byte group[3];
        StrToPackedASCII4(aStr.mid(i, 4), group);
        result.append(reinterpret_cast<const char*>(group), 3);
    }
    return result;
}

QString PackedASCII3ToStr(const Byte* aIn)
{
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
    for (int offset = 0; offset + 3 <= aCount; offset += 3)
        result += PackedASCII3ToStr(aIn + offset);
    return result;
}

bool IsValidPackedASCIIStr(const QString& aStr)
{
    const QString upper = aStr.toUpper();
    return std::all_of(upper.cbegin(), upper.cend(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x5F; });
}

// ---------------------------------------------------------------------------------------------------------

namespace {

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
static_assert(std::size(UnitSymbols) == 83);

} // namespace

QString GetHARTUnitStrByUnitCode(Byte aUnitCode)
{
    const auto it = std::lower_bound(std::begin(UnitSymbols), std::end(UnitSymbols), aUnitCode,
                                     [](const TUnitSymbol& row, Byte code) { return row.Code < code; });
    if (it != std::end(UnitSymbols) && it->Code == aUnitCode)
        return QString::fromLatin1(it->Symbol);
    return {};
}
