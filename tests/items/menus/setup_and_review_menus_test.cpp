// The feature setup, density calibration, unit, scaling, fault, materials, revision and review
// menus: entries in order with their qualifiers, and the run-time entries of the frequency-output
// scaling and the output review, which follow the PV and TV assignments.
#include <memory>

#include "tests/items/menus/menus_support.h"

namespace qz::items_test::menus {
namespace setup_and_review_menus_test {
namespace {

// With the device's default assignments: PV mass flow, TV volume flow.
TEST(SetupAndReviewMenus, EntriesKeepTheirOrderAndQualifiers) {
    // Each row holds the menu, its label in all languages and its full entry list. A qualifier is
    // part of the entry's text, so a lost READ_ONLY fails the row just as a wrong name or a
    // changed order does.
    const EntriesCase cases[] = {
        {u"TBR_feature_setup", "Transient Bubble Remediation|de|Gasblasen Korrektur|fr|TBR",
         {"varEnable_TBR variable DISPLAY_VALUE", "varTBR_Threshold variable DISPLAY_VALUE",
          "varTBR_Timeout variable DISPLAY_VALUE", "varTBR_Last_Measured_Value variable DISPLAY_VALUE"}},
        {u"dencal_a_menu", "Dens Pt1 (Air)|de| Dichtekal. Pkt.1 (tief)|fr|Mass vol pt1(air)",
         {"dencal_a method", "dens_digital_value variable DISPLAY_VALUE READ_ONLY",
          "K1 variable DISPLAY_VALUE READ_ONLY"}},
        {u"dencal_d_menu", "Dens Pt4 Velta|de|Dichte Pkt. 4 (Velta)|fr|Mvol Pt4 Série Velta",
         {"dencal_d method", "dens_digital_value variable DISPLAY_VALUE READ_ONLY",
          "K4 variable DISPLAY_VALUE READ_ONLY"}},
        {u"dencal_fd_menu", "Flowing Dens (FD)|de|Fliessdichte (FD)|fr|FD (haut débit)",
         {"dencal_fd method", "dens_digital_value variable DISPLAY_VALUE READ_ONLY",
          "FD variable DISPLAY_VALUE READ_ONLY", "mass_flow_digital_value variable DISPLAY_VALUE READ_ONLY"}},
        {u"const_materials", "Construction matls|fr|Matières|de|Werkstoffe|kt|kousei zaisitu",
         {"zov_flange_type variable DISPLAY_VALUE", "sensor_matl variable DISPLAY_VALUE",
          "liner_matl variable DISPLAY_VALUE"}},
        {u"device_revs", "Revision #'s|fr|Indices rév.|de|Revisionsnummern|kt|rebizyonn #'.b.s.e.",
         {"universal_revision variable DISPLAY_VALUE", "transmitter_revision variable DISPLAY_VALUE",
          "software_revision variable DISPLAY_VALUE", "hardware_revision variable DISPLAY_VALUE"}},
        {u"fo_scaling", "FO Scaling|de|FO Skalierung|fr|Réglage",
         {"vol_flow_hzfreq variable DISPLAY_VALUE", "vol_flow_hzrate variable DISPLAY_VALUE",
          "vol_flow_p_u variable DISPLAY_VALUE", "vol_flow_u_p variable DISPLAY_VALUE",
          "pulse_width variable DISPLAY_VALUE"}},
        {u"review_xmtr_info", "Fld dev vars|de|Geräte Variablen|fr|Variables transmetteur",
         {"mass_flow_digital_units variable DISPLAY_VALUE READ_ONLY",
          "mass_flow_digital_cutoff variable DISPLAY_VALUE READ_ONLY",
          "mass_flow_digital_damping variable DISPLAY_VALUE READ_ONLY",
          "vol_flow_digital_units variable DISPLAY_VALUE READ_ONLY",
          "vol_flow_digital_cutoff variable DISPLAY_VALUE READ_ONLY", "met_direct variable DISPLAY_VALUE READ_ONLY",
          "dens_digital_units variable DISPLAY_VALUE READ_ONLY", "dens_digital_cutoff variable DISPLAY_VALUE READ_ONLY",
          "dens_digital_damping variable DISPLAY_VALUE READ_ONLY", "pres_digital_units variable DISPLAY_VALUE READ_ONLY",
          "sluglo variable DISPLAY_VALUE READ_ONLY", "slughi variable DISPLAY_VALUE READ_ONLY",
          "slug_duration variable DISPLAY_VALUE READ_ONLY", "temp_digital_units variable DISPLAY_VALUE READ_ONLY",
          "sp_volume variable DISPLAY_VALUE READ_ONLY", "sp_volume_fact variable DISPLAY_VALUE READ_ONLY",
          "sp_volume_time variable DISPLAY_VALUE READ_ONLY", "sp_volume_rate_text variable DISPLAY_VALUE READ_ONLY",
          "sp_mass variable DISPLAY_VALUE READ_ONLY", "sp_mass_fact variable DISPLAY_VALUE READ_ONLY",
          "sp_mass_time variable DISPLAY_VALUE READ_ONLY", "sp_mass_rate_text variable DISPLAY_VALUE READ_ONLY"}},
    };
    std::unique_ptr<Host> host = MakeMenuHost();
    // Needed by the fo_scaling row: its first four entries are looked up through the TV, and code
    // 5 makes them the vol_flow scaling variables. With code 1 they would not resolve, as the last
    // test shows.
    common_commands::Assign(*host, u"tertiary_variable_code", 5);
    for (const EntriesCase& c : cases) ExpectEntries(*host, c);
    EXPECT_EQ(host->Messages(), Strings{});
}

// Counts also cover menus that the first test does not list, such as dencal_b_menu and
// enable_disable_setup. No TV is assigned here, and an entry that does not resolve still keeps its
// place in the menu.
TEST(SetupAndReviewMenus, EveryMenuHoldsItsNumberOfEntries) {
    std::unique_ptr<Host> host = MakeMenuHost();
    ExpectEntryCounts(*host, {
        {u"TBR_feature_setup", 4}, {u"Gas_volume_standard_setup", 10}, {u"enable_disable_setup", 12},
        {u"dencal_a_menu", 3}, {u"dencal_b_menu", 3}, {u"dencal_c_menu", 3}, {u"dencal_d_menu", 3},
        {u"dencal_fd_menu", 4}, {u"config_spec_mass_units", 5}, {u"config_spec_vol_units", 5}, {u"fo_scaling", 5},
        {u"ao1_fault_setup", 2}, {u"fo_fault_setup_menu", 2}, {u"const_materials", 3}, {u"device_revs", 4},
        {u"review_device_info", 17}, {u"review_calibration_info", 39}, {u"review_xmtr_info", 22},
        {u"review_output_info", 58},
    });
}

// The entries of review_output_info, numbered from 1, with their names; every one is read only.
std::map<int, std::string> ReviewOutputs(Host& host) {
    std::map<int, std::string> out;
    const Strings entries = ListOf(Build(host, u"review_output_info")["Entries"]);
    // A wrong count is recorded but does not stop the function, so the loop below runs over the
    // entries that are there and the caller still gets a map.
    EXPECT_EQ(entries.size(), 58u);
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string suffix = " DISPLAY_VALUE READ_ONLY";
        EXPECT_TRUE(entries[i].ends_with(suffix)) << entries[i];
        // Positions start at 1, as in the expected tables. The suffix has 24 characters, so
        // "pulse_width variable DISPLAY_VALUE READ_ONLY", with 44, is cut to the 20 of
        // "pulse_width variable". The minimum keeps the unsigned subtraction from wrapping: an
        // entry shorter than the suffix, such as "none", gives an empty string.
        out[int(i) + 1] = entries[i].substr(0, entries[i].size() - std::min(entries[i].size(), suffix.size()));
    }
    return out;
}

// Only the TV is assigned. The mass_flow names at 2, 3, 5, 6 and 7 therefore rest on the primary
// variable that the host starts with.
TEST(SetupAndReviewMenus, TheOutputReviewNamesThePvRangeAndTheTvScaling) {
    std::unique_ptr<Host> host = MakeMenuHost();
    common_commands::Assign(*host, u"tertiary_variable_code", 5);
    std::map<int, std::string> entries = ReviewOutputs(*host);
    // A sample of the 58 positions, chosen so that a shift shows. Entries 2, 3 and 5 to 7 follow
    // the PV, with the fixed ma_1_cutoff at 4 between them, and 22 to 25 follow the TV. Positions
    // 29 and 43 are the ends of pv_disp1 to pv_disp15, fifteen places for fifteen names, so one
    // entry dropped or added between them moves the last.
    const std::map<int, std::string> expected = {
        {1, "primary_variable_code variable"},
        {2, "mass_flow_lower_range_value variable"},
        {3, "mass_flow_upper_range_value variable"},
        {4, "ma_1_cutoff variable"},
        {5, "mass_flow_additional_analog_damping variable"},
        {6, "mass_flow_analog_lower_limit variable"},
        {7, "mass_flow_analog_upper_limit variable"},
        {15, "do1_FaultIndication variable"},
        {21, "fo_scaling_method variable"},
        {22, "vol_flow_hzfreq variable"},
        {23, "vol_flow_hzrate variable"},
        {24, "vol_flow_p_u variable"},
        {25, "vol_flow_u_p variable"},
        {26, "pulse_width variable"},
        {29, "pv_disp1 variable"},
        {43, "pv_disp15 variable"},
        {44, "tot_startstop_enable variable"},
        {52, "alarm_menu variable"},
        {57, "request_preambles variable"},
        {58, "burst_mode_select variable"},
    };
    // Indexing adds an empty string for a position that is absent, which is why the map is not
    // const. A list that is too short then fails as a mismatch at that position and does not
    // throw.
    for (const auto& [position, entry] : expected) EXPECT_EQ(entries[position], entry) << "entry " << position;
    EXPECT_EQ(host->Messages(), Strings{});
}

// Gives mass flow the four members that the frequency scaling looks up, with HZFREQ naming a
// collection in place of a variable. The lookup itself succeeds, so this reaches the check on the
// kind of item found.
Environment FrequencyAsCollection() {
    Environment e;
    e.massFlow = common_commands::MassFlow();
    // The standard members set just above stay in place, and the four are appended after them.
    // Only HZFREQ states a kind; the other three resolve without a message.
    e.massFlow->insert(e.massFlow->end(), {{u"HZFREQ", u"mass_total", ITEM_COLLECTION},
                                           {u"HZRATE", u"mass_flow_hzrate"},
                                           {u"PULSES_UNIT", u"mass_flow_p_u"},
                                           {u"UNITS_PULSE", u"mass_flow_u_p"}});
    return e;
}

// Covers three failures: a member missing from an existing element, a missing element, and a
// member that resolves to a kind of item that a menu cannot show.
TEST(SetupAndReviewMenus, RunTimeEntriesThatDoNotResolveAreReportedAndKept) {
    // The number after the environment is the TV code, and the last list gives the positions, from
    // 1, of the entries that fail. Messages come in entry order here, unlike in the edit displays.
    // Without the PV element each entry reports twice, so the five entries 2, 3, 5, 6 and 7 give
    // ten messages; entry 4 does not depend on the PV and gives none. That row sets the TV to 5 so
    // that entries 22 to 25 resolve and add no messages of their own.
    const MessageCase cases[] = {
        {"TV temperature, without scaling members", u"fo_scaling", {}, 1,
         {Nothing("1116, 29"), Nothing("1117, 29"), Nothing("1118, 29"), Nothing("1119, 29")}, {1, 2, 3, 4}},
        {"TV temperature, review", u"review_output_info", {}, 1,
         {Nothing("1354, 29"), Nothing("1355, 29"), Nothing("1356, 29"), Nothing("1357, 29")}, {22, 23, 24, 25}},
        {"no PV element", u"review_output_info", NoPvElement(), 5,
         {Nothing("1323, 29"), Nothing("1323, 29"), Nothing("1324, 29"), Nothing("1324, 29"), Nothing("1326, 29"),
          Nothing("1326, 29"), Nothing("1327, 29"), Nothing("1327, 29"), Nothing("1328, 29"), Nothing("1328, 29")},
         {2, 3, 5, 6, 7}},
        {"TV frequency factor a collection", u"fo_scaling", FrequencyAsCollection(), 0, {NotShowable("1116, 29")}, {1}},
    };
    for (const MessageCase& c : cases) ExpectMessages(c);
}

}  // namespace
}  // namespace setup_and_review_menus_test
}  // namespace qz::items_test::menus
