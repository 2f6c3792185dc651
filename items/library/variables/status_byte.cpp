// The shared build of the transmitter-specific status bytes.
#include "items/library/variables/status_byte.h"

#include <string>

namespace qz::component::variables {

namespace status_byte {
namespace {

// The label and help of every status byte; {N} stands for the group number.
constexpr std::u16string_view LabelTemplate = u"Status group {N}|fr|Groupe états {N}|de|Zustandsgruppe {N}|kt|sute-tasu guru-pu{N}";
constexpr std::u16string_view HelpTemplate =
    u"Field Device Specific Status Byte {N}- Data that has Field Device status information relating to: failures / warnings / status of process's.|fr|Octet d'état d'instrument {N}- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés.|de|Feldgerätspezifischer Zustand Byte {N}- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand.|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito {N} - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.";

// The template with each {N} replaced by the group number.
std::u16string WithGroupNumber(std::u16string_view text, int groupNumber) {
    constexpr std::u16string_view placeholder = u"{N}";
    const std::u16string number = FromUtf8(std::to_string(groupNumber));
    std::u16string out;
    for (size_t at = 0;;) {
        size_t found = text.find(placeholder, at);
        out += text.substr(at, found - at);
        if (found == std::u16string_view::npos) return out;
        out += number;
        at = found + placeholder.size();
    }
}

}  // namespace
}  // namespace status_byte

void StatusByte(VarBuilder& v, int groupNumber, const StatusBitTexts& bits) {
    v.Help(status_byte::WithGroupNumber(status_byte::HelpTemplate, groupNumber));
    v.Label(status_byte::WithGroupNumber(status_byte::LabelTemplate, groupNumber));
    v.Handling(ReadOnly);
    v.Classes({CLASS_DEVICE, CLASS_DIAGNOSTIC, CLASS_DYNAMIC});
    v.BitEnumType(1, 0x80);
    const StatusInfo hardware = StatusMembers({STATUS_HARDWARE});
    int32_t mask = 0x01;
    for (std::u16string_view text : bits) {
        v.Bit(mask, text, hardware);
        mask <<= 1;
    }
}

}  // namespace qz::component::variables
