// Reads arbitrary bytes into an audio clip with the binary read transfer (the first byte picks
// 2-D or 3-D), then uses it as loading, sources and scripts do: finishing the load (the kit
// opens the data), a channel played for one tick, script data reads and writes, and writing it
// out again.
#include <cstdlib>
#include <vector>

#include "Platform/AudioKit/AudioKitTypes.h"
#include "Platform/AudioKit/Voice.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Tests/Fuzz/AudioFuzzSupport.h"
#include "Tests/Fuzz/ObjectReadFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

// Frames of script data read and written per input.
constexpr unsigned int kScriptFrames = 64;

void WriteOut(AudioClip& clip) {
    dynamic_array<uint8_t> bytes(kMemSerialization);
    MemoryCacheWriter writer(bytes);
    BinaryWriteTransfer transfer;
    transfer.GetCursor().Init(writer);
    clip.VirtualRedirectTransfer(transfer);
    transfer.GetCursor().FinishWriting();
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    OrvexFuzz::StartObjectModel();
    AudioManager& audio = OrvexFuzz::StartSilentAudio();
    if (size == 0) return 0;
    OrvexTest::LogCapture log;
    AudioClip* clip = AudioClip::CreateAtRuntime();
    OrvexFuzz::InputReadTransfer input(data, size);
    clip->VirtualRedirectTransfer(input.Get());
    if (!input.EndedInside()) std::abort();
    clip->CheckConsistency();
    clip->FinishLoad(kAwakeFromRead);
    clip->SetIs3D((data[0] & 1) != 0);
    if (clip->GetSound() != nullptr) {
        std::vector<float> samples(size_t(kScriptFrames) * unsigned(std::max(1, clip->GetChannelCount())), 0.25f);
        if (!clip->IsStreamed()) {
            clip->GetData(samples.data(), kScriptFrames, clip->GetSampleCount() / 2);
            clip->SetData(samples.data(), kScriptFrames, 0);
        }
        AudioKit::Voice channel = clip->CreateChannel(nullptr);
        channel.SetPaused(false);
        audio.UpdateAudio();
        channel.Stop();
    }
    WriteOut(*clip);
    Object::DestroySingleObject(clip);
    return 0;
}
