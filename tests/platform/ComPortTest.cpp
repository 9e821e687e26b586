/*
 * Drives the serial port component against a mock backend and compares the order of its events,
 * the settings that reach the device and the errors it reports. Most tests build a rig whose
 * handlers log each event with the device's state at that moment, so a line shows on which side of
 * the opening or closing it fell. The port owns the mock; the tests keep a raw pointer to it to
 * feed bytes, refuse operations or lose the device. The last tests cover handlers that free the
 * port, freeing while open, loading, and replacing the backend.
 */
#include "platform/Application.h"
#include "platform/ComPort.h"
#include "support/MockSerialBackend.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include <cerrno>

namespace {

// A port that records the notifications a descendant overrides.
class TProbePort : public TCustomComPort
{
public:
    using TCustomComPort::TCustomComPort;

    // Left null unless a test wants the close hooks recorded; Note writes nothing then.
    QStringList* Log = nullptr;
    int LineApplies = 0;
    TMockSerialBackend* Mock = nullptr;

protected:
    // Counts the hook apart from what reaches the device, since a closed port runs the hook while
    // the mock receives nothing.
    void ApplyLineSettings() override
    {
        ++LineApplies;
        TCustomComPort::ApplyLineSettings();
    }
    // The close hooks also run when an open port is freed, where the user's close events stay
    // silent, so they are recorded separately from those events.
    void DoBeforeClose() override
    {
        Note(QStringLiteral("DoBeforeClose"));
        TCustomComPort::DoBeforeClose();
    }
    void DoAfterClose() override
    {
        Note(QStringLiteral("DoAfterClose"));
        TCustomComPort::DoAfterClose();
    }

private:
    void Note(const QString& what)
    {
        if (Log)
            *Log << QStringLiteral("%1 device=%2").arg(what, Mock && Mock->IsOpen() ? "open" : "closed");
    }
};

// A port on a mock, with every event written to a log that also tells whether the device was open then.
struct TRig
{
    TRig()
    {
        Port = Create<TProbePort>(nullptr);
        auto mock = std::make_unique<TMockSerialBackend>();
        // Taken before the move, because the port owns the mock from then on. The pointer is good
        // only as long as the port keeps this backend.
        Mock = mock.get();
        Port->SetBackend(std::move(mock));
        Port->SetPort(QStringLiteral("ttyUSB0"));
        // The handlers hold the rig's address, so a rig must not be copied or moved once it is
        // built.
        Port->OnBeforeOpen = [this](TObject* s) { Note(s, "BeforeOpen"); };
        Port->OnAfterOpen = [this](TObject* s) { Note(s, "AfterOpen"); };
        Port->OnBeforeClose = [this](TObject* s) { Note(s, "BeforeClose"); };
        Port->OnAfterClose = [this](TObject* s) { Note(s, "AfterClose"); };
        Port->OnOpenedSuccesfull = [this](TObject* s, bool ok) { Note(s, ok ? "Opened true" : "Opened false"); };
        // The log line records whether the port still counted as connected when the event came.
        // The system's code and text are kept aside for tests that compare them on their own.
        Port->OnException = [this](TObject* s, TComExceptionKind kind, const QString& message, Int64 code,
                                   const QString& text) {
            Note(s, QStringLiteral("Exception %1 \"%2\" connected=%3").arg(kind).arg(message).arg(Port->Connected()));
            LastCode = code;
            LastText = text;
        };
    }
    // The port is freed in the destructor's body, while the log its handlers write to still
    // exists.
    ~TRig() { Free(Port); }

    void Note(TObject* sender, const QString& what)
    {
        EXPECT_EQ(sender, Port);
        Log << QStringLiteral("%1 device=%2").arg(what, Mock->IsOpen() ? "open" : "closed");
    }

    TProbePort* Port = nullptr;
    TMockSerialBackend* Mock = nullptr;
    QStringList Log;
    Int64 LastCode = 0;
    QString LastText;
};

} // namespace

TEST(ComPortTest, NotificationOrderAroundOpenAndClose)
{
    TRig rig;
    rig.Port->Open();
    rig.Port->Open(); // nothing when open
    EXPECT_TRUE(rig.Port->Connected());
    EXPECT_EQ(rig.Mock->Path(), QStringLiteral("/dev/ttyUSB0"));
    rig.Port->Close();
    rig.Port->Close(); // nothing when closed
    // The events before a change see the device in its old state, those after it in the new one,
    // and the result of the open comes last.
    EXPECT_EQ(rig.Log, QStringList({"BeforeOpen device=closed", "AfterOpen device=open", "Opened true device=open",
                                    "BeforeClose device=open", "AfterClose device=closed"}));

    // A failed open: the exception, then the open result; the port stays closed.
    rig.Log.clear();
    rig.Mock->SetOpenFailure(true, EBUSY, QStringLiteral("Device or resource busy"));
    rig.Port->Open();
    EXPECT_FALSE(rig.Port->Connected());
    // BeforeOpen has already gone out when the open fails, and no AfterOpen or close event follows
    // it. "Opened false" is what ends the attempt for a handler.
    EXPECT_EQ(rig.Log, QStringList({"BeforeOpen device=closed",
                                    "Exception 0 \"Could not open the port\" connected=0 device=closed",
                                    "Opened false device=closed"}));
    EXPECT_EQ(rig.LastCode, EBUSY);
    EXPECT_EQ(rig.LastText, QStringLiteral("Device or resource busy"));
}

TEST(ComPortTest, DevicePathOfBaseNamesAndAbsolutePaths)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"ttyUSB0", "/dev/ttyUSB0"},
        {"rfcomm0", "/dev/rfcomm0"},
        {"/dev/pts/3", "/dev/pts/3"},
        {"/tmp/sim/modem", "/tmp/sim/modem"},
        {"", ""},
    };
    // A base name gets the device folder in front and an absolute path stays as it is. An empty
    // name stays empty and does not become the folder itself.
    for (const auto& [port, path] : cases)
        EXPECT_EQ(TCustomComPort::DevicePathFor(port), path) << port.toStdString();

    // Under another device folder a base name is found there, an absolute path stays; the folder goes back after.
    {
        TScopedDeviceFolder folder(QStringLiteral("/tmp/devices"));
        EXPECT_EQ(TCustomComPort::DevicePathFor(QStringLiteral("ttyUSB0")), QStringLiteral("/tmp/devices/ttyUSB0"));
        EXPECT_EQ(TCustomComPort::DevicePathFor(QStringLiteral("/dev/pts/3")), QStringLiteral("/dev/pts/3"));
    }
    EXPECT_EQ(TCustomComPort::DevicePathFor(QStringLiteral("ttyUSB0")), QStringLiteral("/dev/ttyUSB0"));
}

TEST(ComPortTest, ModemControlLinesAfterOpenFollowTheFlowControl)
{
    struct Case
    {
        TDTRFlowControl dtrControl;
        TRTSFlowControl rtsControl;
        bool dtr;
        bool rts;
    };
    // Each row gives the DTR and RTS controls, then the levels expected after the open. Only the
    // enable settings raise a line; toggle and handshake leave it low at this point.
    const std::vector<Case> cases = {
        {dtrDisable, rtsDisable, false, false},
        {dtrEnable, rtsToggle, true, false},
        {dtrDisable, rtsEnable, false, true},
        {dtrHandshake, rtsHandshake, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.dtrControl).arg(c.rtsControl).toStdString());
        TRig rig;
        rig.Port->FlowControl()->SetControlDTR(c.dtrControl);
        rig.Port->FlowControl()->SetControlRTS(c.rtsControl);
        rig.Port->Open();
        EXPECT_EQ(rig.Mock->DTR(), c.dtr);
        EXPECT_EQ(rig.Mock->RTS(), c.rts);
        EXPECT_EQ(rig.Port->DTR(), c.dtr);
        EXPECT_EQ(rig.Port->RTS(), c.rts);
    }
}

TEST(ComPortTest, LineSettingsResolveForTheDevice)
{
    struct Case
    {
        const char* name;
        std::function<void(TCustomComPort*)> set;
        TSerialLineSettings expected;
    };
    // Starts from the default settings, so a case names only the fields that differ from them.
    const auto with = [](auto change) {
        TSerialLineSettings s;
        change(s);
        return s;
    };
    const std::vector<Case> cases = {
        {"defaults", [](TCustomComPort*) {}, TSerialLineSettings{}},
        {"HART",
         [](TCustomComPort* p) {
             p->SetBaudRate(br1200);
             p->Parity()->SetBits(prOdd);
             p->FlowControl()->SetControlRTS(rtsToggle);
         },
         with([](TSerialLineSettings& s) {
             s.BaudRate = 1200;
             s.Parity = prOdd;
             s.RtsToggle = true;
         })},
        {"custom rate",
         [](TCustomComPort* p) {
             // With brCustom the rate comes from the custom number, here 460800, instead of a
             // listed one.
             p->SetBaudRate(brCustom);
             p->SetCustomBaudRate(460800);
             p->SetDataBits(dbSeven);
             p->SetStopBits(sbTwo);
         },
         with([](TSerialLineSettings& s) {
             s.BaudRate = 460800;
             s.DataBits = dbSeven;
             s.StopBits = sbTwo;
         })},
        {"CTS flow wins over toggling",
         [](TCustomComPort* p) {
             // Both are asked for, yet the expected settings carry hardware flow only and leave
             // RtsToggle at its default.
             p->FlowControl()->SetOutCTSFlow(true);
             p->FlowControl()->SetControlRTS(rtsToggle);
         },
         with([](TSerialLineSettings& s) { s.Flow = sfHardware; })},
        {"RTS handshake", [](TCustomComPort* p) { p->FlowControl()->SetControlRTS(rtsHandshake); },
         with([](TSerialLineSettings& s) { s.Flow = sfHardware; })},
        {"XON/XOFF", [](TCustomComPort* p) { p->FlowControl()->SetXonXoffIn(true); },
         with([](TSerialLineSettings& s) { s.Flow = sfSoftware; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRig rig;
        c.set(rig.Port);
        // Compared as text first, which is checked on a port still closed; the open then has to
        // hand the same values to the device.
        EXPECT_EQ(rig.Port->LineSettings().ToString(), c.expected.ToString());
        rig.Port->Open();
        EXPECT_EQ(rig.Mock->OpenSettings(), c.expected) << "the open applies them";
    }
}

TEST(ComPortTest, SettingsApplyOncePerUpdateBracket)
{
    TRig rig;
    TCustomComPort* port = rig.Port;
    port->Open();
    // The open carries its settings with it and does not count as an apply, so this list holds
    // later changes only.
    ASSERT_TRUE(rig.Mock->AppliedSettings().empty());

    port->BeginUpdate();
    port->SetBaudRate(br2400);
    port->Parity()->SetBits(prOdd);
    port->SetDataBits(dbEight); // unchanged
    port->FlowControl()->SetControlRTS(rtsToggle);
    port->BeginUpdate();
    port->SetBaudRate(br1200);
    port->EndUpdate();
    EXPECT_TRUE(rig.Mock->AppliedSettings().empty()) << "inner EndUpdate applies nothing";
    EXPECT_EQ(rig.Port->LineApplies, 0);
    port->EndUpdate();
    ASSERT_EQ(rig.Mock->AppliedSettings().size(), 1u);
    // The 2400 set first was overtaken by 1200 inside the inner bracket and never reached the
    // device. The text reads 1200 baud, eight data bits, odd parity, one stop bit.
    EXPECT_EQ(rig.Mock->AppliedSettings()[0].ToString(), QStringLiteral("1200 8O1 rts-toggle"));
    EXPECT_EQ(rig.Port->LineApplies, 1);

    port->EndUpdate(); // unmatched: nothing
    port->BeginUpdate();
    // Both values equal those already in force, so the bracket closes with nothing to apply.
    port->SetBaudRate(br1200);
    port->Parity()->SetBits(prOdd);
    port->EndUpdate();
    EXPECT_EQ(rig.Mock->AppliedSettings().size(), 1u) << "a bracket without a change applies nothing";

    // Outside a bracket each change applies at once; an unchanged value applies nothing.
    port->SetStopBits(sbTwo);
    port->SetStopBits(sbTwo);
    TComParity even;
    even.SetBits(prEven);
    port->SetParity(&even);
    port->SetParity(&even);
    // One apply from the first bracket, one for the stop bits and one for the parity make three;
    // the repeated calls add none.
    EXPECT_EQ(rig.Mock->AppliedSettings().size(), 3u);
    EXPECT_EQ(rig.Mock->AppliedSettings().back().ToString(), QStringLiteral("1200 8E2 rts-toggle"));

    // Buffer sizes and the event set change no line setting.
    port->Buffer()->SetInputSize(4096);
    port->SetEvents(evRxChar);
    EXPECT_EQ(rig.Mock->AppliedSettings().size(), 3u);

    // Closed: the hook still runs, the device gets the values at the next open.
    port->Close();
    // Earlier steps ran the hook as well, so only the difference of one is checked.
    const int hooks = rig.Port->LineApplies;
    port->SetBaudRate(br38400);
    EXPECT_EQ(rig.Port->LineApplies, hooks + 1);
    EXPECT_EQ(rig.Mock->AppliedSettings().size(), 3u);
    port->Open();
    EXPECT_EQ(rig.Mock->OpenSettings().BaudRate, 38400);

    // A refusal raises the exception event once for the bracket.
    rig.Log.clear();
    rig.Mock->SetApplyFailure(true);
    port->BeginUpdate();
    port->SetBaudRate(br57600);
    port->SetDataBits(dbSeven);
    port->EndUpdate();
    // Rate and data bits are refused together, hence a single event, and the refusal leaves the
    // port open.
    EXPECT_EQ(rig.Log, QStringList({"Exception 4 \"Could not apply the line settings\" connected=1 device=open"}));
}

TEST(ComPortTest, ChangingThePortNameOfAnOpenPortReopensIt)
{
    TRig rig;
    rig.Port->SetPort(QStringLiteral("ttyUSB1")); // closed: stored only
    EXPECT_TRUE(rig.Log.isEmpty());
    rig.Port->Open();
    rig.Log.clear();

    rig.Port->SetPort(QStringLiteral("ttyUSB2"));
    EXPECT_EQ(rig.Mock->Path(), QStringLiteral("/dev/ttyUSB2"));
    // The change runs a full close and open with all their events, so handlers see it as they
    // would see the two calls made by hand.
    EXPECT_EQ(rig.Log, QStringList({"BeforeClose device=open", "AfterClose device=closed", "BeforeOpen device=closed",
                                    "AfterOpen device=open", "Opened true device=open"}));

    // Inside a bracket the reopen waits for the outermost EndUpdate and takes the new settings.
    rig.Port->BeginUpdate();
    rig.Port->SetPort(QStringLiteral("/dev/pts/7"));
    rig.Port->SetBaudRate(br1200);
    EXPECT_EQ(rig.Mock->Path(), QStringLiteral("/dev/ttyUSB2"));
    rig.Port->EndUpdate();
    EXPECT_EQ(rig.Mock->Path(), QStringLiteral("/dev/pts/7"));
    EXPECT_EQ(rig.Mock->OpenSettings().BaudRate, 1200);
    // The first open, the change to ttyUSB2 and the bracket's change to /dev/pts/7 make three; the
    // new rate went along with the last and caused no open of its own.
    EXPECT_EQ(rig.Mock->OpenCount(), 3);
    EXPECT_TRUE(rig.Port->Connected());
}

TEST(ComPortTest, ReceivedBytesAndTheEndOfOutputAreReportedAsTheEventSetSays)
{
    TRig rig;
    QByteArray received;
    std::vector<Integer> counts;
    int txEmpty = 0;
    // The handler is told how many bytes wait and reads just that many. Two bytes fed together
    // come as one event with the count 2.
    rig.Port->OnRxChar = [&](TObject*, Integer count) {
        counts.push_back(count);
        received += rig.Port->ReadBytes(count);
    };
    rig.Port->OnTxEmpty = [&](TObject*) { ++txEmpty; };
    rig.Port->Open();

    rig.Mock->Feed("\x06\x82");
    EXPECT_EQ(counts, std::vector<Integer>{2});
    EXPECT_EQ(received, QByteArray("\x06\x82"));

    EXPECT_EQ(rig.Port->Write(QByteArray("\xff\xff\x02")), 3);
    EXPECT_EQ(rig.Port->OutputCount(), 3);
    // The end of output is told from the event loop and has to be waited for; right after the
    // write the three bytes still count as output.
    ASSERT_TRUE(WaitUntil([&] { return txEmpty == 1; }));
    EXPECT_EQ(rig.Mock->Written(), QByteArray("\xff\xff\x02"));

    // An empty event set silences the reports but not the transfer: bytes still arrive.
    rig.Port->SetEvents(0);
    rig.Mock->Feed("zz");
    rig.Port->Write(QByteArray("q"));
    // Gives a report time to come, as the unchanged counters below would otherwise prove nothing
    // about the end of output.
    QTest::qWait(20);
    EXPECT_EQ(counts.size(), 1u);
    EXPECT_EQ(txEmpty, 1);
    EXPECT_EQ(rig.Port->InputCount(), 2) << "unreported bytes wait to be read";

    // Closed: nothing is read or written.
    rig.Port->Close();
    EXPECT_EQ(rig.Port->Write(QByteArray("x")), 0);
    // The two bytes left unread above no longer count once the port is closed.
    EXPECT_EQ(rig.Port->InputCount(), 0);
}

TEST(ComPortTest, FailuresRaiseTheExceptionEventWithTheirTexts)
{
    struct Case
    {
        const char* name;
        std::function<void(TRig&)> act;
        QStringList log;
    };
    const std::vector<Case> cases = {
        {"purge",
         [](TRig& r) {
             r.Mock->SetPurgeFailure(true);
             r.Port->ClearBuffer(true, true);
         },
         {"Exception 3 \"Clearing the port's buffers failed\" connected=1 device=open"}},
        {"write refused",
         [](TRig& r) {
             r.Mock->SetWriteFailure(true);
             EXPECT_EQ(r.Port->Write(QByteArray("abc")), 0);
         },
         {"Exception 1 \"Writing to the port failed\" connected=1 device=open"}},
        {"write failed later",
         [](TRig& r) {
             // Here the failure comes from the backend and not as the answer to a write. It raises
             // the same event as a refused write and also leaves the port open.
             r.Mock->InjectError({ceWriteFailed, EIO, QStringLiteral("Input/output error"), false});
         },
         {"Exception 1 \"Writing to the port failed\" connected=1 device=open"}},
        {"device lost",
         [](TRig& r) { r.Mock->InjectReadError(); },
         {"BeforeClose device=closed", "AfterClose device=closed",
          "Exception 2 \"Reading from the port failed\" connected=0 device=closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRig rig;
        rig.Port->Open();
        // Drops the events of the open, so the comparison covers the failure alone.
        rig.Log.clear();
        c.act(rig);
        // A lost device is already closed when BeforeClose runs, unlike in an ordinary close. The
        // exception comes last, when the port no longer counts as connected, so its handler may
        // rely on the close being finished.
        EXPECT_EQ(rig.Log, c.log);
        // The four failures all carry the same system error, so one check serves the whole table.
        EXPECT_EQ(rig.LastCode, EIO);
        EXPECT_EQ(rig.LastText, QStringLiteral("Input/output error"));
    }
}

// The backend has found the device gone and tells it only from the event loop; meanwhile the port still
// counts as open and every write takes nothing. Asked, the port tells the loss at once, as the report would.
TEST(ComPortTest, ADeviceLostAndNotYetToldIsToldWhenAsked)
{
    TRig rig;
    rig.Port->Open();
    EXPECT_FALSE(rig.Port->NoticeLostDevice());
    rig.Log.clear();
    rig.Mock->LoseDevice();
    EXPECT_TRUE(rig.Port->Connected());
    EXPECT_EQ(rig.Port->Write(QByteArray("abc")), 0);
    // The call itself runs the close and the exception event before it returns. It answers true
    // only when it finds a loss: false on the healthy port before, and false again once the port
    // is closed.
    EXPECT_TRUE(rig.Port->NoticeLostDevice());
    EXPECT_FALSE(rig.Port->Connected());
    EXPECT_FALSE(rig.Port->NoticeLostDevice());
    QCoreApplication::processEvents(); // the backend's own report finds the port closed
    // One set of events in all: the later report from the event loop adds no second close or
    // exception.
    EXPECT_EQ(rig.Log, QStringList({"BeforeClose device=closed", "AfterClose device=closed",
                                    "Exception 2 \"Reading from the port failed\" connected=0 device=closed"}));
    EXPECT_EQ(rig.LastCode, EIO);
    EXPECT_EQ(rig.LastText, QStringLiteral("Input/output error"));
}

TEST(ComPortTest, WithoutAHandlerFailuresRaiseEComPortToTheirCallerOrAreLogged)
{
    TScopedApplicationExceptionHandler handler([](std::exception_ptr) {});
    TRig rig;
    // Removes the rig's handler, which would otherwise take the failures and keep them from being
    // raised.
    rig.Port->OnException = nullptr;
    rig.Port->Open();

    // Raised to the caller of the operation.
    rig.Mock->SetWriteFailure(true);
    try {
        rig.Port->Write(QByteArray("x"));
        ADD_FAILURE() << "no exception";
    } catch (const EComPort& e) {
        EXPECT_EQ(e.Kind(), ceWriteFailed);
        EXPECT_EQ(e.Message(), QStringLiteral("Writing to the port failed"));
        EXPECT_EQ(e.SysError(), EIO);
    }

    // A failure the event loop found has no caller to go to: it is told in the log, the port named with the
    // reason, once the port has closed; nothing reaches the application's last stop.
    int escaped = 0;
    // Counts what reaches the application's handler; zero shows that the failure ended in the log.
    TScopedApplicationExceptionHandler capture([&](std::exception_ptr) { ++escaped; });
    {
        const TLoggedMessages log;
        rig.Mock->InjectReadError();
        EXPECT_EQ(TLoggedMessages::Lines(),
                  QStringList{"Serial port ttyUSB0: Reading from the port failed (Input/output error)"});
    }
    EXPECT_EQ(escaped, 0);
    EXPECT_FALSE(rig.Port->Connected());

    // A failed open still reports its result before the exception leaves.
    rig.Log.clear();
    rig.Mock->SetOpenFailure(true);
    EXPECT_THROW(rig.Port->Open(), EComPort);
    // The result is told even though the call throws. There is no exception line, since the rig's
    // handler was removed.
    EXPECT_EQ(rig.Log, QStringList({"BeforeOpen device=closed", "Opened false device=closed"}));
}

// Handlers may free the port they were called by; the port and its backend touch nothing of themselves
// afterwards.
TEST(ComPortLifetimeTest, HandlersMayFreeTheirPort)
{
    struct Case
    {
        const char* name;
        // Takes the pointer by reference, because the armed handler has to clear the test's own
        // variable and not a copy.
        std::function<void(TProbePort*&)> arm;
        std::function<void(TMockSerialBackend*)> trigger;
    };
    // The handler accepts any arguments, so it fits each event's signature. It frees the port
    // while the port is still in the middle of calling it, which is the situation under test.
    const auto freeIt = [](TProbePort*& port) { return [&port](auto&&...) { FreeAndNil(port); }; };
    const std::vector<Case> cases = {
        {"OnRxChar", [&](TProbePort*& p) { p->OnRxChar = freeIt(p); }, [](TMockSerialBackend* m) { m->Feed("x"); }},
        {"OnAfterClose on loss", [&](TProbePort*& p) { p->OnAfterClose = freeIt(p); },
         [](TMockSerialBackend* m) { m->InjectReadError(); }},
        {"OnException on loss", [&](TProbePort*& p) { p->OnException = freeIt(p); },
         [](TMockSerialBackend* m) { m->InjectReadError(); }},
        {"OnTxEmpty",
         [&](TProbePort*& p) {
             // Something has to be under way for the mock to complete; without this write the
             // trigger would have no output to end.
             p->OnTxEmpty = freeIt(p);
             p->Write(QByteArray("x"));
         },
         [](TMockSerialBackend* m) { m->CompleteWrites(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TProbePort* port = Create<TProbePort>(nullptr);
        auto mock = std::make_unique<TMockSerialBackend>();
        TMockSerialBackend* m = mock.get();
        port->SetBackend(std::move(mock));
        port->SetPort(QStringLiteral("ttyS0"));
        // Set before the case is armed, so the case that tests OnException puts its own handler in
        // this one's place.
        port->OnException = [](auto&&...) {};
        port->Open();
        c.arm(port);
        // The mock belongs to the port and goes with it during this call, so m must not be used
        // afterwards.
        c.trigger(m);
        // A null pointer shows that the handler really ran; a trigger that raised no event would
        // leave the port standing.
        EXPECT_EQ(port, nullptr);
        // Matters only when the check above failed; otherwise the handler has freed the port and
        // the pointer is null.
        Free(port);
    }
}

TEST(ComPortLifetimeTest, FreeingAnOpenPortClosesTheDeviceWithoutUserEvents)
{
    // Has to be in place before the port opens, as the port gets its backend from it. It also
    // outlives the port, so the test can ask afterwards which mocks are left.
    TMockSerialBackendFactory mocks;
    auto* port = Create<TProbePort>(nullptr);
    port->SetPort(QStringLiteral("ttyS0"));
    port->Open();
    ASSERT_NE(mocks.Last(), nullptr) << "the port made its backend through the factory";
    port->Mock = mocks.Last();
    QStringList log;
    port->Log = &log;
    int userEvents = 0;
    port->OnBeforeClose = [&](TObject*) { ++userEvents; };
    port->OnAfterClose = [&](TObject*) { ++userEvents; };
    Free(port);
    // Freeing runs the regular close: the first hook still finds the device open, the second finds
    // it closed.
    EXPECT_EQ(log, QStringList({"DoBeforeClose device=open", "DoAfterClose device=closed"}));
    EXPECT_EQ(userEvents, 0);
    // The backend went with its port, so the factory lists no mock any more.
    EXPECT_TRUE(mocks.Mocks().empty());
}

TEST(ComPortLifetimeTest, ConnectedSetWhileLoadingOpensAfterLoading)
{
    TRig rig;
    rig.Port->BeginLoading();
    // While loading, the request is only kept. The open then happens in EndLoading, after whatever
    // other settings the loading brings.
    rig.Port->SetConnected(true);
    EXPECT_FALSE(rig.Port->Connected());
    rig.Port->EndLoading();
    EXPECT_TRUE(rig.Port->Connected());
    rig.Port->SetConnected(false);
    EXPECT_FALSE(rig.Port->Connected());
}

TEST(ComPortLifetimeTest, BackendCannotBeReplacedWhileOpen)
{
    TRig rig;
    rig.Port->Open();
    EXPECT_THROW(rig.Port->SetBackend(std::make_unique<TMockSerialBackend>()), EInvalidOperation);
    // The refusal leaves the port with the backend it had, so the rig's raw pointer stays valid.
    EXPECT_EQ(rig.Port->Backend(), rig.Mock);
}
