// The device's commands 140 to 176 as the frame receives them: number, operation, transactions with
// their data items in wire order, qualifiers and masks, response codes with their whole texts; the
// indexed items of the discrete input and output, which follow the index value of the request and
// write their messages where they do not resolve.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "tests/items/common_commands_support.h"
#include "tests/support/fault_sweep.h"
#include "tests/support/leak_check.h"

namespace qz::items_test::device_commands {
namespace device_commands_test {
namespace {

using Strings = std::vector<std::string>;
using Members = std::vector<MemberSpec>;
using Elements = std::vector<std::pair<int16_t, std::u16string>>;
using common_commands::CodeRow;
using common_commands::CodesCase;
using common_commands::ExpectFollows;
using common_commands::ExpectResponseCodes;
using common_commands::FollowCase;
using common_commands::Items;
using common_commands::Replaced;
using common_commands::Without;

// The discrete input and output as the device defines them: one element each, index 0, whose
// collection names the input's or output's variables; both indexes at 0.
struct Environment {
    // Held as a Variant rather than a number so that a test can also plant an empty value, which
    // selects no element. The default I2(0) matches the one element key in diSetup.
    Variant diIndex = Variant::I2(0);
    Variant doIndex = Variant::I2(0);
    // Each pair is an element's index and the name of the collection it refers to. Index 0 leads
    // to di_1_setup, and any other index value finds no element until a test adds one.
    Elements diSetup = {{0, u"di_1_setup"}};
    // Each pair is a member name and the variable it refers to. The full path of an indexed item
    // is therefore array, index value, collection, member: di_setup at 0, di_1_setup, POLARITY,
    // di1_polarity.
    Members di1Setup = {{u"DISCRETE_STATE", u"di1_state"}, {u"POLARITY", u"di1_polarity"}};
    Elements doSetup = {{0, u"do_1_setup"}};
    // FAULT has no counterpart in the input's collection, while DISCRETE_STATE and POLARITY are in
    // both. Tests that point an index at the other side's collection can therefore use just those
    // two shared members.
    Members do1Setup = {{u"ASSIGNMENT", u"do1_assignment"},
                        {u"DISCRETE_STATE", u"do1_state"},
                        {u"POLARITY", u"do1_polarity"},
                        {u"FAULT", u"do1_FaultIndication"}};
};

// A host with every item registered and the environment's arrays, collections and index values; the
// variables stand in as they are registered, so a command's trace holds its own calls only.
std::unique_ptr<Host> MakeHost(const Environment& env = {}) {
    auto host = std::make_unique<Host>(Host::DefaultLibraryPath());
    host->RegisterAll();
    // This has to follow RegisterAll, because it walks the entries that call creates. Run earlier,
    // it would find none of those variables to mark, and their own calls could turn up in the
    // traces that are compared call by call.
    for (Entry& e : host->Entries())
        if (e.kind == ITEM_VARIABLE) e.computed = true;
    StandInArray(*host, u"di_setup", env.diSetup);
    StandInCollection(*host, u"di_1_setup", env.di1Setup);
    StandInArray(*host, u"do_setup", env.doSetup);
    StandInCollection(*host, u"do_1_setup", env.do1Setup);
    // The index values go in after the arrays and collections are in place. Nothing is resolved
    // here: an index without an element shows up when a command is built, which is why a host can
    // be made for the failing cases too.
    common_commands::SetValue(*host, u"di_index", env.diIndex);
    common_commands::SetValue(*host, u"do_index", env.doIndex);
    return host;
}

// The device's commands of this group, in registration order.
const std::vector<const char16_t*>& AllCommands() {
    // Registration order is not number order: command 146 comes after 149. The tables below list
    // the commands in this same order and compare their length with this list, so a command added
    // here must get a row in each of those tables.
    static const std::vector<const char16_t*> names = {
        u"read_static_data_special_volume_units", u"write_data_special_volume_units", u"enter_fixed_freq_mode",
        u"read_discrete_input_assignment", u"write_discrete_input_assignment", u"read_discrete_input_state",
        u"zov_totalizer_control", u"write_flow_cal_number", u"write_density_limits", u"read_velta_parameters",
        u"write_velta_parameters", u"read_zeroing_time", u"write_zeroing_time", u"write_max_pulse_width",
        u"read_max_pulse_width", u"read_discrete_output_state", u"write_discrete_output_assignment",
        u"read_discrete_output_assignment", u"enter_fixed_do_mode", u"read_temperature_cal_factor",
        u"write_temperature_cal_factor"};
    return names;
}

using common_commands::Reply;

// The messages of a site of the device's command file ("486, 29"), after the build's source folder.
std::string Site(const std::string& position, const std::string& text) {
    // The leading space separates the source file's name from the position. Callers pass just the
    // two numbers, such as "486, 29", and CommandFileMessage puts the rest of the message around
    // them.
    return common_commands::CommandFileMessage(" " + position, text);
}
// One such message stands for a member that is missing from a collection that was found. A missing
// element gives the same text twice, which NoElement builds.
std::string Nothing(const std::string& position) { return Site(position, "reference evaluates to Nothing"); }
// This is for a reference that does resolve, but to an item of another kind, such as a collection
// or a method.
std::string NotVariable(const std::string& position) { return Site(position, "reference must evaluate to variable"); }
// Each site's "reference evaluates to Nothing" twice, site after site: an element that is missing.
Strings NoElement(std::initializer_list<std::string> positions) {
    Strings out;
    // The pair for one site is complete before the next site starts. NoElement({"507, 29", "513,
    // 29"}) gives four messages: 507, 507, 513, 513. Messages are compared as ordered lists, so
    // the positions must be passed in the order in which the items are built.
    for (const std::string& p : positions) out.insert(out.end(), 2, Nothing(p));
    return out;
}

struct TransactionSpec {
    // Each string is one data item as Items prints it: the variable's name, a slash and the mask
    // if one is set, then the qualifiers, as in "dens_digital_units/255 INFO". An item without a
    // reference prints as "none".
    Strings request;
    Strings reply;
};

struct DefinitionCase {
    const char16_t* name;
    int number;
    int operation;
    // A transaction's place in this vector is also its expected number, so no number is stored. Of
    // the commands tested here, write_flow_cal_number has two transactions and the others one.
    std::vector<TransactionSpec> transactions;
};

// Both indexes at 0: the indexed items name the variables of the one input and the one output.
TEST(DeviceCommands, DefinitionsInWireOrder) {
    // One host serves all the commands in turn. It is never reset, so the message check at the end
    // of the test covers every build made in the loop.
    auto host = MakeHost();
    const Strings volumeUnit = {"sp_volume", "sp_volume_time", "sp_volume_fact", "sp_volume_rate_text",
                                "sp_volume_total_text"};
    const Strings coefficients = {"dens_tgco", "dens_fqco1", "dens_fqco2", "flow_tgco", "flow_fqco"};
    // The suffix on the last entry is the expected mask 255 and INFO qualifier. It is part of the
    // compared string, so losing either one, in the request or in the reply, fails the comparison.
    const Strings limits = {"slughi", "sluglo", "slug_duration", "dens_digital_cutoff", "dens_digital_units/255 INFO"};
    const std::string di = "di_index INFO INDEX", dout = "do_index INFO INDEX";
    const Strings outputSetup = {"do1_assignment", "do1_polarity", "do1_FaultIndication"};
    // The index goes first because the wire order is index, assignment, polarity, fault
    // indication. Command 172 uses this list in both directions, while 173 sends the index alone
    // and gets the whole list back.
    Strings outputSetupWithIndex = {dout};
    outputSetupWithIndex.insert(outputSetupWithIndex.end(), outputSetup.begin(), outputSetup.end());
    // An empty inner pair of braces is an empty request, as for command 140, which sends nothing.
    // Reply wraps the listed items with those that every reply carries, so the table names just
    // the command's own data.
    const DefinitionCase cases[] = {
        {u"read_static_data_special_volume_units", 140, OPERATION_READ, {{{}, Reply(volumeUnit)}}},
        {u"write_data_special_volume_units", 141, OPERATION_WRITE, {{volumeUnit, Reply(volumeUnit)}}},
        {u"enter_fixed_freq_mode", 145, OPERATION_COMMAND, {{{"fixfreq"}, Reply({"fixfreq"})}}},
        {u"read_discrete_input_assignment", 147, OPERATION_READ, {{{di}, Reply({di, "di1_polarity"})}}},
        {u"write_discrete_input_assignment", 148, OPERATION_WRITE,
         {{{di, "di1_polarity"}, Reply({di, "di1_polarity"})}}},
        {u"read_discrete_input_state", 149, OPERATION_READ, {{{di}, Reply({di, "di1_state"})}}},
        {u"zov_totalizer_control", 146, OPERATION_COMMAND, {{{"totctl"}, Reply({"totctl"})}}},
        {u"write_flow_cal_number", 155, OPERATION_WRITE,
         {{{"flocal"}, Reply({"flocal"})}, {{"fcf"}, Reply({"fcf"})}}},
        {u"write_density_limits", 157, OPERATION_WRITE, {{limits, Reply(limits)}}},
        {u"read_velta_parameters", 164, OPERATION_READ, {{{}, Reply(coefficients)}}},
        {u"write_velta_parameters", 165, OPERATION_WRITE, {{coefficients, Reply(coefficients)}}},
        {u"read_zeroing_time", 167, OPERATION_READ, {{{}, Reply({"max_zero"})}}},
        {u"write_zeroing_time", 168, OPERATION_WRITE, {{{"max_zero"}, Reply({"max_zero"})}}},
        {u"write_max_pulse_width", 169, OPERATION_WRITE, {{{"pulse_width"}, Reply({"pulse_width"})}}},
        {u"read_max_pulse_width", 170, OPERATION_READ, {{{}, Reply({"pulse_width"})}}},
        {u"read_discrete_output_state", 171, OPERATION_READ, {{{dout}, Reply({dout, "do1_state"})}}},
        {u"write_discrete_output_assignment", 172, OPERATION_WRITE,
         {{outputSetupWithIndex, Reply(outputSetupWithIndex)}}},
        {u"read_discrete_output_assignment", 173, OPERATION_READ, {{{dout}, Reply(outputSetupWithIndex)}}},
        {u"enter_fixed_do_mode", 174, OPERATION_COMMAND, {{{dout, "do1_state"}, Reply({dout, "do1_state"})}}},
        {u"read_temperature_cal_factor", 175, OPERATION_READ, {{{}, Reply({"tempcal"})}}},
        {u"write_temperature_cal_factor", 176, OPERATION_WRITE, {{{"tempcal"}, Reply({"tempcal"})}}},
    };
    // This compares the number of rows, not their names. A command missing from the table is
    // caught, but a row that is entered twice in place of another is not.
    ASSERT_EQ(std::size(cases), AllCommands().size());
    for (const DefinitionCase& c : cases) {
        SCOPED_TRACE(U8(c.name));
        nlohmann::json a = Build(*host, c.name);
        EXPECT_EQ(a["Number"], c.number);
        EXPECT_EQ(a["Operation"], c.operation);
        const nlohmann::json& transactions = a["Transactions"]["elements"];
        // This has to be an ASSERT, since the loop below indexes both lists with the same counter.
        // With fewer transactions than expected, it would otherwise read past the end of the built
        // ones.
        ASSERT_EQ(transactions.size(), c.transactions.size());
        for (size_t i = 0; i < c.transactions.size(); ++i) {
            SCOPED_TRACE(i);
            // Transactions are numbered from 0 in the order they are added: for command 155,
            // flocal is in transaction 0 and fcf in transaction 1.
            EXPECT_EQ(transactions[i]["Number"], int(i));
            // A command without request data still has its (empty) request list.
            EXPECT_EQ(Items(transactions[i]["Request"]), c.transactions[i].request);
            EXPECT_EQ(Items(transactions[i]["Reply"]), c.transactions[i].reply);
        }
    }
    // With both indexes at 0 every reference resolves, so even a single message here means that
    // one of the builds above took the path for unresolved items.
    EXPECT_EQ(host->Messages(), Strings{});
}

// The whole multilingual description of each English key.
const std::map<std::string, std::u16string>& Descriptions() {
    // The key is the English text, which is also the first section of the value. The languages
    // that follow differ in number and order from text to text (some have fr before de, others de
    // before fr), so each value is kept whole and not put together from parts.
    static const std::map<std::string, std::u16string> texts = {
        {"No specific error", u"No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"},
        {"Invalid selection", u"Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu"},
        {"Value was too high", u"Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu"},
        {"Value was too low", u"Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu"},
        {"Too few data bytes received", u"Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku tuusinnsaremasenndesita"},
        {"Field device specific error", u"Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu era-"},
        {"In write protect mode", u"In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"},
        {"FO Disabled", u"FO Disabled|fr|Sortie impulsions désactivée|de|FO deaktiviert"},
        {"DI index out-of-range", u"DI index out-of-range|fr|Index ETOR hors limites|de|DI Index ausserhalb des Bereichs"},
        {"Density high limit out of range", u"Density high limit out of range|de|Dichte-Obergrenze Bereichsüberschreitung|fr|Limite haute écoulement biphasique hors limites"},
        {"Density Temp. Gradient out-of-range", u"Density Temp. Gradient out-of-range|de|Dichte Temp. Bereichsüberschreitung|fr|DTG hors limites"},
        {"Maximum zeroing time out of range", u"Maximum zeroing time out of range|de|Nullpunktjustierung Bereichsüberschreitung|fr|Durée maximum auto-zéro hors limites"},
        {"Maximum pulse width out of range", u"Maximum pulse width out of range|de|Max. Pulseweite Bereichsüberschreitung|fr|Largeur maximum d'impulsion hors limites"},
        {"DO index out-of-range", u"DO index out-of-range|de|Binär Index Bereichsüberschreitung|fr|Index STOR hors limites"},
        {"DI assignment out-of-range", u"DI assignment out-of-range|fr|Affectation ETOR hors limites|de|DI Zuweisung ausserhalb des Bereichs"},
        {"DI Disabled", u"DI Disabled|fr|Entrée TOR désactivée|de|DI deaktiviert"},
        {"Density low limit out of range", u"Density low limit out of range|de|Dichte-Untergrenze Bereichsüberschreitung|fr|Limite basse écoulement biphasique hors limites"},
        {"Density Frequency Constant 1 out-of-range", u"Density Frequency Constant 1 out-of-range|de|Dichte Freq. Konst. 1 Bereichsüberschreitung|fr|DFQ1 hors limites"},
        {"DO polarity out-of-range", u"DO polarity out-of-range|fr|Polarité de la sortie TOR hors limites|de|DO Polarität ausserh Ber"},
        {"DO state out-of-range", u"DO state out-of-range|fr|Etat STOR hors limites|de|DO Status ausserhalb des Bereichs"},
        {"Special units volume conversion number out of range", u"Special units volume conversion number out of range|de|Spezial Volumen Einheiten, Umrechnungszahl Bereichsüberschreitung|fr|Facteur de conversion unité spéciale volume hors limites"},
        {"DI polarity out-of-range", u"DI polarity out-of-range|fr|Niveau d'activation de l'entrée TOR hors limites|de|DI Polarität ausserh Ber"},
        {"Slug duration out of range", u"Slug duration out of range|de|Schwalldauer Bereichsüberschreitung|fr|Durée écoulement biphasique hors limites"},
        {"Density Frequency Constant 2 out-of-range", u"Density Frequency Constant 2 out-of-range|de|Dichte Freq. Konst. 2 Bereichsüberschreitung|fr|DFQ2 hors limites"},
        {"Fault Indication Invalid", u"Fault Indication Invalid|de|Störanzeige ungültig|fr|Indication de défaut non valide"},
        {"DO Disabled", u"DO Disabled|fr|Sortie TOR désactivée|de|DO deaktiviert"},
        {"Invalid base volume time unit", u"Invalid base volume time unit|fr|Mauvaise unité de base vol/temps|de|Ungül.Einh: Zeitbasis Volumen|kt|mukouna kihonn taiseki zikann tannidesu"},
        {"Incorrect format", u"Incorrect format|fr|Format incorrect|de|Falsches Format|kt|fwo-maltutoga tigaimasu"},
        {"Density cutoff out of range", u"Density cutoff out of range|de|Dichteabbruch ausserhalb de Bereichs"},
        {"Flow Temperature Constant out-of-range", u"Flow Temperature Constant out-of-range|de|Mediumtemp. Konst. Bereichsüberschreitung|fr|FTG hors limites"},
        {"Invalid base volume flow unit", u"Invalid base volume flow unit|fr|Mauvaise unité de base vol|de|Ungültige Volumeneinheit|kt|mukouna kihonn taiseki ryuuryou tannidesu"},
        {"Invalid density cutoff units", u"Invalid density cutoff units|fr|Unité seuil coupure Mvol non valide|de|Ungültige Einheiten Dichteabbruch"},
        {"Flow Frequency Constant out-of-range", u"Flow Frequency Constant out-of-range|de|DurchflussFreq. Konst. Bereichsüberschreitung|fr|FFQ hors limites"},
        {"Access restricted", u"Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
    };
    return texts;
}

TEST(DeviceCommands, ResponseCodesWithWholeTexts) {
    auto host = MakeHost();
    // Rows used by several commands are named once. The same number can need more than one row:
    // code 5 is MISC_ERROR for some commands and DATA_ENTRY_ERROR for others, and code 9 has one
    // text for the input index and another for the output index. Choosing the wrong row of such a
    // pair changes the type or the text, not the number.
    const CodeRow ok{0, SUCCESS, "No specific error"}, deviceError{6, MISC_ERROR, "Field device specific error"},
        restricted{16, MODE_ERROR, "Access restricted"}, writeProtect{7, MODE_ERROR, "In write protect mode"},
        tooFew{5, MISC_ERROR, "Too few data bytes received"},
        tooFewEntry{5, DATA_ENTRY_ERROR, "Too few data bytes received"},
        selection{2, DATA_ENTRY_ERROR, "Invalid selection"}, format{12, DATA_ENTRY_ERROR, "Incorrect format"},
        diIndex{9, DATA_ENTRY_ERROR, "DI index out-of-range"}, doIndex{9, DATA_ENTRY_ERROR, "DO index out-of-range"};
    // These three codes suit the reads that take no index. A read that sends an index also needs
    // code 9, so those commands write out their own list.
    const std::vector<CodeRow> read = {ok, deviceError, restricted};
    // Codes stand in ascending order within each command. A number has no fixed meaning across
    // commands: 12 is "Incorrect format" for the calibration writes, but "Invalid base volume time
    // unit" for the special volume units.
    const CodesCase cases[] = {
        {u"read_static_data_special_volume_units", read},
        {u"write_data_special_volume_units",
         {ok, tooFewEntry, deviceError, writeProtect,
          {11, DATA_ENTRY_ERROR, "Special units volume conversion number out of range"},
          {12, DATA_ENTRY_ERROR, "Invalid base volume time unit"}, {13, DATA_ENTRY_ERROR, "Invalid base volume flow unit"},
          restricted}},
        {u"enter_fixed_freq_mode",
         {ok, {3, DATA_ENTRY_ERROR, "Value was too high"}, {4, DATA_ENTRY_ERROR, "Value was too low"}, tooFew,
          deviceError, writeProtect, {8, MODE_ERROR, "FO Disabled"}, restricted}},
        {u"read_discrete_input_assignment", {ok, deviceError, diIndex, restricted}},
        {u"write_discrete_input_assignment",
         {ok, selection, deviceError, writeProtect, diIndex, {10, DATA_ENTRY_ERROR, "DI assignment out-of-range"},
          {11, DATA_ENTRY_ERROR, "DI polarity out-of-range"}, restricted}},
        {u"read_discrete_input_state", {ok, deviceError, diIndex, {10, MODE_ERROR, "DI Disabled"}, restricted}},
        {u"zov_totalizer_control", {ok, selection, tooFew, deviceError, restricted}},
        {u"write_flow_cal_number", {ok, tooFew, deviceError, writeProtect, format, restricted}},
        {u"write_density_limits",
         {ok, tooFew, deviceError, writeProtect, {9, DATA_ENTRY_ERROR, "Density high limit out of range"},
          {10, DATA_ENTRY_ERROR, "Density low limit out of range"}, {11, DATA_ENTRY_ERROR, "Slug duration out of range"},
          {12, DATA_ENTRY_ERROR, "Density cutoff out of range"}, {13, DATA_ENTRY_ERROR, "Invalid density cutoff units"},
          restricted}},
        {u"read_velta_parameters", read},
        {u"write_velta_parameters",
         {ok, tooFewEntry, deviceError, writeProtect, {9, DATA_ENTRY_ERROR, "Density Temp. Gradient out-of-range"},
          {10, DATA_ENTRY_ERROR, "Density Frequency Constant 1 out-of-range"},
          {11, DATA_ENTRY_ERROR, "Density Frequency Constant 2 out-of-range"},
          {12, DATA_ENTRY_ERROR, "Flow Temperature Constant out-of-range"},
          {13, DATA_ENTRY_ERROR, "Flow Frequency Constant out-of-range"}, restricted}},
        {u"read_zeroing_time", read},
        {u"write_zeroing_time",
         {ok, tooFew, deviceError, writeProtect, {9, DATA_ENTRY_ERROR, "Maximum zeroing time out of range"}, restricted}},
        {u"write_max_pulse_width",
         {ok, tooFew, deviceError, writeProtect, {9, DATA_ENTRY_ERROR, "Maximum pulse width out of range"}, restricted}},
        {u"read_max_pulse_width", read},
        {u"read_discrete_output_state", {ok, deviceError, doIndex, restricted}},
        {u"write_discrete_output_assignment",
         {ok, selection, deviceError, writeProtect, doIndex, {10, DATA_ENTRY_ERROR, "DO polarity out-of-range"},
          {11, DATA_ENTRY_ERROR, "Fault Indication Invalid"}, restricted}},
        {u"read_discrete_output_assignment", {ok, deviceError, doIndex, restricted}},
        {u"enter_fixed_do_mode",
         {ok, selection, deviceError, writeProtect, doIndex, {10, DATA_ENTRY_ERROR, "DO state out-of-range"},
          {11, MODE_ERROR, "DO Disabled"}, restricted}},
        {u"read_temperature_cal_factor", read},
        {u"write_temperature_cal_factor", {ok, tooFew, deviceError, writeProtect, format, restricted}},
    };
    ASSERT_EQ(std::size(cases), AllCommands().size());
    // The rows carry just the English key, and the map supplies the full multilingual text to
    // compare with. A new code therefore needs an entry in Descriptions as well as its row here.
    for (const CodesCase& c : cases) ExpectResponseCodes(*host, c, Descriptions());
}

struct MessageCase {
    const char* what;
    const char16_t* command;
    // Each case has its own complete environment, so a change made for one case cannot reach the
    // next.
    Environment environment;
    Strings messages;
    // The request and reply are listed even though the case is about messages: they show that the
    // failing item still takes up its place, as "none", and that the items around it have not
    // moved.
    Strings request;
    Strings reply;
};

// The device's environment with one change.
Environment With(std::function<void(Environment&)> change) {
    // Every call starts again from the defaults, so the change describes the whole difference.
    // Changes do not add up over several calls.
    Environment e;
    change(e);
    return e;
}
Environment DiIndex(Variant value) {
    // Capturing by reference is fine here because With runs the lambda before it returns, while
    // value is still alive. A lambda kept for later would have to capture by value.
    return With([&](Environment& e) { e.diIndex = value; });
}
Environment DoIndex(Variant value) {
    return With([&](Environment& e) { e.doIndex = value; });
}

// A reference that does not resolve writes its messages and leaves its item in place without a
// reference; the rest of the command is built in full.
TEST(DeviceCommands, UnresolvedReferencesWriteTheirMessagesAndKeepTheItem) {
    const std::string di = "di_index INFO INDEX", dout = "do_index INFO INDEX";
    // Messages are expected in build order. Each list is made from its last item to its first, and
    // the request before the reply, so command 172 without an element reports 849, 848, 847 and
    // then 857, 856, 855. At two messages a site that makes twelve. A missing member or an item of
    // the wrong kind gives one message a site: without FAULT, command 173 reports just 891, the
    // site of its last item.
    const MessageCase cases[] = {
        {"no input 1, polarity read", u"read_discrete_input_assignment", DiIndex(Variant::I2(1)),
         NoElement({"486, 29"}), {di}, Reply({di, "none"})},
        {"no input 1, polarity write", u"write_discrete_input_assignment", DiIndex(Variant::I2(1)),
         NoElement({"507, 29", "513, 29"}), {di, "none"}, Reply({di, "none"})},
        {"no input 1, state", u"read_discrete_input_state", DiIndex(Variant::I2(1)), NoElement({"545, 74"}), {di},
         Reply({di, "none"})},
        // Before the index is ever read or assigned its value is empty, which selects no element.
        {"index never read, state", u"read_discrete_input_state", DiIndex(Variant()), NoElement({"545, 74"}), {di},
         Reply({di, "none"})},
        {"input without a polarity", u"read_discrete_input_assignment",
         With([](Environment& e) { e.di1Setup = Without(e.di1Setup, u"POLARITY"); }), {Nothing("486, 29")}, {di},
         Reply({di, "none"})},
        {"input polarity not a variable", u"write_discrete_input_assignment",
         With([](Environment& e) { e.di1Setup = Replaced(e.di1Setup, u"POLARITY", u"do_1_setup", ITEM_COLLECTION); }),
         {NotVariable("507, 29"), NotVariable("513, 29")}, {di, "none"}, Reply({di, "none"})},
        {"no output 1, state", u"read_discrete_output_state", DoIndex(Variant::I2(1)), NoElement({"825, 74"}), {dout},
         Reply({dout, "none"})},
        {"no output 1, assignment write", u"write_discrete_output_assignment", DoIndex(Variant::I2(1)),
         NoElement({"849, 52", "848, 52", "847, 52", "857, 52", "856, 52", "855, 52"}),
         {dout, "none", "none", "none"}, Reply({dout, "none", "none", "none"})},
        {"no output 1, assignment read", u"read_discrete_output_assignment", DoIndex(Variant::I2(1)),
         NoElement({"891, 52", "890, 52", "889, 52"}), {dout}, Reply({dout, "none", "none", "none"})},
        {"no output 1, fixed state", u"enter_fixed_do_mode", DoIndex(Variant::I2(1)), NoElement({"914, 66", "919, 74"}),
         {dout, "none"}, Reply({dout, "none"})},
        {"output without a fault indication", u"read_discrete_output_assignment",
         With([](Environment& e) { e.do1Setup = Without(e.do1Setup, u"FAULT"); }), {Nothing("891, 52")}, {dout},
         Reply({dout, "do1_assignment", "do1_polarity", "none"})},
        {"output state not a variable", u"enter_fixed_do_mode",
         With([](Environment& e) { e.do1Setup = Replaced(e.do1Setup, u"DISCRETE_STATE", u"fix_do_1", ITEM_METHOD); }),
         {NotVariable("914, 66"), NotVariable("919, 74")}, {dout, "none"}, Reply({dout, "none"})},
    };
    // This host has the default environment, in which everything resolves. It supplies the
    // response codes that the builds with unresolved items are compared with.
    auto clean = MakeHost();
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new host for each case brings in that case's environment and starts with no messages,
        // so the comparison below sees the messages of this one build.
        auto host = MakeHost(c.environment);
        nlohmann::json a = Build(*host, c.command);
        EXPECT_EQ(host->Messages(), c.messages);
        nlohmann::json transaction = common_commands::OnlyTransaction(a);
        EXPECT_EQ(Items(transaction["Request"]), c.request);
        EXPECT_EQ(Items(transaction["Reply"]), c.reply);
        // The response codes are built after the transactions, so finding them equal to those of
        // the undisturbed build shows that the unresolved item did not cut the command short.
        EXPECT_EQ(a["ResponseCodes"], Build(*clean, c.command)["ResponseCodes"]) << "the build goes on in full";
    }
}

// A second input and output stand in for the one the device has, so that a changed index value
// selects another element: each request names the member of the element the index holds then.
TEST(DeviceCommands, IndexedItemsFollowTheIndexValueOfEachRequest) {
    Environment env;
    // Element 1 of the input array borrows the output's collection, and the reverse holds for the
    // output array. The variable names then tell which element was used: POLARITY gives
    // di1_polarity at index 0 and do1_polarity at index 1.
    env.diSetup.push_back({1, u"do_1_setup"});
    env.doSetup.push_back({1, u"di_1_setup"});
    auto setIndex = [](const char16_t* index, int16_t value) {
        // The copy capture is needed because the returned function outlives this call. With
        // references, it would read the parameters index and value after they are gone.
        return [=](Host& h) { common_commands::SetValue(h, index, Variant::I2(value)); };
    };
    // After the command come the list to look in (true for the request, false for the reply), the
    // position in that list, the variable expected at first, the change, and the variable expected
    // after it. Positions count from 0. A reply starts with response_code and device_status, so
    // the index is at 2 and the indexed item at 3; in a request the index is at 0 and the indexed
    // item at 1.
    const FollowCase cases[] = {
        {"input polarity, read", u"read_discrete_input_assignment", false, 3, "di1_polarity", setIndex(u"di_index", 1),
         "do1_polarity"},
        {"input polarity, write request", u"write_discrete_input_assignment", true, 1, "di1_polarity",
         setIndex(u"di_index", 1), "do1_polarity"},
        {"input state", u"read_discrete_input_state", false, 3, "di1_state", setIndex(u"di_index", 1), "do1_state"},
        {"output state, fixed", u"enter_fixed_do_mode", true, 1, "do1_state", setIndex(u"do_index", 1), "di1_state"},
        // An index variable's value as a Long selects the same element.
        {"output state as a Long", u"read_discrete_output_state", false, 3, "do1_state",
         [](Host& h) { common_commands::SetValue(h, u"do_index", Variant::I4(1)); }, "di1_state"},
    };
    // Each case changes an index value in its host, so each gets a new one. Sharing a host would
    // start a later case at index 1, and its first expectation would fail.
    for (const FollowCase& c : cases) ExpectFollows(*MakeHost(env), c);
}

struct ResolutionsCase {
    const char16_t* command;
    // The count covers request and reply together. The index item itself does not count, because
    // it names its variable directly.
    size_t members;  // indexed items, each resolved on its own
};

// Each indexed item resolves the array and reads the index anew; the commands without indexed items
// ask the frame nothing beyond their own objects.
TEST(DeviceCommands, EveryIndexedItemResolvesOnItsOwn) {
    auto host = MakeHost();
    // The numbers follow from the wire lists. Command 172 has assignment, polarity and fault
    // indication in both request and reply, which makes 6. Command 173 has the same three in the
    // reply alone, which makes 3. Command 148 has the polarity in both, which makes 2.
    const ResolutionsCase cases[] = {
        {u"read_static_data_special_volume_units", 0}, {u"write_data_special_volume_units", 0},
        {u"enter_fixed_freq_mode", 0}, {u"read_discrete_input_assignment", 1}, {u"write_discrete_input_assignment", 2},
        {u"read_discrete_input_state", 1}, {u"zov_totalizer_control", 0}, {u"write_flow_cal_number", 0},
        {u"write_density_limits", 0}, {u"read_velta_parameters", 0}, {u"write_velta_parameters", 0},
        {u"read_zeroing_time", 0}, {u"write_zeroing_time", 0}, {u"write_max_pulse_width", 0},
        {u"read_max_pulse_width", 0}, {u"read_discrete_output_state", 1}, {u"write_discrete_output_assignment", 6},
        {u"read_discrete_output_assignment", 3}, {u"enter_fixed_do_mode", 2}, {u"read_temperature_cal_factor", 0},
        {u"write_temperature_cal_factor", 0},
    };
    ASSERT_EQ(std::size(cases), AllCommands().size());
    for (const ResolutionsCase& c : cases) {
        SCOPED_TRACE(U8(c.command));
        Strings trace = Trace(*host, c.command);
        // These are the steps of resolving one indexed item: find the array, find the index
        // variable, read its value, find the element, find the member, check the kind of the
        // result. Each is expected once for each item, so a lookup shared between two items would
        // make a count too low.
        for (const char* call : {"IDDKernel.ResolveArray", "IDDKernel.ResolveVariable", "IDDVariable.Value get",
                                 "IDDKernel.ResolveElement", "IDDKernel.ResolveMember", "IDDItemRef.Kind get"}) {
            SCOPED_TRACE(call);
            EXPECT_EQ(Only(trace, {call}).size(), c.members);
        }
        // The factor is 5 and not 6 because the kind check is a call on IDDItemRef, which neither
        // prefix matches. For command 172 this gives 5 * 6 = 30 calls, and for a command without
        // indexed items 0.
        EXPECT_EQ(Only(trace, {"IDDKernel.", "IDDVariable."}).size(), 5 * c.members) << "nothing else is asked";
        // Everything resolves in this host, so a build has no reason to write a message. A call to
        // either interface would mean that a reference had failed.
        EXPECT_EQ(Only(trace, {"IDDComponentModel.", "IDDMessageLog."}), Strings{});
    }
}

// The commands without indexed items need no other item: where nothing else is registered they
// build exactly as in a full host.
TEST(DeviceCommands, PlainCommandsNeedNoOtherItem) {
    // RegisterAll is deliberately not called on this host. InitCommands alone fills it, so the
    // variables that the data items name are not registered. These commands still build, because a
    // plain item passes on the name of its variable without looking it up.
    Host host(Host::DefaultLibraryPath());
    Check(host.Model()->InitCommands(host.ComponentModel().get(), host.CommandList().get(), host.RelationList().get()));
    auto full = MakeHost();
    for (const char16_t* name :
         {u"read_static_data_special_volume_units", u"write_data_special_volume_units", u"enter_fixed_freq_mode",
          u"zov_totalizer_control", u"write_flow_cal_number", u"write_density_limits", u"read_velta_parameters",
          u"write_velta_parameters", u"read_zeroing_time", u"write_zeroing_time", u"write_max_pulse_width",
          u"read_max_pulse_width", u"read_temperature_cal_factor", u"write_temperature_cal_factor"}) {
        SCOPED_TRACE(U8(name));
        Build(host, name);
        Build(*full, name);
        // Comparing the whole dumps covers numbers, items, qualifiers and codes at once, so this
        // test needs no expected values of its own. Those are checked in the tests above.
        EXPECT_EQ(host.Dump(*host.FindEntry(name)), full->Dump(*full->FindEntry(name)));
    }
    // Dumps of the commands would not show a message that was logged on the way, so this is
    // checked separately for the bare host.
    EXPECT_EQ(host.Messages(), Strings{});
}

// The position arguments are the same for every item. With items made from last to first, each new
// one ends up in front of those already added, which gives the wire order.
const std::string kAdd = "IDDDataItemList.Add call <DDDataItem>, 1, 0";

// The frame calls of one plain data item, masked and qualified as given.
Strings PlainItem(const std::string& name, const std::string& list, int mask = 0, bool info = false) {
    // The mask is written even when it is 0, so a plain item has this call too. The reference is
    // initialised before it is attached to the item, and the item is complete before it is added
    // to its list.
    Strings calls = {"new DDDataItem", "IDDDataItem.DataKind put 1", "new DDItemRef",
                     "IDDItemRef.Init call \"" + name + "\", 0", "IDDDataItem.Reference putref <DDItemRef>",
                     "IDDDataItem.Mask put " + std::to_string(mask)};
    // -1 is how COM represents a true Boolean. Without INFO the property is not touched at all, so
    // no call with 0 is expected.
    if (info) calls.push_back("IDDDataItem.InfoQualifier put -1");
    // The list is fetched from the transaction again for each item. A builder that kept the list
    // in a local variable would leave out these calls and fail the comparison.
    calls.insert(calls.end(), {"IDDTransaction." + list + " get", kAdd});
    return calls;
}

// The frame calls of one response code, with its whole text.
Strings Code(int number, int type, const std::string& key) {
    // The description passes through a JSON dump so that it is quoted and escaped like a string
    // argument in the trace. The lookup uses at, which throws for an unknown key where operator[]
    // could not be used on a const map.
    return {"new DDResponseCode",
            "IDDResponseCode.Code put " + std::to_string(number),
            "IDDResponseCode.Type put " + std::to_string(type),
            "IDDResponseCode.Description put " + nlohmann::json(U8(Descriptions().at(key))).dump(),
            "IDDResponseCode.Help put \"\"",
            "IDDCommand.ResponseCodes get",
            "IDDResponseCodeList.Add call <DDResponseCode>"};
}

// The lists joined.
Strings Join(std::initializer_list<Strings> parts) {
    Strings out;
    // The order of the arguments is kept, and nothing is added between the parts. The result can
    // therefore be compared directly with a recorded trace.
    for (const Strings& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// One transaction of one plain variable echoed in its reply.
Strings EchoTransaction(int number, const std::string& variable) {
    // The reply items are in build order, the reverse of the wire order: the variable is made
    // first and response_code last, so that response_code is sent first. The transaction joins the
    // command's list as the last step, when both of its item lists are filled.
    return Join({{"new DDTransaction", "IDDTransaction.Number put " + std::to_string(number), "new DDDataItemList",
                  "IDDTransaction.Request putref <DDDataItemList>"},
                 PlainItem(variable, "Request"),
                 {"new DDDataItemList", "IDDTransaction.Reply putref <DDDataItemList>"},
                 PlainItem(variable, "Reply"), PlainItem("device_status", "Reply"), PlainItem("response_code", "Reply"),
                 {"IDDCommand.Transactions get", "IDDTransactionList.Add call <DDTransaction>"}});
}

// The whole call sequence: both transactions of command 155 in full, then its codes in ascending order.
TEST(DeviceCommands, BuildingStepsInOrder) {
    auto host = MakeHost();
    // The response code list is attached before the first code is made, because each code is then
    // added through the command's ResponseCodes property. Operation 1 is the value of
    // OPERATION_WRITE, which the definitions table expects for this command.
    const Strings expected = Join({
        {"IDDCommand.Number put 155", "IDDCommand.Operation put 1"},
        EchoTransaction(0, "flocal"),
        EchoTransaction(1, "fcf"),
        {"new DDResponseCodeList", "IDDCommand.ResponseCodes putref <DDResponseCodeList>"},
        Code(0, SUCCESS, "No specific error"),
        Code(5, MISC_ERROR, "Too few data bytes received"),
        Code(6, MISC_ERROR, "Field device specific error"),
        Code(7, MODE_ERROR, "In write protect mode"),
        Code(12, DATA_ENTRY_ERROR, "Incorrect format"),
        Code(16, MODE_ERROR, "Access restricted"),
    });
    EXPECT_EQ(Trace(*host, u"write_flow_cal_number"), expected);
}

// The unit code of the density limits gets its mask, then INFO, before it is added, in both lists.
TEST(DeviceCommands, MaskThenInfoOnTheDensityUnitCode) {
    auto host = MakeHost();
    const Strings trace = Trace(*host, u"write_density_limits");
    // The sequence contains the fetch of the list by name, "IDDTransaction.Request get" or
    // "IDDTransaction.Reply get". That is what tells the two otherwise equal runs of calls apart.
    const Strings unitRequest = PlainItem("dens_digital_units", "Request", 255, true);
    const Strings unitReply = PlainItem("dens_digital_units", "Reply", 255, true);
    // Built last to first: the unit code is the first item of each list to be made.
    auto request = std::search(trace.begin(), trace.end(), unitRequest.begin(), unitRequest.end());
    // std::search finds an unbroken run, so a match also proves that no other call comes between
    // the mask, the INFO qualifier and the adding of the item.
    auto reply = std::search(trace.begin(), trace.end(), unitReply.begin(), unitReply.end());
    // Both results must be real positions before they are used below. Stepping back from end would
    // compare the last call of the trace and hide the fact that the item was not found.
    ASSERT_NE(request, trace.end());
    ASSERT_NE(reply, trace.end());
    // The call just before the run attaches the new list, so the unit code is the first item made
    // for it. Being made first puts it last on the wire, where the definitions test expects it.
    EXPECT_EQ(*(request - 1), "IDDTransaction.Request putref <DDDataItemList>");
    EXPECT_EQ(*(reply - 1), "IDDTransaction.Reply putref <DDDataItemList>");
    // Two calls in each of two lists make 4. A fifth would mean that another item of this command
    // had been given the mask or the qualifier as well.
    EXPECT_EQ(Only(trace, {"IDDDataItem.Mask put 255", "IDDDataItem.InfoQualifier"}).size(), 4u);
}

struct FaultCase {
    const char* shape;
    const char16_t* command;
    Environment environment;
};

using DeviceCommandFaults = testing_support::LeakChecked<>;

// Every frame call of a request, failed in turn, ends the request with that error, with the indexed
// items resolved, missing or of another kind.
TEST_F(DeviceCommandFaults, EveryFailedFrameCallReachesTheFrame) {
    // The three shapes take different paths through the resolution: a full lookup, a lookup that
    // ends at the element and writes messages, and one that fails the kind check at the end. Each
    // path makes calls that the others do not, so dropping a shape would leave some calls without
    // a failure test.
    const FaultCase cases[] = {
        {"members resolved", u"write_discrete_output_assignment", {}},
        {"no element, messages", u"write_discrete_input_assignment", DiIndex(Variant::I2(1))},
        {"member not a variable", u"enter_fixed_do_mode",
         With([](Environment& e) { e.do1Setup = Replaced(e.do1Setup, u"DISCRETE_STATE", u"fix_do_1", ITEM_METHOD); })},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.shape);
        // Each shape starts from a new host, so no state left by the failures of one sweep can
        // affect the next.
        auto host = MakeHost(c.environment);
        // The kind is passed along with the name so that the lookup returns the command's entry.
        // The sweep then needs no list of calls from this test.
        ExpectEveryFailureReachesTheFrame(*host, *host->FindEntry(c.command, ITEM_COMMAND));
    }
}

struct MissingItemCase {
    const char* what;
    // With the arrays registered the lookup gets past di_setup, so the failure must come from
    // di_index. Without them the array is already unknown.
    bool arrays;  // the arrays registered (the index variables never are)
};

// An array or index variable that the frame does not know ends the request with "object not set";
// what the builder set before stays set.
TEST(DeviceCommands, AnArrayOrIndexVariableThatIsNoItemEndsTheRequest) {
    const MissingItemCase cases[] = {{"no array", false}, {"no index variable", true}};
    for (const MissingItemCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The host is filled step by step and not through MakeHost, which would register every
        // item and so remove the very condition under test.
        Host host(Host::DefaultLibraryPath());
        IDDComponentModel* cm = host.ComponentModel().get();
        Check(host.Model()->InitCommands(cm, host.CommandList().get(), host.RelationList().get()));
        if (c.arrays) Check(host.Model()->InitArrays(cm, host.CommandList().get(), host.RelationList().get()));
        Entry& entry = *host.FindEntry(u"read_discrete_input_state", ITEM_COMMAND);
        try {
            host.Compute(entry);
            // Reaching this line means that no error was raised. Without it the test would pass in
            // that case, because the check on the error number sits in the catch block.
            ADD_FAILURE() << "the request succeeded";
        } catch (const ComError& err) {
            // Both cases expect the same error number, so the caller cannot tell from it whether
            // the array or the index variable was unknown.
            EXPECT_EQ(err.Info().number, CTL_E_OBJECTNOTSET);
        }
        // The dump is taken after the failure, from the same entry. Number and operation are set
        // before the transactions are built, so they must still be there although the build
        // stopped at the first indexed item.
        nlohmann::json a = host.Dump(entry)["attributes"];
        EXPECT_EQ(a["Number"], 149);
        EXPECT_EQ(a["Operation"], OPERATION_READ);
        // This separates an unknown array or index variable from a missing element or member:
        // those write messages and let the build go on, while this one raises an error and writes
        // nothing.
        EXPECT_EQ(host.Messages(), Strings{});
    }
}

}  // namespace
}  // namespace device_commands_test
}  // namespace qz::items_test::device_commands
