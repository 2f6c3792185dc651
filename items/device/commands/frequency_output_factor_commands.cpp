// Builders of the device commands 135 and 136: write and read the scaling of the frequency output,
// whose factors and unit are those of the quantity assigned to TV when the command is built.
#include <vector>

#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace frequency_output_factor_commands {
namespace {

// The scaling method, the TV's frequency factors and unit, and the polarity; the five TV members
// stand on consecutive lines of the command file from firstLine on, the unit's with the bits 0xFF.
std::vector<DataItem> Scaling(int firstLine) {
    auto tv = [&](int offset, std::u16string_view member) {
        return ArrayMember(u"dynamic_variables", int16_t(3), member,
                           CommandFileAt(firstLine + offset, 56));
    };
    return {Var(u"fo_scaling_method"), tv(0, u"HZFREQ"),      Masked(tv(1, u"DIGITAL_UNITS"), 0xFF),
            tv(2, u"HZRATE"),          tv(3, u"PULSES_UNIT"), tv(4, u"UNITS_PULSE"),
            Var(u"fo_polarity")};
}

}  // namespace
}  // namespace frequency_output_factor_commands

void write_frequency_output_factors(CmdBuilder& c) {
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, command_numbers::kWriteFrequencyOutputFactors, OPERATION_WRITE)
        .Transaction(frequency_output_factor_commands::Scaling(234), frequency_output_factor_commands::Scaling(245))
        .ResponseCodes({rc::InvalidSelection, rc::TooFewDataBytes, rc::InWriteProtectMode, rc::FrequencyOutOfRange,
                        rc::FlowRateFactorOutOfRange, rc::PulsesPerUnitOutOfRange, rc::UnitsPerPulseOutOfRange,
                        rc::InvalidPolarity, rc::ModeOutOfRange});
}

void read_frequency_output_factors(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadFrequencyOutputFactors, OPERATION_READ)
        .Transaction({}, frequency_output_factor_commands::Scaling(283))
        .ResponseCodes({});
}

}  // namespace qz::component::cmds
