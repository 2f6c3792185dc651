// Picture objects holding an icon.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/object.h"

namespace qz {

constexpr int16_t PICTYPE_ICON = 3;

struct IPictureDisp : IDispatch {
    static constexpr GUID kIid = MakeGuid("7BF80981-BF32-101A-8BBB-00AA00300CAB");
    using Base = IDispatch;
    virtual HRESULT get_Type(int16_t* out) = 0;
    // The icon as a complete icon file image.
    virtual HRESULT get_IconData(std::vector<uint8_t>* out) = 0;
    // Size of the first image, in pixels.
    virtual HRESULT get_Width(int32_t* out) = 0;
    virtual HRESULT get_Height(int32_t* out) = 0;

protected:
    ~IPictureDisp() = default;
};

// Makes a picture from an icon file image; raises E_INVALIDARG when it is not one.
ComPtr<IPictureDisp> LoadIconPicture(std::vector<uint8_t> iconFile);

}  // namespace qz
