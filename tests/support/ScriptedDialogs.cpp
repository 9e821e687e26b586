/*
 * Stands in for the user: while an object lives, message boxes, file dialogs and modal forms asked
 * of the dialog service are answered from a queue the test filled beforehand. The show methods
 * record what was asked in FShown and take the front answer through TakeAnswer; a dialog with no
 * fitting answer is cancelled and noted in FUnexpected. An empty queue is first offered to the
 * FOthers callbacks, whose reply goes through the same queue. A modal form really runs its loop,
 * and its script is posted into that loop before ExecModal blocks.
 */
#include "support/ScriptedDialogs.h"

#include "platform/ui/Forms.h"

#include <QEventLoop>
#include <QPointer>

namespace {

QString Quoted(const QString& Text)
{
    return QLatin1Char('"') + Text + QLatin1Char('"');
}

// Looks again, each time the event loop turns, until the form has answered its closing: when the close
// was refused, the form is ended.
void WatchClosing(QPointer<TCustomForm> Form, int Session, std::function<void(const QString&)> ForceEnd)
{
    if (!Form)
        return;
    // Queued, so the form gets a turn of the event loop to act on its modal result first. The form
    // is also the context object: Qt drops the call if the form is destroyed before it is
    // delivered.
    QMetaObject::invokeMethod(
        Form,
        [Form, Session, ForceEnd] {
            if (!Form || !Form->Modal())
                return;
            // A result still set means the closing is pending, so look again next turn. A form
            // still modal with the result back at mrNone has turned the close down.
            if (Form->ModalResult() != mrNone) {
                WatchClosing(Form, Session, ForceEnd);
                return;
            }
            ForceEnd(QStringLiteral("refused to close after its script"));
        },
        Qt::QueuedConnection);
}

} // namespace

void TScriptedDialogs::RunWhenModalLoopRuns(QPointer<TCustomForm> Form, int Session, std::function<void()> Action)
{
    if (!Form)
        return;
    QMetaObject::invokeMethod(
        Form,
        [Form, Session, Action] {
            // Only this showing with its loop not yet running is waited for. If the form has
            // closed or been shown anew, Action runs at once and must check for that itself, as
            // the one in ShowModal does.
            if (Form && Form->Modal() && Form->FModalSession == Session && !Form->FModalLoop->isRunning()) {
                RunWhenModalLoopRuns(Form, Session, Action);
                return;
            }
            Action();
        },
        Qt::QueuedConnection);
}

// The service in place before is kept and put back by the destructor, so nested objects must be
// destroyed in the reverse order of their making.
TScriptedDialogs::TScriptedDialogs() : FPrevious(SetDialogService(this)) {}

TScriptedDialogs::~TScriptedDialogs()
{
    SetDialogService(FPrevious);
}

void TScriptedDialogs::AnswerMessage(TModalResult Result)
{
    FAnswers.push_back({akMessage, Result, {}, 0, {}, {}});
}

void TScriptedDialogs::AnswerMessageLater(TModalResult Result, std::function<void()> WhileOpen)
{
    FAnswers.push_back({akMessage, Result, {}, 0, {}, std::move(WhileOpen)});
}

void TScriptedDialogs::AnswerFile(const QString& FileName, int FilterIndex)
{
    FAnswers.push_back({akFile, mrOk, FileName, FilterIndex, {}, {}});
}

void TScriptedDialogs::CancelFile()
{
    FAnswers.push_back({akCancelFile, mrCancel, {}, 0, {}, {}});
}

void TScriptedDialogs::AnswerModal(TFormScript Script)
{
    FAnswers.push_back({akModal, mrNone, {}, 0, std::move(Script), {}});
}

void TScriptedDialogs::AnswerModal(TModalResult Result)
{
    // Wrapped as a script, so a plain result takes the same path through the form's closing,
    // including the check for a refusal.
    AnswerModal([Result](TCustomForm*) { return Result; });
}

void TScriptedDialogs::AnswerOthersWith(TAnswersOfOthers Answers)
{
    FOthers = std::move(Answers);
}

QStringList TScriptedDialogs::MessageTexts() const
{
    QStringList texts;
    for (const TShownDialog& d : FShown)
        if (d.Kind == sdkMessage)
            texts << d.Msg;
    return texts;
}

void TScriptedDialogs::Clear()
{
    // The FOthers callbacks stay set; only the queue and the records go.
    FAnswers.clear();
    FShown.clear();
    FUnexpected.clear();
}

bool TScriptedDialogs::TakeAnswer(std::initializer_list<TAnswerKind> Kinds, TAnswer& Answer, const QString& What)
{
    if (FAnswers.empty()) {
        FUnexpected << QStringLiteral("no answer for %1").arg(What);
        return false;
    }
    for (TAnswerKind kind : Kinds) {
        // Only the front answer is looked at, so answers must be queued in the order the dialogs
        // appear. A misfit stays queued: with a file answer in front, a message box is cancelled
        // and the next file dialog still gets its file.
        if (FAnswers.front().Kind == kind) {
            Answer = std::move(FAnswers.front());
            FAnswers.pop_front();
            return true;
        }
    }
    FUnexpected << QStringLiteral("the next answer does not fit %1").arg(What);
    return false;
}

TModalResult TScriptedDialogs::MessageDlg(const TMessageDlgRequest& Request)
{
    TShownDialog shown;
    shown.Kind = sdkMessage;
    shown.Msg = Request.Msg;
    shown.DlgType = Request.DlgType;
    shown.Buttons = Request.Buttons;
    shown.DefaultButton = Request.DefaultButton;
    shown.Caption = Request.Caption;

    const QString what = QStringLiteral("message box ") + Quoted(Request.Msg);
    if (FAnswers.empty() && FOthers.Message)
        AnswerMessage(FOthers.Message(Request));
    TAnswer answer;
    if (TakeAnswer({akMessage}, answer, what)) {
        shown.Answer = answer.Result;
        bool offered = false;
        // An answer must match a button the box offers. Answering mrYes to a box with only an OK
        // button is noted as unexpected, yet mrYes is still returned.
        for (int b = mbYes; b <= mbClose; ++b)
            if (Request.Buttons.Contains(TMsgDlgBtn(b)) && ModalResultOf(TMsgDlgBtn(b)) == answer.Result)
                offered = true;
        if (!offered)
            FUnexpected << QStringLiteral("answer %1 is not a button of %2").arg(answer.Result).arg(what);
    } else {
        shown.Answer = ModalResultOf(CancelMsgDlgButton(Request.Buttons));
    }
    if (!answer.WhileOpen) {
        FShown.push_back(shown);
        return shown.Answer;
    }
    // Left open: the box is seen, unanswered, while its loop turns and the test's steps run in it.
    TModalResult result = shown.Answer;
    shown.Answer = mrNone;
    // The row is found again by index, as dialogs opened by the steps may grow the vector and move
    // its rows. The size checks below cover steps that call Clear.
    const size_t index = FShown.size();
    FShown.push_back(shown);
    ++FOpenMessages;
    bool withdrawn = false;
    if (Request.Withdrawal)
        Request.Withdrawal->OnWithdraw = [this, index, &withdrawn] {
            // The count drops at the moment of withdrawal, so steps still running see the box as
            // gone; the end of the method then must not count it down again.
            withdrawn = true;
            --FOpenMessages;
            if (index < FShown.size())
                FShown[index].Withdrawn = true;
        };
    QEventLoop loop;
    // Queued, so the steps start inside loop.exec(); called directly, their quit() would come
    // before the loop runs and be lost.
    QMetaObject::invokeMethod(
        &loop,
        [&loop, WhileOpen = std::move(answer.WhileOpen)] {
            WhileOpen();
            loop.quit();
        },
        Qt::QueuedConnection);
    loop.exec();
    // The handler refers to the local withdrawn, so it must be detached before this method
    // returns.
    if (Request.Withdrawal)
        Request.Withdrawal->OnWithdraw = nullptr;
    if (withdrawn)
        result = ModalResultOf(CancelMsgDlgButton(Request.Buttons));
    else
        --FOpenMessages;
    if (index < FShown.size())
        FShown[index].Answer = result;
    return result;
}

bool TScriptedDialogs::ExecuteFileDialog(TFileDialogRequest& Request)
{
    TShownDialog shown;
    shown.Kind = Request.Kind == fdkSave ? sdkSaveFile : sdkOpenFile;
    shown.Caption = Request.Title;
    shown.Filter = Request.Filter;
    shown.FilterIndex = Request.FilterIndex;
    shown.DefaultExt = Request.DefaultExt;
    shown.InitialDir = Request.InitialDir;
    shown.FileName = Request.FileName;

    // For an empty title this is: save dialog "". The check below cuts it at the first quote,
    // giving "save dialog without a title".
    const QString what = (Request.Kind == fdkSave ? QStringLiteral("save dialog ") : QStringLiteral("open dialog "))
                         + Quoted(Request.Title);
    // A file dialog tells in its title what it opens or saves: without one the user meets a bare file chooser.
    if (Request.Title.trimmed().isEmpty())
        FUnexpected << QStringLiteral("%1without a title (filter \"%2\")")
                           .arg(what.left(what.indexOf(u'"')), Request.Filter);
    if (FAnswers.empty() && FOthers.File) {
        const QString name = FOthers.File(Request);
        if (name.isEmpty())
            CancelFile();
        else
            AnswerFile(name);
    }
    TAnswer answer;
    const bool answered = TakeAnswer({akFile, akCancelFile}, answer, what);
    if (!answered || answer.Kind == akCancelFile) {
        shown.Answer = mrCancel;
        FShown.push_back(shown);
        return false;
    }
    const QString name = answer.FileName;
    Request.FileName = name;
    Request.Files = QStringList{name};
    // An index of 0 leaves the filter the request came with.
    if (answer.FilterIndex > 0)
        Request.FilterIndex = answer.FilterIndex;
    shown.Answer = mrOk;
    shown.AnswerFileName = name;
    FShown.push_back(shown);
    return true;
}

TModalResult TScriptedDialogs::ShowModal(TCustomForm* Form)
{
    TShownDialog shown;
    shown.Kind = sdkModalForm;
    shown.Caption = Form->Caption();
    shown.FormClassName = Form->ClassName();
    shown.Form = Form;
    // Recorded before the form runs, so dialogs its script opens come after it in FShown; the
    // index finds the row again for the final answer.
    const size_t index = FShown.size();
    FShown.push_back(shown);

    const QString what = QStringLiteral("modal form %1 %2").arg(shown.FormClassName, Quoted(shown.Caption));
    if (FAnswers.empty() && FOthers.Modal)
        AnswerModal(FOthers.Modal);
    TAnswer answer;
    if (!TakeAnswer({akModal}, answer, what)) {
        FShown[index].Answer = mrCancel;
        return mrCancel;
    }

    QPointer<TCustomForm> form(Form);
    TFormScript script = std::move(answer.Script);
    // The number this showing will carry once ExecModal starts it: a form at session 4 is about to
    // run session 5. Late queued calls compare it, so they cannot act on a later showing of the
    // same form.
    const int session = Form->FModalSession + 1;
    // Ends the form when it is still open (its close was refused, or the script left it open).
    auto forceEnd = [this, form, what, session](const QString& Why) {
        if (!form || !form->Modal() || form->FModalSession != session || form->ModalResult() != mrNone)
            return;
        FUnexpected << QStringLiteral("%1 %2").arg(what, Why);
        // Set before the result, so that this cancel is not turned down as an ordinary close may
        // be.
        form->FForceModalEnd = true;
        form->SetModalResult(mrCancel);
    };
    // The script runs once the form's own loop turns: a show that turns the event loop itself (a progress
    // window placed while a read at show starts) is still on the stack before that, and a script run there
    // would work the form before its show has ended.
    RunWhenModalLoopRuns(
        form, session,
        [this, form, script, what, session, forceEnd] {
            if (!form || !form->Modal() || form->FModalSession != session) {
                FUnexpected << QStringLiteral("%1 closed before its script ran").arg(what);
                return;
            }
            TModalResult result = mrNone;
            try {
                result = script(form);
            } catch (...) {
                // Caught here because an exception must not travel through Qt's event loop; the
                // form is ended so that ExecModal can return.
                forceEnd(QStringLiteral("raised an exception in its script"));
                return;
            }
            // The script may have closed or destroyed the form itself, hence the check. With
            // mrNone returned and no result set by the script, the forceEnd below ends the form;
            // otherwise it finds a result and does nothing.
            if (form && form->Modal() && result != mrNone)
                form->SetModalResult(result);
            forceEnd(QStringLiteral("stayed open after its script"));
            // The form answers the closing after this call; a refusal leaves it open.
            WatchClosing(form, session, forceEnd);
        });
    const TModalResult result = Form->ExecModal();
    FShown[index].Answer = result;
    return result;
}
