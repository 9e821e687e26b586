/*
 * Holds the rows of an echo list, each with a distance and an amplitude that carry their own
 * validity flag, unit text and unit code, and the list that creates, fills and searches these
 * rows. The adding, inserting and updating overloads funnel into one full form each, and these
 * share Fill, which writes a row through its setters. A unit is kept twice, in the rows and in the
 * list: the list's setters write both, while its getters take the first row's unit as long as
 * there is one. While the automatic unit is on, texts handed in are ignored and the unit code
 * decides the text. The selected peak has no field in the list; it is found by comparing each
 * row's stored peak index with its position.
 */
#include "echo/EchoListItems.h"

#include "foundation/UnitCodeTableComp.h"
#include "foundation/UpdateScope.h"

// ---------------------------------------------------------------------------------------------------------
// TEchoListItem

void TEchoListItem::InitValues()
{
    TBaseTableItem::InitValues();
    FDistValue = 0.0;
    FDistValueValid = false;
    FDistUnitStr.clear();
    FDistUnitCode = 0;
    FAmplValue = 0.0;
    FAmplValueValid = false;
    // Text and code are set as a pair because SetAmplUnitCode returns early on an equal code: a
    // later call with 244 derives no text, so "dB" must already be there.
    FAmplUnitStr = QStringLiteral("dB");
    FAmplUnitCode = 244;
    // -1 stands for no selected peak; IsSelectedPeak relies on it.
    FIndexSPeak = -1;
    FAmplADValue = 0;
}

// Without a converter the answer is an empty text, so the callers test for the converter first and
// keep the text they have rather than wipe it.
QString TEchoListItem::UnitStrOf(Byte aCode) const
{
    return FUnitCodeToUnitStrConverter ? FUnitCodeToUnitStrConverter->GetUnitStrByUnitCode(Word(aCode)) : QString();
}

void TEchoListItem::StoreValue(double& aField, bool& aValid, double aValue)
{
    // A NaN never equals, so it is always taken.
    if (aField == aValue)
        return;
    TUpdateScope<TEchoListItem> scope(this);
    aField = aValue;
    if (!aValid) {
        aValid = true;
        DoValidChanged();
    }
    // The item state and the validity are brought up to date before DoValueChanged, so whoever
    // reacts to the change finds them matching the new value.
    UpdateItemStateAfterValueChange();
    UpdateValueValidState();
    DoValueChanged();
}

void TEchoListItem::SetDistValue(double Value)
{
    StoreValue(FDistValue, FDistValueValid, Value);
}

void TEchoListItem::SetAmplValue(double Value)
{
    StoreValue(FAmplValue, FAmplValueValid, Value);
}

// Changes the flag alone; the number stays stored, so making the value valid again brings the old
// number back.
void TEchoListItem::SetDistValueValid(bool Value)
{
    if (Value == FDistValueValid)
        return;
    FDistValueValid = Value;
    DoValidChanged();
}

void TEchoListItem::SetAmplValueValid(bool Value)
{
    if (Value == FAmplValueValid)
        return;
    FAmplValueValid = Value;
    DoValidChanged();
}

// Refused while the automatic unit is on, since the text then follows the unit code and a text
// from outside could contradict it.
void TEchoListItem::SetDistUnitStr(const QString& Value)
{
    if (FAutoUnitByUnitCodeOn || Value == FDistUnitStr)
        return;
    FDistUnitStr = Value;
    Changed(false);
}

void TEchoListItem::SetAmplUnitStr(const QString& Value)
{
    if (FAutoUnitByUnitCodeOn || Value == FAmplUnitStr)
        return;
    FAmplUnitStr = Value;
    Changed(false);
}

void TEchoListItem::SetDistUnitCode(Byte Value)
{
    if (Value == FDistUnitCode)
        return;
    // The new code is stored before the text is derived, and the text is written straight to the
    // field because SetDistUnitStr refuses texts in just this mode. Without a converter the old
    // text stays beside the new code.
    FDistUnitCode = Value;
    if (FAutoUnitByUnitCodeOn && FUnitCodeToUnitStrConverter)
        FDistUnitStr = UnitStrOf(Value);
    Changed(false);
}

void TEchoListItem::SetAmplUnitCode(Byte Value)
{
    if (Value == FAmplUnitCode)
        return;
    FAmplUnitCode = Value;
    // Same rule as for the distance: the field is written directly, as the text setter would turn
    // the derived text away.
    if (FAutoUnitByUnitCodeOn && FUnitCodeToUnitStrConverter)
        FAmplUnitStr = UnitStrOf(Value);
    Changed(false);
}

// Works in both modes: with the automatic unit on, the text is dropped and the code supplies one;
// with it off, both are taken as given.
void TEchoListItem::SetDistUnit(const QString& aDistUnitStr, Byte aDistUnitCode)
{
    TUpdateScope<TEchoListItem> scope(this);
    SetDistUnitStr(aDistUnitStr);
    SetDistUnitCode(aDistUnitCode);
}

void TEchoListItem::SetAmplUnit(const QString& aAmplUnitStr, Byte aAmplUnitCode)
{
    TUpdateScope<TEchoListItem> scope(this);
    SetAmplUnitStr(aAmplUnitStr);
    SetAmplUnitCode(aAmplUnitCode);
}

// A row is the selected peak when its stored peak index equals its own position: with 2 stored,
// the row at position 2 is selected, and it stops being so once it stands at position 3. The test
// against -1 keeps a row without a peak index from matching an Index() of -1.
bool TEchoListItem::IsSelectedPeak() const
{
    return FIndexSPeak != -1 && FIndexSPeak == Index();
}

// Touches this row only. Selecting one row does not take the selection from another that also
// matches its own position.
void TEchoListItem::SetSelectedPeak(bool aPeakSelected)
{
    if (IsSelectedPeak() == aPeakSelected)
        return;
    SetIndexSPeak(aPeakSelected ? Index() : -1);
}

// Sets three flags together: the base's, the distance's and the amplitude's. GetValueOkValid needs
// all three, so clearing a single one is enough to make the row as a whole not valid.
void TEchoListItem::SetValueOkValid(bool Value)
{
    TUpdateScope<TEchoListItem> scope(this);
    TBaseTableItem::SetValueOkValid(Value);
    SetDistValueValid(Value);
    SetAmplValueValid(Value);
}

bool TEchoListItem::GetValueOkValid() const
{
    return TBaseTableItem::GetValueOkValid() && FDistValueValid && FAmplValueValid;
}

// The item state depends on validity too, so it is worked out again here for the setters that
// change a flag without changing a value.
void TEchoListItem::DoValidChanged()
{
    TBaseTableItem::DoValidChanged();
    UpdateItemStateAfterValueChange();
}

// Empties the measured values but keeps the unit texts, the unit codes and the peak index, so the
// row can be filled again in the same units. The fields are written directly, because StoreValue
// would mark a changed value valid.
void TEchoListItem::ClearItemValue()
{
    TUpdateScope<TEchoListItem> scope(this);
    TBaseTableItem::ClearItemValue();
    FDistValue = 0.0;
    FDistValueValid = false;
    FAmplValue = 0.0;
    FAmplValueValid = false;
    FAmplADValue = 0;
    UpdateValueValidState();
    DoValueChanged();
}

// Catches up when the automatic unit is switched on: the codes have not changed, so their setters
// would return early and leave the old texts. Switching it off keeps the last derived texts.
void TEchoListItem::DoAutoUnitStrByUnitCodeOnChanged(bool NewValue)
{
    if (!NewValue || !FUnitCodeToUnitStrConverter)
        return;
    // Code 0 gives no text here, so a row that was given only a unit text keeps it.
    if (FDistUnitCode != 0)
        FDistUnitStr = UnitStrOf(FDistUnitCode);
    if (FAmplUnitCode != 0)
        FAmplUnitStr = UnitStrOf(FAmplUnitCode);
}

// Copies field by field instead of through the setters: in a destination with the automatic unit
// on they would refuse the texts, and a copied value equal to the old one would not carry its flag
// over. The base runs for a destination of another class as well.
void TEchoListItem::AssignTo(TPersistent* Dest)
{
    if (auto* dest = dynamic_cast<TEchoListItem*>(Dest)) {
        dest->FDistValue = FDistValue;
        dest->FDistValueValid = FDistValueValid;
        dest->FDistUnitStr = FDistUnitStr;
        dest->FDistUnitCode = FDistUnitCode;
        dest->FAmplValue = FAmplValue;
        dest->FAmplValueValid = FAmplValueValid;
        dest->FAmplUnitStr = FAmplUnitStr;
        dest->FAmplUnitCode = FAmplUnitCode;
        dest->FIndexSPeak = FIndexSPeak;
        dest->FExtraValue = FExtraValue;
        dest->FExtraValue2 = FExtraValue2;
        dest->FAmplADValue = FAmplADValue;
    }
    TBaseTableItem::AssignTo(Dest);
}

// ---------------------------------------------------------------------------------------------------------
// TEchoListItems

TEchoListItems::TEchoListItems(TPersistent* AOwner)
    : TBaseTableItems(AOwner, TMyCollectionItemClass::Of<TEchoListItem>())
{
}

void TEchoListItems::SetUplDwlChecked(bool Value)
{
    if (Value == FUplDwlChecked)
        return;
    FUplDwlChecked = Value;
    Changed();
}

// Reading refreshes the list's own copy from the first row, so the unit last read or set is still
// known after the rows are gone. The reference returned is to that copy, not to the row, and so
// outlives the row; a later call may change its content.
const QString& TEchoListItems::DistUnitStr() const
{
    if (Count() > 0)
        FDistUnitStr = GetItem(0)->DistUnitStr();
    return FDistUnitStr;
}

// Looks at the first row only; rows further down with another unit code do not show.
Byte TEchoListItems::DistUnitCode() const
{
    if (Count() > 0)
        FDistUnitCode = GetItem(0)->DistUnitCode();
    return FDistUnitCode;
}

const QString& TEchoListItems::AmplUnitStr() const
{
    if (Count() > 0)
        FAmplUnitStr = GetItem(0)->AmplUnitStr();
    return FAmplUnitStr;
}

Byte TEchoListItems::AmplUnitCode() const
{
    if (Count() > 0)
        FAmplUnitCode = GetItem(0)->AmplUnitCode();
    return FAmplUnitCode;
}

// Ignored as a whole while the automatic unit is on, the list's copy included. Otherwise the text
// goes to the list, for rows to come, and to each row present.
void TEchoListItems::SetDistUnitStr(const QString& Value)
{
    if (AutoUnitDimByUnitCode())
        return;
    FDistUnitStr = Value;
    TUpdateScope<TBaseTableItems> scope(this);
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->SetDistUnitStr(Value);
}

void TEchoListItems::SetAmplUnitStr(const QString& Value)
{
    if (AutoUnitDimByUnitCode())
        return;
    FAmplUnitStr = Value;
    TUpdateScope<TBaseTableItems> scope(this);
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->SetAmplUnitStr(Value);
}

void TEchoListItems::SetDistUnitCode(Byte Value)
{
    FDistUnitCode = Value;
    TUpdateScope<TBaseTableItems> scope(this);
    // Only an empty list derives its own text here. With rows, each derives its text from the code
    // in its own setter, and DistUnitStr reads it back from the first one.
    if (AutoUnitDimByUnitCode() && UnitCodeTableComp() && Count() == 0)
        FDistUnitStr = UnitCodeTableComp()->GetUnitStrByUnitCode(Word(Value));
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->SetDistUnitCode(Value);
}

void TEchoListItems::SetAmplUnitCode(Byte Value)
{
    FAmplUnitCode = Value;
    TUpdateScope<TBaseTableItems> scope(this);
    // As for the distance, the list needs a text of its own only while there is no first row to
    // read it from.
    if (AutoUnitDimByUnitCode() && UnitCodeTableComp() && Count() == 0)
        FAmplUnitStr = UnitCodeTableComp()->GetUnitStrByUnitCode(Word(Value));
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->SetAmplUnitCode(Value);
}

// Text before code: with the automatic unit on, the first call does nothing and the second settles
// the text; with it off, the two are independent.
void TEchoListItems::SetDistValueUnit(const QString& dim_str, Byte dim_code)
{
    TUpdateScope<TBaseTableItems> scope(this);
    SetDistUnitStr(dim_str);
    SetDistUnitCode(dim_code);
}

void TEchoListItems::SetAmplValueUnit(const QString& dim_str, Byte dim_code)
{
    TUpdateScope<TBaseTableItems> scope(this);
    SetAmplUnitStr(dim_str);
    SetAmplUnitCode(dim_code);
}

// The scope opened here encloses those of the calls below, which nest inside it.
void TEchoListItems::SetDistAndAmplUnit(const QString& dist_dim_str, Byte dist_dim_code, const QString& ampl_dim_str,
                                        Byte ampl_dim_code)
{
    TUpdateScope<TBaseTableItems> scope(this);
    SetDistValueUnit(dist_dim_str, dist_dim_code);
    SetAmplValueUnit(ampl_dim_str, ampl_dim_code);
}

void TEchoListItems::SetDistAndAmplUnit(const QString& dist_dim_str, const QString& ampl_dim_str)
{
    TUpdateScope<TBaseTableItems> scope(this);
    SetDistUnitStr(dist_dim_str);
    SetAmplUnitStr(ampl_dim_str);
}

void TEchoListItems::SetDistAndAmplUnit(Byte dist_dim_code, Byte ampl_dim_code)
{
    TUpdateScope<TBaseTableItems> scope(this);
    SetDistUnitCode(dist_dim_code);
    SetAmplUnitCode(ampl_dim_code);
}

// Gives a new row the list's units from the stored copies, not through the getters, which would
// ask the first row, possibly the new one itself. An item of another class is left alone and
// answered with false.
bool TEchoListItems::InitNewItem(TBaseTableItem* Item)
{
    auto* row = dynamic_cast<TEchoListItem*>(Item);
    if (!row)
        return false;
    TUpdateScope<TEchoListItem> scope(row);
    row->SetDistUnitStr(FDistUnitStr);
    row->SetDistUnitCode(FDistUnitCode);
    row->SetAmplUnitStr(FAmplUnitStr);
    row->SetAmplUnitCode(FAmplUnitCode);
    return true;
}

// The one place where a row's content is written, for adding, inserting and updating alike. aItem
// must not be null; the callers check it. An empty unit text overwrites the row's text unless the
// automatic unit is on, in which case the code provides it.
void TEchoListItems::Fill(TEchoListItem* aItem, Integer aNoIndex, Integer aIndexSPeak, double aDistValue,
                          const QString& aDistValueUnitStr, Byte aDistValueUnitCode, double aAmplValue,
                          const QString& aAmplValueUnitStr, Byte aAmplValueUnitCode, const QString& aStatus)
{
    TUpdateScope<TEchoListItem> scope(aItem);
    aItem->SetNoIndex(aNoIndex);
    aItem->SetIndexSPeak(aIndexSPeak);
    aItem->SetDistValue(aDistValue);
    aItem->SetDistUnitStr(aDistValueUnitStr);
    aItem->SetDistUnitCode(aDistValueUnitCode);
    aItem->SetAmplValue(aAmplValue);
    aItem->SetAmplUnitStr(aAmplValueUnitStr);
    aItem->SetAmplUnitCode(aAmplValueUnitCode);
    aItem->SetStatus(aStatus);
    // Comes last because the value setters skip a number equal to the stored one: a distance of
    // 0.0 in a new row would otherwise stay invalid.
    aItem->SetValueOkValid(true);
}

// Meant for the automatic unit, where the empty texts are ignored and the codes decide; with it
// off, the row's unit texts end up empty.
TEchoListItem* TEchoListItems::AddNewItem(Integer aIndexSPeak, double aDistValue, Byte aDistValueUnitCode,
                                          double aAmplValue, Byte aAmplValueUnitCode, const QString& aStatus)
{
    return AddNewItem(aIndexSPeak, aDistValue, QString(), aDistValueUnitCode, aAmplValue, QString(), aAmplValueUnitCode,
                      aStatus);
}

TEchoListItem* TEchoListItems::AddNewItem(Integer aIndexSPeak, double aDistValue, const QString& aDistValueUnitStr,
                                          double aAmplValue, const QString& aAmplValueUnitStr, const QString& aStatus)
{
    // The codes are passed as 0, which marks a unit known by its text alone;
    // DoAutoUnitStrByUnitCodeOnChanged leaves such a text in place.
    return AddNewItem(aIndexSPeak, aDistValue, aDistValueUnitStr, 0, aAmplValue, aAmplValueUnitStr, 0, aStatus);
}

TEchoListItem* TEchoListItems::AddNewItem(Integer aIndexSPeak, double aDistValue, const QString& aDistValueUnitStr,
                                          Byte aDistValueUnitCode, double aAmplValue, const QString& aAmplValueUnitStr,
                                          Byte aAmplValueUnitCode, const QString& aStatus)
{
    // The row number counts from 1 and is taken before the row exists: a list of three rows
    // numbers the new one 4.
    return AddNewItem(Count() + 1, aIndexSPeak, aDistValue, aDistValueUnitStr, aDistValueUnitCode, aAmplValue,
                      aAmplValueUnitStr, aAmplValueUnitCode, aStatus);
}

TEchoListItem* TEchoListItems::AddNewItem(Integer aNoIndex, Integer aIndexSPeak, double aDistValue,
                                          const QString& aDistValueUnitStr, Byte aDistValueUnitCode, double aAmplValue,
                                          const QString& aAmplValueUnitStr, Byte aAmplValueUnitCode,
                                          const QString& aStatus)
{
    TEchoListItem* row = Add();
    // A null from Add is passed on to the caller, with nothing filled.
    if (row)
        Fill(row, aNoIndex, aIndexSPeak, aDistValue, aDistValueUnitStr, aDistValueUnitCode, aAmplValue,
             aAmplValueUnitStr, aAmplValueUnitCode, aStatus);
    return row;
}

// Takes over the list's present units, which are the first row's when there is one. They are asked
// for before the row is added.
TEchoListItem* TEchoListItems::AddNewItem(double aDistValue, double aAmplValue, const QString& aStatus)
{
    return AddNewItem(Count() + 1, aDistValue, DistUnitStr(), DistUnitCode(), aAmplValue, AmplUnitStr(), AmplUnitCode(),
                      aStatus);
}

TEchoListItem* TEchoListItems::InsertNewItem(int aIndex, Integer aIndexSPeak, double aDistValue,
                                             Byte aDistValueUnitCode, double aAmplValue, Byte aAmplValueUnitCode,
                                             const QString& aStatus)
{
    return InsertNewItem(aIndex, aIndexSPeak, aDistValue, QString(), aDistValueUnitCode, aAmplValue, QString(),
                         aAmplValueUnitCode, aStatus);
}

TEchoListItem* TEchoListItems::InsertNewItem(int aIndex, Integer aIndexSPeak, double aDistValue,
                                             const QString& aDistValueUnitStr, double aAmplValue,
                                             const QString& aAmplValueUnitStr, const QString& aStatus)
{
    return InsertNewItem(aIndex, aIndexSPeak, aDistValue, aDistValueUnitStr, 0, aAmplValue, aAmplValueUnitStr, 0,
                         aStatus);
}

TEchoListItem* TEchoListItems::InsertNewItem(int aIndex, Integer aIndexSPeak, double aDistValue,
                                             const QString& aDistValueUnitStr, Byte aDistValueUnitCode,
                                             double aAmplValue, const QString& aAmplValueUnitStr,
                                             Byte aAmplValueUnitCode, const QString& aStatus)
{
    // The row number follows the count, not the position: inserting at 0 into three rows gives the
    // number 4, and the other rows keep theirs.
    return InsertNewItem(aIndex, Count() + 1, aIndexSPeak, aDistValue, aDistValueUnitStr, aDistValueUnitCode,
                         aAmplValue, aAmplValueUnitStr, aAmplValueUnitCode, aStatus);
}

TEchoListItem* TEchoListItems::InsertNewItem(int aIndex, Integer aNoIndex, Integer aIndexSPeak, double aDistValue,
                                             const QString& aDistValueUnitStr, Byte aDistValueUnitCode,
                                             double aAmplValue, const QString& aAmplValueUnitStr,
                                             Byte aAmplValueUnitCode, const QString& aStatus)
{
    TEchoListItem* row = Insert(aIndex);
    if (row)
        Fill(row, aNoIndex, aIndexSPeak, aDistValue, aDistValueUnitStr, aDistValueUnitCode, aAmplValue,
             aAmplValueUnitStr, aAmplValueUnitCode, aStatus);
    return row;
}

// The units are asked for before the insertion, so with aIndex 0 they are those of the former
// first row, not of the new one.
TEchoListItem* TEchoListItems::InsertNewItem(int aIndex, double aDistValue, double aAmplValue, const QString& aStatus)
{
    return InsertNewItem(aIndex, Count(), aDistValue, DistUnitStr(), DistUnitCode(), aAmplValue, AmplUnitStr(),
                         AmplUnitCode(), aStatus);
}

// The shorter forms have no row number to give and hand on -2 in its place, which reaches
// SetNoIndex unchanged.
bool TEchoListItems::UpdateItem(int aIndex, Integer aIndexSPeak, double aDistValue, Byte aDistValueUnitCode,
                                double aAmplValue, Byte aAmplValueUnitCode, const QString& aStatus)
{
    return UpdateItem(aIndex, -2, aIndexSPeak, aDistValue, QString(), aDistValueUnitCode, aAmplValue, QString(),
                      aAmplValueUnitCode, aStatus);
}

bool TEchoListItems::UpdateItem(int aIndex, Integer aIndexSPeak, double aDistValue, const QString& aDistValueUnitStr,
                                double aAmplValue, const QString& aAmplValueUnitStr, const QString& aStatus)
{
    return UpdateItem(aIndex, -2, aIndexSPeak, aDistValue, aDistValueUnitStr, 0, aAmplValue, aAmplValueUnitStr, 0,
                      aStatus);
}

bool TEchoListItems::UpdateItem(int aIndex, Integer aIndexSPeak, double aDistValue, const QString& aDistValueUnitStr,
                                Byte aDistValueUnitCode, double aAmplValue, const QString& aAmplValueUnitStr,
                                Byte aAmplValueUnitCode, const QString& aStatus)
{
    return UpdateItem(aIndex, -2, aIndexSPeak, aDistValue, aDistValueUnitStr, aDistValueUnitCode, aAmplValue,
                      aAmplValueUnitStr, aAmplValueUnitCode, aStatus);
}

// Overwrites an existing row. When GetItem finds none at aIndex the answer is false and nothing
// has changed.
bool TEchoListItems::UpdateItem(int aIndex, Integer aNoIndex, Integer aIndexSPeak, double aDistValue,
                                const QString& aDistValueUnitStr, Byte aDistValueUnitCode, double aAmplValue,
                                const QString& aAmplValueUnitStr, Byte aAmplValueUnitCode, const QString& aStatus)
{
    TEchoListItem* row = GetItem(aIndex);
    if (!row)
        return false;
    Fill(row, aNoIndex, aIndexSPeak, aDistValue, aDistValueUnitStr, aDistValueUnitCode, aAmplValue, aAmplValueUnitStr,
         aAmplValueUnitCode, aStatus);
    // A peak index other than -1 also serves as the target position for MoveItem. Afterwards
    // aIndex may name a different row, so a caller that goes on working with this one has to look
    // it up again.
    if (aIndexSPeak != -1)
        MoveItem(row, aIndexSPeak);
    return true;
}

bool TEchoListItems::UpdateItem(int aIndex, Integer aIndexSPeak, double aDistValue, double aAmplValue,
                                const QString& aStatus)
{
    return UpdateItem(aIndex, -2, aIndexSPeak, aDistValue, DistUnitStr(), DistUnitCode(), aAmplValue, AmplUnitStr(),
                      AmplUnitCode(), aStatus);
}

// Searches from the top and gives the first row that matches its own position, or null. Nothing is
// cached, so the answer follows rows being moved or removed, at the price of a pass over the list.
TEchoListItem* TEchoListItems::SelectedPeakItem() const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->IsSelectedPeak())
            return GetItem(i);
    return nullptr;
}

// The position in the list, counted from 0, whereas SelectedPeakNoIndex gives the row number
// stored in the row; both answer -1 without a selected peak.
int TEchoListItems::SelectedPeakIndex() const
{
    const TEchoListItem* row = SelectedPeakItem();
    return row ? row->Index() : -1;
}

Integer TEchoListItems::SelectedPeakNoIndex() const
{
    const TEchoListItem* row = SelectedPeakItem();
    return row ? row->NoIndex() : -1;
}

void TEchoListItems::SetAllItemValueOkValidState(bool aStateValue)
{
    if (Count() == 0)
        return;
    TUpdateScope<TBaseTableItems> scope(this);
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->SetValueOkValid(aStateValue);
}

void TEchoListItems::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TEchoListItems*>(Source);
    if (source && source != this) {
        FUplDwlChecked = source->FUplDwlChecked;
        // The source's getters are used so that the units are those of its first row, even if its
        // stored copies have fallen behind.
        FDistUnitStr = source->DistUnitStr();
        FDistUnitCode = source->DistUnitCode();
        FAmplUnitStr = source->AmplUnitStr();
        FAmplUnitCode = source->AmplUnitCode();
    }
    // Runs after the units are in place, since InitNewItem hands the list's stored units to a row
    // made from here on. It is also called for a source of another class, from which no units are
    // taken.
    TBaseTableItems::Assign(Source);
}
