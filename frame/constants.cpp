// Names of the item kinds.
#include "frame/constants.h"

namespace qz::frame {

// The names are indexed by kind: the kinds are listed in the order of their numbers.
constexpr bool KindsInOrder() {
    int32_t position = 0;
    bool inOrder = true;
#define QZ_KIND(Kind, ...) inOrder = inOrder && Kind == position++;
#include "frame/kinds.def"
#undef QZ_KIND
    return inOrder;
}
static_assert(KindsInOrder());

const char* ItemKindName(int32_t kind) {
    static constexpr const char* kNames[] = {
#define QZ_KIND(Kind, Value, Name, ...) #Name,
#include "frame/kinds.def"
#undef QZ_KIND
    };
    return kind >= 0 && kind < kItemKindCount ? kNames[kind] : "unknown";
}

}  // namespace qz::frame
