/*
 * Passes the clear on to the current graphics device with its arguments unchanged.
 */
#include "Runtime/Graphics/ClearTarget.h"

#include "Runtime/GfxDevice/GfxDevice.h"

void ClearTarget(uint32_t clearFlags, const float color[4], float depth, int stencil) {
    GetGfxDevice().Clear(clearFlags, color, depth, stencil);
}
