// The field check list of a trend archive: one entry per mapping field with a check mark for "archived",
// following the mapping as fields are added, changed and deleted. It stands in the trend window's right
// panel and in the "Archive Save List" dialog.
#pragma once

#include "platform/ui/Forms.h"

#include <QString>
#include <functional>
#include <vector>

class QAction;
class QListWidget;
class QListWidgetItem;
class QMenu;
class TDataFieldItemLinks;
class TDataFieldsMapping;
class TMappingDataFieldsItem;

// One series of the trend's chart as the check list sees it.
struct TArchiveSeriesState
{
    QString Title;
    bool Active = false;
};
// The chart's series, in order; an empty function means no series list is bound.
using TArchiveSeriesList = std::function<std::vector<TArchiveSeriesState>()>;

class TArchiveCheckListFrame : public TFrame
{
    Q_OBJECT

public:
    explicit TArchiveCheckListFrame(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TArchiveCheckListFrame() override;

    TDataFieldsMapping* DataFieldsMapping() const { return FMapping; }
    // Binds the mapping (nil unbinds) and refills the list.
    void SetDataFieldsMapping(TDataFieldsMapping* Value);
    const TArchiveSeriesList& SeriesList() const { return FSeriesList; }
    void SetSeriesList(TArchiveSeriesList Value);

    // How an entry shows its field's name to the user (the file keeps the name as its header writes it); none:
    // as the name stands.
    void SetShownName(std::function<QString(const QString&)> Value);
    QListWidget* CheckList() const { return FList; }
    QMenu* PopupMenu() const { return FMenu; }
    QAction* SelectAllAction() const { return FSelectAll; }
    QAction* DeselectAllAction() const { return FDeselectAll; }
    QAction* SelectInvertAction() const { return FSelectInvert; }
    QAction* SelectVisibleSeriesAction() const { return FSelectVisibleSeries; }

    // The pop-up commands: on the mapping, or on the list alone when no mapping is bound.
    void SelectAll();
    void DeselectAll();
    void SelectInvert();
    // Each field named like a series takes that series' active flag.
    void SelectVisibleSeries();

protected:
    // The entries show their names in the language chosen.
    void changeEvent(QEvent* Event) override;

private:
    void Refill();
    QListWidgetItem* EntryOf(int IndexID) const;
    void AddEntry(const TMappingDataFieldsItem* Item);
    void UpdateEntry(QListWidgetItem* Entry, const TMappingDataFieldsItem* Item);
    void EntryChanged(QListWidgetItem* Entry);
    void SetAllEntries(const std::function<bool(bool)>& NewState);

    QListWidget* FList = nullptr;
    QMenu* FMenu = nullptr;
    QAction* FSelectAll = nullptr;
    QAction* FDeselectAll = nullptr;
    QAction* FSelectInvert = nullptr;
    QAction* FSelectVisibleSeries = nullptr;
    TDataFieldsMapping* FMapping = nullptr;
    TDataFieldItemLinks* FLink = nullptr;
    TArchiveSeriesList FSeriesList;
    std::function<QString(const QString&)> FShownName;
    bool FFilling = false;
};

// "Archive Save List": the check list on its own, with "Ok" and "Cancel". The dialog takes every key
// itself, so a key never ticks an entry by accident: Escape and Alt+F4 close it with Cancel.
class TArchiveListSettingsForm : public TForm
{
    Q_OBJECT

public:
    explicit TArchiveListSettingsForm(TComponent* AOwner, QWidget* Parent = nullptr);

    TArchiveCheckListFrame* CheckListFrame() const { return FFrame; }
    QAbstractButton* OkButton() const { return FOkButton; }
    QAbstractButton* CancelButtonControl() const { return FCancelButton; }

protected:
    void DoShow() override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void KeyPress(QChar& Key) override;
    void KeyUp(int& Key, TShiftState Shift) override;

private:
    TArchiveCheckListFrame* FFrame = nullptr;
    QAbstractButton* FOkButton = nullptr;
    QAbstractButton* FCancelButton = nullptr;
};
