// hartsim on its own, as the run script starts it, with the program's transport and network engine as the
// HART master on its port.
#include "NetworkE2ESupport.h"

#include "platform/BluetoothDevices.h"
#include "platform/DeviceChangeNotifier.h"
#include "platform/PortSources.h"
#include "shell/addNetworkForms.h"
#include "support/FakeBluetoothDevices.h"
#include "support/ScriptedDialogs.h"
#include "transport/CommPortListHolder.h"

#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Starts hartsim and reads the port path from its first line; empty when that fails.
QString StartHartsim(QProcess& Process, const QStringList& Arguments)
{
    Process.setProgram(QStringLiteral(HARTSIM_PATH));
    Process.setArguments(Arguments);
    Process.start();
    if (!Process.waitForStarted(10000))
        return {};
    while (!Process.canReadLine())
        if (!Process.waitForReadyRead(10000))
            return {};
    return QString::fromLocal8Bit(Process.readLine()).trimmed();
}

} // namespace

TEST(HartsimNetwork, APlainMasterFindsBothDevicesOfTheSimulator)
{
    QProcess process;
    const QString path = StartHartsim(process, {QStringLiteral("--devices"), QStringLiteral("hart5@0,hart7@2")});
    ASSERT_TRUE(path.startsWith(QStringLiteral("/dev/pts/"))) << path.toStdString();
    {
        TRecordingLogSink log;
        TOwnedPtr<TComEngine> com(Create<TComEngine>());
        com->SetComMode(tComM_SerialPort);
        com->SetPort(path);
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
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ends.empty(); }, 20000));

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
        return QTest::qWaitFor(
            [&] { return form->RefreshModeState() == tSRefM_Idle && !list->IsRefreshUpdateProgress(); }, 20000);
    };
    auto offered = [&](const QString& Port) { return form->ComPortBox()->findData(Port) >= 0; };

    QProcess first;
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

    QProcess second;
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
