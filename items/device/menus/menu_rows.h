// Rows that the device's menus and edit displays share: members of the dynamic variables' collections
// and the range relation of the primary variable.
#pragma once
#include <cstdint>
#include <string_view>

#include "items/device/device_files.h"
#include "items/engine/menu_builder.h"

namespace qz::component {

// dynamic_variables[element].MEMBER, its messages at that line and column of the menu file.
inline ItemRow DynamicMember(int16_t element, std::u16string_view member, MenuQualifiers q, int line, int column) {
    return ElementMemberRow(u"dynamic_variables", element, member, q, MenuFileAt(line, column));
}

// The same as an edit display's item, which carries no qualifiers.
inline ItemRow DynamicMember(int16_t element, std::u16string_view member, int line, int column) {
    return DynamicMember(element, member, MenuQualifiers::None, line, column);
}

// The primary variable's range values, written as one.
inline ItemRow PvRangeRelation() { return RelationItemRow(u"pv_range_wao", ITEM_WRITE_AS_ONE_RELATION); }

}  // namespace qz::component
