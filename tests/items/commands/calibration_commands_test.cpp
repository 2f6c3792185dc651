// The device's commands 178 to 181, 184, 185, 187 to 193, 195 to 199, 204 and 205 as the frame
// receives them: transactions with their items in wire order, constants, masks and qualifiers,
// response codes with their whole texts, and the indexed items of the fault setup and the cutoffs,
// which follow the index value of each request and write their messages where they do not resolve.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "tests/items/common_commands_support.h"
#include "tests/support/fault_sweep.h"

namespace qz::items_test::device_commands {
namespace calibration_commands_test {
namespace {

using Strings = std::vector<std::string>;
using Members = std::vector<MemberSpec>;
using Elements = std::vector<std::pair<int16_t, std::u16string>>;
using common_commands::CodeRow;
using common_commands::CodesCase;

// The fault setup and the cutoffs as the device defines them, and the two index values.
struct Environment {
    // Both index defaults select position 1, which is fo_fault_setup in faultSetup and mass_flow
    // in cutoffs. The expected lists of DefinitionsInWireOrder rest on these defaults, so changing
    // one means changing the fault and cutoff rows there.
    Variant faultIndex = Variant::I2(1);
    Variant cutoffCode = Variant::I2(1);
    // The numbers are the index values a request may carry, not positions in the vector. 3 is left
    // out on purpose of the table's shape: the unresolved cases set the index to 3 and need it to
    // name no element, so adding a 3 here would break them.
    Elements faultSetup = {{0, u"ao_1_fault_setup"}, {1, u"fo_fault_setup"}, {2, u"dig_comm_fault_setup"},
                           {4, u"do_fault_setup"},   {5, u"di_fault_setup"}};
    // Members of each collection, keyed by the names that faultSetup and cutoffs point to; an
    // element needs its entry here for its members to resolve. The do and di setups carry the same
    // two variables as fo_fault_setup, so index values 1, 4 and 5 give equal item lists, and a
    // mix-up among these three would not show in them.
    std::map<std::u16string, Members> collections = {
        {u"ao_1_fault_setup", {{u"FAULT_CODE", u"ao_1_fault_code"}, {u"FAULT_VAL", u"ao_1_fault_level"}}},
        {u"fo_fault_setup", {{u"FAULT_CODE", u"fo_fault_code"}, {u"FAULT_VAL", u"fo_fault_level"}}},
        {u"dig_comm_fault_setup", {{u"FAULT_CODE", u"dig_comm_fault_code"}, {u"FAULT_VAL", u"unknown_float"}}},
        {u"do_fault_setup", {{u"FAULT_CODE", u"fo_fault_code"}, {u"FAULT_VAL", u"fo_fault_level"}}},
        {u"di_fault_setup", {{u"FAULT_CODE", u"fo_fault_code"}, {u"FAULT_VAL", u"fo_fault_level"}}},
        {u"analog_cutoff_one", {{u"DIGITAL_UNITS", u"mass_flow_digital_units"}, {u"DIGITAL_CUTOFF", u"ma_1_cutoff"}}},
        {u"mass_flow", {{u"DIGITAL_UNITS", u"mass_flow_digital_units"}, {u"DIGITAL_CUTOFF", u"mass_flow_digital_cutoff"}}},
        {u"vol_flow", {{u"DIGITAL_UNITS", u"vol_flow_digital_units"}, {u"DIGITAL_CUTOFF", u"vol_flow_digital_cutoff"}}},
    };
    // Elements 0 and 1 share mass_flow_digital_units and differ in their cutoff variable alone,
    // while element 2 differs in both.
    Elements cutoffs = {{0, u"analog_cutoff_one"}, {1, u"mass_flow"}, {2, u"vol_flow"}};
};

// Builds a new host for the given setup and hands its ownership to the caller. The environment is
// read during this call alone, so a test must alter it beforehand; later changes go to the host
// through SetValue.
std::unique_ptr<Host> MakeHost(const Environment& env = {}) {
    auto host = std::make_unique<Host>(Host::DefaultLibraryPath());
    host->RegisterAll();
    // Every variable is marked, not just the two index variables, so the flag does not depend on
    // which variables a command happens to refer to.
    for (Entry& e : host->Entries())
        if (e.kind == ITEM_VARIABLE) e.computed = true;
    // The arrays and collections come from env rather than from the registered items, which lets a
    // test drop or replace a single member and know the exact outcome.
    StandInArray(*host, u"fault_setup", env.faultSetup);
    StandInArray(*host, u"cutoff_array", env.cutoffs);
    for (const auto& [name, members] : env.collections) StandInCollection(*host, name, members);
    // An empty Variant is passed on as it is; the case "index never read" uses that to leave
    // fault_index without a number.
    common_commands::SetValue(*host, u"fault_index", env.faultIndex);
    common_commands::SetValue(*host, u"cutoff_code", env.cutoffCode);
    return host;
}

// The list that the per-command tables are measured against, in ascending command number. A new
// command needs its name here and a row in the definition, response-code and resolution tables,
// because each of those tests first compares its row count with this size. The static vector is
// built on the first call and the returned reference stays valid for the rest of the run.
const std::vector<const char16_t*>& AllCommands() {
    static const std::vector<const char16_t*> names = {
        u"write_zeroing_info", u"read_zeroing_info", u"write_fault_output_params", u"read_fault_output_params",
        u"stop_zeroing", u"density_calibration", u"flowing_density_calibration", u"read_flowing_density_parameters",
        u"write_flowing_density_parameters", u"read_additional_density_parameters",
        u"write_additional_density_parameters", u"write_polling_setup_params", u"read_polling_setup_params",
        u"read_specified_cutoff", u"write_specified_cutoff", u"read_present_freq", u"read_density_parameters",
        u"write_density_parameters", u"write_pressure_compensation_factors", u"read_pressure_compensation_factors"};
    return names;
}

// A data item as common_commands::Describe spells it; a constant as "const N", an Integer with
// no mask and no qualifier.
std::string Item(const nlohmann::json& item) {
    // Only constants are spelled here; an item that refers to a variable goes to the shared
    // helper, so its spelling follows the rules of the other command tests.
    if (item["DataKind"] != DATA_CONSTANT) return common_commands::Describe(item);
    // The plain form covers the expected case and anything unusual is appended, so a deviation
    // shows up as a string mismatch. An Integer 250 gives "const 250"; the same item with a mask
    // gives "const 250 with Mask" and no longer equals the expected text.
    std::string s = "const " + item["ConstantValue"]["value"].dump();
    if (item["ConstantValue"]["type"] != "Integer") s += " of type " + item["ConstantValue"]["type"].dump();
    // The test is for the key being present, whatever its value, so even a mask of 0 on a constant
    // is reported.
    for (const char* other : {"Mask", "Reference", "InfoQualifier", "IndexQualifier"})
        if (item.contains(other)) s += std::string(" with ") + other;
    return s;
}
// Turns a list into one string per item, keeping the order of the list, so that a whole request or
// reply can be compared at once. A list without an "elements" key counts as empty and gives no
// strings, which is what a request without data items is compared with. The class check is an
// EXPECT because a fatal assertion cannot be used in a function that returns a value.
Strings Items(const nlohmann::json& list) {
    Strings out;
    EXPECT_EQ(list["class"], "DDDataItemList");
    for (const auto& item : list.value("elements", nlohmann::json::array())) out.push_back(Item(item));
    return out;
}

using common_commands::Reply;

// The messages of a site of the device's command file ("1048, 58"), after the build's source folder.
std::string Site(const std::string& position, const std::string& text) {
    // The positions are line and column of the device's command file, so an edit that moves the
    // references there calls for new positions in the message cases.
    return common_commands::CommandFileMessage(position, text);
}
// Expected where a look-up finds no item at all, as opposed to NotVariable, where it finds an item
// of the wrong kind.
std::string Nothing(const std::string& position) { return Site(position, "reference evaluates to Nothing"); }
std::string NotVariable(const std::string& position) { return Site(position, "reference must evaluate to variable"); }
// Each position is entered twice in a row, since an index without an element costs two messages
// per indexed item. Two positions therefore give four messages, in the order A, A, B, B. A missing
// member in an element that does exist costs one message, so that case uses Nothing directly.
Strings NoElement(std::initializer_list<std::string> positions) {
    Strings out;
    for (const std::string& p : positions) out.insert(out.end(), 2, Nothing(p));
    return out;
}

// The reply holds the complete expected list; the tables pass the data items alone through Reply
// to get it.
struct TransactionSpec {
    Strings request;
    Strings reply;
};
// The place of a transaction in the vector is also its expected number, so the order of the
// entries matters.
struct DefinitionCase {
    const char16_t* name;
    int number;
    int operation;
    std::vector<TransactionSpec> transactions;
};

// Both index variables carry the INFO and INDEX qualifiers wherever they appear, in requests as
// well as replies, so one spelling serves every table.
const std::string kFaultIndex = "fault_index INFO INDEX", kCutoffCode = "cutoff_code INFO INDEX";

// The fault setup of the frequency output and the mass-flow cutoff selected.
TEST(CalibrationCommands, DefinitionsInWireOrder) {
    auto host = MakeHost();
    // Four constant zeros come before the only variable, and they are part of the expected list in
    // the request of the write as well as in both replies.
    const Strings fd = {"const 0", "const 0", "const 0", "const 0", "FD"};
    const Strings points34 = {"D3", "K3", "D4", "K4"};
    // The two density lists differ in their last item alone. The read and the write command each
    // have two transactions, number 0 ending in DCoef and number 1 ending in DT.
    const Strings withDCoef = {"D1", "K1", "D2", "K2", "DCoef"}, withDT = {"D1", "K1", "D2", "K2", "DT"};
    const Strings polling = {"poll_ctrl_1", "poll_var_1", "xmtr_tag_1", "poll_ctrl_2", "poll_var_2", "xmtr_tag_2"};
    // Request and reply start from the same six variables and then part: the write sends a
    // constant in the seventh place, where both replies carry poll_type_code.
    Strings pollingWrite = polling, pollingReply = polling;
    pollingWrite.push_back("const 252");
    pollingReply.push_back("poll_type_code");
    // With fault_index at 1 the two middle items come from fo_fault_setup. The first and the last
    // item do not depend on the index.
    const Strings fault = {kFaultIndex, "fo_fault_code", "fo_fault_level", "LMV_fault_timeout"};
    // The figure after the slash is the item's mask. It is spelled only where it matters: the unit
    // has 255, while the cutoff next to it has a mask of 0 and shows none.
    const Strings cutoff = {kCutoffCode, "mass_flow_digital_units/255", "mass_flow_digital_cutoff"};
    // The unit appears twice, in the third and in the last place, and both times with the INFO
    // qualifier; the second is not a duplicate to be removed.
    const Strings pressure = {"flow_pres_factor", "dens_pres_factor", "pres_digital_units/255 INFO", "zero_pres_factor",
                              "enable_pres_comp", "static_pressure", "pres_digital_units/255 INFO"};
    // A row with {} as its request still has one transaction, whose request is empty; a command
    // without any transaction would fail the size check below.
    const DefinitionCase cases[] = {
        {u"write_zeroing_info", 178, OPERATION_WRITE, {{{"const 250", "rt_zero"}, Reply({"const 250", "rt_zero"})}}},
        {u"read_zeroing_info", 179, OPERATION_READ, {{{}, Reply({"rt_sigma", "const 250", "rt_zero"})}}},
        {u"write_fault_output_params", 180, OPERATION_WRITE, {{fault, Reply(fault)}}},
        {u"read_fault_output_params", 181, OPERATION_READ, {{{kFaultIndex}, Reply(fault)}}},
        {u"stop_zeroing", 184, OPERATION_COMMAND, {{{}, Reply({})}}},
        {u"density_calibration", 185, OPERATION_WRITE,
         {{{"density_for_cal", "point_code"}, Reply({"density_for_cal", "point_code"})}}},
        {u"flowing_density_calibration", 187, OPERATION_WRITE, {{{"densityfd_for_cal"}, Reply({"densityfd_for_cal"})}}},
        {u"read_flowing_density_parameters", 188, OPERATION_READ, {{{}, Reply(fd)}}},
        {u"write_flowing_density_parameters", 189, OPERATION_WRITE, {{fd, Reply(fd)}}},
        {u"read_additional_density_parameters", 190, OPERATION_READ, {{{}, Reply(points34)}}},
        {u"write_additional_density_parameters", 191, OPERATION_WRITE, {{points34, Reply(points34)}}},
        {u"write_polling_setup_params", 192, OPERATION_WRITE, {{pollingWrite, Reply(pollingReply)}}},
        {u"read_polling_setup_params", 193, OPERATION_READ, {{{}, Reply(pollingReply)}}},
        {u"read_specified_cutoff", 195, OPERATION_READ, {{{kCutoffCode}, Reply(cutoff)}}},
        {u"write_specified_cutoff", 196, OPERATION_WRITE, {{cutoff, Reply(cutoff)}}},
        {u"read_present_freq", 197, OPERATION_READ, {{{}, Reply({"rt_freq"})}}},
        {u"read_density_parameters", 198, OPERATION_READ, {{{}, Reply(withDCoef)}, {{}, Reply(withDT)}}},
        {u"write_density_parameters", 199, OPERATION_WRITE, {{withDCoef, Reply(withDCoef)}, {withDT, Reply(withDT)}}},
        {u"write_pressure_compensation_factors", 204, OPERATION_WRITE, {{pressure, Reply(pressure)}}},
        {u"read_pressure_compensation_factors", 205, OPERATION_READ, {{{}, Reply(pressure)}}},
    };
    // This guards against a command that was added to AllCommands and forgotten here. Only the
    // counts are compared, so the names must be kept in step by hand.
    ASSERT_EQ(std::size(cases), AllCommands().size());
    for (const DefinitionCase& c : cases) {
        SCOPED_TRACE(U8(c.name));
        nlohmann::json a = Build(*host, c.name);
        EXPECT_EQ(a["Number"], c.number);
        EXPECT_EQ(a["Operation"], c.operation);
        const nlohmann::json& transactions = a["Transactions"]["elements"];
        // Fatal, because the loop below indexes the built transactions by the expected count.
        ASSERT_EQ(transactions.size(), c.transactions.size());
        for (size_t i = 0; i < c.transactions.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(transactions[i]["Number"], int(i));
            EXPECT_EQ(Items(transactions[i]["Request"]), c.transactions[i].request);
            EXPECT_EQ(Items(transactions[i]["Reply"]), c.transactions[i].reply);
        }
    }
    // One host serves all the rows, so this single check at the end covers the messages of every
    // build above.
    EXPECT_EQ(host->Messages(), Strings{});
}

// Maps the English text used in the code tables to the whole multilingual text. The key equals the
// part of the text before the first bar. The order of the languages is not the same in every
// entry, some having fr before de and others the reverse, and some have a kt part; this belongs to
// the expected text and must not be evened out.
const std::map<std::string, std::u16string>& Descriptions() {
    static const std::map<std::string, std::u16string> texts = {
        {"No specific error", u"No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"},
        {"Invalid selection", u"Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu"},
        {"Too few data bytes received", u"Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku tuusinnsaremasenndesita"},
        {"Field device specific error", u"Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu era-"},
        {"In write protect mode", u"In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"},
        {"Access restricted", u"Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
        {"Invalid unit", u"Invalid unit|fr|Mauvaise unité|de|Ungült.phys.Einh|kt|mukouna tannidesu"},
        {"Analog fault level out of range", u"Analog fault level out of range|de|Analogfehlerlevel Bereichsüberschreitung|fr|Niveau de défaut analogique hors limites"},
        {"Fault timeout out of range", u"Fault timeout out of range|de|Fehlerzeit Bereichsüberschreitung|fr|Temporisation défaut hors limites"},
        {"Invalid Output Code", u"Invalid Output Code|de|Ungültiger Ausgangscode|fr|Code sortie invalide"},
        {"Density for calibration out of range", u"Density for calibration out of range|de|Dichte für Kalibrierung Bereichsüberschreitung|fr|Masse volumique pour étalonnage hors limites"},
        {"FD correction factor out of range", u"FD correction factor out of range|de|FD Korrekturfaktor Bereichsüberschreitung|fr|FD hors limites"},
        {"D3 out of range", u"D3 out of range|de|D3 Bereichsüberschreitung|fr|D3 hors limites"},
        {"D4 out of range", u"D4 out of range|de|D4 Bereichsüberschreitung|fr|D4 hors limites"},
        {"K3 out of range", u"K3 out of range|de|K3 Bereichsüberschreitung|fr|K3 hors limites"},
        {"K4 out of range", u"K4 out of range|de|K4 Bereichsüberschreitung|fr|K4 hors limites"},
        {"D1 out of range", u"D1 out of range|de|D1 Bereichsüberschreitung|fr|D1 hors limites"},
        {"D2 out of range", u"D2 out of range|de|D2 Bereichsüberschreitung|fr|D2 hors limites"},
        {"K1 out of range", u"K1 out of range|de|K1Bereichsüberschreitung|fr|K1 hors limites"},
        {"K2 out of range", u"K2 out of range|de|K2 Bereichsüberschreitung|fr|K2 hors limites"},
        {"Temp correction factor out of range", u"Temp correction factor out of range|de|Temp. Korrekturfaktor Bereichsüberschreitung|fr|Coeff temp masse vol hors limites"},
        {"Invalid Cutoff Type Code", u"Invalid Cutoff Type Code|de|Ungültiger Cutoff Typ|fr|Code type coupure bas débit invalide"},
        {"Low flow cutoff out of range", u"Low flow cutoff out of range|de|Schleichmengenabschaltung Bereichsüberschreitung|fr|Seuil de coupure bas débit hors limites"},
        {"Zero Pres. Correction Pt. too low", u"Zero Pres. Correction Pt. too low|de|Null Korrekt. Pt zu klein|fr|Point zéro corr. pression trop bas"},
        {"Density pressure correction value out-of-range", u"Density pressure correction value out-of-range|de|Dichte, Druck Korrekturwert Überschreitung|fr|Valeur de correction en pression de la masse vol hors limites"},
        {"Flow pressure correction value out-of-range", u"Flow pressure correction value out-of-range|de|Durchfl., Druck Korrekturwert Überschreitung|fr|Valeur de correction en pression du débit hors limites"},
        {"Invalid Option", u"Invalid Option|fr|Option non valide|de|Ungültige Option"},
        {"Static Pressure value out-of-range", u"Static Pressure value out-of-range|fr|Valeur pression statique hors limites|de|Konstanter Druck ausserhalb des Bereichs"},
    };
    return texts;
}

// The rows name a code by value, type and short English text; the whole text is supplied by
// Descriptions. A new text therefore needs an entry there as well as a row here.
TEST(CalibrationCommands, ResponseCodesWithWholeTexts) {
    auto host = MakeHost();
    // Rows are shared only where value, type and text all agree. The value alone does not settle
    // the meaning: 9 is the calibration density here, but the fault level, D1 or the low flow
    // cutoff in other commands, and 2 means "Invalid unit" for the pressure factors rather than
    // "Invalid selection".
    const CodeRow ok{0, SUCCESS, "No specific error"}, selection{2, DATA_ENTRY_ERROR, "Invalid selection"},
        tooFew{5, MISC_ERROR, "Too few data bytes received"}, deviceError{6, MISC_ERROR, "Field device specific error"},
        writeProtect{7, MODE_ERROR, "In write protect mode"}, restricted{16, MODE_ERROR, "Access restricted"},
        densityForCal{9, DATA_ENTRY_ERROR, "Density for calibration out of range"},
        cutoffType{13, DATA_ENTRY_ERROR, "Invalid Cutoff Type Code"};
    // The short list has no write-protect code. It also serves stop_zeroing, which is a command
    // operation and not a read, whereas read_specified_cutoff needs a longer list of its own
    // because its request carries cutoff_code.
    const std::vector<CodeRow> read = {ok, deviceError, restricted};
    // Within each row the codes stand in ascending value, with 0 first and 16 last; keep to that
    // when adding one.
    const CodesCase cases[] = {
        {u"write_zeroing_info", {ok, tooFew, deviceError, writeProtect, restricted}},
        {u"read_zeroing_info", read},
        {u"write_fault_output_params",
         {ok, selection, tooFew, deviceError, writeProtect, {9, DATA_ENTRY_ERROR, "Analog fault level out of range"},
          {10, DATA_ENTRY_ERROR, "Fault timeout out of range"}, {15, DATA_ENTRY_ERROR, "Invalid Output Code"}, restricted}},
        {u"read_fault_output_params", read},
        {u"stop_zeroing", read},
        {u"density_calibration", {ok, selection, tooFew, deviceError, writeProtect, densityForCal, restricted}},
        {u"flowing_density_calibration", {ok, tooFew, deviceError, writeProtect, densityForCal, restricted}},
        {u"read_flowing_density_parameters", read},
        {u"write_flowing_density_parameters",
         {ok, tooFew, deviceError, writeProtect, {9, DATA_ENTRY_ERROR, "FD correction factor out of range"}, restricted}},
        {u"read_additional_density_parameters", read},
        {u"write_additional_density_parameters",
         {ok, tooFew, deviceError, writeProtect, {9, DATA_ENTRY_ERROR, "D3 out of range"},
          {10, DATA_ENTRY_ERROR, "D4 out of range"}, {11, DATA_ENTRY_ERROR, "K3 out of range"},
          {12, DATA_ENTRY_ERROR, "K4 out of range"}, restricted}},
        {u"write_polling_setup_params", {ok, selection, tooFew, deviceError, writeProtect, restricted}},
        {u"read_polling_setup_params", read},
        {u"read_specified_cutoff", {ok, selection, tooFew, deviceError, cutoffType, restricted}},
        {u"write_specified_cutoff",
         {ok, tooFew, deviceError, writeProtect, {9, DATA_ENTRY_ERROR, "Low flow cutoff out of range"},
          {12, DATA_ENTRY_ERROR, "Invalid unit"}, cutoffType, restricted}},
        {u"read_present_freq", read},
        {u"read_density_parameters", read},
        {u"write_density_parameters",
         {ok, tooFew, deviceError, writeProtect, {9, DATA_ENTRY_ERROR, "D1 out of range"},
          {10, DATA_ENTRY_ERROR, "D2 out of range"}, {11, DATA_ENTRY_ERROR, "K1 out of range"},
          {12, DATA_ENTRY_ERROR, "K2 out of range"}, {13, DATA_ENTRY_ERROR, "Temp correction factor out of range"},
          restricted}},
        {u"write_pressure_compensation_factors",
         {ok, {2, DATA_ENTRY_ERROR, "Invalid unit"}, tooFew, deviceError, writeProtect,
          {11, DATA_ENTRY_ERROR, "Zero Pres. Correction Pt. too low"},
          {12, DATA_ENTRY_ERROR, "Density pressure correction value out-of-range"},
          {13, DATA_ENTRY_ERROR, "Flow pressure correction value out-of-range"},
          {14, DATA_ENTRY_ERROR, "Invalid Option"}, {15, DATA_ENTRY_ERROR, "Static Pressure value out-of-range"},
          restricted}},
        {u"read_pressure_compensation_factors", read},
    };
    ASSERT_EQ(std::size(cases), AllCommands().size());
    for (const CodesCase& c : cases) common_commands::ExpectResponseCodes(*host, c, Descriptions());
}

// One index value with the items it must select. For the cutoffs the code field holds the unit
// with its mask, so both tables can use the same type.
struct SelectionCase {
    int16_t index;
    std::string code, value;  // the two members of the selected element
};

// Every index value names its element's members, in every list that carries them.
TEST(CalibrationCommands, IndexedItemsNameTheMembersOfTheSelectedElement) {
    // The index values are those that have an element, so 3 is missing; what happens there is
    // covered by the message cases.
    const SelectionCase faults[] = {
        {0, "ao_1_fault_code", "ao_1_fault_level"}, {1, "fo_fault_code", "fo_fault_level"},
        {2, "dig_comm_fault_code", "unknown_float"}, {4, "fo_fault_code", "fo_fault_level"},
        {5, "fo_fault_code", "fo_fault_level"}};
    // The same host is kept while the index changes. A build that held on to the element found for
    // an earlier index value would fail from the second row on.
    auto host = MakeHost();
    for (const SelectionCase& c : faults) {
        SCOPED_TRACE("fault_index " + std::to_string(c.index));
        common_commands::SetValue(*host, u"fault_index", Variant::I2(c.index));
        // The index item and the timeout stay the same for every row and only the middle two move.
        // For index 2 the list is fault_index, dig_comm_fault_code, unknown_float,
        // LMV_fault_timeout.
        const Strings data = {kFaultIndex, c.code, c.value, "LMV_fault_timeout"};
        nlohmann::json write = common_commands::OnlyTransaction(Build(*host, u"write_fault_output_params"));
        EXPECT_EQ(Items(write["Request"]), data);
        EXPECT_EQ(Items(write["Reply"]), Reply(data));
        // The read command is checked by its reply alone, since its request holds just the index
        // item and cannot change with the selection.
        EXPECT_EQ(Items(common_commands::OnlyTransaction(Build(*host, u"read_fault_output_params"))["Reply"]), Reply(data));
    }
    // Rows 0 and 1 expect the same unit, so only the cutoff variable tells them apart; row 2 shows
    // that the unit follows the index too.
    const SelectionCase cutoffs[] = {
        {0, "mass_flow_digital_units/255", "ma_1_cutoff"},
        {1, "mass_flow_digital_units/255", "mass_flow_digital_cutoff"},
        {2, "vol_flow_digital_units/255", "vol_flow_digital_cutoff"}};
    for (const SelectionCase& c : cutoffs) {
        SCOPED_TRACE("cutoff_code " + std::to_string(c.index));
        common_commands::SetValue(*host, u"cutoff_code", Variant::I2(c.index));
        const Strings data = {kCutoffCode, c.code, c.value};
        nlohmann::json write = common_commands::OnlyTransaction(Build(*host, u"write_specified_cutoff"));
        EXPECT_EQ(Items(write["Request"]), data);
        EXPECT_EQ(Items(write["Reply"]), Reply(data));
        EXPECT_EQ(Items(common_commands::OnlyTransaction(Build(*host, u"read_specified_cutoff"))["Reply"]), Reply(data));
    }
    // Covers both loops: every index used above has an element with both members, so no look-up
    // may leave a message.
    EXPECT_EQ(host->Messages(), Strings{});
}

// One way of breaking a reference and everything the build must then produce. The change edits a
// fresh Environment before the host is made from it, and messages lists the complete output in
// order, so an extra message fails the case as much as a missing one.
struct MessageCase {
    const char* what;
    const char16_t* command;
    std::function<void(Environment&)> change;
    Strings messages;
    Strings request;
    Strings reply;
};

// A reference that does not resolve writes its messages in build order (last item first) and keeps
// its item, with its mask, without a reference; the rest of the command is built in full.
TEST(CalibrationCommands, UnresolvedReferencesWriteTheirMessagesAndKeepTheItem) {
    // "none" stands for an item that is present but has no reference. The lists keep their full
    // length, which is what shows that a failed look-up does not drop the item.
    const Strings noFault = {kFaultIndex, "none", "none", "LMV_fault_timeout"};
    // The unit keeps its 255 although its reference is gone, so the mask must not depend on the
    // look-up having succeeded.
    const Strings noCutoff = {kCutoffCode, "none/255", "none"};
    // A write has the two indexed items in both its request and its reply, so an index of 3 gives
    // four positions and eight messages; a read has them in the reply alone and gives four. Within
    // each pair the later position comes first. An index without a value is expected to give the
    // same messages as an index without an element.
    const MessageCase cases[] = {
        {"no output 3, write", u"write_fault_output_params", [](Environment& e) { e.faultIndex = Variant::I2(3); },
         NoElement({"1049, 58", "1048, 58", "1057, 58", "1056, 58"}), noFault, Reply(noFault)},
        {"no output 3, read", u"read_fault_output_params", [](Environment& e) { e.faultIndex = Variant::I2(3); },
         NoElement({"1090, 58", "1089, 58"}), {kFaultIndex}, Reply(noFault)},
        {"index never read", u"read_fault_output_params", [](Environment& e) { e.faultIndex = Variant(); },
         NoElement({"1090, 58", "1089, 58"}), {kFaultIndex}, Reply(noFault)},
        {"no cutoff 3, read", u"read_specified_cutoff", [](Environment& e) { e.cutoffCode = Variant::I2(3); },
         NoElement({"1355, 59", "1354, 59"}), {kCutoffCode}, Reply(noCutoff)},
        {"no cutoff 3, write", u"write_specified_cutoff", [](Environment& e) { e.cutoffCode = Variant::I2(3); },
         NoElement({"1379, 59", "1378, 59", "1386, 59", "1385, 59"}), noCutoff, Reply(noCutoff)},
        {"frequency output without a fault level", u"read_fault_output_params",
         [](Environment& e) { e.collections[u"fo_fault_setup"] = common_commands::Without(e.collections[u"fo_fault_setup"], u"FAULT_VAL"); },
         {Nothing("1090, 58")}, {kFaultIndex}, Reply({kFaultIndex, "fo_fault_code", "none", "LMV_fault_timeout"})},
        {"mass-flow unit not a variable", u"read_specified_cutoff",
         [](Environment& e) {
             // The member still exists but now leads to a collection, so the look-up succeeds and
             // the check of the item's kind fails. That gives a single message of the other
             // wording, and the cutoff beside it keeps its reference.
             e.collections[u"mass_flow"] = common_commands::Replaced(e.collections[u"mass_flow"], u"DIGITAL_UNITS", u"vol_flow", ITEM_COLLECTION);
         },
         {NotVariable("1354, 59")}, {kCutoffCode}, Reply({kCutoffCode, "none/255", "mass_flow_digital_cutoff"})},
    };
    // Made once with the default environment, as the source of undisturbed response codes for the
    // comparison at the end of each case.
    auto clean = MakeHost();
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.what);
        Environment env;
        c.change(env);
        // A new host for each case starts with no messages, so the comparison below sees those of
        // this one build.
        auto host = MakeHost(env);
        nlohmann::json a = Build(*host, c.command);
        EXPECT_EQ(host->Messages(), c.messages);
        nlohmann::json transaction = common_commands::OnlyTransaction(a);
        EXPECT_EQ(Items(transaction["Request"]), c.request);
        EXPECT_EQ(Items(transaction["Reply"]), c.reply);
        // The response codes do not depend on the index, so they must equal those of the clean
        // host even when references failed.
        EXPECT_EQ(a["ResponseCodes"], Build(*clean, c.command)["ResponseCodes"]) << "the build goes on in full";
    }
}

struct ResolutionsCase {
    const char16_t* command;
    // A read counts 2, its two reply items. A write counts 4, because the same two items are
    // resolved again for the other list and nothing is carried over between request and reply.
    size_t members;  // indexed items, each resolved on its own
};

// Each indexed item resolves the array and reads the index anew; the other commands ask the frame
// nothing beyond their own objects, whatever the sensor type, and write no message. A constant
// item gets no mask; every other item gets one.
TEST(CalibrationCommands, EveryIndexedItemResolvesOnItsOwnAndOthersAskNothing) {
    // The commands with 0 are as important as the others: for them the counts below demand that no
    // look-up takes place at all.
    const ResolutionsCase cases[] = {
        {u"write_zeroing_info", 0}, {u"read_zeroing_info", 0}, {u"write_fault_output_params", 4},
        {u"read_fault_output_params", 2}, {u"stop_zeroing", 0}, {u"density_calibration", 0},
        {u"flowing_density_calibration", 0}, {u"read_flowing_density_parameters", 0},
        {u"write_flowing_density_parameters", 0}, {u"read_additional_density_parameters", 0},
        {u"write_additional_density_parameters", 0}, {u"write_polling_setup_params", 0},
        {u"read_polling_setup_params", 0}, {u"read_specified_cutoff", 2}, {u"write_specified_cutoff", 4},
        {u"read_present_freq", 0}, {u"read_density_parameters", 0}, {u"write_density_parameters", 0},
        {u"write_pressure_compensation_factors", 0}, {u"read_pressure_compensation_factors", 0},
    };
    ASSERT_EQ(std::size(cases), AllCommands().size());
    // The expected counts are the same for both values of sens_type_code, so a build that branched
    // on the sensor type and asked for more would fail in one of the passes.
    for (const Variant& sensorType : {Variant::I2(0), Variant::I2(1)}) {
        auto host = MakeHost();
        common_commands::SetValue(*host, u"sens_type_code", sensorType);
        for (const ResolutionsCase& c : cases) {
            SCOPED_TRACE(U8(c.command));
            Strings trace = Trace(*host, c.command);
            // Each of these calls must occur exactly once per indexed item. An array or index
            // value remembered from the previous item would lower its count, for example to 1
            // instead of 4 in a write.
            for (const char* call : {"IDDKernel.ResolveArray", "IDDKernel.ResolveVariable", "IDDVariable.Value get",
                                     "IDDKernel.ResolveElement", "IDDKernel.ResolveMember", "IDDItemRef.Kind get"}) {
                SCOPED_TRACE(call);
                EXPECT_EQ(Only(trace, {call}).size(), c.members);
            }
            // The five are ResolveArray, ResolveVariable, ResolveElement, ResolveMember and the
            // reading of the index value. IDDItemRef.Kind belongs to another interface and is not
            // in this sum. A write with 4 indexed items thus makes 20 such calls, a read with 2
            // makes 10.
            EXPECT_EQ(Only(trace, {"IDDKernel.", "IDDVariable."}).size(), 5 * c.members) << "nothing else is asked";
            EXPECT_EQ(Only(trace, {"IDDComponentModel.", "IDDMessageLog."}), Strings{});
            // std::count compares whole lines, so the creation of a DDDataItemList is not counted
            // as an item.
            const size_t items = size_t(std::count(trace.begin(), trace.end(), "new DDDataItem"));
            const size_t constants = Only(trace, {"IDDDataItem.ConstantValue put"}).size();
            // Setting a mask of 0 is a call too, so items that show no mask in their description
            // are still counted here.
            EXPECT_EQ(Only(trace, {"IDDDataItem.Mask put"}).size(), items - constants);
            // Ties the two marks of a constant together: as many items get data kind 0 as get a
            // constant value.
            EXPECT_EQ(Only(trace, {"IDDDataItem.DataKind put 0"}).size(), constants);
        }
    }
}

// The calls of one indexed item: its data kind, the look-ups, then its reference and mask, then the add.
TEST(CalibrationCommands, AnIndexedItemMakesItsCallsInOrder) {
    auto host = MakeHost();
    Strings trace = Trace(*host, u"read_specified_cutoff");
    // The setting of the reply list marks where the reply items begin; what precedes it belongs to
    // the request and earlier setup.
    auto first = std::find(trace.begin(), trace.end(), "IDDTransaction.Reply putref <DDDataItemList>");
    // Fatal, since the ranges below step forward from this position.
    ASSERT_NE(first, trace.end());
    // One indexed item takes 20 calls, so this range holds the first item built and the next one
    // follows directly after it.
    const Strings cutoffItem(first + 1, first + 21);
    // The cutoff is last on the wire but is built first, which is also why its messages come first
    // when look-ups fail. The array is resolved before the index is read, and the Integer 1 passed
    // to ResolveElement is the default cutoff_code. Reference and mask are set only after all
    // look-ups, and the item joins the list last.
    EXPECT_EQ(cutoffItem, (Strings{
        "new DDDataItem", "IDDDataItem.DataKind put 1",
        "new DDItemRef", "IDDItemRef.Init call \"cutoff_array\", 8", "IDDKernel.ResolveArray call <DDItemRef>",
        "IDDArray.Item get",
        "new DDItemRef", "IDDItemRef.Init call \"cutoff_code\", 0", "IDDKernel.ResolveVariable call <DDItemRef>",
        "IDDVariable.Value get", "IDDItem.Array get", "IDDKernel.ResolveElement call <DDArray>, Integer 1",
        "IDDItem.Collection get", "IDDKernel.ResolveMember call <DDCollection>, String \"DIGITAL_CUTOFF\"",
        "IDDItem.ItemRef get", "IDDItemRef.Kind get",
        "IDDDataItem.Reference putref <DDItemRef>", "IDDDataItem.Mask put 0",
        "IDDTransaction.Reply get", "IDDDataItemList.Add call <DDDataItem>, 1, 0"}));
    // The unit item that follows ends with its whole-byte mask.
    const Strings unitItem(first + 21, first + 41);
    // Positions 13 and 17 are the places of ResolveMember and of the mask in the sequence above,
    // counted from 0. The unit must therefore make the same calls in the same places as the
    // cutoff, with its own member name and mask.
    EXPECT_EQ(unitItem[13], "IDDKernel.ResolveMember call <DDCollection>, String \"DIGITAL_UNITS\"");
    EXPECT_EQ(unitItem[17], "IDDDataItem.Mask put 255");
}

// D1: building a command again, on the empty transaction list the frame gives it before each
// request, gives the same definition.
TEST(CalibrationCommands, RepeatedBuildsAreAlike) {
    // The host is shared by both builds and by all commands, so anything a build leaves behind in
    // it would show as a difference in a later one.
    auto host = MakeHost();
    for (const char16_t* name : AllCommands()) {
        SCOPED_TRACE(U8(name));
        nlohmann::json first = Build(*host, name);
        // The whole definition is compared, including transactions and response codes, so items
        // added a second time would be noticed.
        EXPECT_EQ(Build(*host, name), first);
    }
}

TEST(CalibrationCommands, EveryFailedFrameCallReachesTheFrame) {
    auto host = MakeHost();
    // Between them these commands have constants, indexed items with and without a 255 mask, two
    // transactions, and items with the INFO qualifier. A command that builds its items in a new
    // way should be added here.
    for (const char16_t* name : {u"write_zeroing_info", u"write_fault_output_params", u"read_density_parameters",
                                 u"write_specified_cutoff", u"write_pressure_compensation_factors"}) {
        SCOPED_TRACE(U8(name));
        // The entry is looked up by name and kind together and dereferenced at once, so each name
        // in the list has to be a registered command.
        ExpectEveryFailureReachesTheFrame(*host, *host->FindEntry(name, ITEM_COMMAND));
    }
}

}  // namespace
}  // namespace calibration_commands_test
}  // namespace qz::items_test::device_commands
