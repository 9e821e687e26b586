// The parameter file viewer: the stand-alone parameter editor without network, which shows a parameter file
// against the parameter list of a device model. The model is chosen automatically from the loaded file, or
// by the user; a device object of that model is created (owned by the viewer) only to supply the model's
// parameter list. The main window opens it for a ".par" file named on the command line.
#pragma once

#include "progwindows/DeviceParameterEditorForms.h"

#include <set>
#include <utility>
#include <vector>

class TDeviceParameterEditorViewerForm : public TDeviceParameterEditorForm
{
    Q_OBJECT

public:
    explicit TDeviceParameterEditorViewerForm(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TDeviceParameterEditorViewerForm() override;

    void AfterConstruction() override;
    void BeforeDestruction() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // Loads the file (asking for it when the name is empty) and shows it as it checks against the model:
    // 1 when the file's values are there to look at, 0 otherwise. Nothing goes to a device.
    Integer LoadFromFile(bool aDownloadModeOn, const QString& aFileName) override;
    // The viewer saves only through its "Save to file..." button.
    Integer SaveToFile(const QString& aFileName) override { return 0; }
    // No device to talk to.
    void ReadCheckedParametersFromDevice() override {}
    void WriteCheckedParametersToDevice() override {}
    // The model list follows the automatic selection or the device's type.
    void ShowSelectedDeviceType(TDeviceIdentData* DeviceInfo) override;

    // On: the user may choose the model. Off again goes back to the automatic selection.
    bool UserSelectDeviceTypeEnabled() const { return FUserSelectDeviceTypeEnabled; }
    void SetUserSelectDeviceTypeEnabled(bool Value);
    bool AutomaticDeviceTypeSelection() const { return FAutoDeviceTypeSelection; }
    // The device object of the current model; none for a model without a device class.
    TDev_HartGeneric* CurrentDevice() const { return FCurrentDevice; }

    // The top "Apply": the chosen model becomes current (-1 or nothing: the automatic selection).
    void ApplyGombClick();

    // A device object of the model, owned by the viewer, while a wait window shows; none for a model without
    // a device class of this program.
    TDev_HartGeneric* CreateDeviceObject(Word aFactoryID, Word aTypeID);

    // While on, the messages of a load (the file refused, its values not checking out) are kept instead of
    // shown: a file named on the command line loads before the main window stands, and its messages belong
    // over that window. ShowHeldLoadMessages shows them, over the window then active, and forgets them.
    void SetHoldLoadMessages(bool Value) { FHoldLoadMessages = Value; }
    void ShowHeldLoadMessages();
    bool HasHeldLoadMessages() const { return !FHeldLoadMessages.empty(); }

protected:
    void ShowLoadMessage(const QString& Msg, TMsgDlgType Type) override;
    void LoadedDeviceInfo(TDeviceIdentData* Loaded) override;
    void LoadingDeviceInfoMatching(TDeviceIdentData* Selected, TDeviceIdentData* Loaded, bool& DevicesIsMatch) override;
    void ParameterFileLoadEnded() override;

private:
    void FillModelList();
    // Whether the model's list shows no value for the parameter: neither the file shown nor the user gave one.
    bool ValueAbsent(const TParameterItem* Item) const;
    // Detaches and frees the old device object; the new one (or none) becomes the editor's device.
    void MakeDeviceCurrent(TDev_HartGeneric* ADevice);

    bool FHoldLoadMessages = false;
    std::vector<std::pair<QString, TMsgDlgType>> FHeldLoadMessages;
    bool FUserSelectDeviceTypeEnabled = false;
    bool FAutoDeviceTypeSelection = true;
    TDev_HartGeneric* FCurrentDevice = nullptr;
    // The parameters of the model's list that hold a value of the file shown, or one the user gave.
    std::set<Integer> FValuesHeld;
};
