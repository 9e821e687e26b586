// Hand-built maker answers and a batch runner for the driver tests: the runner walks a driver's batch the way
// the network engine does, hands every request to a small device model written in the test and feeds its
// answer back, and records the requests in the order they went out.
#pragma once

#include "drivers/HARTQelGeneric.h"
#include "hart/HARTTestFrames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <vector>

// The maker error and status words as they open every maker answer.
inline TBytes ES(Word aError = 0, Word aStatus = 0)
{
    return {Byte(aError >> 8), Byte(aError), Byte(aStatus >> 8), Byte(aStatus)};
}

inline TBytes U16(Word aValue)
{
    return {Byte(aValue >> 8), Byte(aValue)};
}

inline TBytes U32(Cardinal aValue)
{
    return {Byte(aValue >> 24), Byte(aValue >> 16), Byte(aValue >> 8), Byte(aValue)};
}

// One request as it went out: the long address it went to, the command and its data.
struct TQelRequest
{
    THART_Laddress Address;
    Byte Cmd = 0;
    TBytes Data;
};

// Takes a finished long-frame request apart; nullopt when it is not one.
inline std::optional<TQelRequest> ParseLongRequest(const TBytes& aFrame)
{
    size_t i = 0;
    while (i < aFrame.size() && aFrame[i] == 0xFF)
        ++i;
    if (aFrame.size() < i + 9 || aFrame[i] != 0x82)
        return std::nullopt;
    TQelRequest request;
    for (int k = 0; k < 5; ++k)
        request.Address.LAddressBytes[size_t(k)] = aFrame[i + 1 + size_t(k)];
    request.Address.LAddressBytes[0] &= 0x3F;
    request.Cmd = aFrame[i + 6];
    const Byte count = aFrame[i + 7];
    if (aFrame.size() < i + 9 + count)
        return std::nullopt;
    request.Data.assign(aFrame.begin() + long(i + 8), aFrame.begin() + long(i + 8 + count));
    return request;
}

inline TBytes TakeFrame(THART_Generic* aDev)
{
    TBufferType buffer{};
    Byte count = 0;
    if (!aDev->GetOutgoingFrame(buffer, count))
        return {};
    return TBytes(buffer.begin(), buffer.begin() + count);
}

// The request the driver last built; fails the test when there is none.
inline TQelRequest TakeRequest(THART_Generic* aDev)
{
    const std::optional<TQelRequest> request = ParseLongRequest(TakeFrame(aDev));
    EXPECT_TRUE(request.has_value()) << "no long-frame request was built";
    return request.value_or(TQelRequest{});
}

// The answer data (after the response code and the status byte) a device model gives to one request.
using TQelResponder = std::function<TBytes(const TQelRequest&)>;

// Feeds a long answer to the driver from its own present address.
inline TComError FeedAnswer(THART_Generic* aDev, Byte aCmd, const TBytes& aData)
{
    const TBytes frame = LongAnswer(aDev->Laddress(), aCmd, aData);
    return aDev->Process(frame.data(), int(frame.size()));
}

// Walks the driver's batch: every request goes to aResponder and its answer back to the driver. A request
// step that builds nothing (its index says "done") is passed on as the engine passes it. Stops after
// aMaxRequests requests so that a batch that would run for ever fails instead of hanging.
inline std::vector<TQelRequest> RunBatch(THART_Generic* aDev, const TQelResponder& aResponder, int aMaxRequests = 400)
{
    std::vector<TQelRequest> sent;
    TBatchWalker walker(aDev->BatchList());
    TBatchWalker::TStepResult step = walker.Start();
    while (step == TBatchWalker::bwr_Send) {
        if (!walker.BuildRequest()) {
            ADD_FAILURE() << "a step built no request";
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
            const TComError result = FeedAnswer(aDev, request->Cmd, aResponder(*request));
            EXPECT_EQ(result, cerr_OK) << "answer to command " << int(request->Cmd);
        }
        step = walker.AfterAnswer();
    }
    EXPECT_NE(step, TBatchWalker::bwr_ControlOther);
    return sent;
}

// Walks the driver's batch as RunBatch does, but the line is cut after aAnswered answers: the next request is
// built and sent and gets none. A request whose place (counted from 0) is in aRefused is answered with response
// code 3 (the device refuses it), and the walk goes on as the engine goes on past a step it is told to skip.
// The requests sent, the unanswered one last.
inline std::vector<TQelRequest> RunBatchCutAfter(THART_Generic* aDev, const TQelResponder& aResponder, int aAnswered,
                                                 const std::set<int>& aRefused = {})
{
    std::vector<TQelRequest> sent;
    TBatchWalker walker(aDev->BatchList());
    TBatchWalker::TStepResult step = walker.Start();
    while (step == TBatchWalker::bwr_Send) {
        if (!walker.BuildRequest()) {
            ADD_FAILURE() << "a step built no request";
            break;
        }
        const TBytes frame = TakeFrame(aDev);
        if (frame.empty()) {
            step = walker.AfterAnswer();
            continue;
        }
        const std::optional<TQelRequest> request = ParseLongRequest(frame);
        if (!request) {
            ADD_FAILURE() << "a step built no long-frame request";
            break;
        }
        sent.push_back(*request);
        if (int(sent.size()) > aAnswered)
            break;
        const bool refused = aRefused.count(int(sent.size()) - 1) > 0;
        const TBytes answer = LongAnswer(aDev->Laddress(), request->Cmd, aResponder(*request), refused ? 3 : 0);
        aDev->Process(answer.data(), int(answer.size()));
        step = walker.AfterAnswer();
    }
    return sent;
}

// The commands of a request list, in order.
inline std::vector<int> Commands(const std::vector<TQelRequest>& aRequests)
{
    std::vector<int> result;
    for (const TQelRequest& request : aRequests)
        result.push_back(request.Cmd);
    return result;
}

// Gives a driver a usable long address: HART 5, manufacturer 151, the type and id given.
inline void IdentifyQelDevice(THART_Generic* aDev, Word aTypeID, Cardinal aDevID = 0x123456)
{
    TDevice device;
    device.DevHARTType = 5;
    device.DevID = aDevID;
    device.DevFactID = 151;
    device.DevTypeID = aTypeID;
    aDev->SetDeviceIDData(device);
}

inline float FloatOf(const TBytes& aData, size_t aAt)
{
    const Cardinal bits = (Cardinal(aData[aAt]) << 24) | (Cardinal(aData[aAt + 1]) << 16)
                          | (Cardinal(aData[aAt + 2]) << 8) | aData[aAt + 3];
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A small maker device as the tests need it: parameters, a linearisation table, an echo map, the maker
// error and status words, and the answers of the maker commands in their wire layout.
struct TQelDeviceModel
{
    std::vector<float> Params = std::vector<float>(102, 0.0f);
    Byte Attrib = 0;
    Byte UnitCode = 45;
    std::vector<std::pair<float, float>> Pairs;
    // Echo map: (distance, amplitude) pairs and the selected peak.
    std::vector<std::pair<float, float>> EchoPairs;
    Byte SelectedPeak = 0;
    Word Error = 0;
    Word Status = 0;
    Byte SensorTotal = 0;

    TBytes Answer(const TQelRequest& aRequest)
    {
        const TBytes& d = aRequest.Data;
        const TBytes es = ES(Error, Status);
        switch (aRequest.Cmd) {
        case 1: return TBytes{45} + FloatBytes(1.0f);
        case 2: return FloatBytes(4.0f) + FloatBytes(0.0f);
        case 3:
            return FloatBytes(4.0f) + TBytes{45} + FloatBytes(1.0f) + TBytes{45} + FloatBytes(2.0f) + TBytes{45}
                   + FloatBytes(3.0f) + TBytes{45} + FloatBytes(4.0f);
        case 12: return TBytes(24, 0);
        case 13: return TBytes(18, 0) + TBytes{1, 1, 100};
        case 128:
            return es + TBytes{45} + FloatBytes(1.5f) + TBytes{45} + FloatBytes(2.5f) + FloatBytes(50.0f)
                   + FloatBytes(12.0f);
        case 129:
            return es + TBytes{45} + FloatBytes(1.5f) + TBytes{45} + FloatBytes(2.5f) + TBytes{43} + FloatBytes(10.0f)
                   + FloatBytes(20.0f);
        case 131:
        case 132: {
            if (aRequest.Cmd == 132 && d[0] < 102)
                Params[d[0]] = FloatOf(d, 1);
            const float value = d[0] < 102 ? Params[d[0]] : 0.0f;
            // Attribute 17: the value travels as an unsigned 32-bit integer.
            return es + TBytes{d[0], Attrib, UnitCode} + (Attrib == 17 ? U32(Cardinal(value)) : FloatBytes(value));
        }
        case 133:
        case 134: {
            const size_t n = d[0];
            if (aRequest.Cmd == 134 && n >= 1 && n <= Pairs.size())
                Pairs[n - 1] = {FloatOf(d, 1), FloatOf(d, 5)};
            const std::pair<float, float> pair = n >= 1 && n <= Pairs.size() ? Pairs[n - 1] : std::pair{0.0f, 0.0f};
            return es + TBytes{Byte(Pairs.size()), Byte(n), 45} + FloatBytes(pair.first) + TBytes{43}
                   + FloatBytes(pair.second);
        }
        case 136: {
            const size_t r = d[0];
            const std::pair<float, float> pair =
                r >= 1 && r <= EchoPairs.size() ? EchoPairs[r - 1] : std::pair{0.0f, 0.0f};
            return es + TBytes{Byte(EchoPairs.size()), Byte(r), SelectedPeak, 45} + FloatBytes(pair.first)
                   + FloatBytes(pair.second);
        }
        case 140: return es + TBytes(d.end() - 3, d.end());
        case 150:
            return es + TBytes{SensorTotal, d[0], 45} + FloatBytes(1.0f) + FloatBytes(2.0f) + TBytes{45}
                   + FloatBytes(3.0f);
        case 151: return es + TBytes{SensorTotal, Byte(d[0] & 0x7F)};
        case 152: return es + TBytes{SensorTotal};
        case 180: return es + d;
        case 191: return es + TBytes{1};
        default: return es;
        }
    }

    TQelResponder Responder()
    {
        return [this](const TQelRequest& aRequest) { return Answer(aRequest); };
    }
};
