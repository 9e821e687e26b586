/*
 * Gives an editable list view its own edit menu and turns menu clicks into list operations.
 * AfterConstruction builds the menu once; each entry carries a tag that EditModeMenuItemClick maps
 * to an operation, while UpdateEditModeMenuItems reaches entries by position to enable or disable
 * them. Tags and positions therefore have to stay in step when entries are added or moved. Edit
 * mode also decides which base class receives the keys.
 */
#include "controls/MyListView.h"

#include <QKeyEvent>
#include <QMenu>

TMyCustomListView::TMyCustomListView(TComponent* AOwner, QWidget* Parent) : TCustomEditListView(AOwner, Parent) {}

void TMyCustomListView::AfterConstruction()
{
    TCustomEditListView::AfterConstruction();
    QMenu* menu = new QMenu(this);
    FOwnEditMenu = menu;
    // The menu is set before it is filled, because CreateEditModeMenuItems works on FEditMenu and
    // does nothing while that is null.
    SetEditMenu(menu);
    CreateEditModeMenuItems();
    ApplyEditMode(false);
}

void TMyCustomListView::CreateEditModeMenuItems()
{
    QMenu* menu = FEditMenu;
    if (!menu)
        return;
    menu->clear();
    const QKeySequence none;
    struct TEntry
    {
        int Tag;
        QString Caption;
        QKeySequence ShortCut;
        bool Visible;
        bool Enabled;
    };
    // A tag is 100 plus the entry's position, with separators counted: "Load from file..." stands
    // at position 13 and has tag 113. Separators have tag 0. Visibility of the load and save
    // entries is settled here; UpdateEditModeMenuItems changes only whether they are enabled.
    const TEntry entries[] = {
        {100, QObject::tr("Edit item"), QKeySequence(Qt::Key_Return), true, true},
        {101, QObject::tr("Add new item"), QKeySequence(Qt::CTRL | Qt::Key_Insert), true, false},
        {102, QObject::tr("Insert new item"), QKeySequence(Qt::SHIFT | Qt::Key_Insert), true, false},
        {103, QObject::tr("Delete item(s)"), QKeySequence(Qt::CTRL | Qt::Key_Delete), true, false},
        {104, QObject::tr("Delete the item(s) contents"), QKeySequence(Qt::SHIFT | Qt::Key_Delete), true, false},
        {0, QStringLiteral("-"), none, true, true},
        {106, QObject::tr("Select all"), QKeySequence(Qt::CTRL | Qt::Key_A), true, false},
        {107, QObject::tr("Deselect all"), none, true, false},
        {108, QObject::tr("Select invert"), none, true, false},
        {0, QStringLiteral("-"), none, true, true},
        {110, QObject::tr("Delete \"Empty\" items"), none, true, false},
        {111, QObject::tr("Renumbering"), none, false, false},
        {0, QStringLiteral("-"), none, SaveModeOn() || LoadModeOn(), true},
        {113, QObject::tr("Load from file..."), none, LoadModeOn(), LoadModeEnabled()},
        {114, QObject::tr("Save to file..."), none, SaveModeOn(), SaveModeEnabled()},
    };
    for (const TEntry& e : entries) {
        QAction* a = NewMenuAction(menu, e.Tag, e.Caption, e.ShortCut, e.Visible, e.Enabled);
        // Separators stay unconnected. Passing this as context ends the connection together with
        // the list view.
        if (e.Tag != 0)
            QObject::connect(a, &QAction::triggered, this, [this, a] { EditModeMenuItemClick(a); });
    }
}

QAction* TMyCustomListView::EditMenuItemAt(int Position) const
{
    // A position outside the menu gives null, which SetEditMenuItemAtEnabled ignores.
    if (!FEditMenu || Position < 0 || Position >= FEditMenu->actions().size())
        return nullptr;
    return FEditMenu->actions().at(Position);
}

void TMyCustomListView::SetEditMenuItemAtEnabled(int Position, bool Enabled)
{
    if (QAction* a = EditMenuItemAt(Position))
        a->setEnabled(Enabled);
}

void TMyCustomListView::UpdateEditModeMenuItems()
{
    if (!FEditMenu)
        return;
    // Outside edit mode the whole menu is disabled, including "Edit item", which is created
    // enabled.
    if (!EditModeOn()) {
        for (QAction* a : FEditMenu->actions())
            a->setEnabled(false);
        return;
    }
    for (int p : {posEditItem, posAddNewItem, posInsertNewItem, posDelItems, posDelItemsContents, posSelectAll,
                  posDeSelectAll, posSelectInvert, posDelEmptyItems})
        SetEditMenuItemAtEnabled(p, true);
    SetEditMenuItemAtEnabled(posReNumbering, false);
    // Loading needs both switches: an entry that is enabled but not switched on stays disabled.
    // Saving follows the same rule.
    SetEditMenuItemAtEnabled(posLoadFromFile, LoadModeEnabled() && LoadModeOn());
    SetEditMenuItemAtEnabled(posSaveToFile, SaveModeEnabled() && SaveModeOn());
}

void TMyCustomListView::EditModeMenuItemClick(QAction* MenuItem)
{
    // Choosing by tag keeps this independent of the translated captions; an unknown tag does
    // nothing.
    switch (MenuItemTag(MenuItem)) {
    case 100: EditItem(); break;
    case 101: AddNewItem(); break;
    case 102: InsertNewItem(); break;
    case 103: DelItems(); break;
    case 104: DelItemsContents(); break;
    case 106: SelectAll(); break;
    case 107: DeSelectAll(); break;
    case 108: SelectInvert(); break;
    case 110: DelEmptyItems(); break;
    case 111: ReNumberingItems(); break;
    case 113: LoadFromFile(); break;
    case 114: SaveToFile(); break;
    default: break;
    }
}

void TMyCustomListView::keyPressEvent(QKeyEvent* Event)
{
    // The menu's shortcuts work only while it is the control's menu, that is in edit mode.
    if (EditModeOn()) {
        TCustomEditListView::keyPressEvent(Event);
        return;
    }
    // Goes straight to the Qt table, passing over the key handling of TCustomEditListView, so
    // plain navigation still works outside edit mode.
    QTableView::keyPressEvent(Event);
}
