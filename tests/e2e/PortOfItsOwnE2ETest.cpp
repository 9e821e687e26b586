// The serial port takes a lock file named after the name it opens (a name under /dev without that part, each
// slash an underscore), and refuses a port whose lock a live program holds. Pseudo-terminal numbers are given
// again as soon as the last descriptor on one closes, while a program that closes its lost port, or tries to open
// it again, still holds or takes the lock on the old number's name: a test given that number next must not meet
// that lock. Every test's port comes under a name of its own, in a folder of its own.
#include "MainWindowE2ESupport.h"
#include "NetworkE2ESupport.h"

#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/Tarox2MainForms.h"
#include "shell/addNetworkForms.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"
#include "transport/ComEngine.h"
#include "transport/CommPortListHolder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTest>

namespace {

// The lock file the serial port takes while it holds Port, in the first lock folder there is.
QString SerialPortLockFile(QString Port)
{
    if (Port.startsWith(QStringLiteral("/dev/")))
        Port = Port.mid(5);
    const QString name = QStringLiteral("LCK..") + Port.replace(QLatin1Char('/'), QLatin1Char('_'));
    for (const char* folder : {"/var/lock", "/run/lock", "/tmp"})
        if (QFileInfo(QString::fromLatin1(folder)).isWritable())
            return QDir(QString::fromLatin1(folder)).filePath(name);
    return QString();
}

class PortOfItsOwnE2ETest : public TNetworkE2ETest
{
};

} // namespace

TEST_F(PortOfItsOwnE2ETest, ALockHeldOnThePseudoTerminalsNameKeepsTheProgramOffNothing)
{
    TSimHartDevice* device = AddDevice(QStringLiteral("hart5"), 2, 0x0A0B0C);
    // The pseudo-terminal is there before the program is given its port, and another program holds the lock on
    // its name, as one does that lost an earlier pseudo-terminal of that number.
    Host.SetModel(&Line);
    Host.Start();
    const QString lockName = SerialPortLockFile(Host.SlavePath());
    ASSERT_FALSE(lockName.isEmpty());
    QLockFile lock(lockName);
    if (!lock.tryLock(0))
        ASSERT_EQ(lock.error(), QLockFile::LockFailedError) << lockName.toStdString(); // held elsewhere: as well

    ASSERT_NO_FATAL_FAILURE(Start());
    Net->Detect(2);
    ASSERT_TRUE(WaitFor([this] { return !Net->GetDetectingIsProgress(); }) && WaitIdle());
    ASSERT_EQ(Net->GetDeviceCount(), 1);
    EXPECT_EQ(Net->GetDevice(0)->DeviceIdentData()->DevID(), 0x0A0B0Cu);
    EXPECT_EQ(Net->GetDevice(0)->Laddress().LAddressBytes, device->LongAddress());
}

namespace {

// A line on which nothing answers: the network only has to hold its port's name.
class TSilentLine : public TSimModel
{
public:
    TSimReplies Receive(const QByteArray&) override { return {}; }
};

} // namespace

// A network's port went and came back under its name while the lock its network took on that name, with this
// program's own process id, still stands. Node Settings' OK on the name takes it back: the program's own lock is
// no other program's.
TEST(PortOfItsOwnMainWindowE2ETest, TheProgramsOwnLockOnTheOldNameIsNoOtherProgramsInNodeSettings)
{
    QTemporaryDir dir;
    TSilentLine line;
    TPtyHost host(&line);
    host.Start();
    const QString port = dir.filePath(QStringLiteral("line"));
    ASSERT_TRUE(QFile::link(host.SlavePath(), port));
    TScriptedDialogs dialogs;
    TOwnedPtr<TTarox2_MainForm> window = CreateOwned<TTarox2_MainForm>(
        nullptr, SimulatorMainFormOptions(dir, dir.filePath(QStringLiteral("settings.ini")), {port}));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    TCommunicationPortList* list = window->CommunicationPortsList();
    const auto wait = [](const std::function<bool()>& Condition) { return WaitUntil(Condition); };
    AnswerAddNetworkWithPort(dialogs, window.get(), port, wait);
    ASSERT_TRUE(window->AddNetwork());
    TOneNetworksNodeItem* node = window->GetNodeItem(0);
    ASSERT_TRUE(node && node->FNodeForm);
    ASSERT_TRUE(list->ComportNameIsUsed(port));

    // Gone: the list forgets the port; back: another pseudo-terminal under the name, and the lock of the name
    // still this process's.
    host.Stop();
    list->ComportListItems()->DelItemByComportNev(port);
    host.Start();
    QFile::remove(port);
    ASSERT_TRUE(QFile::link(host.SlavePath(), port));
    const QString lockName = SerialPortLockFile(port);
    if (lockName.startsWith(QStringLiteral("/tmp/")))
        GTEST_SKIP() << "no lock folder this user may write";
    QLockFile lock(lockName);
    ASSERT_TRUE(lock.tryLock(0)) << lockName.toStdString();

    dialogs.AnswerModal([&](TCustomForm* form) {
        auto* dialog = dynamic_cast<TAddNetworkForm*>(form);
        if (!dialog)
            return mrCancel;
        EXPECT_TRUE(
            WaitUntil([&] { return dialog->RefreshModeState() == tSRefM_Idle && !list->IsRefreshUpdateProgress(); }));
        // The dialog's refresh listed the port again and read who holds it.
        const TCommunicationPortListItem* listed = list->ComportListItems()->FoundItemByComportNev(port);
        EXPECT_TRUE(listed && !listed->OutUsed());
        dialog->SetSelectedComPort(port);
        dialog->OKGomb()->click();
        return mrNone;
    });
    node->FNodeForm->Action(QStringLiteral("Action_NodeSettings"))->trigger();
    EXPECT_TRUE(dialogs.MessageTexts().isEmpty()) << dialogs.MessageTexts().join("\n").toStdString();
    EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
    EXPECT_TRUE(list->ComportNameIsUsed(port));
    const TCommunicationPortListItem* item = list->ComportListItems()->FoundItemByComportNev(port);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->OutUsed());
    EXPECT_EQ(node->FNodeForm->HartNetwork()->ComEngine()->Port(), port);
    window.reset();
    host.Stop();
}
