// Builder of the device command 186: one entry of the alarm log, the one history_index selects,
// landing in that entry's elements of the four alarm-log arrays.
#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {

void read_alarm_log(CmdBuilder& c) {
    namespace rc = device_command_texts;
    using device_command_form::IndexedArray;
    device_command_form::DeviceCommand(c, command_numbers::kReadAlarmLog, OPERATION_READ)
        .Transaction({IndexedArray{u"history_information", u"history_index"}.Index()},
                     {IndexedArray{u"history_information", u"history_index"}.Element(2252, 48),
                      IndexedArray{u"alarm_integer_information", u"history_index"}.Element(2253, 54),
                      IndexedArray{u"Status_Change_information", u"history_index"}.Element(2254, 54),
                      IndexedArray{u"Timestamp_of_status_change_information", u"history_index"}.Element(2255, 67)})
        .ResponseCodes({rc::AlarmNumberInvalid});
}

}  // namespace qz::component::cmds
