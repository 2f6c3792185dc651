// The local display settings as the frame receives them: the display switches and the numbers
// that count only while their switch is enabled, the fifteen display-variable selections, the
// update period and the backlight; texts, entries, limits, validity and the order of the calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/items/process_variable_test_support.h"

namespace qz::items_test {
namespace local_display_variables_test {
namespace {

// The text before the first "|de|" is the English one, and each later section follows its language
// mark. The help is shared by all the selection rows below, so one edit here changes what
// pv_disp1, pv_disp8, pv_disp10 and pv_disp15 must show. Spelling, as in "sroll-Taste", is part of
// the expected value.
const std::u16string SelectionHelp = u"This parameter allows you to select the process variables that will appear on the display. Up to 15 process variables can be configured to appear on the display. They can be accessed by using the scroll button.|de|Dieser Parameter ermöglicht die Auswahl der Prozessvariablen die am Display dargestellt werden sollen. Max. 15 Variablen können am Display angezeigt werden. Der Zugriff erfolgt über die sroll-Taste.|fr|Paramètre permettant de sélectionner jusqu'à 15 variables de procédé qui s'afficheront à l'écran de l'indicateur. Utiliser le bouton Scroll pour visualiser les variables sélectionnées.";
// The two switch texts carry German before French, the order of most labels here; the backlight's
// own Off and On carry French first and are therefore spelled out where they are compared.
const std::u16string Disabled = u"Disabled|de|nicht aktiv|fr|Désactivé";
const std::u16string Enabled = u"Enabled|de|aktiv|fr|Activé";

// What a display position can show, in the order the entries are put: "None" (251), then the
// device-variable codes in ascending order.
const std::vector<int> SelectionValues = {251, 0, 1, 2, 3, 4, 5, 6, 7, 46, 47, 48, 49, 50, 51, 52, 53, 55, 62, 63, 64, 69};

// Entries whose texts show the forms of the table: "None" and a quantity with the sections French
// before German, ending in "|kt|"; one with German before French and a plain apostrophe; one in
// English and French only; the last.
const std::pair<int, std::u16string> SelectionSamples[] = {
    {251, u"None|fr|Néant|de|Kein|kt|nasi"},
    {4, u"Mass inventory|fr|Total gén en masse|de|Ges.zählg. Masse|kt|situryou innbenntori-"},
    {47, u"Drive Gain|de|Antrieb|fr|Tension d'excitation"},
    {49, u"LPO|fr|Det G"},
    {69, u"Live Zero|de|Nullpunktwert|fr|Débit sous seuil"},
};

// A host with every item registered; the switches that the numbers read count as computed, so a
// trace holds the request's own calls.
class LocalDisplay : public FamilyTest {
protected:
    // The base set-up runs first because the loop below looks its entries up in the host.
    // FindEntry's result is dereferenced at once, so both switches have to be registered under
    // exactly these names.
    void SetUp() override {
        FamilyTest::SetUp();
        for (const char16_t* name : {u"auto_scroll", u"offline_password"}) host.FindEntry(name, ITEM_VARIABLE)->computed = true;
    }
};

// The stored entries of a built variable, in stored order, with their descriptions; every help is "".
std::vector<std::pair<int, std::string>> Entries(const nlohmann::json& a) {
    // Collects the entries as value and description pairs, so that one vector comparison in a test
    // covers values, texts, number and order together. The help check sits here and does not stop
    // the loop, so each entry with a help is reported with its value.
    std::vector<std::pair<int, std::string>> out;
    for (const auto& [value, e] : Indexed(a["TypeInfo"]["EnumEntry"])) {
        EXPECT_EQ(e["Help"], "") << value;
        out.emplace_back(value, e["Description"].get<std::string>());
    }
    return out;
}
// Entries as UTF-8, in the order they are put.
std::vector<std::pair<int, std::string>> Texts(const std::vector<std::pair<int, std::u16string>>& entries) {
    // Gives the expected entries the same shape as the result of Entries: the UTF-16 text becomes
    // UTF-8, the encoding of the dumped JSON, and the order is kept because the comparison depends
    // on it.
    std::vector<std::pair<int, std::string>> out;
    for (const auto& [value, text] : entries) out.emplace_back(value, U8(text));
    return out;
}

// A selection's entries: the values in order, each with its own text, and the sample texts.
void ExpectSelectionEntries(const std::vector<std::pair<int, std::string>>& entries) {
    // The values go into a vector to keep order and duplicates, the texts into a set to lose
    // duplicates. The two containers answer different questions about the same loop.
    std::vector<int> values;
    std::set<std::string> texts;
    for (const auto& [value, text] : entries) {
        values.push_back(value);
        EXPECT_FALSE(text.empty()) << value;
        texts.insert(text);
    }
    // Equality with the whole list demands all 22 values in their order, with 251 ahead of 0; a
    // missing, additional or repeated value fails here.
    EXPECT_EQ(values, SelectionValues);
    // The set drops repeated texts. If two of the 22 entries shared one description, the set would
    // hold 21 texts against 22 entries.
    EXPECT_EQ(texts.size(), entries.size()) << "every text its own";
    // The texts of these five codes are compared exactly; for the other codes the checks above ask
    // just for a text that is not empty and differs from the rest.
    for (const auto& [value, text] : SelectionSamples) {
        auto at = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == value; });
        // This has to be an ASSERT because the next line dereferences the iterator. It returns
        // from this helper, not from the calling test, so the test goes on to its next row.
        ASSERT_NE(at, entries.end()) << value;
        EXPECT_EQ(at->second, U8(text)) << value;
    }
}

// Builds each variable and compares it in three steps: the common attributes through ExpectRow,
// then the upper bound, then the entries. Of the fifteen selections four stand for the rest: the
// first, the last, and two in between, so that labels with one and with two digits are both seen.
TEST_F(LocalDisplay, AttributesOfEachEnumeration) {
    const int E = TYPE_ENUMERATED;
    // In each row the flag after the classes says whether the variable can be written, then come
    // type code, size, the two formats and the unit. Enumerations have empty formats and no unit.
    const VariableRow rows[] = {
        {u"tot_reset", u"When this parameter is enabled, you can use the display to reset the totalizer.|de|Wenn dieser Parameter aktiviert ist kann der Zähler einfach zurückgesetzt werden.|fr|Lorsque ce paramètre est activé, l'indicateur peut être utilisé pour remettre à zéro le totalisateur.", u"Disp. Total Reset|de|Zähler Reset|fr|RAZ total indic", {CLASS_LOCAL_DISPLAY}, true, E, 1, "", "", {}},
        {u"auto_scroll", u"When this parameter is enabled, you do not need to press the scroll button to scroll through the configured process variables.|de|Wenn dieser Parameter aktiviert ist, muss zum Durchblättern der konfigurierten Prozessvariablen die sroll-Taste nicht gedrückt werden.|fr|Lorsque ce paramètre est activé, les variables de procédé défilent automatiquement à l'écran sans qu'il ne soit nécessaire d'appuyer sur le bouton Scroll.", u"Disp. Auto Scroll|de|Auto Scroll|fr|Défilement autom.", {CLASS_LOCAL_DISPLAY}, true, E, 1, "", "", {}},
        {u"offline_menu", u"When this parameter is enabled, you can use the display to access the offline maintenance menu.|de|Wenn dieser Parameter aktiviert ist, ist der Zugang zum offline Wartungsmenue frei.|fr|Lorsque ce paramètre est activé, l'indicateur peut être utilisé pour accéder au menu d'entretien Offline.", u"Disp. Offline Menu|de|Offline Menü|fr|Menu Offline indic", {CLASS_LOCAL_DISPLAY}, true, E, 1, "", "", {}},
        {u"alarm_menu", u"When this parameter is enabled, you can use the display to acknowledge and view the specific alarm conditions that are present. When this parameter is disabled, all alarms will be automatically acknowledged without user intervention.|de|Wenn dieser Parameter aktiviert ist können die anstehenden Alarme angesehen und bestätigt werden. Wenn dieser Parameter nicht aktiviert ist, werden alle Alarme bestätigt ohne Benutzereingriff.|fr|Lorsque ce paramètre est activé, l'indicateur peut être utilisé pour acquitter et visualiser les alarmes qui sont présentes. Lorsque ce paramètre est désactivé, toutes les alarmes sont automatiquement acquittées sans intenvention de l'opérateur.", u"Disp. Alarm Menu|de|Alarm Menü|fr|Menu Alarmes indic", {CLASS_LOCAL_DISPLAY}, true, E, 1, "", "", {}},
        {u"ack_all", u"When this parameter is enabled, an option in the alarm menu allows you to acknowledge all of the alarms at once.|de|Wenn dieser Parameter aktiviert ist können alle Alarme auf einmal bestätigt werden.|fr|Lorsque ce paramètre est activé, une option du menu d'alarmes permet d'acquitter toutes les alarmes en même temps.", u"Disp. ACK All|de|Display ACK alle|fr|Acquit général indic", {CLASS_LOCAL_DISPLAY}, true, E, 1, "", "", {}},
        {u"offline_password", u"When this parameter is enabled you must enter a password to gain access to the offline menu.|de|Wenn dieser Parameter aktiviert ist muss für das offline Menue ein Passwort eingegeben werden.|fr|Lorsque ce paramètre est activé, l'opérateur doit fournir un mot de passe pour accéder au menu Offline de l'indicateur.", u"Disp. Offline Pswd|de|Display Offline Passwort|fr|Verr. Offline indic", {CLASS_LOCAL_DISPLAY}, true, E, 1, "", "", {}},
        {u"tot_startstop_enable", u"Enable or disable the ability to start and stop the totalizers from the local display.|de|Aktivieren oder deaktivieren der Möglichkeit die Zähler vom Bedieninterface aus zu Starten und zu Stoppen|fr|Autorise ou empêche l’activation et le blocage des totalisateurs à partir de l’indicateur du transmetteur. ", u"Disp. Total Start/Stop|de|Anzeige SumZähler Start/Stopp aktiv/inaktiv|fr|Act/Bloq tot indicateur", {CLASS_LOCAL_DISPLAY}, true, E, 1, "", "", {}},
        {u"pv_disp1", SelectionHelp, u"Disp. Var #1 is|de|Display Var.#1 ist|fr|Var 1 indicateur:", {CLASS_LOCAL_DISPLAY}, true, E, 1, "", "", {}},
        {u"pv_disp8", SelectionHelp, u"Disp. Var #8 is|de|Display Var.#8 ist|fr|Var 8 indicateur:", {CLASS_LOCAL_DISPLAY}, true, E, 1, "", "", {}},
        {u"pv_disp10", SelectionHelp, u"Disp. Var #10 is|de|Display Var.#10 ist|fr|Var 10 indicateur:", {CLASS_LOCAL_DISPLAY}, true, E, 1, "", "", {}},
        {u"pv_disp15", SelectionHelp, u"Disp. Var #15 is|de|Display Var.#15 ist|fr|Var 15 indicateur:", {CLASS_LOCAL_DISPLAY}, true, E, 1, "", "", {}},
        {u"Backlight_Control", u"The state of the backlight on the local display.|de|Der Status des hintergrundbeleuchteten lokalen Displays|fr|Etat du rétro-éclairage de l’indicateur (allumé ou éteint)", u"Backlight Control|de|Steuerung Hintergrundbeleuchtung|fr|Contrôle rétro-éclairage", {CLASS_LOCAL_DISPLAY}, true, E, 1, "", "", {}},
    };
    // These entries hold for the rows that are neither selections nor the backlight. Code 1 means
    // enabled, the same number that the validity of auto_scroll_rate and off_password_val is
    // tested against.
    const std::vector<std::pair<int, std::u16string>> switchEntries = {{0, Disabled}, {1, Enabled}};
    for (const VariableRow& row : rows) {
        SCOPED_TRACE(U8(row.name));
        Dirty(row.name);
        nlohmann::json a = Build(host, row.name);
        ExpectRow(a, row);
        const std::u16string name = row.name;
        // The name's prefix decides which expectations apply, so a new row whose name begins with
        // pv_disp is checked as a selection without further change.
        const bool selection = name.starts_with(u"pv_disp");
        const bool backlight = name == u"Backlight_Control";
        // The bound is the highest entry value, not the number of entries. A selection has 22
        // entries, its largest device-variable code is 69, yet "None" has 251 and so sets the
        // bound; a switch with 0 and 1 has the bound 1.
        EXPECT_EQ(a["TypeInfo"]["EnumUpperBound"], selection ? 251 : 1);
        if (selection) {
            ExpectSelectionEntries(Entries(a));
            continue;
        }
        // Off and On use the same codes 0 and 1 as the switches, so a mix-up would show in the
        // texts alone. The vector type is written out because a conditional expression cannot take
        // a bare braced list as an operand.
        EXPECT_EQ(Entries(a), Texts(backlight ? std::vector<std::pair<int, std::u16string>>{{0, u"Off|fr|Désactivé|de|Aus"}, {1, u"On|fr|Activé|de|Ein"}}
                                              : switchEntries));
    }
}

// The numbers: unsigned, formats put after "%G", limits as Integers.
struct NumberRow {
    // Rows of this type are compared field by field in AttributesOfEachNumber instead of through
    // ExpectRow, because the limits need a check that the common row has no place for.
    const char16_t* name;
    std::u16string help;
    std::u16string label;
    // The size goes with the range: 1 for the maxima 10 and 63, 2 for 9999 and 10000.
    int size;
    std::string format;  // what remains of the formats
    // Unset means that the built variable must have no MinValue at all, which differs from a
    // minimum of 0. Backlight_Intensity has 0 and must show it; auto_scroll_rate and
    // off_password_val must have none.
    std::optional<int> minimum;
    int maximum;
    // Unset means that no ConstantUnit may be present; Update_Period is the one row here with a
    // unit.
    std::optional<std::u16string> unit;
};

TEST_F(LocalDisplay, AttributesOfEachNumber) {
    const NumberRow rows[] = {
        {u"auto_scroll_rate", u"This parameter allows you to set the rate at which the display will scroll from one process variable to the next. Display Auto Scroll must be enabled.|de|Dieser Parameter erlaubt es die Zeit einzustellen in der das Display von einer Prozessvariablen zur nüchsten schaltet. Display Auto Sroll muss dabei eingestellt sein.|fr|Ce paramètre permet de régler la vitesse de défilement des variables de procédé sur l'écran de l'indicateur.", u"Disp. scroll rate|de|Display sroll Geschwindigkeit|fr|Vitesse défilement", 1, "2d", {}, 10, {}},
        {u"off_password_val", u"This parameter defines the password that you must enter to gain access to the offline menu. The valid range is 0 to 9999.|de|Dieser Parameter definiert das Passwort, das eingegeben werden muss, um zum offline Menue zu gelangen, gültiger Bereich 0 bis 9999.|fr|Ce paramètre définit le mot de passe permettant d'accéder au menu Offline de l'indicateur.", u"Offline Password|fr|Mot passe Offline", 2, "4d", {}, 9999, {}},
        {u"Update_Period", u"The period in which the process variables on the local display are updated. (in msec)|de|Die Periode in der die Prozessvariablen auf dem lokalen Display aktualisiert werten (ms) |fr|Période de rafraîchissement de l’affichage des grandeurs mesurées sur l’indicateur (en ms) ", u"Update Period|de|Aktualisierungs Periode|fr|Période de rafraîchissement", 2, "%G", 100, 10000, u"msec|de|ms|fr|ms"},
        {u"Backlight_Intensity", u"The amount of intensity of the backlight on the local display.  Range is 0 to 63 where 0 is off and 63 is full on.|de|Die Intensität des hintergrundbeleuchteten lokalen Displays. Bereich 0 bis 63, 0 ist aus und 63 ist voll an. |fr|Intensité du rétro-éclairage de l’indicateur, de 0 à 63 (0 = éteint et 63 = intensité maximum)", u"Backlight Intensity|de|Intensität Hintergrundbeleuchtung|fr|Intensité rétro-éclairage", 1, "%G", 0, 63, {}},
    };
    // A dumped value carries its type, so these comparisons tell an Integer 1 from a Double 1
    // where a bare number would not.
    auto integer = [](int v) { return nlohmann::json{{"type", "Integer"}, {"value", v}}; };
    // A limit is stored as a list of indexed values, here a single one at index 0. For 63 this
    // gives one element with index 0 and the value Integer 63. The explicit array call keeps the
    // outer list an array whatever its contents look like.
    auto atIndex0 = [&](int v) { return nlohmann::json::array({{{"index", 0}, {"value", integer(v)}}}); };
    for (const NumberRow& row : rows) {
        SCOPED_TRACE(U8(row.name));
        Dirty(row.name);
        nlohmann::json a = Build(host, row.name);
        EXPECT_EQ(a["Help"], U8(row.help));
        EXPECT_EQ(a["Label"], U8(row.label));
        EXPECT_EQ(TrueMembers(a["ClassSet"]["Member"]), std::vector<int>{CLASS_LOCAL_DISPLAY});
        std::vector<int> handling = TrueMembers(a["Handling"]);
        // Sorting takes the order of the dumped members out of the comparison; the expected list
        // is in ascending order, write before read. The order of the calls is the concern of
        // StepOrder.
        std::sort(handling.begin(), handling.end());
        EXPECT_EQ(handling, (std::vector<int>{HANDLING_WRITE, HANDLING_READ}));
        const nlohmann::json& t = a["TypeInfo"];
        EXPECT_EQ(t["TypeCode"], TYPE_UNSIGNED_INTEGER);
        EXPECT_EQ(t["Size"], row.size);
        EXPECT_EQ(t["ScalingFactor"], integer(1));
        EXPECT_EQ(t["ArithmeticOption"], 0);
        // Display and edit format are compared with the same string, since the numbers put one
        // format for both. For auto_scroll_rate the "2d" has replaced the "%G" put first; for
        // Update_Period nothing follows, so "%G" stays.
        EXPECT_EQ(t["DisplayFormat"], row.format);
        EXPECT_EQ(t["EditFormat"], row.format);
        EXPECT_EQ(t["MaxValue"], atIndex0(row.maximum));
        // A given minimum must be there with its value, a missing one must leave no key; without
        // the second half a stray minimum would go unnoticed.
        if (row.minimum) EXPECT_EQ(t["MinValue"], atIndex0(*row.minimum));
        else EXPECT_FALSE(t.contains("MinValue"));
        if (row.unit) EXPECT_EQ(a["ConstantUnit"], U8(*row.unit));
        else EXPECT_FALSE(a.contains("ConstantUnit"));
        EXPECT_FALSE(a.contains("DefaultValue")) << "no value of its own";
    }
}

// The order of the calls of each block that differs from the others.
TEST_F(LocalDisplay, StepOrder) {
    // auto_scroll_rate reads this switch while it is built. With 1 its second validity step is -1,
    // as the row below expects; with 0 it would be "Validity 0" and the row would fail.
    Set(u"auto_scroll", Variant::I2(1));
    const std::vector<std::string> rw = ReadWriteSteps;
    const std::vector<std::string> switchType = {"TypeCode 4", "Size 1", "Bound 1", "Entry 0", "Entry 1"};
    // The label is already part of this list, so the pv_disp8 row adds none of its own. Together
    // with the loop it makes four steps and then 22 entries, "Entry 251" first.
    std::vector<std::string> selection = {"Label", "TypeCode 4", "Size 1", "Bound 251"};
    for (int value : SelectionValues) selection.push_back("Entry " + std::to_string(value));
    // The rows differ mainly in where the help goes: first for ack_all, between the classes and
    // the type for tot_startstop_enable, after the label and before the classes for Update_Period.
    // The steps of auto_scroll_rate show the formats twice, the defaults first and then its own
    // "2d".
    const std::pair<const char16_t*, std::vector<std::string>> rows[] = {
        {u"ack_all", Join({{"Help"}, ClassSteps({CLASS_LOCAL_DISPLAY}), {"Label"}, switchType, rw})},
        {u"tot_startstop_enable", Join({ClassSteps({CLASS_LOCAL_DISPLAY}), {"Label", "Help"}, switchType, rw})},
        {u"auto_scroll_rate", Join({{"Validity -1", "Ref auto_scroll", "Validity -1", "Help"}, ClassSteps({CLASS_LOCAL_DISPLAY}),
                                    {"Label", "TypeCode 3", "Size 1", "Display %G", "Edit %G", "Display 2d", "Edit 2d"}, rw})},
        {u"pv_disp8", Join({{"Help"}, ClassSteps({CLASS_LOCAL_DISPLAY}), selection, rw})},
        {u"Update_Period", Join({{"Label", "Help"}, ClassSteps({CLASS_LOCAL_DISPLAY}), {"Unit msec|de|ms|fr|ms", "TypeCode 3", "Size 2",
                                 "Display %G", "Edit %G"}, rw})},
        {u"Backlight_Control", Join({ClassSteps({CLASS_LOCAL_DISPLAY}), {"Label", "Help"}, switchType, rw})},
        {u"Backlight_Intensity", Join({ClassSteps({CLASS_LOCAL_DISPLAY}), {"Label", "Help", "TypeCode 3", "Size 1", "Display %G", "Edit %G"}, rw})},
    };
    for (const auto& [name, steps] : rows) {
        SCOPED_TRACE(U8(name));
        EXPECT_EQ(Steps(Trace(host, name)), steps);
    }
}

// The limits come after the numeric defaults, the minimum first.
TEST_F(LocalDisplay, LimitsFollowTheDefaults) {
    // StepOrder's lists do not mention the limits, so their place is tested on the raw trace.
    // Handling is among the filtered calls for a reason: if it came before the limits, it would
    // take position 1 or 2 and the checks below would fail.
    std::vector<std::string> trace = Only(Trace(host, u"Update_Period"),
                                          {"IDDVarType.ArithmeticOption", "IDDVarType.MinValue", "IDDVarType.MaxValue", "IDDVariable.Handling"});
    // Stops the test before the three positions below are indexed in a shorter trace.
    ASSERT_GE(trace.size(), 3u);
    EXPECT_EQ(trace[0], "IDDVarType.ArithmeticOption put 0");
    // A search that may match only at position 0 is a test for the beginning of the line. The
    // limit itself after the index 0 is left open here, because AttributesOfEachNumber already
    // compares 100 and 10000.
    EXPECT_EQ(trace[1].rfind("IDDVarType.MinValue put 0, ", 0), 0u) << trace[1];
    EXPECT_EQ(trace[2].rfind("IDDVarType.MaxValue put 0, ", 0), 0u) << trace[2];
}

// Validity: put True, then whether the switch's current value is the number 1.
TEST_F(LocalDisplay, NumbersAreValidOnlyWhileTheirSwitchIsEnabled) {
    // The rows separate equality with 1 from looser tests. 2 is not zero and still counts as
    // disabled, 1.5 is neither cut nor rounded to 1, while a Long 1 and a Double 1.0 count as
    // enabled whatever their type. Empty and Null end as not valid, without an error.
    const std::tuple<std::string, Variant, bool> values[] = {
        {"enabled", Variant::I2(1), true},          {"enabled as a Long", Variant::I4(1), true},
        {"enabled as a Double", Variant::R8(1.0), true}, {"disabled", Variant::I2(0), false},
        {"two", Variant::I2(2), false},             {"empty", Variant(), false},
        {"null", Variant::Null(), false},           {"one and a half", Variant::R8(1.5), false},
    };
    const std::pair<const char16_t*, const char16_t*> numbers[] = {{u"auto_scroll_rate", u"auto_scroll"}, {u"off_password_val", u"offline_password"}};
    for (const auto& [what, value, valid] : values) {
        for (const auto& [number, switchName] : numbers) {
            SCOPED_TRACE(what + " " + U8(number));
            Set(switchName, value);
            std::vector<std::string> trace = Trace(host, number);
            // Both puts are expected even when they are alike, so an enabled switch gives -1
            // twice. A request that put just the final result would fail.
            EXPECT_EQ(Only(trace, {"IDDVariable.Validity"}),
                      (std::vector<std::string>{"IDDVariable.Validity put -1", valid ? "IDDVariable.Validity put -1" : "IDDVariable.Validity put 0"}));
            // Exactly one reference is made, to the number's own switch. This catches both a
            // second read and a number that follows the other one's switch.
            EXPECT_EQ(Only(trace, {"IDDItemRef.Init"}), std::vector<std::string>{"IDDItemRef.Init call \"" + U8(switchName) + "\", 0"});
        }
    }
}

// The selections end at position 15.
TEST_F(LocalDisplay, NoSelectionBeyondTheFifteen) {
    // The lookup takes names literally: positions count from 1, so there is no pv_disp0, and
    // pv_disp01 is not another way to write pv_disp1.
    for (const char16_t* name : {u"pv_disp0", u"pv_disp16", u"pv_disp01"}) EXPECT_EQ(host.FindEntry(name, ITEM_VARIABLE), nullptr) << U8(name);
}

TEST_F(LocalDisplay, EveryFailureReachesTheFrame) {
    // off_password_val reads this switch while it is built, so its value is fixed before calls are
    // made to fail.
    Set(u"offline_password", Variant::I2(1));
    // The five names cover the different builders: a number with a validity read, a selection, a
    // switch that puts its classes before its help, a number with unit and limits, and the
    // backlight with its own entry texts.
    ExpectEveryFailureReachesTheFrame(host, {u"off_password_val", u"pv_disp3", u"tot_startstop_enable", u"Update_Period", u"Backlight_Control"});
}

// One number with a validity, one selection and one number without a validity are each requested
// twice; they are built by different sequences of steps, so one of them could not stand for the
// others.
TEST_F(LocalDisplay, AskingTwiceGivesTheSameObject) {
    ExpectAskingTwiceAlike(host, {u"auto_scroll_rate", u"pv_disp15", u"Backlight_Intensity"});
}

}  // namespace
}  // namespace local_display_variables_test
}  // namespace qz::items_test
