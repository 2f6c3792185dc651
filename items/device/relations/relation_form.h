// What the device's relations share: the file that their messages cite, and the members of the
// collections that the dynamic variables stand for.
#pragma once
#include <string_view>

#include "items/builders.h"
#include "items/device/device_files.h"

namespace qz::component::relation_form {

// The device's file of relations, as messages name it.

// dynamic_variables[index].MEMBER, resolved while the relation is built; its messages cite line and
// column of the relation file.
inline RelationEntry Dynamic(int16_t index, std::u16string_view member, int line, int column) {
    return RelatedArrayMember(u"dynamic_variables", index, member, RelationFileAt(line, column));
}

}  // namespace qz::component::relation_form
