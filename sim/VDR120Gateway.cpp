/*
 * Gathers bytes from the line in a pending buffer, decides when they form a whole request, and
 * answers it from a register array or by passing a frame on to attached models. Receive handles a
 * request at once when its length and CRC fit; what is left waits until LineQuiet judges it as it
 * stands. Both go through Process, which drops, refuses or carries out the request. Answers leave
 * through Reply or Exception, and their delays are summed in milliseconds and handed to the
 * caller, not waited out here.
 */
#include "sim/VDR120Gateway.h"

#include <algorithm>

namespace {

constexpr Byte FnReadHolding = 3;
constexpr Byte FnReadWrite = 23;
constexpr Byte FnHart = 65;
constexpr int MaxRead = 125;
constexpr int MaxWrite = 121;
// Registers 0-2 (firmware version, address) cannot be written.
constexpr int FirstWritable = 3;

// The cast matters where char is signed: 0xFF would otherwise widen to -1 and spoil the shifts and
// comparisons built on it. The index is not checked, so callers test the size first.
Byte ByteAt(const QByteArray& Bytes, int Index)
{
    return static_cast<Byte>(Bytes[Index]);
}

// High byte first: 0x01 0x2C gives 300. Index + 1 must lie inside the array too.
int WordAt(const QByteArray& Bytes, int Index)
{
    return (ByteAt(Bytes, Index) << 8) | ByteAt(Bytes, Index + 1);
}

// The last two bytes hold the CRC of the others, low byte first.
bool CrcOk(const QByteArray& Frame)
{
    if (Frame.size() < 3)
        return false;
    const int crc = ByteAt(Frame, Frame.size() - 2) | (ByteAt(Frame, Frame.size() - 1) << 8);
    return TSimVDR120Gateway::Crc16(Frame.chopped(2)) == crc;
}

} // namespace

// The register array gets its size before the setters run, since they write straight into it.
// 0x010000 puts 1 into register 0 and 0 into register 1, which is version 1.0.0.
TSimVDR120Gateway::TSimVDR120Gateway() : FRegisters(RegisterCount, 0)
{
    SetFirmwareVersion(0x010000);
    SetAddress(1);
    SetTag(QStringLiteral("VDR120"));
}

TSimVDR120Gateway::~TSimVDR120Gateway() = default;

// Works on the low bit first, so the polynomial is applied while shifting right. No bytes at all
// give the start value 0xFFFF.
Word TSimVDR120Gateway::Crc16(const QByteArray& Bytes)
{
    Word crc = 0xFFFF;
    for (char c : Bytes) {
        crc ^= static_cast<Byte>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<Word>((crc >> 1) ^ 0xA001) : static_cast<Word>(crc >> 1);
    }
    return crc;
}

QByteArray TSimVDR120Gateway::WithCrc(const QByteArray& Bytes)
{
    const Word crc = Crc16(Bytes);
    QByteArray out = Bytes;
    out.append(static_cast<char>(crc & 0xFF));
    out.append(static_cast<char>(crc >> 8));
    return out;
}

// The address is held twice: the field is what requests are matched against and what answers
// carry, register 2 is what a read shows. Both must change together.
void TSimVDR120Gateway::SetAddress(Byte Value)
{
    FAddress = Value;
    FRegisters[2] = Value;
}

Cardinal TSimVDR120Gateway::FirmwareVersion() const
{
    return (static_cast<Cardinal>(FRegisters[0]) << 16) | FRegisters[1];
}

void TSimVDR120Gateway::SetFirmwareVersion(Cardinal Value)
{
    FRegisters[0] = static_cast<Word>(Value >> 16);
    FRegisters[1] = static_cast<Word>(Value & 0xFFFF);
}

// Zero bytes are dropped wherever they stand, blanks only at the end, so a tag written over the
// line reads back without its padding.
QString TSimVDR120Gateway::Tag() const
{
    QByteArray text = ReadRegisters(TagRegister, TagRegisters);
    text.replace('\0', QByteArray());
    while (text.endsWith(' '))
        text.chop(1);
    return QString::fromLatin1(text);
}

// Cut to eight characters, then padded to exactly eight, so that the loop can read every pair and
// nothing of a longer old tag remains. "VDR120" puts 0x5644 ("VD") into register 3 and two blanks,
// 0x2020, into register 6.
void TSimVDR120Gateway::SetTag(const QString& Value)
{
    QByteArray text = Value.toLatin1().left(2 * TagRegisters);
    text.append(QByteArray(2 * TagRegisters - text.size(), ' '));
    for (int i = 0; i < TagRegisters; ++i)
        FRegisters[TagRegister + i] = static_cast<Word>(WordAt(text, 2 * i));
}

// Null and repeated models are ignored; a model listed twice would be handed each frame twice. The
// order of attaching is the order in which answers are joined.
void TSimVDR120Gateway::AttachHartModel(TSimModel* Model)
{
    if (Model && std::find(FHart.begin(), FHart.end(), Model) == FHart.end())
        FHart.push_back(Model);
}

// Does nothing for a model that is not attached. A model must be detached before it is destroyed,
// as the list holds bare pointers.
void TSimVDR120Gateway::DetachHartModel(TSimModel* Model)
{
    FHart.erase(std::remove(FHart.begin(), FHart.end(), Model), FHart.end());
}

// ---- the line

int TSimVDR120Gateway::ExpectedLength() const
{
    // 0 stands for a length not known yet or not known at all; such a request ends with the quiet
    // line.
    if (FPending.size() < 2)
        return 0;
    switch (ByteAt(FPending, 1)) {
    case FnReadHolding: return 8;
    // Eleven bytes come before the values: address, function, four words and the byte count at
    // index 10. Writing two registers therefore makes 11 + 4 + 2 = 17 bytes.
    case FnReadWrite: return FPending.size() >= 11 ? 11 + ByteAt(FPending, 10) + 2 : 0;
    case FnHart: return FPending.size() >= 3 ? 3 + ByteAt(FPending, 2) + 2 : 0;
    default: return 0;
    }
}

// The size must match exactly. If more bytes than one request have gathered, they stay pending,
// and the CRC over all of them decides when the line falls quiet.
TSimReplies TSimVDR120Gateway::Receive(const QByteArray& Bytes)
{
    TSimReplies out;
    FPending += Bytes;
    // A request that is whole by its own length is not kept waiting for the gap; anything else is.
    if (FPending.size() == ExpectedLength() && CrcOk(FPending)) {
        Process(FPending, out);
        FPending.clear();
    }
    return out;
}

int TSimVDR120Gateway::QuietTimeMs() const
{
    return FPending.isEmpty() ? 0 : FFrameGapMs;
}

// A request cut short fails its CRC here and vanishes without an answer, while a whole one with an
// unknown function gets its exception. Clearing the buffer lets the next request start afresh.
TSimReplies TSimVDR120Gateway::LineQuiet()
{
    TSimReplies out;
    Process(FPending, out);
    FPending.clear();
    return out;
}

void TSimVDR120Gateway::Process(const QByteArray& Frame, TSimReplies& Out)
{
    // Four bytes are the least: address, function and CRC. A shorter frame would also give a
    // negative length below.
    if (Frame.size() < 4 || !CrcOk(Frame) || ByteAt(Frame, 0) != FAddress || FSilent)
        return;
    const Byte function = ByteAt(Frame, 1);
    // Offsets into this part are two less than in ExpectedLength: the byte count of function 23 is
    // at 8 here and at 10 there.
    const QByteArray pdu = Frame.mid(2, Frame.size() - 4);
    // Comes before the function is looked at, so no register changes and no HART frame is passed
    // on.
    if (FForcedException != 0) {
        Exception(function, FForcedException, FTurnaroundMs, Out);
        return;
    }

    switch (function) {
    case FnReadHolding: {
        if (pdu.size() != 4) {
            Exception(function, exIllegalValue, FTurnaroundMs, Out);
            return;
        }
        const int start = WordAt(pdu, 0);
        const int count = WordAt(pdu, 2);
        // The quantity is judged before the range: 0 registers give exception 3 wherever they
        // start, 40 registers from 0 give exception 2.
        if (count < 1 || count > MaxRead)
            Exception(function, exIllegalValue, FTurnaroundMs, Out);
        else if (!Inside(start, count))
            Exception(function, exIllegalAddress, FTurnaroundMs, Out);
        else
            Reply(function, ReadRegisters(start, count), FTurnaroundMs, Out);
        return;
    }
    case FnReadWrite: {
        // The size test comes first because the byte count at index 8 can be read only if it is
        // there.
        if (pdu.size() < 9 || pdu.size() != 9 + ByteAt(pdu, 8)) {
            Exception(function, exIllegalValue, FTurnaroundMs, Out);
            return;
        }
        const int readStart = WordAt(pdu, 0);
        const int readCount = WordAt(pdu, 2);
        const int writeStart = WordAt(pdu, 4);
        const int writeCount = WordAt(pdu, 6);
        // With the size test above, a byte count of twice the quantity keeps the write loop inside
        // the request.
        if (readCount < 1 || readCount > MaxRead || writeCount < 1 || writeCount > MaxWrite
            || ByteAt(pdu, 8) != 2 * writeCount) {
            Exception(function, exIllegalValue, FTurnaroundMs, Out);
            return;
        }
        // Both ranges are checked before anything is written, so a refused request leaves the
        // registers as they were.
        if (!Inside(readStart, readCount) || !Inside(writeStart, writeCount) || writeStart < FirstWritable) {
            Exception(function, exIllegalAddress, FTurnaroundMs, Out);
            return;
        }
        for (int i = 0; i < writeCount; ++i)
            FRegisters[writeStart + i] = static_cast<Word>(WordAt(pdu, 9 + 2 * i));
        Reply(function, ReadRegisters(readStart, readCount), FTurnaroundMs, Out);
        return;
    }
    case FnHart: {
        if (pdu.isEmpty() || ByteAt(pdu, 0) == 0 || pdu.size() != 1 + ByteAt(pdu, 0)) {
            Exception(function, exIllegalValue, FTurnaroundMs, Out);
            return;
        }
        // Kept as it was sent, before preambles are added, and even if no device answers.
        FLastHartFrame = pdu.mid(1);
        // The gateway keys its own HART line: a frame that comes without preambles gets five.
        const QByteArray line =
            FLastHartFrame.startsWith("\xFF\xFF") ? FLastHartFrame : QByteArray(5, '\xFF') + FLastHartFrame;
        TSimReplies hart;
        for (TSimModel* model : FHart) {
            TSimReplies replies = model->Receive(line);
            hart.insert(hart.end(), replies.begin(), replies.end());
            replies = model->LineQuiet();
            hart.insert(hart.end(), replies.begin(), replies.end());
        }
        QByteArray answer;
        int hartDelay = 0;
        // A continuing reply adds its delay to the time so far, another one counts from the
        // request and only the latest matters: 30, continuing 10, then a separate 25 give 30, 40,
        // 40.
        for (const TSimReply& reply : hart) {
            answer += reply.Bytes;
            hartDelay = reply.Continues ? hartDelay + reply.DelayMs : std::max(hartDelay, reply.DelayMs);
        }
        // 11 bits a byte times 1000 ms: 20 bytes at 1200 baud take 183 ms, the fraction cut off.
        const int requestAir = FHartBaud > 0 ? static_cast<int>(line.size() * 11000LL / FHartBaud) : 0;
        const int answerAir = FHartBaud > 0 ? static_cast<int>(answer.size() * 11000LL / FHartBaud) : 0;
        // The time-out is compared with the devices' delay alone, without air time, and a delay
        // equal to it still counts as in time. The answer is cut to 255 bytes because its length
        // travels in one byte.
        if (answer.isEmpty() || hartDelay > FHartTimeoutMs)
            Exception(function, exHartNoAnswer, FTurnaroundMs + requestAir + FHartTimeoutMs, Out);
        else
            Reply(function, answer.left(255), FTurnaroundMs + requestAir + hartDelay + answerAir, Out);
        return;
    }
    default: Exception(function, exIllegalFunction, FTurnaroundMs, Out); return;
    }
}

// Data may hold at most 255 bytes; the largest register read gives 250. Inverting the last CRC
// byte makes sure that the CRC is wrong.
void TSimVDR120Gateway::Reply(Byte Function, const QByteArray& Data, int DelayMs, TSimReplies& Out)
{
    QByteArray frame;
    frame.append(static_cast<char>(FAddress));
    frame.append(static_cast<char>(Function));
    frame.append(static_cast<char>(Data.size()));
    frame.append(Data);
    frame = WithCrc(frame);
    if (FCorruptCrc)
        frame[frame.size() - 1] = static_cast<char>(~ByteAt(frame, frame.size() - 1));
    Out.push_back({frame, DelayMs});
}

// The high bit marks the refusal, so function 3 comes back as 0x83, followed by the code without a
// length byte.
void TSimVDR120Gateway::Exception(Byte Function, Byte Code, int DelayMs, TSimReplies& Out)
{
    QByteArray frame;
    frame.append(static_cast<char>(FAddress));
    frame.append(static_cast<char>(Function | 0x80));
    frame.append(static_cast<char>(Code));
    frame = WithCrc(frame);
    if (FCorruptCrc)
        frame[frame.size() - 1] = static_cast<char>(~ByteAt(frame, frame.size() - 1));
    Out.push_back({frame, DelayMs});
}

// Checks no bounds: requests pass Inside first, and the tag's range is constant.
QByteArray TSimVDR120Gateway::ReadRegisters(int Start, int Count) const
{
    QByteArray out;
    for (int i = Start; i < Start + Count; ++i) {
        out.append(static_cast<char>(FRegisters[i] >> 8));
        out.append(static_cast<char>(FRegisters[i] & 0xFF));
    }
    return out;
}

// The end may touch the size: 31 and 1 fit into 32 registers, 30 and 3 do not.
bool TSimVDR120Gateway::Inside(int Start, int Count) const
{
    return Start >= 0 && Start + Count <= static_cast<int>(FRegisters.size());
}
