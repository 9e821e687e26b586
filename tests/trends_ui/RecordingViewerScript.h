// The record file viewer shows its start-loading dialog modally while it is made: the answer that runs the
// dialog's ticks by hand until it closes (it stays ten ticks of 100 ms).
#pragma once

#include "support/ScriptedDialogs.h"
#include "trends/ui/RecordingViewerDialogs.h"

inline void AnswerStartLoading(TScriptedDialogs& Dialogs)
{
    Dialogs.AnswerModal([](TCustomForm* Shown) {
        auto* form = dynamic_cast<TRecordingVStartLoadingForm*>(Shown);
        for (int i = 0; form && i < 20 && form->isVisible() && form->ModalResult() == mrNone; ++i)
            form->TimerTick();
        return mrNone;
    });
}
