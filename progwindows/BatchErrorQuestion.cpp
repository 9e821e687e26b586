/*
 * Shows the error in a message box and turns the button chosen into the engine's next mode.
 */
#include "progwindows/BatchErrorQuestion.h"

#include "platform/ui/Dialogs.h"

TRetryErrorMode AskBatchErrorQuestion(const QString& Error, const QString& NextItemQuestion, TRetryErrorMode Mode)
{
    if (Mode == rt_errMode_Next) {
        const TModalResult answer = MessageDlg(Error + QStringLiteral("\r\n") + NextItemQuestion, mtError,
                                               {mbCancel, mbRetry, mbIgnore}, 0, mbCancel);
        // An answer other than Retry or Ignore ends the batch, so an unexpected result never
        // continues it.
        return answer == mrRetry ? rt_errMode_Retry : answer == mrIgnore ? rt_errMode_Next : rt_errMode_End;
    }
    return MessageDlg(Error, mtError, {mbCancel, mbRetry}, 0, mbCancel) == mrRetry ? rt_errMode_Retry : rt_errMode_End;
}
