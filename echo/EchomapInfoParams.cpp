/*
 * Keeps a list of numbered parameter entries that either hold their own values or read and write
 * through a bound parameter item. TEchoMapInfoParameters owns the list, fills it from a default
 * table and looks up the binding of its entries by number and digit in the parameter holder it is
 * attached to. Binding runs again when the holder, the list or an entry's number or digit changes.
 * Reports travel from the parameter to the entry, from there to the list's links and events, and
 * on to the owner. Update brackets at entry, list and owner level hold back the change reports,
 * and the owner must drop its bindings before it lets go of a holder.
 */
#include "echo/EchomapInfoParams.h"

#include <QCoreApplication>

#include "foundation/UpdateScope.h"
#include "platform/Exceptions.h"

// ---------------------------------------------------------------------------------------------------------
// TEchoMapInfoParamItem

void TEchoMapInfoParamItem::AfterConstruction()
{
    // FParamLink must exist before the first SetParamItem, which hands it to the parameter. The
    // parameter's value changes come back as changes of this item, and its destruction clears the
    // pointer, so the accessors fall back to the item's own fields.
    FParamLink = CreateOwned<TParamItemEventLink>(this);
    FParamLink->OnValueChanged = [this](TObject*) { DoValueChanged(); };
    FParamLink->OnBeforeDestroy = [this](TObject*) { FParamItem = nullptr; };
    TBaseItem::AfterConstruction();
}

// The link leaves the old parameter before the new one is stored. Left registered, it would still
// pass on the old parameter's values, and the old parameter's destruction would clear the pointer
// to the new one. The method sends no change report itself, so ListChanged can rebind the list
// without setting off another list change from here.
void TEchoMapInfoParamItem::SetParamItem(TBaseParamItem* Value)
{
    if (Value == FParamItem)
        return;
    if (FParamItem)
        FParamItem->UnRegisterLink(FParamLink.get());
    FParamItem = Value;
    if (Value)
        Value->RegisterLink(FParamLink.get());
}

// Number and digit form the lookup key, so a change of either needs a new lookup. It goes through
// the list's owner; in a list with another kind of owner nothing happens and the present binding
// stays.
void TEchoMapInfoParamItem::Rebind()
{
    if (auto* items = dynamic_cast<TEchoMapInfoParamItems*>(Collection()))
        if (auto* owner = dynamic_cast<TEchoMapInfoParameters*>(items->GetOwner()))
            owner->BindItem(this);
}

void TEchoMapInfoParamItem::SetItemNumberID(Integer Value)
{
    if (Value == FItemNumberID)
        return;
    FItemNumberID = Value;
    Rebind();
    Changed(false);
}

void TEchoMapInfoParamItem::SetItemDigit(TParamDigitSType Value)
{
    if (Value == FItemDigit)
        return;
    FItemDigit = Value;
    Rebind();
    Changed(false);
}

// A bound item asks its parameter at each call and keeps no copy. A failed read gives -1.0, the
// same value InitValues stores for an unbound item, so -1.0 alone does not tell the two cases
// apart.
double TEchoMapInfoParamItem::Value() const
{
    if (!FParamItem)
        return FValue;
    double value = -1.0;
    return FParamItem->ReadValueAsDouble(value) ? value : -1.0;
}

QString TEchoMapInfoParamItem::ValueInStr() const
{
    return FParamItem ? FParamItem->ValueInStr() : FValueInStr;
}

QString TEchoMapInfoParamItem::ValueUnit() const
{
    return FParamItem ? FParamItem->ValueUnit() : FValueUnit;
}

// Bound, the unit goes to the parameter and FValueUnit stays as it was; once unbound, the item
// shows that older text again. SetValueUnitCode works the same way.
void TEchoMapInfoParamItem::SetValueUnit(const QString& Value)
{
    if (FParamItem)
        FParamItem->SetValueUnit(Value);
    else
        StoreAndReport(FValueUnit, Value);
}

Byte TEchoMapInfoParamItem::ValueUnitCode() const
{
    return FParamItem ? FParamItem->ValueUnitCode() : FValueUnitCode;
}

void TEchoMapInfoParamItem::SetValueUnitCode(Byte Value)
{
    if (FParamItem)
        FParamItem->SetValueUnitCode(Value);
    else
        StoreAndReport(FValueUnitCode, Value);
}

QString TEchoMapInfoParamItem::Caption() const
{
    return FParamItem ? FParamItem->Caption() : FCaption;
}

// Unlike the units, the caption is also kept in FCaption when it is written through. It therefore
// survives unbinding, and ShownCaption, which reads FCaption, sees it.
void TEchoMapInfoParamItem::SetCaption(const QString& Value)
{
    if (FParamItem) {
        FParamItem->SetCaption(Value);
        FCaption = Value;
        return;
    }
    StoreAndReport(FCaption, Value);
}

bool TEchoMapInfoParamItem::ValueChanged() const
{
    return FParamItem ? FParamItem->ValueChanged() : FValueChangedFlag;
}

// The bound case stores the flag on both sides without a report from this item; StoreAndReport
// serves the unbound case.
void TEchoMapInfoParamItem::SetValueChanged(bool Value)
{
    if (FParamItem) {
        FParamItem->SetValueChanged(Value);
        FValueChangedFlag = Value;
        return;
    }
    StoreAndReport(FValueChangedFlag, Value);
}

Word TEchoMapInfoParamItem::SecurityLevel() const
{
    return BoundWord() ? FParamItem->SecurityLevel() : FSecurityLevel;
}

// Two conditions guard the parameter's word: BoundWord must hold and writing must be enabled.
// Otherwise the new word stays in this item.
void TEchoMapInfoParamItem::WriteWordThrough()
{
    if (BoundWord() && FWriteSecurityLevelValueToParamItemEnabled)
        FParamItem->SetSecurityLevel(FSecurityLevel);
}

// The comparison is with the item's own word, not with the one SecurityLevel returns, so a word
// equal to FSecurityLevel is not written to the parameter again.
void TEchoMapInfoParamItem::SetSecurityLevel(Word Value)
{
    if (Value == FSecurityLevel)
        return;
    FSecurityLevel = Value;
    WriteWordThrough();
    Changed(false);
}

// The mask 0xC000 keeps the two top bits, and the item is read-only when just the read bit is
// left. The initial word 0xC0FF leaves 0xC000, both bits, and so does not count as read-only.
bool TEchoMapInfoParamItem::IsReadOnly() const
{
    return BoundWord() ? FParamItem->IsReadOnly() : (FSecurityLevel & 0xC000) == ParamAccessReadBit;
}

// The fields are set directly, without reports. The number -1 stands for no parameter: ShortName
// returns an empty text for it.
void TEchoMapInfoParamItem::InitValues()
{
    TBaseItem::InitValues();
    FUsedOn = true;
    FChecked = false;
    FUplDwnChecked = false;
    FSelected = false;
    FItemNumberID = -1;
    FItemDigit = pdst_NotSegmented;
    FGroupID = -1;
    FCaption.clear();
    FValue = -1.0;
    FValueInStr.clear();
    FValueUnit.clear();
    FValueUnitCode = 0;
    FValueValid = false;
    FValueChangedFlag = false;
    FSelectedToDownload = false;
    FSecurityLevel = 0xC0FF;
}

// The list is told on deselection as well, so a listener has to ask Selected() for the new state.
// The selection notice is sent after the ordinary change report.
void TEchoMapInfoParamItem::SetSelected(bool Value)
{
    if (Value == FSelected)
        return;
    FSelected = Value;
    Changed(false);
    if (auto* items = dynamic_cast<TEchoMapInfoParamItems*>(Collection()))
        items->DoItemSelected(this);
}

// The result tells whether a bound parameter took the value. An unbound item stores it and still
// returns false. A NaN differs from itself, so storing NaN in an unbound item reports a change at
// each call.
bool TEchoMapInfoParamItem::SetValue(double aValue)
{
    if (FParamItem)
        return FParamItem->WriteValueAsDouble(aValue);
    if (aValue != FValue) {
        FValue = aValue;
        DoValueChanged();
    }
    return false;
}

// Text and number of an unbound item are separate fields: setting one does not convert it into the
// other. As with the number, true means that the value went to a parameter.
bool TEchoMapInfoParamItem::SetValue(const QString& aValue)
{
    if (FParamItem) {
        FParamItem->SetValueInStr(aValue);
        return true;
    }
    if (aValue != FValueInStr) {
        FValueInStr = aValue;
        DoValueChanged();
    }
    return false;
}

// An equal value is skipped only while the item is unbound. A bound item reports validity at each
// call, even when its own flag does not change.
void TEchoMapInfoParamItem::SetValueValid(bool Value)
{
    if (Value == FValueValid && !FParamItem)
        return;
    FValueValid = Value;
    DoValidChanged();
}

// The low eight bits of the word are taken over as set members as they stand; the write and read
// bits become the two all-user members. SetSecurityAccessLevel is the reverse mapping.
TParamAccessLevels TEchoMapInfoParamItem::SecurityAccessLevel() const
{
    const Word word = SecurityLevel();
    TParamAccessLevels set = word & 0xFF;
    if (word & ParamAccessWriteBit)
        set |= ParamAccessLevelBit(paLev_AllUserWriteAccess);
    if (word & ParamAccessReadBit)
        set |= ParamAccessLevelBit(paLev_AllUserReadAccess);
    return set;
}

// Bits 8 to 13 of the item's own word (0x3F00) have no counterpart in the set and are carried
// over; the rest is built anew. With FSecurityLevel 0xC0FF and a Value of 0x0F without the
// all-user members, the result is 0x000F: the low byte is replaced and both top bits are dropped.
void TEchoMapInfoParamItem::SetSecurityAccessLevel(TParamAccessLevels Value)
{
    if (Value == SecurityAccessLevel())
        return;
    Word word = Word(FSecurityLevel & 0x3F00);
    word |= Word(Value & 0xFF);
    if (Value & ParamAccessLevelBit(paLev_AllUserWriteAccess))
        word |= ParamAccessWriteBit;
    if (Value & ParamAccessLevelBit(paLev_AllUserReadAccess))
        word |= ParamAccessReadBit;
    FSecurityLevel = word;
    WriteWordThrough();
    Changed(false);
}

// The number is padded to two digits: 5 with the caption "Dead zone" gives "P05_Dead zone", 70
// without a caption gives "P70". The caption is the bound parameter's when there is one.
QString TEchoMapInfoParamItem::GetDisplayName() const
{
    const QString number = QStringLiteral("P%1").arg(FItemNumberID, 2, 10, QLatin1Char('0'));
    const QString caption = Caption();
    return caption.isEmpty() ? number : number + QLatin1Char('_') + caption;
}

QString TEchoMapInfoParamItem::ShortName() const
{
    if (FItemNumberID < 0)
        return {};
    const QString number = QStringLiteral("P%1").arg(FItemNumberID, 2, 10, QLatin1Char('0'));
    // The letter is the distance from pdst_DigitA, so the values from pdst_DigitA to pdst_DigitD
    // must stay consecutive. Number 5 with pdst_DigitA gives "P05_A"; a digit outside that range
    // gives plain "P05".
    if (FItemDigit >= pdst_DigitA && FItemDigit <= pdst_DigitD)
        return number + QLatin1Char('_') + QLatin1Char(char('A' + int(FItemDigit) - int(pdst_DigitA)));
    return number;
}

// The base class is told even inside an update bracket; only the item's own links wait until
// FUpdateCount is 0.
void TEchoMapInfoParamItem::Changed(bool AllItems)
{
    TBaseItem::Changed(AllItems);
    if (FUpdateCount == 0)
        FEventLinks.Notify(&TBaseEventLink::OnChanged, this);
}

void TEchoMapInfoParamItem::DoBeforeDestroy()
{
    FEventLinks.Notify(&TBaseEventLink::OnBeforeDestroy, this);
}

// The flag is set before anyone is told, so a listener that asks an unbound item for ValueChanged
// already gets true. A value change arriving from the bound parameter takes this path too.
void TEchoMapInfoParamItem::DoValueChanged()
{
    FValueChangedFlag = true;
    TBaseItem::DoValueChanged();
    FEventLinks.Notify(&TBaseItemEventLink::OnValueChanged, this);
}

void TEchoMapInfoParamItem::DoValidChanged()
{
    TBaseItem::DoValidChanged();
    FEventLinks.Notify(&TBaseItemEventLink::OnValidChanged, this);
}

void TEchoMapInfoParamItem::DoBeginUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnBeginUpdate, this);
}

void TEchoMapInfoParamItem::DoEndUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnEndUpdate, this);
}

// The fields are written directly rather than through the setters: SetItemNumberID and
// SetItemDigit would look up a binding through the destination's owner and report each step. The
// binding is taken from the source at the end instead.
void TEchoMapInfoParamItem::AssignTo(TPersistent* Dest)
{
    if (auto* dest = dynamic_cast<TEchoMapInfoParamItem*>(Dest)) {
        dest->FSecurityLevel = FSecurityLevel;
        dest->FUseSecurityLevelSeparetFromParamItem = FUseSecurityLevelSeparetFromParamItem;
        dest->FWriteSecurityLevelValueToParamItemEnabled = FWriteSecurityLevelValueToParamItemEnabled;
        dest->FUsedOn = FUsedOn;
        dest->FChecked = FChecked;
        dest->FUplDwnChecked = FUplDwnChecked;
        dest->FSelected = FSelected;
        dest->FItemNumberID = FItemNumberID;
        dest->FItemDigit = FItemDigit;
        dest->FGroupID = FGroupID;
        dest->FValue = FValue;
        dest->FValueInStr = FValueInStr;
        dest->FValueUnit = FValueUnit;
        dest->FValueUnitCode = FValueUnitCode;
        dest->FCaption = FCaption;
        dest->FValueValid = FValueValid;
        dest->FValueDecimals = FValueDecimals;
        dest->FSelectedToDownload = FSelectedToDownload;
        // The copy reads through the same parameter item, with a link of its own so it never dangles.
        dest->SetParamItem(FParamItem);
    }
    TBaseItem::AssignTo(Dest);
}

// ---------------------------------------------------------------------------------------------------------
// TEchoMapInfoParamItems

namespace {

template <class THandler, class... Args>
void NotifyInfoLinks(const TEventLinkList& aLinks, THandler TEchoMapInfoParamItemsEventLink::*aHandler, Args... aArgs)
{
    aLinks.ForEach<TEchoMapInfoParamItemsEventLink>([&](TEchoMapInfoParamItemsEventLink* link) {
        // The handler is copied before the call, so it stays alive while it runs even if it
        // replaces or clears the handler stored in its link.
        const THandler handler = link->*aHandler;
        if (handler)
            handler(aArgs...);
    });
}

} // namespace

TEchoMapInfoParamItems::TEchoMapInfoParamItems(TPersistent* AOwner)
    : TBaseItems(AOwner, TMyCollectionItemClass::Of<TEchoMapInfoParamItem>())
{
}

// FDestroying has to be set before the base class starts tearing down, because Update, Notify and
// DoChanged test it to keep quiet from then on.
void TEchoMapInfoParamItems::BeforeDestruction()
{
    FDestroying = true;
    TBaseItems::BeforeDestruction();
}

void TEchoMapInfoParamItems::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    FEventLinks.Notify(&TBaseEventLink::OnEnabledChanged, this);
    if (OnEnabledStateChanged)
        OnEnabledStateChanged(this);
}

// A duplicate is the same number with the same digit; one number may occur with several digits.
// Unless dupAccept is set, the pair must not be in the list yet.
bool TEchoMapInfoParamItems::MayAdd(Integer aNumber, TParamDigitSType aDigit) const
{
    return FDuplicates == dupAccept || Count() == 0 || !FindItemByParamNumberIDAndDigitType(aNumber, aDigit);
}

TEchoMapInfoParamItem* TEchoMapInfoParamItems::AddNew(Integer aParamItemNumberID, TParamDigitSType aParamItemDigit,
                                                      bool aUsedOn, TBaseParamItem* aParamItem, const QString& aCaption,
                                                      Integer aGroupID, Word aSecurityLevel)
{
    return InsertNew(-1, aParamItemNumberID, aParamItemDigit, aUsedOn, aParamItem, aCaption, aGroupID, aSecurityLevel);
}

// A negative aIndex appends, which is how AddNew uses it. A refused duplicate gives null, after a
// call to Error when FDuplicates is dupError. The bracket around the new item holds back its
// OnChanged link notices while it is filled.
TEchoMapInfoParamItem* TEchoMapInfoParamItems::InsertNew(int aIndex, Integer aParamItemNumberID,
                                                         TParamDigitSType aParamItemDigit, bool aUsedOn,
                                                         TBaseParamItem* aParamItem, const QString& aCaption,
                                                         Integer aGroupID, Word aSecurityLevel)
{
    if (!MayAdd(aParamItemNumberID, aParamItemDigit)) {
        if (FDuplicates == dupError)
            Error(QStringLiteral("List does not allow duplicates item ($0%d)"), 0);
        return nullptr;
    }
    auto* item = static_cast<TEchoMapInfoParamItem*>(aIndex < 0 ? TBaseItems::Add() : TBaseItems::Insert(aIndex));
    TUpdateScope<TEchoMapInfoParamItem> scope(item);
    item->SetUsedOn(aUsedOn);
    item->SetItemNumberID(aParamItemNumberID);
    item->SetItemDigit(aParamItemDigit);
    item->SetGroupID(aGroupID);
    // This has to follow the number and the digit: both setters look up a binding through the
    // owner and would replace the parameter passed in. The caption and the security word come
    // later still, so they can reach the parameter.
    item->SetParamItem(aParamItem);
    item->SetValueOkValid(true);
    item->SetCaption(aCaption);
    item->SetSecurityLevel(aSecurityLevel);
    return item;
}

// A duplicate is refused with false here, without the error InsertNew raises for dupError, so
// Assign can skip it and go on.
bool TEchoMapInfoParamItems::AddFromOtherItem(TBaseItem* aOtherItem)
{
    auto* other = dynamic_cast<TEchoMapInfoParamItem*>(aOtherItem);
    if (!other || !MayAdd(other->ItemNumberID(), other->ItemDigit()))
        return false;
    TBaseItems::Add()->Assign(other);
    return true;
}

// The digit is not looked at: among several items with this number the first in list order is
// found. SetUsedOnState, SetAndChangeCaptionValue and SetValueTo therefore act on that one alone.
TEchoMapInfoParamItem* TEchoMapInfoParamItems::FindItemByParamNumberID(Integer aParamNumberID) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->ItemNumberID() == aParamNumberID)
            return GetItem(i);
    return nullptr;
}

TEchoMapInfoParamItem* TEchoMapInfoParamItems::FindItemByParamNumberIDAndDigitType(Integer aParamNumberID,
                                                                                   TParamDigitSType aParamDigit) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->ItemNumberID() == aParamNumberID && GetItem(i)->ItemDigit() == aParamDigit)
            return GetItem(i);
    return nullptr;
}

bool TEchoMapInfoParamItems::SetUsedOnState(Integer aParamItemNumberID, bool aUsedOn)
{
    TEchoMapInfoParamItem* item = FindItemByParamNumberID(aParamItemNumberID);
    if (item)
        item->SetUsedOn(aUsedOn);
    return item != nullptr;
}

bool TEchoMapInfoParamItems::SetAndChangeCaptionValue(Integer aParamItemNumberID, const QString& aCaptionValue)
{
    TEchoMapInfoParamItem* item = FindItemByParamNumberID(aParamItemNumberID);
    if (item)
        item->SetCaption(aCaptionValue);
    return item != nullptr;
}

// True means that an item with the number was found; whether a bound parameter accepted the value
// is not passed on.
bool TEchoMapInfoParamItems::SetValueTo(Integer aParamNumberID, double aValue)
{
    TEchoMapInfoParamItem* item = FindItemByParamNumberID(aParamNumberID);
    if (!item)
        return false;
    TUpdateScope<TEchoMapInfoParamItem> scope(item);
    item->SetValue(aValue);
    return true;
}

bool TEchoMapInfoParamItems::SetValueTo(Integer aParamNumberID, const QString& aValue)
{
    TEchoMapInfoParamItem* item = FindItemByParamNumberID(aParamNumberID);
    if (!item)
        return false;
    TUpdateScope<TEchoMapInfoParamItem> scope(item);
    item->SetValue(aValue);
    return true;
}

namespace {

// Items that are not in use are left out before the predicate is asked, so a checked but unused
// item does not count.
template <class Pred>
int CountUsed(const TEchoMapInfoParamItems* aItems, Pred aPred)
{
    int count = 0;
    for (int i = 0; i < aItems->Count(); ++i)
        if (aItems->GetItem(i)->UsedOn() && aPred(aItems->GetItem(i)))
            ++count;
    return count;
}

} // namespace

int TEchoMapInfoParamItems::GetUsedOnItemCount() const
{
    return CountUsed(this, [](const TEchoMapInfoParamItem*) { return true; });
}

int TEchoMapInfoParamItems::GetCheckedItemCount() const
{
    return CountUsed(this, [](const TEchoMapInfoParamItem* p) { return p->Checked(); });
}

int TEchoMapInfoParamItems::GetDwnlUplCheckedItemCount() const
{
    return CountUsed(this, [](const TEchoMapInfoParamItem* p) { return p->UplDwnChecked(); });
}

int TEchoMapInfoParamItems::GetSelectedToDownloadItemCount() const
{
    return CountUsed(this, [](const TEchoMapInfoParamItem* p) { return p->SelectedToDownload(); });
}

// One list bracket encloses the whole walk, so the list's OnChanged waits until the walk is over.
// The visitor must not add or delete items, since the loop goes by position and a shift would make
// it skip or repeat some.
template <class F>
void TEchoMapInfoParamItems::ForEachInUpdate(bool aUsedOnOnly, F&& aVisit)
{
    TUpdateScope<TEchoMapInfoParamItems> scope(this);
    for (int i = 0; i < Count(); ++i)
        if (!aUsedOnOnly || GetItem(i)->UsedOn())
            aVisit(GetItem(i));
}

// A group number also unchecks the used items of the other groups. On the default list, group 2
// checks 70 to 75 and unchecks 4 to 29, while 31 is not in use and keeps its state. A group of -1
// checks the used items of every group.
void TEchoMapInfoParamItems::CheckedAll(Integer aGroupID)
{
    ForEachInUpdate(
        true, [aGroupID](TEchoMapInfoParamItem* p) { p->SetChecked(aGroupID == -1 || p->GroupID() == aGroupID); });
}

void TEchoMapInfoParamItems::UnCheckedAll()
{
    ForEachInUpdate(true, [](TEchoMapInfoParamItem* p) { p->SetChecked(false); });
}

void TEchoMapInfoParamItems::CheckedInvert()
{
    ForEachInUpdate(true, [](TEchoMapInfoParamItem* p) { p->SetChecked(!p->Checked()); });
}

void TEchoMapInfoParamItems::DwnlUplCheckedAll(Integer aGroupID)
{
    ForEachInUpdate(true, [aGroupID](TEchoMapInfoParamItem* p) {
        p->SetUplDwnChecked(aGroupID == -1 || p->GroupID() == aGroupID);
    });
}

void TEchoMapInfoParamItems::DwnlUplUnCheckedAll()
{
    ForEachInUpdate(true, [](TEchoMapInfoParamItem* p) { p->SetUplDwnChecked(false); });
}

void TEchoMapInfoParamItems::DwnlUplCheckedInvert()
{
    ForEachInUpdate(true, [](TEchoMapInfoParamItem* p) { p->SetUplDwnChecked(!p->UplDwnChecked()); });
}

// Unlike CheckedAll, this leaves items of other groups as they are.
// SetAllSelectedToDownloadStateTo treats groups the same way.
void TEchoMapInfoParamItems::SetValueValidStateAll(Integer aGroupID, bool aValidState)
{
    ForEachInUpdate(true, [&](TEchoMapInfoParamItem* p) {
        if (aGroupID == -1 || p->GroupID() == aGroupID)
            p->SetValueValid(aValidState);
    });
}

void TEchoMapInfoParamItems::SetAllSelectedToDownloadStateTo(Integer aGroupID, bool aNewSelectedToDownloadState)
{
    ForEachInUpdate(true, [&](TEchoMapInfoParamItem* p) {
        if (aGroupID == -1 || p->GroupID() == aGroupID)
            p->SetSelectedToDownload(aNewSelectedToDownloadState);
    });
}

void TEchoMapInfoParamItems::SetAllUsedOnState(bool aAllUsedOn)
{
    // Unused items must be visited here, otherwise an item once switched off could not be switched
    // on again by this method.
    ForEachInUpdate(false, [aAllUsedOn](TEchoMapInfoParamItem* p) { p->SetUsedOn(aAllUsedOn); });
}

void TEchoMapInfoParamItems::SelectAll()
{
    ForEachInUpdate(false, [](TEchoMapInfoParamItem* p) { p->SetSelected(true); });
}

void TEchoMapInfoParamItems::DeSelectAll()
{
    ForEachInUpdate(false, [](TEchoMapInfoParamItem* p) { p->SetSelected(false); });
}

void TEchoMapInfoParamItems::SelectInvert()
{
    ForEachInUpdate(false, [](TEchoMapInfoParamItem* p) { p->SetSelected(!p->Selected()); });
}

void TEchoMapInfoParamItems::DelAllItems()
{
    TUpdateScope<TEchoMapInfoParamItems> scope(this);
    while (Count() > 0)
        Delete(0);
}

void TEchoMapInfoParamItems::DelAllSelectedItems()
{
    TUpdateScope<TEchoMapInfoParamItems> scope(this);
    // Counting down keeps the positions still to be visited unchanged when an item is deleted.
    for (int i = Count() - 1; i >= 0; --i)
        if (GetItem(i)->Selected())
            Delete(i);
}

void TEchoMapInfoParamItems::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TEchoMapInfoParamItems*>(Source);
    if (!source) {
        TBaseItems::Assign(Source);
        return;
    }
    // Without this test, assigning the list to itself would empty it at Clear before anything was
    // copied.
    if (source == this)
        return;
    TUpdateScope<TEchoMapInfoParamItems> scope(this);
    Clear();
    FEnabled = source->FEnabled;
    // The duplicate rule has to be taken over before the items, because AddFromOtherItem applies
    // it. Two items with the same number and digit both arrive under dupAccept; under another rule
    // the second is dropped.
    FDuplicates = source->FDuplicates;
    for (int i = 0; i < source->Count(); ++i)
        AddFromOtherItem(source->GetItem(i));
}

void TEchoMapInfoParamItems::DoBeginUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnBeginUpdate, this);
    if (OnBeginUpdate)
        OnBeginUpdate(this);
}

void TEchoMapInfoParamItems::DoEndUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnEndUpdate, this);
    if (OnEndUpdate)
        OnEndUpdate(this);
}

// Silent inside an update bracket and during destruction. Otherwise the registered links hear of
// the change first, then the list's own event.
void TEchoMapInfoParamItems::DoChanged()
{
    if (UpdateInProgress() || FDestroying)
        return;
    FEventLinks.Notify(&TBaseEventLink::OnChanged, this);
    if (OnChanged)
        OnChanged(this);
}

void TEchoMapInfoParamItems::Update(TCollectionItem* Item)
{
    if (FDestroying)
        return;
    // A null Item, or one of another class, names no single entry, so the item event is skipped
    // and only the base class handles the call.
    if (auto* item = dynamic_cast<TEchoMapInfoParamItem*>(Item)) {
        NotifyInfoLinks(FEventLinks, &TEchoMapInfoParamItemsEventLink::OnItemChanged, static_cast<TObject*>(this),
                        item);
        if (OnItemChanged)
            OnItemChanged(this, item);
    }
    TBaseItems::Update(Item);
}

// Any action other than cnAdded is reported as a deletion. These notices do not wait for the end
// of an update bracket here.
void TEchoMapInfoParamItems::Notify(TCollectionItem* Item, TCollectionNotification Action)
{
    if (FDestroying)
        return;
    auto* item = dynamic_cast<TEchoMapInfoParamItem*>(Item);
    if (Action == cnAdded) {
        NotifyInfoLinks(FEventLinks, &TEchoMapInfoParamItemsEventLink::OnItemAdd, static_cast<TObject*>(this), item);
        if (OnItemAdd)
            OnItemAdd(this, item);
    } else {
        NotifyInfoLinks(FEventLinks, &TEchoMapInfoParamItemsEventLink::OnItemDel, static_cast<TObject*>(this), item);
        if (OnItemDel)
            OnItemDel(this, item);
    }
}

void TEchoMapInfoParamItems::DoItemSelected(TEchoMapInfoParamItem* aItem)
{
    NotifyInfoLinks(FEventLinks, &TEchoMapInfoParamItemsEventLink::OnItemSelected, static_cast<TObject*>(this), aItem);
    if (OnItemSelected)
        OnItemSelected(this, aItem);
}

void TEchoMapInfoParamItems::DoUserSecurityLevelChanged()
{
    FEventLinks.Notify(&TEchoMapInfoParamItemsEventLink::OnUserSecurityLevelChanged, this);
}

// ---------------------------------------------------------------------------------------------------------
// TEchoMapInfoParameters

namespace {

struct TDefaultInfoItem
{
    Integer Number;
    const char* Caption;
    Integer Group;
    bool UsedOn;
};

// The table order becomes the list order. The captions are stored untranslated and serve
// ShownCaption as keys. The numbers match the ParamID_ defaults of TEchoMapParametersInfos, except
// 31, which has no value there and starts unused.
const TDefaultInfoItem kDefaults[] = {
    {4, QT_TRANSLATE_NOOP("TEchoMapInfoParameters", "Max. distance"), 1, true},
    {5, QT_TRANSLATE_NOOP("TEchoMapInfoParameters", "Dead zone"), 1, true},
    {6, QT_TRANSLATE_NOOP("TEchoMapInfoParameters", "Far block"), 1, true},
    {10, QT_TRANSLATE_NOOP("TEchoMapInfoParameters", "4mA value"), 1, true},
    {11, QT_TRANSLATE_NOOP("TEchoMapInfoParameters", "20mA value"), 1, true},
    {29, QT_TRANSLATE_NOOP("TEchoMapInfoParameters", "Treshold"), 1, true},
    {70, QT_TRANSLATE_NOOP("TEchoMapInfoParameters", "Echo count"), 2, true},
    {71, QT_TRANSLATE_NOOP("TEchoMapInfoParameters", "Measured window"), 2, true},
    {72, QT_TRANSLATE_NOOP("TEchoMapInfoParameters", "Echo ampl. in window"), 2, true},
    {73, QT_TRANSLATE_NOOP("TEchoMapInfoParameters", "Echo position in window"), 2, true},
    {74, QT_TRANSLATE_NOOP("TEchoMapInfoParameters", "SNR"), 2, true},
    {75, QT_TRANSLATE_NOOP("TEchoMapInfoParameters", "Block value"), 2, true},
    {31, QT_TRANSLATE_NOOP("TEchoMapInfoParameters", "Sound velocity at 20 degC"), 1, false},
};

} // namespace

// The item's own FCaption is compared, not the bound parameter's caption. The match is exact, so a
// stored caption is no longer translated once its text in kDefaults is changed.
QString TEchoMapInfoParamItem::ShownCaption() const
{
    // The store's own names are translated as they are shown; a name a device's family gave is in the user's
    // language already.
    for (const TDefaultInfoItem& d : kDefaults)
        if (FCaption == QLatin1String(d.Caption))
            return QCoreApplication::translate("TEchoMapInfoParameters", d.Caption);
    return FCaption;
}

TEchoMapInfoParameters::TEchoMapInfoParameters(TComponent* AOwner) : TMyComponent(AOwner)
{
    SetSubComponent(true);
    FItems = CreateOwned<TEchoMapInfoParamItems>(this);
    for (const TDefaultInfoItem& d : kDefaults)
        FItems->AddNew(d.Number, pdst_NotSegmented, d.UsedOn, nullptr, QString::fromLatin1(d.Caption), d.Group, 0xC0FF);
    // Connected after the defaults are in, so that filling the list does not run ListChanged for
    // the added items.
    FItems->OnChanged = [this](TObject*) { ListChanged(); };
    FHolderLink = CreateOwned<TParameterItemsPHV3EventLink>(this);
    FHolderLink->OnChanged = [this](TObject*) { BindAllItems(); };
}

// Detaching in the destructor body happens while FItems and FHolderLink still exist; both are
// needed to unbind the items and to unregister from the holder.
TEchoMapInfoParameters::~TEchoMapInfoParameters()
{
    SetParameterHolder(nullptr);
}

void TEchoMapInfoParameters::SetParameterHolder(TParameterHolderV3* Value)
{
    if (Value == FParameterHolder)
        return;
    if (FParameterHolder) {
        FParameterHolder->UnRegisterLink(FHolderLink.get());
        RemoveFreeNotification(FParameterHolder);
    }
    // BindItem reads FParameterHolder, so with the pointer cleared this pass unbinds the items.
    // They thus let go of the old holder's parameters before the new holder is looked at.
    FParameterHolder = nullptr;
    BindAllItems();
    FParameterHolder = Value;
    if (Value) {
        Value->RegisterLink(FHolderLink.get());
        FreeNotification(Value);
        BindAllItems();
    }
}

// The holder is being freed, so the pointer is cleared first and the rebinding then drops the
// items' parameters. Items whose parameter has already announced its destruction hold null by then
// and are passed over by SetParamItem.
void TEchoMapInfoParameters::Notification(TComponent* AComponent, TOperation Operation)
{
    if (Operation == opRemove && AComponent && AComponent == FParameterHolder) {
        FParameterHolder = nullptr;
        BindAllItems();
    }
    TMyComponent::Notification(AComponent, Operation);
}

// Without a holder, or when the holder has no parameter list, the item is unbound. A parameter set
// by hand with SetParamItem is replaced here as well.
void TEchoMapInfoParameters::BindItem(TEchoMapInfoParamItem* aItem)
{
    if (!aItem)
        return;
    TParameterItemsPHV3* parameters = FParameterHolder ? FParameterHolder->Parameters() : nullptr;
    aItem->SetParamItem(
        parameters ? parameters->GetItemByParamNumberIDAndParamDigitSType(aItem->ItemNumberID(), aItem->ItemDigit())
                   : nullptr);
}

void TEchoMapInfoParameters::BindAllItems()
{
    for (int i = 0; i < FItems->Count(); ++i)
        BindItem(FItems->GetItem(i));
}

// The entries are copied into the existing list; the caller keeps Value, and the links and events
// attached to FItems stay in place.
void TEchoMapInfoParameters::SetEchoMapInfoParameters(TEchoMapInfoParamItems* Value)
{
    if (Value && Value != FItems.get())
        FItems->Assign(Value);
}

void TEchoMapInfoParameters::SetByIndex(int Index, TEchoMapInfoParamItem* Item)
{
    TEchoMapInfoParamItem* own = GetByIndex(Index);
    if (own && Item && own != Item)
        own->Assign(Item);
}

void TEchoMapInfoParameters::SetActualUserTypeAccessLevel(TUserTypeAccessLevel Value)
{
    if (Value == FActualUserTypeAccessLevel)
        return;
    FActualUserTypeAccessLevel = Value;
    // uALev_Special has no word of its own to convert, so the word of the previous level stays
    // until SetActualUserSecurityLevel changes it.
    if (Value != uALev_Special)
        FActualUserSecurityLevel = UserTypeAccessLevelToSecurityLevel(Value);
    ReportUserLevelChanged();
}

// The word can be set directly only at uALev_Special; at the other levels it follows from the
// level and the call is ignored.
void TEchoMapInfoParameters::SetActualUserSecurityLevel(Word Value)
{
    if (FActualUserTypeAccessLevel != uALev_Special || Value == FActualUserSecurityLevel)
        return;
    FActualUserSecurityLevel = Value;
    ReportUserLevelChanged();
}

void TEchoMapInfoParameters::SetCheckOnUserSecurityLevel(bool Value)
{
    if (Value == FCheckOnUserSecurityLevel)
        return;
    FCheckOnUserSecurityLevel = Value;
    ReportUserLevelChanged();
}

void TEchoMapInfoParameters::ReportUserLevelChanged()
{
    FItems->DoUserSecurityLevelChanged();
    if (OnUserSecurityLevelChanged)
        OnUserSecurityLevelChanged(this);
}

// Binding is renewed at once, even inside an update bracket, since an added or renumbered item may
// need another parameter. Only the OnChanged report waits for EndUpdate.
void TEchoMapInfoParameters::ListChanged()
{
    BindAllItems();
    FParamInfoChanged = true;
    FChanged = true;
    if (FUpdateCount == 0 && OnChanged)
        OnChanged(this);
}

void TEchoMapInfoParameters::BeginUpdate()
{
    // ListChanged also sets the flags outside a bracket and does not clear them. Without this
    // reset, an empty bracket would report such an earlier change again.
    if (FUpdateCount == 0) {
        FChanged = false;
        FParamInfoChanged = false;
    }
    ++FUpdateCount;
}

void TEchoMapInfoParameters::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate is ignored, so the count cannot fall below 0.
    if (FUpdateCount <= 0)
        return;
    if (--FUpdateCount > 0)
        return;
    // The flags are copied and cleared before the event, so a handler that changes the list or
    // opens a bracket starts afresh.
    const bool changed = FChanged;
    const bool infoChanged = FParamInfoChanged;
    FChanged = false;
    FParamInfoChanged = false;
    if (changed) {
        if (OnChanged)
            OnChanged(this);
    } else if (infoChanged) {
        ListChanged();
    }
}

void TEchoMapInfoParameters::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TEchoMapInfoParameters*>(Source);
    if (!source) {
        TMyComponent::Assign(Source);
        return;
    }
    if (source == this)
        return;
    // The holder comes first, so that the list change caused by copying the items looks up their
    // parameters in the new holder. Both objects then share that holder; it is not copied.
    SetParameterHolder(source->FParameterHolder);
    FItems->Assign(source->FItems.get());
}
