// The kernel's trail of how array elements were selected, and the reasons it gives for nothing.
#include "host/selection_trail.h"

#include <utility>

#include "frame/constants.h"
#include "platform/bstr.h"

namespace qz::host {

// Remembers the kernel's recent look-ups so that a failed one can be explained. A variable
// resolved after its array waits as the selector until the next element look-up takes it, and that
// look-up's outcome is then recorded. While an array is computed, the outcome is also filed under
// that array and position, and later messages about the element there quote it. The choice of the
// element found last is passed on to the member look-up that follows.
void SelectionTrail::Resolved(int32_t kind, std::u16string_view name) {
    if (kind == frame::ITEM_VARIABLE) selector_ = name;
    if (kind == frame::ITEM_ARRAY) selector_.reset();
    lastChosen_.clear();
}

std::optional<std::u16string_view> SelectionTrail::TakeSelector() { return std::exchange(selector_, std::nullopt); }

std::string SelectionTrail::NameOf(const Lookup& lookup) { return lookup.array ? ToUtf8(lookup.arrayName) : std::string("the array"); }

void SelectionTrail::ElementFound(const Lookup& lookup, size_t position, const Slot& slot) {
    lastNotFound_.clear();
    // The note is filed under the array being computed, whereas the line after reads the notes of
    // the array looked in.
    if (lookup.selector) Note(slot, ToUtf8(*lookup.selector) + " holds " + lookup.index);
    std::string how = HowChosen(lookup.array, position);
    lastChosen_ = how.empty() ? std::string() : "element " + lookup.index + " of " + NameOf(lookup) + how;
}

void SelectionTrail::ElementSelectsNone(const Lookup& lookup, size_t position, const Slot& slot) {
    NotFound(slot, "element " + lookup.index + " of " + NameOf(lookup) + " selects none" + HowChosen(lookup.array, position));
}

void SelectionTrail::NoElement(const Lookup& lookup, const Slot& slot) {
    // Without a selector the index is a constant, so the message names only the array and the
    // index.
    if (!lookup.selector) NotFound(slot, NameOf(lookup) + " has no element " + lookup.index);
    else if (lookup.indexEmpty) NotFound(slot, ToUtf8(*lookup.selector) + " holds no value");
    else NotFound(slot, ToUtf8(*lookup.selector) + " holds " + lookup.index + ", which selects none of " + NameOf(lookup));
}

std::string SelectionTrail::TakeChosen() {
    lastNotFound_.clear();
    return std::exchange(lastChosen_, {});
}

void SelectionTrail::NoMember(const std::string& collection, const std::string& member, const std::string& chosen) {
    lastNotFound_ = collection + " has no member " + member + (chosen.empty() ? "" : " (" + chosen + ")");
}

std::string SelectionTrail::HowChosen(const Entry* array, size_t position) const {
    // Looked up with find, as indexing would add empty notes just by asking.
    auto it = selections_.find(array);
    if (it == selections_.end()) return {};
    auto how = it->second.find(position);
    return how == it->second.end() ? std::string() : ", as " + how->second;
}

void SelectionTrail::Note(const Slot& slot, std::string how) {
    if (slot.array) selections_[slot.array][slot.position] = std::move(how);
}

void SelectionTrail::NotFound(const Slot& slot, std::string reason) {
    // Must come first: it takes a copy, and the next line moves the text away.
    Note(slot, reason);
    lastNotFound_ = std::move(reason);
    lastChosen_.clear();
}

}  // namespace qz::host
