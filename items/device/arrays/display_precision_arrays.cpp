// Builders of the two arrays of the display-precision table: the same element indexes (the
// device-variable codes), leading to each row's process-variable code and to its precision.
#include "items/builders.h"
#include "items/engine/numbered_text.h"

namespace qz::component::arrays {
namespace display_precision_arrays {
namespace {

// The device-variable code of each row of the table, in row order.
constexpr int16_t RowCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 46, 47, 48, 49, 50, 51, 52, 53, 55, 62, 63, 64, 69};

// One element per row: the row's code as index, the variable named with the row's number.
void Rows(ArrayBuilder& a, std::u16string_view variable) {
    a.NewElements();
    int row = 0;
    for (int16_t code : RowCodes) a.Element(code, WithNumber(variable, row++), ITEM_VARIABLE, u"");
}

}  // namespace
}  // namespace display_precision_arrays

void Process_Variable_Code_infomation(ArrayBuilder& a) { display_precision_arrays::Rows(a, u"Process_Variable_Code_{N}"); }

void Precision_information(ArrayBuilder& a) { display_precision_arrays::Rows(a, u"Precision_{N}"); }

}  // namespace qz::component::arrays
