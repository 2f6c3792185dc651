// The arrays and collections that select an output's fault setup and a cutoff: elements and
// members as the frame receives them, and the cutoff collection's units member that follows the
// primary variable, with the messages when it cannot be found.
#include <gtest/gtest.h>

#include "tests/support/stand_ins.h"

namespace qz::items_test {
namespace fault_and_cutoff_selection_test {
namespace {

// These texts hold a default wording followed by pairs of language code and wording, separated by
// bars. The tests compare the whole string after U8, so the order of the languages counts too:
// FaultCode has de before fr, while None has fr before de.
const std::u16string None = u"None|fr|Néant|de|Kein|kt|nasi";
const std::u16string AnalogCutoff = u"AO1 Cutoff|fr|Coupure SA1|de|Abschaltpkt AA1|kt|.b.AO1 .e.kaltutoohu";
const std::u16string FaultCode = u"fault code|de|Alarm Code|fr|Action sur défaut";
const std::u16string FaultLevel = u"fault level|de|Störungs Level|fr|Niveau sur défaut";
const std::u16string Cutoff = u"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu";
const std::u16string Unit = u"Unit|fr|Unité|de|Phys.Einheit";
// One message serves both failures, a missing element and a missing member. It is compared as a
// whole, so the position inside it is part of what is pinned.
const std::string Missing = SourceFolderMessage("5170Kvar_r2.dd:4121, 41: reference evaluates to Nothing");

// An element as "index -> collection : description"; every help empty, every reference a collection.
std::vector<std::string> Elements(const nlohmann::json& attributes) {
    // EXPECT rather than ASSERT lets the listing go on after a mismatch, so a failing run still
    // shows the elements.
    EXPECT_FALSE(attributes.contains("Label")) << "arrays set no label";
    std::vector<std::string> out;
    // A list without an "elements" key is read as an empty array, so it shows up as a plain
    // mismatch in the caller's comparison. The "Elements" key itself must exist, because
    // operator[] on a const json object cannot add it.
    for (const auto& element : attributes["Elements"].value("elements", nlohmann::json::array())) {
        EXPECT_EQ(element["Help"], "");
        EXPECT_EQ(element["Reference"]["Kind"], ITEM_COLLECTION);
        // dump() writes a numeric index as bare digits, so index 4 gives "4 -> do_fault_setup :
        // ..." and matches Row("4", ...). An index stored as a string would come out in quotes and
        // fail.
        out.push_back(element["Index"].dump() + " -> " + element["Reference"]["Name"].get<std::string>() + " : " +
                      element["Description"].get<std::string>());
    }
    return out;
}

// A member as "NAME -> item : description" ("none" without a reference); every help empty.
std::vector<std::string> Members(const nlohmann::json& attributes) {
    std::vector<std::string> out;
    for (const auto& member : attributes["Members"].value("elements", nlohmann::json::array())) {
        EXPECT_EQ(member["Help"], "");
        std::string target = "none";
        // An absent reference and a null one both count as "none".
        if (member.contains("Reference") && !member["Reference"].is_null()) {
            // Each reference must be to a variable. The test with a reference to a method
            // therefore reads its members directly instead of through this helper.
            EXPECT_EQ(member["Reference"]["Kind"], ITEM_VARIABLE);
            target = member["Reference"]["Name"].get<std::string>();
        }
        out.push_back(member["Name"].get<std::string>() + " -> " + target + " : " + member["Description"].get<std::string>());
    }
    return out;
}

// Builds the expected side in exactly the format that Elements and Members produce; a change to
// the separators has to be made in all three.
std::string Row(std::string_view left, std::string_view target, std::u16string_view description) {
    return std::string(left) + " -> " + std::string(target) + " : " + U8(description);
}

class FaultAndCutoffSelection : public ::testing::Test {
protected:
    // Mass flow as the primary variable, with the arrays and the collection it leads to built.
    void SetUp() override {
        host.RegisterAll();
        // The code is set before the arrays are built, because it decides which collection element
        // 1 of dynamic_variables leads to. Code 0 leads to mass_flow, and from there to
        // mass_flow_digital_units.
        Set(u"primary_variable_code", Variant::I2(0));
        for (const char16_t* name : {u"transmitter_variables", u"dynamic_variables", u"mass_flow", u"mass_flow_digital_units"})
            Build(host, name);
    }
    // The result of FindEntry is dereferenced at once, so the name must belong to a variable that
    // RegisterAll has registered.
    void Set(std::u16string_view name, const Variant& value) { host.SetValue(*host.FindEntry(name, ITEM_VARIABLE), value); }
    Host host{Host::DefaultLibraryPath()};
};

TEST_F(FaultAndCutoffSelection, ArraysReferToTheirCollections) {
    // The indexes of fault_setup run 0, 1, 2, 4, 5 with no 3. The lists are compared as whole
    // vectors, so an added, dropped or reordered element fails.
    const std::pair<const char16_t*, std::vector<std::string>> rows[] = {
        {u"fault_setup", {Row("0", "ao_1_fault_setup", None), Row("1", "fo_fault_setup", None), Row("2", "dig_comm_fault_setup", None),
                          Row("4", "do_fault_setup", None), Row("5", "di_fault_setup", None)}},
        {u"cutoff_array", {Row("0", "analog_cutoff_one", AnalogCutoff), Row("1", "mass_flow", u"Mass flo|fr|Débit massique|de|Massefluß"),
                           Row("2", "vol_flow", u"Vol flo|fr|Débit volumique|de|Volumenfluß")}},
    };
    for (const auto& [name, elements] : rows) {
        SCOPED_TRACE(U8(name));
        // Trace makes the request and records its calls; the Dump below then reads the attributes
        // which that same request left behind.
        std::vector<std::string> trace = Trace(host, name);
        EXPECT_TRUE(Only(trace, {"IDDKernel.", "IDDComponentModel."}).empty()) << "nothing is resolved";
        EXPECT_EQ(Elements(host.Dump(*host.FindEntry(name))["attributes"]), elements);
    }
}

TEST_F(FaultAndCutoffSelection, FaultSetupCollectionsNameTheOutputsVariables) {
    // The di and do setups name the same two variables as the fo setup, and dig_comm_fault_setup
    // has unknown_float as its level. Rows that look copied are therefore intended expectations
    // here.
    const std::tuple<const char16_t*, std::u16string, const char*, const char*> rows[] = {
        {u"ao_1_fault_setup", u"AO1 Fault Setup|de|AO1 Fehler Einstellung|fr|Config défaut MA1", "ao_1_fault_code", "ao_1_fault_level"},
        {u"fo_fault_setup", u"FO Fault Setup|de|FO Fehler Einstellung|fr|Config défaut SI", "fo_fault_code", "fo_fault_level"},
        {u"dig_comm_fault_setup", u"Dig. Comm Fault Setup|de|Dig. Komm. Fehler Einstellung|fr|Confg déf comm num", "dig_comm_fault_code", "unknown_float"},
        {u"di_fault_setup", u"DI Fault Setup|de|DI Fehler Einstellung|fr|Config défaut DI", "fo_fault_code", "fo_fault_level"},
        {u"do_fault_setup", u"DO Fault Setup|de|DO Fehler Einstellung|fr|Config défaut DO", "fo_fault_code", "fo_fault_level"},
    };
    for (const auto& [name, label, code, level] : rows) {
        SCOPED_TRACE(U8(name));
        std::vector<std::string> trace = Trace(host, name);
        EXPECT_TRUE(Only(trace, {"IDDKernel.", "IDDComponentModel."}).empty()) << "nothing is resolved";
        nlohmann::json a = host.Dump(*host.FindEntry(name))["attributes"];
        EXPECT_EQ(a["Label"], U8(label));
        EXPECT_EQ(Members(a), (std::vector<std::string>{Row("FAULT_CODE", code, FaultCode), Row("FAULT_VAL", level, FaultLevel)}));
    }
}

// The units member follows the primary variable at each request; the cutoff member never changes.
TEST_F(FaultAndCutoffSelection, AnalogCutoffUnitsFollowThePrimaryVariable) {
    StandInCollection(host, u"vol_flow", {{u"DIGITAL_UNITS", u"vol_flow_digital_units"}});
    // Going back to 0 after 5 shows that the units found for the volume flow do not stick once the
    // primary variable changes again.
    const std::pair<int16_t, const char*> rows[] = {{0, "mass_flow_digital_units"}, {5, "vol_flow_digital_units"}, {0, "mass_flow_digital_units"}};
    for (const auto& [code, units] : rows) {
        SCOPED_TRACE(code);
        Set(u"primary_variable_code", Variant::I2(code));
        // The array is built again after each change of the code, so that element 1 refers to the
        // new primary variable's collection when analog_cutoff_one resolves it.
        Build(host, u"dynamic_variables");
        // The log is emptied after the array is built, so messages from that preparation are not
        // counted against the request for analog_cutoff_one.
        host.ComponentModel()->Log()->Clear();
        nlohmann::json a = Build(host, u"analog_cutoff_one");
        EXPECT_EQ(a["Label"], U8(AnalogCutoff));
        EXPECT_EQ(Members(a), (std::vector<std::string>{Row("DIGITAL_CUTOFF", "ma_1_cutoff", Cutoff), Row("DIGITAL_UNITS", units, Unit)}));
    }
    EXPECT_TRUE(host.Messages().empty());
}

// A missing element writes the message twice, a missing member once; the member is added without
// a reference either way. A member of another kind is taken as it is.
TEST_F(FaultAndCutoffSelection, AnalogCutoffUnitsThatCannotBeFound) {
    // This collection exists but has no DIGITAL_UNITS, so the search gets past the element and
    // fails at the member.
    StandInCollection(host, u"mass_total", {{u"DIGITAL_VALUE", u"mass_total_digital_value"}});
    StandInCollection(host, u"vol_flow", {{u"DIGITAL_UNITS", u"must_send_units", ITEM_METHOD}});
    // The elements are the index and collection pairs put into dynamic_variables, units is the
    // expected target or "none", and messages is how often Missing must be logged.
    struct Case {
        std::string what;
        std::vector<std::pair<int16_t, std::u16string>> elements;
        std::string units;
        size_t messages;
    };
    const Case cases[] = {
        {"no element 1", {{2, u"mass_flow"}}, "none", 2},
        {"no such member", {{1, u"mass_total"}}, "none", 1},
        {"a member of another kind", {{1, u"vol_flow"}}, "must_send_units", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.ComponentModel()->Log()->Clear();
        // Replaces the array built in SetUp. In the first case it holds index 2 alone, so the
        // request for element 1 finds nothing although mass_flow is there.
        StandInArray(host, u"dynamic_variables", c.elements);
        nlohmann::json a = Build(host, u"analog_cutoff_one");
        auto members = a["Members"]["elements"];
        // ASSERT stops the test here, since the lines below index members[1].
        ASSERT_EQ(members.size(), 2u) << "both members, always";
        EXPECT_EQ(members[1]["Name"], "DIGITAL_UNITS");
        EXPECT_EQ(members[1]["Description"], U8(Unit));
        EXPECT_EQ(members[1]["Help"], "");
        // An absent and a null reference are both accepted as "none". The GoogleTest macros are
        // written so that they can stand in an if and else without braces.
        if (c.units == "none") EXPECT_FALSE(members[1].contains("Reference") && !members[1]["Reference"].is_null());
        else EXPECT_EQ(members[1]["Reference"]["Name"], c.units);
        // Builds a list of c.messages copies of Missing; with a count of 0 it is empty, so the
        // third case demands that nothing was logged.
        EXPECT_EQ(host.Messages(), std::vector<std::string>(c.messages, Missing));
    }
}

// The help of the units member is put after the member joined the list.
TEST_F(FaultAndCutoffSelection, AnalogCutoffCallOrder) {
    std::vector<std::string> trace = Trace(host, u"analog_cutoff_one");
    // "IDDCollection" has no dot, so it also keeps the calls on IDDCollectionMember and
    // IDDCollectionMemberList. "IDDKernel.Resolve" covers the array, element and member steps.
    std::vector<std::string> kept = Only(trace, {"IDDCollection", "IDDKernel.Resolve", "IDDItemRef.Init", "IDDCollectionMember.", "IDDItem.ItemRef"});
    // The cutoff's reference is made from a name without resolving anything. The units' reference
    // is fetched from the item found through array, element and member, which is how it can follow
    // the primary variable. The first member gets its help before Add, the second after it, so the
    // two blocks cannot be folded into one common order.
    EXPECT_EQ(kept, (std::vector<std::string>{
                        "IDDCollection.Label put \"" + U8(AnalogCutoff) + "\"",
                        "IDDCollection.Members putref <DDCollectionMemberList>",
                        "IDDCollectionMember.Name put \"DIGITAL_CUTOFF\"",
                        "IDDItemRef.Init call \"ma_1_cutoff\", 0",
                        "IDDCollectionMember.Reference putref <DDItemRef>",
                        "IDDCollectionMember.Description put \"" + U8(Cutoff) + "\"",
                        "IDDCollectionMember.Help put \"\"",
                        "IDDCollection.Members get",
                        "IDDCollectionMemberList.Add call <DDCollectionMember>",
                        "IDDCollectionMember.Name put \"DIGITAL_UNITS\"",
                        "IDDItemRef.Init call \"dynamic_variables\", 8",
                        "IDDKernel.ResolveArray call <DDItemRef>",
                        "IDDKernel.ResolveElement call <DDArray>, Integer 1",
                        "IDDKernel.ResolveMember call <DDCollection>, String \"DIGITAL_UNITS\"",
                        "IDDItem.ItemRef get",
                        "IDDCollectionMember.Reference putref <DDItemRef>",
                        "IDDCollectionMember.Description put \"" + U8(Unit) + "\"",
                        "IDDCollection.Members get",
                        "IDDCollectionMemberList.Add call <DDCollectionMember>",
                        "IDDCollectionMember.Help put \"\"",
                    }));
}

}  // namespace
}  // namespace fault_and_cutoff_selection_test
}  // namespace qz::items_test
