// The names of the frame's properties as the host's property bag keys them, generated from
// frame.def: one constant per property (prop::IDDVariable::Value), so a misspelt name fails the
// build instead of reading nothing.
#pragma once
#include <cstdint>
#include <iterator>
#include <string_view>

namespace qz::host {

// Each kind of property names one entry (QZ_NAME); lists and methods name none.
#define QZ_PROP(I, N, T) QZ_NAME(I, N)
#define QZ_OBJ(I, N, J) QZ_NAME(I, N)
#define QZ_GET_OBJ(I, N, J) QZ_NAME(I, N)
#define QZ_IPROP(I, N, T) QZ_NAME(I, N)
#define QZ_IOBJ(I, N, J) QZ_NAME(I, N)
#define QZ_LIST(I, J)
#define QZ_LIST_AT(I, J)
#define QZ_METHOD(I, N, P, A)

namespace detail {
// Every property of every frame interface, in frame.def's order (a name may repeat).
#define QZ_BEGIN(I, iid)
#define QZ_NAME(I, N) #N,
#define QZ_END(I)
inline constexpr std::string_view kFrameProperties[] = {
#include "frame/frame.def"
};
#undef QZ_BEGIN
#undef QZ_NAME
#undef QZ_END

// The key number of a frame property: one more than the first position of its name, so that one
// name gives one number across interfaces; 0 for a name frame.def does not list.
consteval uint16_t FramePropertyKey(std::string_view name) {
    for (size_t i = 0; i < std::size(kFrameProperties); ++i)
        if (kFrameProperties[i] == name) return uint16_t(i + 1);
    return 0;
}
}  // namespace detail

// The key of one property in a host object's bag. Made only while compiling: from a property that
// frame.def lists (a name it does not list fails the build), or by Own for a key of the host's own.
class PropertyName {
public:
    consteval PropertyName(const char* name) : name_(name), key_(detail::FramePropertyKey(name)) {
        if (key_ == 0) throw "no frame interface has a property of this name";
    }
    // A key the host keeps for itself, outside the frame's properties.
    static consteval PropertyName Own(const char* name) { return PropertyName(name, 0); }

    constexpr std::string_view View() const { return name_; }
    // The frame property's number (0 for a key of the host's own).
    constexpr uint16_t Key() const { return key_; }
    constexpr operator std::string_view() const { return name_; }
    // Two frame properties are the same key when their numbers are; a key of the host's own is
    // compared by its text.
    friend constexpr bool operator==(PropertyName a, PropertyName b) {
        return a.key_ == b.key_ && (a.key_ != 0 || a.name_ == b.name_);
    }

private:
    consteval PropertyName(const char* name, int) : name_(name), key_(detail::FramePropertyKey(name)) {}
    std::string_view name_;
    uint16_t key_;
};

// prop::IDDVariable::Value and so on: each interface's properties by name.
namespace prop {
#define QZ_BEGIN(I, iid) struct I {
#define QZ_NAME(I, N) static constexpr PropertyName N{#N};
#define QZ_END(I) };
#include "frame/frame.def"
#undef QZ_BEGIN
#undef QZ_NAME
#undef QZ_END
}  // namespace prop

#undef QZ_PROP
#undef QZ_OBJ
#undef QZ_GET_OBJ
#undef QZ_IPROP
#undef QZ_IOBJ
#undef QZ_LIST
#undef QZ_LIST_AT
#undef QZ_METHOD

}  // namespace qz::host
