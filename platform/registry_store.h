// File-backed registration store: a small per-user registry of keys and named string values.
#pragma once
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
class RegistryStore {
public:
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
    // lock (on the sibling file `path`.lock) is held throughout, so concurrent updates never lose
    // each other's writes. Nothing is saved when `edit` throws.
    static void Update(const std::string& path, const std::function<void(RegistryStore&)>& edit);

    const std::string& Path() const { return path_; }

    // Replaces the contents with the file's; a missing file is an empty store. An unreadable or
    // corrupt file raises E_FAIL and leaves the contents unchanged.
    void Load();
    // Writes the contents to the file atomically (temporary file, flush, rename), creating the
    // folder (mode 0700) when missing. Any failure raises REGDB_E_WRITEREGDB and leaves the
    // previous file as it was.
    void Save() const;

    // Malformed key paths (an empty name between separators, a leading or trailing separator)
    // raise E_INVALIDARG in every call below.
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
