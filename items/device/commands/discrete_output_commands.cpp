// Builders of the device commands 171 to 174: state, assignment, polarity and fault indication of the
// discrete output chosen by do_index, and its fixed state.
#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace discrete_output_commands {
namespace {

// Ties the array do_setup to its index variable do_index for the four builders below. Every
// request starts with the index and every reply repeats it, so the values that follow belong to
// the output the index selects. The state read and the fixed-state command work on DISCRETE_STATE,
// while the assignment read and write carry ASSIGNMENT, POLARITY and FAULT in one fixed order.
constexpr device_command_form::IndexedArray kOutputs{u"do_setup", u"do_index"};

}  // namespace
}  // namespace discrete_output_commands

void read_discrete_output_state(CmdBuilder& c) {
    namespace rc = device_command_texts;
    const auto& out = discrete_output_commands::kOutputs;
    device_command_form::DeviceCommand(c, command_numbers::kReadDiscreteOutputState, OPERATION_READ)
        .Transaction({out.Index()}, {out.Index(), out.Member(u"DISCRETE_STATE", 825, 74)})
        .ResponseCodes({rc::DoIndexOutOfRange});
}

void write_discrete_output_assignment(CmdBuilder& c) {
    namespace rc = device_command_texts;
    const auto& out = discrete_output_commands::kOutputs;
    // The three settings go out together, so changing one of them also sends the present values of
    // the other two. The reply lists the same members in the same order under their own numbers:
    // 847 to 849 in the request become 855 to 857 in the reply.
    device_command_form::DeviceCommand(c, command_numbers::kWriteDiscreteOutputAssignment, OPERATION_WRITE)
        .Transaction({out.Index(), out.Member(u"ASSIGNMENT", 847, 52), out.Member(u"POLARITY", 848, 52),
                      out.Member(u"FAULT", 849, 52)},
                     {out.Index(), out.Member(u"ASSIGNMENT", 855, 52), out.Member(u"POLARITY", 856, 52),
                      out.Member(u"FAULT", 857, 52)})
        .ResponseCodes({rc::InvalidSelection, rc::InWriteProtectMode, rc::DoIndexOutOfRange, rc::DoPolarityOutOfRange,
                        rc::FaultIndicationInvalid});
}

void read_discrete_output_assignment(CmdBuilder& c) {
    namespace rc = device_command_texts;
    const auto& out = discrete_output_commands::kOutputs;
    // The order ASSIGNMENT, POLARITY, FAULT matches the write's reply; keep the two in step, since
    // the items are told apart by their place in the list.
    device_command_form::DeviceCommand(c, command_numbers::kReadDiscreteOutputAssignment, OPERATION_READ)
        .Transaction({out.Index()}, {out.Index(), out.Member(u"ASSIGNMENT", 889, 52), out.Member(u"POLARITY", 890, 52),
                                     out.Member(u"FAULT", 891, 52)})
        .ResponseCodes({rc::DoIndexOutOfRange});
}

void enter_fixed_do_mode(CmdBuilder& c) {
    namespace rc = device_command_texts;
    const auto& out = discrete_output_commands::kOutputs;
    // The state to hold is sent in DISCRETE_STATE, the same member that the state read fills, so
    // the reply overwrites it with the state the device returns.
    device_command_form::DeviceCommand(c, command_numbers::kFixDiscreteOutput, OPERATION_COMMAND)
        .Transaction({out.Index(), out.Member(u"DISCRETE_STATE", 914, 66)},
                     {out.Index(), out.Member(u"DISCRETE_STATE", 919, 74)})
        .ResponseCodes({rc::InvalidSelection, rc::InWriteProtectMode, rc::DoIndexOutOfRange, rc::DoStateOutOfRange,
                        rc::DoDisabled});
}

}  // namespace qz::component::cmds
