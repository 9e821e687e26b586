// Scalar types and the event type shared by the whole program.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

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

// A set of values of an enumeration, one bit a value (values 0 to 31), as the class library's "set of".
template <class E>
class TSet
{
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> Items)
    {
        for (E item : Items)
            FBits |= Bit(item);
    }
    constexpr bool Contains(E Item) const { return (FBits & Bit(Item)) != 0; }
    constexpr bool IsEmpty() const { return FBits == 0; }
    constexpr unsigned Bits() const { return FBits; }
    constexpr bool operator==(const TSet&) const = default;

private:
    static constexpr unsigned Bit(E Item) { return 1u << static_cast<unsigned>(Item); }
    unsigned FBits = 0;
};
