// The form of the device's sixteen-bit status words: a read-only bit enumeration with one
// description for every bit.
#pragma once
#include <array>
#include <string_view>

#include "items/engine/var_builder.h"

namespace qz::component::status_word {

// The descriptions of the sixteen bits, bit 0x0001 first.
using BitTexts = std::array<std::u16string_view, 16>;

// The description of a bit that reports nothing.
inline constexpr std::u16string_view Undefined = u"Undefined" u"|de|Undefiniert" u"|fr|Non défini";

// The status word read from one Modbus register, whose number its label and help name.
// Label, Help; Classes INPUT, DYNAMIC; BitEnumType size 2, upper bound 0x8000; Bit per bit from
// 0x0001 to 0x8000; Handling read only
void StatusWord(VarBuilder& v, int modbusRegister, const BitTexts& bits);

}  // namespace qz::component::status_word
