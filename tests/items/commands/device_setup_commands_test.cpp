// The device's commands 208 to 223 as the frame receives them: number, operation, the one
// transaction with its data items in wire order, masks, qualifiers and constants, and the response
// codes with their whole texts; built from identifiers alone, asking the kernel nothing.
#include <map>
#include <memory>

#include "tests/items/common_commands_support.h"

namespace qz::items_test::device_setup_commands {
namespace device_setup_commands_test {
namespace {

using Strings = std::vector<std::string>;
using common_commands::CodeRow;
using common_commands::CodesCase;
using common_commands::ExpectResponseCodes;
using common_commands::Items;
using common_commands::MakeHost;

// Twelve names, in step with the numbers 208 to 211, 214, 215 and 218 to 223 in the definition
// table. The two table tests compare their row counts with this list, so a new command needs an
// entry here and a row in both tables; the last test walks the list itself.
const std::vector<const char16_t*>& AllCommands() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The pointers are to string literals and need no owner.
    static const std::vector<const char16_t*> names = {
        u"write_meter_factors",   u"read_meter_factors",
        u"read_output_channel_setup", u"write_output_channel_setup",
        u"read_enhanced_diags",   u"read_additional_diags",
        u"read_external_temperature_configuration", u"write_external_temperature_configuration",
        u"read_ldo_setup",        u"write_ldo_setup",
        u"read_rs485_setup_params", u"write_rs485_setup_params"};
    return names;
}

using common_commands::Reply;

// One row per command. Both lists are compared whole, so an item that is missing, added or moved
// fails the row.
struct DefinitionCase {
    const char16_t* name;
    int number;
    int operation;
    Strings request;
    Strings reply;
};

// One host serves the twelve builds in turn, which lets the message check after the loop cover
// them together.
TEST(DeviceSetupCommands, DefinitionsInWireOrder) {
    auto host = MakeHost();
    // What Items gives for an item that is a bare constant: no reference, no mask. The text shows
    // that a constant is there but not its value; the next test checks the value.
    const std::string constant = "kind 0 none without mask with a constant";
    // Mass, density, volume: not the order of the menu.
    const Strings factors = {"mass_rate_factor", "dens_factor", "vol_rate_factor"};
    // The constant stands third among the assignments and third among the power sources.
    const Strings channels = {"chan_a", "chan_b", constant, "chan_a_power", "chan_b_power", constant};
    // The unit alone carries the suffixes: "/255" is its mask and "INFO" its qualifier. An item
    // written by name alone is expected to have neither.
    const Strings externalTemperature = {"enable_extern_temp", "static_temperature", "temp_digital_units/255 INFO"};
    // The display list is put together in three steps whose order is the wire order: 8 names here,
    // 15 numbered ones from the loop, then 4 more, 27 in all.
    Strings display = {"tot_reset", "auto_scroll", "offline_menu", "alarm_menu", "ack_all", "offline_password",
                       "off_password_val", "auto_scroll_rate"};
    // Runs from 1 to 15 inclusive without zero padding, so the names go from pv_disp1 to pv_disp15
    // and take places 9 to 23.
    for (int i = 1; i <= 15; ++i) display.push_back("pv_disp" + std::to_string(i));
    display.insert(display.end(), {"tot_startstop_enable", "Update_Period", "Backlight_Control", "Backlight_Intensity"});
    const Strings modbus = {"modbus_address", "modbus_Mode"};
    // Reads expect an empty request. Writes give the same list twice, once bare for the request
    // and once through Reply, since the device answers with the items it was sent.
    const DefinitionCase cases[] = {
        {u"write_meter_factors", 208, OPERATION_WRITE, factors, Reply(factors)},
        {u"read_meter_factors", 209, OPERATION_READ, {}, Reply(factors)},
        {u"read_output_channel_setup", 210, OPERATION_READ, {}, Reply(channels)},
        {u"write_output_channel_setup", 211, OPERATION_WRITE, channels, Reply(channels)},
        {u"read_enhanced_diags", 214, OPERATION_READ, {},
         Reply({"tube_freq", "tube_amplitude_L", "tube_amplitude_R", "drive_gain", "var_live_zero",
                "mass_flow_digital_units/255 INFO", "board_temp_cpb"})},
        // The status words by register number: each pair's identifiers swapped.
        {u"read_additional_diags", 215, OPERATION_READ, {},
         Reply({"case_temp", "var_Input_voltage", "Actual_Target_Amplitude", "Average_sensor_temp", "Minimum_sensor_temp",
                "Maximum_sensor_temp", "Average_electronics_temp", "Minimum_electronics_temp", "Wire_RTD_resistance",
                "Meter_RTD_resistance", "Line_RTD_resistance", "Power_cycle_count", "Power_on_time", "Word_420",
                "Word_419", "Word_422", "Word_421", "Word_424", "Word_423", "Word_434", "Word_433"})},
        {u"read_external_temperature_configuration", 218, OPERATION_READ, {}, Reply(externalTemperature)},
        {u"write_external_temperature_configuration", 219, OPERATION_WRITE, externalTemperature, Reply(externalTemperature)},
        {u"read_ldo_setup", 220, OPERATION_READ, {}, Reply(display)},
        {u"write_ldo_setup", 221, OPERATION_WRITE, display, Reply(display)},
        {u"read_rs485_setup_params", 222, OPERATION_READ, {}, Reply(modbus)},
        {u"write_rs485_setup_params", 223, OPERATION_WRITE, modbus, Reply(modbus)},
    };
    // Checked before the loop, so a command added to AllCommands without a row here stops the test
    // at once instead of going unnoticed.
    ASSERT_EQ(std::size(cases), AllCommands().size());
    for (const DefinitionCase& c : cases) {
        SCOPED_TRACE(U8(c.name));
        // Kept non-const on purpose of the lookups below: a missing key then yields null, which
        // fails the comparison, where the same lookup on a const object has no defined result.
        nlohmann::json a = Build(*host, c.name);
        EXPECT_EQ(a["Number"], c.number);
        EXPECT_EQ(a["Operation"], c.operation);
        const nlohmann::json& transactions = a["Transactions"]["elements"];
        // Has to be fatal, because the lines below index element 0. Missing elements read as null,
        // whose size is 0, and stop here too.
        ASSERT_EQ(transactions.size(), 1u);
        EXPECT_EQ(transactions[0]["Number"], 0);
        // A read still has its (empty) request list.
        EXPECT_EQ(Items(transactions[0]["Request"]), c.request);
        EXPECT_EQ(Items(transactions[0]["Reply"]), c.reply);
    }
    // Covers the setup and the twelve builds together. It stands outside the loop, so a failure
    // shows the message but not the command's name from SCOPED_TRACE.
    EXPECT_EQ(host->Messages(), Strings{});
}

// Where a channel C would stand, both channel commands carry 252 as an Integer.
TEST(DeviceSetupCommands, ChannelConstantsAreTheIntegerTwoHundredFiftyTwo) {
    auto host = MakeHost();
    for (const char16_t* name : {u"read_output_channel_setup", u"write_output_channel_setup"}) {
        SCOPED_TRACE(U8(name));
        nlohmann::json t = common_commands::OnlyTransaction(Build(*host, name));
        for (const char* list : {"Request", "Reply"}) {
            // Collects the values in wire order; items without a ConstantValue are passed over, so
            // the count below is of constants only.
            std::vector<nlohmann::json> constants;
            // A list without "elements" falls back to an empty array and counts as zero constants.
            // The array is a temporary, which the range-for keeps alive until the loop ends.
            for (const auto& item : t[list].value("elements", nlohmann::json::array()))
                if (item.contains("ConstantValue")) constants.push_back(item["ConstantValue"]);
            // The conditional binds last, so the test is "Reply, or a write command". The read's
            // request therefore expects 0, while the read's reply and both lists of the write
            // expect 2. The list name is made a std::string because comparing two char pointers
            // would compare addresses.
            ASSERT_EQ(constants.size(), std::string(list) == "Reply" || std::u16string_view(name).starts_with(u"write") ? 2u : 0u);
            // Type and value are compared as one object, so 252 held under another type name fails
            // as well.
            for (const auto& c : constants) EXPECT_EQ(c, nlohmann::json({{"type", "Integer"}, {"value", 252}}));
        }
    }
}

// Keyed by the English text, which is also the part of each description before the first bar. A
// CodeRow can thus give the short key and leave the whole text to this map. The order of the
// languages differs between entries (French first in some, German first in others) and "kt" is
// present in some only, so the texts can't be put together from parts.
const std::map<std::string, std::u16string>& Descriptions() {
    static const std::map<std::string, std::u16string> texts = {
        {"No specific error", u"No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"},
        {"Too few data bytes received", u"Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku tuusinnsaremasenndesita"},
        {"Field device specific error", u"Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu era-"},
        {"In write protect mode", u"In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"},
        {"Access restricted", u"Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
        {"Mass rate flow factor out of range", u"Mass rate flow factor out of range|de|Massedurchflussfaktor Bereichsüberschreitung|fr|Facteur de correction débit massique hors limites"},
        {"Density factor out of range", u"Density factor out of range|de|Dichtefaktor Bereichsüberschreitung|fr|Facteur de correction masse volumique hors limites"},
        {"Volume rate flow factor out of range", u"Volume rate flow factor out of range|de|Volumendurchflussfaktor Bereichsüberschreitung|fr|Facteur de correction débit volumique hors limites"},
        {"Invalid channel A assignment", u"Invalid channel A assignment|de|Falsche Zuweisung Kanal A|fr|Affectation canal A invalide"},
        {"Invalid channel B assignment", u"Invalid channel B assignment|de|Falsche Zuweisung Kanal B|fr|Affectation canal B invalide"},
        {"Invalid channel C assignment", u"Invalid channel C assignment|de|Falsche Zuweisung Kanal C|fr|Affectation canal C invalide"},
        {"Invalid channel A power assignment", u"Invalid channel A power assignment|fr|Alim canal A non valide|de|Ungültige Zuweisung Spannungsversorgung Kanal A"},
        {"Invalid channel B power assignment", u"Invalid channel B power assignment|fr|Alim canal B non valide|de|Ungültige Zuweisung Spannungsversorgung Kanal B"},
        {"Invalid channel C power assignment", u"Invalid channel C power assignment|fr|Alim canal C non valide|de|Ungültige Zuweisung Spannungsversorgung Kanal C"},
        {"Invalid channel B and C assignment combination", u"Invalid channel B and C assignment combination|fr|Combinaison affectation canal B et C non valide|de|Ungültige Zuweisungskombination von Kanal B und C"},
        {"Invalid unit", u"Invalid unit|fr|Mauvaise unité|de|Ungült.phys.Einh|kt|mukouna tannidesu"},
        {"Invalid Option", u"Invalid Option|fr|Option non valide|de|Ungültige Option"},
        {"Static Temperature value out-of-range", u"Static Temperature value out-of-range|fr|Valeur température statique hors limites|de|Konstante Temperatur ausserhalb des Bereichs"},
        {"Invalid selection", u"Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu"},
    };
    return texts;
}

TEST(DeviceSetupCommands, ResponseCodesWithWholeTexts) {
    auto host = MakeHost();
    // The rows that several commands share. A code whose meaning belongs to one command is written
    // out in that command's row below.
    const CodeRow ok{0, SUCCESS, "No specific error"}, deviceError{6, MISC_ERROR, "Field device specific error"},
        restricted{16, MODE_ERROR, "Access restricted"}, writeProtect{7, MODE_ERROR, "In write protect mode"},
        tooFew{5, MISC_ERROR, "Too few data bytes received"}, selection{2, DATA_ENTRY_ERROR, "Invalid selection"};
    // The seven reads share these three codes: 0, 6 and 16. They have neither code 5 nor code 7,
    // which the five writes do have.
    const std::vector<CodeRow> read = {ok, deviceError, restricted};
    // The same number means different things from one command to the next: 9 is the mass factor
    // for the meter factors but channel A for the output channels, and 2 is a wrong unit for the
    // external temperature but a wrong selection for the display. Numbers rise within each row.
    const CodesCase cases[] = {
        {u"write_meter_factors",
         {ok, tooFew, deviceError, writeProtect, {9, DATA_ENTRY_ERROR, "Mass rate flow factor out of range"},
          {10, DATA_ENTRY_ERROR, "Density factor out of range"}, {11, DATA_ENTRY_ERROR, "Volume rate flow factor out of range"},
          restricted}},
        {u"read_meter_factors", read},
        {u"read_output_channel_setup", read},
        {u"write_output_channel_setup",
         {ok, tooFew, deviceError, writeProtect, {9, DATA_ENTRY_ERROR, "Invalid channel A assignment"},
          {10, DATA_ENTRY_ERROR, "Invalid channel B assignment"}, {11, DATA_ENTRY_ERROR, "Invalid channel C assignment"},
          {12, DATA_ENTRY_ERROR, "Invalid channel A power assignment"},
          {13, DATA_ENTRY_ERROR, "Invalid channel B power assignment"},
          {14, DATA_ENTRY_ERROR, "Invalid channel C power assignment"},
          {15, DATA_ENTRY_ERROR, "Invalid channel B and C assignment combination"}, restricted}},
        {u"read_enhanced_diags", read},
        {u"read_additional_diags", read},
        {u"read_external_temperature_configuration", read},
        {u"write_external_temperature_configuration",
         {ok, {2, DATA_ENTRY_ERROR, "Invalid unit"}, tooFew, deviceError, writeProtect,
          {11, DATA_ENTRY_ERROR, "Invalid Option"}, {12, DATA_ENTRY_ERROR, "Static Temperature value out-of-range"},
          restricted}},
        {u"read_ldo_setup", read},
        {u"write_ldo_setup", {ok, selection, tooFew, deviceError, writeProtect, restricted}},
        {u"read_rs485_setup_params", read},
        {u"write_rs485_setup_params", {ok, selection, tooFew, deviceError, writeProtect, restricted}},
    };
    ASSERT_EQ(std::size(cases), AllCommands().size());
    for (const CodesCase& c : cases) ExpectResponseCodes(*host, c, Descriptions());
}

// The unit code of the external temperature: reference, mask 0xFF, then INFO, and no INDEX; the
// items before it get mask 0 and no qualifier. Items are made last to first, each put at the head.
TEST(DeviceSetupCommands, UnitCodeGetsItsMaskThenItsInfoQualifier) {
    auto host = MakeHost();
    // "IDDDataItem." ends in a dot and so does not match the list's calls, which is why
    // "IDDDataItemList.Add" is named separately.
    Strings trace = Only(Trace(*host, u"write_external_temperature_configuration"),
                         {"IDDDataItem.", "IDDItemRef.Init", "IDDDataItemList.Add"});
    // The start of the expected trace: six calls for the unit, the last item on the wire, then
    // five for static_temperature before it. The unit has one call more, its InfoQualifier.
    const Strings head = {
        "IDDDataItem.DataKind put 1",
        "IDDItemRef.Init call \"temp_digital_units\", " + std::to_string(ITEM_VARIABLE),
        "IDDDataItem.Reference putref *",
        "IDDDataItem.Mask put 255",
        "IDDDataItem.InfoQualifier put -1",
        "IDDDataItemList.Add *, 1, 0",
        "IDDDataItem.DataKind put 1",
        "IDDItemRef.Init call \"static_temperature\", " + std::to_string(ITEM_VARIABLE),
        "IDDDataItem.Reference putref *",
        "IDDDataItem.Mask put 0",
        "IDDDataItemList.Add *, 1, 0",
    };
    // The trace may run on past these eleven calls, as enable_extern_temp is still to come. The
    // check is fatal because the loop indexes the trace by the length of head.
    ASSERT_GE(trace.size(), head.size());
    for (size_t i = 0; i < head.size(); ++i) {
        const std::string& e = head[i];
        // A star stands for an object whose text is not fixed. Only what precedes it is compared:
        // for "IDDDataItemList.Add *, 1, 0" that is "IDDDataItemList.Add ", and the arguments
        // after the star take no part.
        size_t star = e.find('*');
        if (star == std::string::npos) EXPECT_EQ(trace[i], e) << i;
        else EXPECT_EQ(trace[i].substr(0, star), e.substr(0, star)) << i;
    }
}

// Built where no other item is registered, each command asks the kernel and the model nothing,
// logs nothing and comes out as in a full host.
TEST(DeviceSetupCommands, BuiltFromIdentifiersAlone) {
    Host host(Host::DefaultLibraryPath());
    // This host gets its commands from InitCommands alone, while the one from MakeHost below
    // serves as the reference for the dumps.
    Check(host.Model()->InitCommands(host.ComponentModel().get(), host.CommandList().get(), host.RelationList().get()));
    auto full = MakeHost();
    for (const char16_t* name : AllCommands()) {
        SCOPED_TRACE(U8(name));
        Strings trace = Trace(host, name);
        // An empty result means that building the command made no call on these four interfaces.
        // The dots keep each name from matching a longer one.
        EXPECT_EQ(Only(trace, {"IDDKernel.", "IDDComponentModel.", "IDDMessageLog.", "IDDVariable."}), Strings{});
        // Built for its effect on the entry; the result is dropped. The dump below compares the
        // two entries, and the bare host's command was already built by Trace.
        Build(*full, name);
        EXPECT_EQ(host.Dump(*host.FindEntry(name)), full->Dump(*full->FindEntry(name)));
    }
    EXPECT_EQ(host.Messages(), Strings{});
}

}  // namespace
}  // namespace device_setup_commands_test
}  // namespace qz::items_test::device_setup_commands
