/*
 * Checks the mixer by what it writes and by the result codes it returns: levels, timing, voice
 * handles, buses, streams, clip memory, settings and the takeover of voices. Most tests use a
 * RenderRig, whose mixer moves only when Ticks is called, so the output length, the clock and the
 * frame where a sound begins can be compared exactly. Changes made between ticks take effect at a
 * known frame. Finish ends a render and gives the channels; tests that compare whole files read
 * them from WavePath after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "Platform/AudioKit/Bus.h"
#include "Platform/AudioKit/Clip.h"
#include "Platform/AudioKit/KitMemory.h"
#include "Platform/AudioKit/Mixer.h"
#include "Tests/Platform/AudioKit/AudioKitTestSupport.h"

using namespace AudioKit;
using namespace AudioKitTest;

TEST(AudioKitMixer, SineAtHalfAmplitudeRendersRmsOfOneOverRootEight) {
    RenderRig rig;
    Clip* clip = rig.ClipFromMemory(MakeWave(Sine(1000, 0.5f, kRate, 2), 2, kRate, kFormatFloat));
    rig.PlayClip(clip);
    rig.Ticks(30);
    const Channels out = rig.Finish();
    ASSERT_EQ(out.left.size(), 30u * kTickFrames);
    // An amplitude of 0.5 gives 0.5 / sqrt(2) = sqrt(1/8) = 0.35355. The window starts a little
    // into the output.
    EXPECT_NEAR(Rms(out.left, 441, 441 * 41), 0.35355, 0.001);
    EXPECT_NEAR(Rms(out.right, 441, 441 * 41), 0.35355, 0.001);
}

TEST(AudioKitMixer, LockStepAdvancesTheClockOneTickPerUpdateAndRepeatsExactly) {
    std::vector<uint8_t> runs[2];
    for (auto& run : runs) {
        RenderRig rig;
        // The source rate of 22050 and the later change to 30000 force the mixer to resample, so
        // the comparison covers fractional steps as well as looping and panning.
        Clip* clip = rig.ClipFromMemory(MakeWave(Noise(0.3f, 5000, 1, 7), 1, 22050, kFormatPcm16));
        Voice voice = rig.PlayClip(clip);
        voice.SetPan(0.3f);
        voice.SetFrequency(30000);
        voice.SetMode(kModeLoopNormal);
        rig.Ticks(7);
        uint64_t clock = 0;
        rig.Kit().GetMixerClock(clock);
        EXPECT_EQ(clock, 7u * kTickFrames);
        // Finish comes before the read so that the file is complete when its bytes are compared.
        rig.Finish();
        std::ifstream in(rig.WavePath(), std::ios::binary);
        run.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A plain WAV header takes 44 bytes, so a larger file holds samples; two empty renders would
    // also be equal.
    ASSERT_GT(runs[0].size(), 44u);
    EXPECT_EQ(runs[0], runs[1]);
}

// A frame at 30 a second stands for two ticks: its update mixes both, tick by tick, so the
// file is the one the same ticks write one update each.
TEST(AudioKitMixer, AnUpdateStandingForTwoTicksWritesTwoTicksOfFrames) {
    std::vector<uint8_t> runs[2];
    for (int ticksPerUpdate : {1, 2}) {
        RenderRig rig;
        Clip* clip = rig.ClipFromMemory(MakeWave(Noise(0.3f, 5000, 1, 7), 1, 22050, kFormatPcm16));
        Voice voice = rig.PlayClip(clip);
        voice.SetMode(kModeLoopNormal);
        // Six ticks either way: six updates of one tick or three updates of two.
        for (int update = 0; update < 6 / ticksPerUpdate; ++update) {
            // The count holds for the next update only, so it is set again before each one.
            EXPECT_EQ(rig.Kit().SetLockStepTicks(ticksPerUpdate), kOk);
            rig.Ticks(1);
        }
        uint64_t clock = 0;
        rig.Kit().GetMixerClock(clock);
        EXPECT_EQ(clock, 6u * kTickFrames);
        // An update the count was not set for mixes one tick.
        rig.Ticks(1);
        EXPECT_EQ(rig.Finish().left.size(), 7u * kTickFrames);
        std::ifstream in(rig.WavePath(), std::ios::binary);
        runs[ticksPerUpdate - 1].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_EQ(runs[0], runs[1]);

    // No tick, or more than a second of them, is refused and leaves the count as it was.
    RenderRig rig;
    EXPECT_EQ(rig.Kit().SetLockStepTicks(0), kErrInvalidParam);
    EXPECT_EQ(rig.Kit().SetLockStepTicks(61), kErrInvalidParam);
    // Neither refused count was kept: this update mixes the single tick that is the default.
    rig.Ticks(1);
    EXPECT_EQ(rig.Finish().left.size(), size_t(kTickFrames));
}

TEST(AudioKitMixer, ScheduledStartBeginsAtItsExactSample) {
    RenderRig rig;
    Clip* clip = rig.ClipFromMemory(MakeWave(std::vector<float>(4000 * 2, 0.25f), 2, kRate, kFormatFloat));
    rig.Ticks(1);
    Voice voice;
    // Started paused so that the start time is in place before any mix could play the voice.
    ASSERT_EQ(rig.Kit().Play(clip, true, voice), kOk);
    // The start is a point on the mixer's clock, not a delay from now: one tick has already been
    // mixed, yet the sound must begin at output frame kStart.
    constexpr uint64_t kStart = 1000 + 2 * kTickFrames + 17;
    ASSERT_EQ(voice.SetStartDelay(kDelayMixerClockStart, kStart), kOk);
    ASSERT_EQ(voice.SetPaused(false), kOk);
    rig.Ticks(10);
    const Channels out = rig.Finish();
    size_t first = 0;
    while (first < out.left.size() && out.left[first] == 0.0f) ++first;
    EXPECT_EQ(first, kStart);
    EXPECT_FLOAT_EQ(out.left[kStart], 0.25f);
    // The clip is 4000 frames long, so its last one is at kStart + 3999 and the frame after it is
    // silent.
    EXPECT_FLOAT_EQ(out.left[kStart + 3999], 0.25f);
    EXPECT_EQ(out.left[kStart + 4000], 0.0f);
}

TEST(AudioKitMixer, EndedOrStoppedVoiceAnswersInvalidHandle) {
    RenderRig rig;
    // 100 frames are less than a tick, so the voice that isn't stopped runs out during the first
    // one.
    Clip* clip = rig.ClipFromMemory(MakeWave(std::vector<float>(100, 0.1f), 1, kRate, kFormatPcm16));
    Voice ended = rig.PlayClip(clip);
    Voice stopped = rig.PlayClip(clip);
    bool playing = false;
    EXPECT_EQ(ended.IsPlaying(playing), kOk);
    EXPECT_TRUE(playing);
    EXPECT_EQ(stopped.Stop(), kOk);
    rig.Ticks(1);
    EXPECT_EQ(ended.IsPlaying(playing), kErrInvalidHandle);
    // playing was true before this call, so the failing call itself must have set it to false.
    EXPECT_FALSE(playing);
    EXPECT_EQ(ended.SetVolume(1), kErrInvalidHandle);
    EXPECT_EQ(stopped.Stop(), kErrInvalidHandle);
    // A default-constructed Voice names no voice and answers like an ended one, without a crash.
    EXPECT_EQ(Voice().SetPaused(true), kErrInvalidHandle);
    // A new voice in the same slot is not reachable through the old handle.
    Voice fresh = rig.PlayClip(clip);
    EXPECT_EQ(fresh.IsPlaying(playing), kOk);
    EXPECT_EQ(ended.IsPlaying(playing), kErrInvalidHandle);
}

TEST(AudioKitMixer, MonoPanSplitsEnergyAtEqualPower) {
    const float pans[] = {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f};
    for (float pan : pans) {
        RenderRig rig;
        Clip* clip = rig.ClipFromMemory(MakeWave(Sine(1000, 0.5f, kRate, 1), 1, kRate, kFormatFloat));
        rig.PlayClip(clip).SetPan(pan);
        rig.Ticks(10);
        const Channels out = rig.Finish();
        // Maps pan -1..1 onto an angle of 0..pi/2, with cos for the left gain and sin for the
        // right. Pan 0 gives pi/4 and half the energy on each side; pan -0.5 gives pi/8 and about
        // 0.854 on the left.
        const double angle = (pan + 1.0) * M_PI / 4.0;
        const double left = Energy(out.left), right = Energy(out.right);
        EXPECT_NEAR(left / (left + right), std::cos(angle) * std::cos(angle), 0.001) << "pan " << pan;
        // The squared RMS values of both sides add up to 0.5 * 0.5 / 2 = 0.125 at every pan, so
        // moving a sound doesn't change its total power.
        EXPECT_NEAR(Rms(out.left, 0, out.left.size()) * Rms(out.left, 0, out.left.size()) +
                        Rms(out.right, 0, out.right.size()) * Rms(out.right, 0, out.right.size()),
                    0.125, 0.002) << "pan " << pan;
    }
}

TEST(AudioKitMixer, BusVolumesMultiplyDownTheTreeAndReleasedBusesHandTheirVoicesToMaster) {
    RenderRig rig;
    Bus* parent = nullptr;
    Bus* child = nullptr;
    ASSERT_EQ(rig.Kit().CreateBus("parent", parent), kOk);
    ASSERT_EQ(rig.Kit().CreateBus("child", child), kOk);
    ASSERT_EQ(parent->AddBus(child), kOk);
    EXPECT_EQ(child->AddBus(parent), kErrInvalidParam);   // no cycles
    Bus* master = nullptr;
    ASSERT_EQ(rig.Kit().GetMasterBus(master), kOk);
    // The master is where voices of released buses go, so it can't be released itself.
    EXPECT_EQ(master->Release(), kErrBadCommand);
    parent->SetVolume(0.5f);
    child->SetVolume(0.5f);
    Clip* clip = rig.ClipFromMemory(MakeWave(std::vector<float>(kRate * 2, 0.8f), 2, kRate, kFormatFloat));
    Voice voice = rig.PlayClip(clip);
    voice.SetBus(child);
    rig.Ticks(2);
    // The voice is still playing on child here and must survive the loss of its bus.
    ASSERT_EQ(child->Release(), kOk);
    rig.Ticks(2);
    const Channels out = rig.Finish();
    // Both buses apply: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(out.left[100], 0.2f);
    // In the fourth tick the level is the full 0.8. Had the voice moved to parent instead of the
    // master, it would be 0.4.
    EXPECT_FLOAT_EQ(out.left[3 * kTickFrames], 0.8f);
}

TEST(AudioKitMixer, LoopingVoiceWrapsAndPositionFollowsIt) {
    RenderRig rig;
    Clip* clip = rig.ClipFromMemory(MakeWave(std::vector<float>(1000, 0.5f), 1, kRate, kFormatPcm16));
    Voice voice = rig.PlayClip(clip);
    ASSERT_EQ(voice.SetMode(kModeLoopNormal), kOk);
    rig.Ticks(4);
    bool playing = false;
    EXPECT_EQ(voice.IsPlaying(playing), kOk);
    unsigned int position = 0;
    ASSERT_EQ(voice.GetPosition(position, kUnitPcm), kOk);
    // The clip plays at its own rate, so the position is the number of frames mixed, wrapped at
    // the clip's 1000.
    EXPECT_EQ(position, (4 * kTickFrames) % 1000);
    // Valid positions are 0 to 999; the length itself is already past the end, even for a looping
    // voice.
    EXPECT_EQ(voice.SetPosition(1000, kUnitPcm), kErrInvalidParam);
    EXPECT_EQ(voice.SetPosition(250, kUnitPcm), kOk);
    // A seek shows in GetPosition at once, with no tick in between.
    ASSERT_EQ(voice.GetPosition(position, kUnitPcm), kOk);
    EXPECT_EQ(position, 250u);
}

// A rate far above any real one (a script may set a pitch of 1e30) plays as the fastest the
// mixer steps: the loop that walks whole source frames ends and the voice keeps looping.
TEST(AudioKitMixer, LoopingVoiceAtAHugeRateMixesEachTickInBoundedTime) {
    for (const float frequency : {1e9f, 1e30f, 3e38f}) {
        SCOPED_TRACE(frequency);
        RenderRig rig;
        Clip* clip = rig.ClipFromMemory(MakeWave(Sine(440, 0.5f, 1000, 1), 1, kRate, kFormatPcm16));
        Voice voice = rig.PlayClip(clip);
        ASSERT_EQ(voice.SetMode(kModeLoopNormal), kOk);
        // The huge rate is accepted, not refused; the limit applies when the voice is mixed.
        ASSERT_EQ(voice.SetFrequency(frequency), kOk);
        auto render = [&] { rig.Ticks(3); };
        // A mix that never ended would not reach any check below, so the ticks run under
        // RunOrExit.
        RunOrExit("a looping voice at a huge rate", 20, render);
        bool playing = false;
        EXPECT_EQ(voice.IsPlaying(playing), kOk);
        EXPECT_TRUE(playing);
        unsigned int position = 0;
        ASSERT_EQ(voice.GetPosition(position, kUnitPcm), kOk);
        // One step at such a rate can skip over the clip many times, yet the position must still
        // wrap to a frame inside it.
        EXPECT_LT(position, 1000u);
        rig.Finish();
    }
}

TEST(AudioKitMixer, AStreamPlaysOnOneVoiceAtATime) {
    RenderRig rig;
    Clip* stream = rig.ClipFromMemory(MakeWave(Sine(440, 0.5f, 20000, 1), 1, kRate, kFormatPcm16), kModeOpenMemory | kModeStream);
    Voice first = rig.PlayClip(stream);
    rig.Ticks(1);
    // Playing the stream again takes it from the first voice, whose handle goes dead, and starts
    // it from the beginning.
    Voice second = rig.PlayClip(stream);
    bool playing = false;
    EXPECT_EQ(first.IsPlaying(playing), kErrInvalidHandle);
    EXPECT_EQ(second.IsPlaying(playing), kOk);
    // Starts at 1 so that the expected 0 has to come from GetPosition.
    unsigned int position = 1;
    second.GetPosition(position, kUnitPcm);
    EXPECT_EQ(position, 0u);
    void* a = nullptr;
    void* b = nullptr;
    unsigned int la = 0, lb = 0;
    EXPECT_EQ(stream->Lock(0, 10, &a, &b, &la, &lb), kErrUnsupported);
}

TEST(AudioKitMixer, LockWrapsPastTheEndOfASample) {
    RenderRig rig;
    std::vector<float> ramp(100);
    // i / 128 becomes i * 256 as a 16-bit sample, so each frame's value tells its index. The
    // largest, 99 / 128, stays below full scale.
    for (int i = 0; i < 100; ++i) ramp[i] = i / 128.0f;
    Clip* clip = rig.ClipFromMemory(MakeWave(ramp, 1, kRate, kFormatPcm16));
    void* first = nullptr;
    void* second = nullptr;
    unsigned int firstLength = 0, secondLength = 0;
    // Offset and length are in bytes, two to a frame: 100 frames from frame 10 give 90 up to the
    // end in the first part and frames 0 to 9 in the second.
    ASSERT_EQ(clip->Lock(10 * 2, 100 * 2, &first, &second, &firstLength, &secondLength), kOk);
    EXPECT_EQ(firstLength, 90u * 2);
    EXPECT_EQ(secondLength, 10u * 2);
    EXPECT_EQ(static_cast<int16_t*>(first)[0], 10 * 256);
    EXPECT_EQ(static_cast<int16_t*>(second)[0], 0);
    EXPECT_EQ(clip->Unlock(first, second, firstLength, secondLength), kOk);
    unsigned int length = 0;
    clip->GetLength(length, kUnitPcmBytes);
    EXPECT_EQ(length, 200u);
    // An offset equal to the length in bytes is refused; only the range may run past the end, not
    // its start.
    EXPECT_EQ(clip->Lock(200, 2, &first, &second, &firstLength, &secondLength), kErrInvalidParam);
}

TEST(AudioKitMixer, ResultTextsCoverEveryCodeAndUnknownAboveTheLast) {
    EXPECT_STREQ(ResultText(kLastResultCode + 1), "Unknown error.");
    EXPECT_STREQ(ResultText(-1), "Unknown error.");
    // The length check catches a code whose text is empty or a mere stub.
    for (int code = 0; code <= kLastResultCode; ++code) EXPECT_GT(std::strlen(ResultText(code)), 5u) << code;
    EXPECT_STRNE(ResultText(kErrInvalidHandle), ResultText(kErrInvalidParam));
}

namespace { namespace ORVEX_FILE_ID {
// Counts blocks in use, not calls: an allocation adds one, a free takes one away, and a
// reallocation leaves the count alone.
int s_Allocations = 0;
void* CountingAlloc(unsigned int size, uint32_t) { ++s_Allocations; return std::malloc(size); }
void* CountingRealloc(void* p, unsigned int size, uint32_t) { return std::realloc(p, size); }
void CountingFree(void* p, uint32_t) { --s_Allocations; std::free(p); }
}}  // namespace ::ORVEX_FILE_ID

TEST(AudioKitMixer, MemoryCallbacksServeTheKitAndAreRefusedWhileAMixerExists) {
    using namespace ORVEX_FILE_ID;
    // The callbacks go in before the rig creates its mixer, since they can't be changed while one
    // exists.
    ASSERT_EQ(SetMemoryCallbacks(CountingAlloc, CountingRealloc, CountingFree, kMemoryAll), kOk);
    {
        RenderRig rig;
        EXPECT_EQ(SetMemoryCallbacks(nullptr, nullptr, nullptr, 0), kErrInitialization);
        Clip* clip = rig.ClipFromMemory(MakeWave(std::vector<float>(100, 0.1f), 1, kRate, kFormatPcm16));
        EXPECT_GT(s_Allocations, 0);
        clip->Release();
        // The clip's memory comes back at its Release, while the mixer is still alive, and not
        // only when the rig ends.
        EXPECT_EQ(s_Allocations, 0);
    }
    // Accepted again because the rig's scope has ended; left in place, the counting functions
    // would go on serving later tests.
    EXPECT_EQ(SetMemoryCallbacks(nullptr, nullptr, nullptr, 0), kOk);
}

TEST(AudioKitMixer, SettingsAreRefusedOnceStartedAndCloseAllowsAnotherStart) {
    RenderRig rig;
    // The rig has already started its mixer, so a valid setting is refused for its timing. After
    // Close, the value 9 is refused for being out of range instead.
    EXPECT_EQ(rig.Kit().SetSpeakerMode(kSpeakerMono), kErrInitialization);
    EXPECT_EQ(rig.Kit().Init(32, 0, nullptr), kErrAlreadyStarted);
    EXPECT_EQ(rig.Kit().Close(), kOk);
    EXPECT_EQ(rig.Kit().SetOutput(kOutputNoSound), kOk);
    EXPECT_EQ(rig.Kit().SetSpeakerMode(9), kErrInvalidParam);
    EXPECT_EQ(rig.Kit().Init(8, 0, nullptr), kOk);
    int drivers = 0;
    EXPECT_EQ(rig.Kit().GetDriverCount(drivers), kOk);
    EXPECT_EQ(drivers, 1);
    rig.Ticks(3);
    uint64_t clock = 0;
    rig.Kit().GetMixerClock(clock);
    EXPECT_EQ(clock, 3u * kTickFrames);
}

TEST(AudioKitMixer, AFullMixerTakesOverTheLeastImportantVoiceOnly) {
    // Made without the rig because the test needs a mixer with room for just two voices.
    Mixer* mixer = nullptr;
    ASSERT_EQ(Mixer::Create(mixer), kOk);
    mixer->SetOutput(kOutputNoSound);
    mixer->SetLockStep(true);
    ASSERT_EQ(mixer->Init(2, 0, nullptr), kOk);
    const std::vector<uint8_t> wave = MakeWave(std::vector<float>(1000, 0.1f), 1, kRate, kFormatPcm16);
    ClipInfo info;
    // Memory has no end mark, so the size in bytes has to be passed along with the pointer.
    info.length = static_cast<unsigned int>(wave.size());
    Clip* clip = nullptr;
    ASSERT_EQ(mixer->CreateClip(reinterpret_cast<const char*>(wave.data()), kModeOpenMemory, &info, clip), kOk);
    Voice important, unimportant, incoming;
    // Both voices stay paused, and still take up the mixer's two places.
    ASSERT_EQ(mixer->Play(clip, true, important), kOk);
    ASSERT_EQ(mixer->Play(clip, true, unimportant), kOk);
    important.SetPriority(10);
    unimportant.SetPriority(200);
    // A lower number means more important: 128 beats 200 and takes that voice's place, while the
    // one at 10 is left alone.
    ASSERT_EQ(mixer->Play(clip, true, incoming), kOk);   // the clip's default priority is 128
    bool playing = false;
    EXPECT_EQ(unimportant.IsPlaying(playing), kErrInvalidHandle);
    EXPECT_EQ(important.IsPlaying(playing), kOk);
    Voice refused;
    clip->SetDefaults(kRate, 256);   // less important than every playing voice
    // The playing voices now stand at 10 and 5, both ahead of the new default of 256, so none
    // gives way and Play fails with a null handle.
    incoming.SetPriority(5);
    EXPECT_EQ(mixer->Play(clip, true, refused), kErrTooManyChannels);
    EXPECT_TRUE(refused.IsNull());
    // No rig cleans up here, and a mixer left alive would make SetMemoryCallbacks refuse in any
    // test that ran later.
    mixer->Release();
}
