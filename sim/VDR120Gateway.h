// A simulated VDR120 gateway: a Modbus RTU slave on the program's line that carries HART frames to the
// HART devices behind it.
//
// Frames: address, function, data, CRC-16 (low byte first; start 0xFFFF, polynomial 0xA001). A request ends
// when it is whole by the length its function gives, or when the line has been quiet for the frame gap; a
// request with a wrong CRC, for another address or for the broadcast address 0 gets no answer.
//
// Functions:
// - 3 read holding registers: start, quantity (1-125);
// - 23 read/write multiple registers: read start, read quantity (1-125), write start, write quantity (1-121),
//   byte count (twice the write quantity), the values; written first, then read;
// - 65 HART pass-through: a length n (1-255) and n bytes of a HART frame, which are handed to the attached
//   HART devices (with five preambles put in front when the frame carries fewer than two); their answer
//   comes back as length and bytes. No answer from them, or one later than the
//   HART time-out, gives exception 6 once the time-out has passed.
// Exceptions: 1 for another function, 2 for registers outside the map (or a write to the read-only ones),
// 3 for a quantity, byte count or length out of range.
//
// Registers (this simulation's map of the module's identification): 0-1 the firmware version as a 32-bit
// number, high word first (bits 16-23 major, 8-15 minor, 0-7 patch; read-only), 2 the Modbus address
// (read-only), 3-6 the module tag, eight characters, two a register with the first in the high byte, padded
// with blanks; the other registers up to RegisterCount are free for reading and writing.
#pragma once

#include "platform/Types.h"
#include "sim/SimModel.h"

#include <QString>
#include <vector>

class TSimVDR120Gateway : public TSimModel
{
public:
    static constexpr Byte exIllegalFunction = 1;
    static constexpr Byte exIllegalAddress = 2;
    static constexpr Byte exIllegalValue = 3;
    static constexpr Byte exHartNoAnswer = 6;

    static constexpr int RegisterCount = 32;
    static constexpr int TagRegister = 3;
    static constexpr int TagRegisters = 4;

    TSimVDR120Gateway();
    ~TSimVDR120Gateway() override;

    TSimReplies Receive(const QByteArray& Bytes) override;
    int QuietTimeMs() const override;
    TSimReplies LineQuiet() override;

    // Modbus RTU CRC-16 of the bytes.
    static Word Crc16(const QByteArray& Bytes);
    // Bytes with their CRC appended, low byte first.
    static QByteArray WithCrc(const QByteArray& Bytes);

    // The module's Modbus address, 1-247 (1 at start).
    Byte Address() const { return FAddress; }
    void SetAddress(Byte Value);
    Cardinal FirmwareVersion() const;
    void SetFirmwareVersion(Cardinal Value);
    QString Tag() const;
    void SetTag(const QString& Value);
    std::vector<Word>& Registers() { return FRegisters; }

    // HART devices behind the gateway; not owned. Each gets every whole HART frame and then a quiet line.
    void AttachHartModel(TSimModel* Model);
    void DetachHartModel(TSimModel* Model);
    // The HART frame of the last function 65 request.
    QByteArray LastHartFrame() const { return FLastHartFrame; }

    // Quiet time that ends a request with no length of its own or cut short (20 ms: above the 3.5 character
    // times of the line, with room for a loaded machine).
    int FrameGapMs() const { return FFrameGapMs; }
    void SetFrameGapMs(int Value) { FFrameGapMs = Value > 0 ? Value : 1; }
    // From the end of a request to the answer (5 ms).
    int TurnaroundMs() const { return FTurnaroundMs; }
    void SetTurnaroundMs(int Value) { FTurnaroundMs = Value > 0 ? Value : 0; }
    // How long the gateway waits for a HART answer (1000 ms).
    int HartTimeoutMs() const { return FHartTimeoutMs; }
    void SetHartTimeoutMs(int Value) { FHartTimeoutMs = Value > 0 ? Value : 1; }
    // The air time of the gateway's own HART line, added to the answer's delay for every byte of the HART
    // request and answer (11 bits a byte at this baud rate; 0, the default, for none).
    int HartBaud() const { return FHartBaud; }
    void SetHartBaud(int Value) { FHartBaud = Value > 0 ? Value : 0; }

    // Faults: no answer at all; a wrong CRC in every answer; this exception code for every valid request.
    void SetSilent(bool Value) { FSilent = Value; }
    void SetCorruptCrc(bool Value) { FCorruptCrc = Value; }
    void SetForcedException(Byte Value) { FForcedException = Value; }

private:
    int ExpectedLength() const;
    void Process(const QByteArray& Frame, TSimReplies& Out);
    void Reply(Byte Function, const QByteArray& Data, int DelayMs, TSimReplies& Out);
    void Exception(Byte Function, Byte Code, int DelayMs, TSimReplies& Out);
    QByteArray ReadRegisters(int Start, int Count) const;
    bool Inside(int Start, int Count) const;

    Byte FAddress = 1;
    std::vector<Word> FRegisters;
    std::vector<TSimModel*> FHart;
    QByteArray FLastHartFrame;
    QByteArray FPending;
    int FFrameGapMs = 20;
    int FTurnaroundMs = 5;
    int FHartTimeoutMs = 1000;
    int FHartBaud = 0;
    bool FSilent = false;
    bool FCorruptCrc = false;
    Byte FForcedException = 0;
};
