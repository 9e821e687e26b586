// Two starts of the program: the second finds the first and ends, handing over a file named to it. (The
// check switched off in the settings file is shown by the unit tests of the key and of the guard.)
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
