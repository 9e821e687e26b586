/*
 * Checks how a control gets bound to a parameter item: the settings that name the item, the hint
 * text for values that are not valid, and the binding between the two. The fixture builds a holder
 * with a float item number 10, limited to 0..5, and two segments under number 11, then places a
 * control on a panel. A change of the settings or the item reaches the control through the
 * binding's callbacks, and the validity reaches the panel as a window message. Edits go the other
 * way, through WriteToParamItem. Several tests depend on the order of the setters, because a
 * setter may already rebind or refresh.
 */
#include "controls/CompPHSettings.h"
#include "controls/MyParamItemHintWindow.h"
#include "controls/ParamItemBinding.h"
#include "foundation/UnitCodeTableComp.h"
#include "platform/DateUtils.h"
#include "platform/SysUtils.h"
#include "platform/ui/Forms.h"
#include "support/FakeLengthConverter.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <string>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace ParamItemBindingTestFile {

using namespace ParameterHolderV3;

namespace {

// Knows two length units, just enough for the hint text to print bounds such as "0.5 m". The
// remaining overrides only satisfy the base class.
class TLengthUnitTable : public TCustomUnitCodeTableComp
{
public:
    using TCustomUnitCodeTableComp::GetUnitStrByUnitCode;
    using TCustomUnitCodeTableComp::TCustomUnitCodeTableComp;
    bool GetUnitStrByUnitCode(Word aUnitCode, QString& aUnitStr) override
    {
        switch (aUnitCode) {
        case TFakeLengthConverter::Metre: aUnitStr = QStringLiteral("m"); return true;
        case TFakeLengthConverter::Centimetre: aUnitStr = QStringLiteral("cm"); return true;
        // An unknown code, such as the 0 of an item without a unit, reports failure and leaves
        // aUnitStr untouched.
        default: return false;
        }
    }
    Integer GetUnitClassTypeByUnitCode(Word) override { return 0; }
    bool GetAndFillUnitCodeListTo(QStringList*, bool, QChar, bool, bool) override { return false; }
};

// A window that records the validity messages of the controls it owns.
class TOwnerPanel : public TControlEx<QWidget>
{
public:
    explicit TOwnerPanel(TComponent* AOwner) : TControlEx<QWidget>(AOwner) {}
    void WndProc(TMessage& Message) override
    {
        // The base class is not called, so other messages that arrive here end here. In the tests
        // a recorded 0 means a valid value and 1 a value that is not valid.
        if (Message.Msg == WM_PARAM_VALUE_VALIDITY)
            Validity.push_back(static_cast<int>(Message.WParam));
    }
    std::vector<int> Validity;
};

// A bound control that shows its item's value text.
class TValueControl : public TControlEx<QWidget>
{
public:
    TValueControl(TComponent* AOwner, QWidget* Parent) : TControlEx<QWidget>(AOwner, Parent)
    {
        // The callbacks below capture this as a plain pointer, so the binding must not call them
        // once the control is gone.
        Binding = Create<TParamItemBinding>(this);
        Binding->OnShowValue = [this](TBaseParamItem* item) {
            Shown = item->ValueInStr();
            // Counts refreshes that show an item; the "no item" callback leaves the count alone.
            ++Refreshes;
        };
        Binding->OnShowNoItem = [this] { Shown = QStringLiteral("-"); };
        Binding->OnSetReadOnly = [this](bool value) { ReadOnly = value; };
        Binding->OnSetFont = [this](const TFont& font) { FontColor = font.Color(); };
        // A flag takes the place of the real keyboard focus, so a test decides for itself whether
        // the control counts as focused.
        Binding->HasFocus = [this] { return Focused; };
    }
    TParamItemBinding* Binding = nullptr;
    int Refreshes = 0;
    QString Shown;
    bool ReadOnly = false;
    TColor FontColor = clBlack;
    bool Focused = false;

protected:
    void Loaded() override
    {
        // The base class finishes its own loading first; then the control has to pass the end of
        // loading on to its binding.
        TControlEx<QWidget>::Loaded();
        Binding->ControlLoaded();
    }
};

struct ParamItemBindingTest : ::testing::Test
{
    void SetUp() override
    {
        holder = CreateOwned<TParameterHolderV3>(nullptr);
        TParameterItemsPHV3* items = holder->Parameters();
        level = static_cast<TFloatParamItem*>(items->Add(0, ptype_Float, 10, pst_NotSegmented));
        // Grants the access that the edit tests need. The segments of number 11 keep their default
        // word, and a test below finds them read-only.
        level->SetSecurityLevel(0xC0FF);
        level->SetValue(2.5);
        // The range 0..5 takes in the starting value 2.5, so the item begins valid; the tests use
        // 7, 8 and 9 as wrong values. Each bound has a check of its own, which must be switched on
        // besides setting the number.
        auto* limit = static_cast<TNumTypeMaxMinLimitItem*>(level->MaxMinValueLimit1());
        limit->SetMinValueInFloat(0);
        limit->SetMaxValueInFloat(5);
        limit->SetMinValueCheckOn(true);
        limit->SetMaxValueCheckOn(true);
        // One call adds both segments under the same number, so the number alone does not tell
        // them apart and the digit has to.
        items->AddNewParameters(11, ptype_Segmented, ParamDigitBit(pDigT_SegmentA) | ParamDigitBit(pDigT_SegmentB));
        panel = CreateOwned<TOwnerPanel>(nullptr);
        // The panel is passed twice: as the owner, which gets the validity messages, and as the
        // parent widget, against which isVisibleTo() is asked.
        control = Create<TValueControl>(panel.get(), panel.get());
        panel->show();
    }
    // Names the item first and sets the holder last. A change of the settings rebinds at once when
    // a holder is present, so the other order would look up an item from a half-set number and
    // digit.
    TParamItemBinding* Bind(Integer aNumber, TParamDigitSType aDigit = pdst_NotSegmented)
    {
        TParamItemBinding* binding = control->Binding;
        binding->CPHSettings()->SetParameterNumberID(aNumber);
        binding->CPHSettings()->SetParameterDigit(aDigit);
        binding->SetParameterHolder(holder.get());
        return binding;
    }

    // Members are destroyed in reverse order, so the panel with its control goes before the
    // holder. The plain pointer level belongs to the holder's list and must not be used after the
    // holder is reset.
    TOwnedPtr<TParameterHolderV3> holder;
    TFloatParamItem* level = nullptr;
    TOwnedPtr<TOwnerPanel> panel;
    TValueControl* control = nullptr;
};

} // namespace

TEST(CompPHSettingsTest, SettersTellTheirObserversAndCopiesLeaveTheUnitModeAndTheWriteTiming)
{
    auto settings = CreateOwned<TCompPHSettings>(nullptr);
    EXPECT_EQ(settings->Name(), QStringLiteral("CompPHSettings"));
    std::vector<std::string> told;
    auto link = CreateOwned<TCompPHSettingsEventLink>(nullptr);
    link->OnChanged = [&](TObject*) { told.push_back("link"); };
    settings->RegisterLink(link.get());
    settings->OnChanged = [&](TObject*) { told.push_back("own"); };
    settings->SetParameterNumberID(12);
    settings->SetParameterNumberID(12);
    // Two entries for two calls: setting 12 a second time changes nothing and tells nobody. The
    // registered link hears of a change before the settings' own handler.
    EXPECT_EQ(told, (std::vector<std::string>{"link", "own"}));
    told.clear();
    settings->StyleSettings()->NotValid()->Font().SetSize(20);
    settings->NotValidHintSettings()->SetMaxWidth(300);
    // Two changes times two listeners make 4. Both were made in nested objects, a font and the
    // hint settings, so these pass their changes up to the settings that hold them.
    EXPECT_EQ(told.size(), 4u);
    EXPECT_EQ(settings->StyleSettings()->Valid()->Font().Color(), clWindowText);
    EXPECT_EQ(settings->StyleSettings()->NotValid()->Font().Color(), clRed);

    auto copy = CreateOwned<TCompPHSettings>(nullptr);
    // The copy gets a unit mode and a write timing of its own, which the source is not given here.
    // Finding them unchanged after Assign shows that they were left out of the copying.
    copy->SetDimUnitShowMode(pdum_ShowUnitOff);
    copy->SetImmediatelyRefreshFromEdit(false);
    settings->SetCheckVersionCInfo(false);
    settings->SetCustomFormatSettings(QStringLiteral("%d"));
    int copyTold = 0;
    // Attached after the copy's own setters so that they are not counted. Assign changes several
    // values, nested ones included, and must still report a single change.
    copy->OnChanged = [&](TObject*) { ++copyTold; };
    copy->Assign(settings.get());
    EXPECT_EQ(copyTold, 1);
    EXPECT_EQ(copy->ParameterNumberID(), 12);
    EXPECT_FALSE(copy->CheckVersionCInfo());
    EXPECT_EQ(copy->CustomFormatSettings(), QStringLiteral("%d"));
    EXPECT_EQ(copy->NotValidHintSettings()->MaxWidth(), 300);
    EXPECT_EQ(copy->StyleSettings()->NotValid()->Font().Size(), 20);
    EXPECT_EQ(copy->DimUnitShowMode(), pdum_ShowUnitOff);
    EXPECT_FALSE(copy->ImmediatelyRefreshFromEdit());

    // The enabling settings copy their mode and values besides.
    auto mode = CreateOwned<TCompPHSEnabledUsedMode>(nullptr);
    mode->SetUsedMode(tcpeUMode_UsedParamOnOffValueState);
    mode->SetParamOnValue(QStringLiteral("1"));
    auto modeCopy = CreateOwned<TCompPHSEnabledUsedMode>(nullptr);
    modeCopy->Assign(mode.get());
    EXPECT_EQ(modeCopy->UsedMode(), tcpeUMode_UsedParamOnOffValueState);
    EXPECT_EQ(modeCopy->ParamOnValue(), QStringLiteral("1"));

    // The observers hear once that the settings go.
    int gone = 0;
    link->OnBeforeDestroy = [&](TObject*) { ++gone; };
    // The link outlives the settings here, so the notice has to come from their destruction.
    settings.reset();
    EXPECT_EQ(gone, 1);
}

TEST(CompPHSettingsTest, ACustomFormatFromFormDataIsCheckedAgainstTheValuesType)
{
    auto settings = CreateOwned<TCompPHSettings>(nullptr);
    auto items = CreateOwned<TParameterItemsPHV3>(nullptr);
    auto* f = static_cast<TFloatParamItem*>(items->Add(0, ptype_Float, 1, pst_NotSegmented));
    auto* i = static_cast<TIntegerParamItem*>(items->Add(1, ptype_Integer, 2, pst_NotSegmented));
    auto* s = static_cast<TStringParamItem*>(items->Add(2, ptype_String, 3, pst_NotSegmented));
    f->SetValue(1.5);
    i->SetValue(42);
    s->SetValue(QStringLiteral("TAG"));
    struct Case
    {
        const char* format;
        TBaseParamItem* item;
        const char* result;
    };
    // A format is used when its conversion fits the item's type: f for a float, d for an integer,
    // s for a string. So 1.5 with "%0.3f" gives "1.500", while 1.5 with "%d" returns the incoming
    // text "in". A null item and a lone "%" fall back in the same way.
    const Case cases[] = {
        {"%0.3f", f, "1.500"}, {"%0.3f", i, "in"}, {"%d", i, "42"},          {"%d", f, "in"},
        {"[%s]", s, "[TAG]"},  {"%d", s, "in"},    {"%0.3f", nullptr, "in"}, {"%", f, "in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        settings->SetCustomFormatSettings(QString::fromLatin1(c.format));
        QString result;
        settings->ExecuteCustomFormatFunction(QStringLiteral("in"), c.item, result);
        EXPECT_EQ(result, QString::fromLatin1(c.result));
    }
    settings->SetCustomFormatSettings(QStringLiteral("%0.1f"));
    QString whole;
    settings->ExecuteCustomFormatFunction(QStringLiteral("in"), f->MyRealParamItem(), whole);
    EXPECT_EQ(whole, QStringLiteral("1.5"));
    // The handler takes precedence over the format that is still set: it receives the plain "in",
    // not "1.5", and so the result is "in!".
    settings->OnCustomFormat = [](TObject*, TBaseParamItem*, QString& text) { text += QStringLiteral("!"); };
    EXPECT_TRUE(settings->IsCustomFormatFunctionPresent());
    QString hooked;
    settings->ExecuteCustomFormatFunction(QStringLiteral("in"), f, hooked);
    EXPECT_EQ(hooked, QStringLiteral("in!"));
}

TEST(NotValidHintTextTest, TheAcceptedValuesOfTheItemsLimits)
{
    // The table and the converter are declared before the items that refer to them, so they are
    // destroyed after them.
    auto table = CreateOwned<TLengthUnitTable>(nullptr);
    auto converter = CreateOwned<TFakeLengthConverter>(nullptr);
    auto owner = CreateOwned<TOwnerPanel>(nullptr);
    auto* hint = Create<TMyParamItemHintWindow>(owner.get());
    const QString head = QStringLiteral("Value is Not Valid!\r\nThe possible values is:");
    // Sets both bounds, their checks and one common unit code for a range limit. The cast is
    // unchecked, so the index must be that of a range limit. The unit code stays 0 for items
    // without a unit.
    auto range = [](TBaseParamItem* item, int index, double min, double max, bool minOn, bool maxOn, Byte unit = 0) {
        auto* limit = static_cast<TNumTypeMaxMinLimitItem*>(item->ValueLimits()->GetItem(index));
        limit->SetMinValueInFloat(min);
        limit->SetMaxValueInFloat(max);
        limit->SetMinValueCheckOn(minOn);
        limit->SetMaxValueCheckOn(maxOn);
        limit->SetMinValueUnitCode(unit);
        limit->SetMaxValueUnitCode(unit);
        return limit;
    };

    // A float range in the item's own unit, with table and converter.
    auto metres = CreateOwned<TFloatParamItem>(nullptr, 1);
    metres->SetUnitCodeTableComp(table.get());
    metres->SetValueConverterComp(converter.get());
    metres->SetValueUnitCode(TFakeLengthConverter::Metre);
    range(metres.get(), 1, 0.5, 10, true, true, TFakeLengthConverter::Metre);
    hint->SetParameterItem(metres.get());
    EXPECT_EQ(hint->NotValidValueText(), head + QStringLiteral(" [0.5 m..10 m]"));
    // Limits in another unit appear converted into the item's unit; without units the bare numbers.
    range(metres.get(), 1, 50, 200, true, true, TFakeLengthConverter::Centimetre);
    // 50 cm becomes 0.5 m and 200 cm becomes 2 m. With units switched off below, the same limit
    // prints its stored 50 and 200 without conversion.
    EXPECT_EQ(hint->NotValidValueText(), head + QStringLiteral(" [0.5 m..2 m]"));
    hint->SetShowUnitStr(false);
    EXPECT_EQ(hint->NotValidValueText(), head + QStringLiteral(" [50..200]"));
    hint->SetShowUnitStr(true);

    // Whole numbers: an equal limit and a range, then one bound each.
    auto whole = CreateOwned<TIntegerParamItem>(nullptr, 2);
    auto* equal = static_cast<TIntegerParamEqualLimitItem*>(whole->EqualValueLimit());
    equal->SetEqualValue(3);
    equal->SetLimitCheckOn(true);
    range(whole.get(), 1, 5, 9, true, true);
    hint->SetParameterItem(whole.get());
    EXPECT_EQ(hint->NotValidValueText(), head + QStringLiteral(" [3, 5..9]"));
    // With the equal limit off, its 3 drops out of the list. A range with one check off keeps both
    // numbers stored but names just the active bound.
    equal->SetLimitCheckOn(false);
    range(whole.get(), 1, 5, 9, true, false);
    EXPECT_EQ(hint->NotValidValueText(), head + QStringLiteral(" [greater than 5]"));
    range(whole.get(), 1, 5, 9, false, true);
    EXPECT_EQ(hint->NotValidValueText(), head + QStringLiteral(" [less than 9]"));
    range(whole.get(), 1, 5, 9, false, false);
    EXPECT_EQ(hint->NotValidValueText(), head); // no active limit

    // Characters of a text.
    auto text = CreateOwned<TStringParamItem>(nullptr, 3);
    auto* chars = static_cast<TStringParamMaxMinLimitItem*>(text->MaxMinValueLimit1());
    chars->SetMinValue(QLatin1Char('A'));
    chars->SetMaxValue(QLatin1Char('Z'));
    // The test switches on the lower check alone, and the text is still expected to name both
    // ends.
    chars->SetMinValueCheckOn(true);
    hint->SetParameterItem(text.get());
    EXPECT_EQ(hint->NotValidValueText(), head + QStringLiteral(" [A..Z]"));

    // A date-time item shows a date as such, and a value outside the dates as a number.
    auto stamp = CreateOwned<TFloatParamItem>(nullptr, 4);
    stamp->SetValueInDateTimeModeOn(true);
    auto* day = static_cast<TFloatParamEqualLimitItem*>(stamp->EqualValueLimit());
    const TDateTime date = EncodeDateTime(2024, 3, 18, 15, 12, 47, 0);
    day->SetEqualValue(date);
    day->SetLimitCheckOn(true);
    hint->SetParameterItem(stamp.get());
    // The expected text is built with the user's format settings, so the test holds whatever date
    // format the machine uses.
    EXPECT_EQ(hint->NotValidValueText(), head + QStringLiteral(" [") + DateTimeToStr(date, UserFormatSettings()) + "]");
    // A TDateTime counts days, and a billion days lies far beyond the year 9999, so no date can be
    // shown.
    day->SetEqualValue(1e9);
    EXPECT_EQ(hint->NotValidValueText(), head + QStringLiteral(" [1000000000]"));

    // A dependence-selected limit: only the one the last value fell outside of.
    auto selected = CreateOwned<TIntegerParamItem>(nullptr, 5);
    range(selected.get(), 1, 0, 1, true, true)->SetDependenceModeEnabled(true);
    TNumTypeMaxMinLimitItem* second = range(selected.get(), 2, 5, 9, true, true);
    second->SetDependenceModeEnabled(true);
    second->SetDependenceValueInFloat(2);
    selected->DependenceSettings()->ValueLimitsDependenceSettings()->SetDependenceMode(dpVLMode_ParamValue);
    // The selecting value 2 matches the second limit's dependence value and must be set before the
    // item's value, which is checked against the chosen limit. 20 lies outside 5..9, and the hint
    // leaves out 0..1.
    selected->ValueLimits()->SetSelectedDependenceValueInFloat(2);
    selected->SetValue(20);
    // ParamHintText speaks up for a value that is not valid, unlike NotValidValueText, which
    // listed limits above without any value being set. If 20 were accepted, the next check would
    // mean nothing.
    ASSERT_FALSE(selected->ValueValid());
    hint->SetParameterItem(selected.get());
    EXPECT_EQ(hint->ParamHintText(), head + QStringLiteral(" [5..9]"));

    // Without limits there is nothing to say; a valid item has no hint text.
    metres->ValueLimits()->DelAllItems();
    auto bare = CreateOwned<TFloatParamItem>(nullptr, 6);
    hint->SetParameterItem(bare.get());
    EXPECT_EQ(hint->ParamHintText(), QString());
    hint->SetParameterItem(nullptr);
    EXPECT_EQ(hint->NotValidValueText(), QString());
}

TEST(NotValidHintTextTest, AHintIsPlacedBelowItsOwnerAndCentredWithSignedArithmetic)
{
    auto owner = CreateOwned<TOwnerPanel>(nullptr);
    owner->setGeometry(100, 100, 40, 20);
    owner->show();
    auto* hint = Create<TMyHintWindow>(owner.get());
    hint->SetCaption(QStringLiteral("a hint that is wider than its owner"));
    const int w = hint->CalcHintRect(hint->MaxWidth(), hint->Caption()).width();
    // The hint has to be wider than its 40 pixel owner, or the centred case would not give a
    // negative offset.
    ASSERT_GT(w, 40);
    const QPoint corner = owner->mapToGlobal(QPoint(40, 20));
    struct Case
    {
        TAlignment align;
        int left;
    };
    // Right alignment starts the hint at the owner's right edge, left alignment at its left edge.
    // Centred, a width of 200 would give (40 - 200) / 2 = -80, so 80 pixels left of the owner.
    // Unsigned arithmetic would turn that into a huge positive offset.
    for (const Case& c : {Case{taRightJustify, corner.x()}, Case{taLeftJustify, corner.x() - 40},
                          Case{taCenter, corner.x() - 40 + (40 - w) / 2}}) {
        hint->SetAlignToOwner(c.align);
        const QRect r = hint->CalcOwnerHintRect();
        EXPECT_EQ(r.left(), c.left) << c.align;
        EXPECT_EQ(r.top(), corner.y());
        EXPECT_EQ(r.width(), w);
    }
    // Centred, a wider hint starts left of the owner's left edge.
    hint->SetAlignToOwner(taCenter);
    EXPECT_LT(hint->CalcOwnerHintRect().left(), corner.x() - 40);
    // Without a control as owner there is no place.
    auto loose = CreateOwned<TMyHintWindow>(nullptr);
    EXPECT_TRUE(loose->CalcOwnerHintRect().isNull());
}

TEST_F(ParamItemBindingTest, TheItemIsFoundByNumberAndDigitAndTheRefreshReportsItsValidity)
{
    // No item has the number -1, so the holder is set but nothing is bound. The refresh then shows
    // "-" and sends no validity message.
    TParamItemBinding* binding = Bind(-1);
    EXPECT_EQ(binding->ParameterItem(), nullptr);
    binding->RefreshFromParamItem();
    EXPECT_EQ(control->Shown, QStringLiteral("-"));
    EXPECT_TRUE(panel->Validity.empty());

    // A change of the settings binds the new item and refreshes.
    binding->CPHSettings()->SetParameterNumberID(10);
    EXPECT_EQ(binding->ParameterItem(), level);
    EXPECT_EQ(control->Shown, QStringLiteral("2.5"));
    EXPECT_EQ(control->FontColor, clWindowText);
    EXPECT_FALSE(control->ReadOnly);
    // Stops the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(panel->Validity.empty());
    EXPECT_EQ(panel->Validity.back(), 0);

    // Every change of the item refreshes; a not-valid value turns the font red and says so.
    level->SetValue(7);
    EXPECT_EQ(control->Shown, QStringLiteral("7"));
    EXPECT_EQ(control->FontColor, clRed);
    EXPECT_EQ(panel->Validity.back(), 1);
    EXPECT_TRUE(binding->IsValueWrong());

    // The digit picks a segment.
    binding->CPHSettings()->SetParameterNumberID(11);
    binding->CPHSettings()->SetParameterDigit(pdst_DigitB);
    EXPECT_EQ(binding->ParameterItem(), holder->Parameters()->GetItemByParamNumberIDAndSegmentType(11, pst_SegmentedB));
    EXPECT_TRUE(control->ReadOnly); // the default access word reads only

    // Items and holders that go leave the control unbound.
    holder->Parameters()->DelParameters(11, false);
    // The binding has to drop its pointer when the item is deleted, though the holder and the
    // settings stay as they were.
    EXPECT_EQ(binding->ParameterItem(), nullptr);
    holder.reset();
    EXPECT_EQ(binding->ParameterHolder(), nullptr);
}

TEST_F(ParamItemBindingTest, VisibilityAndEditabilityFollowUserLevelVersionAndTheItemsStates)
{
    TParamItemBinding* binding = Bind(10);
    struct Case
    {
        const char* what;
        bool checkLevel; // the holder applies the user level
        TUserTypeAccessLevel user;
        Word word;
        bool used, enabled;
        Cardinal version; // the level's version limit needs 200
        bool visible, editable;
    };
    // Being visible takes an item in use, a user who may see it and a sufficient version; being
    // editable also takes an enabled item and the right to edit. An unused item hides the control
    // but leaves it enabled, while a version too old takes both away.
    const Case cases[] = {
        {"everything allowed", true, uALev_NUser, 0xC0FF, true, true, 300, true, true},
        {"not used", true, uALev_NUser, 0xC0FF, false, true, 300, false, true},
        {"disabled", true, uALev_NUser, 0xC0FF, true, false, 300, true, false},
        {"seen but not edited by this user", true, uALev_NUser, 0xC001, true, true, 300, true, false},
        {"not seen by this user", true, uALev_NUser, 0xC0F0, true, true, 300, false, false},
        {"the user level not applied", false, uALev_NUser, 0xC0F0, true, true, 300, true, true},
        {"another user sees it", true, uALev_ServiceUser, 0xC0F0, true, true, 300, true, true},
        {"a version too old", true, uALev_NUser, 0xC0FF, true, true, 100, false, false},
    };
    auto* version = static_cast<TNumTypeVersionLimitMaxMinItem*>(level->VersionLimits()->Add());
    version->SetMinValue(200);
    version->SetMinValueCheckOn(true);
    // The version check is switched on in the limit and at the holder. 300 meets the minimum of
    // 200, 100 does not.
    holder->SetCheckOnActualVersion(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        holder->SetCheckOnUserSecurityLevel(c.checkLevel);
        holder->SetActualUserTypeAccessLevel(c.user);
        holder->SetActualVersion(c.version);
        level->SetSecurityLevel(c.word);
        level->SetUsed(c.used);
        level->SetEnabled(c.enabled);
        // Asked for after all the states are set, so the outcome does not depend on which setters
        // trigger a refresh themselves.
        binding->RefreshFromParamItem();
        EXPECT_EQ(control->isVisibleTo(panel.get()), c.visible);
        EXPECT_EQ(control->isEnabled(), c.editable);
        // Undoes what the case did to the control, so the next one starts from a shown and enabled
        // control.
        control->setVisible(true);
        control->setEnabled(true);
    }

    // Lowering the user level refreshes every bound control at once.
    holder->SetCheckOnUserSecurityLevel(true);
    // The last case left the version at 100, which would hide the control whatever the user level.
    // From here on no refresh is asked for: the change of level alone has to show and hide the
    // control.
    holder->SetActualVersion(300);
    level->SetSecurityLevel(0xC0F0);
    holder->SetActualUserTypeAccessLevel(uALev_ServiceUser);
    EXPECT_TRUE(control->isVisibleTo(panel.get()));
    holder->SetActualUserTypeAccessLevel(uALev_NUser);
    EXPECT_FALSE(control->isVisibleTo(panel.get()));
}

TEST_F(ParamItemBindingTest, AnEditIsWrittenTypedOrRefusedWithItsHint)
{
    TParamItemBinding* binding = Bind(10);
    binding->CPHSettings()->NotValidHintSettings()->SetShowNotValidHint(true);
    // Drops the messages that binding has already caused, so the first one left comes from the
    // write.
    panel->Validity.clear();

    binding->WriteToParamItem(QStringLiteral("4.25"));
    EXPECT_EQ(level->Value(), 4.25);
    // Before the write, and at every refresh that follows it.
    ASSERT_GE(panel->Validity.size(), 2u);
    EXPECT_EQ(panel->Validity.front(), 0);
    EXPECT_EQ(panel->Validity.back(), 0);

    // With the guard on, a refused value keeps the item, reports it and shows the not-assigned hint.
    level->SetDisabledWrongValueAssigment(true);
    panel->Validity.clear();
    control->Focused = true;
    binding->WriteToParamItem(QStringLiteral("9"));
    EXPECT_EQ(level->Value(), 4.25);
    // The 0 is sent before the write, as with the accepted edit; the 1 reports the refused 9,
    // which exceeds the maximum of 5.
    EXPECT_EQ(panel->Validity, (std::vector<int>{0, 1})); // no refresh: the item did not change
    EXPECT_EQ(control->FontColor, clRed);
    TMyParamItemHintWindow* hint = binding->HintWindow();
    EXPECT_TRUE(hint->IsHintShowing());
    EXPECT_TRUE(hint->Caption().endsWith(QStringLiteral("\r\nNot assigned to parameter item!")));
    EXPECT_TRUE(hint->Caption().contains(QStringLiteral("[0..5]")));
    // An accepted value hides it.
    binding->WriteToParamItem(QStringLiteral("1"));
    EXPECT_EQ(level->Value(), 1);
    EXPECT_FALSE(hint->IsHintShowing());

    // Without the guard a wrong value is stored and shows at the refresh; leaving hides the hint.
    level->SetDisabledWrongValueAssigment(false);
    binding->WriteToParamItem(QStringLiteral("8"));
    EXPECT_EQ(level->Value(), 8);
    EXPECT_EQ(panel->Validity.back(), 1);
    EXPECT_TRUE(hint->IsHintShowing()); // focused at the end of the refresh
    control->Focused = false;
    // Clearing the flag tells the binding nothing by itself; this call is the notice that the
    // focus has gone.
    binding->FocusLeft();
    EXPECT_FALSE(hint->IsHintShowing());

    // Nothing is written while the control is being set, to a read-only item, or for a user who may not.
    binding->SetEventLocked(true);
    binding->WriteToParamItem(QStringLiteral("2"));
    binding->SetEventLocked(false);
    level->SetReadOnly(true);
    binding->WriteToParamItem(QStringLiteral("2"));
    // One check covers both attempts: the locked write and the read-only write must each have left
    // the 8 in place.
    EXPECT_EQ(level->Value(), 8);

    // Hints stay hidden when the settings say so; the messages still go.
    level->SetReadOnly(false);
    binding->CPHSettings()->NotValidHintSettings()->SetShowNotValidHint(false);
    panel->Validity.clear();
    // The item still holds 8, above its maximum of 5, so there is a wrong value to hint at and
    // just the setting holds the hint back.
    binding->FocusEntered();
    EXPECT_FALSE(hint->IsHintShowing());
    binding->WriteToParamItem(QStringLiteral("3"));
    EXPECT_FALSE(panel->Validity.empty());
}

TEST_F(ParamItemBindingTest, WhileItsFormLoadsTheControlBindsWithoutRefreshing)
{
    // Has to come before Bind, whose setters would otherwise refresh the control at once.
    control->BeginLoading();
    TParamItemBinding* binding = Bind(10);
    EXPECT_EQ(binding->ParameterItem(), level);
    EXPECT_EQ(control->Refreshes, 0);
    control->EndLoading();
    EXPECT_EQ(control->Refreshes, 0); // InitAtLoad is off

    control->BeginLoading();
    binding->CPHSettings()->SetInitAtLoad(true);
    // Read after the setting has changed, so that the difference counts just the refresh made at
    // the end of loading.
    const int before = control->Refreshes;
    control->EndLoading();
    EXPECT_EQ(control->Refreshes, before + 1);

    // Settings of another control: they are followed, and forgotten when they go.
    auto* other = Create<TValueControl>(panel.get(), panel.get());
    binding->SetUseExternalCPHSettings(true);
    EXPECT_EQ(binding->CPHSettings(), nullptr);
    binding->SetCPHSettings(other->Binding->CPHSettings());
    // The other control has no holder. Its settings supply the number and digit, and the item
    // comes from this binding's own holder.
    other->Binding->CPHSettings()->SetParameterNumberID(11);
    other->Binding->CPHSettings()->SetParameterDigit(pdst_DigitA);
    EXPECT_EQ(binding->ParameterItem(), holder->Parameters()->GetItemByParamNumberIDAndSegmentType(11, pst_SegmentedA));
    // The settings go with the control that held them, so the binding must end up with a null
    // pointer and not a dangling one.
    Free(other);
    EXPECT_EQ(binding->CPHSettings(), nullptr);
}

} // namespace ParamItemBindingTestFile
