/*
 * Writes a number to the star's label and starts its clip through AnimationHelper on real time.
 * The two calls do not depend on each other and can come in either order.
 */
#include "Managed/Game/UI_Gameplay_RatingStar.h"

#include "Managed/Game/AnimationHelper.h"
#include "Managed/Game/GameImage.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void UI_Gameplay_RatingStar::SetValue(int32_t n) {
    // The label is optional: a star without one drops the number quietly.
    if (valueLabel) valueLabel->set_text(System::Int32::ToString(n));
}

// The stars come while the game is paused.
void UI_Gameplay_RatingStar::Play() { AnimationHelper::PlayOnRealTime(get_animation(), starClip, nullptr); }

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_RatingStar, Game::kGameImage, "", "UI_Gameplay_RatingStar") {
    c.field(ORVEX_FIELD(Public, valueLabel)).field(ORVEX_FIELD(Public, starClip))
     .method(ORVEX_METHOD(Public, SetValue), {"n"}).method(ORVEX_METHOD(Public, Play));
}
