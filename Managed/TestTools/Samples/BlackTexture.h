// The 2 x 2 opaque black texture the full-screen overlays of the samples draw.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace TestTools::Samples {

inline ScriptRef<OrvexEngine::Texture2D> MakeBlackTexture() {
    ScriptRef<OrvexEngine::Texture2D> texture = New<OrvexEngine::Texture2D>(int32_t(2), int32_t(2));
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 2; ++x) texture->SetPixel(x, y, OrvexEngine::Color(0, 0, 0, 1));
    texture->Apply();
    return texture;
}

}  // namespace TestTools::Samples
