// Shared pieces of the image-control tests: a parent window with a plain red background on the
// headless desktop, and small 8-bit sprites in palette 0 of the skin-graphics fixture, whose entry
// i is (0, i, 255 - i).
#pragma once

#include <initializer_list>

#include "graphics/sprite.h"
#include "platform/window/system/wnd.h"
#include "skingraphics.h"
#include "support/uidriver.h"

// 0x00RRGGBB as the driver shows pixels.
constexpr DWORD kParentColor = 0xC80000;
constexpr DWORD ShownEntry(int i) { return (static_cast<DWORD>(i) << 8) | static_cast<DWORD>(255 - i); }

// A counted sprite (key 0) of one row of phases, each nWidth x nHeight and filled with its index.
CPhasedSprite* NewStrip(int nWidth, int nHeight, std::initializer_list<BYTE> phaseIndices);
void SetIndex(CDIB& image, int x, int y, BYTE nIndex);

class CRedParent : public CWnd {
public:
    BOOL CreateTopLevel();

protected:
    BOOL OnEraseBkgnd(CDC* pDC) override;
};

class ImageControlTest : public SkinGraphicsTest {
protected:
    void SetUp() override;
    DWORD Shown(const CWnd& wnd, int x, int y) const { return m_driver.ShownPixel(wnd, CPoint(x, y)); }
    CPoint ScreenPoint(const CWnd& wnd, int x, int y) const;

    CUiDriver m_driver;
    CRedParent m_parent;
};
