// The simulation methods of mass flow, temperature and density: the mode assigned, the values
// asked for in order, the whole setup written once, the device's refusal or the switch shown, a
// list left without a mode writing nothing, aborts at the prompts, and the prompts in German and French.
#include <map>

#include "tests/methods/method_test_support.h"

namespace qz::methods_test {
namespace simulation_test {
namespace {

// The number before each mode is the list position that a script's choose line gives. The code
// assigned is one higher: choose 0 assigns 1, choose 1 assigns 2 and choose 2 assigns 3.
const std::string kModes = "Select: Select the Simulation Mode [0 Fixed Value; 1 Triangular Wave; 2 Sine Wave]";

class Simulation : public MethodTest {
protected:
    // The tests start with the enable flag at 1, and the fixed value test expects that 1 back as
    // the first value of command 243.
    void SetUp() override { Frame({{u"varEnable_Simulation_Mode", Variant::I2(1)}}); }
    // Command 243 writes the whole setup of the three variables: the frame holds it from the device.
    std::vector<std::pair<std::u16string, Variant>> Uploaded() const override {
        std::vector<std::pair<std::u16string, Variant>> values;
        // Three prefixes with five names each give 15 entries: one integer mode and four float
        // values per variable, all zero.
        for (const char16_t* variable : {u"varMass_Flow_", u"varTemperature_", u"vDensity_"}) {
            const std::u16string v = variable;
            // The mass flow mode has a single underscore before Simulation_Mode, while the other
            // two have a double one, as in varTemperature__Simulation_Mode. The value names below
            // join the prefix directly for all three variables, so the extra underscore belongs to
            // the mode alone.
            values.emplace_back(v + (v == u"varMass_Flow_" ? u"" : u"_") + u"Simulation_Mode", Variant::I2(0));
            for (const char16_t* value : {u"Fixed_Value", u"Minimum_Amplitude_of_waveform", u"Maximum_Amplitude_of_waveform", u"period_of_waveform"})
                values.emplace_back(v + value, Variant::R4(0));
        }
        return values;
    }
};

TEST_F(Simulation, AFixedValueIsAssignedThenTheWholeSetupIsWritten) {
    Lines t = Run(u"write_simulation_params_massflow", "device 243 code 0\nchoose 0\nvalue 12.5\nok\n");
    // The full transcript is compared, so the order counts too: the mode is assigned before the
    // value prompt, the value before the send, and the acknowledgement comes last. The star at the
    // end of the send line stands for the rest of the setup and the device's answer.
    ExpectLines(t, {"Method write_simulation_params_massflow:", kModes, "  > choose 0", "Assign varMass_Flow_Simulation_Mode = 1",
                    "Enter value: Enter Mass Flow Fixed Value (now 0)", "  > value 12.5", "Assign varMass_Flow_Fixed_Value = 12.5",
                    "Send 243 write_SIMULATION_MODE_PARAMETERS (varEnable_Simulation_Mode=1, varMass_Flow_Simulation_Mode=1, varMass_Flow_Fixed_Value=12.5, *",
                    "Acknowledge: Simulation Mode is Enabled", "  > ok", "Method ended"});
    EXPECT_EQ(Starting(t, "Send").size(), 1u);
    EXPECT_FALSE(error_);
}

// A wave: the mode before the first prompt, then minimum, maximum and period, each assigned at
// once from the one float local, which still holds the last entry when the next prompt shows.
TEST_F(Simulation, AWaveAsksForItsThreeValuesInOrder) {
    const std::tuple<std::u16string, const char*, std::string, std::string> cases[] = {
        {u"write_simulation_params_temp", "1", "varTemperature_", "Temperature"},
        {u"write_simulation_params_Density", "2", "vDensity_", "Density"},
    };
    for (const auto& [method, choice, prefix, quantity] : cases) {
        SCOPED_TRACE(ToUtf8(method));
        // The three value lines are used up in the order of the prompts, so -5 becomes the
        // minimum, 40 the maximum and 7.25 the period. The one script fits both methods, as only
        // the choice differs.
        Lines t = Run(method, std::string("device 243 code 0\nchoose ") + choice + "\nvalue -5\nvalue 40\nvalue 7.25\nok\n");
        const std::string mode = prefix == "vDensity_" ? "vDensity__Simulation_Mode" : "varTemperature__Simulation_Mode";
        // Wrapping "1" in a std::string makes this compare the text and not two pointers. Choice 1
        // then expects code 2, and choice 2 expects code 3.
        EXPECT_EQ(Starting(t, "Assign"), (Lines{"Assign " + mode + " = " + (choice == std::string("1") ? "2" : "3"),
                                                "Assign " + prefix + "Minimum_Amplitude_of_waveform = -5",
                                                "Assign " + prefix + "Maximum_Amplitude_of_waveform = 40",
                                                "Assign " + prefix + "period_of_waveform = 7.25"}));
        // The value after "now" trails the entries by one step: 0 before anything is entered, then
        // -5, then 40. The last entry, 7.25, is therefore seen in no prompt.
        EXPECT_EQ(Starting(t, "Enter value"), (Lines{"Enter value: Enter " + quantity + " Minimum Amplitude of waveform (now 0)",
                                                     "Enter value: Enter " + quantity + " Maximum Amplitude of waveform (now -5)",
                                                     "Enter value: Enter " + quantity + " period of waveform in second. (now 40)"}));
        EXPECT_EQ(Starting(t, "Send").size(), 1u);
        EXPECT_EQ(Starting(t, "Acknowledge"), Lines{"Acknowledge: Simulation Mode is Enabled"});
    }
}

TEST_F(Simulation, ARefusalIsShownWithoutTheSwitch) {
    // The refusal comes from the scripted response code 11, not from a check of the 900 entered.
    // The script has no closing ok because the method ends after the response text without waiting
    // for the user.
    Lines t = Run(u"write_simulation_params_temp", "device 243 code 11\nchoose 0\nvalue 900\n");
    ExpectLines(Lines(t.end() - 3, t.end()), {"Send 243*", "Response of command 243: 11 Fixed Value Out of Range", "Method ended"});
    EXPECT_TRUE(Starting(t, "Acknowledge").empty());
}

// A list left without a mode assigns and sends nothing.
TEST_F(Simulation, AListLeftWithoutAModeWritesNothing) {
    for (const char16_t* method : {u"write_simulation_params_massflow", u"write_simulation_params_temp", u"write_simulation_params_Density"}) {
        SCOPED_TRACE(ToUtf8(method));
        Lines t = Run(method, "cancel\n");
        // The first line names the method and differs in each pass, so the comparison starts at
        // the second. Cancelling the list is a normal end, "Method ended", unlike an abort, which
        // closes with "Method aborted by the user".
        EXPECT_EQ(Lines(t.begin() + 1, t.end()), (Lines{kModes, "  > cancel", "Method ended"}));
        EXPECT_FALSE(error_);
    }
}

// An abort at the maximum: the mode and the minimum stay assigned, nothing else, nothing sent.
TEST_F(Simulation, AnAbortAtAValuePromptSendsNothing) {
    // The 0.5 answers the minimum prompt, so the abort meets the maximum prompt. No device line is
    // given, as no command is expected to go out.
    Lines t = Run(u"write_simulation_params_Density", "choose 2\nvalue 0.5\nabort\n");
    EXPECT_EQ(Starting(t, "Assign"), (Lines{"Assign vDensity__Simulation_Mode = 3", "Assign vDensity_Minimum_Amplitude_of_waveform = 0.5"}));
    EXPECT_TRUE(Starting(t, "Send").empty());
    EXPECT_EQ(t.back(), "Method aborted by the user");
}

TEST_F(Simulation, EachMethodHasItsLabelAndNoHelp) {
    const std::pair<const char16_t*, std::string> labels[] = {
        {u"write_simulation_params_massflow", "Simulate Mass Flow|de|Simulation Masse Durchfl|fr|Simulation du débit massique"},
        {u"write_simulation_params_temp", "Simulate Temperature|de|Simulation Temperatur|fr|Simulation de la température"},
        {u"write_simulation_params_Density", "Simulate Density|de|Simulation Dichte|fr|Simulation de la masse volumique"},
        {u"write_modbus_register", "Write Modbus Data Value|de|Modbus Datenwert schreiben|fr|Ecrire donnée Modbus"},
        {u"read_modbus_register", "Read Modbus Data Value|de|Modbus Datenwert lesen|fr|Lecture valeur donnée Modbus"},
        {u"perform_varDiagnostic_Action_Code", "Perform Diagnostic Action|de|Diagnose Aktion ausführen|fr|Effectuer la commande de diagnostic"},
    };
    // A label is one string: the default text first, then each language code and its text, all
    // parted by bars. The entry is computed before it is dumped, and the attributes are read from
    // that dump.
    for (const auto& [method, label] : labels) {
        Entry& e = *host_->FindEntry(method, ITEM_METHOD);
        host_->Compute(e);
        nlohmann::json a = host_->Dump(e)["attributes"];
        EXPECT_EQ(a["Label"], label);
        EXPECT_FALSE(a.contains("Help"));
    }
}

// The prompts in German and French: the choice of the mode, then each value prompt of the fixed value
// and of a wave, in the language's own words.
struct LanguageCase {
    std::u16string_view method;
    const char* language;
    // The order matters: the test takes element 0 for the fixed value run and the remaining three,
    // in the order they are asked, for the wave run.
    Lines prompts;  // fixed value, minimum, maximum, period
};
const LanguageCase kLanguages[] = {
    {u"write_simulation_params_massflow", "de",
     {"Eingabe Masse Durchfl Festwert",
      "Eingabe Masse Durchfl Min Amplitude der Schwingung",
      "Eingabe Masse Durchfl Max Amplitude der Schwingung",
      "Eingabe Masse Durchfl Periode der Schwingung in Sekunden"}},
    {u"write_simulation_params_massflow", "fr",
     {"Entrer la valeur fixe de débit massique",
      "Entrer l’amplitude minimum de l’onde de débit massique",
      "Entrer l’amplitude maximum de l’onde de débit massique",
      "Entrer la période de l’onde de débit massique en secondes"}},
    {u"write_simulation_params_temp", "de",
     {"Eingabe Temperatur Festwert",
      "Eingabe Temperatur Min Amplitude der Schwingung",
      "Eingabe Temperatur Max Amplitude der Schwingung",
      "Eingabe Temperatur Periode der Schwingung in Sekunden"}},
    {u"write_simulation_params_temp", "fr",
     {"Entrer la valeur fixe de température",
      "Entrer l’amplitude minimum de l’onde de température",
      "Entrer l’amplitude maximum de l’onde de température",
      "Entrer la période de l’onde de température en secondes"}},
    {u"write_simulation_params_Density", "de",
     {"Eingabe Dichte Festwert",
      "Eingabe Dichte Min Amplitude der Schwingung",
      "Eingabe Dichte Max Amplitude der Schwingung",
      "Eingabe Dichte Periode der Schwingung in Sekunden"}},
    {u"write_simulation_params_Density", "fr",
     {"Entrer la valeur fixe de masse volumique",
      "Entrer l’amplitude minimum de l’onde de masse volumique",
      "Entrer l’amplitude maximum de l’onde de masse volumique",
      "Entrer la période de l’onde de masse volumique en secondes"}},
};
// The mode list is the same for the three methods, so it is keyed by language alone. A language
// added to the cases above needs an entry here too, since at() throws on a missing key.
const std::map<std::string, std::string> kModesIn = {
    {"de", "Select: Wahl Simulations Modus [0 Festwert; 1 Dreiecks Schwingung; 2 Sinus Schwingung]"},
    {"fr", "Select: Sélectionner le mode de simulation [0 Valeur fixe; 1 Onde triangulaire; 2 Onde sinusoïdale]"},
};

// GoogleTest finds this overload through the namespace of LanguageCase, so the two must stay
// together. It makes a failing case print as method and language.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << ToUtf8(c.method) << " " << c.language; }

// Deriving from Simulation keeps its frame setup and uploaded values. The parameter comes in
// through WithParamInterface because the base is an ordinary fixture.
class SimulationLanguage : public Simulation, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(SimulationLanguage, PromptsInTheLanguage) {
    const LanguageCase& c = GetParam();
    // The value prompts as shown, without the current value after them.
    auto prompts = [](const Lines& t) {
        Lines out;
        // "Enter value: " is 13 characters long, and rfind counts from the start of the line, so
        // 13 is taken off again to get the length. In "Enter value: Eingabe Dichte Festwert (now
        // 0)" the suffix starts at 36, which leaves 23 characters. Without a suffix the rest of
        // the line would be kept whole.
        for (const std::string& l : Starting(t, "Enter value: ")) out.push_back(l.substr(13, l.rfind(" (now ") - 13));
        return out;
    };
    // The false is the abort method flag, spelled out only to reach the language argument after
    // it.
    Lines fixed = Run(c.method, "device 243 code 0\nchoose 0\nvalue 1\nok\n", false, c.language);
    EXPECT_EQ(Starting(fixed, "Select:"), Lines{kModesIn.at(c.language)});
    EXPECT_EQ(prompts(fixed), Lines{c.prompts[0]});
    // A second run is needed because a fixed value asks one question and a wave the other three;
    // together they cover the four prompts of the case.
    Lines wave = Run(c.method, "device 243 code 0\nchoose 1\nvalue 1\nvalue 2\nvalue 3\nok\n", false, c.language);
    EXPECT_EQ(prompts(wave), Lines(c.prompts.begin() + 1, c.prompts.end()));
}
INSTANTIATE_TEST_SUITE_P(Prompts, SimulationLanguage, ::testing::ValuesIn(kLanguages), [](const auto& i) {
    // Test names must be unique and may hold only letters, digits and underscores. Method plus
    // language gives, for example, write_simulation_params_temp_de, so a pair may stand only once
    // in the table.
    return ToUtf8(i.param.method) + "_" + i.param.language;
});

}  // namespace
}  // namespace simulation_test
}  // namespace qz::methods_test
