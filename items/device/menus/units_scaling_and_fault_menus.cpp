// The special unit, frequency-output scaling, fault setup, materials and revision menus.
#include "items/builders.h"
#include "items/device/menus/menu_rows.h"
#include "items/device/menus/menu_texts.h"
#include "items/engine/menu_builder.h"

namespace qz::component::menus {

// Builds seven small configuration menus whose rows all ask for DisplayValue. Most rows name plain
// variables; fo_scaling also reaches into dynamic_variables through DynamicMember, which adds a
// message position to each row. Several variables shown here come back as read-only rows in the
// review menus.
void config_spec_mass_units(MenuBuilder& m) {
    m.Label(u"Spcl mass units|de|Spezialeinh.Masse|fr|Unité masse spécl.");
    // Time comes before factor here, while review_xmtr_info has them the other way round and omits
    // sp_mass_total_text.
    m.Entries({VariableRow(u"sp_mass", MenuQualifiers::DisplayValue),
               VariableRow(u"sp_mass_time", MenuQualifiers::DisplayValue),
               VariableRow(u"sp_mass_fact", MenuQualifiers::DisplayValue),
               VariableRow(u"sp_mass_rate_text", MenuQualifiers::DisplayValue),
               VariableRow(u"sp_mass_total_text", MenuQualifiers::DisplayValue)});
}

void config_spec_vol_units(MenuBuilder& m) {
    m.Label(u"Spcl vol units|de|Spezialeinh.Vol.|fr|Unité volume spécl.");
    // Mirrors config_spec_mass_units row for row, with sp_volume in place of sp_mass; a row added
    // to one usually needs its twin in the other.
    m.Entries({VariableRow(u"sp_volume", MenuQualifiers::DisplayValue),
               VariableRow(u"sp_volume_time", MenuQualifiers::DisplayValue),
               VariableRow(u"sp_volume_fact", MenuQualifiers::DisplayValue),
               VariableRow(u"sp_volume_rate_text", MenuQualifiers::DisplayValue),
               VariableRow(u"sp_volume_total_text", MenuQualifiers::DisplayValue)});
}

void fo_scaling(MenuBuilder& m) {
    // Taken from menu_texts.h, so an edit there reaches each menu or edit display that uses this
    // label.
    m.Label(texts::FoScalingLabel);
    m.Entries({DynamicMember(3, u"HZFREQ", MenuQualifiers::DisplayValue, 1116, 29),
               DynamicMember(3, u"HZRATE", MenuQualifiers::DisplayValue, 1117, 29),
               DynamicMember(3, u"PULSES_UNIT", MenuQualifiers::DisplayValue, 1118, 29),
               DynamicMember(3, u"UNITS_PULSE", MenuQualifiers::DisplayValue, 1119, 29),
               VariableRow(u"pulse_width", MenuQualifiers::DisplayValue)});
}

void ao1_fault_setup(MenuBuilder& m) {
    m.Label(u"AO1 Fault Setup|de|AO1 Fehler Einstellung|fr|Config défaut MA1");
    // Pairs a fault code with its level; fo_fault_setup_menu does the same for its own two
    // variables.
    m.Entries({VariableRow(u"ao_1_fault_code", MenuQualifiers::DisplayValue),
               VariableRow(u"ao_1_fault_level", MenuQualifiers::DisplayValue)});
}

void fo_fault_setup_menu(MenuBuilder& m) {
    m.Label(u"FO Fault Setup|de|FO Fehler Einstellung|fr|Config défaut SI");
    m.Entries({VariableRow(u"fo_fault_code", MenuQualifiers::DisplayValue),
               VariableRow(u"fo_fault_level", MenuQualifiers::DisplayValue)});
}

void const_materials(MenuBuilder& m) {
    m.Label(u"Construction matls|fr|Matières|de|Werkstoffe|kt|kousei zaisitu");
    // review_device_info shows the same three variables in the same order, but read only.
    m.Entries({VariableRow(u"zov_flange_type", MenuQualifiers::DisplayValue),
               VariableRow(u"sensor_matl", MenuQualifiers::DisplayValue),
               VariableRow(u"liner_matl", MenuQualifiers::DisplayValue)});
}

void device_revs(MenuBuilder& m) {
    m.Label(u"Revision #'s|fr|Indices rév.|de|Revisionsnummern|kt|rebizyonn #'.b.s.e.");
    // The other three revisions are also in review_device_info; transmitter_revision is not.
    m.Entries({VariableRow(u"universal_revision", MenuQualifiers::DisplayValue),
               VariableRow(u"transmitter_revision", MenuQualifiers::DisplayValue),
               VariableRow(u"software_revision", MenuQualifiers::DisplayValue),
               VariableRow(u"hardware_revision", MenuQualifiers::DisplayValue)});
}

}  // namespace qz::component::menus
