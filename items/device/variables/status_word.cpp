// The form of the device's status words.
#include "items/device/variables/status_word.h"

#include "items/builders.h"
#include "items/engine/numbered_text.h"

namespace qz::component::status_word {

namespace {
// The label and help of every status word; {N} stands for the register number.
constexpr std::u16string_view LabelTemplate = u"Status Word {N}" u"|de|Status Wort {N}" u"|fr|Mot d’état {N}";
constexpr std::u16string_view HelpTemplate = u"Reads Modbus register no. {N}" u"|de|Lese Modbus Register Nr. {N}" u"|fr|Lecture du registre Modbus no. {N}";
}  // namespace

void StatusWord(VarBuilder& v, int modbusRegister, const BitTexts& bits) {
    v.Label(WithNumber(LabelTemplate, modbusRegister));
    v.Help(WithNumber(HelpTemplate, modbusRegister));
    v.Classes({CLASS_INPUT, CLASS_DYNAMIC});
    v.BitEnumType(2, 0x8000);
    for (size_t i = 0; i < bits.size(); ++i) v.Bit(int32_t{1} << i, bits[i]);
    v.Handling(ReadOnly);
}

}  // namespace qz::component::status_word
