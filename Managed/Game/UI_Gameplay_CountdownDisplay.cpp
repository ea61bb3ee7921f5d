/*
 * Plays one of four animations as the countdown reaches 3, 2, 1 and 0. It listens to the game
 * flow's static tick event only while enabled, so the subscription in OnEnable must stay paired
 * with the removal in OnDisable.
 */
#include "Managed/Game/UI_Gameplay_CountdownDisplay.h"

#include "Managed/Game/GameFlowController.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Each call builds a new delegate. Removal relies on script delegates being equal when target and
// method match, so adding and removing must both go through this helper.
ScriptRef<System::Action<int32_t>> CountdownHandler(Game::UI_Gameplay_CountdownDisplay* display) {
    return BindDelegate<System::Action<int32_t>>(ScriptRef<Game::UI_Gameplay_CountdownDisplay>(display), "OnCountdown");
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

void UI_Gameplay_CountdownDisplay::OnEnable() { GameFlowController::add_CountdownTick(CountdownHandler(this)); }
void UI_Gameplay_CountdownDisplay::OnDisable() { GameFlowController::remove_CountdownTick(CountdownHandler(this)); }

void UI_Gameplay_CountdownDisplay::OnCountdown(int32_t value) {
    ScriptRef<OrvexEngine::Animation> animation;
    switch (value) {
    case 3: animation = animationFor3; break;
    case 2: animation = animationFor2; break;
    case 1: animation = animationFor1; break;
    case 0: animation = animationFor0; break;
    // Other values, such as a 5 from a longer countdown, play nothing.
    default: return;
    }
    // An animation that is unset or already destroyed is skipped, so a scene may leave out some of
    // the four.
    if (IsLive(animation)) animation->Play();
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_CountdownDisplay, Game::kGameImage, "", "UI_Gameplay_CountdownDisplay") {
    c.field(ORVEX_FIELD(Public, animationFor3)).field(ORVEX_FIELD(Public, animationFor2)).field(ORVEX_FIELD(Public, animationFor1))
     .field(ORVEX_FIELD(Public, animationFor0))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, OnCountdown), {"value"});
}
