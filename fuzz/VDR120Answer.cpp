// The gateway's Modbus answers: after a function 65, 3 or 23 request, any bytes are checked without harm; an
// answer the engine refuses leaves the module's tag as it was and brings back no HART frame, and one it takes
// brings back exactly the HART bytes its length names.
//
// Input: byte 0 picks the request, byte 1 bit 0 asks for the rest to be framed as a correct answer to it
// (address, function, length, CRC), else the rest is the answer as received.
#include "FuzzSupport.h"
#include "transport/DeviceInfoVDR120.h"
#include "transport/VDR120CommandEngine.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using TBytes = std::vector<Byte>;

// Address and function, a length byte for the functions that carry one, the bytes and the CRC.
TBytes Framed(Byte aAddress, Byte aFunction, const TBytes& aData)
{
    TBytes frame;
    frame.reserve(aData.size() + 5);
    frame.push_back(aAddress);
    frame.push_back(aFunction);
    frame.push_back(Byte(aData.size()));
    for (Byte b : aData)
        frame.push_back(b);
    const Word crc = ModbusCRC16(frame.data(), int(frame.size()));
    frame.push_back(Byte(crc & 0xFF));
    frame.push_back(Byte(crc >> 8));
    return frame;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    TOwnedPtr<TVDR120CommandEngine> engine(Create<TVDR120CommandEngine>(nullptr));
    engine->SetModbusAddress(1);
    // Known content: the module's tag read before.
    fuzz::Check(engine->SendCMDGetDevTag(), "the tag request is built");
    const TBytes tagAnswer = Framed(1, 3, {'G', 'W', '-', '1', ' ', ' ', 0, 0});
    fuzz::Check(engine->ProcessReceivedData(tagAnswer.data(), int(tagAnswer.size())) == SCmErr_OK,
                "the tag answer is taken");
    const QString tag = engine->DeviceInfo()->DeviceTag();

    // Command 1 to a long address.
    static const std::array<Byte, 12> hartRequest = {0xFF, 0xFF, 0xFF, 0x82, 0xA6, 0x0F,
                                                     0x0A, 0x0B, 0x0C, 0x01, 0x00, 0x27};
    const std::array<Byte, 4> writeData = {1, 2, 3, 4};
    Byte function = 0;
    switch (data[0] % 3) {
    case 0:
        function = TVDR120CommandEngine::fncHARTFrame;
        fuzz::Check(engine->SendHARTFrame(hartRequest.data(), int(hartRequest.size())), "function 65 is built");
        break;
    case 1:
        function = TVDR120CommandEngine::fncReadHoldingRegisters;
        fuzz::Check(engine->SendCMDGetDevTag(), "function 3 is built");
        break;
    default:
        function = TVDR120CommandEngine::fncReadWriteMultipleRegisters;
        fuzz::Check(engine->SendMBusFncCmd(function, 3, 4, 10, 2, writeData.data(), int(writeData.size())),
                    "function 23 is built");
        break;
    }
    const TBytes rest(data + 2, data + size);
    const TBytes answer =
        (data[1] & 1)
            ? Framed(1, function, TBytes(rest.begin(), rest.begin() + std::min<std::size_t>(rest.size(), 255)))
            : rest;
    const TCommandEngineCommError result = engine->ProcessReceivedData(answer.data(), int(answer.size()));

    std::array<Byte, CommandEngineFrameBufferSize> hart{};
    Word count = 0;
    const bool carried = engine->GetReceivedHARTFrame(hart, count);
    if (result != SCmErr_OK) {
        fuzz::Check(engine->DeviceInfo()->DeviceTag() == tag, "a refused answer leaves the tag");
        fuzz::Check(!carried, "a refused answer brings back no HART frame");
        return 0;
    }
    if (function == TVDR120CommandEngine::fncHARTFrame && carried)
        fuzz::Check(count == answer[2], "the HART frame is as long as the answer says");
    if (function != TVDR120CommandEngine::fncReadHoldingRegisters)
        fuzz::Check(engine->DeviceInfo()->DeviceTag() == tag, "only function 3 changes the tag");
    return 0;
}
