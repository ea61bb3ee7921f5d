// Where the audio kit sends its mix on this machine, chosen by the player before the audio
// manager starts: no sound, a WAV file or the SDL device, mixed in lock-step with the virtual
// clock when asked (one tick of frames per kit update).
#pragma once
#include <string>

#include "Platform/AudioKit/AudioKitTypes.h"

struct AudioOutputSettings {
    int type = AudioKit::kOutputNoSound;
    std::string file;
    bool lockStep = true;
};

void SetAudioOutputSettings(const AudioOutputSettings& settings);
const AudioOutputSettings& GetAudioOutputSettings();
// "none", "wav:FILE" or "sdl" as the player's command line gives it; false for anything else.
bool ParseAudioOutputSettings(const std::string& text, AudioOutputSettings& settings);
