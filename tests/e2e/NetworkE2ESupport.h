// The network engine end to end: the real transport engine and modem port on a pseudo-terminal, behind it
// the simulated HART network (on the plain line or behind the simulated modem). The transport runs on its
// real timers with short answer waits and gaps; the network engine's own timers (cancel time-out,
// auto-repeat) are manual, fired by the test.
#pragma once

#include "drivers/DevGeneric.h"
#include "hart/BaseHARTNetwork.h"
#include "shell/HARTNetwork.h"
#include "hart/HARTGeneric.h"
#include "sim/MUT847Modem.h"
#include "sim/PtyHost.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimHartNetwork.h"
#include "support/ManualTimer.h"
#include "support/RecordingLogSink.h"
#include "transport/ComEngine.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

class QWidget;

#include <functional>
#include <map>
#include <memory>
#include <vector>

// The message that tells of a port lost under a network: it names the port and says how the link comes back.
inline QString PortLostMessage(const QString& Port)
{
    return QStringLiteral("The communication port %1 disappeared or no longer exists!\r\nCheck the Modem and / or the "
                          "communication port!\r\nOnce the modem is back under this port name, the work goes on by "
                          "itself: polling, a held recording, and a device window at its next read or send; "
                          "\"Connect\" in the device list's menu opens the port at once.\r\nIf the modem comes back "
                          "under another port name, choose that port in \"Node Settings\".")
        .arg(Port);
}

// What a window is told of a read or send that meets the lost port: the port, and what brings it back.
inline QString PortLostSendError(const QString& Port)
{
    return QStringLiteral("Sending is impossible: the communication port %1 is lost!\r\nCheck the Modem and / or the "
                          "communication port! Once the modem is back under this port name, the next read or send "
                          "opens it again by itself; if it comes back under another port name, choose that port in "
                          "\"Node Settings\".")
        .arg(Port);
}

// What "Connect", "Detect" and "Polling" say of a port that does not open: which port, and where another is chosen.
inline QString PortOpenFailedMessage(const QString& Port)
{
    return QStringLiteral("Could not open the communication port %1!\r\nCheck the settings and the port! If the modem "
                          "is on another port now, choose that port in \"Node Settings\".")
        .arg(Port);
}

// What "Connect", "Detect", "Polling" and a recording's start say while the network's lost port is still away: with
// work waiting for the port, and with none (nothing goes on by itself then).
inline QString PortStillLostMessage(const QString& Port)
{
    return QStringLiteral("The communication port %1 is still lost!\r\nOnce the modem is back under this port name, "
                          "the work goes on by itself; if it comes back under another port name, choose that port in "
                          "\"Node Settings\".")
        .arg(Port);
}
inline QString PortStillLostIdleMessage(const QString& Port)
{
    return QStringLiteral("The communication port %1 is still lost!\r\nOnce the modem is back under this port name, "
                          "try again; if it comes back under another port name, choose that port in \"Node "
                          "Settings\".")
        .arg(Port);
}

// A timer that runs only when the test fires it.

// The concrete network of the tests, the program's own engine: a generic device object with a plain generic driver
// for every device, unless the test supplies its own factory (nullptr from it: not supported), which may be the
// program's (ProgramFactory).
class TTestHARTNetwork : public THARTNetwork
{
public:
    using TFactory =
        std::function<THARTNetworkDeviceObject*(TTestHARTNetwork* Network, const TDevice& Device, Integer DevID)>;
    using THARTNetwork::THARTNetwork;

    // The device objects the program makes, following its settings (the "Fast page read/write mode").
    static THARTNetworkDeviceObject* ProgramFactory(TTestHARTNetwork* Network, const TDevice& Device, Integer DevID)
    {
        return Network->THARTNetwork::CreateDeviceByIdent(Device, DevID);
    }

    THARTNetworkDeviceObject* CreateDeviceByIdent(const TDevice& aDevice, Integer DevID) override
    {
        if (Factory)
            return Factory(this, aDevice, DevID);
        return Create<TDev_HartGeneric>(this, MyID(), DevID);
    }

    TFactory Factory;
};

class TNetworkE2ETest : public ::testing::Test
{
protected:
    enum TCarrier { crLine, crModem };

    TNetworkE2ETest();
    ~TNetworkE2ETest() override;

    // A simulated device of a family ("hart5", "hart7", "tm450", "y320") on the line; before Start.
    TSimHartDevice* AddDevice(const QString& Family, Byte Address, Cardinal DeviceId);
    // Starts the pseudo-terminal, opens the transport on it (under the host's link, a name of the test's own)
    // and binds the engine. A fatal failure when the port does not open: call it inside ASSERT_NO_FATAL_FAILURE,
    // so that the test ends there.
    void Start(TCarrier Carrier = crLine);
    // A new transport on the host's port, opened (Start's): where the one before went with a node window that held
    // it. A fatal failure when the port does not open.
    void OpenTransport();
    void TearDown() override;

    // Turns the event loop until Condition holds; false only for a hung program (support/TestSupport.h).
    static bool WaitFor(const std::function<bool()>& Condition);
    // The engine is idle and the transport has no exchange going.
    bool WaitIdle();
    // Waits until the program has done what it had set going and the transport has no exchange going, to see
    // that nothing more happens (support/SimLineWaits.h); false only for a hung program.
    bool Settle();
    // The user puts the focus into the field, types Keys over its whole text and leaves it with Tab (Ctrl+A
    // would be typed into a number field: the text is selected from its start to its end).
    static void TypeOver(QWidget* Field, const QString& Keys);
    // Runs Action on the simulated devices between two of the host's calls.
    void WithSims(const std::function<void()>& Action) { Host.WithModelLocked(Action); }
    // The commands each simulated device was asked, read under the host's lock.
    std::vector<Word> CommandsOf(TSimHartDevice* Device);
    void ClearCommandLogs();

    TManualTimer& CancelTimer() { return NetTimers[QStringLiteral("FTimeOutTimer_CancelTime")]; }
    TManualTimer& RepeatTimer() { return NetTimers[QStringLiteral("FAutoRepeatTimer")]; }

    TManualTimers NetTimers;
    TScopedHARTNetworkTimerFactory NetTimerFactory;
    std::vector<std::unique_ptr<TSimHartDevice>> Sims;
    TSimHartNetwork Line;
    TSimMUT847Modem Modem;
    TPtyHost Host;
    TRecordingLogSink Log;
    TOwnedPtr<TComEngine> Com;
    TOwnedPtr<TTestHARTNetwork> Net;
};
