// The upload list, the hot key, alarm configuration, alarm history and alarm-log entry menus, the
// discrete action and event menus and the simulation setup menu: labels, entries in order with
// their kinds and qualifiers, and the upload list's run-time entries with their messages.
#include <algorithm>
#include <memory>
#include <set>

#include "tests/items/menus/menus_support.h"

namespace qz::items_test::menus {
namespace alarm_event_and_upload_menus_test {
namespace {

// The leading space matters. A case writes "pc1_type" + DisplayOnly and gets "pc1_type variable
// DISPLAY_VALUE", which is exactly the text DescribeEntry makes from a reference's name, its kind
// and its qualifiers.
const std::string DisplayOnly = " variable DISPLAY_VALUE";
// DescribeEntry appends qualifiers in stored order, so DISPLAY_VALUE has to stand before READ_ONLY
// here for the strings to compare equal.
const std::string Shown = " variable DISPLAY_VALUE READ_ONLY";

TEST(AlarmEventAndUploadMenus, EntriesKeepTheirOrderKindsAndQualifiers) {
    const EntriesCase cases[] = {
        {u"hot_key", "Hot key|fr|Touche rapide|de|Blitztaste|kt|holtutoki-",
         {"view_xmtr_status method", "pv_hot_rerange edit_display", "freq_rerange_menu menu"}},
        {u"alarm_info", "Config Alarms|fr|Config des alarmes|de|Konfig Alarme",
         {"write_alarm_severity_meth method", "read_alarm_severity_meth method", "review_alarm_severity_meth method",
          "select_acknowledge_alarm method", "alarm_log menu", "refresh_alarm_history method"}},
        {u"discrete_action_config_menu", "Discrete Actions|fr|Actions TOR|de|Binär Aktion",
         {"write_discrete_assignment_meth method", "read_discrete_assignment_meth method",
          "review_discrete_assignment_meth method"}},
        {u"config_pc1", "Discrete Event 1|fr|Discrete Event 1|de|Ereignis 1",
         {"pc1_varcode" + DisplayOnly, "pc1_type" + DisplayOnly, "pc1_setpointA" + DisplayOnly, "pc1_setpointB" + DisplayOnly}},
        {u"config_pc3", "Discrete Event 3|fr|Discrete Event 3|de|Ereignis 3",
         {"pc3_varcode" + DisplayOnly, "pc3_type" + DisplayOnly, "pc3_setpointA" + DisplayOnly, "pc3_setpointB" + DisplayOnly}},
        {u"config_pc5", "Discrete Event 5|fr|Discrete Event 5|de|Ereignis 5",
         {"pc5_varcode" + DisplayOnly, "pc5_type" + DisplayOnly, "pc5_setpointA" + DisplayOnly, "pc5_setpointB" + DisplayOnly}},
        {u"pc_info", "Config Discrete Event|fr|Config Discrete Events|de|Konfig Ereignis",
         {"config_pc1 menu", "config_pc2 menu", "config_pc3 menu", "config_pc4 menu", "config_pc5 menu"}},
        {u"setup_simulation_mode", "Setup simulation mode|de|Einstellung Simulations Modus|fr|Paramétrage du mode de simulation",
         {"varEnable_Simulation_Mode" + DisplayOnly, "write_simulation_params_massflow method",
          "write_simulation_params_temp method", "write_simulation_params_Density method",
          "varMass_Flow_Simulation_Mode" + Shown, "varMass_Flow_Fixed_Value" + Shown,
          "varMass_Flow_Minimum_Amplitude_of_waveform" + Shown, "varMass_Flow_Maximum_Amplitude_of_waveform" + Shown,
          "varMass_Flow_period_of_waveform" + Shown, "varTemperature__Simulation_Mode" + Shown,
          "varTemperature_Fixed_Value" + Shown, "varTemperature_Minimum_Amplitude_of_waveform" + Shown,
          "varTemperature_Maximum_Amplitude_of_waveform" + Shown, "varTemperature_period_of_waveform" + Shown,
          "vDensity__Simulation_Mode" + Shown, "vDensity_Fixed_Value" + Shown,
          "vDensity_Minimum_Amplitude_of_waveform" + Shown, "vDensity_Maximum_Amplitude_of_waveform" + Shown,
          "vDensity_period_of_waveform" + Shown}},
        {u"alarm_log_0", "Alarm Log 0|de|Alarm Eintrag 0|fr|Liste alarmes 0",
         {"history_0" + DisplayOnly, "Status_Change_0" + DisplayOnly, "Timestamp_of_status_change_0" + DisplayOnly,
          "alarm_integer_0" + DisplayOnly}},
        {u"alarm_log_49", "Alarm Log 49|de|Alarm Eintrag 49|fr|Liste alarmes 49",
         {"history_49" + DisplayOnly, "Status_Change_49" + DisplayOnly, "Timestamp_of_status_change_49" + DisplayOnly,
          "alarm_integer_49" + DisplayOnly}},
    };
    std::unique_ptr<Host> host = MakeMenuHost();
    // Each menu is built twice in a row on the one host. An entry list that grew, or a label that
    // changed, on the second request would fail the same comparison that passed on the first.
    for (const EntriesCase& c : cases)
        for (int request = 0; request < 2; ++request) ExpectEntries(*host, c);
    // Messages are read once, after all the builds, so a message from either build of whichever
    // menu fails the test here without saying which menu wrote it.
    EXPECT_EQ(host->Messages(), Strings{});
}

// Every alarm-log entry menu names the four variables of its own entry; the history lists them by number.
TEST(AlarmEventAndUploadMenus, TheAlarmHistoryListsTheFiftyEntriesInNumberOrder) {
    std::unique_ptr<Host> host = MakeMenuHost();
    const nlohmann::json history = Build(*host, u"alarm_log");
    EXPECT_EQ(history["Label"], "Alarm History|fr|Historique alarmes|de|Alarm Historie");
    const Strings entries = ListOf(history["Entries"]);
    // This must be an ASSERT, because the loop below indexes entries up to 49 and a shorter list
    // would be read past its end.
    ASSERT_EQ(entries.size(), 50u);
    // Collects the entry texts of all fifty menus, so that a name used twice shows up as a smaller
    // set at the end.
    std::set<std::string> named;
    // For n = 7 the history must hold "alarm_log_7 menu" at index 7, and the menu alarm_log_7 is
    // then built on its own. Its label must carry 7 in all three languages, and each of its
    // entries must end in "_7 variable DISPLAY_VALUE".
    for (int n = 0; n < 50; ++n) {
        const std::string N = std::to_string(n);
        EXPECT_EQ(entries[n], "alarm_log_" + N + " menu");
        const std::u16string menu = u"alarm_log_" + FromUtf8(N);
        const nlohmann::json entry = Build(*host, menu);
        EXPECT_EQ(entry["Label"], "Alarm Log " + N + "|de|Alarm Eintrag " + N + "|fr|Liste alarmes " + N);
        for (const std::string& e : ListOf(entry["Entries"])) {
            // The underscore before the number keeps the suffix exact: "history_10 variable
            // DISPLAY_VALUE" does not end in "_0 variable DISPLAY_VALUE", so entry 10's variables
            // cannot pass for entry 0's.
            EXPECT_TRUE(e.ends_with("_" + N + DisplayOnly)) << e;
            named.insert(e);
        }
    }
    // Fifty menus with four variables each give 200. The suffix check already keeps the names of
    // different menus apart, so a smaller set means that some menu lacks a variable or repeats
    // one.
    EXPECT_EQ(named.size(), 200u);
    EXPECT_EQ(host->Messages(), Strings{});
}

// Own calls of one request: the label, the list, and per entry Init, Reference, the qualifiers, Entries get and Add.
TEST(AlarmEventAndUploadMenus, EachRequestMakesItsNumberOfCalls) {
    // Each count is 2 for the label and the list, then 4 per entry plus 1 per qualifier. hot_key
    // has three entries without qualifiers: 2 + 3 * 4 = 14. alarm_log_12 has four with one
    // qualifier each: 2 + 4 * 5 = 22. setup_simulation_mode has one entry with one qualifier,
    // three methods without and fifteen variables with two: 2 + 5 + 12 + 90 = 109. Adding an entry
    // or a qualifier to a menu changes its number here accordingly.
    const std::pair<const char16_t*, size_t> cases[] = {
        {u"hot_key", 14}, {u"alarm_info", 26}, {u"alarm_log_12", 22}, {u"alarm_log", 202},
        {u"discrete_action_config_menu", 14}, {u"config_pc2", 22}, {u"pc_info", 22}, {u"setup_simulation_mode", 109},
    };
    std::unique_ptr<Host> host = MakeMenuHost();
    for (const auto& [menu, calls] : cases) {
        SCOPED_TRACE(ToUtf8(menu));
        const std::vector<std::string> trace = Trace(*host, menu);
        EXPECT_EQ(OwnCalls(trace), calls);
        EXPECT_TRUE(trace.front().starts_with("IDDMenu.Label put")) << trace.front();
    }
}

// With PV mass flow and TV volume flow: every entry a variable, none with a qualifier, the seven
// run-time entries on the members of the two quantities.
TEST(AlarmEventAndUploadMenus, TheUploadListNamesTheDevicesVariables) {
    std::unique_ptr<Host> host = MakeMenuHost();
    // The value 5 makes volume flow the tertiary variable, which entries 82 to 85 depend on: their
    // names below come from the volume flow collection's frequency-output members.
    common_commands::Assign(*host, u"tertiary_variable_code", 5);
    const nlohmann::json menu = Build(*host, u"upload_variables");
    EXPECT_EQ(menu["Label"], "Write variables|de|Alle Variablen|fr|Envoyer les variables");
    const Strings entries = ListOf(menu["Entries"]);
    ASSERT_EQ(entries.size(), 205u);
    // Keys are positions counted from 1. The map pins chosen positions, many at the edges of a run
    // of related names, and the run-time entries 77 to 79 and 82 to 85 in full. In the last run
    // code n belongs at 164 + 2n and its precision at 165 + 2n, so n = 20 gives 204 and 205. A
    // wrong name at a position not listed is noticed only if it repeats another or is not a plain
    // variable.
    const std::map<int, std::string> expected = {
        {1, "chan_a"}, {10, "sens_type_code"}, {11, "sp_mass"}, {24, "dens_factor"}, {25, "D1"}, {44, "FD"},
        {45, "primary_variable_code"}, {59, "polling_address"}, {60, "mass_flow_digital_damping"},
        {76, "dens_digital_cutoff"}, {77, "mass_flow_upper_range_value"}, {78, "mass_flow_lower_range_value"},
        {79, "mass_flow_additional_analog_damping"}, {80, "fo_scaling_method"}, {81, "fo_polarity"},
        {82, "vol_flow_hzfreq"}, {83, "vol_flow_hzrate"}, {84, "vol_flow_p_u"}, {85, "vol_flow_u_p"},
        {86, "pulse_width"}, {91, "fo_fault_level"}, {92, "pv_disp1"}, {106, "pv_disp15"}, {107, "tot_reset"},
        {123, "xmtr_tag_2"}, {124, "varEnable_TBR"}, {127, "varTBR_Last_Measured_Value"},
        {128, "varEnable_Simulation_Mode"}, {134, "varTemperature__Simulation_Mode"}, {139, "vDensity__Simulation_Mode"},
        {143, "vDensity_period_of_waveform"}, {144, "pc1_varcode"}, {149, "pc1_type"}, {154, "pc1_setpointA"},
        {163, "pc5_setpointB"}, {164, "Process_Variable_Code_0"}, {165, "Precision_0"},
        {204, "Process_Variable_Code_20"}, {205, "Precision_20"},
    };
    for (const auto& [position, name] : expected) EXPECT_EQ(entries[position - 1], name + " variable") << "entry " << position;
    std::set<std::string> distinct(entries.begin(), entries.end());
    // With 205 entries in the list, 205 distinct texts mean that no variable is uploaded twice.
    EXPECT_EQ(distinct.size(), 205u);
    // Qualifiers are appended after the kind, so a text that ends in " variable" has none. The
    // check also rejects "none", the text of an entry without a reference.
    for (const std::string& e : entries) EXPECT_TRUE(e.ends_with(" variable")) << e;
    EXPECT_EQ(host->Messages(), Strings{});
}

// The upload list reads a resolved run-time entry's kind anew for each of its four comparisons, right
// before the entry takes the reference; a navigation menu's run-time entry reads it once.
TEST(AlarmEventAndUploadMenus, TheUploadListReadsAResolvedEntrysKindOncePerComparison) {
    std::unique_ptr<Host> host = MakeMenuHost();
    common_commands::Assign(*host, u"tertiary_variable_code", 5);
    // The filter keeps just the steps from a member's look-up to the entry taking its reference,
    // so they stand next to each other in the list and can be compared as one run.
    const Strings upload = Only(Trace(*host, u"upload_variables"),
                                {"IDDKernel.ResolveMember", "IDDItem.ItemRef get", "IDDItemRef.Kind get", "IDDMenuEntry.Reference"});
    EXPECT_EQ(Only(upload, {"IDDItemRef.Kind get"}).size(), 4u * 7u) << "seven run-time entries";
    // The search starts at UPPER_RANGE_VALUE, the member behind entry 77, which is the first of
    // the run-time entries.
    const auto first = std::find(upload.begin(), upload.end(), "IDDKernel.ResolveMember call <DDCollection>, String \"UPPER_RANGE_VALUE\"");
    // When the look-up is not in the trace, find returns the end and the distance is 0. The ASSERT
    // then stops the test before seven elements are copied from beyond the list.
    ASSERT_GE(std::distance(first, upload.end()), 7);
    EXPECT_EQ(Strings(first, first + 7),
              (Strings{"IDDKernel.ResolveMember call <DDCollection>, String \"UPPER_RANGE_VALUE\"", "IDDItem.ItemRef get",
                       "IDDItemRef.Kind get", "IDDItemRef.Kind get", "IDDItemRef.Kind get", "IDDItemRef.Kind get",
                       "IDDMenuEntry.Reference putref <DDItemRef>"}));
    // The four are the frequency-output members HZFREQ, HZRATE, PULSES_UNIT and UNITS_PULSE, so a
    // single read each gives 4 where the upload list would make 16.
    EXPECT_EQ(Only(Trace(*host, u"fo_setup"), {"IDDItemRef.Kind get"}).size(), 4u) << "four run-time entries, one read each";
}

Environment DampingAsCollection() {
    Environment e;
    // The member still resolves, but to a collection, which a menu cannot show. This reaches the
    // "must evaluate to" message rather than the one for a reference to Nothing.
    e.massFlow = common_commands::Replaced(common_commands::MassFlow(), u"ANALOG_DAMPING", u"mass_total", ITEM_COLLECTION);
    return e;
}

TEST(AlarmEventAndUploadMenus, UploadEntriesThatDoNotResolveAreReportedAndKept) {
    // A missing member writes one message and a missing array element writes two at the same
    // position. With temperature as TV the element is found but its four scaling members are not,
    // giving four messages. Without the PV element three entries fail, giving six. The 5 in that
    // second case is not assigned, because ExpectMessages skips the assignment when the case
    // supplies its own dynamic variables.
    const MessageCase cases[] = {
        {"TV temperature, without scaling members", u"upload_variables", {}, 1,
         {Nothing("1499, 29"), Nothing("1500, 29"), Nothing("1501, 29"), Nothing("1502, 29")}, {82, 83, 84, 85}},
        {"no PV element", u"upload_variables", NoPvElement(), 5,
         {Nothing("1491, 29"), Nothing("1491, 29"), Nothing("1493, 29"), Nothing("1493, 29"), Nothing("1495, 29"),
          Nothing("1495, 29")},
         {77, 78, 79}},
        {"PV damping a collection", u"upload_variables", DampingAsCollection(), 5, {NotShowable("1495, 29")}, {79}},
    };
    // The count stays at 205 in each case, so a failed entry keeps its place and the positions
    // after it do not shift.
    for (const MessageCase& c : cases) EXPECT_EQ(ExpectMessages(c).size(), 205u) << c.what;
    std::unique_ptr<Host> host = MakeMenuHost();
    // Looks for qualifier calls in the trace itself, on a host with its default assignments, and
    // so covers the making of the entries as well as the finished list.
    EXPECT_EQ(Only(Trace(*host, u"upload_variables"), {"IDDMenuEntry.Qualifier"}), Strings{});
}

}  // namespace
}  // namespace alarm_event_and_upload_menus_test
}  // namespace qz::items_test::menus
