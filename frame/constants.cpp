// Names of the item kinds.
#include "frame/constants.h"

namespace qz::frame {

const char* ItemKindName(int32_t kind) {
    static constexpr const char* kNames[] = {"variable", "command", "menu", "edit_display", "method",
                                             "refresh_relation", "unit_relation", "write_as_one_relation",
                                             "array", "collection"};
    return kind >= 0 && kind < kItemKindCount ? kNames[kind] : "unknown";
}

}  // namespace qz::frame
