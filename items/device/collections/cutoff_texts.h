// Texts of the cutoff selection that its array and its collection share.
#pragma once
#include <string_view>

namespace qz::component::cutoff_texts {

// The milliamp output's cutoff: label of its collection and description of its element.
inline constexpr std::u16string_view AnalogCutoffOne = u"AO1 Cutoff|fr|Coupure SA1|de|Abschaltpkt AA1|kt|.b.AO1 .e.kaltutoohu";

}  // namespace qz::component::cutoff_texts
