#include "support/picturebytes.h"

namespace {

void PutLE(std::string& out, DWORD v, int nBytes)
{
    for (int i = 0; i < nBytes; ++i, v >>= 8)
        out += static_cast<char>(v & 0xFF);
}

constexpr int TEST_COLOURS = 12;

RGBQUAD TestColour(int k)
{
    return {static_cast<BYTE>(20 * k + 5), static_cast<BYTE>(250 - 19 * k), static_cast<BYTE>((97 * k + 31) % 256), 0};
}

} // namespace

DecodedPicture MakeTestPicture(int w, int h, int nBitCount)
{
    DecodedPicture picture;
    picture.nWidth = w;
    picture.nHeight = h;
    picture.nBitCount = nBitCount;
    for (int k = 0; k < TEST_COLOURS; ++k)
        picture.table[k] = TestColour(k);
    const size_t nStride = PictureStride(w, nBitCount);
    picture.rows.assign(nStride * static_cast<size_t>(h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int k = (x * 5 + y * 7) % TEST_COLOURS;
            BYTE* p = picture.rows.data() + nStride * static_cast<size_t>(y) + static_cast<size_t>(x) * (nBitCount / 8);
            if (nBitCount == 8) {
                p[0] = static_cast<BYTE>(k);
            } else {
                p[0] = TestColour(k).rgbBlue, p[1] = TestColour(k).rgbGreen, p[2] = TestColour(k).rgbRed;
            }
        }
    return picture;
}

std::string BmpBytes(const DecodedPicture& picture, const BmpForm& form)
{
    const DWORD nColours = picture.nBitCount == 8 ? (form.nColoursUsed ? form.nColoursUsed : 256) : form.nColoursUsed;
    const DWORD nOffset = 14 + form.nInfoSize + 4 * nColours + form.nGap;
    const DWORD nImageSize = static_cast<DWORD>(picture.rows.size());
    std::string out = "BM";
    PutLE(out, nOffset + nImageSize, 4);
    PutLE(out, 0, 4);
    PutLE(out, nOffset, 4);
    PutLE(out, form.nInfoSize, 4);
    PutLE(out, static_cast<DWORD>(picture.nWidth), 4);
    PutLE(out, static_cast<DWORD>(form.bTopDown ? -picture.nHeight : picture.nHeight), 4);
    PutLE(out, 1, 2);
    PutLE(out, form.nBitCount ? form.nBitCount : static_cast<WORD>(picture.nBitCount), 2);
    for (DWORD v : {form.nCompression, nImageSize, DWORD{2835}, DWORD{2835}, form.nColoursUsed, DWORD{0}})
        PutLE(out, v, 4);
    out.resize(14 + form.nInfoSize, '\0');
    if (form.nInfoSize >= 108)
        out.replace(14 + 56, 4, "BGRs");  // the sRGB colour space of V4 and V5 headers
    for (DWORD k = 0; k < nColours; ++k) {
        const RGBQUAD& c = picture.table[k % 256];
        out += {static_cast<char>(c.rgbBlue), static_cast<char>(c.rgbGreen), static_cast<char>(c.rgbRed), '\0'};
    }
    out.append(form.nGap, '\x5A');
    const size_t nStride = PictureStride(picture.nWidth, picture.nBitCount);
    for (int k = 0; k < picture.nHeight; ++k) {
        const int y = form.bTopDown ? picture.nHeight - 1 - k : k;
        out.append(reinterpret_cast<const char*>(picture.rows.data()) + nStride * static_cast<size_t>(y), nStride);
    }
    return out;
}
