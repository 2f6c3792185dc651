// The library's entry points: class factories, unloading and self-registration.
#include "component/data_model.h"
#include "component/kernel_information.h"
#include "platform/registry_store.h"
#include "platform/server_registration.h"

namespace qz::component {

namespace {

// Cls must supply Make() and kFactoryClassName. Each request creates a new object; the factory
// keeps none of them.
template <class Cls>
class ClassFactory final : public Implements<ClassFactory<Cls>, IClassFactory> {
public:
    static constexpr const char* kClassName = Cls::kFactoryClassName;
    HRESULT CreateInstance(IUnknown* outer, const GUID& iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        return GuardAs(kProjectName, [&] {
            // The local pointer holds the new object while QueryInterface takes the caller's
            // reference. If the interface is refused, Check throws and the object goes away with
            // the pointer.
            ComPtr<Cls> object = Cls::Make();
            Check(object->QueryInterface(iid, out));
        });
    }
    // Server locks have a counter of their own, so a surplus unlock cannot use up the count of a
    // live object. After TRUE, FALSE, a second FALSE finds no lock, changes nothing and fails.
    HRESULT LockServer(int32_t lock) override {
        if (lock) {
            ModuleCount::LockServer();
            return S_OK;
        }
        if (ModuleCount::UnlockServer()) return S_OK;
        SetErrorInfo({E_INVALIDARG, u"LockServer", u"LockServer(FALSE) without a matching LockServer(TRUE)"});
        return E_INVALIDARG;
    }

private:
    // A factory that is still held counts as a live object and keeps DllCanUnloadNow at S_FALSE.
    ModuleReference module_;
};

// A new factory of the class, asked for the interface, inside the boundary guard.
template <class Cls>
HRESULT HandOutFactory(const GUID& iid, void** out) {
    // The new factory lives to the end of the full expression, long enough for QueryInterface to
    // take the caller's reference.
    return GuardAs(kProjectName, [&] { Check(ClassFactory<Cls>::Make()->QueryInterface(iid, out)); });
}

// Registering and unregistering both use this list, so they cover the same classes. A new class
// needs a row here and a branch in DllGetClassObject.
std::vector<ClassRegistration> Classes() {
    std::string project = ToUtf8(kProjectName);
    return {
        {clsid::KernelInformation, "KernelInformation", project + ".KernelInformation", _KernelInformation::kIid},
        {clsid::DDDataModel, "DDDataModel", project + ".DDDataModel", _DDDataModel::kIid},
    };
}

}  // namespace

}  // namespace qz::component

using namespace qz;
using namespace qz::component;

// C linkage keeps the plain names that a host looks up, and default visibility exports them even
// in a build that hides symbols.
#define QZ_EXPORT extern "C" __attribute__((visibility("default")))

QZ_EXPORT HRESULT DllCanUnloadNow() { return ModuleCount::Idle() ? S_OK : S_FALSE; }

QZ_EXPORT HRESULT DllGetClassObject(const GUID& clsid, const GUID& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (clsid == frame::clsid::KernelInformation) return HandOutFactory<KernelInformation>(iid, out);
    if (clsid == frame::clsid::DDDataModel) return HandOutFactory<DDDataModel>(iid, out);
    return CLASS_E_CLASSNOTAVAILABLE;
}

QZ_EXPORT HRESULT DllRegisterServer() {
    return GuardAs(kProjectName, [] {
        // The path is resolved before the store is opened, so a failure here leaves the store
        // untouched.
        std::string path = LibraryPath();
        RegistryStore::Update(RegistryStore::DefaultPath(), [&](RegistryStore& store) {
            RegisterServer(store, path, frame::kTypeLibrary, "1.0", Classes());
        });
    });
}

QZ_EXPORT HRESULT DllUnregisterServer() {
    return GuardAs(kProjectName, [] {
        RegistryStore::Update(RegistryStore::DefaultPath(), [&](RegistryStore& store) {
            UnregisterServer(store, frame::kTypeLibrary, Classes());
        });
    });
}
