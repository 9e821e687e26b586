// The level rates, the sound velocity and the density of the medium of the LN330, the LP330 and the Y310 follow the
// calculation system as the lengths do, against the simulated device, which hands them over in m/h, m/s and kg/dm3
// under the metric system and in ft/h, ft/s and lb/ft3 under the imperial one. The user chooses "Imperial (US)" with
// the keys on the Application page: before anything is sent every such field already shows the device's value in the
// imperial unit beside a label that names it, and so does the device's parameter list; a rate typed then is in feet,
// and "Send" puts into the device exactly what was typed, the other values converted once by the device itself. "No"
// at the close, "Refresh" that drops the choice, and a file saved with the choice and loaded again each leave number
// and label telling the same.
#include "FamilyWindowE2ETest.h"

#include "controls/MySpinEdit.h"
#include "parameters/parametercontener.h"
#include "support/FieldSweep.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "support/QStringPrinter.h"
#include "support/CloseQuestion.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>

#include <cmath>
#include <functional>

namespace CalcSystemRatesE2ETestFile {

namespace {

using namespace FamilyWindowE2E;

const QString SendQuestion =
    QStringLiteral("Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be overwritten!");
// The close question, naming what its "Yes" writes; the names are asserted elsewhere.
const QString CloseQuestion = CloseQuestionNamingSomething();

constexpr double FeetPerMetre = 1 / 0.3048;
// A cubic foot in litres over a pound in kilograms: lb/ft3 in one kg/dm3.
constexpr double PoundsPerCubicFootInKgPerDm3 = 28.316846592 / 0.45359237;

// A family window and the fields of its rates and velocity.
struct TFamily
{
    const char* Name;
    Cardinal DeviceId;
    bool SoundVelocity; // the Lx330s show P31; the Y310 has no such field
};

const TFamily Families[] = {{"ln330", 0x000331, true}, {"lp330", 0x000332, true}, {"y310", 0x000310, false}};

void PrintTo(const TFamily& Family, std::ostream* Out)
{
    *Out << Family.Name;
}

std::string FamilyName(const ::testing::TestParamInfo<TFamily>& Info)
{
    return Info.param.Name;
}

// A number field of the window, its parameter, the device's metric value, the unit labels it shows in each system
// (none: the field has no label of its own), the units the device hands the value over in and the imperial units in
// one metric.
struct TRateField
{
    const char* Name;
    Byte Parameter;
    double Metric;
    const char* MetricLabel;
    const char* ImperialLabel;
    Byte MetricCode;
    Byte ImperialCode;
    double ImperialPerMetric;

    Byte Code(int System) const { return System == 0 ? MetricCode : ImperialCode; }
    double In(int System) const { return System == 0 ? Metric : Metric * ImperialPerMetric; }
};

class CalcSystemRatesE2ETest : public TFamilyWindowE2ETest, public ::testing::WithParamInterface<TFamily>
{
protected:
    void SetUp() override
    {
        TFamilyNetworkE2ETest::SetUp();
        Sim = dynamic_cast<TSimQelDevice*>(AddDevice(QString::fromLatin1(GetParam().Name), 1, GetParam().DeviceId));
        ASSERT_NE(Sim, nullptr);
        // Metric, in metres; rates and velocity far from their limits in either unit.
        const Integer p0 = Integer(Sim->ParameterValue(0));
        Sim->SetParameterValue(0, p0 - p0 % 1000 + p0 % 10);
        for (const TRateField& field : Fields())
            Sim->SetParameterValue(field.Parameter, field.Metric);
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = CreateMakerFamilyDevice;
        ASSERT_NO_FATAL_FAILURE(DetectTheFamilyDevice());
    }

    std::vector<TRateField> Fields() const
    {
        std::vector<TRateField> fields{
            {"LevelElevationRate_SpinEdit", 26, 60, "m/h", "ft/h", 120, 243, FeetPerMetre},
            {"LevelDescentRate_SpinEdit", 27, 45, "m/h", "ft/h", 120, 243, FeetPerMetre},
            {"SpecificGravity_SpinEdit", 32, 1.2, "kg/dm3", "lb/ft3", 96, 94, PoundsPerCubicFootInKgPerDm3},
        };
        if (GetParam().SoundVelocity)
            fields.push_back({"SoundVelocityAt20C_SpinEdit", 31, 343.5, "m/s", "ft/s", 21, 20, FeetPerMetre});
        return fields;
    }

    // The calculation system as the device holds it: 0 metric, 1 imperial.
    int DeviceSystem() { return (Integer(SimValue(0)) / 100) % 10; }
    Byte DeviceUnit(Byte Param)
    {
        Byte unit = 0;
        WithSims([&] { unit = Sim->Parameter(Param)->Unit; });
        return unit;
    }

    TParameterItem* ListItem(Byte Param)
    {
        return Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(Param);
    }

    // The calculation system chosen on the Application page with the arrow keys, as a user does.
    void ChooseSystem(int System) { ChooseByKeys("CalculationSystem_ComboBox", System); }

    // Every rate, velocity and density field, its label and the list's item tell the same value in the system's units;
    // Typed replaces the value of the field of that parameter.
    void ExpectShownIn(int System, const char* When, Byte TypedParam = 0, double Typed = 0)
    {
        SCOPED_TRACE(When);
        for (const TRateField& field : Fields()) {
            SCOPED_TRACE(field.Name);
            auto* edit = Child<TMySpinEdit>(field.Name);
            ASSERT_NE(edit, nullptr);
            const double expected = field.Parameter == TypedParam ? Typed : field.In(System);
            // The field shows three decimals; the list holds the same number, to the same closeness (a factor off in
            // the fourth digit of a density is a fault of both).
            const double tolerance = 0.0005 + 1e-6 * expected;
            EXPECT_NEAR(edit->Value(), expected, tolerance);
            if (const char* label = System == 0 ? field.MetricLabel : field.ImperialLabel)
                EXPECT_EQ(FieldSweep::UnitShownBy(edit), QString::fromLatin1(label));
            const TParameterItem* item = ListItem(field.Parameter);
            ASSERT_NE(item, nullptr);
            EXPECT_NEAR(item->Value(), expected, tolerance) << "the list's number";
            // The list names the unit the device answered, or none before a read that tells one.
            if (System != 0 || item->ValueUnitDimCode() != 0)
                EXPECT_EQ(item->ValueUnitDimCode(), field.Code(System)) << "the list's unit";
        }
    }

    // The device holds the metric values it held at the start, untouched.
    void ExpectDeviceMetric()
    {
        EXPECT_EQ(DeviceSystem(), 0);
        for (const TRateField& field : Fields()) {
            EXPECT_DOUBLE_EQ(SimValue(field.Parameter), field.Metric) << field.Name;
            EXPECT_EQ(DeviceUnit(field.Parameter), field.MetricCode) << field.Name;
        }
    }

    THARTGenericProfilePrgWForm* Profile() const { return dynamic_cast<THARTGenericProfilePrgWForm*>(Window); }
};

} // namespace

TEST_P(CalcSystemRatesE2ETest, ChosenSystemShowsTheRatesInItsUnitsAndSendWritesWhatWasTyped)
{
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(ExpectShownIn(0, "as read"));
        ASSERT_NO_FATAL_FAILURE(ChooseSystem(1));
        ASSERT_NO_FATAL_FAILURE(ExpectShownIn(1, "chosen, not sent"));
        ExpectDeviceMetric();

        // A rate typed under the feet label is in feet.
        auto* rate = Child<TMySpinEdit>("LevelElevationRate_SpinEdit");
        ShowPageOf(rate);
        TypeInto(rate, QStringLiteral("300"));
        QTest::keyClick(rate, Qt::Key_Return);
        ASSERT_NO_FATAL_FAILURE(ExpectShownIn(1, "typed, not sent", 26, 300));
        ExpectDeviceMetric();

        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Child<QPushButton>("MentesGomb")));
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{SendQuestion});
        EXPECT_EQ(DeviceSystem(), 1);
        EXPECT_FLOAT_EQ(Single(SimValue(26)), 300.0F) << "the rate typed in ft/h, converted by no one";
        EXPECT_EQ(DeviceUnit(26), 243);
        for (const TRateField& field : Fields())
            if (field.Parameter != 26)
                EXPECT_NEAR(SimValue(field.Parameter), field.In(1), 1e-4 * field.In(1))
                    << field.Name << ": the device's own value, converted once by the device";
        ASSERT_NO_FATAL_FAILURE(ExpectShownIn(1, "sent", 26, 300));
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
}

TEST_P(CalcSystemRatesE2ETest, NoAtTheCloseGivesTheRatesBackExactlyAsTheDeviceHoldsThem)
{
    InWindowClosedWith(mrNo, [&] {
        ASSERT_NO_FATAL_FAILURE(ChooseSystem(1));
        auto* rate = Child<TMySpinEdit>("LevelElevationRate_SpinEdit");
        ShowPageOf(rate);
        TypeInto(rate, QStringLiteral("300"));
        QTest::keyClick(rate, Qt::Key_Return);
    });
    EXPECT_EQ(CloseQuestionNamesHidden(Dialogs.MessageTexts()), QStringList{CloseQuestion});
    ExpectDeviceMetric();
    // The list every other view shows from holds the device's numbers exactly, in its units, with nothing to send.
    for (const TRateField& field : Fields()) {
        const TParameterItem* item = ListItem(field.Parameter);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Value(), Single(field.Metric)) << field.Name;
        EXPECT_EQ(item->ValueUnitDimCode(), field.MetricCode) << field.Name;
        EXPECT_FALSE(item->ValueChanged() && item->Checked()) << field.Name;
    }
    Dialogs.Clear();
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(ExpectShownIn(0, "opened again"));
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
}

// "Refresh" that drops the choice gives the device's units back; a file saved with the choice brings the values in
// its units, and "Send" writes them as the file holds them.
TEST_P(CalcSystemRatesE2ETest, RefreshAndAFileKeepEachNumberWithItsUnit)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("imperial.par"));
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(ChooseSystem(1));
        auto* rate = Child<TMySpinEdit>("LevelElevationRate_SpinEdit");
        ShowPageOf(rate);
        TypeInto(rate, QStringLiteral("300"));
        QTest::keyClick(rate, Qt::Key_Return);

        Dialogs.AnswerFile(file);
        ASSERT_NO_FATAL_FAILURE(Click(Profile()->SaveDeviceSettingsToFileGomb()));
        ASSERT_TRUE(QFile::exists(file));

        Dialogs.Clear();
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Profile()->DownloadDeviceSettingsFromDeviceGomb()));
        ASSERT_EQ(Dialogs.MessageTexts().size(), 1) << "\"Refresh\" asks about the unsent edits";
        ASSERT_NO_FATAL_FAILURE(ExpectShownIn(0, "dropped by \"Refresh\""));

        Dialogs.Clear();
        Dialogs.AnswerFile(file);
        ASSERT_NO_FATAL_FAILURE(Click(Profile()->LoadDeviceSettingsFromFileGomb()));
        ASSERT_NO_FATAL_FAILURE(ExpectShownIn(1, "loaded", 26, 300));
        ExpectDeviceMetric();

        Dialogs.Clear();
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Child<QPushButton>("MentesGomb")));
        EXPECT_EQ(DeviceSystem(), 1);
        EXPECT_FLOAT_EQ(Single(SimValue(26)), 300.0F);
        for (const TRateField& field : Fields())
            if (field.Parameter != 26)
                EXPECT_NEAR(SimValue(field.Parameter), field.In(1), 1e-4 * field.In(1)) << field.Name;
        ASSERT_NO_FATAL_FAILURE(ExpectShownIn(1, "sent from the file", 26, 300));
    });
}

INSTANTIATE_TEST_SUITE_P(Families, CalcSystemRatesE2ETest, ::testing::ValuesIn(Families), FamilyName);

} // namespace CalcSystemRatesE2ETestFile
