// The device's commands 128 to 139 as the frame receives them: number, operation, transactions with
// their data items in wire order, constants, masks and qualifiers, response codes with their whole
// texts; the frequency-output items, which follow the quantity assigned to TV and write their
// messages where they do not resolve.
#include <map>
#include <memory>

#include "tests/items/common_commands_support.h"

namespace qz::items_test::device_commands {
namespace static_and_setup_commands_test {
namespace {

using Strings = std::vector<std::string>;
using Members = std::vector<MemberSpec>;
using Elements = std::vector<std::pair<int16_t, std::u16string>>;
using common_commands::CodeRow;
using common_commands::CodesCase;
using common_commands::ExpectResponseCodes;

// The frequency-output members of a flow's collection, with its unit.
Members FrequencyMembers(const std::u16string& p) {
    // Positions matter here: HZRATE is third, and one case below replaces it by index 2. This is
    // not the wire order, where the frequency comes before the unit. For "vol_flow" the third pair
    // is HZRATE with vol_flow_hzrate.
    return {{u"DIGITAL_UNITS", p + u"_digital_units"}, {u"HZFREQ", p + u"_hzfreq"}, {u"HZRATE", p + u"_hzrate"},
            {u"PULSES_UNIT", p + u"_p_u"}, {u"UNITS_PULSE", p + u"_u_p"}};
}

// What the host holds: TV's code (5 volume flow unless a case says otherwise), the volume and mass
// flow collections, and where a case needs it, a dynamic-variable array of its own.
struct Environment {
    // Decides which collection the frequency-output items are taken from: 5 leads to vol_flow, 0
    // to mass_flow.
    int16_t tv = 5;
    // Both collections are complete by default, so a case that wants an unresolved member replaces
    // the whole list with a shorter or altered one.
    Members volFlow = FrequencyMembers(u"vol_flow");
    Members massFlow = FrequencyMembers(u"mass_flow");
    // Without a value the host keeps the array it computes itself. A case that sets it replaces
    // that array, which is how TV's element can be missing while tv is still 5.
    std::optional<Elements> dynamicVariables = std::nullopt;
};

// The order counts: items are registered first, then the variable codes and collections are set,
// then dynamic_variables is computed from them, and a case's own array goes in last.
std::unique_ptr<Host> MakeHost(const Environment& env = {}) {
    auto host = std::make_unique<Host>(Host::DefaultLibraryPath());
    host->RegisterAll();
    // Only variables get the flag. Other kinds keep their state, so the dynamic_variables array is
    // still computed below.
    for (Entry& e : host->Entries())
        if (e.kind == ITEM_VARIABLE) e.computed = true;
    // The four codes are set before the array is computed, so that it picks up env.tv. PV, SV and
    // the fourth variable have the same codes in each case; TV alone varies.
    common_commands::SetValue(*host, u"primary_variable_code", Variant::I2(0));
    common_commands::SetValue(*host, u"secondary_variable_code", Variant::I2(1));
    common_commands::SetValue(*host, u"tertiary_variable_code", Variant::I2(env.tv));
    common_commands::SetValue(*host, u"fourth_variable_code", Variant::I2(0));
    StandInCollection(*host, u"vol_flow", env.volFlow);
    StandInCollection(*host, u"mass_flow", env.massFlow);
    host->EnsureComputed(*host->FindEntry(u"dynamic_variables", ITEM_ARRAY));
    // Has to follow the computation above, so that the case's elements are the ones left in place.
    if (env.dynamicVariables) StandInArray(*host, u"dynamic_variables", *env.dynamicVariables);
    return host;
}

// A data item as common_commands::Describe gives it; a constant as its value's type and value, and
// "with mask" where it has one.
std::string Field(const nlohmann::json& item) {
    // Items other than constants take the shared description, so the strings here and in the
    // shared helper have the same form, such as "vol_flow_digital_units/255".
    if (item["DataKind"] != DATA_CONSTANT) return common_commands::Describe(item);
    // dump() writes a number bare and a string in quotes, so the integer 250 gives "constant
    // Integer 250" and a text "250" would not match it.
    std::string s = "constant " + item["ConstantValue"]["type"].get<std::string>() + " " +
                    item["ConstantValue"]["value"].dump();
    // The expected constants have none of these suffixes. A constant that gains a mask, a
    // reference or a qualifier thus gets a longer text and fails the comparison.
    if (item.contains("Mask")) s += " with mask";
    if (item.contains("Reference")) s += " with a reference";
    if (item.contains("InfoQualifier") || item.contains("IndexQualifier")) s += " with a qualifier";
    return s;
}
Strings Fields(const nlohmann::json& list) {
    // Not fatal, so the items are still listed after a wrong class. It also holds for the empty
    // request of a read, which must be a real list object.
    EXPECT_EQ(list["class"], "DDDataItemList");
    Strings out;
    // A list without "elements" gives an empty result, which is what a read's request is compared
    // with.
    for (const auto& item : list.value("elements", nlohmann::json::array())) out.push_back(Field(item));
    return out;
}

// Puts the two status items that open each reply before the rest: {"met_direct"} becomes
// response_code, device_status, met_direct. The list is taken by value, so a caller can use the
// same one unchanged for the request.
Strings Reply(Strings items) {
    items.insert(items.begin(), {"response_code", "device_status"});
    return items;
}

// The messages of a site of the device's command file ("234, 56"), after the build's source folder.
std::string Site(const std::string& position, const std::string& text) {
    // Adds the space before the position: Nothing(238) passes "238, 56" here, and " 238, 56" goes
    // on to CommandFileMessage.
    return common_commands::CommandFileMessage(" " + position, text);
}
// For a reference that finds no item at all. The number is a line of the device's command file, so
// moving lines there changes the expected messages.
std::string Nothing(int line) { return Site(std::to_string(line) + ", 56", "reference evaluates to Nothing"); }
// For a reference that does find an item, but one of another kind than a variable.
std::string NotVariable(int line) { return Site(std::to_string(line) + ", 56", "reference must evaluate to variable"); }

struct TransactionSpec {
    Strings request;
    Strings reply;
};
// Transactions are a vector because read_flocal_number has two. A transaction's place in the
// vector is also the number it is expected to carry.
struct DefinitionCase {
    const char16_t* name;
    int number;
    int operation;
    std::vector<TransactionSpec> transactions;
};

// Both tables below are checked against the size of this list, so a command added here needs a row
// in each of them.
const std::vector<const char16_t*> kCommands = {
    u"read_static_data_material_and_sensor", u"write_static_data_material_and_sensor",
    u"read_static_data_special_mass_units", u"read_static_data_setup_parameters", u"read_flocal_number",
    u"write_data_special_mass_units", u"write_direction_configuration", u"write_frequency_output_factors",
    u"read_frequency_output_factors", u"read_misc_hart_parameters", u"read_flow_switch_setpoint",
    u"write_flow_switch_setpoint"};

// TV volume flow: the frequency-output items name the volume flow's variables.
TEST(StaticAndSetupCommands, DefinitionsInWireOrder) {
    // The default environment has TV at 5, which is why the scaling list below names vol_flow
    // variables.
    auto host = MakeHost();
    const std::string c250 = "constant Integer 250";
    // Three constants follow the flange type, in places 2 to 4. They are part of the wire layout:
    // without them the liner material would move up to place 2.
    const Strings sensorData = {"zov_flange_type", c250, c250, c250, "liner_matl", "sensor_model", "sensor_matl",
                                "sens_type_code"};
    const Strings massUnit = {"sp_mass", "sp_mass_time", "sp_mass_fact", "sp_mass_rate_text", "sp_mass_total_text"};
    // The five middle items come from TV's collection, while the first and last are fixed. The
    // unit has its mask but no INFO here, unlike the units of commands 131, 138 and 139.
    const Strings scaling = {"fo_scaling_method", "vol_flow_hzfreq", "vol_flow_digital_units/255", "vol_flow_hzrate",
                             "vol_flow_p_u", "vol_flow_u_p", "fo_polarity"};
    // Names the mass flow unit although TV is volume flow in this host, so this item does not
    // follow TV.
    const Strings flowSwitch = {"flow_switch_setpoint", "mass_flow_digital_units/255 INFO",
                                "flow_switch_variable_assignment"};
    // The innermost braces are one transaction, request then reply. Command 132 has two, with
    // flocal in transaction 0 and fcf in transaction 1, both with an empty request.
    const DefinitionCase cases[] = {
        {u"read_static_data_material_and_sensor", 128, OPERATION_READ, {{{}, Reply(sensorData)}}},
        {u"write_static_data_material_and_sensor", 129, OPERATION_WRITE, {{sensorData, Reply(sensorData)}}},
        {u"read_static_data_special_mass_units", 130, OPERATION_READ, {{{}, Reply(massUnit)}}},
        {u"read_static_data_setup_parameters", 131, OPERATION_READ,
         {{{}, Reply({"met_direct", "slughi", "sluglo", "output_opt_brd", "slug_duration", "dens_digital_cutoff",
                      "dens_digital_units/255 INFO"})}}},
        {u"read_flocal_number", 132, OPERATION_READ, {{{}, Reply({"flocal"})}, {{}, Reply({"fcf"})}}},
        {u"write_data_special_mass_units", 133, OPERATION_WRITE, {{massUnit, Reply(massUnit)}}},
        {u"write_direction_configuration", 134, OPERATION_WRITE, {{{"met_direct"}, Reply({"met_direct"})}}},
        {u"write_frequency_output_factors", 135, OPERATION_WRITE, {{scaling, Reply(scaling)}}},
        {u"read_frequency_output_factors", 136, OPERATION_READ, {{{}, Reply(scaling)}}},
        {u"read_misc_hart_parameters", 137, OPERATION_READ,
         {{{}, Reply({"polling_address", "response_preambles", "burst_variable_code_1", "burst_variable_code_2",
                      "burst_variable_code_3", "burst_variable_code_4", "burst_command_number"})}}},
        {u"read_flow_switch_setpoint", 138, OPERATION_READ, {{{}, Reply(flowSwitch)}}},
        {u"write_flow_switch_setpoint", 139, OPERATION_WRITE, {{flowSwitch, Reply(flowSwitch)}}},
    };
    ASSERT_EQ(std::size(cases), kCommands.size());
    for (const DefinitionCase& c : cases) {
        SCOPED_TRACE(U8(c.name));
        nlohmann::json a = Build(*host, c.name);
        EXPECT_EQ(a["Number"], c.number);
        EXPECT_EQ(a["Operation"], c.operation);
        const nlohmann::json& transactions = a["Transactions"]["elements"];
        // Fatal because the loop indexes both lists by the expected count; a shorter actual list
        // would be read past its end.
        ASSERT_EQ(transactions.size(), c.transactions.size());
        for (size_t i = 0; i < c.transactions.size(); ++i) {
            // Adds the transaction's index to the command's name in a failure, which tells the two
            // of read_flocal_number apart.
            SCOPED_TRACE(i);
            EXPECT_EQ(transactions[i]["Number"], int(i));
            EXPECT_EQ(Fields(transactions[i]["Request"]), c.transactions[i].request);
            EXPECT_EQ(Fields(transactions[i]["Reply"]), c.transactions[i].reply);
        }
    }
    // With the default environment every reference is expected to resolve, so neither the setup
    // nor a build may leave a message.
    EXPECT_EQ(host->Messages(), Strings{});
}

// The whole multilingual description of each English key.
const std::map<std::string, std::u16string>& Descriptions() {
    // The order of the languages is part of the text and varies: "Invalid flange type" has French
    // first, "Invalid sensor type code" German first. Some entries have no "kt" part.
    static const std::map<std::string, std::u16string> texts = {
        {"No specific error", u"No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"},
        {"Too few data bytes received", u"Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku tuusinnsaremasenndesita"},
        {"Field device specific error", u"Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu era-"},
        {"In write protect mode", u"In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"},
        {"Invalid flange type", u"Invalid flange type|fr|Mauvais type de bride|de|Ungült.Flansch Typ|kt|mukouna hurannzitaipudesu"},
        {"Invalid liner material code", u"Invalid liner material code|fr|Mauvais code matière revêtement|de|Ungült.Code:Beschichtung|kt|mukouna raininnguzaisitu ko-dodesu"},
        {"Invalid sensor material code", u"Invalid sensor material code|fr|Mauvais code matière capteur|de|Ungült.Code:Sensor Werkstoff|kt|mukouna sennsa-zaisitu ko-dodesu"},
        {"Invalid sensor type code", u"Invalid sensor type code|de|Falscher Sensor Typ Code|fr|Code type capteur invalide"},
        {"Access restricted", u"Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
        {"Special units mass conversion number out of range", u"Special units mass conversion number out of range|de|Spezial Masse Einheiten, Umrechnungszahl Bereichsüberschreitung|fr|Facteur de conversion unité spéciale masse hors limites"},
        {"Invalid base mass time unit", u"Invalid base mass time unit|fr|Mauvaise unité de base masse/temps|de|Ungül.Einh: Zeitbasis Masse|kt|mukouna kihonn situryou zikann tannidesu"},
        {"Invalid base flow unit", u"Invalid base flow unit|fr|Mauvaise unité de base débit|de|Ungült. Masseeinheit|kt|mukouna kihonn ryuuryou tannidesu"},
        {"Invalid selection", u"Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu"},
        {"Frequency out of range", u"Frequency out of range|de|Frequenz Bereichsüberschreitung|fr|Fréquence hors limites"},
        {"Flow rate factor out of range", u"Flow rate factor out of range|de|Durchflussfaktor Bereichsüberschreitung|fr|Facteur débit hors limites"},
        {"Pulses/Unit out of range", u"Pulses/Unit out of range|de|Impulse/Einheit Bereichsüberschreitung|fr|Nb impuls/unité hors limites"},
        {"Units/Pulse out of range", u"Units/Pulse out of range|de|Einheiten/Impulse Bereichsüberschreitung|fr|Poids d'impulsion hors limites"},
        {"Invalid Polarity", u"Invalid Polarity|fr|Polarité non valide|de|Ungültige Polarität"},
        {"Mode out of range", u"Mode out of range|fr|Mode hors limites|de|Modus ausserhalb des Bereichs"},
        {"Flow switch setpoint value out-of-range", u"Flow switch setpoint value out-of-range|de|Durchfl. Grenzwert Überschreitung|fr|Valeur de seuil du contacteur de débit hors limites"},
    };
    return texts;
}

TEST(StaticAndSetupCommands, ResponseCodesWithWholeTexts) {
    auto host = MakeHost();
    // Rows shared between commands. Code 5 is here as a MISC_ERROR, which does not fit each
    // command; see write_flow_switch_setpoint in the table.
    const CodeRow ok{0, SUCCESS, "No specific error"}, deviceError{6, MISC_ERROR, "Field device specific error"},
        restricted{16, MODE_ERROR, "Access restricted"}, writeProtect{7, MODE_ERROR, "In write protect mode"},
        tooFew{5, MISC_ERROR, "Too few data bytes received"}, selection{2, DATA_ENTRY_ERROR, "Invalid selection"};
    const std::vector<CodeRow> read = {ok, deviceError, restricted};
    // Codes from 9 up belong to the command: 11 is the sensor material for 129, the mass
    // conversion number for 133 and the pulses per unit for 135. The last row writes out code 5
    // instead of using tooFew, because there it is a DATA_ENTRY_ERROR with the same text; swapping
    // in the shared row would change what is expected.
    const CodesCase cases[] = {
        {u"read_static_data_material_and_sensor", read},
        {u"write_static_data_material_and_sensor",
         {ok, tooFew, deviceError, writeProtect, {9, DATA_ENTRY_ERROR, "Invalid flange type"},
          {10, DATA_ENTRY_ERROR, "Invalid liner material code"}, {11, DATA_ENTRY_ERROR, "Invalid sensor material code"},
          {12, DATA_ENTRY_ERROR, "Invalid sensor type code"}, restricted}},
        {u"read_static_data_special_mass_units", read},
        {u"read_static_data_setup_parameters", read},
        {u"read_flocal_number", read},
        {u"write_data_special_mass_units",
         {ok, tooFew, deviceError, writeProtect,
          {11, DATA_ENTRY_ERROR, "Special units mass conversion number out of range"},
          {12, DATA_ENTRY_ERROR, "Invalid base mass time unit"}, {13, DATA_ENTRY_ERROR, "Invalid base flow unit"},
          restricted}},
        {u"write_direction_configuration", {ok, selection, tooFew, deviceError, writeProtect, restricted}},
        {u"write_frequency_output_factors",
         {ok, selection, tooFew, deviceError, writeProtect, {9, DATA_ENTRY_ERROR, "Frequency out of range"},
          {10, DATA_ENTRY_ERROR, "Flow rate factor out of range"}, {11, DATA_ENTRY_ERROR, "Pulses/Unit out of range"},
          {12, DATA_ENTRY_ERROR, "Units/Pulse out of range"}, {13, DATA_ENTRY_ERROR, "Invalid Polarity"},
          {14, DATA_ENTRY_ERROR, "Mode out of range"}, restricted}},
        {u"read_frequency_output_factors", read},
        {u"read_misc_hart_parameters", read},
        {u"read_flow_switch_setpoint", read},
        {u"write_flow_switch_setpoint",
         {ok, selection, {5, DATA_ENTRY_ERROR, "Too few data bytes received"}, deviceError, writeProtect,
          {9, DATA_ENTRY_ERROR, "Flow switch setpoint value out-of-range"}, restricted}},
    };
    ASSERT_EQ(std::size(cases), kCommands.size());
    for (const CodesCase& c : cases) ExpectResponseCodes(*host, c, Descriptions());
}

// The frequency-output items of one command in an environment: request and reply, and the messages.
struct FrequencyCase {
    // Names the environment. It is joined with the command's name in the trace, since one
    // environment can serve both the write and the read.
    const char* what;
    const char16_t* name;
    Environment environment;
    Strings request;
    Strings reply;
    // Only the messages logged by building the command, in their exact order and number.
    Strings messages;
};

// Lines from `from` down to `to`, each message twice: an element that is missing.
Strings TwiceDown(int from, int to) {
    // Both ends are included: TwiceDown(238, 234) gives ten messages, 238, 238, 237, 237 and so on
    // down to 234. The lines go down because the items are made last to first.
    Strings out;
    for (int line = from; line >= to; --line) out.insert(out.end(), 2, Nothing(line));
    return out;
}
// Keeps the order of the parts. The write without TV's element joins two runs of ten, one for each
// of its two lists.
Strings Join(std::initializer_list<Strings> parts) {
    Strings out;
    for (const Strings& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A member that does not resolve leaves its item in place without a reference, its mask kept.
TEST(StaticAndSetupCommands, FrequencyOutputItemsFollowTvAndReportWhatDoesNotResolve) {
    // The five items taken from TV's collection have no reference, while the fixed first and last
    // items are untouched. The unit still shows "/255", since its mask does not depend on the
    // reference.
    const Strings none = {"fo_scaling_method", "none", "none/255", "none", "none", "none", "fo_polarity"};
    const Strings unitOnly = {"fo_scaling_method", "none", "vol_flow_digital_units/255", "none", "none", "none",
                              "fo_polarity"};
    const Strings massFlow = {"fo_scaling_method", "mass_flow_hzfreq", "mass_flow_digital_units/255",
                              "mass_flow_hzrate", "mass_flow_p_u", "mass_flow_u_p", "fo_polarity"};
    // The array has elements 1 and 2 but no 3, so the collection itself can't be reached and its
    // five members all fail.
    const Environment noTv{.dynamicVariables = Elements{{1, u"mass_flow"}, {2, u"temperature_sv"}}};
    // The element for TV is found here but four of its five members are missing. Only the unit
    // resolves.
    const Environment volUnitOnly{.volFlow = {{u"DIGITAL_UNITS", u"vol_flow_digital_units"}}};
    Members collectionRate = FrequencyMembers(u"vol_flow");
    // Points HZRATE at the vol_flow collection. The reference then resolves, but to something
    // other than a variable, which calls for the other message.
    collectionRate[2] = {u"HZRATE", u"vol_flow", ITEM_COLLECTION};
    const Environment rateIsCollection{.volFlow = collectionRate};
    Strings rateNone = {"fo_scaling_method", "vol_flow_hzfreq", "vol_flow_digital_units/255", "none", "vol_flow_p_u",
                        "vol_flow_u_p", "fo_polarity"};
    const FrequencyCase cases[] = {
        {"TV mass flow", u"write_frequency_output_factors", Environment{.tv = 0}, massFlow, Reply(massFlow), {}},
        {"TV mass flow", u"read_frequency_output_factors", Environment{.tv = 0}, {}, Reply(massFlow), {}},
        {"no element 3", u"write_frequency_output_factors", noTv, none, Reply(none),
         Join({TwiceDown(238, 234), TwiceDown(249, 245)})},
        {"no element 3", u"read_frequency_output_factors", noTv, {}, Reply(none), TwiceDown(287, 283)},
        {"only a unit", u"write_frequency_output_factors", volUnitOnly, unitOnly, Reply(unitOnly),
         {Nothing(238), Nothing(237), Nothing(236), Nothing(234), Nothing(249), Nothing(248), Nothing(247),
          Nothing(245)}},
        {"rate is a collection", u"read_frequency_output_factors", rateIsCollection, {}, Reply(rateNone),
         {NotVariable(285)}},
    };
    for (const FrequencyCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + U8(c.name));
        // A new host for each case, since the environment is fixed when the host is made.
        auto host = MakeHost(c.environment);
        // Taken after the setup and before the build, so that messages left by preparing the
        // environment are not counted against the command.
        const size_t before = host->Messages().size();
        nlohmann::json t = common_commands::OnlyTransaction(Build(*host, c.name));
        EXPECT_EQ(Fields(t["Request"]), c.request);
        EXPECT_EQ(Fields(t["Reply"]), c.reply);
        // Copied once, so that both iterators below come from the same vector.
        const Strings all = host->Messages();
        // Compares the tail added by the build. Two rows expect it to be empty, which shows that
        // mass flow on TV resolves in full.
        EXPECT_EQ(Strings(all.begin() + ptrdiff_t(before), all.end()), c.messages);
    }
}

// The mask of a unit item is set before its INFO qualifier, and no item calls for the INDEX qualifier.
TEST(StaticAndSetupCommands, MaskBeforeInfoQualifier) {
    auto host = MakeHost();
    for (const char16_t* name : {u"read_static_data_setup_parameters", u"write_flow_switch_setpoint"}) {
        SCOPED_TRACE(U8(name));
        // Other items put mask 0 and so drop out of this filter. IndexQualifier is let through
        // although none is expected: such a call would take a place in the sequence and break the
        // pairs checked below.
        const Strings calls = Only(Trace(*host, name), {"IDDDataItem.Mask put 255", "IDDDataItem.InfoQualifier",
                                                        "IDDDataItem.IndexQualifier"});
        // Without this an empty trace would skip the loop and pass.
        ASSERT_FALSE(calls.empty());
        // Reads the calls two at a time, mask then qualifier. The flow switch write has its unit
        // in both request and reply, so the pattern has to hold again for the second list.
        for (size_t i = 0; i < calls.size(); i += 2) {
            EXPECT_EQ(calls[i], "IDDDataItem.Mask put 255");
            // Stops at a mask with nothing after it, before the next line would index past the
            // end.
            ASSERT_LT(i + 1, calls.size());
            // rfind with position 0 can match only at the start, so this is a prefix test; the
            // value put is not compared.
            EXPECT_EQ(calls[i + 1].rfind("IDDDataItem.InfoQualifier put", 0), 0u) << calls[i + 1];
        }
    }
}

}  // namespace
}  // namespace static_and_setup_commands_test
}  // namespace qz::items_test::device_commands
