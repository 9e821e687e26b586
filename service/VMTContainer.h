// The linearisation table (volume/mass table) of one device: ordered pairs that map an input value of the
// device (a level or a distance) to an output value (a volume or a mass), with table-wide unit texts and
// codes, a size limit, change notifications, the table checks the windows run before a write to the device,
// and the XML element the recordings carry the table in. The drivers fill it from the device pair by pair;
// the windows and files show and edit it through observer records.
#pragma once

#include "foundation/BaseEventLink.h"
#include "foundation/PairTable.h"

#include <QString>
#include <functional>

struct TFormatSettings;
namespace pugi {
class xml_node;
} // namespace pugi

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

// The editable table model has a check result of the same name with more values; this one is the
// linearisation table's own.
namespace VMTContainer {
enum TTableCheckError {
    tce_NoError,
    tce_TableIsEmpty,
    tce_TableItemsIsAllZero,
    tce_TableInputFieldsNotMonotonIncrescen,
    tce_TableOutputFieldsNotMonotonIncrescen,
    tce_TableFirstItemIsZero,
    tce_TableIsWrongErrorNotDefined,
};
} // namespace VMTContainer

using TVMTDataChangedEvent = std::function<void(TObject* Sender, TVMTItemChangedList WhichChanged)>;
// The zero-based position of the pair and the pair.
using TVMTItemChangedEvent = std::function<void(TObject* Sender, int ChangedItemIndexID, TVMTItem* Item)>;
// The position the pair had.
using TVMTItemDelEvent = std::function<void(TObject* Sender, int ItemIndexID)>;
using TVMTItemSelectedEvent = std::function<void(TObject* Sender, TVMTItem* SelectedItem)>;
// May change the verdict, the error and the pair to select.
using TVMTCheckTableIsOkEvent = std::function<void(
    TObject* Sender, bool& TableIsOk, VMTContainer::TTableCheckError& TableErrorState, TVMTItem*& FirstWrongItem)>;
using TVMTItemsProgressEvent = std::function<void(TObject* Sender, int TotalSize, int ProgressPoz)>;
using TVMTLoadSavedCompleteEvent = std::function<void(TObject* Sender, int LoadedSavedNum)>;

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
    // Moves the pair to a position inside its table and reports vmcAll.
    void SetIndex(int Value);
    // "VMT_Item_" and the position with two digits at least; "VMT_Item_xx" without a table.
    QString DisplayName() const;
    // The table's name and "[position]"; the class name without a table.
    QString GetNamePath() const;

    int NoIndex() const { return FNoIndex; }
    void SetNoIndex(int Value);
    Single InputValue() const { return FInputValue; }
    // A differing value (a NaN always differs) is stored, makes the pair valid and is reported.
    void SetInputValue(Single Value);
    Single OutputValue() const { return FOutputValue; }
    void SetOutputValue(Single Value);
    // The texts are ignored while they follow the codes; a code takes its built-in text then.
    const QString& InputDimStr() const { return FInputDimStr; }
    void SetInputDimStr(const QString& Value);
    Byte InputDimCode() const { return FInputDimCode; }
    void SetInputDimCode(Byte Value);
    const QString& OutputDimStr() const { return FOutputDimStr; }
    void SetOutputDimStr(const QString& Value);
    Byte OutputDimCode() const { return FOutputDimCode; }
    void SetOutputDimCode(Byte Value);
    // Text and code together (the code's built-in text while texts follow codes), one report when either
    // differs.
    void SetInputDimUnit(const QString& aDimStr, Byte aDimCode);
    void SetInputDimUnit(const QString& aDimStr) { SetInputDimStr(aDimStr); }
    void SetInputDimUnit(Byte aDimCode) { SetInputDimCode(aDimCode); }
    void SetOutputDimUnit(const QString& aDimStr, Byte aDimCode);
    void SetOutputDimUnit(const QString& aDimStr) { SetOutputDimStr(aDimStr); }
    void SetOutputDimUnit(Byte aDimCode) { SetOutputDimCode(aDimCode); }
    const QString& Status() const { return FStatus; }
    void SetStatus(const QString& Value);
    // The pair holds a value; a pair without it counts as empty.
    bool ValueOkValid() const { return FValueOkValid; }
    void SetValueOkValid(bool Value);
    // Chosen for a partial transfer or an edit.
    bool Selected() const { return FSelected; }
    void SetSelected(bool Value);
    // The unit texts follow the unit codes; the table sets it.
    bool AutoUnitByUnitCodeOn() const { return FAutoUnitByUnitCodeOn; }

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
    // Switched on, the texts of non-zero codes first become the codes' built-in texts.
    void SetAutoUnitByUnitCodeOn(bool Value);

    TVMTHolder* FVMTHolder = nullptr;
    int FUpdateCount = 0;
    bool FChanged = false;
    // A value or unit changed inside the bracket: its end stamps the value time too.
    bool FValueChangedInBracket = false;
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
    bool FAutoUnitByUnitCodeOn = false;
};

// The table. Notifications walk the registered records in registration order, then the table's own event:
// changes, additions, insertions and deletions only outside the table's update bracket (the outermost
// EndUpdate then reports one change), begin and end of the bracket always, a selection change always.
class TVMTHolder : public TComponent, public TPairTableList<TVMTHolder, TVMTItem>
{
public:
    explicit TVMTHolder(TComponent* AOwner) : TComponent(AOwner) {}
    ~TVMTHolder() override;

    void BeforeDestruction() override;

    TVMTItem* Items(int Index) const { return GetItem(Index); }
    // Copies the pair into the pair at that position; nothing outside the table.
    void SetItem(int Index, TVMTItem* Item);
    // The first pair with that number; null when none.
    TVMTItem* FoundItem(int ItemNoIndex) const;
    // The first pair holding the largest input (output) value; null for an empty table.
    TVMTItem* GetItemWhereMaxInputValue() const;
    TVMTItem* GetItemWhereMaxOutputValue() const;

    // An empty pair appended with NoIndex = the new pair count and the table's unit-follow flag; null when
    // the table is full.
    TVMTItem* Add();
    // As Add without the add notification; the pair then moves to Index when that lies inside the table
    // (else it stays last), and one insert notification tells its final position.
    TVMTItem* Insert(int Index);
    // Add (Insert), then both values, the table's units, the status and validity inside the pair's bracket.
    TVMTItem* AddNewItem(Single aInputValue, Single aOutputValue, const QString& aStatus);
    bool AddNewItemIsSuccess(Single aInputValue, Single aOutputValue, const QString& aStatus);
    TVMTItem* InsertNewItem(int aIndex, Single aInputValue, Single aOutputValue, const QString& aStatus);
    bool InsertNewItemIsSuccess(int aIndex, Single aInputValue, Single aOutputValue, const QString& aStatus);
    // The pair there takes all of it and validity inside its bracket; false when there is no pair there.
    bool UpdateItem(int aIndex, Single aInputValue, const QString& aInputDimStr, Byte aInputDimCode,
                    Single aOutputValue, const QString& aOutputDimStr, Byte aOutputDimCode, const QString& aStatus);
    // The same with the table's current unit codes.
    bool UpdateItem(int aIndex, Single aInputValue, const QString& aInputDimStr, Single aOutputValue,
                    const QString& aOutputDimStr, const QString& aStatus);

    // Frees the pair there; nothing outside the table.
    void DelItem(int Index);
    // Frees every pair, then reports one change.
    void DelAllItems();
    // Free every selected pair, every pair that holds no value; no change report of their own.
    void DelAllSelectedItems();
    void DelEmptyItems();
    // Every (selected) pair back to an empty pair, inside one update.
    void ClearAllItemsValue();
    void ClearAllSelectedItemsValue();
    // NoIndex 1, 2, ... in list order, inside one update.
    void ReNumbering();
    // Nothing for no pair or a step of 0; the new position is clamped to the table, and a move is reported
    // as one change.
    void MoveItemUp(TVMTItem* WhichItem, Word StepUp);
    void MoveItemDown(TVMTItem* WhichItem, Word StepDown);
    void MoveItemUp(int ItemNoIndex, Word StepUp) { MoveItemUp(FoundItem(ItemNoIndex), StepUp); }
    void MoveItemDown(int ItemNoIndex, Word StepDown) { MoveItemDown(FoundItem(ItemNoIndex), StepDown); }
    // Each inside one update.
    void SelectAll();
    void DeSelectAll();
    void SelectInvert();

    // Set by the drivers after the table was read from or written to the device; no notification.
    bool Valid() const { return FValid; }
    void SetValidState(bool aValid) { FValid = aValid; }
    // A read of the device's table that began to replace the pairs and did not bring them all: how many pairs it
    // brought (the size is the device's), -1 when the table holds no such read. Written back, such a table would
    // cut the device's table to the pairs read; the rows a cut read left empty cannot be told from rows the user
    // emptied. The drivers set it; a complete read, a table loaded from a file or one the user emptied whole
    // clears it. Starting and ending it is reported as a change of the table, a further pair counted is not.
    int PairsReadInPart() const { return FPairsReadInPart; }
    bool ReadInPart() const { return FPairsReadInPart >= 0; }
    void SetPairsReadInPart(int Value);
    // The read of the device's table begins (no pair brought yet), a pair of it up to Count arrived, it ended:
    // the table is whole when it brought every pair, otherwise it stays read in part.
    void StartPartRead() { SetPairsReadInPart(0); }
    void PairsReadUpTo(int Count);
    void EndPartRead();
    bool Enabled() const { return FEnabled; }
    // A change reaches the records' OnEnabledStateChanged.
    void SetEnabled(bool Value);
    // The pairs' unit texts follow their unit codes; a change switches every pair inside one update.
    bool AutoUnitDimByUnitCode() const { return FAutoUnitByUnitCodeOn; }
    void SetAutoUnitDimByUnitCode(bool Value);
    // The table check first frees the pairs that hold no value.
    bool AutoRemoveEmptyItemsBeforeCheckTable() const { return FAutoRemoveEmptyItemsBeforeCheck; }
    void SetAutoRemoveEmptyItemsBeforeCheckTable(bool Value) { FAutoRemoveEmptyItemsBeforeCheck = Value; }

    // The table-wide units; a table with pairs first takes the first pair's unit.
    QString InputDimStr() const;
    Byte InputDimCode() const;
    QString OutputDimStr() const;
    Byte OutputDimCode() const;
    // The table's name of a unit code: the text of a pair in that unit, else of the table-wide unit where the code is
    // that unit's, else Otherwise. A pair a device answers for is named so, as the others are.
    QString InputDimNameOf(Byte aCode, const QString& Otherwise) const;
    QString OutputDimNameOf(Byte aCode, const QString& Otherwise) const;
    // Each stores the table-wide value and gives it to every pair inside one update.
    void SetInputDimStr(const QString& Value);
    void SetInputDimCode(Byte Value);
    void SetOutputDimStr(const QString& Value);
    void SetOutputDimCode(Byte Value);
    // Stores what it carries table-wide and gives it to every pair inside one update.
    void SetInputAndOutputDimUnit(const QString& aInputDimStr, Byte aInputDimCode, const QString& aOutputDimStr,
                                  Byte aOutputDimCode);
    void SetInputAndOutputDimUnit(const QString& aInputDimStr, const QString& aOutputDimStr);
    void SetInputAndOutputDimUnit(Byte aInputDimCode, Byte aOutputDimCode);
    // The text and the code of one side in one update: the table's views hear of the unit once.
    void SetInputDimUnit(const QString& aDimStr, Byte aDimCode);
    void SetOutputDimUnit(const QString& aDimStr, Byte aDimCode);

    void BeginUpdate();
    void EndUpdate();
    bool UpdateInProgress() const { return FUpdateCount > 0; }

    TDateTime LastChanged() const { return FChangedTimeStamp; }
    TDateTime LastValuesChanged() const { return FValuesChangedTimeStamp; }

    // From another table, inside one update: the limit, the size, every pair by position, the four units,
    // the time stamps, Valid, the pairs read in part and the unit-follow flag (the pairs are not switched). Anything else: the
    // assignment error.
    void Assign(TPersistent* Source) override;
    // The pairs of Source by value, inside one update: the size (within the limit), then each pair's number,
    // units, values, status and validity through the pair's own setters, so that only what differs is reported,
    // and stamped now; Valid, the pairs read in part, and the units of a table left empty. The limit, the selection, the unit-follow flag
    // and the time stamps of what did not change stay.
    void TakePairsOf(const TVMTHolder& Source);
    // Whether the table holds Source's pairs: as many, each with the same values and validity.
    bool HoldsPairsOf(const TVMTHolder& Source) const;

    // Registering twice keeps one entry.
    void RegisterLink(TVMTHolderEventsLink* aLink) { FEventLinks.Register(aLink); }
    void UnRegisterLink(TVMTHolderEventsLink* aLink) { FEventLinks.UnRegister(aLink); }

    // Whether the table is usable, after freeing the pairs without a value when
    // AutoRemoveEmptyItemsBeforeCheckTable is on. No pair: tce_TableIsEmpty. One pair never is:
    // tce_TableItemsIsAllZero for a zero input with a non-zero output, tce_TableIsWrongErrorNotDefined for
    // any other. Several: the inputs, then the outputs, must rise strictly from pair to pair (else the
    // matching error, naming the later pair), and some pair must hold two non-zero values (else
    // tce_TableItemsIsAllZero, naming the first). OnTableCheckIsOk has the last word; with
    // SelectFirstWrongItem the pair named becomes the only selected one.
    virtual bool TableCheckIsOk(VMTContainer::TTableCheckError& aTableError, bool SelectFirstWrongItem);
    virtual bool TableCheckIsOk(bool SelectFirstWrongItem);

    // Writes the pairs that hold a value as "Item" children ("ID", "InputValue", "OutputValue") of the
    // element, with "Record_Number", "InputUnit", "InputUnitCode", "OutputUnit", "OutputUnitCode" on it;
    // numbers in the given format (the program's when none is given). False, the element untouched, for a
    // null element or a table without such a pair.
    bool GetValuesInXmlNode(pugi::xml_node aXmlRootItem);
    bool GetValuesInXmlNode(pugi::xml_node aXmlRootItem, const TFormatSettings& FS);
    // Replaces the pairs by those of such an element. False, the table untouched, for a null element or
    // unreadable attributes; otherwise true when every child read and the table took "Record_Number" of
    // them (the pairs read before a child that does not read stay).
    bool LoadValuesFromXmlNode(pugi::xml_node aXmlRootItem);
    bool LoadValuesFromXmlNode(pugi::xml_node aXmlRootItem, const TFormatSettings& FS);

    TNotifyEvent OnChanged;
    TVMTItemChangedEvent OnItemChanged;
    TVMTItemChangedEvent OnItemAdd;
    TVMTItemChangedEvent OnItemInsert;
    TVMTItemDelEvent OnItemDel;
    TNotifyEvent OnBeginUpdate;
    TNotifyEvent OnEndUpdate;
    TVMTCheckTableIsOkEvent OnTableCheckIsOk;
    TNotifyEvent OnLoadStart;
    TVMTItemsProgressEvent OnLoadProgress;
    TVMTLoadSavedCompleteEvent OnLoadComplete;
    TNotifyEvent OnSaveStart;
    TVMTItemsProgressEvent OnSaveProgress;
    TVMTLoadSavedCompleteEvent OnSaveComplete;

private:
    friend class TVMTItem;
    friend class TPairTableList<TVMTHolder, TVMTItem>;
    void JoinItem(TVMTItem* aItem);
    void LeaveItem(TVMTItem* aItem);
    void ItemChanged(TVMTItem* aItem, TVMTItemChangedList aKind);
    void DoChanged();
    void NotifyItem(TVMTItemChangedEvent TVMTHolderEventsLink::*aHandler, const TVMTItemChangedEvent& aOwn,
                    int aPosition, TVMTItem* aItem);
    void MoveBy(TVMTItem* aItem, int aStep);
    // Fills a new pair with the values, the table's units (as synced before it joined) and the status.
    TVMTItem* FillNewItem(TVMTItem* aItem, Single aInputValue, Single aOutputValue, const QString& aStatus);
    // Copies the first pair's units into the table-wide fields, as every read of them does.
    void SyncUnitsFromFirstItem() const;

    TEventLinkList FEventLinks;
    int FUpdateCount = 0;
    bool FChanged = false;
    // Insert appends without the add notification.
    bool FHoldAddNotification = false;
    mutable QString FInputDimStr;
    mutable Byte FInputDimCode = 0;
    mutable QString FOutputDimStr;
    mutable Byte FOutputDimCode = 0;
    TDateTime FChangedTimeStamp = 0;
    TDateTime FValuesChangedTimeStamp = 0;
    bool FValid = false;
    int FPairsReadInPart = -1;
    bool FEnabled = true;
    bool FAutoUnitByUnitCodeOn = false;
    bool FAutoRemoveEmptyItemsBeforeCheck = true;
};

// The check the programming windows run before they write a table to the device, over the pairs that hold
// a value in list order. ErrorCode and ErrorHely start at 0 and -1. No table: -255. No pair with a value:
// 255 (the windows take it as "not filled"). One pair: usable when its input and output are both non-zero,
// else -1. Several: the inputs must rise strictly (else 1), then the outputs (else 2); with
// LehetNullaKetOutElem an output of exactly 0 in the first two pairs skips the output test and one in a
// later pair fails with 2. ErrorHely is the 1-based row in the table of the pair after the failing step (of
// the single pair for -1).
inline constexpr Integer VMTCheck_NoTable = -255;
inline constexpr Integer VMTCheck_NotFilled = 255;
inline constexpr Integer VMTCheck_ZeroValuesOnly = -1;
inline constexpr Integer VMTCheck_InputsNotRising = 1;
inline constexpr Integer VMTCheck_OutputsNotRising = 2;
bool CheckVMTTable(const TVMTHolder* aVMTHolder, bool LehetNullaKetOutElem, Integer& ErrorCode, Integer& ErrorHely);
