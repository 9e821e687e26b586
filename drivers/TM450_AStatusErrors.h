// The additional status of the TM450 (command 48, bytes 0 to 6), each byte read as eight flags where flag i
// is bit i; a byte the device did not deliver reads as 0. Each record also offers its flags as one array.
#pragma once

#include "hart/HARTTypes.h"

// Splits status bytes into named flags: the class at the end fetches a byte from its base on
// request, BitsOf unpacks it into an array, and a small record names positions of that array.
// Bytes 0 to 6 belong to the seven records in the order of their declaration. Nothing is cached
// here, so two calls may see different states. Positions without a named method can still be read
// from the array.
struct TTransAddST_HardwareError
{
    TTransAddST_BoolArray HW_Errors{};
    bool EEpromError() const { return HW_Errors[0]; }
    bool RAMError() const { return HW_Errors[1]; }
    bool ROMError() const { return HW_Errors[2]; }
    bool DigitisingError() const { return HW_Errors[3]; }
    bool GainError() const { return HW_Errors[4]; }
    bool OffsetError() const { return HW_Errors[5]; }
};

struct TTransAddST_VoltageError
{
    // Must stay the first member, since the class fills the record as an aggregate with
    // {BitsOf(1)}. A byte of 5 sets positions 0 and 2, the positive and the VCO1 voltage error.
    TTransAddST_BoolArray Voltage_Errors{};
    bool PositiveVoltageError() const { return Voltage_Errors[0]; }
    bool NegativeVoltageError() const { return Voltage_Errors[1]; }
    bool VCO1VoltageError() const { return Voltage_Errors[2]; }
    bool VCO2VoltageError() const { return Voltage_Errors[3]; }
};

struct TTransAddST_ParamError
{
    // The two kinds of checksum flag alternate, number 0 before number 1, so a byte of 6 means
    // ChecksumErr_Factory0 and ChecksumErr_Customer1.
    TTransAddST_BoolArray ParamErrors{};
    bool ChecksumErr_Custumer0() const { return ParamErrors[0]; }
    bool ChecksumErr_Factory0() const { return ParamErrors[1]; }
    bool ChecksumErr_Customer1() const { return ParamErrors[2]; }
    bool ChecksumErr_Factory1() const { return ParamErrors[3]; }
};

struct TTransAddST_SearchPulseError
{
    TTransAddST_BoolArray SearchPulseErrors{};
    bool DelayOutOfLimitsError() const { return SearchPulseErrors[0]; }
    bool ReferenceNotFoundError() const { return SearchPulseErrors[1]; }
    bool FlangeNotFoundError() const { return SearchPulseErrors[2]; }
};

struct TTransAddST_ErreureMeasure
{
    TTransAddST_BoolArray MeasureErrors{};
    // Shares its name with a flag of TTransAddST_SearchPulseError but comes from byte 4 instead of
    // byte 3, so the two can differ.
    bool DelayOutOfLimitsError() const { return MeasureErrors[0]; }
    bool ReferenceLostError() const { return MeasureErrors[1]; }
};

struct TTransAddST_Warning
{
    TTransAddST_BoolArray Warnings{};
    bool FirstStartWarning() const { return Warnings[0]; }
};

struct TTransAddST_LevelStatus
{
    TTransAddST_BoolArray LevelStatus{};
    bool TankFull() const { return LevelStatus[0]; }
    bool TankEmpty() const { return LevelStatus[1]; }
    bool LevelLost() const { return LevelStatus[2]; }
};

class TAdditionalTransmitterStatusAndErrorTM450 : public TAdditionalTransmitterStatusAndError
{
public:
    explicit TAdditionalTransmitterStatusAndErrorTM450(TComponent* AOwner)
        : TAdditionalTransmitterStatusAndError(AOwner)
    {
    }

    TTransAddST_HardwareError HardwareErrors() const { return {BitsOf(0)}; }
    TTransAddST_VoltageError VoltageErrors() const { return {BitsOf(1)}; }
    TTransAddST_ParamError ParamErrors() const { return {BitsOf(2)}; }
    TTransAddST_SearchPulseError SearchPulseErrors() const { return {BitsOf(3)}; }
    TTransAddST_ErreureMeasure MeasureErrors() const { return {BitsOf(4)}; }
    TTransAddST_Warning Warnings() const { return {BitsOf(5)}; }
    TTransAddST_LevelStatus LevelStatus() const { return {BitsOf(6)}; }

private:
    // Only the bytes the device delivered count; the others read as 0.
    TTransAddST_BoolArray BitsOf(int aByteIndex) const
    {
        // A byte that was not delivered clears the eight flags, so a caller cannot tell it from a
        // delivered 0.
        const Byte value = GetUsedOnEnabledValue(aByteIndex) ? GetByteValue(aByteIndex) : 0;
        TTransAddST_BoolArray bits{};
        for (int i = 0; i < 8; ++i)
            bits[size_t(i)] = ((value >> i) & 1) != 0;
        return bits;
    }
};
