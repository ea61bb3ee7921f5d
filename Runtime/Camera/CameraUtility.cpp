/*
 * Converts float rectangles to whole pixels and mirrors them vertically where the device needs it.
 */
#include "Runtime/Camera/CameraUtility.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Runtime/Camera/RenderManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture.h"

int RoundHalfUp(float value) {
    // The largest float below 2^31.
    constexpr float kIntLimit = 2147483520.0f;
    // The negated comparison is also true for NaN, so it is caught before the conversion to int,
    // which is undefined for it.
    if (!(value > -kIntLimit)) return std::isnan(value) ? 0 : -int(kIntLimit);
    if (!(value < kIntLimit)) return int(kIntLimit);
    return value >= 0.0f ? int(value + 0.5f) : int(value + 0.5f - 0.99999994f);
}

// Rectangles that share an edge at 10.4 both place it at 10, leaving no gap.
RectInt RoundRectToInt(const Rectf& rect) {
    RectInt out;
    out.x = RoundHalfUp(rect.x);
    out.y = RoundHalfUp(rect.y);
    // The far edges round the same way, so a negative edge is not wrapped through unsigned.
    out.width = int(std::clamp<int64_t>(int64_t(RoundHalfUp(rect.x + rect.width)) - out.x, INT32_MIN, INT32_MAX));
    out.height = int(std::clamp<int64_t>(int64_t(RoundHalfUp(rect.y + rect.height)) - out.y, INT32_MIN, INT32_MAX));
    return out;
}

RectInt FlipRectForDevice(const RectInt& rect) {
    if (RenderTexture::GetActive() != nullptr || !GetGfxDevice().GetInvertProjectionMatrix()) return rect;
    const int screenHeight = int(GetRenderManager().GetWindowRect().height);
    RectInt out = rect;
    // At window height 1080, y = 1000 with height 200 would start at -120; it starts at 0 and the
    // height becomes 80.
    out.y = std::max(0, screenHeight - rect.y - rect.height);
    out.height = (screenHeight - rect.y) - out.y;
    return out;
}
