// Builders of the density calibration constants: reference densities and tube periods of the
// calibration points, the temperature coefficients of the tube and the flowing-density constant.
#include <string_view>

#include "items/builders.h"

namespace qz::component::vars {
namespace density_calibration_constants {
namespace {

// The compiler joins adjacent literals into one text, so the pieces need their own | marks; a
// piece without its leading mark would run into the one before it.
constexpr std::u16string_view DensityUnit = u"g/Cucm" u"|fr|g/cm3" u"|de|g/cm3" u"|kt|.b.g/cm3.e.";
constexpr std::u16string_view TubePeriodUnit = u"uSec";
// Constant has no branch for a missing unit and passes on whatever it is given, so DCoef, DT and
// FD hand over this text.
constexpr std::u16string_view NoUnit = u"";

constexpr std::u16string_view DensityFormat = u"6.5f";
constexpr std::u16string_view TubePeriodFormat = u"8.2f";
constexpr std::u16string_view CoefficientFormat = u"5.2f";

// Used by both DCoef and DT, which describe the same quantity for different sensor types, so an
// edit here changes the help of both.
constexpr std::u16string_view TemperatureCoefficientHelp =
    u"The percent change in the elasticity of the flow tubes around the bending axis per 100 degrees Celsius." u"|de|Prozentuale Änderung des E-Modules für die Biegebelastung bei einer Temperaturänderung von 100 °C." u"|fr|Coefficient qui représente le pourcentage de changement de l'élasticité des tubes de mesure autour de l'axe de flexion par 100 degrés Celsius.";

// The sensor type whose constants these are: 1 the Velta series, 0 any other sensor.
constexpr std::u16string_view SensorType = u"sens_type_code";

// Valid only while the sensor type holds the value.
void ValidFor(VarBuilder& v, int16_t sensorType) { v.ValidWhen(SensorType, sensorType); }

// A constant the device keeps and the frame reads and writes.
void Constant(VarBuilder& v, std::u16string_view help, std::u16string_view unit, std::u16string_view label,
              std::u16string_view format) {
    // The steps common to all constants here. A constant tied to one sensor type calls ValidFor
    // first, and this function then adds the rest without touching that condition.
    v.Help(help);
    v.Classes({CLASS_INPUT});
    v.ConstantUnit(unit);
    v.Label(label);
    // No format is given with the type, unlike in the compensation builders; the next two calls
    // set it.
    v.FloatType();
    // Display and edit get the same format, so a user edits a constant with the digits that were
    // shown. Changing only one of them would make the two views differ, for example 0.9982 shown
    // as 0.99820 but edited as 1.00.
    v.DisplayFormat(format);
    v.EditFormat(format);
    v.Handling(ReadWrite);
}

}  // namespace
}  // namespace density_calibration_constants

void D1(VarBuilder& v) {
    namespace dc = density_calibration_constants;
    // No sensor condition is set, because the two-point calibration is not limited to one sensor
    // type. D1 is the low-density point, and K1 holds the tube period that belongs to it.
    dc::Constant(v,
                 u"The density, in g/cc, of the air or other low-density fluid used during a 2-point density calibration." u"|de|Referenzdichte in g/cm3 des unteren Kalibrationspunktes (niedrige D1)  einer 2-Punkt-Dichtekalibrierung." u"|fr|Masse volumique, en g/cm3, de l'air ou de tout autre fluide de faible densité utilisé lors d'une procédure d'étalonnage en masse volumique sur 2 points.",
                 dc::DensityUnit, u"D1", dc::DensityFormat);
}

void D2(VarBuilder& v) {
    namespace dc = density_calibration_constants;
    // The high-density point of the same calibration, paired with K2. Like D1 it has no sensor
    // condition, so the whole pair of points stays available for either value of the sensor type.
    dc::Constant(v,
                 u"The density, in g/cc, of the water or other high-density fluid used during a 2-point density calibration." u"|de|Referenzdichte in g/cm3 des oberen Kalibrationspunktes (hohe D2)  einer 2-Punkt-Dichtekalibrierung." u"|fr|Masse volumique, en g/cm3, de l'eau ou de tout autre fluide de forte densité utilisé lors d'une procédure d'étalonnage en masse volumique sur 2 points.",
                 dc::DensityUnit, u"D2", dc::DensityFormat);
}

void D3(VarBuilder& v) {
    namespace dc = density_calibration_constants;
    // Limits the third point to the Velta series. With sens_type_code at 1, D3, D4, K3, K4 and DT
    // are valid and DCoef is not; at 0 it is the other way round. The remaining constants do not
    // depend on it.
    dc::ValidFor(v, 1);
    dc::Constant(v,
                 u"The density, in g/cc, of the water or other high-density fluid that is used during a 4-point density calibration with Korvel Velta sensors. D3 can represent the D3 value for a Korvel Velta sensor." u"|de|Dichte in g/cm3 , Wasser oder Medium mit ähnlicher Dichte, die während der 4-Punkt Dichtekalibrierung mit dem Korvel Velta Sensor verwendet wird. D3 kann den D3 Wert für einen Korvel Velta Sensor darstellen." u"|fr|Masse volumique, en g/cm3, de l'eau ou de tout autre fluide de forte densité utilisé pour l'étalonnage sur 3ème point lors d'un étalonnage en masse volumique sur 4 points avec les capteurs Korvel Velta.",
                 dc::DensityUnit, u"D3", dc::DensityFormat);
}

void D4(VarBuilder& v) {
    namespace dc = density_calibration_constants;
    // Has to match the condition of K4: a density without its tube period, or the reverse, would
    // leave half a calibration point.
    dc::ValidFor(v, 1);
    dc::Constant(v,
                 u"The density, in g/cc, of the water or other high-density fluid that is used during a 4-point density calibration with Korvel Velta sensors. D4 can represent the D4 value for a Korvel Velta sensor." u"|de|Dichte in g/cm3 , Wasser oder Medium mit ähnlicher Dichte, die während der 4-Punkt Dichtekalibrierung mit dem Korvel Velta Sensor verwendet wird. D4 kann den D4 Wert für einen Korvel Velta Sensor darstellen." u"|fr|Masse volumique, en g/cm3, de l'eau ou de tout autre fluide de forte densité utilisé pour l'étalonnage sur 4ème point lors d'un étalonnage en masse volumique sur 4 points avec les capteurs Korvel Velta.",
                 dc::DensityUnit, u"D4", dc::DensityFormat);
}

void K1(VarBuilder& v) {
    namespace dc = density_calibration_constants;
    // A tube period and its density form one point, so K1 means nothing without D1. Two decimals
    // of a microsecond in a width of eight leave room for five digits before the point, such as
    // 12345.67.
    dc::Constant(v,
                 u"The tube period, in microseconds, corresponding to a density equal to D1." u"|de|Die Periodendauer in Microsekunden, die dem D1-Dichtewert entspricht." u"|fr|Période de vibration des tubes de mesure, exprimée en microsecondes, correspondant à une masse volumique égale à D1.",
                 dc::TubePeriodUnit, u"K1", dc::TubePeriodFormat);
}

void K2(VarBuilder& v) {
    namespace dc = density_calibration_constants;
    // The period at D2, with the same unit and format as K1, so the periods of the two points can
    // be compared directly.
    dc::Constant(v,
                 u"The tube period, in microseconds, corresponding to a density equal to D2." u"|de|Die Periodendauer in Microsekunden, die dem D2-Dichtewert entspricht." u"|fr|Période de vibration des tubes de mesure, exprimée en microsecondes, correspondant à une masse volumique égale à D2.",
                 dc::TubePeriodUnit, u"K2", dc::TubePeriodFormat);
}

void K3(VarBuilder& v) {
    namespace dc = density_calibration_constants;
    // Carries the same condition as D3, so the density and the period of the third point become
    // valid and invalid together.
    dc::ValidFor(v, 1);
    dc::Constant(v,
                 u"The tube period, in microseconds, corresponding to a density equal to D3." u"|de|Die Periodendauer in Microsekunden, die dem D3-Dichtewert entspricht." u"|fr|Période de vibration du tube de mesure, exprimée en microsecondes, correspondant à une masse volumique égale à D3.",
                 dc::TubePeriodUnit, u"K3", dc::TubePeriodFormat);
}

void K4(VarBuilder& v) {
    namespace dc = density_calibration_constants;
    // Keeps the fourth point whole, as the condition in K3 does for the third.
    dc::ValidFor(v, 1);
    dc::Constant(v,
                 u"The tube period, in microseconds, corresponding to a density equal to D4." u"|de|Die Periodendauer in Microsekunden, die dem D4-Dichtewert entspricht." u"|fr|Période de vibration du tube de mesure, exprimée en microsecondes, correspondant à une masse volumique égale à D4.",
                 dc::TubePeriodUnit, u"K4", dc::TubePeriodFormat);
}

void DCoef(VarBuilder& v) {
    namespace dc = density_calibration_constants;
    // The opposite condition to DT's. For either sensor type exactly one of the two coefficients
    // is valid, so a change to one condition needs the matching change to the other, or both or
    // neither would apply.
    dc::ValidFor(v, 0);
    dc::Constant(v,
                 dc::TemperatureCoefficientHelp,
                 dc::NoUnit, u"Temp coeff" u"|de|Temp.koeff." u"|fr|Coef temp mass vol", dc::CoefficientFormat);
}

void DT(VarBuilder& v) {
    namespace dc = density_calibration_constants;
    // The Velta counterpart of DCoef, with the same help, unit and format; only the label and this
    // condition differ. The value is a percentage per 100 degrees Celsius, so 4.25 stands for 4.25
    // % over 100 degrees.
    dc::ValidFor(v, 1);
    dc::Constant(v,
                 dc::TemperatureCoefficientHelp,
                 dc::NoUnit, u"DT", dc::CoefficientFormat);
}

void FD(VarBuilder& v) {
    namespace dc = density_calibration_constants;
    // Valid for either sensor type, and the result of a calibration rather than a reference value.
    // Its format is written here because no other constant uses it: a width of seven holds values
    // up to 9999.99, where the coefficients' width of five holds 99.99.
    dc::Constant(v,
                 u"A calibration constant generated during a flowing density calibration." u"|de|Kalibrationskonstante beim Dichte-Kalibrationspunkt bei Durchfluß." u"|fr|Constante d'étalonnage générée lors d'un étalonnage en masse volumique à haut débit.",
                 dc::NoUnit, u"FD", u"7.2f");
}

}  // namespace qz::component::vars
