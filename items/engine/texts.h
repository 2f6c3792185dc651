// Texts that several builders share: response-code rows, reference messages and source files.
#pragma once
#include <cstdint>
#include <string_view>

#include "frame/constants.h"

namespace qz::component::texts {

// One response code of a command: code, type and multilingual description (help is empty).
struct ResponseCodeRow {
    int32_t code;
    frame::ResponseType type;
    std::u16string_view description;
};

// The response-code rows of the universal commands, by code.
inline constexpr ResponseCodeRow UniversalResponseCodes[] = {
    {0, frame::SUCCESS, u"No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"},
    {2, frame::DATA_ENTRY_ERROR, u"Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu"},
    {5, frame::MISC_ERROR, u"Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku tuusinnsaremasenndesita"},
    {6, frame::MISC_ERROR, u"Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu era-"},
    {7, frame::MODE_ERROR, u"In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"},
    {8, frame::MISC_WARNING, u"Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita"},
    {16, frame::MODE_ERROR, u"Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
};

// The device's own rows of command 3.
inline constexpr ResponseCodeRow Command3Success{0, frame::SUCCESS, u"No specific error|049Keine spezifischen Fehler"};
inline constexpr ResponseCodeRow Command3UpdateFail{8, frame::MISC_WARNING, u"Update fail|049 Update Fehler"};

// Messages of references that cannot be resolved.
inline constexpr std::u16string_view EvaluatesToNothing = u"reference evaluates to Nothing";
inline constexpr std::u16string_view MustEvaluateToVariable = u"reference must evaluate to variable";

// Source files named in messages.
inline constexpr std::u16string_view UniversalLibraryFile = u"00\\\\02\\\\0501\\\\UNIV5.DDL";
inline constexpr std::u16string_view DeviceMainFile = u"5170K_r2.ddl";

// Entry texts that more than one variable carries.
inline constexpr std::u16string_view Special = u"Spcl|fr|Spécial|de|Sonder|kt|supesyaru";

}  // namespace qz::component::texts
