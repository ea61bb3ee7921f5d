/*
 * Starts, reverses and queries clips through the toolkit's ActiveAnimation driver instead of
 * calling Play on the Animation. The class keeps no state of its own: the starting calls hand the
 * work to the driver, and the query finds that driver again as a component on the animation's
 * object.
 */
#include "Managed/Game/AnimationHelper.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/ActiveAnimation.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using UIToolkit::ActiveAnimation;

// The driver samples its clips itself, so clip events never fire: its finished call is the clip's end.
bool AnimationHelper::PlayOnRealTime(const ScriptRef<OrvexEngine::Animation>& animation,
                                     const ScriptRef<OrvexEngine::AnimationClip>& clip, const ScriptRef<ClipEnded>& ended) {
    if (!animation || !clip) return false;
    const ScriptRef<ScriptString> name = clip->get_name();
    // Without a state of this name the method answers false before a driver is asked for, and
    // ended is never attached.
    if (!animation->get_Item(name)) return false;
    const ScriptRef<ActiveAnimation> driver = ActiveAnimation::Play(animation, name, UIToolkit::PlayDirection::Forward);
    if (!driver) return false;
    // Assigned, not combined, so it replaces any handler the driver held, and a null ended clears
    // it. The driver comes from Play, so this can only follow that call.
    driver->finishedCallback = ended;
    return true;
}

void AnimationHelper::PlayDefaultOnRealTime(const ScriptRef<OrvexEngine::Animation>& animation) {
    if (animation) ActiveAnimation::Play(animation, UIToolkit::PlayDirection::Forward);
}

void AnimationHelper::PlayBackwardOnRealTime(const ScriptRef<OrvexEngine::Animation>& animation, const ScriptRef<ScriptString>& clipName) {
    if (!animation) return;
    const ScriptRef<OrvexEngine::AnimationState> state = animation->get_Item(clipName);
    if (!state) return;
    // Puts the state at its end before reverse play is requested: a clip of 2 seconds has its time
    // at 2 and runs down towards 0.
    state->set_time(state->get_length());
    ActiveAnimation::Play(animation, clipName, UIToolkit::PlayDirection::Reverse);
}

bool AnimationHelper::IsPlayingOnRealTime(const ScriptRef<OrvexEngine::Animation>& animation) {
    if (!animation) return false;
    const ScriptRef<ActiveAnimation> driver = animation->get_gameObject()->GetComponent<ActiveAnimation>();
    // An object may have no driver yet, so liveness is tested first. A disabled driver counts as
    // not playing.
    return IsLive(driver) && driver->get_enabled() && driver->get_isPlaying();
}

}  // namespace Game

ORVEX_REGISTER(Game::AnimationHelper, Game::kGameImage, "", "AnimationHelper") {
    c.method(ORVEX_STATIC_METHOD(Public, PlayOnRealTime), {"animation", "clip", "ended"})
     .method(ORVEX_STATIC_METHOD(Public, PlayDefaultOnRealTime), {"animation"})
     .method(ORVEX_STATIC_METHOD(Public, PlayBackwardOnRealTime), {"animation", "clipName"})
     .method(ORVEX_STATIC_METHOD(Public, IsPlayingOnRealTime), {"animation"});
}
