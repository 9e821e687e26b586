// Every write batch a window offers, cut at each of its steps: the program as the user runs it (main window, a
// network on the simulator's port, named by a path or by the system's name of a USB adapter, the device detected
// and its window opened from the node window), the user's edits made with key events, the batch started with its
// button. The batch runs once with the line whole, which records what the device holds before each request it
// answers; then once for every cut point k, the line cut after the device's k-th request: the device falls silent
// (it neither takes nor answers what comes after), or the port is pulled out at the request after. After each cut
// the device must hold exactly what it held after its k-th answer; what the batch meant to write and the device
// does not hold must be named by the window as not written, in the window's own terms, and stay marked to be sent,
// and nothing written may stay marked; no status line may say more than happened; where the batch knows what the
// user edited, the device takes that and nothing else of the user's. The TM450 service window's writes are found
// in the window (each page with an "Apply" of its own, and the window's "Apply"), so that a page added later is
// swept too; they, and the echo diagram's, run by the system's port name at one cut. The batches, their steps and
// the cut points are printed (TAROX_CUT_BATCH, set by hand, runs only the batches whose name holds it). The cuts
// at which the sweep found a fault are kept as cases of their own; the status lines of a loss and of a port that
// is back have cases of their own too.
#include "MainWindowE2ESupport.h"
#include "SystemNamedPort.h"

#include "drivers/DevGeneric.h"
#include "parameters/ParameterSaveAndLoaders.h"
#include "parameters/parametercontener.h"
#include "foundation/DeviceIdentData.h"
#include "hart/BaseHARTNetwork.h"
#include "platform/PortSources.h"
#include "progwindows/DeviceWaitingAltForms.h"
#include "progwindows/HARTGenericPrgWindowForms.h"
#include "progwindows/HARTQelEchoMapFamilyPrgWForms.h"
#include "progwindows/HARTQelGenericPrgWindowForms.h"
#include "progwindows/parameters_frameU.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "progwindows/TM450ServiceSettingsModifyForms.h"
#include "progwindows/UserSecurityLevelUnlockForms.h"
#include "drivers/HARTQelY320.h"
#include "controls/ParamListBoundControls.h"
#include "controls/TransportStatePanel.h"
#include "controls/ThresholdSettingsListView.h"
#include "echo/ui/EchoListMapFrames.h"
#include "echo/ui/EchoMapFrameU.h"
#include "echo/ui/ThresholdSettingsItemEditFrames.h"
#include "echo/ui/Y320EchoListMapWForms.h"
#include "service/VMTContainer.h"
#include "service/ui/BaseCalWinForms.h"
#include "service/ui/VMTEditForms.h"
#include "service/ui/VMT_frameU.h"
#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/NodeokList.h"
#include "platform/DateUtils.h"
#include "trends/ui/RecordingSettingsForms.h"
#include "sim/PtyHost.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimHartNetwork.h"
#include "sim/SimQelDevice.h"
#include "support/CutSweep.h"
#include "support/FieldSweep.h"
#include "support/ManualIntervalTimer.h"
#include "support/MenuEntries.h"
#include "support/SimLineWaits.h"
#include "support/TestSupport.h"
#include "platform/DeviceChangeNotifier.h"
#include "platform/ui/Charts.h"
#include "transport/ComEngine.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QStatusBar>
#include <QToolTip>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <tuple>
#include <iostream>
#include <memory>
#include <string_view>

namespace CutSweepE2ETestFile {

namespace {

using namespace CutSweep;

enum TCutKind { ckWhole, ckSilence, ckPull };

const char* CutKindName(TCutKind Kind)
{
    switch (Kind) {
    case ckWhole: return "whole";
    case ckSilence: return "device silent";
    case ckPull: return "port pulled";
    }
    return "?";
}

// A place where the program tells the value of a device parameter once a batch has ended: where, what it shows,
// and whether that is what the device holds.
struct TTold
{
    QString Where;
    QString Shown;
    bool Holds = false;
    bool Visible = true; // a window shows it (not only the device's list the program keeps)
};

// What one run of a batch left with the user.
struct TRun
{
    bool Ended = false;       // the batch ended and the window is usable again
    TSimState Before;         // what the device held before the batch
    TSimState Device;         // what the device holds at the end
    TWholeRun Record;         // the whole run's record (the run with the line whole only)
    std::set<QString> Named;  // what the window names as not written
    std::set<QString> Unsent; // what the window keeps marked to be sent
    std::set<QString> Refused; // what the device refused (by the window's account of its answer)
    QString Outcome;          // the outcome line, or the message, that tells how the batch ended
    QString DeviceStatus;     // the window's line of what its values are
    QStringList Faults;       // what the batch's own check of the window's lines found
    QStringList Messages;     // the boxes shown
    bool NothingStarted = false; // the act ended with its failure told before it had anything to write
    std::set<QString> Edited; // what the user edited, where the batch's steps know it by the user's names
    std::set<QString> UnsentElsewhere; // of Unsent, what another window than the programming window shows
    std::vector<std::pair<Word, QByteArray>> Requests; // the requests the device took in the run, with their data
    // Where asked for (CollectTold): what the program tells of each device parameter, by the user's names.
    std::map<QString, std::vector<TTold>> Told;
};

struct TSweepCase
{
    const char* Family;
    Cardinal DeviceId;
    TPortNaming Naming;
};

void PrintTo(const TSweepCase& Case, std::ostream* Out)
{
    *Out << Case.Family << " " << PortNamingName(Case.Naming);
}

class CutSweepE2ETest;

// A write batch a window offers: the user's way to it and its edits, the button that starts it, and how the window
// tells what became of it.
struct TBatch
{
    QString Name;
    // In the device's window, once its read at show is over: the user's edits, leaving out what the device refused
    // in an earlier whole run (Sweep.Refused, by the user's names); false (with the reason) when the window offers
    // nothing to write this way.
    std::function<bool(CutSweepE2ETest& Sweep, QString& Why)> Prepare;
    // The click that starts the batch.
    std::function<void(CutSweepE2ETest& Sweep)> Start;
    // What the window tells once the batch has ended: Named, Unsent, Outcome, DeviceStatus.
    std::function<void(CutSweepE2ETest& Sweep, TRun& Run)> Read;
    // What the outcome says when the batch wrote everything, when it wrote nothing, and the beginning every
    // failure's outcome has.
    QString AllWritten;
    QString NoneWritten;
    // Offered by the network's window, not by the device's programming window.
    bool InNodeWindow = false;
    TUserName UserName;
    // The window the batch is offered in, opened from the programming window once its read at show is over:
    // Inside runs there (the batch's own steps). None: the programming window itself.
    std::function<void(CutSweepE2ETest& Sweep, const std::function<void()>& Inside)> Within;
    // The window the batch runs in is usable again (or gone). None: the programming window.
    std::function<bool(CutSweepE2ETest& Sweep)> Usable;
    // Lighter on the suite's time: by the system's port name one cut of it runs (the port pulled where the write
    // is first half done), and by path the port is pulled only at the first and the last cut and where what the
    // device keeps changes; the device falls silent at every cut all the same.
    bool Light = false;
};

std::set<QString> Difference(const std::set<QString>& A, const std::set<QString>& B)
{
    std::set<QString> rest;
    std::set_difference(A.begin(), A.end(), B.begin(), B.end(), std::inserter(rest, rest.end()));
    return rest;
}

// The programming window's device status line where its values are not the device's.
QString PortLostText()
{
    return QStringLiteral("The communication port is lost: the values shown are the ones read before!");
}
// A line of whose values the window shows (not read, partly read, the port lost) that does not set the edits not
// sent apart from them.
bool CoversUnsentEdits(const QString& Line)
{
    return (Line == PortLostText() || Line.startsWith(QLatin1String("Not read from the device"))
            || Line.startsWith(QLatin1String("Partly read from the device")))
           && !Line.contains(QLatin1String("apart from the edits not sent"));
}

// The boxes of a run, answered as a user who wants the write and does not try again after a failure: a box that
// tells an error or offers to try again, and a question whether to abort, is answered No (else Cancel, else OK);
// every other question Yes.
class TCutDialogs : public TScriptedDialogs
{
public:
    TModalResult MessageDlg(const TMessageDlgRequest& Request) override
    {
        if (PendingAnswers() > 0)
            return TScriptedDialogs::MessageDlg(Request);
        Shown << Request.Msg;
        const QString& text = Request.Msg;
        const bool failure = text.startsWith(QLatin1String("Error")) || text.contains(QLatin1String("try again"))
                             || text.contains(QLatin1String("Retry")) || text.contains(QLatin1String("abort"))
                             || text.contains(QLatin1String("terminated"));
        if (!failure && Request.Buttons.Contains(mbYes))
            return mrYes;
        for (const auto& [button, result] :
             {std::pair{mbNo, mrNo}, std::pair{mbCancel, mrCancel}, std::pair{mbOK, mrOk}, std::pair{mbYes, mrYes}})
            if (Request.Buttons.Contains(button))
                return result;
        return mrOk;
    }
    // The next open file dialog chooses File; one that comes with no file given is cancelled.
    bool ExecuteFileDialog(TFileDialogRequest& Request) override
    {
        if (File.isEmpty())
            return TScriptedDialogs::ExecuteFileDialog(Request);
        Request.FileName = std::exchange(File, QString());
        Request.Files = {Request.FileName};
        return true;
    }
    QStringList Shown;
    QString File;
};

class CutSweepE2ETest : public ::testing::Test
{
public:
    // The family and the port's naming of the runs.
    TSweepCase Case{"ln330", 0x000331, pnPath};

    static bool WaitFor(const std::function<bool()>& Condition) { return WaitUntil(Condition); }

    // ---- one run: a fresh simulator and program

    void StartWorld()
    {
        RunDir = std::make_unique<QTemporaryDir>();
        Sim = CreateSimHartDevice(QString::fromLatin1(Case.Family), 1, Case.DeviceId);
        Line = std::make_unique<TSimHartNetwork>();
        Line->Attach(Sim.get());
        Host = std::make_unique<TPtyHost>();
        Host->SetModel(Line.get());
        Host->Start();
        QString extra;
        if (Case.Naming == pnSystemName) {
            SystemPort = std::make_unique<TSystemNamedPort>(RunDir->path());
            ASSERT_TRUE(SystemPort->Plug(Host->SlavePath()));
            Port = SystemPort->Name();
        } else {
            Link = RunDir->filePath(QStringLiteral("modem"));
            ASSERT_TRUE(QFile::link(Host->SlavePath(), Link));
            Port = Link;
            extra = Link;
        }
        Dialogs = std::make_unique<TCutDialogs>();
        TMainFormStartOptions options = SimulatorMainFormOptions(*RunDir, RunDir->filePath("settings.ini"), {extra});
        auto source = std::make_shared<TSysfsPortSource>(RunDir->filePath(QStringLiteral("sys")), extra);
        options.PortSources.PortSource = source;
        // The port list looks again when the test ticks, as the hot-plug watch does.
        Rescan = std::make_shared<TManualIntervalTimer::TState>();
        options.PortSources.HotPlugBackends = [source, rescan = Rescan] {
            std::vector<std::unique_ptr<IDeviceChangeBackend>> backends;
            backends.push_back(
                std::make_unique<TPortRescanBackend>(source, std::make_unique<TManualIntervalTimer>(rescan)));
            return backends;
        };
        Window = CreateOwned<TTarox2_MainForm>(nullptr, options);
        SetQuickScanDefaults(Window.get(), 1, 1);
        Window->show();
        AnswerAddNetworkWithPort(*Dialogs, Window.get(), Port, WaitFor);
        ASSERT_TRUE(Window->AddNetwork());
        Node = Window->GetNodeItem(0)->FNodeForm;
        Net = Node->HartNetwork();
        Node->NodeDetectStart();
        ASSERT_TRUE(WaitFor([&] { return Node->RowCount() == 1 && Node->RowUsable(0) && Quiet(); }));
        Node->SelectRow(0);
    }
    void StopWorld()
    {
        if (Watch)
            Watch.reset();
        Window.reset();
        if (Host)
            Host->Stop();
        Dialogs.reset();
        Host.reset();
        Line.reset();
        Sim.reset();
        SystemPort.reset();
        RunDir.reset();
        Node = nullptr;
        Net = nullptr;
        PrgWindow = nullptr;
    }

    bool Quiet() const
    {
        return Net && !Net->GetDetectingIsProgress() && Net->GetSystemStatus() == sys_stat_IDLE
               && Net->ComEngine()->ComState() != cst_WAIT && Net->ComEngine()->ComState() != cst_TX
               && Node->isEnabled() && !Node->PortLossBoxPending();
    }
    TSimState DeviceState()
    {
        TSimState state;
        Host->WithModelLocked([&] { state = Sim->State(); });
        return state;
    }

    // Cuts the line after Requests requests of the device: it falls silent, or its port is pulled out at the
    // request after (the program still waiting for its answer).
    void CutAfter(int Requests, TCutKind Kind)
    {
        Cut = false;
        Host->WithModelLocked([&] {
            Sim->CutAfter(Requests);
            Sim->OnCut = [this, Kind] {
                if (Kind == ckPull)
                    Host->HoldWaits(true);
                Cut = true;
            };
        });
        if (Kind != ckPull)
            return;
        Watch = std::make_unique<QTimer>();
        QObject::connect(Watch.get(), &QTimer::timeout, [this] {
            if (!Cut || Host->Vanished())
                return;
            Host->Vanish();
            if (SystemPort)
                SystemPort->Pull();
            else
                QFile::remove(Link);
        });
        Watch->start(1);
    }

    // The LN330's "Send" of the family's first parameter fields (P04, P05, P06), the device answering every write of
    // P06 with the response code Code.
    TRun SendWithP06Refused(Byte Code);
    // The family's "Send" whose write of parameter Number the device refuses with Code.
    TRun SendWithRefused(Byte Number, Byte Code);

    // The batch run once, cut after Cut requests (-1: the line whole, the record taken); what the user is left with.
    // Script, when given, is set on the device before the batch starts (a fault of its answers).
    TRun RunOnce(const TBatch& Batch, int Cut, TCutKind Kind, const std::function<void(TSimHartDevice&)>& Script = {})
    {
        TRun run;
        StartWorld();
        if (::testing::Test::HasFatalFailure()) {
            StopWorld();
            return run;
        }
        // The batch's own steps, once the window it is offered in is up.
        const auto steps = [&] {
            QString why;
            Edited.clear();
            if (!Batch.Prepare(*this, why)) {
                run.Faults << QStringLiteral("nothing to write: ") + why;
                return;
            }
            run.Edited = Edited;
            const TSimState before = DeviceState();
            run.Before = before;
            Host->WithModelLocked([&] {
                Sim->ClearCommandLog();
                if (Script)
                    Script(*Sim);
                if (Cut < 0 && !Script) {
                    Sim->CutAfter(-1);
                    Sim->OnCommand = [this, &run](Word, const QByteArray&, TSimHartResult&) {
                        run.Record.States.push_back(Sim->State());
                        return false;
                    };
                }
            });
            if (Cut >= 0)
                CutAfter(Cut, Kind);
            Batch.Start(*this);
            run.Ended = WaitFor([&] {
                const bool windowUsable = Batch.InNodeWindow ? !Node->BatchForm()->isVisible()
                                          : Batch.Usable     ? Batch.Usable(*this)
                                                             : PrgWindow && PrgWindow->isEnabled()
                                                                   && !PrgWindow->DeviceHozzaferesForm()->isVisible();
                return Quiet() && windowUsable && (Kind != ckPull || Host->Vanished());
            });
            WaitUntilSettled([&] { return Quiet(); });
            run.Device = DeviceState();
            Host->WithModelLocked([&] { run.Requests = Sim->RequestLog(); });
            if (Cut < 0 && !Script) {
                Host->WithModelLocked([&] {
                    Sim->OnCommand = nullptr;
                    run.Record.Commands = Sim->CommandLog();
                });
                run.Record.States.push_back(run.Device);
                if (run.Record.States.size() == 1)
                    run.Record.States.insert(run.Record.States.begin(), before);
            }
            if (Batch.InNodeWindow || PrgWindow)
                Batch.Read(*this, run);
            if (CollectTold)
                run.Told = ToldValues(Batch, run);
        };
        InWindowOf(Batch, steps);
        run.Messages = Dialogs->Shown;
        StopWorld();
        return run;
    }

    // Whether a run takes what the program tells of the device's parameters (TRun::Told).
    bool CollectTold = false;

    // What the program tells of the device's parameters once the batch has ended, by the user's names: the number
    // fields bound to each in every window shown (in the field's unit, within the digits it shows), a value the
    // outcome names ("P04 = 1.5"), and the value the device's list keeps (which its list page and every window
    // opened later show).
    std::map<QString, std::vector<TTold>> ToldValues(const TBatch& Batch, const TRun& Run)
    {
        std::map<QString, std::vector<TTold>> told;
        const auto stateName = [](int Number) { return QStringLiteral("P%1").arg(Number, 3, 10, QLatin1Char('0')); };
        const auto held = [&](int Number) -> const TSimStateValue* {
            const auto found = Run.Device.find(stateName(Number));
            return found == Run.Device.end() ? nullptr : &found->second;
        };
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            for (const FieldSweep::TField& field : FieldSweep::AllFieldsIn(top, true)) {
                const TSimStateValue* value = field.Parameter >= 0 ? held(field.Parameter) : nullptr;
                if (!value || field.Kind != FieldSweep::fkNumber)
                    continue;
                QString shown;
                const bool holds = FieldSweep::ShowsHeld(field, *value, shown);
                told[Batch.UserName(stateName(field.Parameter))].push_back(
                    {QStringLiteral("the field \"%1\" of %2").arg(field.Caption, top->windowTitle()), shown, holds});
            }
        }
        static const QRegularExpression named(QStringLiteral("\\bP(\\d{2,3}) = (-?\\d+(?:[.,]\\d+)?)"));
        for (const QRegularExpressionMatch& match : named.globalMatch(Run.Outcome)) {
            const TSimStateValue* value = held(match.captured(1).toInt());
            if (!value)
                continue;
            const QString text = match.captured(2);
            const qsizetype point = text.indexOf(QRegularExpression(QStringLiteral("[.,]")));
            const int decimals = point < 0 ? 0 : int(text.size() - point - 1);
            const double number = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            const double device = value->Text.toDouble();
            const bool holds = std::abs(number - device) <= 0.5 * std::pow(10.0, -decimals) + 1e-6 * std::abs(device);
            told[Batch.UserName(stateName(match.captured(1).toInt()))].push_back(
                {QStringLiteral("the outcome \"%1\"").arg(Run.Outcome), text, holds});
        }
        auto* device = Net ? dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0)) : nullptr;
        TParameterHolder* holder = device ? device->DeviceParameterHolder() : nullptr;
        for (int i = 0; holder && i < holder->Parameters()->Count(); ++i) {
            const TParameterItem* item = holder->Parameters()->GetItem(i);
            const TSimStateValue* value = item->Used() ? held(item->ParameterNumberID()) : nullptr;
            if (!value)
                continue;
            const double device = value->Text.toDouble();
            const bool holds = std::abs(double(item->Value()) - device) <= 1e-5 * std::max(1.0, std::abs(device));
            told[Batch.UserName(stateName(item->ParameterNumberID()))].push_back(
                {QStringLiteral("the device's list"), QString::number(double(item->Value())), holds, false});
        }
        return told;
    }

    // Inside run in the window the batch is offered in, opened as the user opens it.
    void InWindowOf(const TBatch& Batch, const std::function<void()>& Inside)
    {
        if (Batch.InNodeWindow) {
            Inside();
            return;
        }
        Dialogs->AnswerModal([&](TCustomForm* Form) {
            PrgWindow = dynamic_cast<THARTGenericPrgWForm*>(Form);
            if (!PrgWindow) {
                ADD_FAILURE() << "no programming window: " << Form->ClassName().toStdString();
                return mrCancel;
            }
            PrgWindow->resize(1000, 720);
            EXPECT_TRUE(WaitFor([&] { return Quiet() && PrgWindow->isEnabled(); }));
            QApplication::processEvents();
            if (Batch.Within)
                Batch.Within(*this, Inside);
            else
                Inside();
            return mrOk;
        });
        Node->Action(QStringLiteral("Action_DeviceSettings"))->trigger();
    }

    // Checks one cut against the whole run; the faults, each a line.
    QStringList Check(const TBatch& Batch, const TWholeRun& Whole, int Cut, const TRun& Run)
    {
        QStringList faults = Run.Faults;
        if (Whole.States.empty())
            return faults << QStringLiteral("the whole run recorded nothing");
        if (!Run.Ended)
            faults << QStringLiteral("the batch did not end, or the window stayed unusable");
        const TSimState& expected = Whole.States[size_t(std::min(Cut, Whole.Steps()))];
        for (const QString& line : Differences(expected, Run.Device))
            faults << QStringLiteral("device: ") + line;
        const std::set<QString> missing = Whole.NotWrittenAt(Cut, Batch.UserName);
        if (Run.NothingStarted && missing == Whole.Changed(Batch.UserName))
            return faults;
        if (Run.Named != missing)
            faults << QStringLiteral("named not written: %1, the device lacks %2").arg(Names(Run.Named), Names(missing));
        if (Run.Unsent != missing)
            faults << QStringLiteral("marked to be sent: %1, the device lacks %2").arg(Names(Run.Unsent), Names(missing));
        // No line says more than happened: a success only where everything was written, "nothing was written"
        // only where nothing was; the window's values called the device's (or the ones read before) only where no
        // edit of the user's stands unsent.
        const std::set<QString> changed = Whole.Changed(Batch.UserName);
        const bool all = missing.empty();
        const bool none = missing == changed;
        if (!Batch.AllWritten.isEmpty() && Run.Outcome.startsWith(Batch.AllWritten) != all)
            faults << QStringLiteral("the outcome \"%1\" %2").arg(Run.Outcome, all ? QStringLiteral("does not say the write succeeded") : QStringLiteral("says the write succeeded"));
        if (!Batch.NoneWritten.isEmpty() && !none && Run.Outcome.startsWith(Batch.NoneWritten))
            faults << QStringLiteral("the outcome \"%1\" says nothing was written; the device keeps %2")
                          .arg(Run.Outcome, Names(Difference(changed, missing)));
        const std::set<QString> unsentShown = Difference(Run.Unsent, Run.UnsentElsewhere);
        if (!unsentShown.empty() && CoversUnsentEdits(Run.DeviceStatus))
            faults << QStringLiteral("the device status line \"%1\" covers the edits not sent: %2")
                          .arg(Run.DeviceStatus, Names(unsentShown));
        return faults;
    }

    // ---- the family windows

    QPointer<THARTGenericPrgWForm> PrgWindow;

    // Up to Count number fields of the window that stand for device parameters, each given a new value with key
    // events, page after page of the navigation tree (as the user goes through them).
    bool EditParameterFields(int Count, QString& Why)
    {
        int edited = 0;
        const auto editShown = [&] {
            for (const FieldSweep::TField& field : FieldSweep::FieldsIn(PrgWindow)) {
                if (edited == Count)
                    return;
                if (field.Kind != FieldSweep::fkNumber || field.Parameter < 0
                    || Refused.count(QStringLiteral("P%1").arg(field.Parameter, 2, 10, QLatin1Char('0'))))
                    continue;
                // A value the device takes: above the value shown, else below it.
                FieldSweep::TEdit edit;
                QString why;
                if (!(FieldSweep::NewValue(field, 0, false, edit, why) && DeviceTakes(field.Parameter, edit.Number))
                    && !(FieldSweep::NewValue(field, 0, true, edit, why) && DeviceTakes(field.Parameter, edit.Number)))
                    continue;
                FieldSweep::Enter(field, edit);
                ++edited;
            }
        };
        QTreeWidget* tree = PrgWindow->NavigationTree();
        std::vector<QTreeWidgetItem*> nodes;
        std::function<void(QTreeWidgetItem*)> collect = [&](QTreeWidgetItem* Item) {
            nodes.push_back(Item);
            for (int i = 0; i < Item->childCount(); ++i)
                collect(Item->child(i));
        };
        for (int i = 0; tree && i < tree->topLevelItemCount(); ++i)
            collect(tree->topLevelItem(i));
        editShown();
        for (QTreeWidgetItem* node : nodes) {
            if (edited == Count)
                break;
            tree->setCurrentItem(node);
            QApplication::processEvents();
            editShown();
        }
        Why = QStringLiteral("%1 parameter fields found").arg(edited);
        return edited > 0;
    }

    // The fields of these object names, each brought to the front and given a new value with key events (a value
    // the field's limits allow, above the value shown, else below it); false when one is missing.
    bool EditNamedFields(const QStringList& Names, QString& Why)
    {
        for (const QString& name : Names) {
            QWidget* widget = nullptr;
            for (QWidget* candidate : PrgWindow->findChildren<QWidget*>(name))
                if (candidate->window() == PrgWindow)
                    widget = candidate;
            if (!widget) {
                Why = QStringLiteral("no field %1").arg(name);
                return false;
            }
            ShowPageOf(widget);
            QApplication::processEvents();
            bool entered = false;
            for (const FieldSweep::TField& field : FieldSweep::FieldsIn(PrgWindow)) {
                if (field.Widget != widget)
                    continue;
                FieldSweep::TEdit edit;
                QString why;
                if (!FieldSweep::NewValue(field, 0, false, edit, why) && !FieldSweep::NewValue(field, 0, true, edit, why)) {
                    Why = QStringLiteral("%1: %2").arg(name, why);
                    return false;
                }
                FieldSweep::Enter(field, edit);
                entered = true;
            }
            if (!entered) {
                Why = QStringLiteral("%1 cannot be edited").arg(name);
                return false;
            }
        }
        return true;
    }

    // The parameters of the device's list that are marked to be sent.
    std::set<QString> MarkedParameters()
    {
        std::set<QString> marked;
        auto* device = dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0));
        TParameterHolder* holder = device ? device->DeviceParameterHolder() : nullptr;
        for (int i = 0; holder && i < holder->Parameters()->Count(); ++i) {
            const TParameterItem* item = holder->Parameters()->GetItem(i);
            if (item->Used() && item->Checked())
                marked.insert(QStringLiteral("P%1").arg(item->ParameterNumberID(), 2, 10, QLatin1Char('0')));
        }
        return marked;
    }

    // Whether the device's range of the parameter takes the value (a device without such a range: any).
    bool DeviceTakes(int Number, double Value)
    {
        bool takes = true;
        Host->WithModelLocked([&] {
            if (auto* qel = dynamic_cast<TSimQelDevice*>(Sim.get()))
                if (const TSimQelParameter* parameter = qel->Parameter(Byte(Number)))
                    takes = !parameter->ReadOnly && Value >= parameter->Minimum && Value <= parameter->Maximum;
        });
        return takes;
    }

    // ---- the service window

    QPointer<TTM450ServiceSettingsModifyForm> Service;

    // The service user's level in the programming window, raised as the user does: Ctrl+Shift+F10 in the
    // Advanced view and the service password typed. The program's own password is none of the test's business: the
    // dialog is given a known one.
    bool RaiseToService(QString& Why)
    {
        auto* window = dynamic_cast<THARTGenericProfilePrgWForm*>(PrgWindow.data());
        if (!window) {
            Why = QStringLiteral("no window with user levels");
            return false;
        }
        // The switch names the view it leads to.
        if (QToolButton* view = window->ProfileModeSwitchButton(); view->isVisible() && view->text() == QLatin1String("Advanced"))
            QTest::mouseClick(view, Qt::LeftButton);
        Dialogs->AnswerModal([](TCustomForm* Form) {
            auto* dialog = dynamic_cast<TUserSecurityLevelUnlockForm*>(Form);
            if (!dialog)
                return mrCancel;
            TUserLevelDigests digests = dialog->Digests();
            digests.ServiceEntry = UserLevelDigest(QStringLiteral("serv777"));
            digests.ServiceNumber = UserLevelDigest(QStringLiteral("777"));
            dialog->SetDigests(digests);
            QTest::keyClicks(dialog->PasswordEdit(), QStringLiteral("serv777"));
            QTest::mouseClick(dialog->OkGomb(), Qt::LeftButton);
            return mrNone;
        });
        QTest::keyClick(window, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
        // The test's key events leave Shift down after the click; a keyboard would not.
        QTest::keyRelease(window, Qt::Key_Shift, Qt::NoModifier);
        WaitFor([&] { return Quiet(); });
        if (window->UserSecurityLevel() < UserLevelService) {
            Why = QStringLiteral("the service level was not reached");
            return false;
        }
        return true;
    }

    // The TM450's service window, opened as the user opens it: the service level, the "Special" page, "Modify
    // Service Settings"; Inside runs once its first read is over.
    void InServiceWindow(const std::function<void()>& Inside)
    {
        QString why;
        if (!RaiseToService(why)) {
            ADD_FAILURE() << why.toStdString();
            return;
        }
        auto* modify = PrgWindow->findChild<QPushButton*>(QStringLiteral("ModifyServiceSettingsGomb"));
        ASSERT_NE(modify, nullptr);
        ShowPageOf(modify);
        QApplication::processEvents();
        ASSERT_TRUE(modify->isVisible() && modify->isEnabled());
        Dialogs->AnswerModal([&](TCustomForm* Form) {
            Service = dynamic_cast<TTM450ServiceSettingsModifyForm*>(Form);
            if (!Service)
                return mrCancel;
            Service->resize(900, 720);
            // Its first read starts once it shows.
            EXPECT_TRUE(WaitFor([&] { return Service && (Service->FirstReadRunning() || Service->FirstReadFailedClose()); }));
            EXPECT_TRUE(WaitFor([&] { return Quiet() && Service && !Service->FirstReadRunning() && Service->isEnabled(); }));
            Inside();
            return mrOk;
        });
        QTest::mouseClick(modify, Qt::LeftButton);
        Service = nullptr;
    }

    // ---- the world of one run

    std::unique_ptr<QTemporaryDir> RunDir;
    std::unique_ptr<TSimHartDevice> Sim;
    std::unique_ptr<TSimHartNetwork> Line;
    std::unique_ptr<TPtyHost> Host;
    std::unique_ptr<TSystemNamedPort> SystemPort;
    QString Link;
    QString Port;
    std::unique_ptr<TCutDialogs> Dialogs;
    TOwnedPtr<TTarox2_MainForm> Window;
    TNodeListForm* Node = nullptr;
    THARTNetwork* Net = nullptr;
    std::unique_ptr<QTimer> Watch;
    std::shared_ptr<TManualIntervalTimer::TState> Rescan;
    std::atomic<bool> Cut{false};
    std::set<QString> Refused;
    // What the user edited in this run, by the user's names, where the batch's steps know it.
    std::set<QString> Edited;
    // The settings file a batch loads.
    QString SettingsFile;

    void SetUp() override { RegisterTheProgramsDeviceWindows(); }
    void TearDown() override
    {
        if (HasFailure()) {
            if (Net)
                std::cerr << "engine: state " << ComStateToText(Net->ComEngine()->ComState()).toStdString()
                          << ", in an exchange " << Net->ComEngine()->InTransaction() << "\n";
            for (const QString& line : DescribeLineWaits())
                std::cerr << "line waits: " << line.toStdString() << "\n";
        }
        StopWorld();
    }


    // The batch run with the line whole, its record taken, with edits the device takes whole: what the device
    // refuses of itself is left out, and the edits are made again.
    TRun WholeRun(const TBatch& Batch)
    {
        TRun whole;
        Refused.clear();
        for (int attempt = 0; attempt < 4; ++attempt) {
            whole = RunOnce(Batch, -1, ckWhole);
            const size_t known = Refused.size();
            Refused.insert(whole.Refused.begin(), whole.Refused.end());
            if (Refused.size() == known)
                break;
            std::cout << "  the device refused " << Names(whole.Refused).toStdString() << ": left out\n";
        }
        return whole;
    }

    // The batches of the family's windows whose name holds what the environment variable names (all without it).
    std::vector<TBatch> ChosenBatches(const char* Variable);

    // Sweeps one batch: the whole run, then every cut of each kind; the report printed, the faults expected away.
    void Sweep(const TBatch& Batch)
    {
        QElapsedTimer clock;
        clock.start();
        const TRun whole = WholeRun(Batch);
        const TWholeRun& record = whole.Record;
        std::cout << "batch " << Batch.Name.toStdString() << " (" << Case.Family << ", "
                  << PortNamingName(Case.Naming) << "): " << record.Steps() << " steps, writes "
                  << Names(record.Changed(Batch.UserName)).toStdString() << "\n";
        for (int step = 0; step < record.Steps(); ++step)
            std::cout << "  step " << record.StepText(step, Batch.UserName).toStdString() << "\n";
        QStringList faults;
        for (const QString& fault : Check(Batch, record, record.Steps(), whole))
            faults << QStringLiteral("whole: ") + fault;
        if (record.Changed(Batch.UserName).empty())
            faults << QStringLiteral("whole: the batch wrote nothing the user knows");
        // The device takes what the user edited, and nothing else of the user's.
        if (!whole.Edited.empty() && record.Changed(Batch.UserName) != whole.Edited)
            faults << QStringLiteral("whole: the device took %1, the user edited %2")
                          .arg(Names(record.Changed(Batch.UserName)), Names(whole.Edited));
        // A device that falls silent is the same whatever the port's name: by path only.
        const std::vector<TCutKind> kinds =
            Case.Naming == pnPath ? std::vector<TCutKind>{ckSilence, ckPull} : std::vector<TCutKind>{ckPull};
        std::vector<int> cuts;
        for (int cut = 0; cut < record.Steps(); ++cut)
            cuts.push_back(cut);
        std::vector<int> pulls = cuts;
        if (Batch.Light) {
            const std::set<QString> changed = record.Changed(Batch.UserName);
            if (Case.Naming == pnSystemName) {
                const auto half = std::find_if(cuts.begin(), cuts.end(), [&](int Cut) {
                    const std::set<QString> missing = record.NotWrittenAt(Cut, Batch.UserName);
                    return !missing.empty() && missing != changed;
                });
                pulls = {half != cuts.end() ? *half : 0};
            } else {
                pulls.clear();
                for (int cut : cuts)
                    if (cut == 0 || cut == cuts.back() || record.NotWrittenAt(cut, Batch.UserName) != record.NotWrittenAt(cut - 1, Batch.UserName))
                        pulls.push_back(cut);
            }
        }
        for (TCutKind kind : kinds)
            for (int cut : kind == ckPull ? pulls : cuts) {
                QElapsedTimer cutClock;
                cutClock.start();
                const TRun run = RunOnce(Batch, cut, kind);
                const QStringList found = Check(Batch, record, cut, run);
                std::cout << "  cut after " << cut << " (" << CutKindName(kind) << "): not written "
                          << Names(record.NotWrittenAt(cut, Batch.UserName)).toStdString() << "; told \""
                          << run.Outcome.simplified().toStdString() << "\" (" << cutClock.elapsed() << " ms)"
                          << (found.isEmpty() ? "" : " FAULT") << "\n";
                for (const QString& fault : found)
                    faults << QStringLiteral("cut after %1 (%2): %3").arg(cut).arg(CutKindName(kind), fault);
            }
        std::cout << "  " << clock.elapsed() << " ms" << std::endl;
        EXPECT_TRUE(faults.isEmpty()) << Batch.Name.toStdString() << ":\n" << faults.join('\n').toStdString();
    }
};

// The window's "Send" of the family's parameters shown on its first pages.
TBatch FamilySend()
{
    TBatch batch;
    batch.Name = QStringLiteral("Send");
    batch.Prepare = [](CutSweepE2ETest& Sweep, QString& Why) { return Sweep.EditParameterFields(3, Why); };
    batch.Start = [](CutSweepE2ETest& Sweep) {
        auto* send = Sweep.PrgWindow->findChild<QPushButton*>(QStringLiteral("MentesGomb"));
        ASSERT_TRUE(send && send->isVisible() && send->isEnabled());
        QTest::mouseClick(send, Qt::LeftButton);
    };
    batch.AllWritten = QStringLiteral("The settings were written into the device");
    batch.NoneWritten = QStringLiteral("The settings were not written into the device.");
    batch.Read = [](CutSweepE2ETest& Sweep, TRun& Run) {
        Run.Outcome = Sweep.PrgWindow->OutcomeLine()->text();
        Run.DeviceStatus = Sweep.PrgWindow->StatusPanel(psp_DeviceStatus)->text();
        Run.Named = NamedNotWritten(Run.Outcome);
        auto* maker = dynamic_cast<THARTQelGenericPrgWForm*>(Sweep.PrgWindow.data());
        if (!maker)
            return;
        for (Integer number : maker->UnsentParameterEdits())
            Run.Unsent.insert(QStringLiteral("P%1").arg(number, 2, 10, QLatin1Char('0')));
        // A row whose status is the device's refusal.
        TParameters_Frame* list = maker->Parameters_Frm();
        for (int i = 0; i < list->RowCount(); ++i) {
            const QString status = list->Row(i)->text(3);
            if (!status.isEmpty() && status != QLatin1String("OK!") && status != QLatin1String("Not written!"))
                Run.Refused.insert(
                    QStringLiteral("P%1").arg(list->Row(i)->data(0, TParameters_Frame::rrParamNum).toInt(), 2, 10,
                                              QLatin1Char('0')));
        }
    };
    batch.UserName = ParameterName;
    return batch;
}

// The linearisation table as the maker's windows name it, and the device's parts of it.
const QString TableName = QStringLiteral("linearisation table");
QString TableOrParameterName(const QString& StateName)
{
    if (StateName.startsWith(QLatin1String("Linearisation pair")))
        return TableName;
    return ParameterName(StateName);
}

// Three pairs added to the maker window's linearisation table through its pair dialog, after those it holds.
bool EditTable(CutSweepE2ETest& Sweep, QString& Why)
{
    auto* maker = dynamic_cast<THARTQelGenericPrgWForm*>(Sweep.PrgWindow.data());
    TVMT_Frame* frame = maker ? maker->VMT_Frm() : nullptr;
    if (!frame) {
        Why = QStringLiteral("no linearisation table");
        return false;
    }
    ShowPageOf(frame);
    QApplication::processEvents();
    const int held = frame->VMT_Holders() ? frame->VMT_Holders()->GetTableSize() : 0;
    for (int i = 1; i <= 3; ++i) {
        const Single input = Single(held + i);
        Sweep.Dialogs->AnswerModal([input](TCustomForm* Form) {
            auto* dialog = dynamic_cast<TVMTEditForm*>(Form);
            if (!dialog)
                return mrCancel;
            dialog->SetSourceValue(input);
            dialog->SetOutputValue(input * 10);
            return mrOk;
        });
        frame->AddNewItem();
    }
    if (!maker->VMTItemSettingsChanged()) {
        Why = QStringLiteral("the table took no pair");
        return false;
    }
    return true;
}

// The linearisation table's own "Send", on the maker window's table page.
TBatch TableSend()
{
    TBatch batch;
    batch.Name = QStringLiteral("linearisation table Send");
    batch.Prepare = EditTable;
    batch.Start = [](CutSweepE2ETest& Sweep) {
        auto* maker = dynamic_cast<THARTQelGenericPrgWForm*>(Sweep.PrgWindow.data());
        QPushButton* send = maker ? maker->VMT_Frm()->VMT_ElkuldGomb() : nullptr;
        ASSERT_TRUE(send && send->isVisible() && send->isEnabled());
        QTest::mouseClick(send, Qt::LeftButton);
    };
    batch.AllWritten = QStringLiteral("The linearisation table was written into the device");
    batch.NoneWritten = QStringLiteral("The linearisation table was not written into the device.");
    batch.Read = [](CutSweepE2ETest& Sweep, TRun& Run) {
        auto* maker = dynamic_cast<THARTQelGenericPrgWForm*>(Sweep.PrgWindow.data());
        Run.Outcome = maker->OutcomeLine()->text();
        Run.DeviceStatus = maker->StatusPanel(psp_DeviceStatus)->text();
        // The Y320 family names its table the output conversion table (OCT).
        if (Run.Outcome.startsWith(QLatin1String("The linearisation table was not written"))
            || Run.Outcome.startsWith(QLatin1String("The output conversion table (OCT) was not written")))
            Run.Named.insert(TableName);
        if (maker->VMTItemSettingsChanged())
            Run.Unsent.insert(TableName);
        // A pair the device does not keep says so.
        TVMTHolder* table = maker->VMT_Frm()->VMT_Holders();
        for (int i = 0; table && i < table->GetTableSize(); ++i)
            if (table->GetItem(i)->Status() == QLatin1String("OK!") && Run.Named.count(TableName))
                Run.Faults << QStringLiteral("pair %1 says \"OK!\", of a table the device does not keep").arg(i + 1);
    };
    batch.UserName = TableOrParameterName;
    return batch;
}

// The window's "Send" of parameters and of the linearisation table together.
TBatch FamilySendWithTable()
{
    TBatch batch = FamilySend();
    batch.Name = QStringLiteral("Send with the linearisation table");
    batch.Prepare = [](CutSweepE2ETest& Sweep, QString& Why) {
        return EditTable(Sweep, Why) && Sweep.EditParameterFields(2, Why);
    };
    const auto read = batch.Read;
    batch.Read = [read](CutSweepE2ETest& Sweep, TRun& Run) {
        read(Sweep, Run);
        auto* maker = dynamic_cast<THARTQelGenericPrgWForm*>(Sweep.PrgWindow.data());
        if (maker && maker->VMTItemSettingsChanged())
            Run.Unsent.insert(TableName);
    };
    batch.UserName = TableOrParameterName;
    return batch;
}

// The identity parts as the programming windows name them, by the device's names of what they hold, and the
// window's fields of each.
const std::map<QString, QString>& IdentityNames()
{
    static const std::map<QString, QString> names{{QStringLiteral("Tag"), QStringLiteral("tag, descriptor and date")},
                                                  {QStringLiteral("Long tag"), QStringLiteral("tag, descriptor and date")},
                                                  {QStringLiteral("Descriptor"), QStringLiteral("tag, descriptor and date")},
                                                  {QStringLiteral("Date"), QStringLiteral("tag, descriptor and date")},
                                                  {QStringLiteral("Message"), QStringLiteral("message")},
                                                  {QStringLiteral("Polling address"), QStringLiteral("polling address")},
                                                  {QStringLiteral("Final assembly number"),
                                                   QStringLiteral("final assembly number")}};
    return names;
}
QString IdentityOrParameterName(const QString& StateName)
{
    const auto found = IdentityNames().find(StateName);
    return found != IdentityNames().end() ? found->second : ParameterName(StateName);
}

// The window's "Send" of the tag, the message and a parameter: the identity commands, then the parameter's.
TBatch FamilySendWithIdentity()
{
    TBatch batch = FamilySend();
    batch.Name = QStringLiteral("Send with the tag and the message");
    batch.Prepare = [](CutSweepE2ETest& Sweep, QString& Why) {
        return Sweep.EditNamedFields({QStringLiteral("TagEdit"), QStringLiteral("MessageEdit")}, Why)
               && Sweep.EditParameterFields(1, Why);
    };
    const auto read = batch.Read;
    batch.Read = [read](CutSweepE2ETest& Sweep, TRun& Run) {
        read(Sweep, Run);
        // The list's separator is the tag part's own comma too.
        if (Run.Named.erase(QStringLiteral("tag")) + Run.Named.erase(QStringLiteral("descriptor and date")) > 0)
            Run.Named.insert(QStringLiteral("tag, descriptor and date"));
        THARTGenericPrgWForm* window = Sweep.PrgWindow;
        if (window->FieldChanged(pwf_Tag) || window->FieldChanged(pwf_Descriptor) || window->FieldChanged(pwf_Date))
            Run.Unsent.insert(QStringLiteral("tag, descriptor and date"));
        if (window->FieldChanged(pwf_Message))
            Run.Unsent.insert(QStringLiteral("message"));
    };
    batch.UserName = IdentityOrParameterName;
    return batch;
}

// The name the windows give a parameter of the device's list.
QString ListParameterName(int Number)
{
    return QStringLiteral("P%1").arg(Number, 2, 10, QLatin1Char('0'));
}

// The Y320 family's threshold settings: the user's name of them, the driver that keeps the window's.
const QString ThresholdName = QStringLiteral("threshold settings");
QString ThresholdOrParameterName(const QString& StateName)
{
    return StateName.startsWith(QLatin1String("Threshold ")) ? ThresholdName : ParameterName(StateName);
}

bool EditThresholdRow(CutSweepE2ETest& Sweep, TThresholdSettingsListView* List, QString& Why);

// The threshold page of the Advanced view read with its "Refresh"; false, with the reason, where it cannot be.
bool ReadThresholdPage(CutSweepE2ETest& Sweep, QString& Why)
{
    auto* window = dynamic_cast<TQelY320FamilyPrgWForm*>(Sweep.PrgWindow.data());
    if (!window) {
        Why = QStringLiteral("no threshold settings");
        return false;
    }
    // The switch names the view it leads to: the threshold page is the Advanced view's.
    if (QToolButton* view = window->ProfileModeSwitchButton(); view->isVisible() && view->text() == QLatin1String("Advanced"))
        QTest::mouseClick(view, Qt::LeftButton);
    auto* refresh = window->findChild<QPushButton*>(QStringLiteral("RefreshThresholdSettingsGomb"));
    ShowPageOf(window->MainThresholdSettingsLV());
    QApplication::processEvents();
    if (!refresh || !refresh->isVisible() || !refresh->isEnabled()) {
        Why = QStringLiteral("the threshold page cannot be read");
        return false;
    }
    QTest::mouseClick(refresh, Qt::LeftButton);
    if (!CutSweepE2ETest::WaitFor([&] { return Sweep.Quiet() && window->isEnabled(); })) {
        Why = QStringLiteral("the threshold page's read did not end");
        return false;
    }
    return true;
}

// The first point of the main threshold line moved up by three with the point editor, on the threshold page of
// the Advanced view, after the page's read.
bool EditThresholds(CutSweepE2ETest& Sweep, QString& Why)
{
    return ReadThresholdPage(Sweep, Why)
           && EditThresholdRow(Sweep, static_cast<TQelY320FamilyPrgWForm*>(Sweep.PrgWindow.data())->MainThresholdSettingsLV(), Why);
}

// The first point of the list moved up by three with the point editor the list opens at a double click.
bool EditThresholdRow(CutSweepE2ETest& Sweep, TThresholdSettingsListView* List, QString& Why)
{
    List->setFocus();
    const QRect row = List->visualRect(List->model()->index(0, 0));
    QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, row.center());
    bool edited = false;
    Sweep.Dialogs->AnswerModal([&edited](TCustomForm* Shown) {
        auto* editor = dynamic_cast<TThresholdSettingsItemEditForm*>(Shown);
        if (!editor)
            return mrCancel;
        for (const FieldSweep::TField& field : FieldSweep::FieldsIn(editor)) {
            FieldSweep::TEdit edit;
            QString why;
            if (edited || !field.Key.endsWith(QLatin1String("ADCValueSPE"))
                || !FieldSweep::NewValue(field, 0, false, edit, why))
                continue;
            FieldSweep::Enter(field, edit);
            edited = true;
        }
        QTest::mouseClick(editor->findChild<QPushButton*>(edited ? QStringLiteral("ApplyGomb") : QStringLiteral("CancelGomb")),
                          Qt::LeftButton);
        return mrNone;
    });
    QTest::mouseDClick(List->viewport(), Qt::LeftButton, {}, row.center());
    QApplication::processEvents();
    if (!edited)
        Why = QStringLiteral("the point editor offered no A/D value");
    return edited;
}

// "Send Threshold settings" of the Y320 family's window.
TBatch ThresholdSend()
{
    TBatch batch;
    batch.Name = QStringLiteral("threshold settings Send");
    batch.Prepare = EditThresholds;
    batch.Start = [](CutSweepE2ETest& Sweep) {
        auto* send = Sweep.PrgWindow->findChild<QPushButton*>(QStringLiteral("SendThresholdSettingsGomb"));
        ASSERT_TRUE(send && send->isVisible() && send->isEnabled());
        QTest::mouseClick(send, Qt::LeftButton);
    };
    batch.AllWritten = QStringLiteral("The threshold settings were sent to the device");
    batch.NoneWritten = QStringLiteral("The threshold settings were not sent.");
    batch.Read = [](CutSweepE2ETest& Sweep, TRun& Run) {
        Run.Outcome = Sweep.PrgWindow->OutcomeLine()->text();
        Run.DeviceStatus = Sweep.PrgWindow->StatusPanel(psp_DeviceStatus)->text();
        if (Run.Outcome.startsWith(QLatin1String("The threshold settings were not sent")))
            Run.Named.insert(ThresholdName);
        auto* device = dynamic_cast<TDev_HartGeneric*>(Sweep.Net->GetDevice_(0));
        auto* driver = device ? dynamic_cast<THART_QelY320*>(device->DeviceHARTEngine()) : nullptr;
        if (driver && driver->ThresholdSettingsUnsent())
            Run.Unsent.insert(ThresholdName);
    };
    batch.UserName = ThresholdOrParameterName;
    return batch;
}

// The live echo diagram of the Y320 family's window, opened as the user opens it: the threshold settings read,
// the Echo Map page, "Get", "Show Diagram", and in the diagram's menu "Threshold Edit Enabled" and "Show Left
// Panel"; nullptr (with the reason) when it does not open.
TY320EchoListMapWForm* OpenEchoDiagram(CutSweepE2ETest& Sweep, QString& Why)
{
    // The diagram's threshold editing works on the settings read.
    if (!ReadThresholdPage(Sweep, Why))
        return nullptr;
    auto* window = static_cast<TQelY320FamilyPrgWForm*>(Sweep.PrgWindow.data());
    TY320EchoListMapFrame* frame = window->EchoListMapFrm();
    ShowPageOf(frame);
    QApplication::processEvents();
    for (QPushButton* button : {frame->GetGomb(), frame->ShowDiagramGomb()}) {
        if (!button->isVisible() || !button->isEnabled()) {
            Why = button->text() + QStringLiteral(" cannot be pressed");
            return nullptr;
        }
        QTest::mouseClick(button, Qt::LeftButton);
        if (!CutSweepE2ETest::WaitFor([&] { return Sweep.Quiet() && window->isEnabled(); })) {
            Why = button->text() + QStringLiteral(" did not end");
            return nullptr;
        }
    }
    auto* diagram = dynamic_cast<TY320EchoListMapWForm*>(frame->EchoListMapDiagramForm());
    if (!diagram) {
        Why = QStringLiteral("the diagram did not open");
        return nullptr;
    }
    diagram->resize(1000, 700);
    // A right click on the chart, the entry chosen; the menu of a window just shown may come at a second click.
    const auto pick = [diagram](const QString& Caption) {
        QWidget* chart = diagram->EchoListMapChart();
        const QPoint at = chart->rect().center();
        QMenu* menu = nullptr;
        for (int attempt = 0; attempt < 3 && !menu; ++attempt) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, chart->mapToGlobal(at));
            QApplication::sendEvent(chart, &event);
            QApplication::processEvents();
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        }
        QAction* entry = menu ? MenuEntry(menu, Caption) : nullptr;
        if (menu)
            menu->close();
        if (entry && entry->isEnabled())
            entry->trigger();
        QApplication::processEvents();
    };
    if (!diagram->ClickEditOn())
        pick(QStringLiteral("Threshold Edit Enabled"));
    pick(QStringLiteral("Show Left Panel"));
    if (!diagram->ClickEditOn()) {
        Why = QStringLiteral("the diagram's threshold editing did not start");
        return nullptr;
    }
    return diagram;
}

TY320EchoListMapWForm* EchoDiagramOf(CutSweepE2ETest& Sweep)
{
    auto* window = dynamic_cast<TQelY320FamilyPrgWForm*>(Sweep.PrgWindow.data());
    return window ? dynamic_cast<TY320EchoListMapWForm*>(window->EchoListMapFrm()->EchoListMapDiagramForm()) : nullptr;
}

// A button of the echo diagram pressed.
void PressInEchoDiagram(CutSweepE2ETest& Sweep, const QString& Name)
{
    TY320EchoListMapWForm* diagram = EchoDiagramOf(Sweep);
    auto* button = diagram ? diagram->findChild<QPushButton*>(Name) : nullptr;
    ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << Name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

// The diagram's outcome line, and the threshold settings the driver keeps unsent.
void ReadEchoDiagram(CutSweepE2ETest& Sweep, TRun& Run)
{
    if (TY320EchoListMapWForm* diagram = EchoDiagramOf(Sweep))
        Run.Outcome = diagram->OutcomeLine()->text();
    Run.DeviceStatus = Sweep.PrgWindow->StatusPanel(psp_DeviceStatus)->text();
    auto* device = dynamic_cast<TDev_HartGeneric*>(Sweep.Net->GetDevice_(0));
    auto* driver = device ? dynamic_cast<THART_QelY320*>(device->DeviceHARTEngine()) : nullptr;
    if (driver && driver->ThresholdSettingsUnsent())
        Run.Unsent.insert(ThresholdName);
}

// The echo diagram's "Apply Threshold settings": the first point of the main threshold line moved up with the
// point editor of the diagram's list.
TBatch EchoDiagramThresholdApply()
{
    TBatch batch = ThresholdSend();
    batch.Name = QStringLiteral("echo diagram threshold settings Apply");
    batch.Light = true;
    batch.Prepare = [](CutSweepE2ETest& Sweep, QString& Why) {
        TY320EchoListMapWForm* diagram = OpenEchoDiagram(Sweep, Why);
        return diagram && EditThresholdRow(Sweep, diagram->MainThresholdSettingsLV(), Why);
    };
    batch.Start = [](CutSweepE2ETest& Sweep) { PressInEchoDiagram(Sweep, QStringLiteral("ApplyThresholdSettingsGomb")); };
    batch.Read = [](CutSweepE2ETest& Sweep, TRun& Run) {
        ReadEchoDiagram(Sweep, Run);
        if (Run.Outcome.startsWith(QLatin1String("The threshold settings were not sent")))
            Run.Named.insert(ThresholdName);
    };
    return batch;
}

// The echo diagram's offset row: the threshold offset and the distances typed in, its "Apply" pressed: the
// parameters typed are written, then the threshold settings read back (never written: the user did not edit
// them). The outcome names every parameter written with its value; one the device took, with the read after it
// failing, is written all the same.
TBatch EchoDiagramOffsetApply()
{
    TBatch batch;
    batch.Name = QStringLiteral("echo diagram offset row Apply");
    batch.Light = true;
    batch.Prepare = [](CutSweepE2ETest& Sweep, QString& Why) {
        TY320EchoListMapWForm* diagram = OpenEchoDiagram(Sweep, Why);
        QWidget* row = diagram ? diagram->findChild<QWidget*>(QStringLiteral("TopTopOffsets")) : nullptr;
        if (!row) {
            Why = diagram ? QStringLiteral("no offset row") : Why;
            return false;
        }
        int edited = 0;
        for (const FieldSweep::TField& field : FieldSweep::FieldsIn(row)) {
            FieldSweep::TEdit edit;
            QString why;
            const auto takes = [&] { return field.Parameter < 0 || Sweep.DeviceTakes(field.Parameter, edit.Number); };
            if (field.Kind != FieldSweep::fkNumber
                || (!(FieldSweep::NewValue(field, 0, false, edit, why) && takes())
                    && !(FieldSweep::NewValue(field, 0, true, edit, why) && takes())))
                continue;
            FieldSweep::Enter(field, edit);
            ++edited;
        }
        Why = QStringLiteral("%1 fields of the offset row edited").arg(edited);
        return edited > 0;
    };
    batch.Start = [](CutSweepE2ETest& Sweep) { PressInEchoDiagram(Sweep, QStringLiteral("MainTHOffsetValueApplyGomb")); };
    batch.AllWritten = QStringLiteral("Written into the device: ");
    batch.NoneWritten = QStringLiteral("The distances and the threshold offsets were not sent.");
    batch.Read = [](CutSweepE2ETest& Sweep, TRun& Run) {
        ReadEchoDiagram(Sweep, Run);
        Run.Named = NamedNotWritten(Run.Outcome);
        if (auto* maker = dynamic_cast<THARTQelGenericPrgWForm*>(Sweep.PrgWindow.data()))
            for (Integer number : maker->UnsentParameterEdits())
                Run.Unsent.insert(ListParameterName(number));
        // The offset row's fields the user typed into and that still wait to be applied: the diagram's, the
        // programming window's line does not speak of them.
        if (TY320EchoListMapWForm* diagram = EchoDiagramOf(Sweep))
            for (int number : diagram->ThresholdSettingsItemEditFrm()->OffsetParametersEdited()) {
                Run.Unsent.insert(ListParameterName(number));
                Run.UnsentElsewhere.insert(ListParameterName(number));
            }
    };
    batch.UserName = ThresholdOrParameterName;
    return batch;
}

// The TM450's settings by the window's names: its parameters, and those it keeps where the universal commands
// reach them (P16 and P17 the range, P18 the damping, P19 the polling address) or apart (the optional unit's
// name, the identification texts and the serial number).
QString TM450Name(const QString& StateName)
{
    static const std::map<QString, QString> universal{{QStringLiteral("Lower range value"), QStringLiteral("P16")},
                                                      {QStringLiteral("Upper range value"), QStringLiteral("P17")},
                                                      {QStringLiteral("Damping"), QStringLiteral("P18")},
                                                      {QStringLiteral("Polling address"), QStringLiteral("P19")},
                                                      {QStringLiteral("Optional unit"), QStringLiteral("P03")},
                                                      {QStringLiteral("Identification 0"), QStringLiteral("P75")},
                                                      {QStringLiteral("Identification 1"), QStringLiteral("P76")},
                                                      {QStringLiteral("Identification 2"), QStringLiteral("P77")},
                                                      {QStringLiteral("Identification 4"), QStringLiteral("P73")},
                                                      {QStringLiteral("Identification 5"), QStringLiteral("P74")},
                                                      {QStringLiteral("Serial number"), QStringLiteral("P72")}};
    const auto found = universal.find(StateName);
    return found != universal.end() ? found->second : ParameterName(StateName);
}

// The TM450 window's "Send" of settings on two of its pages, written by three requests.
TBatch TM450Send()
{
    TBatch batch = FamilySend();
    batch.UserName = TM450Name;
    batch.Prepare = [](CutSweepE2ETest& Sweep, QString& Why) {
        return Sweep.EditNamedFields({QStringLiteral("TankHeight_SpinEdit"), QStringLiteral("MinimalisMeresiTavolsagSpinEdit"),
                                      QStringLiteral("Damping_SpinEdit")},
                                     Why);
    };
    const auto read = batch.Read;
    batch.Read = [read](CutSweepE2ETest& Sweep, TRun& Run) {
        read(Sweep, Run);
        Run.Unsent = Sweep.MarkedParameters();
    };
    return batch;
}

// The parameter of the device's list a control of the service window is bound to, or -1.
int ListParameterOf(const QWidget* Widget)
{
    if (const auto* spin = dynamic_cast<const TMySpinEditJedi*>(Widget))
        return spin->ParameterIDNum();
    if (const auto* combo = dynamic_cast<const TMyComboBox*>(Widget))
        return combo->ParameterIDNum();
    if (const auto* edit = dynamic_cast<const TMyEdit*>(Widget))
        return edit->ParameterIDNum();
    return -1;
}

// The fields of the service window's page that stand for parameters of the device's list and take a typed value;
// on a page of pages, the first of each page, then the second of each, and so on (a few of them span the pages).
std::vector<FieldSweep::TField> ServiceFieldsIn(QWidget* Page)
{
    std::vector<std::pair<int, FieldSweep::TField>> ranked;
    std::map<QWidget*, int> perSubPage;
    for (const FieldSweep::TField& field : FieldSweep::AllFieldsIn(Page)) {
        if ((field.Kind != FieldSweep::fkNumber && field.Kind != FieldSweep::fkText) || ListParameterOf(field.Widget) < 0)
            continue;
        QWidget* subPage = Page;
        for (QWidget* up = field.Widget; up && up != Page; up = up->parentWidget())
            if (qobject_cast<QStackedWidget*>(up->parentWidget()))
                subPage = up;
        ranked.emplace_back(perSubPage[subPage]++, field);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    std::vector<FieldSweep::TField> fields;
    for (const auto& [rank, field] : ranked)
        fields.push_back(field);
    return fields;
}

// The page's own "Apply", or nullptr.
QPushButton* PageApplyOf(QWidget* Page)
{
    for (QPushButton* button : Page->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Apply"))
            return button;
    return nullptr;
}

// On each of the service window's pages of these object names, up to PerPage of its fields given a new value the
// device takes, with key events, each on its page brought to the front; a parameter edited once is not edited
// again. The parameters edited go to Sweep.Edited.
bool EditServicePages(CutSweepE2ETest& Sweep, const QStringList& Pages, int PerPage, QString& Why)
{
    TTM450ServiceSettingsModifyForm* service = Sweep.Service;
    if (!service) {
        Why = QStringLiteral("no service window");
        return false;
    }
    for (const QString& name : Pages) {
        QWidget* page = service->findChild<QWidget*>(name);
        if (!page) {
            Why = QStringLiteral("no page ") + name;
            return false;
        }
        int edited = 0;
        for (const FieldSweep::TField& candidate : ServiceFieldsIn(page)) {
            const int parameter = ListParameterOf(candidate.Widget);
            const QString user = ListParameterName(parameter);
            if (edited == PerPage || Sweep.Edited.count(user) || Sweep.Refused.count(user))
                continue;
            ShowPageOf(candidate.Widget);
            QApplication::processEvents();
            for (const FieldSweep::TField& field : FieldSweep::FieldsIn(page)) {
                if (field.Widget != candidate.Widget)
                    continue;
                const bool number = field.Kind == FieldSweep::fkNumber;
                FieldSweep::TEdit edit;
                QString why;
                if (!(FieldSweep::NewValue(field, 0, false, edit, why) && (!number || Sweep.DeviceTakes(parameter, edit.Number)))
                    && !(FieldSweep::NewValue(field, 0, true, edit, why) && (!number || Sweep.DeviceTakes(parameter, edit.Number))))
                    continue;
                FieldSweep::Enter(field, edit);
                Sweep.Edited.insert(user);
                ++edited;
            }
        }
        if (edited == 0) {
            Why = QStringLiteral("nothing on page ") + name + QStringLiteral(" the device takes");
            return false;
        }
    }
    return true;
}

// A write of the service window: the fields of the pages edited, then Button pressed (on Page, else the window's).
TBatch ServiceWrite(const QString& Name, const QStringList& Pages, int PerPage, const QString& Page, const QString& Button)
{
    TBatch batch;
    batch.Name = Name;
    batch.UserName = TM450Name;
    batch.Light = true;
    batch.Within = [](CutSweepE2ETest& Sweep, const std::function<void()>& Inside) { Sweep.InServiceWindow(Inside); };
    batch.Usable = [](CutSweepE2ETest& Sweep) {
        return !Sweep.Service || (Sweep.Service->isEnabled() && !Sweep.Service->DeviceHozzaferesForm()->isVisible());
    };
    batch.Prepare = [Pages, PerPage](CutSweepE2ETest& Sweep, QString& Why) {
        return EditServicePages(Sweep, Pages, PerPage, Why);
    };
    batch.Start = [Name, Page, Button](CutSweepE2ETest& Sweep) {
        QPushButton* button = nullptr;
        if (QWidget* page = Sweep.Service && !Page.isEmpty() ? Sweep.Service->findChild<QWidget*>(Page) : nullptr)
            button = PageApplyOf(page);
        else if (Sweep.Service && !Button.isEmpty())
            button = Sweep.Service->findChild<QPushButton*>(Button);
        ASSERT_TRUE(button) << Name.toStdString();
        ShowPageOf(button);
        QApplication::processEvents();
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << Name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    };
    // The window tells a write cut short in a box of its own, after the loss's where the port went.
    batch.Read = [](CutSweepE2ETest& Sweep, TRun& Run) {
        static const QRegularExpression list(QStringLiteral("The following parameters were not written: (.*)$"));
        // A name may carry why after it: "P10 (not sent)".
        static const QRegularExpression why(QStringLiteral("\\s*\\([^)]*\\)$"));
        // The boxes in order: a refusal's reason is in the one that tells the error.
        Run.Outcome = Sweep.Dialogs->Shown.join(QLatin1Char(' '));
        for (const QString& shown : Sweep.Dialogs->Shown) {
            const QRegularExpressionMatch match = list.match(shown);
            if (match.hasMatch())
                for (QString name : match.captured(1).split(QStringLiteral(", "), Qt::SkipEmptyParts))
                    Run.Named.insert(name.remove(why).trimmed());
        }
        Run.Unsent = Sweep.MarkedParameters();
        if (Sweep.Service)
            Run.DeviceStatus = Sweep.Service->StatusPanel(TBaseCalWin::spFree)->text();
    };
    return batch;
}

// The service window's writes, found in the window (opened once for it): the "Apply" of each of its pages with
// fields of the device's parameters, three of the page's fields edited; and the window's own "Apply" of them all,
// a field of each such page edited.
std::vector<TBatch> ServiceWrites(CutSweepE2ETest& Sweep)
{
    QStringList pages;
    std::vector<TBatch> batches;
    Sweep.StartWorld();
    if (::testing::Test::HasFatalFailure())
        return batches;
    const TBatch survey = ServiceWrite(QString(), {}, 0, QString(), QString());
    Sweep.InWindowOf(survey, [&] {
        auto* tabs = Sweep.Service ? Sweep.Service->findChild<QTabWidget*>(QStringLiteral("PageControl")) : nullptr;
        for (int i = 0; tabs && i < tabs->count(); ++i) {
            QWidget* page = tabs->widget(i);
            if (!PageApplyOf(page) || ServiceFieldsIn(page).empty())
                continue;
            pages << page->objectName();
            batches.push_back(ServiceWrite(QStringLiteral("service page %1 Apply").arg(tabs->tabText(i).replace(QStringLiteral("&&"), QStringLiteral("&"))),
                                           {page->objectName()}, 3, page->objectName(), QString()));
        }
    });
    Sweep.StopWorld();
    EXPECT_FALSE(pages.isEmpty()) << "the service window offers no page to write";
    batches.push_back(ServiceWrite(QStringLiteral("service window Apply"), pages, 1, QString(), QStringLiteral("ApplyGomb")));
    return batches;
}

// A settings file of the device's with three of its parameters, each a tenth above the value the device holds:
// the file the programming window saves with "Save all parameters" not ticked, here written by the program's own
// saver from the device's list.
bool SettingsFileWithThreeChanges(CutSweepE2ETest& Sweep, QString& Why)
{
    auto* qel = dynamic_cast<TSimQelDevice*>(Sweep.Sim.get());
    auto* device = dynamic_cast<TDev_HartGeneric*>(Sweep.Net->GetDevice_(0));
    TParameterHolder* holder = device ? device->DeviceParameterHolder() : nullptr;
    if (!qel || !holder) {
        Why = QStringLiteral("no parameters of the maker's");
        return false;
    }
    std::map<int, double> moved;
    Sweep.Host->WithModelLocked([&] {
        for (const auto& [number, parameter] : qel->Parameters())
            if (moved.size() < 3 && number >= 4 && !parameter.ReadOnly && parameter.Value != 0
                && parameter.Value * 1.1 <= parameter.Maximum && holder->Parameters()->GetItemByPID(number))
                moved[number] = parameter.Value * 1.1;
    });
    // The list as it was, once the file is written.
    TParameterItems* items = holder->Parameters();
    std::vector<std::tuple<TParameterItem*, Single, bool>> kept;
    for (int i = 0; i < items->Count(); ++i) {
        TParameterItem* item = items->GetItem(i);
        kept.emplace_back(item, item->Value(), item->Checked());
        const auto found = moved.find(item->ParameterNumberID());
        item->SetChecked(found != moved.end());
        if (found != moved.end())
            item->SetValue(Single(found->second));
    }
    Sweep.SettingsFile = Sweep.RunDir->filePath(QStringLiteral("three.par"));
    TOwnedPtr<TParameterSaveAndLoader> saver = CreateOwned<TParameterSaveAndLoader>(nullptr);
    saver->SetSaveLoadParameterHolder(holder);
    saver->DeviceInfo()->SetFactoryID(151);
    saver->DeviceInfo()->SetTypeID(Sweep.Sim->Identity().DeviceType);
    saver->SaveAndLoadSettings()->SetSavedModeSettings(SL_Checked_param);
    const int saved = saver->SaveToFile(Sweep.SettingsFile, true);
    for (const auto& [item, value, checked] : kept) {
        item->SetValue(value);
        item->SetChecked(checked);
    }
    if (saved <= 0 || moved.size() < 3) {
        Why = QStringLiteral("no settings file of three parameters");
        return false;
    }
    return true;
}

// A settings file loaded from the network list's menu and downloaded into the device.
TBatch SettingsFileLoad()
{
    TBatch batch;
    batch.Name = QStringLiteral("settings file load");
    batch.InNodeWindow = true;
    batch.Prepare = SettingsFileWithThreeChanges;
    batch.Start = [](CutSweepE2ETest& Sweep) {
        Sweep.Dialogs->File = Sweep.SettingsFile;
        Sweep.Node->Action(QStringLiteral("Action_LoadDeviceSettingsFromFile"))->trigger();
    };
    batch.Read = [](CutSweepE2ETest& Sweep, TRun& Run) {
        // The boxes of the download, in order: a refusal's reason is in the one that tells it.
        Run.Outcome = Sweep.Dialogs->Shown.join(QLatin1Char(' '));
        // What the boxes name as not written (a refused parameter with the device's reason after it).
        static const QRegularExpression list(QStringLiteral("were not written: (.*)$"));
        static const QRegularExpression reason(QStringLiteral("\\s*\\([^)]*\\)$"));
        for (const QString& shown : Sweep.Dialogs->Shown)
            if (const QRegularExpressionMatch match = list.match(shown); match.hasMatch())
                for (QString name : match.captured(1).split(QStringLiteral(", "), Qt::SkipEmptyParts))
                    Run.Named.insert(name.remove(reason).trimmed());
        auto* device = dynamic_cast<TDev_HartGeneric*>(Sweep.Net->GetDevice_(0));
        TParameterHolder* holder = device ? device->DeviceParameterHolder() : nullptr;
        for (int i = 0; holder && i < holder->Parameters()->Count(); ++i) {
            const TParameterItem* item = holder->Parameters()->GetItem(i);
            const QString name = QStringLiteral("P%1").arg(item->ParameterNumberID(), 2, 10, QLatin1Char('0'));
            if (item->Status() == QLatin1String("Not written!"))
                Run.Named.insert(name);
        }
        Run.Unsent = Run.Named;
        // The load reads the device first: cut there, it ends with the failure before the file is chosen.
        Run.NothingStarted = !Sweep.Dialogs->File.isEmpty();
    };
    batch.UserName = ParameterName;
    return batch;
}

// The batches each family's window offers.
std::vector<TBatch> BatchesOf(CutSweepE2ETest& Sweep, const QString& Family)
{
    if (Family == QLatin1String("tm450")) {
        std::vector<TBatch> batches{TM450Send()};
        for (TBatch batch : ServiceWrites(Sweep))
            batches.push_back(batch);
        return batches;
    }
    // Every family's Send and table Send; the parts of a Send that the maker's windows share (the identity, the
    // table along), and the download of a settings file, in the window of each line of them (the Lx330's, the
    // Y320's).
    std::vector<TBatch> batches{FamilySend(), TableSend()};
    if (Family == QLatin1String("y320") || Family == QLatin1String("yk320")) {
        batches.back().AllWritten = QStringLiteral("The output conversion table (OCT) was written into the device");
        batches.back().NoneWritten = QStringLiteral("The output conversion table (OCT) was not written into the device.");
    }
    if (Family == QLatin1String("ln330") || Family == QLatin1String("y320"))
        for (TBatch batch : {FamilySendWithIdentity(), FamilySendWithTable(), SettingsFileLoad()})
            batches.push_back(batch);
    if (Family == QLatin1String("y320") || Family == QLatin1String("yk320"))
        batches.push_back(ThresholdSend());
    // The live echo diagram's writes, in the window of one of its families.
    if (Family == QLatin1String("y320"))
        for (TBatch batch : {EchoDiagramThresholdApply(), EchoDiagramOffsetApply()})
            batches.push_back(batch);
    return batches;
}

} // namespace

std::vector<TBatch> CutSweepE2ETest::ChosenBatches(const char* Variable)
{
    const QString only = qEnvironmentVariable(Variable);
    std::vector<TBatch> chosen;
    for (const TBatch& batch : BatchesOf(*this, QString::fromLatin1(Case.Family)))
        if (only.isEmpty() || batch.Name.contains(only))
            chosen.push_back(batch);
    return chosen;
}

TRun CutSweepE2ETest::SendWithP06Refused(Byte Code)
{
    return SendWithRefused(6, Code);
}

TRun CutSweepE2ETest::SendWithRefused(Byte Number, Byte Code)
{
    return RunOnce(FamilySend(), -1, ckWhole, [Number, Code](TSimHartDevice& Device) {
        Device.OnCommand = [Number, Code](Word Command, const QByteArray& Data, TSimHartResult& Result) {
            if (Command != 132 || !Data.startsWith(char(Number)))
                return false;
            Result.ResponseCode = Code;
            return true;
        };
    });
}

// A sweep over the family and port naming of its parameter.
template <class TSweep>
class TFamilySweep : public TSweep, public ::testing::WithParamInterface<TSweepCase>
{
protected:
    void SetUp() override
    {
        TSweep::SetUp();
        this->Case = GetParam();
    }
};

using CutSweepFamilyE2ETest = TFamilySweep<CutSweepE2ETest>;

TEST_P(CutSweepFamilyE2ETest, EveryWriteBatchCutAtEachStepLeavesWhatTheDeviceHoldsNamed)
{
    for (const TBatch& batch : ChosenBatches("TAROX_CUT_BATCH"))
        Sweep(batch);
}

// The cuts at which the sweep found a fault, kept: each runs its batch whole, then cut there, and checks it as the
// sweep does.
struct TKeptCut
{
    const char* Name;
    const char* Family;
    Cardinal DeviceId;
    const char* Batch;
    int Cut;
    TCutKind Kind;
};

void PrintTo(const TKeptCut& Kept, std::ostream* Out)
{
    *Out << Kept.Name;
}

class CutSweepKeptE2ETest : public CutSweepE2ETest, public ::testing::WithParamInterface<TKeptCut>
{
protected:
    void SetUp() override
    {
        CutSweepE2ETest::SetUp();
        Case = {GetParam().Family, GetParam().DeviceId, pnPath};
    }
};

TEST_P(CutSweepKeptE2ETest, TheCutLeavesWhatTheDeviceHoldsNamed)
{
    const TKeptCut& kept = GetParam();
    std::optional<TBatch> batch;
    for (const TBatch& candidate : BatchesOf(*this, QString::fromLatin1(kept.Family)))
        if (candidate.Name == QLatin1String(kept.Batch))
            batch = candidate;
    ASSERT_TRUE(batch) << kept.Batch;
    const TRun whole = RunOnce(*batch, -1, ckWhole);
    ASSERT_GT(whole.Record.Steps(), kept.Cut);
    const TRun run = RunOnce(*batch, kept.Cut, kept.Kind);
    const QStringList faults = Check(*batch, whole.Record, kept.Cut, run);
    EXPECT_TRUE(faults.isEmpty()) << run.Outcome.toStdString() << "\n" << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Kept, CutSweepKeptE2ETest,
    ::testing::Values(
        // P04 and P05 answered inside the remote mode, P06 not: all three named (P06 alone was).
        TKeptCut{"ParametersAnsweredInTheRemoteModeAreNotWritten", "ln330", 0x000331, "Send", 3, ckSilence},
        // The table's own remote mode left, the parameters' cut: the table is written, no more marked, and the
        // outcome does not say nothing was written.
        TKeptCut{"ATableWrittenBeforeTheCutIsTheDevices", "ln330", 0x000331, "Send with the linearisation table", 6,
                 ckPull},
        // The tag written, the message not: the message is named, and the outcome says not all was written.
        TKeptCut{"AnIdentityPartNotConfirmedIsNamed", "ln330", 0x000331, "Send with the tag and the message", 1,
                 ckSilence},
        // The table's pairs answered, its remote mode not left: the outcome tells it and no pair says "OK!".
        TKeptCut{"ATableWhoseRemoteModeStaysOpenIsNotWritten", "ln330", 0x000331, "linearisation table Send", 4,
                 ckSilence},
        // The threshold page answered, the remote mode not left: the settings stay to be sent.
        TKeptCut{"ThresholdsAnsweredInTheRemoteModeStayToBeSent", "y320", 0x000320, "threshold settings Send", 2, ckPull},
        // The TM450's tank height written, the rest not: the outcome says not all was written.
        TKeptCut{"ATM450WriteCutAfterItsFirstRequest", "tm450", 0x000451, "Send", 1, ckPull},
        // The port pulled before the first request: the window's line names the edits not sent.
        TKeptCut{"TheLineOfALostPortNamesTheEditsNotSent", "ln330", 0x000331, "Send", 0, ckPull},
        // The service window's Operation page: P45 and P46 answered, P49 not. Only the edit not written is named
        // (the probe and application types the page carries along unchanged were too), and the reference frequency
        // calibration the page's request carries is written as the device holds it (it was cut to its last digit).
        TKeptCut{"AServicePageNamesOnlyItsEditsNotWritten", "tm450", 0x000451, "service page Operation Apply", 1,
                 ckSilence},
        // The service window's Calibration page, the port pulled at its last request: P50 is named after the loss's
        // box (only the loss was told).
        TKeptCut{"AServicePageCutByALostPortNamesItsEditsNotWritten", "tm450", 0x000451, "service page Calibration Apply",
                 6, ckPull},
        // The service window's configuration write cut after the range: the unit codes the write derives from the
        // units shown are no edits of the user's and stay unmarked (they stayed marked to be sent).
        TKeptCut{"UnitCodesAServiceWriteDerivesAreNoEdits", "tm450", 0x000451,
                 "service page Download / Upload Device Parameters & Settings Apply", 12, ckSilence},
        // A point edited in the echo diagram, its apply cut by a lost port: the programming window's line does not
        // call the threshold settings it shows the ones read before (the window did not know of the edit).
        TKeptCut{"APointEditedInTheEchoDiagramIsAnEditOfTheWindow", "y320", 0x000320,
                 "echo diagram threshold settings Apply", 1, ckPull},
        // The offset row's write cut before the device kept its parameters: the row's fields stay edited, to be
        // applied again and asked about at closing (they took the values typed as if written).
        TKeptCut{"AnOffsetRowWriteCutShortKeepsItsFieldsToApply", "y320", 0x000320, "echo diagram offset row Apply", 3,
                 ckSilence},
        // The offset row's parameters kept, the threshold settings sent along them not: the outcome says what was
        // sent (it said nothing was).
        TKeptCut{"AnOffsetRowWriteWhoseParametersWereKeptSaysSo", "y320", 0x000320, "echo diagram offset row Apply", 6,
                 ckSilence}),
    [](const ::testing::TestParamInfo<TKeptCut>& Info) { return std::string(Info.param.Name); });

INSTANTIATE_TEST_SUITE_P(Families, CutSweepFamilyE2ETest,
                         ::testing::Values(TSweepCase{"ln330", 0x000331, pnPath},
                                           TSweepCase{"ln330", 0x000331, pnSystemName},
                                           TSweepCase{"lp330", 0x000332, pnPath},
                                           TSweepCase{"lp330", 0x000332, pnSystemName},
                                           TSweepCase{"y310", 0x000310, pnPath},
                                           TSweepCase{"y310", 0x000310, pnSystemName},
                                           TSweepCase{"y320", 0x000320, pnPath},
                                           TSweepCase{"y320", 0x000320, pnSystemName},
                                           TSweepCase{"yk320", 0x000321, pnPath},
                                           TSweepCase{"yk320", 0x000321, pnSystemName},
                                           TSweepCase{"tm450", 0x000451, pnPath},
                                           TSweepCase{"tm450", 0x000451, pnSystemName}),
                         [](const ::testing::TestParamInfo<TSweepCase>& Info) {
                             return std::string(Info.param.Family) + "_" + PortNamingName(Info.param.Naming);
                         });

// The LN330's P04, P05 and P06 sent, and P06's write refused by the device, the rest answered: the write ends with
// the error and the program leaves the device's remote mode by its cancel, which the device takes, dropping P04 and
// P05 too. The window names all three as not written and keeps them to be sent; before, it named P06 alone (P04
// and P05 it had counted as written when the device answered them), and the next "Send" named all three.
TEST_F(CutSweepE2ETest, AWriteWhoseRemoteModeIsCancelledNamesEveryParameterOfIt)
{
    const TRun run = SendWithP06Refused(TSimHartDevice::rcTooLarge);
    ASSERT_TRUE(run.Ended);
    const std::set<QString> all{"P04", "P05", "P06"};
    EXPECT_EQ(run.Named, all) << run.Outcome.toStdString();
    EXPECT_EQ(run.Unsent, all);
    // The device keeps nothing of the write: its remote mode was left by the cancel.
    EXPECT_EQ(Differences(run.Before, run.Device), QStringList{});
}

// ---- the answer sweep: every write batch a window offers, each request of it that changes the device answered
// in turn with a refusal a device gives (the first request of each kind with every refusal, a request of a kind met
// before in the family's batches with one of them, in turn), and once with a warning. The device is whole and answers; what it
// refuses it does not do. The outcome names exactly what the device does not keep, the refused part with the
// device's reason; the device holds, of every part, either what it held before or what the whole write gives it;
// what it does not keep stays marked to be sent, and nothing it keeps does. A refusal other than of a parameter the
// device does not have ends the batch: no write of the batch after the refused request reaches the device. A warning
// is an answer that took the write: the write is told as done (a warning is given where a request writes one of the
// device's parameters, at the first and at the last such request of the batch); under "set to nearest" the device
// takes a value of its own, neither the one typed nor the one before, and every field, outcome and list of the program
// that tells the parameter's value tells the device's. The batches, their steps and the codes are printed, and what
// the sweep reached per family is printed and held to a floor (TAROX_ANSWER_BATCH, set by hand, runs only the
// batches whose name holds it).

// A response code a device answers a write with, and the program's text of it.
struct TAnswerCode
{
    Byte Code;
    const char* Text;
    bool Warning;
};

const std::vector<TAnswerCode>& RefusalCodes()
{
    static const std::vector<TAnswerCode> codes{
        {TSimHartDevice::rcInvalidSelection, "INVALID SELECTION!", false},
        {TSimHartDevice::rcTooLarge, "PARAMETER TOO LARGE!", false},
        {TSimHartDevice::rcTooSmall, "PARAMETER TOO SMALL!", false},
        {TSimHartDevice::rcWriteProtected, "INWRITE PROTECT!", false},
        {TSimQelDevice::rcAccessRestricted, "ACCESS RESTRICTED!", false},
        {TSimHartDevice::rcBusy, "DEVICE BUSY!", false}};
    return codes;
}
const std::vector<TAnswerCode>& WarningCodes()
{
    static const std::vector<TAnswerCode> codes{{TSimHartDevice::rcSetToNearest, "SET TO NEAREST POSSIBLE VALUE!", true},
                                                {TSimHartDevice::rcSpanTooSmall, "SPAN TOO SMALL!", true}};
    return codes;
}

class AnswerSweepE2ETest : public CutSweepE2ETest
{
public:
    // The kinds of request answered with every refusal so far, and the turn of the refusals for the others.
    std::set<QString> KindsSwept;
    size_t Turn = 0;
    // The maker's write of one parameter.
    static constexpr Word ParameterWriteCommand = 132;
    // What the request of Step changed on the device in the whole run, by the user's names.
    static std::set<QString> PartsOfStep(const TBatch& Batch, const TWholeRun& Whole, int Step)
    {
        std::set<QString> parts;
        const TSimState& before = Whole.States[size_t(Step)];
        const TSimState& after = Whole.States[size_t(Step) + 1];
        std::set<QString> names;
        for (const auto& [name, value] : before)
            names.insert(name);
        for (const auto& [name, value] : after)
            names.insert(name);
        for (const QString& name : names) {
            const auto b = before.find(name), a = after.find(name);
            if ((b == before.end()) != (a == after.end()) || (b != before.end() && !(b->second == a->second)))
                if (const QString user = Batch.UserName(name); !user.isEmpty())
                    parts.insert(user);
        }
        return parts;
    }
    // "P004 = 2.5 [m]": what the device holds of a part, by the device's names.
    static QString DeviceValuesOf(const TBatch& Batch, const QString& Part, const TSimState& Device)
    {
        QStringList values;
        for (const auto& [name, value] : Device)
            if (Batch.UserName(name) == Part)
                values << name + QStringLiteral(" = ") + FieldSweep::Describe(value);
        return values.join(QStringLiteral(", "));
    }
    // The requests of the whole run that changed the device (the remote mode's entry and exit too).
    static std::vector<int> ChangingSteps(const TWholeRun& Whole)
    {
        std::vector<int> steps;
        for (int step = 0; step < Whole.Steps(); ++step)
            if (!Differences(Whole.States[size_t(step)], Whole.States[size_t(step) + 1]).isEmpty())
                steps.push_back(step);
        return steps;
    }

    // What the sweep reached in the family's batches: refusals after which the batch had writes left to make (so
    // that its end is seen), and parameters whose value the device took under a warning with a window or the
    // outcome telling it.
    int EndsSeen = 0;
    int WarningsTold = 0;

    // The faults of a run whose request Step was answered with Code; WholeRun is the whole run of the batch.
    QStringList CheckAnswer(const TBatch& Batch, const TRun& WholeRun, int Step, const TAnswerCode& Code,
                            const TRun& Run)
    {
        const TWholeRun& Whole = WholeRun.Record;
        QStringList faults = Run.Faults;
        if (!Run.Ended)
            faults << QStringLiteral("the batch did not end, or the window stayed unusable");
        const TSimState& before = Whole.States.front();
        const TSimState& whole = Whole.States.back();
        // Under "set to nearest" the device holds a value of its own of what the request wrote: neither the one
        // typed nor the one before. The program tells that one wherever it tells the value, and it is written.
        const bool nearest = Code.Code == TSimHartDevice::rcSetToNearest;
        const std::set<QString> warned = Code.Warning ? PartsOfStep(Batch, Whole, Step) : std::set<QString>{};
        bool toldSomewhere = false;
        for (const QString& part : warned) {
            for (const auto& [name, typed] : whole)
                if (Batch.UserName(name) == part && nearest) {
                    const auto found = Run.Device.find(name);
                    if (found != Run.Device.end() && found->second == typed)
                        faults << QStringLiteral("under \"set to nearest\" the device holds %1 = %2 as typed: it took "
                                                 "no value of its own, so what is told cannot be told apart")
                                      .arg(name, typed.Text);
                }
            const auto told = Run.Told.find(part);
            for (const TTold& one : told == Run.Told.end() ? std::vector<TTold>{} : told->second) {
                toldSomewhere = toldSomewhere || one.Visible;
                if (!one.Holds)
                    faults << QStringLiteral("%1 tells %2 as %3, which the device does not hold: %4")
                                  .arg(one.Where, part, one.Shown, DeviceValuesOf(Batch, part, Run.Device));
            }
        }
        if (toldSomewhere)
            ++WarningsTold;
        // Any refusal but a parameter the device does not have ends the batch: no write of it that comes after the
        // refused request reaches the device (taking the device out of its remote mode is no write of the batch).
        if (!Code.Warning && Code.Code != TSimHartDevice::rcInvalidSelection) {
            std::set<std::pair<Word, QByteArray>> later;
            for (int step = Step + 1; step < Whole.Steps() && size_t(step) < WholeRun.Requests.size(); ++step)
                if (!PartsOfStep(Batch, Whole, step).empty())
                    later.insert(WholeRun.Requests[size_t(step)]);
            if (!later.empty())
                ++EndsSeen;
            if (Run.Requests.size() <= size_t(Step) || WholeRun.Requests.size() <= size_t(Step)
                || Run.Requests[size_t(Step)] != WholeRun.Requests[size_t(Step)])
                faults << QStringLiteral("the refused request %1 (command %2) never came").arg(Step + 1).arg(Whole.Commands[size_t(Step)]);
            for (size_t i = size_t(Step) + 1; i < Run.Requests.size(); ++i)
                if (later.count(Run.Requests[i])) {
                    faults << QStringLiteral("the batch went on after the refusal: its request %1 (command %2) reached "
                                             "the device")
                                  .arg(i + 1)
                                  .arg(Run.Requests[i].first);
                    break;
                }
        }
        // Every part of the device holds what it held before or what the whole write gives it; what the write
        // meant to change and the device does not hold as the whole write left it is not written.
        std::set<QString> names;
        for (const TSimState* state : {&before, &whole, &Run.Device})
            for (const auto& [name, value] : *state)
                names.insert(name);
        std::set<QString> missing;
        const auto at = [](const TSimState& State, const QString& Name) {
            const auto found = State.find(Name);
            return found == State.end() ? TSimStateValue{QStringLiteral("(none)")} : found->second;
        };
        for (const QString& name : names) {
            const TSimStateValue held = at(Run.Device, name), was = at(before, name), meant = at(whole, name);
            if (nearest && warned.count(Batch.UserName(name)))
                continue;
            if (!(held == was) && !(held == meant))
                faults << QStringLiteral("device: %1 holds %2, neither %3 from before nor %4 of the write")
                              .arg(name, held.Text, was.Text, meant.Text);
            const QString user = Batch.UserName(name);
            if (!user.isEmpty() && !(was == meant) && !(held == meant))
                missing.insert(user);
        }
        const std::set<QString> refused = Code.Warning ? std::set<QString>{} : PartsOfStep(Batch, Whole, Step);
        for (const QString& part : refused)
            if (!missing.count(part))
                faults << QStringLiteral("the device keeps %1, which it refused").arg(part);
        if (Run.Named != missing)
            faults << QStringLiteral("named not written: %1, the device lacks %2").arg(Names(Run.Named), Names(missing));
        if (Run.Unsent != missing)
            faults << QStringLiteral("marked to be sent: %1, the device lacks %2").arg(Names(Run.Unsent), Names(missing));
        const bool all = missing.empty();
        if (!Batch.AllWritten.isEmpty() && Run.Outcome.startsWith(Batch.AllWritten) != all)
            faults << QStringLiteral("the outcome \"%1\" %2")
                          .arg(Run.Outcome, all ? QStringLiteral("does not say the write succeeded")
                                                : QStringLiteral("says the write succeeded"));
        if (Code.Warning && !all)
            faults << QStringLiteral("a warning is an answer that took the write; the device lacks %1").arg(Names(missing));
        // The device's reason is told where the refusal is. The TM450 is busy only in its own menu, which holds
        // the remote mode: its busy is told as that.
        const QString reason = Case.Family == std::string_view("tm450") && Code.Code == TSimHartDevice::rcBusy
                                   ? QStringLiteral("Remote mode locked by manual menu!")
                                   : QLatin1String(Code.Text);
        if (!Code.Warning && !Run.Outcome.contains(reason))
            faults << QStringLiteral("the outcome \"%1\" does not tell the device's reason \"%2\"").arg(Run.Outcome, reason);
        return faults;
    }

    // The whole run of the batch (edits the device refuses of itself left out, as the cut sweep does), then
    // every changing request answered with each refusal, and the first and last of them with a warning.
    void AnswerSweep(const TBatch& Batch)
    {
        QElapsedTimer clock;
        clock.start();
        const TRun whole = WholeRun(Batch);
        const TWholeRun& record = whole.Record;
        const std::vector<int> steps = ChangingSteps(record);
        std::cout << "answers of batch " << Batch.Name.toStdString() << " (" << Case.Family << "): " << record.Steps()
                  << " steps, writes " << Names(record.Changed(Batch.UserName)).toStdString() << "\n";
        QStringList faults;
        if (steps.empty())
            faults << QStringLiteral("the batch changed nothing on the device");
        // Each refusal at the first request of each kind (its command, whether it writes a setting of the user's,
        // whether the device's remote session stands after it); the requests of a kind met before, in this batch or
        // in an earlier one of the family (the further parameters, the table's further pairs), take one of them in
        // turn.
        std::vector<std::pair<int, TAnswerCode>> runs;
        std::set<QString>& kinds = KindsSwept;
        size_t& turn = Turn;
        for (int step : steps) {
            const QString kind = QStringLiteral("%1 %2 %3")
                                     .arg(record.Commands[size_t(step)])
                                     .arg(PartsOfStep(Batch, record, step).empty())
                                     .arg(record.States[size_t(step) + 1].count(SessionEntry));
            if (kinds.insert(kind).second)
                for (const TAnswerCode& code : RefusalCodes())
                    runs.emplace_back(step, code);
            else
                runs.emplace_back(step, RefusalCodes()[turn++ % RefusalCodes().size()]);
        }
        // The warnings, where a request writes one of the device's parameters: the first and the last such.
        std::vector<int> parameterWrites;
        for (int step : steps)
            if (record.Commands[size_t(step)] == ParameterWriteCommand && !PartsOfStep(Batch, record, step).empty())
                parameterWrites.push_back(step);
        if (!parameterWrites.empty()) {
            runs.emplace_back(parameterWrites.front(), WarningCodes()[0]);
            runs.emplace_back(parameterWrites.back(), WarningCodes()[1]);
        }
        int lastStep = -1;
        for (const auto& [step, code] : runs) {
            if (step != lastStep)
                std::cout << "  step " << record.StepText(step, Batch.UserName).toStdString() << "\n";
            lastStep = step;
            const int request = step + 1;
            const Byte answer = code.Code;
            CollectTold = code.Warning;
            const TRun run = RunOnce(Batch, -1, ckWhole, [request, answer](TSimHartDevice& Device) {
                Device.RefuseRequest(request, answer);
            });
            CollectTold = false;
            const QStringList found = CheckAnswer(Batch, whole, step, code, run);
            std::cout << "    code " << int(code.Code) << " (" << code.Text << "): told \""
                      << run.Outcome.simplified().toStdString() << "\"" << (found.isEmpty() ? "" : " FAULT") << "\n";
            for (const QString& fault : found)
                faults << QStringLiteral("step %1, code %2: %3").arg(step + 1).arg(int(code.Code)).arg(fault);
        }
        std::cout << "  " << clock.elapsed() << " ms" << std::endl;
        EXPECT_TRUE(faults.isEmpty()) << Batch.Name.toStdString() << ":\n" << faults.join('\n').toStdString();
    }
};

using AnswerSweepFamilyE2ETest = TFamilySweep<AnswerSweepE2ETest>;

TEST_P(AnswerSweepFamilyE2ETest, EveryWriteBatchRefusedAtEachStepNamesWhatTheDeviceRefusedWithItsReason)
{
    for (const TBatch& batch : ChosenBatches("TAROX_ANSWER_BATCH"))
        AnswerSweep(batch);
    // What the sweep reached: the end of a batch after a refusal, with writes of it left to come, in every family;
    // a value taken under a warning and told, in every family whose writes are the maker's parameter writes.
    std::cout << "reached (" << Case.Family << "): " << EndsSeen << " refusals with writes left to come, "
              << WarningsTold << " warned writes whose value is told" << std::endl;
    if (qEnvironmentVariableIsEmpty("TAROX_ANSWER_BATCH")) {
        EXPECT_GE(EndsSeen, 1);
        if (Case.Family != std::string_view("tm450"))
            EXPECT_GE(WarningsTold, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, AnswerSweepFamilyE2ETest,
                         ::testing::Values(TSweepCase{"ln330", 0x000331, pnPath}, TSweepCase{"lp330", 0x000332, pnPath},
                                           TSweepCase{"y310", 0x000310, pnPath}, TSweepCase{"y320", 0x000320, pnPath},
                                           TSweepCase{"yk320", 0x000321, pnPath}, TSweepCase{"tm450", 0x000451, pnPath}),
                         [](const ::testing::TestParamInfo<TSweepCase>& Info) { return std::string(Info.param.Family); });

// The LN330's P04, P05 and P06 sent, and P06's write refused as a parameter the device does not have (response
// code 2), the rest answered: the write goes on past P06, and the device keeps P04 and P05. The window names P06
// alone as not written, with the device's reason, and keeps it to be sent; P04 and P05 are no longer marked. (The
// write was told as done, "parameters P04, P05, P06", and P06 was left unmarked.)
TEST_F(CutSweepE2ETest, AParameterTheDeviceRefusedIsNamedWithItsReasonAndTheOthersAreWritten)
{
    const TRun run = SendWithP06Refused(TSimHartDevice::rcInvalidSelection);
    ASSERT_TRUE(run.Ended);
    EXPECT_EQ(run.Outcome, QStringLiteral("Not all the settings were written into the device. Written: P04, P05. Not "
                                          "written: P06 (INVALID SELECTION!)."));
    EXPECT_EQ(run.Named, std::set<QString>{"P06"});
    EXPECT_EQ(run.Unsent, std::set<QString>{"P06"});
    std::set<QString> changed;
    for (const auto& [name, value] : run.Device)
        if (!run.Before.count(name) || !(run.Before.at(name) == value))
            changed.insert(name);
    EXPECT_EQ(changed, (std::set<QString>{"P004", "P005"}));
}

// The LN330's P04, P05 and P06 sent, and P05's write refused as too large: the write stops there, and the cancel of
// the device's remote mode drops P04, which the device had answered. The box of the refusal says what the device
// refused and why, where it was headed "HART: OK" (the communication's state) above "Device : PARAMETER TOO LARGE!";
// the outcome names P05 with the device's reason, P04 as taken back for that refusal (it was named bare, as if the
// device had lost it), and P06, which never went out, as not sent.
TEST_F(CutSweepE2ETest, ARefusalThatStopsTheWriteTellsWhatWasRefusedWhyAndWhatWasNeverSent)
{
    const TRun run = SendWithRefused(5, TSimHartDevice::rcTooLarge);
    ASSERT_TRUE(run.Ended);
    EXPECT_EQ(run.Outcome, QStringLiteral("The settings were not written into the device. The device refused the "
                                          "request: PARAMETER TOO LARGE! Not written: P04 (taken back: the device "
                                          "refused P05), P05 (PARAMETER TOO LARGE!), P06 (not sent)."));
    EXPECT_EQ(run.Named, (std::set<QString>{"P04", "P05", "P06"}));
    EXPECT_EQ(run.Unsent, (std::set<QString>{"P04", "P05", "P06"}));
    // The write's question, then one box for the refusal: what the write did not get into the device, the refused
    // with the device's reason.
    EXPECT_EQ(run.Messages.mid(1),
              (QStringList{QStringLiteral("The write was not completed!\r\nThe following parameters were not written: "
                                          "P04 (taken back: the device refused P05), P05 (PARAMETER TOO LARGE!), P06 "
                                          "(not sent)")}));
    for (const QString& message : run.Messages)
        EXPECT_FALSE(message.contains(QLatin1String("HART: OK"))) << message.toStdString();
    EXPECT_EQ(Differences(run.Before, run.Device), QStringList{});
}

// A TM450 recorded in the background and polled, its port pulled out: the network's status bar says that the
// recording is held while the box of the loss stands, after the user has answered it, and while time slices pass.
TEST_F(CutSweepE2ETest, TheStatusBarSaysARecordingIsHeldWhileItIs)
{
    Case = {"tm450", 0x000451, pnPath};
    StartWorld();
    ASSERT_FALSE(HasFatalFailure());
    TDateTime clock = EncodeDateTime(2026, 12, 12, 10, 0, 0, 0);
    const TScopedClock clockScope([&clock] { return clock; });
    const QString file = RunDir->filePath(QStringLiteral("record.dat"));
    QPointer<TRecordingSettingsForm> recording;
    Dialogs->AnswerModal([&](TCustomForm* Shown) {
        auto* settings = dynamic_cast<TRecordingSettingsForm*>(Shown);
        if (!settings)
            return mrCancel;
        settings->SetTimersDrivenByHand(true);
        settings->SetRecordModeType(rMode_SilentBackGround);
        settings->SetTimeSlice(1);
        settings->SetFilePath(file);
        settings->StartClick();
        return mrOk;
    });
    Node->SelectRow(0);
    Node->PopupMenuOpening();
    Node->Action(QStringLiteral("Action_DeviceRecording"))->trigger();
    recording = Node->RecordingSettingsForm();
    ASSERT_TRUE(recording && WaitFor([&] { return recording->DataBlocksNum() == 1; }));
    // Polled as well: the recording gives way to polling.
    Window->NetworkListForm()->FindDevice(0, 0)->tv_item_id->setCheckState(0, Qt::Checked);
    Node->Action(QStringLiteral("Action_PollingStartStop"))->trigger();
    ASSERT_TRUE(WaitFor([&] { return Net->GetPollingStateIsProgress(); }));

    const QString held = QStringLiteral("Recording On - Held: the communication port is lost");
    QStringList whileUp;
    Dialogs->AnswerMessageLater(mrOk, [&] {
        EXPECT_TRUE(WaitFor([&] { return Net->RecordingLinkLost(); }));
        whileUp << Node->StatusPanel(2)->text();
    });
    Host->Vanish();
    QFile::remove(Link);
    ASSERT_TRUE(WaitFor([&] { return Node->IsFormDisabledAtModemError() && !Node->PortLossBoxPending(); }));
    QApplication::processEvents();
    EXPECT_EQ(whileUp, QStringList{held});
    EXPECT_EQ(Node->StatusPanel(2)->text(), held);
    for (int i = 0; i < 61 && recording; ++i) {
        clock += 1 / 86400.0;
        recording->SampleTimerTick();
    }
    EXPECT_EQ(Node->StatusPanel(2)->text(), held);
    EXPECT_TRUE(Net->RecordingLinkLost());
}

// The port pulled out and "Connect" tried while it is away: the network's status bar says the port is lost. Once the
// port list sees the port back, the bar says so, and no failure; "Connect" opens it.
TEST_F(CutSweepE2ETest, TheNetworksStatusBarSaysThePortIsLostOnlyWhileItIs)
{
    StartWorld();
    ASSERT_FALSE(HasFatalFailure());
    Host->Vanish();
    QFile::remove(Link);
    ASSERT_TRUE(WaitFor([&] { return Node->IsFormDisabledAtModemError() && Quiet(); }));
    ASSERT_TRUE(Rescan->Tick());
    // "Connect" while the port is still away opens nothing: the line says that the port is lost.
    Node->Action(QStringLiteral("Action_Connect"))->trigger();
    ASSERT_TRUE(WaitFor([&] { return Quiet(); }));
    EXPECT_EQ(Node->StatusPanel(0)->text(), QStringLiteral("The communication port %1 is lost.").arg(Link));

    Host->Start();
    ASSERT_TRUE(QFile::link(Host->SlavePath(), Link));
    ASSERT_TRUE(Rescan->Tick());
    ASSERT_TRUE(WaitFor([&] { return Quiet(); }));
    EXPECT_FALSE(Node->IsFormDisabledAtModemError());
    EXPECT_EQ(Node->StatusPanel(0)->text(), QStringLiteral("The communication port %1 is back.").arg(Link));
    Node->Action(QStringLiteral("Action_Connect"))->trigger();
    ASSERT_TRUE(WaitFor([&] { return Net->ComEngine()->Connected() && Quiet(); }));
    EXPECT_FALSE(Node->StatusPanel(0)->text().contains(QLatin1String("Failed"))) << Node->StatusPanel(0)->text().toStdString();
}

// The network's window narrower than the loss's words with the port's long path: the status bar keeps its one line
// (nothing of it is cut off below, and the list above does not move), the panel shows the words' beginning and end
// with the middle of the path left out, and the pointer over it shows them whole. Before, the words went on more
// lines than the bar showed, and the user read "The communication port /".
TEST_F(CutSweepE2ETest, TheNetworksStatusBarShowsALongPortsLossOnItsOneLine)
{
    StartWorld();
    ASSERT_FALSE(HasFatalFailure());
    Window->resize(640, 500);
    QApplication::processEvents();
    QStatusBar* bar = Node->NodeStatusBar();
    const int barHeight = bar->height();
    const QPoint listBottom = Node->DeviceListView()->geometry().bottomLeft();
    Host->Vanish();
    QFile::remove(Link);
    ASSERT_TRUE(WaitFor([&] { return Node->IsFormDisabledAtModemError() && Quiet(); }));
    ASSERT_TRUE(Rescan->Tick());
    ASSERT_TRUE(WaitFor([&] { return Quiet(); }));
    QApplication::processEvents();
    QLabel* panel = Node->StatusPanel(0);
    const QString whole = QStringLiteral("The communication port %1 is lost.").arg(Link);
    ASSERT_EQ(panel->text(), whole);
    EXPECT_EQ(bar->height(), barHeight);
    EXPECT_EQ(Node->DeviceListView()->geometry().bottomLeft(), listBottom);
    const QString shown = StatusPanelShownText(panel);
    EXPECT_NE(shown, whole) << "the window is narrower than the words";
    // The words' beginning and end, the middle left out.
    const qsizetype gap = shown.indexOf(QChar(0x2026));
    ASSERT_GT(gap, 10) << shown.toStdString();
    EXPECT_TRUE(whole.startsWith(shown.left(gap))) << shown.toStdString();
    EXPECT_TRUE(whole.endsWith(shown.mid(gap + 1))) << shown.toStdString();
    EXPECT_GT(shown.size() - gap - 1, 10) << shown.toStdString();
    EXPECT_LE(panel->fontMetrics().horizontalAdvance(shown), panel->contentsRect().width());
    EXPECT_GE(panel->contentsRect().height(), panel->fontMetrics().height());
    QHelpEvent hover(QEvent::ToolTip, panel->rect().center(), panel->mapToGlobal(panel->rect().center()));
    QApplication::sendEvent(panel, &hover);
    EXPECT_EQ(QToolTip::text(), whole);
    QToolTip::hideText();
}

// The programming window's line of whose values it shows, true while it stands: opened while the device is silent,
// its values are not read; a read of a few parameters makes them partly the device's; a read of them all makes
// them the device's. The port lost: they are the ones read before; the port back, they are still the ones read
// before the loss until a read brings some of them again.
TEST_F(CutSweepE2ETest, TheWindowsLineSaysWhoseValuesItShowsWhileItStands)
{
    StartWorld();
    ASSERT_FALSE(HasFatalFailure());
    // The detection read the device's software version: the values never read show none, that one is held.
    const QString notRead = QStringLiteral(
        "Not read from the device: the values never read show none, the others are the ones held before!");
    const QString partly = QStringLiteral("Partly read from the device: the values never read show none, the others not "
                                          "read are the ones held before!");
    const QString partlyHeld =
        QStringLiteral("Partly read from the device: the values not read are the ones held before!");
    const QString lost = QStringLiteral("The communication port is lost: the values shown are the ones read before!");
    const QString beforeLoss = QStringLiteral("The values shown are the ones read before the port was lost!");
    QStringList lines;
    Host->WithModelLocked([&] { Sim->CutAfter(0); });
    Dialogs->AnswerModal([&](TCustomForm* Form) {
        auto* window = dynamic_cast<THARTQelGenericPrgWForm*>(Form);
        if (!window)
            return mrCancel;
        const auto line = [&] { lines << window->StatusPanel(psp_DeviceStatus)->text(); };
        const auto idle = [&] { return WaitFor([&] { return Quiet() && window->isEnabled(); }); };
        EXPECT_TRUE(idle());
        line();
        // The device answers again: "Get" of two rows of the parameter list, then "Refresh".
        Host->WithModelLocked([&] { Sim->CutAfter(-1); });
        TParameters_Frame* list = window->Parameters_Frm();
        ShowPageOf(list);
        for (int row = 0; row < 2 && row < list->RowCount(); ++row)
            list->Row(row)->setCheckState(0, Qt::Checked);
        QTest::mouseClick(list->ParameterekLekerGomb(), Qt::LeftButton);
        EXPECT_TRUE(idle());
        line();
        QTest::mouseClick(window->DownloadDeviceSettingsFromDeviceGomb(), Qt::LeftButton);
        EXPECT_TRUE(idle());
        line();
        // The port pulled out, then back: the rows' "Get" again opens the port.
        Host->Vanish();
        QFile::remove(Link);
        EXPECT_TRUE(WaitFor([&] { return Node->IsFormDisabledAtModemError() && Quiet(); }));
        EXPECT_TRUE(Rescan->Tick());
        line();
        Host->Start();
        EXPECT_TRUE(QFile::link(Host->SlavePath(), Link));
        EXPECT_TRUE(Rescan->Tick());
        EXPECT_TRUE(WaitFor([&] { return !Node->IsFormDisabledAtModemError(); }));
        line();
        QTest::mouseClick(list->ParameterekLekerGomb(), Qt::LeftButton);
        EXPECT_TRUE(idle());
        line();
        QTest::mouseClick(window->DownloadDeviceSettingsFromDeviceGomb(), Qt::LeftButton);
        EXPECT_TRUE(idle());
        line();
        return mrOk;
    });
    Node->Action(QStringLiteral("Action_DeviceSettings"))->trigger();
    const QString device = QStringLiteral("Device is unlocked");
    EXPECT_EQ(lines, (QStringList{notRead, partly, device, lost, beforeLoss, partlyHeld, device}));
}

// A read of the echo map brings none of the settings: after the port came back, a good echo map "Get" leaves the
// line saying the values are the ones read before the loss, not that they were partly read.
TEST_F(CutSweepE2ETest, AnEchoMapGetAfterThePortCameBackDoesNotCallTheSettingsPartlyRead)
{
    StartWorld();
    ASSERT_FALSE(HasFatalFailure());
    const QString beforeLoss = QStringLiteral("The values shown are the ones read before the port was lost!");
    QStringList lines;
    bool echoRead = false;
    Dialogs->AnswerModal([&](TCustomForm* Form) {
        auto* window = dynamic_cast<TQelEchoMapFamilyPrgWForm*>(Form);
        if (!window)
            return mrCancel;
        const auto idle = [&] { return WaitFor([&] { return Quiet() && window->isEnabled(); }); };
        EXPECT_TRUE(idle());
        QTest::mouseClick(window->DownloadDeviceSettingsFromDeviceGomb(), Qt::LeftButton);
        EXPECT_TRUE(idle());
        EXPECT_EQ(window->StatusPanel(psp_DeviceStatus)->text(), QStringLiteral("Device is unlocked"));
        Host->Vanish();
        QFile::remove(Link);
        EXPECT_TRUE(WaitFor([&] { return Node->IsFormDisabledAtModemError() && Quiet(); }));
        EXPECT_TRUE(Rescan->Tick());
        Host->Start();
        EXPECT_TRUE(QFile::link(Host->SlavePath(), Link));
        EXPECT_TRUE(Rescan->Tick());
        EXPECT_TRUE(WaitFor([&] { return !Node->IsFormDisabledAtModemError(); }));
        lines << window->StatusPanel(psp_DeviceStatus)->text();
        Host->WithModelLocked([&] { Sim->ClearCommandLog(); });
        ShowPageOf(window->EchoMapFrm());
        QTest::mouseClick(window->EchoMapFrm()->GetGomb(), Qt::LeftButton);
        EXPECT_TRUE(idle());
        Host->WithModelLocked([&] { echoRead = !Sim->CommandLog().empty(); });
        lines << window->StatusPanel(psp_DeviceStatus)->text();
        return mrOk;
    });
    Node->Action(QStringLiteral("Action_DeviceSettings"))->trigger();
    EXPECT_TRUE(echoRead);
    EXPECT_EQ(lines, (QStringList{beforeLoss, beforeLoss}));
}

// The port pulled out and back under the programming window, then a good "Send": the window's values are the
// device's again (it holds what was written, and the rest as read before the loss), and its line no longer speaks of
// the loss. Before, "The values shown are the ones read before the port was lost!" stood on until "Refresh".
TEST_F(CutSweepE2ETest, AGoodSendAfterThePortCameBackEndsTheLinesWordsOfTheLoss)
{
    StartWorld();
    ASSERT_FALSE(HasFatalFailure());
    QStringList lines;
    QString outcome;
    Dialogs->AnswerModal([&](TCustomForm* Form) {
        auto* window = dynamic_cast<THARTQelGenericPrgWForm*>(Form);
        if (!window)
            return mrCancel;
        PrgWindow = window;
        const auto idle = [&] { return WaitFor([&] { return Quiet() && window->isEnabled(); }); };
        EXPECT_TRUE(idle());
        Host->Vanish();
        QFile::remove(Link);
        EXPECT_TRUE(WaitFor([&] { return Node->IsFormDisabledAtModemError() && Quiet(); }));
        EXPECT_TRUE(Rescan->Tick());
        Host->Start();
        EXPECT_TRUE(QFile::link(Host->SlavePath(), Link));
        EXPECT_TRUE(Rescan->Tick());
        EXPECT_TRUE(WaitFor([&] { return !Node->IsFormDisabledAtModemError(); }));
        lines << window->StatusPanel(psp_DeviceStatus)->text();
        QString why;
        EXPECT_TRUE(EditParameterFields(1, why)) << why.toStdString();
        auto* send = window->findChild<QPushButton*>(QStringLiteral("MentesGomb"));
        EXPECT_TRUE(send && send->isEnabled());
        if (send)
            QTest::mouseClick(send, Qt::LeftButton);
        EXPECT_TRUE(idle());
        outcome = window->OutcomeLine()->text();
        lines << window->StatusPanel(psp_DeviceStatus)->text();
        return mrOk;
    });
    Node->Action(QStringLiteral("Action_DeviceSettings"))->trigger();
    EXPECT_TRUE(outcome.startsWith(QLatin1String("The settings were written into the device"))) << outcome.toStdString();
    EXPECT_EQ(lines, (QStringList{QStringLiteral("The values shown are the ones read before the port was lost!"),
                                  QStringLiteral("Device is unlocked")}));
}

// The port lost under the programming window, then a settings file loaded into it: the values the file brought
// were never read from the device, and the window's line says so of the edits not sent.
TEST_F(CutSweepE2ETest, AFileLoadedAfterTheLossIsNotCalledReadBefore)
{
    StartWorld();
    ASSERT_FALSE(HasFatalFailure());
    QString why;
    QStringList lines;
    Dialogs->AnswerModal([&](TCustomForm* Form) {
        auto* window = dynamic_cast<THARTQelGenericPrgWForm*>(Form);
        if (!window)
            return mrCancel;
        PrgWindow = window;
        EXPECT_TRUE(WaitFor([&] { return Quiet() && window->isEnabled(); }));
        EXPECT_TRUE(SettingsFileWithThreeChanges(*this, why)) << why.toStdString();
        Host->Vanish();
        QFile::remove(Link);
        EXPECT_TRUE(WaitFor([&] { return Node->IsFormDisabledAtModemError() && Quiet(); }));
        lines << window->StatusPanel(psp_DeviceStatus)->text();
        Dialogs->File = SettingsFile;
        QTest::mouseClick(window->LoadDeviceSettingsFromFileGomb(), Qt::LeftButton);
        EXPECT_TRUE(WaitFor([&] { return Quiet() && window->isEnabled(); }));
        EXPECT_FALSE(window->UnsentParameterEdits().empty());
        lines << window->StatusPanel(psp_DeviceStatus)->text();
        return mrOk;
    });
    Node->Action(QStringLiteral("Action_DeviceSettings"))->trigger();
    EXPECT_EQ(lines, (QStringList{QStringLiteral("The communication port is lost: the values shown are the ones read "
                                                 "before!"),
                                  QStringLiteral("The communication port is lost: the values shown are the ones read "
                                                 "before, apart from the edits not sent!")}));
}

// The echo diagram's offset row applied, its write cut before the device kept its parameters; then the diagram
// closed and its question answered No. The row gives the user's values up and shows the device's again, as the
// parameters hold them; before, the values typed stayed in the parameters as if written, and the diagram closed
// without a question, showing them.
TEST_F(CutSweepE2ETest, AnOffsetRowNotWrittenShowsTheDevicesValuesAfterNo)
{
    Case = {"y320", 0x000320, pnPath};
    TBatch batch = EchoDiagramOffsetApply();
    const auto prepare = batch.Prepare;
    const auto read = batch.Read;
    // The device's values before the write, which it keeps: the write's remote session was not closed.
    std::map<int, double> held;
    std::map<int, double> shown;
    QStringList asked;
    batch.Prepare = [&](CutSweepE2ETest& Sweep, QString& Why) {
        Sweep.Host->WithModelLocked([&] {
            for (int number : {4, 5})
                held[number] = static_cast<TSimQelDevice*>(Sweep.Sim.get())->Parameter(Byte(number))->Value;
        });
        return prepare(Sweep, Why);
    };
    batch.Read = [&](CutSweepE2ETest& Sweep, TRun& Run) {
        read(Sweep, Run);
        QPointer<TY320EchoListMapWForm> diagram = EchoDiagramOf(Sweep);
        ASSERT_TRUE(diagram);
        Sweep.Dialogs->Clear();
        Sweep.Dialogs->AnswerMessage(mrNo);
        diagram->close();
        QApplication::processEvents();
        asked = Sweep.Dialogs->MessageTexts();
        Sweep.Dialogs->Clear();
        ASSERT_TRUE(diagram);
        for (const auto& [number, name] : {std::pair{4, "DevP04ParamValueSPE"}, std::pair{5, "DevP05ParamValueSPE"}})
            if (auto* spin = diagram->findChild<TMySpinEdit*>(QLatin1String(name)))
                shown[number] = double(spin->Value());
    };
    const TRun run = RunOnce(batch, 3, ckSilence);
    ASSERT_TRUE(run.Ended);
    EXPECT_EQ(run.Named, (std::set<QString>{"P04", "P05", "P34"})) << run.Outcome.toStdString();
    // The question names what its "Yes" writes: the row's parameters.
    EXPECT_EQ(asked, QStringList{QStringLiteral("The settings changed: P04, P05, P34\r\nDownload the new settings "
                                                "(parameters) into the device?")});
    ASSERT_EQ(shown.size(), 2U);
    for (const auto& [number, value] : shown)
        EXPECT_NEAR(value, held[number], 0.0005) << "P" << number << " shown";
}

} // namespace CutSweepE2ETestFile
