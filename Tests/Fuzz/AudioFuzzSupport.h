// Shared by the fuzz entries that play audio: the audio manager in its slot, started once per
// process over the kit's lock-step output that makes no sound.
#pragma once
#include <cstdlib>

#include "Platform/AudioKit/AudioKitTypes.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioOutput.h"
#include "Runtime/Core/Objects/GameManager.h"

namespace OrvexFuzz {

inline AudioManager& StartSilentAudio() {
    static AudioManager* manager = [] {
        AudioOutputSettings output;
        output.type = AudioKit::kOutputNoSound;
        output.lockStep = true;
        SetAudioOutputSettings(output);
        auto* audio = static_cast<AudioManager*>(Object::Produce(kClassAudioManager, 0, kMemManager, kCreateDefault));
        SetManagerPtrInContext(kAudioManagerIndex, audio);
        audio->Reset();
        audio->FinishLoad(kAwakeFromCode);
        if (audio->GetKitSystem() == nullptr) std::abort();
        return audio;
    }();
    return *manager;
}

}  // namespace OrvexFuzz
