// Simulated field devices of the maker's families, ready to answer with a plausible identity and values:
// the TM450 (HART 5, manufacturer 151, device type 236) and the Y320 (HART 7, expanded device type 38716),
// and plain HART 5 and HART 7 devices of no family. The family's own commands are not simulated yet; they
// are answered "not implemented" like any other unknown command.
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

// The names the factory knows, in lower case: "tm450", "y320", "hart5", "hart7".
QStringList SimHartFamilyNames();
// A device of the named family (case ignored) at the polling address; nullptr for an unknown name.
std::unique_ptr<TSimHartDevice> CreateSimHartDevice(const QString& Family, Byte PollingAddress, Cardinal DeviceId);
