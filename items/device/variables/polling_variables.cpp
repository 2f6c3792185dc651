// Builders of the polling of two external HART devices: per device the polling control, the
// device's tag and the variable polled, and the polling type.
#include <string_view>

#include "items/builders.h"
#include "items/library/tables/code_table.h"

namespace qz::component::vars {
namespace polling_variables {
namespace {

// Shared by poll_ctrl_1 and poll_ctrl_2, which differ only in their labels. The string holds its
// own translations: untagged English first, then one segment after each tag such as |de| or |fr|,
// so an edit has to keep the tags in place.
constexpr std::u16string_view PollControlHelp = u"A variable that represents how process variables are brought into the transmitter for the purpose of performing a pressure compensation or other calculations.|de|Eine Variable die aussagt wie die Prozessvariable im Transmitters verwendet wird, zur Druckkompensation oder einer anderen Kalkulation.|fr|Paramètre qui indique comment les variables de procédé sont acheminées vers le transmetteur pour effectuer la correction en pression ou pour d'autres calculs.";
constexpr std::u16string_view PolledVariableHelp = u"This represents the variable code which will be read via HART for the compensation.|de|Das ist der Variablen Code welcher zur Kompensation mittels HART gelesen wird.|fr|Ce paramètre représente le code de la grandeur transmise par communication HART pour la correction.";

// Help, class and label, the same steps for every polling variable.
void PollingSetting(VarBuilder& v, std::u16string_view help, std::u16string_view label) {
    // Sets only what the polling variables have in common. The type and the handling are left to
    // the caller, because the type differs: an enumeration for controls, codes and the polling
    // type, packed text for tags.
    v.Help(help);
    v.Classes({CLASS_HART});
    v.Label(label);
}

// How an external device is polled.
void PollControl(VarBuilder& v, std::u16string_view label) {
    PollingSetting(v, PollControlHelp, label);
    // The argument equals the highest code listed below, as it does with 251 and 252 further down,
    // so a new code 3 would need a 3 here too.
    v.EnumType(2);
    // The tag, not the position, tells the language: French comes before German here, while the
    // labels passed in have German first.
    v.Enum(0, u"Do not poll|fr|Ne pas interroger|de|Nicht abfragen|kt|po-rinngusinai");
    v.Enum(1, u"Poll as primary host|fr|Int. co hôte pcipal|de|Abf.als Haupt-Master|kt|itizihosutoniyoru po-rinngu");
    v.Enum(2, u"Poll as secondary host|fr|Int. co hôte sec.|de|Abf.als Neben-Master|kt|nizihosutoniyoru po-rinngu");
    v.Handling(ReadWrite);
}

// The tag of an external device.
void ExternalTag(VarBuilder& v, std::u16string_view help, std::u16string_view label) {
    PollingSetting(v, help, label);
    // HART packs this text at six bits a character, so the eight characters of a tag take six
    // bytes, and lower-case letters have no code.
    v.TextType(TYPE_PACKED_ASCII, 8);
    v.Handling(ReadWrite);
}

// The variable read from an external device: its pressure, its temperature, or none.
void PolledVariable(VarBuilder& v, std::u16string_view label) {
    PollingSetting(v, PolledVariableHelp, label);
    v.EnumType(251);
    // 53 and 55 are the codes that the display-precision table names External Pressure and
    // External Temperature. The codes between and beyond them are not offered, so the list is
    // sparse although its bound is 251.
    v.Enum(53, u"Pres|fr|Pression|de|Druck|kt|aturyoku");
    v.Enum(55, u"Temp|fr|Temp|de|Temperatur|kt|onndo");
    // Only the text is shared with the polling type. The code for none is 251 here but 0 there, so
    // the two must not be interchanged.
    v.Enum(251, tables::None);
    v.Handling(ReadWrite);
}

}  // namespace
}  // namespace polling_variables

// The first label carries no number and the second a 2, which is why whole labels are passed in
// rather than built from an index.
void poll_ctrl_1(VarBuilder& v) { polling_variables::PollControl(v, u"Poll Control|de|Polling Steuerung|fr|Mode de scrutation"); }

void poll_ctrl_2(VarBuilder& v) { polling_variables::PollControl(v, u"Poll Control 2|de|Polling Überwachung 2|fr|Cmde scrutation 2"); }

void xmtr_tag_1(VarBuilder& v) {
    // The help is an argument here, unlike in the other two helpers, because the texts of the two
    // tags are not identical.
    polling_variables::ExternalTag(v, u"This represents the tagname for the device(s) being polled for a process variable used internally for some compensation (e.g. pressure comp).|de|Dies ist der Tagnamen für das/die Gerät(e), die eine Prozessvariable für die interene Kompensation liefern (z.B. Druckkompensation).|fr|Ce paramètre représente le numéro de repère de l'instrument qui est interrogé pour transmettre une grandeur utilisée pour effectuer une correction interne (p.e. une correction en pression).",
                                   u"Ext Dev Tag 1|de|Ext. Geräte Tag 1|fr|Repère instr ext 1");
}

// Its English help writes "processvariable" as one word.
void xmtr_tag_2(VarBuilder& v) {
    polling_variables::ExternalTag(v, u"This represents the tagname for the device(s) being polled for a processvariable used internally for some compensation (e.g. pressure comp).|de|Dies ist der Tagnamen für das/die Gerät(e), die eine Prozessvariable für die interene Kompensation liefern (z.B. Druckkompensation).|fr|Ce paramètre représente le numéro de repère de l'instrument qui est interrogé pour transmettre une grandeur utilisée pour effectuer une correction interne (p.e. une correction en pression).",
                                   u"Ext Dev Tag 2|de|Ext. Geräte Tag 2|fr|Repère instr ext 2");
}

void poll_var_1(VarBuilder& v) { polling_variables::PolledVariable(v, u"Polled Var 1|de|Polling Variable 1|fr|Grandeur interr 1"); }

void poll_var_2(VarBuilder& v) { polling_variables::PolledVariable(v, u"Polled Var 2|de|Polling Variable 2|fr|Grandeur interr 2"); }

// 252 "Unknown" is the polling type that the write of the polling setup sends.
void poll_type_code(VarBuilder& v) {
    // Calls the common steps directly, since no second variable shares this type and its codes.
    polling_variables::PollingSetting(v, u"This parameter identifies which compensation algorithms will be enabled within the device based on the polling being done.|de|Dieser Parameter identifiziert welcher Kompensations Algorithmus mit dem angeschlossenen Gerät möglich ist.|fr|Ce paramètre identifie les algorithmes de correction qui seront activés suivant le type de scrutation effectué.", u"Polling Type|de|Polling Typ|fr|Type de scrutation");
    // Bounded by 252, yet only 0 and 252 are named; the codes 1 to 251 get no text from this
    // builder.
    v.EnumType(252);
    v.Enum(0, tables::None);
    v.Enum(252, tables::Unknown);
    v.Handling(ReadWrite);
}

}  // namespace qz::component::vars
