// Labels that several menus and edit displays share.
#pragma once
#include <string_view>

namespace qz::component::texts {

inline constexpr std::u16string_view AnalogRangeValuesLabel = u"Anlog 1 range vals|de|Me_sp. Stromausg.1|fr|Valeurs échelle mA1";
inline constexpr std::u16string_view CharacterizeSensorLabel = u"Charize sensor|de|Anpassung Sensor|fr|Caract du capteur";
inline constexpr std::u16string_view FoScalingLabel = u"FO Scaling|de|FO Skalierung|fr|Réglage";

}  // namespace qz::component::texts
