// The menus of the online tree and the range edit displays: entries in order with their kinds and
// qualifiers, entries that follow the dynamic variables' assignments, the messages of entries that do
// not resolve, and the order of the frame calls.
#include <memory>

#include "tests/items/menus/menus_support.h"

namespace qz::items_test::menus {
namespace navigation_menus_test {
namespace {

// With the device's default assignments: PV mass flow, TV volume flow, QV mass total.
TEST(NavigationMenus, EntriesKeepTheirOrderKindsAndQualifiers) {
    // Entries that are looked up at run time appear under the name they resolve to. The second
    // entry of zov_basic_setup reads mass_flow_digital_units only because PV is mass flow on this
    // host, so a change to the host's default assignments changes the expected names here. An
    // entry written without qualifiers, such as "Word_420 variable", must really have none,
    // because the whole text is compared.
    const EntriesCase cases[] = {
        {u"root_menu", "Online|fr|Exploitation|de|Online|kt|onnrainn",
         {"output_opt_brd variable DISPLAY_VALUE READ_ONLY", "zov_process_variables menu", "zov_diag_service menu",
          "zov_basic_setup menu", "zov_detailed_setup menu", "review_menu menu"}},
        {u"review_menu", "Review|fr|Visualisation|de|Ueberblick|kt|rebyu-",
         {"review_device_info menu READ_ONLY", "review_calibration_info menu READ_ONLY",
          "review_xmtr_info menu READ_ONLY", "review_output_info menu READ_ONLY"}},
        {u"zov_basic_setup", "Basic setup|fr|Config. de base|de|Grundeinstellung|kt|be-siltuku seltutoaltupu",
         {"tag variable DISPLAY_VALUE", "mass_flow_digital_units variable DISPLAY_VALUE", "pv_range edit_display",
          "freq_rerange_menu menu", "secondary_variable_code variable DISPLAY_VALUE",
          "fourth_variable_code variable DISPLAY_VALUE"}},
        {u"status_word_menu", "Status Words|de|Status Wörter|fr|Mots d’état",
         {"Word_420 variable", "Word_419 variable", "Word_422 variable", "Word_421 variable", "Word_424 variable",
          "Word_423 variable", "Word_434 variable", "Word_433 variable"}},
        {u"output_vars", "Config outputs|de|.Konfig. Ausgänge|fr|Config des sorties",
         {"chan_config menu", "HART_config menu", "MODBUS_config menu", "LMV_fault_timeout variable",
          "dig_comm_fault_code variable DISPLAY_VALUE"}},
        {u"view_pv", "View PV-Analog 1|de|Anzeigen Var.Strom1|fr|Var1 - mA1 = PV",
         {"primary_variable_code variable DISPLAY_VALUE READ_ONLY",
          "mass_flow_digital_value variable DISPLAY_VALUE READ_ONLY",
          "mass_flow_percent_range variable DISPLAY_VALUE READ_ONLY",
          "mass_flow_analog_value variable DISPLAY_VALUE READ_ONLY"}},
        {u"view_tv", "View TV-Freq/DO|de|Anzeigen Var.Freq/DO|fr|Var3 - imp/TOR = TV",
         {"tertiary_variable_code variable DISPLAY_VALUE READ_ONLY",
          "vol_flow_digital_value variable DISPLAY_VALUE READ_ONLY", "rt_freq variable DISPLAY_VALUE READ_ONLY",
          "do1_stat method"}},
        {u"view_qv", "View QV|de|Anzeigen Var.4|fr|Var4 = QV",
         {"fourth_variable_code variable DISPLAY_VALUE", "mtot_digital_value variable DISPLAY_VALUE READ_ONLY"}},
        {u"config_auto_zero", "Auto zero|de|Autom. Nullabgleich|fr|Auto-zéro",
         {"zov_auto_zero method", "mass_flow_digital_value variable DISPLAY_VALUE READ_ONLY",
          "max_zero variable DISPLAY_VALUE", "rt_zero variable DISPLAY_VALUE"}},
        {u"flow_vars", "Flow|de|Durchfluß|fr|Débit",
         {"mass_flow_digital_units variable DISPLAY_VALUE", "mass_flow_digital_cutoff variable DISPLAY_VALUE",
          "config_spec_mass_units menu", "vol_flow_digital_units variable DISPLAY_VALUE",
          "vol_flow_digital_cutoff variable DISPLAY_VALUE", "config_spec_vol_units menu",
          "met_direct variable DISPLAY_VALUE", "mass_flow_digital_damping variable DISPLAY_VALUE"}},
        {u"ao_setup", "AO Setup|fr|Config SA|de|Einrichten AO",
         {"chan_a variable DISPLAY_VALUE READ_ONLY", "chan_b variable DISPLAY_VALUE READ_ONLY",
          "primary_variable_code variable DISPLAY_VALUE", "pv_rerange edit_display", "ma_1_cutoff variable",
          "mass_flow_additional_analog_damping variable DISPLAY_VALUE", "ao1_fault_setup menu"}},
        {u"fo_setup", "FO Setup|fr|Config sortie imp|de|Einrichten FO",
         {"chan_b variable DISPLAY_VALUE READ_ONLY", "tertiary_variable_code variable DISPLAY_VALUE",
          "fo_scaling_method variable", "vol_flow_hzfreq variable DISPLAY_VALUE",
          "vol_flow_hzrate variable DISPLAY_VALUE", "vol_flow_p_u variable DISPLAY_VALUE",
          "vol_flow_u_p variable DISPLAY_VALUE", "pulse_width variable DISPLAY_VALUE",
          "fo_polarity variable DISPLAY_VALUE", "fo_fault_code variable DISPLAY_VALUE READ_ONLY",
          "fo_fault_level variable DISPLAY_VALUE READ_ONLY", "set_FO_Fault method"}},
    };
    std::unique_ptr<Host> host = MakeMenuHost();
    // The outer loop runs through all the menus before starting again, so the second build of a
    // menu comes after every other menu has been built on the same host. State left behind by one
    // menu that altered another would show in build 2.
    for (int build = 1; build <= 2; ++build) {
        SCOPED_TRACE("build " + std::to_string(build));
        for (const EntriesCase& c : cases) ExpectEntries(*host, c);
    }
    // An empty list shows that the run-time entries resolved in both builds, since one that fails
    // writes at least one message.
    EXPECT_EQ(host->Messages(), Strings{});
}

// Checks sizes only, and so also reaches menus whose entries are not spelled out in the test
// above. An entry that fails to resolve still counts, because ListOf answers one text per element
// whether or not it carries a reference. When an entry is added to a menu, its number here must
// change too.
TEST(NavigationMenus, EveryMenuHoldsItsNumberOfEntries) {
    std::unique_ptr<Host> host = MakeMenuHost();
    ExpectEntryCounts(*host, {
        {u"root_menu", 6}, {u"zov_process_variables", 4}, {u"zov_diag_service", 9}, {u"zov_basic_setup", 6},
        {u"zov_detailed_setup", 8}, {u"review_menu", 4}, {u"view_totalizer", 7}, {u"view_xmtr_vars", 9},
        {u"view_output_vars", 9}, {u"test_status_menu", 2}, {u"loop_test_menu", 3}, {u"zov_calibration", 3},
        {u"tube_diag", 20}, {u"status_word_menu", 8}, {u"freq_rerange_menu", 2}, {u"characterize_info", 10},
        {u"xmtr_vars", 4}, {u"output_vars", 5}, {u"zov_device_info", 11}, {u"display_setup", 3},
        {u"display_vars", 15}, {u"display_precisions", 42}, {u"view_pv", 4}, {u"view_sv", 2}, {u"view_tv", 4},
        {u"view_qv", 2}, {u"config_auto_zero", 4}, {u"dens_trim", 5}, {u"fo_range", 4}, {u"flow_char", 4},
        {u"density_char", 14}, {u"zov_meter_factors", 3}, {u"pres_comp", 5}, {u"characterize_ext_input", 5},
        {u"external_temperature", 2}, {u"flow_vars", 8}, {u"dens_vars", 6}, {u"temp_vars", 2}, {u"pres_vars", 1},
        {u"chan_config", 6}, {u"channel_assignments", 4}, {u"ao_setup", 7}, {u"fo_setup", 12},
        {u"di_do_setup", 7}, {u"HART_config", 10}, {u"MODBUS_config", 4},
    });
}

// Entry 2n is the process variable code n and entry 2n + 1 its precision, for n from 0 to 20,
// which makes 42. The code is READ_ONLY while the precision is not, so swapping the two within a
// pair would fail on the qualifiers as well as on the names.
TEST(NavigationMenus, DisplayPrecisionsPairEachCodeWithItsPrecision) {
    std::unique_ptr<Host> host = MakeMenuHost();
    const Strings entries = ListOf(Build(*host, u"display_precisions")["Entries"]);
    // Index 41 is read below, so a shorter list has to end the test here.
    ASSERT_EQ(entries.size(), 42u);
    EXPECT_EQ(entries[0], "Process_Variable_Code_0 variable DISPLAY_VALUE READ_ONLY");
    EXPECT_EQ(entries[1], "Precision_0 variable DISPLAY_VALUE");
    // A pair from the middle: n = 10 belongs at indexes 20 and 21. A pair lost or repeated before
    // it would move it even if the last entry were still right.
    EXPECT_EQ(entries[20], "Process_Variable_Code_10 variable DISPLAY_VALUE READ_ONLY");
    EXPECT_EQ(entries[21], "Precision_10 variable DISPLAY_VALUE");
    EXPECT_EQ(entries[41], "Precision_20 variable DISPLAY_VALUE");
}

// One element-member entry names the member of the quantity assigned when the menu is built.
struct FollowCase {
    const char16_t* menu;
    size_t position;  // from 0
    // The code variable that is assigned before the menu is built; it decides which of the dynamic
    // variables the case moves to another quantity.
    const char16_t* code;
    // The value given to that variable. In the cases below 0 leads to the mass flow names, 1 to
    // temperature, 2 to the mass total, 3 to density and 5 to volume flow.
    int16_t deviceVariable;
    // The full text from DescribeEntry, so a case checks the kind and the qualifiers along with
    // the name.
    std::string entry;
};

// The qualifiers belong to the menu's entry and not to the item found. The same place in
// zov_basic_setup therefore reads DISPLAY_VALUE for mass flow, temperature and density alike,
// while only the name changes.
TEST(NavigationMenus, ElementMembersFollowTheAssignedQuantity) {
    // With temperature as PV, entry 4 of ao_setup becomes "unknown_float variable" where mass flow
    // gives ma_1_cutoff. It is an ordinary resolved entry that writes no message, and like its
    // mass flow counterpart it has no qualifiers.
    const FollowCase cases[] = {
        {u"zov_basic_setup", 1, u"primary_variable_code", 0, "mass_flow_digital_units variable DISPLAY_VALUE"},
        {u"zov_basic_setup", 1, u"primary_variable_code", 1, "temp_digital_units variable DISPLAY_VALUE"},
        {u"zov_basic_setup", 1, u"primary_variable_code", 3, "dens_digital_units variable DISPLAY_VALUE"},
        {u"view_pv", 3, u"primary_variable_code", 3, "dens_analog_value variable DISPLAY_VALUE READ_ONLY"},
        {u"view_sv", 1, u"secondary_variable_code", 0, "mass_flow_digital_value variable DISPLAY_VALUE READ_ONLY"},
        {u"view_qv", 1, u"fourth_variable_code", 2, "mtot_digital_value variable DISPLAY_VALUE READ_ONLY"},
        {u"ao_setup", 4, u"primary_variable_code", 1, "unknown_float variable"},
        {u"ao_setup", 5, u"primary_variable_code", 1, "temp_additional_analog_damping variable DISPLAY_VALUE"},
        {u"fo_setup", 3, u"tertiary_variable_code", 0, "mass_flow_hzfreq variable DISPLAY_VALUE"},
        {u"fo_range", 3, u"tertiary_variable_code", 0, "mass_flow_u_p variable DISPLAY_VALUE"},
        {u"fo_range", 1, u"tertiary_variable_code", 5, "vol_flow_hzrate variable DISPLAY_VALUE"},
    };
    for (const FollowCase& c : cases) {
        SCOPED_TRACE(U8(c.menu) + " with " + U8(c.code) + "=" + std::to_string(c.deviceVariable));
        // Each case needs its own host, because an assignment stays in effect: a PV set to 3 for
        // one case would otherwise still be density in a later case that assigns only another
        // code.
        std::unique_ptr<Host> host = MakeMenuHost();
        common_commands::Assign(*host, c.code, c.deviceVariable);
        const Strings entries = ListOf(Build(*host, c.menu)["Entries"]);
        // The index comes from the case, so it is checked against the list before it is used.
        ASSERT_GT(entries.size(), c.position);
        EXPECT_EQ(entries[c.position], c.entry);
        EXPECT_EQ(host->Messages(), Strings{});
    }
}

// A host whose dynamic_variables has elements 2 and 4 only.
Environment WithoutElements1And3() {
    Environment e;
    // Elements 2 and 4 are the secondary and fourth variables. Entries that go through element 1
    // (PV) or 3 (TV) then find nothing, while plain variable entries in the same menu are
    // unaffected.
    e.dynamicVariables = common_commands::Elements{{2, u"temperature_sv"}, {4, u"mass_total"}};
    return e;
}
// A host whose mass flow collection (the PV and TV) names other items for some members.
Environment MassFlowWith(Members members) {
    Environment e;
    // The given members replace the whole collection. A case that wants to alter one member must
    // start from the full set with Replaced, while a case that lists three members leaves all the
    // others missing.
    e.massFlow = std::move(members);
    // Code 0 makes mass flow the tertiary variable as well, so that fo_range, which reads its
    // members through TV, sees the altered collection. Pushing to the back leaves the values
    // already in the list at their indexes.
    e.values.push_back({u"tertiary_variable_code", Variant::I2(0)});
    return e;
}

// Within this namespace the name hides the shared MessageCase of the support header. This one
// holds the complete entry texts instead of the positions without a reference, so it cannot be
// passed to ExpectMessages, and the test below builds and compares by itself.
struct MessageCase {
    const char* what;
    const char16_t* menu;
    Environment environment;
    // In the order in which they are written, with repeats: the lists are compared as they stand.
    Strings messages;
    // An unresolved entry is listed as "none" followed by the qualifiers it still received.
    Strings entries;
};

// Three kinds of failure are told apart by their messages: an array element that is missing, a
// member that is missing from the element's collection, and a member that resolves to something a
// menu cannot show. In all three the entry is still added, without a reference, and building goes
// on with the next one.
TEST(NavigationMenus, UnresolvedElementMembersWriteTheirMessagesAndKeepTheirPlace) {
    using common_commands::MassFlow;
    using common_commands::Replaced;
    Environment pvTotal;
    // Relies on the primary variable's code being the first of the environment's default values.
    // The value 2 makes PV the mass total, which has a digital value but no percent range or
    // analog value, so only the last two entries of view_pv fail.
    pvTotal.values[0].second = Variant::I2(2);
    // A missing element costs two messages per entry and the other failures one. view_pv without
    // element 1 has three such entries and so six messages. In the last case HZFREQ gives a menu
    // and PULSES_UNIT a method, which are both accepted, HZRATE is absent and writes Nothing, and
    // UNITS_PULSE gives an array and is not showable: two messages for four entries. The space
    // before a three-digit position is part of the message text and must be kept.
    const MessageCase cases[] = {
        {"no element 1", u"zov_basic_setup", WithoutElements1And3(), {Nothing(" 167, 30"), Nothing(" 167, 30")},
         {"tag variable DISPLAY_VALUE", "none DISPLAY_VALUE", "pv_range edit_display", "freq_rerange_menu menu",
          "secondary_variable_code variable DISPLAY_VALUE", "fourth_variable_code variable DISPLAY_VALUE"}},
        {"no element 1, three members", u"view_pv", WithoutElements1And3(),
         {Nothing(" 623, 29"), Nothing(" 623, 29"), Nothing(" 624, 29"), Nothing(" 624, 29"), Nothing(" 625, 29"),
          Nothing(" 625, 29")},
         {"primary_variable_code variable DISPLAY_VALUE READ_ONLY", "none DISPLAY_VALUE READ_ONLY",
          "none DISPLAY_VALUE READ_ONLY", "none DISPLAY_VALUE READ_ONLY"}},
        {"PV a total, without range members", u"view_pv", pvTotal, {Nothing(" 624, 29"), Nothing(" 625, 29")},
         {"primary_variable_code variable DISPLAY_VALUE READ_ONLY", "mtot_digital_value variable DISPLAY_VALUE READ_ONLY",
          "none DISPLAY_VALUE READ_ONLY", "none DISPLAY_VALUE READ_ONLY"}},
        {"no element 1, cutoff without qualifiers", u"ao_setup", WithoutElements1And3(),
         {Nothing(" 872, 29"), Nothing(" 872, 29"), Nothing(" 873, 29"), Nothing(" 873, 29")},
         {"chan_a variable DISPLAY_VALUE READ_ONLY", "chan_b variable DISPLAY_VALUE READ_ONLY",
          "primary_variable_code variable DISPLAY_VALUE", "pv_rerange edit_display", "none", "none DISPLAY_VALUE",
          "ao1_fault_setup menu"}},
        {"no element 3", u"fo_range", WithoutElements1And3(),
         {Nothing(" 694, 29"), Nothing(" 694, 29"), Nothing(" 695, 29"), Nothing(" 695, 29"), Nothing(" 696, 29"),
          Nothing(" 696, 29"), Nothing(" 697, 29"), Nothing(" 697, 29")},
         {"none DISPLAY_VALUE", "none DISPLAY_VALUE", "none DISPLAY_VALUE", "none DISPLAY_VALUE"}},
        {"units a collection", u"zov_basic_setup",
         MassFlowWith(Replaced(MassFlow(), u"DIGITAL_UNITS", u"mass_total", ITEM_COLLECTION)), {NotShowable(" 167, 30")},
         {"tag variable DISPLAY_VALUE", "none DISPLAY_VALUE", "pv_range edit_display", "freq_rerange_menu menu",
          "secondary_variable_code variable DISPLAY_VALUE", "fourth_variable_code variable DISPLAY_VALUE"}},
        {"members of other kinds", u"fo_range",
         MassFlowWith({{u"HZFREQ", u"fo_range", ITEM_MENU},
                       {u"PULSES_UNIT", u"do1_stat", ITEM_METHOD},
                       {u"UNITS_PULSE", u"dynamic_variables", ITEM_ARRAY}}),
         {Nothing(" 695, 29"), NotShowable(" 697, 29")},
         {"fo_range menu DISPLAY_VALUE", "none DISPLAY_VALUE", "do1_stat method DISPLAY_VALUE", "none DISPLAY_VALUE"}},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Host> host = MakeMenuHost(c.environment);
        // Build has to come before the messages are read, since building is what writes them.
        EXPECT_EQ(ListOf(Build(*host, c.menu)["Entries"]), c.entries);
        EXPECT_EQ(host->Messages(), c.messages);
    }
}

// The entries of review_menu are named outright, so nothing needs looking up. IDDKernel is in the
// filter all the same: a resolve call that crept in would appear in the trace and break the
// comparison.
TEST(NavigationMenus, EntriesAreMadeInTheirOrderOfCalls) {
    std::unique_ptr<Host> host = MakeMenuHost();
    const Strings trace = Only(Trace(*host, u"review_menu"),
                               {"IDDMenu", "new DDMenu", "new DDItemRef", "IDDItemRef.Init", "IDDKernel"});
    // The list is attached to the menu while still empty. This is why each entry is later added
    // through a fresh "Entries get" rather than collected first and handed over at the end.
    Strings expected = {"IDDMenu.Label put \"Review|fr|Visualisation|de|Ueberblick|kt|rebyu-\"",
                        "new DDMenuEntryList", "IDDMenu.Entries putref <DDMenuEntryList>"};
    for (const char* name : {"review_device_info", "review_calibration_info", "review_xmtr_info", "review_output_info"}) {
        // Every entry is completed, reference first and then qualifier, before it is added.
        // "Qualifier put 1, -1" is what DescribeEntry shows as READ_ONLY. Four entries of seven
        // steps after the three opening ones make 31 lines in the expected trace.
        const Strings entry = {"new DDMenuEntry", "new DDItemRef", "IDDItemRef.Init call \"" + std::string(name) + "\", 2",
                               "IDDMenuEntry.Reference putref <DDItemRef>", "IDDMenuEntry.Qualifier put 1, -1",
                               "IDDMenu.Entries get", "IDDMenuEntryList.Add call <DDMenuEntry>, 0, 0"};
        expected.insert(expected.end(), entry.begin(), entry.end());
    }
    EXPECT_EQ(trace, expected);
}

// view_qv suits this because it holds one entry of each sort: a plain variable, then a member of a
// dynamic variable. The two sequences can be compared within a single trace.
TEST(NavigationMenus, AnElementMemberEntryIsCreatedBeforeItsLookUpAndQualifiedAfter) {
    std::unique_ptr<Host> host = MakeMenuHost();
    // The dots in "IDDArray." and "IDDItem." are deliberate parts of the filter: without the
    // second one the calls on IDDItemRef, such as Init and the reads of Kind, would come through
    // and the expected list would no longer match.
    const Strings trace = Only(Trace(*host, u"view_qv"), {"IDDMenu", "new DDMenuEntry", "IDDKernel", "IDDArray.", "IDDItem."});
    // The second entry exists before its look-up starts. The look-up goes from the array to
    // element 4, on to that element's collection and then to its member DIGITAL_VALUE, and only
    // then is the reference set. The qualifiers follow as a separate step, which fits the
    // unresolved entries above that read "none DISPLAY_VALUE READ_ONLY": they lose the reference
    // but keep the qualifiers.
    const Strings expected = {
        "IDDMenu.Label put \"View QV|de|Anzeigen Var.4|fr|Var4 = QV\"", "new DDMenuEntryList",
        "IDDMenu.Entries putref <DDMenuEntryList>",
        "new DDMenuEntry", "IDDMenuEntry.Reference putref <DDItemRef>", "IDDMenuEntry.Qualifier put 0, -1",
        "IDDMenu.Entries get", "IDDMenuEntryList.Add call <DDMenuEntry>, 0, 0", "new DDMenuEntry",
        "IDDKernel.ResolveArray call <DDItemRef>", "IDDArray.Item get", "IDDItem.Array get",
        "IDDKernel.ResolveElement call <DDArray>, Integer 4",
        "IDDItem.Collection get", "IDDKernel.ResolveMember call <DDCollection>, String \"DIGITAL_VALUE\"", "IDDItem.ItemRef get",
        "IDDMenuEntry.Reference putref <DDItemRef>", "IDDMenuEntry.Qualifier put 0, -1",
        "IDDMenuEntry.Qualifier put 1, -1", "IDDMenu.Entries get", "IDDMenuEntryList.Add call <DDMenuEntry>, 0, 0"};
    // The traces are compared whole, so among the filtered calls an extra, missing or moved one
    // fails, even if the finished menu would look the same.
    EXPECT_EQ(trace, expected);
}

}  // namespace
}  // namespace navigation_menus_test
}  // namespace qz::items_test::menus
