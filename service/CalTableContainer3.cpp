/*
 * Keeps a table of calibration rows, each with five kinds of value that carry their own validity,
 * unit text and unit code, and moves the table to and from XML. Row setters skip unchanged input
 * and gather their notifications in update scopes. The table remembers its units for times when it
 * has no rows and can take them from parameters: the holder hands it a parameter holder, the table
 * binds one parameter per kind through event links, and a unit change there is pushed into the
 * rows. The links must be released before either side is destroyed.
 */
#include "service/CalTableContainer3.h"

#include "foundation/BaseEventLink.h"
#include "foundation/UnitCodeTableComp.h"
#include "foundation/UpdateScope.h"

#include <QLocale>

#include <pugixml.hpp>

#include <cmath>

namespace {

// The order must match TCalValueKind, as the kind is the index. The names are also the stems of
// the XML attributes, such as SourceUnit, SourceUnitCode and SourceValue, so a renamed entry no
// longer finds its data in saved tables.
const char* const KindNames[cvk_Count] = {"Source", "Target", "Extra", "Extra2", "Extra3"};

// Numbers in the element are written with a full stop, as the shortest text that reads back as the same
// double, so a table loaded and saved again is unchanged; a reader also takes a comma.
QString NumberText(double Value)
{
    return QString::number(Value, 'g', QLocale::FloatingPointShortest);
}

// A value with no unit yet; the table's units are given to it afterwards.
TCalValue ValueOnly(double Value)
{
    TCalValue value;
    value.Value = Value;
    return value;
}

// On a missing or unreadable attribute Value is left alone and false comes back, so the caller's
// preset serves as the default. The text "1,5" gives 1.5, while "1,234.5" turns into "1.234.5" and
// fails.
bool ReadNumber(const pugi::xml_attribute& Attr, double& Value)
{
    bool ok = false;
    const double v = QString::fromUtf8(Attr.value()).trimmed().replace(u',', u'.').toDouble(&ok);
    if (ok)
        Value = v;
    return ok;
}

// Works like ReadNumber but takes whole numbers only: "12" is read, "12.0" is refused and leaves
// Value as it was.
bool ReadInteger(const pugi::xml_attribute& Attr, Integer& Value)
{
    bool ok = false;
    const int v = QString::fromUtf8(Attr.value()).trimmed().toInt(&ok);
    if (ok)
        Value = v;
    return ok;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TCalTableItem_V3

void TCalTableItem_V3::InitValues()
{
    TBaseTableItem::InitValues();
    FItemNumber = -1;
    FLearnedItem = false;
    for (TCalValue& v : FValues)
        v = TCalValue();
    FCheckExtraValueValidState = false;
}

QString TCalTableItem_V3::UnitStrOf(Byte Code) const
{
    // Without a converter the text is empty; callers that must keep an existing text test for the
    // converter first.
    return FUnitCodeToUnitStrConverter ? FUnitCodeToUnitStrConverter->GetUnitStrByUnitCode(Word(Code)) : QString();
}

void TCalTableItem_V3::SetItemNumber(Integer Value)
{
    if (Value == FItemNumber)
        return;
    // Getting past the test above means a real change, so setting the same number again sends no
    // notification.
    FItemNumber = Value;
    Changed(false);
}

void TCalTableItem_V3::SetLearned(bool Value)
{
    if (Value == FLearnedItem)
        return;
    FLearnedItem = Value;
    Changed(false);
}

void TCalTableItem_V3::SetCheckExtraValueValidStateOn(bool Value)
{
    if (Value == FCheckExtraValueValidState)
        return;
    FCheckExtraValueValidState = Value;
    // The switch decides whether GetValueOkValid asks for a valid Extra value, so the row's state
    // has to be worked out again.
    UpdateItemStateAfterValueChange();
}

void TCalTableItem_V3::SetValue(TCalValueKind K, double Value)
{
    // A NaN never equals, so it is always taken.
    if (FValues[K].Value == Value)
        return;
    // The scope holds the row's update open over the steps below, which can each report a change.
    TUpdateScope<TCalTableItem_V3> scope(this);
    FValues[K].Value = Value;
    SetValueValid(K, true);
    // SetValueValid returns at once when the value was valid already, so the state is refreshed
    // here as well and does not depend on DoValidChanged.
    UpdateItemStateAfterValueChange();
    UpdateValueValidState();
    DoValueChanged();
}

void TCalTableItem_V3::SetValueValid(TCalValueKind K, bool Value)
{
    if (Value == FValues[K].Valid)
        return;
    FValues[K].Valid = Value;
    DoValidChanged();
}

void TCalTableItem_V3::SetUnitStr(TCalValueKind K, const QString& Value)
{
    // While the unit text follows the code, a text from outside is ignored; otherwise text and
    // code could disagree.
    if (FAutoUnitByUnitCodeOn || Value == FValues[K].UnitStr)
        return;
    FValues[K].UnitStr = Value;
    Changed(false);
}

void TCalTableItem_V3::SetUnitCode(TCalValueKind K, Byte Value)
{
    if (Value == FValues[K].UnitCode)
        return;
    FValues[K].UnitCode = Value;
    // With automatic units on but no converter set, the old text stays and only the code changes.
    if (FAutoUnitByUnitCodeOn && FUnitCodeToUnitStrConverter)
        FValues[K].UnitStr = UnitStrOf(Value);
    Changed(false);
}

void TCalTableItem_V3::SetValueUnit(TCalValueKind K, const QString& UnitStr, Byte UnitCode)
{
    TUpdateScope<TCalTableItem_V3> scope(this);
    // The text goes first. In automatic mode this call does nothing and the code that follows
    // brings its own text; in manual mode both are stored as given.
    SetUnitStr(K, UnitStr);
    SetUnitCode(K, UnitCode);
}

bool TCalTableItem_V3::GetValueOkValid() const
{
    // Source and Target must be valid in any case, and Extra only while its check is switched on.
    // Extra2 and Extra3 have no say, so a row can count as valid without them.
    return TBaseTableItem::GetValueOkValid() && FValues[cvk_Source].Valid && FValues[cvk_Target].Valid
           && (!FCheckExtraValueValidState || FValues[cvk_Extra].Valid);
}

void TCalTableItem_V3::SetValueOkValid(bool Value)
{
    TUpdateScope<TCalTableItem_V3> scope(this);
    // The base's flag and the five kinds are set together, because GetValueOkValid needs both.
    // With true, a kind that was never given a value is marked valid too.
    TBaseTableItem::SetValueOkValid(Value);
    for (int k = 0; k < cvk_Count; ++k)
        SetValueValid(TCalValueKind(k), Value);
}

void TCalTableItem_V3::DoValidChanged()
{
    // Runs for changes of the base's flag and of a single kind alike, so both keep the row's state
    // up to date.
    TBaseTableItem::DoValidChanged();
    UpdateItemStateAfterValueChange();
    UpdateValueValidState();
}

void TCalTableItem_V3::ClearItemValue()
{
    TUpdateScope<TCalTableItem_V3> scope(this);
    TBaseTableItem::ClearItemValue();
    // The fields are written directly and not through SetValue, which would mark each value valid
    // again. Unit texts and codes are kept, so a cleared row can be refilled in the same units.
    for (TCalValue& v : FValues) {
        v.Value = 0;
        v.Valid = false;
    }
    UpdateValueValidState();
    DoValueChanged();
    FLearnedItem = false;
}

void TCalTableItem_V3::DoAutoUnitStrByUnitCodeOnChanged(bool NewValue)
{
    if (!NewValue || !FUnitCodeToUnitStrConverter)
        return;
    for (TCalValue& v : FValues)
        if (v.UnitCode != 0)
            v.UnitStr = UnitStrOf(v.UnitCode);
}

void TCalTableItem_V3::AssignTo(TPersistent* Dest)
{
    // Values are copied with their validity and units as they stand, without the setters, so
    // automatic units cannot rewrite a text on the way. The setting of the Extra check is not
    // copied here.
    if (auto* dest = dynamic_cast<TCalTableItem_V3*>(Dest)) {
        dest->FItemNumber = FItemNumber;
        dest->FLearnedItem = FLearnedItem;
        for (int k = 0; k < cvk_Count; ++k)
            dest->FValues[k] = FValues[k];
    }
    TBaseTableItem::AssignTo(Dest);
}

// ---------------------------------------------------------------------------------------------------------
// TCalTableItems_V3

TCalTableItems_V3::TCalTableItems_V3(TPersistent* AOwner)
    : TBaseTableItems(AOwner, TMyCollectionItemClass::Of<TCalTableItem_V3>())
{
    // With this default IsDuplicate answers false for any value; FDuplicatesRange starts to matter
    // once another mode is chosen.
    SetDuplicates(dupAccept);
    // The links are created without an owner, so the destructor has to free them.
    FPHItemsLink = Create<TParameterItemsPHV3EventLink>(nullptr);
    FPHItemsLink->OnChanged = [this](TObject*) {
        // Parameters may have been added or removed, so each kind is looked up anew. A kind whose
        // parameter is still the same one returns early in BindUnitParam.
        for (int k = 0; k < cvk_Count; ++k)
            LookUpUnitParam(TCalValueKind(k));
    };
    // The holder goes: forgotten without unregistering from it.
    FPHItemsLink->OnBeforeDestroy = [this](TObject*) {
        // The pointer is cleared first, then the kinds are detached from their parameters. The
        // kind is the record's distance from the start of the array.
        FParameterHolder = nullptr;
        for (TUnitParam& p : FUnitParams)
            BindUnitParam(TCalValueKind(&p - FUnitParams), nullptr);
    };
    for (int k = 0; k < cvk_Count; ++k) {
        FUnitParams[k].Link = Create<TParamItemEventLink>(nullptr);
        // The item is read when the event arrives and not when the link is made, so one link
        // serves whichever parameter is bound to the kind at that time.
        FUnitParams[k].Link->OnChanged = [this, k](TObject*) { UnitParamChanged(FUnitParams[k].Item); };
        // A parameter that goes is released before its record would point at it.
        FUnitParams[k].Link->OnBeforeDestroy = [this, k](TObject*) { FUnitParams[k].Item = nullptr; };
    }
}

TCalTableItems_V3::~TCalTableItems_V3()
{
    // Unbinding takes the links off the holder and the parameters before they are freed; otherwise
    // those would keep pointers to destroyed links.
    BindParameterHolder(nullptr);
    for (TUnitParam& p : FUnitParams)
        Free(p.Link);
    Free(FPHItemsLink);
}

void TCalTableItems_V3::DelAllNotDownloadedItem()
{
    TUpdateScope<TBaseTableItems> scope(this);
    int i = 0;
    while (i < Count()) {
        // After a deletion the next row has moved to index i, so i stays. When Delete refuses, the
        // loop steps on and cannot hang on that row.
        if (!GetItem(i)->ItemDownloaded() && Delete(i))
            continue;
        ++i;
    }
}

QString TCalTableItems_V3::UnitStr(TCalValueKind K) const
{
    // The first row speaks for the table. Its unit is stored on the way, so a table emptied later
    // still answers with the unit last read or set.
    if (Count() > 0)
        FDimStr[K] = GetItem(0)->Kind(K).UnitStr;
    return FDimStr[K];
}

Byte TCalTableItems_V3::UnitCode(TCalValueKind K) const
{
    if (Count() > 0)
        FDimCode[K] = GetItem(0)->Kind(K).UnitCode;
    return FDimCode[K];
}

void TCalTableItems_V3::SetUnitStr(TCalValueKind K, const QString& Value)
{
    if (AutoUnitDimByUnitCode())
        return;
    // Stored even with no rows, so that InitNewItem can give the unit to rows added later.
    FDimStr[K] = Value;
    TUpdateScope<TBaseTableItems> scope(this);
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->SetUnitStr(K, Value);
}

void TCalTableItems_V3::SetUnitCode(TCalValueKind K, Byte Value)
{
    FDimCode[K] = Value;
    TUpdateScope<TBaseTableItems> scope(this);
    // An empty table has no row to translate the code, so the text is looked up here. With rows,
    // each translates its own code and UnitStr reads the result from the first.
    if (AutoUnitDimByUnitCode() && UnitCodeTableComp() && Count() == 0)
        FDimStr[K] = UnitCodeTableComp()->GetUnitStrByUnitCode(Word(Value));
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->SetUnitCode(K, Value);
}

void TCalTableItems_V3::SetValueUnit(TCalValueKind K, const QString& UnitStr, Byte UnitCode)
{
    TUpdateScope<TBaseTableItems> scope(this);
    // The same order as in the row's SetValueUnit: in automatic mode the text is ignored and the
    // code then supplies it.
    SetUnitStr(K, UnitStr);
    SetUnitCode(K, UnitCode);
}

void TCalTableItems_V3::SetSourceAndTargetUnit(const QString& SourceStr, Byte SourceCode, const QString& TargetStr,
                                               Byte TargetCode)
{
    // The outer scope spans the scopes opened by the two calls, so both units belong to one update
    // of the table.
    TUpdateScope<TBaseTableItems> scope(this);
    SetValueUnit(cvk_Source, SourceStr, SourceCode);
    SetValueUnit(cvk_Target, TargetStr, TargetCode);
}

void TCalTableItems_V3::SetSourceTargetAndExtraUnit(const QString (&Strs)[cvk_Count], const Byte (&Codes)[cvk_Count])
{
    TUpdateScope<TBaseTableItems> scope(this);
    for (int k = 0; k < cvk_Count; ++k)
        SetValueUnit(TCalValueKind(k), Strs[k], Codes[k]);
}

bool TCalTableItems_V3::InitNewItem(TBaseTableItem* Item)
{
    // A row of another class is refused with false, as it has no kinds to receive the units.
    auto* row = dynamic_cast<TCalTableItem_V3*>(Item);
    if (!row)
        return false;
    TUpdateScope<TCalTableItem_V3> scope(row);
    for (int k = 0; k < cvk_Count; ++k) {
        row->SetUnitStr(TCalValueKind(k), FDimStr[k]);
        row->SetUnitCode(TCalValueKind(k), FDimCode[k]);
    }
    return true;
}

bool TCalTableItems_V3::IsDuplicate(double aTargetValue) const
{
    if (Duplicates() == dupAccept)
        return false;
    for (int i = 0; i < Count(); ++i) {
        // The limit itself still counts as a duplicate. With a range of 0.5 and a row at 10, a new
        // target of 10.5 is refused and 10.75 is accepted; with a range of 0 only equal targets
        // clash.
        const double d = std::fabs(GetItem(i)->TargetValue() - aTargetValue);
        // An unordered comparison (a NaN on either side) counts as a duplicate.
        if (!(d > FDuplicatesRange))
            return true;
    }
    return false;
}

void TCalTableItems_V3::Fill(TCalTableItem_V3* aItem, Integer aNoIndex, Integer aItemNumber,
                             const TCalValue (&aValues)[cvk_Extra3], const QString& aStatus)
{
    // Shared by adding, inserting and updating. It writes the four kinds from Source to Extra2;
    // the value and units of Extra3 are not touched. The Valid flags in aValues are not read,
    // since the last step marks the whole row valid.
    TUpdateScope<TCalTableItem_V3> scope(aItem);
    aItem->SetNoIndex(aNoIndex);
    aItem->SetItemNumber(aItemNumber);
    for (int k = 0; k < cvk_Extra3; ++k) {
        aItem->SetValue(TCalValueKind(k), aValues[k].Value);
        aItem->SetUnitStr(TCalValueKind(k), aValues[k].UnitStr);
        aItem->SetUnitCode(TCalValueKind(k), aValues[k].UnitCode);
    }
    aItem->SetStatus(aStatus);
    // Needed even though SetValue marks values valid: a value equal to the one already there, such
    // as 0 in a new row, returns early and would stay not valid.
    aItem->SetValueOkValid(true);
}

void TCalTableItems_V3::TableUnitsInto(TCalValue (&aValues)[cvk_Extra3]) const
{
    for (int k = 0; k < cvk_Extra3; ++k) {
        aValues[k].UnitStr = UnitStr(TCalValueKind(k));
        aValues[k].UnitCode = UnitCode(TCalValueKind(k));
    }
}

TCalTableItem_V3* TCalTableItems_V3::AddNewItem(Integer aNoIndex, Integer aItemNumber,
                                                const TCalValue (&aValues)[cvk_Extra3], const QString& aStatus)
{
    // The test stands before Add, so a refused row leaves the table unchanged and the caller gets
    // null. The insert and update methods do not make this test.
    if (IsDuplicate(aValues[cvk_Target].Value))
        return nullptr;
    TCalTableItem_V3* row = Add();
    if (row)
        Fill(row, aNoIndex, aItemNumber, aValues, aStatus);
    return row;
}

void TCalTableItems_V3::ThreeKinds(TCalValue (&aValues)[cvk_Extra3], double aSourceValue, const QString& aSourceUnitStr,
                                   Byte aSourceUnitCode, double aTargetValue, const QString& aTargetUnitStr,
                                   Byte aTargetUnitCode, double aExtraValue, const QString& aExtraUnitStr,
                                   Byte aExtraUnitCode) const
{
    // Without a value of its own the Extra2 value repeats the Extra value, in the table's Extra2 unit.
    aValues[cvk_Source] = {aSourceValue, true, aSourceUnitStr, aSourceUnitCode};
    aValues[cvk_Target] = {aTargetValue, true, aTargetUnitStr, aTargetUnitCode};
    aValues[cvk_Extra] = {aExtraValue, true, aExtraUnitStr, aExtraUnitCode};
    aValues[cvk_Extra2] = {aExtraValue, true, UnitStr(cvk_Extra2), UnitCode(cvk_Extra2)};
}

TCalTableItem_V3* TCalTableItems_V3::AddNewItem(Integer aNoIndex, Integer aItemNumber, double aSourceValue,
                                                const QString& aSourceUnitStr, Byte aSourceUnitCode,
                                                double aTargetValue, const QString& aTargetUnitStr,
                                                Byte aTargetUnitCode, double aExtraValue, const QString& aExtraUnitStr,
                                                Byte aExtraUnitCode, const QString& aStatus)
{
    TCalValue values[cvk_Extra3];
    ThreeKinds(values, aSourceValue, aSourceUnitStr, aSourceUnitCode, aTargetValue, aTargetUnitStr, aTargetUnitCode,
               aExtraValue, aExtraUnitStr, aExtraUnitCode);
    return AddNewItem(aNoIndex, aItemNumber, values, aStatus);
}

TCalTableItem_V3* TCalTableItems_V3::AddNewItem(Integer aItemNumber, double aSourceValue, Byte aSourceUnitCode,
                                                double aTargetValue, Byte aTargetUnitCode, double aExtraValue,
                                                Byte aExtraUnitCode, const QString& aStatus)
{
    // With no texts given, the codes name the units when automatic units are on; otherwise the
    // row's texts are left empty.
    return AddNewItem(aItemNumber, aSourceValue, QString(), aSourceUnitCode, aTargetValue, QString(), aTargetUnitCode,
                      aExtraValue, QString(), aExtraUnitCode, aStatus);
}

TCalTableItem_V3* TCalTableItems_V3::AddNewItem(Integer aItemNumber, double aSourceValue, const QString& aSourceUnitStr,
                                                double aTargetValue, const QString& aTargetUnitStr, double aExtraValue,
                                                const QString& aExtraUnitStr, const QString& aStatus)
{
    // The counterpart for callers with texts only: code 0 stands for no code.
    return AddNewItem(aItemNumber, aSourceValue, aSourceUnitStr, Byte(0), aTargetValue, aTargetUnitStr, Byte(0),
                      aExtraValue, aExtraUnitStr, Byte(0), aStatus);
}

TCalTableItem_V3* TCalTableItems_V3::AddNewItem(Integer aItemNumber, double aSourceValue, const QString& aSourceUnitStr,
                                                Byte aSourceUnitCode, double aTargetValue,
                                                const QString& aTargetUnitStr, Byte aTargetUnitCode, double aExtraValue,
                                                const QString& aExtraUnitStr, Byte aExtraUnitCode,
                                                const QString& aStatus)
{
    // The row is numbered behind the existing ones: with three rows in the table it gets NoIndex
    // 4. Count() is read before the row is added.
    return AddNewItem(Count() + 1, aItemNumber, aSourceValue, aSourceUnitStr, aSourceUnitCode, aTargetValue,
                      aTargetUnitStr, aTargetUnitCode, aExtraValue, aExtraUnitStr, aExtraUnitCode, aStatus);
}

TCalTableItem_V3* TCalTableItems_V3::AddNewItem(double aSourceValue, double aTargetValue, double aExtraValue,
                                                const QString& aStatus)
{
    // Count() + 1 is the item number here, and the overload this leads to uses the same figure for
    // NoIndex, so the fourth row carries 4 in both.
    return AddNewItem(Count() + 1, aSourceValue, UnitStr(cvk_Source), UnitCode(cvk_Source), aTargetValue,
                      UnitStr(cvk_Target), UnitCode(cvk_Target), aExtraValue, UnitStr(cvk_Extra), UnitCode(cvk_Extra),
                      aStatus);
}

TCalTableItem_V3* TCalTableItems_V3::AddNewItem(double aSourceValue, double aTargetValue, double aExtraValue,
                                                double aExtraValue2, const QString& aStatus)
{
    TCalValue values[cvk_Extra3] = {ValueOnly(aSourceValue), ValueOnly(aTargetValue), ValueOnly(aExtraValue),
                                    ValueOnly(aExtraValue2)};
    TableUnitsInto(values);
    // NoIndex counts from 1 and the item number from 0 here: the first row of an empty table gets
    // 1 and 0.
    return AddNewItem(Count() + 1, Count(), values, aStatus);
}

TCalTableItem_V3* TCalTableItems_V3::InsertNewItem(int aIndex, Integer aNoIndex, Integer aItemNumber,
                                                   const TCalValue (&aValues)[cvk_Extra3], const QString& aStatus)
{
    // An index equal to Count() is allowed and appends; anything beyond it, or below 0, gives null
    // and changes nothing.
    if (aIndex < 0 || aIndex > Count())
        return nullptr;
    TCalTableItem_V3* row = Insert(aIndex);
    if (row)
        Fill(row, aNoIndex, aItemNumber, aValues, aStatus);
    return row;
}

TCalTableItem_V3* TCalTableItems_V3::InsertNewItem(int aIndex, Integer aItemNumber, double aSourceValue,
                                                   const QString& aSourceUnitStr, Byte aSourceUnitCode,
                                                   double aTargetValue, const QString& aTargetUnitStr,
                                                   Byte aTargetUnitCode, double aExtraValue,
                                                   const QString& aExtraUnitStr, Byte aExtraUnitCode,
                                                   const QString& aStatus)
{
    TCalValue values[cvk_Extra3];
    ThreeKinds(values, aSourceValue, aSourceUnitStr, aSourceUnitCode, aTargetValue, aTargetUnitStr, aTargetUnitCode,
               aExtraValue, aExtraUnitStr, aExtraUnitCode);
    // NoIndex follows the number of rows and not the place of insertion: a row put at index 0 of a
    // table of three gets 4, and the other rows are not renumbered here.
    return InsertNewItem(aIndex, Count() + 1, aItemNumber, values, aStatus);
}

TCalTableItem_V3* TCalTableItems_V3::InsertNewItem(int aIndex, double aSourceValue, double aTargetValue,
                                                   double aExtraValue, const QString& aStatus)
{
    // Count() is passed as the item number, so with three rows present the new one gets item
    // number 3 and NoIndex 4.
    return InsertNewItem(aIndex, Count(), aSourceValue, UnitStr(cvk_Source), UnitCode(cvk_Source), aTargetValue,
                         UnitStr(cvk_Target), UnitCode(cvk_Target), aExtraValue, UnitStr(cvk_Extra),
                         UnitCode(cvk_Extra), aStatus);
}

TCalTableItem_V3* TCalTableItems_V3::InsertNewItem(int aIndex, double aSourceValue, double aTargetValue,
                                                   double aExtraValue, double aExtraValue2, const QString& aStatus)
{
    TCalValue values[cvk_Extra3] = {ValueOnly(aSourceValue), ValueOnly(aTargetValue), ValueOnly(aExtraValue),
                                    ValueOnly(aExtraValue2)};
    TableUnitsInto(values);
    return InsertNewItem(aIndex, Count() + 1, Count(), values, aStatus);
}

bool TCalTableItems_V3::UpdateItem(int aIndex, Integer aNoIndex, Integer aItemNumber,
                                   const TCalValue (&aValues)[cvk_Extra3], const QString& aStatus)
{
    TCalTableItem_V3* row = GetItem(aIndex);
    if (!row)
        return false;
    Fill(row, aNoIndex, aItemNumber, aValues, aStatus);
    // The item number is also the target handed to MoveItem, so after this call aIndex may refer
    // to a different row.
    MoveItem(row, aItemNumber);
    return true;
}

bool TCalTableItems_V3::UpdateItem(int aIndex, Integer aItemNumber, double aSourceValue, const QString& aSourceUnitStr,
                                   Byte aSourceUnitCode, double aTargetValue, const QString& aTargetUnitStr,
                                   Byte aTargetUnitCode, double aExtraValue, const QString& aExtraUnitStr,
                                   Byte aExtraUnitCode, const QString& aStatus)
{
    TCalValue values[cvk_Extra3];
    ThreeKinds(values, aSourceValue, aSourceUnitStr, aSourceUnitCode, aTargetValue, aTargetUnitStr, aTargetUnitCode,
               aExtraValue, aExtraUnitStr, aExtraUnitCode);
    // NoIndex -2 is ignored by the row: the row keeps its number.
    return UpdateItem(aIndex, -2, aItemNumber, values, aStatus);
}

bool TCalTableItems_V3::UpdateItem(int aIndex, Integer aItemNumber, double aSourceValue, double aTargetValue,
                                   double aExtraValue, const QString& aStatus)
{
    // The units are read from the table before the row is rewritten, so the update keeps the row
    // in the table's units.
    return UpdateItem(aIndex, aItemNumber, aSourceValue, UnitStr(cvk_Source), UnitCode(cvk_Source), aTargetValue,
                      UnitStr(cvk_Target), UnitCode(cvk_Target), aExtraValue, UnitStr(cvk_Extra), UnitCode(cvk_Extra),
                      aStatus);
}

int TCalTableItems_V3::CompareItems(TMyCollectionItem* Item1, TMyCollectionItem* Item2)
{
    // The casts rely on the constructor, which registers TCalTableItem_V3 as the class of the
    // rows.
    const double a = static_cast<TCalTableItem_V3*>(Item1)->TargetValue();
    const double b = static_cast<TCalTableItem_V3*>(Item2)->TargetValue();
    // NaN is handled before the other tests, since it is neither equal to nor less than any
    // number.
    if (std::isnan(a) || std::isnan(b))
        return -1;
    if (a == b)
        return 0;
    const bool less = a < b;
    // For targets 2 and 5 the increasing order returns -1, which puts 2 first; any other setting
    // returns 1 and puts 5 first.
    if (FSortSettings == tcSort_ByTargetValueInc)
        return less ? -1 : 1;
    return less ? 1 : -1;
}

void TCalTableItems_V3::SortByTargetValueInc()
{
    // Set before Sort, because CompareItems reads the direction from this field.
    FSortSettings = tcSort_ByTargetValueInc;
    Sort();
}

void TCalTableItems_V3::SortByTargetValueDesc()
{
    FSortSettings = tcSort_ByTargetValueDesc;
    Sort();
}

void TCalTableItems_V3::Assign(TPersistent* Source)
{
    if (auto* source = dynamic_cast<TCalTableItems_V3*>(Source)) {
        for (int k = 0; k < cvk_Count; ++k) {
            // Read through UnitStr and UnitCode, so a source with rows gives the unit of its first
            // row and not an older remembered one. This happens before the base's Assign, so the
            // units are in place for rows that pass through InitNewItem.
            FDimStr[k] = source->UnitStr(TCalValueKind(k));
            FDimCode[k] = source->UnitCode(TCalValueKind(k));
        }
        FDuplicatesRange = source->FDuplicatesRange;
    }
    TBaseTableItems::Assign(Source);
}

// ---- unit parameters

void TCalTableItems_V3::SetUnitParamID(TCalValueKind K, Integer Value)
{
    if (Value == FUnitParams[K].ID)
        return;
    FUnitParams[K].ID = Value;
    // ID and digit are each looked up as soon as they change. Setting both one after the other
    // searches once with the new ID and the old digit, and a parameter found that way passes on
    // its unit until the second call.
    LookUpUnitParam(K);
}

void TCalTableItems_V3::SetUnitParamDigit(TCalValueKind K, TParamDigitSType Value)
{
    if (Value == FUnitParams[K].Digit)
        return;
    FUnitParams[K].Digit = Value;
    LookUpUnitParam(K);
}

void TCalTableItems_V3::LookUpUnitParam(TCalValueKind K)
{
    // Without a holder the ID and digit are only remembered; BindParameterHolder looks them up
    // later.
    if (!FParameterHolder)
        return;
    BindUnitParam(K, FParameterHolder->Parameters()->GetItemByParamNumberIDAndParamDigitSType(FUnitParams[K].ID,
                                                                                              FUnitParams[K].Digit));
}

void TCalTableItems_V3::BindUnitParam(TCalValueKind K, TBaseParamItem* Item)
{
    TUnitParam& p = FUnitParams[K];
    // Binding the same parameter again must stop here, or the link would be registered twice.
    if (Item == p.Item)
        return;
    if (p.Item)
        p.Item->UnRegisterLink(p.Link);
    // Passing null releases the parameter but leaves the table's unit as it is, so rows keep their
    // unit when the source goes away.
    p.Item = Item;
    if (!Item)
        return;
    Item->RegisterLink(p.Link);
    // The unit is taken over at once, as the link reports only later changes.
    SetValueUnit(K, Item->ValueUnit(), Item->ValueUnitCode());
}

void TCalTableItems_V3::UnitParamChanged(TBaseParamItem* Item)
{
    if (!Item)
        return;
    for (int k = 0; k < cvk_Count; ++k)
        if (FUnitParams[k].Item == Item) {
            SetValueUnit(TCalValueKind(k), Item->ValueUnit(), Item->ValueUnitCode());
            return;
        }
}

void TCalTableItems_V3::BindParameterHolder(TParameterHolderV3* Value)
{
    if (Value == FParameterHolder)
        return;
    if (FParameterHolder) {
        // The old holder and its parameters are released completely before the new holder is
        // stored, so no link stays registered with both.
        FParameterHolder->UnRegisterLink(FPHItemsLink);
        for (int k = 0; k < cvk_Count; ++k)
            BindUnitParam(TCalValueKind(k), nullptr);
    }
    // Must be set before the look-ups below, which search in this field and do nothing while it is
    // null.
    FParameterHolder = Value;
    if (!Value)
        return;
    for (int k = 0; k < cvk_Count; ++k)
        LookUpUnitParam(TCalValueKind(k));
    Value->RegisterLink(FPHItemsLink);
}

// ---------------------------------------------------------------------------------------------------------
// TCalTableHolder_V3

TCalTableHolder_V3::TCalTableHolder_V3(TComponent* AOwner) : TBaseTableHolder(AOwner) {}

TCalTableHolder_V3::~TCalTableHolder_V3() = default;

TBaseTableItems* TCalTableHolder_V3::CreateBaseTableItems()
{
    return Create<TCalTableItems_V3>(this);
}

void TCalTableHolder_V3::BeforeDestruction()
{
    // The table is unbound while it still exists, before the base starts its own clean-up.
    SetParameterHolder(nullptr);
    TBaseTableHolder::BeforeDestruction();
}

void TCalTableHolder_V3::Notification(TComponent* AComponent, TOperation Operation)
{
    TBaseTableHolder::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent && AComponent == FParameterHolder) {
        // The component is on its way out, so the pointer is dropped without
        // RemoveFreeNotification. The table may have let go already through its own link; the
        // second call then returns at once.
        FParameterHolder = nullptr;
        if (CalTable())
            CalTable()->BindParameterHolder(nullptr);
    }
}

void TCalTableHolder_V3::SetCalTable(TCalTableItems_V3* Value)
{
    // Copies the contents into the holder's own table; the passed table is not taken over, and
    // null is ignored.
    if (CalTable() && Value)
        CalTable()->Assign(Value);
}

void TCalTableHolder_V3::Assign(TPersistent* Source)
{
    if (auto* source = dynamic_cast<TCalTableHolder_V3*>(Source))
        SetCalTable(source->CalTable());
    TBaseTableHolder::Assign(Source);
}

void TCalTableHolder_V3::SetParameterHolder(TParameterHolderV3* Value)
{
    if (Value == FParameterHolder)
        return;
    if (FParameterHolder) {
        // Each FreeNotification is paired with this call, so a holder that was replaced no longer
        // reports its removal here.
        RemoveFreeNotification(FParameterHolder);
        if (CalTable())
            CalTable()->BindParameterHolder(nullptr);
    }
    FParameterHolder = Value;
    if (!Value)
        return;
    FreeNotification(Value);
    // With the use switched off the holder is only kept; SetParameterHolderUsedOn(true) binds it
    // later.
    if (CalTable() && FUsedParameterHolder)
        CalTable()->BindParameterHolder(Value);
}

void TCalTableHolder_V3::SetParameterHolderUsedOn(bool Value)
{
    if (Value == FUsedParameterHolder)
        return;
    FUsedParameterHolder = Value;
    // Switching off unbinds the table but keeps FParameterHolder, so switching on again needs no
    // new assignment.
    if (CalTable())
        CalTable()->BindParameterHolder(Value ? FParameterHolder : nullptr);
}

bool TCalTableHolder_V3::GetValuesInXmlNode(pugi::xml_node aXmlRootItem, bool aOnlyValidOkItem, bool aAddExtraValue)
{
    TCalTableItems_V3* table = CalTable();
    if (!aXmlRootItem || !table)
        return false;
    // The rows are counted first, so with nothing to write the method returns false before it
    // touches the node or reports a start.
    Integer n = 0;
    for (int i = 0; i < table->Count(); ++i)
        if (!aOnlyValidOkItem || table->GetItem(i)->ValueOkValid())
            ++n;
    if (n <= 0)
        return false;
    DoSaveStart();
    // Without the extras the limit is cvk_Extra, which leaves the two kinds before it, Source and
    // Target.
    const int kinds = aAddExtraValue ? cvk_Count : cvk_Extra;
    pugi::xml_attribute number = aXmlRootItem.append_attribute("Record_Number");
    number.set_value(n);
    for (int k = 0; k < kinds; ++k) {
        const QByteArray name = KindNames[k];
        aXmlRootItem.append_attribute((name + "Unit").constData())
            .set_value(table->UnitStr(TCalValueKind(k)).toUtf8().constData());
        aXmlRootItem.append_attribute((name + "UnitCode").constData())
            .set_value(int(table->UnitCode(TCalValueKind(k))));
    }
    Integer written = 0;
    for (int i = 0; i < table->Count(); ++i) {
        const TCalTableItem_V3* row = table->GetItem(i);
        if (!aOnlyValidOkItem || row->ValueOkValid()) {
            pugi::xml_node item = aXmlRootItem.append_child("Item");
            // NoIndex is what identifies the row in the element. The item number, the learned flag
            // and the status are not written, so they do not survive a save and load.
            item.append_attribute("ID").set_value(row->NoIndex());
            for (int k = 0; k < kinds; ++k)
                item.append_attribute((QByteArray(KindNames[k]) + "Value").constData())
                    .set_value(NumberText(row->Kind(TCalValueKind(k)).Value).toUtf8().constData());
            ++written;
        }
        // Reported for skipped rows too, with the count unchanged.
        DoSaveProgressItems(n, written);
    }
    // The number was announced before the rows were written. It is corrected when fewer followed,
    // because the loader compares it with what it has loaded.
    if (written > 0 && written < n)
        number.set_value(written);
    DoSaveComplete(written);
    return written > 0;
}

bool TCalTableHolder_V3::LoadValuesFromXmlNode(pugi::xml_node aXmlRootItem)
{
    TCalTableItems_V3* table = CalTable();
    if (!aXmlRootItem || !table)
        return false;
    Integer records = 0;
    // The header is read in full before the table is touched, so a missing record number or an
    // unreadable unit code returns false with the old rows still in place.
    if (!ReadInteger(aXmlRootItem.attribute("Record_Number"), records))
        return false;
    QString strs[cvk_Count];
    Byte codes[cvk_Count] = {};
    for (int k = 0; k < cvk_Count; ++k) {
        const QByteArray name = KindNames[k];
        strs[k] = QString::fromUtf8(aXmlRootItem.attribute((name + "Unit").constData()).value());
        const pugi::xml_attribute code = aXmlRootItem.attribute((name + "UnitCode").constData());
        Integer value = 0;
        // A missing code counts as 0, while one that is present but no number stops the load. A
        // missing unit text is simply empty.
        if (code && !ReadInteger(code, value))
            return false;
        codes[k] = Byte(value);
    }

    DoLoadStart();
    const bool autoUnits = table->AutoUnitDimByUnitCode();
    // The rows are put together in a separate table of one row and then copied, so the real table
    // meets only finished rows. The owned pointer frees it on leaving.
    TOwnedPtr<TCalTableItems_V3> scratchTable = CreateOwned<TCalTableItems_V3>(nullptr);
    TCalTableItem_V3* scratch = scratchTable->Add();
    Integer loaded = 0;
    bool failed = false;
    {
        TUpdateScope<TBaseTableItems> scope(table);
        // Deleting from the end avoids moving the remaining rows. The qualified call runs the
        // collection's own Delete directly.
        while (table->Count() > 0)
            table->TMyCollection::Delete(table->Count() - 1);
        // Automatic units must be off before the units are set, since SetUnitStr ignores texts
        // while they are on.
        table->SetAutoUnitDimByUnitCode(false);
        table->SetSourceTargetAndExtraUnit(strs, codes);
        for (pugi::xml_node child = aXmlRootItem.first_child(); child; child = child.next_sibling()) {
            Integer id = 0;
            // The first child that is not an Item, or has no readable ID, ends the load. Rows
            // added up to then stay in the table, and the result is false.
            if (QString::fromUtf8(child.name()) != QStringLiteral("Item") || !ReadInteger(child.attribute("ID"), id)) {
                failed = true;
                break;
            }
            TUpdateScope<TCalTableItem_V3> rowScope(scratch);
            scratch->SetAutoUnitStrByUnitCodeOn(false);
            // The scratch row is reused, so it is cleared first; otherwise a value missing from
            // this element would be carried over from the previous one.
            scratch->ClearItemValue();
            // An ID below -1 becomes -1. A value of -2 would be ignored by the row, which would
            // then keep the number of the row before it.
            scratch->SetNoIndex(id < -1 ? -1 : id);
            for (int k = 0; k < cvk_Count; ++k) {
                const QByteArray name = KindNames[k];
                double value = 0;
                // The result is not checked: a missing or unreadable value loads as 0. Elements
                // saved without the extra kinds therefore still load.
                ReadNumber(child.attribute((name + "Value").constData()), value);
                // The row's own value; the table's units are what every loaded row carries.
                scratch->SetValue(TCalValueKind(k), value);
                scratch->SetValueUnit(TCalValueKind(k), strs[k], codes[k]);
            }
            // A value of 0 equals what ClearItemValue left, so SetValue did not mark it valid;
            // this call does so for the whole row.
            scratch->SetValueOkValid(true);
            // A row that the table does not take is not counted, which makes the final comparison
            // fail.
            if (table->AddFromOtherItem(scratch))
                ++loaded;
            DoLoadProgressItems(records, loaded);
        }
    }
    DoLoadComplete(loaded);
    // The caller's setting comes back after the rows are in, so the units were stored exactly as
    // read.
    table->SetAutoUnitDimByUnitCode(autoUnits);
    // Success needs both a clean run and the announced count. With Record_Number 10 and nine rows
    // taken the result is false, although the nine stay in the table.
    return !failed && loaded == records;
}
