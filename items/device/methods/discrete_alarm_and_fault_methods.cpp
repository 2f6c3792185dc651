// Reading the discrete input, reading the alarm log entry by entry, and setting the frequency
// output's fault indicator, level and timeout.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "items/builders.h"
#include "items/device/command_numbers.h"
#include "items/device/methods/method_texts.h"

namespace qz::component::methods {
namespace discrete_alarm_and_fault_methods {
namespace {
constexpr std::u16string_view DiState = u"Discrete Input is %0|fr|Etat entrée TOR: %0|de|Binäreingang ist %0";
constexpr std::u16string_view Uploading = u"Uploading the alarm history takes approximately 30 sec., please wait.|de|Laden der Alarmliste benötigt ca. 30 s.|fr|Le téléchargement de l'historique des alarmes prend environ 30 secondes.";
constexpr std::u16string_view NotRefreshed = u"Due to some error all alarm status are not refreshed.|de|Wegen einiger Fehler ist nicht jeder Alarmstatus aktualisiert|fr|Une erreur empêche le rafraîchissement de certains états d'alarme.";
constexpr std::u16string_view IndicatorPrompt = u"FO Fault Indicator";
constexpr std::u16string_view IndicatorOptions = u"Upscale;Downscale;Intrnl Zero;None";
constexpr std::u16string_view LevelPrompt = u"FO Fault value";
constexpr std::u16string_view TimeoutPrompt = u"Fault timeout (sec)";

// Entries count from 0, so this bound is the last index read, not a number of entries: indexes 0
// to 49 make fifty reads.
constexpr int32_t kLastEntry = 49;
constexpr int16_t kFrequencyOutput = 1;  // the index of the frequency output's fault setup
// The fault code of each option of the indicator list: Upscale, Downscale, internal zero, None.
constexpr int32_t kFaultCodes[] = {0, 1, 3, 4};
// This is a fault code, not a position in the option list. It is compared after the lookup in
// kFaultCodes; the two merely coincide at 0 for the first option.
constexpr int32_t kUpscale = 0;
}  // namespace
}  // namespace discrete_alarm_and_fault_methods

// Selects input 0, sends the read command and shows the state through a message placeholder. The
// index must be assigned before the send, and the response code is checked before the value is
// shown.
void read_di_1_state(MethodRun& m) {
    namespace d = discrete_alarm_and_fault_methods;
    IDDCharArray* status = m.CharArray(u"status", STATUS_SIZE);
    VarIds var_id(1);
    m.Local(u"var_id", var_id);
    IDDCharArray* disp_string = m.TextBuffers(2, 100)[0];
    m.Open();
    m.IgnoreAll();
    m.AssignInt(u"di_index", 0);
    m.Send(command_numbers::kReadDiscreteInputState, status);
    if (uint8_t code = m.ReadResponseCode(status); code != 0)
        m.AbortForResponse(command_numbers::kReadDiscreteInputState, code, 2, disp_string, method_texts::DeviceError);
    // Slot 0 supplies the %0 of the message, so it has to be filled before the text is shown.
    var_id.Set(0, m.VarId(u"di1_state"));
    m.AcknowledgeText(disp_string, d::DiState, &var_id);
}

// Walks the log by assigning history_index and sending the same read command again for each entry.
// The first refusal is shown with its response status and a general notice, then ends the loop;
// entries after it are not requested.
void refresh_alarm_history(MethodRun& m) {
    namespace d = discrete_alarm_and_fault_methods;
    IDDCharArray* status = m.CharArray(u"status", STATUS_SIZE);
    VarIds var_id(1);
    m.Local(u"var_id", var_id);
    int32_t intAlarmIndex = 0;
    m.Local(u"intAlarmIndex", intAlarmIndex);
    std::vector<IDDCharArray*> buffers = m.TextBuffers(2, 100);
    m.Open();
    m.IgnoreAll();
    m.LanguageText(buffers[0], d::Uploading);
    m.Delay(2, buffers[0]);
    // One read per entry, until the device refuses one or all fifty are read.
    do {
        m.AssignInt(u"history_index", intAlarmIndex);
        m.Send(command_numbers::kReadAlarmLog, status);
        if (uint8_t code = m.ReadResponseCode(status); code != 0) {
            m.DisplayResponseStatus(command_numbers::kReadAlarmLog, code);
            m.AcknowledgeText(buffers[1], d::NotRefreshed, &var_id);
        }
        // The index advances before the test: after entry 49 it is 50, which fails the bound and
        // stops the loop. The test looks at the same status as the check above, since nothing is
        // sent in between.
        ++intAlarmIndex;
    } while (m.ReadResponseCode(status) == 0 && intAlarmIndex <= d::kLastEntry);
}

// Collects indicator, level and timeout into device variables, then sends one write command at the
// end. Leaving the indicator list returns before that send.
void set_FO_Fault(MethodRun& m) {
    namespace d = discrete_alarm_and_fault_methods;
    int32_t intFaultIndicator = 0, intLMVFaultTimeout = 0;
    float floatFaultVal = 0;
    m.Local(u"intFaultIndicator", intFaultIndicator);
    m.Local(u"intLMVFaultTimeout", intLMVFaultTimeout);
    m.Local(u"floatFaultVal", floatFaultVal);
    IDDCharArray* status = m.CharArray(u"status", STATUS_SIZE);
    m.Open();
    m.IgnoreAll();
    m.IAssign(u"fault_index", d::kFrequencyOutput);
    // A choice outside the list (a cancelled selection) writes nothing.
    const int32_t choice = m.SelectFromList(d::IndicatorPrompt, d::IndicatorOptions);
    // The check must precede the lookup, because the choice indexes kFaultCodes directly.
    if (choice < 0 || choice >= int32_t(std::size(d::kFaultCodes))) return;
    // Position and code differ from the third option on: choice 2 gives code 3 and choice 3 gives
    // code 4.
    intFaultIndicator = d::kFaultCodes[choice];
    m.IAssign(u"fo_fault_code", intFaultIndicator);
    if (intFaultIndicator == d::kUpscale) {
        // The level prompt opens on the current level, rounded once to 32 bits.
        const double level = m.FVarValue(u"fo_fault_level");
        // A finite level beyond the float range, such as 1e39, throws here, because converting it
        // to float would be undefined. Infinity and NaN pass the test and convert as they are.
        if (std::isfinite(level) && std::fabs(level) > double(std::numeric_limits<float>::max())) Throw(CTL_E_OVERFLOW, u"set_FO_Fault");
        floatFaultVal = float(level);
        m.GetLocalVarValue(d::LevelPrompt, floatFaultVal);
    } else {
        // The other indicators ask for no level, and 0 replaces whatever fo_fault_level held.
        floatFaultVal = 0;
    }
    m.FAssign(u"fo_fault_level", floatFaultVal);
    // Loading the current timeout first makes it the value the prompt starts from.
    intLMVFaultTimeout = m.IVarValue(u"LMV_fault_timeout");
    m.GetLocalVarValue(d::TimeoutPrompt, intLMVFaultTimeout);
    m.IAssign(u"LMV_fault_timeout", intLMVFaultTimeout);
    m.SendShowingFailure(command_numbers::kWriteFaultOutputParams, status);
}

}  // namespace qz::component::methods
