/*
 * Keeps the steps of a batch and works out, one answer at a time, which step goes out next. The
 * walker holds a cursor into a list it does not own, so the list must outlive it. Examine moves
 * the cursor over steps that send nothing until one is to be sent, the batch ends or the caller
 * has to decide. The caller starts the walk, builds and sends the request, reports the answer
 * through AfterAnswer, and repeats this until the end.
 */
#include "hart/HARTCommandBatch.h"

TBatchStepKind TBatchListItem::Kind() const
{
    if (SeparatorCFnc)
        return bsk_Separator;
    if (ControlAndAnswerFnc)
        return bsk_Control;
    // A step with an IndexFnc alone counts as a request too, though BuildRequest returns false for
    // it.
    if (QueryFnc || IndexFnc)
        return bsk_Request;
    return bsk_Empty;
}

// ---------------------------------------------------------------------------------------------------------

const TBatchListItem* TBatchList::Items(int Index) const
{
    if (Index < 0 || Index >= Count())
        return nullptr;
    return FItems[static_cast<size_t>(Index)].get();
}

int TBatchList::Add(TBatchListItem Item)
{
    // The limit keeps the highest position at 254, so that 255 stays free for BatchNoStep.
    if (Count() >= BatchMaxStepCount)
        return -1;
    FItems.push_back(std::make_unique<TBatchListItem>(std::move(Item)));
    return Count() - 1;
}

Byte TBatchList::NextIndex(Byte Cursor) const
{
    const int next = int(Cursor) + 1;
    return next < Count() ? Byte(next) : BatchNoStep;
}

Byte TBatchList::NextGroupIndex(Byte Cursor) const
{
    if (int(Cursor) + 1 >= Count())
        return BatchNoStep;
    // With steps 0 to 4 and a separator at 3, Cursor 1 leads to 4, and step 2 is never called.
    for (int i = int(Cursor) + 1; i < Count(); ++i) {
        const TBatchListItem* item = Items(i);
        if (item->Kind() != bsk_Separator)
            continue;
        const TControlAndAnswerFnc separator = item->SeparatorCFnc;
        separator();
        // The separator may have changed the list.
        return i + 1 < Count() ? Byte(i + 1) : BatchNoStep;
    }
    return Byte(Cursor + 1);
}

// ---------------------------------------------------------------------------------------------------------

TBatchWalker::TStepResult TBatchWalker::Start()
{
    FCursor = FList.IsEmpty() ? BatchNoStep : 0;
    return Examine();
}

TBatchWalker::TStepResult TBatchWalker::StartAt(Byte Cursor)
{
    FCursor = Cursor;
    return Examine();
}

TBatchWalker::TStepResult TBatchWalker::AfterAnswer()
{
    FEndedByControl = false;
    const TBatchListItem* item = FList.Items(FCursor);
    if (!item)
        return bwr_End;
    if (item->Kind() == bsk_Request && item->IndexFnc) {
        const TIndexFnc index = item->IndexFnc;
        // The second test covers an IndexFnc that shortened the list: the cursor must still point
        // to a step before that step is sent again.
        if (index() != BatchIndexFinished && FList.Items(FCursor))
            return bwr_Send;
    }
    FCursor = FList.NextIndex(FCursor);
    return Examine();
}

TBatchWalker::TStepResult TBatchWalker::Skip()
{
    FCursor = FList.NextIndex(FCursor);
    return Examine();
}

bool TBatchWalker::BuildRequest() const
{
    const TBatchListItem* item = FList.Items(FCursor);
    if (!item || !item->QueryFnc)
        return false;
    const TQueryFnc query = item->QueryFnc;
    return query();
}

bool TBatchWalker::NothingLeftToSend() const
{
    const TBatchListItem* item = FList.Items(FCursor);
    if (!item)
        return true;
    if (item->Kind() == bsk_Request && item->IndexFnc)
        return false;
    // A control step might still jump over a request found here, so false means only that
    // something may be sent.
    for (int i = int(FCursor) + 1; i < FList.Count(); ++i)
        if (FList.Items(i)->QueryFnc)
            return false;
    return true;
}

TBatchWalker::TStepResult TBatchWalker::Examine()
{
    FEndedByControl = false;
    for (;;) {
        const TBatchListItem* item = FList.Items(FCursor);
        if (!item) {
            FCursor = BatchNoStep;
            return bwr_End;
        }
        switch (item->Kind()) {
        case bsk_Separator: {
            const TControlAndAnswerFnc separator = item->SeparatorCFnc;
            separator();
            FCursor = FList.NextIndex(FCursor);
            continue;
        }
        case bsk_Control: {
            const TControlAndAnswerFnc control = item->ControlAndAnswerFnc;
            FControlCode = control();
            switch (FControlCode) {
            case bcc_EndBatch:
                FCursor = BatchNoStep;
                FEndedByControl = true;
                return bwr_End;
            case bcc_PassThis:
                FCursor = FList.NextIndex(FCursor);
                if (FReportPasses)
                    return bwr_Passed;
                continue;
            case bcc_PassThisAndNext: {
                // From position 4 the walk goes on at 6. The step at 5 is not called, even if it
                // is a separator.
                const int next = int(FCursor) + 2;
                FCursor = next < FList.Count() ? Byte(next) : BatchNoStep;
                continue;
            }
            case bcc_NextGroup: FCursor = FList.NextGroupIndex(FCursor); continue;
            default: return bwr_ControlOther;
            }
        }
        case bsk_Request: return bwr_Send;
        case bsk_Empty: FCursor = FList.NextIndex(FCursor); continue;
        }
    }
}
