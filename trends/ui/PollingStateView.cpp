/*
 * Maps a polling state to what the windows show for it: a light colour and a status line. Both
 * functions depend on their arguments alone, and states without a case of their own fall to the
 * default branch, clNone or an empty text.
 */
#include "trends/ui/PollingStateView.h"

#include "platform/SysUtils.h"

#include <QCoreApplication>

TColor PollingStateLedColor(TPollingState State)
{
    switch (State) {
    case TPollingState::Waiting: return clYellow;
    case TPollingState::Receiving: return clGreen;
    case TPollingState::Answered: return clLime;
    // A missing answer and a faulty one share the red light; the state itself still tells them
    // apart.
    case TPollingState::NoAnswer:
    case TPollingState::AnswerError: return clRed;
    default: return clNone;
    }
}

QString PollingStateText(TPollingState State, const QString& Tag, const QString& WaitText)
{
    // The texts keep the node window's translation context.
    switch (State) {
    case TPollingState::Started:
    case TPollingState::Waiting:
    case TPollingState::Receiving:
        // %d shows the state's numeric value, so renumbering TPollingState changes the visible
        // text.
        return Format(QCoreApplication::translate("TNodeListForm", "Polling progress...  %s, %d"),
                      {Tag, Integer(State)});
    case TPollingState::WaitNextCmd:
        return Format(QCoreApplication::translate("TNodeListForm", "Polling progress...  %s, wait next cmd (%s)"),
                      {Tag, WaitText});
    case TPollingState::WaitNextDevice:
        return Format(QCoreApplication::translate("TNodeListForm", "Polling progress...  %s, wait next device (%s)"),
                      {Tag, WaitText});
    case TPollingState::WaitNextCycle:
        return Format(
            QCoreApplication::translate("TNodeListForm", "Polling progress...  %s, wait next cycle time (%s)"),
            {Tag, WaitText});
    default: return {};
    }
}
