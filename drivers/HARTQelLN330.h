// The driver of the LN330 (device type 3): the Lx330 driver with the firmware version taken from parameter
// 97, the simulation mode (command 180 with parameters 84-87) and the device-id write.
#pragma once

#include "drivers/HARTQelLx330.h"

class THART_QelLN330 : public THART_QelLx330
{
public:
    explicit THART_QelLN330(TComponent* AOwner) : THART_QelLx330(AOwner) {}

    void AfterConstruction() override;
    QString GetClassName() const override;
    TComError Process(const Byte* Buffer, int Count) override;
    QString GetCommandNameStr(Byte command_code) override;

    // Commands 128 and 129, then the polling-parameter reads when they are on.
    void PrepareMeasBatch() override;
    // The generic identification, then the firmware-version steps.
    void PrepareIdentBatch() override;
    // The generic steps, then P84-P87 marked while the device simulates.
    void AddBatchTo_GetInfosAfterParamRDBatch() override;
    bool DeviceIsSupportedWriteDevIDCmd140() const override { return true; }

    // The read of P97 (skipped once it has run) and the version taken from it.
    void AddBatchTo_RdFwVersionReadBatch();
    // With aCheckBeforeStart, false and nothing built once the version was read.
    bool PrepareRdFwVersionReadBatch(bool aCheckBeforeStart);
    bool SimModePossibleUseTested() const { return FSimModePossibleUseTested; }
    // Takes the firmware version of the main controller from entry 97 into the identity.
    Byte TakeFwVersionFromP97();

    // P97 is at least 236.
    bool IsSimulationModeSupported() const;
    void CheckOnSimulationParameters();
    bool PrepareReadSimulationParameters();
    // Entry 84 := mode, and with a mode other than 0 entries 85-87; enter remote, 180, exit remote, status.
    bool PrepareEnterExitSimulationMode(Word aSimModeP84, Word aSimCycleTimeP85, Single aSimLowerTripPointValueP86,
                                        Single aSimUpperTripPointValueP87);
    bool PrepareExitSimulationMode();

    // 180 from entries 84-87: u16 mode, u16 cycle time, single lower and upper trip point.
    bool SimulationCmd180();
    bool Process_SimulationCmd180();

protected:
    THART_GenericMeasBlock* AllocMeasBlock() override;

    bool FSimModePossibleUseTested = false;
};
