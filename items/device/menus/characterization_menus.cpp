// The frequency-output scaling, sensor characterization and field-device variable setup menus.
#include "items/builders.h"
#include "items/device/menus/menu_rows.h"
#include "items/device/menus/menu_texts.h"
#include "items/engine/menu_builder.h"

namespace qz::component::menus {

// Builds the menus for frequency-output scaling, for the sensor's characterization values and for
// the units, damping and cutoffs of the process variables. The functions are independent leaves or
// near-leaves of the menu tree: characterize_info leads by name to the flow, density, meter
// factor, pressure, polling and temperature menus, and xmtr_vars leads to the four whose names end
// in _vars. Apart from two submenus in flow_vars, the rows are variables or dynamic members shown
// with their values.
void fo_range(MenuBuilder& m) {
    m.Label(texts::FoScalingLabel);
    // fo_setup lists the same four members in the same order, but with other numbers: 897 to 900
    // there, 694 to 697 here. The numbers belong to the place where a row is used, so a row copied
    // from one menu to the other needs its own.
    m.Entries({DynamicMember(3, u"HZFREQ", MenuQualifiers::DisplayValue, 694, 29),
               DynamicMember(3, u"HZRATE", MenuQualifiers::DisplayValue, 695, 29),
               DynamicMember(3, u"PULSES_UNIT", MenuQualifiers::DisplayValue, 696, 29),
               DynamicMember(3, u"UNITS_PULSE", MenuQualifiers::DisplayValue, 697, 29)});
}

// The label's plain text is the same as in flow_vars, and density_char and dens_vars share theirs
// as well. Menus must therefore be told apart by function name, not by label.
void flow_char(MenuBuilder& m) {
    m.Label(u"Flow|de|Durchfluss|fr|Coeff. débit");
    m.Entries({VariableRow(u"flocal", MenuQualifiers::DisplayValue),
               VariableRow(u"fcf", MenuQualifiers::DisplayValue),
               VariableRow(u"flow_tgco", MenuQualifiers::DisplayValue),
               VariableRow(u"flow_fqco", MenuQualifiers::DisplayValue)});
}

void density_char(MenuBuilder& m) {
    m.Label(u"Density|de|Dichte|fr|Coeff. masse vol");
    // K1 to K4 and FD also appear in the density calibration menus, where they are read only as
    // results of a calibration. Here they are not marked read only. Points 1 and 2 come first and
    // points 3 and 4 close the list, with the coefficients between them, so the order is not
    // simply by number.
    m.Entries({VariableRow(u"D1", MenuQualifiers::DisplayValue),
               VariableRow(u"K1", MenuQualifiers::DisplayValue),
               VariableRow(u"D2", MenuQualifiers::DisplayValue),
               VariableRow(u"K2", MenuQualifiers::DisplayValue),
               VariableRow(u"dens_tgco", MenuQualifiers::DisplayValue),
               VariableRow(u"dens_fqco1", MenuQualifiers::DisplayValue),
               VariableRow(u"dens_fqco2", MenuQualifiers::DisplayValue),
               VariableRow(u"DCoef", MenuQualifiers::DisplayValue),
               VariableRow(u"DT", MenuQualifiers::DisplayValue),
               VariableRow(u"FD", MenuQualifiers::DisplayValue),
               VariableRow(u"D3", MenuQualifiers::DisplayValue),
               VariableRow(u"K3", MenuQualifiers::DisplayValue),
               VariableRow(u"D4", MenuQualifiers::DisplayValue),
               VariableRow(u"K4", MenuQualifiers::DisplayValue)});
}

void zov_meter_factors(MenuBuilder& m) {
    m.Label(u"Meter factors|de|Gerätefaktoren|fr|Fact correct étalo");
    // One factor each for mass flow, volume flow and density, in that order.
    m.Entries({VariableRow(u"mass_rate_factor", MenuQualifiers::DisplayValue),
               VariableRow(u"vol_rate_factor", MenuQualifiers::DisplayValue),
               VariableRow(u"dens_factor", MenuQualifiers::DisplayValue)});
}

void pres_comp(MenuBuilder& m) {
    m.Label(u"Pressure Comp.|de|Druckkompensation|fr|Corr. en pression");
    // The switch that enables the compensation comes first, then the flow, density and zero
    // factors, and last the static pressure.
    m.Entries({VariableRow(u"enable_pres_comp", MenuQualifiers::DisplayValue),
               VariableRow(u"flow_pres_factor", MenuQualifiers::DisplayValue),
               VariableRow(u"dens_pres_factor", MenuQualifiers::DisplayValue),
               VariableRow(u"zero_pres_factor", MenuQualifiers::DisplayValue),
               VariableRow(u"static_pressure", MenuQualifiers::DisplayValue)});
}

void characterize_ext_input(MenuBuilder& m) {
    m.Label(u"Polling Setup|de|Polling Einstellung|fr|Config scrutation");
    // The control row poll_ctrl_1 appears once, while tag and variable come in pairs, first with
    // suffix 1 and then with suffix 2. Each variable row has to stay behind the tag of the same
    // number to be read correctly.
    m.Entries({VariableRow(u"poll_ctrl_1", MenuQualifiers::DisplayValue),
               VariableRow(u"xmtr_tag_1", MenuQualifiers::DisplayValue),
               VariableRow(u"poll_var_1", MenuQualifiers::DisplayValue),
               VariableRow(u"xmtr_tag_2", MenuQualifiers::DisplayValue),
               VariableRow(u"poll_var_2", MenuQualifiers::DisplayValue)});
}

void external_temperature(MenuBuilder& m) {
    m.Label(u"Ext Temp|fr|Temp ext|de|Ext. Temp.");
    // Follows the pattern of pres_comp in short form: the enabling switch first, then the static
    // value.
    m.Entries({VariableRow(u"enable_extern_temp", MenuQualifiers::DisplayValue),
               VariableRow(u"static_temperature", MenuQualifiers::DisplayValue)});
}

void flow_vars(MenuBuilder& m) {
    m.Label(u"Flow|de|Durchfluß|fr|Débit");
    // Mass and volume follow the same sequence of units, cutoff and the submenu for special units.
    // The submenu rows name config_spec_mass_units and config_spec_vol_units, so a change to one
    // half usually has a counterpart in the other.
    m.Entries({VariableRow(u"mass_flow_digital_units", MenuQualifiers::DisplayValue),
               VariableRow(u"mass_flow_digital_cutoff", MenuQualifiers::DisplayValue),
               MenuRow(u"config_spec_mass_units"),
               VariableRow(u"vol_flow_digital_units", MenuQualifiers::DisplayValue),
               VariableRow(u"vol_flow_digital_cutoff", MenuQualifiers::DisplayValue),
               MenuRow(u"config_spec_vol_units"),
               VariableRow(u"met_direct", MenuQualifiers::DisplayValue),
               VariableRow(u"mass_flow_digital_damping", MenuQualifiers::DisplayValue)});
}

void dens_vars(MenuBuilder& m) {
    m.Label(u"Density|de|Dichte|fr|Masse volumique");
    // The general density settings come first. The two slug limits, low before high, and the slug
    // duration follow as a group.
    m.Entries({VariableRow(u"dens_digital_units", MenuQualifiers::DisplayValue),
               VariableRow(u"dens_digital_damping", MenuQualifiers::DisplayValue),
               VariableRow(u"dens_digital_cutoff", MenuQualifiers::DisplayValue),
               VariableRow(u"sluglo", MenuQualifiers::DisplayValue),
               VariableRow(u"slughi", MenuQualifiers::DisplayValue),
               VariableRow(u"slug_duration", MenuQualifiers::DisplayValue)});
}

void temp_vars(MenuBuilder& m) {
    m.Label(u"Temperature|de|Temperatur|fr|Température");
    m.Entries({VariableRow(u"temp_digital_units", MenuQualifiers::DisplayValue),
               VariableRow(u"temp_digital_damping", MenuQualifiers::DisplayValue)});
}

void pres_vars(MenuBuilder& m) {
    m.Label(u"Pressure|de|Druck|fr|Pression");
    // A menu with a single row still passes a braced list, so another pressure setting can be
    // added in the same way as in temp_vars.
    m.Entries({VariableRow(u"pres_digital_units", MenuQualifiers::DisplayValue)});
}

}  // namespace qz::component::menus
