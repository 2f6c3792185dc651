// The channel, milliamp output, frequency output, discrete I/O, HART and MODBUS setup menus.
#include "items/builders.h"
#include "items/device/menus/menu_rows.h"
#include "items/engine/menu_builder.h"

namespace qz::component::menus {

// Builds the menus that set up the device's channels and outputs. chan_config is the entry to the
// channel part and leads by name to the assignment view and to the analog, frequency and discrete
// menus, while HART_config and MODBUS_config stand beside it. Each function sets a label and then
// one ordered list of rows; they share no state and can run in any order. Menus, methods and
// variables are named as text, so a misspelt name still compiles.
void chan_config(MenuBuilder& m) {
    m.Label(u"Channel Setup|fr|Config des canaux|de|Einrichten Kanal");
    m.Entries({MenuRow(u"channel_assignments"),
               MethodRow(u"set_chana"),
               MethodRow(u"set_chanb"),
               MenuRow(u"ao_setup"),
               MenuRow(u"fo_setup"),
               MenuRow(u"di_do_setup")});
}

// A pure view: its four rows are read only. The methods set_chana and set_chanb are offered next
// to it in chan_config.
void channel_assignments(MenuBuilder& m) {
    // A label starts with the untagged text, followed by pairs of language tag and text. The order
    // of the tags varies between labels, here de before fr, so the tag and not the position tells
    // the language.
    m.Label(u"View Channel Setup|de|Lese Kanal Einstellung|fr|Visu config des voies");
    m.Entries({VariableRow(u"chan_a", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"chan_b", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"chan_a_power", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"chan_b_power", MenuQualifiers::DisplayValueReadOnly)});
}

void ao_setup(MenuBuilder& m) {
    m.Label(u"AO Setup|fr|Config SA|de|Einrichten AO");
    // The two channel rows are there for reference and are read only, while the primary variable
    // code is not. The dynamic members use index 1, the same index that view_pv uses for the
    // primary variable.
    m.Entries({VariableRow(u"chan_a", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"chan_b", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"primary_variable_code", MenuQualifiers::DisplayValue),
               EditDisplayRow(u"pv_rerange"),
               DynamicMember(1, u"AO1_CUTOFF", MenuQualifiers::None, 872, 29),
               DynamicMember(1, u"ANALOG_DAMPING", MenuQualifiers::DisplayValue, 873, 29),
               MenuRow(u"ao1_fault_setup")});
}

void fo_setup(MenuBuilder& m) {
    m.Label(u"FO Setup|fr|Config sortie imp|de|Einrichten FO");
    // The dynamic members use index 3, which goes with the tertiary variable code shown in the
    // second row. The two fault rows are read only, and the method set_FO_Fault follows them
    // directly.
    m.Entries({VariableRow(u"chan_b", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"tertiary_variable_code", MenuQualifiers::DisplayValue),
               VariableRow(u"fo_scaling_method"),
               DynamicMember(3, u"HZFREQ", MenuQualifiers::DisplayValue, 897, 29),
               DynamicMember(3, u"HZRATE", MenuQualifiers::DisplayValue, 898, 29),
               DynamicMember(3, u"PULSES_UNIT", MenuQualifiers::DisplayValue, 899, 29),
               DynamicMember(3, u"UNITS_PULSE", MenuQualifiers::DisplayValue, 900, 29),
               VariableRow(u"pulse_width", MenuQualifiers::DisplayValue),
               VariableRow(u"fo_polarity", MenuQualifiers::DisplayValue),
               VariableRow(u"fo_fault_code", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"fo_fault_level", MenuQualifiers::DisplayValueReadOnly),
               MethodRow(u"set_FO_Fault")});
}

void di_do_setup(MenuBuilder& m) {
    m.Label(u"DI/DO Setup|fr|Config E/S TOR|de|Einrichten DI/DO");
    // Channel B comes first and read only, as in fo_setup, so the user sees its state above the
    // discrete settings that follow.
    m.Entries({VariableRow(u"chan_b", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"do1_assignment", MenuQualifiers::DisplayValue),
               VariableRow(u"do1_FaultIndication", MenuQualifiers::DisplayValue),
               VariableRow(u"do1_polarity", MenuQualifiers::DisplayValue),
               VariableRow(u"flow_switch_setpoint", MenuQualifiers::DisplayValue),
               VariableRow(u"flow_switch_variable_assignment", MenuQualifiers::DisplayValue),
               VariableRow(u"di1_polarity", MenuQualifiers::DisplayValue)});
}

void HART_config(MenuBuilder& m) {
    m.Label(u"HART output|fr|Sortie HART|de|HART Ausgang|kt|.b.HART .e.syuturyoku");
    // The secondary and fourth variable codes are listed here, whereas the primary code is in
    // ao_setup and the tertiary code in fo_setup, next to the output that each belongs to.
    m.Entries({VariableRow(u"polling_address", MenuQualifiers::DisplayValue),
               VariableRow(u"response_preambles", MenuQualifiers::DisplayValue),
               VariableRow(u"burst_mode_select", MenuQualifiers::DisplayValue),
               VariableRow(u"burst_command_number", MenuQualifiers::DisplayValue),
               VariableRow(u"burst_variable_code_1", MenuQualifiers::DisplayValue),
               VariableRow(u"burst_variable_code_2", MenuQualifiers::DisplayValue),
               VariableRow(u"burst_variable_code_3", MenuQualifiers::DisplayValue),
               VariableRow(u"burst_variable_code_4", MenuQualifiers::DisplayValue),
               VariableRow(u"secondary_variable_code", MenuQualifiers::DisplayValue),
               VariableRow(u"fourth_variable_code", MenuQualifiers::DisplayValue)});
}

void MODBUS_config(MenuBuilder& m) {
    m.Label(u"Modbus Setup|de|Modbus Einstellung|fr|Paramétrage Modbus");
    // The two variable rows pass no qualifier and so take the default of VariableRow, unlike the
    // rows of HART_config, which ask for DisplayValue.
    m.Entries({VariableRow(u"modbus_address"),
               VariableRow(u"modbus_Mode"),
               MethodRow(u"read_modbus_register"),
               MethodRow(u"write_modbus_register")});
}

}  // namespace qz::component::menus
