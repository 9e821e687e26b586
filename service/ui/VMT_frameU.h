// The linearisation table in a programming window: a list of the pairs whose input and output values the
// user edits in place, the table check the window runs before a write, and the Get, Send and Del All
// buttons, whose reads and writes the owning window runs (the frame talks to no device).
#pragma once

#include "platform/ui/Forms.h"

#include <functional>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class TDeviceIdentData;
class TVMTHolder;
class TVMTHolderEventsLink;

using TVMTFrameEvent = TNotifyEvent;

// The list of pairs: one row a pair ("No.", input, output, "Status"), following the table through its
// observer record.
class TVMTList_Frame : public TFrame
{
    Q_OBJECT

public:
    enum TColumn { colNo, colInput, colOutput, colStatus, colCount };

    explicit TVMTList_Frame(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TVMTList_Frame() override;

    void BeforeDestruction() override;

    // The table shown (not owned).
    TVMTHolder* VMT_Holders() const { return FVMTHolder; }
    void SetVMT_Holders(TVMTHolder* Value);
    TDeviceIdentData* VMT_DeviceInfo() const { return FDeviceInfo; }
    void SetVMT_DeviceInfo(TDeviceIdentData* Value) { FDeviceInfo = Value; }
    // The column captions' units.
    void SetInputDim(const QString& Text);
    void SetOutputDim(const QString& Text);
    // Two outputs of 0 pass the check in the first two rows.
    bool LehetNullaKetOutElem() const { return FLehetNullaKetOutElem; }
    void SetLehetNullaKetOutElem(bool Value) { FLehetNullaKetOutElem = Value; }

    void ClearAllItemsStatus();
    // Focuses the list and selects the 1-based row; nothing for a row out of range or a hidden frame.
    void SelectVMTItem(int Row);
    // True for a usable table. ErrorCode: 255 no pair, -255 no table, -1 a single pair with a zero, 1 the
    // inputs, 2 the outputs do not rise; ErrorRow the 1-based row of the failing pair (-1 when none).
    bool CheckVMTTable(int& ErrorCode, int& ErrorRow) const;

    QTableWidget* VMT_TableListView() const { return FList; }

    // The user edited the table.
    TVMTFrameEvent OnVMTItemChange;
    TVMTFrameEvent OnVMTGetButton;
    TVMTFrameEvent OnVMTSendButton;

protected:
    // Rewrites every row from the table.
    void RefreshRows();
    virtual void TableChanged() {}

private:
    void CellEdited(QTableWidgetItem* Cell);
    void UpdateCaptions();

    QTableWidget* FList = nullptr;
    TVMTHolder* FVMTHolder = nullptr;
    TVMTHolderEventsLink* FLink = nullptr;
    TDeviceIdentData* FDeviceInfo = nullptr;
    QString FInputDim;
    QString FOutputDim;
    bool FLehetNullaKetOutElem = false;
    bool FFilling = false;
};

// The list with its button panel: Get, Send and Del All.
class TVMT_Frame : public TVMTList_Frame
{
    Q_OBJECT

public:
    explicit TVMT_Frame(TComponent* AOwner, QWidget* Parent = nullptr);

    // Get: every pair marked not valid, then the get event.
    void VMT_LekerGombClick();
    // Send: empty pairs deleted and the rest renumbered, then the send event.
    void VMT_ElkuldGombClick();
    // Del All: every pair deleted; an edit of the table.
    void VMT_DelAllGombClick();
    void SetDelAllGombEnabled(bool Value);
    void RefreshSendGombState();
    void RefreshDelAllGombState();

    QPushButton* VMT_LekerGomb() const { return FGetGomb; }
    QPushButton* VMT_ElkuldGomb() const { return FSendGomb; }
    QPushButton* VMT_DelAllGomb() const { return FDelAllGomb; }

protected:
    void TableChanged() override;

private:
    QPushButton* FGetGomb = nullptr;
    QPushButton* FSendGomb = nullptr;
    QPushButton* FDelAllGomb = nullptr;
    bool FDelAllGombEnabled = true;
};
