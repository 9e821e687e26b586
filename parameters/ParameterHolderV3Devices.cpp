// The device parameters of the second model: one item, or byte segments of decimal digits.
#include "parameters/ItemChangeHelpers.h"
#include "parameters/ParameterHolderV3.h"
#include "platform/SysUtils.h"

#include <cmath>

using namespace ParameterHolderV3;

namespace {

// A number truncated toward zero as a wide whole number; false for what is no number or beyond its range.
bool TruncToWhole(double aValue, long long& aWhole)
{
    // The bound lies just under the largest long long, about 9.22e18, so the cast below stays
    // defined; NaN and infinity are stopped by the first test. On false aWhole is left as it was.
    // For example -2.7 gives -2.
    if (!std::isfinite(aValue) || std::fabs(aValue) >= 9.2e18)
        return false;
    aWhole = static_cast<long long>(std::trunc(aValue));
    return true;
}

} // namespace

TRealParamItem::TRealParamItem(TCollection* Collection, Integer aParamNumberID, TRParamType aParamType)
    : TBaseItem(Collection), FParamNumberID(aParamNumberID), FParamType(aParamType)
{
}

// Only unlinks: the sub-items themselves are not freed, as they can outlive the device parameter
// they stood in.
TRealParamItem::~TRealParamItem()
{
    // The back pointer is cleared only where it still names this object. A slot can hold an item
    // that points to another device parameter, for instance after AssignTo, and that link must
    // survive.
    for (TBaseParamItem*& item : FParamSegments) {
        if (item && item->FRealParamItem == this)
            item->FRealParamItem = nullptr;
        item = nullptr;
    }
}

void TRealParamItem::InitValues()
{
    TBaseItem::InitValues();
    FNameCaption.clear();
    FDescription.clear();
    FStatusStr.clear();
    FStatusIndex = 0;
    FUploadDownloadState = rpUDS_NotDef;
}

// Cuts the links as the destructor does, but earlier, so the destructor then finds empty slots and
// has nothing left to undo.
void TRealParamItem::DoBeforeDestroy()
{
    TBaseItem::DoBeforeDestroy();
    for (TBaseParamItem*& item : FParamSegments) {
        if (item && item->FRealParamItem == this)
            item->FRealParamItem = nullptr;
        item = nullptr;
    }
    // Keeps the count in step with the slots that were just emptied.
    FSegmentedSize = 0;
}

void TRealParamItem::SetCaptionName(const QString& Value)
{
    // The notice goes out only for a value that differs, so setting the same caption again costs
    // no redraw and cannot keep handlers calling each other. The setters below follow the same
    // pattern.
    if (StoreIfDiffers(FNameCaption, Value))
        Changed(false);
}

void TRealParamItem::SetDescription(const QString& Value)
{
    if (StoreIfDiffers(FDescription, Value))
        Changed(false);
}

void TRealParamItem::SetStatusStr(const QString& Value)
{
    if (StoreIfDiffers(FStatusStr, Value))
        Changed(false);
}

void TRealParamItem::SetStatusIndex(Integer Value)
{
    if (StoreIfDiffers(FStatusIndex, Value))
        Changed(false);
}

void TRealParamItem::SetUploadDownloadState(TRealParamUploadDownloadState aValue)
{
    if (StoreIfDiffers(FUploadDownloadState, aValue))
        Changed(false);
}

// The place where a slot and the item's back pointer are changed together. It neither recounts the
// segments nor sends a notice for this object, so callers do both afterwards; a null item empties
// the slot.
void TRealParamItem::PutIntoSlot(TParamDigitType aDigit, TBaseParamItem* aItem)
{
    // A reference to the array element, so that the assignment further down writes into the slot
    // itself.
    TBaseParamItem*& slot = FParamSegments[aDigit];
    if (slot && slot != aItem && slot->FRealParamItem == this)
        slot->FRealParamItem = nullptr;
    // An item stands in one device parameter only, so that none keeps it after it went.
    if (aItem && aItem->FRealParamItem && aItem->FRealParamItem != this) {
        // The other owner gives the item up through its own removal, which recounts its segments
        // and sends its notice. That call comes back here with a null item, so it goes no deeper.
        // If the other owner does not hold the item after all, its back pointer is simply
        // overwritten.
        TRealParamItem* other = aItem->FRealParamItem;
        TParamDigitType digit;
        if (other->ParameterItemIsIn(aItem, digit))
            other->RemoveSubitemFromSegment(digit);
    }
    slot = aItem;
    if (aItem)
        aItem->FRealParamItem = this;
}

// Sets the single item of an unsegmented device parameter; a segmented one ignores the call. Null
// is accepted and empties the parameter.
void TRealParamItem::SetParameter(TBaseParamItem* Value)
{
    if (IsSegmented() || Value == FParamSegments[pDigT_SegmentA])
        return;
    PutIntoSlot(pDigT_SegmentA, Value);
    for (int digit = pDigT_SegmentB; digit <= pDigT_SegmentD; ++digit)
        PutIntoSlot(static_cast<TParamDigitType>(digit), nullptr);
    // The size counts segments only, so it is 0 here even with an item in slot A, as CountSegments
    // would have it.
    FSegmentedSize = 0;
    Changed(false);
}

// The cast relies on SetParameterSegment, which fills the slots of a segmented parameter and
// accepts byte items only. An unsegmented parameter answers null even when slot A is filled.
TByteParamItem* TRealParamItem::ParameterSegment(TParamDigitType aDigit) const
{
    return IsSegmented() ? static_cast<TByteParamItem*>(FParamSegments[aDigit]) : nullptr;
}

// The counterpart of SetParameter for segmented types; an unsegmented parameter ignores it. Null
// empties the slot, and the count is renewed before the notice so that listeners read the new
// size.
void TRealParamItem::SetParameterSegment(TParamDigitType aDigit, TByteParamItem* Value)
{
    if (!IsSegmented() || Value == FParamSegments[aDigit])
        return;
    PutIntoSlot(aDigit, Value);
    CountSegments();
    Changed(false);
}

// Takes a plain integer and therefore checks the range. Unlike ParameterSegment it also works for
// an unsegmented parameter, whose single item is at the index of slot A.
TBaseParamItem* TRealParamItem::GetParamSubItem(Integer aSubItemDigitIndex) const
{
    if (aSubItemDigitIndex < pDigT_SegmentA || aSubItemDigitIndex > pDigT_SegmentD)
        return nullptr;
    return FParamSegments[aSubItemDigitIndex];
}

// Writes one byte segment directly, without WriteInProgress. True means that the segment exists
// and was given the value, not that the value differed.
bool TRealParamItem::SetValueATDigit(TParamDigitType aParamDigit, Byte new_value)
{
    TByteParamItem* segment = ParameterSegment(aParamDigit);
    if (!segment)
        return false;
    segment->SetValue(new_value);
    Changed(false);
    return true;
}

// On false the output value is left untouched, so the caller has to look at the result first.
bool TRealParamItem::GetValueATDigit(TParamDigitType aParamDigit, Byte& value) const
{
    TByteParamItem* segment = ParameterSegment(aParamDigit);
    if (!segment)
        return false;
    value = segment->Value();
    return true;
}

// Looks at all four slots whatever the type is, so it serves single and segmented parameters
// alike.
bool TRealParamItem::IsAssignedEmpty() const
{
    for (TBaseParamItem* item : FParamSegments)
        if (item)
            return false;
    return true;
}

// Compares pointers, not contents. WhichDigit is written only when the result is true and must not
// be read otherwise.
bool TRealParamItem::ParameterItemIsIn(const TBaseParamItem* aParameterItem, TParamDigitType& WhichDigit) const
{
    if (!aParameterItem)
        return false;
    for (int digit = pDigT_SegmentA; digit <= pDigT_SegmentD; ++digit)
        if (FParamSegments[digit] == aParameterItem) {
            WhichDigit = static_cast<TParamDigitType>(digit);
            return true;
        }
    return false;
}

// Takes the item out of its slot and leaves it alive; DelSubitemFromSegment also frees it. An
// empty slot gives false and no notice.
bool TRealParamItem::RemoveSubitemFromSegment(TParamDigitType Which)
{
    if (!FParamSegments[Which])
        return false;
    PutIntoSlot(Which, nullptr);
    CountSegments();
    Changed(false);
    return true;
}

bool TRealParamItem::DelSubitemFromSegment(TParamDigitType Which)
{
    // The pointer is fetched first because the removal sets the slot to null. Freeing comes last,
    // when the item no longer points to this object and listeners have already seen the empty
    // slot.
    TBaseParamItem* item = FParamSegments[Which];
    if (!RemoveSubitemFromSegment(Which))
        return false;
    Free(item);
    return true;
}

// Must run after each change of the slots or of the type. With A and C filled the size is 2; an
// unsegmented parameter has size 0.
void TRealParamItem::CountSegments()
{
    FSegmentedSize = 0;
    if (!IsSegmented())
        return;
    for (TBaseParamItem* item : FParamSegments)
        if (item)
            ++FSegmentedSize;
}

// True when the condition holds for each item present and at least one is present. A parameter
// with no items therefore gives false, not true as an empty "for all" would. With only A and B
// filled, those two decide and the empty C and D do not count.
template <class Pred>
bool TRealParamItem::AllPresent(Pred pred) const
{
    bool any = false;
    // An unsegmented parameter has its item in slot A, so the walk ends there.
    const int last = IsSegmented() ? pDigT_SegmentD : pDigT_SegmentA;
    for (int digit = pDigT_SegmentA; digit <= last; ++digit) {
        TBaseParamItem* item = FParamSegments[digit];
        if (!item)
            continue;
        if (!pred(item))
            return false;
        any = true;
    }
    return any;
}

// True as soon as one present item meets the condition; with no items it is false, like
// AllPresent.
template <class Pred>
bool TRealParamItem::AnyPresent(Pred pred) const
{
    const int last = IsSegmented() ? pDigT_SegmentD : pDigT_SegmentA;
    for (int digit = pDigT_SegmentA; digit <= last; ++digit)
        if (FParamSegments[digit] && pred(FParamSegments[digit]))
            return true;
    return false;
}

// Reads each slot when its turn comes, so a slot that the work on an earlier item has emptied is
// passed over.
template <class Work>
void TRealParamItem::ForEachPresent(Work work) const
{
    const int last = IsSegmented() ? pDigT_SegmentD : pDigT_SegmentA;
    for (int digit = pDigT_SegmentA; digit <= last; ++digit)
        if (TBaseParamItem* item = FParamSegments[digit])
            work(item);
}

// Lowest digit first, so A speaks before B, C and D. The properties that cannot be combined, such
// as group and attribute, are read from this item.
TBaseParamItem* TRealParamItem::FirstPresent() const
{
    for (TBaseParamItem* item : FParamSegments)
        if (item)
            return item;
    return nullptr;
}

// Access, visibility and the read-only and write-only questions are answered by all present items
// together: one segment that says no decides for the whole.
bool TRealParamItem::IsReadAccess() const
{
    return AllPresent([](TBaseParamItem* item) { return item->IsReadAccess(); });
}

bool TRealParamItem::IsWriteAccess() const
{
    return AllPresent([](TBaseParamItem* item) { return item->IsWriteAccess(); });
}

bool TRealParamItem::IsVisibleMe(Word user_security_level) const
{
    return AllPresent([=](TBaseParamItem* item) { return item->IsVisibleMe(user_security_level); });
}

bool TRealParamItem::IsEditableMe(Word user_security_level) const
{
    return AllPresent([=](TBaseParamItem* item) { return item->IsEditableMe(user_security_level); });
}

// Not the opposite of IsWriteAccess: with one read-only and one writable segment both answers are
// false, and the same holds for a parameter without items.
bool TRealParamItem::ReadOnly() const
{
    return AllPresent([](TBaseParamItem* item) { return item->IsReadOnly(); });
}

bool TRealParamItem::WriteOnly() const
{
    return AllPresent([](TBaseParamItem* item) { return item->IsWriteOnly(); });
}

// The bracket reaches the sub-items too, so their notices are held back together with those of the
// device parameter. Each call needs its EndUpdate.
void TRealParamItem::BeginUpdate()
{
    TBaseItem::BeginUpdate();
    ForEachPresent([](TBaseParamItem* item) { item->BeginUpdate(); });
}

void TRealParamItem::EndUpdate()
{
    // The bracket that closes around a write sends the write's notices: they still belong to the write (see
    // WriteInProgress), also when the caller opened the bracket before the write began.
    const bool write = FWrittenInOpenBracket && UpdateCount() == 1;
    // Remembered because this bracket may close inside a write that has already set the flag; it
    // has to be found as it was. Example: the caller opens a bracket (count 1) and SetValue opens
    // a second (count 2). The inner end sees count 2 and only passes through with the flag still
    // set. The caller's end sees count 1, raises the flag for the notices and lowers it again.
    const bool was = FValueChangeingProgress;
    if (write) {
        // Cleared before the notices go out, so that a later bracket without a write is not taken
        // for one.
        FWrittenInOpenBracket = false;
        FValueChangeingProgress = true;
    }
    try {
        TBaseItem::EndUpdate();
        ForEachPresent([](TBaseParamItem* item) { item->EndUpdate(); });
    } catch (...) {
        // The flag must not stay raised when a listener throws, or the parameter would count as
        // being written from then on.
        FValueChangeingProgress = was;
        throw;
    }
    FValueChangeingProgress = was;
}

// Values --------------------------------------------------------------------------------------------------

double TRealParamItem::Value() const
{
    // A single item is read as a number; a missing item, or one that cannot be read as a number,
    // counts as 0.
    if (!IsSegmented()) {
        double value = 0;
        TBaseParamItem* item = FParamSegments[pDigT_SegmentA];
        if (!item || !item->ReadValueAsDouble(value))
            return 0;
        return value;
    }
    // One table serves all three layouts. One digit per slot: C=1, B=2, A=3 gives 123. Two digits
    // in A and the rest in C: C=12, A=34 gives 1200 + 34 = 1234. Two digits in A, one in C and the
    // rest in D: D=1, C=2, A=34 gives 1000 + 200 + 34 = 1234.
    static const double weights[4] = {1, 10, 100, 1000};
    double sum = 0;
    for (int digit = pDigT_SegmentA; digit <= pDigT_SegmentD; ++digit)
        if (auto* segment = static_cast<TByteParamItem*>(FParamSegments[digit]))
            sum += segment->Value() * weights[digit];
    // Empty slots add nothing, so a missing digit reads like a zero.
    return sum;
}

// The sub-items' brackets close while the write still counts as in progress: the value notices they send at
// their end belong to the write, and a dependence reacting to one segment must not move the others.
template <class Work>
void TRealParamItem::WriteInProgress(Work work)
{
    // Has to be asked before the bracket below opens, since afterwards an update would be in
    // progress in any case. The mark tells the caller's closing EndUpdate that its notices stem
    // from a write.
    if (UpdateInProgress())
        FWrittenInOpenBracket = true;
    BeginUpdate();
    FValueChangeingProgress = true;
    try {
        work();
    } catch (...) {
        // On failure, too, the bracket closes first and the flag falls afterwards, so notices sent
        // at the end still count as part of the write.
        EndUpdate();
        FValueChangeingProgress = false;
        throw;
    }
    EndUpdate();
    FValueChangeingProgress = false;
}

// Asks the item whether the assignment changed it, so a value it refused or already held causes no
// notice of the device parameter.
void TRealParamItem::ChangedWhenSubItemTook(TBaseParamItem* aItem)
{
    if (aItem->ValueChangedATLastAssignment())
        Changed(false);
}

// A null item is passed over, which lets the spreading call this for each slot in use whether or
// not it is filled.
void TRealParamItem::AssignToSubItem(TBaseParamItem* aItem, double aValue)
{
    if (!aItem)
        return;
    if (aItem->WriteValueAsDouble(aValue))
        ChangedWhenSubItemTook(aItem);
}

// The inverse of Value(): cuts the whole number into the parts of the layout, tests them all and
// only then writes, so a number that does not fit leaves no segment half changed. An unsegmented
// type gives false.
bool TRealParamItem::SpreadOverSegments(long long v)
{
    // Each slot's part, computed first: a part that does not fit its byte refuses the whole value.
    long long parts[4] = {-1, -1, -1, -1};
    auto mod = [](long long a, long long b) { return a % b; };
    switch (FParamType) {
    case ptype_Segmented: {
        // One decimal digit each for A, B and C, and D takes the undivided rest: 12345 gives A=5,
        // B=4, C=3, D=12. With D limited to a byte the layout reaches 255999.
        long long rest = v;
        for (int digit = pDigT_SegmentA; digit <= pDigT_SegmentC; ++digit) {
            parts[digit] = mod(rest, 10);
            rest /= 10;
        }
        parts[pDigT_SegmentD] = rest;
        break;
    }
    case ptype_Segmented_DC_BA:
        // Two digits go to A and the rest to C, while B and D keep the mark for unused: 1234 gives
        // A=34, C=12. The highest number is 25599.
        parts[pDigT_SegmentA] = mod(v, 100);
        parts[pDigT_SegmentC] = v / 100;
        break;
    case ptype_Segmented_D_C_BA:
        // Two digits go to A, one to C and the rest to D, with B unused: 1234 gives A=34, C=2,
        // D=1.
        parts[pDigT_SegmentA] = mod(v, 100);
        parts[pDigT_SegmentC] = mod(v / 100, 10);
        parts[pDigT_SegmentD] = v / 1000;
        break;
    default: return false;
    }
    // Only filled slots are tested. A part that falls on an empty slot is neither tested nor
    // written: with D empty, 1234 in single digits sets C=2, B=3, A=4 and reads back as 234.
    for (int digit = pDigT_SegmentA; digit <= pDigT_SegmentD; ++digit)
        if (FParamSegments[digit] && parts[digit] != -1 && (parts[digit] < 0 || parts[digit] > 255))
            return false;
    for (int digit = pDigT_SegmentA; digit <= pDigT_SegmentD; ++digit)
        if (parts[digit] != -1)
            AssignToSubItem(FParamSegments[digit], static_cast<double>(parts[digit]));
    return true;
}

// An unchanged flag returns at once, so the value setters can call this each time without stirring
// the views.
void TRealParamItem::SetValueNotRead(bool Value)
{
    if (Value == FValueNotRead)
        return;
    FValueNotRead = Value;
    // The views of every sub-item show it.
    ForEachPresent([](TBaseParamItem* item) { item->Changed(false); });
}

bool TBaseParamItem::ValueNotRead() const
{
    // The item's own device parameter is asked first, as its flag holds for all of its segments.
    if (FRealParamItem && FRealParamItem->ValueNotRead())
        return true;
    // A value taken from another item (a virtual parameter's) is known no better than that one.
    const TParamItemValueGetDependenceSettings* get =
        FMyDependenceSettings ? FMyDependenceSettings->ValueGetDependenceSettings() : nullptr;
    const TBaseParamItem* source = get && get->IsActive() ? get->DependenceParamItem() : nullptr;
    // A source in the same device parameter was already answered for above. The source's device
    // parameter is asked directly and not the source item, so the dependence is followed one step
    // only and two items that refer to each other cannot recurse.
    return source && source != this && source->FRealParamItem != FRealParamItem && source->FRealParamItem
           && source->FRealParamItem->ValueNotRead();
}

void TBaseParamItem::TakeValueAsGiven(const std::function<void()>& Assign)
{
    // Remembered now, because the flag is cleared before the assignment and the steps after it
    // still need the old state.
    const bool notRead = ValueNotRead();
    // Known before it is assigned: the views that hear of the assignment show it.
    if (notRead)
        FRealParamItem->FValueNotRead = false;
    // Reset so that after Assign it tells about this assignment and not about an earlier one.
    FValueChangedAtLastAssignment = false;
    Assign();
    if (!notRead)
        return;
    // The device parameter's other parts are known with it.
    FRealParamItem->ForEachPresent([this](TBaseParamItem* item) {
        if (item != this)
            item->Changed(false);
    });
    // Assigning the value already held changes nothing and sends no notice by itself. Yet the
    // value has turned from unknown to known, so listeners are told here.
    if (!FValueChangedAtLastAssignment)
        DoValueChanged();
}

void TRealParamItem::SetValue(double Value)
{
    // Stands before the comparison: a value that is given counts as known even when it equals the
    // one held.
    SetValueNotRead(false);
    // The parameter hides the method of the same name, hence the explicit this. An equal value
    // ends here without opening a bracket.
    if (Value == this->Value())
        return;
    WriteInProgress([&] {
        long long v = 0;
        switch (FParamType) {
        case ptype_Float:
        case ptype_Integer:
        case ptype_Byte:
        case ptype_String: AssignToSubItem(FParamSegments[pDigT_SegmentA], Value); break;
        default:
            // The segmented types hold whole numbers, so 12.9 is written as 12. What is no number,
            // or is too large, leaves the segments alone.
            if (TruncToWhole(Value, v))
                SpreadOverSegments(v);
            break;
        }
    });
}

// Joins the segment texts from D down to A, so the most significant comes first. In the layout of
// single digits an empty slot shows as an underscore: D=1, C empty, B=2, A=3 gives 1_23 when each
// segment prints one digit. The other layouts leave slots unused by design and print nothing for
// them.
QString TRealParamItem::ValueInStr() const
{
    if (!IsSegmented()) {
        TBaseParamItem* item = FParamSegments[pDigT_SegmentA];
        return item ? item->ValueInStr() : QString();
    }
    QString text;
    for (int digit = pDigT_SegmentD; digit >= pDigT_SegmentA; --digit) {
        TBaseParamItem* segment = FParamSegments[digit];
        if (segment)
            text += segment->ValueInStr();
        else if (FParamType == ptype_Segmented)
            text += QLatin1Char('_');
    }
    return text;
}

void TRealParamItem::SetValueInStr(const QString& Value)
{
    // As in SetValue, the value counts as known from here on, even if the text is equal to the
    // present one.
    SetValueNotRead(false);
    if (Value == ValueInStr())
        return;
    WriteInProgress([&] {
        TBaseParamItem* single = FParamSegments[pDigT_SegmentA];
        // Text goes to the item unparsed. The return leaves only the lambda, so WriteInProgress
        // still closes its bracket.
        if (FParamType == ptype_String) {
            if (auto* item = dynamic_cast<TStringParamItem*>(single)) {
                item->SetValue(Value);
                ChangedWhenSubItemTook(item);
            }
            return;
        }
        QString text = Value;
        // Undoes the placeholder of ValueInStr, so its text can be given back: 1_23 is parsed as
        // 1023, and the 0 falls on the slot that is empty anyway.
        if (IsSegmented())
            text.replace(QLatin1Char('_'), QLatin1Char('0'));
        double number = 0;
        // Parsed with the user's format settings, so the decimal separator is the user's. Text
        // that is no number leaves the values as they are.
        if (!TryStrToFloat(text, number, UserFormatSettings()))
            return;
        long long v = 0;
        if (!IsSegmented())
            AssignToSubItem(single, number);
        else if (TruncToWhole(number, v))
            SpreadOverSegments(v);
    });
}

void TRealParamItem::SetForcedValue(double aValue)
{
    // Kept for each item, since the segments may have different settings. The pointers are used
    // again after the write, so no sub-item may be freed while it runs.
    std::vector<std::pair<TBaseParamItem*, bool>> remembered;
    ForEachPresent([&](TBaseParamItem* item) { remembered.emplace_back(item, item->DisabledWrongValueAssigment()); });
    auto restore = [&] {
        for (auto& [item, flag] : remembered)
            item->FDisabledWrongValueAssigment = flag;
    };
    InUpdate(this, [&] {
        for (auto& entry : remembered)
            entry.first->FDisabledWrongValueAssigment = false;
        try {
            // The ordinary write does the work, with the flag lifted on all present items. The
            // flags return to their old state inside the bracket, before its closing notices, and
            // on an exception as well.
            SetValue(aValue);
        } catch (...) {
            restore();
            throw;
        }
        restore();
    });
}

void TRealParamItem::SetForcedValue(const QString& aValue)
{
    std::vector<std::pair<TBaseParamItem*, bool>> remembered;
    ForEachPresent([&](TBaseParamItem* item) { remembered.emplace_back(item, item->DisabledWrongValueAssigment()); });
    auto restore = [&] {
        for (auto& [item, flag] : remembered)
            item->FDisabledWrongValueAssigment = flag;
    };
    InUpdate(this, [&] {
        for (auto& entry : remembered)
            entry.first->FDisabledWrongValueAssigment = false;
        try {
            // Works like the numeric form but through SetValueInStr, so its text rules apply,
            // including the underscore read as zero.
            SetValueInStr(aValue);
        } catch (...) {
            restore();
            throw;
        }
        restore();
    });
}

// Units ---------------------------------------------------------------------------------------------------

QString TRealParamItem::ValueUnit() const
{
    // These two layouts have no unit. The other types, ptype_Segmented_D_C_BA among them, answer
    // with the unit of the item in slot A, or with an empty text when there is none.
    if (FParamType == ptype_Segmented || FParamType == ptype_Segmented_DC_BA)
        return QString();
    TBaseParamItem* item = FParamSegments[pDigT_SegmentA];
    return item ? item->ValueUnit() : QString();
}

QString TRealParamItem::GetValueUnitForced() const
{
    if (FParamType == ptype_Segmented || FParamType == ptype_Segmented_DC_BA)
        return QString();
    TBaseParamItem* item = FParamSegments[pDigT_SegmentA];
    return item ? item->GetValueUnitForced() : QString();
}

Byte TRealParamItem::ValueUnitCode() const
{
    if (FParamType == ptype_Segmented || FParamType == ptype_Segmented_DC_BA)
        return 0;
    TBaseParamItem* item = FParamSegments[pDigT_SegmentA];
    return item ? item->ValueUnitCode() : 0;
}

void TRealParamItem::SetValueUnit(const QString& Value)
{
    const QString current = ValueUnit();
    // A unit that is not empty can only have come from an item in slot A, so the access below
    // needs no null test. It also means that a parameter without a unit text is not given one
    // here.
    if (current.isEmpty() || current == Value || IsSegmented())
        return;
    FParamSegments[pDigT_SegmentA]->SetValueUnit(Value);
    Changed(false);
}

void TRealParamItem::SetValueUnitCode(Byte Value)
{
    // Segmented and empty parameters both become null, so one test covers them. The item itself is
    // asked for its code, so a code of 0 can be replaced, unlike an empty text in SetValueUnit.
    TBaseParamItem* item = IsSegmented() ? nullptr : FParamSegments[pDigT_SegmentA];
    if (!item || item->ValueUnitCode() == Value)
        return;
    item->SetValueUnitCode(Value);
    Changed(false);
}

bool TRealParamItem::ValueUnitVisible() const
{
    // The same folding of segmented and empty into null: both count as not visible.
    TBaseParamItem* item = IsSegmented() ? nullptr : FParamSegments[pDigT_SegmentA];
    return item && item->ValueUnitVisible();
}

void TRealParamItem::SetValueUnitVisible(bool Value)
{
    TBaseParamItem* item = IsSegmented() ? nullptr : FParamSegments[pDigT_SegmentA];
    if (!item || item->ValueUnitVisible() == Value)
        return;
    item->SetValueUnitVisible(Value);
    Changed(false);
}

bool TRealParamItem::AutoValueUnitByValueUnitCodeOn() const
{
    TBaseParamItem* item = IsSegmented() ? nullptr : FParamSegments[pDigT_SegmentA];
    return item && item->AutoValueUnitByValueUnitCodeOn();
}

void TRealParamItem::SetAutoValueUnitByValueUnitCodeOn(bool Value)
{
    TBaseParamItem* item = IsSegmented() ? nullptr : FParamSegments[pDigT_SegmentA];
    if (!item || item->AutoValueUnitByValueUnitCodeOn() == Value)
        return;
    item->SetAutoValueUnitByValueUnitCodeOn(Value);
    Changed(false);
}

// Composed properties -------------------------------------------------------------------------------------

TParamItemGroupType TRealParamItem::ParamGroup() const
{
    // The lowest filled slot answers for the whole; the segments are not compared with each other.
    TBaseParamItem* first = FirstPresent();
    return first ? first->ParamGroup() : pt_NotDefined;
}

void TRealParamItem::SetParamGroup(TParamItemGroupType Value)
{
    // Compares with the lowest filled slot only, so if that one already has the group nothing is
    // passed on to the others.
    if (Value == ParamGroup())
        return;
    ForEachPresent([=](TBaseParamItem* item) { item->SetParamGroup(Value); });
    Changed(false);
}

bool TRealParamItem::Used() const
{
    // Used, enabled and valid need all present items: one invalid segment makes the whole value
    // invalid, and a parameter without items is none of the three.
    return AllPresent([](TBaseParamItem* item) { return item->Used(); });
}

bool TRealParamItem::Enabled() const
{
    return AllPresent([](TBaseParamItem* item) { return item->Enabled(); });
}

bool TRealParamItem::ValueValid() const
{
    return AllPresent([](TBaseParamItem* item) { return item->ValueValid(); });
}

bool TRealParamItem::ValueChanged() const
{
    // Here one item is enough: a single changed digit means that the device parameter has changed.
    // The same goes for insecure and checked.
    return AnyPresent([](TBaseParamItem* item) { return item->ValueChanged(); });
}

bool TRealParamItem::ValueInsecure() const
{
    return AnyPresent([](TBaseParamItem* item) { return item->ValueInsecure(); });
}

bool TRealParamItem::Checked() const
{
    return AnyPresent([](TBaseParamItem* item) { return item->Checked(); });
}

void TRealParamItem::SetChecked(bool Value)
{
    // Checked() is true from one checked item on. Setting true therefore leaves a partly checked
    // parameter as it is, while setting false clears the mark on all present items.
    if (Value == Checked())
        return;
    InUpdate(this, [&] { ForEachPresent([=](TBaseParamItem* item) { item->SetChecked(Value); }); });
}

bool TRealParamItem::UplDwnChecked() const
{
    return AnyPresent([](TBaseParamItem* item) { return item->UplDwnChecked(); });
}

void TRealParamItem::SetUplDwnChecked(bool Value)
{
    if (Value == UplDwnChecked())
        return;
    InUpdate(this, [&] { ForEachPresent([=](TBaseParamItem* item) { item->SetUplDwnChecked(Value); }); });
}

Integer TRealParamItem::Attribute() const
{
    TBaseParamItem* first = FirstPresent();
    return first ? first->Attribute() : 0;
}

void TRealParamItem::SetAttribute(Integer Value)
{
    // Compared with the first present item, or with 0 when there is none.
    if (Value == Attribute())
        return;
    InUpdate(this, [&] { ForEachPresent([=](TBaseParamItem* item) { item->SetAttribute(Value); }); });
}

// Read-only items keep their value and the rest are reset in one bracket, so listeners hear of the
// segments together. The resets to default and to last work in the same way.
void TRealParamItem::SetValueToSaved()
{
    InUpdate(this, [&] {
        ForEachPresent([](TBaseParamItem* item) {
            if (!item->IsReadOnly())
                item->SetValueToSaved();
        });
    });
}

void TRealParamItem::SetValueToDefault()
{
    InUpdate(this, [&] {
        ForEachPresent([](TBaseParamItem* item) {
            if (!item->IsReadOnly())
                item->SetValueToDefault();
        });
    });
}

void TRealParamItem::SetValueToDefaultWithUnit()
{
    InUpdate(this, [&] {
        ForEachPresent([](TBaseParamItem* item) {
            if (!item->IsReadOnly())
                item->SetValueToDefaultWithUnit();
        });
    });
}

void TRealParamItem::SetValueToLast()
{
    InUpdate(this, [&] {
        ForEachPresent([](TBaseParamItem* item) {
            if (!item->IsReadOnly())
                item->SetValueToLast();
        });
    });
}

void TRealParamItem::SetValueOkSaved()
{
    // No read-only test here, in contrast to the resets above: each present item is reached.
    InUpdate(this, [&] { ForEachPresent([](TBaseParamItem* item) { item->SetValueOkSaved(); }); });
}

void TRealParamItem::SetValueToFirstLimitOkValue()
{
    InUpdate(this, [&] { ForEachPresent([](TBaseParamItem* item) { item->SetValueToFirstLimitOkValueWithUnit(); }); });
}

// The number is padded to two digits: 7 gives P07 and 123 gives P123. A segmented parameter adds
// one underscore per slot from D to A and the letter of each filled slot: number 5 with A and C
// filled gives P05_SEGMENTED__C__A. A negative number has no name.
QString TRealParamItem::GetDisplayName() const
{
    if (FParamNumberID < 0)
        return QString();
    const QString number = QStringLiteral("P%1").arg(FParamNumberID, 2, 10, QLatin1Char('0'));
    if (!IsSegmented())
        return number;
    QString letters;
    for (int digit = pDigT_SegmentD; digit >= pDigT_SegmentA; --digit) {
        letters += QLatin1Char('_');
        if (FParamSegments[digit])
            letters += QLatin1Char('A' + digit);
    }
    return number + QStringLiteral("_SEGMENTED") + letters;
}

void TRealParamItem::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TRealParamItem*>(Dest);
    // A destination of another type is left to the base class.
    if (!dest) {
        TBaseItem::AssignTo(Dest);
        return;
    }
    dest->FParamNumberID = FParamNumberID;
    dest->FParamType = FParamType;
    dest->FNameCaption = FNameCaption;
    dest->FDescription = FDescription;
    // Copies the pointers, not the items. The slots are set directly instead of through
    // PutIntoSlot, so the items stay in the source and keep pointing to it.
    for (int digit = pDigT_SegmentA; digit <= pDigT_SegmentD; ++digit)
        dest->FParamSegments[digit] = FParamSegments[digit];
    // Runs after type and slots are copied, because the count depends on both.
    dest->CountSegments();
    dest->FStatusStr = FStatusStr;
    dest->FStatusIndex = FStatusIndex;
    dest->FUploadDownloadState = FUploadDownloadState;
    TBaseItem::AssignTo(dest);
}

// ---------------------------------------------------------------------------------------------------------
// TRealParamItems

TRealParamItems::TRealParamItems(TPersistent* AOwner) : TBaseItems(AOwner, TMyCollectionItemClass::Of<TRealParamItem>())
{
}

TRealParamItem* TRealParamItems::Add(Integer aParamNumberID, TRParamType aParamType)
{
    // Numbers are unique within the list and not negative; null tells the caller that nothing was
    // added.
    if (aParamNumberID < 0 || ItemIsExist(aParamNumberID))
        return nullptr;
    auto* item = Create<TRealParamItem>(this, aParamNumberID, aParamType);
    // Remembers the last number that was really added; a refused one does not get here.
    FLastParamNumberID = aParamNumberID;
    return item;
}

// Adds at the end first, so the checks of Add hold here too, and then moves the item to its place.
TRealParamItem* TRealParamItems::Insert(Integer Index, Integer aParamNumberID, TRParamType aParamType)
{
    TRealParamItem* item = Add(aParamNumberID, aParamType);
    if (item)
        item->SetIndex(Index);
    return item;
}

bool TRealParamItems::DeleteItem(Integer aParamNumberID)
{
    TRealParamItem* item = GetItemByParamNumberID(aParamNumberID);
    // Deletes the device parameter only; its destructor unlinks the sub-items and leaves them
    // alive.
    return item && Delete(item->Index());
}

// A linear search that returns the first match, or null when the number is unknown.
TRealParamItem* TRealParamItems::GetItemByParamNumberID(Integer aParamNumberID) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->ParameterNumberID() == aParamNumberID)
            return GetItem(i);
    return nullptr;
}

// An unknown number gives false as well, so false does not prove that the parameter has items.
bool TRealParamItems::ItemIsEmpty(Integer aParamNumberID) const
{
    TRealParamItem* item = GetItemByParamNumberID(aParamNumberID);
    return item && item->IsAssignedEmpty();
}

// True means that the number was found. Whether the value was accepted is not reported.
bool TRealParamItems::SetParameterValue(Integer aParamNumberID, double aParameterValue)
{
    TRealParamItem* item = GetItemByParamNumberID(aParamNumberID);
    if (!item)
        return false;
    item->SetValue(aParameterValue);
    return true;
}

bool TRealParamItems::SetParameterValue(Integer aParamNumberID, const QString& aParameterValue)
{
    TRealParamItem* item = GetItemByParamNumberID(aParamNumberID);
    if (!item)
        return false;
    item->SetValueInStr(aParameterValue);
    return true;
}

// Puts a sub-item into the device parameter with its number and creates that parameter if needed.
// An existing one takes the item only if the type fits and the slot is free or already holds it;
// another item is not pushed out.
bool TRealParamItems::AddParamFromSubItem(TBaseParamItem* aParamSubItem)
{
    if (!aParamSubItem || aParamSubItem->ParameterSegmentedType() == pst_NotDefined)
        return false;
    const TParamSegmentedType segment = aParamSubItem->ParameterSegmentedType();
    TRealParamItem* device = GetItemByParamNumberID(aParamSubItem->ParameterNumberID());
    if (!device) {
        TRParamType type = ptype_Float;
        switch (aParamSubItem->ParameterType()) {
        case pvt_Float: type = ptype_Float; break;
        case pvt_Integer: type = ptype_Integer; break;
        case pvt_String: type = ptype_String; break;
        // A byte item that is a segment brings the layout of the whole with it, so the first
        // segment added settles how the device parameter is divided.
        case pvt_Byte: type = segment == pst_NotSegmented ? ptype_Byte : aParamSubItem->RealParamTypeValue(); break;
        }
        device = Add(aParamSubItem->ParameterNumberID(), type);
        if (!device)
            return false;
        if (segment == pst_NotSegmented)
            device->SetParameter(aParamSubItem);
        else if (auto* byteItem = dynamic_cast<TByteParamItem*>(aParamSubItem))
            device->SetParameterSegment(static_cast<TParamDigitType>(segment - pst_SegmentedA), byteItem);
        return true;
    }
    bool result = false;
    InUpdate(device, [&] {
        if (!device->IsSegmented()) {
            // Indexed by the device type, so the order must match the values of the four
            // unsegmented types. Segmented types do not reach this table.
            static const TParamValueType matching[4] = {pvt_Float, pvt_Integer, pvt_Byte, pvt_String};
            TBaseParamItem* present = device->Parameter();
            if (aParamSubItem->ParameterType() == matching[device->ParameterType()]
                && (!present || present == aParamSubItem)) {
                device->SetParameter(aParamSubItem);
                result = true;
            }
            return;
        }
        auto* byteItem = dynamic_cast<TByteParamItem*>(aParamSubItem);
        if (!byteItem || segment == pst_NotDefined)
            return;
        // The subtraction relies on both enumerations listing A to D in the same order. A byte
        // item not marked as a segment goes to slot A.
        const TParamDigitType digit =
            segment == pst_NotSegmented ? pDigT_SegmentA : static_cast<TParamDigitType>(segment - pst_SegmentedA);
        TBaseParamItem* present = device->GetParamSubItem(digit);
        if (!present || present == aParamSubItem) {
            device->SetParameterSegment(digit, byteItem);
            result = true;
        }
    });
    return result;
}

bool TRealParamItems::RemoveParamFromSubItem(TBaseParamItem* aParamSubItem)
{
    if (!aParamSubItem || aParamSubItem->ParameterNumberID() == -1)
        return false;
    // The item's back pointer is the short way. It counts only if that device parameter belongs to
    // this list and really holds the item; otherwise the search goes by number. Either way digit
    // is filled by a successful ParameterItemIsIn before it is used.
    TRealParamItem* device = aParamSubItem->MyRealParamItem();
    TParamDigitType digit;
    if (!device || device->Collection() != this || !device->ParameterItemIsIn(aParamSubItem, digit)) {
        device = GetItemByParamNumberID(aParamSubItem->ParameterNumberID());
        if (!device || !device->ParameterItemIsIn(aParamSubItem, digit))
            return false;
    }
    if (!device->RemoveSubitemFromSegment(digit))
        return false;
    // An empty parameter is not deleted while its update bracket is open, since whoever opened it
    // still has to close it on this object. After the deletion device must not be used any more.
    if (FDelEmptyItemOn && device->IsAssignedEmpty() && !device->UpdateInProgress())
        Delete(device->Index());
    return true;
}

bool TRealParamItems::DwnlUplCheckedParamNumberID(Integer aParamNumberID, bool aDwnlUplSelected)
{
    TRealParamItem* item = GetItemByParamNumberID(aParamNumberID);
    if (!item)
        return false;
    item->SetUplDwnChecked(aDwnlUplSelected);
    return true;
}

void TRealParamItems::SetAllItemDwnlUplStatusState(TRealParamUploadDownloadState aDwnlUplStatusState,
                                                   bool aOnlyDwnlUplSelected)
{
    for (int i = 0; i < Count(); ++i)
        if (!aOnlyDwnlUplSelected || GetItem(i)->UplDwnChecked())
            GetItem(i)->SetUploadDownloadState(aDwnlUplStatusState);
}

void TRealParamItems::ClearAllItemDwnlUplStatusState(bool aOnlyDwnlUplSelected)
{
    SetAllItemDwnlUplStatusState(rpUDS_NotDef, aOnlyDwnlUplSelected);
}

// Gives -1 and not 0 when nothing is selected, so callers must not add the result up unseen.
Integer TRealParamItems::GetDwnlUplSCount() const
{
    Integer count = 0;
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->UplDwnChecked())
            ++count;
    return count == 0 ? -1 : count;
}

Integer TRealParamItems::CountDwnlUplStatusStateItems(TRealParamUploadDownloadStates aWhichCount,
                                                      bool aOnlyDwnlUplSelected) const
{
    Integer count = 0;
    for (int i = 0; i < Count(); ++i) {
        TRealParamItem* item = GetItem(i);
        if (aOnlyDwnlUplSelected && !item->UplDwnChecked())
            continue;
        // The wanted states come as a set of bits, so one call can count several. Here no match
        // gives 0, in contrast to GetDwnlUplSCount.
        if (aWhichCount & UploadDownloadStateBit(item->UploadDownloadState()))
            ++count;
    }
    return count;
}

void TRealParamItems::Update(TCollectionItem* Item)
{
    TBaseItems::Update(Item);
    // The cast gives null for a null item, which stands for a change of the whole list, and then
    // no item event is sent.
    if (auto* device = dynamic_cast<TRealParamItem*>(Item); device && OnItemChanged)
        OnItemChanged(this, device);
}

void TRealParamItems::Notify(TCollectionItem* Item, TCollectionNotification Action)
{
    TBaseItems::Notify(Item, Action);
    auto* device = static_cast<TRealParamItem*>(Item);
    // Only adding and extracting raise events here; other actions end with the base class.
    if (Action == cnAdded && OnItemAdd)
        OnItemAdd(this, device);
    else if (Action == cnExtracting && OnItemDel)
        OnItemDel(this, device);
}

void TRealParamItems::DoBeginUpdate()
{
    if (OnBeginUpdate)
        OnBeginUpdate(this);
}

void TRealParamItems::DoEndUpdate()
{
    if (OnEndUpdate)
        OnEndUpdate(this);
}

void TRealParamItems::DoChanged()
{
    // Held back while an update bracket is open, so a group of changes does not raise the event
    // each time.
    if (!UpdateInProgress() && OnChanged)
        OnChanged(this);
}
