// Builders of the device commands 192 and 193: write and read how the device polls two external
// HART devices.
#include <vector>

#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace polling_setup_commands {
namespace {

// Polling control, polled variable and tag of each external device, then what the device answers.
std::vector<DataItem> Setup(const DataItem& last) {
    return {Var(u"poll_ctrl_1"), Var(u"poll_var_1"), Var(u"xmtr_tag_1"), Var(u"poll_ctrl_2"),
            Var(u"poll_var_2"),  Var(u"xmtr_tag_2"), last};
}

// The polling type "Unknown", which a write always sends.
constexpr int16_t PollTypeUnknown = 252;

}  // namespace
}  // namespace polling_setup_commands

void write_polling_setup_params(CmdBuilder& c) {
    namespace ps = polling_setup_commands;
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, command_numbers::kWritePollingSetup, OPERATION_WRITE)
        .Transaction(ps::Setup(Constant(ps::PollTypeUnknown)), ps::Setup(Var(u"poll_type_code")))
        .ResponseCodes({rc::InvalidSelection, rc::TooFewDataBytes, rc::InWriteProtectMode});
}

void read_polling_setup_params(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadPollingSetup, OPERATION_READ)
        .Transaction({}, polling_setup_commands::Setup(Var(u"poll_type_code")))
        .ResponseCodes({});
}

}  // namespace qz::component::cmds
