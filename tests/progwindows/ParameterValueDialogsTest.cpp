/*
 * Works the parameter value dialogs through their own widgets, as a user would. TEditParameterForm
 * is given a TParameterItem and writes an accepted value straight into it, while
 * TParameterEditForm holds the value itself and reports through its ModalResult. The tests set up
 * the item or the value, enter something in the field, call the OK handler and then look at what
 * was stored, which result was left and what was said. Messages are answered by TScriptedDialogs,
 * whose answers have to be queued before the step that brings the message up.
 */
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

#include <functional>

namespace {

// Finds a widget at any depth below Parent by object name and type, and gives null when either
// does not fit. The callers use the result at once, so the object names in the forms are part of
// what these tests depend on.
template <typename T>
T* Child(QObject* Parent, const char* Name)
{
    return Parent->findChild<T*>(QString::fromLatin1(Name));
}

// The members go in reverse order of declaration: the form first, then the items it may be
// showing, and the scripted dialogs last.
struct EditParameterFormTest : ::testing::Test
{
    void SetUp() override
    {
        items = CreateOwned<TParameterItems>(nullptr);
        form = CreateOwned<TEditParameterForm>(nullptr);
    }
    // Every item gets number 12, which is why the labels and messages below read "P12", and status
    // index 9, so that a status cleared to -1 can be told from one left alone.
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

// Both text types share one page, and each number type has its own.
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
        // A new dialog for each type, since page 0 is expected only before an item has been set.
        auto dialog = CreateOwned<TEditParameterForm>(nullptr);
        EXPECT_EQ(Child<QStackedWidget>(dialog.get(), "ParameterItemDigitType_PageList")->currentIndex(), 0);
        dialog->SetParameterItem(AddItem(c.type));
        // The page is compared by name, so the order of the pages in the form does not matter.
        EXPECT_EQ(Child<QStackedWidget>(dialog.get(), "ParameterItemDigitType_PageList")->currentWidget()->objectName(),
                  c.page);
        EXPECT_EQ(Child<QLabel>(dialog.get(), "ParameterNevLabel")->text(), "P12 =");
    }
}

// Runs OK on an integer item holding 20 with a checked maximum of 50, and follows the return
// value, the item, its status and the number of warnings together.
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
        {51, false, 20, 9, 1}, // above the checked maximum: warned naming it and the limit, stays open, item untouched
    };
    for (const Case& c : cases) {
        TParameterItem* item = AddItem(t_pvalue_integer);
        item->SetMinValue(0);
        item->SetMaxValue(50);
        // Only the maximum is checked, so the warning speaks of "at most 50"; the minimum of 0 is
        // set but not named.
        item->SetMaxValueCheck(true);
        item->SetValue(20);
        // Set again after the other setters, so the test starts from 9 whatever they do to the
        // status.
        item->SetStatusIndex(9);
        auto dialog = CreateOwned<TEditParameterForm>(nullptr);
        dialog->SetParameterItem(item);
        Child<TMySpinEdit>(dialog.get(), "ParameterValueInteger_SpinEdit")->SetValue(c.entered);
        // Drops what the case before left behind, so that the message count below belongs to this
        // case alone.
        dialogs.Clear();
        if (!c.accepted)
            dialogs.AnswerMessage(mrOk);
        EXPECT_EQ(dialog->OkGombClick(), c.accepted) << c.entered;
        EXPECT_EQ(item->Value(), c.valueAfter) << c.entered;
        EXPECT_EQ(item->StatusIndex(), c.statusAfter) << c.entered;
        // Has to hold before the text is read: without a message there would be no element 0.
        ASSERT_EQ(dialogs.MessageTexts().size(), c.warnings);
        if (c.warnings) {
            EXPECT_EQ(dialogs.MessageTexts()[0].toStdString(),
                      "P12: The entered parameter value is not correct! Value must be at most 50");
        }
    }
}

TEST_F(EditParameterFormTest, TextPageTakesTheItemsMaximumLength)
{
    TParameterItem* item = AddItem(t_pvalue_string);
    // Twelve letters are typed against a limit of 11, so the final L must not get in, neither in
    // the field nor in the stored text.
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

// SetParameterItem has not been called: OK must cope with having no item, and there is no default
// or last value to go back to.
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
    // The form is never shown, so isVisible would be false for every child. isVisibleTo tells
    // whether the box would appear if the form did.
    EXPECT_FALSE(Child<QCheckBox>(form.get(), "EditHexadecimalModeCheckBox")->isVisibleTo(form.get()));
    // The label takes the part before the first blank, so "P05 Damping time" gives "P05 =", and
    // the whole name goes to the tool tip.
    form->SetParameterName("P05 Damping time");
    EXPECT_EQ(Child<QLabel>(form.get(), "ParameterNevLabel")->text(), "P05 =");
    EXPECT_EQ(Child<TMySpinEdit>(form.get(), "ParameterValueSpinEdit")->toolTip(), "P05 Damping time");

    // The result tells the caller whether anything changed: 2.5 entered over 2.5 gives mrYes, 3.25
    // gives mrOk.
    struct Case
    {
        double entered;
        TModalResult result;
    } cases[] = {{2.5, mrYes}, {3.25, mrOk}};
    for (const Case& c : cases) {
        // Puts the starting value back, as the comparison on OK is against the value set here and
        // not the one of the case before.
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
    // A real click, so the box changes state and its handler runs; setting the type on the field
    // directly would pass that by.
    Child<QCheckBox>(form.get(), "EditHexadecimalModeCheckBox")->click();
    EXPECT_EQ(edit->ValueType(), vtHex);
    EXPECT_EQ(edit->Value(), 255);
    // 255 is 15 * 16 + 15, hence FF. The case of the letters is left open.
    EXPECT_EQ(edit->text().toUpper(), "FF");
    Child<QCheckBox>(form.get(), "EditHexadecimalModeCheckBox")->click();
    EXPECT_EQ(edit->ValueType(), vtInteger);
    EXPECT_EQ(edit->Value(), 255);
    // Leaving integer mode switches the field to floating point and has to carry the value over
    // too.
    form->SetParameterIsIntNum(false);
    EXPECT_EQ(edit->ValueType(), vtFloat);
    EXPECT_EQ(edit->Value(), 255);
}

// The entry takes as many decimals as the parameter shows, and never fewer than its own three: a typed digit
// beyond them would be rounded away without a word.
TEST(ParameterEditFormTest, TypedDecimalsReachTheValueAsTheParameterShowsThem)
{
    // With 1 decimal set, 1.125 still arrives whole, as the field keeps its three. With 4, 53.1875
    // needs the fourth digit: at three decimals it could not be held exactly.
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
        // Differs from every typed value, so OK has to end with mrOk, the result for a changed
        // value.
        form->SetParameterValue(2);
        TMySpinEdit* edit = Child<TMySpinEdit>(form.get(), "ParameterValueSpinEdit");
        edit->setFocus();
        // The keys typed next replace the "2" shown; without the selection they would be added to
        // it.
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(c.keys));
        form->ParameterEditBitBtn_OKClick();
        EXPECT_EQ(form->ModalResult(), mrOk);
        EXPECT_FLOAT_EQ(form->ParameterValue(), c.value);
    }
}

// Both value dialogs, a whole and a floating parameter of limits 0 to 50, typed texts that no parameter of them
// can take: each is refused naming the parameter (with its limits where it lies beyond them), the dialog stays open
// with the field showing again the value it holds, selected for the user to type the correction over, and the
// parameter, or the dialog's result, keeps its value.
TEST(ParameterValueDialogsTest, ATypedTextTheParameterCannotTakeIsRefusedAndTheFieldShowsTheHeldValue)
{
    TScriptedDialogs dialogs;
    auto items = CreateOwned<TParameterItems>(nullptr);
    struct TText
    {
        const char* Keys;
        const char* Refusal; // after the parameter's name and ": "
    };
    // The texts fail at different stages: 1e400 is beyond the range of a double, some are not
    // numbers at all, one is empty, and 99999999, 51 and -1 are good numbers outside the limits,
    // the last two by just one.
    const TText texts[] = {
        {"1e400", "\"1e400\" is too large a number. Value must be between 0 and 50"},
        {"12a", "\"12a\" is not a number."},
        {"a12", "\"a12\" is not a number."},
        {"1,2,3", "\"1,2,3\" is not a number."},
        {"--5", "\"--5\" is not a number."},
        {"99999999", "Value must be between 0 and 50"},
        {"", "Please type a number."},
        {"51", "Value must be between 0 and 50"},
        {"-1", "Value must be between 0 and 50"},
    };
    for (const TParamValueType type : {t_pvalue_integer, t_pvalue_single}) {
        TParameterItem* item = items->AddUsed();
        item->SetParameterNumberID(12);
        item->SetValueType(type);
        item->SetMinValue(0);
        item->SetMaxValue(50);
        // With both checks on, the refusal names both limits, "between 0 and 50".
        item->SetMinValueCheck(true);
        item->SetMaxValueCheck(true);
        item->SetValue(20);
        const bool single = type == t_pvalue_single;
        auto edit = CreateOwned<TEditParameterForm>(nullptr);
        edit->SetParameterItem(item);
        auto entry = CreateOwned<TParameterEditForm>(nullptr);
        entry->SetParameterIsIntNum(!single);
        // Only the limits come from the item. The dialog's value and name are set separately
        // below, and the name supplies the "P12" that the other dialog takes from the item's
        // number.
        entry->SetParameterLimits(item);
        entry->SetParameterValue(20);
        entry->SetParameterName(QStringLiteral("P12 Gain"));
        // Gives the two dialogs one shape, so the same loop can type into either and ask whether
        // OK was accepted.
        struct TDialog
        {
            const char* Name;
            TCustomForm* Form;
            TMySpinEdit* Field;
            std::function<bool()> Ok;
        };
        const TDialog dialogsUnderTest[] = {
            {"in place", edit.get(),
             Child<TMySpinEdit>(edit.get(), single ? "ParameterValueSingle_SpinEdit" : "ParameterValueInteger_SpinEdit"),
             [&] { return edit->OkGombClick(); }},
            {"detached", entry.get(), Child<TMySpinEdit>(entry.get(), "ParameterValueSpinEdit"),
             [&] {
                 // This handler returns nothing, so acceptance is read from the result. It is
                 // cleared first, or a result left from before would pass for an acceptance.
                 entry->SetModalResult(mrNone);
                 entry->ParameterEditBitBtn_OKClick();
                 return entry->ModalResult() != mrNone;
             }},
        };
        for (const TDialog& dialog : dialogsUnderTest) {
            // The keyboard focus checked below needs a window on show, and the events have to be
            // processed before it is in place.
            dialog.Form->show();
            QApplication::processEvents();
            for (const TText& text : texts) {
                SCOPED_TRACE(std::string(dialog.Name) + (single ? ", float: " : ", whole: ") + text.Keys);
                dialog.Field->setFocus();
                QApplication::processEvents();
                // Taken before typing, so the test need not know how each field writes 20.
                const QString shown = dialog.Field->Text();
                dialog.Field->selectAll();
                QTest::keyClicks(dialog.Field, QString::fromLatin1(text.Keys));
                // An empty text sends no keys at all, so the selected content is removed with
                // Delete.
                if (!*text.Keys)
                    QTest::keyClick(dialog.Field, Qt::Key_Delete);
                // The field must not filter or correct while typing; otherwise the refusal would
                // quote something other than what the user entered.
                EXPECT_EQ(dialog.Field->Text(), QString::fromLatin1(text.Keys)) << "every key stays as typed";
                dialogs.Clear();
                dialogs.AnswerMessage(mrOk);
                EXPECT_FALSE(dialog.Ok()) << "the dialog stays open";
                ASSERT_EQ(dialogs.MessageTexts().size(), 1);
                EXPECT_TRUE(dialogs.MessageTexts()[0].startsWith(QStringLiteral("P12")))
                    << "names the parameter: " << dialogs.MessageTexts()[0].toStdString();
                // Start and end are checked apart, because what stands between "P12" and the colon
                // may differ between the two dialogs.
                EXPECT_TRUE(dialogs.MessageTexts()[0].endsWith(QStringLiteral(": ") + QString::fromLatin1(text.Refusal)))
                    << dialogs.MessageTexts()[0].toStdString();
                EXPECT_EQ(dialog.Field->Text(), shown) << "the value held shown again";
                EXPECT_TRUE(dialog.Field->hasFocus());
                EXPECT_EQ(dialog.Field->selectedText(), shown) << "for the correction to be typed over it";
                // After a refusal the field, the item and the detached dialog must all still hold
                // 20, whichever dialog is being tested.
                EXPECT_EQ(dialog.Field->Value(), 20);
                EXPECT_EQ(item->Value(), 20);
                EXPECT_FLOAT_EQ(entry->ParameterValue(), 20);
            }
            // Out of the way before the next dialog is shown and takes the focus.
            dialog.Form->hide();
        }
    }
}

// The confirmation form appears twice, because Return must lead to the same mrCancel as Escape: a
// hasty Enter does not confirm the change.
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
        // Queued before ShowModal, and run with the form that it opens. The capture of c by
        // reference holds, as the form is shown within the same turn of the loop.
        dialogs.AnswerModal([&c](TCustomForm* Form) {
            QApplication::processEvents();
            // A key goes to the widget with the focus, as it would from the keyboard, and to the
            // form itself only when nothing has the focus.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Form,
                            static_cast<Qt::Key>(c.key));
            QApplication::processEvents();
            return Form->ModalResult();
        });
        EXPECT_EQ(c.form->ShowModal(), c.result) << c.form->metaObject()->className() << " " << c.key;
    }
    // No dialog came up that the test had not prepared an answer for.
    EXPECT_TRUE(dialogs.Unexpected().isEmpty());
}
