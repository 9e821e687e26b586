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
//   limit binds the superuser too): the old file must stay byte for byte, and no temporary file is left beside it;
// - a new file under the same limit: it can be made but not filled, and nothing half-made may stay in its folder.
//
// The saves are found from the windows themselves: an action is a save when its trigger raised a save dialog; each
// kind of file its dialog offers (the parameter file's ".par", ".txt" and ".csv", say) is refused in every way. The
// sweep prints each window's saves with their kinds of file, and each window must reach the kinds it writes.
#include "MainWindowE2ESupport.h"

#include "drivers/DevGeneric.h"
#include "hart/BaseHARTNetwork.h"
#include "hart/HARTGeneric.h"
#include "parameters/ParameterSaveAndLoaders.h"
#include "progwindows/HARTQelGenTrendWinForms.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/TM450ServiceSettingsModifyForms.h"
#include "shell/DeviceParameterEditorAndViewerForms.h"
#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/NodeokList.h"
#include "sim/MUT847Modem.h"
#include "sim/PtyHost.h"
#include "sim/SimQelDevice.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimHartNetwork.h"
#include "support/ActionSweep.h"
#include "support/FileSizeLimit.h"
#include "support/ParameterValuesRead.h"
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

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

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

enum class TRefusalKind { FolderIsAFile, UnderProc, ReadOnlyFolder, ExistingFileKept, NewFileTooLarge };

constexpr TRefusalKind AllRefusalKinds[] = {TRefusalKind::FolderIsAFile, TRefusalKind::UnderProc,
                                            TRefusalKind::ReadOnlyFolder, TRefusalKind::ExistingFileKept,
                                            TRefusalKind::NewFileTooLarge};

const char* RefusalKindName(TRefusalKind Kind)
{
    switch (Kind) {
    case TRefusalKind::FolderIsAFile: return "a folder that is a file";
    case TRefusalKind::UnderProc: return "a folder under /proc";
    case TRefusalKind::ReadOnlyFolder: return "a read-only folder (/sys)";
    case TRefusalKind::ExistingFileKept: return "an existing file under a file size limit";
    case TRefusalKind::NewFileTooLarge: return "a new file under a file size limit";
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
        case TRefusalKind::NewFileTooLarge:
            FFolder = QDir(Scratch).filePath(QStringLiteral("new"));
            QDir().mkpath(FFolder);
            FReason = QString::fromLocal8Bit(std::strerror(EFBIG));
            break;
        }
        FBase = QDir(FFolder).filePath(name);
        if (Kind == TRefusalKind::NewFileTooLarge) {
            // No file of the save's name is there before it.
            for (const QFileInfo& file : QDir(FFolder).entryInfoList({name + QStringLiteral(".*")}, QDir::Files))
                QFile::remove(file.filePath());
            FBefore = Listing();
        }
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
        return LimitsTheSize() ? std::make_unique<TFileSizeLimit>(16) : nullptr;
    }
    // What changed on the disk: empty when nothing did.
    QString Changed() const
    {
        if (!LimitsTheSize())
            return QFileInfo::exists(FFolder) && !QFileInfo(FFolder).isDir() && ReadBytes(FFolder) != "a file, not a folder"
                       ? QStringLiteral("the file in place of the folder changed")
                       : QString();
        const QString now = Listing();
        return now == FBefore ? QString() : QStringLiteral("the folder held\n%1\nand holds\n%2").arg(FBefore, now);
    }

private:
    bool LimitsTheSize() const
    {
        return FKind == TRefusalKind::ExistingFileKept || FKind == TRefusalKind::NewFileTooLarge;
    }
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
    // Every kind of file the save dialog offers, its own kind first; each was refused in every way.
    QStringList Kinds;
};

// The kinds of file a save dialog's filter offers by extension, Kind (the one the dialog is for) first.
QStringList OfferedKinds(const QString& Filter, const QString& Kind)
{
    QStringList kinds{Kind};
    for (const QStringList& extensions : FileDialogFilterExtensions(Filter))
        for (const QString& extension : extensions)
            if (!kinds.contains(extension))
                kinds << extension;
    return kinds;
}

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
            // A linearisation table to read into the windows' lists, and to save from there.
            if (auto* qel = dynamic_cast<TSimQelDevice*>(Sims.back().get()); qel && qel->Linearisation().Pairs.empty())
                qel->Linearisation().Pairs = {{1.0F, 10.0F}, {2.0F, 20.0F}, {3.0F, 30.0F}};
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

    // The dialogs a refused save meets: its save dialog answered with the refused file (of the kind Kind, else of
    // the kind the dialog is for), the question before an existing file is overwritten answered Yes, every other
    // question with its cancel button, an open dialog and a form cancelled.
    void AnswerWith(TRefusedTarget* Target, const QString& Kind = QString())
    {
        TScriptedDialogs::TAnswersOfOthers answers;
        answers.Message = [](const TMessageDlgRequest& Request) {
            if (Request.Msg.startsWith(OverwriteFileQuestion(QString()).left(12)) && Request.Buttons.Contains(mbYes))
                return mrYes;
            return ModalResultOf(CancelMsgDlgButton(Request.Buttons));
        };
        answers.File = [Target, Kind](const TFileDialogRequest& Request) -> QString {
            if (Request.Kind != fdkSave)
                return {};
            if (!Kind.isEmpty())
                return Target->Answer(Kind);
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
        QString Filter;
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
                seen.Filter = shown.Filter;
                seen.Kind = QFileInfo(shown.AnswerFileName).suffix().toLower();
            }
            if (shown.Kind == sdkMessage)
                seen.Texts << shown.Msg;
        }
        if (Swept)
            seen.Texts << SweptWindowState(Swept).split(QLatin1Char('\n'));
        return seen;
    }

    // Checks one refused save: a text names the file and the system's reason, none tells a lack of space (the disk
    // has room: the system refused for its own reason), and the disk is as it was.
    static void ExpectTold(const TSeen& Seen, const TRefusedTarget& Target, const QString& Where)
    {
        bool told = false;
        for (const QString& text : Seen.Texts)
            told = told || (text.contains(Target.Base()) && text.contains(Target.Reason()));
        EXPECT_TRUE(told) << Where.toStdString() << " into " << RefusalKindName(Target.Kind())
                          << ": no message names \"" << Target.Base().toStdString() << ".*\" and \""
                          << Target.Reason().toStdString() << "\"; shown:\n"
                          << Seen.Texts.filter(QStringLiteral("\"")).join(QLatin1Char('\n')).toStdString();
        const QStringList noSpace = Seen.Texts.filter(QStringLiteral("not enough free"), Qt::CaseInsensitive);
        EXPECT_TRUE(noSpace.isEmpty()) << Where.toStdString() << " into " << RefusalKindName(Target.Kind())
                                       << ": a lack of space told\n" << noSpace.join(QLatin1Char('\n')).toStdString();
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
            static const QRegularExpression mayWrite(
                QStringLiteral("save|mentes|file|export|append|archive|record|trend"),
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
                found.push_back({Label, current, seen.Kind, seen.Title, OfferedKinds(seen.Filter, seen.Kind)});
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
        for (TRefusalKind kind : AllRefusalKinds)
            for (const TFoundSave& save : found)
                for (const QString& fileKind : save.Kinds) {
                    if (kind == AllRefusalKinds[0] && fileKind == save.Kind)
                        continue;
                    TRefusedTarget again(kind, scratch.path());
                    again.Prepare(fileKind);
                    target = &again;
                    AnswerWith(target, fileKind);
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
                    ExpectTold(seen, again,
                               Label + QStringLiteral(": ") + save.Action + QStringLiteral(" .") + fileKind);
                }
        // The file size limit stands only while a save runs: the first sweep's saves met no such limit, so the kept
        // file's refusal above is also each save's first.
        target = nullptr;
        Dialogs.AnswerOthersWith({});
        for (const TFoundSave& save : found)
            std::cout << "save: " << save.Window.toStdString() << ": " << save.Action.toStdString() << " -> ."
                      << save.Kinds.join(QStringLiteral(" .")).toStdString() << " (\"" << save.Title.toStdString()
                      << "\")" << std::endl;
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

    // The kinds of file the saves reached: each dialog's own kind ("map"), and each other kind it offers after it
    // ("map/csv").
    static std::set<QString> KindsOf(const std::vector<TFoundSave>& Found)
    {
        std::set<QString> kinds;
        for (const TFoundSave& save : Found) {
            kinds.insert(save.Kind);
            for (const QString& kind : save.Kinds)
                if (kind != save.Kind)
                    kinds.insert(save.Kind + QLatin1Char('/') + kind);
        }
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
    // The buttons the user presses first, to read from the device what the window then saves (an echo map, a
    // table, threshold settings): by object name, under the object name of the frame that holds it ("frame/button").
    std::vector<const char*> Reads;
    // The kinds of file its programming window must be found to save (see KindsOf).
    std::vector<const char*> Kinds;
    // A button of the window that opens a window of its own (the echo diagram), whose saves are swept too; the
    // entries of its menus the user chooses first, to read what it saves (by object name); and the kinds of file
    // that window must be found to save.
    const char* Opens = nullptr;
    std::vector<const char*> OpenedReads = {};
    std::vector<const char*> OpenedKinds = {};
};

void PrintTo(const TFamilyCase& Case, std::ostream* Out)
{
    *Out << Case.Family;
}

class RefusedSaveFamilySweepE2ETest : public RefusedSaveSweepE2ETest, public ::testing::WithParamInterface<TFamilyCase>
{};

// Every save of the family's programming window, each kind of file it offers refused in every way: each names its
// file and the system's reason. Its echo map, echo list, threshold settings and table are read first, as the user
// reads them before saving them.
TEST_P(RefusedSaveFamilySweepE2ETest, EverySaveOfTheProgrammingWindowNamesTheFileAndTheSystemsReason)
{
    ASSERT_NO_FATAL_FAILURE(Start({GetParam().Family}));
    std::vector<TFoundSave> found;
    WithProgrammingWindow(0, [&](TCustomForm* form) {
        for (const char* read : GetParam().Reads) {
            const QStringList path = QString::fromLatin1(read).split(QLatin1Char('/'));
            QObject* holder = path.size() > 1 ? form->findChild<QObject*>(path.front()) : form;
            auto* button = holder ? holder->findChild<QAbstractButton*>(path.back()) : nullptr;
            ASSERT_NE(button, nullptr) << read;
            ShowPageOf(button);
            QApplication::processEvents();
            ASSERT_TRUE(button->isVisible() && button->isEnabled()) << read;
            QTest::mouseClick(button, Qt::LeftButton);
            ASSERT_TRUE(WaitFor([this] { return Idle(); })) << read;
        }
        found = SweepSaves(form, QStringLiteral("Programming window"));
        if (!GetParam().Opens)
            return;
        auto* opener = form->findChild<QAbstractButton*>(QString::fromLatin1(GetParam().Opens));
        ASSERT_NE(opener, nullptr) << GetParam().Opens;
        ShowPageOf(opener);
        QApplication::processEvents();
        const std::set<QWidget*> before = ShownTopLevelWindows();
        QTest::mouseClick(opener, Qt::LeftButton);
        ASSERT_TRUE(WaitFor([this] { return Idle(); }));
        QWidget* opened = nullptr;
        for (QWidget* shown : ShownTopLevelWindows())
            if (!before.count(shown))
                opened = shown;
        ASSERT_NE(opened, nullptr) << GetParam().Opens << " opened no window";
        for (const char* read : GetParam().OpenedReads) {
            auto* entry = opened->findChild<QAction*>(QString::fromLatin1(read));
            ASSERT_TRUE(entry && entry->isEnabled()) << read;
            entry->trigger();
            ASSERT_TRUE(WaitFor([this] { return Idle(); })) << read;
        }
        const std::vector<TFoundSave> more =
            SweepSaves(opened, QStringLiteral("Window of ") + QString::fromLatin1(GetParam().Opens));
        const std::set<QString> kinds = KindsOf(more);
        for (const char* kind : GetParam().OpenedKinds)
            EXPECT_TRUE(kinds.count(QString::fromLatin1(kind)))
                << "no save of ." << kind << " was reached in the window " << GetParam().Opens << " opened";
        opened->close();
        QApplication::processEvents();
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
                         ::testing::Values(TFamilyCase{"ln330",
                                                       {"EchoMapFrm/GetGomb", "VMT_LekerGomb"},
                                                       {"par", "par/txt", "par/csv", "map", "map/csv", "lin",
                                                        "lin/csv"}},
                                           TFamilyCase{"tm450", {}, {"par", "par/txt", "par/csv", "lin", "lin/csv"}},
                                           TFamilyCase{"y320",
                                                       {"EchoListMapFrm/GetGomb", "RefreshThresholdSettingsGomb"},
                                                       {"par", "par/txt", "par/csv", "dat", "ths"},
                                                       "ShowDiagramGomb",
                                                       {"Action_ThresholdEditEnabled", "Action_ReadThSettings"},
                                                       {"dat", "ths"}}),
                         [](const ::testing::TestParamInfo<TFamilyCase>& Info) {
                             return std::string(Info.param.Family);
                         });

// The node window's log: "Save to file" and the automatic appending, refused in every way.
TEST_F(RefusedSaveSweepE2ETest, EverySaveOfTheLogWindowNamesTheFileAndTheSystemsReason)
{
    ASSERT_NO_FATAL_FAILURE(Start({"ln330"}));
    Node()->Action(QStringLiteral("Action_LogWindowOnOff"))->trigger();
    QWidget* log = Node()->LogForm();
    ASSERT_TRUE(log && log->isVisible());
    const std::vector<TFoundSave> found = SweepSaves(log, QStringLiteral("Log window"));
    EXPECT_TRUE(KindsOf(found).count(QStringLiteral("txt"))) << "no save of the log was reached";
}

// The trend window's "Save Trend" and its recording into an archive chosen in its settings dialog, refused in every
// way: the archive is named with the system's reason, never a lack of space nor a folder "not there".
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

// The TM450's markers window: "Save to file..." of the status records its status reads brought, refused in every way.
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

// The TM450's recording, its file chosen with "Browse..." and started with "Start Recording", refused in every way: the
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

// The node window's "Save Settings to file..." of the device in its list (read from the device first), in each kind
// it offers, refused in every way.
TEST_F(RefusedSaveSweepE2ETest, TheNodeWindowsSettingsSaveNamesTheFileAndTheSystemsReason)
{
    ASSERT_NO_FATAL_FAILURE(Start({"ln330"}));
    Node()->SelectRow(0);
    const std::set<QString> kinds = KindsOf(SweepSaves(Node(), QStringLiteral("Node window")));
    for (const char* kind : {"par", "par/txt", "par/csv"})
        EXPECT_TRUE(kinds.count(QString::fromLatin1(kind))) << "no save of ." << kind << " was reached";
}

// The TM450's service window, opened as the service engineer opens it (the programming window at the service level,
// "Modify Service Settings"): its "Save to file..." of the device's configuration, refused in every way.
TEST_F(RefusedSaveSweepE2ETest, TheServiceWindowsConfigurationSaveNamesTheFileAndTheSystemsReason)
{
    ASSERT_NO_FATAL_FAILURE(Start({"tm450"}));
    std::vector<TFoundSave> found;
    bool opened = false;
    WithProgrammingWindow(0, [&](TCustomForm* form) {
        auto* program = dynamic_cast<THARTQelTM450PrgWForm*>(form);
        ASSERT_NE(program, nullptr);
        program->SetUserSecurityLevel(127);
        auto* modify = program->ServiceSettingsGroupBox()->findChild<QPushButton*>();
        ASSERT_TRUE(modify && modify->isEnabled());
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            auto* service = dynamic_cast<TTM450ServiceSettingsModifyForm*>(Form);
            if (!service)
                return mrCancel;
            opened = true;
            // Its first read begins once it shows.
            EXPECT_TRUE(WaitFor([&] { return service->FirstReadRunning() || service->FirstReadFailedClose(); }));
            EXPECT_TRUE(WaitFor([&] { return !service->FirstReadRunning() && Idle(); }));
            found = SweepSaves(service, QStringLiteral("Service window"));
            return mrCancel;
        });
        ShowPageOf(modify);
        modify->click();
        EXPECT_TRUE(WaitFor([this] { return Idle(); }));
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(KindsOf(found).count(QStringLiteral("par"))) << "no save of the configuration was reached";
    // A refused save is told once, with its file and reason: no vaguer box repeats it.
    for (const TShownDialog& shown : Dialogs.Shown())
        EXPECT_FALSE(shown.Kind == sdkMessage && shown.Msg.contains(QStringLiteral("is unsuccessful")))
            << shown.Msg.toStdString();
}

// The stand-alone parameter editor, opened on a parameter file of the device as the program opens a file named to
// it: its "Save to file..." in each kind it offers, refused in every way.
TEST_F(RefusedSaveSweepE2ETest, TheParameterEditorsSaveNamesTheFileAndTheSystemsReason)
{
    ASSERT_NO_FATAL_FAILURE(Start({"ln330"}));
    const QString file = Dir.filePath(QStringLiteral("ln330.par"));
    {
        // The file of the device, its settings read.
        TOwnedPtr<TParameterSaveAndLoader> saver = CreateOwned<TParameterSaveAndLoader>(nullptr);
        MarkParameterValuesRead(Device(0)->DeviceParameterHolder());
        saver->SetSaveLoadParameterHolder(Device(0)->DeviceParameterHolder());
        auto* driver = Net()->GetDevice(0);
        ASSERT_NE(driver, nullptr);
        saver->SetDeviceInfo(driver->DeviceIdentData());
        saver->SaveAndLoadSettings()->SetSavedModeSettings(SL_All_NotReadOnly_param);
        ASSERT_GT(saver->SaveToFile(file, true), 0);
    }
    Window->OpenArgumentsOfAnotherStart({file});
    QApplication::processEvents();
    TDeviceParameterEditorViewerForm* editor = Window->ParameterFileViewer();
    ASSERT_TRUE(editor && editor->isVisible());
    const std::vector<TFoundSave> found = SweepSaves(editor, QStringLiteral("Parameter file editor"));
    const std::set<QString> kinds = KindsOf(found);
    for (const char* kind : {"par", "par/txt", "par/csv"})
        EXPECT_TRUE(kinds.count(QString::fromLatin1(kind))) << "no save of ." << kind << " was reached";
    editor->close();
}

// The settings file, saved by the user's act: "Save settings as default" in the add-network dialog writes it at once.
// Kept where the system refuses it, the settings file is named with the system's reason (told once: already at the
// start when its folder takes no file), and nothing on the disk changes.
TEST_F(RefusedSaveSweepE2ETest, TheSettingsFileSavedByTheUsersActNamesTheFileAndTheSystemsReason)
{
    ASSERT_NO_FATAL_FAILURE(Start({"ln330"}));
    QTemporaryDir scratch;
    for (TRefusalKind kind : AllRefusalKinds) {
        SCOPED_TRACE(RefusalKindName(kind));
        TRefusedTarget target(kind, scratch.path());
        target.Prepare(QStringLiteral("ini"));
        const QString settings = target.Answer(QStringLiteral("ini"));
        if (kind == TRefusalKind::ExistingFileKept) {
            // The user's settings file of an earlier start.
            QFile file(settings);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("[Kept]\r\nValue=1\r\n");
        }
        Window.reset();
        AnswerWith(&target);
        const std::size_t mark = Dialogs.Shown().size();
        Window = CreateOwned<TTarox2_MainForm>(nullptr, SimulatorMainFormOptions(Dir, settings, {Port}));
        SetQuickScanDefaults(Window.get(), 1, 1);
        Window->show();
        QApplication::processEvents();
        if (kind == TRefusalKind::ExistingFileKept)
            target.KeepAsItIsNow();
        // The limit stands from the tick on: nothing else writes meanwhile, and OK saves the defaults.
        std::unique_ptr<TFileSizeLimit> limit;
        bool answered = false;
        AnswerAddNetworkWithPort(Dialogs, Window.get(), Port, WaitFor, [&](TAddNetworkForm* Dialog) {
            answered = true;
            // The tick shows with the dialog's further settings ("More >>").
            if (auto* more = Dialog->findChild<QPushButton*>(QStringLiteral("MoreGomb"));
                more && !Dialog->findChild<QWidget*>(QStringLiteral("LowerPanel"))->isVisible())
                QTest::mouseClick(more, Qt::LeftButton);
            auto* asDefault = Dialog->findChild<QCheckBox*>(QStringLiteral("SaveAsDefaultCheck"));
            EXPECT_TRUE(asDefault && asDefault->isVisible() && asDefault->isEnabled());
            if (asDefault)
                QTest::mouseClick(asDefault, Qt::LeftButton, {}, ButtonClickPoint(asDefault));
            EXPECT_TRUE(asDefault && asDefault->isChecked());
            limit = target.Enforce();
        });
        Window->AddNetwork();
        limit.reset();
        EXPECT_TRUE(answered);
        QApplication::processEvents();
        ExpectTold(SeenSince(mark, nullptr), target, QStringLiteral("Add network: Save settings as default"));
        Dialogs.AnswerOthersWith({});
    }
    std::cout << "save: Add network dialog: Save settings as default -> .ini (the settings file)" << std::endl;
}

} // namespace

} // namespace RefusedSaveSweepE2ETestFile
