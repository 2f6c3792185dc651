// Builders of the common-practice commands 107, 108 and 109: the burst variables, option and mode.
#include "items/library/command_numbers.h"
#include "items/library/commands/common_items.h"

namespace qz::component::cmds {

namespace burst_commands {
namespace {

// The codes of the three burst commands.
void BurstResponseCodes(CmdBuilder& c) {
    c.ResponseCodes({texts::NoSpecificError, texts::InvalidSelection, texts::TooFewDataBytes,
                     texts::FieldDeviceSpecificError, texts::InWriteProtectMode, texts::AccessRestricted});
}

// One burst setting written and received back after the status items.
void BurstSetting(CmdBuilder& c, CommandNumber number, std::u16string_view setting) {
    c.Number(number);
    c.Operation(OPERATION_WRITE);
    c.Transaction(0, {Var(setting)}, {Var(u"response_code"), Var(u"device_status"), Var(setting)});
    BurstResponseCodes(c);
}

}  // namespace
}  // namespace burst_commands

void write_burst_transmitter_variables(CmdBuilder& c) {
    c.Number(command_numbers::kWriteBurstVariables);
    c.Operation(OPERATION_WRITE);
    c.Transaction(0,
                  {Var(u"burst_variable_code_1"), Var(u"burst_variable_code_2"), Var(u"burst_variable_code_3"),
                   Var(u"burst_variable_code_4")},
                  {Var(u"response_code"), Var(u"device_status"), Var(u"burst_variable_code_1"),
                   Var(u"burst_variable_code_2"), Var(u"burst_variable_code_3"), Var(u"burst_variable_code_4")});
    burst_commands::BurstResponseCodes(c);
}

void write_burst_command_number(CmdBuilder& c) { burst_commands::BurstSetting(c, command_numbers::kWriteBurstCommandNumber, u"burst_command_number"); }

void burst_mode_control(CmdBuilder& c) { burst_commands::BurstSetting(c, command_numbers::kBurstModeControl, u"burst_mode_select"); }

}  // namespace qz::component::cmds
