// What the tests of the common-practice commands share: a host whose reference arrays and
// collections are the device's own, driven by the code variables' current values, and readers of
// built commands.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/stand_ins.h"

namespace qz::items_test::common_commands {

using Members = std::vector<MemberSpec>;
using Elements = std::vector<std::pair<int16_t, std::u16string>>;

// The members of the mass flow collection that the commands name, as a base for a stand-in with
// odd contents.
inline Members MassFlow() {
    return {{u"DIGITAL_UNITS", u"mass_flow_digital_units"},
            {u"DIGITAL_VALUE", u"mass_flow_digital_value"},
            {u"DAMPING_VALUE", u"mass_flow_digital_damping"},
            {u"ANALOG_VALUE", u"mass_flow_analog_value"},
            {u"ANALOG_UNITS", u"analog_units"},
            {u"PERCENT_RANGE", u"mass_flow_percent_range"},
            {u"ANALOG_DAMPING", u"mass_flow_additional_analog_damping"},
            {u"ALARM_CODE", u"alarm_select"},
            {u"TRANSFER_FUNCTION", u"zov_transfer_function"},
            {u"RANGE_UNITS", u"mass_flow_digital_units"},
            {u"UPPER_RANGE_VALUE", u"mass_flow_upper_range_value"},
            {u"LOWER_RANGE_VALUE", u"mass_flow_lower_range_value"},
            {u"UPPER_ENDPOINT_VALUE", u"mass_flow_analog_upper_limit"},
            {u"LOWER_ENDPOINT_VALUE", u"mass_flow_analog_lower_limit"},
            {u"SENSOR_SERIAL_NUMBER", u"serial_number"},
            {u"SENSOR_UNITS", u"mass_flow_digital_units"},
            {u"UPPER_SENSOR_LIMIT", u"mass_flow_upper_sensor_limit"},
            {u"LOWER_SENSOR_LIMIT", u"mass_flow_lower_sensor_limit"},
            {u"MINIMUM_SPAN", u"mass_flow_minimum_span"}};
}

// The mass total, which has no builder yet: a total has the digital members only, no analog or
// range members.
inline Members MassTotal() {
    return {{u"DIGITAL_UNITS", u"mtot_digital_units"},
            {u"DIGITAL_VALUE", u"mtot_digital_value"},
            {u"DAMPING_VALUE", u"unknown_float"},
            {u"SENSOR_SERIAL_NUMBER", u"unknown_serial_number"},
            {u"SENSOR_UNITS", u"mtot_digital_units"},
            {u"UPPER_SENSOR_LIMIT", u"unknown_float"},
            {u"LOWER_SENSOR_LIMIT", u"unknown_float"},
            {u"MINIMUM_SPAN", u"unknown_float"}};
}

// The members with one of them named anew (another target, or an item of another kind).
inline Members Replaced(Members members, std::u16string_view name, std::u16string target, int32_t kind) {
    for (MemberSpec& m : members)
        if (m.name == name) m = {m.name, std::move(target), kind};
    return members;
}
// The members without one of them.
inline Members Without(Members members, std::u16string_view name) {
    std::erase_if(members, [&](const MemberSpec& m) { return m.name == name; });
    return members;
}

// What the host holds when a command is built: the code variables' current values, which the
// device's arrays follow, and stand-ins where a test needs odd contents on purpose.
struct Environment {
    std::vector<std::pair<std::u16string, Variant>> values = {
        // PV mass flow, SV temperature, TV volume flow, QV mass total.
        {u"primary_variable_code", Variant::I2(0)}, {u"secondary_variable_code", Variant::I2(1)},
        {u"tertiary_variable_code", Variant::I2(5)}, {u"fourth_variable_code", Variant::I2(2)},
        // The four slots: mass flow, temperature, mass total, mass flow.
        {u"transmitter_variable_code_1", Variant::I2(0)}, {u"transmitter_variable_code_2", Variant::I2(1)},
        {u"transmitter_variable_code_3", Variant::I2(2)}, {u"transmitter_variable_code_4", Variant::I2(0)},
        {u"transmitter_variable_code", Variant::I2(0)}, {u"analog_output_code", Variant::I2(1)}};
    std::optional<Elements> dynamicVariables;  // a stand-in for the dynamic-variable array
    std::optional<Members> massFlow;           // a stand-in for the mass flow collection

    // The environment with one variable's value replaced.
    Environment With(std::u16string_view variable, Variant value) const {
        Environment e = *this;
        for (auto& [name, v] : e.values)
            if (name == variable) v = value;
        return e;
    }
};

// Sets a variable's current value.
inline void SetValue(Host& host, std::u16string_view variable, const Variant& value) {
    Entry* entry = host.FindEntry(variable, ITEM_VARIABLE);
    ASSERT_NE(entry, nullptr) << ToUtf8(variable);
    host.SetValue(*entry, value);
}

// A new assignment of PV, SV, TV or QV: the code's value, then the dynamic variables built anew.
inline void Assign(Host& host, std::u16string_view code, int16_t deviceVariable) {
    SetValue(host, code, Variant::I2(deviceVariable));
    host.Compute(*host.FindEntry(u"dynamic_variables", ITEM_ARRAY));
}

// A host with every item registered, the environment's values and the arrays and collections the
// commands reach built beforehand, so that a command's trace holds its own calls only. The
// variables stand in as they are registered: the commands need their identity and values only.
inline std::unique_ptr<Host> MakeHost(const Environment& env = {}) {
    auto host = std::make_unique<Host>(Host::DefaultLibraryPath());
    host->RegisterAll();
    for (Entry& e : host->Entries())
        if (e.kind == ITEM_VARIABLE) e.computed = true;
    StandInCollection(*host, u"mass_total", MassTotal());
    for (const auto& [name, value] : env.values) SetValue(*host, name, value);
    for (const char16_t* name : {u"transmitter_variables", u"transmitter_variables_1", u"dynamic_variables",
                                 u"mass_flow", u"mass_flow_sv", u"temperature", u"temperature_sv", u"vol_flow"})
        host->EnsureComputed(*host->FindEntry(name));
    if (env.dynamicVariables) StandInArray(*host, u"dynamic_variables", *env.dynamicVariables);
    if (env.massFlow) StandInCollection(*host, u"mass_flow", *env.massFlow);
    return host;
}

// A data item as the name it refers to ("none" without a reference), then "/mask" for a mask other
// than 0 and " INFO", " INDEX" for its qualifiers; anything else than a variable reference is spelled out.
inline std::string Describe(const nlohmann::json& item) {
    std::string s;
    if (item["DataKind"] != DATA_REFERENCE) s += "kind " + item["DataKind"].dump() + " ";
    if (item.contains("Reference") && !item["Reference"].is_null()) {
        s += item["Reference"]["Name"].get<std::string>();
        if (item["Reference"]["Kind"] != ITEM_VARIABLE) s += " of kind " + item["Reference"]["Kind"].dump();
    } else {
        s += "none";
    }
    if (!item.contains("Mask")) s += " without mask";
    else if (item["Mask"] != 0) s += "/" + item["Mask"].dump();
    if (item.contains("ConstantValue")) s += " with a constant";
    if (item.contains("InfoQualifier")) s += item["InfoQualifier"] == -1 ? " INFO" : " info " + item["InfoQualifier"].dump();
    if (item.contains("IndexQualifier")) s += item["IndexQualifier"] == -1 ? " INDEX" : " index " + item["IndexQualifier"].dump();
    return s;
}

// The items of a data-item list, in list order.
inline std::vector<std::string> Items(const nlohmann::json& list) {
    std::vector<std::string> out;
    EXPECT_EQ(list["class"], "DDDataItemList");
    for (const auto& item : list.value("elements", nlohmann::json::array())) out.push_back(Describe(item));
    return out;
}

// The one transaction of a built command.
inline nlohmann::json OnlyTransaction(const nlohmann::json& command) {
    const nlohmann::json& transactions = command["Transactions"]["elements"];
    EXPECT_EQ(transactions.size(), 1u);
    return transactions.empty() ? nlohmann::json::object() : transactions[0];
}

// The descriptions of the HART codes that the device's commands share (0, 2, 5, 6, 7 and 16), each
// whole under its English key.
inline std::map<std::string, std::u16string> SharedDescriptions() {
    return {
        {"No specific error", u"No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"},
        {"Invalid selection", u"Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu"},
        {"Too few data bytes received", u"Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku tuusinnsaremasenndesita"},
        {"Field device specific error", u"Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu era-"},
        {"In write protect mode", u"In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"},
        {"Access restricted", u"Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
    };
}

// One response code as a command lists it: code, type and the English section of its text.
struct CodeRow {
    int code;
    int type;
    std::string key;
};

// A command's response codes in the order they are added.
struct CodesCase {
    const char16_t* name;
    std::vector<CodeRow> rows;
};

// The command's response codes are the rows, each with the whole description that texts holds
// under its English key and an empty help.
inline void ExpectResponseCodes(Host& host, const CodesCase& c, const std::map<std::string, std::u16string>& texts) {
    SCOPED_TRACE(ToUtf8(c.name));
    const nlohmann::json codes = Build(host, c.name)["ResponseCodes"];
    EXPECT_EQ(codes["class"], "DDResponseCodeList");
    ASSERT_EQ(codes["elements"].size(), c.rows.size());
    for (size_t i = 0; i < c.rows.size(); ++i) {
        SCOPED_TRACE(c.rows[i].key);
        const nlohmann::json& code = codes["elements"][i];
        EXPECT_EQ(code["Code"], c.rows[i].code);
        EXPECT_EQ(code["Type"], c.rows[i].type);
        ASSERT_EQ(texts.count(c.rows[i].key), 1u);
        EXPECT_EQ(code["Description"], ToUtf8(texts.at(c.rows[i].key)));
        EXPECT_EQ(code["Help"], "");
    }
}

// One data item of a command before and after a change of what the host holds.
struct FollowCase {
    const char* what;
    const char16_t* command;
    bool request;  // the list looked at: the request, else the reply
    size_t position;
    std::string before;
    std::function<void(Host&)> change;
    std::string after;
};

// The item names what the case says before the change and, built anew, what it says after; no message.
inline void ExpectFollows(Host& host, const FollowCase& c) {
    SCOPED_TRACE(c.what);
    auto item = [&] {
        nlohmann::json t = OnlyTransaction(Build(host, c.command));
        std::vector<std::string> items = Items(t[c.request ? "Request" : "Reply"]);
        return c.position < items.size() ? items[c.position] : "missing";
    };
    EXPECT_EQ(item(), c.before);
    c.change(host);
    EXPECT_EQ(item(), c.after);
    EXPECT_EQ(host.Messages(), std::vector<std::string>{});
}

// The messages of a site of the common-practice library: the path with two backslashes per
// separator, then the position as the definition gives it ("  95, 76").
inline std::string Nothing(const std::string& position) {
    return "00\\\\03\\\\0701\\\\COMMON7.DDL:" + position + ": reference evaluates to Nothing";
}
inline std::string NotVariable(const std::string& position) {
    return "00\\\\03\\\\0701\\\\COMMON7.DDL:" + position + ": reference must evaluate to variable";
}

// The common-practice commands of this group, in registration order.
inline const std::vector<const char16_t*>& AllCommands() {
    static const std::vector<const char16_t*> names = {
        u"read_transmitter_variables", u"write_pv_damping_value", u"write_pv_range_values",
        u"reset_configuration_change_flag", u"eeprom_control", u"enter_exit_fixed_pv_current_mode",
        u"perform_transmitter_self_test", u"set_pv_zero", u"write_pv_units", u"trim_pv_current_dac_zero",
        u"trim_pv_current_dac_gain", u"read_additional_transmitter_status", u"write_pv_sensor_serial_number",
        u"read_transmitter_variable_assignments", u"write_transmitter_variable_assignments",
        u"set_transmitter_variable_zero", u"write_transmitter_variable_units",
        u"read_transmitter_variable_information", u"write_transmitter_variable_damping_value",
        u"write_number_of_response_preambles", u"read_analog_output_and_percent_of_range",
        u"read_analog_output_information", u"write_analog_output_analog_damping_value",
        u"write_analog_output_range_values", u"enter_exit_fixed_analog_output_mode", u"trim_analog_output_zero",
        u"trim_analog_output_gain", u"read_analog_output_endpoint_values", u"write_burst_transmitter_variables",
        u"write_burst_command_number", u"burst_mode_control"};
    return names;
}

// A command's reply as the tests spell it: the two status items, then the items given.
inline std::vector<std::string> Reply(std::vector<std::string> items) {
    items.insert(items.begin(), {"response_code", "device_status"});
    return items;
}

// A message of the device's command file, at the position as the log writes it ("1048, 58").
inline std::string CommandFileMessage(const std::string& position, const std::string& text) {
    return SourceFolderMessage("5170Kcmd_r2.dd:" + position + ": " + text);
}

}  // namespace qz::items_test::common_commands
