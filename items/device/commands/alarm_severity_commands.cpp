// Builders of the device commands 182 and 183: the severity of the alarm that alarm_integer selects,
// written, or read with the alarm's status, count and last posted and cleared times.
#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {

void write_alarm_severity(CmdBuilder& c) {
    namespace rc = device_command_texts;
    const DataItem alarm = Info(Var(u"alarm_integer"));
    device_command_form::DeviceCommand(c, command_numbers::kWriteAlarmSeverity, OPERATION_WRITE)
        .Transaction({alarm, Var(u"alarm_severity")}, {alarm, Var(u"alarm_severity")})
        .ResponseCodes({rc::InvalidSelection, rc::TooFewDataBytes, rc::InWriteProtectMode, rc::AlarmNumberInvalid,
                        rc::AlarmSeverityInvalid});
}

// The echoed alarm number carries no qualifier.
void read_alarm_severity(CmdBuilder& c) {
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, command_numbers::kReadAlarmSeverity, OPERATION_READ)
        .Transaction({Info(Var(u"alarm_integer"))},
                     {Var(u"alarm_integer"), Var(u"alarm_severity"), Var(u"Alarm_Status"), Var(u"varCount"),
                      Var(u"Last_Posted"), Var(u"Last_Cleared")})
        .ResponseCodes({rc::AlarmNumberInvalid});
}

}  // namespace qz::component::cmds
