/*
 * Builds the bench for the network tests: simulated devices hang on a line, a pseudo-terminal host
 * serves that line directly or through the modem model, and the real transport engine opens the
 * host's port for the network object. Devices are added first, then Start builds from the host
 * upwards, and TearDown takes it down from the network back to the host. The waits poll the states
 * of the network and the transport, while device logs are touched only under the host's lock.
 */
#include "NetworkE2ESupport.h"
#include "support/SimLineWaits.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <iostream>

TNetworkE2ETest::TNetworkE2ETest() : NetTimerFactory([this](const QString& Name) { return NetTimers.Make(Name); }) {}

TNetworkE2ETest::~TNetworkE2ETest() = default;

TSimHartDevice* TNetworkE2ETest::AddDevice(const QString& Family, Byte Address, Cardinal DeviceId)
{
    Sims.push_back(CreateSimHartDevice(Family, Address, DeviceId));
    TSimHartDevice* device = Sims.back().get();
    // The line gets a bare pointer while Sims keeps ownership; growth of the vector moves the
    // unique_ptrs, not the devices, so earlier pointers stay valid.
    Line.Attach(device);
    return device;
}

void TNetworkE2ETest::Start(TCarrier Carrier)
{
    if (Carrier == crModem) {
        Modem.AttachHartModel(&Line);
        Host.SetModel(&Modem);
    } else {
        Host.SetModel(&Line);
    }
    Host.Start();
    // A fatal failure in OpenTransport returns only from that function; the macro makes Start
    // return too, leaving Net null, which TearDown allows for.
    ASSERT_NO_FATAL_FAILURE(OpenTransport());
    Net.reset(Create<TTestHARTNetwork>(nullptr, 1));
    Net->SetComEngine(Com.get());
    Net->SetOnlyFirstDetect(false);
}

void TNetworkE2ETest::OpenTransport()
{
    Com.reset(Create<TComEngine>());
    Com->SetComMode(tComM_SerialPort);
    Com->SetPort(Host.PortPath());
    // Short waits: the simulated devices answer at once and the pseudo-terminal has no air time.
    Com->SetWaitTimeout(50);
    Com->SetGapTime(20);
    Com->SetLogForm(&Log);
    Com->Open();
    ASSERT_TRUE(Com->Connected()) << "the program could not open the simulator's port " << Com->Port().toStdString();
}

void TNetworkE2ETest::TearDown()
{
    if (HasFailure()) {
        for (const QString& row : Log.Rows)
            std::cerr << row.toStdString() << "\n";
        // Where the exchange stood when the test gave up: a wait that ran out needs the engine's state to be read.
        if (Com)
            std::cerr << "engine: state " << ComStateToText(Com->ComState()).toStdString() << ", in an exchange "
                      << Com->InTransaction() << ", port lost " << Com->KnownLost() << ", connected "
                      << Com->Connected() << "\n";
        if (Net)
            std::cerr << "network: status " << int(Net->GetSystemStatus()) << ", polling "
                      << Net->GetPollingStateIsProgress() << "\n";
        for (const QString& line : DescribeLineWaits())
            std::cerr << "line waits: " << line.toStdString() << "\n";
    }
    // The network goes first because it was given the engine's pointer, and the port is closed
    // while its pseudo-terminal still exists.
    Net.reset();
    if (Com)
        Com->Close();
    Com.reset();
    Host.Stop();
}

bool TNetworkE2ETest::WaitFor(const std::function<bool()>& Condition)
{
    return WaitUntil(Condition);
}

bool TNetworkE2ETest::WaitIdle()
{
    // Needs both Net and Com, so Start must have succeeded.
    return WaitFor([this] { return Net->GetSystemStatus() == sys_stat_IDLE && Com->ComState() == cst_IDLE; });
}

bool TNetworkE2ETest::Settle()
{
    return WaitUntilSettled([this] { return Com->ComState() == cst_IDLE; });
}

void TNetworkE2ETest::TypeOver(QWidget* Field, const QString& Keys)
{
    // A widget has the keyboard focus only in the active window, so activation comes before
    // setFocus.
    Field->window()->activateWindow();
    Field->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Field->hasFocus()) << Field->objectName().toStdString();
    QTest::keyClick(Field, Qt::Key_Home);
    QTest::keyClick(Field, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(Field, Keys);
    QTest::keyClick(Field, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

std::vector<Word> TNetworkE2ETest::CommandsOf(TSimHartDevice* Device)
{
    std::vector<Word> commands;
    // Copied under the lock, so the caller can read the result after it is released.
    Host.WithModelLocked([&] { commands = Device->CommandLog(); });
    return commands;
}

void TNetworkE2ETest::ClearCommandLogs()
{
    Host.WithModelLocked([&] {
        for (const auto& sim : Sims)
            sim->ClearCommandLog();
    });
}
