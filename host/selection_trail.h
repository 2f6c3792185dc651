// The kernel's trail of how array elements were selected, so that a reference that selects none can
// say why ("element 1 of dynamic_variables selects none, as primary_variable_code holds no value").
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qz::host {

struct Entry;

// No frame call says which variable chose an element: the trail infers it from the order of the
// kernel's calls. A component reads an element through an index variable by resolving the array,
// then the variable (to read its value), then the element. So the variable resolved last, with no
// array resolved after it, is taken as the one whose value is the index of the next element looked
// for; that look-up uses it up, and with none the index counts as a constant. An index read any
// other way (a method's local, or a variable a method run reads through its method context) is not
// seen, and the element counts as chosen by a constant.
//
// While an array is computed, how each element it appends was chosen is noted under the array and
// the position the element takes (the array's element count at the look-up: a builder appends each
// element after looking it up). A later look-up that finds that element without a reference says
// so, and a member looked up next in an element that was found is told how the element was chosen.
// An array's notes start afresh each time it is computed.
//
// Arrays are told by their entries (identity only) and named by the caller; a selecting variable's
// name is kept as a view of its entry's name, which lives as long as the host.
class SelectionTrail {
public:
    // Where an element looked up now would go: the array being computed (null: no array is) and
    // its element count.
    struct Slot {
        const Entry* array = nullptr;
        size_t position = 0;
    };
    // One element look-up: the array looked in (null: no registered item) and its entry's name, the
    // index as shown and whether it holds a value, and the variable that chose it (none: a constant).
    struct Lookup {
        const Entry* array = nullptr;
        std::u16string_view arrayName;
        std::string index;
        bool indexEmpty = false;
        std::optional<std::u16string_view> selector;
    };

    // A kernel look-up found the item of this kind and name: a variable may select the next element,
    // an array starts a new element look-up; the element found before no longer leads a member
    // look-up.
    void Resolved(int32_t kind, std::u16string_view name);
    // An element look-up starts: the variable that chose its index, which it uses up.
    std::optional<std::u16string_view> TakeSelector();
    // The element at `position` of the array was found, with an item / without a reference; or the
    // array has no element of that index. `slot` is taken just before each.
    void ElementFound(const Lookup& lookup, size_t position, const Slot& slot);
    void ElementSelectsNone(const Lookup& lookup, size_t position, const Slot& slot);
    void NoElement(const Lookup& lookup, const Slot& slot);
    // A member look-up starts: how the element it looks in was chosen (empty: not through a
    // variable), which it uses up; the last reason for nothing is forgotten.
    std::string TakeChosen();
    // The collection (as named) has no member `member`; `chosen` as TakeChosen gave it.
    void NoMember(const std::string& collection, const std::string& member, const std::string& chosen);
    // The item starts being computed: an array's notes start afresh.
    void Computing(const Entry& entry) { selections_.erase(&entry); }

    // Why the last element or member looked for was not found; empty when it was found or the
    // trail cannot tell.
    const std::string& LastNotFound() const { return lastNotFound_; }

private:
    // The array's name in messages.
    static std::string NameOf(const Lookup& lookup);
    // How the element at the position was chosen when its array was built: ", as ..." or empty.
    std::string HowChosen(const Entry* array, size_t position) const;
    // Notes how the element looked up now was chosen, when an array is being computed.
    void Note(const Slot& slot, std::string how);
    // Notes why the look-up found nothing (also as the element's choice while an array is computed).
    void NotFound(const Slot& slot, std::string reason);

    // The variable resolved since the last array (none: a constant index).
    std::optional<std::u16string_view> selector_;
    // By array and element position: "primary_variable_code holds 0", or why the element selects none.
    std::map<const Entry*, std::map<size_t, std::string>> selections_;
    // How the element found last was chosen, for a member looked up in it next (empty: not through
    // a variable).
    std::string lastChosen_;
    std::string lastNotFound_;
};

}  // namespace qz::host
