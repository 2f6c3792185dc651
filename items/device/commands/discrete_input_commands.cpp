// Builders of the device commands 147 to 149: polarity and state of the discrete input chosen by
// di_index.
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace discrete_input_commands {
namespace {

// di_index, which chooses the input.
DataItem Index() { return device_command_form::IndexItem(u"di_index"); }

// di_setup[di_index].MEMBER at its line and column.
DataItem Setup(std::u16string_view member, int line, int column) {
    return device_command_form::IndexedMember(u"di_setup", u"di_index", member, line, column);
}

}  // namespace
}  // namespace discrete_input_commands

void read_discrete_input_assignment(CmdBuilder& c) {
    using discrete_input_commands::Index;
    using discrete_input_commands::Setup;
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, 147, OPERATION_READ)
        .Transaction({Index()}, {Index(), Setup(u"POLARITY", 486, 29)})
        .ResponseCodes({rc::DiIndexOutOfRange});
}

void write_discrete_input_assignment(CmdBuilder& c) {
    using discrete_input_commands::Index;
    using discrete_input_commands::Setup;
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, 148, OPERATION_WRITE)
        .Transaction({Index(), Setup(u"POLARITY", 507, 29)}, {Index(), Setup(u"POLARITY", 513, 29)})
        .ResponseCodes({rc::InvalidSelection, rc::InWriteProtectMode, rc::DiIndexOutOfRange, rc::DiAssignmentOutOfRange,
                        rc::DiPolarityOutOfRange});
}

void read_discrete_input_state(CmdBuilder& c) {
    using discrete_input_commands::Index;
    using discrete_input_commands::Setup;
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, 149, OPERATION_READ)
        .Transaction({Index()}, {Index(), Setup(u"DISCRETE_STATE", 545, 74)})
        .ResponseCodes({rc::DiIndexOutOfRange, rc::DiDisabled});
}

}  // namespace qz::component::cmds
