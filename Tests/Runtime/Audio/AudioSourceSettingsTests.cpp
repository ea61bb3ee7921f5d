#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioSource.h"
#include "Tests/Runtime/Audio/AudioScene.h"
#include "Tests/Runtime/Audio/DamagedFloatLoad.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using AudioKitTest::kTickFrames;

// The manager loaded again with another "Rolloff Scale" (the second float it serializes).
void LoadRolloffScale(AudioManager& manager, float scale) {
    dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(manager);
    std::memcpy(bytes.data() + 4, &scale, 4);
    SerializeTest::ReadFromBytes(manager, bytes);
    manager.FinishLoad(0);
}

struct RolloffCase {
    int mode;
    float minDistance, maxDistance, scale, distance, gain;
};

TEST(AudioSourceRolloff, GainFollowsTheModeTheDistancesAndTheRolloffScale) {
    const RolloffCase cases[] = {
        {AudioSource::kLogarithmic, 1, 500, 1, 0.5f, 1.0f},  {AudioSource::kLogarithmic, 1, 500, 1, 2, 0.5f},
        {AudioSource::kLogarithmic, 1, 500, 1, 100, 0.01f},  {AudioSource::kLogarithmic, 1, 500, 2, 2, 1.0f / 3.0f},
        {AudioSource::kLinear, 1, 11, 1, 6, 0.5f},           {AudioSource::kLinear, 1, 11, 1, 12, 0.0f},
        {AudioSource::kLinear, 1, 11, 1, 0.5f, 1.0f},        {AudioSource::kCustom, 0, 0, 1, 40, 1.0f},
        {AudioSource::kCustom, 1, 10, 1, 5, 0.5f},
        // A range without end, as a file may hold: the line never falls.
        {AudioSource::kLinear, 1, std::numeric_limits<float>::infinity(), 1, 6, 1.0f},
    };
    AudioScene scene;
    GameObject& g = scene.Make("s", Vector3f(), "AudioSource", nullptr);
    auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
    for (const RolloffCase& c : cases) {
        LoadRolloffScale(scene.audio, c.scale);
        source.SetRolloffMode(c.mode);
        source.SetMinDistance(c.minDistance);
        source.SetMaxDistance(c.maxDistance);
        EXPECT_NEAR(source.ComputeRolloffGain(c.distance), c.gain, 1e-6)
            << "mode " << c.mode << " at " << c.distance << " with scale " << c.scale;
    }
}

TEST(AudioSourceSettings, LoadLimitsTheValuesWhileSettersKeepPitch) {
    AudioScene scene;
    GameObject& g = scene.Make("s", Vector3f(), "AudioSource", nullptr);
    auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
    source.SetPitch(5.0f);
    EXPECT_FLOAT_EQ(source.GetPitch(), 5.0f);
    source.SetMinDistance(1.0f);
    source.SetMaxDistance(0.5f);
    EXPECT_FLOAT_EQ(source.GetMaxDistance(), 1.0f);
    source.SetMinDistance(-1.0f);
    EXPECT_FLOAT_EQ(source.GetMinDistance(), 0.0f);
    source.SetVolume(1.5f);
    EXPECT_FLOAT_EQ(source.GetVolume(), 1.0f);

    // Loaded, a maximum not above the minimum and a pitch beyond 3 are limited.
    source.SetMinDistance(1.0f);
    source.SetMaxDistance(1.0f);
    dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(source, TransferSkipOwnerReference);
    AudioSource& copy = scene.Get<AudioSource>(scene.Make("c", Vector3f(), "AudioSource", nullptr), kClassAudioSource);
    SerializeTest::ReadFromBytes(copy, bytes, TransferSkipOwnerReference);
    copy.CheckConsistency();
    EXPECT_FLOAT_EQ(copy.GetPitch(), 3.0f);
    EXPECT_FLOAT_EQ(copy.GetMaxDistance(), 1.000001f);
}

// A float setting: how a script sets it, how it reads back, a value only it holds in the source's
// serialized form, and the default a damaged file's NaN in its place loads as.
struct FloatSetting {
    const char* name;
    void (AudioSource::*set)(float);
    float (AudioSource::*get)() const;
    float marked, fallback;
};

const FloatSetting kFloatSettings[] = {
    {"volume", &AudioSource::SetVolume, &AudioSource::GetVolume, 0.75f, 1.0f},
    {"pitch", &AudioSource::SetPitch, &AudioSource::GetPitch, 1.375f, 1.0f},
    {"doppler level", &AudioSource::SetDopplerLevel, &AudioSource::GetDopplerLevel, 2.625f, 1.0f},
    {"pan", &AudioSource::SetPan, &AudioSource::GetPan, -0.6875f, 0.0f},
    {"min distance", &AudioSource::SetMinDistance, &AudioSource::GetMinDistance, 3.4375f, 1.0f},
    {"max distance", &AudioSource::SetMaxDistance, &AudioSource::GetMaxDistance, 450.5f, 500.0f},
};

TEST(AudioSourceSettings, ANaNSettingLoadsAsItsDefaultAndIsIgnoredWhenSet) {
    AudioScene scene;
    const float nan = std::nanf("");
    for (const FloatSetting& setting : kFloatSettings) {
        SCOPED_TRACE(setting.name);
        auto& source = scene.Get<AudioSource>(scene.Make("s", Vector3f(), "AudioSource", nullptr), kClassAudioSource);
        (source.*setting.set)(setting.marked);
        (source.*setting.set)(nan);
        EXPECT_FLOAT_EQ((source.*setting.get)(), setting.marked);
        auto& copy = scene.Get<AudioSource>(scene.Make("c", Vector3f(), "AudioSource", nullptr), kClassAudioSource);
        ASSERT_TRUE(LoadWithFloatDamaged(source, copy, setting.marked, nan, TransferSkipOwnerReference));
        copy.CheckConsistency();
        EXPECT_FLOAT_EQ((copy.*setting.get)(), setting.fallback);
    }
}

TEST(AudioSourceSettings, SerializedFormRoundTripsByteForByte) {
    AudioScene scene;
    auto& source = scene.Get<AudioSource>(scene.Make("s", Vector3f(), "AudioSource", nullptr), kClassAudioSource);
    source.SetLoop(true);
    source.SetRolloffMode(AudioSource::kLinear);
    source.SetPan(-0.5f);
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(source, TransferSkipOwnerReference);
    auto& copy = scene.Get<AudioSource>(scene.Make("c", Vector3f(), "AudioSource", nullptr), kClassAudioSource);
    const SerializeTest::ReadResult result = SerializeTest::ReadFromBytes(copy, bytes, TransferSkipOwnerReference);
    EXPECT_FALSE(result.corrupt);
    EXPECT_TRUE(copy.GetLoop());
    EXPECT_EQ(copy.GetRolloffMode(), AudioSource::kLinear);
    EXPECT_EQ(copy.GetRolloffCurve().GetKeyCount(), 2);
    const dynamic_array<uint8_t> again = SerializeTest::WriteToBytes(copy, TransferSkipOwnerReference);
    ASSERT_EQ(again.size(), bytes.size());
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), again.begin()));
}

TEST(AudioSourceSettings, TimeOnAStoppedSourceSetsTheStartSample) {
    AudioScene scene;
    auto& source = scene.Get<AudioSource>(scene.Make("s", Vector3f(), "AudioSource", nullptr), kClassAudioSource);
    source.SetClip(&scene.MakeConstantClip(0.1f, 44100 * 2));
    source.SetTime(1.5f);
    EXPECT_EQ(source.GetStartSample(), 66150u);
    EXPECT_FLOAT_EQ(source.GetTime(), 1.5f);
    source.SetTime(-1.0f);
    EXPECT_EQ(source.GetStartSample(), 0u);
}

// Time set on a paused source moves its channel, and playing resumes from there; the start
// sample follows for the next play after a stop.
TEST(AudioSourceSettings, TimeOnAPausedSourceIsWherePlayResumes) {
    AudioScene scene;
    auto& source = scene.Get<AudioSource>(scene.Make("s", Vector3f(), "AudioSource", nullptr), kClassAudioSource);
    source.SetClip(&scene.MakeConstantClip(0.1f, 44100 * 2));
    source.Play();
    scene.Ticks(6);
    source.Pause();
    source.SetTime(1.5f);
    EXPECT_FLOAT_EQ(source.GetTime(), 1.5f);
    EXPECT_EQ(source.GetStartSample(), 66150u);
    source.Play();
    EXPECT_FLOAT_EQ(source.GetTime(), 1.5f);
    scene.Ticks(3);
    EXPECT_FLOAT_EQ(source.GetTime(), 1.55f);
    source.Stop(true);
    source.Play();
    EXPECT_FLOAT_EQ(source.GetTime(), 1.5f);
}

// A pitch whose product with the clip's rate passes the float range plays at the fastest rate
// (or, below, not at all) rather than keeping the rate of the pitch before.
TEST(AudioSourceSettings, APitchBeyondTheFloatRangeOfTheRateStillReachesTheChannel) {
    AudioScene scene;
    auto& source = scene.Get<AudioSource>(scene.Make("s", Vector3f(), "AudioSource", nullptr), kClassAudioSource);
    source.SetClip(&scene.MakeConstantClip(0.1f, 44100));
    source.SetLoop(true);
    source.Play();
    float frequency = 0.0f;
    source.SetPitch(2.0f);
    ASSERT_EQ(source.GetMainChannel().GetFrequency(frequency), AudioKit::kOk);
    EXPECT_FLOAT_EQ(frequency, 88200.0f);
    source.SetPitch(1e38f);
    source.GetMainChannel().GetFrequency(frequency);
    EXPECT_EQ(frequency, std::numeric_limits<float>::max());
    scene.Ticks(1);
    source.SetPitch(-1e38f);
    source.GetMainChannel().GetFrequency(frequency);
    EXPECT_EQ(frequency, 0.0f);
    EXPECT_EQ(source.GetPitch(), -1e38f);
}

// A 3-D source moved toward the listener while it was silent or paused starts or resumes at its
// clip's own rate: the move is no speed of its channel, which would shift the first tick's pitch.
TEST(AudioSpatialPlacement, AMoveWhileSilentOrPausedGivesTheNextChannelNoSpeed) {
    enum class Start { PlayAfterStop, ResumeAfterPause, OneShotAfterStop };
    for (Start start : {Start::PlayAfterStop, Start::ResumeAfterPause, Start::OneShotAfterStop}) {
        SCOPED_TRACE(int(start));
        AudioScene scene;
        scene.Make("listener", Vector3f(), "AudioListener", nullptr);
        GameObject& g = scene.Make("s", Vector3f(101.0f, 0.0f, 0.0f), "AudioSource", nullptr);
        auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
        // A mono ramp that tells where in the clip the channel is.
        std::vector<float> ramp(44100);
        for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.25f + float(i) / 441000.0f;
        AudioClip& clip = scene.MakeClip(AudioKitTest::MakeWave(ramp, 1, 44100, AudioKit::kFormatFloat), AudioKit::kTypeWave,
                                         0, true);
        source.SetClip(&clip);
        source.Play();
        scene.Ticks(2);
        if (start == Start::ResumeAfterPause) source.Pause();
        else source.Stop(true);
        scene.Ticks(1);
        g.GetTransformPtr()->SetPosition(Vector3f(1.0f, 0.0f, 0.0f));
        scene.Ticks(1);
        if (start == Start::OneShotAfterStop) source.PlayOneShot(clip, 1.0f);
        else source.Play();
        const float from = start == Start::ResumeAfterPause ? source.GetTime() : 0.0f;
        scene.Ticks(1);
        if (start != Start::OneShotAfterStop) {
            EXPECT_NEAR(source.GetTime() - from, float(kTickFrames) / 44100.0f, 0.002f);
        }
        const AudioKitTest::Channels out = scene.Finish();
        ASSERT_EQ(out.right.size(), 5 * kTickFrames);
        const size_t at = static_cast<size_t>(from * 44100.0f + 0.5f);
        EXPECT_NEAR(out.right.back(), ramp[at + kTickFrames - 1], 0.0005f);
    }
}

// A move across the float range in one frame has a velocity of no finite number, which the kit
// refuses with the position it comes with; the listener and a playing source still arrive where
// they moved to.
TEST(AudioSpatialPlacement, AMoveWhoseVelocityIsNoNumberStillPlacesTheListenerAndTheSource) {
    AudioScene scene;
    const Vector3f from(-3e38f, 0.0f, 0.0f), to(3e38f, 0.0f, 0.0f);
    GameObject& ear = scene.Make("listener", from, "AudioListener", nullptr);
    GameObject& g = scene.Make("s", from, "AudioSource", nullptr);
    auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
    source.SetClip(&scene.MakeConstantClip(0.1f, 44100));
    source.Play();
    scene.Ticks(1);
    ear.GetTransformPtr()->SetPosition(to);
    g.GetTransformPtr()->SetPosition(to);
    scene.Ticks(1);
    AudioKit::Vector heard{}, velocity{};
    ASSERT_EQ(scene.audio.GetKitSystem()->GetListener(0, &heard, &velocity, nullptr, nullptr), AudioKit::kOk);
    EXPECT_EQ(heard.x, to.x);
    EXPECT_EQ(velocity.x, 0.0f);
    AudioKit::Vector placed{};
    ASSERT_EQ(source.GetMainChannel().GetSpatialAttributes(&placed, &velocity), AudioKit::kOk);
    EXPECT_EQ(placed.x, to.x);
    EXPECT_EQ(velocity.x, 0.0f);
}

// Under a rigid body the listener and a source follow the fixed step, and only it.
TEST(AudioSpatialPlacement, AListenerAndASourceUnderARigidBodyMoveInTheFixedStepOnly) {
    AudioScene scene;
    GameObject& body = scene.Make("body", Vector3f(), "Rigidbody", nullptr);
    GameObject& ear = scene.Make("listener", Vector3f(), "AudioListener", nullptr);
    GameObject& g = scene.Make("s", Vector3f(), "AudioSource", nullptr);
    ear.GetTransformPtr()->SetParent(body.GetTransformPtr());
    g.GetTransformPtr()->SetParent(body.GetTransformPtr());
    auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
    source.SetClip(&scene.MakeConstantClip(0.1f, 44100));
    source.Play();
    scene.audio.FixedUpdateAudio();
    scene.Ticks(1);
    body.GetTransformPtr()->SetPosition(Vector3f(5.0f, 0.0f, 0.0f));
    scene.Ticks(1);
    AudioKit::Vector heard{}, placed{}, velocity{};
    ASSERT_EQ(scene.audio.GetKitSystem()->GetListener(0, &heard, &velocity, nullptr, nullptr), AudioKit::kOk);
    ASSERT_EQ(source.GetMainChannel().GetSpatialAttributes(&placed, &velocity), AudioKit::kOk);
    EXPECT_EQ(heard.x, 0.0f);
    EXPECT_EQ(placed.x, 0.0f);
    scene.audio.FixedUpdateAudio();
    ASSERT_EQ(scene.audio.GetKitSystem()->GetListener(0, &heard, &velocity, nullptr, nullptr), AudioKit::kOk);
    ASSERT_EQ(source.GetMainChannel().GetSpatialAttributes(&placed, &velocity), AudioKit::kOk);
    EXPECT_EQ(heard.x, 5.0f);
    EXPECT_EQ(placed.x, 5.0f);
    scene.Finish();
}

}}  // namespace ::ORVEX_FILE_ID
