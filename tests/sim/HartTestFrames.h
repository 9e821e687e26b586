// The tests' own reading of HART frames, written apart from the simulator's codec, so that a test of a
// simulated device checks the bytes against a second reading of the format rather than against itself.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstring>

namespace HartTest {

inline QByteArray Hex(const char* Text)
{
    return QByteArray::fromHex(Text);
}

inline std::uint8_t U8(const QByteArray& Bytes, int Index)
{
    return static_cast<std::uint8_t>(Bytes.at(Index));
}

inline char XorOf(const QByteArray& Bytes)
{
    std::uint8_t x = 0;
    for (char c : Bytes)
        x ^= static_cast<std::uint8_t>(c);
    return static_cast<char>(x);
}

// A master request with five preambles: short frame to a polling address (primary master).
inline QByteArray ShortRequest(int Polling, int Command, const QByteArray& Data = {})
{
    QByteArray frame;
    frame.append('\x02');
    frame.append(static_cast<char>(0x80 | (Polling & 0x3F)));
    frame.append(static_cast<char>(Command));
    frame.append(static_cast<char>(Data.size()));
    frame.append(Data);
    frame.append(XorOf(frame));
    return QByteArray(5, '\xFF') + frame;
}

// A long-frame request to five address bytes given as hex ("973C100002"); byte 0 is masked to 6 bits and
// marked as the primary master's.
inline QByteArray LongRequest(const char* Address, int Command, const QByteArray& Data = {})
{
    QByteArray address = Hex(Address);
    address[0] = static_cast<char>(0x80 | (U8(address, 0) & 0x3F));
    QByteArray frame;
    frame.append('\x82');
    frame.append(address);
    frame.append(static_cast<char>(Command));
    frame.append(static_cast<char>(Data.size()));
    frame.append(Data);
    frame.append(XorOf(frame));
    return QByteArray(5, '\xFF') + frame;
}

// An answer as the tests read it: positions counted by hand from the delimiter.
struct TAnswer
{
    bool Valid = false; // a delimiter 0x06 or 0x86, the byte count fits and nothing trails
    bool ChecksumOk = false;
    int Preambles = 0;
    bool Long = false;
    QByteArray Address; // 1 or 5 bytes as on the wire
    int Command = -1;
    int ByteCount = -1;
    int ResponseCode = -1;
    int Status = -1;
    QByteArray Data; // after response code and status
};

inline TAnswer ReadAnswer(const QByteArray& Bytes)
{
    TAnswer a;
    int i = 0;
    while (i < Bytes.size() && U8(Bytes, i) == 0xFF)
        ++i;
    a.Preambles = i;
    if (i >= Bytes.size())
        return a;
    const std::uint8_t delimiter = U8(Bytes, i);
    if (delimiter != 0x06 && delimiter != 0x86)
        return a;
    a.Long = delimiter == 0x86;
    const int addressLength = a.Long ? 5 : 1;
    const int countAt = i + 1 + addressLength + 1;
    if (Bytes.size() <= countAt)
        return a;
    a.Address = Bytes.mid(i + 1, addressLength);
    a.Command = U8(Bytes, countAt - 1);
    a.ByteCount = U8(Bytes, countAt);
    if (Bytes.size() != countAt + 1 + a.ByteCount + 1 || a.ByteCount < 2)
        return a;
    a.Valid = true;
    a.ChecksumOk = XorOf(Bytes.mid(i)) == 0;
    a.ResponseCode = U8(Bytes, countAt + 1);
    a.Status = U8(Bytes, countAt + 2);
    a.Data = Bytes.mid(countAt + 3, a.ByteCount - 2);
    return a;
}

inline float SingleAt(const QByteArray& Bytes, int Index)
{
    std::uint32_t bits = 0;
    for (int k = 0; k < 4; ++k)
        bits = (bits << 8) | U8(Bytes, Index + k);
    float value = 0;
    static_assert(sizeof value == sizeof bits);
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline QByteArray SingleBytes(float Value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &Value, sizeof bits);
    QByteArray out;
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(static_cast<char>((bits >> shift) & 0xFF));
    return out;
}

} // namespace HartTest
