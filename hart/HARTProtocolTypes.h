// The types of the HART data-link layer as the master uses them, the records the universal and
// common-practice commands fill, and the conversions every command shares: HART packed ASCII and the unit
// symbols of the HART unit codes.
#pragma once

#include "platform/Types.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

// Room of one frame in either direction. A finished request stays within 255 bytes; the rest is headroom.
constexpr int HARTFrameBufferSize = 301;
using TBufferType = std::array<Byte, HARTFrameBufferSize>;

// Room of what one exchange may bring back: preambles, frames of other stations on the line (a burst-mode
// device, another master) and the answer. It is the transport's receive buffer; the answer frame itself, its
// preambles left out, is at most a long header, 255 counted bytes and the checksum.
constexpr int HARTReceiveBufferSize = 1024;
using TInboundBufferType = std::array<Byte, HARTReceiveBufferSize>;

// Preambles put before a request: the default and the most a request carries.
constexpr Byte HARTDefaultPreambleCount = 5;
constexpr Byte HARTMaxPreambleCount = 20;

// Frame delimiters.
constexpr Byte HARTDelimiterShortRequest = 0x02;
constexpr Byte HARTDelimiterLongRequest = 0x82;
constexpr Byte HARTDelimiterShortAnswer = 0x06;
constexpr Byte HARTDelimiterLongAnswer = 0x86;
// The frames a burst-mode device sends on its own.
constexpr Byte HARTDelimiterShortBurst = 0x01;
constexpr Byte HARTDelimiterLongBurst = 0x81;
// Bit 7 of the first address byte: set for the primary master, clear for the secondary one.
constexpr Byte HARTPrimaryMasterBit = 0x80;

// The expanded command that carries 16-bit command numbers on HART 7 devices, and the highest command
// number that still goes out as itself.
constexpr Byte HARTExpandedCommand = 31;
constexpr Word HARTHighestDirectCommand = 253;

// The 5-byte long address of a device. The same bytes read three ways: manufacturer and type (below HART 7),
// the 16-bit expanded device type (from HART 7 on, most significant byte first), and the 24-bit device id in
// bytes 2-4 (most significant byte first).
struct THART_Laddress
{
    std::array<Byte, 5> LAddressBytes{};

    Byte Manuf_ID() const { return LAddressBytes[0]; }
    Byte Type_ID() const { return LAddressBytes[1]; }
    Word ExpandedDeviceTypeID() const { return Word((LAddressBytes[0] << 8) | LAddressBytes[1]); }
    Byte DeviceID_HI() const { return LAddressBytes[2]; }
    Byte DeviceID_MID() const { return LAddressBytes[3]; }
    Byte DeviceID_LO() const { return LAddressBytes[4]; }
    Cardinal DeviceID() const
    {
        return (Cardinal(LAddressBytes[2]) << 16) | (Cardinal(LAddressBytes[3]) << 8) | LAddressBytes[4];
    }
    // Bytes 2-4 from the low 24 bits of the id.
    void SetDeviceID(Cardinal Value)
    {
        LAddressBytes[2] = Byte(Value >> 16);
        LAddressBytes[3] = Byte(Value >> 8);
        LAddressBytes[4] = Byte(Value);
    }
    void Clear() { LAddressBytes.fill(0); }

    bool operator==(const THART_Laddress&) const = default;
};

// The first two data bytes of an answer, split: the response code (0 when the first byte reports a
// communication error), the communication-error byte (0 when none) and the field-device status byte.
struct THART_ResponsesCode_ErrorStatus
{
    Byte ResponsesCMD = 0;
    Byte Com_Error = 0;
    Byte Status = 0;

    // The device took the command: no communication error and response code 0.
    bool Success() const { return Com_Error == 0 && ResponsesCMD == 0; }
    // The device has no such item (response code 2).
    bool InvalidSelection() const { return Com_Error == 0 && ResponsesCMD == HARTResponseInvalidSelection; }
    // The device refused a write as write-protected (response code 7): a locked device given a wrong password.
    bool WriteProtected() const { return Com_Error == 0 && ResponsesCMD == HARTResponseWriteProtected; }

    static constexpr Byte HARTResponseInvalidSelection = 2;
    static constexpr Byte HARTResponseWriteProtected = 7;
};

// What the frame check found in the last answer.
enum THART_FRAMERROR {
    hferr_NONE,
    hferr_NOFRAME,
    hferr_CRC,
    hferr_SYNCH,
    hferr_SADDR,
    hferr_LADDR,
    hferr_CMD,
    hferr_LEN,
    hferr_SLAVEERROR,
};

// The result of analysing one answer.
enum TComError {
    cerr_OK,
    cerr_WRONGCMD,
    cerr_UNKOWNCMD,
    cerr_TIMEDOUT,
    cerr_FRAMEERROR,
    cerr_SLAVEERROR,
};

// "OK", "NOFRAME", "CRC", ... as the communication log shows a frame error.
QString HARTFrameErrorStr(THART_FRAMERROR aError);

// ---------------------------------------------------------------------------------------------------------
// Records filled by the decoders of the universal and common-practice commands.

// Command 14.
struct THART_RdPVSensorInfo
{
    Cardinal SerNum = 0; // 24 bits used
    QString UnitLimitSpan;
    Single UpperSensorLimit = 0;
    Single LowerSensorLimit = 0;
    Single Minimumspan = 0;
};

// Command 15.
struct THART_RdPVOutputInfo
{
    Byte AlarmSelectCode = 0;
    Byte TransferFuntionCode = 0;
    QString PVrangeUnit;
    Byte PVrangeUnitCode = 0;
    Single UpperRangeValue = 0;
    Single LowerRangeValue = 0;
    Single Damping = 0;
    Byte WriteProtectCode = 0;
    Byte PrivateLabelCode = 0;
    Byte PVAnalogChannelFlags = 0;
};

// Command 35, read and written.
struct THART_RdWrPVRangeValue
{
    Byte RangeUnitCode = 0;
    Single Upper = 0;
    Single Lower = 0;
};

// Command 8.
struct THART_RdDynamicVariableClassifications
{
    Byte PV_VarClass = 0;
    Byte SV_VarClass = 0;
    Byte TV_VarClass = 0;
    Byte QV_VarClass = 0;
};

// Commands 50 and 51; TH is the fourth (quaternary) variable.
struct THART_RdDynamicVariableAssigments
{
    Byte PV_VarCode = 0;
    Byte SV_VarCode = 0;
    Byte TV_VarCode = 0;
    Byte TH_VarCode = 0;
};

// Command 54.
struct THART_RdTransmitterVarInfo
{
    Byte TransVarCode = 0;
    Cardinal TransSerNum = 0; // 24 bits used
    Byte TransVarLimitUnits = 0;
    Single TransVarUpperLimit = 0;
    Single TransVarLowerLimit = 0;
    Single TransVarDampingVal = 0;
    Single TransVarMinSpanVal = 0;
    Byte DeviceVariableClassificationCode = 0;
    Byte DeviceVariableFamilyCode = 0;
    Cardinal DeviceVariableAcquisitionPeriod = 0;
    Byte DeviceVariableProperties = 0;
};

// ---------------------------------------------------------------------------------------------------------
// HART packed ASCII: 6-bit characters, four in three bytes. The set is the 64 characters 0x20 to 0x5F (space,
// digits, capitals and the signs between them). A small letter a to z is packed as its capital, as the
// protocol does; every other character outside the set is refused, never packed as whichever character its
// low 6 bits happen to name.

// A text packed, or the characters that kept it from being packed.
struct TPackedASCII
{
    QByteArray Bytes;    // 3 bytes for each started group of 4 characters; empty when anything was refused
    QStringList Refused; // the characters the set cannot hold, each once, in the order the text first has them
    bool Ok() const { return Refused.isEmpty(); }
};

// Packs the first 4 characters (a shorter text is padded with spaces) into aOut[0..2]; false, with aOut
// untouched, when one of them is outside the set.
[[nodiscard]] bool StrToPackedASCII4(const QString& aStr, Byte* aOut);
// Packs the whole text, 4 characters into each 3 bytes; the last group is padded with spaces.
[[nodiscard]] TPackedASCII StrToPackedASCII(const QString& aStr);
// The characters of the text that the set cannot hold, each once, in the order the text first has them; a
// character beyond the basic plane is one entry of its two UTF-16 halves.
QStringList PackedASCIIRefusedChars(const QString& aStr);
// Unpacks 3 bytes into 4 characters.
QString PackedASCII3ToStr(const Byte* aIn);
// Unpacks the complete 3-byte groups among the first aCount bytes.
QString PackedASCIIToStr(const Byte* aIn, int aCount);
// Every character of the text can be packed; true for an empty text.
bool IsValidPackedASCIIStr(const QString& aStr);

// The symbol of a HART unit code ("m", "degC", ...); empty for a code without one.
QString GetHARTUnitStrByUnitCode(Byte aUnitCode);
// A unit's symbol as the user reads it in the language chosen: the symbols that are English words ("sec",
// "hour") in that language's own, every other as it stands. The symbol kept and compared stays the English one.
QString HARTUnitShown(const QString& aUnit);
