// The command-line simulator, run as the scripts run it.
#include "HartTestFrames.h"
#include "ProgramPort.h"
#include "sim/VDR120Gateway.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include <csignal>
#include <termios.h>

// The file's own names, apart from those of the files compiled with it.
namespace HartsimTestFile {

namespace {

// Gives this namespace its own unqualified Hex beside HartTest::Hex: the text "0404" becomes the
// two bytes 04 04, not four characters.
QByteArray Hex(const char* Text)
{
    return QByteArray::fromHex(Text);
}

// Starts hartsim and reads the port path from its first line; empty when that fails.
QString StartHartsim(QProcess& Process, const QStringList& Arguments = {})
{
    // HARTSIM_PATH has to be a macro that expands to a plain string literal, because
    // QStringLiteral needs one at compile time.
    Process.setProgram(QStringLiteral(HARTSIM_PATH));
    Process.setArguments(Arguments);
    Process.start();
    if (!Process.waitForStarted(10000))
        return {};
    // A read can deliver part of a line, so the loop waits until a whole line is buffered.
    // waitForReadyRead also returns false when the process ends, so a simulator that exits without
    // printing a path gives an empty result.
    while (!Process.canReadLine()) {
        if (!Process.waitForReadyRead(10000))
            return {};
    }
    // Takes only the first line. Whatever follows stays in the process's buffer, where
    // BluetoothSideOnASecondPort picks up its second path. The trim removes the line break, which
    // would otherwise become part of the path.
    return QString::fromLocal8Bit(Process.readLine()).trimmed();
}

} // namespace

TEST(THartsim, PrintsAUsablePathAndEndsWhenInputCloses)
{
    QProcess process;
    const QString path = StartHartsim(process);
    ASSERT_TRUE(path.startsWith(QStringLiteral("/dev/pts/"))) << path.toStdString();
    {
        // The inner block ends the port's lifetime before the simulator is told to stop; the other
        // tests that open a port are built the same way.
        TProgramPort port(path, B38400);
        ASSERT_TRUE(port.IsOpen()) << port.OpenError();
        ASSERT_TRUE(port.Write(Hex("0404")));
        // The third byte of these replies is the XOR of the first two: 01 ^ 00 = 01 here, and 49 ^
        // 80 = c9 below.
        EXPECT_EQ(port.Read(3).toHex(), "010001");
        ASSERT_TRUE(port.Write(Hex("0707")));
        EXPECT_EQ(port.Read(3).toHex(), "4980c9");
    }
    // Closing the write channel gives the simulator an end of input, which is what makes it stop.
    // Without this the wait below would run into its ten seconds.
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

// The parameter is the signal number that is sent to the running simulator.
class THartsimSignals : public ::testing::TestWithParam<int>
{};

TEST_P(THartsimSignals, EndsCleanly)
{
    QProcess process;
    // The input channel stays open for the whole test, so the end seen below comes from the signal
    // and not from a closed input.
    const QString path = StartHartsim(process, {QStringLiteral("--keep-running")});
    ASSERT_FALSE(path.isEmpty());
    ASSERT_TRUE(QFile::exists(path));
    ::kill(static_cast<pid_t>(process.processId()), GetParam());
    ASSERT_TRUE(process.waitForFinished(10000));
    // QProcess reports a process killed by a signal's default action as CrashExit. NormalExit with
    // code 0 therefore shows that the simulator caught the signal and ended by its own path.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, THartsimSignals, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Gives the tests names ending in Term and Int instead of an index.
                             // Everything other than SIGTERM is named Int, and GoogleTest requires
                             // unique names, so a further signal needs its own branch here.
                             return std::string(info.param == SIGTERM ? "Term" : "Int");
                         });

TEST(THartsim, OptionsShapeTheModem)
{
    QProcess process;
    const QString path =
        StartHartsim(process, {QStringLiteral("--firmware"), QStringLiteral("65"), QStringLiteral("--bluetooth-serial"),
                               QStringLiteral("--reply-delay"), QStringLiteral("100"), QStringLiteral("--air-time"),
                               QStringLiteral("line")});
    ASSERT_FALSE(path.isEmpty());
    {
        TProgramPort port(path, B1200);
        ASSERT_TRUE(port.IsOpen());
        // Taken before the request is written, so that the measured time covers the entire reply
        // delay.
        const long long start = NowMs();
        ASSERT_TRUE(port.Write("AT+V?"));
        // The reply repeats the value given to --firmware, which shows that the option reached the
        // modem.
        EXPECT_EQ(port.Read(2), "65");
        // Two bytes of 11 bits each at 1200 baud take about 18 ms, so the bound is 100 + 18 - 2 =
        // 116 ms, with 2 ms left for rounding. There is no upper bound, so a slow machine does not
        // fail the test.
        EXPECT_GE(NowMs() - start, 100 + 18 - 2); // the delay and two bytes at 1200 baud
    }
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0);
}

TEST(THartsim, BluetoothSideOnASecondPort)
{
    QProcess process;
    const QString usbPath =
        StartHartsim(process, {QStringLiteral("--bluetooth-side"), QStringLiteral("--firmware"), QStringLiteral("62")});
    ASSERT_FALSE(usbPath.isEmpty());
    // The second path may already be buffered from the read that brought the first, so the buffer
    // is checked before waiting. Waiting first could time out although the line is there.
    while (!process.canReadLine())
        ASSERT_TRUE(process.waitForReadyRead(10000));
    const QString btPath = QString::fromLocal8Bit(process.readLine()).trimmed();
    ASSERT_TRUE(btPath.startsWith(QStringLiteral("/dev/pts/"))) << btPath.toStdString();
    ASSERT_NE(btPath, usbPath);
    {
        // Both ports are open at once, each at its own speed, because one command below is
        // answered on both of them.
        TProgramPort usb(usbPath, B38400);
        TProgramPort bt(btPath, B1200);
        ASSERT_TRUE(usb.IsOpen());
        ASSERT_TRUE(bt.IsOpen());
        ASSERT_TRUE(usb.Write(Hex("0505")));
        EXPECT_EQ(usb.Read(3).toHex(), "050005");
        // A single command written to the USB port gives OK on that port and HI on the Bluetooth
        // port, so this also shows that the two paths belong to the same modem.
        ASSERT_TRUE(usb.Write("AT+FB"));
        EXPECT_EQ(usb.Read(2), "OK");
        EXPECT_EQ(bt.Read(2), "HI");
    }
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0);

    // Only the modem has a Bluetooth side.
    QProcess gateway;
    // Started directly, since StartHartsim waits for a path and none is expected here. The input
    // is left open, so the process has to end by itself for the wait to succeed.
    gateway.start(QStringLiteral(HARTSIM_PATH),
                  {QStringLiteral("--bluetooth-side"), QStringLiteral("--carrier"), QStringLiteral("gateway")});
    ASSERT_TRUE(gateway.waitForFinished(10000));
    EXPECT_NE(gateway.exitCode(), 0);
}

TEST(THartsim, RefusesABadOption)
{
    QProcess process;
    process.start(QStringLiteral(HARTSIM_PATH), {QStringLiteral("--air-time"), QStringLiteral("fast")});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_NE(process.exitCode(), 0);
    // The first line of standard output is read as a port path, so a refused start must print
    // nothing there. The message goes to standard error and names the option at fault.
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(process.readAllStandardError().contains("--air-time"));
}

// The devices hartsim puts on its line, by the command 0 answer of each (the tests' own reading of it).
TEST(THartsim, ByDefaultATM450AndAY320BehindTheModem)
{
    QProcess process;
    const QString path = StartHartsim(process);
    ASSERT_FALSE(path.isEmpty());
    {
        TProgramPort port(path, B1200);
        ASSERT_TRUE(port.IsOpen());
        ASSERT_TRUE(port.Write(HartTest::ShortRequest(0, 0)));
        // The length is 5 preambles, 4 bytes of delimiter, address, command and byte count, 14
        // counted bytes and 1 checksum, 24 in all. The 14 include the response code and status,
        // which leaves 12 bytes in Data.
        HartTest::TAnswer a = HartTest::ReadAnswer(port.Read(5 + 4 + 14 + 1));
        ASSERT_TRUE(a.Valid);
        EXPECT_EQ(a.Data.mid(0, 3).toHex(), "fe97ec"); // manufacturer 151, type 236
        // Byte 4 of the command 0 data is the HART revision: 5 for this device and 7 for the next
        // one.
        EXPECT_EQ(HartTest::U8(a.Data, 4), 5);

        ASSERT_TRUE(port.Write(HartTest::ShortRequest(1, 0)));
        // The HART 7 answer counts 24 bytes instead of 14, so 34 are read. ReadAnswer accepts only
        // an exact length, so a wrong count here shows up as an invalid answer.
        a = HartTest::ReadAnswer(port.Read(5 + 4 + 24 + 1));
        ASSERT_TRUE(a.Valid);
        // Bytes 97 3c read as one 16-bit number: 151 * 256 + 60 = 38716.
        EXPECT_EQ(a.Data.mid(0, 3).toHex(), "fe973c"); // expanded type 38716
        EXPECT_EQ(HartTest::U8(a.Data, 4), 7);

        ASSERT_TRUE(port.Write(Hex("0404"))); // the modem itself
        EXPECT_EQ(port.Read(3).toHex(), "010001");
    }
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(10000));
    // Read after the process has finished, so that everything it wrote to standard error is there.
    const QByteArray told = process.readAllStandardError();
    EXPECT_TRUE(told.contains("tm450 at polling address 0")) << told.constData();
    EXPECT_TRUE(told.contains("y320 at polling address 1")) << told.constData();
}

TEST(THartsim, DevicesBehindTheGateway)
{
    QProcess process;
    const QString path = StartHartsim(process, {QStringLiteral("--carrier"), QStringLiteral("gateway"),
                                                QStringLiteral("--devices"), QStringLiteral("hart5@3,y320@4"),
                                                QStringLiteral("--gateway-address"), QStringLiteral("9")});
    ASSERT_FALSE(path.isEmpty());
    {
        TProgramPort port(path, B9600);
        ASSERT_TRUE(port.IsOpen());
        for (int address : {3, 4}) {
            const QByteArray hart = HartTest::ShortRequest(address, 0);
            // The gateway's frame is its address 09, the byte 41, the length of the HART frame,
            // that frame and a CRC. A short request without data has 5 preambles and 5 more bytes,
            // so the length byte is 0a.
            ASSERT_TRUE(port.Write(TSimVDR120Gateway::WithCrc(Hex("0941") + QByteArray(1, char(hart.size())) + hart)));
            // The answer's length is not known beforehand: the three head bytes are read first,
            // and the third tells how many bytes of HART frame follow.
            const QByteArray head = port.Read(3);
            ASSERT_EQ(head.toHex().left(4), "0941");
            const HartTest::TAnswer a = HartTest::ReadAnswer(port.Read(HartTest::U8(head, 2)));
            EXPECT_TRUE(a.Valid) << address;
            // The answer repeats the address byte of the request, with the primary master's bit
            // set: 80 | 3 = 83.
            EXPECT_EQ(a.Address.toHex(), address == 3 ? "83" : "84");
            // Takes the two bytes after the HART frame off the line, unchecked. Left there, they
            // would be read as the head of the next device's answer.
            port.Read(2);
        }
    }
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0);
}

TEST(THartsim, DevicesStraightOnTheLine)
{
    QProcess process;
    const QString path = StartHartsim(process, {QStringLiteral("--carrier"), QStringLiteral("line"),
                                                QStringLiteral("--devices"), QStringLiteral("hart7@2")});
    ASSERT_FALSE(path.isEmpty());
    {
        TProgramPort port(path, B1200);
        ASSERT_TRUE(port.IsOpen());
        ASSERT_TRUE(port.Write(Hex("0404"))); // no modem: nobody answers this
        // Follows directly on the two stray bytes, so the device also has to find the start of
        // this frame after bytes that mean nothing to it.
        ASSERT_TRUE(port.Write(HartTest::ShortRequest(2, 0)));
        const HartTest::TAnswer a = HartTest::ReadAnswer(port.Read(5 + 4 + 24 + 1));
        EXPECT_TRUE(a.Valid);
        // Silence after the answer shows that neither the modem's reply nor a second answer comes
        // late.
        EXPECT_TRUE(port.ReadFor(100).isEmpty());
    }
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(10000));
}

// A line cut after two requests, for trying a cut-off write by hand: the device answers two, then none.
TEST(THartsim, CutsEachDevicesLineAfterTheRequestsGiven)
{
    QProcess process;
    const QString path = StartHartsim(process, {QStringLiteral("--carrier"), QStringLiteral("line"),
                                                QStringLiteral("--devices"), QStringLiteral("hart7@2"),
                                                QStringLiteral("--cut-after"), QStringLiteral("2")});
    ASSERT_FALSE(path.isEmpty());
    {
        TProgramPort port(path, B1200);
        ASSERT_TRUE(port.IsOpen());
        // Both requests that --cut-after 2 allows must be answered in full; the third, after the
        // loop, must bring nothing.
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(port.Write(HartTest::ShortRequest(2, 0)));
            EXPECT_TRUE(HartTest::ReadAnswer(port.Read(5 + 4 + 24 + 1)).Valid) << i;
        }
        ASSERT_TRUE(port.Write(HartTest::ShortRequest(2, 0)));
        EXPECT_TRUE(port.ReadFor(100).isEmpty());
    }
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(10000));
    QProcess refused;
    // A negative count is refused at the start, with a message that names the option.
    refused.start(QStringLiteral(HARTSIM_PATH), {QStringLiteral("--cut-after"), QStringLiteral("-1")});
    ASSERT_TRUE(refused.waitForFinished(10000));
    EXPECT_NE(refused.exitCode(), 0);
    EXPECT_TRUE(refused.readAllStandardError().contains("--cut-after"));
}

TEST(THartsim, RefusesABadDeviceList)
{
    // Each list fails for its own reason: no address, an address above 63, an unknown device name,
    // and entries that are empty.
    for (const char* list : {"tm450", "tm450@64", "tx9@0", ","}) {
        QProcess process;
        process.start(QStringLiteral(HARTSIM_PATH), {QStringLiteral("--devices"), QString::fromLatin1(list)});
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_NE(process.exitCode(), 0) << list;
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
        EXPECT_TRUE(process.readAllStandardError().contains("--devices")) << list;
    }
    QProcess process;
    process.start(QStringLiteral(HARTSIM_PATH), {QStringLiteral("--carrier"), QStringLiteral("radio")});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_NE(process.exitCode(), 0);
}

// The maker's echo-map families and a device of another manufacturer, straight on the line.
TEST(THartsim, MakerFamiliesAndAForeignDevice)
{
    QProcess help;
    help.start(QStringLiteral(HARTSIM_PATH), {QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(10000));
    const QByteArray usage = help.readAllStandardOutput().simplified();
    for (const char* family : {"ln330", "lp330", "y310", "foreign"})
        EXPECT_TRUE(usage.contains(family)) << family;

    QProcess process;
    const QString path =
        StartHartsim(process, {QStringLiteral("--carrier"), QStringLiteral("line"), QStringLiteral("--devices"),
                               QStringLiteral("ln330@0,lp330@1,y310@2,foreign@3")});
    ASSERT_FALSE(path.isEmpty());
    {
        TProgramPort port(path, B1200);
        ASSERT_TRUE(port.IsOpen());
        // Command 0: manufacturer and device type; HART 5 for the maker's, HART 6 for the foreign one.
        const char* types[] = {"9703", "9704", "970c", "2681"};
        for (int address = 0; address < 4; ++address) {
            ASSERT_TRUE(port.Write(HartTest::ShortRequest(address, 0)));
            // The foreign device's HART 6 answer counts 19 bytes (17 of data after response code
            // and status), the HART 5 answers 14, so 29 or 24 bytes are read.
            const int count = address == 3 ? 19 : 14;
            const HartTest::TAnswer a = HartTest::ReadAnswer(port.Read(5 + 4 + count + 1));
            ASSERT_TRUE(a.Valid) << address;
            // Skips the leading fe and compares the two bytes after it. For address 3 they are 26
            // 81, and 26 hex is the manufacturer 38 that standard error reports below.
            EXPECT_EQ(a.Data.mid(1, 2).toHex(), types[address]);
        }
        // A maker command to the Y310 (the third device id): parameter 97 with the error and status words.
        ASSERT_TRUE(port.Write(HartTest::LongRequest("970c100003", 131, Hex("61"))));
        // A long answer has 8 bytes from delimiter to byte count, as its address takes 5. With 5
        // preambles, response code and status, 11 data bytes and the checksum that makes 27.
        const HartTest::TAnswer a = HartTest::ReadAnswer(port.Read(5 + 8 + 2 + 11 + 1));
        ASSERT_TRUE(a.Valid);
        // Byte 4 of the data repeats the requested parameter, 61 hex being 97. The value follows
        // at bytes 7 to 10, high byte first, and ends the 11 data bytes.
        EXPECT_EQ(a.Data.mid(4, 3).toHex(), "610100");
        EXPECT_FLOAT_EQ(HartTest::SingleAt(a.Data, 7), 2507);
    }
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(10000));
    const QByteArray told = process.readAllStandardError();
    EXPECT_TRUE(told.contains("ln330 at polling address 0, HART 5, manufacturer 151, device type 3"))
        << told.constData();
    EXPECT_TRUE(told.contains("y310 at polling address 2, HART 5, manufacturer 151, device type 12"))
        << told.constData();
    EXPECT_TRUE(told.contains("foreign at polling address 3, HART 6, manufacturer 38")) << told.constData();
}

// HART 5 allows polling addresses 0 to 15 only: a HART 5 device above 15 is refused with a message that says
// so; HART 6 and 7 devices take addresses up to 63.
TEST(THartsim, RefusesAnAddressTheDevicesRevisionDoesNotAllow)
{
    // 16 is the first address above the limit. In the last list only the second entry is wrong, so
    // one bad entry is enough to refuse the entire list.
    for (const char* list : {"hart5@16", "tm450@20", "ln330@16", "lp330@63", "hart7@1,y310@16"}) {
        QProcess process;
        process.start(QStringLiteral(HARTSIM_PATH), {QStringLiteral("--devices"), QString::fromLatin1(list)});
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_NE(process.exitCode(), 0) << list;
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty()) << list;
        const QByteArray told = process.readAllStandardError();
        EXPECT_TRUE(told.contains("a HART 5 device takes polling addresses 0 to 15")) << told.constData();
    }

    QProcess process;
    const QString path =
        StartHartsim(process, {QStringLiteral("--carrier"), QStringLiteral("line"), QStringLiteral("--devices"),
                               QStringLiteral("hart5@15,foreign@40,hart7@63")});
    // The accepted counterpart: 15 and 63 are the highest addresses for HART 5 and HART 7, and 40
    // is one that only the later revisions can take.
    ASSERT_FALSE(path.isEmpty());
    {
        TProgramPort port(path, B1200);
        ASSERT_TRUE(port.IsOpen());
        ASSERT_TRUE(port.Write(HartTest::ShortRequest(63, 0)));
        EXPECT_TRUE(HartTest::ReadAnswer(port.Read(5 + 4 + 24 + 1)).Valid);
    }
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0);
}

// The measured values move with the time unless --fixed-values holds them at the presets. Read once, right
// after the start: the moving level is already off the preset, so no test has to wait for it to move.
TEST(THartsim, MeasuredValuesMoveUnlessFixed)
{
    // Each pass starts a simulator of its own, since the option is given on the command line.
    for (const bool fixed : {false, true}) {
        SCOPED_TRACE(fixed);
        QStringList arguments = {QStringLiteral("--carrier"), QStringLiteral("line"), QStringLiteral("--devices"),
                                 QStringLiteral("hart7@0")};
        if (fixed)
            arguments << QStringLiteral("--fixed-values");
        QProcess process;
        const QString path = StartHartsim(process, arguments);
        ASSERT_FALSE(path.isEmpty());
        {
            TProgramPort port(path, B1200);
            ASSERT_TRUE(port.IsOpen());
            // LongRequest masks the first address byte and marks it as the primary master's, so e0
            // goes out as 80 | (e0 & 3f) = a0; the other four bytes go unchanged.
            ASSERT_TRUE(port.Write(HartTest::LongRequest("e0f0100001", 1)));
            const HartTest::TAnswer a = HartTest::ReadAnswer(port.Read(5 + 8 + 2 + 5 + 1));
            ASSERT_TRUE(a.Valid);
            // Byte 0 of the command 1 data is the unit code, so the value starts at byte 1.
            const float level = HartTest::SingleAt(a.Data, 1);
            if (fixed) {
                // An exact comparison works because the value travels as the four bytes of a
                // single and is never rounded through text.
                EXPECT_EQ(level, 2.345F);
            } else {
                EXPECT_NE(level, 2.345F);
                // The moving level is accepted from 1 to 4 with 0.01 to spare at either end, so
                // the test does not depend on the moment of the reading.
                EXPECT_GE(level, 0.99F);
                EXPECT_LE(level, 4.01F);
            }
        }
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(10000));
    }

    QProcess help;
    help.start(QStringLiteral(HARTSIM_PATH), {QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(10000));
    EXPECT_TRUE(help.readAllStandardOutput().contains("--fixed-values"));
}

} // namespace HartsimTestFile
