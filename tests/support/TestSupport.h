// Small helpers several test programs share.
#pragma once

#include "platform/SysUtils.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

class QWidget;

// The whole content of a file, or "<unreadable>".
QByteArray ReadAll(const QString& path);
// Writes the bytes as they stand (no atomic save), failing the test when it cannot.
void WriteRaw(const QString& path, const QByteArray& data);

// Blocks the user-interface thread, without turning the event loop, until some thread has queued a
// synchronised call; false after 10 s.
bool WaitUntilSynchronizePending();

// A picture of the widget as it draws, kept as the PNG file Name in the folder that the environment variable
// TAROX_SHOTS_DIR names, for a person to look at; nothing without the variable. The tests check the look
// themselves.
void SaveShotIfAsked(QWidget* Widget, const QString& Name);

// The number and date formats of the C locale as the user's, for a test that compares texts shown to the
// user: its result then does not hang on the machine's locale (the file tests also run under others).
class TUserFormatsOfCLocale
{
public:
    TUserFormatsOfCLocale();

private:
    TScopedUserFormatSettings FScope;
};

// The user's locale ("C", "de_DE", "hu_HU") for the object's lifetime, as the program takes it at start: the
// user's number and date formats (UserFormatSettings) taken from that locale, and Qt's default locale, which
// the widgets of Qt follow. Windows take the formats when they are made: make them after this.
class TScopedUserLocale
{
public:
    explicit TScopedUserLocale(const QString& Name);
    ~TScopedUserLocale();
    TScopedUserLocale(const TScopedUserLocale&) = delete;
    TScopedUserLocale& operator=(const TScopedUserLocale&) = delete;

private:
    QLocale FPrevious;
    TScopedUserFormatSettings FScope;
};
