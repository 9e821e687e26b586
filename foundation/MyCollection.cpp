/*
 * Keeps an ordered list of items on top of TCollection, answering a bad index with null or false
 * instead of an error. Items are added at the end and then moved into place, and sorting also
 * works through such index moves. BeginUpdate and EndUpdate nest through a shared counter, while
 * Update sets a flag that the outermost EndUpdate reads to decide on a closing DoChanged.
 */
#include "foundation/MyCollection.h"

#include "platform/Exceptions.h"

void TMyBaseComponent::AssignTo(TPersistent* Dest)
{
    // Assigning to another TMyBaseComponent succeeds without copying anything; other targets go on
    // to the inherited handling.
    if (dynamic_cast<TMyBaseComponent*>(Dest))
        return;
    TComponent::AssignTo(Dest);
}

// ---------------------------------------------------------------------------------------------------------
TMyCollection::TMyCollection(const TMyCollectionItemClass& ItemClass)
    : TCollection(ItemClass), FMyCollectionItemClass(ItemClass)
{
}

TMyCollectionItem* TMyCollection::Add()
{
    // The unchecked cast holds only while the item class given to the constructor creates
    // TMyCollectionItem objects.
    return static_cast<TMyCollectionItem*>(TCollection::Add());
}

TMyCollectionItem* TMyCollection::Insert(int Index)
{
    TMyCollectionItem* item = Add();
    item->SetIndex(Index);
    return item;
}

bool TMyCollection::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        return false;
    TCollection::Delete(Index);
    return true;
}

TMyCollectionItem* TMyCollection::GetItem(int Index) const
{
    if (Index < 0 || Index >= Count())
        return nullptr;
    return static_cast<TMyCollectionItem*>(TCollection::GetItem(Index));
}

void TMyCollection::SetItem(int Index, TCollectionItem* Value)
{
    // Copies the content into the item already there, which keeps its place; an index out of range
    // is ignored.
    if (TMyCollectionItem* item = GetItem(Index))
        item->Assign(Value);
}

TMyCollectionItem* TMyCollection::FirstItem() const
{
    return GetItem(0);
}

TMyCollectionItem* TMyCollection::LastItem() const
{
    // In an empty collection the index is -1, which GetItem answers with null.
    return GetItem(Count() - 1);
}

TMyCollectionItem* TMyCollection::FindItemID(int ID) const
{
    return static_cast<TMyCollectionItem*>(TCollection::FindItemID(ID));
}

bool TMyCollection::MoveItem(TMyCollectionItem* Item, int NewIndex)
{
    // An item of another collection would move there while this one reported the change.
    if (!Item || Item->Collection() != this)
        return false;
    if (NewIndex < 0 || NewIndex >= Count() || Item->Index() == NewIndex)
        return false;
    Item->SetIndex(NewIndex);
    Changed();
    return true;
}

bool TMyCollection::MoveItem(int FromIndex, int ToIndex)
{
    return MoveItem(GetItem(FromIndex), ToIndex);
}

void TMyCollection::Sort()
{
    if (Count() < 2)
        return;
    QuickSort(0, Count() - 1);
}

void TMyCollection::QuickSort(int L, int R)
{
    // P follows the pivot item through the swaps. The scans also stop at the ends of the range: with a
    // consistent order they never get there, but a comparison that is not one must not walk off the list.
    int I = 0;
    do {
        I = L;
        int J = R;
        int P = (L + R) / 2;
        do {
            while (I < R && CompareItems(GetItem(I), GetItem(P)) < 0)
                ++I;
            while (J > L && CompareItems(GetItem(J), GetItem(P)) > 0)
                --J;
            if (I <= J) {
                if (I != J) {
                    // A swap made of two moves, so that each step is reported like any other move.
                    TMyCollectionItem* itemI = GetItem(I);
                    // Both pointers are needed before the first move, which shifts the positions:
                    // with A B C D, I = 1 and J = 3, moving B gives A C D B, then moving D to 1
                    // gives A D C B.
                    TMyCollectionItem* itemJ = GetItem(J);
                    itemI->SetIndex(J);
                    itemJ->SetIndex(I);
                }
                if (P == I)
                    P = J;
                else if (P == J)
                    P = I;
                ++I;
                --J;
            }
        } while (I <= J);
        if (L < J)
            QuickSort(L, J);
        // The left part is sorted by recursion, the right part by another round of this loop.
        L = I;
    } while (I < R);
}

int TMyCollection::CompareItems(TMyCollectionItem* Item1, TMyCollectionItem* Item2)
{
    return 0;
}

void TMyCollection::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TMyCollection*>(Source);
    if (!source) {
        TCollection::Assign(Source);
        return;
    }
    // Clearing first would leave nothing to copy.
    if (source == this)
        return;
    BeginUpdate();
    try {
        Clear();
        for (int i = 0; i < source->Count(); ++i)
            Add()->Assign(source->GetItem(i));
    } catch (...) {
        // Without this a failed copy would leave the counter raised; items copied so far remain.
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TMyCollection::BeginUpdate()
{
    if (FUpdateCount == 0) {
        FChanged = false;
        DoBeginUpdate();
    }
    ++FUpdateCount;
}

void TMyCollection::EndUpdate()
{
    if (FUpdateCount <= 0)
        return;
    --FUpdateCount;
    // After two BeginUpdate calls the first EndUpdate only lowers the counter to 1.
    if (FUpdateCount == 0) {
        if (FChanged)
            DoChanged();
        FChanged = false;
        DoEndUpdate();
    }
}

void TMyCollection::Update(TCollectionItem* Item)
{
    FChanged = true;
    DoChanged();
}

void TMyCollection::Error(const QString& Msg, int Data)
{
    QString text = Msg;
    const int at = text.indexOf(QLatin1String("%d"));
    // Only the first "%d" is filled in; without one, Data is dropped.
    if (at >= 0)
        text.replace(at, 2, QString::number(Data));
    throw EListError(text);
}
