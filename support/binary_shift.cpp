// Bit shifts of Integer, Long and Byte values held in variants, done on unsigned patterns of the type's width.
#include "support/binary_shift.h"

#include <string_view>

#include "platform/error.h"

namespace qz::BinaryShift {

namespace {

enum class Direction { Left, Right };

std::u16string_view SourceOf(Direction direction) {
    switch (direction) {
    case Direction::Left: return u"BinaryShift.LShift";
    case Direction::Right: return u"BinaryShift.RShift";
    }
    return {};
}

Direction Opposite(Direction direction) {
    switch (direction) {
    case Direction::Left: return Direction::Right;
    case Direction::Right: return Direction::Left;
    }
    return direction;
}

// Shifts a pattern of the unsigned type U (the type's width) by fewer places than its width.
template <class U>
U ShiftPattern(Direction direction, U pattern, uint32_t count) {
    switch (direction) {
    case Direction::Left: return static_cast<U>(pattern << count);
    case Direction::Right: return static_cast<U>(pattern >> count);
    }
    return pattern;
}

// The shift proper, for a positive count; direction names the function that makes it.
Variant Shift(Direction direction, const Variant& value, uint32_t count) {
    const Variant& v = value.Deref();
    switch (v.ValueType()) {
    case VT_I2:
        if (count >= 16) return Variant::I2(0);
        return Variant::I2(static_cast<int16_t>(ShiftPattern(direction, static_cast<uint16_t>(v.GetI2()), count)));
    case VT_I4:
        if (count >= 32) return Variant::I4(0);
        return Variant::I4(static_cast<int32_t>(ShiftPattern(direction, static_cast<uint32_t>(v.GetI4()), count)));
    case VT_UI1:
        if (count >= 8) return Variant::UI1(0);
        return Variant::UI1(ShiftPattern(direction, v.GetUI1(), count));
    default: Throw(E_INVALIDARG, SourceOf(direction), u"wrong data type");
    }
}

// Decides as both functions do: a negative count hands over to the other direction, 0 copies.
Variant ShiftBy(Direction direction, const Variant& value, int32_t count) {
    if (count < 0) {
        // The magnitude as unsigned: -2147483648 gives 2147483648, which is at least every width,
        // so it yields 0 of the type (after the other function's type check), without overflow.
        uint32_t magnitude = 0u - static_cast<uint32_t>(count);
        return Shift(Opposite(direction), value, magnitude);
    }
    if (count == 0) return value.Deref();
    return Shift(direction, value, static_cast<uint32_t>(count));
}

}  // namespace

Variant LShift(const Variant& value, int32_t count) { return ShiftBy(Direction::Left, value, count); }

Variant RShift(const Variant& value, int32_t count) { return ShiftBy(Direction::Right, value, count); }

}  // namespace qz::BinaryShift
