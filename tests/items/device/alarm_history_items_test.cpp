// The alarm-log history indexes, the history index and array, and the status changes 0-24 as the
// frame receives them: attributes, step order, index values and failing requests.
#include <gtest/gtest.h>

#include "tests/items/process_variable_test_support.h"

namespace qz::items_test {
namespace alarm_history_items_test {
namespace {

// Expected on the fifty entries, on history_information and on history_index alike. The blank
// before "|fr|" belongs to the text, so trimming it would fail all three.
const std::string kHistoryLabel = "Alarm Log History Index|de|Alarmprotokoll Historie Index |fr|Index historique alarmes";
const std::string kStatusLabel = "Status Change|de|Statusänderung|fr|Changement d'état";
// The apostrophe in the French section is the typographic one, while kStatusLabel uses the
// straight one; the comparison is byte for byte, so they are not interchangeable.
const std::string kStatusHelp = "The change in the status|de|Änderung des Status|fr|Indique le changement d’état";

class AlarmHistoryItems : public ::testing::Test {
protected:
    void SetUp() override { host.RegisterAll(); }
    Host host{Host::DefaultLibraryPath()};
};

// Numbered("history_", 7) gives u"history_7", without leading zeros, as the item names have it.
std::u16string Numbered(const char* prefix, int n) { return FromUtf8(prefix + std::to_string(n)); }

TEST_F(AlarmHistoryItems, HistoryIndexesOfTheFiftyEntries) {
    for (int n = 0; n < 50; ++n) {
        const std::u16string name = Numbered("history_", n);
        SCOPED_TRACE(U8(name));
        // Runs before the build, so that the class set and handling checks below also show which
        // members the build turns off, not just which it turns on.
        PresetAllTrue(host, name);
        nlohmann::json a = Build(host, name);
        EXPECT_EQ(a["Label"], kHistoryLabel);
        EXPECT_FALSE(a.contains("Help"));
        EXPECT_EQ(TrueMembers(a["ClassSet"]["Member"]), std::vector<int>{CLASS_DEVICE});
        EXPECT_EQ(TrueMembers(a["Handling"]), std::vector<int>{HANDLING_READ});
        const nlohmann::json& t = a["TypeInfo"];
        EXPECT_EQ(t["TypeCode"], TYPE_UNSIGNED_INTEGER);
        EXPECT_EQ(t["Size"], 1);
        EXPECT_EQ(t["DisplayFormat"], "%G");
        EXPECT_EQ(t["EditFormat"], "%G");
        // Comparing the parsed object checks the value's type and its index as well as the number.
        // The limits 0 and 49 are the first and last index of the fifty entries.
        EXPECT_EQ(t["MinValue"], nlohmann::json::parse(R"([{"index": 0, "value": {"type": "Integer", "value": 0}}])"));
        EXPECT_EQ(t["MaxValue"], nlohmann::json::parse(R"([{"index": 0, "value": {"type": "Integer", "value": 49}}])")) << "49 on every entry";
    }
    EXPECT_EQ(Steps(Trace(host, u"history_49")),
              Join({ClassSteps({CLASS_DEVICE}), {"Label", "TypeCode 3", "Size 1", "Display %G", "Edit %G"}, ReadOnlySteps}));
    // The steps above do not list the limits, so their calls are picked from the trace separately:
    // one put each, minimum first.
    const std::vector<std::string> limits = Only(Trace(host, u"history_0"), {"IDDVarType.MinValue", "IDDVarType.MaxValue"});
    EXPECT_EQ(limits, (std::vector<std::string>{"IDDVarType.MinValue put 0, Integer 0", "IDDVarType.MaxValue put 0, Integer 49"}));
}

TEST_F(AlarmHistoryItems, StatusChangesOfEntries0To24) {
    for (int n = 0; n < 25; ++n) {
        const std::u16string name = Numbered("Status_Change_", n);
        SCOPED_TRACE(U8(name));
        PresetAllTrue(host, name);
        nlohmann::json a = Build(host, name);
        EXPECT_EQ(a["Label"], kStatusLabel);
        EXPECT_EQ(a["Help"], kStatusHelp);
        EXPECT_EQ(TrueMembers(a["ClassSet"]["Member"]), std::vector<int>{CLASS_DEVICE});
        EXPECT_EQ(TrueMembers(a["Handling"]), std::vector<int>{HANDLING_READ});
        const nlohmann::json& t = a["TypeInfo"];
        EXPECT_EQ(t["TypeCode"], TYPE_ENUMERATED);
        EXPECT_EQ(t["Size"], 1);
        // The bound is the highest value, which here equals the number of entries because the
        // values are 1 and 2, with no entry for 0.
        EXPECT_EQ(t["EnumUpperBound"], 2);
        EXPECT_FALSE(t.contains("DisplayFormat"));
        auto entries = Indexed(t["EnumEntry"]);
        // Stops the test before entries[0] and entries[1] are read from a shorter list.
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].first, 1);
        EXPECT_EQ(entries[0].second["Description"], "Posted|de|Gesetzt|fr|Apparue");
        EXPECT_EQ(entries[1].first, 2);
        EXPECT_EQ(entries[1].second["Description"], "Cleared|de|Gelöscht|fr|Terminée");
        for (const auto& [value, e] : entries) EXPECT_EQ(e["Help"], "");
    }
    // The label is written before the help here, whereas alarm_integer writes its help first of
    // all.
    EXPECT_EQ(Steps(Trace(host, u"Status_Change_24")),
              Join({ClassSteps({CLASS_DEVICE}), {"Label", "Help", "TypeCode 4", "Size 1", "Bound 2", "Entry 1", "Entry 2"}, ReadOnlySteps}));
}

TEST_F(AlarmHistoryItems, HistoryArrayAndIndex) {
    // The second pass shows that neither the array's list nor the index values grow: an appended
    // list would hold 100 elements.
    for (int pass = 0; pass < 2; ++pass) {
        nlohmann::json array = Build(host, u"history_information");
        EXPECT_EQ(array["Label"], kHistoryLabel);
        const nlohmann::json& elements = array["Elements"]["elements"];
        ASSERT_EQ(elements.size(), 50u) << "a new list at each build";
        for (int n = 0; n < 50; ++n) {
            EXPECT_EQ(elements[size_t(n)]["Index"], n);
            EXPECT_EQ(elements[size_t(n)]["Reference"]["Name"], "history_" + std::to_string(n));
            EXPECT_EQ(elements[size_t(n)]["Reference"]["Kind"], ITEM_VARIABLE);
            EXPECT_EQ(elements[size_t(n)]["Description"], "");
            EXPECT_EQ(elements[size_t(n)]["Help"], "");
        }
        PresetAllTrue(host, u"history_index");
        nlohmann::json index = Build(host, u"history_index");
        EXPECT_EQ(index["Label"], kHistoryLabel);
        EXPECT_FALSE(index.contains("Help"));
        // The index is of the local class, while the history_ entries it selects are of the device
        // class.
        EXPECT_EQ(TrueMembers(index["ClassSet"]["Member"]), std::vector<int>{CLASS_LOCAL});
        EXPECT_EQ(TrueMembers(index["Handling"]), std::vector<int>{HANDLING_READ}) << "read only";
        EXPECT_EQ(index["TypeInfo"]["TypeCode"], TYPE_INDEX);
        const nlohmann::json& values = index["TypeInfo"]["IndexValues"]["Values"];
        ASSERT_EQ(values.size(), 50u);
        // The position, the value and the number in the referenced name agree: value 7 selects
        // element 7, which refers to history_7.
        for (int n = 0; n < 50; ++n) EXPECT_EQ(values[size_t(n)]["value"], (nlohmann::json{{"type", "Integer"}, {"value", n}}));
    }
    // Here the label precedes the class set, the reverse of the order for the entries themselves,
    // and the reference to the array comes before the handling steps.
    EXPECT_EQ(Steps(Trace(host, u"history_index")),
              Join({{"Label"}, ClassSteps({CLASS_LOCAL}), {"TypeCode 6", "Size 1", "Ref history_information"}, ReadOnlySteps}));
    EXPECT_TRUE(host.Messages().empty());
}

// The index values follow the array the frame resolves: an empty one leaves none.
TEST_F(AlarmHistoryItems, IndexValuesFollowTheResolvedArray) {
    StandInArray(host, u"history_information", {});
    nlohmann::json index = Build(host, u"history_index");
    // The default treats a missing list like an empty one, so the check holds whichever way the
    // build leaves no values.
    EXPECT_TRUE(index["TypeInfo"]["IndexValues"].value("Values", nlohmann::json::array()).empty());
    EXPECT_EQ(TrueMembers(index["Handling"]), std::vector<int>{HANDLING_READ});
}

TEST_F(AlarmHistoryItems, EveryFailureReachesTheFrame) {
    ExpectEveryFailureReachesTheFrame(host, {u"history_0", u"history_index", u"Status_Change_7"});
    // The array is passed by its entry, looked up under ITEM_ARRAY; the variables above go by
    // name. The lookup must succeed, since its result is dereferenced at once.
    ExpectEveryFailureReachesTheFrame(host, *host.FindEntry(u"history_information", ITEM_ARRAY));
}

}  // namespace
}  // namespace alarm_history_items_test
}  // namespace qz::items_test
