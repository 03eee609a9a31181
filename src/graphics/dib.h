// CDIB: the program's one image type, a device-independent bitmap held as a header block (info
// header and colour table) and rows of pixels that are owned, borrowed or fetched on demand.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/object.h"
#include "platform/core/types.h"
#include "platform/gdi/gditypes.h"

class CDC;
class CFile;
class CDIBPal;

// Loader of a deferred image: the pixel rows for its argument (a graphic ID), or null.
using BitsLoader = BYTE* (*)(int nArg);

// Bit count of an image without a header, and "no phase".
constexpr int DIB_NONE = 32767;
// "No key colour" for blits and sprites.
constexpr int DIB_NOKEY = -1;

// Frees a header block made by the image classes.
struct CInfoBlockDeleter {
    void operator()(BITMAPINFO* p) const;
};
using InfoBlockPtr = std::unique_ptr<BITMAPINFO, CInfoBlockDeleter>;

class CDIB : public CObject {
    DECLARE_DYNCREATE(CDIB)

public:
    CDIB();
    ~CDIB() override;
    CDIB(const CDIB&) = delete;
    CDIB& operator=(const CDIB&) = delete;

    // Creation: each replaces the image and answers nonzero on success.
    BOOL Create(const BITMAPINFO* pHeader, BYTE* pBits, BOOL bCopy);
    BOOL Create(const BITMAPINFO* pHeader, int nWidth, int nHeight, COLORREF crFill);
    BOOL Create(CDIBPal* pPalette, int nWidth, int nHeight, COLORREF crFill);
    // Positive height: top-down rows (the rows come top row first from the packs).
    BOOL CreateFromBits(int nWidth, int nHeight, BYTE* pBits, int nBitCount);
    BOOL CreateFromBits(CDIBPal* pPalette, int nWidth, int nHeight, BYTE* pBits, int nBitCount);
    BOOL CreateDeferred(int nWidth, int nHeight, int nArg, BitsLoader pfnLoader);
    BOOL CreateDeferred(CDIBPal* pPalette, int nWidth, int nHeight, int nArg, BitsLoader pfnLoader);

    // Deferred pixels: present only between LoadBits and UnloadBits.
    BOOL LoadBits();
    BitsLoader UnloadBits();

    // Reference counting of shared images; Release deletes the image at 0.
    int AddRef();
    int Release();

    // Reads the image from the archive's file when loading, writes it when storing.
    void Serialize(CArchive& ar) override;

    virtual BOOL OnImageChanged();
    virtual BOOL Copy(CDIB* pSrc);
    virtual BYTE* GetPixelAddress(int x, int y) const;
    virtual BOOL LoadFromResource(UINT nID);
    virtual BOOL LoadFromFile(LPCTSTR pszPath);
    virtual BOOL Read(CFile& file);
    virtual BOOL Write(CFile& file);
    virtual BOOL SaveToFile(LPCTSTR pszPath);
    virtual BOOL WriteHeader(CFile& file);
    virtual BOOL WriteBits(CFile& file);
    virtual BOOL Draw(CDC* pDC, int x, int y);
    virtual int GetWidth() const;
    virtual int GetHeight() const;
    virtual CRect GetRect() const;
    virtual BOOL Scroll(int dx, int dy);
    virtual BOOL SetViewSize(CSize size);
    virtual void Blt(CDIB* pDst, int dx, int dy, int w, int h, int sx, int sy, int nKey);
    virtual int GetImageSize() const;
    virtual BOOL SyncFromDC();
    virtual int GetPhase() const;
    virtual int SetPhase(int nPhase);
    virtual int GetPhaseCount() const;
    virtual BYTE* ReadBits(CFile& file, const BITMAPINFO* pHeader, long long nSize);
    virtual int GetStride() const;

    // Queries derived from the header.
    int GetBitCount() const;
    int GetColorCount() const;
    int GetRowStep() const;
    BITMAPINFO* GetInfo() const { return m_pInfo.get(); }
    RGBQUAD* GetColors() const;
    BYTE* GetBits() const { return m_pBits; }
    BOOL IsTopDown() const { return m_bTopDown; }

    // Sets every pixel; a colour outside the palette-index form is an index on images of 8 bits or
    // fewer.
    void Fill(COLORREF crColor);

    // A memory device context with a DIB section holding a copy of the pixels.
    // SyncFromDC copies the section back into the pixels; ReleaseMemoryDC does not.
    CDC* GetMemoryDC(CDC* pRefDC);
    void ReleaseMemoryDC();

protected:
    // Header geometry used by every creation form.
    struct CLayout {
        int nWidth;
        int nHeight; // negative: top-down
        int nBitCount;
        int nEntries;
    };
    // A zeroed header block with room for nEntries colours.
    static InfoBlockPtr NewInfoBlock(int nEntries);
    static InfoBlockPtr MakeInfoBlock(const CLayout& layout, const BITMAPINFO* pCopyFrom,
                                      const CDIBPal* pPalette);
    // Takes over a new header block and pixel rows, freeing the old ones.
    void Adopt(InfoBlockPtr pInfo, BYTE* pBits, BOOL bOwnBits, BOOL bTopDown);
    void FreeBits();
    // New owned, zeroed rows for a header block; no fill and no change notice.
    BOOL CreateOwned(InfoBlockPtr pInfo, BOOL bTopDown);
    BOOL CreateFilled(InfoBlockPtr pInfo, BOOL bTopDown, COLORREF crFill);
    std::vector<BYTE> GetSignedInfo() const;
    // The pixel rows as a file holds them, bottom row first.
    BOOL WriteRows(CFile& file) const;
    // Draws the part of the picture in rcSource at its own size at (x, y).
    BOOL DrawPart(CDC* pDC, int x, int y, const CRect& rcSource);

    InfoBlockPtr m_pInfo;
    BYTE* m_pBits = nullptr;
    BOOL m_bOwnBits = FALSE;
    int m_nRefCount = 0;
    BOOL m_bTopDown = FALSE;
    std::unique_ptr<CDC> m_pDC;
    HBITMAP m_hSection = nullptr;
    int m_nLoadArg = -1;
    BitsLoader m_pfnLoadBits = nullptr;
};

// Holds a deferred image's pixels for one use; drops them afterwards only if it loaded them, so a
// caller's own LoadBits bracket stays intact.
class CBitsHold {
public:
    explicit CBitsHold(CDIB& dib) : m_dib(dib), m_bLoadedHere(dib.GetBits() == nullptr)
    {
        m_bHasBits = dib.LoadBits();
    }
    ~CBitsHold()
    {
        if (m_bLoadedHere)
            m_dib.UnloadBits();
    }
    CBitsHold(const CBitsHold&) = delete;
    CBitsHold& operator=(const CBitsHold&) = delete;
    BOOL HasBits() const { return m_bHasBits; }

private:
    CDIB& m_dib;
    BOOL m_bLoadedHere;
    BOOL m_bHasBits;
};

// Geometry rules shared by the image classes and their readers.
namespace dib {
// Colour-table entries a header implies: colours-used when nonzero and below 2^bits, else 2^bits;
// none above 256.
int ColorCount(const BITMAPINFOHEADER& header);
// Bytes per row, padded to 4; -1 when the width or bit count is out of range.
long long Stride(int nWidth, int nBitCount);
// Stride × height; -1 when out of range or larger than any image the program accepts.
long long ImageSize(int nWidth, int nHeight, int nBitCount);
// Whether a bit count is one of the pixel formats an image may have.
bool IsValidBitCount(int nBitCount);
// Zeroed rows of nSize bytes that an image owns (freed with std::free), or null.
BYTE* AllocBits(long long nSize);
} // namespace dib
