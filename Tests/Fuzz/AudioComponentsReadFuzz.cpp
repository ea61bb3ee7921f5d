// Reads arbitrary bytes into an audio source, listener, reverb zone or filter on a game object
// with the binary read transfer, finishes loading as the loader does, then plays through it for
// a few ticks as a scene would: a source with a clip, a listener, the object moved near and far.
// The first byte picks the class and whether the object also carries a source (else a filter
// sits beside a listener of its own).
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Platform/AudioKit/AudioKitTypes.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Core/Objects/Behaviour.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Serialize/TransferFlags.h"
#include "Tests/Fuzz/AudioFuzzSupport.h"
#include "Tests/Fuzz/ObjectReadFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kClasses[] = {"AudioSource",          "AudioListener",       "AudioReverbZone",
                                "AudioLowPassFilter",   "AudioHighPassFilter", "AudioEchoFilter",
                                "AudioChorusFilter",    "AudioDistortionFilter", "AudioReverbFilter"};
constexpr int kClassCount = int(sizeof(kClasses) / sizeof(kClasses[0]));

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

// A mono 16-bit 44100 Hz wave of a square tone, one fifth of a second long.
std::vector<uint8_t> SquareWave() {
    constexpr uint32_t kFrames = 8820;
    std::vector<uint8_t> out;
    out.reserve(44 + kFrames * 2);
    const auto tag = [&](const char* text) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(text[i]));
    };
    tag("RIFF");
    PutU32(out, 36 + kFrames * 2);
    tag("WAVE");
    tag("fmt ");
    PutU32(out, 16);
    PutU32(out, 1 | (1u << 16));
    PutU32(out, 44100);
    PutU32(out, 44100 * 2);
    PutU32(out, 2 | (16u << 16));
    tag("data");
    PutU32(out, kFrames * 2);
    for (uint32_t i = 0; i < kFrames; ++i) {
        const int16_t sample = (i / 50) % 2 ? 8000 : -8000;
        out.push_back(uint8_t(sample));
        out.push_back(uint8_t(uint16_t(sample) >> 8));
    }
    return out;
}

struct Audio {
    AudioManager* manager = nullptr;
    AudioClip* clip = nullptr;
    GameObject* listener = nullptr;
};

Audio& StartAudio() {
    static Audio audio = [] {
        Audio made;
        made.manager = &OrvexFuzz::StartSilentAudio();
        made.clip = AudioClip::CreateAtRuntime();
        made.clip->SetAudioData(AudioKit::kTypeWave, 0, 0, true, SquareWave());
        if (!made.clip->LoadSound()) std::abort();
        made.listener = CreateGameObject("Listener", "Transform", "AudioListener", nullptr);
        return made;
    }();
    return audio;
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    OrvexFuzz::StartObjectModel();
    Audio& audio = StartAudio();
    if (size == 0) return 0;
    OrvexTest::LogCapture log;
    const char* className = kClasses[(data[0] & 15) % kClassCount];
    GameObject* owner = CreateGameObject("Owner", "Transform", nullptr);
    std::string error;
    // A filter needs a source or a listener before it; the other classes may have a source.
    const bool isFilter = std::strstr(className, "Filter") != nullptr;
    const char* companion = (data[0] & 16) != 0 ? "AudioSource" : isFilter ? "AudioListener" : nullptr;
    if (std::strcmp(className, "AudioSource") == 0) companion = nullptr;
    if (companion != nullptr && AddComponentByName(*owner, companion, &error) == nullptr) std::abort();
    Component* target = AddComponentByName(*owner, className, &error);
    if (target == nullptr) std::abort();

    OrvexFuzz::InputReadTransfer input(data, size);
    input.Get().SetFlags(TransferSkipOwnerReference);
    target->VirtualRedirectTransfer(input.Get());
    if (!input.EndedInside()) std::abort();
    target->CheckConsistency();
    target->FinishLoad(kAwakeFromRead);

    if (auto* source = static_cast<AudioSource*>(owner->QueryComponentDerived(kClassAudioSource))) {
        for (float distance : {0.0f, 0.5f, 1.0f, 10.0f, 1000.0f, 1e30f}) source->ComputeRolloffGain(distance);
        source->SetClip(audio.clip);
        source->Play();
        source->PlayOneShot(*audio.clip, 0.5f);
    }
    Transform& transform = *owner->GetTransformPtr();
    for (float x : {0.0f, 3.0f, 40.0f, 700.0f}) {
        transform.SetPosition(Vector3f(x, 1.0f, 0.0f));
        // The frame and fixed hooks, as the behaviour managers run them.
        for (int i = 0; i < owner->GetComponentCount(); ++i) {
            Component& component = owner->GetComponentAtIndex(i);
            if (!component.IsDerivedFrom(kClassBehaviour)) continue;
            static_cast<Behaviour&>(component).Update();
            static_cast<Behaviour&>(component).FixedUpdate();
        }
        audio.manager->UpdateAudio();
    }
    DestroyObjectHighLevel(owner, true);
    audio.manager->UpdateAudio();
    return 0;
}
