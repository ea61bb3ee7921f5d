/*
 * Makes a square texture whose pixels come from a caller's function, called once per pixel, row by
 * row from row 0.
 */
#include "Tools/DataBuilder/PaintedTexture.h"

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tools/DataBuilder/BuildObjects.h"

Texture2D* MakePaintedTexture(BuildObjects& objects, const char* name, int size, bool repeat, const TexturePainter& paint) {
    Texture2D* texture = objects.Make<Texture2D>(kClassTexture2D);
    if (texture == nullptr || !texture->InitTexture(size, size, kTexFormatRGBA32, 0, 1, 0)) {
        ErrorString(FormatString("Could not make the texture '%s'", name));
        return nullptr;
    }
    texture->SetName(name);
    // The painter gets a pointer into the texture's own image data, four bytes on for each pixel:
    // at size 64, column 2 of row 1 starts at byte 4 * (64 + 2) = 264.
    uint8_t* pixel = texture->GetRawImageData();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x, pixel += 4) paint(x, y, pixel);
    texture->GetSettings().m_WrapMode = repeat ? kTexWrapRepeat : kTexWrapClamp;
    texture->GetSettings().m_FilterMode = kTexFilterBilinear;
    // This follows the painting so that the update sees the finished pixels.
    texture->UpdateImageDataDontTouchMipmaps();
    return texture;
}
