// The simulation settings frame and the tank, flow and data-logger frames.
#include "controls/MyBaseComboBox.h"
#include "controls/MySpinEdit.h"
#include "platform/DateUtils.h"
#include "progwindows/SzimulaciosSettingsFrames.h"
#include "progwindows/aramlasmeresframeU_Lx330.h"
#include "progwindows/loggerframeU.h"
#include "progwindows/tanksiloframeU.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

namespace {

// Collects change reports as text lines such as "P40 d1 = 3", so a test can compare what was sent
// and in which order. The handler keeps a pointer to this object, so the object must stay in place
// for as long as the frame may report through it.
struct TReports
{
    QStringList Lines;
    TChange_Event Handler()
    {
        return [this](TObject*, Byte P, Word D, Single V) {
            Lines << QStringLiteral("P%1 d%2 = %3").arg(P).arg(D).arg(double(V));
        };
    }
};

// Acts as the user picking an entry. Qt emits activated only for user interaction, not for
// setCurrentIndex, so the signal is sent by hand after the index has changed.
void Choose(QComboBox* Box, int Index)
{
    Box->setCurrentIndex(Index);
    emit Box->activated(Index);
}

} // namespace

TEST(SimulationFrameTest, TheModeEnablesTheValueFields)
{
    TOwnedPtr<TSzimulaciosSettingsFrame> frame = CreateOwned<TSzimulaciosSettingsFrame>(nullptr);
    EXPECT_EQ(frame->SimMode(), -1);
    EXPECT_EQ(frame->SimCycleTime(), 60);
    EXPECT_EQ(frame->SimOverAllTime(), 30);
    EXPECT_FALSE(frame->OverAllTimeEditVisible());
    // True only when all four fields are enabled, so EXPECT_FALSE(enabled()) already passes when a
    // single one is disabled.
    const auto enabled = [&frame] {
        return frame->SimCycleTimeValueSPE()->isEnabled() && frame->SimLowerValueSPE()->isEnabled()
               && frame->SimUpperValueSPE()->isEnabled() && frame->SimOverAllTimeValueSPE()->isEnabled();
    };
    EXPECT_FALSE(enabled());
    frame->SetSimMode(1);
    EXPECT_TRUE(enabled());
    frame->SetSimMode(0);
    EXPECT_FALSE(frame->SimCycleTimeValueSPE()->isEnabled());
    frame->SetSimMode(2);
    EXPECT_TRUE(enabled());
    // No item carries 7: the selection stays, and so do the fields.
    frame->SetSimMode(7);
    EXPECT_EQ(frame->SimMode(), 2);
    EXPECT_TRUE(enabled());
    // The user's choice through the list.
    frame->SimulationModeComboBox()->SetItemIndex(0);
    frame->SimulationModeComboBoxChange();
    EXPECT_FALSE(enabled());

    frame->SetSimParamsUnitsStr("m");
    EXPECT_EQ(frame->findChild<QLabel*>("SimUpperValueUnitLabel")->text(), "m");
    EXPECT_EQ(frame->SimParamsUnitsStr(), "m");
    frame->SetSimLowerValue(1.25);
    EXPECT_DOUBLE_EQ(frame->SimLowerValue(), 1.25);
}

TEST(TankFrameTest, ShapesOfferTheirDimensionsAndReportBBeforeTheShape)
{
    TOwnedPtr<TTankSiloAlakFrame> frame = CreateOwned<TTankSiloAlakFrame>(nullptr);
    TReports reports;
    frame->OnChangeParamValue = reports.Handler();
    struct Case
    {
        int Shape;
        // Bit n stands for P(41 + n): 0b01101 of shape 1 has bits 0, 2 and 3 set, so P41, P43 and
        // P44 are enabled while P42 and P45 are not.
        int Editable; // bit 0 P41
        bool B;
        // The expected reports in sending order. The d2 report comes first and carries 0 where the
        // B list is enabled, -1 where it is not.
        QStringList Reports;
    } cases[] = {
        {3, 0b00011, true, {"P40 d2 = 0", "P40 d1 = 3"}},
        {4, 0b00001, false, {"P40 d2 = -1", "P40 d1 = 4"}},
        {1, 0b01101, false, {"P40 d2 = -1", "P40 d1 = 1"}},
        {2, 0b11111, false, {"P40 d2 = -1", "P40 d1 = 2"}},
        {0, 0b00001, true, {"P40 d2 = 0", "P40 d1 = 0"}},
    };
    // The cases run on one frame, so each starts from the state the one before left: shape 4 after
    // shape 3 also proves that P42 and the B list are disabled again.
    for (const Case& c : cases) {
        reports.Lines.clear();
        Choose(frame->TartalyAlak_Combobox(), c.Shape);
        EXPECT_EQ(reports.Lines, c.Reports) << c.Shape;
        for (int p = 41; p <= 45; ++p)
            EXPECT_EQ(frame->Dimension(p)->isEnabled(), bool(c.Editable & (1 << (p - 41)))) << c.Shape << " P" << p;
        EXPECT_EQ(frame->TartalyAlak_b_Combobox()->isEnabled(), c.B);
        EXPECT_FALSE(frame->TartalyImage()->pixmap().isNull());
    }
    // Values set through the frame's setters must stay silent, while a change made on the spin
    // edit itself, further down, must report.
    reports.Lines.clear();
    frame->SetTartalyAlak_ItemIndex(2);
    frame->SetTartalySiloMeret(43, 2.5f);
    frame->SetMertekegyseg("ft");
    EXPECT_TRUE(reports.Lines.isEmpty());
    EXPECT_FLOAT_EQ(frame->TartalySiloMeret(43), 2.5f);
    EXPECT_EQ(frame->findChild<QLabel*>("TartalyAlak_P45_UnitLabel")->text(), "ft");
    frame->Dimension(44)->SetValue(3);
    EXPECT_EQ(reports.Lines, QStringList{"P44 d0 = 3"});
}

TEST(FlowFrameTest, MethodsGoInTheTwoLowDigitsAndEnableTheirParameters)
{
    TOwnedPtr<TAramlasMeresFrame> frame = CreateOwned<TAramlasMeresFrame>(nullptr);
    TReports reports;
    frame->OnChangeParamValue = reports.Handler();
    // An ASSERT, because the cases below pick entries by index up to 21 and would mean nothing
    // with a shorter list.
    ASSERT_EQ(frame->AramlasMeresModszerei_Combobox()->count(), 22);
    struct Case
    {
        int Method;
        bool P41, P42, Picture;
    } cases[] = {{0, false, false, true}, {8, false, false, true}, {9, false, true, true}, {15, true, true, true},
                 {19, false, false, true}, {20, true, false, true}, {21, true, true, false}};
    for (const Case& c : cases) {
        reports.Lines.clear();
        Choose(frame->AramlasMeresModszerei_Combobox(), c.Method);
        // The method goes out as one number over both digits: method 15 is the single report "P40
        // d11 = 15", not one report for each digit.
        EXPECT_EQ(reports.Lines, QStringList{QStringLiteral("P40 d11 = %1").arg(c.Method)});
        EXPECT_EQ(frame->P41_SpinEdit()->isEnabled(), c.P41) << c.Method;
        EXPECT_EQ(frame->P42_SpinEdit()->isEnabled(), c.P42) << c.Method;
        EXPECT_EQ(!frame->PharshallCsatornaKepekImage()->pixmap().isNull(), c.Picture) << c.Method;
    }
    // Methods 0 to 8 share one picture.
    Choose(frame->AramlasMeresModszerei_Combobox(), 0);
    // The pictures are compared as QImage, whose equality looks at the pixels; QPixmap offers no
    // such comparison.
    const QImage first = frame->PharshallCsatornaKepekImage()->pixmap().toImage();
    Choose(frame->AramlasMeresModszerei_Combobox(), 8);
    EXPECT_EQ(frame->PharshallCsatornaKepekImage()->pixmap().toImage(), first);
    Choose(frame->AramlasMeresModszerei_Combobox(), 9);
    EXPECT_NE(frame->PharshallCsatornaKepekImage()->pixmap().toImage(), first);
    reports.Lines.clear();
    frame->SetAramlasMeresModszerei_ItemIndex(12);
    frame->SetP46_Value(0.4f);
    EXPECT_TRUE(reports.Lines.isEmpty());
    // 0.5 has an exact Single form, so the report's text is exactly "0.5".
    frame->P46_SpinEdit()->SetValue(0.5);
    EXPECT_EQ(reports.Lines, QStringList{"P46 d0 = 0.5"});
}

TEST(LoggerFrameTest, LoggingModesShowTheirParametersAndTheClockReportsItsDigitPairs)
{
    TOwnedPtr<TLoggerFrame> frame = CreateOwned<TLoggerFrame>(nullptr);
    TReports reports;
    frame->OnChangeParamValue = reports.Handler();
    frame->SetNaplozasMod_ItemIndex(4);
    EXPECT_EQ(frame->P35_Label()->text(), "Low");
    EXPECT_EQ(frame->P36_Label()->text(), "High");
    EXPECT_TRUE(frame->P36_SpinEdit()->isEnabled());
    EXPECT_EQ(frame->HibakNaplozasa_ItemIndex(), 0);
    EXPECT_TRUE(reports.Lines.isEmpty());
    // Mode 0 as the user's choice: besides the report, it must undo what mode 4 set up, namely the
    // labels, both values and the error logging selection, where -1 means no entry.
    Choose(frame->NaplozasMod_ComboBox(), 0);
    EXPECT_EQ(reports.Lines.last(), "P34 d1 = 0");
    EXPECT_EQ(frame->P35_Label()->text(), "");
    EXPECT_EQ(frame->P36_Label()->text(), "");
    EXPECT_FLOAT_EQ(frame->P35_Value(), 0);
    EXPECT_FLOAT_EQ(frame->P36_Value(), 0);
    EXPECT_EQ(frame->HibakNaplozasa_ItemIndex(), -1);
    EXPECT_FALSE(frame->StatuszNaplozasa_ComboBox()->isEnabled());

    // The day's maximum follows the month and the leap year.
    reports.Lines.clear();
    // The order matters: February of 2024 gives 29 days, and changing just the year to 2023 must
    // bring the limit down to 28 without the month being touched.
    frame->EvSzamSpinEdit()->SetValue(2024);
    frame->HonapSpinEdit()->SetValue(2);
    EXPECT_DOUBLE_EQ(frame->NapSpinEdit()->MaxValue(), 29);
    frame->EvSzamSpinEdit()->SetValue(2023);
    EXPECT_DOUBLE_EQ(frame->NapSpinEdit()->MaxValue(), 28);
    // January comes first so that 31 is an allowed day; April then lowers the limit and cuts the
    // day to 30.
    frame->HonapSpinEdit()->SetValue(1);
    frame->NapSpinEdit()->SetValue(31);
    frame->HonapSpinEdit()->SetValue(4);
    EXPECT_DOUBLE_EQ(frame->NapSpinEdit()->MaxValue(), 30);
    // A lower maximum may cut the day shown; the day then goes out again with the value shown.
    EXPECT_EQ(reports.Lines.filter("P37"), (QStringList{"P37 d0 = 2024", "P37 d0 = 2023"}));
    EXPECT_EQ(reports.Lines.filter("P38 d1100"), (QStringList{"P38 d1100 = 2", "P38 d1100 = 1", "P38 d1100 = 4"}));
    // The blank after d11 keeps the month's "P38 d1100" lines out of the filter.
    EXPECT_EQ(reports.Lines.filter("P38 d11 ").last(), "P38 d11 = 30");
    EXPECT_EQ(frame->RTC_Value().Mounth, 4);
    EXPECT_EQ(frame->RTC_Value().Day, 30);

    // "System time" reports the hour and the minute, not the date.
    TScopedClock clock([] { return EncodeDateTime(2025, 7, 14, 13, 45, 10, 0); });
    reports.Lines.clear();
    frame->SetSystemTimeGombClick();
    EXPECT_EQ(reports.Lines, (QStringList{"P39 d1100 = 13", "P39 d11 = 45"}));
    // The date button: the chosen day into year, month and day.
    frame->AskDate = [](QWidget*, TDateTime& Date) {
        // 29 February needs a leap year, and the frame stood at April 2023. The day gets through
        // uncut only if the limit follows the new year and month.
        Date = EncodeDateTime(2024, 2, 29, 0, 0, 0, 0);
        return true;
    };
    reports.Lines.clear();
    frame->DatumGombClick();
    // Sorted because the order of the three reports is not part of the rule. A blank sorts before
    // "0", so "P38 d11 =" precedes "P38 d1100 =".
    reports.Lines.sort();
    EXPECT_EQ(reports.Lines, (QStringList{"P37 d0 = 2024", "P38 d11 = 29", "P38 d1100 = 2"}));

    frame->SetLoggerBoxVisible(false);
    EXPECT_FALSE(frame->LoggerBoxVisible());
    // The frame is not shown in this test, so isVisible would be false for any child; isHidden
    // tells whether the label itself was hidden.
    EXPECT_FALSE(frame->NotImplementedLoggerFunkcioCaptionLabel()->isHidden());
    // The list may be hidden itself or through a parent inside the frame; either one counts.
    EXPECT_TRUE(frame->NaplozasMod_ComboBox()->isHidden() || !frame->NaplozasMod_ComboBox()->isVisibleTo(frame.get()));
}
