// The library's entry points: class factories, unloading and self-registration.
#include "component/data_model.h"
#include "component/kernel_information.h"
#include "platform/registry_store.h"
#include "platform/server_registration.h"

namespace qz::component {

namespace {

// The live-object ledger's name of each class's factory.
template <class Cls>
constexpr const char* kFactoryName = nullptr;
template <>
constexpr const char* kFactoryName<KernelInformation> = "KernelInformationFactory";
template <>
constexpr const char* kFactoryName<DDDataModel> = "DDDataModelFactory";

template <class Cls>
class ClassFactory final : public Implements<ClassFactory<Cls>, IClassFactory> {
public:
    static constexpr const char* kClassName = kFactoryName<Cls>;
    static_assert(kClassName != nullptr, "each class's factory has its ledger name");
    HRESULT CreateInstance(IUnknown* outer, const GUID& iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        return GuardAs(kProjectName, [&] {
            ComPtr<Cls> object = Cls::Make();
            Check(object->QueryInterface(iid, out));
        });
    }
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
    ModuleReference module_;
};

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

#define QZ_EXPORT extern "C" __attribute__((visibility("default")))

QZ_EXPORT HRESULT DllCanUnloadNow() { return ModuleCount::Idle() ? S_OK : S_FALSE; }

QZ_EXPORT HRESULT DllGetClassObject(const GUID& clsid, const GUID& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    const bool kernelInformation = clsid == frame::clsid::KernelInformation;
    if (!kernelInformation && clsid != frame::clsid::DDDataModel) return CLASS_E_CLASSNOTAVAILABLE;
    return GuardAs(kProjectName, [&] {
        ComPtr<IClassFactory> factory;
        if (kernelInformation) factory = ClassFactory<KernelInformation>::Make();
        else factory = ClassFactory<DDDataModel>::Make();
        Check(factory->QueryInterface(iid, out));
    });
}

QZ_EXPORT HRESULT DllRegisterServer() {
    return GuardAs(kProjectName, [] {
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
