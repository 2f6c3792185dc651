// The mass flow variables and the analog-output settings that every quantity shares, as the frame
// receives them: attributes, copied unit texts, formats that follow the upper sensor limit,
// validity of the frequency-output factors, step order, twins, repeated and failing requests.
#include <gtest/gtest.h>

#include <limits>

#include "tests/items/process_variable_test_support.h"

namespace qz::items_test {
namespace mass_flow_variables_test {
namespace {

// The labels begin with English and name the language of each later section; French comes before
// German here, and the order of the sections is part of what is compared.
const std::u16string MassFlowUnitLabel = u"Mass flo unit|fr|Unité débit masse|de|Einh.Massefluß|kt|situryou ryuuryou tanni";
const std::u16string MassFlowValueLabel = u"Mass flo|fr|Débit massique|de|Massefluß";
// This help is expected character by character, so even the two blanks in its French section
// belong to it. Tidying the text here would make the cutoff row fail.
const std::u16string MassFlowCutoffHelp = u"The mass flow rate below which the frequency/pulse output indicates zero flow, and below which totalizers stop counting. Cutoffs can also be configured for the mA output(s) (the AO cutoffs). An AO cutoff is active only if the process variable assigned to the output is mass flow or volume flow.|de|Der Massedurchfluss unterhalb dessen der Frequenz-/Impulsausgang Null Durchfluss anzeigt und die Zähler nicht mehr zählen. Abschaltungen können ebenso für die mA Ausgänge konfiguriert werden (AO Abschaltungen). Eine AO Abschaltung ist nur aktiv, wenn die dem Ausgang zugeordnete Prozessvariable der Masse- oder Volumendurchfluss ist.|fr|Débit massique en dessous duquel  la sortie impulsions indique un débit nul et les totalisateurs arrêtent de cumuler. Une coupure bas débit peut aussi être configurée sur les sorties analogiques. Le seuil de coupure de la sortie mA n'est actif que si la grandeur affectée à la sortie est le débit massique ou volumique.";
const std::u16string MassFlowCutoffLabel = u"Mass flo cutoff|fr|Coupure déb masse|de|Schleichm. Masse|kt|situryou ryuuryou kaltutoohu";
// The plain variable and its "_1" form share this label, as do the other pairs with theirs. One
// constant for both keeps the rows of a pair from drifting apart.
const std::u16string MassFlowAnalogValueLabel = u"Mass flo anlog valu|fr|Val ana déb masse|de|Anal.wert Masse|kt|situryou ryuuryou anarogusyuturyokuti";
const std::u16string MassFlowPercentLabel = u"Mass flo % rnge|fr|% éch déb masse|de|% Meßsp. Masse|kt|situryou ryuuryou % rennzi";
const std::u16string AlarmSelectHelp = u"Determines whether the Event is activated when it goes above (High) or below (Low) the setpoint.|de|Bestimmt, ob der Alarm aktiviert ist, wenn der Meßwert den Grenzwert über- oder unterschreitet.|fr|Paramètre qui détermine si l'événement est activé lorsque la variable se trouve au-dessus (alarme haute) ou au-dessous (alarme basse) de la valeur de seuil.";
const std::u16string MassFlowUrvLabel = u"Mass flo URV|fr|VHE déb masse|de|Meßende Masse|kt|situryou ryuuryou .b.URV.e.";
const std::u16string MassFlowLrvLabel = u"Mass flo LRV|fr|VBE déb masse|de|Meßanf.Masse|kt|situryou ryuuryou .b.LRV.e.";
const std::u16string FlowDampLabel = u"Flo damp|fr|Amort déb|de|Dämfgsw.Durchfl|kt|ryuuryou dannpinngu";
const std::u16string SerialNumberHelp = u"Sensor Serial Number- Uniquely identifies the sensor from which the Digital Value representation or Field Device variable is primarily derived.|fr|Numéro de série de capteur- Identifie de façon unique le capteur pour lequel la représentation numérique ou la variable d'instrument sont définies.|de|Sensor Seriennummer- bestimmt eindeutig den Sensor von dem der digitale Wert oder die Variable des Feldgerätes hauptsächlich erlangt wird.";
const std::u16string MassFlowUrlLabel = u"Mass flo URL|fr|LHE déb masse|de|Max.Meßsp. Masse|kt|situryou ryuuryou .b.URL.e.";
const std::u16string MassFlowLrlLabel = u"Mass flo LRL|fr|LBE déb masse|de|Min.Meßsp. Masse|kt|situryou ryuuryou .b.LRL.e.";
const std::u16string MassFlowSpanLabel = u"Mass flo min span|fr|EMR mini déb masse|de|Min. Meßsp. Masse|kt|situryou ryuuryou saisyou supann";
const std::u16string FrequencyFactorHelp = u"The number of cycles, in Hertz, that equal a proportional flow rate represented by the frequency/pulse output.|de|Frequenz in Hz, die einer bestimmten Durchlußrate entspricht.|fr|Fréquence, en Hz, qui représente un débit donné sur la sortie impulsions.";
const std::u16string FrequencyFactorLabel = u"Freq factr|fr|Facteur fréq|de|Frequenzfaktor|kt|syuuhasuu fwakuta-";
// One help covers rate and total; it goes with mass_flow_hzrate, whose formats follow the sensor
// limit, whereas mass_flow_hzfreq, in Hz, has the fixed format "8.2f".
const std::u16string RateFactorHelp = u"The flow rate that equals a set frequency if the frequency output represents mass or volume flow; or the mass or volume total that equals a set number of pulses if the frequency output represents mass or volume total.|de|Die Frequenz, welche der Volumen-/Massedurchflußrate entspricht oder die Anzahl der Impulse bezogen auf Volumen- oder Masseeinheit.|fr|Débit correspondant à une fréquence donnée si la sortie impulsions représente un débit massique ou volumique; ou total en masse ou en volume correspondant à un nombre d'impulsions donné si la sortie impulsions représente un total partiel en masse ou en volume.";
const std::u16string RateFactorLabel = u"Rate factr|fr|Facteur débit|de|Fakt.Durchfl.rate|kt|re-to fwakuta-";
const std::u16string PulsesPerUnitHelp = u"This parameter allows you to scale the frequency output in terms of the number of pulses per unit of flow.|de|Dieser Parameter ermöglicht die Skalierung des Frequenzausgangs in Pulse pro Durchfluss.|fr|Paramètre de réglage de la sortie impulsions permettant de spécifier le nombre d'impulsions par unité de débit.";
const std::u16string PulsesPerUnitLabel = u"Pulses/Unit|de|Impulse/Einheit|fr|Nb impuls/unité";
const std::u16string UnitsPerPulseHelp = u"This parameter allows you to scale the frequency output in terms of the number of units of flow required to generate one pulse.|de|Dieser Parameter ermöglicht die Skalierung des Frequenzausgangs in Durchfluss pro einem Impuls.|fr|Paramètre de réglage de la sortie impulsions permettant de spécifier le poids d'impulsions.";
const std::u16string UnitsPerPulseLabel = u"Units/Pulse|de|Einheiten/Puls|fr|Poids d'impulsion";

// The same name in two encodings: the narrow one is for building the expected trace lines, the
// UTF-16 one for setting the value. They have to be changed together, or the tests would set one
// item and look for another.
constexpr const char* kLimit = "mass_flow_upper_sensor_limit";
constexpr const char16_t* kLimit16 = u"mass_flow_upper_sensor_limit";

// Mass flow as this device usually has it: a limit in the hundreds, channel B the frequency
// output, the frequency output scaled as frequency equals flow.
class MassFlowVariables : public FamilyTest {
protected:
    // The base set-up comes first because Set works on the host. The three values are the starting
    // point that the expected formats, read counts and validities of this class rely on; a test
    // that needs others sets them itself.
    void SetUp() override {
        FamilyTest::SetUp();
        // 500 lies above 100 and not above 1000, so the format ladder stops at its second test
        // with ".2f". That is where the ".2f" of the attribute rows and the two reads per run in
        // StepOrderOfEachItemBlock come from.
        Set(kLimit16, Variant::I2(500));
        // Method 0 makes mass_flow_hzfreq and mass_flow_hzrate valid and the two pulse factors not
        // valid, whatever the channel holds.
        Set(u"fo_scaling_method", Variant::I2(0));
        Set(u"chan_b", Variant::I2(1));
    }
};

// Compares the finished attributes of all 27 variables with their rows, then checks that validity
// and post-edit action are present exactly where they belong. The order in which the attributes
// were put is left to StepOrderOfEachItemBlock.
TEST_F(MassFlowVariables, AttributesOfEachVariable) {
    const int F = TYPE_FLOAT;
    // A unit of {} means that none is put, while u"" means that an empty one is put, as for
    // mass_flow_p_u and mass_flow_u_p. Size 0 goes with the floats, which put no size. The ".2f"
    // formats come from the limit of 500; "4.2f", "8.2f" and the like are fixed.
    const VariableRow rows[] = {
        {u"mass_flow_digital_units", UnitHelp, MassFlowUnitLabel, {CLASS_CORRECTION}, true, TYPE_ENUMERATED, 1, "", "", {}},
        {u"mass_flow_digital_value", {}, MassFlowValueLabel, {CLASS_INPUT, CLASS_DYNAMIC}, false, F, 0, ".2f", "%G", {}},
        {u"mass_flow_digital_cutoff", MassFlowCutoffHelp, MassFlowCutoffLabel, {CLASS_INPUT}, true, F, 0, ".2f", ".2f", {}},
        {u"mass_flow_analog_value", {}, MassFlowAnalogValueLabel, {CLASS_ANALOG_OUTPUT, CLASS_DYNAMIC}, true, F, 0, "4.2f", "%G", {}},
        {u"mass_flow_analog_value_1", {}, MassFlowAnalogValueLabel, {CLASS_ANALOG_OUTPUT, CLASS_DYNAMIC}, true, F, 0, "4.2f", "%G", {}},
        {u"mass_flow_analog_upper_limit", AnalogUpperLimitHelp, AnalogUpperLimitLabel, {CLASS_ANALOG_OUTPUT}, false, F, 0, "4.2f", "%G", {}},
        {u"mass_flow_analog_lower_limit", AnalogLowerLimitHelp, AnalogLowerLimitLabel, {CLASS_ANALOG_OUTPUT}, false, F, 0, "4.2f", "%G", {}},
        {u"mass_flow_additional_analog_damping", AddedDampingHelp, AddedDampingLabel, {CLASS_CORRECTION}, true, F, 0, "4.2f", "4.2f", Seconds},
        {u"mass_flow_additional_analog_damping_1", AddedDampingHelp, AddedDampingLabel, {CLASS_CORRECTION}, true, F, 0, "4.2f", "4.2f", Seconds},
        {u"mass_flow_percent_range", PercentRangeHelp, MassFlowPercentLabel, {CLASS_CORRECTION, CLASS_DYNAMIC}, false, F, 0, "4.2f", "%G", u"%"},
        {u"mass_flow_percent_range_1", PercentRangeHelp, MassFlowPercentLabel, {CLASS_CORRECTION, CLASS_DYNAMIC}, false, F, 0, "4.2f", "%G", u"%"},
        {u"alarm_select", AlarmSelectHelp, u"AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu", {CLASS_INPUT, CLASS_DYNAMIC}, false, TYPE_ENUMERATED, 1, "", "", {}},
        {u"zov_transfer_function", {}, u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu", {CLASS_CORRECTION}, true, TYPE_ENUMERATED, 1, "", "", {}},
        {u"analog_units", {}, u"Anlog unit|fr|Unité ana|de|Einheit analog|kt|anarogu tanni", {CLASS_CORRECTION}, true, TYPE_ENUMERATED, 1, "", "", {}},
        {u"mass_flow_upper_range_value", UpperRangeValueHelp, MassFlowUrvLabel, {CLASS_CORRECTION}, true, F, 0, ".2f", ".2f", {}},
        {u"mass_flow_upper_range_value_1", UpperRangeValueHelp, MassFlowUrvLabel, {CLASS_CORRECTION}, true, F, 0, ".2f", ".2f", {}},
        {u"mass_flow_lower_range_value", LowerRangeValueHelp, MassFlowLrvLabel, {CLASS_CORRECTION}, true, F, 0, ".2f", ".2f", {}},
        {u"mass_flow_lower_range_value_1", LowerRangeValueHelp, MassFlowLrvLabel, {CLASS_CORRECTION}, true, F, 0, ".2f", ".2f", {}},
        {u"mass_flow_digital_damping", DampingHelp, FlowDampLabel, {CLASS_CORRECTION}, true, F, 0, "4.2f", "4.2f", Seconds},
        {u"serial_number", SerialNumberHelp, u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e.", {CLASS_DEVICE}, true, TYPE_UNSIGNED_INTEGER, 3, "8d", "8d", {}},
        {u"mass_flow_upper_sensor_limit", UpperSensorLimitHelp, MassFlowUrlLabel, {CLASS_INPUT}, false, F, 0, "8.2f", "%G", {}},
        {u"mass_flow_lower_sensor_limit", LowerSensorLimitHelp, MassFlowLrlLabel, {CLASS_INPUT}, false, F, 0, "8.2f", "%G", {}},
        {u"mass_flow_minimum_span", MinimumSpanHelp, MassFlowSpanLabel, {CLASS_INPUT}, false, F, 0, "8.2f", "%G", {}},
        {u"mass_flow_hzfreq", FrequencyFactorHelp, FrequencyFactorLabel, {CLASS_FREQUENCY}, true, F, 0, "8.2f", "8.2f", u"Hz|kt|.b.Hz.e."},
        {u"mass_flow_hzrate", RateFactorHelp, RateFactorLabel, {CLASS_FREQUENCY}, true, F, 0, ".2f", ".2f", {}},
        {u"mass_flow_p_u", PulsesPerUnitHelp, PulsesPerUnitLabel, {CLASS_FREQUENCY}, true, F, 0, "8.3f", "8.3f", u""},
        {u"mass_flow_u_p", UnitsPerPulseHelp, UnitsPerPulseLabel, {CLASS_FREQUENCY}, true, F, 0, "8.6f", "8.6f", u""},
    };
    for (const VariableRow& row : rows) {
        SCOPED_TRACE(U8(row.name));
        Dirty(row.name);
        nlohmann::json a = Build(host, row.name);
        ExpectRow(a, row);
        // The underscore at the end of the last two prefixes matters: "mass_flow_p_" leaves out
        // mass_flow_percent_range, and "mass_flow_u_" leaves out mass_flow_upper_range_value and
        // mass_flow_upper_sensor_limit. "mass_flow_h" takes in both mass_flow_hzfreq and
        // mass_flow_hzrate.
        const bool scaling = std::u16string_view(row.name).starts_with(u"mass_flow_h") ||
                             std::u16string_view(row.name).starts_with(u"mass_flow_p_") ||
                             std::u16string_view(row.name).starts_with(u"mass_flow_u_");
        // Comparing presence with the flag works in both directions: a factor without a validity
        // fails, and so does another variable that has one. Its value is tested in
        // ValidityOfTheFrequencyOutputFactors.
        EXPECT_EQ(a.contains("Validity"), scaling) << "only the frequency-output factors put a validity";
        const bool units = std::u16string_view(row.name) == u"mass_flow_digital_units";
        EXPECT_EQ(a.contains("PostEditActions"), units) << "only the unit has a post-edit action";
    }
}

// One row holds all that is expected of an enumeration's type: the bound and the complete list of
// entries. The texts are already UTF-8, because some of them come straight from the dumped tables.
struct EnumRow {
    const char16_t* name;
    int upperBound;
    std::vector<std::pair<int, std::string>> entries;  // in storing order
};

// The unit texts are those of units_code and the transfer-function text that of
// transfer_function_code, each as the table holds it; the tables' helps stay behind.
TEST_F(MassFlowVariables, EnumerationEntries) {
    // The expected unit texts are read from the table instead of being repeated here, so a change
    // in units_code does not break this test. The codes 70 to 88 and then 253 make 20 entries.
    std::vector<std::pair<int, std::string>> units;
    for (int code = 70; code <= 88; ++code) units.emplace_back(code, TableEntryTexts(host, u"units_code", code).first);
    units.emplace_back(253, TableEntryTexts(host, u"units_code", 253).first);
    // Without a help in the table, the check below that the copied entry has none would prove
    // nothing.
    EXPECT_NE(TableEntryTexts(host, u"units_code", 70).second, "") << "the table's own entry has a help";
    // In each row the bound equals the highest code: 253 for the unit and the alarm type, 39 for
    // the single entry of analog_units, and 0 for the transfer function, whose one entry has code
    // 0.
    const EnumRow rows[] = {
        {u"mass_flow_digital_units", 253, units},
        {u"alarm_select", 253, {{0, U8(u"Hi|fr|Haut|de|Hoch")}, {1, U8(u"Lo|fr|Bas|de|Tief")}, {251, U8(u"None|fr|Néant|de|Kein|kt|nasi")}, {253, U8(u"Spcl|fr|Spécial|de|Sonder|kt|supesyaru")}}},
        {u"zov_transfer_function", 0, {{0, TableEntryTexts(host, u"transfer_function_code", 0).first}}},
        {u"analog_units", 39, {{39, U8(u"mA|kt|.b.mA.e.")}}},
    };
    for (const EnumRow& row : rows) {
        SCOPED_TRACE(U8(row.name));
        nlohmann::json t = Build(host, row.name)["TypeInfo"];
        EXPECT_EQ(t["EnumUpperBound"], row.upperBound);
        auto stored = Indexed(t["EnumEntry"]);
        // The sizes must agree before the loop, which indexes both lists with the same counter; on
        // a mismatch the test ends here.
        ASSERT_EQ(stored.size(), row.entries.size());
        for (size_t i = 0; i < stored.size(); ++i) {
            EXPECT_EQ(stored[i].first, row.entries[i].first);
            // The code appears twice in a stored entry, as the index it is stored under and as its
            // own Value. Both must match, so an entry filed under the wrong index is caught.
            EXPECT_EQ(stored[i].second["Value"], row.entries[i].first);
            EXPECT_EQ(stored[i].second["Description"], row.entries[i].second);
            EXPECT_EQ(stored[i].second["Help"], "") << "the table's help is not copied";
        }
    }
}

TEST_F(MassFlowVariables, UnitTextsFollowTheTableAtEachRequest) {
    // The first request comes before the table is changed, on purpose: if the texts were kept from
    // then on, the second request would still show the old one.
    Build(host, u"mass_flow_digital_units");
    // The text of code 74 is noted before the change, so that its neighbour 75 can change while 74
    // is shown to stay as it was.
    const std::string kept = TableEntryTexts(host, u"units_code", 74).first;
    StandInTable(host, u"units_code", {{75, u"changed|de|geändert", u""}});
    nlohmann::json entries = Build(host, u"mass_flow_digital_units")["TypeInfo"]["EnumEntry"];
    // The entries begin at code 70 without gaps, so position 5 is code 75 and position 4 is code
    // 74.
    EXPECT_EQ(Indexed(entries)[5].second["Description"], "changed|de|geändert");
    EXPECT_EQ(Indexed(entries)[4].second["Description"], kept);
}

// Checks the action twice: in the finished object, by name and kind, and in the trace, where the
// five calls that make it must be the very last of the request, after the handling.
TEST_F(MassFlowVariables, UnitPostEditActionIsMustSendUnits) {
    nlohmann::json list = Build(host, u"mass_flow_digital_units")["PostEditActions"];
    EXPECT_EQ(list["class"], "DDItemRefList");
    // Exactly one action is expected, and the test stops here otherwise, since the next lines read
    // element 0.
    ASSERT_EQ(list["elements"].size(), 1u);
    EXPECT_EQ(list["elements"][0]["Name"], "must_send_units");
    EXPECT_EQ(list["elements"][0]["Kind"], ITEM_METHOD);
    std::vector<std::string> trace = Trace(host, u"mass_flow_digital_units");
    // The reference is initialised before it is added, and the list is filled before it is handed
    // to the variable. The 4 after the name goes with the kind ITEM_METHOD; the references to
    // variables in the other traces have 0.
    EXPECT_EQ(std::vector<std::string>(trace.end() - 5, trace.end()),
              (std::vector<std::string>{"new DDItemRefList", "new DDItemRef", "IDDItemRef.Init call \"must_send_units\", 4",
                                        "IDDItemRefList.Add call <DDItemRef>, 1, 0",
                                        "IDDVariable.PostEditActions putref <DDItemRefList>"}));
}

// The format ladder at each boundary of the upper sensor limit, for every variable that follows it.
struct LadderRow {
    // One limit and what follows from it, the same for every variable that uses the ladder. The
    // number of runs differs between variables and is therefore kept with them, not here.
    std::string what;
    Variant limit;
    std::string format;
    // The number of tests made until one holds, each with its own read of the limit: above 1000
    // takes one, above 100 two, above 10 three. Above 1 takes four, and so does the fall-through
    // to ".5f", because the fourth test has to be made to tell the two apart.
    int readsPerRun;
};

// Pins each boundary from both sides. The tests are strict: exactly 1000 still gives ".2f" and
// 1000.001 gives ".1f"; exactly 1 gives ".5f" and 1.0001 gives ".4f". Empty and negative limits
// pass no test and end at ".5f" like zero.
TEST_F(MassFlowVariables, FormatLadderOnTheUpperSensorLimit) {
    const LadderRow rows[] = {
        {"empty", Variant(), ".5f", 4},
        {"negative", Variant::I2(-5), ".5f", 4},
        {"zero", Variant::I2(0), ".5f", 4},
        {"one", Variant::I2(1), ".5f", 4},
        {"just above one", Variant::R8(1.0001), ".4f", 4},
        {"ten", Variant::I2(10), ".4f", 4},
        {"just above ten", Variant::R4(10.5f), ".3f", 3},
        {"hundred", Variant::I4(100), ".3f", 3},
        {"just above hundred", Variant::R8(100.01), ".2f", 2},
        {"thousand", Variant::R8(1000.0), ".2f", 2},
        {"just above thousand", Variant::R8(1000.001), ".1f", 1},
        {"far above", Variant::I4(250000), ".1f", 1},
        // D13: a device reports "no value" as NaN: no step holds, the request still succeeds.
        {"not a number", Variant::R4(std::numeric_limits<float>::quiet_NaN()), ".5f", 4},
    };
    // Variable, runs of the ladder, whether the edit format follows too.
    const std::tuple<const char16_t*, int, bool> users[] = {
        {u"mass_flow_digital_value", 1, false},      {u"mass_flow_digital_cutoff", 2, true},
        {u"mass_flow_upper_range_value", 2, true},   {u"mass_flow_upper_range_value_1", 2, true},
        {u"mass_flow_lower_range_value", 2, true},   {u"mass_flow_lower_range_value_1", 2, true},
        {u"mass_flow_hzrate", 2, true},
    };
    for (const LadderRow& row : rows) {
        // Set once per limit and then used by all seven variables; the limit stays until the next
        // row replaces it.
        Set(kLimit16, row.limit);
        for (const auto& [name, runs, edit] : users) {
            SCOPED_TRACE(row.what + " " + U8(name));
            // The trace has to come before the dump, because tracing carries out the request and
            // the dump then shows the object which that request left.
            std::vector<std::string> trace = Trace(host, name);
            nlohmann::json t = host.Dump(*host.FindEntry(name))["attributes"]["TypeInfo"];
            EXPECT_EQ(t["DisplayFormat"], row.format);
            // mass_flow_digital_value runs the ladder for its display format alone, so its edit
            // format keeps the default "%G" at every limit.
            EXPECT_EQ(t["EditFormat"], edit ? row.format : "%G");
            // Reads are counted by the references made to the limit. For 10.5 a run makes three
            // tests, so a variable with two runs makes six references and mass_flow_digital_value
            // three.
            EXPECT_EQ(Only(trace, {std::string("IDDItemRef.Init call \"") + kLimit}).size(), size_t(runs * row.readsPerRun));
        }
    }
}

// Shows that a ladder run does not keep the limit in between: each test makes a new reference,
// resolves it and gets the value again. The calls are compared one by one, so holding on to the
// value would fail here even though the formats came out the same.
TEST_F(MassFlowVariables, EachLadderTestReadsTheLimitAnew) {
    Set(kLimit16, Variant::I2(50));  // three tests per run
    std::vector<std::string> trace = Trace(host, u"mass_flow_digital_cutoff");
    // Putting the arithmetic option is the last of the float defaults, so the ladder's calls begin
    // directly after it.
    auto first = std::find(trace.begin(), trace.end(), "IDDVarType.ArithmeticOption put 0");
    ASSERT_NE(first, trace.end());
    const std::vector<std::string> read = {"new DDItemRef", std::string("IDDItemRef.Init call \"") + kLimit + "\", 0",
                                           "IDDKernel.ResolveVariable call <DDItemRef>", "IDDVariable.Value get"};
    // For each format three reads of four calls are followed by getting the type and putting the
    // format, which makes 14 calls, and 28 for both. The type is fetched after the ladder has
    // decided, not before.
    std::vector<std::string> expected;
    for (const char* put : {"IDDVarType.DisplayFormat put \".3f\"", "IDDVarType.EditFormat put \".3f\""}) {
        for (int i = 0; i < 3; ++i) expected.insert(expected.end(), read.begin(), read.end());
        expected.push_back("IDDVariable.TypeInfo get");
        expected.push_back(put);
    }
    // The slice is as long as the expected list, so the calls must follow one another without
    // anything in between; what comes after the edit format is not looked at.
    EXPECT_EQ(std::vector<std::string>(first + 1, first + 1 + expected.size()), expected);
}

// Validity of the four frequency-output factors by scaling method and channel B function.
struct ValidityRow {
    std::string what;
    Variant method;
    Variant channel;
    // The expected validity of mass_flow_hzfreq, mass_flow_hzrate, mass_flow_p_u and
    // mass_flow_u_p, in this order. The first two agree in every row, because they depend on the
    // method alone.
    bool hzfreq, hzrate, pu, up;
};

// The rows fit a rule of exclusion. The hz factors are valid unless the method is 1 or 2;
// mass_flow_p_u needs channel 1 and a method other than 0 and 2; mass_flow_u_p needs channel 1 and
// a method other than 0 and 1. Method 1 on channel 1 thus leaves mass_flow_p_u alone, while the
// unknown method 3 is excluded by none and leaves all four valid.
TEST_F(MassFlowVariables, ValidityOfTheFrequencyOutputFactors) {
    const ValidityRow rows[] = {
        {"both empty", Variant(), Variant(), true, true, false, false},
        {"frequency equals flow", Variant::I2(0), Variant::I2(1), true, true, false, false},
        {"pulses per unit", Variant::I2(1), Variant::I2(1), false, false, true, false},
        {"units per pulse", Variant::I2(2), Variant::I2(1), false, false, false, true},
        {"pulses per unit as a double", Variant::R8(1.0), Variant::UI1(1), false, false, true, false},
        {"unknown method", Variant::I2(3), Variant::I2(1), true, true, true, true},
        {"discrete output, pulses per unit", Variant::I2(1), Variant::I2(4), false, false, false, false},
        {"discrete input, units per pulse", Variant::I2(2), Variant::I2(5), false, false, false, false},
        {"discrete output, frequency equals flow", Variant::I2(0), Variant::I2(4), true, true, false, false},
        {"discrete input, unknown method", Variant::I2(7), Variant::I2(5), true, true, false, false},
        // D13: a Null value equals no constant: a test for equality fails, one for inequality holds.
        {"null method", Variant::Null(), Variant::I2(1), true, true, true, true},
        {"null method, discrete output", Variant::Null(), Variant::I2(4), true, true, false, false},
        {"null channel", Variant::I2(1), Variant::Null(), false, false, false, false},
        {"both null", Variant::Null(), Variant::Null(), true, true, false, false},
    };
    // Both inputs are set in every row, so no row depends on what the one before it left behind.
    for (const ValidityRow& row : rows) {
        Set(u"fo_scaling_method", row.method);
        Set(u"chan_b", row.channel);
        const std::pair<const char16_t*, bool> expected[] = {
            {u"mass_flow_hzfreq", row.hzfreq}, {u"mass_flow_hzrate", row.hzrate}, {u"mass_flow_p_u", row.pu}, {u"mass_flow_u_p", row.up}};
        for (const auto& [name, valid] : expected) {
            SCOPED_TRACE(row.what + " " + U8(name));
            std::vector<std::string> validity = Only(Trace(host, name), {"IDDVariable.Validity"});
            // The first put is -1 in every case and the second carries the result, so the two are
            // compared as a pair; for a valid factor both are -1.
            EXPECT_EQ(validity, (std::vector<std::string>{"IDDVariable.Validity put -1", valid ? "IDDVariable.Validity put -1" : "IDDVariable.Validity put 0"}));
            // The finished object must agree with the last put, which shows that nothing later in
            // the request changes it.
            EXPECT_EQ(host.Dump(*host.FindEntry(name))["attributes"]["Validity"], valid ? -1 : 0);
        }
    }
}

// The comparisons are not cut short. Channel 4 alone settles the pulse factors, yet both reads of
// the method still follow. This matters for failures too: an error in a later read ends the
// request even when the result is already certain.
TEST_F(MassFlowVariables, ValidityComesFirstAndMakesEveryComparison) {
    Set(u"chan_b", Variant::I2(4));  // the first comparison already decides
    Set(u"fo_scaling_method", Variant::I2(1));
    // The help closes each list to show that the validity is finished before any other attribute
    // is put. The pulse factors read the channel first and then the method twice, the hz factors
    // just the method.
    const std::pair<const char16_t*, std::vector<std::string>> rows[] = {
        {u"mass_flow_hzfreq", {"Validity -1", "Ref fo_scaling_method", "Ref fo_scaling_method", "Validity 0", "Help"}},
        {u"mass_flow_hzrate", {"Validity -1", "Ref fo_scaling_method", "Ref fo_scaling_method", "Validity 0", "Help"}},
        {u"mass_flow_p_u", {"Validity -1", "Ref chan_b", "Ref fo_scaling_method", "Ref fo_scaling_method", "Validity 0", "Help"}},
        {u"mass_flow_u_p", {"Validity -1", "Ref chan_b", "Ref fo_scaling_method", "Ref fo_scaling_method", "Validity 0", "Help"}},
    };
    for (const auto& [name, expected] : rows) {
        SCOPED_TRACE(U8(name));
        std::vector<std::string> steps = Steps(Trace(host, name));
        // The smaller of the two lengths keeps the slice within the trace, so a request with too
        // few steps shows up as a difference and not as a read past the end.
        EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + std::min(steps.size(), expected.size())), expected);
    }
}

// The order in which each builder sets its attributes, as its item block lists them.
TEST_F(MassFlowVariables, StepOrderOfEachItemBlock) {
    // A std::string copy of the name, the form in which it is handed to Refs for the expected
    // references.
    const std::string limit = kLimit;
    const auto ladder = Refs(limit, 2);  // the limit is 500: two tests per run
    const auto display = [&](std::string f) { return std::vector<std::string>{"Display " + f}; };
    const auto edit = [&](std::string f) { return std::vector<std::string>{"Edit " + f}; };
    // The 20 entries are copied from the table, which CopiedUnitSteps accounts for, and the
    // post-edit action comes after the handling, where the other variables have already ended.
    const std::vector<std::string> units = Join({{"Help"}, ClassSteps({CLASS_CORRECTION}), {"Label", "TypeCode 4", "Size 1", "Bound 253"},
                                                 CopiedUnitSteps({70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 253}),
                                                 ReadWriteSteps, {"Ref must_send_units", "PostEdit"}});
    // There is no help step here, and the edit format is not put again after the float defaults.
    // That is why the attribute row shows "4.2f" for display and "%G" for editing.
    const std::vector<std::string> analogValue = Join({ClassSteps({CLASS_DYNAMIC, CLASS_ANALOG_OUTPUT}), {"Label"}, FloatSteps, display("4.2f"), ReadWriteSteps});
    const std::vector<std::string> endpoint = Join({{"Help"}, ClassSteps({CLASS_ANALOG_OUTPUT}), {"Label"}, FloatSteps, display("4.2f"), ReadOnlySteps});
    // The unit stands between the classes and the label, whereas the percent ranges below put
    // theirs before the classes. Both end with the same kind of attributes, so the difference is
    // visible in the steps alone.
    const std::vector<std::string> damping = Join({{"Help"}, ClassSteps({CLASS_CORRECTION}), {"Unit s|kt|.b.s.e.", "Label"}, FloatSteps, display("4.2f"), edit("4.2f"), ReadWriteSteps});
    const std::vector<std::string> percent = Join({{"Help", "Unit %"}, ClassSteps({CLASS_CORRECTION, CLASS_DYNAMIC}), {"Label"}, FloatSteps, display("4.2f"), ReadOnlySteps});
    // The ladder appears twice because display and edit format are each decided by a run of their
    // own; the result of the first run is not used again for the second.
    const std::vector<std::string> range = Join({{"Help"}, ClassSteps({CLASS_CORRECTION}), {"Label"}, FloatSteps, ladder, display(".2f"), ladder, edit(".2f"), ReadWriteSteps});
    const std::vector<std::string> sensor = Join({{"Help"}, ClassSteps({CLASS_INPUT}), {"Label"}, FloatSteps, display("8.2f"), ReadOnlySteps});
    // Two references to the method, one for each excluded value. With method 0 neither applies, so
    // the second put is -1.
    const std::vector<std::string> hzValidity = {"Validity -1", "Ref fo_scaling_method", "Ref fo_scaling_method", "Validity -1"};
    // With method 0 the pulse factors are not valid although channel B is the frequency output,
    // hence the 0 at the end after all three reads.
    const std::vector<std::string> puValidity = {"Validity -1", "Ref chan_b", "Ref fo_scaling_method", "Ref fo_scaling_method", "Validity 0"};
    // Two rows show where texts come from: zov_transfer_function refers to its table before "Entry
    // 0", since that text is copied, while alarm_select goes from entry to entry without a
    // reference. serial_number lists its formats twice, the default "%G" and then "8d".
    const std::pair<const char16_t*, std::vector<std::string>> rows[] = {
        {u"mass_flow_digital_units", units},
        {u"mass_flow_digital_value", Join({ClassSteps({CLASS_DYNAMIC, CLASS_INPUT}), {"Label"}, FloatSteps, ladder, display(".2f"), ReadOnlySteps})},
        {u"mass_flow_digital_cutoff", Join({{"Help"}, ClassSteps({CLASS_INPUT}), {"Label"}, FloatSteps, ladder, display(".2f"), ladder, edit(".2f"), ReadWriteSteps})},
        {u"mass_flow_analog_value", analogValue},
        {u"mass_flow_analog_value_1", analogValue},
        {u"mass_flow_analog_upper_limit", endpoint},
        {u"mass_flow_analog_lower_limit", endpoint},
        {u"mass_flow_additional_analog_damping", damping},
        {u"mass_flow_additional_analog_damping_1", damping},
        {u"mass_flow_percent_range", percent},
        {u"mass_flow_percent_range_1", percent},
        {u"alarm_select", Join({{"Help"}, ClassSteps({CLASS_DYNAMIC, CLASS_INPUT}), {"Label", "TypeCode 4", "Size 1", "Bound 253", "Entry 0", "Entry 1", "Entry 251", "Entry 253"}, ReadOnlySteps})},
        {u"zov_transfer_function", Join({ClassSteps({CLASS_CORRECTION}), {"Label", "TypeCode 4", "Size 1", "Bound 0", "Ref transfer_function_code", "Entry 0"}, ReadWriteSteps})},
        {u"analog_units", Join({ClassSteps({CLASS_CORRECTION}), {"Label", "TypeCode 4", "Size 1", "Bound 39", "Entry 39"}, ReadWriteSteps})},
        {u"mass_flow_upper_range_value", range},
        {u"mass_flow_upper_range_value_1", range},
        {u"mass_flow_lower_range_value", range},
        {u"mass_flow_lower_range_value_1", range},
        {u"mass_flow_digital_damping", damping},
        {u"serial_number", Join({{"Help"}, ClassSteps({CLASS_DEVICE}), {"Label", "TypeCode 3", "Size 3", "Display %G", "Edit %G", "Display 8d", "Edit 8d"}, ReadWriteSteps})},
        {u"mass_flow_upper_sensor_limit", sensor},
        {u"mass_flow_lower_sensor_limit", sensor},
        {u"mass_flow_minimum_span", sensor},
        {u"mass_flow_hzfreq", Join({hzValidity, {"Help"}, ClassSteps({CLASS_FREQUENCY}), {"Unit Hz|kt|.b.Hz.e.", "Label"}, FloatSteps, display("8.2f"), edit("8.2f"), ReadWriteSteps})},
        {u"mass_flow_hzrate", Join({hzValidity, {"Help"}, ClassSteps({CLASS_FREQUENCY}), {"Label"}, FloatSteps, ladder, display(".2f"), ladder, edit(".2f"), ReadWriteSteps})},
        {u"mass_flow_p_u", Join({puValidity, {"Help"}, ClassSteps({CLASS_FREQUENCY}), {"Unit ", "Label"}, FloatSteps, display("8.3f"), edit("8.3f"), ReadWriteSteps})},
        {u"mass_flow_u_p", Join({puValidity, {"Help"}, ClassSteps({CLASS_FREQUENCY}), {"Unit ", "Label"}, FloatSteps, display("8.6f"), edit("8.6f"), ReadWriteSteps})},
    };
    for (const auto& [name, expected] : rows) {
        SCOPED_TRACE(U8(name));
        EXPECT_EQ(Steps(Trace(host, name)), expected);
    }
}

// Follows one float variable call by call. The new type is given to the variable while still empty
// and then filled through the variable, with a get before each put; nothing is set on the object
// that was created first.
TEST_F(MassFlowVariables, FloatTypeStepThenOwnFormatsOnTheTypeReadAnew) {
    std::vector<std::string> trace = Trace(host, u"mass_flow_digital_damping");
    auto first = std::find(trace.begin(), trace.end(), "new DDVarType");
    ASSERT_NE(first, trace.end());
    // The slice runs from the new type up to the first call of the handling step, so it must
    // contain every call in between. "%G" is put as a default and then replaced by "4.2f", and
    // both puts have to be seen.
    EXPECT_EQ(std::vector<std::string>(first, std::find(first, trace.end(), "IDDVariable.Handling put 0, 0")),
              (std::vector<std::string>{
                  "new DDVarType", "IDDVariable.TypeInfo putref <DDVarType>",
                  "IDDVariable.TypeInfo get", "IDDVarType.TypeCode put 0",
                  "IDDVariable.TypeInfo get", "IDDVarType.ScalingFactor put Integer 1",
                  "IDDVariable.TypeInfo get", "IDDVarType.DisplayFormat put \"%G\"",
                  "IDDVariable.TypeInfo get", "IDDVarType.EditFormat put \"%G\"",
                  "IDDVariable.TypeInfo get", "IDDVarType.ArithmeticOption put 0",
                  "IDDVariable.TypeInfo get", "IDDVarType.DisplayFormat put \"4.2f\"",
                  "IDDVariable.TypeInfo get", "IDDVarType.EditFormat put \"4.2f\"",
              }));
}

// The classes step clears all thirteen classes on the set it read, then reads the set anew for each
// class it puts; the handling step clears write, then read, and puts its own handlings last.
TEST_F(MassFlowVariables, ClassesAndHandlingSteps) {
    struct Case {
        const char16_t* name;
        std::vector<int> classes;
        std::vector<std::string> handling;
    };
    // One variable is read-only and one can be written, and they put their classes in different
    // orders. In both the label follows directly on the classes, which the check on the next call
    // relies on; a variable with its unit in that place would not do.
    const Case cases[] = {
        {u"mass_flow_percent_range", {CLASS_CORRECTION, CLASS_DYNAMIC}, {"IDDVariable.Handling put 1, -1"}},
        {u"mass_flow_analog_value", {CLASS_DYNAMIC, CLASS_ANALOG_OUTPUT}, {"IDDVariable.Handling put 1, -1", "IDDVariable.Handling put 0, -1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(U8(c.name));
        std::vector<std::string> trace = Trace(host, c.name);
        std::vector<std::string> classes = ClassesTrace(c.classes);
        auto first = std::find(trace.begin(), trace.end(), "IDDVariable.ClassSet get");
        // Makes sure that all the class calls and one more are there. If no class set was read,
        // the distance to the end is 0 and the test stops here.
        ASSERT_GE(size_t(trace.end() - first), classes.size() + 1);
        EXPECT_EQ(std::vector<std::string>(first, first + classes.size()), classes);
        // The call right after the expected ones must already be the label, so a further class put
        // at the end would be noticed.
        EXPECT_TRUE(first[classes.size()].starts_with("IDDVariable.Label put")) << first[classes.size()];
        // Index 0 is write and index 1 is read. Both are cleared first, then read is put, and
        // write after it where the variable has it; the read-only case therefore ends with "put 1,
        // -1".
        std::vector<std::string> handling = {"IDDVariable.Handling put 0, 0", "IDDVariable.Handling put 1, 0"};
        handling.insert(handling.end(), c.handling.begin(), c.handling.end());
        ASSERT_GE(trace.size(), handling.size());
        // Neither variable has a post-edit action, so the handling calls are the last of the trace
        // and can be compared from its end.
        EXPECT_EQ(std::vector<std::string>(trace.end() - handling.size(), trace.end()), handling);
    }
}

// Unlike the floats, this variable gets no new type: its type code, size and formats are put on
// the type object it already has.
TEST_F(MassFlowVariables, SerialNumberUsesTheTypeItHas) {
    std::vector<std::string> trace = Trace(host, u"serial_number");
    EXPECT_TRUE(Only(trace, {"new DDVarType", "IDDVariable.TypeInfo putref"}).empty());
    auto first = std::find(trace.begin(), trace.end(), "IDDVarType.TypeCode put 3");
    // The comparison below starts one call earlier, at the get that belongs to this put, so the
    // put may not be the first call.
    ASSERT_NE(first, trace.begin());
    // Eight pairs of get and put make the 16 calls. The size stands between the type code and the
    // scaling factor, a step that the float type does not have, and "8d" replaces the default "%G"
    // in both formats.
    EXPECT_EQ(std::vector<std::string>(first - 1, first + 15),
              (std::vector<std::string>{
                  "IDDVariable.TypeInfo get", "IDDVarType.TypeCode put 3",
                  "IDDVariable.TypeInfo get", "IDDVarType.Size put 3",
                  "IDDVariable.TypeInfo get", "IDDVarType.ScalingFactor put Integer 1",
                  "IDDVariable.TypeInfo get", "IDDVarType.DisplayFormat put \"%G\"",
                  "IDDVariable.TypeInfo get", "IDDVarType.EditFormat put \"%G\"",
                  "IDDVariable.TypeInfo get", "IDDVarType.ArithmeticOption put 0",
                  "IDDVariable.TypeInfo get", "IDDVarType.DisplayFormat put \"8d\"",
                  "IDDVariable.TypeInfo get", "IDDVarType.EditFormat put \"8d\"",
              }));
}

// The pairs are compared with each other, not with a fixed list, so this holds for the calls
// themselves, beyond the steps that StepOrderOfEachItemBlock names.
TEST_F(MassFlowVariables, TwinsMakeTheCallsOfTheirPlainForms) {
    ExpectTwinsAlike(host, {{u"mass_flow_analog_value", u"mass_flow_analog_value_1"},
                            {u"mass_flow_additional_analog_damping", u"mass_flow_additional_analog_damping_1"},
                            {u"mass_flow_percent_range", u"mass_flow_percent_range_1"},
                            {u"mass_flow_upper_range_value", u"mass_flow_upper_range_value_1"},
                            {u"mass_flow_lower_range_value", u"mass_flow_lower_range_value_1"}});
}

// The six names cover different ways of building: copied entries with an action, the ladder, a
// single copied entry, the type that is already there, and a validity with and without the ladder.
TEST_F(MassFlowVariables, AskingTwiceGivesTheSameObject) {
    ExpectAskingTwiceAlike(host, {u"mass_flow_digital_units", u"mass_flow_digital_cutoff", u"zov_transfer_function",
                                  u"serial_number", u"mass_flow_hzrate", u"mass_flow_p_u"});
}

// Builds one variable twice under different values, choosing mass_flow_hzrate because both its
// formats and its validity depend on other items. A result kept from the first request would show
// up in each of the checks at the end.
TEST_F(MassFlowVariables, FormatsAndValidityFollowTheValuesOfTheirRequest) {
    // 5000 is above 1000 and gives ".1f"; method 1 is one of the two that exclude this factor,
    // hence validity 0.
    Set(kLimit16, Variant::I4(5000));
    Set(u"fo_scaling_method", Variant::I2(1));
    nlohmann::json before = Build(host, u"mass_flow_hzrate");
    EXPECT_EQ(before["TypeInfo"]["DisplayFormat"], ".1f");
    EXPECT_EQ(before["Validity"], 0);
    // 0.5 passes none of the ladder's tests and gives ".5f", and method 0 makes the factor valid
    // again, so format and validity both move between the two requests.
    Set(kLimit16, Variant::R8(0.5));
    Set(u"fo_scaling_method", Variant::I2(0));
    nlohmann::json after = Build(host, u"mass_flow_hzrate");
    EXPECT_EQ(after["TypeInfo"]["DisplayFormat"], ".5f");
    EXPECT_EQ(after["TypeInfo"]["EditFormat"], ".5f");
    EXPECT_EQ(after["Validity"], -1);
}

// This test does without the fixture because it counts objects: a fixture's host would still exist
// when the body ends, whereas this one is destroyed at the end of the inner block.
TEST(MassFlowFaults, EveryFailingCallEndsTheRequestWithItsError) {
    // Taken before the host exists, so that whatever the host creates has to be gone again for the
    // totals to agree.
    const long baseline = LedgerTotal();
    {
        Host host(Host::DefaultLibraryPath());
        PrepareFamilyHost(host);
        // With 5 the ladder needs all four tests, since 5 is above 1 but not above 10. Each of
        // these reads is therefore part of a request that can be made to fail.
        SetCurrent(host, kLimit16, Variant::I2(5));
        SetCurrent(host, u"chan_b", Variant::I2(1));
        SetCurrent(host, u"fo_scaling_method", Variant::I2(1));
        // The "_1" forms are left out, since TwinsMakeTheCallsOfTheirPlainForms holds their calls
        // equal. The two remaining sensor limits and the lower analog limit take the same steps as
        // mass_flow_minimum_span and the upper analog limit.
        ExpectEveryFailureReachesTheFrame(
            host, {u"mass_flow_digital_units", u"mass_flow_digital_value", u"mass_flow_digital_cutoff", u"mass_flow_analog_value",
                   u"mass_flow_analog_upper_limit", u"mass_flow_additional_analog_damping", u"mass_flow_percent_range",
                   u"alarm_select", u"zov_transfer_function", u"analog_units", u"mass_flow_upper_range_value",
                   u"mass_flow_digital_damping", u"serial_number", u"mass_flow_minimum_span", u"mass_flow_hzfreq",
                   u"mass_flow_hzrate", u"mass_flow_p_u", u"mass_flow_u_p"});
    }
    // Outside the block, after the host's destruction. A reference that is not released on one of
    // the failing paths would leave the total above the baseline.
    EXPECT_EQ(LedgerTotal(), baseline) << "objects leaked";
}

// Shows what a failure in the middle leaves behind: the first put of the validity stays, because
// the request ends before the second. A variable whose inputs cannot be read therefore counts as
// valid, although its request reports the error.
TEST_F(MassFlowVariables, AFailedReadLeavesTheFirstValidityPut) {
    Entry& e = *host.FindEntry(u"mass_flow_u_p", ITEM_VARIABLE);
    ComPtr<IDDVariable> variable = e.object.as<IDDVariable>();
    // Starts from False so that a -1 at the end can come from the request alone.
    Check(variable->put_Validity(VARIANT_FALSE));
    std::vector<std::string> trace = Trace(host, u"mass_flow_u_p");
    // The undisturbed run gives the place of the first resolve, which for this variable belongs to
    // the read of chan_b. The search counts from 0 and FailAt is given the number counted from 1,
    // hence the added 1.
    const long resolve = long(std::find(trace.begin(), trace.end(), "IDDKernel.ResolveVariable call <DDItemRef>") - trace.begin()) + 1;
    // The traced request has put validities of its own, so the starting value is put back before
    // the failing run.
    Check(variable->put_Validity(VARIANT_FALSE));
    Recorder::Get().FailAt(resolve, {E_ACCESSDENIED, u"FaultSource", u"no variable"});
    EXPECT_THROW(host.Compute(e), ComError);
    // The fault is removed before the object is dumped, so that the check reads the state
    // undisturbed.
    Recorder::Get().ClearFault();
    // A completed request would have left 0, because method 0 excludes this factor; -1 shows that
    // the second put was not reached.
    EXPECT_EQ(host.Dump(e)["attributes"]["Validity"], -1);
}

// Uses a host of its own because it replaces the whole unit table. Entries are copied one after
// another in ascending order, so a gap at 80 ends the request with the earlier ones already
// stored.
TEST_F(MassFlowVariables, MissingUnitEntryEndsTheRequestKeepingEarlierEntries) {
    Host other(Host::DefaultLibraryPath());
    other.RegisterAll();
    std::vector<TableEntry> units;
    // All the codes from 1 to 255 are supplied except 80, so no other missing code can be the
    // cause of the failure.
    for (int code = 1; code <= 255; ++code)
        if (code != 80) units.push_back({code, UnitText(code), u""});
    StandInTable(other, u"units_code", units);
    Entry& e = *other.FindEntry(u"mass_flow_digital_units", ITEM_VARIABLE);
    try {
        other.Compute(e);
        // Reached just when no error came; without it the test would pass silently on a request
        // that succeeds.
        ADD_FAILURE() << "the request must fail";
    } catch (const ComError& err) {
        EXPECT_EQ(err.Info().number, CTL_E_OBJECTNOTSET);
    }
    nlohmann::json a = other.Dump(e)["attributes"];
    // The codes 70 to 79 were stored before 80 was looked up, which makes ten; nothing is taken
    // back on failure.
    EXPECT_EQ(Indexed(a["TypeInfo"]["EnumEntry"]).size(), 10u) << "70 to 79 stay";
    // The action is put last of all, so a request that ends among the entries does not get to it.
    EXPECT_FALSE(a.contains("PostEditActions"));
}

// A text that cannot be read as a number makes the ladder's first comparison fail with a type
// mismatch. This sets it apart from an empty limit and from NaN, which can be compared and lead to
// ".5f".
TEST_F(MassFlowVariables, ALimitThatIsNoNumberEndsTheRequest) {
    Set(kLimit16, Variant::Str(BStr(u"not a number")));
    Entry& e = *host.FindEntry(u"mass_flow_upper_range_value", ITEM_VARIABLE);
    try {
        host.Compute(e);
        ADD_FAILURE() << "the request must fail";
    } catch (const ComError& err) {
        EXPECT_EQ(err.Info().number, CTL_E_TYPEMISMATCH);
    }
    nlohmann::json t = host.Dump(e)["attributes"]["TypeInfo"];
    // The float defaults are put before the ladder starts, so "%G" is already there when the
    // comparison fails, and no format of the ladder replaces it.
    EXPECT_EQ(t["DisplayFormat"], "%G") << "the float defaults stay";
}

}  // namespace
}  // namespace mass_flow_variables_test
}  // namespace qz::items_test
