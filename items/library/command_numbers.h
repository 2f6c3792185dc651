// Numbers of the universal and common-practice commands: their builders and the method bodies that
// send them read these.
#pragma once
#include "items/engine/command_number.h"

namespace qz::component::command_numbers {

// Makes the command numbers of this header and of the device's (items/device/command_numbers.h);
// tools/check_rules refuses any mention of it anywhere else in the component.
struct Maker {
    // Being consteval, this runs only at compile time, so its argument must be a constant
    // expression; a number that is known only at run time cannot be turned into a CommandNumber
    // through it.
    static consteval CommandNumber Make(int32_t value) { return CommandNumber(value); }
};

// Universal commands
inline constexpr CommandNumber kReadUniqueIdentifier = Maker::Make(0);
// The values rise strictly through both groups, with no number used twice. Keep a new constant in
// its numeric place, because a duplicate would still compile here and is easiest to see in order.
inline constexpr CommandNumber kReadPv = Maker::Make(1);
inline constexpr CommandNumber kReadPvCurrentAndPercentRange = Maker::Make(2);
inline constexpr CommandNumber kReadDynamicVariablesAndPvCurrent = Maker::Make(3);
// The sequence has gaps: 4 and 5 have no constant here, nor do 7 to 10. A number cannot be found
// by counting lines.
inline constexpr CommandNumber kWritePollingAddress = Maker::Make(6);
inline constexpr CommandNumber kReadUniqueIdentifierWithTag = Maker::Make(11);
inline constexpr CommandNumber kReadMessage = Maker::Make(12);
inline constexpr CommandNumber kReadTagDescriptorDate = Maker::Make(13);
inline constexpr CommandNumber kReadPvSensorInfo = Maker::Make(14);
inline constexpr CommandNumber kReadPvOutputInfo = Maker::Make(15);
inline constexpr CommandNumber kReadFinalAssemblyNumber = Maker::Make(16);
// A write number does not follow from its read number by a fixed step: message goes from 12 to 17
// and tag, descriptor and date from 13 to 18, both 5 apart, but final assembly number goes from 16
// to 19.
inline constexpr CommandNumber kWriteMessage = Maker::Make(17);
inline constexpr CommandNumber kWriteTagDescriptorDate = Maker::Make(18);
inline constexpr CommandNumber kWriteFinalAssemblyNumber = Maker::Make(19);

// Common-practice commands
inline constexpr CommandNumber kReadTransmitterVariables = Maker::Make(33);
inline constexpr CommandNumber kWritePvDampingValue = Maker::Make(34);
inline constexpr CommandNumber kWritePvRangeValues = Maker::Make(35);
inline constexpr CommandNumber kResetConfigurationChangeFlag = Maker::Make(38);
inline constexpr CommandNumber kEepromControl = Maker::Make(39);
inline constexpr CommandNumber kFixPvCurrent = Maker::Make(40);
inline constexpr CommandNumber kPerformSelfTest = Maker::Make(41);
inline constexpr CommandNumber kSetPvZero = Maker::Make(43);
inline constexpr CommandNumber kWritePvUnits = Maker::Make(44);
inline constexpr CommandNumber kTrimPvCurrentZero = Maker::Make(45);
inline constexpr CommandNumber kTrimPvCurrentGain = Maker::Make(46);
inline constexpr CommandNumber kAdditionalStatus = Maker::Make(48);
inline constexpr CommandNumber kWritePvSensorSerialNumber = Maker::Make(49);
inline constexpr CommandNumber kReadAssignments = Maker::Make(50);
inline constexpr CommandNumber kWriteAssignments = Maker::Make(51);
inline constexpr CommandNumber kSetZero = Maker::Make(52);
inline constexpr CommandNumber kWriteTransmitterVariableUnits = Maker::Make(53);
inline constexpr CommandNumber kReadTransmitterVariableInformation = Maker::Make(54);
inline constexpr CommandNumber kWriteTransmitterVariableDamping = Maker::Make(55);
inline constexpr CommandNumber kWriteResponsePreambles = Maker::Make(59);
inline constexpr CommandNumber kReadAnalogOutputAndPercentRange = Maker::Make(60);
inline constexpr CommandNumber kReadAnalogOutputInformation = Maker::Make(63);
// The analog output commands have numbers of their own beside the similarly named PV ones, and the
// distance varies: damping is 34 and 64, range values 35 and 65, but fixing the current or output
// is 40 and 66, and trimming zero 45 and 67. Take care to pick the constant from the right set.
inline constexpr CommandNumber kWriteAnalogOutputDamping = Maker::Make(64);
inline constexpr CommandNumber kWriteAnalogOutputRangeValues = Maker::Make(65);
inline constexpr CommandNumber kFixAnalogOutput = Maker::Make(66);
inline constexpr CommandNumber kTrimAnalogOutputZero = Maker::Make(67);
inline constexpr CommandNumber kTrimAnalogOutputGain = Maker::Make(68);
inline constexpr CommandNumber kReadAnalogOutputEndpoints = Maker::Make(70);
// The burst commands stand apart from the rest, as 107 to 109 in one run after 70.
inline constexpr CommandNumber kWriteBurstVariables = Maker::Make(107);
inline constexpr CommandNumber kWriteBurstCommandNumber = Maker::Make(108);
inline constexpr CommandNumber kBurstModeControl = Maker::Make(109);

}  // namespace qz::component::command_numbers
