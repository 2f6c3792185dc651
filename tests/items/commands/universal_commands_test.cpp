// The HART universal commands as the frame receives them: transactions, data items in wire order,
// masks and constants, run-time references with their messages, response codes.
#include <optional>

#include "tests/support/stand_ins.h"

namespace qz::items_test {
namespace universal_commands_test {
namespace {

using Members = std::vector<MemberSpec>;

// The short member set of totals: no analog or range members.
Members MassTotal() {
    // A request for a member outside this set finds nothing: with the total as PV, read_pv still
    // names mtot_digital_units and mtot_digital_value, while read_pv_current_and_percent_range
    // gets two items without a reference. The unknown_float entries do resolve, so they appear in
    // a reply by that name and log no message.
    return {{u"DIGITAL_UNITS", u"mtot_digital_units"}, {u"DIGITAL_VALUE", u"mtot_digital_value"},
            {u"SENSOR_SERIAL_NUMBER", u"unknown_serial_number"}, {u"SENSOR_UNITS", u"mtot_digital_units"},
            {u"UPPER_SENSOR_LIMIT", u"unknown_float"}, {u"LOWER_SENSOR_LIMIT", u"unknown_float"},
            {u"MINIMUM_SPAN", u"unknown_float"}, {u"DAMPING_VALUE", u"unknown_float"}};
}

// The dynamic variables as the device assigns them by code (TV and QV mass flow). The frame requests
// dynamic_variables again, as it does after the codes change; the array's own messages are not
// the commands', so the log starts empty. The mass total has no collection of its own yet.
void AssignCodes(Host& host, const Variant& pv, const Variant& sv) {
    // Only PV and SV vary between tests. TV and QV stay on code 0, so a message about a missing
    // element can come only from the first two.
    const std::pair<const char16_t*, Variant> codes[] = {{u"primary_variable_code", pv},
                                                         {u"secondary_variable_code", sv},
                                                         {u"tertiary_variable_code", Variant::I2(0)},
                                                         {u"fourth_variable_code", Variant::I2(0)}};
    // The result of FindEntry is dereferenced unchecked, so RegisterAll must have run on this host
    // before AssignCodes is called.
    for (const auto& [name, value] : codes) host.SetValue(*host.FindEntry(name, ITEM_VARIABLE), value);
    StandInCollection(host, u"mass_total", MassTotal());
    // Setting a code does not by itself stand for a new assignment here; the array is computed
    // after the four values are in place, so that its elements follow them.
    host.Compute(*host.FindEntry(u"dynamic_variables", ITEM_ARRAY));
    // This must stay last. A code such as 250 can make the array write messages of its own, and
    // the tests compare the whole log with what the command alone writes.
    host.ComponentModel()->Log()->Clear();
}

// Device-variable codes: mass flow, temperature, mass total, and one that names no device variable.
const Variant kMassFlow = Variant::I2(0), kTemperature = Variant::I2(1), kMassTotal = Variant::I2(2), kNoCode = Variant::I2(250);

class UniversalCommands : public ::testing::Test {
protected:
    void SetUp() override { host.RegisterAll(); }
    // Mass flow as PV and temperature as SV, unless a test says otherwise.
    void Assign(const Variant& pv = kMassFlow, const Variant& sv = kTemperature) { AssignCodes(host, pv, sv); }
    Host host{Host::DefaultLibraryPath()};
};

// A data item as "name", "name/mask", "const:value" or "none/mask".
std::string Describe(const nlohmann::json& item) {
    // Constants are handled first because they carry their content in ConstantValue and not in a
    // reference. An Integer constant of 254 becomes "const:Integer 254".
    if (item["DataKind"] == DATA_CONSTANT) {
        std::string s = "const:" + item["ConstantValue"]["type"].get<std::string>() + " " + item["ConstantValue"]["value"].dump();
        // A constant is expected to have neither a mask nor a reference. Even a mask of 0 adds
        // this suffix, which makes the text differ from the expected one and so fails the
        // comparison.
        if (item.contains("Mask") || (item.contains("Reference") && !item["Reference"].is_null())) s += " with reference or mask";
        return s;
    }
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and cannot
    // be used in a function that returns a string.
    EXPECT_EQ(item["DataKind"], DATA_REFERENCE);
    std::string s = "none";
    // An unresolved reference may be absent or null, and both read as "none". The key is looked up
    // with contains first, since operator[] on a const json object must not be given a missing
    // key.
    if (item.contains("Reference") && !item["Reference"].is_null()) {
        EXPECT_EQ(item["Reference"]["Kind"], ITEM_VARIABLE);
        s = item["Reference"]["Name"].get<std::string>();
    }
    // A missing mask is spelled out so that it is not taken for a mask of 0, which is the plain
    // case and leaves just the name. A mask of 248 on hardware_revision gives
    // "hardware_revision/248".
    if (!item.contains("Mask")) return s + " without mask";
    return item["Mask"] == 0 ? s : s + "/" + item["Mask"].dump();
}

std::vector<std::string> Items(const nlohmann::json& list) {
    std::vector<std::string> out;
    EXPECT_EQ(list["class"], "DDDataItemList");
    // A list without "elements" counts as empty, so a read command with no request data compares
    // equal to {}.
    for (const auto& item : list.value("elements", nlohmann::json::array())) out.push_back(Describe(item));
    return out;
}

// What one command must look like once built. The request and reply hold texts as Describe writes
// them, and they are compared in order, as are the response codes.
struct CommandCase {
    const char16_t* name;
    int number;
    int operation;
    std::vector<std::string> request;
    std::vector<std::string> reply;
    std::vector<int> codes;
};

// Commands 0 and 11 share this reply. The masks 248 and 7 have no bit in common and add up to 255,
// so hardware_revision takes the upper five bits of a byte and physical_signaling_code the lower
// three.
const std::vector<std::string> kIdentity = {
    "response_code", "device_status", "const:Integer 254", "manufacturer_id", "device_type", "request_preambles",
    "universal_revision", "transmitter_revision", "software_revision", "hardware_revision/248",
    "physical_signaling_code/7", "device_flags", "device_id"};

TEST_F(UniversalCommands, DefinitionsInWireOrder) {
    // With mass flow as PV and temperature as SV, the run-time references below come out as
    // mass_flow_ and temp_ variables. Other codes would change the expected replies of commands 1,
    // 2, 3, 14 and 15.
    Assign();
    const CommandCase cases[] = {
        {u"read_unique_identifier", 0, OPERATION_READ, {}, kIdentity, {0, 6, 16}},
        {u"read_unique_identifier_with_tag", 11, OPERATION_COMMAND, {"tag"}, kIdentity, {0, 5, 6, 16}},
        {u"read_pv", 1, OPERATION_READ, {},
         {"response_code", "device_status", "mass_flow_digital_units", "mass_flow_digital_value"}, {0, 6, 8, 16}},
        {u"read_pv_current_and_percent_range", 2, OPERATION_READ, {},
         {"response_code", "device_status", "mass_flow_analog_value", "mass_flow_percent_range"}, {0, 6, 8, 16}},
        {u"read_dynamic_variables_and_pv_current", 3, OPERATION_READ, {},
         {"response_code", "device_status", "mass_flow_analog_value", "mass_flow_digital_units",
          "mass_flow_digital_value", "temp_digital_units", "temp_digital_value"}, {0, 8}},
        {u"read_pv_sensor_info", 14, OPERATION_READ, {},
         {"response_code", "device_status", "serial_number", "mass_flow_digital_units", "mass_flow_upper_sensor_limit",
          "mass_flow_lower_sensor_limit", "mass_flow_minimum_span"}, {0, 6, 16}},
        {u"read_pv_output_info", 15, OPERATION_READ, {},
         {"response_code", "device_status", "alarm_select", "zov_transfer_function", "mass_flow_digital_units",
          "mass_flow_upper_range_value", "mass_flow_lower_range_value", "mass_flow_digital_damping", "write_protect",
          "private_label_distributor"}, {0, 6, 16}},
        {u"write_polling_address", 6, OPERATION_WRITE, {"polling_address"},
         {"response_code", "device_status", "polling_address"}, {0, 2, 5, 6, 7, 16}},
        {u"read_message", 12, OPERATION_READ, {}, {"response_code", "device_status", "message"}, {0, 6, 16}},
        {u"read_tag_descriptor_date", 13, OPERATION_READ, {},
         {"response_code", "device_status", "tag", "descriptor", "date"}, {0, 6, 16}},
        {u"read_final_assembly_number", 16, OPERATION_READ, {},
         {"response_code", "device_status", "final_assembly_number"}, {0, 6, 16}},
        {u"write_message", 17, OPERATION_WRITE, {"message"}, {"response_code", "device_status", "message"}, {0, 5, 6, 7, 16}},
        {u"write_tag_descriptor_date", 18, OPERATION_WRITE, {"tag", "descriptor", "date"},
         {"response_code", "device_status", "tag", "descriptor", "date"}, {0, 5, 6, 7, 16}},
        {u"write_final_assembly_number", 19, OPERATION_WRITE, {"final_assembly_number"},
         {"response_code", "device_status", "final_assembly_number"}, {0, 5, 6, 7, 16}},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(U8(c.name));
        nlohmann::json a = Build(host, c.name);
        EXPECT_EQ(a["Number"], c.number);
        EXPECT_EQ(a["Operation"], c.operation);
        const nlohmann::json& transactions = a["Transactions"]["elements"];
        // ASSERT ends the test here, since the lines below read element 0 and a const json array
        // must not be indexed past its end.
        ASSERT_EQ(transactions.size(), 1u);
        EXPECT_EQ(transactions[0]["Number"], 0);
        EXPECT_EQ(Items(transactions[0]["Request"]), c.request);
        EXPECT_EQ(Items(transactions[0]["Reply"]), c.reply);
        std::vector<int> codes;
        // The codes are gathered in list order before the comparison, so a wrong order fails as
        // well as a missing or an extra code.
        for (const auto& code : a["ResponseCodes"]["elements"]) {
            codes.push_back(code["Code"].get<int>());
            EXPECT_EQ(code["Help"], "");
        }
        EXPECT_EQ(codes, c.codes);
    }
    // Checked once after the loop: with a valid assignment, none of the commands built above may
    // have logged anything.
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(UniversalCommands, ResponseCodeRows) {
    Assign();
    struct Row {
        int code;
        int type;
        std::u16string description;
    };
    // The texts that several commands have in common, each with its language sections in one
    // string. The table is only a source for rows() below; no command uses all seven.
    const Row common[] = {
        {0, SUCCESS, u"No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"},
        {2, DATA_ENTRY_ERROR, u"Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu"},
        {5, MISC_ERROR, u"Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku tuusinnsaremasenndesita"},
        {6, MISC_ERROR, u"Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu era-"},
        {7, MODE_ERROR, u"In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"},
        {8, MISC_WARNING, u"Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita"},
        {16, MODE_ERROR, u"Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
    };
    // The ASSERT on the size leaves only this lambda, so a wrong count in one command does not
    // keep the next ones from being checked. It also keeps the loop from indexing past the end of
    // codes.
    auto check = [](const nlohmann::json& codes, const std::vector<Row>& expected) {
        ASSERT_EQ(codes.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(codes[i]["Code"], expected[i].code);
            EXPECT_EQ(codes[i]["Type"], expected[i].type);
            EXPECT_EQ(codes[i]["Description"], U8(expected[i].description));
        }
    };
    // Picks rows in the order asked for, not in table order. A code that the table lacks is
    // skipped without notice, and the size check in check() then fails.
    auto rows = [&](std::vector<int> wanted) {
        std::vector<Row> out;
        for (int w : wanted)
            for (const Row& r : common)
                if (r.code == w) out.push_back(r);
        return out;
    };
    check(Build(host, u"write_polling_address")["ResponseCodes"]["elements"], rows({0, 2, 5, 6, 7, 16}));
    check(Build(host, u"read_pv")["ResponseCodes"]["elements"], rows({0, 6, 8, 16}));
    // This command words codes 0 and 8 differently from the others, so its rows are written out
    // here and not taken from the common table.
    check(Build(host, u"read_dynamic_variables_and_pv_current")["ResponseCodes"]["elements"],
          {{0, SUCCESS, u"No specific error|049Keine spezifischen Fehler"},
           {8, MISC_WARNING, u"Update fail|049 Update Fehler"}});
}

// D11: the build's source folder written with doubled backslashes, then the main file.
std::string MainFile(std::u16string_view rest) {
    std::string folder;
    // Either kind of separator becomes two backslash characters, as the messages show them: the
    // folder a/b gives a, two backslashes, then b. The literal has four because C++ escapes each
    // one.
    for (char ch : std::string(QZ_DEVICE_SOURCE_FOLDER)) folder += (ch == '\\' || ch == '/') ? std::string("\\\\") : std::string(1, ch);
    // The separator before the file name is added only when there is a folder; with an empty one
    // the result is just the file name and position.
    if (!folder.empty()) folder += "\\\\";
    return folder + U8(rest);
}

// One host setup, one command built on it, and the log and reply expected from that. An empty
// massFlow, written {} in the table, leaves the collection as the device defines it. The messages
// are in the order they are logged, the reply in wire order.
struct MessageCase {
    const char* what;
    Variant pv, sv;
    std::optional<Members> massFlow;  // odd members in place of the collection's own
    const char16_t* command;
    std::vector<std::string> messages;
    std::vector<std::string> reply;
};

TEST_F(UniversalCommands, UnresolvedReferencesWriteTheirMessagesAndKeepTheItem) {
    // DIGITAL_VALUE exists here but leads to a collection, so the reference does resolve and the
    // complaint is about its kind, not about Nothing.
    const Members notVariable = {{u"DIGITAL_UNITS", u"mass_flow_digital_units"}, {u"DIGITAL_VALUE", u"mass_total", ITEM_COLLECTION}};
    // The log pads the line to four places and the column to three, as in " 668, 94" and "
    // 668,132"; in the output-info texts below, "1000" fills its four. The blanks are part of the
    // comparison.
    const std::string n1 = U8(u"00\\\\02\\\\0501\\\\UNIV5.DDL: 668, 94: reference evaluates to Nothing"), v1 = U8(u"00\\\\02\\\\0501\\\\UNIV5.DDL: 668,132: reference evaluates to Nothing");
    const std::string mustBeVariable = U8(u"00\\\\02\\\\0501\\\\UNIV5.DDL: 668,132: reference must evaluate to variable");
    const std::string a2 = U8(u"00\\\\02\\\\0501\\\\UNIV5.DDL: 694, 94: reference evaluates to Nothing"), p2 = U8(u"00\\\\02\\\\0501\\\\UNIV5.DDL: 694,131: reference evaluates to Nothing");
    const std::string u3 = MainFile(u"5170K_r2.ddl: 167, 39: reference evaluates to Nothing"), v3 = MainFile(u"5170K_r2.ddl: 167, 77: reference evaluates to Nothing");
    // One text for each run-time reference of read_pv_sensor_info, in wire order: index 0 belongs
    // to the serial number, index 4 to the minimum span. The cases list them from 4 down to 0
    // because the build works from the last item to the first.
    const std::string s14[] = {U8(u"00\\\\02\\\\0501\\\\UNIV5.DDL: 929, 64: reference evaluates to Nothing"), U8(u"00\\\\02\\\\0501\\\\UNIV5.DDL: 929,109: reference evaluates to Nothing"),
                               U8(u"00\\\\02\\\\0501\\\\UNIV5.DDL: 930, 64: reference evaluates to Nothing"), U8(u"00\\\\02\\\\0501\\\\UNIV5.DDL: 930,107: reference evaluates to Nothing"),
                               U8(u"00\\\\02\\\\0501\\\\UNIV5.DDL: 931, 64: reference evaluates to Nothing")};
    // The same for read_pv_output_info, from the alarm selection at index 0 to the damping at
    // index 5.
    const std::string s15[] = {U8(u"00\\\\02\\\\0501\\\\UNIV5.DDL: 998, 64: reference evaluates to Nothing"), U8(u"00\\\\02\\\\0501\\\\UNIV5.DDL: 998, 99: reference evaluates to Nothing"),
                               U8(u"00\\\\02\\\\0501\\\\UNIV5.DDL: 999, 64: reference evaluates to Nothing"), U8(u"00\\\\02\\\\0501\\\\UNIV5.DDL: 999,100: reference evaluates to Nothing"),
                               U8(u"00\\\\02\\\\0501\\\\UNIV5.DDL: 999,142: reference evaluates to Nothing"), U8(u"00\\\\02\\\\0501\\\\UNIV5.DDL:1000, 64: reference evaluates to Nothing")};
    // A missing element logs its message twice for each reference, a missing member or a wrong
    // kind once. So code 250 as PV gives read_pv four messages for two items, and the mass total
    // gives read_pv_current_and_percent_range two. In the last case s15[5] is absent because the
    // total does have DAMPING_VALUE, which resolves to unknown_float.
    const MessageCase cases[] = {
        {"no element 1", kNoCode, kTemperature, {}, u"read_pv", {v1, v1, n1, n1},
         {"response_code", "device_status", "none", "none"}},
        {"no element 2", kMassFlow, kNoCode, {}, u"read_dynamic_variables_and_pv_current", {v3, v3, u3, u3},
         {"response_code", "device_status", "mass_flow_analog_value", "mass_flow_digital_units", "mass_flow_digital_value", "none", "none"}},
        {"short member set", kMassTotal, kTemperature, {}, u"read_pv_current_and_percent_range", {p2, a2},
         {"response_code", "device_status", "none", "none"}},
        {"short member set, digital members", kMassTotal, kTemperature, {}, u"read_pv", {},
         {"response_code", "device_status", "mtot_digital_units", "mtot_digital_value"}},
        {"member not a variable", kMassFlow, kTemperature, notVariable, u"read_pv", {mustBeVariable},
         {"response_code", "device_status", "mass_flow_digital_units", "none"}},
        {"no element 1, sensor info", kNoCode, kTemperature, {}, u"read_pv_sensor_info",
         {s14[4], s14[4], s14[3], s14[3], s14[2], s14[2], s14[1], s14[1], s14[0], s14[0]},
         {"response_code", "device_status", "none", "none", "none", "none", "none"}},
        {"no element 1, output info", kNoCode, kTemperature, {}, u"read_pv_output_info",
         {s15[5], s15[5], s15[4], s15[4], s15[3], s15[3], s15[2], s15[2], s15[1], s15[1], s15[0], s15[0]},
         {"response_code", "device_status", "none", "none", "none", "none", "none", "none", "write_protect", "private_label_distributor"}},
        {"short member set, sensor info", kMassTotal, kTemperature, {}, u"read_pv_sensor_info", {},
         {"response_code", "device_status", "unknown_serial_number", "mtot_digital_units", "unknown_float", "unknown_float", "unknown_float"}},
        {"short member set, output info", kMassTotal, kTemperature, {}, u"read_pv_output_info",
         {s15[4], s15[3], s15[2], s15[1], s15[0]},
         {"response_code", "device_status", "none", "none", "none", "none", "none", "unknown_float", "write_protect", "private_label_distributor"}},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.what);
        Host h(Host::DefaultLibraryPath());
        h.RegisterAll();
        // Put in place before AssignCodes, so that the dynamic variables are computed with the odd
        // collection there and the log is cleared afterwards.
        if (c.massFlow) StandInCollection(h, u"mass_flow", *c.massFlow);
        AssignCodes(h, c.pv, c.sv);
        nlohmann::json a = Build(h, c.command);
        EXPECT_EQ(h.Messages(), c.messages);
        // An unresolved item stays in the list as "none". The items after it keep their positions,
        // as write_protect does at the end of the output-info reply.
        EXPECT_EQ(Items(a["Transactions"]["elements"][0]["Reply"]), c.reply);
        // The response codes are set after the transaction has been added, so finding some shows
        // that the build went on past the failed references.
        EXPECT_FALSE(a["ResponseCodes"]["elements"].empty()) << "the build goes on";
    }
}

TEST_F(UniversalCommands, ItemsAreAddedAtTheHeadLastFirst) {
    Assign();
    std::vector<std::string> trace = Trace(host, u"write_tag_descriptor_date");
    // The request is filled in the order date, descriptor, tag, each item going in at the head,
    // which leaves tag, descriptor, date on the wire. Each list is put on the transaction while
    // empty and then filled through it, and the transaction joins the command only once both are
    // full. The five closing gets of ResponseCodes match the command's five codes: 0, 5, 6, 7 and
    // 16.
    EXPECT_EQ(Only(trace, {"IDDCommand.", "IDDTransaction.", "IDDTransactionList.", "IDDDataItemList.Add", "IDDItemRef.Init"}),
              (std::vector<std::string>{
                  "IDDCommand.Number put 18", "IDDCommand.Operation put 1",
                  "IDDTransaction.Number put 0", "IDDTransaction.Request putref <DDDataItemList>",
                  "IDDItemRef.Init call \"date\", 0", "IDDTransaction.Request get", "IDDDataItemList.Add call <DDDataItem>, 1, 0",
                  "IDDItemRef.Init call \"descriptor\", 0", "IDDTransaction.Request get", "IDDDataItemList.Add call <DDDataItem>, 1, 0",
                  "IDDItemRef.Init call \"tag\", 0", "IDDTransaction.Request get", "IDDDataItemList.Add call <DDDataItem>, 1, 0",
                  "IDDTransaction.Reply putref <DDDataItemList>",
                  "IDDItemRef.Init call \"date\", 0", "IDDTransaction.Reply get", "IDDDataItemList.Add call <DDDataItem>, 1, 0",
                  "IDDItemRef.Init call \"descriptor\", 0", "IDDTransaction.Reply get", "IDDDataItemList.Add call <DDDataItem>, 1, 0",
                  "IDDItemRef.Init call \"tag\", 0", "IDDTransaction.Reply get", "IDDDataItemList.Add call <DDDataItem>, 1, 0",
                  "IDDItemRef.Init call \"device_status\", 0", "IDDTransaction.Reply get", "IDDDataItemList.Add call <DDDataItem>, 1, 0",
                  "IDDItemRef.Init call \"response_code\", 0", "IDDTransaction.Reply get", "IDDDataItemList.Add call <DDDataItem>, 1, 0",
                  "IDDCommand.Transactions get", "IDDTransactionList.Add call <DDTransaction>",
                  "IDDCommand.ResponseCodes putref <DDResponseCodeList>",
                  "IDDCommand.ResponseCodes get", "IDDCommand.ResponseCodes get", "IDDCommand.ResponseCodes get",
                  "IDDCommand.ResponseCodes get", "IDDCommand.ResponseCodes get",
              }));
}

TEST_F(UniversalCommands, RunTimeReferenceResolvesAnewForEachItem) {
    Assign();
    Build(host, u"read_dynamic_variables_and_pv_current");  // builds the members it reads, untraced
    std::vector<std::string> trace = Trace(host, u"read_dynamic_variables_and_pv_current");
    // The filter keeps the kernel calls and the references to dynamic_variables. It drops the Init
    // calls for device_status and response_code, which are named directly and need no resolving.
    std::vector<std::string> resolve = Only(trace, {"IDDKernel.", "IDDItemRef.Init call \"dynamic"});
    // Five run-time items with four calls each. A build that kept the array or an element from one
    // item for the next would give fewer than 20.
    ASSERT_EQ(resolve.size(), 5u * 4u);
    // Element and member for each item, from the last of the reply to the first. Element 1 is PV
    // and element 2 is SV, so the SV value comes first and the PV analog value last.
    const char* order[][2] = {{"2", "DIGITAL_VALUE"}, {"2", "DIGITAL_UNITS"}, {"1", "DIGITAL_VALUE"}, {"1", "DIGITAL_UNITS"}, {"1", "ANALOG_VALUE"}};
    // Each item owns four entries in a row: for i = 2 they are 8 to 11, and they resolve
    // DIGITAL_VALUE of element 1.
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(resolve[4 * i], "IDDItemRef.Init call \"dynamic_variables\", 8");
        EXPECT_EQ(resolve[4 * i + 1], "IDDKernel.ResolveArray call <DDItemRef>");
        EXPECT_EQ(resolve[4 * i + 2], std::string("IDDKernel.ResolveElement call <DDArray>, Integer ") + order[i][0]);
        EXPECT_EQ(resolve[4 * i + 3], std::string("IDDKernel.ResolveMember call <DDCollection>, String \"") + order[i][1] + "\"");
    }
}

// D1: asked twice, a command holds its one transaction once.
TEST_F(UniversalCommands, AskingTwiceGivesTheSameDefinition) {
    Assign();
    // One command with a constant and masks, one with run-time references and one with request
    // data, so that the different kinds of item are each built twice.
    for (const char16_t* name : {u"read_unique_identifier", u"read_pv_output_info", u"write_tag_descriptor_date"}) {
        SCOPED_TRACE(U8(name));
        nlohmann::json first = Build(host, name);
        // The first result is a json copy, so a second build that added to the same command would
        // differ from it. The size check after it makes sure that the first build did not already
        // hold a double.
        EXPECT_EQ(Build(host, name), first);
        EXPECT_EQ(first["Transactions"]["elements"].size(), 1u);
    }
}

TEST_F(UniversalCommands, FollowsTheCurrentAssignment) {
    Assign();
    // Position 3 is the digital value: the reply starts with the response code, the device status
    // and the units.
    EXPECT_EQ(Items(Build(host, u"read_pv")["Transactions"]["elements"][0]["Reply"])[3], "mass_flow_digital_value");
    // PV moves to the total: once the frame has requested the dynamic variables again, the next
    // build names the total's variables.
    Assign(kMassTotal);
    // The same host is used on purpose, with its command already built once. A build that kept the
    // earlier references would still name mass_flow_digital_value here.
    EXPECT_EQ(Items(Build(host, u"read_pv")["Transactions"]["elements"][0]["Reply"])[3], "mtot_digital_value");
}

}  // namespace
}  // namespace universal_commands_test
}  // namespace qz::items_test
