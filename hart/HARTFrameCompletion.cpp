#include "hart/HARTFrameCompletion.h"

#include "hart/HARTProtocolTypes.h"

namespace {

// Delimiter, address, command and byte count.
constexpr int ShortHeaderSize = 4;
constexpr int LongHeaderSize = 8;

// The first delimiter at or after From: the byte that follows two preambles and is no preamble itself;
// -1 when the bytes hold none yet.
int FindDelimiter(const Byte* Buffer, int Count, int From)
{
    for (int i = From + 2; i < Count; ++i)
        if (Buffer[i - 2] == 0xFF && Buffer[i - 1] == 0xFF && Buffer[i] != 0xFF)
            return i;
    return -1;
}

bool IsAnswer(Byte Delimiter)
{
    return Delimiter == HARTDelimiterShortAnswer || Delimiter == HARTDelimiterLongAnswer;
}

bool IsOtherFrame(Byte Delimiter)
{
    return Delimiter == HARTDelimiterShortRequest || Delimiter == HARTDelimiterLongRequest
           || Delimiter == HARTDelimiterShortBurst || Delimiter == HARTDelimiterLongBurst;
}

} // namespace

TComFrameCompletion HARTAnswerCompletion(const Byte* Buffer, int Count, bool Primary)
{
    if (!Buffer || Count <= 0)
        return cfc_Incomplete;
    for (int from = 0;;) {
        const int start = FindDelimiter(Buffer, Count, from);
        if (start < 0)
            return cfc_Incomplete;
        const Byte delimiter = Buffer[start];
        if (!IsAnswer(delimiter) && !IsOtherFrame(delimiter)) {
            // Noise after preambles: the search goes on behind it.
            from = start + 1;
            continue;
        }
        const int headerSize = (delimiter & 0x80) ? LongHeaderSize : ShortHeaderSize;
        if (Count < start + headerSize)
            return cfc_Incomplete;
        // The check byte follows the counted bytes.
        const int end = start + headerSize + Buffer[start + headerSize - 1] + 1;
        if (Count < end)
            return cfc_Incomplete;
        const bool toThisMaster = ((Buffer[start + 1] & HARTPrimaryMasterBit) != 0) == Primary;
        if (IsAnswer(delimiter) && toThisMaster)
            return Count == end ? cfc_Complete : cfc_NotCompletable;
        // A frame of another station (a request, a burst frame, an answer to the other master), passed over.
        from = end;
    }
}

bool HARTRequestMaster(const Byte* Buffer, int Count, bool& Primary)
{
    if (!Buffer)
        return false;
    const int start = FindDelimiter(Buffer, Count, 0);
    if (start < 0 || start + 1 >= Count)
        return false;
    const Byte delimiter = Buffer[start];
    if (delimiter != HARTDelimiterShortRequest && delimiter != HARTDelimiterLongRequest)
        return false;
    Primary = (Buffer[start + 1] & HARTPrimaryMasterBit) != 0;
    return true;
}
