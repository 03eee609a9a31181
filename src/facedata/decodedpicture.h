// A picture decoded from a user's file in the two forms the face-palette mapping takes, and the
// reasons a file is refused.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/gdi/gditypes.h"

// The bytes of a decoded picture's rows: bytes of their own, zeroed when made, or a part of the file
// the picture was read from, which they keep alive (a plain bottom-up BMP stores exactly the rows the
// mapping takes: they are read once and never copied). Copies are copies of the bytes.
class CPictureRows {
public:
    using value_type = BYTE;
    using iterator = BYTE*;
    using const_iterator = const BYTE*;

    CPictureRows() = default;
    CPictureRows(const std::vector<BYTE>& bytes);
    CPictureRows(const CPictureRows& other);
    CPictureRows(CPictureRows&&) = default;
    CPictureRows& operator=(const CPictureRows& other);
    CPictureRows& operator=(CPictureRows&&) = default;

    // n bytes of their own, each value; new memory is zero without being written, so n zeros cost
    // nothing until the rows are written.
    void assign(size_t n, BYTE value);
    // The n bytes at pFirst, which lie in the bytes pFile keeps alive.
    void Share(const std::shared_ptr<BYTE>& pFile, BYTE* pFirst, size_t n);

    BYTE* data() { return m_pBytes.get(); }
    const BYTE* data() const { return m_pBytes.get(); }
    size_t size() const { return m_nSize; }
    bool empty() const { return m_nSize == 0; }
    BYTE& operator[](size_t i) { return data()[i]; }
    BYTE operator[](size_t i) const { return data()[i]; }
    BYTE* begin() { return data(); }
    BYTE* end() { return data() + m_nSize; }
    const BYTE* begin() const { return data(); }
    const BYTE* end() const { return data() + m_nSize; }
    bool operator==(const CPictureRows& other) const;

private:
    std::shared_ptr<BYTE> m_pBytes;
    size_t m_nSize = 0;
};

// 8-bit indices with their colour table, or 24-bit blue-green-red pixels; rows bottom row first,
// each padded to a multiple of 4 bytes, as a plain bottom-up BMP stores them.
struct DecodedPicture {
    int nWidth = 0;
    int nHeight = 0;
    int nBitCount = 0;        // 8 or 24
    RGBQUAD table[256] = {};  // 8 bits: entries past the file's colours are black
    CPictureRows rows;
};

enum class PictureError {
    None,
    Unreadable,    // the file cannot be opened or read
    Unrecognised,  // not a BMP, PNG or JPEG picture, or one that cannot be decoded
    Compressed,    // a BMP compressed in a form that is not read (JPEG, PNG, Huffman, RLE24, ...)
    BitCount,      // a BMP of other than 1, 2, 4, 8, 16, 24 or 32 bits per pixel
    BadHeader,     // a BMP header no picture can have: its size, masks, or compression for its bit count or row order
    Damaged,       // a BMP whose run-length encoded pixels leave their row or the picture, or end early
    SizeMismatch,  // a BMP whose sizes and offsets do not fit the file
    TooLarge,      // more pixels than a picture may have, before or after its enlargement
};

// The most pixels of a decoded picture and of its enlarged picture (a 1 × 100,000 strip is
// enlarged 160 times across).
constexpr long long MAX_PICTURE_PIXELS = 1LL << 27;

// Why the file was refused, in English for the command line.
const char* GetPictureErrorText(PictureError error);

// Whether a w × h picture is accepted: positive sides, and neither it nor its enlargement above
// MAX_PICTURE_PIXELS.
bool IsAcceptedPictureSize(long long w, long long h);

// A colour channel composed over black by its alpha, rounded, as transparent pixels are shown.
BYTE ComposeOverBlack(BYTE value, BYTE alpha);

// Row stride of the picture's rows for a width and bit count.
size_t PictureStride(int w, int nBitCount);

// Gives the picture a size and bit count with every row cleared to 0; the rows' stride.
size_t ResetPictureRows(DecodedPicture& picture, int nBitCount, int w, int h);

// Fills the picture's rows from w × h source rows given top row first, nSourceStride bytes apart
// (negative for rows stored bottom row first), turned upright by an EXIF orientation (1 as
// stored; 5 to 8 swap width and height). Sets the picture's size and bit count.
void StoreUprightRows(DecodedPicture& picture, int nBitCount, int w, int h, const BYTE* pTopRow,
                      std::ptrdiff_t nSourceStride, int nOrientation);
