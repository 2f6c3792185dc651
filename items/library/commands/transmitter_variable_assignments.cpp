// Builders of the common-practice commands 50 and 51: which device variables stand as PV, SV, TV and QV.
#include "items/library/command_numbers.h"
#include "items/library/commands/common_items.h"

namespace qz::component::cmds {

// Describes the read and the write of the four variable codes that stand as PV, SV, TV and QV.
// Both replies carry the codes in that order after the status items, and the order is what ties a
// code to its place.
void read_transmitter_variable_assignments(CmdBuilder& c) {
    c.Number(command_numbers::kReadAssignments);
    c.Operation(OPERATION_READ);
    c.Transaction(0, {},
                  {Var(u"response_code"), Var(u"device_status"), Var(u"primary_variable_code"),
                   Var(u"secondary_variable_code"), Var(u"tertiary_variable_code"), Var(u"fourth_variable_code")});
    c.ResponseCodes({texts::NoSpecificError, texts::FieldDeviceSpecificError, texts::AccessRestricted});
}

void write_transmitter_variable_assignments(CmdBuilder& c) {
    c.Number(command_numbers::kWriteAssignments);
    c.Operation(OPERATION_WRITE);
    // The four codes go out together, so changing one assignment means sending the other three as
    // well.
    c.Transaction(0,
                  {Var(u"primary_variable_code"), Var(u"secondary_variable_code"), Var(u"tertiary_variable_code"),
                   Var(u"fourth_variable_code")},
                  {Var(u"response_code"), Var(u"device_status"), Var(u"primary_variable_code"),
                   Var(u"secondary_variable_code"), Var(u"tertiary_variable_code"), Var(u"fourth_variable_code")});
    // Codes 2, 5 and 7 come on top of the read's three, since this command sends data and changes
    // the device.
    c.ResponseCodes({texts::NoSpecificError, texts::InvalidSelection, texts::TooFewDataBytes,
                     texts::FieldDeviceSpecificError, texts::InWriteProtectMode, texts::AccessRestricted});
}

}  // namespace qz::component::cmds
