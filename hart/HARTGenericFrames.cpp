// The data-link layer of THART_Generic: request frames, the answer check, and the byte conversions.
#include "hart/HARTGeneric.h"

#include "hart/HARTFrameCompletion.h"

#include <QCoreApplication>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

// The first bytes of an answer up to and including its byte count.
constexpr int ShortHeaderSize = 4;
constexpr int LongHeaderSize = 8;
// Every answer's data field opens with the response code and the field-device status byte.
constexpr int ResponseBytes = 2;

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Requests

void THART_Generic::BeginShortSlaveFrame(Byte Saddress, Byte Cmd)
{
    FDeviceIdentificationData->SetShortAddress(Saddress);
    // The answer is checked against the address asked, not the one the identity keeps: the identity refuses
    // addresses above 15 while it holds a revision below 6, yet a scan asks every address.
    FRequestedShortAddress = Saddress;
    FFerror = hferr_NONE;
    FOutgoingFrame.fill(0);
    FOutgoingFrameReady = false;
    FOutgoingFrameOverflow = false;
    FExtendedCommandMode = false;
    FOutgoingFrame[0] = HARTDelimiterShortRequest;
    FOutgoingFrame[1] = Byte((Saddress & 0x3F) | (FPrimary ? 0x80 : 0x00));
    FOutgoingFrame[2] = Cmd;
    FOutgoingIndex = ShortHeaderSize;
}

void THART_Generic::BeginLongSlaveFrame(const THART_Laddress& Laddress, Word Cmd)
{
    FRequestedShortAddress = FDeviceIdentificationData->ShortAddress();
    FExtendedCommandMode = false;
    FFerror = hferr_NONE;
    FOutgoingFrame.fill(0);
    FOutgoingFrameReady = false;
    FOutgoingFrameOverflow = false;
    FOutgoingFrame[0] = HARTDelimiterLongRequest;
    for (int i = 0; i < 5; ++i)
        FOutgoingFrame[1 + i] = Laddress.LAddressBytes[i];
    FOutgoingFrame[1] = Byte((FOutgoingFrame[1] & 0x3F) | (FPrimary ? 0x80 : 0x00));
    FOutgoingIndex = LongHeaderSize;
    if (Cmd > HARTHighestDirectCommand && IsHARTRev7OrLater()) {
        FOutgoingFrame[6] = HARTExpandedCommand;
        FExtendedCommandMode = true;
        FCmdTransmitted = Cmd;
        Put16bit(Cmd);
    } else {
        FOutgoingFrame[6] = Byte(Cmd);
        FCmdTransmitted = Byte(Cmd);
    }
}

bool THART_Generic::EndShortSlaveFrame()
{
    FCmdTransmitted = FOutgoingFrame[2];
    return EndSlaveFrame(ShortHeaderSize);
}

bool THART_Generic::EndLongSlaveFrame()
{
    return EndSlaveFrame(LongHeaderSize);
}

bool THART_Generic::EndSlaveFrame(int aHeaderSize)
{
    FOutgoingFrame[aHeaderSize - 1] = Byte(FOutgoingIndex - aHeaderSize);
    Put8bit(CalcChecksum(FOutgoingFrame.data(), FOutgoingIndex));
    PutPreamblesBytes();
    // A request is at most 255 bytes long, preambles included; a longer one is not sent at all.
    if (FOutgoingFrameOverflow || FOutgoingIndex > 255)
        return false;
    FOutgoingFrameReady = true;
    DoOutgoingFrameAssembled();
    return true;
}

void THART_Generic::PutPreamblesBytes()
{
    int n = FPreamableCount;
    if (FDevNeedMinPreamblesNum != 0 && n < FDevNeedMinPreamblesNum)
        n = FDevNeedMinPreamblesNum;
    n = std::min<int>(n, HARTMaxPreambleCount);
    if (FOutgoingIndex + n > HARTFrameBufferSize) {
        FOutgoingFrameOverflow = true;
        return;
    }
    std::memmove(FOutgoingFrame.data() + n, FOutgoingFrame.data(), size_t(FOutgoingIndex));
    std::fill_n(FOutgoingFrame.begin(), n, Byte(0xFF));
    FOutgoingIndex += n;
}

int THART_Generic::Put8bit(Byte Value)
{
    if (FOutgoingIndex < HARTFrameBufferSize)
        FOutgoingFrame[size_t(FOutgoingIndex++)] = Value;
    else
        FOutgoingFrameOverflow = true;
    return FOutgoingIndex;
}

int THART_Generic::Put16bit(Word Value)
{
    Put8bit(Byte(Value >> 8));
    return Put8bit(Byte(Value));
}

int THART_Generic::PutSmallInt(SmallInt Value)
{
    return Put16bit(Word(Value));
}

int THART_Generic::Put16bitBCD(Word Value)
{
    Word bcd = 0;
    unsigned rest = Value;
    for (int digit = 0; digit < 4; ++digit) {
        bcd = Word(bcd | ((rest % 10) << (4 * digit)));
        rest /= 10;
    }
    return Put16bit(bcd);
}

int THART_Generic::Put24bit(Cardinal Value)
{
    Put8bit(Byte(Value >> 16));
    Put8bit(Byte(Value >> 8));
    return Put8bit(Byte(Value));
}

int THART_Generic::Put32bit(Cardinal Value)
{
    Put16bit(Word(Value >> 16));
    return Put16bit(Word(Value));
}

int THART_Generic::PutFloat(Single Value)
{
    return Put32bit(std::bit_cast<Cardinal>(Value));
}

int THART_Generic::PutU64bit(std::uint64_t Value)
{
    Put32bit(Cardinal(Value >> 32));
    return Put32bit(Cardinal(Value));
}

int THART_Generic::PutNByte(const Byte* Buffer, int Count)
{
    for (int i = 0; i < Count; ++i)
        Put8bit(Buffer[i]);
    return FOutgoingIndex;
}

bool THART_Generic::GetOutgoingFrame(TBufferType& Buffer, Byte& Count)
{
    if (!FOutgoingFrameReady) {
        Count = 0;
        return false;
    }
    std::copy_n(FOutgoingFrame.begin(), FOutgoingIndex, Buffer.begin());
    Count = Byte(FOutgoingIndex);
    FOutgoingFrameReady = false;
    return true;
}

void THART_Generic::SetPreamableCount(Byte Value)
{
    const Byte capped = std::min(Value, HARTMaxPreambleCount);
    if (capped != FPreamableCount)
        FPreamableCount = capped;
}

bool THART_Generic::LAddressIsValid() const
{
    return FLaddress.DeviceID() != 0 || FDevIDPossibleZero;
}

bool THART_Generic::IsHARTRev7OrLater() const
{
    return FDeviceIdentificationData->DeviceHARTRev() >= 7;
}

// ---------------------------------------------------------------------------------------------------------
// Answers

TComError THART_Generic::Process(const Byte* Buffer, int Count)
{
    // No exchange brings back more than the transport's receive buffer; a longer collection is damaged and is
    // not taken apart.
    if (Count < 0 || Count > HARTReceiveBufferSize || (Count > 0 && !Buffer)) {
        FFerror = hferr_LEN;
        FComError = cerr_FRAMEERROR;
        return FComError;
    }
    // One collection may hold a late answer to an earlier request and then the answer to this one: an answer
    // that is not this request's is passed over while a whole answer follows it.
    int offset = 0;
    for (;;) {
        CheckAnswer(Buffer + offset, Count - offset);
        if (!AnswerNotForRequest())
            break;
        const int next = offset + FAnswerFrameEnd;
        if (FAnswerFrameEnd <= 0 || next >= Count
            || HARTAnswerCompletion(Buffer + next, Count - next, FPrimary) == cfc_Incomplete)
            break;
        offset = next;
    }
    if (FComError != cerr_OK)
        return FComError;
    bool decoded = false;
    if (!DecodeCommand(FCmdReceived, decoded))
        FComError = cerr_UNKOWNCMD;
    else if (!decoded)
        FComError = cerr_SLAVEERROR;
    return FComError;
}

namespace {

// The response code of a write that the device took with the nearest value it can hold.
constexpr Byte ResponseSetToNearest = 8;
// Response code 9 of the loop current trims (commands 45 and 46): the current is not fixed, or not at the level
// the trim is for. Other commands give code 9 other meanings.
const char* const LoopCurrentModeText = QT_TRANSLATE_NOOP("THART_Generic", "INCORRECT LOOP CURRENT MODE OR VALUE!");
constexpr Byte ResponseLoopCurrentMode = 9;
// A warning of a write: the value is taken, its span is below the device's smallest.
constexpr Byte ResponseSpanTooSmall = 14;

} // namespace

void THART_Generic::CheckAnswer(const Byte* Buffer, int Count)
{
    // Whatever lies past the received bytes is zero, so that no earlier answer can take part in a check.
    FInboundFrame.fill(0);
    if (Count > 0)
        std::memcpy(FInboundFrame.data(), Buffer, size_t(Count));
    FInboundIndex = Count;
    FInboundDataLength = 0;
    FComError = cerr_OK;
    FAnswerWarning.clear();

    FFerror = FrameAnalize(FRequestedShortAddress, FLaddress);
    FHARTErrorStr = GetErrorMessage(FInboundFrame[0]);
    if (FInboundFrame[0] == ResponseLoopCurrentMode && (FCmdReceived == 45 || FCmdReceived == 46))
        FHARTErrorStr = QString::fromLatin1(LoopCurrentModeText);
    FHART_ErrorStatus = GetResponseCodes();

    // A whole answer to another command is a late answer to an earlier request, whatever its response code
    // says: the code is that request's, not this one's.
    const bool sound = FFerror == hferr_NONE || (FFerror == hferr_LEN && !FLastFrameCRCError && !FFrameTooShort);
    if (sound && FCmdReceived != FCmdTransmitted) {
        FComError = cerr_FRAMEERROR;
        FFerror = hferr_CMD;
        return;
    }
    // A damping the device cannot hold as asked is set to the nearest value it can (response code 8, a
    // warning): the answer carries the value taken, which the caller compares with the one it asked for.
    const bool nearest = FInboundFrame[0] == ResponseSetToNearest && FCmdReceived == 34;
    if (nearest)
        FAnswerWarning = QStringLiteral("The device set the damping to the nearest value it can hold.");
    // A maker's parameter write answered with a warning was taken: the answer carries the value the device holds.
    const bool parameterWarning = FCmdReceived == 132
                                  && (FInboundFrame[0] == ResponseSetToNearest || FInboundFrame[0] == ResponseSpanTooSmall);
    if (parameterWarning)
        FAnswerWarning = GetErrorMessage(FInboundFrame[0]);
    const bool codeOk = FInboundFrame[0] == 0 || nearest || parameterWarning;
    if (!sound || !codeOk) {
        FComError = cerr_FRAMEERROR;
        return;
    }
    // The same command may have been asked for another parameter, pair, page or item before: the number the
    // answer carries must be the one asked for.
    if (!AnswerMatchesRequest()) {
        FComError = cerr_FRAMEERROR;
        FFerror = hferr_CMD;
    }
}

bool THART_Generic::AnswerMatchesRequest() const
{
    return true;
}

bool THART_Generic::RequestDataByte(int aIndex, Byte& aValue) const
{
    int start = 0;
    while (start < FOutgoingIndex && FOutgoingFrame[size_t(start)] == 0xFF)
        ++start;
    if (start >= FOutgoingIndex)
        return false;
    const int headerSize = (FOutgoingFrame[size_t(start)] & 0x80) ? LongHeaderSize : ShortHeaderSize;
    if (start + headerSize > FOutgoingIndex || aIndex < 0 || aIndex >= FOutgoingFrame[size_t(start + headerSize - 1)]
        || start + headerSize + aIndex >= FOutgoingIndex)
        return false;
    aValue = FOutgoingFrame[size_t(start + headerSize + aIndex)];
    return true;
}

bool THART_Generic::AnswerNotForRequest() const
{
    return FComError == cerr_FRAMEERROR && (FFerror == hferr_CMD || FFerror == hferr_SADDR || FFerror == hferr_LADDR);
}

THART_FRAMERROR THART_Generic::RemoveSynchron()
{
    if (FInboundIndex < 4)
        return hferr_SYNCH;
    for (int i = 2; i <= FInboundIndex - 2; ++i) {
        if (FInboundFrame[size_t(i - 2)] == 0xFF && FInboundFrame[size_t(i - 1)] == 0xFF
            && FInboundFrame[size_t(i)] != 0xFF) {
            DropInbound(i);
            return hferr_NONE;
        }
    }
    return hferr_SYNCH;
}

void THART_Generic::DropInbound(int aCount)
{
    const int n = std::clamp(aCount, 0, FInboundIndex);
    FInboundDropped += n;
    std::memmove(FInboundFrame.data(), FInboundFrame.data() + n, size_t(FInboundIndex - n));
    std::fill(FInboundFrame.begin() + (FInboundIndex - n), FInboundFrame.end(), Byte(0));
    FInboundIndex -= n;
}

THART_FRAMERROR THART_Generic::FrameAnalize(Byte Saddress, const THART_Laddress& Laddress)
{
    FFrameTooShort = false;
    FAnswerLaddress.Clear();
    FInboundDataLength = 0;
    FInboundDropped = 0;
    FAnswerFrameEnd = 0;
    if (FInboundIndex == 0)
        return hferr_NOFRAME;

    // The line may carry more than the answer: the frames of a burst-mode device, the requests of another
    // master (or the echo of this one's own), answers to the other master. Each such frame is passed over
    // whole and the search goes on behind it; a byte after preambles that opens no frame at all is noise and
    // is passed over alone. Only an answer to this master is checked.
    bool passedOverFrame = false;
    for (;;) {
        const THART_FRAMERROR synch = RemoveSynchron();
        if (synch != hferr_NONE)
            return passedOverFrame ? hferr_NOFRAME : synch;
        const Byte delimiter = FInboundFrame[0];
        const bool answer = delimiter == HARTDelimiterShortAnswer || delimiter == HARTDelimiterLongAnswer;
        const bool otherFrame = delimiter == HARTDelimiterShortRequest || delimiter == HARTDelimiterLongRequest
                                || delimiter == HARTDelimiterShortBurst || delimiter == HARTDelimiterLongBurst;
        if (!answer && !otherFrame) {
            DropInbound(1);
            continue;
        }
        // RemoveSynchron leaves at least the byte after the delimiter: the first address byte.
        const bool toThisMaster = ((FInboundFrame[1] & HARTPrimaryMasterBit) != 0) == FPrimary;
        if (answer && toThisMaster)
            break;
        const int headerSize = (delimiter & 0x80) ? LongHeaderSize : ShortHeaderSize;
        const int length =
            FInboundIndex >= headerSize ? headerSize + FInboundFrame[size_t(headerSize - 1)] + 1 : FInboundIndex + 1;
        if (length > FInboundIndex) {
            // A frame of another station cut short: nothing of the answer can follow it.
            DropInbound(FInboundIndex);
            return hferr_NOFRAME;
        }
        DropInbound(length);
        passedOverFrame = true;
    }
    Byte* frame = FInboundFrame.data();
    const int received = FInboundIndex;
    const Byte delimiter = frame[0];
    const bool isLong = delimiter == HARTDelimiterLongAnswer;
    const int headerSize = isLong ? LongHeaderSize : ShortHeaderSize;
    // The header, and the response code and status byte that every answer carries, must be there.
    if (received < headerSize || frame[headerSize - 1] < ResponseBytes) {
        FFrameTooShort = true;
        FAnswerFrameEnd = FInboundDropped + received;
        return hferr_LEN;
    }
    // Where the answer ends among the bytes received, its check byte included when it came.
    FAnswerFrameEnd = FInboundDropped + std::min(received, headerSize + frame[headerSize - 1] + 1);

    if (isLong) {
        FAnswerLaddress.LAddressBytes[0] = Byte(frame[1] & 0x3F);
        std::copy(frame + 2, frame + 6, FAnswerLaddress.LAddressBytes.begin() + 1);
        if ((frame[1] & 0x3F) != (Laddress.LAddressBytes[0] & 0x3F)
            || !std::equal(frame + 2, frame + 6, Laddress.LAddressBytes.begin() + 1))
            return hferr_LADDR;
    } else if ((frame[1] & 0x3F) != (Saddress & 0x3F)) {
        return hferr_SADDR;
    }

    FBurstMode = (frame[1] & 0x40) != 0;
    const int byteCount = frame[headerSize - 1];
    THART_FRAMERROR result = hferr_NONE;
    if (byteCount > received - headerSize - 1)
        result = hferr_LEN;
    FCmdReceived = frame[headerSize - 2];
    FByteCountReceived = Byte(byteCount);
    FLongFrameReceived = isLong;

    FLastFrameCRCError = CalcChecksum(frame, byteCount + headerSize + 1) != 0;
    if (FLastFrameCRCError)
        result = hferr_CRC;

    // The bytes of the answer after the header that arrived, checksum included when it did; whatever came
    // after the answer is no part of it.
    const int afterHeader = std::min(received, headerSize + byteCount + 1) - headerSize;
    int dataLength = std::min(byteCount, afterHeader) - ResponseBytes;
    if (isLong && FCmdReceived == HARTExpandedCommand) {
        // An expanded answer: response code, status, the 16-bit command number, then the command's data.
        if (byteCount < ResponseBytes + 2 || afterHeader < ResponseBytes + 2) {
            FFrameTooShort = true;
            return hferr_LEN;
        }
        FCmdReceived = GetU16(frame + headerSize + ResponseBytes);
        const Byte response[ResponseBytes] = {frame[headerSize], frame[headerSize + 1]};
        const int rest = afterHeader - ResponseBytes - 2;
        std::memmove(frame + ResponseBytes, frame + headerSize + ResponseBytes + 2, size_t(rest));
        std::copy_n(response, ResponseBytes, frame);
        std::fill(FInboundFrame.begin() + ResponseBytes + rest, FInboundFrame.end(), Byte(0));
        FInboundIndex = afterHeader - 2;
        dataLength -= 2;
    } else {
        std::memmove(frame, frame + headerSize, size_t(afterHeader));
        std::fill(FInboundFrame.begin() + afterHeader, FInboundFrame.end(), Byte(0));
        FInboundIndex = isLong ? afterHeader : afterHeader + headerSize;
    }
    FInboundDataLength = std::max(0, dataLength);
    return result;
}

void THART_Generic::GetInboundFrame(const Byte*& Data, Byte& Count) const
{
    Data = InboundData();
    Count = Byte(std::clamp(FInboundIndex, 0, 255));
}

THART_ResponsesCode_ErrorStatus THART_Generic::GetResponseCodes() const
{
    THART_ResponsesCode_ErrorStatus result;
    const Byte b0 = FInboundFrame[0];
    if (b0 & 0x80) {
        result.ResponsesCMD = 0;
        result.Com_Error = b0;
    } else {
        result.ResponsesCMD = Byte(b0 & 0x7F);
        result.Com_Error = 0;
    }
    result.Status = FInboundFrame[1];
    return result;
}

namespace {

// The device's response texts, kept and compared in English and shown in the language chosen.
const char* const CommErrorTexts[7] = {
    QT_TRANSLATE_NOOP("THART_Generic", "UNDEFINED ERROR!"),     // bit 0
    QT_TRANSLATE_NOOP("THART_Generic", "RX BUFFER OV. ERROR!"), // bit 1
    QT_TRANSLATE_NOOP("THART_Generic", "? ERROR!"),             // bit 2
    QT_TRANSLATE_NOOP("THART_Generic", "CHK ERROR!"),           // bit 3
    QT_TRANSLATE_NOOP("THART_Generic", "FRAMING ERROR!"),       // bit 4
    QT_TRANSLATE_NOOP("THART_Generic", "OVERRUN ERROR!"),       // bit 5
    QT_TRANSLATE_NOOP("THART_Generic", "PARITY ERROR!"),        // bit 6
};
const char* const CommErrorText = QT_TRANSLATE_NOOP("THART_Generic", "Communication error!");

struct TResponseText
{
    Byte Code;
    const char* Text;
};
const TResponseText ResponseTexts[] = {
    {0, QT_TRANSLATE_NOOP("THART_Generic", "OK!")},
    {2, QT_TRANSLATE_NOOP("THART_Generic", "INVALID SELECTION!")},
    {3, QT_TRANSLATE_NOOP("THART_Generic", "PARAMETER TOO LARGE!")},
    {4, QT_TRANSLATE_NOOP("THART_Generic", "PARAMETER TOO SMALL!")},
    {5, QT_TRANSLATE_NOOP("THART_Generic", "TOO FEW DATA!")},
    {6, QT_TRANSLATE_NOOP("THART_Generic", "DEVICE-SPECIFIC COMERR!")},
    {7, QT_TRANSLATE_NOOP("THART_Generic", "INWRITE PROTECT!")},
    {8, QT_TRANSLATE_NOOP("THART_Generic", "SET TO NEAREST POSSIBLE VALUE!")},
    {14, QT_TRANSLATE_NOOP("THART_Generic", "SPAN TOO SMALL!")},
    {16, QT_TRANSLATE_NOOP("THART_Generic", "ACCESS RESTRICTED!")},
    {32, QT_TRANSLATE_NOOP("THART_Generic", "DEVICE BUSY!")},
    {64, QT_TRANSLATE_NOOP("THART_Generic", "COMMAND NOT IMPLEMENTED!")},
};
const char* const OtherResponse = "Response Err.Code: ";

} // namespace

QString THART_Generic::GetErrorMessage(Byte harterror)
{
    if (harterror & 0x80) {
        for (int bit = 6; bit >= 0; --bit)
            if (harterror & (1 << bit))
                return QString::fromLatin1(CommErrorTexts[bit]);
        return QString::fromLatin1(CommErrorText);
    }
    for (const TResponseText& response : ResponseTexts)
        if (response.Code == (harterror & 0x7F))
            return QString::fromLatin1(response.Text);
    return QString::fromLatin1(OtherResponse) + QString::number(harterror & 0x7F);
}

QString THART_Generic::ErrorMessageShown(const QString& Text)
{
    if (Text.startsWith(QLatin1String(OtherResponse)))
        return QCoreApplication::translate("THART_Generic", "Response Err.Code: %1")
            .arg(Text.mid(int(std::strlen(OtherResponse))));
    const QByteArray source = Text.toLatin1();
    const auto known = [&](const char* Each) { return source == Each; };
    if (std::any_of(std::begin(ResponseTexts), std::end(ResponseTexts),
                    [&](const TResponseText& Each) { return known(Each.Text); })
        || std::any_of(std::begin(CommErrorTexts), std::end(CommErrorTexts), known) || known(CommErrorText)
        || known(LoopCurrentModeText))
        return QCoreApplication::translate("THART_Generic", source.constData());
    return Text;
}

void THART_Generic::SetReceivedTransmittedCmdNum(Word aCmdReceived, Word aCmdTransmitted)
{
    FCmdReceived = aCmdReceived;
    FCmdTransmitted = aCmdTransmitted;
}

// ---------------------------------------------------------------------------------------------------------
// Conversions

Byte THART_Generic::CalcChecksum(const Byte* Buffer, int Count)
{
    Byte sum = 0;
    for (int i = 0; i < Count; ++i)
        sum ^= Buffer[i];
    return sum;
}

Word THART_Generic::Swap(Word Value)
{
    return Word((Value << 8) | (Value >> 8));
}

SmallInt THART_Generic::SwapInt(SmallInt Value)
{
    return SmallInt(Swap(Word(Value)));
}

Cardinal THART_Generic::SwapLong(Cardinal Value)
{
    return ((Value & 0xFFu) << 24) | ((Value & 0xFF00u) << 8) | ((Value >> 8) & 0xFF00u) | (Value >> 24);
}

std::uint64_t THART_Generic::SwapUInt64(std::uint64_t Value)
{
    return (std::uint64_t(SwapLong(Cardinal(Value))) << 32) | SwapLong(Cardinal(Value >> 32));
}

Cardinal THART_Generic::SwapES(Cardinal Value)
{
    return ((Value & 0x00FF00FFu) << 8) | ((Value >> 8) & 0x00FF00FFu);
}

Word THART_Generic::GetU16(const Byte* Bytes)
{
    return Word((Bytes[0] << 8) | Bytes[1]);
}

Cardinal THART_Generic::GetU24(const Byte* Bytes)
{
    return (Cardinal(Bytes[0]) << 16) | (Cardinal(Bytes[1]) << 8) | Bytes[2];
}

Cardinal THART_Generic::GetU32(const Byte* Bytes)
{
    return (Cardinal(GetU16(Bytes)) << 16) | GetU16(Bytes + 2);
}

bool THART_Generic::IsNaNSwapFloat(const Byte* Bytes)
{
    return std::isnan(std::bit_cast<Single>(GetU32(Bytes)));
}

Single THART_Generic::SwapFloat(const Byte* Bytes)
{
    const Single value = std::bit_cast<Single>(GetU32(Bytes));
    return std::isnan(value) ? 0.0f : value;
}
