/*
 * Paints a round glow through a per-pixel function given to MakePaintedTexture, its alpha the
 * square of the remaining distance to the rim.
 */
#include "Tools/DataBuilder/SoftDiscTexture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Tools/DataBuilder/PaintedTexture.h"

Texture2D* MakeSoftDiscTexture(BuildObjects& objects, const char* name, int size, bool colourFalls) {
    const float centre = float(size - 1) * 0.5f;
    return MakePaintedTexture(objects, name, size, false, [centre, colourFalls](int x, int y, uint8_t* rgba) {
        const float distance = std::hypot(float(x) - centre, float(y) - centre) / (centre + 0.5f);
        // Past the rim the fade stops at 0; halfway out, 0.5 squares to 0.25, alpha 64.
        const float fade = std::max(0.0f, 1.0f - distance);
        const uint8_t alpha = uint8_t(std::lround(std::clamp(fade * fade, 0.0f, 1.0f) * 255.0f));
        rgba[0] = rgba[1] = rgba[2] = colourFalls ? alpha : 255;
        rgba[3] = alpha;
    });
}
