// The Disabled/Enabled enumeration that the device's on/off switches share.
#include "items/device/variables/disabled_enabled.h"

namespace qz::component::switches {

void DisabledEnabledEnum(VarBuilder& v) {
    v.EnumType(Enabled);
    v.Enum(Disabled, u"Disabled|de|nicht aktiv|fr|Désactivé");
    v.Enum(Enabled, u"Enabled|de|aktiv|fr|Activé");
}

}  // namespace qz::component::switches
