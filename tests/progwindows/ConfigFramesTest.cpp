// The configuration frames of the LN330 and LP330 windows, their bases and the table routines they fill their
// lists with. A frame reports what the user does as (parameter, digit, value) and nothing the window puts in.
#include "controls/MySpinEdit.h"
#include "platform/DateUtils.h"
#include "progwindows/ConfigFrameBases.h"
#include "progwindows/HangTerjedeseSelectForms.h"
#include "progwindows/QelEchoMapFamilyTables.h"
#include "progwindows/StringHolder.h"
#include "progwindows/measureconfigframeU_Lx330.h"
#include "progwindows/measureoptimalizeframeU_Lx330.h"
#include "progwindows/outputsframeU_L_330.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"
#include "trends/ui/GenTrendWinForms.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

// The file's own names, apart from those of the files compiled with it.
namespace ConfigFramesTestFile {

namespace {

// What a frame reported, one line per report: "P<param> d<digit> = <value>".
struct TReports
{
    // Kept in order of arrival, so comparing the whole list also checks the sequence of the
    // reports.
    QStringList Lines;
    TChange_Event Handler()
    {
        // The handler holds this object's address, so the object must stay in place for as long as
        // a frame may call it.
        return [this](TObject*, Byte P, Word D, Single V) {
            Lines << QStringLiteral("P%1 d%2 = %3").arg(P).arg(D).arg(double(V));
        };
    }
};

// Plays a user's choice. QComboBox emits activated only when the user picks a line, so
// setCurrentIndex alone would count as a value put in by code. The index is set first, so that a
// slot reading the box already finds the new line. The signal goes out even if the index stays the
// same.
void Choose(QComboBox* Box, int Index)
{
    Box->setCurrentIndex(Index);
    emit Box->activated(Index);
}

QStringList Items(QComboBox* Box)
{
    QStringList list;
    for (int i = 0; i < Box->count(); ++i)
        list << Box->itemText(i);
    return list;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Table routines

TEST(FrameHelpersTest, ModeAndUnitListsWithTheFixedUnitMarker)
{
    // The first list holds the modes, and list m + 1 holds the units of mode m: mode 2 gets
    // "volume". Where the marker stands, the caller's fixed text is put in and the list ends
    // there, so mode 1 with "m" gives m3 and m, without liter. A list with the marker is disabled,
    // as its unit is not the user's to choose.
    const TMultiStringHolder table{{"modes", {"Distance", "Level", "Volume", "Empty"}},
                                   {"fixed", {FixedUnitMarker}},
                                   {"fixed then more", {"m3", FixedUnitMarker, "liter"}},
                                   {"volume", {"m3", "liter"}},
                                   {"none", {}}};
    struct Case
    {
        int Mode;
        QString FixedText;
        int UnitIndex;
        QStringList Units;
        bool Enabled;
        int Selected;
    } cases[] = {
        {0, "ft", -1, {"ft"}, false, 0},
        {0, "", -1, {}, false, -1},
        {1, "m", -1, {"m3", "m"}, false, 0},
        {2, "m", 1, {"m3", "liter"}, true, 1},
        {3, "m", -1, {}, false, -1},
    };
    QComboBox modes, units;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mode);
        // Both boxes are used for all the rows, so each call must also remove what the last one
        // left: mode 2 leaves two units in an enabled list, and mode 3 must empty and disable it.
        FillModeAndUnitComboBoxes(c.Mode, &table, &modes, &units, 0, c.FixedText, 4, c.UnitIndex);
        EXPECT_EQ(modes.currentIndex(), c.Mode);
        EXPECT_TRUE(modes.isEnabled());
        EXPECT_EQ(Items(&units), c.Units);
        EXPECT_EQ(units.isEnabled(), c.Enabled);
        EXPECT_EQ(units.currentIndex(), c.Selected);
    }
    // A negative unit system leaves both lists as they are.
    FillModeAndUnitComboBoxes(2, &table, &modes, &units, -1, "m", 4, -1);
    // Mode 3 is left from the last row of the table, although this call asked for mode 2.
    EXPECT_EQ(modes.currentIndex(), 3);
    EXPECT_TRUE(Items(&units).isEmpty());
}

TEST(FrameHelpersTest, CascadedListsAndStringHolderFill)
{
    // Laid out as above: the first list fills the upper box, list i + 1 the lower box for system
    // i. System 1 has an empty list, so the lower box is disabled and shows no line.
    const TMultiStringHolder table{{"systems", {"Metric (EU)", "Imperial (US)"}}, {"metric", {"m", "cm"}}, {"us", {}}};
    QComboBox box, sub;
    FillCascadedComboBoxes(0, &table, &box, &sub);
    EXPECT_TRUE(box.isEnabled());
    EXPECT_EQ(Items(&sub), (QStringList{"m", "cm"}));
    EXPECT_EQ(sub.currentIndex(), 0);
    EXPECT_TRUE(sub.isEnabled());
    FillCascadedComboBoxes(1, &table, &box, &sub);
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_FALSE(sub.isEnabled());
    EXPECT_EQ(sub.currentIndex(), -1);

    // With one system there is nothing to choose, so the upper box is disabled; the list for the
    // lower box is absent altogether.
    const TMultiStringHolder single{{"systems", {"Metric (EU)"}}};
    FillCascadedComboBoxes(0, &single, &box, &sub);
    EXPECT_FALSE(box.isEnabled());

    TOwnedPtr<TStringHolder> holder = CreateOwned<TStringHolder>(nullptr);
    int changes = 0;
    holder->OnChange = [&changes](TObject*) { ++changes; };
    // The quotes keep the two words together as one item, and CommaText gives them back.
    holder->SetCommaText(QStringLiteral("\"Level measurement\""));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(holder->Strings(), QStringList{"Level measurement"});
    EXPECT_EQ(holder->CommaText(), "\"Level measurement\"");
    QComboBox modes;
    // Enabled beforehand, so the disabled state checked below must come from the fill with its
    // single line.
    modes.setEnabled(true);
    FillComboBoxFromStringHolder(0, holder.get(), &modes);
    EXPECT_EQ(modes.currentText(), "Level measurement");
    EXPECT_FALSE(modes.isEnabled());
}

TEST(FrameHelpersTest, PicturesAndTimeStamps)
{
    const QStringList names = {"TartalyKep_00", "TartalyKep_10", "TartalyKep_20", "TartalyKep_30", "TartalyKep_40"};
    for (int shape = 0; shape < 5; ++shape)
        EXPECT_EQ(GetTankPictureResourceName(shape), names[shape]);
    // A shape outside 0 to 4 gives an empty name on either side, not the nearest picture.
    EXPECT_EQ(GetTankPictureResourceName(5), "");
    EXPECT_EQ(GetTankPictureResourceName(-1), "");

    QLabel image;
    image.setText("untouched");
    // Shape 7 has no picture, so the load fails, and a failed load must leave the label's content
    // alone instead of blanking it.
    EXPECT_FALSE(LoadBitmapResourceToImage(&image, GetTankPictureResourceName(7)));
    EXPECT_EQ(image.text(), "untouched");
    for (const QString& name : names)
        EXPECT_TRUE(LoadBitmapResourceToImage(&image, name)) << name.toStdString();
    // Every other picture the frames and windows name is carried too.
    QStringList others = {"Lx330ReleFunkcio_00", "Lx330ReleFunkcio_03", "Lx330MeresiTartomanyKep",
                          "PharshallCsatornaKepek_00_08", "DevicePicture_LN330", "DevicePicture_LP330",
                          "DevicePicture_Y310", "DevicePicture_TM450", "TM450TartalyKep"};
    // The number is padded to two digits, so 9 asks for PharshallCsatornaKepek_09.
    for (int i = 9; i <= 20; ++i)
        others << QStringLiteral("PharshallCsatornaKepek_%1").arg(i, 2, 10, QLatin1Char('0'));
    for (const QString& name : others)
        EXPECT_TRUE(LoadBitmapResourceToImage(&image, name)) << name.toStdString();

    // 678 ms would round up to second 46; the expected 45 shows that the milliseconds are cut off.
    const TDateTime stamp = EncodeDateTime(2024, 2, 29, 12, 30, 45, 678);
    EXPECT_DOUBLE_EQ(ClearMilliSecondsOfDateTime(stamp), EncodeDateTime(2024, 2, 29, 12, 30, 45, 0));
}

// ---------------------------------------------------------------------------------------------------------
// The application frame (the LN330 and LP330 windows place the base itself)

struct ApplicationFrameTest : ::testing::Test
{
    void SetUp() override
    {
        frame = CreateOwned<TApplication_Frame>(nullptr);
        modes = CreateOwned<TStringHolder>(nullptr);
        modes->SetStrings(Lx330OperatingModes());
        // The tables go in before the handlers are connected, so nothing that filling the lists
        // might report gets into the lines.
        frame->SetCalcSystemAndEngUnitsTable(&table);
        frame->SetOperatingModeTable(modes.get());
        frame->OnChangeParamValue = reports.Handler();
        // The unit and system events write to the same list as the parameter reports, so the order
        // between the three kinds can be checked too.
        frame->OnChangeEngineeringUnit = [this](TObject*, Integer Code, const QString& Unit) {
            reports.Lines << QStringLiteral("unit %1 %2").arg(Code).arg(Unit);
        };
        frame->OnChangeCalcSystemMode = [this](TObject*, bool Metric) {
            reports.Lines << (Metric ? QStringLiteral("metric") : QStringLiteral("imperial"));
        };
    }

    // The frame is given this table's address. Declared before the frame, the table is destroyed
    // after it.
    TMultiStringHolder table = Lx330CalcSystemTable();
    TOwnedPtr<TApplication_Frame> frame;
    TOwnedPtr<TStringHolder> modes;
    TReports reports;
};

TEST_F(ApplicationFrameTest, ACalculationSystemReportsItsUnitBeforeItselfAndTheSwitchLast)
{
    Choose(frame->CalculationSystem_ComboBox(), 1);
    // The new system refills the unit list and takes its first line, ft. That unit is announced
    // and reported as digit 2, then the system as digit 3, and the window hears of the switch when
    // both values are out.
    EXPECT_EQ(reports.Lines, (QStringList{"unit 0 ft", "P0 d2 = 0", "P0 d3 = 1", "imperial"}));
    EXPECT_EQ(frame->Mertekegyseg(), "ft");
    reports.Lines.clear();
    Choose(frame->EngineeringUnits_ComboBox(), 1);
    // A unit chosen alone sends neither digit 3 nor the switch.
    EXPECT_EQ(reports.Lines, (QStringList{"unit 1 inch", "P0 d2 = 1"}));

    // A system whose unit list is empty: no unit, but the system still goes out.
    TMultiStringHolder noUnits{{"systems", {"Metric (EU)", "Imperial (US)"}}, {"metric", {"m"}}};
    frame->SetCalcSystemAndEngUnitsTable(&noUnits);
    reports.Lines.clear();
    Choose(frame->CalculationSystem_ComboBox(), 1);
    // No unit line can be selected, so digit 2 is left out rather than reported as -1.
    EXPECT_EQ(reports.Lines, (QStringList{"P0 d3 = 1", "imperial"}));
    EXPECT_FALSE(frame->EngineeringUnits_ComboBox()->isEnabled());
    EXPECT_EQ(frame->EngineeringUnits_ItemIndex(), -1);
}

TEST_F(ApplicationFrameTest, ValuesPutInAreNotReportedAsEdits)
{
    frame->SetOperatingMode_ItemIndex(0);
    frame->SetCalculationSystem_ItemIndex(1);
    // Setting the system fills the unit list but gives no unit text. The text stays empty until
    // the unit's own setter runs, so code that puts both in has to set the system first and then
    // the unit.
    EXPECT_EQ(frame->Mertekegyseg(), "");
    EXPECT_TRUE(reports.Lines.isEmpty());
    // The unit's text goes to the window, the parameter list hears nothing.
    frame->SetEngineeringUnits_ItemIndex(1);
    EXPECT_EQ(reports.Lines, QStringList{"unit 1 inch"});
    EXPECT_EQ(frame->Mertekegyseg(), "inch");

    // One operating mode: the list stays disabled; clearing the permission disables it whatever it holds.
    EXPECT_FALSE(frame->OperatingMode_ComboBox()->isEnabled());
    // With two modes the list becomes enabled, so the disabled state after the next call can only
    // come from the permission.
    TOwnedPtr<TStringHolder> two = CreateOwned<TStringHolder>(nullptr);
    two->SetStrings(Y310OperatingModes());
    frame->SetOperatingModeTable(two.get());
    EXPECT_TRUE(frame->OperatingMode_ComboBox()->isEnabled());
    frame->SetMukodesiModChangeEnabled(false);
    EXPECT_FALSE(frame->OperatingMode_ComboBox()->isEnabled());
}

// A calculation system never read: both lists show no line and report nothing, while the frame keeps the system
// and unit it filled the unit list and the unit text from, for the window that derives more from them; a unit chosen
// keeps the system, a system chosen or shown again ends it.
TEST_F(ApplicationFrameTest, UnitsNotReadShowNoLineAndKeepWhatTheListsWereFilledFrom)
{
    // Index 1 is used for both, so that the kept values differ from the -1 the lists will show and
    // from a first line.
    frame->SetCalculationSystem_ItemIndex(1);
    frame->SetEngineeringUnits_ItemIndex(1);
    reports.Lines.clear();
    frame->ShowUnitsNotRead();
    EXPECT_EQ(frame->CalculationSystem_ComboBox()->currentIndex(), -1);
    EXPECT_EQ(frame->EngineeringUnits_ComboBox()->currentIndex(), -1);
    EXPECT_EQ(frame->CalculationSystem_ComboBox()->currentText(), "");
    EXPECT_TRUE(reports.Lines.isEmpty());
    // From here the getters and the boxes disagree on purpose: the getters answer with the kept
    // indexes, while the boxes have no current line.
    EXPECT_EQ(frame->CalculationSystem_ItemIndex(), 1);
    EXPECT_EQ(frame->EngineeringUnits_ItemIndex(), 1);
    EXPECT_EQ(frame->Mertekegyseg(), "inch");
    EXPECT_EQ(Items(frame->EngineeringUnits_ComboBox()), (QStringList{"ft", "inch"})) << "the imperial units stay";
    // The second call finds -1 in both boxes and must not store it over the kept 1.
    frame->ShowUnitsNotRead();
    EXPECT_EQ(frame->CalculationSystem_ItemIndex(), 1) << "shown none twice";

    Choose(frame->EngineeringUnits_ComboBox(), 0);
    EXPECT_EQ(reports.Lines, (QStringList{"unit 0 ft", "P0 d2 = 0"}));
    EXPECT_EQ(frame->CalculationSystem_ItemIndex(), 1) << "a unit chosen keeps the system";
    EXPECT_EQ(frame->CalculationSystem_ComboBox()->currentIndex(), -1);

    frame->ShowUnitsNotRead();
    // Choosing a system ends the state: the unit list is refilled with the metric units, and its
    // first line, m, replaces the kept unit.
    Choose(frame->CalculationSystem_ComboBox(), 0);
    EXPECT_EQ(frame->CalculationSystem_ItemIndex(), 0);
    EXPECT_EQ(frame->EngineeringUnits_ItemIndex(), 0);
    EXPECT_EQ(frame->EngineeringUnits_ComboBox()->currentText(), "m");

    frame->ShowUnitsNotRead();
    frame->SetCalculationSystem_ItemIndex(1);
    EXPECT_EQ(frame->CalculationSystem_ComboBox()->currentText(), "Imperial (US)") << "a system read shows again";
    EXPECT_EQ(frame->EngineeringUnits_ComboBox()->currentIndex(), 0);
}

// ---------------------------------------------------------------------------------------------------------
// The Lx330 frames

struct Lx330FramesTest : ::testing::Test
{
    void SetUp() override
    {
        config = CreateOwned<TMeasureConfigFrame_Lx330>(nullptr);
        outputs = CreateOwned<TOutputsFrame_LCLP>(nullptr);
        optimize = CreateOwned<TMeasureOptimalizeFrame_Lx330>(nullptr);
        config->SetMeresModNum(Lx330MeresModNum);
        config->SetMeresiModAndMeasureUnitItemsTable(&modeTable);
        // The casts are needed because a braced list in a range-for must have one element type.
        // The three frames share one handler, so a report from a frame that should stay silent
        // shows up in the same lines.
        for (TConfigFrame* frame : {static_cast<TConfigFrame*>(config.get()), static_cast<TConfigFrame*>(outputs.get()),
                                    static_cast<TConfigFrame*>(optimize.get())})
            frame->OnChangeParamValue = reports.Handler();
    }
    template <class T>
    static T* Child(QWidget* Frame, const char* Name)
    {
        // Controls are found by Qt object name and by type, so renaming one in the form or
        // changing its class makes this check fail with the name looked for.
        T* child = Frame->findChild<T*>(QString::fromLatin1(Name));
        EXPECT_NE(child, nullptr) << Name;
        return child;
    }

    // The second volume unit is built from this text: it comes back as liter\tons in mode 3 and as
    // liter/time in mode 5.
    TMultiStringHolder modeTable = Lx330MeasureModeTable(QStringLiteral("liter"));
    TOwnedPtr<TMeasureConfigFrame_Lx330> config;
    TOwnedPtr<TOutputsFrame_LCLP> outputs;
    TOwnedPtr<TMeasureOptimalizeFrame_Lx330> optimize;
    TReports reports;
};

TEST_F(Lx330FramesTest, EveryControlReportsItsParameterDigitAndValue)
{
    struct ComboCase
    {
        QWidget* Frame;
        const char* Name;
        int Index;
        QString Report;
    };
    const ComboCase combos[] = {
        {config.get(), "BargraphMode_Combobox", 1, "P1 d2 = 1"},
        {config.get(), "TemperatureMod_Combobox", 1, "P2 d1 = 1"},
        {config.get(), "TimeMode_Combobox", 2, "P2 d3 = 2"},
        {config.get(), "Rounding_Combobox", 5, "P3 d1 = 5"},
        {outputs.get(), "ErrorIndication_Combobox", 2, "P12 d1 = 2"},
        {outputs.get(), "ReleImpulzusArany_Combobox", 4, "P16 d1 = 4"},
        {optimize.get(), "Damping_Combobox", 9, "P20 d1 = 9"},
        {optimize.get(), "DomeTopTankCompensation_Combobox", 1, "P22 d1 = 1"},
        {optimize.get(), "RezsuSzog_Combobox", 2, "P23 d1 = 2"},
        {optimize.get(), "TargetTrackingSpeed_Combobox", 1, "P24 d1 = 1"},
        {optimize.get(), "EchoException_Combobox", 2, "P25 d1 = 2"},
        {optimize.get(), "EchoLossHandling_Combobox", 4, "P28 d1 = 4"},
    };
    for (const ComboCase& c : combos) {
        reports.Lines.clear();
        Choose(Child<QComboBox>(c.Frame, c.Name), c.Index);
        EXPECT_EQ(reports.Lines, QStringList{c.Report}) << c.Name;
    }
    // A number typed in is the whole parameter and goes out as digit 0, while the lists above each
    // report one digit, from 1 to 3, of a parameter they may share: P2 has two of them.
    struct SpinCase
    {
        QWidget* Frame;
        const char* Name;
        int Param;
    };
    const SpinCase spins[] = {
        {config.get(), "MaximalisMeresiTavolsagSpinEdit", 4}, {config.get(), "MinimalisMeresiTavolsagSpinEdit", 5},
        {config.get(), "TavoliBlokkolasSpinEdit", 6},         {outputs.get(), "RogzitettKimenetiAram_SpinEdit", 8},
        {outputs.get(), "OutputValueFor4mA_SpinEdit", 10},    {outputs.get(), "OutputValueFor20mA_SpinEdit", 11},
        {outputs.get(), "ReleParameter_MeghuzasiErtek_SpinEdit", 14},
        {outputs.get(), "ReleParameter_ElengedesiErtek_SpinEdit", 15},
        {optimize.get(), "LevelElevationRate_SpinEdit", 26},  {optimize.get(), "LevelDescentRate_SpinEdit", 27},
        {optimize.get(), "DistanceObject1_SpinEdit", 29},     {optimize.get(), "DistanceObject2_SpinEdit", 30},
        {optimize.get(), "SoundVelocityAt20C_SpinEdit", 31},  {optimize.get(), "ManualEechoSelection_SpinEdit", 33},
        {optimize.get(), "SpecificGravity_SpinEdit", 32},
    };
    for (const SpinCase& c : spins) {
        reports.Lines.clear();
        // Setting the control's own value counts as the user's edit and is reported; the frame's
        // property setters in the next test stay silent. 12.5 has an exact Single form, so the
        // text shows no rounding.
        Child<TMySpinEdit>(c.Frame, c.Name)->SetValue(12.5);
        EXPECT_EQ(reports.Lines, QStringList{QStringLiteral("P%1 d0 = 12.5").arg(c.Param)}) << c.Name;
    }
    // The getters return what the loops above left in the controls.
    EXPECT_FLOAT_EQ(outputs->OutputValueFor4mA(), 12.5f);
    EXPECT_EQ(outputs->ErrorIndication_ItemIndex(), 2);
}

TEST_F(Lx330FramesTest, PropertySettersReportNothing)
{
    // The order matters: the system and the mode decide which units the list holds, and the unit
    // index then selects one of them. In mode 3 of system 0, index 1 is the liter line checked
    // below.
    config->SetMertekEgysegRendszerType(0);
    config->SetMeasurementModeIndex(3);
    config->SetMeasureUnitIndex(1);
    config->SetBargraphMode_ItemIndex(1);
    config->SetTimeMode_ItemIndex(1);
    config->SetTemperatureMode_ItemIndex(1);
    config->SetRounding_ItemIndex(2);
    config->SetP4_Value(10);
    config->SetP5_Value(0.5f);
    config->SetP6_Value(9);
    outputs->SetFixOutputCurrent(12);
    outputs->SetOutputValueFor4mA(1);
    outputs->SetOutputValueFor20mA(9);
    outputs->SetErrorIndication_ItemIndex(1);
    outputs->SetRelayFunction_ItemIndex(0);
    outputs->SetRelayMeghuzasiErtek(3);
    outputs->SetRelayElengedesiErtek(2);
    outputs->SetRelayImpulzusArany(1);
    optimize->SetDampingTime(3);
    optimize->SetDomeTopTankCompensation_ItemIndex(1);
    optimize->SetTartgetTrackingSpeed_ItemIndex(2);
    optimize->SetEchoException_ItemIndex(1);
    optimize->SetEchoLossHandling_ItemIndex(3);
    optimize->SetLevelElevationRate(1.5f);
    optimize->SetLevelDescentRate(2.5f);
    optimize->SetDistanceObject1(4);
    optimize->SetSoundVelocityAt20C(343.1f);
    optimize->SetManualEchoSelection(2);
    optimize->SetSpecificGravity(1.2f);
    // The lines were never cleared, so this covers all the setters at once, including those that
    // refill another list on the way.
    EXPECT_TRUE(reports.Lines.isEmpty()) << reports.Lines.join(", ").toStdString();
    EXPECT_EQ(config->MeasurementModeIndex(), 3);
    EXPECT_EQ(config->MeasureUnitIndex(), 1);
    EXPECT_EQ(config->MeasurementUnit_Combobox()->currentText(), "liter\\tons");
    EXPECT_FLOAT_EQ(outputs->RelayMeghuzasiErtek(), 3);
    EXPECT_EQ(optimize->Damping_Combobox()->currentIndex(), 3);
    EXPECT_FLOAT_EQ(optimize->SoundVelocityAt20C(), 343.1f);
}

TEST_F(Lx330FramesTest, AModeWithUnitsReportsItsUnitFirstAndFixedOrEmptyUnitsAsTheTablesSay)
{
    config->SetMertekEgysegRendszerType(0);
    // This text is what the fixed unit marker stands for: the unit list of mode 1 shows it as its
    // only line.
    config->SetMertekegyseg("cm");
    QComboBox* mode = config->MeasurementMode_ComboBox();
    QComboBox* unit = config->MeasurementUnit_Combobox();
    QStringList modesSeen;
    config->OnMeasureModeIndexChange = [&modesSeen](TObject*, Integer M) { modesSeen << QString::number(M); };
    // A new mode refills the unit list from its first line, so unit 0 is reported before the mode.
    // Mode 1 does this too, although its single fixed unit cannot be changed. Mode 2 has no units,
    // so it reports nothing but itself.
    struct Case
    {
        int Mode;
        QStringList Reports;
        QStringList Units;
        bool UnitEnabled;
    } cases[] = {
        {3, {"P2 d2 = 0", "P1 d1 = 3"}, {"m3\\tons", "liter\\tons"}, true},
        {5, {"P2 d2 = 0", "P1 d1 = 5"}, {"m3/time", "liter/time"}, true},
        {1, {"P2 d2 = 0", "P1 d1 = 1"}, {"cm"}, false},
        {2, {"P1 d1 = 2"}, {}, false},
    };
    for (const Case& c : cases) {
        reports.Lines.clear();
        Choose(mode, c.Mode);
        EXPECT_EQ(reports.Lines, c.Reports) << c.Mode;
        EXPECT_EQ(Items(unit), c.Units) << c.Mode;
        EXPECT_EQ(unit->isEnabled(), c.UnitEnabled) << c.Mode;
    }
    // The mode is announced once per choice, also for mode 2 with its empty unit list.
    EXPECT_EQ(modesSeen, (QStringList{"3", "5", "1", "2"}));
}

TEST_F(Lx330FramesTest, VolumeAndFlowUnitTexts)
{
    // In mode 3 the density decides between volume and mass: with the first imperial unit, 0 gives
    // ft3 and 1.0 gives lb (pound); the second metric unit with 0.7 gives tons. In mode 5 the time
    // index supplies the second half of the text, 1 for min and 3 for day, and the unit stays a
    // volume even with density 1.0.
    struct Case
    {
        int System;
        int Mode;
        int Unit;
        Single Density;
        int Time;
        QString Text;
    } cases[] = {
        {1, 3, 0, 1.0f, 0, "lb (pound)"}, {1, 3, 0, 0.0f, 0, "ft3"},  {0, 3, 1, 0.7f, 0, "tons"},
        {0, 5, 0, 0.0f, 1, "m3/min"},     {1, 5, 1, 1.0f, 3, "gallon/day"}, {0, 1, 0, 1.0f, 0, "m"},
    };
    for (const Case& c : cases) {
        // The frame keeps its state from row to row, so each row sets all five values. A density
        // of 1.0 left from the first row would turn the ft3 of the second into pounds. The unit
        // comes after the system and mode that fill its list.
        config->SetMertekEgysegRendszerType(c.System);
        config->SetMeasurementModeIndex(c.Mode);
        config->SetMeasureUnitIndex(c.Unit);
        config->SetTimeMode_ItemIndex(c.Time);
        config->SetSpecificGravity(c.Density);
        EXPECT_EQ(config->VolumeMassMertekegyseg(), c.Text) << c.Mode << " " << c.Unit;
    }
}

TEST_F(Lx330FramesTest, ANewDensityReReportsTheUnitOnlyWhenItDiffers)
{
    config->SetMertekEgysegRendszerType(0);
    config->SetMeasurementModeIndex(3);
    config->SetMeasureUnitIndex(1);
    // An exception to the silent setters: the meaning of the unit line depends on the density, so
    // a new density sends out the unit index again, although it is still 1.
    config->SetSpecificGravity(1.5f);
    EXPECT_EQ(reports.Lines, QStringList{"P2 d2 = 1"});
    config->SetSpecificGravity(1.5f);
    EXPECT_EQ(reports.Lines.size(), 1);

    // The user's density: stored and announced when new, then P32.
    QStringList announced;
    optimize->OnChangeSpecificGravity = [&announced](TObject*, Single V) { announced << QString::number(double(V)); };
    reports.Lines.clear();
    // The second edit sets the value already there, so neither the announcement nor P32 is
    // repeated.
    optimize->SpecificGravity_SpinEdit()->SetValue(0.8);
    optimize->SpecificGravity_SpinEdit()->SetValue(0.8);
    EXPECT_EQ(announced, QStringList{"0.8"});
    EXPECT_EQ(reports.Lines, QStringList{"P32 d0 = 0.8"});
    // The property always announces, also an unchanged value, and reports nothing.
    reports.Lines.clear();
    optimize->SetSpecificGravity(0.8f);
    EXPECT_EQ(announced.size(), 2);
    EXPECT_TRUE(reports.Lines.isEmpty());
}

TEST_F(Lx330FramesTest, RelayFunctionsEnableTheirFieldsAndReportTheRelayValuesFirst)
{
    QComboBox* function = outputs->RelayFunction_Combobox();
    // EN covers the two relay value fields. Function 0 uses both, function 3 only the pulse rate,
    // and 1 and 2 use none of them. The picture of function 0 must be gone again in the next row,
    // as 1 and 2 have none.
    struct Case
    {
        int Function;
        bool EN, Pulse, Picture;
    } cases[] = {{0, true, false, true}, {1, false, false, false}, {2, false, false, false}, {3, false, true, true}};
    outputs->SetRelayImpulzusArany(2);
    for (const Case& c : cases) {
        outputs->SetRelayFunction_ItemIndex(c.Function);
        EXPECT_EQ(outputs->ReleParameter_MeghuzasiErtek_SpinEdit()->isEnabled(), c.EN) << c.Function;
        EXPECT_EQ(outputs->ReleParameter_ElengedesiErtek_SpinEdit()->isEnabled(), c.EN) << c.Function;
        EXPECT_EQ(outputs->ReleImpulzusArany_Combobox()->isEnabled(), c.Pulse) << c.Function;
        EXPECT_EQ(!outputs->ReleyOutputImage()->pixmap().isNull(), c.Picture) << c.Function;
    }
    // Running through the four functions by the setter must not send any of the values it enables
    // or disables.
    EXPECT_TRUE(reports.Lines.isEmpty());

    outputs->SetRelayMeghuzasiErtek(4);
    outputs->SetRelayElengedesiErtek(3);
    outputs->SetRelayImpulzusArany(2);
    Choose(function, 3);
    // The function goes out last, when the values it works with have been sent. P15 and P14 are
    // included although function 3 disables their fields.
    EXPECT_EQ(reports.Lines, (QStringList{"P16 d1 = 2", "P15 d0 = 3", "P14 d0 = 4", "P13 d1 = 3"}));
    reports.Lines.clear();
    // Level control clears the pulse rate: it is not reported.
    Choose(function, 0);
    EXPECT_EQ(reports.Lines, (QStringList{"P15 d0 = 3", "P14 d0 = 4", "P13 d1 = 0"}));
    // -1 means that no pulse rate is chosen, which is why P16 is missing above.
    EXPECT_EQ(outputs->RelayImpulzusArany(), -1);
}

// ---------------------------------------------------------------------------------------------------------
// The sound-velocity table

TEST(SoundVelocityDialogTest, SelectsByValueInEitherUnit)
{
    TOwnedPtr<THangTerjedeseSelectForm> form = CreateOwned<THangTerjedeseSelectForm>(nullptr);
    QTreeWidget* list = form->HangTerjedeseListView();
    // Stops the test on a wrong count, since the rows 22 and 13 read next would not exist in a
    // shorter list.
    ASSERT_EQ(list->topLevelItemCount(), 23);
    EXPECT_EQ(list->topLevelItem(22)->text(0), "Sulphur hexafluoride");
    EXPECT_EQ(list->topLevelItem(13)->text(2), "994.5");

    form->SetSelectedValue(340.8f);
    EXPECT_EQ(list->selectedItems().value(0)->text(0), "Acetylene");
    EXPECT_FLOAT_EQ(form->GetSelectedValue(), 340.8f);
    // For this value the dialog falls back to the first row instead of selecting none.
    form->SetSelectedValue(1.0f);
    EXPECT_EQ(list->indexOfTopLevelItem(list->selectedItems().value(0)), 0);

    form->SetDisplayMeterMode(false);
    EXPECT_EQ(list->headerItem()->text(2), "Sound Velocity[ft/s]");
    // 340.8 m/s is about 1118.11 ft/s. This product starts from the double 340.8 and the one
    // checked below from the Single 340.8f, so the two may differ in the last bit, and the row
    // must still be found.
    form->SetSelectedValue(Single(340.8 * THangTerjedeseSelectForm::FeetPerMeter));
    EXPECT_EQ(list->selectedItems().value(0)->text(0), "Acetylene");
    // Compared exactly: the Single is widened to double, multiplied there and narrowed once at the
    // end. Multiplying in Single could give another last bit.
    EXPECT_EQ(form->GetSelectedValue(), Single(double(340.8f) * 3.2808398950131233596));
    list->clearSelection();
    // -1 stands for no selection. A caller has to test for it before using the result as a
    // velocity.
    EXPECT_EQ(form->GetSelectedValue(), -1);
    EXPECT_FALSE(form->OkGomb()->isEnabled());
}

TEST(SoundVelocityDialogTest, TheFrameTakesTheChosenGasAndNeverMinusOne)
{
    TOwnedPtr<TMeasureOptimalizeFrame_Lx330> frame = CreateOwned<TMeasureOptimalizeFrame_Lx330>(nullptr);
    TReports reports;
    frame->OnChangeParamValue = reports.Handler();
    frame->SetSoundVelocityAt20C(340.8f);
    frame->SetCalcSystemType(1);
    EXPECT_EQ(frame->SoundVelocityUnitLabel()->text(), "ft");
    EXPECT_EQ(frame->SpecificGravity_Label()->text(), "lb/ft3");
    // An answer must be registered before the click that opens the dialog, because it runs while
    // the dialog is open.
    TScriptedDialogs dialogs;
    // Imperial: the table shows ft/s; choosing Helium gives its velocity in ft/s.
    dialogs.AnswerModal([](TCustomForm* Form) {
        auto* form = static_cast<THangTerjedeseSelectForm*>(Form);
        EXPECT_FALSE(form->DisplayMeterMode());
        QTreeWidgetItem* helium = form->HangTerjedeseListView()->topLevelItem(13);
        form->HangTerjedeseListView()->setCurrentItem(helium);
        // The button itself closes the dialog with its result, so this answer returns mrNone and
        // adds none of its own.
        form->OkGomb()->click();
        return mrNone;
    });
    frame->HangTerjedesSpeedGombClick();
    // 994.5 * 3.28084 is about 3262.795. The value also passes through the spin edit, hence the
    // small tolerance in the comparison.
    const Single helium = Single(double(994.5f) * THangTerjedeseSelectForm::FeetPerMeter);
    EXPECT_NEAR(frame->SoundVelocityAt20C(), helium, 0.001);
    ASSERT_EQ(reports.Lines.size(), 1);
    EXPECT_TRUE(reports.Lines[0].startsWith("P31 d0 = 3262.7")) << reports.Lines[0].toStdString();

    // Without a chosen gas "Ok" cannot be pressed; closing leaves the velocity as it was.
    reports.Lines.clear();
    dialogs.AnswerModal([](TCustomForm* Form) {
        auto* form = static_cast<THangTerjedeseSelectForm*>(Form);
        // The selection has to be cleared by hand, as the dialog opens with a row selected for the
        // current velocity.
        form->HangTerjedeseListView()->clearSelection();
        EXPECT_FALSE(form->OkGomb()->isEnabled());
        // Qt ignores click() on a disabled button. The mrOk returned below then closes the dialog
        // as accepted with nothing selected, which is the case where the frame could take -1 as a
        // velocity.
        form->OkGomb()->click();
        return mrOk;
    });
    frame->HangTerjedesSpeedGombClick();
    EXPECT_TRUE(reports.Lines.isEmpty());
    // The frame keeps no pointer to the dialog once it is closed.
    EXPECT_EQ(frame->HangTerjedeseSelectForm(), nullptr);
    // Both clicks opened only the dialogs answered here; no message or other window came up beside
    // them.
    EXPECT_TRUE(dialogs.Unexpected().isEmpty());
}

} // namespace ConfigFramesTestFile
