/*
 * Checks that the shorter overloads of the unit table and the value converter reach the full
 * virtual forms, with the defaults and fallbacks they add on the way. Two fakes supply the virtual
 * forms: the table records the flags of its last fill, the converter multiplies by ten. The using
 * declarations keep the bases' short overloads visible, since an override would otherwise hide
 * them by name. The last test also follows the converter's link to a table it does not own, up to
 * the table's destruction.
 */
#include "foundation/BaseValueConverter.h"
#include "foundation/UnitCodeTableComp.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Knows code 1 ("one", class 7) only; records what the forms with device ids receive.
class TFakeUnitTable : public TCustomUnitCodeTableComp
{
public:
    using TCustomUnitCodeTableComp::GetAndFillUnitCodeListTo;
    using TCustomUnitCodeTableComp::GetUnitStrByUnitCode;
    using TCustomUnitCodeTableComp::TCustomUnitCodeTableComp;

    bool GetUnitStrByUnitCode(Word aUnitCode, QString& aUnitStr) override
    {
        if (aUnitCode != 1)
            return false;
        aUnitStr = QStringLiteral("one");
        return true;
    }
    Integer GetUnitClassTypeByUnitCode(Word aUnitCode) override { return aUnitCode == 1 ? 7 : 0; }
    bool GetAndFillUnitCodeListTo(QStringList* aStrings, bool aCaptionValueModeOn, QChar aCaptionValueSeparator,
                                  bool aIncludeMFSUnits, bool aClearItemsBeforeFill) override
    {
        // Recorded before the null check, so a fill without a list still leaves its flags here.
        LastFill = {aCaptionValueModeOn, aCaptionValueSeparator, aIncludeMFSUnits, aClearItemsBeforeFill};
        if (!aStrings)
            return false;
        aStrings->append(UnitCodeListLine(QStringLiteral("one"), 1, aCaptionValueModeOn, aCaptionValueSeparator));
        return true;
    }

    // The defaults are the opposite of the flags the test expects, so those expectations cannot
    // hold unless the fill was really called.
    struct
    {
        bool CaptionValue = false;
        QChar Separator;
        bool IncludeMFS = false;
        bool Clear = true;
    } LastFill;
};

// Multiplies by 10 between different codes; fails for code 0.
class TFakeConverter : public TBaseValueConverter
{
public:
    using TBaseValueConverter::ConvertValueByUnitCode;
    using TBaseValueConverter::TBaseValueConverter;

    bool ConvertValueByUnitCode(double aOValue, Word aOValueUnitCode, Word aNewUnitCode, double& aNewConvertedValue,
                                Integer) override
    {
        if (aOValueUnitCode == 0 || aNewUnitCode == 0)
            return false;
        aNewConvertedValue = aOValueUnitCode == aNewUnitCode ? aOValue : aOValue * 10;
        return true;
    }
    bool ConvertValueByUnitCode(double aOValue, Word aOValueUnitCode, Word aNewUnitCode,
                                double& aNewConvertedValue) override
    {
        return ConvertValueByUnitCode(aOValue, aOValueUnitCode, aNewUnitCode, aNewConvertedValue, -2);
    }
    bool ConvertValueByUnitCode(double aOValue, Word aOValueUnitCode, Word aNewUnitCode, QString& aText,
                                Integer) override
    {
        double value = aOValue;
        // Four arguments with a double pick the numeric overload, which goes on to the
        // five-argument form. On failure value still holds aOValue, so the text is the unconverted
        // number and ok is false.
        const bool ok = ConvertValueByUnitCode(aOValue, aOValueUnitCode, aNewUnitCode, value);
        aText = QString::number(value);
        return ok;
    }
};

} // namespace

TEST(UnitConversionBasesTest, UnitTableShortForms)
{
    auto table = CreateOwned<TFakeUnitTable>(nullptr);
    EXPECT_EQ(table->GetUnitStrByUnitCode(Word(1)), QStringLiteral("one"));
    EXPECT_EQ(table->GetUnitStrByUnitCode(Word(2)), QString());
    // The forms with device ids ignore the ids at this level.
    QString text = QStringLiteral("<untouched>");
    EXPECT_FALSE(table->GetUnitStrByUnitCode(2, 151, 3, text));
    EXPECT_EQ(text, QStringLiteral("<untouched>"));
    EXPECT_EQ(table->GetUnitStrByUnitCode(Word(1), Word(151), Word(3)), QStringLiteral("one"));

    QStringList lines{QStringLiteral("kept")};
    EXPECT_TRUE(table->GetAndFillUnitCodeListTo(&lines));
    EXPECT_TRUE(table->LastFill.CaptionValue);
    EXPECT_EQ(table->LastFill.Separator, QLatin1Char('='));
    EXPECT_TRUE(table->LastFill.IncludeMFS);
    // The fake appends whatever this flag says, so the flag is checked here and not through the
    // lines.
    EXPECT_FALSE(table->LastFill.Clear);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("kept"), QStringLiteral("one=1")}));
    EXPECT_EQ(TCustomUnitCodeTableComp::UnitCodeListLine(QString(), 1, false, QLatin1Char('=')),
              QStringLiteral("(Code: 1)"));
}

TEST(UnitConversionBasesTest, ConverterShortFormsAndItsTable)
{
    auto converter = CreateOwned<TFakeConverter>(nullptr);
    // No default table at this level.
    EXPECT_EQ(converter->UnitCodeTable(), nullptr);
    EXPECT_EQ(converter->ConvertValueByUnitCode(1.5, 1, 2), 15);
    // Code 0 makes the conversion fail, and the short form then hands back the input value.
    EXPECT_EQ(converter->ConvertValueByUnitCode(1.5, 0, 2), 1.5);
    EXPECT_EQ(converter->ConvertValueByUnitCode(1.5, 1, 2, 3), QStringLiteral("15"));

    auto table = CreateOwned<TFakeUnitTable>(nullptr);
    converter->SetUnitCodeTable(table.get());
    EXPECT_EQ(converter->UnitCodeTable(), table.get());
    EXPECT_FALSE(converter->OwnsUnitCodeTable());
    // The converter holds the table without owning it and has to drop the link when the table
    // dies, or UnitCodeTable() would return a dangling pointer.
    table.reset();
    EXPECT_EQ(converter->UnitCodeTable(), nullptr);
    converter->SetUnitCodeTable(nullptr);
    EXPECT_EQ(converter->UnitCodeTable(), nullptr);
}
