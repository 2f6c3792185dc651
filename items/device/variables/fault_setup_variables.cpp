// Builders of the fault setup variables: the output selected for fault setup, the fault timeout,
// the fault codes of the outputs and the fault levels of the milliamp and frequency outputs.
#include <string_view>

#include "items/builders.h"
#include "items/device/variables/process_variable_texts.h"
#include "items/library/tables/code_table.h"

namespace qz::component::vars {

namespace fault_setup_variables {
namespace {

// do1_FaultIndication in the discrete output builders spells out the same two texts for itself, so
// a change of wording has to be made there as well.
constexpr std::u16string_view Upscale = u"Upscale|fr|Valeur haute|de|Aufwärts";
constexpr std::u16string_view Downscale = u"Downscale|fr|Valeur basse|de|Abwärts";
constexpr std::u16string_view OutputFaultHelp = u"Downscale: Milliamp outputs that indicate flow go to the configured limit, the frequency output equals 0 Hz. Upscale: Milliamp and frequency outputs go to the configured limit. Internal zero: Flow outputs indicate zero flow.|de|Downscale, der mA- Ausgang wird auf den definierten unteren Wert und der Frequenzausgang auf 0 gesetzt. Upscale, der mA- und Frequenz- Ausgang wird auf den definierten oberen Wert gesetzt. Zero, der mA- und Frequenz- Ausgang werden auf 0 gesetzt.|fr|Valeur basse: les sorties analogiques indiquant le débit sont forcées à leur niveau de défaut bas configuré, la sortie impulsions est forcée à O Hz. Valeur haute: les sorties analogiques et impulsions sont forcées à leur niveau de défaut haut configuré. Zéro interne: les sorties indiquant le débit sont forcées au niveau représentant un débit nul.";

// Help, classes and label of a fault code, then its enumerated type up to the bound.
void FaultCode(VarBuilder& v, std::u16string_view help, std::u16string_view label, int32_t upperBound) {
    // Only the part common to all fault codes is set here. The caller adds the entries above 1,
    // because their meanings differ between outputs and digital communication, and then sets the
    // handling.
    v.Help(help);
    v.Classes({CLASS_SERVICE, CLASS_INPUT});
    v.Label(label);
    // The bound is the highest value, not the number of entries: the outputs pass 4 although they
    // have just four entries, 0, 1, 3 and 4. A caller that adds a higher value has to raise the
    // bound with it.
    v.EnumType(upperBound);
    v.Enum(0, Upscale);
    v.Enum(1, Downscale);
}

// The fault code of the milliamp or frequency output; an edit is followed by the reminder to
// configure the fault level first.
void OutputFaultCode(VarBuilder& v, std::u16string_view label) {
    FaultCode(v, OutputFaultHelp, label, 4);
    // Value 2 has no entry for the outputs. Closing the gap would change the number behind an
    // existing choice, so internal zero has to stay at 3.
    v.Enum(3, u"Intrnl zero|fr|Zéro interne|de|Interner Meßanf.|kt|naizou zero");
    v.Enum(4, tables::None);
    v.Handling(ReadWrite);
    // The action is attached by name, so renaming must_send_fault_level means changing this text
    // too. Both output codes get it because each has a matching fault level below.
    v.PostEditAction(u"must_send_fault_level");
}

// A fault level: a float in its own unit, in the analog-output class.
void FaultLevel(VarBuilder& v, std::u16string_view help, std::u16string_view unit, std::u16string_view label,
                std::u16string_view format) {
    // No minimum or maximum is set in this helper; the permitted levels are described in the help
    // text each caller passes, so a changed range means editing that help in every language.
    v.Help(help);
    v.Classes({CLASS_ANALOG_OUTPUT});
    v.ConstantUnit(unit);
    v.Label(label);
    v.FloatType(format);
    v.Handling(ReadWrite);
}

}  // namespace
}  // namespace fault_setup_variables

// Its values are the element indexes of the fault setup array; it sets no handling.
void fault_index(VarBuilder& v) {
    // The array is referred to by name, and the text must follow if fault_setup is renamed. These
    // are the same three steps that SetupIndex takes for the discrete input and output indexes.
    v.Classes({CLASS_LOCAL});
    v.Label(u"Output Type|de|Ausgangs Typ|fr|Type sortie");
    v.IndexType(u"fault_setup");
}

void LMV_fault_timeout(VarBuilder& v) {
    // Zero, the default according to this help, means no hold: the outputs go to their fault state
    // without first keeping the last measured value.
    v.Help(u"This parameter defines the number of seconds for which all outputs will hold their last measured value prior to going to the configured fault state. The default is zero seconds.|de|Dieser Parameter definiert die Zeit in Sekunden in der alle Ausgänge auf dem zuletzt gemessenen Wert gehalten werden bevor sie in den definierten Störungszustand gehen. Verzögerung gleich null Sekunden.|fr|Paramètre définissant le temps, en secondes, pendant lequel les sorties continueront d'indiquer la dernière valeur mesurée avant d'être forcées à leur niveau de défaut configuré. La temporisation par défaut est 0 s.");
    v.ConstantUnit(family_texts::Seconds);
    v.Classes({CLASS_SERVICE, CLASS_INPUT});
    v.Label(u"Fault Timeout|de|Fehler Zeitüberschreitung|fr|Temporis. défaut");
    // An unsigned integer type limits the timeout to whole seconds and rules out negative values.
    v.UnsignedType(1, u"2d");
    v.Handling(ReadWrite);
}

void ao_1_fault_code(VarBuilder& v) {
    // Help, codes, handling and reminder are shared with fo_fault_code, so a change in
    // OutputFaultCode reaches both outputs; only the label is separate.
    fault_setup_variables::OutputFaultCode(v, u"AO1 Fault indicator|de|AO1 Fehleranzeige|fr|Indic défaut MA1");
}

void fo_fault_code(VarBuilder& v) {
    fault_setup_variables::OutputFaultCode(v, u"FO Fault indicator|de|FO Fehleranzeige|fr|Indic défaut SI");
}

void dig_comm_fault_code(VarBuilder& v) {
    // This uses FaultCode directly, as its values part from those of the outputs after 1. The same
    // number can mean different things: 3 is Not-a-Number here but internal zero for an output,
    // and 4 is zero flow here but None there. No reminder follows an edit, since digital
    // communication has no fault level among these variables.
    fault_setup_variables::FaultCode(v, u"This fault setting applies to Modbus on RS485 and the display. Downscale: Hold process variables at values that are less than the Lower Sensor Limits and stop totalizing. Upscale: Hold process variables at values that are greater than the Upper Sensor Limits and stop totalizing. Not-a-Number: Set all process variables to IEEE NaN. IntZero-All 0: Set all process variables to 0. IntZero-Flow 0: Set flow rate to 0. None: Process variables displayed as measured (NOTE: Use alternative method to detect fault conditions when NONE is selected)"
                                        u"|de|Diese Einstellung gilt bei Alarm für Modbus mit RS485. Downscale, Prozessvariablen unterhalb der unteren Sensor Grenzwerte halten und Zähler stoppen. Upscale, Prozessvariablen oberhalb der oberen Sensor Grenzwerte halten und Zähler stoppen. Keine Zahl. Alle Prozessvariblen werden als nummerischer Wert im IEEE Format dargestellt. Intern Alles 0, alle Prozessvariblen auf 0 setzen. Intern Durchfluss 0, Durchfluss auf 0 setzen. Kein Alarm, Prozessvariblen werden angezeigt wie gemessen."
                                        u"|fr|Configuration de l'indication d'un défaut par communication Modbus sur RS485. Valeur basse: maintient la valeur des grandeurs mesurées en dessous de la limite basse de gamme du capteur (MinG) et arrête la totalisation. Valeur haute: maintient la valeur des grandeurs mesurées au-dessus de la limite haute de gamme du capteur (MaxG) et arrête la totalisation. IEEE NaN: toutes les grandeurs du procédé sont placées à la valeur IEEE Not-a-Number. Zéro int-Tout à 0: toutes les variables de procédé sont forcées à 0. Zéro int-débit nul: indique un débit nul. Néant: les grandeurs sont affichées telles que mesurées (si l'option Néant est choisie, utiliser une autre méthode pour détecter les défauts).", u"Comm Fault ind.|de|Komm. Fehleranzeige|fr|Indic défaut comm", 5);
    v.Enum(2, u"IntZero-All 0|de|Intern Alles auf 0|fr|Zéro int-Tout à 0");
    // An IEEE NaN compares unequal to every number, itself included, so a host that reads these
    // values has to test for NaN explicitly rather than compare.
    v.Enum(3, u"Not-a-Number|de|Keine Nummer|fr|IEEE NaN");
    v.Enum(4, u"IntZero-Flow 0|de|Intern Durchfluss auf 0|fr|Zéro int-débit nul");
    v.Enum(5, tables::None);
    v.Handling(ReadWrite);
}

void ao_1_fault_level(VarBuilder& v) {
    // The two ranges are disjoint and lie on either side of the usual 4 to 20 mA signal. A single
    // minimum of 1.0 and maximum of 24.0 would still admit 12.0 mA, an ordinary reading, so one
    // pair of bounds cannot express them.
    fault_setup_variables::FaultLevel(v, u"This parameter allows you to select the lower or upper mA output level that will indicate a fault condition. The range is 1.0 to 3.6 mA for downscale or 21.0 to 24.0 for upscale.|de|Parameter zur Auswahl bei Fehlersituation, Signalzustand niedrig (1,0 bis 3,6 mA) oder hoch (21,0 bis 24,0 mA).|fr|Paramètre permettant de spécifier le niveau de défaut de la sortie analogique si valeur basse ou valeur haute a été choisie comme indication des défauts. La plage est de 1,0 à 3,6 mA pour la valeur basse ou 21,0 à 24,0 mA pour la valeur haute.", u"mA|kt|.b.mA.e.",
                                      u"mA1 Fault Value|de|mA1 Fehlerwert|fr|Niv de défaut MA1", u"4.2f");
}

void fo_fault_level(VarBuilder& v) {
    // Only an upper level exists for the frequency output: on downscale it goes to 0 Hz, as
    // OutputFaultHelp says, which leaves no low level to configure. The milliamp level, by
    // contrast, serves both directions.
    fault_setup_variables::FaultLevel(v, u"This parameter allows you to select the upper frequency output level that will indicate a fault condition. The maximum value is 15000 Hz.|de|Dieser Parameter ermöglicht die Auswahl des hohen Frequenzwertes (max. 15000 Hz) bei Fehlermeldung.|fr|Paramètre permettant de régler le niveau de défaut haut de la sortie impulsions. La valeur maximum est 15000 Hz.", family_texts::Hertz,
                                      u"FO Fault Value|de|FO Fehlerwert|fr|Fréq de défaut SI", u"5.2f");
}

}  // namespace qz::component::vars
