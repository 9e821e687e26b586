// A window's own read in the background (the TM450 oscilloscope's auto refresh) has a
// request on the wire when the user answers "Yes" to Send: the write starts over it, and the read's answer comes
// late, while the write's first request is out. That answer is the read's, never the write's: the write is told by
// the device's own answers to it, a write the device refused is never told as written, and the exchanges after it
// pair each answer with its own request.
//
// The simulator holds the device's replies back by hand: the read's request is taken and its reply held, the write's
// request is taken behind it, then the read's reply is let go first and the write's after it. The windows' own timers
// and the network's repeat timer run on the test's clocks.
#include "NetworkE2ESupport.h"
#include "support/TM450Network.h"

#include "parameters/parametercontener.h"
#include "platform/ui/UITimers.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "progwindows/outputsframeU_TM450.h"
#include "sim/SimTM450Device.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"
#include "support/SimLineWaits.h"
#include "trends/ui/OscilloscopeFormU.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

// The file's own names, apart from those of the files compiled with it.
namespace LateReadUnderWriteE2ETestFile {

namespace {

const QString PassedOver = QStringLiteral("Answer passed over");

void Choose(QComboBox* Box, int Index)
{
    Box->setCurrentIndex(Index);
    emit Box->activated(Index);
}

// What the device does with the write: takes it, or refuses its first request with a code of its own.
struct TWriteCase
{
    const char* Name;
    Byte Refusal; // 0: taken
};

const TWriteCase WriteCases[] = {
    {"the device takes the write", 0},
    {"the device refuses the write", TSimHartDevice::rcTooLarge},
};

// The steps both families share, on the fixture's host, log and dialogs.
struct TLateReadSteps
{
    TPtyHost& Host;
    TRecordingLogSink& Log;
    TScriptedDialogs& Dialogs;

    int PassedOverRows(int From) const { return int(Log.Rows.mid(From).filter(PassedOver).size()); }

    // The user clicks Send; while its question is open, StartRead sets the window's own read going, whose first
    // request is taken and its reply held; Refuse then arms the device's refusal of the next request, the write's
    // first. "Yes" starts the write over the read; its first request is taken behind the read's, and only then
    // does the read's reply come, and after it the write's. Returns once everything has settled.
    void SendOverTheRead(QPushButton* Send, const std::function<void()>& StartRead, const std::function<void()>& Refuse,
                         const std::function<bool()>& ReadRunning)
    {
        const int logFrom = int(Log.Rows.size());
        bool readWasOut = false;
        Dialogs.AnswerMessageLater(mrYes, [&] {
            Host.SetHolding(true);
            StartRead();
            ASSERT_TRUE(WaitUntil([&] { return Host.HeldCount() == 1; })) << "the read's request reached the device";
            readWasOut = ReadRunning();
            Refuse();
        });
        Send->click();
        EXPECT_TRUE(readWasOut) << "the window's own read was running when the write started";
        // The write's first request reached the device behind the read's, whose reply is still held.
        EXPECT_TRUE(WaitUntil([&] { return Host.HeldCount() == 2; }));
        EXPECT_EQ(PassedOverRows(logFrom), 0);
        // The read's reply goes first, the write's right behind it.
        Host.SetHolding(false);
    }
};

// ---------------------------------------------------------------------------------------------------------
// The TM450: the oscilloscope's auto refresh

class TM450LateReadUnderWriteE2ETest : public TTM450NetworkE2ETest
{
protected:
    void TearDown() override
    {
        if (Window)
            Free(Window);
        TTM450NetworkE2ETest::TearDown();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }

    TScriptedDialogs Dialogs;
    THARTQelTM450PrgWForm* Window = nullptr;
};

TEST_F(TM450LateReadUnderWriteE2ETest, TheOscilloscopesLateAnswerIsNeverTakenForTheWrites)
{
    // The windows' own timers (the oscilloscope's auto refresh) run on this clock.
    TManualTimerClock clock;
    WithSims([&] { Sim->SetSetting(13, 2); });
    Window = ShowTheProgrammingWindow();
    ASSERT_NE(Window, nullptr);
    QTest::mouseClick(Window->ShowOscilloscopeWindowGomb(), Qt::LeftButton);
    TOscilloscopeForm* form = Window->OscilloscopeDiagram();
    ASSERT_NE(form, nullptr);
    // Opened with "Auto refresh" ticked, it reads its picture by itself.
    ASSERT_TRUE(form->AutoRefreshChecked());
    ASSERT_TRUE(WaitFor([&] {
        const std::vector<Word> asked = CommandsOf(Sim);
        return std::find(asked.begin(), asked.end(), Word(184)) != asked.end();
    }));
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(WaitFor([&] { return !form->RefreshGombDisabled() && form->AutoRefreshPending(); }));

    TLateReadSteps steps{Host, Log, Dialogs};
    Single held = 2;
    int delay = 4;
    for (const TWriteCase& c : WriteCases) {
        SCOPED_TRACE(c.Name);
        ++delay;
        ASSERT_TRUE(form->AutoRefreshPending());
        ASSERT_NO_FATAL_FAILURE(Choose(Window->OutputsFrame()->ErrorDelay_ComboBox(), delay));
        ASSERT_TRUE(Window->IsSettingsChanged());
        ClearCommandLogs();
        steps.SendOverTheRead(
            Window->findChild<QPushButton*>(QStringLiteral("MentesGomb")),
            [&] { clock.Advance(OscAutoRefreshIntervalMs); },
            [&] {
                if (c.Refusal)
                    WithSims([&] { Sim->RefuseRequest(1, c.Refusal); });
            },
            [&] { return Net->GetSystemStatus() == sys_stat_ReadingDeviceData && form->RefreshGombDisabled(); });
        ASSERT_TRUE(WaitIdle());
        QApplication::processEvents();

        const std::vector<Word> asked = CommandsOf(Sim);
        ASSERT_GE(asked.size(), 2u);
        EXPECT_EQ(asked.front(), 148) << "the oscilloscope's first request";
        EXPECT_EQ(std::count(asked.begin(), asked.end(), Word(184)), 0) << "the given-up read went no further";
        if (!c.Refusal)
            held = Single(delay);
        WithSims([&] { EXPECT_EQ(Sim->Setting(13), held); });
        const QString outcome = Window->OutcomeLine()->text();
        if (c.Refusal) {
            EXPECT_TRUE(outcome.startsWith(QStringLiteral("The settings were not written into the device.")))
                << outcome.toStdString();
            EXPECT_TRUE(Window->IsSettingsChanged()) << "the refused edit is still to be sent";
        } else {
            EXPECT_EQ(outcome, QStringLiteral("The settings were written into the device: parameter P13."));
            EXPECT_FALSE(Window->IsSettingsChanged());
        }
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
        Dialogs.Clear();
    }

    // The exchanges after it pair each answer with its request: the settings read shows the device's value.
    WithSims([&] {
        Sim->RefuseRequest(0, 0);
        Sim->SetSetting(13, 7);
    });
    Window->ReadAllSettings();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Log.Rows.filter(QStringLiteral("Answer passed over")).size(), 0) << "no answer after the write's was passed over";
    form->Close();
}

} // namespace

} // namespace LateReadUnderWriteE2ETestFile
