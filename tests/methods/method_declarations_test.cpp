// The attribute builders of the built methods (label, then help where there is one) and the
// locals table of each body.
#include "tests/methods/method_test_support.h"
#include "tests/support/stand_ins.h"

namespace qz::methods_test {
namespace method_declarations_test {
namespace {

// One expected row for a method's attribute texts. The string views own nothing, so whatever they
// point to must outlive the tests. The string literals and constexpr views used below do, and a
// temporary std::u16string would not.
struct AttributeCase {
    // The name has two uses: it selects the method to trace and, turned into UTF-8, becomes the
    // suffix of the generated test's name. GoogleTest wants that suffix unique within the suite
    // and made of letters, digits and underscores only.
    std::u16string_view name;
    // All the languages sit in one string, the first text without a tag and the others after marks
    // such as |de| or |fr|. An empty label is still expected to be set: leave_fixed_do1_mode has
    // to produce a put of "".
    std::u16string_view label;
    std::u16string_view help;  // empty: the method has no help
};
// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of AttributeCase. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const AttributeCase& c, std::ostream* os) { *os << ToUtf8(c.name); }
// The density calibrations share their label and help.
constexpr std::u16string_view kCalibrationLabel = u"Perform Cal|de|Kalibration durchführen|fr|Lancer l'étalonnage";
// Only the dencal rows use this constant and the label above it. The temp_offset_cal and
// temp_slope_cal rows spell out the same texts themselves, so a change here does not reach them
// and they have to be edited separately.
constexpr std::u16string_view kCalibrationHelp =
    u"Please refer to manual for complete calibration instructions.|de|Zur Durchführung einer kompletten Kalibration bitte Betriebsanleitung benutzen.|fr|Veuillez vous reporter au manuel d'instructions pour une description détaillée de la procédure d'étalonnage.";
// The texts are compared as whole strings, so spelling, spacing and the order of the language
// parts all count. Some rows put |fr| before |de| and others the reverse. An edit on one side
// only, in the builder or in this table, fails that method's test.
const AttributeCase kAttributes[] = {
    {u"warning_message",
     u"Set loop to manual|fr|Mettre bcle en man|de|Kreis a.Hand nehm.|kt|ru-puwo manyuarunisimasu",
     u""},
    {u"scaled_dac_trim",
     u"Scaled AO1 trim|de|Skal.AO1 Abgleich|fr|Ajust échelle mA1",
     u"Digital to Analog Scaled Trim- Allows the calibration of the Analog Output with an external reference at the operating endpoints of the Analog Output.|fr|Ajustage d'échelle analogique- Permet l'étalonnage de la sortie analogique sélectionnée par rapport à une référence externe aux limites de la plage de fonctionnement de la sortie analogique.|de|Skalierter Digital zu Analog Abgleich- ermöglichgt die Einstellung des Analogausgangs mit einem Referenznormal an den Endpunkten des analogen Ausgangs.|kt|suke-rinngu .b.D/A .e.torimu - opere-thinngu enndopoinntonitaisuru senntakusita anarogusyuturyokuto gaibusizikeitono kyaribure-syonnwo okonaimasu."},
    {u"return_to_normal",
     u"Aborting return to normal|fr|Abandon retour norm|de|Abbruch Rückk. zu normal|kt|no-marumo-doni modosimasu",
     u""},
    {u"leave_fixed_current_mode",
     u"Leaving fixed crnt mode|fr|Stie mde courant cst|de|Ende Fest-Stromausgang|kt|kotei dennryuumo-dowo owarimasu",
     u"Leaving Fixed Current Mode- Takes the Analog Output out of a mode where the output was a constant value, and returns the output to a mode where the output the tracks the input.|fr|Sortie du mode courant constant- Fait sortir la sortie analogique sélectionnée du mode courant constant pour la ramener dans un mode où elle suit les variations du signal d'entrée.|de|Fest-Stromausgang beenden- Der analoge Ausgang war auf einen bestimmten Ausgangswert fest eingestellt. Es erfolgt die Rückkehr zu der Betriebsart, bei der der Ausgang wieder dem Eingangswert folgt."},
    {u"zov_auto_zero",
     u"Perform auto zero|fr|Lancer l'auto-zéro|de|Auto Meßanf.drchf",
     u"Please refer to manual for complete calibration instructions.|de|Zur Durchführung einer kompletten Kalibration bitte Betriebsanleitung benutzen.|fr|Veuillez vous reporter au manuel d'instructions pour une description détaillée de la procédure d'auto-réglage du zéro."},
    {u"dencal_a", kCalibrationLabel, kCalibrationHelp},
    {u"dencal_b", kCalibrationLabel, kCalibrationHelp},
    {u"dencal_c", kCalibrationLabel, kCalibrationHelp},
    {u"dencal_d", kCalibrationLabel, kCalibrationHelp},
    {u"dencal_fd", kCalibrationLabel, kCalibrationHelp},
    {u"sensor_setup_meth",
     u"Sensor Selection|de|Sensor Auswahl|fr|Sélection capteur",
     u"This selection must be made to enable calibration parameters to be visible for the selected sensor type.|de|Diese Auswahl muss erfolgen um die Kalibrierparameter für den ausgewählten Sensor anzusehen.|fr|Sélection permettant de visualiser les paramètres d'étalonnage correspondant au type de capteur sélectionné."},
    {u"set_chana",
     u"Channel A Setup|fr|Config canal A|de|Einrichten Kanal A",
     u"This function will allow the user to setup channel A to act as a milliamp output. The appropriate configuration parameters will be displayed to the user once this selection has been made.|fr|Cette fonction permet à l'utilisateur de configurer le canal A pour qu'il fonctionne en sortie analogique. Les paramètres de configuration appropriés s'afficheront une fois que la sélection aura été faite.|de|Diese Funktion ermöglicht dem Benutzer, den Kanal A als mA-Ausgang zu nutzen. Die entsprechenden Konfigurationsparameter werden dem Benutzer angezeigt, sobald diese Auswahl getroffen wurde."},
    {u"set_chanb",
     u"Channel B Setup|fr|Config canal B|de|Einrichten Kanal B",
     u"This function will allow the user to setup channel B to act as a frequency output, discrete input or a discrete output. The appropriate configuration parameters will be displayed to the user once this selection has been made.|fr|Cette fonction permet à l'utilisateur de configurer le canal B pour qu'il fonctionne en sortie analogique, en sortie impulsions ou en sortie TOR. Les paramètres de configuration appropriés s'afficheront une fois que la sélection aura été faite.|de|Diese Funktion ermöglicht dem Benutzer, den Kanal B als mA-Ausgang, Frequenzausgang oder Binärausgang zu nutzen. Die entsprechenden Konfigurationsparameter werden dem Benutzer angezeigt, sobald diese Auswahl getroffen wurde."},
    {u"temp_offset_cal",
     u"Perform Cal|de|Kalibration durchführen|fr|Lancer l'étalonnage",
     u"Please refer to manual for complete calibration instructions.|de|Zur Durchführung einer kompletten Kalibration bitte Betriebsanleitung benutzen.|fr|Veuillez vous reporter au manuel d'instructions pour une description détaillée de la procédure d'étalonnage."},
    {u"temp_slope_cal",
     u"Perform Cal|de|Kalibration durchführen|fr|Lancer l'étalonnage",
     u"Please refer to manual for complete calibration instructions.|de|Zur Durchführung einer kompletten Kalibration bitte Betriebsanleitung benutzen.|fr|Veuillez vous reporter au manuel d'instructions pour une description détaillée de la procédure d'étalonnage."},
    {u"fix_do_1",
     u"Fix Discrete Out 1|fr|Forcer la STOR1|de|Fixer Binärausgang 1",
     u"Outputs a user-programmed discrete state to the discrete output.|fr|Force l'état de la sortie TOR à un état choisi par l'utilisateur.|de|Ausgabe eines benutzer-programmierten Binärstatus an dem Binärausgang."},
    {u"leave_fixed_do1_mode",
     u"",
     u"Exits fixed mode and returns the discrete output to its active state.|fr|Cette option permet de sortir du mode de forçage de la sortie TOR et de remettre la sortie TOR en mode de fonctionnement normal.|de|Verlässt festgelegten Modus und bringt den Binärausgang in seinen aktiven Status zurück."},
    {u"fix_frequency",
     u"Fix Frequency Out|fr|Test sortie impuls|de|Fest-Frequenz aus",
     u"Outputs a user-programmed frequency to the frequency output.|de|Meßkreistest: Setzt Impuls-/Frequenzausgang auf gewünschten Wert.|fr|Test de la sortie impulsions: le transmetteur génère une fréquence fixée par l'utilisateur sur la sortie impulsions."},
    {u"fix_ao_1",
     u"Fix Analog Out 1|de|Setzen-Stromausgang 1|fr|Test sortie mA1",
     u"Fix Analog Output- Allows the User to manually manipulate a selected Analog Output to a selected constant output value.|fr|Sortie analogique constante- Permet à l'utilisateur de donner manuellement à la sortie analogique sélectionnée une valeur constante.|de|Fest-Analogausgang- ermöglicht den Analogausgang auf einen festen Ausgangswert einzustellen.|kt|kotei anarogusyuturyoku - yu-za-gasenntakusita anarogusyuturyokuwo senntakusita ataidekoteisyuturyokusimasu."},
    {u"analog_1_trim",
     u"Trim Analog Out 1|de|Abgleich Stromausg.1|fr|Ajust sortie mA1",
     u"Digital to Analog Trim- Allows the calibration of a selected Analog Output with an external reference at the operating endpoints of the Analog Output.|fr|Ajustage de sortie analogique- Permet l'étalonnage d'une sortie analogique sélectionnée par rapport à une référence externe aux limites de la plage de fonctionnement de la sortie analogique.|de|Digital zu Analog Abgleich- ermöglicht die Einstellung eines gewählten Analogausgangs mit einem Referenznormal an den Endpunkten des analogen Ausgangs.|kt|.b.D/A .e.torimu (dezitaru/anarogu torimu) - opere-thinngu enndopoinntonitaisuru anarogusyuturyokuto gaibusizikeitono kyaribure-syonnwo okonaimasu."},
    {u"self_test",
     u"Self test|fr|Autotest|de|Selbsttest|kt|seruhu tesuto",
     u"Instructs transmitter to perform internal self test.|de|Befehl an den Transmitter zur Durchführung eines Selbsttest.|fr|Commande de vérification des circuits internes du transmetteur."},
    {u"start_total",
     u"Start totalizer|de|Zähler starten|fr|Activer comptage",
     u"Enables the internal totalizers to begin counting.|de|Freischalten der internen Zähler.|fr|Commande de démarrage des totalisateurs."},
    {u"stop_total",
     u"Stop totalizer|de|Zähler stoppen|fr|Arrêter comptage",
     u"Prevents the internal totalizers from counting.|de|Sperren der internen Zähler.|fr|Commande qui arrête le comptage des totalisateurs internes."},
    {u"reset_all_total",
     u"Reset all totals|de|Zurücksetzen aller Zähler|fr|RAZ tous totaux",
     u"Resets all totalizers|de|Setzt alle Zähler zurück|fr|Remet à zéro tous les totaux partiels"},
    {u"reset_mass_total",
     u"Reset mass total|de|Zurücksetzen Massezähler|fr|RAZ total masse",
     u"Resets mass flow totalizer|de|Setzt den Masse Durchflusszähler zurück|fr|Remet à zéro le total partiel en masse"},
    {u"reset_vol_total",
     u"Reset volume total|de|ZurücksetzenVolumenzähler|fr|RAZ total volume",
     u"Resets volumne flow totalizer|de|Setzt den Volumen Durchflusszähler zurück|fr|Remet à zéro le total partiel en volume"},
    {u"reset_gas_std_vol_total",
     u"Reset gas volume total|de|Zurücksetzen Gas Vol SumZähler|fr|RAZ tot vol gaz",
     u"Resets internal totalizers.|de|Rücksetzen der internen Zähler.|fr|Commande de remise à zéro des totalisateurs internes."},
    {u"alarm1_stat",
     u"Status Event1|fr|Etat événmt1",
     u"When set, indicates that Event 1 has reached its programmed setpoint.|de|Zeigt den Zustand von Alarm 1 an, sofern dieser konfiguriert ist.|fr|Paramètre qui indique l'état de l'événement 1, si celui-ci a été programmé."},
    {u"alarm2_stat",
     u"Status Event2|fr|Etat événmt2",
     u"When set, indicates that Event 2 has reached its programmed setpoint.|de|Zeigt den Zustand von Alarm 2 an, sofern dieser konfiguriert ist.|fr|Paramètre qui indique l'état de l'événement 2, si celui-ci a été programmé."},
    {u"do1_stat",
     u"Status DO1|fr|Etat STOR1|de|Status DO1",
     u"When set, indicates that DO 1 has been triggered.|de|Wenn gewählt, wird angezeigt dass der Binärausgang getriggert ist.|fr|Indique l'état de la sortie TOR 1."},
    {u"view_xmtr_status",
     u"View status|de|Status anzeigen|fr|Visu état",
     u"Reports any currently active device status information.|de|Zeigt alle aktiven Statusmeldungen.|fr|Affiche les informations d'état du transmetteur connecté."},
    {u"abort_auto_zero",
     u"",
     u"Aborts Auto Zero operation and continues to use previous zero offset value.|de|Abbruch des Nullpunktabgleichs. Alter Nullpunkt-Offset bleibt bestehen.|fr|Commande qui annule la procédure d'auto-zéro et ordonne au transmetteur d'utiliser l'ancienne valeur de calage du zéro."},
    {u"leave_fixed_freq_mode",
     u"",
     u"Exits fixed mode and returns the frequency output to its active state.|de|Abbruch des Meßkreistests. Ausgang geht auf aktuellen Meßwert.|fr|Commande permettant de quitter le mode de test et qui remet la sortie impulsions en mode de mesure de la variable de procédé."},
    {u"zov_leave_analog_fixed_current_mode1",
     u"Leaving fixed crnt mode|fr|Stie mde courant cst|de|Ende Fest-Stromausgang|kt|kotei dennryuumo-dowo owarimasu",
     u"Leaving Fixed Current Mode- Takes the selected Analog Output out of a mode where the output was a constant value, and returns the output to a mode where the output then tracks the input.|fr|Sortie du mode courant constant- Fait sortir la sortie analogique sélectionnée du mode courant constant pour la ramener dans un mode où elle suit les variations du signal d'entrée.|de|Fest-Stromausgang beenden- Der gewählte analoge Ausgang war auf einen bestimmten Ausgangswert fest eingestellt. Es erfolgt die Rückkehr zu der Betriebsart, bei der der Ausgang wieder dem Eingangswert folgt."},
    {u"abort_send",
     u"",
     u""},
    {u"must_send_fault_level",
     u"",
     u""},
    {u"must_send_pv",
     u"",
     u""},
    {u"must_send_sv",
     u"",
     u""},
    {u"must_send_tv",
     u"",
     u""},
    {u"must_send_event_var",
     u"",
     u""},
    {u"must_send_units",
     u"",
     u""},
    {u"must_send_scaling",
     u"",
     u""},
};

// Joins the frame fixture to GoogleTest's parameter interface. Each row becomes a test of its own
// with a fresh fixture, so a mismatch in one method neither hides nor disturbs the others.
class MethodAttributes : public MethodTest, public ::testing::WithParamInterface<AttributeCase> {};

// The whole trace is compared, not searched, which is what makes the "nothing else" in the name
// hold: an extra call, a repeated one or help set before the label each fail. With help, as for
// self_test, two lines are expected; without it, as for warning_message, one.
TEST_P(MethodAttributes, SetsTheLabelThenTheHelpAndNothingElse) {
    const AttributeCase& c = GetParam();
    // Sets up host_, which the trace on the next line dereferences, so it has to come first.
    Frame();
    Lines calls = items_test::Trace(*host_, c.name);
    // The JSON dump gives the text its quotes and escapes, so a quote or backslash in a label
    // would appear escaped, while accented letters stay plain UTF-8. For start_total the line is:
    // IDDMethod.Label put "Start totalizer|de|Zähler starten|fr|Activer comptage". The recorded
    // line has to use the same form to match.
    Lines expected = {"IDDMethod.Label put " + nlohmann::json(ToUtf8(c.label)).dump()};
    // A method without help must not touch the attribute at all. For abort_send the expected list
    // stays at the label line, so even a put of an empty help text would fail the comparison.
    if (!c.help.empty()) expected.push_back("IDDMethod.Help put " + nlohmann::json(ToUtf8(c.help)).dump());
    EXPECT_EQ(calls, expected);
}
// Names each test after its method instead of its index, giving for example
// Methods/MethodAttributes.SetsTheLabelThenTheHelpAndNothingElse/self_test. A single method can
// then be picked with a filter, and inserting a row does not rename the tests after it.
INSTANTIATE_TEST_SUITE_P(Methods, MethodAttributes, ::testing::ValuesIn(kAttributes),
                         [](const auto& i) { return ToUtf8(i.param.name); });

}  // namespace
}  // namespace qz::methods_test

namespace qz::methods_test {
namespace {

// The locals table of each body at its first prompt: keys in declaration order, whole-number
// locals with their values then (nullopt: a character array, var_id or a float).
struct LocalsCase {
    // Passed to the session as the method to run and also used as the test's suffix, so a method
    // can have only one row in this table.
    std::u16string_view name;
    // The position in this vector is part of the expectation: the element at index i has to be
    // entry i + 1 of the table. For warning_message, disp_string1 is entry 1 and slen1 is entry 2
    // with the value 125.
    std::vector<std::pair<std::u16string, std::optional<int32_t>>> locals;
};
// Keeps a failure report to the method's name; the default output would not be a readable account
// of the nested list of locals.
void PrintTo(const LocalsCase& c, std::ostream* os) { *os << ToUtf8(c.name); }
// Marks a local whose value is left unchecked. Its key, its place and its being a reference are
// still tested, so a row has to list these locals too or the count no longer agrees.
const std::optional<int32_t> kOther;
// The density calibrations at points A to D share their locals.
const std::vector<std::pair<std::u16string, std::optional<int32_t>>> kPointCalibrationLocals = {
    {u"status", kOther}, {u"xmtr_status", kOther}, {u"stat", 0}, {u"repeat", 0}, {u"disp_string", kOther},
    {u"disp_string1", kOther}, {u"slen", 100}, {u"slen1", 100}};
// The dencal rows copy kPointCalibrationLocals while the globals of this translation unit are
// being initialized, which happens in order of definition. That vector therefore has to stay above
// this table; placed below, it would be copied before it was filled.
const LocalsCase kLocals[] = {
    {u"warning_message", {{u"disp_string1", kOther}, {u"slen1", 125}}},
    {u"scaled_dac_trim",
     {{u"retry", 0}, {u"status", kOther}, {u"low", kOther}, {u"high", kOther}, {u"tmp_av", kOther},
      {u"disp_string1", kOther}, {u"disp_string2", kOther}, {u"slen1", 60}, {u"slen2", 60}}},
    {u"return_to_normal", {{u"disp_string1", kOther}, {u"slen1", 60}}},
    {u"leave_fixed_current_mode", {{u"status", kOther}, {u"var_id", kOther}, {u"disp_string1", kOther}, {u"slen1", 60}}},
    {u"zov_auto_zero",
     {{u"status", kOther}, {u"xmtr_status", kOther}, {u"var_id", kOther}, {u"stat", 0}, {u"disp_string", kOther},
      {u"disp_string1", kOther}, {u"slen", 100}, {u"slen1", 100}}},
    {u"dencal_a", kPointCalibrationLocals},
    {u"dencal_b", kPointCalibrationLocals},
    {u"dencal_c", kPointCalibrationLocals},
    {u"dencal_d", kPointCalibrationLocals},
    {u"dencal_fd",
     {{u"status", kOther}, {u"xmtr_status", kOther}, {u"stat", 0}, {u"repeat", 0}, {u"var_id", kOther},
      {u"disp_string", kOther}, {u"disp_string1", kOther}, {u"slen", 100}, {u"slen1", 100}}},
    {u"sensor_setup_meth",
     {{u"status", kOther}, {u"choice", 0}, {u"var_id", kOther}, {u"disp_string", kOther}, {u"disp_string1", kOther},
      {u"slen", 100}, {u"slen1", 100}}},
    {u"set_chana",
     {{u"status", kOther}, {u"choice", 0}, {u"var_id", kOther}, {u"disp_string", kOther}, {u"disp_string1", kOther},
      {u"disp_string2", kOther}, {u"slen", 100}, {u"slen1", 100}, {u"slen2", 100}}},
    {u"set_chanb",
     {{u"status", kOther}, {u"choice", 0}, {u"var_id", kOther}, {u"disp_string", kOther}, {u"disp_string1", kOther},
      {u"slen", 100}, {u"slen1", 100}}},
    {u"temp_offset_cal",
     {{u"status", kOther}, {u"xmtr_status", kOther}, {u"stat", 0}, {u"var_id", kOther}, {u"disp_string", kOther},
      {u"disp_string1", kOther}, {u"slen", 100}, {u"slen1", 100}}},
    {u"temp_slope_cal",
     {{u"status", kOther}, {u"xmtr_status", kOther}, {u"stat", 0}, {u"var_id", kOther}, {u"disp_string", kOther},
      {u"disp_string1", kOther}, {u"slen", 100}, {u"slen1", 100}}},
    // The device starts with channel B as its first function, the frequency output (1).
    {u"fix_do_1",
     {{u"status", kOther}, {u"choice", 0}, {u"chan_b_assignment", 1}, {u"var_id", kOther}, {u"disp_string", kOther},
      {u"disp_string1", kOther}, {u"slen", 100}, {u"slen1", 100}}},
    {u"leave_fixed_do1_mode", {{u"status", kOther}, {u"var_id", kOther}, {u"disp_string", kOther}, {u"slen", 100}}},
    {u"leave_fixed_freq_mode", {{u"status", kOther}, {u"var_id", kOther}, {u"disp_string", kOther}, {u"slen", 100}}},
    {u"fix_ao_1",
     {{u"status", kOther}, {u"choice", 0}, {u"var_id", kOther}, {u"disp_string", kOther}, {u"disp_string1", kOther},
      {u"slen", 100}, {u"slen1", 100}}},
    {u"analog_1_trim",
     {{u"status", kOther}, {u"var_id", kOther}, {u"retry", 0}, {u"disp_string", kOther}, {u"disp_string1", kOther},
      {u"slen", 100}, {u"slen1", 100}}},
    {u"self_test",
     {{u"status", kOther}, {u"xmtr_status", kOther}, {u"var_id", kOther}, {u"num_retries", 2}, {u"stat", 0},
      {u"disp_string", kOther}, {u"slen", 100}}},
    {u"view_xmtr_status",
     {{u"status", kOther}, {u"xmtr_status", kOther}, {u"num_retries", 2}, {u"stat", 0}, {u"x", 0}, {u"disp_string", kOther},
      {u"slen", 100}, {u"value420", 0}, {u"value419", 0}, {u"value422", 0}, {u"value421", 0}, {u"value424", 0},
      {u"value423", 0}, {u"value434", 0}, {u"value433", 0}}},
    {u"alarm1_stat", {{u"status", kOther}, {u"xmtr_status", kOther}}},
    {u"zov_leave_analog_fixed_current_mode1",
     {{u"xmtr_status", kOther}, {u"num_retries", 2}, {u"m_drop", 0}, {u"stat", 0}, {u"status", kOther}, {u"var_id", kOther},
      {u"disp_string", kOther}, {u"slen", 100}}},
    {u"abort_auto_zero", {{u"status", kOther}, {u"var_id", kOther}, {u"disp_string", kOther}, {u"slen", 100}}},
    {u"abort_send", {{u"status", kOther}, {u"disp_string", kOther}, {u"slen", 100}}},
    {u"must_send_fault_level", {{u"status", kOther}, {u"disp_string", kOther}, {u"slen", 160}}},
    {u"must_send_pv", {{u"status", kOther}, {u"disp_string", kOther}, {u"slen", 120}}},
    {u"must_send_units", {{u"status", kOther}, {u"disp_string", kOther}, {u"slen", 160}}},
    {u"must_send_scaling", {{u"status", kOther}, {u"disp_string", kOther}, {u"slen", 150}}},
};

// A fixture of its own is needed because the parameter interface carries one row type, here
// LocalsCase instead of AttributeCase.
class MethodLocals : public MethodTest, public ::testing::WithParamInterface<LocalsCase> {};

// The checks run inside the method's run, in a callback at its first prompt, and the script then
// aborts the method. The expected numbers are thus those reached by that point, not just initial
// zeros: self_test already has num_retries at 2, and fix_do_1 has chan_b_assignment at 1.
TEST_P(MethodLocals, TheTableHoldsEveryLocalInDeclarationOrder) {
    const LocalsCase& c = GetParam();
    Frame();
    // Serves two ends: it limits the comparison to the first prompt, and it shows afterwards that
    // there was one. Without the second, a method that ended before any prompt would pass with
    // nothing compared.
    bool looked = false;
    // The table is the frame's to read while the prompt is shown.
    auto look = [&](ICollection* table) {
        // Later prompts are let through unchecked. After the abort, the note of an abort method
        // can be shown, and the row does not describe the locals of that other body.
        if (looked) return;
        // Set before the assertions, because a failing ASSERT leaves the lambda at once. Set at
        // the end, the flag would stay false, the next prompt would be compared against the wrong
        // row, and the failure would be reported misleadingly.
        looked = true;
        // An ASSERT inside a lambda returns from the lambda only, so the method's run carries on
        // and still takes its answers from the script. This form also requires the lambda to
        // return void.
        ASSERT_NE(table, nullptr);
        int32_t count = 0;
        Check(table->Count(&count));
        // Stops here on a mismatch, since the loop below is driven by the row. With too few
        // entries it would ask for positions that do not exist, and with too many the surplus
        // would go unnoticed.
        ASSERT_EQ(size_t(count), c.locals.size());
        for (size_t i = 0; i < c.locals.size(); ++i) {
            SCOPED_TRACE(ToUtf8(c.locals[i].first));
            // Declared inside the loop, so each pass starts with empty variants and nothing
            // fetched for the previous local can be mistaken for this one.
            Variant byPosition, byKey;
            // Positions in the collection count from 1 while the row counts from 0, hence i + 1. A
            // numeric index asks by position and the string index on the next line asks by key;
            // both lookups are needed to tie a key to its place.
            Check(table->Item(Variant::I4(int32_t(i + 1)), &byPosition));
            Check(table->Item(Variant::Str(BStr(c.locals[i].first)), &byKey));
            // Compares addresses, not values. In dencal_a both slen and slen1 hold 100, so
            // comparing values would accept the two in swapped places; only the identity of the
            // local behind each entry tells them apart.
            EXPECT_EQ(&byPosition.Deref(), &byKey.Deref()) << "the key stands at its place";
            // For a reference, the variant's own type differs from the type of the value it leads
            // to. Equal types would mean the table holds a copy, which would not follow later
            // assignments to the local.
            EXPECT_NE(byKey.Type(), byKey.ValueType()) << "an entry refers to its local";
            // Tests whether an expected value is present, not whether it is nonzero. A row entry
            // such as stat with 0 is therefore compared, and only kOther skips the check.
            if (c.locals[i].second) {
                // The entry has to be dereferenced first, since it is a reference and the expected
                // side is a plain 32-bit integer variant.
                EXPECT_EQ(byKey.Deref(), Variant::I4(*c.locals[i].second));
            }
        }
    };
    // The session is assembled step by step here, as the prompt callback has to be attached
    // between its construction and the run. The device comes first because both the scripted user
    // and the session are given it.
    MakeDevice();
    // Aborting suits every row, whether its first prompt is a selection, an entry or a note, so
    // one script serves all the methods and no row needs valid answers of its own.
    std::istringstream script("abort\nok\n");  // the second answer for an abort method's note
    user_ = std::make_unique<ScriptedUser>(ScriptedUser::FromStream(script, "script", *device_));
    // Takes the frame, the device and the user made above, so all three have to exist by now. They
    // are held by the fixture and not by this function, which keeps them in place for the whole
    // run.
    session_ = std::make_unique<MethodSession>(*host_, *device_, *user_);
    // Has to be attached before Run, or the first prompt would pass unseen. The callback captures
    // the local variables looked and c by reference while session_ belongs to the fixture, so no
    // prompt may be raised once this test body has returned.
    session_->OnPrompt(look);
    session_->Run(c.name);
    // Relies on the prompts being shown while Run is executing, so the flag is final when Run
    // returns. A failure here means the method reached no prompt, not that its table was wrong.
    EXPECT_TRUE(looked);
}
// This table covers fewer methods than kAttributes; start_total and fix_frequency, for instance,
// have no row. A method can be added only if it shows a prompt in this frame and device setup, as
// the test fails when none is seen.
INSTANTIATE_TEST_SUITE_P(Methods, MethodLocals, ::testing::ValuesIn(kLocals),
                         [](const auto& i) { return ToUtf8(i.param.name); });

}  // namespace
}  // namespace method_declarations_test
}  // namespace qz::methods_test
