/*
 * Drives check boxes, combo boxes, spin edits, their composite rows and group boxes with simulated
 * keys, clicks and focus changes, most of them bound to real parameter items. The fixture builds
 * one holder with four items and a window; Bound() creates a control in that window and ties it to
 * an item by number, so a test can change either side and read the other. Refusals and invalid
 * values come back as window messages, which the window stores in Validity. Tests clear that list
 * before the action whose reports they examine, because earlier steps may already have added
 * entries.
 */
#include "controls/MyBaseControlForDTM.h"
#include "controls/MyPHCheckBox.h"
#include "controls/MyPHComboBox.h"
#include "controls/MyPHSpinEdit.h"
#include "controls/MyParamItemHintWindow.h"
#include "parameters/ValueNameLists.h"
#include "platform/ui/Forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace ParamBoundControlsTestFile {

using namespace ParameterHolderV3;

namespace {

// A window that records the validity messages of the controls it owns.
class TOwnerWindow : public TControlEx<QWidget>
{
public:
    explicit TOwnerWindow(TComponent* AOwner) : TControlEx<QWidget>(AOwner) {}
    // Messages end here and are not passed to the base class. The tests look for a WParam of 1,
    // which arrives for a refused or not valid value.
    void WndProc(TMessage& Message) override
    {
        if (Message.Msg == WM_PARAM_VALUE_VALIDITY)
            Validity.push_back(static_cast<int>(Message.WParam));
    }
    std::vector<int> Validity;
};

void LimitTo(TBaseParamItem* aItem, double aMin, double aMax)
{
    // The cast is unchecked, so the item must be one whose first limit is of the numeric kind, as
    // for the Float items passed here. Bounds are stored before their checks are switched on.
    auto* limit = static_cast<TNumTypeMaxMinLimitItem*>(aItem->MaxMinValueLimit1());
    limit->SetMinValueInFloat(aMin);
    limit->SetMaxValueInFloat(aMax);
    limit->SetMinValueCheckOn(true);
    limit->SetMaxValueCheckOn(true);
}

// Gives the item a value-name list of (caption, value) entries in group aGroup and selects it.
void GiveNames(TBaseParamItem* aItem, Integer aGroup, const std::vector<std::pair<QString, double>>& aEntries)
{
    TValueNameList* list = aItem->ValueNameListsTable()->Add()->ValueNameList();
    list->SetGroupID(aGroup);
    for (const auto& [caption, value] : aEntries) {
        TValueNameListItem* entry = list->Add();
        entry->SetCaption(caption);
        entry->SetValue(value);
    }
    // Selecting is part of the call, so after two calls the second group is active and a test that
    // wants the first must select it again.
    aItem->SetSelectedValueNameListGroupIndex(aGroup);
}

struct ParamBoundControlsTest : ::testing::Test
{
    void SetUp() override
    {
        holder = CreateOwned<TParameterHolderV3>(nullptr);
        TParameterItemsPHV3* items = holder->Parameters();
        level = static_cast<TFloatParamItem*>(items->Add(0, ptype_Float, 10, pst_NotSegmented));
        level->SetSecurityLevel(0xC0FF);
        level->SetDecimalNum(3);
        level->SetValueUnit(QStringLiteral("m"));
        level->SetValueUnitVisible(true);
        LimitTo(level, 0, 20);
        level->SetValue(12.5);
        // From here on the item refuses values outside 0 to 20; tests that need an invalid value
        // such as 30 stored switch this off first.
        level->SetDisabledWrongValueAssigment(true);
        mode = static_cast<TIntegerParamItem*>(items->Add(1, ptype_Integer, 20, pst_NotSegmented));
        mode->SetSecurityLevel(0xC0FF);
        table = static_cast<TIntegerParamItem*>(items->Add(2, ptype_Integer, 40, pst_NotSegmented));
        table->SetSecurityLevel(0xC0FF);
        span = static_cast<TFloatParamItem*>(items->Add(3, ptype_Float, 41, pst_NotSegmented));
        span->SetSecurityLevel(0xC0FF);
        window = CreateOwned<TOwnerWindow>(nullptr);
        window->resize(420, 300);
        other = new QLineEdit(window.get());
        other->setGeometry(300, 250, 100, 24);
        window->show();
        // Qt gives keyboard focus to a widget only in the active window, so the focus tests depend
        // on this and on the events being processed.
        window->activateWindow();
        QApplication::processEvents();
    }

    template <class T>
    T* Bound(Integer aNumber)
    {
        // The window is both owner and parent, so the control's validity messages land in
        // Validity. The number and the holder together select the item: 10, 20, 40 and 41 are the
        // numbers given in SetUp.
        T* control = Create<T>(window.get(), window.get());
        control->CPHSettings()->SetParameterNumberID(aNumber);
        control->SetParameterHolder(holder.get());
        control->show();
        return control;
    }

    void Focus(QWidget* aWidget)
    {
        aWidget->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    // Members are destroyed in reverse order, so the window and its bound controls go before the
    // holder whose items they use. The raw pointers own nothing.
    TOwnedPtr<TParameterHolderV3> holder;
    TFloatParamItem* level = nullptr;
    TIntegerParamItem* mode = nullptr;
    TIntegerParamItem* table = nullptr;
    TFloatParamItem* span = nullptr;
    TOwnedPtr<TOwnerWindow> window;
    QLineEdit* other = nullptr;
};

} // namespace

TEST_F(ParamBoundControlsTest, SpinEditShowsTheItemsDecimalsAndItsUnitWhileItHasNoFocus)
{
    auto* edit = Bound<TMyPHSpinEdit>(10);
    EXPECT_EQ(edit->text(), QStringLiteral("12.500 m"));
    EXPECT_EQ(edit->Value(), 12.5);
    Focus(edit);
    EXPECT_EQ(edit->text(), QStringLiteral("12.500"));
    Focus(other);
    EXPECT_EQ(edit->text(), QStringLiteral("12.500 m"));

    edit->CPHSettings()->SetCheckDecimalState(false);
    edit->SetOwnDecimals(1);
    edit->RefreshFromParamItem();
    EXPECT_EQ(edit->text(), QStringLiteral("12.5 m"));

    struct Case
    {
        TParamDimUnitMode mode;
        bool unitVisible;
        const char* text;
    };
    // On and Off are paired with the opposite item flag, which shows that the mode overrides the
    // item; Auto follows the flag. ShowOnlyUnitOn leaves the unit out of the edit even though the
    // item allows it.
    const Case cases[] = {
        {pdum_ShowUnitAuto, false, "12.5"},
        {pdum_ShowUnitOn, false, "12.5 m"},
        {pdum_ShowUnitOff, true, "12.5"},
        {pdum_ShowOnlyUnitOn, true, "12.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        edit->CPHSettings()->SetDimUnitShowMode(c.mode);
        level->SetValueUnitVisible(c.unitVisible);
        edit->RefreshFromParamItem();
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.text));
    }

    // Without an item a bound spin edit shows a dash.
    edit->CPHSettings()->SetParameterNumberID(99);
    EXPECT_EQ(edit->text(), QStringLiteral("-"));
}

TEST_F(ParamBoundControlsTest, SpinEditWritesAtOnceOrOnEnterAndRefusesWhatTheItemRefuses)
{
    auto* edit = Bound<TMyPHSpinEdit>(10);
    Focus(edit);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("7"));
    EXPECT_EQ(level->Value(), 7);

    // With immediate writing off, typed text stays in the edit until Return or loss of focus: 8.25
    // is held back while the item keeps 7.
    edit->CPHSettings()->SetImmediatelyRefreshFromEdit(false);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("8.25"));
    EXPECT_EQ(level->Value(), 7);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(level->Value(), 8.25);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("9"));
    Focus(other);
    EXPECT_EQ(level->Value(), 9);

    // Spinning past the item's maximum: the value stays and every refused step is reported.
    level->SetValue(19.5);
    Focus(edit);
    // A step from 19.5 goes beyond 20, so it is refused and the edit falls back to 19.5. Two key
    // presses give two reports, and IsValueWrong stays set although edit and item agree again.
    window->Validity.clear();
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->Value(), 19.5);
    EXPECT_EQ(level->Value(), 19.5);
    EXPECT_EQ(std::count(window->Validity.begin(), window->Validity.end(), 1), 2);
    EXPECT_TRUE(edit->IsValueWrong());
}

TEST_F(ParamBoundControlsTest, SpinEditRefreshShowsTheValueTheItemHoldsEvenWhenItIsNotValid)
{
    auto* edit = Bound<TMyPHSpinEdit>(10);
    // The guard is lifted just long enough to store 30, above the maximum of 20. The refresh then
    // has to show that number in red and report 1, not fall back to a permitted value.
    level->SetDisabledWrongValueAssigment(false);
    level->SetValue(30);
    level->SetDisabledWrongValueAssigment(true);
    window->Validity.clear();
    edit->RefreshFromParamItem();
    EXPECT_EQ(edit->text(), QStringLiteral("30.000 m"));
    ASSERT_FALSE(window->Validity.empty());
    EXPECT_EQ(window->Validity.back(), 1);
    EXPECT_EQ(edit->palette().color(QPalette::Text), ColorToQColor(clRed));
}

TEST_F(ParamBoundControlsTest, ComboBoxIsFilledFromTheValueNameListAndWritesTheChosenCode)
{
    GiveNames(mode, 1, {{QStringLiteral("Off"), 0}, {QStringLiteral("Level"), 1}, {QStringLiteral("Volume"), 2}});
    GiveNames(mode, 2, {{QStringLiteral("Relay"), 1}, {QStringLiteral("Relay"), 2}, {QStringLiteral("Alarm"), 3},
                        {QString(), 4}});
    mode->SetSelectedValueNameListGroupIndex(1);
    mode->SetValue(1);
    auto* combo = Bound<TMyPHComboBox>(20);
    EXPECT_EQ(combo->Items(), (QStringList{"Off=0", "Level=1", "Volume=2"}));
    EXPECT_EQ(combo->Caption(), QStringLiteral("Level"));

    // 2 is the second code of the merged entry "Relay=1;2", so finding the caption must go beyond
    // an entry's first code. The empty caption of code 4 is listed as a blank.
    mode->SetValue(2);
    mode->SetSelectedValueNameListGroupIndex(2);
    combo->RefreshFromParamItem();
    EXPECT_EQ(combo->Items(), (QStringList{"Relay=1;2", "Alarm=3", " =4"}));
    EXPECT_EQ(combo->Caption(), QStringLiteral("Relay"));

    Focus(combo);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(mode->Value(), 3);
    // Going back to Relay writes the entry's first code, 1, not the 2 the item held before Alarm
    // was chosen.
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(mode->Value(), 1);

    // An empty list empties and disables the control.
    Focus(other);
    mode->SetSelectedValueNameListGroupIndex(7);
    combo->FillFromValueNameList();
    EXPECT_EQ(combo->ItemCount(), 0);
    EXPECT_FALSE(combo->isEnabled());
}

TEST_F(ParamBoundControlsTest, ComboBoxRebuildLeavesAUserWithoutWriteRightsDisabled)
{
    GiveNames(mode, 1, {{QStringLiteral("Off"), 0}, {QStringLiteral("On"), 1}});
    GiveNames(mode, 2, {{QStringLiteral("Low"), 0}, {QStringLiteral("Mid"), 1}, {QStringLiteral("High"), 2}});
    mode->SetSelectedValueNameListGroupIndex(1);
    holder->SetCheckOnUserSecurityLevel(true);
    holder->SetActualUserTypeAccessLevel(uALev_NUser);
    mode->SetSecurityLevel(0xC001);
    auto* combo = Bound<TMyPHComboBox>(20);
    EXPECT_TRUE(combo->isVisible());
    EXPECT_FALSE(combo->isEnabled());
    // The second list has three entries instead of two, so the count proves that a rebuild took
    // place. Filling the list must not enable the combo for a user who cannot write.
    mode->SetSelectedValueNameListGroupIndex(2);
    combo->RefreshFromParamItem();
    EXPECT_EQ(combo->ItemCount(), 3);
    EXPECT_FALSE(combo->isEnabled());
    // Index 2 stands for High with code 2. The write has no effect and the item stays at 0,
    // although it is called from code and not by a user's click.
    combo->SetItemIndex(2);
    combo->WriteToParamItem();
    EXPECT_EQ(mode->Value(), 0);
}

TEST_F(ParamBoundControlsTest, CheckBoxStateFollowsTheThreeValueTests)
{
    auto* box = Bound<TMyPHCheckBox>(40);
    auto setTest = [](TCheckOnOffMaxMinEqSettingsItem* aTest, bool aMinOn, double aMin, bool aMaxOn, double aMax) {
        aTest->SetMinValueCheckOn(aMinOn);
        aTest->SetMaxValueCheckOn(aMaxOn);
        aTest->SetMinValue(aMin);
        aTest->SetMaxValue(aMax);
    };
    // The table switch: checked for 1..2, unchecked for 0.
    setTest(box->ParameterCheckedValueSettings(), true, 1, true, 2);
    setTest(box->ParameterUnCheckedValueSettings(), true, 0, true, 0);
    struct Case
    {
        Integer value;
        bool wrongGrayed;
        TCheckBoxState state;
        Integer afterwards;
    };
    // 3 passes neither test. With graying on it is displayed grayed and left alone; with graying
    // off the box becomes unchecked and writes that state's value, so the item goes from 3 to 0.
    const Case cases[] = {
        {0, true, cbUnchecked, 0}, {1, true, cbChecked, 1},  {2, true, cbChecked, 2},
        {3, true, cbGrayed, 3},    {3, false, cbUnchecked, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The value first: the correction follows a change of the state.
        table->SetValue(c.value);
        box->SetWrongNotValidValueGrayed(c.wrongGrayed);
        box->RefreshFromParamItem();
        EXPECT_EQ(box->State(), c.state);
        EXPECT_EQ(table->Value(), c.afterwards);
    }
    box->SetWrongNotValidValueGrayed(true);

    table->SetValue(0);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    EXPECT_EQ(box->State(), cbChecked);
    EXPECT_EQ(table->Value(), 1);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    EXPECT_EQ(table->Value(), 0);

    // Checked for 1 only, the unchecked test off: unchecking writes nothing.
    setTest(box->ParameterCheckedValueSettings(), true, 1, true, 1);
    box->ParameterUnCheckedValueSettings()->SetLimitCheckOnEnabled(false);
    // 5 fails the checked test, and with the unchecked test off that already means unchecked, not
    // grayed, even though graying is on.
    table->SetValue(5);
    EXPECT_EQ(box->State(), cbUnchecked);
    box->SetChecked(true);
    EXPECT_EQ(table->Value(), 1);
    box->SetChecked(false);
    EXPECT_EQ(table->Value(), 1);
    EXPECT_EQ(box->State(), cbUnchecked);

    // No test on: grayed whatever the value.
    box->ParameterCheckedValueSettings()->SetLimitCheckOnEnabled(false);
    table->SetValue(1);
    EXPECT_EQ(box->State(), cbGrayed);
}

TEST_F(ParamBoundControlsTest, CheckBoxWritesTheFirstValueOfTheNewStatesTest)
{
    auto* box = Bound<TMyPHCheckBox>(41);
    box->SetAllowGrayed(true);
    // Just the lower bounds are switched on, so the first permitted values are 1.5 and 2.5. The
    // start value 0.5 fails both tests and leaves the box unchecked.
    box->ParameterCheckedValueSettings()->SetMinValueCheckOn(true);
    box->ParameterCheckedValueSettings()->SetMinValue(1.5);
    box->ParamterGrayedValueSettings()->SetMinValueCheckOn(true);
    box->ParamterGrayedValueSettings()->SetMinValue(2.5);
    span->SetValue(0.5);
    EXPECT_EQ(box->State(), cbUnchecked);
    // Unchecked -> grayed -> checked, as the user clicks: a float keeps its fraction in either step.
    box->SetState(cbGrayed);
    EXPECT_EQ(span->Value(), 2.5);
    box->SetState(cbChecked);
    EXPECT_EQ(span->Value(), 1.5);

    // A grayed click whose fall-back test is off writes nothing and puts the box back.
    box->ParamterGrayedValueSettings()->SetLimitCheckOnEnabled(false);
    span->SetValue(0.25);
    EXPECT_EQ(box->State(), cbUnchecked);
    box->SetState(cbGrayed);
    EXPECT_EQ(span->Value(), 0.25);
    EXPECT_EQ(box->State(), cbUnchecked);

    // A value the item refuses: the click is undone and reported.
    LimitTo(span, 0, 1);
    span->SetDisabledWrongValueAssigment(true);
    // Checking would write 1.5, above the new maximum of 1, so the item keeps 0.25 and the box
    // returns to unchecked.
    window->Validity.clear();
    box->SetState(cbChecked);
    EXPECT_EQ(box->State(), cbUnchecked);
    EXPECT_EQ(span->Value(), 0.25);
    ASSERT_FALSE(window->Validity.empty());
    EXPECT_EQ(window->Validity.back(), 1);

    // A read-only item: neither mouse nor keyboard changes the box.
    span->SetReadOnly(true);
    Focus(box);
    QTest::keyClick(box, Qt::Key_Space);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    EXPECT_EQ(box->State(), cbUnchecked);
    EXPECT_EQ(span->Value(), 0.25);
}

TEST(CheckOnOffSettingsTest, LimitsKeepTheirNumberAndTextInStep)
{
    auto test = CreateOwned<TCheckOnOffMaxMinEqSettingsItem>(nullptr);
    EXPECT_EQ(test->DisplayName(), QStringLiteral("CheckOnOffItem_-01"));
    int told = 0;
    // The callback counts calls: setting the limit once produces two, so a listener has to cope
    // with being told twice for one change.
    test->FOnChangedEvent = [&](TObject*) { ++told; };
    test->SetMaxValue(1.5);
    EXPECT_EQ(test->MaxValueStr(), FloatToStr(1.5, UserFormatSettings()));
    EXPECT_EQ(told, 2);
    // Text that is not a number leaves the numeric limit at 1.5. With no bound switched on, the
    // first permitted value comes back as -1 and even NaN passes; once the maximum check is on,
    // NaN fails.
    test->SetMaxValue(QStringLiteral("many"));
    EXPECT_EQ(test->MaxValue(), 1.5);
    EXPECT_EQ(test->GetFirstLimitInOkValue(), -1.0);
    EXPECT_TRUE(test->IsValueInLimit(std::nan("")));
    test->SetMaxValueCheckOn(true);
    EXPECT_FALSE(test->IsValueInLimit(std::nan("")));
    test->SetLimitCheckOn(false);
    EXPECT_TRUE(test->LimitCheckOn());
    // Texts compare by character codes.
    test->SetMinValue(QStringLiteral("B"));
    test->SetMaxValue(QStringLiteral("D"));
    test->SetMinValueCheckOn(true);
    EXPECT_TRUE(test->IsValueInLimit(QStringLiteral("C")));
    EXPECT_FALSE(test->IsValueInLimit(QStringLiteral("c")));
    EXPECT_EQ(test->GetFirstLimitInOkValueStr(), QStringLiteral("B"));
}

TEST_F(ParamBoundControlsTest, CompositeRowLayout)
{
    auto* row = Create<TMyPHSpinEditForDTM>(window.get(), window.get());
    row->resize(400, 21);
    row->CaptionLabel()->SetWidth(185);
    row->CaptionLabel()->SetHeight(13);
    row->StateImage()->resize(18, 18);
    row->StateImage()->SetSpace(10);
    row->UnitLabel()->SetAutoSize(false);
    row->UnitLabel()->resize(30, 13);
    row->ValueControl()->resize(100, 21);
    // In a row 21 high the parts are centred: (21 - 13) / 2 = 4 for the texts and (21 - 18) / 2 =
    // 1 for the picture. Across, 219 is 185 + 18 + 10 plus 6 pixels of gaps.
    TDTMLayout layout = row->CalcLayout();
    EXPECT_EQ(layout.Value.x(), 219);
    EXPECT_EQ(layout.Caption.y(), 4);
    EXPECT_EQ(layout.StateImage.y(), 1);
    EXPECT_EQ(layout.Value.y(), 0);
    EXPECT_EQ(layout.Unit.y(), 4);
    EXPECT_EQ(layout.Unit.x(), 219 + 100 + 3);

    row->resize(400, 40);
    struct Case
    {
        TVerticalAlignment alignment;
        int shift;
    };
    // The row is now 19 pixels taller than its value control. Centring moves the whole group down
    // by 19 / 2 = 9 and bottom alignment by 19; the parts keep their places relative to one
    // another.
    for (const Case& c : {Case{taVerticalCenter, 9}, Case{taAlignBottom, 19}}) {
        SCOPED_TRACE(c.shift);
        row->SetVerticalAlignment(c.alignment);
        layout = row->CalcLayout();
        EXPECT_EQ(layout.Caption.y(), 4 + c.shift);
        EXPECT_EQ(layout.StateImage.y(), 1 + c.shift);
        EXPECT_EQ(layout.Value.y(), c.shift);
        EXPECT_EQ(layout.Unit.y(), 4 + c.shift);
    }
    // The parts stand where the layout puts them.
    EXPECT_EQ(row->ValueControl()->pos(), QPoint(219, 19));

    // A caption above the row, centred over a narrower value control.
    row->SetVerticalAlignment(taAlignTop);
    row->CaptionLabel()->SetPosition(blpAbove);
    row->SetAlignment(taCenter);
    row->CaptionLabel()->SetWidth(150);
    // The caption is 150 wide and the value control 100, so centring starts the caption (150 -
    // 100) / 2 = 25 pixels further left. The caption's height of 13 and a gap of 3 push the value
    // control down to 16.
    layout = row->CalcLayout();
    EXPECT_EQ(layout.Caption.x(), layout.Value.x() - 25);
    EXPECT_EQ(layout.Value.y(), 13 + 3);
    // Right-aligned without AlignTo and with the unit hidden: the right edges meet.
    row->SetAlignment(taRightJustify);
    row->CaptionLabel()->SetAlignTo(false);
    row->UnitLabel()->hide();
    layout = row->CalcLayout();
    EXPECT_EQ(layout.Caption.x() + 150, layout.Value.x() + 100);

    // Without an item the row keeps its design texts until its settings switch the unit off.
    EXPECT_EQ(row->UnitLabel()->text(), QStringLiteral("UnitValue"));
    row->CPHSettings()->SetDimUnitShowMode(pdum_ShowUnitOff);
    EXPECT_EQ(row->UnitLabel()->text(), QString());
}

TEST_F(ParamBoundControlsTest, CompositeFollowsItsItemWithCaptionUnitAndStatePicture)
{
    auto images = CreateOwned<TMyImageList>(nullptr);
    // Plain colours make a picture's place in the list readable from one pixel: yellow is index 3
    // and red index 2.
    const QColor colours[] = {Qt::white, Qt::green, Qt::red, Qt::yellow, Qt::blue};
    for (const QColor& colour : colours) {
        QPixmap picture(16, 16);
        picture.fill(colour);
        images->Add(picture);
    }
    level->SetCaption(QStringLiteral("Level offset"));
    auto* row = Create<TMyPHSpinEditForDTM>(window.get(), window.get());
    row->CaptionLabel()->SetUsedParamItemCaption(true);
    row->SetStateImageList(images.get());
    row->CPHSettings()->SetParameterNumberID(10);
    row->SetParameterHolder(holder.get());
    EXPECT_EQ(row->CaptionLabel()->text(), QStringLiteral("Level offset"));
    EXPECT_EQ(row->UnitLabel()->text(), QStringLiteral("m"));
    // Inside the row the value control shows the bare number.
    EXPECT_EQ(row->ValueSpinEdit()->text(), QStringLiteral("12.500"));
    auto pictureColour = [&] { return row->StateImage()->Picture().toImage().pixelColor(1, 1); };
    // After the changed flag is set the row is refreshed by hand. Storing 30, above the maximum of
    // 20, then turns the picture red with no refresh call, since the row follows the item's value.
    level->SetValueChanged(true);
    row->RefreshFromParamItem();
    EXPECT_EQ(pictureColour(), QColor(Qt::yellow));
    level->SetDisabledWrongValueAssigment(false);
    level->SetValue(30);
    EXPECT_EQ(pictureColour(), QColor(Qt::red));

    // An edit in the value control reaches the item through the row's settings.
    level->SetValue(4);
    row->ValueSpinEdit()->setFocus();
    QApplication::processEvents();
    row->ValueSpinEdit()->selectAll();
    QTest::keyClicks(row->ValueSpinEdit(), QStringLiteral("6"));
    EXPECT_EQ(level->Value(), 6);
    row->CPHSettings()->SetDimUnitShowMode(pdum_ShowUnitOff);
    EXPECT_EQ(row->UnitLabel()->text(), QString());
}

TEST_F(ParamBoundControlsTest, CompositeComboShowsTheEmptyPictureForAnEmptyList)
{
    auto images = CreateOwned<TMyImageList>(nullptr);
    for (const QColor& colour : {QColor(Qt::white), QColor(Qt::green)}) {
        QPixmap picture(16, 16);
        picture.fill(colour);
        images->Add(picture);
    }
    GiveNames(mode, 1, {{QStringLiteral("Relay"), 1}, {QStringLiteral("Relay"), 2}});
    auto* row = Create<TMyPHComboBoxForDTM>(window.get(), window.get());
    row->SetStateImageList(images.get());
    row->CPHSettings()->SetParameterNumberID(20);
    row->SetParameterHolder(holder.get());
    // A row's combo never groups codes under one caption.
    EXPECT_EQ(row->ValueComboBox()->Items(), (QStringList{"Relay=1", "Relay=2"}));
    // No group 5 was added, so the list is empty. The row then shows the first picture, white, and
    // its combo is disabled.
    mode->SetSelectedValueNameListGroupIndex(5);
    row->ValueComboBox()->FillFromValueNameList();
    EXPECT_FALSE(row->ValueComboBox()->isEnabled());
    EXPECT_EQ(row->StateImage()->Picture().toImage().pixelColor(1, 1), QColor(Qt::white));
}

TEST_F(ParamBoundControlsTest, CompositeShowsTheNotAssignedHintWhenItsValueControlIsRefused)
{
    auto* row = Create<TMyPHSpinEditForDTM>(window.get(), window.get());
    row->setGeometry(10, 10, 400, 24);
    row->CPHSettings()->NotValidHintSettings()->SetShowNotValidHint(true);
    row->CPHSettings()->SetParameterNumberID(10);
    row->SetParameterHolder(holder.get());
    row->show();
    TMyParamItemHintWindow* hint = row->Binding()->HintWindow();
    Focus(row->ValueSpinEdit());
    row->ValueSpinEdit()->selectAll();
    // The digits arrive one by one and are written at once: 2 is accepted, then 25 exceeds 20 and
    // is refused, so the item keeps 2. Backspace brings the text back to 2 and the hint goes away.
    QTest::keyClicks(row->ValueSpinEdit(), QStringLiteral("25"));
    EXPECT_EQ(level->Value(), 2);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(hint->Caption().endsWith(QStringLiteral("\r\nNot assigned to parameter item!")));
    // The value control itself never shows one.
    EXPECT_FALSE(row->ValueSpinEdit()->Binding()->HintWindow()->isVisible());
    QTest::keyClick(row->ValueSpinEdit(), Qt::Key_Backspace);
    EXPECT_FALSE(hint->isVisible());

    // A value that is not valid: entering the value control shows the row's hint, leaving it hides it.
    Focus(other);
    level->SetDisabledWrongValueAssigment(false);
    level->SetValue(30);
    Focus(row->ValueSpinEdit());
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(hint->Caption().startsWith(QStringLiteral("Value is Not Valid!")));
    Focus(other);
    EXPECT_FALSE(hint->isVisible());
}

TEST_F(ParamBoundControlsTest, GroupBoxClickHandsTheFocusOnInsteadOfFiringOnClick)
{
    // The nesting is window, panel, outer, inner. The panel is a plain widget, which makes the
    // outer box the case whose parent is not a group box.
    auto* panel = new QWidget(window.get());
    panel->setGeometry(0, 0, 320, 220);
    auto* outer = Create<TMyGroupBox>(window.get(), panel);
    outer->setGeometry(10, 10, 300, 200);
    auto* inner = Create<TMyGroupBox>(window.get(), outer);
    // The inner box ends at x = 210, y = 120 within the outer one, which leaves the point 250, 150
    // free for a click on the outer box itself.
    inner->setGeometry(10, 20, 200, 100);
    bool clicked = false;
    inner->OnClick = [&](TObject*) { clicked = true; };
    panel->show();
    Focus(other);
    QTest::mouseClick(inner, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_TRUE(outer->hasFocus());
    EXPECT_FALSE(clicked);
    // A box on a plain parent hands the focus to the grandparent.
    QTest::mouseClick(outer, Qt::LeftButton, Qt::NoModifier, QPoint(250, 150));
    EXPECT_TRUE(window->hasFocus());
}

} // namespace ParamBoundControlsTestFile
