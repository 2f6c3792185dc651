// File-backed registration store: a small per-user registry of keys and named string values.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qz {

namespace detail {
struct RegistryNode;
}

// A tree of keys, each holding named string values (the default value has the empty name).
// Key paths use backslash separators ("CLSID\{...}\InprocServer32"); the empty path is the root,
// which holds keys only. Key and value names compare case-insensitively (ASCII) and keep the
// spelling they were first written with. Names and values are UTF-8.
//
// The store lives in memory between Load and Save; Save replaces the file atomically. Processes
// that edit the same file should go through Update, which serialises them.
//
// Limits: a store file larger than kMaxFileBytes is refused on reading and never written; key paths
// deeper than kMaxKeyDepth names are refused, so every store written can be read back.
// A store path that is a symbolic link is written through to the file it resolves to (the link
// stays); a link to nothing is refused. Saving keeps an existing store's mode (a new one gets
// 0600) and refuses a store without write permission.
class RegistryStore {
public:
    static constexpr size_t kMaxFileBytes = size_t(4) << 20;
    static constexpr size_t kMaxKeyDepth = 64;

    // A path that names no file (empty, ending in '/', or in "." or "..") raises E_INVALIDARG.
    explicit RegistryStore(std::string path);
    ~RegistryStore();
    RegistryStore(RegistryStore&&) noexcept;
    RegistryStore& operator=(RegistryStore&&) noexcept;
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    // QZ_REGISTRY_FILE when set, else $XDG_CONFIG_HOME/ddhost/registry.json, else
    // $HOME/.config/ddhost/registry.json.
    static std::string DefaultPath();

    // Loads the file at `path` under an exclusive lock, lets `edit` change it and saves it; the
    // lock (on the sibling file `path`.lock of the resolved store file, never followed when it is a
    // link) is held throughout, so concurrent updates never lose each other's writes. Temporary
    // files that an interrupted save left beside the store are removed under the lock. A store that
    // cannot be written is refused before any folder or lock file is created. Nothing is saved when
    // `edit` throws.
    static void Update(const std::string& path, const std::function<void(RegistryStore&)>& edit);

    const std::string& Path() const { return path_; }

    // Replaces the contents with the file's; a missing or empty file is an empty store. An
    // unreadable, damaged (not the documented form, nested deeper than the key limit, holding a NUL
    // byte anywhere) or too large file, or one that is no regular file, raises E_FAIL and leaves the
    // contents unchanged.
    void Load();
    // Writes the contents to the file atomically (temporary file, flush, rename) as compact JSON,
    // creating the folder (mode 0700) when missing. Any failure raises REGDB_E_WRITEREGDB and
    // leaves the previous file as it was.
    void Save() const;

    // Malformed key paths (an empty name between separators, a leading or trailing separator, more
    // than kMaxKeyDepth names) raise E_INVALIDARG in every call below.
    std::optional<std::string> GetValue(std::string_view key, std::string_view name = {}) const;
    // Creates the key and its parents as needed. The root cannot hold values (E_INVALIDARG).
    void SetValue(std::string_view key, std::string_view name, std::string_view value);
    // False when there was no such value.
    bool DeleteValue(std::string_view key, std::string_view name);
    // Removes the key with all its subkeys and values; false when there was no such key.
    bool DeleteTree(std::string_view key);
    bool KeyExists(std::string_view key) const;
    // Names of the direct subkeys, in case-insensitive order; empty for a missing key.
    std::vector<std::string> SubKeys(std::string_view key) const;
    // The key's values as (name, value), in case-insensitive order of name; empty for a missing key.
    std::vector<std::pair<std::string, std::string>> Values(std::string_view key) const;

private:
    std::string path_;
    std::unique_ptr<detail::RegistryNode> root_;
};

}  // namespace qz
