// Where mixed blocks go: an SDL device, a WAV file, or nowhere; paced in real time by the mixer
// thread, or the update's ticks in lock-step.
#include <SDL2/SDL.h>

#include <chrono>
#include <vector>

#include "Platform/AudioKit/Mixer.h"
#include "Platform/AudioKit/MixerState.h"

namespace AudioKit {
namespace { namespace ORVEX_FILE_ID {

// The steady clock does not jump when the system time is set, so neither the pacing nor the device
// check is thrown off.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// SDL calls this from its own audio thread through C code, which an exception must not cross, so a
// failed mix turns into silence.
void SdlFill(void* user, Uint8* stream, int length) noexcept {
    try {
        MixerState* state = static_cast<MixerState*>(user);
        // SDL counts in bytes: with two channels of 4-byte floats, 4096 bytes are 512 frames.
        const unsigned int frames = static_cast<unsigned int>(length) / (sizeof(float) * kMixChannels);
        state->MixOutput(reinterpret_cast<float*>(stream), frames);
    } catch (...) {
        SDL_memset(stream, 0, static_cast<size_t>(length));
    }
}

void Deliver(MixerState& state, std::vector<float>& buffer, unsigned int frames) {
    buffer.resize(static_cast<size_t>(frames) * kMixChannels);
    state.MixOutput(buffer.data(), frames);
    // Without a file the block is dropped, but mixing it has still moved the voices and the clock
    // on.
    if (!state.wave.IsOpen()) return;
    if (state.speakerMode == kSpeakerMono) {
        // Halves first: the sum of two sides near the largest float is no number.
        for (unsigned int i = 0; i < frames; ++i) buffer[i] = 0.5f * buffer[2 * i] + 0.5f * buffer[2 * i + 1];
    }
    state.wave.Write(buffer.data(), frames);
}

}}  // namespace ::ORVEX_FILE_ID

int MixerState::CountSdlDevices() {
    // Started once and noted in sdlAudio, so that ReleaseDevices quits it once.
    if (!sdlAudio) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
        sdlAudio = true;
    }
    const int count = SDL_GetNumAudioDevices(0);
    // SDL answers with a negative count when it cannot tell.
    return count < 0 ? 0 : count;
}

Result MixerState::OpenOutput() {
    using namespace ORVEX_FILE_ID;
    activeOutput = outputType;
    // In lock-step, automatic choice goes straight to no sound, as the line below refuses a device
    // there.
    if (activeOutput == kOutputAuto) activeOutput = !lockStep && CountSdlDevices() > 0 ? kOutputSdl : kOutputNoSound;
    if (activeOutput == kOutputSdl && lockStep) return kErrInvalidParam;   // a device cannot wait for ticks
    quit = false;
    if (activeOutput == kOutputWaveFile) {
        if (outputFile.empty()) return kErrInvalidParam;
        const int channels = speakerMode == kSpeakerMono ? 1 : kMixChannels;
        if (!wave.Open(outputFile.c_str(), sampleRate, channels)) return kErrOutput;
    }
    if (activeOutput == kOutputSdl) {
        if (!sdlAudio && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return kErrOutput;
        sdlAudio = true;
        SDL_AudioSpec want{}, have{};
        want.freq = sampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = kMixChannels;
        want.samples = static_cast<Uint16>(dspLength);
        want.callback = SdlFill;
        want.userdata = this;
        // No changes are allowed, so SDL converts for the device and the callback gets the format
        // asked for.
        sdlDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (sdlDevice == 0) return kErrOutput;
        knownDevices = CountSdlDevices();
        lastDeviceCheck = Now();
        // SDL opens a device paused; the callbacks begin here.
        SDL_PauseAudioDevice(sdlDevice, 0);
        return kOk;
    }
    startTime = Now();
    thread.m_Name = "OrvexAudioMixer";
    thread.Run(ThreadEntry, this);
    return kOk;
}

void MixerState::CloseOutput() {
    if (sdlDevice) {
        SDL_CloseAudioDevice(sdlDevice);   // waits for a running callback
        sdlDevice = 0;
    } else {
        // Set before the signal, so the thread that wakes from it sees the request to quit.
        quit = true;
        if (lockStep) tickRequest.Signal();
        thread.WaitForExit(true);
    }
    ReleaseDevices();
    KitLock::AutoLock guard(lock);
    wave.Close();
}

void MixerState::ReleaseDevices() {
    if (!sdlAudio) return;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlAudio = false;
}

int MixerState::ThreadEntry(void* user) {
    using namespace ORVEX_FILE_ID;
    MixerState& state = *static_cast<MixerState*>(user);
    std::vector<float> buffer;
    // In lock-step every signal is consumed, the one that asks to quit included, so none is
    // left for the next start.
    while (state.lockStep || !state.quit) {
        if (state.lockStep) {
            state.tickRequest.WaitForSignal();
            if (state.quit) break;
            // Ticks of a rate that the tick count does not divide alternate so none drift.
            for (int i = 0; i < state.ticksPerUpdate; ++i) {
                // Taking the difference of two rounded-down totals carries the remainder along. At
                // 22050 Hz and 60 ticks a second, 367.5 frames are due per tick: tick 0 gives 367
                // - 0 = 367 and tick 1 gives 735 - 367 = 368.
                const uint64_t tick = state.tickCount++;
                const uint64_t rate = static_cast<uint64_t>(state.sampleRate);
                const uint64_t frames = (tick + 1) * rate / state.ticksPerSecond - tick * rate / state.ticksPerSecond;
                Deliver(state, buffer, static_cast<unsigned int>(frames));
            }
            // Reset while Update still waits, so a count set after it returns is not overwritten.
            state.ticksPerUpdate = 1;
            state.tickDone.Signal();
            continue;
        }
        Deliver(state, buffer, state.dspLength);
        // The moment at which the sound mixed so far would have played out. 1024 frames at 48000
        // Hz last 21.3 ms, so if mixing took 3 ms the thread sleeps 18.3 ms; when it is late it
        // goes on at once until it has caught up.
        const double due = state.startTime + static_cast<double>(state.clock.load()) / state.sampleRate;
        const double wait = due - Now();
        if (wait > 0) Thread::Sleep(wait);
    }
    return 0;
}

void MixerState::Tick() {
    if (!lockStep) return;
    tickRequest.Signal();
    // Returns once all requested ticks are mixed and delivered.
    tickDone.WaitForSignal();
}

void MixerState::CheckDevices() {
    using namespace ORVEX_FILE_ID;
    if (!sdlDevice || !systemCallback) return;
    const double now = Now();
    // Devices are counted at most once a second, however often Update is called.
    if (now - lastDeviceCheck < 1.0) return;
    lastDeviceCheck = now;
    const int count = CountSdlDevices();
    if (count == knownDevices) return;
    // Stored before the callback, so each change is reported once.
    knownDevices = count;
    systemCallback(owner, kSystemCallbackDeviceListChanged, nullptr, nullptr);
}

}  // namespace AudioKit
