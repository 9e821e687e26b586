// hartsim on its own, as the run script starts it, with the program's transport and network engine as the
// HART master on its port.
#include "NetworkE2ESupport.h"

#include <QProcess>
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
