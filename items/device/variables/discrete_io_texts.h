// Texts of the discrete output and input: the labels of their variables, which the setup
// collections also give their members, and the entries that both share.
#pragma once
#include <string_view>

namespace qz::component::discrete_io_texts {

inline constexpr std::u16string_view DoAssignmentLabel = u"DO 1 is |fr|STOR1 est |de|DO 1 ist";
inline constexpr std::u16string_view DoStateLabel = u"DO is|de|Binär ist|fr|STOR est";
inline constexpr std::u16string_view DoPolarityLabel = u"DO 1 Polarity|fr|Polarité STOR 1|de|DO 1 Polarität";
inline constexpr std::u16string_view DoFaultLabel = u"DO Fault Indication|de|Binärausgang Störanzeige|fr|Forçage sur défaut STOR";
// The state's label, which the input's assignment carries too.
inline constexpr std::u16string_view DiStateLabel = u"DI is |fr|ETOR est |de|DI ist";
inline constexpr std::u16string_view DiPolarityLabel = u"DI 1 Polarity|fr|Activation ETOR 1|de|DI 1 Polarität";

inline constexpr std::u16string_view Off = u"Off|fr|Désactivé|de|Aus";
inline constexpr std::u16string_view On = u"On|fr|Activé|de|Ein";
inline constexpr std::u16string_view ActiveLow = u"Active Low|fr|Niveau bas actif|de|Aktiv - niedrig";
inline constexpr std::u16string_view ActiveHigh = u"Active High|fr|Niveau haut actif|de|Aktiv - hoch";

}  // namespace qz::component::discrete_io_texts
