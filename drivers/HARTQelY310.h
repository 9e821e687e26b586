// The driver of the Y310 level transmitter (device type 12): an echo-map driver whose device delivers all
// measured values in one extended answer, command 141, which the driver polls with, reads the status with,
// and uses to watch the device store or clear its background echo image.
#pragma once

#include "drivers/HARTQelGenWithEchoMap.h"

class THART_QelY310MeasBlock;

class THART_QelY310 : public THART_QelGenWithEchoMap
{
public:
    explicit THART_QelY310(TComponent* AOwner) : THART_QelGenWithEchoMap(AOwner) {}

    void AfterConstruction() override;
    QString GetClassName() const override;
    // The family's last layer: an answer nothing decodes, or a refused one, is a slave error.
    TComError Process(const Byte* Buffer, int Count) override;
    QString GetCommandNameStr(Byte command_code) override;

    THART_QelY310MeasBlock* GetY310MeasBlock() const;

    // [141], then the polling-parameter reads when they are on.
    void PrepareMeasBatch() override;
    void AddBatchTo_GetDeviceStatusBatch() override;
    void AddBatchTo_StartInfoBatch() override;
    void MarkEchoMapInfoParamsForRead() override;
    bool DeviceIsSupportedWriteDevIDCmd140() const override { return true; }
    // P10 and P11 are the current output's range, P20 its damping in whole seconds.
    TSharedParameters SharedParameters() const override { return {10, 11, 20, -1}; }

    bool RdDeviceVariablesExt_Y310_CMD141();
    bool Process_RDDEVICEVARIABLESEXT_Y310();
    // The Y310 answers 128 and 129 with its own layout (PV, temperature, percent, current).
    bool Process_RDDEVVAR_VOL() override;
    bool Process_RDDEVVAR_FLOW() override;

    // Status bit 15: the device holds a stored background echo image.
    bool IsBkgImagePresent() const { return StatusBit(15); }
    // [141], enter remote, P49 := 1 (save) or 2 (clear) written, exit remote, then [141] until the image is
    // there (save) or gone (clear), at most 50 times.
    void PrepareBkgImageSaveBatch();
    void PrepareBkgImageClearBatch();
    Byte BkgImageTimeOutCounter() const { return FBkgImageTimeOutCounter; }

protected:
    THART_GenericMeasBlock* AllocMeasBlock() override;

private:
    void PrepareBkgImageBatch(bool aSave);

    // Background-image checks left.
    Byte FBkgImageTimeOutCounter = 0;
};
