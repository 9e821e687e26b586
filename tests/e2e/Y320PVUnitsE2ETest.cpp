// The Y320's range (the values assigned to 4 and 20 mA) is held in the unit of what its PV source measures. Against
// the simulated device: the Basic page's 4 and 20 mA rows show it in the unit of the PV source chosen, sent or not,
// the volume's and the ullage's alike, and a volume unit chosen with it converts it as the device will; one "Send"
// of both leaves the device with the range the rows showed, and both chosen back give the device's range again. The
// Advanced "Output and PV" page shows the device's own range beside the device's unit, also one of the maker's own
// codes (million litres), whatever unit is chosen and not sent. Expectations come from the simulator's state and
// the support's own table of unit names.
#include "FamilyWindowE2ETest.h"

#include "controls/MyBaseControlForDTM.h"
#include "controls/MyPHComboBox.h"
#include "parameters/parametercontener.h"
#include "support/FieldSweep.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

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

std::string SourceName(const ::testing::TestParamInfo<TSource>& Info)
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
{};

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

INSTANTIATE_TEST_SUITE_P(Sources, Y320VolumeSourceE2ETest, ::testing::ValuesIn(VolumeSources), SourceName);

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
