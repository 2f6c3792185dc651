// What the menu and edit-display tests share: a host whose arrays and collections follow the code
// variables' values, stand-ins for the collections not built yet, and readers of built entries.
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/items/common_commands_support.h"

namespace qz::items_test::menus {

using common_commands::Environment;
using common_commands::Members;

// The density collection with the members that menus and edit displays name.
inline Members Density() {
    return {{u"DIGITAL_UNITS", u"dens_digital_units"},
            {u"DIGITAL_VALUE", u"dens_digital_value"},
            {u"UPPER_SENSOR_LIMIT", u"dens_upper_sensor_limit"},
            {u"LOWER_SENSOR_LIMIT", u"dens_lower_sensor_limit"},
            {u"MINIMUM_SPAN", u"dens_minimum_span"},
            {u"PERCENT_RANGE", u"dens_percent_range"},
            {u"ANALOG_VALUE", u"dens_analog_value"},
            {u"AO1_CUTOFF", u"unknown_float"},
            {u"ANALOG_DAMPING", u"dens_additional_analog_damping"}};
}

// The volume flow collection with its frequency-output members.
inline Members VolumeFlow() {
    return {{u"DIGITAL_VALUE", u"vol_flow_digital_value"},
            {u"HZFREQ", u"vol_flow_hzfreq"},
            {u"HZRATE", u"vol_flow_hzrate"},
            {u"PULSES_UNIT", u"vol_flow_p_u"},
            {u"UNITS_PULSE", u"vol_flow_u_p"}};
}

// The device's host (PV mass flow, SV temperature, TV volume flow, QV mass total) with stand-ins
// for the density and volume flow collections.
inline std::unique_ptr<Host> MakeMenuHost(const Environment& env = {}) {
    std::unique_ptr<Host> host = common_commands::MakeHost(env);
    StandInCollection(*host, u"density", Density());
    StandInCollection(*host, u"vol_flow", VolumeFlow());
    return host;
}

// An entry or item as "name kind" and its qualifiers in stored order ("none" without a reference).
inline std::string DescribeEntry(const nlohmann::json& entry) {
    std::string s = "none";
    if (entry.contains("Reference") && !entry["Reference"].is_null())
        s = entry["Reference"]["Name"].get<std::string>() + " " + ItemKindName(entry["Reference"]["Kind"].get<int>());
    for (const auto& [index, value] : Indexed(entry.value("Qualifier", nlohmann::json())))
        s += index == DISPLAY_VALUE && value == -1 ? " DISPLAY_VALUE"
             : index == READ_ONLY && value == -1   ? " READ_ONLY"
                                                   : " qualifier " + std::to_string(index) + "=" + value.dump();
    return s;
}

// The entries of a list attribute, in list order.
inline std::vector<std::string> ListOf(const nlohmann::json& list) {
    std::vector<std::string> out;
    for (const auto& e : list.value("elements", nlohmann::json::array())) out.push_back(DescribeEntry(e));
    return out;
}

using Strings = std::vector<std::string>;

// A menu's label and its entries as DescribeEntry gives them.
struct EntriesCase {
    const char16_t* menu;
    std::string label;
    Strings entries;
};

// The menu, built, holds the case's label and entries.
inline void ExpectEntries(Host& host, const EntriesCase& c) {
    SCOPED_TRACE(ToUtf8(c.menu));
    const nlohmann::json menu = Build(host, c.menu);
    EXPECT_EQ(menu["Label"], c.label);
    EXPECT_EQ(menu["Entries"]["class"], "DDMenuEntryList");
    EXPECT_EQ(ListOf(menu["Entries"]), c.entries);
}

// Each menu, built, holds its number of entries.
inline void ExpectEntryCounts(Host& host, std::initializer_list<std::pair<const char16_t*, size_t>> counts) {
    for (const auto& [menu, count] : counts) {
        SCOPED_TRACE(ToUtf8(menu));
        EXPECT_EQ(ListOf(Build(host, menu)["Entries"]).size(), count);
    }
}

// The dynamic-variable array without its PV element.
inline Environment NoPvElement() {
    Environment e;
    e.dynamicVariables = common_commands::Elements{{2, u"temperature_sv"}, {3, u"vol_flow"}, {4, u"mass_total"}};
    return e;
}

// The positions, numbered from 1, of the entries that carry no reference.
inline std::vector<int> WithoutReference(const Strings& entries) {
    std::vector<int> out;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].starts_with("none")) out.push_back(int(i) + 1);
    return out;
}

// A menu built where some of its run-time entries do not resolve: the messages written and the
// entries left without a reference.
struct MessageCase {
    const char* what;
    const char16_t* menu;
    Environment environment;
    int16_t tv;
    Strings messages;
    std::vector<int> withoutReference;  // entries numbered from 1
};

// Builds the case's menu with TV assigned as the case says (unless the case stands in the dynamic
// variables) and answers its entries, after checking the messages and the entries without a reference.
inline Strings ExpectMessages(const MessageCase& c) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<Host> host = MakeMenuHost(c.environment);
    if (!c.environment.dynamicVariables) common_commands::Assign(*host, u"tertiary_variable_code", c.tv);
    const Strings entries = ListOf(Build(*host, c.menu)["Entries"]);
    EXPECT_EQ(WithoutReference(entries), c.withoutReference);
    EXPECT_EQ(host->Messages(), c.messages);
    return entries;
}

// The build's source folder with forward slashes, then the menu file and the text.
inline std::string MenuMessage(std::string_view position, std::string_view text) {
    return SourceFolderMessage("5170Kmenu_r2.dd:" + std::string(position) + ": " + std::string(text));
}
inline std::string Nothing(std::string_view position) {
    return MenuMessage(position, "reference evaluates to Nothing");
}
inline std::string NotShowable(std::string_view position) {
    return MenuMessage(position, "reference must evaluate to variables, menus, edit displays, or methods ");
}
inline std::string NotVariables(std::string_view position) {
    return MenuMessage(position, "reference must evaluate to variables");
}

}  // namespace qz::items_test::menus
