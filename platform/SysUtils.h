// Number and date texts with the class library's semantics, always under explicit format settings: the
// program never changes a global locale or separator, because device files and exports depend on these
// texts being exactly as other copies of the program expect them.
#pragma once

#include "platform/Types.h"

#include <QChar>
#include <QString>
#include <QStringList>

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
    QStringList ShortMonthNames;  // 12 entries
    QStringList LongMonthNames;   // 12 entries
    QStringList ShortDayNames;    // 7 entries, Sunday first
    QStringList LongDayNames;     // 7 entries, Sunday first
    QChar ThousandSeparator = QLatin1Char(',');
    QChar DecimalSeparator = QLatin1Char('.');
    Word TwoDigitYearCenturyWindow = 50;
    Byte NegCurrFormat = 0;

    // Settings independent of any locale: "." decimals, "," lists, English names.
    static TFormatSettings Invariant();
    // Settings taken from a Qt locale, with its formats translated into the class library's notation.
    static TFormatSettings FromLocale(const QLocale& locale);
};

// The user's settings, read once from the system locale on first use.
const TFormatSettings& UserFormatSettings();
