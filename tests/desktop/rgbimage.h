// Screen pixels as the desktop tests compare them: X grabs and headless screenshots side by side.
#pragma once

#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/types.h"

// 0x00RRGGBB pixels, top row first.
struct CRgbImage {
    int cx = 0;
    int cy = 0;
    std::vector<DWORD> pixels;

    DWORD At(int x, int y) const { return pixels[static_cast<size_t>(y) * cx + x]; }
    // The pixels of rc; parts outside the image are black.
    CRgbImage Crop(const CRect& rc) const;
    // nScale times the size each way, each pixel an nScale × nScale block.
    CRgbImage Enlarged(int nScale) const;
};

// Where rc lies on an image enlarged nScale times.
CRect EnlargedRect(const CRect& rc, int nScale);

bool LoadPng(const std::string& strPath, CRgbImage& image);
bool SavePng(const std::string& strPath, const CRgbImage& image);

struct CPixelDifference {
    int nCount = 0;  // differing pixels
    CRect rcBounds;  // around them
};

// The pixels that differ between two images of one size, leaving out the masked rectangles; images
// of different sizes differ everywhere.
CPixelDifference ComparePixels(const CRgbImage& a, const CRgbImage& b, const std::vector<CRect>& masks);
// For a person to look at: b's pixels dimmed where they equal a's, bright red where they differ.
CRgbImage DifferenceImage(const CRgbImage& a, const CRgbImage& b);
