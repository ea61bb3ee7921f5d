/*
 * Drives a timed script of 14 steps: Update counts `stepTimer` down in scaled time, and when it
 * runs out RunStep starts the next clip or trail change and returns the time until the one after.
 * `step` names the step that runs next, so while the timer counts, the effects of the step before
 * it are showing. Awake fetches the blender that Start needs, and Start fills the state fields
 * before it plays the intro. One `frameTime` feeds the blender, the timer, the slide and the turn,
 * which keeps them together.
 */
#include "Managed/Game/Demos/ComboDemoDriver.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/SubstepAnimationBlender.h"
#include "Managed/Game/SwingTrail.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace { namespace ORVEX_FILE_ID {

// RunStep handles 0 to 13, with 13 in its default case; a step added there needs this count raised
// too.
constexpr int32_t kStepCount = 14;
constexpr int32_t kSpinHandOver = 11;
// Update tests only the sign, so every real delay returned by RunStep must be zero or more.
constexpr float kWaitNextFrame = -1.0f;

}  // namespace ORVEX_FILE_ID
}  // namespace

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::Mathf;
using OrvexEngine::Vector3;

void ComboDemoDriver::ctor() {
    frameTime = 0.033f;
    stepTimer = 0.35f;
    timeScale = 1.0f;
}

void ComboDemoDriver::Awake() {
    blender = GetComponent<SubstepAnimationBlender>();
    get_transform()->set_position(Vector3(0, 0, 0));
}

void ComboDemoDriver::Start() {
    blender->AddTrail(trailA);
    blender->AddTrail(trailB);
    SetUpStates();
    // Gives the intro 1.5 s before step 0, in place of the constructor's 0.35.
    stepTimer = 1.5f;
    blender->Play(introState);
    // Must follow SetUpStates, which resets both trails with a first value of zero and would undo
    // this.
    trailA->ResetLifetime(2.1f, 0.0f, 1.0f);
    trailB->ResetLifetime(2.1f, 0.0f, 1.0f);
}

ComboDemoDriver::State ComboDemoDriver::StateNamed(const char* name) {
    return get_animation()->get_Item(ScriptString::FromUtf8(name));
}

void ComboDemoDriver::SetUpStates() {
    StateNamed("SwingB")->set_speed(2.0f);
    StateNamed("SwingA")->set_speed(2.0f);
    windUpState = StateNamed("WindUp");
    swingStateB = StateNamed("SwingB");
    altWindUpState = StateNamed("AltWindUp");
    swingStateA = StateNamed("SwingA");
    finishState = StateNamed("Finish");
    spinState = StateNamed("Spin");
    readyState = StateNamed("Ready");
    readyState->set_speed(0.4f);
    introState = StateNamed("Intro");
    introState->set_speed(0.8f);
    finishState->set_speed(0.8f);
    trailA->ResetLifetime(0.0f, 0.0f, 1.0f);
    trailB->ResetLifetime(0.0f, 0.0f, 1.0f);
}

// Sets an absolute heading: a random value of 0.25 gives -180 + 90 = -90 degrees.
void ComboDemoDriver::RandomHeading() { targetYaw = -180.0f + 360.0f * OrvexEngine::Random::get_value(); }
// Turns relative to the heading already chosen: a random value of 0.75 adds -40 + 60 = 20 degrees.
void ComboDemoDriver::RandomTurn() { targetYaw += -40.0f + 80.0f * OrvexEngine::Random::get_value(); }

float ComboDemoDriver::RunStep(int32_t index) {
    switch (index) {
    case 0: blender->CrossFade(readyState, 0.2f); return 1.5f;
    case 1: blender->CrossFade(windUpState, 0.1f); RandomHeading(); return 0.3f;
    case 2: blender->Play(swingStateB); trailB->SetLifetime(0.5f, 0.4f); RandomTurn(); return 0.2f;
    case 3: trailB->FadeOut(0.5f); return 0.3f;
    case 4: blender->CrossFade(readyState, 0.2f); trailB->Clear(); return 0.3f;
    case 5: blender->CrossFade(altWindUpState, 0.1f); RandomHeading(); return 0.3f;
    case 6: blender->Play(swingStateA); trailA->SetLifetime(0.5f, 0.4f); RandomTurn(); return 0.2f;
    case 7: trailA->FadeOut(0.5f); return 0.3f;
    case 8: blender->CrossFade(readyState, 0.2f); trailA->Clear(); return 0.3f;
    case 9: blender->CrossFade(windUpState, 0.1f); RandomHeading(); return 0.3f;
    case 10:
        blender->CrossFade(spinState, 0.2f);
        trailA->SetLifetime(0.9f, 1.4f);
        trailB->SetLifetime(0.9f, 1.4f);
        return 2.8f;
    case kSpinHandOver: {
        // Hands over at the same point of the spin's loop every time, within about a frame.
        const float phase = Mathf::Repeat(spinState->get_normalizedTime(), 1.0f);
        // The window scales with the frame so that a long frame does not jump over it: at a
        // `frameTime` of 0.02 it runs from 0.906 to 0.95. Outside it the spin plays on and the
        // test is repeated.
        if (!(0.93f - 1.2f * frameTime < phase && phase < 0.93f + frameTime)) return kWaitNextFrame;
        blender->CrossFade(finishState, 0.05f * spinState->get_length());
        return 0.6f;
    }
    case 12: trailA->FadeOut(0.4f); trailB->FadeOut(0.4f); return 0.6f;
    default:
        blender->CrossFade(readyState, 0.2f);
        trailA->Clear();
        trailB->Clear();
        return 1.0f;
    }
}

void ComboDemoDriver::Update() {
    // The upper bound keeps one slow frame from passing a longer step to the blender than its own
    // maximum.
    frameTime = Mathf::Clamp(OrvexEngine::Time::get_deltaTime() * timeScale, 0.0f, SubstepAnimationBlender::kMaxFrameTime);
    blender->frameDeltaTime = frameTime;
    stepTimer -= frameTime;
    if (stepTimer < 0.0f) {
        if (step >= kStepCount) {
            // The timer stays negative here, so step 0 runs on the very next frame.
            step = 0;
        } else {
            const float next = RunStep(step);
            // On a wait neither the timer nor `step` changes, so the same step is tried again next
            // frame.
            if (next >= 0.0f) {
                stepTimer = next;
                ++step;
            }
        }
    }
    ScriptRef<OrvexEngine::Transform> transform = get_transform();
    const Vector3 forward = transform->TransformDirection(Vector3(0, 0, 1));
    // `step` has already moved on: 3 and 7 are the time after the swings begun by steps 2 and 6,
    // while 10 and 11 cover the wind-up of step 9 and the spin of step 10, at a sixth of the
    // speed.
    if (step == 3 || step == 7) transform->set_position(transform->get_position() + forward * (frameTime * 3.0f));
    else if (step == 10 || step == 11) transform->set_position(transform->get_position() + forward * (frameTime * 0.5f));
    const Vector3 euler = transform->get_eulerAngles();
    // Closes a fraction of the remaining angle each frame, so the turn slows as it nears the
    // target: a `frameTime` of 0.025 gives 0.3.
    transform->set_eulerAngles(Vector3(euler.x, Mathf::LerpAngle(euler.y, targetYaw, 12.0f * frameTime), euler.z));
}

}  // namespace Game

ORVEX_REGISTER(Game::ComboDemoDriver, Game::kGameImage, "", "ComboDemoDriver") {
    c.field(ORVEX_FIELD(Public, trailA)).field(ORVEX_FIELD(Public, trailB)).field(ORVEX_FIELD(Public, blender))
     .field(ORVEX_FIELD(Public, windUpState)).field(ORVEX_FIELD(Public, swingStateB)).field(ORVEX_FIELD(Public, altWindUpState))
     .field(ORVEX_FIELD(Public, swingStateA)).field(ORVEX_FIELD(Public, finishState)).field(ORVEX_FIELD(Public, spinState))
     .field(ORVEX_FIELD(Public, readyState)).field(ORVEX_FIELD(Public, introState)).field(ORVEX_FIELD(Public, frameTime))
     .field(ORVEX_FIELD(Public, stepTimer)).field(ORVEX_FIELD(Public, step)).field(ORVEX_FIELD(Public, timeScale))
     .field(ORVEX_FIELD(Public, targetYaw))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Public, RunStep), {"index"});
}
