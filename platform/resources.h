// Resources embedded in a component library: the blob format, its reader and writer, and the standard resource layouts.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

// Resource blob format (all numbers little-endian, no alignment assumed by the reader)
// ----------------------------------------------------------------------------------
// A component carries its resources as one byte array, the blob, placed in the library's own
// section ".qzrsrc" so that the component reads it in memory and other programs read it from
// the library file (ResourceSet::ReadLibraryBlob).
//
//   header, 16 bytes:
//     0  magic "QZRS"
//     4  u16 format version, 1
//     6  u16 number of entries N
//     8  u32 size of the whole blob in bytes (a blob given more bytes ignores the rest)
//    12  u32 reserved, 0
//   directory, N entries of 20 bytes each, from offset 16:
//     0  u32 type: an integer id 0..0x7FFFFFFF, or, with bit 31 set, the offset (bits 0..30)
//        of a name string
//     4  u32 name: as the type
//     8  u16 language (1033 US English, 0 neutral)
//    10  u16 reserved, 0
//    12  u32 offset of the entry's bytes
//    16  u32 size of the entry's bytes
//   name strings: u16 count (at least 1), then that many UTF-16 code units, no terminator.
//   entry bytes: anywhere inside the blob (the writer places them after the names, each at a
//   4-byte boundary).
//
// No two entries have the same type, name and language. Names compare exactly (the writer
// keeps them as given; our string types and names are upper case, as Windows keeps them).
//
// The bytes of the standard types keep their Windows layouts: RT_STRING blocks of 16 counted
// strings, RT_GROUP_ICON directories referring to RT_ICON images (device-independent bitmaps),
// RT_VERSION version blocks. The other types are the component's own.

// Windows ids of the standard resource types.
inline constexpr int RT_ICON = 3;
inline constexpr int RT_STRING = 6;
inline constexpr int RT_GROUP_ICON = 14;
inline constexpr int RT_VERSION = 16;

inline constexpr uint16_t LANG_NEUTRAL = 0;
inline constexpr uint16_t LANG_EN_US = 1033;

// A resource type or name: an integer id (0..0x7FFFFFFF) or a non-empty string.
class ResourceId {
public:
    // Raises E_INVALIDARG for a negative id or an empty string.
    ResourceId(int id);
    ResourceId(std::u16string_view name);
    ResourceId(const char16_t* name) : ResourceId(std::u16string_view(name)) {}

    bool IsInteger() const { return name_.empty(); }
    // The integer id; 0 for a string.
    int Integer() const { return id_; }
    // The string; empty for an integer id.
    const std::u16string& String() const { return name_; }

    // An integer never equals a string, even "3" and 3.
    friend bool operator==(const ResourceId& a, const ResourceId& b) { return a.id_ == b.id_ && a.name_ == b.name_; }

private:
    int id_ = 0;
    std::u16string name_;
};

using ResourceType = ResourceId;
using ResourceName = ResourceId;

// One resource to write into a blob.
struct ResourceEntry {
    ResourceType type;
    ResourceName name;
    uint16_t language = LANG_NEUTRAL;
    std::vector<uint8_t> data;
};

// One resource of a parsed blob; data points into the blob.
struct ResourceView {
    ResourceType type;
    ResourceName name;
    uint16_t language = LANG_NEUTRAL;
    std::span<const uint8_t> data;
};

// A parsed, validated resource blob. Every accessor stays inside the blob whatever its
// contents; malformed contents raise ComError (E_FAIL) with a description, never undefined
// behaviour. Copies share the bytes.
class ResourceSet {
public:
    // The empty set: finds nothing.
    ResourceSet() = default;
    // Parses a blob without copying it: the bytes must outlive the set (and its copies).
    // Raises E_FAIL when the blob is malformed.
    explicit ResourceSet(std::span<const uint8_t> blob);
    // Parses a blob and keeps it.
    static ResourceSet FromBytes(std::vector<uint8_t> blob);
    // Reads and parses the blob of a library file (see ReadLibraryBlob).
    static ResourceSet FromLibraryFile(const std::string& libraryPath);

    // Every entry, in directory order.
    const std::vector<ResourceView>& Entries() const { return entries_; }

    // The bytes of the first entry of that type and name, of any language; nothing when absent.
    std::optional<std::span<const uint8_t>> Find(const ResourceType& type, const ResourceName& name) const;
    // The same, of one language only.
    std::optional<std::span<const uint8_t>> Find(const ResourceType& type, const ResourceName& name,
                                                 uint16_t language) const;

    // String `id` of the string table (block id/16+1, entry id%16). Nothing when the block is
    // absent or the string is empty, as an empty string is no string in a string table.
    std::optional<std::u16string> LoadString(uint32_t id) const;

    // The complete icon file image (directory, entries, images) of icon group `groupId`; nothing
    // when the group is absent. Raises E_FAIL when the group or one of its images is malformed or
    // missing.
    std::optional<std::vector<uint8_t>> LoadIconFile(int groupId) const;

    // A value of the version block (RT_VERSION 1): the first string table of its StringFileInfo
    // that has `key`. Nothing when there is no version block or no such key; an entry with an
    // empty value answers the empty string.
    std::optional<std::u16string> QueryVersionString(std::u16string_view key) const;
    // The numeric file and product versions of the version block (most and least significant
    // 32 bits, each holding two 16-bit parts); false, outputs unchanged, when there is none.
    bool QueryFixedVersion(uint32_t& fileMs, uint32_t& fileLs, uint32_t& prodMs, uint32_t& prodLs) const;

    // The contents of the section ".qzrsrc" of an ELF64 little-endian library file. Raises
    // E_FILENOTFOUND when the file does not exist, E_ACCESSDENIED when it cannot be opened,
    // E_FAIL when it is no such ELF file, is malformed or has no such section.
    static std::vector<uint8_t> ReadLibraryBlob(const std::string& libraryPath);

private:
    std::shared_ptr<const std::vector<uint8_t>> owned_;
    std::vector<ResourceView> entries_;
};

// Writes a blob; raises E_INVALIDARG for duplicate entries or one too large for the format.
std::vector<uint8_t> BuildResourceBlob(const std::vector<ResourceEntry>& entries);

// Writes one RT_STRING block: 16 strings, each a u16 count then its UTF-16 code units.
std::vector<uint8_t> BuildStringTableBlock(const std::array<std::u16string, 16>& strings);

// What a version block holds.
struct VersionBlock {
    uint32_t fileVersionMs = 0;
    uint32_t fileVersionLs = 0;
    uint32_t productVersionMs = 0;
    uint32_t productVersionLs = 0;
    uint32_t fileFlagsMask = 0;
    uint32_t fileFlags = 0;
    uint32_t fileOs = 0;
    uint32_t fileType = 0;
    uint32_t fileSubtype = 0;
    // The key of the one string table, such as u"040904B0".
    std::u16string stringTableKey;
    // Key and value pairs, in the order written.
    std::vector<std::pair<std::u16string, std::u16string>> strings;
    // Translations: language in the low 16 bits, code page in the high 16 bits.
    std::vector<uint32_t> translations;
};

inline constexpr uint32_t VS_FFI_SIGNATURE = 0xFEEF04BD;
inline constexpr uint32_t VOS__WINDOWS32 = 4;
inline constexpr uint32_t VFT_DLL = 2;

// Writes a version block in the Windows layout: VS_VERSIONINFO with VS_FIXEDFILEINFO, a
// StringFileInfo with one string table and a VarFileInfo with Translation. Raises E_INVALIDARG
// when a part exceeds the 16-bit lengths of the layout.
std::vector<uint8_t> BuildVersionBlock(const VersionBlock& block);

}  // namespace qz
