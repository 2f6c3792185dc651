// Class table, creation by class id and component library loading.
#include "platform/runtime.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <bit>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/echo.h"
#include "platform/registry_store.h"
#include "platform/server_registration.h"

namespace qz {

namespace {
struct ClassEntry {
    std::string name;
    ClassCreator create;
};
using ClassTable = std::unordered_map<GUID, ClassEntry, GUID::Hash>;
struct Runtime {
    std::mutex mutex;
    // The class table as last published: registration replaces it whole, under the mutex, so
    // creation reads it without a lock. Earlier tables are kept, as a reader may still hold one.
    std::atomic<const ClassTable*> classes{nullptr};
    std::vector<std::unique_ptr<ClassTable>> tables;
    std::map<std::string, std::shared_ptr<ComponentLibrary>> libraries;  // loaded through the store
};
Runtime& TheRuntime() {
    static Runtime* runtime = new Runtime;  // lives to the end of the process
    return *runtime;
}

HRESULT Fail(HRESULT hr, std::u16string_view source, std::u16string description) {
    SetErrorInfo({hr, std::u16string(source), std::move(description)});
    return hr;
}

constexpr char16_t kLibrarySource[] = u"ComponentLibrary";

[[noreturn]] void CannotLoad(HRESULT hr, const std::string& path, const std::string& why) {
    Throw(hr, kLibrarySource, FromUtf8("cannot load component library " + UnquotedShort(path) + ": " + why));
}

// Reads exactly `size` bytes at `offset`; false when the file is shorter.
bool ReadAt(int fd, void* into, size_t size, uint64_t offset) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::pread(fd, static_cast<char*>(into) + done, size - done, off_t(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// A file descriptor closed when it goes.
struct OpenFile {
    int fd = -1;
    OpenFile() = default;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
};

// Checks, before the loader maps it, that the file is a shared library of this machine's ELF
// form whose segments all lie inside the file: the loader maps segments without checking, and
// touching a page past the end of a truncated file kills the process (SIGBUS).
// The file stays open (the descriptor is given to `fd`) so that the file checked is the one loaded.
void CheckLibraryFile(const std::string& path, OpenFile& file) {
    file.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int fd = file.fd;
    if (fd < 0) CannotLoad(errno == ENOENT || errno == ENOTDIR ? E_FILENOTFOUND : E_FAIL, path, std::strerror(errno));
    struct stat st;
    if (::fstat(fd, &st) != 0) CannotLoad(E_FAIL, path, std::strerror(errno));
    if (!S_ISREG(st.st_mode)) CannotLoad(E_BADEXEFORMAT, path, "it is not a regular file");
    const uint64_t fileSize = uint64_t(st.st_size);
    auto damaged = [&](const std::string& what) { CannotLoad(E_BADEXEFORMAT, path, "the file is damaged: " + what); };

    Elf64_Ehdr header;
    if (!ReadAt(fd, &header, EI_NIDENT, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        CannotLoad(E_BADEXEFORMAT, path, "it is not an ELF shared library");
    // A library of another word size or byte order is the loader's to refuse; it maps nothing.
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != (std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB))
        return;
    if (!ReadAt(fd, &header, sizeof header, 0)) damaged("the ELF header is cut short");
    if (header.e_phnum == 0 || header.e_phnum == PN_XNUM) damaged("it has no program headers");
    if (header.e_phentsize != sizeof(Elf64_Phdr)) damaged("unexpected program header size " + std::to_string(header.e_phentsize));
    const uint64_t tableSize = uint64_t(header.e_phnum) * sizeof(Elf64_Phdr);
    if (header.e_phoff > fileSize || tableSize > fileSize - header.e_phoff) damaged("the program headers extend beyond the end of the file");
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    if (!ReadAt(fd, segments.data(), tableSize, header.e_phoff)) damaged("the program headers cannot be read");
    for (size_t i = 0; i < segments.size(); ++i) {
        const Elf64_Phdr& s = segments[i];
        if (s.p_filesz == 0) continue;
        if (s.p_offset > fileSize || s.p_filesz > fileSize - s.p_offset)
            damaged("segment " + std::to_string(i) + " (bytes " + std::to_string(s.p_offset) + " to " +
                    std::to_string(s.p_offset + s.p_filesz) + ") extends beyond the end of the file (" +
                    std::to_string(fileSize) + " bytes); it may be truncated");
    }
}
}  // namespace

void RegisterClassCreator(const GUID& clsid, std::string name, ClassCreator create) {
    Runtime& r = TheRuntime();
    std::lock_guard lock(r.mutex);
    const ClassTable* current = r.classes.load(std::memory_order_relaxed);
    auto table = current ? std::make_unique<ClassTable>(*current) : std::make_unique<ClassTable>();
    (*table)[clsid] = {std::move(name), std::move(create)};
    r.classes.store(table.get(), std::memory_order_release);
    r.tables.push_back(std::move(table));
}

HRESULT CoCreateInstance(const GUID& clsid, const GUID& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (const ClassTable* table = TheRuntime().classes.load(std::memory_order_acquire)) {
        auto it = table->find(clsid);
        if (it != table->end() && it->second.create) return it->second.create(iid, out);
    }
    return Guard([&] {
        RegistryStore store(RegistryStore::DefaultPath());
        store.Load();
        std::optional<std::string> path = FindInprocServer(store, clsid);
        if (!path) Throw(REGDB_E_CLASSNOTREG, u"CoCreateInstance", FromUtf8("class " + ToString(clsid) + " is not registered"));
        std::shared_ptr<ComponentLibrary> library;
        {
            std::lock_guard lock(TheRuntime().mutex);
            library = TheRuntime().libraries[*path];
        }
        if (!library) {
            library = ComponentLibrary::Load(*path);
            std::lock_guard lock(TheRuntime().mutex);
            TheRuntime().libraries[*path] = library;
        }
        Check(library->CreateInstance(clsid, iid, out));
    });
}

HRESULT CoCreateInstanceByProgId(std::string_view progId, const GUID& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    GUID clsid;
    HRESULT hr = Guard([&] {
        RegistryStore store(RegistryStore::DefaultPath());
        store.Load();
        std::optional<GUID> found = FindClassByProgId(store, progId);
        if (!found) Throw(REGDB_E_CLASSNOTREG, u"CoCreateInstance", FromUtf8("program id " + std::string(progId) + " is not registered"));
        clsid = *found;
    });
    if (Failed(hr)) return hr;
    return CoCreateInstance(clsid, iid, out);
}

std::shared_ptr<ComponentLibrary> ComponentLibrary::Load(const std::string& path) {
    OpenFile file;
    CheckLibraryFile(path, file);
    std::shared_ptr<ComponentLibrary> lib(new ComponentLibrary);
    lib->path_ = path;
    // Through the checked descriptor: a file put at the path since the check is not loaded.
    const std::string checked = "/proc/self/fd/" + std::to_string(file.fd);
    lib->handle_ = dlopen(checked.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib->handle_) {
        const char* why = dlerror();
        CannotLoad(E_FILENOTFOUND, path, why ? LoaderMessage(why) : "unknown reason");
    }
    std::swap(lib->fd_, file.fd);
    auto find = [&](const char* name) {
        void* sym = dlsym(lib->handle_, name);
        if (!sym) Throw(E_FAIL, kLibrarySource, FromUtf8(UnquotedShort(path) + " is not a component library: it does not export " + name));
        return sym;
    };
    lib->canUnloadNow_ = reinterpret_cast<DllCanUnloadNowFn>(find("DllCanUnloadNow"));
    lib->getClassObject_ = reinterpret_cast<DllGetClassObjectFn>(find("DllGetClassObject"));
    lib->registerServer_ = reinterpret_cast<DllRegisterServerFn>(find("DllRegisterServer"));
    lib->unregisterServer_ = reinterpret_cast<DllRegisterServerFn>(find("DllUnregisterServer"));
    return lib;
}

ComponentLibrary::~ComponentLibrary() {
    // Objects of the library may still be referenced; unload only when it says it may.
    if (handle_ && canUnloadNow_ && canUnloadNow_() == S_OK) {
        dlclose(handle_);
        ::close(fd_);
    }
}

HRESULT ComponentLibrary::GetClassObject(const GUID& clsid, const GUID& iid, void** out) const {
    if (!out) return E_POINTER;
    *out = nullptr;
    ClearErrorInfo();
    HRESULT hr = getClassObject_(clsid, iid, out);
    if (Succeeded(hr) && *out) return hr;
    // The library's own description when it gave one, with the library and the entry point named.
    std::string why = "it answered success without an object";
    if (Failed(hr)) {
        ErrorInfo info;
        why = TakeErrorInfo(info) && info.number == hr && !info.description.empty() ? ToUtf8(info.description)
                                                                                     : HResultText(hr);
    } else {
        hr = E_POINTER;
    }
    return Fail(hr, u"DllGetClassObject",
                FromUtf8(UnquotedShort(path_) + ": DllGetClassObject failed for class " + ToString(clsid) + ": " + why));
}

HRESULT ComponentLibrary::CreateInstance(const GUID& clsid, const GUID& iid, void** out) const {
    if (!out) return E_POINTER;
    *out = nullptr;
    ComPtr<IClassFactory> factory;
    HRESULT hr = GetClassObject(clsid, IClassFactory::kIid, factory.put_void());
    if (Failed(hr)) return hr;
    return factory->CreateInstance(nullptr, iid, out);
}

bool ComponentLibrary::CanUnloadNow() const { return canUnloadNow_() == S_OK; }
HRESULT ComponentLibrary::RegisterServer() const { return registerServer_(); }
HRESULT ComponentLibrary::UnregisterServer() const { return unregisterServer_(); }

std::string ModulePathOf(const void* address) {
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname) Throw(E_FAIL, u"ModulePathOf", u"cannot determine the module's file");
    // A library loaded through its descriptor: the file that descriptor holds.
    std::string_view name = info.dli_fname;
    if (name.starts_with("/proc/self/fd/")) {
        std::error_code error;
        std::filesystem::path file = std::filesystem::read_symlink(name, error);
        if (!error) return file.string();
    }
    return info.dli_fname;
}

}  // namespace qz
