// The review menus of the device, its calibration and its field-device variables.
#include "items/builders.h"
#include "items/device/menus/menu_texts.h"
#include "items/engine/menu_builder.h"

namespace qz::component::menus {

// Fills three of the four menus that review_menu links to by name. Each row here is
// DisplayValueReadOnly, even where a setup menu lists the same variable with DisplayValue, because
// the qualifier belongs to the row and not to the variable. review_menu also puts ReadOnly on its
// links to these menus, so the restriction is stated at both levels. A row added here needs the
// read-only qualifier to keep that pattern.
void review_device_info(MenuBuilder& m) {
    m.Label(u"Device info|de|Geräte Info|fr|Info transmetteur");
    // Several of these variables appear elsewhere with DisplayValue: tag in zov_basic_setup, the
    // flange, sensor and liner rows in const_materials, and the software, hardware and universal
    // revisions in device_revs. transmitter_revision is listed in device_revs but not here.
    // output_opt_brd is read only in root_menu as well.
    m.Entries({VariableRow(u"private_label_distributor", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"device_type", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"tag", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"descriptor", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"message", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"date", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"device_id", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"output_opt_brd", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"final_assembly_number", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"serial_number", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"sensor_model", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"zov_flange_type", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"sensor_matl", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"liner_matl", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"software_revision", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"hardware_revision", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"universal_revision", MenuQualifiers::DisplayValueReadOnly)});
}

// Gathers more than its label suggests: after the flow and density rows come pressure, gas
// standard volume, TBR and polling rows. A setting added to one of the setup menus does not show
// up here by itself, since the two lists are written out separately.
void review_calibration_info(MenuBuilder& m) {
    // The label comes from menu_texts.h because other menus or edit displays use the same text;
    // changing the constant changes it for all its users, so a wording meant for this menu alone
    // needs its own literal.
    m.Label(texts::CharacterizeSensorLabel);
    // The D and K rows alternate by number, D1, K1, D2, K2 and so on up to K4, which keeps rows of
    // the same number next to each other. The varSpecial_Units rows follow the order of
    // Gas_volume_standard_setup, and the four TBR rows that of TBR_feature_setup. The poll rows
    // are ordered by number too, so poll_var_1 stands beside xmtr_tag_1 and poll_var_2 beside
    // xmtr_tag_2.
    m.Entries({VariableRow(u"flocal", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"fcf", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"flow_tgco", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"flow_fqco", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"D1", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"K1", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"D2", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"K2", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"D3", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"K3", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"D4", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"K4", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"DCoef", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"DT", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"dens_tgco", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"dens_fqco1", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"dens_fqco2", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"FD", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"tempcal", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"flow_pres_factor", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"dens_pres_factor", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"zero_pres_factor", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"enable_pres_comp", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"static_pressure", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"varEnable_GSV", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"varSpecial_Units_Base_Volume_Flow_Units_Code", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"varSpecial_Units_Base_Volume_Time_Units_Code", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"varSpecial_Units_Conversion_Number", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"varSpecial_Units_Vol_Flow_String", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"varSpecial_Units_Vol_Total_String", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"varEnable_TBR", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"varTBR_Threshold", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"varTBR_Timeout", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"varTBR_Last_Measured_Value", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"poll_ctrl_1", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"poll_var_1", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"xmtr_tag_1", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"poll_var_2", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"xmtr_tag_2", MenuQualifiers::DisplayValueReadOnly)});
}

// Shows how the measurements are set up, not what they currently read: the rows are units,
// cutoffs, damping and special units, while the live values, whose names end in _digital_value,
// belong to view_xmtr_vars.
void review_xmtr_info(MenuBuilder& m) {
    m.Label(u"Fld dev vars|de|Geräte Variablen|fr|Variables transmetteur");
    // The groups are not uniform. Mass flow and density each have units, cutoff and damping,
    // volume flow has units and cutoff, and pressure and temperature have units alone. The special
    // unit rows put the factor before the time, the reverse of config_spec_vol_units and
    // config_spec_mass_units, and leave out the total texts that those two menus list.
    m.Entries({VariableRow(u"mass_flow_digital_units", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"mass_flow_digital_cutoff", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"mass_flow_digital_damping", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"vol_flow_digital_units", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"vol_flow_digital_cutoff", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"met_direct", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"dens_digital_units", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"dens_digital_cutoff", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"dens_digital_damping", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"pres_digital_units", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"sluglo", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"slughi", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"slug_duration", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"temp_digital_units", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"sp_volume", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"sp_volume_fact", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"sp_volume_time", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"sp_volume_rate_text", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"sp_mass", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"sp_mass_fact", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"sp_mass_time", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"sp_mass_rate_text", MenuQualifiers::DisplayValueReadOnly)});
}

}  // namespace qz::component::menus
