#include "platform/UserLocale.h"

namespace {

const QLocale*& UserLocaleOverride()
{
    static const QLocale* locale = nullptr;
    return locale;
}

} // namespace

QLocale UserLocale()
{
    if (const QLocale* given = UserLocaleOverride())
        return *given;
    return QLocale::system();
}

TScopedUserLocale::TScopedUserLocale(const QLocale& Locale)
    : FLocale(Locale), FPrevious(UserLocaleOverride()), FPreviousDefault(QLocale()),
      FSettings(TFormatSettings::FromLocale(Locale))
{
    UserLocaleOverride() = &FLocale;
    QLocale::setDefault(FLocale);
}

TScopedUserLocale::~TScopedUserLocale()
{
    UserLocaleOverride() = FPrevious;
    QLocale::setDefault(FPreviousDefault);
}
