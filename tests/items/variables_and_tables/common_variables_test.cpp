// The common-practice variables of operating modes, status flags, variable-code selectors,
// preambles and burst settings as the frame receives them: attributes, entries, status bits,
// index values taken from the arrays, post-edit actions, call order and failed look-ups.
#include <algorithm>
#include <optional>

#include "tests/support/stand_ins.h"

namespace qz::items_test {
namespace common_variables_test {
namespace {

// Element indexes of the reference arrays, in element order.
const std::vector<int> kTransmitterVariables = {0, 1, 2, 3, 4, 5, 6, 7, 46, 47, 48, 49, 50, 51, 52, 53, 55, 62, 63, 64, 69};
// Shared by pv_array and sv_array, which offer the same eight indexes. These are all among the
// transmitter variables as well.
const std::vector<int> kPvSv = {0, 1, 3, 5, 47, 53, 55, 62};
const std::vector<int> kTv = {0, 5, 62};
// The transmitter variables without 52: 20 indexes against 21. A burst variable code therefore
// offers one choice fewer than a transmitter variable code, as the burst codes take their values
// from qv_array.
const std::vector<int> kQv = {0, 1, 2, 3, 4, 5, 6, 7, 46, 47, 48, 49, 50, 51, 53, 55, 62, 63, 64, 69};

// Texts that several variables share.
const std::u16string kMode1Label =
    u"Operate mode 1|fr|Mode fonct 1|de|Betriebsart 1|kt|sousa mo-do1";
// The text before the first bar has no language mark; a mark such as |fr| or |de| opens each
// further language. The tests compare the whole string as one value and do not split it, so a
// change to one language's wording breaks the match.
const std::u16string kMode1Help =
    u"Field Device Specific Operating Mode 1- A possible mode of operation in Field Device.|fr|Mode de fonctionnement 1 de l'instrument- Mode de fonctionnement possible de l'instrument.|de|Feldgerätespezifische Betriebsart 1- Eine Betriebsart des Feldgerätes.|kt|fwi-rudodebaisu supesifwiltuku opere-thinngu mo-do1 - gennzaino fwi-rudodebaisuno opere-syonnmo-do.";
const std::u16string kMode2Label =
    u"Operate mode 2|fr|Mode fonct 2|de|Betriebsart 2|kt|sousa mo-do2";
const std::u16string kMode2Help =
    u"Field Device Specific Operating Mode 2- A possible mode of operation in Field Device.|fr|Mode de fonctionnement 2 de l'instrument- Mode de fonctionnement possible de l'instrument.|de|Feldgerätespezifische Betriebsart 2- Eine Betriebsart des Feldgerätes.|kt|fwi-rudodebaisu supesifwiltuku opere-thinngu mo-do2 - gennzaino fwi-rudodebaisuno opere-syonnmo-do.";
const std::u16string kSaturatedLabel =
    u"AO saturated|fr|Sortie ana saturée|de|Analogausg.gesätt|kt|.b.AO.e.ha hurikireteimasu";
const std::u16string kSaturatedHelp =
    u"Field Device Specific Dynamic Variable Analog Output Saturated- Data that indicates which of the Analog Outputs are, or are not, saturated. The analog and digital Analog Outputs for the Dynamic Variable are beyond their limits and no longer represent the true applied process.|fr|Sortie analogique de variable dynamique d'instrument saturée- Information indiquant les sorties analogiques qui sont saturées ou non. Les sorties analogiques correspondant à la variable dynamique sont hors limites et ne correspondent plus à la réalité du procédé.|de|Feldgerätespezifische dynamische Variable Analogausgang gesättigt- Daten, die anzeigen welcher analoge Ausgange gesättigt, oder nicht gesättigt ist. Die analogen und digitalen Analogausgänge liegen außerhalb der Grenzen und zeigen nicht den wahren Prozeßzustand an.";
const std::u16string kFixedLabel =
    u"AO fixed|fr|Sortie ana const|de|An.ausg.Festwert|kt|.b.AO.e.ha koteisareteimasu";
const std::u16string kFixedHelp =
    u"Field Device Specific Dynamic Variable Analog Output Fixed- Data that indicates which of the Analog Outputs are, or are not, Fixed. The analog and digital Analog Outputs for the Dynamic Variable are held at a constant value (depending on the Mode of the Field Device). They will not respond to the applied process.|fr|Sortie analogique de variable dynamique d'instrument constante- Information indiquant les sorties analogiques qui sont constantes ou non. Les sorties analogiques correspondant à la variable dynamique sont maintenues à une valeur constante (selon le mode de fonctionnement de l'instrument). Elles ne réagiront pas à l'évolution du procédé.|de|Feldgerätespezifische dynamische Variable auf Festwert- Daten, d. anzeigen welche an. Ausgänge a. Festwert, bzw. nicht a. Festwert eingest. sind. Die an. und dig. an. Ausgänge f. die dyn. Variablen werden auf festem Wert gehalten (nach Betriebsart des Feldg.). Es erfolgt keine Signaländerg bei einer Prozeßänderg.";
// Each of the four index helps serves two variables, the transmitter and the burst variable code
// of the same number. They differ in more than the ordinal, so one cannot be derived from another
// by replacing a word.
const std::u16string kIndexHelp1 =
    u"Index into Dynamic Variables Array- Is the first an array of addresses, whose value is identified by the Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La première d'un groupe d'adresses, dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung dynamischer Variablen- die erste in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird.";
const std::u16string kIndexHelp2 =
    u"Index into Dynamic Variables Array- Is the second of an array of addresses, whose value identified by the Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La deuxième d'un groupe d'adresses, dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung dynamischer Variablen- die zweite in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird.";
const std::u16string kIndexHelp3 =
    u"Index into Dynamic Variables Array- Is the third of an array of addresses, whose value identified by the Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La troisième d'un groupe d'adresses, dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung dynamischer Variablen- die dritte in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird.";
const std::u16string kIndexHelp4 =
    u"Index into Dynamic Variables Array- Is the fourth of an array of addresses, whose value identified by the Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La quatrième d'un groupe d'adresses, dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung dynamischer Variablen- die vierte in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird.";
// The description the operating modes are expected to copy from entry 0 of operating_mode_code.
// One test also writes it back into that table as a known starting text. It has no German section,
// unlike the mode labels.
const std::u16string kNormal = u"Normal|fr|Normal|kt|no-maru";

// A stand-in array with odd contents: elements of these indexes, in this order.
std::vector<std::pair<int16_t, std::u16string>> Elements(const std::vector<int>& indexes) {
    std::vector<std::pair<int16_t, std::u16string>> elements;
    // Every element gets the same item name because the tests that use these arrays look at the
    // indexes alone. Order and repeats of the input pass through: {5, 5, 2} gives three elements.
    for (int index : indexes) elements.emplace_back(int16_t(index), u"mass_flow");
    return elements;
}

// A host with every item registered and the device's own reference arrays and operating-mode table,
// built beforehand (with mass flow as PV, temperature as SV, volume flow as TV and the mass total as
// QV), so that a variable's trace holds its own calls only.
class CommonVariables : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration comes first, since the lines below dereference what FindEntry returns for
        // these names.
        host.RegisterAll();
        // The selector values go in before the arrays are computed. Their numbers are transmitter
        // variable indexes: 0 for PV, 1 for SV, 5 for TV and 2 for QV.
        for (const auto& [code, value] : {std::pair{u"primary_variable_code", 0}, std::pair{u"secondary_variable_code", 1},
                                          std::pair{u"tertiary_variable_code", 5}, std::pair{u"fourth_variable_code", 2}})
            host.SetValue(*host.FindEntry(code, ITEM_VARIABLE), Variant::I2(int16_t(value)));
        // A variable's build resolves its array or table while it is being traced. An item that is
        // resolved that way belongs in this list, or its own building calls could end up in the
        // trace and upset the exact comparisons.
        for (const char16_t* name : {u"operating_mode_code", u"transmitter_variables", u"pv_array", u"sv_array", u"tv_array",
                                     u"qv_array", u"ao_array"})
            host.EnsureComputed(*host.FindEntry(name));
        // A fatal failure in SetUp keeps the test body from running, so a host that logged
        // something while it was prepared stops the test here rather than in a later comparison.
        ASSERT_EQ(host.Messages(), std::vector<std::string>{});
    }
    Host host{Host::DefaultLibraryPath()};
};

constexpr int kNone = -99;  // no handling call: the frame's handling stays

// One row per variable. Four tests walk the table: attributes, numeric attributes, post-edit
// actions and the repeated build. A new row is therefore held to all of their expectations at
// once.
struct VariableCase {
    const char16_t* name;
    // Empty means that the build sets no label at all. The test then asks for the key to be absent
    // from the dump, which is not the same as an empty text.
    std::optional<std::u16string> label;
    std::u16string help;
    std::vector<int> handling;  // members True after the build; {kNone}: left as it was
    // The order in a row is free, as the list is sorted before it is compared.
    std::vector<int> classes;
    int typeCode;
};

const std::vector<int> kRead = {HANDLING_READ};
// Write is handling member 0 and read is member 1, as the expected traces show: a variable that
// can only be read ends its handling calls with "put 1, -1".
const std::vector<int> kWrite = {HANDLING_WRITE};
const std::vector<int> kReadWrite = {HANDLING_WRITE, HANDLING_READ};
// Recognised by comparing the whole vector, so its number is not looked up among the handling
// members. It must stay different from the three lists above.
const std::vector<int> kLeft = {kNone};

// The rows copy the shared texts and handling lists during static initialisation, which runs from
// top to bottom within one source file. Those constants must therefore stay above this table, or
// the rows would copy strings and vectors that are not yet constructed.
const VariableCase kVariables[] = {
    {u"operatingMode", kMode1Label, kMode1Help, kRead, {CLASS_DEVICE, CLASS_DIAGNOSTIC}, TYPE_ENUMERATED},
    {u"extended_fld_device_status", u"Extended Device Status", u"Provides additional Device Status information", kRead, {CLASS_DEVICE}, TYPE_BIT_ENUMERATED},
    {u"eeprom_select", u"EEPROM select|fr|Sélection EEPROM|de|EEPROM gewählt|kt|.b.EEPROM .e.senntaku", u"Electically Erasable Read Only Memory Select- Controls the data in: EEPROM Read Only Memory / Read Only Memory.|fr|Sélection de mémoire morte programmable effaçable électriquement- Commande l'EEPROM.|de|Elektrisch löschb. Nur-Lese-Speicher gewählt- Steuert die Daten in: EEPROM Nur-Lese-Speicher / RAM-Speicher", kLeft, {CLASS_LOCAL}, TYPE_ENUMERATED},
    {u"transmitter_variable_code_1", {}, kIndexHelp1, kLeft, {CLASS_LOCAL}, TYPE_INDEX},
    {u"transmitter_variable_code_2", {}, kIndexHelp2, kLeft, {CLASS_LOCAL}, TYPE_INDEX},
    {u"transmitter_variable_code_3", {}, kIndexHelp3, kLeft, {CLASS_LOCAL}, TYPE_INDEX},
    {u"transmitter_variable_code_4", {}, kIndexHelp4, kLeft, {CLASS_LOCAL}, TYPE_INDEX},
    {u"operating_mode_1", kMode1Label, kMode1Help, kRead, {CLASS_DEVICE, CLASS_DIAGNOSTIC}, TYPE_ENUMERATED},
    {u"operating_mode_2", kMode2Label, kMode2Help, kRead, {CLASS_DEVICE, CLASS_DIAGNOSTIC}, TYPE_ENUMERATED},
    {u"analog_output_saturated1", kSaturatedLabel, kSaturatedHelp, kRead, {CLASS_ANALOG_OUTPUT, CLASS_DYNAMIC, CLASS_DIAGNOSTIC}, TYPE_BIT_ENUMERATED},
    {u"analog_output_saturated2", kSaturatedLabel, kSaturatedHelp, kRead, {CLASS_ANALOG_OUTPUT, CLASS_DYNAMIC, CLASS_DIAGNOSTIC}, TYPE_BIT_ENUMERATED},
    {u"analog_output_saturated3", kSaturatedLabel, kSaturatedHelp, kRead, {CLASS_ANALOG_OUTPUT, CLASS_DYNAMIC, CLASS_DIAGNOSTIC}, TYPE_BIT_ENUMERATED},
    {u"analog_output_fixed1", kFixedLabel, kFixedHelp, kRead, {CLASS_ANALOG_OUTPUT, CLASS_DYNAMIC, CLASS_DIAGNOSTIC}, TYPE_BIT_ENUMERATED},
    {u"analog_output_fixed2", kFixedLabel, kFixedHelp, kRead, {CLASS_ANALOG_OUTPUT, CLASS_DYNAMIC, CLASS_DIAGNOSTIC}, TYPE_BIT_ENUMERATED},
    {u"analog_output_fixed3", kFixedLabel, kFixedHelp, kRead, {CLASS_ANALOG_OUTPUT, CLASS_DYNAMIC, CLASS_DIAGNOSTIC}, TYPE_BIT_ENUMERATED},
    {u"primary_variable_code", u"PV is|fr|PV est|de|PV ist", u"Primary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic variable has been mapped into the Primary Variable dynamic variable.|fr|Index primaire de groupe de variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable dynamique primaire.|de|Erster Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable eines Feldgerätes eingetragen wurde als erste dynamische Variable.", kLeft, {CLASS_HART}, TYPE_INDEX},
    {u"secondary_variable_code", u"SV is|fr|SV est|de|SV ist", u"Secondary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic variable has been mapped into the Secondary Variable dynamic variable.|fr|Index secondaire de groupe de variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable dynamique secondaire.|de|Zweiter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable eines Feldgerätes eingetragen wurde als zweite dynamische Variable.", kLeft, {CLASS_HART}, TYPE_INDEX},
    {u"tertiary_variable_code", u"TV is|fr|TV est|de|TV ist", u"Tertiary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic variable has been mapped into the Tertiary Variable dynamic variable.|fr|Index tertiaire de groupe de variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable dynamique tertiaire.|de|Dritter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable eines Feldgerätes eingetragen wurde als dritte dynamische Variable.", kLeft, {CLASS_HART}, TYPE_INDEX},
    {u"fourth_variable_code", u"QV is|de|Variable 4|fr|QV est", u"Fourth Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic variable has been mapped into the Fourth Variable dynamic variable.|fr|Index quatrième de groupe de variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable dynamique quatrième.|de|Vierter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable eines Feldgerätes eingetragen wurde als vierte dynamische Variable.", kLeft, {CLASS_HART}, TYPE_INDEX},
    {u"transmitter_variable_code", {}, u"Index into Dynamic Variables Array- An index that identifies a Field Device Variable that is dynamic with respect to time, with no user input.|fr|Index de groupe de variables dynamiques- Index identifiant une variable d'instrument qui varie en fonction du temps sans intervention de l'utilisateur.|de|Index in Aufstellung dynamischer Variablen- ein Index zur Identifizierung einer Feldgeräte Variablen, die ohne Zutun des Bedieners sich ändern kann.", kLeft, {CLASS_LOCAL}, TYPE_INDEX},
    {u"analog_output_code", {}, u"Analog Output Number- Index into an array of Analog Outputs.|fr|Numéro de sortie analogique- Index d'un groupe de sorties analogiques.|de|Nummer Analogausgang- Index in einer Aufstellung von Analogausgängen.|kt|anarogusyuturyoku nannba- - anarogusyuturyokuno hairetuno inndeltukusudesu.", kLeft, {CLASS_LOCAL}, TYPE_INDEX},
    {u"response_preambles", u"Num Preambles|fr|Nb de préambules|de|Anzahl Preamblen", u"Number of Response Preambles- Number of Preambles to be sent in the response message from the Field Device to the Host.|fr|Nombre de préambules de réponse- Nombre de préambules dans la réponse transmise à l'hôte par l'instrument.|de|Anzahl der Antwort-Einleitungen- Notwendige Anzahl der Einleitungen, die das Feldgerät in Antwort auf die Anforderung vom Abfragemedium senden muß.|kt|puriannburusuu - hosutono youkyuunitaisi fwi-rudodebaisuga taioudekiru puriannburuno kazudesu.", kReadWrite, {CLASS_HART}, TYPE_UNSIGNED_INTEGER},
    {u"burst_variable_code_1", u"Burst Var 1|fr|Variable rafale 1|de|Burst Var 1", kIndexHelp1, kReadWrite, {CLASS_HART}, TYPE_INDEX},
    {u"burst_variable_code_2", u"Burst Var 2|fr|Variable rafale 2|de|Burst Var 2", kIndexHelp2, kReadWrite, {CLASS_HART}, TYPE_INDEX},
    {u"burst_variable_code_3", u"Burst Var 3|fr|Variable rafale 3|de|Burst Var 3", kIndexHelp3, kReadWrite, {CLASS_HART}, TYPE_INDEX},
    {u"burst_variable_code_4", u"Burst Var 4|fr|Variable rafale 4|de|Burst Var 4", kIndexHelp4, kReadWrite, {CLASS_HART}, TYPE_INDEX},
    {u"burst_command_number", u"Burst option|fr|Option rafale|de|Burst-Option|kt|ba-suto opusyonn", u"Burst Option- Selects the variable(s) that will be Bursted if Burst Mode is enabled.|fr|Option de mode rafale- Choix de la ou des variables dont la valeur sera transmise en mode rafale si celui-ci est activé.|de|Burst-Option- Auswahl der Variable(n), die bei aktivierter Burst-Betriebsart ausgesendet werden.|kt|ba-suto opusyonn - ba-sutomo-doga .b.On.e.ninaltuteirutokini ba-sutosyuturyokuno opusyonnwo senntakudekimasu.", kReadWrite, {CLASS_HART}, TYPE_ENUMERATED},
    {u"burst_mode_select", u"Burst mode|fr|Mode rafale|de|Burst-Betriebsart|kt|ba-sutomo-do", u"Burst Mode Select- Selects the mode for the Burst Mode functionality. If Burst is enabled the Field Device will generate HART messages on the Link without individual requests from the Host.|fr|Sélection de mode rafale- Sélection du mode rafale. Si le mode rafale est activé, l'instrument transmettra sur la liaison des messages HART sans y être invité par l'hôte.|de|Burst-Betriebsart- aktiviert die Burst-Betriebsart. Bei aktivierter Burst-Betriebsart sendet das Feldgerät HART Informationen aus, ohne Anforderung vom Abfragemedium.|kt|ba-sutomo-do senntaku - ba-sutomo-do kinouno senntakumo-dodesu. ba-sutowosenntakusitabaai rinnkusaretahosutoga youkyuusinakutemo fwi-rudodebaisuha .b.HART.e.no meltuse-ziwo sousinnsimasu.", kWrite, {CLASS_HART}, TYPE_ENUMERATED},
};

// Takes its argument by value, so the caller's list keeps its order. It is needed where a row
// lists members in another order than the dump, for instance a class list that starts with a
// higher member number.
std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Checks the attributes that each variable has, whatever its type. The flags are preset before the
// build so that one the build should have cleared, but left alone, shows up as an extra member.
TEST_F(CommonVariables, LabelsHelpsHandlingClassesAndTypes) {
    for (const VariableCase& c : kVariables) {
        SCOPED_TRACE(U8(c.name));
        PresetAllTrue(host, c.name);
        nlohmann::json a = Build(host, c.name);
        // Indexing a non-const JSON object with a missing key adds a null under that key. Absence
        // is therefore asked with contains, and on keys that have not been indexed before.
        if (c.label) EXPECT_EQ(a["Label"], U8(*c.label));
        else EXPECT_FALSE(a.contains("Label"));
        EXPECT_EQ(a["Help"], U8(c.help));
        std::vector<int> handling = Sorted(TrueMembers(a["Handling"]));
        // After the preset, untouched handling reads as write and read together, the same result
        // as for a variable that sets both. This test cannot tell the two apart; the group order
        // test does, since eeprom_select and the index codes without handling show no handling
        // group there.
        if (c.handling == kLeft) EXPECT_EQ(handling, (std::vector<int>{HANDLING_WRITE, HANDLING_READ})) << "left as it was";
        else EXPECT_EQ(handling, Sorted(c.handling));
        // The dump's members are expected in ascending order as they come, so just the row's list
        // is sorted.
        EXPECT_EQ(TrueMembers(a["ClassSet"]["Member"]), Sorted(c.classes));
        // The dump must hold an entry for each class, the false ones included. The check above
        // looks at the true members alone and would not notice a missing one.
        EXPECT_EQ(Indexed(a["ClassSet"]["Member"]).size(), size_t(kClassCount));
        EXPECT_EQ(a["TypeInfo"]["TypeCode"], c.typeCode);
        EXPECT_EQ(a["TypeInfo"]["Size"], 1);
        // None of the variables in the table gets a validity condition or a constant unit.
        for (const char* key : {"Validity", "ConstantUnit"}) EXPECT_FALSE(a.contains(key)) << key;
    }
}

// The dumped form of a typed value: Integer(5) is {"type": "Integer", "value": 5}. Comparing
// against it checks the type along with the number, so a plain 5 or a floating 5 with another type
// name would not match.
nlohmann::json Integer(int value) { return {{"type", "Integer"}, {"value", value}}; }

// The number of response preambles is the one arithmetic variable here, with a single range of 5
// to 20. The enumerated, bit-enumerated and index variables must not carry these attributes even
// as empty values.
TEST_F(CommonVariables, OnlyThePreamblesHaveNumericAttributes) {
    nlohmann::json t = Build(host, u"response_preambles")["TypeInfo"];
    EXPECT_EQ(t["ScalingFactor"], Integer(1));
    EXPECT_EQ(t["DisplayFormat"], "%G");
    EXPECT_EQ(t["EditFormat"], "%G");
    EXPECT_EQ(t["ArithmeticOption"], 0);
    // One pair with index 0 means one range. A second minimum under index 1 would make the lists
    // differ, even if the first were right.
    EXPECT_EQ(Indexed(t["MinValue"]), (std::vector<std::pair<int, nlohmann::json>>{{0, Integer(5)}}));
    EXPECT_EQ(Indexed(t["MaxValue"]), (std::vector<std::pair<int, nlohmann::json>>{{0, Integer(20)}}));
    for (const VariableCase& c : kVariables) {
        // The name is wrapped in a string view because comparing two char16_t pointers would
        // compare addresses and not the text.
        if (std::u16string_view(c.name) == u"response_preambles") continue;
        nlohmann::json other = Build(host, c.name)["TypeInfo"];
        for (const char* key : {"ScalingFactor", "DisplayFormat", "EditFormat", "ArithmeticOption", "MinValue", "MaxValue"})
            EXPECT_FALSE(other.contains(key)) << U8(c.name) << " " << key;
    }
}

struct EnumCase {
    const char16_t* name;
    // The greatest value, not the number of entries: burst_command_number has four entries but a
    // bound of 33.
    int upperBound;
    std::vector<TableEntry> entries;  // in storing order
};

TEST_F(CommonVariables, EnumerationsStoredUnderTheirValues) {
    // Values need not be consecutive. For burst_command_number the stored indexes must be 1, 2, 3
    // and 33, not 0 to 3, because an entry is filed under its own value.
    const EnumCase cases[] = {
        // The operating modes copy entry 0's description from the table as its builder makes it.
        {u"operatingMode", 0, {{0, kNormal, u""}}},
        {u"operating_mode_1", 0, {{0, kNormal, u""}}},
        {u"operating_mode_2", 0, {{0, kNormal, u""}}},
        {u"eeprom_select", 1, {{0, u"Burn EEPROM|fr|Prog EEPROM|de|EEPROM brennen", u""}, {1, u"Restore shadow RAM|fr|Rest RAM fantôme|de|Schatten RAM laden|kt|syadou.b.RAM.e.wo syuuhukusimasu", u""}}},
        {u"burst_command_number", 33,
         {{1, u"PV|fr|Variable principale|de|Hauptvariable|kt|.b.PV.e.", u"Primary Variable|fr|Variable primaire|de|Hauptvariable|kt|itizihennsuu"},
          {2, u"% range/current|fr|% échelle & courant|de|% Meßspanne/Strom|kt|% rennzi/dennryuu", u"Percent of Range of the Primary Variable and Analog Output 1 Current|fr|Pourcentage d'étendue de mesure de la variable primaire et courant de la sortie analogique 1.|de|Prozent der Meßspanne der Hauptvariablen und Strom Analogausgang 1|kt|itizihennsuuno rennzino pa-senntooyobi anarogusyuturyoku 1 dennryuu"},
          {3, u"Process vars/crnt|fr|Var proc/courant|de|Proz.variab/Strom|kt|purosesu bariaburu/dennryuu", u"All Dynamic Process Variables and Analog Output 1 Current|fr|Toutes les variables de procédé dynamiques et courant de la sortie analogique 1.|de|Alle dynamischen Prozeßvariablen und Strom Analogausg. 1|kt|subeteno dainamiltuku purosesu bariaburuoyobi anarogusyuturyoku 1 dennryuu."},
          {33, u"Fld dev var|fr|Var instr|de|Variable Feldg.|kt|fwi-rudo debaisu bariaburu", u"Field Device Variable- Digital measurement that changes with respect to time without user intervention.|fr|Variable d'instrument- Mesure numérique qui varie dans le temps sans intervention de l'utilisateur.|de|Feldgeräte Variable- digitaler Meßwert der ohne Zutun des Bedieners zeitweise seinen Wert ändern kann.|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha eikyousaremasenn."}}},
        {u"burst_mode_select", 1, {{0, u"Off|fr|Désactivé|de|Aus", u""}, {1, u"On|fr|Activé|de|Ein", u""}}},
    };
    for (const EnumCase& c : cases) {
        SCOPED_TRACE(U8(c.name));
        nlohmann::json t = Build(host, c.name)["TypeInfo"];
        EXPECT_EQ(t["EnumUpperBound"], c.upperBound);
        // The ordinary and the bit enumeration keep their entries under different keys, and a
        // variable fills just one of them. The status bit check asks for the opposite.
        EXPECT_FALSE(t.contains("BitEnumEntry"));
        auto stored = Indexed(t["EnumEntry"]);
        // Fatal on purpose of the loop: it reads both lists with the same index, so unequal sizes
        // would run past the end of one of them.
        ASSERT_EQ(stored.size(), c.entries.size());
        for (size_t i = 0; i < stored.size(); ++i) {
            // The index an entry is stored under and the value inside it are set by two separate
            // calls, so both are compared with the expected value.
            EXPECT_EQ(stored[i].first, c.entries[i].value);
            EXPECT_EQ(stored[i].second["Value"], c.entries[i].value);
            EXPECT_EQ(stored[i].second["Description"], U8(c.entries[i].description));
            EXPECT_EQ(stored[i].second["Help"], U8(c.entries[i].help));
        }
    }
}

// The entry copies entry 0's description as the frame holds it at each build, never its help, and
// keeps no link to the table's entry.
TEST_F(CommonVariables, OperatingModesFollowTheTableAsHeld) {
    // The test holds on to the table's own entry 0 and edits it in place. The next build then
    // reads the changed text without the table being built again.
    ComPtr<IDDVarType> table;
    Check(host.FindEntry(u"operating_mode_code")->object.as<IDDVariable>()->get_TypeInfo(table.put()));
    ComPtr<IDDEnumEntry> source;
    Check(table->get_EnumEntry(0, source.put()));
    const std::u16string changed = u"Changed mode text|fr|Texte changé";
    // Reads the variable's entries as they stand, without a build. That is what allows looking at
    // the result of the earlier build after the table has changed.
    auto stored = [&](const char16_t* name) {
        return Indexed(host.Dump(*host.FindEntry(name))["attributes"]["TypeInfo"]["EnumEntry"]);
    };
    for (const char16_t* name : {u"operatingMode", u"operating_mode_1", u"operating_mode_2"}) {
        SCOPED_TRACE(U8(name));
        // The previous pass of the loop left the changed text and a help in the shared table
        // entry. Both are put back so that the first build of each variable starts from the same
        // table.
        Check(source->put_Description(BStr(kNormal)));
        Check(source->put_Help(BStr(u"")));
        Build(host, name);
        // Changed between two builds. If the variable held a reference to the table's entry
        // instead of a copied text, the dump below would show the new description at once.
        Check(source->put_Description(BStr(changed)));
        Check(source->put_Help(BStr(u"help of the table entry")));
        EXPECT_EQ(stored(name)[0].second["Description"], U8(kNormal)) << "a copy, not the table's entry";
        Build(host, name);
        // The second build must replace the entry under value 0. A size of 2 would mean that it
        // was added beside the first.
        ASSERT_EQ(stored(name).size(), 1u);
        EXPECT_EQ(stored(name)[0].second["Description"], U8(changed));
        // The table entry has a help at this point, yet the variable's entry stays without one:
        // the build puts an empty help and reads the description alone.
        EXPECT_EQ(stored(name)[0].second["Help"], "");
    }
}

// The output number of output 1's text written as n, behind each "AO", "SA" and "AA".
std::u16string OutputText(std::u16string text, int n) {
    // The input must be a text for output 1. The search looks for the prefix followed by 1 and
    // does not check what comes after, so with n = 9 a text for output 16 would turn into "AO96".
    const std::u16string number = FromUtf8(std::to_string(n));
    for (std::u16string prefix : {u"AO", u"SA", u"AA"}) {
        const std::u16string from = prefix + u"1";
        // The search goes on behind the inserted number. With n = 16, "AO1" at position 0 becomes
        // "AO16" and the next search starts at 4; starting at 0 again would find "AO1" inside
        // "AO16" and never end.
        for (size_t at = text.find(from); at != std::u16string::npos; at = text.find(from, at + prefix.size() + number.size()))
            text.replace(at, from.size(), prefix + number);
    }
    return text;
}

// One expected bit entry. The bit field holds the mask value, such as 128, and not the position 7.
struct Bit {
    int bit;
    std::u16string description;
    int member;  // the one status-class member set True
};

// Compares a bit enumeration entry by entry with the expected bits, in order. The upper bound is
// the greatest mask: 2 for the two extended status bits and 128 for a full flag byte.
void ExpectStatusBits(const nlohmann::json& type, int upperBound, const std::vector<Bit>& bits) {
    EXPECT_EQ(type["BitEnumUpperBound"], upperBound);
    EXPECT_FALSE(type.contains("EnumEntry"));
    auto stored = Indexed(type["BitEnumEntry"]);
    // Must stop the function on a mismatch, because the loop below counts over the expected bits
    // and indexes the stored ones.
    ASSERT_EQ(stored.size(), bits.size());
    for (size_t i = 0; i < bits.size(); ++i) {
        SCOPED_TRACE(bits[i].bit);
        const nlohmann::json& e = stored[i].second;
        EXPECT_EQ(stored[i].first, bits[i].bit);
        EXPECT_EQ(e["Value"], bits[i].bit);
        EXPECT_EQ(e["Description"], U8(bits[i].description));
        EXPECT_EQ(e["Help"], "");
        // The key has to be there and be null. The build assigns Nothing to both references
        // explicitly, and asking for the key as well tells that from an attribute that was not
        // touched.
        EXPECT_TRUE(e.contains("Action") && e["Action"].is_null());
        EXPECT_TRUE(e.contains("ClassSet") && e["ClassSet"].is_null());
        const nlohmann::json& s = e["StatusClass"];
        EXPECT_EQ(s["class"], "DDStatusClass");
        // The value -1 is the automation form of True. The whole list is compared, so writing a
        // second status member would fail here even if the right one were set.
        EXPECT_EQ(Indexed(s["Member"]), (std::vector<std::pair<int, nlohmann::json>>{{bits[i].member, -1}}));
        ASSERT_TRUE(s.contains("OutputClasses"));
        EXPECT_EQ(s["OutputClasses"]["class"], "DDOutputClassList");
        // An empty class list may be dumped without the elements key, so the default array makes a
        // missing key and an empty list count as the same.
        EXPECT_TRUE(s["OutputClasses"].value("elements", nlohmann::json::array()).empty());
    }
}

// The two bits differ in their status class as well as their text, so a builder that used one
// class for both would fail on the second bit.
TEST_F(CommonVariables, ExtendedStatusBitsCarryHardwareAndSoftwareStatus) {
    ExpectStatusBits(Build(host, u"extended_fld_device_status")["TypeInfo"], 2,
                     {{0x01, u"Maintenance Required", STATUS_HARDWARE}, {0x02, u"Device Variable Alert", STATUS_SOFTWARE}});
}

// Texts for output 1. The expected texts of the other outputs are made from them by OutputText,
// which replaces the number in each language section.
const std::u16string kSaturatedOutput1 = u"AO1 Out rnge lim|fr|SA1 hors limites|de|AA1 außerh Meßsp|kt|.b.AO1 .e.syuturyoku rennzirimiltuto";
const std::u16string kFixedOutput1 = u"AO1 In fixed mode|fr|SA1 en mode courant constant|de|AA1 auf Festwert|kt|.b.AO1 .e.kotei mo-do";

// Three bytes of eight bits each cover 24 outputs, once for the saturated and once for the fixed
// flags. The lowest bit of a byte belongs to its first output.
TEST_F(CommonVariables, AnalogOutputFlagBitsNameOutputs1To24) {
    struct FlagCase {
        const char16_t* name;
        // A reference is enough, since the two texts are constants at namespace scope and outlive
        // the cases.
        const std::u16string& output1;
        // The output that bit 1 stands for: 1, 9 or 17 for the first, second and third byte.
        int firstOutput;
    };
    const FlagCase cases[] = {
        {u"analog_output_saturated1", kSaturatedOutput1, 1}, {u"analog_output_saturated2", kSaturatedOutput1, 9},
        {u"analog_output_saturated3", kSaturatedOutput1, 17}, {u"analog_output_fixed1", kFixedOutput1, 1},
        {u"analog_output_fixed2", kFixedOutput1, 9}, {u"analog_output_fixed3", kFixedOutput1, 17},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(U8(c.name));
        std::vector<Bit> bits;
        // For analog_output_saturated2, which starts at output 9, j = 0 gives mask 1 and output 9,
        // while j = 7 gives mask 128 and output 16.
        for (int j = 0; j < 8; ++j) bits.push_back({1 << j, OutputText(c.output1, c.firstOutput + j), STATUS_MISC});
        ExpectStatusBits(Build(host, c.name)["TypeInfo"], 128, bits);
    }
    // Whole texts of three outputs.
    auto bitText = [&](const char16_t* name, int bit) {
        for (const auto& [index, entry] : Indexed(Build(host, name)["TypeInfo"]["BitEnumEntry"]))
            if (index == bit) return entry["Description"].get<std::string>();
        // A bit without an entry gives an empty text, so the comparison fails and prints the text
        // it wanted.
        return std::string();
    };
    EXPECT_EQ(bitText(u"analog_output_saturated1", 1), U8(kSaturatedOutput1));
    // Written out in full and not made with OutputText, so a mistake in that helper cannot hide
    // behind the same mistake in the expectation. Outputs 16 and 24 show that numbers with two
    // digits come out whole.
    EXPECT_EQ(bitText(u"analog_output_saturated2", 1), U8(u"AO9 Out rnge lim|fr|SA9 hors limites|de|AA9 außerh Meßsp|kt|.b.AO9 .e.syuturyoku rennzirimiltuto"));
    EXPECT_EQ(bitText(u"analog_output_saturated2", 128), U8(u"AO16 Out rnge lim|fr|SA16 hors limites|de|AA16 außerh Meßsp|kt|.b.AO16 .e.syuturyoku rennzirimiltuto"));
    EXPECT_EQ(bitText(u"analog_output_fixed3", 128), U8(u"AO24 In fixed mode|fr|SA24 en mode courant constant|de|AA24 auf Festwert|kt|.b.AO24 .e.kotei mo-do"));
}

// Ties an index variable to the array it selects from and to the indexes it must offer, in element
// order.
struct IndexCase {
    const char16_t* name;
    const char* array;
    std::vector<int> values;
};

// Different variables may share an array: the five transmitter variable codes use
// transmitter_variables, and the fourth variable code and the burst codes use qv_array. Replacing
// one array thus affects each variable that is built from it afterwards. The value lists are
// copied here at static initialisation and must be defined above.
const IndexCase kIndexVariables[] = {
    {u"transmitter_variable_code_1", "transmitter_variables", kTransmitterVariables},
    {u"transmitter_variable_code_2", "transmitter_variables", kTransmitterVariables},
    {u"transmitter_variable_code_3", "transmitter_variables", kTransmitterVariables},
    {u"transmitter_variable_code_4", "transmitter_variables", kTransmitterVariables},
    {u"primary_variable_code", "pv_array", kPvSv},
    {u"secondary_variable_code", "sv_array", kPvSv},
    {u"tertiary_variable_code", "tv_array", kTv},
    {u"fourth_variable_code", "qv_array", kQv},
    {u"transmitter_variable_code", "transmitter_variables", kTransmitterVariables},
    {u"analog_output_code", "ao_array", {1}},
    {u"burst_variable_code_1", "qv_array", kQv},
    {u"burst_variable_code_2", "qv_array", kQv},
    {u"burst_variable_code_3", "qv_array", kQv},
    {u"burst_variable_code_4", "qv_array", kQv},
};

// The index values of a built variable, each required to be an Integer.
std::vector<int> IndexValues(const nlohmann::json& type) {
    std::vector<int> values;
    EXPECT_EQ(type["IndexValues"]["class"], "DDIndexValueList");
    if (!type["IndexValues"].contains("Values")) return values;  // an empty list
    for (const auto& [position, value] : Indexed(type["IndexValues"]["Values"])) {
        // The next position equals the number of values read so far, so positions have to run from
        // 0 without gaps: after two values the third must stand at 2.
        EXPECT_EQ(position, int(values.size()));
        EXPECT_EQ(value["type"], "Integer");
        values.push_back(value["value"].get<int>());
    }
    return values;
}

// An index variable has two results that have to agree: the reference to its array and the list of
// indexes taken from that array's elements. Both are checked against the same row.
TEST_F(CommonVariables, IndexValuesAreTheArrayIndexesInElementOrder) {
    for (const IndexCase& c : kIndexVariables) {
        SCOPED_TRACE(U8(c.name));
        nlohmann::json t = Build(host, c.name)["TypeInfo"];
        EXPECT_EQ(t["IndexedArray"]["class"], "DDArray");
        EXPECT_EQ(t["IndexedArray"]["ItemRef"]["Name"], c.array);
        EXPECT_EQ(t["IndexedArray"]["ItemRef"]["Kind"], ITEM_ARRAY);
        EXPECT_EQ(IndexValues(t), c.values);
        EXPECT_FALSE(t.contains("EnumEntry"));
    }
}

// Index values are a copy made at build time. They have to be started afresh by each build, and
// they change only when the variable itself is built again.
TEST_F(CommonVariables, ABuildReplacesTheValuesWithTheArrayAsHeld) {
    for (const IndexCase& c : kIndexVariables) {
        SCOPED_TRACE(U8(c.name));
        // The first build fills the list and the second must start a new one. If values were
        // appended instead, tv_array's {0, 5, 62} would come back as six values.
        Build(host, c.name);
        EXPECT_EQ(IndexValues(Build(host, c.name)["TypeInfo"]), c.values) << "a new list each build";
    }
    // Elements out of order and repeated keep their order and repeats; an empty list gives none.
    StandInArray(host, u"transmitter_variables", Elements({69, 0, 5, 5, 2}));
    // With no elements the build still has to succeed and leave a values list of length zero,
    // where a missing array ends the request with an error.
    StandInArray(host, u"qv_array", Elements({}));
    for (const char16_t* name : {u"transmitter_variable_code_2", u"transmitter_variable_code"})
        EXPECT_EQ(IndexValues(Build(host, name)["TypeInfo"]), (std::vector<int>{69, 0, 5, 5, 2})) << U8(name);
    for (const char16_t* name : {u"fourth_variable_code", u"burst_variable_code_3"}) {
        nlohmann::json a = Build(host, name);
        EXPECT_EQ(IndexValues(a["TypeInfo"]), std::vector<int>{}) << U8(name);
        EXPECT_EQ(TrueMembers(a["ClassSet"]["Member"]), std::vector<int>{CLASS_HART}) << U8(name);
        EXPECT_TRUE(a["Label"].is_string()) << "built to its end";
    }
    // Building one variable sets nothing on another.
    EXPECT_EQ(IndexValues(host.Dump(*host.FindEntry(u"transmitter_variable_code_1"))["attributes"]["TypeInfo"]),
              kTransmitterVariables);
}

// A change of the primary or tertiary code has to run one method each, while the secondary and
// fourth codes have no action. The check over the whole table makes sure that no other variable
// gains one.
TEST_F(CommonVariables, PostEditActionsOfThePvAndTvCodes) {
    auto actions = [&](const char16_t* name) {
        // Built here and once more in the next line, so that actions added to an old list instead
        // of a new one would show as two elements.
        Build(host, name);
        // A variable without post-edit actions has no such key in its dump. The default turns that
        // into null, which the callers can test without indexing.
        return Build(host, name).value("PostEditActions", nlohmann::json());
    };
    for (const auto& [name, method] : {std::pair{u"primary_variable_code", "must_send_pv"}, std::pair{u"tertiary_variable_code", "must_send_tv"}}) {
        SCOPED_TRACE(U8(name));
        nlohmann::json list = actions(name);
        EXPECT_EQ(list["class"], "DDItemRefList");
        // Fatal, because the two lines below read element 0.
        ASSERT_EQ(list["elements"].size(), 1u) << "one action, also after a second build";
        EXPECT_EQ(list["elements"][0]["Name"], method);
        EXPECT_EQ(list["elements"][0]["Kind"], ITEM_METHOD);
    }
    for (const VariableCase& c : kVariables) {
        std::u16string_view name = c.name;
        if (name == u"primary_variable_code" || name == u"tertiary_variable_code") continue;
        EXPECT_TRUE(actions(c.name).is_null()) << U8(name);
    }
}

// D1: an entry put again under its value replaces it, so asking twice leaves the same state.
TEST_F(CommonVariables, AskingTwiceGivesTheSameState) {
    for (const VariableCase& c : kVariables) {
        SCOPED_TRACE(U8(c.name));
        // Both the calls and the resulting state are compared. Equal states alone would not show a
        // second build that takes another path, for example one that skips its work because the
        // first has been done.
        std::vector<std::string> first = Trace(host, c.name);
        nlohmann::json firstDump = host.Dump(*host.FindEntry(c.name));
        EXPECT_EQ(Trace(host, c.name), first);
        EXPECT_EQ(host.Dump(*host.FindEntry(c.name)), firstDump);
    }
}

// Trace lines of the frame calls.
std::string Put(const char* property, std::u16string_view text) {
    // Dumping the text as JSON adds the quotes and escapes in the form the trace uses: a label "PV
    // is" becomes IDDVariable.Label put "PV is". Accented letters stay as UTF-8.
    return std::string(property) + " put " + nlohmann::json(U8(text)).dump();
}


// The build fetches the type object again before each property it sets, so every put is preceded
// by a get. Three puts give six lines, and a build that kept the type object in a variable would
// not match.
std::vector<std::string> TypeCalls(std::vector<std::string> puts) {
    std::vector<std::string> lines;
    for (std::string& put : puts) {
        lines.push_back("IDDVariable.TypeInfo get");
        lines.push_back("IDDVarType." + put);
    }
    return lines;
}

// The 15 calls that make one bit entry. The entry is filled completely, its status class and that
// class's output list included, before it is stored in the type as the last step. The status class
// is read back from the entry before each use.
std::vector<std::string> StatusBitCalls(int bit, std::u16string_view description, int member) {
    const std::string b = std::to_string(bit);
    return {"new DDBitEnumEntry",
            "IDDBitEnumEntry.Value put " + b,
            Put("IDDBitEnumEntry.Description", description),
            "IDDBitEnumEntry.Help put \"\"",
            "IDDBitEnumEntry.Action putref Nothing",
            "IDDBitEnumEntry.ClassSet putref Nothing",
            "new DDStatusClass",
            "IDDBitEnumEntry.StatusClass putref <DDStatusClass>",
            "IDDBitEnumEntry.StatusClass get",
            "new DDOutputClassList",
            "IDDStatusClass.OutputClasses putref <DDOutputClassList>",
            "IDDBitEnumEntry.StatusClass get",
            "IDDStatusClass.Member put " + std::to_string(member) + ", -1",
            "IDDVariable.TypeInfo get",
            "IDDVarType.BitEnumEntry put " + b + ", <DDBitEnumEntry>"};
}

// Puts groups of expected lines together in the order given, so a test can state a trace as its
// steps. An empty group adds nothing.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Both flags are put to 0 before the wanted ones are put to -1. Variables whose handling is left
// alone show neither of these lines.
const std::vector<std::string> kClearHandling = {"IDDVariable.Handling put 0, 0", "IDDVariable.Handling put 1, 0"};

// Compares the complete trace, so an added, missing or moved call fails. The new entry is made and
// given its value before the table is looked up, and it is stored at the very end; a failed
// look-up therefore leaves no entry behind.
TEST_F(CommonVariables, OperatingModeCallsInOrder) {
    struct ModeCase {
        const char16_t* name;
        std::u16string label;
        std::u16string help;
    };
    const ModeCase cases[] = {
        {u"operatingMode", kMode1Label, kMode1Help},
        {u"operating_mode_1", kMode1Label, kMode1Help},
        {u"operating_mode_2", kMode2Label, kMode2Help},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(U8(c.name));
        // ClassesTrace is given diagnostic before device, as the calls are made. A trace is
        // compared in order, unlike the class lists in the variable table, so sorting these would
        // break the match.
        EXPECT_EQ(Trace(host, c.name),
                  Join({{Put("IDDVariable.Help", c.help), Put("IDDVariable.Label", c.label)},
                        kClearHandling,
                        {"IDDVariable.Handling put 1, -1"},
                        ClassesTrace({CLASS_DIAGNOSTIC, CLASS_DEVICE}),
                        TypeCalls({"TypeCode put 4", "Size put 1", "EnumUpperBound put 0"}),
                        {"new DDEnumEntry", "IDDEnumEntry.Value put 0",
                         "new DDItemRef", "IDDItemRef.Init call \"operating_mode_code\", 0",
                         "IDDKernel.ResolveVariable call <DDItemRef>",
                         "IDDVariable.Item get", "IDDItem.Variable get", "IDDVariable.TypeInfo get",
                         "IDDVarType.EnumEntry get 0", "IDDEnumEntry.Description get",
                         Put("IDDEnumEntry.Description", kNormal), "IDDEnumEntry.Help put \"\"",
                         "IDDVariable.TypeInfo get", "IDDVarType.EnumEntry put 0, <DDEnumEntry>"}}));
    }
}

TEST_F(CommonVariables, ExtendedStatusSetsItsClassFirstAndLabelBeforeHelp) {
    // The class comes before the texts, and label before help; the mode and flag byte traces start
    // with help and label and set the class after the handling.
    EXPECT_EQ(Trace(host, u"extended_fld_device_status"),
              Join({ClassesTrace({CLASS_DEVICE}),
                    {Put("IDDVariable.Label", u"Extended Device Status"), Put("IDDVariable.Help", u"Provides additional Device Status information")},
                    kClearHandling,
                    {"IDDVariable.Handling put 1, -1"},
                    TypeCalls({"TypeCode put 5", "Size put 1", "BitEnumUpperBound put 2"}),
                    StatusBitCalls(0x01, u"Maintenance Required", STATUS_HARDWARE),
                    StatusBitCalls(0x02, u"Device Variable Alert", STATUS_SOFTWARE)}));
}

TEST_F(CommonVariables, FlagBytesMakeEachBitWholeBeforeTheNext) {
    std::vector<std::string> bits;
    for (int j = 0; j < 8; ++j) {
        // This byte starts at output 17, so j = 7 expects bit 128 with the text of output 24. The
        // 15 calls for one bit must be finished before the first call for the next.
        std::vector<std::string> one = StatusBitCalls(1 << j, OutputText(kFixedOutput1, 17 + j), STATUS_MISC);
        bits.insert(bits.end(), one.begin(), one.end());
    }
    EXPECT_EQ(Trace(host, u"analog_output_fixed3"),
              Join({{Put("IDDVariable.Help", kFixedHelp), Put("IDDVariable.Label", kFixedLabel)},
                    kClearHandling,
                    {"IDDVariable.Handling put 1, -1"},
                    ClassesTrace({CLASS_ANALOG_OUTPUT, CLASS_DYNAMIC, CLASS_DIAGNOSTIC}),
                    TypeCalls({"TypeCode put 5", "Size put 1", "BitEnumUpperBound put 128"}),
                    bits}));
}

// The variable's own groups of calls, in order: where help, label, handling, class, type, array,
// entries and actions come differs per variable.
TEST_F(CommonVariables, GroupOrderFollowsEachDefinition) {
    // Prefixes that mark the start of a group. Clearing the handling writes two lines, but just
    // the one for member 0 is listed, so it counts once. The entry prefix includes "put" so that
    // reading an entry is not taken for storing one.
    const std::vector<std::string> groups = {"IDDVariable.Help", "IDDVariable.Label", "IDDVariable.Handling put 1, -1",
                                             "IDDVariable.Handling put 0, -1", "IDDVariable.Handling put 0, 0",
                                             "IDDClassSet.Member put 0, 0", "IDDVarType.TypeCode", "IDDKernel.ResolveArray",
                                             "IDDVarType.EnumEntry put", "IDDVariable.PostEditActions"};
    // Short names for the same prefixes, to keep the expected orders readable. They have to match
    // the strings in the list above exactly, because those are what gets recorded.
    const std::string help = "IDDVariable.Help", label = "IDDVariable.Label", clearHandling = "IDDVariable.Handling put 0, 0",
                      read = "IDDVariable.Handling put 1, -1", write = "IDDVariable.Handling put 0, -1",
                      clearClass = "IDDClassSet.Member put 0, 0", type = "IDDVarType.TypeCode", array = "IDDKernel.ResolveArray",
                      entry = "IDDVarType.EnumEntry put", action = "IDDVariable.PostEditActions";
    struct OrderCase {
        const char16_t* name;
        std::vector<std::string> expected;
    };
    // The order decides what is already set when an array look-up fails. A burst variable code
    // puts its label after the array steps and so is left without one, while primary_variable_code
    // has its label by then. The failure test below relies on this.
    const OrderCase cases[] = {
        {u"eeprom_select", {help, label, clearClass, type, entry, entry}},
        {u"transmitter_variable_code_4", {help, type, array, clearClass}},
        {u"primary_variable_code", {help, label, clearClass, type, array, action}},
        {u"secondary_variable_code", {help, label, clearClass, type, array}},
        {u"tertiary_variable_code", {help, label, clearClass, type, array, action}},
        {u"fourth_variable_code", {help, label, clearClass, type, array}},
        {u"transmitter_variable_code", {help, type, array, clearClass}},
        {u"analog_output_code", {help, type, array, clearClass}},
        {u"response_preambles", {help, label, clearClass, type, clearHandling, read, write}},
        {u"burst_variable_code_2", {help, clearClass, clearHandling, read, write, type, array, label}},
        {u"burst_command_number", {help, label, clearClass, type, entry, entry, entry, entry, clearHandling, read, write}},
        {u"burst_mode_select", {help, label, clearClass, clearHandling, write, type, entry, entry}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(U8(c.name));
        std::vector<std::string> seen;
        for (const std::string& line : Only(Trace(host, c.name), groups))
            for (const std::string& g : groups)
                if (line.rfind(g, 0) == 0) {
                    // Records the prefix and drops the rest of the line, so values do not matter
                    // here. A line counts for the first prefix that fits and for no other.
                    seen.push_back(g);
                    break;
                }
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(CommonVariables, PreamblesTypeAndLimitCalls) {
    std::vector<std::string> trace = Trace(host, u"response_preambles");
    auto first = std::find(trace.begin(), trace.end(), "IDDVarType.TypeCode put 3");
    ASSERT_NE(first, trace.end());
    // Starts one line before the type code, to take in the type object being fetched for it.
    // Comparing up to the end of the trace also shows that the handling comes last for this
    // variable.
    EXPECT_EQ(std::vector<std::string>(first - 1, trace.end()),
              Join({TypeCalls({"TypeCode put 3", "Size put 1", "ScalingFactor put Integer 1", "DisplayFormat put \"%G\"",
                               "EditFormat put \"%G\"", "ArithmeticOption put 0", "MinValue put 0, Integer 5",
                               "MaxValue put 0, Integer 20"}),
                    kClearHandling,
                    {"IDDVariable.Handling put 1, -1", "IDDVariable.Handling put 0, -1"}}));
}

// The index steps of a code index, with an array of two elements out of order; how the element
// list is walked (Count, Item) is the list's own business and left out.
TEST_F(CommonVariables, IndexStepsCallsInOrder) {
    // The indexes are out of order on purpose: 53 before 1 shows that the values are added as the
    // elements come, not sorted.
    StandInArray(host, u"transmitter_variables", Elements({53, 1}));
    std::vector<std::string> trace;
    for (std::string& line : Trace(host, u"transmitter_variable_code_1"))
        if (line.rfind("IDDArrayElementList.", 0) != 0) trace.push_back(line);
    // For each element the type and its values list are fetched again before the index is read and
    // added, which gives four lines per element.
    auto element = [](int index) {
        return std::vector<std::string>{"IDDVariable.TypeInfo get", "IDDVarType.IndexValues get", "IDDArrayElement.Index get",
                                        "IDDIndexValueList.Add call Integer " + std::to_string(index)};
    };
    // The array is looked up first, then assigned, and only after that does a new values list go
    // into the type. The elements are read through the variable's own array reference. A failed
    // look-up thus leaves neither the array nor the list set.
    EXPECT_EQ(trace, Join({{Put("IDDVariable.Help", kIndexHelp1)},
                           TypeCalls({"TypeCode put 6", "Size put 1"}),
                           {"new DDItemRef", "IDDItemRef.Init call \"transmitter_variables\", 8",
                            "IDDKernel.ResolveArray call <DDItemRef>", "IDDArray.Item get",
                            "IDDVariable.TypeInfo get", "IDDItem.Array get", "IDDVarType.IndexedArray putref <DDArray>",
                            "IDDVariable.TypeInfo get", "new DDIndexValueList", "IDDVarType.IndexValues putref <DDIndexValueList>",
                            "IDDVariable.TypeInfo get", "IDDVarType.IndexedArray get", "IDDArray.Elements get"},
                           element(53),
                           element(1),
                           ClassesTrace({CLASS_LOCAL})}));
}

TEST_F(CommonVariables, PostEditActionCalls) {
    std::vector<std::string> trace = Trace(host, u"tertiary_variable_code");
    // The earlier calls are covered by other tests, so the comparison starts where the action list
    // is made. It runs to the end of the trace, which shows that the finished list is assigned
    // last.
    auto first = std::find(trace.begin(), trace.end(), "new DDItemRefList");
    ASSERT_NE(first, trace.end());
    EXPECT_EQ(std::vector<std::string>(first, trace.end()),
              (std::vector<std::string>{"new DDItemRefList", "new DDItemRef", "IDDItemRef.Init call \"must_send_tv\", 4",
                                        "IDDItemRefList.Add call <DDItemRef>, 1, 0",
                                        "IDDVariable.PostEditActions putref <DDItemRefList>"}));
}

// D2: the request ends with "object not set"; what was set before stays, and nothing is logged.
void ExpectObjectNotSet(Host& host, std::u16string_view name) {
    // Calls Compute directly because the error itself is what is wanted. An exception of another
    // type is not caught here and fails the test through the framework.
    try {
        host.Compute(*host.FindEntry(name, ITEM_VARIABLE));
        // Does not leave the function, so the check for messages still runs after a request that
        // wrongly succeeded.
        ADD_FAILURE() << "the request must fail";
    } catch (const ComError& e) {
        EXPECT_EQ(e.Info().number, CTL_E_OBJECTNOTSET);
    }
    // The error goes to the caller alone; a log entry beside it would count as a failure.
    EXPECT_TRUE(host.Messages().empty());
}

TEST(CommonVariablesFailures, TableWithoutEntryZeroEndsTheOperatingModes) {
    Host host(Host::DefaultLibraryPath());
    host.RegisterAll();
    // The table exists and has entries, but none under 0. The look-up of the variable succeeds,
    // and it is reading entry 0 that ends the request.
    StandInTable(host, u"operating_mode_code", {{250, u"Not used", u""}, {253, u"Spcl", u""}});
    for (const char16_t* name : {u"operatingMode", u"operating_mode_1", u"operating_mode_2"}) {
        SCOPED_TRACE(U8(name));
        ExpectObjectNotSet(host, name);
        // What was set before the failure shows how far the build came: texts, handling, classes
        // and the type's three properties are there, and the entry is not.
        nlohmann::json a = host.Dump(*host.FindEntry(name))["attributes"];
        EXPECT_TRUE(a["Help"].is_string());
        EXPECT_TRUE(a["Label"].is_string());
        EXPECT_EQ(TrueMembers(a["Handling"]), kRead);
        EXPECT_EQ(TrueMembers(a["ClassSet"]["Member"]), (std::vector<int>{CLASS_DEVICE, CLASS_DIAGNOSTIC}));
        EXPECT_EQ(a["TypeInfo"]["TypeCode"], TYPE_ENUMERATED);
        EXPECT_EQ(a["TypeInfo"]["Size"], 1);
        EXPECT_EQ(a["TypeInfo"]["EnumUpperBound"], 0);
        EXPECT_FALSE(a["TypeInfo"].contains("EnumEntry")) << "the new entry is not stored";
    }
}

TEST(CommonVariablesFailures, MissingArrayEndsTheIndexSteps) {
    Host host(Host::DefaultLibraryPath());
    // Variables only: no array resolves.
    Check(host.Model()->InitVariables(host.ComponentModel().get(), host.CommandList().get(), host.RelationList().get()));
    struct FailureCase {
        const char16_t* name;
        // True where the label is put before the array look-up. The transmitter and analog output
        // codes have no label at all, and the burst code would get its label after the point of
        // failure.
        bool label;
        std::vector<int> handling;  // True members after the failure
        std::vector<int> classes;   // True members after the failure
    };
    // Before: handling read only and the class member 0 alone.
    const FailureCase cases[] = {
        {u"transmitter_variable_code_1", false, kRead, {CLASS_INPUT}},
        {u"transmitter_variable_code", false, kRead, {CLASS_INPUT}},
        {u"analog_output_code", false, kRead, {CLASS_INPUT}},
        {u"primary_variable_code", true, kRead, {CLASS_HART}},
        {u"fourth_variable_code", true, kRead, {CLASS_HART}},
        {u"burst_variable_code_1", false, kReadWrite, {CLASS_HART}},
    };
    // Each row follows from the order of the definition. For transmitter_variable_code the classes
    // come after the array, so the preset class stays; for primary_variable_code they come before
    // it, so HART has replaced the preset. Only the burst code changes the handling.
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(U8(c.name));
        ComPtr<IDDVariable> variable = host.FindEntry(c.name, ITEM_VARIABLE)->object.as<IDDVariable>();
        ComPtr<IDDClassSet> set;
        Check(variable->get_ClassSet(set.put()));
        // Input is a class that none of these variables sets, so finding it afterwards proves that
        // the class step was not reached.
        for (int i = 0; i < kClassCount; ++i) Check(set->put_Member(i, i == CLASS_INPUT ? VARIANT_TRUE : VARIANT_FALSE));
        // Read without write differs from what the burst code sets, so handling that was left
        // alone and handling that was set can be told apart.
        Check(variable->put_Handling(HANDLING_WRITE, VARIANT_FALSE));
        Check(variable->put_Handling(HANDLING_READ, VARIANT_TRUE));
        ExpectObjectNotSet(host, c.name);
        nlohmann::json a = host.Dump(*host.FindEntry(c.name))["attributes"];
        EXPECT_TRUE(a["Help"].is_string());
        EXPECT_EQ(a.contains("Label"), c.label);
        EXPECT_EQ(Sorted(TrueMembers(a["Handling"])), Sorted(c.handling));
        EXPECT_EQ(TrueMembers(a["ClassSet"]["Member"]), c.classes);
        // Type code and size come before the look-up for each of these variables, so they are set
        // even though the request failed.
        EXPECT_EQ(a["TypeInfo"]["TypeCode"], TYPE_INDEX);
        EXPECT_EQ(a["TypeInfo"]["Size"], 1);
        EXPECT_FALSE(a["TypeInfo"].contains("IndexedArray"));
        EXPECT_FALSE(a["TypeInfo"].contains("IndexValues"));
        // The primary code assigns its action after the index steps, so the failure keeps it from
        // being reached.
        EXPECT_FALSE(a.contains("PostEditActions"));
    }
}

}  // namespace
}  // namespace common_variables_test
}  // namespace qz::items_test
