// The Y320's range (the values assigned to 4 and 20 mA) is held in the unit of what its PV source measures. Against
// the simulated device: the Basic page's 4 and 20 mA rows show it in the unit of the PV source chosen, sent or not,
// the volume's and the ullage's alike, and a volume unit chosen with it converts it as the device will; one "Send"
// of both leaves the device with the range the rows showed, and both chosen back give the device's range again. The
// Advanced "Output and PV" page shows the device's own range beside the device's unit, also one of the maker's own
// codes (million litres), whatever unit is chosen and not sent. The sources of no length, volume or mass (the flow,
// the percentages, the temperature, the totalisers) hold it in the flow unit, percent, the temperature unit and the
// totaliser unit, in the window and in the device alike. Expectations come from the simulator's state and the support's own table of
// unit names.
#include "FamilyWindowE2ETest.h"

#include "controls/MyBaseControlForDTM.h"
#include "controls/MyPHComboBox.h"
#include "controls/MySpinEdit.h"
#include "parameters/parametercontener.h"
#include "progwindows/parameters_frameU.h"
#include "support/FieldSweep.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace Y320PVUnitsE2ETestFile {

namespace {

constexpr Byte CubicMetres = 43;
constexpr Byte MillionLitres = 245;
constexpr Byte Litres = 41;
// The volume units' items of the volume unit list (the metric system's).
constexpr int LitreItem = 0;
constexpr int MillionLitreItem = 3;

struct TSource
{
    const char* Name;
    const char* Family;
    Cardinal DeviceId;
    int Code;
};

void PrintTo(const TSource& Source, std::ostream* Out)
{
    *Out << Source.Name;
}

// A case's name: its source's.
template <class TCase>
std::string SourceName(const ::testing::TestParamInfo<TCase>& Info)
{
    return Info.param.Name;
}

// The PV sources of a volume the page offers: the volume and the ullage.
const TSource VolumeSources[] = {{"y320_volume", "y320", 0x000320, 12},
                                 {"y320_ullage_volume", "y320", 0x000320, 15},
                                 {"yk320_ullage_volume", "yk320", 0x000321, 15}};

class Y320PVUnitsE2ETest : public TFamilyWindowE2ETest
{
protected:
    void SetUp() override { StartFamily("y320", 0x000320); }

    // The item whose value is Value, chosen in the list with the arrow keys as a user goes through it.
    void Choose(const char* Name, int Value)
    {
        auto* bound = Child<TMyPHComboBoxForDTM>(Name);
        ASSERT_NE(bound, nullptr);
        auto* combo = bound->findChild<QComboBox*>();
        ASSERT_NE(combo, nullptr);
        int index = -1;
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).endsWith(QStringLiteral("=%1").arg(Value)))
                index = i;
        ASSERT_GE(index, 0) << Name << " has no item " << Value;
        ShowPageOf(combo);
        Window->activateWindow();
        combo->setFocus(Qt::TabFocusReason);
        for (int steps = 0; combo->currentIndex() != index && steps < combo->count(); ++steps)
            QTest::keyClick(combo, index > combo->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(combo->currentIndex(), index);
        QTest::keyClick(combo, Qt::Key_Tab);
        QApplication::processEvents();
    }
    void Send()
    {
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Window->findChild<QAbstractButton*>(QStringLiteral("MentesGomb"))));
        // A unit sent has the window read the values the device converted with it.
        EXPECT_TRUE(Settle());
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    }
    // The 20 mA row of the Basic page shows Value beside a label naming Unit.
    void Expect20mARow(double Value, Byte Unit, const char* When)
    {
        SCOPED_TRACE(When);
        auto* row = Child<TMyPHSpinEditForDTM>("Assignment20mAValue");
        ASSERT_NE(row, nullptr);
        const QString label = FieldSweep::UnitShownBy(row->ValueSpinEdit());
        EXPECT_EQ(FieldSweep::UnitNamedBy(label), Unit) << label.toStdString();
        EXPECT_NEAR(row->ValueSpinEdit()->Value(), Value, 0.0005 + 1e-6 * Value);
    }
    // The Advanced "Output and PV" page's range: each value beside a label naming Unit.
    void ExpectOutputPageRange(double Lower, double Upper, Byte Unit, const char* When)
    {
        SCOPED_TRACE(When);
        for (const auto& [field, label, value] : {std::tuple{"LowerRangeValueSPE", "LowerRangeUnitLabel", Lower},
                                                  std::tuple{"UpperRangeValueSPE", "UpperRangeUnitLabel", Upper}}) {
            SCOPED_TRACE(field);
            auto* spin = Window->findChild<QDoubleSpinBox*>(QString::fromLatin1(field));
            auto* unit = Window->findChild<QLabel*>(QString::fromLatin1(label));
            ASSERT_TRUE(spin && unit);
            EXPECT_EQ(FieldSweep::UnitNamedBy(unit->text()), Unit) << '"' << unit->text().toStdString() << '"';
            EXPECT_NEAR(spin->value(), value, 0.0005 + 1e-6 * value);
        }
    }
    // The range the simulated device holds, and its unit.
    double SimRange(Byte Param, Byte* Unit = nullptr)
    {
        double value = 0;
        WithSims([&] {
            value = Sim->ParameterValue(Param);
            if (Unit)
                *Unit = Sim->Parameters()[Param].Unit;
        });
        return value;
    }
};

class Y320VolumeSourceE2ETest : public Y320PVUnitsE2ETest, public ::testing::WithParamInterface<TSource>
{
protected:
    // The family the case names (the YK320's own window and device).
    void SetUp() override { StartFamily(GetParam().Family, GetParam().DeviceId); }
};

// The PV sources that measure no length, volume or mass: the flow, the percentages, the temperature and the
// totalisers. The Basic page offers the flow and the percentages; the others are given in the Advanced view's
// parameter list (P01, the PV source its two low digits). Each has a unit choice of the Basic page to go with it, and
// the unit its item names: the time unit of the flow (a volume per hour), the temperature unit, the totaliser unit; a
// percentage a volume unit, which leaves it in percent.
struct TOtherSource
{
    const char* Name;
    int Code;
    const char* UnitChoice;
    int UnitItem;
    Byte Chosen;
};

void PrintTo(const TOtherSource& Source, std::ostream* Out)
{
    *Out << Source.Name;
}

constexpr int FahrenheitItem = 1;
constexpr int CubicMetreItem = 2;
constexpr int HourItem = 2;
constexpr Byte Percent = 57;
constexpr Byte Fahrenheit = 33;
constexpr Byte CubicMetresPerHour = 19;
const TOtherSource OtherSources[] = {{"flow", 14, "Time", HourItem, CubicMetresPerHour},
                                     {"level_percent", 16, "EngineeringUnitsCB", MillionLitreItem, Percent},
                                     {"volume_percent", 17, "EngineeringUnitsCB", MillionLitreItem, Percent},
                                     {"temperature", 40, "TemperatureCB", FahrenheitItem, Fahrenheit},
                                     {"totaliser_1", 41, "MyPHComboBoxForDTM1", CubicMetreItem, CubicMetres},
                                     {"totaliser_2", 42, "MyPHComboBoxForDTM1", CubicMetreItem, CubicMetres}};

class Y320OtherSourceE2ETest : public Y320PVUnitsE2ETest, public ::testing::WithParamInterface<TOtherSource>
{
protected:
    void SetUp() override
    {
        Y320PVUnitsE2ETest::SetUp();
        // The totalisers in litres, the volumes in cubic metres: a range in the volume unit is told from one in the
        // totaliser unit.
        WithSims([&] { Sim->SetParameterValue(2, 20); });
    }
    // The unit the device holds the range of a PV source in, from the device's own settings by the test's own
    // table: the volume unit of P02's second digit per the time unit of its third (the metric system's, 0 where HART
    // has no code for it); percent; the temperature unit of P00's fourth digit; the totaliser unit of P02's fourth
    // digit (the metric system's). 0 for the sources of a length.
    Byte UnitOfSource(int Code)
    {
        const int units = int(SimValue(0)), dimensions = int(SimValue(2));
        static constexpr Byte Totalisers[] = {41, 236, 43, 245};
        // By time (second, minute, hour, day), then volume (litre, hL, m3, million litres).
        static constexpr Byte Flows[4][4] = {{24, 0, 28, 0}, {17, 0, 131, 0}, {138, 0, 19, 0}, {240, 0, 29, 25}};
        switch (Code) {
        case 14: return Flows[std::clamp(dimensions / 100 % 10, 0, 3)][std::clamp(dimensions / 10 % 10, 0, 3)];
        case 16:
        case 17: return Percent;
        case 40: return units / 1000 % 10 == 1 ? Fahrenheit : 32;
        case 41:
        case 42: return Totalisers[std::clamp(dimensions / 1000 % 10, 0, 3)];
        default: return 0;
        }
    }
    void ShowView(bool Basic)
    {
        if (Window->BasicAdvancedMode() != Basic)
            ASSERT_NO_FATAL_FAILURE(Click(Window->ProfileModeSwitchButton()));
        ASSERT_EQ(Window->BasicAdvancedMode(), Basic);
    }
    // The parameter list's row of a parameter (the Advanced view).
    QTreeWidgetItem* ListRow(int Number)
    {
        auto* frame = Window->findChild<TParameters_Frame*>();
        const TParameterItem* item = Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(Number);
        return frame && item ? frame->RowOf(item) : nullptr;
    }
    // A value typed into the parameter list's dialog of a parameter, opened on its row with Return, and "Ok".
    void TypeIntoList(int Number, const QString& Keys)
    {
        ASSERT_NO_FATAL_FAILURE(ShowView(false));
        QTreeWidgetItem* row = ListRow(Number);
        ASSERT_NE(row, nullptr);
        bool shown = false;
        Dialogs.AnswerModal([&](TCustomForm* Shown) {
            shown = true;
            auto* value = Shown->findChild<TMySpinEdit*>(QStringLiteral("ParameterValueSpinEdit"));
            EXPECT_NE(value, nullptr);
            if (!value)
                return mrCancel;
            TypeOver(value, Keys);
            QTest::mouseClick(Shown->findChild<QPushButton*>(QStringLiteral("ParameterEditBitBtn_OK")), Qt::LeftButton);
            return mrNone;
        });
        QTreeWidget* rows = row->treeWidget();
        rows->setCurrentItem(row);
        rows->setFocus();
        QTest::keyClick(rows, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_TRUE(shown);
    }
    // The PV source chosen as a user reaches it: the Basic page's list, or the parameter list's P01.
    void ChooseSource(int Code)
    {
        if (Code < 20) {
            ASSERT_NO_FATAL_FAILURE(ShowView(true));
            ASSERT_NO_FATAL_FAILURE(Choose("MeasurementModeCB", Code));
        } else {
            const int secondary = int(SimValue(1)) / 100;
            ASSERT_NO_FATAL_FAILURE(TypeIntoList(1, QString::number(secondary * 100 + Code)));
        }
    }
    // The parameter list's rows of the range show Lower, Upper beside a unit naming Unit.
    void ExpectListRows(double Lower, double Upper, Byte Unit)
    {
        for (const auto& [number, value] : {std::pair{10, Lower}, std::pair{11, Upper}}) {
            SCOPED_TRACE(number);
            QTreeWidgetItem* row = ListRow(number);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(FieldSweep::UnitNamedBy(row->text(2)), Unit) << '"' << row->text(2).toStdString() << '"';
            // The list writes the thousands apart ("18,000.000").
            const double shown = QString(row->text(1)).remove(QLatin1Char(',')).toDouble();
            EXPECT_NEAR(shown, value, 0.0005 + 1e-6 * std::abs(value)) << row->text(1).toStdString();
        }
    }
    // The range Lower, Upper in Unit on every view of it: the Basic page's 20 mA row, the parameter list's rows, and
    // once Sent the Advanced "Output and PV" page (which shows the device's own range).
    void ExpectRangeShown(double Lower, double Upper, Byte Unit, bool Sent, const char* When)
    {
        SCOPED_TRACE(When);
        const bool basic = Window->BasicAdvancedMode();
        ASSERT_NO_FATAL_FAILURE(Expect20mARow(Upper, Unit, When));
        ASSERT_NO_FATAL_FAILURE(ExpectListRows(Lower, Upper, Unit));
        if (Sent) {
            ASSERT_NO_FATAL_FAILURE(ShowView(false));
            ASSERT_NO_FATAL_FAILURE(ExpectOutputPageRange(Lower, Upper, Unit, When));
            ASSERT_NO_FATAL_FAILURE(ShowView(basic));
        }
    }
    // The simulated device holds the range Lower, Upper in Unit, its parameters and its output (command 15) alike.
    void ExpectDeviceRange(double Lower, double Upper, Byte Unit, const char* When)
    {
        SCOPED_TRACE(When);
        WithSims([&] {
            for (const auto& [number, value] : {std::pair{Byte(10), Lower}, std::pair{Byte(11), Upper}}) {
                EXPECT_NEAR(Sim->ParameterValue(number), value, 1e-5 * std::max(1.0, std::abs(value))) << int(number);
                EXPECT_EQ(Sim->Parameters()[number].Unit, Unit) << int(number);
            }
            EXPECT_EQ(Sim->Output().RangeUnit, Unit);
            EXPECT_NEAR(Sim->Output().Upper, Upper, 1e-5 * std::max(1.0, std::abs(Upper)));
            EXPECT_NEAR(Sim->Output().Lower, Lower, 1e-5 * std::max(1.0, std::abs(Lower)));
        });
    }
};

} // namespace

// A PV source of a volume chosen: the range is the device's numbers in its volume unit (it keeps them when it takes
// the source), and million litres chosen with it converts them; "Send" of both leaves the device with the range the
// row showed, in million litres. The ullage does the same as the volume.
TEST_P(Y320VolumeSourceE2ETest, ARangeShownUnderAVolumeSourceIsTheOneTheDeviceTakes)
{
    const double upper = SimRange(11);
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(Expect20mARow(upper, 45, "read, the PV a level"));
        ASSERT_NO_FATAL_FAILURE(Choose("MeasurementModeCB", GetParam().Code));
        ASSERT_NO_FATAL_FAILURE(Expect20mARow(upper, CubicMetres, "the source chosen"));
        ASSERT_NO_FATAL_FAILURE(Choose("EngineeringUnitsCB", MillionLitreItem));
        ASSERT_NO_FATAL_FAILURE(Expect20mARow(upper / 1000, MillionLitres, "million litres chosen"));
        ASSERT_NO_FATAL_FAILURE(Send());
        Byte unit = 0;
        EXPECT_NEAR(SimRange(11, &unit), upper / 1000, 1e-6);
        EXPECT_EQ(unit, MillionLitres);
        ASSERT_NO_FATAL_FAILURE(Expect20mARow(upper / 1000, MillionLitres, "sent"));
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
}

INSTANTIATE_TEST_SUITE_P(Sources, Y320VolumeSourceE2ETest, ::testing::ValuesIn(VolumeSources), SourceName<TSource>);

// A PV source of no length, volume or mass: the range shown and sent is in the unit of what the source measures,
// where the window kept the unit of the source before it (the device's 5 m shown as 5 m under "Level%"; under "Flow"
// as 5 cum in the parameter list beside 5 cum/sec on the Basic page, and the device held 5 m). The device keeps the
// range's numbers when it takes the source, in that unit; the unit choice that goes with the source converts them (a
// flow's time unit, a temperature unit, a totaliser unit; a volume unit leaves a percentage alone), in the window as
// in the device; the level chosen back gives the numbers in the device's length unit again.
TEST_P(Y320OtherSourceE2ETest, TheRangeIsShownAndHeldInTheUnitOfWhatTheSourceMeasures)
{
    const TOtherSource& source = GetParam();
    Byte length = 0;
    const double lower = SimRange(10), upper = SimRange(11, &length);
    const auto converted = [](double Value, Byte From, Byte To) {
        const std::optional<TSimStateValue> value =
            FieldSweep::InUnit(TSimStateValue{QString::number(Value, 'g', 9), From}, To);
        return value ? value->Text.toDouble() : Value;
    };
    InWindow([&] {
        const Byte unit = UnitOfSource(source.Code);
        ASSERT_NE(unit, 0);
        ASSERT_NO_FATAL_FAILURE(ChooseSource(source.Code));
        if (source.Code < 20) {
            ASSERT_NO_FATAL_FAILURE(ExpectRangeShown(lower, upper, unit, false, "the source chosen"));
        } else {
            ASSERT_NO_FATAL_FAILURE(Expect20mARow(upper, unit, "the source chosen in the parameter list"));
        }
        ASSERT_NO_FATAL_FAILURE(Send());
        EXPECT_EQ(int(SimValue(1)) % 100, source.Code);
        ASSERT_NO_FATAL_FAILURE(ExpectDeviceRange(lower, upper, unit, "the source sent"));
        ASSERT_NO_FATAL_FAILURE(ExpectRangeShown(lower, upper, unit, true, "the source sent"));

        // The unit choice that goes with the source, on the Basic page.
        ASSERT_NO_FATAL_FAILURE(ShowView(true));
        ASSERT_NO_FATAL_FAILURE(Choose(source.UnitChoice, source.UnitItem));
        const Byte chosen = source.Chosen;
        const double newLower = converted(lower, unit, chosen), newUpper = converted(upper, unit, chosen);
        ASSERT_NO_FATAL_FAILURE(ExpectRangeShown(newLower, newUpper, chosen, false, "its unit chosen"));
        ASSERT_NO_FATAL_FAILURE(Send());
        EXPECT_EQ(UnitOfSource(source.Code), chosen);
        ASSERT_NO_FATAL_FAILURE(ExpectDeviceRange(newLower, newUpper, chosen, "its unit sent"));
        ASSERT_NO_FATAL_FAILURE(ExpectRangeShown(newLower, newUpper, chosen, true, "its unit sent"));

        // The level chosen back: the numbers kept, in the device's length unit.
        ASSERT_NO_FATAL_FAILURE(ChooseSource(11));
        if (source.Code < 20) {
            ASSERT_NO_FATAL_FAILURE(ExpectRangeShown(newLower, newUpper, length, false, "the level chosen back"));
        } else {
            ASSERT_NO_FATAL_FAILURE(Expect20mARow(newUpper, length, "the level chosen back in the parameter list"));
        }
        ASSERT_NO_FATAL_FAILURE(Send());
        ASSERT_NO_FATAL_FAILURE(ExpectDeviceRange(newLower, newUpper, length, "the level sent back"));
        ASSERT_NO_FATAL_FAILURE(ExpectRangeShown(newLower, newUpper, length, true, "the level sent back"));
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
}

// The same source typed into the Advanced view's parameter list (P01) before any "Send": the list's rows of the range
// and the Basic page's rows show the numbers the device will hold once it takes the source, in the unit of what the
// source measures (the list's rows kept the unit of the source before it, 1 m and 5 m beside 1 and 5 degC on the Basic
// page, or stayed in metres beside a percentage on the page shown in metres too). "Refresh" answered Yes, and "No" at
// the close, give the device's range in its unit again; typed once more and sent, the device holds what the rows
// showed.
TEST_P(Y320OtherSourceE2ETest, ASourceTypedIntoTheListShowsTheRangeInItsUnitUntilSentOrDropped)
{
    const TOtherSource& source = GetParam();
    WithSims([&] { Sim->SetParameterValue(10, 1); });
    Byte length = 0;
    const double lower = SimRange(10), upper = SimRange(11, &length);
    const Byte unit = UnitOfSource(source.Code);
    ASSERT_NE(unit, 0);
    const int sources = int(SimValue(1));
    const auto typeTheSource = [&] { TypeIntoList(1, QString::number(sources / 100 * 100 + source.Code)); };
    InWindowClosedWith(mrNo, [&] {
        ASSERT_NO_FATAL_FAILURE(typeTheSource());
        ASSERT_NO_FATAL_FAILURE(ExpectRangeShown(lower, upper, unit, false, "the source typed"));
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Window->DownloadDeviceSettingsFromDeviceGomb()));
        EXPECT_TRUE(Settle());
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
        ASSERT_NO_FATAL_FAILURE(ExpectRangeShown(lower, upper, length, true, "refreshed"));
        ASSERT_NO_FATAL_FAILURE(typeTheSource());
        ASSERT_NO_FATAL_FAILURE(ExpectRangeShown(lower, upper, unit, false, "typed again, to be dropped at the close"));
    });
    EXPECT_EQ(int(SimValue(1)), sources);
    ASSERT_NO_FATAL_FAILURE(ExpectDeviceRange(lower, upper, length, "closed with No"));
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(ExpectRangeShown(lower, upper, length, true, "opened again"));
        ASSERT_NO_FATAL_FAILURE(typeTheSource());
        ASSERT_NO_FATAL_FAILURE(ExpectRangeShown(lower, upper, unit, false, "typed in the window opened again"));
        ASSERT_NO_FATAL_FAILURE(Send());
        EXPECT_EQ(int(SimValue(1)) % 100, source.Code);
        ASSERT_NO_FATAL_FAILURE(ExpectDeviceRange(lower, upper, unit, "sent"));
        ASSERT_NO_FATAL_FAILURE(ExpectRangeShown(lower, upper, unit, true, "sent"));
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
}

INSTANTIATE_TEST_SUITE_P(Sources, Y320OtherSourceE2ETest, ::testing::ValuesIn(OtherSources),
                         SourceName<TOtherSource>);

// The device holds its range in million litres, a unit of the maker's own code: the "Output and PV" page names it
// beside the device's numbers (it named none, which read as the litres chosen and not sent), and a volume unit
// chosen and not sent leaves the page at the device's range and unit, while the Basic rows show it converted.
TEST_F(Y320PVUnitsE2ETest, TheOutputPageNamesTheDevicesOwnVolumeUnitBesideItsRange)
{
    const double lower = SimRange(10), upper = SimRange(11);
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(Choose("MeasurementModeCB", 12));
        ASSERT_NO_FATAL_FAILURE(Send());
        ASSERT_NO_FATAL_FAILURE(Choose("EngineeringUnitsCB", MillionLitreItem));
        ASSERT_NO_FATAL_FAILURE(Send());
        Byte unit = 0;
        const double heldLower = SimRange(10), heldUpper = SimRange(11, &unit);
        ASSERT_EQ(unit, MillionLitres);
        EXPECT_NEAR(heldUpper, upper / 1000, 1e-6);
        EXPECT_NEAR(heldLower, lower / 1000, 1e-6);
        ASSERT_NO_FATAL_FAILURE(ExpectOutputPageRange(heldLower, heldUpper, MillionLitres, "sent"));

        ASSERT_NO_FATAL_FAILURE(Choose("EngineeringUnitsCB", LitreItem));
        ASSERT_NO_FATAL_FAILURE(Expect20mARow(heldUpper * 1e6, Litres, "litres chosen, not sent"));
        ASSERT_NO_FATAL_FAILURE(Click(Window->ProfileModeSwitchButton()));
        ASSERT_NO_FATAL_FAILURE(ExpectOutputPageRange(heldLower, heldUpper, MillionLitres, "litres chosen, Advanced"));
        EXPECT_EQ(SimRange(11, &unit), heldUpper);
        EXPECT_EQ(unit, MillionLitres);
    });
}

// A volume source chosen, million litres with it, then the level and cubic metres chosen back: the range is the
// device's again to the last digit, in metres, and nothing is left to send. On the way the device's parameter list
// names the unit its number is in (it held 0.005 beside "m", which chosen back stayed as an edit of 0.005 m that
// "Send" would have written over the device's 5 m).
TEST_F(Y320PVUnitsE2ETest, AVolumeSourceAndUnitChosenBackGiveTheDevicesRangeExactly)
{
    Byte deviceUnit = 0;
    const double upper = SimRange(11, &deviceUnit);
    const auto listed = [&] { return Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(11); };
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(Choose("MeasurementModeCB", 12));
        ASSERT_NO_FATAL_FAILURE(Choose("EngineeringUnitsCB", MillionLitreItem));
        ASSERT_NO_FATAL_FAILURE(Expect20mARow(upper / 1000, MillionLitres, "million litres chosen"));
        ASSERT_NE(listed(), nullptr);
        EXPECT_EQ(FieldSweep::UnitNamedBy(listed()->ValueUnitDim()), MillionLitres)
            << listed()->ValueUnitDim().toStdString();
        EXPECT_NEAR(listed()->Value(), upper / 1000, 1e-6);

        ASSERT_NO_FATAL_FAILURE(Choose("MeasurementModeCB", 11));
        ASSERT_NO_FATAL_FAILURE(Choose("EngineeringUnitsCB", 2));
        auto* row = Child<TMyPHSpinEditForDTM>("Assignment20mAValue");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Single(row->ValueSpinEdit()->Value()), Single(upper));
        EXPECT_EQ(FieldSweep::UnitNamedBy(FieldSweep::UnitShownBy(row->ValueSpinEdit())), deviceUnit);
        EXPECT_EQ(listed()->Value(), Single(upper));
        EXPECT_EQ(listed()->ValueUnitDimCode(), deviceUnit);
        EXPECT_FALSE(THARTQelGenericPrgWForm::HasUnsentEdit(listed()));
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
    EXPECT_EQ(SimRange(11), upper);
}

} // namespace Y320PVUnitsE2ETestFile
