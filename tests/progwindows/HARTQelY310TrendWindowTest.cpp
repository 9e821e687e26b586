// The Y310 trend window: the signal-to-noise series of polling parameter 74, the point set with a PV that is
// not valid, the legend switching the polling of parameter 74, and every polling parameter unchecked when the
// window goes.
#include "progwindows/HARTQelY310TrendWinForms.h"

#include "drivers/HARTQelY310.h"
#include "drivers/PollingParameterHolder.h"
#include "drivers/Y310_MBlock.h"
#include "platform/DateUtils.h"
#include "platform/ui/Charts.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace {

class TTestY310TrendWindow : public THARTQelY310TrendWindow
{
public:
    using THARTQelY310TrendWindow::THARTQelY310TrendWindow;
    TPollingState PollingProgressState() const override { return TPollingState(State); }
    Integer State = 12;
};

struct Y310TrendWindowTest : ::testing::Test
{
    void SetUp() override
    {
        Driver.reset(Create<THART_QelY310>(nullptr));
        THART_QelGenericMeasBlock* block = Driver->GetMeasBlock();
        block->BeginUpdate();
        block->SetPV(4.5f);
        block->SetPVUnit(QStringLiteral("m"));
        block->SetCurrent(12.0f);
        block->SetES({0x0000, 0x0001});
        block->EndUpdate();
        TPollingParamItems* table = Driver->PollingParameterHolder()->PollingParameterTable();
        SNR = table->FoundItem(74);
        if (!SNR)
            SNR = table->AddNewItem(74, 0, 0, QStringLiteral("dB"));
        SNR->SetValueUnitStr(QStringLiteral("dB"));
        SNR->SetUplDwnl(true);
        SNR->SetChecked(true);
        SNR->SetValue(18.5);
    }

    TScopedClock ClockGuard{[] { return EncodeDate(2026, 3, 4) + EncodeTime(8, 0, 5, 400); }};
    TOwnedPtr<THART_QelY310> Driver;
    TPollingParamItem* SNR = nullptr;
};

} // namespace

TEST_F(Y310TrendWindowTest, TheSignalToNoiseSeriesFollowsParameter74)
{
    TOwnedPtr<TTestY310TrendWindow> window(Create<TTestY310TrendWindow>(Driver.get(), 0, 1));
    TChart* chart = window->Chart();
    ASSERT_EQ(chart->SeriesCount(), 3);
    TChartSeries* snr = window->SNRSeries();
    ASSERT_NE(snr, nullptr);
    EXPECT_EQ(snr->Name(), "Series_SNR");
    EXPECT_TRUE(snr->Active());
    EXPECT_EQ(chart->FindCustomAxis(QStringLiteral("SNR_Axis"))->PositionPixels(), -75);
    EXPECT_EQ(window->LeftManginInPixel(), 20);

    ASSERT_TRUE(window->ReadNewMeasValues());
    EXPECT_EQ(snr->Count(), 1);
    EXPECT_DOUBLE_EQ(snr->YValue(0), 18.5);
    // A PV that is not valid: "Not valid", and the PV point goes in all the same.
    Driver->GetMeasBlock()->SetES({0x0001, 0x0001});
    ASSERT_TRUE(window->ReadNewMeasValues());
    EXPECT_EQ(window->PrimaryValueStaticText()->text(), "Not valid");
    EXPECT_EQ(chart->Series(0)->Count(), 2);
    // Not a full polling cycle: no point set.
    window->State = 5;
    EXPECT_FALSE(window->ReadNewMeasValues());

    // The legend switches the polling of parameter 74.
    chart->ClickLegendCheckBox(snr);
    EXPECT_FALSE(SNR->Checked());
    chart->ClickLegendCheckBox(snr);
    EXPECT_TRUE(SNR->Checked());
    window.reset();
    EXPECT_FALSE(SNR->Checked());
}
