// Builder of the unit of the board and meter temperatures: read only, its four temperature units'
// texts copied from the engineering-unit table at each build.
#include <cstdint>

#include "items/builders.h"
#include "items/device/variables/process_variable_texts.h"

namespace qz::component::vars {

void board_temp_units(VarBuilder& v) {
    v.Help(family_texts::UnitHelp);
    v.Classes({CLASS_CORRECTION});
    v.Label(u"Temp unit|fr|Unité temp|de|Einh.Temperatur|kt|onndo tanni");
    v.EnumType(35);
    for (int32_t code : {32, 33, 34, 35}) v.BorrowedEnum(u"units_code", code);
    v.Handling(ReadOnly);
}

}  // namespace qz::component::vars
