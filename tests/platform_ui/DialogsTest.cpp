#include "platform/ui/Forms.h"
#include "support/ScriptedDialogs.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The shape of the system's questions: ask, then branch on the answer.
QString AskToSave(const QString& FileName)
{
    const int answer =
        MessageDlg(QStringLiteral("Continue saving the file was last used?\r\nLast used file is: %1").arg(FileName),
                   mtConfirmation, mbYesNoCancel, 0);
    switch (answer) {
    case mrYes: return QStringLiteral("keep");
    case mrNo: return QStringLiteral("choose another");
    default: return QStringLiteral("stop");
    }
}

class TPasswordForm : public TForm
{
public:
    explicit TPasswordForm(TComponent* AOwner) : TForm(AOwner)
    {
        SetCaption(QStringLiteral("Password"));
        Edit = new QLineEdit(this);
        OkButton = new QPushButton(QStringLiteral("OK"), this);
        SetButtonModalResult(OkButton, mrOk);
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
    dialogs.AnswerMessage(mrNo);
    EXPECT_EQ(AskToSave(QStringLiteral("/tmp/log.txt")), QStringLiteral("choose another"));

    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const TShownDialog& shown = dialogs.Shown()[0];
    EXPECT_EQ(shown.Kind, sdkMessage);
    EXPECT_EQ(shown.Msg, QStringLiteral("Continue saving the file was last used?\r\nLast used file is: /tmp/log.txt"));
    EXPECT_EQ(shown.DlgType, mtConfirmation);
    EXPECT_EQ(shown.Buttons, mbYesNoCancel);
    EXPECT_EQ(shown.DefaultButton, mbYes);
    EXPECT_EQ(shown.Caption, QStringLiteral("Confirmation"));
    EXPECT_EQ(shown.Answer, mrNo);
    EXPECT_TRUE(dialogs.Unexpected().isEmpty());
    EXPECT_EQ(dialogs.PendingAnswers(), 0);
}

TEST(DialogsTest, DefaultAndCancelButtonsOfTheButtonSets)
{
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
        TScriptedDialogs dialogs;
        const int result = c.named == mbHelp ? MessageDlg(QStringLiteral("?"), mtWarning, c.buttons, 0)
                                             : MessageDlg(QStringLiteral("?"), mtWarning, c.buttons, 0, c.named);
        EXPECT_EQ(dialogs.Shown().at(0).DefaultButton, c.expectedDefault) << c.buttons.Bits();
        EXPECT_EQ(result, c.unanswered) << c.buttons.Bits();
        EXPECT_EQ(dialogs.Unexpected().size(), 1) << "no answer was given";
    }
}

TEST(DialogsTest, AnswersThatDoNotFitAreReported)
{
    TScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrIgnore);
    dialogs.CancelFile();
    EXPECT_EQ(MessageDlg(QStringLiteral("Error! Unable to open com port!"), mtError, {mbOK}), mrIgnore);
    EXPECT_EQ(MessageDlg(QStringLiteral("second"), mtInformation, {mbOK}), mrOk) << "a file answer is next";
    ASSERT_EQ(dialogs.Unexpected().size(), 2);
    EXPECT_TRUE(dialogs.Unexpected()[0].contains(QStringLiteral("Error! Unable to open com port!")));
    EXPECT_TRUE(dialogs.Unexpected()[1].contains(QStringLiteral("second")));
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

    dialogs.AnswerFile(QStringLiteral("/tmp/settings"), 3);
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

    TOpenDialog* open = Create<TOpenDialog>(owner.get());
    EXPECT_FALSE(open->Execute()) << "unanswered: cancelled";

    ASSERT_EQ(dialogs.Shown().size(), 4u);
    const TShownDialog& first = dialogs.Shown()[0];
    EXPECT_EQ(first.Kind, sdkSaveFile);
    EXPECT_EQ(first.Caption, QStringLiteral("Save parameters to file..."));
    EXPECT_EQ(first.Filter, save->Filter());
    EXPECT_EQ(first.FileName, QStringLiteral("old.par"));
    EXPECT_EQ(first.AnswerFileName, QStringLiteral("/tmp/settings.par"));
    EXPECT_EQ(dialogs.Shown()[3].Kind, sdkOpenFile);
    EXPECT_EQ(dialogs.Unexpected().size(), 1);
}

TEST(DialogsTest, FilterTextsBecomeQtNameFilters)
{
    EXPECT_EQ(FileDialogNameFilters(QStringLiteral("Threshold settings data file|*.ths|Any file|*.*")),
              (QStringList{"Threshold settings data file (*.ths)", "Any file (*)"}));
    EXPECT_EQ(FileDialogNameFilters(QStringLiteral("Pictures|*.png;*.jpg")), (QStringList{"Pictures (*.png *.jpg)"}));
    EXPECT_TRUE(FileDialogNameFilters(QString()).isEmpty());
}

TEST(DialogsTest, ScriptedModalFormsRunTheirOwnLoopAndClosingRules)
{
    TScriptedDialogs dialogs;
    TOwnedPtr<TPasswordForm> form = CreateOwned<TPasswordForm>(nullptr);
    int shows = 0;
    form->OnShow = [&](TObject*) { ++shows; };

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
        static_cast<TPasswordForm*>(Form)->Edit->setText(QStringLiteral("12"));
        return mrOk;
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    ASSERT_EQ(dialogs.Unexpected().size(), 1);
    EXPECT_TRUE(dialogs.Unexpected()[0].contains(QStringLiteral("refused to close")));

    dialogs.AnswerModal(mrCancel);
    EXPECT_EQ(form->ShowModal(), mrCancel);

    ASSERT_EQ(dialogs.Shown().size(), 3u);
    EXPECT_EQ(dialogs.Shown()[0].Kind, sdkModalForm);
    EXPECT_EQ(dialogs.Shown()[0].Caption, QStringLiteral("Password"));
    EXPECT_EQ(dialogs.Shown()[0].Answer, mrOk);
    EXPECT_FALSE(form->isVisible());
}

TEST(DialogsTest, QtMessageBoxAnswersThePressedButtonAndEscapeTheCancelButton)
{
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
    ASSERT_EQ(QApplication::activeWindow(), window);
    bool overTheWindow = false;
    auto freeTheWindowUnder = [&](const char* DialogClass) {
        QTimer::singleShot(0, [&, DialogClass] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->inherits(DialogClass) && w->isVisible()) {
                    overTheWindow = w->parentWidget() == window;
                    delete window;
                    return;
                }
        });
    };

    freeTheWindowUnder("QMessageBox");
    EXPECT_EQ(MessageDlg(QStringLiteral("Are you sure abort the current process?"), mtConfirmation, mbYesNo), mrNo);
    EXPECT_TRUE(overTheWindow);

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
    EXPECT_EQ(open->FileName(), QStringLiteral("old.par"));
}
