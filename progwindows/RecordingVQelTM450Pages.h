// The record file viewer's pages built on the TM450's own windows, all read-only: the measured values of a
// record, its status bytes, and the programming window on a record's parameter list (it never reads from or
// writes to a device). RegisterRecordingViewerTM450Pages hands them to the viewer.
#pragma once

#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/QelTM450DeviceWindows.h"
#include "trends/ui/RecordingViewerPages.h"

// Unit RecordingVQelTM450MeasWForms.
class TRecordingVQelTM450MeasWForm : public THARTQelTM450MeasWForm, public IRecordingVMeasPage
{
    Q_OBJECT

public:
    // AOwner: the viewer (node id and device id 0).
    explicit TRecordingVQelTM450MeasWForm(TComponent* AOwner);

    // "Record Viewer - [mm.tt.dddddd] tag" (nothing without an identity); with the device box on also its
    // fields.
    void RefreshMeasWindowCaption() override;
    // A record page is not polled.
    void UpdateMeasValueInWindow() override {}
    void UpdateMeasValueInWindow(const TDeviceIdentData* aDeviceIdentData, const TRecordingOneDataItem* aRecordData,
                                 TDateTime aDateTime) override;
    // Yellow while the record's level is lost, else the button face.
    TColor LevelColor() const { return FLevelColor; }

private:
    const TDeviceIdentData* FDeviceIdentData = nullptr;
    TColor FLevelColor = clBtnFace;
};

// Unit RecordingVQelTM450StatusAndErrorForms.
class TRecordingVQelTM450DeviceStatusANDErrorForm : public TQelTM450DeviceStatusANDErrorForm,
                                                    public IRecordingVStatusPage
{
    Q_OBJECT

public:
    // AOwner: the viewer (node id and device id -1).
    explicit TRecordingVQelTM450DeviceStatusANDErrorForm(TComponent* AOwner);
    void AfterConstruction() override;
    void ShowRecordStatus(TBaseStatusAndErrorHolder* aHolder) override { SetDeviceErrorAndStatus(aHolder); }

protected:
    // Closing only hides the page: the viewer keeps it.
    void DoClose(TCloseAction& Action) override;
};

// Unit RecordingVQelTM450PrgWindowForms.
class TRecordingVQelTM450PrgWForm : public THARTQelTM450PrgWForm, public IRecordingVPrgPage
{
    Q_OBJECT

public:
    // AOwner: the viewer's private driver; the record's parameter list.
    TRecordingVQelTM450PrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder);
    void AfterConstruction() override;

    // Nothing is read from a device at show, nothing counts as changed, nothing is sent.
    void ReadDeviceSettingsAtShow() override {}
    bool IsSettingsChanged() override { return false; }
    bool PrepareWrite() override { return false; }
    void StartWrite() override {}
    // Every page of the window from the parameter list.
    void UpdateDeviceAllFields() override;
    void ShowRecordParameters(TParameterHolder* aParameterHolder) override;

private:
    // A recording has no device behind it: what would read from, write to or search with a device stays
    // disabled.
    void DisableDeviceActions();
    // The "Output and PV" and sensor fields from what the recording holds.
    void ShowRecordedOutputAndSensorFields();
    // The device's parameters the record does not hold, added to its list as never read.
    void AddParametersNotRecorded(TParameterHolder* aParameterHolder);

    // The device's own list, whose parameters a record may leave out.
    TParameterHolder* FDeviceParameters = nullptr;
};

// The viewer makes its measured-values, status and programming pages from these classes.
void RegisterRecordingViewerTM450Pages();
