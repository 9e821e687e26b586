#include "progwindows/EditParameterForms.h"

#include "controls/MySpinEdit.h"
#include "parameters/parametercontener.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QApplication>
#include <QTest>

namespace {

template <typename T>
T* Child(QObject* Parent, const char* Name)
{
    return Parent->findChild<T*>(QString::fromLatin1(Name));
}

struct EditParameterFormTest : ::testing::Test
{
    void SetUp() override
    {
        items = CreateOwned<TParameterItems>(nullptr);
        form = CreateOwned<TEditParameterForm>(nullptr);
    }
    TParameterItem* AddItem(TParamValueType Type)
    {
        TParameterItem* item = items->AddUsed();
        item->SetParameterNumberID(12);
        item->SetValueType(Type);
        item->SetStatusIndex(9);
        return item;
    }

    TScriptedDialogs dialogs;
    TOwnedPtr<TParameterItems> items;
    TOwnedPtr<TEditParameterForm> form;
};

} // namespace

TEST_F(EditParameterFormTest, LoadsThePageOfTheItemsType)
{
    struct Case
    {
        TParamValueType type;
        const char* page;
    } cases[] = {{t_pvalue_single, "SingleValue_SPage"},
                 {t_pvalue_integer, "IntegerValue_SPage"},
                 {t_pvalue_string4, "StringValue_SPage"},
                 {t_pvalue_string, "StringValue_SPage"}};
    for (const Case& c : cases) {
        auto dialog = CreateOwned<TEditParameterForm>(nullptr);
        EXPECT_EQ(Child<QStackedWidget>(dialog.get(), "ParameterItemDigitType_PageList")->currentIndex(), 0);
        dialog->SetParameterItem(AddItem(c.type));
        EXPECT_EQ(Child<QStackedWidget>(dialog.get(), "ParameterItemDigitType_PageList")->currentWidget()->objectName(),
                  c.page);
        EXPECT_EQ(Child<QLabel>(dialog.get(), "ParameterNevLabel")->text(), "P12 =");
    }
}

TEST_F(EditParameterFormTest, NumberAcceptanceAndStatus)
{
    struct Case
    {
        double entered;
        bool accepted;
        Single valueAfter;
        int statusAfter;
        int warnings;
    } cases[] = {
        {20, true, 20, 9, 0},  // unchanged: closes with OK, status kept
        {30, true, 30, -1, 0}, // changed: written, status cleared
        {51, false, 20, 9, 1}, // above the checked maximum: warned, stays open, item untouched
    };
    for (const Case& c : cases) {
        TParameterItem* item = AddItem(t_pvalue_integer);
        item->SetMinValue(0);
        item->SetMaxValue(50);
        item->SetMaxValueCheck(true);
        item->SetValue(20);
        item->SetStatusIndex(9);
        auto dialog = CreateOwned<TEditParameterForm>(nullptr);
        dialog->SetParameterItem(item);
        Child<TMySpinEdit>(dialog.get(), "ParameterValueInteger_SpinEdit")->SetValue(c.entered);
        dialogs.Clear();
        if (!c.accepted)
            dialogs.AnswerMessage(mrOk);
        EXPECT_EQ(dialog->OkGombClick(), c.accepted) << c.entered;
        EXPECT_EQ(item->Value(), c.valueAfter) << c.entered;
        EXPECT_EQ(item->StatusIndex(), c.statusAfter) << c.entered;
        ASSERT_EQ(dialogs.MessageTexts().size(), c.warnings);
        if (c.warnings) {
            EXPECT_EQ(dialogs.MessageTexts()[0], "The entered parameter value is not correct!");
        }
    }
}

TEST_F(EditParameterFormTest, TextPageTakesTheItemsMaximumLength)
{
    TParameterItem* item = AddItem(t_pvalue_string);
    item->SetValueInStrMaxLength(11);
    item->SetValueInStr("OLD");
    form->SetParameterItem(item);
    QLineEdit* edit = Child<QLineEdit>(form.get(), "StringValue_Edit");
    edit->clear();
    QTest::keyClicks(edit, "ABCDEFGHIJKL");
    EXPECT_EQ(edit->text(), "ABCDEFGHIJK");
    ASSERT_TRUE(form->OkGombClick());
    EXPECT_EQ(item->ValueInStr(), "ABCDEFGHIJK");
    EXPECT_EQ(item->StatusIndex(), -1);
}

TEST_F(EditParameterFormTest, WithoutItemOkRefusesAndResetActionsStayDisabled)
{
    EXPECT_FALSE(form->OkGombClick());
    EXPECT_FALSE(form->Action_SetDefaultValue()->isEnabled());
    EXPECT_FALSE(form->Action_SetLastValue()->isEnabled());
}

TEST(ParameterEditFormTest, NameLabelHintAndResults)
{
    TScriptedDialogs dialogs;
    auto form = CreateOwned<TParameterEditForm>(nullptr);
    EXPECT_EQ(Child<QLabel>(form.get(), "ParameterNevLabel")->text(), " =");
    EXPECT_FALSE(Child<QCheckBox>(form.get(), "EditHexadecimalModeCheckBox")->isVisibleTo(form.get()));
    form->SetParameterName("P05 Damping time");
    EXPECT_EQ(Child<QLabel>(form.get(), "ParameterNevLabel")->text(), "P05 =");
    EXPECT_EQ(Child<TMySpinEdit>(form.get(), "ParameterValueSpinEdit")->toolTip(), "P05 Damping time");

    struct Case
    {
        double entered;
        TModalResult result;
    } cases[] = {{2.5, mrYes}, {3.25, mrOk}};
    for (const Case& c : cases) {
        form->SetParameterValue(2.5f);
        Child<TMySpinEdit>(form.get(), "ParameterValueSpinEdit")->SetValue(c.entered);
        form->ParameterEditBitBtn_OKClick();
        EXPECT_EQ(form->ModalResult(), c.result) << c.entered;
        EXPECT_FLOAT_EQ(form->ParameterValue(), static_cast<float>(c.entered));
    }
}

TEST(ParameterEditFormTest, HexadecimalToggleKeepsTheValue)
{
    auto form = CreateOwned<TParameterEditForm>(nullptr);
    form->SetParameterValue(255);
    form->SetParameterIsIntNum(true);
    TMySpinEdit* edit = Child<TMySpinEdit>(form.get(), "ParameterValueSpinEdit");
    EXPECT_TRUE(Child<QCheckBox>(form.get(), "EditHexadecimalModeCheckBox")->isVisibleTo(form.get()));
    EXPECT_EQ(edit->ValueType(), vtInteger);
    Child<QCheckBox>(form.get(), "EditHexadecimalModeCheckBox")->click();
    EXPECT_EQ(edit->ValueType(), vtHex);
    EXPECT_EQ(edit->Value(), 255);
    EXPECT_EQ(edit->text().toUpper(), "FF");
    Child<QCheckBox>(form.get(), "EditHexadecimalModeCheckBox")->click();
    EXPECT_EQ(edit->ValueType(), vtInteger);
    EXPECT_EQ(edit->Value(), 255);
    form->SetParameterIsIntNum(false);
    EXPECT_EQ(edit->ValueType(), vtFloat);
    EXPECT_EQ(edit->Value(), 255);
}

// The entry takes as many decimals as the parameter shows, and never fewer than its own three: a typed digit
// beyond them would be rounded away without a word.
TEST(ParameterEditFormTest, TypedDecimalsReachTheValueAsTheParameterShowsThem)
{
    struct Case
    {
        int decimals; // -1: not set
        const char* keys;
        float value;
    } cases[] = {{-1, "1.125", 1.125F}, {1, "1.125", 1.125F}, {4, "53.1875", 53.1875F}, {4, "0.0625", 0.0625F}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        auto form = CreateOwned<TParameterEditForm>(nullptr);
        form->SetParameterIsIntNum(false);
        if (c.decimals >= 0)
            form->SetParameterDecimals(static_cast<Byte>(c.decimals));
        form->SetParameterValue(2);
        TMySpinEdit* edit = Child<TMySpinEdit>(form.get(), "ParameterValueSpinEdit");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(c.keys));
        form->ParameterEditBitBtn_OKClick();
        EXPECT_EQ(form->ModalResult(), mrOk);
        EXPECT_FLOAT_EQ(form->ParameterValue(), c.value);
    }
}

TEST(ParameterValueDialogsTest, EscapeCancelsEveryDialogAndEnterAnswersNoInTheConfirmation)
{
    TScriptedDialogs dialogs;
    auto edit = CreateOwned<TEditParameterForm>(nullptr);
    auto entry = CreateOwned<TParameterEditForm>(nullptr);
    auto confirm = CreateOwned<TUserFigyKritikusParamChangeForm>(nullptr);
    struct Case
    {
        TCustomForm* form;
        int key;
        TModalResult result;
    } cases[] = {{edit.get(), Qt::Key_Escape, mrCancel},
                 {entry.get(), Qt::Key_Escape, mrCancel},
                 {confirm.get(), Qt::Key_Escape, mrCancel},
                 {confirm.get(), Qt::Key_Return, mrCancel}};
    for (const Case& c : cases) {
        dialogs.AnswerModal([&c](TCustomForm* Form) {
            QApplication::processEvents();
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Form,
                            static_cast<Qt::Key>(c.key));
            QApplication::processEvents();
            return Form->ModalResult();
        });
        EXPECT_EQ(c.form->ShowModal(), c.result) << c.form->metaObject()->className() << " " << c.key;
    }
    EXPECT_TRUE(dialogs.Unexpected().isEmpty());
}
