/*
 * Checks what a caller gets back from message boxes, file dialogs and modal forms, and what is
 * recorded on the way. The scripted tests hold a TScriptedDialogs object, queue answers on it
 * before the dialog is raised, call MessageDlg, Execute, ShowModal or DialogService().FileDialog,
 * and then read Shown(), Unexpected() and PendingAnswers(). The tests of the real Qt dialogs
 * create no such object: they start a zero timer first, because the dialog call blocks and the
 * timer has to fire inside the dialog's own event loop. Remembered folders and the application
 * main form outlive a single test, so the tests that set them also reset them at their end.
 */
#include "platform/IniFiles.h"
#include "platform/ui/Forms.h"
#include "support/ScriptedDialogs.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// The shape of the system's questions: ask, then branch on the answer.
QString AskToSave(const QString& FileName)
{
    const int answer =
        MessageDlg(QStringLiteral("Continue saving the file was last used?\r\nLast used file is: %1").arg(FileName),
                   mtConfirmation, mbYesNoCancel, 0);
    // Anything but Yes or No falls to the default branch, so Cancel, and whatever result a
    // dismissed box gives, ends in "stop" and never in a save.
    switch (answer) {
    case mrYes: return QStringLiteral("keep");
    case mrNo: return QStringLiteral("choose another");
    default: return QStringLiteral("stop");
    }
}

// A small form with a closing rule, used to see how a scripted answer and the form's own veto work
// together.
class TPasswordForm : public TForm
{
public:
    explicit TPasswordForm(TComponent* AOwner) : TForm(AOwner)
    {
        SetCaption(QStringLiteral("Password"));
        // Both children have the form as their Qt parent, which deletes them, so the raw pointers
        // stay valid for as long as the form does and need no delete of their own.
        Edit = new QLineEdit(this);
        OkButton = new QPushButton(QStringLiteral("OK"), this);
        // Gives the button the result mrOk, so that a click ends ShowModal with mrOk without a
        // click handler here.
        SetButtonModalResult(OkButton, mrOk);
        // Vetoes a close only when the result is mrOk and the text is not exactly four characters
        // long. With "1234" the close goes through, with "12" CanClose becomes false, and a close
        // with mrCancel passes whatever the text is.
        OnCloseQuery = [this](TObject*, bool& CanClose) {
            CanClose = ModalResult() != mrOk || Edit->text().size() == 4;
        };
    }
    QLineEdit* Edit;
    QPushButton* OkButton;
};

} // namespace

TEST(DialogsTest, QuestionAnsweredNoTakesTheNoBranchAndItsTextIsRecordedExactly)
{
    TScriptedDialogs dialogs;
    // The answer has to be queued before AskToSave runs, since MessageDlg takes it during the call
    // and returns at once.
    dialogs.AnswerMessage(mrNo);
    EXPECT_EQ(AskToSave(QStringLiteral("/tmp/log.txt")), QStringLiteral("choose another"));

    // An ASSERT, not an EXPECT: the next line indexes the first record, so the test must stop here
    // if there is none.
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const TShownDialog& shown = dialogs.Shown()[0];
    EXPECT_EQ(shown.Kind, sdkMessage);
    EXPECT_EQ(shown.Msg, QStringLiteral("Continue saving the file was last used?\r\nLast used file is: /tmp/log.txt"));
    EXPECT_EQ(shown.DlgType, mtConfirmation);
    EXPECT_EQ(shown.Buttons, mbYesNoCancel);
    // AskToSave names no default button; for this set Yes is then the default. The next test
    // covers the other sets.
    EXPECT_EQ(shown.DefaultButton, mbYes);
    EXPECT_EQ(shown.Caption, QStringLiteral("Confirmation"));
    EXPECT_EQ(shown.Answer, mrNo);
    // A fitting answer leaves no trace: nothing reported, and the queue used up.
    EXPECT_TRUE(dialogs.Unexpected().isEmpty());
    EXPECT_EQ(dialogs.PendingAnswers(), 0);
}

TEST(DialogsTest, DefaultAndCancelButtonsOfTheButtonSets)
{
    // Each row raises one box with no answer queued, which shows two choices at once: the button
    // marked as default, and the result of giving up. The two can differ: {mbYes, mbCancel} with
    // mbNo named falls back to Yes as default, yet gives mrCancel. In mbAbortRetryIgnore there is
    // neither Cancel nor No, and the result is that of the default, mrRetry.
    struct Case
    {
        TMsgDlgButtons buttons;
        TMsgDlgBtn named; // mbHelp: none named
        TMsgDlgBtn expectedDefault;
        TModalResult unanswered; // the cancel button's result
    } cases[] = {
        {mbYesNo, mbHelp, mbYes, mrNo},
        {mbYesNoCancel, mbCancel, mbCancel, mrCancel},
        {mbOKCancel, mbHelp, mbOK, mrCancel},
        {{mbOK}, mbHelp, mbOK, mrOk},
        {{mbYes, mbCancel}, mbNo, mbYes, mrCancel}, // a named default that is not in the set
        {mbAbortRetryIgnore, mbHelp, mbRetry, mrRetry},
        {mbYesAllNoAllCancel, mbNoToAll, mbNoToAll, mrCancel},
    };
    for (const Case& c : cases) {
        // A new object for every row, so that record 0 and the single report below belong to this
        // row alone.
        TScriptedDialogs dialogs;
        // Naming a default takes the overload with the extra argument; mbHelp selects the call
        // without it, so the set's own default gets tested.
        const int result = c.named == mbHelp ? MessageDlg(QStringLiteral("?"), mtWarning, c.buttons, 0)
                                             : MessageDlg(QStringLiteral("?"), mtWarning, c.buttons, 0, c.named);
        EXPECT_EQ(dialogs.Shown().at(0).DefaultButton, c.expectedDefault) << c.buttons.Bits();
        EXPECT_EQ(result, c.unanswered) << c.buttons.Bits();
        // The caller still gets a usable result, but the missing answer is reported once, so a
        // test that forgot to script a box can notice it.
        EXPECT_EQ(dialogs.Unexpected().size(), 1) << "no answer was given";
    }
}

TEST(DialogsTest, AnswersThatDoNotFitAreReported)
{
    TScriptedDialogs dialogs;
    // mrIgnore belongs to no button of an {mbOK} box. It is still handed to the caller, and the
    // mismatch is reported.
    dialogs.AnswerMessage(mrIgnore);
    dialogs.CancelFile();
    EXPECT_EQ(MessageDlg(QStringLiteral("Error! Unable to open com port!"), mtError, {mbOK}), mrIgnore);
    // The front of the queue is now a file answer, which a message box does not take. The box is
    // treated as unanswered and gives mrOk, the result its only button has.
    EXPECT_EQ(MessageDlg(QStringLiteral("second"), mtInformation, {mbOK}), mrOk) << "a file answer is next";
    ASSERT_EQ(dialogs.Unexpected().size(), 2);
    EXPECT_TRUE(dialogs.Unexpected()[0].contains(QStringLiteral("Error! Unable to open com port!")));
    EXPECT_TRUE(dialogs.Unexpected()[1].contains(QStringLiteral("second")));
    // The cancelled file answer was not used up by the wrong kind of dialog and still waits in the
    // queue.
    EXPECT_EQ(dialogs.PendingAnswers(), 1);
    EXPECT_EQ(dialogs.MessageTexts(), (QStringList{"Error! Unable to open com port!", "second"}));
}

TEST(DialogsTest, FileDialogsTakeTheScriptedNameWithTheDefaultExtension)
{
    TScriptedDialogs dialogs;
    TOwnedPtr<TComponent> owner = CreateOwned<TComponent>(nullptr);
    TSaveDialog* save = Create<TSaveDialog>(owner.get());
    save->SetTitle(QStringLiteral("Save parameters to file..."));
    save->SetFilter(QStringLiteral("Parameter file|*.par|Text file|*.txt|CSV file|*.csv"));
    save->SetDefaultExt(QStringLiteral("par"));
    save->SetFileName(QStringLiteral("old.par"));

    // The typed name has no extension and gets DefaultExt, although the chosen filter 3 offers
    // csv: "/tmp/settings" becomes "/tmp/settings.par". The default extension does not follow the
    // filter.
    dialogs.AnswerFile(QStringLiteral("/tmp/settings"), 3);
    // No filter index is given here. The index stays at 3 from the run before, which is also the
    // filter that offers csv.
    dialogs.AnswerFile(QStringLiteral("/tmp/table.csv"));
    dialogs.CancelFile();
    ASSERT_TRUE(save->Execute());
    EXPECT_EQ(save->FileName(), QStringLiteral("/tmp/settings.par"));
    EXPECT_EQ(save->FilterIndex(), 3);
    ASSERT_TRUE(save->Execute());
    EXPECT_EQ(save->FileName(), QStringLiteral("/tmp/table.csv"));
    EXPECT_EQ(save->FilterIndex(), 3) << "kept";
    EXPECT_FALSE(save->Execute());
    EXPECT_EQ(save->FileName(), QStringLiteral("/tmp/table.csv")) << "a cancelled dialog changes nothing";

    // The queue is empty by now. The dialog does have a title, so the single report counted at the
    // end comes from the missing answer and not from a missing title.
    TOpenDialog* open = Create<TOpenDialog>(owner.get());
    open->SetTitle(QStringLiteral("Load parameters from file..."));
    EXPECT_FALSE(open->Execute()) << "unanswered: cancelled";

    ASSERT_EQ(dialogs.Shown().size(), 4u);
    const TShownDialog& first = dialogs.Shown()[0];
    EXPECT_EQ(first.Kind, sdkSaveFile);
    EXPECT_EQ(first.Caption, QStringLiteral("Save parameters to file..."));
    EXPECT_EQ(first.Filter, save->Filter());
    // The record holds the name as it was when the dialog opened; the later runs changed the
    // dialog's FileName but not this entry.
    EXPECT_EQ(first.FileName, QStringLiteral("old.par"));
    // The answer is recorded before the default extension is added, unlike the FileName the caller
    // sees.
    EXPECT_EQ(first.AnswerFileName, QStringLiteral("/tmp/settings")) << "as typed";
    EXPECT_EQ(dialogs.Shown()[3].Kind, sdkOpenFile);
    EXPECT_EQ(dialogs.Unexpected().size(), 1);
}

// A file dialog says in its title what it opens or saves: one without is a fault the scripted dialogs report,
// whichever way it is raised, and it is answered all the same.
TEST(DialogsTest, AFileDialogWithoutATitleIsUnexpected)
{
    struct TCase
    {
        const char* Title;
        bool Save;
        bool Component; // through a dialog component, or a request of its own
        bool Fault;
    };
    // Both ways of raising a dialog appear with and without a title. The row with two blanks shows
    // that a title of spaces alone counts as none.
    const TCase cases[] = {
        {"Save markers to file...", true, true, false}, {"", true, true, true},
        {"Open record file...", false, true, false},    {"  ", false, true, true},
        {"Save the log to file...", true, false, false}, {"", false, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Save ? "save " : "open ") + (c.Component ? "component " : "request ") + '"'
                     + c.Title + '"');
        TScriptedDialogs dialogs;
        dialogs.AnswerFile(QStringLiteral("/tmp/chosen.dat"));
        bool chosen = false;
        if (c.Component) {
            // Both arms of the conditional need one type, so the save dialog's pointer is
            // converted to the base pointer explicitly.
            TOwnedPtr<TOpenDialog> dialog = c.Save ? TOwnedPtr<TOpenDialog>(CreateOwned<TSaveDialog>(nullptr))
                                                   : CreateOwned<TOpenDialog>(nullptr);
            dialog->SetTitle(QString::fromLatin1(c.Title));
            dialog->SetFilter(QStringLiteral("Data file|*.dat"));
            chosen = dialog->Execute();
        } else {
            // Goes to the service directly, without a component in between, so the title check
            // cannot depend on the component's Execute.
            TFileDialogRequest request;
            request.Kind = c.Save ? fdkSave : fdkOpen;
            request.Title = QString::fromLatin1(c.Title);
            request.Filter = QStringLiteral("Data file|*.dat");
            chosen = DialogService().FileDialog(request);
        }
        // The queued answer is used even when the title is missing: the fault is reported but does
        // not turn the dialog into a cancelled one.
        EXPECT_TRUE(chosen);
        const QStringList untitled = dialogs.Unexpected().filter(QStringLiteral("without a title"));
        EXPECT_EQ(!untitled.isEmpty(), c.Fault) << dialogs.Unexpected().join('\n').toStdString();
        // Equal sizes mean that every report is about the title, so no other fault slips through
        // unnoticed.
        EXPECT_EQ(dialogs.Unexpected().size(), untitled.size());
    }
}

TEST(DialogsTest, FilterTextsBecomeQtNameFilters)
{
    // The text alternates description and pattern, separated by bars, and each pair becomes one Qt
    // filter. The pattern *.* turns into a plain *.
    EXPECT_EQ(FileDialogNameFilters(QStringLiteral("Threshold settings data file|*.ths|Any file|*.*")),
              (QStringList{"Threshold settings data file (*.ths)", "Any file (*)"}));
    // Several patterns of one filter are split at semicolons here, while Qt wants them separated
    // by spaces.
    EXPECT_EQ(FileDialogNameFilters(QStringLiteral("Pictures|*.png;*.jpg")), (QStringList{"Pictures (*.png *.jpg)"}));
    EXPECT_TRUE(FileDialogNameFilters(QString()).isEmpty());
}

TEST(DialogsTest, ScriptedModalFormsRunTheirOwnLoopAndClosingRules)
{
    TScriptedDialogs dialogs;
    TOwnedPtr<TPasswordForm> form = CreateOwned<TPasswordForm>(nullptr);
    int shows = 0;
    form->OnShow = [&](TObject*) { ++shows; };

    // The script runs while the form is up, so it can work the controls as a user would. Returning
    // mrNone leaves the result to the click, which has already set mrOk; the four characters let
    // the form close.
    dialogs.AnswerModal([](TCustomForm* Form) {
        auto* f = static_cast<TPasswordForm*>(Form);
        EXPECT_TRUE(f->isVisible());
        f->Edit->setText(QStringLiteral("1234"));
        f->OkButton->click();
        return mrNone;
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(shows, 1);

    // OK with a short password is refused by the form: the script left it open, the service ends it.
    dialogs.AnswerModal([](TCustomForm* Form) {
        // Two characters fail the form's rule, so the mrOk returned below is vetoed. ShowModal
        // then gives mrCancel, with a report, instead of waiting for a close that does not come.
        static_cast<TPasswordForm*>(Form)->Edit->setText(QStringLiteral("12"));
        return mrOk;
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    ASSERT_EQ(dialogs.Unexpected().size(), 1);
    EXPECT_TRUE(dialogs.Unexpected()[0].contains(QStringLiteral("refused to close")));

    // The edit still holds "12" from the run before, but the rule looks at the text only for mrOk,
    // so cancelling is not refused and adds no report.
    dialogs.AnswerModal(mrCancel);
    EXPECT_EQ(form->ShowModal(), mrCancel);

    // The refused run is recorded like the two others, hence three entries.
    ASSERT_EQ(dialogs.Shown().size(), 3u);
    EXPECT_EQ(dialogs.Shown()[0].Kind, sdkModalForm);
    EXPECT_EQ(dialogs.Shown()[0].Caption, QStringLiteral("Password"));
    EXPECT_EQ(dialogs.Shown()[0].Answer, mrOk);
    EXPECT_FALSE(form->isVisible());
}

TEST(DialogsTest, QtMessageBoxAnswersThePressedButtonAndEscapeTheCancelButton)
{
    // Has to be called before MessageDlg, which blocks until the box closes. The zero timer fires
    // once the box runs its event loop, finds the visible box and clicks the given button;
    // NoButton stands for pressing Escape instead.
    auto press = [](QMessageBox::StandardButton Which) {
        QTimer::singleShot(0, [Which] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    if (Which == QMessageBox::NoButton)
                        QTest::keyClick(box, Qt::Key_Escape);
                    else
                        box->button(Which)->click();
                }
        });
    };
    press(QMessageBox::No);
    EXPECT_EQ(MessageDlg(QStringLiteral("Are you sure abort the current process?"), mtConfirmation, mbYesNo), mrNo);
    press(QMessageBox::NoButton);
    // Escape gives Cancel where the set has it. The Yes/No box below has none, and there Escape
    // counts as No.
    EXPECT_EQ(MessageDlg(QStringLiteral("Overwrite?"), mtWarning, mbYesNoCancel), mrCancel);
    press(QMessageBox::NoButton);
    EXPECT_EQ(MessageDlg(QStringLiteral("Delete?"), mtWarning, mbYesNo), mrNo);
}

TEST(DialogsTest, QtDialogsWhoseWindowIsFreedWhileTheyAreUpAnswerAsCancelled)
{
    // A tool window that its owner frees from a timer or a port event while a question stands over it: the
    // dialog goes with the window, and the caller gets the answer of a cancelled dialog.
    auto* window = new QWidget;
    window->show();
    QApplication::setActiveWindow(window);
    // The dialog is expected to take the active window as its parent, so the test makes no sense
    // unless activation worked.
    ASSERT_EQ(QApplication::activeWindow(), window);
    bool overTheWindow = false;
    // Call it before raising the dialog. DialogClass is copied because the timer fires after this
    // lambda has returned; window and overTheWindow are references to the test's variables, so a
    // window assigned later is the one that gets freed.
    auto freeTheWindowUnder = [&](const char* DialogClass) {
        QTimer::singleShot(0, [&, DialogClass] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->inherits(DialogClass) && w->isVisible()) {
                    // The parent must be read before the delete: the dialog is a child of the
                    // window and is destroyed with it.
                    overTheWindow = w->parentWidget() == window;
                    delete window;
                    // Leaves the loop at once, since the list may still hold pointers to widgets
                    // the delete has just destroyed.
                    return;
                }
        });
    };

    freeTheWindowUnder("QMessageBox");
    EXPECT_EQ(MessageDlg(QStringLiteral("Are you sure abort the current process?"), mtConfirmation, mbYesNo), mrNo);
    EXPECT_TRUE(overTheWindow);

    // The timer has deleted the first window, so the pointer needs a new one before it is used
    // again.
    window = new QWidget;
    window->show();
    QApplication::setActiveWindow(window);
    overTheWindow = false;
    freeTheWindowUnder("QFileDialog");
    TOwnedPtr<TComponent> owner = CreateOwned<TComponent>(nullptr);
    TOpenDialog* open = Create<TOpenDialog>(owner.get());
    open->SetFileName(QStringLiteral("old.par"));
    EXPECT_FALSE(open->Execute());
    EXPECT_TRUE(overTheWindow);
    // The preset name survives, as it does when the user cancels.
    EXPECT_EQ(open->FileName(), QStringLiteral("old.par"));
}

// A box and a file dialog stand over the window the user is at. While a modal window shows, that is the modal
// window, or a window of its own over it that it leaves usable (a programming window's echo diagram). Without one,
// it is the active window, and the main window when the active one has been hidden since (a wait message its work
// closed). A wait message in front is no place for them: they stand over the window it was shown over. Over another
// window they would hand the front to it when they close, or stand over nothing seen.
TEST(DialogsTest, ADialogStandsOverTheWindowTheUserIsAt)
{
    QWidget main;
    main.setObjectName(QStringLiteral("main"));
    main.show();
    SetApplicationMainForm(&main);
    QDialog modal;
    modal.setObjectName(QStringLiteral("modal"));
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    QWidget own;
    own.setObjectName(QStringLiteral("own"));
    // Forces the native window into being; without it windowHandle() would be null for a widget
    // not shown yet.
    own.winId();
    // The widget has no Qt parent, so the transient parent is the only link that tells it stands
    // over the modal window. It has to be set before the widget is shown.
    own.windowHandle()->setTransientParent(modal.windowHandle());
    own.show();
    QWidget gone;
    // A dialog the user just answered in their window: it hid before the window manager gave the focus back.
    QDialog answered(&own);
    // A wait message shown over the main window, which its work closes by itself, box or no box.
    QWidget wait;
    wait.setObjectName(QStringLiteral("wait"));
    SetPassingWindow(&wait);
    wait.winId();
    wait.windowHandle()->setTransientParent(main.windowHandle());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&own));
    // One row per window the user may be at: the window made active, whether the modal one shows,
    // and the parent the dialog must get. For example, with the main window active behind the
    // modal one, the parent is the modal window, as the main window is blocked.
    struct
    {
        const char* active;
        QWidget* window;
        bool modalShows;
        QWidget* over;
    } cases[] = {
        {"the modal window", &modal, true, &modal},
        {"its own window over it", &own, true, &own},
        {"the main window behind it", &main, true, &modal},
        {"the main window, nothing modal", &main, false, &main},
        {"a window hidden since it was active", &gone, false, &main},
        {"a dialog over its own window, hidden since it was active", &answered, true, &own},
        {"a wait message in front", &wait, false, &main},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.active);
        modal.setVisible(c.modalShows);
        // This window belongs to the modal one and shows and hides with it, so the rows without a
        // modal window have neither on screen.
        own.setVisible(c.modalShows);
        for (const char* dialogClass : {"QMessageBox", "QFileDialog"}) {
            c.window->show();
            if (c.window == &answered) {
                // The user was at the window under it before, and the dialog took the focus from there.
                own.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&own));
                // Real activation, waited for in both steps, makes the focus pass from the window
                // under it to the dialog, the order a user would cause.
                answered.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&answered));
            } else {
                QApplication::setActiveWindow(c.window);
            }
            if (c.window == &gone || c.window == &answered)
                c.window->hide();
            // The window manager has not handed the focus on yet.
            if (c.window == &answered)
                QApplication::setActiveWindow(nullptr);
            QWidget* over = nullptr;
            // Notes the parent and then rejects the dialog; without the reject the blocking call
            // below would not return. The references it captures stay valid because the timer
            // fires during that call, within the same round of the loop.
            QTimer::singleShot(0, [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->inherits(dialogClass) && w->isVisible()) {
                        over = w->parentWidget();
                        static_cast<QDialog*>(w)->reject();
                    }
            });
            // The comparison goes through std::string because two const char pointers would be
            // compared by address.
            if (std::string(dialogClass) == "QMessageBox") {
                MessageDlg(QStringLiteral("Save successful!"), mtInformation, {mbOK});
            } else {
                TOwnedPtr<TComponent> owner = CreateOwned<TComponent>(nullptr);
                Create<TSaveDialog>(owner.get())->Execute();
            }
            EXPECT_EQ(over, c.over) << dialogClass << " over "
                                    << (over ? over->objectName() : QStringLiteral("none")).toStdString();
        }
    }
    // The main window lives on this test's stack, so the application must let go of it before the
    // test returns.
    SetApplicationMainForm(nullptr);
}

TEST(DialogsTest, ATypedExtensionThatAFilterOffersWinsOverTheChosenFilter)
{
    const QString filter =
        QStringLiteral("Parameters list file|*.par|Parameters text list file|*.txt|*.csv file|*.csv");
    // Columns: the name typed, the filter chosen (counted from 1), the name returned, the filter
    // returned. "/tmp/ln330.csv" typed under filter 2 keeps its name and moves the filter to 3.
    // Upper case .CSV matches as well and keeps its case. In "/tmp/a.b/ln330" the dot belongs to
    // the folder, so the name counts as having no extension and gets .par.
    struct Case
    {
        const char* typed;
        int chosen;
        const char* name;
        int filterIndex;
    } cases[] = {
        {"/tmp/ln330.csv", 2, "/tmp/ln330.csv", 3},     {"/tmp/ln330.CSV", 2, "/tmp/ln330.CSV", 3},
        {"/tmp/ln330.par", 3, "/tmp/ln330.par", 1},     {"/tmp/ln330.txt", 2, "/tmp/ln330.txt", 2},
        {"/tmp/ln330.xml", 2, "/tmp/ln330.xml", 2}, // not offered: the chosen filter stays
        {"/tmp/ln330", 2, "/tmp/ln330.par", 2},     // none typed: the default extension, the chosen filter
        {"/tmp/a.b/ln330", 3, "/tmp/a.b/ln330.par", 3},
    };
    for (const Case& c : cases) {
        TScriptedDialogs dialogs;
        TFileDialogRequest request;
        request.Kind = fdkSave;
        request.Filter = filter;
        request.DefaultExt = QStringLiteral("par");
        dialogs.AnswerFile(QString::fromLatin1(c.typed), c.chosen);
        ASSERT_TRUE(DialogService().FileDialog(request)) << c.typed;
        EXPECT_EQ(request.FileName, QString::fromLatin1(c.name)) << c.typed;
        // The list of files must carry the completed name too, not the one typed.
        EXPECT_EQ(request.Files, QStringList{QString::fromLatin1(c.name)}) << c.typed;
        EXPECT_EQ(request.FilterIndex, c.filterIndex) << c.typed;
    }
    // "Any file" offers no extension of its own: a typed one found in another filter takes that filter.
    TScriptedDialogs dialogs;
    // Created without an owner, so the pointer on the next line has to take over its deletion.
    TSaveDialog* save = Create<TSaveDialog>(nullptr);
    TOwnedPtr<TSaveDialog> owned(save);
    save->SetFilter(QStringLiteral("Threshold settings data file|*.ths|Any file|*.*"));
    dialogs.AnswerFile(QStringLiteral("/tmp/curve.ths"), 2);
    ASSERT_TRUE(save->Execute());
    // Filter 2 was chosen, but .ths is offered by filter 1, which therefore wins.
    EXPECT_EQ(save->FilterIndex(), 1);
}

TEST(DialogsTest, FileDialogsStartInTheFolderLastUsedForTheirKindOfFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString parameters = dir.filePath(QStringLiteral("parameters"));
    const QString tables = dir.filePath(QStringLiteral("tables"));
    ASSERT_TRUE(QDir().mkpath(parameters) && QDir().mkpath(tables));
    const QString ini = dir.filePath(QStringLiteral("settings.ini"));
    // Starts from an empty memory, so that folders left by other tests cannot decide the first
    // result.
    ForgetFileDialogFolders();
    SetFileDialogFoldersFile(ini);

    TScriptedDialogs dialogs;
    // Raises one dialog and returns the folder it started in. An empty Answer cancels. The folder
    // is fixed before the answer is applied, so an answered name shows its effect in the next run,
    // not in its own.
    auto run = [&dialogs](const QString& Filter, const QString& Answer, const QString& Preset = QString()) {
        TFileDialogRequest request;
        request.Filter = Filter;
        request.FileName = Preset;
        if (Answer.isEmpty())
            dialogs.CancelFile();
        else
            dialogs.AnswerFile(Answer);
        DialogService().FileDialog(request);
        return dialogs.Shown().back().InitialDir;
    };
    const QString parFilter = QStringLiteral("Parameters list file|*.par|Any file|*.*");
    const QString linFilter = QStringLiteral("VMT table file|*.lin|*.csv file|*.csv");
    // Nothing used yet: the home folder, not the process's working folder.
    EXPECT_EQ(run(parFilter, parameters + QStringLiteral("/a.par")), QDir::homePath());
    EXPECT_EQ(run(linFilter, tables + QStringLiteral("/t.lin")), parameters) << "a new kind: the last folder used";
    // The two cancelled runs show that each kind has its own folder: par files go back to
    // parameters although tables was used later.
    EXPECT_EQ(run(parFilter, QString()), parameters);
    EXPECT_EQ(run(linFilter, QString()), tables);
    // The dat kind has no folder yet and starts in tables, where the last answered file was.
    EXPECT_EQ(run(QStringLiteral("Record data files|*.dat"), QString()), tables);
    // A preset name that names its folder opens there.
    EXPECT_EQ(run(linFilter, QString(), parameters + QStringLiteral("/x.lin")), QString());

    // Kept in the settings file: after a restart (nothing in memory) the folders are still known.
    ForgetFileDialogFolders();
    // Memory is empty here, so this folder can only come from the settings file.
    EXPECT_EQ(run(parFilter, QString()), parameters);
    EXPECT_EQ(run(linFilter, QString()), tables);
    TMemIniFile file(ini);
    // The keys are bare extensions, without star or dot, each being the first one in its filter
    // text.
    EXPECT_EQ(file.ReadString(QStringLiteral("FileDialogFolders"), QStringLiteral("par"), QString()), parameters);
    EXPECT_EQ(file.ReadString(QStringLiteral("FileDialogFolders"), QStringLiteral("lin"), QString()), tables);
    // A folder that is gone is no place to start.
    ASSERT_TRUE(QDir(tables).removeRecursively());
    // Tables was also the last folder used, so no remembered place is left for this kind and the
    // home folder serves. The par folder still exists and is unaffected.
    EXPECT_EQ(run(linFilter, QString()), QDir::homePath());
    EXPECT_EQ(run(parFilter, QString()), parameters);
    SetFileDialogFoldersFile(QString());
    // The temporary folders vanish with this test, so later tests must not find them remembered.
    ForgetFileDialogFolders();
}

TEST(DialogsTest, QtFileDialogStartsInTheRememberedFolderAndKeepsTheTypedExtension)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ForgetFileDialogFolders();
    // Stored under par, the extension of the first filter in the request below, which is how the
    // dialog finds it.
    RememberFileDialogFolder(QStringLiteral("par"), dir.path());
    QString shownIn;
    QTimer::singleShot(0, [&shownIn] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                shownIn = dialog->directory().absolutePath();
                // Picks the txt filter on purpose (index 1, counted from 0), so that the typed
                // .csv disagrees with it. The request must come back with filter 3, counted from
                // 1.
                dialog->selectNameFilter(dialog->nameFilters().at(1));
                dialog->selectFile(QStringLiteral("ln330.csv"));
                // accept is protected in QFileDialog, so it is called by name. Queued, it runs
                // after this handler has returned and the selection has been made.
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
    });
    TFileDialogRequest request;
    request.Kind = fdkSave;
    request.Filter = QStringLiteral("Parameters list file|*.par|Parameters text list file|*.txt|*.csv file|*.csv");
    request.DefaultExt = QStringLiteral("par");
    ASSERT_TRUE(DialogService().FileDialog(request));
    EXPECT_EQ(shownIn, QDir(dir.path()).absolutePath());
    EXPECT_EQ(request.FileName, QDir(dir.path()).absoluteFilePath(QStringLiteral("ln330.csv")));
    EXPECT_EQ(request.FilterIndex, 3);
    ForgetFileDialogFolders();
}

TEST(DialogsTest, TheOverwriteQuestionNamesTheFile)
{
    EXPECT_EQ(OverwriteFileQuestion(QStringLiteral("/home/user/ln330.csv")),
              QStringLiteral("The file already exists!\r\n/home/user/ln330.csv\r\nOverwrite?"));
}

TEST(DialogsTest, AMessageBoxIsWideEnoughForItsWholeTitle)
{
    int width = 0;
    QString title;
    // The box exists only during the MessageDlg call, so its width and title are copied while it
    // is visible, before the click closes it.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                width = box->frameGeometry().width();
                title = box->windowTitle();
                box->button(QMessageBox::Ok)->click();
            }
    });
    EXPECT_EQ(MessageDlg(QStringLiteral("Saved."), mtInformation, {mbOK}), mrOk);
    EXPECT_EQ(title, QStringLiteral("Information"));
    // The window manager elides a title wider than the box ("Info... tion").
    EXPECT_GE(width, WindowTitleWidth(title));
}
