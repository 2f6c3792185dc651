// Builders of the display-precision table's variables: the index over the device-variable codes
// and the twenty-one precisions, one per quantity, that differ in the number of their label only.
#include "items/builders.h"
#include "items/engine/numbered_text.h"

namespace qz::component::vars {
namespace display_precision_variables {
namespace {

constexpr std::u16string_view PrecisionHelp = u"Number of decimal points to be displayed for the value";

// The label of each precision: its number in each of the three sections.
constexpr std::u16string_view PrecisionLabel = u"Precision {N}|de|Genauigkeit {N}|fr|Résolution {N}";

// Precision n: the number of decimal places, 0 to 5, of one quantity's displayed value.
void Precision(VarBuilder& v, int n) {
    v.Classes({CLASS_DEVICE});
    v.Help(PrecisionHelp);
    v.Label(WithNumber(PrecisionLabel, n));
    v.UnsignedType(1);
    v.MinValue(0);
    v.MaxValue(5);
    v.Handling(ReadWrite);
}

}  // namespace
}  // namespace display_precision_variables

// Its values are the element indexes of the information array: the device-variable codes.
void Process_Variable_Code_index(VarBuilder& v) {
    v.Classes({CLASS_LOCAL});
    v.IndexType(u"Process_Variable_Code_infomation");
    v.Handling(ReadOnly);
}

void Precision_0(VarBuilder& v) { display_precision_variables::Precision(v, 0); }
void Precision_1(VarBuilder& v) { display_precision_variables::Precision(v, 1); }
void Precision_2(VarBuilder& v) { display_precision_variables::Precision(v, 2); }
void Precision_3(VarBuilder& v) { display_precision_variables::Precision(v, 3); }
void Precision_4(VarBuilder& v) { display_precision_variables::Precision(v, 4); }
void Precision_5(VarBuilder& v) { display_precision_variables::Precision(v, 5); }
void Precision_6(VarBuilder& v) { display_precision_variables::Precision(v, 6); }
void Precision_7(VarBuilder& v) { display_precision_variables::Precision(v, 7); }
void Precision_8(VarBuilder& v) { display_precision_variables::Precision(v, 8); }
void Precision_9(VarBuilder& v) { display_precision_variables::Precision(v, 9); }
void Precision_10(VarBuilder& v) { display_precision_variables::Precision(v, 10); }
void Precision_11(VarBuilder& v) { display_precision_variables::Precision(v, 11); }
void Precision_12(VarBuilder& v) { display_precision_variables::Precision(v, 12); }
void Precision_13(VarBuilder& v) { display_precision_variables::Precision(v, 13); }
void Precision_14(VarBuilder& v) { display_precision_variables::Precision(v, 14); }
void Precision_15(VarBuilder& v) { display_precision_variables::Precision(v, 15); }
void Precision_16(VarBuilder& v) { display_precision_variables::Precision(v, 16); }
void Precision_17(VarBuilder& v) { display_precision_variables::Precision(v, 17); }
void Precision_18(VarBuilder& v) { display_precision_variables::Precision(v, 18); }
void Precision_19(VarBuilder& v) { display_precision_variables::Precision(v, 19); }
void Precision_20(VarBuilder& v) { display_precision_variables::Precision(v, 20); }

}  // namespace qz::component::vars
