// Names and messages of the known result codes.
#include "platform/hresult.h"

#include <cstdio>

namespace qz {

namespace {
// Describes result codes by a linear search through rows generated from QZ_HRESULT_TABLE. The name
// and message lookups share Find and turn its null for an unknown code into an empty view, which
// HResultText takes as the sign to print the number alone.
struct HResultRow {
    HRESULT hr;
    std::string_view name;
    std::string_view message;
};
#define QZ_HRESULT_ROW(name, value, message) {name, #name, message},
constexpr HResultRow kRows[] = {QZ_HRESULT_TABLE(QZ_HRESULT_ROW)};
#undef QZ_HRESULT_ROW

const HResultRow* Find(HRESULT hr) {
    for (const auto& row : kRows)
        if (row.hr == hr) return &row;
    return nullptr;
}
}  // namespace

std::string_view HResultName(HRESULT hr) {
    const HResultRow* row = Find(hr);
    return row ? row->name : std::string_view();
}

std::string_view HResultMessage(HRESULT hr) {
    const HResultRow* row = Find(hr);
    return row ? row->message : std::string_view();
}

std::string HResultHex(HRESULT hr) {
    char number[16];
    // The cast keeps the bit pattern of a negative code, so E_FAIL prints as 0x80004005.
    std::snprintf(number, sizeof number, "0x%08X", uint32_t(hr));
    return number;
}

std::string HResultText(HRESULT hr) {
    std::string_view message = HResultMessage(hr);
    return message.empty() ? HResultHex(hr) : HResultHex(hr) + " (" + std::string(message) + ")";
}

}  // namespace qz
