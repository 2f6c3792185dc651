// Builders of the meter verification variables: the control and state of a verification (mode,
// output behaviour, stiffness limit, progress, algorithm state, abort code, counter), its current
// results (the two stiffness flags, the current means and standard deviations) and the factory
// calibration means on air and on water.
#include "items/builders.h"
#include "items/device/variables/meter_verification_family.h"

namespace qz::component::vars {
namespace meter_verification_variables {
namespace {

// Describes the variables through which a meter verification is started, followed and judged.
// Control comes first: a mode is written, then progress, algorithm state and abort code are read
// back, and the two flags give the stiffness result. The measurements behind that result follow,
// as current means and standard deviations and as factory means on air and on water, all shaped by
// mv_family::TubeValue and differing only in their texts. The local helpers do the same for the
// state numbers and the flags. The functions only fill the builder they receive and share nothing
// but constant texts.
constexpr std::u16string_view StateLabel = u"Current Algorithm State|de|Aktueller Algorithmus Status|fr|Stade actuel procédure";
// Shared by the LPO and RPO flags, so their answers cannot drift apart in wording or translation.
constexpr std::u16string_view OutOfLimitsYes = u"Yes|fr|Oui|de|Ja|kt|.b.Yes.e.";
constexpr std::u16string_view OutOfLimitsNo = u"No|fr|Non|de|Nein|kt|.b.No.e.";

// The two algorithm-state numbers: unsigned, 1 byte, 0 to 18, read only, no help text.
void AlgorithmState(VarBuilder& v, std::u16string_view label) {
    v.Label(label);
    // Made as an explicit call because leaving Help out has another effect: abort_code does so and
    // keeps the help of its frame.
    v.Help(u"");
    v.Classes({CLASS_DYNAMIC});
    v.Handling(ReadOnly);
    v.UnsignedType(1);
    v.MinValue(0);
    // One byte could hold up to 255, but the highest state is 18. If the device gains a state,
    // raise this limit; the current state and the state at abort both follow it.
    v.MaxValue(18);
}

// A stiffness out-of-limits flag: read only, 0 "Yes" and 1 "No".
void OutOfLimits(VarBuilder& v, std::u16string_view label, std::u16string_view help) {
    // This helper takes the label first and the help second, the reverse of mv_family::TubeValue.
    // Both parameters are string views, so swapped arguments compile without complaint and show
    // the long text as the label.
    v.Label(label);
    v.Help(help);
    v.Classes({CLASS_DYNAMIC});
    v.Handling(ReadOnly);
    // The argument matches the highest code listed below, as it does in the other enumerations of
    // this file: 1 here, 3 for the verification mode, 15 for the abort code. Keep the two in step
    // when adding a code.
    v.EnumType(1);
    v.Enum(0, OutOfLimitsYes);
    v.Enum(1, OutOfLimitsNo);
}

}  // namespace
}  // namespace meter_verification_variables

// One variable both starts and stops the procedure: writing 1, 2 or 3 selects a kind of
// verification, and writing 0 disables or aborts it. There is no separate abort variable here.
void enable_meter_verification(VarBuilder& v) {
    v.Label(u"Enable meter verification|de|Sensor Verifikation aktivieren|fr|Activer validation débitmètre");
    v.Help(u"Specifies meter verification enabling option|de|Spezifiziert Sensor Verifikation Aktivierungsoption|fr|Indique si la fonctionnalité de validation est activée");
    v.Classes({CLASS_DYNAMIC});
    v.Handling(ReadWrite);
    v.EnumType(3);
    v.Enum(0, u"Disable or abort verification|de|Verifikation deaktivieren oder abbrechen|fr|Désactiver ou annuler la validation");
    v.Enum(1, u"Normal verification|de|Normale Verifikation|fr|Validation normale");
    // Codes 2 and 3 name the same two media as the factory calibration means at the end of the
    // file. Abort codes 13 and 14 report that the air or the water verification is absent.
    v.Enum(2, u"Factory verification of Air|de|Hersteller Verifikation mit Luft|fr|Validation usine sur air");
    v.Enum(3, u"Factory verification of Water|de|Hersteller Verifikation mit Wasser|fr|Validation usine sur eau");
}

// Chooses what the outputs do while a verification runs: hold the last value or go to the fault
// level. It is a setting made by the user, not a report of the present output state.
void output_state_meter_verification(VarBuilder& v) {
    v.Label(u"Ouput state during meter verification|de|Ausgangsstatus während Sensor Verifikation|fr|Forçage sorties pendant validation");
    v.Help(u"Specifies Ouput state during meter verification|de|Spezifiziert Ausgangsstatus während Sensor Verifikation|fr|Indique le niveau de forçage des sorties pendant la procédure de validation du débitmètre");
    v.Classes({CLASS_DYNAMIC});
    v.Handling(ReadWrite);
    v.EnumType(1);
    v.Enum(0, u"Last value|de|Letzter Wert|fr|Maintien dernière val");
    v.Enum(1, u"Fault|de|Fehler|fr|Niveau de défaut");
}

void stiffness_limit_set_point(VarBuilder& v) {
    v.Label(u"Stiffness Limit Set Point|de|Grenzsteifigkeit Sollwert|fr|Limite d'écart de la raideur");
    v.Help(u"Stiffness limit set point for meter verification|de|Grenzsteifigkeit Sollwert für Sensor Verifikation|fr|Ecart maximum admissible de la raideur des tubes pour la procédure de validation");
    v.Classes({CLASS_DYNAMIC});
    v.Handling(ReadWrite);
    // No format is passed, unlike in TubeValue, which gives 5.4f. This builder also sets no unit
    // and no limits, so nothing in it bounds the value that a user enters.
    v.FloatType();
}

void algorithm_progress(VarBuilder& v) {
    v.Label(u"Algorithm progress|de|Algorithmus Fortschritt|fr|Avancement de la procédure");
    v.Help(u"Algorithm progress -- in percentage completion|de|Algorithmus Fortschritt -- in Prozent vom Gesamten|fr|Indication du déroulement de la procédure, en pourcentage");
    v.ConstantUnit(u"%");
    v.Classes({CLASS_DYNAMIC});
    v.Handling(ReadOnly);
    // An unsigned byte has room for the whole range of 0 to 100 but not for fractions, so progress
    // moves in whole percent steps, for example from 45 to 46.
    v.UnsignedType(1);
}

void current_algorithm_state(VarBuilder& v) {
    meter_verification_variables::AlgorithmState(v, u"zov_current algorithm state_label");
}

// The abort code has no help text: the frame keeps its own.
void abort_code(VarBuilder& v) {
    v.Label(u"Abort code|de|Abbruchscode|fr|Code d'interruption");
    v.Classes({CLASS_DYNAMIC});
    v.Handling(ReadOnly);
    // The codes run from 0 to 15 without a gap. They are values reported by the device, so a new
    // reason needs a new number, and existing ones must not be renumbered.
    v.EnumType(15);
    v.Enum(0, u"No error|de|Kein Fehler|fr|Aucune erreur");
    v.Enum(1, u"Manual abort|de|Manueller Abbruch|fr|Interruption manuelle");
    v.Enum(2, u"Watchdog Timeout|de|Watchdog Timeout|fr|Dépassement tempor. chien de garde");
    v.Enum(3, u"Frequency Drift|de|Frequenzdrift|fr|Fréquence instable");
    // Codes 4 to 9 concern the drive and the delta T signal. Where a quantity has two codes, one
    // stands for too much spread and the other for too high a value: 5 and 6 for the drive
    // current, 8 and 9 for delta T.
    v.Enum(4, u"High Peak Drive Voltage|de|Spitzenwert Antriebsspannung|fr|Tension crête excit. trop élevée");
    v.Enum(5, u"High Drive Current Std Dev|de|Oberer Antriebswert aktuelle Std Abweichung|fr|Courant excitation trop instable");
    v.Enum(6, u"High Drive Current Mean Value|de|Oberer Antriebswert aktuelle Mittelwert|fr|Valeur moy courant excit. trop élevée");
    v.Enum(7, u"Drive loop reported error|de|Antriebskreis zeigt Störung an|fr|Erreur boucle d'excitation");
    v.Enum(8, u"High Delta T Std Dev|de|Obere delta T Std Abweichung|fr|Delta T trop instable");
    v.Enum(9, u"High Delta T Value|de|Obere delta T Wert|fr|Delta T trop élevé");
    // A nonzero code does not always mean a failure: 10 says that the procedure is still running
    // and 11 that it has completed. A test for success must therefore look at the code itself and
    // not merely compare it with 0.
    v.Enum(10, u"State Running|de|Status Durchlauf|fr|Validation en cours");
    v.Enum(11, u"Verification complete|de|Verifikation fertig|fr|Validation terminée");
    // Codes 12 to 15 point to the setup and not to a measurement: a wrong mode, an absent factory
    // verification on air or water, or parameter registers that are not set.
    v.Enum(12, u"Wrong verification enable|de|Falsche Verifikation aktiv|fr|Mauvaise activation validation");
    v.Enum(13, u"No factory air verification|de|Keine Hersteller Verifikation mit Luft|fr|Aucune validation usine sur air");
    v.Enum(14, u"No factory water verification|de|Keine Hersteller Verifikation mit Wasser|fr|Aucune validation usine sur eau");
    v.Enum(15, u"Parameter registers not set|de|Parameterregister nicht gesetzt|fr|Registres paramètres non réglés");
}

void algorithm_state_at_abort(VarBuilder& v) {
    // Built by the same helper as current_algorithm_state, so both have one type and one range,
    // and a state recorded at an abort can be compared directly with the live one.
    meter_verification_variables::AlgorithmState(v, meter_verification_variables::StateLabel);
}

void validation_counter(VarBuilder& v) {
    v.Label(u"Validation counter|de|Validierungszähler|fr|Nombre de validations effectuées");
    v.Help(u"Indicates the number of times the Meter Verification routine has successfully completed.|de|Zeigt die Anzahl wie oft die Sensor Verifikation erfolgreich durchgeführt wurde|fr|Indique le nombre de fois que la procédure de validation a été effectuée");
    v.Classes({CLASS_DYNAMIC});
    v.Handling(ReadOnly);
    // Two bytes hold at most 65535. According to the help text only successful completions are
    // counted, so an aborted run should leave the number as it was.
    v.UnsignedType(2);
}

void LPO_stiffness_out_of_limits(VarBuilder& v) {
    // Label first, then help, as OutOfLimits expects; do not copy the argument order of the
    // TubeValue calls further down.
    meter_verification_variables::OutOfLimits(v, u"LPO stiffness out of limits|de|LPO Steifigkeit Grenzen überschritten|fr|Raideur dét gauche hors lim",
                                              u"Indicates whether LPO stiffness out of limits.|de|Zeigt an ob die LPO Steifigkeit die Grenzen überschritten hat|fr|Indique si la raideur des tubes au niveau du détecteur gauche est en dehors de l'écart maximum admissible");
}

void RPO_stiffness_out_of_limits(VarBuilder& v) {
    meter_verification_variables::OutOfLimits(v, u"RPO stiffness out of limits|de|RPO Steifigkeit Grenzen überschritten|fr|Raideur dét droit hors lim",
                                              u"Indicates whether RPO stiffness out of limits.|de|Zeigt an ob die RPO Steifigkeit die Grenzen überschritten hat|fr|Indique si la raideur des tubes au niveau du détecteur droit est en dehors de l'écart maximum admissible");
}

// The current means and standard deviations.

void current_LPO_stiffness_mean(VarBuilder& v) {
    // Help first, then label. TubeValue also makes the variable dynamic and writable, whereas the
    // flags above are read only, so a change to its handling reaches the factory means and the
    // data sets as well.
    mv_family::TubeValue(v, u"Current LPO stiffness mean value|de|Aktueller Mittelwert LPO Steifigkeit|fr|Valeur moyenne actuelle de la raideur des tubes au niveau du détecteur gauche",
                         u"Current LPO stiffness (Mean)|de|Aktuelle LPO Steifigkeit (Mittelwert)|fr|Raideur actuelle dét gauche (moy)");
}

void current_RPO_stiffness_mean(VarBuilder& v) {
    // The French texts tell the sides apart as gauche for LPO and droit for RPO; when copying a
    // builder from one side to the other, change them together with the English and German ones.
    mv_family::TubeValue(v, u"Current RPO stiffness mean value|de|Aktueller Mittelwert RPO Steifigkeit|fr|Valeur moyenne actuelle de la raideur des tubes au niveau du détecteur droit",
                         u"Current RPO stiffness (Mean)|de|Aktuelle RPO Steifigkeit (Mittelwert)|fr|Raideur actuelle dét droit (moy)");
}

void current_damping_mean(VarBuilder& v) {
    // Damping has no LPO and RPO variants: each group of measurements holds a single damping
    // beside two stiffnesses and two masses.
    mv_family::TubeValue(v, u"Current damping mean value|de|Aktueller Mittelwert Dämpfung|fr|Valeur moyenne actuelle de l'amortissement",
                         u"Current Damping (Mean)|de|Aktuelle Dämpfung (Mittelwert)|fr|Amort actuel (moy)");
}

void current_LPO_mass_mean(VarBuilder& v) {
    mv_family::TubeValue(v, u"Current LPO mass mean value|de|Aktueller LPO Masse Mittelwert|fr|Valeur moyenne actuelle de la masse mesurée par le détecteur gauche",
                         u"Current LPO Mass (Mean)|de|Aktuelle LPO Masse (Mittelwert)|fr|Masse actuelle dét gauche (moy)");
}

void current_RPO_mass_mean(VarBuilder& v) {
    mv_family::TubeValue(v, u"Current RPO mass mean value|de|Aktueller RPO Masse Mittelwert|fr|Valeur moyenne actuelle de la masse mesurée par le détecteur droit",
                         u"Current RPO Mass (Mean)|de|Aktuelle RPO Masse (Mittelwert)|fr|Masse actuelle dét droit (moy)");
}

void current_LPO_mass_std_dev(VarBuilder& v) {
    // The standard deviations use the same four decimals as the means. A small spread can
    // therefore vanish on display: 0.00004 is shown as 0.0000, although the value is not zero.
    mv_family::TubeValue(v, u"Current LPO mass standard deviation value|de|Aktuelle LPO Masse Standard Abweichung|fr|Ecart type actuel de la masse mesurée par le détecteur gauche",
                         u"Current LPO Mass (Std Dev)|de|Aktuelle LPO Masse (Standardabweichung)|fr|Masse actuelle dét gauche (écart type)");
}

void current_RPO_mass_std_dev(VarBuilder& v) {
    mv_family::TubeValue(v, u"Current RPO mass standard deviation value|de|Aktuelle RPO Masse Standard Abweichung|fr|Ecart type actuel de la masse mesurée par le détecteur droit",
                         u"Current RPO Mass (Std Dev)|de|Aktuelle RPO Masse (Standardabweichung)|fr|Masse actuelle dét droit (écart type)");
}

void current_LPO_stiffness_std_dev(VarBuilder& v) {
    // This group lists mass before stiffness, while the means list stiffness first. Each variable
    // has its own function, so the order is harmless, but do not pair means with deviations by
    // position.
    mv_family::TubeValue(v, u"Current LPO stiffness Standard Deviation value|de|Aktuelle LPO Steifigkeit Standard Abweichung|fr|Ecart type actuel de la raideur mesurée au niveau du détecteur gauche",
                         u"Current LPO Stiffness (Std Dev)|de|Aktuelle LPO Steifigkeit (Standardabweichung)|fr|Raideur actuelle dét gauche (écart type)");
}

void current_RPO_stiffness_std_dev(VarBuilder& v) {
    mv_family::TubeValue(v, u"Current RPO stiffness standard deviation value|de|Aktuelle RPO Steifigkeit Standard Abweichung|fr|Ecart type actuel de la raideur mesurée au niveau du détecteur droit",
                         u"Current RPO Stiffness (Std Dev)|de|Aktuelle RPO Steifigkeit (Standardabweichung)|fr|Raideur actuelle dét droit (écart type)");
}

void current_damping_std_dev(VarBuilder& v) {
    mv_family::TubeValue(v, u"Current damping standard deviation value|de|Aktuelle Dämpfung Standard Abweichung|fr|Ecart type actuel de l'amortissement",
                         u"Current Damping (Std Dev)|de|Aktuelle Dämpfung (Standardabweichung)|fr|Amort actuel (écart type)");
}

// The factory calibration means, on air and then on water.

void LPO_stiffness_fact_cali_air_mean(VarBuilder& v) {
    // Factory means have no standard deviation beside them; only the current results have both.
    // The air and water builders mirror each other in content and order, so a change to one medium
    // usually needs the same change in the other.
    mv_family::TubeValue(v, u"LPO stiffness mean value for factory calibration of air|de|LPO Steifigkeit Mittelwert der Hersteller Kalibrierung mit Luft|fr|Valeur moyenne de la raideur mesurée au niveau du détecteur gauche lors de l'étalonnage d'usine sur air",
                         u"LPO Stiffness (Mean), Fact. Calib of Air|de|LPO Steifigkeit (Mittelwert) Hersteller Kalib mit Luft|fr|Raideur dét gauche (moy), étal usine sur air");
}

void RPO_stiffness_fact_cali_air_mean(VarBuilder& v) {
    mv_family::TubeValue(v, u"RPO stiffness mean value for factory calibration of air|de|RPO Steifigkeit Mittelwert der Hersteller Kalibrierung mit Luft|fr|Valeur moyenne de la raideur mesurée au niveau du détecteur droit lors de l'étalonnage d'usine sur air",
                         u"RPO Stiffness (Mean), Fact. Calib of Air|de|RPO Steifigkeit (Mittelwert) Hersteller Kalib mit Luft|fr|Raideur dét droit (moy), étal usine sur air");
}

void damping_fact_cali_air_mean(VarBuilder& v) {
    mv_family::TubeValue(v, u"Damping mean value for factory calibration of air|de|Dämfung Mittelwert der Hersteller Kalibrierung mit Luft|fr|Valeur moyenne de l'amortissement lors de l'étalonnage d'usine sur air",
                         u"Damping (Mean), Fact. Calib of Air|de|Dämpfung (Mittelwert) Hersteller Kalib mit Luft|fr|Amort (moy), étal usine sur air");
}

void LPO_mass_fact_cali_air_mean(VarBuilder& v) {
    // The label of a factory mass does not say that it is a mean; only the help text does, unlike
    // the stiffness and damping labels, which carry it in brackets.
    mv_family::TubeValue(v, u"LPO mass mean value for factory calibration of air|de|LPO Masse Mittelwert der Hersteller Kalibrierung mit Luft|fr|Valeur moyenne de la masse mesurée par le détecteur gauche lors de l'étalonnage d'usine sur air",
                         u"LPO Mass, Fact. Calib of Air|de|LPO Masse Hersteller Kalib mit Luft|fr|Masse dét gauche, étal usine sur air");
}

void RPO_mass_fact_cali_air_mean(VarBuilder& v) {
    mv_family::TubeValue(v, u"RPO mass mean value for factory calibration of air|de|RPO Masse Mittelwert der Hersteller Kalibrierung mit Luft|fr|Valeur moyenne de la masse mesurée par le détecteur droit lors de l'étalonnage d'usine sur air",
                         u"RPO Mass, Fact. Calib of Air|de|RPO Masse Hersteller Kalib mit Luft|fr|Masse dét droit, étal usine sur air");
}

void LPO_stiffness_fact_cali_water_mean(VarBuilder& v) {
    // Type, format and handling equal those of the air value, so the medium is recognisable only
    // by the variable and its texts. Each language names it in both help and label, which makes
    // two places per language to change after copying from air.
    mv_family::TubeValue(v, u"LPO stiffness mean value for factory calibration of water|de|LPO Steifigkeit Mittelwert der Hersteller Kalibrierung mit Wasser|fr|Valeur moyenne de la raideur mesurée au niveau du détecteur gauche lors de l'étalonnage d'usine sur eau",
                         u"LPO Stiffness (Mean), Fact. Calib of Water|de|LPO Steifigkeit (Mittelwert) Hersteller Kalib mit Wasser|fr|Raideur dét gauche (moy), étal usine sur eau");
}

void RPO_stiffness_fact_cali_water_mean(VarBuilder& v) {
    mv_family::TubeValue(v, u"RPO stiffness mean value for factory calibration of water|de|RPO Steifigkeit Mittelwert der Hersteller Kalibrierung mit Wasser|fr|Valeur moyenne de la raideur mesurée au niveau du détecteur droit lors de l'étalonnage d'usine sur eau",
                         u"RPO Stiffness (Mean), Fact. Calib of Water|de|RPO Steifigkeit (Mittelwert) Hersteller Kalib mit Wasser|fr|Raideur dét droit (moy), étal usine sur eau");
}

void damping_fact_cali_water_mean(VarBuilder& v) {
    // Damping on water is a variable of its own beside the one on air; neither builder refers to
    // the other or derives one value from the other.
    mv_family::TubeValue(v, u"Damping mean value for factory calibration of water|de|Dämfung Mittelwert der Hersteller Kalibrierung mit Wasser|fr|Valeur moyenne de l'amortissement lors de l'étalonnage d'usine sur eau",
                         u"Damping (Mean), Fact. Calib of Water|de|Dämpfung (Mittelwert) Hersteller Kalib mit Wasser|fr|Amort (moy), étal usine sur eau");
}

void LPO_mass_fact_cali_water_mean(VarBuilder& v) {
    mv_family::TubeValue(v, u"LPO mass mean value for factory calibration of water|de|LPO Masse Mittelwert der Hersteller Kalibrierung mit Wasser|fr|Valeur moyenne de la masse mesurée par le détecteur gauche lors de l'étalonnage d'usine sur eau",
                         u"LPO Mass, Fact. Calib of Water|de|LPO Masse Hersteller Kalib mit Wasser|fr|Masse dét gauche, étal usine sur eau");
}

void RPO_mass_fact_cali_water_mean(VarBuilder& v) {
    // The last of the ten factory means: five measurements for each of the two media, in the same
    // order as the five current means.
    mv_family::TubeValue(v, u"RPO mass mean value for factory calibration of water|de|RPO Masse Mittelwert der Hersteller Kalibrierung mit Wasser|fr|Valeur moyenne de la masse mesurée par le détecteur droit lors de l'étalonnage d'usine sur eau",
                         u"RPO Mass, Fact. Calib of Water|de|RPO Masse Hersteller Kalib mit Wasser|fr|Masse dét droit, étal usine sur eau");
}

}  // namespace qz::component::vars
