// The views of the process variables and outputs, the totalizer, test, status and test-point menus.
#include "items/builders.h"
#include "items/engine/menu_builder.h"

namespace qz::component::menus {

// Builds menus for looking at values and starting tests, reached by name from the branches in
// top_level_menus.cpp or from each other. Measured values are listed with DisplayValueReadOnly,
// and actions are method rows, so a total is changed by running a method and not by editing its
// row. tube_diag leads on to status_word_menu, whose rows carry no explicit qualifier.
void view_totalizer(MenuBuilder& m) {
    m.Label(u"Totlizer cntrl|fr|Cde totalisateur|de|Summiersteuerung|kt|sekisannkei konntoro-ru");
    // The two totals come first, so they are in the same menu as the methods that start, stop and
    // reset them. Resetting is offered for all totals at once or for mass and volume separately.
    m.Entries({VariableRow(u"mtot_digital_value", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"vtot_digital_value", MenuQualifiers::DisplayValueReadOnly),
               MethodRow(u"start_total"),
               MethodRow(u"stop_total"),
               MethodRow(u"reset_all_total"),
               MethodRow(u"reset_mass_total"),
               MethodRow(u"reset_vol_total")});
}

// The live counterpart of review_xmtr_info, which lists the units, cutoffs and damping behind many
// of these readings.
void view_xmtr_vars(MenuBuilder& m) {
    m.Label(u"View fld dev vars|de|Anzeige Meßvariablen|fr|Visu varbls transmetteur");
    // mtot_digital_value and vtot_digital_value are the same variables as in view_totalizer, so
    // both menus show the same totals. minv_digital_value and vinv_digital_value are listed here
    // but not there.
    m.Entries({VariableRow(u"mass_flow_digital_value", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"temp_digital_value", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"mtot_digital_value", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"dens_digital_value", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"minv_digital_value", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"vol_flow_digital_value", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"vtot_digital_value", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"vinv_digital_value", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"pres_digital_value", MenuQualifiers::DisplayValueReadOnly)});
}

void view_output_vars(MenuBuilder& m) {
    m.Label(u"View output vars|de|Anzeige Ausgangsvariablen|fr|Visu varbls sortie");
    // Submenus only: this level shows no value itself, and each name must match a menu defined
    // under exactly that string.
    m.Entries({MenuRow(u"view_pv"),
               MenuRow(u"view_sv"),
               MenuRow(u"view_tv"),
               MenuRow(u"view_qv"),
               MenuRow(u"config_pc1"),
               MenuRow(u"config_pc2"),
               MenuRow(u"config_pc3"),
               MenuRow(u"config_pc4"),
               MenuRow(u"config_pc5")});
}

void test_status_menu(MenuBuilder& m) {
    m.Label(u"Test/Status|de|Test/Status|fr|Test/Etat");
    // view_xmtr_status is also offered by hot_key and zov_process_variables, so a change to that
    // method is felt in all three places.
    m.Entries({MethodRow(u"view_xmtr_status"),
               MethodRow(u"self_test")});
}

// Method rows only, one each for ao_1, frequency and do_1; nothing is displayed until the user
// picks one.
void loop_test_menu(MenuBuilder& m) {
    m.Label(u"Loop test|fr|Test boucle|de|Meßkreistest|kt|ru-putesuto");
    m.Entries({MethodRow(u"fix_ao_1"),
               MethodRow(u"fix_frequency"),
               MethodRow(u"fix_do_1")});
}

void zov_calibration(MenuBuilder& m) {
    m.Label(u"Calibration|fr|Etalonnage|de|Einstellung|kt|kyaribure-syonn");
    // Two submenus followed by one method, so the last row starts an action directly instead of
    // opening another level.
    m.Entries({MenuRow(u"config_auto_zero"),
               MenuRow(u"dens_trim"),
               MethodRow(u"meth_meter_verification")});
}

// Opened from zov_diag_service under the name tube_diag; the label Test Points is only what the
// user sees, so searching for the label will not find the links to it.
void tube_diag(MenuBuilder& m) {
    m.Label(u"Test Points|de|Testpunkte|fr|Points tests");
    // The first row is a link to the status words, and the rest are readings, each marked read
    // only. A new reading needs that qualifier spelled out, because it is set per row and not for
    // the menu as a whole.
    m.Entries({MenuRow(u"status_word_menu"),
               VariableRow(u"tube_amplitude_L", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"tube_amplitude_R", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"tube_freq", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"drive_gain", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"board_temp_cpb", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"case_temp", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"var_live_zero", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"var_Input_voltage", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Actual_Target_Amplitude", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Average_sensor_temp", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Minimum_sensor_temp", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Maximum_sensor_temp", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Minimum_electronics_temp", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Average_electronics_temp", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Wire_RTD_resistance", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Meter_RTD_resistance", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Line_RTD_resistance", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Power_cycle_count", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"Power_on_time", MenuQualifiers::DisplayValueReadOnly)});
}

void status_word_menu(MenuBuilder& m) {
    // The French text contains a typographic apostrophe, so the source encoding must be kept for
    // the literal to come out right.
    m.Label(u"Status Words|de|Status Wörter|fr|Mots d’état");
    // No qualifier is passed, so VariableRow applies its default and these rows do not ask for
    // DisplayValueReadOnly as those of tube_diag do. The numbers run in pairs with the higher one
    // first, 420 before 419 and 434 before 433, and jump from 424 to 434, so the list is not in
    // plain numeric order.
    m.Entries({VariableRow(u"Word_420"),
               VariableRow(u"Word_419"),
               VariableRow(u"Word_422"),
               VariableRow(u"Word_421"),
               VariableRow(u"Word_424"),
               VariableRow(u"Word_423"),
               VariableRow(u"Word_434"),
               VariableRow(u"Word_433")});
}

// Shared by hot_key and zov_basic_setup, which both link to it by name, so a change here shows in
// both places.
void freq_rerange_menu(MenuBuilder& m) {
    m.Label(u"Freq scaling|de|Skal.Frequenzausg.|fr|Mise à échelle imp");
    // The method variable comes before the range submenu and, like the status words, relies on the
    // default qualifier.
    m.Entries({VariableRow(u"fo_scaling_method"),
               MenuRow(u"fo_range")});
}

}  // namespace qz::component::menus
