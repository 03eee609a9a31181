// CBackStore: the 32-bit pixels of one top-level window. Drawing marks rectangles dirty; Flush hands
// the backend only the pixels that differ from what it was last shown.
#pragma once

#include "platform/backend/displaybackend.h"
#include "platform/core/geometry.h"
#include "platform/core/largememory.h"

class CBackStore {
public:
    // Keeps the pixels that the new size still covers; new pixels are white. Until the first drawing
    // a window may change its size any number of times: its pixels are made at the size it has then.
    void Resize(int cx, int cy);
    int GetWidth() const { return m_cx; }
    int GetHeight() const { return m_cy; }
    DWORD* GetPixels();
    CRect GetRect() const { return CRect(0, 0, m_cx, m_cy); }

    void MarkDirty(const CRect& rc);
    // Everything must be shown again (a new native window or an expose).
    void MarkAllDirty() { MarkDirty(GetRect()); m_bForceAll = true; }
    bool IsDirty() const { return !m_rcDirty.IsRectEmpty(); }
    void Flush(DisplayBackend& backend, NativeWindowId id);

private:
    CRect ChangedBounds(const CRect& rc) const;

    int m_cx = 0;
    int m_cy = 0;
    int m_cxMade = 0; // the size of the pixels made, 0 × 0 until the first drawing
    int m_cyMade = 0;
    MemoryArray<DWORD> m_pixels;
    // What the backend was last shown. It is never read before a forced flush has filled it.
    MemoryArray<DWORD> m_shown;
    CRect m_rcDirty;
    bool m_bForceAll = false;
};
