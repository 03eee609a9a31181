// Procedural portraits for the 746 face slots of the demo game.
#pragma once

#include "colour.h"

// The features of one portrait, chosen from the slot number so that neighbouring slots (also
// those one grid row of seven apart) differ in background, face shape, headgear and beard.
struct FaceLook {
    int nBackground;  // 0 - 5
    int nShape;       // 0 oval, 1 broad, 2 long
    int nHeadgear;    // 0 topknot, 1 helmet, 2 tall cap, 3 headband, 4 hood
    int nBeard;       // 0 none, 1 moustache, 2 full, 3 chin beard
    bool bFemale;
    bool bOld;
    Rgb crSkin;
    Rgb crHair;
    Rgb crCloth;
    Rgb crAccent;
    float fHeadWidth;
    float fHeadHeight;
    float fEyeSpacing;
    float fBrowTilt;
    float fMouthWidth;
    int nSeed;
};

// female: the face's wearer is a woman (no beard, long hair).
FaceLook MakeFaceLook(int slot, bool female);

// Paints the portrait scaled by scale, the canvas's left edge at face column left.
void PaintFace(const FaceLook& look, float scale, float left, RgbCanvas& canvas);
