/*
 * Decodes a bitmap file held in memory in three stages: the headers are read into a layout, the
 * colour table is copied, and the rows are then unpacked as plain or run-length data. The later
 * stages take their offsets and sizes from the layout, so it must be read first.
 */
#include "facedata/bmpdecode.h"

#include "facedata/bmplayout.h"
#include "facedata/bmprle.h"
#include "facedata/bmprows.h"

namespace {

// The colour table: blue, green, red per entry (and a fourth byte unless OS/2 1.x); entries past
// it stay black.
void ReadColourTable(const BYTE* pData, const BmpLayout& layout, DecodedPicture& picture)
{
    const BYTE* pEntry = pData + layout.nTableOffset;
    // Advancing by the layout's entry size lets one loop read tables with three or four bytes per
    // entry. The count must not exceed the picture's table.
    for (int i = 0; i < layout.nColours; ++i, pEntry += layout.nEntrySize)
        picture.table[i] = {pEntry[0], pEntry[1], pEntry[2], 0};
}

} // namespace

bool IsBmpSignature(const BYTE* pData, size_t nSize) { return nSize >= 2 && pData[0] == 'B' && pData[1] == 'M'; }

PictureError DecodeBmp(const BYTE* pData, size_t nSize, DecodedPicture& picture, const std::shared_ptr<BYTE>& pFile)
{
    if (!IsBmpSignature(pData, nSize))
        return PictureError::Unrecognised;
    BmpLayout layout;
    if (const PictureError error = ReadBmpLayout(pData, nSize, layout); error != PictureError::None)
        return error;
    // Work goes into a local picture, so an error in the run data leaves the caller's untouched.
    DecodedPicture decoded;
    ReadColourTable(pData, layout, decoded);
    // Only plain rows are offered pFile for sharing; run-length data has to be expanded into new
    // rows.
    if (layout.coding == BmpCoding::Plain)
        ReadBmpRows(pData, layout, decoded, pFile);
    else if (const PictureError error = DecodeBmpRuns(pData, nSize, layout, decoded); error != PictureError::None)
        return error;
    picture = std::move(decoded);
    return PictureError::None;
}
