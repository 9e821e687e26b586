// The user's locale: the one place the formats of everything shown to the user come from. Numbers and dates
// written with UserFormatSettings() (SysUtils.h) and Qt's own widgets (date editors, spin boxes, charts) all
// follow it; files keep their own formats and never consult it.
#pragma once

#include "platform/SysUtils.h"

#include <QLocale>

// The system's locale as the program finds it, or the one a TScopedUserLocale stands in for it.
QLocale UserLocale();

// The language the user chose for the program's texts ("de", "hu"; empty for the program's own English). A system
// locale that chooses no region (C) writes dates in its English form: then UserFormatSettings() writes them as that
// language does (its date forms, month and day names); numbers and times keep the system's form.
void SetUserLanguage(const QString& Code);
QString UserLanguage();
// Counts every change of what UserFormatSettings() derives from (the user's locale or language).
int UserFormatsGeneration();
// The user's formats for a system locale and a chosen language, as UserFormatSettings() derives them (on first use,
// and again after the locale or the language changed).
TFormatSettings UserFormatsOf(const QLocale& System, const QString& Language);
// Puts Settings (null: none) in place of the settings a TScopedUserFormatSettings gave, and answers those; for the
// user-locale scope of tests, under which the formats are derived from its locale again.
const TFormatSettings* ExchangeUserFormatSettingsOverride(const TFormatSettings* Settings);

// For its lifetime the user works in Locale: UserLocale() answers it, UserFormatSettings() answers the
// settings derived from it as the program derives the system's, and Qt's widgets created meanwhile take it
// as their default. A test of the texts a window shows uses it to run as the user of that locale would, whatever
// locale the test itself was started in. Not thread-safe; for tests.
class TScopedUserLocale
{
public:
    explicit TScopedUserLocale(const QLocale& Locale);
    ~TScopedUserLocale();
    TScopedUserLocale(const TScopedUserLocale&) = delete;
    TScopedUserLocale& operator=(const TScopedUserLocale&) = delete;

private:
    QLocale FLocale;
    const QLocale* FPrevious;
    QLocale FPreviousDefault;
    const TFormatSettings* FPreviousFormats;
};
