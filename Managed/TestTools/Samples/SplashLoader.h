// Covers the screen with black and a centred image while it loads the next scene of the build, and
// stays across the load until the new scene reports that it has loaded.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Rect.h"

namespace OrvexEngine { class Texture; class Texture2D; }

namespace TestTools::Samples {

class SplashLoader final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SplashLoader);
public:
    ScriptRef<OrvexEngine::Texture> splashTexture;
    ScriptRef<OrvexEngine::Texture2D> backdropTexture;
    bool showing;

    void ctor() { showing = true; }
    void Start();
    void OnLevelWasLoaded(int32_t level);
    void OnGUI();
    // Where the splash goes on a screen of that size: scaled down to the screen's width, never up.
    static OrvexEngine::Rect SplashRect(float screenWidth, float screenHeight, float imageWidth, float imageHeight);
};

}  // namespace TestTools::Samples
