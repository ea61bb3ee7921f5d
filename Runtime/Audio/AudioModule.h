// The audio module: what the player loop, the player's pause and shutdown, the level loader and
// script behaviours reach through the core's audio slot, and the module's start-up, which
// registers the audio classes and puts the module in the slot.
#pragma once
#include <string>

#include "Runtime/Core/Settings/IAudio.h"

class AudioClip;
class WWW;

// Video textures sit above this module (they need the shell's capture layer): their library
// installs these calls when it loads, and the module's video entries forward to them.
struct VideoTextureCalls {
    void (*stop)() = nullptr;
    void (*update)() = nullptr;
    void (*pause)() = nullptr;
};
void SetVideoTextureCalls(const VideoTextureCalls& calls);

class AudioModule final : public IAudio {
public:
    void SetPaused(bool paused) override;
    void FixedUpdate() override;
    void Update() override;
    void StopVideoTextures() override;
    void UpdateVideoTextures() override;
    void PauseVideoTextures() override;
    AudioFilterUnit* CreateCustomFilter(Behaviour& behaviour) override;
    AudioKit::Effect* GetFilterDSP(AudioFilterUnit& unit) override;
    void SetBypass(AudioKit::Effect& dsp, bool bypass) override;
    void ReleaseCustomFilter(AudioFilterUnit* unit) override;

    // A clip fed by a download; null (and the half-made clip destroyed) when it cannot play.
    AudioClip* CreateClipFromDownload(WWW* download, bool is3D, bool playWhileLoading, int type);
    // A clip kept compressed in memory from Ogg Vorbis bytes, named after the last path
    // component of `name`; null (and the half-made clip destroyed) on failure.
    AudioClip* CreateClipFromMemory(const uint8_t* data, size_t size, const std::string& name);
    // Whether a download with this extension can become a clip.
    bool IsFormatSupportedByExtension(const std::string& extension);
    void ManagerFinishLoad(int mode);
};

// Puts the module's start-up into the engine's start-up list (once); the player does this at
// program entry, so that only an engine that plays sound has the module.
void RegisterAudioModule();
// Installs the module in the core's audio slot; a second call changes nothing.
void InitializeAudioModule();
void CleanupAudioModule();
