/*
 * Uses the sign of speed as the memory of which way to play next. Each public play first has
 * prepare settle the clip's time, then has start apply the speed and flip its sign for the
 * following call.
 */
#include "Managed/SecondaryScripts/ReversibleAnimation.h"

#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/SecondaryScripts/AnimationStarter.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace SecondaryGame {

void ReversibleAnimation::ctor() {
    clipName = AnimationStarter::DefaultClipName();
    speed = 1;
}

// A backward play of a clip at rest starts from its end.
void ReversibleAnimation::prepare() {
    ScriptRef<OrvexEngine::AnimationState> state = get_animation()->get_Item(clipName);
    if (speed < 0 && state->get_time() == 0) state->set_normalizedTime(1);
    // A time outside the clip is brought back to its nearer end, so a reversal has no overrun to
    // play through first: 1.3 becomes 1.
    state->set_normalizedTime(OrvexEngine::Mathf::Clamp01(state->get_normalizedTime()));
}

void ReversibleAnimation::start() {
    ScriptRef<OrvexEngine::AnimationState> state = get_animation()->get_Item(clipName);
    state->set_speed(speed);
    state->set_weight(1);
    state->set_enabled(true);
    // Flipped only after the state has taken its speed: a play at 1 leaves -1 behind, so the next
    // toggle runs backwards.
    speed = -speed;
}

void ReversibleAnimation::toggle() {
    prepare();
    start();
}

void ReversibleAnimation::playForward() {
    prepare();
    // Abs discards the sign the previous start left, so two forward calls in a row both play
    // forward.
    speed = OrvexEngine::Mathf::Abs(speed);
    start();
}

void ReversibleAnimation::playBackward() {
    prepare();
    speed = -OrvexEngine::Mathf::Abs(speed);
    start();
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::ReversibleAnimation, SecondaryGame::kSecondaryScriptsImage, "", "ReversibleAnimation") {
    c.field(ORVEX_FIELD(Public, clipName)).field(ORVEX_FIELD(Public, speed))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, playBackward))
     .method(ORVEX_METHOD(Public, playForward)).method(ORVEX_METHOD(Public, toggle))
     .method(ORVEX_METHOD(Private, prepare)).method(ORVEX_METHOD(Private, start));
}
