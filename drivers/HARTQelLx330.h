// The Lx330 family driver: the echo-map driver with a relay, the totaliser clear (command 137) and the
// family's lock rule.
#pragma once

#include "drivers/HARTQelGenWithEchoMap.h"

class THART_QelLx330 : public THART_QelGenWithEchoMap
{
public:
    explicit THART_QelLx330(TComponent* AOwner) : THART_QelGenWithEchoMap(AOwner) {}

    QString GetClassName() const override;
    TComError Process(const Byte* Buffer, int Count) override;

    // Commands 128 and 129.
    void PrepareMeasBatch() override;

    bool ClearTOT1(); // 137
    bool Process_CLEARTOT1();
    // Enter remote mode, 137, exit remote mode.
    void PrepareTOT1ClearBatch();

    // A user password is set and a user or factory lock is active.
    bool DeviceIsLocked() const override;

    // P10 and P11 are the current output's range, P20's units digit its damping: a step of the list 0 (no
    // damping), 3, 6, 10, 30, 60, 100, 300, 600 and 1000 s.
    TSharedParameters SharedParameters() const override { return {10, 11, 20, -1}; }
    double DampingSecondsOf(double Value) const override;
    bool DampingKeptAsStep() const override { return true; }
    double DampingParameterOf(double Seconds, double Now) const override;

protected:
    THART_GenericMeasBlock* AllocMeasBlock() override;
    // The construction both models share: P00 first, polling-parameter reads on, and the two polled
    // parameters (echo amplitude P72 and totaliser P77) marked for transfer, not checked.
    void SetupLx330Model(Word aDeviceType);
};
