// The top of the online menu tree: the root and its five branches.
#include "items/builders.h"
#include "items/device/menus/menu_rows.h"
#include "items/engine/menu_builder.h"

namespace qz::component::menus {

// Builds the top of the menu tree, where each menu refers to the next by a name string and not by
// calling its function. Control therefore goes from root_menu to a branch through the name in a
// MenuRow, and the order of the functions in the source does not matter. Renaming a menu means
// changing each row that names it.
void root_menu(MenuBuilder& m) {
    m.Label(u"Online|fr|Exploitation|de|Online|kt|onnrainn");
    // The only row that is not a link shows output_opt_brd, read only, above the five branches.
    m.Entries({VariableRow(u"output_opt_brd", MenuQualifiers::DisplayValueReadOnly),
               MenuRow(u"zov_process_variables"),
               MenuRow(u"zov_diag_service"),
               MenuRow(u"zov_basic_setup"),
               MenuRow(u"zov_detailed_setup"),
               MenuRow(u"review_menu")});
}

void zov_process_variables(MenuBuilder& m) {
    m.Label(u"Process variables|fr|Variables procédé|de|Prozeßvariablen|kt|purosesu bariaburu");
    // view_xmtr_status is a method and so needs MethodRow; the same method is offered by hot_key
    // and test_status_menu.
    m.Entries({MenuRow(u"view_xmtr_vars"),
               MenuRow(u"view_output_vars"),
               MethodRow(u"view_xmtr_status"),
               MenuRow(u"view_totalizer")});
}

void zov_diag_service(MenuBuilder& m) {
    m.Label(u"Diag/Service|fr|Diag. et réglages|de|Diagnose/Service|kt|zikosinndann/sa-bisu");
    // Mixes submenus with methods that start directly from this level. tube_diag is the menu whose
    // label reads Test Points.
    m.Entries({MenuRow(u"test_status_menu"),
               MenuRow(u"loop_test_menu"),
               MenuRow(u"zov_calibration"),
               MethodRow(u"perform_varDiagnostic_Action_Code"),
               MenuRow(u"alarm_info"),
               MethodRow(u"analog_1_trim"),
               MethodRow(u"scaled_dac_trim"),
               MenuRow(u"tube_diag"),
               MethodRow(u"read_di_1_state")});
}

void zov_basic_setup(MenuBuilder& m) {
    m.Label(u"Basic setup|fr|Config. de base|de|Grundeinstellung|kt|be-siltuku seltutoaltupu");
    m.Entries({VariableRow(u"tag", MenuQualifiers::DisplayValue),
               DynamicMember(1, u"DIGITAL_UNITS", MenuQualifiers::DisplayValue, 167, 30),
               EditDisplayRow(u"pv_range"),
               MenuRow(u"freq_rerange_menu"),
               VariableRow(u"secondary_variable_code", MenuQualifiers::DisplayValue),
               VariableRow(u"fourth_variable_code", MenuQualifiers::DisplayValue)});
}

void zov_detailed_setup(MenuBuilder& m) {
    m.Label(u"Detailed setup|fr|Config détaillée|de|Komplett-Setup|kt|syousai seltutoaltupu");
    m.Entries({MenuRow(u"characterize_info"),
               MenuRow(u"xmtr_vars"),
               MenuRow(u"output_vars"),
               MenuRow(u"zov_device_info"),
               MenuRow(u"pc_info"),
               MenuRow(u"display_setup"),
               MenuRow(u"discrete_action_config_menu"),
               MenuRow(u"setup_simulation_mode")});
}

void review_menu(MenuBuilder& m) {
    m.Label(u"Review|fr|Visualisation|de|Ueberblick|kt|rebyu-");
    // ReadOnly here qualifies the link to the menu; the rows inside the device, calibration and
    // field-device menus carry their own read-only qualifier too.
    m.Entries({MenuRow(u"review_device_info", MenuQualifiers::ReadOnly),
               MenuRow(u"review_calibration_info", MenuQualifiers::ReadOnly),
               MenuRow(u"review_xmtr_info", MenuQualifiers::ReadOnly),
               MenuRow(u"review_output_info", MenuQualifiers::ReadOnly)});
}

}  // namespace qz::component::menus
