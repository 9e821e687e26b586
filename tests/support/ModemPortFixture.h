// A modem port on mock serial backends against a small scripted modem, for the tests of the line control,
// the command queue, the serial mode switch and the Bluetooth port search.
//
// Every port made while the fixture lives gets a mock (the temporary second port of the modem port too). The
// scripted modem answers on the mock whose path is the side it listens on: its USB port "ttyUSB0" or its
// Bluetooth serial port "rfcomm0"; the greeting of the find command goes to the mock open on "rfcomm0". A
// test may give the port a mock of its own instead (UseOwnMock).
//
// Time: the port's timers wait in 10 ms steps on the fixture's clock (TScopedTimerThreadClock), which moves
// only when every answer the mocks queued has been served, and the mocks stamp their records with it. The
// tests wait through WaitFor, WaitIdle and WaitRest, which let that time pass.
#pragma once

#include "foundation/MyTimers.h"
#include "support/MockSerialBackend.h"
#include "support/PortLog.h"
#include "support/TimerThreadClock.h"
#include "transport/MUT847TComPort.h"
#include "transport/SimpleCmdItems.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <chrono>
#include <deque>
#include <vector>

namespace ModemPortTest {

inline QByteArray Hex(const char* Text)
{
    return QByteArray::fromHex(Text);
}

// The line of HART operation, as the transport engine sets it up.
inline void SetHartLine(TMUT847ComPort* Port)
{
    TSLComportSettings* user = Port->UserComPortSettings();
    user->BeginUpdate();
    user->SetBaudRate(br1200);
    user->SetDataBits(dbEight);
    user->SetStopBits(sbOne);
    user->Parity()->SetBits(prOdd);
    user->SetEvents(evRxChar | evTxEmpty);
    user->FlowControl()->SetControlDTR(dtrDisable);
    user->FlowControl()->SetControlRTS(rtsToggle);
    user->EndUpdate();
}

// The modem's side of the line, as far as these tests need it.
struct TScriptedModem
{
    Byte Config = 0x01; // HART, 38400, loop power off, module off
    int Firmware = 62;  // a classic Bluetooth module with the older command form
    bool HasModule = true;
    bool BluetoothChannel = false;
    bool Silent = false;
    bool Greets = true;
    Byte ErrorBits = 0; // added to every binary answer
    QByteArray Greeting = "HI";
    QString ModuleName = QStringLiteral("Tank-3");
    QString ModuleType = QStringLiteral("BT-SPP");
    // Set by an answered find command: the greeting goes out on the Bluetooth side.
    bool GreetingDue = false;

    bool NewModuleCommands() const { return Firmware > 72; }

    // Status bits 5-7: bit 0 (5) the module is missing, bit 2 (7) the data byte is the firmware version.
    QByteArray Binary(Byte Data, Byte Errors, Byte StatusBits = 0) const
    {
        const Byte status = static_cast<Byte>(((StatusBits | (HasModule ? 0 : 1)) << 5) | Errors | ErrorBits);
        QByteArray a;
        a.append(char(Data));
        a.append(char(status));
        a.append(char(Byte(Data + status)));
        return a;
    }

    QByteArray Answer(const QByteArray& Frame)
    {
        if (Silent)
            return {};
        if (Frame.startsWith("AT+")) {
            const QByteArray cmd = Frame.mid(3).trimmed();
            const QByteArray end = NewModuleCommands() ? QByteArray("\n") : QByteArray();
            if (cmd == "FB") {
                if (!HasModule || !(Config & 0x04))
                    return "ER";
                GreetingDue = Greets;
                return "OK";
            }
            if (cmd == "N?")
                return ModuleName.toLatin1() + end;
            if (cmd.startsWith("N=")) {
                ModuleName = QString::fromLatin1(cmd.mid(2));
                return "OK";
            }
            if (cmd == "T?")
                return ModuleType.toLatin1() + end;
            if (cmd == "S?")
                return "OF";
            if (cmd == "SU") {
                BluetoothChannel = false;
                return "OK";
            }
            return "ER";
        }
        if (BluetoothChannel || Frame.size() != 2 || Frame[0] != Frame[1])
            return {};
        const Byte command = static_cast<Byte>(Frame[0]);
        switch (command) {
        case 0x04: return Binary(Config, 0);
        case 0x07: return Binary(Byte(Firmware), 0, 0x04);
        case 0x03:
            if (!HasModule)
                return Binary(Config, 0x04);
            Config |= 0x04;
            BluetoothChannel = true;
            return Binary(Config, 0);
        default:
            if ((command & 0x04) && !HasModule)
                return Binary(Config, 0x04);
            Config = command;
            return Binary(Config, 0);
        }
    }
};

class ModemPortFixture : public ::testing::Test
{
public:
    static constexpr const char* UsbPath = "/dev/ttyUSB0";
    static constexpr const char* BtPath = "/dev/rfcomm0";

    void SetUp() override
    {
        Factory.OnCreate = [this](TMockSerialBackend& mock) {
            mock.SetClock([this] { return Clock.Now(); });
            mock.OnWritten = [this, m = &mock](const QByteArray& data) { Route(*m, data); };
            if (OnMockCreated)
                OnMockCreated(mock);
        };
        Port = Create<TMUT847ComPort>(nullptr);
        Port->SetPort(QStringLiteral("ttyUSB0"));
        SetHartLine(Port);

        Port->OnLogMsg = Log.Handler();
        Port->OnCommandEngineError = [this](TObject*, TCommandSendError e) {
            Errors.push_back(e);
            ErrorAtMs.push_back(Clock.NowMs());
        };
        Port->OnCommandSuccessfull = [this](TObject*, Word cmd) { Successes.push_back(cmd); };
        Port->OnCommandEngineStateChanged = [this](TObject*, TCommandEngineState s) { States.push_back(s); };
        Port->OnCommandListStartProcess = [this](TObject*, int count) { Starts.push_back(count); };
        Port->OnCommandListProcessing = [this](TObject*, int index) { Steps.push_back(index); };
        Port->OnCommandListProcessEnd = [this](TObject*, bool ok) {
            Ends.push_back(ok);
            if (OnEnd)
                OnEnd(ok);
        };
        Port->OnFindBTModemEnd = [this](TObject*, bool found, const QString& name) {
            Finds.push_back({found, name});
            if (OnFind)
                OnFind(found, name);
        };
        Port->OnSerialCommModeChange = [this](TObject*, bool switched, const QString& name) {
            ModeChanges.push_back({switched, name});
        };
        Port->OnRxChar = [this](TObject*, Integer count) { HartBytes += Port->ReadBytes(count); };
    }

    void TearDown() override
    {
        Log.PrintIf(HasFailure());
        Free(Port);
        Clock.RunUntil([] { return true; });
    }

    // Serves events and lets the clock run until Condition holds; false when it did not within 10 minutes
    // on the clock.
    bool WaitFor(const std::function<bool()>& Condition) { return Clock.RunUntil(Condition); }
    // Lets Ms pass on the clock.
    void Pass(long long Ms) { Clock.Run(Ms); }

    // Gives the port a mock of its own, on the manual clock, that answers each written frame with the next of
    // Answers (an empty one: no answer); the scripted modem is then out of play.
    TMockSerialBackend* UseOwnMock()
    {
        auto mock = std::make_unique<TMockSerialBackend>();
        TMockSerialBackend* own = mock.get();
        own->SetClock([this] { return Clock.Now(); });
        own->OnWritten = [this, own](const QByteArray&) {
            if (Answers.empty())
                return;
            const QByteArray answer = Answers.front();
            Answers.pop_front();
            if (!answer.isEmpty())
                own->FeedLater(answer);
        };
        Port->SetBackend(std::move(mock));
        return own;
    }

    // The command engine is idle and out of command mode.
    bool WaitIdle()
    {
        return WaitFor([this] { return Port->CommandEngineState() == cmest_Idle && !Port->CommandModeActive(); });
    }

    // Opens the port on the USB side; its mock.
    TMockSerialBackend* OpenUsb()
    {
        Port->Open();
        Usb = Factory.ForPath(QString::fromLatin1(UsbPath));
        return Usb;
    }

    // The port has nothing running and nothing left to report.
    bool WaitRest()
    {
        return WaitFor(
            [this] { return !Port->IsDeviceBusy() && !Port->CommandModeActive() && !Port->FindBTModulProgressing(); });
    }

    // The frames the modem got on one side, in order.
    std::vector<QByteArray> FramesOn(const char* Path) const
    {
        std::vector<QByteArray> frames;
        for (const auto& [path, frame] : Frames)
            if (path == QLatin1String(Path))
                frames.push_back(frame);
        return frames;
    }

    int CountFrames(const char* Path, const QByteArray& Frame) const
    {
        int n = 0;
        for (const QByteArray& f : FramesOn(Path))
            n += f == Frame;
        return n;
    }

    int CountLog(const QString& ClassName) const { return Log.Count(ClassName); }
    bool HasLog(const QString& ClassName, const QString& Msg) const { return Log.Has(ClassName, Msg); }
    QStringList Rows(const QString& ClassName) const { return Log.Rows(ClassName); }

    void Forget()
    {
        Log.Clear();
        Errors.clear();
        ErrorAtMs.clear();
        Successes.clear();
        States.clear();
        Starts.clear();
        Steps.clear();
        Ends.clear();
        Finds.clear();
        ModeChanges.clear();
        Frames.clear();
    }

    // The config byte with the module switched on or off (HART, 38400, loop power off).
    static QByteArray ModuleFrame(bool On) { return On ? Hex("0505") : Hex("0101"); }

    // Made first and taken down last: every timer thread of the test runs on it.
    TScopedTimerThreadClock Clock;
    TMockSerialBackendFactory Factory;

public:
    std::function<void(TMockSerialBackend&)> OnMockCreated;
    TScriptedModem Modem;
    TMUT847ComPort* Port = nullptr;
    TMockSerialBackend* Usb = nullptr;

    std::vector<std::pair<QString, QByteArray>> Frames;
    TPortLog Log;
    std::vector<TCommandSendError> Errors;
    std::vector<long long> ErrorAtMs; // the clock at each error
    std::vector<Word> Successes;
    std::vector<TCommandEngineState> States;
    std::deque<QByteArray> Answers; // of the test's own mock
    std::vector<int> Starts;
    std::vector<int> Steps;
    std::vector<bool> Ends;
    std::vector<std::pair<bool, QString>> Finds;
    std::vector<std::pair<bool, QString>> ModeChanges;
    std::function<void(bool)> OnEnd;
    std::function<void(bool, const QString&)> OnFind;
    QByteArray HartBytes;

private:
    void Route(TMockSerialBackend& Mock, const QByteArray& Data)
    {
        const QString path = Mock.Path();
        Frames.push_back({path, Data});
        const bool usbSide = path == QLatin1String(UsbPath);
        const bool btSide = path == QLatin1String(BtPath);
        if ((!usbSide && !btSide) || usbSide == Modem.BluetoothChannel)
            return;
        const QByteArray answer = Modem.Answer(Data);
        if (!answer.isEmpty())
            Mock.FeedLater(answer);
        if (std::exchange(Modem.GreetingDue, false))
            for (TMockSerialBackend* m : Factory.Mocks())
                if (m->IsOpen() && m->Path() == QLatin1String(BtPath))
                    m->FeedLater(Modem.Greeting);
    }
};

} // namespace ModemPortTest
