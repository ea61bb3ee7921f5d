// Creates a sound from memory the way each load mode does, and plays it for one tick.
#include <cstdlib>

#include "Platform/AudioKit/Clip.h"
#include "Platform/AudioKit/Mixer.h"

namespace { namespace ORVEX_FILE_ID {

// Builds the mixer on the first call and returns that same one afterwards. Output kind and lock
// step are set before Init, and a failed Init aborts, so no caller gets a mixer that did not
// start.
AudioKit::Mixer* SharedMixer() {
    static AudioKit::Mixer* mixer = [] {
        AudioKit::Mixer* m = nullptr;
        AudioKit::Mixer::Create(m);
        m->SetOutput(AudioKit::kOutputNoSound);
        m->SetLockStep(true);
        if (m->Init(4, 0, nullptr) != AudioKit::kOk) std::abort();
        return m;
    }();
    return mixer;
}

constexpr uint32_t kModes[] = {AudioKit::kModeOpenMemory, AudioKit::kModeOpenMemory | AudioKit::kModeCompressedSample,
                               AudioKit::kModeOpenMemory | AudioKit::kModeStream | AudioKit::kModeLoopNormal};
constexpr int kTypes[] = {AudioKit::kTypeUnknown, AudioKit::kTypeWave, AudioKit::kTypeOggVorbis, AudioKit::kTypeMpeg,
                          AudioKit::kTypeModule, AudioKit::kTypeRaw, AudioKit::kTypeImpulseTracker, AudioKit::kTypeAudioQueue};

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    // One byte makes the choices and at least one more is sound data, so the length below is never
    // 0.
    if (size < 2) return 0;
    AudioKit::Mixer* mixer = SharedMixer();
    AudioKit::ClipInfo info;
    info.length = static_cast<unsigned int>(size - 1);
    // A first byte of 0x2D gives type index 3 here, 2 channels from its top three bits and mode
    // index 1 from its low two. Low bits of 3 wrap to mode 0.
    info.suggestedType = kTypes[(data[0] >> 2) % 8];
    info.format = AudioKit::kFormatPcm16;
    info.channels = 1 + (data[0] >> 5);
    info.defaultFrequency = 22050;
    AudioKit::Clip* clip = nullptr;
    if (mixer->CreateClip(reinterpret_cast<const char*>(data + 1), kModes[(data[0] & 3) % 3], &info, clip) != AudioKit::kOk) {
        if (clip) std::abort();   // a refusal leaves nothing behind
        return 0;
    }
    AudioKit::Voice voice;
    // A refused Play only skips the tick; the clip is released either way.
    if (mixer->Play(clip, false, voice) == AudioKit::kOk) mixer->Update();
    clip->Release();
    return 0;
}
