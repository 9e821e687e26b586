// The trend window end to end: the engine polls a simulated LN330 on the line through the maker-generic
// device object; the polling progress events reach the device's trend window as the node window forwards
// them, and with recording on every point set also lands in the archive file.
#include "NetworkE2ESupport.h"

#include "drivers/DevQelGeneric.h"
#include "drivers/DevWindowFactory.h"
#include "platform/SysUtils.h"
#include "platform/ui/Charts.h"
#include "support/ScriptedDialogs.h"
#include "progwindows/HARTQelGenTrendWinForms.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "trends/ArchiveSettings.h"
#include "trends/TrendArchive.h"
#include "trends/ui/ArchiveSettingsForm.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class TrendWindowE2ETest : public TNetworkE2ETest
{
protected:
    void SetUp() override
    {
        RegisterQelGenericDeviceWindows();
        LN = AddDevice(QStringLiteral("ln330"), 1, 0x000331);
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = [](TTestHARTNetwork* network, const TDevice&, Integer devID) -> THARTNetworkDeviceObject* {
            return Create<TDev_HartQelGeneric>(network, network->MyID(), devID);
        };
        Net->Detect(1);
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Net->GetDeviceCount(), 1);
        // What the node window does with every polling progress event.
        Net->OnPollingDeviceProgress = [this](TObject*, Integer dev, Integer, TPollingState) {
            auto* device = dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(Byte(dev)));
            if (IDevTrendWindow* trend = device ? device->DeviceTrendWin() : nullptr)
                trend->UpdateMeasValues(true);
        };
    }
    void TearDown() override
    {
        TNetworkE2ETest::TearDown();
        UnRegisterDevWindowFactory(QStringLiteral("QelGeneric_Device"));
    }
    THARTQelGenTrendWindow* OpenTrend()
    {
        Net->ShowDeviceTrendAblak(0);
        auto* device = dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0));
        return device ? dynamic_cast<THARTQelGenTrendWindow*>(device->DeviceTrendWin()) : nullptr;
    }
    bool WaitPolling(bool On)
    {
        return WaitFor([&] { return Net->GetPollingStateIsProgress() == On; }) && (On || WaitIdle());
    }

    TSimHartDevice* LN = nullptr;
    TScriptedDialogs Dialogs;
    QTemporaryDir Dir;
};

} // namespace

TEST_F(TrendWindowE2ETest, PollingFillsTheTrendAndTheRecordingTheArchive)
{
    WithSims([&] { LN->Dynamic(0).Value = 2.5F; });
    THARTQelGenTrendWindow* trend = OpenTrend();
    ASSERT_NE(trend, nullptr);
    EXPECT_TRUE(trend->IsShowing());
    TChart* chart = trend->Chart();

    // The archive is chosen in the settings dialog; starting the recording while nothing polls asks to start
    // polling, and the answer Yes starts it.
    const QString path = Dir.filePath(QStringLiteral("ln330.csv"));
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        Form->findChild<QLineEdit*>(QStringLiteral("FilePathEdit"))->setText(path);
        Form->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        return mrNone;
    });
    trend->ArchiveSettings();
    Dialogs.AnswerMessage(mrYes);
    trend->StartRecording();
    ASSERT_TRUE(trend->Archive()->RecordingOn());
    ASSERT_EQ(Dialogs.MessageTexts().size(), 1);
    EXPECT_EQ(Dialogs.MessageTexts().front(),
              QStringLiteral("The \"Polling\" mode is not active! Start now?\r\n"
                             "If you want to start later, just click on the \"No\" button!"));
    ASSERT_TRUE(WaitPolling(true));

    ASSERT_TRUE(WaitFor([&] { return chart->Series(0)->Count() >= 2; }));
    WithSims([&] { LN->Dynamic(0).Value = 3.75F; });
    // A set taken after the change carries the new value.
    ASSERT_TRUE(WaitFor([&] {
        const int n = chart->Series(0)->Count();
        return n > 0 && chart->Series(0)->YValue(n - 1) == 3.75;
    }));
    Net->DevicesPollingStop();
    ASSERT_TRUE(WaitPolling(false));

    const int sets = chart->Series(0)->Count();
    EXPECT_EQ(chart->Series(1)->Count(), sets);
    EXPECT_EQ(chart->Series(2)->Count(), sets);
    EXPECT_EQ(trend->Archive()->MeasuredRecordNum(), sets);
    EXPECT_EQ(trend->Archive()->SavedRecordNum(), sets);
    EXPECT_EQ(chart->Series(0)->YValue(0), 2.5);
    // Every set stands at its own time, however close the polls came.
    for (int i = 1; i < sets; ++i)
        EXPECT_LT(chart->Series(0)->XValue(i - 1), chart->Series(0)->XValue(i)) << i;

    trend->StopRecording();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The header line and one record per point set, the newest with the new PV.
    ASSERT_EQ(lines.size(), sets + 1);
    EXPECT_TRUE(lines.front().contains(QStringLiteral("PV"))) << lines.front().toStdString();
    const QChar decimal = trend->ArchiveSettingsForm()->Settings()->CSV_FileSettings()->DecimalSeparator();
    const QString newPV = QStringLiteral("3") + decimal + QStringLiteral("75");
    EXPECT_TRUE(lines.back().contains(newPV)) << lines.back().toStdString();
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join(QLatin1Char('\n')).toStdString();
}

TEST_F(TrendWindowE2ETest, NoPointSetWhileTheDeviceIsNotPolled)
{
    THARTQelGenTrendWindow* trend = OpenTrend();
    ASSERT_NE(trend, nullptr);
    // Outside polling an update takes nothing; one polling cycle gives exactly one point set.
    trend->UpdateMeasValues(true);
    EXPECT_TRUE(trend->IsTrendEmpty());
    ASSERT_TRUE(Net->DevicePollingOn_ONECycle());
    ASSERT_TRUE(WaitPolling(false));
    EXPECT_EQ(trend->Chart()->Series(0)->Count(), 1);
}
