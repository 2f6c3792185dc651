// Object creation by class id, loading component libraries by path, and the entry points they export.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/com_ptr.h"
#include "platform/guid.h"
#include "platform/unknown.h"

namespace qz {

// A creator answers a new object through the interface asked for.
using ClassCreator = std::function<HRESULT(const GUID& iid, void** out)>;

// Classes that a library in this process (the frame) makes creatable by class id.
void RegisterClassCreator(const GUID& clsid, std::string name, ClassCreator create);

// Creates an object: first from the in-process class table, then from the component library that
// the registration store names for the class. On failure *out is null.
HRESULT CoCreateInstance(const GUID& clsid, const GUID& iid, void** out);
// Creates an object by its program id through the registration store.
HRESULT CoCreateInstanceByProgId(std::string_view progId, const GUID& iid, void** out);

// Creates an object and answers it as I; raises the creation error.
template <class I>
ComPtr<I> CreateInstance(const GUID& clsid) {
    ComPtr<I> p;
    Check(CoCreateInstance(clsid, I::kIid, p.put_void()));
    if (!p) Throw(E_POINTER);
    return p;
}

// The four entry points of a component library.
using DllCanUnloadNowFn = HRESULT (*)();
using DllGetClassObjectFn = HRESULT (*)(const GUID& clsid, const GUID& iid, void** out);
using DllRegisterServerFn = HRESULT (*)();

// A component library loaded by path. It stays loaded while this object lives.
class ComponentLibrary {
public:
    // Loads the library; raises E_BADEXEFORMAT when the file is no regular file or no ELF file, or
    // when a segment it holds extends beyond its end (a truncated copy, which the loader would map
    // and crash on), E_FILENOTFOUND with the loader's message when it cannot be loaded otherwise,
    // or E_FAIL when an entry point is missing.
    static std::shared_ptr<ComponentLibrary> Load(const std::string& path);
    ~ComponentLibrary();
    ComponentLibrary(const ComponentLibrary&) = delete;
    ComponentLibrary& operator=(const ComponentLibrary&) = delete;

    const std::string& Path() const { return path_; }
    // The library's DllGetClassObject; a failure (or success without an object) answers an error
    // whose source is DllGetClassObject and whose description names the library and the class.
    HRESULT GetClassObject(const GUID& clsid, const GUID& iid, void** out) const;
    // Creates an object of one of the library's classes through its class factory.
    HRESULT CreateInstance(const GUID& clsid, const GUID& iid, void** out) const;
    bool CanUnloadNow() const;
    HRESULT RegisterServer() const;
    HRESULT UnregisterServer() const;

private:
    ComponentLibrary() = default;
    std::string path_;
    void* handle_ = nullptr;
    // The descriptor the library was checked and loaded through; open while it is loaded, so that
    // the loader's name for it (/proc/self/fd/N) still leads to the file.
    int fd_ = -1;
    DllCanUnloadNowFn canUnloadNow_ = nullptr;
    DllGetClassObjectFn getClassObject_ = nullptr;
    DllRegisterServerFn registerServer_ = nullptr;
    DllRegisterServerFn unregisterServer_ = nullptr;
};

// The path of the loaded file (library or program) that holds the given address.
std::string ModulePathOf(const void* address);

}  // namespace qz
