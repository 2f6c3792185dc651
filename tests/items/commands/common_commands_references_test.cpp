// The run-time references of the common-practice commands: the messages of references that do not
// resolve, the order of the frame calls that resolve them, and failures of frame calls.
#include <algorithm>
#include <functional>

#include "platform/object.h"
#include "tests/items/common_commands_support.h"

namespace qz::items_test::common_commands {
namespace common_commands_references_test {
namespace {

using Strings = std::vector<std::string>;

// The same string n times.
Strings Times(int n, const std::string& s) { return Strings(size_t(n), s); }
// The lists joined.
Strings Join(std::initializer_list<Strings> parts) {
    // Order and duplicates both survive, which the message lists depend on: joining Times(2, A)
    // with Times(2, B) gives A, A, B, B, and a vector comparison against the log then checks count
    // and sequence together.
    Strings out;
    for (const Strings& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// One row of the table below: a command built in an altered environment, with everything it should
// log and the items it should still contain. The lists are compared whole, so an extra, absent or
// reordered entry fails the row.
struct MessageCase {
    // Label for the trace output; the rows share the same assertions, so this is what tells a
    // failing row from the others.
    const char* what;
    const char16_t* command;
    Environment environment;
    // Held by value, so each row has its own environment and no row sees another's changes.
    Strings messages;
    // An item whose reference did not resolve is listed as "none", followed by the qualifiers it
    // kept, as in "none INFO".
    Strings request;
    Strings reply;
};

// dynamic_variables without an element 1.
Environment NoPvElement() {
    // Starts from the defaults, so everything except the dynamic variables still resolves.
    Environment e;
    // The assignment replaces the whole element list. The array itself still resolves and only the
    // lookup of element 1 fails, which is the path the PV commands take with their fixed index 1.
    e.dynamicVariables = Elements{{2, u"temperature_sv"}};
    return e;
}
// The mass flow collection with odd members.
Environment MassFlowMembers(Members members) {
    // Both kinds of bad member come through here: one replaced by a collection, which gives "must
    // evaluate to variable", and one left out, which gives "evaluates to Nothing".
    Environment e;
    e.massFlow = std::move(members);
    return e;
}

// Runs each row on a fresh host and checks three things: the log, the items of both lists, and
// that the rest of the command was still built. An unresolved reference is thus a logged condition
// and not an error that ends the build.
TEST(CommonCommandsReferences, UnresolvedReferencesWriteTheirMessagesAndKeepTheItem) {
    // Shared starting point of the rows. It is const, so each With call yields an altered
    // environment and leaves the defaults as they are for the next row.
    const Environment base;
    // Messages stand in build order: the request before the reply, and within a list the last item
    // first. For write_pv_range_values without a PV element that is 162,132, then 162, 90, then
    // 162, 48, followed by the same columns of 168. The number of messages depends on where
    // resolution stops: a missing array element is logged twice per reference, while a missing
    // member, or a member that is not a variable, is logged once. So three references in each list
    // give 12 messages there, but a total without an analog value gives only one for each list.
    const MessageCase cases[] = {
        {"slot 4 names no device variable", u"read_transmitter_variables",
         base.With(u"transmitter_variable_code_4", Variant::I2(8)),
         {"00\\\\03\\\\0701\\\\COMMON7.DDL: 105, 76: reference evaluates to Nothing",
          "00\\\\03\\\\0701\\\\COMMON7.DDL: 105, 76: reference evaluates to Nothing",
          "00\\\\03\\\\0701\\\\COMMON7.DDL: 104, 76: reference evaluates to Nothing",
          "00\\\\03\\\\0701\\\\COMMON7.DDL: 104, 76: reference evaluates to Nothing"},
         {"transmitter_variable_code_1 INFO INDEX", "transmitter_variable_code_2 INFO INDEX",
          "transmitter_variable_code_3 INFO INDEX", "transmitter_variable_code_4 INFO INDEX"},
         Reply({"transmitter_variable_code_1", "mass_flow_digital_units", "mass_flow_digital_value",
                "transmitter_variable_code_2", "temp_digital_units", "temp_digital_value",
                "transmitter_variable_code_3", "mtot_digital_units", "mtot_digital_value",
                "transmitter_variable_code_4", "none", "none"})},
        {"slot 1 names no device variable", u"read_transmitter_variables",
         base.With(u"transmitter_variable_code_1", Variant::I2(54)),
         Join({Times(2, Nothing("  96, 76")), Times(2, Nothing("  95, 76"))}),
         {"transmitter_variable_code_1 INFO INDEX", "transmitter_variable_code_2 INFO INDEX",
          "transmitter_variable_code_3 INFO INDEX", "transmitter_variable_code_4 INFO INDEX"},
         Reply({"transmitter_variable_code_1", "none", "none", "transmitter_variable_code_2", "temp_digital_units",
                "temp_digital_value", "transmitter_variable_code_3", "mtot_digital_units", "mtot_digital_value",
                "transmitter_variable_code_4", "mass_flow_digital_units", "mass_flow_digital_value"})},
        {"no PV element, damping", u"write_pv_damping_value", NoPvElement(),
         Join({Times(2, Nothing(" 130, 48")), Times(2, Nothing(" 135, 78"))}), {"none"}, Reply({"none"})},
        {"no PV element, range", u"write_pv_range_values", NoPvElement(),
         {"00\\\\03\\\\0701\\\\COMMON7.DDL: 162,132: reference evaluates to Nothing",
          "00\\\\03\\\\0701\\\\COMMON7.DDL: 162,132: reference evaluates to Nothing",
          "00\\\\03\\\\0701\\\\COMMON7.DDL: 162, 90: reference evaluates to Nothing",
          "00\\\\03\\\\0701\\\\COMMON7.DDL: 162, 90: reference evaluates to Nothing",
          "00\\\\03\\\\0701\\\\COMMON7.DDL: 162, 48: reference evaluates to Nothing",
          "00\\\\03\\\\0701\\\\COMMON7.DDL: 162, 48: reference evaluates to Nothing",
          "00\\\\03\\\\0701\\\\COMMON7.DDL: 168,132: reference evaluates to Nothing",
          "00\\\\03\\\\0701\\\\COMMON7.DDL: 168,132: reference evaluates to Nothing",
          "00\\\\03\\\\0701\\\\COMMON7.DDL: 168, 90: reference evaluates to Nothing",
          "00\\\\03\\\\0701\\\\COMMON7.DDL: 168, 90: reference evaluates to Nothing",
          "00\\\\03\\\\0701\\\\COMMON7.DDL: 168, 48: reference evaluates to Nothing",
          "00\\\\03\\\\0701\\\\COMMON7.DDL: 168, 48: reference evaluates to Nothing"},
         {"none INFO", "none", "none"}, Reply({"none INFO", "none", "none"})},
        {"no PV element, fixed current", u"enter_exit_fixed_pv_current_mode", NoPvElement(),
         Join({Times(2, Nothing(" 331, 48")), Times(2, Nothing(" 335, 78"))}), {"none"}, Reply({"none"})},
        {"PV is a total, without an analog value", u"enter_exit_fixed_pv_current_mode",
         base.With(u"primary_variable_code", Variant::I2(2)), {Nothing(" 331, 48"), Nothing(" 335, 78")}, {"none"},
         Reply({"none"})},
        {"PV units not a variable", u"write_pv_units",
         MassFlowMembers(Replaced(MassFlow(), u"DIGITAL_UNITS", u"mass_total", ITEM_COLLECTION)),
         {NotVariable(" 440, 48"), "00\\\\03\\\\0701\\\\COMMON7.DDL: 445, 78: reference must evaluate to variable"},
         {"none"}, Reply({"none"})},
        {"no PV element, zero trim", u"trim_pv_current_dac_zero", NoPvElement(),
         Join({Times(2, "00\\\\03\\\\0701\\\\COMMON7.DDL: 470, 48: reference evaluates to Nothing"),
               Times(2, Nothing(" 475, 78"))}),
         {"none"}, Reply({"none"})},
        {"no PV element, gain trim", u"trim_pv_current_dac_gain", NoPvElement(),
         Join({Times(2, Nothing(" 503, 48")), Times(2, Nothing(" 508, 78"))}), {"none"}, Reply({"none"})},
        {"serial number not a variable", u"write_pv_sensor_serial_number",
         MassFlowMembers(Replaced(MassFlow(), u"SENSOR_SERIAL_NUMBER", u"mass_total", ITEM_COLLECTION)),
         {NotVariable("1215, 48"), "00\\\\03\\\\0701\\\\COMMON7.DDL:1220, 78: reference must evaluate to variable"},
         {"none"}, Reply({"none"})},
        {"code 8 names no device variable, units", u"write_transmitter_variable_units",
         base.With(u"transmitter_variable_code", Variant::I2(8)),
         Join({Times(2, Nothing("1425, 74")), Times(2, Nothing("1431, 74"))}),
         {"transmitter_variable_code INFO INDEX", "none"}, Reply({"transmitter_variable_code INFO INDEX", "none"})},
        {"code 8 names no device variable, information", u"read_transmitter_variable_information",
         base.With(u"transmitter_variable_code", Variant::I2(8)),
         Join({Times(2, Nothing("1468, 74")), Times(2, Nothing("1467, 74")), Times(2, Nothing("1466, 74")),
               Times(2, Nothing("1465, 74")), Times(2, Nothing("1464, 74")),
               Times(2, "00\\\\03\\\\0701\\\\COMMON7.DDL:1463, 74: reference evaluates to Nothing")}),
         {"transmitter_variable_code INFO INDEX"},
         Reply({"transmitter_variable_code", "none", "none", "none", "none", "none", "none"})},
        {"code 8 names no device variable, damping", u"write_transmitter_variable_damping_value",
         base.With(u"transmitter_variable_code", Variant::I2(8)),
         Join({Times(2, Nothing("1493, 74")), Times(2, Nothing("1499, 74"))}),
         {"transmitter_variable_code INFO INDEX", "none"}, Reply({"transmitter_variable_code INFO INDEX", "none"})},
        {"damping of code 0 not a variable", u"write_transmitter_variable_damping_value",
         MassFlowMembers(Replaced(MassFlow(), u"DAMPING_VALUE", u"mass_total", ITEM_COLLECTION)),
         {NotVariable("1493, 74"), NotVariable("1499, 74")},
         {"transmitter_variable_code INFO INDEX", "none"}, Reply({"transmitter_variable_code INFO INDEX", "none"})},
        {"output 0 names no element, value", u"read_analog_output_and_percent_of_range",
         base.With(u"analog_output_code", Variant::I2(0)),
         Join({Times(2, Nothing("1744, 63")), Times(2, Nothing("1743, 63")), Times(2, Nothing("1742, 63"))}),
         {"analog_output_code INFO INDEX"}, Reply({"analog_output_code", "none", "none", "none"})},
        {"output 0 names no element, information", u"read_analog_output_information",
         base.With(u"analog_output_code", Variant::I2(0)),
         Join({Times(2, Nothing("1904, 63")), Times(2, Nothing("1903, 63")), Times(2, Nothing("1902, 63")),
               Times(2, Nothing("1901, 63")), Times(2, Nothing("1900, 63")), Times(2, Nothing("1899, 63"))}),
         {"analog_output_code INFO INDEX"},
         Reply({"analog_output_code", "none", "none", "none", "none", "none", "none"})},
        {"output 4 carries the QV, a total, information", u"read_analog_output_information",
         base.With(u"analog_output_code", Variant::I2(4)),
         {Nothing("1904, 63"), Nothing("1903, 63"), Nothing("1902, 63"), Nothing("1901, 63"), Nothing("1900, 63"),
          Nothing("1899, 63")},
         {"analog_output_code INFO INDEX"},
         Reply({"analog_output_code", "none", "none", "none", "none", "none", "none"})},
        {"output 0 names no element, damping", u"write_analog_output_analog_damping_value",
         base.With(u"analog_output_code", Variant::I2(0)),
         Join({Times(2, Nothing("1929, 63")), Times(2, Nothing("1935, 63"))}),
         {"analog_output_code INFO INDEX", "none"}, Reply({"analog_output_code INFO INDEX", "none"})},
        {"output 0 names no element, range", u"write_analog_output_range_values",
         base.With(u"analog_output_code", Variant::I2(0)),
         Join({Times(2, Nothing("1966, 63")), Times(2, Nothing("1965, 63")), Times(2, Nothing("1964, 63")),
               Times(2, Nothing("1974, 63")), Times(2, Nothing("1973, 63")), Times(2, Nothing("1972, 63"))}),
         {"analog_output_code INFO INDEX", "none INFO", "none", "none"},
         Reply({"analog_output_code INFO INDEX", "none INFO", "none", "none"})},
        {"output 0 names no element, fixed mode", u"enter_exit_fixed_analog_output_mode",
         base.With(u"analog_output_code", Variant::I2(0)),
         Join({Times(2, Nothing("2008, 63")), Times(2, Nothing("2007, 63")), Times(2, Nothing("2015, 63")),
               Times(2, Nothing("2014, 63"))}),
         {"analog_output_code INFO INDEX", "none", "none"}, Reply({"analog_output_code INFO INDEX", "none", "none"})},
        {"analog value not a variable, zero trim", u"trim_analog_output_zero",
         MassFlowMembers(Replaced(MassFlow(), u"ANALOG_VALUE", u"mass_total", ITEM_COLLECTION)),
         {"00\\\\03\\\\0701\\\\COMMON7.DDL:2046, 63: reference must evaluate to variable",
          "00\\\\03\\\\0701\\\\COMMON7.DDL:2053, 63: reference must evaluate to variable"},
         {"analog_output_code INFO INDEX", "analog_units", "none"},
         Reply({"analog_output_code", "analog_units", "none"})},
        // The value goes to the frame unchanged: a number written as text selects no element.
        {"output number as text, gain trim", u"trim_analog_output_gain",
         base.With(u"analog_output_code", Variant::Str(BStr(u"1"))),
         Join({Times(2, Nothing("2085, 63")), Times(2, Nothing("2084, 63")), Times(2, Nothing("2092, 63")),
               Times(2, Nothing("2091, 63"))}),
         {"analog_output_code INFO INDEX", "none", "none"}, Reply({"analog_output_code", "none", "none"})},
        {"no upper endpoint member", u"read_analog_output_endpoint_values",
         MassFlowMembers(Without(MassFlow(), u"UPPER_ENDPOINT_VALUE")),
         {"00\\\\03\\\\0701\\\\COMMON7.DDL:2162, 63: reference evaluates to Nothing"}, {"analog_output_code INFO INDEX"},
         Reply({"analog_output_code", "analog_units", "none", "mass_flow_analog_lower_limit"})},
        {"output 0 names no element, endpoints", u"read_analog_output_endpoint_values",
         base.With(u"analog_output_code", Variant::I2(0)),
         Join({Times(2, Nothing("2163, 63")), Times(2, Nothing("2162, 63")), Times(2, Nothing("2161, 63"))}),
         {"analog_output_code INFO INDEX"}, Reply({"analog_output_code", "none", "none", "none"})},
    };
    // Default host that supplies the expected response codes. It stays outside the loop because no
    // row alters it.
    auto clean = MakeHost();
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new host for each row keeps the messages of earlier rows out of this row's log.
        auto host = MakeHost(c.environment);
        // The build has to come before the log is read, since resolving the references is what
        // writes the messages.
        nlohmann::json a = Build(*host, c.command);
        EXPECT_EQ(host->Messages(), c.messages);
        nlohmann::json transaction = OnlyTransaction(a);
        // The number of items matters as much as their names: a failed reference leaves an item
        // without a target in its place, so the positions of the items after it do not shift.
        EXPECT_EQ(Items(transaction["Request"]), c.request);
        EXPECT_EQ(Items(transaction["Reply"]), c.reply);
        // In the building order the response codes come after the transaction and its items, so
        // finding them complete shows that the failed references did not cut the build short.
        EXPECT_EQ(a["ResponseCodes"], Build(*clean, c.command)["ResponseCodes"]) << "the build goes on in full";
    }
}

// The frame calls of one data item: from its creation to its insertion into the list.
std::vector<Strings> ItemCalls(const Strings& trace) {
    // Works as a two-state scan: a "new DDDataItem" line opens a group and the list's Add line
    // closes it. Calls outside a group, such as those that create the transaction and its lists,
    // are dropped. Groups come out in creation order, which is not the order of the items in the
    // finished list.
    std::vector<Strings> items;
    bool inItem = false;
    for (const std::string& line : trace) {
        // The group is opened before the line is stored, so the creation call becomes the first
        // entry of its own group.
        if (line == "new DDDataItem") {
            items.emplace_back();
            inItem = true;
        }
        // Storing comes before the closing test below; the other way round, each group would lose
        // its final Add call.
        if (inItem) items.back().push_back(line);
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test. It ignores the arguments, which the tests check separately by comparing
        // the full line.
        if (line.rfind("IDDDataItemList.Add", 0) == 0) inItem = false;
    }
    return items;
}

// The full text of the call that ends an item's group, arguments included. Unlike the prefix in
// ItemCalls, it has to match to the last character.
const std::string kAdd = "IDDDataItemList.Add call <DDDataItem>, 1, 0";

// Pins the interleaving for an index held in a variable: the array is resolved first, then the
// index variable is resolved and its value read, and only then is the element looked up. Reading
// the index up front would produce the same command but a different call sequence, and this test
// would fail.
TEST(CommonCommandsReferences, IndexVariableIsReadBetweenTheArrayAndItsElement) {
    auto host = MakeHost();
    std::vector<Strings> items = ItemCalls(Trace(*host, u"write_transmitter_variable_units"));
    // Two items belong to the request and four to the reply. The assertion ends the test on a
    // mismatch, which keeps the indexing of items below within bounds.
    ASSERT_EQ(items.size(), 6u);
    // The request's units item is built first, then the code with INFO before INDEX.
    EXPECT_EQ(items[0], (Strings{"new DDDataItem",
                                 "IDDDataItem.DataKind put 1",
                                 "new DDItemRef",
                                 "IDDItemRef.Init call \"transmitter_variables\", 8",
                                 "IDDKernel.ResolveArray call <DDItemRef>",
                                 "IDDArray.Item get",
                                 "new DDItemRef",
                                 "IDDItemRef.Init call \"transmitter_variable_code\", 0",
                                 "IDDKernel.ResolveVariable call <DDItemRef>",
                                 "IDDVariable.Value get",
                                 "IDDItem.Array get",
                                 "IDDKernel.ResolveElement call <DDArray>, Integer 0",
                                 "IDDItem.Collection get",
                                 "IDDKernel.ResolveMember call <DDCollection>, String \"DIGITAL_UNITS\"",
                                 "IDDItem.ItemRef get",
                                 "IDDItemRef.Kind get",
                                 "IDDDataItem.Reference putref <DDItemRef>",
                                 "IDDDataItem.Mask put 0",
                                 "IDDTransaction.Request get",
                                 kAdd}));
    // An item named directly needs no lookup: its DDItemRef is attached straight after Init, with
    // no ResolveVariable and no value read. The two qualifier calls appear just for items that
    // carry qualifiers, after the mask and before the list is fetched; the units item above has
    // neither.
    EXPECT_EQ(items[1], (Strings{"new DDDataItem", "IDDDataItem.DataKind put 1", "new DDItemRef",
                                 "IDDItemRef.Init call \"transmitter_variable_code\", 0",
                                 "IDDDataItem.Reference putref <DDItemRef>", "IDDDataItem.Mask put 0",
                                 "IDDDataItem.InfoQualifier put -1", "IDDDataItem.IndexQualifier put -1",
                                 "IDDTransaction.Request get", kAdd}));
    // The reply's units item resolves anew, the value read again.
    Strings replySite = items[0];
    // The request's sequence contains this line once, so the copy differs from it in a single
    // call. Equality with items[2] then shows that the reply repeats the whole resolution,
    // including the second read of transmitter_variable_code, and takes nothing over from the
    // request.
    std::replace(replySite.begin(), replySite.end(), std::string("IDDTransaction.Request get"),
                 std::string("IDDTransaction.Reply get"));
    EXPECT_EQ(items[2], replySite);
}

// Counterpart of the previous test for a constant index: no second DDItemRef, no ResolveVariable
// and no value read stand between the array and its element.
TEST(CommonCommandsReferences, FixedIndexGoesFromTheArrayToItsElementDirectly) {
    auto host = MakeHost();
    std::vector<Strings> items = ItemCalls(Trace(*host, u"write_pv_damping_value"));
    // One item in the request and three in the reply, so the first group is the request's only
    // item.
    ASSERT_EQ(items.size(), 4u);
    // ResolveElement receives Integer 1 directly from the command's definition. From the element
    // onwards the steps are the same as with an index variable: collection, member, its reference,
    // and the check of its kind before the reference is attached.
    EXPECT_EQ(items[0], (Strings{"new DDDataItem",
                                 "IDDDataItem.DataKind put 1",
                                 "new DDItemRef",
                                 "IDDItemRef.Init call \"dynamic_variables\", 8",
                                 "IDDKernel.ResolveArray call <DDItemRef>",
                                 "IDDArray.Item get",
                                 "IDDItem.Array get",
                                 "IDDKernel.ResolveElement call <DDArray>, Integer 1",
                                 "IDDItem.Collection get",
                                 "IDDKernel.ResolveMember call <DDCollection>, String \"DAMPING_VALUE\"",
                                 "IDDItem.ItemRef get",
                                 "IDDItemRef.Kind get",
                                 "IDDDataItem.Reference putref <DDItemRef>",
                                 "IDDDataItem.Mask put 0",
                                 "IDDTransaction.Request get",
                                 kAdd}));
}

// Shows where a failed lookup leaves the normal path. After ResolveElement finds nothing, the
// collection, member and kind calls are skipped, the message is logged, and the item is still
// finished and added with an empty reference.
TEST(CommonCommandsReferences, AMissingElementWritesTwiceAndTheItemKeepsItsQualifier) {
    // The index variable itself resolves and is read normally; its value 0 selects no element, so
    // the failure lies in the element lookup and not in the index.
    auto host = MakeHost(Environment{}.With(u"analog_output_code", Variant::I2(0)));
    std::vector<Strings> items = ItemCalls(Trace(*host, u"write_analog_output_range_values"));
    // Four request items and six reply items. The request is built as the items at 1966, 1965 and
    // 1964 and then the code, so index 2 is the one at 1964, the one shown as "none INFO" in the
    // message table.
    ASSERT_EQ(items.size(), 10u);
    // The trace shows string arguments as quoted and escaped JSON text, so the expected message
    // has to pass through dump() as well. The log is fetched anew for each of the two writes,
    // which is why the getter appears twice below.
    const std::string add = "IDDMessageLog.AddMessage call " + nlohmann::json(Nothing("1964, 63")).dump();
    // Built last to first: the request's range units item is the third.
    EXPECT_EQ(items[2], (Strings{"new DDDataItem",
                                 "IDDDataItem.DataKind put 1",
                                 "new DDItemRef",
                                 "IDDItemRef.Init call \"dynamic_variables\", 8",
                                 "IDDKernel.ResolveArray call <DDItemRef>",
                                 "IDDArray.Item get",
                                 "new DDItemRef",
                                 "IDDItemRef.Init call \"analog_output_code\", 0",
                                 "IDDKernel.ResolveVariable call <DDItemRef>",
                                 "IDDVariable.Value get",
                                 "IDDItem.Array get",
                                 "IDDKernel.ResolveElement call <DDArray>, Integer 0",
                                 "IDDComponentModel.MessageLog get",
                                 add,
                                 "IDDComponentModel.MessageLog get",
                                 add,
                                 "IDDDataItem.Reference putref Nothing",
                                 "IDDDataItem.Mask put 0",
                                 "IDDDataItem.InfoQualifier put -1",
                                 "IDDTransaction.Request get",
                                 kAdd}));
}

// Expected call counts for one command. With a fixed index values is 0; with an index variable it
// equals arrays, because each reference reads the index for itself.
struct ReadsCase {
    const char16_t* command;
    size_t arrays;  // member references resolved
    size_t values;  // current values read
};

// Each member reference resolves the array and reads the index anew; nothing is shared between items.
TEST(CommonCommandsReferences, EveryMemberItemResolvesOnItsOwn) {
    // One host serves all rows on purpose of the counts: they have to hold on a host that has
    // already built other commands, so a result kept from an earlier build would show up as a
    // count that is too low.
    auto host = MakeHost();
    // Counts cover request and reply together. read_transmitter_variables has four slots with a
    // units and a value reference each, giving 8 resolutions and 8 reads; write_pv_range_values
    // has three references in each list, giving 6 resolutions and no read.
    const ReadsCase cases[] = {
        {u"read_transmitter_variables", 8, 8}, {u"write_pv_damping_value", 2, 0}, {u"write_pv_range_values", 6, 0},
        {u"enter_exit_fixed_pv_current_mode", 2, 0}, {u"write_pv_units", 2, 0}, {u"trim_pv_current_dac_zero", 2, 0},
        {u"trim_pv_current_dac_gain", 2, 0}, {u"write_pv_sensor_serial_number", 2, 0},
        {u"write_transmitter_variable_units", 2, 2}, {u"read_transmitter_variable_information", 6, 6},
        {u"write_transmitter_variable_damping_value", 2, 2}, {u"read_analog_output_and_percent_of_range", 3, 3},
        {u"read_analog_output_information", 6, 6}, {u"write_analog_output_analog_damping_value", 2, 2},
        {u"write_analog_output_range_values", 6, 6}, {u"enter_exit_fixed_analog_output_mode", 4, 4},
        {u"trim_analog_output_zero", 4, 4}, {u"trim_analog_output_gain", 4, 4},
        {u"read_analog_output_endpoint_values", 3, 3},
    };
    for (const ReadsCase& c : cases) {
        // The command name is UTF-16, so it is converted to a narrow string for the trace output.
        SCOPED_TRACE(U8(c.command));
        Strings trace = Trace(*host, c.command);
        EXPECT_EQ(Only(trace, {"IDDKernel.ResolveArray"}).size(), c.arrays);
        // Equal to the array count: each resolved array is used for exactly one element lookup.
        EXPECT_EQ(Only(trace, {"IDDKernel.ResolveElement"}).size(), c.arrays);
        EXPECT_EQ(Only(trace, {"IDDVariable.Value get"}).size(), c.values);
        // Equal to the number of value reads: the index variable is also resolved again each time,
        // not just read again.
        EXPECT_EQ(Only(trace, {"IDDKernel.ResolveVariable"}).size(), c.values);
    }
}

// The whole call sequence of a command, in the order the building steps give.
TEST(CommonCommandsReferences, BuildingStepsInOrder) {
    auto host = MakeHost();
    // The eight calls of a directly named item without qualifiers. Only the name and the list that
    // receives it vary.
    auto item = [](const char* name, const char* list) {
        return Strings{"new DDDataItem", "IDDDataItem.DataKind put 1", "new DDItemRef",
                       std::string("IDDItemRef.Init call \"") + name + "\", 0",
                       "IDDDataItem.Reference putref <DDItemRef>", "IDDDataItem.Mask put 0",
                       std::string("IDDTransaction.") + list + " get", kAdd};
    };
    // The seven calls of one response code. The description is passed through dump() to match the
    // quoted form in the trace; the accented letters stay as UTF-8, since dump() does not escape
    // them by default.
    auto code = [](int number, int type, const std::u16string& description) {
        return Strings{"new DDResponseCode", "IDDResponseCode.Code put " + std::to_string(number),
                       "IDDResponseCode.Type put " + std::to_string(type),
                       "IDDResponseCode.Description put " + nlohmann::json(U8(description)).dump(),
                       "IDDResponseCode.Help put \"\"", "IDDCommand.ResponseCodes get",
                       "IDDResponseCodeList.Add call <DDResponseCode>"};
    };
    // Each item list is attached to the transaction before its items are added, and the
    // transaction joins the command only after both lists are filled. The response code list
    // follows, likewise attached while empty and then filled in ascending code order.
    const Strings expected = Join({
        {"IDDCommand.Number put 59", "IDDCommand.Operation put 1", "new DDTransaction", "IDDTransaction.Number put 0",
         "new DDDataItemList", "IDDTransaction.Request putref <DDDataItemList>"},
        item("response_preambles", "Request"),
        {"new DDDataItemList", "IDDTransaction.Reply putref <DDDataItemList>"},
        item("response_preambles", "Reply"), item("device_status", "Reply"), item("response_code", "Reply"),
        {"IDDCommand.Transactions get", "IDDTransactionList.Add call <DDTransaction>", "new DDResponseCodeList",
         "IDDCommand.ResponseCodes putref <DDResponseCodeList>"},
        code(0, SUCCESS, u"No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"),
        code(3, DATA_ENTRY_ERROR, u"Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu"),
        code(4, DATA_ENTRY_ERROR, u"Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu"),
        code(5, MISC_ERROR, u"Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku tuusinnsaremasenndesita"),
        code(6, MISC_ERROR, u"Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu era-"),
        code(7, MODE_ERROR, u"In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"),
        code(16, MODE_ERROR, u"Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"),
    });
    EXPECT_EQ(Trace(*host, u"write_number_of_response_preambles"), expected);
}

// A command and environment chosen for the kind of calls it causes, so that together the rows put
// faults into lookups, value reads, qualifier calls and message writes.
struct FaultCase {
    const char* shape;
    const char16_t* command;
    Environment environment;
};

// Every frame call of a request, failed in turn: the request ends with exactly that error, after
// exactly the calls that came before it, and leaves nothing behind.
TEST(CommonCommandsFaults, EveryFailedFrameCallEndsTheRequestWithItsError) {
    // The number, source and text are all distinctive, so the checks below can tell this error
    // from one raised, replaced or reworded on the way up.
    const ErrorInfo injected{E_ACCESSDENIED, u"FaultSource", u"injected failure"};
    const FaultCase cases[] = {
        {"items named by identifier", u"write_burst_transmitter_variables", {}},
        {"fixed index, with a qualifier", u"write_pv_range_values", {}},
        {"index variable, with qualifiers", u"write_analog_output_range_values", {}},
        {"missing element, messages", u"enter_exit_fixed_analog_output_mode",
         Environment{}.With(u"analog_output_code", Variant::I2(0))},
        {"member not a variable", u"write_pv_sensor_serial_number",
         MassFlowMembers(Replaced(MassFlow(), u"SENSOR_SERIAL_NUMBER", u"mass_total", ITEM_COLLECTION))},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.shape);
        // Taken before the host exists. The rows' environments are already alive at this point and
        // still alive at the second count, so they cancel out.
        const long baseline = LedgerTotal();
        {
            // The inner block destroys the host before the ledger is compared; otherwise the
            // host's own objects would be counted as leaks.
            auto host = MakeHost(c.environment);
            Entry& entry = *host->FindEntry(c.command, ITEM_COMMAND);
            // The undisturbed run gives both the number of places to fail and the expected
            // beginning of each failed run.
            const Strings clean = Trace(*host, c.command);
            // With an empty trace the loop below would not run at all and the test would pass
            // without checking anything.
            ASSERT_FALSE(clean.empty());
            // Counted from 1, because n is both the call that fails and the length of the expected
            // trace. The failing call is itself recorded: n = 1 expects just the first call, and
            // the last n expects the complete sequence.
            for (size_t n = 1; n <= clean.size(); ++n) {
                SCOPED_TRACE(n);
                Recorder::Get().StartTrace();
                Recorder::Get().FailAt(long(n), injected);
                try {
                    // The same host and entry are used for each n, so a failed request must also
                    // leave them fit for the next attempt.
                    host->Compute(entry);
                    // Reached when the injected error was swallowed. ADD_FAILURE does not leave
                    // the loop body, so the fault is still cleared and the trace still stopped
                    // before the next n.
                    ADD_FAILURE() << "the request succeeded";
                } catch (const ComError& err) {
                    EXPECT_EQ(err.Info().number, injected.number);
                    EXPECT_EQ(err.Info().source, injected.source);
                    EXPECT_EQ(err.Info().description, injected.description);
                }
                // Cleared on both paths, so that no pending fault can reach the next round or the
                // undisturbed run after the loop.
                Recorder::Get().ClearFault();
                // Any call made after the failure would lengthen this trace and break the
                // comparison, so clean-up on the error path may not go through recorded frame
                // calls.
                EXPECT_EQ(Recorder::Get().StopTrace(), Strings(clean.begin(), clean.begin() + long(n)));
            }
            // The same request without a fault builds the command again in full.
            EXPECT_EQ(Trace(*host, c.command), clean);
        }
        // One comparison covers all failure positions of the row: an object lost at any n, or in
        // the runs without a fault, raises the total.
        EXPECT_EQ(LedgerTotal(), baseline) << "objects leaked";
    }
}

}  // namespace
}  // namespace common_commands_references_test
}  // namespace qz::items_test::common_commands
