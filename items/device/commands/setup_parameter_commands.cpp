// Builders of the device commands 131, 132 and 134: read the setup parameters and the flow
// calibration factor, write the flow direction.
#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {

void read_static_data_setup_parameters(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadSetupParameters, OPERATION_READ)
        .Transaction({}, {Var(u"met_direct"), Var(u"slughi"), Var(u"sluglo"), Var(u"output_opt_brd"),
                          Var(u"slug_duration"), Var(u"dens_digital_cutoff"), Info(Var(u"dens_digital_units", 0xFF))})
        .ResponseCodes({});
}

// Transaction 0 answers with flocal, transaction 1 with fcf.
void read_flocal_number(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadFlowCalNumber, OPERATION_READ)
        .Transaction({}, {Var(u"flocal")})
        .Transaction({}, {Var(u"fcf")})
        .ResponseCodes({});
}

void write_direction_configuration(CmdBuilder& c) {
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, command_numbers::kWriteDirectionConfiguration, OPERATION_WRITE)
        .Transaction({Var(u"met_direct")}, {Var(u"met_direct")})
        .ResponseCodes({rc::InvalidSelection, rc::TooFewDataBytes, rc::InWriteProtectMode});
}

}  // namespace qz::component::cmds
