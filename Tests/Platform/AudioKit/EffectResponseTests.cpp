#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Platform/AudioKit/EffectProcessors.h"
#include "Tests/Platform/AudioKit/AudioKitTestSupport.h"

using namespace AudioKit;
using namespace AudioKitTest;

namespace { namespace ORVEX_FILE_ID {

struct Setting {
    int index;
    float value;
};

// Runs mono input through a fresh effect of the type in blocks of 512 frames.
std::vector<float> Process(int type, const std::vector<Setting>& settings, const std::vector<float>& in) {
    std::unique_ptr<EffectProcessor> effect = MakeEffectProcessor(type, kRate);
    for (const Setting& s : settings) EXPECT_EQ(effect->SetParameter(s.index, s.value), kOk) << s.index;
    std::vector<float> out(in.size());
    for (size_t i = 0; i < in.size(); i += 512) {
        const unsigned int frames = static_cast<unsigned int>(std::min<size_t>(512, in.size() - i));
        effect->Process(in.data() + i, out.data() + i, frames, 1);
    }
    return out;
}

std::vector<float> Impulses(size_t length, size_t every) {
    std::vector<float> signal(length, 0.0f);
    for (size_t i = 0; i < length; i += every) signal[i] = 1.0f;
    return signal;
}

}}  // namespace ::ORVEX_FILE_ID

TEST(AudioKitEffectResponse, DistortionGainsSmallSignalsByItsLevelAndKeepsFullScale) {
    using namespace ORVEX_FILE_ID;
    for (float level : {0.0f, 0.5f, 0.8f}) {
        const std::vector<float> out = Process(kEffectDistortion, {{0, level}}, {0.001f, -0.001f, 0.5f, 1.0f, -1.0f});
        const double gain = (1.0 + level) / (1.0 - level);
        EXPECT_NEAR(out[0] / 0.001, gain, gain * 0.01) << level;
        EXPECT_FLOAT_EQ(out[1], -out[0]) << level;
        EXPECT_FLOAT_EQ(out[3], 1.0f) << level;
        EXPECT_FLOAT_EQ(out[4], -1.0f) << level;
        // Saturating: between the small-signal line and full scale.
        EXPECT_GE(out[2], 0.5f) << level;
        EXPECT_LE(out[2], std::min(1.0, 0.5 * gain) + 1e-6) << level;
    }
}

TEST(AudioKitEffectResponse, ChorusTapsArriveAtTheirDelayAndSweepByTheDepth) {
    using namespace ORVEX_FILE_ID;
    struct Case {
        std::vector<Setting> settings;
        float peak;
    };
    // Without depth every tap sits at the delay: 10 ms is 441 frames.
    const Case still[] = {
        {{{0, 0.0f}, {1, 1.0f}, {2, 0.0f}, {3, 0.0f}, {4, 10.0f}, {6, 0.0f}}, 1.0f},
        {{{0, 0.5f}, {1, 0.2f}, {2, 0.3f}, {3, 0.1f}, {4, 10.0f}, {6, 0.0f}}, 0.6f},
    };
    for (const Case& c : still) {
        const std::vector<float> out = Process(kEffectChorus, c.settings, Impulses(2000, 4000));
        EXPECT_NEAR(out[441], c.peak, 1e-5);
        EXPECT_NEAR(out[0], c.settings[0].value, 1e-6);
        double elsewhere = 0;
        for (size_t i = 1; i < out.size(); ++i)
            if (i != 441) elsewhere += std::fabs(out[i]);
        EXPECT_LT(elsewhere, 1e-5);
    }
    // 20 ms swept by half: each impulse comes back between 10 and 30 ms, over most of that range.
    const std::vector<float> out = Process(kEffectChorus, {{0, 0.0f}, {1, 1.0f}, {2, 0.0f}, {3, 0.0f}, {4, 20.0f}, {5, 5.0f}, {6, 0.5f}},
                                           Impulses(kRate / 2, 2000));
    double shortest = 1e9, longest = 0;
    for (size_t start = 0; start + 2000 <= out.size(); start += 2000) {
        const auto peak = std::max_element(out.begin() + start, out.begin() + start + 2000);
        const double delay = static_cast<double>(peak - (out.begin() + start)) / kRate * 1000.0;
        shortest = std::min(shortest, delay);
        longest = std::max(longest, delay);
    }
    EXPECT_GE(shortest, 10.0 - 0.05);
    EXPECT_LE(longest, 30.0 + 0.05);
    EXPECT_GT(longest - shortest, 16.0);
}

TEST(AudioKitEffectResponse, ReverbTailDecaysSixtyDecibelsOverItsDecayTime) {
    using namespace ORVEX_FILE_ID;
    for (float decay : {0.5f, 1.5f}) {
        // Late reverb only: no dry signal, no early reflection.
        const size_t length = static_cast<size_t>((decay + 0.3f) * kRate);
        std::vector<float> in(length, 0.0f);
        in[0] = 1.0f;
        const std::vector<float> out =
            Process(kEffectSfxReverb, {{0, -10000.0f}, {1, 0.0f}, {3, decay}, {5, -10000.0f}, {7, 0.0f}}, in);
        // Energy in 50 ms windows, as decibels; a straight line through the tail from -10 to -40 dB
        // (past the build-up of the first echoes) gives the decay rate.
        const size_t window = kRate / 20;
        std::vector<double> level;
        for (size_t start = 0; start + window <= out.size(); start += window) {
            double energy = 0;
            for (size_t i = start; i < start + window; ++i) energy += static_cast<double>(out[i]) * out[i];
            level.push_back(10.0 * std::log10(std::max(energy, 1e-30)));
        }
        const double top = *std::max_element(level.begin(), level.end());
        double n = 0, st = 0, sl = 0, stt = 0, stl = 0;
        for (size_t w = 0; w < level.size(); ++w) {
            if (level[w] > top - 10.0 || level[w] < top - 40.0) continue;
            const double t = (w + 0.5) * window / static_cast<double>(kRate);
            n += 1; st += t; sl += level[w]; stt += t * t; stl += t * level[w];
        }
        ASSERT_GE(n, 4.0) << decay;
        const double slope = (n * stl - st * sl) / (n * stt - st * st);   // dB per second
        EXPECT_NEAR(-60.0 / slope, decay, decay * 0.1) << decay;
    }
}
