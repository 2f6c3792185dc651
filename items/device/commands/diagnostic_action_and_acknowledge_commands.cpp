// Builders of the device commands 194 and 177: start the diagnostic action that
// varDiagnostic_Action_Code names, or acknowledge the alarm that alarm_integer selects; the device
// echoes the code.
#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {

void perf_varDiagnostic_Action_Code(CmdBuilder& c) {
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, command_numbers::kPerformDiagnosticAction, OPERATION_COMMAND)
        .Transaction({Var(u"varDiagnostic_Action_Code")}, {Var(u"varDiagnostic_Action_Code")})
        .ResponseCodes({rc::InvalidSelection, rc::TooFewDataBytes});
}

// The same codes 9 to 12 as the static-data write.
void acknowledge_alarm(CmdBuilder& c) {
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, command_numbers::kAcknowledgeAlarm, OPERATION_COMMAND)
        .Transaction({Var(u"alarm_integer")}, {Var(u"alarm_integer")})
        .ResponseCodes({rc::TooFewDataBytes, rc::InWriteProtectMode, rc::InvalidFlangeType, rc::InvalidLinerMaterialCode,
                        rc::InvalidSensorMaterialCode, rc::InvalidSensorTypeCode});
}

}  // namespace qz::component::cmds
