// The second parameter model's items with the program's own HART unit table and value converter.
#include "hart/HARTUnitCodeTable.h"
#include "hart/ValueConvert.h"
#include "parameters/ParameterHolderV3.h"

#include <gtest/gtest.h>

// Takes one float item from metres to centimetres and then to a code of another class, and checks
// that its value, unit text and limit check stay consistent. The holder is given the unit table
// and the converter first; after that both its own conversion switch and the item's are turned on.
TEST(SecondModelHARTUnitsTest, AnItemConvertsAndNamesItsUnitByTheHARTTables)
{
    auto holder = CreateOwned<TParameterHolderV3>(nullptr);
    auto table = CreateOwned<THARTUnitCodeTableComp>(nullptr);
    auto converter = CreateOwned<THARTValueConverter>(nullptr);
    holder->SetUnitCodeTableComp(table.get());
    holder->SetValueConverterComp(converter.get());
    holder->SetAutoValueConvertByUnitCodeEnabled(true);
    auto* level = static_cast<TFloatParamItem*>(holder->Parameters()->Add(0, ptype_Float, 3, pst_NotSegmented));
    level->SetAutoValueUnitByValueUnitCodeOn(true);
    level->SetAutoValueConvertOnByUnitCode(true);
    constexpr Byte metre = 45, centimetre = 48, kelvin = 35;
    level->SetValueUnitCode(metre);
    level->SetValue(2);
    // A limit in metres that converts the tested value: 0 to 5 m.
    auto* limit = static_cast<TFloatParamMaxMinLimitItem*>(level->MaxMinValueLimit1());
    limit->SetCheckUnitCodeOn(true);
    limit->SetAutoConvertAtUnitCodeOn(true);
    limit->SetMinValueUnitCode(metre);
    limit->SetMaxValueUnitCode(metre);
    limit->SetMinValue(0.0);
    limit->SetMaxValue(5.0);
    limit->SetMinValueCheckOn(true);
    limit->SetMaxValueCheckOn(true);
    EXPECT_TRUE(level->ValueValid());

    // Within one class a new code rewrites the value: 2 m becomes 200 cm.
    level->SetValueUnitCode(centimetre);
    EXPECT_DOUBLE_EQ(level->Value(), 200);
    EXPECT_EQ(level->ValueUnit(), table->GetUnitStrByUnitCode(centimetre));
    EXPECT_FALSE(level->ValueUnit().isEmpty());
    // The limit still reads 0 to 5 in metres. As a bare number 200 would be over it, so a valid
    // result shows that the tested value is converted before it is compared.
    EXPECT_TRUE(level->ValueValid());
    level->SetValue(600);
    EXPECT_FALSE(level->ValueValid()); // 6 m

    // A code of another class only relabels.
    level->SetValueUnitCode(kelvin);
    EXPECT_DOUBLE_EQ(level->Value(), 600);
    EXPECT_EQ(level->ValueUnitCode(), kelvin);
}
