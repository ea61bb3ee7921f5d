/*
 * Cuts each frame into short sub-steps and, in each one, advances the fade weights and clip times,
 * places the object between its last and present pose, samples the animation and feeds the trails.
 * Play and CrossFade merely choose the current state and the fading ones; Process does the moving.
 * Time that the sub-steps run past the frame's end is carried over in accumulatedTime. Awake
 * creates the lists that the other methods use, so it has to run before them.
 */
#include "Managed/Game/SubstepAnimationBlender.h"

#include <cmath>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/SwingTrail.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace { namespace ORVEX_FILE_ID {

// True when adding the step to some time of the same binary magnitude as `time` rounds back to
// that time: the lowest time of the magnitude, whose last bit is even, is the first to stand still.
bool StepVanishesNear(float time, float step) {
    // The lowest time is the power of two at or below the given time: 0.033 gives 0.03125, where a
    // step of 0.003 still counts but one of 1e-10 is rounded away. A time of zero gives zero, so a
    // positive step never vanishes there.
    const float lowest = std::ldexp(1.0f, std::ilogb(time));
    return lowest + step == lowest;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using OrvexEngine::AnimationState;
using OrvexEngine::Mathf;
using OrvexEngine::Vector3;

void SubstepAnimationBlender::ctor() {
    fadeLength = 0.15f;
    frameDeltaTime = 0.033f;
    useEngineDeltaTime = true;
    substep = 0.003f;
    previousEuler = previousPosition = targetEuler = targetPosition = Vector3(0, 0, 0);
}

void SubstepAnimationBlender::Awake() {
    trails = New<System::List<ScriptRef<SwingTrail>>>();
    fadingStates = New<System::List<ScriptRef<AnimationState>>>();
    currentState = nullptr;
    get_animation()->Stop();
    // Starting from the present pose keeps the first frame from sweeping the object in from the
    // world origin.
    previousPosition = get_transform()->get_position();
    previousEuler = get_transform()->get_eulerAngles();
    get_animation()->set_playAutomatically(false);
    get_animation()->Stop();
}

void SubstepAnimationBlender::Stop() { get_animation()->Stop(); }
// Lasts only while useEngineDeltaTime is off; otherwise Update overwrites it before the next
// Process.
void SubstepAnimationBlender::SetDeltaTime(float seconds) { frameDeltaTime = seconds; }
// 100 samples a second make a sub-step of 0.01 seconds. Zero gives infinity and a negative rate a
// negative step, and Process does nothing with either.
void SubstepAnimationBlender::SetSampleRate(int32_t samplesPerSecond) { substep = 1.0f / float(samplesPerSecond); }
void SubstepAnimationBlender::AddTrail(const ScriptRef<SwingTrail>& trail) { trails->Add(trail); }

// A stall of 0.5 seconds counts as 0.066, and the rest is dropped rather than caught up.
void SubstepAnimationBlender::Update() {
    if (useEngineDeltaTime) frameDeltaTime = Mathf::Clamp(OrvexEngine::Time::get_deltaTime(), 0.0f, kMaxFrameTime);
    Process();
}

// Cuts to the state without a fade. Everything running is switched off before the new state is set
// up, so playing the current state again, or one that is fading out, restarts it at full weight
// from time zero.
void SubstepAnimationBlender::Play(const ScriptRef<AnimationState>& state) {
    for (int32_t i = 0; i < fadingStates->get_Count(); ++i) {
        ScriptRef<AnimationState> fading = fadingStates->get_Item(i);
        fading->set_weight(0.0f);
        fading->set_enabled(false);
    }
    fadingStates->Clear();
    if (currentState) {
        currentState->set_enabled(false);
        currentState->set_weight(0.0f);
    }
    currentState = state;
    currentState->set_weight(1.0f);
    currentTime = 0.0f;
    currentState->set_time(0.0f);
    currentState->set_enabled(true);
}

// The state must already be out of the fading list; in both places it would be faded out and faded
// in during the same sub-step.
void SubstepAnimationBlender::MakeCurrent(const ScriptRef<AnimationState>& state) {
    if (currentState) fadingStates->Add(currentState);
    currentState = state;
}

// Asking for the state that is already current changes nothing, not even the fade length.
void SubstepAnimationBlender::CrossFade(const ScriptRef<AnimationState>& state, float fade) {
    if (state == currentState) return;
    fadeLength = fade;
    const std::string name = state->get_name()->ToUtf8();
    for (int32_t i = 0; i < fadingStates->get_Count(); ++i) {
        if (fadingStates->get_Item(i)->get_name()->ToUtf8() != name) continue;
        // Fades back in from the weight and time it had reached.
        fadingStates->RemoveAt(i);
        MakeCurrent(state);
        return;
    }
    MakeCurrent(state);
    // Starts at no weight; AdvanceCurrent raises it from here while the former state sinks.
    currentState->set_weight(0.0f);
    currentState->set_time(0.0f);
    currentTime = 0.0f;
    currentState->set_enabled(true);
}

// With a sub-step of 0.003 and a fade of 0.15 the weight drops by 0.02, so a full state is gone
// after about 50 sub-steps. Its clip runs on at its own speed meanwhile.
bool SubstepAnimationBlender::FadeOutBy(const ScriptRef<AnimationState>& state, float dt) {
    state->set_weight(state->get_weight() - dt / fadeLength);
    state->set_time(state->get_time() + dt * state->get_speed());
    if (state->get_weight() > 0.0f) return false;
    state->set_enabled(false);
    return true;
}

void SubstepAnimationBlender::AdvanceCurrent(float dt) {
    currentState->set_weight(Mathf::Clamp(currentState->get_weight() + dt / fadeLength, 0.0f, 1.0f));
    currentTime += dt * currentState->get_speed();
    currentState->set_time(currentTime);
}

// With frames of 0.016 and sub-steps of 0.003, the first frame takes six steps to 0.018 and
// carries 0.002 over; the next starts there and needs five to reach 0.017.
void SubstepAnimationBlender::Process() {
    // Sub-steps of no length, or of no number, would never reach the frame's end; a frame time of
    // infinity would never be reached, and one of no number would leave the carried time so for good.
    if (!(frameDeltaTime > 0.0f) || !std::isfinite(frameDeltaTime) || !(substep > 0.0f) || !std::isfinite(substep)) return;
    // Nor would a sub-step too small to move the sampled time once it nears a long frame's end.
    if (ORVEX_FILE_ID::StepVanishesNear(accumulatedTime, substep) || ORVEX_FILE_ID::StepVanishesNear(frameDeltaTime, substep))
        return;
    ScriptRef<OrvexEngine::Transform> transform = get_transform();
    // Read before the loop, which overwrites the transform with poses in between.
    targetEuler = transform->get_eulerAngles();
    targetPosition = transform->get_position();
    while (accumulatedTime < frameDeltaTime) {
        accumulatedTime += substep;
        for (int32_t i = 0; i < fadingStates->get_Count();) {
            // After a removal the next state moves into index i, so i advances only when nothing
            // was removed.
            if (FadeOutBy(fadingStates->get_Item(i), substep)) fadingStates->RemoveAt(i);
            else ++i;
        }
        if (currentState) AdvanceCurrent(substep);
        blend = accumulatedTime / frameDeltaTime;
        // LerpAngle takes the short way round: from 350 to 10 degrees it passes through 0, not
        // back through 180.
        transform->set_eulerAngles(Vector3(Mathf::LerpAngle(previousEuler.x, targetEuler.x, blend),
                                           Mathf::LerpAngle(previousEuler.y, targetEuler.y, blend),
                                           Mathf::LerpAngle(previousEuler.z, targetEuler.z, blend)));
        transform->set_position(Vector3::Lerp(previousPosition, targetPosition, blend));
        // Applies the weights and times just set, so it has to come after them and before the
        // trails read the pose.
        get_animation()->Sample();
        // For a frame of 0.016 ending at time 10, an accumulated 0.003 is stamped 9.987.
        const float sampleTime = OrvexEngine::Time::get_time() - frameDeltaTime + accumulatedTime;
        for (int32_t t = 0; t < trails->get_Count(); ++t) {
            ScriptRef<SwingTrail> trail = trails->get_Item(t);
            if (trail->lifetime > 0.0f) trail->AddSample(sampleTime);
            else trail->Clear();
        }
    }
    accumulatedTime -= frameDeltaTime;
    // The last sub-step rarely lands exactly on the frame's end, so the object is put back where
    // it was found. That pose is then the next frame's starting point.
    transform->set_position(targetPosition);
    transform->set_eulerAngles(targetEuler);
    previousPosition = targetPosition;
    previousEuler = targetEuler;
    // Meshes are rebuilt once, after all of the frame's samples are in.
    for (int32_t t = 0; t < trails->get_Count(); ++t) {
        ScriptRef<SwingTrail> trail = trails->get_Item(t);
        if (trail->lifetime > 0.0f) trail->RebuildMesh(OrvexEngine::Time::get_time(), frameDeltaTime);
    }
}

}  // namespace Game

ORVEX_REGISTER(Game::SubstepAnimationBlender, Game::kGameImage, "", "SubstepAnimationBlender") {
    c.field(ORVEX_FIELD(Public, currentState)).field(ORVEX_FIELD(Public, fadingStates)).field(ORVEX_FIELD(Public, trails))
     .field(ORVEX_FIELD(Public, currentTime)).field(ORVEX_FIELD(Public, fadeLength)).field(ORVEX_FIELD(Public, frameDeltaTime))
     .field(ORVEX_FIELD(Public, blend)).field(ORVEX_FIELD(Public, previousEuler)).field(ORVEX_FIELD(Public, previousPosition))
     .field(ORVEX_FIELD(Public, targetEuler)).field(ORVEX_FIELD(Public, targetPosition))
     .field(ORVEX_FIELD(Public, accumulatedTime)).field(ORVEX_FIELD(Public, useEngineDeltaTime))
     .field(ORVEX_FIELD(Public, substep))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Public, Stop)).method(ORVEX_METHOD(Public, SetDeltaTime), {"seconds"})
     .method(ORVEX_METHOD(Public, SetSampleRate), {"samplesPerSecond"}).method(ORVEX_METHOD(Public, AddTrail), {"trail"})
     .method(ORVEX_METHOD(Public, Play), {"state"}).method(ORVEX_METHOD(Public, CrossFade), {"state", "fade"})
     .method(ORVEX_METHOD(Public, Process));
}
