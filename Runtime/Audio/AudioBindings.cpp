// The audio internal calls of the managed AudioClip, AudioListener and AudioSource.
#include <cmath>

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

// Both helpers dereference the result unchecked, so they rely on the conversion raising a script
// exception rather than handing back null.
AudioClip& Clip(ScriptObject* self) { return *ScriptingObjectToObjectOrThrow<AudioClip>(self); }
AudioSource& Source(ScriptObject* self) { return *ScriptingObjectToObjectOrThrow<AudioSource>(self); }

// Frames a float array holds for the clip.
unsigned int ArrayFrames(AudioClip& clip, ScriptArray* data, const char* what) {
    // The null check has to come before GetLength, which reads through the array.
    if (data == nullptr) RaiseNullException("AudioClip.%s failed; data is null", what);
    // A channel count of 0 is taken as 1 so the division below stays defined. The division drops
    // an incomplete last frame: 7 floats for a stereo clip give 3 frames.
    const int channels = clip.GetChannelCount() > 0 ? clip.GetChannelCount() : 1;
    return static_cast<unsigned int>(data->GetLength()) / static_cast<unsigned int>(channels);
}

}}  // namespace ::ORVEX_FILE_ID

// ---- AudioClip --------------------------------------------------------------------------------

ORVEX_INTERNAL_CALL("OrvexEngine.AudioClip::get_length", float, (ScriptObject* self)) {
    // Seconds, and 0 while the clip holds no kit sound.
    return ORVEX_FILE_ID::Clip(self).GetLength();
}
ORVEX_INTERNAL_CALL("OrvexEngine.AudioClip::get_samples", int32_t, (ScriptObject* self)) {
    // Counts frames, not single values: an array for the whole clip needs this number times the
    // channel count.
    return int32_t(ORVEX_FILE_ID::Clip(self).GetSampleCount());
}
ORVEX_INTERNAL_CALL("OrvexEngine.AudioClip::get_channels", int32_t, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Clip(self).GetChannelCount();
}
ORVEX_INTERNAL_CALL("OrvexEngine.AudioClip::get_frequency", int32_t, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Clip(self).GetFrequency();
}
ORVEX_INTERNAL_CALL("OrvexEngine.AudioClip::get_isReadyToPlay", bool, (ScriptObject* self)) {
    // More than a getter: for a clip made from a download this call may itself open the sound, so
    // polling it is what makes such a clip playable.
    return ORVEX_FILE_ID::Clip(self).IsReadyToPlay();
}
ORVEX_INTERNAL_CALL("OrvexEngine.AudioClip::GetData", void, (ScriptObject* self, ScriptArray* data, int32_t offsetSamples)) {
    AudioClip& clip = ORVEX_FILE_ID::Clip(self);
    // An offset outside the clip is the kit's to refuse: a clip without a sound reads nothing.
    const unsigned int frames = ORVEX_FILE_ID::ArrayFrames(clip, data, "GetData");
    // A negative offset becomes a very large unsigned one here. LockOffset then holds the byte
    // offset at the top of the 32-bit range, so it does not wrap round to a place inside the clip.
    clip.GetData(reinterpret_cast<float*>(data->Data()), frames, unsigned(offsetSamples));
}
ORVEX_INTERNAL_CALL("OrvexEngine.AudioClip::SetData", void, (ScriptObject* self, ScriptArray* data, int32_t offsetSamples)) {
    AudioClip& clip = ORVEX_FILE_ID::Clip(self);
    const unsigned int frames = ORVEX_FILE_ID::ArrayFrames(clip, data, "SetData");
    // The sign is tested before the cast, since -1 would turn into 4294967295. A clip without a
    // sound has a sample count of 0, so each offset is refused for it, 0 included.
    if (offsetSamples < 0 || static_cast<unsigned int>(offsetSamples) >= clip.GetSampleCount())
        RaiseArgumentException("AudioClip.SetData failed; invalid offsetSamples");
    // Only an empty array is refused; one too long for the clip is shortened with a warning in
    // AudioClip::SetData.
    if (data->GetLength() == 0) RaiseArgumentException("AudioClip.SetData failed; invalid data");
    clip.SetData(reinterpret_cast<const float*>(data->Data()), frames, unsigned(offsetSamples));
}
ORVEX_INTERNAL_CALL("OrvexEngine.AudioClip::Construct_Internal", ScriptObject*, ()) {
    // The new clip has an instance ID but no sound yet; Init_Internal gives it its length, format
    // and sound.
    return ObjectToScriptingObject(AudioClip::CreateAtRuntime());
}
ORVEX_INTERNAL_CALL("OrvexEngine.AudioClip::Init_Internal", void,
                    (ScriptObject* self, ScriptString* name, int32_t lengthSamples, int32_t channels, int32_t frequency,
                     bool is3D, bool stream)) {
    // A negative length becomes 0 before the cast, which would otherwise make it a huge unsigned
    // length. The temporary string lives until the call returns, so its c_str may be passed on.
    ORVEX_FILE_ID::Clip(self).InitScriptClip(ScriptingStringToCpp(name).c_str(), unsigned(std::max(lengthSamples, 0)),
                                             channels, frequency, is3D, stream);
}

// ---- AudioListener ----------------------------------------------------------------------------

ORVEX_INTERNAL_CALL("OrvexEngine.AudioListener::get_volume", float, ()) {
    AudioManager* manager = GetAudioManagerPtr();
    // Without an audio manager the listener reads as full volume, and the setter below drops its
    // value.
    return manager != nullptr ? manager->GetListenerVolume() : 1.0f;
}
ORVEX_INTERNAL_CALL("OrvexEngine.AudioListener::set_volume", void, (float volume)) {
    if (AudioManager* manager = GetAudioManagerPtr()) manager->SetListenerVolume(volume);
}

// ---- AudioSource ------------------------------------------------------------------------------

ORVEX_INTERNAL_CALL("OrvexEngine.AudioSource::get_volume", float, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Source(self).GetVolume();
}
ORVEX_INTERNAL_CALL("OrvexEngine.AudioSource::set_volume", void, (ScriptObject* self, float volume)) {
    ORVEX_FILE_ID::Source(self).SetVolume(volume);
}
ORVEX_INTERNAL_CALL("OrvexEngine.AudioSource::get_pitch", float, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Source(self).GetPitch();
}
ORVEX_INTERNAL_CALL("OrvexEngine.AudioSource::set_pitch", void, (ScriptObject* self, float pitch)) {
    AudioSource& source = ORVEX_FILE_ID::Source(self);
    // Neither infinity nor NaN reaches the source: the script gets a warning tied to the source's
    // instance ID, and the pitch set before stays in force.
    if (std::isinf(pitch)) {
        WarningStringObject("Attempt to set pitch to infinite value from script ignored!", source.GetInstanceID());
    } else if (std::isnan(pitch)) {
        WarningStringObject("Attempt to set pitch to NaN value from script ignored!", source.GetInstanceID());
    } else {
        source.SetPitch(pitch);
    }
}
ORVEX_INTERNAL_CALL("OrvexEngine.AudioSource::get_time", float, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Source(self).GetTime();
}
ORVEX_INTERNAL_CALL("OrvexEngine.AudioSource::set_time", void, (ScriptObject* self, float seconds)) {
    ORVEX_FILE_ID::Source(self).SetTime(seconds);
}
ORVEX_INTERNAL_CALL("OrvexEngine.AudioSource::get_clip", ScriptObject*, (ScriptObject* self)) {
    return ObjectToScriptingObject(ORVEX_FILE_ID::Source(self).GetClip());
}
ORVEX_INTERNAL_CALL("OrvexEngine.AudioSource::set_clip", void, (ScriptObject* self, ScriptObject* clip)) {
    // Unlike the source itself, the clip goes through the conversion that does not throw, so its
    // result is handed on as it is.
    ORVEX_FILE_ID::Source(self).SetClip(ScriptingObjectToObject<AudioClip>(clip));
}
ORVEX_INTERNAL_CALL("OrvexEngine.AudioSource::Play", void, (ScriptObject* self, uint64_t delay)) {
    AudioSource& source = ORVEX_FILE_ID::Source(self);
    if (delay != 0)
        WarningStringObject("Delayed playback via the optional argument of Play is deprecated. Use PlayDelayed instead!",
                            source.GetInstanceID());
    // The delay counts samples at a fixed 44100 per second, whatever the clip's own frequency, and
    // is passed on as negative seconds: 22050 becomes -0.5. With no delay the argument is zero.
    source.Play(-double(delay) / 44100.0);
}
ORVEX_INTERNAL_CALL("OrvexEngine.AudioSource::Stop", void, (ScriptObject* self)) { ORVEX_FILE_ID::Source(self).Stop(true); }
ORVEX_INTERNAL_CALL("OrvexEngine.AudioSource::INTERNAL_CALL_Pause", void, (ScriptObject* self)) {
    ORVEX_FILE_ID::Source(self).Pause();
}
ORVEX_INTERNAL_CALL("OrvexEngine.AudioSource::get_isPlaying", bool, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Source(self).IsPlaying();
}
ORVEX_INTERNAL_CALL("OrvexEngine.AudioSource::PlayOneShot", void, (ScriptObject* self, ScriptObject* clip, float volumeScale)) {
    AudioSource& source = ORVEX_FILE_ID::Source(self);
    // When the conversion yields no clip the call does nothing and raises no error; only a bad
    // source throws.
    if (AudioClip* audioClip = ScriptingObjectToObject<AudioClip>(clip)) source.PlayOneShot(*audioClip, volumeScale);
}
ORVEX_INTERNAL_CALL("OrvexEngine.AudioSource::set_loop", void, (ScriptObject* self, bool loop)) {
    ORVEX_FILE_ID::Source(self).SetLoop(loop);
}
ORVEX_INTERNAL_CALL("OrvexEngine.AudioSource::set_playOnAwake", void, (ScriptObject* self, bool play)) {
    ORVEX_FILE_ID::Source(self).SetPlayOnAwake(play);
}
ORVEX_INTERNAL_CALL("OrvexEngine.AudioSource::set_mute", void, (ScriptObject* self, bool mute)) {
    ORVEX_FILE_ID::Source(self).SetMute(mute);
}
