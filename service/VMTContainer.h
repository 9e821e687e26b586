// The linearisation table (volume/mass table) of one device: ordered pairs that map an input value of the
// device (a level or a distance) to an output value (a volume or a mass), with table-wide unit texts and
// codes, a size limit and change notifications. The drivers fill it from the device pair by pair; the
// windows and files show and edit it through observer records.
#pragma once

#include "foundation/BaseEventLink.h"
#include "foundation/PairTable.h"

#include <QString>
#include <functional>

class TVMTHolder;
class TVMTItem;

// What changed in a pair.
enum TVMTItemChangedList {
    vmcAll,
    vmcInputValue,
    vmcInputDim,
    vmcOutputValue,
    vmcOutputDim,
    vmcStatus,
    vmcSelectedState,
    vmcValidState,
    vmcMyNoIndex,
};

using TVMTDataChangedEvent = std::function<void(TObject* Sender, TVMTItemChangedList WhichChanged)>;
// The zero-based position of the pair and the pair.
using TVMTItemChangedEvent = std::function<void(TObject* Sender, int ChangedItemIndexID, TVMTItem* Item)>;
// The position the pair had.
using TVMTItemDelEvent = std::function<void(TObject* Sender, int ItemIndexID)>;
using TVMTItemSelectedEvent = std::function<void(TObject* Sender, TVMTItem* SelectedItem)>;

// Observer record of one view of a table. The subscriber creates, registers, unregisters and frees it; a
// record that goes leaves the table's list by itself. OnChanged, OnBeginUpdate and OnEndUpdate are the base
// record's; OnEnabledStateChanged is the name the views know the base's OnEnabledChanged by.
class TVMTHolderEventsLink : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;

    TVMTItemChangedEvent OnItemChanged;
    TVMTItemChangedEvent OnItemAdd;
    TVMTItemChangedEvent OnItemInsert;
    TVMTItemDelEvent OnItemDel;
    TVMTItemSelectedEvent OnItemSelected;
    TNotifyEvent& OnEnabledStateChanged = OnEnabledChanged;
};

// One input/output pair. Make it with Create<TVMTItem>(table) (the table's Add does so): it joins the table
// once it stands and leaves it when it is freed. A pair made with no table stands alone.
class TVMTItem : public TPersistent
{
public:
    explicit TVMTItem(TVMTHolder* aVMTHolder) : FVMTHolder(aVMTHolder) {}
    ~TVMTItem() override;

    void AfterConstruction() override;
    void BeforeDestruction() override;

    TVMTHolder* VMTHolder() const { return FVMTHolder; }
    // Zero-based position in the table; -1 without one.
    int Index() const;

    int NoIndex() const { return FNoIndex; }
    void SetNoIndex(int Value);
    Single InputValue() const { return FInputValue; }
    // A differing value (a NaN always differs) is stored, makes the pair valid and is reported.
    void SetInputValue(Single Value);
    Single OutputValue() const { return FOutputValue; }
    void SetOutputValue(Single Value);
    const QString& InputDimStr() const { return FInputDimStr; }
    void SetInputDimStr(const QString& Value);
    Byte InputDimCode() const { return FInputDimCode; }
    void SetInputDimCode(Byte Value);
    const QString& OutputDimStr() const { return FOutputDimStr; }
    void SetOutputDimStr(const QString& Value);
    Byte OutputDimCode() const { return FOutputDimCode; }
    void SetOutputDimCode(Byte Value);
    // Text and code together, one report when either differs.
    void SetInputDimUnit(const QString& aDimStr, Byte aDimCode);
    void SetOutputDimUnit(const QString& aDimStr, Byte aDimCode);
    const QString& Status() const { return FStatus; }
    void SetStatus(const QString& Value);
    // The pair holds a value; a pair without it counts as empty.
    bool ValueOkValid() const { return FValueOkValid; }
    void SetValueOkValid(bool Value);
    // Chosen for a partial transfer or an edit.
    bool Selected() const { return FSelected; }
    void SetSelected(bool Value);

    TDateTime LastChangedTime() const { return FLastChangedTimeStamp; }
    TDateTime LastValueChangedTime() const { return FLastValueChangedTimeStamp; }

    // Nested; the outermost EndUpdate reports one vmcAll change when anything changed inside.
    void BeginUpdate();
    void EndUpdate();
    bool UpdateInProgress() const { return FUpdateCount > 0; }

    // Values, texts, codes, status and validity back to an empty pair, reported once.
    void ClearValues();

    // Into another pair: number, values, units, status, validity, selection and time stamps, then one vmcAll
    // report there. Into anything else: the assignment error.
    void AssignTo(TPersistent* Dest) override;

    TVMTDataChangedEvent OnChanged;

private:
    friend class TVMTHolder;
    void ReportChange(TVMTItemChangedList aKind);

    TVMTHolder* FVMTHolder = nullptr;
    int FUpdateCount = 0;
    bool FChanged = false;
    int FNoIndex = -1;
    Single FInputValue = 0;
    QString FInputDimStr;
    Byte FInputDimCode = 0;
    Single FOutputValue = 0;
    QString FOutputDimStr;
    Byte FOutputDimCode = 0;
    QString FStatus;
    bool FValueOkValid = false;
    bool FSelected = false;
    TDateTime FLastChangedTimeStamp = 0;
    TDateTime FLastValueChangedTimeStamp = 0;
};

// The table. Notifications walk the registered records in registration order, then the table's own event:
// changes, additions and deletions only outside the table's update bracket (the outermost EndUpdate then
// reports one change), begin and end of the bracket always, a selection change always.
class TVMTHolder : public TComponent, public TPairTableList<TVMTHolder, TVMTItem>
{
public:
    explicit TVMTHolder(TComponent* AOwner) : TComponent(AOwner) {}
    ~TVMTHolder() override;

    void BeforeDestruction() override;

    TVMTItem* Items(int Index) const { return GetItem(Index); }

    // An empty pair appended with NoIndex = the new pair count; null when the table is full.
    TVMTItem* Add();
    // Add, then both values, the table's units, the status and validity inside the pair's bracket.
    TVMTItem* AddNewItem(Single aInputValue, Single aOutputValue, const QString& aStatus);
    // Frees the pair there; nothing outside the table.
    void DelItem(int Index);
    // Frees every pair, then reports one change.
    void DelAllItems();
    // Frees every pair that holds no value.
    void DelEmptyItems();
    // Every pair back to an empty pair, inside one update.
    void ClearAllItemsValue();

    // Set by the drivers after the table was read from or written to the device; no notification.
    bool Valid() const { return FValid; }
    void SetValidState(bool aValid) { FValid = aValid; }
    bool Enabled() const { return FEnabled; }
    // A change reaches the records' OnEnabledStateChanged.
    void SetEnabled(bool Value);

    // The table-wide units; with pairs the first pair's unit is read.
    QString InputDimStr() const;
    Byte InputDimCode() const;
    QString OutputDimStr() const;
    Byte OutputDimCode() const;
    // Stores all four table-wide and gives them to every pair inside one update.
    void SetInputAndOutputDimUnit(const QString& aInputDimStr, Byte aInputDimCode, const QString& aOutputDimStr,
                                  Byte aOutputDimCode);

    void BeginUpdate();
    void EndUpdate();
    bool UpdateInProgress() const { return FUpdateCount > 0; }

    TDateTime LastChanged() const { return FChangedTimeStamp; }
    TDateTime LastValuesChanged() const { return FValuesChangedTimeStamp; }

    // Registering twice keeps one entry.
    void RegisterLink(TVMTHolderEventsLink* aLink) { FEventLinks.Register(aLink); }
    void UnRegisterLink(TVMTHolderEventsLink* aLink) { FEventLinks.UnRegister(aLink); }

    TNotifyEvent OnChanged;
    TVMTItemChangedEvent OnItemChanged;
    TVMTItemChangedEvent OnItemAdd;
    TVMTItemDelEvent OnItemDel;
    TNotifyEvent OnBeginUpdate;
    TNotifyEvent OnEndUpdate;

private:
    friend class TVMTItem;
    friend class TPairTableList<TVMTHolder, TVMTItem>;
    void JoinItem(TVMTItem* aItem);
    void LeaveItem(TVMTItem* aItem);
    void ItemChanged(TVMTItem* aItem, TVMTItemChangedList aKind);
    void DoChanged();

    TEventLinkList FEventLinks;
    int FUpdateCount = 0;
    bool FChanged = false;
    QString FInputDimStr;
    Byte FInputDimCode = 0;
    QString FOutputDimStr;
    Byte FOutputDimCode = 0;
    TDateTime FChangedTimeStamp = 0;
    TDateTime FValuesChangedTimeStamp = 0;
    bool FValid = false;
    bool FEnabled = true;
};
