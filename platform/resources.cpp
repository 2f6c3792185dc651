// Reading and writing embedded resource blobs, and the string-table, icon-group and version layouts inside them.
#include "platform/resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/bstr.h"
#include "platform/echo.h"
#include "platform/error.h"

namespace qz {

namespace {

// Reads a little-endian blob of typed, named, language-tagged entries and builds such blobs. A
// library file's blob is located through its ELF section headers and handed to ResourceSet, which
// checks the header and directory at construction and keeps spans into the bytes. The string, icon
// and version queries go through Find and parse a payload only when asked, so a damaged payload
// shows up at the query, not at construction. The Build functions write the same layouts through
// Writer, putting zeros where lengths and offsets go and patching them once known. Bad stored data
// raises E_FAIL, while builder input that does not fit raises E_INVALIDARG.
constexpr std::u16string_view kSource = u"Resources";
constexpr uint8_t kMagic[4] = {'Q', 'Z', 'R', 'S'};
constexpr uint16_t kFormatVersion = 1;
constexpr size_t kHeaderSize = 16;
constexpr size_t kEntrySize = 20;
// Set in a type or name field when the other 31 bits are the blob offset of a counted UTF-16 name;
// clear when the field is the integer id itself. This is why offsets and integer ids must both
// stay within 31 bits.
constexpr uint32_t kStringFlag = 0x80000000u;

[[noreturn]] void Malformed(const std::string& what) {
    Throw(E_FAIL, kSource, FromUtf8("malformed resource data: " + what));
}

// Bounds-checked little-endian reads over a byte span; a read past the end raises E_FAIL.
class Reader {
public:
    // Neither the bytes nor the text of `what` is copied, so both must outlive the reader. `what`
    // is the subject of the error messages and should read well before "extends beyond its data".
    Reader(std::span<const uint8_t> bytes, const char* what) : bytes_(bytes), what_(what) {}

    size_t Size() const { return bytes_.size(); }
    // Subtracts instead of adding offset and size, since a sum of two 64-bit values taken from the
    // data could wrap and pass. With 10 bytes, offset 8 and size 4 fail because 4 > 2; offset 10
    // with size 0 passes and gives an empty span.
    bool Has(uint64_t offset, uint64_t size) const { return offset <= bytes_.size() && size <= bytes_.size() - offset; }
    std::span<const uint8_t> Bytes(uint64_t offset, uint64_t size) const {
        if (!Has(offset, size)) Malformed(std::string(what_) + " extends beyond its data");
        return bytes_.subspan(size_t(offset), size_t(size));
    }
    uint8_t U8(uint64_t offset) const { return Bytes(offset, 1)[0]; }
    uint16_t U16(uint64_t offset) const {
        auto b = Bytes(offset, 2);
        return uint16_t(b[0] | (b[1] << 8));
    }
    uint32_t U32(uint64_t offset) const {
        auto b = Bytes(offset, 4);
        // Each byte is widened before its shift: as a plain int, a top byte of 0x80 or more
        // shifted by 24 would reach the sign bit.
        return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    uint64_t U64(uint64_t offset) const { return uint64_t(U32(offset)) | uint64_t(U32(offset + 4)) << 32; }
    // `count` UTF-16 code units from `offset`.
    std::u16string Utf16(uint64_t offset, uint64_t count) const {
        // Checked before doubling, so that count * 2 cannot wrap and the string allocated below is
        // never larger than the data could fill.
        if (count > bytes_.size() / 2) Malformed(std::string(what_) + " has a text longer than its data");
        auto b = Bytes(offset, count * 2);
        std::u16string s(size_t(count), u'\0');
        for (size_t i = 0; i < s.size(); ++i) s[i] = char16_t(b[2 * i] | (b[2 * i + 1] << 8));
        return s;
    }

private:
    std::span<const uint8_t> bytes_;
    const char* what_;
};

class Writer {
public:
    std::vector<uint8_t> bytes;

    void U8(uint8_t v) { bytes.push_back(v); }
    void U16(uint16_t v) {
        bytes.push_back(uint8_t(v));
        bytes.push_back(uint8_t(v >> 8));
    }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(v >> (8 * i)));
    }
    void Utf16(std::u16string_view s) {
        for (char16_t c : s) U16(uint16_t(c));
    }
    void Append(std::span<const uint8_t> b) { bytes.insert(bytes.end(), b.begin(), b.end()); }
    // Pads relative to the start of this buffer, so a layout with aligned parts has to begin at
    // offset 0 of its own Writer.
    void Align4() {
        while (bytes.size() % 4) bytes.push_back(0);
    }
    // Overwrites bytes that were already written and does no bounds check; the space must have
    // been reserved earlier with a placeholder or a resize.
    void PutU16(size_t offset, uint16_t v) {
        bytes[offset] = uint8_t(v);
        bytes[offset + 1] = uint8_t(v >> 8);
    }
    void PutU32(size_t offset, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[offset + i] = uint8_t(v >> (8 * i));
    }
};

std::string Describe(const ResourceId& id) {
    return id.IsInteger() ? std::to_string(id.Integer()) : "\"" + ToUtf8(id.String()) + "\"";
}

// Decodes a directory field into an id. For example 0x80000024 has the flag set, so the unit count
// is read at offset 36 and the text starts at 38; a field of 24 is simply integer id 24. With the
// flag clear the value fits a non-negative int, so the cast cannot produce a negative id.
ResourceId ReadId(const Reader& blob, uint32_t field) {
    if (!(field & kStringFlag)) return ResourceId(int(field));
    uint32_t offset = field & ~kStringFlag;
    uint16_t count = blob.U16(offset);
    // Caught here so that a damaged blob raises E_FAIL; the ResourceId constructor would report
    // the same empty name as E_INVALIDARG.
    if (count == 0) Malformed("a resource name is empty");
    return ResourceId(std::u16string_view(blob.Utf16(uint64_t(offset) + 2, count)));
}

// ---- version block nodes ----
// A node: u16 length, u16 value length, u16 type (0 binary, 1 text), the key (UTF-16, ended by
// a zero), padding to 4 bytes, the value (text values count code units, binary ones bytes),
// padding to 4 bytes, then the child nodes, each at a 4-byte boundary.

struct VersionNode {
    std::u16string key;
    uint16_t type = 0;
    // Points into the block being parsed, so a node must not outlive that block's bytes.
    std::span<const uint8_t> value;
    uint64_t childrenBegin = 0;  // offsets in the block
    uint64_t end = 0;
};

// Rounds up to a multiple of 4: 38 becomes 40, and 40 stays 40.
uint64_t Align4(uint64_t v) { return (v + 3) & ~uint64_t(3); }

// Reads the node at `offset`, which may not reach past `limit`, the end of its parent. For a root
// keyed VS_VERSION_INFO with a 52-byte value, the header and the 15-unit key with its zero end at
// 38, the value starts at 40 and the children at 92. Children are not parsed here; ForEachChild
// does that on demand.
VersionNode ParseVersionNode(const Reader& block, uint64_t offset, uint64_t limit) {
    VersionNode node;
    uint16_t length = block.U16(offset);
    uint16_t valueLength = block.U16(offset + 2);
    node.type = block.U16(offset + 4);
    // The minimum of 6 covers the three header fields and also guarantees that a walk over
    // siblings moves forward with each node.
    if (length < 6 || offset + length > limit) Malformed("a version block node has a bad length");
    node.end = offset + length;
    uint64_t pos = offset + 6;
    for (;;) {
        if (pos + 2 > node.end) Malformed("a version block key is not terminated");
        char16_t c = char16_t(block.U16(pos));
        pos += 2;
        if (c == u'\0') break;
        node.key.push_back(c);
    }
    pos = Align4(pos);
    // Text lengths count code units and binary lengths count bytes, so only type 1 is doubled.
    uint64_t valueBytes = node.type == 1 ? uint64_t(valueLength) * 2 : valueLength;
    // The first test must come before the subtraction, which would wrap if padding had moved pos
    // past the end. That is acceptable for a node without a value, whose length may stop right
    // after its key; pos is then pulled back to the end.
    if (pos > node.end || valueBytes > node.end - pos) {
        if (valueBytes != 0) Malformed("a version block value extends beyond its node");
        pos = node.end;
    }
    node.value = block.Bytes(pos, valueBytes);
    // Clamped because the padding after the value may lie outside the node's length; a node
    // without children then gets an empty range.
    node.childrenBegin = std::min(Align4(pos + valueBytes), node.end);
    return node;
}

// Calls `f` with each direct child in stored order until it returns false. Every child is limited
// to its parent's end, so a nested length cannot lead the walk into a sibling of the parent.
template <class F>
void ForEachChild(const Reader& block, const VersionNode& parent, F&& f) {
    uint64_t pos = parent.childrenBegin;
    // Fewer than 6 bytes cannot hold a node header, so such a remainder is taken as padding and
    // ignored.
    while (pos + 6 <= parent.end) {
        VersionNode child = ParseVersionNode(block, pos, parent.end);
        if (!f(child)) return;
        pos = Align4(child.end);
    }
}

// Stops at the first zero or at the end of the value, so it accepts text stored with or without a
// terminator. An odd last byte is ignored.
std::u16string TextValue(const VersionNode& node) {
    std::u16string s;
    for (size_t i = 0; i + 1 < node.value.size(); i += 2) {
        char16_t c = char16_t(node.value[i] | (node.value[i + 1] << 8));
        if (c == u'\0') break;
        s.push_back(c);
    }
    return s;
}

// Writes one node; `body` writes its value and children. Answers nothing; patches the length.
template <class F>
void WriteVersionNode(Writer& w, std::u16string_view key, uint16_t type, uint16_t valueLength, F&& body) {
    // The node must start on a 4-byte boundary, because readers round up to find it; callers align
    // before writing a sibling. `valueLength` is stored as given and is not compared with what
    // `body` writes, so the two must be kept in step.
    size_t start = w.bytes.size();
    w.U16(0);
    w.U16(valueLength);
    w.U16(type);
    w.Utf16(key);
    w.U16(0);
    w.Align4();
    body();
    // Covers the header, key, padding, value and children, but not padding that a caller adds
    // afterwards. A Translation node with one 4-byte value takes 6 + 22 + 2 = 30 bytes, padded to
    // 32, and so has length 36.
    size_t length = w.bytes.size() - start;
    if (length > 0xFFFF) Throw(E_INVALIDARG, kSource, u"version block part too long");
    w.PutU16(start, uint16_t(length));
}

// ---- ELF64 ----

class FileReader {
public:
    explicit FileReader(const std::string& path) : path_(path) {
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) {
            // Saved at once, since building the message could change errno.
            int err = errno;
            if (err == ENOENT || err == ENOTDIR)
                Throw(E_FILENOTFOUND, kSource, FromUtf8("library file not found: " + UnquotedShort(path)));
            if (err == EACCES || err == EPERM)
                Throw(E_ACCESSDENIED, kSource, FromUtf8("cannot open library file " + UnquotedShort(path) + ": " + std::strerror(err)));
            Throw(E_FAIL, kSource, FromUtf8("cannot open library file " + UnquotedShort(path) + ": " + std::strerror(err)));
        }
        struct stat st {};
        if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd_);
            Throw(E_FAIL, kSource, FromUtf8(UnquotedShort(path) + " is not a library file"));
        }
        size_ = uint64_t(st.st_size);
    }
    ~FileReader() { ::close(fd_); }
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // Returns exactly `size` bytes or raises. The range is checked against the size taken at
    // opening before anything is allocated, so a bogus size in a header cannot request more memory
    // than the file is long.
    std::vector<uint8_t> Read(uint64_t offset, uint64_t size, const char* what) const {
        if (offset > size_ || size > size_ - offset) Bad(std::string(what) + " extends beyond the end of the file");
        std::vector<uint8_t> out(static_cast<size_t>(size));
        size_t done = 0;
        while (done < out.size()) {
            // A read may return fewer bytes than asked, so the loop continues from `done`. Zero
            // bytes here means the file became shorter after it was opened, which is treated as an
            // error to avoid returning a partly filled buffer.
            ssize_t n = ::pread(fd_, out.data() + done, out.size() - done, off_t(offset + done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) Bad(std::string("cannot read ") + what);
            done += size_t(n);
        }
        return out;
    }
    [[noreturn]] void Bad(const std::string& what) const {
        Throw(E_FAIL, kSource, FromUtf8(UnquotedShort(path_) + " is not a valid ELF64 library: " + what));
    }

private:
    std::string path_;
    int fd_ = -1;
    uint64_t size_ = 0;
};

constexpr char kResourceSection[] = ".qzrsrc";

}  // namespace

ResourceId::ResourceId(int id) : id_(id) {
    // Zero is accepted. A negative id would have its top bit set in the directory and be read back
    // as a name offset.
    if (id < 0) Throw(E_INVALIDARG, kSource, u"resource id is negative");
}

ResourceId::ResourceId(std::u16string_view name) : name_(name) {
    if (name_.empty()) Throw(E_INVALIDARG, kSource, u"resource name is empty");
}

// Validates the header and the whole directory, then records each entry with a span into `bytes`.
// Nothing is copied from the payloads, so the caller must keep the bytes alive; FromBytes is the
// variant that holds on to them.
ResourceSet::ResourceSet(std::span<const uint8_t> bytes) {
    Reader whole(bytes, "the resource header");
    if (bytes.size() < kHeaderSize) Malformed("shorter than its header");
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) Malformed("not a resource blob");
    if (whole.U16(4) != kFormatVersion) Malformed("unknown format version " + std::to_string(whole.U16(4)));
    uint16_t count = whole.U16(6);
    uint32_t size = whole.U32(8);
    if (size > bytes.size()) Malformed("the blob is truncated");
    if (whole.U32(12) != 0) Malformed("reserved header field is not zero");
    // Later reads are limited to the size the header declares, not to what was passed in. Extra
    // bytes after the blob are therefore allowed, but no entry can refer to them.
    Reader blob(bytes.first(size), "a resource entry");
    if (uint64_t(count) * kEntrySize > size - kHeaderSize) Malformed("the directory extends beyond the blob");
    entries_.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        uint64_t at = kHeaderSize + i * kEntrySize;
        ResourceType type = ReadId(blob, blob.U32(at));
        ResourceName name = ReadId(blob, blob.U32(at + 4));
        uint16_t language = blob.U16(at + 8);
        if (blob.U16(at + 10) != 0) Malformed("reserved entry field is not zero");
        auto data = blob.Bytes(blob.U32(at + 12), blob.U32(at + 16));
        // Type, name and language together identify an entry, so the same type and name may occur
        // once per language.
        for (const auto& e : entries_)
            if (e.type == type && e.name == name && e.language == language)
                Malformed("resource " + Describe(type) + "/" + Describe(name) + " appears twice");
        entries_.push_back({std::move(type), std::move(name), language, data});
    }
}

// The bytes are moved into shared storage before parsing, so that the spans point at their final
// place. Storing the pointer in the set then keeps that storage alive for as long as the spans are
// used.
ResourceSet ResourceSet::FromBytes(std::vector<uint8_t> blob) {
    auto owned = std::make_shared<const std::vector<uint8_t>>(std::move(blob));
    ResourceSet set{std::span<const uint8_t>(*owned)};
    set.owned_ = std::move(owned);
    return set;
}

ResourceSet ResourceSet::FromLibraryFile(const std::string& libraryPath) {
    return FromBytes(ReadLibraryBlob(libraryPath));
}

// Ignores the language: with several translations, the first in directory order wins. An entry
// with no bytes is still found and gives an empty span, distinct from nullopt.
std::optional<std::span<const uint8_t>> ResourceSet::Find(const ResourceType& type, const ResourceName& name) const {
    for (const auto& e : entries_)
        if (e.type == type && e.name == name) return e.data;
    return std::nullopt;
}

std::optional<std::span<const uint8_t>> ResourceSet::Find(const ResourceType& type, const ResourceName& name,
                                                          uint16_t language) const {
    for (const auto& e : entries_)
        if (e.type == type && e.name == name && e.language == language) return e.data;
    return std::nullopt;
}

// Strings are stored in blocks of 16, numbered from 1. Id 35 is in block 35 / 16 + 1 = 3, at
// position 35 % 16 = 3.
std::optional<std::u16string> ResourceSet::LoadString(uint32_t id) const {
    uint32_t blockId = id / 16 + 1;
    if (blockId > 0x7FFFFFFFu) return std::nullopt;
    auto data = Find(RT_STRING, int(blockId));
    if (!data) return std::nullopt;
    Reader block(*data, "a string table block");
    uint64_t pos = 0;
    // The strings have no index, so those before the wanted one are skipped by length: 2 bytes of
    // count plus 2 per code unit. A block that ends too early raises in U16.
    for (uint32_t i = 0; i < id % 16; ++i) pos += 2 + uint64_t(block.U16(pos)) * 2;
    uint16_t count = block.U16(pos);
    // An unused position is stored as a zero count, so an empty string cannot be told from a
    // missing one.
    if (count == 0) return std::nullopt;
    return block.Utf16(pos + 2, count);
}

// Rebuilds a standalone icon file from the group directory and the separately stored images. A
// missing group gives nullopt, but a group that refers to a missing or wrongly sized image raises
// E_FAIL.
std::optional<std::vector<uint8_t>> ResourceSet::LoadIconFile(int groupId) const {
    if (groupId < 0) return std::nullopt;
    auto groupData = Find(RT_GROUP_ICON, groupId);
    if (!groupData) return std::nullopt;
    // Group directory: u16 reserved 0, u16 type 1, u16 count, then 14-byte entries: u8 width,
    // u8 height, u8 colour count, u8 reserved, u16 planes, u16 bits per pixel, u32 image size,
    // u16 icon image id.
    Reader group(*groupData, "an icon group");
    if (group.U16(0) != 0 || group.U16(2) != 1) Malformed("icon group " + std::to_string(groupId) + " is not one");
    uint16_t count = group.U16(4);
    if (count == 0) Malformed("icon group " + std::to_string(groupId) + " has no image");
    // Icon file: u16 reserved 0, u16 type 1, u16 count, then 16-byte entries that end with the
    // image's u32 offset in the file instead of its id, then the images.
    Writer file;
    file.U16(0);
    file.U16(1);
    file.U16(count);
    std::vector<std::span<const uint8_t>> images;
    // The first image follows the header and all entries. Two images of 100 and 50 bytes start at
    // 6 + 32 = 38 and at 138.
    uint64_t offset = 6 + 16 * uint64_t(count);
    for (uint16_t i = 0; i < count; ++i) {
        uint64_t at = 6 + 14 * uint64_t(i);
        group.Bytes(at, 14);
        uint32_t size = group.U32(at + 8);
        uint16_t imageId = group.U16(at + 12);
        auto image = Find(RT_ICON, imageId);
        if (!image) Malformed("icon group " + std::to_string(groupId) + " refers to missing icon image " + std::to_string(imageId));
        if (image->size() != size)
            Malformed("icon image " + std::to_string(imageId) + " is not of the size its group gives");
        // The first 12 bytes of both entry forms agree, so they are carried over; only the 2-byte
        // image id is replaced by a 4-byte offset.
        for (int b = 0; b < 4; ++b) file.U8(group.U8(at + b));
        file.U16(group.U16(at + 4));
        file.U16(group.U16(at + 6));
        file.U32(size);
        file.U32(uint32_t(offset));
        offset += size;
        // Checked after each addition, so the next entry's offset is known to fit its 32-bit field
        // before it is narrowed.
        if (offset > 0xFFFFFFFFu) Malformed("icon group " + std::to_string(groupId) + " is too large");
        images.push_back(*image);
    }
    // Appended in entry order after the complete directory, which is what the offsets computed
    // above assume.
    for (auto image : images) file.Append(image);
    // The explicit move is needed because a member of a local object is not moved implicitly on
    // return; without it the buffer would be copied.
    return std::move(file.bytes);
}

// Searches the string tables in stored order and returns the first entry whose key matches
// exactly, including case. The table's own key is not examined, so the caller cannot choose a
// language here.
std::optional<std::u16string> ResourceSet::QueryVersionString(std::u16string_view key) const {
    auto data = Find(RT_VERSION, 1);
    if (!data) return std::nullopt;
    Reader block(*data, "the version block");
    VersionNode root = ParseVersionNode(block, 0, block.Size());
    std::optional<std::u16string> found;
    ForEachChild(block, root, [&](const VersionNode& info) {
        // Returning true moves on to the next child. The inner callbacks return false once a value
        // is found, which ends all three walks.
        if (info.key != u"StringFileInfo") return true;
        ForEachChild(block, info, [&](const VersionNode& table) {
            ForEachChild(block, table, [&](const VersionNode& entry) {
                if (entry.key == key) found = TextValue(entry);
                return !found;
            });
            return !found;
        });
        return !found;
    });
    return found;
}

// Returns false only when there is no version resource; a damaged one raises. The outputs are
// assigned after all checks, so they keep their old values in both cases.
bool ResourceSet::QueryFixedVersion(uint32_t& fileMs, uint32_t& fileLs, uint32_t& prodMs, uint32_t& prodLs) const {
    auto data = Find(RT_VERSION, 1);
    if (!data) return false;
    Reader block(*data, "the version block");
    VersionNode root = ParseVersionNode(block, 0, block.Size());
    if (root.key != u"VS_VERSION_INFO" || root.value.size() < 52) Malformed("the version block has no fixed part");
    Reader fixed(root.value, "the fixed version part");
    if (fixed.U32(0) != VS_FFI_SIGNATURE) Malformed("the fixed version part has a bad signature");
    fileMs = fixed.U32(8);
    fileLs = fixed.U32(12);
    prodMs = fixed.U32(16);
    prodLs = fixed.U32(20);
    return true;
}

// Checks the ELF header, finds the section name table, then compares each section's name and
// returns the first match's contents. A library without the section raises E_FAIL, so callers
// never get an empty result in its place.
std::vector<uint8_t> ResourceSet::ReadLibraryBlob(const std::string& libraryPath) {
    FileReader file(libraryPath);
    auto headerBytes = file.Read(0, 64, "the ELF header");
    Reader header(headerBytes, "the ELF header");
    if (std::memcmp(headerBytes.data(), "\x7F" "ELF", 4) != 0) file.Bad("no ELF signature");
    if (header.U8(4) != 2) file.Bad("not a 64-bit ELF file");
    if (header.U8(5) != 1) file.Bad("not a little-endian ELF file");
    uint64_t shoff = header.U64(40);
    uint16_t shentsize = header.U16(58);
    uint64_t shnum = header.U16(60);
    uint32_t shstrndx = header.U16(62);
    if (shoff == 0) file.Bad("no section header table");
    if (shentsize != 64) file.Bad("unexpected section header size " + std::to_string(shentsize));
    // Extended numbering: section 0 holds the real count and name-table index when they overflow.
    auto first = file.Read(shoff, 64, "the section header table");
    Reader section0(first, "section header 0");
    if (shnum == 0) shnum = section0.U64(32);
    if (shstrndx == 0xFFFF) shstrndx = section0.U32(40);
    // The upper bound keeps shnum * 64 far from overflowing; the read that follows then rejects a
    // table longer than the file.
    if (shnum == 0 || shnum > (uint64_t(1) << 32)) file.Bad("bad section count");
    auto tableBytes = file.Read(shoff, shnum * 64, "the section header table");
    Reader table(tableBytes, "the section header table");
    if (shstrndx == 0 || shstrndx >= shnum) file.Bad("bad section name table index");
    uint64_t namesAt = uint64_t(shstrndx) * 64;
    // A section of this type occupies no space in the file, so its offset and size do not describe
    // readable bytes.
    if (table.U32(namesAt + 4) == 8 /* SHT_NOBITS */) file.Bad("the section name table has no contents");
    auto names = file.Read(table.U64(namesAt + 24), table.U64(namesAt + 32), "the section name table");
    // Starts at 1 because section 0 is the reserved null section.
    for (uint64_t i = 1; i < shnum; ++i) {
        uint64_t at = i * 64;
        uint32_t nameOffset = table.U32(at);
        if (nameOffset >= names.size()) file.Bad("a section name lies outside the name table");
        // The terminator is searched for inside the table, so a name that runs off its end is
        // reported instead of being read past the buffer.
        auto nameEnd = std::find(names.begin() + nameOffset, names.end(), uint8_t(0));
        if (nameEnd == names.end()) file.Bad("a section name is not terminated");
        if (std::string_view(reinterpret_cast<const char*>(names.data()) + nameOffset, size_t(nameEnd - names.begin() - nameOffset)) !=
            kResourceSection)
            continue;
        if (table.U32(at + 4) == 8 /* SHT_NOBITS */) file.Bad("the resource section has no contents");
        return file.Read(table.U64(at + 24), table.U64(at + 32), "the resource section");
    }
    Throw(E_FAIL, kSource, FromUtf8(UnquotedShort(libraryPath) + " has no embedded resources (no section " + kResourceSection + ")"));
}

// Lays out the header, the directory, all names and then the payloads. One entry with an integer
// type, the name "AB" and 5 data bytes has its directory at 16, its name at 36 and its data at 44
// (42 padded), for a total size of 49.
std::vector<uint8_t> BuildResourceBlob(const std::vector<ResourceEntry>& entries) {
    if (entries.size() > 0xFFFF) Throw(E_INVALIDARG, kSource, u"too many resources");
    for (size_t i = 0; i < entries.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (entries[i].type == entries[j].type && entries[i].name == entries[j].name &&
                entries[i].language == entries[j].language)
                Throw(E_INVALIDARG, kSource,
                      FromUtf8("resource " + Describe(entries[i].type) + "/" + Describe(entries[i].name) + " appears twice"));
    Writer w;
    w.Append(kMagic);
    w.U16(kFormatVersion);
    w.U16(uint16_t(entries.size()));
    w.U32(0);  // size, patched below
    w.U32(0);
    size_t directory = w.bytes.size();
    // Reserves the directory as zeros, since names and data are appended behind it before the
    // fields are known. The reserved field of each entry is never patched and must stay zero for
    // ResourceSet to accept it.
    w.bytes.resize(directory + entries.size() * kEntrySize);
    auto checkSize = [&](uint64_t v) {
        // Limited to 31 bits because the top bit of a name field is the flag, so a larger offset
        // would be misread.
        if (v > 0x7FFFFFFFu) Throw(E_INVALIDARG, kSource, u"resource blob too large");
        return uint32_t(v);
    };
    auto idField = [&](const ResourceId& id) -> uint32_t {
        if (id.IsInteger()) return uint32_t(id.Integer());
        if (id.String().size() > 0xFFFF) Throw(E_INVALIDARG, kSource, u"resource name too long");
        uint32_t at = checkSize(w.bytes.size());
        w.U16(uint16_t(id.String().size()));
        w.Utf16(id.String());
        return at | kStringFlag;
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        size_t at = directory + i * kEntrySize;
        // idField may append a name and reallocate the buffer, so the directory is addressed by
        // offset and never by a kept pointer. The call finishes before PutU32 touches the buffer.
        w.PutU32(at, idField(entries[i].type));
        w.PutU32(at + 4, idField(entries[i].name));
        w.PutU16(at + 8, entries[i].language);
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        size_t at = directory + i * kEntrySize;
        w.Align4();
        w.PutU32(at + 12, checkSize(w.bytes.size()));
        w.PutU32(at + 16, checkSize(entries[i].data.size()));
        w.Append(entries[i].data);
    }
    w.PutU32(8, checkSize(w.bytes.size()));
    return std::move(w.bytes);
}

// The position in the array is the string's id modulo 16. Empty strings still write their zero
// count, since leaving one out would shift every later string to a wrong id.
std::vector<uint8_t> BuildStringTableBlock(const std::array<std::u16string, 16>& strings) {
    Writer w;
    for (const auto& s : strings) {
        if (s.size() > 0xFFFF) Throw(E_INVALIDARG, kSource, u"string table entry too long");
        w.U16(uint16_t(s.size()));
        w.Utf16(s);
    }
    return std::move(w.bytes);
}

std::vector<uint8_t> BuildVersionBlock(const VersionBlock& block) {
    Writer w;
    // The value length 52 is the 13 32-bit fields written first in the body; adding or removing
    // one means changing it too.
    WriteVersionNode(w, u"VS_VERSION_INFO", 0, 52, [&] {
        // VS_FIXEDFILEINFO: signature, structure version 1.0, then the fields in order, date none.
        for (uint32_t v : {VS_FFI_SIGNATURE, 0x00010000u, block.fileVersionMs, block.fileVersionLs,
                           block.productVersionMs, block.productVersionLs, block.fileFlagsMask, block.fileFlags,
                           block.fileOs, block.fileType, block.fileSubtype, 0u, 0u})
            w.U32(v);
        w.Align4();
        WriteVersionNode(w, u"StringFileInfo", 1, 0, [&] {
            WriteVersionNode(w, block.stringTableKey, 1, 0, [&] {
                for (const auto& entry : block.strings) {
                    const std::u16string& value = entry.second;
                    w.Align4();
                    // The limit is one below the field's maximum because the terminator is
                    // counted: 65535 units plus one would wrap to a stored length of 0.
                    if (value.size() >= 0xFFFF) Throw(E_INVALIDARG, kSource, u"version string too long");
                    // The value length counts code units with the terminating zero.
                    WriteVersionNode(w, entry.first, 1, uint16_t(value.size() + 1), [&] {
                        w.Utf16(value);
                        w.U16(0);
                    });
                }
            });
        });
        // The last string may end 2 bytes off a boundary, and its padding has to be in place
        // before the next sibling starts.
        w.Align4();
        WriteVersionNode(w, u"VarFileInfo", 1, 0, [&] {
            // Each translation takes 4 bytes and the length field holds 16 bits, so at most 16383
            // fit. The check comes before the cast that would drop the upper bits.
            if (block.translations.size() * 4 > 0xFFFF) Throw(E_INVALIDARG, kSource, u"too many translations");
            WriteVersionNode(w, u"Translation", 0, uint16_t(block.translations.size() * 4), [&] {
                for (uint32_t t : block.translations) w.U32(t);
            });
        });
    });
    return std::move(w.bytes);
}

}  // namespace qz
