/*
 * Fades an audio source between two levels. Apply blends them and passes the result to the volume
 * setter, which also switches the source on or off. Getter, setter and Begin share one cached
 * lookup, so a new tween starts from the source's present volume.
 */
#include "Managed/UIToolkit/TweenVolume.h"

#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void TweenVolume::ctor() {
    UITweener::ctor();
    from = 0.0f;
    to = 1.0f;
}

// Without any source it says so once and stops.
ScriptRef<OrvexEngine::AudioSource> TweenVolume::get_audioSource() {
    // A cached source that has been destroyed fails this test and is searched for again, on this
    // object first and then below it.
    if (IsAlive(mSource)) return mSource;
    mSource = get_audio();
    if (!IsAlive(mSource)) mSource = GetComponentInChildren<OrvexEngine::AudioSource>();
    if (!IsAlive(mSource)) {
        OrvexEngine::Debug::LogError(ScriptString::FromUtf8("TweenVolume needs an AudioSource to work with"), ScriptRef<OrvexEngine::Object>(this));
        set_enabled(false);
    }
    return mSource;
}

float TweenVolume::get_volume() {
    ScriptRef<OrvexEngine::AudioSource> source = get_audioSource();
    // A missing source reads as silence, so Begin then starts from 0.
    return IsAlive(source) ? source->get_volume() : 0.0f;
}

void TweenVolume::set_volume(float value) {
    ScriptRef<OrvexEngine::AudioSource> source = get_audioSource();
    if (!IsAlive(source)) return;
    source->set_volume(value);
    // Exactly 0.01 already counts as silent; 0.02 switches the source back on.
    source->set_enabled(value > 0.01f);
}

// From 0.2 to 1.0, a value of 0.25 gives 0.2 * 0.75 + 1.0 * 0.25 = 0.4.
void TweenVolume::Apply(float value, bool) { set_volume(from * (1.0f - value) + to * value); }

ScriptRef<TweenVolume> TweenVolume::Begin(const ScriptRef<OrvexEngine::GameObject>& go, float duration, float targetVolume) {
    ScriptRef<TweenVolume> comp = UITweener::Begin<TweenVolume>(go, duration);
    comp->from = comp->get_volume();
    comp->to = targetVolume;
    // Comes last because Apply needs both ends in place.
    comp->JumpToEndWhenInstant();
    return comp;
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::TweenVolume, UIToolkit::kUIToolkitImage, "", "TweenVolume") {
    c.field(ORVEX_FIELD(Public, from)).field(ORVEX_FIELD(Public, to)).field(ORVEX_FIELD(Private, mSource))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, get_audioSource))
     .method(ORVEX_METHOD(Public, get_volume)).method(ORVEX_METHOD(Public, set_volume), {"value"})
     .method(ORVEX_METHOD(Public, Apply), {"value", "isFinished"})
     .method(ORVEX_STATIC_METHOD(Public, Begin), {"go", "duration", "targetVolume"});
}
