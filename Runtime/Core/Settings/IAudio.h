// What the core asks of the audio module through its slot (GetAudioModule): pausing, the fixed
// and frame updates, the video textures it owns and the audio filters of script behaviours. The
// module implements it.
#pragma once

// What the audio module makes for a script behaviour's OnAudioFilterRead; the module frees it.
class AudioFilterUnit {
public:
    virtual ~AudioFilterUnit() = default;
};
class Behaviour;
namespace AudioKit { class Effect; }

class IAudio {
public:
    virtual ~IAudio() = default;

    virtual void SetPaused(bool paused) = 0;
    // Audio sources, listeners and reverb zones.
    virtual void FixedUpdate() = 0;
    // The same objects, then the audio kit's own update.
    virtual void Update() = 0;
    virtual void StopVideoTextures() = 0;
    virtual void UpdateVideoTextures() = 0;
    virtual void PauseVideoTextures() = 0;
    // A unit that runs the behaviour's OnAudioFilterRead; its effect in the audio kit; bypassing
    // that effect; releasing the unit.
    virtual AudioFilterUnit* CreateCustomFilter(Behaviour& behaviour) = 0;
    virtual AudioKit::Effect* GetFilterDSP(AudioFilterUnit& unit) = 0;
    virtual void SetBypass(AudioKit::Effect& dsp, bool bypass) = 0;
    virtual void ReleaseCustomFilter(AudioFilterUnit* unit) = 0;
};
