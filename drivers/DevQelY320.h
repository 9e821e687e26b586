// The device object of the Y320 and its YK320 variant (device type 38716): the family's driver with the
// device's echo store, and the family's built-in parameter list. Its windows come from the factory
// registered under "QelY320_Device": the programming window by the device's sub-type (0 the YK320's, any
// other the Y320's), the family's measuring, trend and status windows, and the echo diagram window, whose
// threshold and echo-information requests this object turns into batches of the driver while the network
// is idle.
#pragma once

#include "drivers/DevQelGeneric.h"
#include "hart/BaseHARTNetwork.h"

#include <functional>

class TEchoInfoStorageHolder;
class THART_QelY320;

// What the Y320's echo diagram window offers its device object beside the generic echo-map window.
class IY320EchoMapWindow : public IDevEchoMapWindow
{
public:
    virtual void SetEchoStore(TEchoInfoStorageHolder* Store) = 0;
    virtual void SetUserLevel(Byte Level) = 0;

    TNotifyEvent OnApplyThresholdSettings;
    TNotifyEvent OnReadThresholdSettings;
    TNotifyEvent OnResetThresholdSettings;
    TNotifyEvent OnWriteEchoInfoParams;
    // Whether the device's threshold settings hold edits not sent: the window asks about them at its close.
    std::function<bool()> OnThresholdSettingsUnsent;
    // "No" at that question: the edits go, and the device's threshold settings are what the device last answered.
    TNotifyEvent OnDropThresholdSettingsEdits;
};

class TDev_HARTQelY320 : public TDev_HartQelGeneric
{
public:
    using TDev_HartQelGeneric::TDev_HartQelGeneric;
    QString GetClassName() const override { return QStringLiteral("QelY320_Device"); }
    QString GetParameterListResourceName() const override { return QStringLiteral("DevQelY320_ParameterList"); }

    THART_QelY320* Y320Driver() const;

    // The maker's status words, then the Y320's additional status holder for the status window.
    void UpdateDevStatusWinFields() override;
    // After the simulation command (180) the programming window refreshes its status panel once more.
    void UpdateDevProgWinFields() override;
    void UserSecurityLevelChanged(Byte Level) override;
    // Beside the parameter names, the names of the echo information rows the echo window lists.
    void RefreshResourceStringValues() override;

    bool IsDeviceHasEchoMapWindow() const override { return true; }
    // Only while the driver can transfer tables by pages.
    bool IsDeviceSupportedEchoMapWindow() const override;
    // Nothing unless supported; a newly made window is followed by the firmware-version read.
    void ShowDevEchoMapWin() override;
    // Rebinds the window's store, then reads the echo list and maps while the network is idle.
    void EchoMapWinRefreshRequest() override;
    bool IsDeviceSupportedFactoryCalWindow() const override { return true; }
    bool IsDeviceFactoryCalWindowShowEnabled() const override { return true; }

    // The echo window's four device requests; each starts its batch only while the network is idle.
    void ApplyThresholdSettingsRequest();
    void ReadThresholdSettingsRequest();
    void ResetThresholdSettingsRequest();
    void WriteEchoInfoParamsRequest();

protected:
    THART_Generic* CreateDeviceHARTEngine(TComponent* AOwner) override;
    QString WindowFactoryName() const override { return QStringLiteral("QelY320_Device"); }
    IDevEchoMapWindow* CreateDevEchoMapWin() override;

private:
    // The network and driver when both exist; the window is bound to the driver's store again.
    TBaseHARTNetwork* RebindEchoWindow();
    // Runs the driver's prepared batch under the status when the network is idle and the batch was made.
    template <class Prepare>
    void RunWhenIdle(Prepare aPrepare, TSystemStatus aStatus);
};
