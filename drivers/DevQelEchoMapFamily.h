// The device objects of the maker's echo-map family: the LN330, the LP330 and the Y310. Each owns its
// family's driver and parameter list; the windows come with the window layers above, so the window
// factories stay the inherited ones that make none.
//
// The maker's devices keep a remote mode that their own manual menu can lock; these classes answer the
// network engine's remote-mode questions from the maker status word of the driver's last answer.
#pragma once

#include "drivers/DevGeneric.h"

class THART_QelGeneric;

// The remote-mode answers shared by every device object whose driver is a maker-generic one.
namespace QelDeviceRemoteMode {
// Status bit 3: the device is operated from its manual menu, so remote programming is locked.
bool LockedByManualMenu(const THART_QelGeneric* Driver);
// Status bit 4 of a maker device (manufacturer 151) whose last remote-mode request was not the factory
// calibration mode: a cancel-remote request ends the mode without saving anything.
bool ExitNeeded(const THART_QelGeneric* Driver);
// Builds the cancel-remote request (command 130, mode 2).
bool PrepareCancel(THART_QelGeneric* Driver);
} // namespace QelDeviceRemoteMode

// The common part of the three classes: the remote-mode answers.
class TDev_HartQelEchoMapFamily : public TDev_HartGeneric
{
public:
    using TDev_HartGeneric::TDev_HartGeneric;

    bool RemoteModeLockedByManualMenu() const override;
    bool RemoteModeExitNeeded() const override;
    bool PrepareCancelRemoteRequest() override;

protected:
    THART_QelGeneric* QelDriver() const;
};

class TDev_HartQelLN330 : public TDev_HartQelEchoMapFamily
{
public:
    using TDev_HartQelEchoMapFamily::TDev_HartQelEchoMapFamily;
    QString GetClassName() const override { return QStringLiteral("QelLN330_Device"); }
    QString GetParameterListResourceName() const override { return QStringLiteral("DevQelLN330_ParameterList"); }

protected:
    THART_Generic* CreateDeviceHARTEngine(TComponent* AOwner) override;
};

class TDev_HartQelLP330 : public TDev_HartQelEchoMapFamily
{
public:
    using TDev_HartQelEchoMapFamily::TDev_HartQelEchoMapFamily;
    QString GetClassName() const override { return QStringLiteral("QelLP330_Device"); }
    QString GetParameterListResourceName() const override { return QStringLiteral("DevQelLP330_ParameterList"); }

protected:
    THART_Generic* CreateDeviceHARTEngine(TComponent* AOwner) override;
};

class TDev_HartQelY310 : public TDev_HartQelEchoMapFamily
{
public:
    using TDev_HartQelEchoMapFamily::TDev_HartQelEchoMapFamily;
    QString GetClassName() const override { return QStringLiteral("QelY310_Device"); }
    QString GetParameterListResourceName() const override { return QStringLiteral("DevQelY310_ParameterList"); }

protected:
    THART_Generic* CreateDeviceHARTEngine(TComponent* AOwner) override;
};
