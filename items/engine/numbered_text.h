// Texts that name a number, such as a register or a group: one template for every item of a family.
#pragma once
#include <string>
#include <string_view>

namespace qz::component {

// The template with each "{N}" replaced by the number in decimal.
std::u16string WithNumber(std::u16string_view text, int number);

}  // namespace qz::component
