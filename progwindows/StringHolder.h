// Named string tables of the programming windows and the routines that fill their configuration frames'
// combo boxes from them.
//
// TStringHolder keeps one string list (the operating-mode names of a family window). TMultiStringHolder keeps
// several named lists laid out for the routines below:
// - two-level tables (unit system and unit): list 0 the first-level choices, list i + 1 the second-level
//   choices of first-level choice i;
// - grouped tables (measuring mode and unit): list 0 the modes, list 1 + g x (number of modes) + m the units
//   of mode m in unit system g (0 metric, 1 imperial). A list holding FixedUnitMarker offers no unit choice:
//   the mode's unit is fixed and the frame shows a text of its own in its place.
#pragma once

#include "platform/Classes.h"
#include "platform/Types.h"

#include <QString>
#include <QStringList>

#include <vector>

class QComboBox;
class QLabel;

// The list entry that stands for "the unit is fixed; show the frame's text".
inline const QString FixedUnitMarker = QStringLiteral("$EMPTY_FIX_TEXT$");

class TStringHolder : public TComponent
{
public:
    explicit TStringHolder(TComponent* AOwner);

    const QStringList& Strings() const { return FStrings; }
    // Copies the list (kept sorted while Sorted is on, duplicates as Duplicates says); one change report.
    void SetStrings(const QStringList& Value);
    // Appends (or, while Sorted, inserts in order) one string; false when Duplicates refuses it.
    bool Add(const QString& Value);
    void Clear();
    int Count() const { return static_cast<int>(FStrings.size()); }

    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    // The strings separated by commas, a string with a blank, comma or quote in double quotes.
    QString CommaText() const;
    void SetCommaText(const QString& Value);

    // From another holder; anything else: the assignment error.
    void Assign(TPersistent* Source) override;

    // Around every change of the list.
    TNotifyEvent OnChanging;
    TNotifyEvent OnChange;

private:
    void Changing();
    void Changed();

    QStringList FStrings;
    TDuplicates FDuplicates = dupIgnore;
    bool FSorted = false;
};

// Named string lists kept in order; the routines address them by position.
class TMultiStringHolder
{
public:
    TMultiStringHolder() = default;
    TMultiStringHolder(std::initializer_list<std::pair<QString, QStringList>> Lists);

    int Count() const { return static_cast<int>(FLists.size()); }
    void Add(const QString& Name, const QStringList& Strings) { FLists.push_back({Name, Strings}); }
    // The list at a position; null outside the holder.
    const QStringList* List(int Index) const;
    QString Name(int Index) const;
    // The list of that name; null when none.
    const QStringList* ListByName(const QString& Name) const;
    // Replaces the strings of a list; false outside the holder.
    bool SetList(int Index, const QStringList& Strings);

private:
    std::vector<std::pair<QString, QStringList>> FLists;
};

// Two-level table: Box gets list 0 and the selection Index (disabled when it has exactly one entry); SubBox
// gets list Index + 1 with its first entry selected, or stays empty and disabled when that list is missing
// or empty. Nothing without a holder.
void FillCascadedComboBoxes(int Index, const TMultiStringHolder* Holder, QComboBox* Box, QComboBox* SubBox);
// Grouped table: ModeBox gets list 0 with ModeIndex selected; UnitBox gets list ModeIndex + 1 + ModeCount x
// UnitSystem up to a FixedUnitMarker, which adds FixedText (unless empty) and disables the box; the unit
// selected is UnitIndex (-1 the first). Nothing without a holder or with a negative unit system.
void FillModeAndUnitComboBoxes(int ModeIndex, const TMultiStringHolder* Holder, QComboBox* ModeBox, QComboBox* UnitBox,
                               int UnitSystem, const QString& FixedText, int ModeCount, int UnitIndex);
// Box gets list Index + 1 + GroupSize x GroupIndex with its first entry selected, or stays empty and disabled.
void FillComboBoxFromListGroup(int Index, const TMultiStringHolder* Holder, QComboBox* Box, int GroupSize,
                               int GroupIndex);
// Box gets the holder's strings and the selection Index; disabled when it holds at most one entry (otherwise
// its enabled state stays).
void FillComboBoxFromStringHolder(int Index, const TStringHolder* Holder, QComboBox* Box);
// The program's picture of that name into the label; false (the label untouched) for an empty or unknown name.
bool LoadBitmapResourceToImage(QLabel* Image, const QString& ResourceName);
// "TartalyKep_00" .. "TartalyKep_40" for the tank shapes 0 to 4; empty for any other shape.
QString GetTankPictureResourceName(int Shape);
