/*
 * Keeps the user's locale and chosen language as process-wide state and derives the display
 * formats from them. UserLocale() prefers a scope's override to the system locale, while
 * UserFormatsOf() works from its arguments alone. A real language change, and both ends of a
 * scope, raise the generation count, by which a holder of derived formats can tell that they are
 * stale.
 */
#include "platform/UserLocale.h"

namespace {

const QLocale*& UserLocaleOverride()
{
    static const QLocale* locale = nullptr;
    return locale;
}

QString& ChosenLanguage()
{
    static QString language;
    return language;
}

int& Generation()
{
    static int generation = 0;
    return generation;
}

} // namespace

void SetUserLanguage(const QString& Code)
{
    if (ChosenLanguage() == Code)
        return;
    ChosenLanguage() = Code;
    ++Generation();
}

QString UserLanguage()
{
    return ChosenLanguage();
}

int UserFormatsGeneration()
{
    return Generation();
}

TFormatSettings UserFormatsOf(const QLocale& System, const QString& Language)
{
    TFormatSettings fs = TFormatSettings::FromLocale(System);
    if (System.language() != QLocale::C || Language.isEmpty())
        return fs;
    const QLocale language(Language);
    // QLocale falls back to C for a code it does not know, so such a code leaves the system's
    // formats unchanged.
    if (language.language() == QLocale::C)
        return fs;
    const TFormatSettings dates = TFormatSettings::FromLocale(language);
    fs.ShortDateFormat = dates.ShortDateFormat;
    fs.LongDateFormat = dates.LongDateFormat;
    fs.DateSeparator = dates.DateSeparator;
    fs.ShortMonthNames = dates.ShortMonthNames;
    fs.LongMonthNames = dates.LongMonthNames;
    fs.ShortDayNames = dates.ShortDayNames;
    fs.LongDayNames = dates.LongDayNames;
    return fs;
}

QLocale UserLocale()
{
    if (const QLocale* given = UserLocaleOverride())
        return *given;
    return QLocale::system();
}

TScopedUserLocale::TScopedUserLocale(const QLocale& Locale)
    : FLocale(Locale), FPrevious(UserLocaleOverride()), FPreviousDefault(QLocale()),
      FPreviousFormats(ExchangeUserFormatSettingsOverride(nullptr))
{
    UserLocaleOverride() = &FLocale;
    ++Generation();
    QLocale::setDefault(FLocale);
}

// Scopes must end in reverse order: FPrevious may point into the enclosing scope's FLocale.
TScopedUserLocale::~TScopedUserLocale()
{
    UserLocaleOverride() = FPrevious;
    ExchangeUserFormatSettingsOverride(FPreviousFormats);
    ++Generation();
    QLocale::setDefault(FPreviousDefault);
}
