/*
 * Ties the TM450 driver to the parameter list, the units and the windows of its device object.
 * AfterConstruction hands the list to the driver, makes the markers window and hangs a link on the
 * list that reruns the driver's unit update. The link's callbacks hold a raw driver pointer, so
 * the link has to go before the driver does. From then on the driver's last received command
 * decides which part of the programming window is refreshed.
 */
#include "drivers/DevQelTM450.h"

#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelTM450.h"
#include "drivers/TM450_AStatusErrors.h"
#include "parameters/parametercontener.h"

void TDev_HartQelTM450::AfterConstruction()
{
    TDev_HartGeneric::AfterConstruction();
    // The driver reads and writes the settings through the device object's list.
    if (THART_QelTM450* driver = TM450Driver())
        driver->SetParameterData(DeviceParameterHolder());
    // The markers collect the status bytes from the moment the device is known, not from the first show.
    if (!FMarkersWindow && IsDeviceHasMarkersWindow()) {
        FMarkersWindow = CreateDevMarkersWin();
        // Clearing the pointer when the window closes keeps this object from using a window that
        // is gone.
        if (FMarkersWindow)
            FMarkersWindow->OnWinClosed = [this](TObject*) { FMarkersWindow = nullptr; };
    }
    if (TParameterHolder* list = DeviceParameterHolder())
        list->Parameters()->SetLastChangedTimeStampMode(tsm_ExceptManualPValue);
    THART_QelTM450* driver = TM450Driver();
    TParameterHolder* list = DeviceParameterHolder();
    if (driver && list) {
        // Made with a null owner, so this object has to free it itself.
        FUnitsLink = Create<TParameterHolderEventLinks>(nullptr);
        // Changes to other parameters, and a null Item, leave the units alone.
        FUnitsLink->OnItemChanged = [driver](TObject*, int, TParameterItem* Item) {
            if (Item && THART_QelTM450::IsUnitSettingParameter(Item->ParameterNumberID()))
                driver->UpdateParameterUnits();
        };
        FUnitsLink->OnChanged = [driver](TObject*) { driver->UpdateParameterUnits(); };
        list->Parameters()->RegisterLink(FUnitsLink);
        // Gives the values already in the list their units without waiting for a first change.
        driver->UpdateParameterUnits();
    }
}

TDev_HartQelTM450::~TDev_HartQelTM450()
{
    // What BeforeDestruction did not get to (a plain delete).
    FreeAndNil(FUnitsLink);
}

void TDev_HartQelTM450::BeforeDestruction()
{
    // Must precede the base step, while the driver the callbacks point to still exists. FreeAndNil
    // leaves null behind, so the same call in the destructor then does nothing.
    FreeAndNil(FUnitsLink);
    TDev_HartGeneric::BeforeDestruction();
}

THART_Generic* TDev_HartQelTM450::CreateDeviceHARTEngine(TComponent* AOwner)
{
    return Create<THART_QelTM450>(AOwner);
}

THART_QelTM450* TDev_HartQelTM450::TM450Driver() const
{
    return dynamic_cast<THART_QelTM450*>(DeviceHARTEngine());
}

bool TDev_HartQelTM450::IsDeviceHasMarkersWindow() const
{
    const TDevWindowFactory* factory = FindDevWindowFactory(WindowFactoryName());
    return factory && factory->CreateMarkersWindow;
}

IDevMarkersWindow* TDev_HartQelTM450::CreateDevMarkersWin()
{
    // Looked up afresh on each call and not stored, because the pointer leads into the registry
    // and ends with the registration.
    const TDevWindowFactory* factory = FindDevWindowFactory(WindowFactoryName());
    return factory && factory->CreateMarkersWindow ? factory->CreateMarkersWindow(this) : nullptr;
}

void TDev_HartQelTM450::UpdateDevStatusWinFields()
{
    if (FStatusWindow && FDeviceHARTEngine)
        FStatusWindow->SetAdditionalStatusHolder(FDeviceHARTEngine->AdditionalTransmitterStatusAndError());
}

void TDev_HartQelTM450::UpdateDevProgWinFields()
{
    TDev_HartGeneric::UpdateDevProgWinFields();
    THART_QelTM450* driver = TM450Driver();
    if (!driver)
        return;
    const Word command = driver->CmdReceived();
    // Handled before the window cast, so a status answer reaches the status window even when no
    // programming window is open.
    if (command == 48) {
        UpdateDevStatusWinFields();
        return;
    }
    auto* window = dynamic_cast<ITM450ProgWindowUpdates*>(FProgWindow);
    if (!window)
        return;
    switch (command) {
    // The damping and the range a write answered with are the device's as a read of them is: the Basic pages show
    // them at once, not the values they showed before.
    case 15:
    case 34:
    case 35: window->UpdateOutputinfoCMD015(); break;
    case 54: window->UpdateTransVarInfoCMD054(); break;
    case 132:
    case 133: window->UpdateCustomerParamters(); break;
    // A pair answer refreshes just the pair concerned: command 135 with a last index of 2 calls
    // UpdateCustomerParamtersPairs(2).
    case 134:
    case 135: window->UpdateCustomerParamtersPairs(driver->LastRDWRIndex()); break;
    case 142:
    case 143: window->UpdateVMTItemNumberFields(); break;
    case 148: window->UpdateDynamicMagnitudesGainsFields(); break;
    case 160:
    case 161: window->UpdateIdentificationFields(driver->LastTransNum()); break;
    case 162:
    case 163: window->UpdateNonFloatServiceItemsFields(); break;
    case 164:
    case 165: window->UpdateFactoryPairs(driver->LastRDWRIndex()); break;
    default: break;
    }
}
