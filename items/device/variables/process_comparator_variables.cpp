// Builders of the process comparator variables (the discrete events 1 to 5): the selector of one
// comparator, and each comparator's setpoints, watched variable code and comparison type.
#include <string_view>

#include "items/builders.h"
#include "items/device/variables/process_comparator_texts.h"

namespace qz::component::vars {
namespace process_comparator_variables {
namespace {

// A setpoint of any comparator: a float of its own type object, shown with two decimals.
void Setpoint(VarBuilder& v, std::u16string_view help, std::u16string_view label) {
    v.Help(help);
    v.Classes({CLASS_COMPUTATION});
    v.Label(label);
    v.FloatType(u"8.2f");
    v.Handling(ReadWrite);
}

void SetpointA(VarBuilder& v) {
    Setpoint(v, u"The first programmable value of a process variable in which the Discrete Events compares with.|fr|Première valeur de seuil de la variable de procédé que le discrete event compare avec le mesurande.|de|Der erste programmierbare Wert der Prozessvariablen der im Ereignis verglichen wird.",
             process_comparator_texts::SetpointA);
}

void SetpointB(VarBuilder& v) {
    Setpoint(v, u"The second programmable value of a process variable in which the Discrete Events compares with.|fr|Deuxième valeur de seuil de la variable de procédé que le discrete events compare avec le mesurande.|de|Der zweite programmierbare Wert der Prozessvariablen der im Ereignis verglichen wird.",
             process_comparator_texts::SetpointB);
}

// The device-variable code that a comparator watches: an index over the codes of the device's
// quantities.
void VariableCode(VarBuilder& v) {
    v.Help(u"Assigns a process variable to the Discrete Events.|fr|Affectation d'une variable de procédé au discrete events.|de|Prozessvariable dem Ereignis zuordnen.");
    v.Classes({CLASS_COMPUTATION});
    v.Label(u"Discrete Event var|fr|Variable|de|Ereignis Var");
    v.IndexType(u"transmitter_variables_codes");
    v.Handling(ReadWrite);
}

void ComparisonType(VarBuilder& v) {
    v.Help(u"Determines the type of comparison the Discrete Events is going to perform.|fr|Paramètre qui détermine le type de comparaison que le discrete events va effectuer.|de|Die Art des Vergleiches festlegen die der Ereignis ausführen soll.");
    v.Classes({CLASS_DISCRETE});
    v.Label(u"Discrete Event type|fr|Type|de|Ereignis Art");
    v.EnumType(3);
    v.Enum(0, u"> Setpoint A|fr|> seuil A|de|> Einstellwert A");
    v.Enum(1, u"< Setpoint A|fr|< seuil A|de|< Einstellwert A");
    v.Enum(2, u"In Range|fr|Dans bande|de|Innh Bereich");
    v.Enum(3, u"Out of Range|fr|Hors bande|de|Ausserh Bereich");
    v.Handling(ReadWrite);
}

}  // namespace
}  // namespace process_comparator_variables

// Selects one of the five comparators; no help, and the frame's own handling.
void pc_index(VarBuilder& v) {
    v.Classes({CLASS_LOCAL});
    v.Label(u"Discrete Event num|fr|Nro discrete event|de|Ereignis Num");
    v.IndexType(u"pc_parameters");
}

// The five comparators are alike in everything but their identifiers.
void pc1_setpointA(VarBuilder& v) { process_comparator_variables::SetpointA(v); }
void pc1_setpointB(VarBuilder& v) { process_comparator_variables::SetpointB(v); }
void pc1_varcode(VarBuilder& v) { process_comparator_variables::VariableCode(v); }
void pc1_type(VarBuilder& v) { process_comparator_variables::ComparisonType(v); }
void pc2_setpointA(VarBuilder& v) { process_comparator_variables::SetpointA(v); }
void pc2_setpointB(VarBuilder& v) { process_comparator_variables::SetpointB(v); }
void pc2_varcode(VarBuilder& v) { process_comparator_variables::VariableCode(v); }
void pc2_type(VarBuilder& v) { process_comparator_variables::ComparisonType(v); }
void pc3_setpointA(VarBuilder& v) { process_comparator_variables::SetpointA(v); }
void pc3_setpointB(VarBuilder& v) { process_comparator_variables::SetpointB(v); }
void pc3_varcode(VarBuilder& v) { process_comparator_variables::VariableCode(v); }
void pc3_type(VarBuilder& v) { process_comparator_variables::ComparisonType(v); }
void pc4_setpointA(VarBuilder& v) { process_comparator_variables::SetpointA(v); }
void pc4_setpointB(VarBuilder& v) { process_comparator_variables::SetpointB(v); }
void pc4_varcode(VarBuilder& v) { process_comparator_variables::VariableCode(v); }
void pc4_type(VarBuilder& v) { process_comparator_variables::ComparisonType(v); }
void pc5_setpointA(VarBuilder& v) { process_comparator_variables::SetpointA(v); }
void pc5_setpointB(VarBuilder& v) { process_comparator_variables::SetpointB(v); }
void pc5_varcode(VarBuilder& v) { process_comparator_variables::VariableCode(v); }
void pc5_type(VarBuilder& v) { process_comparator_variables::ComparisonType(v); }

}  // namespace qz::component::vars
