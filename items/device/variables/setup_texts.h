// Constant units that the device's setup variables share.
#pragma once
#include <string_view>

namespace qz::component::setup_texts {

inline constexpr std::u16string_view GramsPerCubicCentimetre = u"g/Cucm|fr|g/cm3|de|g/cm3|kt|.b.g/cm3.e.";

}  // namespace qz::component::setup_texts
