// The sensor, output, compensation, discrete I/O and channel variables as the frame receives them:
// texts, classes, handling, types and entries, the order of the calls, and what follows the current
// values of other variables.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/items/process_variable_test_support.h"

namespace qz::items_test {
namespace io_and_channel_variables_test {
namespace {

// A host with every item registered; the variables that builders read count as computed, so a
// trace holds the request's own calls.
class IoVariables : public FamilyTest {};

// An entry: its value and, unless the text is ours (a placeholder), its description.
using EntryRow = std::pair<int, std::optional<std::u16string>>;

// What one enumerated variable ends with. No handling: the builder leaves the frame's own.
struct EnumRow {
    const char16_t* name;
    std::optional<std::u16string> help;
    std::u16string label;
    std::vector<int> classes;
    std::optional<bool> writable;
    int typeCode;
    int size;
    int bound;
    std::vector<EntryRow> entries;  // in the order put
};

void ExpectEnumRow(Host& host, const EnumRow& row) {
    SCOPED_TRACE(U8(row.name));
    PresetAllTrue(host, row.name);
    nlohmann::json a = Build(host, row.name);
    if (row.help) EXPECT_EQ(a["Help"], U8(*row.help));
    else EXPECT_FALSE(a.contains("Help"));
    EXPECT_EQ(a["Label"], U8(row.label));
    EXPECT_EQ(TrueMembers(a["ClassSet"]["Member"]), row.classes);
    std::vector<int> handling = TrueMembers(a["Handling"]);
    std::sort(handling.begin(), handling.end());
    const std::vector<int> expected = !row.writable || *row.writable ? std::vector<int>{HANDLING_WRITE, HANDLING_READ} : std::vector<int>{HANDLING_READ};
    EXPECT_EQ(handling, expected);
    const nlohmann::json& t = a["TypeInfo"];
    EXPECT_EQ(t["TypeCode"], row.typeCode);
    EXPECT_EQ(t["Size"], row.size);
    const bool bits = row.typeCode == TYPE_BIT_ENUMERATED;
    EXPECT_EQ(t[bits ? "BitEnumUpperBound" : "EnumUpperBound"], row.bound);
    const auto stored = Indexed(t[bits ? "BitEnumEntry" : "EnumEntry"]);
    ASSERT_EQ(stored.size(), row.entries.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE(stored[i].first);
        EXPECT_EQ(stored[i].first, row.entries[i].first);
        EXPECT_EQ(stored[i].second["Help"], "");
        if (row.entries[i].second) {
            EXPECT_EQ(stored[i].second["Description"], U8(*row.entries[i].second));
        }
        if (bits) {
            for (const char* nothing : {"Action", "ClassSet", "StatusClass"}) EXPECT_TRUE(stored[i].second[nothing].is_null()) << nothing;
        }
    }
    for (const char* key : {"ScalingFactor", "DisplayFormat", "MinValue", "MaxValue"}) EXPECT_FALSE(t.contains(key)) << key;
    for (const char* key : {"Validity", "PostEditActions"}) EXPECT_FALSE(a.contains(key)) << key;
}

TEST_F(IoVariables, SensorTypeAndOptions) {
    const int E = TYPE_ENUMERATED;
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
    for (const EnumRow& row : rows) {
        if (row.help) ExpectEnumRow(host, row);
    }
    // The help of the features word is ours: three sections, English first.
    EnumRow features = rows[2];
    nlohmann::json a = Build(host, u"feature_key");
    const std::string help = a["Help"];
    EXPECT_LT(help.find("|fr|"), help.find("|de|"));
    EXPECT_NE(help.find("|fr|"), 0u);
    features.help = FromUtf8(help);
    ExpectEnumRow(host, features);
    EXPECT_EQ(a["ConstantUnit"], nullptr);
    EXPECT_EQ(Build(host, u"sens_type_code")["ConstantUnit"], "");

    const VariableRow ceq = {u"CEQ_Number", u"Engineered to Order (ETO) number for the transmitter", u"CEQ Number|de|Nummer Sonderausführung|fr|Numéro de CEQ", {CLASS_DEVICE}, false,
                             TYPE_UNSIGNED_INTEGER, 2, "%G", "%G", {}};
    Dirty(ceq.name);
    ExpectRow(Build(host, ceq.name), ceq);
    EXPECT_TRUE(host.Messages().empty());
}

// The order of the calls of each block.
TEST_F(IoVariables, StepOrder) {
    const std::vector<std::string> rw = ReadWriteSteps, ro = ReadOnlySteps;
    auto entries = [](std::initializer_list<int> values) {
        std::vector<std::string> out;
        for (int v : values) out.push_back("Entry " + std::to_string(v));
        return out;
    };
    const std::pair<const char16_t*, std::vector<std::string>> rows[] = {
        {u"sens_type_code", Join({{"Help"}, ClassSteps({CLASS_INPUT}), {"Unit ", "Label", "TypeCode 4", "Size 1", "Bound 1"}, entries({0, 1}), rw})},
        {u"output_opt_brd", Join({{"Help"}, ClassSteps({CLASS_DEVICE}), {"Label", "TypeCode 4", "Size 1", "Bound 12"},
                                  entries({0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12}), ro})},
        {u"CEQ_Number", Join({ClassSteps({CLASS_DEVICE}), {"Label", "Help", "TypeCode 3", "Size 2", "Display %G", "Edit %G"}, ro})},
        {u"feature_key", Join({{"Help"}, ClassSteps({CLASS_DEVICE}), {"Label", "TypeCode 5", "Size 2"}, ro})},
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
    ExpectEveryFailureReachesTheFrame(host, {u"sens_type_code", u"CEQ_Number", u"feature_key"});
}

}  // namespace
}  // namespace io_and_channel_variables_test
}  // namespace qz::items_test
