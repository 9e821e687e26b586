// The table-page driver as the tests use it: a thin descendant that fills the firmware-version slots and
// says whether the device takes the page commands, a frame-level runner that walks its batches against a
// simulated table device, and an echo store kept in plain vectors.
#pragma once

#include "QelDriverTestSupport.h"
#include "drivers/HARTQelGenWithRWTableCommands.h"
#include "sim/SimQelTableDevice.h"
#include "support/FakeEchoTransferSink.h"

#include <tuple>

class TTestTableDriver : public THART_QelGenWithRWTableCmds
{
public:
    using THART_QelGenWithRWTableCmds::THART_QelGenWithRWTableCmds;

    // Whether the device takes the page commands; the firmware check turns it into SupportedAfterCheck.
    bool Supported = true;
    bool SupportedAfterCheck = true;
    bool SweepSupported = true;
    bool FlagsSupported = false;
    int FwChecks = 0;

    bool IsFastTableByPageReadWriteModeSupported() override { return Supported; }
    bool IsDevSweepControlRWSupported() override { return SweepSupported; }
    bool IsDevFeatureFlagsRWSupported() override { return FlagsSupported; }
    TFastPageTableSupportedModes GetSupportedPageReadTablesSet() override { return ReadSet; }
    TFastPageTableSupportedModes ReadSet = 0x7F; // parameters, linearisation, echo list and the four maps

    using THART_QelGenWithRWTableCmds::AnswerByteCount;
    using THART_QelGenWithRWTableCmds::UpdateEchoMapWindowInfos;

protected:
    // The firmware version lives in parameter 96.
    bool ReadFwVersionParameter() override { return RdParam(96); }
    Byte ProcessFwVersionParameters() override
    {
        if (CmdReceived() == 131 && LastRDWRIndex() == 96) {
            ++FwChecks;
            Supported = SupportedAfterCheck;
        }
        return bcc_PassThis;
    }
};

// Walks the driver's batch as the network engine does: each request goes to the simulated device as bytes,
// its answer back to the driver. A step that builds nothing is passed without sending. Records every request.
inline std::vector<TQelRequest> RunBatchOnSim(THART_Generic* aDev, TSimHartDevice& aSim, int aMaxRequests = 2000,
                                              std::vector<TComError>* aResults = nullptr)
{
    std::vector<TQelRequest> sent;
    TBatchWalker walker(aDev->BatchList());
    TBatchWalker::TStepResult step = walker.Start();
    while (step == TBatchWalker::bwr_Send) {
        if (!walker.BuildRequest()) {
            ADD_FAILURE() << "a step failed to build its request";
            break;
        }
        const TBytes frame = TakeFrame(aDev);
        if (!frame.empty()) {
            const std::optional<TQelRequest> request = ParseLongRequest(frame);
            if (!request) {
                ADD_FAILURE() << "a step built no long-frame request";
                break;
            }
            sent.push_back(*request);
            if (int(sent.size()) > aMaxRequests) {
                ADD_FAILURE() << "the batch did not end after " << aMaxRequests << " requests";
                break;
            }
            QByteArray answer;
            for (const TSimReply& reply : aSim.Answer(QByteArray(reinterpret_cast<const char*>(frame.data()),
                                                                 int(frame.size())))) {
                answer += reply.Bytes;
            }
            const TComError result =
                aDev->Process(reinterpret_cast<const Byte*>(answer.constData()), int(answer.size()));
            if (aResults)
                aResults->push_back(result);
        }
        step = walker.AfterAnswer();
    }
    EXPECT_NE(step, TBatchWalker::bwr_ControlOther);
    return sent;
}

// (command, first data byte, second data byte) of every request.
inline std::vector<std::tuple<int, int, int>> CmdsWithTwoBytes(const std::vector<TQelRequest>& aRequests)
{
    std::vector<std::tuple<int, int, int>> result;
    for (const TQelRequest& request : aRequests)
        result.emplace_back(request.Cmd, request.Data.size() > 0 ? request.Data[0] : -1,
                            request.Data.size() > 1 ? request.Data[1] : -1);
    return result;
}
