// What the collection tests share: a collection's expected label and members, the members as the
// frame holds them, and a member looked up as a frame does.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/stand_ins.h"

namespace qz::items_test {

struct MemberRow {
    const char* name;
    const char* variable;
    std::u16string_view description;
};
struct CollectionCase {
    const char16_t* collection;
    std::u16string_view label;
    std::vector<MemberRow> members;
};

// Every member as "NAME -> variable : description"; each member's help is empty and its reference
// names a variable.
inline std::vector<std::string> Members(const nlohmann::json& attributes) {
    std::vector<std::string> out;
    EXPECT_EQ(attributes["Members"]["class"], "DDCollectionMemberList");
    for (const auto& member : attributes["Members"].value("elements", nlohmann::json::array())) {
        EXPECT_EQ(member["Help"], "") << "every member's help is empty";
        EXPECT_EQ(member["Reference"]["Kind"], ITEM_VARIABLE);
        out.push_back(member["Name"].get<std::string>() + " -> " + member["Reference"]["Name"].get<std::string>() +
                      " : " + member["Description"].get<std::string>());
    }
    return out;
}

inline std::vector<std::string> Expected(const std::vector<MemberRow>& rows) {
    std::vector<std::string> out;
    for (const MemberRow& row : rows)
        out.push_back(std::string(row.name) + " -> " + row.variable + " : " + U8(row.description));
    return out;
}

// ResolveCollection, then ResolveMember by name, as a frame does: the variable found, or "none".
inline std::string LookupMember(Host& host, std::u16string_view collection, std::u16string_view member) {
    ComPtr<IDDItemRef> ref = CreateInstance<IDDItemRef>(clsid::DDItemRef);
    Check(ref->Init(BStr(collection), ITEM_COLLECTION));
    ComPtr<IDDCollection> found;
    Check(host.Kernel()->ResolveCollection(ref.get(), found.put()));
    EXPECT_TRUE(found);
    if (!found) return "no collection";
    ComPtr<IDDItem> item;
    Check(host.Kernel()->ResolveMember(found.get(), Variant::Str(BStr(member)), item.put()));
    if (!item) return "none";
    ComPtr<IDDItemRef> memberRef;
    Check(item->get_ItemRef(memberRef.put()));
    BStr name;
    Check(memberRef->get_Name(&name));
    return ToUtf8(name.View());
}

}  // namespace qz::items_test
