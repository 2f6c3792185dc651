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

// The ladder of the density: one decimal more than the flow ladder at each step.
inline constexpr FormatLadder DensityLadder{{u".2f", u".3f", u".4f", u".5f", u".6f"}};

// The ladders on the mass flow's and the volume flow's upper sensor limits.
inline constexpr Format MassFlowLadder = Format::Ladder(u"mass_flow_upper_sensor_limit");
inline constexpr Format VolumeFlowLadder = Format::Ladder(u"vol_flow_upper_sensor_limit");

// When each frequency-output factor does not apply, by the scaling method (0 frequency equals
// flow, 1 pulses per unit, 2 units per pulse).
inline constexpr ValueTest FrequencyInvalid[] = {Equals(u"fo_scaling_method", 1), Equals(u"fo_scaling_method", 2)};
inline constexpr ValueTest PulsesPerUnitInvalid[] = {Equals(u"fo_scaling_method", 0), Equals(u"fo_scaling_method", 2)};
inline constexpr ValueTest UnitsPerPulseInvalid[] = {Equals(u"fo_scaling_method", 0), Equals(u"fo_scaling_method", 1)};

// One code of a unit list: its description copied from units_code, or the list's own text.
struct UnitCode {
    constexpr UnitCode(int32_t code) : code(code) {}
    constexpr UnitCode(int32_t code, std::u16string_view text) : code(code), text(text) {}
    int32_t code;
    std::u16string_view text;  // empty: copied from units_code
};

// The volume-flow codes of the engineering units, by volume then by time, then the special unit.
inline constexpr UnitCode VolumeFlowUnitCodes[] = {26, 15, 130, 27, 28, 131, 19, 29, 22, 16, 136, 235, 23,
                                                   24, 17, 138, 25, 137, 18, 30, 31, 132, 133, 134, 135, 253};

// The mass-flow codes of the engineering units, then the special unit.
inline constexpr UnitCode MassFlowUnitCodes[] = {70, 71, 72, 73, 74, 75, 76, 77, 78, 79,
                                                 80, 81, 82, 83, 84, 85, 86, 87, 88, 253};

// The volume codes of the engineering units, then the special unit.
inline constexpr UnitCode VolumeUnitCodes[] = {40, 41, 42, 43, 112, 46, 110, 111, 113, 124, 166, 167, 168, 253};

// digital_units: Help; Classes CORRECTION; Label; enumerated with the upper bound, each code's
// description its own text or copied from units_code; Handling; a writable unit then names
// must_send_units as its post-edit action (a read-only unit names none).
void DigitalUnits(VarBuilder& v, std::u16string_view help, std::u16string_view label, int32_t upperBound,
                  std::span<const UnitCode> codes, Access access = ReadWrite);

// digital_value (and a total's or inventory's value): Classes DYNAMIC, INPUT; Label; float;
// DisplayFormat; Handling read.
void DigitalValue(VarBuilder& v, std::u16string_view label, const Format& display);

// digital_cutoff: Help; Classes INPUT; Label; float; DisplayFormat, then EditFormat, each chosen
// anew; Handling read, write.
void DigitalCutoff(VarBuilder& v, std::u16string_view help, std::u16string_view label, const Format& format);

// analog_value and its _1 form: Classes DYNAMIC, ANALOG_OUTPUT; Label; float; DisplayFormat;
// Handling read, write.
void AnalogValue(VarBuilder& v, std::u16string_view label, std::u16string_view display = u"4.2f");

// analog_upper_limit and analog_lower_limit: Help; Classes ANALOG_OUTPUT; Label; float;
// DisplayFormat; Handling read.
void AnalogEndpoint(VarBuilder& v, std::u16string_view help, std::u16string_view label,
                    std::u16string_view display = u"4.2f");

// additional_analog_damping (and _1) and digital_damping: Help; Classes CORRECTION; ConstantUnit
// seconds; Label; float; DisplayFormat and EditFormat "4.2f"; Handling read, write.
void Damping(VarBuilder& v, std::u16string_view help, std::u16string_view label);

// Where a percent of range puts its constant unit: right after its help, or after its classes.
enum class UnitPlace { AfterHelp, AfterClasses };

// percent_range and its _1 form: Help; ConstantUnit "%" after the help or after the classes;
// Classes CORRECTION, DYNAMIC; Label; float; DisplayFormat; Handling read.
void PercentRange(VarBuilder& v, std::u16string_view help, std::u16string_view label,
                  UnitPlace unitPlace = UnitPlace::AfterHelp, std::u16string_view display = u"4.2f");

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
