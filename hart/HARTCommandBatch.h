// Command batches: the ordered steps a device object lists for the network engine, and the walk over them.
//
// A step carries up to four callbacks. A request step builds one request (QueryFnc) and, with an IndexFnc,
// is sent again after each answer until the IndexFnc returns 255. A control step (ControlAndAnswerFnc)
// decides before sending how the batch goes on. A separator step (SeparatorCFnc) sends nothing and closes a
// group, so that a control step can jump past the rest of the group.
#pragma once

#include "platform/Types.h"

#include <functional>
#include <memory>
#include <vector>

using TQueryFnc = std::function<bool()>;
using TIndexFnc = std::function<Byte()>;
using TControlAndAnswerFnc = std::function<Byte()>;

// The step index that stands for "no further step"; a batch therefore holds at most 255 steps.
constexpr Byte BatchNoStep = 255;
constexpr int BatchMaxStepCount = 255;
// What an IndexFnc returns when its step is finished.
constexpr Byte BatchIndexFinished = 255;

// Control codes of a ControlAndAnswerFnc. Other values are left to the operation that walks the batch.
enum : Byte {
    bcc_EndBatch = 0,        // the batch ends here, without error
    bcc_PassThis = 1,        // this step sends nothing; on with the next
    bcc_PassThisAndNext = 2, // this step and the next are passed
    bcc_NextGroup = 3,       // on after the next separator step; as bcc_PassThis when none follows
};

enum TBatchStepKind {
    bsk_Empty,     // no callback at all
    bsk_Request,   // QueryFnc, optionally IndexFnc
    bsk_Control,   // ControlAndAnswerFnc
    bsk_Separator, // SeparatorCFnc
};

struct TBatchListItem
{
    TQueryFnc QueryFnc;
    TIndexFnc IndexFnc;
    TControlAndAnswerFnc ControlAndAnswerFnc;
    TControlAndAnswerFnc SeparatorCFnc;

    // A separator wins over a control callback, a control callback over a request.
    TBatchStepKind Kind() const;
};

// The steps of one batch, owned. Positions count from 0 in the order of adding.
class TBatchList
{
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    // Null outside the list.
    const TBatchListItem* Items(int Index) const;
    // Appends a step; its position, or -1 when the list already holds BatchMaxStepCount steps.
    int Add(TBatchListItem Item);
    void Clear() { FItems.clear(); }

    // The step after Cursor, BatchNoStep past the last one.
    Byte NextIndex(Byte Cursor) const;
    // The step after the first separator following Cursor, whose SeparatorCFnc is called on the way
    // (BatchNoStep when that separator is the last step); the step right after Cursor when no separator
    // follows; BatchNoStep when Cursor is on the last step.
    Byte NextGroupIndex(Byte Cursor) const;

private:
    std::vector<std::unique_ptr<TBatchListItem>> FItems;
};

// Walks a batch list by the full rules of a single-device batch: separators are passed, control steps are
// asked (0 ends, 1 passes one step, 2 two, 3 jumps to the next group), a step with an IndexFnc is sent
// again until it returns 255. Callbacks may change the list (a control step may clear it): every callback
// is copied before it is called, and the walk re-reads the list afterwards.
class TBatchWalker
{
public:
    enum TStepResult {
        bwr_Send,         // the step at Cursor() is to be sent: BuildRequest builds its request
        bwr_End,          // the batch has ended (run past its last step, or a control step returned 0)
        bwr_ControlOther, // a control step returned a code outside 0-3 (ControlCode()); the caller decides
        bwr_Passed,       // only with ReportPasses: a control step returned 1; Resume goes on behind it
    };

    explicit TBatchWalker(const TBatchList& List) : FList(List) {}

    // Starts at the first step and examines it.
    TStepResult Start();
    // Goes on from the step at Cursor (a position saved earlier) and examines it.
    TStepResult StartAt(Byte Cursor);
    // After the answer to the step at Cursor(): repeats it while its IndexFnc says so, otherwise moves on
    // and examines the step reached.
    TStepResult AfterAnswer();
    // Moves past the step at Cursor() (after a control code the caller chose to skip) and examines the next.
    TStepResult Skip();
    // Runs the QueryFnc of the step at Cursor(); false when there is none or it built nothing.
    bool BuildRequest() const;
    // Whether the batch surely sends nothing after the answer to the step at Cursor(), told without calling a
    // callback: that step is not one its IndexFnc may send again, and no step behind it builds a request.
    bool NothingLeftToSend() const;
    // With it on, a control step that returns 1 stops the walk with bwr_Passed, so that the caller can tell
    // of the step passed; Resume then examines the step behind it.
    void SetReportPasses(bool Value) { FReportPasses = Value; }
    TStepResult Resume() { return Examine(); }

    Byte Cursor() const { return FCursor; }
    Byte ControlCode() const { return FControlCode; }
    // The last bwr_End came from a control step that returned 0, not from running past the last step.
    bool EndedByControl() const { return FEndedByControl; }

private:
    TStepResult Examine();

    const TBatchList& FList;
    Byte FCursor = BatchNoStep;
    Byte FControlCode = 0;
    bool FEndedByControl = false;
    bool FReportPasses = false;
};
