// The controls bound to a device parameter list: the caption/value combo box ("mm=49"), write-back only of
// the user's input, a static text on a digit or a text parameter, "-" for a parameter that is not used, the
// observer that stays on its parameter when only the number changes, and a holder that goes.
#include "controls/ParamListBoundControls.h"

#include "parameters/parametercontener.h"

#include <gtest/gtest.h>

namespace {

class ParamListBoundControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Holder = CreateOwned<TParameterHolder>(nullptr);
        Add(1, t_pvalue_integer, 49, "", true);
        Add(2, t_pvalue_single, 12.5f, "m", true);
        Add(3, t_pvalue_integer, 4321, "", false);
        TParameterItem* text = Add(4, t_pvalue_string, 0, "m", true);
        text->SetValueInStr(QStringLiteral("TANK"));
        Add(5, t_pvalue_integer, 4321, "mm", true);
    }

    TParameterItem* Add(int aNumber, TParamValueType aType, float aValue, const char* aUnit, bool aUsed)
    {
        TParameterItem* item = Holder->Parameters()->Add();
        item->SetParameterNumberID(aNumber);
        item->SetValueType(aType);
        item->SetValue(aValue);
        item->SetValueUnitDim(QString::fromUtf8(aUnit));
        item->SetUsed(aUsed);
        return item;
    }
    TParameterItem* P(int aNumber) const { return Holder->Parameters()->GetItemByPID(aNumber); }

    TOwnedPtr<TParameterHolder> Holder;
};

} // namespace

TEST_F(ParamListBoundControlsTest, CaptionValueComboShowsCaptionsAndWritesTheValue)
{
    TOwnedPtr<TMyComboBox> combo = CreateOwned<TMyComboBox>(nullptr);
    combo->SetCaptionValueMode(true);
    combo->SetItems({"mm=49", "cm=48", "odd=x"});
    combo->SetParameterIDNum(1);
    combo->SetParametersHolder(Holder.get());
    EXPECT_EQ(combo->itemText(0), "mm");
    EXPECT_EQ(combo->itemText(1), "cm");
    EXPECT_EQ(combo->currentIndex(), 0);

    // The parameter moves: 48 selects "cm", a value no item carries leaves the choice; nothing is written.
    P(1)->SetValue(48);
    EXPECT_EQ(combo->currentIndex(), 1);
    P(1)->SetValue(47);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(P(1)->Value(), 47);

    // The user's choice writes the item's value; an item whose value is no number writes its index.
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    EXPECT_EQ(P(1)->Value(), 49);
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    EXPECT_EQ(P(1)->Value(), 2);
    combo->SetItemIndex(1);
    EXPECT_EQ(P(1)->Value(), 48);

    // Not used: disabled.
    P(1)->SetUsed(false);
    P(1)->SetValue(49);
    EXPECT_FALSE(combo->isEnabled());
}

TEST_F(ParamListBoundControlsTest, TextControlsShowValueDigitUnitOrDash)
{
    struct TCase
    {
        const char* Name;
        int Number;
        Word Digit;
        bool CustomFormat;
        QString Format;
        bool ShowUnit;
        QString Expected;
    };
    const std::vector<TCase> cases = {
        {"digit", 5, 2, false, "", true, "2 mm"},
        {"digit of an unused parameter", 3, 2, false, "", true, "-"},
        {"text parameter without unit", 4, 0, false, "", true, "TANK"},
        {"custom format", 2, 0, true, "%0.1f", true, "12.5 m"},
        {"custom format without unit", 2, 0, true, "%0.2f", false, "12.50"},
        {"format that does not fit", 2, 0, true, "%d", false, "-"},
        {"unused parameter", 3, 0, false, "", true, "-"},
    };
    for (const TCase& c : cases) {
        TOwnedPtr<TMyStaticText> text = CreateOwned<TMyStaticText>(nullptr);
        text->SetParameterIDNum(c.Number);
        text->SetParameterDigitNum(c.Digit);
        text->SetParameterShowDimUnit(c.ShowUnit);
        if (c.CustomFormat) {
            text->SetParameterCustomFormatSettings(c.Format);
            text->SetParameterCustomFormatModeOn(true);
        }
        text->SetParametersHolder(Holder.get());
        EXPECT_EQ(text->text(), c.Expected) << c.Name;
    }
    TOwnedPtr<TMyLabel> unit = CreateOwned<TMyLabel>(nullptr);
    unit->SetParameterShowOnlyDimUnit(true);
    unit->SetParameterIDNum(5);
    unit->SetParametersHolder(Holder.get());
    EXPECT_EQ(unit->text(), "mm");
}

TEST_F(ParamListBoundControlsTest, ValuesFromTheParameterAreNotWrittenBack)
{
    TOwnedPtr<TMySpinEditJedi> spin = CreateOwned<TMySpinEditJedi>(nullptr);
    spin->SetParameterIDNum(2);
    spin->SetParametersHolder(Holder.get());
    EXPECT_DOUBLE_EQ(spin->value(), 12.5);
    P(2)->SetValue(7.25f);
    EXPECT_DOUBLE_EQ(spin->value(), 7.25);
    spin->setValue(3.5);
    EXPECT_FLOAT_EQ(P(2)->Value(), 3.5f);

    // An unused parameter keeps the spin edit as it was and takes nothing from it.
    P(2)->SetUsed(false);
    P(2)->SetValue(1);
    EXPECT_DOUBLE_EQ(spin->value(), 3.5);
    spin->setValue(9);
    EXPECT_FLOAT_EQ(P(2)->Value(), 1.0f);

    TOwnedPtr<TMyEdit> edit = CreateOwned<TMyEdit>(nullptr);
    edit->SetParameterIDNum(4);
    edit->SetParametersHolder(Holder.get());
    EXPECT_EQ(edit->text(), "TANK");
    P(4)->SetValueInStr(QStringLiteral("SILO"));
    EXPECT_EQ(edit->text(), "SILO");
    edit->setText(QStringLiteral("VAT"));
    EXPECT_EQ(P(4)->ValueInStr(), "VAT");
}

TEST_F(ParamListBoundControlsTest, TheObserverStaysUntilANewHolderAndAGoneHolderIsForgotten)
{
    TOwnedPtr<TMyStaticText> text = CreateOwned<TMyStaticText>(nullptr);
    text->SetParameterShowDimUnit(false);
    text->SetParameterIDNum(2);
    text->SetParametersHolder(Holder.get());
    const QString before = text->text();
    // Only the number changes: the control still follows parameter 2.
    text->SetParameterIDNum(5);
    P(5)->SetValue(1111);
    EXPECT_EQ(text->text(), before);
    P(2)->SetValue(3);
    EXPECT_NE(text->text(), before);

    Holder.reset();
    EXPECT_EQ(text->ParametersHolder(), nullptr);
}

TEST_F(ParamListBoundControlsTest, ASpinEditWritesNothingIntoAListItLeftOrThatWent)
{
    TOwnedPtr<TMySpinEditJedi> spin = CreateOwned<TMySpinEditJedi>(nullptr);
    spin->SetParameterIDNum(2);
    spin->SetParametersHolder(Holder.get());
    spin->SetParametersHolder(nullptr);
    spin->setValue(4.5);
    EXPECT_FLOAT_EQ(P(2)->Value(), 12.5f) << "unbound";

    spin->SetParametersHolder(Holder.get());
    spin->setValue(6.5);
    EXPECT_FLOAT_EQ(P(2)->Value(), 6.5f);
    Holder.reset();
    EXPECT_EQ(spin->ParametersHolder(), nullptr);
    spin->setValue(8.5); // must not touch the destroyed parameter
    EXPECT_DOUBLE_EQ(spin->value(), 8.5);
}
