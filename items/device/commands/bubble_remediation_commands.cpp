// Builders of the device commands 206 and 207: the four settings of the transient bubble
// remediation, read and written as one block.
#include <vector>

#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace bubble_remediation_commands {
namespace {

std::vector<DataItem> Settings() {
    return {Var(u"varEnable_TBR"), Var(u"varTBR_Threshold"), Var(u"varTBR_Timeout"), Var(u"varTBR_Last_Measured_Value")};
}

}  // namespace
}  // namespace bubble_remediation_commands

void write_TRANSIENT_BUBBLE_REMEDIATION_PARAMETERS(CmdBuilder& c) {
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, command_numbers::kWriteBubbleRemediation, OPERATION_WRITE)
        .WriteBlock(bubble_remediation_commands::Settings())
        .ResponseCodes({rc::InWriteProtectMode, rc::ThresholdOutOfRange, rc::TimeoutOutOfRange, rc::SamplePositionOutOfRange});
}

void read_TRANSIENT_BUBBLE_REMEDIATION_PARAMETERS(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadBubbleRemediation, OPERATION_READ).ReadBlock(bubble_remediation_commands::Settings()).ResponseCodes({});
}

}  // namespace qz::component::cmds
