// The temperature variables as the frame receives them: attributes, copied unit texts, fixed
// formats whatever the sensor limits, step order, twins, repeated and failing requests.
#include <gtest/gtest.h>

#include "tests/items/process_variable_test_support.h"

namespace qz::items_test {
namespace temperature_variables_test {
namespace {

// Each test requests items by name from a host and then checks one of two results: the attributes
// stored on the entry, or the recorded trace of calls that the request made. Most tests share the
// fixture's host, so a value set or an item built earlier in a test is still there for its later
// requests. The failure tests create hosts of their own, because they count live objects or swap
// in a shortened unit table. The same variables appear in several tables here, so a changed
// builder usually needs its attribute row and its step list changed together.
const std::u16string TempAnalogValueLabel = u"Temp anlog valu|fr|Val ana temp|de|Temp.Analogwert|kt|onndo anarogusyuturyokuti";
// In these label strings the first text carries no tag, and each later text follows its two-letter
// tag between bars. The four labels are held once because a plain variable and its _1 form must
// show the same text.
const std::u16string TempPercentLabel = u"Temp % rnge|fr|% éch temp|de|Temp.% Meßspanne|kt|onndo % rennzi";
const std::u16string TempUrvLabel = u"Temp URV|fr|VHE temp|de|Meßende Temp.|kt|onndo .b.URV.e.";
const std::u16string TempLrvLabel = u"Temp LRV|fr|VBE temp|de|Meßanfang Temp.|kt|onndo .b.LRV.e.";

// All 18 names, walked by the format test and the repeated-request test. A name missing here
// escapes both of them even if it has a row in the attribute and step tables, which are separate
// lists.
const char16_t* const kTemperatureVariables[] = {
    u"temp_digital_units", u"temp_digital_value", u"temp_analog_value", u"temp_analog_upper_limit",
    u"temp_analog_lower_limit", u"temp_additional_analog_damping", u"temp_percent_range", u"temp_upper_range_value",
    u"temp_lower_range_value", u"temp_analog_value_1", u"temp_additional_analog_damping_1", u"temp_percent_range_1",
    u"temp_upper_range_value_1", u"temp_lower_range_value_1", u"temp_upper_sensor_limit", u"temp_digital_damping",
    u"temp_lower_sensor_limit", u"temp_minimum_span"};

using TemperatureVariables = FamilyTest;

// One row states the full expected result for one variable, so plain and _1 rows are spelled out
// separately even where they agree.
TEST_F(TemperatureVariables, AttributesOfEachVariable) {
    const int F = TYPE_FLOAT;
    // The flag after the classes is true for variables whose step lists end in ReadWriteSteps and
    // false for those ending in ReadOnlySteps. The two strings are the display and edit formats.
    // An edit format of "%G" marks a float whose builder has no Edit step, and that includes the
    // writable temp_analog_value; dampings and range values set the edit format explicitly.
    const VariableRow rows[] = {
        {u"temp_digital_units", UnitHelp, u"Temp unit|fr|Unité temp|de|Einh.Temperatur|kt|onndo tanni", {CLASS_CORRECTION}, true, TYPE_ENUMERATED, 1, "", "", {}},
        {u"temp_digital_value", {}, u"Temp|fr|Température|de|Temp.dig.Wert", {CLASS_INPUT, CLASS_DYNAMIC}, false, F, 0, ".1f", "%G", {}},
        {u"temp_analog_value", {}, TempAnalogValueLabel, {CLASS_ANALOG_OUTPUT, CLASS_DYNAMIC}, true, F, 0, "4.2f", "%G", {}},
        {u"temp_analog_upper_limit", AnalogUpperLimitHelp, AnalogUpperLimitLabel, {CLASS_ANALOG_OUTPUT}, false, F, 0, "4.2f", "%G", {}},
        {u"temp_analog_lower_limit", AnalogLowerLimitHelp, AnalogLowerLimitLabel, {CLASS_ANALOG_OUTPUT}, false, F, 0, "4.2f", "%G", {}},
        {u"temp_additional_analog_damping", AddedDampingHelp, AddedDampingLabel, {CLASS_CORRECTION}, true, F, 0, "4.2f", "4.2f", Seconds},
        {u"temp_percent_range", PercentRangeHelp, TempPercentLabel, {CLASS_CORRECTION, CLASS_DYNAMIC}, false, F, 0, "4.2f", "%G", u"%"},
        {u"temp_upper_range_value", UpperRangeValueHelp, TempUrvLabel, {CLASS_CORRECTION}, true, F, 0, ".1f", ".1f", {}},
        {u"temp_lower_range_value", LowerRangeValueHelp, TempLrvLabel, {CLASS_CORRECTION}, true, F, 0, ".1f", ".1f", {}},
        {u"temp_analog_value_1", {}, TempAnalogValueLabel, {CLASS_ANALOG_OUTPUT, CLASS_DYNAMIC}, true, F, 0, "4.2f", "%G", {}},
        {u"temp_additional_analog_damping_1", AddedDampingHelp, AddedDampingLabel, {CLASS_CORRECTION}, true, F, 0, "4.2f", "4.2f", Seconds},
        {u"temp_percent_range_1", PercentRangeHelp, TempPercentLabel, {CLASS_CORRECTION, CLASS_DYNAMIC}, false, F, 0, "4.2f", "%G", u"%"},
        {u"temp_upper_range_value_1", UpperRangeValueHelp, TempUrvLabel, {CLASS_CORRECTION}, true, F, 0, ".1f", ".1f", {}},
        {u"temp_lower_range_value_1", LowerRangeValueHelp, TempLrvLabel, {CLASS_CORRECTION}, true, F, 0, ".1f", ".1f", {}},
        {u"temp_upper_sensor_limit", UpperSensorLimitHelp, u"Temp URL|fr|LHE temp|de|Max.Meßsp.Temp.|kt|onndo .b.URL.e.", {CLASS_INPUT}, false, F, 0, "8.2f", "%G", {}},
        {u"temp_digital_damping", DampingHelp, u"Temp damp|fr|Amort temp|de|Dämpfgswert Temp|kt|onndo dannpinngu", {CLASS_CORRECTION}, true, F, 0, "4.2f", "4.2f", Seconds},
        {u"temp_lower_sensor_limit", LowerSensorLimitHelp, u"Temp LRL|fr|LBE temp|de|Min.Meßsp.Temp.|kt|onndo .b.LRL.e.", {CLASS_INPUT}, false, F, 0, "8.2f", "%G", {}},
        {u"temp_minimum_span", MinimumSpanHelp, u"Temp min span|fr|EMR mini temp|de|Temp.min.Meßsp.|kt|onndo saisyou supann", {CLASS_INPUT}, false, F, 0, "8.2f", "%G", {}},
    };
    for (const VariableRow& row : rows) {
        SCOPED_TRACE(U8(row.name));
        Dirty(row.name);
        nlohmann::json a = Build(host, row.name);
        ExpectRow(a, row);
        EXPECT_FALSE(a.contains("Validity"));
        // Both sides are booleans, so this demands the list on temp_digital_units and also forbids
        // it on the other 17 rows. The string view makes the comparison go by text and not by
        // pointer.
        EXPECT_EQ(a.contains("PostEditActions"), std::u16string_view(row.name) == u"temp_digital_units");
    }
}

TEST_F(TemperatureVariables, UnitEntriesCopiedFromTheUnitTable) {
    nlohmann::json a = Build(host, u"temp_digital_units");
    // The bound is the highest unit code, not the number of entries: codes 32 to 35 give four
    // entries and a bound of 35.
    EXPECT_EQ(a["TypeInfo"]["EnumUpperBound"], 35);
    auto stored = Indexed(a["TypeInfo"]["EnumEntry"]);
    ASSERT_EQ(stored.size(), 4u);
    for (size_t i = 0; i < stored.size(); ++i) {
        // Entries are stored under their unit code, not from zero, so position 0 must carry key 32
        // and position 3 key 35. The same code must also appear as the entry's Value.
        const int code = 32 + int(i);
        EXPECT_EQ(stored[i].first, code);
        EXPECT_EQ(stored[i].second["Value"], code);
        // The expected text is read from the same host's units_code table, so a change of wording
        // in the table does not break this test.
        EXPECT_EQ(stored[i].second["Description"], TableEntryTexts(host, u"units_code", code).first);
        EXPECT_EQ(stored[i].second["Help"], "") << "the table's help is not copied";
    }
    nlohmann::json list = a["PostEditActions"];
    ASSERT_EQ(list["elements"].size(), 1u);
    EXPECT_EQ(list["elements"][0]["Name"], "must_send_units");
    EXPECT_EQ(list["elements"][0]["Kind"], ITEM_METHOD);
}

// No temperature builder reads a current value: the formats stay whatever the limits hold.
TEST_F(TemperatureVariables, FormatsAreFixedWhateverTheSensorLimits) {
    // The reference type information is taken before any limit is changed, in the order of
    // kTemperatureVariables, so first[i] belongs to name i in the loops below.
    std::vector<nlohmann::json> first;
    for (const char16_t* name : kTemperatureVariables) first.push_back(Build(host, name)["TypeInfo"]);
    // The limits differ in variant type, size and sign, so a format derived from a limit would
    // have to change for at least one of them if it followed magnitude.
    for (const Variant& limit : {Variant::I4(50000), Variant::R8(0.5), Variant::I2(-3)}) {
        Set(u"mass_flow_upper_sensor_limit", limit);
        Set(u"temp_upper_sensor_limit", limit);
        for (size_t i = 0; i < std::size(kTemperatureVariables); ++i) {
            const char16_t* name = kTemperatureVariables[i];
            SCOPED_TRACE(U8(name));
            // The trace is taken first because it makes the request; the dump in the next check
            // then reads what that request stored.
            std::vector<std::string> trace = Trace(host, name);
            EXPECT_EQ(host.Dump(*host.FindEntry(name))["attributes"]["TypeInfo"], first[i]);
            for (const std::string& line : Only(trace, {"IDDItemRef.Init"}))
                EXPECT_TRUE(line.starts_with("IDDItemRef.Init call \"units_code\"") || line.starts_with("IDDItemRef.Init call \"must_send_units\"")) << line;
            // The check above limits which items may be referenced at all; this one also rules out
            // reading a current value through such a reference.
            EXPECT_TRUE(Only(trace, {"IDDVariable.Value"}).empty());
        }
    }
}

TEST_F(TemperatureVariables, StepOrderOfEachItemBlock) {
    // Wraps a single step in a vector so that Join can splice it between the longer step lists.
    const auto display = [](std::string f) { return std::vector<std::string>{"Display " + f}; };
    const auto edit = [](std::string f) { return std::vector<std::string>{"Edit " + f}; };
    // No Help step comes first here, matching the empty help in the attribute row of
    // temp_analog_value. CLASS_DYNAMIC is listed before CLASS_ANALOG_OUTPUT, the reverse of that
    // row, because this list follows the order of the calls.
    const std::vector<std::string> analogValue = Join({ClassSteps({CLASS_DYNAMIC, CLASS_ANALOG_OUTPUT}), {"Label"}, FloatSteps, display("4.2f"), ReadWriteSteps});
    const std::vector<std::string> endpoint = Join({{"Help"}, ClassSteps({CLASS_ANALOG_OUTPUT}), {"Label"}, FloatSteps, display("4.2f"), ReadOnlySteps});
    const std::vector<std::string> damping = Join({{"Help"}, ClassSteps({CLASS_CORRECTION}), {"Unit s|kt|.b.s.e.", "Label"}, FloatSteps, display("4.2f"), edit("4.2f"), ReadWriteSteps});
    // The constant unit follows the classes, unlike mass flow's percent of range.
    const std::vector<std::string> percent = Join({{"Help"}, ClassSteps({CLASS_CORRECTION, CLASS_DYNAMIC}), {"Unit %", "Label"}, FloatSteps, display("4.2f"), ReadOnlySteps});
    const std::vector<std::string> range = Join({{"Help"}, ClassSteps({CLASS_CORRECTION}), {"Label"}, FloatSteps, display(".1f"), edit(".1f"), ReadWriteSteps});
    const std::vector<std::string> sensor = Join({{"Help"}, ClassSteps({CLASS_INPUT}), {"Label"}, FloatSteps, display("8.2f"), ReadOnlySteps});
    // For temp_digital_units the bound is set before the entries are copied and the post-edit list
    // comes last. A request that fails while copying therefore leaves the bound in place and no
    // post-edit actions, which the missing-entry test relies on.
    const std::pair<const char16_t*, std::vector<std::string>> rows[] = {
        {u"temp_digital_units", Join({{"Help"}, ClassSteps({CLASS_CORRECTION}), {"Label", "TypeCode 4", "Size 1", "Bound 35"},
                                      CopiedUnitSteps({32, 33, 34, 35}), ReadWriteSteps, {"Ref must_send_units", "PostEdit"}})},
        {u"temp_digital_value", Join({ClassSteps({CLASS_DYNAMIC, CLASS_INPUT}), {"Label"}, FloatSteps, display(".1f"), ReadOnlySteps})},
        {u"temp_analog_value", analogValue},
        {u"temp_analog_upper_limit", endpoint},
        {u"temp_analog_lower_limit", endpoint},
        {u"temp_additional_analog_damping", damping},
        {u"temp_percent_range", percent},
        {u"temp_upper_range_value", range},
        {u"temp_lower_range_value", range},
        {u"temp_analog_value_1", analogValue},
        {u"temp_additional_analog_damping_1", damping},
        {u"temp_percent_range_1", percent},
        {u"temp_upper_range_value_1", range},
        {u"temp_lower_range_value_1", range},
        {u"temp_upper_sensor_limit", sensor},
        {u"temp_digital_damping", damping},
        {u"temp_lower_sensor_limit", sensor},
        {u"temp_minimum_span", sensor},
    };
    for (const auto& [name, expected] : rows) {
        SCOPED_TRACE(U8(name));
        // The whole lists are compared, so an extra, missing or swapped step fails even when the
        // final attributes would be the same.
        EXPECT_EQ(Steps(Trace(host, name)), expected);
    }
}

TEST_F(TemperatureVariables, UnitEntryStepsResolveTheTableAnewForEachCode) {
    std::vector<std::string> trace = Trace(host, u"temp_digital_units");
    auto first = std::find(trace.begin(), trace.end(), "new DDEnumEntry");
    ASSERT_NE(first, trace.end());
    // Seventeen lines cover the 14 calls for code 32 and the first three for code 33. The second
    // "new DDItemRef" at the end is the point: the table reference is created again for the next
    // code and not kept from the previous one.
    EXPECT_EQ(std::vector<std::string>(first, first + 17),
              (std::vector<std::string>{
                  "new DDEnumEntry", "IDDEnumEntry.Value put 32", "new DDItemRef", "IDDItemRef.Init call \"units_code\", 0",
                  "IDDKernel.ResolveVariable call <DDItemRef>", "IDDVariable.Item get", "IDDItem.Variable get",
                  "IDDVariable.TypeInfo get", "IDDVarType.EnumEntry get 32", "IDDEnumEntry.Description get",
                  "IDDEnumEntry.Description put " + nlohmann::json(TableEntryTexts(host, u"units_code", 32).first).dump(), "IDDEnumEntry.Help put \"\"",
                  "IDDVariable.TypeInfo get", "IDDVarType.EnumEntry put 32, <DDEnumEntry>",
                  "new DDEnumEntry", "IDDEnumEntry.Value put 33", "new DDItemRef",
              }));
}

// These five pairs cover every _1 name in kTemperatureVariables; the other eight variables have no
// second form.
TEST_F(TemperatureVariables, TwinsMakeTheCallsOfTheirPlainForms) {
    ExpectTwinsAlike(host, {{u"temp_analog_value", u"temp_analog_value_1"},
                            {u"temp_additional_analog_damping", u"temp_additional_analog_damping_1"},
                            {u"temp_percent_range", u"temp_percent_range_1"},
                            {u"temp_upper_range_value", u"temp_upper_range_value_1"},
                            {u"temp_lower_range_value", u"temp_lower_range_value_1"}});
}

TEST_F(TemperatureVariables, AskingTwiceGivesTheSameObject) {
    for (const char16_t* name : kTemperatureVariables) ExpectAskingTwiceAlike(host, {name});
}

// The nine names include at least one variable from each distinct step list above, so every kind
// of builder meets failing calls without repeating the twins.
TEST(TemperatureFaults, EveryFailingCallEndsTheRequestWithItsError) {
    // Taken before the host exists and compared after the inner block has destroyed it, so objects
    // the host itself holds are not counted as leaks. Comparing with a baseline also keeps objects
    // that were alive earlier out of the result.
    const long baseline = LedgerTotal();
    {
        Host host(Host::DefaultLibraryPath());
        PrepareFamilyHost(host);
        ExpectEveryFailureReachesTheFrame(host, {u"temp_digital_units", u"temp_digital_value", u"temp_analog_value",
                                                 u"temp_analog_upper_limit", u"temp_additional_analog_damping",
                                                 u"temp_percent_range", u"temp_upper_range_value", u"temp_digital_damping",
                                                 u"temp_minimum_span"});
    }
    EXPECT_EQ(LedgerTotal(), baseline) << "objects leaked";
}

// Uses a separate host whose units_code table lacks one code in the middle of the range, so the
// copy loop succeeds twice before it fails.
TEST_F(TemperatureVariables, MissingUnitEntryEndsTheRequestKeepingEarlierEntries) {
    Host other(Host::DefaultLibraryPath());
    other.RegisterAll();
    // Code 34 is left out while 35 is present. Codes 32 and 33 are copied, the lookup of 34 fails,
    // and 35 is never reached; a builder that skipped the gap would store three entries.
    StandInTable(other, u"units_code", {{32, UnitText(32), u""}, {33, UnitText(33), u""}, {35, UnitText(35), u""}});
    Entry& e = *other.FindEntry(u"temp_digital_units", ITEM_VARIABLE);
    try {
        other.Compute(e);
        ADD_FAILURE() << "the request must fail";
    } catch (const ComError& err) {
        EXPECT_EQ(err.Info().number, CTL_E_OBJECTNOTSET);
    }
    // The entry is dumped after the failure to show that nothing is rolled back: attributes set
    // before the error stay on it.
    nlohmann::json a = other.Dump(e)["attributes"];
    auto stored = Indexed(a["TypeInfo"]["EnumEntry"]);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1].first, 33);
    // Still 35 although only two entries exist, because the bound is set before the first entry is
    // copied.
    EXPECT_EQ(a["TypeInfo"]["EnumUpperBound"], 35);
    EXPECT_FALSE(a.contains("PostEditActions"));
}

}  // namespace
}  // namespace temperature_variables_test
}  // namespace qz::items_test
