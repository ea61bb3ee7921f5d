// What the core asks of the audio module through its slot (GetAudioModule): pausing, the fixed
// and frame updates, and the video textures it owns. The module implements it.
#pragma once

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
};
