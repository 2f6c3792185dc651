// The universal response-code rows by code.
#include "items/library/library_texts.h"

#include "platform/error.h"

namespace qz::component::texts {

std::vector<ResponseCodeRow> UniversalRows(std::initializer_list<int32_t> codes) {
    std::vector<ResponseCodeRow> rows;
    for (int32_t code : codes) {
        const ResponseCodeRow* found = nullptr;
        for (const ResponseCodeRow& row : UniversalResponseCodes)
            if (row.code == code) found = &row;
        if (!found) Throw(E_INVALIDARG);  // a code without a row is a fault of the definition
        rows.push_back(*found);
    }
    return rows;
}

}  // namespace qz::component::texts
