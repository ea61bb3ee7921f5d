/*
 * Renders short clips and reads gain, side and reverb tail off the output samples. Every
 * measurement makes its own RenderRig, places the voice before the first tick and takes the
 * channels from Finish, so no voice carries over from one case to the next. The exception is
 * s_Mode, a global that MeasuredGain sets before rendering because the rolloff callback has no
 * parameter for it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/AudioKit/Clip.h"
#include "Platform/AudioKit/Mixer.h"
#include "Platform/AudioKit/SpaceReverb.h"
#include "Tests/Platform/AudioKit/AudioKitTestSupport.h"

using namespace AudioKit;
using namespace AudioKitTest;

namespace { namespace ORVEX_FILE_ID {

// The host's rolloff modes, as an engine would give them through the callback.
int s_Mode = 0;
float HostRolloff(const Voice& voice, float distance) {
    float minimum = 0, maximum = 0;
    if (voice.GetDistanceRange(minimum, maximum) != kOk) return 0.0f;
    // The floor under the distance avoids a division by zero for a source at the listener's place.
    if (s_Mode == 0) return minimum / std::max(distance, 0.000001f);
    return std::clamp((maximum - distance) / (maximum - minimum), 0.0f, 1.0f);
}

struct RolloffCase {
    int mode;          // 0 host logarithmic, 1 host linear, 2 the kit's own rolloff
    float distance;
    double gain;
};

// Gain of a 3-D DC source at a distance straight ahead, measured on the rendered output.
double MeasuredGain(int mode, float distance, float rolloffScale = 1.0f) {
    RenderRig rig;
    s_Mode = mode;
    if (mode != 2) rig.Kit().SetRolloffCallback(HostRolloff);
    rig.Kit().SetSpatialSettings(1.0f, 1.0f, rolloffScale);
    // The callback and this mode bit go together: modes 0 and 1 set both, mode 2 sets neither and
    // so gets the kit's own curve.
    const uint32_t rolloffBit = mode != 2 ? static_cast<uint32_t>(kModeCustomRolloff) : 0u;
    // Two equal channels rather than one: a centred mono voice would come out scaled by 0.7071,
    // and the quotient below would not be the rolloff gain alone.
    Clip* clip = rig.ClipFromMemory(MakeWave(std::vector<float>(kRate * 2, 0.5f), 2, kRate, kFormatFloat), kModeOpenMemory | kMode3D | rolloffBit);
    Voice voice = rig.PlayClip(clip);
    voice.SetDistanceRange(1.0f, 11.0f);
    const Vector position{0, 0, distance};
    voice.SetSpatialAttributes(&position, nullptr);
    rig.Ticks(2);
    const Channels out = rig.Finish();
    // The signal is constant, so one sample divided by the input level 0.5 is the gain.
    return out.left[1000] / 0.5;
}

}}  // namespace ::ORVEX_FILE_ID

TEST(AudioKitSpatial, EachRolloffGivesItsGainAtADistance) {
    using namespace ORVEX_FILE_ID;
    // The last two rows fit minimum / (minimum + scale * (distance - minimum)): at distance 4 with
    // scale 1 that is 1 / (1 + 3) = 0.25. The extra check below has scale 2 at distance 2, which
    // gives 1 / (1 + 2).
    const RolloffCase cases[] = {
        {0, 0.5f, 1.0}, {0, 2.0f, 0.5}, {0, 100.0f, 0.01},
        {1, 6.0f, 0.5}, {1, 20.0f, 0.0}, {1, 1.0f, 1.0},
        {2, 1.0f, 1.0}, {2, 4.0f, 0.25},
    };
    for (const RolloffCase& c : cases) EXPECT_NEAR(MeasuredGain(c.mode, c.distance), c.gain, 1e-4) << c.mode << " at " << c.distance;
    // The kit's own rolloff stretches the distance beyond the minimum by the rolloff scale.
    EXPECT_NEAR(MeasuredGain(2, 2.0f, 2.0f), 1.0 / 3.0, 1e-4);
}

TEST(AudioKitSpatial, SourcesPanTowardsTheirSideAndPanLevelZeroPlaysThemAs2D) {
    struct Case {
        Vector position;
        float panLevel;
        double leftShare;
    };
    const Case cases[] = {
        {{5, 0, 0}, 1.0f, 0.0},    // to the right of a listener facing +z with +y up
        {{-5, 0, 0}, 1.0f, 1.0},
        {{0, 0, 5}, 1.0f, 0.5},
        {{5, 0, 0}, 0.0f, 0.5},
    };
    for (const Case& c : cases) {
        RenderRig rig;
        Clip* clip = rig.ClipFromMemory(MakeWave(Sine(500, 0.5f, kRate, 1), 1, kRate, kFormatFloat), kModeOpenMemory | kMode3D);
        Voice voice = rig.PlayClip(clip);
        // Both distances in use lie within the minimum of 10, so the sources are not attenuated
        // and only the pan differs between the cases.
        voice.SetDistanceRange(10.0f, 100.0f);
        voice.SetSpatialAttributes(&c.position, nullptr);
        voice.SetSpatialPanLevel(c.panLevel);
        rig.Ticks(4);
        const Channels out = rig.Finish();
        const double left = Energy(out.left), right = Energy(out.right);
        // Energy goes with the square of the gain, so an equal-power centre of 0.7071 on each side
        // gives a left share of 0.5 / (0.5 + 0.5).
        EXPECT_NEAR(left / (left + right), c.leftShare, 0.001) << c.position.x << "," << c.position.z << " level " << c.panLevel;
    }
}

TEST(AudioKitSpatial, ListenerOrientationDecidesTheSide) {
    RenderRig rig;
    // Turned to face -z with +y still up, the listener has +x on the left, so the same source that
    // plays on the right by default must now come out on the left.
    const Vector forward{0, 0, -1}, up{0, 1, 0};
    ASSERT_EQ(rig.Kit().SetListener(0, nullptr, nullptr, &forward, &up), kOk);
    // Only listener 0 has been set up; the index 1 is out of range and must be refused.
    EXPECT_EQ(rig.Kit().SetListener(1, nullptr, nullptr, &forward, &up), kErrInvalidParam);
    Clip* clip = rig.ClipFromMemory(MakeWave(Sine(500, 0.5f, kRate, 1), 1, kRate, kFormatFloat), kModeOpenMemory | kMode3D);
    Voice voice = rig.PlayClip(clip);
    const Vector position{5, 0, 0};
    voice.SetSpatialAttributes(&position, nullptr);
    rig.Ticks(2);
    const Channels out = rig.Finish();
    EXPECT_GT(Energy(out.left), 1000 * Energy(out.right));
}

TEST(AudioKitSpatial, ASpaceReverbAddsATailAroundTheListenerOnly) {
    // Outside the sphere, inside it, and inside it with the voice's send turned off.
    double tails[3];
    for (int run = 0; run < 3; ++run) {
        const bool inside = run > 0;
        RenderRig rig;
        SpaceReverb* reverb = nullptr;
        ASSERT_EQ(rig.Kit().CreateSpaceReverb(reverb), kOk);
        ReverbSettings settings{0, 0, 1, -1000, -100, 0, 1.49f, 0.83f, 1, -2602, 0.007f, 200, 0.011f, 0.25f, 0, 5000, 250, 100, 100, 0x3f};
        reverb->SetSettings(settings);
        // 100 units away is well past the outer distance of 10, while the origin puts the listener
        // in the middle of the sphere.
        const Vector where{inside ? 0.0f : 100.0f, 0, 0};
        reverb->SetSpatialAttributes(&where, 5, 10);
        std::vector<float> burst(2 * 2000, 0.0f);
        // A square wave with a period of 20 frames, the same in both channels, that lasts 2000
        // frames.
        for (int i = 0; i < 2000; ++i) burst[2 * i] = burst[2 * i + 1] = (i % 20 < 10) ? 0.5f : -0.5f;
        Voice voice = rig.PlayClip(rig.ClipFromMemory(MakeWave(burst, 2, kRate, kFormatFloat)));
        VoiceReverbSend send;
        send.room = run == 2 ? -10000 : 0;
        voice.SetReverbSend(send);
        rig.Ticks(20);
        const Channels out = rig.Finish();
        // The burst is over by frame 2000, so from frame 4000 on only the reverb can still sound.
        // That is why the two cases without a reverb must give exactly zero and not just a small
        // value.
        tails[run] = Rms(out.left, 4000, out.left.size());
    }
    EXPECT_EQ(tails[0], 0.0);
    EXPECT_GT(tails[1], 0.001);
    EXPECT_EQ(tails[2], 0.0);
}
