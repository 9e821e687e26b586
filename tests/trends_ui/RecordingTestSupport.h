// A TM450 device object with identity, measured values, status bytes and an oscilloscope picture, a manual
// clock, and the recording window's event record, shared by the recording window and reader tests.
#pragma once

#include "drivers/DevQelTM450.h"
#include "drivers/HARTQelTM450.h"
#include "drivers/OscDataHolder.h"
#include "drivers/TM450_AStatusErrors.h"
#include "hart/HARTTypes.h"
#include "platform/DateUtils.h"
#include "trends/ui/RecordingSettingsForms.h"

#include <QStringList>
#include <vector>

// Stands in for the instrument, the time and the listeners of a recording window, so that a test
// can record without hardware or waiting. TRecordingDevice fills its driver while it is
// constructed, and SetSample changes the measured values later. TRecordingClock gives out a time
// that stands still until the test moves it. TRecordingWatch hooks itself to the events of a form,
// logs most calls as text and answers the yes-or-no events from its two flags.
struct TRecordingDevice
{
    TOwnedPtr<TDev_HartQelTM450> Device = CreateOwned<TDev_HartQelTM450>(nullptr, 1, 0);

    TRecordingDevice()
    {
        THART_QelTM450* dev = Driver();
        TDevice ident;
        ident.DevHARTType = 5;
        ident.DevID = 0x000451;
        ident.DevFactID = 69;
        ident.DevTypeID = 236;
        dev->SetDeviceIDData(ident);
        SetSample(1.25f, 0x05);
        TPoints_OscFncOrvix samples{};
        // Byte keeps the low eight bits, so the ramp folds over instead of growing: index 36 gives
        // 252, index 37 would give 259 - 256 = 3.
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = Byte(i * 7);
        dev->OscilloscopeORVIX()->AddOneBlockData(0, samples);
        dev->OscilloscopeORVIX()->AddOneBlockData(1, samples);
    }
    THART_QelTM450* Driver() const { return Device->TM450Driver(); }
    void SetSample(float Pv, Byte LevelStatus)
    {
        THART_GenericMeasBlock* meas = Driver()->MeasBlock();
        meas->SetPV(Pv);
        // The current follows the value: 1.25 gives 5.25.
        meas->SetCurrent(4 + Pv);
        TAdditionalTransmitterStatusAndErrorTM450* status = Driver()->TM450Status();
        // Slot 0 gets 0x01, slot 6 the level status and the slots between get 0, so the
        // constructor's sample reads 1, 0, 0, 0, 0, 0, 5.
        for (int i = 0; i < 7; ++i)
            status->SetValueAndIncUsedByteNum(i, i == 6 ? LevelStatus : Byte(i == 0 ? 0x01 : 0));
    }
};

struct TRecordingClock
{
    TDateTime Value = EncodeDateTime(2026, 12, 12, 10, 0, 0, 0);
    // The callback holds this object's address, so a copied or moved clock would still read the
    // old one.
    TScopedClock Scope{[this] { return Value; }};
    // TDateTime counts days, hence 86400 seconds to one.
    void Seconds(int N) { Value += N / 86400.0; }
};

struct TRecordingWatch
{
    QStringList Calls;
    bool Enabled = true;
    bool Starts = true;
    std::vector<TRecordingProgressState> States;

    // The handlers keep a pointer to this watch, so it has to outlive the events of the form.
    void Bind(TRecordingSettingsForm* Form)
    {
        Form->OnStartRecordingIsEnabled = [this](TObject*, TRecordModeType mode, TRecordStartMode start, bool& ok) {
            Calls << QStringLiteral("enabled %1 %2").arg(int(mode)).arg(int(start));
            ok = Enabled;
        };
        Form->OnStartRecording = [this](TObject*, TRecordModeType mode, bool& ok) {
            Calls << QStringLiteral("start %1").arg(int(mode));
            ok = Starts;
        };
        Form->OnStartRecordingWaitWhileStartTimerElapsed = [this](TObject*, TRecordModeType mode, bool& ok) {
            Calls << QStringLiteral("wait %1").arg(int(mode));
            ok = Starts;
        };
        Form->OnStartTimerElapsed = [this](TObject*, TRecordModeType, bool& ok) {
            Calls << QStringLiteral("trigger");
            ok = Starts;
        };
        Form->OnStopRecording = [this](TObject*) { Calls << QStringLiteral("stop"); };
        Form->OnStartError = [this](TObject*) { Calls << QStringLiteral("error"); };
        Form->OnRecordingProgress = [this](TObject*, TDateTime, TDateTime, TRecordingProgressState state) {
            States.push_back(state);
        };
    }
};
