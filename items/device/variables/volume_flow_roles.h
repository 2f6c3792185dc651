// The roles of a volume flow's variables, which the volume flow and the gas standard volume flow
// share: the same texts, formats on the volume flow's upper sensor limit, and the same validity of
// the frequency-output factors; only a few labels are a quantity's own.
#pragma once
#include <string_view>

#include "items/engine/var_builder.h"

namespace qz::component::family::volume_flow {

// The unit: the volume-flow codes with the unit help, must_send_units after an edit.
void Units(VarBuilder& v, std::u16string_view label);
// The digital value, display format on the limit.
void Value(VarBuilder& v, std::u16string_view label);
// The cutoff, display and edit format on the limit.
void Cutoff(VarBuilder& v, std::u16string_view label);
// The analog value.
void AnalogValue(VarBuilder& v, std::u16string_view label);
// The analog value under the volume flow's own label.
void VolumeFlowAnalogValue(VarBuilder& v);
void AnalogUpperLimit(VarBuilder& v);
void AnalogLowerLimit(VarBuilder& v);
void AddedDamping(VarBuilder& v);
void PercentRange(VarBuilder& v);
void UpperRangeValue(VarBuilder& v);
void LowerRangeValue(VarBuilder& v);
void UpperSensorLimit(VarBuilder& v);
void LowerSensorLimit(VarBuilder& v);
void MinimumSpan(VarBuilder& v);
// The frequency-output factors, each valid only for the scaling method that uses it.
void FrequencyFactor(VarBuilder& v);
void RateFactor(VarBuilder& v);
void PulsesPerUnit(VarBuilder& v);
void UnitsPerPulse(VarBuilder& v);

}  // namespace qz::component::family::volume_flow
