// The codes that select the dynamic variables, one transmitter variable and one analog output.
#include "items/builders.h"
#include "items/library/variables/common_shapes.h"

namespace qz::component::vars {

namespace variable_code_selectors {
namespace {

// Describes the index variables that say which device variable stands as PV, SV, TV or QV, and
// those that pick one transmitter variable or one analog output. An index variable has no list of
// values of its own: it names an array, and the indexes of that array are the values it may take.
// The four dynamic-variable codes go through DynamicVariableCode and differ in label, help and
// array, while the other two go through LocalIndex, which gets no label. PV and TV also get an
// action of their own after the shared part.
constexpr std::u16string_view PrimaryCodeHelp = u"Primary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic variable has been mapped into the Primary Variable dynamic variable.|fr|Index primaire de groupe de variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable dynamique primaire.|de|Erster Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable eines Feldgerätes eingetragen wurde als erste dynamische Variable.";
constexpr std::u16string_view SecondaryCodeHelp = u"Secondary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic variable has been mapped into the Secondary Variable dynamic variable.|fr|Index secondaire de groupe de variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable dynamique secondaire.|de|Zweiter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable eines Feldgerätes eingetragen wurde als zweite dynamische Variable.";
constexpr std::u16string_view TertiaryCodeHelp = u"Tertiary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic variable has been mapped into the Tertiary Variable dynamic variable.|fr|Index tertiaire de groupe de variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable dynamique tertiaire.|de|Dritter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable eines Feldgerätes eingetragen wurde als dritte dynamische Variable.";
constexpr std::u16string_view FourthCodeHelp = u"Fourth Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic variable has been mapped into the Fourth Variable dynamic variable.|fr|Index quatrième de groupe de variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable dynamique quatrième.|de|Vierter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable eines Feldgerätes eingetragen wurde als vierte dynamische Variable.";
constexpr std::u16string_view TransmitterVariableCodeHelp = u"Index into Dynamic Variables Array- An index that identifies a Field Device Variable that is dynamic with respect to time, with no user input.|fr|Index de groupe de variables dynamiques- Index identifiant une variable d'instrument qui varie en fonction du temps sans intervention de l'utilisateur.|de|Index in Aufstellung dynamischer Variablen- ein Index zur Identifizierung einer Feldgeräte Variablen, die ohne Zutun des Bedieners sich ändern kann.";
constexpr std::u16string_view AnalogOutputCodeHelp = u"Analog Output Number- Index into an array of Analog Outputs.|fr|Numéro de sortie analogique- Index d'un groupe de sorties analogiques.|de|Nummer Analogausgang- Index in einer Aufstellung von Analogausgängen.|kt|anarogusyuturyoku nannba- - anarogusyuturyokuno hairetuno inndeltukusudesu.";

// A dynamic-variable code: the device-variable code assigned to PV, SV, TV or QV, valid values the
// indexes of the array of device variables that may stand in that place.
void DynamicVariableCode(VarBuilder& v, std::u16string_view label, std::u16string_view help, std::u16string_view array) {
    // Label, help and array all have the same type, so the compiler does not notice arguments in
    // the wrong order. The callers pass them in the order label, help, array, although the help is
    // set first here.
    v.Help(help);
    v.Label(label);
    v.Classes({CLASS_HART});
    // The array is given by name, so a misspelt name compiles. Each place has its own array, which
    // lets the choices for PV differ from those for SV, TV or QV.
    v.IndexType(array);
}

}  // namespace
}  // namespace variable_code_selectors

void primary_variable_code(VarBuilder& v) {
    // The label reads as the start of a sentence that the chosen variable completes, as in "PV is"
    // followed by its name.
    variable_code_selectors::DynamicVariableCode(v, u"PV is|fr|PV est|de|PV ist", variable_code_selectors::PrimaryCodeHelp, u"pv_array");
    // Set here and not in the helper because it belongs to this place alone;
    // tertiary_variable_code has its own counterpart, and the codes for SV and QV have none. The
    // action is referred to by name, so renaming it means changing this string too.
    v.PostEditAction(u"must_send_pv");
}

void secondary_variable_code(VarBuilder& v) {
    // No action follows the edit here, so a step added for PV or TV does not reach SV by itself.
    variable_code_selectors::DynamicVariableCode(v, u"SV is|fr|SV est|de|SV ist", variable_code_selectors::SecondaryCodeHelp, u"sv_array");
}

void tertiary_variable_code(VarBuilder& v) {
    variable_code_selectors::DynamicVariableCode(v, u"TV is|fr|TV est|de|TV ist", variable_code_selectors::TertiaryCodeHelp, u"tv_array");
    // Names the action for TV, not the one for PV; a copy of this function for another place needs
    // its own name here.
    v.PostEditAction(u"must_send_tv");
}

void fourth_variable_code(VarBuilder& v) {
    // The German text comes before the French one in this label, unlike its three neighbours. The
    // tag marks the language, not the position. The array is also the one from which the four
    // burst variables are chosen.
    variable_code_selectors::DynamicVariableCode(v, u"QV is|de|Variable 4|fr|QV est", variable_code_selectors::FourthCodeHelp, u"qv_array");
}

void transmitter_variable_code(VarBuilder& v) {
    // The same array serves transmitter_variable_code_1 to transmitter_variable_code_4, so its
    // indexes mean the same in a read of one variable and in a read of four.
    variables::LocalIndex(v, variable_code_selectors::TransmitterVariableCodeHelp, u"transmitter_variables");
}

// The index selects an analog output and not a device variable, so its values must not be mixed
// with those of the codes above.
void analog_output_code(VarBuilder& v) { variables::LocalIndex(v, variable_code_selectors::AnalogOutputCodeHelp, u"ao_array"); }

}  // namespace qz::component::vars
