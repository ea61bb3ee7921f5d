/*
 * Renders generated clips through audio effects, both built-in ones and ones made from a read
 * callback, and judges them by the samples that come out. A test makes an effect, hooks it into
 * the mixer of a RenderRig, mixes some ticks and takes the left and right channels from Finish.
 * RenderThrough does this for one built-in effect on its own bus; tests that change something
 * between ticks take the steps themselves. Read callbacks share data with their test through the
 * effect's user data. Clips are interleaved, so frame i on the left is compared with source sample
 * 2 * i.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/AudioKit/Bus.h"
#include "Platform/AudioKit/Clip.h"
#include "Platform/AudioKit/Effect.h"
#include "Platform/AudioKit/Mixer.h"
#include "Tests/Platform/AudioKit/AudioKitTestSupport.h"

using namespace AudioKit;
using namespace AudioKitTest;

namespace { namespace ORVEX_FILE_ID {

struct EffectSetting {
    int index;
    float value;
};

// Renders a stereo clip through one effect on a bus and returns the output.
Channels RenderThrough(int type, const std::vector<EffectSetting>& settings, const std::vector<float>& stereo, int ticks, bool bypass = false) {
    RenderRig rig;
    Bus* bus = nullptr;
    // The ASSERT macros need a function that returns void, so a failed step in this helper is
    // recorded with EXPECT and the render goes on.
    EXPECT_EQ(rig.Kit().CreateBus("effects", bus), kOk);
    Effect* effect = nullptr;
    EXPECT_EQ(rig.Kit().CreateEffect(type, effect), kOk);
    for (const EffectSetting& s : settings) EXPECT_EQ(effect->SetParameter(s.index, s.value), kOk);
    effect->SetBypass(bypass);
    EXPECT_EQ(bus->AddEffect(effect), kOk);
    // No tick runs between starting the voice and SetBus, so the very first frame already passes
    // through the effect and callers may compare from frame 0.
    Voice voice = rig.PlayClip(rig.ClipFromMemory(MakeWave(stereo, 2, kRate, kFormatFloat)));
    voice.SetBus(bus);
    rig.Ticks(ticks);
    return rig.Finish();
}

}}  // namespace ::ORVEX_FILE_ID

TEST(AudioKitEffects, PassFiltersKeepTheirBandAndCutTheOther) {
    using namespace ORVEX_FILE_ID;
    struct Case {
        int type;
        float frequency;
        // Bounds on the output's RMS divided by the input's: about 1 for a frequency that must
        // pass, at most 0.05 for one that must be cut.
        double minRatio, maxRatio;
    };
    const Case cases[] = {
        {kEffectLowPass, 200, 0.95, 1.05}, {kEffectLowPass, 10000, 0.0, 0.05},
        {kEffectHighPass, 10000, 0.95, 1.05}, {kEffectHighPass, 200, 0.0, 0.05},
    };
    for (const Case& c : cases) {
        // The test frequencies lie at least a factor of five from the cutoff, clear of the slope
        // around it: 200 and 10000 against 1000 for the low-pass, and against 2000 for the
        // high-pass.
        const float cutoff = c.type == kEffectLowPass ? 1000.0f : 2000.0f;
        const Channels out = RenderThrough(c.type, {{0, cutoff}}, Sine(c.frequency, 0.5f, kRate / 2, 2), 20);
        // 0.35355 is 0.5 / sqrt(2), the RMS of the input sine. The window leaves out the start of
        // the output, where the filter is still settling.
        const double ratio = Rms(out.left, 4410, 8820) / 0.35355;
        EXPECT_GE(ratio, c.minRatio) << c.type << " at " << c.frequency;
        EXPECT_LE(ratio, c.maxRatio) << c.type << " at " << c.frequency;
    }
}

TEST(AudioKitEffects, EchoShowsACorrelationPeakAtItsDelay) {
    using namespace ORVEX_FILE_ID;
    std::vector<float> noise = Noise(0.3f, 3000, 2, 11);
    // Silence after the burst keeps the clip going, and the delayed copy is then heard without new
    // noise on top of it.
    noise.resize(static_cast<size_t>(kRate) * 2 / 2, 0.0f);
    const Channels out = RenderThrough(kEffectEcho, {{0, 50}, {1, 0.0f}, {3, 1.0f}, {4, 0.7f}}, noise, 20);
    std::vector<float> dry(noise.size() / 2);
    for (size_t i = 0; i < dry.size(); ++i) dry[i] = noise[2 * i];
    size_t best = 0;
    double bestValue = 0;
    // Noise matches itself only when the two copies line up, so the sum peaks at the echo's delay.
    // The search starts at 100 because the direct sound would match at lag 0.
    for (size_t lag = 100; lag < 5000; ++lag) {
        double sum = 0;
        for (size_t i = 0; i < 3000 && i + lag < out.left.size(); ++i) sum += dry[i] * out.left[i + lag];
        // The strict comparison from 0 ignores negative sums; with no match at all, best stays 0
        // and the test fails.
        if (sum > bestValue) { bestValue = sum; best = lag; }
    }
    // Parameter 0 was set to 50, taken here as milliseconds. Multiplying first keeps the integer
    // division exact: at a rate of 44100 it gives 2205 frames.
    EXPECT_EQ(best, static_cast<size_t>(kRate * 50 / 1000));
}

TEST(AudioKitEffects, BypassedEffectPassesItsInputUnchanged) {
    using namespace ORVEX_FILE_ID;
    const std::vector<float> sine = Sine(300, 0.5f, kRate / 4, 2);
    const int types[] = {kEffectLowPass, kEffectHighPass, kEffectEcho, kEffectDistortion, kEffectChorus, kEffectSfxReverb};
    for (int type : types) {
        const Channels out = RenderThrough(type, {}, sine, 4, true);
        // The step of 97 frames samples the sine at many different phases, 21 points from frame 0
        // to 1940, without a check for every frame.
        for (size_t i = 0; i < 2000; i += 97) EXPECT_FLOAT_EQ(out.left[i], sine[2 * i]) << type;
    }
}

TEST(AudioKitEffects, DistortionChorusAndReverbChangeTheSignalAndStayFinite) {
    using namespace ORVEX_FILE_ID;
    const std::vector<float> sine = Sine(300, 0.5f, kRate / 4, 2);
    struct Case {
        int type;
        std::vector<EffectSetting> settings;
    };
    const Case cases[] = {
        {kEffectDistortion, {{0, 0.9f}}},
        {kEffectChorus, {{0, 0.5f}, {5, 2.0f}, {6, 0.5f}}},
        {kEffectSfxReverb, {{1, 0.0f}, {5, 0.0f}, {7, 0.0f}}},
    };
    for (const Case& c : cases) {
        const Channels out = RenderThrough(c.type, c.settings, sine, 20);
        double difference = 0;
        for (size_t i = 0; i < out.left.size(); ++i) {
            // ASSERT stops at the first bad sample; a NaN added to the sum would make the
            // comparison after the loop meaningless.
            ASSERT_TRUE(std::isfinite(out.left[i])) << c.type;
            // Past the end of the clip the input counts as silence, so a tail that rings on adds
            // to the difference.
            const float in = i < sine.size() / 2 ? sine[2 * i] : 0.0f;
            difference += std::fabs(out.left[i] - in);
        }
        EXPECT_GT(difference / out.left.size(), 0.01) << c.type;
    }
    // Distortion saturates: the peak rises towards full scale.
    const Channels hard = RenderThrough(kEffectDistortion, {{0, 0.9f}}, sine, 4);
    // The sine peaks at 0.5, so a peak above 0.85 can't be the input passed through.
    EXPECT_GT(*std::max_element(hard.left.begin(), hard.left.end()), 0.85f);
    EXPECT_LE(*std::max_element(hard.left.begin(), hard.left.end()), 1.0f);
}

TEST(AudioKitEffects, ParametersOutOfRangeAndUnknownTypesAreRefused) {
    RenderRig rig;
    Effect* effect = nullptr;
    EXPECT_EQ(rig.Kit().CreateEffect(kEffectNone, effect), kErrInvalidParam);
    EXPECT_EQ(rig.Kit().CreateEffect(99, effect), kErrInvalidParam);
    ASSERT_EQ(rig.Kit().CreateEffect(kEffectEcho, effect), kOk);
    // For the echo, parameter 0 refuses 5 and takes 10, so its lower limit lies between them.
    EXPECT_EQ(effect->SetParameter(0, 5), kErrInvalidParam);
    // NaN compares false with both ends of a range, so a check that only looks for values below or
    // above the limits would let it in.
    EXPECT_EQ(effect->SetParameter(0, NAN), kErrInvalidParam);
    EXPECT_EQ(effect->SetParameter(7, 1), kErrInvalidParam);
    EXPECT_EQ(effect->SetParameter(0, 10), kOk);
    float value = 0;
    EXPECT_EQ(effect->GetParameter(0, value), kOk);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(effect->Release(), kOk);
}

namespace { namespace ORVEX_FILE_ID {

// Shared by the test and HalveRead: the test hands its address over as user data, the callback
// reads gain and writes the rest. It must outlive the effect's last run.
struct ScriptFilter {
    float gain = 0.5f;
    unsigned int lastLength = 0;
    int lastChannels = 0;
    int calls = 0;
};

Result HalveRead(EffectState* state, float* in, float* out, unsigned int length, int inChannels, int) {
    void* data = nullptr;
    state->effect->GetUserData(data);
    ScriptFilter* filter = static_cast<ScriptFilter*>(data);
    filter->lastLength = length;
    filter->lastChannels = inChannels;
    ++filter->calls;
    // length counts frames, not floats, so the interleaved buffers hold length * inChannels
    // samples.
    for (unsigned int i = 0; i < length * inChannels; ++i) out[i] = in[i] * filter->gain;
    return kOk;
}

// Ignores its input, so it makes sound even when played as a voice with nothing feeding it.
Result ConstantRead(EffectState*, float*, float* out, unsigned int length, int inChannels, int) {
    for (unsigned int i = 0; i < length * inChannels; ++i) out[i] = 0.25f;
    return kOk;
}

}}  // namespace ::ORVEX_FILE_ID

TEST(AudioKitEffects, CustomEffectsProcessBusesAndPlayAsVoices) {
    using namespace ORVEX_FILE_ID;
    // Declared outside the rig's scope, so it is still there for any run up to the end of the rig
    // and can be checked afterwards.
    ScriptFilter filter;
    {
        RenderRig rig;
        EffectDescription description;
        description.read = HalveRead;
        description.userData = &filter;
        Effect* effect = nullptr;
        ASSERT_EQ(rig.Kit().CreateEffect(description, effect), kOk);
        Bus* master = nullptr;
        rig.Kit().GetMasterBus(master);
        master->AddEffect(effect);
        EXPECT_EQ(effect->GetBus(), master);
        rig.PlayClip(rig.ClipFromMemory(MakeWave(std::vector<float>(kRate, 0.8f), 2, kRate, kFormatFloat)));
        rig.Ticks(2);
        // Remove only takes the effect out of the chain; the third tick then shows the clip
        // unfiltered.
        ASSERT_EQ(effect->Remove(), kOk);
        EXPECT_EQ(master->GetEffectCount(), 0);
        rig.Ticks(1);
        const Channels out = rig.Finish();
        // Frame 10 lies in the first tick, where 0.8 * 0.5 gives 0.4; the next check lies in the
        // third tick, after the removal.
        EXPECT_FLOAT_EQ(out.left[10], 0.4f);
        EXPECT_FLOAT_EQ(out.left[2 * kTickFrames + 10], 0.8f);
    }
    EXPECT_EQ(filter.lastChannels, 2);
    EXPECT_EQ(filter.lastLength, kTickFrames);
    // One run for each of the two ticks before Remove, each a whole tick long, and none after it.
    EXPECT_EQ(filter.calls, 2);

    RenderRig rig;
    EffectDescription description;
    description.read = ConstantRead;
    Effect* generator = nullptr;
    ASSERT_EQ(rig.Kit().CreateEffect(description, generator), kOk);
    Voice voice;
    ASSERT_EQ(rig.Kit().PlayEffect(generator, true, voice), kOk);
    voice.SetPaused(false);
    rig.Ticks(1);
    ASSERT_EQ(generator->Release(), kOk);   // ends the voice that plays it
    bool playing = false;
    EXPECT_EQ(voice.IsPlaying(playing), kErrInvalidHandle);
    rig.Ticks(1);
    const Channels out = rig.Finish();
    EXPECT_FLOAT_EQ(out.left[5], 0.25f);
    EXPECT_EQ(out.left[kTickFrames + 5], 0.0f);
}

namespace { namespace ORVEX_FILE_ID {

// Reports kOk, so the mixer can only notice the bad output by looking at the samples.
Result NaNRead(EffectState*, float*, float* out, unsigned int length, int inChannels, int) {
    for (unsigned int i = 0; i < length * inChannels; ++i) out[i] = std::nanf("");
    return kOk;
}

bool AllFinite(const std::vector<float>& samples) {
    // The lambda is needed because std::isfinite is overloaded and can't be passed by name. An
    // empty vector counts as finite.
    return std::all_of(samples.begin(), samples.end(), [](float v) { return std::isfinite(v); });
}

}}  // namespace ::ORVEX_FILE_ID

// A sample or an effect's output that is no number is silence: it never reaches a filter's state,
// where it would stay and silence everything after it.
TEST(AudioKitEffects, SamplesThatAreNoNumberMixAsSilence) {
    using namespace ORVEX_FILE_ID;
    std::vector<float> stereo(2 * 4 * kTickFrames, 0.5f);
    // 2 * kTickFrames samples are one tick of stereo frames: NaN on the left, infinity on the
    // right. The three ticks after it hold a plain 0.5.
    for (size_t i = 0; i < 2 * kTickFrames; ++i) stereo[i] = i % 2 ? std::numeric_limits<float>::infinity() : std::nanf("");
    const Channels filtered = RenderThrough(kEffectLowPass, {{0, 5000}}, stereo, 4);
    EXPECT_TRUE(AllFinite(filtered.left));
    EXPECT_TRUE(AllFinite(filtered.right));
    // A low-pass leaves a constant level alone, so the output is back near 0.5 by the fourth tick.
    // A NaN kept in the filter's state would still be there.
    EXPECT_NEAR(filtered.left[3 * kTickFrames + 10], 0.5f, 0.01f);

    RenderRig rig;
    EffectDescription description;
    description.read = NaNRead;
    Effect* effect = nullptr;
    ASSERT_EQ(rig.Kit().CreateEffect(description, effect), kOk);
    Bus* master = nullptr;
    rig.Kit().GetMasterBus(master);
    master->AddEffect(effect);
    rig.PlayClip(rig.ClipFromMemory(MakeWave(std::vector<float>(kRate, 0.8f), 2, kRate, kFormatFloat)));
    rig.Ticks(1);
    const Channels out = rig.Finish();
    EXPECT_TRUE(AllFinite(out.left));
    // The clip plays at 0.8, so an exact 0 shows that the bad output became silence and not the
    // effect's input passed on.
    EXPECT_EQ(out.left[10], 0.0f);
}

// A voice loud enough that an effect's sums overflow (a script's huge one-shot scale or listener
// volume) gives silence in that block, and the effect plays on from silence once it is quiet:
// kept in the effect's state, the overflow gave no number in every block after it.
TEST(AudioKitEffects, AnOverflowingSignalLeavesEveryEffectPlayingOnOnceItIsQuiet) {
    using namespace ORVEX_FILE_ID;
    const int types[] = {kEffectLowPass, kEffectHighPass, kEffectEcho, kEffectDistortion, kEffectChorus, kEffectSfxReverb};
    for (const int type : types) {
        RenderRig rig;
        Bus* bus = nullptr;
        ASSERT_EQ(rig.Kit().CreateBus("effects", bus), kOk);
        Effect* effect = nullptr;
        ASSERT_EQ(rig.Kit().CreateEffect(type, effect), kOk);
        // Parameter 0 is the high-pass cutoff, set well below the 300 of the sine so that the tone
        // gets through, and the echo's delay, kept short so that repeats return within the render.
        if (type == kEffectEcho || type == kEffectHighPass) effect->SetParameter(0, 10.0f);
        ASSERT_EQ(bus->AddEffect(effect), kOk);
        Voice voice = rig.PlayClip(rig.ClipFromMemory(MakeWave(Sine(300, 0.5f, 20 * kTickFrames, 2), 2, kRate, kFormatFloat)));
        voice.SetBus(bus);
        // A single sample of at most 0.5 times the largest float is still finite; it is adding
        // such values up that overflows.
        voice.SetVolume(std::numeric_limits<float>::max());
        rig.Ticks(2);
        voice.SetVolume(1.0f);
        rig.Ticks(8);
        const Channels out = rig.Finish();
        // Ticks 0 and 1 are loud, 2 to 5 give the effect time to recover, and 6 to 9 are measured.
        const std::vector<float> quiet(out.left.begin() + 6 * kTickFrames, out.left.end());
        EXPECT_TRUE(AllFinite(out.left)) << "effect " << type;
        EXPECT_TRUE(AllFinite(out.right)) << "effect " << type;
        // The lower bound catches an effect stuck in silence, the upper one a huge remnant still
        // fading out. The plain sine would give about 0.35.
        EXPECT_GT(Rms(quiet, 0, quiet.size()), 0.05) << "effect " << type;
        EXPECT_LT(Rms(quiet, 0, quiet.size()), 2.0) << "effect " << type;
    }
}

// The sum overflows on the master, or in the mono output's fold of two sides near the largest float.
TEST(AudioKitEffects, VoicesWhoseSumOverflowsWriteNoInfinityToTheOutput) {
    using namespace ORVEX_FILE_ID;
    for (const int speakers : {kSpeakerStereo, kSpeakerMono}) {
        RenderRig rig;
        // The rig's mixer is already started and refuses a new speaker mode until it is closed, so
        // the order is Close, SetSpeakerMode, Init.
        ASSERT_EQ(rig.Kit().Close(), kOk);
        ASSERT_EQ(rig.Kit().SetSpeakerMode(speakers), kOk);
        ASSERT_EQ(rig.Kit().Init(32, 0, nullptr), kOk);
        Clip* clip = rig.ClipFromMemory(MakeWave(std::vector<float>(2 * 4 * kTickFrames, 0.75f), 2, kRate, kFormatFloat));
        rig.PlayClip(clip).SetVolume(std::numeric_limits<float>::max());
        // One voice reaches 0.75 of the largest float, and two together reach 1.5 times it. In
        // mono one voice is enough, since folding its two sides adds the same 0.75 twice.
        if (speakers == kSpeakerStereo) rig.PlayClip(clip).SetVolume(std::numeric_limits<float>::max());
        rig.Ticks(1);
        const Channels out = rig.Finish();
        EXPECT_TRUE(AllFinite(out.left)) << speakers;
        EXPECT_TRUE(AllFinite(out.right)) << speakers;
    }
}
