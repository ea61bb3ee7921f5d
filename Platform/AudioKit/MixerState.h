// The mixer's inner state, shared by the kit's own files only.
#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "Platform/AudioKit/AudioKitTypes.h"
#include "Platform/AudioKit/EffectProcessors.h"
#include "Platform/AudioKit/KitLock.h"
#include "Platform/AudioKit/StreamWorker.h"
#include "Platform/AudioKit/WaveWriter.h"
#include "Runtime/Core/Platform/Semaphore.h"
#include "Runtime/Core/Platform/Thread.h"

namespace AudioKit {

class Bus;
class Clip;
class Decoder;
class Effect;
class SpaceReverb;

constexpr int kMixChannels = 2;
constexpr int kMaxSourceChannels = 8;
constexpr int kChunkFrames = 256;

struct VoiceSlot {
    uint32_t generation = 1;
    bool live = false;
    Clip* clip = nullptr;
    Effect* effect = nullptr;
    std::unique_ptr<Decoder> ownDecoder;   // a compressed sample's decoder of this voice
    Decoder* decoder = nullptr;            // own or the clip's stream; null for samples
    const uint8_t* pcm = nullptr;          // a sample's frames, when there is no decoder
    int channels = 0;
    int format = kFormatNone;
    uint64_t length = 0;                   // frames, 0 unknown

    // Reading: frames come from the source in chunks and are resampled linearly.
    std::vector<float> chunk;
    uint32_t chunkPosition = 0, chunkCount = 0;
    uint64_t readFrame = 0;                // source frame of the next chunk
    float current[kMaxSourceChannels] = {}, next[kMaxSourceChannels] = {};
    uint64_t currentFrame = 0, nextFrame = 0;
    bool currentPastEnd = false, nextPastEnd = false;
    bool starved = false;                  // the source is waiting for data that has not arrived
    bool reading = false;                  // a call into the decoder runs; an end waits for it
    uint64_t mixedBlock = 0;               // the last block that mixed the voice
    double fraction = 0;

    uint32_t mode = 0;
    float volume = 1, frequency = 44100, pan = 0;
    bool mute = false, paused = false;
    int priority = 128;
    Vector position, velocity, coneOrientation{0, 0, 1};
    float minDistance = 1, maxDistance = 10000, dopplerLevel = 1;
    float coneInside = 360, coneOutside = 360, coneOutsideVolume = 1;
    float panLevel = 1, spread = 0;
    Bus* bus = nullptr;
    void* userData = nullptr;
    uint64_t startClock = 0;
    VoiceReverbSend reverbSend;
};

// Moves the voice's reading on by one source frame.
void AdvanceVoice(VoiceSlot& slot);

struct Listener {
    Vector position, velocity, forward{0, 0, 1}, up{0, 1, 0};
};

struct MixerState {
    Mixer* owner = nullptr;
    mutable KitLock lock;

    // Settings, fixed at Init.
    int outputType = kOutputAuto;
    int activeOutput = kOutputNoSound;
    std::string outputFile;
    bool lockStep = false;
    int ticksPerSecond = 60;
    unsigned int dspLength = 1024;
    int dspCount = 4;
    unsigned int streamBufferBytes = 16384;
    int speakerMode = kSpeakerStereo;
    int driver = 0;
    int sampleRate = 44100;
    bool initialized = false;
    SessionRequest session;

    SystemCallback systemCallback = nullptr;
    RolloffCallback rolloffCallback = nullptr;
    Listener listener;
    float dopplerScale = 1, distanceFactor = 1, rolloffScale = 1;

    std::vector<VoiceSlot> voices;
    Bus* master = nullptr;
    std::vector<Bus*> buses;
    std::vector<Clip*> clips;
    std::vector<Effect*> effects;
    std::vector<SpaceReverb*> reverbs;

    // Mixing. Callbacks of a block may add, move and release buses, voices and effects: each bus
    // and voice is mixed and each effect run at most once a block, and a bus or effect released
    // during the block is deleted at its end.
    std::atomic<uint64_t> clock{0};
    uint64_t block = 0;
    bool mixing = false;
    std::vector<Bus*> releasedBuses;
    std::vector<Effect*> releasedEffects;
    std::vector<float> reverbInput, mixScratch, effectScratch;
    std::unique_ptr<EffectProcessor> environment;
    float environmentWeight = 0;

    // Streams read on their own thread.
    StreamWorker streamWorker{lock};

    // Output.
    WaveWriter wave;
    Thread thread;
    Semaphore tickRequest, tickDone;
    std::atomic<bool> quit{false};
    uint64_t tickCount = 0;
    int ticksPerUpdate = 1;   // set on the updating thread for its next update, read after its signal
    double startTime = 0;
    uint32_t sdlDevice = 0;
    bool sdlAudio = false;
    int knownDevices = -1;
    double lastDeviceCheck = 0;

    // Resolving handles.
    VoiceSlot* Resolve(uint32_t index, uint32_t generation);
    Voice HandleOf(uint32_t index) const;
    void EndVoice(uint32_t index);
    // Around a call into a voice's decoder, whose callbacks may call into the kit: false when the
    // clip is in such a call already; the end answers whether the voice still lives, and frees
    // what an end or a release during the call left in place.
    static bool BeginDecoderCall(VoiceSlot& slot);
    static bool EndDecoderCall(VoiceSlot& slot, Clip* clip);
    Result StartVoice(uint32_t index);     // primes reading at the voice's start
    Result SeekVoice(VoiceSlot& slot, uint64_t frame);
    Result AllocateVoice(int priority, uint32_t& index);
    void DetachEffect(Effect* effect);

    // Mixing one block of at most dspLength frames into out (stereo).
    void MixBlock(float* out, unsigned int frames);
    void MixBus(Bus* bus, unsigned int frames);
    void RunChain(Bus* bus, unsigned int frames);
    void MixVoice(uint32_t index, float* out, unsigned int frames);
    void MixOutput(float* out, unsigned int frames);   // splits into blocks and counts the clock

    // Output (MixerOutput.cpp).
    Result OpenOutput();
    void CloseOutput();
    void ReleaseDevices();   // what a device count opened without a start
    void Tick();
    static int ThreadEntry(void* state);
    void CheckDevices();
    int CountSdlDevices();
};

}  // namespace AudioKit
