// The close of every window of a device that can leave the device in a state the user set there, swept family by
// family: each act that sets such a state is found in the window as it shows, done as the user does it, and the
// window closed with Esc. While the device's own state (read from the simulator) is left as set, the close asks, and
// the answer does what it says: No leaves the device as it is, Yes brings it back. A window opened again on a device
// still left so asks again, whoever set the state; where the device is back in its normal state the close asks
// nothing. The windows and acts reached are printed and held to a floor.
#include "FamilyWindowE2ETest.h"

#include "drivers/DevQelGeneric.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "progwindows/TM450ServiceSettingsModifyForms.h"
#include "service/ui/CurrentOutTesztSettingsFrames.h"
#include "support/QStringPrinter.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <iostream>
#include <optional>

namespace {

struct TStateFamily
{
    const char* Name;      // the window's family ("generic": the maker's window for a device without one of its own)
    const char* SimFamily; // the simulated device behind it
    Cardinal DeviceId;
    int Floor; // the acts the sweep must reach in the family's windows
};

std::string FamilyName(const ::testing::TestParamInfo<TStateFamily>& Info)
{
    return Info.param.Name;
}

// The close's question while the loop current stands fixed at Milliamps (0: at a current the device has not told).
QString FixedCurrentQuestion(double Milliamps)
{
    const QString fixed = Milliamps > 0
                              ? QStringLiteral("The loop current is fixed at %1 mA.").arg(Milliamps, 0, 'f', 3)
                              : QStringLiteral("The loop current is fixed.");
    return fixed + QStringLiteral("\r\nRelease it before the window closes, so that the loop current follows the "
                                  "measurement again?");
}

class DeviceStateAtCloseSweepE2ETest : public TFamilyNetworkE2ETest, public ::testing::WithParamInterface<TStateFamily>
{
protected:
    void SetUp() override
    {
        TFamilyNetworkE2ETest::SetUp();
        if (QLatin1String(GetParam().Name) != QLatin1String("generic")) {
            ASSERT_NO_FATAL_FAILURE(StartOnTheFamilyDevice(GetParam().SimFamily, GetParam().DeviceId, Sim));
            return;
        }
        // The maker's generic window: the device taken as one of the maker without a family window of its own.
        ASSERT_NE(Sim = AddDevice(QString::fromLatin1(GetParam().SimFamily), 1, GetParam().DeviceId), nullptr);
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = [](TTestHARTNetwork* Network, const TDevice&, Integer DevID) -> THARTNetworkDeviceObject* {
            return Create<TDev_HartQelGeneric>(Network, Network->MyID(), DevID);
        };
        ASSERT_NO_FATAL_FAILURE(DetectTheFamilyDevice());
    }
    void TearDown() override
    {
        TFamilyNetworkE2ETest::TearDown();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }

    std::optional<Single> FixedCurrent()
    {
        std::optional<Single> fixed;
        WithSims([&] { fixed = Sim->Output().FixedCurrent; });
        return fixed;
    }
    bool Sent(Word Command)
    {
        const std::vector<Word> sent = CommandsOf(Sim);
        return std::find(sent.begin(), sent.end(), Command) != sent.end();
    }

    // The programming window opened as the program opens it, in its Advanced view where it has one; Steps run in
    // it. Then the user closes it with Esc, the close's questions answered with Answer: the questions asked.
    QStringList InProgrammingWindowClosedWith(TModalResult Answer, const std::function<void(THARTGenericPrgWForm*)>& Steps)
    {
        QStringList asked;
        bool shown = false;
        Dialogs.Clear();
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            shown = true;
            auto* window = dynamic_cast<THARTGenericProfilePrgWForm*>(Form);
            EXPECT_NE(window, nullptr) << Form->ClassName().toStdString();
            if (!window)
                return mrCancel;
            window->resize(1000, 720);
            EXPECT_TRUE(WaitIdle());
            if (QToolButton* view = window->ProfileModeSwitchButton(); view && view->isVisible()) {
                QTest::mouseClick(view, Qt::LeftButton);
                EXPECT_TRUE(WaitIdle());
            }
            QApplication::processEvents();
            Steps(window);
            Dialogs.Clear();
            Dialogs.AnswerMessage(Answer);
            // The window's modal loop takes the key and asks what its close asks.
            window->activateWindow();
            QTest::keyClick(window, Qt::Key_Escape);
            return mrNone;
        });
        Device()->ShowDevProgWin();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(WaitIdle());
        asked = Dialogs.MessageTexts();
        EXPECT_EQ(Device()->DeviceProgWin(), nullptr) << "the window stays open";
        // An answer no question took is no answer given.
        Dialogs.Clear();
        return asked;
    }

    // The TM450 service window shown on the device, its first read over; Steps run in it, then it is closed as the
    // user closes it: the questions asked.
    QStringList InServiceWindowClosed(const std::function<void(TTM450ServiceSettingsModifyForm*)>& Steps)
    {
        TOwnedPtr<TTM450ServiceSettingsModifyForm> service =
            CreateOwned<TTM450ServiceSettingsModifyForm>(nullptr, Device());
        service->resize(1000, 720);
        service->Show();
        EXPECT_TRUE(WaitUntil([&] { return service->FirstReadRunning() || service->FirstReadFailedClose(); }));
        EXPECT_TRUE(WaitUntil([&] { return !service->FirstReadRunning() && Net->GetSystemStatus() == sys_stat_IDLE; }));
        Steps(service.get());
        Dialogs.Clear();
        service->close();
        service.reset();
        EXPECT_TRUE(WaitIdle());
        return Dialogs.MessageTexts();
    }

    TSimHartDevice* Sim = nullptr;
    TScriptedDialogs Dialogs;
};

// The loop current fixed with the window's own "Write" beside "Fix output current" (command 40), then the window
// closed: No leaves the device at the current, and every later close asks again while the device says so (the
// window opened again did not fix it); Yes releases it. A current released by another master while the window is
// open asks nothing (the close reads the device), and one fixed by another master is asked about in the window
// opened after.
TEST_P(DeviceStateAtCloseSweepE2ETest, EveryCloseAsksWhileTheDeviceKeepsTheLoopCurrentFixed)
{
    QStringList reached;
    const auto fixButton = [](THARTGenericPrgWForm* Window) {
        return Window->findChild<QAbstractButton*>(QStringLiteral("SetFixCurrentGomb"));
    };
    const auto fixAt = [&](THARTGenericPrgWForm* Window, const QString& Milliamps) {
        QAbstractButton* fix = fixButton(Window);
        auto* field = Window->findChild<QAbstractSpinBox*>(QStringLiteral("FixCurrentSPE"));
        ASSERT_TRUE(fix && field);
        ShowPageOf(field);
        FamilyWindowE2E::TypeInto(field, Milliamps);
        QTest::keyClick(field, Qt::Key_Return);
        ClickAndWait(fix);
    };

    bool offered = false;
    // Fixed here, the close answered No: the device stays at 12 mA, nothing released.
    QStringList asked = InProgrammingWindowClosedWith(mrNo, [&](THARTGenericPrgWForm* window) {
        offered = fixButton(window) != nullptr;
        if (offered)
            fixAt(window, QStringLiteral("12"));
        ClearCommandLogs();
    });
    ASSERT_TRUE(offered) << "the window offers no fixed loop current";
    reached << QStringLiteral("programming window: Fix output current");
    EXPECT_EQ(asked, QStringList{FixedCurrentQuestion(12)});
    EXPECT_EQ(FixedCurrent().value_or(-1), 12.0F) << "No leaves the current fixed";
    EXPECT_FALSE(Sent(40));

    // Opened again: the window shows the device's fixed current and its close asks again; No once more.
    asked = InProgrammingWindowClosedWith(mrNo, [&](THARTGenericPrgWForm* window) {
        EXPECT_EQ(window->FixCurrentStateLabel()->text(), "The loop current is fixed at 12.000 mA.");
    });
    EXPECT_EQ(asked, QStringList{FixedCurrentQuestion(12)}) << "asked though this window did not fix it";
    EXPECT_EQ(FixedCurrent().value_or(-1), 12.0F);

    // Released by another master while the window is open: the close reads the device and asks nothing.
    asked = InProgrammingWindowClosedWith(mrYes, [&](THARTGenericPrgWForm*) {
        WithSims([&] { Sim->Output().FixedCurrent.reset(); });
    });
    EXPECT_EQ(asked, QStringList());

    // Fixed by another master since the window last heard from the device: the window opened again reads the
    // device, and its close asks; Yes releases it at the device.
    WithSims([&] { Sim->Output().FixedCurrent = 8.0F; });
    asked = InProgrammingWindowClosedWith(mrYes, [&](THARTGenericPrgWForm* window) {
        EXPECT_TRUE(window->FixCurrentStateLabel()->text().startsWith("The loop current is fixed"))
            << window->FixCurrentStateLabel()->text().toStdString();
        ClearCommandLogs();
    });
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.front().startsWith("The loop current is fixed")) << asked.front().toStdString();
    EXPECT_FALSE(FixedCurrent().has_value()) << "Yes releases it";
    EXPECT_TRUE(Sent(40));
    reached << QStringLiteral("programming window: a current fixed by another master");

    // Back in its normal state: the close asks nothing and sends no release.
    ClearCommandLogs();
    asked = InProgrammingWindowClosedWith(mrYes, [&](THARTGenericPrgWForm*) {});
    EXPECT_EQ(asked, QStringList());
    EXPECT_FALSE(Sent(40));

    // The TM450 service window's current test: the window itself brings the device back at its close.
    if (QLatin1String(GetParam().Name) == QLatin1String("tm450")) {
        asked = InServiceWindowClosed([&](TTM450ServiceSettingsModifyForm* service) {
            ShowPageOf(service->CurrentTestFrame());
            service->CurrentTestFrame()->AramKiadGomb(1)->click();
            EXPECT_TRUE(WaitIdle());
            EXPECT_EQ(FixedCurrent().value_or(-1), 12.0F);
        });
        EXPECT_EQ(asked, QStringList());
        EXPECT_FALSE(FixedCurrent().has_value()) << "the service window releases its test current";
        reached << QStringLiteral("service window: Current Test 12 mA");
    }

    std::cout << GetParam().Name << " acts reached: " << reached.join(QStringLiteral("; ")).toStdString() << "\n";
    EXPECT_GE(reached.size(), GetParam().Floor);
}

INSTANTIATE_TEST_SUITE_P(Families, DeviceStateAtCloseSweepE2ETest,
                         ::testing::Values(TStateFamily{"generic", "ln330", 0x000331, 2},
                                           TStateFamily{"ln330", "ln330", 0x000331, 2},
                                           TStateFamily{"lp330", "lp330", 0x000332, 2},
                                           TStateFamily{"y310", "y310", 0x000310, 2},
                                           TStateFamily{"tm450", "tm450", 0x000451, 3},
                                           TStateFamily{"y320", "y320", 0x000320, 2},
                                           TStateFamily{"yk320", "yk320", 0x000321, 2}),
                         FamilyName);

} // namespace
