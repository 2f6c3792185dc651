// Tests of embedded resources: the blob format, string tables, icon groups, version blocks and reading a library file.
#include "platform/resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/error.h"

namespace qz {
namespace resources_test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// ---- helpers that write the documented layouts by hand, independently of the code under test ----

void Put16(Bytes& b, uint32_t v) {
    // The casts keep the low 16 bits and drop the rest, so a wider value is cut without notice.
    // Low byte first, as in all the layouts built here.
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void Put64(Bytes& b, uint64_t v) {
    for (int i = 0; i < 8; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
// Overwrites bytes already in the buffer and never grows it. There is no bounds check, so the
// caller must make sure that at + 1 is a valid index; the same holds for Set32 (at + 3) and Set64
// (at + 7).
void Set16(Bytes& b, size_t at, uint32_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
void Set32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}
void Set64(Bytes& b, size_t at, uint64_t v) {
    for (int i = 0; i < 8; ++i) b[at + i] = uint8_t(v >> (8 * i));
}
uint32_t Get16(std::span<const uint8_t> b, size_t at) { return uint32_t(b[at] | b[at + 1] << 8); }
// Each byte is widened to uint32_t before the shift. A byte of 0x80 or more shifted left by 24 as
// a plain int would run into the sign bit.
uint32_t Get32(std::span<const uint8_t> b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
void PutText(Bytes& b, std::u16string_view s) {
    for (char16_t c : s) Put16(b, c);
}
Bytes Utf16Bytes(std::u16string_view s) {
    Bytes b;
    PutText(b, s);
    return b;
}
// Position of `needle` in `hay`, or npos.
size_t Search(std::span<const uint8_t> hay, const Bytes& needle) {
    // Compares bytes, not UTF-16 units, and stops at the first match. Callers use the position for
    // reading fields before and after the match, so they first assert that it isn't npos.
    auto it = std::search(hay.begin(), hay.end(), needle.begin(), needle.end());
    return it == hay.end() ? std::string::npos : size_t(it - hay.begin());
}

// The error number a call raises: S_OK when it raises nothing; any other exception fails the test.
HRESULT ErrorOf(const std::function<void()>& f) {
    try {
        f();
        return S_OK;
    } catch (const ComError& e) {
        // A non-fatal check, so the error number still reaches the caller and both problems show
        // up in one run.
        EXPECT_FALSE(e.Info().description.empty()) << "an error carries a description";
        return e.Number();
    }
}

// A string-table block (16 counted strings) written by hand.
Bytes StringBlock(const std::vector<std::pair<int, std::u16string>>& strings) {
    // Slots that aren't named in the argument stay empty and are written as a bare zero count. An
    // index outside 0 to 15 would write past the array.
    std::array<std::u16string, 16> all;
    for (const auto& [index, text] : strings) all[size_t(index)] = text;
    Bytes b;
    for (const auto& s : all) {
        // The count is in UTF-16 code units and no terminator follows. With "WLNHART" in slot 8
        // the block is 16 counts of 2 bytes plus 7 units of 2 bytes, 46 bytes.
        Put16(b, uint32_t(s.size()));
        PutText(b, s);
    }
    return b;
}

// One directory entry as the group declares it. The size and id are claims about an RT_ICON
// resource stored elsewhere in the blob, so a test can make them disagree with what is really
// there.
struct GroupImage {
    uint8_t width, height;
    uint32_t size;
    uint16_t id;
};
// An icon group directory written by hand: 6-byte header, then 14-byte entries.
Bytes IconGroup(const std::vector<GroupImage>& images, uint16_t declaredCount) {
    Bytes b;
    Put16(b, 0);
    Put16(b, 1);
    // The count is passed apart from the list, so that a directory can promise more entries than
    // it holds.
    Put16(b, declaredCount);
    for (const auto& i : images) {
        b.push_back(i.width);
        b.push_back(i.height);
        // Colour count 16 and a reserved zero, followed by one plane and 4 bits per pixel, the
        // values for a 16-colour icon.
        b.push_back(16);
        b.push_back(0);
        Put16(b, 1);
        Put16(b, 4);
        Put32(b, i.size);
        // The entry ends with a 2-byte resource id. In an icon file this place holds a 4-byte
        // offset to the image, which is why entries are 14 bytes here and 16 in the file that
        // LoadIconFile builds.
        Put16(b, i.id);
    }
    return b;
}
// Fills a buffer with bytes that step by 7 modulo 256. With different seeds, two images differ
// from their first byte, so a mixed-up or shifted image shows in a comparison.
Bytes Pattern(size_t size, uint8_t seed) {
    Bytes b(size);
    for (size_t i = 0; i < size; ++i) b[i] = uint8_t(seed + i * 7);
    return b;
}

// ---- the blob format ----

// One entry of type "ABC", name 5, language 1033, data "xyz", written by hand from the format.
Bytes HandMadeBlob() {
    // The resulting offsets, which the damage cases below rely on: header 0 to 15, the single
    // 20-byte directory entry 16 to 35, the counted string at 36 (2 + 6 bytes), the data at 44,
    // and the end at 47. Changing the sample means changing those cases too.
    Bytes b = {'Q', 'Z', 'R', 'S'};
    Put16(b, 1);   // format version
    Put16(b, 1);   // one entry
    Put32(b, 0);   // size, set below
    Put32(b, 0);   // reserved
    // The top bit marks the field as an offset to a counted string. Without it the field is the
    // integer id itself, as with the name in the next field.
    Put32(b, 0x80000000u | 36);  // type: the string at 36
    Put32(b, 5);                 // name 5
    Put16(b, 1033);
    Put16(b, 0);
    Put32(b, 44);  // data offset
    Put32(b, 3);   // data size
    Put16(b, 3);   // at 36: "ABC"
    PutText(b, u"ABC");
    b.insert(b.end(), {'x', 'y', 'z'});  // at 44
    // The total can be filled in once everything is appended; here it is 47.
    Set32(b, 8, uint32_t(b.size()));
    return b;
}

// Checks the reader against bytes that BuildResourceBlob had no part in, so a mistake shared by
// writer and reader can't hide.
TEST(ResourceBlob, ReadsTheDocumentedLayout) {
    Bytes blob = HandMadeBlob();
    ResourceSet set{std::span<const uint8_t>(blob)};
    ASSERT_EQ(set.Entries().size(), 1u);
    EXPECT_EQ(set.Entries()[0].type, ResourceId(u"ABC"));
    EXPECT_EQ(set.Entries()[0].name, ResourceId(5));
    EXPECT_EQ(set.Entries()[0].language, 1033);
    auto data = set.Find(u"ABC", 5);
    ASSERT_TRUE(data);
    // The result is a span, which has no equality operator, so its bytes are copied into a vector
    // for the comparison.
    EXPECT_EQ(Bytes(data->begin(), data->end()), (Bytes{'x', 'y', 'z'}));
}

TEST(ResourceBlob, WriterFollowsTheDocumentedLayout) {
    Bytes blob = BuildResourceBlob({{u"ABC", 5, 1033, {'x', 'y', 'z'}}, {RT_ICON, 1, 0, {}}});
    // A 16-byte header and two 20-byte entries make 56. The assertion stops the test before the
    // fixed-offset reads below could leave the buffer; the last of them takes bytes 52 to 55.
    ASSERT_GE(blob.size(), 56u);
    EXPECT_EQ(Bytes(blob.begin(), blob.begin() + 4), (Bytes{'Q', 'Z', 'R', 'S'}));
    EXPECT_EQ(Get16(blob, 4), 1u);
    EXPECT_EQ(Get16(blob, 6), 2u);
    EXPECT_EQ(Get32(blob, 8), blob.size());
    EXPECT_EQ(Get32(blob, 12), 0u);
    // First entry: type a string, name 5, language 1033, data "xyz" at a 4-byte boundary.
    uint32_t typeField = Get32(blob, 16);
    ASSERT_TRUE(typeField & 0x80000000u);
    // Clearing the marker bit leaves the offset of the string. Where the writer puts strings and
    // data is not fixed by this test, so both offsets are read from the entry instead of being
    // assumed.
    uint32_t nameAt = typeField & 0x7FFFFFFFu;
    EXPECT_EQ(Get16(blob, nameAt), 3u);
    // Skips the 2-byte count; three code units take the 6 bytes from nameAt + 2 up to nameAt + 8.
    EXPECT_EQ(Bytes(blob.begin() + nameAt + 2, blob.begin() + nameAt + 8), Utf16Bytes(u"ABC"));
    EXPECT_EQ(Get32(blob, 20), 5u);
    EXPECT_EQ(Get16(blob, 24), 1033u);
    uint32_t dataAt = Get32(blob, 28);
    EXPECT_EQ(dataAt % 4, 0u);
    EXPECT_EQ(Get32(blob, 32), 3u);
    EXPECT_EQ(Bytes(blob.begin() + dataAt, blob.begin() + dataAt + 3), (Bytes{'x', 'y', 'z'}));
    // Second entry: type 3, name 1, neutral, empty.
    EXPECT_EQ(Get32(blob, 36), 3u);
    EXPECT_EQ(Get32(blob, 40), 1u);
    EXPECT_EQ(Get16(blob, 44), 0u);
    EXPECT_EQ(Get32(blob, 52), 0u);
}

// Each resource carries one distinct non-zero byte, so the byte found tells exactly which entry
// was chosen. The set mixes integer and string ids that look alike, and holds one type and name in
// two languages.
TEST(ResourceBlob, FindsByTypeNameAndLanguage) {
    Bytes blob = BuildResourceBlob({
        {RT_ICON, 1, 1033, {1}},
        {u"3", 1, 1033, {2}},
        {RT_ICON, u"1", 1033, {3}},
        {u"TYPELIB", 1, 0, {4}},
        {u"TYPELIB", 1, 1031, {5}},
    });
    ResourceSet set{std::span<const uint8_t>(blob)};
    struct Case {
        const char* what;
        ResourceType type;
        ResourceName name;
        std::optional<uint16_t> language;
        int expected;  // the single data byte, 0 for nothing
    };
    // An absent language gives nothing rather than falling back to a neutral or other entry:
    // TYPELIB exists in 0 and 1031, and asking for 1033 must fail. Without a language, the entry
    // listed first wins, which here is the neutral one with byte 4.
    const Case cases[] = {
        {"integer type and name", RT_ICON, 1, std::nullopt, 1},
        {"string type \"3\" is not type 3", u"3", 1, std::nullopt, 2},
        {"string name \"1\" is not name 1", RT_ICON, u"1", std::nullopt, 3},
        {"any language: the first in order", u"TYPELIB", 1, std::nullopt, 4},
        {"neutral language", u"TYPELIB", 1, uint16_t(0), 4},
        {"other language", u"TYPELIB", 1, uint16_t(1031), 5},
        {"absent language", u"TYPELIB", 1, uint16_t(1033), 0},
        {"absent name", RT_ICON, 2, std::nullopt, 0},
        {"absent type", RT_VERSION, 1, std::nullopt, 0},
        {"names compare exactly", u"typelib", 1, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Two different overloads are under test: one matches the language exactly, the other
        // ignores it.
        auto data = c.language ? set.Find(c.type, c.name, *c.language) : set.Find(c.type, c.name);
        if (c.expected == 0) {
            EXPECT_FALSE(data);
        } else {
            ASSERT_TRUE(data);
            ASSERT_EQ(data->size(), 1u);
            EXPECT_EQ((*data)[0], c.expected);
        }
    }
}

// A default-constructed set has no blob behind it. Each query must report absence through an empty
// result and not through an exception.
TEST(ResourceBlob, EmptySetFindsNothing) {
    ResourceSet set;
    EXPECT_TRUE(set.Entries().empty());
    EXPECT_FALSE(set.Find(RT_ICON, 1));
    EXPECT_FALSE(set.LoadString(1000));
    EXPECT_FALSE(set.LoadIconFile(100));
    EXPECT_FALSE(set.QueryVersionString(u"ProductName"));
}

TEST(ResourceBlob, OwningSetKeepsItsBytes) {
    ResourceSet copy;
    {
        // The first set is destroyed at the end of this inner scope. The copy must then still
        // reach the bytes, since Find hands out a view and not a copy of the data.
        ResourceSet set = ResourceSet::FromBytes(BuildResourceBlob({{RT_ICON, 1, 0, {9, 8, 7}}}));
        copy = set;
    }
    auto data = copy.Find(RT_ICON, 1);
    ASSERT_TRUE(data);
    EXPECT_EQ(Bytes(data->begin(), data->end()), (Bytes{9, 8, 7}));
}

TEST(ResourceBlob, InvalidIdsAndDuplicatesAreRejected) {
    // Ids are checked when they are constructed, before any lookup or blob is involved.
    EXPECT_EQ(ErrorOf([] { ResourceId id(-1); }), E_INVALIDARG);
    EXPECT_EQ(ErrorOf([] { ResourceId id(u""); }), E_INVALIDARG);
    // Type, name and language together form the key. Different data doesn't save a repeated key,
    // while the next case shows that a different language does.
    EXPECT_EQ(ErrorOf([] { BuildResourceBlob({{RT_ICON, 1, 0, {}}, {RT_ICON, 1, 0, {1}}}); }), E_INVALIDARG);
    EXPECT_EQ(ErrorOf([] { BuildResourceBlob({{RT_ICON, 1, 0, {}}, {RT_ICON, 1, 1033, {1}}}); }), S_OK);
}

// The function edits a valid blob in place, so each case starts from HandMadeBlob and describes
// just its own damage.
struct MalformedCase {
    const char* name;
    std::function<void(Bytes&)> damage;
};
// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// the type. It makes failure messages show the case name.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class MalformedBlob : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedBlob, IsRejected) {
    Bytes blob = HandMadeBlob();
    GetParam().damage(blob);
    // Nothing but the constructor runs here, so the whole directory must be validated up front. A
    // check delayed until Find would fail this test.
    EXPECT_EQ(ErrorOf([&] { ResourceSet set{std::span<const uint8_t>(blob)}; }), E_FAIL);
}

// Offsets refer to the 47-byte sample. DataBeyondBlob moves the data to 45, where 45 + 3 = 48 is
// one byte too far. DataSizeWraps keeps offset 44 with size 0xFFFFFFFF; added in 32 bits that
// gives 43, which would look valid, so the bounds check must not overflow. DirectoryBeyondBlob
// claims three entries, which need 16 + 60 = 76 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedBlob,
    testing::Values(
        MalformedCase{"Empty", [](Bytes& b) { b.clear(); }},
        MalformedCase{"ShorterThanHeader", [](Bytes& b) { b.resize(15); }},
        MalformedCase{"BadMagic", [](Bytes& b) { b[0] = 'X'; }},
        MalformedCase{"UnknownFormatVersion", [](Bytes& b) { Set16(b, 4, 2); }},
        MalformedCase{"Truncated", [](Bytes& b) { b.pop_back(); }},
        MalformedCase{"ReservedHeaderField", [](Bytes& b) { Set32(b, 12, 1); }},
        MalformedCase{"DirectoryBeyondBlob", [](Bytes& b) { Set16(b, 6, 3); }},
        MalformedCase{"DataBeyondBlob", [](Bytes& b) { Set32(b, 28, 45); }},
        MalformedCase{"DataOffsetBeyondBlob", [](Bytes& b) { Set32(b, 28, 0xFFFFFFF0u); }},
        MalformedCase{"DataSizeWraps", [](Bytes& b) { Set32(b, 32, 0xFFFFFFFFu); }},
        MalformedCase{"NameOffsetBeyondBlob", [](Bytes& b) { Set32(b, 16, 0x80000000u | 1000); }},
        MalformedCase{"NameLongerThanBlob", [](Bytes& b) { Set16(b, 36, 0xFFFF); }},
        MalformedCase{"EmptyName", [](Bytes& b) { Set16(b, 36, 0); }},
        MalformedCase{"ReservedEntryField", [](Bytes& b) { Set16(b, 26, 1); }},
        MalformedCase{"DuplicateEntry",
                      [](Bytes& b) {
                          // A second directory entry equal to the first, the rest moved along.
                          Bytes entry(b.begin() + 16, b.begin() + 36);
                          // The entry was copied out first because inserting a vector's own range
                          // into itself is undefined. The 20 new bytes move the string from 36 to
                          // 56 and the data from 44 to 64.
                          b.insert(b.begin() + 36, entry.begin(), entry.end());
                          Set16(b, 6, 2);
                          // Count and total size are brought up to date so that the repeated key
                          // is the one rule broken; otherwise the blob would be refused for its
                          // size, now 67.
                          Set32(b, 8, uint32_t(b.size()));
                          // Both entries must point at the moved string and data. The data offset
                          // sits 12 bytes into an entry, after the type, the name, the language
                          // and the reserved field.
                          for (size_t at : {16u, 36u}) {
                              Set32(b, at, 0x80000000u | 56);
                              Set32(b, at + 12, 64);
                          }
                      }}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

// Uses every accessor; each must answer or raise ComError.
void UseEverything(const ResourceSet& set) {
    // Ids 0 and 15 are the ends of block 1, 16 falls into a block that RichBlob lacks, and 992,
    // 1000 and 1001 belong to block 63. Answers are dropped: ErrorOf absorbs a ComError of any
    // number, and any other exception escapes and fails the test.
    for (uint32_t id : {0u, 15u, 16u, 992u, 1000u, 1001u}) ErrorOf([&] { set.LoadString(id); });
    for (int group : {0, 1, 50, 100, 101}) ErrorOf([&] { set.LoadIconFile(group); });
    ErrorOf([&] { set.QueryVersionString(u"ProductName"); });
    ErrorOf([&] { set.QueryVersionString(u"Missing"); });
    // Left unset on purpose of brevity: the values are never read here.
    uint32_t a, b, c, d;
    ErrorOf([&] { set.QueryFixedVersion(a, b, c, d); });
}

// A blob with every kind of content, for the damage sweeps.
Bytes RichBlob() {
    // Includes a string with an empty value, so the sweeps also pass over a version entry without
    // text.
    VersionBlock v;
    v.fileVersionMs = 0x00010002;
    v.stringTableKey = u"040904B0";
    v.strings = {{u"ProductName", u"P"}, {u"Empty", u""}};
    v.translations = {0x04B00409};
    // String id n lives in block n / 16 + 1 at slot n % 16: 1000 / 16 = 62, so block 63, slot 8.
    // The group's declared sizes 40 and 24 must equal the lengths of icons 7 and 8, or the
    // undamaged group would itself be malformed.
    return BuildResourceBlob({
        {RT_STRING, 63, 1033, StringBlock({{8, u"WLNHART"}})},
        {RT_STRING, 1, 1033, StringBlock({{0, u"a"}, {15, u"b"}})},
        {RT_ICON, 7, 1033, Pattern(40, 1)},
        {RT_ICON, 8, 1033, Pattern(24, 2)},
        {RT_GROUP_ICON, 50, 1033, IconGroup({{32, 32, 40, 7}, {16, 16, 24, 8}}, 2)},
        {RT_VERSION, 1, 1033, BuildVersionBlock(v)},
    });
}

TEST(ResourceBlob, EveryTruncationIsSafe) {
    Bytes blob = RichBlob();
    // The upper bound is inclusive, so the complete blob goes through the same path as the cut
    // ones.
    for (size_t size = 0; size <= blob.size(); ++size) {
        Bytes cut(blob.begin(), blob.begin() + size);
        // The size field occupies bytes 8 to 11, so shorter cuts can't hold it. Unless it is
        // corrected, each cut would be refused for the size mismatch and the deeper bounds checks
        // would never run.
        if (cut.size() >= 12) Set32(cut, 8, uint32_t(size));  // so that parsing goes past the size check
        try {
            // The vector is exactly as long as the cut, so a memory checker can notice a read past
            // the end. Construction may fail, but with E_FAIL and nothing else.
            ResourceSet set{std::span<const uint8_t>(cut)};
            UseEverything(set);
        } catch (const ComError& e) {
            EXPECT_EQ(e.Number(), E_FAIL) << "size " << size;
        }
    }
}

TEST(ResourceBlob, EveryDamagedByteIsSafe) {
    const Bytes blob = RichBlob();
    for (size_t at = 0; at < blob.size(); ++at) {
        // The last value differs from the original byte in every case, with 0xFF wrapping to 0.
        // The others may equal it, and then the round simply repeats the intact blob.
        for (uint8_t value : {uint8_t(0x00), uint8_t(0xFF), uint8_t(0x80), uint8_t(blob[at] + 1)}) {
            // A fresh copy for each round keeps the damage to a single byte.
            Bytes damaged = blob;
            damaged[at] = value;
            try {
                ResourceSet set{std::span<const uint8_t>(damaged)};
                UseEverything(set);
            } catch (const ComError& e) {
                EXPECT_EQ(e.Number(), E_FAIL) << "byte " << at;
            }
        }
    }
}

// ---- string tables ----

TEST(StringTable, BlockLayout) {
    // Slot 8 is the place of string 1000 in its block, as 1000 = 62 * 16 + 8.
    std::array<std::u16string, 16> strings;
    strings[8] = u"WLNHART";
    Bytes expected = StringBlock({{8, u"WLNHART"}});
    EXPECT_EQ(BuildStringTableBlock(strings), expected);
    EXPECT_EQ(expected.size(), 46u);  // 16 counts, 7 code units
}

// An expected nullopt covers two situations: the block is absent, or the block exists and the slot
// has length zero.
struct StringCase {
    const char* name;
    uint32_t id;
    std::optional<std::u16string> expected;
};
void PrintTo(const StringCase& c, std::ostream* os) { *os << c.name; }

class LoadString : public testing::TestWithParam<StringCase> {};

TEST_P(LoadString, Answers) {
    Bytes blob = RichBlob();
    ResourceSet set{std::span<const uint8_t>(blob)};
    // Compares optionals, so an empty slot must come back as nullopt; returning an empty string
    // would fail.
    EXPECT_EQ(set.LoadString(GetParam().id), GetParam().expected);
}

// Ids 992 and 1007 are the edges of block 63, while 991 and 1008 fall into blocks 62 and 64, which
// don't exist. For the largest id the same division gives block 0x10000000, far above any 16-bit
// id, and it must come out as absent, not as an error or a wrapped match.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadString,
    testing::Values(StringCase{"Id1000", 1000, u"WLNHART"}, StringCase{"EmptyBefore999", 999, std::nullopt},
                    StringCase{"EmptyAfter1001", 1001, std::nullopt}, StringCase{"FirstOfBlock992", 992, std::nullopt},
                    StringCase{"LastOfBlock1007", 1007, std::nullopt}, StringCase{"NoBlock1008", 1008, std::nullopt},
                    StringCase{"NoBlock991", 991, std::nullopt}, StringCase{"FirstOfFirstBlock", 0, u"a"},
                    StringCase{"LastOfFirstBlock", 15, u"b"}, StringCase{"MiddleOfFirstBlock", 7, std::nullopt},
                    StringCase{"LargestId", 0xFFFFFFFFu, std::nullopt}),
    [](const testing::TestParamInfo<StringCase>& info) { return std::string(info.param.name); });

TEST(StringTable, TruncatedBlockIsMalformed) {
    Bytes block = StringBlock({{0, u"abc"}});
    block.resize(5);  // count 3, then only one and a half code units
    // Neither the builder nor the constructor looks inside a resource's data, so a broken block
    // gets this far and must be caught by LoadString.
    Bytes blob = BuildResourceBlob({{RT_STRING, 1, 1033, block}});
    ResourceSet set{std::span<const uint8_t>(blob)};
    EXPECT_EQ(ErrorOf([&] { set.LoadString(0); }), E_FAIL);
    // Slots have no index table; string 5 is reached by stepping over the counts and texts before
    // it. The damage in slot 0 therefore affects this id as well.
    EXPECT_EQ(ErrorOf([&] { set.LoadString(5); }), E_FAIL);
}

// ---- icon groups ----

TEST(IconGroup, BuildsAnIconFile) {
    // The lengths differ, so swapped images would also show up as wrong sizes and offsets.
    Bytes big = Pattern(744, 3), small = Pattern(296, 5);
    Bytes blob = BuildResourceBlob({
        {RT_ICON, 7, 1033, big},
        {RT_ICON, 8, 1033, small},
        {RT_GROUP_ICON, 50, 1033, IconGroup({{32, 32, 744, 7}, {16, 16, 296, 8}}, 2)},
    });
    ResourceSet set{std::span<const uint8_t>(blob)};
    auto file = set.LoadIconFile(50);
    ASSERT_TRUE(file);
    // A 6-byte header, two 16-byte entries and the images, with no padding between them. The
    // assertion also covers the fixed-offset reads that follow.
    ASSERT_EQ(file->size(), 6u + 2 * 16 + 744 + 296);
    const Bytes& f = *file;
    EXPECT_EQ(Get16(f, 0), 0u);
    EXPECT_EQ(Get16(f, 2), 1u);
    EXPECT_EQ(Get16(f, 4), 2u);
    struct Entry {
        uint8_t width, height;
        uint32_t size, offset;
    };
    // The first image starts right after the directory, 6 + 2 * 16 = 38, and the second follows at
    // 38 + 744 = 782.
    const Entry entries[] = {{32, 32, 744, 38}, {16, 16, 296, 38 + 744}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        size_t at = 6 + 16 * i;
        EXPECT_EQ(f[at], entries[i].width);
        EXPECT_EQ(f[at + 1], entries[i].height);
        EXPECT_EQ(f[at + 2], 16);
        EXPECT_EQ(f[at + 3], 0);
        EXPECT_EQ(Get16(f, at + 4), 1u);
        EXPECT_EQ(Get16(f, at + 6), 4u);
        EXPECT_EQ(Get32(f, at + 8), entries[i].size);
        EXPECT_EQ(Get32(f, at + 12), entries[i].offset);
    }
    EXPECT_EQ(Bytes(f.begin() + 38, f.begin() + 38 + 744), big);
    EXPECT_EQ(Bytes(f.begin() + 782, f.end()), small);
    // A group that doesn't exist is an empty result; a group that exists but is broken is an
    // error, as the next tests show.
    EXPECT_FALSE(set.LoadIconFile(51));
}

// Holds the finished directory bytes, not a function that damages them, so each case builds its
// group when the parameters are listed.
struct BadGroupCase {
    const char* name;
    Bytes group;
};
void PrintTo(const BadGroupCase& c, std::ostream* os) { *os << c.name; }

class BadIconGroup : public testing::TestWithParam<BadGroupCase> {};

TEST_P(BadIconGroup, IsMalformed) {
    // The one image available is icon 7 with 40 bytes. Each bad group is measured against that.
    Bytes blob = BuildResourceBlob({{RT_ICON, 7, 1033, Pattern(40, 1)}, {RT_GROUP_ICON, 50, 1033, GetParam().group}});
    ResourceSet set{std::span<const uint8_t>(blob)};
    // The set itself loads without complaint; the group is checked when it is asked for.
    EXPECT_EQ(ErrorOf([&] { set.LoadIconFile(50); }), E_FAIL);
}

// Against icon 7 of 40 bytes: one case names icon 9, one declares 41 bytes. MoreEntriesThanData
// claims two entries, which need 6 + 2 * 14 = 34 bytes, but has 20. A group without images is an
// error too, not an empty icon file.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadIconGroup,
    testing::Values(BadGroupCase{"MissingImage", IconGroup({{32, 32, 40, 9}}, 1)},
                    BadGroupCase{"SizeDiffers", IconGroup({{32, 32, 41, 7}}, 1)},
                    BadGroupCase{"MoreEntriesThanData", IconGroup({{32, 32, 40, 7}}, 2)},
                    BadGroupCase{"NoImage", IconGroup({}, 0)},
                    BadGroupCase{"NotAnIconDirectory", [] {
                                     // The lambda is called on the spot, since the field wants
                                     // bytes. It turns the type word at offset 2 from 1, an icon
                                     // directory, into 2, the value for cursors, and leaves the
                                     // rest valid.
                                     Bytes g = IconGroup({{32, 32, 40, 7}}, 1);
                                     Set16(g, 2, 2);
                                     return g;
                                 }()},
                    BadGroupCase{"ShorterThanItsHeader", Bytes{0, 0, 1}}),
    [](const testing::TestParamInfo<BadGroupCase>& info) { return std::string(info.param.name); });

// ---- version blocks ----

VersionBlock SampleVersion() {
    VersionBlock v;
    v.fileVersionMs = 0x00010004;
    v.fileVersionLs = 0x00A20001;
    v.productVersionMs = 0x00010004;
    v.productVersionLs = 0x000000A2;
    v.fileOs = VOS__WINDOWS32;
    v.fileType = VFT_DLL;
    v.stringTableKey = u"040904B0";
    v.strings = {{u"ProductName", u"Odd"}, {u"FileVersion", u"1.2"}, {u"OLESelfRegister", u""}};
    // The low word is the language 0x0409 and the high word the code page 0x04B0. The string table
    // key writes the same pair as hex text, language first.
    v.translations = {0x04B00409};
    return v;
}

TEST(VersionBlock, WindowsLayout) {
    Bytes b = BuildVersionBlock(SampleVersion());
    ASSERT_GT(b.size(), 100u);
    // The first word of a node is its length with all children included, so for the root it equals
    // the whole block.
    EXPECT_EQ(Get16(b, 0), b.size());
    EXPECT_EQ(Get16(b, 2), 52u);  // the fixed part
    EXPECT_EQ(Get16(b, 4), 0u);
    // 15 characters and a terminator take 32 bytes, from 6, after the three header words, up to
    // 38. Two bytes of padding then bring the fixed part to a 4-byte boundary.
    Bytes key = Utf16Bytes(u"VS_VERSION_INFO");
    key.insert(key.end(), {0, 0});
    EXPECT_EQ(Bytes(b.begin() + 6, b.begin() + 38), key);
    EXPECT_EQ(Get16(b, 38), 0u);  // padding to 40
    // The 13 fields of the fixed part, 4 bytes each, from 40 up to 92. The values at 72 and 76 are
    // VOS__WINDOWS32 and VFT_DLL from the sample; fields the sample leaves unset must be written
    // as zero.
    const std::pair<size_t, uint32_t> fixed[] = {
        {40, 0xFEEF04BD}, {44, 0x00010000}, {48, 0x00010004}, {52, 0x00A20001}, {56, 0x00010004},
        {60, 0x000000A2}, {64, 0}, {68, 0}, {72, 4}, {76, 2}, {80, 0}, {84, 0}, {88, 0},
    };
    for (const auto& [at, value] : fixed) EXPECT_EQ(Get32(b, at), value) << "offset " << at;
    // The first child, StringFileInfo, a text node right after the fixed part.
    EXPECT_EQ(Get16(b, 92 + 4), 1u);
    // A child has the same three-word header, so with the node at 92 its key begins at 98.
    Bytes childKey = Utf16Bytes(u"StringFileInfo");
    EXPECT_EQ(Bytes(b.begin() + 98, b.begin() + 98 + childKey.size()), childKey);
    // An entry's value length counts code units with the terminator.
    size_t entry = Search(b, Utf16Bytes(u"ProductName"));
    ASSERT_NE(entry, std::string::npos);
    // Counting back from the key, the type word is at -2, the value length at -4 and the node
    // length at -6. "Odd" has three units plus a terminator, which gives 4; the length in bytes
    // would be 8.
    EXPECT_EQ(Get16(b, entry - 4), 4u);
    EXPECT_EQ(Get16(b, entry - 2), 1u);
    // Translation: binary, 4 bytes: language then code page.
    Bytes translation = Utf16Bytes(u"Translation");
    size_t at = Search(b, translation);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(Get16(b, at - 4), 4u);
    EXPECT_EQ(Get16(b, at - 2), 0u);
    // Steps over the key and its 2-byte terminator, then rounds up to a multiple of 4. If the key
    // were at 102, its 22 bytes and the terminator would end at 126, and (126 + 3) / 4 * 4 = 128.
    size_t value = (at + translation.size() + 2 + 3) / 4 * 4;
    EXPECT_EQ(Bytes(b.begin() + value, b.begin() + value + 4), (Bytes{0x09, 0x04, 0xB0, 0x04}));
}

TEST(VersionBlock, QueriesReadItBack) {
    Bytes blob = BuildResourceBlob({{RT_VERSION, 1, 1033, BuildVersionBlock(SampleVersion())}});
    ResourceSet set{std::span<const uint8_t>(blob)};
    uint32_t fileMs = 0, fileLs = 0, prodMs = 0, prodLs = 0;
    // Must hold before the values mean anything, as they keep their zeros when no block is found.
    ASSERT_TRUE(set.QueryFixedVersion(fileMs, fileLs, prodMs, prodLs));
    EXPECT_EQ(fileMs, 0x00010004u);
    EXPECT_EQ(fileLs, 0x00A20001u);
    EXPECT_EQ(prodMs, 0x00010004u);
    EXPECT_EQ(prodLs, 0x000000A2u);
    EXPECT_EQ(set.QueryVersionString(u"ProductName"), u"Odd");
    EXPECT_EQ(set.QueryVersionString(u"FileVersion"), u"1.2");
    // A key present with no text answers an empty string, while a missing key answers nullopt.
    // Callers can tell the two apart.
    EXPECT_EQ(set.QueryVersionString(u"OLESelfRegister"), u"");
    EXPECT_EQ(set.QueryVersionString(u"CompanyName"), std::nullopt);
    EXPECT_EQ(set.QueryVersionString(u"productname"), std::nullopt);
    // This key does exist in the block, but as a binary value outside the string table, so a
    // search for strings must not return it.
    EXPECT_EQ(set.QueryVersionString(u"Translation"), std::nullopt);
}

TEST(VersionBlock, AbsentBlockLeavesOutputsAlone) {
    // The version resource has name 2 and the queries look for name 1. A version block under
    // another name counts as absent.
    Bytes blob = BuildResourceBlob({{RT_VERSION, 2, 1033, BuildVersionBlock(SampleVersion())}});
    ResourceSet set{std::span<const uint8_t>(blob)};
    uint32_t a = 11, b = 12, c = 13, d = 14;
    EXPECT_FALSE(set.QueryFixedVersion(a, b, c, d));
    // 11 + 12 + 13 + 14 = 50, so a zeroed or overwritten output would normally change the sum.
    EXPECT_EQ(a + b + c + d, 50u);
    EXPECT_FALSE(set.QueryVersionString(u"ProductName"));
}

TEST(VersionBlock, BadSignatureIsMalformed) {
    Bytes block = BuildVersionBlock(SampleVersion());
    // Offset 40 is the start of the fixed part, where its signature stands. The lengths stay
    // correct, so the signature is the sole reason to refuse the block.
    Set32(block, 40, 0x12345678);
    Bytes blob = BuildResourceBlob({{RT_VERSION, 1, 1033, block}});
    ResourceSet set{std::span<const uint8_t>(blob)};
    uint32_t a, b, c, d;
    EXPECT_EQ(ErrorOf([&] { set.QueryFixedVersion(a, b, c, d); }), E_FAIL);
}

TEST(VersionBlock, ChildBeyondItsParentIsMalformed) {
    Bytes block = BuildVersionBlock(SampleVersion());
    Set16(block, 92, 0xFFF0);  // StringFileInfo longer than the whole block
    Bytes blob = BuildResourceBlob({{RT_VERSION, 1, 1033, block}});
    ResourceSet set{std::span<const uint8_t>(blob)};
    // The string query walks the children of the root, so it must compare a child's length with
    // the space its parent has left before following it.
    EXPECT_EQ(ErrorOf([&] { set.QueryVersionString(u"ProductName"); }), E_FAIL);
}

// ---- reading a library file ----

class LibraryFile : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Tests within one process reuse the name, which works because TearDown removes
        // the folder after each.
        dir_ = fs::temp_directory_path() / ("qz_resources_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Write(const std::string& name, const Bytes& bytes) {
        fs::path p = dir_ / name;
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before the path is handed to the reader.
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return p.string();
    }

    fs::path dir_;
};

// A minimal ELF64 little-endian file: header, section names, the contents, then three section
// headers (none, the name table, the named section).
struct Elf {
    // Keeps the position of the section table beside the bytes, so that a case can address field k
    // of section i as Section(i) + k. Section headers are 64 bytes each.
    Bytes bytes;
    size_t shoff = 0;
    size_t Section(size_t i) const { return shoff + 64 * i; }
};
// The name table follows the 64-byte file header directly, as there are no program headers.
constexpr size_t kNamesAt = 64;
Elf MakeElf(const Bytes& contents) {
    Elf e;
    Bytes& b = e.bytes;
    // The signature, then class 2 for 64-bit, 1 for little-endian and 1 for the identification
    // version. The resize pads the identification to its 16 bytes.
    b = {0x7F, 'E', 'L', 'F', 2, 1, 1, 0};
    b.resize(16, 0);
    Put16(b, 3);    // shared object
    Put16(b, 62);   // machine
    Put32(b, 1);    // version
    Put64(b, 0);    // entry
    Put64(b, 0);    // program headers: none
    // Lands at offset 40 and is filled in once the contents are placed. The later fields the cases
    // change are the header size at 58, the section count at 60 and the name table index at 62.
    Put64(b, 0);    // section headers: set below
    Put32(b, 0);    // flags
    Put16(b, 64);   // header size
    Put16(b, 56);   // program header size
    Put16(b, 0);    // program header count
    Put16(b, 64);   // section header size
    Put16(b, 3);    // section count
    Put16(b, 1);    // name table index
    // The explicit length is needed because the text contains zeros, at which a plain conversion
    // would stop. ".shstrtab" starts at 1 and ".qzrsrc" at 11, the name offsets used in the
    // headers below; the final zero is byte 18.
    std::string names("\0.shstrtab\0.qzrsrc\0", 19);
    b.insert(b.end(), names.begin(), names.end());
    while (b.size() % 8) b.push_back(0);
    // With the names ending at 64 + 19 = 83, the padding puts the contents at 88.
    size_t dataAt = b.size();
    b.insert(b.end(), contents.begin(), contents.end());
    while (b.size() % 8) b.push_back(0);
    e.shoff = b.size();
    Set64(b, 40, e.shoff);
    // Appends one 64-byte section header. Within it the name is at 0, the type at 4, the file
    // offset at 24, the size at 32 and the link at 40.
    auto header = [&](uint32_t name, uint32_t type, uint64_t offset, uint64_t size) {
        Put32(b, name);
        Put32(b, type);
        Put64(b, 0);
        Put64(b, 0);
        Put64(b, offset);
        Put64(b, size);
        Put32(b, 0);
        Put32(b, 0);
        Put64(b, 1);
        Put64(b, 0);
    };
    // Section 0 is reserved in ELF and normally all zero. Type 3 in the next header is a string
    // table and type 1 in the last is ordinary contents stored in the file.
    header(0, 0, 0, 0);
    header(1, 3, kNamesAt, names.size());
    // The recorded size is that of the contents without the padding, so reading the section gives
    // back the blob exactly.
    header(11, 1, dataAt, contents.size());
    return e;
}

// The change is applied to a complete, valid file, so an error can be put down to that one edit.
// S_OK marks variants that must still be read.
struct ElfCase {
    const char* name;
    std::function<void(Elf&)> change;
    HRESULT expected;
};
void PrintTo(const ElfCase& c, std::ostream* os) { *os << c.name; }

// LibraryFile is a plain fixture, so the parameter comes in through the separate interface class;
// this keeps the temporary folder shared with the unparameterised tests.
class LibraryElf : public LibraryFile, public testing::WithParamInterface<ElfCase> {};

TEST_P(LibraryElf, Reads) {
    Bytes blob = RichBlob();
    Elf elf = MakeElf(blob);
    GetParam().change(elf);
    std::string path = Write("library.so", elf.bytes);
    Bytes read;
    EXPECT_EQ(ErrorOf([&] { read = ResourceSet::ReadLibraryBlob(path); }), GetParam().expected);
    if (GetParam().expected == S_OK) {
        // An exact comparison, so padding taken in with the section would fail it.
        EXPECT_EQ(read, blob);
    }
}

// SectionSizeWraps sets the size to 2^64 - 16; added to offset 88 this wraps to 72, which looks as
// if it were inside the file. NameNotTerminated shortens the name table to 18 bytes, cutting the
// zero after ".qzrsrc". NoResourceSection changes byte 17 of the names, the last letter of that
// name. SectionWithoutContents uses type 8, a section that occupies no space in the file.
INSTANTIATE_TEST_SUITE_P(
    Cases, LibraryElf,
    testing::Values(
        ElfCase{"Valid", [](Elf&) {}, S_OK},
        ElfCase{"ExtendedSectionCount",
                [](Elf& e) {
                    // ELF stores a section count too large for its 16-bit field as 0 and puts the
                    // real one in the size field of section 0. Here that is still 3.
                    Set16(e.bytes, 60, 0);
                    Set64(e.bytes, e.Section(0) + 32, 3);
                },
                S_OK},
        ElfCase{"ExtendedNameTableIndex",
                [](Elf& e) {
                    // In the same way, 0xFFFF as name table index means that the real index is in
                    // the link field of section 0.
                    Set16(e.bytes, 62, 0xFFFF);
                    Set32(e.bytes, e.Section(0) + 40, 1);
                },
                S_OK},
        ElfCase{"ShorterThanHeader", [](Elf& e) { e.bytes.resize(40); }, E_FAIL},
        ElfCase{"NoSignature", [](Elf& e) { e.bytes[1] = 'X'; }, E_FAIL},
        ElfCase{"ThirtyTwoBit", [](Elf& e) { e.bytes[4] = 1; }, E_FAIL},
        ElfCase{"BigEndian", [](Elf& e) { e.bytes[5] = 2; }, E_FAIL},
        ElfCase{"NoSectionTable", [](Elf& e) { Set64(e.bytes, 40, 0); }, E_FAIL},
        ElfCase{"SectionTableBeyondEnd", [](Elf& e) { Set64(e.bytes, 40, e.bytes.size()); }, E_FAIL},
        ElfCase{"SectionTableOffsetHuge", [](Elf& e) { Set64(e.bytes, 40, ~uint64_t(0) - 8); }, E_FAIL},
        ElfCase{"SectionHeaderSize", [](Elf& e) { Set16(e.bytes, 58, 40); }, E_FAIL},
        ElfCase{"SectionCountBeyondEnd", [](Elf& e) { Set16(e.bytes, 60, 0xFFFE); }, E_FAIL},
        ElfCase{"NameTableIndexTooLarge", [](Elf& e) { Set16(e.bytes, 62, 3); }, E_FAIL},
        ElfCase{"NameTableBeyondEnd", [](Elf& e) { Set64(e.bytes, e.Section(1) + 24, e.bytes.size()); }, E_FAIL},
        ElfCase{"NameOutsideNameTable", [](Elf& e) { Set32(e.bytes, e.Section(2), 1000); }, E_FAIL},
        ElfCase{"NameNotTerminated", [](Elf& e) { Set64(e.bytes, e.Section(1) + 32, 18); }, E_FAIL},
        ElfCase{"SectionBeyondEnd", [](Elf& e) { Set64(e.bytes, e.Section(2) + 24, e.bytes.size() - 4); }, E_FAIL},
        ElfCase{"SectionSizeWraps", [](Elf& e) { Set64(e.bytes, e.Section(2) + 32, ~uint64_t(0) - 15); }, E_FAIL},
        ElfCase{"SectionWithoutContents", [](Elf& e) { Set32(e.bytes, e.Section(2) + 4, 8); }, E_FAIL},
        ElfCase{"NoResourceSection", [](Elf& e) { e.bytes[kNamesAt + 17] = 'X'; }, E_FAIL},
        ElfCase{"Truncated", [](Elf& e) { e.bytes.resize(e.bytes.size() - 10); }, E_FAIL}),
    [](const testing::TestParamInfo<ElfCase>& info) { return std::string(info.param.name); });

TEST_F(LibraryFile, MissingFileIsNotFound) {
    EXPECT_EQ(ErrorOf([&] { ResourceSet::ReadLibraryBlob((dir_ / "absent.so").string()); }), E_FILENOTFOUND);
    // A missing folder on the way must give the same error as a missing file, and FromLibraryFile
    // must pass it on unchanged.
    EXPECT_EQ(ErrorOf([&] { ResourceSet::FromLibraryFile((dir_ / "absent" / "x.so").string()); }), E_FILENOTFOUND);
}

TEST_F(LibraryFile, FolderOrTextIsNoLibrary) {
    // The folder exists, so the answer is E_FAIL and not E_FILENOTFOUND.
    EXPECT_EQ(ErrorOf([&] { ResourceSet::ReadLibraryBlob(dir_.string()); }), E_FAIL);
    // 100 bytes is longer than the 64-byte ELF header, so the text must be refused for its
    // signature and not for its length.
    std::string text = Write("text.so", Bytes(100, 'a'));
    EXPECT_EQ(ErrorOf([&] { ResourceSet::ReadLibraryBlob(text); }), E_FAIL);
}

TEST_F(LibraryFile, ProgramWithoutResourcesHasNoSection) {
    // On Linux this path is the running test program: a real linked ELF file, much fuller than the
    // one from MakeElf, that lacks the resource section.
    EXPECT_EQ(ErrorOf([&] { ResourceSet::ReadLibraryBlob("/proc/self/exe"); }), E_FAIL);
}

// ---- the component library's own resources ----

class ComponentResources : public testing::Test {
protected:
    void SetUp() override {
        const char* path = std::getenv("QZ_COMPONENT_LIBRARY");
        // Skipping in SetUp also keeps the test body from running, so the tests below can count on
        // a loaded set. An empty variable is treated like an unset one.
        if (!path || !*path) GTEST_SKIP() << "QZ_COMPONENT_LIBRARY is not set";
        set_ = ResourceSet::FromLibraryFile(path);
    }
    std::span<const uint8_t> Get(const ResourceType& type, const ResourceName& name, uint16_t language) {
        auto data = set_.Find(type, name, language);
        // ASSERT macros need a void function, so a missing resource is recorded and an empty span
        // returned. Callers that index into the result check its size first.
        EXPECT_TRUE(data) << "resource missing";
        return data.value_or(std::span<const uint8_t>());
    }
    ResourceSet set_;
};

TEST_F(ComponentResources, StringTable) {
    auto block = Get(RT_STRING, 63, LANG_EN_US);  // strings 992-1007
    EXPECT_EQ(Bytes(block.begin(), block.end()), StringBlock({{8, u"WLNHART"}}));
    for (uint32_t id = 992; id <= 1007; ++id) {
        SCOPED_TRACE(id);
        // Besides the exact bytes, checks each id of the block: 1000 answers its text and the 15
        // others answer nullopt.
        EXPECT_EQ(set_.LoadString(id), id == 1000 ? std::optional<std::u16string>(u"WLNHART") : std::nullopt);
    }
}

TEST_F(ComponentResources, IconImages) {
    struct Image {
        int id;
        uint32_t size, width;
    };
    // The sizes follow from a 16-colour bitmap: 40 bytes of header, 16 * 4 of palette, the pixels
    // at 4 bits, and a 1-bit mask with rows padded to 4 bytes. For 32 pixels that is 40 + 64 + 512
    // + 128 = 744; for 16 pixels, 40 + 64 + 128 + 64 = 296.
    for (const Image& i : {Image{1, 744, 32}, Image{2, 744, 32}, Image{3, 296, 16}}) {
        SCOPED_TRACE(i.id);
        auto dib = Get(RT_ICON, i.id, LANG_EN_US);
        ASSERT_EQ(dib.size(), i.size);
        EXPECT_EQ(Get32(dib, 0), 40u);           // header size
        EXPECT_EQ(Get32(dib, 4), i.width);       // width
        // An icon's header counts the colour bitmap and the mask stacked on each other, hence
        // twice the visible height.
        EXPECT_EQ(Get32(dib, 8), 2 * i.width);   // height, both masks
        EXPECT_EQ(Get16(dib, 12), 1u);           // planes
        EXPECT_EQ(Get16(dib, 14), 4u);           // bits per pixel
        EXPECT_EQ(Get32(dib, 16), 0u);           // uncompressed
    }
}

TEST_F(ComponentResources, IconGroups) {
    struct Group {
        int id;
        std::vector<std::pair<uint8_t, uint32_t>> images;  // size in pixels, bytes
    };
    for (const Group& g : {Group{100, {{32, 744}}}, Group{101, {{32, 744}, {16, 296}}}}) {
        SCOPED_TRACE(g.id);
        // The result is dropped; the call is there to record a failure if the group isn't stored
        // under this language, which LoadIconFile doesn't take as an argument.
        Get(RT_GROUP_ICON, g.id, LANG_EN_US);
        auto file = set_.LoadIconFile(g.id);
        ASSERT_TRUE(file);
        ASSERT_GE(file->size(), 6u + 16 * g.images.size());
        EXPECT_EQ(Get16(*file, 4), g.images.size());
        // Runs along with the images to give the place each must start. For group 101 it goes from
        // 38 to 782 and ends at 1078; for group 100 from 22 to 766.
        uint32_t offset = uint32_t(6 + 16 * g.images.size());
        for (size_t i = 0; i < g.images.size(); ++i) {
            size_t at = 6 + 16 * i;
            EXPECT_EQ((*file)[at], g.images[i].first);
            EXPECT_EQ((*file)[at + 1], g.images[i].first);
            EXPECT_EQ((*file)[at + 2], 16);
            EXPECT_EQ(Get16(*file, at + 6), 4u);
            EXPECT_EQ(Get32(*file, at + 8), g.images[i].second);
            EXPECT_EQ(Get32(*file, at + 12), offset);
            offset += g.images[i].second;
        }
        // After the loop the offset is the end of the last image, so this rules out trailing
        // bytes.
        EXPECT_EQ(file->size(), offset);
    }
}

// Each record is a 4-byte length of 16 and then the identifier in binary. Its first three fields
// are little-endian and the last 8 bytes stay in order: 25 0D 3F 22 is the 223F0D25 that the type
// library description below gives as text.
TEST_F(ComponentResources, InterfaceIdentifierRecords) {
    const std::pair<const char16_t*, Bytes> records[] = {
        {u"_IID_KERNELINFORMATION",
         {0x10, 0, 0, 0, 0x25, 0x0D, 0x3F, 0x22, 0x63, 0x3F, 0x1B, 0x45, 0xB9, 0x31, 0x86, 0x04, 0xDA, 0xB0, 0x67, 0xA9}},
        {u"_IID_DDDATAMODEL",
         {0x10, 0, 0, 0, 0xEE, 0x81, 0x75, 0xA7, 0x58, 0x5B, 0x18, 0x4E, 0xA2, 0xC2, 0x28, 0x63, 0xAA, 0xCE, 0xE2, 0xB8}},
    };
    for (const auto& [type, expected] : records) {
        auto data = Get(type, 1, LANG_NEUTRAL);
        EXPECT_EQ(Bytes(data.begin(), data.end()), expected);
    }
}

TEST_F(ComponentResources, FixedVersion) {
    uint32_t fileMs = 0, fileLs = 0, prodMs = 0, prodLs = 0;
    ASSERT_TRUE(set_.QueryFixedVersion(fileMs, fileLs, prodMs, prodLs));
    EXPECT_EQ(fileMs, (1u << 16) | 4);      // 1.4
    EXPECT_EQ(fileLs, (162u << 16) | 1);    // .162.1
    EXPECT_EQ(prodMs, (1u << 16) | 4);      // 1.4
    EXPECT_EQ(prodLs, 162u);                // .0.162
    auto block = Get(RT_VERSION, 1, LANG_EN_US);
    // The fixed part ends at 92, so the reads up to offset 88 stay inside the block.
    ASSERT_GT(block.size(), 92u);
    EXPECT_EQ(Get32(block, 64), 0u);  // flag mask
    EXPECT_EQ(Get32(block, 68), 0u);  // flags
    EXPECT_EQ(Get32(block, 72), 4u);  // 32-bit Windows
    EXPECT_EQ(Get32(block, 76), 2u);  // dynamic library
    EXPECT_EQ(Get32(block, 84), 0u);  // no date
    EXPECT_EQ(Get32(block, 88), 0u);
}

TEST_F(ComponentResources, VersionStringsInOrder) {
    // A null value means that the text itself isn't pinned down, just that it must not be empty.
    // The order of the rows matters, since the positions in the block are compared too.
    const std::pair<const char16_t*, const char16_t*> strings[] = {
        {u"CompanyName", nullptr},
        {u"LegalCopyright", nullptr},
        {u"ProductName", u"5170K Analog V02.01"},
        {u"FileVersion", u"1.04.0162"},
        {u"ProductVersion", u"1.4.162.1"},
        {u"InternalName", u"QZRWLNA6K815309"},
        {u"OriginalFilename", u"QZRWLNA6K815309.dll"},
        {u"OLESelfRegister", u""},
    };
    auto block = Get(RT_VERSION, 1, LANG_EN_US);
    ASSERT_NE(Search(block, Utf16Bytes(u"040904B0")), std::string::npos);
    // A key can't be at offset 0, as node headers come before it, so 0 works as the starting
    // bound.
    size_t previous = 0;
    for (const auto& [key, value] : strings) {
        SCOPED_TRACE(std::string(ToUtf8(key)));
        auto answer = set_.QueryVersionString(key);
        ASSERT_TRUE(answer);
        if (value) {
            EXPECT_EQ(*answer, value);
        } else {
            EXPECT_FALSE(answer->empty());
        }
        // Keys are whole UTF-16 words ended by a zero; each comes after the one before.
        Bytes word = Utf16Bytes(key);
        // Without the terminator, a longer key with the same beginning could match first and give
        // a wrong position.
        word.insert(word.end(), {0, 0});
        size_t at = Search(block, word);
        ASSERT_NE(at, std::string::npos);
        EXPECT_GT(at, previous);
        previous = at;
    }
    Bytes translation = Utf16Bytes(u"Translation");
    size_t at = Search(block, translation);
    ASSERT_NE(at, std::string::npos);
    size_t value = (at + translation.size() + 2 + 3) / 4 * 4;
    // The search proves that the key is there, not that a value follows it. This guards the 4-byte
    // read below.
    ASSERT_LE(value + 4, block.size());
    EXPECT_EQ(Bytes(block.begin() + value, block.begin() + value + 4), (Bytes{0x09, 0x04, 0xB0, 0x04}));
}

TEST_F(ComponentResources, TypeLibraryDescription) {
    auto data = Get(u"TYPELIB", 1, LANG_NEUTRAL);
    // The bytes are taken as 8-bit text, so the searches below work on single characters, unlike
    // the UTF-16 searches in the version block.
    std::string text(data.begin(), data.end());
    // Presence is enough here; these facts may stand in any order. A short name such as
    // "KernelInformation" is also found inside "_KernelInformation", so the exact declarations are
    // left to the loop below.
    for (const char* fact : {"QZRWLNA6K815309", "{C199B804-7F3B-4915-8551-73360AF323A3}", "_KernelInformation",
                             "{223F0D25-3F63-451B-B931-8604DAB067A9}", "KernelInformation",
                             "{06035D02-6E1A-443B-85FC-A091CF976CC6}", "{4D50156D-83C6-443F-9E64-EA9E2CF0CB36}",
                             "_DDDataModel", "{A77581EE-5B58-4E18-A2C2-2863AACEE2B8}", "DDDataModel",
                             "{644A5480-1C9F-4DFA-960C-72F377F91FD0}", "{A2BFC9E3-753C-4753-9783-141CAB744611}",
                             "QZRHartComps", "{5E86A626-92F9-11D4-80F3-00E0291221F9}", "0.23", "stdole"})
        EXPECT_NE(text.find(fact), std::string::npos) << fact;
    // The four type descriptions in their order.
    size_t previous = 0;
    // The space at the end of each text makes the name end there, so a longer name with the same
    // start doesn't match.
    for (const char* type : {"dispinterface _KernelInformation ", "coclass KernelInformation ",
                             "dispinterface _DDDataModel ", "coclass DDDataModel "}) {
        size_t at = text.find(type);
        ASSERT_NE(at, std::string::npos) << type;
        // Since the bound starts at 0, the first declaration must also have something before it; a
        // match at the very beginning would fail.
        EXPECT_GT(at, previous) << type;
        previous = at;
    }
}

}  // namespace
}  // namespace resources_test
}  // namespace qz
