// Class table, creation by class id and component library loading.
#include "platform/runtime.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <vector>

#include "platform/registry_store.h"
#include "platform/server_registration.h"

namespace qz {

namespace {
struct ClassEntry {
    std::string name;
    ClassCreator create;
};
struct Runtime {
    std::mutex mutex;
    std::map<GUID, ClassEntry> classes;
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
}  // namespace

void RegisterClassCreator(const GUID& clsid, std::string name, ClassCreator create) {
    std::lock_guard lock(TheRuntime().mutex);
    TheRuntime().classes[clsid] = {std::move(name), std::move(create)};
}

void UnregisterClassCreator(const GUID& clsid) {
    std::lock_guard lock(TheRuntime().mutex);
    TheRuntime().classes.erase(clsid);
}

HRESULT CoCreateInstance(const GUID& clsid, const GUID& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    ClassCreator create;
    {
        std::lock_guard lock(TheRuntime().mutex);
        auto it = TheRuntime().classes.find(clsid);
        if (it != TheRuntime().classes.end()) create = it->second.create;
    }
    if (create) return create(iid, out);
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
    std::shared_ptr<ComponentLibrary> lib(new ComponentLibrary);
    lib->path_ = path;
    lib->handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib->handle_) {
        const char* why = dlerror();
        Throw(E_FILENOTFOUND, u"ComponentLibrary", FromUtf8("cannot load component library " + path + ": " + (why ? why : "unknown reason")));
    }
    auto find = [&](const char* name) {
        void* sym = dlsym(lib->handle_, name);
        if (!sym) Throw(E_FAIL, u"ComponentLibrary", FromUtf8(path + " is not a component library: it does not export " + name));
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
    if (handle_ && canUnloadNow_ && canUnloadNow_() == S_OK) dlclose(handle_);
}

HRESULT ComponentLibrary::GetClassObject(const GUID& clsid, const GUID& iid, void** out) const {
    return getClassObject_(clsid, iid, out);
}

HRESULT ComponentLibrary::CreateInstance(const GUID& clsid, const GUID& iid, void** out) const {
    if (!out) return E_POINTER;
    *out = nullptr;
    ComPtr<IClassFactory> factory;
    HRESULT hr = getClassObject_(clsid, IClassFactory::kIid, factory.put_void());
    if (Failed(hr)) return hr;
    if (!factory) return Fail(E_POINTER, u"ComponentLibrary", u"class factory is missing");
    return factory->CreateInstance(nullptr, iid, out);
}

bool ComponentLibrary::CanUnloadNow() const { return canUnloadNow_() == S_OK; }
HRESULT ComponentLibrary::RegisterServer() const { return registerServer_(); }
HRESULT ComponentLibrary::UnregisterServer() const { return unregisterServer_(); }

std::string ModulePathOf(const void* address) {
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname) Throw(E_FAIL, u"ModulePathOf", u"cannot determine the module's file");
    return info.dli_fname;
}

}  // namespace qz
