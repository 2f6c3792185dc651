// Builders of the coefficients from the tag of a Velta sensor (valid while that sensor type is in
// use), the zero time, the maximum pulse width, the temperature calibration factor and the zero
// value with its standard deviation.
#include <string_view>

#include "items/builders.h"
#include "items/device/variables/process_variable_texts.h"
#include "items/device/variables/sensor_type.h"

namespace qz::component::vars {

namespace velta_and_zero_variables {
namespace {

// Describes sensor and calibration variables to the builder, one function per variable. The five
// coefficients from the sensor tag differ only in help and label, so they share TagCoefficient,
// which also ties them to the sensor type. The other builders make their calls directly because
// their classes, types, formats and units differ. The functions are independent of each other and
// share only constant texts, such as this unit, which the zero value and its deviation both use.
constexpr std::u16string_view Microseconds = u"uSec";

// A coefficient of the sensor tag: valid for the Velta sensor type, a float without unit.
void TagCoefficient(VarBuilder& v, std::u16string_view help, std::u16string_view label) {
    // The condition compares the sensor type variable with a single value, so all five tag
    // coefficients become valid or invalid together when the sensor type changes.
    v.ValidWhen(sensor_type::Variable, sensor_type::Velta);
    v.Help(help);
    v.Classes({CLASS_INPUT});
    v.ConstantUnit(u"");
    v.Label(label);
    // Six characters with two decimals hold values up to 999.99. The width is a minimum in printf
    // notation, so 1234.5 is still written in full as 1234.50 and merely takes seven characters.
    v.FloatType(u"6.2f");
    v.Handling(ReadWrite);
}

}  // namespace
}  // namespace velta_and_zero_variables

// Like the four builders after it, this one supplies only a help text and the short name found on
// the tag. Validity, class, format and handling come from TagCoefficient, so a coefficient that
// needs a different format cannot use that helper unchanged.
void dens_tgco(VarBuilder& v) {
    velta_and_zero_variables::TagCoefficient(v, u"This parameter represents the Density Temperature Gradient Coefficient (DTG) that is on the Velta sensor tag.|de|Dies ist der Dichte-Tempeatur-Änderungsfaktor (DTG) wie auf dem Velta-Sensor Typenschild.|fr|Paramètre qui représente le coefficient DTG (Density Temperature Gradient) inscrit sur la plaque signalétique du capteur Série Velta.", u"DTG");
}

void dens_fqco1(VarBuilder& v) {
    velta_and_zero_variables::TagCoefficient(v, u"This parameter represents the Density Frequency Coefficient #1 (DFQ1) that is on the Velta sensor tag.|de|Dies ist der Dichtefrequenzfaktor #1 (DFQ1) wie auf dem Velta-Sensor Typenschild.|fr|Paramètre qui représente le coefficient DFQ1 (Density Frequency Coefficient #1) inscrit sur la plaque signalétique du capteur Série Velta.", u"DFQ1");
}

void dens_fqco2(VarBuilder& v) {
    velta_and_zero_variables::TagCoefficient(v, u"This parameter represents the Density Frequency Coefficient #2 (DFQ2) that is on the Velta sensor tag.|de|Dies ist der Dichtefrequenzfaktor #2 (DFQ2) wie auf dem Velta-Sensor Typenschild.|fr|Paramètre qui représente le coefficient DFQ2 (Density Frequency Coefficient #2) inscrit sur la plaque signalétique du capteur Série Velta.", u"DFQ2");
}

void flow_tgco(VarBuilder& v) {
    velta_and_zero_variables::TagCoefficient(v, u"This parameter represents the Flow Temperature Gradient Coefficient (FTG) that is on the Velta sensor tag.|de|Dies ist der Durchfluss-Tempeatur-Änderungsfaktor (FTG) wie auf dem Velta-Sensor Typenschild.|fr|Paramètre qui représente le coefficient FTG (Flow Temperature Gradient) inscrit sur la plaque signalétique du capteur Série Velta.", u"FTG");
}

void flow_fqco(VarBuilder& v) {
    velta_and_zero_variables::TagCoefficient(v, u"This parameter represents the Flow Frequency Coefficient (FFQ) that is on the Velta sensor tag.|de|Dies ist der Durchflussfrequenzfaktor (FFQ2) wie auf dem Velta-Sensor Typenschild.|fr|Paramètre qui représente le coefficient FFQ (Flow Frequency Coefficient) inscrit sur la plaque signalétique du capteur Série Velta.", u"FFQ");
}

// The default of 20 seconds is mentioned only in the help text; no call here sets it. A changed
// default therefore means editing the text separately.
void max_zero(VarBuilder& v) {
    v.Help(u"The amount of time the transmitter takes to determine its zero-flow reference point. The default zero time is 20 seconds.");
    v.Classes({CLASS_SERVICE, CLASS_INPUT});
    v.ConstantUnit(family_texts::Seconds);
    v.Label(u"Zero time|de|Zyklen Nullpunkt-Kalibration|fr|Durée auto-zéro");
    // The zero time is a whole number of seconds, unlike the pulse width below, which is a float
    // in the same unit.
    v.UnsignedType(2, u"5d");
    v.Handling(ReadWrite);
}

// The crossover formula in the help can be checked with numbers: a width of 0.05 s gives 1 / (2 x
// 0.05) = 10 Hz. Below 10 Hz the ON time stays at 0.05 s, and only the OFF time grows as the
// frequency falls.
void pulse_width(VarBuilder& v) {
    v.Help(u"A programmable time period, in seconds, that defines the crossover frequency for the frequency output, where Crossover freq. = 1 / (2 x Pulse width). Below the crossover, the output has a constant ON state, and an OFF state that varies with frequency.|de|Impulsweite: Bei geringen Frequenzen wird der Impuls mit der hier eingestellten Impulsweite ausgegeben. Bei höheren Frequenzen stellt sich automatisch ein symmetrischens Impuls-/Pausenverhältnis ein. Die Grenzfrequenz dazu berechnet sich wie folgt: fgrenz=1 /  (2 x Impulsweite).|fr|Largeur d'impulsions: période de temps programmable qui définit la fréquence de coupure (fc = 1 / (2 x Largueur d'impulsion)) en dessous de laquelle la sortie impulsions a un état bas de durée constante, et un état haut qui varie avec la fréquence.");
    v.Classes({CLASS_FREQUENCY});
    v.ConstantUnit(family_texts::Seconds);
    v.Label(u"Max pulse width|de|Max.Impulsweite|fr|Larg d'impuls max");
    // Three decimals resolve one millisecond. The smallest nonzero width that can be shown, 0.001
    // s, corresponds to a crossover of 1 / 0.002 = 500 Hz.
    v.FloatType(u"5.3f");
    v.Handling(ReadWrite);
}

void tempcal(VarBuilder& v) {
    v.Help(u"A 14-character factor that describes the slope and offset of the linear output representing flow tube temperature.|de|Faktor zur Nachkalibrierung des Temperaturmeßkreises über Offset und Steilheit.|fr|Coefficient d'étalonnage en température: chaîne de 14 caractères décrivant la pente et le décalage de la sortie linéaire représentant la température des tubes de mesure.");
    v.Classes({CLASS_CORRECTION});
    v.Label(u"Temp cal factr|de|Temp.kal.faktor |fr|Coeff. température");
    // Slope and offset share one string, so the variable is text rather than a number and has no
    // numeric format. The length of 14 repeats the figure in the English and French help.
    v.TextType(TYPE_ASCII, 14);
    v.Handling(ReadWrite);
}

// The zero value puts its label first and its constant unit last.
void rt_zero(VarBuilder& v) {
    // The label lists its translations as fr, de, kt, while the help below has de before fr. Code
    // that picks a language has to go by the tag and not by the position.
    v.Label(u"Zero|fr|Zéro|de|Meßanfang|kt|zero");
    v.Help(u"A value, in microseconds, representing the phase shift between velocity signals from the sensor when measuring zero flow.|de|Nullpunktoffset als Phasenverschiebung in Microsekunden zwischen den beiden Aufnehmersignalen bei Null-Durchfluß.|fr|Valeur, en microsecondes, du déphasage entre les signaux de détection du capteur lorsque le débit est nul.");
    v.Classes({CLASS_DYNAMIC, CLASS_INPUT});
    // A sign counts towards the width of five: -1.25 just fits, while -12.34 takes six characters
    // and is written in full.
    v.FloatType(u"5.2f");
    v.Handling(ReadWrite);
    v.ConstantUnit(velta_and_zero_variables::Microseconds);
}

// Read only, edited with the default format.
void rt_sigma(VarBuilder& v) {
    v.Help(u"A unitless value which characterizes the amount of deviation between readings during an Auto Zero operation.|de|Eine dimensionslose Größe, die die Abweichung der einzelnen Zyklen beim Nullpunktabgleich charakterisiert.|fr|Grandeur sans unité qui représente la quantité de déviation entre les lectures lors d'une procédure d'auto-zéro.");
    v.Classes({CLASS_DYNAMIC, CLASS_INPUT});
    v.ConstantUnit(velta_and_zero_variables::Microseconds);
    v.Label(u"Std dev|de|Standardabweichg|fr|Ecart-type");
    v.FloatType();
    // FloatType is called without a format above, so this call sets the format for display alone.
    // The other float builders here pass their format to FloatType instead.
    v.DisplayFormat(u"6.2f");
    // The deviation is a result of the zero operation, so it can be read but not written, unlike
    // the zero value itself.
    v.Handling(ReadOnly);
}

}  // namespace qz::component::vars
