// The temperature calibrations: the user enters a reference temperature, the device calibrates
// the offset (command 247) or the slope (command 248) against it until it accepts or the user gives
// up, and command 175 reads the calibration factor back.
#include <vector>

#include "items/builders.h"
#include "items/device/command_numbers.h"
#include "items/device/methods/method_texts.h"

namespace qz::component::methods {
namespace temperature_calibration {
namespace {
constexpr std::u16string_view OffsetPrompt =
    u"Offset Calibration\r\nEnter Temp in %{0}|de|Kalibration Offset\r\nEingabe Temp. in %{0}|fr|Etalon. du décalage\r\nEntrer la temp. en %{0}";
constexpr std::u16string_view SlopePrompt =
    u"Slope Calibration\r\nEnter Temp in %{0}|de|Kalibration Steilheit\r\nEingabe Temp. in %{0}|fr|Etalon. de la pente\r\nEntrer la temp. en %{0}";
constexpr std::u16string_view OffsetComplete =
    u"Temperature Offset Calibration Complete|de|Kalibration Temp.Offset beendet|fr|Etalon. du décalage en temp. terminé";
constexpr std::u16string_view SlopeComplete =
    u"Temperature Slope Calibration Complete|de|Kalibration Temp.Steilheit beendet|fr|Etalon. de la pente de temp. terminé";


// The one procedure of both calibrations: the calibration command, the reference prompt (whose
// %{0} shows the temperature unit) and the completion message differ.
void Calibrate(MethodRun& m, CommandNumber command, std::u16string_view prompt, std::u16string_view complete) {
    IDDCharArray* status = m.CharArray(u"status", STATUS_SIZE);
    m.CharArray(u"xmtr_status", XMTR_STATUS_SIZE);
    int32_t stat = 0;
    m.Local(u"stat", stat);
    VarIds var_id(1);
    m.Local(u"var_id", var_id);
    std::vector<IDDCharArray*> buffers = m.TextBuffers(2, 100);
    IDDCharArray* disp_string = buffers[0];
    IDDCharArray* disp_string1 = buffers[1];
    m.Open(AbortEntryLookup::Required);
    m.IgnoreAll();

    m.AcknowledgeText(disp_string, method_texts::LoopWarning);
    m.AddAbortMethod(u"abort_send");
    // The reference starts at the current reading each time it is asked for.
    auto enterReference = [&] {
        m.AssignVar(u"temp_for_cal", u"temp_digital_value");
        var_id.Set(0, m.VarId(u"temp_digital_units"));
        m.GetDevVarValue(prompt, u"temp_for_cal", &var_id);
        m.AcknowledgeText(disp_string, method_texts::CalibrationConfirmation);
    };
    enterReference();

    do {
        m.Send(command, status);
        if (uint8_t code = m.ReadResponseCode(status); code != 0) {
            m.DisplayResponseStatus(command, code);
            if (m.SelectText(disp_string, method_texts::ProblemDetected, disp_string1, method_texts::AbortOrRetry) == 0) {
                m.Send(command_numbers::kReadCalibrationFactor, status);
                m.AcknowledgeText(disp_string, method_texts::LoopNote);
                return;
            }
            enterReference();
        }
    } while (m.ReadResponseCode(status) != 0);

    m.Send(command_numbers::kReadCalibrationFactor, status);
    m.AcknowledgeText(disp_string, complete);
    m.AcknowledgeText(disp_string, method_texts::LoopNote);
}
}  // namespace
}  // namespace temperature_calibration

void temp_offset_cal(MethodRun& m) {
    namespace t = temperature_calibration;
    t::Calibrate(m, command_numbers::kOffsetCalibration, t::OffsetPrompt, t::OffsetComplete);
}

void temp_slope_cal(MethodRun& m) {
    namespace t = temperature_calibration;
    t::Calibrate(m, command_numbers::kSlopeCalibration, t::SlopePrompt, t::SlopeComplete);
}

}  // namespace qz::component::methods
