// Shared by the fuzz targets of the HART answer path: the input's layout, answers wrapped into well-formed
// frames for the request a device object has just built (so that the fuzzer reaches the decoders without
// having to find checksums), and a record of everything a decoder may change.
//
// Input: byte 0 picks the device object (where a target has several), byte 1 the command, byte 2 holds flags
// (bit 0: a HART 7 identity, bit 1: this is the secondary master, bit 2: the rest is the counted part of an
// answer - response code, status, data - to be framed correctly, else it is the received bytes as they are),
// the rest is the answer.
#pragma once

#include "FuzzSupport.h"
#include "hart/HARTGeneric.h"
#include "hart/HARTTypes.h"

#include <QHash>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace fuzz {

using TFrameBytes = std::vector<Byte>;

struct THARTFuzzInput
{
    Byte Device = 0;
    Byte Command = 0;
    bool Hart7 = false;
    bool Secondary = false;
    bool Framed = false;
    TFrameBytes Rest;
};

inline bool SplitHARTInput(const std::uint8_t* data, std::size_t size, THARTFuzzInput& aInput)
{
    if (size < 3)
        return false;
    aInput.Device = data[0];
    aInput.Command = data[1];
    aInput.Hart7 = (data[2] & 0x01) != 0;
    aInput.Secondary = (data[2] & 0x02) != 0;
    aInput.Framed = (data[2] & 0x04) != 0;
    aInput.Rest.assign(data + 3, data + size);
    return true;
}

// The request the device object last built, as the sender takes it; empty when none was built.
inline TFrameBytes TakeRequest(THART_Generic& aDev)
{
    TBufferType buffer{};
    Byte count = 0;
    if (!aDev.GetOutgoingFrame(buffer, count))
        return {};
    return TFrameBytes(buffer.begin(), buffer.begin() + count);
}

// A well-formed answer to aRequest: five preambles, the answer delimiter of the request's form, its address
// (master bit as asked), its command (an expanded command puts the 16-bit number after response code and
// status), the byte count, aCounted (cut to what a byte count can say) and the checksum. Empty when aRequest
// is not a request.
inline TFrameBytes AnswerTo(const TFrameBytes& aRequest, TFrameBytes aCounted)
{
    std::size_t at = 0;
    while (at < aRequest.size() && aRequest[at] == 0xFF)
        ++at;
    if (at >= aRequest.size())
        return {};
    const bool isLong = aRequest[at] == HARTDelimiterLongRequest;
    const std::size_t header = isLong ? 8 : 4;
    if (aRequest.size() < at + header)
        return {};
    const Byte cmd = aRequest[at + header - 2];
    if (isLong && cmd == HARTExpandedCommand && aRequest.size() >= at + header + 2) {
        while (aCounted.size() < 2)
            aCounted.push_back(0);
        aCounted.insert(aCounted.begin() + 2, {aRequest[at + header], aRequest[at + header + 1]});
    }
    if (aCounted.size() > 255)
        aCounted.resize(255);
    TFrameBytes frame(5, 0xFF);
    frame.push_back(isLong ? HARTDelimiterLongAnswer : HARTDelimiterShortAnswer);
    frame.insert(frame.end(), aRequest.begin() + std::ptrdiff_t(at + 1),
                 aRequest.begin() + std::ptrdiff_t(at + header - 2));
    frame.push_back(cmd);
    frame.push_back(Byte(aCounted.size()));
    frame.insert(frame.end(), aCounted.begin(), aCounted.end());
    Byte sum = 0;
    for (std::size_t i = 5; i < frame.size(); ++i)
        sum ^= frame[i];
    frame.push_back(sum);
    return frame;
}

// Builds a request with aBuild and answers it with aCounted; the result of Process, or cerr_FRAMEERROR when
// nothing was built.
inline TComError Exchange(THART_Generic& aDev, const std::function<bool()>& aBuild, const TFrameBytes& aCounted)
{
    if (!aBuild())
        return cerr_FRAMEERROR;
    const TFrameBytes answer = AnswerTo(TakeRequest(aDev), aCounted);
    return aDev.Process(answer.data(), int(answer.size()));
}

inline void PutFloatBits(std::vector<std::uint64_t>& aOut, Single aValue)
{
    aOut.push_back(std::bit_cast<Cardinal>(aValue));
}

// What the generic decoders store: measured values and their units, the additional status bytes, the
// identity and the command 0 data, the range, damping and sensor data. Floats compare by their bits.
inline std::vector<std::uint64_t> DecodedState(const THART_Generic& aDev)
{
    std::vector<std::uint64_t> s;
    const THART_GenericMeasBlock* m = aDev.MeasBlock();
    s.push_back(m->Valid());
    for (Single v : {m->PV(), m->SV(), m->TV(), m->QV(), m->Current(), m->Percent()})
        PutFloatBits(s, v);
    for (Byte b : {m->PVUnitCode(), m->SVUnitCode(), m->TVUnitCode(), m->QPVUnitCode(), m->PVClass(), m->SVClass(),
                   m->TVClass(), m->QVClass()})
        s.push_back(b);
    const TBaseStatusAndErrorHolder* status = aDev.AdditionalTransmitterStatusAndError();
    s.push_back(status->UsedOn());
    s.push_back(status->UsedByteNum());
    for (int i = 0; i < 25; ++i)
        s.push_back(status->GetByteValue(i));
    const TDeviceIdentData* ident = aDev.DeviceIdentData();
    s.push_back(Cardinal(ident->DeviceHARTRev()));
    s.push_back(ident->FactoryID());
    s.push_back(ident->TypeID());
    s.push_back(ident->DevID());
    s.push_back(ident->FinalAssemblyNumber());
    s.push_back(std::bit_cast<std::uint64_t>(double(ident->Date())));
    s.push_back(ident->PrivateLabelDistributorCode());
    s.push_back(qHash(aDev.Tag()));
    s.push_back(qHash(aDev.Descriptor()));
    s.push_back(qHash(aDev.Message()));
    for (Byte b : aDev.Laddress().LAddressBytes)
        s.push_back(b);
    for (Byte b : {aDev.DevRevisionLevel(), aDev.DevSWRevisionLevel(), aDev.DevHWRevLevelOfElectronics(),
                   aDev.DevPhysicalSignalingCode(), aDev.DevFlags(), aDev.DevMinPreamblesNumFromSlave(),
                   aDev.DevMaxVariablesNum(), aDev.DevExtendedFieldDeviceStatus(), aDev.DevProfileCode(),
                   aDev.DevNeedMinPreamblesNum()})
        s.push_back(b);
    s.push_back(aDev.DevConfigurationChangedCounter());
    s.push_back(aDev.PVRangeValue().RangeUnitCode);
    PutFloatBits(s, aDev.PVRangeValue().Upper);
    PutFloatBits(s, aDev.PVRangeValue().Lower);
    PutFloatBits(s, aDev.Damping());
    s.push_back(aDev.SensorInfo().SerNum);
    PutFloatBits(s, aDev.SensorInfo().UpperSensorLimit);
    PutFloatBits(s, aDev.SensorInfo().LowerSensorLimit);
    s.push_back(aDev.OutputInfo().WriteProtectCode);
    s.push_back(aDev.FixedCurrentModeOff());
    PutFloatBits(s, aDev.GetFixedCurrentValue());
    return s;
}

// Known content before the answer under test: measured values, additional status, texts.
inline void FillKnownContent(THART_Generic& aDev)
{
    const TFrameBytes ok = {0, 0};
    auto f = [](Single v) {
        const Cardinal bits = std::bit_cast<Cardinal>(v);
        return TFrameBytes{Byte(bits >> 24), Byte(bits >> 16), Byte(bits >> 8), Byte(bits)};
    };
    TFrameBytes meas = ok;
    for (const TFrameBytes& part : {f(12.5f), TFrameBytes{45}, f(1.5f), TFrameBytes{32}, f(21.0f), TFrameBytes{39},
                                    f(3.0f), TFrameBytes{57}, f(40.0f)})
        meas.insert(meas.end(), part.begin(), part.end());
    Exchange(
        aDev, [&] { return aDev.RdCurrAndFourDVar(); }, meas);
    TFrameBytes status = ok;
    for (int i = 0; i < 9; ++i)
        status.push_back(Byte(0x11 * (i + 1)));
    Exchange(
        aDev, [&] { return aDev.RdAllAdditionalTransmitteStatus(); }, status);
    TFrameBytes tag = ok;
    for (int i = 0; i < 21; ++i)
        tag.push_back(Byte(0x41 + i));
    Exchange(
        aDev, [&] { return aDev.RdTagDescDate(); }, tag);
    TFrameBytes range = ok;
    for (const TFrameBytes& part : {TFrameBytes{0, 0, 45}, f(10.0f), f(0.5f), f(2.0f), TFrameBytes{1, 250, 0}})
        range.insert(range.end(), part.begin(), part.end());
    Exchange(
        aDev, [&] { return aDev.RdPVOutputInfo(); }, range);
}

// Runs one answer against the request just built: when the answer is refused, nothing the decoders keep has
// changed and no change was reported.
inline void CheckAnswer(THART_Generic& aDev, const THARTFuzzInput& aInput,
                        const std::function<std::vector<std::uint64_t>()>& aState)
{
    const TFrameBytes request = TakeRequest(aDev);
    if (request.empty())
        return;
    const std::vector<std::uint64_t> before = aState();
    int changes = 0;
    aDev.OnChange = [&](TObject*, Byte) { ++changes; };
    const TFrameBytes answer = aInput.Framed ? AnswerTo(request, aInput.Rest) : aInput.Rest;
    const TComError result = aDev.Process(answer.data(), int(answer.size()));
    aDev.OnChange = nullptr;
    if (result == cerr_OK)
        return;
    Check(changes == 0, "a refused answer reports no change");
    Check(aState() == before, "a refused answer changes nothing");
}

} // namespace fuzz
