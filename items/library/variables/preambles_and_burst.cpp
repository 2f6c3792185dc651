// The number of response preambles and the burst settings.
#include "items/builders.h"
#include "items/library/variables/common_shapes.h"

namespace qz::component::vars {

namespace preambles_and_burst {
namespace {

// Describes the device variables for the response preamble count and for burst mode, in which the
// field device sends messages without being asked. Each function fills the VarBuilder it is given
// with the help, label, class, type, handling and permitted values of one variable, and keeps
// nothing between calls. burst_mode_select switches bursting on or off, burst_command_number picks
// what is sent, and burst_variable_code_1 to burst_variable_code_4 choose device variables through
// one shared helper. A text starts in English and carries its other languages after tags such as
// |fr| and |de|, so a change of meaning has to be made in each of them.
constexpr std::u16string_view ResponsePreamblesHelp = u"Number of Response Preambles- Number of Preambles to be sent in the response message from the Field Device to the Host.|fr|Nombre de préambules de réponse- Nombre de préambules dans la réponse transmise à l'hôte par l'instrument.|de|Anzahl der Antwort-Einleitungen- Notwendige Anzahl der Einleitungen, die das Feldgerät in Antwort auf die Anforderung vom Abfragemedium senden muß.|kt|puriannburusuu - hosutono youkyuunitaisi fwi-rudodebaisuga taioudekiru puriannburuno kazudesu.";
constexpr std::u16string_view BurstOptionHelp = u"Burst Option- Selects the variable(s) that will be Bursted if Burst Mode is enabled.|fr|Option de mode rafale- Choix de la ou des variables dont la valeur sera transmise en mode rafale si celui-ci est activé.|de|Burst-Option- Auswahl der Variable(n), die bei aktivierter Burst-Betriebsart ausgesendet werden.|kt|ba-suto opusyonn - ba-sutomo-doga .b.On.e.ninaltuteirutokini ba-sutosyuturyokuno opusyonnwo senntakudekimasu.";
constexpr std::u16string_view BurstModeHelp = u"Burst Mode Select- Selects the mode for the Burst Mode functionality. If Burst is enabled the Field Device will generate HART messages on the Link without individual requests from the Host.|fr|Sélection de mode rafale- Sélection du mode rafale. Si le mode rafale est activé, l'instrument transmettra sur la liaison des messages HART sans y être invité par l'hôte.|de|Burst-Betriebsart- aktiviert die Burst-Betriebsart. Bei aktivierter Burst-Betriebsart sendet das Feldgerät HART Informationen aus, ohne Anforderung vom Abfragemedium.|kt|ba-sutomo-do senntaku - ba-sutomo-do kinouno senntakumo-dodesu. ba-sutowosenntakusitabaai rinnkusaretahosutoga youkyuusinakutemo fwi-rudodebaisuha .b.HART.e.no meltuse-ziwo sousinnsimasu.";

// A burst variable: a device-variable code among those that may stand as QV; its label comes last.
void BurstVariableCode(VarBuilder& v, std::u16string_view label, std::u16string_view help) {
    // Label and help have the same type, so swapping the two arguments still compiles and shows
    // the wrong text in each place.
    v.Help(help);
    v.Classes({CLASS_HART});
    v.Handling(ReadWrite);
    // fourth_variable_code names the same array, so a change to qv_array alters the choices for QV
    // and for all four burst variables together.
    v.IndexType(u"qv_array");
    v.Label(label);
}

}  // namespace
}  // namespace preambles_and_burst

void response_preambles(VarBuilder& v) {
    v.Help(preambles_and_burst::ResponsePreamblesHelp);
    v.Label(u"Num Preambles|fr|Nb de préambules|de|Anzahl Preamblen");
    v.Classes({CLASS_HART});
    v.UnsignedType(1);
    // The limits include both ends: 5 and 20 are accepted, 4 and 21 are not. Both fit easily in
    // the one unsigned byte declared above.
    v.MinValue(5);
    v.MaxValue(20);
    v.Handling(ReadWrite);
}

void burst_variable_code_1(VarBuilder& v) {
    preambles_and_burst::BurstVariableCode(v, u"Burst Var 1|fr|Variable rafale 1|de|Burst Var 1", variables::DynamicVariablesIndexHelp1);
}
void burst_variable_code_2(VarBuilder& v) {
    preambles_and_burst::BurstVariableCode(v, u"Burst Var 2|fr|Variable rafale 2|de|Burst Var 2", variables::DynamicVariablesIndexHelp2);
}
void burst_variable_code_3(VarBuilder& v) {
    preambles_and_burst::BurstVariableCode(v, u"Burst Var 3|fr|Variable rafale 3|de|Burst Var 3", variables::DynamicVariablesIndexHelp3);
}
void burst_variable_code_4(VarBuilder& v) {
    preambles_and_burst::BurstVariableCode(v, u"Burst Var 4|fr|Variable rafale 4|de|Burst Var 4", variables::DynamicVariablesIndexHelp4);
}

void burst_command_number(VarBuilder& v) {
    v.Help(preambles_and_burst::BurstOptionHelp);
    v.Label(u"Burst option|fr|Option rafale|de|Burst-Option|kt|ba-suto opusyonn");
    v.Classes({CLASS_HART});
    // The argument equals the highest value listed below, just as burst_mode_select passes 1 for
    // its values 0 and 1. Keep the two in step when a higher value is added.
    v.EnumType(33);
    // The values are HART command numbers and go to the device as they are, so they must not be
    // renumbered to close the gap between 3 and 33. The first text is the short one for the
    // choice, the second its longer explanation.
    v.Enum(1, u"PV|fr|Variable principale|de|Hauptvariable|kt|.b.PV.e.",
           u"Primary Variable|fr|Variable primaire|de|Hauptvariable|kt|itizihennsuu");
    v.Enum(2, u"% range/current|fr|% échelle & courant|de|% Meßspanne/Strom|kt|% rennzi/dennryuu",
           u"Percent of Range of the Primary Variable and Analog Output 1 Current|fr|Pourcentage d'étendue de mesure de la variable primaire et courant de la sortie analogique 1.|de|Prozent der Meßspanne der Hauptvariablen und Strom Analogausgang 1|kt|itizihennsuuno rennzino pa-senntooyobi anarogusyuturyoku 1 dennryuu");
    v.Enum(3, u"Process vars/crnt|fr|Var proc/courant|de|Proz.variab/Strom|kt|purosesu bariaburu/dennryuu",
           u"All Dynamic Process Variables and Analog Output 1 Current|fr|Toutes les variables de procédé dynamiques et courant de la sortie analogique 1.|de|Alle dynamischen Prozeßvariablen und Strom Analogausg. 1|kt|subeteno dainamiltuku purosesu bariaburuoyobi anarogusyuturyoku 1 dennryuu.");
    // Command 33 returns device variables picked by code, so this is the choice for which the four
    // burst variable codes matter. Commands 1 to 3 have a fixed content.
    v.Enum(33, u"Fld dev var|fr|Var instr|de|Variable Feldg.|kt|fwi-rudo debaisu bariaburu",
           u"Field Device Variable- Digital measurement that changes with respect to time without user intervention.|fr|Variable d'instrument- Mesure numérique qui varie dans le temps sans intervention de l'utilisateur.|de|Feldgeräte Variable- digitaler Meßwert der ohne Zutun des Bedieners zeitweise seinen Wert ändern kann.|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha eikyousaremasenn.");
    v.Handling(ReadWrite);
}

void burst_mode_select(VarBuilder& v) {
    v.Help(preambles_and_burst::BurstModeHelp);
    v.Label(u"Burst mode|fr|Mode rafale|de|Burst-Betriebsart|kt|ba-sutomo-do");
    v.Classes({CLASS_HART});
    // Write only, unlike the other variables here: the mode can be sent but not read back through
    // this variable. The device reports an enabled burst mode in alarm A106, bit 0x40 of
    // xmtr_specific_status_5.
    v.Handling(WriteOnly);
    v.EnumType(1);
    v.Enum(0, u"Off|fr|Désactivé|de|Aus");
    v.Enum(1, u"On|fr|Activé|de|Ein");
}

}  // namespace qz::component::vars
