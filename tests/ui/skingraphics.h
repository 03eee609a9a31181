// The program's graphics and palette stores, loaded once per test program from a small game
// folder: "G_MAIN.VX" holds graphics 0 - 48 at their table sizes with the pixels of
// PackFolderTest::MakePack, and "P_MAIN.VX" the numbered palettes.
#pragma once

#include "support/packfixture.h"

class SkinGraphicsTest : public PackFolderTest {
public:
    // A 4 x 4 graphic in palette 5. Rows from the top: 48 0 80 80, then 80 80 80 80 three times.
    static constexpr int kGraphic = 48;
    static constexpr int kGraphicPalette = 5;

protected:
    void SetUp() override;
};
