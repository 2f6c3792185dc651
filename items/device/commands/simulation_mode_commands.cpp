// Builders of the device commands 243 and 244: the simulation of mass flow, temperature and density
// written and read as one block.
#include <vector>

#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace simulation_mode_commands {
namespace {

// The enable, then per quantity its mode, fixed value, minimum and maximum amplitude and period.
std::vector<DataItem> Simulation() {
    return {Var(u"varEnable_Simulation_Mode"),
            Var(u"varMass_Flow_Simulation_Mode"), Var(u"varMass_Flow_Fixed_Value"),
            Var(u"varMass_Flow_Minimum_Amplitude_of_waveform"), Var(u"varMass_Flow_Maximum_Amplitude_of_waveform"),
            Var(u"varMass_Flow_period_of_waveform"),
            Var(u"varTemperature__Simulation_Mode"), Var(u"varTemperature_Fixed_Value"),
            Var(u"varTemperature_Minimum_Amplitude_of_waveform"), Var(u"varTemperature_Maximum_Amplitude_of_waveform"),
            Var(u"varTemperature_period_of_waveform"),
            Var(u"vDensity__Simulation_Mode"), Var(u"vDensity_Fixed_Value"),
            Var(u"vDensity_Minimum_Amplitude_of_waveform"), Var(u"vDensity_Maximum_Amplitude_of_waveform"),
            Var(u"vDensity_period_of_waveform")};
}

}  // namespace
}  // namespace simulation_mode_commands

void write_SIMULATION_MODE_PARAMETERS(CmdBuilder& c) {
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, command_numbers::kWriteSimulationModeParameters, OPERATION_WRITE)
        .WriteBlock(simulation_mode_commands::Simulation())
        .WriteResponseCodes({rc::SimulationModeOutOfRange, rc::FixedValueOutOfRange, rc::MinimumAmplitudeOutOfRange,
                             rc::MaximumAmplitudeOutOfRange, rc::PeriodOutOfRange});
}

void read_SIMULATION_MODE_PARAMETERS(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadSimulationModeParameters, OPERATION_READ).ReadBlock(simulation_mode_commands::Simulation()).ResponseCodes({});
}

}  // namespace qz::component::cmds
