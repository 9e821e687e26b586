// Scripted answers to the program's dialogs, for tests. While it lives it is the dialog service: each
// dialog takes the next answer in the order they were given and is recorded with its texts exactly as the
// code gave them.
//
// A file dialog without a title is recorded in Unexpected() (it is answered all the same).
//
// A dialog without an answer, or whose next answer is of another kind, is recorded in Unexpected() and
// answered as if cancelled (a message box with its cancel button's result, a file dialog cancelled, a
// modal form mrCancel without being shown). An answer that names a button the box does not have is used
// and also recorded in Unexpected().
//
// A box answered late stays open as a real one does: its own event loop turns while the test's steps run in it,
// and it is answered once they end. Meanwhile it is in Shown() with the answer mrNone, and OpenMessages() counts it.
// One the program takes back meanwhile is marked Withdrawn, counts no more, and ends with its cancel button's result.
//
// A modal form really runs its modal loop: the script runs once the loop turns, with the form shown; it may
// work the form's controls and answers a modal result (mrNone: none from the script). The form then closes
// as it would for the user (CloseQuery and OnClose run). A form that is still open after its script ends
// with mrCancel without further questions, and is recorded in Unexpected().
#pragma once

#include "platform/ui/Dialogs.h"

#include <QPointer>

#include <deque>
#include <functional>
#include <vector>

enum TShownDialogKind { sdkMessage, sdkOpenFile, sdkSaveFile, sdkModalForm };

struct TShownDialog
{
    TShownDialogKind Kind = sdkMessage;
    // Message boxes.
    QString Msg;
    TMsgDlgType DlgType = mtInformation;
    TMsgDlgButtons Buttons;
    TMsgDlgBtn DefaultButton = mbOK;
    // Message boxes and forms: the title; file dialogs: their Title.
    QString Caption;
    // File dialogs, as requested.
    QString Filter;
    int FilterIndex = 1;
    QString DefaultExt;
    QString InitialDir;
    QString FileName;
    // Modal forms.
    QString FormClassName;
    TCustomForm* Form = nullptr; // valid only while the form lives
    // What the dialog answered: the modal result (file dialogs: mrOk or mrCancel) and the chosen file as
    // typed.
    TModalResult Answer = mrNone;
    QString AnswerFileName;
    // A message box the program took back while it was open (it no longer counts in OpenMessages()).
    bool Withdrawn = false;
};

class TScriptedDialogs : public TDialogService
{
public:
    TScriptedDialogs();
    ~TScriptedDialogs() override;
    TScriptedDialogs(const TScriptedDialogs&) = delete;
    TScriptedDialogs& operator=(const TScriptedDialogs&) = delete;

    using TFormScript = std::function<TModalResult(TCustomForm* Form)>;

    // The next message box answers Result (mrYes, mrNo, ...).
    void AnswerMessage(TModalResult Result);
    // The next message box stays open while WhileOpen runs in its event loop (the steps the test takes with the
    // box up: a port brought back, a wait for what the program does meanwhile, the checks), then answers Result.
    // WhileOpen ends early on a failed assertion, and the box is answered all the same.
    void AnswerMessageLater(TModalResult Result, std::function<void()> WhileOpen);
    // The next file dialog is accepted with this name, as typed (the dialog service then gives a name without
    // extension the request's DefaultExt). FilterIndex 0 keeps the request's filter.
    void AnswerFile(const QString& FileName, int FilterIndex = 0);
    // The next file dialog is cancelled.
    void CancelFile();
    // The next modal form runs the script (see above).
    void AnswerModal(TFormScript Script);
    // The next modal form is closed with Result as if by the user.
    void AnswerModal(TModalResult Result);
    // Answers for the dialogs that come while no answer is waiting, for a test that cannot know which dialog an
    // action brings (a sweep of every action of a window): such a dialog takes the answer given here and is not
    // unexpected. A file dialog whose File gives an empty name is cancelled.
    struct TAnswersOfOthers
    {
        std::function<TModalResult(const TMessageDlgRequest& Request)> Message;
        std::function<QString(const TFileDialogRequest& Request)> File;
        TFormScript Modal;
    };
    void AnswerOthersWith(TAnswersOfOthers Answers);
    // Whether the test gave an answer for the message boxes that come while no answer is waiting.
    bool AnswersOtherMessages() const { return bool(FOthers.Message); }

    const std::vector<TShownDialog>& Shown() const { return FShown; }
    // The message texts shown, in order.
    QStringList MessageTexts() const;
    // Dialogs that found no fitting answer, each described in one line.
    const QStringList& Unexpected() const { return FUnexpected; }
    // Message boxes open now, waiting for their answer.
    int OpenMessages() const { return FOpenMessages; }
    // Answers given and not yet used.
    int PendingAnswers() const { return static_cast<int>(FAnswers.size()); }
    void Clear();

    TModalResult MessageDlg(const TMessageDlgRequest& Request) override;
    bool ExecuteFileDialog(TFileDialogRequest& Request) override;
    TModalResult ShowModal(TCustomForm* Form) override;

private:
    enum TAnswerKind { akMessage, akFile, akCancelFile, akModal };
    struct TAnswer
    {
        TAnswerKind Kind;
        TModalResult Result = mrNone;
        QString FileName;
        int FilterIndex = 0;
        TFormScript Script;
        std::function<void()> WhileOpen; // a message box answered late
    };

    // Calls Action on a later turn of the event loop once the form's own modal loop of that session runs (or
    // the form, or its session, is gone: Action then finds that out itself).
    static void RunWhenModalLoopRuns(QPointer<TCustomForm> Form, int Session, std::function<void()> Action);
    // Takes the next answer when it is of one of the kinds; records the dialog as unexpected otherwise.
    bool TakeAnswer(std::initializer_list<TAnswerKind> Kinds, TAnswer& Answer, const QString& What);

    std::deque<TAnswer> FAnswers;
    TAnswersOfOthers FOthers;
    std::vector<TShownDialog> FShown;
    QStringList FUnexpected;
    int FOpenMessages = 0;
    TDialogService* FPrevious = nullptr;
};
