// The transfer-function, alarm-selection and write-protect code tables.
#include "items/builders.h"
#include "items/library/tables/code_table.h"

namespace qz::component::vars {

namespace code_tables {
namespace {

using tables::CodeEntry;

// The value is written in each row because position does not give it: the seventh row, at index 6,
// carries code 230. Codes 231, 232 and 233 are the roots of codes 1, 2 and 3 with the special
// curve added, so a change to the wording of one usually concerns its partner too. In each text
// the English comes first and tagged translations follow. Rows differ in which languages they
// carry; code 230, for one, has English alone.
constexpr CodeEntry TransferFunctions[] = {
    {0, u"Linear|fr|Linéaire|de|Linear|kt|rinia", u"Linear|fr|Linéaire|kt|rinia"},
    {1, u"Sq root|fr|Racine carrée|de|Radiziert|kt|sukuwhea ru-to", u"Square root|fr|Racine carrée|de|Radiziert|kt|sukuwhea ru-to"},
    {2, u"Sq root to 3rd powr|de|Rad:3. Potenz|kt|sukuwhearu-to 3zi kinnzi", u"Square Root to the Third Power|fr|Racine carrée à la puissance 3|de|Radiziert zur dritten Potenz|kt|sukuwhea ru-to 3zi kinnzi"},
    {3, u"Sq root to 5th powr|de|Rad:5. Potenz|kt|sukuwhearu-to 5zi kinnzi", u"Square Root to the Fifth Power|fr|Racine carrée à la puissance 5|de|Radiziert zur fünften Potenz|kt|sukuwhea ru-to 5zi kinnzi"},
    {4, u"Spcl curve|fr|Courbe spéc|de|Sonderkurve|kt|supesyaru ka-bu", u"Special curve|fr|Courbe spéciale|de|Sonderkurve|kt|supesyaru ka-bu"},
    {5, u"Square|fr|Carré|de|Quadrat", u"Square"},
    {230, u"discrete (switch)", u"Discrete (Switch)- binary on/off"},
    {231, u"Sq root+ spcl curve|fr|Rac carrée + cs|de|Radiz.+ Sonderkurve|kt|sukuwhea ru-to + supesyaru ka-bu", u"Square Root Plus Special Curve|fr|Racine carrée plus courbe spéciale|de|Radiziert plus Sonderkurve|kt|sukuwhea ru-to purasu supesyaru ka-bu"},
    {232, u"Sq R to 3rd P+SCurv|fr|R carrée p 3 + cs|de|Rad:3.Pot.+Sonderk.|kt|3zi kinnzi + supesyaru ka-bu", u"Square Root to the Third Power Plus Special Curve|fr|Racine carrée à la puissance 3 plus courbe spéciale|de|Radiziert zur dritten Potenz plus Sonderkurve|kt|sukuwhea ru-to 3zi kinnzi purasu supesyaru ka-bu"},
    {233, u"Sq R to 5th P+SC|fr|R carrée p 5 + cs|de|Rad:5.Pot.+Sondk|kt|5zi kinnzi + supesyaru ka-bu", u"Square Root to the Fifth Power Plus Special Curve|fr|Racine carrée à la puissance 5 plus courbe spéciale|de|Radiziert zur fünften Potenz plus Sonderkurve|kt|sukuwhea ru-to 5zi kinnzi purasu supesyaru ka-bu"},
};

// The gap between 1 and 239 is part of the numbering, so a lookup has to go by value: the third
// row sits at index 2 but means code 239.
constexpr CodeEntry AlarmSelections[] = {
    {0, u"Hi|fr|Haut|de|Hoch", u"High|fr|Haut|de|Hoch|kt|hai"},
    {1, u"Lo|fr|Bas|de|Tief", u"Low|fr|Bas|de|Tief|kt|ro-"},
    {239, u"Hold last out valu|fr|Figer der val sortie|de|L.Wert Ausg.geh.|kt|saisinn ho-rudoti", u"Hold Last Output Value|fr|Conserver la dernière valeur de sortie|de|Letzt.Wert Ausg.gehalt|kt|saigono syuturyokutiwo ho-rudo"},
};

// Zero means writable and 1 means protected, but these are not the only values the finished
// variable lists. The reserved codes are non-zero as well, so a test for protection should compare
// with 1: 251, None, would otherwise pass as protected.
constexpr CodeEntry WriteProtectCodes[] = {
    {0, u"No|fr|Non|de|Nein|kt|.b.No.e.", u"Not Write Protected|fr|Non protégé en écriture|de|Nicht schreibgesch.|kt|kakikomikinnsini naltuteimasenn"},
    {1, u"Yes|fr|Oui|de|Ja|kt|.b.Yes.e.", u"Write Protected|fr|Protégé en écriture|de|Schreibgeschützt|kt|kakikomikinnsi desu"},
};

}  // namespace
}  // namespace code_tables

// Ten rows of its own plus the four reserved ones make 14 entries; the highest own code, 233,
// stays clear of 250.
void transfer_function_code(VarBuilder& v) { tables::CodeTableWithReserved(v, code_tables::TransferFunctions); }

// The span takes its length from the array, so a new row needs no count changed here. With the
// reserved codes the list has seven entries.
void alarm_selection_code(VarBuilder& v) { tables::CodeTableWithReserved(v, code_tables::AlarmSelections); }

void write_protect_code(VarBuilder& v) { tables::CodeTableWithReserved(v, code_tables::WriteProtectCodes); }

}  // namespace qz::component::vars
