/*
 * Runs the mixer on outputs that go without ticks from a test: no sound, an SDL device and a wave
 * file. An effect callback leaves its traces in a Probe that the test's thread polls, so the state
 * around a stopped voice can be compared. Each test goes through Create, SetOutput and Init in
 * that order, since Init is where the choice of output is accepted or refused, and ends with
 * Release.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "Platform/AudioKit/Effect.h"
#include "Platform/AudioKit/Mixer.h"
#include "Runtime/Core/Platform/Thread.h"
#include "Tests/Platform/AudioKit/AudioKitTestSupport.h"

using namespace AudioKit;
using namespace AudioKitTest;

namespace { namespace ORVEX_FILE_ID {

// Written by the thread that runs SlowRead and read by the test, hence the atomics. mainThread is
// set once at construction, so the Probe has to be made on the test's own thread.
struct Probe {
    std::atomic<bool> inside{false};
    std::atomic<int> calls{0};
    std::atomic<bool> onMixerThread{true};
    pthread_t mainThread = pthread_self();
};

Result SlowRead(EffectState* state, float*, float* out, unsigned int length, int channels, int) {
    void* data = nullptr;
    state->effect->GetUserData(data);
    Probe* probe = static_cast<Probe*>(data);
    probe->inside = true;
    // The flag starts true and is only ever cleared, so a single call on the main thread fails the
    // test.
    if (pthread_equal(pthread_self(), probe->mainThread)) probe->onMixerThread = false;
    // Stretches the time in which inside is true, so that a Stop that did not wait would be likely
    // to return during a call.
    Thread::Sleep(0.002);
    for (unsigned int i = 0; i < length * channels; ++i) out[i] = 0.1f;
    // Counted before inside is cleared: whoever sees inside false also sees this call in the
    // count.
    ++probe->calls;
    probe->inside = false;
    return kOk;
}

}}  // namespace ::ORVEX_FILE_ID

TEST(AudioKitOutput, StoppingAVoiceWaitsForItsCallbackAndCallbacksRunOnTheMixerThread) {
    using namespace ORVEX_FILE_ID;
    Mixer* mixer = nullptr;
    ASSERT_EQ(Mixer::Create(mixer), kOk);
    ASSERT_EQ(mixer->SetOutput(kOutputNoSound), kOk);
    ASSERT_EQ(mixer->SetDspBufferSize(256, 4), kOk);
    ASSERT_EQ(mixer->Init(8, 0, nullptr), kOk);
    Probe probe;
    EffectDescription description;
    description.read = SlowRead;
    description.userData = &probe;
    Effect* effect = nullptr;
    ASSERT_EQ(mixer->CreateEffect(description, effect), kOk);
    Voice voice;
    ASSERT_EQ(mixer->PlayEffect(effect, false, voice), kOk);
    ASSERT_TRUE(WaitFor([&] { return probe.calls.load() >= 2; }));
    ASSERT_EQ(voice.Stop(), kOk);
    EXPECT_FALSE(probe.inside.load());
    const int calls = probe.calls.load();
    uint64_t clock = 0, later = 0;
    mixer->GetMixerClock(clock);
    // 1024 samples are four blocks of 256, enough for a voice that was still playing to call
    // SlowRead again and raise the count.
    ASSERT_TRUE(WaitFor([&] { mixer->GetMixerClock(later); return later > clock + 1024; }));
    EXPECT_EQ(probe.calls.load(), calls);
    EXPECT_TRUE(probe.onMixerThread.load());
    mixer->Release();
}

TEST(AudioKitOutput, SdlOutputPullsMixedBlocksFromTheDevice) {
    // Has to be set before Init opens the device; the dummy driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer* mixer = nullptr;
    ASSERT_EQ(Mixer::Create(mixer), kOk);
    ASSERT_EQ(mixer->SetOutput(kOutputSdl), kOk);
    ASSERT_EQ(mixer->Init(8, 0, nullptr), kOk);
    int output = 0;
    mixer->GetOutput(output);
    EXPECT_EQ(output, kOutputSdl);
    uint64_t clock = 0;
    EXPECT_TRUE(WaitFor([&] { mixer->GetMixerClock(clock); return clock > 4096; }));
    EXPECT_EQ(mixer->Update(), kOk);
    mixer->Release();

    // A device cannot wait for ticks.
    ASSERT_EQ(Mixer::Create(mixer), kOk);
    mixer->SetOutput(kOutputSdl);
    mixer->SetLockStep(true);
    EXPECT_EQ(mixer->Init(8, 0, nullptr), kErrInvalidParam);
    mixer->Release();
}

TEST(AudioKitOutput, WaveOutputNeedsAFileThatCanBeWritten) {
    Mixer* mixer = nullptr;
    ASSERT_EQ(Mixer::Create(mixer), kOk);
    mixer->SetOutput(kOutputWaveFile);
    EXPECT_EQ(mixer->Init(8, 0, nullptr), kErrInvalidParam);
    mixer->SetOutputFile("/nonexistent-folder/out.wav");
    // The folder does not exist, so the file cannot be created. The mixer is the one whose first
    // Init failed: a failed Init can be tried again, and Update still answers that nothing is
    // initialized.
    EXPECT_EQ(mixer->Init(8, 0, nullptr), kErrOutput);
    EXPECT_EQ(mixer->Update(), kErrNotInitialized);
    mixer->Release();
}
