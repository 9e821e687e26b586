// The whole-frame tests the transport engine asks after every received byte: the HART answer test and the
// gateway's Modbus answer test. Any bytes are judged without reading past them, and the judgement follows
// the bytes as they grow: once no byte can complete them, none ever does, and a whole frame is never whole
// again with more bytes behind it.
//
// Input: one byte choosing the test (bit 0: gateway, bit 1: the HART answer is for the primary master),
// for the gateway the expected address and function, then the received bytes.
#include "FuzzSupport.h"

#include "hart/HARTFrameCompletion.h"
#include "transport/VDR120CommandEngine.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr std::size_t MaxBytes = 600;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const bool gateway = data[0] & 1;
    const bool primary = data[0] & 2;
    const Byte address = data[1];
    const Byte function = data[2];
    const std::size_t count = std::min(size - 3, MaxBytes);

    auto judge = [&](std::size_t n) {
        // A buffer of exactly n bytes, so that a read past them is seen.
        std::vector<Byte> bytes(data + 3, data + 3 + n);
        const Byte* buffer = n ? bytes.data() : nullptr;
        return gateway ? TVDR120CommandEngine::AnswerCompletion(buffer, int(n), address, function)
                       : HARTAnswerCompletion(buffer, int(n), primary);
    };

    bool wasComplete = false;
    bool wasHopeless = false;
    for (std::size_t n = 0; n <= count; ++n) {
        const TComFrameCompletion result = judge(n);
        if (wasHopeless)
            fuzz::Check(result == cfc_NotCompletable, "bytes that could not be completed became completable");
        if (wasComplete)
            fuzz::Check(result == cfc_NotCompletable, "a whole frame with more bytes behind it was still whole");
        wasComplete = wasComplete || result == cfc_Complete;
        wasHopeless = wasHopeless || result == cfc_NotCompletable;
    }
    return 0;
}
