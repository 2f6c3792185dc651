// The views of the four dynamic variables and the zero and density calibration menus.
#include "items/builders.h"
#include "items/device/menus/menu_rows.h"
#include "items/engine/menu_builder.h"

namespace qz::component::menus {

// Builds one view for each of the four dynamic variables, and the zero and density calibration
// menus. Each view shows the variable's code and then its members, and the first argument of
// DynamicMember selects the variable: 1 for primary up to 4 for fourth. It must agree with the
// code row above it.
void view_pv(MenuBuilder& m) {
    m.Label(u"View PV-Analog 1|de|Anzeigen Var.Strom1|fr|Var1 - mA1 = PV");
    m.Entries({VariableRow(u"primary_variable_code", MenuQualifiers::DisplayValueReadOnly),
               DynamicMember(1, u"DIGITAL_VALUE", MenuQualifiers::DisplayValueReadOnly, 623, 29),
               DynamicMember(1, u"PERCENT_RANGE", MenuQualifiers::DisplayValueReadOnly, 624, 29),
               DynamicMember(1, u"ANALOG_VALUE", MenuQualifiers::DisplayValueReadOnly, 625, 29)});
}

// The variable code is not marked read only here or in view_qv, unlike in view_pv and view_tv,
// whose codes are open in ao_setup and fo_setup instead.
void view_sv(MenuBuilder& m) {
    m.Label(u"View SV|de|Anzeigen Var.|fr|Var2 = SV");
    m.Entries({VariableRow(u"secondary_variable_code", MenuQualifiers::DisplayValue),
               DynamicMember(2, u"DIGITAL_VALUE", MenuQualifiers::DisplayValueReadOnly, 635, 29)});
}

void view_tv(MenuBuilder& m) {
    m.Label(u"View TV-Freq/DO|de|Anzeigen Var.Freq/DO|fr|Var3 - imp/TOR = TV");
    m.Entries({VariableRow(u"tertiary_variable_code", MenuQualifiers::DisplayValueReadOnly),
               DynamicMember(3, u"DIGITAL_VALUE", MenuQualifiers::DisplayValueReadOnly, 647, 29),
               VariableRow(u"rt_freq", MenuQualifiers::DisplayValueReadOnly),
               MethodRow(u"do1_stat")});
}

void view_qv(MenuBuilder& m) {
    m.Label(u"View QV|de|Anzeigen Var.4|fr|Var4 = QV");
    m.Entries({VariableRow(u"fourth_variable_code", MenuQualifiers::DisplayValue),
               DynamicMember(4, u"DIGITAL_VALUE", MenuQualifiers::DisplayValueReadOnly, 659, 30)});
}

void config_auto_zero(MenuBuilder& m) {
    m.Label(u"Auto zero|de|Autom. Nullabgleich|fr|Auto-zéro");
    // The method comes first and the live mass flow, read only, directly below it, so the flow can
    // be checked along with the zeroing values.
    m.Entries({MethodRow(u"zov_auto_zero"),
               VariableRow(u"mass_flow_digital_value", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"max_zero", MenuQualifiers::DisplayValue),
               VariableRow(u"rt_zero", MenuQualifiers::DisplayValue)});
}

void dens_trim(MenuBuilder& m) {
    m.Label(u"Density cal|de|Kalibration Dichte|fr|Etal masse vol");
    // The five rows name the point menus as text, points a to d first and the flowing-density
    // point last.
    m.Entries({MenuRow(u"dencal_a_menu"),
               MenuRow(u"dencal_b_menu"),
               MenuRow(u"dencal_c_menu"),
               MenuRow(u"dencal_d_menu"),
               MenuRow(u"dencal_fd_menu")});
}

}  // namespace qz::component::menus
