// Builders of the simulation settings: the overall switch and, for mass flow, temperature and
// density, the simulation mode, the fixed value and the waveform (minimum and maximum amplitude,
// period); all valid only while simulation is enabled, the flow and density values formatted by
// their quantity's upper sensor limit.
#include "items/builders.h"
#include "items/device/variables/disabled_enabled.h"
#include "items/device/variables/process_variable_family.h"

namespace qz::component::vars {
namespace simulation_variables {
namespace {

// Names the switch on which every mode and value below makes its validity depend, through
// SimulationMode and SimulationValue. It is plain text spelled like the builder
// varEnable_Simulation_Mode, so renaming that builder alone still compiles and leaves the
// conditions pointing at the old name.
constexpr std::u16string_view Switch = u"varEnable_Simulation_Mode";
// Being constexpr, the ladder can hold only the name of the limit, not its value. The number of
// decimals therefore depends on what the device reports for that limit, not on anything fixed
// here.
constexpr Format MassFlowLadder = Format::Ladder(u"mass_flow_upper_sensor_limit");
// The family:: qualifier is needed: a constant is already in scope within its own initializer, so
// a bare DensityLadder would refer to the one being declared.
constexpr Format DensityLadder = Format::Ladder(u"dens_upper_sensor_limit", family::DensityLadder);
// Temperature follows no sensor limit: one decimal is shown whatever the range, so 12.34 appears
// as 12.3.
constexpr Format TemperatureFormat = Format::Fixed(u".1f");

// A value's edit format: chosen like its display format (a ladder run anew), or the "%G" of the type.
enum class Edit { LikeDisplay, Default };

// A simulation mode: valid while simulation is enabled; Label, Help; Classes; the four modes;
// Handling.
void SimulationMode(VarBuilder& v, std::u16string_view label, std::u16string_view help, VarClass member) {
    // Validity hangs on the overall switch alone. The mode chosen below does not enter into it, so
    // the amplitudes stay valid even while the mode is 1, Fixed Value.
    v.ValidWhen(Switch, switches::Enabled);
    v.Label(label);
    v.Help(help);
    // The class is a parameter because the quantities differ: the mass flow mode passes
    // CLASS_DEVICE, the temperature and density modes CLASS_INPUT.
    v.Classes({member});
    // The argument equals the highest code added below, so a mode with code 4 would have to raise
    // it as well.
    v.EnumType(3);
    v.Enum(0, u"No Sim|de|Keine Simulation|fr|Pas de simulation");
    v.Enum(1, u"Fixed Value|de|Festwert|fr|Valeur fixe");
    v.Enum(2, u"Triangular Wave|de|Dreiecks Schwingung|fr|Onde triangulaire");
    v.Enum(3, u"Sine Wave|de|Sinus Schwingung|fr|Onde sinusoïdale");
    v.Handling(ReadWrite);
}

// A simulated value: valid while simulation is enabled; Label, Help; Classes DEVICE; Handling;
// float; DisplayFormat; EditFormat unless it stays "%G".
void SimulationValue(VarBuilder& v, std::u16string_view label, std::u16string_view help, const Format& display, Edit edit) {
    // The same condition as for the modes, set here once so that no fixed value, amplitude or
    // period can be built without it.
    v.ValidWhen(Switch, switches::Enabled);
    v.Label(label);
    v.Help(help);
    v.Classes({CLASS_DEVICE});
    v.Handling(ReadWrite);
    v.FloatType();
    v.DisplayFormat(display);
    // With Edit::Default no edit format is set and the type's "%G" stays in force. A temperature
    // of 12.34 is then displayed as 12.3 but still edited as 12.34, while LikeDisplay would cut
    // the edited text to the displayed decimals too.
    if (edit == Edit::LikeDisplay) v.EditFormat(display);
}

}  // namespace
}  // namespace simulation_variables

// The one variable of the group without a ValidWhen. Were it to depend on its own state, it would
// be invalid while disabled, just when it is needed to turn simulation on.
void varEnable_Simulation_Mode(VarBuilder& v) {
    v.Label(u"Simulation Mode|de|Simulations Modus|fr|Mode de simulation");
    v.Help(u"The state of the overall simulation mode|de|Status des gesamten Simulations Modus|fr|Etat du mode de simulation général");
    v.Classes({CLASS_DEVICE});
    // Takes the states from the shared helper; the conditions above compare with switches::Enabled
    // from the same namespace, so both sides agree on the code.
    switches::DisabledEnabledEnum(v);
    v.Handling(ReadWrite);
}

void varMass_Flow_Simulation_Mode(VarBuilder& v) {
    // Passes CLASS_DEVICE, unlike the temperature and density modes, so copying one of those calls
    // here would change the variable's class.
    simulation_variables::SimulationMode(v, u"Mass Flow Simulation Mode|de|Masse Durchfl Simulations Modus|fr|Mode de simulation Q masse",
                                         u"The type of Mass Flow Simulation|de|Die Art der Massedurchfluss Simulation|fr|Type de simulation du débit massique", CLASS_DEVICE);
}

void varMass_Flow_Fixed_Value(VarBuilder& v) {
    namespace s = simulation_variables;
    // The same ladder serves display and editing, so an entered flow keeps the decimals with which
    // it is shown.
    s::SimulationValue(v, u"Mass Flow Fixed Value|de|Masse Durchfl Festwert|fr|Valeur fixe Q masse",
                       u"Mass Flow Fixed Value|de|Massedurchfluss Festwert|fr|Valeur fixe du débit massique", s::MassFlowLadder, s::Edit::LikeDisplay);
}

void varMass_Flow_Minimum_Amplitude_of_waveform(VarBuilder& v) {
    namespace s = simulation_variables;
    // Nothing here compares the minimum with the maximum amplitude; the two are independent
    // variables that share only the switch and the ladder.
    s::SimulationValue(v, u"Mass Flow Minimum Amplitude of waveform|de|Masse Durchfl Min Amplitude der Schwingung|fr|Amplitude mini onde Q masse",
                       u"Mass Flow Minimum Amplitude of waveform|de|Massedurchfluss min Amplitude der Schwingung|fr|Amplitude minimum de l’onde de simulation du débit massique",
                       s::MassFlowLadder, s::Edit::LikeDisplay);
}

void varMass_Flow_Maximum_Amplitude_of_waveform(VarBuilder& v) {
    namespace s = simulation_variables;
    s::SimulationValue(v, u"Mass Flow Maximum Amplitude of waveform|de|Masse Durchfl Max Amplitude der Schwingung|fr|Amplitude maxi onde Q masse",
                       u"Mass Flow Maximum Amplitude of waveform|de|Massedurchfluss max Amplitude der Schwingung|fr|Amplitude maximum de l’onde de simulation du débit massique",
                       s::MassFlowLadder, s::Edit::LikeDisplay);
}

void varMass_Flow_period_of_waveform(VarBuilder& v) {
    namespace s = simulation_variables;
    // The period borrows the mass flow ladder for display only. Edit::Default leaves its entry in
    // "%G", so its decimals on entry do not follow the flow limit.
    s::SimulationValue(v, u"Mass Flow period of waveform|de|Masse Durchfl Periode der Schwingung|fr|Période onde Q masse",
                       u"Mass Flow period of waveform|de|Massedurchfluss Periode der Schwingung|fr|Période de l’onde de simulation du débit massique",
                       s::MassFlowLadder, s::Edit::Default);
}

void varTemperature__Simulation_Mode(VarBuilder& v) {
    simulation_variables::SimulationMode(v, u"Temperature  Simulation Mode|de|Temperatur Simulations Modus|fr|Mode de simulation Température",
                                         u"The type of Temperature Simulation|de|Art der Temperatur Simulation|fr|Type de simulation de la température", CLASS_INPUT);
}

void varTemperature_Fixed_Value(VarBuilder& v) {
    namespace s = simulation_variables;
    // All four temperature values use the fixed one-decimal format and pass Edit::Default, so
    // digits beyond the first decimal can be seen while editing though not in the display.
    s::SimulationValue(v, u"Temperature Fixed Value|de|Temperatur Festwert|fr|Valeur fixe température",
                       u"Temperature Fixed Value|de|Temperatur Festwert|fr|Valeur fixe de la température", s::TemperatureFormat, s::Edit::Default);
}

void varTemperature_Minimum_Amplitude_of_waveform(VarBuilder& v) {
    namespace s = simulation_variables;
    s::SimulationValue(v, u"Temperature Minimum Amplitude of waveform|de|Temperatur Min Amplitude der Schwingung|fr|Amplitude mini onde température",
                       u"Temperature Minimum Amplitude of waveform|de|Temperatur min Amplitude der Schwingung|fr|Amplitude minimum de l’onde de simulation de la température",
                       s::TemperatureFormat, s::Edit::Default);
}

void varTemperature_Maximum_Amplitude_of_waveform(VarBuilder& v) {
    namespace s = simulation_variables;
    s::SimulationValue(v, u"Temperature Maximum Amplitude of waveform|de|Temperatur Max Amplitude der Schwingung|fr|Amplitude maxi onde température",
                       u"Temperature Maximum Amplitude of waveform|de|Temperatur max Amplitude der Schwingung|fr|Amplitude maximum de l’onde de simulation de la température",
                       s::TemperatureFormat, s::Edit::Default);
}

void varTemperature_period_of_waveform(VarBuilder& v) {
    namespace s = simulation_variables;
    // With one decimal, a period of 0.04 is displayed as 0.0, although the edit format shows 0.04.
    s::SimulationValue(v, u"Temperature period of waveform|de|Temperatur Periode der Schwingung|fr|Période onde température",
                       u"Temperature period of waveform|de|Temperatur Periode der Schwingung|fr|Période de l’onde de simulation de la température",
                       s::TemperatureFormat, s::Edit::Default);
}

void vDensity__Simulation_Mode(VarBuilder& v) {
    simulation_variables::SimulationMode(v, u"Density  Simulation Mode|de|Dichte Simulations Modus|fr|Mode de simulation Masse vol",
                                         u"The type of Density  Simulation|de|Art der Dichte Simulation|fr|Type de simulation de la masse volumique", CLASS_INPUT);
}

void vDensity_Fixed_Value(VarBuilder& v) {
    namespace s = simulation_variables;
    // Uses the density ladder of this group, which is tied to dens_upper_sensor_limit; the mass
    // flow ladder would pick the decimals from the wrong quantity.
    s::SimulationValue(v, u"Density Fixed Value|de|Dichte Festwert|fr|Valeur fixe masse vol",
                       u"Density Fixed Value|de|Dichte Festwert|fr|Valeur fixe de la masse volumique", s::DensityLadder, s::Edit::LikeDisplay);
}

void vDensity_Minimum_Amplitude_of_waveform(VarBuilder& v) {
    namespace s = simulation_variables;
    s::SimulationValue(v, u"Density Minimum Amplitude of waveform|de|Dichte Min Amplitude der Schwingung|fr|Amplitude mini onde masse vol",
                       u"Density Minimum Amplitude of waveform|de|Dichte min Amplitude der Schwingung|fr|Amplitude minimum de l’onde de simulation de la masse volumique",
                       s::DensityLadder, s::Edit::LikeDisplay);
}

void vDensity_Maximum_Amplitude_of_waveform(VarBuilder& v) {
    namespace s = simulation_variables;
    s::SimulationValue(v, u"Density Maximum Amplitude of waveform|de|Dichte Max Amplitude der Schwingung|fr|Amplitude maxi onde masse vol",
                       u"Density Maximum Amplitude of waveform|de|Dichte max Amplitude der Schwingung|fr|Amplitude maximum de l’onde de simulation de la masse volumique",
                       s::DensityLadder, s::Edit::LikeDisplay);
}

void vDensity_period_of_waveform(VarBuilder& v) {
    namespace s = simulation_variables;
    // As with the mass flow period, the ladder governs the display and "%G" the entry, whereas the
    // density's fixed value and amplitudes use the ladder for both.
    s::SimulationValue(v, u"Density period of waveform|de|Dichte Periode der Schwingung|fr|Période onde masse vol", u"Density period of waveform",
                       s::DensityLadder, s::Edit::Default);
}

}  // namespace qz::component::vars
