// The command-line simulator, run as the scripts run it.
#include "ProgramPort.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include <csignal>
#include <termios.h>

namespace {

QByteArray Hex(const char* Text)
{
    return QByteArray::fromHex(Text);
}

// Starts hartsim and reads the port path from its first line; empty when that fails.
QString StartHartsim(QProcess& Process, const QStringList& Arguments = {})
{
    Process.setProgram(QStringLiteral(HARTSIM_PATH));
    Process.setArguments(Arguments);
    Process.start();
    if (!Process.waitForStarted(10000))
        return {};
    while (!Process.canReadLine()) {
        if (!Process.waitForReadyRead(10000))
            return {};
    }
    return QString::fromLocal8Bit(Process.readLine()).trimmed();
}

}  // namespace

TEST(THartsim, PrintsAUsablePathAndEndsWhenInputCloses)
{
    QProcess process;
    const QString path = StartHartsim(process);
    ASSERT_TRUE(path.startsWith(QStringLiteral("/dev/pts/"))) << path.toStdString();
    {
        TProgramPort port(path, B38400);
        ASSERT_TRUE(port.IsOpen()) << port.OpenError();
        ASSERT_TRUE(port.Write(Hex("0404")));
        EXPECT_EQ(port.Read(3).toHex(), "010001");
        ASSERT_TRUE(port.Write(Hex("0707")));
        EXPECT_EQ(port.Read(3).toHex(), "4980c9");
    }
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(path));
}

class THartsimSignals : public ::testing::TestWithParam<int>
{
};

TEST_P(THartsimSignals, EndsCleanly)
{
    QProcess process;
    const QString path = StartHartsim(process, {QStringLiteral("--keep-running")});
    ASSERT_FALSE(path.isEmpty());
    ASSERT_TRUE(QFile::exists(path));
    ::kill(static_cast<pid_t>(process.processId()), GetParam());
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(path));
}

INSTANTIATE_TEST_SUITE_P(Signals, THartsimSignals, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM ? "Term" : "Int");
                         });

TEST(THartsim, OptionsShapeTheModem)
{
    QProcess process;
    const QString path = StartHartsim(
        process, {QStringLiteral("--firmware"), QStringLiteral("65"), QStringLiteral("--bluetooth-serial"),
                  QStringLiteral("--reply-delay"), QStringLiteral("100"), QStringLiteral("--air-time"),
                  QStringLiteral("line")});
    ASSERT_FALSE(path.isEmpty());
    {
        TProgramPort port(path, B1200);
        ASSERT_TRUE(port.IsOpen());
        const long long start = NowMs();
        ASSERT_TRUE(port.Write("AT+V?"));
        EXPECT_EQ(port.Read(2), "65");
        EXPECT_GE(NowMs() - start, 100 + 18 - 2);  // the delay and two bytes at 1200 baud
    }
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0);
}

TEST(THartsim, RefusesABadOption)
{
    QProcess process;
    process.start(QStringLiteral(HARTSIM_PATH), {QStringLiteral("--air-time"), QStringLiteral("fast")});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_NE(process.exitCode(), 0);
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(process.readAllStandardError().contains("--air-time"));
}
