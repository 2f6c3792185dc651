// The meter verification variables, data sets, data-set array, collections and index as the frame
// receives them: attributes, enumerations, limits, step order of each template, the thirty data-set
// values, the index values and failing requests.
#include <gtest/gtest.h>

#include "tests/items/collection_test_support.h"
#include "tests/items/process_variable_test_support.h"

namespace qz::items_test {
namespace meter_verification_items_test {
namespace {

// Checks the meter verification items by building them through a Host and comparing the resulting
// JSON, or the recorded sequence of build steps, with expected tables held here. The constants
// below carry the expected texts; the tests pair them with item names, types and flags and walk
// the pairs in loops. Texts are compared whole, so spelling, spacing and the order of the language
// sections all count. Table order counts as well, because a position in several of these lists
// stands for an enumeration value or an array index. Each test works on a Host of its own in which
// the items are registered before the body runs.
const std::u16string EnableLabel = u"Enable meter verification|de|Sensor Verifikation aktivieren|fr|Activer validation débitmètre";
const std::u16string EnableHelp = u"Specifies meter verification enabling option|de|Spezifiziert Sensor Verifikation Aktivierungsoption|fr|Indique si la fonctionnalité de validation est activée";
const std::u16string OutputStateLabel = u"Ouput state during meter verification|de|Ausgangsstatus während Sensor Verifikation|fr|Forçage sorties pendant validation";
const std::u16string OutputStateHelp = u"Specifies Ouput state during meter verification|de|Spezifiziert Ausgangsstatus während Sensor Verifikation|fr|Indique le niveau de forçage des sorties pendant la procédure de validation du débitmètre";
const std::u16string StiffnessLabel = u"Stiffness Limit Set Point|de|Grenzsteifigkeit Sollwert|fr|Limite d'écart de la raideur";
const std::u16string StiffnessHelp = u"Stiffness limit set point for meter verification|de|Grenzsteifigkeit Sollwert für Sensor Verifikation|fr|Ecart maximum admissible de la raideur des tubes pour la procédure de validation";
const std::u16string ProgressLabel = u"Algorithm progress|de|Algorithmus Fortschritt|fr|Avancement de la procédure";
const std::u16string ProgressHelp = u"Algorithm progress -- in percentage completion|de|Algorithmus Fortschritt -- in Prozent vom Gesamten|fr|Indication du déroulement de la procédure, en pourcentage";
const std::u16string CounterLabel = u"Validation counter|de|Validierungszähler|fr|Nombre de validations effectuées";
const std::u16string CounterHelp = u"Indicates the number of times the Meter Verification routine has successfully completed.|de|Zeigt die Anzahl wie oft die Sensor Verifikation erfolgreich durchgeführt wurde|fr|Indique le nombre de fois que la procédure de validation a été effectuée";
const std::u16string LpoFlagLabel = u"LPO stiffness out of limits|de|LPO Steifigkeit Grenzen überschritten|fr|Raideur dét gauche hors lim";
const std::u16string LpoFlagHelp = u"Indicates whether LPO stiffness out of limits.|de|Zeigt an ob die LPO Steifigkeit die Grenzen überschritten hat|fr|Indique si la raideur des tubes au niveau du détecteur gauche est en dehors de l'écart maximum admissible";
const std::u16string RpoFlagLabel = u"RPO stiffness out of limits|de|RPO Steifigkeit Grenzen überschritten|fr|Raideur dét droit hors lim";
const std::u16string RpoFlagHelp = u"Indicates whether RPO stiffness out of limits.|de|Zeigt an ob die RPO Steifigkeit die Grenzen überschritten hat|fr|Indique si la raideur des tubes au niveau du détecteur droit est en dehors de l'écart maximum admissible";
const std::u16string AbortCodeLabel = u"Abort code|de|Abbruchscode|fr|Code d'interruption";
const std::u16string StateLabel = u"Current Algorithm State|de|Aktueller Algorithmus Status|fr|Stade actuel procédure";
const std::u16string DatasetLpoStiffnessLabel = u"Dataset LPO Stiffness|de|Daten LPO Steifigkeit|fr|Données raideur détect. gauche";
const std::u16string DatasetLpoStiffnessHelp = u"Meter Verification dataset LPO stiffness.|de|Systemverifizierung Daten LPO Steifigk|fr| Raideur au niveau du détecteur gauche";
const std::u16string DatasetRpoStiffnessLabel = u"Dataset RPO Stiffness|de|Daten RPO Steifigkeit|fr|Données raideur détect. droit";
const std::u16string DatasetRpoStiffnessHelp = u"Meter Verification dataset RPO stiffness.|de|Systemverifizierung Daten RPO Steifigk|fr| Raideur au niveau du détecteur droit";
const std::u16string DatasetDampingLabel = u"Dataset damping|de|Daten der Dämpfung|fr|Données amortissement";
const std::u16string DatasetDampingHelp = u"Meter Verification dataset damping.|de|Systemverifizierung Daten Dämpfung|fr|Amortissement";
const std::u16string DatasetLpoMassLabel = u"Dataset LPO Mass|de|Daten LPO Masse|fr|Données masse détect. gauche";
const std::u16string DatasetLpoMassHelp = u"Meter Verification dataset LPO mass.|de|Systemverifizierung Daten RPO Masse|fr| Masse au niveau du détecteur gauche";
const std::u16string DatasetRpoMassLabel = u"Dataset RPO Mass|de|Daten RPO Masse|fr|Données masse détect. droit";
const std::u16string DatasetRpoMassHelp = u"Meter Verification dataset RPO mass.|de|Systemverifizierung Daten RPO Masse|fr| Masse au niveau du détecteur droit";
// The position in this table is the expected Index of the array element, and the same text serves
// twice: as the element's description and as the label of the collection it refers to. The order
// must also stay in step with the list of set suffixes in the array test, where entry 2,
// mv_fact_cal_air, is matched with "cal_air".
const std::pair<const char*, std::u16string> DatasetElements[] = {
    {"mv_mean", u"Meter Verification Dataset Mean|de|Systemverifizierung Daten Mittelwert|fr|Moyenne données de validation"},
    {"mv_std_dev", u"Meter Verification Dataset Satndard Deviation|de|Systemverifizierung Daten Std Abweichung|fr|Ecart type données de validation"},
    {"mv_fact_cal_air", u"Factory Cal of Air Means|de|Hersteller Kal mit Luft Mittelwert|fr|Moyennes étal usine sur air"},
    {"mv_fact_cal_water", u"Factory Cal of Water Means|de|Hersteller Kal mit Wasser Mittelwert|fr|Moyennes étal usine sur eau"},
    {"mv_avg_data", u"Running Average Data|de|Dten Mittelw verwenden|fr|Moyenne glissante"},
    {"mv_std_error", u"Standard Error of Estimate|de|Standard Schätzfehler|fr|Erreur type d'estimation"},
};
const std::u16string IndexLabel = u"Meter Verification Dataset|de|Systemverifizierung Daten|fr| Données de validation";
// Each row holds name, label and help, in that order. These twenty rows are written out because
// their texts differ one by one, while the thirty data-set values are generated in the test from
// only five pairs of texts.
const std::tuple<const char16_t*, std::u16string, std::u16string> TubeRows[] = {
    {u"current_LPO_stiffness_mean", u"Current LPO stiffness (Mean)|de|Aktuelle LPO Steifigkeit (Mittelwert)|fr|Raideur actuelle dét gauche (moy)",
     u"Current LPO stiffness mean value|de|Aktueller Mittelwert LPO Steifigkeit|fr|Valeur moyenne actuelle de la raideur des tubes au niveau du détecteur gauche"},
    {u"current_RPO_stiffness_mean", u"Current RPO stiffness (Mean)|de|Aktuelle RPO Steifigkeit (Mittelwert)|fr|Raideur actuelle dét droit (moy)",
     u"Current RPO stiffness mean value|de|Aktueller Mittelwert RPO Steifigkeit|fr|Valeur moyenne actuelle de la raideur des tubes au niveau du détecteur droit"},
    {u"current_damping_mean", u"Current Damping (Mean)|de|Aktuelle Dämpfung (Mittelwert)|fr|Amort actuel (moy)",
     u"Current damping mean value|de|Aktueller Mittelwert Dämpfung|fr|Valeur moyenne actuelle de l'amortissement"},
    {u"current_LPO_mass_mean", u"Current LPO Mass (Mean)|de|Aktuelle LPO Masse (Mittelwert)|fr|Masse actuelle dét gauche (moy)",
     u"Current LPO mass mean value|de|Aktueller LPO Masse Mittelwert|fr|Valeur moyenne actuelle de la masse mesurée par le détecteur gauche"},
    {u"current_RPO_mass_mean", u"Current RPO Mass (Mean)|de|Aktuelle RPO Masse (Mittelwert)|fr|Masse actuelle dét droit (moy)",
     u"Current RPO mass mean value|de|Aktueller RPO Masse Mittelwert|fr|Valeur moyenne actuelle de la masse mesurée par le détecteur droit"},
    {u"current_LPO_mass_std_dev", u"Current LPO Mass (Std Dev)|de|Aktuelle LPO Masse (Standardabweichung)|fr|Masse actuelle dét gauche (écart type)",
     u"Current LPO mass standard deviation value|de|Aktuelle LPO Masse Standard Abweichung|fr|Ecart type actuel de la masse mesurée par le détecteur gauche"},
    {u"current_RPO_mass_std_dev", u"Current RPO Mass (Std Dev)|de|Aktuelle RPO Masse (Standardabweichung)|fr|Masse actuelle dét droit (écart type)",
     u"Current RPO mass standard deviation value|de|Aktuelle RPO Masse Standard Abweichung|fr|Ecart type actuel de la masse mesurée par le détecteur droit"},
    {u"current_LPO_stiffness_std_dev", u"Current LPO Stiffness (Std Dev)|de|Aktuelle LPO Steifigkeit (Standardabweichung)|fr|Raideur actuelle dét gauche (écart type)",
     u"Current LPO stiffness Standard Deviation value|de|Aktuelle LPO Steifigkeit Standard Abweichung|fr|Ecart type actuel de la raideur mesurée au niveau du détecteur gauche"},
    {u"current_RPO_stiffness_std_dev", u"Current RPO Stiffness (Std Dev)|de|Aktuelle RPO Steifigkeit (Standardabweichung)|fr|Raideur actuelle dét droit (écart type)",
     u"Current RPO stiffness standard deviation value|de|Aktuelle RPO Steifigkeit Standard Abweichung|fr|Ecart type actuel de la raideur mesurée au niveau du détecteur droit"},
    {u"current_damping_std_dev", u"Current Damping (Std Dev)|de|Aktuelle Dämpfung (Standardabweichung)|fr|Amort actuel (écart type)",
     u"Current damping standard deviation value|de|Aktuelle Dämpfung Standard Abweichung|fr|Ecart type actuel de l'amortissement"},
    {u"LPO_stiffness_fact_cali_air_mean", u"LPO Stiffness (Mean), Fact. Calib of Air|de|LPO Steifigkeit (Mittelwert) Hersteller Kalib mit Luft|fr|Raideur dét gauche (moy), étal usine sur air",
     u"LPO stiffness mean value for factory calibration of air|de|LPO Steifigkeit Mittelwert der Hersteller Kalibrierung mit Luft|fr|Valeur moyenne de la raideur mesurée au niveau du détecteur gauche lors de l'étalonnage d'usine sur air"},
    {u"RPO_stiffness_fact_cali_air_mean", u"RPO Stiffness (Mean), Fact. Calib of Air|de|RPO Steifigkeit (Mittelwert) Hersteller Kalib mit Luft|fr|Raideur dét droit (moy), étal usine sur air",
     u"RPO stiffness mean value for factory calibration of air|de|RPO Steifigkeit Mittelwert der Hersteller Kalibrierung mit Luft|fr|Valeur moyenne de la raideur mesurée au niveau du détecteur droit lors de l'étalonnage d'usine sur air"},
    {u"damping_fact_cali_air_mean", u"Damping (Mean), Fact. Calib of Air|de|Dämpfung (Mittelwert) Hersteller Kalib mit Luft|fr|Amort (moy), étal usine sur air",
     u"Damping mean value for factory calibration of air|de|Dämfung Mittelwert der Hersteller Kalibrierung mit Luft|fr|Valeur moyenne de l'amortissement lors de l'étalonnage d'usine sur air"},
    {u"LPO_mass_fact_cali_air_mean", u"LPO Mass, Fact. Calib of Air|de|LPO Masse Hersteller Kalib mit Luft|fr|Masse dét gauche, étal usine sur air",
     u"LPO mass mean value for factory calibration of air|de|LPO Masse Mittelwert der Hersteller Kalibrierung mit Luft|fr|Valeur moyenne de la masse mesurée par le détecteur gauche lors de l'étalonnage d'usine sur air"},
    {u"RPO_mass_fact_cali_air_mean", u"RPO Mass, Fact. Calib of Air|de|RPO Masse Hersteller Kalib mit Luft|fr|Masse dét droit, étal usine sur air",
     u"RPO mass mean value for factory calibration of air|de|RPO Masse Mittelwert der Hersteller Kalibrierung mit Luft|fr|Valeur moyenne de la masse mesurée par le détecteur droit lors de l'étalonnage d'usine sur air"},
    {u"LPO_stiffness_fact_cali_water_mean", u"LPO Stiffness (Mean), Fact. Calib of Water|de|LPO Steifigkeit (Mittelwert) Hersteller Kalib mit Wasser|fr|Raideur dét gauche (moy), étal usine sur eau",
     u"LPO stiffness mean value for factory calibration of water|de|LPO Steifigkeit Mittelwert der Hersteller Kalibrierung mit Wasser|fr|Valeur moyenne de la raideur mesurée au niveau du détecteur gauche lors de l'étalonnage d'usine sur eau"},
    {u"RPO_stiffness_fact_cali_water_mean", u"RPO Stiffness (Mean), Fact. Calib of Water|de|RPO Steifigkeit (Mittelwert) Hersteller Kalib mit Wasser|fr|Raideur dét droit (moy), étal usine sur eau",
     u"RPO stiffness mean value for factory calibration of water|de|RPO Steifigkeit Mittelwert der Hersteller Kalibrierung mit Wasser|fr|Valeur moyenne de la raideur mesurée au niveau du détecteur droit lors de l'étalonnage d'usine sur eau"},
    {u"damping_fact_cali_water_mean", u"Damping (Mean), Fact. Calib of Water|de|Dämpfung (Mittelwert) Hersteller Kalib mit Wasser|fr|Amort (moy), étal usine sur eau",
     u"Damping mean value for factory calibration of water|de|Dämfung Mittelwert der Hersteller Kalibrierung mit Wasser|fr|Valeur moyenne de l'amortissement lors de l'étalonnage d'usine sur eau"},
    {u"LPO_mass_fact_cali_water_mean", u"LPO Mass, Fact. Calib of Water|de|LPO Masse Hersteller Kalib mit Wasser|fr|Masse dét gauche, étal usine sur eau",
     u"LPO mass mean value for factory calibration of water|de|LPO Masse Mittelwert der Hersteller Kalibrierung mit Wasser|fr|Valeur moyenne de la masse mesurée par le détecteur gauche lors de l'étalonnage d'usine sur eau"},
    {u"RPO_mass_fact_cali_water_mean", u"RPO Mass, Fact. Calib of Water|de|RPO Masse Hersteller Kalib mit Wasser|fr|Masse dét droit, étal usine sur eau",
     u"RPO mass mean value for factory calibration of water|de|RPO Masse Mittelwert der Hersteller Kalibrierung mit Wasser|fr|Valeur moyenne de la masse mesurée par le détecteur droit lors de l'étalonnage d'usine sur eau"},
};
// The position is the enumeration value, so four entries here mean values 0 to 3 and an expected
// upper bound of 3. Inserting a text in the middle would shift the value of those after it.
const std::vector<std::u16string> EnableEntries = {
    u"Disable or abort verification|de|Verifikation deaktivieren oder abbrechen|fr|Désactiver ou annuler la validation",
    u"Normal verification|de|Normale Verifikation|fr|Validation normale",
    u"Factory verification of Air|de|Hersteller Verifikation mit Luft|fr|Validation usine sur air",
    u"Factory verification of Water|de|Hersteller Verifikation mit Wasser|fr|Validation usine sur eau",
};
// Two entries give an upper bound of 1, which the step order test also states as "Bound 1". A
// change in the number of entries has to be made in both places.
const std::vector<std::u16string> OutputStateEntries = {
    u"Last value|de|Letzter Wert|fr|Maintien dernière val",
    u"Fault|de|Fehler|fr|Niveau de défaut",
};
// Sixteen entries, values 0 to 15. The step order test spells out the same range as "Bound 15" and
// "Entry 0" to "Entry 15", so the two must be kept in step.
const std::vector<std::u16string> AbortCodeEntries = {
    u"No error|de|Kein Fehler|fr|Aucune erreur",
    u"Manual abort|de|Manueller Abbruch|fr|Interruption manuelle",
    u"Watchdog Timeout|de|Watchdog Timeout|fr|Dépassement tempor. chien de garde",
    u"Frequency Drift|de|Frequenzdrift|fr|Fréquence instable",
    u"High Peak Drive Voltage|de|Spitzenwert Antriebsspannung|fr|Tension crête excit. trop élevée",
    u"High Drive Current Std Dev|de|Oberer Antriebswert aktuelle Std Abweichung|fr|Courant excitation trop instable",
    u"High Drive Current Mean Value|de|Oberer Antriebswert aktuelle Mittelwert|fr|Valeur moy courant excit. trop élevée",
    u"Drive loop reported error|de|Antriebskreis zeigt Störung an|fr|Erreur boucle d'excitation",
    u"High Delta T Std Dev|de|Obere delta T Std Abweichung|fr|Delta T trop instable",
    u"High Delta T Value|de|Obere delta T Wert|fr|Delta T trop élevé",
    u"State Running|de|Status Durchlauf|fr|Validation en cours",
    u"Verification complete|de|Verifikation fertig|fr|Validation terminée",
    u"Wrong verification enable|de|Falsche Verifikation aktiv|fr|Mauvaise activation validation",
    u"No factory air verification|de|Keine Hersteller Verifikation mit Luft|fr|Aucune validation usine sur air",
    u"No factory water verification|de|Keine Hersteller Verifikation mit Wasser|fr|Aucune validation usine sur eau",
    u"Parameter registers not set|de|Parameterregister nicht gesetzt|fr|Registres paramètres non réglés",
};
// The language sections run fr, de, kt here, unlike the other texts, which have de before fr. The
// comparison is on the whole string, so the order must not be aligned with the others. The flag
// rows list Yes first, which makes Yes the value 0 and No the value 1.
const std::u16string Yes = u"Yes|fr|Oui|de|Ja|kt|.b.Yes.e.";
const std::u16string No = u"No|fr|Non|de|Nein|kt|.b.No.e.";

// Googletest creates a new fixture object for each test, so presets and builds made by one test
// are not carried to the next through this object's members.
class MeterVerificationItems : public ::testing::Test {
protected:
    // Registration runs before each test body, which is what lets the bodies look items up by name
    // or by name and kind without any setup of their own.
    void SetUp() override { host.RegisterAll(); }
    // Constructed together with the fixture, thus before SetUp uses it, and destroyed after the
    // test body has ended.
    Host host{Host::DefaultLibraryPath()};
};

// The control, state and flag variables: texts, type, handling, enumeration and limits.
TEST_F(MeterVerificationItems, ControlStateAndFlags) {
    // One expected variable. Several fields state that an attribute must be missing, not merely
    // empty, so leaving a field at its neutral value is itself a check.
    struct Row {
        const char16_t* name;
        std::u16string label;
        // An empty text differs from an absent one: current_algorithm_state expects Help to be
        // present and equal to "", whereas abort_code expects no Help key at all.
        std::optional<std::u16string> help;  // absent: never put
        int typeCode;
        int size;  // 0: none put
        bool writable;
        // Read for enumerated rows only; the numeric rows leave it empty and it takes no part in
        // their checks.
        std::vector<std::u16string> entries;  // values 0, 1, ...
        // When absent, the built item must have no ConstantUnit key. Only algorithm_progress
        // expects one, "%".
        std::optional<std::u16string> unit;
        // Checked in both directions: a row with false fails if the build puts a MinValue after
        // all.
        bool limits;  // minimum 0 and maximum 18
    };
    // A typed empty optional that can stand in both the help and the unit column, which keeps the
    // table rows short.
    const std::optional<std::u16string> none;
    const int E = TYPE_ENUMERATED, U = TYPE_UNSIGNED_INTEGER, F = TYPE_FLOAT;
    // The columns follow the field order of Row. Both flag variables share the same two entries,
    // and the two algorithm state variables are the ones that expect limits.
    const Row rows[] = {
        {u"enable_meter_verification", EnableLabel, EnableHelp, E, 1, true, EnableEntries, none, false},
        {u"output_state_meter_verification", OutputStateLabel, OutputStateHelp, E, 1, true, OutputStateEntries, none, false},
        {u"stiffness_limit_set_point", StiffnessLabel, StiffnessHelp, F, 0, true, {}, none, false},
        {u"algorithm_progress", ProgressLabel, ProgressHelp, U, 1, false, {}, u"%", false},
        {u"current_algorithm_state", u"zov_current algorithm state_label", u"", U, 1, false, {}, none, true},
        {u"abort_code", AbortCodeLabel, none, E, 1, false, AbortCodeEntries, none, false},
        {u"algorithm_state_at_abort", StateLabel, u"", U, 1, false, {}, none, true},
        {u"validation_counter", CounterLabel, CounterHelp, U, 2, false, {}, none, false},
        {u"LPO_stiffness_out_of_limits", LpoFlagLabel, LpoFlagHelp, E, 1, false, {Yes, No}, none, false},
        {u"RPO_stiffness_out_of_limits", RpoFlagLabel, RpoFlagHelp, E, 1, false, {Yes, No}, none, false},
    };
    for (const Row& row : rows) {
        // The same assertions run for each row, so the item name is attached to failure messages;
        // a line number alone would not tell which row failed.
        SCOPED_TRACE(U8(row.name));
        // Applied before the build, because the class and handling checks below read the members
        // that are true once the build is done. Moving it after Build would leave those checks
        // looking at an item built without it.
        PresetAllTrue(host, row.name);
        nlohmann::json a = Build(host, row.name);
        // The object is not const, so reading a missing key yields null and adds that key. A
        // missing label therefore shows up as a failed comparison.
        EXPECT_EQ(a["Label"], U8(row.label));
        // The two cases are kept apart on purpose of the key: reading a["Help"] would itself
        // create it, so absence can only be tested with contains, without a read beforehand.
        if (row.help) EXPECT_EQ(a["Help"], U8(*row.help));
        else EXPECT_FALSE(a.contains("Help"));
        // Equality with a one-element list demands that dynamic is set and that no other class
        // member is true.
        EXPECT_EQ(TrueMembers(a["ClassSet"]["Member"]), std::vector<int>{CLASS_DYNAMIC});
        // Sorting removes any dependence on the order in which the members are listed. The
        // expected list must then be in ascending order of the constants, which is why write
        // stands before read.
        std::vector<int> handling = TrueMembers(a["Handling"]);
        std::sort(handling.begin(), handling.end());
        EXPECT_EQ(handling, (row.writable ? std::vector<int>{HANDLING_WRITE, HANDLING_READ} : std::vector<int>{HANDLING_READ}));
        // A const reference cannot insert keys, so the contains checks on the type information
        // below are not disturbed by the reads between them.
        const nlohmann::json& t = a["TypeInfo"];
        EXPECT_EQ(t["TypeCode"], row.typeCode);
        // Zero in the table asks for the Size key to be missing. That is the case for the float,
        // stiffness_limit_set_point, while validation_counter must report 2.
        if (row.size) EXPECT_EQ(t["Size"], row.size);
        else EXPECT_FALSE(t.contains("Size"));
        if (row.typeCode == E) {
            // The cast to int comes before the subtraction, which keeps the arithmetic signed. The
            // four entries of enable_meter_verification give 3, the two of a flag give 1.
            EXPECT_EQ(t["EnumUpperBound"], int(row.entries.size()) - 1) << "the largest value, not the count";
            auto stored = Indexed(t["EnumEntry"]);
            // This has to be fatal: the loop runs over the stored entries and uses the same
            // position in row.entries, which would be read past its end if the build stored more
            // than expected.
            ASSERT_EQ(stored.size(), row.entries.size());
            for (size_t i = 0; i < stored.size(); ++i) {
                // The stored values must run 0, 1, 2 without gaps, in the order of the table.
                EXPECT_EQ(stored[i].first, int(i));
                EXPECT_EQ(stored[i].second["Description"], U8(row.entries[i]));
                // Each entry must carry a help text that is present but empty; a missing one would
                // not equal "".
                EXPECT_EQ(stored[i].second["Help"], "");
            }
            EXPECT_FALSE(t.contains("DisplayFormat"));
        } else {
            // The scaling factor is a typed value, Integer 1, even for the float row. The extra
            // parentheses are needed because the preprocessor would otherwise split the macro
            // arguments at the commas inside the braces.
            EXPECT_EQ(t["ScalingFactor"], (nlohmann::json{{"type", "Integer"}, {"value", 1}}));
            // These numeric variables all expect the general %G formats, in contrast to the tube
            // measurements, which expect 5.4f.
            EXPECT_EQ(t["DisplayFormat"], "%G");
            EXPECT_EQ(t["EditFormat"], "%G");
            EXPECT_EQ(t["ArithmeticOption"], 0);
        }
        // Compares presence with the expectation first, so that the values are looked at only for
        // rows that ask for limits.
        EXPECT_EQ(t.contains("MinValue"), row.limits);
        if (row.limits) {
            // A limit is stored as a list of indexed values, not as a plain number, so the
            // expected form is an array with a single element at index 0.
            EXPECT_EQ(t["MinValue"], (nlohmann::json::parse(R"([{"index": 0, "value": {"type": "Integer", "value": 0}}])")));
            EXPECT_EQ(t["MaxValue"], (nlohmann::json::parse(R"([{"index": 0, "value": {"type": "Integer", "value": 18}}])")));
        }
        if (row.unit) EXPECT_EQ(a["ConstantUnit"], U8(*row.unit));
        else EXPECT_FALSE(a.contains("ConstantUnit"));
    }
}

// The tube measurements: current statistics, factory calibration means and the thirty data-set
// values, whose texts follow their member column alone.
TEST_F(MeterVerificationItems, TubeMeasurements) {
    // Copies the fixed rows into tuples that own their names as strings. Owning them matters
    // because the names added below are put together at run time and have no literal behind them.
    std::vector<std::tuple<std::u16string, std::u16string, std::u16string>> rows(std::begin(TubeRows), std::end(TubeRows));
    // Maps a name prefix to its label and help. The set suffix has no influence on the texts, so
    // lpo_mass_mean and lpo_mass_cal_air must both show the LPO mass texts.
    const std::pair<const char*, std::pair<std::u16string, std::u16string>> columns[] = {
        {"lpo_stiffness_", {DatasetLpoStiffnessLabel, DatasetLpoStiffnessHelp}}, {"rpo_stiffness_", {DatasetRpoStiffnessLabel, DatasetRpoStiffnessHelp}},
        {"damping_", {DatasetDampingLabel, DatasetDampingHelp}},                 {"lpo_mass_", {DatasetLpoMassLabel, DatasetLpoMassHelp}},
        {"rpo_mass_", {DatasetRpoMassLabel, DatasetRpoMassHelp}}};
    // Six sets times five columns add thirty rows. For the set "cal_air" and the prefix "damping_"
    // the name is damping_cal_air, with the dataset damping label and help.
    for (const char* set : {"mean", "std_dev", "cal_air", "cal_water", "avg_data", "std_error"})
        for (const auto& [prefix, texts] : columns) rows.emplace_back(FromUtf8(std::string(prefix) + set), texts.first, texts.second);
    // Twenty fixed rows plus 6 x 5 generated ones make fifty. The count catches a row dropped from
    // either source, which the loop by itself would pass over silently.
    ASSERT_EQ(rows.size(), 50u);
    for (const auto& [name, label, help] : rows) {
        SCOPED_TRACE(U8(name));
        PresetAllTrue(host, name);
        // Help is given before label here, the reverse of the tuple order. Both are strings, so a
        // swap would compile and show only as failing texts. The pointer from name.c_str() stays
        // valid because it refers to a string owned by rows.
        ExpectRow(Build(host, name), {name.c_str(), help, label, {CLASS_DYNAMIC}, true, TYPE_FLOAT, 0, "5.4f", "5.4f", std::nullopt});
    }
}

// Each template's item block, in order.
TEST_F(MeterVerificationItems, StepOrderOfEachTemplate) {
    // Must come before the loop, since the index row includes the step "Ref dataset" and so
    // involves this array. The lookup result is dereferenced directly, which relies on the array
    // having been registered in SetUp.
    host.Compute(*host.FindEntry(u"dataset", ITEM_ARRAY));  // its build is no part of the index's trace
    // The opening steps of a writable enumeration with help. The read-only enumerations below
    // cannot reuse it, as their handling steps differ and abort_code has no help step either.
    const std::vector<std::string> enumHead = Join({{"Label", "Help"}, ClassSteps({CLASS_DYNAMIC}), ReadWriteSteps, {"TypeCode 4", "Size 1"}});
    // The orders really differ between templates and are not to be unified: the control variables
    // put label and help ahead of the class, the tube measurements put help, class, label and
    // leave handling to the end, and the index puts handling before its local class. A unit, where
    // there is one, comes before the class, and an enumeration's bound comes before its entries.
    const std::pair<const char16_t*, std::vector<std::string>> rows[] = {
        {u"output_state_meter_verification", Join({enumHead, {"Bound 1", "Entry 0", "Entry 1"}})},
        {u"abort_code", Join({{"Label"}, ClassSteps({CLASS_DYNAMIC}), ReadOnlySteps, {"TypeCode 4", "Size 1", "Bound 15"},
                              {"Entry 0", "Entry 1", "Entry 2", "Entry 3", "Entry 4", "Entry 5", "Entry 6", "Entry 7", "Entry 8",
                               "Entry 9", "Entry 10", "Entry 11", "Entry 12", "Entry 13", "Entry 14", "Entry 15"}})},
        {u"RPO_stiffness_out_of_limits", Join({{"Label", "Help"}, ClassSteps({CLASS_DYNAMIC}), ReadOnlySteps, {"TypeCode 4", "Size 1", "Bound 1", "Entry 0", "Entry 1"}})},
        {u"stiffness_limit_set_point", Join({{"Label", "Help"}, ClassSteps({CLASS_DYNAMIC}), ReadWriteSteps, FloatSteps})},
        {u"algorithm_progress", Join({{"Label", "Help", "Unit %"}, ClassSteps({CLASS_DYNAMIC}), ReadOnlySteps, {"TypeCode 3", "Size 1", "Display %G", "Edit %G"}})},
        {u"validation_counter", Join({{"Label", "Help"}, ClassSteps({CLASS_DYNAMIC}), ReadOnlySteps, {"TypeCode 3", "Size 2", "Display %G", "Edit %G"}})},
        {u"current_damping_std_dev", Join({{"Help"}, ClassSteps({CLASS_DYNAMIC}), {"Label"}, FloatSteps, {"Display 5.4f", "Edit 5.4f"}, ReadWriteSteps})},
        {u"damping_std_error", Join({{"Help"}, ClassSteps({CLASS_DYNAMIC}), {"Label"}, FloatSteps, {"Display 5.4f", "Edit 5.4f"}, ReadWriteSteps})},
        {u"mv_dataset_index", Join({{"Label", "TypeCode 6", "Size 1", "Ref dataset"}, ReadWriteSteps, ClassSteps({CLASS_LOCAL})})},
    };
    for (const auto& [name, expected] : rows) {
        SCOPED_TRACE(U8(name));
        // The full lists are compared, so a step that is missing, added or swapped fails, even if
        // the finished item would have the same content.
        EXPECT_EQ(Steps(Trace(host, name)), expected);
    }
    // The limits of the algorithm states come last, after the numeric defaults.
    std::vector<std::string> trace = Only(Trace(host, u"current_algorithm_state"), {"IDDVarType."});
    // Fatal, because trace.end() - 2 below is only valid with at least two elements.
    ASSERT_GE(trace.size(), 2u);
    // Compares just the tail of the filtered trace: minimum first, then maximum, with nothing of
    // the variable type put after them. The leading 0 in each step is the position in the list of
    // limits, the last number the limit itself.
    EXPECT_EQ(std::vector<std::string>(trace.end() - 2, trace.end()),
              (std::vector<std::string>{"IDDVarType.MinValue put 0, Integer 0", "IDDVarType.MaxValue put 0, Integer 18"}));
}

// The data-set array, its collections and the index that selects one of them.
TEST_F(MeterVerificationItems, DatasetArrayCollectionsAndIndex) {
    nlohmann::json array = Build(host, u"dataset");
    // The array itself has no label; the texts belong to its elements and to the collections they
    // refer to.
    EXPECT_FALSE(array.contains("Label"));
    const auto elements = array["Elements"]["elements"];
    // Fatal, since the loop below reads positions 0 to 5 without further checks.
    ASSERT_EQ(elements.size(), 6u);
    // Prefixes of the member variables in member order. This list, names and texts are read with
    // the same position m, so a change to one must be made in the other two.
    const char* columns[] = {"lpo_stiffness_", "rpo_stiffness_", "damping_", "lpo_mass_", "rpo_mass_"};
    // Runs parallel to DatasetElements. The suffix cannot be derived from the collection name, as
    // mv_fact_cal_air goes with "cal_air", so the pairing rests on the position alone.
    const char* sets[] = {"mean", "std_dev", "cal_air", "cal_water", "avg_data", "std_error"};
    for (size_t i = 0; i < 6; ++i) {
        const auto& [collection, description] = DatasetElements[i];
        SCOPED_TRACE(collection);
        EXPECT_EQ(elements[i]["Index"], int(i));
        // An element points to its collection by name and kind; the collection's content is not
        // part of the array and is built and checked separately below.
        EXPECT_EQ(elements[i]["Reference"]["Name"], collection);
        EXPECT_EQ(elements[i]["Reference"]["Kind"], ITEM_COLLECTION);
        EXPECT_EQ(elements[i]["Description"], U8(description));
        EXPECT_EQ(elements[i]["Help"], "");
        nlohmann::json c = Build(host, FromUtf8(collection));
        EXPECT_EQ(c["Label"], U8(description)) << "the label is the element's description";
        std::vector<std::string> expected;
        const char* names[] = {"LPO_STIFFNESS", "RPO_STIFFNESS", "DAMPING", "LPO_MASS", "RPO_MASS"};
        // The member texts are the same for all six collections; only the variable referred to
        // changes with the set.
        const char* texts[] = {"LPO Stiffness Mean", "RPO Stiffness Mean", "Damping Mean", "LPO Mass Mean", "RPO Mass Mean"};
        // Puts the expected member lines together. With i = 1 and m = 2 the line is "DAMPING ->
        // damping_std_dev : Damping Mean".
        for (size_t m = 0; m < 5; ++m) expected.push_back(std::string(names[m]) + " -> " + columns[m] + sets[i] + " : " + texts[m]);
        // The comparison covers the order of the members as well as their number.
        EXPECT_EQ(Members(c), expected);
    }
    // The second pass builds the same index again. If values were appended to those of the first
    // build, the list would hold twelve entries instead of six.
    for (int pass = 0; pass < 2; ++pass) {
        nlohmann::json index = Build(host, u"mv_dataset_index");
        EXPECT_EQ(index["Label"], U8(IndexLabel));
        EXPECT_FALSE(index.contains("Help"));
        EXPECT_EQ(index["TypeInfo"]["IndexedArray"]["ItemRef"]["Name"], "dataset");
        const nlohmann::json& values = index["TypeInfo"]["IndexValues"]["Values"];
        // Fatal for the sake of the loop that follows, which reads six positions.
        ASSERT_EQ(values.size(), 6u) << "a new list at each build";
        // The selectable values are the integers 0 to 5, the same numbers the array elements carry
        // as their Index, so each of them selects an existing element.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(values[size_t(i)]["value"], (nlohmann::json{{"type", "Integer"}, {"value", i}}));
    }
    // Placed last so that it covers the builds of the array, the six collections and both passes
    // of the index: none of them may leave a message in the host.
    EXPECT_TRUE(host.Messages().empty());
}

// Picks items of different shapes instead of all of them: a writable enumeration, an integer with
// limits, two fixed tube measurements, a generated data-set value and the index. These are given
// by name, while the array and one collection are looked up with their kind and passed as entries.
// A new kind of template needs an item added here to be covered.
TEST_F(MeterVerificationItems, EveryFailureReachesTheFrame) {
    ExpectEveryFailureReachesTheFrame(host, {u"enable_meter_verification", u"algorithm_state_at_abort", u"current_LPO_mass_mean",
                                             u"damping_fact_cali_water_mean", u"rpo_mass_avg_data", u"mv_dataset_index"});
    ExpectEveryFailureReachesTheFrame(host, *host.FindEntry(u"dataset", ITEM_ARRAY));
    ExpectEveryFailureReachesTheFrame(host, *host.FindEntry(u"mv_std_error", ITEM_COLLECTION));
}

}  // namespace
}  // namespace meter_verification_items_test
}  // namespace qz::items_test
