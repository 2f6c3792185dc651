// The attribute builders of the built methods (label, then help where there is one) and the
// locals table of each body.
#include "tests/methods/method_test_support.h"
#include "tests/support/stand_ins.h"

namespace qz::methods_test {
namespace method_declarations_test {
namespace {

struct AttributeCase {
    std::u16string_view name;
    std::u16string_view label;
    std::u16string_view help;  // empty: the method has no help
};
// The density calibrations share their label and help.
constexpr std::u16string_view kCalibrationLabel = u"Perform Cal|de|Kalibration durchführen|fr|Lancer l'étalonnage";
constexpr std::u16string_view kCalibrationHelp =
    u"Please refer to manual for complete calibration instructions.|de|Zur Durchführung einer kompletten Kalibration bitte Betriebsanleitung benutzen.|fr|Veuillez vous reporter au manuel d'instructions pour une description détaillée de la procédure d'étalonnage.";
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
};

class MethodAttributes : public MethodTest, public ::testing::WithParamInterface<AttributeCase> {};

TEST_P(MethodAttributes, SetsTheLabelThenTheHelpAndNothingElse) {
    const AttributeCase& c = GetParam();
    Frame();
    Lines calls = items_test::Trace(*host_, c.name);
    Lines expected = {"IDDMethod.Label put " + nlohmann::json(ToUtf8(c.label)).dump()};
    if (!c.help.empty()) expected.push_back("IDDMethod.Help put " + nlohmann::json(ToUtf8(c.help)).dump());
    EXPECT_EQ(calls, expected);
}
INSTANTIATE_TEST_SUITE_P(Methods, MethodAttributes, ::testing::ValuesIn(kAttributes),
                         [](const auto& i) { return ToUtf8(i.param.name); });

}  // namespace
}  // namespace qz::methods_test

namespace qz::methods_test {
namespace {

// The locals table of each body at its first prompt: keys in declaration order, whole-number
// locals with their values then (nullopt: a character array, var_id or a float).
struct LocalsCase {
    std::u16string_view name;
    std::vector<std::pair<std::u16string, std::optional<int32_t>>> locals;
};
const std::optional<int32_t> kOther;
// The density calibrations at points A to D share their locals.
const std::vector<std::pair<std::u16string, std::optional<int32_t>>> kPointCalibrationLocals = {
    {u"status", kOther}, {u"xmtr_status", kOther}, {u"stat", 0}, {u"repeat", 0}, {u"disp_string", kOther},
    {u"disp_string1", kOther}, {u"slen", 100}, {u"slen1", 100}};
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
};

class MethodLocals : public MethodTest, public ::testing::WithParamInterface<LocalsCase> {};

TEST_P(MethodLocals, TheTableHoldsEveryLocalInDeclarationOrder) {
    const LocalsCase& c = GetParam();
    Frame();
    bool looked = false;
    // The table is the frame's to read while the prompt is shown.
    auto look = [&](ICollection* table) {
        if (looked) return;
        looked = true;
        ASSERT_NE(table, nullptr);
        int32_t count = 0;
        Check(table->Count(&count));
        ASSERT_EQ(size_t(count), c.locals.size());
        for (size_t i = 0; i < c.locals.size(); ++i) {
            SCOPED_TRACE(ToUtf8(c.locals[i].first));
            Variant byPosition, byKey;
            Check(table->Item(Variant::I4(int32_t(i + 1)), &byPosition));
            Check(table->Item(Variant::Str(BStr(c.locals[i].first)), &byKey));
            EXPECT_EQ(&byPosition.Deref(), &byKey.Deref()) << "the key stands at its place";
            EXPECT_NE(byKey.Type(), byKey.ValueType()) << "an entry refers to its local";
            if (c.locals[i].second) {
                EXPECT_EQ(byKey.Deref(), Variant::I4(*c.locals[i].second));
            }
        }
    };
    device_ = std::make_unique<SimulatedDevice>(*host_);
    std::istringstream script("abort\n");
    user_ = std::make_unique<ScriptedUser>(ScriptedUser::FromStream(script, "script", *device_));
    session_ = std::make_unique<MethodSession>(*host_, *device_, *user_);
    session_->OnPrompt(look);
    session_->Run(c.name);
    EXPECT_TRUE(looked);
}
INSTANTIATE_TEST_SUITE_P(Methods, MethodLocals, ::testing::ValuesIn(kLocals),
                         [](const auto& i) { return ToUtf8(i.param.name); });

}  // namespace
}  // namespace method_declarations_test
}  // namespace qz::methods_test
