// The detailed-setup branch: sensor characterization, variables, outputs, device information and the local display.
#include "items/builders.h"
#include "items/device/menus/menu_texts.h"
#include "items/engine/menu_builder.h"

namespace qz::component::menus {

// Builds the upper menus of the detailed setup together with the device information and local
// display menus. characterize_info, xmtr_vars and output_vars mostly pass the user on to submenus,
// while display_setup gathers the display menus, two of which are built below it. The link between
// a parent and its submenu is only the name in MenuRow, which must equal the name of the function
// that builds the submenu. No function calls another, so their order in the source does not
// matter, but the order of rows is the order of each list.
void characterize_info(MenuBuilder& m) {
    // The label comes from the shared menu texts instead of being written here, so a change to
    // that constant reaches each place that uses it.
    m.Label(texts::CharacterizeSensorLabel);
    // The sensor type stands first and read only, directly above the method sensor_setup_meth, so
    // the type is in view before the method is started. tempcal is a single value and is listed
    // directly, between the submenus that group several values.
    m.Entries({VariableRow(u"sens_type_code", MenuQualifiers::DisplayValueReadOnly),
               MethodRow(u"sensor_setup_meth"),
               MenuRow(u"flow_char"),
               MenuRow(u"density_char"),
               VariableRow(u"tempcal", MenuQualifiers::DisplayValue),
               MenuRow(u"pres_comp"),
               MenuRow(u"zov_meter_factors"),
               MenuRow(u"characterize_ext_input"),
               MenuRow(u"external_temperature"),
               MenuRow(u"TBR_feature_setup")});
}

void xmtr_vars(MenuBuilder& m) {
    m.Label(u"Config fld dev vars|fr|Conf var primaires|de|Fg.Variab.konfig.");
    // Each row opens a menu of units, damping or cutoffs for one quantity. Renaming flow_vars,
    // dens_vars, temp_vars or pres_vars means changing the text here as well, since the compiler
    // cannot connect the two.
    m.Entries({MenuRow(u"flow_vars"),
               MenuRow(u"dens_vars"),
               MenuRow(u"temp_vars"),
               MenuRow(u"pres_vars")});
}

void output_vars(MenuBuilder& m) {
    m.Label(u"Config outputs|de|.Konfig. Ausgänge|fr|Config des sorties");
    // The three output submenus come first, then two fault settings that are listed here directly.
    // LMV_fault_timeout passes no qualifier and takes the default of VariableRow, while
    // dig_comm_fault_code asks for its value to be displayed.
    m.Entries({MenuRow(u"chan_config"),
               MenuRow(u"HART_config"),
               MenuRow(u"MODBUS_config"),
               VariableRow(u"LMV_fault_timeout"),
               VariableRow(u"dig_comm_fault_code", MenuQualifiers::DisplayValue)});
}

void zov_device_info(MenuBuilder& m) {
    m.Label(u"Device information|fr|Infos instrument|de|Geräteinformation|kt|debaisu zyouhou");
    // Only device_id and output_opt_brd are marked read only; the other variables, serial_number
    // and sensor_model among them, are not. Materials and revisions are moved to submenus at the
    // end to keep this list to the main data.
    m.Entries({VariableRow(u"tag", MenuQualifiers::DisplayValue),
               VariableRow(u"descriptor", MenuQualifiers::DisplayValue),
               VariableRow(u"message", MenuQualifiers::DisplayValue),
               VariableRow(u"date", MenuQualifiers::DisplayValue),
               VariableRow(u"device_id", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"final_assembly_number", MenuQualifiers::DisplayValue),
               VariableRow(u"serial_number", MenuQualifiers::DisplayValue),
               VariableRow(u"sensor_model", MenuQualifiers::DisplayValue),
               VariableRow(u"output_opt_brd", MenuQualifiers::DisplayValueReadOnly),
               MenuRow(u"const_materials"),
               MenuRow(u"device_revs")});
}

void display_setup(MenuBuilder& m) {
    m.Label(u"Display Setup|de|Display Einstellung|fr|Config indicateur");
    // The rows go from switching display functions, through the choice of variables, to their
    // precision. display_vars and display_precisions are built below; their lists are independent
    // and differ in length and numbering.
    m.Entries({MenuRow(u"enable_disable_setup"),
               MenuRow(u"display_vars"),
               MenuRow(u"display_precisions")});
}

// Lists the display positions 1 to 15, one variable each. The names are written out one by one, so
// a further position takes a new row here and a variable of the matching name.
void display_vars(MenuBuilder& m) {
    m.Label(u"Display Variables|de|Display Variablen|fr|Grandeurs à afficher");
    m.Entries({VariableRow(u"pv_disp1", MenuQualifiers::DisplayValue),
               VariableRow(u"pv_disp2", MenuQualifiers::DisplayValue),
               VariableRow(u"pv_disp3", MenuQualifiers::DisplayValue),
               VariableRow(u"pv_disp4", MenuQualifiers::DisplayValue),
               VariableRow(u"pv_disp5", MenuQualifiers::DisplayValue),
               VariableRow(u"pv_disp6", MenuQualifiers::DisplayValue),
               VariableRow(u"pv_disp7", MenuQualifiers::DisplayValue),
               VariableRow(u"pv_disp8", MenuQualifiers::DisplayValue),
               VariableRow(u"pv_disp9", MenuQualifiers::DisplayValue),
               VariableRow(u"pv_disp10", MenuQualifiers::DisplayValue),
               VariableRow(u"pv_disp11", MenuQualifiers::DisplayValue),
               VariableRow(u"pv_disp12", MenuQualifiers::DisplayValue),
               VariableRow(u"pv_disp13", MenuQualifiers::DisplayValue),
               VariableRow(u"pv_disp14", MenuQualifiers::DisplayValue),
               VariableRow(u"pv_disp15", MenuQualifiers::DisplayValue)});
}

// Pairs each process variable code with its precision: the code is read only and tells the user
// which variable the next row belongs to, and the precision is the value to set. The numbers run
// from 0 to 20, which makes 21 pairs and 42 rows.
void display_precisions(MenuBuilder& m) {
    m.Label(u"Display Precision|de|Display Auflösung|fr|Résolution indicateur");
    // Both rows of a pair must carry the same number and stay next to each other, as
    // Process_Variable_Code_0 with Precision_0. If one row were moved or left out, a precision
    // would appear under the code of another variable. This numbering starts at 0, while the
    // pv_disp names in display_vars start at 1, so equal numbers in the two menus do not mean the
    // same thing.
    m.Entries({VariableRow(u"Process_Variable_Code_0", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Precision_0", MenuQualifiers::DisplayValue),
               VariableRow(u"Process_Variable_Code_1", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Precision_1", MenuQualifiers::DisplayValue),
               VariableRow(u"Process_Variable_Code_2", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Precision_2", MenuQualifiers::DisplayValue),
               VariableRow(u"Process_Variable_Code_3", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Precision_3", MenuQualifiers::DisplayValue),
               VariableRow(u"Process_Variable_Code_4", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Precision_4", MenuQualifiers::DisplayValue),
               VariableRow(u"Process_Variable_Code_5", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Precision_5", MenuQualifiers::DisplayValue),
               VariableRow(u"Process_Variable_Code_6", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Precision_6", MenuQualifiers::DisplayValue),
               VariableRow(u"Process_Variable_Code_7", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Precision_7", MenuQualifiers::DisplayValue),
               VariableRow(u"Process_Variable_Code_8", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Precision_8", MenuQualifiers::DisplayValue),
               VariableRow(u"Process_Variable_Code_9", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Precision_9", MenuQualifiers::DisplayValue),
               VariableRow(u"Process_Variable_Code_10", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Precision_10", MenuQualifiers::DisplayValue),
               VariableRow(u"Process_Variable_Code_11", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Precision_11", MenuQualifiers::DisplayValue),
               VariableRow(u"Process_Variable_Code_12", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Precision_12", MenuQualifiers::DisplayValue),
               VariableRow(u"Process_Variable_Code_13", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Precision_13", MenuQualifiers::DisplayValue),
               VariableRow(u"Process_Variable_Code_14", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Precision_14", MenuQualifiers::DisplayValue),
               VariableRow(u"Process_Variable_Code_15", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Precision_15", MenuQualifiers::DisplayValue),
               VariableRow(u"Process_Variable_Code_16", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Precision_16", MenuQualifiers::DisplayValue),
               VariableRow(u"Process_Variable_Code_17", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Precision_17", MenuQualifiers::DisplayValue),
               VariableRow(u"Process_Variable_Code_18", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Precision_18", MenuQualifiers::DisplayValue),
               VariableRow(u"Process_Variable_Code_19", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Precision_19", MenuQualifiers::DisplayValue),
               VariableRow(u"Process_Variable_Code_20", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Precision_20", MenuQualifiers::DisplayValue)});
}

}  // namespace qz::component::menus
