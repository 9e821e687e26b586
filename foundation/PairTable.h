// What the tables of value pairs with a pair list of their own share (the linearisation table and the
// single-pair echo map): the list with its size limit and resize rules, the built-in unit texts their pairs
// take while unit texts follow unit codes, and the number text that reads back as the very same single.
#pragma once

#include "platform/Classes.h"
#include "platform/SysUtils.h"

#include <QString>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

// The built-in unit text of a HART unit code, empty for a code that has none; 244 gives "dB".
QString PairTableUnitStrByUnitCode(Byte aUnitCode);

// The fewest digits that read back as the very same single, with the given decimal separator and without
// grouping; "NAN", "INF" and "-INF" for the others.
QString SingleToRoundTripText(Single aValue, QChar aDecimalSeparator);
// The same in fixed notation with at least two decimals ("-0.50", "3.125", "1234.50"): the form of the
// pair tables' CSV files, whose two-decimal files of old keep reading while a value never loses a digit it needs.
QString SingleToFixedRoundTripText(Single aValue, QChar aDecimalSeparator);
// The same with the decimal separator of aFormat; aReadBack is the single the text reads back as in aFormat
// (aValue when it does not read), so that a checksum covers what a reader of the file gets.
QString SingleToRoundTripText(Single aValue, const TFormatSettings& aFormat, Single& aReadBack);
// The same text appended to Out as UTF-8, with the same read-back value.
void AppendSingleRoundTripText(std::string& Out, Single aValue, const TFormatSettings& aFormat, Single& aReadBack);

// The pair list of a table and its size rules. THolder derives from it and gives it BeginUpdate, EndUpdate,
// Add (an empty pair appended, null when full) and DoChanged (the table-changed notification); a pair
// joins and leaves FItems by itself when it is made and freed.
template <class THolder, class TItem>
class TPairTableList
{
public:
    // -1 (any negative) no limit, 0 no pair at all, n > 0 at most n pairs.
    int TableMaxSize() const { return FTableMaxSize; }
    // A positive limit below the pair count cuts the table down to it.
    void SetTableMaxSize(int Value)
    {
        FTableMaxSize = Value;
        if (Value > 0 && Value < GetTableSize())
            SetTableSize(Value);
    }

    int GetTableSize() const { return static_cast<int>(FItems.size()); }
    int TableSize() const { return GetTableSize(); }
    // Ignored when negative, unchanged, or beyond a non-negative limit (any size with a limit of 0);
    // otherwise pairs are freed from the end or empty pairs appended inside one update, and a change of
    // the count is reported once more after it (a resize is seen as begin, end, changed).
    void SetTableSize(int Value)
    {
        const int count = GetTableSize();
        if (Value < 0 || Value == count || FTableMaxSize == 0 || (FTableMaxSize > 0 && Value > FTableMaxSize))
            return;
        THolder& holder = Self();
        holder.BeginUpdate();
        while (GetTableSize() > Value)
            Free(FItems.back());
        while (GetTableSize() < Value && holder.Add()) {}
        holder.EndUpdate();
        if (GetTableSize() != count)
            holder.DoChanged();
    }

    bool TableIsFull() const { return FTableMaxSize == 0 || (FTableMaxSize > 0 && GetTableSize() >= FTableMaxSize); }
    bool TableIsEmpty() const { return FItems.empty(); }

    // Null outside the table.
    TItem* GetItem(int Index) const
    {
        if (Index < 0 || Index >= GetTableSize())
            return nullptr;
        return FItems[static_cast<size_t>(Index)];
    }
    TItem* GetFirstItem() const { return GetItem(0); }
    TItem* GetLastItem() const { return GetItem(GetTableSize() - 1); }
    // -1 for a pair of another table.
    int IndexOf(const TItem* Item) const
    {
        const auto it = std::find(FItems.begin(), FItems.end(), Item);
        return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
    }

protected:
    // The pairs as they stand, for a walk that may change the list.
    std::vector<TItem*> PairsSnapshot() const { return {FItems.begin(), FItems.end()}; }

    // Moves a pair of the table to a position inside the list; false when it is not there or already there.
    bool MovePair(TItem* Item, int NewIndex)
    {
        const int old = IndexOf(Item);
        if (old < 0 || NewIndex < 0 || NewIndex >= GetTableSize() || NewIndex == old)
            return false;
        FItems.erase(FItems.begin() + old);
        FItems.insert(FItems.begin() + NewIndex, Item);
        return true;
    }

    // A deque, so that a table emptied from the front (with a notification per pair) takes linear time.
    std::deque<TItem*> FItems;
    int FTableMaxSize = -1;

private:
    THolder& Self() { return static_cast<THolder&>(*this); }
};
