// The parameter page of the maker's programming window: the device's parameter list as a report list with a
// check box per row, grouped by parameter class. The user ticks the parameters the next device read or write
// or file save takes, edits one value at a time and loads and saves parameter files. The frame does not talk
// to the device: "Get", "Send" and "Load default" mark the parameters and raise events that the owning window
// answers with its batches; the window reports every parameter read or refused back through
// UpdateParameterItem and UpdateParameterItemATError.
//
// A ticked row is the user's choice for the next transfer; a parameter's Checked mark is a pending edit that
// has not reached the device. Editing a value sets both; unticking a row drops the mark; "Send" takes the
// ticked rows together with every pending edit.
// A file save changes none of them: it writes what it was asked for and leaves the marks as they were.
#pragma once

#include "platform/ui/Forms.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDeviceIdentData;
class TOpenDialog;
class TParameterHolder;
class TParameterHolderEventLinks;
class TParameterItem;
class TParameterItems;
class TParameterSaveAndLoader;
class TSaveDialog;
struct THART_QelGenericParamItem;

namespace Ui {
class TParameters_Frame;
}

// The events of this frame. The configuration frames have an edit event of the same name with a digit.
namespace parameters_frameU {
// A value was edited: the parameter's number and its new value.
using TChange_Event = std::function<void(TObject* Sender, Byte pszam, Single pvalue)>;
using TDownloadStart_Event = std::function<void(TObject* Sender)>;
using TUploadStart_Event = std::function<void(TObject* Sender)>;
// Raised with SetDefaultValue true.
using TDefaultStart_Event = std::function<void(TObject* Sender, bool& SetDefaultValue)>;
} // namespace parameters_frameU

class TParameters_Frame : public TFrame
{
    Q_OBJECT

public:
    // Row data beyond the text columns.
    enum TRowRole {
        rrItem = Qt::UserRole + 1, // the TParameterItem*
        rrAccessMark,              // "RDO" or empty
        rrChangeMark,              // "*" or empty
        rrParamNum,                // the parameter number in decimal
        rrGroupID,                 // -1: the class has no group, the row shows only without the group view
        rrTicked,                  // the check state the frame last saw
    };
    enum { grpParameters = 0, grpInfo = 1, grpCalibration = 2, grpService = 3, grpOther = 4, GroupCount = 5 };
    // From this user level on a calibration parameter is edited only after the critical-parameter question.
    static constexpr Byte ServiceUserLevel = 127;
    // The share of the list's width the names keep however wide the other columns grow.
    static constexpr double NameColumnMinShare = 0.35;

    explicit TParameters_Frame(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TParameters_Frame() override;

    // The device's parameter list (not owned). The frame takes over the list's own OnItemChanged event.
    TParameterHolder* ParameterHolder() const { return FParameterHolder; }
    void SetParameterHolder(TParameterHolder* Value);
    // The device in use (not owned); also the identity the parameter files are checked against.
    TDeviceIdentData* DeviceInfo() const { return FDeviceInfo; }
    void SetDeviceInfo(TDeviceIdentData* Value);
    // 0 until the owner sets it; a change rebuilds the rows.
    Byte UserSecurityLevel() const { return FUserSecurityLevel; }
    void SetUserSecurityLevel(Byte Value);
    bool GroupOnParameters() const { return FGroupViewOn; }
    void SetGroupOnParameters(bool Value);
    // False disables "Load default" at once; true lets the next build enable it.
    bool DefaultGombUseable() const { return FDefaultGombEnabled; }
    void SetDefaultGombUseable(bool Value);

    parameters_frameU::TChange_Event OnParametersChange;
    parameters_frameU::TDownloadStart_Event OnParametersGetButton;
    // Raised only when rows are ticked.
    parameters_frameU::TUploadStart_Event OnParametersSendButton;
    parameters_frameU::TDefaultStart_Event OnParametersDefaultButton;
    // A parameter whose value the window shows otherwise than the list holds it (a step of a list as the
    // seconds it stands for, with their unit): true with the value's text and its unit.
    std::function<bool(const TParameterItem* Item, QString& Value, QString& Unit)> OnValueShown;

    // What a click on each button runs: the frame's own handler until the owner puts its own in, which may
    // call the frame's from there.
    TNotifyEvent ParameterekLekerGombOnClick;
    TNotifyEvent ParameterekKuldesGombOnClick;
    TNotifyEvent ParameterekDefaultraGombOnClick;
    TNotifyEvent LoadParameterersFromFileGombOnClick;
    TNotifyEvent SaveParamterersToFileGombOnClick;

    // The number of ticked rows.
    Integer GetParamCheckedNum() const;
    // A parameter (by number) was read from the device: its value through the limits, its status, unit and
    // attribute from the driver's table entry.
    void UpdateParameterItem(Byte index, const THART_QelGenericParamItem& ParamItem);
    // A parameter's read or write failed.
    void UpdateParameterItemATError(Byte index, const QString& ErrorStr);
    // Rewrites value, unit, status (the last transfer's result) and tick of every row from the list.
    void RefreshAllParameterItemFromParametersHolder();
    // Rebuilds the rows, keeping the marks and statuses.
    void UpdateAllParameterItemFromParametersHolderAtUsedState();
    // The first parameter of the list with the number; null when none or without a list.
    TParameterItem* GetParameterItemATPIndexNum(Integer PIndexNum) const;

    // "Get" and "Send" pressed from code, with all their rules.
    void ParametersGetButtonClick() { ParameterekLekerGombClick(); }
    void ParametersSendButtonClick() { ParameterekKuldesGombClick(); }
    // A transfer of the parameters marked for it starts: their rows' results of an earlier transfer go (the
    // answers give them theirs); every other row keeps its own.
    void ClearTransferStatuses();
    // Runs the save dialog until a name is chosen (asking before an existing file is named); empty when
    // cancelled.
    void ShowSaveDialogAndGetSaveFileName(QString& FileName);
    // Saves the parameters aSelected picks to the file and tells the user the outcome. The choice is the file's
    // alone: the transfer marks, which say what the next "Send" writes, are the same afterwards.
    void SaveParamToFileExecute(const QString& aFileName, const std::function<bool(const TParameterItem*)>& aSelected);
    // Runs the open dialog and loads the chosen file into the list; true when values were taken.
    bool LoadParamFromFileExecute();

    // The handlers of the form's controls.
    void ParameterekLekerGombClick();
    void ParameterekKuldesGombClick();
    void ParameterekDefaultraGombClick();
    void LoadParameterersFromFileGombClick() { LoadParamFromFileExecute(); }
    void SaveParamterersToFileGombClick();
    void SelectAll1Click();
    void DeSelectAll1Click();
    void Selectinvert1Click();
    void SelectAllParam1Click();
    void SelectAllInfoParam1Click();
    void Edit1Click() { EditParameter(); }
    void Setdefaultvalue1Click();
    void Setlastvalue1Click();
    // Enables the popup's items for the rows and the selected row; runs before the popup opens.
    void ParameterPopupMenuPopup();
    void ParameterListViewItemChecked(QTreeWidgetItem* Row);

    QTreeWidget* ParameterListView() const;
    QPushButton* ParameterekLekerGomb() const;
    QPushButton* ParameterekKuldesGomb() const;
    QPushButton* ParameterekDefaultraGomb() const;
    QPushButton* LoadParameterersFromFileGomb() const;
    QPushButton* SaveParamterersToFileGomb() const;
    QMenu* ParameterPopupMenu() const { return FPopupMenu; }
    QAction* MenuItem(const char* Name) const;
    TSaveDialog* ParameterSaveDialog() const { return FParameterSaveDialog; }
    TOpenDialog* ParameterOpenDialog() const { return FParameterOpenDialog; }
    TParameterSaveAndLoader* ParameterSaveAndLoader() const { return FParameterSaveAndLoader; }

    // The rows in list order (also those the group view does not show).
    int RowCount() const { return static_cast<int>(FRows.size()); }
    QTreeWidgetItem* Row(int Index) const { return FRows.at(static_cast<size_t>(Index)); }
    QTreeWidgetItem* RowOf(const TParameterItem* Item) const;
    QTreeWidgetItem* SelectedRow() const;
    static bool RowTicked(const QTreeWidgetItem* Row);
    // Group id of a parameter class; -1 for a class without a group.
    static int GroupIDOf(int ParamGroup);

    // The designed captions and the group rows' names in the language now chosen; values stay.
    void Retranslate();

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // A language switch reaches the frame in whichever window it sits.
    void changeEvent(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Builds the rows from the list; KeepState keeps the marks and statuses, otherwise they are cleared.
    void Build(bool KeepState);
    void ClearRows();
    void AddRow(TParameterItem* Item, bool KeepState);
    void PlaceRow(QTreeWidgetItem* Row);
    void ApplyGroupView();
    void ListItemChanged(TParameterItem* Item);
    // Ticks or unticks a row; outside a build the change passes through the check-change rule.
    void SetRowTicked(QTreeWidgetItem* Row, bool Value);
    // A row's first cell: the parameter's number and name.
    static QString RowCaption(const TParameterItem* Item);
    void SetCell(QTreeWidgetItem* Row, int Column, const QString& Text);
    void SetChangeMark(QTreeWidgetItem* Row, bool Value);
    // Bold red for an error status, bold for a pending change, blue for service parameters.
    void PaintRow(QTreeWidgetItem* Row);
    void UpdateButtons();
    // Clears every transfer mark; the list's parameters, null without a list. The rows keep their statuses until
    // the transfer starts (ClearTransferStatuses): a transfer the user then declines changes none of them.
    TParameterItems* StartTransferMarks();
    void SetRowChecks(const std::function<bool(QTreeWidgetItem*)>& NewState);
    void EditParameter();
    // False, after telling the user why, when the parameter cannot be changed at the user level.
    bool CanChangeValue(TParameterItem* Item);
    TParameterItem* ParameterOfRow(const QTreeWidgetItem* Row) const;
    static TParameterItem* ItemOf(const QTreeWidgetItem* Row);
    bool ShownOtherwise(const TParameterItem* Item, QString& Value, QString& Unit) const;
    // A row's value, unit and status cells: the unit and the device's response in the language chosen.
    QString ValueText(const TParameterItem* Item) const;
    QString UnitText(const TParameterItem* Item) const;
    static QString StatusText(const QString& Status);
    // The status of a device value outside the parameter's limits, in the language chosen now.
    static QString BeyondLimitsStatus(double Value);
    // The status a row shows for its parameter: one of a value outside the limits, or the device's response, in
    // the language chosen now.
    QString StatusOf(const TParameterItem* Item) const;
    // The row's status: the parameter's own, or, where it has none, that its value was never read.
    static QString RowStatus(const TParameterItem* Item, const QString& Status);
    void LoadedDeviceInfoMismatch(bool& LoadingContinue);

    std::unique_ptr<Ui::TParameters_Frame> ui;
    QMenu* FPopupMenu = nullptr;
    std::vector<QTreeWidgetItem*> FRows;
    QTreeWidgetItem* FGroupHeaders[GroupCount] = {};
    TDesignedTexts FDesignedTexts;
    Byte FUserSecurityLevel = 0;
    Integer FParametersNum = 0;
    bool FGroupViewOn = true;
    TParameterHolder* FParameterHolder = nullptr;
    TParameterHolderEventLinks* FParameterHolderEventLink = nullptr;
    TDeviceIdentData* FDeviceInfo = nullptr;
    bool FDefaultGombEnabled = true;
    bool FUpdatingProgress = false;
    int FFilling = 0;
    // The parameters (by number) whose last read found the device holding a value outside their limits, with
    // that value: their status is put together again after a switch of the language.
    std::map<Integer, double> FBeyondLimits;
    TSaveDialog* FParameterSaveDialog = nullptr;
    TOpenDialog* FParameterOpenDialog = nullptr;
    TParameterSaveAndLoader* FParameterSaveAndLoader = nullptr;
};
