// Identity answers, the standard menu entries, the library's folder and its icons.
#include "component/kernel_information.h"

#include <climits>
#include <cstdlib>
#include <filesystem>

#include "platform/resources.h"
#include "platform/runtime.h"
#include "resources/resource_blob.h"

namespace qz::component {

namespace {
// A string property answers null first and its answer last.
HRESULT Answer(BStr* out, const std::function<BStr()>& answer) {
    if (!out) return E_POINTER;
    *out = BStr();
    // The answer function runs inside the guard and out is assigned only after it has returned, so
    // a throw from it leaves the null set above.
    return GuardAs(kProjectName, [&] { *out = answer(); });
}

// Reads the icon group out of the embedded resource blob on each call and keeps no copy here. The
// picture's reference passes to the caller through detach(), and the caller must release it; on a
// failure out stays null.
HRESULT Icon(int group, IPictureDisp** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return GuardAs(kProjectName, [&] {
        ResourceSet resources(std::span<const uint8_t>(kResourceBlob, kResourceBlobSize));
        std::optional<std::vector<uint8_t>> icon = resources.LoadIconFile(group);
        // A group number that the blob lacks ends as a failure with a message, not as a success
        // with a null picture.
        if (!icon) Throw(E_FAIL, u"KernelInformation", u"icon resource not found");
        *out = LoadIconPicture(std::move(*icon)).detach();
    });
}

// Frame menu positions: 1-2 upload list, 3 root menu, 4-5 process variables, 6 status display,
// 7-11 unused (empty), anything else none.
BStr StdMenu(int32_t menuId) {
    switch (menuId) {
        case 1:
        case 2: return BStr(u"upload_variables");
        case 3: return BStr(u"root_menu");
        case 4:
        case 5: return BStr(u"__QZR__process_variables");
        case 6: return BStr(u"__QZR__status_display");
        case 7:
        case 8:
        case 9:
        case 10:
        // Empty and null are different answers: id 9 gives an empty string here, while id 0 or 12
        // falls to the default and gives null.
        case 11: return BStr::Empty();
        default: return BStr();
    }
}
}  // namespace

std::string LibraryPath() {
    // The address of this very function marks the module to look up, so the path is that of the
    // library and not of the program that loaded it.
    std::string path = ModulePathOf(reinterpret_cast<const void*>(&LibraryPath));
    char resolved[PATH_MAX];
    // realpath answers null when part of the path cannot be resolved, and the buffer must not be
    // read then. Entry points therefore call this inside GuardAs.
    if (!realpath(path.c_str(), resolved)) Throw(E_FAIL, u"KernelInformation", u"cannot resolve the component's file");
    return resolved;
}

std::u16string ServerFolder() {
    // For a library at /opt/dev/lib.so this gives /opt/dev. A failure to resolve the path passes
    // through to the caller as a throw.
    return FromUtf8(std::filesystem::path(LibraryPath()).parent_path().string());
}

HRESULT KernelInformation::get_ManufacturerIcon(IPictureDisp** out) { return Icon(kManufacturerIconGroup, out); }
HRESULT KernelInformation::get_DeviceIcon(IPictureDisp** out) { return Icon(kDeviceIconGroup, out); }
HRESULT KernelInformation::get_ManufacturerName(BStr* out) { return Answer(out, [] { return BStr(kManufacturerName); }); }
HRESULT KernelInformation::get_DeviceName(BStr* out) { return Answer(out, [] { return BStr(kDeviceName); }); }
HRESULT KernelInformation::get_DeviceDescription(BStr* out) { return Answer(out, [] { return BStr(kDeviceDescription); }); }
HRESULT KernelInformation::get_ServerName(BStr* out) { return Answer(out, [] { return BStr(kServerName); }); }
HRESULT KernelInformation::get_GetLocalVersion(BStr* out) { return Answer(out, [] { return BStr(kLocalVersion); }); }
HRESULT KernelInformation::get_ServerPath(BStr* out) { return Answer(out, [] { return BStr(ServerFolder()); }); }

HRESULT KernelInformation::get_ExternalHelpFile(BStr* out) {
    return Answer(out, [] {
        // Without this test an empty name would be answered as the bare folder with a separator
        // behind it.
        if (kHelpFileName.empty()) return BStr::Empty();
        return BStr(ServerFolder() + u"\\" + std::u16string(kHelpFileName));
    });
}

HRESULT KernelInformation::get_StdMenuEntry(int32_t MenuId, BStr* out) { return Answer(out, [=] { return StdMenu(MenuId); }); }
HRESULT KernelInformation::get_ExtMenuEntry(int32_t, BStr* out) { return Answer(out, [] { return BStr(); }); }

// Leaves every argument as the caller put it.
HRESULT KernelInformation::GetExtMenuDescription(int32_t, int32_t*, BStr*, BStr*) { return S_OK; }

}  // namespace qz::component
