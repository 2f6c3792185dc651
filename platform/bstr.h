// Wide (UTF-16) string that may be null; null and empty are distinct values.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qz {

class BStr {
public:
    BStr() = default;  // the null string
    BStr(const char16_t* s) : value_(s ? std::optional<std::u16string>(s) : std::nullopt) {}
    BStr(std::u16string s) : value_(std::move(s)) {}
    BStr(std::u16string_view s) : value_(std::u16string(s)) {}

    static BStr Null() { return BStr(); }
    static BStr Empty() { return BStr(std::u16string()); }
    static BStr FromUtf8(std::string_view utf8);

    bool IsNull() const { return !value_.has_value(); }
    // The text; a null string reads as empty.
    std::u16string_view View() const { return value_ ? std::u16string_view(*value_) : std::u16string_view(); }
    size_t Length() const { return value_ ? value_->size() : 0; }
    std::string Utf8() const;

    // Equality keeps null and empty apart.
    friend bool operator==(const BStr& a, const BStr& b) { return a.value_ == b.value_; }

private:
    std::optional<std::u16string> value_;
};

std::string ToUtf8(std::u16string_view s);
std::u16string FromUtf8(std::string_view s);

}  // namespace qz
