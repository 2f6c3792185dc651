// Builders of the device commands 145 and 146: fix the frequency output, control the totals.
#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {

// Both commands send a single variable and name the same variable in the reply, so the value the
// device returns lands where the sent one was held.
void enter_fixed_freq_mode(CmdBuilder& c) {
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, command_numbers::kFixFrequency, OPERATION_COMMAND)
        .Transaction({Var(u"fixfreq")}, {Var(u"fixfreq")})
        .ResponseCodes({rc::ValueTooHigh, rc::ValueTooLow, rc::TooFewDataBytes, rc::InWriteProtectMode, rc::FoDisabled});
}

void zov_totalizer_control(CmdBuilder& c) {
    namespace rc = device_command_texts;
    // What is to be done with the totals is told by the value of totctl, so one command number
    // serves every action it can name.
    device_command_form::DeviceCommand(c, command_numbers::kTotalizerControl, OPERATION_COMMAND)
        .Transaction({Var(u"totctl")}, {Var(u"totctl")})
        .ResponseCodes({rc::InvalidSelection, rc::TooFewDataBytes});
}

}  // namespace qz::component::cmds
