/*
 * Stores the steps of a queue as collection items, each holding a type, a command number, optional
 * callbacks and the outcome of its run. The add and insert operations create an item through the
 * collection and then fill it in. The Execute operations set the executed mark and call the
 * matching callback, while the outcome arrives separately through SetErrorCode.
 * IsAllItemExecuteSuccessed judges the queue by those error codes, not by the executed marks.
 */
#include "transport/SimpleCmdItems.h"

TSimpleCmdItem::TSimpleCmdItem(TCollection* Collection) : TCollectionItem(Collection) {}

void TSimpleCmdItem::SetItemType(TSimpleCmdItemType Value)
{
    if (Value == FItemType)
        return;
    FItemType = Value;
    Changed(false);
}

void TSimpleCmdItem::SetCmdNum(Word Value)
{
    if (Value == FCmdNum)
        return;
    FCmdNum = Value;
    Changed(false);
}

Integer TSimpleCmdItem::QueryPValue() const
{
    // The mark is mutable so that this const getter can set it. Reading the parameter just to
    // display it would therefore make an unsent step look executed.
    FExecuted = true;
    return FQueryPValue;
}

void TSimpleCmdItem::SetQueryPValue(Integer Value)
{
    if (Value == FQueryPValue)
        return;
    FQueryPValue = Value;
    Changed(false);
}

void TSimpleCmdItem::SetErrorCode(Integer Value)
{
    if (Value == FErrorCode)
        return;
    FErrorCode = Value;
    Changed(false);
}

bool TSimpleCmdItem::ExecuteQueryFnc()
{
    // Marked before the call, because the item may no longer exist when the function returns;
    // nothing after the call may touch a member.
    FExecuted = true;
    // A copy: the function may clear the queue and with it this item.
    const TQFunctionType fnc = FQueryFnc;
    return fnc ? fnc() : false;
}

Integer TSimpleCmdItem::ExecuteControlFnc()
{
    FExecuted = true;
    const TControlFunctionType fnc = FControlFnc;
    // Without a function the result is -1000, which is neither 0 nor 1 and so falls under the
    // values that stop the queue.
    return fnc ? fnc() : NoControlFnc;
}

Integer TSimpleCmdItem::ExecuteEndFnc()
{
    FExecuted = true;
    const TEndFunctionType fnc = FEndFnc;
    return fnc ? fnc() : NoEndFnc;
}

void TSimpleCmdItem::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TSimpleCmdItem*>(Dest);
    if (!dest) {
        TCollectionItem::AssignTo(Dest);
        return;
    }
    // The fields are written directly instead of through the setters, so the destination reports
    // one change after all values are in place.
    dest->FItemType = FItemType;
    dest->FCmdNum = FCmdNum;
    dest->FQueryFnc = FQueryFnc;
    dest->FControlFnc = FControlFnc;
    dest->FEndFnc = FEndFnc;
    dest->FExecuted = FExecuted;
    dest->FQueryPValue = QueryPValue();
    dest->FErrorCode = FErrorCode;
    dest->Changed(false);
}

// ---------------------------------------------------------------------------------------------------------

TSimpleCmdItems::TSimpleCmdItems(TPersistent* AOwner)
    : TCollection(TCollectionItemClass::Of<TSimpleCmdItem>()), FOwner(AOwner)
{
}

TSimpleCmdItem* TSimpleCmdItems::GetItem(int Index) const
{
    if (Index < 0 || Index >= Count())
        return nullptr;
    // The cast holds because the constructor registers TSimpleCmdItem as the item class of this
    // collection.
    return static_cast<TSimpleCmdItem*>(TCollection::GetItem(Index));
}

void TSimpleCmdItems::SetItem(int Index, TSimpleCmdItem* Value)
{
    if (TSimpleCmdItem* item = GetItem(Index))
        item->Assign(Value);
}

TSimpleCmdItem* TSimpleCmdItems::Add()
{
    return static_cast<TSimpleCmdItem*>(TCollection::Add());
}

TSimpleCmdItem* TSimpleCmdItems::Insert(int Index)
{
    // Index equal to Count() is allowed and appends, which is what AddNewCmdItem and
    // AddNewControlItem rely on.
    if (Index < 0 || Index > Count())
        return nullptr;
    return static_cast<TSimpleCmdItem*>(TCollection::Insert(Index));
}

TSimpleCmdItem* TSimpleCmdItems::AddNewCmdItem(Word aCmdNum, TQFunctionType aQueryFnc, Integer aQueryPValue)
{
    return InsertNewCmdItem(Count(), aCmdNum, std::move(aQueryFnc), aQueryPValue);
}

TSimpleCmdItem* TSimpleCmdItems::InsertNewCmdItem(int aIndex, Word aCmdNum, TQFunctionType aQueryFnc,
                                                  Integer aQueryPValue)
{
    TSimpleCmdItem* item = Insert(aIndex);
    // A bad index ends here, before any field is set, and the passed function is dropped.
    if (!item)
        return nullptr;
    item->SetItemType(SCmdIt_QueryFnc);
    item->SetCmdNum(aCmdNum);
    item->SetQueryFnc(std::move(aQueryFnc));
    item->SetQueryPValue(aQueryPValue);
    return item;
}

TSimpleCmdItem* TSimpleCmdItems::AddNewControlItem(Word aCmdNum, TControlFunctionType aControlFnc)
{
    return InsertNewControlItem(Count(), aCmdNum, std::move(aControlFnc));
}

TSimpleCmdItem* TSimpleCmdItems::InsertNewControlItem(int aIndex, Word aCmdNum, TControlFunctionType aControlFnc)
{
    TSimpleCmdItem* item = Insert(aIndex);
    if (!item)
        return nullptr;
    item->SetItemType(SCmdIt_ControlFnc);
    item->SetCmdNum(aCmdNum);
    item->SetControlFnc(std::move(aControlFnc));
    return item;
}

TSimpleCmdItem* TSimpleCmdItems::AddNewEndItem(Word aCmdNum, TEndFunctionType aEndFnc, TControlFunctionType aControlFnc,
                                               TQFunctionType aQueryFnc, Integer aQueryPValue)
{
    // Closing steps can only be appended here. The item may carry all three functions, but its
    // type stays SCmdIt_EndFnc, so the success test passes over it.
    TSimpleCmdItem* item = Add();
    if (!item)
        return nullptr;
    item->SetItemType(SCmdIt_EndFnc);
    item->SetCmdNum(aCmdNum);
    item->SetEndFnc(std::move(aEndFnc));
    item->SetControlFnc(std::move(aControlFnc));
    item->SetQueryFnc(std::move(aQueryFnc));
    item->SetQueryPValue(aQueryPValue);
    return item;
}

bool TSimpleCmdItems::IsAllItemExecuteSuccessed() const
{
    if (Count() == 0)
        return false;
    for (int i = 0; i < Count(); ++i) {
        const TSimpleCmdItem* item = GetItem(i);
        // ErrorCode starts at -1, so a query step still without an answer counts as failed.
        // Control and closing steps are ignored: a queue made only of those gives true.
        if (item->ItemType() == SCmdIt_QueryFnc && item->ErrorCode() != 0)
            return false;
    }
    return true;
}
