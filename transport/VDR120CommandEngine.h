// The Modbus RTU frames of the gateway module that carries HART frames: function 65 wraps one HART request
// and brings back the HART answer; function 3 reads holding registers (the module's tag), function 23 reads
// and writes registers. The engine builds the requests, checks every answer (address, function, exception
// flag, length, CRC-16) and names the module's exception codes. Like every command engine it does no input
// or output: the transport engine writes the assembled frame and feeds the answer back.
#pragma once

#include "transport/BaseCommandEngine.h"
#include "transport/ComFrameCompletion.h"

#include <span>

class TDeviceInfo_VDR120;
class TMyKestoModbusSettings;

// CRC-16 of Modbus RTU over Count bytes: start ModbusCRC16_InitValue; each byte is XORed into the low
// byte, then eight times the value shifts right and takes ModbusCRC16_Polinom when a 1 fell out.
constexpr Word ModbusCRC16_Polinom = 0xA001;
constexpr Word ModbusCRC16_InitValue = 0xFFFF;
Word ModbusCRC16(const Byte* Buffer, int Count);

class TVDR120CommandEngine : public TBaseCommandEngine
{
public:
    explicit TVDR120CommandEngine(TComponent* AOwner);
    ~TVDR120CommandEngine() override;

    // Function codes the engine builds.
    enum : Byte { fncReadHoldingRegisters = 3, fncReadWriteMultipleRegisters = 23, fncHARTFrame = 65 };
    // Exception code by which the module says that the HART device did not answer.
    static constexpr Byte ErrorCodeNoHARTAnswer = 6;
    // A Modbus RTU frame is at most 256 bytes long, address and CRC included.
    static constexpr int ModbusRTUMaxFrameLength = 256;
    // The most HART bytes one function 65 request carries: the longest RTU frame less address, function,
    // length and CRC.
    static constexpr int MaxHARTFrameLength = ModbusRTUMaxFrameLength - 5;
    // The most data bytes (rounded up to even) of one function 23 request: the longest RTU frame less
    // address, function, four register words, length and CRC, rounded down to even.
    static constexpr int MaxWriteDataLength = (ModbusRTUMaxFrameLength - 13) & ~1;

    // Function 3 (aData unused) or function 65 carrying 1 to MaxHARTFrameLength bytes; false, and nothing
    // built, for anything else.
    bool SendMBusFncCmd(Byte aFNC, Word aStart, Word aQuantity, const Byte* aData, int aDataCount);
    // Function 23 with at most MaxWriteDataLength data bytes (after padding to even); false, and nothing
    // built, for anything else.
    bool SendMBusFncCmd(Byte aFNC, Word aReadStart, Word aReadQuantity, Word aWriteStart, Word aWriteQuantity,
                        const Byte* aData, int aDataCount);
    bool SendHARTFrame(const Byte* aHARTFrame, int aCount);
    // Reads the module's tag (registers 3 to 6); refused while an answer is being processed.
    bool SendCMDGetDevTag();

    // The HART answer taken out of the last answer: Count is its length; false when there is none, else
    // the bytes (as many as fit) are copied into Buffer.
    bool GetReceivedHARTFrame(std::span<Byte> Buffer, Word& Count) const;
    static QString GetErrorMsgAtMBusErrorCode(Byte aCode);
    // Whether Count bytes are one whole answer from aAddress to a request of function aFunction, by the
    // answer's own length: address, function, byte count, that many bytes and the CRC, or an exception frame
    // (address, function | 0x80, code, CRC). Bytes from another address or of another function cannot become
    // one. The CRC is not checked here: the answer's processing does that.
    static TComFrameCompletion AnswerCompletion(const Byte* Buffer, int Count, Byte aAddress, Byte aFunction);

    // The settings' address when settings are attached, else the engine's own.
    Byte ModbusAddress() const;
    void SetModbusAddress(Byte Value);
    // Not owned; null detaches.
    TMyKestoModbusSettings* KestoModbusSettings() const { return FMyKestoModbusSettings; }
    void SetKestoModbusSettings(TMyKestoModbusSettings* Value) { FMyKestoModbusSettings = Value; }
    TDeviceInfo_VDR120* DeviceInfo() const { return FDeviceInfo.get(); }

    Byte SendedModbusFunctionCode() const { return FSendedModbusFunctionCode; }
    Byte ReceivedModbusFunctionCode() const { return FReceivedModbusFunctionCode; }
    Byte ModbusErrorCode() const { return FModbusErrorCode; }
    bool ProcessingProgress() const { return FProcessingProgress; }

    void ResetEngine() override;
    void LogProcessResult() override;
    void BeginOutFrame(Byte CmdNum) override;
    void EndOutFrame() override;
    TCommandEngineFrameError CheckInboundFrame() override;
    int AppendChecksum() override;
    TCommandEngineCommError ProcessReceivedData(const Byte* Buffer, int Count) override;

private:
    // Decoders of a checked answer; each tells whether the answer carried data.
    bool DecodeDevTag();
    bool TakeHARTFrame(int aCount);
    void ClearReceivedHARTFrame() { FReceivedHARTFrmByteCount = 0; }

    Byte FModbusAddress = 0;
    Byte FSendedModbusFunctionCode = 0;
    Byte FReceivedModbusFunctionCode = 0;
    Byte FModbusErrorCode = 0;
    Word FModbusStart = 0;
    Word FModbusQuantity = 0;
    TOwnedPtr<TDeviceInfo_VDR120> FDeviceInfo;
    TMyKestoModbusSettings* FMyKestoModbusSettings = nullptr;
    TCommandEngineFrameBufferType FReceivedHARTFrameBuffer{};
    Word FReceivedHARTFrmByteCount = 0;
    bool FProcessingProgress = false;
    // The last answer did not fit the inbound frame.
    bool FOversizedAnswer = false;
};
