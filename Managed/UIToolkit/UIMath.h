// The toolkit's pure functions: wrapping, hexadecimal and colour packing, atlas rectangles,
// pixel snapping, rectangle constraint, widget bounds, millisecond-stepped springs and the
// pointer's distance to a widget's screen quad.
#pragma once
#include <array>
#include <cstdint>

#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class Camera; class Transform; }

namespace UIToolkit {

class UISprite;
class UIWidget;

class UIMath final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(UIMath);
public:
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;
    using Rect = OrvexEngine::Rect;
    using Color = OrvexEngine::Color;
    using Bounds = OrvexEngine::Bounds;
    using Quaternion = OrvexEngine::Quaternion;
    using Corners = std::array<Vector3, 4>;

    static float Lerp(float from, float to, float factor);
    static int32_t ClampIndex(int32_t val, int32_t max);
    static int32_t WrapIndex(int32_t val, int32_t max);
    static float WrapAngle(float angle);
    static float Wrap01(float val);
    static int32_t HexDigitValue(char16_t ch);
    static char16_t HexDigitChar(int32_t num);
    static ScriptRef<ScriptString> ToHexString24(int32_t num);
    static int32_t PackColor(Color c);
    static Color UnpackColor(int32_t val);
    static Color UnpackColorUnsigned(uint32_t val);
    static ScriptRef<ScriptString> ToBinaryString(int32_t val, int32_t bits);

    static Rect ToTextureRect(Rect rect, int32_t width, int32_t height);
    static Rect ToPixelRect(Rect rect, int32_t width, int32_t height, bool round);
    static Rect SnapRectToPixels(Rect rect);
    static Rect SnapRectToTexels(Rect rect, int32_t width, int32_t height);
    static Vector3 HalfPixelOffset(Vector3 pos);
    static Vector3 HalfPixelOffset(Vector3 pos, Vector3 scale);
    static Vector2 ConstrainRect(Vector2 minRect, Vector2 maxRect, Vector2 minArea, Vector2 maxArea);

    // World corners in the order (x0, y0), (x0, y1), (x1, y1), (x1, y0).
    static Corners WidgetCorners(const ScriptRef<UIWidget>& w);
    static Bounds AbsoluteWidgetBounds(const ScriptRef<OrvexEngine::Transform>& trans);
    static Bounds RelativeWidgetBounds(const ScriptRef<OrvexEngine::Transform>& root, const ScriptRef<OrvexEngine::Transform>& child);
    static Bounds RelativeWidgetBounds(const ScriptRef<OrvexEngine::Transform>& trans);
    // A sliced sprite measures its inner rectangle; any other kind its whole widget tree.
    static Bounds RelativeWidgetBounds(const ScriptRef<OrvexEngine::Transform>& root, const ScriptRef<UISprite>& sprite);

    static Vector3 SpringDampen(Vector3& velocity, float strength, float deltaTime);
    static Vector2 SpringDampen(Vector2& velocity, float strength, float deltaTime);
    static float SpringFactor(float strength, float deltaTime);
    static float SpringLerp(float from, float to, float strength, float deltaTime);
    static Vector2 SpringLerp(Vector2 from, Vector2 to, float strength, float deltaTime);
    static Vector3 SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime);
    static Quaternion SpringLerp(Quaternion from, Quaternion to, float strength, float deltaTime);
    static float RotateTowards(float from, float to, float maxAngle);

    static float DistanceToSegment(Vector2 point, Vector2 a, Vector2 b);
    static float DistanceToQuad(const std::array<Vector2, 4>& screenPoints, Vector2 mousePos);
    static float DistanceToQuad(const Corners& worldPoints, Vector2 mousePos, const ScriptRef<OrvexEngine::Camera>& cam);

    // A widget's box in its own space: the centre and half size of its relative size at its pivot.
    static Corners LocalWidgetRect(const ScriptRef<UIWidget>& w);
};

}  // namespace UIToolkit
