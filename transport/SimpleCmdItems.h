// The modem port's command queue: steps that run one after the other, each query step after the previous
// one's answer, with decisions in between and closing steps that run when the queue ends. The port's
// command state machine drives the queue; the items only hold what each step does.
#pragma once

#include "platform/Classes.h"

#include <functional>

enum TSimpleCmdItemType {
    SCmdIt_QueryFnc,   // sends a command
    SCmdIt_ControlFnc, // decides how the queue goes on
    SCmdIt_EndFnc,     // closing step, run when the queue ends
};

// True: a command frame was handed to the port.
using TQFunctionType = std::function<bool()>;
// 0: go on with the next item; 1: skip one item; anything else (by convention -1): stop.
using TControlFunctionType = std::function<Integer()>;
// Any value but -2000 counts as done.
using TEndFunctionType = std::function<Integer()>;

class TSimpleCmdItem : public TCollectionItem
{
public:
    // What the Execute operations give when their function is missing.
    static constexpr Integer NoControlFnc = -1000;
    static constexpr Integer NoEndFnc = -2000;

    explicit TSimpleCmdItem(TCollection* Collection);

    TSimpleCmdItemType ItemType() const { return FItemType; }
    void SetItemType(TSimpleCmdItemType Value);
    // The modem command; its low byte is sent when no query function is set.
    Word CmdNum() const { return FCmdNum; }
    void SetCmdNum(Word Value);
    // The command's parameter (-1: the engine takes it from its own configuration). Reading it marks the
    // item executed: the runner reads it when it sends the command itself.
    Integer QueryPValue() const;
    void SetQueryPValue(Integer Value);
    // The modem's Error word of the step's answer; -1 while no answer was processed.
    Integer ErrorCode() const { return FErrorCode; }
    void SetErrorCode(Integer Value);
    bool Executed() const { return FExecuted; }

    const TQFunctionType& QueryFnc() const { return FQueryFnc; }
    void SetQueryFnc(TQFunctionType Value) { FQueryFnc = std::move(Value); }
    const TControlFunctionType& ControlFnc() const { return FControlFnc; }
    void SetControlFnc(TControlFunctionType Value) { FControlFnc = std::move(Value); }
    const TEndFunctionType& EndFnc() const { return FEndFnc; }
    void SetEndFnc(TEndFunctionType Value) { FEndFnc = std::move(Value); }

    // Each runs its function (false, NoControlFnc or NoEndFnc without one) and marks the item executed.
    bool ExecuteQueryFnc();
    Integer ExecuteControlFnc();
    Integer ExecuteEndFnc();

    // Into another item: type, number, the three functions, the executed mark, the parameter and the error
    // code.
    void AssignTo(TPersistent* Dest) override;

private:
    TSimpleCmdItemType FItemType = SCmdIt_QueryFnc;
    Word FCmdNum = 0;
    TQFunctionType FQueryFnc;
    TControlFunctionType FControlFnc;
    TEndFunctionType FEndFnc;
    Integer FQueryPValue = -1;
    Integer FErrorCode = -1;
    mutable bool FExecuted = false;
};

class TSimpleCmdItems : public TCollection
{
public:
    explicit TSimpleCmdItems(TPersistent* AOwner);

    TPersistent* GetOwner() override { return FOwner; }

    // The item, or null outside 0 .. Count-1.
    TSimpleCmdItem* GetItem(int Index) const;
    TSimpleCmdItem* Items(int Index) const { return GetItem(Index); }
    // Copies Value into the item; nothing outside the range.
    void SetItem(int Index, TSimpleCmdItem* Value);

    TSimpleCmdItem* Add();
    // Null outside 0 .. Count.
    TSimpleCmdItem* Insert(int Index);

    TSimpleCmdItem* AddNewCmdItem(Word aCmdNum, TQFunctionType aQueryFnc, Integer aQueryPValue = -1);
    TSimpleCmdItem* InsertNewCmdItem(int aIndex, Word aCmdNum, TQFunctionType aQueryFnc, Integer aQueryPValue = -1);
    TSimpleCmdItem* AddNewControlItem(Word aCmdNum, TControlFunctionType aControlFnc);
    TSimpleCmdItem* InsertNewControlItem(int aIndex, Word aCmdNum, TControlFunctionType aControlFnc);
    TSimpleCmdItem* AddNewEndItem(Word aCmdNum, TEndFunctionType aEndFnc, TControlFunctionType aControlFnc = {},
                                  TQFunctionType aQueryFnc = {}, Integer aQueryPValue = -1);

    // False for an empty queue; otherwise whether every query step has ErrorCode 0.
    bool IsAllItemExecuteSuccessed() const;

    TSimpleCmdItem* FirstItem() const { return GetItem(0); }
    TSimpleCmdItem* LastItem() const { return GetItem(Count() - 1); }

private:
    TPersistent* FOwner = nullptr;
};
