// hartsim on its own, as the run script starts it, with the program's transport and network engine as the
// HART master on its port.
#include "HartsimProcess.h"
#include "NetworkE2ESupport.h"

#include "platform/BluetoothDevices.h"
#include "platform/DeviceChangeNotifier.h"
#include "platform/PortSources.h"
#include "controls/MyBaseComboBox.h"
#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/Tarox2MainForms.h"
#include "shell/addNetworkForms.h"
#include "support/FakeBluetoothDevices.h"
#include "support/ScriptedDialogs.h"
#include "transport/CommPortListHolder.h"
#include "transport/MUT847TComPort.h"
#include "transport/ui/ComLog.h"
#include "transport/ui/MUT847AdditionalModemSettingsForms.h"
#include "transport/ui/MUT847SelectedBTComportForms.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

QString StartHartsim(THartsimProcess& Process, const QStringList& Arguments)
{
    return Process.Start(Arguments);
}

} // namespace

TEST(HartsimNetwork, APlainMasterFindsBothDevicesOfTheSimulator)
{
    THartsimProcess process;
    const QString path = StartHartsim(process, {QStringLiteral("--devices"), QStringLiteral("hart5@0,hart7@2")});
    ASSERT_TRUE(path.startsWith(QStringLiteral("/dev/pts/"))) << path.toStdString();
    // Under a name of the test's own: no lock file named after the pseudo-terminal's number stands on it.
    QTemporaryDir dir;
    const QString port = dir.filePath(QStringLiteral("modem"));
    ASSERT_TRUE(QFile::link(path, port));
    {
        TRecordingLogSink log;
        TOwnedPtr<TComEngine> com(Create<TComEngine>());
        com->SetComMode(tComM_SerialPort);
        com->SetPort(port);
        com->SetWaitTimeout(50);
        com->SetGapTime(20);
        com->SetLogForm(&log);
        com->Open();
        ASSERT_TRUE(com->Connected());
        TOwnedPtr<TTestHARTNetwork> network(Create<TTestHARTNetwork>(nullptr, 1));
        network->SetComEngine(com.get());
        network->SetOnlyFirstDetect(false);
        std::vector<Byte> ends;
        network->OnEndOfDetect = [&](TObject*, Byte count) { ends.push_back(count); };

        network->Detect(3);
        ASSERT_TRUE(WaitUntil([&] { return !ends.empty(); }));

        EXPECT_EQ(ends, std::vector<Byte>{2});
        ASSERT_EQ(network->GetDeviceCount(), 2);
        const TDeviceIdentData* first = network->GetDevice(0)->DeviceIdentData();
        const TDeviceIdentData* second = network->GetDevice(1)->DeviceIdentData();
        EXPECT_EQ(first->DeviceHARTRev(), 5);
        EXPECT_EQ(first->ShortAddress(), 0);
        EXPECT_EQ(first->DevID(), 0x100001u);
        EXPECT_EQ(network->GetDevice(0)->Tag(), "HART5");
        EXPECT_EQ(second->DeviceHARTRev(), 7);
        EXPECT_EQ(second->ShortAddress(), 2);
        EXPECT_EQ(second->DevID(), 0x100002u);
        EXPECT_EQ(network->GetDevice(1)->Tag(), "HART7");
        network.reset();
        com->Close();
    }
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0);
}

// A simulator started while the program runs is offered by the port list's next refresh (the one "Add
// Network" starts, or its refresh button), through the registry the simulator keeps its port in; one that
// ended, or was killed and could not say so, is offered no more.
TEST(HartsimNetwork, ASimulatorStartedAfterTheProgramIsOfferedByTheNextRefresh)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString registry = dir.filePath(QStringLiteral("ports"));
    qputenv("TAROX_PORT_REGISTRY", registry.toLocal8Bit());
    // The program's port source, without the computer's own ports.
    TCommPortListSources sources;
    sources.PortSource = std::make_shared<TSysfsPortSource>(QString(), QString(), PortRegistryFolder());
    sources.Bluetooth = std::make_shared<TFakeBluetoothDevices>();
    sources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
    TOwnedPtr<TCommunicationPortList> list = CreateOwned<TCommunicationPortList>(nullptr, sources);
    list->CreateComportListAndRefreshUSBModemToList();
    EXPECT_EQ(list->ComportListItems()->Count(), 0);
    TOwnedPtr<TAddNetworkForm> form = CreateOwned<TAddNetworkForm>(nullptr);
    form->SetCommunicationPortList(list.get());
    form->RefreshNetworkSettings();
    TScriptedDialogs dialogs;
    auto refreshEnded = [&] {
        return WaitUntil(
            [&] { return form->RefreshModeState() == tSRefM_Idle && !list->IsRefreshUpdateProgress(); });
    };
    auto offered = [&](const QString& Port) { return form->ComPortBox()->findData(Port) >= 0; };

    THartsimProcess first;
    const QString firstPath = StartHartsim(first, {QStringLiteral("--devices"), QStringLiteral("ln330@1")});
    ASSERT_TRUE(firstPath.startsWith(QStringLiteral("/dev/pts/"))) << firstPath.toStdString();
    dialogs.AnswerModal([&](TCustomForm*) {
        EXPECT_TRUE(refreshEnded());
        EXPECT_TRUE(offered(firstPath));
        form->ComPortBox()->setCurrentIndex(form->ComPortBox()->findData(firstPath));
        form->OKGomb()->click();
        return mrNone;
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(form->GetSelectedComPort(), firstPath);

    // Ended: its registration goes with it.
    first.terminate();
    ASSERT_TRUE(first.waitForFinished(10000));
    EXPECT_TRUE(QDir(registry).entryList(QDir::Files).isEmpty());

    THartsimProcess second;
    const QString secondPath = StartHartsim(second, {QStringLiteral("--devices"), QStringLiteral("y310@3")});
    ASSERT_FALSE(secondPath.isEmpty());
    dialogs.AnswerModal([&](TCustomForm*) {
        EXPECT_TRUE(refreshEnded());
        EXPECT_TRUE(offered(secondPath));
        // Killed, it cannot remove its registration: the next refresh passes it over and removes it.
        second.kill();
        EXPECT_TRUE(second.waitForFinished(10000));
        EXPECT_EQ(QDir(registry).entryList(QDir::Files).size(), 1);
        form->RefreshGomb()->click();
        EXPECT_TRUE(refreshEnded());
        EXPECT_FALSE(offered(secondPath));
        EXPECT_TRUE(QDir(registry).entryList(QDir::Files).isEmpty());
        form->CancelGomb()->click();
        return mrNone;
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
    form.reset();
    list.reset();
    qputenv("TAROX_PORT_REGISTRY", "");
}

// The simulator's modem, as the run script starts it, is offered as the modem it simulates: "Further modem
// settings..." of a network on it opens the modem's settings dialog against the simulator, the dialog's
// commands reach the simulated modem, and with the communication log switched to the network (the service key
// Ctrl+Shift+Alt+F10, pressed twice) their rows reach the network's log window.
TEST(HartsimNetwork, TheSimulatedModemIsOfferedAsThatModemWithItsSettingsDialog)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qputenv("TAROX_PORT_REGISTRY", dir.filePath(QStringLiteral("ports")).toLocal8Bit());
    THartsimProcess sim;
    const QString path = StartHartsim(sim, {QStringLiteral("--devices"), QStringLiteral("ln330@1")});
    ASSERT_TRUE(path.startsWith(QStringLiteral("/dev/pts/"))) << path.toStdString();
    auto waitFor = [](const std::function<bool()>& Condition) { return WaitUntil(Condition); };
    {
        TScriptedDialogs dialogs;
        TMainFormStartOptions options;
        options.SettingsFileName = dir.filePath(QStringLiteral("settings.ini"));
        options.ShowSplash = false;
        options.TranslationsFolder = dir.filePath(QStringLiteral("none"));
        // The program's port source, without the computer's own ports.
        options.PortSources.PortSource = std::make_shared<TSysfsPortSource>(QString(), QString(), PortRegistryFolder());
        options.PortSources.Bluetooth = std::make_shared<TFakeBluetoothDevices>();
        options.PortSources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
        TOwnedPtr<TTarox2_MainForm> window = CreateOwned<TTarox2_MainForm>(nullptr, options);
        TCommunicationPortList* ports = window->CommunicationPortsList();
        ASSERT_TRUE(waitFor([&] { return ports->ListCreateOk() && !ports->IsRefreshUpdateProgress(); }));
        const TCommunicationPortListItem* item = ports->ComportListItems()->FoundItemByComportNev(path);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->QelUSBModem());
        EXPECT_EQ(item->SubTypeID(), 2);
        EXPECT_EQ(item->Caption(), path + " [Qelmaro MUT-847-2 HART-USB/Bluetooth MODEM With PS]");
        window->show();

        auto dialogIdle = [&](TAddNetworkForm* Dialog) {
            return waitFor([&] { return Dialog->RefreshModeState() == tSRefM_Idle && !ports->IsRefreshUpdateProgress(); });
        };
        bool offeredAsModem = false;
        dialogs.AnswerModal([&](TCustomForm* Form) {
            auto* dialog = dynamic_cast<TAddNetworkForm*>(Form);
            if (!dialog)
                return mrCancel;
            EXPECT_TRUE(dialogIdle(dialog));
            dialog->SetSelectedComPort(path);
            offeredAsModem = dialog->MoreModemSettingsGomb()->isVisible() && dialog->MoreModemSettingsGomb()->isEnabled();
            dialog->OKGomb()->click();
            return mrNone;
        });
        ASSERT_TRUE(window->AddNetwork());
        EXPECT_TRUE(offeredAsModem);
        TOneNetworksNodeItem* network = window->GetNodeItem(0);
        ASSERT_NE(network, nullptr);
        ASSERT_NE(network->FNodeForm, nullptr);
        TLogForm* log = network->FNodeForm->LogForm();
        ASSERT_NE(log, nullptr);
        // The log window keeps rows while it shows.
        window->Action(QStringLiteral("NodeLogShowAll"))->trigger();
        ASSERT_TRUE(log->isVisible());

        // The network's settings, and from there the modem's.
        dialogs.AnswerModal([&](TCustomForm* Form) {
            auto* dialog = dynamic_cast<TAddNetworkForm*>(Form);
            if (!dialog)
                return mrCancel;
            EXPECT_TRUE(dialogIdle(dialog));
            EXPECT_TRUE(dialog->MoreModemSettingsGomb()->isEnabled());
            dialog->MoreModemSettingsGomb()->click();
            dialog->CancelGomb()->click();
            return mrNone;
        });
        QString version;
        QStringList modemRows;
        dialogs.AnswerModal([&](TCustomForm* Form) {
            auto* modem = dynamic_cast<TMUT847AdditionalModemSettingsForm*>(Form);
            if (!modem)
                return mrCancel;
            EXPECT_TRUE(waitFor([&] { return modem->FWVersionValueLabel()->text() == "7.3" && !modem->RefreshingProgress(); }));
            version = modem->FWVersionValueLabel()->text();
            // One press of the hidden key sends the rows into the network's log.
            QTest::keyClick(modem, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
            const int before = log->Log().Count();
            modem->SendReadVersionAndStatusGomb()->click();
            EXPECT_TRUE(waitFor([&] { return !modem->RefreshingProgress() && !modem->ComPortMUT847()->IsDeviceBusy(); }));
            for (int i = before; i < log->Log().Count(); ++i)
                modemRows << log->Log().Row(i).ClassName + QLatin1Char(' ') + log->Log().Row(i).Message;
            modem->LPRSSettingsCBox()->SetCaptionValue("1"); // Only RS On
            EXPECT_TRUE(waitFor([&] { return !modem->ComPortMUT847()->IsDeviceBusy() && modem->OkGomb()->isEnabled(); }));
            modem->OkGomb()->click();
            EXPECT_TRUE(waitFor([&] { return modem->ModalResult() != mrNone; }));
            return mrNone;
        });
        dialogs.AnswerMessage(mrOk);
        network->FNodeForm->Actions().NodeSettings->trigger();

        EXPECT_EQ(version, "7.3") << "the dialog read the simulated modem";
        EXPECT_EQ(dialogs.MessageTexts(), QStringList{"Ok - Communication log Enabled"});
        EXPECT_TRUE(modemRows.filter(QRegularExpression(QStringLiteral("^STX "))).size() >= 1)
            << modemRows.join('\n').toStdString();
        EXPECT_TRUE(modemRows.filter(QRegularExpression(QStringLiteral("^ACK "))).size() >= 1)
            << modemRows.join('\n').toStdString();

        // The change reached the modem: read back from it, RS alone is on.
        bool loopPower = true;
        bool resistor = false;
        TAddNetworkForm* dialog = window->AddNetworkForm();
        ASSERT_TRUE(dialog->OnMoreModemSettingsRefreshStatus(dialog, path, loopPower, resistor));
        EXPECT_FALSE(loopPower);
        EXPECT_TRUE(resistor);
        EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
        window.reset();
    }
    sim.closeWriteChannel();
    EXPECT_TRUE(sim.waitForFinished(10000));
    EXPECT_EQ(sim.exitCode(), 0);
    qputenv("TAROX_PORT_REGISTRY", "");
}

// With its Bluetooth side, the simulator's modem (a classic Bluetooth module) is offered with its Bluetooth
// serial port, which the port list pairs with the modem's USB port; "Switch to BT-serial mode" in the modem's
// settings dialog offers that port in the Bluetooth port dialog, and taking it switches the modem there.
TEST(HartsimNetwork, TheSimulatedModemsBluetoothPortIsPairedAndOfferedForTheSwitch)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qputenv("TAROX_PORT_REGISTRY", dir.filePath(QStringLiteral("ports")).toLocal8Bit());
    THartsimProcess sim;
    const QString usbPath =
        StartHartsim(sim, {QStringLiteral("--devices"), QStringLiteral("ln330@1"), QStringLiteral("--bluetooth-side")});
    ASSERT_TRUE(usbPath.startsWith(QStringLiteral("/dev/pts/"))) << usbPath.toStdString();
    ASSERT_TRUE(sim.canReadLine() || sim.waitForReadyRead(10000));
    const QString btPath = QString::fromLocal8Bit(sim.readLine()).trimmed();
    ASSERT_TRUE(btPath.startsWith(QStringLiteral("/dev/pts/"))) << btPath.toStdString();
    auto waitFor = [](const std::function<bool()>& Condition) { return WaitUntil(Condition); };
    {
        TScriptedDialogs dialogs;
        TMainFormStartOptions options;
        options.SettingsFileName = dir.filePath(QStringLiteral("settings.ini"));
        options.ShowSplash = false;
        options.TranslationsFolder = dir.filePath(QStringLiteral("none"));
        options.PortSources.PortSource = std::make_shared<TSysfsPortSource>(QString(), QString(), PortRegistryFolder());
        // The system's Bluetooth devices without the computer's own ports and daemon: only the registered port.
        options.PortSources.Bluetooth = std::make_shared<TSystemBluetoothDevices>(
            QString(),
            [](TBlueZObjects&, QString& Error) {
                Error = QStringLiteral("no daemon in the test");
                return false;
            },
            PortRegistryFolder());
        options.PortSources.HotPlugBackends = [] { return std::vector<std::unique_ptr<IDeviceChangeBackend>>(); };
        TOwnedPtr<TTarox2_MainForm> window = CreateOwned<TTarox2_MainForm>(nullptr, options);
        TCommunicationPortList* ports = window->CommunicationPortsList();
        TCommunicationPortListItems* items = ports->ComportListItems();
        ASSERT_TRUE(waitFor([&] {
            const TCommunicationPortListItem* usb = items->FoundItemByComportNev(usbPath);
            return ports->ListCreateOk() && !ports->IsRefreshUpdateProgress() && usb && usb->SiblingComportNev() == btPath;
        }));
        const TCommunicationPortListItem* bt = items->FoundItemByComportNev(btPath);
        ASSERT_NE(bt, nullptr);
        EXPECT_TRUE(bt->QelBTModem());
        EXPECT_EQ(bt->SiblingComportNev(), usbPath);
        EXPECT_EQ(bt->Caption(), btPath + " [Qelmaro MUT-847-BT (MUT847-BT HARTSIM) HART-Bluetooth MODEM]");
        window->show();

        QStringList offered;
        QString preselected;
        TModalResult switchedResult = mrNone;
        TMUT847CommunicationMode switchedMode = muqCommMode_USBSerialPort;
        QString switchedPort;
        dialogs.AnswerModal([&](TCustomForm* Form) {
            auto* dialog = dynamic_cast<TAddNetworkForm*>(Form);
            if (!dialog)
                return mrCancel;
            EXPECT_TRUE(waitFor([&] { return dialog->RefreshModeState() == tSRefM_Idle && !ports->IsRefreshUpdateProgress(); }));
            dialog->SetSelectedComPort(usbPath);
            dialog->MoreModemSettingsGomb()->click();
            dialog->CancelGomb()->click();
            return mrNone;
        });
        dialogs.AnswerModal([&](TCustomForm* Form) {
            auto* modem = dynamic_cast<TMUT847AdditionalModemSettingsForm*>(Form);
            if (!modem)
                return mrCancel;
            EXPECT_TRUE(waitFor([&] { return modem->FWVersionValueLabel()->text() == "6.2" && !modem->RefreshingProgress(); }));
            EXPECT_TRUE(modem->SwitchBTSerialModeGomb()->isEnabled());
            modem->SwitchBTSerialModeGomb()->click();
            // The modem takes the switch on its USB port and then listens on its Bluetooth port, where the
            // dialog's port now is; the dialog closes by itself.
            EXPECT_TRUE(waitFor([&] { return modem->ModalResult() != mrNone; }));
            switchedResult = modem->ModalResult();
            switchedMode = modem->ComPortMUT847()->CommunicationMode();
            switchedPort = modem->ComPortMUT847()->Port();
            return mrNone;
        });
        dialogs.AnswerModal([&](TCustomForm* Form) {
            auto* select = dynamic_cast<TMUT847SelectedBTPortForm*>(Form);
            if (!select)
                return mrCancel;
            offered = select->ComPortItemsList();
            preselected = select->SelectedComPort();
            return mrOk;
        });
        EXPECT_FALSE(window->AddNetwork());
        EXPECT_EQ(offered.size(), 1) << offered.join('\n').toStdString();
        EXPECT_EQ(preselected, btPath);
        EXPECT_EQ(switchedResult, mrOk);
        EXPECT_EQ(switchedMode, muqCommMode_BTSerialPort);
        EXPECT_EQ(switchedPort, btPath);
        EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
        window.reset();
    }
    sim.closeWriteChannel();
    EXPECT_TRUE(sim.waitForFinished(10000));
    qputenv("TAROX_PORT_REGISTRY", "");
}

// The modem greets on its Bluetooth side when asked to find it; asked there while it listens on that side, it
// answers and greets on the same port, and the simulator still ends when its input closes.
TEST(HartsimNetwork, TheModemAskedToFindItOnItsBluetoothSideGreetsThereAndTheSimulatorStillEnds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qputenv("TAROX_PORT_REGISTRY", dir.filePath(QStringLiteral("ports")).toLocal8Bit());
    THartsimProcess sim;
    const QString usbPath = StartHartsim(sim, {QStringLiteral("--devices"), QStringLiteral("none"),
                                               QStringLiteral("--bluetooth-side"), QStringLiteral("--bluetooth-serial")});
    ASSERT_TRUE(usbPath.startsWith(QStringLiteral("/dev/pts/"))) << usbPath.toStdString();
    ASSERT_TRUE(sim.canReadLine() || sim.waitForReadyRead(10000));
    const QString btPath = QString::fromLocal8Bit(sim.readLine()).trimmed();
    ASSERT_TRUE(btPath.startsWith(QStringLiteral("/dev/pts/"))) << btPath.toStdString();

    const int port = ::open(btPath.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(port, 0);
    termios settings{};
    ::tcgetattr(port, &settings);
    ::cfmakeraw(&settings);
    ::tcsetattr(port, TCSANOW, &settings);
    const QByteArray find("AT+FB\r\n");
    ASSERT_EQ(::write(port, find.constData(), static_cast<size_t>(find.size())), find.size());
    // The acknowledgement, then the greeting; each waits for the port to have bytes.
    QByteArray answer;
    while (answer.size() < 4) {
        pollfd readable{port, POLLIN, 0};
        if (::poll(&readable, 1, 10000) <= 0)
            break;
        char buffer[16];
        const ssize_t count = ::read(port, buffer, sizeof buffer);
        if (count <= 0)
            break;
        answer.append(buffer, static_cast<qsizetype>(count));
    }
    ::close(port);
    EXPECT_EQ(answer, QByteArray("OKHI"));

    sim.closeWriteChannel();
    EXPECT_TRUE(sim.waitForFinished(10000));
    EXPECT_EQ(sim.exitCode(), 0);
    qputenv("TAROX_PORT_REGISTRY", "");
}
