/*
 * Drives an animation component by hand: the static Play finds or adds the driver on the
 * component's object, sets it up and hands over to the instance Play, which sets clip speeds and
 * start times. Update then moves each playing clip by its signed speed, clamps it to its ends and
 * samples the pose. Once no clip has time left, it disables itself, announces the finish and may
 * deactivate the object. mLastDirection links these steps: it decides what Toggle means, which end
 * counts as finished and whether to deactivate.
 */
#include "Managed/UIToolkit/ActiveAnimation.h"

#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::AnimationState;
using OrvexEngine::Mathf;

ScriptRef<AnimationState> ActiveAnimation::StateAt(int32_t index) { return mAnim->GetStateAtIndex(index); }

// Judges by clip time as well as by the component: a forward clip of length 1 standing at time 1
// counts as finished even if the component still lists it as playing. With Toggle as the last
// direction, a listed clip is enough.
bool ActiveAnimation::get_isPlaying() {
    if (!IsAlive(mAnim)) return false;
    for (int32_t i = 0; i < mAnim->GetStateCount(); ++i) {
        ScriptRef<AnimationState> state = StateAt(i);
        if (!mAnim->IsPlaying(state->get_name())) continue;
        if (mLastDirection == PlayDirection::Forward) {
            if (state->get_time() < state->get_length()) return true;
        } else if (mLastDirection == PlayDirection::Reverse) {
            if (state->get_time() > 0.0f) return true;
        } else {
            return true;
        }
    }
    return false;
}

// Changes clip times only. It takes no sample, so the pose on screen stays until the next one, and
// a last direction of Toggle moves nothing.
void ActiveAnimation::Reset() {
    if (!IsAlive(mAnim)) return;
    for (int32_t i = 0; i < mAnim->GetStateCount(); ++i) {
        ScriptRef<AnimationState> state = StateAt(i);
        if (mLastDirection == PlayDirection::Reverse) state->set_time(state->get_length());
        else if (mLastDirection == PlayDirection::Forward) state->set_time(0.0f);
    }
}

// The engine stops advancing the clips itself: this driver samples them.
void ActiveAnimation::Play(const ScriptRef<ScriptString>& clipName, PlayDirection playDirection) {
    if (!IsAlive(mAnim)) return;
    // Update disables the driver when a play ends, so each new play has to enable it again.
    set_enabled(true);
    mAnim->set_enabled(false);
    // Toggle is resolved before the sign is taken, as its value 0 would make every speed 0. After
    // anything but Forward, it means Forward.
    if (playDirection == PlayDirection::Toggle)
        playDirection = mLastDirection == PlayDirection::Forward ? PlayDirection::Reverse : PlayDirection::Forward;
    const bool noName = System::String::IsNullOrEmpty(clipName);
    // Without a name, the default clip is started if nothing is playing, and the loop below then
    // sets up all the states instead of one.
    if (noName) {
        if (!mAnim->get_isPlaying()) mAnim->Play();
    } else if (!mAnim->IsPlaying(clipName)) {
        mAnim->Play(clipName);
    }
    const float sign = static_cast<float>(static_cast<int32_t>(playDirection));
    for (int32_t i = 0; i < mAnim->GetStateCount(); ++i) {
        ScriptRef<AnimationState> state = StateAt(i);
        if (!noName && !state->get_name()->Equals(clipName->ToUtf8())) continue;
        // Abs drops the sign left by an earlier reverse play: a speed of -2 played forward becomes
        // 2.
        state->set_speed(Mathf::Abs(state->get_speed()) * sign);
        // Only a clip resting at the end it is heading for jumps to the other one. A clip of
        // length 2 reversed at 0.5 runs on from there to 0, so turning round midway causes no
        // jump.
        if (playDirection == PlayDirection::Reverse && state->get_time() == 0.0f) state->set_time(state->get_length());
        else if (playDirection == PlayDirection::Forward && state->get_time() == state->get_length()) state->set_time(0.0f);
    }
    mLastDirection = playDirection;
    mNotify = true;
    // Shows the starting pose now instead of at the next Update.
    mAnim->Sample();
}

void ActiveAnimation::Update() {
    const float delta = UpdateRealTimeDelta();
    if (delta == 0.0f) return;
    if (!IsAlive(mAnim)) {
        set_enabled(false);
        return;
    }
    bool playing = false;
    for (int32_t i = 0; i < mAnim->GetStateCount(); ++i) {
        ScriptRef<AnimationState> state = StateAt(i);
        if (!mAnim->IsPlaying(state->get_name())) continue;
        const float movement = state->get_speed() * delta;
        // The unclamped time decides whether the clip goes on: at 0.9 of length 1, a movement of
        // 0.2 gives 1.1, so the clip is stored at 1 and does not count as playing.
        const float time = state->get_time() + movement;
        if (movement < 0.0f) {
            if (time > 0.0f) playing = true;
            state->set_time(Mathf::Max(time, 0.0f));
        } else {
            if (time < state->get_length()) playing = true;
            state->set_time(Mathf::Min(time, state->get_length()));
        }
    }
    // Sampled before the finish is handled, so the end pose is applied before a receiver runs or
    // the object is deactivated.
    mAnim->Sample();
    if (playing) return;
    // Disabling and clearing mNotify come before the announcement, so a receiver that calls Play
    // again has its new enabled state and notification kept.
    set_enabled(false);
    if (mNotify) {
        mNotify = false;
        // A false result ends the method here, skipping the deactivation.
        if (!AnnounceFinish(this, finishedCallback, finishReceiver, finishMessage)) return;
    }
    // Toggle, value 0, stands for AnimationDisableMode::Never. AfterReverse is stored as Reverse,
    // -1, and so matches after a reverse play.
    if (mDisableDirection != PlayDirection::Toggle && mLastDirection == mDisableDirection) UITools::SetActive(get_gameObject(), false);
}

// An object activated first has its panels refreshed at once, so its first frame is drawn right.
ScriptRef<ActiveAnimation> ActiveAnimation::Play(const ScriptRef<Animation>& anim, const ScriptRef<ScriptString>& clipName,
                                                 PlayDirection playDirection, AnimationEnableMode enableBeforePlay,
                                                 AnimationDisableMode disableCondition) {
    ScriptRef<OrvexEngine::GameObject> go = anim->get_gameObject();
    if (!UITools::IsActive(go)) {
        if (enableBeforePlay != AnimationEnableMode::ActivateFirst) return nullptr;
        UITools::SetActive(go, true);
        auto panels = go->GetComponentsInChildren<UIPanel>();
        for (int32_t i = 0; i < panels->GetLength(); ++i) panels->Get(i)->Refresh();
    }
    ScriptRef<ActiveAnimation> aa = go->GetComponent<ActiveAnimation>();
    if (!IsAlive(aa)) aa = go->AddComponent<ActiveAnimation>();
    aa->mAnim = anim;
    // The cast relies on the two enums using the same numbers.
    aa->mDisableDirection = static_cast<PlayDirection>(static_cast<int32_t>(disableCondition));
    // The driver may be reused, so finish targets from an earlier play are dropped. Callers set
    // theirs on the returned driver, which is in time because the finish is announced from Update
    // and not from Play.
    aa->finishReceiver = nullptr;
    aa->finishMessage = nullptr;
    aa->finishedCallback = nullptr;
    aa->Play(clipName, playDirection);
    return aa;
}

ScriptRef<ActiveAnimation> ActiveAnimation::Play(const ScriptRef<Animation>& anim, const ScriptRef<ScriptString>& clipName,
                                                 PlayDirection playDirection) {
    return Play(anim, clipName, playDirection, AnimationEnableMode::LeaveInactive, AnimationDisableMode::Never);
}

ScriptRef<ActiveAnimation> ActiveAnimation::Play(const ScriptRef<Animation>& anim, PlayDirection playDirection) {
    return Play(anim, nullptr, playDirection, AnimationEnableMode::LeaveInactive, AnimationDisableMode::Never);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::ActiveAnimation, UIToolkit::kUIToolkitImage, "", "ActiveAnimation") {
    using UIToolkit::ActiveAnimation;
    using UIToolkit::PlayDirection;
    using AnimRef = const ScriptRef<OrvexEngine::Animation>&;
    using NameRef = const ScriptRef<ScriptString>&;
    // Overloads of Play are registered by full signature, since the name alone does not tell them
    // apart.
    c.field(ORVEX_FIELD(Public, finishedCallback)).field(ORVEX_FIELD(Public, finishReceiver)).field(ORVEX_FIELD(Public, finishMessage))
     .field(ORVEX_FIELD(Private, mAnim)).field(ORVEX_FIELD(Private, mLastDirection)).field(ORVEX_FIELD(Private, mDisableDirection))
     .field(ORVEX_FIELD(Private, mNotify))
     .method(ORVEX_METHOD(Public, get_isPlaying)).method(ORVEX_METHOD(Public, Reset))
     .method(ORVEX_OVERLOAD(Public, Play, void(NameRef, PlayDirection)), {"clipName", "playDirection"})
     .method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_STATIC_OVERLOAD(Public, Play, ScriptRef<ActiveAnimation>(AnimRef, NameRef, PlayDirection, UIToolkit::AnimationEnableMode,
                                                                           UIToolkit::AnimationDisableMode)),
             {"anim", "clipName", "playDirection", "enableBeforePlay", "disableCondition"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Play, ScriptRef<ActiveAnimation>(AnimRef, NameRef, PlayDirection)),
             {"anim", "clipName", "playDirection"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Play, ScriptRef<ActiveAnimation>(AnimRef, PlayDirection)), {"anim", "playDirection"});
}
