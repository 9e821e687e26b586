// The device object of a TM450: the TM450 driver with the TM450 parameter list. A TM450 can be recorded:
// the network engine's recorder samples it with the driver's recording batch.
//
// Its windows come from the window factory registered under "QelTM450_Device". After every decoded answer
// the device object hands the answer to its programming window by the command received (the window offers
// the TM450 update operations below) and, for the status read (command 48), the driver's seven status bytes
// to the status window. The markers window is made with the device object, when one is registered, so that
// it collects status points from the start, also while it is hidden.
#pragma once

#include "drivers/DevGeneric.h"

class THART_QelTM450;
class TParameterHolderEventLinks;

// What the TM450's programming window offers its device object: one refresh per kind of answer.
class ITM450ProgWindowUpdates
{
public:
    virtual ~ITM450ProgWindowUpdates() = default;
    virtual void UpdateOutputinfoCMD015() = 0;
    virtual void UpdateTransVarInfoCMD054() = 0;
    virtual void UpdateCustomerParamters() = 0;
    virtual void UpdateCustomerParamtersPairs(Byte Pair) = 0;
    virtual void UpdateVMTItemNumberFields() = 0;
    virtual void UpdateDynamicMagnitudesGainsFields() = 0;
    virtual void UpdateIdentificationFields(Byte Transaction) = 0;
    virtual void UpdateNonFloatServiceItemsFields() = 0;
    virtual void UpdateFactoryPairs(Byte Pair) = 0;
};

class TDev_HartQelTM450 : public TDev_HartGeneric
{
public:
    using TDev_HartGeneric::TDev_HartGeneric;
    ~TDev_HartQelTM450() override;

    // The generic construction, then the markers window at once, then the list's time stamps for every
    // change except a manual one.
    void AfterConstruction() override;
    // The unit keeper goes before the driver and the list it works on.
    void BeforeDestruction() override;
    QString GetClassName() const override { return QStringLiteral("QelTM450_Device"); }
    QString GetParameterListResourceName() const override { return QStringLiteral("DevQelTM450_ParameterList"); }
    bool IsDeviceHasRecordingMode() const override { return true; }
    bool IsDeviceHasStatusWindow() const override { return CanCreateDevStatusWin(); }
    // Only with a markers window registered: without one there is nothing to show.
    bool IsDeviceHasMarkersWindow() const override;

    // The generic refresh, then the TM450 routing of the answer (the table in the source).
    void UpdateDevProgWinFields() override;
    // The status window shows the driver's seven TM450 status bytes.
    void UpdateDevStatusWinFields() override;

    THART_QelTM450* TM450Driver() const;

protected:
    THART_Generic* CreateDeviceHARTEngine(TComponent* AOwner) override;
    QString WindowFactoryName() const override { return QStringLiteral("QelTM450_Device"); }
    IDevMarkersWindow* CreateDevMarkersWin() override;

private:
    // Keeps the list's units with its unit settings: a changed unit setting, or a list filled anew (a file
    // loaded into it), gives the lengths and the current output's values their units again.
    TParameterHolderEventLinks* FUnitsLink = nullptr;
};
