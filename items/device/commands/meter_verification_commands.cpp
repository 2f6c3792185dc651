// Builders of the device commands 245, 246 and 166: the control values of meter verification
// written, and read with the algorithm's progress, state and results, or with the data set that
// mv_dataset_index selects.
#include <string>
#include <string_view>
#include <vector>

#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace meter_verification_commands {
namespace {

constexpr device_command_form::IndexedArray kDatasets{u"dataset", u"mv_dataset_index"};
constexpr int DatasetColumn = 39;

// The control values, in the order of every command.
std::vector<DataItem> Control() {
    return {Var(u"enable_meter_verification"), Var(u"output_state_meter_verification"), Var(u"stiffness_limit_set_point")};
}

// The control values, then progress, state, abort information, counter and the stiffness flags.
std::vector<DataItem> State() {
    std::vector<DataItem> items = Control();
    items.insert(items.end(), {Var(u"algorithm_progress"), Var(u"current_algorithm_state"), Var(u"abort_code"),
                               Var(u"algorithm_state_at_abort"), Var(u"validation_counter"),
                               Var(u"LPO_stiffness_out_of_limits"), Var(u"RPO_stiffness_out_of_limits")});
    return items;
}

// The identifiers of the five measurements of one group, each "<prefix><measurement><suffix>".
void Measurements(std::vector<std::u16string>& names, std::u16string_view prefix, std::u16string_view suffix) {
    for (std::u16string_view m : {u"LPO_stiffness", u"RPO_stiffness", u"damping", u"LPO_mass", u"RPO_mass"})
        names.push_back(std::u16string(prefix) + std::u16string(m) + std::u16string(suffix));
}

}  // namespace
}  // namespace meter_verification_commands

void write_meter_verification_data(CmdBuilder& c) {
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, command_numbers::kWriteVerificationData, OPERATION_WRITE)
        .WriteBlock(meter_verification_commands::Control())
        .ResponseCodes({rc::InWriteProtectMode, rc::EnableFcfVerificationOutOfRange, rc::OutputStateOutOfRange,
                        rc::StiffnessLimitSetPointOutOfRange});
}

// The state, then the current means and standard deviations and the factory calibration means with
// air and with water.
void read_meter_verification_data(CmdBuilder& c) {
    namespace mv = meter_verification_commands;
    std::vector<DataItem> reply = mv::State();
    // The data items name these strings: all made before the first is named.
    std::vector<std::u16string> names;
    mv::Measurements(names, u"current_", u"_mean");
    mv::Measurements(names, u"current_", u"_std_dev");
    mv::Measurements(names, u"", u"_fact_cali_air_mean");
    mv::Measurements(names, u"", u"_fact_cali_water_mean");
    for (const std::u16string& name : names) reply.push_back(Var(name));
    device_command_form::DeviceCommand(c, command_numbers::kReadVerificationData, OPERATION_READ).ReadBlock(reply).ResponseCodes({});
}

// The echoed index, the state, then the five members of the selected data set; code 6 names the
// data set here.
void read_meter_verification_indexed_data(CmdBuilder& c) {
    namespace rc = device_command_texts;
    namespace mv = meter_verification_commands;
    std::vector<DataItem> reply = mv::State();
    reply.insert(reply.begin(), mv::kDatasets.Index());
    int line = 2842;
    for (std::u16string_view member : {u"LPO_STIFFNESS", u"RPO_STIFFNESS", u"DAMPING", u"LPO_MASS", u"RPO_MASS"})
        reply.push_back(mv::kDatasets.Member(member, line++, mv::DatasetColumn));
    const DataItem request[] = {mv::kDatasets.Index()};
    device_command_form::DeviceCommand(c, command_numbers::kReadVerificationIndexedData, OPERATION_READ).Transaction(request, reply).ResponseCodes({rc::DatasetOutOfRange});
}

}  // namespace qz::component::cmds
