// Scalar types and the event type shared by the whole program.
#pragma once

#include <cstdint>
#include <functional>

class TObject;

using Byte = std::uint8_t;
using Word = std::uint16_t;
using SmallInt = std::int16_t;
using ShortInt = std::int8_t;
using Cardinal = std::uint32_t;
using LongWord = std::uint32_t;
using Integer = std::int32_t;
using Int64 = std::int64_t;
using Single = float;
using Extended = long double;

// Days since 1899-12-30 in local time; the fraction is the time of day.
using TDateTime = double;

// A notification taking its sender; an empty function means "not assigned".
using TNotifyEvent = std::function<void(TObject* Sender)>;
