// Builders of the device commands 171 to 174: state, assignment, polarity and fault indication of the
// discrete output chosen by do_index, and its fixed state.
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace discrete_output_commands {
namespace {

// do_index, which chooses the output.
DataItem Index() { return device_command_form::IndexItem(u"do_index"); }

// do_setup[do_index].MEMBER at its line and column.
DataItem Setup(std::u16string_view member, int line, int column) {
    return device_command_form::IndexedMember(u"do_setup", u"do_index", member, line, column);
}

}  // namespace
}  // namespace discrete_output_commands

void read_discrete_output_state(CmdBuilder& c) {
    using discrete_output_commands::Index;
    using discrete_output_commands::Setup;
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, 171, OPERATION_READ)
        .Transaction({Index()}, {Index(), Setup(u"DISCRETE_STATE", 825, 74)})
        .ResponseCodes({rc::DoIndexOutOfRange});
}

void write_discrete_output_assignment(CmdBuilder& c) {
    using discrete_output_commands::Index;
    using discrete_output_commands::Setup;
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, 172, OPERATION_WRITE)
        .Transaction({Index(), Setup(u"ASSIGNMENT", 847, 52), Setup(u"POLARITY", 848, 52), Setup(u"FAULT", 849, 52)},
                     {Index(), Setup(u"ASSIGNMENT", 855, 52), Setup(u"POLARITY", 856, 52), Setup(u"FAULT", 857, 52)})
        .ResponseCodes({rc::InvalidSelection, rc::InWriteProtectMode, rc::DoIndexOutOfRange, rc::DoPolarityOutOfRange,
                        rc::FaultIndicationInvalid});
}

void read_discrete_output_assignment(CmdBuilder& c) {
    using discrete_output_commands::Index;
    using discrete_output_commands::Setup;
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, 173, OPERATION_READ)
        .Transaction({Index()},
                     {Index(), Setup(u"ASSIGNMENT", 889, 52), Setup(u"POLARITY", 890, 52), Setup(u"FAULT", 891, 52)})
        .ResponseCodes({rc::DoIndexOutOfRange});
}

void enter_fixed_do_mode(CmdBuilder& c) {
    using discrete_output_commands::Index;
    using discrete_output_commands::Setup;
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, 174, OPERATION_COMMAND)
        .Transaction({Index(), Setup(u"DISCRETE_STATE", 914, 66)}, {Index(), Setup(u"DISCRETE_STATE", 919, 74)})
        .ResponseCodes({rc::InvalidSelection, rc::InWriteProtectMode, rc::DoIndexOutOfRange, rc::DoStateOutOfRange,
                        rc::DoDisabled});
}

}  // namespace qz::component::cmds
