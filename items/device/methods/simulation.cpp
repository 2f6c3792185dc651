// The simulation of mass flow, temperature and density: one body for the three quantities, which
// assigns the chosen mode with its fixed value or waveform and writes the whole simulation setup.
#include <cstdint>
#include <string_view>
#include <vector>

#include "items/builders.h"
#include "items/device/command_numbers.h"

namespace qz::component::methods {
namespace simulation {
namespace {

// The text before the first bar is the English one; |de| and |fr| introduce the German and French
// ones. Every text in this file follows this layout.
constexpr std::u16string_view ModePrompt = u"Select the Simulation Mode|de|Wahl Simulations Modus|fr|Sélectionner le mode de simulation";
// Fixed value, triangular wave, sine wave: the modes 1, 2 and 3.
constexpr std::u16string_view ModeOptions =
    u"Fixed Value;Triangular Wave;Sine Wave|de|Festwert;Dreiecks Schwingung;Sinus Schwingung|fr|Valeur fixe;Onde triangulaire;Onde sinusoïdale";
// Upper bound for the index check in Simulate, so it must equal the number of entries in each
// language of ModeOptions. With a fourth entry and this still at 3, index 3 would be taken as no
// choice.
constexpr int32_t kModeCount = 3;
// %0 stands for entry 0 of the var_id list that Simulate passes along with this text.
constexpr std::u16string_view ModeShown = u"Simulation Mode is %0|de|Simulations Modus ist %0|fr|Le mode de simulation est %0";

// What differs between the three quantities: the value prompts and the variables.
struct Quantity {
    // The constants below fill these fields by position, and all are string views, so two swapped
    // entries would still compile and send a value to the wrong variable.
    std::u16string_view fixedPrompt;
    std::u16string_view minimumPrompt;
    std::u16string_view maximumPrompt;
    std::u16string_view periodPrompt;
    // From here on the fields hold variable names, not texts: this one receives the integer mode,
    // the four after it receive floats.
    std::u16string_view mode;
    std::u16string_view fixed;
    std::u16string_view minimum;
    std::u16string_view maximum;
    std::u16string_view period;
};

constexpr Quantity MassFlow{
    u"Enter Mass Flow Fixed Value|de|Eingabe Masse Durchfl Festwert|fr|Entrer la valeur fixe de débit massique",
    u"Enter Mass Flow Minimum Amplitude of waveform|de|Eingabe Masse Durchfl Min Amplitude der Schwingung|fr|Entrer l’amplitude minimum de l’onde de débit massique",
    u"Enter Mass Flow Maximum Amplitude of waveform|de|Eingabe Masse Durchfl Max Amplitude der Schwingung|fr|Entrer l’amplitude maximum de l’onde de débit massique",
    u"Enter Mass Flow period of waveform in second.|de|Eingabe Masse Durchfl Periode der Schwingung in Sekunden|fr|Entrer la période de l’onde de débit massique en secondes",
    u"varMass_Flow_Simulation_Mode", u"varMass_Flow_Fixed_Value", u"varMass_Flow_Minimum_Amplitude_of_waveform",
    u"varMass_Flow_Maximum_Amplitude_of_waveform", u"varMass_Flow_period_of_waveform"};

constexpr Quantity Temperature{
    u"Enter Temperature Fixed Value|de|Eingabe Temperatur Festwert|fr|Entrer la valeur fixe de température",
    u"Enter Temperature Minimum Amplitude of waveform|de|Eingabe Temperatur Min Amplitude der Schwingung|fr|Entrer l’amplitude minimum de l’onde de température",
    u"Enter Temperature Maximum Amplitude of waveform|de|Eingabe Temperatur Max Amplitude der Schwingung|fr|Entrer l’amplitude maximum de l’onde de température",
    u"Enter Temperature period of waveform in second.|de|Eingabe Temperatur Periode der Schwingung in Sekunden|fr|Entrer la période de l’onde de température en secondes",
    u"varTemperature__Simulation_Mode", u"varTemperature_Fixed_Value", u"varTemperature_Minimum_Amplitude_of_waveform",
    u"varTemperature_Maximum_Amplitude_of_waveform", u"varTemperature_period_of_waveform"};

// The names start with vDensity where the other two quantities use var, so they are spelled out in
// full rather than built from a common pattern.
constexpr Quantity Density{
    u"Enter Density Fixed Value|de|Eingabe Dichte Festwert|fr|Entrer la valeur fixe de masse volumique",
    u"Enter Density Minimum Amplitude of waveform|de|Eingabe Dichte Min Amplitude der Schwingung|fr|Entrer l’amplitude minimum de l’onde de masse volumique",
    u"Enter Density Maximum Amplitude of waveform|de|Eingabe Dichte Max Amplitude der Schwingung|fr|Entrer l’amplitude maximum de l’onde de masse volumique",
    u"Enter Density period of waveform in second.|de|Eingabe Dichte Periode der Schwingung in Sekunden|fr|Entrer la période de l’onde de masse volumique en secondes",
    u"vDensity__Simulation_Mode", u"vDensity_Fixed_Value", u"vDensity_Minimum_Amplitude_of_waveform",
    u"vDensity_Maximum_Amplitude_of_waveform", u"vDensity_period_of_waveform"};

// The mode chosen, its value or waveform entered and assigned one by one, the whole simulation
// setup written with command 243, then the device's refusal or the state of the simulation switch.
// A list left without a mode assigns and sends nothing.
void Simulate(MethodRun& m, const Quantity& q) {
    IDDCharArray* status = m.CharArray(u"status", STATUS_SIZE);
    VarIds var_id(2);
    int32_t choice = 0, choice2 = 0, uValue = 0;
    // One variable serves every prompt, so each entry has to be assigned before the next one
    // overwrites it.
    float fValue = 0;
    m.Local(u"var_id", var_id);
    m.Local(u"choice", choice);
    m.Local(u"choice2", choice2);
    m.Local(u"uValue", uValue);
    m.Local(u"fValue", fValue);
    std::vector<IDDCharArray*> buffers = m.TextBuffers(2, 100);
    IDDCharArray* disp_string = buffers[0];
    IDDCharArray* disp_string1 = buffers[1];
    m.Open();
    // With every status and response ignored, a refusal by the device has to be caught by reading
    // the response code after the send.
    m.IgnoreAll();

    choice2 = m.SelectText(disp_string, ModePrompt, disp_string1, ModeOptions);
    // This check stands before the first assignment, so leaving here changes no variable. Indices
    // 0, 1 and 2 pass; -1 or 3 return.
    if (choice2 < 0 || choice2 >= kModeCount) return;
    // The list index starts at 0 and the modes at 1: Sine Wave is index 2 and is assigned as 3.
    m.IAssign(q.mode, choice2 + 1);
    // Prompts, reads and assigns one value. It reuses disp_string, which held the mode prompt
    // until then.
    auto enter = [&](std::u16string_view prompt, std::u16string_view variable) {
        m.LanguageText(disp_string, prompt);
        m.GetLocalVarValue(disp_string, fValue);
        m.FAssign(variable, fValue);
    };
    // A fixed value needs one entry, a waveform three. Triangular and sine waves share the second
    // branch and differ only in the mode assigned above.
    if (choice2 == 0) {
        enter(q.fixedPrompt, q.fixed);
    } else {
        enter(q.minimumPrompt, q.minimum);
        enter(q.maximumPrompt, q.maximum);
        enter(q.periodPrompt, q.period);
    }
    // The call names no values, only the command and the status buffer, so mode and values must
    // all be assigned before it.
    m.Send(command_numbers::kWriteSimulationModeParameters, status);
    if (m.ReadResponseCode(status) != 0) {
        // The code is read from status a second time, so nothing may reuse that buffer in between.
        m.DisplayResponseStatus(command_numbers::kWriteSimulationModeParameters, m.ReadResponseCode(status));
        return;
    }
    var_id.Set(0, m.VarId(u"varEnable_Simulation_Mode"));
    m.Acknowledge(ModeShown, &var_id);
}

}  // namespace
}  // namespace simulation

void write_simulation_params_massflow(MethodRun& m) { simulation::Simulate(m, simulation::MassFlow); }
void write_simulation_params_temp(MethodRun& m) { simulation::Simulate(m, simulation::Temperature); }
void write_simulation_params_Density(MethodRun& m) { simulation::Simulate(m, simulation::Density); }

}  // namespace qz::component::methods
