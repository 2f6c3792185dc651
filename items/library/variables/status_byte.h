// The transmitter-specific status bytes of command 48: read-only bytes of eight hardware status bits.
#pragma once
#include <array>
#include <string_view>

#include "items/engine/var_builder.h"

namespace qz::component::variables {

// The descriptions of a status byte's bits, for the masks 0x01 to 0x80 in ascending order.
using StatusBitTexts = std::array<std::u16string_view, 8>;

// Builds a status byte: its label and help name the group number (the byte's place among the
// data bytes of the command-48 reply, counted from 1); read only; classes device, diagnostic and
// dynamic; one byte of bits up to 0x80, each with a hardware status class.
void StatusByte(VarBuilder& v, int groupNumber, const StatusBitTexts& bits);

}  // namespace qz::component::variables
