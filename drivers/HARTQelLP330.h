// The driver of the LP330 (device type 4).
#pragma once

#include "drivers/HARTQelLx330.h"

class THART_QelLP330 : public THART_QelLx330
{
public:
    explicit THART_QelLP330(TComponent* AOwner) : THART_QelLx330(AOwner) {}

    void AfterConstruction() override;
    QString GetClassName() const override;

    // Commands 128 and 129, then the polling-parameter reads when they are on.
    void PrepareMeasBatch() override;

protected:
    THART_GenericMeasBlock* AllocMeasBlock() override;
};
