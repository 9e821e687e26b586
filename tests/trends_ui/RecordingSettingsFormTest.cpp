// The recording window with a manual clock and hand-driven timers: the start checks and their texts, the
// first sample at the engine's first cycle (or at once in silent mode), the countdown of the time slice, the
// stop at the end time against the user's stop, and the file after each sample and after the stop.
#include "RecordingTestSupport.h"

#include "foundation/CRC32GeneratorV2.h"
#include "platform/XmlDoc.h"
#include "service/VMTContainer.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedDialogs.h"
#include "trends/ui/DateSettingsForms.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

class RecordingSettingsFormTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        Form = CreateOwned<TRecordingSettingsFormQelTM450>(nullptr, Dev.Device.get());
        Watch.Bind(Form.get());
        Path = Dir.filePath(QStringLiteral("rec.dat"));
    }

    pugi::xml_document File() const
    {
        pugi::xml_document doc;
        EXPECT_TRUE(XmlLoadFromFile(doc, Path));
        return doc;
    }
    static pugi::xml_node Info(const pugi::xml_document& Doc)
    {
        return ChildByName(ChildByName(Doc.document_element(), "Header"), "RecordingInfo");
    }
    static int Blocks(const pugi::xml_document& Doc, const char* Name)
    {
        int n = 0;
        for (pugi::xml_node i = ChildByName(Doc.document_element(), Name).first_child(); i; i = i.next_sibling())
            ++n;
        return n;
    }
    static QString Crc(const pugi::xml_document& Doc)
    {
        return NodeText(ChildByName(ChildByName(Doc.document_element(), "Header"), "CRC_Checksum"));
    }
    void Ticks(int N)
    {
        for (int i = 0; i < N && Form->SampleTimerRunning(); ++i) {
            Clock.Seconds(1);
            Form->SampleTimerTick();
        }
    }

public:
    TRecordingClock Clock;
    TRecordingDevice Dev;
    TScriptedDialogs Dialogs;
    TRecordingWatch Watch;
    QTemporaryDir Dir;
    QString Path;
    TOwnedPtr<TRecordingSettingsFormQelTM450> Form;
};

} // namespace

TEST_F(RecordingSettingsFormTest, StartChecksRefuseWithTheirTexts)
{
    const struct {
        const char* What;
        std::function<void(RecordingSettingsFormTest*)> Setup;
        const char* Message;
    } cases[] = {
        {"no file", [](auto* t) { t->Form->SetFilePath(QString()); }, "No file name specified!\r\nPlease enter the file name!"},
        {"period 0:00", [](auto* t) { t->Form->SetPeriod(0, 0); },
         "The end time is less than the start time or the two values are equal!\r\nTo start the recording is not possible!"},
        {"end date before the start",
         [](auto* t) {
             t->Form->SetEndMode(1);
             t->Form->SetEndFields(2026, 12, 12, 9, 0);
         },
         "The end time is less than the start time or the two values are equal!\r\nTo start the recording is not possible!"},
        {"start this minute, seconds past",
         [](auto* t) {
             t->Clock.Seconds(20);
             t->Form->SetStartMode(1);
             t->Form->SetStartFields(2026, 12, 12, 10, 0);
         },
         "The start time has already elapsed!\r\nTo start the recording is not possible!"},
        {"not a recording file",
         [](auto* t) {
             QFile f(t->Path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("<?xml version=\"1.0\"?><Tarox_Markers_Data_File/>");
         },
         "The specified file format is not correct, select another file!"},
    };
    for (const auto& c : cases) {
        SetUp();
        Form->SetFilePath(Path);
        c.Setup(this);
        const QByteArray before = QFile::exists(Path) ? [&] { QFile f(Path); f.open(QIODevice::ReadOnly); return f.readAll(); }() : QByteArray();
        Dialogs.AnswerMessage(mrOk);
        Form->StartClick();
        ASSERT_FALSE(Dialogs.Shown().empty()) << c.What;
        EXPECT_EQ(Dialogs.Shown().back().Msg, QString::fromLatin1(c.Message)) << c.What;
        EXPECT_EQ(Dialogs.Shown().back().DlgType, mtError);
        EXPECT_FALSE(Form->RecordingProgress()) << c.What;
        EXPECT_FALSE(Watch.Calls.contains("start 0")) << c.What;
        if (QFile::exists(Path)) {
            QFile f(Path);
            f.open(QIODevice::ReadOnly);
            EXPECT_EQ(f.readAll(), before) << c.What << ": the file is left as it was";
        }
        QFile::remove(Path);
    }
    // The engine refusing: no message, nothing written.
    SetUp();
    Form->SetFilePath(Path);
    Watch.Enabled = false;
    Form->StartClick();
    EXPECT_FALSE(Form->RecordingProgress());
    EXPECT_FALSE(QFile::exists(Path));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('|').toStdString();
}

TEST_F(RecordingSettingsFormTest, DayFieldFollowsYearAndMonth)
{
    const struct {
        int Year, Month, Days;
    } cases[] = {{2026, 4, 30}, {2024, 2, 29}, {2100, 2, 28}, {2000, 2, 29}, {2026, 12, 31}};
    for (const auto& c : cases)
        EXPECT_EQ(RecordingDaysInMonth(c.Year, c.Month), c.Days) << c.Year << "-" << c.Month;
    EXPECT_EQ(RecordingDaysInMonth(2026, 13), 0);
}

TEST_F(RecordingSettingsFormTest, NormalRecordingSamplesEveryTimeSliceUntilTheUserStops)
{
    Form->SetFilePath(Path);
    Form->SetPeriod(1, 0);
    Form->SetComments(QStringLiteral("tank 3"));
    Form->StartClick();
    ASSERT_TRUE(Form->RecordingProgress());
    EXPECT_EQ(Watch.Calls, (QStringList{"enabled 0 0", "start 0"}));
    EXPECT_EQ(Form->RecordProgressState(), rsWaitForFirstStartTrigger);
    EXPECT_FALSE(Form->RecordingReally());
    EXPECT_TRUE(Form->Caption().endsWith(" (Recording is in progress)")) << Form->Caption().toStdString();
    EXPECT_TRUE(Form->Caption().contains(" [Device: 45.EC.000451]")) << Form->Caption().toStdString();
    // The header is on disk before the first sample.
    EXPECT_EQ(Blocks(File(), "DataBlocks"), 0);
    EXPECT_EQ(NodeText(ChildByName(Info(File()), "Comments")), "tank 3");
    EXPECT_EQ(NodeText(ChildByName(ChildByName(Info(File()), "Options"), "OscilloscopeOn")), "1");

    Clock.Seconds(3);
    Form->ReallyStartRecording();
    EXPECT_TRUE(Form->RecordingReally());
    EXPECT_EQ((std::vector<TRecordingProgressState>(Watch.States.begin(), Watch.States.end())),
              (std::vector<TRecordingProgressState>{rsWaitForFirstStartTrigger, rsSampledStart, rsSampledEnd,
                                                    rsWaitForTimerExpiredTimeSlice}));
    EXPECT_EQ(Form->SampleCountdown(), 60u);
    EXPECT_EQ(Blocks(File(), "DataBlocks"), 1);
    EXPECT_EQ(Blocks(File(), "ConfigurationBlocks"), 1);
    EXPECT_EQ(Crc(File()), "") << "no checksum while recording";

    Ticks(59);
    EXPECT_EQ(Blocks(File(), "DataBlocks"), 1);
    Dev.SetSample(2.5f, 0x02);
    Ticks(1);
    EXPECT_EQ(Blocks(File(), "DataBlocks"), 2) << "the second sample one time slice after the first";
    EXPECT_EQ(Blocks(File(), "ConfigurationBlocks"), 1) << "the configuration did not change";
    EXPECT_EQ(Form->SampleCountdown(), 60u);

    Ticks(10);
    Form->StopClick();
    EXPECT_FALSE(Form->RecordingProgress());
    EXPECT_EQ(Watch.Calls.last(), "stop");
    EXPECT_EQ(Form->RecordProgressState(), rsStop);
    EXPECT_FALSE(Form->SampleTimerRunning());
    EXPECT_FALSE(Form->Caption().contains(" (")) << Form->Caption().toStdString();
    EXPECT_EQ(Form->EndedText(), "The recording was stopped. Samples written: 2, into the file \"" + Path + "\".");
    const pugi::xml_document doc = File();
    EXPECT_EQ(NodeText(ChildByName(Info(doc), "End")), "2026.12.12@10:01:13") << "the user's stop time";
    const QString crc = Crc(doc);
    ASSERT_EQ(crc.size(), 8);
    pugi::xml_document copy;
    copy.reset(doc);
    SetNodeText(ChildByName(ChildByName(copy.document_element(), "Header"), "CRC_Checksum"), QString());
    EXPECT_EQ(crc, TCRC32Core::LongwordToHex(TCRC32Core().GetXmlCRC32(&copy), false));

    // A second recording into the same file appends and goes on numbering.
    Watch.Calls.clear();
    Form->StartClick();
    Form->ReallyStartRecording();
    Form->StopClick();
    const pugi::xml_document again = File();
    EXPECT_EQ(Blocks(again, "DataBlocks"), 3);
    // Only what this recording wrote counts, not the blocks the file held before it.
    EXPECT_EQ(Form->EndedText(), "The recording was stopped. Samples written: 1, into the file \"" + Path + "\".");
    EXPECT_EQ(AttributeText(ChildByName(again.document_element(), "DataBlocks").last_child(), "ID"), "2");
    // Choosing the path again starts the counts anew.
    Form->SetFilePath(Dir.filePath(QStringLiteral("other.dat")));
    EXPECT_EQ(Form->DataBlocksNum(), 0);
}

TEST_F(RecordingSettingsFormTest, TheEndTimeStopsAfterTheDueSample)
{
    Form->SetFilePath(Path);
    Form->SetPeriod(0, 2);
    Form->SetTimeSlice(1);
    Form->StartClick();
    Form->ReallyStartRecording();
    Ticks(200);
    EXPECT_FALSE(Form->RecordingProgress());
    EXPECT_EQ(Form->RecordProgressState(), rsStopWhenTimerExpired);
    EXPECT_EQ(Watch.Calls.last(), "stop");
    const pugi::xml_document doc = File();
    EXPECT_EQ(Blocks(doc, "DataBlocks"), 3) << "samples at 0, 1 and 2 minutes, the last before the stop";
    EXPECT_EQ(NodeText(ChildByName(Info(doc), "End")), "2026.12.12@10:02:00") << "the planned end stays";
    EXPECT_EQ(Crc(doc).size(), 8);
    // The window says that the recording ended by its time, where it wrote and how much.
    auto* ended = Form->findChild<QLabel*>(QStringLiteral("RecordingEndedLabel"));
    ASSERT_NE(ended, nullptr);
    EXPECT_FALSE(ended->isHidden());
    EXPECT_EQ(ended->text(), "The recording reached its end time and ended. Samples written: 3, into the file \"" + Path
                                 + "\".");
    // A new start takes the line away.
    Form->StartClick();
    EXPECT_TRUE(ended->isHidden());
    Form->StopClick();
}

TEST_F(RecordingSettingsFormTest, SilentModeSamplesAtOnceAndAnOutsideStopIsNotEchoed)
{
    Form->SetFilePath(Path);
    Form->SetRecordModeType(rMode_SilentBackGround);
    Form->StartClick();
    EXPECT_TRUE(Form->RecordingReally());
    EXPECT_EQ(Form->ModalResult(), mrOk);
    EXPECT_EQ(Blocks(File(), "DataBlocks"), 1);
    // The engine's first cycle that follows takes no second sample.
    Form->ReallyStartRecording();
    EXPECT_EQ(Blocks(File(), "DataBlocks"), 1);
    Form->ReallyStopRecording();
    EXPECT_FALSE(Form->RecordingProgress());
    EXPECT_FALSE(Watch.Calls.contains("stop"));
    EXPECT_EQ(Crc(File()).size(), 8);
}

// With the recorder's reading cycles told, a sample is written only from values read anew: a cycle that began
// after the sample before must have ended (one under way at that sample does not count) and its measured values
// and picture must have been read without error; a sample due before that waits for it, and while the link to
// the device is lost nothing is written at all.
TEST_F(RecordingSettingsFormTest, ASampleIsWrittenOnlyFromValuesReadAnew)
{
    Dev.Driver()->MeasBlock()->SetValidState(true);
    Dev.Driver()->OscilloscopeORVIX()->SetValidState(true);
    Form->SetSamplesWaitForReadingCycles(true);
    Form->SetFilePath(Path);
    Form->SetPeriod(1, 0);
    Form->StartClick();
    // The recorder's first cycle.
    Form->ReadingCycleStarted();
    Form->ReadingCycleEnded();
    Form->ReallyStartRecording();
    Form->ReadingCycleStarted();
    EXPECT_EQ(Form->DataBlocksNum(), 1);

    // Due while the second cycle is still under way: the sample waits for its end.
    Ticks(60);
    EXPECT_EQ(Form->DataBlocksNum(), 1);
    EXPECT_TRUE(Form->SamplePending());
    EXPECT_EQ(Form->HeldText(), "The sample waits until the device's values have been read anew.");
    EXPECT_FALSE(Form->findChild<QLabel*>("SampleHeldLabel")->isHidden());
    Form->ReadingCycleEnded();
    Form->ReadingCycleStarted();
    EXPECT_EQ(Form->DataBlocksNum(), 2);
    EXPECT_FALSE(Form->SamplePending());
    EXPECT_TRUE(Form->findChild<QLabel*>("SampleHeldLabel")->isHidden());
    EXPECT_EQ(Form->RecordProgressState(), rsWaitForTimerExpiredTimeSlice);

    // A cycle ended in the slice: the sample is taken when due, during the next cycle; that cycle began before
    // the sample and does not count for the one after.
    Ticks(30);
    Form->ReadingCycleEnded();
    Form->ReadingCycleStarted();
    Ticks(30);
    EXPECT_EQ(Form->DataBlocksNum(), 3);
    Form->ReadingCycleEnded();
    Form->ReadingCycleStarted();
    Ticks(60);
    EXPECT_EQ(Form->DataBlocksNum(), 3);
    Form->ReadingCycleEnded();
    Form->ReadingCycleStarted();
    EXPECT_EQ(Form->DataBlocksNum(), 4);

    // A cycle whose measured values failed: no sample from them.
    Dev.Driver()->MeasBlock()->SetValidState(false);
    Form->ReadingCycleEnded();
    Form->ReadingCycleStarted();
    Ticks(60);
    EXPECT_EQ(Form->DataBlocksNum(), 4);
    Dev.Driver()->MeasBlock()->SetValidState(true);
    Form->ReadingCycleEnded();
    Form->ReadingCycleStarted();
    EXPECT_EQ(Form->DataBlocksNum(), 5);

    // The link is lost: the window says so and writes nothing, whatever the time slices; back, it goes on.
    Form->SetLinkLost(true);
    EXPECT_TRUE(Form->Caption().endsWith(" (Recording is held: the link to the device is lost)"))
        << Form->Caption().toStdString();
    EXPECT_TRUE(Form->HeldText().startsWith("The recording is held: the link to the device is lost."));
    Form->ReadingCycleEnded();
    Ticks(120);
    EXPECT_EQ(Form->DataBlocksNum(), 5);
    EXPECT_EQ(Blocks(File(), "DataBlocks"), 5);
    Form->SetLinkLost(false);
    EXPECT_TRUE(Form->Caption().endsWith(" (Recording is in progress)")) << Form->Caption().toStdString();
    Form->ReadingCycleStarted();
    Form->ReadingCycleEnded();
    EXPECT_EQ(Form->DataBlocksNum(), 6);
    Form->StopClick();
    EXPECT_TRUE(Form->HeldText().isEmpty());
    EXPECT_EQ(Crc(File()).size(), 8);
}

// A stop while a sample is due and waits for the reading on its way: the recording ends once that reading has
// ended and the sample is written, by the user's stop or at the end time. Where no reading can bring it (a second
// click, the link lost, the next slot come, the recorder giving way), the recording ends at once and at that
// moment ("End"), so that the file counts the sample as missing, and the window says so.
TEST_F(RecordingSettingsFormTest, AStopWaitsForTheSampleDueAndNeverDropsItSilently)
{
    const QString missed = QStringLiteral("The recording ended before the sample due at %1 could be read from the "
                                          "device: the file counts it as missing.");
    const struct {
        const char* What;
        bool EndTime; // the period ends at the slot of the sample due; else the user stops 2 s after it
        std::function<void(RecordingSettingsFormTest*)> Meanwhile;
        int Blocks;
        const char* End;
        bool Missed;
    } cases[] = {
        {"the user stops, the reading ends", false, [](auto* t) { t->Form->ReadingCycleEnded(); }, 2,
         "2026.12.12@10:01:05", false},
        {"the end time, the reading ends", true, [](auto* t) { t->Form->ReadingCycleEnded(); }, 2,
         "2026.12.12@10:01:00", false},
        {"the user stops, and stops again", false, [](auto* t) { t->Form->StopClick(); }, 1, "2026.12.12@10:01:05", true},
        {"the end time, and the user stops", true, [](auto* t) { t->Form->StopClick(); }, 1, "2026.12.12@10:01:03", true},
        {"the user stops, the link is lost", false, [](auto* t) { t->Form->SetLinkLost(true); }, 1,
         "2026.12.12@10:01:05", true},
        {"the user stops, no reading until the next slot", false, [](auto* t) { t->Ticks(60); }, 1,
         "2026.12.12@10:02:03", true},
        {"the end time, the recorder gives way", true, [](auto* t) { t->Form->SetGivingWay(true); }, 1,
         "2026.12.12@10:01:03", true},
    };
    for (const auto& c : cases) {
        SetUp();
        Dev.Driver()->MeasBlock()->SetValidState(true);
        Dev.Driver()->OscilloscopeORVIX()->SetValidState(true);
        Form->SetSamplesWaitForReadingCycles(true);
        Form->SetFilePath(Path, true);
        Form->SetTimeSlice(1);
        Form->SetPeriod(c.EndTime ? 0 : 1, c.EndTime ? 1 : 0);
        Clock.Value = EncodeDateTime(2026, 12, 12, 10, 0, 0, 0);
        Form->StartClick();
        Form->ReadingCycleStarted();
        Form->ReadingCycleEnded();
        // The first sample 3 s after the start: the end time follows it, the file keeps the planned end.
        Clock.Seconds(3);
        Form->ReallyStartRecording();
        Form->ReadingCycleStarted();
        Watch.Calls.clear();

        // Due while the reading under way has not ended; the user's stop comes 2 s after it.
        Ticks(60);
        ASSERT_TRUE(Form->SamplePending()) << c.What;
        if (!c.EndTime) {
            Ticks(2);
            Form->StopClick();
        }
        ASSERT_TRUE(Form->RecordingProgress()) << c.What << ": the stop waits for the sample due";
        EXPECT_TRUE(Form->StopWaitsForSample()) << c.What;
        EXPECT_TRUE(Watch.Calls.isEmpty()) << c.What << ": " << Watch.Calls.join('|').toStdString();
        EXPECT_EQ(Form->HeldText(), "The recording stops once the sample due has been read from the device. \"Stop "
                                    "Recording\" stops it now; that sample is then missing.")
            << c.What;

        c.Meanwhile(this);
        EXPECT_FALSE(Form->RecordingProgress()) << c.What;
        EXPECT_FALSE(Form->StopWaitsForSample()) << c.What;
        EXPECT_EQ(Watch.Calls, QStringList{"stop"}) << c.What;
        const pugi::xml_document doc = File();
        EXPECT_EQ(Blocks(doc, "DataBlocks"), c.Blocks) << c.What;
        EXPECT_EQ(NodeText(ChildByName(Info(doc), "End")), c.End) << c.What;
        EXPECT_EQ(Crc(doc).size(), 8) << c.What;
        const TDateTime due = EncodeDateTime(2026, 12, 12, 10, 1, 3, 0);
        EXPECT_EQ(Form->HeldText(), c.Missed ? missed.arg(DateTimeToStr(due)) : QString()) << c.What;
        EXPECT_EQ(Form->findChild<QLabel*>("SampleHeldLabel")->isHidden(), !c.Missed) << c.What;
        // The next start says nothing of it.
        if (c.Missed) {
            Form->StartClick();
            EXPECT_TRUE(Form->HeldText().isEmpty()) << c.What;
            Form->StopClick();
        }
        QFile::remove(Path);
    }
}

// A silent recording's recorder gives way to the other operations: the window and its caption say so and count
// the slots that pass without a sample; the sample due is taken once the recorder has read the device again.
TEST_F(RecordingSettingsFormTest, WhileTheRecorderGivesWayTheWindowCountsTheSkippedSamples)
{
    Dev.Driver()->MeasBlock()->SetValidState(true);
    Dev.Driver()->OscilloscopeORVIX()->SetValidState(true);
    Form->SetSamplesWaitForReadingCycles(true);
    Form->SetRecordModeType(rMode_SilentBackGround);
    Form->SetFilePath(Path);
    Form->SetPeriod(1, 0);
    Form->StartClick();
    Form->ReadingCycleStarted();
    Form->ReadingCycleEnded();
    EXPECT_EQ(Form->DataBlocksNum(), 1);
    Form->ReadingCycleStarted();

    Watch.States.clear();
    Form->SetGivingWay(true);
    // The owner hears of it at once, to show it.
    EXPECT_EQ(Watch.States, std::vector<TRecordingProgressState>{rsWaitForTimerExpiredTimeSlice});
    EXPECT_TRUE(Form->Caption().endsWith(" (Recording gives way to other operations)")) << Form->Caption().toStdString();
    EXPECT_EQ(Form->SkippedSamples(), 0);
    // Three slots pass: the first two are given up for the third, which is skipped as well once it is too late
    // to stand for its slot.
    Ticks(180);
    EXPECT_EQ(Form->SkippedSamples(), 2);
    Ticks(15);
    EXPECT_EQ(Form->SkippedSamples(), 2);
    Ticks(1);
    EXPECT_EQ(Form->SkippedSamples(), 3);
    EXPECT_EQ(Form->HeldText(), "The recording gives way to the other operations on the network and comes back when "
                                "the network has been idle for ten seconds. No sample is taken meanwhile; samples "
                                "skipped: 3.");
    EXPECT_FALSE(Form->findChild<QLabel*>("SampleHeldLabel")->isHidden());
    EXPECT_EQ(Form->DataBlocksNum(), 1);

    Form->SetGivingWay(false);
    EXPECT_TRUE(Form->Caption().endsWith(" (Recording is in progress)")) << Form->Caption().toStdString();
    EXPECT_EQ(Form->HeldText(), "The sample waits until the device's values have been read anew.");
    Form->ReadingCycleStarted();
    Form->ReadingCycleEnded();
    EXPECT_EQ(Form->DataBlocksNum(), 2);
    EXPECT_TRUE(Form->HeldText().isEmpty());
    // Giving way again counts anew.
    Form->SetGivingWay(true);
    EXPECT_EQ(Form->SkippedSamples(), 0);
    Form->StopClick();
    EXPECT_FALSE(Form->GivingWay());
}

TEST_F(RecordingSettingsFormTest, StartAtADateWaitsForItsTimeAndTheEngine)
{
    Form->SetFilePath(Path);
    Form->SetStartMode(1);
    Form->SetStartFields(2026, 12, 12, 10, 2);
    Form->StartClick();
    EXPECT_EQ(Watch.Calls, (QStringList{"enabled 0 1", "wait 0"}));
    EXPECT_EQ(Form->RecordProgressState(), rsWaitForStartTimeDate);
    EXPECT_TRUE(Form->TriggerTimerRunning());
    Clock.Seconds(60);
    Form->TriggerTimerTick();
    EXPECT_EQ(Form->RecordProgressState(), rsWaitForStartTimeDate);
    EXPECT_TRUE(Form->TriggerTimerRunning());
    Clock.Seconds(60);
    Form->TriggerTimerTick();
    EXPECT_EQ(Watch.Calls.last(), "trigger");
    EXPECT_EQ(Form->RecordProgressState(), rsWaitForFirstStartTrigger);
    EXPECT_EQ(Blocks(File(), "DataBlocks"), 0) << "normal mode waits for the engine's first cycle";
    Form->ReallyStartRecording();
    EXPECT_EQ(Blocks(File(), "DataBlocks"), 1);
    EXPECT_EQ(NodeText(ChildByName(Info(File()), "Start")), "2026.12.12@10:02:00");
    Form->StopClick();
}

TEST_F(RecordingSettingsFormTest, AnEngineThatRefusesTheStartEndsIt)
{
    Form->SetFilePath(Path);
    Watch.Starts = false;
    Dialogs.AnswerMessage(mrOk);
    Form->StartClick();
    EXPECT_FALSE(Form->RecordingProgress());
    EXPECT_EQ(Form->RecordProgressState(), rsStop);
    EXPECT_EQ(Watch.Calls, (QStringList{"enabled 0 0", "start 0", "stop", "error"}));
    ASSERT_FALSE(Dialogs.Shown().empty());
    EXPECT_EQ(Dialogs.Shown().back().Msg, "Failed to start recording!");
}

TEST_F(RecordingSettingsFormTest, ClosingWhileRecordingAsks)
{
    Form->SetFilePath(Path);
    Form->StartClick();
    Dialogs.AnswerMessage(mrCancel);
    EXPECT_FALSE(Form->CloseQuery());
    EXPECT_TRUE(Form->RecordingProgress());
    Dialogs.AnswerMessage(mrYes);
    EXPECT_TRUE(Form->CloseQuery());
    EXPECT_FALSE(Form->RecordingProgress());
    EXPECT_EQ(Dialogs.Shown().back().Msg, "The recording is in progress! Really abort the process?");
}

TEST_F(RecordingSettingsFormTest, TheCalendarSetsTheDateFieldsOnOkOnly)
{
    EXPECT_FALSE(Form->findChild<QPushButton*>("StartCalendarGomb")->isEnabled()) << "start now: no date";
    Form->SetStartMode(1);
    Form->SetEndMode(1);
    EXPECT_FALSE(Form->findChild<QSpinBox*>("PeriodHourEdit")->isEnabled());
    QStringList texts;
    Dialogs.AnswerModal([&texts](TCustomForm* Shown) {
        auto* calendar = dynamic_cast<TDateSettingsForm*>(Shown);
        if (!calendar)
            return mrCancel;
        texts << calendar->findChild<QGroupBox*>("DateSettingsGroupBox")->title()
              << calendar->findChild<QPushButton*>("OkGomb")->text()
              << calendar->findChild<QPushButton*>("CancelGomb")->text();
        calendar->SetDate(EncodeDateTime(2027, 2, 14, 0, 0, 0, 0));
        return mrOk;
    });
    Form->findChild<QPushButton*>("StartCalendarGomb")->click();
    EXPECT_EQ(Form->findChild<QSpinBox*>("StartYearEdit")->value(), 2027);
    EXPECT_EQ(Form->findChild<QSpinBox*>("StartMonthEdit")->value(), 2);
    EXPECT_EQ(Form->findChild<QSpinBox*>("StartDayEdit")->value(), 14);
    EXPECT_EQ(texts, QStringList({"Date settings", "Ok", "Cancel"}));
    Dialogs.AnswerModal(mrCancel);
    Form->findChild<QPushButton*>("EndCalendarGomb")->click();
    EXPECT_EQ(Form->findChild<QSpinBox*>("EndYearEdit")->value(), 2026) << "Cancel keeps the fields";
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('|').toStdString();
}

TEST_F(RecordingSettingsFormTest, BrowseTakesTheDatExtensionAndConfirmsOverwriting)
{
    Dialogs.AnswerFile(Dir.filePath("first.txt"));
    Form->BrowseClick();
    EXPECT_EQ(Form->FilePath(), Dir.filePath("first.dat"));
    EXPECT_EQ(Dialogs.Shown().back().Filter, "Record data file|*.dat|All files|*.*");

    // An existing file: Cancel opens the dialog again; Yes takes it and overwrites it at the start.
    QFile old(Dir.filePath("old.dat"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("not a recording");
    old.close();
    Dialogs.AnswerFile(old.fileName());
    Dialogs.AnswerMessage(mrCancel);
    Dialogs.AnswerFile(old.fileName());
    Dialogs.AnswerMessage(mrYes);
    Form->BrowseClick();
    EXPECT_EQ(Form->FilePath(), old.fileName());
    Form->StartClick();
    ASSERT_TRUE(Form->RecordingProgress()) << "a confirmed overwrite does not read the old file";
    Form->StopClick();
    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromFile(doc, old.fileName()));
    EXPECT_STREQ(doc.document_element().name(), "Tarox_Record_Data_file");
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('|').toStdString();
}

TEST_F(RecordingSettingsFormTest, AFailedSampleIsShownAndWrittenWithTheNextOneAndAFailedCloseIsReported)
{
    Form->SetFilePath(Path);
    Form->SetPeriod(1, 0);
    Form->StartClick();
    Form->ReallyStartRecording();
    ASSERT_EQ(Blocks(File(), "DataBlocks"), 1);
    auto* notice = Form->findChild<QLabel*>(QStringLiteral("SaveErrorLabel"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isHidden());
    const qint64 size = QFileInfo(Path).size();
    {
        // The disk is full for the second sample: the recording goes on and says why the file lags behind.
        TFileSizeLimit full(rlim_t(size + 10));
        Ticks(60);
        EXPECT_TRUE(Form->RecordingProgress());
        EXPECT_FALSE(Form->SampleSaveError().isEmpty());
        EXPECT_FALSE(notice->isHidden());
        EXPECT_TRUE(notice->text().contains(Form->SampleSaveError()));
        EXPECT_EQ(QFileInfo(Path).size(), size) << "the file stays as the last good sample left it";
    }
    Ticks(60);
    EXPECT_TRUE(Form->SampleSaveError().isEmpty());
    EXPECT_TRUE(notice->isHidden());
    EXPECT_EQ(Blocks(File(), "DataBlocks"), 3) << "the sample that could not be written comes with the next one";

    // A stop whose checksum cannot be written says so; the file keeps the samples.
    {
        TFileSizeLimit full(rlim_t(QFileInfo(Path).size() - 1));
        Dialogs.AnswerMessage(mrOk);
        Form->StopClick();
    }
    EXPECT_FALSE(Form->RecordingProgress());
    ASSERT_FALSE(Dialogs.Shown().empty());
    EXPECT_EQ(Dialogs.Shown().back().Msg, QStringLiteral("The recording file could not be completed!\r\n") + Path);
    EXPECT_EQ(Dialogs.Shown().back().DlgType, mtError);
    EXPECT_EQ(Blocks(File(), "DataBlocks"), 3);
    EXPECT_EQ(Crc(File()), "");
}

TEST_F(RecordingSettingsFormTest, WithoutTheOscilloscopeOptionSamplesCarryNoPictureAndAChangedTableANewConfiguration)
{
    Form->SetOptionsIndex(0);
    Form->SetFilePath(Path);
    Form->SetPeriod(1, 0);
    Form->StartClick();
    ASSERT_TRUE(Form->RecordingProgress());
    EXPECT_EQ(NodeText(ChildByName(ChildByName(Info(File()), "Options"), "OscilloscopeOn")), "0");
    Clock.Seconds(3);
    Form->ReallyStartRecording();
    pugi::xml_document doc = File();
    const pugi::xml_node first = ChildByName(doc.document_element(), "DataBlocks").first_child();
    ASSERT_TRUE(first);
    QStringList children;
    for (pugi::xml_node c = first.first_child(); c; c = c.next_sibling())
        children << QString::fromUtf8(c.name());
    EXPECT_EQ(children, (QStringList{"MeasureValues", "AdditionalStatusData"}));

    // The volume table changed between two samples: the next sample brings a configuration block first.
    Clock.Seconds(5);
    Dev.Driver()->VMT_Table()->AddNewItem(100, 10, QString());
    Ticks(60);
    doc = File();
    EXPECT_EQ(Blocks(doc, "DataBlocks"), 2);
    EXPECT_EQ(Blocks(doc, "ConfigurationBlocks"), 2);
    Form->StopClick();
}

// The path is chosen with "Browse..." alone: the field shows it, takes no typing, is passed over by Tab and looks
// read-only, where it took the focus like a field to type in and a start then found no file name.
TEST_F(RecordingSettingsFormTest, TheFileFieldShowsTheChosenPathAndTakesNoTyping)
{
    Form->SetFilePath(Path);
    auto* edit = Form->findChild<QLineEdit*>(QStringLiteral("FilePathEdit"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), Path);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_FALSE(edit->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(edit->palette().color(QPalette::Base), edit->palette().color(QPalette::Window));
    QTest::keyClicks(edit, QStringLiteral("typed.dat"));
    EXPECT_EQ(edit->text(), Path);
}
