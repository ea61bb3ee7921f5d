// Where the audio kit sends its mix on this machine, chosen by the player before the audio
// manager starts: no sound, a WAV file or the SDL device, mixed in lock-step with the virtual
// clock when asked: each frame's kit update mixes the ticks of frames the frame stands for (one
// at 60 frames a second, two at 30), so the mix is as long as the ticks the app runs.
#pragma once
#include <string>

#include "Platform/AudioKit/AudioKitTypes.h"

struct AudioOutputSettings {
    int type = AudioKit::kOutputNoSound;
    std::string file;
    bool lockStep = true;
    // The display ticks from the frame being run to the next one; none stands for one.
    int (*ticksPerFrame)() = nullptr;
};

void SetAudioOutputSettings(const AudioOutputSettings& settings);
const AudioOutputSettings& GetAudioOutputSettings();
// "none", "wav:FILE" or "sdl" as the player's command line gives it; false for anything else.
bool ParseAudioOutputSettings(const std::string& text, AudioOutputSettings& settings);
