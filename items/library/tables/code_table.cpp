// The code-table build that every code table follows.
#include "items/library/tables/code_table.h"

namespace qz::component::tables {

namespace code_table {
namespace {

// Both builders go through this loop. Values are neither sorted nor checked against the bound, so
// each table must keep its own values distinct and in range.
void Entries(VarBuilder& v, std::span<const CodeEntry> entries) {
    for (const CodeEntry& entry : entries) v.Enum(entry.value, entry.description, entry.help);
}

}  // namespace
}  // namespace code_table

void CodeTable(VarBuilder& v, int32_t upperBound, std::span<const CodeEntry> entries) {
    v.EnumType(upperBound);
    code_table::Entries(v, entries);
    v.Classes({CLASS_LOCAL});
}

void CodeTableWithReserved(VarBuilder& v, std::span<const CodeEntry> entries) {
    // 253 is the highest reserved code; entries passed here must stay below 250 to leave those
    // four codes free.
    v.EnumType(253);
    code_table::Entries(v, entries);
    code_table::Entries(v, ReservedCodes);
    v.Classes({CLASS_LOCAL});
}

}  // namespace qz::component::tables
