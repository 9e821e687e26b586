/*
 * Drives TLogForm through its command methods and Add_Log, and checks the outcome in the two list
 * views, the action states, the clipboard and the files on disk. No real dialog opens: TScript
 * supplies the form's dialog callbacks, hands out queued file names and answers, and records the
 * texts shown. The fixture builds a new form, script and temporary folder for each test, so rows
 * and files don't carry over. A test fills the queues before the command that consumes them and
 * reads the recorded texts afterwards.
 */
#include "platform/DateUtils.h"
#include "support/RefusedSave.h"
#include "support/TestSupport.h"
#include "transport/ui/ComLog.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QTemporaryDir>
#include <QTreeView>

#include <deque>

namespace {

// The date is fixed and appears in no expected text; lists and files show the time alone, so
// At(12, 0, 7) reads 12:00:07.
TDateTime At(int h, int m, int s)
{
    return EncodeDate(2026, 3, 14) + EncodeTime(h, m, s, 0);
}

// Scripted dialogs: the file names and answers to give, in order, and the texts shown.
struct TScript
{
    // Taken from the front, one per file dialog, so a command that asks twice needs two names
    // queued.
    std::deque<QString> FileNames;
    std::deque<TLogFormAnswer> Answers;
    QStringList Questions;
    QStringList Presets;
    QStringList Informations;
    QStringList Errors;

    // The callbacks capture this and look at the queues when called, so a test can refill them
    // after SetUp. The script must therefore outlive the form and stay at its address.
    TLogFormDialogs Dialogs()
    {
        TLogFormDialogs d;
        d.SaveFileName = [this](QWidget*, const QString& preset) {
            Presets << preset;
            // With no name left the callback returns an empty string, as QFileDialog does when
            // cancelled. The preset is recorded before that, so Presets shows that the dialog was
            // asked for even then.
            if (FileNames.empty())
                return QString();
            const QString name = FileNames.front();
            FileNames.pop_front();
            return name;
        };
        d.AskYesNoCancel = [this](QWidget*, const QString& text, bool) {
            Questions << text;
            // An unscripted question gets Cancel; calling front() on the empty deque would be
            // undefined behaviour.
            if (Answers.empty())
                return TLogFormAnswer::Cancel;
            const TLogFormAnswer answer = Answers.front();
            Answers.pop_front();
            return answer;
        };
        d.ShowInformation = [this](QWidget*, const QString& text) { Informations << text; };
        d.ShowError = [this](QWidget*, const QString& text) { Errors << text; };
        return d;
    }
};

class LogFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // folder or form.
        ASSERT_TRUE(Dir.isValid());
        // The 3 is the node number, which the caption shows as [03] and MYFormID returns.
        Form.reset(Create<TLogForm>(nullptr, true, 3));
        Form->Dialogs = Script.Dialogs();
    }

    QString Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }
    // The class goes in as a word and the form derives the kind of row from it. The second sets
    // the row's time, which lets a test tell its rows apart.
    void Add(const char* cls, const char* msg, int second = 0)
    {
        Form->Add_Log(QString::fromLatin1(cls), QString::fromUtf8(msg), LogClass_AutoByClassName, At(12, 0, second));
    }
    // Reads the model rather than the painted widget, so it also works while the window is hidden.
    // The role selects text or brush.
    QVariant Cell(QTreeView* view, int row, int column, int role = Qt::DisplayRole) const
    {
        return view->model()->data(view->model()->index(row, column), role);
    }

    QTemporaryDir Dir;
    TScript Script;
    // Members are destroyed in reverse order, so the form goes before the script its callbacks
    // point into and before the folder that holds its files. Keep it declared after both.
    TOwnedPtr<TLogForm> Form;
    const QByteArray Header = "System Time\tClass\tMessage\r\n";
};

} // namespace

TEST_F(LogFormTest, CaptionCarriesTheNodeNumber)
{
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Log Window - Node [03]"));
    EXPECT_EQ(Form->MYFormID(), 3);
    // Node -1 leaves the node part out of the caption.
    TOwnedPtr<TLogForm> systemLog(Create<TLogForm>(nullptr, false, -1));
    EXPECT_EQ(systemLog->windowTitle(), QStringLiteral("Log Window"));
    EXPECT_FALSE(systemLog->isVisible());
    // The addition is appended as it stands, so the separating space has to be part of it.
    systemLog->SetAddFormTitle(QStringLiteral(" (ttyUSB0)"));
    EXPECT_EQ(systemLog->windowTitle(), QStringLiteral("Log Window (ttyUSB0)"));
    EXPECT_EQ(systemLog->AddFormTitle(), QStringLiteral(" (ttyUSB0)"));
}

TEST_F(LogFormTest, ListsShowRowsInTheirColumnsAndColours)
{
    // The lower-case word still counts as an error: it gets the red background and a place in the
    // error list.
    Add("err", "broken", 1);
    Add("STX", "OutFrame: 02 [82] ", 2);
    Add("WARNING", "odd", 3);
    Add("ACK", "fine", 4);
    Add("SYS", "note", 5);

    QTreeView* list = Form->ListViewComLog();
    ASSERT_EQ(list->model()->rowCount(), 5);
    EXPECT_EQ(Cell(list, 0, 0).toString(), QStringLiteral("12:00:01"));
    EXPECT_EQ(Cell(list, 0, 1).toString(), QStringLiteral("err"));
    EXPECT_EQ(Cell(list, 0, 2).toString(), QStringLiteral("broken"));
    EXPECT_EQ(Cell(list, 0, 0, Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_EQ(Cell(list, 1, 2, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::blue));
    EXPECT_EQ(Cell(list, 2, 1, Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::yellow));
    EXPECT_EQ(Cell(list, 3, 0, Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0x80, 0));
    // An invalid variant means the model sets no background for this row and the view keeps its
    // own.
    EXPECT_FALSE(Cell(list, 4, 0, Qt::BackgroundRole).isValid());
    EXPECT_EQ(Cell(list, 4, 0, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));

    // The error list shows time, message, class word.
    QTreeView* errors = Form->ListViewErrorLog();
    // Of the five rows, err and WARNING reach the error list; STX, ACK and SYS do not.
    ASSERT_EQ(errors->model()->rowCount(), 2);
    EXPECT_EQ(Cell(errors, 0, 1).toString(), QStringLiteral("broken"));
    EXPECT_EQ(Cell(errors, 0, 2).toString(), QStringLiteral("err"));
    EXPECT_EQ(Cell(errors, 1, 2).toString(), QStringLiteral("WARNING"));

    Form->ClearErrorLogExecute();
    EXPECT_EQ(errors->model()->rowCount(), 0);
    EXPECT_EQ(list->model()->rowCount(), 5);
}

TEST_F(LogFormTest, ViewFollowsTheRowLimit)
{
    // The list holds at most 1001 rows, so 1002 additions are the fewest that show one being
    // dropped.
    for (int i = 0; i < 1002; ++i)
        Add("SYS", "row");
    EXPECT_EQ(Form->ListViewComLog()->model()->rowCount(), 1001);
    EXPECT_TRUE(Form->LogIsFull());
    Form->ClearExecute();
    EXPECT_EQ(Form->ListViewComLog()->model()->rowCount(), 0);
    EXPECT_FALSE(Form->LogIsFull());
}

TEST_F(LogFormTest, HiddenWindowKeepsRecordingWithinTheRowLimit)
{
    const QString path = Path("hidden.txt");
    Script.FileNames = {path};
    Form->AutoAppendExecute();
    ASSERT_TRUE(Form->Log().AutoAppendToFileModeOn());

    // A log whose window is closed still holds what happened meanwhile: lists, error list and file.
    Form->hide();
    Add("ERR", "while hidden", 7);
    EXPECT_EQ(Form->ListViewComLog()->model()->rowCount(), 1);
    EXPECT_EQ(Form->ListViewErrorLog()->model()->rowCount(), 1);
    // The file is read while appending is still on, so the row must reach the disk as it is added,
    // not when the mode ends.
    EXPECT_EQ(ReadAll(path), Header + "12:00:07\tERR\twhile hidden\r\n");
    for (int i = 0; i < 1100; ++i)
        Add("SYS", "poll", 9);
    EXPECT_EQ(Form->ListViewComLog()->model()->rowCount(), 1001) << "the limit holds while hidden too";
    EXPECT_TRUE(Form->LogIsFull());
    // 1 + 1100 rows exceed the limit by 100. The oldest go first, "while hidden" among them, so
    // row 0 is a "poll" row.
    EXPECT_EQ(Cell(Form->ListViewComLog(), 0, 2).toString(), QStringLiteral("poll"));

    Form->show();
    Add("SYS", "shown", 8);
    EXPECT_EQ(Form->ListViewComLog()->model()->rowCount(), 1001);
    // The log was already full: the new row takes the last index, 1000, and the count stays at
    // 1001.
    EXPECT_EQ(Cell(Form->ListViewComLog(), 1000, 2).toString(), QStringLiteral("shown"));
    EXPECT_TRUE(ReadAll(path).endsWith("12:00:08\tSYS\tshown\r\n"));
}

TEST_F(LogFormTest, CopyPutsTheSelectedRowsOnTheClipboard)
{
    Add("STX", "one", 1);
    Add("ACK", "two", 2);
    Add("SYS", "three", 3);
    QTreeView* list = Form->ListViewComLog();
    QItemSelectionModel* selection = list->selectionModel();
    // Row 2 is selected before row 0, yet the copied text must follow list order. The Rows flag
    // extends each selection over the columns; selectedRows counts a row when its columns are all
    // selected.
    selection->select(list->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(list->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Form->CopyExecute();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12:00:01\tSTX\tone\r\n12:00:03\tSYS\tthree\r\n"));

    Form->SelectAllExecute();
    EXPECT_EQ(selection->selectedRows().size(), 3);
}

TEST_F(LogFormTest, MenuCommandsNeedRows)
{
    auto enabled = [this] {
        return std::vector<bool>{Form->CopyAction()->isEnabled(), Form->SelectAllAction()->isEnabled(),
                                 Form->SaveToFileAction()->isEnabled()};
    };
    EXPECT_EQ(enabled(), std::vector<bool>(3, false));
    // Calling the method directly bypasses the disabled action, so the command itself has to stop
    // on an empty log before it asks for a name.
    Form->SaveToFileExecute();
    EXPECT_TRUE(Script.Presets.isEmpty());

    Add("SYS", "x");
    EXPECT_EQ(enabled(), std::vector<bool>(3, true));
    Form->ClearExecute();
    EXPECT_EQ(enabled(), std::vector<bool>(3, false));
}

TEST_F(LogFormTest, SaveAsksBeforeOverwriting)
{
    Add("SYS", "saved", 9);
    const QString existing = Path("exists.txt");
    ASSERT_TRUE(WriteRaw(existing, "keep me"));

    // A name without ".txt" gets it; No asks again, Yes writes.
    Script.FileNames = {Path("exists.log"), Path("exists")};
    // Both names lead to exists.txt: the ".log" ending is replaced, not extended. No consumes the
    // first name and returns to the file dialog, which takes the second; Yes then writes.
    Script.Answers = {TLogFormAnswer::No, TLogFormAnswer::Yes};
    Form->SaveToFileExecute();
    const QString question = QStringLiteral("The file already exists!\r\n%1\r\nOverwrite?").arg(existing);
    EXPECT_EQ(Script.Questions, (QStringList{question, question})) << "the question names the file";
    EXPECT_EQ(ReadAll(existing), Header + "12:00:09\tSYS\tsaved\r\n");
    // The word of the save names its file.
    const QStringList told{QStringLiteral("Save successful.\r\nSaved to the file \"%1\".").arg(existing)};
    EXPECT_EQ(Script.Informations, told);
    // A successful save also becomes the remembered file for auto-append.
    EXPECT_EQ(Form->Log().AutoAppendToFileFileNameWithPath(), existing);

    // Cancel keeps the file.
    ASSERT_TRUE(WriteRaw(existing, "keep me"));
    Script.FileNames = {existing};
    Script.Answers = {TLogFormAnswer::Cancel};
    Form->SaveToFileExecute();
    EXPECT_EQ(ReadAll(existing), QByteArray("keep me"));

    // A save that fails says which file and the system's reason, and is not taken as the file to append to.
    for (const TRefusal refusal : AllRefusals) {
        SCOPED_TRACE(RefusalName(refusal));
        Script.Errors.clear();
        QString target;
        QString reason;
        {
            // The save runs while this object lives; target and reason are copied out because the
            // comparison comes after its scope.
            const TRefusedSave refused(refusal, Dir.path(), QStringLiteral("log.txt"));
            target = refused.Target();
            reason = refused.Reason();
            Script.FileNames = {target};
            Form->SaveToFileExecute();
        }
        EXPECT_EQ(Script.Errors, QStringList{QStringLiteral("The file \"%1\" could not be written: %2.").arg(target, reason)});
    }
    // Still the single message of the first save: neither the cancelled nor the refused saves
    // report success or change the remembered file.
    EXPECT_EQ(Script.Informations, told);
    EXPECT_EQ(Form->Log().AutoAppendToFileFileNameWithPath(), existing);
}

// An auto-append file that cannot be taken says which file and why: one that holds no log, and the system's reason
// for one that cannot be written.
TEST_F(LogFormTest, AutoAppendToAFileWithoutHeaderFails)
{
    const QString failed = QStringLiteral("Error!\r\nCreate or open the specified file failed!\r\n");
    const QString path = Path("foreign.txt");
    ASSERT_TRUE(WriteRaw(path, "not a log\r\n"));
    Script.FileNames = {path};
    Script.Answers = {TLogFormAnswer::No}; // append, do not overwrite
    Form->AutoAppendExecute();
    EXPECT_EQ(Script.Errors,
              QStringList{failed + QStringLiteral("The file \"%1\" could not be written: the file holds no "
                                                  "communication log.")
                                       .arg(path)});
    EXPECT_FALSE(Form->Log().AutoAppendToFileModeOn());
    EXPECT_FALSE(Form->AutoAppendAction()->isChecked());
    // A remembered name would make the next start ask whether to continue that file, and with no
    // answer queued the loop below would get Cancel instead of an error.
    EXPECT_TRUE(Form->Log().AutoAppendToFileFileNameWithPath().isEmpty());
    EXPECT_EQ(ReadAll(path), QByteArray("not a log\r\n"));

    for (const TRefusal refusal : {TRefusal::MissingFolder, TRefusal::ReadOnlyFolder}) {
        SCOPED_TRACE(RefusalName(refusal));
        Script.Errors.clear();
        QString target, reason;
        {
            const TRefusedSave refused(refusal, Dir.path(), QStringLiteral("append.txt"));
            target = refused.Target();
            reason = refused.Reason();
            Script.FileNames = {target};
            Form->AutoAppendExecute();
        }
        EXPECT_EQ(Script.Errors,
                  QStringList{failed + QStringLiteral("The file \"%1\" could not be written: %2.").arg(target, reason)});
        EXPECT_FALSE(Form->Log().AutoAppendToFileModeOn());
    }
}

TEST_F(LogFormTest, ContinuingTheLastFileAppendsToIt)
{
    const QString path = Path("session.txt");
    Add("SYS", "first", 1);
    Script.FileNames = {path};
    // Starting the mode writes the rows already in the log, so "first" lands in the file although
    // it was added earlier.
    Form->AutoAppendExecute();
    ASSERT_TRUE(Form->AutoAppendAction()->isChecked());
    Add("SYS", "second", 2);

    // The same command switches the mode off when it is on.
    Form->AutoAppendExecute();
    EXPECT_FALSE(Form->Log().AutoAppendToFileModeOn());
    EXPECT_FALSE(Form->AutoAppendAction()->isChecked());
    Add("SYS", "not written", 3);

    // The queue of names is empty by now; Yes reuses the remembered path without needing another.
    Script.Answers = {TLogFormAnswer::Yes};
    Form->AutoAppendExecute();
    EXPECT_EQ(Script.Questions.last(),
              QStringLiteral("Continue saving the file was last used?\r\nLast used file is: ") + path);
    ASSERT_TRUE(Form->Log().AutoAppendToFileModeOn());
    Add("SYS", "third", 4);
    // Second 3 is missing: continuing appends from then on and does not catch up on rows logged
    // while the mode was off.
    EXPECT_EQ(ReadAll(path), Header + "12:00:01\tSYS\tfirst\r\n12:00:02\tSYS\tsecond\r\n12:00:04\tSYS\tthird\r\n");
}

TEST_F(LogFormTest, ClosingOnlyHidesAndTells)
{
    int closed = 0;
    Form->OnLogFormClose = [&](TObject*) { ++closed; };
    // Closing is accepted but must not destroy the form, since it is shown again below.
    EXPECT_TRUE(Form->close());
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(closed, 1);
    Form->show();
    EXPECT_TRUE(Form->isVisible());
}

TEST_F(LogFormTest, ErrorViewShowsTheTabs)
{
    Form->ShowErrorView();
    EXPECT_TRUE(Form->ErrorLogVisible());
    // isVisible is true only if the parents are visible too, so this also requires the window
    // itself to be showing.
    EXPECT_TRUE(Form->ListViewErrorLog()->isVisible());
    EXPECT_FALSE(Form->ListViewComLog()->isVisible());
    Form->HideErrorView();
    EXPECT_FALSE(Form->ErrorLogVisible());
    EXPECT_TRUE(Form->ListViewComLog()->isVisible());
}
