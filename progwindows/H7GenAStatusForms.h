// The status window of a generic device of HART revision 7 or later: its additional status bytes in one
// roll-out. "Collapse all" follows the roll-out; "Refresh" asks the device object to read the status again.
#pragma once

#include "trends/ui/GenDeviceStatusANDErrorForms.h"

#include <memory>

class QCheckBox;
class QPushButton;
class TAdditionalDevStatusAndErrorHV7;
class TH7DevAStatusErrorFrame;
class TRollOut;

namespace Ui {
class TH7GenAStatusForm;
}

class TH7GenAStatusForm : public TGenDeviceStatusANDErrorForm
{
    Q_OBJECT

public:
    // AOwner: the device object.
    TH7GenAStatusForm(TComponent* AOwner, Integer aNodeID, Integer aDeviceID);
    ~TH7GenAStatusForm() override;

    // The window shows the additional status bytes only; the maker's words are not its business.
    void RefreshDeviceErrorAndStatus() override {}
    // Enables "Refresh".
    void RefreshEnabledChanged(bool Value) override;

    // Collapses (true) or expands the roll-out.
    virtual void ApplyCollapsedState(bool Value);
    virtual bool AllFieldsCollapsed() const;
    virtual bool AllFieldsExpanded() const;

    TAdditionalDevStatusAndErrorHV7* AdditionalStatusHolder() const;
    void SetAdditionalStatusHolder(TAdditionalDevStatusAndErrorHV7* Value);
    // The device object's driver holder; a holder of another layout shows nothing.
    void SetAdditionalStatusHolder(TBaseStatusAndErrorHolder* Holder) override;

    void RefreshGombClick() { DoRefreshEvent(); }

    TH7DevAStatusErrorFrame* HARTV7AdditionalStatusErrorFrm() const { return FFrame; }
    TRollOut* AdditionalDevStatusRoll() const;
    QCheckBox* CollapseCheckBox() const;
    QPushButton* RefreshGomb() const;

private:
    void AdditionalDevStatusRollCollapse();
    void AdditionalDevStatusRollExpand();
    void SetCollapseCheckBox(bool Value);

    std::unique_ptr<Ui::TH7GenAStatusForm> ui;
    TH7DevAStatusErrorFrame* FFrame = nullptr;
    bool FCollapseClickSuppressed = false;
};
