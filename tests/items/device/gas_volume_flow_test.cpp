// The gas standard volume flow as the frame receives it: its variables (the roles of a volume flow
// under the gas labels where the gas has its own, formatted on the volume flow's upper sensor
// limit), the validity of its frequency-output factors, its unit list and its two collections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/items/collection_test_support.h"
#include "tests/items/process_variable_test_support.h"

namespace qz::items_test {
namespace gas_volume_flow_test {
namespace {

// Each text starts with an untagged part, followed by pairs of language tag and translation split
// by bars. The order of the tags differs between texts (de before fr here, fr before de in
// PercentLabel), and the collection test compares GasLabel as one whole string, so keep the order
// as it stands.
const std::u16string CutoffHelp = u"The volume flow rate below which the frequency/pulse output indicates zero flow, and below which totalizers stop counting. Cutoffs can also be configured for the mA output(s) (the AO cutoffs). An AO cutoff is active only if the process variable assigned to the output is mass flow or volume flow.|de|Der Volumendurchfluss unterhalb dessen der Frequenz-/Impulsausgang Null Durchfluss anzeigt und die Zähler nicht mehr zählen. Abschaltungen können ebenso für die mA Ausgänge konfiguriert werden (AO Abschaltungen). Eine AO Abschaltung ist nur aktiv, wenn die dem Ausgang zugeordnete Prozessvariable der Masse- oder Volumendurchfluss ist.|fr|Débit volumique en dessous duquel  la sortie impulsions indique un débit nul et les totalisateurs arrêtent de cumuler. Une coupure bas débit peut aussi être configurée sur les sorties analogiques. Le seuil de coupure de la sortie mA n'est actif que si la grandeur affectée à la sortie est le débit massique ou volumique.";
// Serves four places: the label of the digital value, the label of the first analog value and the
// label of both collections. The second analog value, gas_vol_flow_analog_value_1, does not use
// it; its row spells out a "Vol flo" label.
const std::u16string GasLabel = u"Gas Vol flo|de|Gas Vol Durchfl|fr|Débit vol gaz";
// This label and the two range labels below keep the plain volume flow wording. Each is used twice
// in the table, for a variable and for its _1 twin, so an edit here changes what is expected of
// both.
const std::u16string PercentLabel = u"Vol flo % rnge|fr|% éch déb vol|de|% Meßspanne Vol.|kt|taiseki ryuuryou % rennzi";
const std::u16string UrvLabel = u"Vol flo URV|fr|VHE déb vol|de|Meßende Vol.fluß|kt|taiseki ryuuryou .b.URV.e.";
const std::u16string LrvLabel = u"Vol flo LRV|fr|VBE déb vol|de|Meßanf.Vol.fluß|kt|taiseki ryuuryou .b.LRV.e.";
// The four factor helps hold no gas wording and have no kt part, although the labels of hzfreq and
// hzrate do have one.
const std::u16string HzfreqHelp = u"The number of cycles, in Hertz, that equal a proportional flow rate represented by the frequency/pulse output.|de|Frequenz in Hz, die einer bestimmten Durchlußrate entspricht.|fr|Fréquence, en Hz, qui représente un débit donné sur la sortie impulsions.";
const std::u16string HzrateHelp = u"The flow rate that equals a set frequency if the frequency output represents mass or volume flow; or the mass or volume total that equals a set number of pulses if the frequency output represents mass or volume total.|de|Die Frequenz, welche der Volumen-/Massedurchflußrate entspricht oder die Anzahl der Impulse bezogen auf Volumen- oder Masseeinheit.|fr|Débit correspondant à une fréquence donnée si la sortie impulsions représente un débit massique ou volumique; ou total en masse ou en volume correspondant à un nombre d'impulsions donné si la sortie impulsions représente un total partiel en masse ou en volume.";
const std::u16string PulsesHelp = u"This parameter allows you to scale the frequency output in terms of the number of pulses per unit of flow.|de|Dieser Parameter ermöglicht die Skalierung des Frequenzausgangs in Pulse pro Durchfluss.|fr|Paramètre de réglage de la sortie impulsions permettant de spécifier le nombre d'impulsions par unité de débit.";
const std::u16string UnitsHelp = u"This parameter allows you to scale the frequency output in terms of the number of units of flow required to generate one pulse.|de|Dieser Parameter ermöglicht die Skalierung des Frequenzausgangs in Durchfluss pro einem Impuls.|fr|Paramètre de réglage de la sortie impulsions permettant de spécifier le poids d'impulsions.";
// The variable whose value picks the number of decimals. It is a plain pointer so that it can
// share a braced list with string literals, which decay to the same type.
constexpr const char16_t* kVolLimit = u"vol_flow_upper_sensor_limit";

// Fixture for all the tests below. It adds to the family setup only the computed flag on two upper
// sensor limits: the volume flow's, which the format ladders read, and the gas flow's own, which
// they must leave alone.
class GasVolumeFlow : public FamilyTest {
protected:
    void SetUp() override {
        FamilyTest::SetUp();
        // The result of FindEntry is dereferenced at once, so both names have to exist as
        // variables in the host by the time the base setup has returned.
        for (const char16_t* name : {kVolLimit, u"gas_vol_flow_upper_sensor_limit"}) host.FindEntry(name, ITEM_VARIABLE)->computed = true;
    }
};

// Short name that keeps the table rows below on one line each.
const int F = TYPE_FLOAT;

// With the volume flow's limit empty, every ladder gives its last step.
TEST_F(GasVolumeFlow, AttributesOfEachVariable) {
    // In the last column, {} and u"" differ: StepOrder has p_u putting an empty unit, while
    // digital_value, with {}, has no unit step at all. "%G" stands in the edit column of floats
    // that put no edit format, even a writable one such as analog_value. The ".5f" rows are those
    // whose format comes from the ladder; the other float formats are fixed.
    const VariableRow rows[] = {
        {u"gas_vol_flow_digital_units", UnitHelp, u"Gas Vol flo unit|de|Gas Vol Durchfl Einheit|fr|Unité Q vol gaz", {CLASS_CORRECTION}, true, TYPE_ENUMERATED, 1, "", "", {}},
        {u"gas_vol_flow_digital_value", {}, GasLabel, {CLASS_INPUT, CLASS_DYNAMIC}, false, F, 0, ".5f", "%G", {}},
        {u"gas_vol_flow_digital_cutoff", CutoffHelp, u"Gas Vol flo Cutoff|de|Gas Vol Durchfl Abschaltung|fr|Seuil bas Q vol gaz", {CLASS_INPUT}, true, F, 0, ".5f", ".5f", {}},
        {u"gas_vol_flow_analog_value", {}, GasLabel, {CLASS_ANALOG_OUTPUT, CLASS_DYNAMIC}, true, F, 0, "4.2f", "%G", {}},
        {u"gas_vol_flow_analog_upper_limit", AnalogUpperLimitHelp, AnalogUpperLimitLabel, {CLASS_ANALOG_OUTPUT}, false, F, 0, "4.2f", "%G", {}},
        {u"gas_vol_flow_analog_lower_limit", AnalogLowerLimitHelp, AnalogLowerLimitLabel, {CLASS_ANALOG_OUTPUT}, false, F, 0, "4.2f", "%G", {}},
        {u"gas_vol_flow_additional_analog_damping", AddedDampingHelp, AddedDampingLabel, {CLASS_CORRECTION}, true, F, 0, "4.2f", "4.2f", Seconds},
        {u"gas_vol_flow_percent_range", PercentRangeHelp, PercentLabel, {CLASS_CORRECTION, CLASS_DYNAMIC}, false, F, 0, "4.2f", "%G", u"%"},
        {u"gas_vol_flow_upper_range_value", UpperRangeValueHelp, UrvLabel, {CLASS_CORRECTION}, true, F, 0, ".5f", ".5f", {}},
        {u"gas_vol_flow_lower_range_value", LowerRangeValueHelp, LrvLabel, {CLASS_CORRECTION}, true, F, 0, ".5f", ".5f", {}},
        {u"gas_vol_flow_analog_value_1", {}, u"Vol flo anlog valu|fr|Val ana débit vol|de|Analogwert Vol.|kt|taiseki ryuuryou anarogusyuturyokuti", {CLASS_ANALOG_OUTPUT, CLASS_DYNAMIC}, true, F, 0, "4.2f", "%G", {}},
        {u"gas_vol_flow_additional_analog_damping_1", AddedDampingHelp, AddedDampingLabel, {CLASS_CORRECTION}, true, F, 0, "4.2f", "4.2f", Seconds},
        {u"gas_vol_flow_percent_range_1", PercentRangeHelp, PercentLabel, {CLASS_CORRECTION, CLASS_DYNAMIC}, false, F, 0, "4.2f", "%G", u"%"},
        {u"gas_vol_flow_upper_range_value_1", UpperRangeValueHelp, UrvLabel, {CLASS_CORRECTION}, true, F, 0, ".5f", ".5f", {}},
        {u"gas_vol_flow_lower_range_value_1", LowerRangeValueHelp, LrvLabel, {CLASS_CORRECTION}, true, F, 0, ".5f", ".5f", {}},
        {u"gas_vol_flow_upper_sensor_limit", UpperSensorLimitHelp, u"Vol flo URL|fr|LHE déb vol|de|Max.Meßsp.Vol.fl|kt|taiseki ryuuryou .b.URL.e.", {CLASS_INPUT}, false, F, 0, "10.4f", "%G", {}},
        {u"gas_vol_flow_lower_sensor_limit", LowerSensorLimitHelp, u"Vol flo LRL|fr|LBE déb vol|de|Min.Meßsp.Vol.fl|kt|taiseki ryuuryou .b.LRL.e.", {CLASS_INPUT}, false, F, 0, "10.4f", "%G", {}},
        {u"gas_vol_flow_minimum_span", MinimumSpanHelp, u"Vol flo min span|fr|EMR mini déb vol|de|Min.Meßsp.Vol.fl|kt|taiseki ryuuryou saisyou supann", {CLASS_INPUT}, false, F, 0, "10.4f", "%G", {}},
        {u"gas_vol_flow_hzfreq", HzfreqHelp, u"Freq factr|fr|Facteur fréq|de|Frequenzfaktor|kt|syuuhasuu fwakuta-", {CLASS_FREQUENCY}, true, F, 0, "8.2f", "8.2f", u"Hz|kt|.b.Hz.e."},
        {u"gas_vol_flow_hzrate", HzrateHelp, u"Rate factr|fr|Facteur débit|de|Fakt.Durchfl.rate|kt|re-to fwakuta-", {CLASS_FREQUENCY}, true, F, 0, ".5f", ".5f", {}},
        {u"gas_vol_flow_p_u", PulsesHelp, u"Pulses/Unit|de|Impulse/Einheit|fr|Nb impuls/unité", {CLASS_FREQUENCY}, true, F, 0, "8.3f", "8.3f", u""},
        {u"gas_vol_flow_u_p", UnitsHelp, u"Units/Pulse|de|Einheiten/Puls|fr|Poids d'impulsion", {CLASS_FREQUENCY}, true, F, 0, "8.6f", "8.6f", u""},
    };
    for (const VariableRow& row : rows) {
        SCOPED_TRACE(U8(row.name));
        Dirty(row.name);
        nlohmann::json a = Build(host, row.name);
        ExpectRow(a, row);
        // Going through a string view compares the characters of the names, not the addresses of
        // two literals.
        const bool units = std::u16string_view(row.name) == u"gas_vol_flow_digital_units";
        // Checked for all 22 rows, so the other 21 must have no post-edit action. The question has
        // to come before the indexing below, because operator[] on a non-const json object inserts
        // a missing key.
        EXPECT_EQ(a.contains("PostEditActions"), units);
        if (units) {
            // These checks do not stop the test. If the list were missing, indexing would create
            // null values and the comparisons would fail with a readable message instead of ending
            // the run.
            EXPECT_EQ(a["PostEditActions"]["elements"].size(), 1u);
            EXPECT_EQ(a["PostEditActions"]["elements"][0]["Name"], "must_send_units");
            EXPECT_EQ(a["PostEditActions"]["elements"][0]["Kind"], ITEM_METHOD);
        }
    }
}

// The 26 volume-flow codes in their own order, each with the table's description; 253 is last.
TEST_F(GasVolumeFlow, TheUnitListCopiesTheUnitTable) {
    // The order is neither numeric nor alphabetical by code, and it counts: the final comparison
    // is between vectors. StepOrder repeats the same list, so a change to one must be made in
    // both.
    const int codes[] = {26, 15, 130, 27, 28, 131, 19, 29, 22, 16, 136, 235, 23, 24, 17, 138, 25, 137, 18, 30, 31, 132, 133, 134, 135, 253};
    nlohmann::json a = Build(host, u"gas_vol_flow_digital_units");
    // The bound is the highest code in the list, not the number of entries, which is 26.
    EXPECT_EQ(a["TypeInfo"]["EnumUpperBound"], 253);
    std::vector<std::pair<int, std::string>> stored, expected;
    // Entries are gathered in the order they are handed out, with no sorting, so that a misplaced
    // code shows up. The help of each must be present but empty.
    for (const auto& [value, e] : Indexed(a["TypeInfo"]["EnumEntry"])) {
        EXPECT_EQ(e["Help"], "");
        stored.emplace_back(value, e["Description"].get<std::string>());
    }
    // The descriptions are fetched from the units_code table rather than written out here, so the
    // test demands agreement with the table and not a particular wording.
    for (int code : codes) expected.emplace_back(code, TableEntryTexts(host, u"units_code", code).first);
    // One comparison covers a missing, extra or misplaced code as well as a description that
    // differs from the table's.
    EXPECT_EQ(stored, expected);
}

// The ladders read the volume flow's limit, never the gas flow's own: once per rung tried, anew for
// the edit format.
TEST_F(GasVolumeFlow, FormatsFollowTheVolumeFlowsUpperSensorLimit) {
    // The last column is the number of limit reads for one format. The rungs run from large limits
    // down: 1000.5 stops at the first read with ".1f", exactly 1000 fails that rung and stops at
    // the second with ".2f", and 50 stops at the third. A limit of 1 fails all four and gets
    // ".5f", as do empty and null.
    const std::tuple<std::string, Variant, std::string, size_t> cases[] = {
        {"empty", Variant(), ".5f", 4}, {"null", Variant::Null(), ".5f", 4}, {"one", Variant::I2(1), ".5f", 4},
        {"fifty", Variant::I2(50), ".3f", 3}, {"thousand", Variant::R8(1000.0), ".2f", 2}, {"above thousand", Variant::R8(1000.5), ".1f", 1},
    };
    // A decoy. If a ladder read this limit, 99999 would give ".1f" in every case and the first
    // five cases would fail. In the last case both limits lead to ".1f", so there only the trace
    // checks can tell them apart.
    Set(u"gas_vol_flow_upper_sensor_limit", Variant::I4(99999));
    // Method 0 is one under which hzrate is valid, as the validity test below shows.
    Set(u"fo_scaling_method", Variant::I2(0));
    for (const auto& [what, limit, format, reads] : cases) {
        Set(kVolLimit, limit);
        // The flag says whether the variable puts an edit format of its own. std::pair deduces a
        // pointer from each literal, so names of different lengths still form one list of a single
        // type.
        for (const auto& [name, edit] : {std::pair{u"gas_vol_flow_digital_value", false}, std::pair{u"gas_vol_flow_digital_cutoff", true},
                                         std::pair{u"gas_vol_flow_lower_range_value_1", true}, std::pair{u"gas_vol_flow_hzrate", true}}) {
            SCOPED_TRACE(what + " " + U8(name));
            std::vector<std::string> trace = Trace(host, name);
            nlohmann::json t = host.Dump(*host.FindEntry(name))["attributes"]["TypeInfo"];
            EXPECT_EQ(t["DisplayFormat"], format);
            EXPECT_EQ(t["EditFormat"], edit ? format : "%G");
            // The display and edit formats each climb the ladder from the start. With a limit of
            // 1000, digital_value reads it 2 times and hzrate 2 * 2 = 4 times; with an empty limit
            // they read it 4 and 8 times. The brackets matter, since without them reads would
            // multiply only the 1.
            EXPECT_EQ(Only(trace, {"IDDItemRef.Init call \"vol_flow_upper_sensor_limit\""}).size(), (edit ? 2 : 1) * reads);
            EXPECT_TRUE(Only(trace, {"IDDItemRef.Init call \"gas_vol_flow_upper_sensor_limit\""}).empty());
        }
    }
}

// Each factor is valid only for the scaling method that uses it; both reads happen every time.
TEST_F(GasVolumeFlow, FrequencyFactorsAreValidForTheirScalingMethod) {
    // The four flags follow the order of the factors array below. An empty method acts like 0, so
    // hzfreq and hzrate are valid. Null and the unlisted code 3 match no rule, and then all four
    // factors stay valid.
    const std::tuple<std::string, Variant, std::vector<bool>> cases[] = {
        {"freq=flow", Variant::I2(0), {true, true, false, false}},  {"pulses/unit", Variant::I2(1), {false, false, true, false}},
        {"units/pulse", Variant::I2(2), {false, false, false, true}}, {"other", Variant::I2(3), {true, true, true, true}},
        {"empty", Variant(), {true, true, false, false}},             {"null", Variant::Null(), {true, true, true, true}},
    };
    // Must stay in step with the flag vectors above, which are indexed by the same i.
    const char16_t* factors[] = {u"gas_vol_flow_hzfreq", u"gas_vol_flow_hzrate", u"gas_vol_flow_p_u", u"gas_vol_flow_u_p"};
    for (const auto& [what, method, valid] : cases) {
        Set(u"fo_scaling_method", method);
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(what + " " + U8(factors[i]));
            std::vector<std::string> trace = Trace(host, factors[i]);
            // Validity is put twice: first -1 for valid, then the verdict. A valid factor
            // therefore shows -1 two times, and a single put would fail the check. The expected
            // vector stands in brackets because the macro would otherwise split it at its commas.
            EXPECT_EQ(Only(trace, {"IDDVariable.Validity"}),
                      (std::vector<std::string>{"IDDVariable.Validity put -1", valid[i] ? "IDDVariable.Validity put -1" : "IDDVariable.Validity put 0"}));
            EXPECT_EQ(Only(trace, {"IDDItemRef.Init call \"fo_scaling_method\""}).size(), 2u);
        }
    }
    // Counter-check: a variable that is not a frequency factor never puts a validity, not even the
    // opening -1.
    EXPECT_TRUE(Only(Trace(host, u"gas_vol_flow_upper_sensor_limit"), {"IDDVariable.Validity"}).empty());
}

// Compares whole sequences of steps, where the tests above look at end values and counts. A limit
// of 5000 lies above 1000, so each ladder is a single read ending in ".1f". Method 0 makes hzrate
// valid and p_u invalid, which brings both verdicts into the table.
TEST_F(GasVolumeFlow, StepOrder) {
    Set(kVolLimit, Variant::I4(5000));
    Set(u"fo_scaling_method", Variant::I2(0));
    // The unit list is copied after the type, size and bound are put and before the read and write
    // steps; the reference to must_send_units comes last, just ahead of the post-edit action that
    // holds it.
    std::vector<std::string> units = Join({{"Help"}, ClassSteps({CLASS_CORRECTION}), {"Label", "TypeCode 4", "Size 1", "Bound 253"},
                                           CopiedUnitSteps({26, 15, 130, 27, 28, 131, 19, 29, 22, 16, 136, 235, 23, 24, 17, 138, 25, 137, 18, 30, 31, 132, 133, 134, 135, 253}),
                                           ReadWriteSteps, {"Ref must_send_units", "PostEdit"}});
    // One read only, which holds because the limit set above passes the first rung. A limit of 50
    // would need this step three times.
    const std::vector<std::string> ladder = {"Ref vol_flow_upper_sensor_limit"};
    // The valid outcome, used for hzrate. The p_u row spells out its own version because its
    // second put is 0.
    const std::vector<std::string> validity = {"Validity -1", "Ref fo_scaling_method", "Ref fo_scaling_method", "Validity -1"};
    // Validity, where there is one, precedes everything else, and each ladder read stands directly
    // before the format it decides. That is why hzrate has the ladder twice and digital_value,
    // which puts no edit format, has it once. Variables with fixed formats show no reference
    // there.
    const std::pair<const char16_t*, std::vector<std::string>> rows[] = {
        {u"gas_vol_flow_digital_units", units},
        {u"gas_vol_flow_digital_value", Join({ClassSteps({CLASS_DYNAMIC, CLASS_INPUT}), {"Label"}, FloatSteps, ladder, {"Display .1f"}, ReadOnlySteps})},
        {u"gas_vol_flow_analog_value", Join({ClassSteps({CLASS_DYNAMIC, CLASS_ANALOG_OUTPUT}), {"Label"}, FloatSteps, {"Display 4.2f"}, ReadWriteSteps})},
        {u"gas_vol_flow_percent_range", Join({{"Help"}, ClassSteps({CLASS_CORRECTION, CLASS_DYNAMIC}), {"Unit %", "Label"}, FloatSteps, {"Display 4.2f"}, ReadOnlySteps})},
        {u"gas_vol_flow_additional_analog_damping", Join({{"Help"}, ClassSteps({CLASS_CORRECTION}), {"Unit s|kt|.b.s.e.", "Label"}, FloatSteps, {"Display 4.2f", "Edit 4.2f"}, ReadWriteSteps})},
        {u"gas_vol_flow_upper_sensor_limit", Join({{"Help"}, ClassSteps({CLASS_INPUT}), {"Label"}, FloatSteps, {"Display 10.4f"}, ReadOnlySteps})},
        {u"gas_vol_flow_hzrate", Join({validity, {"Help"}, ClassSteps({CLASS_FREQUENCY}), {"Label"}, FloatSteps, ladder, {"Display .1f"}, ladder, {"Edit .1f"}, ReadWriteSteps})},
        {u"gas_vol_flow_p_u", Join({{"Validity -1", "Ref fo_scaling_method", "Ref fo_scaling_method", "Validity 0", "Help"}, ClassSteps({CLASS_FREQUENCY}),
                                    {"Unit ", "Label"}, FloatSteps, {"Display 8.3f", "Edit 8.3f"}, ReadWriteSteps})},
    };
    for (const auto& [name, steps] : rows) {
        SCOPED_TRACE(U8(name));
        EXPECT_EQ(Steps(Trace(host, name)), steps);
    }
    // The _1 variables have no step rows of their own and are held to their first versions
    // instead. gas_vol_flow_analog_value_1 is left out because its label differs from that of
    // gas_vol_flow_analog_value.
    ExpectTwinsAlike(host, {{u"gas_vol_flow_additional_analog_damping", u"gas_vol_flow_additional_analog_damping_1"},
                            {u"gas_vol_flow_percent_range", u"gas_vol_flow_percent_range_1"},
                            {u"gas_vol_flow_upper_range_value", u"gas_vol_flow_upper_range_value_1"},
                            {u"gas_vol_flow_lower_range_value", u"gas_vol_flow_lower_range_value_1"}});
}

// Both collections: the gas label and the 25 members of the standard set, the plain analog-output
// values in both, the mass flow's damping; nothing resolved while building.
TEST_F(GasVolumeFlow, BothCollectionsHoldTheSameMembers) {
    // Each row gives the member's key, the variable behind it and the member's own label, which is
    // not the variable's: UPPER_RANGE_VALUE shows "URV" where the variable says "Vol flo URV". One
    // variable may serve several keys, as gas_vol_flow_digital_units does for three. Six members,
    // such as serial_number and alarm_select, are not gas flow variables.
    const std::vector<MemberRow> members = {
        {"DIGITAL_UNITS", "gas_vol_flow_digital_units", u"Unit|fr|Unité|de|Phys.Einheit"},
        {"DIGITAL_VALUE", "gas_vol_flow_digital_value", u"Vol flo|fr|Débit volumique|de|Volumenfluß"},
        {"DIGITAL_CUTOFF", "gas_vol_flow_digital_cutoff", u"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu"},
        {"DAMPING_VALUE", "mass_flow_digital_damping", u"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu"},
        {"SENSOR_SERIAL_NUMBER", "serial_number", u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e."},
        {"SENSOR_UNITS", "gas_vol_flow_digital_units", u"Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto"},
        {"UPPER_SENSOR_LIMIT", "gas_vol_flow_upper_sensor_limit", u"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e."},
        {"LOWER_SENSOR_LIMIT", "gas_vol_flow_lower_sensor_limit", u"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e."},
        {"MINIMUM_SPAN", "gas_vol_flow_minimum_span", u"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann"},
        {"ANALOG_UNITS", "analog_units", u"AO unit|fr|Unité SA|de|Einheit AA|kt|.b.AO .e.tanni"},
        {"ANALOG_VALUE", "gas_vol_flow_analog_value", u"AO|fr|AO|de|Analogausgang|kt|.b.AO.e."},
        {"ANALOG_DAMPING", "gas_vol_flow_additional_analog_damping", u"AO added damp|fr|Amort ajouté SA|de|AA Zus.Dämpfung|kt|.b.AO .e.tuika dannpinngu"},
        {"UPPER_ENDPOINT_VALUE", "gas_vol_flow_analog_upper_limit", u"AO hi end pt|fr|Borne sup SA|de|AA ob. Endpkt|kt|.b.AO .e.haienndo poinnto"},
        {"LOWER_ENDPOINT_VALUE", "gas_vol_flow_analog_lower_limit", u"AO lo end pt|fr|Borne inf SA|de|AA unt. Endpkt.|kt|.b.AO .e.ro-enndo poinnto"},
        {"UPPER_RANGE_VALUE", "gas_vol_flow_upper_range_value", u"URV|fr|VHE|de|Meßende|kt|.b.URV.e."},
        {"LOWER_RANGE_VALUE", "gas_vol_flow_lower_range_value", u"LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e."},
        {"RANGE_UNITS", "gas_vol_flow_digital_units", u"Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni"},
        {"PERCENT_RANGE", "gas_vol_flow_percent_range", u"% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi"},
        {"ALARM_CODE", "alarm_select", u"AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu"},
        {"TRANSFER_FUNCTION", "zov_transfer_function", u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu"},
        {"AO1_CUTOFF", "ma_1_cutoff", u"AO cutoff|de|Schleichmenge Strom|fr|coup bas débit SA"},
        {"HZFREQ", "gas_vol_flow_hzfreq", u"Freq factr|fr|Facteur fréq|de|Frequenzfaktor|kt|syuuhasuu fwakuta-"},
        {"HZRATE", "gas_vol_flow_hzrate", u"Rate factr|fr|Facteur débit|de|Fakt.Durchfl.rate|kt|re-to fwakuta-"},
        {"PULSES_UNIT", "gas_vol_flow_p_u", u"Pulses/Unit|de|Impulse/Einheit|fr|Nb impuls/unité"},
        {"UNITS_PULSE", "gas_vol_flow_u_p", u"Units/Pulse|de|Einheiten/Puls|fr|Poids d'impulsion"},
    };
    for (const char16_t* collection : {u"gas_Standard_Volume_Flow", u"gas_Standard_Volume_Flow_SV"}) {
        SCOPED_TRACE(U8(collection));
        // Building twice shows that a new request replaces the members; if it appended them, the
        // second round would find 50.
        for (int request = 0; request < 2; ++request) {
            nlohmann::json a = Build(host, collection);
            EXPECT_EQ(a["Label"], U8(GasLabel));
            EXPECT_EQ(Members(a), Expected(members)) << "a second request leaves 25 members";
        }
        std::vector<std::string> trace = Trace(host, collection);
        // No kernel call may appear in the trace, so members are entered by name without their
        // variables being looked up.
        EXPECT_TRUE(Only(trace, {"IDDKernel."}).empty());
        // The label has to be the very first recorded action, ahead of the first member.
        EXPECT_EQ(trace.front(), "IDDCollection.Label put \"" + U8(GasLabel) + "\"");
        // Reaches a member through its key, which the comparison of the full list does not
        // exercise.
        EXPECT_EQ(LookupMember(host, collection, u"UPPER_RANGE_VALUE"), "gas_vol_flow_upper_range_value");
    }
}

// The four variables cover different paths: the copied unit list with its post-edit action, two
// ladders, validity together with ladders, and fixed formats. Method 1 makes hzrate invalid, so
// its run includes the put of 0. The volume limit is not set here, so the ladders take their
// longest way, four reads for each format.
TEST_F(GasVolumeFlow, EveryFailureReachesTheFrame) {
    Set(u"fo_scaling_method", Variant::I2(1));
    ExpectEveryFailureReachesTheFrame(host, {u"gas_vol_flow_digital_units", u"gas_vol_flow_digital_cutoff", u"gas_vol_flow_hzrate", u"gas_vol_flow_analog_value_1"});
    // The collection goes in as an entry, looked up by its kind, while the variables above are
    // passed by name. One collection is enough here, since the previous test holds both to the
    // same members.
    ExpectEveryFailureReachesTheFrame(host, *host.FindEntry(u"gas_Standard_Volume_Flow_SV", ITEM_COLLECTION));
}

}  // namespace
}  // namespace gas_volume_flow_test
}  // namespace qz::items_test
