// A flag that marks work in progress ("a read runs", "the fields are being filled") for exactly as long as the
// work: set at the start of a scope and given back its earlier value at the scope's end, by return or by
// exception. A flag set by hand and cleared at the end of the work stays set when something in between throws,
// and everything the flag holds off stays held off from then on.
#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class TFlagScope
{
public:
    // The flag of an object that outlives the scope.
    explicit TFlagScope(bool& Flag, bool Value = true) : FFlag(Flag), FBefore(Flag) { FFlag = Value; }
    // The flag of Owner, which may be freed inside the scope (a modal loop, a handler that frees its sender):
    // the flag is left alone once the owner is gone.
    TFlagScope(bool& Flag, const QObject* Owner, bool Value = true)
        : FFlag(Flag), FBefore(Flag), FOwner(const_cast<QObject*>(Owner)), FHasOwner(true)
    {
        FFlag = Value;
    }
    // The same for an owner that is no QObject and keeps its life in a shared token.
    TFlagScope(bool& Flag, const std::shared_ptr<char>& Life, bool Value = true)
        : FFlag(Flag), FBefore(Flag), FLife(Life), FHasLife(true)
    {
        FFlag = Value;
    }
    ~TFlagScope()
    {
        if (FKept || (FHasOwner && !FOwner) || (FHasLife && FLife.expired()))
            return;
        FFlag = FBefore;
    }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

    // The work goes on beyond the scope (it was started, and its own end gives the flag back): the scope leaves
    // the flag as it stands. Called only once the start has succeeded, so that a start that throws still clears.
    void Keep() { FKept = true; }

private:
    bool& FFlag;
    const bool FBefore;
    QPointer<QObject> FOwner;
    bool FHasOwner = false;
    std::weak_ptr<char> FLife;
    bool FHasLife = false;
    bool FKept = false;
};
