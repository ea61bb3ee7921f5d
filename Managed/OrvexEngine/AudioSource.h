// The managed audio source: volume, pitch, position, clip, playback and one-shots, and a clip
// played once at a position on a temporary game object.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Behaviour.h"

namespace OrvexEngine {

class AudioClip;
struct Vector3;

class AudioSource final : public Behaviour {
    ORVEX_SCRIPT_CLASS(AudioSource);
public:
    float get_volume();
    void set_volume(float value);
    float get_pitch();
    void set_pitch(float value);
    float get_time();
    void set_time(float value);
    ScriptRef<AudioClip> get_clip();
    void set_clip(const ScriptRef<AudioClip>& value);
    // The delay counts samples at 44100 Hz.
    void Play(uint64_t delay);
    void Play();
    void Stop();
    void Pause();
    bool get_isPlaying();
    void PlayOneShot(const ScriptRef<AudioClip>& clip, float volumeScale);
    void PlayOneShot(const ScriptRef<AudioClip>& clip);
    // The object goes once the clip has played at the current time scale.
    static void PlayClipOnTemporaryObject(const ScriptRef<AudioClip>& clip, Vector3 position, float volume);
    void set_loop(bool value);
    void set_playOnAwake(bool value);
    void set_mute(bool value);

private:
    static void INTERNAL_CALL_Pause(const ScriptRef<AudioSource>& self);
};

}  // namespace OrvexEngine
