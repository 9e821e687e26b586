// Simulated field devices, ready to answer with a plausible identity and values: the maker's TM450 (HART 5,
// manufacturer 151, device type 236) with its own commands (sim/SimTM450Device.h); the Y320 (HART 7, expanded
// device type 38716), whose own commands are not simulated (they are answered "not implemented" like any
// other unknown command); the maker's LN330,
// LP330 and Y310 with their maker commands (sim/SimQelEchoMapDevices.h); a device of another manufacturer
// that the program does not support; and plain HART 5 and HART 7 devices of no family.
#pragma once

#include "sim/SimClock.h"
#include "sim/SimHartDevice.h"
#include "sim/SimTM450Device.h"

#include <QStringList>
#include <memory>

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

// The tank behind those variables, 6 m from the sensor to the bottom with 5.33 m2 of surface (so that the
// values above belong together): its level rises and falls between 1 and 4 m once in four minutes with a
// few millimetres of noise, and the electronics warm and cool by half a degree around 21.5 degC. The phase
// of the cycle and the noise follow the device id, so devices on one line do not move in step, and the same
// clock time always gives the same values.
struct TSimTankState
{
    Single Level = 0;
    Single Distance = 0;
    Single Volume = 0;
    Single Temperature = 0;
};
TSimTankState SimTankAt(qint64 Ms, Cardinal DeviceId);
// Makes the device's four level variables follow that tank at the clock's time before every answer; the
// percent of range and the loop current follow the level as they follow any PV. The clock must outlive the
// device's use. nullptr takes the process away: the values then stay where they are.
void SetSimMovingLevel(TSimHartDevice& Device, const TSimClock* Clock);

// The names the factory knows, in lower case: "tm450", "y320", "yk320", "ln330", "lp330", "y310", "foreign",
// "hart5", "hart7". "y320" and "yk320" are the full table-device models of sim/SimQelY320Device.h; the plain
// TSimY320Device above answers only the universal commands.
QStringList SimHartFamilyNames();
// A device of the named family (case ignored) at the polling address, with fixed values; nullptr for an
// unknown name. The address is taken as given, also above what the device's HART revision allows
// (MaxPollingAddress), as a misconfigured device could hold it.
std::unique_ptr<TSimHartDevice> CreateSimHartDevice(const QString& Family, Byte PollingAddress, Cardinal DeviceId);
