// The user's locale: the one place the formats of everything shown to the user come from. Numbers and dates
// written with UserFormatSettings() (SysUtils.h) and Qt's own widgets (date editors, spin boxes, charts) all
// follow it; files keep their own formats and never consult it.
#pragma once

#include "platform/SysUtils.h"

#include <QLocale>

// The system's locale as the program finds it, or the one a TScopedUserLocale stands in for it.
QLocale UserLocale();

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
    TScopedUserFormatSettings FSettings;
};
