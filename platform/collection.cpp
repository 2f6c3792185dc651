// The keyed collection object.
#include "platform/collection.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace qz {

namespace {
// Keeps variants in insertion order in one vector, each with an optional key whose ASCII letters
// are folded to lower case. Reading and removing resolve their index through At, which throws when
// nothing matches, and Guard turns that into a failing result.
std::u16string Fold(std::u16string_view s) {
    std::u16string r(s);
    for (auto& c : r)
        if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
    return r;
}

class Collection final : public Implements<Collection, ICollection> {
public:
    static constexpr const char* kClassName = "Collection";

    HRESULT GetTypeInfoCount(uint32_t* count) override { if (count) *count = 0; return S_OK; }
    HRESULT Add(const Variant& item, const BStr& key) override {
        return Guard([&] {
            std::u16string folded = Fold(key.View());
            // A null key skips this check, so unkeyed items may repeat; an empty key is a real key
            // and fits only once.
            if (!key.IsNull() && Find(folded) != items_.end()) Throw(E_INVALIDARG, u"Collection", u"key is already associated with an element");
            items_.push_back({item, key.IsNull() ? std::nullopt : std::optional(folded)});
        });
    }
    HRESULT Item(const Variant& index, Variant* out) override {
        if (!out) return E_POINTER;
        return Guard([&] { *out = At(index)->value; });
    }
    HRESULT Count(int32_t* out) override {
        if (!out) return E_POINTER;
        *out = int32_t(items_.size());
        return S_OK;
    }
    HRESULT Remove(const Variant& index) override {
        // At throws rather than hand end() to erase; later items move down one position.
        return Guard([&] { items_.erase(At(index)); });
    }

private:
    struct Entry {
        Variant value;
        std::optional<std::u16string> key;
    };
    std::vector<Entry>::iterator Find(const std::u16string& folded) {
        // An entry without a key holds nullopt, which equals no string, not even an empty one.
        return std::find_if(items_.begin(), items_.end(), [&](const Entry& e) { return e.key == folded; });
    }
    std::vector<Entry>::iterator At(const Variant& index) {
        if (index.ValueType() == VT_BSTR) {
            auto it = Find(Fold(index.GetStr().View()));
            if (it == items_.end()) Throw(CTL_E_SUBSCRIPTOUTOFRANGE, u"Collection");
            return it;
        }
        int32_t i = index.ToI4();
        // Zero would pass the second test, so the first must refuse it; with 3 items, index 3
        // gives begin() + 2.
        if (i < 1 || size_t(i) > items_.size()) Throw(CTL_E_SUBSCRIPTOUTOFRANGE, u"Collection");
        return items_.begin() + (i - 1);
    }
    std::vector<Entry> items_;
};
}  // namespace

ComPtr<ICollection> NewCollection() { return Collection::Make(); }

}  // namespace qz
