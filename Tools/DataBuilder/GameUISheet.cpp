/*
 * Turns a list of image sizes into one painted texture. Pack runs first, since it finds both the
 * place of each image and the height the sheet must be built with; the painters then fill the
 * pixel buffer at those places, and MakeTexture copies the finished buffer out. Painting goes
 * through At, which does no range check, so the rectangles handed to the painters have to lie
 * within the width and height the sheet was built with. Rows stay top-down until MakeTexture turns
 * them over.
 */
#include "Tools/DataBuilder/GameUISheet.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/UIBitmapFonts.h"

namespace { namespace ORVEX_FILE_ID {

// Images sit two pixels apart, so no sprite's edge reaches into the next.
constexpr int kGap = 2;
// Round shapes are sampled 4 x 4 times a pixel for smooth edges.
constexpr int kSamples = 4;

struct Point {
    float x, y;
};

// Whether the point lies inside the polygon, by the even-odd rule.
bool Inside(const Point* corners, int count, Point p) {
    // A ray runs from the point to the right; each edge it crosses flips the answer, so an odd
    // number of crossings means inside.
    bool inside = false;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        const Point& a = corners[i];
        const Point& b = corners[j];
        // One end counts as above and the other as not, so a corner shared by two edges is not
        // counted twice, and a level edge is skipped before the division by b.y - a.y could be by
        // zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Whether a point of the sprite's box, in pixels from its top-left corner, is covered by a round
// or pointed shape.
bool Covered(const GameUISprite& sprite, Point p) {
    const float w = float(sprite.width), h = float(sprite.height);
    const float radius = std::min(w, h) / 2;
    const float dx = p.x - w / 2, dy = p.y - h / 2;
    const float distance = std::sqrt(dx * dx + dy * dy);
    switch (sprite.shape) {
    case GameUIShape::Disc: return distance <= radius;
    case GameUIShape::Ring: {
        // A ring without a border of its own is an eighth of its width thick: 32 pixels wide gives
        // 4.
        const float thickness = sprite.border > 0 ? float(sprite.border) : w / 8;
        return distance <= radius && distance >= radius - thickness;
    }
    case GameUIShape::Star: {
        Point corners[10];
        for (int i = 0; i < 10; ++i) {
            // Points up; the inner corners at the regular star's ratio.
            const float r = (i % 2 == 0) ? radius : radius * 0.382f;
            const float angle = float(i) * 3.14159265f / 5;
            // Minus the cosine points up because y runs down. In a 48 x 48 box corner 0 lands at
            // (24, 0), and corner 5, an inner one, at about (24, 33.2).
            corners[i] = {w / 2 + r * std::sin(angle), h / 2 - r * std::cos(angle)};
        }
        return Inside(corners, 10, p);
    }
    case GameUIShape::Arrow: {
        const Point corners[3] = {{w / 2, 0}, {w, h}, {0, h}};
        return Inside(corners, 3, p);
    }
    // Block and Frame don't come here: Paint fills them pixel by pixel before it samples coverage.
    default: return true;
    }
}

}}  // namespace ::ORVEX_FILE_ID

// An empty list of sizes also gives an empty result, but with the height set to 4; a size that is
// too wide returns before the height is touched.
std::vector<GameUISheetRect> GameUISheet::Pack(const std::vector<GameUISheetRect>& sizes, int width, int& height) {
    using ORVEX_FILE_ID::kGap;
    std::vector<GameUISheetRect> placed;
    int x = kGap, y = kGap, shelf = 0;
    for (const GameUISheetRect& size : sizes) {
        // The image needs a gap on both sides, so a sheet 64 wide takes images up to 60.
        if (size.width + 2 * kGap > width) return {};
        // Three 24 x 24 images on a width of 64 go to x = 2 and x = 28; the third would end at 80
        // with its gap, so it opens a new shelf at x = 2, y = 2 + 24 + 2 = 28.
        if (x + size.width + kGap > width) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        placed.push_back({x, y, size.width, size.height});
        x += size.width + kGap;
        shelf = std::max(shelf, size.height);
    }
    // The last shelf is not yet part of y, so it is added here with the bottom gap: 28 + 24 + 2 =
    // 54 becomes 64.
    height = 1;
    while (height < y + shelf + kGap) height *= 2;
    return placed;
}

GameUISheet::GameUISheet(int width, int height)
    : m_Width(width), m_Height(height), m_Pixels(size_t(width) * size_t(height), ColorRGBA32(0, 0, 0, 0)) {}

// The loops run over the rectangle while Covered measures by the sprite's own size, so the two
// sizes must agree or the shape is cut off or shifted.
void GameUISheet::Paint(const GameUISprite& sprite, const GameUISheetRect& at) {
    using namespace ORVEX_FILE_ID;
    const ColorRGBA32 border = GameUIFrameBorder(sprite.color);
    for (int v = 0; v < at.height; ++v)
        for (int u = 0; u < at.width; ++u) {
            ColorRGBA32& pixel = At(at.x + u, at.y + v);
            if (sprite.shape == GameUIShape::Block) {
                pixel = sprite.color;
                continue;
            }
            if (sprite.shape == GameUIShape::Frame) {
                // Distance in pixels to the nearest side, 0 on the outermost row or column; a
                // border of 8 therefore colours distances 0 to 7.
                const int edge = std::min(std::min(u, v), std::min(at.width - 1 - u, at.height - 1 - v));
                pixel = edge < sprite.border ? border : sprite.color;
                continue;
            }
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    covered += Covered(sprite, {float(u) + (float(sx) + 0.5f) / kSamples, float(v) + (float(sy) + 0.5f) / kSamples});
            pixel = sprite.color;
            // Coverage scales the alpha alone and the colour stays whole even where nothing is
            // covered. With 8 of 16 samples inside, an alpha of 255 becomes 127.
            pixel.a = uint8_t(sprite.color.a * covered / (kSamples * kSamples));
        }
}

// Only the corner of the rectangle is used; the extent comes from the glyph sheet, whose coverage
// holds one byte per pixel, row after row.
void GameUISheet::PaintGlyphs(const UIBitmapFontSheet& glyphs, const GameUISheetRect& at) {
    for (int v = 0; v < glyphs.height; ++v)
        for (int u = 0; u < glyphs.width; ++u)
            At(at.x + u, at.y + v) = ColorRGBA32(255, 255, 255, glyphs.coverage[size_t(v) * size_t(glyphs.width) + size_t(u)]);
}

Texture2D* GameUISheet::MakeTexture(BuildObjects& objects, const char* name) const {
    Texture2D* texture = objects.Make<Texture2D>(kClassTexture2D);
    if (texture == nullptr || !texture->InitTexture(m_Width, m_Height, kTexFormatRGBA32, 0, 1, 0)) return nullptr;
    texture->SetName(name);
    // Rows go bottom-up in the texture.
    uint8_t* pixel = texture->GetRawImageData();
    for (int row = 0; row < m_Height; ++row)
        for (int x = 0; x < m_Width; ++x, pixel += 4) {
            // Texture row 0 reads the sheet's last row: with a height of 64, row 0 takes row 63
            // and row 63 takes row 0.
            const ColorRGBA32& c = m_Pixels[size_t(m_Height - 1 - row) * size_t(m_Width) + size_t(x)];
            pixel[0] = c.r, pixel[1] = c.g, pixel[2] = c.b, pixel[3] = c.a;
        }
    texture->GetSettings().m_WrapMode = kTexWrapClamp;
    texture->GetSettings().m_FilterMode = kTexFilterNearest;
    texture->UpdateImageDataDontTouchMipmaps();
    return texture;
}
