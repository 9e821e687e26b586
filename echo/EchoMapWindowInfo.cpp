/*
 * Delivers the window's change notice: at once outside an update, otherwise held in FChanged until
 * the outermost EndUpdate. Copying writes the target's fields directly and reports one change,
 * even when the values were equal.
 */
#include "echo/EchoMapWindowInfo.h"

void TEchoMapWinInfo::ReportChange()
{
    FChanged = true;
    if (FUpdateCount == 0) {
        FChanged = false;
        if (OnChanged)
            OnChanged(this);
    }
}

void TEchoMapWinInfo::BeginUpdate()
{
    if (FUpdateCount == 0)
        FChanged = false;
    ++FUpdateCount;
}

void TEchoMapWinInfo::EndUpdate()
{
    // An EndUpdate without a BeginUpdate is ignored, so the count does not go below zero.
    if (FUpdateCount <= 0)
        return;
    if (--FUpdateCount > 0 || !FChanged)
        return;
    FChanged = false;
    if (OnChanged)
        OnChanged(this);
}

void TEchoMapWinInfo::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TEchoMapWinInfo*>(Dest);
    if (!dest) {
        TPersistent::AssignTo(Dest);
        return;
    }
    dest->FUplDwlChecked = FUplDwlChecked;
    dest->FValueOkValid = FValueOkValid;
    dest->FStartPozIndex = FStartPozIndex;
    dest->FWidthItemCount = FWidthItemCount;
    dest->FStartPozDist = FStartPozDist;
    dest->FWidthInDist = FWidthInDist;
    dest->FDistUnitCode = FDistUnitCode;
    dest->FHeight = FHeight;
    dest->FHeightUnitCode = FHeightUnitCode;
    dest->ReportChange();
}
