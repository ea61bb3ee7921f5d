#include <gtest/gtest.h>

#include <cmath>

#include "Platform/AudioKit/Clip.h"
#include "Platform/AudioKit/Mixer.h"
#include "Tests/Platform/AudioKit/AudioKitTestSupport.h"

using namespace AudioKit;
using namespace AudioKitTest;

namespace { namespace ORVEX_FILE_ID {

// Frequency from the rising zero crossings between two samples.
double MeasuredFrequency(const std::vector<float>& signal, size_t begin, size_t end) {
    size_t first = 0, last = 0, crossings = 0;
    for (size_t i = begin + 1; i < end; ++i) {
        if (signal[i - 1] < 0.0f && signal[i] >= 0.0f) {
            if (crossings == 0) first = i;
            last = i;
            ++crossings;
        }
    }
    return crossings < 2 ? 0.0 : (crossings - 1) * static_cast<double>(kRate) / static_cast<double>(last - first);
}

// A 3-D mono voice of a 1 kHz sine, close enough that distance does not attenuate it.
Voice Play3D(RenderRig& rig, const std::vector<float>& mono) {
    Clip* clip = rig.ClipFromMemory(MakeWave(mono, 1, kRate, kFormatFloat), kModeOpenMemory | kMode3D);
    Voice voice = rig.PlayClip(clip);
    voice.SetDistanceRange(100.0f, 1000.0f);
    return voice;
}

}}  // namespace ::ORVEX_FILE_ID

TEST(AudioKitMotion, DopplerShiftsThePitchOfMovingSourcesAndListeners) {
    using namespace ORVEX_FILE_ID;
    struct Case {
        float sourceSpeed;     // along +z, the source sits at z = 10 ahead of the listener
        float listenerSpeed;   // along +z
        float dopplerLevel, dopplerScale;
        double pitch;
    };
    const Case cases[] = {
        {-34.0f, 0.0f, 1.0f, 1.0f, 340.0 / 306.0},   // approaching source: higher
        {34.0f, 0.0f, 1.0f, 1.0f, 340.0 / 374.0},    // receding source: lower
        {0.0f, 34.0f, 1.0f, 1.0f, 374.0 / 340.0},    // listener moving towards it
        {-34.0f, 0.0f, 0.0f, 1.0f, 1.0},             // level 0: no shift
        {-17.0f, 0.0f, 2.0f, 1.0f, 340.0 / 306.0},   // level scales the speed
        {-17.0f, 0.0f, 1.0f, 2.0f, 340.0 / 306.0},   // and so does the system's scale
    };
    const std::vector<float> sine = Sine(1000, 0.5f, kRate, 1);
    for (const Case& c : cases) {
        RenderRig rig;
        rig.Kit().SetSpatialSettings(c.dopplerScale, 1.0f, 1.0f);
        const Vector listenerVelocity{0, 0, c.listenerSpeed};
        rig.Kit().SetListener(0, nullptr, &listenerVelocity, nullptr, nullptr);
        Voice voice = Play3D(rig, sine);
        const Vector position{0, 0, 10}, velocity{0, 0, c.sourceSpeed};
        voice.SetSpatialAttributes(&position, &velocity);
        voice.SetDopplerLevel(c.dopplerLevel);
        rig.Ticks(20);
        const Channels out = rig.Finish();
        EXPECT_NEAR(MeasuredFrequency(out.left, 100, 20 * kTickFrames) / 1000.0, c.pitch, 0.002)
            << c.sourceSpeed << " " << c.listenerSpeed << " level " << c.dopplerLevel << " scale " << c.dopplerScale;
    }
}

TEST(AudioKitMotion, ConesAttenuateListenersOutsideTheirAngles) {
    using namespace ORVEX_FILE_ID;
    struct Case {
        Vector orientation;   // the source at z = 5 points this way; the listener is at the origin
        float inside, outside, outsideVolume;
        double gain;
    };
    const Case cases[] = {
        {{0, 0, -1}, 90, 180, 0.25f, 1.0},      // facing the listener
        {{0, 0, 1}, 90, 180, 0.25f, 0.25},      // facing away: outside volume
        {{1, 0, 0}, 90, 270, 0.25f, 0.625},     // at the side, halfway between the angles
        {{1, 0, 0}, 180, 270, 0.0f, 1.0},       // at the edge of the inside angle
        {{0, 0, 1}, 360, 360, 0.0f, 1.0},       // a full cone changes nothing
    };
    for (const Case& c : cases) {
        RenderRig rig;
        Voice voice = Play3D(rig, std::vector<float>(kRate / 4, 0.5f));
        const Vector position{0, 0, 5};
        voice.SetSpatialAttributes(&position, nullptr);
        voice.SetConeOrientation(c.orientation);
        voice.SetConeSettings(c.inside, c.outside, c.outsideVolume);
        rig.Ticks(2);
        const Channels out = rig.Finish();
        const double centred = 0.5 * 0.70710678;   // equal-power centre of a mono voice
        EXPECT_NEAR(out.left[1000] / centred, c.gain, 1e-4) << c.orientation.x << "," << c.orientation.z << " " << c.inside << "-" << c.outside;
    }
}

TEST(AudioKitMotion, SpreadWidensASideSourceTowardsTheCentreAndPastIt) {
    using namespace ORVEX_FILE_ID;
    struct Case {
        float spread;
        double pan;   // of a source straight to the right
    };
    const Case cases[] = {{0, 1.0}, {90, 0.5}, {180, 0.0}, {360, -1.0}};
    for (const Case& c : cases) {
        RenderRig rig;
        Voice voice = Play3D(rig, std::vector<float>(kRate / 4, 0.5f));
        const Vector position{5, 0, 0};
        voice.SetSpatialAttributes(&position, nullptr);
        voice.SetSpread(c.spread);
        rig.Ticks(2);
        const Channels out = rig.Finish();
        const double angle = (c.pan + 1.0) * M_PI * 0.25;
        EXPECT_NEAR(out.left[1000], 0.5 * std::cos(angle), 1e-4) << c.spread;
        EXPECT_NEAR(out.right[1000], 0.5 * std::sin(angle), 1e-4) << c.spread;
    }
}

// Speeds and places near the float's limit make the Doppler and pan sums overflow into
// infinities whose quotient or difference is no number: the voice then plays unshifted and
// centred as far as those sums go, and its samples stay numbers.
TEST(AudioKitMotion, SumsThatOverflowToNoNumberLeaveTheMixANumber) {
    using namespace ORVEX_FILE_ID;
    struct Case {
        const char* name;
        Vector position, velocity, listenerForward, cone;
        bool audible;
    };
    const Case cases[] = {
        {"Doppler", {10, 10, 0}, {3e38f, -3e38f, 0}, {0, 0, 1}, {0, 0, 0}, true},
        {"pan", {3e38f, 0, 3e38f}, {0, 0, 0}, {-1, 0, 1}, {0, 0, 0}, false},
        {"cone", {3e38f, 0, 3e38f}, {0, 0, 0}, {0, 0, 1}, {1, 0, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderRig rig;
        const Vector up{0, 1, 0};
        ASSERT_EQ(rig.Kit().SetListener(0, nullptr, nullptr, &c.listenerForward, &up), kOk);
        Voice voice = Play3D(rig, Sine(1000, 0.5f, kRate, 1));
        ASSERT_EQ(voice.SetSpatialAttributes(&c.position, &c.velocity), kOk);
        if (c.cone.x != 0) {
            ASSERT_EQ(voice.SetConeSettings(90, 180, 0.25f), kOk);
            ASSERT_EQ(voice.SetConeOrientation(c.cone), kOk);
        }
        rig.Ticks(20);
        const Channels out = rig.Finish();
        for (size_t i = 0; i < out.left.size(); ++i) {
            ASSERT_TRUE(std::isfinite(out.left[i])) << i;
            ASSERT_TRUE(std::isfinite(out.right[i])) << i;
        }
        if (c.audible) {
            EXPECT_NEAR(MeasuredFrequency(out.left, 100, 20 * kTickFrames) / 1000.0, 1.0, 0.002);
        }
    }
}
