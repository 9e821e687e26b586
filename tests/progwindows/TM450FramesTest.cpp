// The TM450's frames: generator mode "Off" disables the current values, choosing the same mode again
// does nothing, the units of the output values follow the generator mode, the 4 mA and 20 mA values limit
// each other after the user's edits, the dead zone limits the detection delay, and the threshold's
// "Modify"/"Save" button opens the value only when the window allows it.
#include "progwindows/measureconfigframeU_TM450.h"
#include "progwindows/measureoptimalizeframeU_TM450.h"
#include "progwindows/outputsframeU_TM450.h"

#include "controls/MySpinEdit.h"
#include "progwindows/StringHolder.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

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
