// Builder of the device command 230: the word of installed options and the engineered-to-order number.
#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {

// The same response codes as the discrete-input assignment read.
void read_feature_key(CmdBuilder& c) {
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, command_numbers::kReadFeatureKey, OPERATION_READ)
        .Transaction({}, {Var(u"feature_key"), Var(u"CEQ_Number")})
        .ResponseCodes({rc::DiIndexOutOfRange});
}

}  // namespace qz::component::cmds
