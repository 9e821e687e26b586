// The linearisation page of the level transmitters' Basic mode: the linearisation on/off switch (parameter 47,
// digit 1) above the table and its Get, Send and Del All buttons.
#pragma once

#include "progwindows/ConfigFrameBases.h"
#include "service/ui/VMT_frameU.h"

class TVMTOnOffWithRightPanel : public TVMT_Frame
{
    Q_OBJECT

public:
    // How the switch is offered; the level transmitters' windows use it enabled.
    enum TDisabledSettings { dset_Enabled, dset_Disabled };

    explicit TVMTOnOffWithRightPanel(TComponent* AOwner, QWidget* Parent = nullptr);

    TDisabledSettings DisabledSettings() const { return FDisabledSettings; }
    void SetDisabledSettings(TDisabledSettings Value);
    Integer Linearizalas_ItemIndex() const;
    // Sets the switch (0 off, 1 on) without reporting it.
    void SetLinearizalas_ItemIndex(Integer Value);
    void Linearizalas_ComboBoxChange();

    QComboBox* Linearizalas_ComboBox() const { return FSwitch; }

    // The user switched: parameter 47, digit 1, the index.
    TChange_Event OnChange;

private:
    QComboBox* FSwitch = nullptr;
    TDisabledSettings FDisabledSettings = dset_Disabled;
};
