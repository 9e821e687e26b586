// Number and date texts with the class library's semantics, always under explicit format settings: the
// program never changes a global locale or separator, because device files and exports depend on these
// texts being exactly as other copies of the program expect them.
//
// Every function that reads or writes a separator, a name or a format has an overload taking the settings
// record; the overload without it uses UserFormatSettings(). Conversions never consult the C locale.
#pragma once

#include "platform/Types.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <vector>

class QLocale;

struct TFormatSettings
{
    QString CurrencyString;
    Byte CurrencyFormat = 0;
    Byte CurrencyDecimals = 2;
    QChar DateSeparator = QLatin1Char('/');
    QChar TimeSeparator = QLatin1Char(':');
    QChar ListSeparator = QLatin1Char(',');
    QString ShortDateFormat = QStringLiteral("M/d/yyyy");
    QString LongDateFormat = QStringLiteral("dddd, MMMM d, yyyy");
    QString TimeAMString = QStringLiteral("AM");
    QString TimePMString = QStringLiteral("PM");
    QString ShortTimeFormat = QStringLiteral("h:mm AMPM");
    QString LongTimeFormat = QStringLiteral("h:mm:ss AMPM");
    QStringList ShortMonthNames; // 12 entries
    QStringList LongMonthNames;  // 12 entries
    QStringList ShortDayNames;   // 7 entries, Sunday first
    QStringList LongDayNames;    // 7 entries, Sunday first
    QChar ThousandSeparator = QLatin1Char(',');
    QChar DecimalSeparator = QLatin1Char('.');
    Word TwoDigitYearCenturyWindow = 50;
    Byte NegCurrFormat = 0;

    // Settings independent of any locale: "." decimals, "," lists, English names.
    static TFormatSettings Invariant();
    // Settings taken from a Qt locale, with its formats translated into the class library's notation.
    static TFormatSettings FromLocale(const QLocale& locale);
};

// The user's settings, derived from the user's locale and language (UserLocale.h) on first use and again after
// either changed.
const TFormatSettings& UserFormatSettings();

// For its lifetime, UserFormatSettings() answers Settings instead of the system locale's: a test that compares
// texts shown to the user states the formats it expects, whatever the machine's locale. Not thread-safe; for
// tests.
class TScopedUserFormatSettings
{
public:
    explicit TScopedUserFormatSettings(TFormatSettings Settings);
    ~TScopedUserFormatSettings();
    TScopedUserFormatSettings(const TScopedUserFormatSettings&) = delete;
    TScopedUserFormatSettings& operator=(const TScopedUserFormatSettings&) = delete;

private:
    TFormatSettings FSettings;
    const TFormatSettings* FPrevious;
};

// Translates a Qt date or time format ("dd.MM.yyyy", "HH:mm:ss AP") into the class library's notation
// ("dd.mm.yyyy", "hh:mm:ss AMPM").
QString QtToDateTimeFormat(const QString& qtFormat);

// ---------------------------------------------------------------------------------------------------------
// Format

// One argument of Format. Converts implicitly from the types the format types accept; bool is kept out so
// that a flag never prints as a number by accident.
class TVarRec
{
public:
    enum TKind : Byte { vtInteger, vtInt64, vtUInt64, vtExtended, vtString, vtChar, vtPointer };

    TVarRec(int v) : FKind(vtInteger), FInt(v) {}
    TVarRec(unsigned v) : FKind(vtInt64), FInt(v) {}
    TVarRec(long v) : FKind(vtInt64), FInt(v) {}
    TVarRec(unsigned long v) : FKind(vtUInt64), FUInt(v) {}
    TVarRec(long long v) : FKind(vtInt64), FInt(v) {}
    TVarRec(unsigned long long v) : FKind(vtUInt64), FUInt(v) {}
    TVarRec(float v) : FKind(vtExtended), FFloat(v) {}
    TVarRec(double v) : FKind(vtExtended), FFloat(v) {}
    TVarRec(long double v) : FKind(vtExtended), FFloat(v) {}
    TVarRec(const char* v) : FKind(vtString), FString(QString::fromUtf8(v)) {}
    TVarRec(const QString& v) : FKind(vtString), FString(v) {}
    TVarRec(QLatin1String v) : FKind(vtString), FString(v) {}
    TVarRec(QChar v) : FKind(vtChar), FString(v) {}
    TVarRec(char v) : FKind(vtChar), FString(QChar(QLatin1Char(v))) {}
    TVarRec(char16_t v) : FKind(vtChar), FString(QChar(v)) {}
    TVarRec(const void* v) : FKind(vtPointer), FPointer(v) {}
    TVarRec(bool) = delete;

    TKind Kind() const { return FKind; }
    long long AsInt64() const { return FInt; }
    unsigned long long AsUInt64() const { return FUInt; }
    long double AsExtended() const { return FFloat; }
    const QString& AsString() const { return FString; }
    const void* AsPointer() const { return FPointer; }

private:
    TKind FKind;
    union
    {
        long long FInt;
        unsigned long long FUInt;
        long double FFloat;
        const void* FPointer;
    };
    QString FString;
};

// "%" [index ":"] ["-"] [width] ["." prec] type, with the types d u e f g n m p s x and "%%"; index, width
// and prec may be "*" (taken from the arguments). Raises EConvertError "Format '%s' invalid or incompatible
// with argument" for a bad format, a missing argument or an argument of the wrong type.
QString Format(const QString& Fmt, std::initializer_list<TVarRec> Args, const TFormatSettings& FS);
// The same with arguments gathered at run time.
QString Format(const QString& Fmt, const std::vector<TVarRec>& Args, const TFormatSettings& FS);
QString Format(const QString& Fmt, std::initializer_list<TVarRec> Args);

// ---------------------------------------------------------------------------------------------------------
// Floating-point texts

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// General format with 15 significant digits ("0.1", "1E20", "1.5E-6", "NAN", "INF", "-INF").
QString FloatToStr(Extended Value, const TFormatSettings& FS);
QString FloatToStr(Extended Value);

QString FloatToStrF(Extended Value, TFloatFormat Format, int Precision, int Digits, const TFormatSettings& FS);
QString FloatToStrF(Extended Value, TFloatFormat Format, int Precision, int Digits);

// Formats with a mask: 0 # . , E+ E- e+ e-, quoted literals, up to three sections positive;negative;zero.
QString FormatFloat(const QString& Format, Extended Value, const TFormatSettings& FS);
QString FormatFloat(const QString& Format, Extended Value);

// Reads a float written with FS.DecimalSeparator, an optional exponent and surrounding blanks. StrToFloat
// raises EConvertError "'%s' is not a valid floating point value".
Extended StrToFloat(const QString& S, const TFormatSettings& FS);
Extended StrToFloat(const QString& S);
bool TryStrToFloat(const QString& S, Extended& Value, const TFormatSettings& FS);
bool TryStrToFloat(const QString& S, Extended& Value);
bool TryStrToFloat(const QString& S, double& Value, const TFormatSettings& FS);
bool TryStrToFloat(const QString& S, double& Value);
bool TryStrToFloat(const QString& S, Single& Value, const TFormatSettings& FS);
bool TryStrToFloat(const QString& S, Single& Value);
Extended StrToFloatDef(const QString& S, Extended Default, const TFormatSettings& FS);
Extended StrToFloatDef(const QString& S, Extended Default);

// The conversion of a number held as text in a loosely typed value (an XML attribute, say) to a double.
// The program installs its own at start (it also takes the user's decimal separator where the program's
// differs); until then, and after an empty function is installed, TryStrToFloat with the user's settings.
using TTextValueToFloat = std::function<bool(const QString& Text, double& Value)>;
bool TextValueToFloat(const QString& Text, double& Value);
void SetTextValueToFloat(TTextValueToFloat Conversion);

// ---------------------------------------------------------------------------------------------------------
// Integer texts: a leading sign, leading blanks, decimal or hexadecimal with "$" or "0x". StrToInt raises
// EConvertError "'%s' is not a valid integer value".

Integer StrToInt(const QString& S);
Int64 StrToInt64(const QString& S);
bool TryStrToInt(const QString& S, Integer& Value);
bool TryStrToInt64(const QString& S, Int64& Value);
Integer StrToIntDef(const QString& S, Integer Default);
Int64 StrToInt64Def(const QString& S, Int64 Default);

QString IntToStr(long long Value);
QString UIntToStr(unsigned long long Value);
inline QString IntToStr(int Value)
{
    return IntToStr(static_cast<long long>(Value));
}
inline QString IntToStr(long Value)
{
    return IntToStr(static_cast<long long>(Value));
}
inline QString IntToStr(unsigned Value)
{
    return UIntToStr(Value);
}
inline QString IntToStr(unsigned long Value)
{
    return UIntToStr(Value);
}
inline QString IntToStr(unsigned long long Value)
{
    return UIntToStr(Value);
}

// Upper-case hexadecimal with at least Digits digits; a negative 32-bit value prints its 32-bit pattern.
QString IntToHex(unsigned long long Value, int Digits);
inline QString IntToHex(int Value, int Digits)
{
    return IntToHex(static_cast<unsigned long long>(static_cast<unsigned>(Value)), Digits);
}
inline QString IntToHex(unsigned Value, int Digits)
{
    return IntToHex(static_cast<unsigned long long>(Value), Digits);
}
inline QString IntToHex(long Value, int Digits)
{
    return IntToHex(static_cast<unsigned long long>(Value), Digits);
}
inline QString IntToHex(long long Value, int Digits)
{
    return IntToHex(static_cast<unsigned long long>(Value), Digits);
}
inline QString IntToHex(unsigned long Value, int Digits)
{
    return IntToHex(static_cast<unsigned long long>(Value), Digits);
}

// ---------------------------------------------------------------------------------------------------------
// Date and time texts

// c d dd ddd dddd ddddd dddddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz t tt am/pm a/p ampm / : and quoted
// literals, case-insensitive; "m" or "mm" right after an hour means minutes; an AM/PM marker makes the
// hour 12-hour. An empty format is "c".
QString FormatDateTime(const QString& Format, TDateTime DateTime, const TFormatSettings& FS);
QString FormatDateTime(const QString& Format, TDateTime DateTime);
QString DateTimeToStr(TDateTime DateTime, const TFormatSettings& FS);
QString DateTimeToStr(TDateTime DateTime);
QString DateToStr(TDateTime DateTime, const TFormatSettings& FS);
QString DateToStr(TDateTime DateTime);
QString TimeToStr(TDateTime DateTime, const TFormatSettings& FS);
QString TimeToStr(TDateTime DateTime);

// Reads a date, a time or both from text by walking the format that wrote it, token by token as
// FormatDateTime does, so whatever FormatDateTime wrote with the same format and settings reads back. Month
// and day names are those of the settings or the fixed English ones; "c", "t", "tt", "ddddd" and "dddddd"
// read the settings' formats. Numbers side by side without a separator are split as the formatter writes
// them (padded ones at their width, others without leading zeros) and, failing that, in any way that reads.
// A separator of the format matches any one character that is not a digit, so a file written with other
// separators still reads. A field the format leaves out is the first day or month or the present year, and 0
// for the time. False, with Value untouched, for anything the format does not describe and for a format of
// more than 1,024 fields and signs. The overload without settings uses the invariant ones.
bool TryStrToDateTimeByFormat(const QString& S, const QString& Format, TDateTime& Value, const TFormatSettings& FS);
bool TryStrToDateTimeByFormat(const QString& S, const QString& Format, TDateTime& Value);
