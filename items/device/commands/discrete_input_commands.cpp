// Builders of the device commands 147 to 149: polarity and state of the discrete input chosen by
// di_index.
#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace discrete_input_commands {
namespace {

// Ties the array di_setup to its index variable di_index, so that the three builders below take
// both the index item and the member items from one description. Each builder puts the index first
// in the request and again first in the reply, ahead of the member concerned, which ties the
// returned value to the chosen input. The two reads send the index alone; the write sends the new
// polarity after it.
constexpr device_command_form::IndexedArray kInputs{u"di_setup", u"di_index"};

}  // namespace
}  // namespace discrete_input_commands

void read_discrete_input_assignment(CmdBuilder& c) {
    namespace rc = device_command_texts;
    const auto& in = discrete_input_commands::kInputs;
    device_command_form::DeviceCommand(c, command_numbers::kReadDiscreteInputAssignment, OPERATION_READ)
        .Transaction({in.Index()}, {in.Index(), in.Member(u"POLARITY", 486, 29)})
        .ResponseCodes({rc::DiIndexOutOfRange});
}

void write_discrete_input_assignment(CmdBuilder& c) {
    namespace rc = device_command_texts;
    const auto& in = discrete_input_commands::kInputs;
    // POLARITY is referenced twice with different numbers, 507 in the request and 513 in the
    // reply, so the two lists are built separately instead of sharing one.
    device_command_form::DeviceCommand(c, command_numbers::kWriteDiscreteInputAssignment, OPERATION_WRITE)
        .Transaction({in.Index(), in.Member(u"POLARITY", 507, 29)}, {in.Index(), in.Member(u"POLARITY", 513, 29)})
        .ResponseCodes({rc::InvalidSelection, rc::InWriteProtectMode, rc::DiIndexOutOfRange, rc::DiAssignmentOutOfRange,
                        rc::DiPolarityOutOfRange});
}

void read_discrete_input_state(CmdBuilder& c) {
    namespace rc = device_command_texts;
    const auto& in = discrete_input_commands::kInputs;
    device_command_form::DeviceCommand(c, command_numbers::kReadDiscreteInputState, OPERATION_READ)
        .Transaction({in.Index()}, {in.Index(), in.Member(u"DISCRETE_STATE", 545, 74)})
        .ResponseCodes({rc::DiIndexOutOfRange, rc::DiDisabled});
}

}  // namespace qz::component::cmds
