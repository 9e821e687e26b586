// The frames in which a user sees and edits a linearisation table: the list with its context menu, the pair
// dialog, the table check the windows run before a write, the file commands, and the Get, Send and Del All
// requests, which the owning window carries out (the frames talk to no device).
//
// A window hosts one by creating it (Create<TVMT_Frame>(window), or the on/off variants), placing it in a
// page and binding the driver's table and identity (SetVMT_Holders, SetVMT_DeviceInfo) and the events.
#pragma once

#include "platform/ui/Forms.h"

#include <QColor>
#include <functional>

class QAction;
class QComboBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QLabel;
class QTableWidget;
class QVBoxLayout;
class TDeviceIdentData;
class TVMTEditForm;
class TVMTHolder;
class TVMTHolderEventsLink;
class TVMTItem;
class TVMTSaveAndLoader;

using TVMTFrameEvent = TNotifyEvent;
// Asked before Get empties the pairs; Go (preset true) false keeps the table as it is.
using TVMTGetQuery_Event = std::function<void(TObject* Sender, bool& Go)>;
// Delete the device's table; DelEnabled (preset true) false keeps the pairs in the list.
using TDeleteAll_Event = std::function<void(TObject* Sender, bool& DelEnabled)>;
// A parameter of the device changed by the frame: parameter number, digit, value.
using TChange_Event = std::function<void(TObject* Sender, Byte pszam, Word digit_num, Single pvalue)>;
using TLinItemChange_Event = std::function<void(TObject* Sender, Integer aktLinItem)>;
// A table file was loaded into the table: Outcome tells which and what the load converted, in the language chosen
// when it is asked.
using TVMTFileLoaded_Event = std::function<void(TObject* Sender, std::function<QString()> Outcome)>;
// A file chosen with "Load" that brought nothing into the table (refused, or the load given up).
using TVMTFileNotLoaded_Event = std::function<void(TObject* Sender, const QString& FileName)>;

// The list of pairs: one row a pair ("No.", source value and unit, output value and unit, "Status"), following
// the table through its observer record; a context menu with the edit, selection, device and file commands.
class TVMTList_Frame : public TFrame
{
    Q_OBJECT

public:
    enum TColumn { colNo, colInput, colInputDim, colOutput, colOutputDim, colStatus, colCount };

    explicit TVMTList_Frame(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TVMTList_Frame() override;

    void AfterConstruction() override;
    void BeforeDestruction() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // The table shown (not owned); forgotten when it is destroyed.
    TVMTHolder* VMT_Holders() const { return FVMTHolder; }
    void SetVMT_Holders(TVMTHolder* Value);
    TDeviceIdentData* VMT_DeviceInfo() const { return FDeviceInfo; }
    // Handed to the file reader for the device-match check.
    void SetVMT_DeviceInfo(TDeviceIdentData* Value);
    // The bound table's unit texts (empty without a table).
    QString InputDim() const;
    void SetInputDim(const QString& Text);
    QString OutputDim() const;
    void SetOutputDim(const QString& Text);
    // Two outputs of 0 pass the check in the first two pairs.
    bool LehetNullaKetOutElem() const { return FLehetNullaKetOutElem; }
    void SetLehetNullaKetOutElem(bool Value) { FLehetNullaKetOutElem = Value; }
    // The command that deletes the device's table may be offered (default false).
    bool DelAllGombEnabled() const { return FDeleteGombEnabled; }
    void SetDelAllGombEnabled(bool Value);
    // The list is enabled for linearisation; a change enables the list and the commands with it.
    bool VMTEnabled() const { return FVMTEnabled; }
    void SetVMTEnabled(bool Value);
    bool GombokEnabled() const { return FGombokEnabled; }

    void ClearAllItemsStatus();
    // Focuses the list and selects the 1-based row; nothing for a row out of range or a hidden frame.
    void SelectVMTItem(int Row);
    // True for a usable table. ErrorCode: 255 no pair holds a value, -255 no table, -1 a single pair with a
    // zero, 1 the inputs, 2 the outputs do not rise; ErrorRow the 1-based row after the failing step (-1).
    virtual bool CheckVMTTable(int& ErrorCode, int& ErrorRow) const;

    // ---- the commands (context menu, keys, buttons)
    void EditSelectedItem();
    void AddNewItem();
    void InsertNewItem();
    void DeleteSelectedItemsValue();
    void DeleteAllItemsValue();
    void DeleteSelectedItems();
    void DeleteEmptyItems();
    void SelectAll();
    void DeSelectAll();
    void SelectInvert();
    // The row captions become 01, 02, ... in list order, in every view of the table, and stay so for the rows
    // inserted, deleted or rewritten until the whole table changes; the pairs keep their numbers.
    void ReNumbering();
    void VMT_LekerGombClick();
    void VMT_ElkuldGombClick();
    void VMT_DelAllGombClick();
    void LoadFromFileClick();
    void SaveToFileClick();
    // Enables the menu's items as the list stands (run when the menu opens).
    void UpdateMenuState();

    QTableWidget* VMT_TableListView() const { return FList; }
    QMenu* VMTPopupMenu() const { return FMenu; }
    // The menu item of that object name ("AddNewVMTItem1", ...).
    QAction* MenuAction(const QString& Name) const;
    TVMTSaveAndLoader* VMTSaveLoaders() const { return FVMTSaveLoaders; }
    QGroupBox* ListGroup() const { return FListGroup; }
    // The list group with the button panel, if any.
    QWidget* ListArea() const { return FListArea; }
    // The words the file dialogs name the table with, as untranslated texts of this frame's translation context
    // (QT_TRANSLATE_NOOP("TVMTList_Frame", ...)): a window whose table the device calls otherwise names it so.
    struct TFileDialogTexts
    {
        const char* LoadTitle;
        const char* SaveTitle;
        const char* LoadFilter;
        const char* SaveFilter;
    };
    void SetFileDialogTexts(const TFileDialogTexts& Texts) { FFileDialogTexts = Texts; }

    // The user edited the table through the frame.
    TVMTFrameEvent OnVMTItemChange;
    TVMTGetQuery_Event OnVMTGetQuery;
    TVMTFrameEvent OnVMTGetButton;
    TVMTFrameEvent OnVMTSendButton;
    TDeleteAll_Event OnVMTDelAllButton;
    // Where the owning window tells the outcome of a load; without it the frame shows it in a message.
    TVMTFileLoaded_Event OnVMTFileLoaded;
    TVMTFileNotLoaded_Event OnVMTFileNotLoaded;
    // The table was saved into the file named: the hosting window tells it on its outcome line (without a handler
    // an information box tells it).
    TVMTFileNotLoaded_Event OnVMTFileSaved;
    // The values a pair's source may take on the device, in the table's input unit: false where the owning window
    // knows none (the pair dialog then takes its own range).
    std::function<bool(double& Min, double& Max)> OnSourceLimits;

protected:
    // A language switch reaches the frame in whichever window it sits.
    void changeEvent(QEvent* Event) override;
    // The frame's captions, headers, menu items and choices in the language now chosen; the pairs stay. A
    // frame with texts of its own adds them.
    virtual void Retranslate();
    // The texts that follow a language switch, in the list frame's translation context.
    TTranslatedTexts& Texts() { return FTexts; }
    // The button frames enable their buttons here; the list alone has none.
    virtual void EnableSendAndSaveGomb(bool) {}
    virtual void EnableDelAllGomb(bool) {}
    virtual void EnableGombok(bool) {}
    void RefreshSendGombState();
    void RefreshDelAllGombState();
    // The load of FileName has ended well: told where the owning window tells it, else in a message.
    void TellLoaded(const QString& FileName);
    bool AnyRowHoldsValue() const;
    // The pair of a row (null when none).
    TVMTItem* RowItem(int Row) const;
    QVBoxLayout* FrameLayout() const { return FLayout; }
    // The "Linearization:" group with its off/on choice, put above the list; the choice, nothing selected.
    QComboBox* InsertLinearizationSwitch();

private:
    void FillList();
    // The note under the list of a table read only in part: how many of its pairs the read brought.
    void RefreshReadInPartNote();
    void WriteRow(int Row, const TVMTItem* Item);
    void InsertRow(int Row, const TVMTItem* Item);
    // The captions by place, where the table's rows are numbered.
    void NumberOwnRows();
    bool RowsNumbered() const;
    void Changed();
    bool EditPair(const QString& Name, Single& Source, Single& Output);
    void ShowFullWarning();
    QList<int> SelectedRows() const;
    void KeyOnList(int Key, TShiftState Shift, bool& Handled);

    QVBoxLayout* FLayout = nullptr;
    QWidget* FListArea = nullptr;
    QGroupBox* FListGroup = nullptr;
    QTableWidget* FList = nullptr;
    QLabel* FReadInPartNote = nullptr;
    QMenu* FMenu = nullptr;
    TVMTHolder* FVMTHolder = nullptr;
    TVMTHolderEventsLink* FLinkVMTHolder = nullptr;
    TVMTSaveAndLoader* FVMTSaveLoaders = nullptr;
    TDeviceIdentData* FDeviceInfo = nullptr;
    bool FGombokEnabled = false;
    bool FDeleteGombEnabled = false;
    bool FVMTEnabled = true;
    bool FLehetNullaKetOutElem = false;
    TFileDialogTexts FFileDialogTexts;
    QColor FDisabledColor;
    QColor FEnabledColor;
    TTranslatedTexts FTexts{"TVMTList_Frame"};
};

// The five buttons of the frames with a button panel: "Load" and "Save" (group "File"), "Get", "Send" and
// "Del All" (group "VMT").
struct TVMTButtonPanel
{
    QWidget* Panel = nullptr;
    QPushButton* VMT_BetoltGomb = nullptr;
    QPushButton* VMT_MentesGomb = nullptr;
    QPushButton* VMT_LekerGomb = nullptr;
    QPushButton* VMT_ElkuldGomb = nullptr;
    QPushButton* VMT_DelAllGomb = nullptr;
};

// The panel's buttons, disabled, their texts kept in Texts (the list frame's); and their clicks bound to the
// frame's commands.
TVMTButtonPanel MakeVMTButtonPanel(QWidget* Parent, TTranslatedTexts& Texts);
void ConnectVMTButtonPanel(TVMTList_Frame* Frame, const TVMTButtonPanel& Panel);

// The list with the button panel on its left.
class TVMT_Frame : public TVMTList_Frame
{
    Q_OBJECT

public:
    explicit TVMT_Frame(TComponent* AOwner, QWidget* Parent = nullptr);

    QPushButton* VMT_LekerGomb() const { return FButtons.VMT_LekerGomb; }
    QPushButton* VMT_ElkuldGomb() const { return FButtons.VMT_ElkuldGomb; }
    QPushButton* VMT_DelAllGomb() const { return FButtons.VMT_DelAllGomb; }
    QPushButton* VMT_BetoltGomb() const { return FButtons.VMT_BetoltGomb; }
    QPushButton* VMT_MentesGomb() const { return FButtons.VMT_MentesGomb; }

protected:
    void EnableSendAndSaveGomb(bool Value) override;
    void EnableDelAllGomb(bool Value) override;
    void EnableGombok(bool Value) override;

private:
    TVMTButtonPanel FButtons;
};

// The list with a "Linearization off" / "Linearization on" choice above it.
class TVMTOnOffList_Frame : public TVMTList_Frame
{
    Q_OBJECT

public:
    // What the choice does: show the list only while on, enable it only while on.
    enum TDisabledSetting { dset_Visible = 1, dset_Enabled = 2 };
    using TDisabledSettings = int;

    explicit TVMTOnOffList_Frame(TComponent* AOwner, QWidget* Parent = nullptr);

    TDisabledSettings DisabledSetings() const { return FDisabledSettings; }
    void SetDisabledSettings(TDisabledSettings Value);
    Integer Linearizalas_ItemIndex() const;
    // Selects and applies the choice without reporting a parameter change.
    void SetLinearizalas_ItemIndex(Integer Value);
    bool Linearizalas_Enabled() const;
    void SetLinearizalas_Enabled(bool Value);
    QComboBox* Linearizalas_ComboBox() const { return FSwitch; }
    // The user's choice: applied, reported, then parameter 47 digit 1 changed.
    void Linearizalas_ComboBoxChange();

    // Parameter 47, digit 1, the choice.
    TChange_Event OnChange;
    TLinItemChange_Event OnChangeLinItemIndex;

private:
    void ApplyChoice(Integer Index);

    QComboBox* FSwitch = nullptr;
    bool FEventChangeDisabled = false;
    TDisabledSettings FDisabledSettings = dset_Visible | dset_Enabled;
};

// The on/off list with the button panel on its right. Send, Save and Del All need linearisation on.
class TVMTOnOffWithRightPanel : public TVMTOnOffList_Frame
{
    Q_OBJECT

public:
    explicit TVMTOnOffWithRightPanel(TComponent* AOwner, QWidget* Parent = nullptr);

    QPushButton* VMT_LekerGomb() const { return FButtons.VMT_LekerGomb; }
    QPushButton* VMT_ElkuldGomb() const { return FButtons.VMT_ElkuldGomb; }
    QPushButton* VMT_DelAllGomb() const { return FButtons.VMT_DelAllGomb; }
    QPushButton* VMT_BetoltGomb() const { return FButtons.VMT_BetoltGomb; }
    QPushButton* VMT_MentesGomb() const { return FButtons.VMT_MentesGomb; }

protected:
    void EnableSendAndSaveGomb(bool Value) override;
    void EnableDelAllGomb(bool Value) override;
    void EnableGombok(bool Value) override;

    TVMTButtonPanel FButtons;
};
