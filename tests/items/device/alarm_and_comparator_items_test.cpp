// The alarm configuration and the process comparators as the frame receives them: the alarm and
// discrete-action variables, the comparator variables with their index values, the loop-warning
// list, and the comparator collections and arrays that follow the watched variable codes.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/items/collection_test_support.h"
#include "tests/items/process_variable_test_support.h"

namespace qz::items_test {
namespace alarm_and_comparator_items_test {
namespace {

using Strings = std::vector<std::string>;
// Serves as an enumeration entry (value 0 of discrete_action_code, value 251 of the assignment and
// process variable codes) and as the description of array elements. Whole texts are compared, so
// the order of the language sections counts as much as the words.
const std::u16string None = u"None|fr|Néant|de|Kein|kt|nasi";

// A host with every item registered; the comparators watch mass flow, temperature, density, volume
// flow and mass flow.
class AlarmAndComparatorItems : public FamilyTest {
protected:
    void SetUp() override {
        FamilyTest::SetUp();
        // The comparators count from 1 and Watched from 0, hence n - 1: for n = 4 the code
        // Watched[3] = 5 goes to pc4_varcode.
        for (int n = 1; n <= 5; ++n) Set(VarCode(n), Variant::I2(Watched[n - 1]));
    }
    // Also the values that ValuesAndUnitsFollowTheWatchedCodes puts back after each case. The
    // codes 0, 1, 3 and 5 have an element in transmitter_variables, so an unchanged comparator
    // adds no message to a build of pc_vals.
    static constexpr int16_t Watched[] = {0, 1, 3, 5, 0};
    static std::u16string VarCode(int n) { return u"pc" + FromUtf8(std::to_string(n)) + u"_varcode"; }
    // The messages written since the log held `before` of them.
    Strings MessagesSince(size_t before) const {
        // Held in a local because begin() and end() below must belong to the same vector.
        const Strings all = host.Messages();
        // The min keeps the start within the log: with before = 3 and five messages the last two
        // are returned, and a log shorter than before gives an empty list instead of an iterator
        // past the end.
        return Strings(all.begin() + std::ptrdiff_t(std::min(before, all.size())), all.end());
    }
};

// The entries of an enumerated variable in the order stored: value and whole description; every
// help empty.
std::vector<std::pair<int, std::string>> Entries(const nlohmann::json& type) {
    // The help of an entry is checked here as a side effect, so a caller that compares the
    // returned pairs need not look at it. A vector rather than a map keeps the stored order open
    // to comparison.
    std::vector<std::pair<int, std::string>> out;
    for (const auto& [value, entry] : Indexed(type["EnumEntry"])) {
        EXPECT_EQ(entry["Help"], "") << value;
        // The description is taken unsplit, with its language sections, so a section out of place
        // fails the comparison in the caller.
        out.emplace_back(value, entry["Description"].get<std::string>());
    }
    return out;
}

// One enumerated variable as EnumeratedVariables expects it. Name to writable go to ExpectRow;
// bound and entries are compared separately, as that row has no place for them.
struct EnumCase {
    const char16_t* name;
    // Left empty for a variable without a help text, such as Alarm_Status, whose steps in
    // StepOrder accordingly hold no "Help".
    std::optional<std::u16string> help;
    std::u16string label;
    int classSet;
    bool writable;
    // The highest value, not the number of entries: alarm_severity has three entries and bound 2,
    // discrete_assignment_code seven entries and bound 251.
    int bound;
    // In the order stored, since the comparison with the result of Entries is by position.
    std::vector<std::pair<int, std::u16string>> entries;
};

// Builds each variable from the table and compares its attributes, then its bound, then its
// entries. A change to a text, a value or the order of the entries has to be made in the table as
// well.
TEST_F(AlarmAndComparatorItems, EnumeratedVariables) {
    const std::u16string typeHelp = u"Determines the type of comparison the Discrete Events is going to perform.|fr|Paramètre qui détermine le type de comparaison que le discrete events va effectuer.|de|Die Art des Vergleiches festlegen die der Ereignis ausführen soll.";
    // Shared by the pc1_type and pc4_type rows, so a comparator whose entries drift from the
    // other's fails its own row.
    const std::vector<std::pair<int, std::u16string>> types = {
        {0, u"> Setpoint A|fr|> seuil A|de|> Einstellwert A"}, {1, u"< Setpoint A|fr|< seuil A|de|< Einstellwert A"},
        {2, u"In Range|fr|Dans bande|de|Innh Bereich"}, {3, u"Out of Range|fr|Hors bande|de|Ausserh Bereich"}};
    const EnumCase cases[] = {
        {u"alarm_severity", u"Assigns a severity level to the currently selected alarm.|fr|Affecte un indice de gravité à l'alarme sélectionnée.|de|Ordnet dem momentan gewählten Alarm eine Alarmstufe zu.",
         u"Alrm severity|fr|Gravité des alarmes|de|Alarmstufe", CLASS_LOCAL, true, 2,
         {{0, u"ignore|fr|Ignorer|de|ignorieren"}, {1, u"info|fr|Info|de|Information"}, {2, u"fault|fr|Défaut|de|Störung"}}},
        {u"Alarm_Status", {}, u"Alarm Status|fr|Etat de l'alarme|de|Alarm Status", CLASS_LOCAL, false, 3,
         {{0, u"inactive, acked|fr|inactive, acquittée|de|inaktiv, bestätigt"}, {1, u"active, acked|fr|active, acquittée|de|aktiv, bestätigt"},
          {2, u"inactive, unacked|fr|inactive, non acquittée|de|inaktiv, unbestätigt"}, {3, u"active, unacked|fr|active, non acquittée|de|aktiv, unbestätigt"}}},
        {u"discrete_action_code", u"Selects an action to be assigned to a discrete.|fr|Sélectionne une action devant être affectée à une commande TOR.|de|Wählt die Aktion die einem Binärsignal zugeordnet ist.",
         u"Discrete Action|fr|Action commande TOR|de|Aktion Binär", CLASS_LOCAL, true, 6,
         {{0, None}, {1, u"Start Sensor Zero|fr|Commande auto-zéro|de|Start Sens Nullpkt"},
          {2, u"Reset mass total|de|Zurücksetzen Massezähler|fr|RAZ total masse"}, {3, u"Reset volume total|de|ZurücksetzenVolumenzähler|fr|RAZ total volume"},
          {4, u"Reset Gas Standard Volume Total|de|Zurücksetzen Gas Standard Volumen SumZähler|fr|RAZ tot vol gaz aux cond de base"},
          {5, u"Reset totals|fr|RAZ tous totaux|de|Zurücksetzen aller Zähler"}, {6, u"Start/Stop Totals|fr|Act/arrêt totaux|de|Start/Stopp Zähler"}}},
        // Only the events, the input and "None", under a bound of 251.
        {u"discrete_assignment_code", u"Assigns a discrete to an action.  Select none for no discrete assignment.|fr|Affecte une commande TOR à une action. Choisir Néant pour qu'aucune commande TOR ne contrôle l'action.|de|Ordnet ein Binärsignal einer Aktion zu. Wähle eins für keine Zuordnung.",
         u"Discrete Assignment|fr|Source commande TOR|de|Zuweisung Binär", CLASS_LOCAL, true, 251,
         {{57, u"Discrete Event 1|fr|Discrete Event 1|de|Ereignis 1"}, {58, u"Discrete Event 2|fr|Discrete Event 2|de|Ereignis 2"},
          {59, u"Discrete Event 3|fr|Discrete Event 3|de|Ereignis 3"}, {60, u"Discrete Event 4|fr|Discrete Event 4|de|Ereignis 4"},
          {61, u"Discrete Event 5|fr|Discrete Event 5|de|Ereignis 5"}, {98, u"DI 1|fr|Entrée TOR 1|de|DI 1"}, {251, None}}},
        {u"pc1_type", typeHelp, u"Discrete Event type|fr|Type|de|Ereignis Art", CLASS_DISCRETE, true, 3, types},
        {u"pc4_type", typeHelp, u"Discrete Event type|fr|Type|de|Ereignis Art", CLASS_DISCRETE, true, 3, types},
    };
    for (const EnumCase& c : cases) {
        SCOPED_TRACE(U8(c.name));
        Dirty(c.name);
        const nlohmann::json a = Build(host, c.name);
        // The two empty strings stand where the numeric rows give their display and edit formats;
        // an enumerated variable here has neither. The 1 before them is the size, matching "Size
        // 1" in StepOrder.
        ExpectRow(a, {c.name, c.help, c.label, {c.classSet}, c.writable, TYPE_ENUMERATED, 1, "", "", {}});
        EXPECT_EQ(a["TypeInfo"]["EnumUpperBound"], c.bound);
        std::vector<std::pair<int, std::string>> expected;
        // The table is UTF-16 like the names given to the host, while the JSON holds UTF-8, so the
        // texts are converted before they are compared.
        for (const auto& [value, text] : c.entries) expected.emplace_back(value, U8(text));
        EXPECT_EQ(Entries(a["TypeInfo"]), expected);
    }
}

// Covers the unsigned and float variables, whose rows carry formats instead of entries. The rows
// state the final attributes; StepOrder states how they come about.
TEST_F(AlarmAndComparatorItems, NumericVariables) {
    // For alarm_integer the formats are the last ones written: StepOrder shows %G set first and 3d
    // set over it, so 3d is what remains. Last_Cleared receives %G alone and keeps it.
    const VariableRow rows[] = {
        // Two blanks after the first full stop of the English help.
        {u"alarm_integer", u"This parameter is the number of the alarm.  For example, 26 for alarm A26 and 42 for alarm A102.|fr|Ce paramètre représente le numéro de l'alarme. Par exemple, 26 pour l'alarme A26 ou 102 pour l'alarme A102.|de|Dieser Parameter gibt die Alarmnummer an. Zum Beispiel 26 für Alarm A26 und 42 für Alarm A102.",
         u"Alrm num|fr|N° alarme|de|Alarm Nr.|kt|ara-mu nannba-", {CLASS_LOCAL}, true, TYPE_UNSIGNED_INTEGER, 1, "3d", "3d", {}},
        {u"varCount", {}, u"Count|fr|Nb d'apparitions|de|Anzahl", {CLASS_LOCAL}, false, TYPE_UNSIGNED_INTEGER, 1, "%G", "%G", {}},
        {u"Last_Posted", {}, u"Last Posted|fr|Dernière apparition|de|Zuletzt aufgetreten", {CLASS_LOCAL}, false, TYPE_UNSIGNED_INTEGER, 4, "%G", "%G", {}},
        {u"Last_Cleared", {}, u"Last Cleared|fr|Dernière disparition|de|Zuletzt gelöschte", {CLASS_LOCAL}, false, TYPE_UNSIGNED_INTEGER, 4, "%G", "%G", {}},
        {u"pc2_setpointB", u"The second programmable value of a process variable in which the Discrete Events compares with.|fr|Deuxième valeur de seuil de la variable de procédé que le discrete events compare avec le mesurande.|de|Der zweite programmierbare Wert der Prozessvariablen der im Ereignis verglichen wird.",
         u"Setpoint B|fr|Valeur de seuil B|de|Einstellwert B", {CLASS_COMPUTATION}, true, TYPE_FLOAT, 0, "8.2f", "8.2f", {}},
        {u"pc5_setpointA", u"The first programmable value of a process variable in which the Discrete Events compares with.|fr|Première valeur de seuil de la variable de procédé que le discrete event compare avec le mesurande.|de|Der erste programmierbare Wert der Prozessvariablen der im Ereignis verglichen wird.",
         u"Setpoint A|fr|Valeur de seuil A|de|Einstellwert A", {CLASS_COMPUTATION}, true, TYPE_FLOAT, 0, "8.2f", "8.2f", {}},
    };
    for (const VariableRow& row : rows) {
        SCOPED_TRACE(U8(row.name));
        Dirty(row.name);
        const nlohmann::json a = Build(host, row.name);
        ExpectRow(a, row);
        // Asked with contains, because an absent bound is what distinguishes these types from the
        // enumerated ones, where a bound of 0 would still be a bound.
        EXPECT_FALSE(a["TypeInfo"].contains("EnumUpperBound"));
        EXPECT_FALSE(a.contains("Validity"));
    }
    // The setpoints of every comparator carry the same texts.
    EXPECT_EQ(Build(host, u"pc1_setpointA")["Help"], Build(host, u"pc5_setpointA")["Help"]);
    // Placed after all the builds, so that one check covers the rows above and the two extra
    // setpoint requests.
    EXPECT_TRUE(host.Messages().empty());
}

// pc_index takes its values from pc_parameters, each variable code from the codes' array (no 52);
// built again, the lists are new, not longer.
TEST_F(AlarmAndComparatorItems, IndexVariablesTakeTheirValuesFromTheirArrays) {
    Dirty(u"pc_index");
    // The second pass would show ten values if the build appended to the list of the first instead
    // of replacing it.
    for (int request = 0; request < 2; ++request) {
        const nlohmann::json a = Build(host, u"pc_index");
        EXPECT_EQ(a["Label"], U8(u"Discrete Event num|fr|Nro discrete event|de|Ereignis Num"));
        EXPECT_FALSE(a.contains("Help"));
        EXPECT_EQ(TrueMembers(a["ClassSet"]["Member"]), std::vector<int>{CLASS_LOCAL});
        // Two members are still true after the build because pc_index writes no handling; its row
        // in StepOrder likewise ends with "Ref pc_parameters", without read-only or read-write
        // steps.
        EXPECT_EQ(TrueMembers(a["Handling"]).size(), 2u) << "the frame's handling stays";
        EXPECT_EQ(a["TypeInfo"]["TypeCode"], TYPE_INDEX);
        EXPECT_EQ(a["TypeInfo"]["Size"], 1);
        EXPECT_EQ(a["TypeInfo"]["IndexedArray"]["ItemRef"]["Name"], "pc_parameters");
        // The values are the element indexes of pc_parameters, one less than the comparator's
        // number: value 0 selects pc1_parameters and value 4 selects pc5_parameters.
        EXPECT_EQ(IndexValues(a["TypeInfo"]), (std::vector<int>{0, 1, 2, 3, 4}));
    }
    // The end state alone could not tell a handling left untouched from one cleared and set again,
    // so the calls themselves are searched.
    EXPECT_EQ(Only(Trace(host, u"pc_index"), {"IDDVariable.Handling"}), Strings{}) << "the handling is never cleared";
    // Twenty values: the twenty-two entries listed in ProcessVariableCodes without 52 and without
    // 251. A code added to the array changes this list for all the comparators that index it.
    const std::vector<int> codes = {0, 1, 2, 3, 4, 5, 6, 7, 46, 47, 48, 49, 50, 51, 53, 55, 62, 63, 64, 69};
    for (const char16_t* name : {u"pc1_varcode", u"pc3_varcode"}) {
        SCOPED_TRACE(U8(name));
        Dirty(name);
        const nlohmann::json a = Build(host, name);
        ExpectRow(a, {name, u"Assigns a process variable to the Discrete Events.|fr|Affectation d'une variable de procédé au discrete events.|de|Prozessvariable dem Ereignis zuordnen.",
                      u"Discrete Event var|fr|Variable|de|Ereignis Var", {CLASS_COMPUTATION}, true, TYPE_INDEX, 1, "", "", {}});
        EXPECT_EQ(a["TypeInfo"]["IndexedArray"]["ItemRef"]["Name"], "transmitter_variables_codes");
        EXPECT_EQ(IndexValues(a["TypeInfo"]), codes);
    }
    // The list follows the array as it stands; an empty array gives an empty list.
    StandInArray(host, u"pc_parameters", {{0, u"pc1_parameters"}, {7, u"pc2_parameters"}});
    // The gap between 0 and 7 shows that the values are the elements' own indexes; a build that
    // merely counted the elements would give 0 and 1.
    EXPECT_EQ(IndexValues(Build(host, u"pc_index")["TypeInfo"]), (std::vector<int>{0, 7}));
    // The replacement array stays in place for later requests in this test, so these checks come
    // after those that need the registered pc_parameters.
    StandInArray(host, u"pc_parameters", {});
    EXPECT_EQ(IndexValues(Build(host, u"pc_index")["TypeInfo"]), std::vector<int>{});
}

// The setpoints get a type object of their own before any type attribute; the order of the calls
// of each kind of block.
TEST_F(AlarmAndComparatorItems, StepOrder) {
    // The indexed arrays, built once, so a trace holds the request's own calls.
    for (const char16_t* array : {u"pc_parameters", u"transmitter_variables_codes"}) Build(host, array);
    const Strings rw = ReadWriteSteps, ro = ReadOnlySteps;
    // One row for each kind of block. Where a help is written in these rows it comes before the
    // class set; the process variable codes differ, with the class set first and then the help,
    // which ProcessVariableCodes checks.
    const std::pair<const char16_t*, Strings> rows[] = {
        {u"alarm_integer", Join({{"Help"}, ClassSteps({CLASS_LOCAL}), {"Label", "TypeCode 3", "Size 1", "Display %G", "Edit %G", "Display 3d", "Edit 3d"}, rw})},
        {u"Last_Cleared", Join({ClassSteps({CLASS_LOCAL}), {"Label", "TypeCode 3", "Size 4", "Display %G", "Edit %G"}, ro})},
        {u"Alarm_Status", Join({ClassSteps({CLASS_LOCAL}), {"Label", "TypeCode 4", "Size 1", "Bound 3", "Entry 0", "Entry 1", "Entry 2", "Entry 3"}, ro})},
        {u"pc3_setpointA", Join({{"Help"}, ClassSteps({CLASS_COMPUTATION}), {"Label"}, FloatSteps, {"Display 8.2f", "Edit 8.2f"}, rw})},
        {u"pc3_varcode", Join({{"Help"}, ClassSteps({CLASS_COMPUTATION}), {"Label", "TypeCode 6", "Size 1", "Ref transmitter_variables_codes"}, rw})},
        {u"pc_index", Join({ClassSteps({CLASS_LOCAL}), {"Label", "TypeCode 6", "Size 1", "Ref pc_parameters"}})},
    };
    for (const auto& [name, steps] : rows) {
        SCOPED_TRACE(U8(name));
        EXPECT_EQ(Steps(Trace(host, name)), steps);
    }
}

// An array element as "index -> target (kind) : description", "none" where it has no reference.
std::string Element(const nlohmann::json& e) {
    EXPECT_EQ(e["Help"], "");
    std::string target = "none";
    // An absent reference and a null one both count as none, so callers cannot tell the two apart.
    if (e.contains("Reference") && !e["Reference"].is_null())
        target = e["Reference"]["Name"].get<std::string>() + " (" + e["Reference"]["Kind"].dump() + ")";
    return e["Index"].dump() + " -> " + target + " : " + e["Description"].get<std::string>();
}
// Gives one line per element, in array order, and checks in passing that the array has no label.
// Arrays with a label need another helper.
Strings ElementsOf(const nlohmann::json& a) {
    EXPECT_FALSE(a.contains("Label")) << "no array here has a label";
    Strings out;
    // The default makes an array without an "elements" list yield no lines, the same result as an
    // empty list. The returned copy lives as long as the loop that walks it.
    for (const auto& e : a["Elements"].value("elements", nlohmann::json::array())) out.push_back(Element(e));
    return out;
}

// 108 variables, indexes 1 to 108, each "None"; do1_assignment twice; nothing resolved or logged,
// whether the variables are built or not.
TEST_F(AlarmAndComparatorItems, LoopWarningList) {
    // The array is requested twice to show that the list starts anew: an appended one would hold
    // 216 elements.
    for (int request = 0; request < 2; ++request) {
        const Strings elements = ElementsOf(Build(host, u"loop_warning_variables"));
        // Stops the test on a wrong count, because the spots below read up to elements[107].
        ASSERT_EQ(elements.size(), 108u) << "request " << request;
        const std::string tail = " (" + std::to_string(ITEM_VARIABLE) + ") : " + U8(None);
        const std::pair<int, std::string> spots[] = {
            {1, "mass_flow_additional_analog_damping"}, {29, "flocal"}, {46, "DCoef"}, {47, "primary_variable_code"},
            {49, "polling_address"}, {50, "burst_mode_select"}, {63, "DT"}, {65, "tertiary_variable_code"},
            {70, "do1_assignment"}, {71, "chan_a"}, {77, "ma_2_cutoff"}, {87, "drive_lower_range_value_1"},
            {88, "do1_assignment"}, {89, "gas_vol_flow_digital_cutoff"}, {108, "live_zero_vol_flow_lower_range_value_1"}};
        // The indexes begin at 1 and the vector at 0, so index 108 is read from elements[107].
        for (const auto& [index, name] : spots) EXPECT_EQ(elements[size_t(index - 1)], std::to_string(index) + " -> " + name + tail);
        std::set<std::string> distinct;
        for (size_t i = 0; i < elements.size(); ++i) {
            // rfind from position 0 asks whether the line starts with the prefix. The arrow
            // belongs to the prefix, so that "1" does not match the line of index 10.
            EXPECT_EQ(elements[i].rfind(std::to_string(i + 1) + " -> ", 0), 0u) << "indexes 1 to 108 in order";
            EXPECT_TRUE(elements[i].ends_with(tail)) << elements[i];
            // The index is cut off first; otherwise the two elements for do1_assignment, at 70 and
            // 88, would count as different.
            distinct.insert(elements[i].substr(elements[i].find(" -> ")));
        }
        // 108 elements less the one repeated name. A second repetition would give 106, so a name
        // copied into the wrong place shows up even outside the spots.
        EXPECT_EQ(distinct.size(), 107u);
    }
    EXPECT_EQ(Only(Trace(host, u"loop_warning_variables"), {"IDDKernel.", "IDDComponentModel."}), Strings{});
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(AlarmAndComparatorItems, ParameterAndUnitArrays) {
    // Naming std::pair in both braces turns the literals into pointers, so the two initializers
    // have one type although the texts differ in length.
    for (const auto& [array, suffix] : {std::pair{u"pc_parameters", "_parameters"}, std::pair{u"pc_units", "_units"}}) {
        SCOPED_TRACE(U8(array));
        Strings expected;
        // The element index is one less than the comparator's number: i = 0 expects pc1_parameters
        // and i = 4 expects pc5_parameters.
        for (int i = 0; i < 5; ++i)
            expected.push_back(std::to_string(i) + " -> pc" + std::to_string(i + 1) + suffix + " (" + std::to_string(ITEM_COLLECTION) +
                               ") : " + U8(None));
        EXPECT_EQ(ElementsOf(Build(host, array)), expected);
        // A second request has to give the same five elements, not ten.
        EXPECT_EQ(ElementsOf(Build(host, array)), expected) << "asked again";
    }
}

// The four parameters of each event, under the event's label; the setpoint descriptions are the
// setpoints' labels.
TEST_F(AlarmAndComparatorItems, ParameterCollections) {
    for (int n = 1; n <= 5; ++n) {
        const std::string s = std::to_string(n);
        SCOPED_TRACE(s);
        const nlohmann::json a = Build(host, FromUtf8("pc" + s + "_parameters"));
        EXPECT_EQ(a["Label"], "Discrete Event " + s + "|fr|Discrete Event " + s + "|de|Ereignis " + s);
        // The members are compared in order, and their descriptions are texts of the collection:
        // VARCODE reads "Var code" although the label of the variable it names is "Discrete Event
        // var".
        EXPECT_EQ(Members(a), (Strings{"SETPOINTA -> pc" + s + "_setpointA : " + U8(u"Setpoint A|fr|Valeur de seuil A|de|Einstellwert A"),
                                       "SETPOINTB -> pc" + s + "_setpointB : " + U8(u"Setpoint B|fr|Valeur de seuil B|de|Einstellwert B"),
                                       "VARCODE -> pc" + s + "_varcode : " + U8(u"Var code|fr|Code var|de|Variablencode|kt|bariaburu ko-do"),
                                       "TYPECODE -> pc" + s + "_type : " + U8(u"Typ code|fr|Code type|de|Typencode|kt|taipu ko-do")}));
    }
    EXPECT_TRUE(host.Messages().empty());
}

// One comparator's watched code, and what pc_vals and the unit collection then name.
struct FollowCase {
    // Counted from 1, as in the item names; the element of pc_vals and the entry of unitLines are
    // at comparator - 1.
    int comparator;
    // An empty Variant stands for a comparator whose code has no value; it is expected to end like
    // a code without an element.
    Variant code;
    std::string collection;  // the element of pc_vals ("none": not resolved)
    std::string units;       // SETPOINTUNITS ("none")
    // Messages added by a single build of pc_vals, not the total in the log. As that build covers
    // all five comparators, the other four must resolve silently.
    int valsMessages;
    int unitMessages;
};

// pc_vals and the unit collections follow each comparator's current code through
// transmitter_variables; a code without an element leaves the element or member without a
// reference, with the site's message once in pc_vals and twice in the unit collection.
TEST_F(AlarmAndComparatorItems, ValuesAndUnitsFollowTheWatchedCodes) {
    // Comparator 3 appears with codes 0 and 3 to show that the reference moves with the code,
    // comparator 5 with an I4 to show that the integer width does not matter. Code 8 has no
    // element, and the last case has no code at all.
    const FollowCase cases[] = {
        {1, Variant::I2(0), "mass_flow", "mass_flow_digital_units", 0, 0},
        {3, Variant::I2(0), "mass_flow", "mass_flow_digital_units", 0, 0},
        {3, Variant::I2(3), "density", "dens_digital_units", 0, 0},
        {2, Variant::I2(1), "temperature", "temp_digital_units", 0, 0},
        {5, Variant::I4(5), "vol_flow", "vol_flow_digital_units", 0, 0},
        {2, Variant::I2(8), "none", "none", 1, 2},
        {4, Variant(), "none", "none", 1, 2},
    };
    // The position each unit collection names in its message, by comparator. Comparator 2 watching
    // 8 is expected to log 6529 (6527 + 2) once for pc_vals and 6560 twice for pc2_units.
    const int unitLines[] = {6552, 6560, 6568, 6576, 6584};
    for (const FollowCase& c : cases) {
        // The empty code is shown as -1, which avoids converting a Variant that holds no number.
        SCOPED_TRACE("comparator " + std::to_string(c.comparator) + " watching " + std::to_string(c.code.IsEmpty() ? -1 : c.code.ToI4()));
        Set(VarCode(c.comparator), c.code);
        const size_t before = host.Messages().size();
        const nlohmann::json vals = Build(host, u"pc_vals");
        const Strings elements = ElementsOf(vals);
        ASSERT_EQ(elements.size(), 5u);
        const std::string kind = " (" + std::to_string(ITEM_COLLECTION) + ")";
        // Without a reference there is no kind to print, so the expected line for comparator 2
        // watching 8 starts "1 -> none : Value".
        EXPECT_EQ(elements[size_t(c.comparator - 1)], std::to_string(c.comparator - 1) + " -> " + c.collection +
                                                          (c.collection == "none" ? "" : kind) + " : Value|fr|Valeur|de|Wert");
        const std::string valsSite = SourceFolderMessage("5170Kvar_r2.dd:" + std::to_string(6527 + c.comparator) + ", 41: reference evaluates to Nothing");
        // A count of 0 makes the expected list empty, so the same comparison also proves that a
        // resolved code logs nothing.
        EXPECT_EQ(MessagesSince(before), Strings(size_t(c.valsMessages), valsSite));

        // Counted afresh, so that the message from pc_vals is not attributed to the unit
        // collection.
        const size_t beforeUnits = host.Messages().size();
        const nlohmann::json units = Build(host, u"pc" + FromUtf8(std::to_string(c.comparator)) + u"_units");
        EXPECT_FALSE(units.contains("Label"));
        const nlohmann::json& members = units["Members"]["elements"];
        // Guards the reads of members[0] below.
        ASSERT_EQ(members.size(), 1u);
        EXPECT_EQ(members[0]["Name"], "SETPOINTUNITS");
        EXPECT_EQ(members[0]["Description"], U8(u"Set pt unit|fr|Unité consigne|de|Einh.Stellwert|kt|seltutopoinnto tanni"));
        EXPECT_EQ(members[0]["Help"], "");
        // Settled first, because the name can be read only from a reference that is present and
        // not null.
        const bool resolved = members[0].contains("Reference") && !members[0]["Reference"].is_null();
        EXPECT_EQ(resolved ? members[0]["Reference"]["Name"].get<std::string>() : "none", c.units);
        const std::string unitSite = SourceFolderMessage("5170Kvar_r2.dd:" + std::to_string(unitLines[c.comparator - 1]) + ", 67: reference evaluates to Nothing");
        EXPECT_EQ(MessagesSince(beforeUnits), Strings(size_t(c.unitMessages), unitSite));
        // Puts the fixture's code back. If comparator 2 kept code 8, the next case would find its
        // message as well in the build of pc_vals and the count would be wrong.
        Set(VarCode(c.comparator), Variant::I2(Watched[c.comparator - 1]));
    }
    // Changing a code leaves the parameter collections and pc_parameters as they were.
    const nlohmann::json parameters = Build(host, u"pc3_parameters"), array = Build(host, u"pc_parameters");
    Set(VarCode(3), Variant::I2(7));
    // Whole JSON objects are compared, so the code may not affect any attribute. The parameter
    // collections name pc3_varcode itself, whereas pc_vals names what its value selects.
    EXPECT_EQ(Build(host, u"pc3_parameters"), parameters);
    EXPECT_EQ(Build(host, u"pc_parameters"), array);
}

// The variable codes of the display-precision table: all alike but the number in the label; the
// twenty-two entries with entry 251's sections in their own order; read only.
TEST_F(AlarmAndComparatorItems, ProcessVariableCodes) {
    // Serves twice: as the expected entries of the variables built below and as the source of the
    // expected entry steps. The sections run de, fr here, while entry 251 keeps the order of None.
    const std::vector<std::pair<int, std::u16string>> entries = {
        {0, u"Mass Flow Rate|de|Massedurchfluss|fr|Débit massique"},
        {1, u"Temperature|de|Temperatur|fr|Température"},
        {2, u"Mass Totalizer|de|Masse Summenzähler|fr|Total partiel masse"},
        {3, u"Density|de|Dichte|fr|Masse volumique"},
        {4, u"Mass Inventory Totalizer|de|Masse Gesamtzähler|fr|Total général masse"},
        {5, u"Line (Gross) Volume Flow Rate|de|Rohr (Brutto) Volumendurchfluss|fr|Débit volumique brut"},
        {6, u"Line (Gross) Volume Totalizer|de|Rohr (Brutto) Volumen SumZähler|fr|Total partiel volume brut"},
        {7, u"Line (Gross) Volume Inventory Totalizer|de|Rohr (Brutto) Volumen GesZähler|fr|Total général volume brut"},
        {46, u"Raw Tube Frequency|de|Orginal Messrohrfrequenz|fr|Fréquence des tubes"},
        {47, u"Drive Gain|de|Antriebsverstärkung|fr|Niveau d\u2019excitation"},
        {48, u"Meter Temperature (Velta)|de|Sensor Temperatur (Velta)|fr|Température boîtier (Velta)"},
        {49, u"Left Pickoff Amplitude|de|Linke Aufnehmer Amplitude|fr|Amplitude détect gauche"},
        {50, u"Right Pickoff Amplitude|de|Rechte Aufnehmer Amplitude|fr|Amplitude détect droit"},
        {51, u"Board Temperature|de|Platinentemperatur|fr|Température carte"},
        {52, u"Input Voltage|de|Eingangsspannung|fr|Tension d\u2019entrée PP"},
        {53, u"External Pressure|de|Externer Druck|fr|Entrée pression"},
        {55, u"External Temperature|de|Externe Temperatur|fr|Entrée température"},
        {62, u"Gas Standard Volume Flow|de|Gas Standard Volumen Durchfluss|fr|Débit vol gaz aux cond de base"},
        {63, u"Gas Standard Volume Total|de|Gas Standard Volumen SumZähler|fr|Total part vol gaz aux cond de base"},
        {64, u"Gas Standard Volume Inventory|de|Gas Standard Volumen GesZähler|fr|Total géné vol gaz aux cond de base"},
        {69, u"Live Zero|de|Nullpunktwert|fr|Débit sous seuil"},
        {251, None},
    };
    std::vector<std::pair<int, std::string>> expected;
    for (const auto& [value, text] : entries) expected.emplace_back(value, U8(text));
    // 0 and 20 are the two ends of the family; 8 and 15 lie between them.
    for (int n : {0, 8, 15, 20}) {
        const std::u16string name = u"Process_Variable_Code_" + FromUtf8(std::to_string(n));
        SCOPED_TRACE(U8(name));
        Dirty(name);
        const nlohmann::json a = Build(host, name);
        const std::u16string number = FromUtf8(std::to_string(n));
        // The row takes a pointer into name, which therefore has to outlive the call; a temporary
        // string would not do.
        ExpectRow(a, {name.c_str(), u"The process variable of which display precision can be set",
                      u"Var Code " + number + u"|de|Var Code " + number + u"|fr|Code var " + number, {CLASS_DEVICE}, false,
                      TYPE_ENUMERATED, 1, "", "", {}});
        EXPECT_EQ(a["TypeInfo"]["EnumUpperBound"], 251);
        EXPECT_EQ(Entries(a["TypeInfo"]), expected);
    }
    // Yields "Entry 0" to "Entry 251" in table order, so the trace must write the entries in the
    // sequence in which Entries reads them back.
    Strings entrySteps;
    for (const auto& [value, text] : entries) entrySteps.push_back("Entry " + std::to_string(value));
    EXPECT_EQ(Steps(Trace(host, u"Process_Variable_Code_3")),
              Join({ClassSteps({CLASS_DEVICE}), {"Help", "Label", "TypeCode 4", "Size 1", "Bound 251"}, entrySteps, ReadOnlySteps}));
    EXPECT_EQ(host.FindEntry(u"Process_Variable_Code_21", ITEM_VARIABLE), nullptr) << "the family ends at 20";
    EXPECT_TRUE(host.Messages().empty());
    ExpectEveryFailureReachesTheFrame(host, {u"Process_Variable_Code_20"});
}

// Takes examples of the different kinds of variable, then arrays and collections. A new kind of
// block needs an example of its own here, as the other tests build without provoking failures.
TEST_F(AlarmAndComparatorItems, EveryFailureReachesTheFrame) {
    ExpectEveryFailureReachesTheFrame(host, {u"alarm_integer", u"alarm_severity", u"Last_Posted", u"discrete_assignment_code",
                                             u"pc_index", u"pc2_setpointA", u"pc2_varcode", u"pc2_type"});
    // The entry is dereferenced directly, and FindEntry gives null for a name that is not
    // registered, so a name listed here must exist under the kind asked for.
    for (const char16_t* array : {u"pc_vals", u"pc_units"}) ExpectEveryFailureReachesTheFrame(host, *host.FindEntry(array, ITEM_ARRAY));
    for (const char16_t* collection : {u"pc1_parameters", u"pc4_units"})
        ExpectEveryFailureReachesTheFrame(host, *host.FindEntry(collection, ITEM_COLLECTION));
}

}  // namespace
}  // namespace alarm_and_comparator_items_test
}  // namespace qz::items_test
