// The echo list of an echo-measuring transmitter: one row per echo peak with its distance and amplitude,
// and, carried by every row, the position of the peak the device chose as the level echo (the selected
// peak). Built on the editable table model.
#pragma once

#include "parameters/BaseTableHolder.h"

// One peak. The row is valid only when its base validity and both value validities are set; the selected
// peak is tied to a position: the row whose IndexSPeak equals its own position.
class TEchoListItem : public TBaseTableItem
{
public:
    explicit TEchoListItem(TCollection* Collection) : TBaseTableItem(Collection) {}

    double DistValue() const { return FDistValue; }
    // A different value (a NaN always differs) is stored and makes its validity true.
    void SetDistValue(double Value);
    bool DistValueValid() const { return FDistValueValid; }
    void SetDistValueValid(bool Value);
    const QString& DistUnitStr() const { return FDistUnitStr; }
    // Ignored while the texts follow the codes.
    void SetDistUnitStr(const QString& Value);
    Byte DistUnitCode() const { return FDistUnitCode; }
    void SetDistUnitCode(Byte Value);
    double AmplValue() const { return FAmplValue; }
    void SetAmplValue(double Value);
    bool AmplValueValid() const { return FAmplValueValid; }
    void SetAmplValueValid(bool Value);
    const QString& AmplUnitStr() const { return FAmplUnitStr; }
    void SetAmplUnitStr(const QString& Value);
    Byte AmplUnitCode() const { return FAmplUnitCode; }
    void SetAmplUnitCode(Byte Value);
    // Text, then code, inside one update of the row.
    void SetDistUnit(const QString& aDistUnitStr, Byte aDistUnitCode);
    void SetAmplUnit(const QString& aAmplUnitStr, Byte aAmplUnitCode);
    Integer IndexSPeak() const { return FIndexSPeak; }
    void SetIndexSPeak(Integer Value) { StoreAndReport(FIndexSPeak, Value); }
    // Free values carried with the row; clearing the row keeps them.
    double ExtraValue() const { return FExtraValue; }
    void SetExtraValue(double Value) { StoreAndReport(FExtraValue, Value); }
    double ExtraValue2() const { return FExtraValue2; }
    void SetExtraValue2(double Value) { StoreAndReport(FExtraValue2, Value); }
    Word AmplADValue() const { return FAmplADValue; }
    void SetAmplADValue(Word Value) { StoreAndReport(FAmplADValue, Value); }

    bool IsSelectedPeak() const;
    // Makes this row's position the selected peak, or -1; only this row changes.
    void SetSelectedPeak(bool aPeakSelected);

    // Sets the base validity and both value validities inside one update.
    void SetValueOkValid(bool Value) override;
    bool GetValueOkValid() const override;
    // The values and their validities back to nothing; units, IndexSPeak and the extra values stay.
    void ClearItemValue() override;
    // Into another row: every value, unit and the extra values, then the base row's data.
    void AssignTo(TPersistent* Dest) override;

protected:
    void InitValues() override;
    void DoValidChanged() override;
    void DoAutoUnitStrByUnitCodeOnChanged(bool NewValue) override;

private:
    template <class T>
    void StoreAndReport(T& aField, const T& aValue)
    {
        if (aField == aValue)
            return;
        aField = aValue;
        Changed(false);
    }
    void StoreValue(double& aField, bool& aValid, double aValue);
    QString UnitStrOf(Byte aCode) const;

    double FDistValue = 0.0;
    bool FDistValueValid = false;
    QString FDistUnitStr;
    Byte FDistUnitCode = 0;
    double FAmplValue = 0.0;
    bool FAmplValueValid = false;
    QString FAmplUnitStr = QStringLiteral("dB");
    Byte FAmplUnitCode = 244;
    Integer FIndexSPeak = -1;
    double FExtraValue = 0.0;
    double FExtraValue2 = 0.0;
    Word FAmplADValue = 0;
};

class TEchoListItems : public TBaseTableItems
{
public:
    explicit TEchoListItems(TPersistent* AOwner);

    TEchoListItem* GetItem(int aItemIndex) const
    {
        return static_cast<TEchoListItem*>(TBaseTableItems::GetItem(aItemIndex));
    }
    void SetItem(int aItemIndex, TEchoListItem* aItem) { TBaseTableItems::SetItem(aItemIndex, aItem); }
    TEchoListItem* FirstItem() const { return GetItem(0); }
    TEchoListItem* LastItem() const { return GetItem(Count() - 1); }
    TEchoListItem* Add() { return static_cast<TEchoListItem*>(TBaseTableItems::Add()); }
    bool AddFromOtherItem(TEchoListItem* aOtherItem) { return TBaseTableItems::AddFromOtherItem(aOtherItem); }
    TEchoListItem* Insert(int aIndex) { return static_cast<TEchoListItem*>(TBaseTableItems::Insert(aIndex)); }
    TEchoListItem* FoundItem(Integer aItemNoIndex) const
    {
        return static_cast<TEchoListItem*>(TBaseTableItems::FoundItem(aItemNoIndex));
    }
    bool MoveItem(TEchoListItem* aWhichItem, int aNewItemPoz)
    {
        return TBaseTableItems::MoveItem(aWhichItem, aNewItemPoz);
    }

    bool UplDwlChecked() const { return FUplDwlChecked; }
    void SetUplDwlChecked(bool Value);

    // The list-wide units; with rows they read row 0's unit first.
    const QString& DistUnitStr() const;
    Byte DistUnitCode() const;
    const QString& AmplUnitStr() const;
    Byte AmplUnitCode() const;
    void SetDistUnitStr(const QString& Value);
    void SetDistUnitCode(Byte Value);
    void SetAmplUnitStr(const QString& Value);
    void SetAmplUnitCode(Byte Value);
    void SetDistValueUnit(const QString& dim_str, Byte dim_code);
    void SetDistValueUnit(const QString& dim_str) { SetDistUnitStr(dim_str); }
    void SetDistValueUnit(Byte dim_code) { SetDistUnitCode(dim_code); }
    void SetAmplValueUnit(const QString& dim_str, Byte dim_code);
    void SetAmplValueUnit(const QString& dim_str) { SetAmplUnitStr(dim_str); }
    void SetAmplValueUnit(Byte dim_code) { SetAmplUnitCode(dim_code); }
    void SetDistAndAmplUnit(const QString& dist_dim_str, Byte dist_dim_code, const QString& ampl_dim_str,
                            Byte ampl_dim_code);
    void SetDistAndAmplUnit(const QString& dist_dim_str, const QString& ampl_dim_str);
    void SetDistAndAmplUnit(Byte dist_dim_code, Byte ampl_dim_code);

    // Each returns the new row, null when the table is full.
    TEchoListItem* AddNewItem(Integer aIndexSPeak, double aDistValue, Byte aDistValueUnitCode, double aAmplValue,
                              Byte aAmplValueUnitCode, const QString& aStatus);
    TEchoListItem* AddNewItem(Integer aIndexSPeak, double aDistValue, const QString& aDistValueUnitStr,
                              double aAmplValue, const QString& aAmplValueUnitStr, const QString& aStatus);
    TEchoListItem* AddNewItem(Integer aIndexSPeak, double aDistValue, const QString& aDistValueUnitStr,
                              Byte aDistValueUnitCode, double aAmplValue, const QString& aAmplValueUnitStr,
                              Byte aAmplValueUnitCode, const QString& aStatus);
    TEchoListItem* AddNewItem(Integer aNoIndex, Integer aIndexSPeak, double aDistValue,
                              const QString& aDistValueUnitStr, Byte aDistValueUnitCode, double aAmplValue,
                              const QString& aAmplValueUnitStr, Byte aAmplValueUnitCode, const QString& aStatus);
    // The list-wide units and the selected peak one past the new row's position.
    TEchoListItem* AddNewItem(double aDistValue, double aAmplValue, const QString& aStatus);
    TEchoListItem* InsertNewItem(int aIndex, Integer aIndexSPeak, double aDistValue, Byte aDistValueUnitCode,
                                 double aAmplValue, Byte aAmplValueUnitCode, const QString& aStatus);
    TEchoListItem* InsertNewItem(int aIndex, Integer aIndexSPeak, double aDistValue, const QString& aDistValueUnitStr,
                                 double aAmplValue, const QString& aAmplValueUnitStr, const QString& aStatus);
    TEchoListItem* InsertNewItem(int aIndex, Integer aIndexSPeak, double aDistValue, const QString& aDistValueUnitStr,
                                 Byte aDistValueUnitCode, double aAmplValue, const QString& aAmplValueUnitStr,
                                 Byte aAmplValueUnitCode, const QString& aStatus);
    TEchoListItem* InsertNewItem(int aIndex, Integer aNoIndex, Integer aIndexSPeak, double aDistValue,
                                 const QString& aDistValueUnitStr, Byte aDistValueUnitCode, double aAmplValue,
                                 const QString& aAmplValueUnitStr, Byte aAmplValueUnitCode, const QString& aStatus);
    // The list-wide units and the selected peak at the row count before inserting.
    TEchoListItem* InsertNewItem(int aIndex, double aDistValue, double aAmplValue, const QString& aStatus);
    // False without a row at aIndex. All but the numbered form keep the row's number; the numbered form then
    // moves the row to aIndexSPeak.
    bool UpdateItem(int aIndex, Integer aIndexSPeak, double aDistValue, Byte aDistValueUnitCode, double aAmplValue,
                    Byte aAmplValueUnitCode, const QString& aStatus);
    bool UpdateItem(int aIndex, Integer aIndexSPeak, double aDistValue, const QString& aDistValueUnitStr,
                    double aAmplValue, const QString& aAmplValueUnitStr, const QString& aStatus);
    bool UpdateItem(int aIndex, Integer aIndexSPeak, double aDistValue, const QString& aDistValueUnitStr,
                    Byte aDistValueUnitCode, double aAmplValue, const QString& aAmplValueUnitStr,
                    Byte aAmplValueUnitCode, const QString& aStatus);
    bool UpdateItem(int aIndex, Integer aNoIndex, Integer aIndexSPeak, double aDistValue,
                    const QString& aDistValueUnitStr, Byte aDistValueUnitCode, double aAmplValue,
                    const QString& aAmplValueUnitStr, Byte aAmplValueUnitCode, const QString& aStatus);
    bool UpdateItem(int aIndex, Integer aIndexSPeak, double aDistValue, double aAmplValue, const QString& aStatus);

    // The first row (by position) that is the selected peak; its position and number, -1 without one.
    TEchoListItem* SelectedPeakItem() const;
    int SelectedPeakIndex() const;
    Integer SelectedPeakNoIndex() const;
    void SetAllItemValueOkValidState(bool aStateValue);

    // Rows take the list-wide units; false for null.
    bool InitNewItem(TBaseTableItem* Item) override;
    // Neighbouring peaks are never out of order.
    Byte CheckItemPair(TBaseTableItem* Prev, TBaseTableItem* Next) override { return 0; }
    // From another echo list: UplDwlChecked and the list-wide units, then the table's rows and settings.
    void Assign(TPersistent* Source) override;

private:
    void Fill(TEchoListItem* aItem, Integer aNoIndex, Integer aIndexSPeak, double aDistValue,
              const QString& aDistValueUnitStr, Byte aDistValueUnitCode, double aAmplValue,
              const QString& aAmplValueUnitStr, Byte aAmplValueUnitCode, const QString& aStatus);

    bool FUplDwlChecked = true;
    mutable QString FDistUnitStr;
    mutable Byte FDistUnitCode = 0;
    mutable QString FAmplUnitStr = QStringLiteral("dB");
    mutable Byte FAmplUnitCode = 244;
};
