// The HART wire format as the simulated field devices read and write it: frames, their check byte, the
// expanded command number, the stream of bytes cut into frames, big-endian numbers and packed ASCII.
//
// A frame on the wire: 0xFF preambles, a delimiter (bits 0-2 the frame type: 2 master request, 6 slave
// answer, 1 burst answer; bits 5-6 the number of expansion bytes; bit 7 the long address form), the
// address (one byte, or five for the long form; bit 7 of its first byte marks the primary master and bit 6 a
// device in burst mode), the expansion bytes, the command, the byte count, that many bytes and the XOR of
// every byte from the delimiter on. An answer's bytes begin with the response code and the field-device
// status. Command 31 carries a command number above 255 in the first two bytes of a request's data and,
// in an answer, in the two bytes that follow the response code and the status.
//
// This is the simulator's own reading of the format; the program's frame builders are never used here.
#pragma once

#include "platform/Types.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

namespace SimHart {

constexpr Byte Preamble = 0xFF;
constexpr Byte TypeBurst = 0x01;
constexpr Byte TypeRequest = 0x02;
constexpr Byte TypeAnswer = 0x06;
constexpr Byte LongFormBit = 0x80;
constexpr Byte ExpandedCommand = 31;

// Five address bytes: byte 0 carries only its low 6 bits on the wire.
using TLongAddress = std::array<Byte, 5>;

struct TAddress
{
    bool Long = false;
    bool PrimaryMaster = true; // bit 7 of the first address byte
    bool Burst = false;        // bit 6 of the first address byte
    Byte Polling = 0;          // short form: the polling address, 0-63
    TLongAddress Bytes{};      // long form; byte 0 is kept with its low 6 bits only
};

struct TFrame
{
    int Preambles = 5;
    Byte Type = TypeRequest;
    TAddress Address;
    QByteArray Expansion; // 0 to 3 bytes
    Byte Command = 0;
    QByteArray Body; // the bytes the byte count counts
};

enum TDecode { dcOk, dcBadChecksum, dcMalformed };

// A whole frame to bytes: preambles, delimiter, address, expansion, command, byte count, body, check byte.
QByteArray Encode(const TFrame& Frame);
// Bytes of one whole frame, preambles (any number, none too) first and nothing after the check byte. A
// frame whose check byte is wrong is still read into Frame, and dcBadChecksum tells it.
TDecode Decode(const QByteArray& Bytes, TFrame& Frame);

// The XOR of Count bytes from Start.
Byte Xor(const QByteArray& Bytes, int Start = 0, int Count = -1);

// The command a request means, with the expanded number of command 31 resolved and taken off its data.
struct TCommand
{
    Word Number = 0;
    bool Expanded = false; // it came as command 31
    QByteArray Data;
};
TCommand RequestCommand(const TFrame& Request);
// A request as a master builds it: commands above 253 go out as command 31 with the number first.
TFrame MakeRequest(const TAddress& Address, Word Command, const QByteArray& Data = {}, int Preambles = 5);

// An answer's body read back: response code, status, the expanded number of command 31 resolved, data.
struct TAnswerBody
{
    Word Command = 0;
    Byte ResponseCode = 0;
    Byte Status = 0;
    QByteArray Data;
};
// False when the body is shorter than the response code and the status (and the expanded number).
bool ReadAnswer(const TFrame& Answer, TAnswerBody& Out);

// Cuts a stream of bytes, arriving in any pieces, into whole frames. A frame starts after at least two
// preambles; bytes before them are skipped, as is a delimiter of an unknown frame type. A frame that is
// not yet whole waits for more bytes or for Clear (the caller's quiet line).
class TFramer
{
public:
    // The frames the bytes complete, each from its preambles to its check byte.
    std::vector<QByteArray> Feed(const QByteArray& Bytes);
    bool Pending() const { return !FPending.isEmpty(); }
    void Clear() { FPending.clear(); }

private:
    QByteArray FPending;
};

// Big-endian numbers and IEEE singles.
void PutWord(QByteArray& Out, Word Value);
void Put24(QByteArray& Out, Cardinal Value);
void PutCardinal(QByteArray& Out, Cardinal Value);
void PutSingle(QByteArray& Out, Single Value);
Word GetWord(const QByteArray& Bytes, int At);
Cardinal Get24(const QByteArray& Bytes, int At);
Cardinal GetCardinal(const QByteArray& Bytes, int At);
Single GetSingle(const QByteArray& Bytes, int At);

// Packed ASCII: the text upper-cased, padded with spaces or cut to Chars characters (a multiple of 4), six
// bits a character, four characters in three bytes.
QByteArray PackAscii(const QString& Text, int Chars);
// Every group of three bytes to four characters; trailing spaces stay.
QString UnpackAscii(const QByteArray& Bytes);

} // namespace SimHart
