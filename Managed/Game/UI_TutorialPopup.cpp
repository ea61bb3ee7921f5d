/*
 * Plays one animation clip forward to show a pop-up and in reverse to hide it. Awake checks once
 * that the clip can be found, and Show and Hide rely on that result, returning false without
 * playing anything when it failed.
 */
#include "Managed/Game/UI_TutorialPopup.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/UIToolkit/ActiveAnimation.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using UIToolkit::ActiveAnimation;
using UIToolkit::AnimationDisableMode;
using UIToolkit::AnimationEnableMode;
using UIToolkit::PlayDirection;

void UI_TutorialPopup::Awake() {
    // The order matters: the animation must be live and the name filled before the clip is looked
    // up. A later change to either field does not update the flag.
    ready = IsLive(animation) && !System::String::IsNullOrEmpty(clipName) && animation->get_Item(clipName);
}

// A hidden pop-up comes into view for its clip, and leaves it once the clip has played back.
bool UI_TutorialPopup::Show() {
    if (!ready) return false;
    ActiveAnimation::Play(animation, clipName, PlayDirection::Forward, AnimationEnableMode::ActivateFirst, AnimationDisableMode::Never);
    return true;
}

bool UI_TutorialPopup::Hide() {
    if (!ready) return false;
    // Hiding uses LeaveInactive, where Show uses ActivateFirst, so it does not ask for a hidden
    // pop-up to be activated.
    ActiveAnimation::Play(animation, clipName, PlayDirection::Reverse, AnimationEnableMode::LeaveInactive,
                          AnimationDisableMode::AfterReverse);
    return true;
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_TutorialPopup, Game::kGameImage, "", "UI_TutorialPopup") {
    c.field(ORVEX_FIELD(Public, animation)).field(ORVEX_FIELD(Public, clipName)).field(ORVEX_FIELD(Public, ready))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Public, Show)).method(ORVEX_METHOD(Public, Hide));
}
