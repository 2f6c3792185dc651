// The device's auto zero: start the zeroing with command 52, follow it with commands 48 and 179,
// then report the new zero or the reasons it failed.
#include "items/builders.h"
#include "items/device/command_numbers.h"
#include "items/device/methods/method_texts.h"

namespace qz::component::methods {
namespace zero_calibration {
namespace {
constexpr std::u16string_view Confirmation =
    u"Flow must be zero\r\n\r\nPerform calibration?|de|Durchflu_ mu_  Null sein\r\n\r\nKalibration durchfuehren?|fr|Le débit doit être nul\r\n\r\nEffectuer l'auto-zéro?";
constexpr std::u16string_view Progress =
    u"Calibration in Progress\r\nZero: %{0}\r\nStd dev: %{1}|de|Nullpunktabgleich laeuft\r\nNullpunkt: %{0}\r\nStandardabweichg: %{1}|fr|Auto-zéro en cours\r\nZéro: %{0}\r\nEcart type: %{1}";
constexpr std::u16string_view Failed = u"Auto Zero Failed|de| Fehler Nullpunktabgleich|fr|Echec de l'auto-zéro";
constexpr std::u16string_view Complete =
    u"Auto Zero Complete\r\nZero: %{0}\r\nStd dev: %{1}|de|Nullpunktabgleich beendet\r\nNullpunkt: %{0}\r\nStandardabweichg: %{1}|fr|Auto-zéro terminé\r\nZéro: %{0}\r\nEcart type: %{1}";

constexpr uint8_t kCalibrationInProgress = 0x10;  // byte 5
constexpr uint8_t kCalibrationFailure = 0x04;     // byte 1, with its reasons:
constexpr uint8_t kReasons[] = {0x08, 0x10, 0x20};
}  // namespace
}  // namespace zero_calibration

void zov_auto_zero(MethodRun& m) {
    namespace z = zero_calibration;
    IDDCharArray* status = m.CharArray(u"status", STATUS_SIZE);
    IDDCharArray* xmtr_status = m.CharArray(u"xmtr_status", XMTR_STATUS_SIZE);
    VarIds var_id(2);
    m.Local(u"var_id", var_id);
    int32_t stat = 0;
    m.Local(u"stat", stat);
    std::vector<IDDCharArray*> buffers = m.TextBuffers(2, 100);
    IDDCharArray* disp_string = buffers[0];
    IDDCharArray* disp_string1 = buffers[1];
    m.Open();

    m.IgnoreAll();
    m.AcknowledgeText(disp_string, method_texts::LoopWarning);
    m.AddAbortMethod(u"abort_auto_zero");
    m.Acknowledge(z::Confirmation);
    m.IAssign(u"transmitter_variable_code", 0);

    // Start the zeroing; a rejected start is shown and the user decides.
    do {
        m.Send(command_numbers::kSetZero, status);
        if (m.ReadResponseCode(status) != 0) {
            m.DisplayResponseStatus(command_numbers::kSetZero, m.ReadResponseCode(status));
            if (m.SelectText(disp_string, method_texts::ProblemDetected, disp_string1, method_texts::AbortOrRetry) == 0) {
                m.AcknowledgeText(disp_string, method_texts::LoopNote);
                return;
            }
        }
    } while (m.ReadResponseCode(status) != 0);

    // Follow the device while it reports the calibration in progress, for a bounded number of passes.
    int32_t passes = 0;
    bool gaveUp = false;
    do {
        stat = m.GetMoreStatus(status, xmtr_status);
        m.SendCommand(command_numbers::kReadZeroingInfo);
        var_id.Set(0, m.VarId(u"rt_zero"));
        var_id.Set(1, m.VarId(u"rt_sigma"));
        m.Delay(2, z::Progress, &var_id);
    } while ((m.Byte(xmtr_status, 5) & z::kCalibrationInProgress) != 0 && !(gaveUp = m.LastDevicePass(passes)));
    // At the bound abort_auto_zero stops the zeroing, as after a user's abort.
    if (gaveUp) m.EndUnfinishedWait(disp_string);

    stat = m.GetMoreStatus(status, xmtr_status);
    // The result counts only from a status read that succeeded.
    if (gaveUp || stat != 0) {
        if (stat != 0 && m.ReadResponseCode(status) != 0)
            m.DisplayResponseStatus(command_numbers::kAdditionalStatus, m.ReadResponseCode(status));
        m.AcknowledgeText(disp_string, z::Failed);
    } else if ((m.Byte(xmtr_status, 1) & z::kCalibrationFailure) != 0) {
        for (uint8_t reason : z::kReasons)
            if ((m.Byte(xmtr_status, 1) & reason) != 0) m.DisplayXmtrStatus(u"xmtr_specific_status_1", reason);
        m.AcknowledgeText(disp_string, z::Failed);
    } else {
        m.Acknowledge(z::Complete, &var_id);
    }
    m.AcknowledgeText(disp_string, method_texts::LoopNote);
}

}  // namespace qz::component::methods
