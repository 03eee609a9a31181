/*
 * Paints portraits one pixel at a time from signed distances to simple shapes, so the same face
 * can be drawn at different scales with smooth edges. MakeFaceLook turns a slot number into
 * features; PaintFace adds measurements that stay fixed for the canvas and calls PaintPixel for
 * each pixel centre. PaintPixel hands one colour by reference through the layer painters from back
 * to front, so a later layer covers an earlier one and their order matters. Within a painter, max
 * intersects shapes, min joins them and a minus sign cuts one out.
 */
#include "facepainter.h"

#include <algorithm>
#include <cmath>

namespace {

// Head centre in face units. Y grows downward, so the chin lies at kCy + fHeadHeight and the crown
// at kCy - fHeadHeight.
constexpr float kCx = 80.0f;
constexpr float kCy = 86.0f;

// A repeatable value from 0 to 1 inclusive, taken from the low 16 bits of the hash. Give each
// feature its own salt, or two features will vary together.
float Unit(int slot, int salt) { return static_cast<float>(Hash(slot, salt, 77) & 0xFFFF) / 65535.0f; }

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// S-shaped step from 0 at edge0 to 1 at edge1. The edges may be given in falling order, which
// makes a fade: Smooth(12, 0, 3) has t = 0.75 and returns about 0.84. Equal edges would divide by
// zero.
float Smooth(float edge0, float edge1, float v)
{
    const float t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// Approximate signed distance to an ellipse, negative inside.
float Ellipse(float x, float y, float cx, float cy, float rx, float ry)
{
    const float nx = (x - cx) / rx, ny = (y - cy) / ry;
    // Scaling by the smaller radius is exact for circles but too short along the longer axis: with
    // radii 8 and 4, a point 8 units beyond the long end gets 4. The sign is still right, but soft
    // edges come out wider there.
    return (std::sqrt(nx * nx + ny * ny) - 1.0f) * std::min(rx, ry);
}

// Signed distance to a box with rounded corners, centred at (cx, cy).
float RoundedBox(float x, float y, float cx, float cy, float halfWidth, float halfHeight, float radius)
{
    // The box is shrunk by the radius, measured, then grown again, which rounds the corners. With
    // half sizes 10 and radius 4, the square corner gives qx = qy = 4 and a distance of about
    // 1.66, so it lies outside.
    const float qx = std::fabs(x - cx) - halfWidth + radius, qy = std::fabs(y - cy) - halfHeight + radius;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Distance to the segment from (ax, ay) to (bx, by) minus half its width.
float Stroke(float x, float y, float ax, float ay, float bx, float by, float width)
{
    const float dx = bx - ax, dy = by - ay;
    // Position of the nearest point along the segment. Clamping it to the ends gives the stroke
    // round caps; the two end points must differ, or this divides by zero.
    const float t = Clamp01(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy));
    const float ex = x - ax - t * dx, ey = y - ay - t * dy;
    return std::sqrt(ex * ex + ey * ey) - width * 0.5f;
}

const Rgb kBackTop[] = {{76, 134, 150}, {204, 164, 104}, {164, 66, 60}, {104, 146, 94}, {118, 90, 156}, {148, 152, 162}};
const Rgb kBackBottom[] = {{18, 48, 60}, {92, 60, 30}, {58, 14, 16}, {26, 58, 30}, {34, 20, 60}, {42, 46, 56}};
const Rgb kSkins[] = {{236, 190, 158}, {222, 164, 120}, {196, 136, 92}, {150, 100, 68}};
const Rgb kHairs[] = {{26, 20, 20}, {62, 40, 28}, {104, 66, 38}, {136, 70, 32}};
const Rgb kCloths[] = {{150, 32, 38}, {40, 70, 142}, {50, 106, 62}, {102, 52, 124}, {172, 122, 50}, {88, 90, 98}};
const Rgb kAccents[] = {{236, 232, 220}, {214, 176, 70}, {196, 48, 44}, {236, 232, 220}};

// Lies outside the 0 - 4 that slot % 5 yields, so only MakeFaceLook's branch for women sets it.
constexpr int kHeadgearBun = 5;

// Everything a pixel needs that does not depend on the pixel.
struct FaceFrame {
    // Held by reference, so the FaceLook must outlive the frame.
    const FaceLook& look;
    float fPixel;  // size of a canvas pixel in face units
    float fJaw;
    float fEyeY;
    float fMouthY;
    float fHairline;

    // Turns a distance into coverage over one canvas pixel: 1 from half a pixel inside, 0.5 on the
    // outline, 0 from half a pixel outside. At scale 2 fPixel is 0.5, so a distance of 0.125 gives
    // 0.25. Painters may therefore return early once a distance exceeds fPixel.
    float Cover(float distance) const { return Clamp01(0.5f - distance / fPixel); }
    // Head outline, narrowing towards the chin.
    float Head(float x, float y) const
    {
        // 0 at the head's centre and 1 at the chin. Only the lower half tapers: with fJaw 0.22 the
        // half width at chin level is 78 % of fHeadWidth.
        const float dy = (y - kCy) / look.fHeadHeight;
        const float taper = dy > 0 ? 1.0f - fJaw * dy * dy : 1.0f;
        return Ellipse(x, y, kCx, kCy, look.fHeadWidth * taper, look.fHeadHeight);
    }
};

// Blends colour over c. Amounts of zero or less leave c alone and amounts above 1 count as 1, so
// callers can multiply coverages without clamping.
void Paint(Rgb& c, const Rgb& colour, float amount)
{
    if (amount > 0) c = Mix(c, colour, std::min(amount, 1.0f));
}

// Paints the colour that colourAt gives only where the coverage is not zero, so that textured
// colours are worked out only where they show.
template <class ColourAt>
void PaintLazy(Rgb& c, float amount, const ColourAt& colourAt)
{
    if (amount > 0) c = Mix(c, colourAt(), std::min(amount, 1.0f));
}

// Shades the base colour as if the ellipse were a solid bulge lit from the upper left and front.
// The factor runs from ambient, where the surface faces away, to about 1.05 where it faces the
// light; with ambient 0.62 the middle gets about 0.94. Outside the ellipse the depth part of the
// normal is 0.
Rgb Lit(const Rgb& base, float x, float y, float cx, float cy, float rx, float ry, float ambient)
{
    const float nx = std::clamp((x - cx) / rx, -1.0f, 1.0f), ny = std::clamp((y - cy) / ry, -1.0f, 1.0f);
    const float nz = std::sqrt(std::max(0.0f, 1.0f - nx * nx - ny * ny));
    const float light = std::max(0.0f, -0.45f * nx - 0.5f * ny + 0.74f * nz);
    return Scale(base, ambient + (1.05f - ambient) * light);
}

// Noise changes about six times faster across than down, which draws it out into vertical strands,
// and the seed varies them between slots. The sheen is centred on (66, 44) and fades out 12 units
// sideways or 30 units up or down.
Rgb HairAt(const FaceFrame& f, float x, float y)
{
    const float strands = 0.78f + 0.34f * Noise(x * 0.7f, y * 0.12f, f.look.nSeed);
    const float sheen = 1.0f + 0.35f * Smooth(12.0f, 0.0f, std::fabs(x - kCx + 14.0f) + std::fabs(y - 44.0f) * 0.4f);
    return Scale(f.look.crHair, strands * sheen);
}

// Must run first, because it overwrites c instead of blending into it. The gradient reaches its
// bottom colour at y = 190, and the glow behind the head falls to about a third some 51 units from
// (74, 70).
void PaintBackground(const FaceFrame& f, float x, float y, Rgb& c)
{
    c = Mix(kBackTop[f.look.nBackground], kBackBottom[f.look.nBackground], Clamp01(y / 190.0f));
    const float glow = std::exp(-((x - 74) * (x - 74) + (y - 70) * (y - 70)) / 2600.0f);
    c = Mix(c, Scale(kBackTop[f.look.nBackground], 1.12f), 0.4f * glow);
    c = Scale(c, 0.96f + 0.08f * Noise(x * 0.15f, y * 0.15f, 3));
}

// Hair that shows behind the head, for women and for the headband style only. The women's shape
// joins an ellipse round the head with a straight curtain from the head's centre down to y = 168;
// body and face then cover its middle.
void PaintBackHair(const FaceFrame& f, float x, float y, Rgb& c)
{
    const FaceLook& look = f.look;
    if (look.bFemale) {
        const float hang = std::max(Ellipse(x, y, kCx, kCy + 4, look.fHeadWidth + 9, look.fHeadHeight + 10),
                                    -(176.0f - y));
        const float sides = std::max(std::fabs(x - kCx) - (look.fHeadWidth + 6), std::max(kCy - y, y - 168.0f));
        PaintLazy(c, f.Cover(std::min(hang, sides)), [&] { return HairAt(f, x, y); });
    } else if (look.nHeadgear == 3) {
        PaintLazy(c, f.Cover(Ellipse(x, y, kCx, kCy + 2, look.fHeadWidth + 6, look.fHeadHeight + 4)),
                  [&] { return HairAt(f, x, y); });
    }
}

// Shoulders are the top of a large ellipse that begins at y = 146. Helmet wearers get dark armour
// with a lacing stripe every 6 units, and their collar trim takes the cloth colour instead of the
// accent.
void PaintBody(const FaceFrame& f, float x, float y, Rgb& c)
{
    const FaceLook& look = f.look;
    const float body = Ellipse(x, y, kCx, 214.0f, 76.0f, 68.0f);
    if (body > f.fPixel) return;
    const bool armour = look.nHeadgear == 1;
    Rgb cloth = armour ? Rgb{46, 40, 44} : look.crCloth;
    cloth = Scale(cloth, 0.7f + 0.3f * Smooth(80.0f, 0.0f, std::fabs(x - 70.0f)) + 0.08f * Noise(x * 0.2f, y * 0.05f, 9));
    if (armour && std::fmod(y, 6.0f) < 1.4f) cloth = look.crAccent;
    // Negative inside a V whose tip is at y = 177 and which opens half a unit to each side per
    // unit upwards: at y = 157 skin shows within 10 units of the middle. The next 7 units are
    // trim.
    const float v = std::fabs(x - kCx) - (177.0f - y) * 0.5f;  // the open collar
    if (v < 0) cloth = Scale(look.crSkin, 0.82f);
    else if (v < 7.0f) cloth = Scale(armour ? look.crCloth : look.crAccent, 0.85f + 0.02f * v);
    Paint(c, cloth, f.Cover(body));
}

// A column 30 units wide from y = 106 to 166. Its top is hidden later by the head, and the skin
// brightens from 0.62 to 0.92 below the chin, which reads as the chin's shadow.
void PaintNeck(const FaceFrame& f, float x, float y, Rgb& c)
{
    const float neck = std::max(std::fabs(x - kCx) - 15.0f, std::max(kCy + 20 - y, y - 166.0f));
    const float shadow = 0.62f + 0.3f * Smooth(kCy + f.look.fHeadHeight - 4, kCy + f.look.fHeadHeight + 14, y);
    Paint(c, Scale(f.look.crSkin, shadow), f.Cover(neck));
}

// Each ear is centred almost on the head's edge, so the head, painted afterwards, hides its inner
// half.
void PaintEars(const FaceFrame& f, float x, float y, Rgb& c)
{
    for (float side : {-1.0f, 1.0f}) {
        const float ex = kCx + side * f.look.fHeadWidth * 0.97f;
        const float ear = Ellipse(x, y, ex, kCy + 2, 6.0f, 10.0f);
        const float inner = Ellipse(x, y, ex + side * 1.0f, kCy + 2, 3.0f, 6.0f);
        Paint(c, Scale(f.look.crSkin, 0.8f - 0.15f * f.Cover(inner)), f.Cover(ear));
    }
}

// Here c is PaintHead's working skin colour, not the finished picture, so the socket shading
// darkens skin that is already lit and blushed.
void PaintEye(const FaceFrame& f, float side, float x, float y, Rgb& c)
{
    const FaceLook& look = f.look;
    const float ex = kCx + side * look.fEyeSpacing, ey = f.fEyeY;
    const float width = look.bFemale ? 8.0f : 7.2f, height = look.bFemale ? 3.7f : 3.1f;
    Paint(c, Scale(c, 0.86f), 0.6f * Smooth(9.0f, 0.0f, Ellipse(x, y, ex, ey - 1, width + 3, height + 4)));
    const float eye = Ellipse(x, y, ex, ey, width, height);
    // Away from the eye only the crease above it is left to draw; the 2 unit margin leaves room
    // for the lid line on the outline.
    if (eye > 2.0f) {
        Paint(c, Scale(c, 0.78f), f.Cover(Stroke(x, y, ex - width, ey - 5.2f, ex + width, ey - 5.2f, 0.7f)) * 0.5f);
        return;
    }
    // Shifts both irises 0.8 units towards the nose.
    const float gaze = side * -0.8f;
    // The iris, pupil and glint are gathered in a colour of their own and blended once with the
    // eye's coverage. The iris radius of 3.4 exceeds the male eye's half height of 3.1, so without
    // this it would spill over the lids.
    Rgb inside = {226, 220, 210};
    Paint(inside, {70, 42, 28}, f.Cover(Ellipse(x, y, ex + gaze, ey, 3.4f, 3.4f)));
    Paint(inside, {12, 10, 10}, f.Cover(Ellipse(x, y, ex + gaze, ey, 1.7f, 1.7f)));
    Paint(inside, {250, 250, 250}, f.Cover(Ellipse(x, y, ex + gaze - 1.1f, ey - 1.1f, 0.9f, 0.9f)));
    Paint(c, inside, f.Cover(eye));
    // upper lid and lashes
    const float lid = std::fabs(eye + 0.5f) - 0.75f;
    // The band follows the whole outline; the fade keeps it at full strength above ey - 1 and
    // removes it below ey + 1, leaving the upper lid.
    Paint(c, {34, 22, 20}, f.Cover(lid) * Smooth(ey + 1.0f, ey - 1.0f, y));
}

void PaintBrow(const FaceFrame& f, float side, float x, float y, Rgb& c)
{
    const FaceLook& look = f.look;
    const float ex = kCx + side * look.fEyeSpacing, ey = f.fEyeY;
    // As y grows downward, a positive tilt lowers the inner end and raises the outer one. Tilt 3
    // gives ey - 5 and ey - 11.4, a frown; tilt -1 gives ey - 9 and ey - 10.2.
    const float inner = ey - 8.0f + look.fBrowTilt, outer = ey - 10.5f - 0.3f * look.fBrowTilt;
    const float width = look.bFemale ? 1.6f : (look.bOld ? 3.4f : 2.8f);
    const Rgb colour = look.bOld ? Rgb{200, 198, 192} : Scale(look.crHair, 0.85f);
    Paint(c, colour, f.Cover(Stroke(x, y, ex - side * 7.0f, inner, ex + side * 8.5f, outer, width)));
}

void PaintNoseAndMouth(const FaceFrame& f, float x, float y, Rgb& c)
{
    const FaceLook& look = f.look;
    const float tip = kCy + 18.0f;
    // The shadow runs down the right of the nose because Lit places the light at the left.
    Paint(c, Scale(c, 0.72f), 0.6f * f.Cover(Stroke(x, y, kCx + 4.0f, f.fEyeY + 3, kCx + 5.5f, tip - 1, 2.2f)));
    Paint(c, Scale(c, 1.12f), 0.5f * f.Cover(Ellipse(x, y, kCx - 1.5f, tip - 2, 2.5f, 2.0f)));
    Paint(c, Scale(c, 0.8f), 0.5f * f.Cover(Ellipse(x, y, kCx, tip + 5, 6.5f, 1.6f)));
    for (float side : {-1.0f, 1.0f})
        Paint(c, Scale(look.crSkin, 0.45f), f.Cover(Ellipse(x, y, kCx + side * 3.6f, tip + 2.6f, 1.9f, 1.1f)));

    const float my = f.fMouthY, mw = look.fMouthWidth;
    const Rgb lip = Mix(look.crSkin, {178, 62, 66}, look.bFemale ? 0.75f : 0.4f);
    Paint(c, Scale(lip, 0.82f), f.Cover(Ellipse(x, y, kCx, my - 1.2f, mw, 2.1f)));
    Paint(c, lip, f.Cover(Ellipse(x, y, kCx, my + 1.9f, mw * 0.8f, 2.6f)));
    const float dx = (x - kCx) / mw;
    // The line between the lips. For seeds divisible by 3 the middle is at my - 0.3 and the
    // corners at my + 0.6, so the mouth turns down; for others the middle is at my + 0.9, a slight
    // smile.
    const float curve = my - (look.nSeed % 3 == 0 ? 0.9f : -0.3f) * (1.0f - dx * dx) + 0.6f;
    Paint(c, {72, 30, 30}, f.Cover(std::max(std::fabs(y - curve) - 0.55f, std::fabs(x - kCx) - mw)));
    Paint(c, Scale(c, 0.85f), 0.5f * f.Cover(Ellipse(x, y, kCx, my + 6.5f, mw * 0.6f, 1.8f)));
}

void PaintHead(const FaceFrame& f, float x, float y, Rgb& c)
{
    const FaceLook& look = f.look;
    const float head = f.Head(x, y);
    if (head > f.fPixel) return;
    // Features are painted into this local colour and reach c in one blend at the end, so nothing
    // drawn on the face can pass the head's outline.
    Rgb skin = Lit(look.crSkin, x, y, kCx, kCy - 6, look.fHeadWidth, look.fHeadHeight, 0.62f);
    skin = Scale(skin, 0.86f + 0.14f * Smooth(0.0f, -5.0f, head));
    for (float side : {-1.0f, 1.0f})
        Paint(skin, {222, 120, 110}, (look.bFemale ? 0.32f : 0.16f) *
                                         Smooth(6.0f, -4.0f, Ellipse(x, y, kCx + side * 17, kCy + 14, 9, 6)));
    // Age lines: two across the forehead and one fold from each side of the nose towards the
    // mouth.
    if (look.bOld) {
        for (float line : {-25.0f, -20.0f})
            Paint(skin, Scale(skin, 0.8f), f.Cover(Stroke(x, y, kCx - 14, kCy + line, kCx + 14, kCy + line, 0.8f)));
        for (float side : {-1.0f, 1.0f})
            Paint(skin, Scale(skin, 0.8f),
                  f.Cover(Stroke(x, y, kCx + side * 8, kCy + 19, kCx + side * 13, kCy + 30, 0.9f)));
    }
    // This band and the box for nose and mouth below save work on other pixels. They also cut: a
    // feature moved or enlarged past them would end in a hard edge.
    if (std::fabs(y - f.fEyeY) < 16.0f) {
        for (float side : {-1.0f, 1.0f}) {
            PaintEye(f, side, x, y, skin);
            PaintBrow(f, side, x, y, skin);
        }
    }
    if (y > f.fEyeY && y < f.fMouthY + 12.0f && std::fabs(x - kCx) < 20.0f) PaintNoseAndMouth(f, x, y, skin);
    Paint(c, skin, f.Cover(head));
}

void PaintBeard(const FaceFrame& f, float x, float y, Rgb& c)
{
    const FaceLook& look = f.look;
    // Pixels above y = 107 are skipped. The full beard's own shape starts higher, near y = 98, so
    // this limit is what sets its top edge.
    if (look.nBeard == 0 || y < f.fMouthY - 10.0f) return;
    const float my = f.fMouthY, mw = look.fMouthWidth;
    // Starts far outside, so that the moustache alone remains when neither beard shape is chosen.
    float beard = 1e9f;
    if (look.nBeard == 2) {
        const float jaw = std::max(f.Head(x, y), kCy + 12 - y + 0.3f * std::fabs(x - kCx) * 0.2f);
        beard = std::min(jaw, Ellipse(x, y, kCx, kCy + look.fHeadHeight + 2, look.fHeadWidth * 0.72f, 15.0f));
        // Cuts the mouth out of the beard. It has to come before the moustache is joined, or it
        // would cut into that too.
        beard = std::max(beard, -Ellipse(x, y, kCx, my + 0.5f, mw + 1.5f, 4.5f));
    } else if (look.nBeard == 3) {
        beard = Ellipse(x, y, kCx, kCy + look.fHeadHeight + 3, 8.0f, 13.0f);
    }
    for (float side : {-1.0f, 1.0f}) {
        // Moustache tips droop 4 units below the mouth line for odd seeds and rise 1 unit above it
        // for even ones.
        const float tipX = kCx + side * (mw + 5), tipY = my + (look.nSeed % 2 ? 4.0f : -1.0f);
        beard = std::min(beard, Stroke(x, y, kCx + side * 1.5f, my - 5.0f, tipX, tipY, 3.2f));
    }
    PaintLazy(c, f.Cover(beard), [&] {
        return look.bOld ? Scale(Rgb{214, 212, 206}, 0.8f + 0.25f * Noise(x * 0.8f, y * 0.2f, 5)) : HairAt(f, x, y);
    });
}

// The hair over the head, cut at the hairline; the topknot style shaves the pate.
void PaintHairCap(const FaceFrame& f, float x, float y, Rgb& c)
{
    const FaceLook& look = f.look;
    const float cap = Ellipse(x, y, kCx, kCy - 3, look.fHeadWidth + 3.5f, look.fHeadHeight + 3.5f);
    const float dx = x - kCx;
    // The hairline drops towards the temples: 30 units from the middle it is 9.9 units lower.
    const float hairline = f.fHairline + 0.011f * dx * dx;
    const float sideburn = std::max(look.fHeadWidth - 5.5f - std::fabs(dx), y - (kCy + 8));
    // Inside the cap, hair shows above the hairline or in the sideburns, which are the outer 5.5
    // units of the head's width and reach down to kCy + 8.
    const float region = std::max(cap, std::min(y - hairline, sideburn));
    if (region > f.fPixel) return;
    Rgb hair = look.bOld ? Scale(Rgb{206, 204, 198}, 0.75f + 0.3f * Noise(x * 0.7f, y * 0.12f, 6)) : HairAt(f, x, y);
    if (look.nHeadgear == 0) {
        const float pateBottom = kCy - look.fHeadHeight * 0.45f, pateTop = kCy - look.fHeadHeight - 10.0f;
        const float pate = RoundedBox(x, y, kCx, (pateTop + pateBottom) / 2, look.fHeadWidth * 0.56f,
                                      (pateBottom - pateTop) / 2, 8.0f);
        const Rgb shaved = Lit(Mix(look.crSkin, {130, 140, 160}, 0.2f), x, y, kCx, kCy - 6, look.fHeadWidth,
                               look.fHeadHeight, 0.55f);
        // The shaved skin goes into the hair colour, not into c, so the hair's outline clips it as
        // well.
        Paint(hair, shaved, f.Cover(pate));
    }
    Paint(c, hair, f.Cover(region));
    if (look.nHeadgear == 0) {
        const float top = kCy - look.fHeadHeight;
        // The knot lies along the shaved pate and is painted on c after the cap; the tie below is
        // the part of the knot within 1.2 units of top + 3.
        const float knot = Stroke(x, y, kCx, top - 4.0f, kCx, kCy - look.fHeadHeight * 0.5f, 7.0f);
        PaintLazy(c, f.Cover(knot), [&] { return Scale(HairAt(f, x, y), 0.8f); });
        Paint(c, {236, 232, 222}, f.Cover(std::max(knot, std::fabs(y - top - 3.0f) - 1.2f)));
    }
}

void PaintHelmet(const FaceFrame& f, float x, float y, Rgb& c)
{
    const FaceLook& look = f.look;
    const float brimY = kCy - look.fHeadHeight * 0.32f;
    // The bowl is an ellipse cut off flat at the brim, about a third of the head height above the
    // centre.
    const float bowl = std::max(Ellipse(x, y, kCx, kCy - 12, look.fHeadWidth + 8, look.fHeadHeight * 0.82f), y - brimY);
    const float flare = (y - brimY) * 0.55f;
    // Neck guards on both sides at once, through the absolute x. They run from the brim to kCy +
    // 10, and their outer edge moves out 0.55 units per unit of descent.
    const float guard = std::max(std::max(std::fabs(x - kCx) - (look.fHeadWidth + 8 + flare), look.fHeadWidth - 3 - std::fabs(x - kCx)),
                                 std::max(brimY - 1 - y, y - (kCy + 10)));
    const Rgb lacquer = look.nSeed % 2 ? Rgb{58, 52, 56} : Rgb{118, 126, 140};
    Rgb metal = Lit(lacquer, x, y, kCx, kCy - 16, look.fHeadWidth + 8, look.fHeadHeight * 0.82f, 0.45f);
    if (std::fmod(std::fabs(x - kCx) + 3.0f, 7.0f) < 1.0f) metal = Scale(metal, 0.7f);
    Paint(c, metal, f.Cover(bowl));
    Rgb plate = Scale(lacquer, 0.8f);
    if (std::fmod(y - brimY, 5.0f) < 1.2f) plate = look.crCloth;
    Paint(c, plate, f.Cover(guard));
    for (float side : {-1.0f, 1.0f})
        Paint(c, look.crCloth, f.Cover(Ellipse(x, y, kCx + side * (look.fHeadWidth + 9), brimY - 1, 6.5f, 8.0f)));
    // the gilded crest
    const float crestY = kCy - look.fHeadHeight - 12;
    // A ring 4.4 units thick; the cut at crestY + 4 below removes its bottom and leaves an open
    // arch.
    const float ring = std::fabs(Ellipse(x, y, kCx, crestY, 22.0f, 19.0f)) - 2.2f;
    const Rgb gold = Lit({226, 180, 70}, x, y, kCx, crestY, 22, 19, 0.6f);
    Paint(c, gold, f.Cover(std::max(ring, y - crestY - 4)));
    Paint(c, gold, f.Cover(Ellipse(x, y, kCx, brimY - 10, 4.5f, 5.0f)));
}

// Crown and band are joined before painting, so no seam shows between them. PaintHairCap runs
// first, which leaves the sideburns visible below the band.
void PaintTallCap(const FaceFrame& f, float x, float y, Rgb& c)
{
    const FaceLook& look = f.look;
    const float top = kCy - look.fHeadHeight;
    const float crown = std::max(Ellipse(x, y, kCx + 3, top - 6, look.fHeadWidth * 0.66f, 30.0f), y - (top + 14));
    const float band = std::max(Ellipse(x, y, kCx, top + 12, look.fHeadWidth + 1.5f, 14.0f), y - (top + 16));
    const Rgb black = Scale(Rgb{28, 26, 30}, 1.0f + 1.6f * Smooth(6.0f, 0.0f, std::fabs(x - kCx + 8)));
    Paint(c, black, f.Cover(std::min(crown, band)));
}

void PaintHeadband(const FaceFrame& f, float x, float y, Rgb& c)
{
    const FaceLook& look = f.look;
    const float dx = x - kCx;
    const float bandY = kCy - look.fHeadHeight * 0.5f + 0.004f * dx * dx;
    // Half a unit larger than the hair cap, so the band lies over the hair.
    const float inside = Ellipse(x, y, kCx, kCy - 3, look.fHeadWidth + 4, look.fHeadHeight + 4);
    const Rgb cloth = Scale(look.crAccent, 0.9f + 0.1f * Smooth(3.0f, 0.0f, std::fabs(y - bandY + 1)));
    Paint(c, cloth, f.Cover(std::max(inside, std::fabs(y - bandY) - 3.4f)));
    // The knot and its two loose ends hang at the right. They are placed with this pixel's own
    // bandY, which varies with x, so changing the band's curve also bends them.
    const float knotX = kCx + look.fHeadWidth + 3;
    float knot = Ellipse(x, y, knotX, bandY + 5, 4.5f, 4.0f);
    knot = std::min(knot, Stroke(x, y, knotX, bandY + 6, knotX + 9, bandY + 20, 3.5f));
    knot = std::min(knot, Stroke(x, y, knotX, bandY + 6, knotX + 13, bandY + 12, 3.0f));
    Paint(c, Scale(cloth, 0.85f), f.Cover(knot));
}

void PaintHood(const FaceFrame& f, float x, float y, Rgb& c)
{
    const FaceLook& look = f.look;
    const float outer = Ellipse(x, y, kCx, kCy - 2, look.fHeadWidth + 10, look.fHeadHeight + 9);
    const float opening = Ellipse(x, y, kCx, kCy + 6, look.fHeadWidth - 3, look.fHeadHeight - 7);
    // The hood joins a dome with a straight drape below the head's centre, then cuts out the
    // opening for the face. The drape is ended at y = 150.
    const float hood = std::max(std::min(outer, std::max(std::fabs(x - kCx) - look.fHeadWidth - 8, kCy - y)), -opening);
    PaintLazy(c, f.Cover(std::max(hood, y - 150)), [&] {
        const Rgb cloth = Lit(look.crCloth, x, y, kCx, kCy - 10, look.fHeadWidth + 10, look.fHeadHeight + 9, 0.5f);
        return Scale(cloth, 0.88f + 0.2f * Noise(x * 0.12f + y * 0.04f, y * 0.03f, 11));
    });
}

void PaintBun(const FaceFrame& f, float x, float y, Rgb& c)
{
    const FaceLook& look = f.look;
    const float top = kCy - look.fHeadHeight;
    PaintLazy(c, f.Cover(Ellipse(x, y, kCx, top - 4, 23.0f, 13.0f)), [&] { return HairAt(f, x, y); });
    // Darkens whatever is already in c, so it must follow the bun to show as the crease at its
    // base.
    Paint(c, Scale(c, 0.8f), f.Cover(Stroke(x, y, kCx - 20, top - 2, kCx + 20, top - 2, 1.2f)));
    Paint(c, {222, 182, 80}, f.Cover(Stroke(x, y, kCx + 6, top - 12, kCx + 30, top + 2, 2.0f)));
    Paint(c, look.crAccent, f.Cover(Ellipse(x, y, kCx + 31, top + 3, 3.4f, 3.4f)));
}

// Darkens by the distance from the head's centre: nothing at (80, 86), about 27 % at (0, 0). It
// goes last so that all layers darken alike.
Rgb Vignette(const Rgb& c, float x, float y)
{
    const float vignette = ((x - 80) * (x - 80)) / 9000.0f + ((y - 86) * (y - 86)) / 14000.0f;
    return Scale(c, 1.0f - 0.22f * vignette);
}

Rgb PaintPixel(const FaceFrame& f, float x, float y)
{
    Rgb c;
    PaintBackground(f, x, y, c);
    PaintBackHair(f, x, y, c);
    PaintBody(f, x, y, c);
    PaintNeck(f, x, y, c);
    // A hood covers the ears. The height test only skips rows that the ears, 10 units high each
    // way from kCy + 2, cannot reach.
    if (f.look.nHeadgear != 4 && std::fabs(y - kCy - 2) < 12.0f) PaintEars(f, x, y, c);
    PaintHead(f, x, y, c);
    PaintBeard(f, x, y, c);
    // Below this height only the hood still has something to paint, so other pixels are finished
    // here. Headgear that hangs lower needs this limit moved.
    if (y > kCy + 24.0f && f.look.nHeadgear != 4) return Vignette(c, x, y);
    switch (f.look.nHeadgear) {
    case 1: PaintHelmet(f, x, y, c); break;
    case 2: PaintHairCap(f, x, y, c), PaintTallCap(f, x, y, c); break;
    case 3: PaintHairCap(f, x, y, c), PaintHeadband(f, x, y, c); break;
    case 4: PaintHood(f, x, y, c); break;
    case kHeadgearBun: PaintHairCap(f, x, y, c), PaintBun(f, x, y, c); break;
    default: PaintHairCap(f, x, y, c); break;
    }
    return Vignette(c, x, y);
}

}  // namespace

// Gives the same look for the same slot. Slots must not be negative, since the remainders are used
// as array indexes.
FaceLook MakeFaceLook(int slot, bool female)
{
    FaceLook look{};
    look.nSeed = slot;
    // The remainders keep slots seven apart different: slot 10 gives background 4, shape 1,
    // headgear 0 and beard 2, slot 17 gives 5, 2, 2 and 1.
    look.nBackground = slot % 6;
    look.nShape = slot % 3;
    look.nHeadgear = slot % 5;
    look.nBeard = slot % 4;
    look.bFemale = female;
    look.bOld = !look.bFemale && Hash(slot, 2) % 100 < 22;
    if (look.bFemale) {
        look.nBeard = 0;
        // Women keep a hood where the slot gives one; other headgear becomes the bun.
        if (look.nHeadgear != 4) look.nHeadgear = kHeadgearBun;
    }
    const Rgb skin = kSkins[Hash(slot, 3) % 4];
    look.crSkin = Scale(skin, 0.95f + 0.1f * Unit(slot, 4));
    // The last hair colour is replaced by the first for two of three values of the second hash,
    // which makes it rarer than the others.
    look.crHair = kHairs[Hash(slot, 5) % 4 == 3 && Hash(slot, 6) % 3 ? 0 : Hash(slot, 5) % 4];
    look.crCloth = kCloths[(slot * 5 + Hash(slot, 7) % 2) % 6];
    look.crAccent = kAccents[Hash(slot, 8) % 4];
    // Indexed by nShape, in the same order as the jaws in PaintFace: oval, broad, long.
    const float widths[] = {37.0f, 41.0f, 34.5f}, heights[] = {49.0f, 46.5f, 52.5f};
    look.fHeadWidth = widths[look.nShape] + 3.0f * Unit(slot, 9) - 1.5f - (look.bFemale ? 1.5f : 0.0f);
    look.fHeadHeight = heights[look.nShape] + 2.0f * Unit(slot, 10) - 1.0f;
    look.fEyeSpacing = 14.5f + 2.5f * Unit(slot, 11);
    look.fBrowTilt = look.bFemale ? -0.5f : -1.0f + 4.0f * Unit(slot, 12);
    look.fMouthWidth = 8.0f + 3.0f * Unit(slot, 13) - (look.bFemale ? 1.5f : 0.0f);
    return look;
}

// The scale must be above zero. There is no vertical offset, so the canvas's top edge is face row
// 0.
void PaintFace(const FaceLook& look, float scale, float left, RgbCanvas& canvas)
{
    const float jaws[] = {0.22f, 0.12f, 0.3f};
    const FaceFrame frame{look, 1.0f / scale, jaws[look.nShape], kCy - 4.0f, kCy + 31.0f,
                          kCy - look.fHeadHeight * 0.42f};
    for (int py = 0; py < canvas.nHeight; ++py)
        for (int px = 0; px < canvas.nWidth; ++px)
            canvas.At(px, py) = PaintPixel(frame, left + (static_cast<float>(px) + 0.5f) / scale,
                                           (static_cast<float>(py) + 0.5f) / scale);
}
