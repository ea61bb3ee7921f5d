// The one clear the render loops, camera clearing, depth-texture and shadow passes share.
#pragma once
#include <cstdint>

// Clears the bound render target; clearFlags combine kGfxClearColor, kGfxClearDepth and
// kGfxClearStencil.
void ClearTarget(uint32_t clearFlags, const float color[4], float depth, int stencil);
