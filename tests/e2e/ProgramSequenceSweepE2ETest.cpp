// Sequences of the whole program's actions, swept: the main window and its networks against two simulated plants,
// each a line of devices behind a pseudo-terminal that the program knows by a port name (a link). A seeded random
// sequence of what a user does between the windows runs: a network added (on a free port, on one another network
// holds, on one that is gone), removed, its Node Settings closed with OK, Cancel or another port, Detect, rows ticked
// and unticked, Polling on and off, the measuring, trend and status windows and a programming window opened and
// closed, a silent TM450 recording started, its window shown again while it runs on, and stopped; a plant's port
// lost, brought back under its name or another, the other plant's devices under the old name; a second start of
// the program that names a file; a language chosen. Every box is answered as it comes. The plants sit on plain
// lines behind links, and in a second run behind the maker's USB modems known by their system names, where the
// add-network dialog reads the switches of a modem chosen (a port chosen first and left, then the one wanted).
//
// After every step the program comes to rest and must hold, whatever the sequence: the event loop answers; no
// exception reached the event loop; every device window shown belongs to a device of a network that is listed;
// a network connected to a port is on a port that is there, and a status line that says a port is back names one
// that is there; no device holds anything another way than it did at the start, and no write command reached a
// line (no step writes); a request that works with a device (anything but an identification) reaches a device that
// is on the line, and after a plant's port came back, only one the network that sends it identified again on it first
// (command 0 at the device's own address, 11 or 21 broadcast with its tag; requests sent while a step pulls a plant
// are checked too); work the user started (polling, a recording) goes on once the port of its network and the devices
// it found there are back, as the program tells and as the line shows: work a lost port held reaches the devices
// again. The networks' watches for their lost ports tick once between two steps. The states the ports' lives were seen
// in are printed, and the lost and open ones must have been reached; so must every kind of step (and on the plain lines
// the choices of Node Settings, the windows and the recording that every run reaches) and an identification; the kept
// sequences must bring held polling and a held recording back.
//
// A failing sequence is shrunk to the shortest that fails the same way and printed with its seed and its steps;
// the sequences that found a fault are kept below and replayed. Each run prints the actions it took and the
// invariants it checked. More by hand: TAROX_PROGRAM_SEQUENCE_SEEDS (how many, 24 by default, 8 over the modems),
// TAROX_PROGRAM_SEQUENCE_SEED (the first, 1), TAROX_PROGRAM_SEQUENCE_STEPS (steps per sequence, 40),
// TAROX_PROGRAM_SEQUENCE_SHRINKS (the replays a shrink may take, 16); TAROX_PROGRAM_SEQUENCE_REPLAY replays the steps it
// holds, separated by ";", in place of the random ones.
#include "MainWindowE2ESupport.h"
#include "NetworkE2ESupport.h"
#include "SystemNamedPort.h"

#include "drivers/DevGeneric.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "hart/BaseHARTNetwork.h"
#include "platform/ComPort.h"
#include "platform/Registry.h"
#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/addNetworkForms.h"
#include "sim/PtyHost.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimHartNetwork.h"
#include "sim/SimHartWire.h"
#include "support/ManualIntervalTimer.h"
#include "support/ManualPortLifeTimers.h"
#include "support/ScriptedDialogs.h"
#include "support/SequenceSweep.h"
#include "support/TestSupport.h"
#include "transport/ComEngine.h"
#include "transport/CommPortListHolder.h"
#include "trends/ui/RecordingSettingsForms.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace ProgramSequenceSweepE2ETestFile {

namespace {

using SequenceSweep::TFailure;
using SequenceSweep::TRandom;

int EnvironmentNumber(const char* Name, int Default)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(Name, &ok);
    return ok ? value : Default;
}

// ---- the plants

// A request seen on a line: its address (the polling address of a short frame, the five bytes of a long one) and
// its command with its data.
struct TRequestSeen
{
    bool Long = false;
    Byte Polling = 0;
    SimHart::TLongAddress Address{};
    Word Command = 0;
    QByteArray Data;
};

// The devices' line, which notes every request the program sends on it before the devices take it.
class TWatchedLine : public TSimModel
{
public:
    TSimReplies Receive(const QByteArray& Bytes) override
    {
        for (const QByteArray& bytes : FFramer.Feed(Bytes)) {
            SimHart::TFrame frame;
            if (SimHart::Decode(bytes, frame) != SimHart::dcOk || frame.Type != SimHart::TypeRequest)
                continue;
            TRequestSeen seen;
            seen.Long = frame.Address.Long;
            seen.Polling = frame.Address.Polling;
            seen.Address = frame.Address.Bytes;
            const SimHart::TCommand command = SimHart::RequestCommand(frame);
            seen.Command = command.Number;
            seen.Data = command.Data;
            Requests.push_back(seen);
        }
        return Line.Receive(Bytes);
    }
    int QuietTimeMs() const override { return Line.QuietTimeMs(); }
    TSimReplies LineQuiet() override
    {
        FFramer.Clear();
        return Line.LineQuiet();
    }

    TSimHartNetwork Line;
    std::vector<TRequestSeen> Requests; // under the host's lock

private:
    SimHart::TFramer FFramer;
};

// A plant: devices on a line behind a pseudo-terminal.
struct TPlant
{
    std::vector<std::unique_ptr<TSimHartDevice>> Devices;
    std::vector<TSimState> Started; // each device's state at the start
    TWatchedLine Line;
    TSimMUT847Modem Modem;          // in front of the line in a sweep over the maker's modems
    TPtyHost Host;
    bool Running = false;
    std::size_t Checked = 0;        // requests looked at so far
    // The devices each network (by its serial) identified on the line since the port came (back).
    std::set<std::pair<int, Cardinal>> Identified;
    std::set<int> Holders;          // the networks that held the line open at the last look
    bool WorkSincePlug = false;     // a request that works with a device reached it since the plant came (back)
};

// What a device on a line is known by: its polling address, its long address, its tags.
struct TOnTheLine
{
    Byte Polling = 0;
    SimHart::TLongAddress Address{};
    Cardinal Id = 0;
    QString Tag;
    QString LongTag;
};

// The universal and common-practice commands that change what a device keeps; what a maker's command changes the
// device's state tells.
bool WriteCommand(Word Command)
{
    static const std::set<Word> writes{6, 17, 18, 19, 22, 34, 35, 36, 37, 40, 41, 42, 43, 44, 45, 46, 47, 49, 51,
                                       52, 53, 59, 79};
    return writes.count(Command) != 0;
}

// An identification: command 0 (by polling address or long address), 11 (by tag) or 21 (by long tag).
bool Identification(Word Command)
{
    return Command == 0 || Command == 11 || Command == 21;
}

bool SameLongAddress(const SimHart::TLongAddress& A, const SimHart::TLongAddress& B)
{
    return (A[0] & 0x3F) == (B[0] & 0x3F) && std::equal(A.begin() + 1, A.end(), B.begin() + 1);
}

// The request is addressed to the device: its polling address in a short frame, its long address in a long one.
bool AddressedTo(const TRequestSeen& Request, const TOnTheLine& Device)
{
    return Request.Long ? SameLongAddress(Request.Address, Device.Address) : Request.Polling == Device.Polling;
}

// The request identifies the device as the wire format has it: command 0 at its polling address or its long
// address, command 11 to the broadcast address with its tag, command 21 to the broadcast address with its long tag.
// Command 11 or 21 at a short address, or with another tag, identifies no device.
bool Identifies(const TRequestSeen& Request, const TOnTheLine& Device)
{
    const bool broadcast = Request.Long && SameLongAddress(Request.Address, SimHart::TLongAddress{});
    switch (Request.Command) {
    case 0: return AddressedTo(Request, Device);
    case 11: return broadcast && Request.Data.left(6) == SimHart::PackAscii(Device.Tag, 8);
    case 21: {
        QByteArray tag = Device.LongTag.toLatin1().left(32);
        const QByteArray sent = Request.Data.left(32);
        // The long tag is padded with nothing, as the device holds it.
        return broadcast && sent.size() == 32 && sent == tag.leftJustified(32, '\0');
    }
    default: return false;
    }
}

// ---- the steps

enum TKind {
    skAdd,      // a network added on Port (Ctrl+H; the dialog cancelled when the port is not offered), port Row
                // (-1: none) chosen first and left
    skRemove,   // network Net removed
    skSettings, // Node Settings of network Net: Value "ok", "cancel", or "port" (another port: Port)
    skDetect,   // Detect
    skTick,     // row Row ticked (On) or unticked
    skPolling,  // Polling pressed
    skWindow,   // the measuring, trend or status window (Value) of row Row opened (On) or closed
    skPrg,      // the programming window of row Row opened, read and closed
    skRecord,   // the recording of row Row: Value "start" (silent, in the background), "show" (its window shown
                // and closed, the recording goes on), "stop"
    skLose,     // plant Plant's port lost
    skPlug,     // plant Plant (back) under port name Port
    skFile,     // a second start of the program names a file
    skLanguage, // the language Value chosen
    skKinds
};

const char* const KindNames[] = {"add",    "remove", "settings", "detect", "tick", "polling",  "window",
                                 "prg",    "record", "lose",     "plug",   "file", "language"};

// The port names the program is offered: links in the test's folder to plain lines, or the system's names of the
// maker's USB modems; the plants.
const QStringList LinkNames{QStringLiteral("modem-a"), QStringLiteral("modem-b"), QStringLiteral("modem-c")};
const QStringList ModemNames{QStringLiteral("ttyUSB0"), QStringLiteral("ttyUSB1"), QStringLiteral("ttyUSB2")};
QStringList PortNames = LinkNames;
constexpr int Plants = 2;
const QStringList Languages{QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Magyar")};

struct TProgStep
{
    TKind Kind = skDetect;
    int Net = 0;
    int Row = 0;
    int Port = 0;
    int Plant = 0;
    bool On = true;
    QString Value;
};

QString Text(const TProgStep& Step)
{
    const QString net = QString::number(Step.Net);
    const QString row = QString::number(Step.Row);
    switch (Step.Kind) {
    case skAdd:
        return Step.Row >= 0 ? QStringLiteral("add %1 after %2").arg(PortNames[Step.Port], PortNames[Step.Row])
                             : QStringLiteral("add %1").arg(PortNames[Step.Port]);
    case skRemove: return QStringLiteral("remove %1").arg(net);
    case skSettings:
        return QStringLiteral("settings %1 %2").arg(net, Step.Value == QLatin1String("port") ? PortNames[Step.Port] : Step.Value);
    case skDetect: return QStringLiteral("detect %1").arg(net);
    case skTick: return QStringLiteral("tick %1 %2 %3").arg(net, row, Step.On ? QStringLiteral("on") : QStringLiteral("off"));
    case skPolling: return QStringLiteral("polling %1").arg(net);
    case skWindow:
        return QStringLiteral("window %1 %2 %3 %4")
            .arg(net, row, Step.Value, Step.On ? QStringLiteral("open") : QStringLiteral("close"));
    case skPrg: return QStringLiteral("prg %1 %2").arg(net, row);
    case skRecord: return QStringLiteral("record %1 %2 %3").arg(net, row, Step.Value);
    case skLose: return QStringLiteral("lose %1").arg(Step.Plant);
    case skPlug: return QStringLiteral("plug %1 %2").arg(Step.Plant).arg(PortNames[Step.Port]);
    case skFile: return QStringLiteral("file");
    case skLanguage: return QStringLiteral("language %1").arg(Step.Value);
    case skKinds: break;
    }
    return {};
}

// A step from its text; false for a line of no step.
bool Parse(const QString& Line, TProgStep& Step)
{
    const QStringList w = Line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (w.isEmpty())
        return false;
    Step = {};
    int kind = 0;
    while (kind < skKinds && w[0] != QLatin1String(KindNames[kind]))
        ++kind;
    if (kind == skKinds)
        return false;
    Step.Kind = TKind(kind);
    const auto number = [&](int At) { return w.value(At).toInt(); };
    const auto port = [&](int At) { return int(PortNames.indexOf(w.value(At))); };
    switch (Step.Kind) {
    case skAdd:
        Step.Port = port(1);
        Step.Row = w.size() == 4 && w[2] == QLatin1String("after") ? port(3) : -1;
        return Step.Port >= 0 && (w.size() == 2 || Step.Row >= 0);
    case skRemove:
    case skDetect:
    case skPolling: Step.Net = number(1); return w.size() == 2;
    case skSettings:
        Step.Net = number(1);
        Step.Value = w.value(2);
        if (Step.Value == QLatin1String("ok") || Step.Value == QLatin1String("cancel"))
            return true;
        Step.Port = port(2);
        Step.Value = QStringLiteral("port");
        return Step.Port >= 0;
    case skTick:
        Step.Net = number(1);
        Step.Row = number(2);
        Step.On = w.value(3) == QLatin1String("on");
        return w.size() == 4;
    case skWindow:
        Step.Net = number(1);
        Step.Row = number(2);
        Step.Value = w.value(3);
        Step.On = w.value(4) == QLatin1String("open");
        return w.size() == 5;
    case skPrg:
        Step.Net = number(1);
        Step.Row = number(2);
        return w.size() == 3;
    case skRecord:
        Step.Net = number(1);
        Step.Row = number(2);
        Step.Value = w.value(3);
        return w.size() == 4;
    case skLose: Step.Plant = number(1); return w.size() == 2;
    case skPlug:
        Step.Plant = number(1);
        Step.Port = port(2);
        return Step.Port >= 0;
    case skFile: return true;
    case skLanguage: Step.Value = w.value(1); return Languages.contains(Step.Value);
    case skKinds: break;
    }
    return false;
}

std::vector<TProgStep> ParseSteps(const char* Text)
{
    std::vector<TProgStep> steps;
    for (const QString& line : QString::fromUtf8(Text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        TProgStep step;
        EXPECT_TRUE(Parse(line, step)) << line.toStdString();
        steps.push_back(step);
    }
    return steps;
}

// ---- the user at the dialogs

// Every box answered as it comes (Yes to a question when the step says so, else OK, No or Cancel, in that order),
// every modal window closed with Cancel unless the step gave a script for it.
class TSweepDialogs : public TScriptedDialogs
{
public:
    bool YesToQuestions = false;
    QStringList Boxes; // the texts of the boxes, in order

    void Script(TFormScript Script)
    {
        ++FScripts;
        AnswerModal(std::move(Script));
    }
    void Forget()
    {
        FScripts = 0;
        Clear();
    }

    TModalResult MessageDlg(const TMessageDlgRequest& Request) override
    {
        Boxes << Request.Msg;
        if (YesToQuestions && Request.Buttons.Contains(mbYes))
            return mrYes;
        for (TMsgDlgBtn button : {mbOK, mbNo, mbCancel})
            if (Request.Buttons.Contains(button))
                return ModalResultOf(button);
        return ModalResultOf(CancelMsgDlgButton(Request.Buttons));
    }
    TModalResult ShowModal(TCustomForm* Form) override
    {
        if (FScripts > 0)
            --FScripts;
        else
            AnswerModal(mrCancel);
        return TScriptedDialogs::ShowModal(Form);
    }

private:
    int FScripts = 0;
};

// ---- the sweep

struct TRun
{
    std::vector<TProgStep> Steps;
    std::vector<bool> Taken;
    std::optional<TFailure> Failure;
};

class ProgramSequenceSweepE2ETest : public ::testing::Test
{
protected:
    static bool WaitFor(const std::function<bool()>& Condition) { return WaitUntil(Condition); }

    void SetUp() override
    {
        RegisterTheProgramsDeviceWindows();
        PortNames = LinkNames;
        TRegistry::SetStorageFileName(Dir.filePath(QStringLiteral("registry.ini")));
        EchoFile = Dir.filePath(QStringLiteral("tank.dat"));
        TOwnedPtr<TEchoInfoStorageHolder> store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        for (int i = 0; i < 8; ++i)
            store->EchoMap()->AddNewItem(Word(700 + i), 0.01 * i, -40.0);
        ASSERT_GT(store->SaveToFile(EchoFile, true, true), 0);
    }

    void TearDown() override
    {
        End();
        TRegistry::SetStorageFileName(QString());
    }

    // The program ended, the plants stopped.
    void End()
    {
        if (Window) {
            Dialogs.YesToQuestions = false;
            Window->close();
            Window.reset();
        }
        for (std::unique_ptr<TPlant>& plant : PlantsNow)
            if (plant)
                plant->Host.Stop();
        PlantsNow.clear();
        // Last made first: each gives back the device folder it found.
        while (!SystemPorts.empty())
            SystemPorts.pop_back();
        Dialogs.Forget();
    }

    // The name the program knows port Port by, and the link that stands for it.
    QString PortPath(int Port) const
    {
        return ByModems ? PortNames[Port] : Dir.filePath(QStringLiteral("ports/") + PortNames[Port]);
    }
    QString LinkOf(int Port) const { return ByModems ? SystemPorts[Port]->DevicePath() : PortPath(Port); }
    QString TargetOf(int Port) const { return QFileInfo(LinkOf(Port)).symLinkTarget(); }
    // The port leads to Terminal now (for a modem: it is plugged in); it is gone.
    bool PlugName(int Port, const QString& Terminal)
    {
        if (ByModems)
            return SystemPorts[Port]->Plug(Terminal);
        QFile::remove(LinkOf(Port));
        return QFile::link(Terminal, LinkOf(Port));
    }
    void PullName(int Port)
    {
        if (ByModems)
            SystemPorts[Port]->Pull();
        else
            QFile::remove(LinkOf(Port));
    }
    int PortIndex(const QString& Port) const
    {
        for (int i = 0; i < PortNames.size(); ++i)
            if (PortPath(i) == Port)
                return i;
        return -1;
    }

    // A fresh start: the plants as made, plant 0 under the first port name and plant 1 under the second, the third
    // free; the program started anew with no network, in English.
    void Fresh()
    {
        End();
        PortNames = ByModems ? ModemNames : LinkNames;
        QDir(Dir.filePath(QStringLiteral("ports"))).removeRecursively();
        if (ByModems)
            for (int i = 0; i < PortNames.size(); ++i) {
                TFakeSysfsTree::TUsbDevice adapter = TSystemNamedPort::MakersModem();
                adapter.Location = QStringLiteral("1-%1").arg(i + 1);
                adapter.SerialNumber = QStringLiteral("SIM000%1").arg(i + 1);
                SystemPorts.push_back(std::make_unique<TSystemNamedPort>(Dir.path(), adapter, PortNames[i]));
            }
        QDir().mkpath(Dir.filePath(QStringLiteral("ports")));
        QFile::remove(Dir.filePath(QStringLiteral("registry.ini")));
        QFile::remove(Dir.filePath(QStringLiteral("settings.ini")));
        // Plant 0: a TM450 and an LN330; plant 1: another TM450 at the first one's address.
        const struct
        {
            const char* Family;
            Byte Address;
            Cardinal Id;
            int Plant;
        } devices[] = {{"tm450", 1, 0x000451, 0}, {"ln330", 2, 0x000331, 0}, {"tm450", 1, 0x000452, 1}};
        for (int p = 0; p < Plants; ++p)
            PlantsNow.push_back(std::make_unique<TPlant>());
        for (const auto& d : devices) {
            TPlant& plant = *PlantsNow[d.Plant];
            plant.Devices.push_back(CreateSimHartDevice(QString::fromLatin1(d.Family), d.Address, d.Id));
            plant.Line.Line.Attach(plant.Devices.back().get());
            plant.Started.push_back(plant.Devices.back()->State());
        }
        for (int p = 0; p < Plants; ++p) {
            if (ByModems)
                PlantsNow[p]->Modem.AttachHartModel(&PlantsNow[p]->Line);
            PlantsNow[p]->Host.SetModel(ByModems ? static_cast<TSimModel*>(&PlantsNow[p]->Modem)
                                                 : static_cast<TSimModel*>(&PlantsNow[p]->Line));
            PlantsNow[p]->Host.Start();
            PlantsNow[p]->Running = true;
            ASSERT_TRUE(PlugName(p, PlantsNow[p]->Host.SlavePath()));
        }
        // The modems are in the system's list; the links are extra ports.
        QStringList ports;
        for (int i = 0; i < PortNames.size() && !ByModems; ++i)
            ports << PortPath(i);
        TMainFormStartOptions options =
            SimulatorMainFormOptions(Dir, Dir.filePath(QStringLiteral("settings.ini")), {ports.join(QLatin1Char(':'))});
        options.TranslationsFolder.clear();
        auto source = std::make_shared<TSysfsPortSource>(Dir.filePath(QStringLiteral("sys")), ports.join(QLatin1Char(':')));
        options.PortSources.PortSource = source;
        Rescan = std::make_shared<TManualIntervalTimer::TState>();
        options.PortSources.HotPlugBackends = [source, rescan = Rescan] {
            std::vector<std::unique_ptr<IDeviceChangeBackend>> backends;
            backends.push_back(
                std::make_unique<TPortRescanBackend>(source, std::make_unique<TManualIntervalTimer>(rescan)));
            return backends;
        };
        Window = CreateOwned<TTarox2_MainForm>(nullptr, options);
        SetQuickScanDefaults(Window.get(), 1, 2);
        Window->show();
        QCoreApplication::processEvents();
        Dialogs.Boxes.clear();
    }

    // ---- what the program shows

    std::vector<TNodeListForm*> Nodes() const
    {
        std::vector<TNodeListForm*> nodes;
        for (int i = 0; Window && i < Window->NodeNums(); ++i)
            if (TOneNetworksNodeItem* item = Window->GetNodeItem(i); item && item->FNodeForm)
                nodes.push_back(item->FNodeForm);
        return nodes;
    }
    TNodeListForm* Node(int Index) const
    {
        const std::vector<TNodeListForm*> nodes = Nodes();
        return Index >= 0 && Index < int(nodes.size()) ? nodes[Index] : nullptr;
    }
    static TDev_HartGeneric* Device(TNodeListForm* Node, int Row)
    {
        THARTNetwork* net = Node ? Node->HartNetwork() : nullptr;
        if (!net || Row < 0 || Row >= net->GetDeviceCount() || Row >= Node->RowCount())
            return nullptr;
        return dynamic_cast<TDev_HartGeneric*>(net->GetDevice_(Byte(Row)));
    }

    // The network rests: nothing found, read or told is under way (polling and a recording go on by themselves).
    static bool AtRest(TNodeListForm* Node)
    {
        THARTNetwork* net = Node->HartNetwork();
        if (!net)
            return true;
        if (net->GetDetectingIsProgress() || Node->PortLossBoxPending() || Node->BatchForm()->isVisible())
            return false;
        if (net->GetPollingStateIsProgress() || net->RecordingIsProgress())
            return true;
        const TComState state = net->ComEngine()->ComState();
        return net->GetSystemStatus() == sys_stat_IDLE && state != cst_WAIT && state != cst_TX;
    }
    // The plant behind a port now, or -1.
    int PlantBehind(const QString& Port) const
    {
        const int index = PortIndex(Port);
        const QString target = index >= 0 ? TargetOf(index) : QString();
        for (int p = 0; p < int(PlantsNow.size()); ++p)
            if (PlantsNow[p]->Running && !target.isEmpty() && target == PlantsNow[p]->Host.SlavePath())
                return p;
        return -1;
    }
    static bool PortThere(const QString& Port)
    {
        return QFileInfo::exists(TCustomComPort::DevicePathFor(Port));
    }
    // The port is open and not there: the program has not seen it go (yet).
    static bool OpenOnAGonePort(TNodeListForm* Node)
    {
        THARTNetwork* net = Node->HartNetwork();
        return net && net->ComEngine()->Connected() && !PortThere(net->ComEngine()->Port());
    }
    bool Settled() const
    {
        if (QApplication::activeModalWidget())
            return false;
        for (TNodeListForm* node : Nodes())
            if (!AtRest(node) || OpenOnAGonePort(node))
                return false;
        return true;
    }

    // ---- the steps

    // Whether the step could be taken now; a step that cannot (its network or row is not there) is skipped.
    bool Take(const TProgStep& Step)
    {
        Dialogs.YesToQuestions = Step.Kind == skRemove;
        EndHeldWorkBy(Step);
        switch (Step.Kind) {
        case skAdd: return AddNetwork(Step.Port, Step.Row);
        case skRemove: {
            if (!Node(Step.Net))
                return false;
            Window->DeleteNetworkByIndex(Step.Net);
            return true;
        }
        case skSettings: return NodeSettings(Step);
        case skDetect: {
            TNodeListForm* node = Node(Step.Net);
            if (!node || !node->Actions().DeviceDetecting->isEnabled())
                return false;
            FoundOn[node] = PlantBehind(node->HartNetwork()->ComEngine()->Port());
            node->Actions().DeviceDetecting->trigger();
            return true;
        }
        case skTick: {
            TNodeListForm* node = Node(Step.Net);
            QTreeWidgetItem* item = node ? node->DeviceListView()->topLevelItem(Step.Row) : nullptr;
            if (!item || !node->DeviceListView()->isEnabled())
                return false;
            item->setCheckState(0, Step.On ? Qt::Checked : Qt::Unchecked);
            return true;
        }
        case skPolling: {
            TNodeListForm* node = Node(Step.Net);
            if (!node || !node->Actions().PollingStartStop->isEnabled())
                return false;
            node->Actions().PollingStartStop->trigger();
            return true;
        }
        case skWindow: return DeviceWindow(Step);
        case skPrg: {
            TNodeListForm* node = Node(Step.Net);
            if (!Device(node, Step.Row))
                return false;
            node->SelectRow(Step.Row);
            QAction* settings = node->Actions().DeviceSettings;
            if (!settings->isEnabled())
                return false;
            // The user closes the window once it has read its device.
            Dialogs.Script([this](TCustomForm* Form) {
                WaitUntil(
                    [&] {
                        const std::vector<TNodeListForm*> nodes = Nodes();
                        return Form->isEnabled()
                               && std::all_of(nodes.begin(), nodes.end(), [](TNodeListForm* N) { return AtRest(N); });
                    },
                    20000);
                return mrCancel;
            });
            settings->trigger();
            return true;
        }
        case skRecord: return Recording(Step);
        case skLose: {
            TPlant& plant = *PlantsNow[Step.Plant];
            if (!plant.Running)
                return false;
            HoldWork(Step.Plant);
            plant.Host.Vanish();
            plant.Running = false;
            for (int i = 0; i < PortNames.size(); ++i)
                if (TargetOf(i) == plant.Host.SlavePath() || !PortThere(PortPath(i)))
                    PullName(i);
            (void)Rescan->Tick();
            return true;
        }
        case skPlug: {
            TPlant& plant = *PlantsNow[Step.Plant];
            // A name another running plant holds is not taken from it.
            const QString target = TargetOf(Step.Port);
            for (int p = 0; p < Plants; ++p)
                if (p != Step.Plant && PlantsNow[p]->Running && PortThere(PortPath(Step.Port))
                    && target == PlantsNow[p]->Host.SlavePath())
                    return false;
            // A plant running is pulled first: it comes back on a new terminal, under this name alone.
            if (plant.Running) {
                HoldWork(Step.Plant);
                const QString old = plant.Host.SlavePath();
                plant.Host.Vanish();
                for (int i = 0; i < PortNames.size(); ++i)
                    if (TargetOf(i) == old)
                        PullName(i);
                (void)Rescan->Tick();
                WaitUntil([&] { return Settled(); });
            }
            // What the program sent while the plant was pulled is checked as any request, before its devices count
            // as not identified again.
            if (std::optional<TFailure> failure = CheckRequests(Step.Plant); failure && !PendingFailure)
                PendingFailure = failure;
            plant.Host.Start();
            plant.Running = true;
            if (!Holders.count(Step.Port))
                Holders[Step.Port] = Step.Plant;
            plant.Host.WithModelLocked([&] { plant.Checked = plant.Line.Requests.size(); });
            plant.Identified.clear();
            plant.WorkSincePlug = false;
            if (!PlugName(Step.Port, plant.Host.SlavePath()))
                ADD_FAILURE() << "no link " << PortPath(Step.Port).toStdString();
            (void)Rescan->Tick();
            return true;
        }
        case skFile: Window->OpenArgumentsOfAnotherStart({EchoFile}); return true;
        case skLanguage: {
            for (QAction* action : Window->LanguageMenu()->actions())
                if (action->text() == Step.Value) {
                    if (action->isChecked())
                        return false;
                    action->trigger();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
                    return true;
                }
            return false;
        }
        case skKinds: break;
        }
        return false;
    }

    // The add-network dialog, or Node Settings: once its port list is read, Port chosen (when offered) and OK; a
    // refusal answered, the dialog is cancelled.
    TScriptedDialogs::TFormScript ChoosePort(int Port, bool Ok = true, int First = -1)
    {
        return [this, Port, Ok, First](TCustomForm* Form) {
            auto* dialog = dynamic_cast<TAddNetworkForm*>(Form);
            if (!dialog)
                return mrCancel;
            WaitUntil([&] {
                return dialog->RefreshModeState() == tSRefM_Idle
                       && !Window->CommunicationPortsList()->IsRefreshUpdateProgress();
            });
            // A port chosen first and left: a modem's switches are read through it once the event loop turns.
            if (const int first = First >= 0 ? dialog->ComPortBox()->findData(PortPath(First)) : -1; first >= 0) {
                dialog->ComPortBox()->setCurrentIndex(first);
                if (ByModems)
                    WaitUntil([&] { return dialog->LPGomb()->isVisible(); }, 5000);
            }
            if (Port >= 0) {
                const int index = dialog->ComPortBox()->findData(PortPath(Port));
                if (index < 0) {
                    dialog->CancelGomb()->click();
                    return mrNone;
                }
                dialog->ComPortBox()->setCurrentIndex(index);
                QCoreApplication::processEvents();
                QCoreApplication::processEvents();
            }
            const QPointer<TAddNetworkForm> alive(dialog);
            (Ok ? dialog->OKGomb() : dialog->CancelGomb())->click();
            // A refusal keeps the dialog open for another choice: the user gives up.
            if (alive && alive->isVisible() && alive->ModalResult() == mrNone)
                alive->CancelGomb()->click();
            return mrNone;
        };
    }

    bool AddNetwork(int Port, int First)
    {
        QAction* add = Window->Action(QStringLiteral("AddNetwork"));
        if (!add || !add->isEnabled())
            return false;
        Dialogs.Script(ChoosePort(Port, true, First));
        add->trigger();
        return true;
    }

    bool NodeSettings(const TProgStep& Step)
    {
        TNodeListForm* node = Node(Step.Net);
        if (!node || !node->Actions().NodeSettings->isEnabled())
            return false;
        const bool port = Step.Value == QLatin1String("port");
        Dialogs.Script(ChoosePort(port ? Step.Port : -1, Step.Value != QLatin1String("cancel")));
        node->Actions().NodeSettings->trigger();
        return true;
    }

    bool DeviceWindow(const TProgStep& Step)
    {
        TNodeListForm* node = Node(Step.Net);
        TDev_HartGeneric* device = Device(node, Step.Row);
        if (!device)
            return false;
        const bool meas = Step.Value == QLatin1String("meas");
        const bool trend = Step.Value == QLatin1String("trend");
        IDevWindow* window = meas ? static_cast<IDevWindow*>(device->DeviceMeasWin())
                             : trend ? static_cast<IDevWindow*>(device->DeviceTrendWin())
                                     : static_cast<IDevWindow*>(device->DeviceStatusWin());
        if (!Step.On) {
            // The window's own close.
            if (!window || !window->IsShowing())
                return false;
            window->CloseWindow();
            return true;
        }
        node->SelectRow(Step.Row);
        // Chosen from the row's menu, which sets what it offers as it opens.
        node->PopupMenuOpening();
        QAction* open = meas    ? node->Actions().MeasWindowOn
                        : trend ? node->Actions().TrendWindowOn
                                : node->Actions().ShowDeviceStatusWindow;
        if (!open->isEnabled() || (window && window->IsShowing()))
            return false;
        open->trigger();
        return true;
    }

    bool Recording(const TProgStep& Step)
    {
        TNodeListForm* node = Node(Step.Net);
        if (!Device(node, Step.Row))
            return false;
        node->SelectRow(Step.Row);
        node->PopupMenuOpening();
        QAction* recording = node->Actions().DeviceRecording;
        if (!recording->isVisible() || !recording->isEnabled())
            return false;
        const bool held = node->RecordingSettingsForm() != nullptr;
        if (Step.Value == QLatin1String("start")) {
            if (held || node->HartNetwork()->RecordingIsProgress())
                return false;
            const QString file = Dir.filePath(QStringLiteral("record-%1.dat").arg(++Records));
            Dialogs.Script([file](TCustomForm* Shown) {
                auto* settings = dynamic_cast<TRecordingSettingsForm*>(Shown);
                if (!settings)
                    return mrCancel;
                settings->SetRecordModeType(rMode_SilentBackGround);
                settings->SetFilePath(file);
                settings->StartClick();
                return mrOk;
            });
        } else {
            if (!held)
                return false;
            const bool stop = Step.Value == QLatin1String("stop");
            Dialogs.Script([stop](TCustomForm* Shown) {
                if (auto* settings = dynamic_cast<TRecordingSettingsForm*>(Shown); settings && stop)
                    settings->StopClick();
                return mrCancel;
            });
        }
        recording->trigger();
        return true;
    }

    // ---- the invariants

    void Count(const char* Invariant) { ++Checked[QString::fromLatin1(Invariant)]; }

    std::optional<TFailure> Check(int StepIndex, TEscapedExceptions& Escaped, const QStringList& ThrownByTheStep)
    {
        const auto fail = [&](const char* Assertion, const QString& Detail) {
            return std::optional<TFailure>(TFailure{QString::fromLatin1(Assertion), Detail, StepIndex});
        };
        // The program comes to rest, and the networks' watches look for their lost ports once.
        Count("the program comes to rest");
        bool settled = WaitUntil([&] { return Settled(); }, 60000);
        if (settled && Watches.Tick() > 0)
            settled = WaitUntil([&] { return Settled(); }, 60000);
        // The event loop turns and answers.
        Count("the event loop answers");
        bool answered = false;
        QTimer::singleShot(0, [&answered] { answered = true; });
        if (!WaitUntil([&] { return answered; }, 20000))
            return fail("event loop", QStringLiteral("a call posted to the event loop did not run"));
        Count("no exception reaches the event loop");
        const QStringList escaped = ThrownByTheStep + Escaped.Take();
        if (!escaped.isEmpty())
            return fail("exception", escaped.join(QStringLiteral("; ")));
        if (!settled) {
            QStringList busy;
            for (TNodeListForm* node : Nodes())
                busy << QStringLiteral("%1: rest %2, open on a gone port %3, status %4")
                            .arg(node->HartNetwork()->ComEngine()->Port())
                            .arg(AtRest(node))
                            .arg(OpenOnAGonePort(node))
                            .arg(int(node->HartNetwork()->GetSystemStatus()));
            if (QWidget* modal = QApplication::activeModalWidget())
                busy << QStringLiteral("modal %1").arg(modal->metaObject()->className());
            return fail("rest", busy.join(QStringLiteral("; ")));
        }

        // Every device window shown is one of a device of a listed network.
        Count("every device window shown belongs to a listed device");
        std::set<const QWidget*> owned;
        for (TNodeListForm* node : Nodes()) {
            if (node->RecordingSettingsForm())
                owned.insert(node->RecordingSettingsForm());
            THARTNetwork* net = node->HartNetwork();
            for (int i = 0; net && i < net->GetDeviceCount(); ++i)
                if (auto* device = dynamic_cast<TDev_HartGeneric*>(net->GetDevice_(Byte(i)))) {
                    owned.insert(dynamic_cast<QWidget*>(device->DeviceMeasWin()));
                    owned.insert(dynamic_cast<QWidget*>(device->DeviceTrendWin()));
                    owned.insert(dynamic_cast<QWidget*>(device->DeviceStatusWin()));
                    owned.insert(dynamic_cast<QWidget*>(device->DeviceProgWin()));
                    owned.insert(dynamic_cast<QWidget*>(device->MarkersWin()));
                }
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            const bool deviceWindow = dynamic_cast<IDevMeasWindow*>(window) || dynamic_cast<IDevTrendWindow*>(window)
                                      || dynamic_cast<IDevStatusWindow*>(window)
                                      || dynamic_cast<IDevProgWindow*>(window)
                                      || dynamic_cast<TRecordingSettingsForm*>(window);
            if (deviceWindow && !owned.count(window))
                return fail("window of no device",
                            QStringLiteral("%1 \"%2\" shows for no device of a listed network")
                                .arg(window->metaObject()->className(), window->windowTitle()));
        }

        // What the status lines say of the port holds.
        Count("a status line that says the port is back names a port that is there");
        for (TNodeListForm* node : Nodes()) {
            const QString port = node->HartNetwork()->ComEngine()->Port();
            const QString back =
                QCoreApplication::translate("TNodeListForm", "The communication port %1 is back.").arg(port);
            for (int panel = 0; panel < 4; ++panel)
                if (QLabel* label = node->StatusPanel(panel); label && label->text().contains(back) && !PortThere(port))
                    return fail("port said back", QStringLiteral("\"%1\" while %2 is gone").arg(label->text(), port));
        }

        // Work the user started goes on once its port and the devices found on it are back: nothing waits for a port
        // that is there with those devices behind it, unless only the user can go on (other devices answered, the
        // port closed by the user) or a device window holds the network.
        Count("work the user started goes on once its port and devices are back");
        for (TNodeListForm* node : Nodes()) {
            THARTNetwork* net = node->HartNetwork();
            TPortLife* life = net->PortLife();
            SeenStates.insert(QString::fromLatin1(PortLifeStateName(life->State())));
            const QString port = net->ComEngine()->Port();
            const auto found = FoundOn.find(node);
            const int behind = PlantBehind(port);
            if (found == FoundOn.end() || found->second < 0 || behind != found->second || !PortThere(port)
                || node->RowCount() == 0)
                continue;
            const TPortLifeState state = life->State();
            if (state == TPortLifeState::Closed || state == TPortLifeState::NotConfirmed)
                continue;
            bool windowHolds = false;
            for (int i = 0; i < net->GetDeviceCount(); ++i)
                if (TDev_HartGeneric* device = Device(node, i); device && device->DeviceProgWin())
                    windowHolds = true;
            if (!windowHolds && life->WorkWaits())
                return fail("work not resumed",
                            QStringLiteral("%1 is there with the devices found on it, its port %2, and %3 still waits")
                                .arg(port, QString::fromLatin1(PortLifeStateName(state)),
                                     life->PollingWaits() ? QStringLiteral("polling") : QStringLiteral("a recording")));
        }

        // Nothing was written, and what works with a device works with one identified on the line by the network
        // that works with it; what was sent while a step pulled a plant first.
        Count("no device holds anything else and no write reached a line");
        Count("a device worked with is on the line and identified by the right network since its port came");
        if (PendingFailure)
            return std::exchange(PendingFailure, std::nullopt);
        WorkedBy.clear();
        for (int p = 0; p < Plants; ++p)
            if (std::optional<TFailure> failure = CheckRequests(p))
                return failure;

        // Work the user started and a lost port held goes on once the port is back with the devices it found: the
        // line, not the program, tells that it does.
        Count("work held by a lost port reaches its devices again once they are back");
        for (TNodeListForm* node : Nodes()) {
            const int serial = SerialOf(node);
            const auto held = Held.find(serial);
            if (held == Held.end())
                continue;
            const int p = held->second.Plant;
            TPlant& plant = *PlantsNow[p];
            const QString port = node->HartNetwork()->ComEngine()->Port();
            // Back for it: the plant under its port's name, and no other network holding the line.
            const std::set<int> holders = HoldersOf(p);
            if (!plant.Running || PlantBehind(port) != p || !PortThere(port)
                || std::any_of(holders.begin(), holders.end(), [&](int Holder) { return Holder != serial; }))
                continue;
            // A hung program alone meets the limit: work that goes on reaches the line at once.
            if (!plant.WorkSincePlug)
                WaitUntil([&] { return WorkReached(p); }, 15000);
            if (std::optional<TFailure> failure = CheckRequests(p))
                return failure;
            ++ResumesChecked[held->second.Polling ? QStringLiteral("polling") : QStringLiteral("a recording")];
            if (held->second.Recording && held->second.Polling)
                ++ResumesChecked[QStringLiteral("a recording")];
            if (!plant.WorkSincePlug)
                return fail("held work never reached its devices",
                            QStringLiteral("%1 is back with the devices found on it, and the %2 held when it went never "
                                           "reached them again")
                                .arg(port, held->second.Polling && held->second.Recording ? QStringLiteral("polling and recording")
                                           : held->second.Polling                          ? QStringLiteral("polling")
                                                                                           : QStringLiteral("recording")));
            Held.erase(held);
        }
        return std::nullopt;
    }

    // ---- the networks, the lines and the work they hold

    static QString Listed(const std::set<int>& Serials)
    {
        QStringList list;
        for (int serial : Serials)
            list << QString::number(serial);
        return list.isEmpty() ? QStringLiteral("none") : list.join(QLatin1Char(','));
    }

    // A network's serial: the same for it as long as it is listed, never given to another.
    int SerialOf(const TNodeListForm* Node)
    {
        const auto found = Serials.find(Node);
        return found != Serials.end() ? found->second : Serials[Node] = ++LastSerial;
    }
    // The serials of the networks that hold plant P's line open now.
    std::set<int> HoldersOf(int P)
    {
        std::set<int> holders;
        for (TNodeListForm* node : Nodes())
            if (THARTNetwork* net = node->HartNetwork();
                net && net->ComEngine()->Connected() && PlantBehind(net->ComEngine()->Port()) == P)
                holders.insert(SerialOf(node));
        return holders;
    }
    // The devices of plant P as the line knows them.
    std::vector<TOnTheLine> DevicesOn(TPlant& Plant)
    {
        std::vector<TOnTheLine> devices;
        Plant.Host.WithModelLocked([&] {
            for (const std::unique_ptr<TSimHartDevice>& device : Plant.Devices)
                devices.push_back({device->PollingAddress(), device->LongAddress(), device->Identity().DeviceId,
                                   device->Identity().Tag, device->Identity().LongTag});
        });
        return devices;
    }
    // A request that works with a device of plant P (no identification) reached it since it was last looked at.
    bool WorkReached(int P)
    {
        TPlant& plant = *PlantsNow[P];
        const std::vector<TOnTheLine> devices = DevicesOn(plant);
        bool reached = false;
        plant.Host.WithModelLocked([&] {
            for (std::size_t i = plant.Checked; i < plant.Line.Requests.size() && !reached; ++i)
                for (const TOnTheLine& device : devices)
                    reached = reached || (!Identification(plant.Line.Requests[i].Command)
                                          && AddressedTo(plant.Line.Requests[i], device));
        });
        return reached;
    }

    // The requests plant P's line saw since it was last looked at, and its devices' states: nothing written, and
    // every request that works with a device is addressed to one on the line that a network holding the line since
    // the last look identified there since the port came. The networks holding it are taken again.
    std::optional<TFailure> CheckRequests(int P)
    {
        const auto fail = [&](const char* Assertion, const QString& Detail) {
            return std::optional<TFailure>(TFailure{QString::fromLatin1(Assertion), Detail, StepNow});
        };
        TPlant& plant = *PlantsNow[P];
        std::vector<TRequestSeen> requests;
        std::vector<TSimState> states;
        plant.Host.WithModelLocked([&] {
            requests.assign(plant.Line.Requests.begin() + std::ptrdiff_t(plant.Checked), plant.Line.Requests.end());
            plant.Checked = plant.Line.Requests.size();
            for (const std::unique_ptr<TSimHartDevice>& device : plant.Devices)
                states.push_back(device->State());
        });
        const std::vector<TOnTheLine> devices = DevicesOn(plant);
        // Who may have sent them: the networks that held the line at the last look and those that hold it now.
        std::set<int> senders = plant.Holders;
        plant.Holders = HoldersOf(P);
        senders.insert(plant.Holders.begin(), plant.Holders.end());
        // A network that opened the line and let it go again within the step: those whose port leads to it.
        if (senders.empty())
            for (TNodeListForm* node : Nodes())
                if (PlantBehind(node->HartNetwork()->ComEngine()->Port()) == P)
                    senders.insert(SerialOf(node));
        for (std::size_t d = 0; d < states.size(); ++d)
            if (states[d] != plant.Started[d]) {
                QStringList changed;
                for (const auto& [name, value] : states[d])
                    if (!plant.Started[d].count(name) || !(plant.Started[d].at(name) == value))
                        changed << name + QLatin1Char('=') + value.Text;
                return fail("written", QStringLiteral("device %1 of plant %2 changed: %3")
                                           .arg(devices[d].Id, 6, 16, QLatin1Char('0'))
                                           .arg(P)
                                           .arg(changed.join(QStringLiteral(", "))));
            }
        for (const TRequestSeen& r : requests) {
            if (WriteCommand(r.Command))
                return fail("written", QStringLiteral("command %1 reached plant %2").arg(r.Command).arg(P));
            if (Identification(r.Command)) {
                // Identified by the network that sent it; while two held the line, by either.
                for (const TOnTheLine& device : devices)
                    if (Identifies(r, device)) {
                        for (int sender : senders)
                            plant.Identified.insert({sender, device.Id});
                        ++IdentificationsTaken;
                    }
                continue;
            }
            std::optional<TOnTheLine> device;
            for (const TOnTheLine& candidate : devices)
                if (AddressedTo(r, candidate))
                    device = candidate;
            if (!device)
                return fail("device not on the line",
                            QStringLiteral("command %1 to %2 on plant %3, which does not hold it")
                                .arg(r.Command)
                                .arg(r.Long ? QStringLiteral("device %1").arg((Cardinal(r.Address[2]) << 16) | (Cardinal(r.Address[3]) << 8) | r.Address[4], 6, 16, QLatin1Char('0'))
                                            : QStringLiteral("polling address %1").arg(r.Polling))
                                .arg(P));
            bool identified = std::any_of(senders.begin(), senders.end(), [&](int Sender) {
                return plant.Identified.count({Sender, device->Id}) != 0;
            });
            // A device window opened by the step asks its own device only, by its long address, which no other device
            // answers: that request is its identification.
            if (!identified && WindowStep && r.Long) {
                for (int sender : senders)
                    plant.Identified.insert({sender, device->Id});
                identified = true;
                ++IdentificationsTaken;
            }
            if (!identified) {
                // What the line saw in this look, to tell an identification at the wrong address from none.
                QStringList seen;
                for (const TRequestSeen& before : requests) {
                    seen << QStringLiteral("%1@%2").arg(before.Command).arg(
                        before.Long ? QStringLiteral("L%1").arg((Cardinal(before.Address[2]) << 16)
                                                                    | (Cardinal(before.Address[3]) << 8) | before.Address[4],
                                                                6, 16, QLatin1Char('0'))
                                    : QStringLiteral("S%1").arg(before.Polling));
                    if (&before == &r)
                        break;
                }
                return fail("not identified again",
                            QStringLiteral("command %1 to device %2 on plant %3 before the network that sent it "
                                           "identified it since the port came (networks %4; the line saw %5)")
                                .arg(r.Command)
                                .arg(device->Id, 6, 16, QLatin1Char('0'))
                                .arg(P)
                                .arg(Listed(senders), seen.join(QLatin1Char(' '))));
            }
            plant.WorkSincePlug = true;
            for (int sender : senders)
                WorkedBy.insert(sender);
        }
        return std::nullopt;
    }

    // Plant P's port goes: the work the networks holding its line were doing waits for it. Polling counts as going on
    // when the line saw it at the last look; a recording the user started and did not stop, while it runs.
    void HoldWork(int P)
    {
        TPlant& plant = *PlantsNow[P];
        for (TNodeListForm* node : Nodes()) {
            const int serial = SerialOf(node);
            THARTNetwork* net = node->HartNetwork();
            if (!plant.Holders.count(serial) || !net)
                continue;
            THeldWork work;
            work.Plant = P;
            work.Polling = net->GetPollingStateIsProgress() && WorkedBy.count(serial);
            work.Recording = Recorded.count(serial) && net->RecordingIsProgress();
            if (work.Polling || work.Recording)
                Held[serial] = work;
        }
    }
    // What the step's user does to a network ends the work its lost port held: polling pressed, a Detect, the ticks,
    // a window closed (the last trend window takes polling with it), a programming window (which holds the
    // network), the recording started or stopped, Node Settings, the network removed.
    void EndHeldWorkBy(const TProgStep& Step)
    {
        const bool ends = Step.Kind == skRemove || Step.Kind == skSettings || Step.Kind == skDetect
                          || Step.Kind == skTick || Step.Kind == skPolling || Step.Kind == skPrg
                          || (Step.Kind == skWindow && !Step.On)
                          || (Step.Kind == skRecord && Step.Value != QLatin1String("show"));
        TNodeListForm* node = Node(Step.Net);
        if (!ends || !node)
            return;
        const int serial = SerialOf(node);
        Held.erase(serial);
        if (Step.Kind == skRecord)
            Step.Value == QLatin1String("start") ? void(Recorded.insert(serial)) : void(Recorded.erase(serial));
        if (Step.Kind == skRemove)
            Recorded.erase(serial);
    }

    // ---- drawing

    TProgStep Draw(TRandom& Random)
    {
        const std::vector<TNodeListForm*> nodes = Nodes();
        int rows = 0;
        for (TNodeListForm* node : nodes)
            rows += node->RowCount();
        const bool anyNet = !nodes.empty();
        bool running = false;
        for (const std::unique_ptr<TPlant>& plant : PlantsNow)
            running = running || plant->Running;
        // An action not taken yet in the sequence is drawn more often.
        std::vector<int> weights(skKinds, 0);
        weights[skAdd] = nodes.empty() ? 8 : nodes.size() < 3 ? 2 : 0;
        weights[skRemove] = anyNet ? 1 : 0;
        weights[skSettings] = anyNet ? 2 : 0;
        weights[skDetect] = anyNet ? (rows ? 2 : 8) : 0;
        weights[skTick] = rows ? 5 : 0;
        bool ticked = false;
        for (TNodeListForm* n : nodes)
            for (int r = 0; r < n->RowCount(); ++r)
                ticked = ticked || n->RowChecked(r);
        weights[skPolling] = rows ? (ticked ? 6 : 2) : 0;
        weights[skWindow] = rows ? 4 : 0;
        weights[skPrg] = rows ? 2 : 0;
        weights[skRecord] = rows ? 3 : 0;
        weights[skLose] = running ? 2 : 0;
        weights[skPlug] = running ? 1 : 3;
        weights[skFile] = 1;
        weights[skLanguage] = 1;
        for (int k = 0; k < skKinds; ++k)
            if (weights[k] && !TakenInTheRun.count(TKind(k)))
                weights[k] += 3;
        // Work going on (polling, a recording) draws the loss of its plant, and work a lost port holds draws its plant
        // back under its name: the sequences reach work held and resumed.
        int busyPlant = -1;
        for (TNodeListForm* n : nodes)
            if (THARTNetwork* net = n->HartNetwork(); net && (net->GetPollingStateIsProgress() || net->RecordingIsProgress()))
                if (const int p = PlantBehind(net->ComEngine()->Port()); p >= 0 && PlantsNow[p]->Running)
                    busyPlant = p;
        if (busyPlant >= 0)
            weights[skLose] += 6;
        const TNodeListForm* holding = nullptr;
        for (TNodeListForm* n : nodes)
            if (Held.count(SerialOf(n)) && !PlantsNow[Held.at(SerialOf(n)).Plant]->Running)
                holding = n;
        if (holding)
            weights[skPlug] += 10;
        TProgStep step;
        step.Kind = TKind(Random.Weighted(weights));
        step.Net = Random.Below(std::max<int>(1, int(nodes.size())));
        const TNodeListForm* node = nodes.empty() ? nullptr : nodes[step.Net];
        step.Row = Random.Below(std::max(1, node ? node->RowCount() : 1));
        step.Port = Random.Below(int(PortNames.size()));
        step.Plant = Random.Below(Plants);
        if (step.Kind == skLose && busyPlant >= 0 && Random.Chance(70))
            step.Plant = busyPlant;
        if (step.Kind == skPlug && holding && Random.Chance(70)) {
            step.Plant = Held.at(SerialOf(holding)).Plant;
            step.Port = std::max(0, PortIndex(holding->HartNetwork()->ComEngine()->Port()));
        }
        if (!OtherDevicesUnderAPortName) {
            // A plant comes back only under a name no other plant held, and a network is moved only to a port with
            // the devices it found, or none.
            if (step.Kind == skPlug && Holders.count(step.Port) && Holders.at(step.Port) != step.Plant)
                step.Plant = Holders.at(step.Port);
            if (step.Kind == skSettings && node) {
                const auto found = FoundOn.find(node);
                const int behind = PlantBehind(PortPath(step.Port));
                if (found != FoundOn.end() && behind >= 0 && found->second >= 0 && behind != found->second)
                    step.Port = std::max(0, PortIndex(node->HartNetwork()->ComEngine()->Port()));
            }
        }
        step.On = Random.Chance(60);
        switch (step.Kind) {
        case skAdd:
            // Half the time on the port of a network there (a used one), and half the time another port chosen
            // first.
            if (node && Random.Chance(50))
                step.Port = std::max(0, PortIndex(node->HartNetwork()->ComEngine()->Port()));
            step.Row = Random.Chance(50) ? Random.Below(int(PortNames.size())) : -1;
            break;
        case skSettings: step.Value = QStringList{"ok", "cancel", "port"}[Random.Below(3)]; break;
        case skWindow: step.Value = QStringList{"meas", "trend", "status"}[Random.Below(3)]; break;
        case skRecord:
            // A recording held by the network is shown or stopped, mostly; else one is started, mostly.
            step.Value = node && node->RecordingSettingsForm() && Random.Chance(80)
                             ? QStringList{"show", "stop"}[Random.Below(2)]
                             : QStringList{"start", "show", "stop"}[Random.Below(3)];
            break;
        case skLanguage: step.Value = Languages[Random.Below(int(Languages.size()))]; break;
        default: break;
        }
        return step;
    }

    // A sequence from a fresh start: the steps given, or Count steps drawn from the seed. It ends at the first
    // failure.
    TRun Run(const std::vector<TProgStep>* Given, std::uint64_t Seed, int Count)
    {
        TRun run;
        Fresh();
        if (::testing::Test::HasFatalFailure()) {
            run.Failure = TFailure{QStringLiteral("start"), QStringLiteral("the program did not start"), -1};
            return run;
        }
        TRandom random(Seed);
        TakenInTheRun.clear();
        FoundOn.clear();
        Serials.clear();
        Held.clear();
        Recorded.clear();
        WorkedBy.clear();
        PendingFailure.reset();
        Holders = {{0, 0}, {1, 1}};
        const int steps = Given ? int(Given->size()) : Count;
        TEscapedExceptions escaped;
        for (int i = 0; i < steps; ++i) {
            const TProgStep step = Given ? (*Given)[i] : Draw(random);
            run.Steps.push_back(step);
            StepNow = i;
            WindowStep = step.Kind == skPrg || (step.Kind == skWindow && step.On);
            QStringList thrown;
            bool taken = false;
            try {
                taken = Take(step);
            } catch (const std::exception& Error) {
                thrown << QStringLiteral("out of the step: %1").arg(QString::fromUtf8(Error.what()));
                taken = true;
            }
            Dialogs.Forget();
            run.Taken.push_back(taken);
            if (taken) {
                ++Reached[QString::fromLatin1(KindNames[step.Kind])];
                if (!step.Value.isEmpty() && step.Kind != skLanguage)
                    ++Reached[QStringLiteral("%1 %2").arg(QLatin1String(KindNames[step.Kind]), step.Value)];
                TakenInTheRun.insert(step.Kind);
            }
            if (std::optional<TFailure> failure = Check(i, escaped, thrown)) {
                run.Failure = failure;
                break;
            }
            // A network no longer listed gives up its serial.
            const std::vector<TNodeListForm*> listed = Nodes();
            for (auto it = Serials.begin(); it != Serials.end();)
                if (std::find(listed.begin(), listed.end(), it->first) == listed.end()) {
                    Held.erase(it->second);
                    Recorded.erase(it->second);
                    it = Serials.erase(it);
                } else {
                    ++it;
                }
        }
        End();
        return run;
    }

    static QString Listing(const TRun& Run)
    {
        QStringList lines;
        for (std::size_t i = 0; i < Run.Steps.size(); ++i)
            lines << QStringLiteral("  %1. %2%3")
                         .arg(i + 1)
                         .arg(Text(Run.Steps[i]))
                         .arg(i < Run.Taken.size() && !Run.Taken[i] ? QStringLiteral(" (not offered)") : QString());
        return lines.join(QLatin1Char('\n'));
    }
    static QString Kept(const std::vector<TProgStep>& Steps)
    {
        QStringList lines;
        for (const TProgStep& step : Steps)
            lines << QStringLiteral("     \"%1\\n\"").arg(Text(step));
        return lines.join(QLatin1Char('\n'));
    }

    // Seeded sequences, each shrunk when it fails, the actions taken and the invariants checked printed.
    void SweepRandomly();

    // The networks' watches for a lost port, ticked between two steps.
    TManualPortLifeTimers Watches;
    // The states the ports' lives were seen in, after the steps.
    std::set<QString> SeenStates;
    QTemporaryDir Dir;
    QString EchoFile;
    std::vector<std::unique_ptr<TPlant>> PlantsNow;
    std::shared_ptr<TManualIntervalTimer::TState> Rescan;
    TSweepDialogs Dialogs;
    TOwnedPtr<TTarox2_MainForm> Window;
    int Records = 0;
    std::map<QString, int> Reached; // actions taken, by kind
    std::set<TKind> TakenInTheRun;
    // Drawn besides: a plant under a port name another plant held, and a network moved to a port with other devices.
    bool OtherDevicesUnderAPortName = false;
    // The plants behind the maker's USB modems, known by their system names, in place of plain lines behind links.
    bool ByModems = false;
    std::vector<std::unique_ptr<TSystemNamedPort>> SystemPorts;
    std::map<int, int> Holders;                    // port name -> the plant that held it first
    std::map<const TNodeListForm*, int> FoundOn;   // network -> the plant behind its port at its last Detect
    std::map<QString, int> Checked; // invariants checked, by name
    // Work a lost port held for a network, by its serial.
    struct THeldWork
    {
        int Plant = 0;
        bool Polling = false;
        bool Recording = false;
    };
    std::map<int, THeldWork> Held;
    std::set<int> Recorded;                          // networks whose recording the user started and did not stop
    std::set<int> WorkedBy;                          // networks whose requests worked with a device since the step
    std::map<const TNodeListForm*, int> Serials;
    int LastSerial = 0;
    int StepNow = 0;
    bool WindowStep = false;                         // the step opens a device window
    std::optional<TFailure> PendingFailure;          // found inside a step, told at its check
    std::map<QString, int> ResumesChecked;           // held work seen to go on, by kind
    int IdentificationsTaken = 0;
};

} // namespace

void ProgramSequenceSweepE2ETest::SweepRandomly()
{
    PortNames = ByModems ? ModemNames : LinkNames;
    // A sequence given by hand (its steps separated by ";") is replayed alone.
    if (const QString given = qEnvironmentVariable("TAROX_PROGRAM_SEQUENCE_REPLAY"); !given.isEmpty()) {
        const std::vector<TProgStep> steps = ParseSteps(given.split(QLatin1Char(';')).join(QLatin1Char('\n')).toUtf8().constData());
        const TRun run = Run(&steps, 0, 0);
        EXPECT_FALSE(run.Failure) << (run.Failure ? Describe(*run.Failure).toStdString() : "") << "\n"
                                  << Listing(run).toStdString();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    // Over the modems a step takes longer (the dialogs read the modems' switches): a third of the sequences by default.
    const int seeds = EnvironmentNumber("TAROX_PROGRAM_SEQUENCE_SEEDS", ByModems ? 8 : 24);
    const int first = EnvironmentNumber("TAROX_PROGRAM_SEQUENCE_SEED", 1);
    const int steps = EnvironmentNumber("TAROX_PROGRAM_SEQUENCE_STEPS", 40);
    for (int s = 0; s < seeds; ++s) {
        const std::uint64_t seed = std::uint64_t(first + s);
        const TRun run = Run(nullptr, seed, steps);
        std::cout << "[program sequence] seed " << seed << ":\n" << Listing(run).toStdString() << std::endl;
        if (!run.Failure)
            continue;
        std::cout << "[program sequence] seed " << seed << " fails " << Describe(*run.Failure).toStdString()
                  << "; shrinking" << std::endl;
        int replays = 0;
        TFailure last;
        const std::vector<TProgStep> shortest = SequenceSweep::ShrinkSteps<TProgStep>(
            run.Steps, *run.Failure, [&](const std::vector<TProgStep>& Candidate) { return Run(&Candidate, 0, 0).Failure; },
            EnvironmentNumber("TAROX_PROGRAM_SEQUENCE_SHRINKS", 16), replays, last);
        const TRun shrunk = Run(&shortest, 0, 0);
        ADD_FAILURE() << "seed " << seed << " (" << run.Steps.size() << " steps, shrunk in " << replays
                      << " replays to " << shortest.size()
                      << "): " << Describe(shrunk.Failure ? *shrunk.Failure : last).toStdString() << "\n"
                      << Listing(shrunk).toStdString() << "\nTo keep it:\n"
                      << Kept(shortest).toStdString();
    }
    QStringList taken;
    for (const auto& [kind, count] : Reached)
        taken << QStringLiteral("%1 %2").arg(kind).arg(count);
    QStringList checked;
    for (const auto& [name, count] : Checked)
        checked << QStringLiteral("%1: %2").arg(name).arg(count);
    const QStringList states(SeenStates.begin(), SeenStates.end());
    std::cout << "[program sequence] the ports' lives seen: " << states.join(QStringLiteral(", ")).toStdString()
              << std::endl;
    EXPECT_TRUE(SeenStates.count(QStringLiteral("Open")) && SeenStates.count(QStringLiteral("Lost")))
        << "the sequences reached neither a lost port nor an open one: " << states.join(", ").toStdString();
    QStringList resumed;
    for (const auto& [kind, count] : ResumesChecked)
        resumed << QStringLiteral("%1 %2").arg(kind).arg(count);
    std::cout << "[program sequence] " << seeds << " sequences of " << steps << " steps, " << clock.elapsed()
              << " ms\n[program sequence] actions taken: " << taken.join(QStringLiteral(", ")).toStdString()
              << "\n[program sequence] invariants checked:\n  " << checked.join(QStringLiteral("\n  ")).toStdString()
              << "\n[program sequence] identifications taken: " << IdentificationsTaken
              << "; held work seen to go on: " << resumed.join(QStringLiteral(", ")).toStdString() << std::endl;
    // The reach asserted: every kind of step at least once, and the choices every run of the sequences drawn by default
    // reaches (fewer drawn by hand may not); an identification. Held work that came back is the kept sequences' to
    // reach (the drawn ones reach it only now and then, as the program's pace leads them).
    if (seeds < (ByModems ? 8 : 24) || steps < 40)
        return;
    QStringList floor;
    for (const char* kind : KindNames)
        floor << QString::fromLatin1(kind);
    // Over the modems a step costs several times as much and fewer sequences run: their floor is every kind of step.
    if (!ByModems)
        floor << QStringLiteral("settings ok") << QStringLiteral("settings cancel") << QStringLiteral("settings port")
              << QStringLiteral("window trend") << QStringLiteral("window status") << QStringLiteral("record start");
    QStringList missed;
    for (const QString& kind : floor)
        if (Reached[kind] < 1)
            missed << kind;
    if (IdentificationsTaken < 1)
        missed << QStringLiteral("an identification");
    std::cout << "[program sequence] floor: at least one of " << floor.join(QStringLiteral(", ")).toStdString()
              << ", an identification" << std::endl;
    EXPECT_TRUE(missed.isEmpty()) << "the sequences never reached: " << missed.join(QStringLiteral(", ")).toStdString();
}

TEST_F(ProgramSequenceSweepE2ETest, RandomSequencesBetweenTheWindowsKeepTheProgramSound)
{
    SweepRandomly();
}

// The same over the maker's USB modems: the add-network dialog and Node Settings read a modem's switches through
// the port chosen.
TEST_F(ProgramSequenceSweepE2ETest, RandomSequencesOverTheMakersModemsKeepTheProgramSound)
{
    ByModems = true;
    SweepRandomly();
}

// With other devices under a port name, and networks moved to ports with other devices (it found the case kept
// below, ThePortChosenAfterAFailedDetectGoesOnOnlyWithTheDevicesIdentifiedAgain).
TEST_F(ProgramSequenceSweepE2ETest, RandomSequencesResumeOnlyWithTheDevicesIdentifiedAgain)
{
    OtherDevicesUnderAPortName = true;
    SweepRandomly();
}

// ---------------------------------------------------------------------------------------------------------
// The sequences that found a fault, kept: each replayed from a fresh start.

namespace {

struct TKeptSequence
{
    const char* Name;
    const char* Steps; // a step a line, as the sweep prints them
    bool Modems = false; // over the maker's modems
};

const TKeptSequence KeptSequences[] = {
    // A second network wanted on the port a network holds open, chosen in the add-network dialog after another
    // modem whose switches the dialog read: the dialog opened the held port to read its modem, and the port's
    // "Could not open the port" left the event loop (the program ended there). Found without polling, and as the
    // user met it, after polling on and off.
    {"the_port_of_a_detected_network_chosen_after_another_modem", "add ttyUSB0 after ttyUSB2\ndetect 0\n"
                                                                "add ttyUSB0 after ttyUSB2\n", true},
    {"the_port_of_a_polled_network_chosen_after_another_modem", "add ttyUSB0\ndetect 0\ntick 0 0 on\npolling 0\n"
                                                              "polling 0\nadd ttyUSB0 after ttyUSB1\n", true},
};

// Work resumed on a port come back: polling and a silent recording go on with the devices found before only once the
// program identified them again on it; another device under the old name is not polled as the old one.
const TKeptSequence ResumedWithoutIdentifying[] = {
    {"polling_resumes_without_identifying_the_device_again", "add modem-a\ndetect 0\ntick 0 1 on\npolling 0\n"
                                                             "plug 0 modem-a\n"},
    {"a_held_recording_resumes_without_identifying_the_device_again", "add modem-b\ndetect 0\nrecord 0 0 start\n"
                                                                      "plug 1 modem-b\n"},
};

// Work held by a lost port goes on by itself once the port is back with its devices, under its link's name on
// another terminal, seen by the port list or only by the network's own watch.
const TKeptSequence WorkGoesOnOnceItsPortIsBack[] = {
    {"polling_goes_on_once_its_port_is_back", "add modem-a\ndetect 0\ntick 0 1 on\npolling 0\nlose 0\n"
                                              "plug 0 modem-a\n"},
    {"a_held_recording_goes_on_once_its_port_is_back", "add modem-a\ndetect 0\nrecord 0 0 start\nlose 0\n"
                                                      "plug 0 modem-a\n"},
};

// The LN330 is polled on plant 0's port; plant 0 goes and comes back under another name, and plant 1 (another TM450
// at the first one's address, no LN330) comes under the old name.
const TKeptSequence AnotherDeviceUnderTheOldName{"polling_resumes_on_another_plant_under_the_old_port_name",
                                                 "lose 1\nadd modem-a\ndetect 0\ntick 0 1 on\npolling 0\n"
                                                 "plug 0 modem-b\nplug 1 modem-a\n"};

} // namespace

TEST_F(ProgramSequenceSweepE2ETest, KeptSequencesKeepTheProgramSound)
{
    for (const TKeptSequence& kept : KeptSequences) {
        SCOPED_TRACE(kept.Name);
        ByModems = kept.Modems;
        PortNames = ByModems ? ModemNames : LinkNames;
        const std::vector<TProgStep> steps = ParseSteps(kept.Steps);
        const TRun run = Run(&steps, 0, 0);
        EXPECT_FALSE(run.Failure) << kept.Name << ": " << (run.Failure ? Describe(*run.Failure).toStdString() : "")
                                  << "\n"
                                  << Listing(run).toStdString();
    }
}

TEST_F(ProgramSequenceSweepE2ETest, WorkResumedOnAPortGoesOnOnlyWithTheDevicesIdentifiedAgain)
{
    std::vector<TKeptSequence> kept(std::begin(ResumedWithoutIdentifying), std::end(ResumedWithoutIdentifying));
    kept.insert(kept.end(), std::begin(WorkGoesOnOnceItsPortIsBack), std::end(WorkGoesOnOnceItsPortIsBack));
    kept.push_back(AnotherDeviceUnderTheOldName);
    for (const TKeptSequence& sequence : kept) {
        SCOPED_TRACE(sequence.Name);
        const std::vector<TProgStep> steps = ParseSteps(sequence.Steps);
        const TRun run = Run(&steps, 0, 0);
        EXPECT_FALSE(run.Failure) << (run.Failure ? Describe(*run.Failure).toStdString() : "") << "\n"
                                  << Listing(run).toStdString();
    }
    // Held polling and a held recording came back, and the line was looked at for them.
    std::cout << "[program sequence] held work seen to go on: polling " << ResumesChecked[QStringLiteral("polling")]
              << ", a recording " << ResumesChecked[QStringLiteral("a recording")] << std::endl;
    EXPECT_GE(ResumesChecked[QStringLiteral("polling")], 1);
    EXPECT_GE(ResumesChecked[QStringLiteral("a recording")], 1);
}

// Found by the sweep: the network's modem is pulled and comes back under another name; "Detect" on the lost port
// fails; the user chooses the new name in Node Settings and polls: the TM450 was polled on the new port (command 48
// first) without being identified there again. Without the failed Detect the program identified it first.
TEST_F(ProgramSequenceSweepE2ETest, ThePortChosenAfterAFailedDetectGoesOnOnlyWithTheDevicesIdentifiedAgain)
{
    const std::vector<TProgStep> steps = ParseSteps("add modem-b\ndetect 0\nplug 1 modem-c\ndetect 0\n"
                                                    "settings 0 modem-c\ntick 0 0 on\npolling 0\n");
    const TRun run = Run(&steps, 0, 0);
    EXPECT_FALSE(run.Failure) << (run.Failure ? Describe(*run.Failure).toStdString() : "") << "\n"
                              << Listing(run).toStdString();
}

} // namespace ProgramSequenceSweepE2ETestFile
