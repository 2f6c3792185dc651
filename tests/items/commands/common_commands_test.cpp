// The common-practice commands 33 to 70 and 107 to 109 as the frame receives them: number,
// operation, data items in wire order with their references, masks and qualifiers, response codes
// with their whole texts; a repeated request and a changed current value.
#include <functional>
#include <map>

#include "tests/items/common_commands_support.h"

namespace qz::items_test::common_commands {
namespace common_commands_test {
namespace {

using Strings = std::vector<std::string>;

// One row of the definitions table: what a command must look like once built on an unchanged host.
// Rows are plain aggregates filled by position, so a field added or moved here shifts the meaning
// of each initializer in the table below.
struct DefinitionCase {
    // Serves both as the lookup name handed to Build() and, through U8(), as the label in failure
    // output.
    const char16_t* name;
    // The command's own number, kept apart from the number of its transaction, which the test
    // expects to be 0 throughout.
    int number;
    int operation;
    // Item names in wire order, with qualifiers such as INFO or INDEX appended after a space as
    // part of the same string. An empty list is a real expectation: the request must exist and
    // hold nothing.
    Strings request;
    // Includes the two leading status items, so rows write it through Reply() or use kStatus
    // itself when the command returns no data.
    Strings reply;
};

// The two items that lead the reply in each row of the definitions table. Reply positions used
// further down count them too, so the first data item of a reply has index 2.
const Strings kStatus = {"response_code", "device_status"};
// Takes its argument by value and edits that copy, so lists shared between request and reply, such
// as dynamicCodes, stay without the status items. Reply({"eeprom_select"}) yields response_code,
// device_status, eeprom_select.
Strings Reply(Strings items) {
    items.insert(items.begin(), kStatus.begin(), kStatus.end());
    return items;
}

// Mass flow as PV and as the device variable of code 0; the four slots hold 0, 1, 2, 0; the analog
// output is number 1.
TEST(CommonCommands, DefinitionsInWireOrder) {
    // One host serves the whole table. Building a command must therefore not disturb the values
    // that later rows depend on.
    auto host = MakeHost();
    // Used bare as the request of command 51 and wrapped in Reply() for the replies of 50 and 51,
    // so those three expectations cannot drift apart.
    const Strings dynamicCodes = {"primary_variable_code", "secondary_variable_code", "tertiary_variable_code",
                                  "fourth_variable_code"};
    const Strings burstCodes = {"burst_variable_code_1", "burst_variable_code_2", "burst_variable_code_3",
                                "burst_variable_code_4"};
    // The names follow from the host's starting values. For command 33 the slot codes 0, 1, 2, 0
    // resolve to mass_flow, temp, mtot and mass_flow, each giving a code, units and value triple.
    // INFO INDEX marks a code used to select other items, so command 52, which sends a code and
    // refers to nothing through it, has no qualifier. Replies differ: 53, 55 and 64 to 66 echo the
    // code with its qualifiers, while 67 and 68 return it plain. Copy neither form to the other by
    // analogy.
    const DefinitionCase cases[] = {
        {u"read_transmitter_variables", 33, OPERATION_READ,
         {"transmitter_variable_code_1 INFO INDEX", "transmitter_variable_code_2 INFO INDEX",
          "transmitter_variable_code_3 INFO INDEX", "transmitter_variable_code_4 INFO INDEX"},
         Reply({"transmitter_variable_code_1", "mass_flow_digital_units", "mass_flow_digital_value",
                "transmitter_variable_code_2", "temp_digital_units", "temp_digital_value",
                "transmitter_variable_code_3", "mtot_digital_units", "mtot_digital_value",
                "transmitter_variable_code_4", "mass_flow_digital_units", "mass_flow_digital_value"})},
        {u"write_pv_damping_value", 34, OPERATION_WRITE, {"mass_flow_digital_damping"},
         Reply({"mass_flow_digital_damping"})},
        {u"write_pv_range_values", 35, OPERATION_WRITE,
         {"mass_flow_digital_units INFO", "mass_flow_upper_range_value", "mass_flow_lower_range_value"},
         Reply({"mass_flow_digital_units INFO", "mass_flow_upper_range_value", "mass_flow_lower_range_value"})},
        {u"reset_configuration_change_flag", 38, OPERATION_COMMAND, {}, kStatus},
        {u"eeprom_control", 39, OPERATION_COMMAND, {"eeprom_select"}, Reply({"eeprom_select"})},
        {u"enter_exit_fixed_pv_current_mode", 40, OPERATION_COMMAND, {"mass_flow_analog_value"},
         Reply({"mass_flow_analog_value"})},
        {u"perform_transmitter_self_test", 41, OPERATION_COMMAND, {}, kStatus},
        {u"set_pv_zero", 43, OPERATION_COMMAND, {}, kStatus},
        {u"write_pv_units", 44, OPERATION_WRITE, {"mass_flow_digital_units"}, Reply({"mass_flow_digital_units"})},
        {u"trim_pv_current_dac_zero", 45, OPERATION_COMMAND, {"mass_flow_analog_value"},
         Reply({"mass_flow_analog_value"})},
        {u"trim_pv_current_dac_gain", 46, OPERATION_COMMAND, {"mass_flow_analog_value"},
         Reply({"mass_flow_analog_value"})},
        {u"read_additional_transmitter_status", 48, OPERATION_READ, {},
         Reply({"xmtr_specific_status_0", "xmtr_specific_status_1", "xmtr_specific_status_2",
                "xmtr_specific_status_3", "xmtr_specific_status_4", "xmtr_specific_status_5",
                "extended_fld_device_status", "operatingMode", "analog_output_saturated3",
                "analog_output_saturated2", "analog_output_saturated1", "analog_output_fixed3",
                "analog_output_fixed2", "analog_output_fixed1", "xmtr_specific_status_6", "xmtr_specific_status_7",
                "xmtr_specific_status_8", "xmtr_specific_status_9", "xmtr_specific_status_10",
                "xmtr_specific_status_11", "xmtr_specific_status_12"})},
        {u"write_pv_sensor_serial_number", 49, OPERATION_WRITE, {"serial_number"}, Reply({"serial_number"})},
        {u"read_transmitter_variable_assignments", 50, OPERATION_READ, {}, Reply(dynamicCodes)},
        {u"write_transmitter_variable_assignments", 51, OPERATION_WRITE, dynamicCodes, Reply(dynamicCodes)},
        {u"set_transmitter_variable_zero", 52, OPERATION_COMMAND, {"transmitter_variable_code"},
         Reply({"transmitter_variable_code"})},
        {u"write_transmitter_variable_units", 53, OPERATION_WRITE,
         {"transmitter_variable_code INFO INDEX", "mass_flow_digital_units"},
         Reply({"transmitter_variable_code INFO INDEX", "mass_flow_digital_units"})},
        {u"read_transmitter_variable_information", 54, OPERATION_READ, {"transmitter_variable_code INFO INDEX"},
         Reply({"transmitter_variable_code", "serial_number", "mass_flow_digital_units",
                "mass_flow_upper_sensor_limit", "mass_flow_lower_sensor_limit", "mass_flow_digital_damping",
                "mass_flow_minimum_span"})},
        {u"write_transmitter_variable_damping_value", 55, OPERATION_WRITE,
         {"transmitter_variable_code INFO INDEX", "mass_flow_digital_damping"},
         Reply({"transmitter_variable_code INFO INDEX", "mass_flow_digital_damping"})},
        {u"write_number_of_response_preambles", 59, OPERATION_WRITE, {"response_preambles"},
         Reply({"response_preambles"})},
        {u"read_analog_output_and_percent_of_range", 60, OPERATION_READ, {"analog_output_code INFO INDEX"},
         Reply({"analog_output_code", "analog_units", "mass_flow_analog_value", "mass_flow_percent_range"})},
        {u"read_analog_output_information", 63, OPERATION_READ, {"analog_output_code INFO INDEX"},
         Reply({"analog_output_code", "alarm_select", "zov_transfer_function", "mass_flow_digital_units",
                "mass_flow_upper_range_value", "mass_flow_lower_range_value",
                "mass_flow_additional_analog_damping"})},
        {u"write_analog_output_analog_damping_value", 64, OPERATION_WRITE,
         {"analog_output_code INFO INDEX", "mass_flow_additional_analog_damping"},
         Reply({"analog_output_code INFO INDEX", "mass_flow_additional_analog_damping"})},
        {u"write_analog_output_range_values", 65, OPERATION_WRITE,
         {"analog_output_code INFO INDEX", "mass_flow_digital_units INFO", "mass_flow_upper_range_value",
          "mass_flow_lower_range_value"},
         Reply({"analog_output_code INFO INDEX", "mass_flow_digital_units INFO", "mass_flow_upper_range_value",
                "mass_flow_lower_range_value"})},
        {u"enter_exit_fixed_analog_output_mode", 66, OPERATION_COMMAND,
         {"analog_output_code INFO INDEX", "analog_units", "mass_flow_analog_value"},
         Reply({"analog_output_code INFO INDEX", "analog_units", "mass_flow_analog_value"})},
        {u"trim_analog_output_zero", 67, OPERATION_COMMAND,
         {"analog_output_code INFO INDEX", "analog_units", "mass_flow_analog_value"},
         Reply({"analog_output_code", "analog_units", "mass_flow_analog_value"})},
        {u"trim_analog_output_gain", 68, OPERATION_COMMAND,
         {"analog_output_code INFO INDEX", "analog_units", "mass_flow_analog_value"},
         Reply({"analog_output_code", "analog_units", "mass_flow_analog_value"})},
        {u"read_analog_output_endpoint_values", 70, OPERATION_READ, {"analog_output_code INFO INDEX"},
         Reply({"analog_output_code", "analog_units", "mass_flow_analog_upper_limit", "mass_flow_analog_lower_limit"})},
        {u"write_burst_transmitter_variables", 107, OPERATION_WRITE, burstCodes, Reply(burstCodes)},
        {u"write_burst_command_number", 108, OPERATION_WRITE, {"burst_command_number"},
         Reply({"burst_command_number"})},
        {u"burst_mode_control", 109, OPERATION_WRITE, {"burst_mode_select"}, Reply({"burst_mode_select"})},
    };
    // A command added to AllCommands() needs a row here as well. The assertion stops the test
    // before the loop, so a mismatch in size is reported once instead of as a partly checked
    // table.
    ASSERT_EQ(std::size(cases), AllCommands().size());
    for (const DefinitionCase& c : cases) {
        // The expectations in the loop do not stop it, so one run can report several commands. The
        // trace attaches the command name to each failure, which the bare values would not reveal.
        SCOPED_TRACE(U8(c.name));
        // The result is a non-const JSON value, so subscripting a missing key yields null and
        // fails the comparison below instead of throwing.
        nlohmann::json a = Build(*host, c.name);
        EXPECT_EQ(a["Number"], c.number);
        EXPECT_EQ(a["Operation"], c.operation);
        nlohmann::json transaction = OnlyTransaction(a);
        // This is the transaction's number within the command. It is 0 even for command 109.
        EXPECT_EQ(transaction["Number"], 0);
        // A command without request data still has its (empty) request list.
        EXPECT_EQ(Items(transaction["Request"]), c.request);
        // Whole vectors are compared, so a missing item, an extra one, a swapped pair or a changed
        // qualifier each fail.
        EXPECT_EQ(Items(transaction["Reply"]), c.reply);
    }
    // Checked once after the loop, so it covers the entire table: resolving the references of
    // these commands must leave no message on the host.
    EXPECT_EQ(host->Messages(), Strings{});
}

// The whole multilingual description of each English key.
const std::map<std::string, std::u16string>& Descriptions() {
    // Built on the first call and returned by reference afterwards. Each key repeats the text up
    // to the first bar of its value; after that, language codes and texts alternate. The third
    // field of a CodeRow must match a key letter for letter, including odd capitals such as
    // "Update In progress". The texts are expected data, so their spelling and abbreviations must
    // not be tidied here alone.
    static const std::map<std::string, std::u16string> texts = {
        {"No specific error", u"No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"},
        {"Invalid selection", u"Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu"},
        {"Too few data bytes received", u"Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku tuusinnsaremasenndesita"},
        {"Field device specific error", u"Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu era-"},
        {"In write protect mode", u"In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"},
        {"Update fail", u"Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita"},
        {"Access restricted", u"Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
        {"Value was too high", u"Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu"},
        {"Value was too low", u"Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu"},
        {"Set to nearest possible value", u"Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf nächstmögl.Wert gesetzt|kt|tikai ataini seltutosimasu"},
        {"Span too small", u"Span too small|fr|Etendue de mesure réglée trop petite|de|Meßsp.zu klein|kt|supannwo hirogetekudasai"},
        {"Lower range value too high", u"Lower range value too high|fr|Val basse éch trop haute|de|Meßanfang zu hoch|kt|.b.Lower .e.rennzino ataiga takasugimasu"},
        {"Lower range value too low", u"Lower range value too low|fr|Val basse éch trop basse|de|Meßanfang zu niedrig|kt|.b.Lower .e.rennzino ataiga hikusugimasu"},
        {"Upper range value too high", u"Upper range value too high|fr|Valeur haute éch trop haute|de|Meßende zu hoch|kt|.b.Upper .e.rennzino ataiga takasugimasu"},
        {"Upper range value too low", u"Upper range value too low|fr|Valeur haute éch trop basse|de|Meßende zu niedrig|kt|.b.Upper .e.rennzino ataiga hikusugimasu"},
        {"Lower range value and upper range value out of limits", u"Lower range value and upper range value out of limits|fr|Valeurs haute et basse éch hors limites|de|Meßanfang und -ende außerhalb Meßgrenzen|kt|.b.Lower .e.rennzino ataito .b.Upper .e.rennzino ataiga rimiltutowo koeteimasu"},
        {"In multidrop mode", u"In multidrop mode|fr|En mode multipoint|de|Multikommunikat.|kt|marutidoroltupu mo-doni naltuteimasu"},
        {"Applied process too high", u"Applied process too high|fr|Entrée appliquée trop haute|de|Anwendungsprozeß zu hoch|kt|nyuuryokutiga takasugimasu"},
        {"Applied process too low", u"Applied process too low|fr|Entrée appliquée trop basse|de|Anwendungsprozeß z.tief|kt|nyuuryokutiga hikusugimasu"},
        {"Not in fixed current mode", u"Not in fixed current mode|fr|Pas en mode courant constant|de|Stromausg.ni.auf Festwert|kt|kotei dennryuumo-doni naltuteimasenn"},
        {"Update In progress", u"Update In progress|fr|Mise à jour en cours|de|Aktualis.in Arbeit|kt|altupude-to ziltukoutyuudesu"},
        {"Invalid field device variable code", u"Invalid field device variable code|fr|Mauvais code variable d'instrument|de|Ungült.Code:Feldgeräte Variable|kt|mukouna fwi-rudodebaisuno koumokuko-dodesu"},
        {"Invalid unit", u"Invalid unit|fr|Mauvaise unité|de|Ungült.phys.Einh|kt|mukouna tannidesu"},
        {"Invalid analog output number code", u"Invalid analog output number code|fr|Mauvais code numéro sortie analogique|de|Ungült.Code:Nummer Analogausgang|kt|mukouna anarogusyuturyoku nannba-ko-dodesu"},
        {"Not in analog output mode", u"Not in analog output mode|fr|Pas en mode sortie analogique|de|Analogausgang nicht aktiv|kt|anarogusyuturyokumo-doni naltuteimasenn"},
    };
    return texts;
}

// Three regularities help when adding a row. Codes 0, 6 and 16 occur for every command in the
// table. Code 5 occurs exactly where the command has request items, so 38, 41, 43, 48 and 50 lack
// it. Code 7 is missing from the read operations and from the self test, which change no setting.
TEST(CommonCommands, ResponseCodesWithWholeTexts) {
    auto host = MakeHost();
    // A row holds the code, its class and the English key of its text. These five mean the same
    // wherever they are used, unlike codes 8 to 15, whose meaning depends on the command.
    const CodeRow ok{0, SUCCESS, "No specific error"}, tooFew{5, MISC_ERROR, "Too few data bytes received"},
        deviceError{6, MISC_ERROR, "Field device specific error"}, writeProtect{7, MODE_ERROR, "In write protect mode"},
        restricted{16, MODE_ERROR, "Access restricted"};
    // The same code and text come in two classes. The read commands that list code 2 use
    // MISC_ERROR, the writes and actions that list it use DATA_ENTRY_ERROR, so picking the wrong
    // constant changes the class without any visible change in the text.
    const CodeRow selection{2, DATA_ENTRY_ERROR, "Invalid selection"}, selectionMisc{2, MISC_ERROR, "Invalid selection"};
    const CodeRow tooHigh{3, DATA_ENTRY_ERROR, "Value was too high"}, tooLow{4, DATA_ENTRY_ERROR, "Value was too low"};
    // Codes 9 to 13, common to the range writes 35 and 65. Code 14 stays outside because the two
    // commands place it differently in their lists.
    const std::vector<CodeRow> rangeFaults = {
        {9, DATA_ENTRY_ERROR, "Lower range value too high"}, {10, DATA_ENTRY_ERROR, "Lower range value too low"},
        {11, DATA_ENTRY_ERROR, "Upper range value too high"}, {12, DATA_ENTRY_ERROR, "Upper range value too low"},
        {13, DATA_ENTRY_ERROR, "Lower range value and upper range value out of limits"}};
    // Shared by the zero and gain trims 45 and 46. Code 9 here means the output is not in fixed
    // current mode; the same number has other meanings in rangeFaults and in the zeroing commands.
    const std::vector<CodeRow> pvTrim = {ok, tooHigh, tooLow, tooFew, deviceError, writeProtect,
                                         {9, MODE_ERROR, "Not in fixed current mode"},
                                         {11, MODE_ERROR, "In multidrop mode"}, restricted};
    // Shared by the reads 54, 63 and 70, each of which sends one code that can be invalid, hence
    // code 2 in its MISC_ERROR form.
    const std::vector<CodeRow> informationRead = {ok, selectionMisc, tooFew, deviceError, restricted};
    // Shared by 55 and 64. Command 34 has the same list without code 2, since its request carries
    // only the damping value and no selecting code. Code 8 is a warning class here, not an error.
    const std::vector<CodeRow> dampingWrite = {ok, selection, tooHigh, tooLow, tooFew, deviceError, writeProtect,
                                               {8, DATA_ENTRY_WARNING, "Set to nearest possible value"}, restricted};
    // The counterpart of pvTrim for commands 67 and 68. Their requests also carry an output code
    // and a unit, which is why 12 and 15 are added, and code 9 has a different text.
    const std::vector<CodeRow> outputTrim = {ok, tooHigh, tooLow, tooFew, deviceError, writeProtect,
                                             {9, MODE_ERROR, "Not in analog output mode"},
                                             {11, MODE_ERROR, "In multidrop mode"},
                                             {12, DATA_ENTRY_ERROR, "Invalid unit"},
                                             {15, DATA_ENTRY_ERROR, "Invalid analog output number code"}, restricted};
    // Shared by 107, 108 and 109.
    const std::vector<CodeRow> burst = {ok, selection, tooFew, deviceError, writeProtect, restricted};
    // Code 14 stands ahead of code 0 in this list, out of numeric order. With the two additions
    // below the sequence becomes 14, 0, 2, 5, 6, 7, 9 to 13, 16.
    std::vector<CodeRow> range35 = {{14, DATA_ENTRY_ERROR, "Span too small"}, ok, selection, tooFew, deviceError, writeProtect};
    range35.insert(range35.end(), rangeFaults.begin(), rangeFaults.end());
    range35.push_back(restricted);
    // Command 65 has no code 2; a bad output code is reported as 15 and a bad unit as 28. The unit
    // cannot use 12 as it does in commands 53 and 66 to 68, because 12 already means "Upper range
    // value too low" here. The finished sequence is 0, 5, 6, 7, 9 to 16 without a gap except 8,
    // then 28.
    std::vector<CodeRow> range65 = {ok, tooFew, deviceError, writeProtect};
    range65.insert(range65.end(), rangeFaults.begin(), rangeFaults.end());
    range65.insert(range65.end(), {{14, DATA_ENTRY_ERROR, "Span too small"},
                                   {15, DATA_ENTRY_ERROR, "Invalid analog output number code"}, restricted,
                                   {28, DATA_ENTRY_ERROR, "Invalid unit"}});
    // Each row copies its list, so the shared vectors above must be complete before this point;
    // changing range35 or range65 afterwards would have no effect on the table.
    const CodesCase cases[] = {
        {u"read_transmitter_variables", {ok, selectionMisc, tooFew, deviceError, {8, MISC_WARNING, "Update fail"}, restricted}},
        {u"write_pv_damping_value",
         {ok, tooHigh, tooLow, tooFew, deviceError, writeProtect, {8, DATA_ENTRY_WARNING, "Set to nearest possible value"},
          restricted}},
        {u"write_pv_range_values", range35},
        {u"reset_configuration_change_flag", {ok, deviceError, writeProtect, restricted}},
        {u"eeprom_control", {ok, selection, tooFew, deviceError, writeProtect, restricted}},
        {u"enter_exit_fixed_pv_current_mode",
         {ok, tooHigh, tooLow, tooFew, deviceError, writeProtect, {11, MODE_ERROR, "In multidrop mode"}, restricted}},
        {u"perform_transmitter_self_test", {ok, deviceError, restricted}},
        {u"set_pv_zero",
         {ok, deviceError, writeProtect, {9, PROCESS_ERROR, "Applied process too high"},
          {10, PROCESS_ERROR, "Applied process too low"}, restricted}},
        {u"write_pv_units", {ok, selection, tooFew, deviceError, writeProtect, restricted}},
        {u"trim_pv_current_dac_zero", pvTrim},
        {u"trim_pv_current_dac_gain", pvTrim},
        {u"read_additional_transmitter_status",
         {ok, deviceError, {8, MISC_WARNING, "Update In progress"}, restricted}},
        {u"write_pv_sensor_serial_number", {ok, tooFew, deviceError, writeProtect, restricted}},
        {u"read_transmitter_variable_assignments", {ok, deviceError, restricted}},
        {u"write_transmitter_variable_assignments", {ok, selection, tooFew, deviceError, writeProtect, restricted}},
        {u"set_transmitter_variable_zero",
         {ok, selection, tooFew, deviceError, writeProtect, {9, PROCESS_ERROR, "Applied process too high"},
          {10, PROCESS_ERROR, "Applied process too low"}, restricted}},
        {u"write_transmitter_variable_units",
         {ok, tooFew, deviceError, writeProtect, {11, DATA_ENTRY_ERROR, "Invalid field device variable code"},
          {12, DATA_ENTRY_ERROR, "Invalid unit"}, restricted}},
        {u"read_transmitter_variable_information", informationRead},
        {u"write_transmitter_variable_damping_value", dampingWrite},
        {u"write_number_of_response_preambles", {ok, tooHigh, tooLow, tooFew, deviceError, writeProtect, restricted}},
        {u"read_analog_output_and_percent_of_range",
         {ok, selectionMisc, tooFew, deviceError, {8, MISC_WARNING, "Update fail"}, restricted}},
        {u"read_analog_output_information", informationRead},
        {u"write_analog_output_analog_damping_value", dampingWrite},
        {u"write_analog_output_range_values", range65},
        {u"enter_exit_fixed_analog_output_mode",
         {ok, tooHigh, tooLow, tooFew, deviceError, writeProtect, {11, MODE_ERROR, "In multidrop mode"},
          {12, DATA_ENTRY_ERROR, "Invalid unit"}, {15, DATA_ENTRY_ERROR, "Invalid analog output number code"},
          restricted}},
        {u"trim_analog_output_zero", outputTrim},
        {u"trim_analog_output_gain", outputTrim},
        {u"read_analog_output_endpoint_values", informationRead},
        {u"write_burst_transmitter_variables", burst},
        {u"write_burst_command_number", burst},
        {u"burst_mode_control", burst},
    };
    // Guards against a command in AllCommands() that has a definition but no response codes listed
    // here.
    ASSERT_EQ(std::size(cases), AllCommands().size());
    for (const CodesCase& c : cases) ExpectResponseCodes(*host, c, Descriptions());
}

// D1: the reference frame gives the command an empty transaction list before each request, so a
// request made again gives the same command, also where references are resolved.
TEST(CommonCommands, AskingTwiceGivesTheSameCommand) {
    // The same host must serve both builds of a command. With a new host for the second one,
    // leftovers from the first request could not show.
    auto host = MakeHost();
    for (const char16_t* name : AllCommands()) {
        SCOPED_TRACE(U8(name));
        // Build() hands back a JSON value, so this first result stays as it was while the second
        // request is made.
        nlohmann::json first = Build(*host, name);
        nlohmann::json second = Build(*host, name);
        // Compares the entire command, resolved references included, not just its number and
        // operation.
        EXPECT_EQ(second, first);
        // If the second request added to the list left by the first, there would be two
        // transactions here instead of one.
        EXPECT_EQ(second["Transactions"]["elements"].size(), 1u);
    }
}

// Every request binds the run-time references to the values and assignments current then: the
// code variables index the device's arrays, and the dynamic variables follow the assignment.
TEST(CommonCommands, FollowTheCurrentValuesAndAssignment) {
    // Each row gives a label, the command, whether to look in the request (true) or the reply
    // (false), the item's index, its name before the change, the change, and its name afterwards.
    // Reply indexes count the status items: in command 33, 0 and 1 are status, 2 to 4 the first
    // slot, 5 the second code and 6 temp_digital_units. Setting the second code to 0 turns that
    // item into mass_flow_digital_units. Codes 0, 1 and 2 stand for mass flow, temperature and
    // mass total; some lookups for 2 are expected to give an unknown_ item.
    const FollowCase cases[] = {
        {"slot 2 moves to mass flow", u"read_transmitter_variables", false, 6, "temp_digital_units",
         [](Host& h) { SetValue(h, u"transmitter_variable_code_2", Variant::I2(0)); }, "mass_flow_digital_units"},
        {"device variable code 1: units", u"write_transmitter_variable_units", true, 1, "mass_flow_digital_units",
         [](Host& h) { SetValue(h, u"transmitter_variable_code", Variant::I2(1)); }, "temp_digital_units"},
        {"device variable code 1: units in the reply", u"write_transmitter_variable_units", false, 3,
         "mass_flow_digital_units", [](Host& h) { SetValue(h, u"transmitter_variable_code", Variant::I2(1)); },
         "temp_digital_units"},
        {"device variable code 2: damping", u"write_transmitter_variable_damping_value", false, 3,
         "mass_flow_digital_damping", [](Host& h) { SetValue(h, u"transmitter_variable_code", Variant::I2(2)); },
         "unknown_float"},
        {"sensor information of code 1", u"read_transmitter_variable_information", false, 8,
         "mass_flow_minimum_span", [](Host& h) { SetValue(h, u"transmitter_variable_code", Variant::I2(1)); },
         "temp_minimum_span"},
        // Output 2 is the SV, reached through the secondary-variable collections.
        {"analog output 2", u"read_analog_output_information", false, 8, "mass_flow_additional_analog_damping",
         [](Host& h) { SetValue(h, u"analog_output_code", Variant::I2(2)); }, "temp_additional_analog_damping_1"},
        {"analog output 2: endpoints", u"read_analog_output_endpoint_values", false, 4,
         "mass_flow_analog_upper_limit", [](Host& h) { SetValue(h, u"analog_output_code", Variant::I2(2)); },
         "temp_analog_upper_limit"},
        {"the code's value as a Long", u"write_analog_output_range_values", true, 2, "mass_flow_upper_range_value",
         [](Host& h) { SetValue(h, u"analog_output_code", Variant::I4(2)); }, "temp_upper_range_value_1"},
        {"mass flow assigned as SV", u"write_analog_output_analog_damping_value", true, 1,
         "mass_flow_additional_analog_damping",
         [](Host& h) {
             // Output 2 alone would lead to temp_additional_analog_damping_1, as in the earlier
             // output 2 row. Both changes are needed to show that the output number picks the
             // secondary variable and the assignment decides which quantity that is.
             SetValue(h, u"analog_output_code", Variant::I2(2));
             // Code 0 puts mass flow in the secondary position. The expected name keeps the _1
             // ending that belongs to output 2 and changes only its prefix, which sets it apart
             // from the item named before the change.
             Assign(h, u"secondary_variable_code", 0);
         },
         "mass_flow_additional_analog_damping_1"},
        {"temperature assigned as PV", u"write_pv_damping_value", true, 0, "mass_flow_digital_damping",
         [](Host& h) { Assign(h, u"primary_variable_code", 1); }, "temp_digital_damping"},
        {"temperature assigned as PV: fixed current", u"enter_exit_fixed_pv_current_mode", false, 2,
         "mass_flow_analog_value", [](Host& h) { Assign(h, u"primary_variable_code", 1); }, "temp_analog_value"},
        {"mass total assigned as PV: serial number", u"write_pv_sensor_serial_number", false, 2, "serial_number",
         [](Host& h) { Assign(h, u"primary_variable_code", 2); }, "unknown_serial_number"},
        {"mass total assigned as PV: units", u"write_pv_units", false, 2, "mass_flow_digital_units",
         [](Host& h) { Assign(h, u"primary_variable_code", 2); }, "mtot_digital_units"},
    };
    // A new host for each row keeps one row's values and assignments from reaching the next;
    // otherwise temperature set as primary variable would spoil the starting name of the rows
    // after it. The temporary host lives until the call has returned.
    for (const FollowCase& c : cases) ExpectFollows(*MakeHost(), c);
}

// The commands whose items are all named by identifier ask the kernel nothing and log nothing:
// where no other item is registered at all they build exactly as in a full host.
TEST(CommonCommands, FixedCommandsNeedNoOtherItem) {
    // Constructed directly instead of through MakeHost(), so that nothing but the commands gets
    // registered on it.
    Host host(Host::DefaultLibraryPath());
    // Has to run before any command is looked up, since it is the only registration this host
    // receives.
    Check(host.Model()->InitCommands(host.ComponentModel().get(), host.CommandList().get(), host.RelationList().get()));
    // The reference for the comparison below. It is built separately so that its items cannot help
    // the bare host.
    auto full = MakeHost();
    // Only commands whose item names do not depend on a code or an assignment belong here. Command
    // 52 qualifies because it merely sends its code, while 53 also refers to an item selected by
    // that code. Command 34 looks just as simple but does not qualify: its damping item changes
    // when another primary variable is assigned.
    for (const char16_t* name :
         {u"reset_configuration_change_flag", u"eeprom_control", u"perform_transmitter_self_test", u"set_pv_zero",
          u"read_additional_transmitter_status", u"read_transmitter_variable_assignments",
          u"write_transmitter_variable_assignments", u"set_transmitter_variable_zero",
          u"write_number_of_response_preambles", u"write_burst_transmitter_variables", u"write_burst_command_number",
          u"burst_mode_control"}) {
        SCOPED_TRACE(U8(name));
        // This is the only request made for the command on the bare host, so the Dump() below
        // shows the entry as this call left it.
        std::vector<std::string> trace = Trace(host, name);
        // Keeps just the trace entries for these four interfaces and expects none. Other calls in
        // the trace are allowed and do not fail the test.
        EXPECT_EQ(Only(trace, {"IDDKernel.", "IDDComponentModel.", "IDDMessageLog.", "IDDVariable."}), Strings{});
        // The returned JSON is not needed; the call fills the entry in the full host, which must
        // happen before that entry is dumped.
        Build(*full, name);
        // Equal dumps show that the missing items made no difference, which an empty trace alone
        // would not prove.
        EXPECT_EQ(host.Dump(*host.FindEntry(name)), full->Dump(*full->FindEntry(name)));
    }
    // Covers the whole loop on the bare host, where an attempt to resolve an unregistered item
    // would be most likely to leave a message.
    EXPECT_EQ(host.Messages(), Strings{});
}

}  // namespace
}  // namespace common_commands_test
}  // namespace qz::items_test::common_commands
