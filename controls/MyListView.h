// The editable list view of the first kind: the same drawing, styles and edit-mode switch as the second
// kind, with a fixed edit menu addressed by position, whose entries run whenever they are clicked.
#pragma once

#include "controls/MyListViewV2.h"

class TMyCustomListView : public TCustomEditListView
{
public:
    // Positions of the edit menu's entries.
    enum {
        posEditItem,
        posAddNewItem,
        posInsertNewItem,
        posDelItems,
        posDelItemsContents,
        posSeparator1,
        posSelectAll,
        posDeSelectAll,
        posSelectInvert,
        posSeparator2,
        posDelEmptyItems,
        posReNumbering,
        posFileSeparator,
        posLoadFromFile,
        posSaveToFile,
        posCount
    };

    TMyCustomListView(TComponent* AOwner, QWidget* Parent);
    void AfterConstruction() override;

    QAction* EditMenuItemAt(int Position) const;
    // With edit mode on: the edit and select entries and "Delete "Empty" items" enabled, "Renumbering" not,
    // load and save after their modes; with it off every entry disabled.
    void UpdateEditModeMenuItems() override;

protected:
    void CreateEditModeMenuItems() override;
    void EditModeMenuItemClick(QAction* MenuItem) override;
    void SetEditMenuItemAtEnabled(int Position, bool Enabled);
    void keyPressEvent(QKeyEvent* Event) override;
};
