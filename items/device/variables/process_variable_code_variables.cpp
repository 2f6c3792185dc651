// Builders of the variable codes of the display-precision table: entry N's code names the process
// variable whose display precision entry N sets; read only, reported by the device.
#include <cstdint>
#include <string>
#include <string_view>

#include "items/builders.h"
#include "items/library/tables/code_table.h"

namespace qz::component::vars {
namespace process_variable_code_variables {
namespace {

// The device-variable codes with the names of their quantities, then 251 for none.
constexpr tables::CodeEntry Codes[] = {
    {0, u"Mass Flow Rate|de|Massedurchfluss|fr|Débit massique"},
    {1, u"Temperature|de|Temperatur|fr|Température"},
    {2, u"Mass Totalizer|de|Masse Summenzähler|fr|Total partiel masse"},
    {3, u"Density|de|Dichte|fr|Masse volumique"},
    {4, u"Mass Inventory Totalizer|de|Masse Gesamtzähler|fr|Total général masse"},
    {5, u"Line (Gross) Volume Flow Rate|de|Rohr (Brutto) Volumendurchfluss|fr|Débit volumique brut"},
    {6, u"Line (Gross) Volume Totalizer|de|Rohr (Brutto) Volumen SumZähler|fr|Total partiel volume brut"},
    {7, u"Line (Gross) Volume Inventory Totalizer|de|Rohr (Brutto) Volumen GesZähler|fr|Total général volume brut"},
    {46, u"Raw Tube Frequency|de|Orginal Messrohrfrequenz|fr|Fréquence des tubes"},
    {47, u"Drive Gain|de|Antriebsverstärkung|fr|Niveau d’excitation"},
    {48, u"Meter Temperature (Velta)|de|Sensor Temperatur (Velta)|fr|Température boîtier (Velta)"},
    {49, u"Left Pickoff Amplitude|de|Linke Aufnehmer Amplitude|fr|Amplitude détect gauche"},
    {50, u"Right Pickoff Amplitude|de|Rechte Aufnehmer Amplitude|fr|Amplitude détect droit"},
    {51, u"Board Temperature|de|Platinentemperatur|fr|Température carte"},
    {52, u"Input Voltage|de|Eingangsspannung|fr|Tension d’entrée PP"},
    {53, u"External Pressure|de|Externer Druck|fr|Entrée pression"},
    {55, u"External Temperature|de|Externe Temperatur|fr|Entrée température"},
    {62, u"Gas Standard Volume Flow|de|Gas Standard Volumen Durchfluss|fr|Débit vol gaz aux cond de base"},
    {63, u"Gas Standard Volume Total|de|Gas Standard Volumen SumZähler|fr|Total part vol gaz aux cond de base"},
    {64, u"Gas Standard Volume Inventory|de|Gas Standard Volumen GesZähler|fr|Total géné vol gaz aux cond de base"},
    {69, u"Live Zero|de|Nullpunktwert|fr|Débit sous seuil"},
    {251, tables::None},
};

// Entry N of the table: class, help, the label with its number, the codes, read only.
void VariableCode(VarBuilder& v, int n) {
    // The number n reaches nothing but the label. Class, help, codes and handling are the same for
    // every entry, so a change here alters all 21 variables at once.
    v.Classes({CLASS_DEVICE});
    // This help has no language tags; it is English only, unlike the label below.
    v.Help(u"The process variable of which display precision can be set");
    // std::to_string gives a narrow string, which cannot be joined to UTF-16 literals, so it is
    // converted once and used in all three languages.
    const std::u16string number = FromUtf8(std::to_string(n));
    // For n = 12 this gives "Var Code 12|de|Var Code 12|fr|Code var 12". The number has to be
    // repeated in each segment, since each language has its own complete label. The joined string
    // is a temporary that ends with this statement, so a view of it must not be kept.
    v.Label(u"Var Code " + number + u"|de|Var Code " + number + u"|fr|Code var " + number);
    // 251, the code for none, is also the highest in Codes. A row with a higher code would need a
    // higher bound here.
    v.EnumType(251);
    // Adds the rows in table order, so the order of Codes is the order in which the values are
    // registered. The codes have gaps, for example 8 to 45, 54 and 56 to 61, and nothing is added
    // for those; a code must therefore be taken from the row's value, not from its position.
    for (const tables::CodeEntry& code : Codes) v.Enum(code.value, code.description);
    // Read only although the help speaks of setting: what can be set is the display precision,
    // while this code only says which quantity it belongs to.
    v.Handling(ReadOnly);
}

}  // namespace
}  // namespace process_variable_code_variables

// Entries count from 0. The number in the function name and the argument are written separately,
// so they have to be kept equal by hand; a mismatch would compile and show the wrong number in the
// label.
void Process_Variable_Code_0(VarBuilder& v) { process_variable_code_variables::VariableCode(v, 0); }
void Process_Variable_Code_1(VarBuilder& v) { process_variable_code_variables::VariableCode(v, 1); }
void Process_Variable_Code_2(VarBuilder& v) { process_variable_code_variables::VariableCode(v, 2); }
void Process_Variable_Code_3(VarBuilder& v) { process_variable_code_variables::VariableCode(v, 3); }
void Process_Variable_Code_4(VarBuilder& v) { process_variable_code_variables::VariableCode(v, 4); }
void Process_Variable_Code_5(VarBuilder& v) { process_variable_code_variables::VariableCode(v, 5); }
void Process_Variable_Code_6(VarBuilder& v) { process_variable_code_variables::VariableCode(v, 6); }
void Process_Variable_Code_7(VarBuilder& v) { process_variable_code_variables::VariableCode(v, 7); }
void Process_Variable_Code_8(VarBuilder& v) { process_variable_code_variables::VariableCode(v, 8); }
void Process_Variable_Code_9(VarBuilder& v) { process_variable_code_variables::VariableCode(v, 9); }
// From here on the labels have two digits. Numbers are not padded, so sorting by label text would
// put "Var Code 10" before "Var Code 2".
void Process_Variable_Code_10(VarBuilder& v) { process_variable_code_variables::VariableCode(v, 10); }
void Process_Variable_Code_11(VarBuilder& v) { process_variable_code_variables::VariableCode(v, 11); }
void Process_Variable_Code_12(VarBuilder& v) { process_variable_code_variables::VariableCode(v, 12); }
void Process_Variable_Code_13(VarBuilder& v) { process_variable_code_variables::VariableCode(v, 13); }
void Process_Variable_Code_14(VarBuilder& v) { process_variable_code_variables::VariableCode(v, 14); }
void Process_Variable_Code_15(VarBuilder& v) { process_variable_code_variables::VariableCode(v, 15); }
void Process_Variable_Code_16(VarBuilder& v) { process_variable_code_variables::VariableCode(v, 16); }
void Process_Variable_Code_17(VarBuilder& v) { process_variable_code_variables::VariableCode(v, 17); }
void Process_Variable_Code_18(VarBuilder& v) { process_variable_code_variables::VariableCode(v, 18); }
void Process_Variable_Code_19(VarBuilder& v) { process_variable_code_variables::VariableCode(v, 19); }
// The last of 21 entries, 0 to 20, which is as many as Codes has quantities besides 251. A further
// entry needs its own function here, as nothing loops over the entries.
void Process_Variable_Code_20(VarBuilder& v) { process_variable_code_variables::VariableCode(v, 20); }

}  // namespace qz::component::vars
