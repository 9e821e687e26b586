// One value of the device, one view of it everywhere: the views no one edits (the measuring window's labels, the
// other page's field of the same value) against the simulated device, as the user opens them. The totalisers of
// a Y320 or YK320 stand in the unit its "TOT units" names; a damping chosen from the LP330's Basic list stands in
// the range of the Advanced field that shows it.
#include "FamilyWindowE2ETest.h"

#include "controls/MyBaseControlForDTM.h"
#include "controls/MySpinEdit.h"
#include "hart/HARTProtocolTypes.h"
#include "parameters/parametercontener.h"
#include "platform/ui/Localizer.h"
#include "progwindows/DeviceInfoBoxU.h"
#include "progwindows/EditParameterForms.h"
#include "progwindows/parameters_frameU.h"
#include "shell/DevLocalizerBridge.h"
#include "sim/SimHartDevice.h"
#include "support/QStringPrinter.h"
#include "trends/ui/GenericMeasWForms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QLabel>
#include <QRect>
#include <QTest>

#include <map>
#include <optional>
#include <set>
#include <vector>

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

// A family, its Basic page's list of the length unit and the place of "cm" in it.
struct TSensorUnitCase
{
    const char* Family;
    Cardinal DeviceId;
    const char* UnitList;
    int Centimetres;
};

class SensorInfoUnitE2ETest : public DeviceViewsAgreeE2ETest, public ::testing::WithParamInterface<TSensorUnitCase>
{
protected:
    // The "Sensor Info" page tells the simulated device's sensor information as it answers it now, in cm (two
    // decimals).
    void ExpectSensorInfoInCentimetres(const char* When)
    {
        SCOPED_TRACE(When);
        TSimHartVariable pv;
        WithSims([&] { pv = Sim->Dynamic(0); });
        ASSERT_EQ(int(pv.Unit), 48) << "the device measures in cm";
        EXPECT_EQ(Child<QLabel>("SensorLimitsUnitText")->text(), QStringLiteral("cm"));
        EXPECT_EQ(Child<QLabel>("UpperSensorLimitText")->text(), QString::number(pv.UpperLimit, 'f', 2));
        EXPECT_EQ(Child<QLabel>("LowerSensorLimitText")->text(), QString::number(pv.LowerLimit, 'f', 2));
        EXPECT_EQ(Child<QLabel>("MinimumSpanText")->text(), QString::number(pv.MinimumSpan, 'f', 2));
    }
    void SwitchMode() { ASSERT_NO_FATAL_FAILURE(Click(Child<QAbstractButton>("ProfileModeSwitchButton"))); }
    void ReadSensorInfo()
    {
        auto* read = Child<QAbstractButton>("ReadSensorInfoGomb");
        ShowPageOf(read);
        ASSERT_NO_FATAL_FAILURE(Click(read));
        ASSERT_EQ(Child<QLabel>("SensorLimitsUnitText")->text(), QStringLiteral("m")) << "the device measures in m";
    }
};

std::string SensorUnitCaseName(const ::testing::TestParamInfo<TSensorUnitCase>& Info)
{
    return Info.param.Family;
}

// The sensor's limits stand in the unit the device measures in. Once read, they follow a length unit the device
// took from the window's "Send", and the window's "Refresh" brings a unit changed elsewhere (by another master).
TEST_P(SensorInfoUnitE2ETest, TheSensorInformationFollowsTheUnitTheDeviceTook)
{
    const TSensorUnitCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartFamily(c.Family, c.DeviceId));
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(SwitchMode());
        ASSERT_NO_FATAL_FAILURE(ReadSensorInfo());
        ASSERT_NO_FATAL_FAILURE(SwitchMode());
        ASSERT_NO_FATAL_FAILURE(ChooseByKeys(c.UnitList, c.Centimetres));
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Child<QAbstractButton>("MentesGomb")));
        ExpectSensorInfoInCentimetres("sent");
    });
    // Back to metres behind the window's back; the window opened again shows the sensor as the device answers it.
    WithSims([&] {
        const int p0 = int(Sim->ParameterValue(0));
        Sim->SetParameterValue(0, p0 - 10 * (p0 / 10 % 10));
    });
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(SwitchMode());
        ASSERT_NO_FATAL_FAILURE(ReadSensorInfo());
        WithSims([&] { Sim->SetParameterValue(0, Sim->ParameterValue(0) + 10 * c.Centimetres); });
        ASSERT_NO_FATAL_FAILURE(Click(Window->DownloadDeviceSettingsFromDeviceGomb()));
        ExpectSensorInfoInCentimetres("refreshed");
    });
}

INSTANTIATE_TEST_SUITE_P(Families, SensorInfoUnitE2ETest,
                         ::testing::Values(TSensorUnitCase{"ln330", 0x000834, "EngineeringUnits_ComboBox", 1},
                                           TSensorUnitCase{"lp330", 0x000835, "EngineeringUnits_ComboBox", 1},
                                           TSensorUnitCase{"y310", 0x000836, "EngineeringUnits_ComboBox", 1},
                                           TSensorUnitCase{"yk320", 0x000837, "EngineringUnitsPHComboBox", 1}),
                         SensorUnitCaseName);

// A family and how its device box writes the hardware and software versions (P98, P97): the LN330 writes the
// hardware version's parts in hexadecimal (the first two digits one part, each further digit one); the LN330 and
// the Y310 write the software version as "2:5.67"; the others write the numbers as they are.
struct TVersionCase
{
    const char* Family;
    Cardinal DeviceId;
    bool PartsInHex;
    bool SoftwareDotted;
};

class DeviceVersionE2ETest : public DeviceViewsAgreeE2ETest, public ::testing::WithParamInterface<TVersionCase>
{
};

std::string VersionCaseName(const ::testing::TestParamInfo<TVersionCase>& Info)
{
    return Info.param.Family;
}

// One version of the device, one number: the device box's text, read back by its family's way of writing it, is
// the whole number the device holds, the one its parameter list's row shows.
TEST_P(DeviceVersionE2ETest, TheDeviceBoxTellsTheWholeVersionTheDeviceHolds)
{
    const TVersionCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartFamily(c.Family, c.DeviceId));
    const double hardware = SimValue(98);
    const double software = SimValue(97);
    InWindow([&] {
        const TParameterItems* list = Device()->DeviceParameterHolder()->Parameters();
        ASSERT_NE(list->GetItemByPID(98), nullptr);
        EXPECT_EQ(double(list->GetItemByPID(98)->Value()), hardware) << "the list's row";
        EXPECT_EQ(double(list->GetItemByPID(97)->Value()), software) << "the list's row";
        QString hw = Window->DeviceInfoBox()->DeviceHW_Version();
        QString sw = Window->DeviceInfoBox()->DeviceSW_Version();
        if (c.PartsInHex) {
            // Three one-digit parts after the first part.
            bool ok = false;
            const int first = hw.left(hw.size() - 3).toInt(&ok, 16);
            ASSERT_TRUE(ok && hw.size() >= 4) << hw.toStdString();
            hw = QString::number(first) + hw.right(3);
        }
        if (c.SoftwareDotted)
            sw.remove(QLatin1Char(':')).remove(QLatin1Char('.'));
        EXPECT_EQ(hw, QString::number(hardware, 'f', 0)) << "the box's hardware version";
        EXPECT_EQ(sw, QString::number(software, 'f', 0)) << "the box's software version";
    });
}

INSTANTIATE_TEST_SUITE_P(Families, DeviceVersionE2ETest,
                         ::testing::Values(TVersionCase{"ln330", 0x000834, true, true},
                                           TVersionCase{"lp330", 0x000835, false, false},
                                           TVersionCase{"y310", 0x000836, false, true}),
                         VersionCaseName);

// A family whose device holds its lengths in cm before its window opens, and the parameters whose rows the pages
// show with a unit (among every row the device answers with one).
struct TListUnitsCase
{
    const char* Family;
    Cardinal DeviceId;
    std::vector<int> Named;
};

class ListUnitsE2ETest : public DeviceViewsAgreeE2ETest, public ::testing::WithParamInterface<TListUnitsCase>
{
protected:
    void SetUp() override
    {
        TFamilyNetworkE2ETest::SetUp();
        const TListUnitsCase& c = GetParam();
        Sim = dynamic_cast<TSimQelDevice*>(AddDevice(QString::fromLatin1(c.Family), 1, c.DeviceId));
        ASSERT_NE(Sim, nullptr);
        // Metric, the second length unit of the list (cm); the device converts what it holds at its first answer.
        const Integer p0 = Integer(Sim->ParameterValue(0));
        Sim->SetParameterValue(0, p0 - p0 % 1000 + 10 + p0 % 10);
        Sim->SetParameterValue(41, 2.5);
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = CreateMakerFamilyDevice;
        ASSERT_NO_FATAL_FAILURE(DetectTheFamilyDevice());
    }
};

std::string ListUnitsCaseName(const ::testing::TestParamInfo<TListUnitsCase>& Info)
{
    return Info.param.Family;
}

// A fresh window over a device that holds its lengths in cm: every row of the parameter list whose value the device
// answers with a unit names that unit, the pages' own, read from the device and not left from an earlier unit
// choice; the value dialog of a row names it too. (The rows of the lengths, the range and the density were blank.)
TEST_P(ListUnitsE2ETest, EveryRowOfAValueWithAUnitNamesIt)
{
    const TListUnitsCase& c = GetParam();
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(Click(Child<QAbstractButton>("ProfileModeSwitchButton")));
        TParameters_Frame* list = Window->Parameters_Frm();
        ASSERT_NE(list, nullptr);
        ShowPageOf(list);
        std::set<int> named;
        for (int i = 0; i < list->RowCount(); ++i) {
            const QTreeWidgetItem* row = list->Row(i);
            const int number = row->data(0, TParameters_Frame::rrParamNum).toString().toInt();
            Byte unit = 0;
            WithSims([&] {
                if (const TSimQelParameter* parameter = Sim->Parameter(Byte(number)))
                    unit = parameter->Unit;
            });
            if (unit == 0)
                continue;
            const QString name = unit == 96 ? QStringLiteral("kg/dm3") : GetHARTUnitStrByUnitCode(unit);
            EXPECT_EQ(row->text(2), name) << row->text(0).toStdString() << " " << row->text(1).toStdString();
            if (row->text(2) == name)
                named.insert(number);
        }
        for (const int number : c.Named)
            EXPECT_TRUE(named.count(number)) << "P" << number << " names no unit";
        WithSims([&] { EXPECT_EQ(Sim->Parameter(41)->Unit, 48) << "the device holds its lengths in cm"; });

        // The value dialog of a length's row.
        QTreeWidgetItem* row =
            list->RowOf(Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(Byte(c.Named.front())));
        ASSERT_NE(row, nullptr);
        QTreeWidget* view = list->ParameterListView();
        view->clearSelection();
        view->setCurrentItem(row);
        row->setSelected(true);
        QString dialogUnit = QStringLiteral("(not shown)");
        Dialogs.AnswerModal([&](TCustomForm* Shown) {
            if (auto* dialog = dynamic_cast<TParameterEditForm*>(Shown))
                dialogUnit = dialog->findChild<QLabel*>(QStringLiteral("ParameterDim_Label"))->text();
            return mrCancel;
        });
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Return);
        EXPECT_EQ(dialogUnit, row->text(2));
        EXPECT_FALSE(dialogUnit.isEmpty());
    });
}

INSTANTIATE_TEST_SUITE_P(Families, ListUnitsE2ETest,
                         ::testing::Values(TListUnitsCase{"ln330", 0x000834, {41, 10, 11, 14, 15, 32, 42, 43, 44, 45, 46}},
                                           TListUnitsCase{"lp330", 0x000835, {41, 10, 11, 14, 15, 33, 75}},
                                           TListUnitsCase{"y310", 0x000836, {41, 10, 11}}),
                         ListUnitsCaseName);

// The LN330 keeps its damping as a step of its list: the list's row shows the seconds the step stands for with
// their unit, as the page does ("1000 sec"), where it showed the step ("0009") with no unit.
TEST_F(DeviceViewsAgreeE2ETest, AStepOfTheDampingListShowsAsItsSecondsInTheList)
{
    ASSERT_NO_FATAL_FAILURE(StartFamily("ln330", 0x000837));
    WithSims([&] { Sim->SetParameterValue(20, 9); });
    InWindow([&] {
        auto* damping = Child<QComboBox>("Damping_Combobox");
        ASSERT_NE(damping, nullptr);
        EXPECT_EQ(damping->currentText(), QStringLiteral("1000 sec"));
        ASSERT_NO_FATAL_FAILURE(Click(Child<QAbstractButton>("ProfileModeSwitchButton")));
        QTreeWidgetItem* row =
            Window->Parameters_Frm()->RowOf(Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(20));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->text(1) + QLatin1Char(' ') + row->text(2), QStringLiteral("1000 sec"));
    });
}

// Under German the device's words are German too: a unit that is an English word and the device's reason for a
// refused value, in the list's rows and in the messages, as every other text the window shows.
TEST_F(DeviceViewsAgreeE2ETest, TheDevicesUnitsAndReasonsStandInTheLanguageChosen)
{
    ASSERT_NO_FATAL_FAILURE(StartFamily("y310", 0x000838));
    TOwnedPtr<TKLocalizerOnFly> localizer(Create<TKLocalizerOnFly>(nullptr));
    localizer->SetTranslationsFolder(QStringLiteral(":/translations"));
    ASSERT_TRUE(localizer->SetCurrentLocale(0x0407));
    InWindow([&] {
        TParameters_Frame* list = Window->Parameters_Frm();
        TParameterItems* items = Device()->DeviceParameterHolder()->Parameters();
        EXPECT_EQ(list->RowOf(items->GetItemByPID(20))->text(2), QStringLiteral("s")) << "the damping's seconds";

        // The dead zone beyond what the device holds: refused as too large.
        auto* field = Child<QWidget>("DeadZone_SpinEdit");
        ASSERT_NE(field, nullptr);
        ShowPageOf(field);
        TypeOver(field, QStringLiteral("40"));
        ASSERT_FLOAT_EQ(items->GetItemByPID(5)->Value(), 40);
        Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(Click(Child<QAbstractButton>("MentesGomb")));
        // The write's question, then one box of the refusal, with the device's reason in the language chosen.
        const QStringList told = Dialogs.MessageTexts();
        ASSERT_EQ(told.size(), 2) << told.join('\n').toStdString();
        EXPECT_TRUE(told[1].contains(QStringLiteral("P05 (PARAMETER ZU GROSS!)"))) << told[1].toStdString();
        EXPECT_EQ(list->RowOf(items->GetItemByPID(5))->text(3), QStringLiteral("PARAMETER ZU GROSS!"));
        Dialogs.AnswerMessage(mrNo);
    });
    localizer->SetCurrentLocale(TKLocalizerOnFly::EnglishLocaleID);
}

// The device status window opens wide enough for its title, which names the node and the device, to stand whole
// in a window manager's title bar beside its buttons (it showed "Device Status..... 7.04.100002] )").
TEST_F(DeviceViewsAgreeE2ETest, TheStatusWindowOpensWideEnoughForItsTitle)
{
    ASSERT_NO_FATAL_FAILURE(StartFamily("ln330", 0x000839));
    Device()->ShowDevStatusWin();
    ASSERT_TRUE(WaitIdle());
    auto* status = dynamic_cast<QWidget*>(Device()->DeviceStatusWin());
    ASSERT_NE(status, nullptr);
    QApplication::processEvents();
    QFont bold = QApplication::font();
    bold.setBold(true);
    // The title bar's picture and its three buttons.
    constexpr int TitleBarButtons = 96;
    EXPECT_GE(status->width(), QFontMetrics(bold).horizontalAdvance(status->windowTitle()) + TitleBarButtons)
        << status->windowTitle().toStdString();
    status->close();
    QApplication::processEvents();
}

// A greyed field of a family's Basic pages: the field, and what it shows of the device's value; no number where
// the device's value means "not used" and the page's box or choice that greys it says so.
struct TGreyedField
{
    const char* Field;
    std::optional<double> Shown; // a number field's value, or a list's line; nullopt: no number, no line
};

// A family's device given values that grey some of its fields, and what those fields show.
struct TGreyedCase
{
    const char* Name;
    const char* Family;
    Cardinal DeviceId;
    std::vector<std::pair<Byte, double>> Given;
    std::vector<TGreyedField> Greyed;
};

class GreyedFieldsE2ETest : public DeviceViewsAgreeE2ETest, public ::testing::WithParamInterface<TGreyedCase>
{
};

std::string GreyedCaseName(const ::testing::TestParamInfo<TGreyedCase>& Info)
{
    return Info.param.Name;
}

// A field greyed by a box, a choice or the device's kind shows the device's value, or none where that value means
// "not used", never a number of the window's own that the device does not hold (the Y310's delay at echo loss
// showed 20 s over the device's 0). Opening the window changes and writes nothing.
TEST_P(GreyedFieldsE2ETest, AGreyedFieldShowsTheDevicesValueOrNone)
{
    const TGreyedCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartFamily(c.Family, c.DeviceId));
    WithSims([&] {
        for (const auto& [param, value] : c.Given)
            Sim->SetParameterValue(param, value);
    });
    InWindow([&] {
        for (const TGreyedField& greyed : c.Greyed) {
            SCOPED_TRACE(greyed.Field);
            auto* field = Child<QWidget>(greyed.Field);
            ASSERT_NE(field, nullptr);
            ShowPageOf(field);
            EXPECT_TRUE(field->isVisible());
            EXPECT_FALSE(field->isEnabled()) << "greyed";
            if (auto* number = dynamic_cast<TMyBaseSpinEdit*>(field)) {
                if (greyed.Shown) {
                    EXPECT_FALSE(number->ShowsNoValue());
                    EXPECT_NEAR(number->TextValue(), *greyed.Shown, 1e-4) << number->Text().toStdString();
                } else {
                    EXPECT_TRUE(number->ShowsNoValue());
                    EXPECT_EQ(number->Text(), QString());
                }
            } else if (auto* list = qobject_cast<QComboBox*>(field)) {
                EXPECT_EQ(list->currentIndex(), greyed.Shown ? int(*greyed.Shown) : -1) << list->currentText().toStdString();
            } else {
                ADD_FAILURE() << "neither a number field nor a list";
            }
        }
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
    WithSims([&] {
        for (const auto& [param, value] : c.Given)
            EXPECT_EQ(Sim->ParameterValue(param), value) << "P" << int(param) << " written";
    });
}

// Hardware code 3 (tens digit) gives an LN330 or LP330 the relay; P12's second digit 1 puts the Y310's current
// output by hand.
INSTANTIATE_TEST_SUITE_P(
    Families, GreyedFieldsE2ETest,
    ::testing::Values(
        TGreyedCase{"y310_delay_not_used", "y310", 0x000840, {{37, 0}}, {{"EchoLossDelayTimeValueSP", std::nullopt}}},
        TGreyedCase{"y310_delay_below_least", "y310", 0x000841, {{37, 5}}, {{"EchoLossDelayTimeValueSP", std::nullopt}}},
        TGreyedCase{"y310_delay_before_its_firmware",
                    "y310",
                    0x000842,
                    {{97, 120}, {37, 45}},
                    {{"EchoLossDelayTimeValueSP", std::nullopt}}},
        TGreyedCase{"y310_automatic_current", "y310", 0x000843, {{12, 0}, {8, 12.5}}, {{"FixOutputCurrentValue_SpinEdit", 12.5}}},
        TGreyedCase{"y310_current_by_hand",
                    "y310",
                    0x000844,
                    {{12, 10}, {8, 7.25}, {10, 1.25}, {11, 17.5}},
                    {{"OutputValueFor4mA_SpinEdit", 1.25}, {"OutputValueFor20mA_SpinEdit", 17.5}}},
        TGreyedCase{"ln330_relay_on_echo_loss",
                    "ln330",
                    0x000845,
                    {{98, 10536}, {13, 1}, {14, 2.5}, {15, 1.5}, {16, 2}},
                    {{"ReleParameter_MeghuzasiErtek_SpinEdit", 2.5},
                     {"ReleParameter_ElengedesiErtek_SpinEdit", 1.5},
                     {"ReleImpulzusArany_Combobox", 2}}},
        TGreyedCase{"lp330_relay_counter",
                    "lp330",
                    0x000846,
                    {{98, 10536}, {13, 3}, {14, 4.75}, {15, 0.5}},
                    {{"ReleParameter_MeghuzasiErtek_SpinEdit", 4.75}, {"ReleParameter_ElengedesiErtek_SpinEdit", 0.5}}}),
    GreyedCaseName);

// The Y310's delay at echo loss switched on and off by its box: ticked over the device's "not used", the field
// shows and reports the least delay the device takes; cleared, it shows no number again and reports 0.
TEST_F(DeviceViewsAgreeE2ETest, TheEchoLossDelayBoxShowsTheDelayItReports)
{
    ASSERT_NO_FATAL_FAILURE(StartFamily("y310", 0x000847));
    WithSims([&] { Sim->SetParameterValue(37, 0); });
    InWindow([&] {
        auto* box = Child<QAbstractButton>("EchoLossDelayTimeOnOffCheckBox");
        auto* field = Child<TMyBaseSpinEdit>("EchoLossDelayTimeValueSP");
        ASSERT_TRUE(box && field);
        ShowPageOf(box);
        const TParameterItem* p37 = Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(37);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        ASSERT_TRUE(box->isChecked());
        EXPECT_TRUE(field->isEnabled());
        EXPECT_FALSE(field->ShowsNoValue());
        EXPECT_EQ(field->TextValue(), 20);
        EXPECT_EQ(p37->Value(), 20);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        ASSERT_FALSE(box->isChecked());
        EXPECT_FALSE(field->isEnabled());
        EXPECT_TRUE(field->ShowsNoValue());
        EXPECT_EQ(field->Text(), QString());
        EXPECT_EQ(p37->Value(), 0);
        EXPECT_FALSE(Window->IsSettingsChanged()) << "back to the device's value";
    });
    EXPECT_EQ(SimValue(37), 0);
}

// A family and the units its pages show beside the fields of these parameters (the device's own, as the simulated
// device holds them: metres, m/h, mA, kg/dm3, seconds), in the parameter list's words.
struct TRowNamesCase
{
    const char* Family;
    Cardinal DeviceId;
    std::map<int, QString> PageUnits;
};

class RowNamesE2ETest : public DeviceViewsAgreeE2ETest, public ::testing::WithParamInterface<TRowNamesCase>
{
};

std::string RowNamesCaseName(const ::testing::TestParamInfo<TRowNamesCase>& Info)
{
    return Info.param.Family;
}

// Every row of the parameter list is named beside its number, and a value a page shows with a unit stands in its
// row with that unit, also one the device answers with no unit code (the Y310's threshold in dB stood as a bare
// "3.0" while its page said "3.0 dB"; its rows P13-P16 bore their numbers alone).
TEST_P(RowNamesE2ETest, EveryRowIsNamedAndCarriesTheUnitItsPageShows)
{
    const TRowNamesCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartFamily(c.Family, c.DeviceId));
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(Click(Child<QAbstractButton>("ProfileModeSwitchButton")));
        TParameters_Frame* list = Window->Parameters_Frm();
        ASSERT_NE(list, nullptr);
        ShowPageOf(list);
        std::set<int> seen;
        for (int i = 0; i < list->RowCount(); ++i) {
            const QTreeWidgetItem* row = list->Row(i);
            const QString number = row->data(0, TParameters_Frame::rrParamNum).toString();
            const int param = number.toInt();
            const QString caption = row->text(0);
            // "P29 Threshold value": more than the number.
            EXPECT_GT(caption.section(QLatin1Char(' '), 1).trimmed().size(), 0) << caption.toStdString() << " is not named";
            if (const auto unit = c.PageUnits.find(param); unit != c.PageUnits.end()) {
                seen.insert(param);
                EXPECT_EQ(row->text(2), unit->second) << caption.toStdString() << " " << row->text(1).toStdString();
            }
        }
        for (const auto& [param, unit] : c.PageUnits)
            EXPECT_TRUE(seen.count(param)) << "P" << param << " has no row";
    });
}

INSTANTIATE_TEST_SUITE_P(
    Families, RowNamesE2ETest,
    ::testing::Values(
        TRowNamesCase{"y310",
                      0x000851,
                      {{4, "m"}, {5, "m"}, {8, "mA"}, {26, "m/h"}, {27, "m/h"}, {29, "dB"}, {32, "kg/dm3"}, {41, "m"}}},
        TRowNamesCase{"ln330", 0x000852, {{4, "m"}, {5, "m"}, {6, "m"}, {26, "m/h"}, {27, "m/h"}, {29, "m"}, {31, "m/s"}, {32, "kg/dm3"}}},
        TRowNamesCase{"lp330", 0x000853, {{4, "m"}, {5, "m"}, {6, "m"}, {8, "mA"}, {26, "m/h"}, {27, "m/h"}, {29, "m"}, {31, "m/s"}, {32, "kg/dm3"}}}),
    RowNamesCaseName);

// A family whose window's parameter list is looked at.
struct TListFitCase
{
    const char* Family;
    Cardinal DeviceId;
};

class ListFitE2ETest : public DeviceViewsAgreeE2ETest, public ::testing::WithParamInterface<TListFitCase>
{
};

// In German, at the window's own size, every row of the parameter list shows its value and unit beside its name
// without scrolling sideways: a name longer than its column's room is cut short, and the row's tooltip names it
// whole. (The names column was as wide as the longest German name and the values began beyond the view.)
TEST_P(ListFitE2ETest, EveryRowShowsItsValueAndUnitWithoutScrollingInGerman)
{
    // German before the device is found, as a user who works in German: its parameters are named in German too.
    TOwnedPtr<TKLocalizerOnFly> localizer(Create<TKLocalizerOnFly>(nullptr));
    localizer->SetTranslationsFolder(QStringLiteral(":/translations"));
    ASSERT_TRUE(localizer->SetCurrentLocale(0x0407));
    TOwnedPtr<TDevLocalizerBridge> names(Create<TDevLocalizerBridge>(nullptr, localizer.get()));
    ASSERT_NO_FATAL_FAILURE(StartFamily(GetParam().Family, GetParam().DeviceId));
    // As the program opens it: at the size the window gives itself.
    bool shown = false;
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        shown = true;
        Window = dynamic_cast<THARTQelGenericPrgWForm*>(Form);
        EXPECT_NE(Window, nullptr) << Form->ClassName().toStdString();
        if (!Window)
            return mrCancel;
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        [&] {
            ASSERT_NO_FATAL_FAILURE(Click(Child<QAbstractButton>("ProfileModeSwitchButton")));
            TParameters_Frame* list = Window->Parameters_Frm();
            ASSERT_NE(list, nullptr);
            ShowPageOf(list);
            QApplication::processEvents();
            QTreeWidget* view = list->ParameterListView();
            QHeaderView* header = view->header();
            const QRect room = view->viewport()->rect();
            ASSERT_GT(list->RowCount(), 0);
            EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
            for (int i = 0; i < list->RowCount(); ++i) {
                QTreeWidgetItem* row = list->Row(i);
                SCOPED_TRACE(row->text(0).toStdString());
                EXPECT_EQ(row->toolTip(0), row->text(0)) << "the tooltip names the row whole";
                // A row the window keeps out of the list (its page does not use it) is not looked at.
                if (!row->treeWidget() || row->isHidden())
                    continue;
                view->scrollToItem(row);
                QApplication::processEvents();
                const QRect line = view->visualItemRect(row);
                ASSERT_TRUE(line.isValid());
                for (int column : {1, 2}) {
                    const QRect cell(header->sectionViewportPosition(column), line.top(), header->sectionSize(column),
                                     line.height());
                    EXPECT_TRUE(room.contains(cell)) << "column " << column << " lies beyond the view";
                    EXPECT_LE(view->fontMetrics().horizontalAdvance(row->text(column)), cell.width())
                        << row->text(column).toStdString() << " is cut";
                }
            }
            EXPECT_EQ(view->horizontalScrollBar()->value(), 0) << "nothing scrolled sideways";
        }();
        return mrOk;
    });
    Device()->ShowDevProgWin();
    EXPECT_TRUE(shown);
    Window = nullptr;
    localizer->SetCurrentLocale(TKLocalizerOnFly::EnglishLocaleID);
}

INSTANTIATE_TEST_SUITE_P(Families, ListFitE2ETest,
                         ::testing::Values(TListFitCase{"y310", 0x000870}, TListFitCase{"ln330", 0x000871},
                                           TListFitCase{"lp330", 0x000872}, TListFitCase{"y320", 0x000320},
                                           TListFitCase{"yk320", 0x000321}),
                         [](const ::testing::TestParamInfo<TListFitCase>& Info) {
                             return std::string(Info.param.Family);
                         });

} // namespace DeviceViewsAgreeE2ETestFile
