// The pieces of style drawing that measuring, the cursor and the selection share.
#pragma once
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Rect.h"
#include "Runtime/Core/Math/Vector2.h"

class Texture;
struct RectOffset;

// Where a style puts the image relative to its text.
enum GUIImagePosition { kImageLeft = 0, kImageAbove = 1, kImageOnly = 2, kImageTextOnly = 3 };
constexpr int kTextClip = 1;

inline ColorRGBAf MultiplyColors(const ColorRGBAf& a, const ColorRGBAf& b) {
    return ColorRGBAf(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
}
Rectf RemoveOffset(const Rectf& rect, const RectOffset& offset);
// Width and height never below 0.
Rectf IntersectRects(const Rectf& a, const Rectf& b);
// Nine-sliced through the GUI clip material; borders in whole pixels.
void DrawClippedTexture(const Rectf& rect, Texture* texture, ColorRGBA32 color, int left, int right, int top, int bottom);

// The image and text rectangles of a content inside a rectangle, and the content's size; a
// rectangle with nothing to show stays empty.
struct ContentPlacement {
    Rectf image;
    Rectf text;
    float width = 0.0f;
    float height = 0.0f;
};
ContentPlacement PlaceContent(const Rectf& rect, Vector2f imageSize, Vector2f textSize, int imagePosition, int alignment,
                              Vector2f contentOffset);
