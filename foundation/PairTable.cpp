/*
 * Turns unit codes into unit texts and singles into number texts that read back unchanged. The
 * code lookup stands by itself. The number routines build on one shortest-digits conversion, which
 * the fixed form also uses for values that are not finite. The appending form writes straight into
 * the string for the two common separators and goes through the read-back form otherwise. No state
 * is kept between calls.
 */
#include "foundation/PairTable.h"

#include <charconv>
#include <cmath>

namespace {

struct TUnitText
{
    Byte Code;
    const char* Text;
};

// The codes of the table that have a text; every other code has none.
constexpr TUnitText BuiltInUnitTexts[] = {
    {5, "Hgmm"},        {7, "Bar"},       {8, "mBar"},         {15, "cuft/min"}, {16, "gal/min"},  {17, "liter/min"},
    {18, "gal/min"},    {19, "cum/hour"}, {20, "ft/s"},        {21, "m/s"},      {22, "gal/s"},    {24, "liter/s"},
    {26, "cuft/sec"},   {27, "cuft/day"}, {28, "cum/sec"},     {29, "cum/day"},  {30, "gal/hour"}, {31, "gal/day"},
    {32, "degC"},       {33, "degF"},     {34, "degR"},        {35, "gradK"},    {36, "mV"},       {37, "Ohm"},
    {38, "Hz"},         {39, "mA"},       {40, "gal"},         {41, "liter"},    {42, "gal"},      {43, "cum"},
    {44, "ft"},         {45, "m"},        {47, "inch"},        {48, "cm"},       {49, "mm"},       {50, "min"},
    {51, "sec"},        {52, "hour"},     {53, "day"},         {57, "%"},        {58, "V"},        {59, "pH"},
    {60, "gram"},       {61, "kg"},       {62, "t"},           {63, "lb"},       {64, "t"},        {65, "t"},
    {77, "t/min"},      {78, "t/hour"},   {79, "t/day"},       {80, "lb/sec"},   {81, "lb/min"},   {82, "lb/hour"},
    {83, "lb/day"},     {84, "t/min"},    {85, "t/hour"},      {86, "t/day"},    {87, "t/hour"},   {88, "t/day"},
    {92, "kg/cum"},     {112, "cuft"},    {138, "liter/hour"}, {139, "ppm"},     {238, "ftH2O"},   {239, "mmH2O"},
    {240, "liter/day"},
};

constexpr Byte DecibelCode = 244;

} // namespace

QString PairTableUnitStrByUnitCode(Byte aUnitCode)
{
    // A code that is neither in the table nor DecibelCode, such as 66, gives an empty text.
    for (const TUnitText& unit : BuiltInUnitTexts)
        if (unit.Code == aUnitCode)
            return QString::fromLatin1(unit.Text);
    return aUnitCode == DecibelCode ? QStringLiteral("dB") : QString();
}

QString SingleToRoundTripText(Single aValue, QChar aDecimalSeparator)
{
    // to_chars has its own spelling for NaN and infinity, so both are handled before it.
    if (std::isnan(aValue))
        return QStringLiteral("NAN");
    if (std::isinf(aValue))
        return aValue < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, aValue);
    // to_chars writes no terminating zero, so the length comes from result.ptr.
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    text.replace(QLatin1Char('.'), aDecimalSeparator);
    return text;
}

QString SingleToFixedRoundTripText(Single aValue, QChar aDecimalSeparator)
{
    if (!std::isfinite(aValue))
        return SingleToRoundTripText(aValue, aDecimalSeparator);
    // The largest single takes 39 digits before the point.
    char buffer[128];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, aValue, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    qsizetype point = text.indexOf(QLatin1Char('.'));
    // "3" has no point: one is added at index 1 and the loop below makes "3.00" of it. "3.125"
    // passes unchanged.
    if (point < 0) {
        point = text.size();
        text += QLatin1Char('.');
    }
    while (text.size() - point - 1 < 2)
        text += QLatin1Char('0');
    // Replaced last, because the search above looks for '.' whatever the separator is.
    text[point] = aDecimalSeparator;
    return text;
}

QString SingleToRoundTripText(Single aValue, const TFormatSettings& aFormat, Single& aReadBack)
{
    const QString text = SingleToRoundTripText(aValue, aFormat.DecimalSeparator);
    if (!TryStrToFloat(text, aReadBack, aFormat))
        aReadBack = aValue;
    return text;
}

void AppendSingleRoundTripText(std::string& Out, Single aValue, const TFormatSettings& aFormat, Single& aReadBack)
{
    const char16_t separator = aFormat.DecimalSeparator.unicode();
    // Each of these two separators is one byte in UTF-8, so it can be exchanged inside the buffer.
    // Any other separator, NaN and infinity take the longer way below.
    if (std::isfinite(aValue) && (separator == u'.' || separator == u',')) {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, aValue);
        for (char* p = buffer; p != result.ptr; ++p)
            if (*p == '.')
                *p = static_cast<char>(separator);
        Out.append(buffer, static_cast<size_t>(result.ptr - buffer));
        // The fewest digits that read back as the value do so with either of these separators.
        aReadBack = aValue;
        return;
    }
    const QByteArray text = SingleToRoundTripText(aValue, aFormat, aReadBack).toUtf8();
    Out.append(text.constData(), static_cast<size_t>(text.size()));
}
