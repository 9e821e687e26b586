// Several simulated devices on one line, in memory and over a pseudo-terminal, directly or behind the
// modem or the gateway.
#include "sim/MUT847Modem.h"
#include "sim/PtyHost.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimHartNetwork.h"
#include "sim/VDR120Gateway.h"

#include "HartTestFrames.h"
#include "ProgramPort.h"

#include <gtest/gtest.h>

#include <termios.h>

// The file's own names, apart from those of the files compiled with it.
namespace SimHartNetworkTestFile {

using namespace HartTest;

namespace {

QByteArray Joined(const TSimReplies& Replies)
{
    QByteArray all;
    for (const TSimReply& reply : Replies)
        all += reply.Bytes;
    return all;
}

// Reads one HART answer off the port, byte by byte, by its own byte count; empty on a time-out.
QByteArray ReadHartFrame(TProgramPort& Port, int TimeoutMs = 5000)
{
    QByteArray frame;
    int needed = -1;
    int delimiterAt = -1;
    while (needed < 0 || frame.size() < needed) {
        const QByteArray got = Port.Read(1, TimeoutMs);
        if (got.isEmpty())
            return {};
        frame += got;
        if (delimiterAt < 0 && U8(got, 0) != 0xFF)
            delimiterAt = frame.size() - 1;
        if (delimiterAt >= 0 && needed < 0) {
            const int countAt = delimiterAt + ((U8(frame, delimiterAt) & 0x80) ? 7 : 3);
            if (frame.size() > countAt)
                needed = countAt + 1 + U8(frame, countAt) + 1;
        }
    }
    return frame;
}

class TSimNetworkFixture : public ::testing::Test
{
protected:
    TSimNetworkFixture() : tm450(0x100001), y320(0x100002)
    {
        y320.SetPollingAddress(1);
        network.Attach(&tm450);
        network.Attach(&y320);
    }

    TSimTM450Device tm450;
    TSimY320Device y320;
    TSimHartNetwork network;
};

} // namespace

TEST_F(TSimNetworkFixture, ARequestReachesTheDeviceItAddresses)
{
    TAnswer a = ReadAnswer(Joined(network.Receive(ShortRequest(1, 0))));
    ASSERT_TRUE(a.Valid);
    EXPECT_EQ(a.Data.mid(1, 2).toHex(), QByteArray("973c"));
    EXPECT_TRUE(tm450.CommandLog().empty());

    a = ReadAnswer(Joined(network.Receive(LongRequest("97ec100001", 1))));
    ASSERT_TRUE(a.Valid);
    EXPECT_EQ(a.Address.toHex(), QByteArray("97ec100001"));
    EXPECT_EQ(tm450.CommandLog().size(), 1u);
    EXPECT_EQ(y320.CommandLog().size(), 1u);

    EXPECT_TRUE(network.Receive(ShortRequest(2, 0)).empty());
    EXPECT_EQ(network.AtPollingAddress(1), &y320);
    EXPECT_EQ(network.AtPollingAddress(2), nullptr);

    // Two devices on one address both answer, one after the other.
    y320.SetPollingAddress(0);
    const QByteArray both = Joined(network.Receive(ShortRequest(0, 0)));
    EXPECT_EQ(both.size(), (5 + 6 + 12 + 1) + (5 + 6 + 22 + 1));
    network.Detach(&tm450);
    EXPECT_TRUE(ReadAnswer(Joined(network.Receive(ShortRequest(0, 0)))).Valid);
}

TEST_F(TSimNetworkFixture, OnAPseudoTerminalOfItsOwn)
{
    TPtyHost host(&network);
    host.Start();
    TProgramPort port(host.SlavePath(), B1200);
    ASSERT_TRUE(port.IsOpen());

    for (int address : {0, 1}) {
        ASSERT_TRUE(port.Write(ShortRequest(address, 0)));
        const TAnswer a = ReadAnswer(ReadHartFrame(port));
        ASSERT_TRUE(a.Valid) << address;
        EXPECT_EQ(a.Address.toHex(), QByteArray(address == 0 ? "80" : "81"));
    }
    // A request written in pieces, with garbage before it.
    const QByteArray request = Hex("00") + LongRequest("973c100002", 3);
    ASSERT_TRUE(port.Write(request.left(7)));
    ASSERT_TRUE(port.Write(request.mid(7)));
    TAnswer a = ReadAnswer(ReadHartFrame(port));
    ASSERT_TRUE(a.Valid);
    EXPECT_EQ(a.Command, 3);
    EXPECT_EQ(a.ByteCount, 26);

    // A pause inside the answer of one device; the line stays quiet in it.
    host.WithModelLocked([&] {
        y320.Faults().ChunkSize = 10;
        y320.Faults().ChunkPauseMs = 300;
        y320.Faults().Times = 1;
    });
    ASSERT_TRUE(port.Write(LongRequest("973c100002", 1)));
    const QByteArray first = port.Read(10);
    ASSERT_EQ(first.size(), 10);
    const long long start = NowMs();
    const QByteArray rest = port.Read(11);
    EXPECT_GE(NowMs() - start, 250);
    a = ReadAnswer(first + rest);
    ASSERT_TRUE(a.Valid);
    EXPECT_TRUE(a.ChecksumOk);

    // A silent device leaves the line quiet; the other still answers.
    host.WithModelLocked([&] { y320.Faults().Silent = true; });
    ASSERT_TRUE(port.Write(ShortRequest(1, 0)));
    EXPECT_TRUE(port.ReadFor(300).isEmpty());
    ASSERT_TRUE(port.Write(ShortRequest(0, 0)));
    EXPECT_TRUE(ReadAnswer(ReadHartFrame(port)).Valid);
    host.Stop();
}

TEST_F(TSimNetworkFixture, BehindTheModem)
{
    TSimMUT847Modem modem;
    modem.AttachHartModel(&network);
    TPtyHost host(&modem);
    host.Start();
    TProgramPort port(host.SlavePath(), B1200);
    ASSERT_TRUE(port.IsOpen());

    ASSERT_TRUE(port.Write(ShortRequest(1, 0)));
    TAnswer a = ReadAnswer(ReadHartFrame(port));
    ASSERT_TRUE(a.Valid);
    EXPECT_EQ(a.ByteCount, 24);
    // The modem's own commands still share the line.
    ASSERT_TRUE(port.Write(Hex("0404")));
    EXPECT_EQ(port.Read(3).toHex(), QByteArray("010001"));
    ASSERT_TRUE(port.Write(LongRequest("97ec100001", 13)));
    a = ReadAnswer(ReadHartFrame(port));
    ASSERT_TRUE(a.Valid);
    EXPECT_EQ(a.Data.size(), 21);
    host.Stop();
}

TEST_F(TSimNetworkFixture, BehindTheGateway)
{
    TSimVDR120Gateway gateway;
    gateway.AttachHartModel(&network);
    TPtyHost host(&gateway);
    host.Start();
    TProgramPort port(host.SlavePath(), B9600);
    ASSERT_TRUE(port.IsOpen());

    const QByteArray frame = LongRequest("973c100002", 1);
    ASSERT_TRUE(
        port.Write(TSimVDR120Gateway::WithCrc(Hex("0141") + QByteArray(1, static_cast<char>(frame.size())) + frame)));
    const QByteArray head = port.Read(3);
    ASSERT_EQ(head.size(), 3);
    EXPECT_EQ(head.left(2).toHex(), QByteArray("0141"));
    const QByteArray hart = port.Read(U8(head, 2));
    const QByteArray crc = port.Read(2);
    EXPECT_EQ(TSimVDR120Gateway::Crc16(head + hart + crc), 0);
    const TAnswer a = ReadAnswer(hart);
    ASSERT_TRUE(a.Valid);
    EXPECT_EQ(a.Command, 1);
    EXPECT_EQ(SingleAt(a.Data, 1), 2.345F);

    // Nobody at polling address 5: exception 6 once the gateway's HART time-out has passed.
    host.WithModelLocked([&] { gateway.SetHartTimeoutMs(200); });
    const QByteArray nobody = ShortRequest(5, 0);
    const long long start = NowMs();
    ASSERT_TRUE(
        port.Write(TSimVDR120Gateway::WithCrc(Hex("0141") + QByteArray(1, static_cast<char>(nobody.size())) + nobody)));
    EXPECT_EQ(port.Read(5).toHex(), QByteArray("01c106f192"));
    EXPECT_GE(NowMs() - start, 200);
    host.Stop();
}

} // namespace SimHartNetworkTestFile
