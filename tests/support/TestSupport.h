// Small helpers several test programs share.
#pragma once

#include <QByteArray>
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
