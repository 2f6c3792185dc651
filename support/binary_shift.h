// Bit shifts of Integer, Long and Byte values held in variants, within the width of the value's type.
#pragma once
#include <cstdint>

#include "platform/variant.h"

namespace qz::BinaryShift {

// Shifts the bit pattern of an Integer (16 bits), Long (32) or Byte (8) left by count places;
// bits moved out are lost and the result keeps the value's type. A reference is shifted as the
// value it refers to. A negative count shifts right by its magnitude (as RShift, whose name any
// error then carries); a count of 0 returns a copy of the value whatever its type; a count of the
// width or more gives 0 of the type. Any other type raises E_INVALIDARG, "wrong data type".
Variant LShift(const Variant& value, int32_t count);

// Shifts right with zeros coming in at the top (a logical shift, also for Integer and Long);
// otherwise as LShift, with the directions exchanged.
Variant RShift(const Variant& value, int32_t count);

}  // namespace qz::BinaryShift
