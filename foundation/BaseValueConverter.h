// The abstract value converter: converts a value from one unit code to another. The parameter models hold
// one by reference and use its result only when it reports success; the HART layer supplies the tables.
#pragma once

#include "foundation/MyCollection.h"

#include <QString>
#include <functional>

class TCustomUnitCodeTableComp;

// Takes over a conversion. aConvertedSuccessfull is false when the handler is called; the handler sets it
// and, on success, aNewConvertedValue.
using TCustomValueConvertEvent =
    std::function<void(TObject* Sender, double aOValue, Word aOValueUnitCode, Word aNewUnitCode,
                       double& aNewConvertedValue, bool& aConvertedSuccessfull)>;

class TBaseValueConverter : public TMyComponent
{
public:
    explicit TBaseValueConverter(TComponent* AOwner);

    // Creates the default unit code table.
    void AfterConstruction() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // Gives the unit class of a code. Null after a watched table was freed.
    TCustomUnitCodeTableComp* UnitCodeTable() const { return FMyUnitCodeTable; }
    // A default table of the converter's own is freed when replaced by a table it does not own; a null
    // value brings back a default table (the present one when it already is the converter's own).
    void SetUnitCodeTable(TCustomUnitCodeTableComp* Value);
    // True when the table in use is the converter's own default table.
    bool OwnsUnitCodeTable() const;

    // Decimals of the converter's own rounding, -1 for none; accepted from -1 to 14.
    Integer DecimalNum() const { return FDecimalNum; }
    void SetDecimalNum(Integer Value);
    // Significant digits of the text form; accepted from 0 to 15.
    Integer Precision() const { return FPrecision; }
    void SetPrecision(Integer Value);
    // Whether the converter rounds to DecimalNum decimals on its own.
    bool RoundOn() const { return FRoundModeOn; }
    void SetRoundOn(bool Value);

    // Into another converter: the unit code table, DecimalNum, Precision and RoundOn. A converter whose
    // table is its own default table leaves the other with a default table of the other's own, so that
    // the other does not lose its table when this one goes.
    void AssignTo(TPersistent* Dest) override;

    // Converts aOValue and rounds as aDecimalNum says: -2 the converter's own rounding, -1 none, 0 or more
    // that many decimals. On failure aNewConvertedValue keeps what it held.
    virtual bool ConvertValueByUnitCode(double aOValue, Word aOValueUnitCode, Word aNewUnitCode,
                                        double& aNewConvertedValue, Integer aDecimalNum) = 0;
    // The same with the converter's own rounding.
    virtual bool ConvertValueByUnitCode(double aOValue, Word aOValueUnitCode, Word aNewUnitCode,
                                        double& aNewConvertedValue) = 0;
    // The converted value (or aOValue on failure) as fixed-point text; the text is written in both cases.
    virtual bool ConvertValueByUnitCode(double aOValue, Word aOValueUnitCode, Word aNewUnitCode,
                                        QString& aNewConvertedValueInStr, Integer aDecimalNum) = 0;
    // The converted value, or aOValue when the conversion fails.
    double ConvertValueByUnitCode(double aOValue, Word aOValueUnitCode, Word aNewUnitCode);
    // The text form's text.
    QString ConvertValueByUnitCode(double aOValue, Word aOValueUnitCode, Word aNewUnitCode, Integer aDecimalNum);

    // Takes over every conversion when set.
    TCustomValueConvertEvent OnCustomValueConvert;
    // Decides conversions that involve a manufacturer-specific unit class.
    TCustomValueConvertEvent OnManufacturerSpecificValueConvert;

protected:
    // The default unit code table, owned by the converter; none at this level.
    virtual TCustomUnitCodeTableComp* CreateDefaultUnitCodeTable();

    TCustomUnitCodeTableComp* FMyUnitCodeTable = nullptr;
    Integer FDecimalNum = -1;
    Integer FPrecision = 15;
    bool FRoundModeOn = false;
};
