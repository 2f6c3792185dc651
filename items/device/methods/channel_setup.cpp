// The channel setups: channel A as the milliamp output, channel B as a frequency output, discrete
// output or discrete input, each with its power source; read with command 210, written with 211,
// then the transmitter variable assignments written (51) and read back (50).
#include "items/builders.h"
#include "items/device/command_numbers.h"
#include "items/device/methods/method_texts.h"
#include "items/device/methods/setup_locals.h"

namespace qz::component::methods {
namespace channel_setup {
namespace {
constexpr std::u16string_view ChannelAssign = u"Channel Assign:|de|Kanal Zuweisung|fr|Affectation canal:";
constexpr std::u16string_view Milliamp = u"Milliamp|fr|Sortie analogique|de|mA";
constexpr std::u16string_view ChannelBFunctions =
    u"Frequency Output;Discrete Output;Discrete Input|de|Frequenzausgang;Binärausgang;Binäreingang|fr|Sortie impulsions;Sortie TOR;Entrée TOR";
constexpr std::u16string_view PowerAssign = u"Channel Power Assign:|fr|Alimentation du canal:|de|Kanal Zuweisung Spannungsversorgung";
// Option 0 external (code 0), option 1 internal (code 1).
constexpr std::u16string_view PowerSources = u"External;Internal|fr|Externe;Interne|de|extern; intern";
constexpr std::u16string_view HartCommunicationLost =
    u"WARN-HART communication will be lost until an external power supply is added to the loop.|de|WARNUNG-HART Kommunikation wird unterbrochen bis eine externe Spannungsversorgung dem Loop hinzugefügt wird.|fr|AVERTISSEMENT : la communication HART sera interrompue tant qu'une source d'alimentation externe ne sera pas ajoutée à la boucle.";
constexpr std::u16string_view InvalidBAndC =
    u"Aborting due to invalid Channel B and C combination|fr|Opération interrompue: combinaison invalide des canaux B et C|de|Abbruch, da ungültige Kombination von Kanal B und C";

constexpr uint8_t kInvalidBAndC = 15;  // of command 211

// The loop warning, then command 210. False when the device did not answer it with 0: command 211
// writes back the channel the method does not set up, which only a good read makes current.
bool ReadChannels(MethodRun& m, IDDCharArray* status, IDDCharArray* prompt) {
    m.AcknowledgeText(prompt, method_texts::LoopWarning);
    m.Send(command_numbers::kReadChannels, status);
    uint8_t code = m.ReadResponseCode(status);
    if (code == 0) return true;
    m.AbortForResponse(command_numbers::kReadChannels, code, 2, prompt, method_texts::DeviceError);
    return false;
}

// Commands 211, 51 and 50; a code other than 0 of 211 or 51 is shown and aborts the run, with the
// message for code 15 of 211 given.
void WriteChannels(MethodRun& m, IDDCharArray* status, IDDCharArray* prompt, std::u16string_view invalidBAndC) {
    m.Send(command_numbers::kWriteChannels, status);
    if (uint8_t code = m.ReadResponseCode(status); code != 0)
        m.AbortForResponse(command_numbers::kWriteChannels, code, 2, prompt, code == kInvalidBAndC ? invalidBAndC : method_texts::DeviceError);
    m.Send(command_numbers::kWriteAssignments, status);
    if (uint8_t code = m.ReadResponseCode(status); code != 0)
        m.AbortForResponse(command_numbers::kWriteAssignments, code, 2, prompt, method_texts::DeviceError);
    m.Send(command_numbers::kReadAssignments, status);
}
}  // namespace
}  // namespace channel_setup

void set_chana(MethodRun& m) {
    namespace c = channel_setup;
    setup_locals::SetupLocals locals(m, 3);
    IDDCharArray* status = locals.status;
    int32_t& choice = locals.choice;
    IDDCharArray* disp_string = locals.text[0];
    IDDCharArray* disp_string1 = locals.text[1];
    IDDCharArray* disp_string2 = locals.text[2];

    if (!c::ReadChannels(m, status, disp_string)) return;

    choice = m.SelectText(disp_string, c::ChannelAssign, disp_string1, c::Milliamp);
    if (choice == 0) m.AssignInt(u"chan_a", 0);
    else m.ProcessAbort();

    choice = m.SelectText(disp_string, c::PowerAssign, disp_string1, c::PowerSources);
    if (choice == 0) {
        m.AcknowledgeText(disp_string2, c::HartCommunicationLost);
        m.AssignInt(u"chan_a_power", 0);
    } else if (choice == 1) {
        m.AssignInt(u"chan_a_power", 1);
    } else {
        m.ProcessAbort();
    }

    c::WriteChannels(m, status, disp_string, method_texts::DeviceError);
}

void set_chanb(MethodRun& m) {
    namespace c = channel_setup;
    setup_locals::SetupLocals locals(m, 2);
    IDDCharArray* status = locals.status;
    int32_t& choice = locals.choice;
    IDDCharArray* disp_string = locals.text[0];
    IDDCharArray* disp_string1 = locals.text[1];

    if (!c::ReadChannels(m, status, disp_string)) return;

    choice = m.SelectText(disp_string, c::ChannelAssign, disp_string1, c::ChannelBFunctions);
    if (choice == 0) {
        m.AssignInt(u"chan_b", 1);
    } else if (choice == 1) {
        m.AssignInt(u"chan_b", 4);
        m.AssignInt(u"tertiary_variable_code", 0);
    } else if (choice == 2) {
        m.AssignInt(u"chan_b", 5);
    } else {
        m.ProcessAbort();
    }

    choice = m.SelectText(disp_string, c::PowerAssign, disp_string1, c::PowerSources);
    if (choice == 0) m.AssignInt(u"chan_b_power", 0);
    else if (choice == 1) m.AssignInt(u"chan_b_power", 1);
    else m.ProcessAbort();

    c::WriteChannels(m, status, disp_string, c::InvalidBAndC);
}

}  // namespace qz::component::methods
