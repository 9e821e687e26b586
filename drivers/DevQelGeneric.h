// The device object of a device of the maker (manufacturer 151): the maker's driver, the maker's built-in
// parameter list, the maker-generic windows and the read of the maker's status words. The maker's families
// derive from it and replace what differs.
//
// The maker's devices keep a remote mode that their own manual menu can lock; this class answers the
// network engine's remote-mode questions from the maker status word of the driver's last answer.
#pragma once

#include "drivers/DevGeneric.h"

class THART_QelGeneric;

// The remote-mode answers of every device object whose driver is a maker-generic one.
namespace QelDeviceRemoteMode {
// Status bit 3: the device is operated from its manual menu, so remote programming is locked.
bool LockedByManualMenu(const THART_QelGeneric* Driver);
// Status bit 4 of a maker device (manufacturer 151) whose last remote-mode request was not the factory
// calibration mode: a cancel-remote request ends the mode without saving anything.
bool ExitNeeded(const THART_QelGeneric* Driver);
// Builds the cancel-remote request (command 130, mode 2).
bool PrepareCancel(THART_QelGeneric* Driver);
} // namespace QelDeviceRemoteMode

class TDev_HartQelGeneric : public TDev_HartGeneric
{
public:
    using TDev_HartGeneric::TDev_HartGeneric;

    QString GetClassName() const override { return QStringLiteral("QelGeneric_Device"); }
    QString GetParameterListResourceName() const override { return QStringLiteral("DevQelGeneric_ParameterList"); }
    bool IsDeviceHasStatusWindow() const override { return true; }

    // The open status window gets the maker's error and status words of the driver's last answer.
    void UpdateDevStatusWinFields() override;
    // The generic refresh, and also after the maker's measured-value answers (commands 128 and 129), which
    // the generic rule leaves out when the measuring option is set.
    void UpdateDevMeasWinFields() override;

    bool RemoteModeLockedByManualMenu() const override;
    bool RemoteModeExitNeeded() const override;
    bool PrepareCancelRemoteRequest() override;
    // A driver that reads tables by pages counts the parameter pages it will transfer when its fast mode
    // can be used, else the checked parameters; other drivers count nothing in advance.
    int ParameterTransferRequestCount() const override;

protected:
    THART_Generic* CreateDeviceHARTEngine(TComponent* AOwner) override;
    QString WindowFactoryName() const override { return QStringLiteral("QelGeneric_Device"); }
    THART_QelGeneric* QelDriver() const;
};
