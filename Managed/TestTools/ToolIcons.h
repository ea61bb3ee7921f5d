// The test tools' icons for an editor's views: fifteen textures loaded by asset path on first use,
// content records made from some of them, and a four-frame busy indicator. The running game loads
// no asset by path, so every texture is absent there and the records carry no image.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class GUIContent; class Texture2D; }

namespace TestTools {

class ToolIcons final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ToolIcons);
public:
    using Texture = ScriptRef<OrvexEngine::Texture2D>;
    using Content = ScriptRef<OrvexEngine::GUIContent>;
    static constexpr int kTextureCount = 15;

    static inline Texture texture1, texture2, texture3, texture4, texture5, texture6, texture7, texture8, texture9, texture10,
        texture11, texture12, texture13, texture14, texture15;
    static inline Content content1, content2, content3, content4, content5;
    static inline Content spinnerFrame1, spinnerFrame2, spinnerFrame3, spinnerFrame4;

    // Loads the icons once; every static member reads them through it.
    static void EnsureLoaded();
    static Content GetSpinnerFrame();
    // The frame shown at a real time, 0 to 3.
    static int32_t SpinnerFrameAt(float realTime);
};

}  // namespace TestTools
