// Writing, removing and reading a component library's self-registration entries.
#include "platform/server_registration.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/echo.h"
#include "platform/error.h"

namespace qz {

namespace {

// Parent keys shared by all registered libraries, which is why UnregisterServer deletes one only
// when it has no subkeys and no values left.
constexpr const char* kTopLevelKeys[] = {"CLSID", "Interface", "TypeLib"};
// Subkey of a type library version that names its file on this system.
constexpr char kTypeLibPlatform[] = "linux";

// These tests compare plain ASCII ranges, so the result does not depend on the locale and bytes of
// non-ASCII UTF-8 text fail.
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsAsciiDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Letters, digits, '_' and '.', starting with a letter, with at least one '.'; keeps a program id
// from ever naming one of the store's own top-level keys.
bool IsValidProgId(std::string_view progId) {
    // The empty test must come first, as front() on an empty view is undefined.
    if (progId.empty() || !IsAsciiLetter(progId.front())) return false;
    bool dot = false;
    for (char c : progId) {
        if (c == '.')
            dot = true;
        else if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_')
            return false;
    }
    // "Sample.Thing" passes; "CLSID" has no dot and is refused. A backslash is refused above, so
    // the id stays a single key segment.
    return dot;
}

// Unlike a program id, a class name may start with '_' but may not contain a dot.
bool IsValidClassName(std::string_view name) {
    if (name.empty() || IsAsciiDigit(name.front())) return false;
    for (char c : name)
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_') return false;
    return true;
}

// "major.minor", each a hexadecimal number.
bool IsValidVersion(std::string_view version) {
    size_t dot = version.find('.');
    // For "1.0" the dot is at 1 and the size is 3, so both parts are present; ".0" and "1." stop
    // here.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == version.size()) return false;
    // Only the first dot is skipped, so "1.0.2" fails at its second dot. Backslashes fail too,
    // which keeps the version one segment of the key path.
    for (size_t i = 0; i < version.size(); ++i)
        if (i != dot && !IsHexDigit(version[i])) return false;
    return true;
}

[[noreturn]] void Refuse(std::u16string_view source, const std::string& description) {
    Throw(E_INVALIDARG, source, FromUtf8(description));
}

// The library file's absolute path with every symbolic link and "." or ".." resolved.
std::string ResolveLibraryPath(const std::string& libraryPath) {
    if (libraryPath.empty()) Refuse(u"RegisterServer", "the library path is empty");
    // With a null buffer realpath allocates the result, which must be released with free. It fails
    // when the file does not exist.
    char* resolved = ::realpath(libraryPath.c_str(), nullptr);
    if (!resolved)
        Refuse(u"RegisterServer", "cannot resolve the library path " + UnquotedShort(libraryPath) + ": " + std::strerror(errno));
    std::string path(resolved);
    std::free(resolved);
    struct stat st;
    // realpath also resolves directories, so the regular file test is still needed.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        Refuse(u"RegisterServer", "the library path " + UnquotedShort(libraryPath) + " is not a file");
    return path;
}

std::string ClassKey(const GUID& clsid) { return "CLSID\\" + ToString(clsid); }
std::string InterfaceKey(const GUID& iid) { return "Interface\\" + ToString(iid); }
std::string TypeLibKey(const GUID& typeLib) { return "TypeLib\\" + ToString(typeLib); }

}  // namespace

// Each key is deleted and then written afresh, so registering again replaces the earlier entries
// and leaves no stale values.
void RegisterServer(RegistryStore& store, const std::string& libraryPath, const GUID& typeLib,
                    std::string_view typeLibVersion, const std::vector<ClassRegistration>& classes) {
    // Everything is checked before the first write, so a refused registration changes nothing.
    const std::string path = ResolveLibraryPath(libraryPath);
    if (!IsValidVersion(typeLibVersion))
        Refuse(u"RegisterServer", "malformed type library version \"" + std::string(typeLibVersion) + "\"");
    for (const ClassRegistration& c : classes) {
        if (!IsValidClassName(c.className)) Refuse(u"RegisterServer", "malformed class name \"" + c.className + "\"");
        if (!IsValidProgId(c.progId)) Refuse(u"RegisterServer", "malformed program id \"" + c.progId + "\"");
    }

    const std::string typeLibId = ToString(typeLib);
    const std::string version(typeLibVersion);
    const std::string versionKey = TypeLibKey(typeLib) + "\\" + version;
    // Only this version's tree is replaced; other versions of the same type library stay
    // registered.
    store.DeleteTree(versionKey);
    store.SetValue(versionKey + "\\0\\" + kTypeLibPlatform, "", path);

    for (const ClassRegistration& c : classes) {
        const std::string clsid = ToString(c.clsid);
        const std::string classKey = ClassKey(c.clsid);
        store.DeleteTree(classKey);
        store.SetValue(classKey, "", c.className);
        // FindInprocServer reads this path back when an object of the class is created.
        store.SetValue(classKey + "\\InprocServer32", "", path);
        store.SetValue(classKey + "\\InprocServer32", "ThreadingModel", "Apartment");
        store.SetValue(classKey + "\\ProgID", "", c.progId);
        store.SetValue(classKey + "\\TypeLib", "", typeLibId);
        store.SetValue(classKey + "\\Version", "", version);

        // The deletion cannot hit a top-level key such as "CLSID", because IsValidProgId has
        // required a dot.
        store.DeleteTree(c.progId);
        store.SetValue(c.progId, "", c.className);
        store.SetValue(c.progId + "\\CLSID", "", clsid);

        // When two classes share a default interface, the later one in the list replaces the
        // entry; class "Thing" gives the name "_Thing".
        const std::string interfaceKey = InterfaceKey(c.defaultInterface);
        store.DeleteTree(interfaceKey);
        store.SetValue(interfaceKey, "", "_" + c.className);
        store.SetValue(interfaceKey + "\\ProxyStubClsid32", "", ToString(kTypeLibMarshaller));
        store.SetValue(interfaceKey + "\\TypeLib", "", typeLibId);
        store.SetValue(interfaceKey + "\\TypeLib", "Version", version);
    }
}

void UnregisterServer(RegistryStore& store, const GUID& typeLib, const std::vector<ClassRegistration>& classes) {
    for (const ClassRegistration& c : classes) {
        std::optional<GUID> named = FindClassByProgId(store, c.progId);
        // The program id goes only while it still leads to this class; one since taken over by
        // another class is kept. A malformed id finds nothing, so it is never passed to
        // DeleteTree.
        if (named && *named == c.clsid) store.DeleteTree(c.progId);
        store.DeleteTree(ClassKey(c.clsid));
        store.DeleteTree(InterfaceKey(c.defaultInterface));
    }
    // This removes the type library with all its versions, not just one.
    store.DeleteTree(TypeLibKey(typeLib));
    for (const char* key : kTopLevelKeys)
        if (store.KeyExists(key) && store.SubKeys(key).empty() && store.Values(key).empty()) store.DeleteTree(key);
}

std::optional<std::string> FindInprocServer(const RegistryStore& store, const GUID& clsid) {
    std::optional<std::string> path = store.GetValue(ClassKey(clsid) + "\\InprocServer32");
    // An empty path counts as not registered, so creation reports an unregistered class instead of
    // trying to load an empty path.
    if (path && path->empty()) return std::nullopt;
    return path;
}

std::optional<GUID> FindClassByProgId(const RegistryStore& store, std::string_view progId) {
    if (!IsValidProgId(progId)) return std::nullopt;
    std::optional<std::string> text = store.GetValue(std::string(progId) + "\\CLSID");
    GUID clsid;
    // A missing entry and text that does not parse as a GUID both answer nothing.
    if (!text || !ParseGuid(*text, clsid)) return std::nullopt;
    return clsid;
}

}  // namespace qz
