// Conversion of values between HART unit codes: one fixed table per unit class, one row per ordered pair of
// the class's units. Formulas run in extended precision; the converter rounds to double once at the end.
#pragma once

#include "foundation/BaseValueConverter.h"
#include "hart/HARTUnitCodeTableType.h"

// One row of a conversion table: from-code, to-code and the formula.
struct THARTValueConvTableRow
{
    Word FromUnitCode;
    Word ToUnitCode;
    Extended (*Formula)(Extended x);
};

struct THARTValueConvTable
{
    THARTValueUnitClassType UnitClass;
    const THARTValueConvTableRow* Rows;
    int RowCount;
};

// The built-in tables, one per unit class that has conversions.
extern const THARTValueConvTable HARTValueConvTables[];
extern const int HARTValueConvTableCount;
// The table of a class, or null when the class has none.
const THARTValueConvTable* FindHARTValueConvTable(THARTValueUnitClassType aUnitClass);
// Searches the rows in order for the pair; the first match gives Formula(aValue) rounded to double.
bool ConvertByHARTValueConvTable(const THARTValueConvTableRow* aRows, int aRowCount, Word aFromUnitCode,
                                 Word aToUnitCode, double aValue, double& aResult);

// Millimetres in one unit of a HART length code (ft, m, inch, cm, mm), exactly as the devices convert their lengths
// when they take another unit; 0 for a code that is no length unit.
double MillimetresPerLengthUnit(Word aUnitCode);
// A number converted into another unit and back carries the rounding of both ways (5.5 m through feet comes back
// as 5.4999995): the shortest decimal within a few float steps of it, which is the number it was.
Single WithoutRoundTripNoise(double aValue);
// The quantities the devices convert by a plain factor when they take another unit of them, and the size of one
// unit in the quantity's base: lengths (mm), level rates (mm per hour: m/h and the maker's ft/h), velocities (mm
// per second) and volumes (litres, the maker's million litres and million gallons among them).
enum THARTScaledQuantity { hsqNone, hsqLength, hsqRate, hsqVelocity, hsqVolume };
struct THARTUnitScale
{
    THARTScaledQuantity Quantity = hsqNone;
    double Size = 0;
};
THARTUnitScale HARTUnitScale(Word aUnitCode);
// A value in unit aFrom, in unit aTo of the same quantity, as the devices convert it (by the exact sizes, not by
// the conversion tables, whose feet to metres goes through a rounded factor); false, aResult untouched, for units
// of no quantity known here or of two different ones.
bool ScaledToUnit(double aValue, Word aFrom, Word aTo, double& aResult);

// A value in unit aFrom, in unit aTo: by the exact sizes where ScaledToUnit knows the quantity, else by the class
// tables (masses among them); false, aResult untouched, for units that do not convert into each other.
bool ConvertedToUnit(double aValue, Word aFrom, Word aTo, double& aResult);
// The HART unit code of a unit as the program's windows, lists and files name it ("cm", "m3", "litre", "cum",
// "ft3"); 0 for a text that names no unit, or names more than one ("t": metric, short or long tons).
Word HARTUnitCodeOfText(const QString& aText);

// The maker's velocity code 243 (feet per hour) against 120 (metres per hour), for the device windows' own
// table: metres to feet through inches, feet to metres through the millimetre factor.
Extended HARTConv_MeterPerHour_To_FeetPerHour(Extended x);
Extended HARTConv_FeetPerHour_To_MeterPerHour(Extended x);

class THARTValueConverter : public TBaseValueConverter
{
public:
    explicit THARTValueConverter(TComponent* AOwner) : TBaseValueConverter(AOwner) {}

    // The result of the last conversion before rounding (on failure, what the caller's variable held).
    double LastConvertedRAWValue() const { return FLastConvertedRAWValue; }

    using TBaseValueConverter::ConvertValueByUnitCode;
    // OnCustomValueConvert, when set, decides alone. Otherwise: false without a unit table; equal codes
    // copy the value; codes of one class use the class's table, and a manufacturer-specific class (either
    // code's) goes to OnManufacturerSpecificValueConvert. A successful result is rounded: aDecimalNum -2
    // with RoundOn and DecimalNum set rounds to DecimalNum decimals, 0 or more to aDecimalNum decimals,
    // half away from zero.
    bool ConvertValueByUnitCode(double aOValue, Word aOValueUnitCode, Word aNewUnitCode, double& aNewConvertedValue,
                                Integer aDecimalNum) override;
    bool ConvertValueByUnitCode(double aOValue, Word aOValueUnitCode, Word aNewUnitCode,
                                double& aNewConvertedValue) override;
    // Shows aOValue on failure, the unrounded result when aDecimalNum is not -2, else the converted value;
    // fixed-point with Precision significant digits and DecimalNum (for -2) or aDecimalNum decimals, in the
    // user's decimal separator.
    bool ConvertValueByUnitCode(double aOValue, Word aOValueUnitCode, Word aNewUnitCode,
                                QString& aNewConvertedValueInStr, Integer aDecimalNum) override;

    // Half away from zero to aDecimals decimals; beyond 18 decimals a double is left as it is.
    static double RoundToDecimals(double aValue, Integer aDecimals);

protected:
    TCustomUnitCodeTableComp* CreateDefaultUnitCodeTable() override;

private:
    bool CallManufacturerSpecific(double aOValue, Word aOValueUnitCode, Word aNewUnitCode, double& aValue);

    double FLastConvertedRAWValue = 0;
};

// The converter of the maker's device windows.
class TQelHARTValueConverter : public THARTValueConverter
{
public:
    explicit TQelHARTValueConverter(TComponent* AOwner) : THARTValueConverter(AOwner) {}
};
