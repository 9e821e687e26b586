// The node window's recording texts: the recording status bar by the settings window's progress, the node
// status bar by the recorder's states, and the time left to a recording's start.
#include "shell/NodeDevcieListForms.h"

#include "hart/BaseHARTNetwork.h"
#include "platform/DateUtils.h"
#include "shell/HARTNetwork.h"
#include "trends/ui/RecordingSettingsForms.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QStatusBar>

namespace {

// Gives each test a fresh form with a network and no port. The form takes the network over and
// frees it.
class NodeRecordingTest : public ::testing::Test
{
protected:
    NodeRecordingTest() : Form(CreateOwned<TNodeListForm>(nullptr, 4))
    {
        Net = Create<THARTNetwork>(nullptr, 4);
        Form->SetHartNetwork(Net);
    }

    // Reads the recording status bar. The node status bar is a different one, reached through
    // StatusPanel.
    QString Panel(int i) const { return Form->RecordingPanel(i)->text(); }

    TOwnedPtr<TNodeListForm> Form;
    // Not an owner: the pointer is good for as long as Form lives, and lets a test change the
    // network's status.
    THARTNetwork* Net = nullptr;
};

} // namespace

TEST_F(NodeRecordingTest, RemainingTimeOfTheStart)
{
    const TDateTime now = EncodeDate(2026, 3, 1) + EncodeTime(10, 0, 0, 0);
    // A TDateTime counts days, with the time of day as the fraction, so adding 2 moves the start
    // two days on. The difference of 2 days and 3:04:05 is written as "02 03:04:05".
    const TDateTime start = now + 2 + EncodeTime(3, 4, 5, 0);
    EXPECT_EQ(TNodeListForm::RemainingStartTimeText(start, now), "Remaining time of the start: 02 03:04:05");
    EXPECT_EQ(TNodeListForm::RemainingStartTimeText(now + EncodeTime(0, 0, 59, 0), now),
              "Remaining time of the start: 00 00:00:59");
    // A start time that has passed shows nothing left.
    EXPECT_EQ(TNodeListForm::RemainingStartTimeText(now - 1, now), "Remaining time of the start: 00 00:00:00");
}

TEST_F(NodeRecordingTest, SettingsProgressSetsTheRecordingBarAndItsLamps)
{
    EXPECT_TRUE(Form->RecordingStatusBar()->isHidden());
    const TDateTime start = EncodeDate(2026, 3, 1) + EncodeTime(10, 0, 0, 0);
    // The clock stands still exactly one day before the start, so the remaining time is "01
    // 00:00:00" however long the test runs.
    TScopedClock clock([start] { return start - 1; });
    struct TCase
    {
        TRecordingProgressState State;
        QString Panel1;
        bool LampOn;
        QColor LampColor;
        bool SampledOn;
    };
    // The rows share one form, so a later state must undo what an earlier one set. The two stop
    // states come last and have to switch off a lamp that was on.
    const TCase cases[] = {
        {rsWaitForStartTimeDate, "Wait for the start date.", true, Qt::yellow, false},
        {rsWaitForFirstStartTrigger, "Wait for the start signal.", true, Qt::red, false},
        {rsWaitForTimerExpiredTimeSlice, "Wait for the next sample time.", true, Qt::red, false},
        {rsSampledStart, "Sampling device is in progress...", true, Qt::red, true},
        {rsSampledEnd, "Sampling end, save data to file...", true, Qt::red, false},
        {rsStopWhenTimerExpired, "Recording Stop (Period has expired)", false, Qt::red, false},
        {rsStop, "", false, Qt::red, false},
    };
    for (const TCase& c : cases) {
        Form->RecordingSettingsProgress(start, start + 1, Integer(c.State));
        EXPECT_EQ(Panel(1), c.Panel1) << int(c.State);
        EXPECT_EQ(Form->RecordingLamp().On, c.LampOn) << int(c.State);
        // The colour is compared only while the lamp is on; in the two stop rows LampColor is not
        // looked at.
        if (c.LampOn) {
            EXPECT_EQ(Form->RecordingLamp().OnColor, c.LampColor) << int(c.State);
        }
        EXPECT_EQ(Form->RecordingSampledLamp().On, c.SampledOn) << int(c.State);
        if (c.State == rsWaitForStartTimeDate) {
            EXPECT_EQ(Panel(3), "Remaining time of the start: 01 00:00:00");
        }
        if (c.State == rsWaitForFirstStartTrigger) {
            // Only the start of the text is checked, which leaves the way the end date is written
            // open.
            EXPECT_TRUE(Panel(2).startsWith("End: "));
        }
        // Both ways of stopping must remove the end time that the waiting states put there.
        if (c.State == rsStop || c.State == rsStopWhenTimerExpired) {
            EXPECT_EQ(Panel(2), "");
        }
    }
}

TEST_F(NodeRecordingTest, RecorderStatesInTheNodeStatusBar)
{
    struct TCase
    {
        TRecordingState State;
        QString Text;
    };
    // The rows about a command carry the number handed over in the call, 184, in brackets; the
    // others leave it out. The idle row comes last, so it must empty a panel that still shows
    // "Suspended".
    const TCase cases[] = {
        {rec_stat_CmdQwery, "Recording On - Cmd query [184]"},
        {rec_stat_CmdAnswer, "Recording On - Cmd answer [184]"},
        {rec_stat_CmdNoAnswer, "Recording On - Cmd no answer [184]"},
        {rec_stat_CmdAnswerButError, "Recording On - Cmd answer but error [184]"},
        {rec_stat_CmdError, "Recording On - Cmd error [184]"},
        {rec_stat_NormalModeWaitStartTrigger, "Recording On - Wait for the start date (Normal)"},
        {rec_stat_SilentModeWaitStartTrigger, "Recording On - Wait for the start date (Silent)"},
        {rec_stat_Suspended, "Recording On - Suspended"},
        {rec_stat_IDLE, ""},
    };
    for (const TCase& c : cases) {
        Form->EngineRecordingProgress(0, 184, Integer(c.State), 1);
        EXPECT_EQ(Form->StatusPanel(2)->text(), c.Text) << int(c.State);
    }
    // Other states leave the panel; so does any state while another operation has the network.
    Form->EngineRecordingProgress(0, 184, Integer(rec_stat_CmdQwery), 1);
    // This state has no text of its own, so the query text set just before must survive it.
    Form->EngineRecordingProgress(0, 184, Integer(rec_stat_StartNormalMode), 0);
    EXPECT_EQ(Form->StatusPanel(2)->text(), "Recording On - Cmd query [184]");
    // With the network polling, even a state that has a text, such as Suspended, must not
    // overwrite the panel.
    Net->SetSystemStatus(sys_stat_NetworkPolling);
    Form->EngineRecordingProgress(0, 184, Integer(rec_stat_Suspended), 1);
    EXPECT_EQ(Form->StatusPanel(2)->text(), "Recording On - Cmd query [184]");
    Net->SetSystemStatus(sys_stat_IDLE);
}
