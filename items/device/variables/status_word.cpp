// The form of the device's status words.
#include "items/device/variables/status_word.h"

#include "items/builders.h"

namespace qz::component::status_word {

void StatusWord(VarBuilder& v, std::u16string_view label, std::u16string_view help, const BitTexts& bits) {
    v.Label(label);
    v.Help(help);
    v.Classes({CLASS_INPUT, CLASS_DYNAMIC});
    v.BitEnumType(2, 0x8000);
    for (size_t i = 0; i < bits.size(); ++i) v.Bit(int32_t{1} << i, bits[i]);
    v.Handling(ReadOnly);
}

}  // namespace qz::component::status_word
