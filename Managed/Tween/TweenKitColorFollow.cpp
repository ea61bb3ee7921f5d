// The colour and sound follow helpers: one critically damped step toward a target per call.
#include "Managed/Tween/TweenKit.h"

#include <cmath>

#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Tween/ColorHolder.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenArgs.h"
#include "Managed/Tween/TweenKindTable.h"
#include "Managed/Tween/TweenKitDefaults.h"

namespace Tween {

using OrvexEngine::Color;
using OrvexEngine::GameObject;
using OrvexEngine::Mathf;

// Takes one step per call: the colour is read from the object, damped toward the goal and written
// back. Nothing else is remembered between calls, so a caller has to repeat the call, and each one
// starts from the colour the last one left.
void TweenKit::TintFollow(const ScriptRef<GameObject>& target, const ScriptRef<System::Hashtable>& table) {
    CleanArgs(table);
    // A missing includeChildren counts as true; only an entry holding false keeps the step to this
    // object. Every child is handed the same table and makes this test again, so the step runs
    // down the whole hierarchy, children before their parent.
    if (!HasArg(table, Arg::includeChildren()) || ArgBool(table, Arg::includeChildren())) {
        ScriptRef<OrvexEngine::Transform> transform = target->get_transform();
        for (int32_t i = 0; i < transform->get_childCount(); ++i) TintFollow(transform->GetChild(i)->get_gameObject(), table);
    }
    const float smoothTime = FollowSmoothTime(table);
    const Color current = ReadMainColor(FindColorHolder(target));
    const Color goal = TintTarget(table, current);
    // The four channels are damped apart from one another but with one smoothing time, alpha
    // included, which is how FadeFollow can do its work through this method.
    const Color next(DampedStep(current.r, goal.r, smoothTime), DampedStep(current.g, goal.g, smoothTime),
                     DampedStep(current.b, goal.b, smoothTime), DampedStep(current.a, goal.a, smoothTime));
    WriteMainColor(FindColorHolder(target), next);
}

void TweenKit::TintFollow(const ScriptRef<GameObject>& target, Color tint, float duration) {
    // The fresh table holds no includeChildren entry, so this form reaches the children as well.
    TintFollow(target, ArgsFromPairs(PairList({Arg::tint(), Box(tint), Arg::duration(), Box(duration)})));
}

void TweenKit::FadeFollow(const ScriptRef<GameObject>& target, const ScriptRef<System::Hashtable>& table) {
    // A fade without an opacity has nothing to fade to.
    if (!HasArg(table, Arg::opacity())) {
        OrvexEngine::Debug::LogError("TweenKit: a fade follow needs an opacity"_s);
        return;
    }
    // TintFollow does the stepping, so the opacity is handed over under alphaLevel in the same
    // table, and the children get it through the recursion there.
    SetArg(table, Arg::alphaLevel(), ArgOf(table, Arg::opacity()));
    TintFollow(target, table);
}

void TweenKit::FadeFollow(const ScriptRef<GameObject>& target, float opacity, float duration) {
    FadeFollow(target, ArgsFromPairs(PairList({Arg::opacity(), Box(opacity), Arg::duration(), Box(duration)})));
}

// Steps volume and pitch together on one audio source. A source given in the table is used before
// the target's own component, and a table entry that turns out dead ends the call instead of
// falling back to that component.
void TweenKit::SoundFollow(const ScriptRef<GameObject>& target, const ScriptRef<System::Hashtable>& table) {
    CleanArgs(table);
    const float smoothTime = FollowSmoothTime(table);
    ScriptRef<OrvexEngine::AudioSource> source;
    if (HasArg(table, Arg::soundSource())) {
        source = script_cast<OrvexEngine::AudioSource>(ArgOf(table, Arg::soundSource()));
        // The caller passes its table every frame: a source destroyed under it is no source.
        if (!OrvexEngine::Object::op_Implicit(source)) {
            OrvexEngine::Debug::LogError("TweenKit: the audio source of a sound follow is destroyed or null"_s);
            return;
        }
    } else {
        // Reached only when the table names no source; the target must then carry one itself.
        source = target->GetComponent<OrvexEngine::AudioSource>();
        if (!OrvexEngine::Object::op_Implicit(source)) {
            OrvexEngine::Debug::LogError("TweenKit: a sound follow needs an audio source"_s);
            return;
        }
    }
    const float volume = source->get_volume(), pitch = source->get_pitch();
    // A level the table leaves out takes the present value as its goal, so a table with only
    // volumeLevel leaves the pitch where it is.
    const float goalVolume = HasArg(table, Arg::volumeLevel()) ? ArgFloat(table, Arg::volumeLevel()) : volume;
    const float goalPitch = HasArg(table, Arg::pitchLevel()) ? ArgFloat(table, Arg::pitchLevel()) : pitch;
    // Both present values were read above before either is written, so the two steps do not depend
    // on their order.
    source->set_volume(DampedAngleStep(volume, goalVolume, smoothTime));
    source->set_pitch(DampedAngleStep(pitch, goalPitch, smoothTime));
}

void TweenKit::SoundFollow(const ScriptRef<GameObject>& target, float volume, float pitch, float duration) {
    // Both levels are in the table here, so this form moves volume and pitch alike, on the source
    // the target carries.
    SoundFollow(target, ArgsFromPairs(PairList({Arg::volumeLevel(), Box(volume), Arg::pitchLevel(), Box(pitch),
                                    Arg::duration(), Box(duration)})));
}

// Turns the duration argument into a smoothing time, which is only a small part of it: with
// followFraction at its initial 0.05, a duration of 2 gives 0.1. Without a duration the ready-made
// followTime is used, initially 0.05, the same as for a duration of 1.
float TweenKit::FollowSmoothTime(const ScriptRef<System::Hashtable>& table) {
    // Both branches below read static defaults, which hold their values only once this has run.
    Defaults::EnsureStaticFields();
    return HasArg(table, Arg::duration()) ? ArgFloat(table, Arg::duration()) * Defaults::followFraction
                                              : Defaults::followTime;
}

// A smoothing time of no number, from a duration of no number, smooths as one of 0 and reaches the
// target at once, as a tween of no length does: the step would write no number into the object,
// and every later step would start from it.
float TweenKit::DampedStep(float current, float target, float smoothTime) {
    // The velocity starts at 0 and is dropped after the call, so no speed carries over from one
    // step to the next.
    float velocity = 0;
    return Mathf::SmoothDamp(current, target, velocity, std::isnan(smoothTime) ? 0.0f : smoothTime);
}

// The angle counterpart of DampedStep, with the same zero starting velocity and the same treatment
// of a smoothing time that is no number.
float TweenKit::DampedAngleStep(float current, float target, float smoothTime) {
    float velocity = 0;
    return Mathf::SmoothDampAngle(current, target, velocity, std::isnan(smoothTime) ? 0.0f : smoothTime);
}

}  // namespace Tween

namespace { namespace ORVEX_FILE_ID {

// TintFollow, FadeFollow and SoundFollow each have two forms, so every entry spells out its
// signature to pick one. The smoothing helpers are not entered here.
const Tween::TweenKitMembers s_Members{[](Tween::TweenKitMembers::Builder& c) {
    using Self = Tween::TweenKit;
    using Target = const Self::GameObjectRef&;
    using Table = const Self::Args&;
    c.method(ORVEX_STATIC_OVERLOAD(Public, TintFollow, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TintFollow, void(Target, OrvexEngine::Color, float)), {"target", "tint", "duration"})
     .method(ORVEX_STATIC_OVERLOAD(Public, FadeFollow, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, FadeFollow, void(Target, float, float)), {"target", "opacity", "duration"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SoundFollow, void(Target, Table)), {"target", "table"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SoundFollow, void(Target, float, float, float)), {"target", "volume", "pitch", "duration"});
}};

}}  // namespace ::ORVEX_FILE_ID
