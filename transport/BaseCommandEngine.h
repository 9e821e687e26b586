// Common base of the frame-level command engines (the modem's own command channel and the Modbus gateway).
// An engine assembles one outgoing frame, checks and processes one answer and reports through events; it
// does no input or output: its owner sends the assembled frame and feeds the answer back.
#pragma once

#include "platform/Classes.h"

#include <array>
#include <functional>
#include <memory>

// Room of one frame in either direction.
constexpr int CommandEngineFrameBufferSize = 257;
using TCommandEngineFrameBufferType = std::array<Byte, CommandEngineFrameBufferSize>;

// Error and status words of the last answer.
struct TCommandEngineErrStatus
{
    Word Error = 0;
    Word Status = 0;
};

enum TCommandEngineFrameError {
    scfErr_None,
    scfErr_NoFrame,
    scfErr_CRC,
    scfErr_Length,
    scfErr_InvalidFrame,
    scfErr_UnknownFrameError,
    scfErr_RequestFrame,
    scfErr_ResponseFrame,
};

enum TCommandEngineCommError {
    SCmErr_OK,
    SCmErr_WRONGCMD,
    SCmErr_UNKOWNCMD,
    SCmErr_FRAMEERROR,
    SCmErr_SLAVEERROR,
    SCmErr_TIMEOUT,
};

// A frame was completed: a copy of the frame and its length.
using TCommandEngineFrameAssembledCompletEvent =
    std::function<void(TObject* Sender, const TCommandEngineFrameBufferType& out_frame_buffer, int count)>;
// A log row: class word, text and class type (the communication log's class numbering; 1 lets the log take
// the class from the word).
using TOnLogMsgEvent =
    std::function<void(TObject* Sender, const QString& LogClassName, const QString& LogMsg, int LogClassType)>;

// The bytes of a frame that hold a secret (a PIN): no log shows them. Count 0: the frame holds none.
struct TCommandEngineFrameSecret
{
    int First = 0;
    int Count = 0;

    bool Covers(int Index) const { return Index >= First && Index < First + Count; }
};

// Every byte as two lower-case hexadecimal digits followed by one blank; a byte of the secret as "**".
QString CommandEngineFrameDump(const Byte* Buffer, int Count, TCommandEngineFrameSecret Secret = {});

class TBaseCommandEngine : public TComponent
{
public:
    explicit TBaseCommandEngine(TComponent* AOwner);

    // Resets the engine once the whole object (descendants' fields included) stands.
    void AfterConstruction() override;

    // Appends one byte; the new index. A byte that would not fit is dropped.
    int PutByte(Byte Value);
    // Appends two bytes, high byte first unless LowByteFirst; the new index.
    int PutWord(Word Value);
    // Appends Count bytes; the low byte of the new index. Bytes that would not fit are dropped.
    Byte PutBytes(const Byte* Source, Byte Count);
    // Copies an answer into the inbound frame. An answer longer than the frame holds is refused: the
    // inbound frame is left empty and the result is false.
    bool SetInboundFrame(const Byte* Source, int Count);
    // False until the frame is complete; then its bytes and their count.
    bool GetOutgoingFrame(TCommandEngineFrameBufferType& Buffer, int& Count) const;
    Byte GetOutgoingFrameActualSize() const { return static_cast<Byte>(FOutgoingIndex & 0xFF); }
    Byte OutgoingFrameActualSize() const { return GetOutgoingFrameActualSize(); }
    // The answer was processed without error.
    bool ExecuteProcessRecivedData(const Byte* Buffer, int Count);
    void DoChanged();

    bool LowByteFirst() const { return FLowByteFirst; }
    bool FrameAssmebledComplete() const { return FFrameAssmebledComplete; }
    const TCommandEngineErrStatus& ErrorAndStatus() const { return FErrStat; }
    TCommandEngineFrameError LastFrameError() const { return FLastFrameError; }
    TCommandEngineCommError LastCommError() const { return FLastCommError; }
    Byte CmdTransmitted() const { return FCmdTransmitted; }
    Byte CmdReceived() const { return FCmdReceived; }
    const TCommandEngineFrameBufferType& OutgoingFrame() const { return FOutgoingFrame; }
    const TCommandEngineFrameBufferType& InboundFrame() const { return FInboundFrame; }
    Word OutgoingIndex() const { return FOutgoingIndex; }
    Word InboundIndex() const { return FInboundIndex; }

    // Decoded answer data changed.
    TNotifyEvent OnChanged;
    TCommandEngineFrameAssembledCompletEvent OnOutgoingFrameAssembledComplete;
    TOnLogMsgEvent OnLogMsg;

    virtual void ResetEngine();
    virtual void LogMsg(const QString& LogClassName, const QString& Msg, int LogClassType);
    virtual void LogProcessResult();
    // Texts and log class of the last processing result, shared by the engines' result rows.
    QString CommErrorText(const QString& WrongCmdText) const;
    QString FrameErrorText() const;
    int ProcessResultLogClass() const;
    virtual void BeginOutFrame(Byte CmdNum);
    virtual void EndOutFrame();
    virtual TCommandEngineFrameError CheckInboundFrame();
    // Writes the checksum at the outgoing index; its length in bytes, or -1 when none was written.
    virtual int AppendChecksum();
    // Copies, checks and processes an answer; the result is LastCommError.
    virtual TCommandEngineCommError ProcessReceivedData(const Byte* Buffer, int Count);
    // The secret a frame of the command last built holds: the request (Outgoing) or its answer. None here.
    virtual TCommandEngineFrameSecret FrameSecret(const Byte* Buffer, int Count, bool Outgoing) const;

protected:
    bool FLowByteFirst = false;
    bool FFrameAssmebledComplete = false;
    TCommandEngineFrameBufferType FOutgoingFrame{};
    TCommandEngineFrameBufferType FInboundFrame{};
    Word FOutgoingIndex = 0;
    Word FInboundIndex = 0;
    Byte FCmdReceived = 0;
    Byte FCmdTransmitted = 0;
    Byte FByteCountReceived = 0;
    Integer FLastRDRWIndex = -1;
    Word FLastReceivedCRC = 0;
    Word FLastCalcCRC = 0;
    TCommandEngineErrStatus FErrStat;
    TCommandEngineFrameError FLastFrameError = scfErr_None;
    TCommandEngineCommError FLastCommError = SCmErr_OK;
    // Expires when the engine goes: a handler of OnChanged may free the engine's owner, and with it the engine.
    std::shared_ptr<char> FLife = std::make_shared<char>();
};
