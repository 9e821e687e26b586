// One value of the device, one view of it everywhere: the views no one edits (the measuring window's labels, the
// other page's field of the same value) against the simulated device, as the user opens them. The totalisers of
// a Y320 or YK320 stand in the unit its "TOT units" names; a damping chosen from the LP330's Basic list stands in
// the range of the Advanced field that shows it.
#include "FamilyWindowE2ETest.h"

#include "controls/MyBaseControlForDTM.h"
#include "controls/MySpinEdit.h"
#include "hart/HARTProtocolTypes.h"
#include "sim/SimHartDevice.h"
#include "support/QStringPrinter.h"
#include "trends/ui/GenericMeasWForms.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QRect>

// The file's own names, apart from those of the files compiled with it.
namespace DeviceViewsAgreeE2ETestFile {

namespace {

const QString Confirm =
    QStringLiteral("Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be overwritten!");

class DeviceViewsAgreeE2ETest : public TFamilyWindowE2ETest
{
protected:
    void SetUp() override {}

    // The measuring window opened as the device list opens it, polled for one turn of the device, then stopped.
    TGenericMeasWFormGenGraphic* PolledMeasuringWindow()
    {
        Net->ShowDeviceMeroAblak(0, QRect(0, 0, 0, 0));
        bool done = false;
        Net->OnPollingDeviceProgress = [&](TObject*, Integer, Integer, TPollingState State) {
            done = done || State == TPollingState::DeviceDone;
        };
        EXPECT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
        EXPECT_TRUE(WaitFor([&] { return done; }));
        Net->DevicesPollingStop();
        EXPECT_TRUE(WaitFor([&] { return !Net->GetPollingStateIsProgress(); }));
        EXPECT_TRUE(WaitIdle());
        Net->OnPollingDeviceProgress = nullptr;
        return dynamic_cast<TGenericMeasWFormGenGraphic*>(Device()->DeviceMeasWin());
    }
};

} // namespace

// A totaliser unit of a family: P2's fourth digit, the HART unit code it names and the litres of that unit, and
// the name the page's list gives it.
struct TTotaliserCase
{
    const char* Family;
    int Digit;
    Byte Code;
    double Litres;
    const char* Listed;
};

class TotaliserUnitE2ETest : public DeviceViewsAgreeE2ETest, public ::testing::WithParamInterface<TTotaliserCase>
{
};

std::string TotaliserCaseName(const ::testing::TestParamInfo<TTotaliserCase>& Info)
{
    return std::string(Info.param.Family) + "_digit" + std::to_string(Info.param.Digit);
}

// The device counts its totalisers in the unit its P2 (fourth digit) names: the measuring window shows them in
// that unit, the one "TOT units:" on "Measurement configuration" shows, never in litres whatever the setting.
TEST_P(TotaliserUnitE2ETest, TheTotalisersStandInTheUnitTheirSettingNames)
{
    const TTotaliserCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartFamily(c.Family, 0x000830));
    // Mass kg, volume m3, time sec; the totalisers as the case says.
    WithSims([&] { Sim->SetParameterValue(2, 20 + 1000 * c.Digit); });
    TGenericMeasWFormGenGraphic* meas = PolledMeasuringWindow();
    ASSERT_NE(meas, nullptr);
    auto* totals = meas->findChild<QLabel*>(QStringLiteral("TOT1TOT2StaticText"));
    ASSERT_NE(totals, nullptr);
    // The simulated device starts with 2500 litres and 7 litres counted.
    EXPECT_EQ(totals->text(), QStringLiteral("TOT1: %1; TOT2: %2 %3")
                                  .arg(2500.0 / c.Litres, 0, 'f', 3)
                                  .arg(7.0 / c.Litres, 0, 'f', 3)
                                  .arg(GetHARTUnitStrByUnitCode(c.Code)));
    InWindow([&] {
        auto* row = Child<TMyPHComboBoxForDTM>("MyPHComboBoxForDTM1");
        ASSERT_NE(row, nullptr);
        // The list's items carry their code after "=".
        EXPECT_EQ(row->ValueComboBox()->currentText(), QStringLiteral("%1=%2").arg(QLatin1String(c.Listed)).arg(c.Digit));
    });
}

INSTANTIATE_TEST_SUITE_P(Families, TotaliserUnitE2ETest,
                         ::testing::Values(TTotaliserCase{"y320", 2, 43, 1000, "m3"},
                                           TTotaliserCase{"y320", 1, 236, 100, "hL"},
                                           TTotaliserCase{"yk320", 2, 43, 1000, "m3"},
                                           TTotaliserCase{"yk320", 0, 41, 1, "litre"}),
                         TotaliserCaseName);

// The LP330 keeps its damping as a step of a list, 0 to 1000 seconds: a step chosen on the Basic page and sent is
// the damping the Advanced "Output and PV" page shows, within that field's range, which is the device's.
TEST_F(DeviceViewsAgreeE2ETest, ADampingChosenOnTheBasicPageLiesInTheAdvancedFieldsRange)
{
    ASSERT_NO_FATAL_FAILURE(StartFamily("lp330", 0x000833));
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(ChooseByKeys("Damping_Combobox", 4));
        ASSERT_EQ(Child<QComboBox>("Damping_Combobox")->currentText(), QStringLiteral("30 sec"));
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Child<QAbstractButton>("MentesGomb")));
        WithSims([&] { EXPECT_EQ(Sim->Output().Damping, 30.0F); });

        ASSERT_NO_FATAL_FAILURE(Click(Child<QAbstractButton>("ProfileModeSwitchButton")));
        auto* damping = Child<TMyDoubleSpinBox>("DampingSPE");
        ASSERT_NE(damping, nullptr);
        ShowPageOf(damping);
        EXPECT_DOUBLE_EQ(damping->value(), 30.0);
        EXPECT_FALSE(damping->ShowsValueBeyondLimits()) << damping->BeyondLimitsHint().toStdString();
        EXPECT_DOUBLE_EQ(damping->FieldMinimum(), 0.0);
        EXPECT_DOUBLE_EQ(damping->FieldMaximum(), 1000.0);
    });
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{Confirm});
}

// The sensor's information comes only with the "Sensor Info" page's "Read": until then its fields show no number
// (the driver's zeros are no answer of the device); the output's codes, read at show, show the device's.
TEST_F(DeviceViewsAgreeE2ETest, TheSensorInformationShowsNoNumberUntilItIsRead)
{
    ASSERT_NO_FATAL_FAILURE(StartFamily("yk320", 0x000321));
    WithSims([&] {
        TSimHartVariable& pv = Sim->Dynamic(0);
        pv.SensorSerial = 4711;
        pv.UpperLimit = 12.5F;
        pv.LowerLimit = 0.25F;
        pv.MinimumSpan = 0.5F;
        Sim->Output().AlarmSelect = 1;
    });
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(Click(Child<QAbstractButton>("ProfileModeSwitchButton")));
        const char* const sensor[] = {"SensorSerialNumberText", "SensorLimitsUnitText", "UpperSensorLimitText",
                                      "LowerSensorLimitText", "MinimumSpanText"};
        for (const char* name : sensor)
            EXPECT_EQ(Child<QLabel>(name)->text(), QStringLiteral("-")) << name << ", not read";
        EXPECT_EQ(Child<QLabel>("AlarmSelectCodeText")->text(), QStringLiteral("1")) << "read at show";

        auto* read = Child<QAbstractButton>("ReadSensorInfoGomb");
        ShowPageOf(read);
        ASSERT_NO_FATAL_FAILURE(Click(read));
        EXPECT_EQ(Child<QLabel>("SensorSerialNumberText")->text(), QStringLiteral("4711"));
        for (const char* name : sensor)
            EXPECT_NE(Child<QLabel>(name)->text(), QStringLiteral("-")) << name << ", read";
    });
}

} // namespace DeviceViewsAgreeE2ETestFile
