// Numbers of the universal and common-practice commands: their builders and the method bodies that
// send them read these.
#pragma once
#include "items/engine/command_number.h"

namespace qz::component::command_numbers {

// Universal commands
inline constexpr CommandNumber kReadUniqueIdentifier{0};
inline constexpr CommandNumber kReadPv{1};
inline constexpr CommandNumber kReadPvCurrentAndPercentRange{2};
inline constexpr CommandNumber kReadDynamicVariablesAndPvCurrent{3};
inline constexpr CommandNumber kWritePollingAddress{6};
inline constexpr CommandNumber kReadUniqueIdentifierWithTag{11};
inline constexpr CommandNumber kReadMessage{12};
inline constexpr CommandNumber kReadTagDescriptorDate{13};
inline constexpr CommandNumber kReadPvSensorInfo{14};
inline constexpr CommandNumber kReadPvOutputInfo{15};
inline constexpr CommandNumber kReadFinalAssemblyNumber{16};
inline constexpr CommandNumber kWriteMessage{17};
inline constexpr CommandNumber kWriteTagDescriptorDate{18};
inline constexpr CommandNumber kWriteFinalAssemblyNumber{19};

// Common-practice commands
inline constexpr CommandNumber kReadTransmitterVariables{33};
inline constexpr CommandNumber kWritePvDampingValue{34};
inline constexpr CommandNumber kWritePvRangeValues{35};
inline constexpr CommandNumber kResetConfigurationChangeFlag{38};
inline constexpr CommandNumber kEepromControl{39};
inline constexpr CommandNumber kFixPvCurrent{40};
inline constexpr CommandNumber kPerformSelfTest{41};
inline constexpr CommandNumber kSetPvZero{43};
inline constexpr CommandNumber kWritePvUnits{44};
inline constexpr CommandNumber kTrimPvCurrentZero{45};
inline constexpr CommandNumber kTrimPvCurrentGain{46};
inline constexpr CommandNumber kAdditionalStatus{48};
inline constexpr CommandNumber kWritePvSensorSerialNumber{49};
inline constexpr CommandNumber kReadAssignments{50};
inline constexpr CommandNumber kWriteAssignments{51};
inline constexpr CommandNumber kSetZero{52};
inline constexpr CommandNumber kWriteTransmitterVariableUnits{53};
inline constexpr CommandNumber kReadTransmitterVariableInformation{54};
inline constexpr CommandNumber kWriteTransmitterVariableDamping{55};
inline constexpr CommandNumber kWriteResponsePreambles{59};
inline constexpr CommandNumber kReadAnalogOutputAndPercentRange{60};
inline constexpr CommandNumber kReadAnalogOutputInformation{63};
inline constexpr CommandNumber kWriteAnalogOutputDamping{64};
inline constexpr CommandNumber kWriteAnalogOutputRangeValues{65};
inline constexpr CommandNumber kFixAnalogOutput{66};
inline constexpr CommandNumber kTrimAnalogOutputZero{67};
inline constexpr CommandNumber kTrimAnalogOutputGain{68};
inline constexpr CommandNumber kReadAnalogOutputEndpoints{70};
inline constexpr CommandNumber kWriteBurstVariables{107};
inline constexpr CommandNumber kWriteBurstCommandNumber{108};
inline constexpr CommandNumber kBurstModeControl{109};

}  // namespace qz::component::command_numbers
