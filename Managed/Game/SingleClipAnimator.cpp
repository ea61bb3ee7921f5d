/*
 * Plays and samples the default clip of the object's animation. Awake caches the transform, the
 * clip's state and its length, which the two length getters return and SamplePosition builds on,
 * so Awake has to run before them. Update restarts a stopped animation while autoPlay is set, and
 * Replay does so on request.
 */
#include "Managed/Game/SingleClipAnimator.h"

#include "Managed/Game/AnimationClipCache.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/NativeStateHandle.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Looks the state up by the name of the animation's default clip; null when there is no default
// clip. The animation itself must not be null.
ScriptRef<OrvexEngine::AnimationState> DefaultClipState(const ScriptRef<OrvexEngine::Animation>& animation) {
    ScriptRef<OrvexEngine::AnimationClip> clip = animation->get_clip();
    return clip ? animation->get_Item(clip->get_name()) : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

void SingleClipAnimator::ctor() { autoPlay = true; }

void SingleClipAnimator::Update() {
    ScriptRef<OrvexEngine::Animation> animation = get_animation();
    // Starts the animation again whenever it has stopped, so a clip that does not loop repeats
    // while autoPlay stays on.
    if (autoPlay && animation && !animation->get_isPlaying()) animation->Play();
}

void SingleClipAnimator::Awake() {
    cachedTransform = get_transform();
    AnimationClipCache::Instance()->Register(this);
    ScriptRef<OrvexEngine::Animation> animation = get_animation();
    const int32_t clips = animation ? animation->GetClipCount() : 0;
    // A missing animation counts as 0 clips and is logged too. With 0 or 2 clips on a present
    // animation, the error is logged and the setup still goes on.
    if (clips != 1)
        LogErrorLine("Single-clip animator on '" + ToUtf8(get_gameObject()->get_name()) + "' needs exactly one clip");
    if (!animation) return;
    clipState = DefaultClipState(animation);
    clipLength = clipState ? clipState->get_length() : 0.0f;
}

float SingleClipAnimator::get_ClipLength() { return clipLength; }
float SingleClipAnimator::ClipLength() { return clipLength; }

// Rewinding does not start the clip, so Play follows when nothing is playing; a clip already
// playing goes on, from its start if `rewind` is set.
void SingleClipAnimator::Replay(bool rewind) {
    ScriptRef<OrvexEngine::Animation> animation = get_animation();
    if (!animation) return;
    if (rewind) animation->Rewind();
    if (!animation->get_isPlaying()) animation->Play();
}

OrvexEngine::Vector3 SingleClipAnimator::SamplePosition(const ScriptRef<SingleClipAnimator>& animator, float time) {
    ScriptRef<OrvexEngine::Animation> animation = animator->get_animation();
    if (animator->sampleEndOnce) {
        animator->sampleEndOnce = false;
        ScriptRef<OrvexEngine::AnimationClip> clip = animation->get_clip();
        time = (clip ? clip->get_length() : 0.0f) - 1e-8f;
    }
    // Looks the state up again when the cached one no longer tests as valid, and keeps it for the
    // next call.
    if (!OrvexEngine::NativeStateHandle::op_Implicit(ScriptRef<OrvexEngine::NativeStateHandle>(animator->clipState))) animator->clipState = DefaultClipState(animation);
    ScriptRef<OrvexEngine::AnimationState> state = animator->clipState;
    if (state) {
        // A stopped clip takes part in this one sample only, so a clip kept still can be read.
        const bool playing = animation->get_isPlaying();
        state->set_time(time);
        if (!playing) {
            state->set_enabled(true);
            state->set_weight(1.0f);
        }
        animation->Sample();
        // Undoes the enabling above, so a clip that was stopped does not start to play because of
        // the sample.
        if (!playing) state->set_enabled(false);
    }
    return animator->cachedTransform->get_position();
}

}  // namespace Game

ORVEX_REGISTER(Game::SingleClipAnimator, Game::kGameImage, "", "SingleClipAnimator") {
    c.field(ORVEX_FIELD(Public, clipState)).field(ORVEX_FIELD(Public, cachedTransform))
     .field(ORVEX_FIELD(Public, sampleEndOnce)).field(ORVEX_FIELD(Public, autoPlay)).field(ORVEX_FIELD(Public, clipLength))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Update)).method(ORVEX_METHOD(Public, Awake))
     .method(ORVEX_METHOD(Public, get_ClipLength)).method(ORVEX_METHOD(Public, ClipLength))
     .method(ORVEX_METHOD(Public, Replay), {"rewind"}).method(ORVEX_STATIC_METHOD(Public, SamplePosition), {"animator", "time"});
}
