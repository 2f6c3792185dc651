// Stand-ins for items that later work builds (code tables, reference arrays, collections), filled
// directly on the reference frame's objects, and small readers of dumped items.
#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/host.h"
#include "host/recorder.h"

namespace qz::items_test {

#include "frame/names.inc"
#include "host/names.inc"

struct TableEntry {
    int32_t value;
    std::u16string description;
    std::u16string help = {};
};

// Fills a code-table variable with enumeration entries and marks it computed.
inline void StandInTable(Host& host, std::u16string_view name, const std::vector<TableEntry>& entries) {
    Entry* entry = host.FindEntry(name, ITEM_VARIABLE);
    ASSERT_NE(entry, nullptr);
    ComPtr<IDDVariable> variable = entry->object.as<IDDVariable>();
    ComPtr<IDDVarType> type;
    Check(variable->get_TypeInfo(type.put()));
    for (const TableEntry& e : entries) {
        ComPtr<IDDEnumEntry> enumEntry = CreateInstance<IDDEnumEntry>(clsid::DDEnumEntry);
        Check(enumEntry->put_Value(e.value));
        Check(enumEntry->put_Description(BStr(e.description)));
        Check(enumEntry->put_Help(BStr(e.help)));
        Check(type->put_EnumEntry(e.value, enumEntry.get()));
    }
    entry->computed = true;
}

// Gives an array elements (index, referenced collection, or item of the kind given) and marks it computed.
inline void StandInArray(Host& host, std::u16string_view name,
                         const std::vector<std::pair<int16_t, std::u16string>>& elements, int32_t kind = ITEM_COLLECTION) {
    Entry* entry = host.FindEntry(name, ITEM_ARRAY);
    ASSERT_NE(entry, nullptr);
    ComPtr<IDDArrayElementList> list = CreateInstance<IDDArrayElementList>(clsid::DDArrayElementList);
    for (const auto& [index, target] : elements) {
        ComPtr<IDDArrayElement> element = CreateInstance<IDDArrayElement>(clsid::DDArrayElement);
        Check(element->put_Index(index));
        ComPtr<IDDItemRef> ref = CreateInstance<IDDItemRef>(clsid::DDItemRef);
        Check(ref->Init(BStr(target), kind));
        Check(element->putref_Reference(ref.get()));
        Check(list->Add(element.get(), 0, 0));
    }
    Check(entry->object.as<IDDArray>()->putref_Elements(list.get()));
    entry->computed = true;
}

struct MemberSpec {
    std::u16string name;
    std::u16string target;
    int32_t kind = ITEM_VARIABLE;
};

// Gives a collection its members and marks it computed.
inline void StandInCollection(Host& host, std::u16string_view name, const std::vector<MemberSpec>& members) {
    Entry* entry = host.FindEntry(name, ITEM_COLLECTION);
    ASSERT_NE(entry, nullptr);
    ComPtr<IDDCollectionMemberList> list = CreateInstance<IDDCollectionMemberList>(clsid::DDCollectionMemberList);
    for (const MemberSpec& m : members) {
        ComPtr<IDDCollectionMember> member = CreateInstance<IDDCollectionMember>(clsid::DDCollectionMember);
        Check(member->put_Name(BStr(m.name)));
        ComPtr<IDDItemRef> ref = CreateInstance<IDDItemRef>(clsid::DDItemRef);
        Check(ref->Init(BStr(m.target), m.kind));
        Check(member->putref_Reference(ref.get()));
        Check(list->Add(member.get()));
    }
    Check(entry->object.as<IDDCollection>()->putref_Members(list.get()));
    entry->computed = true;
}

// A source-position message as the log holds it: the build's source folder with forward slashes,
// then the file and position ("5170Kvar_r2.dd:3195, 28: ...").
inline std::string SourceFolderMessage(std::string_view message) {
    std::string folder;
    for (char ch : std::string(QZ_DEVICE_SOURCE_FOLDER)) folder += (ch == '\\' || ch == '/') ? '/' : ch;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + std::string(message);
}

// Computes an item and answers its attributes.
inline nlohmann::json Build(Host& host, std::u16string_view name) {
    Entry* entry = host.FindEntry(name);
    EXPECT_NE(entry, nullptr) << ToUtf8(name);
    if (!entry) return {};
    host.Compute(*entry);
    return host.Dump(*entry)["attributes"];
}

// The trace of one compute request.
inline std::vector<std::string> Trace(Host& host, std::u16string_view name) {
    Recorder::Get().StartTrace();
    host.Compute(*host.FindEntry(name));
    return Recorder::Get().StopTrace();
}

// The calls of a trace made on frame objects, the objects' creations left out.
inline size_t OwnCalls(const std::vector<std::string>& trace) {
    return size_t(std::count_if(trace.begin(), trace.end(), [](const std::string& l) { return !l.starts_with("new "); }));
}

// The trace lines that start with one of the prefixes.
inline std::vector<std::string> Only(const std::vector<std::string>& trace, std::vector<std::string> prefixes) {
    std::vector<std::string> out;
    for (const std::string& line : trace)
        for (const std::string& p : prefixes)
            if (line.rfind(p, 0) == 0) {
                out.push_back(line);
                break;
            }
    return out;
}

// An indexed property as (index, value) pairs.
inline std::vector<std::pair<int, nlohmann::json>> Indexed(const nlohmann::json& property) {
    std::vector<std::pair<int, nlohmann::json>> out;
    if (property.is_array())
        for (const auto& e : property) out.emplace_back(e["index"].get<int>(), e["value"]);
    return out;
}

// The indexes whose value is True (-1).
inline std::vector<int> TrueMembers(const nlohmann::json& property) {
    std::vector<int> out;
    for (const auto& [index, value] : Indexed(property))
        if (value == -1) out.push_back(index);
    return out;
}

inline std::string U8(std::u16string_view s) { return ToUtf8(s); }

// Sets every class member and both handlings of a variable True, so a build shows what it clears.
inline void PresetAllTrue(Host& host, std::u16string_view name) {
    ComPtr<IDDVariable> variable = host.FindEntry(name, ITEM_VARIABLE)->object.as<IDDVariable>();
    ComPtr<IDDClassSet> set;
    Check(variable->get_ClassSet(set.put()));
    for (int i = 0; i < kClassCount; ++i) Check(set->put_Member(i, VARIANT_TRUE));
    Check(variable->put_Handling(HANDLING_READ, VARIANT_TRUE));
    Check(variable->put_Handling(HANDLING_WRITE, VARIANT_TRUE));
}

// The trace of a variable's classes step: the class set read and all thirteen members cleared,
// then per class, in order, the class set read anew and the member set True.
inline std::vector<std::string> ClassesTrace(const std::vector<int>& members) {
    std::vector<std::string> lines = {"IDDVariable.ClassSet get"};
    for (int i = 0; i < kClassCount; ++i) lines.push_back("IDDClassSet.Member put " + std::to_string(i) + ", 0");
    for (int m : members) {
        lines.push_back("IDDVariable.ClassSet get");
        lines.push_back("IDDClassSet.Member put " + std::to_string(m) + ", -1");
    }
    return lines;
}

}  // namespace qz::items_test
