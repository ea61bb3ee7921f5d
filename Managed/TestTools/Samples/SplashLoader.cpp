/*
 * Draws a splash over the screen from OnGUI while Start has the following scene loaded. The
 * showing flag links the two: it is true from construction until OnLevelWasLoaded clears it.
 */
#include "Managed/TestTools/Samples/SplashLoader.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/TestTools/Samples/BlackTexture.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace TestTools::Samples {

void SplashLoader::Start() {
    backdropTexture = MakeBlackTexture();
    // Has to come before the load, which would otherwise destroy this object and its splash with
    // the old scene.
    DontDestroyOnLoad(get_gameObject());
    // Scenes are taken by index, so another one must follow this scene in the build.
    OrvexEngine::Application::LoadLevel(OrvexEngine::Application::get_loadedLevel() + 1);
}

// Only stops the drawing; the object itself lives on.
void SplashLoader::OnLevelWasLoaded(int32_t) { showing = false; }

// An 800 x 600 screen and a 1000 x 500 image give scale 0.8, so 800 x 400 at (0, 100). Height is
// not limited: a taller image gets a negative y and is cut equally at top and bottom.
OrvexEngine::Rect SplashLoader::SplashRect(float screenWidth, float screenHeight, float imageWidth, float imageHeight) {
    if (screenWidth < imageWidth) {
        const float scale = screenWidth / imageWidth;
        imageWidth *= scale;
        imageHeight *= scale;
    }
    return OrvexEngine::Rect((screenWidth - imageWidth) * 0.5f, (screenHeight - imageHeight) * 0.5f, imageWidth, imageHeight);
}

void SplashLoader::OnGUI() {
    if (!showing) return;
    const float width = float(OrvexEngine::Screen::get_width()), height = float(OrvexEngine::Screen::get_height());
    // Drawn first so that the image lies on top of the black.
    OrvexEngine::GUI::DrawTexture(OrvexEngine::Rect(0, 0, width, height), backdropTexture);
    OrvexEngine::GUI::DrawTexture(SplashRect(width, height, float(splashTexture->get_width()), float(splashTexture->get_height())),
                                  splashTexture);
}

}  // namespace TestTools::Samples

ORVEX_REGISTER(TestTools::Samples::SplashLoader, TestTools::kTestToolsImage, "", "SplashLoader") {
    c.field(ORVEX_FIELD(Public, splashTexture)).field(ORVEX_FIELD(Private, backdropTexture)).field(ORVEX_FIELD(Private, showing))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, OnLevelWasLoaded), {"level"})
     .method(ORVEX_METHOD(Public, OnGUI)).method(ORVEX_STATIC_METHOD(Public, SplashRect), {"screenWidth", "screenHeight", "imageWidth", "imageHeight"});
}
