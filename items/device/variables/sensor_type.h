// The sensor type in use, on which the validity of the sensor-specific variables depends.
#pragma once
#include <cstdint>
#include <string_view>

namespace qz::component::sensor_type {

inline constexpr std::u16string_view Variable = u"sens_type_code";
inline constexpr int16_t Other = 0;
inline constexpr int16_t Velta = 1;

}  // namespace qz::component::sensor_type
