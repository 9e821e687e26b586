// Every save the windows offer, refused by the system: through the program's own windows against the simulator
// (the main window on the simulated modem, a network detected), each window's actions are swept, every save dialog
// is answered with a file the system will not let be written, and the message shown must name that file (its full
// path) and the system's own reason, while nothing on the disk changes.
//
// The refusals hold for the superuser too, as the suite may run as root (where permission bits refuse nothing):
// - a folder that is a file ("Not a directory");
// - a folder under /proc, where no file can be made;
// - a read-only folder: /sys, where no file can be made by anyone (its reason, taken from the system by a probe,
//   is "Permission denied", or "Read-only file system" where /sys is mounted read-only);
// - an existing file, overwritten as the user agreed, under a file size limit of 16 bytes ("File too large", the
//   limit binds the superuser too): the old file must stay byte for byte, and no temporary file is left beside it.
//
// The saves are found from the windows themselves: an action is a save when its trigger raised a save dialog. The
// sweep prints each window's saves with their kind of file, and each family's windows must reach the kinds that
// family writes.
#include "MainWindowE2ESupport.h"

#include "drivers/DevGeneric.h"
#include "hart/BaseHARTNetwork.h"
#include "progwindows/HARTQelGenTrendWinForms.h"
#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/NodeokList.h"
#include "sim/MUT847Modem.h"
#include "sim/PtyHost.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimHartNetwork.h"
#include "support/ActionSweep.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"
#include "transport/ComEngine.h"
#include "transport/CommPortListHolder.h"
#include "trends/TrendArchive.h"
#include "trends/ui/GenDeviceStatusANDErrorForms.h"
#include "trends/ui/GenMarkersForms.h"
#include "trends/ui/GenTrendWinForms.h"
#include "trends/ui/RecordingSettingsForms.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <unistd.h>
#include <vector>

namespace RefusedSaveSweepE2ETestFile {

namespace {

enum class TRefusalKind { FolderIsAFile, UnderProc, ReadOnlyFolder, ExistingFileKept };

constexpr TRefusalKind AllRefusalKinds[] = {TRefusalKind::FolderIsAFile, TRefusalKind::UnderProc,
                                            TRefusalKind::ReadOnlyFolder, TRefusalKind::ExistingFileKept};

const char* RefusalKindName(TRefusalKind Kind)
{
    switch (Kind) {
    case TRefusalKind::FolderIsAFile: return "a folder that is a file";
    case TRefusalKind::UnderProc: return "a folder under /proc";
    case TRefusalKind::ReadOnlyFolder: return "a read-only folder (/sys)";
    case TRefusalKind::ExistingFileKept: return "an existing file under a file size limit";
    }
    return "";
}

// What the system says when a new file is made in Folder: empty when it can be made (the probe is removed again).
QString SystemReasonToMakeAFileIn(const QString& Folder)
{
    const QByteArray probe = QFile::encodeName(QDir(Folder).filePath(QStringLiteral(".tarox-probe-%1").arg(::getpid())));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.constData());
        return {};
    }
    return QString::fromLocal8Bit(std::strerror(errno));
}

// One refused save: where the dialog's answer points, what the system says, and what the disk held before.
class TRefusedTarget
{
public:
    static constexpr const char OldBytes[] = "the user's old file, which a failed save must leave as it was\n";

    TRefusedTarget(TRefusalKind Kind, const QString& Scratch) : FKind(Kind)
    {
        const QString name = QStringLiteral("refused-%1").arg(::getpid());
        switch (Kind) {
        case TRefusalKind::FolderIsAFile: {
            const QString plain = QDir(Scratch).filePath(QStringLiteral("plain"));
            WriteBytes(plain, "a file, not a folder");
            FFolder = plain;
            FReason = QString::fromLocal8Bit(std::strerror(ENOTDIR));
            break;
        }
        case TRefusalKind::UnderProc:
            FFolder = QStringLiteral("/proc");
            FReason = SystemReasonToMakeAFileIn(FFolder);
            break;
        case TRefusalKind::ReadOnlyFolder:
            FFolder = QStringLiteral("/sys");
            FReason = SystemReasonToMakeAFileIn(FFolder);
            break;
        case TRefusalKind::ExistingFileKept:
            FFolder = QDir(Scratch).filePath(QStringLiteral("kept"));
            QDir().mkpath(FFolder);
            FReason = QString::fromLocal8Bit(std::strerror(EFBIG));
            break;
        }
        FBase = QDir(FFolder).filePath(name);
    }

    TRefusalKind Kind() const { return FKind; }
    // The name the dialog answers for a file of the extension (no dot).
    QString Answer(const QString& Ext) const { return FBase + QLatin1Char('.') + Ext; }
    // Before the refusal is in force: the kept file of the extension written as the user's old file.
    void Prepare(const QString& Ext)
    {
        if (FKind != TRefusalKind::ExistingFileKept)
            return;
        WriteBytes(Answer(Ext), OldBytes);
        FBefore = Listing();
    }
    // What the folder holds now is what must stay (a file the program itself wrote first).
    void KeepAsItIsNow() { FBefore = Listing(); }
    // The name as the program may have changed its extension: the folder and the name without it.
    const QString& Base() const { return FBase; }
    const QString& Reason() const { return FReason; }
    const QString& Folder() const { return FFolder; }
    // The refusal in force while the save runs.
    std::unique_ptr<TFileSizeLimit> Enforce() const
    {
        return FKind == TRefusalKind::ExistingFileKept ? std::make_unique<TFileSizeLimit>(16) : nullptr;
    }
    // What changed on the disk: empty when nothing did.
    QString Changed() const
    {
        if (FKind != TRefusalKind::ExistingFileKept)
            return QFileInfo::exists(FFolder) && !QFileInfo(FFolder).isDir() && ReadBytes(FFolder) != "a file, not a folder"
                       ? QStringLiteral("the file in place of the folder changed")
                       : QString();
        const QString now = Listing();
        return now == FBefore ? QString() : QStringLiteral("the folder held\n%1\nand holds\n%2").arg(FBefore, now);
    }

private:
    static void WriteBytes(const QString& Path, const QByteArray& Bytes)
    {
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << Path.toStdString();
        file.write(Bytes);
    }
    static QByteArray ReadBytes(const QString& Path)
    {
        QFile file(Path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Every file of the folder with its bytes.
    QString Listing() const
    {
        QStringList lines;
        for (const QFileInfo& file : QDir(FFolder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
            lines << file.fileName() + QStringLiteral(": ") + QString::fromUtf8(ReadBytes(file.filePath()).toHex());
        return lines.join(QLatin1Char('\n'));
    }

    TRefusalKind FKind;
    QString FFolder;
    QString FBase;
    QString FReason;
    QString FBefore;
};

// One save found: the window, the action that raised the save dialog, and the kind of file the dialog was for.
struct TFoundSave
{
    QString Window;
    QString Action;
    QString Kind;
    QString Title;
};

class RefusedSaveSweepE2ETest : public ::testing::Test
{
protected:
    static bool WaitFor(const std::function<bool()>& Condition) { return WaitUntil(Condition); }

    void SetUp() override { RegisterTheProgramsDeviceWindows(); }

    void TearDown() override
    {
        Window.reset();
        Host.Stop();
    }

    void Start(const std::vector<const char*>& Families)
    {
        Byte address = 1;
        for (const char* family : Families) {
            Sims.push_back(CreateSimHartDevice(QString::fromLatin1(family), address, 0x000300 + address));
            ASSERT_NE(Sims.back(), nullptr) << family;
            Line.Attach(Sims.back().get());
            ++address;
        }
        Modem.AttachHartModel(&Line);
        Host.SetModel(&Modem);
        Host.Start();
        Port = Host.PortPath();
        Window = CreateOwned<TTarox2_MainForm>(nullptr, SimulatorMainFormOptions(Dir, Dir.filePath("settings.ini"), {Port}));
        SetQuickScanDefaults(Window.get(), 1, Byte(Families.size()));
        Window->show();
        AnswerAddNetworkWithPort(Dialogs, Window.get(), Port, WaitFor);
        ASSERT_TRUE(Window->AddNetwork());
        ASSERT_NE(Node(), nullptr);
        Node()->Action(QStringLiteral("Action_DeviceDetecting"))->trigger();
        ASSERT_TRUE(WaitFor([this] { return Idle(); }));
        ASSERT_EQ(Node()->RowCount(), int(Families.size()));
    }

    TNodeListForm* Node() const { return Window->GetNodeItem(0)->FNodeForm; }
    THARTNetwork* Net() const { return Node()->HartNetwork(); }
    TDev_HartGeneric* Device(int Index) const { return dynamic_cast<TDev_HartGeneric*>(Net()->GetDevice_(Byte(Index))); }
    bool Idle() const
    {
        return !Net()->GetDetectingIsProgress() && Net()->GetSystemStatus() == sys_stat_IDLE
               && Net()->ComEngine()->ComState() == cst_IDLE && Node()->isEnabled();
    }

    // The dialogs a refused save meets: its save dialog answered with the refused file, the question before an
    // existing file is overwritten answered Yes, every other question with its cancel button, an open dialog and a
    // form cancelled.
    void AnswerWith(TRefusedTarget* Target)
    {
        TScriptedDialogs::TAnswersOfOthers answers;
        answers.Message = [](const TMessageDlgRequest& Request) {
            if (Request.Msg.startsWith(OverwriteFileQuestion(QString()).left(12)) && Request.Buttons.Contains(mbYes))
                return mrYes;
            return ModalResultOf(CancelMsgDlgButton(Request.Buttons));
        };
        answers.File = [Target](const TFileDialogRequest& Request) -> QString {
            if (Request.Kind != fdkSave)
                return {};
            return Target->Answer(FileDialogKind(Request).isEmpty() ? QStringLiteral("dat") : FileDialogKind(Request));
        };
        answers.Modal = [](TCustomForm*) { return mrCancel; };
        Dialogs.AnswerOthersWith(std::move(answers));
    }

    // What one trigger of a save showed: the messages, and the window's own texts (a status line).
    struct TSeen
    {
        bool SaveDialog = false;
        QString Kind;
        QString Title;
        QStringList Texts;
    };
    TSeen SeenSince(std::size_t Mark, QWidget* Swept) const
    {
        TSeen seen;
        for (std::size_t i = Mark; i < Dialogs.Shown().size(); ++i) {
            const TShownDialog& shown = Dialogs.Shown()[i];
            if (shown.Kind == sdkSaveFile && !seen.SaveDialog) {
                seen.SaveDialog = true;
                seen.Title = shown.Caption;
                seen.Kind = QFileInfo(shown.AnswerFileName).suffix().toLower();
            }
            if (shown.Kind == sdkMessage)
                seen.Texts << shown.Msg;
        }
        if (Swept)
            seen.Texts << SweptWindowState(Swept).split(QLatin1Char('\n'));
        return seen;
    }

    // Checks one refused save: a text names the file and the system's reason, and the disk is as it was.
    static void ExpectTold(const TSeen& Seen, const TRefusedTarget& Target, const QString& Where)
    {
        bool told = false;
        for (const QString& text : Seen.Texts)
            told = told || (text.contains(Target.Base()) && text.contains(Target.Reason()));
        EXPECT_TRUE(told) << Where.toStdString() << " into " << RefusalKindName(Target.Kind())
                          << ": no message names \"" << Target.Base().toStdString() << ".*\" and \""
                          << Target.Reason().toStdString() << "\"; shown:\n"
                          << Seen.Texts.filter(QStringLiteral("\"")).join(QLatin1Char('\n')).toStdString();
        const QString changed = Target.Changed();
        EXPECT_TRUE(changed.isEmpty()) << Where.toStdString() << ": " << changed.toStdString();
    }

    // Sweeps the window's actions with the first refusal, takes those that raised a save dialog as its saves, and
    // walks each again with every other refusal. Prepare (when given) runs before each trigger.
    std::vector<TFoundSave> SweepSaves(QWidget* Swept, const QString& Label, std::function<void(const QString&)> Prepare = {})
    {
        std::vector<TFoundSave> found;
        QTemporaryDir scratch;
        TActionSweep sweep(Dialogs, scratch.path());
        sweep.WaitQuiet = [this] { return WaitFor([this] { return Idle() || Net()->GetPollingStateIsProgress(); }); };
        // The window's actions that may write a file, by their own names and captions; among them the saves are
        // those that raise a save dialog.
        sweep.Only = [](const QString& Name) {
            static const QRegularExpression mayWrite(QStringLiteral("save|file|export|append|archive|record|trend"),
                                                     QRegularExpression::CaseInsensitiveOption);
            return mayWrite.match(Name).hasMatch();
        };
        auto first = std::make_unique<TRefusedTarget>(AllRefusalKinds[0], scratch.path());
        TRefusedTarget* target = first.get();
        AnswerWith(target);
        std::size_t mark = Dialogs.Shown().size();
        std::unique_ptr<TFileSizeLimit> limit;
        QString current;
        const auto ended = [&] {
            if (current.isEmpty())
                return;
            const TSeen seen = SeenSince(mark, Swept);
            if (seen.SaveDialog) {
                found.push_back({Label, current, seen.Kind, seen.Title});
                ExpectTold(seen, *target, Label + QStringLiteral(": ") + current);
            }
            current.clear();
        };
        sweep.BeforeTrigger = [&](const QString& Name) {
            ended();
            if (Prepare)
                Prepare(Name);
            current = Name;
            mark = Dialogs.Shown().size();
        };
        // Every page of the window's page controls in turn: a save button shows on its own page.
        sweep.Sweep(Swept, Label);
        for (QTabWidget* tabs : Swept->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i) {
                ShowPageOf(tabs->widget(i));
                tabs->setCurrentIndex(i);
                sweep.Sweep(Swept, Label);
            }
        ended();
        for (TRefusalKind kind : AllRefusalKinds) {
            if (kind == AllRefusalKinds[0])
                continue;
            for (const TFoundSave& save : found) {
                if (save.Window != Label)
                    continue;
                TRefusedTarget again(kind, scratch.path());
                again.Prepare(save.Kind);
                target = &again;
                AnswerWith(target);
                const std::size_t before = Dialogs.Shown().size();
                sweep.BeforeTrigger = [&](const QString& Name) {
                    if (Prepare)
                        Prepare(Name);
                    limit = again.Enforce();
                };
                // Found on whichever page of the window shows it.
                bool triggered = sweep.TriggerNamed(Swept, Label, save.Action);
                for (QTabWidget* tabs : Swept->findChildren<QTabWidget*>())
                    for (int i = 0; i < tabs->count() && !triggered; ++i) {
                        ShowPageOf(tabs->widget(i));
                        tabs->setCurrentIndex(i);
                        triggered = sweep.TriggerNamed(Swept, Label, save.Action);
                    }
                limit.reset();
                EXPECT_TRUE(triggered) << save.Action.toStdString() << " is not offered again";
                const TSeen seen = SeenSince(before, Swept);
                EXPECT_TRUE(seen.SaveDialog) << save.Action.toStdString() << " raised no save dialog again";
                ExpectTold(seen, again, Label + QStringLiteral(": ") + save.Action);
            }
        }
        // The file size limit stands only while a save runs: the first sweep's saves met no such limit, so the kept
        // file's refusal above is also each save's first.
        target = nullptr;
        Dialogs.AnswerOthersWith({});
        for (const TFoundSave& save : found)
            std::cout << "save: " << save.Window.toStdString() << ": " << save.Action.toStdString() << " -> ."
                      << save.Kind.toStdString() << " (\"" << save.Title.toStdString() << "\")" << std::endl;
        return found;
    }

    // Opens the programming window of the row as the user does ("Device Settings"); Script works it while it shows.
    void WithProgrammingWindow(int Row, const std::function<void(TCustomForm*)>& Script)
    {
        bool opened = false;
        Dialogs.AnswerModal([&](TCustomForm* form) {
            opened = true;
            EXPECT_TRUE(WaitFor([this] { return Idle(); }));
            Script(form);
            return mrOk;
        });
        Node()->SelectRow(Row);
        QAction* settings = Node()->Action(QStringLiteral("Action_DeviceSettings"));
        ASSERT_TRUE(settings->isEnabled());
        settings->trigger();
        EXPECT_TRUE(opened);
        EXPECT_TRUE(WaitFor([this] { return Idle(); }));
    }

    static std::set<QString> KindsOf(const std::vector<TFoundSave>& Found)
    {
        std::set<QString> kinds;
        for (const TFoundSave& save : Found)
            kinds.insert(save.Kind);
        return kinds;
    }

    QTemporaryDir Dir;
    std::vector<std::unique_ptr<TSimHartDevice>> Sims;
    TSimHartNetwork Line;
    TSimMUT847Modem Modem;
    TPtyHost Host;
    QString Port;
    TScriptedDialogs Dialogs;
    TOwnedPtr<TTarox2_MainForm> Window;
};

std::string Joined(const std::set<QString>& Kinds)
{
    QStringList list(Kinds.begin(), Kinds.end());
    return list.join(QStringLiteral(", ")).toStdString();
}

// ---------------------------------------------------------------------------------------------------------

struct TFamilyCase
{
    const char* Family;
    // The kinds of file (by extension) its programming window must be found to save.
    std::vector<const char*> Kinds;
};

void PrintTo(const TFamilyCase& Case, std::ostream* Out)
{
    *Out << Case.Family;
}

class RefusedSaveFamilySweepE2ETest : public RefusedSaveSweepE2ETest, public ::testing::WithParamInterface<TFamilyCase>
{};

// Every save of the family's programming window, refused four ways: each names its file and the system's reason.
TEST_P(RefusedSaveFamilySweepE2ETest, EverySaveOfTheProgrammingWindowNamesTheFileAndTheSystemsReason)
{
    ASSERT_NO_FATAL_FAILURE(Start({GetParam().Family}));
    std::vector<TFoundSave> found;
    WithProgrammingWindow(0, [&](TCustomForm* form) {
        found = SweepSaves(form, QStringLiteral("Programming window"));
    });
    const std::set<QString> kinds = KindsOf(found);
    std::cout << GetParam().Family << ": kinds saved: " << Joined(kinds) << "; refusals:";
    for (TRefusalKind kind : AllRefusalKinds)
        std::cout << " [" << RefusalKindName(kind) << "]";
    std::cout << std::endl;
    for (const char* kind : GetParam().Kinds)
        EXPECT_TRUE(kinds.count(QString::fromLatin1(kind))) << "no save of ." << kind << " was reached";
}

INSTANTIATE_TEST_SUITE_P(Families, RefusedSaveFamilySweepE2ETest,
                         ::testing::Values(TFamilyCase{"ln330", {"par"}}, TFamilyCase{"tm450", {"par"}},
                                           TFamilyCase{"y320", {"par"}}),
                         [](const ::testing::TestParamInfo<TFamilyCase>& Info) {
                             return std::string(Info.param.Family);
                         });

// The node window's log: "Save to file" and the automatic appending, refused four ways.
TEST_F(RefusedSaveSweepE2ETest, EverySaveOfTheLogWindowNamesTheFileAndTheSystemsReason)
{
    ASSERT_NO_FATAL_FAILURE(Start({"ln330"}));
    Node()->Action(QStringLiteral("Action_LogWindowOnOff"))->trigger();
    QWidget* log = Node()->LogForm();
    ASSERT_TRUE(log && log->isVisible());
    const std::vector<TFoundSave> found = SweepSaves(log, QStringLiteral("Log window"));
    EXPECT_TRUE(KindsOf(found).count(QStringLiteral("txt"))) << "no save of the log was reached";
}

// The trend window's "Save Trend" and its recording into an archive chosen in its settings dialog, refused four ways:
// the archive is named with the system's reason, never a lack of space nor a folder "not there".
TEST_F(RefusedSaveSweepE2ETest, TheTrendsSaveAndRecordingNameTheArchiveAndTheSystemsReason)
{
    ASSERT_NO_FATAL_FAILURE(Start({"ln330"}));
    Node()->SelectRow(0);
    Node()->Action(QStringLiteral("Action_TrendWindowOn"))->trigger();
    auto* trend = dynamic_cast<TGenTrendWindow*>(Device(0)->DeviceTrendWin());
    ASSERT_NE(trend, nullptr);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Net()->DevicePollingOn_ONECycle());
        ASSERT_TRUE(WaitFor([this] { return Idle(); }));
    }
    ASSERT_FALSE(trend->IsTrendEmpty());
    QAction* start = nullptr;
    QAction* save = nullptr;
    for (QAction* entry : trend->PopupMenu()->actions()) {
        const QString text = entry->text().remove(QLatin1Char('&'));
        if (text == QLatin1String("Save Trend"))
            save = entry;
        if (entry->menu() && text == QLatin1String("Recording"))
            for (QAction* sub : entry->menu()->actions())
                if (sub->text().remove(QLatin1Char('&')) == QLatin1String("Start"))
                    start = sub;
    }
    ASSERT_TRUE(start && save);
    QTemporaryDir scratch;
    for (TRefusalKind kind : AllRefusalKinds) {
        for (QAction* action : {save, start}) {
            TRefusedTarget target(kind, scratch.path());
            target.Prepare(QStringLiteral("csv"));
            AnswerWith(&target);
            const std::size_t mark = Dialogs.Shown().size();
            // The archive chosen through the settings dialog's "Browse...", answered by the save dialog.
            Dialogs.AnswerModal([](TCustomForm* Form) {
                Form->findChild<QPushButton*>(QStringLiteral("BrowseButton"))->click();
                Form->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
                return mrNone;
            });
            trend->ArchiveSettings();
            if (kind == TRefusalKind::ExistingFileKept) {
                // An archive of its own kind, which the save or the recording adds to: written by a good Save Trend
                // first, a set polled since. It must stay as it was.
                QFile::remove(target.Base() + QStringLiteral(".csv"));
                save->trigger();
                ASSERT_TRUE(QFileInfo::exists(target.Base() + QStringLiteral(".csv")));
                ASSERT_TRUE(Net()->DevicePollingOn_ONECycle());
                ASSERT_TRUE(WaitFor([this] { return Idle(); }));
                target.KeepAsItIsNow();
            }
            {
                const std::unique_ptr<TFileSizeLimit> limit = target.Enforce();
                action->trigger();
                QApplication::processEvents();
                if (action == start && trend->Archive()->RecordingOn()) {
                    // The kept archive opens as it is: the recording's first write is the save refused.
                    ASSERT_TRUE(Net()->DevicePollingOn_ONECycle());
                    ASSERT_TRUE(WaitFor([this] { return Idle(); }));
                }
            }
            EXPECT_FALSE(trend->Archive()->RecordingOn());
            const TSeen seen = SeenSince(mark, trend);
            EXPECT_TRUE(seen.SaveDialog) << "the archive's Browse raised no save dialog";
            ExpectTold(seen, target, action->text().remove(QLatin1Char('&')));
        }
    }
    std::cout << "save: Trend window: Save Trend, Recording > Start -> .csv (the archive)" << std::endl;
    Dialogs.AnswerOthersWith({});
}

// The TM450's markers window: "Save to file..." of the status records its status reads brought, refused four ways.
TEST_F(RefusedSaveSweepE2ETest, TheMarkersSaveNamesTheFileAndTheSystemsReason)
{
    ASSERT_NO_FATAL_FAILURE(Start({"tm450"}));
    Device(0)->ShowDevMarkersWin();
    auto* markers = dynamic_cast<TGenMarkersForm*>(Device(0)->MarkersWin());
    ASSERT_NE(markers, nullptr);
    // The device's status, read as its window opens: its records are what the markers window saves.
    Device(0)->ShowDevStatusWin();
    ASSERT_TRUE(WaitFor([this] { return Idle(); }));
    auto* status = dynamic_cast<TGenDeviceStatusANDErrorForm*>(Device(0)->DeviceStatusWin());
    ASSERT_NE(status, nullptr);
    status->DoRefreshEvent();
    ASSERT_TRUE(WaitFor([this] { return Idle(); }));
    ASSERT_GT(markers->RecordCount(), 0);
    const std::vector<TFoundSave> found = SweepSaves(markers, QStringLiteral("Markers window"), [&](const QString&) {
        if (markers->RecordCount() == 0) {
            status->DoRefreshEvent();
            EXPECT_TRUE(WaitFor([this] { return Idle(); }));
        }
    });
    status->close();
    EXPECT_TRUE(KindsOf(found).count(QStringLiteral("dat"))) << "no save of the markers was reached";
}

// The TM450's recording, its file chosen with "Browse..." and started with "Start Recording", refused four ways: the
// recording does not start, and the file is named with the system's reason.
TEST_F(RefusedSaveSweepE2ETest, TheRecordingsStartNamesTheFileAndTheSystemsReason)
{
    ASSERT_NO_FATAL_FAILURE(Start({"tm450"}));
    QTemporaryDir scratch;
    for (TRefusalKind kind : AllRefusalKinds) {
        TRefusedTarget target(kind, scratch.path());
        target.Prepare(QStringLiteral("dat"));
        AnswerWith(&target);
        const std::size_t mark = Dialogs.Shown().size();
        bool started = true;
        TSeen seen;
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            auto* settings = dynamic_cast<TRecordingSettingsForm*>(Form);
            if (!settings)
                return mrCancel;
            settings->SetTimersDrivenByHand(true);
            settings->findChild<QPushButton*>(QStringLiteral("BrowseGomb"))->click();
            {
                const std::unique_ptr<TFileSizeLimit> limit = target.Enforce();
                settings->findChild<QPushButton*>(QStringLiteral("StartGomb"))->click();
            }
            started = settings->RecordingReally() || Net()->RecordingIsProgress();
            seen = SeenSince(mark, settings);
            return mrCancel;
        });
        Node()->SelectRow(0);
        Node()->PopupMenuOpening();
        QAction* recording = Node()->Action(QStringLiteral("Action_DeviceRecording"));
        ASSERT_TRUE(recording->isVisible() && recording->isEnabled());
        recording->trigger();
        ASSERT_TRUE(WaitFor([this] { return Idle(); }));
        EXPECT_FALSE(started) << RefusalKindName(kind);
        EXPECT_TRUE(seen.SaveDialog) << "the recording's Browse raised no save dialog";
        ExpectTold(seen, target, QStringLiteral("Start Recording"));
    }
    std::cout << "save: Recording window: Browse..., Start Recording -> .dat (the recording file)" << std::endl;
    Dialogs.AnswerOthersWith({});
}

} // namespace

} // namespace RefusedSaveSweepE2ETestFile
