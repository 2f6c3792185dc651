// Texts of the HART library that several builders share: response-code descriptions and rows, the
// library files named in messages, and entry texts.
#pragma once
#include <string_view>
#include <vector>

#include "items/engine/source_position.h"
#include "items/engine/texts.h"

namespace qz::component::texts {

// Response-code descriptions, each one multilingual text that every command using it hands over whole.
namespace descriptions {
// Holds the constants from which the command builders put together their response-code lists. A
// description is one string in four languages, a row joins it to a code and a type, and a builder
// names the rows it needs. The numbers are not unique across rows, since the same code means
// different things in different commands, so a row has to be picked by name. UniversalRows is the
// lookup by number, and it searches just the universal table. The last part turns a line and
// column into a position in one of the two library files.
inline constexpr std::u16string_view NoSpecificError =
    u"No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn";
// The English text comes first without a tag, and each further language follows as a tag and its
// text between bars; no text may therefore contain a bar itself. Two rows share this description,
// both under code 2 but with different types.
inline constexpr std::u16string_view InvalidSelection =
    u"Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu";
inline constexpr std::u16string_view TooFewDataBytes =
    u"Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku tuusinnsaremasenndesita";
inline constexpr std::u16string_view FieldDeviceSpecificError =
    u"Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu era-";
inline constexpr std::u16string_view InWriteProtectMode =
    u"In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do";
inline constexpr std::u16string_view UpdateFail =
    u"Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita";
inline constexpr std::u16string_view AccessRestricted =
    u"Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu";
inline constexpr std::u16string_view ValueTooHigh =
    u"Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu";
inline constexpr std::u16string_view ValueTooLow =
    u"Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu";
inline constexpr std::u16string_view SetToNearestValue =
    u"Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf nächstmögl.Wert gesetzt|kt|tikai ataini seltutosimasu";
// In the kt text the word Lower stays in Latin letters between .b. and .e.; the marks belong to
// the text and have to be kept as a pair.
inline constexpr std::u16string_view LowerRangeValueTooHigh =
    u"Lower range value too high|fr|Val basse éch trop haute|de|Meßanfang zu hoch|kt|.b.Lower .e.rennzino ataiga takasugimasu";
inline constexpr std::u16string_view LowerRangeValueTooLow =
    u"Lower range value too low|fr|Val basse éch trop basse|de|Meßanfang zu niedrig|kt|.b.Lower .e.rennzino ataiga hikusugimasu";
inline constexpr std::u16string_view UpperRangeValueTooHigh =
    u"Upper range value too high|fr|Valeur haute éch trop haute|de|Meßende zu hoch|kt|.b.Upper .e.rennzino ataiga takasugimasu";
inline constexpr std::u16string_view UpperRangeValueTooLow =
    u"Upper range value too low|fr|Valeur haute éch trop basse|de|Meßende zu niedrig|kt|.b.Upper .e.rennzino ataiga hikusugimasu";
inline constexpr std::u16string_view RangeValuesOutOfLimits =
    u"Lower range value and upper range value out of limits|fr|Valeurs haute et basse éch hors limites|de|Meßanfang und -ende außerhalb Meßgrenzen|kt|.b.Lower .e.rennzino ataito .b.Upper .e.rennzino ataiga rimiltutowo koeteimasu";
inline constexpr std::u16string_view SpanTooSmall =
    u"Span too small|fr|Etendue de mesure réglée trop petite|de|Meßsp.zu klein|kt|supannwo hirogetekudasai";
inline constexpr std::u16string_view AppliedProcessTooHigh =
    u"Applied process too high|fr|Entrée appliquée trop haute|de|Anwendungsprozeß zu hoch|kt|nyuuryokutiga takasugimasu";
inline constexpr std::u16string_view AppliedProcessTooLow =
    u"Applied process too low|fr|Entrée appliquée trop basse|de|Anwendungsprozeß z.tief|kt|nyuuryokutiga hikusugimasu";
inline constexpr std::u16string_view NotInFixedCurrentMode =
    u"Not in fixed current mode|fr|Pas en mode courant constant|de|Stromausg.ni.auf Festwert|kt|kotei dennryuumo-doni naltuteimasenn";
inline constexpr std::u16string_view NotInAnalogOutputMode =
    u"Not in analog output mode|fr|Pas en mode sortie analogique|de|Analogausgang nicht aktiv|kt|anarogusyuturyokumo-doni naltuteimasenn";
inline constexpr std::u16string_view InMultidropMode =
    u"In multidrop mode|fr|En mode multipoint|de|Multikommunikat.|kt|marutidoroltupu mo-doni naltuteimasu";
inline constexpr std::u16string_view UpdateInProgress =
    u"Update In progress|fr|Mise à jour en cours|de|Aktualis.in Arbeit|kt|altupude-to ziltukoutyuudesu";
inline constexpr std::u16string_view InvalidDeviceVariableCode =
    u"Invalid field device variable code|fr|Mauvais code variable d'instrument|de|Ungült.Code:Feldgeräte Variable|kt|mukouna fwi-rudodebaisuno koumokuko-dodesu";
// Shared by the rows for codes 12 and 28, so a change of wording shows under both.
inline constexpr std::u16string_view InvalidUnit =
    u"Invalid unit|fr|Mauvaise unité|de|Ungült.phys.Einh|kt|mukouna tannidesu";
inline constexpr std::u16string_view InvalidAnalogOutputNumber =
    u"Invalid analog output number code|fr|Mauvais code numéro sortie analogique|de|Ungült.Code:Nummer Analogausgang|kt|mukouna anarogusyuturyoku nannba-ko-dodesu";
}  // namespace descriptions

// Response-code rows of the HART commands, named after their descriptions; a description that
// stands under another code or type has a second, qualified row.
inline constexpr ResponseCodeRow NoSpecificError{0, frame::SUCCESS, descriptions::NoSpecificError};
// This is the row for code 2 in the universal table, so UniversalRows returns the DATA_ENTRY_ERROR
// type for it.
inline constexpr ResponseCodeRow InvalidSelection{2, frame::DATA_ENTRY_ERROR, descriptions::InvalidSelection};
// For the reads that choose an item by its code: same number and text as the row above, but a
// different type.
inline constexpr ResponseCodeRow InvalidSelectionMiscError{2, frame::MISC_ERROR, descriptions::InvalidSelection};
// Codes 3 and 4 are not in the universal table; asking UniversalRows for them throws.
inline constexpr ResponseCodeRow ValueTooHigh{3, frame::DATA_ENTRY_ERROR, descriptions::ValueTooHigh};
inline constexpr ResponseCodeRow ValueTooLow{4, frame::DATA_ENTRY_ERROR, descriptions::ValueTooLow};
inline constexpr ResponseCodeRow TooFewDataBytes{5, frame::MISC_ERROR, descriptions::TooFewDataBytes};
inline constexpr ResponseCodeRow FieldDeviceSpecificError{6, frame::MISC_ERROR, descriptions::FieldDeviceSpecificError};
inline constexpr ResponseCodeRow InWriteProtectMode{7, frame::MODE_ERROR, descriptions::InWriteProtectMode};
// Code 8 has three rows, all of them warnings. This one is in the universal table, so
// UniversalRows gives the text Update fail for 8; the other two have to be named by the builder.
inline constexpr ResponseCodeRow UpdateFail{8, frame::MISC_WARNING, descriptions::UpdateFail};
// A DATA_ENTRY_WARNING, where the two other rows for code 8 are MISC_WARNING.
inline constexpr ResponseCodeRow SetToNearestValue{8, frame::DATA_ENTRY_WARNING, descriptions::SetToNearestValue};
inline constexpr ResponseCodeRow UpdateInProgress{8, frame::MISC_WARNING, descriptions::UpdateInProgress};
// Code 9 has four meanings, depending on the command: a range value, the applied process, or one
// of two missing modes. A list should take just one of them, as the number alone could not tell
// two apart.
inline constexpr ResponseCodeRow LowerRangeValueTooHigh{9, frame::DATA_ENTRY_ERROR, descriptions::LowerRangeValueTooHigh};
inline constexpr ResponseCodeRow AppliedProcessTooHigh{9, frame::PROCESS_ERROR, descriptions::AppliedProcessTooHigh};
inline constexpr ResponseCodeRow NotInFixedCurrentMode{9, frame::MODE_ERROR, descriptions::NotInFixedCurrentMode};
inline constexpr ResponseCodeRow NotInAnalogOutputMode{9, frame::MODE_ERROR, descriptions::NotInAnalogOutputMode};
// Code 10 pairs with code 9: a list with the too high row of the range or of the process has the
// too low row beside it.
inline constexpr ResponseCodeRow LowerRangeValueTooLow{10, frame::DATA_ENTRY_ERROR, descriptions::LowerRangeValueTooLow};
inline constexpr ResponseCodeRow AppliedProcessTooLow{10, frame::PROCESS_ERROR, descriptions::AppliedProcessTooLow};
// Code 11 is a range error in commands 35 and 65, the multidrop mode in the current and output
// commands, and a wrong variable code in command 53.
inline constexpr ResponseCodeRow UpperRangeValueTooHigh{11, frame::DATA_ENTRY_ERROR, descriptions::UpperRangeValueTooHigh};
inline constexpr ResponseCodeRow InMultidropMode{11, frame::MODE_ERROR, descriptions::InMultidropMode};
inline constexpr ResponseCodeRow InvalidDeviceVariableCode{11, frame::DATA_ENTRY_ERROR, descriptions::InvalidDeviceVariableCode};
// Code 12 is likewise either a range value or a unit. Command 65 needs both meanings, which is why
// the unit has a second row under 28.
inline constexpr ResponseCodeRow UpperRangeValueTooLow{12, frame::DATA_ENTRY_ERROR, descriptions::UpperRangeValueTooLow};
inline constexpr ResponseCodeRow InvalidUnit{12, frame::DATA_ENTRY_ERROR, descriptions::InvalidUnit};
// Says that both range values are out of limits, while codes 9 to 12 name the one value at fault.
inline constexpr ResponseCodeRow RangeValuesOutOfLimits{13, frame::DATA_ENTRY_ERROR, descriptions::RangeValuesOutOfLimits};
inline constexpr ResponseCodeRow SpanTooSmall{14, frame::DATA_ENTRY_ERROR, descriptions::SpanTooSmall};
// The output commands 65 to 68 report a wrong output number with this row, while the reads 60, 63
// and 70 use code 2.
inline constexpr ResponseCodeRow InvalidAnalogOutputNumber{15, frame::DATA_ENTRY_ERROR, descriptions::InvalidAnalogOutputNumber};
// Every command list built here contains this row, and so does the universal table.
inline constexpr ResponseCodeRow AccessRestricted{16, frame::MODE_ERROR, descriptions::AccessRestricted};
inline constexpr ResponseCodeRow InvalidUnitCode28{28, frame::DATA_ENTRY_ERROR, descriptions::InvalidUnit};

// The response-code rows of the universal commands, by code.
inline constexpr ResponseCodeRow UniversalResponseCodes[] = {
    NoSpecificError, InvalidSelection, TooFewDataBytes, FieldDeviceSpecificError, InWriteProtectMode, UpdateFail, AccessRestricted,
};

// The device's own rows of command 3.
inline constexpr ResponseCodeRow Command3Success{0, frame::SUCCESS, u"No specific error|049Keine spezifischen Fehler"};
// Same code and type as UpdateFail, but with a text of its own that marks German by 049 instead of
// de and has no French or kt part.
inline constexpr ResponseCodeRow Command3UpdateFail{8, frame::MISC_WARNING, u"Update fail|049 Update Fehler"};

// The universal rows of these codes, in the order given; a code without a row is a fault of the
// definition (invalid argument).
std::vector<ResponseCodeRow> UniversalRows(std::initializer_list<int32_t> codes);

// Library files named in messages.
inline constexpr std::u16string_view UniversalLibraryFile = u"00\\\\02\\\\0501\\\\UNIV5.DDL";
// Each group of four backslashes in the source is two in the string, so the stored path has
// doubled separators; code that compares against it has to use the same form.
inline constexpr std::u16string_view CommonLibraryFile = u"00\\\\03\\\\0701\\\\COMMON7.DDL";

// Entry texts that more than one variable carries.
inline constexpr std::u16string_view Special = u"Spcl|fr|Spécial|de|Sonder|kt|supesyaru";

}  // namespace qz::component::texts

namespace qz::component {

// The HART universal library file, by its library path.
inline SourcePosition UniversalLibraryAt(int line, int column) { return {std::u16string(texts::UniversalLibraryFile), line, column}; }
// The HART common-practice library file, by its library path.
inline SourcePosition CommonLibraryAt(int line, int column) { return {std::u16string(texts::CommonLibraryFile), line, column}; }

}  // namespace qz::component
