#include "Runtime/Camera/CameraUtility.h"

#include <algorithm>

#include "Runtime/Camera/RenderManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture.h"

namespace { namespace ORVEX_FILE_ID {

// Half up toward +infinity; a plain cast would round negative values toward zero.
int RoundHalfUp(float value) {
    return value >= 0.0f ? int(value + 0.5f) : int(value + 0.5f - 0.99999994f);
}

}}  // namespace ::ORVEX_FILE_ID

RectInt RoundRectToInt(const Rectf& rect) {
    using ORVEX_FILE_ID::RoundHalfUp;
    RectInt out;
    out.x = RoundHalfUp(rect.x);
    out.y = RoundHalfUp(rect.y);
    // The far edges round the same way, so a negative edge is not wrapped through unsigned.
    out.width = RoundHalfUp(rect.x + rect.width) - out.x;
    out.height = RoundHalfUp(rect.y + rect.height) - out.y;
    return out;
}

RectInt FlipRectForDevice(const RectInt& rect) {
    if (RenderTexture::GetActive() != nullptr || !GetGfxDevice().GetInvertProjectionMatrix()) return rect;
    const int screenHeight = int(GetRenderManager().GetWindowRect().height);
    RectInt out = rect;
    out.y = std::max(0, screenHeight - rect.y - rect.height);
    out.height = (screenHeight - rect.y) - out.y;
    return out;
}
