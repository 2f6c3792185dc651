// Builders of the device commands 237 to 240: the variable code, and the type, setpoints and setpoint
// units, of the discrete event that pc_index selects, reached through the comparator arrays.
#include <vector>

#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace process_comparator_commands {
namespace {

constexpr device_command_form::IndexedArray kParameters{u"pc_parameters", u"pc_index"};
constexpr device_command_form::IndexedArray kUnits{u"pc_units", u"pc_index"};
// The column of the references through pc_parameters and through pc_units.
constexpr int ParametersColumn = 57;
constexpr int UnitsColumn = 52;

// The variable code of the selected event, at a line of the command file.
DataItem VariableCode(int line) { return kParameters.Member(u"VARCODE", line, ParametersColumn); }

// Type, setpoint A, setpoint B and the setpoints' units, at four lines from the first given; the
// units with their mask.
std::vector<DataItem> Parameters(int firstLine, int32_t unitsMask) {
    return {kParameters.Member(u"TYPECODE", firstLine, ParametersColumn),
            kParameters.Member(u"SETPOINTA", firstLine + 1, ParametersColumn),
            kParameters.Member(u"SETPOINTB", firstLine + 2, ParametersColumn),
            kUnits.Member(u"SETPOINTUNITS", firstLine + 3, UnitsColumn, unitsMask)};
}

// pc_index, then the items.
std::vector<DataItem> Indexed(std::vector<DataItem> items) {
    items.insert(items.begin(), kParameters.Index());
    return items;
}

}  // namespace
}  // namespace process_comparator_commands

void write_process_comparator_variable_assignment(CmdBuilder& c) {
    namespace rc = device_command_texts;
    namespace pc = process_comparator_commands;
    device_command_form::DeviceCommand(c, command_numbers::kWriteComparatorAssignment, OPERATION_WRITE)
        .Transaction({pc::kParameters.Index(), pc::VariableCode(2112)}, {pc::kParameters.Index(), pc::VariableCode(2118)})
        .ResponseCodes({rc::InvalidSelection, rc::InWriteProtectMode, rc::DiscreteEventIndexOutOfRange,
                        rc::DiscreteEventPvCodeOutOfRange});
}

void read_process_comparator_variable_assignment(CmdBuilder& c) {
    namespace rc = device_command_texts;
    namespace pc = process_comparator_commands;
    device_command_form::DeviceCommand(c, command_numbers::kReadComparatorAssignment, OPERATION_READ)
        .Transaction({pc::kParameters.Index()}, {pc::kParameters.Index(), pc::VariableCode(2148)})
        .ResponseCodes({rc::InvalidSelection, rc::InWriteProtectMode, rc::DiscreteEventIndexOutOfRange});
}

// The units go out with mask 0xFF both ways.
void write_process_comparator_parameters(CmdBuilder& c) {
    namespace rc = device_command_texts;
    namespace pc = process_comparator_commands;
    const std::vector<DataItem> request = pc::Indexed(pc::Parameters(2172, 0xFF));
    const std::vector<DataItem> reply = pc::Indexed(pc::Parameters(2181, 0xFF));
    device_command_form::DeviceCommand(c, command_numbers::kWriteComparatorParameters, OPERATION_WRITE)
        .Transaction(request, reply)
        .ResponseCodes({rc::InWriteProtectMode, rc::DiscreteEventIndexOutOfRange, rc::DiscreteEventPvCodeOutOfRange,
                        rc::DiscreteEventActionOutOfRange, rc::DiscreteEventSetpointAOutOfRange,
                        rc::DiscreteEventSetpointBOutOfRange, rc::InvalidUnitCode14});
}

// The units come back without a mask.
void read_process_comparator_parameters(CmdBuilder& c) {
    namespace rc = device_command_texts;
    namespace pc = process_comparator_commands;
    const DataItem request[] = {pc::kParameters.Index()};
    const std::vector<DataItem> reply = pc::Indexed(pc::Parameters(2218, 0));
    device_command_form::DeviceCommand(c, command_numbers::kReadComparatorParameters, OPERATION_READ)
        .Transaction(request, reply)
        .ResponseCodes({rc::InvalidSelection, rc::InWriteProtectMode, rc::DiscreteEventIndexOutOfRange});
}

}  // namespace qz::component::cmds
