/*
 * Draws a start button in the middle of the screen and a fixed label near the corner. A click
 * hides the button for good and begins loading the start menu scene, while later calls go on
 * drawing the label alone.
 */
#include "Managed/Game/StartMenuOverlay.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/AsyncOperation.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void StartMenuOverlay::ctor() {
    showButton = true;
    width = 200.0f;
    height = 100.0f;
}

void StartMenuOverlay::OnGUI() {
    // Worked out anew on each call, so the button stays centred when the screen size changes: at
    // 800 by 600 with the default size, its corner lies at (300, 250).
    const OrvexEngine::Rect centred((OrvexEngine::Screen::get_width() - width) / 2.0f,
                                    (OrvexEngine::Screen::get_height() - height) / 2.0f, width, height);
    if (showButton && OrvexEngine::GUI::Button(centred, ScriptRef<ScriptString>("Start"_s))) {
        // Cleared before the load begins; the check above then skips the button, so a second click
        // cannot start another load.
        showButton = false;
        OrvexEngine::Application::LoadLevelAsync(ScriptRef<ScriptString>(Name<Names::kStartMenuScene>()));
        return;
    }
    OrvexEngine::GUI::Label(OrvexEngine::Rect(10, 10, 200, 100), ScriptRef<ScriptString>("Press start"_s));
}

}  // namespace Game

ORVEX_REGISTER(Game::StartMenuOverlay, Game::kGameImage, "", "StartMenuOverlay") {
    c.field(ORVEX_FIELD(Public, showButton)).field(ORVEX_FIELD(Public, width)).field(ORVEX_FIELD(Public, height))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, OnGUI));
}
