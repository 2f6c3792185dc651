// The calibration constants, present frequency, placeholders, meter factors, diagnostic readings
// and status words as the frame receives them: attributes, validity by sensor type, the live-zero
// display ladder, step order, copied unit texts, the status words' bit texts, failing requests.
#include <gtest/gtest.h>

#include "tests/items/process_variable_test_support.h"

namespace qz::items_test {
namespace calibration_and_status_variables_test {
namespace {

// The variables that depend on the sensor type. AttributesOfEachVariable expects a Validity
// attribute on these and on no other row, and ValidityFollowsTheSensorType walks the list, so a
// variable that gains or loses its condition has to be changed here.
const char16_t* const kConditional[] = {u"D3", u"D4", u"K3", u"K4", u"DCoef", u"DT", u"case_temp"};

using CalibrationVariables = FamilyTest;

// With a Velta sensor and a mass-flow sensor limit over 1000.
TEST_F(CalibrationVariables, AttributesOfEachVariable) {
    // A short name that keeps the long rows below readable; it goes into the type column.
    const int F = TYPE_FLOAT;
    // A row gives the name, the help, the label, the classes, whether the value can be written,
    // the type, the size, the display and edit formats and the unit. Empty braces for the help or
    // the unit go with a request that makes no such step, as the step test shows for unknown_float
    // and mass_rate_factor. Most read-only readings keep "%G" as edit format beside their own
    // display format, while the writable floats have the same format twice.
    const VariableRow rows[] = {
        {u"D1", u"The density, in g/cc, of the air or other low-density fluid used during a 2-point density calibration.|de|Referenzdichte in g/cm3 des unteren Kalibrationspunktes (niedrige D1)  einer 2-Punkt-Dichtekalibrierung.|fr|Masse volumique, en g/cm3, de l'air ou de tout autre fluide de faible densité utilisé lors d'une procédure d'étalonnage en masse volumique sur 2 points.", u"D1", {CLASS_INPUT}, true, F, 0, "6.5f", "6.5f", u"g/Cucm|fr|g/cm3|de|g/cm3|kt|.b.g/cm3.e."},
        {u"D2", u"The density, in g/cc, of the water or other high-density fluid used during a 2-point density calibration.|de|Referenzdichte in g/cm3 des oberen Kalibrationspunktes (hohe D2)  einer 2-Punkt-Dichtekalibrierung.|fr|Masse volumique, en g/cm3, de l'eau ou de tout autre fluide de forte densité utilisé lors d'une procédure d'étalonnage en masse volumique sur 2 points.", u"D2", {CLASS_INPUT}, true, F, 0, "6.5f", "6.5f", u"g/Cucm|fr|g/cm3|de|g/cm3|kt|.b.g/cm3.e."},
        {u"D3", u"The density, in g/cc, of the water or other high-density fluid that is used during a 4-point density calibration with Korvel Velta sensors. D3 can represent the D3 value for a Korvel Velta sensor.|de|Dichte in g/cm3 , Wasser oder Medium mit ähnlicher Dichte, die während der 4-Punkt Dichtekalibrierung mit dem Korvel Velta Sensor verwendet wird. D3 kann den D3 Wert für einen Korvel Velta Sensor darstellen.|fr|Masse volumique, en g/cm3, de l'eau ou de tout autre fluide de forte densité utilisé pour l'étalonnage sur 3ème point lors d'un étalonnage en masse volumique sur 4 points avec les capteurs Korvel Velta.", u"D3", {CLASS_INPUT}, true, F, 0, "6.5f", "6.5f", u"g/Cucm|fr|g/cm3|de|g/cm3|kt|.b.g/cm3.e."},
        {u"D4", u"The density, in g/cc, of the water or other high-density fluid that is used during a 4-point density calibration with Korvel Velta sensors. D4 can represent the D4 value for a Korvel Velta sensor.|de|Dichte in g/cm3 , Wasser oder Medium mit ähnlicher Dichte, die während der 4-Punkt Dichtekalibrierung mit dem Korvel Velta Sensor verwendet wird. D4 kann den D4 Wert für einen Korvel Velta Sensor darstellen.|fr|Masse volumique, en g/cm3, de l'eau ou de tout autre fluide de forte densité utilisé pour l'étalonnage sur 4ème point lors d'un étalonnage en masse volumique sur 4 points avec les capteurs Korvel Velta.", u"D4", {CLASS_INPUT}, true, F, 0, "6.5f", "6.5f", u"g/Cucm|fr|g/cm3|de|g/cm3|kt|.b.g/cm3.e."},
        {u"K1", u"The tube period, in microseconds, corresponding to a density equal to D1.|de|Die Periodendauer in Microsekunden, die dem D1-Dichtewert entspricht.|fr|Période de vibration des tubes de mesure, exprimée en microsecondes, correspondant à une masse volumique égale à D1.", u"K1", {CLASS_INPUT}, true, F, 0, "8.2f", "8.2f", u"uSec"},
        {u"K2", u"The tube period, in microseconds, corresponding to a density equal to D2.|de|Die Periodendauer in Microsekunden, die dem D2-Dichtewert entspricht.|fr|Période de vibration des tubes de mesure, exprimée en microsecondes, correspondant à une masse volumique égale à D2.", u"K2", {CLASS_INPUT}, true, F, 0, "8.2f", "8.2f", u"uSec"},
        {u"K3", u"The tube period, in microseconds, corresponding to a density equal to D3.|de|Die Periodendauer in Microsekunden, die dem D3-Dichtewert entspricht.|fr|Période de vibration du tube de mesure, exprimée en microsecondes, correspondant à une masse volumique égale à D3.", u"K3", {CLASS_INPUT}, true, F, 0, "8.2f", "8.2f", u"uSec"},
        {u"K4", u"The tube period, in microseconds, corresponding to a density equal to D4.|de|Die Periodendauer in Microsekunden, die dem D4-Dichtewert entspricht.|fr|Période de vibration du tube de mesure, exprimée en microsecondes, correspondant à une masse volumique égale à D4.", u"K4", {CLASS_INPUT}, true, F, 0, "8.2f", "8.2f", u"uSec"},
        {u"DCoef", u"The percent change in the elasticity of the flow tubes around the bending axis per 100 degrees Celsius.|de|Prozentuale Änderung des E-Modules für die Biegebelastung bei einer Temperaturänderung von 100 °C.|fr|Coefficient qui représente le pourcentage de changement de l'élasticité des tubes de mesure autour de l'axe de flexion par 100 degrés Celsius.", u"Temp coeff|de|Temp.koeff.|fr|Coef temp mass vol", {CLASS_INPUT}, true, F, 0, "5.2f", "5.2f", u""},
        {u"DT", u"The percent change in the elasticity of the flow tubes around the bending axis per 100 degrees Celsius.|de|Prozentuale Änderung des E-Modules für die Biegebelastung bei einer Temperaturänderung von 100 °C.|fr|Coefficient qui représente le pourcentage de changement de l'élasticité des tubes de mesure autour de l'axe de flexion par 100 degrés Celsius.", u"DT", {CLASS_INPUT}, true, F, 0, "5.2f", "5.2f", u""},
        {u"FD", u"A calibration constant generated during a flowing density calibration.|de|Kalibrationskonstante beim Dichte-Kalibrationspunkt bei Durchfluß.|fr|Constante d'étalonnage générée lors d'un étalonnage en masse volumique à haut débit.", u"FD", {CLASS_INPUT}, true, F, 0, "7.2f", "7.2f", u""},
        {u"rt_freq", u"The frequency, in Hertz, presently being indicated on the frequency output.|de|Zur Zeit ausgegebene Frequenz in Hz.|fr|Fréquence, exprimée en Hz, actuellement délivrée sur la sortie impulsions.", u"Pres freq|de|Akt.Frequenz|fr|Fréq actuelle", {CLASS_FREQUENCY, CLASS_DYNAMIC}, false, F, 0, "6.1f", "%G", u"Hz|kt|.b.Hz.e."},
        {u"unknown_serial_number", {}, u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e.", {CLASS_LOCAL}, true, TYPE_UNSIGNED_INTEGER, 3, "8d", "8d", {}},
        {u"unknown_float", {}, u"", {CLASS_LOCAL}, false, F, 0, "6.2f", "6.2f", {}},
        {u"unknown_units", {}, u"Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni", {CLASS_LOCAL}, true, TYPE_ENUMERATED, 1, "", "", {}},
        {u"mass_rate_factor", u"A value, between 0.8 and 1.2, that will act as a multiplier for the mass flow rate.|de|Multiplikator für den Massedurchfluss, zwischen 0,8 und 1,2.|fr|Facteur de correction d'étalonnage en débit massique, compris entre 0,8 et 1,2.", u"Mass factor|de|Massefaktor|fr|Fact masse", {CLASS_INPUT}, true, F, 0, "5.4f", "5.4f", {}},
        {u"vol_rate_factor", u"A value, between 0.8 and 1.2, that will act as a multiplier for the volume flow rate.|de|Multiplikator für den Volumendurchfluss, zwischen 0,8 und 1,2.|fr|Facteur de correction d'étalonnage en débit volumique, compris entre 0,8 et 1,2.", u"Vol factor|de|Volumenfaktor|fr|Fact vol", {CLASS_INPUT}, true, F, 0, "5.4f", "5.4f", {}},
        {u"dens_factor", u"A value, between 0.8 and 1.2, that will act as a multiplier for the density.|de|Multiplikator für die Dichte, zwischen 0,8 und 1,2.|fr|Facteur de correction d'étalonnage en masse volumique, compris entre 0,8 et 1,2.", u"Dens factor|de|Dichtefaktor|fr|Fact masse vol", {CLASS_INPUT}, true, F, 0, "5.4f", "5.4f", {}},
        {u"tube_freq", u"The tube frequency of the sensor measured in Hertz.|de|Die Die Meßrohrfrequenz des Sensors in Hertz.|fr|Fréquence de vibration des tubes du capteur, en Hertz.", u"Tube|de|Meßrohr|fr|Tube", {CLASS_INPUT, CLASS_DYNAMIC}, false, F, 0, "8.3f", "%G", u"Hz|kt|.b.Hz.e."},
        {u"tube_amplitude_L", u"The pickoff voltage of the sensor measured in Voltage.|de|Die Spannung an der Aufnehmerspule des Sensors in Volt.|fr|Niveau du signal de détection du capteur, en volts.", u"LPO|fr|Det G", {CLASS_INPUT, CLASS_DYNAMIC}, false, F, 0, "8.3f", "%G", u"V"},
        {u"tube_amplitude_R", u"The pickoff voltage of the sensor measured in Voltage.|de|Die Spannung an der Aufnehmerspule des Sensors in Volt.|fr|Niveau du signal de détection du capteur, en volts.", u"RPO|fr|Det D", {CLASS_INPUT, CLASS_DYNAMIC}, false, F, 0, "8.3f", "%G", u"V"},
        {u"drive_gain", u"The drive gain of the transmitter.|de|Die Antriebsspannung des Transmitters.|fr|Niveau du signal d'excitation du capteur.", u"Drive|de|Antrieb|fr|Excit.", {CLASS_INPUT, CLASS_DYNAMIC}, false, F, 0, "8.3f", "%G", u"%"},
        {u"var_live_zero", u"This flow value is not effected by the flow cutoff and is damped at 8 seconds. It is to be used for diagnostic purposes only and is not used in ANY flow calculations or totalization.|de|Dieser Durchflußwert ist unabhängig von der Schleichmengenabschaltung und wird in 8-Sekunden-Intervallen gedämpft. Er dient ausschließlich zu Diagnosezwecken und wird NICHT bei der Berechnung des Durchflusses oder der Zählerstände verwendet.|fr|Affichage du débit instantané qui n'est pas affecté par la coupure bas débit et qui est amorti à 12,8 secondes. Ne doit être utilisé que lors d'opérations de diagnostic et N'EST PAS pris en compte pour les calculs de débit ou de totalisation.", u"Live zero flow|de|Durchfluß mit versetztem Nullpunkt|fr|Débit sous seuil", {CLASS_INPUT, CLASS_DYNAMIC}, false, F, 0, ".1f", "%G", {}},
        {u"board_temp_cpb", u"The board temperature of the core processor.|de|Temperatur des Int. Prozessorboards|fr|Température de la carte du processeur principal", u"Board Temperature|de|Board Temperatur|fr|Temp. de la carte", {CLASS_INPUT, CLASS_DYNAMIC}, false, F, 0, "6.2f", "%G", {}},
        {u"case_temp", u"The meter temperature of the Velta sensor.|de|Die Gehäusetemperatur des Velta Sensors|fr|Température du boîtier du capteur Velta", u"Meter Temp: Velta|de|Gehäusetemp.: Velta|fr|Temp boît. Velta", {CLASS_INPUT, CLASS_DYNAMIC}, false, F, 0, "6.2f", "%G", {}},
        {u"var_Input_voltage", {}, u"Input Voltage|de|Eingangsspannung|fr|Tension d'entrée PP", {CLASS_INPUT, CLASS_DYNAMIC}, false, F, 0, "6.2f", "%G", u"V|fr|Volt|de|Volt|kt|.b.V.e."},
        {u"Actual_Target_Amplitude", u"Displays current target amplitude value.|de|Zeigt den aktuellen Amplituden Sollwert an.|fr|Affiche la valeur d'amplitude cible actuelle.", u"Act Target Amplitude|de|Akt Sollwert Amplitude|fr|Ampl limite actuelle", {CLASS_INPUT, CLASS_DYNAMIC}, false, F, 0, "6.2f", "%G", u"mV/Hz"},
        {u"Average_sensor_temp", {}, u"Avg Sensor Temp|de|Mittlere Sensor Temp|fr|Temp moy capteur", {CLASS_INPUT, CLASS_DYNAMIC}, false, F, 0, "6.2f", "%G", u"degC|fr|°C|de|°C|kt|.b.degC.e."},
        {u"Minimum_sensor_temp", {}, u"Min Sensor Temp|de|Min Sensor Temp|fr|Temp mini capteur", {CLASS_INPUT, CLASS_DYNAMIC}, false, F, 0, "6.2f", "%G", u"degC|fr|°C|de|°C|kt|.b.degC.e."},
        {u"Maximum_sensor_temp", {}, u"Max Sensor Temp|de|Max Sensor Temp|fr|Temp maxi capteur", {CLASS_INPUT, CLASS_DYNAMIC}, false, F, 0, "6.2f", "%G", u"degC|fr|°C|de|°C|kt|.b.degC.e."},
        {u"Average_electronics_temp", {}, u"Avg Elect Temp|de|Mittlere Elektr Temp|fr|Temp moy électr", {CLASS_INPUT, CLASS_DYNAMIC}, false, F, 0, "6.2f", "%G", u"degC|fr|°C|de|°C|kt|.b.degC.e."},
        {u"Minimum_electronics_temp", {}, u"Min Elect Temp|de|Min Elektr Temp|fr|Temp mini électr", {CLASS_INPUT, CLASS_DYNAMIC}, false, F, 0, "6.2f", "%G", u"degC|fr|°C|de|°C|kt|.b.degC.e."},
        {u"Wire_RTD_resistance", {}, u"Wire RTD|de|Leitungs Pt100|fr|Pt100 conducteur", {CLASS_INPUT, CLASS_DYNAMIC}, false, F, 0, "6.2f", "%G", u"ohm|de|Ohm|kt|.b.ohm.e."},
        {u"Meter_RTD_resistance", {}, u"Meter RTD|de|Sensor Pt100|fr|Pt100 boîtier", {CLASS_INPUT, CLASS_DYNAMIC}, false, F, 0, "6.2f", "%G", u"ohm|de|Ohm|kt|.b.ohm.e."},
        {u"Line_RTD_resistance", {}, u"Line RTD|de|Rohr Pt100|fr|Pt100 ligne", {CLASS_INPUT, CLASS_DYNAMIC}, false, F, 0, "6.2f", "%G", u"ohm|de|Ohm|kt|.b.ohm.e."},
        {u"Power_cycle_count", {}, u"Power cycle count|de|Spannung Ein/Aus Zählung|fr|Nb mises sous tension", {CLASS_INPUT, CLASS_DYNAMIC}, false, TYPE_UNSIGNED_INTEGER, 2, "%G", "%G", {}},
        {u"Power_on_time", {}, u"Power on time|de|Spannung Einschaltzeit|fr|Temps sous tension", {CLASS_INPUT, CLASS_DYNAMIC}, false, TYPE_UNSIGNED_INTEGER, 4, "%G", "%G", u"s|kt|.b.s.e."},
    };
    // Guards the table itself: a row lost in editing would otherwise just go untested. The number
    // has to be raised with each row added.
    ASSERT_EQ(std::size(rows), 37u);
    // Type 1 is the Velta sensor in ValidityFollowsTheSensorType. Both values are set before the
    // loop because the requests read them while they run.
    Set(u"sens_type_code", Variant::I2(1));
    // 1500 is above the first limit of 1000, which gives the ".1f" expected in the row for
    // var_live_zero. With a smaller limit that row would need another format.
    Set(u"mass_flow_upper_sensor_limit", Variant::R8(1500));
    for (const VariableRow& row : rows) {
        // Names the variable in failures raised inside the shared helpers, where the row would not
        // be visible.
        SCOPED_TRACE(U8(row.name));
        Dirty(row.name);
        nlohmann::json a = Build(host, row.name);
        ExpectRow(a, row);
        // Neither attribute may exist, not even as null, since contains asks for the key.
        for (const char* absent : {"PostEditActions", "IndexedArray"}) EXPECT_FALSE(a.contains(absent)) << absent;
        // Compares presence in both directions: the seven conditional variables must have the
        // attribute and the other thirty must not. The value is left to
        // ValidityFollowsTheSensorType; DCoef, for one, is not valid with the Velta sensor set
        // above, yet still has the attribute.
        EXPECT_EQ(a.contains("Validity"), std::find_if(std::begin(kConditional), std::end(kConditional), [&](const char16_t* n) {
                                              // The view makes this a comparison of the
                                              // characters; comparing the two pointers would tell
                                              // nothing about equal names.
                                              return std::u16string_view(n) == row.name;
                                          }) != std::end(kConditional));
    }
}

// One sensor type and what it makes valid. The two flags are separate because they are not
// opposites: an unknown code or a missing value makes both false.
struct ValidityCase {
    const char* what;
    Variant sensorType;
    bool velta;   // D3, D4, K3, K4, DT and case_temp valid
    bool other;   // DCoef valid
};

// Each conditional variable puts True, reads the sensor type once and puts the comparison's result;
// the others never read it.
TEST_F(CalibrationVariables, ValidityFollowsTheSensorType) {
    // The first four cases hold the same number 1 in different variant types, so the comparison
    // has to go by value and not by type. Code 0 makes DCoef valid and the others invalid. Code 2
    // and Null match neither comparison, so all seven variables end up invalid.
    const ValidityCase cases[] = {
        {"Velta", Variant::I2(1), true, false},
        {"Velta as a Long", Variant::I4(1), true, false},
        {"Velta as a Double", Variant::R8(1.0), true, false},
        {"Velta as a byte", Variant::UI1(1), true, false},
        {"other sensor", Variant::I2(0), false, true},
        {"unknown code", Variant::I2(2), false, false},
        {"no value", Variant::Null(), false, false},
    };
    for (const ValidityCase& c : cases) {
        // The case's own text appears in failures, together with the variable's name added in the
        // inner loop.
        SCOPED_TRACE(c.what);
        // Set once for the case; the seven requests that follow all see the same sensor type.
        Set(u"sens_type_code", c.sensorType);
        for (const char16_t* name : kConditional) {
            SCOPED_TRACE(U8(name));
            // DCoef follows its own flag and the other six share the Velta flag. For code 0 the
            // expected values are therefore true for DCoef and false for D3.
            const bool expected = std::u16string_view(name) == u"DCoef" ? c.other : c.velta;
            std::vector<std::string> trace = Trace(host, name);
            // Fatal, so that a request that recorded next to nothing stops the test before its
            // details are compared.
            ASSERT_GE(trace.size(), 2u);
            // -1 is the automation value for True and 0 for False. With the Velta sensor D3 puts
            // -1 and -1, and DCoef puts -1 and 0. The whole list is compared, so a third put, or
            // the result put without the provisional True before it, fails.
            EXPECT_EQ(Only(trace, {"IDDVariable.Validity put"}),
                      (std::vector<std::string>{"IDDVariable.Validity put -1", std::string("IDDVariable.Validity put ") + (expected ? "-1" : "0")}));
            // One reference to the sensor type and to nothing else: a second lookup, or one of
            // another variable, would lengthen the list.
            EXPECT_EQ(Only(trace, {"IDDItemRef.Init"}), std::vector<std::string>{"IDDItemRef.Init call \"sens_type_code\", 0"});
            // The lookup alone does not show that the value was fetched, so the read is counted
            // separately.
            EXPECT_EQ(Only(trace, {"IDDVariable.Value get"}).size(), 1u);
        }
        // Unconditional neighbours of the conditional variables: D1 and D2 beside D3 and D4, K1
        // and K2 beside K3 and K4, and board_temp_cpb beside case_temp.
        for (const char16_t* name : {u"D1", u"D2", u"K1", u"K2", u"FD", u"board_temp_cpb"}) {
            SCOPED_TRACE(U8(name));
            std::vector<std::string> trace = Trace(host, name);
            // The filter names Validity without "put", so any recorded access to it counts, and
            // the list has to be empty.
            EXPECT_EQ(Only(trace, {"IDDVariable.Validity", "IDDItemRef.Init", "IDDVariable.Value"}), std::vector<std::string>{});
        }
    }
}

// One sensor limit with the display format it leads to and the number of times the limit is read
// on the way.
struct LadderCase {
    Variant limit;
    std::string format;
    size_t reads;
};

// Strictly greater than 1000, 100, 10 and 1, one read per rung tried; the edit format stays "%G".
TEST_F(CalibrationVariables, LiveZeroDisplayFormatFollowsTheMassFlowSensorLimit) {
    // Each limit is tested in turn until one is exceeded. 1500 passes the first test: one read and
    // ".1f". 1000 is not above 1000 but is above 100: two reads and ".2f". 50 fails at 1000 and
    // 100 and passes at 10: three reads and ".3f". 5 passes at the last limit, 1: four reads and
    // ".4f". A value of 1 or less, zero and negatives included, fails all four and falls through
    // to ".5f" without a fifth read.
    const LadderCase cases[] = {
        {Variant::R8(1500), ".1f", 1}, {Variant::I2(1000), ".2f", 2}, {Variant::R8(1000.5), ".1f", 1},
        {Variant::R8(150), ".2f", 2},  {Variant::I2(100), ".3f", 3},  {Variant::R8(50), ".3f", 3},
        {Variant::I4(10), ".4f", 4},   {Variant::R8(5), ".4f", 4},    {Variant::I2(1), ".5f", 4},
        {Variant::R8(0.5), ".5f", 4},  {Variant::I2(0), ".5f", 4},    {Variant::R8(-20), ".5f", 4},
    };
    for (const LadderCase& c : cases) {
        // The loop variable is a reference into the array, so subtracting the array's start gives
        // the position of the case, counted from 0.
        SCOPED_TRACE("case " + std::to_string(&c - cases));
        Set(u"mass_flow_upper_sensor_limit", c.limit);
        std::vector<std::string> trace = Trace(host, u"var_live_zero");
        // Builds a list with the same line repeated once per expected read: for the limit 50 three
        // equal lines. A value kept from the first read and used again would make the list shorter
        // and fail.
        EXPECT_EQ(Only(trace, {"IDDItemRef.Init"}),
                  std::vector<std::string>(c.reads, "IDDItemRef.Init call \"mass_flow_upper_sensor_limit\", 0"));
        // Each lookup has to be followed by a read of its own, so the number of reads is the same
        // as the number of references.
        EXPECT_EQ(Only(trace, {"IDDVariable.Value get"}).size(), c.reads);
        // Takes the attributes the traced request has just stored, so the format belongs to the
        // very reads counted above.
        nlohmann::json t = host.Dump(*host.FindEntry(u"var_live_zero"))["attributes"]["TypeInfo"];
        EXPECT_EQ(t["DisplayFormat"], c.format);
        // The ladder changes the display format alone, whichever rung is reached.
        EXPECT_EQ(t["EditFormat"], "%G");
    }
}

// The same attributes are put in a different order by different groups of variables, and this test
// fixes that order for at least one member of each kind. Comparing the finished attributes could
// not show a change of order.
TEST_F(CalibrationVariables, StepOrderOfEachItemBlock) {
    // Fixes the outcome of the conditional rows below: K3 and case_temp end with Validity -1 and
    // DCoef with Validity 0.
    Set(u"sens_type_code", Variant::I2(1));
    // 50 fails at 1000 and 100 and passes at 10, hence the three references and the ".3f" in the
    // row for var_live_zero.
    Set(u"mass_flow_upper_sensor_limit", Variant::R8(50));
    // The variables read are built first, so each trace holds only its own request's calls.
    for (std::u16string_view read : {u"sens_type_code", u"mass_flow_upper_sensor_limit"})
        host.EnsureComputed(*host.FindEntry(read, ITEM_VARIABLE));
    // The common start of the conditional variables: the provisional True, then the reference to
    // the sensor type. The row adds the result, -1 or 0, as the third step.
    const std::vector<std::string> validity = {"Validity -1", "Ref sens_type_code"};
    // For readings that put just a display format of their own; no separate edit step is expected
    // of them.
    const auto display = [](std::string f) { return std::vector<std::string>{"Display " + f}; };
    // For variables that put the same format twice, display first.
    const auto both = [](std::string f) { return std::vector<std::string>{"Display " + f, "Edit " + f}; };
    // The unsigned integers put these two formats right after the size. unknown_serial_number then
    // replaces them with "8d", so its row holds both pairs, while the two power counters keep
    // them.
    const std::vector<std::string> unsignedDefaults = {"Display %G", "Edit %G"};
    // The place of the unit differs most. D1 puts it between the classes and the label, drive_gain
    // before the classes, and var_Input_voltage at the very end, after the handling. Help and
    // label change places too: D1 starts with the help, while Actual_Target_Amplitude starts with
    // the label and puts the help second. In unknown_units the bound 71 comes before the two
    // copied entries, which MissingUnitEntriesEndTheRequest relies on.
    const std::pair<const char16_t*, std::vector<std::string>> rows[] = {
        {u"D1", Join({{"Help"}, ClassSteps({CLASS_INPUT}), {"Unit g/Cucm|fr|g/cm3|de|g/cm3|kt|.b.g/cm3.e.", "Label"}, FloatSteps, both("6.5f"), ReadWriteSteps})},
        {u"K3", Join({validity, {"Validity -1", "Help"}, ClassSteps({CLASS_INPUT}), {"Unit uSec", "Label"}, FloatSteps, both("8.2f"), ReadWriteSteps})},
        {u"DCoef", Join({validity, {"Validity 0", "Help"}, ClassSteps({CLASS_INPUT}), {"Unit ", "Label"}, FloatSteps, both("5.2f"), ReadWriteSteps})},
        {u"FD", Join({{"Help"}, ClassSteps({CLASS_INPUT}), {"Unit ", "Label"}, FloatSteps, both("7.2f"), ReadWriteSteps})},
        {u"rt_freq", Join({{"Help"}, ClassSteps({CLASS_DYNAMIC, CLASS_FREQUENCY}), {"Unit Hz|kt|.b.Hz.e.", "Label"}, FloatSteps, display("6.1f"), ReadOnlySteps})},
        {u"unknown_serial_number", Join({ClassSteps({CLASS_LOCAL}), {"Label", "TypeCode " + std::to_string(TYPE_UNSIGNED_INTEGER), "Size 3"}, unsignedDefaults, both("8d"), ReadWriteSteps})},
        {u"unknown_float", Join({ClassSteps({CLASS_LOCAL}), {"Label"}, FloatSteps, both("6.2f"), ReadOnlySteps})},
        {u"unknown_units", Join({ClassSteps({CLASS_LOCAL}), {"Label", "TypeCode 4", "Size 1", "Bound 71"}, CopiedUnitSteps({70, 71}), ReadWriteSteps})},
        {u"mass_rate_factor", Join({{"Help"}, ClassSteps({CLASS_INPUT}), {"Label"}, FloatSteps, both("5.4f"), ReadWriteSteps})},
        {u"drive_gain", Join({{"Help", "Unit %"}, ClassSteps({CLASS_DYNAMIC, CLASS_INPUT}), {"Label"}, FloatSteps, display("8.3f"), ReadOnlySteps})},
        {u"var_live_zero", Join({{"Help"}, ClassSteps({CLASS_DYNAMIC, CLASS_INPUT}), {"Label"}, FloatSteps, Refs("mass_flow_upper_sensor_limit", 3), display(".3f"), ReadOnlySteps})},
        {u"case_temp", Join({validity, {"Validity -1", "Help"}, ClassSteps({CLASS_DYNAMIC, CLASS_INPUT}), {"Label"}, FloatSteps, display("6.2f"), ReadOnlySteps})},
        {u"var_Input_voltage", Join({{"Label"}, ClassSteps({CLASS_DYNAMIC, CLASS_INPUT}), FloatSteps, display("6.2f"), ReadOnlySteps, {"Unit V|fr|Volt|de|Volt|kt|.b.V.e."}})},
        {u"Actual_Target_Amplitude", Join({{"Label", "Help"}, ClassSteps({CLASS_DYNAMIC, CLASS_INPUT}), FloatSteps, display("6.2f"), ReadOnlySteps, {"Unit mV/Hz"}})},
        {u"Line_RTD_resistance", Join({{"Label"}, ClassSteps({CLASS_DYNAMIC, CLASS_INPUT}), FloatSteps, display("6.2f"), ReadOnlySteps, {"Unit ohm|de|Ohm|kt|.b.ohm.e."}})},
        {u"Power_cycle_count", Join({{"Label"}, ClassSteps({CLASS_DYNAMIC, CLASS_INPUT}), {"TypeCode " + std::to_string(TYPE_UNSIGNED_INTEGER), "Size 2"}, unsignedDefaults, ReadOnlySteps})},
        {u"Power_on_time", Join({{"Label"}, ClassSteps({CLASS_DYNAMIC, CLASS_INPUT}), {"TypeCode " + std::to_string(TYPE_UNSIGNED_INTEGER), "Size 4"}, unsignedDefaults, ReadOnlySteps, {"Unit s|kt|.b.s.e."}})},
        {u"Word_424", Join({{"Label", "Help"}, ClassSteps({CLASS_INPUT, CLASS_DYNAMIC}), {"TypeCode 5", "Size 2"}, ReadOnlySteps})},
    };
    for (const auto& [name, steps] : rows) {
        SCOPED_TRACE(U8(name));
        // The trace is reduced to step names before the comparison, so the row lists what is put
        // and in which order, without the calls in between.
        EXPECT_EQ(Steps(Trace(host, name)), steps);
    }
}

// unknown_units offers two units, 70 and 71, whose descriptions must be those of the table in
// units_code. The expected texts are taken from that table at run time, so a changed wording there
// needs no change here.
TEST_F(CalibrationVariables, PlaceholderUnitsCopyTheUnitTableTexts) {
    nlohmann::json t = Build(host, u"unknown_units")["TypeInfo"];
    // The bound is the highest code stored and not the number of entries, which is two.
    EXPECT_EQ(t["EnumUpperBound"], 71);
    // Pairs of an entry's index and its content. The index is the unit code itself, not the
    // position in the list.
    auto stored = Indexed(t["EnumEntry"]);
    // Fatal, because the loop takes its length from the list: with no entries it would check
    // nothing and pass.
    ASSERT_EQ(stored.size(), 2u);
    for (size_t i = 0; i < stored.size(); ++i) {
        // Position 0 stands for code 70 and position 1 for code 71, so the entries also have to
        // come in ascending order.
        const int code = 70 + int(i);
        EXPECT_EQ(stored[i].first, code);
        EXPECT_EQ(stored[i].second["Value"], code);
        // The first part of the pair is the description; the copied text must equal it whole,
        // language sections included.
        EXPECT_EQ(stored[i].second["Description"], TableEntryTexts(host, u"units_code", code).first);
        EXPECT_EQ(stored[i].second["Help"], "") << "the table's help is not copied";
    }
}

// One status word with the texts its request must store.
struct WordCase {
    const char16_t* name;
    const char16_t* label;
    const char16_t* help;
    // The position gives the bit: bits[0] belongs to 0x0001, bits[4] to 0x0010 and bits[15] to
    // 0x8000. A text inserted or dropped in the middle moves all the following ones to another
    // bit.
    std::vector<std::u16string> bits;  // bit 0x0001 first
};

// Every word: its crosswise label and help, sixteen entries stored under their bits with their
// whole descriptions (blanks included), an empty help and no action, class set or status class.
TEST_F(CalibrationVariables, StatusWordsDescribeEverySixteenBits) {
    // The numbers change places within pairs: Word_419 speaks of register 420 and Word_420 of 419,
    // and the same holds for 421 with 422, 423 with 424 and 433 with 434. The texts are compared
    // whole, so blanks before a marker, double blanks and the kind of apostrophe count; many
    // French texts here use the curly one. Bits without a meaning still have an entry, described
    // as undefined, and Word_433 consists of nothing else.
    const WordCase cases[] = {
    {u"Word_419", u"Status Word 420|de|Status Wort 420|fr|Mot d’état 420", u"Reads Modbus register no. 420|de|Lese Modbus Register Nr. 420|fr|Lecture du registre Modbus no. 420",
     {u"Primary mA Output Saturated |de|Primär mA Ausgang gesättigt|fr|Sortie mA 1 saturée",
      u"Secondary mA Output Saturated |de|Sekundär mA Ausgang gesättigt|fr|Sortie mA 2 saturée",
      u"Primary mA Output Fixed |de|Primär mA Ausgang Festwert|fr|Sortie mA 1 forcée",
      u"Secondary mA Output Fixed  |de|Sekundär mA Ausgang Festwert|fr|Sortie mA 2 forcée",
      u"Density Outside Limits |de|Dichte Bereichsüberschreitung|fr|Masse vol hors limites",
      u"Drive Over-Range / Partially Full Tube |de|Antrieb Bereichsüberschreitung / Messrohre teilweise gefüllt |fr|Excitation hors limites / Tubes non pleins ",
      u"PIC/Daughterboard Communication Failure |de|PIC/Zusatzplatine Kommunikationsfehler|fr|Défaut de comm PIC/Carte",
      u"External Input Failure |de|Externer Eingangsfehler|fr|Défaut entrée numérique",
      u"Core EEPROM Checksum Error (Config, Powerdown, Program) |de|Core EEPROM Prüfsummenfehler (Konfig, Ausschalten, Programm) |fr|Erreur total de contrôle EEPROM PP (Config, Mise hors tension, Programme)",
      u"Core RAM Error |de|Core RAM Fehler|fr|Erreur RAM PP",
      u"Sensor Not Responding (No Tube Interrupt) |de|Sensor keine Rückmeldung (Kein Rohrbruch) |fr|Pane du capteur (No Tube Interrupt)",
      u"Temperature Sensor Out-of-Range |de|Temperatur Sensor Bereichsüberschreitung|fr|Sonde de température hors limites",
      u"Input Over-Range |de|Eingang Bereichsüberschreitung|fr|Entrée hors limites",
      u"Frequency Output Saturated |de|Frequenzausgang gesättigt|fr|Sortie impulsions saturée",
      u"Transmitter Not Characterized (Flocal or Sensor Type) |de|Auswerteelektronik nicht charakterisiert (FCF oder Sensortyp) |fr|Transmetteur non caractérisé (Coeff étal débit ou Type de capteur)",
      u"Real-Time Interrupt Failure |de|Echtzeit Abbruch Fehler|fr|Panne RTI"}},
    {u"Word_420", u"Status Word 419|de|Status Wort 419|fr|Mot d’état 419", u"Reads Modbus register no. 419|de|Lese Modbus Register Nr. 419|fr|Lecture du registre Modbus no. 419",
     {u"Core EEPROM Checksum Error (Config, Powerdown, Program)|de|Core EEPROM Prüfsummenfehler (Konfig, Ausschalten, Programm) |fr|Erreur total de contrôle EEPROM PP (Config, Mise hors tension, Programme)",
      u"Core RAM Test Error|de|Core RAM Test Fehler|fr|Erreur test RAM PP",
      u"Real-Time Interrupt Failure |de|Echtzeit Abbruch Fehler|fr|Erreur RTI",
      u"Sensor Failure|de|Sensor Fehler|fr|Panne du capteur",
      u"Temperature Sensor Out-of-Range |de|Temperatur Sensor Bereichsüberschreitung|fr|Sonde de température hors limites",
      u"Calibration Failure (Autozero, Density, Temperature)|de|Kalibrierfehler (Nullpunktkalibrierung, Dichte, Temperatur) |fr|Echec de l’étalonnage (Ajustage du zéro, Masse vol, Température)",
      u"Other Failure|de|Anderer Fehler|fr|Autre défaut",
      u"Transmitter Initializing/Warming Up|de|Auswerteelektronik Initialisierung/Aufwärmphase|fr|Mise sous tension/Initialisation du transmetteur",
      u"PV Out-Of-Limits|de|PV Bereichsüberschreitung|fr|PV hors limites",
      u"Non-PV Out-Of-Limits|de|Keine PV Bereichsüberschreitung|fr|Var autre que PV hors limites",
      u"Simulation Mode Active (A132)|de|Simulations Modus Aktiv (A132)|fr|Mode de simulation activé (A132)",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Watchdog Error|de|Watchdog Fehler|fr|Erreur du circuit de surveillance",
      u"Cold Start  (HART bit)|de|Kaltstart (HART Bit) |fr|Démarrage à froid (bit HART)",
      u"Transmitter Configuration Changed (HART bit)|de|Auswerteelektronik Konfigurationsänderung (HART Bit) |fr|Modification de la configuration du transmetteur",
      u"Fault (Failure has occurred which affects accuracy)|de|Fehler (Fehler der die Genauigkeit beeinflusst ist aufgetreten) |fr|Défaut (Apparition d’un défaut ayant un impact sur la précision)"}},
    {u"Word_421", u"Status Word 422|de|Status Wort 422|fr|Mot d’état 422", u"Reads Modbus register no. 422|de|Lese Modbus Register Nr. 422|fr|Lecture du registre Modbus no. 422",
     {u"API.VCF:  Temperature Outside Standard Range|de|API.VCF:  Temperatur Standard Bereichsüberschreitung |fr|VCF API : Température hors limite",
      u"API.VCF:Line Density Outside Standard Range|de|API.VCF:Prozessdichte Standard Bereichsüberschreitung |fr|VCF API : Masse vol hors limite",
      u"Line RTD Temperature Out-Of-Range|de|Rohrleitung Pt100 Temperatur Bereichsüberschreitung |fr|Température ligne hors limites ",
      u"Meter RTD Temperature Out-Of-Range|de|Sensor Pt100 Temperatur Bereichsüberschreitung |fr|Température Pt 100 boîtier hors limites",
      u"Flow Direction (0=Forward/Zero, 1=Reverse)|de|Durchflussrichtung (0=Vorwärts/Null, 1=Rückwärts) |fr|Sens d’écoulement (0=normal/nul, 1=inverse)",
      u"Factory Configuration Data Is Invalid|de|Hersteller Konfigurationsdaten ungültig|fr|Données de configuration usine invalides",
      u"Enhanced Density: Unable to fit curve data|de|Erweiterte Dichte: Kurvendaten passen nicht|fr|Densité avancée : Mise en équation impossible",
      u"Last Measured Value Override Active|de|Zuletzt gemessenen Wert überschreiben aktiv|fr|Forçage Dernière val mesurée actif",
      u"Enhanced Density Extrapolation Alarm|de|Erweiterte Dichte Extrapolations Alarm|fr|Alarme d’extrapolation DA",
      u"Cal Factors Unentered (Flocal Mandatory)|de|Kal Faktoren nicht eingegeben (FCF Musseingabe) |fr|Coeffs d’étalonnage absents (Coeff étal débit indispensable)",
      u"Orvane EEPROM Checksum Error|de|Orvane EEPROM Prüfsummenfehler|fr|Erreur Total de contrôle EEPROM Orvane",
      u"Orvane RAM Test Error|de|Orvane RAM Testfehler|fr|Erreur test RAM EEPROM Orvane",
      u"Unrecognized/Unentered Sensor Type (K1 Manditory)|de|Nicht erkannter/Nicht eingegebener Sensortyp (K1 Musseingabe) |fr|Type de capteur inconnu/non spécifié (K1 indispensable)",
      u"Core configuration database corrupt|de|Core Konfigurations-Datenbank fehlerhaft|fr|Base de données de configuration PP corrompue",
      u"Core powerdown totals corrupt|de|Core Ein/Aus Zähler fehlerhaft|fr|Totaux de mise hors tension PP corrompus",
      u"Core program corrupt|de|Core Programm fehlerhaft|fr|Programme PP corrompu"}},
    {u"Word_422", u"Status Word 421|de|Status Wort 421|fr|Mot d’état 421", u"Reads Modbus register no. 421|de|Lese Modbus Register Nr. 421|fr|Lecture du registre Modbus no. 421",
     {u"Burst Mode Enabled |de|Burst Modus aktiv|fr|Mode rafale activé",
      u"Power Reset Occurred |de|Zurücksetzen Spannungsversorgung eingetreten|fr|Une mise hors tension s’est produite",
      u"Transmitter Initializing/Warming Up (Low Power Fault) |de|Auswerteelektronik Initialisierung/Aufwärmphase (Fehler Spannung zu niedrig) |fr|Mise sous tension/initialisation du transmetteur (tension d’alim trop basse)",
      u"Sensor/Xmtr Communication Failure (A28) |de|Sensor/Auswerteelektronik Kommunikationsfehler (A28) |fr|Défaut de comm capteur-transmetteur (A28)",
      u"Paper Out |de|Kein Papier|fr|Absence papier",
      u"Event #2 Triggered |de|Ereignis #2 Ausgelöst|fr|Evénement 1 actif",
      u"Event #1 Triggered |de|Ereignis #1 Ausgelöst|fr|Evénement 2 actif",
      u"Sensor/Xmtr Communication Failure (A26) |de|Sensor/Auswerteelektronik Kommunikationsfehler (A26) |fr|Défaut de comm capteur-transmetteur (A26)",
      u"Calibration Failure (Autozero, Density, Temperature) |de|Kalibrierfehler (Nullpunktkalibrierung, Dichte, Temperatur) |fr|Echec de l’étalonnage (Ajustage du zéro, Masse vol, Température)",
      u"Excess Calibration Correction, Autozero too Low |de|Übermässige Kalibrierkorrektur, Nullpunktkalibrierung zu niedrig |fr|Echec d’ajustage du zéro, Q < 0 excessif ",
      u"Excess Calibration Correction, Autozero too High |de|Übermässige Kalibrierkorrektur, Nullpunktkalibrierung zu hoch |fr|Echec d’ajustage du zéro, Q > 0 excessif ",
      u"Process too Noisy to Perform Auto Zero |de|Prozessrauschen zu hoch, Nullpunktkalibrierung durchführen|fr|Débit trop instable pour ajustage du zéro",
      u"Transmitter Failed |de|Auswerteelektronik Fehler|fr|Panne du transmetteur",
      u"Data Loss Possible  (Totals+Inventories Questionable) |de|Möglicher Datenverlust (SumZähler+GesZähler fragwürdig) |fr|Possibilité de perte de données (valeur des totaux partiels et généraux douteuse)",
      u"Calibration-In-Progress (Autozero, Density, Temperature)|de|Kalibrierung läuft (Nullpunktkalibrierung, Dichte, Temperatur) |fr|Etalonnage en cours (Ajustage du zéro, Masse vol, Température)",
      u"Slug Flow |de|Schwallstrom|fr|Ecoulement biphasique"}},
    {u"Word_423", u"Status Word 424|de|Status Wort 424|fr|Mot d’état 424", u"Reads Modbus register no. 424|de|Lese Modbus Register Nr. 424|fr|Lecture du registre Modbus no. 424",
     {u"Discrete Input 1 Status|de|Binäreingang 1 Status|fr|Etat entrée TOR 1",
      u"Discrete Input 2 Status|de|Binäreingang 2 Status|fr|Etat entrée TOR 2",
      u"Discrete Output 1 Fixed|de|Binärausgang 1 Festwert|fr|Sortie TOR 1 forcée",
      u"Discrete Output 2 Fixed|de|Binärausgang 2 Festwert|fr|Sortie TOR 2 forcée",
      u"Discrete Output 3 Fixed|de|Binärausgang 3 Festwert|fr|Sortie TOR 3 forcée",
      u"Discrete Output 4 Fixed|de|Binärausgang 4 Festwert|fr|Sortie TOR 4 forcée",
      u"Security Breach|de|Sicherheitsverletzung|fr|Violation de sécurité",
      u"Frequency Input Saturated|de|Frequenzeingang gesättigt|fr|Entrée impulsions saturée",
      u"Discrete Event 1 Status|de|Ereignis 1 Status|fr|Etat Evénement TOR 1",
      u"Discrete Event 2 Status|de|Ereignis 2 Status|fr|Etat Evénement TOR 2",
      u"Discrete Event 3 Status|de|Ereignis 3 Status|fr|Etat Evénement TOR 3",
      u"Discrete Event 4 Status|de|Ereignis 4 Status|fr|Etat Evénement TOR 4",
      u"Discrete Event 5 Status|de|Ereignis 5 Status|fr|Etat Evénement TOR 5",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Incorrect Board Type (A30)|de|Platinentyp falsch (A30)|fr|Type de carte incorrect (A30)"}},
    {u"Word_424", u"Status Word 423|de|Status Wort 423|fr|Mot d’état 423", u"Reads Modbus register no. 423|de|Lese Modbus Register Nr. 423|fr|Lecture du registre Modbus no. 423",
     {u"Core Protected Boot Sector Fault |de|Core geschützter Boot Sektor Fehler|fr|Défaut du secteur d’amorçage PP",
      u"Undefined |de|Undefiniert|fr|Non défini",
      u"Frequency Output Fixed |de|Frequenzausgang Festwert|fr|Sortie impulsions forcée",
      u"Primary mA Readback Failure |de|Primärer mA Rücklese Fehler|fr|Erreur de relecture sortie mA 1",
      u"DO1 Status (0=OFF, 1=ON) |de|Binärausgang 1 Status (0=AUS, 1=EIN) |fr|Etat sortie TOR 1 (0=désactivée, 1=activée)",
      u"DO2 Status (0=OFF, 1=ON) |de|Binärausgang 2 Status (0=AUS, 1=EIN) |fr|Etat sortie TOR 2 (0=désactivée, 1=activée)",
      u"Dens Velta D3 Calibration-in-Progress|de|Dichte Velta D3 Kalibrierung läuft|fr|Etalonnage masse vol D3 Velta en cours",
      u"Dens Velta D4 Calibration-in-Progress|de|Dichte Velta D4 Kalibrierung läuft|fr|Etalonnage masse vol D4 Velta en cours",
      u"DO3 Status (0=OFF, 1=ON) |de|Binärausgang 3 Status (0=AUS, 1=EIN) |fr|Etat sortie TOR 3 (0=désactivée, 1=activée)",
      u"DO4 Status (0=OFF, 1=ON) |de|Binärausgang 4 Status (0=AUS, 1=EIN) |fr|Etat sortie TOR 4 (0=désactivée, 1=activée)",
      u"Temp Slope Calibration-in-Progress |de|Temp Steigung Kalibrierung läuft|fr|Etalonnage pente température en cours",
      u"Temp Zero Calibration-in-Progress |de|Temp Nullpunkt Kalibrierung läuft|fr|Etalonnage décalage température en cours",
      u"Dens FD Calibration-in-Progress |de|Dichte FD Kalibrierung läuft|fr|Etalonnage masse vol FD en cours",
      u"Dens D2 Calibration-in-Progress |de|Dichte D2 Kalibrierung läuft|fr|Etalonnage masse vol D2 en cours",
      u"Dens D1 Calibration-in-Progress |de|Dichte D1 Kalibrierung läuft|fr|Etalonnage masse vol D1 en cours",
      u"Mechanical Zero Calibration-in-Progress |de|Mech Nullpunktkalibrierung läuft|fr|Auto-ajustage du zéro en cours"}},
    {u"Word_434", u"Status Word 433|de|Status Wort 433|fr|Mot d’état 433", u"Reads Modbus register no. 433|de|Lese Modbus Register Nr. 433|fr|Lecture du registre Modbus no. 433",
     {u"K1/FCF Combination Unrecognized|de|K1/FCF Kombination nicht erkannt|fr|Combinaison K1/FCF non reconnue",
      u"Warming Up|de|Aufwärmphase|fr|Démarrage",
      u"Low Power|de|Spannung zu niedrig|fr|Tension d'alimentation faible",
      u"Sensor OK / Tubes Stopped by Process (A33) |de|Sensor OK / Messrohre gestoppt bei Prozess (A33) |fr|Capteur OK / Arrêt de vibration des tubes causé par le procédé (A33) ",
      u"Meter Verification/Outputs in fault (A32)|de|Messsystem Verifizierung/Ausgänge auf Störung (A32)|fr|Validation du débitmètre/sorties forcées à leur valeur de défaut (A32)",
      u"Meter Verification/Outputs at last value (A131)|de|Messsystem Verifizierung/Ausgänge auf letztem Wert (A131)|fr|Validation du débitmètre/sorties forcées à la dernière valeur mesurée (A131)",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini"}},
    {u"Word_433", u"Status Word 434|de|Status Wort 434|fr|Mot d’état 434", u"Reads Modbus register no. 434|de|Lese Modbus Register Nr. 434|fr|Lecture du registre Modbus no. 434",
     {u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini",
      u"Undefined|de|Undefiniert|fr|Non défini"}},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(U8(c.name));
        // Checks the list written above before the request is made. It must be fatal: the inner
        // loop indexes bits up to 15, and a shorter list would be read past its end.
        ASSERT_EQ(c.bits.size(), 16u);
        Dirty(c.name);
        nlohmann::json a = Build(host, c.name);
        EXPECT_EQ(a["Label"], U8(c.label));
        EXPECT_EQ(a["Help"], U8(c.help));
        // Both classes and no third one, because the whole list of members set to true is
        // compared.
        EXPECT_EQ(TrueMembers(a["ClassSet"]["Member"]), (std::vector<int>{CLASS_INPUT, CLASS_DYNAMIC}));
        // Reading is the sole handling allowed; a write flag would appear as a second member.
        EXPECT_EQ(TrueMembers(a["Handling"]), std::vector<int>{HANDLING_READ});
        // A status word depends on no other variable, so the attribute must not exist at all, in
        // contrast to D3 or case_temp.
        EXPECT_FALSE(a.contains("Validity"));
        EXPECT_FALSE(a.contains("ConstantUnit"));
        const nlohmann::json& t = a["TypeInfo"];
        // The entries of this type stand for single bits, several of which can be set at once, and
        // are kept under BitEnumEntry. That is why EnumEntry is among the absent keys below.
        EXPECT_EQ(t["TypeCode"], TYPE_BIT_ENUMERATED);
        // Two bytes are the sixteen bits described above.
        EXPECT_EQ(t["Size"], 2);
        // The bound is the value of the highest bit, 1 << 15 = 32768, and not the sum of all bits
        // or their number.
        EXPECT_EQ(t["BitEnumUpperBound"], 0x8000);
        // The numeric attributes and the plain enumeration table must be missing as keys, so that
        // nothing of another type is left on the item.
        for (const char* absent : {"ScalingFactor", "DisplayFormat", "EditFormat", "EnumEntry"}) EXPECT_FALSE(t.contains(absent)) << absent;
        auto entries = Indexed(t["BitEnumEntry"]);
        // Equal in length to bits, which was checked above, so one index can serve both lists in
        // the loop.
        ASSERT_EQ(entries.size(), 16u);
        for (size_t i = 0; i < entries.size(); ++i) {
            SCOPED_TRACE(i);
            // Position 0 gives 1, position 4 gives 16 and position 15 gives 32768.
            const int bit = 1 << i;
            // The entry is stored under the bit's value and not under its position, so the keys
            // run 1, 2, 4 and so on up to 32768, in ascending order.
            EXPECT_EQ(entries[i].first, bit);
            const nlohmann::json& e = entries[i].second;
            // The value inside the entry has to agree with the key it is stored under.
            EXPECT_EQ(e["Value"], bit);
            EXPECT_EQ(e["Description"], U8(c.bits[i]));
            // An empty help has to be present; null would not equal an empty string.
            EXPECT_EQ(e["Help"], "");
            // These keys exist in the dumped entry and hold null, so they are tested for null and
            // not for absence as above. Reading a missing key of a const json would be undefined.
            for (const char* none : {"Action", "ClassSet", "StatusClass"}) EXPECT_TRUE(e[none].is_null()) << none;
        }
    }
}

// Each entry is stored before the next is made; the handling is cleared after the type.
TEST_F(CalibrationVariables, StatusWordStoresEachEntryBeforeTheNext) {
    // Word_433 has sixteen equal texts, so the trace tells its entries apart by the bit in the put
    // alone, which is all this test needs.
    std::vector<std::string> trace = Trace(host, u"Word_433");
    // Keeps the creation of entries, their storing and the handling in the order they happened;
    // the other calls are dropped.
    std::vector<std::string> made = Only(trace, {"new DDBitEnumEntry", "IDDVarType.BitEnumEntry put", "IDDVariable.Handling put"});
    // Sixteen pairs of creation and storing make 32 lines, and the three puts of the handling make
    // 35. Fatal, because the loop indexes the first 32.
    ASSERT_EQ(made.size(), 16u * 2 + 3);
    for (size_t i = 0; i < 16; ++i) {
        // Even positions must be creations and odd ones the matching puts. Creating all sixteen
        // first and storing them afterwards would fail at position 1.
        EXPECT_EQ(made[2 * i], "new DDBitEnumEntry");
        // The comma closes the number, so that the expected 1 does not also accept 16, 128 or
        // 1024.
        EXPECT_TRUE(made[2 * i + 1].starts_with("IDDVarType.BitEnumEntry put " + std::to_string(1 << i) + ",")) << made[2 * i + 1];
    }
    // Neither the kernel nor a reference to another variable may appear, so a status word can be
    // requested whatever state the other variables are in.
    EXPECT_EQ(Only(trace, {"IDDKernel.", "IDDItemRef.Init"}), std::vector<std::string>{}) << "a status word reads nothing";
}

// The names cover the different kinds of request: a condition that ends true and one that ends
// false, a plain reading, the copied unit entries, the ladder, a unit put after the handling and a
// table of bits.
TEST_F(CalibrationVariables, EveryFailedFrameCallReachesTheFrame) {
    // Makes D3 and case_temp valid and DCoef invalid, so both outcomes of the comparison are run
    // through with failures.
    Set(u"sens_type_code", Variant::I2(1));
    // 5 is above none of 1000, 100 and 10 but above 1, so the ladder makes all four of its reads
    // and each of them is there to fail.
    Set(u"mass_flow_upper_sensor_limit", Variant::R8(5));
    ExpectEveryFailureReachesTheFrame(host, {u"D3", u"DCoef", u"rt_freq", u"unknown_units", u"var_live_zero", u"case_temp",
                                             u"Power_on_time", u"Word_419"});
}

// Where the unit table holds no entries, the request ends with an error and keeps what it set before.
TEST(CalibrationVariablesAlone, MissingUnitEntriesEndTheRequest) {
    // A plain TEST with a host of its own: the state prepared here, a unit table without entries,
    // must not reach the tests that share the fixture.
    Host host(Host::DefaultLibraryPath());
    // The variables have to be initialised by hand, since no fixture does it here, and this must
    // come before FindEntry looks for units_code.
    Check(host.Model()->InitVariables(host.ComponentModel().get(), host.CommandList().get(), host.RelationList().get()));
    // Marks units_code as already computed without having built it, so its entries are not made
    // when unknown_units asks for them and the table stays empty.
    host.FindEntry(u"units_code", ITEM_VARIABLE)->computed = true;
    // The error leaves the request as an exception instead of yielding a variable with an empty
    // list of units.
    EXPECT_THROW(Build(host, u"unknown_units"), ComError);
    // Dumped directly, because another Build would repeat the request and throw again.
    nlohmann::json a = host.Dump(*host.FindEntry(u"unknown_units"))["attributes"];
    // The bound is put before the first entry is copied, as in the step order of unknown_units, so
    // it is already stored when the copying fails.
    EXPECT_EQ(a["TypeInfo"]["EnumUpperBound"], 71) << "what was set before stays";
    // Not even the entry for 70 may exist: the failure comes before the first of the two is
    // stored.
    EXPECT_FALSE(a["TypeInfo"].contains("EnumEntry"));
}

}  // namespace
}  // namespace calibration_and_status_variables_test
}  // namespace qz::items_test
