// The sensor, output, compensation, discrete I/O and channel variables as the frame receives them:
// texts, classes, handling, types and entries, the order of the calls, and what follows the current
// values of other variables.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/items/process_variable_test_support.h"

namespace qz::items_test {
namespace io_and_channel_variables_test {
namespace {

// A host with every item registered; the variables that builders read count as computed and the
// setup arrays are built, so a trace holds the request's own calls.
class IoVariables : public FamilyTest {
protected:
    // The base class runs its own set-up first, because the builds in the loop use the inherited
    // host. An override that left that call out would hand Build a host that had not been set up.
    void SetUp() override {
        FamilyTest::SetUp();
        // do_setup and di_setup are the arrays that do_index and di_index refer to. They are built
        // here, ahead of any test body, so that a later trace of di_index shows its own steps,
        // ending at the reference to di_setup.
        for (const char16_t* array : {u"do_setup", u"di_setup"}) Build(host, array);
    }
};

// An entry: its value and, unless the text is ours (a placeholder), its description.
using EntryRow = std::pair<int, std::optional<std::u16string>>;

// What one enumerated variable ends with. No handling: the builder leaves the frame's own.
struct EnumRow {
    const char16_t* name;
    // An empty optional means that the builder must put no Help at all, which is a different
    // result from putting an empty text. A row whose text cannot be written down beforehand has to
    // be filled in before it reaches ExpectEnumRow, as happens for feature_key.
    std::optional<std::u16string> help;
    std::u16string label;
    // These are compared unsorted with the members found true, so they must stand in the order in
    // which TrueMembers reports them.
    std::vector<int> classes;
    // This has three states: true expects write and read, false expects read alone, and empty
    // expects write and read as well, because the frame's own handling is then left as it was.
    std::optional<bool> writable;
    int typeCode;
    int size;
    // In the rows of this file this is the largest entry value, not the number of entries. The
    // polled variables have three entries and a bound of 251. For a bit enumeration it is the
    // highest single bit, so feature_key has 32 and not 63, the sum of its bits.
    int bound;
    // The order is part of the check, since ExpectEnumRow compares position by position.
    // feature_key therefore lists 2, 4, 1, 8, 16, 32 rather than ascending values.
    std::vector<EntryRow> entries;  // in the order put
};

// Builds one variable and compares the whole result with its row: texts, classes, handling, type,
// bound, entries, and the attributes an enumeration must not have. PresetAllTrue has to come
// before the build, since the later checks look at which class and handling members are still true
// once the builder has run.
void ExpectEnumRow(Host& host, const EnumRow& row) {
    SCOPED_TRACE(U8(row.name));
    PresetAllTrue(host, row.name);
    nlohmann::json a = Build(host, row.name);
    // Absence is tested with contains and not by indexing, because indexing a non-const json
    // object with a missing key would add that key with a null value.
    if (row.help) EXPECT_EQ(a["Help"], U8(*row.help));
    else EXPECT_FALSE(a.contains("Help"));
    EXPECT_EQ(a["Label"], U8(row.label));
    EXPECT_EQ(TrueMembers(a["ClassSet"]["Member"]), row.classes);
    std::vector<int> handling = TrueMembers(a["Handling"]);
    // Handling is compared as a set, so it is sorted first. The expected list below names
    // HANDLING_WRITE before HANDLING_READ and so relies on the first constant being the smaller
    // one.
    std::sort(handling.begin(), handling.end());
    // The test for an empty optional must come first, as it keeps the dereference from touching a
    // missing value. For chan_a (false) the result is read alone; for chan_b (true) and
    // flow_switch_variable_assignment (empty) it is write and read.
    const std::vector<int> expected = !row.writable || *row.writable ? std::vector<int>{HANDLING_WRITE, HANDLING_READ} : std::vector<int>{HANDLING_READ};
    EXPECT_EQ(handling, expected);
    // The reference points into a, which must outlive it. Because it is const, looking up a
    // missing key does not insert one, so the keys indexed below have to be present; keys that may
    // be missing are asked for with contains.
    const nlohmann::json& t = a["TypeInfo"];
    EXPECT_EQ(t["TypeCode"], row.typeCode);
    EXPECT_EQ(t["Size"], row.size);
    // A bit enumeration keeps its bound and entries under keys of its own, so this flag picks the
    // pair of keys to read. Among the rows here it is true for feature_key alone.
    const bool bits = row.typeCode == TYPE_BIT_ENUMERATED;
    EXPECT_EQ(t[bits ? "BitEnumUpperBound" : "EnumUpperBound"], row.bound);
    const auto stored = Indexed(t[bits ? "BitEnumEntry" : "EnumEntry"]);
    // A fatal check, because the loop indexes row.entries by the position in stored and would run
    // past its end if the builder had put more entries. It leaves just this function, so the
    // caller's loop still goes on to the next row.
    ASSERT_EQ(stored.size(), row.entries.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE(stored[i].first);
        EXPECT_EQ(stored[i].first, row.entries[i].first);
        EXPECT_EQ(stored[i].second["Help"], "");
        // An entry without a description is a placeholder: its value, its position and its empty
        // help are still checked, while its wording is left open.
        if (row.entries[i].second) {
            EXPECT_EQ(stored[i].second["Description"], U8(*row.entries[i].second));
        }
        if (bits) {
            // These keys must be there and hold null. The entry is const, so the lookup cannot
            // create a missing key on the way.
            for (const char* nothing : {"Action", "ClassSet", "StatusClass"}) EXPECT_TRUE(stored[i].second[nothing].is_null()) << nothing;
        }
    }
    // Scaling, display format and limits must be missing altogether from an enumeration's type,
    // not merely empty.
    for (const char* key : {"ScalingFactor", "DisplayFormat", "MinValue", "MaxValue"}) EXPECT_FALSE(t.contains(key)) << key;
    EXPECT_FALSE(a.contains("PostEditActions"));
}

// D10: the option boards that name the maker's transmitter products are placeholders that keep
// each entry's language sections: entry 5 French then German, entry 9 German then French, entries
// 6, 8 and 10 to 12 English alone.
TEST_F(IoVariables, PlaceholderBoardsKeepTheirSections) {
    // Maps an entry's value to its language tags in the order they appear in the text. An empty
    // list stands for a text with no tagged section.
    const std::map<int, std::vector<std::string>> expected = {{5, {"fr", "de"}}, {6, {}}, {8, {}}, {9, {"de", "fr"}},
                                                              {10, {}}, {11, {}}, {12, {}}};
    std::map<int, std::vector<std::string>> sections;
    for (const auto& [value, entry] : Indexed(Build(host, u"output_opt_brd")["TypeInfo"]["EnumEntry"])) {
        // The table's entries 0 to 4 have known texts that SensorTypeAndOptions compares word for
        // word, so they are passed over here.
        if (!expected.count(value)) continue;
        const std::string text = entry["Description"];
        // A bar at position 0 would mean that the text opens with a tag and has no English part. A
        // text without a bar gives npos and passes.
        EXPECT_NE(text.find('|'), 0u) << value << ": an English part first";
        // Indexing creates the list even when no tag follows. An entry in English alone thus
        // appears with an empty list and matches its expected row, while an entry missing from the
        // table leaves its key out and makes the final comparison fail.
        std::vector<std::string>& tags = sections[value];
        // The text's parts between bars: every second one is a section's tag.
        for (size_t from = 0, part = 0;; ++part) {
            // For a text such as X|fr|Y|de|Z the parts are 0 X, 1 fr, 2 Y, 3 de and 4 Z, so the
            // odd parts 1 and 3 give fr and de. Part 4 finds no further bar and ends the loop.
            const size_t bar = text.find('|', from);
            // The tag is taken before the end-of-text check. If no bar follows, bar - from is a
            // very large count, which substr cuts down to the rest of the text.
            if (part % 2) tags.push_back(text.substr(from, bar - from));
            if (bar == std::string::npos) break;
            from = bar + 1;
        }
    }
    EXPECT_EQ(sections, expected);
}

// Covers the enumerations for sensor type and option board, the features bit word and the CEQ
// number. The features help is our own wording, so it is checked for its structure first and then
// used as the expected text of the row.
TEST_F(IoVariables, SensorTypeAndOptions) {
    const int E = TYPE_ENUMERATED;
    // There are twelve entries because the value 7 is not used: 0 to 6, then 8 to 12. The bound of
    // 12 is the last value and matches the count by coincidence. Those with an empty description
    // are the placeholders examined in PlaceholderBoardsKeepTheirSections.
    const std::vector<EntryRow> boards = {
        {0, u"None|fr|Néant|de|Kein|kt|nasi"}, {1, u"Analog I/O|de|Analog E/A|fr|E/S analogiques"}, {2, u"Fieldbus (H1)|de|Fieldbus (H1)|fr|Bus de terrain (H1)"},
        {3, u"IS Output|de|Eigensicherer Ausgang|fr|Sortie SI"}, {4, u"Config I/O|fr|Config des E/S|de|Konfig. E/A"}, {5, {}}, {6, {}}, {8, {}}, {9, {}}, {10, {}}, {11, {}}, {12, {}},
    };
    const EnumRow rows[] = {
        {u"sens_type_code", u"This parameter indicates which type of sensor is being used for process measurement.|de|Dieser Parameter zeigt an welcher Sensor zur Messung im Prozess verwendet wird.|fr|Ce paramètre spécifie le type de capteur qui est utilisé pour les mesures.", u"Sensor Type|de|Sensor Typ|fr|Type capteur", {CLASS_INPUT}, true, E, 1, 1,
         {{0, u"Other|de|Andere|fr|Autre"}, {1, u"Velta|de|Velta|fr|Velta"}}},
        {u"output_opt_brd", u"This parameter represents the various types of output option boards that are available.|de|Dieser Parameter stellt die verfügbaren  Ausgangsplatinen dar.|fr|Ce paramètre représente les différents types de cartes d'option de sortie disponibles.", u"Output Opt. Brd.|de|Ausgangsboard|fr|Carte de sorties",
         {CLASS_DEVICE}, false, E, 1, 12, boards},
        {u"feature_key", {}, u"Features|fr|Fonctionnalités|de|Merkmale", {CLASS_DEVICE}, false, TYPE_BIT_ENUMERATED, 2, 32,
         {{2, u"Flow Only Device|de|Nur Durchlussgerät|fr|Pur débitmètre"}, {4, u"Density Only Device|de|Nur Dichtegerät|fr|Pur densimètre"}, {1, u"Custody Transfer|fr|Trans commerciales|de|Eichamtl Verkehr"},
          {8, u"API"}, {16, u"Enhanced Density|fr|Densimètre|de|Erweiterte Dichte"}, {32, u"Batcher|fr|Prédéterminateur|de|Batch Var"}}},
    };
    // D10: the help of the features word is our own wording: English first, then a French and a German section.
    const std::string featuresHelp = Build(host, u"feature_key")["Help"];
    EXPECT_NE(featuresHelp.find("|fr|"), 0u);
    // This also proves that the French section exists: if it were missing, its position would be
    // npos, which is less than nothing. A missing German section would slip through here as npos,
    // and so the next line asks for it separately.
    EXPECT_LT(featuresHelp.find("|fr|"), featuresHelp.find("|de|"));
    EXPECT_NE(featuresHelp.find("|de|"), std::string::npos);
    // The row is taken by value because the table is const and the help of feature_key still has
    // to be filled in. Left empty, it would make ExpectEnumRow demand that there be no Help. With
    // the text of the earlier build in place, the check also shows that a repeated request gives
    // the same help.
    for (EnumRow row : rows) {
        if (!row.help) row.help = FromUtf8(featuresHelp);
        ExpectEnumRow(host, row);
    }
    // The two variables differ here: feature_key puts no unit at all, whereas sens_type_code puts
    // an empty one. StepOrder shows the latter as a step of its own, "Unit " with nothing after
    // it.
    EXPECT_FALSE(Build(host, u"feature_key").contains("ConstantUnit"));
    EXPECT_EQ(Build(host, u"sens_type_code")["ConstantUnit"], "");

    const VariableRow ceq = {u"CEQ_Number", u"Engineered to Order (ETO) number for the transmitter", u"CEQ Number|de|Nummer Sonderausführung|fr|Numéro de CEQ", {CLASS_DEVICE}, false,
                             TYPE_UNSIGNED_INTEGER, 2, "%G", "%G", {}};
    Dirty(ceq.name);
    ExpectRow(Build(host, ceq.name), ceq);
    // Asked at the end so that it covers all the builds above: none of them may have left a
    // message with the host.
    EXPECT_TRUE(host.Messages().empty());
}

// Covers the variables for polling external devices: two control modes, two polled variables, the
// polling type and two device tags. The numbered pairs share entries, so one list serves both
// members of a pair, while the labels differ.
TEST_F(IoVariables, PollingOfExternalDevices) {
    const int E = TYPE_ENUMERATED;
    const std::u16string controlHelp = u"A variable that represents how process variables are brought into the transmitter for the purpose of performing a pressure compensation or other calculations.|de|Eine Variable die aussagt wie die Prozessvariable im Transmitters verwendet wird, zur Druckkompensation oder einer anderen Kalkulation.|fr|Paramètre qui indique comment les variables de procédé sont acheminées vers le transmetteur pour effectuer la correction en pression ou pour d'autres calculs.";
    const std::u16string polledHelp = u"This represents the variable code which will be read via HART for the compensation.|de|Das ist der Variablen Code welcher zur Kompensation mittels HART gelesen wird.|fr|Ce paramètre représente le code de la grandeur transmise par communication HART pour la correction.";
    // The texts are compared literally, including the romanised section after kt and the
    // abbreviated French and German wording. A correction to spelling or spacing here would no
    // longer match what the builder puts.
    const std::vector<EntryRow> controls = {{0, u"Do not poll|fr|Ne pas interroger|de|Nicht abfragen|kt|po-rinngusinai"}, {1, u"Poll as primary host|fr|Int. co hôte pcipal|de|Abf.als Haupt-Master|kt|itizihosutoniyoru po-rinngu"}, {2, u"Poll as secondary host|fr|Int. co hôte sec.|de|Abf.als Neben-Master|kt|nizihosutoniyoru po-rinngu"}};
    // The values are sparse codes, not positions: 53, 55 and 251. The bound in the rows below is
    // therefore 251, although there are just three entries.
    const std::vector<EntryRow> polled = {{53, u"Pres|fr|Pression|de|Druck|kt|aturyoku"}, {55, u"Temp|fr|Temp|de|Temperatur|kt|onndo"}, {251, u"None|fr|Néant|de|Kein|kt|nasi"}};
    const EnumRow rows[] = {
        {u"poll_ctrl_1", controlHelp, u"Poll Control|de|Polling Steuerung|fr|Mode de scrutation", {CLASS_HART}, true, E, 1, 2, controls},
        {u"poll_ctrl_2", controlHelp, u"Poll Control 2|de|Polling Überwachung 2|fr|Cmde scrutation 2", {CLASS_HART}, true, E, 1, 2, controls},
        {u"poll_var_1", polledHelp, u"Polled Var 1|de|Polling Variable 1|fr|Grandeur interr 1", {CLASS_HART}, true, E, 1, 251, polled},
        {u"poll_var_2", polledHelp, u"Polled Var 2|de|Polling Variable 2|fr|Grandeur interr 2", {CLASS_HART}, true, E, 1, 251, polled},
        {u"poll_type_code", u"This parameter identifies which compensation algorithms will be enabled within the device based on the polling being done.|de|Dieser Parameter identifiziert welcher Kompensations Algorithmus mit dem angeschlossenen Gerät möglich ist.|fr|Ce paramètre identifie les algorithmes de correction qui seront activés suivant le type de scrutation effectué.", u"Polling Type|de|Polling Typ|fr|Type de scrutation", {CLASS_HART}, true, E, 1, 252,
         {{0, u"None|fr|Néant|de|Kein|kt|nasi"}, {252, u"Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn"}}},
    };
    for (const EnumRow& row : rows) ExpectEnumRow(host, row);
    // The two helps look alike but are not the same: the first has "process variable" and the
    // second "processvariable". They stay written out separately, because one shared constant
    // would fail for one of the tags.
    const VariableRow tags[] = {
        {u"xmtr_tag_1", u"This represents the tagname for the device(s) being polled for a process variable used internally for some compensation (e.g. pressure comp).|de|Dies ist der Tagnamen für das/die Gerät(e), die eine Prozessvariable für die interene Kompensation liefern (z.B. Druckkompensation).|fr|Ce paramètre représente le numéro de repère de l'instrument qui est interrogé pour transmettre une grandeur utilisée pour effectuer une correction interne (p.e. une correction en pression).", u"Ext Dev Tag 1|de|Ext. Geräte Tag 1|fr|Repère instr ext 1",
         {CLASS_HART}, true, TYPE_PACKED_ASCII, 8, "", "", {}},
        {u"xmtr_tag_2", u"This represents the tagname for the device(s) being polled for a processvariable used internally for some compensation (e.g. pressure comp).|de|Dies ist der Tagnamen für das/die Gerät(e), die eine Prozessvariable für die interene Kompensation liefern (z.B. Druckkompensation).|fr|Ce paramètre représente le numéro de repère de l'instrument qui est interrogé pour transmettre une grandeur utilisée pour effectuer une correction interne (p.e. une correction en pression).", u"Ext Dev Tag 2|de|Ext. Geräte Tag 2|fr|Repère instr ext 2",
         {CLASS_HART}, true, TYPE_PACKED_ASCII, 8, "", "", {}},
    };
    for (const VariableRow& row : tags) {
        SCOPED_TRACE(U8(row.name));
        Dirty(row.name);
        nlohmann::json a = Build(host, row.name);
        ExpectRow(a, row);
        // A tag is text (type code 8, size 8 in StepOrder), so its type must carry no enumeration
        // bound. ExpectEnumRow is of no use for such a variable, hence the extra check beside
        // ExpectRow.
        EXPECT_FALSE(a["TypeInfo"].contains("EnumUpperBound"));
    }
}

// Covers the float values of the compensation, each with its own display and edit format, and the
// two switches that turn the features on and off.
TEST_F(IoVariables, PressureAndTemperatureCompensation) {
    const int F = TYPE_FLOAT;
    // The helps of the first three rows mark their sections with |049 and |033, while their labels
    // and the later rows use |de| and |fr|. The comparison is literal, so the marks must stay as
    // they are. The last field is the unit: the two factors have one, the pressures and the
    // temperature do not.
    const VariableRow values[] = {
        {u"flow_pres_factor", u"Pressure compensation factor applied to flow rate (% change per PSI).|049Faktor zur Druckkompensation bei der Durchflußmessung (%Änderung pro PSI).|033Coefficient de correction des effets de la pression sur le débit (% de variation du débit par PSI).", u"Flow factr|de|Komp.faktor Durchfl.|fr|Coef corr débit", {CLASS_INPUT}, true, F, 0,
         "9.8f", "9.8f", u"% per psi|fr|% par psi"},
        {u"dens_pres_factor", u"Pressure compensation factor applied to density (g/Cucm change per PSI).|049Faktor zur Druckkompensation bei der Dichtemessung (Änderung in g/cm3 pro PSI).|033Coefficient de correction des effets de la pression sur la masse volumique (g/cm3 de variation par PSI).", u"Dens factr|de|Komp.faktor Dichte|fr|Coef corr masse vol", {CLASS_INPUT}, true, F, 0,
         "10.7f", "10.7f", u"g/Cucm per psi|de|g/Cucm pro psi|fr|g/cm3 par psi"},
        {u"zero_pres_factor", u"Pressure at which flow calibration was performed.|049Druck bei dem die Durchflußkalibration durchgeführt wurde.|033Pression à laquelle l'étalonnage en débit a été réalisé.", u"Flowcal pressure|de|Kalibrationsdruck|fr|Press d'étal débit", {CLASS_INPUT}, true, F, 0,
         "6.2f", "6.2f", {}},
        {u"static_pressure", u"This parameter allows you to enter a static pressure when using the pressure correction feature|fr|Ce paramètre permet de spécifier une pression statique lorsque la fonctionnalité de correction en pression est utilisée.|de|Dieser Parameter ermöglicht die Eingabe des konstanten Drucks, wenn die Funktion Druckkorrektur benutzt wird.", u"Static Pressure|fr|Pression statique|de|Konstanter Druck", {CLASS_INPUT}, true,
         F, 0, "6.2f", "6.2f", {}},
        {u"static_temperature", u"This parameter allows you to enter a static temperature when using the external temperature feature|fr|Ce paramètre permet de spécifier une température statique lorsque la fonctionnalité de température externe est utilisée.|de|Dieser Parameter ermöglicht die Eingabe einer konstanten Temperatur, wenn die Funktion Externe Temperatur benutzt wird.", u"Static Temperature|fr|Température statique|de|Konstante Temperatur",
         {CLASS_INPUT}, true, F, 0, "6.2f", "6.2f", {}},
    };
    for (const VariableRow& row : values) {
        SCOPED_TRACE(U8(row.name));
        Dirty(row.name);
        ExpectRow(Build(host, row.name), row);
    }
    // Both switches use the same two entries, so the list is shared; a change to it changes what
    // is expected of both.
    const std::vector<EntryRow> switchEntries = {{0, u"Disabled|de|nicht aktiv|fr|Désactivé"}, {1, u"Enabled|de|aktiv|fr|Activé"}};
    const EnumRow switches[] = {
        {u"enable_pres_comp", u"This parameter allows you to enable/disable the pressure correction feature|fr|Ce paramètre permet d'actionner ou de désactionner la fonctionnalité de correction en pression.|de|Dieser Parameter ermöglicht das Aktivieren/Deaktivieren der Funktion Druckkorrektur.", u"Enable Pressure Comp|fr|Activer corr pression|de|Druck Kompensation aktiv",
         {CLASS_INPUT}, true, TYPE_ENUMERATED, 1, 1, switchEntries},
        {u"enable_extern_temp", u"This parameter allows you to enable/disable the external temperature feature|fr|Ce paramètre permet d'actionner ou de désactionner la fonctionnalité de température externe.|de|Dieser Parameter ermöglicht das Aktivieren/Deaktivieren der Funktion Externe Temperatur.", u"Enable Ext Temp|fr|Activer temp ext|de|Ext. Temp. aktiv",
         {CLASS_INPUT}, true, TYPE_ENUMERATED, 1, 1, switchEntries},
    };
    for (const EnumRow& row : switches) ExpectEnumRow(host, row);
}

// The setpoint's formats follow the mass-flow upper sensor limit, read anew at every step of the
// ladder, for the display format and again for the edit format.
TEST_F(IoVariables, FlowSwitchFormatsFollowTheUpperSensorLimit) {
    // Each row gives a limit, the expected format and the number of reads per format. The steps
    // lie at 1000, 100, 10 and 1, and a value must exceed a step to take it: 1000.01 gives .1f
    // after one read, while exactly 1000 fails the first step and gives .2f after two. At 1 or
    // below, and for empty or null, all four comparisons fail and .5f is left, with four reads.
    // The limits also come in several numeric types, since the value must count and not its type.
    const std::tuple<std::string, Variant, std::string, int> rows[] = {
        {"2000", Variant::R4(2000), ".1f", 1},   {"just above 1000", Variant::R8(1000.01), ".1f", 1},
        {"1000", Variant::I2(1000), ".2f", 2},   {"100", Variant::R4(100), ".3f", 3},
        {"10", Variant::R8(10), ".4f", 4},       {"1", Variant::I4(1), ".5f", 4},
        {"0.5", Variant::R4(0.5f), ".5f", 4},    {"0", Variant::I2(0), ".5f", 4},
        {"negative", Variant::R8(-3), ".5f", 4}, {"empty", Variant(), ".5f", 4},
        {"null", Variant::Null(), ".5f", 4},
    };
    for (const auto& [what, limit, format, reads] : rows) {
        SCOPED_TRACE(what);
        Set(u"mass_flow_upper_sensor_limit", limit);
        std::vector<std::string> trace = Trace(host, u"flow_switch_setpoint");
        // Both formats are first put as %G with the rest of the float type and are then replaced
        // by the format from the ladder. The filter keeps the order, so it also shows that the
        // replacement comes after the default and that display precedes edit.
        EXPECT_EQ(Only(trace, {"IDDVarType.DisplayFormat", "IDDVarType.EditFormat"}),
                  (std::vector<std::string>{"IDDVarType.DisplayFormat put \"%G\"", "IDDVarType.EditFormat put \"%G\"",
                                            "IDDVarType.DisplayFormat put \"" + format + "\"", "IDDVarType.EditFormat put \"" + format + "\""}));
        // The ladder runs twice, once for each format, and keeps nothing between the runs. A limit
        // of 100 needs three reads per format and so six references in all; a limit of 10 needs
        // eight.
        EXPECT_EQ(Only(trace, {"IDDItemRef.Init"}),
                  std::vector<std::string>(size_t(2 * reads), "IDDItemRef.Init call \"mass_flow_upper_sensor_limit\", 0"));
    }
    // The loop above ends with a null limit, which would give .5f. The limit is set anew for the
    // full comparison: 50 is not above 1000 or 100 but is above 10, which gives the .3f expected
    // in the row.
    Set(u"mass_flow_upper_sensor_limit", Variant::R4(50));
    const VariableRow setpoint = {u"flow_switch_setpoint", u"This parameter can be used to trigger a discrete output when the mass flow rate exceeds the configured setpoint. There is a fixed hysteresis of 5% for this setpoint.|de|Dieser Parameter kann zum Triggern eines Binärausgangs benutzt werden, wenn der Masse-Durchfluss den konfigurierten Grenzwert überschritten hat. Dieser Grenzwert hat eine fixe Hysterese.|fr|Ce paramètre peut être utilisé pour faire basculer le seuil d'une sortie TOR lorsque le débit franchit une valeur de seuil donnée. Cette valeur de seuil est dotée d'une hystérésis fixe de 5%.",
                                  u"Flow Switch Setpoint|de|Durchfl. Grenzwert|fr|Seuil contact débt", {CLASS_COMPUTATION}, true, TYPE_FLOAT, 0, ".3f", ".3f", {}};
    Dirty(setpoint.name);
    ExpectRow(Build(host, setpoint.name), setpoint);
    // Here both optional fields are empty: the builder puts neither a help nor a handling. The
    // check therefore demands that Help be missing and that the frame's write and read still
    // stand.
    ExpectEnumRow(host, {u"flow_switch_variable_assignment", {}, u"Flow Switch Variable Assignment|de|Durchflussschalter Variablenzuordnung|fr|Affectation grandeur contacteur débit", {CLASS_INPUT}, {},
                         TYPE_ENUMERATED, 1, 251,
                         {{0, u"Mass Flow|de|Masse Durchfluss|fr|Débit massique"}, {5, u"Volume Flow|de|Volumen Durchfluss|fr|Débit volumique"}, {62, u"Gas Standard Volume Flow|de|Gas Standard Volumen Durchfl|fr|Q vol gaz aux cond de base"},
                          {251, u"None|fr|Néant|de|Kein|kt|nasi"}}});
}

// Covers the two output channels, their power sources and the Modbus port. Channel and power helps
// are shared by A and B, so a difference between the two must show in label, handling or entries.
TEST_F(IoVariables, OutputChannelsAndModbusPort) {
    const int E = TYPE_ENUMERATED;
    const std::u16string channelHelp = u"This parameter identifies the physical output channel to be configured. Channel 1 is terminals 1 & 2 and Channel 2 is terminals 3 & 4|de|Dieser Parameter identifiziert den Ausgangskanal der konfiguriert werden muss. Kanal 1 ist Klemme 1 & 2 und Kanal 2 ist Klemme 3 & 4|fr|Ce paramètre identifie la voie de sortie à configurer. La voie 1 correspond aux bornes 1 et 2, et la voie 2 aux bornes 3 et 4";
    const std::u16string powerHelp = u"This parameter identifies the power source (Internal or External) for the output channel.|fr|Ce paramètre identifie la source d'alimentation (interne ou externe) du canal de sortie.|de|Dieser Parameter kennzeichnet die Stromquelle (intern oder extern) für den Ausgangskanal.";
    const std::vector<EntryRow> power = {{0, u"External|fr|Externe|de|Extern"}, {1, u"Internal|fr|Interne|de|Intern"}};
    // Channel A has a single entry, 0, and is read only, so its bound is 0. Channel B can be
    // written and offers 1, 4 and 5; the value 4 is the one that do1_state looks for in the tests
    // of the discrete output.
    const EnumRow rows[] = {
        {u"chan_a", channelHelp, u"Channel A|de|Kanal A|fr|Canal A", {CLASS_ANALOG_OUTPUT}, false, E, 1, 0, {{0, u"AO1|fr|Sortie ana 1|de|Analogausgang 1|kt|.b.AO1.e."}}},
        {u"chan_b", channelHelp, u"Channel B|de|Kanal B|fr|Canal B", {CLASS_ANALOG_OUTPUT}, true, E, 1, 5,
         {{1, u"FO|fr|Sortie imp"}, {4, u"DO1|fr|STOR1|de|DO1"}, {5, u"DI1|de|Binäreingang 1|fr|Entrée TOR 1"}}},
        {u"chan_a_power", powerHelp, u"Channel A Power Source|fr|Alim. canal A|de|Kanal A Stromquelle", {CLASS_ANALOG_OUTPUT}, true, E, 1, 1, power},
        {u"chan_b_power", powerHelp, u"Channel B Power Source|fr|Alim. canal B|de|Kanal B Stromquelle", {CLASS_ANALOG_OUTPUT}, true, E, 1, 1, power},
        {u"modbus_Mode", u"The mode of the Modbus protocol|de|Modus des Modbus Protokolls|fr|Mode du protocole Modbus", u"Modbus Mode|de|Modbus Modus|fr|Mode Modbus", {CLASS_DEVICE}, true, E, 1, 1,
         {{0, u"ASCII and RTU|de|ASCII und RTU|fr|ASCII et RTU"}, {1, u"RTU Only|de|Nur RTU|fr|RTU uniquement"}}},
    };
    for (const EnumRow& row : rows) ExpectEnumRow(host, row);
    const VariableRow address = {u"modbus_address", u"This parameter defines the Modbus slave address.  Addresses 1-15,32-47,64-79, or 96-110 are allowed|fr|Ce paramètre définit l'adresse esclave Modbus. Les adresses 1-15,32-47,64-79, ou 96-110 sont valides.|de|Dieser Parameter definiert die Modbus Slaveadresse. Erlaubte Adressen sind 1-15,32-47,64-79 oder 96-110.", u"Modbus Address|fr|Adresse Modbus|de|Modbus Adresse",
                                 {CLASS_DEVICE}, true, TYPE_UNSIGNED_INTEGER, 1, "%G", "%G", {}};
    Dirty(address.name);
    ExpectRow(Build(host, address.name), address);
}

// Covers the attributes of the discrete output and input variables. What the state of channel B
// does to the validity of do1_state is left to the next test, as ExpectEnumRow does not look at
// validity.
TEST_F(IoVariables, DiscreteOutputAndInput) {
    const int E = TYPE_ENUMERATED;
    // The input's text ends in a space before each bar, and the comparison counts those spaces. It
    // serves as the label of both di1_assignment and di1_state, whereas the output's text belongs
    // to do1_state alone.
    const std::u16string doState = u"DO is|de|Binär ist|fr|STOR est", diState = u"DI is |fr|ETOR est |de|DI ist";
    const std::u16string off = u"Off|fr|Désactivé|de|Aus", on = u"On|fr|Activé|de|Ein";
    const std::vector<EntryRow> polarity = {{0, u"Active Low|fr|Niveau bas actif|de|Aktiv - niedrig"}, {1, u"Active High|fr|Niveau haut actif|de|Aktiv - hoch"}};
    const std::u16string none = u"None|fr|Néant|de|Kein|kt|nasi";
    // do1_state reads chan_b while it is built. The value 4 makes channel B the discrete output,
    // so the state is built as a valid variable.
    Set(u"chan_b", Variant::I2(4));
    // The two states differ although they share Off and On: the output's can be written and is
    // bounded by 1, while the input's is read only and has a third entry, 255, which raises its
    // bound to 255.
    const EnumRow rows[] = {
        {u"do1_assignment", u"This parameter identifies which condition the discrete output will act upon.|de|Dieser Parameter identifiziert welche Konditionen der Binärausgang besitzt.|fr|Ce paramètre identifie la fonction qui contrôlera l'état de la sortie TOR.", u"DO 1 is |fr|STOR1 est |de|DO 1 ist", {CLASS_DISCRETE}, true, E, 1, 104,
         {{57, u"Discrete Event 1|fr|Discrete Event 1|de|Ereignis 1"}, {58, u"Discrete Event 2|fr|Discrete Event 2|de|Ereignis 2"}, {59, u"Discrete Event 3|fr|Discrete Event 3|de|Ereignis 3"},
          {60, u"Discrete Event 4|fr|Discrete Event 4|de|Ereignis 4"}, {61, u"Discrete Event 5|fr|Discrete Event 5|de|Ereignis 5"}, {101, u"Flow Switch|de|Durchfl. Grenzwert|fr|Contacteur débit"},
          {102, u"Forward/Reverse|fr|Sens d'écoulement|de|Vorw/Rückwärts"}, {103, u"Calibration in progress|fr|Etalonnage en cours|de|Einstellung im Ablauf|kt|kyaribure-syonnwo ziltukoutyuudesu"}, {104, u"Fault|fr|Défaut|de|Defekt|kt|kosyou"}}},
        {u"do1_state", u"This parameter identifies the state of the discrete output.|fr|Ce paramètre identifie l'état de la sortie TOR.|de|Dieser Parameter kennzeichnet den Binärstatus.", doState, {CLASS_DISCRETE}, true, E, 1, 1, {{0, off}, {1, on}}},
        {u"do1_polarity", u"This parameter allows you to set the polarity of the discrete output.|fr|Ce paramètre permet de choisir la polarité de la sortie TOR.|de|Dieser Parameter ermöglicht die Polarität des Binärausgangs einzustellen.", u"DO 1 Polarity|fr|Polarité STOR 1|de|DO 1 Polarität",
         {CLASS_DISCRETE}, true, E, 1, 1, polarity},
        {u"do1_FaultIndication", {}, u"DO Fault Indication|de|Binärausgang Störanzeige|fr|Forçage sur défaut STOR", {CLASS_DISCRETE}, true, E, 1, 4,
         {{0, u"Upscale|fr|Valeur haute|de|Aufwärts"}, {1, u"Downscale|fr|Valeur basse|de|Abwärts"},
          {4, u"None|fr|Néant|de|Kein|kt|nasi"}}},
        {u"di1_assignment", u"This parameter identifies the action the discrete input will initiate.|fr|Ce paramètre identifie l'action commandée par l'entrée TOR.|de|Dieser Parameter kennzeichnet den Vorgang, der durch den Binärausgang ausgelöst wird.", diState, {CLASS_DISCRETE}, true, E, 1, 5,
         {{0, none}, {1, u"Perform auto zero|fr|Zéro automatique|de|Auto Meßanf.drchf|kt|o-tozero ziltukoutyuu"}, {2, u"Reset mass total|de|Zurücksetzen Massezähler|fr|RAZ total masse"}, {3, u"Reset volume total|de|ZurücksetzenVolumenzähler|fr|RAZ total volume"},
          {4, u"Reset corrected volume total|fr|RAZ total volume corrigé|de|Zurücksetzen Zähler korrigierte Volumen"}, {5, u"Reset totals|fr|RAZ tous totaux|de|Zurücksetzen aller Zähler"}}},
        {u"di1_polarity", u"This parameter allows you to set the polarity of the discrete input.|fr|Ce paramètre permet de choisir le niveau d'activation (haut ou bas) de l'entrée TOR.|de|Dieser Parameter ermöglicht die Polarität des Binäreingangs einzustellen.", u"DI 1 Polarity|fr|Activation ETOR 1|de|DI 1 Polarität",
         {CLASS_DISCRETE}, true, E, 1, 1, polarity},
        {u"di1_state", u"This parameter identifies the state of the discrete input.|fr|Ce paramètre identifie l'état de la entrée TOR.|de|Dieser Parameter kennzeichnet den Binärausgang.", diState, {CLASS_DISCRETE}, false, E, 1, 255,
         {{0, off}, {1, on}, {255, u"Unfix"}}},
    };
    for (const EnumRow& row : rows) ExpectEnumRow(host, row);
}

// The discrete output's state counts only while channel B is the discrete output (4).
TEST_F(IoVariables, DiscreteOutputStateIsValidOnlyOnChannelB) {
    // The comparison goes by value and not by type, so 4 counts as an integer, a long or a double.
    // Other numbers, an empty value and a null make the state invalid, and none of them may break
    // the build.
    const std::tuple<std::string, Variant, bool> rows[] = {
        {"discrete output", Variant::I2(4), true}, {"as a Double", Variant::R8(4.0), true}, {"as a Long", Variant::I4(4), true},
        {"frequency output", Variant::I2(1), false}, {"discrete input", Variant::I2(5), false}, {"zero", Variant::I2(0), false},
        {"empty", Variant(), false}, {"null", Variant::Null(), false},
    };
    for (const auto& [what, value, valid] : rows) {
        SCOPED_TRACE(what);
        Set(u"chan_b", value);
        std::vector<std::string> trace = Trace(host, u"do1_state");
        // In this trace -1 is true and 0 is false. The builder first puts the state as valid, then
        // reads chan_b, then puts the outcome, even when that repeats the first value. With chan_b
        // at 1 the sequence is -1, the reference, 0.
        EXPECT_EQ(Only(trace, {"IDDVariable.Validity", "IDDItemRef.Init"}),
                  (std::vector<std::string>{"IDDVariable.Validity put -1", "IDDItemRef.Init call \"chan_b\", 0",
                                            valid ? "IDDVariable.Validity put -1" : "IDDVariable.Validity put 0"}));
        // Steps 0 to 2 are the two validity puts with the reference between them, so Help has to
        // be the fourth step, at position 3.
        EXPECT_EQ(Steps(trace).at(3), "Help") << "validity before every other attribute";
    }
}

// Each index variable takes its values from its array's elements, in element order.
TEST_F(IoVariables, IndexVariablesFollowTheirArrays) {
    const std::tuple<const char16_t*, const char*, std::u16string> rows[] = {
        {u"do_index", "do_setup", u"DO index|de|Binär-Index|fr|Index STOR"},
        {u"di_index", "di_setup", u"DI index|fr|Index ETOR|de|DI Index"},
    };
    for (const auto& [name, array, label] : rows) {
        SCOPED_TRACE(U8(name));
        Dirty(name);
        nlohmann::json a = Build(host, name);
        EXPECT_EQ(a["Label"], U8(label));
        EXPECT_FALSE(a.contains("Help"));
        EXPECT_EQ(TrueMembers(a["ClassSet"]["Member"]), std::vector<int>{CLASS_LOCAL});
        // The builder puts no handling for an index variable, as the steps of di_index in
        // StepOrder show, so both of the frame's members must still be true.
        EXPECT_EQ(TrueMembers(a["Handling"]).size(), 2u) << "the frame's handling stays";
        EXPECT_EQ(a["TypeInfo"]["TypeCode"], TYPE_INDEX);
        EXPECT_EQ(a["TypeInfo"]["Size"], 1);
        EXPECT_EQ(a["TypeInfo"]["IndexedArray"]["ItemRef"]["Name"], array);
        // The real array has one element with index 0, as SetupArraysAndCollections shows, and
        // this gives the single value.
        EXPECT_EQ(IndexValues(a["TypeInfo"]), std::vector<int>{0});
        StandInArray(host, FromUtf8(array), {{0, u"a"}, {2, u"b"}, {5, u"c"}});
        EXPECT_EQ(IndexValues(Build(host, name)["TypeInfo"]), (std::vector<int>{0, 2, 5}));
        StandInArray(host, FromUtf8(array), {});
        // The type is copied out, since Build returns a temporary that is gone at the end of the
        // statement; a reference into it would dangle.
        nlohmann::json empty = Build(host, name)["TypeInfo"];
        EXPECT_EQ(empty["IndexValues"]["class"], "DDIndexValueList") << "an empty list is still put";
        EXPECT_EQ(IndexValues(empty), std::vector<int>{});
    }
}

// The setup arrays refer to their collections, which name the variables with their labels.
TEST_F(IoVariables, SetupArraysAndCollections) {
    // Both arrays give their one element the same description, so it is converted once for the
    // comparisons in the loop.
    const std::string none = U8(u"None|fr|Néant|de|Kein|kt|nasi");
    for (const auto& [array, collection] : {std::pair{u"do_setup", "do_1_setup"}, std::pair{u"di_setup", "di_1_setup"}}) {
        SCOPED_TRACE(U8(array));
        nlohmann::json elements = Build(host, array)["Elements"]["elements"];
        // Fatal, because the lines below read element 0 and would have nothing to read in an empty
        // list.
        ASSERT_EQ(elements.size(), 1u);
        EXPECT_EQ(elements[0]["Index"], 0);
        EXPECT_EQ(elements[0]["Reference"]["Name"], collection);
        EXPECT_EQ(elements[0]["Reference"]["Kind"], ITEM_COLLECTION);
        EXPECT_EQ(elements[0]["Description"], none);
        EXPECT_EQ(elements[0]["Help"], "");
    }
    using Member = std::tuple<std::string, std::string, std::u16string>;
    // Each member gives its name, the variable it refers to and its description. The descriptions
    // are the same texts as the labels expected of those variables in DiscreteOutputAndInput, so a
    // changed label has to be changed in both places. The input's collection has no ASSIGNMENT
    // member.
    const std::tuple<const char16_t*, std::u16string, std::vector<Member>> collections[] = {
        {u"do_1_setup", u"DO1 Setup|de|Binär 1 Einstellung|fr|Config STOR 1",
         {{"ASSIGNMENT", "do1_assignment", u"DO 1 is |fr|STOR1 est |de|DO 1 ist"}, {"DISCRETE_STATE", "do1_state", u"DO is|de|Binär ist|fr|STOR est"},
          {"POLARITY", "do1_polarity", u"DO 1 Polarity|fr|Polarité STOR 1|de|DO 1 Polarität"}, {"FAULT", "do1_FaultIndication", u"DO Fault Indication|de|Binärausgang Störanzeige|fr|Forçage sur défaut STOR"}}},
        {u"di_1_setup", u"DI1 Setup|fr|Config ETOR1|de|DI1 Setup",
         {{"DISCRETE_STATE", "di1_state", u"DI is |fr|ETOR est |de|DI ist"}, {"POLARITY", "di1_polarity", u"DI 1 Polarity|fr|Activation ETOR 1|de|DI 1 Polarität"}}},
    };
    for (const auto& [name, label, members] : collections) {
        SCOPED_TRACE(U8(name));
        // The collection is asked for twice to show that the second request gives the same list
        // and does not add its members to those of the first.
        for (int request = 0; request < 2; ++request) {
            nlohmann::json a = Build(host, name);
            EXPECT_EQ(a["Label"], U8(label));
            const nlohmann::json& built = a["Members"]["elements"];
            ASSERT_EQ(built.size(), members.size()) << "request " << request;
            // Name, variable and description are compared by position, so the order of the members
            // counts as well as their content.
            for (size_t i = 0; i < members.size(); ++i) {
                EXPECT_EQ(built[i]["Name"], std::get<0>(members[i]));
                EXPECT_EQ(built[i]["Reference"]["Name"], std::get<1>(members[i]));
                EXPECT_EQ(built[i]["Reference"]["Kind"], ITEM_VARIABLE);
                EXPECT_EQ(built[i]["Description"], U8(std::get<2>(members[i])));
                EXPECT_EQ(built[i]["Help"], "");
            }
        }
    }
    EXPECT_TRUE(host.Messages().empty());
}

// The diagnostic quantities' collections: the nine standard members, unit and value by quantity,
// the placeholders elsewhere; asked again, still nine.
TEST_F(IoVariables, DiagnosticCollections) {
    // The columns are the name, the label and the variables for unit and value. The three tube
    // quantities have no unit of their own and refer to unknown_units, while the two temperatures
    // share board_temp_units.
    const std::tuple<const char16_t*, std::u16string, std::string, std::string> collections[] = {
        {u"tube_freq_collection", u"Tube Frequency|de|Messrohrfrequenz|fr|Fréquence tube", "unknown_units", "tube_freq"},
        {u"tube_amplitude_L_collection", u"LPO|fr|Det G", "unknown_units", "tube_amplitude_L"},
        {u"tube_amplitude_R_collection", u"RPO|fr|Det D", "unknown_units", "tube_amplitude_R"},
        {u"board_temp_cpb_collection", u"Board Temperature|de|Board Temperatur|fr|Temp. de la carte", "board_temp_units", "board_temp_cpb"},
        {u"case_temp_collection", u"Meter Temp: Velta|de|Gehäusetemp.: Velta|fr|Temp boît. Velta", "board_temp_units", "case_temp"},
    };
    for (const auto& [name, label, units, value] : collections) {
        SCOPED_TRACE(U8(name));
        // The table is made inside the loop because its first two rows depend on the collection;
        // the other seven are the same for all five. Several members refer to the same
        // placeholder, unknown_float, so a member is told apart by its name and not by its
        // reference. The value member has an empty description.
        const std::tuple<std::string, std::string, std::u16string> members[] = {
            {"DIGITAL_UNITS", units, u"Unit|fr|Unité|de|Phys.Einheit"},
            {"DIGITAL_VALUE", value, u""},
            {"DIGITAL_CUTOFF", "unknown_float", u"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu"},
            {"DAMPING_VALUE", "unknown_float", u"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu"},
            {"SENSOR_SERIAL_NUMBER", "serial_number", u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e."},
            {"SENSOR_UNITS", "unknown_units", u"Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto"},
            {"UPPER_SENSOR_LIMIT", "unknown_float", u"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e."},
            {"LOWER_SENSOR_LIMIT", "unknown_float", u"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e."},
            {"MINIMUM_SPAN", "unknown_float", u"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann"},
        };
        for (int request = 0; request < 2; ++request) {
            nlohmann::json a = Build(host, name);
            EXPECT_EQ(a["Label"], U8(label));
            const nlohmann::json& built = a["Members"]["elements"];
            // Fatal for the same reason as elsewhere: the loop indexes the built list up to the
            // length of the expected one. The request number shows whether the first build or the
            // repeat went wrong.
            ASSERT_EQ(built.size(), std::size(members)) << "request " << request;
            for (size_t i = 0; i < std::size(members); ++i) {
                EXPECT_EQ(built[i]["Name"], std::get<0>(members[i]));
                EXPECT_EQ(built[i]["Reference"]["Name"], std::get<1>(members[i]));
                EXPECT_EQ(built[i]["Reference"]["Kind"], ITEM_VARIABLE);
                EXPECT_EQ(built[i]["Description"], U8(std::get<2>(members[i])));
                EXPECT_EQ(built[i]["Help"], "");
            }
        }
    }
    EXPECT_TRUE(host.Messages().empty());
}

// The board temperature unit copies the descriptions of the table's four temperature units, not
// their helps, and is read only.
TEST_F(IoVariables, BoardTemperatureUnit) {
    Dirty(u"board_temp_units");
    nlohmann::json a = Build(host, u"board_temp_units");
    const VariableRow row = {u"board_temp_units", u"Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor Limit.|de|Einheit Variable Feldgerät- Physikal.Einheit angezeigt mit dem digitalen Wert für min.Meßspanne, Meßende, Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze.|fr|Unité d'affichage des valeurs de mesure, d'étendue de mesure réglée minimum, de valeurs haute et basse d'échelle et d'étendues de mesure min. et max.", u"Temp unit|fr|Unité temp|de|Einh.Temperatur|kt|onndo tanni", {CLASS_CORRECTION},
                             false, TYPE_ENUMERATED, 1, "", "", {}};
    ExpectRow(a, row);
    // ExpectRow compares the attributes common to all variables; the bound and the entries of this
    // enumeration are checked here, because its texts come from the table and not from a fixed
    // row.
    EXPECT_EQ(a["TypeInfo"]["EnumUpperBound"], 35);
    std::vector<int> values;
    for (const auto& [value, entry] : Indexed(a["TypeInfo"]["EnumEntry"])) {
        values.push_back(value);
        // The expected description is read from units_code in the same host and not written down
        // here, so the test follows the table if its texts change.
        const auto [description, help] = TableEntryTexts(host, u"units_code", value);
        EXPECT_EQ(entry["Description"], description) << value;
        // This guards the next check: if the table's help were empty, an empty help in the copy
        // would not show that the help had been left out.
        EXPECT_NE(help, "") << "the table's own help, which is not copied";
        EXPECT_EQ(entry["Help"], "") << value;
    }
    // Exactly these four units, in this order; a further unit or a different order fails here even
    // if its texts agree with the table.
    EXPECT_EQ(values, (std::vector<int>{32, 33, 34, 35}));
    EXPECT_FALSE(a.contains("PostEditActions"));
    // The variable is built once more under a trace. The four copied entries must come after the
    // bound of 35 and before the read-only handling.
    EXPECT_EQ(Steps(Trace(host, u"board_temp_units")),
              Join({{"Help"}, ClassSteps({CLASS_CORRECTION}), {"Label", "TypeCode 4", "Size 1", "Bound 35"}, CopiedUnitSteps({32, 33, 34, 35}),
                    ReadOnlySteps}));
}

// The order of the calls of each block.
TEST_F(IoVariables, StepOrder) {
    // With 5000 the ladder stops at its first step, so the row for flow_switch_setpoint expects
    // one reference and .1f for each format. Another limit would change that row.
    Set(u"mass_flow_upper_sensor_limit", Variant::R4(5000));
    const std::vector<std::string> rw = ReadWriteSteps, ro = ReadOnlySteps;
    // Turns a list of values into the step names of a trace: entries({0, 5}) gives "Entry 0" and
    // "Entry 5", in the order given.
    auto entries = [](std::initializer_list<int> values) {
        std::vector<std::string> out;
        for (int v : values) out.push_back("Entry " + std::to_string(v));
        return out;
    };
    // The order is not the same for all builders, so each row spells it out. Most begin with Help,
    // but CEQ_Number puts its classes and label before it, and flow_switch_variable_assignment
    // puts its label before its classes. Rows that end without rw or ro, such as di_index, belong
    // to builders that put no handling. The row of feature_key shows neither bound nor bits; these
    // are checked after the loop.
    const std::pair<const char16_t*, std::vector<std::string>> rows[] = {
        {u"sens_type_code", Join({{"Help"}, ClassSteps({CLASS_INPUT}), {"Unit ", "Label", "TypeCode 4", "Size 1", "Bound 1"}, entries({0, 1}), rw})},
        {u"output_opt_brd", Join({{"Help"}, ClassSteps({CLASS_DEVICE}), {"Label", "TypeCode 4", "Size 1", "Bound 12"},
                                  entries({0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12}), ro})},
        {u"CEQ_Number", Join({ClassSteps({CLASS_DEVICE}), {"Label", "Help", "TypeCode 3", "Size 2", "Display %G", "Edit %G"}, ro})},
        {u"feature_key", Join({{"Help"}, ClassSteps({CLASS_DEVICE}), {"Label", "TypeCode 5", "Size 2"}, ro})},
        {u"poll_var_2", Join({{"Help"}, ClassSteps({CLASS_HART}), {"Label", "TypeCode 4", "Size 1", "Bound 251"}, entries({53, 55, 251}), rw})},
        {u"xmtr_tag_2", Join({{"Help"}, ClassSteps({CLASS_HART}), {"Label", "TypeCode 8", "Size 8"}, rw})},
        {u"dens_pres_factor", Join({{"Help"}, ClassSteps({CLASS_INPUT}), {"Unit g/Cucm per psi|de|g/Cucm pro psi|fr|g/cm3 par psi", "Label"},
                                    FloatSteps, {"Display 10.7f", "Edit 10.7f"}, rw})},
        {u"static_temperature", Join({{"Help"}, ClassSteps({CLASS_INPUT}), {"Label"}, FloatSteps, {"Display 6.2f", "Edit 6.2f"}, rw})},
        {u"flow_switch_setpoint", Join({{"Help"}, ClassSteps({CLASS_COMPUTATION}), {"Label"}, FloatSteps, Refs("mass_flow_upper_sensor_limit", 1),
                                        {"Display .1f"}, Refs("mass_flow_upper_sensor_limit", 1), {"Edit .1f"}, rw})},
        {u"flow_switch_variable_assignment", Join({{"Label"}, ClassSteps({CLASS_INPUT}), {"TypeCode 4", "Size 1", "Bound 251"}, entries({0, 5, 62, 251})})},
        {u"chan_a", Join({{"Help"}, ClassSteps({CLASS_ANALOG_OUTPUT}), {"Label", "TypeCode 4", "Size 1", "Bound 0"}, entries({0}), ro})},
        {u"modbus_address", Join({{"Help"}, ClassSteps({CLASS_DEVICE}), {"Label", "TypeCode 3", "Size 1", "Display %G", "Edit %G"}, rw})},
        {u"do1_FaultIndication", Join({ClassSteps({CLASS_DISCRETE}), {"Label", "TypeCode 4", "Size 1", "Bound 4"}, entries({0, 1, 4}), rw})},
        {u"di1_state", Join({{"Help"}, ClassSteps({CLASS_DISCRETE}), {"Label", "TypeCode 4", "Size 1", "Bound 255"}, entries({0, 1, 255}), ro})},
        {u"di_index", Join({ClassSteps({CLASS_LOCAL}), {"Label", "TypeCode 6", "Size 1", "Ref di_setup"}})},
        {u"enable_extern_temp", Join({{"Help"}, ClassSteps({CLASS_INPUT}), {"Label", "TypeCode 4", "Size 1", "Bound 1"}, entries({0, 1}), rw})},
    };
    for (const auto& [name, steps] : rows) {
        SCOPED_TRACE(U8(name));
        EXPECT_EQ(Steps(Trace(host, name)), steps);
    }
    // The bits go in the order 2, 4, 1, 8, 16, 32, after the upper bound.
    EXPECT_EQ(Only(Trace(host, u"feature_key"), {"IDDVarType.BitEnum"}),
              (std::vector<std::string>{"IDDVarType.BitEnumUpperBound put 32", "IDDVarType.BitEnumEntry put 2, <DDBitEnumEntry>",
                                        "IDDVarType.BitEnumEntry put 4, <DDBitEnumEntry>", "IDDVarType.BitEnumEntry put 1, <DDBitEnumEntry>",
                                        "IDDVarType.BitEnumEntry put 8, <DDBitEnumEntry>", "IDDVarType.BitEnumEntry put 16, <DDBitEnumEntry>",
                                        "IDDVarType.BitEnumEntry put 32, <DDBitEnumEntry>"}));
}

TEST_F(IoVariables, EveryFailureReachesTheFrame) {
    // The list takes in the different kinds of variable: enumerations, integers, the bit word,
    // text, floats, the setpoint with its ladder, the state with its validity and an index. A
    // builder that works in a new way should get a name here.
    ExpectEveryFailureReachesTheFrame(host, {u"sens_type_code", u"CEQ_Number", u"feature_key", u"poll_ctrl_2", u"xmtr_tag_1",
                                             u"flow_pres_factor", u"enable_pres_comp", u"flow_switch_setpoint",
                                             u"flow_switch_variable_assignment", u"chan_a", u"modbus_address", u"do1_state", u"do_index",
                                             u"di1_state"});
    // Arrays and collections are looked up together with their kind. The result is dereferenced at
    // once, so these items must be registered in the host.
    ExpectEveryFailureReachesTheFrame(host, *host.FindEntry(u"do_setup", ITEM_ARRAY));
    ExpectEveryFailureReachesTheFrame(host, *host.FindEntry(u"di_1_setup", ITEM_COLLECTION));
    ExpectEveryFailureReachesTheFrame(host, *host.FindEntry(u"case_temp_collection", ITEM_COLLECTION));
    ExpectEveryFailureReachesTheFrame(host, {u"board_temp_units"});
}

}  // namespace
}  // namespace io_and_channel_variables_test
}  // namespace qz::items_test
