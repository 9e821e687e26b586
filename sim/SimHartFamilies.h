// Simulated field devices, ready to answer with a plausible identity and values: the maker's TM450 (HART 5,
// manufacturer 151, device type 236) and Y320 (HART 7, expanded device type 38716), whose own commands are
// not simulated (they are answered "not implemented" like any other unknown command); the maker's LN330,
// LP330 and Y310 with their maker commands (sim/SimQelEchoMapDevices.h); a device of another manufacturer
// that the program does not support; and plain HART 5 and HART 7 devices of no family.
#pragma once

#include "sim/SimHartDevice.h"

#include <QStringList>
#include <memory>

class TSimTM450Device : public TSimHartDevice
{
public:
    static constexpr Word DeviceTypeId = 236;
    explicit TSimTM450Device(Cardinal DeviceId = 0x100001);
};

class TSimY320Device : public TSimHartDevice
{
public:
    static constexpr Word DeviceTypeId = 38716;
    explicit TSimY320Device(Cardinal DeviceId = 0x100002);
};

// A device of another manufacturer (38, HART 6, device type 0x81) that speaks only the universal and
// common-practice commands.
class TSimForeignDevice : public TSimHartDevice
{
public:
    static constexpr Word ManufacturerId = 38;
    static constexpr Word DeviceTypeId = 0x81;
    explicit TSimForeignDevice(Cardinal DeviceId = 0x100026);
};

// A level transmitter's four device variables (level, distance, volume, electronics temperature) with
// values, units and limits, and a 0-5 m range of the loop current.
void SetSimLevelVariables(TSimHartDevice& Device, Cardinal SensorSerial);

// The names the factory knows, in lower case: "tm450", "y320", "ln330", "lp330", "y310", "foreign",
// "hart5", "hart7".
QStringList SimHartFamilyNames();
// A device of the named family (case ignored) at the polling address; nullptr for an unknown name.
std::unique_ptr<TSimHartDevice> CreateSimHartDevice(const QString& Family, Byte PollingAddress, Cardinal DeviceId);
