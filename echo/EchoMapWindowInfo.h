// The measuring window of one echo map: where the short, finely sampled stretch of its sibling map lies, in
// samples of this map and as a distance, and how high it is drawn.
#pragma once

#include "platform/Classes.h"

class TEchoMapWinInfo : public TPersistent
{
public:
    explicit TEchoMapWinInfo(TPersistent* AOwner) : FOwner(AOwner) {}

    TPersistent* GetOwner() override { return FOwner; }

    bool UplDwlChecked() const { return FUplDwlChecked; }
    void SetUplDwlChecked(bool Value) { Store(FUplDwlChecked, Value); }
    bool ValueOkValid() const { return FValueOkValid; }
    void SetValueOkValid(bool Value) { Store(FValueOkValid, Value); }
    // First sample of the window and its width in samples of this map; -1 unset.
    Integer StartPozIndex() const { return FStartPozIndex; }
    void SetStartPozIndex(Integer Value) { Store(FStartPozIndex, Value); }
    Integer WidthItemCount() const { return FWidthItemCount; }
    void SetWidthItemCount(Integer Value) { Store(FWidthItemCount, Value); }
    double StartPozDist() const { return FStartPozDist; }
    void SetStartPozDist(double Value) { Store(FStartPozDist, Value); }
    double WidthInDist() const { return FWidthInDist; }
    void SetWidthInDist(double Value) { Store(FWidthInDist, Value); }
    Byte DistUnitCode() const { return FDistUnitCode; }
    void SetDistUnitCode(Byte Value) { Store(FDistUnitCode, Value); }
    double Height() const { return FHeight; }
    void SetHeight(double Value) { Store(FHeight, Value); }
    // 0: A/D steps.
    Byte HeightUnitCode() const { return FHeightUnitCode; }
    void SetHeightUnitCode(Byte Value) { Store(FHeightUnitCode, Value); }

    // A change inside the bracket is reported once, at the outermost EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    bool UpdateInProgress() const { return FUpdateCount > 0; }

    // Into another window: all nine values, then one change of the target (at once, or at the end of its
    // update).
    void AssignTo(TPersistent* Dest) override;

    TNotifyEvent OnChanged;

private:
    template <class T>
    void Store(T& aField, const T& aValue)
    {
        if (aField == aValue)
            return;
        aField = aValue;
        ReportChange();
    }
    void ReportChange();

    TPersistent* FOwner = nullptr;
    int FUpdateCount = 0;
    bool FChanged = false;
    bool FUplDwlChecked = true;
    bool FValueOkValid = false;
    Integer FStartPozIndex = -1;
    Integer FWidthItemCount = -1;
    double FStartPozDist = 0.0;
    double FWidthInDist = 0.0;
    Byte FDistUnitCode = 0;
    double FHeight = 0.0;
    Byte FHeightUnitCode = 0;
};
