/*
 * Specialises the shared Lx330 driver for device type 4, appending the polling-parameter reads to
 * the measurement batch after the two reads queued by the base.
 */
#include "drivers/HARTQelLP330.h"

#include "drivers/Lx330MBlock.h"

void THART_QelLP330::AfterConstruction()
{
    THART_QelLx330::AfterConstruction();
    SetupLx330Model(4);
}

QString THART_QelLP330::GetClassName() const
{
    return QStringLiteral("HART_QelLP330");
}

THART_GenericMeasBlock* THART_QelLP330::AllocMeasBlock()
{
    return Create<THART_QelLP330MeasBlock>();
}

void THART_QelLP330::PrepareMeasBatch()
{
    THART_QelLx330::PrepareMeasBatch();
    AddBatchTo_ReadPollingParametersIfEnabledRead();
}
