// The recording settings window of a device: the recording mode, the options passed to the device's
// recording batch, and whether the recording starts now or at a time. Start and Stop go through the window's
// events to whoever runs the recording (the node window binds them to its network); the window is told when
// the recording really starts and stops.
//
// This window holds only what the node window uses of it; the sampling schedule and the recording file come
// with the full window.
#pragma once

#include "platform/DateUtils.h"
#include "platform/ui/Forms.h"

#include <functional>
#include <memory>

class TDev_HartGeneric;

namespace Ui {
class TRecordingSettingsForm;
}

enum TRecordModeType { rMode_Normal, rMode_SilentBackGround };
enum TRecordStartMode { rsMode_Now, rsMode_AtTime };
enum TRecordingProgressState {
    rsStop,
    rsWaitForStartTimeDate,
    rsWaitForFirstStartTrigger,
    rsWaitForTimerExpiredTimeSlice,
    rsStopWhenTimerExpired,
    rsSampledStart,
    rsSampledEnd,
};

using TStartRecordingIsEnabledEvent = std::function<void(TObject* Sender, TRecordModeType RecordMode,
                                                         TRecordStartMode StartMode, bool& RecordingIsStarted)>;
using TStartRecordingEvent = std::function<void(TObject* Sender, TRecordModeType RecordMode, bool& StartSuccessful)>;
using TSampleTimerProgressEvent = std::function<void(TObject* Sender, Integer RemainingTimeToNextSample)>;
using TRecordingSettingsProgressEvent =
    std::function<void(TObject* Sender, TDateTime StartDateTime, TDateTime EndDateTime, TRecordingProgressState State)>;

class TRecordingSettingsForm : public TForm
{
    Q_OBJECT

public:
    // RecordingDevice: the device object recorded (not owned).
    TRecordingSettingsForm(TComponent* AOwner, TDev_HartGeneric* RecordingDevice);
    ~TRecordingSettingsForm() override;

    TRecordModeType RecordModeType() const;
    void SetRecordModeType(TRecordModeType Value);
    // The options of the device's recording batch: 1 with the oscilloscope data, else 0.
    Integer OptionsIndex() const;
    void SetOptionsIndex(Integer Value);
    // A start time instead of now.
    void SetStartAt(bool On, TDateTime StartAt);
    bool RecordingProgress() const { return FRecordingProgress; }
    bool RecordingReally() const { return FReallyRecording; }
    // The device's index in its network.
    Integer DeviceIndexID() const;
    TDev_HartGeneric* RecordingDevice() const { return FDevice; }

    // "Start": asks whether a start is possible, then starts now or waits for the start time.
    void StartClick();
    // "Stop".
    void StopClick();
    // The start time has come (the window's own timer calls it).
    void StartTimerElapsed();
    // The recording's first pass is done, or the recording has ended. A recording that ended without the
    // user's Stop is reported through OnStopRecording as well.
    void ReallyStartRecording();
    void ReallyStopRecording();

    TStartRecordingIsEnabledEvent OnStartRecordingIsEnabled;
    TStartRecordingEvent OnStartRecording;
    TStartRecordingEvent OnStartRecordingWaitWhileStartTimerElapsed;
    TStartRecordingEvent OnStartTimerElapsed;
    TNotifyEvent OnStopRecording;
    TSampleTimerProgressEvent OnSampleTimerProgress;
    TRecordingSettingsProgressEvent OnRecordingProgress;
    TNotifyEvent OnStartError;

protected:
    std::unique_ptr<Ui::TRecordingSettingsForm> ui;

private:
    void Progress(TRecordingProgressState State);
    void UpdateControls();

    TDev_HartGeneric* FDevice = nullptr;
    bool FRecordingProgress = false;
    bool FReallyRecording = false;
    bool FWaitingForStart = false;
    // The user's Stop is on its way: the recorder's report of the stop is its answer.
    bool FStopping = false;
    TDateTime FStartAt = 0;
    std::unique_ptr<class QTimer> FStartTimer;
};

// The TM450's recording settings window.
class TRecordingSettingsFormQelTM450 : public TRecordingSettingsForm
{
    Q_OBJECT

public:
    TRecordingSettingsFormQelTM450(TComponent* AOwner, TDev_HartGeneric* RecordingDevice);
};
