// Texts of the process comparators that the variables and their parameter collections share.
#pragma once
#include <string_view>

namespace qz::component::process_comparator_texts {

inline constexpr std::u16string_view SetpointA = u"Setpoint A|fr|Valeur de seuil A|de|Einstellwert A";
inline constexpr std::u16string_view SetpointB = u"Setpoint B|fr|Valeur de seuil B|de|Einstellwert B";

}  // namespace qz::component::process_comparator_texts
