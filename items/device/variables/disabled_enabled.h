// The Disabled/Enabled enumeration of the device's on/off switches, and its two values.
#pragma once
#include <cstdint>

#include "items/engine/var_builder.h"

namespace qz::component::switches {

inline constexpr int16_t Disabled = 0;
inline constexpr int16_t Enabled = 1;

// DisabledEnabledEnum: enumerated, Size 1, EnumUpperBound 1; entry 0 "Disabled", then entry 1
// "Enabled", each with the help "".
void DisabledEnabledEnum(VarBuilder& v);

}  // namespace qz::component::switches
