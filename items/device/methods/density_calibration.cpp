// The density calibrations at points A to D and at the flowing-density point: the start command
// with the reference density, command 48 until the device ends the calibration, and, at points A
// to D, the command that reads the new constants back.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "items/builders.h"
#include "items/device/command_numbers.h"
#include "items/device/methods/method_texts.h"

namespace qz::component::methods {
namespace density_calibration {
namespace {
constexpr std::u16string_view DensityPrompt = u"Enter Density|de|Dichte eingeben|fr|Entrer la masse volumique";
constexpr std::u16string_view FlowNote = u"NOTE: Flow rate must be greater than 50% of the nominal flow for the meter.|de|ACHTUNG, der Durchfluss muss höher sein als 50 % vom Nenndurchfluss des Sensors.|fr|REMARQUE-le débit doit être supérieur à 50% du débit nominal du capteur.";
constexpr std::u16string_view Progress = u"Calibration in Progress...|de|Kalibration laeuft...|fr|Etalonnage en cours...";
constexpr std::u16string_view Complete = u"Density Calibration Complete|de|Dichtekalibration beendet|fr|Etalonnage en masse vol. terminé";

constexpr uint8_t kCalibrationInProgress = 0x10;  // byte 5

// What sets one density calibration apart from the others.
struct Calibration {
    CommandNumber command;                  // starts the calibration with the reference density
    std::u16string_view density;            // the reference density that the command sends
    std::u16string_view source;             // the constant offered as the reference density
    std::optional<int16_t> pointCode;       // the calibration point, where the command carries one
    std::u16string_view confirmation;       // shown after the first density entry
    bool confirmOnRetry;                    // shown again after each corrected entry
    std::optional<CommandNumber> readBack;  // reads the constants back, where the calibration does
    bool varId;                             // the locals hold a var_id that nothing uses
};

constexpr Calibration AtPoint(int16_t pointCode, std::u16string_view source, CommandNumber readBack) {
    return {.command = command_numbers::kDensityCalibration, .density = u"density_for_cal", .source = source, .pointCode = pointCode,
            .confirmation = method_texts::CalibrationConfirmation, .confirmOnRetry = true, .readBack = readBack, .varId = false};
}
constexpr Calibration PointA = AtPoint(1, u"D1", command_numbers::kReadDensityParameters);
constexpr Calibration PointB = AtPoint(2, u"D2", command_numbers::kReadDensityParameters);
constexpr Calibration PointC = AtPoint(3, u"D3", command_numbers::kReadAdditionalDensityParameters);
constexpr Calibration PointD = AtPoint(4, u"D4", command_numbers::kReadAdditionalDensityParameters);
constexpr Calibration Flowing = {.command = command_numbers::kFlowingDensityCalibration, .density = u"densityfd_for_cal", .source = u"D2",
                                  .pointCode = std::nullopt, .confirmation = FlowNote, .confirmOnRetry = false,
                                  .readBack = std::nullopt, .varId = true};

void Calibrate(MethodRun& m, const Calibration& c) {
    IDDCharArray* status = m.CharArray(u"status", STATUS_SIZE);
    IDDCharArray* xmtr_status = m.CharArray(u"xmtr_status", XMTR_STATUS_SIZE);
    int32_t stat = 0, repeat = 0;
    m.Local(u"stat", stat);
    m.Local(u"repeat", repeat);
    VarIds var_id(1);
    if (c.varId) m.Local(u"var_id", var_id);
    std::vector<IDDCharArray*> buffers = m.TextBuffers(2, 100);
    IDDCharArray* disp_string = buffers[0];
    IDDCharArray* disp_string1 = buffers[1];
    m.Open();

    m.IgnoreAll();
    m.AcknowledgeText(disp_string, method_texts::LoopWarning);
    m.AddAbortMethod(u"abort_send");
    m.AssignVar(c.density, c.source);
    if (c.pointCode) m.AssignInt(u"point_code", *c.pointCode);
    m.LanguageText(disp_string, DensityPrompt);
    m.GetDevVarValue(disp_string, c.density);
    m.AcknowledgeText(disp_string, c.confirmation);

    // Start the calibration; a rejected start is shown and the user decides.
    do {
        repeat = 0;
        m.Send(c.command, status);
        if (uint8_t code = m.ReadResponseCode(status); code != 0) {
            m.DisplayResponseStatus(c.command, code);
            if (m.SelectText(disp_string, method_texts::ProblemDetected, disp_string1, method_texts::AbortOrRetry) == 0) {
                if (c.readBack) m.Send(*c.readBack, status);
                m.AcknowledgeText(disp_string, method_texts::LoopNote);
                return;
            }
            // The density offered again is the constant's, not the rejected entry.
            m.AssignVar(c.density, c.source);
            m.LanguageText(disp_string, DensityPrompt);
            m.GetDevVarValue(disp_string, c.density);
            if (c.confirmOnRetry) m.AcknowledgeText(disp_string, c.confirmation);
            repeat = 1;
        }
    } while (m.ReadResponseCode(status) != 0 || repeat != 0);

    m.LanguageText(disp_string, Progress);
    m.PutMessage(disp_string);
    int32_t passes = 0;
    bool gaveUp = false;
    // Follow the device while it reports the calibration in progress: each pass shows the progress
    // for a while, so the user can abort, and the wait is bounded.
    auto inProgress = [&] { return (m.Byte(xmtr_status, 5) & kCalibrationInProgress) != 0; };
    do {
        stat = m.GetMoreStatus(status, xmtr_status);
        if (!inProgress()) break;
        gaveUp = m.LastDevicePass(passes);
        if (!gaveUp) m.Delay(2, disp_string);
    } while (!gaveUp);
    // At the bound the run ends through abort_send, as after a user's abort.
    if (gaveUp) m.EndUnfinishedWait(disp_string);

    if (c.readBack) m.Send(*c.readBack, status);
    // Completion is announced only after a status read that succeeded and found the calibration over.
    if (stat != 0) {
        m.DisplayResponseStatus(command_numbers::kAdditionalStatus, uint8_t(stat));
    } else if (!gaveUp) {
        m.AcknowledgeText(disp_string, Complete);
    }
    m.AcknowledgeText(disp_string, method_texts::LoopNote);
}
}  // namespace
}  // namespace density_calibration

void dencal_a(MethodRun& m) { density_calibration::Calibrate(m, density_calibration::PointA); }
void dencal_b(MethodRun& m) { density_calibration::Calibrate(m, density_calibration::PointB); }
void dencal_c(MethodRun& m) { density_calibration::Calibrate(m, density_calibration::PointC); }
void dencal_d(MethodRun& m) { density_calibration::Calibrate(m, density_calibration::PointD); }
void dencal_fd(MethodRun& m) { density_calibration::Calibrate(m, density_calibration::Flowing); }

}  // namespace qz::component::methods
