// The item with change tracking from which every list item of the program derives, and its collection.
#pragma once

#include "foundation/MyCollection.h"

// While one lives, the items changed on this thread take their change time from it instead of reading the
// clock for each: a file load changes a quarter million items, and the clock can be slow to read. Renew()
// reads the clock again (a load does so whenever it gives the window a turn, so that items changed in the
// turn, and those after it, carry the time of then). Scopes nest; the inner one holds until it ends.
class TSharedChangeStamp
{
public:
    TSharedChangeStamp();
    ~TSharedChangeStamp();
    TSharedChangeStamp(const TSharedChangeStamp&) = delete;
    TSharedChangeStamp& operator=(const TSharedChangeStamp&) = delete;

    void Renew();

private:
    TDateTime FNow;
    const TDateTime* FPrevious;
};

// Changes made inside the item's update bracket only set flags and stamp the time; the outermost EndUpdate
// reports once: as a value change when the value changed, otherwise as a plain change. Time stamps are 0
// until the item first changes.
class TBaseItem : public TMyCollectionItem
{
public:
    explicit TBaseItem(TCollection* Collection) : TMyCollectionItem(Collection) {}

    // Sets the field defaults (InitValues) before the item joins its collection, so that the collection's
    // addition and change notifications already see them.
    void AfterConstruction() override;
    // Tells the observers (DoBeforeDestroy) while the item is whole and still in its collection.
    void BeforeDestruction() override;

    // Marks the change and stamps the time; reports to the collection only outside the item's bracket.
    void Changed(bool AllItems) override;

    virtual void SetValueOkValid(bool Value);
    virtual bool GetValueOkValid() const;
    bool ValueOkValid() const { return GetValueOkValid(); }

    virtual void BeginUpdate();
    virtual void EndUpdate();
    bool UpdateInProgress() const { return FUpdateCount > 0; }
    int UpdateCount() const { return FUpdateCount; }

    TDateTime LastChangedTimeStamp() const { return FLastChangedTimeStamp; }
    TDateTime LastValueChangedTimeStamp() const { return FLastValueChangedTimeStamp; }
    // Store a stamp as given, without any notification (readers restore stored stamps with them).
    void SetLastChangedTimeStamp(TDateTime Value) { FLastChangedTimeStamp = Value; }
    void SetLastValueChangedTimeStamp(TDateTime Value) { FLastValueChangedTimeStamp = Value; }

    // Into another TBaseItem: validity and both stamps, then Dest->Changed(false). Descendants copy their
    // own fields and call this one.
    void AssignTo(TPersistent* Dest) override;
    // "Item_03"; "Item_xx" outside a collection.
    QString GetDisplayName() const override;

protected:
    // Field defaults; descendants set theirs and call the inherited one.
    virtual void InitValues();
    virtual void DoBeforeDestroy() {}
    // Descendants call it after their value changed, then tell their observers.
    virtual void DoValueChanged();
    virtual void DoValidChanged();
    virtual void DoBeginUpdate() {}
    virtual void DoEndUpdate() {}

    int FUpdateCount = 0;
    bool FAnyChanged = false;
    bool FValueChanged = false;
    bool FValidChanged = false;
    bool FValueOkValid = false;
    TDateTime FLastChangedTimeStamp = 0;
    TDateTime FLastValueChangedTimeStamp = 0;
};

// The collection of TBaseItem entries; descendants add their observers and events.
class TBaseItems : public TMyOwnedCollection
{
public:
    TBaseItems(TPersistent* AOwner, const TMyCollectionItemClass& ItemClass) : TMyOwnedCollection(AOwner, ItemClass) {}
};
