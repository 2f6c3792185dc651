// Builders of the device commands 180, 181 and 197: write and read the fault code, fault level and
// fault timeout of the output that fault_index selects, and read the present frequency.
#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace fault_output_commands {
namespace {

// Ties the array fault_setup to its index variable fault_index for the write and the read of the
// fault settings. Both commands send the index first and get it back first, followed by
// FAULT_CODE, FAULT_VAL and the timeout. The frequency read at the end stands apart: it uses
// neither the array nor the index.
constexpr device_command_form::IndexedArray kFaultSetup{u"fault_setup", u"fault_index"};

}  // namespace
}  // namespace fault_output_commands

void write_fault_output_params(CmdBuilder& c) {
    namespace rc = device_command_texts;
    const auto& out = fault_output_commands::kFaultSetup;
    // LMV_fault_timeout is a plain variable, not a member of fault_setup, so fault_index does not
    // select it. Whichever output is written, the same timeout variable goes out with it and takes
    // the value in the reply.
    device_command_form::DeviceCommand(c, command_numbers::kWriteFaultOutputParams, OPERATION_WRITE)
        .Transaction({out.Index(), out.Member(u"FAULT_CODE", 1048, 58), out.Member(u"FAULT_VAL", 1049, 58),
                      Var(u"LMV_fault_timeout")},
                     {out.Index(), out.Member(u"FAULT_CODE", 1056, 58), out.Member(u"FAULT_VAL", 1057, 58),
                      Var(u"LMV_fault_timeout")})
        .ResponseCodes({rc::InvalidSelection, rc::TooFewDataBytes, rc::InWriteProtectMode,
                        rc::AnalogFaultLevelOutOfRange, rc::FaultTimeoutOutOfRange, rc::InvalidOutputCode});
}

void read_fault_output_params(CmdBuilder& c) {
    const auto& out = fault_output_commands::kFaultSetup;
    // The reply has the same four items as the write's, so a read for another index replaces the
    // timeout held from the previous one, while the code and level land in that index's own
    // element.
    device_command_form::DeviceCommand(c, command_numbers::kReadFaultOutputParams, OPERATION_READ)
        .Transaction({out.Index()}, {out.Index(), out.Member(u"FAULT_CODE", 1089, 58),
                                     out.Member(u"FAULT_VAL", 1090, 58), Var(u"LMV_fault_timeout")})
        .ResponseCodes({});
}

void read_present_freq(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadPresentFrequency, OPERATION_READ).Transaction({}, {Var(u"rt_freq")}).ResponseCodes({});
}

}  // namespace qz::component::cmds
