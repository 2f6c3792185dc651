// The HART universal variables as the frame receives them: attributes, types, entries, status
// classes, borrowed texts, group order and repeated requests.
#include <map>
#include <optional>

#include "tests/support/stand_ins.h"

namespace qz::items_test {
namespace universal_variables_test {
namespace {

// Marks cases whose definition writes no handling at all. It has to differ from both handling
// indexes, which the expected call lists show as 0 and 1, because the same int field holds either
// an index or this marker.
constexpr int kNone = -99;  // no handling group

// GoogleTest constructs a new fixture for each test, so a table or variable changed by one test is
// not seen by the next. Inside one test the host is shared: loops over cases build many variables
// on it, and a variable built a second time starts from the state its first build left.
class UniversalVariables : public ::testing::Test {
protected:
    // Runs before each test body. Because the borrowed tables are already built here, a trace
    // taken later holds the calls of the requested variable and not those that fill a table. The
    // repeated-request test depends on this: otherwise its first trace could be longer than its
    // second.
    void SetUp() override {
        host.RegisterAll();
        // The code tables that the borrowers read, built before any trace is taken.
        for (const char16_t* table : {u"physical_signaling_codes", u"flag_assignment", u"company_identification_code"})
            Build(host, table);
    }
    // The descriptions that the manufacturer table holds, by code.
    std::map<int, std::string> CompanyTexts() {
        // Keyed by the code under which the table stores each entry, so a borrower's text can be
        // looked up by value whatever its position in the borrower's own list.
        std::map<int, std::string> texts;
        // Only dumps the table and does not build it, so it relies on SetUp having done that. The
        // key is the storage index of the entry, not its Value member.
        for (const auto& [value, entry] : Indexed(host.Dump(*host.FindEntry(u"company_identification_code"))["attributes"]["TypeInfo"]["EnumEntry"]))
            texts[value] = entry["Description"];
        return texts;
    }
    // One per test. The tests that swap the company table create a second Host of their own, so
    // the altered table cannot reach the borrowers checked here.
    Host host{Host::DefaultLibraryPath()};
};

// Expected attributes of one variable. The texts hold all languages in one string: the first text,
// then a language code between bars and its text, as in "Tag|fr|Repère|de|Instr.kennzeichen". They
// are compared whole, so the order of the languages counts; the help of date, for example, has de
// before fr.
struct VariableCase {
    const char16_t* name;
    // No value means that the attribute must be missing from the dump, which is a stricter demand
    // than an empty text. The same holds for help. In the case table {} gives this state.
    std::optional<std::u16string> label;
    std::optional<std::u16string> help;
    int handling;  // HANDLING_READ, HANDLING_WRITE, or kNone
    // May be listed in any order, since the test sorts a copy before comparing.
    std::vector<int> classes;
    int typeCode;
    int size;  // 0: none
};

// Starts each variable from a state where all flags are True, so the test can tell three things
// apart: a flag the build sets, a flag it clears, and a flag it does not touch. From a clean state
// the last two would look the same.
TEST_F(UniversalVariables, LabelsHelpsHandlingClassesAndTypes) {
    // Size counts bytes for the numbers and enumerations, but characters for packed ASCII: HART
    // packs four characters into three bytes, so the 8 characters of tag travel as 6 bytes. The
    // three-byte device_id and final_assembly_number can hold values up to 16777215.
    const VariableCase cases[] = {
        {u"unique_device_type_code", {}, {}, kNone, {CLASS_LOCAL}, TYPE_ENUMERATED, 1},
        {u"device_type", u"Model|fr|Type d'instrument|de|Gerätetyp|kt|moderu", u"Model- References the type of Field Device, usually an advertised model number, that is unique to a single manufacturer.|fr|Modèle- Désigne le type d'instrument. C'est généralement une désignation de modèle propre à un fabricant.|de|Gerätetyp- Typ des Feldgerätes, üblicherweise eine bekannte Typenbezeichnung, die von einem Hersteller allein verwendet wird.|kt|moderu - fwi-rudodebaisuno taipuwo arawasi, me-ka-gotoni dokuzinikimerareta nannba-de tuuzyou debaisuno syoukaini siyousimasu.", HANDLING_READ, {CLASS_HART}, TYPE_ENUMERATED, 1},
        {u"request_preambles", u"Num req preams|fr|Nbr préamb requis|de|Anz.ben.Einleit.|kt|puriannburusuu", u"Number of Request Preambles- Number of Preambles required from the Host request by the Field Device.|fr|Nombre de préambules de requête- Nombre de préambules que l'instrument s'attend à recevoir dans la requête de l'hôte.|de|Anzahl der ben. Einleitungen- Vom Abfragemedium verlangte Anzahl der Einleitungen vom Feldgerät.|kt|puriannburusuu - hosutono youkyuunitaisi fwi-rudodebaisuga taioudekiru puriannburuno kazudesu.", HANDLING_READ, {CLASS_HART}, TYPE_UNSIGNED_INTEGER, 1},
        {u"universal_revision", u"Universal rev|fr|Indice universel|de|Universal Rev.|kt|yuniba-saru rebizyonn", u"Universal Revision- Revision of the Universal Device Description, that the Field Device conforms to.|fr|Indice universel- Indice de révision de la description d'appareil universelle de l'instrument.|de|Universal Revision- Revisionsstand der allgemeinen Gerätebeschreibung, der das Feldgerät entspricht.|kt|yuniba-saru rebizyonn - fwi-rudodebaisuwo tekigousaseru yuniba-saru debaisu dhisukuripusyonnno rebizyonndesu.", HANDLING_READ, {CLASS_HART}, TYPE_UNSIGNED_INTEGER, 1},
        {u"transmitter_revision", u"Fld dev rev|fr|Indice instrument|de|Feldgeräte Rev.|kt|fwi-rudodebaisu rebizyonn", u"Field Device Revision- Revision of the Field Device Specific Device Description, that the Field Device conforms to.|fr|Indice d'instrument- Indice de révision de la description d'appareil spécifique de l'instrument.|de|Felgerät Revision- Revisionsstand der Feldgeräte- spezifischen Beschreibung, der das Feldgerät entspricht.|kt|fwi-rudodebaisu rebizyonn - fwi-rudodebaisuwo tekigousaseru fwi-rudodebaisu supesifwiltuku debaisu dhisukuripusyonnno rebizyonndesu.", HANDLING_READ, {CLASS_HART}, TYPE_UNSIGNED_INTEGER, 1},
        {u"software_revision", u"Software rev|fr|Indice logiciel|de|Software Rev.|kt|sohutowhea rebizyonn", u"Field Device Software Revision- This revision corresponds to the software or firmware, that is embedded in the Field Device.|fr|Indice logiciel- Indice de révision du logiciel ou du micrologiciel interne à l'instrument.|de|Software Revision Feldgerät- Revisionsstand der Software oder Firmware, die im Feldgerät vorhanden ist.|kt|fwi-rudodebaisu sohutowhea rebizyonn - koreha sohutowheamataha fwa-muwheano rebizyonnnokotode, fwi-rudodebaisuni kakikomareteimasu.", HANDLING_READ, {CLASS_DEVICE}, TYPE_UNSIGNED_INTEGER, 1},
        {u"hardware_revision", u"Hardware rev|fr|Indice matériel|de|Hardware Rev.|kt|ha-dowhea rebizyonn", u"Hardware Revision- Revision that corresponds to the electronics hardware of the Field Device.|fr|Indice matériel- Indice de révision du module électronique de l'instrument.|de|Hardware Revision- Revisionsstand der Elektronikbauteile des Feldgerätes.|kt|ha-dowhea rebizyonn - fwi-rudodebaisuno erekutoronikusu ha-dowheano rebizyonndesu.", HANDLING_READ, {CLASS_DEVICE}, TYPE_UNSIGNED_INTEGER, 1},
        {u"physical_signaling_code", u"Physicl signl code|fr|Code signal phys|de|Code phys.Sign.|kt|fwizikaru sigunaru ko-do", u"Physical Signaling Code- The Physical Signaling Code describes the type of Physical Layer that has been implemented in the hardware that is responsible for the HART Communication port.|fr|Code de signalisation physique- Le code de signalisation physique décrit le type de couche physique mis en oeuvre pour le port de communication HART.|de|Code physikal.Signal- dieser Code beschreibt den Typ der im Gerät vorgesehenen phys. Uebertragungsschicht f. HART Kommunikations- Anschluß.|kt|fwizikaru sigunaruko-do - fwizikaru sigunaru ko-doha .b.HART .e.komyunike-syonn po-tono ha-dowheani taisite ataerareteiru fwizikaru reiya-no taipuwo hyouzisiteimasu.", HANDLING_READ, {CLASS_DEVICE}, TYPE_ENUMERATED, 1},
        {u"device_flags", u"Dev flags|fr|Fanions instrument|de|Gerätekennzeichen|kt|debaisu sirusi", u"Field Device Flags- Describes special features of the Field Device that affect the Data Link Layer.|fr|Fanions d'instrument- Décrivent des particularités de l'instrument touchant à la couche liaison de données.|de|Gerätekennzeichen- beschreibt spezielle Bauart des Feldgerätes, die die Datenübertrag.schicht betrifft.", HANDLING_READ, {CLASS_HART}, TYPE_BIT_ENUMERATED, 1},
        {u"device_id", u"Dev id|fr|Id instrument|de|Gerätebezeichnung|kt|debaisu .b.ID.e.", u"Field Device Identification- Uniquely identifies the Field Device when combined with the Manufacturer Identification and Device Type. Therefore, this variable cannot be modified by the Host user.|fr|Code d'identification d'instrument- Associé au code d'identification du fabricant et au type d'instrument, identifie de façon unique l'instrument. Cette variable ne peut donc pas être modifiée par l'utilisateur.|de|Gerätebezeichnung- eindeutige Identifizierung des Feldgerätes in Kombination mit dem Herstellernamen und Gerätetyp. Daher vom Anwender des Abfragemediums nicht veränderbar.|kt|debaisu .b.ID .e.- fwi-rudodebaisunosikibetuniha me-ka-meisyou oyobi debaisu taipuno kumiawasede okonaimasu. koreha yu-za-de hennkousurukotohadekimasenn.", HANDLING_READ, {CLASS_HART}, TYPE_UNSIGNED_INTEGER, 3},
        {u"response_code", {}, u"Command Specific Response Code- Data that is returned in the Field Device response, that indicates the relative success of the Command sent in the Host request. This information may relate to the Data of the Host request or to the command itself.|fr|Code de réponse propre à la commande- Information contenue dans la réponse de l'instrument indiquant le succès relatif de la commande contenue dans la requête de l'hôte. Cette information peut se rapporter aux données de la requête de l'hôte ou à la commande elle-même.|de|Befehlspezifischer Antwortcode- Daten, die in der Antwort des Feldgerätes enthalten sind. Dies zeigt den Erfolg der vom Abfragemedium gestellten Anforderung. Die Daten können sich auf die Anforderung beziehen, oder auf den Befehl selbst.", kNone, {CLASS_HART, CLASS_DIAGNOSTIC}, TYPE_ENUMERATED, 1},
        {u"comm_status", {}, u"Communications Error Summary- The Field Device has detected the following error condition while attempting to receive the Host request. Therefore the Command was not accepted, and the Host request caused no change to occur in the Field Device.|fr|Compte rendu d'erreur de communication- L'instrument a détecté l'erreur suivante en tentant de recevoir la requête de l'hôte. La commande n'a donc pas été prise en compte et la requête de l'hôte n'a eu aucun effet sur l'instrument.|de|Summe Kommunikationsfehler- Das Feldgerät hat die folgenden Fehlerzustände festgestellt während des Versuchs die Anforderungen vom Abfragemedium zu empfangen. Deshalb wurden die Befehle nicht durchgeführt und die Daten im Feldgerät blieben unverändert.|kt|tuusinn era- naiyou - hosutonoyoukyuunitaisi fwi-rudodebaisuga tuginoyouna zyoutainotoki era-ninarimasu. komanndowo uketorenaitoki, hosutono youkyuunitasi fwi-rudodebaisuga hennkoudekinairibaaai.", kNone, {CLASS_HART, CLASS_DYNAMIC, CLASS_DIAGNOSTIC}, TYPE_BIT_ENUMERATED, 1},
        {u"device_status", u"Device status|de|Gerätestatus", u"Field Device Status- Data indicating that the Field Device has detected condition(s) in the Field Device relating to: its hardware / the validity of a variable / its operating status / an internal process.|fr|Etat d'instrument- Données indiquant que l'instrument a détecté, à son niveau, une ou plusieurs conditions relatives à son module électronique / à la validité d'une variable / à son état de fonctionnement / à un processus interne.|de|Status Feldgerät- Daten die anzeigen, daß das Feldgerät Zustandsveränderungen festgestellt hat in Verbindung mit: seinen Bauteilen /die Zulässigkeit von Variablen /seiner Arbeitsweise /ein interner Prozeß.|kt|fwi-rudodebaisu sute-tasu - fwi-rudodebaisuno ha-dowhea / bariaburuno zyoutai / opere-thinngu sute-tasu / naibusyorinitaisite kennsyutusareta konndhisyonnwo hyouzisimasu.", HANDLING_READ, {CLASS_HART, CLASS_DYNAMIC, CLASS_DIAGNOSTIC}, TYPE_BIT_ENUMERATED, 1},
        {u"manufacturer_id", u"Manufacturer|fr|Fabricant|de|Hersteller|kt|me-ka-", u"Manufacturer Identification Code- References a specific manufacturer, which is usually a company name, that is responsible for the manufacture of this Field Device.|fr|Code d'identification de fabricant- Désigne un fabricant particulier. C'est généralement le nom de l'entreprise responsable de la fabrication de l'instrument.|de|Herstellerkennzeichen- kennzeichnet eindeutig den Hersteller des Feldgerätes. Ueblicherweise der Name der Firma, die das entsprechende Feldgerät herstellt.|kt|me-ka- sikibetu ko-do - tuuzyou kaisyameiwo siyousi, fwi-rudodebaisuno seizouzyouno sekininnsyawo meikakunisimasu.", HANDLING_READ, {CLASS_HART}, TYPE_ENUMERATED, 1},
        {u"private_label_distributor", u"Distributor|fr|Distributeur|de|Vertreiber|kt|dhisutoribyu-ta-", u"Private Label Distributor- References the company that is responsible for the distribution of this Field Device to customers.|fr|Distributeur- Référence de la société responsable de la distribution de l'instrument.|de|Vertreiberkennzeichen- kennzeichnet die Firma, die kundenseitig für das betreffende Feldgerät zuständig ist.|kt|puraibe-to raberu dhisutoribyu-ta- - fwi-rudodebaisunitaisuru sekininnwo akirakanisurutameno me-ka-meiwo yu-za-ni sirasemasu.", HANDLING_READ, {CLASS_DEVICE}, TYPE_ENUMERATED, 1},
        {u"polling_address", u"Poll addr|fr|Adresse|de|Aufrufadresse|kt|po-ru adoresu", u"Polling Address- Address used by the Host to identify a Field Device, and changeable by the User to control: the Multidrop Mode for Analog Output 1), and the Analog Output Fixed Mode of Analog Output 1).|fr|Adresse- Adresse utilisée par l'hôte pour identifier un instrument et modifiable par l'utilisateur pour mettre la sortie analogique 1 en mode multipoint avec courant constant.|de|Aufrufadresse- durch das Abfragemedium verwendete Adresse zur eindeutigen Identifizierung des Feldgerätes, vom Anwender änderbar: Betriebsart Multikommunikation für Analogausgang 1, und Analogausgang 1 auf Festwert.|kt|po-ru adoresu - adoresuha hosutoniyoru fwi-rudodebaisuno sikibetuya, marutidoroltupumo-do oyobi anarogusyuturyoku koteimo-dono anarogusyuturyoku1no konntoro-runi siyousaremasu.", HANDLING_WRITE, {CLASS_HART}, TYPE_UNSIGNED_INTEGER, 1},
        {u"tag", u"Tag|fr|Repère|de|Instr.kennzeichen", u"Tag- Text that is associated with the Field Device installation. This text can be used by the user in any way. A recommended use is as a unique label to a plant that correlates to a Field Device label: a plant drawing, or on a Control System. This variable is also used as a type of data link layer address handle.|fr|Référence- Texte associé à l'instrument. L'utilisateur peut se servir de ce texte comme il l'entend. Il est recommandé de l'utiliser pour faire référence à un plan d'installation ou à un système de régulation. Cette variable est également utilisée comme pointeur de type d'adresse au niveau de la couche liaison de données.|de|Instrumentenkennz.- Text in Verbindung mit der Installation des Feldgerätes. Die Verwendung ist frei. Eine empfohlene Verwendung ist die für die eindeutige Kennzeichnung als Instrumentkennzeichen für das Feldgerät: in Zeichnungen oder im Prozeßleitsystem Diese Variable wird auch verwendet als Adresse zur Datenverknüpfung.|kt|tagu - fwi-rudodebaisuno seltutini riyousareru tekisutonokotodesu. konotekisutoha yu-za-no ziyuuni tukaukotogadekimasu. tuuzyouha fwi-rudodebaisuni kannrennsita puranntode yuiitunoraberuwo siyousimasu: purannto dumennmataha konntoro-rusisutemuni siyousareteiruraberu. mata konohyouziha de-tarinnkureiya-no adoresukannrinimo siyousiteimasu.", kNone, {CLASS_DEVICE}, TYPE_PACKED_ASCII, 8},
        {u"message", u"Message|fr|Message|de|Nachricht|kt|meltuse-zi", u"Message- Text that is associated with the Field Device. This text can be used by the user in any way. There is no recommended use.|fr|Message- Texte associé à l'instrument. L'utilisateur peut se servir de ce texte comme il l'entend. Il n'y a pas d'utilisation particulière recommandée.|de|Nachricht- freier Text gespeichert im Feldgerät. Die Verwendung ist frei. Es gibt keine Anwendungsempfehlung.|kt|meltuse-zi - fwi-rudodebaisuni kannsuru tekisutowo kirokudekimasu. konotekisutoha ziyuuni tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn.", kNone, {CLASS_DEVICE}, TYPE_PACKED_ASCII, 32},
        {u"descriptor", u"Descriptor|fr|Descripteur|de|Beschreibung|kt|kizyutu", u"Descriptor- Text that is associated with the Field Device. This text can be used by the user in any way. There is no specific recommended use.|fr|Descripteur- Texte associé à l'instrument. L'utilisateur peut se servir de ce texte comme il l'entend. Il n'y a pas d'utilisation particulière recommandée.|de|Beschreibung- freier Text gespeichert im Feldgerät. Die Verwendung ist frei. Es gibt keine Anwendungsempfehlung.|kt|kizyutu - fwi-rudodebaisuni kannsuru tekisutowo kirokudekimasu. konotekisutoha ziyuuni tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn.", kNone, {CLASS_DEVICE}, TYPE_PACKED_ASCII, 16},
        {u"date", u"Date|fr|Date|de|Datum|kt|hiduke", u"Date- Gregorian calendar date, entered as mm/dd/yy, that is stored in the Field Device. This date can be used by the user in any way. There is no specific recommended use.|de|Wahlweise Eingabe des Datums in Monat/Tag/Jahr.|fr|Date entrée dans le transmetteur sous la forme Mois/Jour/Année. L'utilisation de cette date est laissée à la discrétion de l'utilisateur.", kNone, {CLASS_DEVICE}, TYPE_DATE, 3},
        {u"write_protect", u"Write protect|fr|Protect en écrit|de|Schreibgeschützt|kt|kakikomikinnsi", u"Write Protect Mode- Indicates whether variables can be written to the Field Device, or whether commands that cause actions, to be performed in the Field Device, can or cannot occur. Depending on the Field Device, this is a mode that is controllable by the user, either via the Field Device hardware or the HART Protocol.|fr|Mode de protection en écriture- Indique si des variables ou des commandes peuvent être transmises à l'instrument. Selon l'instrument, la protection en écriture peut être activée ou désactivée par l'utilisateur au niveau de l'électronique de l'instrument ou à l'aide du protocole HART.|de|Schreibschutz- bei aktiviertem Schreibschutz akzeptiert das Feldgerät keine Aenderung seiner Konfiguration, bzw. beschränkt die Durchführung von Befehlen. Abhängig vom entsprechenden Feldgerät kann der Schreibschutz vom Anwender kontrolliert werden, entweder über das Gerät selbst bzw. HART Protokoll.|kt|kakikomikinnsi mo-do - fwi-rudodebaisuni kakikomiwo okonaltutabaai mataha akusyonnkomanndowo okonaltutabaaini kanouka hukanouwo hyouzisimasu. koreha komyunike-ta mataha debaisuha-dowheade kanntannni seltuteisurukotogadekimasu.", HANDLING_READ, {CLASS_DYNAMIC, CLASS_DEVICE}, TYPE_ENUMERATED, 1},
        {u"final_assembly_number", u"Final asmbly num|fr|Numéro ens final|de|Werknummer|kt|seizoubanngou", u"Final Assembly Number- Number that is used for identification purposes, and is associated with the overall Field Device.|fr|Numéro d'ensemble final- Numéro d'identification associé à l'ensemble de l'instrument.|de|Werknummer- Nummer die eindeutig das komplette Feldgerät identifiziert.|kt|seizoubanngou - fwi-rudodebaisuwo kakuninnya syougousurutokini siyousuru nannba-desu.", kNone, {CLASS_DEVICE}, TYPE_UNSIGNED_INTEGER, 3},
    };
    for (const VariableCase& c : cases) {
        // The assertions below are shared by all cases, so a failure would not tell which variable
        // it belongs to. The scoped name is added to each failure message until the iteration
        // ends.
        SCOPED_TRACE(U8(c.name));
        // Every member and handling True before the build: the build clears what it owns.
        PresetAllTrue(host, c.name);

        // The dump is a non-const nlohmann object, where operator[] on a missing key inserts a
        // null. An absence check with contains must therefore come before any indexing of the same
        // key, which is why Label and Help are indexed only in the branch that expects them.
        nlohmann::json a = Build(host, c.name);
        if (c.label) EXPECT_EQ(a["Label"], U8(*c.label));
        else EXPECT_FALSE(a.contains("Label"));
        if (c.help) EXPECT_EQ(a["Help"], U8(*c.help));
        else EXPECT_FALSE(a.contains("Help"));
        // With both flags preset to True, a definition with a handling group clears both and sets
        // one again: polling_address goes from {0, 1} to {} to {0}. A definition without such a
        // group leaves both True, so kNone expects the pair and not an empty list.
        std::vector<int> handling = TrueMembers(a["Handling"]);
        // Sorting makes the result independent of the order in which the members are dumped. The
        // expected pair is written in ascending order, with HANDLING_WRITE before HANDLING_READ.
        std::sort(handling.begin(), handling.end());
        if (c.handling == kNone) EXPECT_EQ(handling, (std::vector<int>{HANDLING_WRITE, HANDLING_READ})) << "left as it was";
        else EXPECT_EQ(handling, std::vector<int>{c.handling});
        // A copy is needed because the case table is const. Only the expected side is sorted, so
        // the comparison relies on TrueMembers listing the indexes in ascending order.
        std::vector<int> classes = c.classes;
        std::sort(classes.begin(), classes.end());
        // Since all classes were True before the build, equality here also proves that the build
        // cleared those the definition does not name.
        EXPECT_EQ(TrueMembers(a["ClassSet"]["Member"]), classes);
        // Clearing stores False and does not remove the member, so all kClassCount indexes stay in
        // the dump. The status classes of bit entries behave differently: ExpectBits demands that
        // they hold their True members only.
        EXPECT_EQ(Indexed(a["ClassSet"]["Member"]).size(), size_t(kClassCount));
        EXPECT_EQ(a["TypeInfo"]["TypeCode"], c.typeCode);
        EXPECT_EQ(a["TypeInfo"]["Size"], c.size);
    }
}

// Gives a variant in the form the dump uses, with its type name beside the value. The double
// parameter is harmless for whole numbers: nlohmann compares integers and floating numbers by
// value, so 1 equals 1.0, and 16777215 is exact in a double. The type name is what separates an
// Integer 1 from a Double 1.
nlohmann::json Typed(const char* type, double value) { return {{"type", type}, {"value", value}}; }

// Expected arithmetic attributes of one numeric variable after its build, when the variable's own
// settings have already replaced the general defaults.
struct NumericCase {
    const char16_t* name;
    // Compared as a whole object, so a factor of the right value but another variant type fails.
    nlohmann::json scaling;
    std::string display;
    std::string edit;
    // A null here, written as nullptr in the table, stands for a limit that must be missing from
    // the dump. The same reading applies to max. It does not mean a limit of zero.
    nlohmann::json min;  // null: none
    nlohmann::json max;
};

// Covers the defaults that numeric types receive, the settings that single variables put over
// them, and the absence of both on types that are not numeric.
TEST_F(UniversalVariables, NumericDefaultsAndOwnLimits) {
    // The default scaling factor, an Integer. Of the cases below only software_revision replaces
    // it.
    const nlohmann::json one = Typed("Integer", 1);
    // Rows that differ from one, "%G", "%G" show an override: software_revision changes factor and
    // display format, final_assembly_number the edit format. Its limit 16777215 is 2^24 - 1, the
    // largest value of its three bytes, and is too big for a 16-bit Integer, hence the Long. The
    // formats are compared as stored, so ".1f" and "8u" stand without a percent sign.
    const NumericCase cases[] = {
        {u"request_preambles", one, "%G", "%G", Typed("Integer", 2), Typed("Integer", 20)},
        {u"universal_revision", one, "%G", "%G", nullptr, Typed("Integer", 253)},
        {u"transmitter_revision", one, "%G", "%G", Typed("Integer", 2), Typed("Integer", 253)},
        {u"software_revision", Typed("Double", 0.1), ".1f", "%G", nullptr, Typed("Integer", 253)},
        {u"hardware_revision", one, "%G", "%G", nullptr, nullptr},
        {u"device_id", one, "%G", "%G", nullptr, nullptr},
        {u"polling_address", one, "%G", "%G", nullptr, Typed("Integer", 15)},
        {u"final_assembly_number", one, "%G", "8u", nullptr, Typed("Long", 16777215)},
    };
    for (const NumericCase& c : cases) {
        SCOPED_TRACE(U8(c.name));
        // Copies the TypeInfo part out of the temporary result, so the later lookups work on their
        // own object.
        nlohmann::json t = Build(host, c.name)["TypeInfo"];
        EXPECT_EQ(t["ScalingFactor"], c.scaling);
        EXPECT_EQ(t["DisplayFormat"], c.display);
        EXPECT_EQ(t["EditFormat"], c.edit);
        EXPECT_EQ(t["ArithmeticOption"], 0);
        // The limits are indexed, and a single limit sits under index 0. Comparing the whole list
        // of pairs checks the index, the value and that no second limit exists. The contains check
        // runs before anything indexes the key, which would insert it.
        if (c.min.is_null()) EXPECT_FALSE(t.contains("MinValue"));
        else EXPECT_EQ(Indexed(t["MinValue"]), (std::vector<std::pair<int, nlohmann::json>>{{0, c.min}}));
        // Same scheme as for the minimum, and independent of it: universal_revision has a maximum
        // of 253 and no minimum, while hardware_revision has neither.
        if (c.max.is_null()) EXPECT_FALSE(t.contains("MaxValue"));
        else EXPECT_EQ(Indexed(t["MaxValue"]), (std::vector<std::pair<int, nlohmann::json>>{{0, c.max}}));
    }
    // Texts, dates and enumerations receive no arithmetic attribute.
    for (const char16_t* name : {u"tag", u"message", u"descriptor", u"date", u"write_protect", u"device_type"}) {
        nlohmann::json t = Build(host, name)["TypeInfo"];
        // Four of these keys are the numeric defaults and two are the limits. Finding none of them
        // shows that the default step is tied to the numeric types and is not run for each
        // variable.
        for (const char* key : {"ScalingFactor", "DisplayFormat", "EditFormat", "ArithmeticOption", "MinValue", "MaxValue"})
            EXPECT_FALSE(t.contains(key)) << U8(name) << " " << key;
    }
}

// Expected enumeration of one variable. Each entry is a pair of code and text, and the code has to
// appear twice in the dump: as the storage index and as the Value member.
struct EnumCase {
    const char16_t* name;
    // Equals the largest code and not the number of entries. With codes 0, 253 and 254 the bound
    // is 254 although only three entries exist.
    int upperBound;
    std::vector<std::pair<int, std::u16string>> entries;  // in storing order
};

// Entries are stored sparsely, under their own value and not under a running number. That is what
// makes a code usable as a direct index, and what lets a repeated build overwrite an entry where
// another scheme would append it.
TEST_F(UniversalVariables, EnumerationsStoredUnderTheirValues) {
    // The texts are compared exactly, so the blank after "No" in write_protect belongs to the
    // expected text. The response_code case is the smallest one: a bound of 0 together with one
    // entry under index 0, which shows that a zero bound does not mean an empty enumeration.
    const EnumCase cases[] = {
        {u"unique_device_type_code", 254, {{0, u"ASCII Term|fr|Term ASCII|kt|.b.ASCII Term.e."}, {253, u"Spcl|fr|Spécial|de|Sonder|kt|supesyaru"}, {254, u"Expansion|fr|Expansion|de|Expansion|kt|kakutyou"}}},
        {u"physical_signaling_code", 2, {{0, u"Bell 202 current|fr|Courant Bell 202|de|Bell 202 Strom|kt|.b.Bell 202 .e.dennryuu"}, {1, u"Bell 202 voltage|fr|Tension Bell 202|de|Bell 202 Spannung|kt|.b.Bell 202 .e.dennatu"}, {2, u"RS-485|fr|RS 485|kt|.b.RS-485.e."}}},
        {u"response_code", 0, {{0, u"Success|fr|Succès|de|Erfolg|kt|seikou"}}},
        {u"write_protect", 253,
         {{0, u"No |de|Nein|fr|Non"}, {1, u"Yes|fr|Oui|de|Ja|kt|.b.Yes.e."}, {250, u"Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai"}, {251, u"None|fr|Néant|de|Kein|kt|nasi"}, {252, u"Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn"}, {253, u"Spcl|fr|Spécial|de|Sonder|kt|supesyaru"}}},
    };
    for (const EnumCase& c : cases) {
        SCOPED_TRACE(U8(c.name));
        nlohmann::json t = Build(host, c.name)["TypeInfo"];
        EXPECT_EQ(t["EnumUpperBound"], c.upperBound);
        auto stored = Indexed(t["EnumEntry"]);
        // Has to be an ASSERT, because the loop below indexes both lists with the same position.
        // When it fails it leaves the whole test, so the remaining cases are not run.
        ASSERT_EQ(stored.size(), c.entries.size());
        for (size_t i = 0; i < stored.size(); ++i) {
            // Compares by position, so the case must list its entries in the order in which
            // Indexed returns them.
            EXPECT_EQ(stored[i].first, c.entries[i].first);
            EXPECT_EQ(stored[i].second["Value"], c.entries[i].first);
            EXPECT_EQ(stored[i].second["Description"], U8(c.entries[i].second));
            EXPECT_EQ(stored[i].second["Help"], "");
        }
    }
}

// The code of the single entry is not written down here. The test ties the places that must agree,
// index, Value and upper bound, and then limits the code to what one byte can hold. A changed code
// passes as long as all of them change together.
TEST_F(UniversalVariables, DeviceTypeHasOneEntryUnderItsBound) {
    nlohmann::json t = Build(host, u"device_type")["TypeInfo"];
    auto stored = Indexed(t["EnumEntry"]);
    // Stops the test before stored[0] is read from an empty list.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].first, t["EnumUpperBound"].get<int>());
    EXPECT_EQ(stored[0].second["Value"], stored[0].first);
    EXPECT_EQ(stored[0].second["Description"], U8(u"5170K Analog|de|5170K Abgleich|fr|5170K"));
    EXPECT_GE(stored[0].first, 0);
    EXPECT_LE(stored[0].first, 255) << "fits the one-byte size";
}

// Output kinds and flag indexes of status bits.
constexpr int OUTPUT_DV_ = 0, OUTPUT_AO_ = 2, OUTPUT_MANUAL = 0, OUTPUT_BAD = 1;

// One output class of a status bit. The two flags are held as the numbers the dump shows, 0 for
// False and -1 for True, so {OUTPUT_DV_, 0, -1} reads as Kind 0, manual flag off, bad flag on.
// This is the case that the step-by-step trace test follows for bit 0x01.
struct Output {
    int kind;
    int manual;
    int bad;
};
// Expected entry of a bit enumeration. When hasStatus is false, members and outputs are not looked
// at, so they are left empty in such rows.
struct BitCase {
    // The mask and not the position: the seventh bit is 0x40, is stored under index 64 and has
    // Value 64.
    int bit;
    std::u16string description;
    bool hasStatus;
    // Must be in ascending order, since ExpectBits compares it without sorting.
    std::vector<int> members;
    std::vector<Output> outputs;
};

// Checks a complete bit enumeration against its expected rows. GoogleTest's ASSERT macros need a
// function returning void, and they leave only this function: after a failed ASSERT the calling
// test goes on with its next statement. The rows have to be in ascending order of their masks,
// because row i is compared with the stored entry i.
void ExpectBits(const nlohmann::json& type, int upperBound, const std::vector<BitCase>& bits) {
    // The bound is the highest mask in use, so 64 belongs to a list that ends at 0x40 and 128 to
    // one that ends at 0x80.
    EXPECT_EQ(type["BitEnumUpperBound"], upperBound);
    auto stored = Indexed(type["BitEnumEntry"]);
    // Protects the paired indexing in the loop, and also catches extra bits that no row mentions.
    ASSERT_EQ(stored.size(), bits.size());
    for (size_t i = 0; i < bits.size(); ++i) {
        const BitCase& b = bits[i];
        // Prints the mask in decimal, so a failure for 0x40 is reported as 64.
        SCOPED_TRACE(b.bit);
        // A const reference, and for const nlohmann objects operator[] on a missing key is
        // undefined. The optional members below are therefore tested with contains before they are
        // read.
        const nlohmann::json& e = stored[i].second;
        EXPECT_EQ(stored[i].first, b.bit);
        EXPECT_EQ(e["Value"], b.bit);
        EXPECT_EQ(e["Description"], U8(b.description));
        EXPECT_EQ(e["Help"], "");
        // Missing and null are both accepted as no action. The build puts Nothing into Action and
        // ClassSet explicitly, so the member can be present without holding an object.
        EXPECT_FALSE(e.contains("Action") && !e["Action"].is_null());
        EXPECT_FALSE(e.contains("ClassSet") && !e["ClassSet"].is_null());
        // A bit without a status class is finished here. Going on would read members of an object
        // that does not exist.
        if (!b.hasStatus) {
            EXPECT_TRUE(!e.contains("StatusClass") || e["StatusClass"].is_null());
            continue;
        }
        const nlohmann::json& s = e["StatusClass"];
        // A status class without any True member may have no Member key at all, as for bit 0x01 of
        // device_status. The default array turns that into an empty list, which then equals the
        // empty expected list.
        const nlohmann::json members = s.value("Member", nlohmann::json::array());
        EXPECT_EQ(TrueMembers(members), b.members);
        // The check before this one looks at True members only and would let stored False members
        // pass. Comparing the total count closes that gap.
        EXPECT_EQ(Indexed(members).size(), b.members.size()) << "only True members are written";
        // The list is required even when it is empty, as on the bits of comm_status that expect no
        // outputs. It is an ASSERT because the next line reads the key from a const object.
        ASSERT_TRUE(s.contains("OutputClasses")) << "a list on every status class";
        EXPECT_EQ(s["OutputClasses"]["class"], "DDOutputClassList");
        // An empty list may be dumped without elements, so the default keeps the count at zero.
        const nlohmann::json outputs = s["OutputClasses"].value("elements", nlohmann::json::array());
        ASSERT_EQ(outputs.size(), b.outputs.size());
        // Output classes are compared in the order they were added, so a row with several outputs
        // must list them in that order.
        for (size_t k = 0; k < outputs.size(); ++k) {
            EXPECT_EQ(outputs[k]["Kind"], b.outputs[k].kind);
            // Both flags have to be stored, also the one that is False. This differs from the
            // members of the status class, where a False entry would be an error.
            EXPECT_EQ(Indexed(outputs[k]["Flag"]),
                      (std::vector<std::pair<int, nlohmann::json>>{{OUTPUT_MANUAL, b.outputs[k].manual}, {OUTPUT_BAD, b.outputs[k].bad}}));
        }
    }
}

// Two kinds of status description appear here. The communication bits all share the same class
// members and have no outputs. In device_status, the four low bits name an output and no member,
// while the four high bits name members and no output.
TEST_F(UniversalVariables, StatusBytesCarryStatusClasses) {
    const std::vector<int> comm = {0, 9};  // hardware, correctable
    // The masks 0x01, 0x04 and 0x80 have no row, and the count check in ExpectBits makes sure that
    // no entry is stored for them either.
    ExpectBits(Build(host, u"comm_status")["TypeInfo"], 64,
               {{0x02, u"Buffer overflow|fr|Débordement tampon|de|Pufferüberlauf|kt|baltufwa- o-ba-huro-", true, comm, {}},
                {0x08, u"Longitudinal parity error|fr|Erreur parité longitudinale|de|Längsparitätsfehler", true, comm, {}},
                {0x10, u"Framing error|fr|Erreur trame|de|Formfehler|kt|hure-mu era-", true, comm, {}},
                {0x20, u"Overrun error|fr|Erreur cadence|de|Ueberlauffehler|kt|o-ba-rann era-", true, comm, {}},
                {0x40, u"Vertical parity error|fr|Erreur parité verticale|de|Vertikalparitätsfehl", true, comm, {}}});
    // All eight bits are used, so the bound is 128. The two analog output bits differ only in
    // their flags: 0x04, outside the range, sets the bad flag, and 0x08, fixed mode, sets the
    // manual flag and leaves bad off.
    ExpectBits(Build(host, u"device_status")["TypeInfo"], 128,
               {{0x01, u"Process applied to the primary variable is outside the operating limits of the field device|fr|Variable primaire hors limites|de|Prozeß der Hauptvariablen ist außerhalb des Arbeitsbereiches des Feldgeräts|kt|purosesuno itizinyuuryokuga fwi-rudodebaisuno opere-thinngurimiltutowo koeteimasu", true, {}, {{OUTPUT_DV_, 0, -1}}},
                {0x02, u"Process applied to the non-primary variable is outside the operating limits of the field device|fr|Variable non primaire hors lim.|de|Prozeß der Nebenvariablen ist außerhalb des Arbeitsbereiches des Feldgeräts|kt|purosesuno itiziigainonyuuryokuga fwi-rudodebaisuno opere-thinngurimiltutowo koeteimasu", true, {}, {{OUTPUT_DV_, 0, -1}}},
                {0x04, u"Analog output 1 and its digital representation are outside the operating range limits, and not responding to input|fr|Var prim & sortie analog 1 sat|de|Analogausgang 1 und der digitale Wert sind außerhalb Meßbereich, keine Reaktion auf Eingangswert|kt|anarogusyuturyoku1to dezitaruhyouziga opere-thinngurennzirimiltutowo koeteimasu, nyuuryokuni outousimasenn", true, {}, {{OUTPUT_AO_, 0, -1}}},
                {0x08, u"Analog output 1 and its digital representation are in fixed mode, and not responsive to input changes|fr|Var prim & sortie analog 1 const|de|Analogausgang 1 und der digitale Wert sind auf Festwert, keine Uebereinstimmung mit Eingangswert|kt|anarogusyuturyoku1to dezitaruhyouziga koteimo-doni naltuteimasu, nyuuryokuga hennkasitemo outousimasenn", true, {}, {{OUTPUT_AO_, -1, 0}}},
                {0x10, u"Field device has more status available|fr|Il y a d'autres infos d'état|de|Feldgerät hat mehr Statusinformationen|kt|fwi-rudodebaisuniha madasute-tasuga nokoltuteimasu", true, {13}, {}},
                {0x20, u"A reset or self test of the field device has occurred, or power has been removed and reapplied|fr|Démarrage initial|de|Feldgerät Kaltstart oder Selbsttest erfolgt, bzw.Energiezufuhr war unterbrochen|kt|fwi-rudodebaisuwo riseltutomataha seruhutesutosuruka, denngennwo irenaositekudasai", true, {5}, {}},
                {0x40, u"A modification has been made to the configuration of the field device|fr|La configuration a changé|de|Feldgerät Konfiguration wurde verändert", true, {5, 15}, {}},
                {0x80, u"Field device has malfunctioned due to a hardware error or failure|fr|Mauvais fonctionnement instr.|de|Fehlfunktion Feldgerät: Gerätefehler oder Ausfall|kt|fwi-rudodebaisuha ha-dowheaera- mataha kosyounotame seizyounidousasimasenn", true, {13}, {}}});
}

TEST_F(UniversalVariables, DeviceFlagsBorrowDescriptionsButNoHelp) {
    // The rows pass false for hasStatus, so ExpectBits demands that these entries carry no status
    // class, in contrast to the status bytes. The bound 4 is the highest mask, 0x04.
    ExpectBits(Build(host, u"device_flags")["TypeInfo"], 4,
               {{0x01, u"Multisnsr dev|fr|App multicapteur|de|Mehrsensorengerät|kt|marutisennsa- debaisu", false, {}, {}},
                {0x02, u"Command #39, EEPROM cntrl, required|fr|Cde 39, EEPROM req|de|Befehl #39, EEPROM Steuerung benöt.|kt|komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto", false, {}, {}},
                {0x04, u"Protocol bridge dev|fr|Conv protocole|de|Ger.z.Protokollums.|kt|purotokoru buriltuzi debaisu", false, {}, {}}});
}

// Checks the borrowed texts against the table that supplies them, and then the calls that fetch
// them. Both matter: the result alone would not show whether each entry was resolved separately
// and in which order.
TEST_F(UniversalVariables, ManufacturerEntriesCopyTheTableEachBuild) {
    // The codes the borrowers take over: 1 to 74, then 100 and 250 to 253, which makes 79 entries.
    // The order is the storing order, and the checks of the trace depend on it too.
    std::vector<int> values;
    for (int v = 1; v <= 74; ++v) values.push_back(v);
    for (int v : {100, 250, 251, 252, 253}) values.push_back(v);
    // Read from the table and not from a borrower, so it gives an independent side for the
    // comparison.
    std::map<int, std::string> companies = CompanyTexts();
    for (const char16_t* name : {u"manufacturer_id", u"private_label_distributor"}) {
        SCOPED_TRACE(U8(name));
        // Taking the trace also carries out the request, so the dump after it shows the result of
        // exactly the calls that were recorded.
        std::vector<std::string> trace = Trace(host, name);
        nlohmann::json t = host.Dump(*host.FindEntry(name))["attributes"]["TypeInfo"];
        EXPECT_EQ(t["EnumUpperBound"], 253);
        auto stored = Indexed(t["EnumEntry"]);
        ASSERT_EQ(stored.size(), values.size());
        for (size_t i = 0; i < values.size(); ++i) {
            EXPECT_EQ(stored[i].first, values[i]);
            // Looked up by code, because the position in the borrower's list differs from the
            // code: position 0 holds code 1.
            EXPECT_EQ(stored[i].second["Description"], companies[values[i]]);
            EXPECT_EQ(stored[i].second["Help"], "");
        }
        // Comparing borrower and table only shows that both agree. This fixed text and the next
        // one also pin what they agree on.
        EXPECT_EQ(stored.front().second["Description"], U8(u"Acromag|kt|.b.Acromag.e."));
        // Positions 0 to 73 hold codes 1 to 74, position 74 holds 100, so position 75 is code 250.
        EXPECT_EQ(stored[75].second["Description"], U8(u"Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai"));
        // One resolution through a new reference per entry, each before the entry is stored.
        std::vector<std::string> borrow = Only(trace, {"IDDItemRef.Init", "IDDKernel.ResolveVariable", "IDDVarType.EnumEntry"});
        // Four calls for each entry, 79 * 4 = 316 in all. The check also guards the index
        // arithmetic of the loop.
        ASSERT_EQ(borrow.size(), values.size() * 4);
        // Entry i owns the calls from 4 * i to 4 * i + 3. For code 250, at position 75, these are
        // the calls 300 to 303.
        for (size_t i = 0; i < values.size(); ++i) {
            std::string v = std::to_string(values[i]);
            EXPECT_EQ(borrow[4 * i], "IDDItemRef.Init call \"company_identification_code\", 0");
            // Only the beginning of the line is compared: rfind with start position 0 can match
            // nowhere but at the front, so the result 0 means that the line starts with this name.
            EXPECT_EQ(borrow[4 * i + 1].rfind("IDDKernel.ResolveVariable", 0), 0u);
            // This get reads the table's entry, and the put after it stores a new entry in the
            // variable. Because the read comes first, a code missing from the table leaves nothing
            // stored for that code.
            EXPECT_EQ(borrow[4 * i + 2], "IDDVarType.EnumEntry get " + v);
            EXPECT_EQ(borrow[4 * i + 3], "IDDVarType.EnumEntry put " + v + ", <DDEnumEntry>");
        }
    }
}

// Shows that a failing request is not rolled back: what was written before the error stays in the
// entry.
TEST_F(UniversalVariables, MissingTableEntryEndsTheRequestKeepingEarlierEntries) {
    // A table without the entry 50: the build fails there; 1 to 49 stay stored.
    Host other(Host::DefaultLibraryPath());
    // Registration comes before the table is replaced, and the replacement before Compute, because
    // the borrower resolves the table while its request runs.
    other.RegisterAll();
    // Codes 1 to 140 without 50. The table also lacks 250 to 253, but the build takes its codes in
    // ascending order and never gets that far, so 50 alone decides where it stops.
    std::vector<TableEntry> companies;
    for (int value = 1; value <= 140; ++value)
        if (value != 50) companies.push_back({value, u"stand-in", u""});
    StandInTable(other, u"company_identification_code", companies);
    Entry* entry = other.FindEntry(u"manufacturer_id");
    EXPECT_THROW(other.Compute(*entry), ComError);
    nlohmann::json a = other.Dump(*entry)["attributes"];
    // For code 50 the read fails before its put, so the stored entries are those for 1 to 49.
    EXPECT_EQ(Indexed(a["TypeInfo"]["EnumEntry"]).size(), 49u);
    // The bound is already in place although the entries are incomplete, so it is written before
    // the first of them. A maintainer cannot take a bound of 253 as a sign that the list is full.
    EXPECT_EQ(a["TypeInfo"]["EnumUpperBound"], 253);
    // Handling was finished before the type group started, so the error there does not affect it.
    EXPECT_EQ(TrueMembers(a["Handling"]), std::vector<int>{HANDLING_READ});
}

// The counterpart to the missing single entry: here the very first read fails, so the test shows
// exactly what a borrower has written before it touches the table.
TEST_F(UniversalVariables, EmptyTableEndsTheRequestAtTheFirstEntry) {
    Host other(Host::DefaultLibraryPath());
    other.RegisterAll();
    StandInTable(other, u"company_identification_code", {});  // the table exists but holds no entry
    Entry* entry = other.FindEntry(u"private_label_distributor");
    // A try block is used because the error number has to be inspected, which EXPECT_THROW does
    // not offer. Any other exception type is not caught here and is reported by GoogleTest as a
    // failure.
    try {
        other.Compute(*entry);
        // Without this line the test would go on quietly if Compute returned normally, and the
        // number check in the handler would not have run.
        ADD_FAILURE() << "the request must fail";
    } catch (const ComError& e) {
        EXPECT_EQ(e.Info().number, CTL_E_OBJECTNOTSET);
    }
    // Dumped after the failure. Label, classes, type code and bound are complete, because the
    // definition writes them before it asks for the first company entry.
    nlohmann::json a = other.Dump(*entry)["attributes"];
    EXPECT_EQ(a["Label"], U8(u"Distributor|fr|Distributeur|de|Vertreiber|kt|dhisutoribyu-ta-"));
    EXPECT_EQ(TrueMembers(a["ClassSet"]["Member"]), std::vector<int>{CLASS_DEVICE});
    EXPECT_EQ(a["TypeInfo"]["TypeCode"], TYPE_ENUMERATED);
    EXPECT_EQ(a["TypeInfo"]["EnumUpperBound"], 253);
    // With no entry stored, the key itself is missing from the dump. The check must not index the
    // key first, since that would create it.
    EXPECT_FALSE(a["TypeInfo"].contains("EnumEntry"));
}

// The variable's own calls, in order: which groups come first differs per variable.
TEST_F(UniversalVariables, GroupOrderFollowsEachDefinition) {
    // The filter for the traces. It keeps one call per group, so the expected lists show the order
    // of the groups without the many calls that fill the type. A TypeInfo get is not among them
    // and therefore does not appear in the expectations.
    const std::vector<std::string> variableCalls = {"IDDVariable.Help", "IDDVariable.Label", "IDDVariable.Handling", "IDDVariable.ClassSet", "IDDVarType.TypeCode"};
    struct OrderCase {
        const char16_t* name;
        std::vector<std::string> expected;
    };
    // The trace shows texts as JSON string literals, so the expected line is built with the same
    // quoting and escaping. Accented letters stay as UTF-8, since dump does not escape them by
    // default.
    auto help = [](std::u16string_view t) { return "IDDVariable.Help put " + nlohmann::json(U8(t)).dump(); };
    auto label = [](std::u16string_view t) { return "IDDVariable.Label put " + nlohmann::json(U8(t)).dump(); };
    // Both flags are cleared first and the wanted one is set last; -1 is the Automation value for
    // True. In the other order the clearing would wipe the flag just set.
    const std::vector<std::string> readOnly = {"IDDVariable.Handling put 0, 0", "IDDVariable.Handling put 1, 0", "IDDVariable.Handling put 1, -1"};
    // The number of ClassSet gets is one more than the number of classes: two for tag with its one
    // class, three for response_code with two. The cases also differ in where groups stand:
    // unique_device_type_code starts with its type code, and device_status puts its label before
    // its help, while the other cases with both put the help first.
    const OrderCase cases[] = {
        {u"unique_device_type_code", {"IDDVarType.TypeCode put 4", "IDDVariable.ClassSet get", "IDDVariable.ClassSet get"}},
        {u"response_code", {help(u"Command Specific Response Code- Data that is returned in the Field Device response, that indicates the relative success of the Command sent in the Host request. This information may relate to the Data of the Host request or to the command itself.|fr|Code de réponse propre à la commande- Information contenue dans la réponse de l'instrument indiquant le succès relatif de la commande contenue dans la requête de l'hôte. Cette information peut se rapporter aux données de la requête de l'hôte ou à la commande elle-même.|de|Befehlspezifischer Antwortcode- Daten, die in der Antwort des Feldgerätes enthalten sind. Dies zeigt den Erfolg der vom Abfragemedium gestellten Anforderung. Die Daten können sich auf die Anforderung beziehen, oder auf den Befehl selbst."), "IDDVariable.ClassSet get", "IDDVariable.ClassSet get", "IDDVariable.ClassSet get", "IDDVarType.TypeCode put 4"}},
        {u"device_status", [&] {
             // Built by a lambda that is called on the spot, because this list joins single lines
             // with the shared handling calls and cannot be written as one initializer.
             std::vector<std::string> e = {label(u"Device status|de|Gerätestatus"), help(u"Field Device Status- Data indicating that the Field Device has detected condition(s) in the Field Device relating to: its hardware / the validity of a variable / its operating status / an internal process.|fr|Etat d'instrument- Données indiquant que l'instrument a détecté, à son niveau, une ou plusieurs conditions relatives à son module électronique / à la validité d'une variable / à son état de fonctionnement / à un processus interne.|de|Status Feldgerät- Daten die anzeigen, daß das Feldgerät Zustandsveränderungen festgestellt hat in Verbindung mit: seinen Bauteilen /die Zulässigkeit von Variablen /seiner Arbeitsweise /ein interner Prozeß.|kt|fwi-rudodebaisu sute-tasu - fwi-rudodebaisuno ha-dowhea / bariaburuno zyoutai / opere-thinngu sute-tasu / naibusyorinitaisite kennsyutusareta konndhisyonnwo hyouzisimasu.")};
             e.insert(e.end(), readOnly.begin(), readOnly.end());
             // Three classes, HART, dynamic and diagnostic, and the one additional get make four.
             for (int i = 0; i < 4; ++i) e.push_back("IDDVariable.ClassSet get");
             e.push_back("IDDVarType.TypeCode put 5");
             return e;
         }()},
        {u"polling_address", {help(u"Polling Address- Address used by the Host to identify a Field Device, and changeable by the User to control: the Multidrop Mode for Analog Output 1), and the Analog Output Fixed Mode of Analog Output 1).|fr|Adresse- Adresse utilisée par l'hôte pour identifier un instrument et modifiable par l'utilisateur pour mettre la sortie analogique 1 en mode multipoint avec courant constant.|de|Aufrufadresse- durch das Abfragemedium verwendete Adresse zur eindeutigen Identifizierung des Feldgerätes, vom Anwender änderbar: Betriebsart Multikommunikation für Analogausgang 1, und Analogausgang 1 auf Festwert.|kt|po-ru adoresu - adoresuha hosutoniyoru fwi-rudodebaisuno sikibetuya, marutidoroltupumo-do oyobi anarogusyuturyoku koteimo-dono anarogusyuturyoku1no konntoro-runi siyousaremasu."), label(u"Poll addr|fr|Adresse|de|Aufrufadresse|kt|po-ru adoresu"), "IDDVariable.Handling put 0, 0", "IDDVariable.Handling put 1, 0", "IDDVariable.Handling put 0, -1", "IDDVariable.ClassSet get", "IDDVariable.ClassSet get", "IDDVarType.TypeCode put 3"}},
        {u"tag", {help(u"Tag- Text that is associated with the Field Device installation. This text can be used by the user in any way. A recommended use is as a unique label to a plant that correlates to a Field Device label: a plant drawing, or on a Control System. This variable is also used as a type of data link layer address handle.|fr|Référence- Texte associé à l'instrument. L'utilisateur peut se servir de ce texte comme il l'entend. Il est recommandé de l'utiliser pour faire référence à un plan d'installation ou à un système de régulation. Cette variable est également utilisée comme pointeur de type d'adresse au niveau de la couche liaison de données.|de|Instrumentenkennz.- Text in Verbindung mit der Installation des Feldgerätes. Die Verwendung ist frei. Eine empfohlene Verwendung ist die für die eindeutige Kennzeichnung als Instrumentkennzeichen für das Feldgerät: in Zeichnungen oder im Prozeßleitsystem Diese Variable wird auch verwendet als Adresse zur Datenverknüpfung.|kt|tagu - fwi-rudodebaisuno seltutini riyousareru tekisutonokotodesu. konotekisutoha yu-za-no ziyuuni tukaukotogadekimasu. tuuzyouha fwi-rudodebaisuni kannrennsita puranntode yuiitunoraberuwo siyousimasu: purannto dumennmataha konntoro-rusisutemuni siyousareteiruraberu. mata konohyouziha de-tarinnkureiya-no adoresukannrinimo siyousiteimasu."), label(u"Tag|fr|Repère|de|Instr.kennzeichen"), "IDDVariable.ClassSet get", "IDDVariable.ClassSet get", "IDDVarType.TypeCode put 8"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(U8(c.name));
        // Full equality of the lists, so an additional or repeated call fails just as a missing or
        // misplaced one does.
        EXPECT_EQ(Only(Trace(host, c.name), variableCalls), c.expected);
    }
}

// Follows one variable through its whole type group, from the type code to the last override. The
// software revision is suited for this because it replaces two of the defaults it is given.
TEST_F(UniversalVariables, TypeGroupOfSoftwareRevision) {
    std::vector<std::string> trace = Trace(host, u"software_revision");
    // Starts one call before the type code, to include the TypeInfo get that belongs to it. The
    // slice runs to the end of the trace, so the comparison also proves that the type group comes
    // last and nothing follows it.
    std::vector<std::string> type(std::find(trace.begin(), trace.end(), "IDDVarType.TypeCode put 3") - 1, trace.end());
    // Each put fetches TypeInfo anew. The defaults come first and the variable's own values after
    // them, so the later put wins: the factor goes from Integer 1 to Double 0.1 and the display
    // format from "%G" to ".1f". Turning the order round would leave the defaults in place. The
    // long fraction is 0.1 printed with 17 significant digits.
    EXPECT_EQ(type, (std::vector<std::string>{
                        "IDDVariable.TypeInfo get", "IDDVarType.TypeCode put 3",
                        "IDDVariable.TypeInfo get", "IDDVarType.Size put 1",
                        "IDDVariable.TypeInfo get", "IDDVarType.ScalingFactor put Integer 1",
                        "IDDVariable.TypeInfo get", "IDDVarType.DisplayFormat put \"%G\"",
                        "IDDVariable.TypeInfo get", "IDDVarType.EditFormat put \"%G\"",
                        "IDDVariable.TypeInfo get", "IDDVarType.ArithmeticOption put 0",
                        "IDDVariable.TypeInfo get", "IDDVarType.ScalingFactor put Double 0.10000000000000001",
                        "IDDVariable.TypeInfo get", "IDDVarType.MaxValue put 0, Integer 253",
                        "IDDVariable.TypeInfo get", "IDDVarType.DisplayFormat put \".1f\"",
                    }));
    EXPECT_EQ(Only(trace, {"new DDVarType"}).size(), 0u) << "uses the type object it has";
}

// Pins how a bit entry is put together, using the first bit, 0x01, whose status class has one
// output and no members. ExpectBits checks only the finished result and would not notice a changed
// order.
TEST_F(UniversalVariables, BitEntryStepsOfAStatusBit) {
    std::vector<std::string> trace = Trace(host, u"device_status");
    auto first = std::find(trace.begin(), trace.end(), "new DDBitEnumEntry");
    // The slice below starts at this position, so it has to exist.
    ASSERT_NE(first, trace.end());
    // Nineteen calls: the creation, the value, one call that is left out of the comparison, and
    // the sixteen listed below. They must all belong to the first entry, so a step added to the
    // build shifts the window and this number has to follow.
    std::vector<std::string> bit(first, first + 19);
    EXPECT_EQ(bit[1], "IDDBitEnumEntry.Value put 1");
    // The call at position 2 is skipped. The objects are attached from the outside in: the status
    // class is put into the entry before its output list is created, and is fetched again each
    // time it is needed. The output class, in contrast, gets its kind and flags before Add hands
    // it to the list. The closing TypeInfo get leads over to the variable's type, after the entry
    // is complete.
    EXPECT_EQ(std::vector<std::string>(bit.begin() + 3, bit.end()),
              (std::vector<std::string>{
                  "IDDBitEnumEntry.Help put \"\"",
                  "IDDBitEnumEntry.Action putref Nothing",
                  "IDDBitEnumEntry.ClassSet putref Nothing",
                  "new DDStatusClass",
                  "IDDBitEnumEntry.StatusClass putref <DDStatusClass>",
                  "IDDBitEnumEntry.StatusClass get",
                  "new DDOutputClassList",
                  "IDDStatusClass.OutputClasses putref <DDOutputClassList>",
                  "new DDOutputClass",
                  "IDDOutputClass.Kind put 0",
                  "IDDOutputClass.Flag put 0, 0",
                  "IDDOutputClass.Flag put 1, -1",
                  "IDDBitEnumEntry.StatusClass get",
                  "IDDStatusClass.OutputClasses get",
                  "IDDOutputClassList.Add call <DDOutputClass>",
                  "IDDVariable.TypeInfo get",
              }));
}

// D1: an entry put again under its value replaces it, so asking twice leaves the same state.
TEST_F(UniversalVariables, AskingTwiceGivesTheSameState) {
    // The names cover the different ways a type is filled: enumerations with own and with borrowed
    // entries, bit entries with and without status classes, a number whose defaults are
    // overridden, and a date.
    for (const char16_t* name : {u"device_type", u"software_revision", u"physical_signaling_code", u"device_flags",
                                 u"comm_status", u"device_status", u"manufacturer_id", u"write_protect", u"date"}) {
        SCOPED_TRACE(U8(name));
        std::vector<std::string> first = Trace(host, name);
        // Has to be taken between the two requests. A dump after the second one would be compared
        // with itself.
        nlohmann::json firstDump = host.Dump(*host.FindEntry(name));
        // Equal traces show that the build does not take a shorter path when attributes and
        // entries already exist. The dump after this request then shows that the repeated puts
        // left no duplicates behind.
        EXPECT_EQ(Trace(host, name), first);
        EXPECT_EQ(host.Dump(*host.FindEntry(name)), firstDump);
    }
}

}  // namespace
}  // namespace universal_variables_test
}  // namespace qz::items_test
