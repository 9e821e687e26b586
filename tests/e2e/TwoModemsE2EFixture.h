// The main window against two simulated maker's USB modems, each on a port whose name outlives a restart of its
// simulator, as a modem's port does when it is connected again; networks are added on them as the user adds them.
#pragma once

#include "MainWindowE2ESupport.h"

#include "shell/Tarox2MainForms.h"
#include "shell/addNetworkForms.h"
#include "sim/MUT847Modem.h"
#include "sim/PtyHost.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"
#include "transport/CommPortListHolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

class TTwoModemsE2EFixture : public ::testing::Test
{
protected:
    static bool WaitFor(const std::function<bool()>& Condition) { return WaitUntil(Condition); }

    struct TSimModem
    {
        TSimMUT847Modem Modem;
        TPtyHost Host;
        QString Port;
    };

    void SetUp() override
    {
        for (TSimModem* sim : {&First, &Second}) {
            sim->Host.WithModelLocked([&] {
                sim->Modem.SetConfig(0x05); // HART, module on, loop power and RS off
                sim->Modem.SetModuleName(QStringLiteral("Tank-3"));
            });
            sim->Host.SetModel(&sim->Modem);
            sim->Host.Start();
            sim->Port = Dir.filePath(sim == &First ? QStringLiteral("modem1") : QStringLiteral("modem2"));
            ASSERT_TRUE(QFile::link(sim->Host.SlavePath(), sim->Port));
        }
        Window = CreateOwned<TTarox2_MainForm>(
            nullptr,
            SimulatorMainFormOptions(Dir, Dir.filePath(QStringLiteral("settings.ini")), {First.Port, Second.Port}));
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    }

    void TearDown() override
    {
        Window.reset();
        First.Host.Stop();
        Second.Host.Stop();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
    }

    bool WaitForThePortList(TAddNetworkForm* Dialog)
    {
        return WaitFor([&] {
            return Dialog->RefreshModeState() == tSRefM_Idle
                   && !Window->CommunicationPortsList()->IsRefreshUpdateProgress();
        });
    }

    // The port list takes the simulator's port for the maker's USB modem (SubType: its kind, 4 with a Bluetooth
    // module), as it takes the real one.
    void MarkAsTheModem(const QString& Port)
    {
        TCommunicationPortListItem* item =
            Window->CommunicationPortsList()->ComportListItems()->FoundItemByComportNev(Port);
        ASSERT_NE(item, nullptr) << Port.toStdString();
        item->SetQelUSBModem(true);
        item->SetHasMoreModemSettings(true);
        item->SetEnabledMoreModemSettings(true);
        if (ModemSubType)
            item->SetSubTypeID(ModemSubType);
    }

    void AddNetwork(const QString& Port)
    {
        Dialogs.AnswerModal([this, Port](TCustomForm* form) {
            auto* dialog = dynamic_cast<TAddNetworkForm*>(form);
            if (!dialog)
                return mrCancel;
            EXPECT_TRUE(WaitForThePortList(dialog));
            EXPECT_NO_FATAL_FAILURE(MarkAsTheModem(Port));
            dialog->SetSelectedComPort(Port);
            dialog->OKGomb()->click();
            return mrNone;
        });
        ASSERT_TRUE(Window->AddNetwork());
    }

    int ModemSubType = 0;
    QTemporaryDir Dir;
    TSimModem First;
    TSimModem Second;
    TScriptedDialogs Dialogs;
    TOwnedPtr<TTarox2_MainForm> Window;
};
