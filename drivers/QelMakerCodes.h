// The maker's fixed codes that the program sends with protected commands (this header holds constants only).
#pragma once

#include <cstdint>

namespace QelMakerCodes {
// Appended to command 140 (write device id) by the batches that change a device id.
inline constexpr std::uint16_t DeviceIdAccessCode = 0x5A3C;
// Passed with command 191 (factory reset) by the reset batches.
inline constexpr std::uint16_t FactoryCode = 0x7E15;
// The TM450's fixed service password, sent with its service commands until the user gives another.
inline constexpr std::uint16_t TM450ServicePassword = 0x1C5B;
} // namespace QelMakerCodes
