// The simulation setup menu: the overall switch, the three methods that write the simulation
// parameters, and the five parameters of mass flow, temperature and density, shown read only.
#include "items/builders.h"
#include "items/engine/menu_builder.h"

namespace qz::component::menus {

// Fills one menu of nineteen rows in a fixed order: one switch, three methods and fifteen
// parameters. The parameters can be seen but not edited in place, so changes to them go through
// the method rows above them.
void setup_simulation_mode(MenuBuilder& m) {
    // A short local name for the qualifier that all fifteen parameter rows share; the switch
    // deliberately does not use it.
    constexpr MenuQualifiers Shown = MenuQualifiers::DisplayValueReadOnly;
    // Adjacent literals are joined at compile time, so Label receives one string with the tags
    // inside it.
    m.Label(u"Setup simulation mode" u"|de|Einstellung Simulations Modus" u"|fr|Paramétrage du mode de simulation");
    // The spelling of the names is uneven and must be kept: mass flow has one underscore before
    // Simulation_Mode, temperature and density have two, and the density names start with
    // vDensity.
    m.Entries({VariableRow(u"varEnable_Simulation_Mode", MenuQualifiers::DisplayValue),
               MethodRow(u"write_simulation_params_massflow"),
               MethodRow(u"write_simulation_params_temp"),
               MethodRow(u"write_simulation_params_Density"),
               VariableRow(u"varMass_Flow_Simulation_Mode", Shown),
               VariableRow(u"varMass_Flow_Fixed_Value", Shown),
               VariableRow(u"varMass_Flow_Minimum_Amplitude_of_waveform", Shown),
               VariableRow(u"varMass_Flow_Maximum_Amplitude_of_waveform", Shown),
               VariableRow(u"varMass_Flow_period_of_waveform", Shown),
               VariableRow(u"varTemperature__Simulation_Mode", Shown),
               VariableRow(u"varTemperature_Fixed_Value", Shown),
               VariableRow(u"varTemperature_Minimum_Amplitude_of_waveform", Shown),
               VariableRow(u"varTemperature_Maximum_Amplitude_of_waveform", Shown),
               VariableRow(u"varTemperature_period_of_waveform", Shown),
               VariableRow(u"vDensity__Simulation_Mode", Shown),
               VariableRow(u"vDensity_Fixed_Value", Shown),
               VariableRow(u"vDensity_Minimum_Amplitude_of_waveform", Shown),
               VariableRow(u"vDensity_Maximum_Amplitude_of_waveform", Shown),
               VariableRow(u"vDensity_period_of_waveform", Shown)});
}

}  // namespace qz::component::menus
