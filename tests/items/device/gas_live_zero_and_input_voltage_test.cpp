// The gas standard volume total and inventory, the live zero flow and the input voltage as the frame
// receives them: attributes, unit lists, ladders on the right limit, validity of the frequency-output
// factors, step order of the irregular members, twins, collections and failing requests.
#include <gtest/gtest.h>

#include "tests/items/collection_test_support.h"
#include "tests/items/process_variable_test_support.h"

namespace qz::items_test {
namespace gas_live_zero_and_input_voltage_test {
namespace {

// The gas, live zero and voltage texts are compared whole, language order included. GasTotLabel
// and GasInvLabel each serve twice, as the label of a value variable and as the label of the
// collection around it, so an edit here changes what two tests expect.
const std::u16string GasTotUnitLabel = u"Gas Vol flo tot inv unit|de|Gas Vol Durchfl GesZähler Einheit|fr|Unité tot gén vol gaz";
const std::u16string GasInvUnitLabel = u"Vol flo totl unit|fr|Unité total en vol|de|Volumen total|kt|taiseki ryuuryou to-taru tanni";
const std::u16string GasTotLabel = u"Gas Vol totl|de|Gas Vol SumZähler|fr|Tot par vol gaz";
const std::u16string GasInvLabel = u"Gas Vol inventory|de|Gas Vol GesZähler|fr|Tot gén vol gaz";
const std::u16string LzUnitLabel = u"Live Zero unit|de|Nullpunktwert Einheit|fr|Unité débit sous seuil";
const std::u16string LzLabel = u"Live Zero|de|Nullpunktwert|fr|Débit sous seuil";
const std::u16string LzCutoffHelp = u"The volume flow rate below which the frequency/pulse output indicates zero flow, and below which totalizers stop counting.|de|Schleichmengenunterdrückung: Der Frequenz/Impuls-Ausgang zeigt Null für Werte kleiner der gewählten Volumendurchflußrate an. Der Zähler stoppt.|fr|Débit volumique en-dessous duquel la sortie impulsions indique un débit nul et les totalisateurs arrêtent de compter.";
// From here on most live zero variables are expected to carry the mass flow's wording, although
// their names say vol_flow. This matches the ladders, which mostly run on the mass flow's limit.
const std::u16string LzCutoffLabel = u"Mass flo cutoff|fr|Coupure déb masse|de|Schleichm. Masse|kt|situryou ryuuryou kaltutoohu";
const std::u16string MassUslLabel = u"Mass flo URL|fr|LHE déb masse|de|Max.Meßsp. Masse|kt|situryou ryuuryou .b.URL.e.";
const std::u16string MassLslLabel = u"Mass flo LRL|fr|LBE déb masse|de|Min.Meßsp. Masse|kt|situryou ryuuryou .b.LRL.e.";
const std::u16string MassSpanLabel = u"Mass flo min span|fr|EMR mini déb masse|de|Min. Meßsp. Masse|kt|situryou ryuuryou saisyou supann";
const std::u16string MassAnalogLabel = u"Mass flo anlog valu|fr|Val ana déb masse|de|Anal.wert Masse|kt|situryou ryuuryou anarogusyuturyokuti";
const std::u16string MassPercentLabel = u"Mass flo % rnge|fr|% éch déb masse|de|% Meßsp. Masse|kt|situryou ryuuryou % rennzi";
// Used for live_zero_vol_flow_percent_range_1 alone. It is the one label where a _1 variable
// differs from its plain form, and the reason why that pair is compared apart from the other
// twins.
const std::u16string VolPercentLabel = u"Vol flo % rnge|fr|% éch déb vol|de|% Meßspanne Vol.|kt|taiseki ryuuryou % rennzi";
const std::u16string MassUrvLabel = u"Mass flo URV|fr|VHE déb masse|de|Meßende Masse|kt|situryou ryuuryou .b.URV.e.";
const std::u16string MassLrvLabel = u"Mass flo LRV|fr|VBE déb masse|de|Meßanf.Masse|kt|situryou ryuuryou .b.LRV.e.";
// The labels of the four frequency-output factors are used again as member descriptions in
// LiveZeroMembers, so variable and collection member must show the same text.
const std::u16string FreqLabel = u"Freq factr|fr|Facteur fréq|de|Frequenzfaktor|kt|syuuhasuu fwakuta-";
const std::u16string FreqHelp = u"The number of cycles, in Hertz, that equal a proportional flow rate represented by the frequency/pulse output.|de|Frequenz in Hz, die einer bestimmten Durchlußrate entspricht.|fr|Fréquence, en Hz, qui représente un débit donné sur la sortie impulsions.";
const std::u16string RateLabel = u"Rate factr|fr|Facteur débit|de|Fakt.Durchfl.rate|kt|re-to fwakuta-";
const std::u16string RateHelp = u"The flow rate that equals a set frequency if the frequency output represents mass or volume flow; or the mass or volume total that equals a set number of pulses if the frequency output represents mass or volume total.|de|Die Frequenz, welche der Volumen-/Massedurchflußrate entspricht oder die Anzahl der Impulse bezogen auf Volumen- oder Masseeinheit.|fr|Débit correspondant à une fréquence donnée si la sortie impulsions représente un débit massique ou volumique; ou total en masse ou en volume correspondant à un nombre d'impulsions donné si la sortie impulsions représente un total partiel en masse ou en volume.";
const std::u16string PuLabel = u"Pulses/Unit|de|Impulse/Einheit|fr|Nb impuls/unité";
const std::u16string PuHelp = u"This parameter allows you to scale the frequency output in terms of the number of pulses per unit of flow.|de|Dieser Parameter ermöglicht die Skalierung des Frequenzausgangs in Pulse pro Durchfluss.|fr|Paramètre de réglage de la sortie impulsions permettant de spécifier le nombre d'impulsions par unité de débit.";
const std::u16string UpLabel = u"Units/Pulse|de|Einheiten/Puls|fr|Poids d'impulsion";
const std::u16string UpHelp = u"This parameter allows you to scale the frequency output in terms of the number of units of flow required to generate one pulse.|de|Dieser Parameter ermöglicht die Skalierung des Frequenzausgangs in Durchfluss pro einem Impuls.|fr|Paramètre de réglage de la sortie impulsions permettant de spécifier le poids d'impulsions.";
const std::u16string VoltUnitLabel = u"Input voltage unit|de|Eingangsspannung Einheit|fr|Unité tension d'entrée PP";
const std::u16string VoltLabel = u"Input voltage|de|Eingangsspannung|fr|Tension d'entrée PP";
const std::u16string LiveZeroCollectionLabel = u"Live zero flow|de|Durchfluß mit versetztem Nullpunkt|fr|Débit sous seuil";
const std::u16string InputVoltageCollectionLabel = u"Input Voltage|de|Eingangsspannung|fr|Tension d'entrée";
// The description that units_code is expected to hold for code 58, the single unit offered for the
// input voltage.
const std::u16string VoltUnitText = u"V|fr|Volt|de|Volt|kt|.b.V.e.";

constexpr const char16_t* kVolLimit = u"vol_flow_upper_sensor_limit";
constexpr const char16_t* kMassLimit = u"mass_flow_upper_sensor_limit";

// The mass flow's limit in the hundreds, the volume flow's in the thousands, the frequency output
// scaled as frequency equals flow.
class GasLiveZeroVoltage : public FamilyTest {
protected:
    // The two limits lie on different rungs of the ladder so that a format tells which one was
    // read: 5000 gives .1f and 500 gives .2f. Scaling method 0 leaves live_zero_vol_flow_hzfreq
    // and live_zero_vol_flow_hzrate valid and turns the other two factors off. The base class
    // prepares the host, so its SetUp has to run first.
    void SetUp() override {
        FamilyTest::SetUp();
        host.FindEntry(kVolLimit, ITEM_VARIABLE)->computed = true;
        Set(kVolLimit, Variant::I4(5000));
        Set(kMassLimit, Variant::I2(500));
        Set(u"fo_scaling_method", Variant::I2(0));
    }
};

TEST_F(GasLiveZeroVoltage, AttributesOfEachVariable) {
    const int F = TYPE_FLOAT, E = TYPE_ENUMERATED;
    const int IN = CLASS_INPUT, CO = CLASS_CORRECTION, AO = CLASS_ANALOG_OUTPUT, DY = CLASS_DYNAMIC, FR = CLASS_FREQUENCY;
    // Stands for an attribute that the variable is expected not to have, such as the help of the
    // gas totals' values.
    const std::optional<std::u16string> none;
    // The ladder formats follow from the limits in SetUp: the gas values show .1f from 5000, and
    // the live zero value shows .2f from 500. live_zero_vol_flow_hzrate shows .1f because it reads
    // the volume flow's limit. The read-only floats all have %G as edit format, but %G does not
    // imply read-only: the two analog_value rows are writable and have it as well.
    const VariableRow rows[] = {
        {u"gas_std_vtot_digital_units", UnitHelp, GasTotUnitLabel, {CO}, false, E, 1, "", "", none},
        {u"gas_std_vtot_digital_value", none, GasTotLabel, {IN, DY}, false, F, 0, ".1f", "%G", none},
        {u"gas_std_vinv_digital_units", UnitHelp, GasInvUnitLabel, {CO}, false, E, 1, "", "", none},
        {u"gas_std_vinv_digital_value", none, GasInvLabel, {IN, DY}, false, F, 0, ".1f", "%G", none},
        {u"live_zero_vol_flow_digital_units", UnitHelp, LzUnitLabel, {CO}, true, E, 1, "", "", none},
        {u"live_zero_vol_flow_digital_value", none, LzLabel, {IN, DY}, false, F, 0, ".2f", "%G", none},
        {u"live_zero_vol_flow_digital_cutoff", LzCutoffHelp, LzCutoffLabel, {IN}, true, F, 0, ".2f", ".2f", none},
        {u"live_zero_vol_flow_analog_value", none, MassAnalogLabel, {AO, DY}, true, F, 0, "4.2f", "%G", none},
        {u"live_zero_vol_flow_analog_upper_limit", AnalogUpperLimitHelp, AnalogUpperLimitLabel, {AO}, false, F, 0, "4.2f", "%G", none},
        {u"live_zero_vol_flow_analog_lower_limit", AnalogLowerLimitHelp, AnalogLowerLimitLabel, {AO}, false, F, 0, "4.2f", "%G", none},
        {u"live_zero_vol_flow_additional_analog_damping", AddedDampingHelp, AddedDampingLabel, {CO}, true, F, 0, "4.2f", "4.2f", Seconds},
        {u"live_zero_vol_flow_percent_range", PercentRangeHelp, MassPercentLabel, {CO, DY}, false, F, 0, "4.2f", "%G", u"%"},
        {u"live_zero_vol_flow_upper_range_value", UpperRangeValueHelp, MassUrvLabel, {CO}, true, F, 0, ".2f", ".2f", none},
        {u"live_zero_vol_flow_lower_range_value", LowerRangeValueHelp, MassLrvLabel, {CO}, true, F, 0, ".2f", ".2f", none},
        {u"live_zero_vol_flow_analog_value_1", none, MassAnalogLabel, {AO, DY}, true, F, 0, "4.2f", "%G", none},
        {u"live_zero_vol_flow_additional_analog_damping_1", AddedDampingHelp, AddedDampingLabel, {CO}, true, F, 0, "4.2f", "4.2f", Seconds},
        {u"live_zero_vol_flow_percent_range_1", PercentRangeHelp, VolPercentLabel, {CO, DY}, false, F, 0, "4.2f", "%G", u"%"},
        {u"live_zero_vol_flow_upper_range_value_1", UpperRangeValueHelp, MassUrvLabel, {CO}, true, F, 0, ".2f", ".2f", none},
        {u"live_zero_vol_flow_lower_range_value_1", LowerRangeValueHelp, MassLrvLabel, {CO}, true, F, 0, ".2f", ".2f", none},
        {u"live_zero_vol_flow_upper_sensor_limit", UpperSensorLimitHelp, MassUslLabel, {IN}, false, F, 0, "10.4f", "%G", none},
        {u"live_zero_vol_flow_lower_sensor_limit", LowerSensorLimitHelp, MassLslLabel, {IN}, false, F, 0, "10.4f", "%G", none},
        {u"live_zero_vol_flow_minimum_span", MinimumSpanHelp, MassSpanLabel, {IN}, false, F, 0, "10.4f", "%G", none},
        {u"live_zero_vol_flow_hzfreq", FreqHelp, FreqLabel, {FR}, true, F, 0, "8.2f", "8.2f", u"Hz|kt|.b.Hz.e."},
        {u"live_zero_vol_flow_hzrate", RateHelp, RateLabel, {FR}, true, F, 0, ".1f", ".1f", none},
        {u"live_zero_vol_flow_p_u", PuHelp, PuLabel, {FR}, true, F, 0, "8.3f", "8.3f", u""},
        {u"live_zero_vol_flow_u_p", UpHelp, UpLabel, {FR}, true, F, 0, "8.6f", "8.6f", u""},
        {u"input_volt_digital_units", UnitHelp, VoltUnitLabel, {CO}, false, E, 1, "", "", none},
        {u"input_volt_digital_value", none, VoltLabel, {IN, DY}, false, F, 0, ".2f", "%G", none},
    };
    for (const VariableRow& row : rows) {
        SCOPED_TRACE(U8(row.name));
        Dirty(row.name);
        nlohmann::json a = Build(host, row.name);
        ExpectRow(a, row);
        // The check works in both directions. A frequency factor without a validity fails, and so
        // does any other row that has one.
        EXPECT_EQ(a.contains("Validity"), row.classes == std::vector<int>{FR}) << "only the frequency-output factors put a validity";
        // The view makes this a comparison of text; two bare pointers would compare addresses.
        EXPECT_EQ(a.contains("PostEditActions"), row.name == std::u16string_view(u"live_zero_vol_flow_digital_units"))
            << "only the writable unit names a post-edit action";
    }
}

// Each unit list copies units_code as it holds it now, without the table's help.
TEST_F(GasLiveZeroVoltage, UnitListsCopyTheUnitTable) {
    // The codes are listed in the order in which they are stored, which is not sorted: 112 stands
    // between 43 and 46. The entries are compared position by position, so sorting this list would
    // break the test.
    const std::vector<int> volume = {40, 41, 42, 43, 112, 46, 110, 111, 113, 124, 166, 167, 168, 253};
    const std::vector<int> mass = {70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 253};
    // The number beside each name is the expected upper bound, which is the highest code in the
    // list and not the number of entries: the 14 volume units and the 20 mass units both end at
    // 253, and the single voltage unit gives 58.
    const std::tuple<const char16_t*, int, std::vector<int>> rows[] = {
        {u"gas_std_vtot_digital_units", 253, volume},
        {u"gas_std_vinv_digital_units", 253, volume},
        {u"live_zero_vol_flow_digital_units", 253, mass},
        {u"input_volt_digital_units", 58, {58}},
    };
    EXPECT_EQ(TableEntryTexts(host, u"units_code", 58).first, U8(VoltUnitText));
    // Makes sure that the table does hold a help for code 58. Without that, finding no help in the
    // copied entry would not show that the copy leaves it out.
    EXPECT_NE(TableEntryTexts(host, u"units_code", 58).second, "");
    for (const auto& [name, bound, codes] : rows) {
        SCOPED_TRACE(U8(name));
        nlohmann::json t = Build(host, name)["TypeInfo"];
        EXPECT_EQ(t["EnumUpperBound"], bound);
        auto stored = Indexed(t["EnumEntry"]);
        // ASSERT is needed because the loop indexes stored by the positions of codes; a shorter
        // list would be read past its end.
        ASSERT_EQ(stored.size(), codes.size());
        for (size_t i = 0; i < codes.size(); ++i) {
            EXPECT_EQ(stored[i].first, codes[i]);
            // The expected text is taken from the table itself, so this checks the copying and
            // stays right when a unit's wording changes.
            EXPECT_EQ(stored[i].second["Description"], TableEntryTexts(host, u"units_code", codes[i]).first);
            EXPECT_EQ(stored[i].second["Help"], "");
        }
    }
    // A copy follows the table at the next request.
    StandInTable(host, u"units_code", {{166, u"changed|de|anders", u"long"}});
    // Code 166 occurs in the volume list but not in the mass list or the voltage list, so the two
    // gas unit variables are the ones asked again.
    for (const char16_t* name : {u"gas_std_vtot_digital_units", u"gas_std_vinv_digital_units"}) {
        // Without this flag a list that lacks code 166 altogether would pass, since the comparison
        // in the loop would never run.
        bool found = false;
        for (const auto& [code, e] : Indexed(Build(host, name)["TypeInfo"]["EnumEntry"]))
            if (code == 166) found = e["Description"] == "changed|de|anders";
        EXPECT_TRUE(found) << U8(name);
    }
}

// Each ladder on its own limit: the live zero flow follows the mass flow's, except its rate factor,
// which follows the volume flow's, as the gas totals do. The other limit is set far off.
TEST_F(GasLiveZeroVoltage, LaddersOnTheirOwnLimit) {
    // reads is the number of times that one run of the ladder refers to the limit, one for each
    // test it makes before it settles on a format.
    struct Case {
        std::string what;
        Variant limit;
        std::string format;
        int reads;
    };
    // The cases sit on the bounds to show that a value equal to a bound falls to the rung below.
    // 1000.5 passes the first test after one read and gives .1f. 1000 fails that test and passes
    // the second, giving .2f after two reads. 10 passes the fourth and last, giving .4f. 1 fails
    // all four and ends at .5f, still with four reads. An empty or negative limit ends there as
    // well.
    const Case cases[] = {
        {"empty", Variant(), ".5f", 4},          {"negative", Variant::I2(-3), ".5f", 4},
        {"one", Variant::I2(1), ".5f", 4},       {"ten", Variant::I2(10), ".4f", 4},
        {"hundred", Variant::I2(100), ".3f", 3}, {"thousand", Variant::I2(1000), ".2f", 2},
        {"above a thousand", Variant::R8(1000.5), ".1f", 1},
    };
    // edit tells whether the variable runs the ladder a second time for its edit format; where it
    // is false, the edit format stays %G.
    struct User {
        const char16_t* name;
        const char16_t* limit;
        const char16_t* other;
        bool edit;
    };
    const User users[] = {
        {u"gas_std_vtot_digital_value", kVolLimit, kMassLimit, false},
        {u"gas_std_vinv_digital_value", kVolLimit, kMassLimit, false},
        {u"live_zero_vol_flow_digital_value", kMassLimit, kVolLimit, false},
        {u"live_zero_vol_flow_digital_cutoff", kMassLimit, kVolLimit, true},
        {u"live_zero_vol_flow_upper_range_value", kMassLimit, kVolLimit, true},
        {u"live_zero_vol_flow_lower_range_value_1", kMassLimit, kVolLimit, true},
        {u"live_zero_vol_flow_hzrate", kVolLimit, kMassLimit, true},
    };
    // The live zero flow also has a sensor limit of its own. At 99999 it would give .1f, so a
    // ladder that read it by mistake would show in the cases below a thousand.
    Set(u"live_zero_vol_flow_upper_sensor_limit", Variant::I4(99999));
    for (const User& user : users) {
        // The other limit is put on the .1f rung too. In the last case the right limit gives .1f
        // as well, so there the references counted in the trace tell the two apart. A limit left
        // at 99999 by an earlier user does no harm, because each case sets the user's own limit
        // before the request.
        Set(user.other, Variant::I4(99999));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what + " " + U8(user.name));
            Set(user.limit, c.limit);
            std::vector<std::string> trace = Trace(host, user.name);
            nlohmann::json t = host.Dump(*host.FindEntry(user.name))["attributes"]["TypeInfo"];
            EXPECT_EQ(t["DisplayFormat"], c.format);
            EXPECT_EQ(t["EditFormat"], user.edit ? c.format : "%G");
            // Each test in the ladder makes a new reference to the limit, so the Init calls count
            // the reads. With a limit of 10 a variable with an edit ladder makes 2 * 4 = 8 calls,
            // and with 1000 a read-only one makes 2. The opening quote in the filter matters:
            // without it, vol_flow_upper_sensor_limit would also be found inside
            // live_zero_vol_flow_upper_sensor_limit.
            EXPECT_EQ(Only(trace, {"IDDItemRef.Init call \"" + U8(user.limit) + "\""}).size(), size_t((user.edit ? 2 : 1) * c.reads));
            EXPECT_TRUE(Only(trace, {"IDDItemRef.Init call \"" + U8(user.other) + "\""}).empty());
        }
    }
}

TEST_F(GasLiveZeroVoltage, ValidityOfTheLiveZeroFrequencyFactors) {
    // The four flags are the expected validity of hzfreq, hzrate, p_u and u_p under the given
    // scaling method.
    struct Case {
        std::string what;
        Variant method;
        bool hzfreq, hzrate, pu, up;
    };
    // Each factor is turned off by the methods that are not its own. Method 2, for example, leaves
    // live_zero_vol_flow_u_p on and turns the other three off. Method 3 matches none of the tests,
    // so nothing is turned off and all four stay valid. An empty value behaves like method 0.
    const Case cases[] = {
        {"frequency equals flow", Variant::I2(0), true, true, false, false},
        {"pulses per unit", Variant::I2(1), false, false, true, false},
        {"units per pulse", Variant::I2(2), false, false, false, true},
        {"unknown method", Variant::I2(3), true, true, true, true},
        {"empty, compared as zero", Variant(), true, true, false, false},
    };
    for (const Case& c : cases) {
        Set(u"fo_scaling_method", c.method);
        const std::pair<const char16_t*, bool> expected[] = {{u"live_zero_vol_flow_hzfreq", c.hzfreq}, {u"live_zero_vol_flow_hzrate", c.hzrate},
                                                             {u"live_zero_vol_flow_p_u", c.pu}, {u"live_zero_vol_flow_u_p", c.up}};
        for (const auto& [name, valid] : expected) {
            SCOPED_TRACE(c.what + " " + U8(name));
            std::vector<std::string> steps = Steps(Trace(host, name));
            // The slice below takes the first four steps, so a shorter list has to stop the test
            // here.
            ASSERT_GE(steps.size(), 4u);
            // A factor first declares itself valid with -1, the COM value for true, then reads the
            // scaling method twice, and then puts the result. Both reads are expected in all
            // cases, even when the first already decides, so a version that stops early would fail
            // although the final validity is the same.
            EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + 4),
                      (std::vector<std::string>{"Validity -1", "Ref fo_scaling_method", "Ref fo_scaling_method", valid ? "Validity -1" : "Validity 0"}));
        }
    }
}

// The order of the item blocks where these variables differ from one another.
TEST_F(GasLiveZeroVoltage, StepOrderOfEachItemBlock) {
    Set(kVolLimit, Variant::I2(5));    // four tests per ladder run, the last holds
    Set(kMassLimit, Variant::I2(50));  // three tests
    // The opening steps that the unit variables share; the upper bound is the one thing that
    // differs, 253 for the long lists and 58 for the voltage.
    const auto unitHead = [](int bound) { return Join({{"Help"}, ClassSteps({CLASS_CORRECTION}), {"Label", "TypeCode 4", "Size 1", "Bound " + std::to_string(bound)}}); };
    // A ladder run shows as a row of references to its limit followed by the format it chose:
    // three for 50, ending in .3f, and four for 5, ending in .4f. A writable variable such as
    // live_zero_vol_flow_digital_cutoff has the whole row twice, once before Display and once
    // before Edit.
    const auto mass = Refs("mass_flow_upper_sensor_limit", 3);
    const auto vol = Refs("vol_flow_upper_sensor_limit", 4);
    // The frequency factors settle their validity before anything else, even the help. With method
    // 0 from SetUp, live_zero_vol_flow_u_p becomes invalid, yet all its other attributes still
    // follow. live_zero_vol_flow_digital_units names its post-edit action last, after the read and
    // write handling. The lists are compared whole, so moving a single step fails the row.
    const std::pair<const char16_t*, std::vector<std::string>> rows[] = {
        {u"gas_std_vinv_digital_units", Join({unitHead(253), CopiedUnitSteps({40, 41, 42, 43, 112, 46, 110, 111, 113, 124, 166, 167, 168, 253}), ReadOnlySteps})},
        {u"gas_std_vtot_digital_value", Join({ClassSteps({CLASS_DYNAMIC, CLASS_INPUT}), {"Label"}, FloatSteps, vol, {"Display .4f"}, ReadOnlySteps})},
        {u"live_zero_vol_flow_digital_units", Join({unitHead(253), CopiedUnitSteps({70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 253}), ReadWriteSteps, {"Ref must_send_units", "PostEdit"}})},
        {u"live_zero_vol_flow_digital_cutoff", Join({{"Help"}, ClassSteps({CLASS_INPUT}), {"Label"}, FloatSteps, mass, {"Display .3f"}, mass, {"Edit .3f"}, ReadWriteSteps})},
        {u"live_zero_vol_flow_percent_range_1", Join({{"Help"}, ClassSteps({CLASS_CORRECTION, CLASS_DYNAMIC}), {"Unit %", "Label"}, FloatSteps, {"Display 4.2f"}, ReadOnlySteps})},
        {u"live_zero_vol_flow_upper_sensor_limit", Join({{"Help"}, ClassSteps({CLASS_INPUT}), {"Label"}, FloatSteps, {"Display 10.4f"}, ReadOnlySteps})},
        {u"live_zero_vol_flow_hzrate", Join({{"Validity -1", "Ref fo_scaling_method", "Ref fo_scaling_method", "Validity -1", "Help"}, ClassSteps({CLASS_FREQUENCY}), {"Label"}, FloatSteps, vol, {"Display .4f"}, vol, {"Edit .4f"}, ReadWriteSteps})},
        {u"live_zero_vol_flow_u_p", Join({{"Validity -1", "Ref fo_scaling_method", "Ref fo_scaling_method", "Validity 0", "Help"}, ClassSteps({CLASS_FREQUENCY}), {"Unit ", "Label"}, FloatSteps, {"Display 8.6f", "Edit 8.6f"}, ReadWriteSteps})},
        {u"input_volt_digital_units", Join({unitHead(58), CopiedUnitSteps({58}), ReadOnlySteps})},
        {u"input_volt_digital_value", Join({ClassSteps({CLASS_DYNAMIC, CLASS_INPUT}), {"Label"}, FloatSteps, {"Display .2f"}, ReadOnlySteps})},
    };
    for (const auto& [name, expected] : rows) {
        SCOPED_TRACE(U8(name));
        EXPECT_EQ(Steps(Trace(host, name)), expected);
    }
}

TEST_F(GasLiveZeroVoltage, TwinsMakeTheCallsOfTheirPlainForms) {
    // These pairs must make the same calls apart from what names the item itself, so a change to a
    // plain form has to be made in its _1 twin as well.
    ExpectTwinsAlike(host, {{u"live_zero_vol_flow_analog_value", u"live_zero_vol_flow_analog_value_1"},
                            {u"live_zero_vol_flow_additional_analog_damping", u"live_zero_vol_flow_additional_analog_damping_1"},
                            {u"live_zero_vol_flow_upper_range_value", u"live_zero_vol_flow_upper_range_value_1"},
                            {u"live_zero_vol_flow_lower_range_value", u"live_zero_vol_flow_lower_range_value_1"}});
    // The percent of range's copy differs in its label alone.
    nlohmann::json a = Build(host, u"live_zero_vol_flow_percent_range");
    nlohmann::json b = Build(host, u"live_zero_vol_flow_percent_range_1");
    // ItemRef names the item itself and so differs between any two items. The loop goes over
    // pointers so that the keys are erased from a and b and not from copies; what remains must be
    // equal.
    for (nlohmann::json* j : {&a, &b}) j->erase("ItemRef"), j->erase("Label");
    EXPECT_EQ(a, b);
}

TEST_F(GasLiveZeroVoltage, AskingTwiceGivesTheSameObject) {
    // The list mixes plain variables with two collections, live_Zero and input_Voltage, so both
    // kinds of item are covered.
    ExpectAskingTwiceAlike(host, {u"gas_std_vtot_digital_units", u"live_zero_vol_flow_digital_units", u"input_volt_digital_units",
                                  u"live_zero_vol_flow_hzrate", u"live_Zero", u"input_Voltage"});
}

const std::u16string UnitText = u"Unit|fr|Unité|de|Phys.Einheit";
const std::u16string CutoffText = u"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu";
const std::u16string DampText = u"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu";
const std::u16string SerialText = u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e.";
const std::u16string SensorUnitText = u"Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto";
const std::u16string UslText = u"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e.";
const std::u16string LslText = u"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e.";
const std::u16string SpanText = u"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann";

// The members of a collection that has just a unit and a value of its own. The unit is named
// twice, as DIGITAL_UNITS and as SENSOR_UNITS, and the remaining members refer to unknown_float or
// unknown_serial_number, so the list keeps its nine entries for each such collection.
std::vector<MemberRow> UnitAndValueMembers(const char* units, const char* value) {
    return {{"DIGITAL_UNITS", units, UnitText},          {"DIGITAL_VALUE", value, u""},
            {"DIGITAL_CUTOFF", "unknown_float", CutoffText}, {"DAMPING_VALUE", "unknown_float", DampText},
            {"SENSOR_SERIAL_NUMBER", "unknown_serial_number", SerialText}, {"SENSOR_UNITS", units, SensorUnitText},
            {"UPPER_SENSOR_LIMIT", "unknown_float", UslText}, {"LOWER_SENSOR_LIMIT", "unknown_float", LslText},
            {"MINIMUM_SPAN", "unknown_float", SpanText}};
}

// Both live zero collections share this list, and the description of DIGITAL_VALUE is the one
// thing that varies. The unit variable serves three members: DIGITAL_UNITS, SENSOR_UNITS and
// RANGE_UNITS. The references go to the plain forms and not to the _1 twins, for live_Zero_SV too.
// Some members lead outside the live zero variables, such as DAMPING_VALUE to
// mass_flow_digital_damping and AO1_CUTOFF to ma_1_cutoff.
std::vector<MemberRow> LiveZeroMembers(std::u16string_view valueText) {
    return {{"DIGITAL_UNITS", "live_zero_vol_flow_digital_units", UnitText},
            {"DIGITAL_VALUE", "live_zero_vol_flow_digital_value", valueText},
            {"DIGITAL_CUTOFF", "live_zero_vol_flow_digital_cutoff", CutoffText},
            {"DAMPING_VALUE", "mass_flow_digital_damping", DampText},
            {"SENSOR_SERIAL_NUMBER", "serial_number", SerialText},
            {"SENSOR_UNITS", "live_zero_vol_flow_digital_units", SensorUnitText},
            {"UPPER_SENSOR_LIMIT", "live_zero_vol_flow_upper_sensor_limit", UslText},
            {"LOWER_SENSOR_LIMIT", "live_zero_vol_flow_lower_sensor_limit", LslText},
            {"MINIMUM_SPAN", "live_zero_vol_flow_minimum_span", SpanText},
            {"ANALOG_UNITS", "analog_units", u"AO unit|fr|Unité SA|de|Einheit AA|kt|.b.AO .e.tanni"},
            {"ANALOG_VALUE", "live_zero_vol_flow_analog_value", u"AO|fr|AO|de|Analogausgang|kt|.b.AO.e."},
            {"ANALOG_DAMPING", "live_zero_vol_flow_additional_analog_damping", u"AO added damp|fr|Amort ajouté SA|de|AA Zus.Dämpfung|kt|.b.AO .e.tuika dannpinngu"},
            {"UPPER_ENDPOINT_VALUE", "live_zero_vol_flow_analog_upper_limit", u"AO hi end pt|fr|Borne sup SA|de|AA ob. Endpkt|kt|.b.AO .e.haienndo poinnto"},
            {"LOWER_ENDPOINT_VALUE", "live_zero_vol_flow_analog_lower_limit", u"AO lo end pt|fr|Borne inf SA|de|AA unt. Endpkt.|kt|.b.AO .e.ro-enndo poinnto"},
            {"UPPER_RANGE_VALUE", "live_zero_vol_flow_upper_range_value", u"URV|fr|VHE|de|Meßende|kt|.b.URV.e."},
            {"LOWER_RANGE_VALUE", "live_zero_vol_flow_lower_range_value", u"LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e."},
            {"RANGE_UNITS", "live_zero_vol_flow_digital_units", u"Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni"},
            {"PERCENT_RANGE", "live_zero_vol_flow_percent_range", u"% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi"},
            {"ALARM_CODE", "alarm_select", u"AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu"},
            {"TRANSFER_FUNCTION", "zov_transfer_function", u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu"},
            {"AO1_CUTOFF", "ma_1_cutoff", u"AO cutoff|de|Schleichmenge Strom|fr|coup bas débit SA"},
            {"HZFREQ", "live_zero_vol_flow_hzfreq", FreqLabel},
            {"HZRATE", "live_zero_vol_flow_hzrate", RateLabel},
            {"PULSES_UNIT", "live_zero_vol_flow_p_u", PuLabel},
            {"UNITS_PULSE", "live_zero_vol_flow_u_p", UpLabel}};
}

// Runs without the fixture: building a collection resolves nothing, so no limit or scaling method
// has to be set first.
TEST(GasLiveZeroVoltageCollections, LabelsAndMembers) {
    Host host(Host::DefaultLibraryPath());
    host.RegisterAll();
    const CollectionCase cases[] = {
        {u"gas_Standard_Volume_Total", GasTotLabel, UnitAndValueMembers("gas_std_vtot_digital_units", "gas_std_vtot_digital_value")},
        {u"gas_Standard_Volume_Inventory", GasInvLabel, UnitAndValueMembers("gas_std_vinv_digital_units", "gas_std_vinv_digital_value")},
        {u"live_Zero", LiveZeroCollectionLabel, LiveZeroMembers(u"Mass flo|fr|Débit massique|de|Massefluß")},
        {u"live_Zero_SV", LiveZeroCollectionLabel, LiveZeroMembers(u"Vol flo|fr|Débit volumique|de|Volumenfluß")},
        {u"input_Voltage", InputVoltageCollectionLabel, UnitAndValueMembers("input_volt_digital_units", "input_volt_digital_value")},
    };
    for (const CollectionCase& c : cases) {
        SCOPED_TRACE(U8(c.collection));
        nlohmann::json a = Build(host, c.collection);
        EXPECT_EQ(a["Label"], U8(c.label));
        EXPECT_EQ(Members(a), Expected(c.members));
        // If a request added to the list already there, live_Zero would hold 50 members here
        // instead of 25.
        EXPECT_EQ(Members(Build(host, c.collection)), Expected(c.members)) << "a second request replaces the list";
        EXPECT_TRUE(Only(Trace(host, c.collection), {"IDDKernel."}).empty()) << "nothing is resolved while building";
    }
    // Building leaves the references unresolved, so this looks one member up by name afterwards to
    // show that the finished list can be searched.
    EXPECT_EQ(LookupMember(host, u"live_Zero_SV", u"RANGE_UNITS"), "live_zero_vol_flow_digital_units");
    EXPECT_TRUE(host.Messages().empty());
}

TEST(GasLiveZeroVoltageFaults, EveryFailureReachesTheFrame) {
    Host host(Host::DefaultLibraryPath());
    PrepareFamilyHost(host);
    // The chosen variables cover the different kinds of step: a long and a short unit list, a
    // validity followed by ladders on the volume flow's limit, ladders on the mass flow's limit,
    // and a fixed display format.
    ExpectEveryFailureReachesTheFrame(host, {u"gas_std_vinv_digital_units", u"live_zero_vol_flow_hzrate", u"live_zero_vol_flow_digital_cutoff",
                                             u"input_volt_digital_units", u"input_volt_digital_value"});
    // The collections are handed over as entries, looked up with their kind, while the variables
    // above are given by name.
    for (const char16_t* name : {u"live_Zero", u"input_Voltage"}) ExpectEveryFailureReachesTheFrame(host, *host.FindEntry(name, ITEM_COLLECTION));
}

// Without a units_code entry to copy, the request ends and keeps what was set before.
TEST(GasLiveZeroVoltageFaults, MissingUnitEntryEndsTheRequest) {
    Host host(Host::DefaultLibraryPath());
    host.RegisterAll();
    StandInTable(host, u"units_code", {{40, u"gal", u""}, {41, u"L", u""}});
    Entry& e = *host.FindEntry(u"gas_std_vtot_digital_units", ITEM_VARIABLE);
    try {
        host.Compute(e);
        // Reached when Compute returns normally; without this line a request that wrongly succeeds
        // would skip the handler and its check of the error number.
        ADD_FAILURE() << "the request must fail";
    } catch (const ComError& err) {
        EXPECT_EQ(err.Info().number, CTL_E_OBJECTNOTSET);
    }
    // The entries for 40 and 41 stay in place: what was stored before the failure is not rolled
    // back.
    EXPECT_EQ(Indexed(host.Dump(e)["attributes"]["TypeInfo"]["EnumEntry"]).size(), 2u);
    // The failure travels in the error alone. Unlike a units member that cannot be found, it
    // writes nothing to the message log.
    EXPECT_TRUE(host.Messages().empty());
}

}  // namespace
}  // namespace gas_live_zero_and_input_voltage_test
}  // namespace qz::items_test
