// Builders of the pressure compensation and the external temperature: the compensation factors,
// the flow calibration pressure, the static pressure and temperature, and their two switches.
#include <string_view>

#include "items/builders.h"
#include "items/device/variables/disabled_enabled.h"

namespace qz::component::vars {
namespace compensation_variables {
namespace {

// Help, class and label, the same steps for every compensation variable.
void CompensationSetting(VarBuilder& v, std::u16string_view help, std::u16string_view label) {
    // The caller still has to set the type and the handling, since the values and the switches
    // differ there.
    v.Help(help);
    v.Classes({CLASS_INPUT});
    v.Label(label);
}

// A value whose unit is the pressure or temperature unit the user selects: no constant unit.
void CompensationValue(VarBuilder& v, std::u16string_view help, std::u16string_view label) {
    CompensationSetting(v, help, label);
    // In printf terms this is two decimals in a width of at least six: 14.7 shows as 14.70. That
    // suits pressures and temperatures, but would show a small compensation factor as 0.00, which
    // is why the factors bring their own format.
    v.FloatType(u"6.2f");
    v.Handling(ReadWrite);
}

// A pressure compensation factor, in its own constant unit.
void CompensationFactor(VarBuilder& v, std::u16string_view help, std::u16string_view unit, std::u16string_view label,
                        std::u16string_view format) {
    // The steps are written out instead of calling CompensationSetting because the unit is set
    // between the class and the label, a place that helper leaves no room for. The unit is fixed,
    // so a factor keeps its meaning per psi even when the user selects another pressure unit.
    v.Help(help);
    v.Classes({CLASS_INPUT});
    v.ConstantUnit(unit);
    v.Label(label);
    v.FloatType(format);
    v.Handling(ReadWrite);
}

// A feature switch.
void CompensationSwitch(VarBuilder& v, std::u16string_view help, std::u16string_view label) {
    CompensationSetting(v, help, label);
    // This call supplies the enumerated type together with its entries, so no EnumType call stands
    // here, and both switches offer the same two choices.
    switches::DisabledEnabledEnum(v);
    v.Handling(ReadWrite);
}

}  // namespace
}  // namespace compensation_variables

void flow_pres_factor(VarBuilder& v) {
    // The help marks German with |049 and French with |033, while the unit and label in the same
    // call use |de| and |fr|. Eight decimals keep a small factor readable: 0.00002 shows as
    // 0.00002000. The factor is a percentage, so 0.001 stands for 0.1 % of flow over a difference
    // of 100 psi.
    compensation_variables::CompensationFactor(v, u"Pressure compensation factor applied to flow rate (% change per PSI).|049Faktor zur Druckkompensation bei der Durchflußmessung (%Änderung pro PSI).|033Coefficient de correction des effets de la pression sur le débit (% de variation du débit par PSI).",
                                               u"% per psi|fr|% par psi", u"Flow factr|de|Komp.faktor Durchfl.|fr|Coef corr débit", u"9.8f");
}

void dens_pres_factor(VarBuilder& v) {
    // Unlike the flow factor, this one is an absolute density change, not a percentage: 0.00001
    // stands for 0.001 g/Cucm over 100 psi. The seven decimals show it as 0.0000100. The two
    // factors therefore can't share a unit or be copied into each other.
    compensation_variables::CompensationFactor(v, u"Pressure compensation factor applied to density (g/Cucm change per PSI).|049Faktor zur Druckkompensation bei der Dichtemessung (Änderung in g/cm3 pro PSI).|033Coefficient de correction des effets de la pression sur la masse volumique (g/cm3 de variation par PSI).",
                                               u"g/Cucm per psi|de|g/Cucm pro psi|fr|g/cm3 par psi", u"Dens factr|de|Komp.faktor Dichte|fr|Coef corr masse vol", u"10.7f");
}

void zero_pres_factor(VarBuilder& v) {
    // Despite the function's name the value is a pressure, not a factor, so it is built like
    // static_pressure: two decimals and no constant unit.
    compensation_variables::CompensationValue(v, u"Pressure at which flow calibration was performed.|049Druck bei dem die Durchflußkalibration durchgeführt wurde.|033Pression à laquelle l'étalonnage en débit a été réalisé.", u"Flowcal pressure|de|Kalibrationsdruck|fr|Press d'étal débit");
}

void enable_pres_comp(VarBuilder& v) {
    // The switch is a variable of its own: neither it nor the builders of the pressure values make
    // one depend on the other, so the values can be entered whether it is on or off.
    compensation_variables::CompensationSwitch(v, u"This parameter allows you to enable/disable the pressure correction feature|fr|Ce paramètre permet d'actionner ou de désactionner la fonctionnalité de correction en pression.|de|Dieser Parameter ermöglicht das Aktivieren/Deaktivieren der Funktion Druckkorrektur.",
                                               u"Enable Pressure Comp|fr|Activer corr pression|de|Druck Kompensation aktiv");
}

void static_pressure(VarBuilder& v) {
    // Built by the same helper as the calibration pressure in zero_pres_factor, so both pressures
    // have the same format and can be compared digit by digit.
    compensation_variables::CompensationValue(v, u"This parameter allows you to enter a static pressure when using the pressure correction feature|fr|Ce paramètre permet de spécifier une pression statique lorsque la fonctionnalité de correction en pression est utilisée.|de|Dieser Parameter ermöglicht die Eingabe des konstanten Drucks, wenn die Funktion Druckkorrektur benutzt wird.",
                                              u"Static Pressure|fr|Pression statique|de|Konstanter Druck");
}

void enable_extern_temp(VarBuilder& v) {
    compensation_variables::CompensationSwitch(v, u"This parameter allows you to enable/disable the external temperature feature|fr|Ce paramètre permet d'actionner ou de désactionner la fonctionnalité de température externe.|de|Dieser Parameter ermöglicht das Aktivieren/Deaktivieren der Funktion Externe Temperatur.",
                                               u"Enable Ext Temp|fr|Activer temp ext|de|Ext. Temp. aktiv");
}

void static_temperature(VarBuilder& v) {
    // Shares its format with the pressures, so a temperature also shows two decimals: 20.5 appears
    // as 20.50.
    compensation_variables::CompensationValue(v, u"This parameter allows you to enter a static temperature when using the external temperature feature|fr|Ce paramètre permet de spécifier une température statique lorsque la fonctionnalité de température externe est utilisée.|de|Dieser Parameter ermöglicht die Eingabe einer konstanten Temperatur, wenn die Funktion Externe Temperatur benutzt wird.",
                                              u"Static Temperature|fr|Température statique|de|Konstante Temperatur");
}

}  // namespace qz::component::vars
