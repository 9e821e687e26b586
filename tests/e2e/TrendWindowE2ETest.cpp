// The trend window end to end: the engine polls a simulated LN330 on the line through the maker-generic
// device object; the polling progress events reach the device's trend window as the node window forwards
// them, and with recording on every point set also lands in the archive file.
#include "NetworkE2ESupport.h"

#include "drivers/DevQelGeneric.h"
#include "drivers/DevWindowFactory.h"
#include "platform/SysUtils.h"
#include "platform/ui/Charts.h"
#include "sim/SimQelDevice.h"
#include "support/ActionSweep.h"
#include "support/ScriptedDialogs.h"
#include "progwindows/HARTQelGenTrendWinForms.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "trends/ArchiveSettings.h"
#include "trends/TrendArchive.h"
#include "trends/ui/ArchiveSettingsForm.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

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
    // The user chooses the archive in the settings dialog.
    void ChooseArchive(THARTQelGenTrendWindow* Trend, const QString& Path)
    {
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            Form->findChild<QLineEdit*>(QStringLiteral("FilePathEdit"))->setText(Path);
            Form->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
            return mrNone;
        });
        Trend->ArchiveSettings();
    }
    // The records of an archive, each split into its fields after the time stamp.
    static std::vector<QStringList> ArchiveRecords(THARTQelGenTrendWindow* Trend, const QString& Path)
    {
        std::vector<QStringList> records;
        QFile file(Path);
        if (!file.open(QIODevice::ReadOnly))
            return records;
        const QChar separator = Trend->ArchiveSettingsForm()->Settings()->CSV_FileSettings()->ListItemSeparator();
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (int i = 1; i < lines.size(); ++i)
            records.push_back(lines[i].split(separator).mid(1));
        return records;
    }
    // Polls the trend's device until the trend holds Sets more point sets.
    bool PollSets(THARTQelGenTrendWindow* Trend, int Sets)
    {
        const int target = Trend->Chart()->Series(0)->Count() + Sets;
        return WaitFor([&] { return Trend->Chart()->Series(0)->Count() >= target; });
    }
    // The PV line as the chart draws it: the graph's own data, a NaN value where the line breaks.
    static std::vector<double> DrawnPV(THARTQelGenTrendWindow* Trend)
    {
        std::vector<double> values;
        auto* graph = qobject_cast<QCPGraph*>(Trend->Chart()->Series(0)->Handle());
        if (!graph)
            return values;
        for (auto point = graph->data()->constBegin(); point != graph->data()->constEnd(); ++point)
            values.push_back(point->value);
        return values;
    }
    // The breaks of the drawn PV line: the indexes of its NaN points.
    static std::vector<int> Breaks(THARTQelGenTrendWindow* Trend)
    {
        std::vector<int> breaks;
        const std::vector<double> values = DrawnPV(Trend);
        for (size_t i = 0; i < values.size(); ++i)
            if (std::isnan(values[i]))
                breaks.push_back(int(i));
        return breaks;
    }
    // "Save Trend" into a new archive; the records of the file, each split into its fields.
    std::vector<QStringList> SaveTrendRecords(THARTQelGenTrendWindow* Trend)
    {
        const QString path = Dir.filePath(QStringLiteral("saved.csv"));
        ChooseArchive(Trend, path);
        Dialogs.AnswerMessage(mrOk);
        Trend->SaveTrendButton()->click();
        EXPECT_EQ(Dialogs.MessageTexts().value(Dialogs.MessageTexts().size() - 1),
                  QStringLiteral("Trend saved successfully.\r\nSaved to the file \"%1\".").arg(path));
        return ArchiveRecords(Trend, path);
    }
    static bool AllNull(const QStringList& Fields)
    {
        return !Fields.isEmpty() && std::all_of(Fields.begin(), Fields.end(), [](const QString& F) { return F == "null"; });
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
    ChooseArchive(trend, path);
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

// The time axis of a trend that holds no point says no time: its labels stay blank (they read "0:00:00" six
// times over) until the first point set; from then on it tells the time elapsed since that set, as its title
// says, the set itself at "00:00:00".
TEST_F(TrendWindowE2ETest, TheTimeAxisShowsNoTimeBeforeTheFirstPointSet)
{
    THARTQelGenTrendWindow* trend = OpenTrend();
    ASSERT_NE(trend, nullptr);
    TChart* chart = trend->Chart();
    const auto shownLabels = [&] {
        chart->Replot();
        chart->Replot();
        QStringList shown;
        for (const QString& label : chart->BottomAxis()->TickLabels())
            if (!label.trimmed().isEmpty())
                shown << label;
        return shown;
    };
    ASSERT_FALSE(chart->BottomAxis()->TickValues().empty());
    EXPECT_EQ(shownLabels(), QStringList()) << "no time shown before any point";

    ASSERT_TRUE(Net->DevicePollingOn_ONECycle());
    ASSERT_TRUE(WaitPolling(false));
    ASSERT_EQ(chart->Series(0)->Count(), 1);
    EXPECT_EQ(chart->BottomAxis()->Title(), QStringLiteral("Elapsed Time"));
    const QStringList after = shownLabels();
    ASSERT_FALSE(after.isEmpty());
    EXPECT_TRUE(after.contains(QStringLiteral("00:00:00"))) << after.join(' ').toStdString();
}

// Polling stops and starts again, and the device stays silent for a while within a run: at each place the
// trend's line breaks (a null point set, a NaN in the graph's data) instead of running straight across the
// time no sample was taken; between sets of the device's consecutive turns it does not. "Save Trend" writes the
// break as a record whose every field is "null", in its place between the records around it.
TEST_F(TrendWindowE2ETest, TheLineBreaksWhereNoSampleWasTakenAndTheSavedFileShowsIt)
{
    THARTQelGenTrendWindow* trend = OpenTrend();
    ASSERT_NE(trend, nullptr);
    TChartSeries* pv = trend->Chart()->Series(0);
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    ASSERT_TRUE(PollSets(trend, 3));
    EXPECT_TRUE(Breaks(trend).empty());

    // Polling stopped, and started again.
    Net->DevicesPollingStop();
    ASSERT_TRUE(WaitPolling(false));
    const int firstRun = pv->Count();
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    ASSERT_TRUE(PollSets(trend, 3));
    EXPECT_EQ(Breaks(trend), std::vector<int>{firstRun});

    // The device stops answering for two of its turns; polling goes on.
    const int beforeSilence = pv->Count();
    const Cardinal silentFrom = Net->PollingTurnOf(0);
    bool silent = true;
    WithSims([&] { LN->Faults().Silent = true; });
    const auto trendUpdate = Net->OnPollingDeviceProgress;
    Net->OnPollingDeviceProgress = [&](TObject* Sender, Integer dev, Integer cmd, TPollingState state) {
        if (silent && Net->PollingTurnOf(0) >= silentFrom + 2) {
            silent = false;
            WithSims([&] { LN->ClearFaults(); });
        }
        trendUpdate(Sender, dev, cmd, state);
    };
    ASSERT_TRUE(PollSets(trend, 3));
    Net->OnPollingDeviceProgress = trendUpdate;
    Net->DevicesPollingStop();
    ASSERT_TRUE(WaitPolling(false));
    EXPECT_FALSE(silent);
    EXPECT_EQ(Breaks(trend), (std::vector<int>{firstRun, beforeSilence}));
    // Every break stands between the sets around it.
    for (int at : Breaks(trend)) {
        EXPECT_TRUE(pv->IsNull(at));
        EXPECT_LT(pv->XValue(at - 1), pv->XValue(at));
        EXPECT_LT(pv->XValue(at), pv->XValue(at + 1));
        for (int series = 1; series < trend->Chart()->SeriesCount(); ++series)
            EXPECT_TRUE(trend->Chart()->Series(series)->IsNull(at)) << series;
    }

    const std::vector<QStringList> records = SaveTrendRecords(trend);
    ASSERT_EQ(int(records.size()), pv->Count());
    for (int i = 0; i < pv->Count(); ++i)
        EXPECT_EQ(AllNull(records[size_t(i)]), pv->IsNull(i)) << i << ": " << records[size_t(i)].join(';').toStdString();
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join(QLatin1Char('\n')).toStdString();
}

// The device takes another unit for its PV while the trend runs (the length unit went from m to cm): the points
// taken before stand in the new unit, converted by the units' exact sizes, so that the trend never shows a value
// under a unit it was not measured in; "Save Trend" writes them all under the new unit's header. A unit of another
// quantity does not convert: the points before it become a break of the line, written as "null".
TEST_F(TrendWindowE2ETest, APVUnitChangedTakesThePointsBeforeItIntoTheNewUnitOrBreaksTheLine)
{
    constexpr Byte Metre = 45, Percent = 57;
    auto* device = dynamic_cast<TSimQelDevice*>(LN);
    ASSERT_NE(device, nullptr);
    WithSims([&] {
        LN->Dynamic(0).Unit = Metre;
        LN->Dynamic(0).Value = 1.05F;
    });
    THARTQelGenTrendWindow* trend = OpenTrend();
    ASSERT_NE(trend, nullptr);
    TChartSeries* pv = trend->Chart()->Series(0);
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    ASSERT_TRUE(PollSets(trend, 2));
    ASSERT_TRUE(pv->VerticalAxis()->Title().contains(QStringLiteral("[m]"))) << pv->VerticalAxis()->Title().toStdString();
    // The device takes centimetres (the second length unit of its metric system): it hands its PV over in them.
    WithSims([&] {
        const Integer p0 = Integer(device->ParameterValue(0));
        device->SetParameterValue(0, p0 - (p0 / 10 % 10) * 10 + 10);
    });
    ASSERT_TRUE(WaitFor([&] { return pv->VerticalAxis()->Title().contains(QStringLiteral("[cm]")); }))
        << pv->VerticalAxis()->Title().toStdString();
    ASSERT_TRUE(PollSets(trend, 1));
    Net->DevicesPollingStop();
    ASSERT_TRUE(WaitPolling(false));
    for (int i = 0; i < pv->Count(); ++i) {
        ASSERT_FALSE(pv->IsNull(i)) << i;
        EXPECT_NEAR(pv->YValue(i), 105.0, 1e-4) << i;
    }
    const std::vector<QStringList> records = SaveTrendRecords(trend);
    QFile saved(Dir.filePath(QStringLiteral("saved.csv")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(saved.readLine()).contains(QStringLiteral("PV [cm]")));
    ASSERT_EQ(int(records.size()), pv->Count());
    const QChar decimal = trend->ArchiveSettingsForm()->Settings()->CSV_FileSettings()->DecimalSeparator();
    for (const QStringList& record : records)
        EXPECT_EQ(record.value(0), QStringLiteral("105") + decimal + QStringLiteral("0000"));

    // A percentage is no length: the centimetres before it break off.
    Dialogs.Clear();
    WithSims([&] {
        LN->Dynamic(0).Unit = Percent;
        LN->Dynamic(0).Value = 40.0F;
    });
    const int held = pv->Count();
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    ASSERT_TRUE(PollSets(trend, 2));
    Net->DevicesPollingStop();
    ASSERT_TRUE(WaitPolling(false));
    EXPECT_TRUE(pv->VerticalAxis()->Title().contains(QStringLiteral("[%]"))) << pv->VerticalAxis()->Title().toStdString();
    for (int i = 0; i < held; ++i)
        EXPECT_TRUE(pv->IsNull(i)) << i << ": " << pv->YValue(i);
    for (int i = held; i < pv->Count(); ++i)
        EXPECT_TRUE(pv->IsNull(i) || pv->YValue(i) == 40.0) << i << ": " << pv->YValue(i);
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join(QLatin1Char('\n')).toStdString();
}

// The port goes while polling runs: polling ends, as the node window ends it. The user opens it again and
// polls: the trend's line breaks between the last set before the loss and the first after it, and recording
// writes the break as it comes.
TEST_F(TrendWindowE2ETest, TheLineBreaksAcrossALostLinkAndTheRecordingWritesTheBreak)
{
    THARTQelGenTrendWindow* trend = OpenTrend();
    ASSERT_NE(trend, nullptr);
    TChartSeries* pv = trend->Chart()->Series(0);
    const QString path = Dir.filePath(QStringLiteral("recorded.csv"));
    ChooseArchive(trend, path);
    Dialogs.AnswerMessage(mrYes);
    trend->StartRecording();
    ASSERT_TRUE(trend->Archive()->RecordingOn());
    ASSERT_TRUE(WaitPolling(true));
    ASSERT_TRUE(PollSets(trend, 2));

    // The node window ends what the network was doing once the transport has lost the port.
    Host.Vanish();
    ASSERT_TRUE(WaitFor([&] { return !Com->Connected(); }));
    Net->TerminatedInProgressProcess();
    EXPECT_FALSE(Net->GetPollingStateIsProgress());
    const int beforeLoss = pv->Count();
    Host.Start();
    Com->SetPort(Host.PortPath());
    Com->Open();
    ASSERT_TRUE(Com->Connected());
    ASSERT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
    ASSERT_TRUE(PollSets(trend, 2));
    Net->DevicesPollingStop();
    ASSERT_TRUE(WaitPolling(false));
    EXPECT_EQ(Breaks(trend), std::vector<int>{beforeLoss});

    trend->StopRecording();
    const std::vector<QStringList> records = ArchiveRecords(trend, path);
    ASSERT_EQ(int(records.size()), pv->Count());
    for (int i = 0; i < pv->Count(); ++i)
        EXPECT_EQ(AllNull(records[size_t(i)]), i == beforeLoss) << records[size_t(i)].join(';').toStdString();
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join(QLatin1Char('\n')).toStdString();
}

// Every action the trend window offers, swept with a trend of a few point sets and an archive chosen: each
// shows the user something (a file, a dialog, a change of the chart or the panels, a message).
// The pop-up's "Recording" entries with the panels hidden, as the window opens: "Start" with no archive chosen asks
// for one, and the settings' Ok with a file starts the recording there; Cancel says the recording did not start.
// Start is offered while nothing records, Stop while the recording runs. Before, the Ok started nothing and said
// nothing, and both entries stayed enabled whatever the state.
TEST_F(TrendWindowE2ETest, StartWithNoArchiveAsksForOneAndRecordsThere)
{
    THARTQelGenTrendWindow* trend = OpenTrend();
    ASSERT_NE(trend, nullptr);
    QAction* start = nullptr;
    QAction* stop = nullptr;
    for (QAction* entry : trend->PopupMenu()->actions())
        if (entry->menu() && entry->text().remove(QLatin1Char('&')) == QLatin1String("Recording"))
            for (QAction* sub : entry->menu()->actions()) {
                if (sub->text().remove(QLatin1Char('&')) == QLatin1String("Start"))
                    start = sub;
                if (sub->text().remove(QLatin1Char('&')) == QLatin1String("Stop"))
                    stop = sub;
            }
    ASSERT_TRUE(start && stop);
    const auto expectOffered = [&](bool Recording) {
        EXPECT_EQ(trend->Archive()->RecordingOn(), Recording);
        EXPECT_EQ(start->isEnabled(), !Recording);
        EXPECT_EQ(stop->isEnabled(), Recording);
    };
    expectOffered(false);

    // Cancel in the settings: told, nothing records.
    Dialogs.AnswerModal([](TCustomForm*) { return mrCancel; });
    Dialogs.AnswerMessage(mrOk);
    start->trigger();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{QStringLiteral("The recording is not started: no file was chosen for it.")});
    expectOffered(false);

    // A file given and Ok: the recording runs into it (polling is left off).
    const QString path = Dir.filePath(QStringLiteral("recorded.csv"));
    Dialogs.Clear();
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        Form->findChild<QLineEdit*>(QStringLiteral("FilePathEdit"))->setText(path);
        Form->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        return mrNone;
    });
    Dialogs.AnswerMessage(mrNo);
    start->trigger();
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    expectOffered(true);
    EXPECT_EQ(trend->Archive()->ArchivePath(), path);
    ASSERT_TRUE(Net->DevicePollingOn_ONECycle());
    ASSERT_TRUE(WaitPolling(false));
    EXPECT_FALSE(ArchiveRecords(trend, path).empty()) << "the polled set was recorded";

    stop->trigger();
    expectOffered(false);
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

TEST_F(TrendWindowE2ETest, OutcomeSweepTrendWindow)
{
    THARTQelGenTrendWindow* trend = OpenTrend();
    ASSERT_NE(trend, nullptr);
    trend->resize(1000, 700);
    ChooseArchive(trend, Dir.filePath(QStringLiteral("archive.csv")));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Net->DevicePollingOn_ONECycle());
        ASSERT_TRUE(WaitPolling(false));
    }
    ASSERT_FALSE(trend->IsTrendEmpty());
    TActionSweep sweep(Dialogs, Dir.path());
    sweep.WaitQuiet = [this] { return WaitIdle(); };
    sweep.WalksSaves = true;
    sweep.Restless = {trend->DiskFreeStaticText()};
    sweep.BeforeTrigger = [&](const QString&) {
        // Every action meets a trend that holds point sets (one clears it).
        if (trend->IsTrendEmpty()) {
            EXPECT_TRUE(Net->DevicePollingOn_ONECycle());
            EXPECT_TRUE(WaitPolling(false));
        }
    };
    const std::map<QString, QString> withoutEffect{
        {QStringLiteral("Auto scroll"),
         QStringLiteral("switches the following of the newest point set on: the time axis moves when the next set "
                        "comes, and nothing polls while the sweep runs")},
    };
    const QStringList faults = sweep.Run(trend, QStringLiteral("Trend window"), withoutEffect);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    EXPECT_GT(sweep.Swept().size(), 20u);
}

// With every panel hidden, as the window opens, the line under the chart tells what the pop-up's Recording > Start
// and Stop did: the file the recording goes into (after what an earlier Save Trend wrote there, as the archive stays
// open and the recording adds to it), and, at Stop, how many records went into it. Before, both said nothing.
TEST_F(TrendWindowE2ETest, StartAndStopTellTheFileAndWhatWasWritten)
{
    THARTQelGenTrendWindow* trend = OpenTrend();
    ASSERT_NE(trend, nullptr);
    for (int i = 0; i < 4; ++i)
        ASSERT_FALSE(trend->Panel(i)->isVisible()) << i;
    QAction* start = nullptr;
    QAction* stop = nullptr;
    QAction* save = nullptr;
    for (QAction* entry : trend->PopupMenu()->actions()) {
        const QString text = entry->text().remove(QLatin1Char('&'));
        if (text == QLatin1String("Save Trend"))
            save = entry;
        if (entry->menu() && text == QLatin1String("Recording"))
            for (QAction* sub : entry->menu()->actions()) {
                if (sub->text().remove(QLatin1Char('&')) == QLatin1String("Start"))
                    start = sub;
                if (sub->text().remove(QLatin1Char('&')) == QLatin1String("Stop"))
                    stop = sub;
            }
    }
    ASSERT_TRUE(start && stop && save);
    QLabel* line = trend->RecordingStateLine();
    ASSERT_NE(line, nullptr);

    // A trend of two sets saved into the archive first.
    const QString path = Dir.filePath(QStringLiteral("trend.csv"));
    ChooseArchive(trend, path);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Net->DevicePollingOn_ONECycle());
        ASSERT_TRUE(WaitPolling(false));
    }
    Dialogs.AnswerMessage(mrOk);
    save->trigger();
    const size_t saved = ArchiveRecords(trend, path).size();
    ASSERT_GE(saved, 2u);

    // Start: the recording goes on in the same file, after the saved trend.
    Dialogs.AnswerMessage(mrNo);
    start->trigger();
    ASSERT_TRUE(trend->Archive()->RecordingOn());
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), QStringLiteral("The recording started into the file \"%1\", after what the file holds.")
                                .arg(QDir::toNativeSeparators(path)));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Net->DevicePollingOn_ONECycle());
        ASSERT_TRUE(WaitPolling(false));
    }

    // Stop: what the recording wrote.
    stop->trigger();
    ASSERT_FALSE(trend->Archive()->RecordingOn());
    const size_t written = ArchiveRecords(trend, path).size() - saved;
    EXPECT_GE(written, 3u);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), QStringLiteral("The recording stopped: %1 records were written into the file \"%2\".")
                                .arg(written)
                                .arg(QDir::toNativeSeparators(path)));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}
