// The process-variable family: the builder shape of each role that a measured quantity's variables
// fill (unit, value, cutoff, analog output, ranges, damping, sensor limits, frequency-output
// scaling), with what differs between quantities as parameters.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "items/engine/var_builder.h"

namespace qz::component::family {

// digital_units: Help; Classes CORRECTION; Label; enumerated with the upper bound, each code's
// description copied from units_code; Handling read, write; post-edit action must_send_units.
void DigitalUnits(VarBuilder& v, std::u16string_view help, std::u16string_view label, int32_t upperBound,
                  std::span<const int32_t> codes);

// digital_value: Classes DYNAMIC, INPUT; Label; float; DisplayFormat; Handling read.
void DigitalValue(VarBuilder& v, std::u16string_view label, const Format& display);

// digital_cutoff: Help; Classes INPUT; Label; float; DisplayFormat, then EditFormat, each chosen
// anew; Handling read, write.
void DigitalCutoff(VarBuilder& v, std::u16string_view help, std::u16string_view label, const Format& format);

// analog_value and its _1 form: Classes DYNAMIC, ANALOG_OUTPUT; Label; float; DisplayFormat "4.2f";
// Handling read, write.
void AnalogValue(VarBuilder& v, std::u16string_view label);

// analog_upper_limit and analog_lower_limit: Help; Classes ANALOG_OUTPUT; Label; float;
// DisplayFormat "4.2f"; Handling read.
void AnalogEndpoint(VarBuilder& v, std::u16string_view help, std::u16string_view label);

// additional_analog_damping (and _1) and digital_damping: Help; Classes CORRECTION; ConstantUnit
// seconds; Label; float; DisplayFormat and EditFormat "4.2f"; Handling read, write.
void Damping(VarBuilder& v, std::u16string_view help, std::u16string_view label);

// percent_range and its _1 form: Help; ConstantUnit "%"; Classes CORRECTION, DYNAMIC; Label; float;
// DisplayFormat "4.2f"; Handling read.
void PercentRange(VarBuilder& v, std::u16string_view help, std::u16string_view label);

// upper_range_value and lower_range_value (and _1): Help; Classes CORRECTION; Label; float;
// DisplayFormat, then EditFormat, each chosen anew; Handling read, write.
void RangeValue(VarBuilder& v, std::u16string_view help, std::u16string_view label, const Format& format);

// upper_sensor_limit, lower_sensor_limit and minimum_span: Help; Classes INPUT; Label; float;
// DisplayFormat; Handling read.
void SensorLimit(VarBuilder& v, std::u16string_view help, std::u16string_view label,
                 std::u16string_view display = u"8.2f");

// hzfreq, hzrate, p_u and u_p: validity (invalid when any test holds); Help; Classes FREQUENCY;
// ConstantUnit where the role has one; Label; float; DisplayFormat, then EditFormat, each chosen
// anew; Handling read, write.
void FrequencyScaling(VarBuilder& v, std::span<const ValueTest> invalidWhen, std::u16string_view help,
                      std::optional<std::u16string_view> unit, std::u16string_view label, const Format& format);

}  // namespace qz::component::family
