// The density, volume flow, totalizer, pressure, drive gain and external temperature variables as
// the frame receives them: attributes, unit lists, format ladders on each quantity's own limit,
// validity of the frequency-output factors, step order, twins, repeated and failing requests.
#include <gtest/gtest.h>

#include "tests/items/process_variable_test_support.h"

namespace qz::items_test {
namespace family_variables_test {
namespace {

// Requests one device variable at a time from a recording host and compares the attributes it
// leaves, and the calls it made, with literal tables. The fixture first pins three sensor limits
// and the scaling method, because display formats and the validity of the frequency factors are
// computed from them; a test that needs other values overwrites them before it asks. Attribute
// checks read the dumped JSON, while step checks filter the call trace and compare it in order.
// The last two tests build a host of their own, one to use a unit table with gaps, the other to
// count objects over the host's whole life.
const std::u16string UnitHelpWithJapanese = u"Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor Limit.|fr|Unité de variable d'instrument- Unité physique à afficher avec la représentation numérique, l'étendue de mesure réglée minimum, la valeur haute d'échelle, la valeur basse d'échelle, le maxi de gamme et le mini de gamme.|de|Einheit Variable Feldgerät- Physikal.Einheit angezeigt mit dem digitalen Wert für min.Meßspanne, Meßende, Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze.|kt|fwi-rudodebaisu bariaburu tanni - tanniha dezitaruti, saisyousupann, .b.Upper .e.rennziti, .b.Lower .e.rennziti, .b.Lower .e.sennsa-rimiltuto, .b.Upper .e.sennsa-rimiltutono hyouzini siyousaremasu.";
// The help and label constants are expected values, so their wording, spacing and language order
// count as they stand. The order differs between texts: this one has fr before de, the volume
// cutoff below has de before fr. Tidying one changes what the test demands.
const std::u16string DensCutoffHelp = u"The density below which the density indicates zero.|fr|Masse volumique en dessous de laquelle le transmetteur indique une masse volumique de 0.|de|Unterhalb dieses Dichtegrenzwerts wird der Durchfluss als null angezeigt und die Zähler stoppen.";
const std::u16string VolCutoffHelp = u"The volume flow rate below which the frequency/pulse output indicates zero flow, and below which totalizers stop counting. Cutoffs can also be configured for the mA output(s) (the AO cutoffs). An AO cutoff is active only if the process variable assigned to the output is mass flow or volume flow.|de|Der Volumendurchfluss unterhalb dessen der Frequenz-/Impulsausgang Null Durchfluss anzeigt und die Zähler nicht mehr zählen. Abschaltungen können ebenso für die mA Ausgänge konfiguriert werden (AO Abschaltungen). Eine AO Abschaltung ist nur aktiv, wenn die dem Ausgang zugeordnete Prozessvariable der Masse- oder Volumendurchfluss ist.|fr|Débit volumique en dessous duquel  la sortie impulsions indique un débit nul et les totalisateurs arrêtent de cumuler. Une coupure bas débit peut aussi être configurée sur les sorties analogiques. Le seuil de coupure de la sortie mA n'est actif que si la grandeur affectée à la sortie est le débit massique ou volumique.";
// Used by the plain row and by its _1 twin, so both forms are held to the same text; the same goes
// for the percent and range value labels of density and volume flow below.
const std::u16string DensAnalogValueLabel = u"Dens anlog valu|fr|Val ana m vol|de|An.wert Dichte|kt|mitudo anarogusyuturyokuti";
const std::u16string DensPercentLabel = u"Dens % rnge|fr|% éch m vol|de|Dichte % Meßsp.|kt|mitudo % rennzi";
const std::u16string DensUrvLabel = u"Dens URV|fr|VHE masse vol|de|Meßende Dichte|kt|mitudo .b.URV.e.";
const std::u16string DensLrvLabel = u"Dens LRV|fr|VBE masse vol|de|Meßanfang Dichte|kt|mitudo .b.LRV.e.";
const std::u16string VolAnalogValueLabel = u"Vol flo anlog valu|fr|Val ana débit vol|de|Analogwert Vol.|kt|taiseki ryuuryou anarogusyuturyokuti";
const std::u16string VolPercentLabel = u"Vol flo % rnge|fr|% éch déb vol|de|% Meßspanne Vol.|kt|taiseki ryuuryou % rennzi";
const std::u16string VolUrvLabel = u"Vol flo URV|fr|VHE déb vol|de|Meßende Vol.fluß|kt|taiseki ryuuryou .b.URV.e.";
const std::u16string VolLrvLabel = u"Vol flo LRV|fr|VBE déb vol|de|Meßanf.Vol.fluß|kt|taiseki ryuuryou .b.LRV.e.";
// The short labels name no quantity, which lets the pressure rows and the drive gain rows share
// them. A change here moves the expectation for both families.
const std::u16string ShortAnalogLabel = u"AO|fr|AO|de|Analogausgang|kt|.b.AO.e.";
const std::u16string ShortPercentLabel = u"% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi";
const std::u16string ShortUrvLabel = u"URV|fr|VHE|de|Meßende|kt|.b.URV.e.";
const std::u16string ShortLrvLabel = u"LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e.";
const std::u16string ShortUslLabel = u"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e.";
const std::u16string ShortLslLabel = u"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e.";
const std::u16string ShortSpanLabel = u"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann";
const std::u16string Hertz = u"Hz|kt|.b.Hz.e.";

// The limits that steer the format ladders. The fixture, the ladder test and the fault test all
// refer to them through these constants, so a limit is set and looked for in the trace under one
// spelling.
constexpr const char16_t* kDensLimit = u"dens_upper_sensor_limit";
constexpr const char16_t* kVolLimit = u"vol_flow_upper_sensor_limit";
constexpr const char16_t* kMassLimit = u"mass_flow_upper_sensor_limit";

// Limits in the hundreds for mass flow and density, in the thousands for volume flow; the
// frequency output scaled as frequency equals flow.
class FamilyVariables : public FamilyTest {
protected:
    // The base class must be set up first, because the lines after it already use its host. Tests
    // may overwrite any value set here, since the fixture is built anew for each test.
    void SetUp() override {
        FamilyTest::SetUp();
        // The flag is set by hand, without a request having been made for these two items, and
        // before their values are stored below.
        for (const char16_t* name : {kDensLimit, kVolLimit}) host.FindEntry(name, ITEM_VARIABLE)->computed = true;
        // These values decide the formats in the attribute table. Density 500 lies above 100 but
        // not above 1000, which gives .3f on the density ladder; volume flow 5000 lies above 1000
        // and gives .1f; mass flow 500 gives .2f on the flow ladder, seen in the mass total and
        // mass inventory rows.
        Set(kDensLimit, Variant::I2(500));
        Set(kVolLimit, Variant::I4(5000));
        Set(kMassLimit, Variant::I2(500));
        // With method 0 the Hz factor and the rate factor are valid and the two pulse factors are
        // not. The step order test relies on this value without setting it again.
        Set(u"fo_scaling_method", Variant::I2(0));
    }
};

// Compares the final attributes of each variable with one table row, under the limits from SetUp.
// It says nothing about how the values came about; the ladder, validity and step order tests cover
// that.
TEST_F(FamilyVariables, AttributesOfEachVariable) {
    // Short names keep each row on one line. After name, help, label and classes come the writable
    // flag, the type, the size, the display format, the edit format and the unit. The unit lists
    // are the enumerated rows: they have size 1 and no formats.
    const int F = TYPE_FLOAT, E = TYPE_ENUMERATED;
    const int IN = CLASS_INPUT, CO = CLASS_CORRECTION, AO = CLASS_ANALOG_OUTPUT, DY = CLASS_DYNAMIC, FR = CLASS_FREQUENCY;
    // Marks a help or a unit that the item does not put at all. The external temperature, for
    // example, has neither, and its row in the step order test shows no Help and no Unit step.
    const std::optional<std::u16string> none;
    // An edit format of %G belongs to rows that put only a display format. Being writable does not
    // change that: drive_analog_value is writable, yet its steps further down hold a Display and
    // no Edit, so its edit format stays %G.
    const VariableRow rows[] = {
        {u"dens_digital_units", UnitHelp, u"Dens unit|fr|Unité m vol|de|Einheit Dichte|kt|mitudo tanni", {CO}, true, E, 1, "", "", none},
        {u"dens_digital_value", none, u"Dens|fr|Masse volumique|de|Dichte", {IN, DY}, false, F, 0, ".3f", "%G", none},
        {u"dens_digital_cutoff", DensCutoffHelp, u"Dens Cutoff|fr|Seuil coup. Mvol|de|Dichteabbruch", {IN}, true, F, 0, ".3f", ".3f", none},
        {u"dens_analog_value", none, DensAnalogValueLabel, {AO, DY}, true, F, 0, "4.2f", "%G", none},
        {u"dens_analog_upper_limit", AnalogUpperLimitHelp, AnalogUpperLimitLabel, {AO}, false, F, 0, "4.2f", "%G", none},
        {u"dens_analog_lower_limit", AnalogLowerLimitHelp, AnalogLowerLimitLabel, {AO}, false, F, 0, "4.2f", "%G", none},
        {u"dens_additional_analog_damping", AddedDampingHelp, AddedDampingLabel, {CO}, true, F, 0, "4.2f", "4.2f", Seconds},
        {u"dens_percent_range", PercentRangeHelp, DensPercentLabel, {CO, DY}, false, F, 0, "4.2f", "%G", u"%"},
        {u"dens_upper_range_value", UpperRangeValueHelp, DensUrvLabel, {CO}, true, F, 0, ".3f", ".3f", none},
        {u"dens_lower_range_value", LowerRangeValueHelp, DensLrvLabel, {CO}, true, F, 0, ".3f", ".3f", none},
        {u"dens_analog_value_1", none, DensAnalogValueLabel, {AO, DY}, true, F, 0, "4.2f", "%G", none},
        {u"dens_additional_analog_damping_1", AddedDampingHelp, AddedDampingLabel, {CO}, true, F, 0, "4.2f", "4.2f", Seconds},
        {u"dens_percent_range_1", PercentRangeHelp, DensPercentLabel, {CO, DY}, false, F, 0, "4.2f", "%G", u"%"},
        {u"dens_upper_range_value_1", UpperRangeValueHelp, DensUrvLabel, {CO}, true, F, 0, ".3f", ".3f", none},
        {u"dens_lower_range_value_1", LowerRangeValueHelp, DensLrvLabel, {CO}, true, F, 0, ".3f", ".3f", none},
        {u"dens_upper_sensor_limit", UpperSensorLimitHelp, u"Dens URL|fr|LHE masse vol|de|Max.Meßsp.Dichte|kt|mitudo .b.URL.e.", {IN}, false, F, 0, "8.2f", "%G", none},
        {u"dens_digital_damping", DampingHelp, u"Dens damp|fr|Amort masse vol|de|Dämpfgsw.Dichte|kt|mitudo dannpinngu", {CO}, true, F, 0, "4.2f", "4.2f", Seconds},
        {u"dens_lower_sensor_limit", LowerSensorLimitHelp, u"Dens LRL|fr|LBE masse vol|de|Min.Meßsp.Dichte|kt|mitudo .b.LRL.e.", {IN}, false, F, 0, "8.2f", "%G", none},
        {u"dens_minimum_span", MinimumSpanHelp, u"Dens min span|fr|EMR mini masse vol|de|Min.Meßsp.Dichte|kt|mitudo saisyou supann", {IN}, false, F, 0, "8.2f", "%G", none},
        {u"mtot_digital_units", UnitHelp, u"Mass totl unit|fr|Unité total masse|de|Einh.Masse total|kt|situryou to-taru tanni", {CO}, false, E, 1, "", "", none},
        {u"mtot_digital_value", none, u"Mass totl|fr|Total en masse|de|Masse total|kt|situryou to-taru", {IN, DY}, false, F, 0, ".2f", "%G", none},
        {u"minv_digital_value", none, u"Mass inventory|fr|Total gén en masse|de|Ges.zählg.Masse|kt|situryou innbenntori-", {IN, DY}, false, F, 0, ".2f", "%G", none},
        {u"vol_flow_digital_units", UnitHelp, u"Vol flo unit|fr|Unité débit vol|de|Einh.Volumenfluß|kt|taiseki ryuuryou tanni", {CO}, true, E, 1, "", "", none},
        {u"vol_flow_digital_value", none, u"Vol flo|fr|Débit volumique|de|Volumenfluß", {IN, DY}, false, F, 0, ".1f", "%G", none},
        {u"vol_flow_digital_cutoff", VolCutoffHelp, u"Vol flo cutoff|fr|Coupure débit vol|de|Schleichm. Vol.|kt|taiseki ryuuryou kaltutoohu", {IN}, true, F, 0, ".1f", ".1f", none},
        {u"vol_flow_analog_value", none, VolAnalogValueLabel, {AO, DY}, true, F, 0, "4.2f", "%G", none},
        {u"vol_flow_analog_upper_limit", AnalogUpperLimitHelp, AnalogUpperLimitLabel, {AO}, false, F, 0, "4.2f", "%G", none},
        {u"vol_flow_analog_lower_limit", AnalogLowerLimitHelp, AnalogLowerLimitLabel, {AO}, false, F, 0, "4.2f", "%G", none},
        {u"vol_flow_additional_analog_damping", AddedDampingHelp, AddedDampingLabel, {CO}, true, F, 0, "4.2f", "4.2f", Seconds},
        {u"vol_flow_percent_range", PercentRangeHelp, VolPercentLabel, {CO, DY}, false, F, 0, "4.2f", "%G", u"%"},
        {u"vol_flow_upper_range_value", UpperRangeValueHelp, VolUrvLabel, {CO}, true, F, 0, ".1f", ".1f", none},
        {u"vol_flow_lower_range_value", LowerRangeValueHelp, VolLrvLabel, {CO}, true, F, 0, ".1f", ".1f", none},
        {u"vol_flow_analog_value_1", none, VolAnalogValueLabel, {AO, DY}, true, F, 0, "4.2f", "%G", none},
        {u"vol_flow_additional_analog_damping_1", AddedDampingHelp, AddedDampingLabel, {CO}, true, F, 0, "4.2f", "4.2f", Seconds},
        {u"vol_flow_percent_range_1", PercentRangeHelp, VolPercentLabel, {CO, DY}, false, F, 0, "4.2f", "%G", u"%"},
        {u"vol_flow_upper_range_value_1", UpperRangeValueHelp, VolUrvLabel, {CO}, true, F, 0, ".1f", ".1f", none},
        {u"vol_flow_lower_range_value_1", LowerRangeValueHelp, VolLrvLabel, {CO}, true, F, 0, ".1f", ".1f", none},
        {u"vol_flow_upper_sensor_limit", UpperSensorLimitHelp, u"Vol flo URL|fr|LHE déb vol|de|Max.Meßsp.Vol.fl|kt|taiseki ryuuryou .b.URL.e.", {IN}, false, F, 0, "10.4f", "%G", none},
        {u"vol_flow_lower_sensor_limit", LowerSensorLimitHelp, u"Vol flo LRL|fr|LBE déb vol|de|Min.Meßsp.Vol.fl|kt|taiseki ryuuryou .b.LRL.e.", {IN}, false, F, 0, "10.4f", "%G", none},
        {u"vol_flow_minimum_span", MinimumSpanHelp, u"Vol flo min span|fr|EMR mini déb vol|de|Min.Meßsp.Vol.fl|kt|taiseki ryuuryou saisyou supann", {IN}, false, F, 0, "10.4f", "%G", none},
        {u"vol_flow_hzfreq", u"The number of cycles, in Hertz, that equal a proportional flow rate represented by the frequency/pulse output.|de|Frequenz in Hz, die einer bestimmten Durchlußrate entspricht.|fr|Fréquence, en Hz, qui représente un débit donné sur la sortie impulsions.", u"Freq factr|fr|Facteur fréq|de|Frequenzfaktor|kt|syuuhasuu fwakuta-", {FR}, true, F, 0, "8.2f", "8.2f", Hertz},
        {u"vol_flow_hzrate", u"The flow rate that equals a set frequency if the frequency output represents mass or volume flow; or the mass or volume total that equals a set number of pulses if the frequency output represents mass or volume total.|de|Die Frequenz, welche der Volumen-/Massedurchflußrate entspricht oder die Anzahl der Impulse bezogen auf Volumen- oder Masseeinheit.|fr|Débit correspondant à une fréquence donnée si la sortie impulsions représente un débit massique ou volumique; ou total en masse ou en volume correspondant à un nombre d'impulsions donné si la sortie impulsions représente un total partiel en masse ou en volume.", u"Rate factr|fr|Facteur débit|de|Fakt.Durchfl.rate|kt|re-to fwakuta-", {FR}, true, F, 0, ".1f", ".1f", none},
        {u"vol_flow_p_u", u"This parameter allows you to scale the frequency output in terms of the number of pulses per unit of flow.|de|Dieser Parameter ermöglicht die Skalierung des Frequenzausgangs in Pulse pro Durchfluss.|fr|Paramètre de réglage de la sortie impulsions permettant de spécifier le nombre d'impulsions par unité de débit.", u"Pulses/Unit|de|Impulse/Einheit|fr|Nb impuls/unité", {FR}, true, F, 0, "8.3f", "8.3f", u""},
        {u"vol_flow_u_p", u"This parameter allows you to scale the frequency output in terms of the number of units of flow required to generate one pulse.|de|Dieser Parameter ermöglicht die Skalierung des Frequenzausgangs in Durchfluss pro einem Impuls.|fr|Paramètre de réglage de la sortie impulsions permettant de spécifier le poids d'impulsions.", u"Units/Pulse|de|Einheiten/Puls|fr|Poids d'impulsion", {FR}, true, F, 0, "8.6f", "8.6f", u""},
        {u"vtot_digital_units", UnitHelp, u"Vol flo totl unit|fr|Unité total en vol|de|Volumen total|kt|taiseki ryuuryou to-taru tanni", {CO}, false, E, 1, "", "", none},
        {u"vtot_digital_value", none, u"Vol totl|fr|Total en vol|de|Ges.Volumenfluß|kt|taiseki to-taru", {IN, DY}, false, F, 0, ".1f", "%G", none},
        {u"vinv_digital_value", none, u"Vol inventory|fr|Total gén en vol|de|Ges.zähl.Volumen|kt|taiseki innbenntori-", {IN, DY}, false, F, 0, ".1f", "%G", none},
        {u"pres_digital_units", UnitHelpWithJapanese, u"Pressure unit|fr|Unité pression|de|Einheit Druck|kt|aturyoku tanni", {CO}, true, E, 1, "", "", none},
        {u"pres_digital_value", none, u"Pressure|de|Druck|fr|Pression", {IN, DY}, false, F, 0, ".2f", "%G", none},
        {u"pres_analog_value", none, ShortAnalogLabel, {AO, DY}, true, F, 0, "4.2f", "%G", none},
        {u"pres_analog_upper_limit", AnalogUpperLimitHelp, AnalogUpperLimitLabel, {AO}, false, F, 0, "4.2f", "%G", none},
        {u"pres_analog_lower_limit", AnalogLowerLimitHelp, AnalogLowerLimitLabel, {AO}, false, F, 0, "4.2f", "%G", none},
        {u"pres_percent_range", PercentRangeHelp, ShortPercentLabel, {CO, DY}, false, F, 0, "4.2f", "%G", u"%"},
        {u"pres_upper_range_value", UpperRangeValueHelp, ShortUrvLabel, {CO}, true, F, 0, ".2f", ".2f", none},
        {u"pres_lower_range_value", LowerRangeValueHelp, ShortLrvLabel, {CO}, true, F, 0, ".2f", ".2f", none},
        {u"pres_analog_value_1", none, ShortAnalogLabel, {AO, DY}, true, F, 0, "4.2f", "%G", none},
        {u"pres_percent_range_1", PercentRangeHelp, ShortPercentLabel, {CO, DY}, false, F, 0, "4.2f", "%G", u"%"},
        {u"pres_upper_range_value_1", UpperRangeValueHelp, ShortUrvLabel, {CO}, true, F, 0, ".2f", ".2f", none},
        {u"pres_lower_range_value_1", LowerRangeValueHelp, ShortLrvLabel, {CO}, true, F, 0, ".2f", ".2f", none},
        {u"pres_upper_sensor_limit", UpperSensorLimitHelp, ShortUslLabel, {IN}, false, F, 0, "8.2f", "%G", none},
        {u"pres_lower_sensor_limit", LowerSensorLimitHelp, ShortLslLabel, {IN}, false, F, 0, "8.2f", "%G", none},
        {u"pres_minimum_span", MinimumSpanHelp, ShortSpanLabel, {IN}, false, F, 0, "8.2f", "%G", none},
        {u"drive_digital_units", UnitHelpWithJapanese, u"Drive unit|de|Spulenwert Einheit|fr|Unité excitation", {CO}, false, E, 1, "", "", none},
        {u"drive_digital_value", none, u"Drive Gain|de|Antrieb|fr|Tension d'excitation", {IN, DY}, false, F, 0, "6.2f", "%G", none},
        {u"drive_analog_value", none, ShortAnalogLabel, {AO, DY}, true, F, 0, "6.2f", "%G", none},
        {u"drive_analog_upper_limit", AnalogUpperLimitHelp, AnalogUpperLimitLabel, {AO}, false, F, 0, "6.2f", "%G", none},
        {u"drive_analog_lower_limit", AnalogLowerLimitHelp, AnalogLowerLimitLabel, {AO}, false, F, 0, "6.2f", "%G", none},
        {u"drive_percent_range", PercentRangeHelp, ShortPercentLabel, {CO, DY}, false, F, 0, "6.2f", "%G", u"%"},
        {u"drive_upper_range_value", UpperRangeValueHelp, ShortUrvLabel, {CO}, true, F, 0, "6.2f", "6.2f", none},
        {u"drive_lower_range_value", LowerRangeValueHelp, ShortLrvLabel, {CO}, true, F, 0, "6.2f", "6.2f", none},
        {u"drive_analog_value_1", none, ShortAnalogLabel, {AO, DY}, true, F, 0, "6.2f", "%G", none},
        {u"drive_percent_range_1", PercentRangeHelp, ShortPercentLabel, {CO, DY}, false, F, 0, "6.2f", "%G", u"%"},
        {u"drive_upper_range_value_1", UpperRangeValueHelp, ShortUrvLabel, {CO}, true, F, 0, "6.2f", "6.2f", none},
        {u"drive_lower_range_value_1", LowerRangeValueHelp, ShortLrvLabel, {CO}, true, F, 0, "6.2f", "6.2f", none},
        {u"drive_upper_sensor_limit", UpperSensorLimitHelp, ShortUslLabel, {IN}, false, F, 0, "8.2f", "%G", none},
        {u"drive_lower_sensor_limit", LowerSensorLimitHelp, ShortLslLabel, {IN}, false, F, 0, "8.2f", "%G", none},
        {u"drive_minimum_span", MinimumSpanHelp, ShortSpanLabel, {IN}, false, F, 0, "8.2f", "%G", none},
        {u"ext_temp_digital_value", none, u"External Temperature|fr|Température externe|de|Externe Temperatur", {IN, DY}, false, F, 0, ".1f", "%G", none},
    };
    // The other three unit lists, mass total, volume total and drive gain, are read-only and must
    // not name the action. Holding views makes the lookup compare the text of the names.
    const std::set<std::u16string_view> withPostEdit = {u"dens_digital_units", u"vol_flow_digital_units", u"pres_digital_units"};
    for (const VariableRow& row : rows) {
        SCOPED_TRACE(U8(row.name));
        // Has to come before the request, because the checks below must see what the request
        // itself leaves in the entry.
        Dirty(row.name);
        nlohmann::json a = Build(host, row.name);
        ExpectRow(a, row);
        // The comparison works both ways: a missing Validity fails for the four frequency factors,
        // and a stray one fails for every other row. Only the presence is tested here. Under
        // method 0 the pulse factors carry a Validity too, with the value 0, which the validity
        // test below checks.
        EXPECT_EQ(a.contains("Validity"), std::u16string_view(row.name).starts_with(u"vol_flow_") &&
                                              (row.classes == std::vector<int>{FR}))
            << "only the frequency-output factors put a validity";
        EXPECT_EQ(a.contains("PostEditActions"), withPostEdit.contains(row.name)) << "only writable units name a post-edit action";
    }
}

// Each unit list in storing order: a number is copied from units_code as the table holds it now,
// a text is the list's own; the table's help never comes along.
struct UnitListRow {
    // The item whose unit list is requested.
    const char16_t* name;
    // The highest code in the list, not the number of entries: the density list has 11 entries and
    // the bound 104, the drive list has one entry and the bound 57.
    int upperBound;
    // Code and own text, in the order the entries are stored. A pair without a text stands for an
    // entry whose description is copied from units_code.
    std::vector<std::pair<int, std::u16string>> entries;
};

// Copied descriptions are compared with what the table holds at run time and not with literals, so
// a changed unit text in the library does not break this test. Only codes, order and the lists'
// own texts are fixed here.
TEST_F(FamilyVariables, UnitListsCopyTheUnitTable) {
    // Turns bare codes into pairs without a text, which the loop below takes as the sign to look
    // the description up in the table.
    auto copied = [](std::initializer_list<int> codes) {
        std::vector<std::pair<int, std::u16string>> out;
        for (int c : codes) out.emplace_back(c, u"");
        return out;
    };
    // Takes the first list by value and appends to that copy, so the caller's list stays as it
    // was. The order of the arguments is the storing order, which is how code 145 gets between 14
    // and 237 in the pressure list.
    auto join = [](std::vector<std::pair<int, std::u16string>> a, const std::vector<std::pair<int, std::u16string>>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The order is significant and often not numeric: volume flow starts 26, 15, 130 and volume
    // total has 112 before 46. Sorting a list here would make the position by position comparison
    // fail.
    const UnitListRow rows[] = {
        {u"dens_digital_units", 104, join({{90, u"SGU|fr|DENS"}}, copied({91, 92, 93, 94, 95, 96, 97, 98, 99, 104}))},
        {u"mtot_digital_units", 253, copied({60, 61, 62, 63, 64, 65, 253})},
        {u"vol_flow_digital_units", 253, copied({26, 15, 130, 27, 28, 131, 19, 29, 22, 16, 136, 235, 23, 24, 17, 138, 25, 137, 18, 30, 31, 132, 133, 134, 135, 253})},
        {u"vtot_digital_units", 253, copied({40, 41, 42, 43, 112, 46, 110, 111, 113, 124, 166, 167, 168, 253})},
        {u"pres_digital_units", 239, join(join(copied({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}), {{145, u"inH2O @60DegF|de|inH2O bei 60 DegF|fr|pouce H20 à 60°F"}}), copied({237, 238, 239}))},
        {u"drive_digital_units", 57, copied({57})},
    };
    // Guards the empty help check in the loop. Code 26 is the first entry of the volume flow list,
    // and since its table entry does have a help, an empty help in the list shows that the text
    // was left behind and not that there was none to copy.
    EXPECT_NE(TableEntryTexts(host, u"units_code", 26).second, "") << "the table's own entry has a help";
    for (const UnitListRow& row : rows) {
        SCOPED_TRACE(U8(row.name));
        nlohmann::json t = Build(host, row.name)["TypeInfo"];
        EXPECT_EQ(t["EnumUpperBound"], row.upperBound);
        auto stored = Indexed(t["EnumEntry"]);
        // Must be an ASSERT, because the loop uses the stored index on the expected entries too
        // and would run past their end if more were stored. It leaves the whole test function, so
        // the lists after a wrong count are not looked at.
        ASSERT_EQ(stored.size(), row.entries.size());
        for (size_t i = 0; i < stored.size(); ++i) {
            const auto& [code, own] = row.entries[i];
            // The code appears twice in an entry, as the index under which it is stored and as its
            // Value, and both must agree: the first volume flow entry has index 26 and Value 26.
            EXPECT_EQ(stored[i].first, code);
            EXPECT_EQ(stored[i].second["Value"], code);
            // An own text is compared as written in the row, converted to UTF-8 like the dump. For
            // a copied code the first text of the table entry is fetched now.
            EXPECT_EQ(stored[i].second["Description"], own.empty() ? TableEntryTexts(host, u"units_code", code).first : U8(own));
            EXPECT_EQ(stored[i].second["Help"], "");
        }
    }
}

// A copied text is read anew at each request; a list's own text never looks at the table.
TEST_F(FamilyVariables, UnitTextsFollowTheTableButOwnTextsStay) {
    // Code 57 gets a new text, which the drive list must show. Codes 90 and 145 get texts that
    // must not appear, since the density and pressure lists bring their own for them.
    StandInTable(host, u"units_code", {{57, u"changed|kt|kawatta", u"long name"}, {90, u"table 90", u""}, {145, u"table 145", u""}});
    // Makes a new request on each call and picks one entry out of the list by its code.
    auto entry = [&](const char16_t* name, int code) {
        for (const auto& [index, e] : Indexed(Build(host, name)["TypeInfo"]["EnumEntry"]))
            if (index == code) return e["Description"].get<std::string>();
        // A code that is not in the list yields this word, so the failure shows up as a readable
        // text mismatch in the comparison.
        return std::string("missing");
    };
    EXPECT_EQ(entry(u"drive_digital_units", 57), "changed|kt|kawatta");
    EXPECT_EQ(entry(u"dens_digital_units", 90), U8(u"SGU|fr|DENS"));
    EXPECT_EQ(entry(u"pres_digital_units", 145), U8(u"inH2O @60DegF|de|inH2O bei 60 DegF|fr|pouce H20 à 60°F"));
    // The descriptions above cannot show a table read whose result is thrown away. The trace can,
    // so both lists are searched for a fetch of either code and none may be found.
    for (const char16_t* name : {u"dens_digital_units", u"pres_digital_units"})
        EXPECT_TRUE(Only(Trace(host, name), {"IDDVarType.EnumEntry get 90", "IDDVarType.EnumEntry get 145"}).empty()) << U8(name);
}

// The ladders at and around each boundary, for every variable that follows one, each on the limit
// of its own quantity: the density ladder on the density's limit, the flow ladder on the volume
// flow's limit (volume totals too) and on the mass flow's limit (mass totals).
struct LadderCase {
    std::string what;
    // The cases deliberately mix the variant types I2, I4, R4 and R8, and include an empty one,
    // because the ladder has to compare by number whatever type the limit arrives in.
    Variant limit;
    // Format expected from the flow ladder. The density ladder has the same boundaries and shows
    // one decimal more in each case, for example .3f against .4f at 100.
    std::string flow;
    std::string density;
    // The limit is read again for each test, starting with the highest boundary: above 1000, above
    // 100, above 10, above 1. A limit of 10.5 fails twice and holds at the third, so 3 reads. Both
    // 5 and 1 need 4, because the last test is made either way and only its outcome differs.
    int reads;  // tests per run
};

// Runs each variable through all limits, checking both the format and the number of reads. The
// reads reveal the order of the tests, which the format alone would not.
TEST_F(FamilyVariables, FormatLaddersOnEachQuantitysOwnLimit) {
    // Each boundary value belongs to the lower step: 10 still gives .4f on the flow ladder and
    // 10.5 gives .3f. Empty, negative and zero limits hold at no test and end with the most
    // decimals, and so does a value that is not a number, since every comparison with it is false.
    const LadderCase cases[] = {
        {"empty", Variant(), ".5f", ".6f", 4},
        {"negative", Variant::I2(-5), ".5f", ".6f", 4},
        {"zero", Variant::I2(0), ".5f", ".6f", 4},
        {"one", Variant::I2(1), ".5f", ".6f", 4},
        {"just above one", Variant::R8(1.0001), ".4f", ".5f", 4},
        {"five", Variant::I2(5), ".4f", ".5f", 4},
        {"ten", Variant::I2(10), ".4f", ".5f", 4},
        {"just above ten", Variant::R4(10.5f), ".3f", ".4f", 3},
        {"hundred", Variant::I4(100), ".3f", ".4f", 3},
        {"just above hundred", Variant::R8(100.01), ".2f", ".3f", 2},
        {"thousand", Variant::R8(1000.0), ".2f", ".3f", 2},
        {"just above thousand", Variant::R8(1000.001), ".1f", ".2f", 1},
        {"far above", Variant::I4(250000), ".1f", ".2f", 1},
        {"not a number", Variant::R4(std::numeric_limits<float>::quiet_NaN()), ".5f", ".6f", 4},
    };
    // Links a variable to the limit it must follow and says which column of the cases applies to
    // it.
    struct User {
        const char16_t* name;
        const char16_t* limit;
        bool density;
        bool edit;  // the edit format follows too (a second run)
    };
    // Variables with an edit flag of false are the measured values and totals. They run the ladder
    // once for the display format, the others run it a second time for the edit format.
    const User users[] = {
        {u"dens_digital_value", kDensLimit, true, false},       {u"dens_digital_cutoff", kDensLimit, true, true},
        {u"dens_upper_range_value", kDensLimit, true, true},    {u"dens_lower_range_value", kDensLimit, true, true},
        {u"dens_upper_range_value_1", kDensLimit, true, true},  {u"dens_lower_range_value_1", kDensLimit, true, true},
        {u"vol_flow_digital_value", kVolLimit, false, false},   {u"vol_flow_digital_cutoff", kVolLimit, false, true},
        {u"vol_flow_upper_range_value", kVolLimit, false, true}, {u"vol_flow_lower_range_value_1", kVolLimit, false, true},
        {u"vol_flow_hzrate", kVolLimit, false, true},           {u"vtot_digital_value", kVolLimit, false, false},
        {u"vinv_digital_value", kVolLimit, false, false},       {u"mtot_digital_value", kMassLimit, false, false},
        {u"minv_digital_value", kMassLimit, false, false},
    };
    // Limits of the other quantities far off, so a variable that read the wrong one would show it.
    const std::pair<const char16_t*, Variant> elsewhere[] = {{kDensLimit, Variant::I4(-7)}, {kVolLimit, Variant::I4(99999)}, {kMassLimit, Variant::R8(3.5)}};
    // The three limits are reset for each variable because the one before left its own limit at
    // the last case, not a number. Only then does the inner loop overwrite the limit under test.
    // At 100 dens_digital_value must show .4f; had it read the volume flow's 99999 it would show
    // .2f, and the mass flow's 3.5 would give .5f.
    for (const User& user : users) {
        for (const auto& [limit, value] : elsewhere) Set(limit, value);
        for (const LadderCase& c : cases) {
            SCOPED_TRACE(c.what + " " + U8(user.name));
            Set(user.limit, c.limit);
            // Tracing makes the request, so it must run before the dump on the next line, which
            // only reads what the request left in the entry.
            std::vector<std::string> trace = Trace(host, user.name);
            nlohmann::json t = host.Dump(*host.FindEntry(user.name))["attributes"]["TypeInfo"];
            const std::string& format = user.density ? c.density : c.flow;
            EXPECT_EQ(t["DisplayFormat"], format);
            // A variable without an edit ladder must keep %G at every limit, so a format put into
            // the wrong attribute is noticed.
            EXPECT_EQ(t["EditFormat"], user.edit ? format : "%G");
            const std::vector<std::string> reads = Only(trace, {"IDDItemRef.Init call \"" + U8(user.limit) + "\""});
            // At a limit of 100 dens_digital_cutoff reads it 6 times, 3 for the display format and
            // 3 for the edit format, while dens_digital_value reads it 3 times. A limit read once
            // and kept would fail here even though the formats were right.
            EXPECT_EQ(reads.size(), size_t((user.edit ? 2 : 1) * c.reads));
            // Compares all variable lookups with the reads of the expected limit, so a lookup of
            // anything else raises the count. The rate factor is allowed two more, as its validity
            // reads fo_scaling_method twice. The view makes this a comparison of text and not of
            // pointers.
            EXPECT_EQ(Only(trace, {"IDDKernel.ResolveVariable"}).size(), reads.size() + (user.name == std::u16string_view(u"vol_flow_hzrate") ? 2 : 0))
                << "no other variable is read but the scaling method";
        }
    }
}

// Fixed formats read no other variable, whatever the limits hold.
TEST_F(FamilyVariables, FixedFormatsReadNoLimit) {
    // A sample from all the families, including limits and spans. vol_flow_hzfreq is the one
    // frequency factor among them: its format is fixed although its validity is computed.
    for (const char16_t* name : {u"dens_upper_sensor_limit", u"dens_digital_damping", u"dens_percent_range", u"vol_flow_minimum_span",
                                 u"vol_flow_hzfreq", u"pres_digital_value", u"pres_upper_range_value", u"pres_upper_sensor_limit",
                                 u"drive_digital_value", u"drive_upper_range_value_1", u"drive_analog_value", u"ext_temp_digital_value"}) {
        SCOPED_TRACE(U8(name));
        std::vector<std::string> resolves = Only(Trace(host, name), {"IDDItemRef.Init call"});
        // The scaling method is accepted because vol_flow_hzfreq needs it for its validity. A line
        // that names a sensor limit, or any other variable, fails.
        for (const std::string& line : resolves) EXPECT_EQ(line, "IDDItemRef.Init call \"fo_scaling_method\", 0");
    }
}

// The frequency-output factors of the volume flow follow the scaling method alone.
TEST_F(FamilyVariables, ValidityOfTheVolumeFlowFrequencyFactors) {
    // One value of the scaling method and the validity it must give to each of the four factors.
    struct Case {
        std::string what;
        Variant method;
        bool hzfreq, hzrate, pu, up;
    };
    // Each factor is made invalid only by the two methods that belong to the others. The Hz and
    // rate factors fall to 1 and 2, pulses per unit to 0 and 2, units per pulse to 0 and 1. A
    // method that matches none of these, such as 3, -1 or null, therefore leaves all four valid.
    const Case cases[] = {
        {"frequency equals flow", Variant::I2(0), true, true, false, false},
        {"pulses per unit", Variant::I2(1), false, false, true, false},
        {"units per pulse", Variant::I2(2), false, false, false, true},
        {"units per pulse as a double", Variant::R8(2.0), false, false, false, true},
        {"unknown method", Variant::I2(3), true, true, true, true},
        {"negative", Variant::I2(-1), true, true, true, true},
        {"empty, compared as zero", Variant(), true, true, false, false},
        {"null, equal to nothing", Variant::Null(), true, true, true, true},
    };
    Set(u"chan_b", Variant::I2(4));  // the mass flow's factors look at channel B; these do not
    for (const Case& c : cases) {
        Set(u"fo_scaling_method", c.method);
        const std::pair<const char16_t*, bool> expected[] = {
            {u"vol_flow_hzfreq", c.hzfreq}, {u"vol_flow_hzrate", c.hzrate}, {u"vol_flow_p_u", c.pu}, {u"vol_flow_u_p", c.up}};
        for (const auto& [name, valid] : expected) {
            SCOPED_TRACE(c.what + " " + U8(name));
            std::vector<std::string> steps = Steps(Trace(host, name));
            // The next check builds a range from the first five steps, which would run past the
            // end of a shorter trace.
            ASSERT_GE(steps.size(), 5u);
            // Validity is put as -1 first, then the method is read twice, then the result is put.
            // Both reads occur in every case, even where the first comparison would settle the
            // matter, and a valid result is put again. Help comes fifth, so the validity is
            // settled before the other attributes.
            EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + 5),
                      (std::vector<std::string>{"Validity -1", "Ref fo_scaling_method", "Ref fo_scaling_method",
                                                valid ? "Validity -1" : "Validity 0", "Help"}));
            // Confirms that the second put is the one that lasts: -1 for valid, 0 for not valid.
            EXPECT_EQ(host.Dump(*host.FindEntry(name))["attributes"]["Validity"], valid ? -1 : 0);
        }
    }
}

// The order of each item block where the families differ: where the percent of range puts its
// unit, whether a unit list holds its own texts, is writable and names a post-edit action.
TEST_F(FamilyVariables, StepOrderOfEachItemBlock) {
    // Both limits lead to .4f, by different ways: 50 on the density ladder after three reads, 5 on
    // the flow ladder after four. In the rows below the name and number of the reads tell the
    // ladders apart, not the format.
    Set(kDensLimit, Variant::I2(50));  // three tests per density ladder run
    Set(kVolLimit, Variant::I2(5));    // four tests per flow ladder run, the last holds
    // The density item puts its % unit straight after the help, before the classes; the volume
    // flow, pressure and drive items put it after the classes, just before the label. The
    // attributes come out alike, so only the order of steps shows the difference.
    const auto percent = [](bool unitFirst, const std::string& display) {
        return unitFirst ? Join({{"Help", "Unit %"}, ClassSteps({CLASS_CORRECTION, CLASS_DYNAMIC}), {"Label"}, FloatSteps, {"Display " + display}, ReadOnlySteps})
                         : Join({{"Help"}, ClassSteps({CLASS_CORRECTION, CLASS_DYNAMIC}), {"Unit %", "Label"}, FloatSteps, {"Display " + display}, ReadOnlySteps});
    };
    // The steps shared by all unit lists up to the first entry. The bound is put before any entry
    // is stored.
    const auto unitHead = [](int bound) { return Join({{"Help"}, ClassSteps({CLASS_CORRECTION}), {"Label", "TypeCode 4", "Size 1", "Bound " + std::to_string(bound)}}); };
    // Closes the steps of a writable unit list: the reference to must_send_units is made first,
    // and the action is put after the read and write handling.
    const std::vector<std::string> postEdit = {"Ref must_send_units", "PostEdit"};
    const auto densLadder = Refs("dens_upper_sensor_limit", 3);
    const auto volLadder = Refs("vol_flow_upper_sensor_limit", 4);
    // Holds only while the scaling method is 0, as SetUp leaves it. The row for vol_flow_p_u
    // spells out its own steps, because under the same method its second put is 0.
    const std::vector<std::string> hzValidity = {"Validity -1", "Ref fo_scaling_method", "Ref fo_scaling_method", "Validity -1"};
    // A ladder stands before Display and again before Edit, since each format is worked out on its
    // own. An own unit text is a bare Entry step, while copied codes go through CopiedUnitSteps.
    // Classes are given in calling order: dynamic comes first for digital and analog values, but
    // after correction for the percent of range.
    const std::pair<const char16_t*, std::vector<std::string>> rows[] = {
        {u"dens_percent_range", percent(true, "4.2f")},
        {u"vol_flow_percent_range", percent(false, "4.2f")},
        {u"pres_percent_range", percent(false, "4.2f")},
        {u"drive_percent_range_1", percent(false, "6.2f")},
        {u"dens_digital_units", Join({unitHead(104), {"Entry 90"}, CopiedUnitSteps({91, 92, 93, 94, 95, 96, 97, 98, 99, 104}), ReadWriteSteps, postEdit})},
        {u"pres_digital_units", Join({unitHead(239), CopiedUnitSteps({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}), {"Entry 145"}, CopiedUnitSteps({237, 238, 239}), ReadWriteSteps, postEdit})},
        {u"mtot_digital_units", Join({unitHead(253), CopiedUnitSteps({60, 61, 62, 63, 64, 65, 253}), ReadOnlySteps})},
        {u"vtot_digital_units", Join({unitHead(253), CopiedUnitSteps({40, 41, 42, 43, 112, 46, 110, 111, 113, 124, 166, 167, 168, 253}), ReadOnlySteps})},
        {u"drive_digital_units", Join({unitHead(57), CopiedUnitSteps({57}), ReadOnlySteps})},
        {u"dens_digital_cutoff", Join({{"Help"}, ClassSteps({CLASS_INPUT}), {"Label"}, FloatSteps, densLadder, {"Display .4f"}, densLadder, {"Edit .4f"}, ReadWriteSteps})},
        {u"dens_digital_damping", Join({{"Help"}, ClassSteps({CLASS_CORRECTION}), {"Unit s|kt|.b.s.e.", "Label"}, FloatSteps, {"Display 4.2f", "Edit 4.2f"}, ReadWriteSteps})},
        {u"vol_flow_lower_range_value", Join({{"Help"}, ClassSteps({CLASS_CORRECTION}), {"Label"}, FloatSteps, volLadder, {"Display .4f"}, volLadder, {"Edit .4f"}, ReadWriteSteps})},
        {u"vol_flow_hzrate", Join({hzValidity, {"Help"}, ClassSteps({CLASS_FREQUENCY}), {"Label"}, FloatSteps, volLadder, {"Display .4f"}, volLadder, {"Edit .4f"}, ReadWriteSteps})},
        {u"vol_flow_p_u", Join({{"Validity -1", "Ref fo_scaling_method", "Ref fo_scaling_method", "Validity 0", "Help"}, ClassSteps({CLASS_FREQUENCY}), {"Unit ", "Label"}, FloatSteps, {"Display 8.3f", "Edit 8.3f"}, ReadWriteSteps})},
        {u"vtot_digital_value", Join({ClassSteps({CLASS_DYNAMIC, CLASS_INPUT}), {"Label"}, FloatSteps, volLadder, {"Display .4f"}, ReadOnlySteps})},
        {u"pres_upper_range_value", Join({{"Help"}, ClassSteps({CLASS_CORRECTION}), {"Label"}, FloatSteps, {"Display .2f", "Edit .2f"}, ReadWriteSteps})},
        {u"drive_analog_value", Join({ClassSteps({CLASS_DYNAMIC, CLASS_ANALOG_OUTPUT}), {"Label"}, FloatSteps, {"Display 6.2f"}, ReadWriteSteps})},
        {u"drive_analog_lower_limit", Join({{"Help"}, ClassSteps({CLASS_ANALOG_OUTPUT}), {"Label"}, FloatSteps, {"Display 6.2f"}, ReadOnlySteps})},
        {u"ext_temp_digital_value", Join({ClassSteps({CLASS_DYNAMIC, CLASS_INPUT}), {"Label"}, FloatSteps, {"Display .1f"}, ReadOnlySteps})},
    };
    for (const auto& [name, expected] : rows) {
        SCOPED_TRACE(U8(name));
        // The whole sequence is compared, so an extra, missing or swapped step fails, not only a
        // wrong value.
        EXPECT_EQ(Steps(Trace(host, name)), expected);
    }
}

// The _1 forms are tied to their plain forms here, which is why the step order and ladder tables
// can list just one of the two in places, such as drive_percent_range_1 or
// vol_flow_upper_range_value. A new twin belongs in this list as well as in the attribute table.
TEST_F(FamilyVariables, TwinsMakeTheCallsOfTheirPlainForms) {
    ExpectTwinsAlike(host, {{u"dens_analog_value", u"dens_analog_value_1"},
                            {u"dens_additional_analog_damping", u"dens_additional_analog_damping_1"},
                            {u"dens_percent_range", u"dens_percent_range_1"},
                            {u"dens_upper_range_value", u"dens_upper_range_value_1"},
                            {u"dens_lower_range_value", u"dens_lower_range_value_1"},
                            {u"vol_flow_analog_value", u"vol_flow_analog_value_1"},
                            {u"vol_flow_additional_analog_damping", u"vol_flow_additional_analog_damping_1"},
                            {u"vol_flow_percent_range", u"vol_flow_percent_range_1"},
                            {u"vol_flow_upper_range_value", u"vol_flow_upper_range_value_1"},
                            {u"vol_flow_lower_range_value", u"vol_flow_lower_range_value_1"},
                            {u"pres_analog_value", u"pres_analog_value_1"},
                            {u"pres_percent_range", u"pres_percent_range_1"},
                            {u"pres_upper_range_value", u"pres_upper_range_value_1"},
                            {u"pres_lower_range_value", u"pres_lower_range_value_1"},
                            {u"drive_analog_value", u"drive_analog_value_1"},
                            {u"drive_percent_range", u"drive_percent_range_1"},
                            {u"drive_upper_range_value", u"drive_upper_range_value_1"},
                            {u"drive_lower_range_value", u"drive_lower_range_value_1"}});
}

// The choice covers the different kinds of item: unit lists with and without own texts, a range
// value that follows a ladder, a factor with a computed validity and a percent of range with a
// unit.
TEST_F(FamilyVariables, AskingTwiceGivesTheSameObject) {
    ExpectAskingTwiceAlike(host, {u"dens_digital_units", u"pres_digital_units", u"mtot_digital_units", u"dens_lower_range_value",
                                  u"vol_flow_u_p", u"drive_percent_range"});
}

// The lists' own texts stand in for table entries that are not read; a copied code the table
// lacks ends the request, keeping the entries stored before it.
TEST(FamilyUnitTable, MissingEntries) {
    // A plain host without the fixture, because this test supplies the whole unit table itself.
    Host host(Host::DefaultLibraryPath());
    host.RegisterAll();
    std::vector<TableEntry> units;
    // Leaves out 90 and 145, which the density and pressure lists describe themselves, and 65,
    // which the mass total list copies. All other codes up to 255 are present, so a failure can
    // come only from these three.
    for (int code = 1; code <= 255; ++code)
        if (code != 90 && code != 145 && code != 65) units.push_back({code, UnitText(code), u""});
    StandInTable(host, u"units_code", units);
    // The own entry 90 plus the ten copied codes 91 to 99 and 104 make 11: the absence of 90 from
    // the table does no harm.
    EXPECT_EQ(Indexed(Build(host, u"dens_digital_units")["TypeInfo"]["EnumEntry"]).size(), 11u);
    // Fourteen copied codes, the own entry 145 and the three codes 237 to 239 make 18.
    EXPECT_EQ(Indexed(Build(host, u"pres_digital_units")["TypeInfo"]["EnumEntry"]).size(), 18u);
    // The entry is kept at hand because the request is expected to throw, and its half-built state
    // is examined afterwards.
    Entry& e = *host.FindEntry(u"mtot_digital_units", ITEM_VARIABLE);
    try {
        host.Compute(e);
        // Reached only if no error was thrown. The failure is recorded and the test goes on to the
        // count below.
        ADD_FAILURE() << "the request must fail";
    } catch (const ComError& err) {
        // The number matters as well as the throw: the lookup of a missing code has to surface as
        // an object that is not set.
        EXPECT_EQ(err.Info().number, CTL_E_OBJECTNOTSET);
    }
    // The list is stored in the order 60 to 65, then 253. The request stops at 65, so 253 is
    // absent too although the table has it.
    EXPECT_EQ(Indexed(host.Dump(e)["attributes"]["TypeInfo"]["EnumEntry"]).size(), 5u) << "60 to 64 stay";
}

TEST(FamilyFaults, EveryFailingCallEndsTheRequestWithItsError) {
    // Taken before the host exists, so objects already alive at this point are not counted against
    // the test.
    const long baseline = LedgerTotal();
    {
        // The inner block ends the host's life before the totals are compared; otherwise the
        // objects it still holds would count as leaked.
        Host host(Host::DefaultLibraryPath());
        PrepareFamilyHost(host);
        // This test does not use the fixture, so the preparation that SetUp makes for the two
        // limits is repeated here.
        for (const char16_t* name : {kDensLimit, kVolLimit}) host.FindEntry(name, ITEM_VARIABLE)->computed = true;
        // The values choose long paths, which offer more calls that can fail. Density 5 takes all
        // four tests of the ladder, and dens_digital_cutoff walks it twice. Volume flow 50 takes
        // three.
        SetCurrent(host, kDensLimit, Variant::I2(5));
        SetCurrent(host, kVolLimit, Variant::I2(50));
        // Method 2 makes vol_flow_u_p valid, the one frequency factor in the list below.
        SetCurrent(host, u"fo_scaling_method", Variant::I2(2));
        // The names stand for the kinds of item in each family: unit lists with own, copied and
        // read-only entries, ladder and fixed formats, the percent of range with its unit early or
        // late, and a computed validity. An item with a new kind of step should be added here so
        // that its failing calls are tried too.
        ExpectEveryFailureReachesTheFrame(
            host, {u"dens_digital_units", u"dens_digital_cutoff", u"dens_percent_range", u"mtot_digital_units", u"minv_digital_value",
                   u"vol_flow_digital_value", u"vol_flow_percent_range", u"vol_flow_u_p", u"vtot_digital_units", u"pres_digital_units",
                   u"pres_lower_range_value", u"drive_digital_units", u"drive_percent_range", u"ext_temp_digital_value"});
    }
    // Failing requests leave the normal path halfway, which is where a reference could be kept by
    // mistake, so the total must be back at its starting value after all of them.
    EXPECT_EQ(LedgerTotal(), baseline) << "objects leaked";
}

}  // namespace
}  // namespace family_variables_test
}  // namespace qz::items_test
