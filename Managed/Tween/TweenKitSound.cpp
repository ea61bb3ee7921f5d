// The sound tween, which eases an audio source's volume and pitch, and the one-shot tween, which
// lasts as long as its clip plays.
#include "Managed/Tween/TweenKit.h"

#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenArgs.h"
#include "Managed/Tween/TweenKindTable.h"

#include <cmath>

namespace Tween {

using OrvexEngine::AudioSource;
using OrvexEngine::Vector2;

ScriptRef<AudioSource> TweenKit::TableOrOwnSource() {
    if (HasArg(args, Arg::soundSource())) return script_cast<AudioSource>(ArgOf(args, Arg::soundSource()));
    ScriptRef<AudioSource> own = get_gameObject()->GetComponent<AudioSource>();
    return OrvexEngine::Object::op_Implicit(own) ? own : nullptr;
}

// A source destroyed under a running tween, or while it waited its delay, leaves it nothing to
// drive: the tween ends, saying so once.
bool TweenKit::EndIfSourceGone() {
    if (OrvexEngine::Object::op_Implicit(soundSource)) return false;
    OrvexEngine::Debug::LogWarning("TweenKit: the audio source of a tween was destroyed; the tween ends"_s);
    soundSource = nullptr;
    running = false;
    RemoveTween();
    return true;
}

void TweenKit::PrepareSound() {
    soundSource = TableOrOwnSource();
    if (soundSource && EndIfSourceGone()) return;
    if (!soundSource) {
        OrvexEngine::Debug::LogError("TweenKit: a sound tween needs an audio source"_s);
        RemoveTween();
        return;
    }
    vec2Values = ScriptArrayOf<Vector2>::Create(3);
    const Vector2 start(soundSource->get_volume(), soundSource->get_pitch());
    Vector2 end = start;
    if (HasArg(args, Arg::volumeLevel())) end.x = ArgFloat(args, Arg::volumeLevel());
    if (HasArg(args, Arg::pitchLevel())) end.y = ArgFloat(args, Arg::pitchLevel());
    (*vec2Values)[0] = start;
    (*vec2Values)[1] = end;
}

void TweenKit::StepSound() {
    if (!soundSource || EndIfSourceGone()) return;   // removed; gone at the end of the frame
    Vector2 current = EaseEach((*vec2Values)[0], (*vec2Values)[1]);
    (*vec2Values)[2] = current;
    if (progress == 1) current = (*vec2Values)[1];
    soundSource->set_volume(current.x);
    soundSource->set_pitch(current.y);
}

void TweenKit::PrepareOneShot() {
    soundSource = TableOrOwnSource();
    if (soundSource && EndIfSourceGone()) return;
    if (!soundSource) {
        soundSource = get_gameObject()->AddComponent<AudioSource>();
        soundSource->set_playOnAwake(false);
    }
    ScriptRef<OrvexEngine::AudioClip> clip = script_cast<OrvexEngine::AudioClip>(ArgOf(args, Arg::clip()));
    soundSource->set_clip(clip);
    if (HasArg(args, Arg::pitchLevel())) soundSource->set_pitch(ArgFloat(args, Arg::pitchLevel()));
    if (HasArg(args, Arg::volumeLevel())) soundSource->set_volume(ArgFloat(args, Arg::volumeLevel()));
    // A clip at pitch 0 never ends, and one played backward lasts as long as forward.
    float rate = std::fabs(soundSource->get_pitch());
    if (rate == 0) {
        OrvexEngine::Debug::LogWarning("TweenKit: a one-shot at pitch 0 is timed at pitch 1"_s);
        rate = 1;
    }
    duration = clip->get_length() / rate;
}

void TweenKit::StepOneShot() {}

}  // namespace Tween

namespace { namespace ORVEX_FILE_ID {

using namespace Tween;

const TweenKindRow s_SoundRow{&Arg::sound, &Arg::toValue, TweenKindRow::Path::Any,
                              &RunPrepare<&TweenKit::PrepareSound>, &BindStep<"StepSound">};
const TweenKindRow s_OneShotRow{&Arg::oneShot, nullptr, TweenKindRow::Path::Any,
                                &RunPrepare<&TweenKit::PrepareOneShot>, &BindStep<"StepOneShot">};
const TweenKitMembers s_Members{[](TweenKitMembers::Builder& c) {
    using Self = TweenKit;
    c.method(ORVEX_METHOD(Public, StepSound)).method(ORVEX_METHOD(Public, StepOneShot));
}};

}}  // namespace ::ORVEX_FILE_ID
