// The editable table model: rows with a running number, a state, selection and check marks, a table with
// size limits, a Modified flag, an automatic table check, a saved copy to compare with, and observers that
// hear every added, deleted, changed and selected row. The echo list and the calibration point table are
// built on it; the model holds no values of its own.
#pragma once

#include "foundation/BaseEventLink.h"
#include "foundation/BaseItem.h"

#include <QString>

#include <functional>

class TCustomUnitCodeTableComp;
class TBaseTableItem;
class TBaseTableItems;

enum TBaseTableItemItemState {
    BTItemS_NotDefined,
    BTItemS_UnInitialized,
    BTItemS_NewItemValueChanged,
    BTItemS_ItemValueChanged,
    BTItemS_ItemValueOk,
    BTItemS_ItemValueDownloadedOk,
    BTItemS_ItemValueWrong,
};

// The verdict of a table check; TableCheckErrorCode carries its ordinal.
enum TTableCheckError {
    tce_NoError,
    tce_TableIsEmpty,
    tce_TableItemsIsAllZero,
    tce_TableFieldsNotMonotonIncrescen,
    tce_TableInputFieldsNotMonotonIncrescen,
    tce_TableOutputFieldsNotMonotonIncrescen,
    tce_TableInputFieldsNotMonotonDecreasing,
    tce_TableOutputFieldsNotMonotonDecreasing,
    tce_TableFirstItemIsZero,
    tce_TableFirstItemIsNotZero,
    tce_TableIsWrongErrorNotDefined,
    tce_TableIsWrongShowErrorCode,
};

enum TBaseTableAutoTableCheckMode { tacMode_CheckOff, tacMode_CheckOnAfterChanged };

// The row's own change event, with the row's position in the table.
using TTableItemChangedEvent = std::function<void(TObject* Sender, Integer ItemIndexID)>;
using TBaseTableItemChangedEvent = std::function<void(TObject* Sender, TBaseTableItem* Item)>;
using TBaseTableItemDelEvent = std::function<void(TObject* Sender, TBaseTableItem* DeleteItem)>;
using TBaseTableItemSelectedEvent = std::function<void(TObject* Sender, TBaseTableItem* SelectedItem)>;
// What a check hook leaves in its arguments is the check's outcome.
using TBaseTableCheckTableIsOkEvent = std::function<void(TObject* Sender, bool& TableIsOk, TTableCheckError& TableErrorState,
                                                         Integer& TableErrorCode, TBaseTableItem*& FirstWrongItem)>;
using TBaseTableCheckTableIsOkBeforeEvent = TBaseTableCheckTableIsOkEvent;
using TBaseTableHolderProgressEvent = std::function<void(TObject* Sender, Integer TotalSize, Integer ProgressPoz)>;
using TBaseTableHolderLoadSavedCompleteEvent = std::function<void(TObject* Sender, Integer NumberOfItems)>;

// ---------------------------------------------------------------------------------------------------------
// One row. Descendants give it values and units and call UpdateItemStateAfterValueChange after a user edit;
// a read from the device ends in SetItemOkDownloaded, a confirmed value in SetItemOk, a rejected one in
// SetItemValueWrong (each leaves ValueOkValid true).
class TBaseTableItem : public TBaseItem
{
public:
    explicit TBaseTableItem(TCollection* Collection) : TBaseItem(Collection) {}

    TBaseTableItems* Table() const;

    TBaseTableItemItemState ItemState() const { return FItemState; }

    Integer NoIndex() const { return FNoIndex; }
    // Values below -1 are refused.
    void SetNoIndex(Integer Value);
    bool Selected() const { return FSelected; }
    void SetSelected(bool Value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    const QString& Status() const { return FStatus; }
    void SetStatus(const QString& Value);

    bool AutoUnitStrByUnitCodeOn() const { return FAutoUnitByUnitCodeOn; }
    void SetAutoUnitStrByUnitCodeOn(bool Value);
    // Not owned; the table hands its own to every row.
    TCustomUnitCodeTableComp* UnitCodeToUnitStrConverter() const { return FUnitCodeToUnitStrConverter; }
    void SetUnitCodeToUnitStrConverter(TCustomUnitCodeTableComp* Value);

    void SetValueValidState(bool Value);

    bool ItemDownloaded() const { return GetItemDownloaded(); }
    bool ItemOkAndDownloaded() const { return GetItemDownloaded(); }

    // Back to an uninitialised row with no valid value and no status; descendants clear their values too.
    virtual void ClearItemValue();
    // After a user edit: UnInitialized becomes NewItemValueChanged; a valid NewItemValueChanged,
    // ItemValueDownloadedOk or ItemValueWrong row becomes ItemValueChanged; any other row keeps its state.
    virtual void UpdateItemStateAfterValueChange();
    virtual bool IsItemStateDownloadedOk() const;
    // Downloaded state and a valid value.
    virtual bool GetItemDownloaded() const;
    virtual bool GetValueValidState() const { return FValueValidState; }
    virtual bool GetValueChangedState() const { return FValueChangedState; }
    virtual bool GetValueInsecureState() const { return FValueInsecureState; }
    // Copies ValueOkValid into the valid state and returns it.
    virtual bool UpdateValueValidState();
    // Back to the saved value / take the current value as saved; the base has no value and answers false.
    virtual bool SetItemValueToSaved() { return false; }
    virtual bool SetItemValueOkSaved() { return false; }
    // The state as a display rank: UnInitialized 0, NewItemValueChanged 1, ItemValueChanged 2,
    // ItemValueDownloadedOk 3, ItemValueOk 4, ItemValueWrong 5, NotDefined -1.
    virtual Integer GetItemState() const;
    virtual void SetItemOk();
    virtual void SetItemValueWrong();
    virtual void SetItemOkDownloaded();

    // After the change report, outside the row's own bracket, OnChanged with the row's position.
    void Changed(bool AllItems) override;
    // Into another row: number, state, status, marks, the unit switch and the three value states, silently;
    // then the TBaseItem data. The unit code table reference stays the target's.
    void AssignTo(TPersistent* Dest) override;

    TTableItemChangedEvent OnChanged;

protected:
    void InitValues() override;
    virtual void DoSelectedChanged();
    virtual void DoAutoUnitStrByUnitCodeOnChanged(bool NewValue) {}
    virtual void DoUnitCodeTableCompChanged() {}
    void SetItemState(TBaseTableItemItemState Value);

    TBaseTableItemItemState FItemState = BTItemS_UnInitialized;
    Integer FNoIndex = -1;
    bool FSelected = false;
    bool FChecked = false;
    QString FStatus;
    bool FAutoUnitByUnitCodeOn = false;
    TCustomUnitCodeTableComp* FUnitCodeToUnitStrConverter = nullptr;
    bool FValueValidState = false;
    bool FValueChangedState = false;
    bool FValueInsecureState = false;

private:
    void SetStateAsValid(TBaseTableItemItemState State);
};

// ---------------------------------------------------------------------------------------------------------
// Observer record of one table. OnEnabledStateChanged is the base record's enabled-changed handler.
class TBaseTableEventLinks : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;

    TNotifyEvent& OnEnabledStateChanged = OnEnabledChanged;
    TBaseTableItemChangedEvent OnItemChanged;
    TBaseTableItemChangedEvent OnItemAdd;
    TBaseTableItemDelEvent OnItemDel;
    TBaseTableItemSelectedEvent OnItemSelected;
};

// How a table checks itself; every change of a value fires OnChanged (the table listens).
class TBaseTableAutoTableCheckSettings : public TPersistent
{
public:
    TBaseTableAutoTableCheckMode Mode() const { return FMode; }
    void SetMode(TBaseTableAutoTableCheckMode Value);
    bool SelectFirstWrongItem() const { return FSelectFirstWrongItem; }
    void SetSelectFirstWrongItem(bool Value);
    bool EmptyTableIsValid() const { return FEmptyTableIsValid; }
    void SetEmptyTableIsValid(bool Value);
    bool CheckTableSize() const { return FCheckTableSize; }
    void SetCheckTableSize(bool Value);
    bool UsedSavedTableItems() const { return FUsedSavedTableItems; }
    void SetUsedSavedTableItems(bool Value);

    // From other settings: the five values, then OnChanged; from anything else the assignment error.
    void Assign(TPersistent* Source) override;

    TNotifyEvent OnChanged;

private:
    void Changed();

    TBaseTableAutoTableCheckMode FMode = tacMode_CheckOff;
    bool FSelectFirstWrongItem = false;
    bool FEmptyTableIsValid = false;
    bool FCheckTableSize = false;
    bool FUsedSavedTableItems = true;
};

// ---------------------------------------------------------------------------------------------------------
// The table. Descendants decide how a new row starts (InitNewItem) and whether two neighbouring rows are
// in order (CheckItemPair). Reads outside the rows give null, writes and moves do nothing, deletes answer
// false; adds beyond TableMaxSize and deletes at a positive TableMinSize are refused.
class TBaseTableItems : public TMyOwnedCollection
{
public:
    TBaseTableItems(TPersistent* AOwner, const TMyCollectionItemClass& ItemClass);
    ~TBaseTableItems() override;
    // Tells the observers (OnBeforeDestroy) before the rows go; row deletions are not reported then.
    void BeforeDestruction() override;

    TBaseTableItem* Items(Integer Index) const { return GetItem(Index); }
    TBaseTableItem* GetItem(Integer Index) const { return static_cast<TBaseTableItem*>(TMyCollection::GetItem(Index)); }
    TBaseTableItem* FirstItem() const { return GetItem(0); }
    TBaseTableItem* LastItem() const { return GetItem(Count() - 1); }

    // Null when the table is full; else a new last row numbered with the new row count and carrying the
    // table's unit settings. InitNewItem is not called.
    TBaseTableItem* Add();
    bool AddFromOtherItem(TBaseTableItem* Other);
    // No size limit, no number, no unit settings.
    TBaseTableItem* Insert(Integer Index);
    // False at a positive minimum size or outside the rows.
    bool Delete(Integer Index);
    bool DelItem(Integer Index) { return Delete(Index); }
    // Down to a positive minimum size.
    void DelAllItems();
    void DelAllSelectedItems();
    // Deletes the rows without a valid value.
    void DelEmptyItems();
    void ClearAllSelectedItemsValue();
    void ClearAllItemsValue();

    void MoveItemUp(TBaseTableItem* Row, Word StepUp);
    void MoveItemDown(TBaseTableItem* Row, Word StepDown);
    void MoveItemUp(Integer NoIndex, Word StepUp) { MoveItemUp(FoundItem(NoIndex), StepUp); }
    void MoveItemDown(Integer NoIndex, Word StepDown) { MoveItemDown(FoundItem(NoIndex), StepDown); }

    TBaseTableItem* FoundItem(Integer NoIndex) const;

    // Both count the downloaded rows that hold a valid value.
    Integer GetDownloadedItemNum() const;
    Integer GetDownloadedOkItemNum() const { return GetDownloadedItemNum(); }
    Integer GetCheckedItemNum() const;
    Integer GetValidItemNum() const;

    // Numbers the rows 1, 2, 3 ... in their order.
    void ReNumbering();
    void SelectAll();
    void DeSelectAll();
    void SelectInvert();
    void CheckedAll();
    void UnCheckedAll();
    void CheckedInvert();

    // TableMaxSize 0, or a positive maximum reached.
    bool TableIsFull() const;
    // At a positive minimum size, or without a positive minimum and without rows.
    bool TableIsEmpty() const;
    bool TableIsReallyEmpty() const { return Count() == 0; }
    bool TableIsMinimalSize() const;

    Integer TableSize() const { return Count(); }
    // Grows with Add and InitNewItem, shrinks from the end; see the rules in the definition.
    void SetTableSize(Integer Value);
    // -1: no limit; 0: no row may be added.
    Integer TableMaxSize() const { return FTableMaxSize; }
    void SetTableMaxSize(Integer Value);
    Integer TableMinSize() const { return FTableMinSize; }
    void SetTableMinSize(Integer Value);
    // The saved copy's row count while one is linked and used, else the count stored at the last save.
    Integer SavedTableSize() const;
    void SetSavedTableSize(Integer Value);

    TDateTime LastChanged() const { return FChangedTimeStamp; }
    TDateTime LastValuesChanged() const { return FValueChangedTimeStamp; }

    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool Value);
    // Always false without rows.
    bool Modified() const;
    void SetModified(bool Value) { FModified = Value; }
    bool AutoUnitDimByUnitCode() const { return FAutoUnitByUnitCodeOn; }
    void SetAutoUnitDimByUnitCode(bool Value);
    bool AutoRemoveEmptyItemsBeforeCheckTable() const { return FAutoRemoveEmptyItemsBeforeCheck; }
    void SetAutoRemoveEmptyItemsBeforeCheckTable(bool Value) { FAutoRemoveEmptyItemsBeforeCheck = Value; }
    // Kept and copied for the tables built on this one; the model itself adds rows without a key.
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }

    TCustomUnitCodeTableComp* UnitCodeTableComp() const { return FUnitCodeToUnitStrConverter; }
    void SetUnitCodeTableComp(TCustomUnitCodeTableComp* Value);

    TBaseTableAutoTableCheckSettings* AutoTableCheckSettings() const { return FAutoTableCheckSettings.get(); }
    // The verdict of the last automatic check (an empty table passes it).
    bool TableCheckIsOkAtAutoTableChecking() const { return FTableCheckIsOkATAutoTableChecking; }
    Integer TableCheckErrorCode() const { return FTableCheckErrorCode; }
    TTableCheckError TableCheckError() const { return FTableCheckError; }

    TBaseTableItems* SavedTableItems() const { return FSavedTableItems; }
    // Links another table as the saved copy (not owned); a change the copy reports is a change of this one.
    void SetSavedTableItems(TBaseTableItems* Table);
    bool UsedSavedTableItems() const { return FUsedSavedTableItems; }

    // An empty table is valid only when the check settings say so; otherwise every row must hold a valid
    // value.
    bool Valid() const;

    void Assign(TPersistent* Source) override;

    void RegisterLink(TBaseTableEventLinks* Link) { FEventLinks.Register(Link); }
    void UnRegisterLink(TBaseTableEventLinks* Link) { FEventLinks.UnRegister(Link); }

    // A pair code for two neighbouring rows (Next null: the row alone); bit 7 is ignored. 0 in order,
    // 1 the first row is zero, 7/8 inputs not rising/falling, 11/12 outputs not rising/falling, 14 an error
    // a check hook explains; the other codes are undefined errors.
    virtual Byte CheckItemPair(TBaseTableItem* Prev, TBaseTableItem* Next) = 0;
    // Gives a new row the table's unit texts and codes; false for null.
    virtual bool InitNewItem(TBaseTableItem* Item) = 0;
    // Rows differ when their numbers differ; descendants compare their values too.
    virtual bool ItemsAreDifferent(const TBaseTableItem* A, const TBaseTableItem* B) const;
    virtual bool GetTableItemsValidState() const;
    virtual bool GetTableItemsChangedState() const;
    virtual bool GetTableItemsInsecureState() const { return FTableItemsInsecureState; }
    virtual bool TableCheckIsOk(TTableCheckError& Error, bool SelectFirstWrongItem);
    bool TableCheckIsOk(bool SelectFirstWrongItem);
    // Same row count and no pair of rows at one position that differ.
    virtual bool TablesCompareIsOk(const TBaseTableItems* A, const TBaseTableItems* B) const;
    bool TablesCompareIsOk(const TBaseTableItems* B) const { return TablesCompareIsOk(this, B); }
    // With the saved copy; false when none is linked.
    bool TablesCompareIsOk() const { return FSavedTableItems && TablesCompareIsOk(this, FSavedTableItems); }
    virtual bool SetTableAllItemsValueToSaved();
    virtual bool SetTableAllItemsValueOkSaved();

    TBaseTableItemChangedEvent OnItemChanged;
    TBaseTableItemChangedEvent OnItemAdd;
    TBaseTableItemDelEvent OnItemDel;
    TBaseTableItemSelectedEvent OnItemSelected;
    TNotifyEvent OnChanged;
    TNotifyEvent OnBeginUpdate;
    TNotifyEvent OnEndUpdate;
    TNotifyEvent OnEnabledStateChanged;
    TBaseTableCheckTableIsOkBeforeEvent OnCheckTableBeforeSelfCheck;
    TBaseTableCheckTableIsOkEvent OnCheckTableAfterSelfCheck;

protected:
    void DoBeginUpdate() override;
    void DoEndUpdate() override;
    // Runs the automatic check when it is on and the table is valid, then tells the observers.
    void DoChanged() override;
    virtual void DoItemSelected(TBaseTableItem* Item);

    void Update(TCollectionItem* Item) override;
    void Notify(TCollectionItem* Item, TCollectionNotification Action) override;

private:
    friend class TBaseTableItem;
    void AutoTableCheckSettingsChanged();
    void SavedTableItemsChanged();
    // Steps 5 and 6 of the check: the rows' own verdict.
    bool CheckRows(TTableCheckError& Error, TBaseTableItem*& WrongItem);
    template <class F>
    void ForEachRowInUpdate(F&& Visit);
    template <class Pred>
    void DeleteRowsWhere(Pred Predicate);

    TEventLinkList FEventLinks;
    Integer FTableMaxSize = -1;
    Integer FTableMinSize = 0;
    Integer FSavedTableSize = 0;
    TDateTime FChangedTimeStamp = 0;
    TDateTime FValueChangedTimeStamp = 0;
    bool FEnabled = true;
    bool FModified = false;
    bool FAutoUnitByUnitCodeOn = false;
    bool FAutoRemoveEmptyItemsBeforeCheck = true;
    TDuplicates FDuplicates = dupIgnore;
    Integer FTableCheckErrorCode = 0;
    TTableCheckError FTableCheckError = tce_NoError;
    bool FTableItemsValidState = true;
    bool FTableItemsChangedState = false;
    bool FTableItemsInsecureState = false;
    TOwnedPtr<TBaseTableAutoTableCheckSettings> FAutoTableCheckSettings;
    bool FTableCheckIsOkATAutoTableChecking = true;
    bool FAutoTableCheckingProgress = false;
    TCustomUnitCodeTableComp* FUnitCodeToUnitStrConverter = nullptr;
    TBaseTableItems* FSavedTableItems = nullptr;
    TOwnedPtr<TBaseTableEventLinks> FSavedTableItemsLink;
    bool FUsedSavedTableItems = true;
    bool FDestroying = false;
};

// ---------------------------------------------------------------------------------------------------------
// A component that owns one table, so that forms can place it; descendants make the table
// (CreateBaseTableItems) and their file readers and writers report through the load and save events.
class TCustomBaseTableHolder : public TMyComponent
{
public:
    explicit TCustomBaseTableHolder(TComponent* AOwner) : TMyComponent(AOwner) {}
    ~TCustomBaseTableHolder() override;
    // Makes the table through the descendant's factory.
    void AfterConstruction() override;

    TBaseTableItems* BaseTableItems() const { return FBaseTableItems; }

    virtual bool GetEnabled() const;
    virtual void SetEnabled(bool Value);
    virtual void RegisterLink(TBaseTableEventLinks* Link);
    virtual void UnRegisterLink(TBaseTableEventLinks* Link);

    TCustomUnitCodeTableComp* UnitCodeTableComp() const;
    void SetUnitCodeTableComp(TCustomUnitCodeTableComp* Value);

    // From another table holder only Enabled.
    void Assign(TPersistent* Source) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    void DoLoadStart();
    void DoLoadProgressItems(Integer TotalSize, Integer ProgressPoz);
    void DoLoadComplete(Integer NumberOfItems);
    void DoSaveStart();
    void DoSaveProgressItems(Integer TotalSize, Integer ProgressPoz);
    void DoSaveComplete(Integer NumberOfItems);

    TNotifyEvent OnLoadStart;
    TBaseTableHolderProgressEvent OnLoadProgressItems;
    TBaseTableHolderLoadSavedCompleteEvent OnLoadComplete;
    TNotifyEvent OnSaveStart;
    TBaseTableHolderProgressEvent OnSaveProgressItems;
    TBaseTableHolderLoadSavedCompleteEvent OnSaveComplete;

protected:
    virtual TBaseTableItems* CreateBaseTableItems() = 0;

    TBaseTableItems* FBaseTableItems = nullptr;
};

class TBaseTableHolder : public TCustomBaseTableHolder
{
public:
    using TCustomBaseTableHolder::TCustomBaseTableHolder;

    bool Enabled() const { return GetEnabled(); }
    // Assigns the given table into the owned one.
    void SetBaseTableItems(TBaseTableItems* Value);

protected:
    // No table at this level; descendants make theirs.
    TBaseTableItems* CreateBaseTableItems() override { return nullptr; }
};
