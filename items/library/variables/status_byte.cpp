// The shared build of the transmitter-specific status bytes.
#include "items/library/variables/status_byte.h"

#include "items/engine/numbered_text.h"

namespace qz::component::variables {

namespace status_byte {
namespace {

// The label and help of every status byte; {N} stands for the group number.
constexpr std::u16string_view LabelTemplate = u"Status group {N}|fr|Groupe états {N}|de|Zustandsgruppe {N}|kt|sute-tasu guru-pu{N}";
// {N} occurs once in each of the four language texts, so the number has to go in at every
// occurrence and not just at the first.
constexpr std::u16string_view HelpTemplate =
    u"Field Device Specific Status Byte {N}- Data that has Field Device status information relating to: failures / warnings / status of process's.|fr|Octet d'état d'instrument {N}- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés.|de|Feldgerätspezifischer Zustand Byte {N}- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand.|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito {N} - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.";

}  // namespace
}  // namespace status_byte

void StatusByte(VarBuilder& v, int groupNumber, const StatusBitTexts& bits) {
    v.Help(WithNumber(status_byte::HelpTemplate, groupNumber));
    v.Label(WithNumber(status_byte::LabelTemplate, groupNumber));
    v.Handling(ReadOnly);
    v.Classes({CLASS_DEVICE, CLASS_DIAGNOSTIC, CLASS_DYNAMIC});
    // One byte, with 0x80 as its highest bit. This matches the eight entries of StatusBitTexts; a
    // longer list would need a wider type as well.
    v.BitEnumType(1, 0x80);
    // Built once and given to all eight bits, including those whose text says they are undefined.
    const StatusInfo hardware = StatusMembers({STATUS_HARDWARE});
    // The mask follows the position in the list: the first text gets 0x01, the fourth 0x08 and the
    // eighth 0x80. The last shift leaves 0x100, which is not used.
    int32_t mask = 0x01;
    for (std::u16string_view text : bits) {
        v.Bit(mask, text, hardware);
        mask <<= 1;
    }
}

}  // namespace qz::component::variables
