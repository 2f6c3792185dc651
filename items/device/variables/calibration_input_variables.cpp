// Builders of the values that the calibration methods fill in before they send a calibration
// command: the density and number of the point, the flowing density and the reference temperature.
#include <string_view>

#include "items/builders.h"
#include "items/device/variables/setup_texts.h"

namespace qz::component::vars {

namespace calibration_input_variables {
namespace {

// A density entered for a calibration, without label or help.
void CalibrationDensity(VarBuilder& v) {
    v.Classes({CLASS_LOCAL});
    v.FloatType(u"6.5f");
    v.ConstantUnit(setup_texts::GramsPerCubicCentimetre);
    v.Label(u"");
    v.Handling(ReadWrite);
}

}  // namespace
}  // namespace calibration_input_variables

void density_for_cal(VarBuilder& v) { calibration_input_variables::CalibrationDensity(v); }

void point_code(VarBuilder& v) {
    v.Classes({CLASS_LOCAL});
    v.UnsignedType(1, u"1d");
    v.Label(u"");
    v.Handling(ReadWrite);
}

void densityfd_for_cal(VarBuilder& v) { calibration_input_variables::CalibrationDensity(v); }

void temp_for_cal(VarBuilder& v) {
    v.Help(u"User-entered temperature for the purpose of performing an on-line temperature calibration.|de|Eingabe der aktuellen Temperatur bei der Durchführung einer Temperaturkalibration.|fr|Température du fluide d'étalonnage entrée par l'utilisateur lors d'une procédure d'étalonnage en température sur site.");
    v.Classes({CLASS_LOCAL});
    v.FloatType(u"6.2f");
    v.Label(u"Ref temperature|de|Ref. Temp.|fr|Tempér de réf");
    v.Handling(ReadWrite);
}

}  // namespace qz::component::vars
