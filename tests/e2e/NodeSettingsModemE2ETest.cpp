// Node Settings and its "Further modem settings..." against two simulated modems: the network keeps its port
// until the dialog's OK and works on the new one after it, and a modem sent to standby from the modem settings
// window is asked again once it may have woken.
#include "TwoModemsE2EFixture.h"

#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/Tarox2MainForms.h"
#include "shell/addNetworkForms.h"
#include "sim/MUT847Modem.h"
#include "sim/PtyHost.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"
#include "transport/ComEngine.h"
#include "transport/CommPortListHolder.h"
#include "transport/MUT847TComPort.h"
#include "transport/ui/MUT847AdditionalModemSettingsForms.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <utility>

namespace NodeSettingsModemE2ETestFile {

namespace {

class NodeSettingsModemE2ETest : public TTwoModemsE2EFixture
{
protected:
    // The dialog once its port list is read, the simulators' ports taken for the maker's USB modems.
    TAddNetworkForm* ReadyDialog(TCustomForm* Form)
    {
        auto* dialog = dynamic_cast<TAddNetworkForm*>(Form);
        if (!dialog)
            return nullptr;
        EXPECT_TRUE(WaitForThePortList(dialog));
        for (const QString& port : {First.Port, Second.Port})
            EXPECT_NO_FATAL_FAILURE(MarkAsTheModem(port));
        return dialog;
    }

    // The modem settings window has read its modem and waits for the user.
    static bool WaitReadAndRest(TMUT847AdditionalModemSettingsForm* Settings)
    {
        return WaitFor([&] {
            TMUT847ComPort* port = Settings->ComPortMUT847();
            return Settings->FWVersionValueLabel()->text() == "7.3" && !Settings->RefreshingProgress() && port
                   && !port->IsDeviceBusy() && !port->CommandModeActive() && Settings->isEnabled();
        });
    }

    // "Switch modem to standby" as the user sends it from the modem settings window, answering its question
    // and its report; the window then closes.
    void SendToStandby(TMUT847AdditionalModemSettingsForm* Settings)
    {
        EXPECT_TRUE(WaitReadAndRest(Settings));
        Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerMessage(mrOk);
        Settings->SendSwitchModemToSleepModeGomb()->click();
        EXPECT_TRUE(WaitFor([&] { return Settings->ModalResult() != mrNone; }));
    }

    bool Asleep(TSimModem& Sim)
    {
        bool asleep = false;
        Sim.Host.WithModelLocked([&] { asleep = !Sim.Modem.PoweredOn(); });
        return asleep;
    }

    // The simulator starts again with its modem awake, RS alone on; its port keeps its name.
    void RestartAwake(TSimModem& Sim)
    {
        Sim.Host.Stop();
        Sim.Host.WithModelLocked([&] {
            Sim.Modem.SetPoweredOn(true);
            Sim.Modem.SetConfig(static_cast<Byte>(0x05 | (1 << 3)));
        });
        Sim.Host.Start();
        QFile::remove(Sim.Port);
        ASSERT_TRUE(QFile::link(Sim.Host.SlavePath(), Sim.Port));
    }

    QStringList NotAnswering() const { return Dialogs.MessageTexts().filter(QStringLiteral("does not answer")); }

};

} // namespace

// Another port chosen in Node Settings and its modem's window opened: the window works on the chosen port, and the
// network keeps its own port when either window is cancelled; with OK in both, the network moves to the new port.
TEST_F(NodeSettingsModemE2ETest, TheNetworkMovesToAnotherPortOnlyWithOK)
{
    ASSERT_NO_FATAL_FAILURE(AddNetwork(First.Port));
    TOneNetworksNodeItem* item = Window->GetNodeItem(0);
    THARTNetwork* net = item->FNodeForm->HartNetwork();
    const struct
    {
        const char* Name;
        TModalResult ModemWindow;
        bool NodeSettingsOk;
        QString Kept;
    } cases[] = {{"both cancelled", mrCancel, false, First.Port},
                 {"modem window OK, node settings cancelled", mrOk, false, First.Port},
                 {"both OK", mrOk, true, Second.Port}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QString windowPort;
        Dialogs.AnswerModal([&](TCustomForm* form) {
            TAddNetworkForm* dialog = ReadyDialog(form);
            if (!dialog)
                return mrCancel;
            dialog->SetSelectedComPort(Second.Port);
            Dialogs.AnswerModal([&](TCustomForm* modal) {
                auto* settings = dynamic_cast<TMUT847AdditionalModemSettingsForm*>(modal);
                if (!settings)
                    return mrCancel;
                windowPort = settings->ComPortName();
                EXPECT_TRUE(WaitReadAndRest(settings));
                EXPECT_EQ(net->ComEngine()->ComPort()->Port(), First.Port) << "while the window is open";
                (c.ModemWindow == mrOk ? settings->OkGomb() : settings->CancelGomb())->click();
                EXPECT_TRUE(WaitFor([&] { return settings->ModalResult() != mrNone; }));
                return mrNone;
            });
            dialog->MoreModemSettingsGomb()->click();
            EXPECT_EQ(dialog->GetSelectedComPort(), Second.Port);
            (c.NodeSettingsOk ? dialog->OKGomb() : dialog->CancelGomb())->click();
            return mrNone;
        });
        item->FNodeForm->Action(QStringLiteral("Action_NodeSettings"))->trigger();
        EXPECT_EQ(windowPort, Second.Port);
        EXPECT_EQ(net->ComEngine()->ComPort()->Port(), c.Kept);
        EXPECT_EQ(item->FCaptionStr, c.Kept);
    }
}

// A network moved to another port in Node Settings works there from then on: "Further modem settings..." in its
// next Node Settings reads the modem on the new port (each simulated modem tells its own firmware), and the
// network's log window and its entry in the log menu name the new port. The network moves back and forth, its
// port closed or open; before some moves its modem's window was opened on the old port and cancelled while its
// read ran (the modem silent, the abort confirmed), the move then chosen at once, under the command the read left
// running: the network stays on the new port once that command has ended, however long it took.
TEST_F(NodeSettingsModemE2ETest, FurtherModemSettingsFollowAMovedNetwork)
{
    Second.Host.WithModelLocked([&] { Second.Modem.SetFirmwareVersion(72); });
    ASSERT_NO_FATAL_FAILURE(AddNetwork(First.Port));
    TOneNetworksNodeItem* item = Window->GetNodeItem(0);
    TNodeListForm* node = item->FNodeForm;
    THARTNetwork* net = node->HartNetwork();
    const struct
    {
        const char* Name;
        bool Open;
        bool ReadCutShortBeforeTheMove;
    } cases[] = {{"closed", false, false},
                 {"open", true, false},
                 {"closed, a read on the old port cut short", false, true},
                 {"open, a read on the old port cut short", true, true}};
    TSimModem* from = &First;
    TSimModem* to = &Second;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString toVersion = to == &First ? "7.3" : "7.2";
        if (c.Open) {
            node->Action(QStringLiteral("Action_Connect"))->trigger();
            ASSERT_TRUE(WaitFor([&] { return net->ComEngine()->Connected(); }));
        }
        bool cutShort = false;
        TMUT847ComPort* modemPort = net->ComEngine()->ComPort();
        Dialogs.AnswerModal([&](TCustomForm* form) {
            TAddNetworkForm* dialog = ReadyDialog(form);
            if (!dialog)
                return mrCancel;
            if (c.ReadCutShortBeforeTheMove) {
                from->Host.WithModelLocked([&] { from->Modem.SetSilent(true); });
                Dialogs.AnswerModal([&](TCustomForm* modal) {
                    auto* settings = dynamic_cast<TMUT847AdditionalModemSettingsForm*>(modal);
                    if (!settings)
                        return mrCancel;
                    EXPECT_TRUE(WaitFor([&] { return settings->RefreshingProgress(); }));
                    cutShort = settings->ComPortMUT847() && settings->ComPortMUT847()->IsDeviceBusy();
                    // Its buttons are greyed while it reads: the window's own close, and the abort confirmed.
                    Dialogs.AnswerMessage(mrYes);
                    settings->Close();
                    return mrNone;
                });
                dialog->MoreModemSettingsGomb()->click();
            }
            dialog->SetSelectedComPort(to->Port);
            dialog->OKGomb()->click();
            return mrNone;
        });
        node->Action(QStringLiteral("Action_NodeSettings"))->trigger();
        EXPECT_EQ(cutShort, c.ReadCutShortBeforeTheMove);
        EXPECT_EQ(net->ComEngine()->Port(), to->Port);
        // The command left running ends on its own, answered on the new port or not.
        ASSERT_TRUE(WaitFor([&] { return !modemPort->IsDeviceBusy() && !modemPort->CommandModeActive(); }));
        from->Host.WithModelLocked([&] { from->Modem.SetSilent(false); });
        ASSERT_EQ(net->ComEngine()->Port(), to->Port) << "after the command the read left running";

        QString offered;
        QString windowPort;
        QString version;
        Dialogs.AnswerModal([&](TCustomForm* form) {
            TAddNetworkForm* dialog = ReadyDialog(form);
            if (!dialog)
                return mrCancel;
            offered = dialog->GetSelectedComPort();
            Dialogs.AnswerModal([&](TCustomForm* modal) {
                auto* settings = dynamic_cast<TMUT847AdditionalModemSettingsForm*>(modal);
                if (!settings)
                    return mrCancel;
                windowPort = settings->ComPortName();
                WaitFor([&] {
                    TMUT847ComPort* port = settings->ComPortMUT847();
                    return settings->FWVersionValueLabel()->text() == toVersion && !settings->RefreshingProgress()
                           && port && !port->IsDeviceBusy() && !port->CommandModeActive() && settings->isEnabled();
                });
                version = settings->FWVersionValueLabel()->text();
                settings->CancelGomb()->click();
                return mrNone;
            });
            dialog->MoreModemSettingsGomb()->click();
            dialog->CancelGomb()->click();
            return mrNone;
        });
        node->Action(QStringLiteral("Action_NodeSettings"))->trigger();
        EXPECT_EQ(offered, to->Port);
        EXPECT_EQ(windowPort, to->Port);
        EXPECT_EQ(version, toVersion) << "the modem on the network's new port answers";
        EXPECT_EQ(net->ComEngine()->Port(), to->Port);

        const QString title = item->NodeLogFormCaption();
        EXPECT_TRUE(title.contains(to->Port)) << title.toStdString();
        EXPECT_FALSE(title.contains(from->Port)) << title.toStdString();
        Window->RefreshNodeLogMenu();
        QStringList entries;
        for (QAction* action : Window->NodeLogMenu()->actions())
            if (action->data().isValid())
                entries << action->text();
        EXPECT_EQ(entries, QStringList{title});
        if (net->ComEngine()->Connected()) {
            node->Action(QStringLiteral("Action_Disconnect"))->trigger();
            ASSERT_TRUE(WaitFor([&] { return !net->ComEngine()->Connected(); }));
        }
        std::swap(from, to);
    }
}

// A modem sent to standby from its settings window, as the user does, is asked again whenever its switches are
// read: after its simulator started again awake, Node Settings reads it without a word of sleep; and the
// dialog's own port, moved from the sleeping modem to another one, asks that one.
TEST_F(NodeSettingsModemE2ETest, AModemSentToStandbyIsAskedAgain)
{
    ASSERT_NO_FATAL_FAILURE(AddNetwork(First.Port));
    TNodeListForm* node = Window->GetNodeItem(0)->FNodeForm;
    // Node Settings with the network's port chosen; Script works the dialog, which is then cancelled.
    auto nodeSettings = [&](const std::function<void(TAddNetworkForm*)>& Script) {
        Dialogs.AnswerModal([&](TCustomForm* form) {
            TAddNetworkForm* dialog = ReadyDialog(form);
            if (!dialog)
                return mrCancel;
            dialog->SetSelectedComPort(First.Port);
            Script(dialog);
            dialog->CancelGomb()->click();
            return mrNone;
        });
        node->Action(QStringLiteral("Action_NodeSettings"))->trigger();
    };
    auto standbyThroughTheWindow = [&](TAddNetworkForm* Dialog) {
        Dialogs.AnswerModal([&](TCustomForm* modal) {
            auto* settings = dynamic_cast<TMUT847AdditionalModemSettingsForm*>(modal);
            if (!settings)
                return mrCancel;
            SendToStandby(settings);
            return mrNone;
        });
        Dialog->MoreModemSettingsGomb()->click();
    };

    nodeSettings(standbyThroughTheWindow);
    ASSERT_TRUE(Asleep(First));
    ASSERT_NO_FATAL_FAILURE(RestartAwake(First));
    bool rsRead = false;
    nodeSettings([&](TAddNetworkForm* dialog) { rsRead = WaitFor([&] { return dialog->RSGomb()->isChecked(); }); });
    EXPECT_TRUE(rsRead) << "the woken modem's switches are read";
    EXPECT_TRUE(NotAnswering().isEmpty()) << NotAnswering().join("\n").toStdString();

    // The dialog of a new network sends the other modem to standby on its own port, then the user chooses the
    // first modem, awake with RS on.
    bool secondAsleep = false;
    rsRead = false;
    Dialogs.AnswerModal([&](TCustomForm* form) {
        TAddNetworkForm* dialog = ReadyDialog(form);
        if (!dialog)
            return mrCancel;
        dialog->SetSelectedComPort(Second.Port);
        EXPECT_TRUE(WaitFor([&] { return !dialog->RSGomb()->isChecked(); }));
        standbyThroughTheWindow(dialog);
        secondAsleep = Asleep(Second);
        dialog->SetSelectedComPort(First.Port);
        rsRead = WaitFor([&] { return dialog->RSGomb()->isChecked(); });
        dialog->CancelGomb()->click();
        return mrNone;
    });
    EXPECT_FALSE(Window->AddNetwork());
    EXPECT_TRUE(secondAsleep);
    EXPECT_TRUE(rsRead) << "the other modem's switches are read";
    EXPECT_TRUE(NotAnswering().isEmpty()) << NotAnswering().join("\n").toStdString();
}

} // namespace NodeSettingsModemE2ETestFile
