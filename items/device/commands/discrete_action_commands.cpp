// Builders of the device commands 150 and 151: the discrete source assigned to the action that
// discrete_action_code names, read or written.
#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace discrete_action_commands {
namespace {

// The action code with INFO, then the source assigned to it.
DataItem Action() { return Info(Var(u"discrete_action_code")); }
DataItem Assignment() { return Var(u"discrete_assignment_code"); }

}  // namespace
}  // namespace discrete_action_commands

void read_discrete_input_action_assignment(CmdBuilder& c) {
    namespace rc = device_command_texts;
    using discrete_action_commands::Action, discrete_action_commands::Assignment;
    device_command_form::DeviceCommand(c, command_numbers::kReadDiscreteActionAssignment, OPERATION_READ)
        .Transaction({Action()}, {Action(), Assignment()})
        .ResponseCodes({rc::TooFewDataBytes, rc::DiActionInvalid});
}

void write_discrete_input_action_assignment(CmdBuilder& c) {
    namespace rc = device_command_texts;
    using discrete_action_commands::Action, discrete_action_commands::Assignment;
    device_command_form::DeviceCommand(c, command_numbers::kWriteDiscreteActionAssignment, OPERATION_WRITE)
        .Transaction({Action(), Assignment()}, {Action(), Assignment()})
        .ResponseCodes({rc::InvalidSelection, rc::InWriteProtectMode, rc::DiActionInvalid, rc::DiAssignmentOutOfRangeCode9});
}

}  // namespace qz::component::cmds
