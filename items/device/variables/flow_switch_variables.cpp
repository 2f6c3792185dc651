// Builders of the flow switch: its setpoint, whose formats follow the mass-flow upper sensor limit,
// and the flow quantity it applies to.
#include "items/builders.h"
#include "items/library/tables/code_table.h"

namespace qz::component::vars {
namespace flow_switch_variables {
namespace {

constexpr Format SetpointFormat = Format::Ladder(u"mass_flow_upper_sensor_limit");

}  // namespace
}  // namespace flow_switch_variables

void flow_switch_setpoint(VarBuilder& v) {
    v.Help(u"This parameter can be used to trigger a discrete output when the mass flow rate exceeds the configured setpoint. There is a fixed hysteresis of 5% for this setpoint.|de|Dieser Parameter kann zum Triggern eines Binärausgangs benutzt werden, wenn der Masse-Durchfluss den konfigurierten Grenzwert überschritten hat. Dieser Grenzwert hat eine fixe Hysterese.|fr|Ce paramètre peut être utilisé pour faire basculer le seuil d'une sortie TOR lorsque le débit franchit une valeur de seuil donnée. Cette valeur de seuil est dotée d'une hystérésis fixe de 5%.");
    v.Classes({CLASS_COMPUTATION});
    v.Label(u"Flow Switch Setpoint|de|Durchfl. Grenzwert|fr|Seuil contact débt");
    v.FloatType();
    v.DisplayFormat(flow_switch_variables::SetpointFormat);
    v.EditFormat(flow_switch_variables::SetpointFormat);
    v.Handling(ReadWrite);
}

// No help, and the frame's own handling.
void flow_switch_variable_assignment(VarBuilder& v) {
    v.Label(u"Flow Switch Variable Assignment|de|Durchflussschalter Variablenzuordnung|fr|Affectation grandeur contacteur débit");
    v.Classes({CLASS_INPUT});
    v.EnumType(251);
    v.Enum(0, u"Mass Flow|de|Masse Durchfluss|fr|Débit massique");
    v.Enum(5, u"Volume Flow|de|Volumen Durchfluss|fr|Débit volumique");
    v.Enum(62, u"Gas Standard Volume Flow|de|Gas Standard Volumen Durchfl|fr|Q vol gaz aux cond de base");
    v.Enum(251, tables::None);
}

}  // namespace qz::component::vars
