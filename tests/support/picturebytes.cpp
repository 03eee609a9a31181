/*
 * Builds BMP files as byte strings and maps pictures to face palette rows. BmpBytes turns a
 * picture and its form into header fields, a table and pixel bytes; BmpFile joins them and works
 * out the file size and pixel offset from their real lengths. The other fields are written
 * unchecked, so a test can describe a header that does not match its data.
 */
#include "support/picturebytes.h"

#include <algorithm>

#include "facedata/bitmapimport.h"

namespace {

// Lowest byte first: 0x1234 in 2 bytes becomes 34 12, and higher bytes are dropped. A height of
// -2, cast to DWORD, becomes FE FF FF FF.
void PutLE(std::string& out, DWORD v, int nBytes)
{
    for (int i = 0; i < nBytes; ++i, v >>= 8)
        out += static_cast<char>(v & 0xFF);
}

constexpr int TEST_COLOURS = 12;

RGBQUAD TestColour(int k)
{
    // For k from 0 to 11 blue climbs from 5 to 225 and green falls from 250 to 41, so neither
    // wraps. Red does wrap, but 97 is odd, so no value repeats. More colours could break this.
    return {static_cast<BYTE>(20 * k + 5), static_cast<BYTE>(250 - 19 * k), static_cast<BYTE>((97 * k + 31) % 256), 0};
}

// The information header of the fields, with the masks after its first 40 bytes.
std::string InfoHeader(const BmpFields& fields, size_t nPixelBytes)
{
    const bool bCore = fields.nInfoSize == 12;
    std::string info;
    PutLE(info, fields.nInfoSize, 4);
    PutLE(info, static_cast<DWORD>(fields.nWidth), bCore ? 2 : 4);
    PutLE(info, static_cast<DWORD>(fields.nHeight), bCore ? 2 : 4);
    PutLE(info, 1, 2);
    PutLE(info, fields.nBitCount, 2);
    if (bCore)
        return info;
    for (DWORD v : {fields.nCompression, static_cast<DWORD>(nPixelBytes), DWORD{2835}, DWORD{2835}, fields.nColoursUsed, DWORD{0}})
        PutLE(info, v, 4);
    // The fields written so far fill 40 bytes. A size of 16 cuts them after the bit count.
    info.resize(std::min<size_t>(fields.nInfoSize, 40));
    for (DWORD mask : fields.masks)
        PutLE(info, mask, 4);
    // Only pads: a 40-byte header with three masks is already 52 bytes long and must keep them.
    if (info.size() < fields.nInfoSize)
        info.resize(fields.nInfoSize, '\0');
    // Four masks would fill bytes 40 to 55, so this field starts at 56.
    if (fields.nInfoSize >= 108)
        info.replace(56, 4, "BGRs");  // the sRGB colour space of V4 and V5 headers
    return info;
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
            // 5 and 7 share no factor with 12, so neighbours across and down differ and twelve
            // pixels in a row show every colour.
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
    // A 24-bit picture gets a table only when the form asks for colours.
    const DWORD nColours = picture.nBitCount == 8 ? (form.nColoursUsed ? form.nColoursUsed : 256) : form.nColoursUsed;
    std::string table;
    for (DWORD k = 0; k < nColours; ++k) {
        // The remainder lets a form ask for more than 256 entries; the colours then repeat.
        const RGBQUAD& c = picture.table[k % 256];
        table += {static_cast<char>(c.rgbBlue), static_cast<char>(c.rgbGreen), static_cast<char>(c.rgbRed), '\0'};
    }
    // The gap counts as part of the table, so it moves the pixel offset: 14 + 40 + 1024 = 1078
    // becomes 1084 with a gap of 6.
    table.append(form.nGap, '\x5A');
    std::string pixels;
    const size_t nStride = PictureStride(picture.nWidth, picture.nBitCount);
    for (int k = 0; k < picture.nHeight; ++k) {
        // The picture's rows are bottom-up, so a top-down file starts with the last one; the
        // negative height below marks that order.
        const int y = form.bTopDown ? picture.nHeight - 1 - k : k;
        pixels.append(reinterpret_cast<const char*>(picture.rows.data()) + nStride * static_cast<size_t>(y), nStride);
    }
    const BmpFields fields{.nInfoSize = form.nInfoSize,
                           .nWidth = picture.nWidth,
                           .nHeight = form.bTopDown ? -picture.nHeight : picture.nHeight,
                           .nBitCount = form.nBitCount ? form.nBitCount : static_cast<WORD>(picture.nBitCount),
                           .nCompression = form.nCompression,
                           .nColoursUsed = form.nColoursUsed};
    return BmpFile(fields, table, pixels);
}

std::string BmpFile(const BmpFields& fields, const std::string& table, const std::string& pixels)
{
    const std::string info = InfoHeader(fields, pixels.size());
    // 14 is the length of the file header written below: 2 + 4 + 4 + 4.
    const DWORD nOffset = static_cast<DWORD>(14 + info.size() + table.size());
    std::string out = "BM";
    PutLE(out, nOffset + static_cast<DWORD>(pixels.size()), 4);
    PutLE(out, 0, 4);
    PutLE(out, nOffset, 4);
    return out + info + table + pixels;
}

std::vector<BYTE> MapToFaceRows(const DecodedPicture& picture, const FacePaletteColours& palette, CFaceProgress* pProgress)
{
    // A negative height would become a huge size_t in the allocation below.
    if (picture.nWidth <= 0 || picture.nHeight <= 0)
        return {};
    std::vector<BYTE> rows(PictureStride(picture.nWidth, 8) * static_cast<size_t>(picture.nHeight), 0);
    // Partly mapped rows are not handed out.
    if (!MapPictureRows(picture, palette, pProgress, rows.data()))
        rows.clear();
    return rows;
}
