// The relations as the frame receives them: each unit variable with its dependents, the refresh and
// trigger lists, the write-as-one members; the members that follow the assignment of PV, SV and TV,
// and the messages of the references that do not resolve, in the wording of relations.
#include <memory>

#include "tests/support/stand_ins.h"

namespace qz::items_test {
namespace relations_test {
namespace {

using Strings = std::vector<std::string>;
using Members = std::vector<MemberSpec>;

// The members of a quantity's collection that the relations reach, named after the quantity's family;
// the secondary form names the second copies of the range values and of the damping, and only the flows
// have frequency-output members.
Members Family(const std::u16string& p, bool secondary, bool frequency, std::u16string damping = {}) {
    // The suffix goes on the damping and the two range values and nowhere else: Family(u"temp",
    // true, false) gives temp_upper_range_value_1 but temp_digital_units and
    // temp_analog_upper_limit. A damping name passed by the caller is taken as it is, without the
    // suffix.
    const std::u16string s = secondary ? u"_1" : u"";
    // DIGITAL_UNITS and RANGE_UNITS are separate members that name the same variable, so a case
    // can take one away and leave the other. Member names are distinct within the list, which
    // Without and Replaced rely on to touch a single entry.
    Members m = {{u"DIGITAL_UNITS", p + u"_digital_units"},
                 {u"LOWER_ENDPOINT_VALUE", p + u"_analog_lower_limit"},
                 {u"UPPER_ENDPOINT_VALUE", p + u"_analog_upper_limit"},
                 {u"ANALOG_DAMPING", damping.empty() ? p + u"_additional_analog_damping" + s : damping},
                 {u"RANGE_UNITS", p + u"_digital_units"},
                 {u"UPPER_RANGE_VALUE", p + u"_upper_range_value" + s},
                 {u"LOWER_RANGE_VALUE", p + u"_lower_range_value" + s}};
    // The first element spells out std::pair so that the element type can be deduced; the braced
    // ones after it convert to that type and could not stand first.
    if (frequency)
        for (const auto& [member, suffix] : {std::pair{u"HZFREQ", u"_hzfreq"}, {u"HZRATE", u"_hzrate"},
                                             {u"PULSES_UNIT", u"_p_u"}, {u"UNITS_PULSE", u"_u_p"}})
            m.push_back({member, p + suffix});
    return m;
}
// Takes the list by value, so the caller's copy stays whole and one family can be the starting
// point of several cases. A name that is not in the list changes nothing.
Members Without(Members members, std::u16string_view name) {
    std::erase_if(members, [&](const MemberSpec& m) { return m.name == name; });
    return members;
}
// Redirects a member in place: name and position stay, target and kind change. With
// ITEM_COLLECTION as the kind, the member still resolves but no longer to a variable, which is a
// different failure from a member that Without has removed.
Members Replaced(Members members, std::u16string_view name, std::u16string target, int32_t kind) {
    // The target is moved into the matching entry, so the list must hold the name at most once; a
    // second match would receive a moved-from string.
    for (MemberSpec& m : members)
        if (m.name == name) m = {m.name, std::move(target), kind};
    return members;
}

// What the host holds when a relation is built: the codes of PV, SV and TV (device-variable codes:
// 0 mass flow, 1 temperature, 3 density, 5 volume flow, 47 drive gain, 53 external pressure), the
// collections of those quantities, and where a case needs it, a dynamic-variable array of its own.
struct Environment {
    int16_t pv = 0, sv = 1, tv = 5;
    // The collections ending in _sv hold the secondary copies, such as temp_upper_range_value_1,
    // and the flows and the drive hold the unsuffixed ones. The drive and the pressure have
    // unknown_float as their damping. Among the comparators, pc2_units has no members, to provoke
    // the message for a missing member, and pc4_units names a collection instead of a variable.
    std::vector<std::pair<std::u16string, Members>> collections = {
        {u"mass_flow", Family(u"mass_flow", false, true)},
        {u"temperature_sv", Family(u"temp", true, false)},
        {u"vol_flow", Family(u"vol_flow", false, true)},
        {u"density_sv", Family(u"dens", true, false)},
        {u"drive", Family(u"drive", false, false, u"unknown_float")},
        {u"pressure_sv", Family(u"pres", true, false, u"unknown_float")},
        {u"pc1_units", {{u"SETPOINTUNITS", u"mass_flow_digital_units"}}},
        {u"pc2_units", {}},
        {u"pc3_units", {{u"SETPOINTUNITS", u"temp_digital_units"}}},
        {u"pc4_units", {{u"SETPOINTUNITS", u"mass_flow", ITEM_COLLECTION}}},
        {u"pc5_units", {{u"SETPOINTUNITS", u"dens_digital_units"}}}};
    // Without a value, the relations see the array that the host builds from the codes. With one,
    // MakeHost puts these elements in its place, so an element can be missing although its code is
    // set.
    std::optional<std::vector<std::pair<int16_t, std::u16string>>> dynamicVariables;

    // This and the two functions below return a changed copy and leave the object as it was, so
    // one constant base can serve a whole table of cases.
    Environment Assigned(int16_t p, int16_t s, int16_t t) const {
        Environment e = *this;
        e.pv = p, e.sv = s, e.tv = t;
        return e;
    }
    // Replaces the members of a collection that is already in the list. An unknown name is not
    // added; the copy then equals the original, so the name must match one of the defaults
    // exactly.
    Environment WithCollection(std::u16string name, Members members) const {
        Environment e = *this;
        for (auto& [n, m] : e.collections)
            if (n == name) m = std::move(members);
        return e;
    }
    // The keys are the element numbers that the relations ask for: 1 for PV, 2 for SV, 3 for TV.
    // Leaving out a key is how a case makes that element missing.
    Environment WithElements(std::vector<std::pair<int16_t, std::u16string>> elements) const {
        Environment e = *this;
        e.dynamicVariables = std::move(elements);
        return e;
    }
};

// The code must name a registered variable, because the result of the look-up is dereferenced at
// once. The value is stored as a 16-bit integer variant.
void SetCode(Host& host, std::u16string_view code, int16_t value) {
    host.SetValue(*host.FindEntry(code, ITEM_VARIABLE), Variant::I2(value));
}

// A host with every item registered, the variables standing in as registered, the environment's codes
// and collections, and the dynamic-variable array built from them beforehand.
std::unique_ptr<Host> MakeHost(const Environment& env = {}) {
    auto host = std::make_unique<Host>(Host::DefaultLibraryPath());
    host->RegisterAll();
    // Marks the variables alone; the dynamic-variable array is not marked here, since it has to be
    // built from the codes set below.
    for (Entry& e : host->Entries())
        if (e.kind == ITEM_VARIABLE) e.computed = true;
    // The codes have to be in place before EnsureComputed builds the array, or its elements would
    // not follow the assignment that the case asks for.
    SetCode(*host, u"primary_variable_code", env.pv);
    SetCode(*host, u"secondary_variable_code", env.sv);
    SetCode(*host, u"tertiary_variable_code", env.tv);
    // The fourth variable has no field in Environment; it is held at one code so that it does not
    // differ between cases.
    SetCode(*host, u"fourth_variable_code", 0);
    for (const auto& [name, members] : env.collections) StandInCollection(*host, name, members);
    // Building the array here, and not on a relation's first look-up, keeps whatever this build
    // writes ahead of the message count that BuildRelation takes, so a case compares the
    // relation's own messages.
    host->EnsureComputed(*host->FindEntry(u"dynamic_variables", ITEM_ARRAY));
    // Comes after the array's own build, so that these elements are the ones a relation finds.
    if (env.dynamicVariables) StandInArray(*host, u"dynamic_variables", *env.dynamicVariables);
    return host;
}

// A reference as the name it holds, with its kind where that is not a variable's.
std::string Describe(const nlohmann::json& ref) {
    // The check does not stop the test, so a wrong class is reported along with whatever the name
    // comparison finds.
    EXPECT_EQ(ref["class"], "DDItemRef");
    std::string s = ref["Name"].get<std::string>();
    // The kind becomes part of the string, so a collection reads as "mass_flow of kind 9" and
    // cannot pass for a variable of the same name in a comparison of lists.
    if (ref["Kind"] != ITEM_VARIABLE) s += " of kind " + ref["Kind"].dump();
    return s;
}
// The references of a relation-variable list, in stored order.
Strings References(const nlohmann::json& list) {
    EXPECT_EQ(list["class"], "DDRelationVariableList");
    Strings out;
    // A list without an "elements" key counts as empty instead of raising an error, which lets the
    // cases with nothing resolved compare against an empty list.
    for (const auto& ref : list.value("elements", nlohmann::json::array())) out.push_back(Describe(ref));
    return out;
}
// The references of a write-as-one member list, in stored order.
Strings WaoMembers(const nlohmann::json& list) {
    EXPECT_EQ(list["class"], "DDWriteAsOneMemberList");
    Strings out;
    for (const auto& member : list.value("elements", nlohmann::json::array())) {
        EXPECT_EQ(member["class"], "DDWriteAsOneMember");
        // A member wraps its reference one level deeper than a relation-variable list does, hence
        // the separate reader; the resulting strings have the same form, so both kinds of list are
        // compared alike.
        out.push_back(Describe(member["Reference"]));
    }
    return out;
}

// A relation built once: its attributes and the messages that its build wrote.
struct Built {
    nlohmann::json attributes;
    Strings messages;
};
Built BuildRelation(Host& host, std::u16string_view name) {
    // Several tests build many relations in one host, so earlier messages are already there. The
    // count taken before the build marks where this relation's messages start.
    const size_t before = host.Messages().size();
    Built b{Build(host, name), {}};
    Strings all = host.Messages();
    // Copies the tail written since the count: with 2 messages before and 4 after, the last 2 are
    // kept. This holds as long as messages are only appended and not cleared during a build.
    b.messages.assign(all.begin() + ptrdiff_t(before), all.end());
    return b;
}

// The relation file's messages after the build's source folder ("324, 29" as the position).
std::string Site(const std::string& position, const std::string& text) {
    // For "324, 29" the text after the folder part is "5170Krela_r2.dd: 324, 29: " followed by the
    // message. The position is part of the comparison, so a message from the wrong reference fails
    // even when its wording is right.
    return SourceFolderMessage("5170Krela_r2.dd: " + position + ": " + text);
}
std::string Nothing(const std::string& position) { return Site(position, "reference evaluates to Nothing"); }
// Expected where a reference does resolve, but to another kind of item such as a collection. The
// entry is then left out just as for Nothing, and the wording is what tells the two apart.
std::string NotVariables(const std::string& position) {
    return Site(position, "reference must evaluate to variables");
}
// A missing element: each site's first message twice, site after site.
Strings NoElement(std::initializer_list<std::string> positions) {
    Strings out;
    // The positions "291, 28" and "292, 28" give four messages: 291 twice, then 292 twice. A
    // member missing from an element that exists is reported once, so those cases use Nothing
    // directly.
    for (const std::string& p : positions) out.insert(out.end(), 2, Nothing(p));
    return out;
}

struct FixedUnitCase {
    // Item names are looked up as UTF-16, while the names read back from the JSON attributes are
    // narrow strings; that is why the case mixes both types.
    const char16_t* name;
    std::string unit;
    Strings dependents;
};

// Fourteen unit relations name their unit variable and dependents; none looks anything up.
TEST(Relations, FixedUnitRelations) {
    // One host can serve the whole table, since these relations do not depend on the assignment
    // and BuildRelation separates the messages of one build from those of the next.
    auto host = MakeHost();
    const FixedUnitCase cases[] = {
        {u"mass_flow_units_relation", "mass_flow_digital_units", {"mass_flow_digital_value", "mass_flow_digital_cutoff", "mass_flow_upper_range_value", "mass_flow_lower_range_value", "mass_flow_upper_range_value_1", "mass_flow_lower_range_value_1", "mass_flow_upper_sensor_limit", "mass_flow_lower_sensor_limit", "mass_flow_minimum_span", "mass_flow_hzrate", "var_live_zero"}},
        {u"vol_flow_units_relation", "vol_flow_digital_units", {"vol_flow_digital_value", "vol_flow_digital_cutoff", "vol_flow_upper_range_value", "vol_flow_lower_range_value", "vol_flow_upper_range_value_1", "vol_flow_lower_range_value_1", "vol_flow_upper_sensor_limit", "vol_flow_lower_sensor_limit", "vol_flow_minimum_span", "vol_flow_hzrate"}},
        {u"dens_units_relation", "dens_digital_units", {"dens_digital_value", "dens_digital_cutoff", "dens_upper_range_value", "dens_lower_range_value", "dens_upper_range_value_1", "dens_lower_range_value_1", "dens_upper_sensor_limit", "dens_lower_sensor_limit", "dens_minimum_span"}},
        {u"temp_units_relation", "temp_digital_units", {"temp_digital_value", "temp_upper_range_value", "temp_lower_range_value", "temp_upper_range_value_1", "temp_lower_range_value_1", "temp_upper_sensor_limit", "temp_lower_sensor_limit", "temp_minimum_span"}},
        {u"mtot_units_relation", "mtot_digital_units", {"mtot_digital_value", "minv_digital_value"}},
        {u"vtot_units_relation", "vtot_digital_units", {"vtot_digital_value", "vinv_digital_value"}},
        {u"pres_units_relation", "pres_digital_units", {"zero_pres_factor", "pres_digital_value", "static_pressure"}},
        {u"drive_units_relation", "drive_digital_units", {"drive_digital_value", "drive_upper_range_value", "drive_lower_range_value", "drive_upper_range_value_1", "drive_lower_range_value_1", "drive_upper_sensor_limit", "drive_lower_sensor_limit", "drive_minimum_span"}},
        {u"board_temp_units_relation", "board_temp_units", {"board_temp_cpb", "case_temp"}},
        {u"varGas_Standard_units_relation", "varGas_Standard_Volume_Flow_Unit", {"varGas_Standard_Volume_Cutoff"}},
        {u"gas_vol_flow_units_relation", "gas_vol_flow_digital_units", {"gas_vol_flow_digital_value", "gas_vol_flow_digital_cutoff", "gas_vol_flow_upper_range_value", "gas_vol_flow_lower_range_value", "gas_vol_flow_upper_range_value_1", "gas_vol_flow_lower_range_value_1", "gas_vol_flow_upper_sensor_limit", "gas_vol_flow_lower_sensor_limit", "gas_vol_flow_minimum_span"}},
        {u"gas_std_vtot_digital_relation", "gas_std_vtot_digital_units", {"gas_std_vtot_digital_value"}},
        {u"gas_std_vinv_digital_relation", "gas_std_vinv_digital_units", {"gas_std_vinv_digital_value"}},
        {u"live_zero_vol_flow_units_relation", "live_zero_vol_flow_digital_units", {"live_zero_vol_flow_digital_value", "live_zero_vol_flow_digital_cutoff", "live_zero_vol_flow_upper_range_value", "live_zero_vol_flow_lower_range_value", "live_zero_vol_flow_upper_range_value_1", "live_zero_vol_flow_lower_range_value_1", "live_zero_vol_flow_upper_sensor_limit", "live_zero_vol_flow_lower_sensor_limit", "live_zero_vol_flow_minimum_span"}},
    };
    for (const FixedUnitCase& c : cases) {
        SCOPED_TRACE(U8(c.name));
        Built b = BuildRelation(*host, c.name);
        EXPECT_EQ(Describe(b.attributes["UnitVariable"]), c.unit);
        // Compares the stored order as well as the content, so moving a dependent within a
        // relation breaks the test.
        EXPECT_EQ(References(b.attributes["Dependents"]), c.dependents);
        EXPECT_EQ(b.messages, Strings{});
    }
}

struct FixedRefreshCase {
    const char16_t* name;
    Strings refresh;
    Strings trigger;
};

// A variable that no registered item names is still listed: the frame resolves the plain entries.
TEST(Relations, FixedRefreshRelations) {
    auto host = MakeHost();
    // The relations can chain: sens_type_code refreshes flocal and fcf, and these two trigger
    // flocal_relation, which refreshes the sensor limits and minimum spans of the flows.
    const FixedRefreshCase cases[] = {
        {u"mass_flow_refresh_relation", {"mtot_digital_units"}, {"mass_flow_digital_units"}},
        {u"vol_flow_refresh_relation", {"vtot_digital_units"}, {"vol_flow_digital_units"}},
        {u"flocal_relation", {"mass_flow_upper_sensor_limit", "mass_flow_lower_sensor_limit", "mass_flow_minimum_span", "vol_flow_upper_sensor_limit", "vol_flow_lower_sensor_limit", "vol_flow_minimum_span"}, {"flocal", "fcf"}},
        {u"sens_type_code_relation", {"flocal", "fcf", "DCoef", "DT"}, {"sens_type_code"}},
        {u"varGas_Standard_refresh_relation", {"varGas_Standard_Volume_Cutoff"}, {"varGas_Standard_Volume_Flow_Unit"}},
    };
    for (const FixedRefreshCase& c : cases) {
        SCOPED_TRACE(U8(c.name));
        Built b = BuildRelation(*host, c.name);
        EXPECT_EQ(References(b.attributes["RefreshVariables"]), c.refresh);
        EXPECT_EQ(References(b.attributes["TriggerVariables"]), c.trigger);
        EXPECT_EQ(b.messages, Strings{});
    }
}

// One relation built in an environment: its lists (unit relations: the unit variable, "unset" when
// it is not set, and the dependents; refresh relations: refresh and trigger lists; write-as-one
// relations: the members) and the messages, in order.
struct DynamicCase {
    // Goes into the failure trace together with the relation's name, because the same relation
    // appears under several environments.
    const char* what;
    const char16_t* name;
    Environment environment;
    Strings first;   // dependents, refresh variables or members
    // "unset" is used for unit relations alone. A refresh relation whose trigger does not resolve
    // has an empty list here, and a write-as-one relation has no second list, so it is empty there
    // too.
    Strings second;  // the unit variable (one entry or "unset"), or the trigger variables
    Strings messages;
};

// Tells the kind of relation by the attributes it has and brings all three kinds into the same two
// lists, so one loop can check any case. The second list is overwritten on each path, and nothing
// the caller left in it survives.
Strings Lists(const nlohmann::json& a, Strings& second) {
    if (a.contains("Dependents")) {
        // The key is tested before it is read, because indexing a constant JSON object with a
        // missing key is not allowed. A missing unit variable and a null one both become "unset".
        second = {a.contains("UnitVariable") && !a["UnitVariable"].is_null() ? Describe(a["UnitVariable"]) : "unset"};
        return References(a["Dependents"]);
    }
    if (a.contains("RefreshVariables")) {
        second = References(a["TriggerVariables"]);
        return References(a["RefreshVariables"]);
    }
    second = {};
    // Reached by elimination: a relation with neither dependents nor refresh variables is read as
    // write-as-one and must have Members.
    return WaoMembers(a["Members"]);
}

// The fixed tail of analog_units_relation's dependents: five quantities, then their second copies.
// It stays the same whatever PV and SV are; just the endpoint limits in front of it change.
const Strings kAnalogValues = {"mass_flow_analog_value", "temp_analog_value", "dens_analog_value",
                               "vol_flow_analog_value", "drive_analog_value", "mass_flow_analog_value_1",
                               "temp_analog_value_1", "dens_analog_value_1", "vol_flow_analog_value_1",
                               "drive_analog_value_1"};
Strings Then(Strings head, const Strings& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(Relations, MembersFollowTheAssignmentsOfPvSvAndTv) {
    const Environment base;  // PV mass flow, SV temperature, TV volume flow
    // Drive gain as PV and external pressure as SV: both take unknown_float as their damping, so
    // the PV refresh list must show that name in the place of a damping variable.
    const Environment drivePressure = base.Assigned(47, 53, 5);
    // Moves the two flows to the other roles: volume flow becomes PV and mass flow TV, with
    // density as SV.
    const Environment volDensity = base.Assigned(5, 3, 0);
    // The path for volDensity: PV code 5 makes element 1 the vol_flow collection, whose
    // DIGITAL_UNITS member names vol_flow_digital_units, the expected unit variable. Entries such
    // as ma_1_cutoff and pv_disp1 are fixed and appear under each assignment. Limits carry no
    // suffix even for SV, while SV's range values and damping end in _1.
    const DynamicCase cases[] = {
        {"PV mass flow", u"zov_pv_unit_relation", base, {"ma_1_cutoff"}, {"mass_flow_digital_units"}, {}},
        {"PV volume flow", u"zov_pv_unit_relation", volDensity, {"ma_1_cutoff"}, {"vol_flow_digital_units"}, {}},
        {"PV drive gain", u"zov_pv_unit_relation", drivePressure, {"ma_1_cutoff"}, {"drive_digital_units"}, {}},
        {"PV mass flow, SV temperature", u"analog_units_relation", base,
         Then({"mass_flow_analog_lower_limit", "mass_flow_analog_upper_limit", "temp_analog_lower_limit",
               "temp_analog_upper_limit"}, kAnalogValues),
         {"analog_units"}, {}},
        {"PV drive gain, SV pressure", u"analog_units_relation", drivePressure,
         Then({"drive_analog_lower_limit", "drive_analog_upper_limit", "pres_analog_lower_limit",
               "pres_analog_upper_limit"}, kAnalogValues),
         {"analog_units"}, {}},
        {"PV mass flow", u"pv_refresh_relation", base,
         {"mass_flow_additional_analog_damping", "ma_1_cutoff", "mass_flow_digital_units",
          "mass_flow_upper_range_value", "mass_flow_lower_range_value", "pv_disp1"},
         {"primary_variable_code"}, {}},
        {"PV drive gain", u"pv_refresh_relation", drivePressure,
         {"unknown_float", "ma_1_cutoff", "drive_digital_units", "drive_upper_range_value",
          "drive_lower_range_value", "pv_disp1"},
         {"primary_variable_code"}, {}},
        {"SV temperature", u"sv_refresh_relation", base,
         {"temp_additional_analog_damping_1", "temp_digital_units", "temp_upper_range_value_1",
          "temp_lower_range_value_1"},
         {"secondary_variable_code"}, {}},
        {"SV density", u"sv_refresh_relation", volDensity,
         {"dens_additional_analog_damping_1", "dens_digital_units", "dens_upper_range_value_1",
          "dens_lower_range_value_1"},
         {"secondary_variable_code"}, {}},
        {"TV volume flow", u"tv_refresh_relation", base,
         {"vol_flow_hzfreq", "vol_flow_hzrate", "vol_flow_p_u", "vol_flow_u_p"}, {"tertiary_variable_code"}, {}},
        {"TV mass flow", u"fo_scaling_refresh_relation", volDensity,
         {"mass_flow_hzfreq", "mass_flow_hzrate", "mass_flow_p_u", "mass_flow_u_p"}, {"fo_scaling_method"}, {}},
        {"PV volume flow", u"pv_unit_refresh_relation", volDensity, {"ma_1_cutoff"}, {"vol_flow_digital_units"}, {}},
        {"PV mass flow", u"pv_range_wao", base, {"mass_flow_upper_range_value", "mass_flow_lower_range_value"}, {}, {}},
        {"SV temperature", u"sv_range_wao", base, {"temp_upper_range_value_1", "temp_lower_range_value_1"}, {}, {}},
        {"SV pressure", u"sv_range_wao", drivePressure, {"pres_upper_range_value_1", "pres_lower_range_value_1"}, {},
         {}},
    };
    for (const DynamicCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + U8(c.name));
        // Each case needs its own host, because the codes and collections are put in while the
        // host is made.
        auto host = MakeHost(c.environment);
        Built b = BuildRelation(*host, c.name);
        Strings second;
        EXPECT_EQ(Lists(b.attributes, second), c.first);
        EXPECT_EQ(second, c.second);
        EXPECT_EQ(b.messages, c.messages);
    }
}

// Three failures are told apart: a missing element writes its message twice per reference, a
// missing member writes it once, and a member of the wrong kind writes the other wording once. In
// each of them the entry is dropped and the remaining ones keep their order.
TEST(Relations, UnresolvedMembersAreLeftOutWithTheirMessages) {
    const Environment base;
    // The codes still say mass flow is PV; the array alone lacks element 1. SV and TV resolve as
    // before, so the analog units relation keeps the temperature limits.
    const Environment noPv = base.WithElements({{2, u"temperature_sv"}, {3, u"vol_flow"}});
    const Environment noPvSv = base.WithElements({{3, u"vol_flow"}});
    const Environment noTv = base.WithElements({{1, u"mass_flow"}, {2, u"temperature_sv"}});
    // Equal to the default mass flow collection, so each case below differs from the base by
    // exactly the member it removes or redirects.
    const Members massFlow = Family(u"mass_flow", false, true);
    // Without element 1, pv_refresh_relation fails at four references and writes eight messages,
    // yet keeps ma_1_cutoff and pv_disp1. With RANGE_UNITS alone removed it loses just
    // mass_flow_digital_units and writes one message, although DIGITAL_UNITS still names that
    // variable: the entry is reached through RANGE_UNITS.
    const DynamicCase cases[] = {
        {"no element 1", u"zov_pv_unit_relation", noPv, {"ma_1_cutoff"}, {"unset"}, NoElement({"235, 26"})},
        {"no DIGITAL_UNITS member", u"zov_pv_unit_relation",
         base.WithCollection(u"mass_flow", Without(massFlow, u"DIGITAL_UNITS")), {"ma_1_cutoff"}, {"unset"},
         {Nothing("235, 26")}},
        {"DIGITAL_UNITS is a collection", u"zov_pv_unit_relation",
         base.WithCollection(u"mass_flow", Replaced(massFlow, u"DIGITAL_UNITS", u"vol_flow", ITEM_COLLECTION)),
         {"ma_1_cutoff"}, {"unset"}, {NotVariables("235, 26")}},
        {"no element 1", u"analog_units_relation", noPv,
         Then({"temp_analog_lower_limit", "temp_analog_upper_limit"}, kAnalogValues), {"analog_units"},
         NoElement({"291, 28", "292, 28"})},
        {"no element 1 nor 2", u"analog_units_relation", noPvSv, kAnalogValues, {"analog_units"},
         NoElement({"291, 28", "292, 28", "293, 28", "294, 28"})},
        {"PV upper endpoint is a collection", u"analog_units_relation",
         base.WithCollection(u"mass_flow", Replaced(massFlow, u"UPPER_ENDPOINT_VALUE", u"vol_flow", ITEM_COLLECTION)),
         Then({"mass_flow_analog_lower_limit", "temp_analog_lower_limit", "temp_analog_upper_limit"}, kAnalogValues),
         {"analog_units"}, {NotVariables("292, 28")}},
        {"no element 1", u"pv_refresh_relation", noPv, {"ma_1_cutoff", "pv_disp1"}, {"primary_variable_code"},
         NoElement({"324, 29", "326, 29", "327, 29", "328, 29"})},
        {"PV has no range units", u"pv_refresh_relation",
         base.WithCollection(u"mass_flow", Without(massFlow, u"RANGE_UNITS")),
         {"mass_flow_additional_analog_damping", "ma_1_cutoff", "mass_flow_upper_range_value",
          "mass_flow_lower_range_value", "pv_disp1"},
         {"primary_variable_code"}, {Nothing("326, 29")}},
        {"no element 2", u"sv_refresh_relation", noPvSv, {}, {"secondary_variable_code"},
         NoElement({"337, 29", "339, 29", "340, 29", "341, 29"})},
        {"no element 3", u"tv_refresh_relation", noTv, {}, {"tertiary_variable_code"},
         NoElement({"348, 29", "349, 29", "350, 29", "351, 29"})},
        {"no element 3", u"fo_scaling_refresh_relation", noTv, {}, {"fo_scaling_method"},
         NoElement({"383, 29", "384, 29", "385, 29", "386, 29"})},
        {"TV without HZFREQ", u"tv_refresh_relation",
         base.WithCollection(u"vol_flow", Without(Family(u"vol_flow", false, true), u"HZFREQ")),
         {"vol_flow_hzrate", "vol_flow_p_u", "vol_flow_u_p"}, {"tertiary_variable_code"}, {Nothing("348, 29")}},
        {"TV is the temperature, which has no frequency members", u"fo_scaling_refresh_relation", base.Assigned(0, 1, 1),
         {}, {"fo_scaling_method"},
         {Nothing("383, 29"), Nothing("384, 29"), Nothing("385, 29"), Nothing("386, 29")}},
        {"no element 1", u"pv_unit_refresh_relation", noPv, {"ma_1_cutoff"}, {}, NoElement({"369, 26"})},
        {"PV unit is a collection", u"pv_unit_refresh_relation",
         base.WithCollection(u"mass_flow", Replaced(massFlow, u"DIGITAL_UNITS", u"vol_flow", ITEM_COLLECTION)),
         {"ma_1_cutoff"}, {}, {NotVariables("369, 26")}},
        {"no element 1", u"pv_range_wao", noPv, {}, {}, NoElement({"410, 32", "411, 32"})},
        {"PV without lower range value", u"pv_range_wao",
         base.WithCollection(u"mass_flow", Without(massFlow, u"LOWER_RANGE_VALUE")), {"mass_flow_upper_range_value"},
         {}, {Nothing("411, 32")}},
        {"PV upper range value is a collection", u"pv_range_wao",
         base.WithCollection(u"mass_flow", Replaced(massFlow, u"UPPER_RANGE_VALUE", u"vol_flow", ITEM_COLLECTION)),
         {"mass_flow_lower_range_value"}, {}, {NotVariables("410, 32")}},
        {"no element 2", u"sv_range_wao", noPvSv, {}, {}, NoElement({"416, 28", "417, 32"})},
    };
    for (const DynamicCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + U8(c.name));
        auto host = MakeHost(c.environment);
        Built b = BuildRelation(*host, c.name);
        Strings second;
        EXPECT_EQ(Lists(b.attributes, second), c.first);
        // A unit relation without its unit variable gives "unset", while pv_unit_refresh_relation
        // gives an empty trigger list for the same missing member.
        EXPECT_EQ(second, c.second);
        // Order and repetition both count here: a message written once where two are expected
        // fails the case.
        EXPECT_EQ(b.messages, c.messages);
    }
}

// A comparator's setpoint unit is whatever its collection names, of any kind; a collection without
// the member writes one message and leaves the entry out.
TEST(Relations, ComparatorRelationsReachTheSetpointUnit) {
    // The default environment serves all cases in a single host; the loop does not read the
    // environment field of the table's entries.
    auto host = MakeHost();
    // The first five relations refresh the setpoint unit when the comparator's variable code
    // changes; the other five use that unit as their trigger. For pc4 the unit is a collection and
    // is still listed, as "mass_flow of kind 9", where a PV unit of that kind would be refused.
    // For pc2 the first relation keeps its three fixed variables, and the second is left with an
    // empty trigger list.
    const DynamicCase cases[] = {
        {"", u"pc1_refresh_relation", {}, {"pc1_type", "pc1_setpointA", "pc1_setpointB", "mass_flow_digital_units"},
         {"pc1_varcode"}, {}},
        {"", u"pc2_refresh_relation", {}, {"pc2_type", "pc2_setpointA", "pc2_setpointB"}, {"pc2_varcode"},
         {Nothing("166, 16")}},
        {"", u"pc3_refresh_relation", {}, {"pc3_type", "pc3_setpointA", "pc3_setpointB", "temp_digital_units"},
         {"pc3_varcode"}, {}},
        {"", u"pc4_refresh_relation", {}, {"pc4_type", "pc4_setpointA", "pc4_setpointB", "mass_flow of kind 9"},
         {"pc4_varcode"}, {}},
        {"", u"pc5_refresh_relation", {}, {"pc5_type", "pc5_setpointA", "pc5_setpointB", "dens_digital_units"},
         {"pc5_varcode"}, {}},
        {"", u"pc1_setpt_refresh_relation", {}, {"pc1_setpointA", "pc1_setpointB"}, {"mass_flow_digital_units"}, {}},
        {"", u"pc2_setpt_refresh_relation", {}, {"pc2_setpointA", "pc2_setpointB"}, {}, {Nothing("205, 13")}},
        {"", u"pc3_setpt_refresh_relation", {}, {"pc3_setpointA", "pc3_setpointB"}, {"temp_digital_units"}, {}},
        {"", u"pc4_setpt_refresh_relation", {}, {"pc4_setpointA", "pc4_setpointB"}, {"mass_flow of kind 9"}, {}},
        {"", u"pc5_setpt_refresh_relation", {}, {"pc5_setpointA", "pc5_setpointB"}, {"dens_digital_units"}, {}},
    };
    for (const DynamicCase& c : cases) {
        SCOPED_TRACE(U8(c.name));
        Built b = BuildRelation(*host, c.name);
        Strings second;
        EXPECT_EQ(Lists(b.attributes, second), c.first);
        EXPECT_EQ(second, c.second);
        EXPECT_EQ(b.messages, c.messages);
    }
}

// D1: each build replaces the lists: asking twice gives the same content, and a new assignment of
// PV shows in the next build.
TEST(Relations, RebuildReplacesTheListsAndFollowsANewAssignment) {
    auto host = MakeHost();
    // The selection covers unit, refresh and write-as-one relations, with entries reached through
    // the array, entries reached through a comparator's collection, and fixed ones.
    for (const char16_t* name : {u"analog_units_relation", u"pv_refresh_relation", u"pc3_refresh_relation",
                                 u"pv_range_wao", u"mass_flow_units_relation"}) {
        SCOPED_TRACE(U8(name));
        Strings firstSecond, againSecond;
        Strings first = Lists(BuildRelation(*host, name).attributes, firstSecond);
        // The second build runs in the same host. If a build appended to the existing lists,
        // pv_range_wao would now show four members instead of two.
        Strings again = Lists(BuildRelation(*host, name).attributes, againSecond);
        EXPECT_EQ(again, first);
        EXPECT_EQ(againSecond, firstSecond);
    }
    SetCode(*host, u"primary_variable_code", 5);
    // The relations reach PV through the array, which MakeHost built while the code was 0.
    // Changing the code is therefore not enough: the array has to be computed again before element
    // 1 leads to the volume flow.
    host->Compute(*host->FindEntry(u"dynamic_variables", ITEM_ARRAY));
    Strings trigger;
    EXPECT_EQ(Lists(BuildRelation(*host, u"pv_refresh_relation").attributes, trigger),
              (Strings{"vol_flow_additional_analog_damping", "ma_1_cutoff", "vol_flow_digital_units",
                       "vol_flow_upper_range_value", "vol_flow_lower_range_value", "pv_disp1"}));
    Strings unit;
    // The dependents are fixed and were checked elsewhere, so the returned list is dropped and
    // just the unit variable is kept.
    Lists(BuildRelation(*host, u"zov_pv_unit_relation").attributes, unit);
    EXPECT_EQ(unit, Strings{"vol_flow_digital_units"});
}

// The frame calls of a resolved unit variable: the procedure's look-ups, the member's reference read
// once more, then the dependents; and of a comparator's setpoint unit: the list read before the
// member's reference.
TEST(Relations, CallOrderOfResolvedEntries) {
    auto host = MakeHost();
    // The filter leaves other frame calls out, so this is an order among the named calls and not
    // the full trace. The dot in "IDDItem." excludes IDDItemRef, whose Kind is therefore asked for
    // by name. ItemRef is read twice, with the kind read in between, and the unit variable is
    // assigned before the dependents list is attached.
    EXPECT_EQ(Only(Trace(*host, u"zov_pv_unit_relation"),
                   {"IDDKernel.", "IDDItem.", "IDDArray.Item", "IDDUnitRelation.", "IDDItemRef.Kind",
                    "IDDRelationVariableList.Add"}),
              (Strings{"IDDKernel.ResolveArray call <DDItemRef>", "IDDArray.Item get", "IDDItem.Array get",
                       "IDDKernel.ResolveElement call <DDArray>, Integer 1", "IDDItem.Collection get",
                       "IDDKernel.ResolveMember call <DDCollection>, String \"DIGITAL_UNITS\"", "IDDItem.ItemRef get",
                       "IDDItemRef.Kind get", "IDDItem.ItemRef get", "IDDUnitRelation.UnitVariable putref <DDItemRef>",
                       "IDDUnitRelation.Dependents putref <DDRelationVariableList>",
                       "IDDUnitRelation.Dependents get", "IDDRelationVariableList.Add call <DDItemRef>"}));
    // The collection is resolved directly, with no array element in between. The trigger list is
    // attached before the look-up begins, which fits the empty list that remains when the member
    // is missing, as for pc2. The two fixed setpoints are added earlier, and the relation's list
    // is fetched anew for each addition.
    EXPECT_EQ(Only(Trace(*host, u"pc1_setpt_refresh_relation"),
                   {"IDDKernel.", "IDDItem.", "IDDCollection.Item", "IDDRefreshRelation.", "IDDRelationVariableList.Add"}),
              (Strings{"IDDRefreshRelation.RefreshVariables putref <DDRelationVariableList>",
                       "IDDRefreshRelation.RefreshVariables get", "IDDRelationVariableList.Add call <DDItemRef>",
                       "IDDRefreshRelation.RefreshVariables get", "IDDRelationVariableList.Add call <DDItemRef>",
                       "IDDRefreshRelation.TriggerVariables putref <DDRelationVariableList>",
                       "IDDKernel.ResolveCollection call <DDItemRef>", "IDDCollection.Item get",
                       "IDDItem.Collection get", "IDDKernel.ResolveMember call <DDCollection>, String \"SETPOINTUNITS\"",
                       "IDDRefreshRelation.TriggerVariables get", "IDDItem.ItemRef get",
                       "IDDRelationVariableList.Add call <DDItemRef>"}));
}

}  // namespace
}  // namespace relations_test
}  // namespace qz::items_test
