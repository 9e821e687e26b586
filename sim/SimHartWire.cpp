/*
 * Translates between HART frames and bytes. Encode and Decode handle one complete frame, while
 * TFramer collects a byte stream and cuts it into frames by their length, leaving the checksum to
 * Decode. RequestCommand, MakeRequest and ReadAnswer work one level higher, on the frame body, and
 * hide whether a command number sits in the command byte or in the expanded form. The Put and Get
 * helpers fix the byte order, high byte first, and the last two functions pack text into six-bit
 * characters.
 */
#include "sim/SimHartWire.h"

#include <algorithm>
#include <bit>

namespace SimHart {

namespace {

Byte ByteAt(const QByteArray& Bytes, int Index)
{
    // The cast matters where char is signed: 0xFF would otherwise become -1 and not compare equal
    // to a Byte.
    return static_cast<Byte>(Bytes[Index]);
}

bool KnownType(Byte Type)
{
    return Type == TypeRequest || Type == TypeAnswer || Type == TypeBurst;
}

// Delimiter, address, expansion bytes, command and byte count.
int HeaderLength(Byte Delimiter)
{
    // A short address without expansion bytes gives 4, a long one 8. The byte count is the last
    // header byte, which callers rely on to find it.
    return 1 + ((Delimiter & LongFormBit) ? 5 : 1) + ((Delimiter >> 5) & 0x03) + 2;
}

} // namespace

Byte Xor(const QByteArray& Bytes, int Start, int Count)
{
    // A negative Count means everything from Start to the end.
    if (Count < 0)
        Count = Bytes.size() - Start;
    Byte sum = 0;
    for (int i = Start; i < Start + Count; ++i)
        sum ^= ByteAt(Bytes, i);
    return sum;
}

QByteArray Encode(const TFrame& Frame)
{
    // The delimiter has two bits for the number of expansion bytes and the count field is one
    // byte, so longer input is cut to 3 and 255 bytes.
    const int expansion = std::min<int>(Frame.Expansion.size(), 3);
    const int count = std::min<int>(Frame.Body.size(), 255);
    QByteArray out(std::max(0, Frame.Preambles), static_cast<char>(Preamble));
    // Marks the delimiter, because the checksum leaves out the preambles.
    const int start = out.size();
    const Byte delimiter =
        static_cast<Byte>((Frame.Type & 0x07) | (Frame.Address.Long ? LongFormBit : 0) | (expansion << 5));
    out.append(static_cast<char>(delimiter));
    const Byte masterBurst =
        static_cast<Byte>((Frame.Address.PrimaryMaster ? 0x80 : 0) | (Frame.Address.Burst ? 0x40 : 0));
    if (Frame.Address.Long) {
        out.append(static_cast<char>((Frame.Address.Bytes[0] & 0x3F) | masterBurst));
        for (int i = 1; i < 5; ++i)
            out.append(static_cast<char>(Frame.Address.Bytes[i]));
    } else {
        out.append(static_cast<char>((Frame.Address.Polling & 0x3F) | masterBurst));
    }
    out.append(Frame.Expansion.left(expansion));
    out.append(static_cast<char>(Frame.Command));
    out.append(static_cast<char>(count));
    out.append(Frame.Body.left(count));
    out.append(static_cast<char>(Xor(out, start)));
    return out;
}

TDecode Decode(const QByteArray& Bytes, TFrame& Frame)
{
    int i = 0;
    while (i < Bytes.size() && ByteAt(Bytes, i) == Preamble)
        ++i;
    if (i >= Bytes.size())
        return dcMalformed;
    const int start = i;
    const Byte delimiter = ByteAt(Bytes, start);
    if (!KnownType(delimiter & 0x07))
        return dcMalformed;
    const int header = HeaderLength(delimiter);
    if (Bytes.size() < start + header)
        return dcMalformed;
    const int count = ByteAt(Bytes, start + header - 1);
    // The length must match exactly, so trailing bytes are malformed too: 5 preambles, a short
    // address and 2 body bytes make 5 + 4 + 2 + 1 = 12.
    if (Bytes.size() != start + header + count + 1)
        return dcMalformed;

    // Filled locally so that the caller's Frame stays untouched on dcMalformed; with dcBadChecksum
    // it does receive the contents.
    TFrame frame;
    frame.Preambles = start;
    frame.Type = delimiter & 0x07;
    frame.Address.Long = (delimiter & LongFormBit) != 0;
    // Shares its byte with two flags: 0x82 means primary master, no burst, address bits 2.
    const Byte first = ByteAt(Bytes, start + 1);
    frame.Address.PrimaryMaster = (first & 0x80) != 0;
    frame.Address.Burst = (first & 0x40) != 0;
    int p = start + 2;
    if (frame.Address.Long) {
        frame.Address.Bytes[0] = first & 0x3F;
        for (int k = 1; k < 5; ++k)
            frame.Address.Bytes[k] = ByteAt(Bytes, p++);
    } else {
        frame.Address.Polling = first & 0x3F;
    }
    const int expansion = (delimiter >> 5) & 0x03;
    frame.Expansion = Bytes.mid(p, expansion);
    p += expansion;
    frame.Command = ByteAt(Bytes, p);
    // Steps over the command and the byte count, which was read above.
    p += 2;
    frame.Body = Bytes.mid(p, count);
    Frame = frame;
    // The range includes the checksum byte itself, so an intact frame sums to zero.
    return Xor(Bytes, start) == 0 ? dcOk : dcBadChecksum;
}

TCommand RequestCommand(const TFrame& Request)
{
    TCommand command;
    // An expanded command too short to hold its number falls through and is reported under the
    // plain command byte.
    if (Request.Command == ExpandedCommand && Request.Body.size() >= 2) {
        command.Number = GetWord(Request.Body, 0);
        command.Expanded = true;
        command.Data = Request.Body.mid(2);
    } else {
        command.Number = Request.Command;
        command.Data = Request.Body;
    }
    return command;
}

TFrame MakeRequest(const TAddress& Address, Word Command, const QByteArray& Data, int Preambles)
{
    TFrame frame;
    frame.Preambles = Preambles;
    frame.Type = TypeRequest;
    frame.Address = Address;
    // Larger numbers go into the first two body bytes: 768 puts 03 00 ahead of the data, which
    // RequestCommand takes off again.
    if (Command > 253) {
        frame.Command = ExpandedCommand;
        PutWord(frame.Body, Command);
    } else {
        frame.Command = static_cast<Byte>(Command);
    }
    frame.Body += Data;
    return frame;
}

bool ReadAnswer(const TFrame& Answer, TAnswerBody& Out)
{
    if (Answer.Body.size() < 2)
        return false;
    Out.ResponseCode = ByteAt(Answer.Body, 0);
    Out.Status = ByteAt(Answer.Body, 1);
    if (Answer.Command == ExpandedCommand) {
        // On this failure Out already holds the response code and status, but not the command or
        // data.
        if (Answer.Body.size() < 4)
            return false;
        Out.Command = GetWord(Answer.Body, 2);
        Out.Data = Answer.Body.mid(4);
    } else {
        Out.Command = Answer.Command;
        Out.Data = Answer.Body.mid(2);
    }
    return true;
}

std::vector<QByteArray> TFramer::Feed(const QByteArray& Bytes)
{
    std::vector<QByteArray> frames;
    FPending += Bytes;
    for (;;) {
        const int first = FPending.indexOf(static_cast<char>(Preamble));
        if (first < 0) {
            FPending.clear();
            break;
        }
        FPending.remove(0, first);
        int run = 0;
        while (run < FPending.size() && ByteAt(FPending, run) == Preamble)
            ++run;
        if (run == FPending.size())
            break; // only preambles so far
        const Byte delimiter = ByteAt(FPending, run);
        // A lone preamble or an unknown type is treated as noise. Removing the run and the byte
        // after it guarantees progress, so the loop cannot spin on the same bytes.
        if (run < 2 || !KnownType(delimiter & 0x07)) {
            FPending.remove(0, run + 1);
            continue;
        }
        const int header = HeaderLength(delimiter);
        // The byte count has not arrived yet; what is pending waits for the next Feed.
        if (FPending.size() < run + header)
            break;
        const int length = run + header + ByteAt(FPending, run + header - 1) + 1;
        if (FPending.size() < length)
            break;
        frames.push_back(FPending.left(length));
        FPending.remove(0, length);
    }
    return frames;
}

void PutWord(QByteArray& Out, Word Value)
{
    Out.append(static_cast<char>(Value >> 8));
    Out.append(static_cast<char>(Value & 0xFF));
}

void Put24(QByteArray& Out, Cardinal Value)
{
    Out.append(static_cast<char>((Value >> 16) & 0xFF));
    PutWord(Out, static_cast<Word>(Value & 0xFFFF));
}

void PutCardinal(QByteArray& Out, Cardinal Value)
{
    PutWord(Out, static_cast<Word>(Value >> 16));
    PutWord(Out, static_cast<Word>(Value & 0xFFFF));
}

void PutSingle(QByteArray& Out, Single Value)
{
    // Sends the bit pattern, not a converted number: 1.0 becomes 3F 80 00 00.
    PutCardinal(Out, std::bit_cast<Cardinal>(Value));
}

Word GetWord(const QByteArray& Bytes, int Index)
{
    // Index and Index + 1 must both lie inside Bytes; the getters do no range check of their own.
    return static_cast<Word>((ByteAt(Bytes, Index) << 8) | ByteAt(Bytes, Index + 1));
}

Cardinal Get24(const QByteArray& Bytes, int Index)
{
    return (static_cast<Cardinal>(ByteAt(Bytes, Index)) << 16) | GetWord(Bytes, Index + 1);
}

Cardinal GetCardinal(const QByteArray& Bytes, int Index)
{
    return (static_cast<Cardinal>(GetWord(Bytes, Index)) << 16) | GetWord(Bytes, Index + 2);
}

Single GetSingle(const QByteArray& Bytes, int Index)
{
    return std::bit_cast<Single>(GetCardinal(Bytes, Index));
}

QByteArray PackAscii(const QString& Text, int Chars)
{
    // Four characters fill three bytes, so the length is rounded up: 6 becomes 8 characters and 6
    // bytes. Longer text is cut, shorter text padded with blanks.
    Chars = (std::max(0, Chars) + 3) / 4 * 4;
    QByteArray text = Text.toUpper().toLatin1().left(Chars);
    text.append(QByteArray(Chars - text.size(), ' '));
    QByteArray out;
    for (int i = 0; i < Chars; i += 4) {
        // Keeping six bits turns "HART" into 08 01 12 14, which packs into the bytes 20 14 94.
        const Byte c0 = ByteAt(text, i) & 0x3F;
        const Byte c1 = ByteAt(text, i + 1) & 0x3F;
        const Byte c2 = ByteAt(text, i + 2) & 0x3F;
        const Byte c3 = ByteAt(text, i + 3) & 0x3F;
        out.append(static_cast<char>((c0 << 2) | (c1 >> 4)));
        out.append(static_cast<char>(((c1 << 4) | (c2 >> 2)) & 0xFF));
        out.append(static_cast<char>(((c2 << 6) | c3) & 0xFF));
    }
    return out;
}

QString UnpackAscii(const QByteArray& Bytes)
{
    QString text;
    // An incomplete group of one or two bytes at the end is ignored.
    for (int i = 0; i + 2 < Bytes.size(); i += 3) {
        const Byte b0 = ByteAt(Bytes, i);
        const Byte b1 = ByteAt(Bytes, i + 1);
        const Byte b2 = ByteAt(Bytes, i + 2);
        const Byte codes[4] = {static_cast<Byte>(b0 >> 2), static_cast<Byte>(((b0 & 0x03) << 4) | (b1 >> 4)),
                               static_cast<Byte>(((b1 & 0x0F) << 2) | (b2 >> 6)), static_cast<Byte>(b2 & 0x3F)};
        for (Byte code : codes)
            text.append(QChar(code < 32 ? code + 64 : code));
    }
    return text;
}

} // namespace SimHart
