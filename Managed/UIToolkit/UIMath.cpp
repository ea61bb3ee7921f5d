/*
 * Turns numbers, colours, rectangles and widget boxes from one form into another without keeping
 * any state; the one side effect is on the velocity that SpringDampen takes by reference. Atlas
 * rectangles pass between pixels, counted down from the top, and texture coordinates, counted up
 * from the bottom. Widget bounds start as corners in the widget's own space, go through its
 * transform into world space and, for relative bounds, on into a root's space. Springs cut time
 * into whole milliseconds, so the result hardly depends on how frames divide the time.
 */
#include "Managed/UIToolkit/UIMath.h"

#include <cmath>
#include <limits>

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Mathf;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

// The platforms that shift UI placement by half a pixel.
bool ShiftsHalfPixel() {
    const int32_t platform = static_cast<int32_t>(OrvexEngine::Application::get_platform());
    return platform == 2 || platform == 5 || platform == 7 || platform == 10;
}

// Whole milliseconds of a delta, capped at one second.
int32_t SpringSteps(float deltaTime) { return Mathf::RoundToInt(Mathf::Min(deltaTime, 1.0f) * 1000.0f); }

// Widgets on the transform and below it, active ones only.
ScriptRef<ScriptArrayOf<ScriptRef<UIToolkit::UIWidget>>> WidgetsUnder(const ScriptRef<OrvexEngine::Transform>& t) {
    return t->GetComponentsInChildren<UIToolkit::UIWidget>();
}

// The bounds from the min and max folded over the widgets' corners, each mapped by `map`.
template <class Map> OrvexEngine::Bounds FoldWidgetBounds(const ScriptRef<ScriptArrayOf<ScriptRef<UIToolkit::UIWidget>>>& widgets, Map map) {
    // The limits start inside out, so the first corner replaces both. With no widgets they would
    // stay that way, which is why the callers return early on an empty array.
    const float big = std::numeric_limits<float>::max();
    Vector3 min(big, big, big);
    Vector3 max(-big, -big, -big);
    for (int32_t i = 0; i < widgets->GetLength(); ++i) {
        ScriptRef<UIToolkit::UIWidget> w = widgets->Get(i);
        const UIToolkit::UIMath::Corners corners = UIToolkit::UIMath::LocalWidgetRect(w);
        for (const Vector3& corner : corners) {
            const Vector3 v = map(w->get_cachedTransform()->TransformPoint(corner));
            min = Vector3::Min(min, v);
            max = Vector3::Max(max, v);
        }
    }
    // The box starts as a point at the minimum and grows to the maximum, which avoids working out
    // a centre and a size here.
    OrvexEngine::Bounds bounds(min, Vector3::get_zero());
    bounds.Encapsulate(max);
    return bounds;
}

}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkit {

using OrvexEngine::Bounds;
using OrvexEngine::Color;
using OrvexEngine::Mathf;
using OrvexEngine::Quaternion;
using OrvexEngine::Rect;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

// The factor is not clamped: 1.5 goes half the distance past the end.
float UIMath::Lerp(float from, float to, float factor) { return from * (1.0f - factor) + to * factor; }

// Out-of-range values stick to the nearest end: with a count of 4, 9 gives 3 and -2 gives 0. The
// count should be at least 1, since there is no valid index below that.
int32_t UIMath::ClampIndex(int32_t val, int32_t max) { return val < 0 ? 0 : (val < max ? val : max - 1); }

// Indices run round in both directions: with a count of 4, 5 gives 1 and -1 gives 3. An empty
// range gives 0, which also keeps a zero count away from the remainder.
int32_t UIMath::WrapIndex(int32_t val, int32_t max) {
    if (max < 1) return 0;
    // The remainder in one step: stepping by the count from near the integer limits took
    // billions of steps.
    const int32_t remainder = val % max;
    // The remainder takes the sign of the value, so a negative one needs the count added once.
    return remainder < 0 ? remainder + max : remainder;
}

// Turns taken one at a time are inexact past 2^27 and never end where a turn is below the
// angle's precision: the exact remainder comes first (the same value below that, with the
// positive zero a last turn gives), and an endless angle gives no number.
float UIMath::WrapAngle(float angle) {
    // The remainder lies within one turn, so the loops below run at most once: 270 becomes -90.
    // Both 180 and -180 stay as they are, since neither loop includes its limit.
    if (std::fabs(angle) > 180.0f) angle = std::fmod(angle, 360.0f) + 0.0f;
    while (angle > 180.0f) angle -= 360.0f;
    while (angle < -180.0f) angle += 360.0f;
    return angle;
}

// Rounding down rather than towards zero keeps negatives in range: -0.25 minus -1 gives 0.75.
float UIMath::Wrap01(float val) { return val - Mathf::Floor(val); }

// A character that is not a hexadecimal digit counts as 15, the same as F, so a caller can't tell
// bad input from the result.
int32_t UIMath::HexDigitValue(char16_t ch) {
    if (ch >= u'0' && ch <= u'9') return ch - u'0';
    if (ch >= u'a' && ch <= u'f') return ch - u'a' + 10;
    if (ch >= u'A' && ch <= u'F') return ch - u'A' + 10;
    return 15;
}

char16_t UIMath::HexDigitChar(int32_t num) {
    if (num > 15) return u'F';
    return num < 10 ? static_cast<char16_t>(u'0' + num) : static_cast<char16_t>(u'A' + num - 10);
}

// The upper eight bits are dropped and leading zeros kept, so the text has six digits whatever the
// number: 0x12AB gives 0012AB. The shift falls from 20 to 0, highest digit first.
ScriptRef<ScriptString> UIMath::ToHexString24(int32_t num) {
    const uint32_t bits = static_cast<uint32_t>(num) & 0xFFFFFFu;
    char16_t text[6];
    for (int32_t i = 0; i < 6; ++i) text[i] = HexDigitChar(static_cast<int32_t>((bits >> (20 - 4 * i)) & 0xFu));
    return ScriptString::FromUtf16(text, 6);
}

// Red ends in the top byte and alpha in the lowest: opaque red gives 0xFF0000FF. The channels must
// lie in 0 to 1, because they are neither clamped nor masked and a larger one would run into its
// neighbour's bits.
int32_t UIMath::PackColor(Color c) {
    int32_t packed = Mathf::RoundToInt(c.r * 255.0f);
    packed = ScriptShiftLeft(packed, 8) | Mathf::RoundToInt(c.g * 255.0f);
    packed = ScriptShiftLeft(packed, 8) | Mathf::RoundToInt(c.b * 255.0f);
    packed = ScriptShiftLeft(packed, 8) | Mathf::RoundToInt(c.a * 255.0f);
    return packed;
}

// Reads the byte order that PackColor writes. Working on unsigned bits keeps the sign of a value
// with red at 128 or more out of the shifts.
Color UIMath::UnpackColor(int32_t val) {
    const uint32_t bits = static_cast<uint32_t>(val);
    const float inv = 1.0f / 255.0f;
    return Color(float((bits >> 24) & 0xFFu) * inv, float((bits >> 16) & 0xFFu) * inv, float((bits >> 8) & 0xFFu) * inv,
                 float(bits & 0xFFu) * inv);
}

Color UIMath::UnpackColorUnsigned(uint32_t val) { return UnpackColor(static_cast<int32_t>(val)); }

// Writes the lowest bits, highest first, with a space in front of bits 23, 15 and 7: the value 5
// in 12 bits gives 0000 00000101. A count of 0 gives empty text.
ScriptRef<ScriptString> UIMath::ToBinaryString(int32_t val, int32_t bits) {
    std::u16string text;
    for (int32_t bit = bits - 1; bit >= 0; --bit) {
        if (bit == 23 || bit == 15 || bit == 7) text += u' ';
        text += ScriptShiftRight(static_cast<uint32_t>(val), bit) & 1u ? u'1' : u'0';
    }
    return ScriptString::FromUtf16(text.data(), static_cast<int32_t>(text.size()));
}

// The vertical axis flips, so the lower edge in pixels becomes the smaller coordinate: 64 by 32
// pixels at the top left of a 128 by 128 texture spans 0 to 0.5 across and 0.75 to 1 up. A texture
// without a size returns the rectangle unchanged instead of dividing by zero.
Rect UIMath::ToTextureRect(Rect rect, int32_t width, int32_t height) {
    if (width == 0 || height == 0) return rect;
    const float w = float(width);
    const float h = float(height);
    return Rect::MinMaxRect(rect.x / w, 1.0f - (rect.y + rect.height) / h, (rect.x + rect.width) / w, 1.0f - rect.y / h);
}

// The inverse of ToTextureRect: 0 to 0.5 across and 0.75 to 1 up in a 128 by 128 texture gives 64
// by 32 pixels at the top left. Rounding removes the fractions that the division left in the
// edges.
Rect UIMath::ToPixelRect(Rect rect, int32_t width, int32_t height, bool round) {
    float xMin = rect.x * float(width);
    float xMax = (rect.x + rect.width) * float(width);
    float yMin = (1.0f - (rect.y + rect.height)) * float(height);
    float yMax = (1.0f - rect.y) * float(height);
    if (round) {
        xMin = Mathf::Round(xMin);
        xMax = Mathf::Round(xMax);
        yMin = Mathf::Round(yMin);
        yMax = Mathf::Round(yMax);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Rounds the edges and not the size, so rectangles sharing an edge still share it afterwards. The
// size may change: edges at 0.4 and 10.6 go to 0 and 11, making a width of 10.2 into 11.
Rect UIMath::SnapRectToPixels(Rect rect) {
    return Rect::MinMaxRect(Mathf::Round(rect.get_xMin()), Mathf::Round(rect.get_yMin()), Mathf::Round(rect.get_xMax()),
                            Mathf::Round(rect.get_yMax()));
}

Rect UIMath::SnapRectToTexels(Rect rect, int32_t width, int32_t height) {
    return ToTextureRect(SnapRectToPixels(ToPixelRect(rect, width, height, true)), width, height);
}

Vector3 UIMath::HalfPixelOffset(Vector3 pos) {
    if (!ORVEX_FILE_ID::ShiftsHalfPixel()) return pos;
    return Vector3(pos.x - 0.5f, pos.y + 0.5f, pos.z);
}

// Moves an axis only where its rounded size is even: a scale of 32 by 33 shifts x by half a pixel
// and leaves y alone.
Vector3 UIMath::HalfPixelOffset(Vector3 pos, Vector3 scale) {
    if (!ORVEX_FILE_ID::ShiftsHalfPixel()) return pos;
    if (Mathf::RoundToInt(scale.x) % 2 == 0) pos.x -= 0.5f;
    if (Mathf::RoundToInt(scale.y) % 2 == 0) pos.y += 0.5f;
    return pos;
}

// Gives the shift that brings the rectangle inside the area, zero when it already fits.
Vector2 UIMath::ConstrainRect(Vector2 minRect, Vector2 maxRect, Vector2 minArea, Vector2 maxArea) {
    const Vector2 rectSize = maxRect - minRect;
    const Vector2 areaSize = maxArea - minArea;
    // A rectangle too large for the area gets an area widened on both sides by the excess, so it
    // may rest against either edge. With 14 units in an area from 0 to 10, the area becomes -4 to
    // 14, and positions from -4 to 0 for the near edge need no shift.
    if (areaSize.x < rectSize.x) {
        const float grow = rectSize.x - areaSize.x;
        minArea.x -= grow;
        maxArea.x += grow;
    }
    if (areaSize.y < rectSize.y) {
        const float grow = rectSize.y - areaSize.y;
        minArea.y -= grow;
        maxArea.y += grow;
    }
    Vector2 offset = Vector2::get_zero();
    if (minRect.x < minArea.x) offset.x += minArea.x - minRect.x;
    if (maxRect.x > maxArea.x) offset.x -= maxRect.x - maxArea.x;
    if (minRect.y < minArea.y) offset.y += minArea.y - minRect.y;
    if (maxRect.y > maxArea.y) offset.y -= maxRect.y - maxArea.y;
    return offset;
}

// Unlike LocalWidgetRect this includes the padding: x is added on the left, y above, z on the
// right and w below. The corners run down from y0, so a unit widget with a pivot offset of (-0.5,
// 0.5) goes from (-0.5, 0.5) to (0.5, -0.5) before its transform.
UIMath::Corners UIMath::WidgetCorners(const ScriptRef<UIWidget>& w) {
    const Vector2 size = w->get_relativeSize();
    const Vector2 offset = w->get_pivotOffset();
    const OrvexEngine::Vector4 padding = w->get_relativePadding();
    const float x0 = offset.x * size.x - padding.x;
    const float y0 = offset.y * size.y + padding.y;
    const float x1 = x0 + size.x + padding.x + padding.z;
    const float y1 = y0 - size.y - padding.y - padding.w;
    ScriptRef<OrvexEngine::Transform> t = w->get_cachedTransform();
    return {t->TransformPoint(Vector3(x0, y0, 0)), t->TransformPoint(Vector3(x0, y1, 0)), t->TransformPoint(Vector3(x1, y1, 0)),
            t->TransformPoint(Vector3(x1, y0, 0))};
}

// The order is lower left, upper left, upper right, lower right. The sliced sprite bounds rely on
// it, reading the minimum from index 0 and the maximum from index 2. A unit widget with a zero
// pivot offset spans 0 to 1 across and -1 to 0 up.
UIMath::Corners UIMath::LocalWidgetRect(const ScriptRef<UIWidget>& w) {
    const Vector2 size = w->get_relativeSize();
    const Vector2 offset = w->get_pivotOffset();
    const Vector2 centre((offset.x + 0.5f) * size.x, (offset.y - 0.5f) * size.y);
    const Vector2 half = size * 0.5f;
    return {Vector3(centre.x - half.x, centre.y - half.y, 0), Vector3(centre.x - half.x, centre.y + half.y, 0),
            Vector3(centre.x + half.x, centre.y + half.y, 0), Vector3(centre.x + half.x, centre.y - half.y, 0)};
}

// With no active widgets the result is a point at the transform's world position.
Bounds UIMath::AbsoluteWidgetBounds(const ScriptRef<OrvexEngine::Transform>& trans) {
    auto widgets = ORVEX_FILE_ID::WidgetsUnder(trans);
    if (widgets->GetLength() == 0) return Bounds(trans->get_position(), Vector3::get_zero());
    return ORVEX_FILE_ID::FoldWidgetBounds(widgets, [](Vector3 world) { return world; });
}

// With no active widgets the result is a point at the root's origin, wherever the child is.
Bounds UIMath::RelativeWidgetBounds(const ScriptRef<OrvexEngine::Transform>& root, const ScriptRef<OrvexEngine::Transform>& child) {
    auto widgets = ORVEX_FILE_ID::WidgetsUnder(child);
    if (widgets->GetLength() == 0) return Bounds(Vector3::get_zero(), Vector3::get_zero());
    // The matrix is fetched once, since it is the same for all corners.
    const OrvexEngine::Matrix4x4 toRoot = root->get_worldToLocalMatrix();
    return ORVEX_FILE_ID::FoldWidgetBounds(widgets, [&toRoot](Vector3 world) { return toRoot.MultiplyPoint3x4(world); });
}

Bounds UIMath::RelativeWidgetBounds(const ScriptRef<OrvexEngine::Transform>& trans) { return RelativeWidgetBounds(trans, trans); }

Bounds UIMath::RelativeWidgetBounds(const ScriptRef<OrvexEngine::Transform>& root, const ScriptRef<UISprite>& sprite) {
    ScriptRef<OrvexEngine::Transform> t = sprite->get_cachedTransform();
    if (sprite->get_kind() != UISprite::Kind::Sliced) return RelativeWidgetBounds(root, t);
    const Corners rect = LocalWidgetRect(ScriptRef<UIWidget>(sprite.Get()));
    OrvexEngine::Vector4 border = sprite->get_border();
    const Vector3 scale = t->get_localScale();
    // The corners are in units that the transform's scale multiplies, so the border is divided by
    // it: a border of 10 at a scale of 100 becomes 0.1. An axis with no scale keeps its border
    // undivided.
    if (scale.x != 0.0f) {
        border.x /= scale.x;
        border.z /= scale.x;
    }
    if (scale.y != 0.0f) {
        border.y /= scale.y;
        border.w /= scale.y;
    }
    const float x0 = rect[0].x + border.x, x1 = rect[2].x - border.z;
    const float y0 = rect[0].y + border.y, y1 = rect[2].y - border.w;
    const OrvexEngine::Matrix4x4 toRoot = root->get_worldToLocalMatrix();
    const auto inRoot = [&](float x, float y) { return toRoot.MultiplyPoint3x4(t->TransformPoint(Vector3(x, y, 0))); };
    Bounds bounds(inRoot(x0, y0), Vector3::get_zero());
    bounds.Encapsulate(inRoot(x0, y1));
    bounds.Encapsulate(inRoot(x1, y1));
    bounds.Encapsulate(inRoot(x1, y0));
    return bounds;
}

// Replaces a loop over the milliseconds with its closed form, leaving the damped velocity in the
// caller's variable and returning the movement. At strength 9 over 0.1 seconds the factor is
// 0.991, so about 0.405 of the velocity remains and the movement is about 3.95 times the starting
// velocity.
Vector3 UIMath::SpringDampen(Vector3& velocity, float strength, float deltaTime) {
    const int32_t steps = ORVEX_FILE_ID::SpringSteps(deltaTime);
    // Past full damping (a factor below 0) the velocity stops at once, as the spring's clamped step does.
    const float factor = Mathf::Max(1.0f - strength * 0.001f, 0.0f);
    const float total = Mathf::Pow(factor, float(steps));
    // Undamped, the sum of the steps' factors is the step count: its closed form divides 0 by ln 1.
    const float logFactor = Mathf::Log(factor);
    // The movement must be taken from the velocity before the next line damps it. With full
    // damping the logarithm is minus infinity and the movement comes out as zero.
    const Vector3 offset = velocity * (logFactor == 0.0f ? float(steps) : (total - 1.0f) / logFactor);
    velocity = velocity * total;
    return offset * 0.06f;
}

Vector2 UIMath::SpringDampen(Vector2& velocity, float strength, float deltaTime) {
    Vector3 v(velocity.x, velocity.y, 0);
    const Vector3 offset = SpringDampen(v, strength, deltaTime);
    velocity = Vector2(v.x, v.y);
    return Vector2(offset.x, offset.y);
}

float UIMath::SpringFactor(float strength, float deltaTime) { return SpringLerp(0.0f, 1.0f, strength, deltaTime); }

// One small step per millisecond makes two 50 ms frames end where a single 100 ms frame does,
// apart from rounding. From 0 to 1 at strength 10, 100 steps of 0.01 reach about 0.634. A delta
// that rounds to no milliseconds moves nothing.
float UIMath::SpringLerp(float from, float to, float strength, float deltaTime) {
    const int32_t steps = ORVEX_FILE_ID::SpringSteps(deltaTime);
    for (int32_t i = 0; i < steps; ++i) from = Mathf::Lerp(from, to, strength * 0.001f);
    return from;
}

// The step loop runs once for a shared factor instead of once per component.
Vector2 UIMath::SpringLerp(Vector2 from, Vector2 to, float strength, float deltaTime) {
    return Vector2::Lerp(from, to, SpringFactor(strength, deltaTime));
}

Vector3 UIMath::SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime) {
    return Vector3::Lerp(from, to, SpringFactor(strength, deltaTime));
}

Quaternion UIMath::SpringLerp(Quaternion from, Quaternion to, float strength, float deltaTime) {
    return Quaternion::Slerp(from, to, SpringFactor(strength, deltaTime));
}

// Takes the short way round: from 350 to 10 the difference wraps from -340 to 20, and a limit of 5
// gives 355. The result is not wrapped, so a limit of 30 gives 370.
float UIMath::RotateTowards(float from, float to, float maxAngle) {
    float diff = WrapAngle(to - from);
    if (Mathf::Abs(diff) > maxAngle) diff = maxAngle * Mathf::Sign(diff);
    return from + diff;
}

float UIMath::DistanceToSegment(Vector2 point, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float lengthSquared = ab.get_sqrMagnitude();
    // A segment whose ends coincide has no direction to project on, and the division below would
    // be by zero.
    if (lengthSquared == 0.0f) return (point - a).get_magnitude();
    // The projection as a fraction of the segment; outside 0 to 1 the nearer end counts. For (13,
    // 4) against (0, 0) to (10, 0) it is 1.3, so the distance is the 5 to the second end.
    const float t = Vector2::Dot(point - a, ab) / lengthSquared;
    if (t < 0.0f) return (point - a).get_magnitude();
    if (t > 1.0f) return (point - b).get_magnitude();
    return (point - (a + ab * t)).get_magnitude();
}

// The points must go round the outline in order, since neighbours in the array are taken as edges.
float UIMath::DistanceToQuad(const std::array<Vector2, 4>& screenPoints, Vector2 mousePos) {
    bool inside = false;
    for (int32_t i = 0; i < 4; ++i) {
        const Vector2 a = screenPoints[(i + 1) % 4];
        const Vector2 b = screenPoints[i];
        // Counts the edges crossed by a line going right from the pointer; an odd count means
        // inside. The first test passes only when the ends differ in height, which keeps the
        // division from being by zero.
        if ((a.y > mousePos.y) != (b.y > mousePos.y) && mousePos.x < (b.x - a.x) * (mousePos.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    if (inside) return 0.0f;
    float nearest = DistanceToSegment(mousePos, screenPoints[0], screenPoints[1]);
    for (int32_t i = 1; i < 4; ++i) nearest = Mathf::Min(nearest, DistanceToSegment(mousePos, screenPoints[i], screenPoints[(i + 1) % 4]));
    return nearest;
}

// Depth is dropped after projection, so the distance is in screen pixels.
float UIMath::DistanceToQuad(const Corners& worldPoints, Vector2 mousePos, const ScriptRef<OrvexEngine::Camera>& cam) {
    std::array<Vector2, 4> screen;
    for (int32_t i = 0; i < 4; ++i) {
        const Vector3 p = cam->WorldToScreenPoint(worldPoints[i]);
        screen[i] = Vector2(p.x, p.y);
    }
    return DistanceToQuad(screen, mousePos);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIMath, UIToolkit::kUIToolkitImage, "", "UIMath") {}
