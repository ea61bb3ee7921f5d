/*
 * Gives scripts control of an engine audio source. Nearly every member passes the object pointer
 * and its arguments straight to an internal call, so the playback state lives in the engine and
 * none is cached here. The short overloads of Play and PlayOneShot fill in a default and call the
 * longer ones. PlayClipOnTemporaryObject is built from these same members: it makes a game object,
 * sets up a source on it, starts it and schedules its destruction.
 */
#include "Managed/OrvexEngine/AudioSource.h"

#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine {

float AudioSource::get_volume() { return ORVEX_ICALL("OrvexEngine.AudioSource::get_volume", float(ScriptObject*))(this); }
void AudioSource::set_volume(float value) {
    ORVEX_ICALL("OrvexEngine.AudioSource::set_volume", void(ScriptObject*, float))(this, value);
}
float AudioSource::get_pitch() { return ORVEX_ICALL("OrvexEngine.AudioSource::get_pitch", float(ScriptObject*))(this); }
void AudioSource::set_pitch(float value) {
    ORVEX_ICALL("OrvexEngine.AudioSource::set_pitch", void(ScriptObject*, float))(this, value);
}
float AudioSource::get_time() { return ORVEX_ICALL("OrvexEngine.AudioSource::get_time", float(ScriptObject*))(this); }
void AudioSource::set_time(float value) {
    ORVEX_ICALL("OrvexEngine.AudioSource::set_time", void(ScriptObject*, float))(this, value);
}
ScriptRef<AudioClip> AudioSource::get_clip() {
    return ScriptRef<AudioClip>::FromObject(
        ORVEX_ICALL("OrvexEngine.AudioSource::get_clip", ScriptObject*(ScriptObject*))(this));
}
void AudioSource::set_clip(const ScriptRef<AudioClip>& value) {
    ORVEX_ICALL("OrvexEngine.AudioSource::set_clip", void(ScriptObject*, ScriptObject*))(this, value.Object());
}
void AudioSource::Play(uint64_t delay) {
    // With the delay counted at 44100 Hz, 22050 means half a second, whatever the clip's own
    // frequency.
    ORVEX_ICALL("OrvexEngine.AudioSource::Play", void(ScriptObject*, uint64_t))(this, delay);
}
void AudioSource::Play() { Play(0); }
void AudioSource::Stop() { ORVEX_ICALL("OrvexEngine.AudioSource::Stop", void(ScriptObject*))(this); }
// Goes through a static function that takes the source as an explicit parameter; that function is
// registered as well, as a private method.
void AudioSource::Pause() { INTERNAL_CALL_Pause(this); }
void AudioSource::INTERNAL_CALL_Pause(const ScriptRef<AudioSource>& self) {
    ORVEX_ICALL("OrvexEngine.AudioSource::INTERNAL_CALL_Pause", void(ScriptObject*))(self.Object());
}
bool AudioSource::get_isPlaying() {
    return ORVEX_ICALL("OrvexEngine.AudioSource::get_isPlaying", bool(ScriptObject*))(this);
}
void AudioSource::PlayOneShot(const ScriptRef<AudioClip>& clip, float volumeScale) {
    ORVEX_ICALL("OrvexEngine.AudioSource::PlayOneShot", void(ScriptObject*, ScriptObject*, float))(
        this, clip.Object(), volumeScale);
}
// A scale of 1 leaves the one-shot's volume unchanged.
void AudioSource::PlayOneShot(const ScriptRef<AudioClip>& clip) { PlayOneShot(clip, 1.0f); }

void AudioSource::PlayClipOnTemporaryObject(const ScriptRef<AudioClip>& clip, Vector3 position, float volume) {
    ScriptRef<GameObject> gameObject = New<GameObject>(ScriptRef<ScriptString>("One shot audio"_s));
    // Placed before anything plays, so the sound starts at the requested position and not where a
    // new object happens to be.
    gameObject->get_transform()->set_position(position);
    // AddComponent takes a runtime type and returns a general component, hence the cast to reach
    // the source's own members.
    ScriptRef<AudioSource> source = script_cast<AudioSource>(gameObject->AddComponent(TypeOfClass<AudioSource>()));
    // Clip and volume are set before Play, so playback begins with the right sound and loudness.
    source->set_clip(clip);
    source->set_volume(volume);
    source->Play();
    // Scaling by the time scale turns the clip's length into game time: 3 seconds at a scale of
    // 0.5 give a delay of 1.5, which takes 3 real seconds to pass at that scale. The scale is read
    // once, so a later change does not alter the delay. The product of two floats is exact in
    // double, leaving one rounding in the conversion below.
    const double lifetime = double(clip->get_length()) * double(Time::get_timeScale());
    // The whole game object is destroyed, which takes the source with it.
    Object::Destroy(gameObject, float(lifetime));
}

void AudioSource::set_loop(bool value) {
    ORVEX_ICALL("OrvexEngine.AudioSource::set_loop", void(ScriptObject*, bool))(this, value);
}
void AudioSource::set_playOnAwake(bool value) {
    ORVEX_ICALL("OrvexEngine.AudioSource::set_playOnAwake", void(ScriptObject*, bool))(this, value);
}
void AudioSource::set_mute(bool value) {
    ORVEX_ICALL("OrvexEngine.AudioSource::set_mute", void(ScriptObject*, bool))(this, value);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::AudioSource, kEngineImage, "OrvexEngine", "AudioSource") {
    using OrvexEngine::AudioClip;
    // The Play and PlayOneShot overloads are told apart by signature. For loop, playOnAwake and
    // mute the getter slot holds kNoAccessor, so scripts can set them but not read them.
    c.property("volume", ORVEX_METHOD(Public, get_volume), ORVEX_METHOD(Public, set_volume))
     .property("pitch", ORVEX_METHOD(Public, get_pitch), ORVEX_METHOD(Public, set_pitch))
     .property("time", ORVEX_METHOD(Public, get_time), ORVEX_METHOD(Public, set_time))
     .property("clip", ORVEX_METHOD(Public, get_clip), ORVEX_METHOD(Public, set_clip))
     .method(ORVEX_OVERLOAD(Public, Play, void(uint64_t)), {"delay"})
     .method(ORVEX_OVERLOAD(Public, Play, void()))
     .method(ORVEX_METHOD(Public, Stop))
     .method(ORVEX_METHOD(Public, Pause))
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_Pause), {"self"})
     .property("isPlaying", ORVEX_METHOD(Public, get_isPlaying), kNoAccessor)
     .method(ORVEX_OVERLOAD(Public, PlayOneShot, void(const ScriptRef<AudioClip>&, float)), {"clip", "volumeScale"})
     .method(ORVEX_OVERLOAD(Public, PlayOneShot, void(const ScriptRef<AudioClip>&)), {"clip"})
     .method(ORVEX_STATIC_METHOD(Public, PlayClipOnTemporaryObject), {"clip", "position", "volume"})
     .property("loop", kNoAccessor, ORVEX_METHOD(Public, set_loop))
     .property("playOnAwake", kNoAccessor, ORVEX_METHOD(Public, set_playOnAwake))
     .property("mute", kNoAccessor, ORVEX_METHOD(Public, set_mute));
}
