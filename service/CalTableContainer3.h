// The calibration point table: each row pairs a source value (what the device measured) with a target value
// (the true value) and carries three extra values, each with its own valid flag, unit text and HART unit
// code. The table-wide unit of each value may follow a unit parameter of a second-model parameter holder.
// Built on the editable table model.
#pragma once

#include "parameters/BaseTableHolder.h"
#include "parameters/ParameterHolderV3.h"

namespace pugi {
class xml_node;
}
class TParamItemEventLink;
class TParameterItemsPHV3EventLink;

// The five values of a row, in their order.
enum TCalValueKind { cvk_Source, cvk_Target, cvk_Extra, cvk_Extra2, cvk_Extra3, cvk_Count };

enum TCalTableItemsSortSettings { tcSort_ByTargetValueInc, tcSort_ByTargetValueDesc };

struct TCalValue
{
    double Value = 0;
    bool Valid = false;
    QString UnitStr;
    Byte UnitCode = 0;
};

// clang-format off
#define TAROX_CAL_KIND_ACCESSORS(Name, Kind)                                                                      \
    double Name##Value() const { return FValues[Kind].Value; }                                                    \
    void Set##Name##Value(double V) { SetValue(Kind, V); }                                                        \
    bool Name##ValueValid() const { return FValues[Kind].Valid; }                                                 \
    void Set##Name##ValueValid(bool V) { SetValueValid(Kind, V); }                                                \
    const QString& Name##UnitStr() const { return FValues[Kind].UnitStr; }                                        \
    void Set##Name##UnitStr(const QString& V) { SetUnitStr(Kind, V); }                                            \
    Byte Name##UnitCode() const { return FValues[Kind].UnitCode; }                                                \
    void Set##Name##UnitCode(Byte V) { SetUnitCode(Kind, V); }                                                    \
    void Set##Name##ValueUnit(const QString& S, Byte C) { SetValueUnit(Kind, S, C); }
// clang-format on

class TCalTableItem_V3 : public TBaseTableItem
{
public:
    explicit TCalTableItem_V3(TCollection* Collection) : TBaseTableItem(Collection) {}

    Integer ItemNumber() const { return FItemNumber; }
    void SetItemNumber(Integer Value);
    bool Learned() const { return FLearnedItem; }
    void SetLearned(bool Value);
    // The Extra value counts for the row's validity.
    bool CheckExtraValueValidStateOn() const { return FCheckExtraValueValidState; }
    void SetCheckExtraValueValidStateOn(bool Value);

    const TCalValue& Kind(TCalValueKind K) const { return FValues[K]; }
    // A different value (a NaN always differs) is stored and makes its valid flag true.
    void SetValue(TCalValueKind K, double Value);
    void SetValueValid(TCalValueKind K, bool Value);
    // Ignored while the texts follow the codes.
    void SetUnitStr(TCalValueKind K, const QString& Value);
    void SetUnitCode(TCalValueKind K, Byte Value);
    // Text, then code, inside the row's update bracket.
    void SetValueUnit(TCalValueKind K, const QString& UnitStr, Byte UnitCode);

    TAROX_CAL_KIND_ACCESSORS(Source, cvk_Source)
    TAROX_CAL_KIND_ACCESSORS(Target, cvk_Target)
    TAROX_CAL_KIND_ACCESSORS(Extra, cvk_Extra)
    TAROX_CAL_KIND_ACCESSORS(Extra2, cvk_Extra2)
    TAROX_CAL_KIND_ACCESSORS(Extra3, cvk_Extra3)

    // Base flag, source and target valid, and the Extra while CheckExtraValueValidStateOn.
    bool GetValueOkValid() const override;
    // Sets the base flag and the five valid flags inside one update.
    void SetValueOkValid(bool Value) override;
    // Every value 0 and not valid, Learned false; the units stay.
    void ClearItemValue() override;
    // Number, Learned, every value with its flag and units, then the base row's data.
    void AssignTo(TPersistent* Dest) override;

protected:
    void InitValues() override;
    void DoValidChanged() override;
    void DoAutoUnitStrByUnitCodeOnChanged(bool NewValue) override;

private:
    QString UnitStrOf(Byte Code) const;

    Integer FItemNumber = -1;
    bool FLearnedItem = false;
    TCalValue FValues[cvk_Count];
    bool FCheckExtraValueValidState = false;
};

#undef TAROX_CAL_KIND_ACCESSORS

class TCalTableItems_V3 : public TBaseTableItems
{
public:
    explicit TCalTableItems_V3(TPersistent* AOwner);
    ~TCalTableItems_V3() override;

    TCalTableItem_V3* GetItem(int Index) const
    {
        return static_cast<TCalTableItem_V3*>(TBaseTableItems::GetItem(Index));
    }
    TCalTableItem_V3* Items(int Index) const { return GetItem(Index); }
    TCalTableItem_V3* FirstItem() const { return GetItem(0); }
    TCalTableItem_V3* LastItem() const { return GetItem(Count() - 1); }
    TCalTableItem_V3* Add() { return static_cast<TCalTableItem_V3*>(TBaseTableItems::Add()); }
    bool AddFromOtherItem(TCalTableItem_V3* Other) { return TBaseTableItems::AddFromOtherItem(Other); }
    TCalTableItem_V3* Insert(int Index) { return static_cast<TCalTableItem_V3*>(TBaseTableItems::Insert(Index)); }
    TCalTableItem_V3* FoundItem(Integer NoIndex) const
    {
        return static_cast<TCalTableItem_V3*>(TBaseTableItems::FoundItem(NoIndex));
    }

    // Rows not downloaded are deleted, front to back; a row that may not go (minimum size) stays.
    void DelAllNotDownloadedItem();

    // ---- table-wide units: with rows the getters read the first row's
    QString UnitStr(TCalValueKind K) const;
    Byte UnitCode(TCalValueKind K) const;
    // Ignored while AutoUnitDimByUnitCode; otherwise stored and given to every row in one update.
    void SetUnitStr(TCalValueKind K, const QString& Value);
    // Stored and given to every row in one update; an empty table following codes takes the code's text.
    void SetUnitCode(TCalValueKind K, Byte Value);
    void SetValueUnit(TCalValueKind K, const QString& UnitStr, Byte UnitCode);
    void SetSourceAndTargetUnit(const QString& SourceStr, Byte SourceCode, const QString& TargetStr, Byte TargetCode);
    // All five kinds, text and code each.
    void SetSourceTargetAndExtraUnit(const QString (&Strs)[cvk_Count], const Byte (&Codes)[cvk_Count]);

    double DuplicatesRange() const { return FDuplicatesRange; }
    void SetDuplicatesRange(double Value) { FDuplicatesRange = Value; }
    TCalTableItemsSortSettings SortSettings() const { return FSortSettings; }
    void SetSortSettings(TCalTableItemsSortSettings Value) { FSortSettings = Value; }

    // ---- the add family: the full form and the short ones
    TCalTableItem_V3* AddNewItem(Integer aNoIndex, Integer aItemNumber, const TCalValue (&aValues)[cvk_Extra3],
                                 const QString& aStatus);
    // Form 4: Extra2 takes the Extra value and the table's Extra2 unit.
    TCalTableItem_V3* AddNewItem(Integer aNoIndex, Integer aItemNumber, double aSourceValue,
                                 const QString& aSourceUnitStr, Byte aSourceUnitCode, double aTargetValue,
                                 const QString& aTargetUnitStr, Byte aTargetUnitCode, double aExtraValue,
                                 const QString& aExtraUnitStr, Byte aExtraUnitCode, const QString& aStatus);
    // Form 3: NoIndex is the row count + 1.
    TCalTableItem_V3* AddNewItem(Integer aItemNumber, double aSourceValue, const QString& aSourceUnitStr,
                                 Byte aSourceUnitCode, double aTargetValue, const QString& aTargetUnitStr,
                                 Byte aTargetUnitCode, double aExtraValue, const QString& aExtraUnitStr,
                                 Byte aExtraUnitCode, const QString& aStatus);
    // Form 1: codes only (empty unit texts); form 2: texts only (unit codes 0).
    TCalTableItem_V3* AddNewItem(Integer aItemNumber, double aSourceValue, Byte aSourceUnitCode, double aTargetValue,
                                 Byte aTargetUnitCode, double aExtraValue, Byte aExtraUnitCode, const QString& aStatus);
    TCalTableItem_V3* AddNewItem(Integer aItemNumber, double aSourceValue, const QString& aSourceUnitStr,
                                 double aTargetValue, const QString& aTargetUnitStr, double aExtraValue,
                                 const QString& aExtraUnitStr, const QString& aStatus);
    // Form 6: the table's units, ItemNumber = row count + 1.
    TCalTableItem_V3* AddNewItem(double aSourceValue, double aTargetValue, double aExtraValue, const QString& aStatus);
    // Form 7: the table's units, ItemNumber = row count.
    TCalTableItem_V3* AddNewItem(double aSourceValue, double aTargetValue, double aExtraValue, double aExtraValue2,
                                 const QString& aStatus);
    bool AddNewItemIsSuccess(double aSourceValue, double aTargetValue, double aExtraValue, const QString& aStatus)
    {
        return AddNewItem(aSourceValue, aTargetValue, aExtraValue, aStatus) != nullptr;
    }

    // ---- the insert family (no duplicate test, no size limit)
    TCalTableItem_V3* InsertNewItem(int aIndex, Integer aNoIndex, Integer aItemNumber,
                                    const TCalValue (&aValues)[cvk_Extra3], const QString& aStatus);
    // Form 3: value, text and code of Source, Target and Extra; NoIndex is the row count + 1, Extra2 repeats
    // Extra in the table's Extra2 unit.
    TCalTableItem_V3* InsertNewItem(int aIndex, Integer aItemNumber, double aSourceValue, const QString& aSourceUnitStr,
                                    Byte aSourceUnitCode, double aTargetValue, const QString& aTargetUnitStr,
                                    Byte aTargetUnitCode, double aExtraValue, const QString& aExtraUnitStr,
                                    Byte aExtraUnitCode, const QString& aStatus);
    // Form 6: the table's units, ItemNumber = row count.
    TCalTableItem_V3* InsertNewItem(int aIndex, double aSourceValue, double aTargetValue, double aExtraValue,
                                    const QString& aStatus);
    // Form 7: with the Extra2 value.
    TCalTableItem_V3* InsertNewItem(int aIndex, double aSourceValue, double aTargetValue, double aExtraValue,
                                    double aExtraValue2, const QString& aStatus);
    bool InsertNewItemIsSuccess(int aIndex, double aSourceValue, double aTargetValue, double aExtraValue,
                                const QString& aStatus)
    {
        return InsertNewItem(aIndex, aSourceValue, aTargetValue, aExtraValue, aStatus) != nullptr;
    }

    // ---- the update family: false without a row there; the full form then moves the row to aItemNumber
    bool UpdateItem(int aIndex, Integer aNoIndex, Integer aItemNumber, const TCalValue (&aValues)[cvk_Extra3],
                    const QString& aStatus);
    // Form 3: keeps the row's number (NoIndex -2 is ignored); Extra2 repeats Extra in the table's Extra2 unit.
    bool UpdateItem(int aIndex, Integer aItemNumber, double aSourceValue, const QString& aSourceUnitStr,
                    Byte aSourceUnitCode, double aTargetValue, const QString& aTargetUnitStr, Byte aTargetUnitCode,
                    double aExtraValue, const QString& aExtraUnitStr, Byte aExtraUnitCode, const QString& aStatus);
    // Form 6: keeps the row's number; the table's units.
    bool UpdateItem(int aIndex, Integer aItemNumber, double aSourceValue, double aTargetValue, double aExtraValue,
                    const QString& aStatus);

    void SortByTargetValueInc();
    void SortByTargetValueDesc();

    // ---- unit parameters
    Integer UnitParamID(TCalValueKind K) const { return FUnitParams[K].ID; }
    void SetUnitParamID(TCalValueKind K, Integer Value);
    TParamDigitSType UnitParamDigit(TCalValueKind K) const { return FUnitParams[K].Digit; }
    void SetUnitParamDigit(TCalValueKind K, TParamDigitSType Value);
    TBaseParamItem* UnitParamItem(TCalValueKind K) const { return FUnitParams[K].Item; }
    TParameterHolderV3* ParameterHolder() const { return FParameterHolder; }
    // Binds each kind to its unit parameter of the holder (null unbinds).
    void BindParameterHolder(TParameterHolderV3* Value);

    bool InitNewItem(TBaseTableItem* Item) override;
    // No pair of rows is ever out of order for this table.
    Byte CheckItemPair(TBaseTableItem*, TBaseTableItem*) override { return 0; }
    // From another calibration table: the units (through its getters) and DuplicatesRange, then the rows.
    void Assign(TPersistent* Source) override;

protected:
    int CompareItems(TMyCollectionItem* Item1, TMyCollectionItem* Item2) override;

private:
    struct TUnitParam
    {
        Integer ID = -1;
        TParamDigitSType Digit = pdst_NotSegmented;
        TBaseParamItem* Item = nullptr;
        TParamItemEventLink* Link = nullptr;
    };
    bool IsDuplicate(double aTargetValue) const;
    void Fill(TCalTableItem_V3* aItem, Integer aNoIndex, Integer aItemNumber, const TCalValue (&aValues)[cvk_Extra3],
              const QString& aStatus);
    void TableUnitsInto(TCalValue (&aValues)[cvk_Extra3]) const;
    // Source to Extra as given, Extra2 the Extra value in the table's Extra2 unit.
    void ThreeKinds(TCalValue (&aValues)[cvk_Extra3], double aSourceValue, const QString& aSourceUnitStr,
                    Byte aSourceUnitCode, double aTargetValue, const QString& aTargetUnitStr, Byte aTargetUnitCode,
                    double aExtraValue, const QString& aExtraUnitStr, Byte aExtraUnitCode) const;
    void LookUpUnitParam(TCalValueKind K);
    void BindUnitParam(TCalValueKind K, TBaseParamItem* Item);
    void UnitParamChanged(TBaseParamItem* Item);

    TCalTableItemsSortSettings FSortSettings = tcSort_ByTargetValueInc;
    mutable QString FDimStr[cvk_Count];
    mutable Byte FDimCode[cvk_Count] = {};
    double FDuplicatesRange = 0;
    TParameterHolderV3* FParameterHolder = nullptr;
    TParameterItemsPHV3EventLink* FPHItemsLink = nullptr;
    TUnitParam FUnitParams[cvk_Count];
};

// The component a window places on its form: it owns one calibration table and may bind the table's units
// to a parameter holder.
class TCalTableHolder_V3 : public TBaseTableHolder
{
public:
    explicit TCalTableHolder_V3(TComponent* AOwner);
    ~TCalTableHolder_V3() override;

    void BeforeDestruction() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Assign(TPersistent* Source) override;

    TCalTableItems_V3* CalTable() const { return static_cast<TCalTableItems_V3*>(FBaseTableItems); }
    // Copies the given table into the owned one.
    void SetCalTable(TCalTableItems_V3* Value);
    TParameterHolderV3* ParameterHolder() const { return FParameterHolder; }
    void SetParameterHolder(TParameterHolderV3* Value);
    bool ParameterHolderUsedOn() const { return FUsedParameterHolder; }
    void SetParameterHolderUsedOn(bool Value);

    // Writes the table into the element: "Record_Number", the units, one "Item" per row. False for a null
    // element or nothing to write.
    bool GetValuesInXmlNode(pugi::xml_node aXmlRootItem, bool aOnlyValidOkItem, bool aAddExtraValue);
    // Replaces the rows by those of such an element; false, the table untouched, when the element's own
    // attributes do not read; otherwise true when every child read and their number is "Record_Number".
    bool LoadValuesFromXmlNode(pugi::xml_node aXmlRootItem);

protected:
    TBaseTableItems* CreateBaseTableItems() override;

private:
    TParameterHolderV3* FParameterHolder = nullptr;
    bool FUsedParameterHolder = true;
};
