// Texts of the discrete output and input: the labels of their variables, which the setup
// collections also give their members, and the entries that both share.
#pragma once
#include <cstdint>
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

// The discrete events 1 to 5, as sources of the discrete output and of the discrete actions.
inline constexpr std::u16string_view DiscreteEvents[] = {
    u"Discrete Event 1|fr|Discrete Event 1|de|Ereignis 1", u"Discrete Event 2|fr|Discrete Event 2|de|Ereignis 2",
    u"Discrete Event 3|fr|Discrete Event 3|de|Ereignis 3", u"Discrete Event 4|fr|Discrete Event 4|de|Ereignis 4",
    u"Discrete Event 5|fr|Discrete Event 5|de|Ereignis 5"};
// The value of discrete event 1 in the assignment codes; events 2 to 5 follow it.
inline constexpr int32_t FirstDiscreteEvent = 57;

// The help of the discrete assignment, which the method that assigns one carries too.
inline constexpr std::u16string_view DiscreteAssignmentHelp =
    u"Assigns a discrete to an action.  Select none for no discrete assignment.|fr|Affecte une commande TOR à une action. Choisir Néant pour qu'aucune commande TOR ne contrôle l'action.|de|Ordnet ein Binärsignal einer Aktion zu. Wähle eins für keine Zuordnung.";

// Actions that the discrete input and the discrete actions share.
inline constexpr std::u16string_view ResetMassTotal = u"Reset mass total|de|Zurücksetzen Massezähler|fr|RAZ total masse";
inline constexpr std::u16string_view ResetVolumeTotal = u"Reset volume total|de|ZurücksetzenVolumenzähler|fr|RAZ total volume";
inline constexpr std::u16string_view ResetTotals = u"Reset totals|fr|RAZ tous totaux|de|Zurücksetzen aller Zähler";

}  // namespace qz::component::discrete_io_texts
