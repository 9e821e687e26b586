// Two starts of the program: the second finds the first and ends; with the check off in the settings file
// a second copy runs.
#include "foundation/SettingsIniFile.h"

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

    void Launch(QProcess& Process)
    {
        Process.setProcessEnvironment(Env);
        Process.setProcessChannelMode(QProcess::MergedChannels);
        Process.start(Program, {});
        ASSERT_TRUE(Process.waitForStarted(10000));
    }

    // The first copy listens once its lock is taken.
    bool FirstCopyListens() const
    {
        return QTest::qWaitFor([this] { return QFileInfo::exists(Runtime.filePath(QStringLiteral("OneCopyTarox2"))); },
                               30000);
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

TEST_F(SingleCopyE2ETest, WithTheCheckOffASecondCopyRuns)
{
    // The settings file the program will use in its folder, found the way the program finds it.
    TSettingsIniFileSources sources;
    sources.ProgramFolder = [this] { return Folder.path(); };
    InitSettingsIniFileName(sources);
    const QString ini = SettingsIniFileName;
    FinalizeSettingsIniFileName();
    ASSERT_TRUE(ini.startsWith(Folder.path())) << ini.toStdString();
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[MainForm]\r\nOnly_be_start_once=0\r\n");
    file.close();

    Launch(First);
    QTest::qWait(1000);
    Launch(Second);
    EXPECT_FALSE(Second.waitForFinished(3000));
    EXPECT_EQ(Second.state(), QProcess::Running);
    EXPECT_EQ(First.state(), QProcess::Running);
}
