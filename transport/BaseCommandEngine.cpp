/*
 * Builds one request frame in a fixed buffer, takes one answer into a second buffer, and turns
 * what went wrong into codes, texts and a log class. A request runs through BeginOutFrame, the Put
 * calls and EndOutFrame; until then GetOutgoingFrame refuses to hand the bytes out.
 * ProcessReceivedData copies an answer in, logs it with its secret bytes covered and lets
 * CheckInboundFrame judge it. Descendants supply the checksum, the real check and the secret range
 * through the virtual methods; the versions here write no checksum, cover nothing and object to an
 * empty answer alone.
 */
#include "transport/BaseCommandEngine.h"

#include "platform/SysUtils.h"

#include <algorithm>

// The bytes 0A FF with a secret of First 1 and Count 1 give "0a ** ". The blank after the last
// byte stays, so the text is three characters a byte, which is what the reserve counts on.
QString CommandEngineFrameDump(const Byte* Buffer, int Count, TCommandEngineFrameSecret Secret)
{
    static const char digits[] = "0123456789abcdef";
    QString result;
    result.reserve(Count * 3);
    for (int i = 0; i < Count; ++i) {
        if (Secret.Covers(i)) {
            result += QStringLiteral("** ");
            continue;
        }
        result += QLatin1Char(digits[Buffer[i] >> 4]);
        result += QLatin1Char(digits[Buffer[i] & 0x0F]);
        result += QLatin1Char(' ');
    }
    return result;
}

TBaseCommandEngine::TBaseCommandEngine(TComponent* AOwner) : TComponent(AOwner) {}

// ResetEngine is virtual: called from the constructor it would run this class's version and miss a
// descendant's override.
void TBaseCommandEngine::AfterConstruction()
{
    TComponent::AfterConstruction();
    ResetEngine();
}

// The completed mark, the last command numbers and the last error codes keep their values;
// BeginOutFrame and ProcessReceivedData renew them.
void TBaseCommandEngine::ResetEngine()
{
    FOutgoingFrame.fill(0);
    FInboundFrame.fill(0);
    FOutgoingIndex = 0;
    FInboundIndex = 0;
    FLastRDRWIndex = -1;
    FErrStat = {};
}

void TBaseCommandEngine::LogMsg(const QString& LogClassName, const QString& Msg, int LogClassType)
{
    if (OnLogMsg)
        OnLogMsg(this, LogClassName, Msg, LogClassType);
}

// WrongCmdText lets each caller word that one code its own way. A timeout gives an empty text.
QString TBaseCommandEngine::CommErrorText(const QString& WrongCmdText) const
{
    switch (FLastCommError) {
    case SCmErr_OK: return QStringLiteral("Ok - None");
    case SCmErr_WRONGCMD: return WrongCmdText;
    case SCmErr_UNKOWNCMD: return QStringLiteral("Unknown CMD");
    case SCmErr_FRAMEERROR: return QStringLiteral("Frame error");
    case SCmErr_SLAVEERROR: return QStringLiteral("Slave engine error");
    case SCmErr_TIMEOUT: break;
    }
    return {};
}

QString TBaseCommandEngine::FrameErrorText() const
{
    switch (FLastFrameError) {
    case scfErr_None: return QStringLiteral("None");
    case scfErr_NoFrame: return QStringLiteral("No frame");
    case scfErr_CRC:
        return QStringLiteral("CRC Error")
               + Format(QStringLiteral(" (Calculated: %0.4x; Received: %0.4x)"),
                        {int(FLastCalcCRC), int(FLastReceivedCRC)});
    case scfErr_Length: return QStringLiteral("Length Error");
    case scfErr_InvalidFrame: return QStringLiteral("Invalid frame");
    case scfErr_UnknownFrameError: return QStringLiteral("Unknown Error");
    case scfErr_RequestFrame: return QStringLiteral("Request frame");
    case scfErr_ResponseFrame: return QStringLiteral("Response frame");
    }
    return {};
}

// The communication error outranks the frame error. A CRC error sets both codes in
// ProcessReceivedData and gives 3; a length error found by CheckInboundFrame leaves the
// communication code at OK and gives 8.
int TBaseCommandEngine::ProcessResultLogClass() const
{
    if (FLastCommError != SCmErr_OK)
        return 3;
    if (FLastFrameError != scfErr_None)
        return 8;
    return 1;
}

void TBaseCommandEngine::LogProcessResult()
{
    const QString msg = QStringLiteral("Processing... -> ") + QStringLiteral("CommError: ")
                        + CommErrorText(QStringLiteral("Wrong CMD")) + QStringLiteral("; FrameError: ")
                        + FrameErrorText() + QStringLiteral("; ")
                        + Format(QStringLiteral("SendCmd: %d; ReceivedCmd: %d; Response error codes: %d, %d"),
                                 {int(FCmdTransmitted), int(FCmdReceived), int(FErrStat.Error), int(FErrStat.Status)});
    LogMsg(QStringLiteral("SUB_CMD"), msg, ProcessResultLogClass());
}

void TBaseCommandEngine::BeginOutFrame(Byte CmdNum)
{
    // Taken back first, so that GetOutgoingFrame refuses the frame while it is being built.
    FFrameAssmebledComplete = false;
    FLastFrameError = scfErr_None;
    FOutgoingFrame.fill(0);
    FOutgoingIndex = 0;
    FCmdTransmitted = CmdNum;
}

void TBaseCommandEngine::EndOutFrame()
{
    // AppendChecksum writes at the index without moving it; the index moves here, capped at the
    // buffer. Index 256 with a checksum of 2 gives 257, not 258, and -1 leaves the index alone.
    const int checksumLength = AppendChecksum();
    if (checksumLength > 0)
        FOutgoingIndex = static_cast<Word>(qMin<int>(FOutgoingIndex + checksumLength, CommandEngineFrameBufferSize));
    FFrameAssmebledComplete = true;
    LogMsg(QStringLiteral("SUB_CMD"),
           QStringLiteral("Out frame assembled. OutFrame: ")
               + CommandEngineFrameDump(FOutgoingFrame.data(), FOutgoingIndex,
                                        FrameSecret(FOutgoingFrame.data(), FOutgoingIndex, true)),
           1);
    // The mark must be set by now, or GetOutgoingFrame would refuse. The handler gets a local
    // copy, so it may begin the next frame without changing the bytes it was handed.
    if (OnOutgoingFrameAssembledComplete) {
        TCommandEngineFrameBufferType copy{};
        int count = 0;
        GetOutgoingFrame(copy, count);
        OnOutgoingFrameAssembledComplete(this, copy, count);
    }
}

TCommandEngineFrameSecret TBaseCommandEngine::FrameSecret(const Byte*, int, bool) const
{
    return {};
}

TCommandEngineFrameError TBaseCommandEngine::CheckInboundFrame()
{
    return FInboundIndex == 0 ? scfErr_NoFrame : scfErr_None;
}

int TBaseCommandEngine::AppendChecksum()
{
    return -1;
}

TCommandEngineCommError TBaseCommandEngine::ProcessReceivedData(const Byte* Buffer, int Count)
{
    const bool fits = SetInboundFrame(Buffer, Count);
    // A refused answer left the inbound frame empty, so the row shows the caller's bytes instead.
    const Byte* logged = fits ? FInboundFrame.data() : Buffer;
    const int loggedCount = fits ? FInboundIndex : Count;
    LogMsg(QStringLiteral("SUB_CMD"),
           QStringLiteral("Received frame: ")
               + CommandEngineFrameDump(logged, loggedCount, FrameSecret(logged, loggedCount, false)),
           1);
    FLastCommError = SCmErr_OK;
    if (!fits) {
        // An answer the frame cannot hold is not looked at.
        FErrStat = {};
        FLastFrameError = scfErr_Length;
        FLastCommError = SCmErr_FRAMEERROR;
        return FLastCommError;
    }
    FLastFrameError = CheckInboundFrame();
    switch (FLastFrameError) {
    case scfErr_NoFrame:
    case scfErr_CRC:
    case scfErr_InvalidFrame: FLastCommError = SCmErr_FRAMEERROR; break;
    default:
        // A frame whose only fault is its length is still processed.
        break;
    }
    return FLastCommError;
}

// A full buffer shows to the caller as an index that has not moved.
int TBaseCommandEngine::PutByte(Byte Value)
{
    if (FOutgoingIndex < CommandEngineFrameBufferSize)
        FOutgoingFrame[FOutgoingIndex++] = Value;
    return FOutgoingIndex;
}

// 0x1234 goes out as 12 34, or as 34 12 with FLowByteFirst. With one byte of room left, the first
// of the two is stored and the second dropped.
int TBaseCommandEngine::PutWord(Word Value)
{
    const Byte high = static_cast<Byte>(Value >> 8);
    const Byte low = static_cast<Byte>(Value & 0xFF);
    PutByte(FLowByteFirst ? low : high);
    return PutByte(FLowByteFirst ? high : low);
}

Byte TBaseCommandEngine::PutBytes(const Byte* Source, Byte Count)
{
    for (int i = 0; i < Count; ++i)
        PutByte(Source[i]);
    // The result wraps: an index of 257 comes back as 1. OutgoingIndex gives the full value.
    return static_cast<Byte>(FOutgoingIndex & 0xFF);
}

// A null source or a count below one is an empty answer, not a failure: the result is true and
// CheckInboundFrame then reports scfErr_NoFrame. Source must not point into FInboundFrame, which
// is zeroed before the copy.
bool TBaseCommandEngine::SetInboundFrame(const Byte* Source, int Count)
{
    const int count = Count > 0 && Source ? Count : 0;
    FInboundFrame.fill(0);
    FInboundIndex = 0;
    if (count > CommandEngineFrameBufferSize)
        return false;
    std::copy(Source, Source + count, FInboundFrame.begin());
    FInboundIndex = static_cast<Word>(count);
    return true;
}

// On false, Buffer and Count stay as the caller left them. On true, the bytes of Buffer past Count
// are not touched.
bool TBaseCommandEngine::GetOutgoingFrame(TCommandEngineFrameBufferType& Buffer, int& Count) const
{
    if (!FFrameAssmebledComplete)
        return false;
    std::copy(FOutgoingFrame.begin(), FOutgoingFrame.begin() + FOutgoingIndex, Buffer.begin());
    Count = FOutgoingIndex;
    return true;
}

bool TBaseCommandEngine::ExecuteProcessRecivedData(const Byte* Buffer, int Count)
{
    return ProcessReceivedData(Buffer, Count) == SCmErr_OK;
}

void TBaseCommandEngine::DoChanged()
{
    if (OnChanged)
        OnChanged(this);
}
