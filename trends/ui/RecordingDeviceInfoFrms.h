// The identity of the recorded device as the more-info dialog shows it: manufacturer, type, serial number,
// tag, descriptor, message and short address, read from a bound identification record.
//
// Binding another record refreshes the fields and, with AutoRefreshOnChanged, follows that record's changes;
// binding the same record again refreshes the fields when the frame does not follow its changes, so a dialog
// that binds at every show always shows the newest values. Binding nothing leaves the fields as they are.
#pragma once

#include "platform/ui/Forms.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class TDeviceIdentData;
class TMySpinEdit;

// Unit RecordingDeviceInfoFrms.
class TRecordingDeviceInfoFrame : public TFrame
{
    Q_OBJECT

public:
    explicit TRecordingDeviceInfoFrame(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TRecordingDeviceInfoFrame() override;

    TDeviceIdentData* DeviceInfo() const { return FDeviceInfo; }
    void SetDeviceInfo(TDeviceIdentData* Value);
    // The manufacturer and type numbers in brackets behind their names.
    bool VisibleManufacturerID() const { return FVisibleManufacturerID; }
    void SetVisibleManufacturerID(bool Value);
    bool VisibleTypeID() const { return FVisibleTypeID; }
    void SetVisibleTypeID(bool Value);
    bool AutoRefreshOnChanged() const { return FAutoRefreshOnChanged; }
    void SetAutoRefreshOnChanged(bool Value);
    // Shows or hides the short address with its caption.
    bool VisibleHARTShortAddress() const { return FVisibleHARTShortAddress; }
    void SetVisibleHARTShortAddress(bool Value);

    // The fields from the bound record; without one, InitAllFields.
    void RefreshFromDevInfoHolder();
    // Every text "-", the address 0, the date today.
    void InitAllFields();

    QGroupBox* GroupBox() const { return FGroup; }
    QLabel* ShortAddressLabel() const { return FShortAddressLabel; }
    TMySpinEdit* ShortAddressSpinEdit() const { return FShortAddress; }
    QDateEdit* DatePicker() const { return FDate; }

    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void Hook();
    void Unhook();
    void RefreshIfBound();

    TDeviceIdentData* FDeviceInfo = nullptr;
    bool FHooked = false;
    TNotifyEvent FPreviousOnChanged;
    bool FVisibleManufacturerID = true;
    bool FVisibleTypeID = true;
    bool FAutoRefreshOnChanged = true;
    bool FVisibleHARTShortAddress = true;

    QGroupBox* FGroup = nullptr;
    QLabel* FManufacturer = nullptr;
    QLabel* FType = nullptr;
    QLabel* FSerialNumber = nullptr;
    QLabel* FTag = nullptr;
    QLabel* FDescriptor = nullptr;
    QLabel* FMessage = nullptr;
    QLabel* FShortAddressLabel = nullptr;
    TMySpinEdit* FShortAddress = nullptr;
    QLabel* FDateLabel = nullptr;
    QDateEdit* FDate = nullptr;
};
