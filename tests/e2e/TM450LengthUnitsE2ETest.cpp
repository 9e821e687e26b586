// The TM450's distances in every length unit it offers, against a simulated TM450 whose level moves as a tank's
// does. The user chooses the unit on the Application page with the keys and sends it; from then on every
// distance the window and its oscilloscope show is the device's distance converted once into that unit, read
// after read, and a distance typed in that unit reaches the device as the same distance. A unit chosen and not
// sent yet is the unit of every distance on the pages that comes and goes until the Send; the oscilloscope draws
// the device's picture in the unit the device holds. The simulator keeps its lengths in
// millimetres and shares no code with the program: its state is the measure.
#include "MakerDeviceFactory.h"

#include "controls/MySpinEdit.h"
#include "drivers/HARTQelTM450.h"
#include "drivers/OscDataHolder.h"
#include "platform/ui/Charts.h"
#include "platform/ui/UITimers.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/applicationframeU_TM450.h"
#include "progwindows/measureconfigframeU_TM450.h"
#include "progwindows/measureoptimalizeframeU_TM450.h"
#include "progwindows/vmtlistframeU_TM450.h"
#include "sim/SimClock.h"
#include "sim/SimTM450Device.h"
#include "support/ScriptedDialogs.h"
#include "trends/ui/OscilloscopeFormU.h"

#include <algorithm>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <cmath>

// The file's own names, apart from those of the files compiled with it.
namespace TM450LengthUnitsE2ETestFile {

namespace {

const QString Confirm =
    QStringLiteral("Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be overwritten!");

// A length unit as the user chooses it on the Application page.
struct TLengthUnit
{
    const char* Name;   // as the list, the labels and the oscilloscope name it
    int System;         // "Calculation system" item: 0 metric, 1 imperial, 2 optional unit
    int Item;           // the unit's item in the length unit list (the optional unit has none)
    Byte Code;          // the HART code the device then reports
    double Millimetres; // in one unit
};

// The optional unit: its name and its factor, typed by the user.
constexpr double OptionalFactor = 100;

const TLengthUnit LengthUnits[] = {
    {"m", 0, 0, 45, 1000},    {"cm", 0, 1, 48, 10},    {"mm", 0, 2, 49, 1},
    {"inch", 1, 0, 47, 25.4}, {"ft", 1, 1, 44, 304.8}, {"dm", 2, -1, 240, OptionalFactor},
};

std::string UnitName(const testing::TestParamInfo<TLengthUnit>& Info)
{
    return Info.param.Name;
}

// The device's lengths of one moment, in millimetres.
struct TDeviceLengths
{
    double Tank = 0, Probe = 0, DeadZone = 0, Delay = 0, Threshold = 0, Input = 0;
};

class TM450LengthUnitsE2ETest : public TFamilyNetworkE2ETest, public testing::WithParamInterface<TLengthUnit>
{
protected:
    void SetUp() override
    {
        TFamilyNetworkE2ETest::SetUp();
        Sim = dynamic_cast<TSimTM450Device*>(AddDevice(QStringLiteral("tm450"), 1, 0x000452));
        ASSERT_NE(Sim, nullptr);
        // The device reports metres, or millimetres when metres are the unit to choose.
        if (GetParam().Code == 45)
            Sim->SetLengthUnit(49);
        // The level moves with the plant's clock, which only the test moves.
        SetSimMovingLevel(*Sim, &PlantClock);
        PlantClock.Set(20'000);
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = CreateMakerFamilyDevice;
        ASSERT_NO_FATAL_FAILURE(DetectTheFamilyDevice());
    }
    void TearDown() override
    {
        TFamilyNetworkE2ETest::TearDown();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }

    TDev_HartGeneric* Device() { return dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0)); }

    // The device object shows its programming window modally, as the device list does; Steps run in it once its
    // read at show is over.
    void InWindow(const std::function<void()>& Steps)
    {
        bool shown = false;
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            shown = true;
            Window = dynamic_cast<THARTQelTM450PrgWForm*>(Form);
            EXPECT_NE(Window, nullptr) << Form->ClassName().toStdString();
            if (!Window)
                return mrCancel;
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            Steps();
            if (TOscilloscopeForm* osc = Window->OscilloscopeDiagram())
                osc->Close();
            Window = nullptr;
            return mrCancel;
        });
        Device()->ShowDevProgWin();
        EXPECT_TRUE(shown);
    }

    void ShowPage(const QString& Caption)
    {
        QTreeWidget* tree = Window->NavigationTree();
        const QList<QTreeWidgetItem*> found = tree->findItems(Caption, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << Caption.toStdString();
        tree->setCurrentItem(found.front());
        QApplication::processEvents();
    }

    // The user picks an item of a list with the arrow keys, as far down or up as it lies.
    static void PickWithKeys(QComboBox* Box, int Item)
    {
        Box->window()->activateWindow();
        Box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(Box->hasFocus()) << Box->objectName().toStdString();
        while (Box->currentIndex() < Item)
            QTest::keyClick(Box, Qt::Key_Down);
        while (Box->currentIndex() > Item)
            QTest::keyClick(Box, Qt::Key_Up);
        ASSERT_EQ(Box->currentIndex(), Item);
        QApplication::processEvents();
    }

    // The unit chosen on the Application page, not sent yet.
    void Choose(const TLengthUnit& Unit)
    {
        ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Application")));
        TApplication_Frame_TM450* application = Window->ApplicationFrame();
        ASSERT_NO_FATAL_FAILURE(PickWithKeys(application->CalculationSystem_ComboBox(), Unit.System));
        if (Unit.Item >= 0) {
            ASSERT_NO_FATAL_FAILURE(PickWithKeys(application->EngineeringUnits_ComboBox(), Unit.Item));
        } else {
            TypeOver(application->OptionalUnitName_Edit(), QString::fromLatin1(Unit.Name));
            TypeOver(application->OptionalUnitFact_SpinEdit(), QString::number(OptionalFactor));
        }
    }

    // The unit chosen and sent into the device.
    void ChooseAndSend(const TLengthUnit& Unit)
    {
        ASSERT_NO_FATAL_FAILURE(Choose(Unit));
        Dialogs.AnswerMessage(mrYes);
        QTest::mouseClick(Window->findChild<QPushButton*>(QStringLiteral("MentesGomb")), Qt::LeftButton);
        ASSERT_TRUE(WaitIdle());
        WithSims([&] { ASSERT_EQ(Sim->LengthUnit(), Unit.Code); });
        EXPECT_FALSE(Window->IsSettingsChanged());
    }

    TDeviceLengths DeviceLengths()
    {
        TDeviceLengths l;
        WithSims([&] {
            l = {Sim->Setting(5), Sim->Setting(7),  Sim->Setting(6),
                 Sim->Setting(8), Sim->Setting(10), Sim->Setting(24)};
        });
        return l;
    }

    // A distance of the device in the unit, as a field of Decimals shows it.
    static void ExpectShown(double Shown, double Millimetres, const TLengthUnit& Unit, int Decimals, const char* What)
    {
        const double expected = Millimetres / Unit.Millimetres;
        EXPECT_NEAR(Shown, expected, 0.5 * std::pow(10.0, -Decimals) + std::fabs(expected) * 1e-6)
            << What << " in " << Unit.Name << " (the device: " << Millimetres << " mm)";
    }

    TSimManualClock PlantClock;
    TSimTM450Device* Sim = nullptr;
    THARTQelTM450PrgWForm* Window = nullptr;
    TScriptedDialogs Dialogs;
};

} // namespace

// The measuring distances and the threshold distance on the Basic pages are the device's, once converted, at
// every read while the level moves; the input distance typed and searched and a tank height typed and sent
// are the same distances in the device.
TEST_P(TM450LengthUnitsE2ETest, ThePagesShowEveryDistanceOnceConvertedAndSendWhatIsTyped)
{
    const TLengthUnit& unit = GetParam();
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(ChooseAndSend(unit));
        for (int read = 0; read < 3; ++read) {
            SCOPED_TRACE(read);
            PlantClock.Advance(37'000);
            QTest::mouseClick(Window->DownloadDeviceSettingsFromDeviceGomb(), Qt::LeftButton);
            ASSERT_TRUE(WaitIdle());
            const TDeviceLengths device = DeviceLengths();
            EXPECT_GT(device.Threshold, 0) << "the level echo lies in the tank";
            EXPECT_LT(device.Threshold, device.Tank) << "the level echo lies in the tank";
            TMeasureConfigFrame_TM450* config = Window->MeasureConfigFrame();
            ExpectShown(config->TankHeight(), device.Tank, unit, 3, "tank height");
            ExpectShown(config->ProbeLength(), device.Probe, unit, 3, "probe length");
            ExpectShown(config->DeadZone(), device.DeadZone, unit, 3, "dead zone");
            ExpectShown(config->NearBlocking(), device.Delay, unit, 3, "detection delay");
            TMeasureOptimalizeFrame_TM450* optimize = Window->MeasureOptimalizeFrame();
            ExpectShown(optimize->ThresholdDistance(), device.Threshold, unit, 3, "threshold distance");
            EXPECT_EQ(optimize->findChild<QLabel*>(QStringLiteral("ThresholdDistance_UnitLabel"))->text(), unit.Name);
            EXPECT_EQ(optimize->findChild<QLabel*>(QStringLiteral("InputDistance_UnitLabel"))->text(), unit.Name);
        }

        // 1.25 m and 7.5 m, typed in the unit.
        const QString input = QString::number(1250 / unit.Millimetres, 'f', 3);
        const QString tank = QString::number(7500 / unit.Millimetres, 'f', 3);
        ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Measurement optimalization")));
        TypeOver(Window->MeasureOptimalizeFrame()->InputDistance_SpinEdit(), input);
        QTest::mouseClick(Window->MeasureOptimalizeFrame()->InputDistanceSearchGomb(), Qt::LeftButton);
        ASSERT_TRUE(WaitIdle());
        EXPECT_NEAR(DeviceLengths().Input, input.toDouble() * unit.Millimetres, 0.01) << "the input distance";
        EXPECT_NEAR(Window->MeasureOptimalizeFrame()->InputDistance(), input.toDouble(), 0.0005);

        ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Measurement configuration")));
        TypeOver(Window->MeasureConfigFrame()->findChild<QWidget*>(QStringLiteral("TankHeight_SpinEdit")), tank);
        Dialogs.AnswerMessage(mrYes);
        QTest::mouseClick(Window->findChild<QPushButton*>(QStringLiteral("MentesGomb")), Qt::LeftButton);
        ASSERT_TRUE(WaitIdle());
        EXPECT_NEAR(DeviceLengths().Tank, tank.toDouble() * unit.Millimetres, 0.01) << "the tank height";
        EXPECT_NEAR(Window->MeasureConfigFrame()->TankHeight(), tank.toDouble(), 0.0005);
    });
    EXPECT_EQ(Dialogs.MessageTexts(), (QStringList{Confirm, Confirm}));
}

// The oscilloscope draws the device's picture in the unit sent from the first drawing in it on: the echo curve
// from just before the reference to the end of the samples, the selected peak and the "Distance:" field at the
// device's threshold distance, the probe length mark, the threshold curve over the whole echo curve, and a
// distance axis that names the unit and spans the picture, although the user had zoomed in on the picture of the
// unit before. Each Refresh while the level moves draws the device's distances of that moment.
TEST_P(TM450LengthUnitsE2ETest, TheOscilloscopeDrawsTheDevicesDistancesInTheUnitItsAxisNames)
{
    const TLengthUnit& unit = GetParam();
    TManualTimerClock windowTimers;
    InWindow([&] {
        QTest::mouseClick(Window->ShowOscilloscopeWindowGomb(), Qt::LeftButton);
        TOscilloscopeForm* form = Window->OscilloscopeDiagram();
        ASSERT_NE(form, nullptr);
        TOscilloscopeDataHolderForOrvix* holder = form->OscDataHolder();
        ASSERT_NE(holder, nullptr);
        ASSERT_TRUE(WaitFor([&] { return holder->Valid() && !form->RefreshGombDisabled(); }));
        ASSERT_TRUE(WaitIdle());
        TChart* chart = form->Chart();
        ASSERT_GT(chart->Series(0)->Count(), 0);
        form->Action(QStringLiteral("Action_ZoomPlusz"))->trigger();
        form->Action(QStringLiteral("Action_ZoomPlusz"))->trigger();
        ASSERT_TRUE(chart->Zoomed());

        ASSERT_NO_FATAL_FAILURE(ChooseAndSend(unit));
        for (int read = 0; read < 3; ++read) {
            SCOPED_TRACE(read);
            if (read == 0) {
                // The window's own refresh brings the first picture in the new unit.
                ASSERT_TRUE(form->AutoRefreshPending());
                windowTimers.Advance(OscAutoRefreshIntervalMs);
            } else {
                PlantClock.Advance(41'000);
                form->Action(QStringLiteral("Action_Refresh"))->trigger();
            }
            ASSERT_TRUE(WaitIdle());
            ASSERT_TRUE(WaitFor([&] { return holder->Valid() && !form->RefreshGombDisabled(); }));
            const TDeviceLengths device = DeviceLengths();
            double first = 0, last = 0;
            WithSims([&] {
                first = Sim->SampleDistanceMm(0);
                last = Sim->SampleDistanceMm(Sim->BlockCount() * OscBlockSampleCount - 1);
            });
            TChartSeries* echo = chart->Series(0);
            ASSERT_EQ(echo->Count(), holder->BlocksNumber() * OscBlockSampleCount);
            ExpectShown(echo->MinX(), first, unit, 3, "the echo curve's first sample");
            ExpectShown(echo->MaxX(), last, unit, 3, "the echo curve's last sample");
            ExpectShown(form->findChild<QDoubleSpinBox*>(QStringLiteral("DistanceEdit"))->value(), device.Threshold,
                        unit, 3, "\"Distance:\"");
            EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("DistanceUnitLabel"))->text(), unit.Name);
            ASSERT_EQ(chart->Series(2)->Count(), 1);
            ExpectShown(chart->Series(2)->XValue(0), device.Threshold, unit, 3, "the selected peak");
            EXPECT_TRUE(chart->Series(2)->MarkText(0).contains(QString::fromLatin1(unit.Name)))
                << chart->Series(2)->MarkText(0).toStdString();
            const double span = echo->MaxX() - echo->MinX();
            TChartSeries* threshold = chart->Series(1);
            ASSERT_GT(threshold->Count(), 1);
            EXPECT_LE(threshold->MinX(), echo->MinX());
            EXPECT_GE(threshold->MaxX(), echo->MaxX() - 0.001 * span) << "the threshold curve";

            // The distance axis as drawn, before any zoom reset.
            chart->resize(900, 500);
            chart->Replot();
            TChartAxis* bottom = chart->BottomAxis();
            EXPECT_EQ(bottom->Title(), QStringLiteral("Distance [%1]").arg(QString::fromLatin1(unit.Name)));
            EXPECT_LE(bottom->Minimum(), echo->MinX()) << "the axis spans the picture";
            EXPECT_GE(bottom->Maximum(), echo->MaxX()) << "the axis spans the picture";
            EXPECT_GT(bottom->Minimum(), echo->MinX() - 0.1 * span) << "the axis spans the picture";
            EXPECT_LT(bottom->Maximum(), echo->MaxX() + 0.1 * span) << "the axis spans the picture";
            const std::vector<double> ticks = bottom->TickValues();
            ASSERT_GE(ticks.size(), 3u);
            EXPECT_GT(ticks.back() - ticks.front(), 0.5 * span) << "ticks over the picture";
            if (TChartAxis* second = form->Bottom2Axis()) {
                EXPECT_DOUBLE_EQ(second->Minimum(), bottom->Minimum());
                EXPECT_DOUBLE_EQ(second->Maximum(), bottom->Maximum());
                const std::vector<double> marks = second->TickValues();
                ASSERT_EQ(marks.size(), 1u);
                ExpectShown(marks.front(), device.Probe, unit, 3, "the probe length mark");
            }
        }
    });
}

// A unit chosen and not sent yet names every distance the pages show, and the device keeps its own unit until
// the Send. What goes to the device meanwhile is converted from the unit chosen: an input distance typed and
// searched, the threshold distance saved with a new threshold; what comes from it into the unit chosen: the
// tank height and the threshold distance that the oscilloscope's read brings, and the oscilloscope's picture.
TEST_P(TM450LengthUnitsE2ETest, AUnitChosenAndNotSentYetIsTheUnitOfEveryDistanceThatComesAndGoes)
{
    const TLengthUnit& unit = GetParam();
    TManualTimerClock windowTimers;
    InWindow([&] {
        Byte deviceUnit = 0;
        WithSims([&] { deviceUnit = Sim->LengthUnit(); });
        ASSERT_NO_FATAL_FAILURE(Choose(unit));
        EXPECT_TRUE(Window->IsSettingsChanged());

        const QString input = QString::number(2750 / unit.Millimetres, 'f', 3);
        ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Measurement optimalization")));
        TMeasureOptimalizeFrame_TM450* optimize = Window->MeasureOptimalizeFrame();
        TypeOver(optimize->InputDistance_SpinEdit(), input);
        QTest::mouseClick(optimize->InputDistanceSearchGomb(), Qt::LeftButton);
        ASSERT_TRUE(WaitIdle());
        EXPECT_NEAR(DeviceLengths().Input, input.toDouble() * unit.Millimetres, 0.01) << "the input distance";
        EXPECT_NEAR(optimize->InputDistance(), input.toDouble(), 0.0005);

        // A new threshold saved: the threshold distance goes with it, the device's own.
        const double threshold = DeviceLengths().Threshold;
        QTest::mouseClick(optimize->ThresholdModifyAmplitudeGomb(), Qt::LeftButton);
        ASSERT_TRUE(optimize->ThresholdAmplitude_SpinEdit()->isEnabled());
        TypeOver(optimize->ThresholdAmplitude_SpinEdit(), QStringLiteral("950"));
        QTest::mouseClick(optimize->ThresholdModifyAmplitudeGomb(), Qt::LeftButton);
        ASSERT_TRUE(WaitIdle());
        WithSims([&] { EXPECT_EQ(Sim->Setting(9), 950.0F); });
        EXPECT_NEAR(DeviceLengths().Threshold, threshold, 0.01) << "the threshold distance";
        ExpectShown(optimize->ThresholdDistance(), threshold, unit, 3, "threshold distance");

        // The oscilloscope reads the device's picture, drawn in the unit the device holds (the one chosen is not
        // sent yet); the pages keep the unit chosen.
        const TLengthUnit* held = std::find_if(std::begin(LengthUnits), std::end(LengthUnits),
                                               [&](const TLengthUnit& u) { return u.Code == deviceUnit; });
        ASSERT_NE(held, std::end(LengthUnits));
        QTest::mouseClick(Window->ShowOscilloscopeWindowGomb(), Qt::LeftButton);
        TOscilloscopeForm* form = Window->OscilloscopeDiagram();
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(WaitFor([&] { return form->OscDataHolder()->Valid() && !form->RefreshGombDisabled(); }));
        ASSERT_TRUE(WaitIdle());
        const TDeviceLengths device = DeviceLengths();
        ExpectShown(Window->MeasureConfigFrame()->TankHeight(), device.Tank, unit, 3, "tank height");
        ExpectShown(Window->MeasureConfigFrame()->ProbeLength(), device.Probe, unit, 3, "probe length");
        ExpectShown(optimize->ThresholdDistance(), device.Threshold, unit, 3, "threshold distance");
        EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("DistanceUnitLabel"))->text(), held->Name);
        ExpectShown(form->findChild<QDoubleSpinBox*>(QStringLiteral("DistanceEdit"))->value(), device.Threshold,
                    *held, 3, "\"Distance:\"");
        ASSERT_EQ(form->Chart()->Series(2)->Count(), 1);
        ExpectShown(form->Chart()->Series(2)->XValue(0), device.Threshold, *held, 3, "the selected peak");
        form->Chart()->Replot();
        ExpectShown(form->Bottom2Axis()->TickValues().at(0), device.Probe, *held, 3, "the probe length mark");
        form->Close();

        WithSims([&] { EXPECT_EQ(Sim->LengthUnit(), deviceUnit) << "nothing sent yet"; });
        EXPECT_TRUE(Window->IsSettingsChanged());
        Dialogs.AnswerMessage(mrYes);
        QTest::mouseClick(Window->findChild<QPushButton*>(QStringLiteral("MentesGomb")), Qt::LeftButton);
        ASSERT_TRUE(WaitIdle());
        WithSims([&] {
            EXPECT_EQ(Sim->LengthUnit(), unit.Code);
            EXPECT_FLOAT_EQ(Sim->Setting(5), device.Tank) << "the tank keeps its height";
            EXPECT_FLOAT_EQ(Sim->Setting(7), device.Probe);
        });
    });
}

INSTANTIATE_TEST_SUITE_P(EveryLengthUnit, TM450LengthUnitsE2ETest, testing::ValuesIn(LengthUnits), UnitName);

// The volume the device measures and its table's volumes are one quantity in one unit. A volume unit chosen and
// sent with a length unit, the length unit sent back: the table's page gets the volumes in the unit chosen, and
// the measuring window, opened afresh, tells the volume (TV) in that unit, the number the device's table gives
// at its level.
class TM450VolumeUnitE2ETest : public TM450LengthUnitsE2ETest
{
};

TEST_P(TM450VolumeUnitE2ETest, TheMeasuringWindowTellsTheVolumeInTheUnitOfTheTable)
{
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Application")));
        QComboBox* volume = Window->ApplicationFrame()->VolumeUnit_Combobox();
        ASSERT_NO_FATAL_FAILURE(PickWithKeys(volume, 1));
        ASSERT_EQ(volume->currentText(), QStringLiteral("litre"));
        ASSERT_NO_FATAL_FAILURE(ChooseAndSend(GetParam()));
        // The table's levels in millimetres, every number whole in its column as the list paints it (the column
        // less its grid line and the text's margins), also in the larger font a desktop theme gives the list.
        ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Linearization curve")));
        QTest::mouseClick(Window->VMTFrame()->VMT_LekerGomb(), Qt::LeftButton);
        ASSERT_TRUE(WaitIdle());
        QTableWidget* list = Window->VMTFrame()->VMT_TableListView();
        QFont themed = list->font();
        themed.setPointSizeF(themed.pointSizeF() * 1.5);
        list->setFont(themed);
        ASSERT_EQ(list->rowCount(), 3);
        EXPECT_EQ(list->item(2, TVMT_Frame::colInput)->text(), QStringLiteral("6000.000"));
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        for (int column : {int(TVMT_Frame::colInput), int(TVMT_Frame::colOutput)}) {
            const int room = list->columnWidth(column) - (list->showGrid() ? 1 : 0) - 2 * margin;
            for (int row = 0; row < list->rowCount(); ++row)
                EXPECT_LE(list->fontMetrics().horizontalAdvance(list->item(row, column)->text()), room)
                    << list->item(row, column)->text().toStdString() << " in column " << column;
        }
        ASSERT_NO_FATAL_FAILURE(ChooseAndSend(LengthUnits[0]));
        WithSims([&] { ASSERT_EQ(Sim->VolumeUnit(), 41); });
        ASSERT_NO_FATAL_FAILURE(ShowPage(QStringLiteral("Linearization curve")));
        QTest::mouseClick(Window->VMTFrame()->VMT_LekerGomb(), Qt::LeftButton);
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(Window->VMTFrame()->OutputDim(), QStringLiteral("litre"));
    });
    Net->ShowDeviceMeroAblak(0, QRect(0, 0, 0, 0));
    bool polled = false;
    Net->OnPollingDeviceProgress = [&](TObject*, Integer, Integer, TPollingState State) {
        polled = polled || State == TPollingState::DeviceDone;
    };
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    ASSERT_TRUE(WaitFor([&] { return polled; }));
    Net->DevicesPollingStop();
    ASSERT_TRUE(WaitFor([&] { return !Net->GetPollingStateIsProgress(); }));
    ASSERT_TRUE(WaitIdle());
    Net->OnPollingDeviceProgress = nullptr;
    auto* meas = dynamic_cast<QWidget*>(Device()->DeviceMeasWin());
    ASSERT_NE(meas, nullptr);
    // The device's table at its level (the plant's clock stands still): 0 m 0, 3 m 15.99, 6 m 31.98 litres.
    double level = 0;
    WithSims([&] { level = Sim->Variable(0)->Value; });
    ASSERT_GT(level, 0.0);
    ASSERT_LT(level, 6.0);
    const double litres = level * 15.99 / 3;
    auto* tv = meas->findChild<QLabel*>(QStringLiteral("TVStaticText"));
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(tv->text(), QStringLiteral("%1 liter").arg(litres, 0, 'f', 3));
}

INSTANTIATE_TEST_SUITE_P(Millimetres, TM450VolumeUnitE2ETest, testing::Values(LengthUnits[2]), UnitName);

} // namespace TM450LengthUnitsE2ETestFile
