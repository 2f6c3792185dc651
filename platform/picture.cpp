// The icon picture object.
#include "platform/picture.h"

namespace qz {

namespace {
// Keeps an icon file image in a reference-counted picture object. LoadIconPicture checks the
// header, takes the size from the first directory entry and moves the bytes into the object, whose
// getters then report them unchanged.
class IconPicture final : public Implements<IconPicture, IPictureDisp> {
public:
    static constexpr const char* kClassName = "IconPicture";
    IconPicture(std::vector<uint8_t> data, int32_t w, int32_t h) : data_(std::move(data)), width_(w), height_(h) {}

    HRESULT GetTypeInfoCount(uint32_t* count) override { if (count) *count = 0; return S_OK; }
    HRESULT get_Type(int16_t* out) override { if (!out) return E_POINTER; *out = PICTYPE_ICON; return S_OK; }
    // Hands out a copy, so the caller may change its bytes without touching the picture.
    HRESULT get_IconData(std::vector<uint8_t>* out) override { if (!out) return E_POINTER; *out = data_; return S_OK; }
    HRESULT get_Width(int32_t* out) override { if (!out) return E_POINTER; *out = width_; return S_OK; }
    HRESULT get_Height(int32_t* out) override { if (!out) return E_POINTER; *out = height_; return S_OK; }

private:
    std::vector<uint8_t> data_;
    int32_t width_;
    int32_t height_;
};
}  // namespace

ComPtr<IPictureDisp> LoadIconPicture(std::vector<uint8_t> iconFile) {
    // Icon file: reserved 0, type 1, count >= 1, then 16-byte directory entries.
    if (iconFile.size() < 22 || iconFile[0] != 0 || iconFile[1] != 0 || iconFile[2] != 1 || iconFile[3] != 0 ||
        (iconFile[4] | iconFile[5]) == 0)
        Throw(E_INVALIDARG, u"LoadIconPicture", u"not an icon");
    // Bytes 6 and 7 open the first directory entry, after the 6-byte header. Each side is one
    // byte, so 0 stands for 256. Both are read before the vector is moved from below.
    int32_t w = iconFile[6] ? iconFile[6] : 256;
    int32_t h = iconFile[7] ? iconFile[7] : 256;
    return IconPicture::Make(std::move(iconFile), w, h);
}

}  // namespace qz
