// CGdiHandle, the drawing layer's objects behind handles, and CGdiObject, the wrapper base of the
// class library (CPalette, CRgn, CFont, CBrush, CPen, CBitmap).
#pragma once

#include "platform/core/object.h"
#include "platform/gdi/gditypes.h"

enum class GdiKind { Bitmap, Palette, Region, Font, Brush, Pen };

// Object behind a handle. Objects selected into a device context cannot be deleted; stock objects
// live for the whole run and ignore deletion.
class CGdiHandle {
public:
    explicit CGdiHandle(GdiKind kind) : m_kind(kind) {}
    virtual ~CGdiHandle() = default;
    CGdiHandle(const CGdiHandle&) = delete;
    CGdiHandle& operator=(const CGdiHandle&) = delete;

    GdiKind GetKind() const { return m_kind; }
    bool IsStock() const { return m_bStock; }
    void MarkStock() { m_bStock = true; }
    bool IsSelected() const { return m_nSelections > 0; }
    void AddSelection() { ++m_nSelections; }
    void RemoveSelection() { --m_nSelections; }

private:
    GdiKind m_kind;
    bool m_bStock = false;
    int m_nSelections = 0;
};

// Deletes the object behind a handle. FALSE for null, stock or selected objects.
BOOL DeleteObject(HGDIOBJ hObject);
// The stock brushes, pens, the default palette and the system font (see gditypes.h).
HGDIOBJ GetStockObject(int nIndex);

// The object's description: LOGFONT for fonts, BITMAP for DIB sections, the entry count (a WORD) for
// palettes. With a null buffer the size needed; 0 when the buffer is too small or h is null.
int GetObject(HGDIOBJ h, int nBytes, void* pOut);

// Owns at most one handle; deletes it on destruction unless detached.
class CGdiObject : public CObject {
    DECLARE_DYNAMIC(CGdiObject)
public:
    CGdiObject() = default;
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    // Takes over a handle; FALSE when one is already held or h is null.
    BOOL Attach(HGDIOBJ h);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    BOOL CreateStockObject(int nIndex);

    HGDIOBJ m_hObject = nullptr;
};
