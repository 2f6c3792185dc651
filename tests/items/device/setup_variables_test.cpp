// The device's setup variables as the frame receives them: sensor construction, special units,
// flow setup, frequency output, sensor-tag coefficients and zero data, fault setup, calibration
// inputs and the cutoff selector; entries copied from the code tables, validity by sensor type,
// index values read from their arrays, post-edit actions and the order of the calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "tests/items/process_variable_test_support.h"

namespace qz::items_test {
namespace setup_variables_test {
namespace {

// These texts hold one wording per language in a single string: an untagged first part, then parts
// opened by tags such as |fr|, |de| or |kt|. The tests compare the string as a whole, so the order
// of the parts and every space count. Here fr comes before de, while other texts below put de
// first; sorting the parts into a uniform order would break the comparison.
const std::u16string Density = u"g/Cucm|fr|g/cm3|de|g/cm3|kt|.b.g/cm3.e.";
const std::u16string Hertz = u"Hz|kt|.b.Hz.e.";
// This unit has no language parts, so the expected text is the bare word. It is shared by rt_zero
// and rt_sigma, which put it at different points of their build: rt_zero as its last step,
// rt_sigma before its label.
const std::u16string Microseconds = u"uSec";
const std::u16string MilliAmps = u"mA|kt|.b.mA.e.";
// Expected for both flocal and fcf, which carry the same help although their labels differ and
// they are valid for different sensor types. Changing the help of one variable alone means giving
// it a text of its own here, or the other row fails.
const std::u16string FlowCalHelp = u"A 10-character factor that describes the sensitivity of the sensor to mass flow. The first 6 characters are the flow rate, in grams/second, per microsecond of time shift between velocity signals from the sensor. The 2nd four characters are the flow temperature coefficient.|de|Durchflußkalibrierfaktor: Die ersten 6 Stellen entsprechen einer Durchflußrate in [g/s] bei 1 Microsekunde Phasenverschiebung zwischen linken und rechten Aufnehmer. Die letzten 4 Stellen entsprechen dem Temperaturkompensationsfaktor für Durchfluß.|fr|Coefficient d'étalonnage en débit: chaîne de 10 caractères décrivant la sensibilité du capteur au débit massique. Les six premiers caractères représentent le débit, en grammes par seconde, par microseconde de décalage de temps entre les signaux de détection du capteur. Le second groupe de quatre caractères représente le coefficient de température en débit.";
// Shared by the rows of ma_1_cutoff and ma_2_cutoff; the two differ in name and label and agree in
// class, type and formats.
const std::u16string CutoffHelp = u"The mass or volume flow rate below which a milliamp output representing flow indicates zero flow.|de|Schleichmengenunterdrückung: Der Stromausgang zeigt Null für Werte kleiner der gewählten Durchflußrate an.|fr|Seuil de coupure bas débit: débit massique ou volumique au-dessous duquel une sortie analogique représentant le débit est forcée au niveau correspondant un débit nul.";
const std::u16string TimeHelp = u"A standard unit of time (seconds, minutes, hours, or days) that serves as the time component in a special unit.|de|Grundeinheit für Zeit (Sekunden, Minuten, Stunden oder Tage) zum Aufbau einer Spezialeinheit.|fr|Unité de temps standard (seconde, minute, heure ou jour) servant de composante de temps pour l'unité spéciale.";
// Shared by ao_1_fault_code and fo_fault_code. dig_comm_fault_code has a longer help of its own,
// because its choices differ: it adds a Not-a-Number setting and splits the internal zero into two
// entries.
const std::u16string OutputFaultHelp = u"Downscale: Milliamp outputs that indicate flow go to the configured limit, the frequency output equals 0 Hz. Upscale: Milliamp and frequency outputs go to the configured limit. Internal zero: Flow outputs indicate zero flow.|de|Downscale, der mA- Ausgang wird auf den definierten unteren Wert und der Frequenzausgang auf 0 gesetzt. Upscale, der mA- und Frequenz- Ausgang wird auf den definierten oberen Wert gesetzt. Zero, der mA- und Frequenz- Ausgang werden auf 0 gesetzt.|fr|Valeur basse: les sorties analogiques indiquant le débit sont forcées à leur niveau de défaut bas configuré, la sortie impulsions est forcée à O Hz. Valeur haute: les sorties analogiques et impulsions sont forcées à leur niveau de défaut haut configuré. Zéro interne: les sorties indiquant le débit sont forcées au niveau représentant un débit nul.";
// This wording is expected from two sources. liner_matl copies it from material_code at value 251,
// while ao_1_fault_code, fo_fault_code and dig_comm_fault_code bring it as their own text, at
// values 4, 4 and 5. A new wording in the table alone would therefore split this constant in two.
const std::u16string None = u"None|fr|Néant|de|Kein|kt|nasi";
const std::u16string Unknown = u"Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn";
const std::u16string Special = u"Spcl|fr|Spécial|de|Sonder|kt|supesyaru";
// Upscale and Downscale stand at values 0 and 1 in all three fault codes, so the constants serve
// each of those rows. Neither has a kt part, unlike the internal zero text of the two output fault
// codes.
const std::u16string Upscale = u"Upscale|fr|Valeur haute|de|Aufwärts";
const std::u16string Downscale = u"Downscale|fr|Valeur basse|de|Abwärts";

// A host whose code tables and selected arrays are built and whose deciding variable counts as
// computed, so a trace holds the request's own calls.
class SetupVariables : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test and runs this before the test body. The
    // tests below replace tables, arrays and current values in the host without putting them back,
    // and they can do so because the next test starts from its own host.
    void SetUp() override {
        // This has to come first: the lookups below dereference what FindEntry returns without
        // checking it, so the entries must already be there.
        host.RegisterAll();
        // Building the two tables here keeps their own construction out of later traces. The tests
        // count reference and resolve calls exactly, for instance 5 for liner_matl, and calls made
        // while a table is being built would disturb such counts.
        for (const char16_t* table : {u"material_code", u"units_code"}) host.Compute(*host.FindEntry(table, ITEM_VARIABLE));
        // The flag is set by hand instead of computing the variable, so no build of sens_type_code
        // shows up inside the trace of a variable whose validity depends on it. Its current value
        // is whatever a test puts there through Set.
        host.FindEntry(u"sens_type_code", ITEM_VARIABLE)->computed = true;
        // The two selectors read their index values from these arrays. With the arrays built
        // beforehand, the step lists of fault_index and cutoff_code show just one reference to the
        // array and not the steps that build it.
        for (const char16_t* array : {u"fault_setup", u"cutoff_array"}) Build(host, array);
    }
    // Changes a variable's current value without rebuilding anything. Variables that depend on it
    // pick the value up at their next request, so a test calls this first and then Build or Trace.
    void Set(std::u16string_view name, const Variant& value) { SetCurrent(host, name, value); }
    // A member and not a static, so changes made to tables, arrays and values last no longer than
    // one test.
    Host host{Host::DefaultLibraryPath()};
};

// Walks one table of expectations, builds every variable in it and compares the finished
// attributes. It looks at the end state alone; the sequence of calls that leads there is held by
// StepOrder, and the enumeration entries by EnumerationEntries.
TEST_F(SetupVariables, AttributesOfEachVariable) {
    const int F = TYPE_FLOAT, E = TYPE_ENUMERATED, A = TYPE_ASCII, U = TYPE_UNSIGNED_INTEGER;
    // Columns: name, help, label, classes, writable, type, size, display format, edit format,
    // unit. Sizes of text variables are character counts, such as 14 for tempcal. Braces in the
    // help or unit column mean the attribute is not put, whereas an empty string means it is put
    // with empty text, as StepOrder shows with a Unit step for fo_polarity and none for
    // met_direct. rt_sigma expects the edit format %G because its build puts a display format of
    // its own but no edit format.
    const VariableRow rows[] = {
        {u"zov_flange_type", u"Configuration information identifying the flange material used with the sensor. Informational purposes only - does not affect flowmeter operation.|de|Eingabe des verwendeten Flanschtypes. Hat auf die Messung keinen Einfluss. Dient nur zu Informationszwecken.|fr|Description du type de bride utilisé sur le capteur, donnée à titre d'information; ce paramètre n'affecte pas le fonctionnement du débitmètre.", u"Flange|de|Flansch|fr|Brides", {CLASS_DEVICE}, true, E, 1, "", "", {}},
        {u"liner_matl", u"Configuration information identifying any liner material used with the sensor. Informational purposes only - does not affect flowmeter operation.|de|Eingabe des verwendeten Liner-Materials. Hat auf die Messung keinen Einfluss. Dient nur zu Informationszwecken.|fr|Description du matériau de revêtement interne des tubes du capteur, donnée à titre d'information; ce paramètre n'affecte pas le fonctionnement du débitmètre.", u"Liner matl|fr|Matière revêtement|de|Werkst.Beschicht.|kt|raininngu zaisitu", {CLASS_DEVICE}, true, E, 1, "", "", {}},
        {u"sensor_model", u"Configuration information identifying the sensor model installed. Informational purposes only - does not affect flowmeter operation.|de|Eingabe des verwendeten Sensormodells. Hat auf die Messung keinen Einfluss. Dient nur zu Informationszwecken.|fr|Description du modèle de capteur utilisé, donnée à titre d'information; ce paramètre n'affecte pas le fonctionnement du débitmètre.", u"Snsr model|fr|Type capteur|de|Sensor Typ|kt|sennsa-moderu", {CLASS_DEVICE}, false, TYPE_PACKED_ASCII, 16, "", "", {}},
        {u"sensor_matl", u"Configuration information identifying the material of which the sensor is constructed. Informational purposes only - does not affect flowmeter operation.|de|Eingabe des verwendeten Sensormaterials. Hat auf die Messung keinen Einfluss. Dient nur zu Informationszwecken.|fr|Description du matériau des tubes du capteur, donnée à titre d'information; ce paramètre n'affecte pas le fonctionnement du débitmètre.", u"Snsr matl|fr|Matière capteur|de|Sensor Werkstoff|kt|sennsa- zaisitu", {CLASS_DEVICE}, true, E, 1, "", "", {}},
        {u"sp_mass", u"A standard engineering unit that serves as the mass component in a special unit.|de|Grundeinheit für Masse zum Aufbau einer Spezialeinheit.|fr|Unité standard servant de composante de masse pour l'unité spéciale.", u"Base mass unit|de|Grundeinheit Masse|fr|Unt de base masse", {CLASS_CORRECTION}, true, E, 1, "", "", {}},
        {u"sp_mass_time", TimeHelp, u"Base mass time|de|Zeitbasis Masse|fr|Unt de temps masse", {CLASS_CORRECTION}, true, E, 1, "", "", {}},
        {u"sp_mass_fact", u"A programmable divider for the base mass unit in a special unit.", u"Mass flo conv factr|de|Faktor Masse->Spezial|fr|fact conv masse", {CLASS_CORRECTION}, true, F, 0, ".4f", ".4f", {}},
        {u"sp_mass_rate_text", u"A 1 to 8 character description of a special unit of flow.|de|Text für Durchfluß-Spezialeinheit (Masse). Maximal 8 Zeichen.|fr|Symbole de 1 à 8 caractères décrivant une unité de débit massique spéciale.", u"Mass flo text|de|Spezialeinh.Masse|fr|Symb débit masse", {CLASS_DEVICE}, true, A, 8, "", "", {}},
        {u"sp_mass_total_text", u"A 1 to 8 character description of a special unit of mass, which is based on the special unit of flow to represent total.|de|Text für Zähler-Spezialeinheit (Masse), die auf der Durchfluß-Spezialeinheit (Masse) basiert.|fr|Symbole de 1 à 8 caractères décrivant une unité de masse spéciale, laquelle est basée sur l'unité spéciale de débit massique, pour représenter le total en masse.", u"Mass totl text|de|Spezialeinh.Masse Zähler|fr|Symb total masse", {CLASS_DEVICE}, true, A, 8, "", "", {}},
        {u"sp_volume", u"A standard engineering unit that serves as the volume component in a special unit.|de|Grundeinheit für Volumen zum Aufbau einer Spezialeinheit.|fr|Unité standard servant de composante de volume pour l'unité spéciale.", u"Base vol unit|de| Grundeinheit Vol.|fr|Unt de base vol", {CLASS_CORRECTION}, true, E, 1, "", "", {}},
        {u"sp_volume_time", TimeHelp, u"Base vol time|de|Zeitbasis Vol|fr|Unt de temps vol", {CLASS_CORRECTION}, true, E, 1, "", "", {}},
        {u"sp_volume_fact", u"A programmable divider for the base volume unit in a special unit.", u"Vol flo conv factr|de|Faktor Vol.->Spezial |fr|Fact conv vol", {CLASS_CORRECTION}, true, F, 0, ".4f", ".4f", {}},
        {u"sp_volume_rate_text", u"A 1 to 8 character description of a special unit of flow.|de|Text für Durchfluß-Spezialeinheit (Volumen). Maximal 8 Zeichen.|fr|Symbole de 1 à 8 caractères décrivant une unité de débit volumique spéciale.", u"Vol flo text|de|Spezialeinheit Vol.|fr|Symb débit vol", {CLASS_DEVICE}, true, A, 8, "", "", {}},
        {u"sp_volume_total_text", u"A 1 to 8 character description of a special unit of volume, which is based on the special unit of flow to represent total.|de|Text für Zähler-Spezialeinheit (Volumen), die auf der Durchfluß-Spezialeinheit (Volumen) basiert.|fr|Symbole de 1 à 8 caractères décrivant une unité de volume spéciale, laquelle est basée sur l'unité spéciale de débit volumique, pour représenter le total en volume.", u"Vol totl text|de|Spezialeinh.Vol.Zähler|fr|Symb total vol", {CLASS_DEVICE}, true, A, 8, "", "", {}},
        {u"met_direct", u"This parameter enables the user to determine whether the outputs and totalizers will indicate forward, reverse, bi-directional or absolute value flow.|de|Dieser Parameter ermöglicht die Einstellung der Durchfluss-Zähler auf, aufwärts, abwärts, bi-direktional oder absolut.|fr|Paramètre qui définit le mode de comptage des sorties et des totalisateurs en fonction du sens d'écoulement du fluide: directe, inverse, bidirectionel ou valeur absolue.", u"Flo direction|fr|Sens écoulement|de|Durchfl.richtung|kt|nagare houkou", {CLASS_CORRECTION}, true, E, 1, "", "", {}},
        {u"slughi", u"A programmable high limit on density, which enables the transmitter to indicate slug flow (extremes in fluid density caused by slugs of gas or accumulation of solids in a liquid flow stream) if fluid density goes outside programmed slug flow limits.|de|Oberer Dichtegrenzwert: Mit Überschreiten diesen Wertes werden die Ausgänge für Durchfluß auf Null gesetzt. Zusätzlich wird die Fehlermeldung SLUG FLOW  - Zu hoher Feststoffanteil - ausgegeben.|fr|Limite supérieure programmable de la masse volumique, qui permet au transmetteur d'indiquer la présence d'un écoulement biphasique (valeurs extrêmes de la masse volumique du fluide provoquées par des bulles de gaz ou une accumulation de solides dans un écoulement liquide) si la masse volumique du fluide dépasse cette limite.", u"Slug high limit|de|Oberer Dichtegrenzwert|fr|Lim haute écl biph", {CLASS_INPUT}, true, F, 0, "5.4f", "5.4f", Density},
        {u"sluglo", u"A programmable low limit on density, which enables the transmitter to indicate slug flow (extremes in fluid density caused by slugs of gas or accumulation of solids in a liquid flow stream) if fluid density goes outside programmed slug flow limits.|de|Unterer Dichtegrenzwert: Mit Unterschreiten diesen Wertes werden die Ausgänge für Durchfluß auf Null gesetzt. Zusätzlich wird die Fehlermeldung SLUG FLOW  - Zu hoher Gasanteil - ausgegeben.|fr|Limite inférieure programmable de la masse volumique, qui permet au transmetteur d'indiquer la présence d'un écoulement biphasique (valeurs extrêmes de la masse volumique du fluide provoquées par des bulles de gaz ou une accumulation de solides dans un écoulement liquide) si la masse volumique du fluide dépasse cette limite.", u"Slug low limit|de|Unterer Dichtegrenzwert|fr|Lim basse écl biph", {CLASS_INPUT}, true, F, 0, "5.4f", "5.4f", Density},
        {u"slug_duration", u"A programmable time period, from 0.00 to 60.00 seconds, during which outputs representing flow hold their last measured value before indicating slug flow.|de|Zeitkonstante zwischen 0 und 60 s, die die Haltezeit der Durchflußausgänge beim Über- oder Unterschreiten der Dichtefenstergrenzwerte festlegt.|fr|Période programmable entre 0 et 60 secondes durant laquelle les sorties représentant un débit gardent la dernière valeur mesurée avant que le transmetteur indique la présence d'un écoulement biphasique.", u"Slug duration|de|Gaseinschlußdauer|fr|Durée écoult biph", {CLASS_INPUT, CLASS_SERVICE}, true, F, 0, "5.2f", "5.2f", Seconds},
        {u"flocal", FlowCalHelp, u"FlowCal|de|Durchflußkalibrierfaktor |fr|Coef étal débit", {CLASS_CORRECTION}, true, A, 10, "", "", {}},
        {u"fcf", FlowCalHelp, u"FCF", {CLASS_CORRECTION}, true, A, 10, "", "", {}},
        {u"ma_1_cutoff", CutoffHelp, u"PV AO cutoff|de|Schleichmenge Var1|fr|Coup bas débit mA1", {CLASS_INPUT}, true, F, 0, ".4f", ".4f", {}},
        {u"ma_2_cutoff", CutoffHelp, u"SV AO cutoff|de|Schleichmenge Var2|fr|Coup bas débit mA2", {CLASS_INPUT}, true, F, 0, ".4f", ".4f", {}},
        {u"fixfreq", u"A value (in Hertz) that will be indicated on the frequency output for the purpose of a loop test.|de|Meßkreistest: Frequenz in Hz, auf die der Impuls-/Frequenzausgang gesetzt werden kann.|fr|Fréquence fixe, en Hertz, qui est générée par la sortie impulsions lors d'une opération de test.", u"Fixed freq|fr|Fréq fixe|de|Festwert Freq|kt|kotei syuuhasuu", {CLASS_LOCAL}, true, F, 0, "8.2f", "8.2f", Hertz},
        {u"totctl", u"Allows the user to Reset, Stop, or Start all totalizers. NOTE - Inventory totals are NOT reset.|de|Ermöglicht dem Benutzer das Starten, Stoppen und Rückzusetzen aller Zähler. Ausgenommen ist der Inventarzähler (Inventory).|fr|Commandes permettant de contrôler le démarrage, l'arrêt ou a remise à zéro des totalisateurs partiels. REMARQUE - Les totalisateurs généraux ne peuvent pas être remis à zéro.", u"Totlizer cntrl|fr|Cde totalisateur|de|Summiersteuerung|kt|sekisannkei konntoro-ru", {CLASS_LOCAL}, true, E, 1, "", "", {}},
        {u"fo_scaling_method", u"This parameter allows you to scale the frequency output by using freq=flow, pulses/unit, or units/pulse. This parameter must be sent to the device before you make scaling changes.|de|Dieser Parameter ermöglicht die Skalierung des Frequenzausgangs, Impulse/Durchfluss oder Durchfluss/Impuls. Parameter zuerst zum Feldgerät senden bevor weitere Änderungen vorgenommen werden.|fr|Paramètre définissant le mode de réglage de l'échelle de la sortie impulsions: fréq=débit, Nb d'impuls/unité ou poids d'impulsion. Ce paramètre doit être envoyé vers l'appareil avant de pouvoir régler la sortie.", u"FO Scale Method|de|FO Skalierungs Methode|fr|Mode de réglage imp", {CLASS_FREQUENCY}, true, E, 1, "", "", {}},
        {u"fo_polarity", u"This parameter allows you to set the polarity of the frequency output.|fr|Ce paramètre permet choisir la polarité de la sortie impulsions.|de|Dieser Parameter ermöglicht die Festlegung der Polarität für den Frequenzausgang.", u"FO Polarity|de|FreqAusg Polarität|fr|Polarité sortie impulsions", {CLASS_FREQUENCY}, true, E, 1, "", "", u""},
        {u"flow_tgco", u"This parameter represents the Flow Temperature Gradient Coefficient (FTG) that is on the Velta sensor tag.|de|Dies ist der Durchfluss-Tempeatur-Änderungsfaktor (FTG) wie auf dem Velta-Sensor Typenschild.|fr|Paramètre qui représente le coefficient FTG (Flow Temperature Gradient) inscrit sur la plaque signalétique du capteur Série Velta.", u"FTG", {CLASS_INPUT}, true, F, 0, "6.2f", "6.2f", u""},
        {u"flow_fqco", u"This parameter represents the Flow Frequency Coefficient (FFQ) that is on the Velta sensor tag.|de|Dies ist der Durchflussfrequenzfaktor (FFQ2) wie auf dem Velta-Sensor Typenschild.|fr|Paramètre qui représente le coefficient FFQ (Flow Frequency Coefficient) inscrit sur la plaque signalétique du capteur Série Velta.", u"FFQ", {CLASS_INPUT}, true, F, 0, "6.2f", "6.2f", u""},
        {u"dens_tgco", u"This parameter represents the Density Temperature Gradient Coefficient (DTG) that is on the Velta sensor tag.|de|Dies ist der Dichte-Tempeatur-Änderungsfaktor (DTG) wie auf dem Velta-Sensor Typenschild.|fr|Paramètre qui représente le coefficient DTG (Density Temperature Gradient) inscrit sur la plaque signalétique du capteur Série Velta.", u"DTG", {CLASS_INPUT}, true, F, 0, "6.2f", "6.2f", u""},
        {u"dens_fqco1", u"This parameter represents the Density Frequency Coefficient #1 (DFQ1) that is on the Velta sensor tag.|de|Dies ist der Dichtefrequenzfaktor #1 (DFQ1) wie auf dem Velta-Sensor Typenschild.|fr|Paramètre qui représente le coefficient DFQ1 (Density Frequency Coefficient #1) inscrit sur la plaque signalétique du capteur Série Velta.", u"DFQ1", {CLASS_INPUT}, true, F, 0, "6.2f", "6.2f", u""},
        {u"dens_fqco2", u"This parameter represents the Density Frequency Coefficient #2 (DFQ2) that is on the Velta sensor tag.|de|Dies ist der Dichtefrequenzfaktor #2 (DFQ2) wie auf dem Velta-Sensor Typenschild.|fr|Paramètre qui représente le coefficient DFQ2 (Density Frequency Coefficient #2) inscrit sur la plaque signalétique du capteur Série Velta.", u"DFQ2", {CLASS_INPUT}, true, F, 0, "6.2f", "6.2f", u""},
        {u"max_zero", u"The amount of time the transmitter takes to determine its zero-flow reference point. The default zero time is 20 seconds.", u"Zero time|de|Zyklen Nullpunkt-Kalibration|fr|Durée auto-zéro", {CLASS_INPUT, CLASS_SERVICE}, true, U, 2, "5d", "5d", Seconds},
        {u"pulse_width", u"A programmable time period, in seconds, that defines the crossover frequency for the frequency output, where Crossover freq. = 1 / (2 x Pulse width). Below the crossover, the output has a constant ON state, and an OFF state that varies with frequency.|de|Impulsweite: Bei geringen Frequenzen wird der Impuls mit der hier eingestellten Impulsweite ausgegeben. Bei höheren Frequenzen stellt sich automatisch ein symmetrischens Impuls-/Pausenverhältnis ein. Die Grenzfrequenz dazu berechnet sich wie folgt: fgrenz=1 /  (2 x Impulsweite).|fr|Largeur d'impulsions: période de temps programmable qui définit la fréquence de coupure (fc = 1 / (2 x Largueur d'impulsion)) en dessous de laquelle la sortie impulsions a un état bas de durée constante, et un état haut qui varie avec la fréquence.", u"Max pulse width|de|Max.Impulsweite|fr|Larg d'impuls max", {CLASS_FREQUENCY}, true, F, 0, "5.3f", "5.3f", Seconds},
        {u"tempcal", u"A 14-character factor that describes the slope and offset of the linear output representing flow tube temperature.|de|Faktor zur Nachkalibrierung des Temperaturmeßkreises über Offset und Steilheit.|fr|Coefficient d'étalonnage en température: chaîne de 14 caractères décrivant la pente et le décalage de la sortie linéaire représentant la température des tubes de mesure.", u"Temp cal factr|de|Temp.kal.faktor |fr|Coeff. température", {CLASS_CORRECTION}, true, A, 14, "", "", {}},
        {u"rt_zero", u"A value, in microseconds, representing the phase shift between velocity signals from the sensor when measuring zero flow.|de|Nullpunktoffset als Phasenverschiebung in Microsekunden zwischen den beiden Aufnehmersignalen bei Null-Durchfluß.|fr|Valeur, en microsecondes, du déphasage entre les signaux de détection du capteur lorsque le débit est nul.", u"Zero|fr|Zéro|de|Meßanfang|kt|zero", {CLASS_INPUT, CLASS_DYNAMIC}, true, F, 0, "5.2f", "5.2f", Microseconds},
        {u"rt_sigma", u"A unitless value which characterizes the amount of deviation between readings during an Auto Zero operation.|de|Eine dimensionslose Größe, die die Abweichung der einzelnen Zyklen beim Nullpunktabgleich charakterisiert.|fr|Grandeur sans unité qui représente la quantité de déviation entre les lectures lors d'une procédure d'auto-zéro.", u"Std dev|de|Standardabweichg|fr|Ecart-type", {CLASS_INPUT, CLASS_DYNAMIC}, false, F, 0, "6.2f", "%G", Microseconds},
        {u"LMV_fault_timeout", u"This parameter defines the number of seconds for which all outputs will hold their last measured value prior to going to the configured fault state. The default is zero seconds.|de|Dieser Parameter definiert die Zeit in Sekunden in der alle Ausgänge auf dem zuletzt gemessenen Wert gehalten werden bevor sie in den definierten Störungszustand gehen. Verzögerung gleich null Sekunden.|fr|Paramètre définissant le temps, en secondes, pendant lequel les sorties continueront d'indiquer la dernière valeur mesurée avant d'être forcées à leur niveau de défaut configuré. La temporisation par défaut est 0 s.", u"Fault Timeout|de|Fehler Zeitüberschreitung|fr|Temporis. défaut", {CLASS_INPUT, CLASS_SERVICE}, true, U, 1, "2d", "2d", Seconds},
        {u"ao_1_fault_code", OutputFaultHelp, u"AO1 Fault indicator|de|AO1 Fehleranzeige|fr|Indic défaut MA1", {CLASS_INPUT, CLASS_SERVICE}, true, E, 1, "", "", {}},
        {u"fo_fault_code", OutputFaultHelp, u"FO Fault indicator|de|FO Fehleranzeige|fr|Indic défaut SI", {CLASS_INPUT, CLASS_SERVICE}, true, E, 1, "", "", {}},
        {u"dig_comm_fault_code", u"This fault setting applies to Modbus on RS485 and the display. Downscale: Hold process variables at values that are less than the Lower Sensor Limits and stop totalizing. Upscale: Hold process variables at values that are greater than the Upper Sensor Limits and stop totalizing. Not-a-Number: Set all process variables to IEEE NaN. IntZero-All 0: Set all process variables to 0. IntZero-Flow 0: Set flow rate to 0. None: Process variables displayed as measured (NOTE: Use alternative method to detect fault conditions when NONE is selected)|de|Diese Einstellung gilt bei Alarm für Modbus mit RS485. Downscale, Prozessvariablen unterhalb der unteren Sensor Grenzwerte halten und Zähler stoppen. Upscale, Prozessvariablen oberhalb der oberen Sensor Grenzwerte halten und Zähler stoppen. Keine Zahl. Alle Prozessvariblen werden als nummerischer Wert im IEEE Format dargestellt. Intern Alles 0, alle Prozessvariblen auf 0 setzen. Intern Durchfluss 0, Durchfluss auf 0 setzen. Kein Alarm, Prozessvariblen werden angezeigt wie gemessen.|fr|Configuration de l'indication d'un défaut par communication Modbus sur RS485. Valeur basse: maintient la valeur des grandeurs mesurées en dessous de la limite basse de gamme du capteur (MinG) et arrête la totalisation. Valeur haute: maintient la valeur des grandeurs mesurées au-dessus de la limite haute de gamme du capteur (MaxG) et arrête la totalisation. IEEE NaN: toutes les grandeurs du procédé sont placées à la valeur IEEE Not-a-Number. Zéro int-Tout à 0: toutes les variables de procédé sont forcées à 0. Zéro int-débit nul: indique un débit nul. Néant: les grandeurs sont affichées telles que mesurées (si l'option Néant est choisie, utiliser une autre méthode pour détecter les défauts).", u"Comm Fault ind.|de|Komm. Fehleranzeige|fr|Indic défaut comm", {CLASS_INPUT, CLASS_SERVICE}, true, E, 1, "", "", {}},
        {u"ao_1_fault_level", u"This parameter allows you to select the lower or upper mA output level that will indicate a fault condition. The range is 1.0 to 3.6 mA for downscale or 21.0 to 24.0 for upscale.|de|Parameter zur Auswahl bei Fehlersituation, Signalzustand niedrig (1,0 bis 3,6 mA) oder hoch (21,0 bis 24,0 mA).|fr|Paramètre permettant de spécifier le niveau de défaut de la sortie analogique si valeur basse ou valeur haute a été choisie comme indication des défauts. La plage est de 1,0 à 3,6 mA pour la valeur basse ou 21,0 à 24,0 mA pour la valeur haute.", u"mA1 Fault Value|de|mA1 Fehlerwert|fr|Niv de défaut MA1", {CLASS_ANALOG_OUTPUT}, true, F, 0, "4.2f", "4.2f", MilliAmps},
        {u"fo_fault_level", u"This parameter allows you to select the upper frequency output level that will indicate a fault condition. The maximum value is 15000 Hz.|de|Dieser Parameter ermöglicht die Auswahl des hohen Frequenzwertes (max. 15000 Hz) bei Fehlermeldung.|fr|Paramètre permettant de régler le niveau de défaut haut de la sortie impulsions. La valeur maximum est 15000 Hz.", u"FO Fault Value|de|FO Fehlerwert|fr|Fréq de défaut SI", {CLASS_ANALOG_OUTPUT}, true, F, 0, "5.2f", "5.2f", Hertz},
        {u"density_for_cal", {}, u"", {CLASS_LOCAL}, true, F, 0, "6.5f", "6.5f", Density},
        {u"point_code", {}, u"", {CLASS_LOCAL}, true, U, 1, "1d", "1d", {}},
        {u"densityfd_for_cal", {}, u"", {CLASS_LOCAL}, true, F, 0, "6.5f", "6.5f", Density},
        {u"temp_for_cal", u"User-entered temperature for the purpose of performing an on-line temperature calibration.|de|Eingabe der aktuellen Temperatur bei der Durchführung einer Temperaturkalibration.|fr|Température du fluide d'étalonnage entrée par l'utilisateur lors d'une procédure d'étalonnage en température sur site.", u"Ref temperature|de|Ref. Temp.|fr|Tempér de réf", {CLASS_LOCAL}, true, F, 0, "6.2f", "6.2f", {}},
        {u"cutoff_code", {}, u"Cutoff typ|fr|Type coupure|de|Abschaltart|kt|kaltutoohu taipu", {CLASS_LOCAL}, true, TYPE_INDEX, 1, "", "", {}},
    };
    // The seven variables whose validity depends on the sensor type. A variable that gains or
    // loses such a condition must be added here or taken out, and
    // ValidityFollowsTheSensorTypeAtEachRequest lists the same names with the expected outcome.
    const std::u16string_view validByType[] = {u"flocal", u"fcf", u"flow_tgco", u"flow_fqco", u"dens_tgco", u"dens_fqco1", u"dens_fqco2"};
    for (const VariableRow& row : rows) {
        // The variable's name goes into each failure message, since one loop body checks all rows
        // and the line of a failure would not tell which row it came from.
        SCOPED_TRACE(U8(row.name));
        // The preset has to precede the build: it puts the variable into a known starting state,
        // and the dump compared below is taken after the request has run over that state.
        PresetAllTrue(host, row.name);
        nlohmann::json a = Build(host, row.name);
        ExpectRow(a, row);
        // Checks both directions with one comparison. flocal is in the list, so Validity must be
        // present; liner_matl is not, so the key must be absent altogether, and a Validity that
        // was merely put to True would already fail. The value itself depends on the sensor type
        // and is left to the validity test.
        EXPECT_EQ(a.contains("Validity"), std::ranges::find(validByType, std::u16string_view(row.name)) != std::end(validByType));
    }
}

// The output selector sets no help and no handling: the frame's default handling stays.
TEST_F(SetupVariables, FaultIndexLeavesTheHandlingAlone) {
    // Taken before the build, as the handling to compare with is the one the entry has when the
    // request begins. The attributes part is picked out because Build returns that same part of
    // the dump.
    nlohmann::json before = host.Dump(*host.FindEntry(u"fault_index"))["attributes"];
    nlohmann::json a = Build(host, u"fault_index");
    EXPECT_EQ(a["Label"], U8(u"Output Type|de|Ausgangs Typ|fr|Type sortie"));
    // Help must be missing as a key. A help put with empty text would fail here, which is the
    // difference between leaving the attribute alone and clearing it.
    EXPECT_FALSE(a.contains("Help"));
    EXPECT_EQ(TrueMembers(a["ClassSet"]["Member"]), std::vector<int>{CLASS_LOCAL});
    // The default null value covers a dump without the key: absent before and absent after compare
    // equal, and a handling that appears, vanishes or changes makes the two sides differ. The test
    // therefore holds whatever the default handling is.
    EXPECT_EQ(a.value("Handling", nlohmann::json()), before.value("Handling", nlohmann::json()));
    EXPECT_EQ(a["TypeInfo"]["TypeCode"], TYPE_INDEX);
    EXPECT_EQ(a["TypeInfo"]["Size"], 1);
}

// Expected enumeration of one variable: the bound put on its type and the entries that go with it.
// Only value and description are listed per entry, because the help is expected to be empty
// throughout.
struct EnumRow {
    const char16_t* name;
    // The largest entry value, not the number of entries: totctl has six entries and the bound 16.
    // Adding an entry above the present largest value means raising this number with it.
    int upperBound;
    // The sequence matters and need not be numeric. The two time units store 51, 50, 52, 53, so
    // seconds come before minutes, and a list sorted by value would fail the comparison.
    std::vector<std::pair<int, std::u16string>> entries;  // in storing order
};

// Own texts and texts copied from material_code and units_code (as the tables give them), every
// entry with an empty help.
TEST_F(SetupVariables, EnumerationEntries) {
    // Equal numbers do not mean equal choices across variables. Value 3 is the internal zero in
    // ao_1_fault_code but Not-a-Number in dig_comm_fault_code, and the text None sits at 4, 5 or
    // 251 depending on the variable. Numbers may also be skipped: ao_1_fault_code goes from 1 to
    // 3. Entries must therefore be taken from the row of the variable concerned and not carried
    // over from a similar one.
    const EnumRow rows[] = {
        {u"zov_flange_type", 253, {{0, u"ANSI 150|de|ANSI 150|kt|.b.ANSI 150.e."}, {1, u"ANSI 300|de|ANSI 300|kt|.b.ANSI 300.e."}, {2, u"ANSI 600|de|ANSI 600|kt|.b.ANSI 600.e."}, {5, u"PN40|de|PN 40|kt|.b.PN40.e."}, {7, u"JIS 10K|de|JIS 10K|kt|.b.JIS 10K.e."},
                                   {8, u"JIS 20K|de|JIS 20K|kt|.b.JIS 20K.e."}, {9, u"ANSI 900|de|ANSI 900|kt|.b.ANSI 900.e."}, {10, u"Sanitary clamp fitting|fr|Raccord sanitaire|de|Clamp-Anschluß|kt|sanitari kurannpu fwiltuthinngu"}, {11, u"Union|fr|Racc union|de|Union|kt|yunionn"},
                                   {12, u"PN100|de|PN 100|kt|.b.PN100.e."}, {251, None}, {252, Unknown}, {253, Special}}},
        {u"liner_matl", 253, {{10, u"PTFE|de|PTFE|kt|.b.PTFE.e."}, {11, u"Halar"}, {16, u"Tefzel|de|Tefzel|kt|tehuzeru"}, {251, None}, {252, Unknown}, {253, Special}}},
        {u"sensor_matl", 253, {{3, u"Hast-C|de|Hast-C|kt|hasuteroi-.b.C.e."}, {4, u"Monel|de|Monel|kt|moneru"}, {5, u"Tantalum|fr|Tantale|de|Tantal|kt|tanntaru"}, {6, u"Titanium|fr|Titane|de|Titan|kt|titann"}, {19, u"316L SST|fr|Acier fin 316L 1.4404|de|Edelstahl 316L 1.4404|kt|316.b.L SST.e."},
                               {23, u"Inconel|de|Inconel|kt|innkoneru"}, {252, Unknown}, {253, Special}}},
        {u"sp_mass", 65, {{60, u"g|de|g|kt|.b.g.e."}, {61, u"kg|kt|.b.kg.e."}, {62, u"MetTon|fr|t|de|MetTon|kt|.b.MetTon.e."}, {63, u"lb|de|lb|kt|.b.lb.e."}, {64, u"STon|fr|ShTon|de|ShTon|kt|.b.STon.e."}, {65, u"LTon|de|LTon|kt|.b.LTon.e."}}},
        {u"sp_mass_time", 53, {{51, u"s|kt|.b.s.e."}, {50, u"min|de|Min.|kt|.b.min.e."}, {52, u"h|de|h|kt|.b.h.e."}, {53, u"d|fr|jour|de|Tag|kt|.b.d.e."}}},
        {u"sp_volume", 168, {{40, u"gal|de|Gal|kt|.b.gal.e."}, {41, u"L|fr|l|de|l|kt|.b.L.e."}, {42, u"Impgal|fr|ImpGal|de|ImpGal|kt|.b.Impgal.e."}, {43, u"Cum|fr|m3|de|m3|kt|.b.m3.e."}, {46, u"bbl|fr|bbl|kt|.b.bbl.e."},
                             {112, u"Cuft|fr|ft3|de|ft3|kt|.b.ft3.e."}, {166, u"NmlCum|fr|m3n|de|Nm3|kt|.b.Nml m3.e."}, {167, u"NmlL|fr|ln|de|Nl|kt|.b.NmlL.e."}, {168, u"StdCuft|fr|Stdft3|de|Stdft3|kt|.b.Std ft3.e."}}},
        {u"sp_volume_time", 53, {{51, u"s|kt|.b.s.e."}, {50, u"min|de|Min.|kt|.b.min.e."}, {52, u"h|de|h|kt|.b.h.e."}, {53, u"d|fr|jour|de|Tag|kt|.b.d.e."}}},
        {u"met_direct", 5, {{0, u"Forward|fr|Direct|de|Vorwärts|kt|fwowa-do"}, {1, u"Reverse|fr|Inverse|de|Rückwärts|kt|riba-su"}, {2, u"Bi directional|fr|Bidirectionnel|de|Beide Richtungen|kt|souhoukou"}, {3, u"Absolute Value|de|Absolut|fr|Valeur absolue"},
                            {4, u"Negate/Forward Only|fr|Invers numér (normal)|de|Nur vorw aufheben"}, {5, u"Negate/Bi-Directional|fr|Invers numér (bi-dir)|de|Bi-Direkt aufheben"}}},
        {u"totctl", 16, {{1, u"Start|fr|Marche|de|Start|kt|suta-to"}, {2, u"Stop|fr|Arrêt|de|Stop|kt|sutoltupu"}, {4, u"Reset|fr|RAZ|de|Rücksetzen|kt|riseltuto"}, {8, u"Reset Mass Total|fr|RAZ tot part masse|de|Reset Masse Zähler"},
                         {9, u"Reset Gas Standard Volume Total|de|Zurücksetzen Gas Standard Volumen SumZähler|fr|RAZ tot vol gaz aux cond de base"}, {16, u"Reset Vol Total|fr|RAZ tot part vol|de|Reset Vol Total"}}},
        {u"fo_scaling_method", 2, {{0, u"Freq=Flow|de|Freq = Durchfluss|fr|Fréq=débit"}, {1, u"Pulses/Unit|de|Impulse/Einheit|fr|Nb impuls/unité"}, {2, u"Units/Pulse|de|Einheiten/Puls|fr|Poids d'impulsion"}}},
        {u"fo_polarity", 1, {{0, u"Active Low|fr|Niveau bas actif|de|Aktiv - niedrig"}, {1, u"Active High|fr|Niveau haut actif|de|Aktiv - hoch"}}},
        {u"ao_1_fault_code", 4, {{0, Upscale}, {1, Downscale}, {3, u"Intrnl zero|fr|Zéro interne|de|Interner Meßanf.|kt|naizou zero"}, {4, None}}},
        {u"fo_fault_code", 4, {{0, Upscale}, {1, Downscale}, {3, u"Intrnl zero|fr|Zéro interne|de|Interner Meßanf.|kt|naizou zero"}, {4, None}}},
        {u"dig_comm_fault_code", 5, {{0, Upscale}, {1, Downscale}, {2, u"IntZero-All 0|de|Intern Alles auf 0|fr|Zéro int-Tout à 0"}, {3, u"Not-a-Number|de|Keine Nummer|fr|IEEE NaN"},
                                     {4, u"IntZero-Flow 0|de|Intern Durchfluss auf 0|fr|Zéro int-débit nul"}, {5, None}}},
    };
    for (const EnumRow& row : rows) {
        SCOPED_TRACE(U8(row.name));
        // Each row triggers a request of its own and keeps just the type part of the result, where
        // both the bound and the entries are found.
        nlohmann::json t = Build(host, row.name)["TypeInfo"];
        EXPECT_EQ(t["EnumUpperBound"], row.upperBound);
        // Gives pairs of the index an entry is stored under and the entry itself, in storing
        // order, which lets the loop below compare position by position with the row.
        auto stored = Indexed(t["EnumEntry"]);
        // An assertion and not an expectation, since the loop uses the same position in both lists
        // and would read past the end of the row if more entries were stored than expected. On a
        // mismatch the test function returns, so the rows after it go unchecked in that run.
        ASSERT_EQ(stored.size(), row.entries.size());
        for (size_t i = 0; i < stored.size(); ++i) {
            // The number is checked twice because the build gives it twice: once as the index
            // under which the type stores the entry and once as the entry's own Value. The two
            // puts are separate calls and could disagree.
            EXPECT_EQ(stored[i].first, row.entries[i].first);
            EXPECT_EQ(stored[i].second["Value"], row.entries[i].first);
            EXPECT_EQ(stored[i].second["Description"], U8(row.entries[i].second));
            // The help must be present as empty text; a null or missing help does not compare
            // equal to it.
            EXPECT_EQ(stored[i].second["Help"], "");
        }
    }
}

// Each copied entry resolves its table anew, so a table changed between two requests shows at the
// next one; the table's help is never copied.
TEST_F(SetupVariables, CopiedEntriesFollowTheTableAtEachRequest) {
    // The number is how many entries come from a table, not how many the variable has. liner_matl
    // has six entries but 5 here, because Halar at value 11 is its own text. zov_flange_type and
    // met_direct have entries but copy none, so they expect 0, as do sensor_model and
    // sp_mass_fact, which have no entries.
    const std::pair<const char16_t*, size_t> reads[] = {
        {u"zov_flange_type", 0}, {u"liner_matl", 5}, {u"sensor_model", 0}, {u"sensor_matl", 8},
        {u"sp_mass", 6}, {u"sp_mass_time", 4}, {u"sp_volume", 9}, {u"sp_volume_time", 4}, {u"sp_mass_fact", 0}, {u"met_direct", 0},
    };
    for (const auto& [name, count] : reads) {
        SCOPED_TRACE(U8(name));
        std::vector<std::string> trace = Trace(host, name);
        // References to either table are counted together and must match the number of copied
        // entries. A build that kept one reference and used it for all entries would give 1 where
        // sp_volume expects 9.
        EXPECT_EQ(Only(trace, {"IDDItemRef.Init call \"material_code\"", "IDDItemRef.Init call \"units_code\""}).size(), count);
        // The second count rules out a new reference that is not resolved, and also any further
        // resolve call beyond those of the copied entries.
        EXPECT_EQ(Only(trace, {"IDDKernel.ResolveVariable"}).size(), count);
    }
    StandInTable(host, u"material_code", {{19, u"steel|de|Stahl", u"a help of the table"}});
    StandInTable(host, u"units_code", {{50, u"minute|de|Minute", u"a help of the table"}});
    // Builds the variable anew at each call, so every check below is a request made after the
    // tables changed. A value that is not found gives a null object, whose Description equals no
    // text, and the check then fails with a readable message instead of stopping the run.
    auto entry = [&](const char16_t* name, int value) {
        for (const auto& [index, e] : Indexed(Build(host, name)["TypeInfo"]["EnumEntry"]))
            if (index == value) return e;
        return nlohmann::json();
    };
    EXPECT_EQ(entry(u"sensor_matl", 19)["Description"], "steel|de|Stahl");
    EXPECT_EQ(entry(u"sensor_matl", 19)["Help"], "");
    // The value 50 is looked up in units_code, the second table changed above, so both tables are
    // shown to be read again and not just material_code.
    EXPECT_EQ(entry(u"sp_volume_time", 50)["Description"], "minute|de|Minute");
    EXPECT_EQ(entry(u"sp_mass_time", 50)["Help"], "");
}

// A table without the value ends the request with "object not set"; what was set stays set.
TEST_F(SetupVariables, ATableWithoutTheValueEndsTheRequest) {
    Entry& table = *host.FindEntry(u"material_code", ITEM_VARIABLE);
    Check(table.object.as<IDDVariable>()->putref_TypeInfo(CreateInstance<IDDVarType>(clsid::DDVarType).get()));
    // With 10 as the sole value, liner_matl gets its first entry from the table, adds 11 from its
    // own text and then stops at 16, the next value it wants to copy. That is how the two stored
    // entries below come about.
    StandInTable(host, u"material_code", {{10, u"PTFE", u""}});
    Entry& liner = *host.FindEntry(u"liner_matl", ITEM_VARIABLE);
    // Starts as success, so a request that ends without throwing fails the comparison of the error
    // number below and does not pass unnoticed.
    HRESULT number = S_OK;
    try {
        // Compute is called directly to catch the error here and look at the entry afterwards. An
        // exception of another type is not caught and makes GoogleTest report the test as failed.
        host.Compute(liner);
    } catch (const ComError& e) {
        number = e.Number();
    }
    // The low word 0x5B is 91, the runtime error number for an object variable that is not set,
    // placed under the 0x800A0000 prefix used for such errors. The cast is needed because HRESULT
    // is signed while the literal is unsigned.
    EXPECT_EQ(number, HRESULT(0x800A005B));
    // Dumps the entry as the failed request left it. Going through Build would start the request
    // again and run into the same error.
    nlohmann::json a = host.Dump(liner)["attributes"];
    // The label is put before the entries, so it must have survived the failure. This holds the
    // rule that an aborted request does not roll back its earlier steps.
    EXPECT_EQ(a["Label"], U8(u"Liner matl|fr|Matière revêtement|de|Werkst.Beschicht.|kt|raininngu zaisitu"));
    auto stored = Indexed(a["TypeInfo"]["EnumEntry"]);
    // Entries are stored one at a time, each after its text has been copied, so 10 and 11 are in
    // the type by the time 16 fails. The size is asserted first because the next checks read
    // positions 0 and 1.
    ASSERT_EQ(stored.size(), 2u) << "the entries before the missing one stay";
    EXPECT_EQ(stored[0].second["Description"], "PTFE");
    EXPECT_EQ(stored[1].second["Description"], U8(u"Halar"));
    // The error reaches the caller as an exception and nothing else: the host must not have
    // recorded a message about it.
    EXPECT_TRUE(host.Messages().empty());
}

// One copied entry: the entry made, the table resolved anew and read through its own view, the
// text copied with an empty help, then the entry stored.
TEST_F(SetupVariables, OneCopiedEntryCallByCall) {
    // sensor_matl suits this test because all of its entries are copied, so the first entry made
    // in the trace is already a copied one, value 3.
    std::vector<std::string> trace = Trace(host, u"sensor_matl");
    const std::string first = "new DDEnumEntry";
    // Everything before the first new entry, such as help, classes, label and bound, is skipped;
    // StepOrder covers steps of that kind.
    auto at = std::find(trace.begin(), trace.end(), first);
    ASSERT_NE(at, trace.end());
    // Guards the range taken next. Fourteen calls are compared, and building the vector from a
    // shorter remainder would read beyond the end of the trace.
    ASSERT_GE(trace.end() - at, 14);
    // The calls fall into four groups: 2 make the entry, 7 reach the table's entry, 3 copy the
    // text and clear the help, and 2 store the result, 14 in all. TypeInfo is read twice for
    // different purposes, first on the table and then on the variable being built. The entry is
    // stored last, which is why a failed table lookup leaves no half-filled entry behind.
    EXPECT_EQ(std::vector<std::string>(at, at + 14),
              (std::vector<std::string>{
                  "new DDEnumEntry", "IDDEnumEntry.Value put 3",
                  "new DDItemRef", "IDDItemRef.Init call \"material_code\", 0", "IDDKernel.ResolveVariable call <DDItemRef>",
                  "IDDVariable.Item get", "IDDItem.Variable get", "IDDVariable.TypeInfo get", "IDDVarType.EnumEntry get 3",
                  "IDDEnumEntry.Description get",
                  "IDDEnumEntry.Description put \"" + U8(u"Hast-C|de|Hast-C|kt|hasuteroi-.b.C.e.") + "\"", "IDDEnumEntry.Help put \"\"",
                  "IDDVariable.TypeInfo get", "IDDVarType.EnumEntry put 3, <DDEnumEntry>"}));
}

// Validity by sensor type: put True, then the comparison of the current value with the constant.
struct ValidityRow {
    // Goes into the failure message together with the variable's name, as the same seven variables
    // are run for every sensor type.
    std::string what;
    // The raw current value including its variant type, because the rows differ in type as well as
    // in number: 1 appears as an Integer, a Long and a Double.
    Variant sensorType;
    bool flocal;  // valid at 0
    bool velta;   // fcf and the five coefficients, valid at 1
};

TEST_F(SetupVariables, ValidityFollowsTheSensorTypeAtEachRequest) {
    // An empty value compares equal to 0 and so counts like the first sensor type, making flocal
    // valid. Null compares equal to nothing, so both groups end up invalid. The Long and the
    // Double show that the number decides and not its type. Minus one is the number behind True
    // and still makes neither group valid, so this is a comparison with 1 and no truth test; 0.5
    // shows that nothing is rounded to 0 or 1.
    const ValidityRow rows[] = {
        {"empty", Variant(), true, false},
        {"null", Variant::Null(), false, false},
        {"other", Variant::I2(0), true, false},
        {"velta", Variant::I2(1), false, true},
        {"velta as a Long", Variant::I4(1), false, true},
        {"velta as a Double", Variant::R8(1.0), false, true},
        {"two", Variant::I2(2), false, false},
        {"minus one", Variant::I2(-1), false, false},
        {"half", Variant::R8(0.5), false, false},
    };
    // The member pointer picks the column of the row that applies to a variable. flocal stands
    // alone in its column and the other six share one. The columns are never both true, yet both
    // can be false, so one cannot be derived by negating the other.
    const std::pair<const char16_t*, bool ValidityRow::*> variables[] = {
        {u"flocal", &ValidityRow::flocal},    {u"fcf", &ValidityRow::velta},        {u"flow_tgco", &ValidityRow::velta},
        {u"flow_fqco", &ValidityRow::velta},  {u"dens_tgco", &ValidityRow::velta},  {u"dens_fqco1", &ValidityRow::velta},
        {u"dens_fqco2", &ValidityRow::velta},
    };
    for (const ValidityRow& row : rows) {
        // Set once per row, ahead of the seven requests that read it. The variables were already
        // built in the previous round, so the results also show that validity is worked out again
        // and not kept from the earlier sensor type.
        Set(u"sens_type_code", row.sensorType);
        for (const auto& [name, valid] : variables) {
            SCOPED_TRACE(row.what + " " + U8(name));
            std::vector<std::string> trace = Trace(host, name);
            // True is written as -1 in a trace, the variant form of a Boolean. For the Null row
            // the puts are thus -1 and then 0, for flocal as well as for the others.
            const std::string last = row.*valid ? "IDDVariable.Validity put -1" : "IDDVariable.Validity put 0";
            // front() on an empty trace would be undefined, so the size is asserted before it is
            // used.
            ASSERT_GE(trace.size(), 2u);
            EXPECT_EQ(trace.front(), "IDDVariable.Validity put -1") << "the first call";
            // Exactly two puts are expected, also where the variable is valid and both put -1.
            // Dropping the second put as redundant in that case would fail here, as would a third
            // one.
            EXPECT_EQ(Only(trace, {"IDDVariable.Validity"}), (std::vector<std::string>{"IDDVariable.Validity put -1", last}));
            // The sensor type is referred to once per request, and no other item is referred to by
            // these variables. A unit or table reference added to one of them would show up in
            // this list.
            EXPECT_EQ(Only(trace, {"IDDItemRef.Init"}), std::vector<std::string>{"IDDItemRef.Init call \"sens_type_code\", 0"});
            // Looks at the stored result besides the calls, so a put that is traced but does not
            // reach the attribute is noticed.
            EXPECT_EQ(host.Dump(*host.FindEntry(name))["attributes"]["Validity"], row.*valid ? VARIANT_TRUE : VARIANT_FALSE);
        }
    }
}

// The order of each block's calls, where the blocks differ.
struct StepsRow {
    // A name with its build written as short steps, such as Label or Entry 10, in place of the raw
    // calls. One copied entry thus reads as a Ref step followed by an Entry step.
    const char16_t* name;
    std::vector<std::string> steps;
};

// Compares whole step lists, so a missing, additional or swapped step fails even if the finished
// attributes are the same. Type codes appear as numbers here: 3 unsigned integer, 4 enumerated, 6
// index, 7 ASCII, 8 packed ASCII, as the type column of the attribute table confirms for the same
// variables.
TEST_F(SetupVariables, StepOrder) {
    // The value 1 is what makes fcf and dens_fqco2 end with Validity -1 and flocal with Validity
    // 0. With the value left empty the outcomes would be the other way round and three rows would
    // fail.
    Set(u"sens_type_code", Variant::I2(1));
    const std::vector<std::string> rw = ReadWriteSteps;
    const std::string seconds = "Unit " + U8(Seconds);
    // The sequences look alike but are not uniform, and the differences are deliberate parts of
    // the expectation. rt_zero puts its label before its help and its unit at the very end;
    // cutoff_code puts its class after the handling; density_for_cal puts unit and label after the
    // formats. The unsigned variables first get %G for both formats and then their own, 5d for
    // max_zero. Classes have an order too: slug_duration puts service before input. Bringing one
    // block into line with the others breaks its row.
    const StepsRow rows[] = {
        {u"liner_matl", Join({{"Help"}, ClassSteps({CLASS_DEVICE}), {"Label", "TypeCode 4", "Size 1", "Bound 253"},
                              {"Ref material_code", "Entry 10", "Entry 11"}, Refs("material_code", 1), {"Entry 16"},
                              {"Ref material_code", "Entry 251", "Ref material_code", "Entry 252", "Ref material_code", "Entry 253"}, rw})},
        {u"sensor_model", Join({{"Help"}, ClassSteps({CLASS_DEVICE}), {"Label", "TypeCode 8", "Size 16"}, ReadOnlySteps})},
        {u"sp_volume_time", Join({{"Help"}, ClassSteps({CLASS_CORRECTION}), {"Label", "TypeCode 4", "Size 1", "Bound 53"},
                                  CopiedUnitSteps({51, 50, 52, 53}), rw})},
        {u"sp_mass_fact", Join({{"Help"}, ClassSteps({CLASS_CORRECTION}), {"Label"}, FloatSteps, {"Display .4f", "Edit .4f"}, rw})},
        {u"fcf", Join({{"Validity -1", "Ref sens_type_code", "Validity -1", "Help"}, ClassSteps({CLASS_CORRECTION}),
                       {"Label", "TypeCode 7", "Size 10"}, rw})},
        {u"flocal", Join({{"Validity -1", "Ref sens_type_code", "Validity 0", "Help"}, ClassSteps({CLASS_CORRECTION}),
                          {"Label", "TypeCode 7", "Size 10"}, rw})},
        {u"slug_duration", Join({{"Help"}, ClassSteps({CLASS_SERVICE, CLASS_INPUT}), {seconds, "Label"}, FloatSteps,
                                 {"Display 5.2f", "Edit 5.2f"}, rw})},
        {u"met_direct", Join({{"Help"}, ClassSteps({CLASS_CORRECTION}), {"Label", "TypeCode 4", "Size 1", "Bound 5", "Entry 0",
                              "Entry 1", "Entry 2", "Entry 3", "Entry 4", "Entry 5"}, rw})},
        {u"fo_polarity", Join({{"Help"}, ClassSteps({CLASS_FREQUENCY}), {"Unit ", "Label", "TypeCode 4", "Size 1", "Bound 1",
                               "Entry 0", "Entry 1"}, rw})},
        {u"fo_scaling_method", Join({{"Help"}, ClassSteps({CLASS_FREQUENCY}), {"Label", "TypeCode 4", "Size 1", "Bound 2",
                                     "Entry 0", "Entry 1", "Entry 2"}, rw, {"Ref must_send_scaling", "PostEdit"}})},
        {u"fixfreq", Join({{"Help"}, ClassSteps({CLASS_LOCAL}), {"Unit " + U8(Hertz), "Label"}, FloatSteps, {"Display 8.2f", "Edit 8.2f"}, rw})},
        {u"dens_fqco2", Join({{"Validity -1", "Ref sens_type_code", "Validity -1", "Help"}, ClassSteps({CLASS_INPUT}),
                              {"Unit ", "Label"}, FloatSteps, {"Display 6.2f", "Edit 6.2f"}, rw})},
        {u"max_zero", Join({{"Help"}, ClassSteps({CLASS_SERVICE, CLASS_INPUT}), {seconds, "Label", "TypeCode 3", "Size 2",
                            "Display %G", "Edit %G", "Display 5d", "Edit 5d"}, rw})},
        {u"tempcal", Join({{"Help"}, ClassSteps({CLASS_CORRECTION}), {"Label", "TypeCode 7", "Size 14"}, rw})},
        {u"rt_zero", Join({{"Label", "Help"}, ClassSteps({CLASS_DYNAMIC, CLASS_INPUT}), FloatSteps, {"Display 5.2f", "Edit 5.2f"},
                           rw, {"Unit " + U8(Microseconds)}})},
        {u"rt_sigma", Join({{"Help"}, ClassSteps({CLASS_DYNAMIC, CLASS_INPUT}), {"Unit " + U8(Microseconds), "Label"}, FloatSteps,
                            {"Display 6.2f"}, ReadOnlySteps})},
        {u"fault_index", Join({ClassSteps({CLASS_LOCAL}), {"Label", "TypeCode 6", "Size 1", "Ref fault_setup"}})},
        {u"LMV_fault_timeout", Join({{"Help", seconds}, ClassSteps({CLASS_SERVICE, CLASS_INPUT}), {"Label", "TypeCode 3", "Size 1",
                                     "Display %G", "Edit %G", "Display 2d", "Edit 2d"}, rw})},
        {u"ao_1_fault_code", Join({{"Help"}, ClassSteps({CLASS_SERVICE, CLASS_INPUT}), {"Label", "TypeCode 4", "Size 1", "Bound 4",
                                   "Entry 0", "Entry 1", "Entry 3", "Entry 4"}, rw, {"Ref must_send_fault_level", "PostEdit"}})},
        {u"dig_comm_fault_code", Join({{"Help"}, ClassSteps({CLASS_SERVICE, CLASS_INPUT}), {"Label", "TypeCode 4", "Size 1", "Bound 5",
                                       "Entry 0", "Entry 1", "Entry 2", "Entry 3", "Entry 4", "Entry 5"}, rw})},
        {u"fo_fault_level", Join({{"Help"}, ClassSteps({CLASS_ANALOG_OUTPUT}), {"Unit " + U8(Hertz), "Label"}, FloatSteps,
                                  {"Display 5.2f", "Edit 5.2f"}, rw})},
        {u"density_for_cal", Join({ClassSteps({CLASS_LOCAL}), FloatSteps, {"Display 6.5f", "Edit 6.5f", "Unit " + U8(Density), "Label"}, rw})},
        {u"point_code", Join({ClassSteps({CLASS_LOCAL}), {"TypeCode 3", "Size 1", "Display %G", "Edit %G", "Display 1d", "Edit 1d", "Label"}, rw})},
        {u"temp_for_cal", Join({{"Help"}, ClassSteps({CLASS_LOCAL}), FloatSteps, {"Display 6.2f", "Edit 6.2f", "Label"}, rw})},
        {u"cutoff_code", Join({{"Label", "TypeCode 6", "Size 1", "Ref cutoff_array"}, rw, ClassSteps({CLASS_LOCAL})})},
    };
    for (const StepsRow& row : rows) {
        SCOPED_TRACE(U8(row.name));
        // The trace is taken from a fresh request and reduced to short steps before it is
        // compared. A kind of call that is new to the builds may need a short form in that
        // reduction before it can be listed in a row.
        EXPECT_EQ(Steps(Trace(host, row.name)), row.steps);
    }
}

// Only the two output fault codes and the scaling method name a method to run after an edit.
TEST_F(SetupVariables, PostEditActions) {
    // A null method means that the variable must have no action. The rows without one are there on
    // purpose: dig_comm_fault_code and the two fault levels sit close to the codes that have an
    // action and could easily be given one by copying a block.
    const std::pair<const char16_t*, const char*> rows[] = {
        {u"fo_scaling_method", "must_send_scaling"}, {u"ao_1_fault_code", "must_send_fault_level"},
        {u"fo_fault_code", "must_send_fault_level"}, {u"dig_comm_fault_code", nullptr}, {u"ao_1_fault_level", nullptr},
        {u"fo_fault_level", nullptr}, {u"LMV_fault_timeout", nullptr}, {u"totctl", nullptr}, {u"fo_polarity", nullptr},
    };
    for (const auto& [name, method] : rows) {
        SCOPED_TRACE(U8(name));
        nlohmann::json a = Build(host, name);
        if (!method) {
            // The attribute must be missing as a whole; a list that exists but is empty would
            // fail. The continue then keeps the checks below from reading a list that is not
            // there.
            EXPECT_FALSE(a.contains("PostEditActions"));
            continue;
        }
        // Asserts one element before reading position 0, and at the same time excludes a second
        // action, as might be left if a repeated request added to the list instead of replacing
        // it.
        ASSERT_EQ(a["PostEditActions"]["elements"].size(), 1u);
        EXPECT_EQ(a["PostEditActions"]["elements"][0]["Name"], method);
        // The action is a reference to an item, so its kind is checked along with its name; the
        // same name referred to as a variable would not do.
        EXPECT_EQ(a["PostEditActions"]["elements"][0]["Kind"], ITEM_METHOD);
    }
}

// The index values of a built selector, each an Integer.
std::vector<int> IndexValues(const nlohmann::json& type) {
    // The values are collected in the order in which the list holds them, without sorting, so
    // callers can compare the order as well. The type passed in must have an IndexValues member,
    // because a const JSON object does not create a missing key on access.
    std::vector<int> values;
    // GoogleTest's ASSERT macros need a function that returns void, so EXPECT is used in this
    // helper. A wrong class is reported, and the function still goes on and returns what it finds.
    EXPECT_EQ(type["IndexValues"]["class"], "DDIndexValueList");
    // A list without elements has no Values key in the dump. Returning the empty vector here makes
    // that case comparable like the others, which the check with the emptied cutoff_array relies
    // on.
    if (!type["IndexValues"].contains("Values")) return values;
    for (const auto& [position, value] : Indexed(type["IndexValues"]["Values"])) {
        // The variant type is checked because the conversion to int below would accept other
        // number types as well and hide a value stored as a Long, for example.
        EXPECT_EQ(value["type"], "Integer");
        values.push_back(value["value"].get<int>());
    }
    return values;
}

// The selectors take their values from their arrays' elements, in element order.
TEST_F(SetupVariables, SelectorsTakeTheirValuesFromTheirArrays) {
    // The numbers are those of the array's elements and may have gaps: fault_setup has no element
    // 3, so fault_index runs 0, 1, 2, 4, 5. Filling in a range from the lowest to the highest
    // would offer a choice that leads to no element.
    const std::tuple<const char16_t*, const char*, std::vector<int>> rows[] = {
        {u"fault_index", "fault_setup", {0, 1, 2, 4, 5}},
        {u"cutoff_code", "cutoff_array", {0, 1, 2}},
    };
    for (const auto& [name, array, values] : rows) {
        SCOPED_TRACE(U8(name));
        nlohmann::json t = Build(host, name)["TypeInfo"];
        // The type holds a reference to the array by name and kind next to the copied index
        // values, so both have to agree on the same array.
        EXPECT_EQ(t["IndexedArray"]["ItemRef"]["Name"], array);
        EXPECT_EQ(t["IndexedArray"]["ItemRef"]["Kind"], ITEM_ARRAY);
        EXPECT_EQ(IndexValues(t), values);
    }
    StandInArray(host, u"fault_setup", {{5, u"di_fault_setup"}, {0, u"ao_1_fault_setup"}, {3, u"fo_fault_setup"}});
    // An array without elements is the edge case: the selector must come out with an empty list
    // and not end in an error.
    StandInArray(host, u"cutoff_array", {});
    // Both selectors were already built in the loop above, so the new values also show that the
    // array is read again at a later request.
    EXPECT_EQ(IndexValues(Build(host, u"fault_index")["TypeInfo"]), (std::vector<int>{5, 0, 3}));
    nlohmann::json cutoff = Build(host, u"cutoff_code");
    EXPECT_EQ(IndexValues(cutoff["TypeInfo"]), std::vector<int>{});
    // StepOrder shows that cutoff_code puts its class as its last step, after reading the array.
    // That makes the class the attribute to look at when asking whether the build went on past the
    // empty array.
    EXPECT_EQ(TrueMembers(cutoff["ClassSet"]["Member"]), std::vector<int>{CLASS_LOCAL}) << "built to its end";
}

TEST_F(SetupVariables, AskingTwiceGivesTheSameObject) {
    // One or two names for each way of building: copied entries, validity by sensor type, a unit
    // put last, a selector, a post-edit action and a plain unsigned value. A new way of building a
    // variable deserves a name in this list.
    ExpectAskingTwiceAlike(host, {u"liner_matl", u"sp_volume", u"fcf", u"rt_zero", u"fault_index", u"fo_scaling_method", u"point_code"});
}

}  // namespace
}  // namespace setup_variables_test
}  // namespace qz::items_test
