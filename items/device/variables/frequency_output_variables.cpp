// Builders of the frequency output and totalizer control: the fixed frequency of a loop test, the
// totalizer action code, and the scaling method and polarity of the frequency output.
#include <string_view>

#include "items/builders.h"
#include "items/device/variables/process_variable_texts.h"

namespace qz::component::vars {

// Unit and format are those of the live zero flow's frequency factor, so the two frequencies read
// alike. "8.2f" leaves room for five digits before the point, up to 99999.99, before the text
// grows wider than eight characters.
void fixfreq(VarBuilder& v) {
    v.Help(u"A value (in Hertz) that will be indicated on the frequency output for the purpose of a loop test.|de|Meßkreistest: Frequenz in Hz, auf die der Impuls-/Frequenzausgang gesetzt werden kann.|fr|Fréquence fixe, en Hertz, qui est générée par la sortie impulsions lors d'une opération de test.");
    v.Classes({CLASS_LOCAL});
    v.ConstantUnit(family_texts::Hertz);
    v.Label(u"Fixed freq|fr|Fréq fixe|de|Festwert Freq|kt|kotei syuuhasuu");
    v.FloatType(u"8.2f");
    v.Handling(ReadWrite);
}

// The builder only describes the action codes; building it starts, stops or resets nothing.
void totctl(VarBuilder& v) {
    v.Help(u"Allows the user to Reset, Stop, or Start all totalizers. NOTE - Inventory totals are NOT reset.|de|Ermöglicht dem Benutzer das Starten, Stoppen und Rückzusetzen aller Zähler. Ausgenommen ist der Inventarzähler (Inventory).|fr|Commandes permettant de contrôler le démarrage, l'arrêt ou a remise à zéro des totalisateurs partiels. REMARQUE - Les totalisateurs généraux ne peuvent pas être remis à zéro.");
    v.Classes({CLASS_LOCAL});
    v.Label(u"Totlizer cntrl|fr|Cde totalisateur|de|Summiersteuerung|kt|sekisannkei konntoro-ru");
    // The codes are separate choices and not bits to be combined, although most are powers of two.
    // Code 9 is the gas standard volume reset, not 8 (mass reset) together with 1 (start). 16 is
    // the highest code in the table.
    v.EnumType(16);
    v.Enum(1, u"Start|fr|Marche|de|Start|kt|suta-to");
    v.Enum(2, u"Stop|fr|Arrêt|de|Stop|kt|sutoltupu");
    v.Enum(4, u"Reset|fr|RAZ|de|Rücksetzen|kt|riseltuto");
    v.Enum(8, u"Reset Mass Total|fr|RAZ tot part masse|de|Reset Masse Zähler");
    v.Enum(9, u"Reset Gas Standard Volume Total|de|Zurücksetzen Gas Standard Volumen SumZähler|fr|RAZ tot vol gaz aux cond de base");
    v.Enum(16, u"Reset Vol Total|fr|RAZ tot part vol|de|Reset Vol Total");
    v.Handling(ReadWrite);
}

// After an edit the user is told to send the selection before scaling the output.
void fo_scaling_method(VarBuilder& v) {
    v.Help(u"This parameter allows you to scale the frequency output by using freq=flow, pulses/unit, or units/pulse. This parameter must be sent to the device before you make scaling changes.|de|Dieser Parameter ermöglicht die Skalierung des Frequenzausgangs, Impulse/Durchfluss oder Durchfluss/Impuls. Parameter zuerst zum Feldgerät senden bevor weitere Änderungen vorgenommen werden.|fr|Paramètre définissant le mode de réglage de l'échelle de la sortie impulsions: fréq=débit, Nb d'impuls/unité ou poids d'impulsion. Ce paramètre doit être envoyé vers l'appareil avant de pouvoir régler la sortie.");
    v.Classes({CLASS_FREQUENCY});
    v.Label(u"FO Scale Method|de|FO Skalierungs Methode|fr|Mode de réglage imp");
    v.EnumType(2);
    v.Enum(0, u"Freq=Flow|de|Freq = Durchfluss|fr|Fréq=débit");
    // The labels of codes 1 and 2 are the same constants that label the live zero flow's scaling
    // factors, so the method and the factor it calls for carry the same words. Rewording a
    // constant changes both places.
    v.Enum(1, family_texts::PulsesPerUnitLabel);
    v.Enum(2, family_texts::UnitsPerPulseLabel);
    v.Handling(ReadWrite);
    // The action is referred to by its name as text, so the compiler cannot notice a misspelling
    // or a rename; change the string together with the action.
    v.PostEditAction(u"must_send_scaling");
}

// Only the electrical sense of the signal is chosen here; how flow maps to frequency is the
// business of fo_scaling_method. Two codes, 0 and 1, hence the 1 given to EnumType.
void fo_polarity(VarBuilder& v) {
    v.Help(u"This parameter allows you to set the polarity of the frequency output.|fr|Ce paramètre permet choisir la polarité de la sortie impulsions.|de|Dieser Parameter ermöglicht die Festlegung der Polarität für den Frequenzausgang.");
    v.Classes({CLASS_FREQUENCY});
    v.ConstantUnit(u"");
    v.Label(u"FO Polarity|de|FreqAusg Polarität|fr|Polarité sortie impulsions");
    v.EnumType(1);
    v.Enum(0, u"Active Low|fr|Niveau bas actif|de|Aktiv - niedrig");
    v.Enum(1, u"Active High|fr|Niveau haut actif|de|Aktiv - hoch");
    v.Handling(ReadWrite);
}

}  // namespace qz::component::vars
