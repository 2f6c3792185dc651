// The code-table variables as the frame receives them: bounds and entries in stored order, whole
// texts, the class set, the frame calls of a build, the placeholder lists, the texts that other
// variables copy from them and failing calls.
#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "items/device/device_identity.h"
#include "tests/support/stand_ins.h"

namespace qz::items_test {
namespace code_tables_test {
namespace {

using component::kDeviceTypeCode;

// GoogleTest makes a new fixture object for each TEST_F, so each test starts with its own host and
// no built variable carries over from another test. Within one test the builds do accumulate in
// that host, and several tests rely on this.
class CodeTables : public ::testing::Test {
protected:
    // Registration runs before each test body, so the bodies can look up variables by name without
    // further setup.
    void SetUp() override { host.RegisterAll(); }
    // Each call requests a build of the variable and hands back just the type part of the result.
    // The built variable stays in the host afterwards, which is why some tests call this for its
    // effect and drop the return value.
    nlohmann::json Type(std::u16string_view name) { return Build(host, name)["TypeInfo"]; }
    // Every class member and both handlings True, so that a build must clear what it owns.
    void PresetAllTrue(std::u16string_view name) { items_test::PresetAllTrue(host, name); }
    Host host{Host::DefaultLibraryPath()};
};

// Both ends are included: Range(230, 233) gives 230, 231, 232, 233. When first is greater than
// last the result is empty.
std::vector<int> Range(int first, int last) {
    std::vector<int> out;
    for (int v = first; v <= last; ++v) out.push_back(v);
    return out;
}

// Concatenates the parts as given, without sorting or dropping duplicates. Callers compare the
// result with stored entries position by position, so they must pass the parts in stored order.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The same four values head the rows of kReservedCodes below. The two lists are written
// separately, so a change to one needs the same change to the other.
const std::vector<int> kReservedValues = {250, 251, 252, 253};

// Every code table, in registration order.
const char16_t* const kAllTables[] = {
    u"tarnwick_model_code", u"tarnwick_analytical_model_code", u"zubrel_model_code", u"korvel_model_code",
    u"units_code", u"transfer_function_code", u"material_code", u"alarm_selection_code", u"write_protect_code",
    u"company_identification_code", u"burst_mode_control_code", u"physical_signaling_codes", u"flag_assignment",
    u"operating_mode_code", u"analog_output_numbers_code"};

// This list must agree with the reserved flag in QuotedTables: seven of these names appear there
// with the flag true. The eighth, units_code, has no quoted entries, so in this suite its reserved
// codes are checked through this list alone.
const char16_t* const kTablesWithReservedCodes[] = {
    u"units_code", u"transfer_function_code", u"material_code", u"alarm_selection_code", u"write_protect_code",
    u"company_identification_code", u"burst_mode_control_code", u"operating_mode_code"};

// The reserved codes as every table that has them holds them.
const TableEntry kReservedCodes[] = {
    {250, u"Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai", u""},
    {251, u"None|fr|Néant|de|Kein|kt|nasi", u""},
    {252, u"Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn", u""},
    {253, u"Spcl|fr|Spécial|de|Sonder|kt|supesyaru", u""}
};

// One table's expected contents. The reserved flag saves repeating the four reserved rows in each
// literal list, and whole decides whether the entries can predict a complete call trace or just
// serve as samples of a longer table.
struct QuotedTable {
    const char16_t* name;
    std::vector<TableEntry> entries;  // in stored order, the reserved codes added behind them
    bool reserved;                    // the table ends with the reserved codes
    bool whole = true;                // every entry of the table, or some of them
};

// Entries with their texts: the short tables whole, in stored order; of the material table the
// first and last entries, those beside its gaps and those whose texts differ in form; of the
// manufacturer table the named companies; each with the reserved codes.
const std::vector<QuotedTable>& QuotedTables() {
    // Built once, on the first call, and kept until the process ends.
    // FrameCallsOfABuildAndOfTheNextAlike keeps pointers to the entry vectors, so this must remain
    // static data and must not be returned by value.
    static const std::vector<QuotedTable> tables = [] {
        std::vector<QuotedTable> out = {
            {u"transfer_function_code",
             {
                 {0, u"Linear|fr|Linéaire|de|Linear|kt|rinia", u"Linear|fr|Linéaire|kt|rinia"},
                 {1, u"Sq root|fr|Racine carrée|de|Radiziert|kt|sukuwhea ru-to", u"Square root|fr|Racine carrée|de|Radiziert|kt|sukuwhea ru-to"},
                 {2, u"Sq root to 3rd powr|de|Rad:3. Potenz|kt|sukuwhearu-to 3zi kinnzi", u"Square Root to the Third Power|fr|Racine carrée à la puissance 3|de|Radiziert zur dritten Potenz|kt|sukuwhea ru-to 3zi kinnzi"},
                 {3, u"Sq root to 5th powr|de|Rad:5. Potenz|kt|sukuwhearu-to 5zi kinnzi", u"Square Root to the Fifth Power|fr|Racine carrée à la puissance 5|de|Radiziert zur fünften Potenz|kt|sukuwhea ru-to 5zi kinnzi"},
                 {4, u"Spcl curve|fr|Courbe spéc|de|Sonderkurve|kt|supesyaru ka-bu", u"Special curve|fr|Courbe spéciale|de|Sonderkurve|kt|supesyaru ka-bu"},
                 {5, u"Square|fr|Carré|de|Quadrat", u"Square"},
                 {230, u"discrete (switch)", u"Discrete (Switch)- binary on/off"},
                 {231, u"Sq root+ spcl curve|fr|Rac carrée + cs|de|Radiz.+ Sonderkurve|kt|sukuwhea ru-to + supesyaru ka-bu", u"Square Root Plus Special Curve|fr|Racine carrée plus courbe spéciale|de|Radiziert plus Sonderkurve|kt|sukuwhea ru-to purasu supesyaru ka-bu"},
                 {232, u"Sq R to 3rd P+SCurv|fr|R carrée p 3 + cs|de|Rad:3.Pot.+Sonderk.|kt|3zi kinnzi + supesyaru ka-bu", u"Square Root to the Third Power Plus Special Curve|fr|Racine carrée à la puissance 3 plus courbe spéciale|de|Radiziert zur dritten Potenz plus Sonderkurve|kt|sukuwhea ru-to 3zi kinnzi purasu supesyaru ka-bu"},
                 {233, u"Sq R to 5th P+SC|fr|R carrée p 5 + cs|de|Rad:5.Pot.+Sondk|kt|5zi kinnzi + supesyaru ka-bu", u"Square Root to the Fifth Power Plus Special Curve|fr|Racine carrée à la puissance 5 plus courbe spéciale|de|Radiziert zur fünften Potenz plus Sonderkurve|kt|sukuwhea ru-to 5zi kinnzi purasu supesyaru ka-bu"}},
             true},
            {u"alarm_selection_code",
             {
                 {0, u"Hi|fr|Haut|de|Hoch", u"High|fr|Haut|de|Hoch|kt|hai"},
                 {1, u"Lo|fr|Bas|de|Tief", u"Low|fr|Bas|de|Tief|kt|ro-"},
                 {239, u"Hold last out valu|fr|Figer der val sortie|de|L.Wert Ausg.geh.|kt|saisinn ho-rudoti", u"Hold Last Output Value|fr|Conserver la dernière valeur de sortie|de|Letzt.Wert Ausg.gehalt|kt|saigono syuturyokutiwo ho-rudo"}},
             true},
            {u"write_protect_code",
             {
                 {0, u"No|fr|Non|de|Nein|kt|.b.No.e.", u"Not Write Protected|fr|Non protégé en écriture|de|Nicht schreibgesch.|kt|kakikomikinnsini naltuteimasenn"},
                 {1, u"Yes|fr|Oui|de|Ja|kt|.b.Yes.e.", u"Write Protected|fr|Protégé en écriture|de|Schreibgeschützt|kt|kakikomikinnsi desu"}},
             true},
            {u"material_code",
             {
                 {0, u"Carbon Steel|fr|Acier carbone|de|Stahl|kt|ka-bonn suti-ru", u"Carbon Steel|de|Stahl|kt|ka-bonn suti-ru"},
                 {27, u"FEP|de|FEP|kt|.b.FEP.e.", u"Perfluoraethylenpropylene.|fr|Poly(éthylène/propylène) perfluoré.|de|Perfluoräthylenpropylen."},
                 {28, u"316 SST Ti|fr|Inox 316 Ti|de|1.4571|kt|316 .b.SST Ti.e.", u"316 Stainless steel Ti, 16-18% Chromium, 10-14% Nickel, 2-3% Molybdan.|fr|Acier inoxydable 316 Ti, chrome 16-18%, Nickel 10-14%, Molybdène 2-3%.|de|Edelstahl Ti, 16-18% Chrom, 10-14% Nickel, 2-3% Molybdän.|kt|316 sutennresu suti-ru .b.Ti.e., 16-18% kuromu, 10-14% niltukeru, 2-3% moribudenn"},
                 {30, u"Hast-C276|de|Hast-C276|kt|hasuteroi-.b.C276.e.", u"Hastelloy C 276|kt|hasuteroi .b.C 276.e."},
                 {38, u"Aflas", u"Aflas"},
                 {234, u"PTFE/Hastelloy", u"Poly Tetra Fluoro Ethylene/Hastelloy- Type of O-Ring material, known as Turcon Variseal H."},
                 {237, u"gold plated SST|de|Vergoldeter Edelstahl", u"Gold Plated Stainless Steel"},
                 {239, u"Monel-400|de|Monel-400|kt|moneru-400", u"Monel 400|kt|moneru 400"}},
             true, false},
            {u"burst_mode_control_code",
             {
                 {0, u"Off|fr|Arrêt|de|Aus|kt|.b.Off.e.", u""},
                 {1, u"On|fr|Marche|de|Ein|kt|.b.On.e.", u""}},
             true},
            {u"physical_signaling_codes",
             {
                 {0, u"Bell 202 current|fr|Courant Bell 202|de|Bell 202 Strom|kt|.b.Bell 202 .e.dennryuu", u""},
                 {1, u"Bell 202 voltage|fr|Tension Bell 202|de|Bell 202 Spannung|kt|.b.Bell 202 .e.dennatu", u""},
                 {2, u"RS-485|fr|RS 485|kt|.b.RS-485.e.", u""},
                 {3, u"RS-232|fr|RS 232|de|RS-232|kt|.b.RS-232.e.", u"Standards designation.|fr|Désignation standard.|de|Standard Schnittstelle.|kt|hyouzyunn meisyou"},
                 {6, u"Spcl|fr|Spécial|de|Sonder|kt|supesyaru", u""}},
             false},
            {u"flag_assignment",
             {
                 {1, u"Multisnsr dev|fr|App multicapteur|de|Mehrsensorengerät|kt|marutisennsa- debaisu", u"Multi Sensor Field Device|fr|Instrument multicapteur|de|Mehrfachsensor Feldgerät|kt|marutisennsa- fwi-rudodebaisu"},
                 {2, u"Command #39, EEPROM cntrl, required|fr|Cde 39, EEPROM req|de|Befehl #39, EEPROM Steuerung benöt.|kt|komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto", u""},
                 {4, u"Protocol bridge dev|fr|Conv protocole|de|Ger.z.Protokollums.|kt|purotokoru buriltuzi debaisu", u""}},
             false},
            {u"operating_mode_code",
             {
                 {0, u"Normal|fr|Normal|kt|no-maru", u""}},
             true},
            {u"analog_output_numbers_code",
             {
                 {1, u"AO1|fr|Sortie ana 1|de|Analogausgang 1|kt|.b.AO1.e.", u"Analog Output 1|fr|Sortie analogique 1|de|Analogausgang 1|kt|anarogusyuturyoku 1"},
                 {2, u"AO2|fr|Sortie ana 2|de|Analogausgang 2|kt|.b.AO2.e.", u"Analog Output 2|fr|Sortie analogique 2|de|Analogausgang 2|kt|anarogusyuturyoku 2"},
                 {3, u"AO3|fr|Sortie ana 3|de|Analogausgang 3|kt|.b.AO3.e.", u"Analog Output 3|fr|Sortie analogique 3|de|Analogausgang 3|kt|anarogusyuturyoku 3"},
                 {4, u"AO4|fr|Sortie ana 4|de|Analogausgang 4|kt|.b.AO4.e.", u"Analog Output 4|fr|Sortie analogique 4|de|Analogausgang 4|kt|anarogusyuturyoku 4"}},
             false},
            {u"company_identification_code",
             {
                 {1, u"Acromag|kt|.b.Acromag.e.", u""},
                 {2, u"Allen Bradley|kt|.b.Allen Bradley.e.", u""},
                 {3, u"Ametek|kt|.b.Ametek.e.", u""},
                 {5, u"Elsag Bailey", u""},
                 {17, u"Endress & Hauser|kt|.b.Endress & Hauser.e.", u""},
                 {18, u"Elsag Bailey", u""},
                 {21, u"Fuji|kt|huzidennki", u""},
                 {22, u"Elsag Bailey", u""},
                 {29, u"M-System Co.|kt|.b.M-.e.sisutemu", u""},
                 {34, u"Ohkura Electric|kt|ookuradennki", u""},
                 {42, u"Siemens|kt|si-mennsu", u""},
                 {44, u"Toshiba|kt|tousiba", u""},
                 {48, u"Flowserve", u""},
                 {54, u"Yamatake|kt|yamatake hanewheru", u""},
                 {55, u"Yokogawa|kt|yokogawadennki", u""},
                 {63, u"FOXBORO ECKARDT", u""},
                 {100, u"Oval|kt|o-baru", u""},
                 {105, u"rittmeyer instrumentation", u""},
                 {118, u"Action Instruments", u""},
                 {137, u"Action Instruments", u""},
                 {140, u"ISE-Magtech", u""}},
             true, false},
        };
        // Appends the shared rows behind the table's own. For write_protect_code, 2 own entries
        // become 6, the count that BoundsAndValuesInStoredOrder expects. The loop variable has to
        // be a non-const reference, or the rows would go into a copy.
        for (QuotedTable& table : out)
            if (table.reserved) table.entries.insert(table.entries.end(), std::begin(kReservedCodes), std::end(kReservedCodes));
        return out;
    }();
    return tables;
}

// The stored entries of a built type, by position.
std::vector<std::pair<int, nlohmann::json>> Stored(const nlohmann::json& type) { return Indexed(type["EnumEntry"]); }

// Looks a value up in the variable's type, as a frame would: true when an entry is stored under it.
bool HasEntry(Host& host, std::u16string_view name, int32_t value) {
    // Reads the variable as it stands in the host and requests no build of its own, so the caller
    // has to build it first. Otherwise a false result would say nothing about the table.
    ComPtr<IDDVarType> type;
    Check(host.FindEntry(name, ITEM_VARIABLE)->object.as<IDDVariable>()->get_TypeInfo(type.put()));
    ComPtr<IDDEnumEntry> entry;
    // The call's result goes to Check even for a value without an entry, so absence is expected as
    // a successful call that leaves the pointer null, not as an error code.
    Check(type->get_EnumEntry(value, entry.put()));
    return bool(entry);
}

// Gives the text as a JSON string literal, quotes and escapes included, because that is how text
// arguments appear in the recorded call lines. An empty help becomes a pair of quotes with nothing
// between them.
std::string Quote(std::u16string_view text) { return nlohmann::json(U8(text)).dump(); }

// The language sections of a multilingual text, each as (tag, text); the first is "en".
std::vector<std::pair<std::string, std::string>> Sections(const std::string& text) {
    // The leading text has no marker of its own, so its section is opened before the scan. An
    // empty text therefore still yields one section, "en" with empty content.
    std::vector<std::pair<std::string, std::string>> out{{"en", ""}};
    for (size_t i = 0; i < text.size(); ++i) {
        // A marker is a bar, two letters and a bar; any other bar stays part of the text. The
        // length test comes before the look ahead, so no index passes the end. The scan works on
        // UTF-8 bytes, which is sound because no byte of a multi-byte character equals a bar.
        if (text[i] == '|' && i + 3 < text.size() && text[i + 3] == '|' && std::isalpha(text[i + 1]) && std::isalpha(text[i + 2])) {
            out.emplace_back(text.substr(i + 1, 2), "");
            // Skips the rest of the marker; the loop's own increment takes the fourth step. In
            // "Hi|fr|Haut" the marker starts at 2, i becomes 5, and the next character read is the
            // H at 6.
            i += 3;
        } else {
            out.back().second += text[i];
        }
    }
    return out;
}

// Tags come in order of appearance and repeats are kept, so comparing two lists also compares
// section order: en, de, fr differs from en, fr, de.
std::vector<std::string> Tags(const std::string& text) {
    std::vector<std::string> tags;
    for (const auto& [tag, section] : Sections(text)) tags.push_back(tag);
    return tags;
}

// No section begins or ends with a blank, and no text holds a line break.
void ExpectTrimmedSections(const std::string& text) {
    SCOPED_TRACE(text);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // An empty text has one empty section and fails here, so callers must not pass a help that is
    // meant to be empty.
    for (const auto& [tag, section] : Sections(text)) {
        // This has to be an ASSERT, since front and back on an empty string are undefined. It
        // leaves this helper alone; the calling test goes on with its next entry.
        ASSERT_FALSE(section.empty()) << tag;
        EXPECT_NE(section.front(), ' ') << tag;
        EXPECT_NE(section.back(), ' ') << tag;
    }
}

TEST_F(CodeTables, BoundsAndValuesInStoredOrder) {
    struct Case {
        const char16_t* name;
        int upperBound;
        // The count is stated apart from the value list, so a slip in the Range arguments shows
        // up. For material_code the parts give 29 + 9 + 4 + 1 + 4 = 47.
        size_t count;
        std::vector<int> values;
    };
    const Case cases[] = {
        {u"transfer_function_code", 253, 14, Join({Range(0, 5), Range(230, 233), kReservedValues})},
        {u"alarm_selection_code", 253, 7, Join({{0, 1, 239}, kReservedValues})},
        {u"write_protect_code", 253, 6, Join({{0, 1}, kReservedValues})},
        {u"material_code", 253, 47, Join({Range(0, 28), Range(30, 38), Range(234, 237), {239}, kReservedValues})},
        {u"company_identification_code", 253, 144, Join({Range(1, 140), kReservedValues})},
        {u"burst_mode_control_code", 253, 6, {0, 1, 250, 251, 252, 253}},
        {u"physical_signaling_codes", 6, 5, {0, 1, 2, 3, 6}},
        {u"flag_assignment", 4, 3, {1, 2, 4}},
        {u"operating_mode_code", 253, 5, {0, 250, 251, 252, 253}},
        {u"analog_output_numbers_code", 4, 4, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(U8(c.name));
        nlohmann::json t = Type(c.name);
        EXPECT_EQ(t["TypeCode"], TYPE_ENUMERATED);
        EXPECT_EQ(t["Size"], 1);
        // The bound is the largest stored value, not the number of entries:
        // physical_signaling_codes has 5 entries and bound 6, and the tables with reserved codes
        // have 253.
        EXPECT_EQ(t["EnumUpperBound"], c.upperBound);
        std::vector<int> stored;
        for (const auto& [value, entry] : Stored(t)) {
            stored.push_back(value);
            // The position an entry is stored under and the entry's own Value are set by separate
            // calls, so they are compared with each other as well as with the expected list.
            EXPECT_EQ(entry["Value"], value);
        }
        EXPECT_EQ(stored.size(), c.count);
        EXPECT_EQ(stored, c.values);
    }
}

// Looks entries up by value and ignores their order, which the preceding test covers. This lets
// the partly quoted material and manufacturer tables be checked with the same loop: stored entries
// that are not quoted are passed over.
TEST_F(CodeTables, QuotedEntriesCarryTheirWholeTexts) {
    for (const QuotedTable& table : QuotedTables()) {
        SCOPED_TRACE(U8(table.name));
        std::map<int, nlohmann::json> stored;
        // Stored returns its own copies of the entries, so the loop does not depend on the
        // temporary that Type returns.
        for (const auto& [value, entry] : Stored(Type(table.name))) stored[value] = entry;
        for (const TableEntry& e : table.entries) {
            SCOPED_TRACE(e.value);
            // Must stop the test when the entry is missing, because operator[] on the map would
            // otherwise insert a null entry and the text comparisons would report a misleading
            // difference.
            ASSERT_TRUE(stored.count(e.value));
            EXPECT_EQ(stored[e.value]["Description"], U8(e.description));
            EXPECT_EQ(stored[e.value]["Help"], U8(e.help));
        }
    }
}

TEST_F(CodeTables, ReservedCodesAreAlikeInEveryTableThatHasThem) {
    for (const char16_t* name : kTablesWithReservedCodes) {
        SCOPED_TRACE(U8(name));
        auto stored = Stored(Type(name));
        // Guards the unsigned subtraction below: with fewer than four entries, size() - 4 would
        // wrap round to a huge index.
        ASSERT_GE(stored.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            // Picks the last four entries in order. With the 6 entries of write_protect_code these
            // are positions 2 to 5, holding 250 to 253.
            const auto& [value, entry] = stored[stored.size() - 4 + i];
            EXPECT_EQ(value, kReservedCodes[i].value) << "the reserved codes end the table";
            EXPECT_EQ(entry["Description"], U8(kReservedCodes[i].description));
            EXPECT_EQ(entry["Help"], "");
        }
    }
}

TEST_F(CodeTables, ValuesBetweenEntriesHaveNone) {
    struct Case {
        const char16_t* name;
        std::vector<int> absent;
    };
    // The lists cover the gaps inside the tables and, for several tables, values just outside
    // them. For flag_assignment they include 3, 5 and 7, the sums of its flags 1, 2 and 4, since a
    // combination of flags has no entry of its own.
    const Case cases[] = {
        {u"transfer_function_code", Join({Range(6, 229), Range(234, 249), {254, 255}})},
        {u"alarm_selection_code", Join({Range(2, 238), Range(240, 249)})},
        {u"write_protect_code", Range(2, 249)},
        {u"material_code", Join({{29}, Range(39, 233), {238}, Range(240, 249), {254, 255}})},
        {u"company_identification_code", Join({{0}, Range(141, 249), {254, 255}})},
        {u"burst_mode_control_code", Range(2, 249)},
        {u"physical_signaling_codes", {4, 5}},
        {u"flag_assignment", {0, 3, 5, 7}},
        {u"operating_mode_code", Range(1, 249)},
        {u"analog_output_numbers_code", {0, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(U8(c.name));
        // Called for its effect: it fills the table in this host, so that the lookups below find a
        // built type and a missing entry means a real gap.
        Type(c.name);
        for (int value : c.absent) EXPECT_FALSE(HasEntry(host, c.name, value)) << value;
    }
}

TEST_F(CodeTables, ClassLocalAloneAndNothingElseSet) {
    for (const char16_t* name : kAllTables) {
        SCOPED_TRACE(U8(name));
        // Without the preset, a build that never touched the class set could leave unwanted
        // members unnoticed. With everything True beforehand, the final state shows both what the
        // build clears and what it leaves alone.
        PresetAllTrue(name);
        nlohmann::json a = Build(host, name);
        std::set<std::string> keys;
        for (const auto& [key, value] : a.items()) keys.insert(key);
        // Compares the complete key set, so an extra attribute fails the test as surely as a
        // missing one.
        EXPECT_EQ(keys, (std::set<std::string>{"ClassSet", "Handling", "ItemRef", "TypeInfo"})) << "no label, help or validity";
        std::vector<int> handling = TrueMembers(a["Handling"]);
        // Sorting removes any dependence on the order TrueMembers reports. The expected list must
        // then be in ascending order of the constants, which is why write stands before read.
        std::sort(handling.begin(), handling.end());
        EXPECT_EQ(handling, (std::vector<int>{HANDLING_WRITE, HANDLING_READ})) << "the handling stays as the frame holds it";
        std::set<std::string> typeKeys;
        for (const auto& [key, value] : a["TypeInfo"].items()) typeKeys.insert(key);
        EXPECT_EQ(typeKeys, (std::set<std::string>{"EnumEntry", "EnumUpperBound", "Size", "TypeCode", "class"}));
        EXPECT_EQ(TrueMembers(a["ClassSet"]["Member"]), std::vector<int>{CLASS_LOCAL}) << "every other member cleared";
    }
    EXPECT_TRUE(host.Messages().empty());
}

// The whole call sequence of a build, from the tables whose entries are all given: the type, every
// entry (Value, Description, Help, then stored under its value), then the class set.
std::vector<std::string> ExpectedCalls(const std::vector<TableEntry>& entries) {
    int upperBound = 0;
    // The bound is put before any entry is stored, so it has to be worked out from the complete
    // list first. Starting from 0 is enough because the table values are not negative.
    for (const TableEntry& e : entries) upperBound = std::max(upperBound, e.value);
    // The type is fetched again before each put on it. A build that kept the type pointer would
    // leave the same final state but a different trace, and would fail this comparison.
    std::vector<std::string> calls = {"IDDVariable.TypeInfo get", "IDDVarType.TypeCode put 4",
                                      "IDDVariable.TypeInfo get", "IDDVarType.Size put 1",
                                      "IDDVariable.TypeInfo get", "IDDVarType.EnumUpperBound put " + std::to_string(upperBound)};
    for (const TableEntry& e : entries) {
        std::string value = std::to_string(e.value);
        // Six calls for each entry. For write_protect_code that makes 6 calls for the type and 36
        // for its six entries, followed by the class set. An entry is filled completely before it
        // is stored in the type.
        calls.insert(calls.end(), {"new DDEnumEntry", "IDDEnumEntry.Value put " + value,
                                   "IDDEnumEntry.Description put " + Quote(e.description), "IDDEnumEntry.Help put " + Quote(e.help),
                                   "IDDVariable.TypeInfo get", "IDDVarType.EnumEntry put " + value + ", <DDEnumEntry>"});
    }
    for (const std::string& line : ClassesTrace({CLASS_LOCAL})) calls.push_back(line);
    return calls;
}

// Every table but the unit codes (their own suite) makes the calls of the code-table build, and a
// second request the same ones. Where the texts are ours (manufacturers, model lists) the entries
// are those the table holds; their values and texts are checked below.
// D1: the second request's entries replace the first's under the same values.
TEST_F(CodeTables, FrameCallsOfABuildAndOfTheNextAlike) {
    // Holds pointers into the static list of QuotedTables, for tables quoted in full. The material
    // and manufacturer tables are left out, because a trace predicted from part of their entries
    // would be too short.
    std::map<std::u16string_view, const std::vector<TableEntry>*> given;
    for (const QuotedTable& table : QuotedTables())
        if (table.whole) given[table.name] = &table.entries;
    for (const char16_t* name : kAllTables) {
        if (std::u16string_view(name) == u"units_code") continue;
        SCOPED_TRACE(U8(name));
        std::vector<TableEntry> entries;
        if (given.count(name)) {
            entries = *given[name];
        } else {
            // For the remaining tables the expected entries are read from a build made here, so
            // the comparison below proves the order and form of the calls, not the texts
            // themselves. That build comes before the traced ones, which must look the same with
            // entries already stored.
            for (const auto& [value, entry] : Stored(Type(name)))
                entries.push_back({value, FromUtf8(entry["Description"].get<std::string>()), FromUtf8(entry["Help"].get<std::string>())});
        }
        std::vector<std::string> first = Trace(host, name);
        EXPECT_EQ(first, ExpectedCalls(entries));
        nlohmann::json firstDump = host.Dump(*host.FindEntry(name));
        // Requests the same variable in the same host again. Equal traces show that the build does
        // not skip work because entries exist, and the equal dump shows that entries are replaced
        // and not added twice.
        EXPECT_EQ(Trace(host, name), first);
        EXPECT_EQ(host.Dump(*host.FindEntry(name)), firstDump);
    }
}

// The material table's texts in the forms the table gives them: every entry is named, and all
// but the reserved codes have a help; 38, 234 and 235 are English alone in both texts, and the
// helps of 234 to 237 too; every other help ends with a "|kt|" section but that of 27.
TEST_F(CodeTables, MaterialTextsKeepTheirForms) {
    const std::vector<std::string> english = {"en"};
    for (const auto& [value, entry] : Stored(Type(u"material_code"))) {
        SCOPED_TRACE(value);
        const std::string description = entry["Description"], help = entry["Help"];
        ExpectTrimmedSections(description);
        // Reserved codes are told apart by value alone, which works because the table's own values
        // end at 239.
        const bool reserved = value >= 250, englishAlone = value == 38 || value == 234 || value == 235;
        EXPECT_EQ(help.empty(), reserved);
        if (englishAlone) {
            EXPECT_EQ(Tags(description), english);
        }
        // The reserved codes have an empty help, which ExpectTrimmedSections would reject, so they
        // leave the loop before the help is examined.
        if (reserved) continue;
        ExpectTrimmedSections(help);
        if (englishAlone || (value >= 234 && value <= 237)) {
            EXPECT_EQ(Tags(help), english);
        } else {
            // One equality covers both directions: the last tag must be "kt" for the ordinary
            // entries and must not be for 27, whose help has the sections en, fr and de.
            EXPECT_EQ(Tags(help).back() == "kt", value != 27) << help;
        }
    }
}

// D10: the names not quoted are placeholders that keep each entry's sections and reading forms.
TEST_F(CodeTables, ManufacturerTextsKeepTheirForms) {
    // These nine codes are the ones up to 89 that have no "kt" section. Above 89 the rule turns
    // round: 100 is the one code that has it.
    const std::set<int> englishAlone = {5, 18, 22, 39, 48, 51, 63, 79, 87};
    int marked = 0, readings = 0, mixed = 0;
    for (const auto& [code, entry] : Stored(Type(u"company_identification_code"))) {
        if (code >= 250) continue;
        SCOPED_TRACE(code);
        std::string text = entry["Description"];
        EXPECT_EQ(entry["Help"], "");
        ExpectTrimmedSections(text);
        // Gives 89 - 9 = 80 codes plus code 100, so 81 in all, the sum of the three counters
        // checked at the end (66 + 14 + 1). Changing the set of exceptions means changing those
        // totals too.
        bool hasReading = (code <= 89 && !englishAlone.count(code)) || code == 100;
        const std::vector<std::string> expected = hasReading ? std::vector<std::string>{"en", "kt"} : std::vector<std::string>{"en"};
        EXPECT_EQ(Tags(text), expected);
        if (!hasReading) continue;
        auto sections = Sections(text);
        const std::string& english = sections[0].second;
        const std::string& reading = sections.back().second;
        // Sorts each "kt" section by form. Acromag's is the English name between the two marks,
        // Fuji's has no marks at all, and anything else counts as mixed, such as
        // ".b.M-.e.sisutemu" under code 29, where the marks enclose just a part.
        if (reading == ".b." + english + ".e.")
            ++marked;
        else if (reading.find(".b.") == std::string::npos && reading.find(".e.") == std::string::npos)
            ++readings;
        else
            ++mixed;
    }
    EXPECT_EQ(marked, 66);
    EXPECT_EQ(readings, 14);
    EXPECT_EQ(mixed, 1);
}

// D10: the model codes and names are placeholders that keep each list's count, order and sections.
TEST_F(CodeTables, ModelListsKeepCountsOrderAndSections) {
    using Pattern = std::vector<std::string>;
    const Pattern all = {"en", "fr", "de", "kt"}, withReading = {"en", "kt"}, english = {"en"};
    struct Case {
        const char16_t* name;
        // Section patterns with the number of entries that have each, laid end to end. For
        // tarnwick_model_code 15 + 7 + 17 gives 39 expected entries.
        std::vector<std::pair<Pattern, int>> runs;
        size_t unorderedHead;  // leading entries whose patterns may come in any order
    };
    const Case cases[] = {
        {u"tarnwick_model_code", {{all, 15}, {withReading, 7}, {english, 17}}, 22},
        {u"tarnwick_analytical_model_code", {{all, 4}, {withReading, 3}, {english, 1}}, 0},
        {u"zubrel_model_code", {{withReading, 1}, {all, 2}}, 0},
        {u"korvel_model_code", {{{"en", "de", "fr"}, 1}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(U8(c.name));
        nlohmann::json t = Type(c.name);
        std::vector<Pattern> expected, patterns;
        // Expands the runs to one pattern per entry, so that the two lists can be compared by
        // position.
        for (const auto& [pattern, count] : c.runs) expected.insert(expected.end(), size_t(count), pattern);
        std::vector<int> values;
        for (const auto& [value, entry] : Stored(t)) {
            values.push_back(value);
            EXPECT_EQ(entry["Value"], value);
            EXPECT_EQ(entry["Help"], "");
            std::string text = entry["Description"];
            ExpectTrimmedSections(text);
            patterns.push_back(Tags(text));
        }
        // Must stop the test on a wrong count, because back(), front() and the partial sorts below
        // need the entries to exist: the first case sorts 22 of them.
        ASSERT_EQ(values.size(), expected.size());
        EXPECT_EQ(t["TypeCode"], TYPE_ENUMERATED);
        EXPECT_EQ(t["Size"], 1);
        EXPECT_EQ(t["EnumUpperBound"], values.back());
        EXPECT_LE(values.back(), 255) << "fits one byte";
        EXPECT_GE(values.front(), 0);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
        // Looking at neighbours is enough to find duplicates, since the line above expects the
        // values in ascending order.
        EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end()) << "distinct";
        // Sorting the same head of both lists makes their comparison there independent of order.
        // For tarnwick_model_code the first 22 entries may mix the two longer patterns, while the
        // 17 behind them must be English alone. A head of 0 sorts nothing and keeps the order
        // strict.
        std::sort(patterns.begin(), patterns.begin() + long(c.unorderedHead));
        std::sort(expected.begin(), expected.begin() + long(c.unorderedHead));
        EXPECT_EQ(patterns, expected);
        // A list with one entry has no inside to leave a gap in: its span of 1 equals its count.
        if (values.size() > 1) {
            // A span wider than the count means that some value between the first and the last is
            // missing. Values 1, 2 and 5, for instance, span 5 with 3 entries.
            EXPECT_GT(values.back() - values.front() + 1, int(values.size())) << "not contiguous";
            // The search then stops at the first missing value, in that example 3, and the lookup
            // must find no entry under it. The variable was already built by the Type call above.
            int gap = values.front() + 1;
            while (std::find(values.begin(), values.end(), gap) != values.end()) ++gap;
            EXPECT_FALSE(HasEntry(host, c.name, gap)) << gap;
        }
    }
}

// D10: the device-type code is one build constant, the value of device_type's entry and of
// korvel_model_code's single entry.
TEST_F(CodeTables, KorvelListHoldsTheDeviceItself) {
    auto korvel = Stored(Type(u"korvel_model_code"));
    // Stops the test before korvel[0] is read when the list is empty, and rules out further
    // entries beside the device itself.
    ASSERT_EQ(korvel.size(), 1u);
    EXPECT_EQ(korvel[0].first, kDeviceTypeCode);
    EXPECT_EQ(Type(u"korvel_model_code")["EnumUpperBound"], kDeviceTypeCode);
    auto device = Stored(Type(u"device_type"));
    ASSERT_EQ(device.size(), 1u);
    EXPECT_EQ(korvel[0].first, device[0].first);
    EXPECT_EQ(Type(u"device_type")["EnumUpperBound"], korvel[0].first);
}

// The variables that copy entry texts hold, under each value they copy, the whole description
// that the table holds under it, and no help. The tables are not built beforehand: the frame
// builds each when the borrower resolves it.
TEST_F(CodeTables, BorrowersCarryTheDescriptionsTheTablesHold) {
    struct Case {
        const char16_t* borrower;
        const char16_t* table;
        std::vector<int> values;
        // Differs by kind of type: device_flags keeps its entries under the bit-enumeration
        // property, the others under the plain one.
        const char* entries;  // the borrower's entry property
    };
    const Case cases[] = {
        {u"zov_transfer_function", u"transfer_function_code", {0}, "EnumEntry"},
        {u"physical_signaling_code", u"physical_signaling_codes", {0, 1, 2}, "EnumEntry"},
        {u"device_flags", u"flag_assignment", {1, 2, 4}, "BitEnumEntry"},
        {u"operatingMode", u"operating_mode_code", {0}, "EnumEntry"},
        {u"operating_mode_1", u"operating_mode_code", {0}, "EnumEntry"},
        {u"operating_mode_2", u"operating_mode_code", {0}, "EnumEntry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(U8(c.borrower));
        // The borrower is built before its table is looked at, and the order matters: this build
        // is what should bring the table into being.
        auto borrowed = Indexed(Build(host, c.borrower)["TypeInfo"][c.entries]);
        std::map<int, nlohmann::json> held;
        // Reads the table with Dump and not through Type, since a build requested here would hide
        // a borrower that failed to have the table built. The operating_mode_code cases share one
        // host, so the later ones may find the table already there.
        for (const auto& [value, entry] : Stored(host.Dump(*host.FindEntry(c.table))["attributes"]["TypeInfo"])) held[value] = entry;
        std::vector<int> values;
        for (const auto& [value, entry] : borrowed) {
            SCOPED_TRACE(value);
            values.push_back(value);
            // Needed before held[value], which would insert a null entry for a value the table
            // lacks.
            ASSERT_TRUE(held.count(value));
            EXPECT_EQ(entry["Description"], held[value]["Description"]);
            // Holds even where the table's entry has a help: flag 1 does, but its copy in
            // device_flags has none.
            EXPECT_EQ(entry["Help"], "");
        }
        // Also fails when the borrower takes too much: physical_signaling_code must hold 0, 1 and
        // 2 but not the table's 3 and 6.
        EXPECT_EQ(values, c.values);
    }
}

TEST_F(CodeTables, FailingCallEndsTheRequestAndEarlierStepsStay) {
    struct Case {
        const char* failing;  // the call that fails
        std::vector<int> stored;
    };
    // The first case breaks off while storing 250, so just 0 and 1 are in place. The second fails
    // after the entries, at a True (-1) put in the class set, so the six entries are in place and
    // the class set has no True member.
    const Case cases[] = {
        {"IDDVarType.EnumEntry put 250, <DDEnumEntry>", {0, 1}},
        {"IDDClassSet.Member put 12, -1", Join({{0, 1}, kReservedValues})},
    };
    // An undisturbed build supplies the call list in which each failing call is located, so the
    // test need not hold call numbers that would shift with the table's contents.
    const std::vector<std::string> clean = Trace(host, u"write_protect_code");
    const ErrorInfo injected{E_ACCESSDENIED, u"FaultSource", u"injected failure"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        auto at = std::find(clean.begin(), clean.end(), c.failing);
        // A call text that does not occur in the trace would give a number beyond the last call,
        // and the fault would never strike.
        ASSERT_NE(at, clean.end());
        // A new host for each case, because the clean build above has already filled the variable
        // in the fixture's host and would mask which entries the broken build stored.
        Host other(Host::DefaultLibraryPath());
        other.RegisterAll();
        Entry* entry = other.FindEntry(u"write_protect_code");
        // The count is one-based, hence the + 1. The put of 250 follows 6 type calls, 12 calls for
        // entries 0 and 1 and 5 more for its own entry, so it is call 24. The fault is set after
        // registration and lookup, right before the request it is meant for.
        Recorder::Get().FailAt(long(at - clean.begin()) + 1, injected);
        try {
            other.Compute(*entry);
            ADD_FAILURE() << "the request must fail";
        } catch (const ComError& e) {
            EXPECT_EQ(e.Info().number, injected.number);
            EXPECT_EQ(e.Info().source, injected.source);
            EXPECT_EQ(e.Info().description, injected.description);
        }
        // The fault is cleared before the host is read again, so that it cannot affect the dumps
        // below.
        Recorder::Get().ClearFault();
        nlohmann::json t = other.Dump(*entry)["attributes"]["TypeInfo"];
        EXPECT_EQ(t["TypeCode"], TYPE_ENUMERATED);
        EXPECT_EQ(t["Size"], 1);
        // Already the final bound, although in the first case 253 was never stored, because the
        // bound is put before the entries.
        EXPECT_EQ(t["EnumUpperBound"], 253);
        std::vector<int> stored;
        for (const auto& [value, e] : Stored(t)) stored.push_back(value);
        EXPECT_EQ(stored, c.stored);
        EXPECT_TRUE(TrueMembers(other.Dump(*entry)["attributes"]["ClassSet"]["Member"]).empty());
        // The failure reaches the caller as the ComError caught above and leaves no message in the
        // host.
        EXPECT_TRUE(other.Messages().empty());
    }
}

}  // namespace
}  // namespace code_tables_test
}  // namespace qz::items_test
