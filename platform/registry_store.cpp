// Registration store: the key tree in memory, its JSON file, atomic saving and locked updates.
#include "platform/registry_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "platform/echo.h"
#include "platform/error.h"

namespace qz {

namespace {

using Json = nlohmann::json;

// The store reader keeps pointers to members and to their names inside the objects it is building;
// they stay valid as more members are added only because an object is a std::map, whose nodes never
// move. An ordered object (kept in a vector) would leave them dangling.
static_assert(std::is_same_v<Json::object_t, std::map<Json::string_t, Json, Json::object_comparator_t,
                                                      std::allocator<std::pair<const Json::string_t, Json>>>>,
              "the store reader needs JSON objects whose members never move");

constexpr int kFormatVersion = 1;
constexpr char16_t kSource[] = u"RegistryStore";

unsigned char LowerAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

// Orders names as the registry compares them: ASCII letters without regard to case.
struct CaseLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return LowerAscii(static_cast<unsigned char>(x)) < LowerAscii(static_cast<unsigned char>(y));
        });
    }
};

[[noreturn]] void Fail(HRESULT hr, const std::string& description) { Throw(hr, kSource, FromUtf8(description)); }

// A name or key path in a message: quoted, and cut short when long.
std::string Shown(std::string_view s) { return QuotedShort(s, '"'); }

// The JSON library's message, shown whole; the input it quotes in single quotes (the token it last
// read, or a number too large to hold) is cut as a text given, with its own size. What may follow
// that input's closing quote is what the parser expected in its place, named by the library.
std::string ParserMessage(std::string_view message) {
    constexpr std::string_view kOpenings[] = {"; last read: '", "number overflow parsing '"};
    constexpr std::string_view kExpected[] = {"<uninitialized>", "true literal", "false literal", "null literal",
                                              "string literal", "number literal", "'['", "'{'", "']'", "'}'", "':'", "','",
                                              "<parse error>", "end of input", "'[', '{', or a literal", "unknown token"};
    for (std::string_view opening : kOpenings) {
        const size_t at = message.find(opening);
        if (at == std::string_view::npos) continue;
        const size_t start = at + opening.size();
        auto quoteUpTo = [&](std::string_view end) {
            return QuotingMessage(message, start, message.size() - end.size() - start, '\'');
        };
        for (std::string_view expected : kExpected) {
            const std::string end = "'; expected " + std::string(expected);
            if (message.ends_with(end) && message.size() - end.size() >= start) return quoteUpTo(end);
        }
        if (message.ends_with('\'') && message.size() > start) return quoteUpTo("'");
    }
    return Escaped(message);
}

[[noreturn]] void WriteFailure(const std::string& what, int error) {
    Fail(REGDB_E_WRITEREGDB, what + ": " + std::strerror(error));
}

[[noreturn]] void ReadFailure(const std::string& path, int error) {
    Fail(E_FAIL, "cannot read the registration store " + UnquotedShort(path) + ": " + std::strerror(error));
}

const std::string kSizeLimitText = std::to_string(RegistryStore::kMaxFileBytes) + " bytes";

bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t extra;
        uint32_t code;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, code = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= s.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            unsigned char t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) return false;
            code = (code << 6) | (t & 0x3F);
        }
        static constexpr uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (code < kMinimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// Splits a key path into its names; the empty path is the root (no names).
std::vector<std::string_view> SplitKey(std::string_view key) {
    std::vector<std::string_view> parts;
    if (key.empty()) return parts;
    size_t start = 0;
    while (true) {
        size_t end = key.find('\\', start);
        std::string_view part = key.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part.empty()) Fail(E_INVALIDARG, "malformed key path " + Shown(key) + ": empty key name");
        parts.push_back(part);
        if (parts.size() > RegistryStore::kMaxKeyDepth)
            Fail(E_INVALIDARG, "key path " + Shown(key) + " is deeper than " + std::to_string(RegistryStore::kMaxKeyDepth) +
                                   " keys");
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

// Folder and file name of a file path.
std::pair<std::string, std::string> SplitFilePath(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Creates the folder and any missing parent, each with mode 0700; existing ones stay as they are.
void MakeFolders(const std::string& folder) {
    struct stat st;
    if (stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return;
    for (size_t pos = 1; pos <= folder.size(); ++pos) {
        if (pos < folder.size() && folder[pos] != '/') continue;
        std::string prefix = folder.substr(0, pos);
        if (prefix.back() == '/') continue;
        if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) WriteFailure("cannot create the folder " + UnquotedShort(prefix), errno);
    }
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now and reports the result.
    int Close() {
        int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

// A temporary file that is removed unless it was renamed into place.
struct TemporaryFile {
    std::string path;
    bool renamed = false;
    ~TemporaryFile() {
        if (!path.empty() && !renamed) ::unlink(path.c_str());
    }
};

// Saves write ".NAME.tmp-" followed by six letters or digits beside the store NAME.
std::string TemporaryPrefix(const std::string& name) { return "." + name + ".tmp-"; }

// Removes temporary files that saves of the store NAME in `folder` left behind when they were
// interrupted; only called under the store's lock, when no save can be under way.
void RemoveStaleTemporaries(const std::string& folder, const std::string& name) {
    const std::string prefix = TemporaryPrefix(name);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view file = entry->d_name;
        if (file.size() != prefix.size() + 6 || file.substr(0, prefix.size()) != prefix) continue;
        auto isAlphanumeric = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
        if (!std::all_of(file.begin() + ptrdiff_t(prefix.size()), file.end(), isAlphanumeric)) continue;
        struct stat st;
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// The file that a store path stands for, as saving finds it.
struct StoreFile {
    std::string path;  // the store path, or the file its symbolic link resolves to
    bool exists = false;
    mode_t mode = 0;
};

// The file a save of the store at `path` replaces, checked before anything is written: a link is
// followed to its file; a link to nothing, a folder, anything but a regular file and a file
// without write permission are refused.
StoreFile WritableStoreFile(const std::string& path) {
    const std::string what = "cannot write the registration store " + UnquotedShort(path);
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return {path};
        WriteFailure(what, errno);
    }
    StoreFile file{path, true, st.st_mode};
    if (S_ISLNK(st.st_mode)) {
        char* resolved = ::realpath(path.c_str(), nullptr);
        if (!resolved) WriteFailure(what + ": its symbolic link cannot be followed", errno);
        file.path = resolved;
        std::free(resolved);
        if (::stat(file.path.c_str(), &st) != 0) WriteFailure(what, errno);
        file.mode = st.st_mode;
    }
    if (S_ISDIR(st.st_mode)) WriteFailure(what, EISDIR);
    if (!S_ISREG(st.st_mode)) Fail(REGDB_E_WRITEREGDB, what + ": it is not a regular file");
    // Write permission bits count even for the superuser, whom access() never refuses.
    if ((st.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, file.path.c_str(), W_OK, AT_EACCESS) != 0)
        Fail(REGDB_E_WRITEREGDB, what + ": it is read-only");
    return file;
}

// Opens (creating it) the lock file at `path`, never through a symbolic link.
int OpenLockFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0 && errno == ELOOP) Fail(REGDB_E_WRITEREGDB, "cannot open the lock file " + UnquotedShort(path) + ": it is a symbolic link");
    if (fd < 0) WriteFailure("cannot open the lock file " + UnquotedShort(path), errno);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        Fail(REGDB_E_WRITEREGDB, "cannot use the lock file " + UnquotedShort(path) + ": it is not a regular file");
    }
    return fd;
}

// A store file that does not have the expected form.
struct CorruptStore {
    std::string what;
};

}  // namespace

namespace detail {
struct RegistryNode {
    std::map<std::string, std::string, CaseLess> values;
    std::map<std::string, std::unique_ptr<RegistryNode>, CaseLess> keys;
};
}  // namespace detail

namespace {

using Node = detail::RegistryNode;

// The key named by `names` (outermost first; none for the root) in a message about the store file.
std::string KeyName(const std::vector<std::string_view>& names) {
    std::string path;
    for (std::string_view name : names) path.append(path.empty() ? "" : "\\").append(name);
    return path.empty() ? "the root" : "key " + Shown(path);
}

// Two names of one object of the store that the registry takes for one: "subkeys" or "values".
std::string CaseTwins(const std::vector<std::string_view>& where, const char* what, std::string_view first,
                      std::string_view second) {
    return KeyName(where) + " has " + what + " " + Shown(first) + " and " + Shown(second) + ", which differ only in case";
}

// Fills `node` from the JSON object `j` describing the key that `where` names; the names of its
// subkeys are pushed onto `where` while they are read.
void ReadNode(const Json& j, Node& node, std::vector<std::string_view>& where) {
    const bool isRoot = where.empty();
    if (!j.is_object()) throw CorruptStore{KeyName(where) + " is not an object"};
    for (const auto& [member, content] : j.items()) {
        if (member == "version" && isRoot) continue;
        if (member == "values" && !isRoot) {
            if (!content.is_object()) throw CorruptStore{"the values of " + KeyName(where) + " are not an object"};
            for (const auto& [name, value] : content.items()) {
                if (!value.is_string()) throw CorruptStore{"value " + Shown(name) + " of " + KeyName(where) + " is not a string"};
                const auto [made, isNew] = node.values.emplace(name, value.get<std::string>());
                if (!isNew) throw CorruptStore{CaseTwins(where, "values", made->first, name)};
            }
        } else if (member == "keys") {
            if (!content.is_object()) throw CorruptStore{"the subkeys of " + KeyName(where) + " are not an object"};
            for (const auto& [name, sub] : content.items()) {
                if (name.empty() || name.find('\\') != std::string::npos)
                    throw CorruptStore{KeyName(where) + " has a subkey with an invalid name " + Shown(name)};
                auto child = std::make_unique<Node>();
                where.push_back(name);
                ReadNode(sub, *child, where);
                where.pop_back();
                const auto [made, isNew] = node.keys.emplace(name, std::move(child));
                if (!isNew) throw CorruptStore{CaseTwins(where, "subkeys", made->first, name)};
            }
        } else {
            throw CorruptStore{KeyName(where) + " has an unexpected member " + Shown(member)};
        }
    }
}

Json WriteKeys(const Node& node) {
    Json keys = Json::object();
    for (const auto& [name, child] : node.keys) {
        Json entry = Json::object();
        if (!child->values.empty()) {
            Json values = Json::object();
            for (const auto& [valueName, value] : child->values) values[valueName] = value;
            entry["values"] = std::move(values);
        }
        if (!child->keys.empty()) entry["keys"] = WriteKeys(*child);
        keys[name] = std::move(entry);
    }
    return keys;
}

// What an object stands for in a store file, as far as the objects around it tell.
enum class Place {
    Root,     // the file's object
    Subkeys,  // the "keys" object of the root or of a key: a member per subkey
    Key,      // a key's object, a member of a "keys" object
    Values,   // a key's "values" object: a member per value
    Other,    // anything else, never part of a sound store
};

// Builds the document from the parser's events, as the library's own builder would, with two checks
// that the finished document could no longer make: an object or array that opens inside more than
// kMaxJsonDepth others is refused before anything of it is built, and so is a name given twice in one
// object of the store where the store reads it (a subkey, a value, a member of the root or of a key
// that the store knows), since the document would keep only the last. Each key level is two levels of
// JSON (the key's object and its "keys" object), so a key 64 levels down opens inside 128 others and
// its "keys" and "values" inside 129. Each member's place in its object is made once, when it is
// named; a key's path is put together only for a message.
class StoreDocumentBuilder final : public nlohmann::json_sax<Json> {
public:
    static constexpr size_t kMaxJsonDepth = 2 * RegistryStore::kMaxKeyDepth + 1;

    explicit StoreDocumentBuilder(Json& root) : root_(root) {}

    // The parser's message when it refused the text, else empty.
    const std::string& ParseError() const { return parseError_; }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }
    bool start_object(size_t) override { return Open(Json::object()); }
    bool start_array(size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        const Container& object = open_.back();
        const auto [member, isNew] = object.value->get_ref<Json::object_t&>().try_emplace(std::move(name));
        // A name the store gives a meaning to, given twice, is refused; any other is refused by the
        // store's own checks as what it is wherever it stands, and keeps its last value meanwhile.
        if (!isNew && HasMeaning(object.place, member->first)) {
            const std::string twice = Shown(member->first) + " twice";
            switch (object.place) {
                case Place::Root: throw CorruptStore{"the root has member " + twice};
                case Place::Key: throw CorruptStore{KeyName(KeyPath()) + " has member " + twice};
                case Place::Subkeys: throw CorruptStore{KeyName(KeyPath()) + " has subkey " + twice};
                case Place::Values: throw CorruptStore{KeyName(KeyPath()) + " has value " + twice};
                case Place::Other: break;
            }
        }
        member_ = &*member;
        return true;
    }

    bool parse_error(size_t, const std::string&, const Json::exception& error) override {
        parseError_ = error.what();
        return false;
    }

private:
    struct Container {
        Json* value;
        Place place;
        const std::string* name;  // a key's own name (Key), else null
    };

    // Whether a member of an object at `place` named `name` means something in the store.
    static bool HasMeaning(Place place, std::string_view name) {
        switch (place) {
            case Place::Root: return name == "version" || name == "keys";
            case Place::Key: return name == "values" || name == "keys";
            case Place::Subkeys:
            case Place::Values: return true;
            case Place::Other: break;
        }
        return false;
    }

    // The names of the open keys, outermost first: the path of the key the innermost object belongs to.
    std::vector<std::string_view> KeyPath() const {
        std::vector<std::string_view> names;
        for (const Container& open : open_)
            if (open.place == Place::Key) names.push_back(*open.name);
        return names;
    }

    // Stores a value where the parser stands: the whole document, the next element of an array, or
    // the member just named.
    Json& Insert(Json&& value) {
        if (open_.empty()) return root_ = std::move(value);
        Json& parent = *open_.back().value;
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return parent.back();
        }
        return member_->second = std::move(value);
    }

    bool Put(Json&& value) {
        Insert(std::move(value));
        return true;
    }

    bool Open(Json&& container) {
        Container child = Inside(container.is_object());
        if (open_.size() > kMaxJsonDepth) {
            if (child.place == Place::Other)
                throw CorruptStore{"its arrays and objects are nested deeper than " + std::to_string(kMaxJsonDepth + 1) +
                                   " levels"};
            throw CorruptStore{"its keys are nested deeper than " + std::to_string(RegistryStore::kMaxKeyDepth) + " levels"};
        }
        child.value = &Insert(std::move(container));
        open_.push_back(child);
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    // What an object or array opening where the parser stands is in the store (its value not yet set).
    Container Inside(bool isObject) const {
        if (!isObject) return {nullptr, Place::Other, nullptr};
        if (open_.empty()) return {nullptr, Place::Root, nullptr};
        // The member just named: only an object of the store's own (root, subkeys, key) names one
        // here, as an array names none.
        auto member = [this]() -> const std::string& { return member_->first; };
        switch (open_.back().place) {
            case Place::Root:
                if (member() == "keys") return {nullptr, Place::Subkeys, nullptr};
                break;
            case Place::Subkeys: return {nullptr, Place::Key, &member()};
            case Place::Key:
                if (member() == "keys") return {nullptr, Place::Subkeys, nullptr};
                if (member() == "values") return {nullptr, Place::Values, nullptr};
                break;
            case Place::Values:
            case Place::Other: break;
        }
        return {nullptr, Place::Other, nullptr};
    }

    Json& root_;
    std::vector<Container> open_;  // the objects and arrays opened and not yet closed, innermost last
    Json::object_t::value_type* member_ = nullptr;  // the member the parser named last, in its object
    std::string parseError_;
};

// The store read from the text of the file at `path`; an empty file is an empty store.
std::unique_ptr<Node> Parse(const std::string& text, const std::string& path) {
    auto root = std::make_unique<Node>();
    if (text.empty()) return root;
    try {
        // The parser takes a NUL for the end of its input and would drop whatever follows it; no store
        // written holds one.
        if (const size_t nul = text.find('\0'); nul != std::string::npos)
            throw CorruptStore{"it holds a NUL byte at offset " + std::to_string(nul)};
        Json j;
        StoreDocumentBuilder builder(j);
        // Every error of the parser (bad syntax, a number beyond a double's range, ...) is a damaged
        // store; its message quotes the file's bytes, which are echoed as a text given.
        if (!Json::sax_parse(text, &builder))
            throw CorruptStore{"it is not valid JSON (" + ParserMessage(builder.ParseError()) + ")"};
        if (!j.is_object() || !j.contains("version")) throw CorruptStore{"it has no format version"};
        const Json& version = j["version"];
        if (!version.is_number_integer() || version.get<long long>() != kFormatVersion)
            throw CorruptStore{"its format version " + CutShort(version.dump()) + " is not " + std::to_string(kFormatVersion)};
        std::vector<std::string_view> where;
        ReadNode(j, *root, where);
    } catch (const CorruptStore& e) {
        Fail(E_FAIL, "the registration store " + UnquotedShort(path) + " is damaged: " + e.what);
    }
    return root;
}

// The file's text: compact JSON, refused when larger than a store may be.
std::string Encode(const Node& root) {
    Json j = Json::object();
    j["version"] = kFormatVersion;
    j["keys"] = WriteKeys(root);
    std::string text;
    try {
        text = j.dump() + "\n";
    } catch (const Json::exception& e) {
        Fail(REGDB_E_WRITEREGDB, "cannot encode the registration store: " + ParserMessage(e.what()));
    }
    if (text.size() > RegistryStore::kMaxFileBytes)
        Fail(REGDB_E_WRITEREGDB, "the registration store would be larger than " + kSizeLimitText + " (" +
                                     std::to_string(text.size()) + " bytes)");
    return text;
}

// The key at `key` under `root`, or null; N is Node or const Node.
template <class N>
N* FindNode(N& root, std::string_view key) {
    N* node = &root;
    for (std::string_view part : SplitKey(key)) {
        auto it = node->keys.find(part);
        if (it == node->keys.end()) return nullptr;
        node = it->second.get();
    }
    return node;
}

}  // namespace

RegistryStore::RegistryStore(std::string path) : path_(std::move(path)), root_(std::make_unique<Node>()) {
    if (path_.empty()) Fail(E_INVALIDARG, "the registration store needs a file path");
    const std::string name = SplitFilePath(path_).second;
    if (name.empty() || name == "." || name == "..")
        Fail(E_INVALIDARG, "the registration store path " + UnquotedShort(path_) + " names a folder, not a file");
}

RegistryStore::~RegistryStore() = default;
RegistryStore::RegistryStore(RegistryStore&&) noexcept = default;
RegistryStore& RegistryStore::operator=(RegistryStore&&) noexcept = default;

std::string RegistryStore::DefaultPath() {
    auto env = [](const char* name) -> std::string {
        const char* v = std::getenv(name);
        return v ? v : "";
    };
    auto join = [](std::string folder, const char* rest) {
        if (folder.back() != '/') folder += '/';
        return folder + rest;
    };
    if (std::string file = env("QZ_REGISTRY_FILE"); !file.empty()) return file;
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the convention asks.
    if (std::string config = env("XDG_CONFIG_HOME"); !config.empty() && config.front() == '/')
        return join(config, "ddhost/registry.json");
    std::string home = env("HOME");
    if (home.empty()) {
        struct passwd entry;
        struct passwd* found = nullptr;
        std::vector<char> buffer(16384);
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
            home = found->pw_dir;
    }
    if (home.empty()) Fail(E_FAIL, "cannot place the registration store: neither QZ_REGISTRY_FILE nor a home folder is known");
    return join(home, ".config/ddhost/registry.json");
}

void RegistryStore::Load() {
    int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // a FIFO must not block
    if (fd < 0) {
        if (errno == ENOENT) {
            root_ = std::make_unique<Node>();
            return;
        }
        ReadFailure(path_, errno);
    }
    FileDescriptor file(fd);
    struct stat st;
    if (::fstat(fd, &st) != 0) ReadFailure(path_, errno);
    if (S_ISDIR(st.st_mode)) ReadFailure(path_, EISDIR);
    if (!S_ISREG(st.st_mode)) Fail(E_FAIL, "the registration store " + UnquotedShort(path_) + " is not a regular file");
    std::string text;
    char buffer[65536];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ReadFailure(path_, errno);
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
        if (text.size() > kMaxFileBytes) Fail(E_FAIL, "the registration store " + UnquotedShort(path_) + " is larger than " + kSizeLimitText);
    }
    root_ = Parse(text, path_);
}

void RegistryStore::Save() const {
    const std::string text = Encode(*root_);
    const StoreFile target = WritableStoreFile(path_);
    auto [folder, name] = SplitFilePath(target.path);
    MakeFolders(folder);

    TemporaryFile temp;
    std::string pattern = (folder == "/" ? "/" : folder + "/") + TemporaryPrefix(name) + "XXXXXX";
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) WriteFailure("cannot create a temporary file in " + UnquotedShort(folder), errno);
    temp.path = pattern;
    FileDescriptor file(fd);
    if (target.exists && ::fchmod(fd, target.mode & 07777) != 0) WriteFailure("cannot set the mode of " + UnquotedShort(temp.path), errno);

    size_t written = 0;
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) WriteFailure("cannot write " + UnquotedShort(temp.path), errno);
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) WriteFailure("cannot flush " + UnquotedShort(temp.path), errno);
    if (file.Close() != 0) WriteFailure("cannot close " + UnquotedShort(temp.path), errno);
    if (::rename(temp.path.c_str(), target.path.c_str()) != 0)
        WriteFailure("cannot replace " + UnquotedShort(target.path) + " with " + UnquotedShort(temp.path), errno);
    temp.renamed = true;

    // Make the rename itself durable; the new store is in place already, so a failure here is not
    // reported.
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
}

void RegistryStore::Update(const std::string& path, const std::function<void(RegistryStore&)>& edit) {
    RegistryStore store(path);
    // Everything that can be checked is checked before a folder or the lock file is created.
    const StoreFile target = WritableStoreFile(path);
    if (target.exists) store.Load();
    auto [folder, name] = SplitFilePath(target.path);
    MakeFolders(folder);
    FileDescriptor lock(OpenLockFile(target.path + ".lock"));  // closing it releases the lock
    while (::flock(lock.Get(), LOCK_EX) != 0) {
        if (errno != EINTR) WriteFailure("cannot lock " + UnquotedShort(target.path + ".lock"), errno);
    }
    RemoveStaleTemporaries(folder, name);
    store.Load();
    edit(store);
    store.Save();
}

std::optional<std::string> RegistryStore::GetValue(std::string_view key, std::string_view name) const {
    const Node* node = FindNode(*root_, key);
    if (!node) return std::nullopt;
    auto it = node->values.find(name);
    if (it == node->values.end()) return std::nullopt;
    return it->second;
}

void RegistryStore::SetValue(std::string_view key, std::string_view name, std::string_view value) {
    std::vector<std::string_view> parts = SplitKey(key);
    if (parts.empty()) Fail(E_INVALIDARG, "the root key cannot hold values");
    if (!IsValidUtf8(key) || !IsValidUtf8(name) || !IsValidUtf8(value))
        Fail(E_INVALIDARG, "key " + Shown(key) + ": names and values must be UTF-8 text");
    Node* node = root_.get();
    for (std::string_view part : parts) {
        auto it = node->keys.find(part);
        if (it == node->keys.end()) it = node->keys.emplace(std::string(part), std::make_unique<Node>()).first;
        node = it->second.get();
    }
    auto it = node->values.find(name);
    if (it == node->values.end())
        node->values.emplace(std::string(name), std::string(value));
    else
        it->second = std::string(value);
}

bool RegistryStore::DeleteValue(std::string_view key, std::string_view name) {
    Node* node = FindNode(*root_, key);
    if (!node) return false;
    auto it = node->values.find(name);
    if (it == node->values.end()) return false;
    node->values.erase(it);
    return true;
}

bool RegistryStore::DeleteTree(std::string_view key) {
    std::vector<std::string_view> parts = SplitKey(key);
    if (parts.empty()) Fail(E_INVALIDARG, "the root key cannot be deleted");
    std::string_view last = parts.back();
    std::string_view parentPath = key.substr(0, key.size() - last.size());
    if (!parentPath.empty()) parentPath.remove_suffix(1);  // the separator
    Node* parent = FindNode(*root_, parentPath);
    if (!parent) return false;
    auto it = parent->keys.find(last);
    if (it == parent->keys.end()) return false;
    parent->keys.erase(it);
    return true;
}

bool RegistryStore::KeyExists(std::string_view key) const { return FindNode(*root_, key) != nullptr; }

std::vector<std::string> RegistryStore::SubKeys(std::string_view key) const {
    std::vector<std::string> names;
    if (const Node* node = FindNode(*root_, key))
        for (const auto& entry : node->keys) names.push_back(entry.first);
    return names;
}

std::vector<std::pair<std::string, std::string>> RegistryStore::Values(std::string_view key) const {
    std::vector<std::pair<std::string, std::string>> values;
    if (const Node* node = FindNode(*root_, key)) values.assign(node->values.begin(), node->values.end());
    return values;
}

}  // namespace qz
