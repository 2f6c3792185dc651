// Builders of the device commands 210 and 211: read and write the assignment and power source of
// output channels A and B; the constant 252 stands where a channel C would.
#include <vector>

#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace output_channel_setup_commands {
namespace {

constexpr int16_t kNoChannel = 252;

std::vector<DataItem> Channels() {
    return {Var(u"chan_a"),       Var(u"chan_b"),       Constant(kNoChannel),
            Var(u"chan_a_power"), Var(u"chan_b_power"), Constant(kNoChannel)};
}

}  // namespace
}  // namespace output_channel_setup_commands

void read_output_channel_setup(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadChannels, OPERATION_READ)
        .ReadBlock(output_channel_setup_commands::Channels())
        .ResponseCodes({});
}

void write_output_channel_setup(CmdBuilder& c) {
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, command_numbers::kWriteChannels, OPERATION_WRITE)
        .WriteBlock(output_channel_setup_commands::Channels())
        .WriteResponseCodes({rc::InvalidChannelAAssignment, rc::InvalidChannelBAssignment, rc::InvalidChannelCAssignment,
                             rc::InvalidChannelAPowerAssignment, rc::InvalidChannelBPowerAssignment,
                             rc::InvalidChannelCPowerAssignment, rc::InvalidChannelBAndCCombination});
}

}  // namespace qz::component::cmds
