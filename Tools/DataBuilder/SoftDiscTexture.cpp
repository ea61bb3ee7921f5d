#include "Tools/DataBuilder/SoftDiscTexture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tools/DataBuilder/BuildObjects.h"

Texture2D* MakeSoftDiscTexture(BuildObjects& objects, const char* name, int size, bool colourFalls) {
    Texture2D* texture = objects.Make<Texture2D>(kClassTexture2D);
    if (texture == nullptr || !texture->InitTexture(size, size, kTexFormatRGBA32, 0, 1, 0)) {
        ErrorString(FormatString("Could not make the texture '%s'", name));
        return nullptr;
    }
    texture->SetName(name);
    uint8_t* pixel = texture->GetRawImageData();
    const float centre = float(size - 1) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x, pixel += 4) {
            const float distance = std::hypot(float(x) - centre, float(y) - centre) / (centre + 0.5f);
            const float fade = std::max(0.0f, 1.0f - distance);
            const uint8_t alpha = uint8_t(std::lround(std::clamp(fade * fade, 0.0f, 1.0f) * 255.0f));
            pixel[0] = pixel[1] = pixel[2] = colourFalls ? alpha : 255;
            pixel[3] = alpha;
        }
    texture->GetSettings().m_WrapMode = kTexWrapClamp;
    texture->GetSettings().m_FilterMode = kTexFilterBilinear;
    texture->UpdateImageDataDontTouchMipmaps();
    return texture;
}
