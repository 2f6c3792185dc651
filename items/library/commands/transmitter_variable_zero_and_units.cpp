// Builders of the common-practice commands 52 and 53: zero and units of a device variable chosen by code.
#include "items/library/command_numbers.h"
#include "items/library/commands/common_items.h"

namespace qz::component::cmds {

// Describes two commands on a device variable that the request names by transmitter_variable_code.
// The zero command needs just that code, so it is sent plain; the units command marks it INFO and
// INDEX, because the DIGITAL_UNITS item after it is looked up through it.
void set_transmitter_variable_zero(CmdBuilder& c) {
    c.Number(command_numbers::kSetZero);
    c.Operation(OPERATION_COMMAND);
    c.Transaction(0, {Var(u"transmitter_variable_code")},
                  {Var(u"response_code"), Var(u"device_status"), Var(u"transmitter_variable_code")});
    c.ResponseCodes({texts::NoSpecificError, texts::InvalidSelection, texts::TooFewDataBytes,
                     texts::FieldDeviceSpecificError, texts::InWriteProtectMode, texts::AppliedProcessTooHigh,
                     texts::AppliedProcessTooLow, texts::AccessRestricted});
}

void write_transmitter_variable_units(CmdBuilder& c) {
    c.Number(command_numbers::kWriteTransmitterVariableUnits);
    c.Operation(OPERATION_WRITE);
    c.Transaction(0,
                  {InfoIndex(Var(u"transmitter_variable_code")),
                   DeviceVariableMember(u"transmitter_variable_code", u"DIGITAL_UNITS", 1425, 74)},
                  {Var(u"response_code"), Var(u"device_status"), InfoIndex(Var(u"transmitter_variable_code")),
                   DeviceVariableMember(u"transmitter_variable_code", u"DIGITAL_UNITS", 1431, 74)});
    // A wrong variable code and a wrong unit have rows of their own, 11 and 12, where the zero
    // command answers a wrong selection with code 2.
    c.ResponseCodes({texts::NoSpecificError, texts::TooFewDataBytes, texts::FieldDeviceSpecificError,
                     texts::InWriteProtectMode, texts::InvalidDeviceVariableCode, texts::InvalidUnit,
                     texts::AccessRestricted});
}

}  // namespace qz::component::cmds
