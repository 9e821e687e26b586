/*
 * Builds Modbus RTU requests and takes their answers apart. A send operation checks its arguments,
 * opens the frame with address and function, adds the fields and closes it; the start register and
 * function code are kept, because the answer is judged against them. ProcessReceivedData copies an
 * answer in, has CheckInboundFrame verify it and cut it down to its data, and then hands the data
 * to the decoder for that function. The result is either a new device tag or a HART frame that
 * waits for GetReceivedHARTFrame. One request is tracked at a time, so a new one replaces what the
 * previous answer would be checked against.
 */
#include "transport/VDR120CommandEngine.h"

#include "foundation/ProgramVersion.h"
#include "platform/SysUtils.h"
#include "transport/DeviceInfoVDR120.h"
#include "transport/MyKestoModbusSettings.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

// Each entry is the outcome of the eight shift steps for one byte value, so the checksum needs one
// lookup per byte. Entry 0 stays 0; entry 1 becomes 0xA001 after the first step and 0xC0C1 after
// the eighth.
constexpr std::array<Word, 256> MakeCRC16Table()
{
    std::array<Word, 256> table{};
    for (int i = 0; i < 256; ++i) {
        Word value = static_cast<Word>(i);
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1) ? static_cast<Word>((value >> 1) ^ ModbusCRC16_Polinom) : static_cast<Word>(value >> 1);
        table[i] = value;
    }
    return table;
}

constexpr std::array<Word, 256> CRC16Table = MakeCRC16Table();

const QString SubCmdClass = QStringLiteral("SUB_CMD");

} // namespace

// The low byte of the running value, XORed with the data byte, picks the table entry. For the
// single byte 0xFF the index is 0, so the result is 0x00FF; with Count 0 the start value 0xFFFF
// comes back.
Word ModbusCRC16(const Byte* Buffer, int Count)
{
    Word crc = ModbusCRC16_InitValue;
    for (int i = 0; i < Count; ++i)
        crc = static_cast<Word>((crc >> 8) ^ CRC16Table[(crc ^ Buffer[i]) & 0xFF]);
    return crc;
}

TVDR120CommandEngine::TVDR120CommandEngine(TComponent* AOwner)
    : TBaseCommandEngine(AOwner), FDeviceInfo(CreateOwned<TDeviceInfo_VDR120>(this))
{
}

TVDR120CommandEngine::~TVDR120CommandEngine() = default;

Byte TVDR120CommandEngine::ModbusAddress() const
{
    // Looked up on each call, for requests and for checking answers alike. If the address changes
    // between the two, the pending answer is rejected as an invalid frame.
    return FMyKestoModbusSettings ? FMyKestoModbusSettings->DeviceMBusAddress() : FModbusAddress;
}

void TVDR120CommandEngine::SetModbusAddress(Byte Value)
{
    if (Value == ModbusAddress())
        return;
    // The engine's own copy is written even with settings attached, so the new address remains in
    // force after they are detached.
    FModbusAddress = Value;
    if (FMyKestoModbusSettings)
        FMyKestoModbusSettings->SetDeviceMBusAddress(Value);
}

void TVDR120CommandEngine::ResetEngine()
{
    TBaseCommandEngine::ResetEngine();
    // Attached settings are left alone, so ModbusAddress() still returns their address after a
    // reset.
    FModbusAddress = 0;
    FSendedModbusFunctionCode = 0;
    FReceivedModbusFunctionCode = 0;
    FModbusErrorCode = 0;
    FModbusStart = 0;
    FModbusQuantity = 0;
}

void TVDR120CommandEngine::BeginOutFrame(Byte CmdNum)
{
    TBaseCommandEngine::BeginOutFrame(CmdNum);
    FSendedModbusFunctionCode = CmdNum;
    FReceivedModbusFunctionCode = 0;
    PutByte(ModbusAddress());
    PutByte(CmdNum);
}

void TVDR120CommandEngine::EndOutFrame()
{
    FCmdReceived = FCmdTransmitted;
    TBaseCommandEngine::EndOutFrame();
}

int TVDR120CommandEngine::AppendChecksum()
{
    // Two free bytes are needed; -1 reports that the checksum does not fit and nothing was
    // written.
    if (FOutgoingIndex + 2 > CommandEngineFrameBufferSize)
        return -1;
    const Word crc = ModbusCRC16(FOutgoingFrame.data(), FOutgoingIndex);
    // The low byte goes first, the order in which CheckInboundFrame reads it back. FOutgoingIndex
    // is not advanced here; the return value tells how many bytes were added.
    FOutgoingFrame[FOutgoingIndex] = static_cast<Byte>(crc & 0xFF);
    FOutgoingFrame[FOutgoingIndex + 1] = static_cast<Byte>(crc >> 8);
    return 2;
}

bool TVDR120CommandEngine::SendMBusFncCmd(Byte aFNC, Word aStart, Word aQuantity, const Byte* aData, int aDataCount)
{
    switch (aFNC) {
    case fncReadHoldingRegisters:
        BeginOutFrame(aFNC);
        PutWord(aStart);
        PutWord(aQuantity);
        // The answer does not repeat the start register, so DecodeDevTag depends on this value to
        // know what was read.
        FModbusStart = aStart;
        FModbusQuantity = aQuantity;
        EndOutFrame();
        return true;
    case fncHARTFrame:
        // The length is one byte, and the request with its CRC must stay within an RTU frame.
        if (!aData || aDataCount <= 0 || aDataCount > MaxHARTFrameLength)
            return false;
        // Dropped before sending, so that a request left without an answer cannot hand out the
        // HART frame of an earlier one.
        ClearReceivedHARTFrame();
        BeginOutFrame(aFNC);
        PutByte(static_cast<Byte>(aDataCount));
        PutBytes(aData, static_cast<Byte>(aDataCount));
        FModbusStart = 0;
        FModbusQuantity = static_cast<Word>(aDataCount);
        EndOutFrame();
        return true;
    default: return false;
    }
}

bool TVDR120CommandEngine::SendMBusFncCmd(Byte aFNC, Word aReadStart, Word aReadQuantity, Word aWriteStart,
                                          Word aWriteQuantity, const Byte* aData, int aDataCount)
{
    if (aFNC != fncReadWriteMultipleRegisters || aDataCount < 0 || (aDataCount > 0 && !aData))
        return false;
    // Registers are two bytes wide, so an odd count is rounded up: 5 gives 6, while 6 stays 6. The
    // limit is tested on the rounded value, and the extra byte is sent as 0. aWriteQuantity is
    // sent as given and not derived from the data.
    const int padded = (aDataCount + 1) & ~1;
    if (padded > MaxWriteDataLength)
        return false;
    ClearReceivedHARTFrame();
    BeginOutFrame(aFNC);
    PutWord(aReadStart);
    PutWord(aReadQuantity);
    PutWord(aWriteStart);
    PutWord(aWriteQuantity);
    PutByte(static_cast<Byte>(padded));
    if (aDataCount > 0)
        PutBytes(aData, static_cast<Byte>(aDataCount));
    if (padded != aDataCount)
        PutByte(0);
    FModbusStart = aReadStart;
    FModbusQuantity = aReadQuantity;
    EndOutFrame();
    return true;
}

bool TVDR120CommandEngine::SendHARTFrame(const Byte* aHARTFrame, int aCount)
{
    return SendMBusFncCmd(fncHARTFrame, 0, 0, aHARTFrame, aCount);
}

bool TVDR120CommandEngine::SendCMDGetDevTag()
{
    if (FProcessingProgress)
        return false;
    return SendMBusFncCmd(fncReadHoldingRegisters, 3, 4, nullptr, 0);
}

bool TVDR120CommandEngine::GetReceivedHARTFrame(std::span<Byte> Buffer, Word& Count) const
{
    // Count is the full length even when Buffer is smaller: with a 20-byte answer and room for 8,
    // Count is 20, 8 bytes are copied and the result is true. Callers must compare the two to
    // notice a cut.
    Count = FReceivedHARTFrmByteCount;
    if (Count == 0)
        return false;
    const auto n = std::min<std::size_t>(Count, Buffer.size());
    std::copy_n(FReceivedHARTFrameBuffer.begin(), n, Buffer.begin());
    return true;
}

// Uses no engine state, so it can be asked again as bytes arrive. A wrong address is recognised
// from the first byte and a wrong function from the second.
TComFrameCompletion TVDR120CommandEngine::AnswerCompletion(const Byte* Buffer, int Count, Byte aAddress, Byte aFunction)
{
    if (!Buffer || Count <= 0)
        return cfc_Incomplete;
    if (Buffer[0] != aAddress)
        return cfc_NotCompletable;
    if (Count < 2)
        return cfc_Incomplete;
    if ((Buffer[1] & 0x7F) != aFunction)
        return cfc_NotCompletable;
    const bool exception = (Buffer[1] & 0x80) != 0;
    if (!exception && Count < 3)
        return cfc_Incomplete;
    // Address, function, the code or byte count, the counted bytes, the CRC.
    const int length = exception ? 5 : Buffer[2] + 5;
    if (Count < length)
        return cfc_Incomplete;
    // Surplus bytes cannot be taken back by waiting for more, so too long is final, unlike too
    // short.
    return Count == length ? cfc_Complete : cfc_NotCompletable;
}

// The literals are also the lookup keys for translation; changing one detaches its translated
// text.
QString TVDR120CommandEngine::GetErrorMsgAtMBusErrorCode(Byte aCode)
{
    switch (aCode) {
    case 1: return QCoreApplication::translate("TVDR120CommandEngine", "Unknow command");
    case 2: return QCoreApplication::translate("TVDR120CommandEngine", "Wrong \"Start\" value");
    case 3: return QCoreApplication::translate("TVDR120CommandEngine", "Wrong \"Quantity\" value");
    case 4: return QCoreApplication::translate("TVDR120CommandEngine", "Index error");
    case 5: return QCoreApplication::translate("TVDR120CommandEngine", "Other error at receiving or processing");
    case 6: return QCoreApplication::translate("TVDR120CommandEngine", "Error during HART communication");
    default: return QCoreApplication::translate("TVDR120CommandEngine", "unknow error code!");
    }
}

TCommandEngineFrameError TVDR120CommandEngine::CheckInboundFrame()
{
    // Cleared first, so that no early return leaves the function, exception code or byte count of
    // an earlier answer behind.
    FReceivedModbusFunctionCode = 0;
    FModbusErrorCode = 0;
    FByteCountReceived = 0;
    FErrStat = {};
    if (FOversizedAnswer)
        return scfErr_Length;
    if (FInboundIndex == 0)
        return scfErr_NoFrame;
    const Byte* frame = FInboundFrame.data();
    if (FInboundIndex < 2)
        return scfErr_Length;
    // The exception flag is masked out, so a refusal by the module still matches the request it
    // belongs to.
    if (frame[0] != ModbusAddress() || (frame[1] & 0x7F) != FSendedModbusFunctionCode)
        return scfErr_InvalidFrame;
    FReceivedModbusFunctionCode = frame[1] & 0x7F;
    FCmdReceived = FReceivedModbusFunctionCode;
    const bool exception = (frame[1] & 0x80) != 0;
    // The CRC stands where the byte count puts it: an answer too short for that is rejected before the
    // CRC is read.
    if (FInboundIndex < 5 || (!exception && FInboundIndex < frame[2] + 5))
        return scfErr_Length;
    // The CRC follows directly after the checked bytes: at index 3 in an exception frame, at index
    // 11 when the byte count is 8.
    int crcPos = 3;
    if (exception) {
        FModbusErrorCode = frame[2];
        FErrStat.Error = frame[2];
    } else {
        FByteCountReceived = frame[2];
        crcPos = FByteCountReceived + 3;
    }
    FLastReceivedCRC = static_cast<Word>(frame[crcPos] | (frame[crcPos + 1] << 8));
    FLastCalcCRC = ModbusCRC16(frame, crcPos);
    if (FLastReceivedCRC != FLastCalcCRC)
        return scfErr_CRC;
    // Only the data stay; bytes after the CRC are not part of the answer.
    if (FByteCountReceived > 0)
        std::copy_n(FInboundFrame.begin() + 3, FByteCountReceived, FInboundFrame.begin());
    // From here the index counts data bytes, not frame bytes, and is 0 for an exception. The
    // buffer no longer holds a frame, so this check must not run twice on the same answer.
    FInboundIndex = FByteCountReceived;
    return scfErr_None;
}

TCommandEngineCommError TVDR120CommandEngine::ProcessReceivedData(const Byte* Buffer, int Count)
{
    // While this is set, SendCMDGetDevTag refuses to start, which also covers calls made from
    // within DoChanged during decoding.
    FProcessingProgress = true;
    // An answer longer than an RTU frame cannot be a gateway answer and is not copied at all.
    const int count = Buffer && Count > 0 ? Count : 0;
    FOversizedAnswer = count > ModbusRTUMaxFrameLength;
    FInboundFrame.fill(0);
    FInboundIndex = 0;
    if (!FOversizedAnswer) {
        std::copy_n(Buffer, count, FInboundFrame.begin());
        FInboundIndex = static_cast<Word>(count);
    }
    LogMsg(SubCmdClass, QStringLiteral("Received frame: ") + CommandEngineFrameDump(Buffer, count), 1);

    FLastCommError = SCmErr_OK;
    FLastFrameError = CheckInboundFrame();
    if (FLastFrameError != scfErr_None) {
        FLastCommError = SCmErr_FRAMEERROR;
    } else {
        // An exception answer with a correct CRC also arrives here and keeps SCmErr_OK. It carries
        // no data, so callers must look at ModbusErrorCode() to tell a refusal from a success.
        switch (FReceivedModbusFunctionCode) {
        case fncReadHoldingRegisters: DecodeDevTag(); break;
        case fncReadWriteMultipleRegisters: TakeHARTFrame(FInboundIndex); break;
        case fncHARTFrame: TakeHARTFrame(FByteCountReceived); break;
        default: FLastCommError = SCmErr_UNKOWNCMD; break;
        }
        if (FReceivedModbusFunctionCode != FSendedModbusFunctionCode)
            FLastCommError = SCmErr_WRONGCMD;
    }
    LogProcessResult();
    FProcessingProgress = false;
    return FLastCommError;
}

bool TVDR120CommandEngine::DecodeDevTag()
{
    if (FInboundIndex == 0)
        return false;
    // Answers of function 3 look alike whichever registers were read; only the remembered start 3
    // identifies the tag.
    if (FModbusStart == 3 && FModbusErrorCode == 0) {
        QString tag;
        for (int i = 0; i < FInboundIndex; ++i)
            if (FInboundFrame[i] != 0)
                tag += QChar(QLatin1Char(static_cast<char>(FInboundFrame[i])));
        FDeviceInfo->BeginUpdate();
        FDeviceInfo->SetDeviceTag(TrimRightSpaces(tag));
        FDeviceInfo->EndUpdate();
    }
    // Reported for register reads from other start addresses too, although the tag is then left as
    // it was.
    DoChanged();
    return true;
}

bool TVDR120CommandEngine::TakeHARTFrame(int aCount)
{
    // The count is kept within both the data present and the buffer. A count of 0 empties the
    // stored frame, so after an exception GetReceivedHARTFrame returns false.
    const int count = std::clamp<int>(aCount, 0, std::min<int>(FInboundIndex, CommandEngineFrameBufferSize));
    std::copy_n(FInboundFrame.begin(), count, FReceivedHARTFrameBuffer.begin());
    FReceivedHARTFrmByteCount = static_cast<Word>(count);
    return count > 0;
}

void TVDR120CommandEngine::LogProcessResult()
{
    QString msg = QStringLiteral("Processing... -> CommError: ") + CommErrorText(QStringLiteral("Wrong FNC"))
                  + QStringLiteral("; FrameError: ") + FrameErrorText();
    // The function and error codes are added only for a frame that passed the check; otherwise
    // they would not describe a valid answer.
    if (FLastFrameError == scfErr_None)
        msg += QStringLiteral("; ")
               + Format(QStringLiteral("SendFNC: %d; ReceivedFNC: %d; Response error & status codes: %d, %d"),
                        {int(FCmdTransmitted), int(FCmdReceived), int(FErrStat.Error), int(FErrStat.Status)});
    LogMsg(SubCmdClass, msg, ProcessResultLogClass());
}
