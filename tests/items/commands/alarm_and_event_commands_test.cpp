// The device's commands of alarms, discrete actions and events, alarm log, display precision, MODBUS
// access, bubble remediation, gas standard volume and feature key: number, operation, data items in
// wire order, response codes with their whole texts, and the items that follow an index variable's
// current value with the messages of those that do not resolve.
#include <algorithm>
#include <map>
#include <memory>

#include "host/simulated_device.h"
#include "tests/items/common_commands_support.h"
#include "tests/support/fault_sweep.h"

namespace qz::items_test::alarm_and_event_commands {
namespace alarm_and_event_commands_test {
namespace {

using Strings = std::vector<std::string>;
using common_commands::CodeRow;
using common_commands::CodesCase;
using common_commands::CommandFileMessage;
using common_commands::ExpectResponseCodes;
using common_commands::Items;
using common_commands::OnlyTransaction;
using common_commands::Reply;
using common_commands::SetValue;

// The arrays that the alarm-log and display-precision commands reach, as the device defines them
// (their own builders come with later work): element N of an alarm-log array is the variable whose
// identifier ends in N; the precision arrays are indexed by device-variable code.
void StandInIndexedArrays(Host& host) {
    // Four arrays share one shape, fifty elements numbered 0 to 49. Index 49 is therefore the last
    // that resolves and 50 the first that does not, and the tests below use both ends.
    for (const char16_t* array : {u"history_information", u"alarm_integer_information", u"Status_Change_information",
                                  u"Timestamp_of_status_change_information"}) {
        std::u16string stem(array);
        // Drops the closing word "information" and keeps the underscore before it:
        // "history_information" has 19 characters, less 11 leaves "history_", and element 7
        // becomes "history_7". A name added to the loop must end in that word, because the cut
        // goes by length alone and does not look at what it removes.
        stem = stem.substr(0, stem.size() - std::u16string_view(u"information").size());
        std::vector<std::pair<int16_t, std::u16string>> elements;
        for (int16_t n = 0; n < 50; ++n) elements.emplace_back(n, stem + FromUtf8(std::to_string(n)));
        StandInArray(host, array, elements, ITEM_VARIABLE);
    }
    // The codes are not contiguous: after 7 comes 46, and 54 is left out between 53 and 55. The
    // tests rely on that gap for an index that lies inside the range and still selects nothing.
    const int16_t codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 46, 47, 48, 49, 50, 51, 52, 53, 55, 62, 63, 64, 69};
    std::vector<std::pair<int16_t, std::u16string>> variableCodes, precisions;
    // The element is indexed by the code but named by its position k in the list. Code 46 is the
    // ninth entry, so k is 8 and it names Process_Variable_Code_8 and Precision_8; code 69 is the
    // last, with k 20. Inserting a code in the middle would shift every name after it and the
    // expected items of the tests with them.
    for (size_t k = 0; k < std::size(codes); ++k) {
        variableCodes.emplace_back(codes[k], u"Process_Variable_Code_" + FromUtf8(std::to_string(k)));
        precisions.emplace_back(codes[k], u"Precision_" + FromUtf8(std::to_string(k)));
    }
    // Both arrays are filled from the same list of codes, so one index value picks the same k from
    // each. The display precision commands count on this when they pair a code variable with its
    // precision.
    StandInArray(host, u"Process_Variable_Code_infomation", variableCodes, ITEM_VARIABLE);
    StandInArray(host, u"Precision_information", precisions, ITEM_VARIABLE);
}

// A host with the device's arrays and collections, every comparator watching a quantity, and the
// index variables at the values given.
std::unique_ptr<Host> MakeHost(int16_t pcIndex = 0, int16_t historyIndex = 7, int16_t codeIndex = 46) {
    // The common host comes first, since the arrays and values below are placed on it. The
    // defaults select comparator 1, log entry 7 and position 8 of the precision arrays.
    auto host = common_commands::MakeHost();
    StandInIndexedArrays(*host);
    // Comparators 1 to 5 watch mass flow, temperature, density, volume flow and mass flow.
    const int16_t watched[] = {0, 1, 3, 5, 0};
    // Comparator n takes watched[n - 1], so pc1_varcode is 0 and pc4_varcode is 5. These codes
    // decide which units variable the parameter commands name: changing one changes the last data
    // item expected for that comparator.
    for (int n = 1; n <= 5; ++n) SetValue(*host, u"pc" + FromUtf8(std::to_string(n)) + u"_varcode", Variant::I2(watched[n - 1]));
    // The index is zero based while the comparators' names start at 1, so pc_index 0 selects the
    // pc1 variables and 4 the pc5 ones.
    SetValue(*host, u"pc_index", Variant::I2(pcIndex));
    SetValue(*host, u"history_index", Variant::I2(historyIndex));
    SetValue(*host, u"Process_Variable_Code_index", Variant::I2(codeIndex));
    return host;
}

// One command's expected definition. The two lists hold items as the Items helper writes them: the
// variable's name, then its INFO and INDEX qualifiers or its "/255" where it has them. A lost
// qualifier therefore fails the comparison just as a wrong name does.
struct DefinitionCase {
    const char16_t* name;
    int number;
    int operation;
    Strings request;
    Strings reply;
};

// Holds the complete definition of each command under one fixed set of index values. How the items
// move with the index, and what happens when it selects nothing, is left to the tests that follow.
TEST(AlarmAndEventCommands, DefinitionsInWireOrder) {
    // With these values the indexed items below resolve to the names written out in the table:
    // pc_index 1 gives the pc2 variables, history_index 7 the entries ending in 7, and code 46 the
    // names ending in 8.
    auto host = MakeHost(1, 7, 46);
    const Strings alarmRead = {"alarm_integer", "alarm_severity", "Alarm_Status", "varCount", "Last_Posted", "Last_Cleared"};
    const Strings modbus = {"varMODBUS_Data_Type_Code", "varCoil_Number", "varCoil_Value", "U16_Value", "U32_Value", "varFloat_Value"};
    // Both MODBUS commands answer with the same list, the six data items and then the exception
    // code. The exception code is in no request, so it is added to the reply alone.
    Strings modbusReply = Reply(modbus);
    modbusReply.push_back("varException_Code");
    const Strings bubbles = {"varEnable_TBR", "varTBR_Threshold", "varTBR_Timeout", "varTBR_Last_Measured_Value"};
    const Strings gasWrite = {"varEnable_GSV", "varGas_Density", "varGas_Standard_Volume_Flow_Unit/255",
                              "varSpecial_Units_Base_Volume_Flow_Units_Code/255", "varSpecial_Units_Base_Volume_Time_Units_Code/255",
                              "varSpecial_Units_Conversion_Number", "varSpecial_Units_Vol_Flow_String", "varSpecial_Units_Vol_Total_String",
                              "varGas_Standard_Volume_Cutoff"};
    // The read returns what the write sends plus one unit. It is inserted at position 3, directly
    // after the flow unit and before the base volume units, because the comparison is by order and
    // appending it would not match.
    Strings gasRead = gasWrite;
    gasRead.insert(gasRead.begin() + 3, "varGas_Standard_Volume_Total_and_Inventory_Unit/255");
    // pc_index 1: discrete event 2, whose units follow the temperature.
    const std::string pcIndex = "pc_index INFO INDEX";
    // Comparator 2 watches code 1, the temperature, so the units item is temp_digital_units. The
    // same list serves as the write's request and as the data of its reply.
    const Strings parameters = {pcIndex, "pc2_type", "pc2_setpointA", "pc2_setpointB", "temp_digital_units/255"};
    Strings parametersRead = Reply(parameters);
    // The read's reply names the units without "/255", where the write has it in both directions.
    // Only the last item differs, so the write's list is reused and its end replaced.
    parametersRead.back() = "temp_digital_units";
    const std::string codeIndex = "Process_Variable_Code_index INFO INDEX";
    // The expected names are written out in full and not derived from the index values, so a
    // command that followed the wrong element would show up here as a different name.
    const DefinitionCase cases[] = {
        {u"read_feature_key", 230, OPERATION_READ, {}, Reply({"feature_key", "CEQ_Number"})},
        {u"write_alarm_severity", 182, OPERATION_WRITE, {"alarm_integer INFO", "alarm_severity"},
         Reply({"alarm_integer INFO", "alarm_severity"})},
        {u"read_alarm_severity", 183, OPERATION_READ, {"alarm_integer INFO"}, Reply(alarmRead)},
        {u"read_discrete_input_action_assignment", 150, OPERATION_READ, {"discrete_action_code INFO"},
         Reply({"discrete_action_code INFO", "discrete_assignment_code"})},
        {u"write_discrete_input_action_assignment", 151, OPERATION_WRITE, {"discrete_action_code INFO", "discrete_assignment_code"},
         Reply({"discrete_action_code INFO", "discrete_assignment_code"})},
        {u"write_process_comparator_variable_assignment", 237, OPERATION_WRITE, {pcIndex, "pc2_varcode"}, Reply({pcIndex, "pc2_varcode"})},
        {u"read_process_comparator_variable_assignment", 238, OPERATION_READ, {pcIndex}, Reply({pcIndex, "pc2_varcode"})},
        {u"write_process_comparator_parameters", 239, OPERATION_WRITE, parameters, Reply(parameters)},
        {u"read_process_comparator_parameters", 240, OPERATION_READ, {pcIndex}, parametersRead},
        {u"read_alarm_log", 186, OPERATION_READ, {"history_index INFO INDEX"},
         Reply({"history_7", "alarm_integer_7", "Status_Change_7", "Timestamp_of_status_change_7"})},
        {u"perf_varDiagnostic_Action_Code", 194, OPERATION_COMMAND, {"varDiagnostic_Action_Code"}, Reply({"varDiagnostic_Action_Code"})},
        {u"acknowledge_alarm", 177, OPERATION_COMMAND, {"alarm_integer"}, Reply({"alarm_integer"})},
        {u"read_display_precision", 142, OPERATION_READ, {codeIndex}, Reply({"Process_Variable_Code_8", "Precision_8"})},
        {u"write_display_precision", 143, OPERATION_WRITE, {codeIndex, "Precision_8"}, Reply({"Process_Variable_Code_8", "Precision_8"})},
        {u"write_MODBUS_DATA_VALUE", 163, OPERATION_WRITE, modbus, modbusReply},
        {u"read_MODBUS_DATA_VALUE", 162, OPERATION_READ, {"varMODBUS_Data_Type_Code INFO", "varCoil_Number"}, modbusReply},
        {u"write_TRANSIENT_BUBBLE_REMEDIATION_PARAMETERS", 207, OPERATION_WRITE, bubbles, Reply(bubbles)},
        {u"read_TRANSIENT_BUBBLE_REMEDIATION_PARAMETERS", 206, OPERATION_READ, {}, Reply(bubbles)},
        {u"write_GAS_STANDARD_VOLUME_PARAMETERS", 213, OPERATION_WRITE, gasWrite, Reply(gasWrite)},
        {u"read_GAS_STANDARD_VOLUME_PARAMETERS", 212, OPERATION_READ, {}, Reply(gasRead)},
    };
    for (const DefinitionCase& c : cases) {
        SCOPED_TRACE(U8(c.name));
        // Each command is built twice on the same host. The second build must give the same lists
        // as the first, which would fail if a build left items behind or used up something it
        // needs.
        for (int request = 0; request < 2; ++request) {
            nlohmann::json a = Build(*host, c.name);
            EXPECT_EQ(a["Number"], c.number);
            EXPECT_EQ(a["Operation"], c.operation);
            // Each of these commands has a single transaction, numbered 0, and its two lists are
            // compared whole, so an extra item fails as surely as a missing one.
            const nlohmann::json t = OnlyTransaction(a);
            EXPECT_EQ(t["Number"], 0);
            // A request without data is still an (empty) list.
            EXPECT_EQ(Items(t["Request"]), c.request);
            EXPECT_EQ(Items(t["Reply"]), c.reply);
        }
    }
    // Every reference in the table resolves, so forty builds (twenty commands, twice each) must
    // leave the message log empty. A reference that failed would write here even if the lists
    // still looked right.
    EXPECT_EQ(host->Messages(), Strings{});
}

// Maps the English text of a response code to the whole string the command must carry, with all
// its language sections. The tests name a code by its English text only, and this map supplies the
// rest for the comparison.
const std::map<std::string, std::u16string>& Descriptions() {
    // Built on the first call and kept for the rest of the run, so the reference returned stays
    // valid for all the tests that use it.
    static const std::map<std::string, std::u16string> texts = [] {
        // Each key equals the part of its text before the first bar. The strings are compared
        // whole, so the order of the sections, a blank at an end and the kind of apostrophe all
        // count; tidying one here would make the comparison fail.
        std::map<std::string, std::u16string> own = {
            {"DI index out-of-range", u"DI index out-of-range|fr|Index ETOR hors limites|de|DI Index ausserhalb des Bereichs"},
            {"Alarm Number invalid", u"Alarm Number invalid|fr|Numéro d'alarme non valable|de|Alarm Nummer ungültig"},
            {"Alarm Severity invalid", u"Alarm Severity invalid|fr|Indice de gravité d'alarme non valable|de|Alarmstufe ungültig"},
            {"DI action invalid", u"DI action invalid|fr|Action entrée TOR non valable|de|DI Aktion ungültig"},
            {"DI assignment out-of-range", u"DI assignment out-of-range|fr|Affectation ETOR hors limites|de|DI Zuweisung ausserhalb des Bereichs"},
            {"Discrete Event Index out-of-range", u"Discrete Event Index out-of-range|fr|Index Discrete Event hors limites|de|Ereignis Index ausserh Ber"},
            {"Discrete Event PV Code out-of-range", u"Discrete Event PV Code out-of-range|fr|Code de variable de procédé du Discrete Event hors limites|de|Ereignis PV Code ausserh Ber"},
            {"Discrete Event Action out-of-range", u"Discrete Event Action out-of-range|fr|Type d'action du Discrete Event hors limites|de|Ereignis Aktion ausserh Ber"},
            {"Discrete Event Setpoint A out-of-range", u"Discrete Event Setpoint A out-of-range|fr|Valeur de seuil A du Discrete Event hors limites|de|Ereignis Einstellw ausserh Ber"},
            {"Discrete Event Setpoint B out-of-range", u"Discrete Event Setpoint B out-of-range|fr|Valeur de seuil B du Discrete Event hors limites|de|Ereignis Einstellw ausserh Ber"},
            {"Invalid unit", u"Invalid unit|fr|Mauvaise unité|de|Ungült.phys.Einh|kt|mukouna tannidesu"},
            {"Invalid flange type", u"Invalid flange type|fr|Mauvais type de bride|de|Ungült.Flansch Typ|kt|mukouna hurannzitaipudesu"},
            {"Invalid liner material code", u"Invalid liner material code|fr|Mauvais code matière revêtement|de|Ungült.Code:Beschichtung|kt|mukouna raininnguzaisitu ko-dodesu"},
            {"Invalid sensor material code", u"Invalid sensor material code|fr|Mauvais code matière capteur|de|Ungült.Code:Sensor Werkstoff|kt|mukouna sennsa-zaisitu ko-dodesu"},
            // The static-data write's text, whose sections stand in another order.
            {"Invalid sensor type code", u"Invalid sensor type code|de|Falscher Sensor Typ Code|fr|Code type capteur invalide"},
            {"Coil or Starting Register Out of Range", u"Coil or Starting Register Out of Range|fr|Coil ou registre de départ hors limites|de|Speicher oder Startregister Bereichsüberschreitung"},
            {"Value Out of Range", u"Value Out of Range|fr|Valeur hors limites|de|Wert Bereichsüberschreitung"},
            {"Threshold Out of Range", u"Threshold Out of Range|fr|Seuil hors limites|de|Grenzwert Bereichsüberschreitung"},
            {"Timeout Out of Range", u"Timeout Out of Range|fr|Durée hors limites|de|Timeout Bereichsüberschreitung"},
            {"Sample Position Out of Range", u"Sample Position Out of Range|fr|Position échantillon hors limites|de|Beispielposition Bereichsüberschreitung"},
            {"Gas Density Out of Range", u"Gas Density Out of Range|fr|Masse vol gaz hors limites|de|Gas Dichte Bereichsüberschreitung"},
            {"GSV Flow Unit Out of Range", u"GSV Flow Unit Out of Range|fr|Unité Q vol gaz hors limites|de|GSV Durchflusseinheit Bereichsüberschreitung"},
            {"GSV Total unit Out of Range", u"GSV Total unit Out of Range|fr|Unité total vol gaz hors limites|de|GSV SumZähler Bereichsüberschreitung"},
            // The French section ends with a blank.
            {"Base Volume Flow Units Code Out of Range", u"Base Volume Flow Units Code Out of Range|fr|Code unité Q vol de base hors limites |de|Basis Volumen Durchflusseinheitscode Bereichsüberschreitung"},
            {"Base Volume Time Units Code Out of Range", u"Base Volume Time Units Code Out of Range|fr|Code base de temps Q vol hors limites|de|Basis Volumen Zeiteinheitscode Bereichsüberschreitung"},
            // The typographic apostrophe, and "Factory" as the device has it.
            {"Special Units Conversion Factory Out of Range", u"Special Units Conversion Factory Out of Range|fr|Facteur de conversion de l\u2019unité spéciale hors limites|de|Spezialeinheiten Umrechnungsfaktor Bereichsüberschreitung"},
        };
        // The merge takes over only the entries whose key is not yet present. Where a text stands
        // in both maps, the one written above is kept.
        own.merge(common_commands::SharedDescriptions());
        return own;
    }();
    return texts;
}

// Checks the full set of response codes for each command: number, class and text. Codes must be
// read together with their command, since one number can mean different things in two of them.
TEST(AlarmAndEventCommands, ResponseCodesWithWholeTexts) {
    auto host = MakeHost();
    // Rows that recur in several commands are named once. The number alone does not identify a
    // row: 8 is an alarm number with the class MODE_ERROR, a discrete input action with
    // DATA_ENTRY_ERROR, or a coil with DATA_ENTRY_ERROR, depending on the command.
    const CodeRow ok{0, SUCCESS, "No specific error"}, selection{2, DATA_ENTRY_ERROR, "Invalid selection"},
        tooFew{5, MISC_ERROR, "Too few data bytes received"}, deviceError{6, MISC_ERROR, "Field device specific error"},
        writeProtect{7, MODE_ERROR, "In write protect mode"}, restricted{16, MODE_ERROR, "Access restricted"},
        alarmNumber{8, MODE_ERROR, "Alarm Number invalid"}, eventIndex{9, DATA_ENTRY_ERROR, "Discrete Event Index out-of-range"},
        pvCode{10, DATA_ENTRY_ERROR, "Discrete Event PV Code out-of-range"}, diAction{8, DATA_ENTRY_ERROR, "DI action invalid"},
        coil{8, DATA_ENTRY_ERROR, "Coil or Starting Register Out of Range"};
    // The smallest set in the table, shared by three reads. A read with further codes, such as
    // read_alarm_severity with its alarm number, lists its own.
    const std::vector<CodeRow> read = {ok, deviceError, restricted};
    // Rows stand in ascending order of code, and gaps are part of the definition:
    // write_display_precision goes from 7 straight to 11, and read_alarm_log has no code between 8
    // and 16.
    const CodesCase cases[] = {
        {u"read_feature_key", {ok, deviceError, {9, DATA_ENTRY_ERROR, "DI index out-of-range"}, restricted}},
        {u"write_alarm_severity",
         {ok, selection, tooFew, deviceError, writeProtect, alarmNumber, {9, DATA_ENTRY_ERROR, "Alarm Severity invalid"}, restricted}},
        {u"read_alarm_severity", {ok, deviceError, alarmNumber, restricted}},
        {u"read_discrete_input_action_assignment", {ok, tooFew, deviceError, diAction, restricted}},
        {u"write_discrete_input_action_assignment",
         {ok, selection, deviceError, writeProtect, diAction, {9, DATA_ENTRY_ERROR, "DI assignment out-of-range"}, restricted}},
        {u"write_process_comparator_variable_assignment", {ok, selection, deviceError, writeProtect, eventIndex, pvCode, restricted}},
        {u"read_process_comparator_variable_assignment", {ok, selection, deviceError, writeProtect, eventIndex, restricted}},
        {u"write_process_comparator_parameters",
         {ok, deviceError, writeProtect, eventIndex, pvCode, {11, DATA_ENTRY_ERROR, "Discrete Event Action out-of-range"},
          {12, DATA_ENTRY_ERROR, "Discrete Event Setpoint A out-of-range"}, {13, DATA_ENTRY_ERROR, "Discrete Event Setpoint B out-of-range"},
          {14, DATA_ENTRY_ERROR, "Invalid unit"}, restricted}},
        {u"read_process_comparator_parameters", {ok, selection, deviceError, writeProtect, eventIndex, restricted}},
        {u"read_alarm_log", {ok, deviceError, alarmNumber, restricted}},
        {u"perf_varDiagnostic_Action_Code", {ok, selection, tooFew, deviceError, restricted}},
        {u"acknowledge_alarm",
         {ok, tooFew, deviceError, writeProtect, {9, DATA_ENTRY_ERROR, "Invalid flange type"},
          {10, DATA_ENTRY_ERROR, "Invalid liner material code"}, {11, DATA_ENTRY_ERROR, "Invalid sensor material code"},
          {12, DATA_ENTRY_ERROR, "Invalid sensor type code"}, restricted}},
        {u"read_display_precision", read},
        {u"write_display_precision", {ok, tooFew, deviceError, writeProtect, {11, DATA_ENTRY_ERROR, "Invalid sensor material code"}, restricted}},
        {u"write_MODBUS_DATA_VALUE",
         {ok, selection, tooFew, deviceError, writeProtect, coil, {9, DATA_ENTRY_ERROR, "Value Out of Range"}, restricted}},
        {u"read_MODBUS_DATA_VALUE", {ok, selection, tooFew, deviceError, coil, restricted}},
        {u"write_TRANSIENT_BUBBLE_REMEDIATION_PARAMETERS",
         {ok, deviceError, writeProtect, {9, DATA_ENTRY_ERROR, "Threshold Out of Range"}, {10, DATA_ENTRY_ERROR, "Timeout Out of Range"},
          {11, DATA_ENTRY_ERROR, "Sample Position Out of Range"}, restricted}},
        {u"read_TRANSIENT_BUBBLE_REMEDIATION_PARAMETERS", read},
        {u"write_GAS_STANDARD_VOLUME_PARAMETERS",
         {ok, deviceError, writeProtect, {9, DATA_ENTRY_ERROR, "Gas Density Out of Range"}, {10, DATA_ENTRY_ERROR, "GSV Flow Unit Out of Range"},
          {11, DATA_ENTRY_ERROR, "GSV Total unit Out of Range"}, {12, DATA_ENTRY_ERROR, "Base Volume Flow Units Code Out of Range"},
          {13, DATA_ENTRY_ERROR, "Base Volume Time Units Code Out of Range"},
          {14, DATA_ENTRY_ERROR, "Special Units Conversion Factory Out of Range"}, restricted}},
        {u"read_GAS_STANDARD_VOLUME_PARAMETERS", read},
    };
    // The descriptions are passed along because the rows carry the English text only. A row whose
    // text has no entry in the map has nothing to be compared with, so a new text needs a line in
    // both places.
    for (const CodesCase& c : cases) ExpectResponseCodes(*host, c, Descriptions());
}

// One data item of an index-dependent command under several values of its index variable.
struct IndexCase {
    const char16_t* command;
    const char16_t* index;
    // Held as a Variant and not as an integer, so that a row can also choose the type of the
    // value, for example I4 in place of I2.
    Variant value;
    Strings request;
    Strings reply;
};

// Every reference follows the index variable's value at the time of the build; asked again after a
// change, the command names the items of the new value.
TEST(AlarmAndEventCommands, IndexedItemsFollowTheCurrentIndex) {
    // One host serves all the rows, so each build happens after others with different index
    // values. An item remembered from an earlier build would appear under the wrong name.
    auto host = MakeHost();
    const std::string pc = "pc_index INFO INDEX", history = "history_index INFO INDEX", code = "Process_Variable_Code_index INFO INDEX";
    // The rows take the ends and some values between them: comparators 1 and 5, log entries 0 and
    // 49, and the codes 0, 53 and 69. Code 53 stands at position 15 and 69 at position 20, which
    // shows that the code is looked up and not used as a position.
    const IndexCase cases[] = {
        {u"write_process_comparator_variable_assignment", u"pc_index", Variant::I2(0), {pc, "pc1_varcode"}, Reply({pc, "pc1_varcode"})},
        {u"write_process_comparator_variable_assignment", u"pc_index", Variant::I2(4), {pc, "pc5_varcode"}, Reply({pc, "pc5_varcode"})},
        // A Long selects as the Integer does.
        {u"read_process_comparator_variable_assignment", u"pc_index", Variant::I4(2), {pc}, Reply({pc, "pc3_varcode"})},
        // Event 3 watches the density, event 4 the volume flow: the units follow.
        {u"write_process_comparator_parameters", u"pc_index", Variant::I2(2),
         {pc, "pc3_type", "pc3_setpointA", "pc3_setpointB", "dens_digital_units/255"},
         Reply({pc, "pc3_type", "pc3_setpointA", "pc3_setpointB", "dens_digital_units/255"})},
        {u"read_process_comparator_parameters", u"pc_index", Variant::I2(3), {pc},
         Reply({pc, "pc4_type", "pc4_setpointA", "pc4_setpointB", "vol_flow_digital_units"})},
        {u"read_alarm_log", u"history_index", Variant::I2(0), {history},
         Reply({"history_0", "alarm_integer_0", "Status_Change_0", "Timestamp_of_status_change_0"})},
        {u"read_alarm_log", u"history_index", Variant::I2(49), {history},
         Reply({"history_49", "alarm_integer_49", "Status_Change_49", "Timestamp_of_status_change_49"})},
        {u"read_display_precision", u"Process_Variable_Code_index", Variant::I2(69), {code},
         Reply({"Process_Variable_Code_20", "Precision_20"})},
        {u"write_display_precision", u"Process_Variable_Code_index", Variant::I2(0), {code, "Precision_0"},
         Reply({"Process_Variable_Code_0", "Precision_0"})},
        {u"write_display_precision", u"Process_Variable_Code_index", Variant::I2(53), {code, "Precision_15"},
         Reply({"Process_Variable_Code_15", "Precision_15"})},
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(U8(c.command) + " at " + std::to_string(c.value.ToI4()));
        // The value is set before the build, since the references are resolved while the command
        // is being built. Only this one index changes; the others keep what MakeHost or an earlier
        // row gave them.
        SetValue(*host, c.index, c.value);
        const nlohmann::json t = OnlyTransaction(Build(*host, c.command));
        EXPECT_EQ(Items(t["Request"]), c.request);
        EXPECT_EQ(Items(t["Reply"]), c.reply);
    }
    // Each value used above selects an element, so none of these builds may write a message.
    // Values that select nothing have their own test below.
    EXPECT_EQ(host->Messages(), Strings{});
}

// An index that selects no element: each reference is left without one and writes its messages, in
// the order the items are made (last to first, request before reply); the lists keep their length.
struct MissingCase {
    // The expected outcome of a build whose index selects no element. An item without a reference
    // is written as "none", and keeps its "/255" where it has one.
    const char16_t* command;
    const char16_t* index;
    Variant value;
    Strings request;
    Strings reply;
    Strings messages;  // "line, column" of each message, then a count
};

// The message for a reference that leads nowhere, at a "line, column" position in the command
// file. The positions are part of what is checked, because they tell which item of which list
// wrote the message.
std::string Nothing(const std::string& position) { return CommandFileMessage(position, "reference evaluates to Nothing"); }

// The messages written since the log held `before` of them.
Strings MessagesSince(const Host& host, size_t before) {
    // A copy of the log is taken once, so that both iterators of the returned range belong to the
    // same list.
    const Strings all = host.Messages();
    // With before at 3 and five messages in the log, the last two are returned. The smaller of the
    // two counts is used so that a log shorter than before gives an empty list and not a start
    // beyond the end.
    return Strings(all.begin() + std::ptrdiff_t(std::min(before, all.size())), all.end());
}

// A missing element must not stop the build. The item stays in its place without a reference, the
// messages are written, and the rest of the command follows as usual.
TEST(AlarmAndEventCommands, AnIndexThatSelectsNothingLeavesItemsWithoutReference) {
    auto host = MakeHost();
    const std::string pc = "pc_index INFO INDEX", history = "history_index INFO INDEX", code = "Process_Variable_Code_index INFO INDEX";
    // Comparator items go through an array element and then a member of it. Without the element
    // the same message is written twice at the same position, so one position given here becomes
    // two messages in a row. The alarm log and precision items need only the element and write it
    // once, which is why their rows do without this helper.
    auto twice = [](std::initializer_list<std::string> positions) {
        Strings out;
        for (const std::string& p : positions) out.insert(out.end(), 2, Nothing(p));
        return out;
    };
    // The values miss in different ways: 5 lies just past the last comparator, -1 below the first,
    // 50 just past the last log entry, and 54 in the gap between the codes 53 and 55. For the
    // parameter write, four items are lost in the request and four in the reply, so eight
    // positions give sixteen messages.
    const MissingCase cases[] = {
        {u"write_process_comparator_variable_assignment", u"pc_index", Variant::I2(5), {pc, "none"}, Reply({pc, "none"}),
         twice({"2112, 57", "2118, 57"})},
        {u"read_process_comparator_variable_assignment", u"pc_index", Variant::I2(-1), {pc}, Reply({pc, "none"}), twice({"2148, 57"})},
        {u"write_process_comparator_parameters", u"pc_index", Variant::I2(5), {pc, "none", "none", "none", "none/255"},
         Reply({pc, "none", "none", "none", "none/255"}),
         twice({"2175, 52", "2174, 57", "2173, 57", "2172, 57", "2184, 52", "2183, 57", "2182, 57", "2181, 57"})},
        // Empty selects nothing either.
        {u"read_process_comparator_parameters", u"pc_index", Variant(), {pc}, Reply({pc, "none", "none", "none", "none"}),
         twice({"2221, 52", "2220, 57", "2219, 57", "2218, 57"})},
        {u"read_alarm_log", u"history_index", Variant::I2(50), {history}, Reply({"none", "none", "none", "none"}),
         {Nothing("2255, 67"), Nothing("2254, 54"), Nothing("2253, 54"), Nothing("2252, 48")}},
        {u"read_display_precision", u"Process_Variable_Code_index", Variant::I2(54), {code}, Reply({"none", "none"}),
         {Nothing("2346, 50"), Nothing("2345, 61")}},
        {u"write_display_precision", u"Process_Variable_Code_index", Variant::I2(54), {code, "none"}, Reply({"none", "none"}),
         {Nothing("2368, 50"), Nothing("2374, 50"), Nothing("2373, 61")}},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(U8(c.command));
        SetValue(*host, c.index, c.value);
        // The log is shared by all the rows and keeps growing, so its length is taken just before
        // the build and only what comes after it is compared.
        const size_t before = host->Messages().size();
        const nlohmann::json a = Build(*host, c.command);
        const nlohmann::json t = OnlyTransaction(a);
        EXPECT_EQ(Items(t["Request"]), c.request);
        EXPECT_EQ(Items(t["Reply"]), c.reply);
        // The response codes are looked at as a sign that the build went on after the lost
        // references and did not end at the first of them.
        EXPECT_FALSE(a["ResponseCodes"]["elements"].empty()) << "built to its end";
        EXPECT_EQ(MessagesSince(*host, before), c.messages);
    }
}

// Through the comparator arrays a member may be missing, or not a variable: one message each.
TEST(AlarmAndEventCommands, AMissingMemberOrOneOfAnotherKindWritesOneMessage) {
    // Index 0 selects comparator 1, whose collection is replaced next. The element is found in
    // this test; only the step from it to a member goes wrong.
    auto host = MakeHost(0);
    // This replacement has no member for the variable code, and its TYPECODE leads to a
    // collection. The first gives the case of a missing member, the second that of a member of the
    // wrong kind. The two setpoints stay correct, to show that their items are not affected.
    StandInCollection(*host, u"pc1_parameters",
                      {{u"SETPOINTA", u"pc1_setpointA"}, {u"SETPOINTB", u"pc1_setpointB"}, {u"TYPECODE", u"pc1_parameters", ITEM_COLLECTION}});
    size_t before = host->Messages().size();
    const nlohmann::json t = OnlyTransaction(Build(*host, u"write_process_comparator_variable_assignment"));
    EXPECT_EQ(Items(t["Request"]), (Strings{"pc_index INFO INDEX", "none"}));
    // One message for each of the two items, request before reply. With the element itself
    // missing, the same two positions are written twice each, as the test above has it.
    EXPECT_EQ(MessagesSince(*host, before), (Strings{Nothing("2112, 57"), Nothing("2118, 57")}));
    before = host->Messages().size();
    const nlohmann::json p = OnlyTransaction(Build(*host, u"read_process_comparator_parameters"));
    // Only the type item is lost. The setpoints resolve through the same collection, and the units
    // are still those of the mass flow, since comparator 1 watches code 0.
    EXPECT_EQ(Items(p["Reply"]), Reply({"pc_index INFO INDEX", "none", "pc1_setpointA", "pc1_setpointB", "mass_flow_digital_units"}));
    // A member that exists but is no variable has a wording of its own, and its item is left as
    // "none" just like one that was not found.
    EXPECT_EQ(MessagesSince(*host, before), Strings{CommandFileMessage("2218, 57", "reference must evaluate to variable")});
}

// The comparator commands read pc_index anew for every item: the trace resolves the array, reads
// the index, then finds the element and the member, for each item.
TEST(AlarmAndEventCommands, EachIndexedItemResolvesItsArrayAndReadsItsIndexAnew) {
    auto host = MakeHost(2);
    Build(*host, u"read_process_comparator_parameters");  // the arrays and collections it reaches, built once
    // Only the calls that make a reference, ask the kernel or read a variable's value are kept.
    // The rest of the trace is dropped, so the test does not depend on how the command is put
    // together otherwise.
    const Strings trace = Only(Trace(*host, u"read_process_comparator_parameters"),
                               {"IDDItemRef.Init", "IDDKernel.", "IDDVariable.Value"});
    Strings expected;
    // The items are made from last to first, so the units come before the three parameters. Each
    // pass adds the same seven calls, 28 in all. If the index were read once and shared by the
    // items, the later passes would lack their ResolveVariable and Value calls.
    for (const char* array : {"pc_units", "pc_parameters", "pc_parameters", "pc_parameters"}) {
        // An asterisk ends the part that is compared. What follows it in the real trace, such as
        // the arguments of a kernel call, is left open, while entries without one must match to
        // their end.
        expected.insert(expected.end(), {"IDDItemRef.Init call \"" + std::string(array) + "\", " + std::to_string(ITEM_ARRAY),
                                         "IDDKernel.ResolveArray call *", "IDDItemRef.Init call \"pc_index\", 0",
                                         "IDDKernel.ResolveVariable call *", "IDDVariable.Value get", "IDDKernel.ResolveElement call *",
                                         "IDDKernel.ResolveMember call *"});
    }
    // The three items named directly close the reply, again in reverse: on the wire the response
    // code comes first, then the device status, then pc_index. They need their identifier only, so
    // no kernel call stands between them.
    expected.push_back("IDDItemRef.Init call \"pc_index\", 0");
    expected.push_back("IDDItemRef.Init call \"device_status\", 0");
    expected.push_back("IDDItemRef.Init call \"response_code\", 0");
    // The trace has 32 entries: the 31 expected ones for the reply and, before them, the pc_index
    // of the request. The length is asserted before the loop because the loop reads the trace at i
    // + 1.
    ASSERT_EQ(trace.size(), expected.size() + 1) << "the request's pc_index first";
    for (size_t i = 0; i < expected.size(); ++i) {
        const std::string& e = expected[i];
        const size_t star = e.find('*');
        // Where the entry has no asterisk, star is npos and both substrings are the whole text, so
        // the same line serves exact entries and open ones.
        EXPECT_EQ(trace[i + 1].substr(0, star), e.substr(0, star)) << i;
    }
}

// Reading three entries of the alarm log through the simulated device, each after history_index
// is set, fills three different entries: the command is built anew before each send.
TEST(AlarmAndEventCommands, AlarmLogEntriesReadOneByOneLandInTheirOwnVariables) {
    auto host = MakeHost();
    host::ValueCheck check(*host);  // the one check, which the device shares as `ddhost run` makes it
    // The device works on this host and shares the check, so both are made before it and outlive
    // it.
    host::SimulatedDevice device(*host, check);
    // Every command computed once first (as the device computes those it passes while it looks for
    // 186), so that only the reads' own messages count.
    for (host::Entry& e : host->Entries())
        if (e.kind == ITEM_COMMAND) host->EnsureComputed(e);
    // Taken after every command has been computed, so messages from commands that have nothing to
    // do with the alarm log are not counted against the reads below.
    const size_t before = host->Messages().size();
    // The values are given to the device and not to the host's variables, so the host can get them
    // only through a reply. For entry 2 they are 12, 22, 1 and 3000. The history, alarm and time
    // values differ between entries, so a reply that lands in the wrong entry is noticed.
    for (int n : {0, 1, 2}) {
        const std::u16string s = FromUtf8(std::to_string(n));
        device.SetValue(u"history_" + s, Variant::I4(10 + n));
        device.SetValue(u"alarm_integer_" + s, Variant::I4(20 + n));
        device.SetValue(u"Status_Change_" + s, Variant::I4(1 + n % 2));
        device.SetValue(u"Timestamp_of_status_change_" + s, Variant::I4(1000 * (n + 1)));
    }
    for (int n : {0, 1, 2}) {
        // The index is set on the host before the send, because the command takes its reply
        // variables from it. With a command kept from the first send, all three replies would land
        // in the variables of entry 0.
        SetValue(*host, u"history_index", Variant::I2(int16_t(n)));
        host::SentCommand sent = device.Send(186);
        EXPECT_EQ(sent.reply.responseCode, 0);
        // Asserted and not merely expected, since the next line reads the first element. The
        // request carries the index alone; the log data comes back in the reply.
        ASSERT_EQ(sent.request.size(), 1u);
        EXPECT_EQ(sent.request[0].first, u"history_index");
    }
    // Reads the value that the variable's object holds at this moment. If none has been set, the
    // result is -1, which is not among the values given to the device and so cannot be taken for
    // one that was read.
    auto value = [&](const std::string& name) {
        const Variant* v = HostOf(host->FindEntry(FromUtf8(name), ITEM_VARIABLE)->object.get())->Find("Value");
        return v ? v->ToI4() : -1;
    };
    // Checked only after all three reads, so a later read that overwrote an earlier entry would be
    // found as well.
    for (int n : {0, 1, 2}) {
        SCOPED_TRACE(n);
        const std::string s = std::to_string(n);
        EXPECT_EQ(value("history_" + s), 10 + n);
        EXPECT_EQ(value("alarm_integer_" + s), 20 + n);
        EXPECT_EQ(value("Status_Change_" + s), 1 + n % 2);
        EXPECT_EQ(value("Timestamp_of_status_change_" + s), 1000 * (n + 1));
    }
    // Entry 3 is a valid element of the arrays but was never selected. It shows that the reads
    // touch only the entry the index names.
    EXPECT_EQ(value("history_3"), -1) << "an entry not read stays as it was";
    EXPECT_EQ(MessagesSince(*host, before), Strings{});
}

// The simulation and meter-verification commands: blocks in wire order, and the data-set members
// of 166 that follow mv_dataset_index, with their messages when no element is selected.
TEST(SimulationAndVerificationCommands, DefinitionsInWireOrder) {
    auto host = MakeHost();
    // Only the indexes 0 and 5 have a data set. Index 5 is the second element, so taking the index
    // for a position would fail, and any other value, such as the 6 used further down, selects
    // nothing.
    StandInArray(*host, u"dataset", {{0, u"mv_mean"}, {5, u"mv_std_error"}});
    // Both collections use the same member names and lead to different variables. The same command
    // thus names the means or the standard errors depending only on the index.
    StandInCollection(*host, u"mv_mean", {{u"LPO_STIFFNESS", u"lpo_stiffness_mean"}, {u"RPO_STIFFNESS", u"rpo_stiffness_mean"},
                                          {u"DAMPING", u"damping_mean"}, {u"LPO_MASS", u"lpo_mass_mean"}, {u"RPO_MASS", u"rpo_mass_mean"}});
    StandInCollection(*host, u"mv_std_error", {{u"LPO_STIFFNESS", u"lpo_stiffness_std_error"}, {u"RPO_STIFFNESS", u"rpo_stiffness_std_error"},
                                               {u"DAMPING", u"damping_std_error"}, {u"LPO_MASS", u"lpo_mass_std_error"},
                                               {u"RPO_MASS", u"rpo_mass_std_error"}});
    // Sixteen items: the switch for the simulation, then five each for mass flow, temperature and
    // density in the same order of mode, fixed value, minimum, maximum and period. The write sends
    // them all and both replies return them.
    const Strings simulation = {"varEnable_Simulation_Mode", "varMass_Flow_Simulation_Mode", "varMass_Flow_Fixed_Value",
                                "varMass_Flow_Minimum_Amplitude_of_waveform", "varMass_Flow_Maximum_Amplitude_of_waveform",
                                "varMass_Flow_period_of_waveform", "varTemperature__Simulation_Mode", "varTemperature_Fixed_Value",
                                "varTemperature_Minimum_Amplitude_of_waveform", "varTemperature_Maximum_Amplitude_of_waveform",
                                "varTemperature_period_of_waveform", "vDensity__Simulation_Mode", "vDensity_Fixed_Value",
                                "vDensity_Minimum_Amplitude_of_waveform", "vDensity_Maximum_Amplitude_of_waveform", "vDensity_period_of_waveform"};
    // These three are all that the write sends. Both reads repeat them at the head of their data,
    // followed by the state items, so the two lists are kept apart and combined below.
    const Strings control = {"enable_meter_verification", "output_state_meter_verification", "stiffness_limit_set_point"};
    const Strings state = {"algorithm_progress", "current_algorithm_state", "abort_code", "algorithm_state_at_abort", "validation_counter",
                           "LPO_stiffness_out_of_limits", "RPO_stiffness_out_of_limits"};
    // The full read has 3 control items, 7 state items and 20 results, the results being five each
    // for the current means, the current deviations, the air calibration and the water
    // calibration.
    Strings full = control;
    full.insert(full.end(), state.begin(), state.end());
    full.insert(full.end(), {"current_LPO_stiffness_mean", "current_RPO_stiffness_mean", "current_damping_mean", "current_LPO_mass_mean",
                             "current_RPO_mass_mean", "current_LPO_stiffness_std_dev", "current_RPO_stiffness_std_dev",
                             "current_damping_std_dev", "current_LPO_mass_std_dev", "current_RPO_mass_std_dev",
                             "LPO_stiffness_fact_cali_air_mean", "RPO_stiffness_fact_cali_air_mean", "damping_fact_cali_air_mean",
                             "LPO_mass_fact_cali_air_mean", "RPO_mass_fact_cali_air_mean", "LPO_stiffness_fact_cali_water_mean",
                             "RPO_stiffness_fact_cali_water_mean", "damping_fact_cali_water_mean", "LPO_mass_fact_cali_water_mean",
                             "RPO_mass_fact_cali_water_mean"});
    const std::string index = "mv_dataset_index INFO INDEX";
    // The indexed read repeats its index in the reply, then the control and state items, and
    // closes with the five members of the selected data set. That makes 16 items ahead of what
    // Reply adds, and only the last five depend on the index.
    auto indexed = [&](const Strings& members) {
        Strings items = {index};
        items.insert(items.end(), control.begin(), control.end());
        items.insert(items.end(), state.begin(), state.end());
        items.insert(items.end(), members.begin(), members.end());
        return Reply(items);
    };
    // Checks the expected list itself, 3 + 7 + 20, before it is used, so that a slip in the long
    // listing above is reported as such and not as a fault of the command.
    ASSERT_EQ(full.size(), 30u);
    const DefinitionCase cases[] = {
        {u"write_SIMULATION_MODE_PARAMETERS", 243, OPERATION_WRITE, simulation, Reply(simulation)},
        {u"read_SIMULATION_MODE_PARAMETERS", 244, OPERATION_READ, {}, Reply(simulation)},
        {u"write_meter_verification_data", 245, OPERATION_WRITE, control, Reply(control)},
        {u"read_meter_verification_data", 246, OPERATION_READ, {}, Reply(full)},
        {u"read_meter_verification_indexed_data", 166, OPERATION_READ, {index},
         indexed({"lpo_stiffness_std_error", "rpo_stiffness_std_error", "damping_std_error", "lpo_mass_std_error", "rpo_mass_std_error"})},
    };
    // Needed by the last row only, whose items are the standard errors of data set 5. The other
    // four commands name their variables directly.
    SetValue(*host, u"mv_dataset_index", Variant::I2(5));
    for (const DefinitionCase& c : cases) {
        SCOPED_TRACE(U8(c.name));
        nlohmann::json a = Build(*host, c.name);
        EXPECT_EQ(a["Number"], c.number);
        EXPECT_EQ(a["Operation"], c.operation);
        const nlohmann::json t = OnlyTransaction(a);
        EXPECT_EQ(Items(t["Request"]), c.request);
        EXPECT_EQ(Items(t["Reply"]), c.reply);
    }
    EXPECT_EQ(host->Messages(), Strings{});

    // Built again after the index changed, 166 names the members of the newly selected data set.
    SetValue(*host, u"mv_dataset_index", Variant::I2(0));
    // Nothing but the index has changed since the last row of the table, so the means can appear
    // here only if the references are resolved again.
    EXPECT_EQ(Items(OnlyTransaction(Build(*host, u"read_meter_verification_indexed_data"))["Reply"]),
              indexed({"lpo_stiffness_mean", "rpo_stiffness_mean", "damping_mean", "lpo_mass_mean", "rpo_mass_mean"}));
    // No data set 6: every member item without a reference, each message twice, last item first.
    SetValue(*host, u"mv_dataset_index", Variant::I2(6));
    // Counted after the index is set and before the build, so that just the messages of this build
    // are compared.
    const size_t before = host->Messages().size();
    EXPECT_EQ(Items(OnlyTransaction(Build(*host, u"read_meter_verification_indexed_data"))["Reply"]),
              indexed({"none", "none", "none", "none", "none"}));
    Strings expected;
    // Five positions, twice each, make ten messages. As with the comparators, a missing element
    // costs two messages per item because a member is asked of it. The request has no such item,
    // so all of them belong to the reply.
    for (const char* line : {"2846", "2845", "2844", "2843", "2842"}) expected.insert(expected.end(), 2, Nothing(std::string(line) + ", 39"));
    EXPECT_EQ(MessagesSince(*host, before), expected);
    // A member that is not a variable: the second message, once.
    StandInCollection(*host, u"mv_mean", {{u"LPO_STIFFNESS", u"lpo_stiffness_mean"}, {u"RPO_STIFFNESS", u"rpo_stiffness_mean"},
                                          {u"DAMPING", u"damping_mean"}, {u"LPO_MASS", u"lpo_mass_mean"}, {u"RPO_MASS", u"dataset", ITEM_ARRAY}});
    // Back to data set 0, whose collection has just been replaced: four of its members are as
    // before, and the last leads to an array.
    SetValue(*host, u"mv_dataset_index", Variant::I2(0));
    const size_t again = host->Messages().size();
    // The items follow the order of the members, so the last one is RPO_MASS, the member that
    // leads to an array.
    EXPECT_EQ(Items(OnlyTransaction(Build(*host, u"read_meter_verification_indexed_data"))["Reply"]).back(), "none");
    // The position is the same as for RPO_MASS without a data set, the first in the list above,
    // but the message differs and is written once, since here the element and its member were both
    // found.
    EXPECT_EQ(MessagesSince(*host, again), Strings{CommandFileMessage("2846, 39", "reference must evaluate to variable")});
}

// The same check as for the alarm and event commands, with the further texts that the simulation
// and verification commands use.
TEST(SimulationAndVerificationCommands, ResponseCodes) {
    auto host = MakeHost();
    // A copy, so the additions stay in this test and the shared map remains as the other tests
    // expect it.
    std::map<std::string, std::u16string> texts = Descriptions();
    // In these texts the German section comes before the French one, the reverse of most in the
    // shared map, and the output state has no French section at all. The comparison is by the
    // whole string, so neither may be evened out.
    texts.insert({{"Simulation Mode out of range", u"Simulation Mode out of range|de|Simulations Modus Bereichsüberschreitung|fr|Mode de simulation hors limites"},
                  {"Fixed Value Out of Range", u"Fixed Value Out of Range|de|Festwert Bereichsüberschreitung|fr|Valeur fixe hors limites"},
                  {"Minimum Amplitude Out of Range", u"Minimum Amplitude Out of Range|de|Min Amplitude Bereichsüberschreitung|fr|Amplitude minimum hors limites"},
                  {"Maximum Amplitude Out of Range", u"Maximum Amplitude Out of Range|de|Max Amplitude Bereichsüberschreitung|fr|Amplitude maximum hors limites"},
                  {"Period Out of Range", u"Period Out of Range|de|Periode Bereichsüberschreitung|fr|Période hors limites"},
                  {"Enable FCF Verification out of range", u"Enable FCF Verification out of range|de|FCF aktivieren Verifikation Bereichsüberschreitung|fr|Activer vérif fact étal débit hors limites"},
                  {"Output State Out of Range", u"Output State Out of Range|de|Ausgangsstatus Bereichsüberschreitung"},
                  {"Stiffness Limit Set Point Out of Range", u"Stiffness Limit Set Point Out of Range|de|Grenzsteifigkeit Sollwert Bereichsüberschreitung|fr|Ecart max raideur hors limites"},
                  // A blank after the French marker.
                  {"Dataset Out of Range", u"Dataset Out of Range|de|Daten ausserhalb des Bereichs|fr| Données hors limites"}});
    const CodeRow ok{0, SUCCESS, "No specific error"}, tooFew{5, MISC_ERROR, "Too few data bytes received"},
        deviceError{6, MISC_ERROR, "Field device specific error"}, writeProtect{7, MODE_ERROR, "In write protect mode"},
        restricted{16, MODE_ERROR, "Access restricted"};
    // The simulation write has no code 10 and goes from 9 to 11, while the verification write uses
    // 9, 10 and 11. The same number again has another text in each command.
    const CodesCase cases[] = {
        {u"write_SIMULATION_MODE_PARAMETERS",
         {ok, tooFew, deviceError, writeProtect, {9, DATA_ENTRY_ERROR, "Simulation Mode out of range"},
          {11, DATA_ENTRY_ERROR, "Fixed Value Out of Range"}, {12, DATA_ENTRY_ERROR, "Minimum Amplitude Out of Range"},
          {13, DATA_ENTRY_ERROR, "Maximum Amplitude Out of Range"}, {14, DATA_ENTRY_ERROR, "Period Out of Range"}, restricted}},
        {u"read_SIMULATION_MODE_PARAMETERS", {ok, deviceError, restricted}},
        {u"write_meter_verification_data",
         {ok, deviceError, writeProtect, {9, DATA_ENTRY_ERROR, "Enable FCF Verification out of range"},
          {10, DATA_ENTRY_ERROR, "Output State Out of Range"}, {11, DATA_ENTRY_ERROR, "Stiffness Limit Set Point Out of Range"}, restricted}},
        {u"read_meter_verification_data", {ok, deviceError, restricted}},
        // Code 6 names the data set here.
        {u"read_meter_verification_indexed_data", {ok, {6, MISC_ERROR, "Dataset Out of Range"}, restricted}},
    };
    for (const CodesCase& c : cases) ExpectResponseCodes(*host, c, texts);
}

// The commands that carry only variables named directly ask the kernel and the model nothing.
TEST(AlarmAndEventCommands, PlainCommandsAreBuiltFromIdentifiersAlone) {
    Host host(Host::DefaultLibraryPath());
    // Only the initialisation of the commands is called directly here, which is enough for
    // building a command that needs nothing but identifiers.
    Check(host.Model()->InitCommands(host.ComponentModel().get(), host.CommandList().get(), host.RelationList().get()));
    for (const char16_t* name :
         {u"read_feature_key", u"write_alarm_severity", u"read_alarm_severity", u"read_discrete_input_action_assignment",
          u"write_discrete_input_action_assignment", u"perf_varDiagnostic_Action_Code", u"acknowledge_alarm",
          u"write_MODBUS_DATA_VALUE", u"read_MODBUS_DATA_VALUE", u"write_TRANSIENT_BUBBLE_REMEDIATION_PARAMETERS",
          u"read_TRANSIENT_BUBBLE_REMEDIATION_PARAMETERS", u"write_GAS_STANDARD_VOLUME_PARAMETERS",
          u"read_GAS_STANDARD_VOLUME_PARAMETERS", u"write_SIMULATION_MODE_PARAMETERS", u"read_SIMULATION_MODE_PARAMETERS",
          u"write_meter_verification_data", u"read_meter_verification_data"}) {
        SCOPED_TRACE(U8(name));
        // The four prefixes cover the kernel, the component model, the message log and the reading
        // of variables. The filtered trace must be empty: a single lookup added to one of these
        // commands would show up here.
        EXPECT_EQ(Only(Trace(host, name), {"IDDKernel.", "IDDComponentModel.", "IDDMessageLog.", "IDDVariable."}), Strings{});
    }
    EXPECT_EQ(host.Messages(), Strings{});
}

// Takes a few commands for the different ways of building one and lets each call made on the way
// fail in turn, where the other tests look at builds that run to their end.
TEST(AlarmAndEventCommands, EveryFailureReachesTheFrame) {
    // The indexes select comparator 2, log entry 3 and code 46, all of them present, so the
    // comparator, log and precision commands pass through their whole lookup and the failures
    // cover each step of it.
    auto host = MakeHost(1, 3, 46);
    // Among them are two commands that name their variables directly, and others that go through
    // the comparator arrays, the alarm log arrays, the precision arrays and the data sets.
    for (const char16_t* name : {u"read_alarm_severity", u"write_process_comparator_parameters", u"read_alarm_log",
                                 u"write_display_precision", u"read_GAS_STANDARD_VOLUME_PARAMETERS",
                                 u"read_meter_verification_indexed_data"}) {
        SCOPED_TRACE(U8(name));
        // The sweep works on the registered entry of the command and not on its name, so the entry
        // is looked up among the host's commands first.
        ExpectEveryFailureReachesTheFrame(*host, *host->FindEntry(name, ITEM_COMMAND));
    }
}

}  // namespace
}  // namespace alarm_and_event_commands_test
}  // namespace qz::items_test::alarm_and_event_commands
