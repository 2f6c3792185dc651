// Builders of the meter factors and of the sensor and electronics readings.
#include <string_view>

#include "items/builders.h"

namespace qz::component::vars {
namespace meter_factors_and_diagnostics {
namespace {

// Describes correction factors and diagnostic readings to a VarBuilder, one variable per function.
// Small helpers hold what a group has in common: one for writable factors, one for tube and drive
// readings with a fixed unit, one for temperatures. The last two are built from a pair of smaller
// helpers that set the classes and the label, type and read-only handling; live zero uses that
// pair directly, because its format is not fixed. Input voltage and target amplitude share only
// the classes and make the other calls themselves. The functions keep no state between calls.
constexpr std::u16string_view FactorFormat = u"5.4f";
constexpr std::u16string_view TubeFormat = u"8.3f";
constexpr std::u16string_view ReadingFormat = u"6.2f";
// One help text for both pickoff voltages, so the left and right variables differ only in their
// labels.
constexpr std::u16string_view PickoffHelp =
    u"The pickoff voltage of the sensor measured in Voltage." u"|de|Die Spannung an der Aufnehmerspule des Sensors in Volt." u"|fr|Niveau du signal de détection du capteur, en volts.";
// Kept apart from the unit of var_Input_voltage, which carries translations; merging the two would
// change what one of them displays.
constexpr std::u16string_view PickoffUnit = u"V";

// A multiplier the device applies to one of its measurements; the user reads and writes it.
void Factor(VarBuilder& v, std::u16string_view help, std::u16string_view label) {
    v.Help(help);
    v.Classes({CLASS_INPUT});
    v.Label(label);
    v.FloatType();
    v.DisplayFormat(FactorFormat);
    // Factors are writable, so they need an edit format beside the display format. Sharing one
    // constant means a value is edited with the precision it is shown in: 1.2 appears as 1.2000.
    v.EditFormat(FactorFormat);
    v.Handling(ReadWrite);
}

// The classes of every reading.
void ReadingClasses(VarBuilder& v) { v.Classes({CLASS_DYNAMIC, CLASS_INPUT}); }

// A reading's label, type with its display format, and read-only handling.
void ReadingLabelAndType(VarBuilder& v, std::u16string_view label, const Format& display) {
    v.Label(label);
    v.FloatType();
    // Takes a Format and not a plain text because live zero passes a ladder here, while the other
    // callers pass Format::Fixed.
    v.DisplayFormat(display);
    // With read-only handling nothing is typed in, which is why no edit format is set for
    // readings.
    v.Handling(ReadOnly);
}

// A reading of the sensor's tubes or drive, with its constant unit.
void TubeReading(VarBuilder& v, std::u16string_view help, std::u16string_view unit, std::u16string_view label) {
    v.Help(help);
    v.ConstantUnit(unit);
    // The classes have a helper of their own so that readings that set their label and type by
    // hand can still share them.
    ReadingClasses(v);
    ReadingLabelAndType(v, label, Format::Fixed(TubeFormat));
}

// A temperature reading, whose unit comes from its unit relation.
void Temperature(VarBuilder& v, std::u16string_view help, std::u16string_view label) {
    // No constant unit is set on this path; adding one would compete with the unit relation.
    v.Help(help);
    ReadingClasses(v);
    ReadingLabelAndType(v, label, Format::Fixed(ReadingFormat));
}

}  // namespace
}  // namespace meter_factors_and_diagnostics

void mass_rate_factor(VarBuilder& v) {
    // Adjacent literals join into one string at compile time, so the comma after the French text
    // is all that separates help from label. Factor sets no minimum or maximum: the range 0.8 to
    // 1.2 is stated in the help, once per language, and a change has to touch all three.
    meter_factors_and_diagnostics::Factor(v, u"A value, between 0.8 and 1.2, that will act as a multiplier for the mass flow rate." u"|de|Multiplikator für den Massedurchfluss, zwischen 0,8 und 1,2." u"|fr|Facteur de correction d'étalonnage en débit massique, compris entre 0,8 et 1,2.",
                                          u"Mass factor" u"|de|Massefaktor" u"|fr|Fact masse");
}

void vol_rate_factor(VarBuilder& v) {
    meter_factors_and_diagnostics::Factor(v, u"A value, between 0.8 and 1.2, that will act as a multiplier for the volume flow rate." u"|de|Multiplikator für den Volumendurchfluss, zwischen 0,8 und 1,2." u"|fr|Facteur de correction d'étalonnage en débit volumique, compris entre 0,8 et 1,2.",
                                          u"Vol factor" u"|de|Volumenfaktor" u"|fr|Fact vol");
}

void dens_factor(VarBuilder& v) {
    meter_factors_and_diagnostics::Factor(v, u"A value, between 0.8 and 1.2, that will act as a multiplier for the density." u"|de|Multiplikator für die Dichte, zwischen 0,8 und 1,2." u"|fr|Facteur de correction d'étalonnage en masse volumique, compris entre 0,8 et 1,2.",
                                          u"Dens factor" u"|de|Dichtefaktor" u"|fr|Fact masse vol");
}

void tube_freq(VarBuilder& v) {
    meter_factors_and_diagnostics::TubeReading(v, u"The tube frequency of the sensor measured in Hertz." u"|de|Die Die Meßrohrfrequenz des Sensors in Hertz." u"|fr|Fréquence de vibration des tubes du capteur, en Hertz.",
                                               u"Hz" u"|kt|.b.Hz.e.", u"Tube" u"|de|Meßrohr" u"|fr|Tube");
}

void tube_amplitude_L(VarBuilder& v) {
    namespace md = meter_factors_and_diagnostics;
    md::TubeReading(v, md::PickoffHelp, md::PickoffUnit, u"LPO" u"|fr|Det G");
}

void tube_amplitude_R(VarBuilder& v) {
    namespace md = meter_factors_and_diagnostics;
    md::TubeReading(v, md::PickoffHelp, md::PickoffUnit, u"RPO" u"|fr|Det D");
}

void drive_gain(VarBuilder& v) {
    // Shares the tube format, so a gain of 12.5 is shown as 12.500, padded to eight characters,
    // followed by the percent sign.
    meter_factors_and_diagnostics::TubeReading(v, u"The drive gain of the transmitter." u"|de|Die Antriebsspannung des Transmitters." u"|fr|Niveau du signal d'excitation du capteur.",
                                               u"%", u"Drive" u"|de|Antrieb" u"|fr|Excit.");
}

// The display format follows the mass-flow sensor limit, in the same unit: fewer decimals for a larger limit.
void var_live_zero(VarBuilder& v) {
    v.Help(u"This flow value is not effected by the flow cutoff and is damped at 8 seconds. It is to be used for diagnostic purposes only and is not used in ANY flow calculations or totalization." u"|de|Dieser Durchflußwert ist unabhängig von der Schleichmengenabschaltung und wird in 8-Sekunden-Intervallen gedämpft. Er dient ausschließlich zu Diagnosezwecken und wird NICHT bei der Berechnung des Durchflusses oder der Zählerstände verwendet." u"|fr|Affichage du débit instantané qui n'est pas affecté par la coupure bas débit et qui est amorti à 12,8 secondes. Ne doit être utilisé que lors d'opérations de diagnostic et N'EST PAS pris en compte pour les calculs de débit ou de totalisation.");
    meter_factors_and_diagnostics::ReadingClasses(v);
    // The ladder names its variable by string, so renaming mass_flow_upper_sensor_limit means
    // changing this text too; the compiler will not notice a mismatch.
    meter_factors_and_diagnostics::ReadingLabelAndType(v, u"Live zero flow" u"|de|Durchfluß mit versetztem Nullpunkt" u"|fr|Débit sous seuil",
                                                       Format::Ladder(u"mass_flow_upper_sensor_limit"));
}

void board_temp_cpb(VarBuilder& v) {
    // Two decimals in six characters: 25.3 is shown as 25.30 with one leading space.
    meter_factors_and_diagnostics::Temperature(v, u"The board temperature of the core processor." u"|de|Temperatur des Int. Prozessorboards" u"|fr|Température de la carte du processeur principal",
                                               u"Board Temperature" u"|de|Board Temperatur" u"|fr|Temp. de la carte");
}

// Valid only with a Velta sensor.
void case_temp(VarBuilder& v) {
    // Validity has to be set here because the Temperature helper does not touch it; board_temp_cpb
    // uses the same helper without any condition.
    v.ValidWhen(u"sens_type_code", 1);
    meter_factors_and_diagnostics::Temperature(v, u"The meter temperature of the Velta sensor." u"|de|Die Gehäusetemperatur des Velta Sensors" u"|fr|Température du boîtier du capteur Velta",
                                               u"Meter Temp: Velta" u"|de|Gehäusetemp.: Velta" u"|fr|Temp boît. Velta");
}

void var_Input_voltage(VarBuilder& v) {
    namespace md = meter_factors_and_diagnostics;
    // The one builder in this group that makes no Help call.
    v.Label(u"Input Voltage" u"|de|Eingangsspannung" u"|fr|Tension d'entrée PP");
    md::ReadingClasses(v);
    v.FloatType();
    // Passes the format text directly instead of wrapping it in Format::Fixed, as the temperature
    // helper does with the same constant.
    v.DisplayFormat(md::ReadingFormat);
    v.Handling(ReadOnly);
    v.ConstantUnit(u"V" u"|fr|Volt" u"|de|Volt" u"|kt|.b.V.e.");
}

void Actual_Target_Amplitude(VarBuilder& v) {
    namespace md = meter_factors_and_diagnostics;
    v.Label(u"Act Target Amplitude" u"|de|Akt Sollwert Amplitude" u"|fr|Ampl limite actuelle");
    v.Help(u"Displays current target amplitude value." u"|de|Zeigt den aktuellen Amplituden Sollwert an." u"|fr|Affiche la valeur d'amplitude cible actuelle.");
    md::ReadingClasses(v);
    v.FloatType();
    v.DisplayFormat(md::ReadingFormat);
    v.Handling(ReadOnly);
    // A ratio of millivolts to hertz, so it cannot be compared directly with the pickoff readings,
    // which are in volts.
    v.ConstantUnit(u"mV/Hz");
}

}  // namespace qz::component::vars
