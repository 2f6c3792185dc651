// The identity class: the device's and component's identity answers.
#pragma once
#include "component/module.h"
#include "frame/model.h"
#include "platform/object.h"

namespace qz::component {

#include "frame/names.inc"

class KernelInformation final : public Implements<KernelInformation, IKernelInformation, _KernelInformation> {
public:
    static constexpr const char* kClassName = "KernelInformation";
    // The live-object ledger's name of its class factory.
    static constexpr const char* kFactoryClassName = "KernelInformationFactory";

    HRESULT GetTypeInfoCount(uint32_t* count) override { if (count) *count = 0; return S_OK; }
    HRESULT get_ManufacturerIcon(IPictureDisp** out) override;
    HRESULT get_ManufacturerName(BStr* out) override;
    HRESULT get_DeviceIcon(IPictureDisp** out) override;
    HRESULT get_DeviceName(BStr* out) override;
    HRESULT get_DeviceDescription(BStr* out) override;
    HRESULT get_ExternalHelpFile(BStr* out) override;
    HRESULT get_StdMenuEntry(int32_t MenuId, BStr* out) override;
    HRESULT get_ExtMenuEntry(int32_t Index, BStr* out) override;
    HRESULT GetExtMenuDescription(int32_t Index, int32_t* ApplicationID, BStr* Name, BStr* Description) override;
    HRESULT get_ServerPath(BStr* out) override;
    HRESULT get_ServerName(BStr* out) override;
    HRESULT get_GetLocalVersion(BStr* out) override;

private:
    ModuleReference module_;
};

// The folder of the component's library file, without a trailing separator.
std::u16string ServerFolder();
// The library's own resolved path.
std::string LibraryPath();

}  // namespace qz::component
