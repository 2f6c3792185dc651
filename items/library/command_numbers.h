// Numbers of the universal and common-practice commands that method bodies send.
#pragma once
#include <cstdint>

namespace qz::component::command_numbers {

inline constexpr int32_t kFixPvCurrent = 40;
inline constexpr int32_t kTrimPvCurrentZero = 45;
inline constexpr int32_t kTrimPvCurrentGain = 46;
inline constexpr int32_t kAdditionalStatus = 48;
inline constexpr int32_t kReadAssignments = 50;
inline constexpr int32_t kWriteAssignments = 51;
inline constexpr int32_t kSetZero = 52;
inline constexpr int32_t kFixAnalogOutput = 66;
inline constexpr int32_t kTrimAnalogOutputZero = 67;
inline constexpr int32_t kTrimAnalogOutputGain = 68;

}  // namespace qz::component::command_numbers
