// The range edit displays: the range relation as the one edit item, the primary variable's limits
// and span as display items in source order, and the messages of display items that do not resolve.
#include <memory>

#include "tests/items/menus/menus_support.h"

namespace qz::items_test::menus {
namespace range_edit_displays_test {
namespace {

const std::string RangeValues = "Range values|fr|Valeurs échelle|de|Werte Meßspannen|kt|rennzi hanni";
const std::string AnalogRangeValues = "Anlog 1 range vals|de|Me_sp. Stromausg.1|fr|Valeurs échelle mA1";

// The edit item is not a field here, because the loop expects the same one, pv_range_wao, of every
// row.
struct DisplayCase {
    const char16_t* display;
    // Assigned to primary_variable_code before the build. The rows pair 0 with the mass_flow
    // items, 1 with the temp items and 3 with the dens items.
    int16_t pv;
    std::string label;
    // In list order: upper limit, lower limit, span. Empty for pv_range, which shows no display
    // items.
    Strings displayItems;
};

TEST(RangeEditDisplays, EditTheRangeAndShowThePrimaryVariablesLimits) {
    const DisplayCase cases[] = {
        {u"pv_rerange", 0, RangeValues,
         {"mass_flow_upper_sensor_limit variable", "mass_flow_lower_sensor_limit variable",
          "mass_flow_minimum_span variable"}},
        {u"pv_hot_rerange", 0, AnalogRangeValues,
         {"mass_flow_upper_sensor_limit variable", "mass_flow_lower_sensor_limit variable",
          "mass_flow_minimum_span variable"}},
        {u"pv_rerange", 3, RangeValues,
         {"dens_upper_sensor_limit variable", "dens_lower_sensor_limit variable", "dens_minimum_span variable"}},
        {u"pv_hot_rerange", 1, AnalogRangeValues,
         {"temp_upper_sensor_limit variable", "temp_lower_sensor_limit variable", "temp_minimum_span variable"}},
        {u"pv_range", 0, AnalogRangeValues, {}},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(U8(c.display) + " with PV " + std::to_string(c.pv));
        std::unique_ptr<Host> host = MakeMenuHost();
        common_commands::Assign(*host, u"primary_variable_code", c.pv);
        // The second build runs on the same host and must give the same lists. If items were added
        // to the lists of the first build, there would be two edit items and six display items.
        for (int build = 1; build <= 2; ++build) {
            const nlohmann::json display = Build(*host, c.display);
            EXPECT_EQ(display["Label"], c.label);
            EXPECT_EQ(ListOf(display["EditItems"]), Strings{"pv_range_wao write_as_one_relation"});
            EXPECT_EQ(ListOf(display["DisplayItems"]), c.displayItems);
        }
        EXPECT_EQ(host->Messages(), Strings{});
    }
}

struct MessageCase {
    const char* what;
    const char16_t* display;
    Environment environment;
    // In the order they are reported, which is the reverse of displayItems because the last item
    // is made first.
    Strings messages;
    Strings displayItems;
};

TEST(RangeEditDisplays, DisplayItemsThatDoNotResolveAreReportedAndKept) {
    Environment noPv;
    // Only element 2 is left, so the lookup of element 1 fails for all three items. Each item then
    // reports twice, six messages in all, whereas a member missing from an existing element
    // reports once.
    noPv.dynamicVariables = common_commands::Elements{{2, u"temperature_sv"}};
    Environment spanNotVariable;
    // The member still resolves, but to a method, so the expected message is the one for an item
    // that is not a variable.
    spanNotVariable.massFlow = common_commands::Replaced(common_commands::MassFlow(), u"MINIMUM_SPAN", u"do1_stat", ITEM_METHOD);
    Environment noUpperLimit;
    noUpperLimit.massFlow = common_commands::Without(common_commands::MassFlow(), u"UPPER_SENSOR_LIMIT");
    // A failed item keeps its place as "none". In the second row the span fails, so the third
    // place is "none" and the two limits stand before it; in the third row the upper limit fails,
    // so the first place is "none".
    const MessageCase cases[] = {
        {"no element 1", u"pv_rerange", noPv,
         {Nothing("  40, 48"), Nothing("  40, 48"), Nothing("  39, 48"), Nothing("  39, 48"), Nothing("  38, 48"),
          Nothing("  38, 48")},
         {"none", "none", "none"}},
        {"span a method", u"pv_rerange", spanNotVariable, {NotVariables("  40, 48")},
         {"mass_flow_upper_sensor_limit variable", "mass_flow_lower_sensor_limit variable", "none"}},
        {"no upper limit", u"pv_hot_rerange", noUpperLimit, {Nothing("  64, 40")},
         {"none", "mass_flow_lower_sensor_limit variable", "mass_flow_minimum_span variable"}},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Host> host = MakeMenuHost(c.environment);
        const nlohmann::json display = Build(*host, c.display);
        EXPECT_EQ(ListOf(display["DisplayItems"]), c.displayItems);
        EXPECT_EQ(host->Messages(), c.messages);
    }
}

// Items go to the head of their lists, each made after its reference; pv_range sets no display list.
TEST(RangeEditDisplays, ItemsAreInsertedAtTheHeadLastFirst) {
    std::unique_ptr<Host> host = MakeMenuHost();
    // These match the starts of trace lines, so "IDDEditDisplay" also lets through the
    // IDDEditDisplayItem and IDDEditDisplayItemList calls, and "new DDEditDisplayItem" also lets
    // through the creation of the lists.
    const Strings prefixes = {"IDDEditDisplay", "new DDEditDisplayItem", "IDDItemRef.Init", "IDDKernel.ResolveMember"};
    // Starts after the list is created. The empty list is put on the display first, and the item
    // is then added through the list read back from it.
    const Strings edit = {"IDDEditDisplay.EditItems putref <DDEditDisplayItemList>",
                          "IDDItemRef.Init call \"pv_range_wao\", 7",
                          "new DDEditDisplayItem",
                          "IDDEditDisplayItem.Reference putref <DDItemRef>",
                          "IDDEditDisplay.EditItems get",
                          "IDDEditDisplayItemList.Add call <DDEditDisplayItem>, 1, 0"};
    Strings rerange = {"IDDEditDisplay.Label put \"" + RangeValues + "\"", "new DDEditDisplayItemList"};
    rerange.insert(rerange.end(), edit.begin(), edit.end());
    // The display list is created only once the edit item is in place, and it too is put on the
    // display while still empty.
    rerange.insert(rerange.end(), {"new DDEditDisplayItemList", "IDDEditDisplay.DisplayItems putref <DDEditDisplayItemList>"});
    // The reverse of the shown order. Adding the span, then the lower limit, then the upper limit,
    // each at the head, leaves upper, lower, span, as the first test expects.
    for (const char* member : {"MINIMUM_SPAN", "LOWER_SENSOR_LIMIT", "UPPER_SENSOR_LIMIT"})
        rerange.insert(rerange.end(), {"IDDItemRef.Init call \"dynamic_variables\", 8",
                                       "IDDKernel.ResolveMember call <DDCollection>, String \"" + std::string(member) + "\"",
                                       "new DDEditDisplayItem", "IDDEditDisplayItem.Reference putref <DDItemRef>",
                                       "IDDEditDisplay.DisplayItems get",
                                       "IDDEditDisplayItemList.Add call <DDEditDisplayItem>, 1, 0"});
    EXPECT_EQ(Only(Trace(*host, u"pv_rerange"), prefixes), rerange);

    Strings range = {"IDDEditDisplay.Label put \"" + AnalogRangeValues + "\"", "new DDEditDisplayItemList"};
    range.insert(range.end(), edit.begin(), edit.end());
    // The comparison covers the whole filtered trace, so a display list created for pv_range, even
    // an empty one, would fail it.
    EXPECT_EQ(Only(Trace(*host, u"pv_range"), prefixes), range);
}

}  // namespace
}  // namespace range_edit_displays_test
}  // namespace qz::items_test::menus
