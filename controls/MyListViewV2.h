// The editable list views of tables: a report-style table view that draws its rows itself with five colour
// styles, fetches each row's texts from the model it shows only when the row is drawn (so tables of any size
// cost nothing to fill), and carries an edit mode with its own edit pop-up menu whose entries, like the
// columns, are found by their tag. The views of the echo store, the threshold points and the linearisation
// table build on it and bind the menu's operations to their models.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <vector>

class QAction;
class TCustomEditListView;
class TEditListModel;

enum TBaseStyleChangedFlag { tbsColor, tbsTextColor, tbsBorderColor, tbsTextStyle };
using TBaseStyleChangedEvent = std::function<void(TObject* Sender, TBaseStyleChangedFlag ChangedFlag)>;

// One colour set of a view. A colour of clNone leaves that colour of the drawing as it was.
class TBaseStyleColorSettings : public TPersistent
{
public:
    explicit TBaseStyleColorSettings(TCustomEditListView* aMyListView) : FOwnerView(aMyListView) {}
    ~TBaseStyleColorSettings() override { FOwnerView = nullptr; }

    TPersistent* GetOwner() override;
    TCustomEditListView* OwnerView() const { return FOwnerView; }

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TColor TextColor() const { return FTextColor; }
    void SetTextColor(TColor Value);
    TFontStyles TextStyle() const { return FTextStyle; }
    void SetTextStyle(TFontStyles Value);
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value);

    TBaseStyleChangedEvent OnChanged;

private:
    TCustomEditListView* FOwnerView = nullptr;
    TColor FColor = clNone;
    TColor FTextColor = clNone;
    TFontStyles FTextStyle = 0;
    TColor FBorderColor = clNone;
};

class TStyleEnabledDisabledColorSettings : public TBaseStyleColorSettings
{
public:
    using TBaseStyleColorSettings::TBaseStyleColorSettings;
};

class TStyleGeneralColorSettings : public TBaseStyleColorSettings
{
public:
    using TBaseStyleColorSettings::TBaseStyleColorSettings;
};

// What a row shows: the texts of its columns in display order (caption first), its picture and state
// picture, and the model row it stands for. A row left unfilled draws empty.
struct TListRow
{
    bool Filled = false;
    QString Caption;
    QStringList SubItems;
    int ImageIndex = -1;
    int StateIndex = -1;
    void* Data = nullptr;

    // Column 0 is the caption, column i the (i-1)-th sub-item; empty when there is none.
    QString Text(int Column) const;
};

// A column, identified by its tag.
struct TListColumn
{
    int Tag = 0;
    QString Caption;
    // The English caption (translation context "QObject") when the column follows the language itself.
    const char* Source = nullptr;
    int Width = 50;
    int MinWidth = 0;
    bool AutoSize = false;
    Qt::Alignment Alignment = Qt::AlignLeft;
};

// The drawing state of one cell, which BeforeDrawCell may change before the text is drawn.
struct TCellDrawState
{
    TColor BrushColor = clNone; // filled behind the text when not clNone
    TColor PenColor = clNone;
    TColor FontColor = clWindowText;
    TFontStyles FontStyle = 0;
    TColor FrameColor = clNone; // a frame around the whole row when not clNone
    bool RowSelected = false;   // the row carries the selected state
    bool RowFocused = false;    // the row is the current one
};

// The text a cell shows when it is narrower than the text: the longest prefix narrower than Width, its end
// replaced by dots (3 from 4 characters on, 2 with 3, 1 with 2; a single character stays).
QString ShortenCellText(const QFontMetrics& Metrics, const QString& Text, int Width);

// The base of both kinds of editable list view. Rows are fetched from the descendant (OwnerDataFetch) when
// drawn; the row count is ItemsCount.
class TCustomEditListView : public TControlEx<QTableView>
{
public:
    TCustomEditListView(TComponent* AOwner, QWidget* Parent);
    ~TCustomEditListView() override;

    // ---- rows
    int ItemsCount() const { return FRowCount; }
    // Sets the row count; the current row stays when it still exists. Every row is fetched again.
    void SetItemsCount(int Count);
    // Rows inserted or removed at a position; the other rows keep their selection.
    void InsertRows(int At, int Count);
    void RemoveRows(int At, int Count);
    // Every row is fetched again (a repaint).
    void Invalidate();
    // One row fetched again.
    void InvalidateRow(int Row);
    // What the row shows, fetched now.
    TListRow FetchRow(int Row) const;

    // ---- selection and focus (rows)
    bool RowSelected(int Row) const;
    void SetRowSelected(int Row, bool Value);
    int SelCount() const;
    bool HasSelection() const;
    // The first selected row, -1 without one.
    int SelectedRow() const;
    int FocusedRow() const;
    // Makes the row current (focus state) without changing the selection; -1 clears it.
    void SetFocusedRow(int Row);
    void MakeRowVisible(int Row);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool Value);
    bool RowSelect() const { return FRowSelect; }
    void SetRowSelect(bool Value);
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value);
    virtual void SelectAll();
    virtual void DeSelectAll();
    virtual void SelectInvert();

    // ---- columns
    const QList<TListColumn>& Columns() const { return FColumns; }
    int ColumnCount() const { return FColumns.size(); }
    // The index of the first column with the tag, -1 when none.
    int FindColumnByTag(int Tag) const;
    TListColumn* ColumnByTag(int Tag);
    // See the view's rules: an existing tag only moves (Index -1 leaves it); the new column's index, or -1
    // when the tag existed.
    int AddColumn(int Tag, const QString& Caption, int Index, bool AutoSize, int MinWidth, int Width);
    // The same with the caption's English text (marked with QT_TRANSLATE_NOOP("QObject", ...)): the column shows
    // it in the language chosen, now and after every switch. Two columns whose English differs keep apart
    // although a language calls them alike ("Unit" and "Dim").
    int AddTranslatedColumn(int Tag, const char* Source, int Index, bool AutoSize, int MinWidth, int Width);
    void DeleteColumn(int Index);
    void MoveColumn(int From, int To);
    void SetColumnWidth(int Index, int Width);
    void SetColumnAutoSize(int Index, bool Value);
    void ClearColumns();

    // ---- pictures
    void SetSmallImages(const QList<QIcon>& Images);
    const QList<QIcon>& SmallImages() const { return FSmallImages; }

    // ---- styles
    TStyleEnabledDisabledColorSettings* StyleEnabled() const { return FStyleEnabled; }
    TStyleEnabledDisabledColorSettings* StyleDisabled() const { return FStyleDisabled; }
    TStyleGeneralColorSettings* StyleSelected() const { return FStyleSelected; }
    TStyleGeneralColorSettings* StyleFocused() const { return FStyleFocused; }
    TStyleGeneralColorSettings* StyleNotFocused() const { return FStyleNotFocused; }
    bool OriginalSelectMode() const { return FOriginalSelectMode; }
    void SetOriginalSelectMode(bool Value);
    // Enables or disables the view; descendants may refuse (see theirs).
    virtual void SetEnabled(bool Value);

    // ---- edit mode and menus
    bool EditModeOn() const { return FEditModeOn; }
    void SetEditModeOn(bool Value);
    bool DbClickEditItemEnabled() const { return FDbClickEditItemEnabled; }
    void SetDbClickEditItemEnabled(bool Value) { FDbClickEditItemEnabled = Value; }
    bool SaveModeEnabled() const { return FSaveModeEnabled; }
    void SetSaveModeEnabled(bool Value) { FSaveModeEnabled = Value; }
    bool LoadModeEnabled() const { return FLoadModeEnabled; }
    void SetLoadModeEnabled(bool Value) { FLoadModeEnabled = Value; }
    bool SaveModeOn() const { return FSaveModeOn; }
    void SetSaveModeOn(bool Value) { FSaveModeOn = Value; }
    bool LoadModeOn() const { return FLoadModeOn; }
    void SetLoadModeOn(bool Value) { FLoadModeOn = Value; }
    // The menu shown while edit mode is off (not owned).
    QMenu* PopupMenu() const { return FNormalMenu; }
    void SetPopupMenu(QMenu* Value);
    QMenu* EditMenu() const { return FEditMenu; }
    // The menu a right click shows now: the edit menu while edit mode is on, else the normal menu.
    QMenu* GetPopupMenu() const;

    QAction* FindEditMenuItem(int Tag) const;
    void SetEditMenuItemVisible(int Tag, bool Visible);
    void SetEditMenuItemEnabled(int Tag, bool Enabled);
    bool IsEditMenuItemEnabled(int Tag) const;
    bool IsEditMenuItemVisible(int Tag) const;
    void DisableEditMenuItems();
    // Runs the entry as a click of the menu would.
    void ClickEditMenuItem(int Tag);
    // Brings the entries' enabled states up to date.
    virtual void UpdateEditModeMenuItems() = 0;
    // The entries' states brought up to date once, when the events now waiting have been handled: a model
    // that changes row by row asks for it with every row. A query of an entry's state, the menu, its
    // shortcuts and a click bring them up to date first.
    void ScheduleEditMenuUpdate();

    void StartEditItem() { EditItem(); }
    void StartAddNewItem() { AddNewItem(); }
    void StartInsertNewItem() { InsertNewItem(); }

    // The search of typed text: the first row from Start whose key begins with Text (case ignored), going on
    // from the first row up to Start when Wrap; -1 when none.
    virtual int OwnerDataFind(const QString& Text, int Start, bool Wrap) const;
    // Typed text: the row found from the current one becomes the only selected and the current row.
    void keyboardSearch(const QString& Search) override;

    // Called by a style after a change.
    virtual void StyleColorChanged(TBaseStyleColorSettings* Settings, int ChangedBit);
    virtual void StyleTextStyleChanged(TBaseStyleColorSettings* Settings) {}

    // Paints one cell (the item delegate's work).
    void PaintCell(QPainter* Painter, const QRect& CellRect, int Row, int Column) const;

protected:
    // The row's content; nothing filled leaves the row empty.
    virtual void OwnerDataFetch(int Row, TListRow& Out) const = 0;
    virtual void CreateEditModeMenuItems() = 0;
    virtual void EditModeMenuItemClick(QAction* MenuItem) = 0;
    virtual void ItemCheckedChanged(int Row) {}
    virtual void EditItem() = 0;
    virtual void AddNewItem() = 0;
    virtual void InsertNewItem() = 0;
    virtual void DelItems() = 0;
    virtual void DelItemsContents() = 0;
    virtual void DelEmptyItems() = 0;
    virtual void ReNumberingItems() = 0;
    virtual void LoadFromFile() = 0;
    virtual void SaveToFile() = 0;
    virtual void BeforeDrawCell(int Row, const TListRow& Item, const QRect& RowRect, const QRect& CellRect,
                                int ColumnIndex, TCellDrawState& State) const
    {
    }
    // Edit mode on: the edit menu pops up and multi-select comes back; off: multi-select is remembered and
    // switched off.
    virtual void ApplyEditMode(bool On);
    // Enabled or disabled colour as the control's background.
    void UpdateEnabledColor();

    // Menu building.
    QAction* NewMenuAction(QMenu* Menu, int Tag, const QString& Caption, const QKeySequence& ShortCut, bool Visible,
                           bool Enabled);
    void SetEditMenu(QMenu* Menu)
    {
        FEditMenu = Menu;
        FEditMenuObject = Menu;
    }
    QMenu* OwnEditMenu() const { return FOwnEditMenu; }
    // Makes a menu owned by the view, named "PopupMenu_" and the view's name.
    QMenu* NewOwnEditMenu();

    void changeEvent(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    void EnabledChanged() override;
    void FocusReceived(QWidget* PreviousWindow) override;
    void FocusLost(QWidget* NextWindow) override;
    // The key as a shortcut of one of the edit menu's entries: the entry runs (when enabled and visible) and
    // the key is used.
    bool HandleMenuShortCut(QKeyEvent* Event);

    QPointer<QMenu> FEditMenu;
    // The edit menu's address as a plain object, only to be compared: a menu being destroyed is no longer
    // a QMenu, so the QPointer must not be read then.
    const QObject* FEditMenuObject = nullptr;
    QPointer<QMenu> FOwnEditMenu;
    // While the rows' selection is copied into the model, the model's selection reports come back with what
    // the rows already show and are not followed (finding a row's position would walk the whole model).
    bool FCopyingSelection = false;

private:
    friend class TEditListModel;
    void ApplyColumns();
    void ApplySelectionMode();
    // The update ScheduleEditMenuUpdate asked for, now, when one is waiting.
    void FlushEditMenuUpdate();

    TEditListModel* FModel = nullptr;
    int FRowCount = 0;
    QList<TListColumn> FColumns;
    QList<QIcon> FSmallImages;
    mutable int FCachedRow = -1;
    mutable TListRow FCache;
    // Every row was reported changed and the view asked to repaint since the last paint: the texts are
    // fetched when painted, so a second report before then would tell the Qt view nothing new.
    bool FAllRowsChangedReported = false;

    TStyleEnabledDisabledColorSettings* FStyleEnabled = nullptr;
    TStyleEnabledDisabledColorSettings* FStyleDisabled = nullptr;
    TStyleGeneralColorSettings* FStyleSelected = nullptr;
    TStyleGeneralColorSettings* FStyleFocused = nullptr;
    TStyleGeneralColorSettings* FStyleNotFocused = nullptr;

    bool FEditModeOn = false;
    bool FDbClickEditItemEnabled = true;
    bool FSaveModeEnabled = false;
    bool FLoadModeEnabled = false;
    bool FSaveModeOn = false;
    bool FLoadModeOn = false;
    QPointer<QMenu> FNormalMenu;
    bool FMultiSelect = true;
    bool FRememberedMultiSelect = true;
    bool FRowSelect = true;
    bool FHideSelection = true;
    bool FOriginalSelectMode = false;
    QString FSearchText;
    qint64 FSearchStamp = 0;
    bool FEditMenuUpdatePending = false;
    bool FEditMenuUpdatePosted = false;
};

// ---------------------------------------------------------------------------------------------------------
// The editable list view of the second kind: its edit menu may be replaced by a menu from outside (whose
// entries with the standard tags are kept and bound), and its entries run only while enabled and visible.
class TMyCustomListViewV2 : public TCustomEditListView
{
public:
    // The standard entries' tags.
    enum {
        tagCheckInvertAll = 96,
        tagUnCheckAll = 97,
        tagCheckAll = 98,
        tagCheckSeparator = 99,
        tagEditItem = 100,
        tagAddNewItem = 101,
        tagInsertNewItem = 102,
        tagDelItems = 103,
        tagDelItemsContents = 104,
        tagSeparator1 = 105,
        tagSelectAll = 106,
        tagDeSelectAll = 107,
        tagSelectInvert = 108,
        tagSeparator2 = 109,
        tagDelEmptyItems = 110,
        tagReNumbering = 111,
        tagFileSeparator = 112,
        tagLoadFromFile = 113,
        tagSaveToFile = 114,
        tagMoveSeparator = 115,
        tagMoveItem = 116,
        tagMoveUp = 117,
        tagMoveDown = 118,
    };

    TMyCustomListViewV2(TComponent* AOwner, QWidget* Parent);

    void AfterConstruction() override;

    // Null gives the view a menu of its own again (when the one before came from outside).
    void SetEditModePopupMenu(QMenu* Value);
    QMenu* EditModePopupMenu() const { return FEditMenu; }

    // Base rules: with edit mode on every entry but "Renumbering" is enabled, load and save after their
    // modes; otherwise every tagged entry is disabled.
    void UpdateEditModeMenuItems() override;
    virtual void CheckedAll() {}
    virtual void UnCheckedAll() {}
    virtual void InvertChecked() {}

protected:
    void CreateEditModeMenuItems() override;
    void EditModeMenuItemClick(QAction* MenuItem) override;

    // An existing tag anywhere in the menu is only bound (null returned); else a new top-level entry.
    QAction* AddEditMenuItem(int Tag, const QString& Caption, const QKeySequence& ShortCut, bool Visible, bool Enabled);
    // As above, under the entry with ParentTag (nothing when that is missing).
    QAction* AddEditSubMenuItem(int Tag, int ParentTag, const QKeySequence& ShortCut, bool Visible, bool Enabled,
                                const QString& Caption);
    QAction* AddEditMenuSeparator(int Tag, bool Enabled, bool Visible);

private:
    void EditMenuDestroyed();
};

// Sets a flag for its lifetime.
struct TGuardFlag
{
    explicit TGuardFlag(bool& Flag) : FFlag(Flag), FWas(Flag) { Flag = true; }
    ~TGuardFlag() { FFlag = FWas; }
    TGuardFlag(const TGuardFlag&) = delete;
    TGuardFlag& operator=(const TGuardFlag&) = delete;

private:
    bool& FFlag;
    bool FWas;
};

// The tag of a menu entry (0 without one).
int MenuItemTag(const QAction* Action);

// ---------------------------------------------------------------------------------------------------------
// A small set of enumeration values that can be changed.
template <class E>
struct TFlagSet
{
    unsigned Bits = 0;
    constexpr TFlagSet() = default;
    constexpr TFlagSet(std::initializer_list<E> Items)
    {
        for (E e : Items)
            Bits |= 1u << unsigned(e);
    }
    constexpr bool Contains(E Item) const { return (Bits & (1u << unsigned(Item))) != 0; }
    constexpr TFlagSet& Include(E Item)
    {
        Bits |= 1u << unsigned(Item);
        return *this;
    }
    constexpr TFlagSet& Exclude(E Item)
    {
        Bits &= ~(1u << unsigned(Item));
        return *this;
    }
    constexpr bool IsEmpty() const { return Bits == 0; }
    constexpr bool operator==(const TFlagSet&) const = default;
};

// Which edit-menu entries a view offers.
enum TEditModeOnAccessSetting {
    emas_EditItem,
    emas_AddNewItem,
    emas_InsertNewItem,
    emas_DelItems,
    emas_DelItemsContents,
    emas_DelEmptyItems,
    emas_SelectAll,
    emas_DeSelectAll,
    emas_SelectInvert,
    emas_Renumbering,
    emas_LoadFromFile,
    emas_SaveToFile,
    emas_MoveItemUp,
    emas_MoveItemDown,
    emas_CheckAll,
    emas_UnCheckAll,
    emas_CheckInvert,
};
using TEditModeOnAccessSettings = TFlagSet<TEditModeOnAccessSetting>;

class TCustomModelListViewV2;

// What a row shows for a value that is not valid: the stored number anyway, or the replacement text.
class TCustomBaseShowValueValidSettings : public TPersistent
{
public:
    explicit TCustomBaseShowValueValidSettings(TCustomModelListViewV2* AOwner);
    void AfterConstruction() override;

    TPersistent* GetOwner() override;
    virtual bool ShowNotValidValue() const { return FShowNotValidValue; }
    virtual void SetShowNotValidValue(bool Value);
    const QString& NotValidValueReplacmentText() const { return FNotValidValueReplacmentText; }
    void SetNotValidValueReplacmentText(const QString& Value);
    // Copies both values into settings of this class.
    void AssignTo(TPersistent* Dest) override;

protected:
    virtual void InitValues() { FNotValidValueReplacmentText = QStringLiteral("-"); }
    // The owner view repaints.
    virtual void DoChanged();

    TCustomModelListViewV2* FOwnerView = nullptr;
    bool FShowNotValidValue = false;
    QString FNotValidValueReplacmentText;
};
using TCustomBaseThSetLVShowValueValidSettings = TCustomBaseShowValueValidSettings;
using TCustomBaseTLVShowValueValidSettings = TCustomBaseShowValueValidSettings;
using TCustomBaseEIPLVShowValueValidSettings = TCustomBaseShowValueValidSettings;

// The second-kind view bound to a model of rows: the access set of its edit menu, following the model's
// enabled state, the number format, the value visibility and the typed search over each row's key.
class TCustomModelListViewV2 : public TMyCustomListViewV2
{
public:
    TCustomModelListViewV2(TComponent* AOwner, QWidget* Parent);
    ~TCustomModelListViewV2() override;
    void AfterConstruction() override;

    TEditModeOnAccessSettings EditModeOnAccessSettings() const { return FEditModeOnAccessSettings; }
    void SetEditModeOnAccessSettings(TEditModeOnAccessSettings Value);
    bool ItemMoveEnabled() const { return FItemMoveEnabled; }

    bool CheckEnabledState() const { return FCheckEnabledState; }
    void SetCheckEnabledState(bool Value);
    // Passed on only when the view does not follow the model, or a model is bound.
    void SetEnabled(bool Value) override;

    Byte DecimalNum() const { return FDecimalNum; }
    // A changed value up to 9.
    virtual void SetDecimalNum(Byte Value);
    const QString& NumberFormat() const { return FNumberFormat; }

    TCustomBaseShowValueValidSettings* ValueValidVisibilitySettings() const { return FValueVisibility; }
    // Copies the given settings' values.
    void SetValueValidVisibilitySettings(TCustomBaseShowValueValidSettings* Value);

    int OwnerDataFind(const QString& Text, int Start, bool Wrap) const override;
    // With edit mode on and a model: "Edit item" needs rows and a selection; load, save and the check entries
    // need rows (load and save also their modes and access settings); the others keep their states.
    void UpdateEditModeMenuItems() override;

    // Widens each column to the widest text of its rows (never below its designed width), so that no name,
    // value or unit is cut.
    void FitColumnsToRows();
    // The width the columns take together.
    int ColumnsWidth() const;

protected:
    // The rows' texts are as long as the language makes them: the columns fit them again.
    void changeEvent(QEvent* Event) override;
    virtual bool ModelBound() const = 0;
    virtual int ModelCount() const = 0;
    virtual bool ModelEnabled() const = 0;
    // The text typed search compares with.
    virtual QString RowKey(int Row) const = 0;
    virtual TCustomBaseShowValueValidSettings* CreateValueValidVisibilitySettings();
    // Entries shown or hidden after the access set.
    virtual void ApplyEditModeOnAccessSettings(TEditModeOnAccessSettings Settings);
    void SetItemMoveEnabledFlag(bool Value) { FItemMoveEnabled = Value; }

    // After binding: the rows, row 0 selected and focused when there is one, the menu.
    void ModelBound_ShowRows();
    // The model changed: the rows again, the current row kept when it still exists.
    void ModelChangedRows(bool KeepCurrent);
    void ModelEnabledStateChanged();
    void ModelItemSelected(int Row, bool Selected);
    // Number text with the view's format.
    QString FormatNumber(double Value) const;
    QString FormatNumber(const QString& Format, double Value) const;

    TEditModeOnAccessSettings FEditModeOnAccessSettings;
    TCustomBaseShowValueValidSettings* FValueVisibility = nullptr;
    // The widths the columns were made with, below which fitting never narrows them.
    std::vector<int> FDesignedWidths;

private:
    bool FItemMoveEnabled = false;
    bool FCheckEnabledState = true;
    Byte FDecimalNum = 3;
    QString FNumberFormat = QStringLiteral("%0.3f");
};
