// Values the windows show across a change of the unit they stand in, against the simulated devices: a value is
// never shown in one unit beside a label or a list that names another, whether the user can edit it or it is
// greyed, and what a window sends is the device's value in the unit the device holds it in. The simulator's state
// and the support's own table of unit names are the measure.
#include "MainWindowE2ESupport.h"

#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/outputsframeU_TM450.h"
#include "sim/SimTM450Device.h"
#include "support/FieldSweep.h"
#include "support/ScriptedDialogs.h"
#include "support/TM450Network.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace UnitChangesE2ETestFile {

namespace {

// A generator mode of the TM450's outputs page and the device's PV under it.
struct TGeneratorMode
{
    const char* Name;
    int Item;
};

void PrintTo(const TGeneratorMode& Mode, std::ostream* Out)
{
    *Out << Mode.Name;
}

std::string ModeName(const testing::TestParamInfo<TGeneratorMode>& Info)
{
    return Info.param.Name;
}

const TGeneratorMode GeneratorModes[] = {{"volume", 3}, {"ullage_volume", 4}, {"distance", 2}};

class TM450RangeUnitE2ETest : public TTM450NetworkE2ETest, public testing::WithParamInterface<TGeneratorMode>
{
protected:
    void TearDown() override
    {
        TTM450NetworkE2ETest::TearDown();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }

    void InWindow(const std::function<void()>& Steps)
    {
        EXPECT_TRUE(InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* Shown) {
            Window = Shown;
            Steps();
            Window = nullptr;
            return mrCancel;
        }));
    }

    // The range fields of the Advanced "Output and PV" page show the range the device holds, and their labels the
    // unit it holds it in.
    void ExpectTheDevicesRange(const char* When)
    {
        SCOPED_TRACE(When);
        Single lower = 0, upper = 0;
        Byte unit = 0;
        WithSims([&] {
            lower = Sim->Output().Lower;
            upper = Sim->Output().Upper;
            unit = Sim->Output().RangeUnit;
        });
        const struct
        {
            const char* Field;
            const char* Label;
            Single Held;
        } fields[] = {{"LowerRangeValueSPE", "LowerRangeUnitLabel", lower},
                      {"UpperRangeValueSPE", "UpperRangeUnitLabel", upper}};
        for (const auto& [field, label, held] : fields) {
            auto* spin = Window->findChild<QDoubleSpinBox*>(QString::fromLatin1(field));
            auto* text = Window->findChild<QLabel*>(QString::fromLatin1(label));
            ASSERT_TRUE(spin && text) << field;
            EXPECT_NEAR(spin->value(), double(held), 0.0005) << field;
            EXPECT_EQ(FieldSweep::UnitNamedBy(text->text()), unit)
                << field << " beside \"" << text->text().toStdString() << "\", the device's unit code " << int(unit);
        }
    }

    THARTQelTM450PrgWForm* Window = nullptr;
    TScriptedDialogs Dialogs;
};

} // namespace

// A generator mode chosen and sent makes the device's PV another quantity, and the device holds its range in that
// quantity's unit from then on: the range fields show it so at once, and so do they in the window opened again.
TEST_P(TM450RangeUnitE2ETest, AGeneratorModeSentShowsTheRangeInTheUnitOfThePVItSets)
{
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(ExpectTheDevicesRange("as read"));
        QComboBox* mode = Window->OutputsFrame()->CurrenGeneratorMode_ComboBox();
        ShowPageOf(mode);
        Window->activateWindow();
        mode->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        while (mode->currentIndex() < GetParam().Item)
            QTest::keyClick(mode, Qt::Key_Down);
        while (mode->currentIndex() > GetParam().Item)
            QTest::keyClick(mode, Qt::Key_Up);
        ASSERT_EQ(mode->currentIndex(), GetParam().Item);
        QApplication::processEvents();
        Dialogs.AnswerMessage(mrYes);
        QTest::mouseClick(Window->findChild<QPushButton*>(QStringLiteral("MentesGomb")), Qt::LeftButton);
        ASSERT_TRUE(WaitIdle());
        QApplication::processEvents();
        WithSims([&] { ASSERT_EQ(int(Sim->Setting(11)), GetParam().Item); });
        ExpectTheDevicesRange("sent");
    });
    InWindow([&] { ExpectTheDevicesRange("opened again"); });
}

INSTANTIATE_TEST_SUITE_P(Modes, TM450RangeUnitE2ETest, testing::ValuesIn(GeneratorModes), ModeName);

} // namespace UnitChangesE2ETestFile


#include "FamilyWindowE2ETest.h"
#include "progwindows/SzimulaciosSettingsFrames.h"

namespace UnitChangesE2ETestFile {

namespace {

using namespace FamilyWindowE2E;

// A family with a simulation panel and the list its calculation system is chosen in.
struct TSimulationFamily
{
    const char* Name;
    Cardinal DeviceId;
    const char* SystemList;
};

void PrintTo(const TSimulationFamily& Family, std::ostream* Out)
{
    *Out << Family.Name;
}

std::string SimulationFamilyName(const testing::TestParamInfo<TSimulationFamily>& Info)
{
    return Info.param.Name;
}

const TSimulationFamily SimulationFamilies[] = {{"ln330", 0x000331, "CalculationSystem_ComboBox"},
                                                {"y320", 0x000320, "CalcSystemPHComboBox"},
                                                {"yk320", 0x000321, "CalcSystemPHComboBox"}};

class SimulationLimitsUnitE2ETest : public TFamilyWindowE2ETest, public testing::WithParamInterface<TSimulationFamily>
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFamily(GetParam().Name, GetParam().DeviceId)); }
};

} // namespace

// The simulation's limits are greyed until a simulation mode is chosen: chosen imperial and not sent, they stand in
// feet as every other length does, the label beside them naming it, and a simulation started then gets the device's
// limits in the unit the device still holds them in, the device's own to the last digit, a limit typed in feet as
// the same length in metres.
TEST_P(SimulationLimitsUnitE2ETest, GreyedLimitsFollowAUnitChosenAndGoOutInTheDevicesUnit)
{
    constexpr Byte Metre = 45, Foot = 44;
    double lower = 0, upper = 0;
    WithSims([&] {
        Sim->SetParameterValue(84, 0);
        lower = Sim->ParameterValue(86);
        upper = Sim->ParameterValue(87);
    });
    InWindowClosedWith(mrNo, [&] {
        auto* frame = Window->findChild<TSzimulaciosSettingsFrame*>();
        ASSERT_NE(frame, nullptr);
        // The simulation panel is the super user's.
        Window->SetUserSecurityLevel(51);
        const struct
        {
            TMySpinEdit* Field;
            double Held;
        } limits[] = {{frame->SimLowerValueSPE(), lower}, {frame->SimUpperValueSPE(), upper}};
        ASSERT_NO_FATAL_FAILURE(ChooseByKeys(GetParam().SystemList, 1));
        for (const auto& [field, held] : limits) {
            SCOPED_TRACE(field->objectName().toStdString());
            ShowPageOf(field);
            ASSERT_TRUE(field->isVisible());
            EXPECT_FALSE(field->isEnabled()) << "greyed while no simulation mode is chosen";
            EXPECT_NEAR(double(field->Value()), TSimQelDevice::InUnit(held, Metre, Foot), 0.0005);
            EXPECT_EQ(FieldSweep::UnitNamedBy(FieldSweep::UnitShownBy(field)), Foot)
                << FieldSweep::UnitShownBy(field).toStdString();
        }
        // A simulation started now: the device holds its lengths in metres until the system is sent.
        frame->SetSimMode(1);
        ASSERT_NO_FATAL_FAILURE(Click(Child<QPushButton>("SimulationModeOnGomb")));
        EXPECT_DOUBLE_EQ(SimValue(84), 1);
        EXPECT_NEAR(SimValue(86), lower, 1e-5);
        EXPECT_NEAR(SimValue(87), upper, 1e-5);
        EXPECT_EQ((Integer(SimValue(0)) / 100) % 10, 0) << "the system is not sent";
        // A limit typed in feet goes out as the same length in metres.
        ASSERT_TRUE(frame->SimLowerValueSPE()->isEnabled());
        TypeInto(frame->SimLowerValueSPE(), QStringLiteral("2"));
        ASSERT_NO_FATAL_FAILURE(Click(Child<QPushButton>("SimulationModeOnGomb")));
        EXPECT_NEAR(SimValue(86), TSimQelDevice::InUnit(2, Foot, Metre), 1e-5);
        EXPECT_NEAR(SimValue(87), upper, 1e-5);
    });
}

INSTANTIATE_TEST_SUITE_P(Families, SimulationLimitsUnitE2ETest, testing::ValuesIn(SimulationFamilies),
                         SimulationFamilyName);

} // namespace UnitChangesE2ETestFile


#include "controls/MyBaseControlForDTM.h"
#include "parameters/parametercontener.h"
#include "progwindows/parameters_frameU.h"

#include <QTreeWidgetItem>

namespace UnitChangesE2ETestFile {

namespace {

using namespace FamilyWindowE2E;

class RelayLevelsUnitE2ETest : public TFamilyWindowE2ETest, public testing::WithParamInterface<TSimulationFamily>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartFamily(GetParam().Name, GetParam().DeviceId));
        // A device with a relay, switching on the PV.
        WithSims([&] {
            Sim->SetParameterValue(98, 9310);
            Sim->SetParameterValue(13, 0);
            Sim->SetParameterValue(14, 4.25);
            Sim->SetParameterValue(15, 3.5);
        });
    }

    // The relay's two levels, on the outputs page beside their unit label and in the parameter list's rows, stand as
    // Numbers in the unit of code Unit; the device's list holds the same.
    void ExpectLevels(const double (&Numbers)[2], Byte Unit, const char* When)
    {
        SCOPED_TRACE(When);
        const struct
        {
            const char* Name;
            Byte Parameter;
            double Held;
        } levels[] = {{"RelayParamValueEn", 14, Numbers[0]}, {"RelayParamValueDen", 15, Numbers[1]}};
        for (const auto& [name, parameter, held] : levels) {
            SCOPED_TRACE(name);
            auto* row = Child<TMyPHSpinEditForDTM>(name);
            ASSERT_NE(row, nullptr);
            EXPECT_NEAR(row->ValueSpinEdit()->Value(), held, 0.0005 + 1e-6 * held);
            EXPECT_EQ(FieldSweep::UnitNamedBy(FieldSweep::UnitShownBy(row->ValueSpinEdit())), Unit)
                << "the label says \"" << FieldSweep::UnitShownBy(row->ValueSpinEdit()).toStdString() << "\"";
            const TParameterItem* item = Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(parameter);
            ASSERT_NE(item, nullptr);
            EXPECT_NEAR(item->Value(), held, 0.0005 + 1e-6 * held) << "the list's number";
            EXPECT_EQ(item->ValueUnitDimCode(), Unit) << "the list's unit";
            const QTreeWidgetItem* listed = Window->Parameters_Frm()->RowOf(item);
            ASSERT_NE(listed, nullptr);
            EXPECT_EQ(FieldSweep::UnitNamedBy(listed->text(2)), Unit) << "the row says \"" << listed->text(2).toStdString() << "\"";
        }
    }
};

} // namespace

// The relay's energise and de-energise levels are lengths the device holds in its length unit: the outputs page names
// that unit beside them, and a calculation system chosen shows them, on the page and in the parameter list, in the
// length unit it gives, as every other length; sent, the device converts them and the window shows what it holds.
TEST_P(RelayLevelsUnitE2ETest, TheRelaysLevelsStandInTheDevicesLengthUnit)
{
    constexpr Byte Metre = 45, Foot = 44;
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(ExpectLevels({4.25, 3.5}, Metre, "as read"));
        ASSERT_NO_FATAL_FAILURE(ChooseByKeys(GetParam().SystemList, 1));
        const double feet[2] = {TSimQelDevice::InUnit(4.25, Metre, Foot), TSimQelDevice::InUnit(3.5, Metre, Foot)};
        ASSERT_NO_FATAL_FAILURE(ExpectLevels(feet, Foot, "imperial chosen, not sent"));
        EXPECT_DOUBLE_EQ(SimValue(14), 4.25) << "nothing sent yet";
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Child<QAbstractButton>("MentesGomb")));
        ASSERT_TRUE(Settle());
        EXPECT_EQ((Integer(SimValue(0)) / 100) % 10, 1) << "imperial sent";
        Byte unit = 0;
        WithSims([&] { unit = Sim->Parameter(14)->Unit; });
        EXPECT_EQ(unit, Foot) << "the device converts its relay levels";
        const double held[2] = {SimValue(14), SimValue(15)};
        EXPECT_NEAR(held[0], feet[0], 1e-4);
        ASSERT_NO_FATAL_FAILURE(ExpectLevels(held, unit, "sent"));
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
    const double held[2] = {SimValue(14), SimValue(15)};
    InWindow([&] { ASSERT_NO_FATAL_FAILURE(ExpectLevels(held, Foot, "opened again")); });
}

INSTANTIATE_TEST_SUITE_P(Families, RelayLevelsUnitE2ETest,
                         testing::Values(TSimulationFamily{"y320", 0x000322, "CalcSystemPHComboBox"},
                                         TSimulationFamily{"yk320", 0x000323, "CalcSystemPHComboBox"}),
                         SimulationFamilyName);

} // namespace UnitChangesE2ETestFile
