/*
 * Draws one three-mode button on the virtual screen and returns the mode that results.
 */
#include "Managed/Game/Demos/SampleModeButton.h"

#include "Managed/Game/Demos/SampleScreenUI.h"
#include "Managed/OrvexEngine/GUI.h"

namespace Game {

int32_t SampleModeButton(OrvexEngine::Rect rect, int32_t mode, const char* const (&captions)[3]) {
    const bool known = mode >= 0 && mode < 3;
    SampleScreenUI::ApplyVirtualScreen();
    // Without a press even an unknown mode comes back unchanged: 7 shows captions[2] and becomes 0
    // only when pressed.
    if (!OrvexEngine::GUI::Button(rect, ScriptString::FromUtf8(captions[known ? mode : 2]))) return mode;
    return known && mode < 2 ? mode + 1 : 0;
}

}  // namespace Game
