// The code-table variables: enumerations held by the host, one entry per code, built alike.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "items/library/library_texts.h"
#include "items/engine/var_builder.h"

namespace qz::component::tables {

// One code of a table: its value, description and help (empty where the code has none).
struct CodeEntry {
    int32_t value;
    std::u16string_view description;
    std::u16string_view help = u"";
};

// The four reserved codes that end most tables, with empty helps.
inline constexpr std::u16string_view NotUsed = u"Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai";
inline constexpr std::u16string_view None = u"None|fr|Néant|de|Kein|kt|nasi";
inline constexpr std::u16string_view Unknown = u"Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn";
using texts::Special;
inline constexpr CodeEntry ReservedCodes[] = {{250, NotUsed}, {251, None}, {252, Unknown}, {253, Special}};

// Builds a code table: type enumerated of one byte with the upper bound, every entry in the
// order given (each stored under its value), then the class set CLASS_LOCAL alone.
void CodeTable(VarBuilder& v, int32_t upperBound, std::span<const CodeEntry> entries);

// As above, with the reserved codes 250 to 253 stored after the entries.
void CodeTableWithReserved(VarBuilder& v, std::span<const CodeEntry> entries);

}  // namespace qz::component::tables
