// The device parameters that a maker device has read in every polling cycle besides its measured values
// (an echo amplitude, a totaliser...): one row per parameter with its number, caption, last value and unit,
// group and flags. The driver's polling batch reads the marked rows and writes the values back; windows list
// the rows and let the user mark them. The table travels in an XML node between sessions.
#pragma once

#include "foundation/BaseEventLink.h"
#include "foundation/BaseItem.h"

#include <QString>
#include <functional>

namespace pugi {
class xml_node;
}

class TPollingParamItem;

using TPollingParamItemChangedEvent = std::function<void(TObject* Sender, int ItemIndexID)>;
using TPollingParamItemEvent = std::function<void(TObject* Sender, TPollingParamItem* Item)>;

// Observer record of a polling-parameter table. OnChanged, OnBeginUpdate and OnEndUpdate are the base
// record's; OnEnabledStateChanged is the name the windows know the base's OnEnabledChanged by.
class TPollingParamTableEventLinks : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;

    TNotifyEvent& OnEnabledStateChanged = OnEnabledChanged;
    TPollingParamItemEvent OnItemChanged;
    TPollingParamItemEvent OnItemAdd;
    TPollingParamItemEvent OnItemDel;
    TPollingParamItemEvent OnItemSelected;
};

// One polled parameter. Setters store a differing value and report it: Value as a value change, the others
// as a plain change; outside the row's update bracket the row's OnChanged follows with its index.
class TPollingParamItem : public TBaseItem
{
public:
    explicit TPollingParamItem(TCollection* Collection) : TBaseItem(Collection) {}

    bool Selected() const { return FSelected; }
    // Also tells the table's item-selected records.
    void SetSelected(bool Value);
    // The user wants this parameter polled.
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    // The row takes part in transfers to and from the device.
    bool UplDwnl() const { return FUplDwnl; }
    void SetUplDwnl(bool Value);
    // Value holds a value read from the device in the last polling cycle.
    bool ValidValue() const { return FValidValue; }
    void SetValidValue(bool Value);
    // Device parameter number (0-101 for the maker parameter table); -1 none.
    Integer NumberID() const { return FNumberID; }
    void SetNumberID(Integer Value);
    double Value() const { return FValue; }
    void SetValue(double Value);
    Integer ValueUnitCode() const { return FValueUnitCode; }
    void SetValueUnitCode(Integer Value);
    const QString& ValueUnitStr() const { return FValueUnitStr; }
    void SetValueUnitStr(const QString& Value);
    const QString& CaptionName() const { return FCaptionName; }
    void SetCaptionName(const QString& Value);
    Integer GroupID() const { return FGroupID; }
    void SetGroupID(Integer Value);

    void Changed(bool AllItems) override;
    // Every field but OnChanged, then the base part.
    void AssignTo(TPersistent* Dest) override;

    TPollingParamItemChangedEvent OnChanged;

protected:
    void InitValues() override;

private:
    bool FSelected = false;
    bool FChecked = true;
    bool FUplDwnl = false;
    bool FValidValue = false;
    Integer FNumberID = -1;
    double FValue = 0;
    Integer FValueUnitCode = 0;
    QString FValueUnitStr;
    QString FCaptionName;
    Integer FGroupID = -1;
};

// The rows. Notifications go to the registered records in registration order, then to the table's own
// event: OnItemAdd and OnItemDel for a row that joins or leaves (Modified then set), OnItemChanged for a
// changed row (Modified set), OnItemSelected, OnBeginUpdate/OnEndUpdate at the outermost bracket, OnChanged
// for a change outside the bracket (once at its end for changes inside), OnEnabledStateChanged.
class TPollingParamItems : public TBaseItems
{
public:
    explicit TPollingParamItems(TPersistent* AOwner);

    void BeforeDestruction() override;

    TPollingParamItem* GetItem(int Index) const { return static_cast<TPollingParamItem*>(TBaseItems::GetItem(Index)); }
    TPollingParamItem* Items(int Index) const { return GetItem(Index); }
    TPollingParamItem* Add() { return static_cast<TPollingParamItem*>(TBaseItems::Add()); }
    TPollingParamItem* Insert(int Index) { return static_cast<TPollingParamItem*>(TBaseItems::Insert(Index)); }
    TPollingParamItem* FirstItem() const { return GetItem(0); }
    TPollingParamItem* LastItem() const { return GetItem(Count() - 1); }

    // The first row with that number; null when none.
    TPollingParamItem* FoundItem(Integer aParameterNumID) const;
    // A new row copied from aOtherItem; false for none.
    bool AddFromOtherItem(TPollingParamItem* aOtherItem);
    // A new row filled in its own bracket (valid); null when a row with that number exists.
    TPollingParamItem* AddNewItem(Integer aParameterNumID, const QString& aParameterCaptionName, double aValue,
                                  Integer aValueUnitCode, const QString& aValueUnitStr, Integer aGroupID = -1);
    TPollingParamItem* AddNewItem(Integer aParameterNumID, double aValue, Integer aValueUnitCode,
                                  const QString& aValueUnitStr, Integer aGroupID = -1);
    TPollingParamItem* InsertNewItem(int aIndex, Integer aParameterNumID, const QString& aParameterCaptionName,
                                     double aValue, Integer aValueUnitCode, const QString& aValueUnitStr,
                                     Integer aGroupID = -1);
    TPollingParamItem* InsertNewItem(int aIndex, Integer aParameterNumID, double aValue, Integer aValueUnitCode,
                                     const QString& aValueUnitStr, Integer aGroupID = -1);
    // The row of that number (a new one when AddNewItemAtUpdate) takes the value; a unit code of 0 or more
    // sets code and text, -2 or less only the text, -1 leaves the unit. False when there is no row.
    bool UpdateItem(Integer aParameterNumID, const QString& aParameterCaptionName, double aValue,
                    Integer aValueUnitCode, const QString& aValueUnitStr);
    bool UpdateItem(Integer aParameterNumID, double aValue, Integer aValueUnitCode, const QString& aValueUnitStr);
    bool UpdateItemUnit(Integer aParameterNumID, Integer aValueUnitCode, const QString& aValueUnitStr);
    // The row's value as a Single; 0 when missing.
    Single GetValue(Integer aParameterNumID) const;
    QString GetValueUnitStr(Integer aParameterNumID) const;

    // Each inside one update bracket.
    void SelectAll();
    void DeSelectAll();
    void SelectInvert();
    void CheckedAll();
    void UnCheckedAll();
    void CheckedInvert();
    void UplDwnlCheckedAll();
    void UplDwnlUnCheckedAll();
    void UplDwnlCheckInvert();
    // ValidValue of every row.
    void ClearAllItemValidState();
    void SetAllItemValidState();

    bool IsAnyUplDwnlChecked() const;
    int GetSelectedItemCount() const;
    int GetCheckedItemCount() const;
    int GetUplDwnlItemCount() const;

    // From another table, inside one bracket: its rows, AddNewItemAtUpdate and Enabled; Modified then set.
    void Assign(TPersistent* Source) override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool Modified() const { return FModified; }
    // A change is reported as a change of the table.
    void SetModified(bool Value);
    bool AddNewItemAtUpdate() const { return FAddNewItemAtUpdate; }
    void SetAddNewItemAtUpdate(bool Value) { FAddNewItemAtUpdate = Value; }

    // Registering twice keeps one entry.
    void RegisterLink(TPollingParamTableEventLinks* aLink) { FEventLinks.Register(aLink); }
    void UnRegisterLink(TPollingParamTableEventLinks* aLink) { FEventLinks.UnRegister(aLink); }

    void Update(TCollectionItem* Item) override;

    TPollingParamItemEvent OnItemChanged;
    TPollingParamItemEvent OnItemAdd;
    TPollingParamItemEvent OnItemDel;
    TPollingParamItemEvent OnItemSelected;
    TNotifyEvent OnChanged;
    TNotifyEvent OnBeginUpdate;
    TNotifyEvent OnEndUpdate;
    TNotifyEvent OnEnabledStateChanged;

protected:
    void Notify(TCollectionItem* Item, TCollectionNotification Action) override;
    void DoBeginUpdate() override;
    void DoEndUpdate() override;
    void DoChanged() override;

private:
    friend class TPollingParamItem;
    void ItemSelected(TPollingParamItem* aItem);
    void NotifyItem(TPollingParamItemEvent TPollingParamTableEventLinks::*aHandler, const TPollingParamItemEvent& aOwn,
                    TPollingParamItem* aItem);
    template <class F>
    void ForEachItem(F&& aAction);

    TEventLinkList FEventLinks;
    bool FEnabled = true;
    bool FModified = false;
    bool FAddNewItemAtUpdate = false;
};

// The component a maker driver owns: the table and its XML form.
class TPollingParameterHolder : public TMyComponent
{
public:
    explicit TPollingParameterHolder(TComponent* AOwner);
    ~TPollingParameterHolder() override;

    TPollingParamItems* PollingParameterTable() const { return FPollingParameterTable; }
    // Copies the rows of the given table.
    void SetPollingParameterTable(TPollingParamItems* Value);
    // Forwarded to the table.
    bool Enabled() const { return FPollingParameterTable && FPollingParameterTable->Enabled(); }
    void SetEnabled(bool Value);
    // Rows of the last successful XML load; -1 initially and after a failed one.
    Integer LastLoadedPNum() const { return FLastLoadedPNum; }

    // From another holder: its table.
    void Assign(TPersistent* Source) override;
    void RegisterLink(TPollingParamTableEventLinks* aLink) { FPollingParameterTable->RegisterLink(aLink); }
    void UnRegisterLink(TPollingParamTableEventLinks* aLink) { FPollingParameterTable->UnRegisterLink(aLink); }

    // Appends aItemsRootName under aXMLRoot with "RecordCount" and one "Item" per row ("PID", "CaptionName",
    // "Value", "Unit", "UnitCode", "Group"). True when every row was written; false without a root or a name.
    bool AddParametersToXMLNode(pugi::xml_node aXMLRoot, const QString& aItemsRootName);
    // Reads the rows back into aParameterTable, or into the own table when that is null. All or nothing: the
    // rows replace the target's only when as many distinct rows were read as "RecordCount" says.
    bool GetParametersFromXMLNode(pugi::xml_node aXMLRoot, TPollingParamItems* aParameterTable,
                                  const QString& aItemsRootName);

private:
    TPollingParamItems* FPollingParameterTable = nullptr;
    Integer FLastLoadedPNum = -1;
};
