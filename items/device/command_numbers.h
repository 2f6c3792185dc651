// Numbers of the commands that the device's method bodies send: the device's own commands, and
// the universal and common-practice ones.
#pragma once
#include <cstdint>

#include "items/library/command_numbers.h"

namespace qz::component::command_numbers {

// Gives command numbers names as compile-time constants, in ascending order with gaps, so that
// code naming the same command takes its number from one place.
inline constexpr int32_t kReadStaticData = 128;
inline constexpr int32_t kWriteStaticData = 129;
inline constexpr int32_t kFixFrequency = 145;
inline constexpr int32_t kTotalizerControl = 146;
inline constexpr int32_t kReadDiscreteInputState = 149;
inline constexpr int32_t kReadDiscreteActionAssignment = 150;
inline constexpr int32_t kWriteDiscreteActionAssignment = 151;
inline constexpr int32_t kReadModbusDataValue = 162;
inline constexpr int32_t kWriteModbusDataValue = 163;
inline constexpr int32_t kReadVerificationIndexedData = 166;
inline constexpr int32_t kFixDiscreteOutput = 174;
inline constexpr int32_t kReadCalibrationFactor = 175;
inline constexpr int32_t kAcknowledgeAlarm = 177;
inline constexpr int32_t kReadZeroingInfo = 179;
inline constexpr int32_t kWriteFaultOutputParams = 180;
// The write number comes before the read number here, the reverse of 150 and 151 or 162 and 163,
// so one can't be derived from the other by adding one.
inline constexpr int32_t kWriteAlarmSeverity = 182;
inline constexpr int32_t kReadAlarmSeverity = 183;
inline constexpr int32_t kStopZeroing = 184;
inline constexpr int32_t kDensityCalibration = 185;
inline constexpr int32_t kReadAlarmLog = 186;
inline constexpr int32_t kFlowingDensityCalibration = 187;
// Covers D3, K3, D4 and K4; the first two points, D1 to K2, are read with 198.
inline constexpr int32_t kReadAdditionalDensityParameters = 190;
inline constexpr int32_t kPerformDiagnosticAction = 194;
inline constexpr int32_t kReadPresentFrequency = 197;
// Two transactions share this number, one ending in DCoef and the other in DT, so the number alone
// doesn't tell which coefficient a reply holds.
inline constexpr int32_t kReadDensityParameters = 198;
inline constexpr int32_t kReadChannels = 210;
inline constexpr int32_t kWriteChannels = 211;
inline constexpr int32_t kAdditionalDiagnostics = 215;
inline constexpr int32_t kWriteSimulationModeParameters = 243;
inline constexpr int32_t kWriteVerificationData = 245;
inline constexpr int32_t kOffsetCalibration = 247;
inline constexpr int32_t kSlopeCalibration = 248;

}  // namespace qz::component::command_numbers
