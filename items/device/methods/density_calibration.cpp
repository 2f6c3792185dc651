// The density calibration at point A: command 185 with the reference density, command 48 until
// the device ends the calibration, and command 198 to read the constants back.
#include "component/builders.h"
#include "items/device/methods/method_texts.h"

namespace qz::component::methods {
namespace density_calibration {
namespace {
constexpr std::u16string_view DensityPrompt = u"Enter Density|de|Dichte eingeben|fr|Entrer la masse volumique";
constexpr std::u16string_view Progress = u"Calibration in Progress...|de|Kalibration laeuft...|fr|Etalonnage en cours...";
constexpr std::u16string_view Complete = u"Density Calibration Complete|de|Dichtekalibration beendet|fr|Etalonnage en masse vol. terminé";

constexpr int32_t kDensityCalibration = 185;
constexpr int32_t kReadDensityParameters = 198;
constexpr int32_t kAdditionalStatus = 48;
constexpr uint8_t kCalibrationInProgress = 0x10;  // byte 5
}  // namespace
}  // namespace density_calibration

void dencal_a(MethodBuilder& b) {
    b.Label(method_texts::CalibrationLabel);
    b.Help(method_texts::CalibrationHelp);
}

void dencal_a(MethodRun& m) {
    namespace d = density_calibration;
    IDDCharArray* status = m.CharArray(u"status", STATUS_SIZE);
    IDDCharArray* xmtr_status = m.CharArray(u"xmtr_status", XMTR_STATUS_SIZE);
    int32_t stat = 0, repeat = 0;
    m.Local(u"stat", stat);
    m.Local(u"repeat", repeat);
    std::vector<IDDCharArray*> buffers = m.TextBuffers(2, 100);
    IDDCharArray* disp_string = buffers[0];
    IDDCharArray* disp_string1 = buffers[1];
    m.Open();

    m.IgnoreAll();
    m.AcknowledgeText(disp_string, method_texts::LoopWarning);
    m.AddAbortMethod(u"abort_send");
    m.AssignVar(u"density_for_cal", u"D1");
    m.AssignInt(u"point_code", 1);
    m.LanguageText(disp_string, d::DensityPrompt);
    m.GetDevVarValue(disp_string, u"density_for_cal");
    m.AcknowledgeText(disp_string, method_texts::CalibrationConfirmation);

    // Start the calibration; a rejected start is shown and the user decides.
    do {
        repeat = 0;
        m.Send(d::kDensityCalibration, status);
        if (m.Byte(status, STATUS_RESPONSE_CODE) != 0) {
            m.DisplayResponseStatus(d::kDensityCalibration, m.Byte(status, STATUS_RESPONSE_CODE));
            if (m.SelectText(disp_string, method_texts::ProblemDetected, disp_string1, method_texts::AbortOrRetry) == 0) {
                m.Send(d::kReadDensityParameters, status);
                m.AcknowledgeText(disp_string, method_texts::LoopNote);
                return;
            }
            // The density offered again is D1's, not the rejected entry.
            m.AssignVar(u"density_for_cal", u"D1");
            m.LanguageText(disp_string, d::DensityPrompt);
            m.GetDevVarValue(disp_string, u"density_for_cal");
            m.AcknowledgeText(disp_string, method_texts::CalibrationConfirmation);
            repeat = 1;
        }
    } while (m.Byte(status, STATUS_RESPONSE_CODE) != 0 || repeat != 0);

    m.LanguageText(disp_string, d::Progress);
    m.PutMessage(disp_string);
    int32_t passes = 0;
    bool gaveUp = false;
    do {
        stat = m.GetMoreStatus(status, xmtr_status);
        gaveUp = m.LastPassInAbort(passes);
    } while (!gaveUp && (m.Byte(xmtr_status, 5) & d::kCalibrationInProgress) != 0);

    m.Send(d::kReadDensityParameters, status);
    // Completion is announced only after a status read that succeeded and found the calibration over.
    if (stat != 0) {
        m.DisplayResponseStatus(d::kAdditionalStatus, uint8_t(stat));
    } else if (!gaveUp) {
        m.AcknowledgeText(disp_string, d::Complete);
    }
    m.AcknowledgeText(disp_string, method_texts::LoopNote);
}

}  // namespace qz::component::methods
