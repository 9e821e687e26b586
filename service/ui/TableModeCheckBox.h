// The table-mode switch of the second-model frames: a bound check box on parameter 40, digit D, kept out of
// sight (the frames show the mode by their calculation-mode combo and their notice). Its tests as the frames
// store them: checked for 1 to 2, unchecked for 0; a window or frame that knows its device narrows them.
#pragma once

#include "controls/CompPHSettings.h"
#include "controls/MyPHCheckBox.h"

inline void ConfigureTableModeCheckBox(TMyPHCheckBox* aBox)
{
    TCompPHSettings* settings = aBox->CPHSettings();
    settings->SetParameterNumberID(40);
    settings->SetParameterDigit(pdst_DigitD);
    settings->SetCheckUserSecurityLevel(true);
    settings->SetCheckVersionCInfo(true);
    // The binding must not bring the box into sight when the item is used.
    settings->SetCheckUsedState(false);
    TCheckOnOffMaxMinEqSettingsItem* checked = aBox->ParameterCheckedValueSettings();
    checked->SetMinValue(1.0);
    checked->SetMaxValue(2.0);
    checked->SetMinValueCheckOn(true);
    checked->SetMaxValueCheckOn(true);
    TCheckOnOffMaxMinEqSettingsItem* unchecked = aBox->ParameterUnCheckedValueSettings();
    unchecked->SetMinValue(0.0);
    unchecked->SetMaxValue(0.0);
    unchecked->SetMinValueCheckOn(true);
    unchecked->SetMaxValueCheckOn(true);
    aBox->hide();
}
