/*
 * Gives the echo-map driver its totaliser clear, stepped damping and lock rule. Batches queue
 * lambdas that send the requests; answers come back through Process, where the base decodes first
 * and command 137 is tried only when the base does not know it.
 */
#include "drivers/HARTQelLx330.h"

#include "drivers/Lx330MBlock.h"
#include "drivers/PollingParameterHolder.h"

#include <cmath>
#include <iterator>

QString THART_QelLx330::GetClassName() const
{
    return QStringLiteral("HART_QelLx330");
}

THART_GenericMeasBlock* THART_QelLx330::AllocMeasBlock()
{
    return Create<THART_QelLx330MeasBlock>();
}

void THART_QelLx330::SetupLx330Model(Word aDeviceType)
{
    FDeviceIdentificationData->SetTypeID(aDeviceType);
    FP00NumberID = 0;
    FEnabledReadPollingParametersAtPolling = true;
    TPollingParamItems* table = FPollingParameterHolder->PollingParameterTable();
    table->BeginUpdate();
    table->Clear();
    table->AddNewItem(72, QStringLiteral("Amplitude of the echo in the measuring window"), 0, 0, QStringLiteral("dB"));
    table->AddNewItem(77, QStringLiteral("TOT1 volume flow totaliser"), 0, 0, QString());
    table->UplDwnlCheckedAll();
    table->UnCheckedAll();
    table->EndUpdate();
}

void THART_QelLx330::PrepareMeasBatch()
{
    ClearBatchList();
    AddBatchListItem([this] { return RdDevVar_Vol(); });
    AddBatchListItem([this] { return RdDevVar_Flow(); });
}

bool THART_QelLx330::ClearTOT1()
{
    return SendMakerCommand(137);
}

bool THART_QelLx330::Process_CLEARTOT1()
{
    // A shorter answer is refused before anything is stored, and Process then leaves FComError as
    // the base set it.
    if (FInboundDataLength < 4)
        return false;
    StoreErrStat();
    DoChange();
    return true;
}

void THART_QelLx330::PrepareTOT1ClearBatch()
{
    ClearBatchList();
    FLastRDWRIndex = 0;
    AddBatchListItem([this] { return EnterRemote(); });
    AddBatchListItem([this] { return ClearTOT1(); });
    AddBatchListItem([this] { return ExitRemote(); });
}

TComError THART_QelLx330::Process(const Byte* Buffer, int Count)
{
    const TComError result = THART_QelGenWithEchoMap::Process(Buffer, Count);
    if (result == cerr_UNKOWNCMD && FCmdReceived == 137 && Process_CLEARTOT1())
        FComError = cerr_OK;
    return FComError;
}

namespace {

constexpr double DampingSteps[] = {0, 3, 6, 10, 30, 60, 100, 300, 600, 1000};

} // namespace

double THART_QelLx330::DampingSecondsOf(double Value) const
{
    // The units digit picks the step: 27.4 becomes 27, then 7, which is 300 s. The sign is
    // ignored.
    return DampingSteps[std::size_t(std::fmod(std::trunc(std::fabs(Value)), 10.0))];
}

double THART_QelLx330::DampingParameterOf(double Seconds, double Now) const
{
    std::size_t nearest = 0;
    // The strict comparison keeps the smaller step on a tie: 45 s lies as near to 30 as to 60 and
    // gives 4.
    for (std::size_t i = 1; i < std::size(DampingSteps); ++i)
        if (std::fabs(DampingSteps[i] - Seconds) < std::fabs(DampingSteps[nearest] - Seconds))
            nearest = i;
    const double whole = std::trunc(std::fabs(Now));
    // Only the units digit is replaced: with Now 27 and 50 s the nearest step is 60 s, index 5, so
    // 27 becomes 25.
    return whole - std::fmod(whole, 10.0) + double(nearest);
}

bool THART_QelLx330::DeviceIsLocked() const
{
    return UserPSWIsPresent() && (DeviceIsUserLocked() || DeviceIsFactLocked());
}
