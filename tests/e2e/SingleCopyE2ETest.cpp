// The program's binary started as a process of its own. Two starts: the second finds the first and ends, handing
// over a file named to it. (The check switched off in the settings file is shown by the unit tests of the key and
// of the guard.) And the program ended by a signal while a network's port is open.
#include "echo/EchoInfoStorageHolderComp.h"
#include "platform/Classes.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace {
class SingleCopyE2ETest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Runtime.isValid());
        QFile::setPermissions(Runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // A copy of the program in a folder of its own, so that its settings file lands there.
        Program = Folder.filePath(QStringLiteral("tarox"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TAROX_APP_PATH), Program));
        Env = QProcessEnvironment::systemEnvironment();
        Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        Env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime.path());
        Env.insert(QStringLiteral("XDG_CONFIG_HOME"), Folder.filePath(QStringLiteral("config")));
        Env.insert(QStringLiteral("TAROX_EXTRA_PORTS"), QString());
    }

    void TearDown() override
    {
        for (QProcess* p : {&First, &Second})
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
    }

    void Launch(QProcess& Process, const QStringList& Arguments = {}, const QString& WorkingFolder = QString())
    {
        Process.setProcessEnvironment(Env);
        Process.setProcessChannelMode(QProcess::MergedChannels);
        if (!WorkingFolder.isEmpty())
            Process.setWorkingDirectory(WorkingFolder);
        Process.start(Program, Arguments);
        ASSERT_TRUE(Process.waitForStarted(10000));
    }

    // The first copy listens once its lock is taken.
    bool FirstCopyListens() const
    {
        return WaitUntil([this] { return QFileInfo::exists(Runtime.filePath(QStringLiteral("OneCopyTarox2"))); });
    }

    QTemporaryDir Folder;
    QTemporaryDir Runtime;
    QString Program;
    QProcessEnvironment Env;
    QProcess First;
    QProcess Second;
};
} // namespace

TEST_F(SingleCopyE2ETest, SecondStartFindsTheFirstAndEnds)
{
    Launch(First);
    ASSERT_TRUE(FirstCopyListens());
    Launch(Second);
    ASSERT_TRUE(Second.waitForFinished(30000)) << Second.readAll().toStdString();
    EXPECT_EQ(Second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(Second.exitCode(), 0);
    EXPECT_EQ(First.state(), QProcess::Running);
}

TEST_F(SingleCopyE2ETest, AFileNamedToTheSecondStartIsOpenedByTheFirst)
{
    // An echo data file, named to the second start by a name relative to the folder it starts in.
    const QString data = Folder.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(data));
    const QString file = QDir(data).filePath(QStringLiteral("tank.dat"));
    {
        TOwnedPtr<TEchoInfoStorageHolder> store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        for (int i = 0; i < 10; ++i)
            store->EchoMap()->AddNewItem(Word(700 + i), 0.01 * i, -40.0);
        ASSERT_GT(store->SaveToFile(file, true, true), 0);
    }
    Launch(First);
    ASSERT_TRUE(FirstCopyListens());
    Launch(Second, {QStringLiteral("tank.dat")}, data);
    ASSERT_TRUE(Second.waitForFinished(30000)) << Second.readAll().toStdString();
    EXPECT_EQ(Second.exitCode(), 0);

    // The running copy takes the file by its full name.
    const QByteArray expected = "named the file \"" + file.toUtf8() + "\": it is opened here.";
    QByteArray output;
    EXPECT_TRUE(WaitUntil(
        [&] {
            output += First.readAll();
            return output.contains(expected);
        }))
        << output.toStdString();
    EXPECT_EQ(First.state(), QProcess::Running);
}

namespace {

// The program started with a user at its screen (the test plugin) who adds a network on the simulator's port
// and connects it; then a signal ends the program.
class ProgramEndedBySignalE2ETest : public SingleCopyE2ETest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        SingleCopyE2ETest::SetUp();
        Sim.setProgram(QStringLiteral(HARTSIM_PATH));
        Sim.setArguments({QStringLiteral("--keep-running"), QStringLiteral("--devices"), QStringLiteral("ln330@1")});
        Sim.start();
        ASSERT_TRUE(Sim.waitForStarted(10000));
        while (!Sim.canReadLine())
            ASSERT_TRUE(Sim.waitForReadyRead(10000));
        const QString pty = QString::fromLocal8Bit(Sim.readLine()).trimmed();
        ASSERT_TRUE(pty.startsWith(QStringLiteral("/dev/pts/"))) << pty.toStdString();
        // The program is given the port under a name of the test's own, so that no lock file named after the
        // pseudo-terminal's number, which another program may hold, stands on it.
        Port = Folder.filePath(QStringLiteral("modem"));
        ASSERT_TRUE(QFile::link(pty, Port));
        // The lock file the serial port takes for it (each slash an underscore), in the first lock folder there is.
        const QString name = QStringLiteral("LCK..") + QString(Port).replace(QLatin1Char('/'), QLatin1Char('_'));
        for (const char* folder : {"/var/lock", "/run/lock", "/tmp"})
            if (QFileInfo(QString::fromLatin1(folder)).isWritable()) {
                LockFile = QDir(QString::fromLatin1(folder)).filePath(name);
                break;
            }
        ASSERT_FALSE(LockFile.isEmpty());
        ASSERT_FALSE(QFileInfo::exists(LockFile)) << LockFile.toStdString();
        Env.insert(QStringLiteral("TAROX_EXTRA_PORTS"), Port);
        Env.insert(QStringLiteral("TAROX_PORT_REGISTRY"), QString());
        Env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(TAROX_TEST_PLUGINS));
        Env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("taroxuserdriver"));
        Env.insert(QStringLiteral("TAROX_USER_DRIVER_PORT"), Port);
    }
    void TearDown() override
    {
        SingleCopyE2ETest::TearDown();
        if (Sim.state() != QProcess::NotRunning) {
            Sim.kill();
            Sim.waitForFinished(10000);
        }
        // A program that died with the port open left its lock behind.
        if (!LockFile.isEmpty())
            QFile::remove(LockFile);
    }
    // The settings file the program keeps beside itself.
    QString SettingsText() const
    {
        const QStringList files = QDir(Folder.path()).entryList({QStringLiteral("*.ini")}, QDir::Files);
        if (files.size() != 1)
            return QString();
        QFile file(Folder.filePath(files.front()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QProcess Sim;
    QString Port;
    QString LockFile;
};

} // namespace

// SIGTERM or SIGINT while a network's port is open ends the program as closing its main window does: the port
// is closed and its lock file gone, and the settings are saved.
TEST_P(ProgramEndedBySignalE2ETest, EndsAsClosingTheMainWindowDoes)
{
    Launch(First);
    QByteArray output;
    ASSERT_TRUE(WaitUntil([&] {
        output += First.readAll();
        return QFileInfo::exists(LockFile) && output.contains("user: Connect");
    })) << output.toStdString();
    EXPECT_TRUE(SettingsText().isEmpty()) << "the settings are written when the program ends";

    ASSERT_EQ(::kill(static_cast<pid_t>(First.processId()), GetParam()), 0);
    ASSERT_TRUE(First.waitForFinished(30000));
    EXPECT_EQ(First.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(First.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(LockFile));
    // The main window's place and its panels, as its close saves them.
    const QString settings = SettingsText();
    EXPECT_TRUE(settings.contains(QStringLiteral("[MainForm]")) && settings.contains(QStringLiteral("Width=")))
        << settings.toStdString();
    EXPECT_TRUE(settings.contains(QStringLiteral("[ProjectForm]"))) << settings.toStdString();
}

INSTANTIATE_TEST_SUITE_P(TermAndInt, ProgramEndedBySignalE2ETest, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& Info) {
                             return std::string(Info.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });
