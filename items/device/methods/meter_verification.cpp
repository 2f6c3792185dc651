// The meter verification: the two settings, the start with command 245, the poll with command 166
// while the device reports the verification running, and the result; and its abort method, which
// turns the verification off.
#include <cstdint>
#include <string_view>

#include "items/builders.h"
#include "items/device/command_numbers.h"
#include "items/device/methods/method_texts.h"

namespace qz::component::methods {
namespace meter_verification {
namespace {
constexpr std::u16string_view OutputStatePrompt = u"Select output behavior:|de|Ausgangsverhalten wählen:|fr|Sélect. niveau forçage sorties:";
constexpr std::u16string_view OutputStateOptions = u"Last Value;Fault|de|Letzter Wert;Störung|fr|Maintien dernière val;Niveau de défaut";
constexpr std::u16string_view StiffnessPrompt = u"Stiffness setpoint (percentage):|de|Sollwert Steifigkeit (Prozent):|fr|Ecart max raideur (pourcent):";
constexpr std::u16string_view StiffnessOptions = u"0.04;0.1;0.5;1.0;2.0;3.0|de|0.04;0.1;0.5;1.0;2.0;3.0|fr|0.04;0.1;0.5;1.0;2.0;3.0";
constexpr std::u16string_view Starting = u"Starting meter verification, please wait.";
constexpr std::u16string_view Progress = u"Meter verification completed: %{0}%|de|Sensor Verifikation durchgeführt: %{0}%|fr|Procédure de validation terminée: %{0}%";
constexpr std::u16string_view AbortCodeError = u"Meter verification error.\r\n %{0}|de|Fehler Sensor Verifikation\r\n%{0}|fr|Erreur de validation";
constexpr std::u16string_view Failed = u"Meter verification FAILED.";
constexpr std::u16string_view Passed = u"Meter verification PASS.";
constexpr std::u16string_view Error = u"Meter verification error.";
constexpr std::u16string_view AbortNotice = u"Aborting verification...!|de|Verifikation abbrechen...!|fr|Validation interrompue...!";

constexpr int32_t kRunning = 1;       // algorithm state while the verification runs
constexpr int32_t kWithResult = 16;   // algorithm state of a verification ended with a result
constexpr int32_t kOutputStates = 2;  // options of the output-state list, by value
// The stiffness limit written for each option of the list: the percentage divided by 100.
constexpr float kStiffnessLimits[] = {0.0004f, 0.001f, 0.005f, 0.01f, 0.02f, 0.03f};
}  // namespace
}  // namespace meter_verification

void meth_meter_verification(MethodRun& m) {
    namespace v = meter_verification;
    IDDCharArray* status = m.CharArray(u"status", STATUS_SIZE);
    m.CharArray(u"xmtr_status", XMTR_STATUS_SIZE);
    IDDCharArray* chrOPStateChoice = m.CharArray(u"chrOPStateChoice", 100);
    IDDCharArray* chrOPStateLabel = m.CharArray(u"chrOPStateLabel", 100);
    IDDCharArray* disp_string = m.CharArray(u"disp_string", 100);
    IDDCharArray* chrStiffnessLabel = m.CharArray(u"chrStiffnessLabel", 100);
    IDDCharArray* chrStiffnessChoice = m.CharArray(u"chrStiffnessChoice", 100);
    m.CharArray(u"chrResult", 100);
    int32_t slen = 0, intOPState = 0, intOPStiffness = 0, stat = 0, intAbortCode = 0;
    int32_t intProgress = 0, intAbortState = 0, intLPOStiffness = 0, intRPOStiffness = 0;
    VarIds var_id(2);
    m.Local(u"slen", slen);
    m.Local(u"intOPState", intOPState);
    m.Local(u"intOPStiffness", intOPStiffness);
    m.Local(u"stat", stat);
    m.Local(u"intAbortCode", intAbortCode);
    m.Local(u"var_id", var_id);
    m.Local(u"intProgress", intProgress);
    m.Local(u"intAbortState", intAbortState);
    m.Local(u"intLPOStiffness", intLPOStiffness);
    m.Local(u"intRPOStiffness", intRPOStiffness);
    m.Open();
    m.IgnoreAll();
    slen = 100;

    // A choice outside a list (a cancelled selection) starts nothing.
    m.LanguageText(chrOPStateChoice, v::OutputStateOptions);
    m.LanguageText(chrOPStateLabel, v::OutputStatePrompt);
    intOPState = m.SelectFromList(chrOPStateLabel, chrOPStateChoice);
    if (intOPState < 0 || intOPState >= v::kOutputStates) return;
    m.IAssign(u"output_state_meter_verification", intOPState);
    intOPStiffness = m.SelectText(chrStiffnessLabel, v::StiffnessPrompt, chrStiffnessChoice, v::StiffnessOptions);
    if (intOPStiffness < 0 || intOPStiffness >= int32_t(std::size(v::kStiffnessLimits))) return;
    m.FAssign(u"stiffness_limit_set_point", v::kStiffnessLimits[intOPStiffness]);

    m.AddAbortMethod(u"abort_meter_verification");
    m.IAssign(u"enable_meter_verification", 1);
    // A refused command ends the run through the abort methods; as an abort method itself the run
    // ends there too, since it read no result.
    m.Send(command_numbers::kWriteVerificationData, status);
    if (uint8_t code = m.ReadResponseCode(status); code != 0) {
        m.AbortForResponse(command_numbers::kWriteVerificationData, m.ReadResponseCode(status), 2, disp_string, method_texts::DeviceError);
        return;
    }
    m.Delay(2, v::Starting);

    // Poll while the device reports the verification running without an abort code.
    int32_t passes = 0;
    bool gaveUp = false;
    do {
        m.IAssign(u"mv_dataset_index", 0);
        m.Send(command_numbers::kReadVerificationIndexedData, status);
        if (uint8_t code = m.ReadResponseCode(status); code != 0) {
            m.AbortForResponse(command_numbers::kReadVerificationIndexedData, m.ReadResponseCode(status), 2, disp_string, method_texts::DeviceError);
            return;
        }
        intAbortCode = m.IVarValue(u"abort_code");
        intAbortState = m.IVarValue(u"algorithm_state_at_abort");
        var_id.Set(0, m.VarId(u"algorithm_progress"));
        m.Delay(1, v::Progress, &var_id);
        gaveUp = intAbortState == v::kRunning && intAbortCode == 0 && m.LastPassInAbort(passes);
    } while (!gaveUp && intAbortState == v::kRunning && intAbortCode == 0);

    if (gaveUp) {
        m.Acknowledge(v::Error);
        return;
    }
    if (intAbortCode != 0) {
        var_id.Set(0, m.VarId(u"abort_code"));
        m.Acknowledge(v::AbortCodeError, &var_id);
        return;
    }
    intAbortState = m.IVarValue(u"algorithm_state_at_abort");
    if (intAbortState == v::kWithResult) {
        intLPOStiffness = m.IVarValue(u"LPO_stiffness_out_of_limits");
        intRPOStiffness = m.IVarValue(u"RPO_stiffness_out_of_limits");
        m.Acknowledge(intLPOStiffness != 0 || intRPOStiffness != 0 ? v::Failed : v::Passed);
    } else {
        m.Acknowledge(v::Error);
    }
}

void abort_meter_verification(MethodRun& m) {
    namespace v = meter_verification;
    IDDCharArray* status = m.CharArray(u"status", STATUS_SIZE);
    VarIds var_id(1);
    m.Local(u"var_id", var_id);
    IDDCharArray* disp_string = m.TextBuffers(1, 100)[0];
    m.Open();
    m.IgnoreAll();
    m.IAssign(u"enable_meter_verification", 0);
    // A device that refuses to stop says so before the notice.
    m.SendShowingFailure(command_numbers::kWriteVerificationData, status);
    m.AcknowledgeText(disp_string, v::AbortNotice);
}

}  // namespace qz::component::methods
