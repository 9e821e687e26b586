// Where a top-level window stood: its position, its size and whether it was maximised, kept in the settings
// file under a storage path ("MainForm\" keeps the keys in section "MainForm"). Every save writes the file at
// once and every restore reads it afresh, so that the other writers of the same file keep what they wrote.
#pragma once

#include <QString>

class QWidget;

// The outcome of a restore.
enum TFormPlacementResult {
    fprRestored,  // the window stands where the file says (moved and shrunk as far as needed to be seen)
    fprNotStored, // the file holds no placement: the window is untouched
    fprDamaged,   // a stored value is missing, not a number, out of range or not a yes/no word: untouched
};

class TFormPlacementStorage
{
public:
    // StoragePath: the section, with or without its closing backslash.
    explicit TFormPlacementStorage(QString FileName = QString(), QString StoragePath = QStringLiteral("MainForm\\"));

    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& Value) { FFileName = Value; }
    const QString& StoragePath() const { return FStoragePath; }
    // The section the keys live in: the storage path without its closing backslash.
    QString Section() const;

    // Writes the window's normal position (its frame's top-left corner) and size (its inner size) and its
    // maximised state. False without a file name or a window, or when the file cannot be written.
    bool SavePlacement(const QWidget* Form) const;

    // Puts the window where the file says, before or after it is shown. A place that no screen shows in full
    // is moved into the work area of the screen it overlaps most (the primary one when none), and a size
    // larger than that area is cut to it.
    TFormPlacementResult RestorePlacement(QWidget* Form) const;

    // Moves a shown window (and cuts its size as far as needed) so that its frame lies in the work area of
    // the screen it overlaps most: before the first show the frame's size is not known yet. A maximised or
    // hidden window is left alone.
    static void KeepOnScreen(QWidget* Form);

    // The yes/no words of the storage: "TRUE", "YES", "Y" and "FALSE", "NO", "N", in any case. False when
    // the text is none of them (Value untouched).
    static bool ReadBoolWord(const QString& Text, bool& Value);

    // The keys (Left, Top: the frame's corner; Width, Height: the inner size; Maximized: a yes/no word).
    static const char* const LeftKey;
    static const char* const TopKey;
    static const char* const WidthKey;
    static const char* const HeightKey;
    static const char* const MaximizedKey;

private:
    QString FFileName;
    QString FStoragePath;
};
