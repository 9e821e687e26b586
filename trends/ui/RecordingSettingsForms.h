// The recording window of a device: when a recording starts (now or at a date), when it ends (after a
// period or at a date), how often it samples (the time slice, whole minutes), and the recording file it
// writes. The window does not talk to the device: whoever opens it (the node window) binds its events to
// the network's recorder, which keeps the driver's data fresh, and tells the window when the recorder's
// first cycle has ended (ReallyStartRecording) or when the recorder stopped on its own
// (ReallyStopRecording). The window takes a sample from the driver's current data every time slice and
// writes it into the recording file; the file on disk is complete after every sample, and its checksum is
// written when the recording stops normally.
//
// A sample is written only from values read anew. The owner that reports the recorder's reading cycles
// (SetSamplesWaitForReadingCycles, then ReadingCycleStarted and ReadingCycleEnded) has each sample wait for
// a whole cycle that began after the sample before: a sample due before such a cycle has ended is taken
// when it ends, and one due while the next is still waiting is not taken at all. While the recorder is held
// because the link to the device is lost (SetLinkLost), or while it gives way to the other operations on the
// network (SetGivingWay, a silent recording), nothing is sampled; the window and its caption say so, and count
// the samples skipped while it gives way. A sample not taken leaves a gap in the file's time stamps, which the
// record file viewer shows.
//
// A stop (by the user or at the end time) while a sample waits for the values on their way lets that reading
// end first: the sample is written and then the recording stops, at the latest at the next slot. A second
// "Stop Recording" stops at once. A recording that ends without the sample due (held, giving way, stopped at
// once or by the recorder) ends at the moment it stops, so that the file counts that sample as missing, and the
// window says so.
//
// Time comes from Now() (injectable); the two one-second timers call TriggerTimerTick and SampleTimerTick,
// which tests call by hand.
#pragma once

#include "platform/DateUtils.h"
#include "platform/ui/Forms.h"

#include <functional>
#include <memory>

class TDev_HartGeneric;
class TTimer;
class QLabel;
class TRecordingFileWriter;
namespace pugi {
class xml_node;
}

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

// The number of days of the month; 0 for a month outside 1..12.
int RecordingDaysInMonth(int Year, int Month);

class TRecordingSettingsForm : public TForm
{
    Q_OBJECT

public:
    // RecordingDevice: the device object recorded (not owned).
    TRecordingSettingsForm(TComponent* AOwner, TDev_HartGeneric* RecordingDevice);
    ~TRecordingSettingsForm() override;
    void AfterConstruction() override;

    TRecordModeType RecordModeType() const;
    void SetRecordModeType(TRecordModeType Value);
    // The options of the device's recording batch, as the descendant's option list gives them.
    Integer OptionsIndex() const { return GetOptionsIndex(); }
    // Ticks the first option for 1 (the TM450's oscilloscope), clears it otherwise.
    void SetOptionsIndex(Integer Value);
    bool RecordingProgress() const { return FRecordingProgress; }
    // The first sample has been taken.
    bool RecordingReally() const;
    TRecordingProgressState RecordProgressState() const { return FRecordProgressState; }
    // The device's index in its network, -1 without a device.
    Integer DeviceIndexID() const;
    TDev_HartGeneric* RecordingDevice() const { return FRecordingDevice; }

    Integer StartMode() const;
    void SetStartMode(Integer Value);
    Integer EndMode() const;
    void SetEndMode(Integer Value);
    TDateTime StartTime() const { return FStartTime; }
    TDateTime EndTime() const { return FEndTime; }
    // The date and clock fields of the start (year, month, day, hour, minute).
    void SetStartFields(int Year, int Month, int Day, int Hour, int Minute);
    void SetEndFields(int Year, int Month, int Day, int Hour, int Minute);
    void SetPeriod(int Hours, int Minutes);
    Integer TimeSlice() const;
    void SetTimeSlice(Integer Value);
    QString Comments() const;
    void SetComments(const QString& Value);
    const QString& FilePath() const { return FFilePath; }
    // A different path while no recording runs closes an open file and starts the counts anew.
    void SetFilePath(const QString& Value, bool aOverwriteConfirmed = false);
    Integer ConfigurationBlocksNum() const;
    Integer DataBlocksNum() const;
    // Seconds until the next sample.
    Cardinal SampleCountdown() const { return FRecordingSampleTimeTimerAktValue; }
    bool TriggerTimerRunning() const;
    bool SampleTimerRunning() const;
    // The two timers keep their state but tick only when TriggerTimerTick and SampleTimerTick are called (for
    // tests that drive the time by hand while the event loop turns).
    void SetTimersDrivenByHand(bool Value);

    // "Browse...": the save dialog for the file.
    void BrowseClick();
    // "Start Recording".
    void StartClick();
    // "Stop Recording".
    void StopClick();
    // The engine's first recording cycle has ended.
    void ReallyStartRecording();
    // The engine stopped recording on its own: stopped as by the user, without OnStopRecording. With a reason, the
    // window says that the recording ended and why (the network took the port for another operation).
    void ReallyStopRecording(const QString& Why = QString());
    // The one-second ticks of the two timers.
    void TriggerTimerTick();
    void SampleTimerTick();
    // A close request while recording asks whether to stop.
    bool CloseQuery() override;

    TStartRecordingIsEnabledEvent OnStartRecordingIsEnabled;
    TStartRecordingEvent OnStartRecording;
    TStartRecordingEvent OnStartRecordingWaitWhileStartTimerElapsed;
    TStartRecordingEvent OnStartTimerElapsed;
    TNotifyEvent OnStopRecording;
    TSampleTimerProgressEvent OnSampleTimerProgress;
    TRecordingSettingsProgressEvent OnRecordingProgress;
    TNotifyEvent OnStartError;

    // The reason the last sample could not be written to the file, empty while the file is written.
    QString SampleSaveError() const { return FSampleSaveError; }

    // The recorder's reading cycles: reported by the owner from the start of a recording on, each sample
    // waits for values read anew.
    void SetSamplesWaitForReadingCycles(bool Value) { FSamplesWaitForReads = Value; }
    bool SamplesWaitForReadingCycles() const { return FSamplesWaitForReads; }
    void ReadingCycleStarted();
    void ReadingCycleEnded();
    // The recorder is held because the link to the device is lost (true), or reads again (false).
    void SetLinkLost(bool Value);
    bool LinkLost() const { return FLinkLost; }
    // The recorder gives way to the other operations on the network (true), or reads again (false).
    void SetGivingWay(bool Value);
    bool GivingWay() const { return FGivingWay; }
    // The slots that passed without a sample while the recorder gives way this time: those whose sample was
    // given up for a later one, and the one waiting when it can no longer be taken in time for its slot.
    Integer SkippedSamples() const;
    // A sample is due but waits for values read anew.
    bool SamplePending() const { return FSamplePending; }
    // A stop waits for the sample due: the recording ends once it is written.
    bool StopWaitsForSample() const { return FStopWaitKind != TStopKind::None; }
    // The time of the sample due that the recording ended without (0 when none): missing from the file.
    TDateTime SampleMissedAtStop() const { return FSampleMissedAtStop; }
    // Why no sample is being taken, as the window shows it; empty while the recording samples.
    QString HeldText() const;
    // How the last recording ended (by its end time or by the user), its file and the samples it wrote; empty
    // while one records and before the first.
    QString EndedText() const;

protected:
    // Presets the descendant's options; called at the end of construction.
    virtual void InitRecordOptions() {}
    // Writes one sample taken at aDateTime into the open file.
    virtual void WriteRecordingSample(TDateTime aDateTime) {}
    // Writes the options under "Options"; false leaves it empty.
    virtual bool WriteRecordOptions(pugi::xml_node aOptionsNode);
    virtual Integer GetOptionsIndex() const { return 0; }
    // The device data a sample takes were read without error in their last reading.
    virtual bool SampleDataValid() const { return true; }


    TRecordingFileWriter& Writer() { return *FWriter; }
    // Saves the samples added to the writer. A failed save keeps the recording going (the next save writes
    // what this one could not) and says so in the window until a save succeeds again.
    void SaveSamples();
    TDateTime LastConfigBlocksSaveDateTime() const { return FLastConfigBlocksSaveDateTime; }
    void SetLastConfigBlocksSaveDateTime(TDateTime Value) { FLastConfigBlocksSaveDateTime = Value; }

    std::unique_ptr<Ui::TRecordingSettingsForm> ui;

private:
    enum class TStopKind { None, User, EndTime, StartFailure, Program };

    void SetState(TRecordingProgressState Value);
    bool WriteHeader(QString* aReason = nullptr);
    // A sample is due: written now from values read anew, else it waits for them.
    void TakeSample();
    void WriteSampleNow();
    bool SampleDataReadAnew() const;
    // The countdown to the next slot starts anew: the next sample falls due a time slice from now.
    void ArmNextSlot();
    // A stop comes when the clock has reached the next slot but its tick has not come yet (a timer's tick comes a
    // moment after the second it counts): the sample of that slot is due, and is taken as the tick would take it.
    void TakeSampleDueAtStop();
    // A stop of that kind: it waits for the sample due when the recorder is reading; true when it waits.
    bool StopAfterSampleDue(TStopKind Kind);
    // The stop waiting for its sample goes on without it.
    void StopWithoutSampleDue();
    void UpdateHeldText();
    void UpdateEndedText();
    void Stop(TStopKind Kind);
    void UpdateControls();
    void UpdateCaption();
    void Retranslate() override
    {
        UpdateCaption();
        UpdateEndedText();
    }
    void DoShow() override;
    void DoHide() override;
    void UpdateDayLimits();
    void SetFieldsToNow();
    void PaintLeds();
    static TDateTime NowSeconds();

    TDev_HartGeneric* FRecordingDevice = nullptr;
    TDateTime FStartTime = 0;
    TDateTime FEndTime = 0;
    QString FFilePath;
    bool FFileOwerWrite = false;
    bool FRecordingStopOut = false;
    bool FRecordingProgress = false;
    bool FFirstStartTriggerOk = false;
    TRecordingProgressState FRecordProgressState = rsStop;
    Cardinal FRecordingSampleTimeTimerAktValue = 0;
    TDateTime FLastConfigBlocksSaveDateTime = 0;
    bool FRecordingLedOn = false;
    bool FRecordingLedYellow = false;
    bool FRecordingLedActive = false;
    bool FSampledLedOn = false;
    bool FLedsVisible = false;
    std::unique_ptr<TRecordingFileWriter> FWriter;
    QString FSampleSaveError;
    // A notice below the buttons: shown with Text, hidden without; the window's height follows it.
    void SetNotice(QLabel* Label, const QString& Text);
    // Fits the window's height so that its buttons stand at ButtonsY.
    void KeepButtonsAt(int ButtonsY);
    // Where the buttons stood when the window was closed; -1 while it shows.
    int FButtonsYWhenHidden = -1;
    QLabel* FSaveErrorLabel = nullptr;
    QLabel* FHeldLabel = nullptr;
    QLabel* FEndedLabel = nullptr;
    // The last recording's end: how it ended (None before the first and while one records), its file, and the
    // data blocks the file held when it started, so that only those this recording wrote are counted.
    TStopKind FEndedKind = TStopKind::None;
    // Why the program ended the last recording (TStopKind::Program).
    QString FEndedWhy;
    QString FEndedPath;
    Integer FEndedSamples = 0;
    Integer FDataBlocksAtStart = 0;
    bool FSamplesWaitForReads = false;
    // The reading cycle in progress (or the last begun), the last one ended, and the one in progress when the
    // last sample was written: the next sample needs one ended that began after it.
    Cardinal FReadingCycle = 0;
    Cardinal FLastEndedReadingCycle = 0;
    Cardinal FReadingCycleAtLastSample = 0;
    bool FSamplePending = false;
    // The slot of the sample waiting.
    TDateTime FSampleDueAt = 0;
    // When the next slot falls due by the clock (0 before the first sample).
    TDateTime FNextSlotAt = 0;
    TDateTime FSampleMissedAtStop = 0;
    bool FFirstSampleWritten = false;
    TStopKind FStopWaitKind = TStopKind::None;
    bool FLinkLost = false;
    bool FGivingWay = false;
    // The samples given up for a later one while the recorder gives way.
    Integer FSkippedSamples = 0;
    TTimer* FTriggerTimer = nullptr;
    TTimer* FSampleTimer = nullptr;
};

// The TM450's recording window: the option "Add Oscilloscope", and samples of the TM450's configuration
// (parameters and volume table, when they changed), measured values, oscilloscope picture and status bytes.
class TRecordingSettingsFormQelTM450 : public TRecordingSettingsForm
{
    Q_OBJECT

public:
    TRecordingSettingsFormQelTM450(TComponent* AOwner, TDev_HartGeneric* RecordingDevice);

protected:
    void InitRecordOptions() override;
    void WriteRecordingSample(TDateTime aDateTime) override;
    bool WriteRecordOptions(pugi::xml_node aOptionsNode) override;
    Integer GetOptionsIndex() const override;
    // The measured values (and the oscilloscope picture when it is recorded).
    bool SampleDataValid() const override;
};
