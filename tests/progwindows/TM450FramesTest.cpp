// The TM450's frames: generator mode "Off" disables the current values, choosing the same mode again
// does nothing, the units of the output values follow the generator mode, the 4 mA and 20 mA values limit
// each other after the user's edits, the dead zone limits the detection delay, the tank picture carries its
// captions whole, and the threshold frame's "Modify"/"Save" button opens the value only when the window
// allows it; the application frame's volume-unit
// list is always a volume mode's and its optional unit; the linearisation page's switch and its transfer of
// ticked rows.
#include "progwindows/applicationframeU_TM450.h"
#include "progwindows/measureconfigframeU_TM450.h"
#include "progwindows/measureoptimalizeframeU_TM450.h"
#include "progwindows/outputsframeU_TM450.h"
#include "progwindows/thresholdfrmU_TM450.h"
#include "progwindows/vmtlistframeU_TM450.h"

#include "controls/MySpinEdit.h"
#include "progwindows/StringHolder.h"
#include "service/VMTContainer.h"

#include <QAction>
#include <QTest>
#include <QLineEdit>
#include <QTableWidget>
#include <QApplication>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// The file's own names, apart from those of the files compiled with it.
namespace TM450FramesTestFile {

namespace {

// List 0 the modes, then per calculation system (metric, imperial) the units of the five modes.
TMultiStringHolder ModeTable()
{
    const QStringList modes = {"Off", "Level", "Distance", "Volume", "Ullage Volume"};
    const QStringList metric = {"m3", "litre", "m3/h", "kg", "tons"};
    const QStringList imperial = {"ft3", "US gallon", "bbl", "ft3/h", "US tons", "litre"};
    return TMultiStringHolder({{"Modes", modes},
                               {"M0", {}},
                               {"M1", {}},
                               {"M2", {}},
                               {"M3", metric},
                               {"M4", metric},
                               {"I0", {}},
                               {"I1", {}},
                               {"I2", {}},
                               {"I3", imperial},
                               {"I4", imperial}});
}

struct TReports
{
    std::vector<std::pair<int, float>> Params;
    QStringList VolUnits;
    void Bind(TOutputsFrame_TM450* Frame)
    {
        Frame->OnChangeParamValue = [this](TObject*, Byte P, Word, Single V) { Params.push_back({P, V}); };
        Frame->OnVolUnitChange = [this](TObject*, const QString& Unit, Integer) { VolUnits << Unit; };
    }
};

void Choose(QComboBox* Box, int Index)
{
    Box->setCurrentIndex(Index);
    emit Box->activated(Index);
}

} // namespace

TEST(TM450OutputsFrame, GeneratorModeDecidesTheValuesAndTheirUnit)
{
    const TMultiStringHolder table = ModeTable();
    TOwnedPtr<TOutputsFrame_TM450> frame = CreateOwned<TOutputsFrame_TM450>(nullptr);
    frame->SetMeresModNum(5);
    frame->SetMeresiModAndMeasureUnitItemsTable(&table);
    frame->SetMertekegyseg(QStringLiteral("mm"));
    TReports reports;
    reports.Bind(frame.get());

    struct TCase
    {
        int Mode;
        bool ValuesOn;
        bool UnitBoxOn;
        QString Unit;
    };
    const std::vector<TCase> cases = {
        {0, false, false, "mm"}, {1, true, false, "mm"}, {2, true, false, "mm"},
        {3, true, true, "m3"},   {4, true, true, "m3"},
    };
    for (const TCase& c : cases) {
        reports.Params.clear();
        Choose(frame->CurrenGeneratorMode_ComboBox(), c.Mode);
        EXPECT_EQ(frame->OutputValueFor4mA_SpinEdit()->isEnabled(), c.ValuesOn) << c.Mode;
        EXPECT_EQ(frame->OutputValueFor20mA_SpinEdit()->isEnabled(), c.ValuesOn) << c.Mode;
        EXPECT_EQ(frame->MeasurementUnit_Combobox()->isEnabled(), c.UnitBoxOn) << c.Mode;
        EXPECT_EQ(frame->OutputValueFor20mA_UnitLabel()->text(), c.Unit) << c.Mode;
        ASSERT_FALSE(reports.Params.empty());
        EXPECT_EQ(reports.Params.back(), (std::pair<int, float>{11, float(c.Mode)})) << c.Mode;
    }
    // Another volume unit shows in the labels and is reported as parameter 2.
    Choose(frame->MeasurementUnit_Combobox(), 1);
    EXPECT_EQ(frame->OutputValueFor4mA_UnitLabel()->text(), "litre");
    EXPECT_EQ(reports.Params.back(), (std::pair<int, float>{2, 1.0f}));

    // The same mode set again by the window changes nothing and reports nothing.
    reports.Params.clear();
    reports.VolUnits.clear();
    frame->SetCurrentGeneratorMode_ItemIndex(4);
    EXPECT_TRUE(reports.Params.empty());
    EXPECT_TRUE(reports.VolUnits.isEmpty());
    EXPECT_EQ(frame->MeasurementUnit_Combobox()->currentText(), "litre");
    // Another mode set by the window is shown, not reported.
    frame->SetCurrentGeneratorMode_ItemIndex(0);
    EXPECT_FALSE(frame->OutputValueFor4mA_SpinEdit()->isEnabled());
    EXPECT_TRUE(reports.Params.empty());
}

TEST(TM450OutputsFrame, The4And20mAValuesLimitEachOther)
{
    const TMultiStringHolder table = ModeTable();
    TOwnedPtr<TOutputsFrame_TM450> frame = CreateOwned<TOutputsFrame_TM450>(nullptr);
    frame->SetMeresModNum(5);
    frame->SetMeresiModAndMeasureUnitItemsTable(&table);
    frame->SetCurrentGeneratorMode_ItemIndex(1);
    TReports reports;
    reports.Bind(frame.get());

    frame->OutputValueFor4mA_SpinEdit()->SetValue(250);
    EXPECT_EQ(frame->OutputValueFor20mA_SpinEdit()->MinValue(), 250);
    EXPECT_EQ(reports.Params.back(), (std::pair<int, float>{16, 250.0f}));
    frame->OutputValueFor20mA_SpinEdit()->SetValue(1800);
    EXPECT_EQ(frame->OutputValueFor4mA_SpinEdit()->MaxValue(), 1800);
    EXPECT_EQ(frame->OutputMaxValueFor4mA(), 1800);
    EXPECT_EQ(reports.Params.back(), (std::pair<int, float>{17, 1800.0f}));

    // Values put in by the window are not reported and move no limit.
    reports.Params.clear();
    frame->SetOutputValueFor4mA(100);
    EXPECT_TRUE(reports.Params.empty());
    EXPECT_EQ(frame->OutputValueFor20mA_SpinEdit()->MinValue(), 250);

    // The error delay is for the 22 mA indication only.
    Choose(frame->ErrorIndication_Combobox(), 1);
    EXPECT_TRUE(frame->ErrorDelay_ComboBox()->isEnabled());
    EXPECT_EQ(reports.Params.back(), (std::pair<int, float>{12, 1.0f}));
    Choose(frame->ErrorIndication_Combobox(), 0);
    EXPECT_FALSE(frame->ErrorDelay_ComboBox()->isEnabled());
}

TEST(TM450MeasureConfigFrame, DeadZoneLimitsTheDetectionDelayAndTheTankHeightIsAnnounced)
{
    TOwnedPtr<TMeasureConfigFrame_TM450> frame = CreateOwned<TMeasureConfigFrame_TM450>(nullptr);
    std::vector<std::pair<int, float>> params;
    std::vector<float> heights;
    frame->OnChangeParamValue = [&](TObject*, Byte P, Word, Single V) { params.push_back({P, V}); };
    frame->OnTankHeightChanged = [&](TObject*, Single H) { heights.push_back(H); };

    frame->MinimalisMeresiTavolsagSpinEdit()->SetValue(400);
    EXPECT_EQ(frame->KozeliBlokkolasSpinEdit()->MaxValue(), 400);
    ASSERT_FALSE(params.empty());
    EXPECT_EQ(params.back(), (std::pair<int, float>{6, 400.0f}));
    frame->TankHeight_SpinEdit()->SetValue(3000);
    EXPECT_EQ(params.back(), (std::pair<int, float>{5, 3000.0f}));
    EXPECT_EQ(heights, (std::vector<float>{3000.0f}));

    // Put in by the window: announced for the 20 mA limit, never reported as an edit.
    params.clear();
    frame->SetTankHeight(2500);
    frame->SetDeadZone(100);
    EXPECT_TRUE(params.empty());
    EXPECT_EQ(heights.back(), 2500.0f);
    EXPECT_EQ(frame->KozeliBlokkolasSpinEdit()->MaxValue(), 400);
}

TEST(TM450MeasureConfigFrame, TheDiagramShowsTheTankPictureWithItsFiveCaptions)
{
    TOwnedPtr<TMeasureConfigFrame_TM450> frame = CreateOwned<TMeasureConfigFrame_TM450>(nullptr);
    QLabel* image = frame->DiagramImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->parentWidget()->objectName(), "DiagramGroupBox");
    ASSERT_FALSE(image->pixmap().isNull()) << "the tank picture is carried";
    const QRect room(QPoint(0, 0), image->minimumSize());
    EXPECT_TRUE(room.contains(image->pixmap().rect()));

    const QStringList names = {"DetectionDelayCaption", "DeadZoneCaption", "CurrentOutputCaption",
                               "ProbeLengthCaption", "TrueTankHeightCaption"};
    const QStringList texts = {"Detection delay", "Dead zone", "Current output", "Probe length", "True tank height"};
    QList<QRect> placed;
    for (int i = 0; i < names.size(); ++i) {
        const QLabel* caption = image->findChild<QLabel*>(names[i]);
        ASSERT_NE(caption, nullptr) << names[i].toStdString();
        EXPECT_EQ(caption->text(), texts[i]);
        EXPECT_TRUE(room.contains(caption->geometry())) << names[i].toStdString() << " is cut off";
        for (const QRect& other : placed)
            EXPECT_FALSE(other.intersects(caption->geometry())) << names[i].toStdString() << " overlaps";
        placed << caption->geometry();
    }
    // The two lengths along the tank read upwards: taller than wide.
    for (const char* name : {"ProbeLengthCaption", "TrueTankHeightCaption"}) {
        const QLabel* caption = image->findChild<QLabel*>(name);
        EXPECT_GT(caption->height(), caption->width()) << name;
    }
}

TEST(TM450MeasureOptimalizeFrame, TheThresholdFrameAndTheInputDistanceLimits)
{
    TOwnedPtr<TMeasureOptimalizeFrame_TM450> frame = CreateOwned<TMeasureOptimalizeFrame_TM450>(nullptr);
    TThresholdFrm_TM450* threshold = frame->ThresholdFrm();
    ASSERT_NE(threshold, nullptr);
    EXPECT_EQ(threshold->parentWidget(), frame.get());
    EXPECT_EQ(threshold->ThresholdGroupBox()->title(), "Threshold");
    // The optimising frame works the embedded frame's controls.
    EXPECT_EQ(frame->ThresholdAmplitude_SpinEdit(), threshold->ThresholdAmplitude_SpinEdit());
    EXPECT_EQ(frame->ThresholdDistance_SpinEdit(), threshold->ThresholdDistance_SpinEdit());
    EXPECT_EQ(frame->ThresholdModifyAmplitudeGomb(), threshold->ThresholdModifyAmplitudeGomb());
    for (TMySpinEdit* edit : {threshold->ThresholdDistance_SpinEdit(), threshold->PulseAmplitude_SpinEdit(),
                              threshold->PulseGain_SpinEdit(), threshold->ThresholdAmplitude_SpinEdit()})
        EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
    EXPECT_EQ(threshold->ThresholdAmplitude_SpinEdit()->Value(), 50);

    std::vector<std::pair<int, float>> params;
    frame->OnChangeParamValue = [&](TObject*, Byte P, Word, Single V) { params.push_back({P, V}); };
    frame->SetMertekegyseg(QStringLiteral("cm"));
    EXPECT_EQ(threshold->ThresholdDistanceUnitLabel()->text(), "cm");
    threshold->ThresholdDistance_SpinEdit()->SetValue(12.5);
    ASSERT_FALSE(params.empty());
    EXPECT_EQ(params.back(), (std::pair<int, float>{10, 12.5f}));

    // The input distance's limits: put in without a report, read back as set.
    params.clear();
    EXPECT_EQ(frame->InputDistanceMin(), 0.0f);
    EXPECT_EQ(frame->InputDistanceMax(), 60000.0f);
    frame->SetInputDistanceMin(100);
    frame->SetInputDistanceMax(2500);
    EXPECT_EQ(frame->InputDistanceMin(), 100.0f);
    EXPECT_EQ(frame->InputDistanceMax(), 2500.0f);
    EXPECT_EQ(frame->InputDistance_SpinEdit()->MinValue(), 100);
    EXPECT_EQ(frame->InputDistance_SpinEdit()->MaxValue(), 2500);
    EXPECT_TRUE(params.empty());
}

TEST(TM450MeasureOptimalizeFrame, ThresholdModifyAndSave)
{
    TOwnedPtr<TMeasureOptimalizeFrame_TM450> frame = CreateOwned<TMeasureOptimalizeFrame_TM450>(nullptr);
    std::vector<TThreholdGombType> asked;
    TThreholdGombType answer = th_b_status_modify;
    frame->OnThresholdSaveGomb = [&](TObject*, TThreholdGombType& State) {
        asked.push_back(State);
        if (State == th_b_status_modify)
            State = answer;
    };
    TMySpinEdit* value = frame->ThresholdAmplitude_SpinEdit();
    QPushButton* button = frame->ThresholdModifyAmplitudeGomb();
    EXPECT_FALSE(value->isEnabled());
    EXPECT_EQ(button->text(), "Modify");

    // A write-protected device: the window refuses, the value stays closed.
    answer = th_b_status_not_enabled_modify;
    button->click();
    EXPECT_FALSE(value->isEnabled());
    EXPECT_EQ(button->text(), "Modify");
    // Allowed: editing opens, then "Save" closes it and asks for the write.
    answer = th_b_status_modify;
    button->click();
    EXPECT_TRUE(value->isEnabled());
    EXPECT_EQ(button->text(), "Save");
    button->click();
    EXPECT_FALSE(value->isEnabled());
    EXPECT_EQ(button->text(), "Modify");
    EXPECT_EQ(asked, (std::vector<TThreholdGombType>{th_b_status_modify, th_b_status_modify, th_b_status_save}));
}

namespace {

TMultiStringHolder CalcTable()
{
    return TMultiStringHolder({{"Systems", {"Metric (EU)", "Imperial (US)", "Optional Unit"}},
                               {"Metric", {"m", "cm", "mm"}},
                               {"Imperial", {"inch", "ft"}},
                               {"Optional", {}}});
}

struct TAppReports
{
    std::vector<std::tuple<int, int, float>> Params;
    QStringList Units;
    QStringList VolUnits;
    void Bind(TApplication_Frame_TM450* Frame)
    {
        Frame->OnChangeParamValue = [this](TObject*, Byte P, Word D, Single V) { Params.push_back({P, D, V}); };
        Frame->OnChangeEngineeringUnit = [this](TObject*, Integer, const QString& Unit) { Units << Unit; };
        Frame->OnVolUnitChange = [this](TObject*, const QString& Unit, Integer) { VolUnits << Unit; };
    }
    bool Reported(int P) const
    {
        return std::any_of(Params.begin(), Params.end(), [P](const auto& r) { return std::get<0>(r) == P; });
    }
};

} // namespace

TEST(TM450ApplicationFrame, TheVolumeUnitListIsAlwaysAVolumeModesAndReportsItsFirstUnit)
{
    const TMultiStringHolder modes = ModeTable();
    const TMultiStringHolder systems = CalcTable();
    TOwnedPtr<TApplication_Frame_TM450> frame = CreateOwned<TApplication_Frame_TM450>(nullptr);
    frame->SetCalcSystemAndEngUnitsTable(&systems);
    TAppReports reports;
    reports.Bind(frame.get());

    // Handed over with the events held, the first volume unit still goes out as parameter 2.
    frame->SetVolumeUnitsItemsAndMeasureModeTable(&modes);
    EXPECT_EQ(frame->MeasureModeIndex(), 3) << "a measuring mode below Volume counts as Volume";
    EXPECT_EQ(frame->VolumeUnit_Combobox()->count(), 5);
    EXPECT_EQ(reports.Params, (std::vector<std::tuple<int, int, float>>{{2, 0, 0.0f}}));
    ASSERT_FALSE(reports.VolUnits.isEmpty());
    EXPECT_EQ(reports.VolUnits.last(), "m3");

    // A measuring mode below Volume set by the window is raised as well.
    frame->SetMeasureModeIndex(1);
    EXPECT_EQ(frame->MeasureModeIndex(), 3);

    // The user's volume unit.
    reports = {};
    reports.Bind(frame.get());
    Choose(frame->VolumeUnit_Combobox(), 1);
    EXPECT_EQ(reports.Params, (std::vector<std::tuple<int, int, float>>{{2, 0, 1.0f}}));
    EXPECT_EQ(reports.VolUnits, QStringList{"litre"});
    // Put in by the window: selected and announced, not reported as an edit.
    reports = {};
    reports.Bind(frame.get());
    frame->SetVolumeUnitIndex(2);
    EXPECT_EQ(frame->VolumeUnit_Combobox()->currentText(), "m3/h");
    EXPECT_TRUE(reports.Params.empty());
    EXPECT_EQ(reports.VolUnits, QStringList{"m3/h"});

    // Another calculation system chosen by the user brings its own length and volume units.
    reports = {};
    reports.Bind(frame.get());
    Choose(frame->CalculationSystem_ComboBox(), 1);
    EXPECT_EQ(frame->EngineeringUnits_ComboBox()->currentText(), "inch");
    EXPECT_EQ(frame->VolumeUnit_Combobox()->currentText(), "ft3");
    EXPECT_TRUE(reports.Reported(0));
    EXPECT_TRUE(reports.Reported(1));
    EXPECT_TRUE(reports.Reported(2));
    EXPECT_FALSE(frame->OptionalUnitName_Edit()->isEnabled());
}

TEST(TM450ApplicationFrame, TheOptionalUnitNamesTheUnitEverywhere)
{
    const TMultiStringHolder modes = ModeTable();
    const TMultiStringHolder systems = CalcTable();
    TOwnedPtr<TApplication_Frame_TM450> frame = CreateOwned<TApplication_Frame_TM450>(nullptr);
    frame->SetCalcSystemAndEngUnitsTable(&systems);
    frame->SetVolumeUnitsItemsAndMeasureModeTable(&modes);
    EXPECT_FALSE(frame->OptionalUnitName_Edit()->isEnabled());
    EXPECT_FALSE(frame->OptionalUnitFact_SpinEdit()->isEnabled());
    EXPECT_EQ(frame->OptionalUnitName_Edit()->maxLength(), 4);
    // A name put in while the name field is off changes no unit.
    TAppReports reports;
    reports.Bind(frame.get());
    frame->SetOptionalUnitName(QStringLiteral("bu"));
    EXPECT_TRUE(reports.Units.isEmpty());

    Choose(frame->CalculationSystem_ComboBox(), 2);
    EXPECT_TRUE(frame->OptionalUnitName_Edit()->isEnabled());
    EXPECT_TRUE(frame->OptionalUnitFact_SpinEdit()->isEnabled());
    EXPECT_EQ(frame->Mertekegyseg(), "bu") << "the name already there becomes the unit";
    reports = {};
    reports.Bind(frame.get());
    frame->OptionalUnitName_Edit()->setText(QStringLiteral("kbu"));
    emit frame->OptionalUnitName_Edit()->textEdited(QStringLiteral("kbu"));
    EXPECT_EQ(reports.Units, QStringList{"kbu"});
    EXPECT_EQ(reports.Params, (std::vector<std::tuple<int, int, float>>{{3, 9999, -9999.0f}}));
    frame->OptionalUnitFact_SpinEdit()->SetValue(25);
    EXPECT_EQ(reports.Params.back(), (std::tuple<int, int, float>{4, 0, 25.0f}));

    // The window's fill: name and factor shown, nothing reported; back to metric switches them off.
    reports = {};
    reports.Bind(frame.get());
    frame->SetOptionalUnitFactor(40);
    frame->SetOptionalUnitName(QStringLiteral("q"));
    EXPECT_TRUE(reports.Params.empty());
    EXPECT_EQ(frame->OptionalUnitFactor(), 40.0f);
    EXPECT_EQ(reports.Units, QStringList{"q"});
    frame->SetCalculationSystem_ItemIndex(0);
    EXPECT_FALSE(frame->OptionalUnitName_Edit()->isEnabled());
    EXPECT_TRUE(reports.Params.empty());
}

namespace {

void PressCtrlShiftF10(QWidget* Widget)
{
    QTest::keyClick(Widget, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
    // The test harness leaves Shift down after the click; a keyboard would not.
    QTest::keyRelease(Widget, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_EQ(QGuiApplication::keyboardModifiers(), Qt::NoModifier);
}

} // namespace

TEST(TM450LinearisationFrame, TheSwitchReportsParameter20AndTickedRowsTravelAlone)
{
    TOwnedPtr<TVMTHolder> table = CreateOwned<TVMTHolder>(nullptr);
    for (int i = 1; i <= 3; ++i)
        table->AddNewItem(Single(i * 100), Single(i * 10), QString());
    TOwnedPtr<TVMTList_Frame_TM450> frame = CreateOwned<TVMTList_Frame_TM450>(nullptr);
    frame->SetVMT_Holders(table.get());
    std::vector<std::pair<int, float>> params;
    std::vector<int> switches;
    int gets = 0, sends = 0, getsChecked = 0, sendsChecked = 0;
    frame->OnChangeParamValue = [&](TObject*, Byte P, Word, Single V) { params.push_back({P, V}); };
    frame->OnChangeLinItemIndex = [&](TObject*, Integer Index) { switches.push_back(Index); };
    frame->OnVMTGetButton = [&](TObject*) { ++gets; };
    frame->OnVMTSendButton = [&](TObject*) { ++sends; };
    frame->OnGetOnlyChecked = [&](TObject*) { ++getsChecked; };
    frame->OnSendOnlyChecked = [&](TObject*) { ++sendsChecked; };

    // The window's setting is announced but not reported; the user's choice is both.
    frame->SetLinearizalas_ItemIndex(1);
    EXPECT_TRUE(params.empty());
    EXPECT_EQ(switches, std::vector<int>{1});
    Choose(frame->LinearizalasEnabled_Combobox(), 0);
    EXPECT_EQ(switches, (std::vector<int>{1, 0}));
    EXPECT_EQ(params, (std::vector<std::pair<int, float>>{{20, 0.0f}}));

    // Without check boxes Get and Send are the plain ones.
    EXPECT_FALSE(frame->SendOnlyCheckedItems()->isVisible());
    frame->GetButtonClick();
    for (int i = 0; i < 3; ++i)
        table->GetItem(i)->SetValueOkValid(true);
    frame->SendButtonClick();
    EXPECT_EQ(gets, 1);
    EXPECT_EQ(sends, 1);

    // Ctrl+Shift+F10: check boxes and the two entries; with no row ticked Get and Send stay the plain ones.
    PressCtrlShiftF10(frame->VMT_TableListView());
    ASSERT_TRUE(frame->CheckBoxesShown());
    EXPECT_TRUE(frame->SendOnlyCheckedItems()->isVisible());
    EXPECT_TRUE(frame->GetOnlyCheckedItems()->isVisible());
    frame->SendButtonClick();
    EXPECT_EQ(sends, 2);
    EXPECT_EQ(sendsChecked, 0);

    // A ticked row: only its pair is selected for the transfer; Get marks it alone not valid.
    frame->SetRowChecked(1, true);
    EXPECT_EQ(frame->GetCheckedItemCount(), 1);
    frame->SendButtonClick();
    EXPECT_EQ(sendsChecked, 1);
    EXPECT_EQ(sends, 2);
    EXPECT_FALSE(table->GetItem(0)->Selected());
    EXPECT_TRUE(table->GetItem(1)->Selected());
    frame->GetButtonClick();
    EXPECT_EQ(getsChecked, 1);
    EXPECT_TRUE(table->GetItem(0)->ValueOkValid());
    EXPECT_FALSE(table->GetItem(1)->ValueOkValid());
    EXPECT_EQ(frame->GetCheckedItemCount(), 1) << "the tick survives the rewrite of the row";

    // Pressed again: the check boxes and the entries go.
    PressCtrlShiftF10(frame->VMT_TableListView());
    EXPECT_FALSE(frame->CheckBoxesShown());
    EXPECT_FALSE(frame->GetOnlyCheckedItems()->isVisible());
    EXPECT_EQ(frame->GetCheckedItemCount(), 0);
}

} // namespace TM450FramesTestFile
