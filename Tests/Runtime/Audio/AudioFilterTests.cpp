// Reverb zones, the built-in filter components and script filters.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioListener.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Platform/AudioKit/Bus.h"
#include "Platform/AudioKit/Effect.h"
#include "Platform/AudioKit/SpaceReverb.h"
#include "Runtime/Audio/AudioCustomFilter.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioReverbZone.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Audio/AudioScene.h"
#include "Tests/Runtime/Audio/AudioTestScripts.h"
#include "Tests/Runtime/Audio/DamagedFloatLoad.h"
#include "Tests/Runtime/Audio/UnhandledFailureWatch.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using AudioKitTest::kTickFrames;

AudioKit::ReverbSettings KitSettings(AudioReverbZone& zone) {
    AudioKit::ReverbSettings settings{};
    EXPECT_NE(zone.GetKitReverb(), nullptr);
    if (zone.GetKitReverb() != nullptr) zone.GetKitReverb()->GetSettings(settings);
    return settings;
}

TEST(AudioReverbZone, APresetOverwritesTheFieldsOnLoadAndOwnParametersGoToTheKit) {
    AudioScene scene;
    GameObject& g = scene.Make("zone", Vector3f(), "AudioReverbZone", nullptr);
    auto& zone = scene.Get<AudioReverbZone>(g, kClassAudioReverbZone);
    zone.m_ReverbPreset = 3;
    zone.m_Room = -5;
    zone.m_RoomRolloffFactor = 4;
    zone.FinishLoad(0);
    EXPECT_EQ(zone.m_Room, -1000);
    EXPECT_EQ(zone.m_RoomHF, -454);
    EXPECT_FLOAT_EQ(zone.m_DecayTime, 0.4f);
    EXPECT_FLOAT_EQ(zone.m_RoomRolloffFactor, 0.0f);
    EXPECT_EQ(KitSettings(zone).environment, 2);

    // Above 26, and below 0 (no such row), the zone's own parameters with flags 0x33f.
    for (int preset : {27, -3}) {
        zone.m_ReverbPreset = preset;
        zone.m_Room = -500;
        zone.FinishLoad(0);
        const AudioKit::ReverbSettings sent = KitSettings(zone);
        EXPECT_EQ(sent.room, -500) << preset;
        EXPECT_EQ(sent.flags, 0x33fu) << preset;
        EXPECT_EQ(sent.environment, -1) << preset;
    }
}

TEST(AudioReverbZone, LimitsAndDisablingKeepTheKitReverb) {
    AudioScene scene;
    GameObject& g = scene.Make("zone", Vector3f(), "AudioReverbZone", nullptr);
    auto& zone = scene.Get<AudioReverbZone>(g, kClassAudioReverbZone);
    zone.m_MinDistance = -2;
    zone.m_MaxDistance = -5;
    zone.CheckConsistency();
    EXPECT_FLOAT_EQ(zone.m_MinDistance, 0.0f);
    EXPECT_FLOAT_EQ(zone.m_MaxDistance, 0.0f);
    AudioKit::SpaceReverb* reverb = zone.GetKitReverb();
    ASSERT_NE(reverb, nullptr);
    zone.SetEnabled(false);
    bool active = true;
    reverb->GetActive(active);
    EXPECT_FALSE(active);
    zone.SetEnabled(true);
    EXPECT_EQ(zone.GetKitReverb(), reverb);
    reverb->GetActive(active);
    EXPECT_TRUE(active);
}

// Making, disabling and enabling zones between frames mixes nothing of its own: the lock-step mix
// stays as long as the frames run, and a playing clip is not carried ahead of them.
TEST(AudioReverbZone, ActivatingZonesMixesNoTicksOfItsOwn) {
    AudioScene scene;
    GameObject& g = scene.Make("s", Vector3f(), "AudioSource", nullptr);
    auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
    source.SetClip(&scene.MakeConstantClip(0.5f, 44100));
    source.Play();
    GameObject& first = scene.Make("first", Vector3f(), "AudioReverbZone", nullptr);
    scene.Make("second", Vector3f(), "AudioReverbZone", nullptr);
    auto& zone = scene.Get<AudioReverbZone>(first, kClassAudioReverbZone);
    for (int frame = 0; frame < 3; ++frame) {
        zone.SetEnabled(false);
        zone.SetEnabled(true);
        scene.Ticks(1);
    }
    bool active = false;
    ASSERT_NE(zone.GetKitReverb(), nullptr);
    zone.GetKitReverb()->GetActive(active);
    EXPECT_TRUE(active);
    EXPECT_EQ(source.GetTime(), float(3 * kTickFrames * 1000 / 44100) / 1000.0f);
    EXPECT_EQ(scene.Finish().left.size(), 3 * kTickFrames);
}

// Each float of a zone that a damaged file gives as NaN or an infinity: what it loads as.
struct ZoneFloat {
    const char* name;
    float AudioReverbZone::*field;
    float marked, nan, plusInfinity, minusInfinity;
};

const ZoneFloat kZoneFloats[] = {
    {"min distance", &AudioReverbZone::m_MinDistance, 3.4375f, 10.0f, 10.0f, 0.0f},
    {"max distance", &AudioReverbZone::m_MaxDistance, 450.5f, 15.0f, 15.0f, 15.0f},
    {"decay time", &AudioReverbZone::m_DecayTime, 7.125f, 1.49f, 20.0f, 0.1f},
    {"decay HF ratio", &AudioReverbZone::m_DecayHFRatio, 1.625f, 0.83f, 2.0f, 0.1f},
    {"reflections delay", &AudioReverbZone::m_ReflectionsDelay, 0.1875f, 0.007f, 0.3f, 0.0f},
    {"reverb delay", &AudioReverbZone::m_ReverbDelay, 0.0625f, 0.011f, 0.1f, 0.0f},
    {"HF reference", &AudioReverbZone::m_HFReference, 7777.5f, 5000.0f, 20000.0f, 1000.0f},
    {"room rolloff", &AudioReverbZone::m_RoomRolloffFactor, 4.5f, 0.0f, 10.0f, 0.0f},
    {"diffusion", &AudioReverbZone::m_Diffusion, 33.25f, 100.0f, 100.0f, 0.0f},
    {"density", &AudioReverbZone::m_Density, 66.75f, 100.0f, 100.0f, 0.0f},
    {"LF reference", &AudioReverbZone::m_LFReference, 444.5f, 250.0f, 1000.0f, 20.0f},
};

TEST(AudioReverbZone, AFloatThatIsNoNumberLoadsAsItsDefaultAndAnInfinityAsItsLimit) {
    AudioScene scene;
    const float infinity = std::numeric_limits<float>::infinity();
    for (const ZoneFloat& setting : kZoneFloats) {
        for (const auto& [stored, loaded] : {std::pair{std::nanf(""), setting.nan}, std::pair{infinity, setting.plusInfinity},
                                            std::pair{-infinity, setting.minusInfinity}}) {
            SCOPED_TRACE(testing::Message() << setting.name << " " << stored);
            auto& zone = scene.Get<AudioReverbZone>(scene.Make("z", Vector3f(), "AudioReverbZone", nullptr), kClassAudioReverbZone);
            zone.m_ReverbPreset = 27;
            zone.*setting.field = setting.marked;
            auto& copy = scene.Get<AudioReverbZone>(scene.Make("c", Vector3f(), "AudioReverbZone", nullptr), kClassAudioReverbZone);
            ASSERT_TRUE(LoadWithFloatDamaged(zone, copy, setting.marked, stored, TransferSkipOwnerReference));
            copy.CheckConsistency();
            EXPECT_FLOAT_EQ(copy.*setting.field, loaded);
            // The kit takes the zone's sphere.
            copy.FinishLoad(0);
            float minimum = -1, maximum = -1;
            ASSERT_NE(copy.GetKitReverb(), nullptr);
            copy.GetKitReverb()->GetSpatialAttributes(nullptr, &minimum, &maximum);
            EXPECT_FLOAT_EQ(minimum, copy.m_MinDistance);
            EXPECT_FLOAT_EQ(maximum, copy.m_MaxDistance);
        }
    }
}

TEST(AudioFilters, LoadLimitsAndPresets) {
    AudioScene scene;
    GameObject& g = scene.Make("f", Vector3f(), "AudioSource", "AudioEchoFilter", "AudioReverbFilter", "AudioLowPassFilter", nullptr);
    auto& echo = scene.Get<AudioEchoFilter>(g, kClassAudioEchoFilter);
    for (auto [loaded, limited] : {std::pair<uint32_t, uint32_t>{7, 10}, {9000, 5000}, {600, 600}}) {
        echo.m_Delay = loaded;
        echo.CheckConsistency();
        EXPECT_EQ(echo.m_Delay, limited);
    }
    auto& reverb = scene.Get<AudioReverbFilter>(g, kClassAudioReverbFilter);
    reverb.m_ReverbPreset = 4;
    reverb.m_DryLevel = -300;
    reverb.CopyPreset();
    EXPECT_FLOAT_EQ(reverb.m_Room, -1000);
    EXPECT_FLOAT_EQ(reverb.m_RoomHF, -1200);
    EXPECT_FLOAT_EQ(reverb.m_DecayTime, 1.49f);
    EXPECT_FLOAT_EQ(reverb.m_DryLevel, -300);
    reverb.m_ReverbPreset = -1;
    reverb.m_Room = -42;
    reverb.CopyPreset();
    EXPECT_FLOAT_EQ(reverb.m_Room, -42);

    AudioLowPassFilter& lowPass = scene.Get<AudioLowPassFilter>(g, kClassAudioLowPassFilter);
    lowPass.GetLevelCurve().GetKeys().clear();
    lowPass.m_CutoffFrequency = 11000;
    lowPass.CheckConsistency();
    ASSERT_EQ(lowPass.GetLevelCurve().GetKeyCount(), 1);
    EXPECT_FLOAT_EQ(lowPass.GetLevelCurve().GetKey(0).value, 0.5f);
}

// A filter float as a damaged file may give it: what it loads as and the kit parameter it feeds
// (-1 for none).
struct FilterFloat {
    const char* name;
    int classID;
    float* (*field)(Component&);
    float loaded;
    int parameter;
};

template <class Filter, float Filter::*member>
float* FieldOf(Component& filter) { return &(static_cast<Filter&>(filter).*member); }

const FilterFloat kFilterFloats[] = {
    {"chorus dry mix", kClassAudioChorusFilter, &FieldOf<AudioChorusFilter, &AudioChorusFilter::m_DryMix>, 0.5f, 0},
    {"chorus delay", kClassAudioChorusFilter, &FieldOf<AudioChorusFilter, &AudioChorusFilter::m_Delay>, 40.0f, 4},
    {"chorus depth", kClassAudioChorusFilter, &FieldOf<AudioChorusFilter, &AudioChorusFilter::m_Depth>, 0.03f, 6},
    {"distortion level", kClassAudioDistortionFilter,
     &FieldOf<AudioDistortionFilter, &AudioDistortionFilter::m_DistortionLevel>, 0.5f, 0},
    {"echo decay", kClassAudioEchoFilter, &FieldOf<AudioEchoFilter, &AudioEchoFilter::m_DecayRatio>, 0.5f, 1},
    {"echo wet mix", kClassAudioEchoFilter, &FieldOf<AudioEchoFilter, &AudioEchoFilter::m_WetMix>, 1.0f, 4},
    {"high-pass cutoff", kClassAudioHighPassFilter,
     &FieldOf<AudioHighPassFilter, &AudioHighPassFilter::m_CutoffFrequency>, 5000.0f, 0},
    {"low-pass resonance", kClassAudioLowPassFilter,
     &FieldOf<AudioLowPassFilter, &AudioLowPassFilter::m_LowpassResonanceQ>, 1.0f, 1},
    {"reverb decay time", kClassAudioReverbFilter, &FieldOf<AudioReverbFilter, &AudioReverbFilter::m_DecayTime>, 1.0f, 3},
    {"reverb reflections", kClassAudioReverbFilter,
     &FieldOf<AudioReverbFilter, &AudioReverbFilter::m_ReflectionsLevel>, -10000.0f, 5},
    {"reverb reflections delay", kClassAudioReverbFilter,
     &FieldOf<AudioReverbFilter, &AudioReverbFilter::m_ReflectionsDelay>, 0.0f, 6},
    {"reverb LF reference", kClassAudioReverbFilter, &FieldOf<AudioReverbFilter, &AudioReverbFilter::m_LFReference>, 250.0f, 13},
    // Its default lies outside its limits: it loads as the limits hold the default.
    {"reverb room rolloff", kClassAudioReverbFilter, &FieldOf<AudioReverbFilter, &AudioReverbFilter::m_RoomRolloff>, 0.0f, -1},
};

TEST(AudioFilters, AFloatThatIsNoNumberLoadsAsItsDefaultAndReachesTheKit) {
    AudioScene scene;
    GameObject& g = scene.Make("f", Vector3f(), "AudioSource", "AudioChorusFilter", "AudioDistortionFilter", "AudioEchoFilter",
                               "AudioHighPassFilter", "AudioLowPassFilter", "AudioReverbFilter", nullptr);
    for (const FilterFloat& setting : kFilterFloats) {
        SCOPED_TRACE(setting.name);
        auto& filter = scene.Get<AudioFilter>(g, setting.classID);
        *setting.field(filter) = std::nanf("");
        filter.CheckConsistency();
        EXPECT_FLOAT_EQ(*setting.field(filter), setting.loaded);
        if (setting.parameter < 0) continue;
        filter.Update();
        ASSERT_NE(filter.GetEffect(), nullptr);
        float applied = -1;
        ASSERT_EQ(filter.GetEffect()->GetParameter(setting.parameter, applied), AudioKit::kOk);
        EXPECT_FLOAT_EQ(applied, setting.loaded);
    }
    // The low-pass curve that its check makes from the cutoff starts at a number.
    auto& lowPass = scene.Get<AudioLowPassFilter>(g, kClassAudioLowPassFilter);
    lowPass.GetLevelCurve().GetKeys().clear();
    lowPass.m_CutoffFrequency = std::nanf("");
    lowPass.CheckConsistency();
    EXPECT_FLOAT_EQ(lowPass.m_CutoffFrequency, 5000.0f);
    ASSERT_EQ(lowPass.GetLevelCurve().GetKeyCount(), 1);
    EXPECT_FLOAT_EQ(lowPass.GetLevelCurve().GetKey(0).value, 1.0f - 5000.0f / 22000.0f);
}

TEST(AudioFilters, SerializedFormsRoundTripByteForByte) {
    AudioScene scene;
    GameObject& g = scene.Make("f", Vector3f(), "AudioSource", "AudioChorusFilter", "AudioDistortionFilter", "AudioEchoFilter",
                               "AudioHighPassFilter", "AudioLowPassFilter", "AudioReverbFilter", "AudioReverbZone", nullptr);
    GameObject& h = scene.Make("g", Vector3f(), "AudioSource", "AudioChorusFilter", "AudioDistortionFilter", "AudioEchoFilter",
                               "AudioHighPassFilter", "AudioLowPassFilter", "AudioReverbFilter", "AudioReverbZone", nullptr);
    for (int classID : {kClassAudioChorusFilter, kClassAudioDistortionFilter, kClassAudioEchoFilter,
                        kClassAudioHighPassFilter, kClassAudioLowPassFilter, kClassAudioReverbFilter,
                        kClassAudioReverbZone}) {
        Component* source = g.QueryComponentDerived(classID);
        Component* copy = h.QueryComponentDerived(classID);
        dynamic_array<uint8_t> bytes(kMemSerialization);
        {
            MemoryCacheWriter writer(bytes);
            BinaryWriteTransfer transfer;
            transfer.SetFlagsAndTargetPlatform(TransferSkipOwnerReference, kTargetPlatformMemory);
            transfer.GetCursor().Init(writer);
            source->VirtualRedirectTransfer(transfer);
            transfer.GetCursor().FinishWriting();
        }
        MemoryCacheReader reader(bytes);
        BinaryReadTransfer read;
        read.SetFlags(TransferSkipOwnerReference);
        read.GetCursor().Init(reader, 0, bytes.size());
        copy->VirtualRedirectTransfer(read);
        EXPECT_FALSE(read.GetCursor().IsCorrupt()) << classID;
        EXPECT_EQ(read.GetCursor().End(), bytes.size()) << classID;
    }
}

// A sine at `frequency` through a source whose game object has a low-pass filter at 1000 Hz.
double LowPassedRms(float frequency) {
    AudioScene scene;
    GameObject& g = scene.Make("s", Vector3f(), "AudioSource", "AudioLowPassFilter", nullptr);
    auto& lowPass = scene.Get<AudioLowPassFilter>(g, kClassAudioLowPassFilter);
    lowPass.SetCutoffFrequency(1000.0f);
    auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
    const std::vector<float> tone = AudioKitTest::Sine(frequency, 0.5f, 44100, 2);
    source.SetClip(&scene.MakeClip(AudioKitTest::MakeWave(tone, 2, 44100, AudioKit::kFormatFloat), AudioKit::kTypeWave));
    source.Play();
    scene.Ticks(30);
    const AudioKitTest::Channels out = scene.Finish();
    return AudioKitTest::Rms(out.left, 4410, 4410 * 4);
}

TEST(AudioFilters, ALowPassOnTheSourceKeeps200HzAndCuts10kHz) {
    EXPECT_GT(LowPassedRms(200.0f), 0.3);
    EXPECT_LT(LowPassedRms(10000.0f), 0.05);
}

// The low-pass level curve as two flat keys, at the distance ratios 0 and 1.
void SetLevelCurve(AudioLowPassFilter& lowPass, float start, float end) {
    AnimationCurve& level = lowPass.GetLevelCurve();
    level.GetKeys().clear();
    for (const float time : {0.0f, 1.0f}) {
        KeyframeTpl<float> key;
        key.time = time;
        key.value = time == 0.0f ? start : end;
        key.inSlope = key.outSlope = 0.0f;
        level.AddKey(key);
    }
}

// The distance curves read where the distance over the range is no plain number: a source whose
// distances are both 0, at the listener (0 ÷ 0), reads their start; one whose range is so short
// that the quotient passes the float range reads their last keys, as at any distance past the
// range (read at infinity they gave no number: the custom rolloff silenced the source and the
// low-pass kept the cutoff of the frame before).
TEST(AudioFilters, ADistanceOverARangeOfNoneOrAlmostNoneReadsTheCurvesAtTheirEnds) {
    struct Case {
        float distance, maxDistance, levelStart, levelEnd, gain;
    };
    for (const Case& c : {Case{0.0f, 0.0f, 0.5f, 1.0f, 1.0f}, Case{10.0f, 1e-38f, 0.0f, 0.5f, 0.3f}}) {
        SCOPED_TRACE(c.distance);
        AudioScene scene;
        scene.Make("listener", Vector3f(), "AudioListener", nullptr);
        GameObject& g = scene.Make("s", Vector3f(c.distance, 0.0f, 0.0f), "AudioSource", "AudioLowPassFilter", nullptr);
        auto& lowPass = scene.Get<AudioLowPassFilter>(g, kClassAudioLowPassFilter);
        SetLevelCurve(lowPass, c.levelStart, c.levelEnd);
        auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
        source.SetMinDistance(0.0f);
        source.SetMaxDistance(c.maxDistance);
        source.SetRolloffMode(AudioSource::kCustom);
        source.GetRolloffCurve().GetKeys()[1].value = 0.3f;
        source.GetRolloffCurve().ResetCaches();
        source.RolloffCurveChanged();
        EXPECT_FLOAT_EQ(source.ComputeRolloffGain(c.distance), c.gain);
        source.SetClip(&scene.MakeConstantClip(0.25f, 44100));
        source.Play();
        scene.Ticks(3);
        EXPECT_FLOAT_EQ(lowPass.m_CutoffFrequency, 22000.0f - 21990.0f * 0.5f);
        scene.Finish();
    }
}

TEST(AudioFilters, ALowPassCurveThatGivesNoNumberLeavesTheCutoffAsItWas) {
    AudioScene scene;
    scene.Make("listener", Vector3f(), "AudioListener", nullptr);
    GameObject& g = scene.Make("s", Vector3f(3.0f, 0.0f, 0.0f), "AudioSource", "AudioLowPassFilter", nullptr);
    auto& lowPass = scene.Get<AudioLowPassFilter>(g, kClassAudioLowPassFilter);
    // Two keys as a damaged file may hold them.
    SetLevelCurve(lowPass, std::nanf(""), std::nanf(""));
    auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
    source.SetClip(&scene.MakeConstantClip(0.25f, 44100));
    source.Play();
    scene.Ticks(3);
    EXPECT_FLOAT_EQ(lowPass.m_CutoffFrequency, 5000.0f);
    scene.Finish();
}

TEST(AudioFilters, TheListenerChainsAFilterAddedToItsGameObjectAtOnce) {
    AudioScene scene;
    GameObject& g = scene.Make("listener", Vector3f(), "AudioListener", nullptr);
    AudioKit::Bus& group = *scene.audio.GetFXIgnoreVolumeGroup();
    EXPECT_EQ(group.GetEffectCount(), 0);
    std::string error;
    ASSERT_NE(AddComponentByName(g, "AudioLowPassFilter", &error), nullptr) << error;
    EXPECT_EQ(group.GetEffectCount(), 1);
}

TEST(AudioFilters, StopTakesTheChainOutOfTheWetGroupAndPlayRebuildsIt) {
    AudioScene scene;
    GameObject& g = scene.Make("s", Vector3f(), "AudioSource", "AudioEchoFilter", nullptr);
    auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
    source.SetClip(&scene.MakeConstantClip(0.5f, 44100));
    source.Play();
    ASSERT_NE(source.GetWetGroup(), nullptr);
    EXPECT_EQ(source.GetWetGroup()->GetEffectCount(), 1);
    source.Stop(true);
    EXPECT_EQ(source.GetWetGroup()->GetEffectCount(), 0);
    source.Play();
    EXPECT_EQ(source.GetWetGroup()->GetEffectCount(), 1);
    // Disabling the filter bypasses its effect and leaves it in the chain.
    auto& echo = scene.Get<AudioEchoFilter>(g, kClassAudioEchoFilter);
    echo.SetEnabled(false);
    bool bypass = false;
    echo.GetEffect()->GetBypass(bypass);
    EXPECT_TRUE(bypass);
    EXPECT_EQ(source.GetWetGroup()->GetEffectCount(), 1);
}

TEST(AudioFilters, BypassingEffectsDeactivatesThemAndHangsTheDryGroupUnderTheListenerGroup) {
    AudioScene scene;
    GameObject& g = scene.Make("s", Vector3f(), "AudioSource", "AudioDistortionFilter", nullptr);
    auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
    source.SetBypassEffects(true);
    source.SetBypassListenerEffects(true);
    source.SetupGroups();
    AudioKit::Bus* parent = nullptr;
    source.GetDryGroup()->GetParent(parent);
    EXPECT_EQ(parent, scene.audio.GetNoFXUseVolumeGroup());
    bool active = true;
    scene.Get<AudioDistortionFilter>(g, kClassAudioDistortionFilter).GetEffect()->GetActive(active);
    EXPECT_FALSE(active);
    source.SetBypassEffects(false);
    source.SetupGroups();
    source.GetDryGroup()->GetParent(parent);
    EXPECT_EQ(parent, source.GetWetGroup());
    source.GetWetGroup()->GetParent(parent);
    EXPECT_EQ(parent, scene.audio.GetNoFXUseVolumeGroup());
}

// A block of any size within the arrays' capacities is shown through the same array: a mix makes
// no managed array, also when a mono source's filter and the listener's take turns.
TEST(AudioFilters, TheFilterAndReaderArraysServeEveryBlockSizeWithoutANewArray) {
    AudioScene scene;
    CustomFilterBuffers& buffers = scene.audio.GetCustomFilterBuffers();
    const unsigned int capacity = buffers.filterCapacity;
    ScriptArray* filter = buffers.FilterArray(capacity);
    for (unsigned int samples : {capacity / 2, 1u, 0u, capacity}) {
        EXPECT_EQ(buffers.FilterArray(samples), filter) << samples;
        EXPECT_EQ(filter->GetLength(), int32_t(samples));
    }
    ScriptArray* reader = buffers.ReaderArray(100);
    EXPECT_EQ(buffers.ReaderArray(4096), reader);
    // Past its capacity a larger array is made, and serves from then on.
    ScriptArray* larger = buffers.ReaderArray(5000);
    EXPECT_EQ(larger->GetLength(), 5000);
    EXPECT_EQ(buffers.ReaderArray(4097), larger);
    EXPECT_EQ(larger->GetLength(), 4097);
    scene.Finish();
}

class ScriptFilterTest : public testing::Test {
protected:
    ScriptFilterTest() { AudioScripts().blocks = 0; }
    AudioSource& SourceWith(ScriptClass* filter) {
        GameObject& g = scene.Make("s", Vector3f(), "AudioSource", nullptr);
        behaviour = &scene.AddScript(g, filter);
        auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
        source.SetClip(&scene.MakeConstantClip(0.5f, 44100));
        return source;
    }
    AudioScene scene;
    MonoBehaviour* behaviour = nullptr;
};

TEST_F(ScriptFilterTest, ANegatingFilterInvertsTheOutputOnTheMixerThread) {
    AudioSource& source = SourceWith(AudioTestScripts::NegateFilter::StaticClass());
    source.Play();
    scene.Ticks(4);
    const AudioKitTest::Channels out = scene.Finish();
    EXPECT_FLOAT_EQ(out.left[100], -0.5f);
    EXPECT_FLOAT_EQ(out.right[3 * kTickFrames], -0.5f);
    EXPECT_GE(AudioScripts().blocks.load(), 4);
    EXPECT_EQ(AudioScripts().lastChannels.load(), 2);
    EXPECT_EQ(AudioScripts().lastLength.load() % 2, 0);
    EXPECT_TRUE(AudioScripts().offMainThread.load());
    EXPECT_TRUE(AudioScripts().attached.load());
}

// The kit's close frees every effect it made: a script filter on the listener's game object lets
// go of its own there, so the restarted kit makes it again instead of the filter using freed memory.
TEST_F(ScriptFilterTest, AListenersScriptFilterIsMadeAgainWhenTheKitRestarts) {
    GameObject& ear = scene.Make("listener", Vector3f(), "AudioListener", nullptr);
    behaviour = &scene.AddScript(ear, AudioTestScripts::NegateFilter::StaticClass());
    GameObject& g = scene.Make("s", Vector3f(), "AudioSource", nullptr);
    auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
    source.SetClip(&scene.MakeConstantClip(0.5f, 44100));
    source.Play();
    scene.Ticks(2);
    ASSERT_EQ(scene.audio.GetFXIgnoreVolumeGroup()->GetEffectCount(), 1);
    scene.audio.ReloadAudio();
    EXPECT_EQ(scene.audio.GetFXIgnoreVolumeGroup()->GetEffectCount(), 1);
    source.SetClip(&scene.MakeConstantClip(0.5f, 44100));   // a clip made in memory keeps no bytes to remake
    source.Play();
    scene.Ticks(2);
    const AudioKitTest::Channels out = scene.Finish();
    ASSERT_GT(out.left.size(), 100u);
    EXPECT_FLOAT_EQ(out.left[out.left.size() - 100], -0.5f);
}

// The kit's close frees every effect it made, also that of a filter loaded on a game object with
// neither a source nor the listener: the filter lets go of it, and a source added to its object
// after the restart chains a new one.
TEST(AudioFilters, AFilterOnAnObjectWithoutASourceMakesItsEffectAgainWhenTheKitRestarts) {
    AudioScene scene;
    GameObject& g = scene.Make("filtered", Vector3f(), nullptr);
    // As a scene file gives it: adding it would ask for a source or a listener first.
    auto& lowPass = *static_cast<AudioLowPassFilter*>(Object::Produce(kClassAudioLowPassFilter, 0, kMemBaseObject, kCreateDefault));
    lowPass.Reset();
    g.AddComponentInternal(&lowPass);
    lowPass.FinishLoad(kAwakeFromRead);
    ASSERT_NE(lowPass.GetEffect(), nullptr);
    scene.audio.ReloadAudio();
    lowPass.SetEnabled(false);
    lowPass.SetEnabled(true);
    std::string error;
    auto* source = static_cast<AudioSource*>(AddComponentByName(g, "AudioSource", &error));
    ASSERT_NE(source, nullptr) << error;
    source->SetClip(&scene.MakeConstantClip(0.5f, 44100));
    source->Play();
    scene.Ticks(2);
    EXPECT_EQ(source->GetWetGroup()->GetEffectCount(), 1);
    scene.Finish();
}

// The effects made again after the kit restarts carry the filters' own settings, not the kit's
// defaults, on the source's and on the listener's object.
TEST(AudioFilters, AFilterMadeAgainWhenTheKitRestartsKeepsItsSettings) {
    AudioScene scene;
    GameObject& g = scene.Make("s", Vector3f(), "AudioSource", "AudioLowPassFilter", nullptr);
    GameObject& ear = scene.Make("ear", Vector3f(), "AudioListener", "AudioEchoFilter", nullptr);
    auto& lowPass = scene.Get<AudioLowPassFilter>(g, kClassAudioLowPassFilter);
    auto& echo = scene.Get<AudioEchoFilter>(ear, kClassAudioEchoFilter);
    lowPass.SetCutoffFrequency(300.0f);
    echo.m_Delay = 40;
    echo.Update();
    auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
    source.SetClip(&scene.MakeConstantClip(0.5f, 44100));
    source.Play();
    scene.Ticks(1);
    scene.audio.ReloadAudio();
    source.Play();
    scene.Ticks(1);
    float cutoff = 0.0f, delay = 0.0f;
    ASSERT_NE(lowPass.GetEffect(), nullptr);
    ASSERT_NE(echo.GetEffect(), nullptr);
    lowPass.GetEffect()->GetParameter(0, cutoff);
    echo.GetEffect()->GetParameter(0, delay);
    EXPECT_FLOAT_EQ(cutoff, 300.0f);
    EXPECT_FLOAT_EQ(delay, 40.0f);
    scene.Finish();
}

// Two sources of one game object, neither with a clip, play the same script filter as their
// signal: the second takes it over from the first, and the filter's end stops the one playing it
// and leaves neither holding it.
// The game object's sources in component order.
std::vector<AudioSource*> SourcesOf(GameObject& g) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < g.GetComponentCount(); ++i)
        if (g.GetComponentPtrAtIndex(i)->GetClassID() == kClassAudioSource)
            sources.push_back(static_cast<AudioSource*>(g.GetComponentPtrAtIndex(i)));
    return sources;
}

TEST(AudioFilters, AScriptFilterTakenOverAsTheSignalOfAnotherSourceEndsCleanly) {
    AudioScene scene;
    GameObject& g = scene.Make("s", Vector3f(), "AudioSource", "AudioSource", nullptr);
    MonoBehaviour& filter = scene.AddScript(g, AudioTestScripts::NegateFilter::StaticClass());
    const std::vector<AudioSource*> sources = SourcesOf(g);
    ASSERT_EQ(sources.size(), 2u);
    sources[0]->Play();
    sources[1]->Play();
    EXPECT_TRUE(sources[1]->IsPlaying());
    scene.Ticks(2);
    EXPECT_FALSE(sources[0]->IsPlaying());
    DestroyObjectHighLevel(&filter, true);
    EXPECT_FALSE(sources[1]->IsPlaying());
    for (AudioSource* source : sources) {
        source->Play();
        source->Stop(true);
    }
    scene.Ticks(1);
    scene.Finish();
}

// The kit's close goes through the sources in turn, each letting go of its game object's filters:
// one source must not free the script filter that the other still plays as its signal.
TEST(AudioFilters, AScriptFilterPlayedByEitherSourceOfItsObjectSurvivesARestartAndTheClose) {
    // The close takes the sources in an order of its own: each in turn plays the filter.
    for (size_t player : {0u, 1u}) {
        AudioScene scene;
        GameObject& g = scene.Make("s", Vector3f(), "AudioSource", "AudioSource", nullptr);
        scene.AddScript(g, AudioTestScripts::NegateFilter::StaticClass());
        const std::vector<AudioSource*> sources = SourcesOf(g);
        ASSERT_EQ(sources.size(), 2u);
        AudioSource& source = *sources[player];
        source.Play();
        ASSERT_TRUE(source.IsPlaying()) << player;
        scene.Ticks(1);
        scene.audio.ReloadAudio();
        EXPECT_FALSE(source.IsPlaying()) << player;
        source.Play();
        EXPECT_TRUE(source.IsPlaying()) << player;
        scene.Ticks(1);
        scene.Finish();
        EXPECT_FALSE(source.IsPlaying()) << player;
    }
}

// Script exceptions reach the console only; this counts the lines that name the filter's error.
std::atomic<int> s_FilterErrors{0};
int CountFilterErrors(int, const char* format, va_list args) {
    char text[512];
    vsnprintf(text, sizeof text, format, args);
    if (std::strstr(text, "filter failed") != nullptr) ++s_FilterErrors;
    return 0;
}

TEST_F(ScriptFilterTest, AThrowingFilterLeavesTheBlockAndLogsEachBlock) {
    AudioSource& source = SourceWith(AudioTestScripts::ThrowingFilter::StaticClass());
    s_FilterErrors = 0;
    SetConsolePrintHook(&CountFilterErrors);
    source.Play();
    scene.Ticks(3);
    const AudioKitTest::Channels out = scene.Finish();
    SetConsolePrintHook(nullptr);
    EXPECT_FLOAT_EQ(out.left[100], 0.5f);
    EXPECT_EQ(s_FilterErrors.load(), AudioScripts().blocks.load());
    EXPECT_GE(s_FilterErrors.load(), 3);
}

// On the mixer thread nothing catches the script's exception: it reaches the runtime's
// unhandled-exception event, whose handler logs it with its cause and lets the mix go on.
TEST_F(ScriptFilterTest, AnExceptionOnTheMixerThreadReachesTheUnhandledHandlerOnceAndTheMixGoesOn) {
    AudioSource& source = SourceWith(AudioTestScripts::CausedFailureFilter::StaticClass());
    UnhandledFailureWatch watch;
    source.Play();
    scene.Ticks(3);
    const AudioKitTest::Channels out = scene.Finish();
    const int blocks = AudioScripts().blocks.load();
    EXPECT_GE(blocks, 3);
    EXPECT_TRUE(AudioScripts().offMainThread.load());
    EXPECT_EQ(watch.UnhandledLines(), blocks);
    EXPECT_EQ(watch.InnerLines(), blocks);
    // The handler's line is the only one: the engine's call logs nothing of its own.
    EXPECT_EQ(watch.FailureLines(), blocks);
    EXPECT_FALSE(watch.ProcessEnded());
    // Every block left as the kit had it, the last tick's too.
    EXPECT_FLOAT_EQ(out.left[100], 0.5f);
    EXPECT_FLOAT_EQ(out.right[2 * kTickFrames + 100], 0.5f);
}

TEST_F(ScriptFilterTest, ADisabledScriptFilterIsBypassed) {
    AudioSource& source = SourceWith(AudioTestScripts::NegateFilter::StaticClass());
    behaviour->SetEnabled(false);
    source.Play();
    scene.Ticks(2);
    const AudioKitTest::Channels out = scene.Finish();
    EXPECT_FLOAT_EQ(out.left[100], 0.5f);
    EXPECT_EQ(AudioScripts().blocks.load(), 0);
}

// A script filter played as the signal that the kit finds no free channel for, or whose channel
// the kit gives to a more important sound, is played by nobody: the source's later one-shot runs
// through it, and its destruction leaves that one-shot playing.
TEST(AudioFilters, AScriptFilterWithoutItsSignalChannelStaysInTheSourcesChain) {
    for (bool takenOver : {false, true}) {
        SCOPED_TRACE(takenOver ? "taken over" : "no free channel");
        AudioScene scene;
        LogCapture log;
        AudioClip& held = scene.MakeConstantClip(0.0f, 44100);
        GameObject& holder = scene.Make("holder", Vector3f(), "AudioSource", nullptr);
        auto& busy = scene.Get<AudioSource>(holder, kClassAudioSource);
        busy.SetPriority(0);
        // Every channel of the kit but the one the filter takes over, each more important than a new sound.
        for (int i = takenOver ? 1 : 0; i < 100; ++i) busy.PlayOneShot(held, 1.0f);
        GameObject& g = scene.Make("s", Vector3f(), "AudioSource", nullptr);
        MonoBehaviour& filter = scene.AddScript(g, AudioTestScripts::NegateFilter::StaticClass());
        auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
        source.Play();
        EXPECT_EQ(source.IsPlaying(), takenOver);
        if (takenOver) {
            GameObject& other = scene.Make("other", Vector3f(), "AudioSource", nullptr);
            scene.Get<AudioSource>(other, kClassAudioSource).PlayOneShot(held, 1.0f);
            scene.Ticks(1);
            EXPECT_FALSE(source.IsPlaying());
        }
        busy.Stop(true);
        source.PlayOneShot(scene.MakeConstantClip(0.5f, 44100), 1.0f);
        scene.Ticks(1);
        DestroyObjectHighLevel(&filter, true);
        EXPECT_EQ(source.GetOneShotCount(), 1u);
        scene.Ticks(1);
        const AudioKitTest::Channels out = scene.Finish();
        const size_t shot = takenOver ? kTickFrames : 0;
        EXPECT_FLOAT_EQ(out.left[shot + 100], -0.5f);
        EXPECT_FLOAT_EQ(out.left[shot + kTickFrames + 100], 0.5f);
    }
}

// A source negated by one script filter while another calls the audio API on the mixer thread,
// in the middle of the chain's run: the calls that end the chain's run, move its effects or free
// the calling filter's own objects.
TEST(ScriptFilterCalls, AFilterThatCallsTheAudioApiOnTheMixerThreadNeitherHangsNorCorruptsTheMix) {
    struct Case {
        FilterCall call;
        float after;        // the output once the call is made
        int callingRuns;    // the calling filter's runs in the six blocks
        int negateRuns;
    };
    const Case cases[] = {
        {FilterCall::None, -0.5f, 6, 6},
        {FilterCall::SetSourceVolume, -0.25f, 6, 6},
        {FilterCall::StopSource, 0.0f, 3, 2},
        // Playing again chains the filters again in the middle of their run: each runs once a block.
        {FilterCall::PlaySource, -0.5f, 6, 6},
        {FilterCall::PauseSource, 0.0f, 6, 6},
        {FilterCall::PlayOneShot, -1.0f, 6, 6},
        {FilterCall::SetListenerVolume, -0.25f, 6, 6},
        // The filter due to run after the calling one in its block runs no more.
        {FilterCall::DestroyTheOtherFilter, 0.5f, 6, 2},
        {FilterCall::DestroyTheClip, 0.0f, 6, 6},
        {FilterCall::DisableItself, -0.5f, 3, 6},
        {FilterCall::DestroyItself, -0.5f, 3, 6},
        {FilterCall::DestroyItsGameObject, 0.0f, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.call));
        AudioScene scene;
        GameObject& g = scene.Make("s", Vector3f(), "AudioSource", nullptr);
        // The chain runs from its tail, the first component's effect: the calling filter runs first.
        scene.AddScript(g, AudioTestScripts::CallingFilter::StaticClass());
        MonoBehaviour& negate = scene.AddScript(g, AudioTestScripts::NegateFilter::StaticClass());
        auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
        AudioClip& clip = scene.MakeConstantClip(0.5f, 44100);
        source.SetClip(&clip);
        const auto managedSource = ScriptRef<OrvexEngine::AudioSource>::FromObject(ObjectToScriptingObject(&source));
        const auto managedClip = ScriptRef<OrvexEngine::AudioClip>::FromObject(ObjectToScriptingObject(&clip));
        AudioScriptRecord& record = AudioScripts();
        record.blocks = 0;
        record.callingRuns = 0;
        record.filterCall = c.call;
        record.callingSource = managedSource.Get();
        record.oneShot = managedClip.Get();
        const auto managedNegate = ScriptRef<OrvexEngine::MonoBehaviour>::FromObject(ObjectToScriptingObject(&negate));
        record.otherFilter = managedNegate.Get();
        AudioKitTest::Channels out;
        auto play = [&] {
            source.Play();
            scene.Ticks(6);
            out = scene.Finish();
        };
        AudioKitTest::RunOrExit("a mix whose script filter calls the audio API", 20, play);
        record.callingSource = nullptr;
        record.oneShot = nullptr;
        record.otherFilter = nullptr;
        record.filterCall = FilterCall::None;
        EXPECT_EQ(record.callingRuns.load(), c.callingRuns);
        EXPECT_EQ(record.blocks.load(), c.negateRuns);
        ASSERT_EQ(out.left.size(), 6 * kTickFrames);
        EXPECT_FLOAT_EQ(out.left[100], -0.5f);
        EXPECT_FLOAT_EQ(out.left[kTickFrames + 100], -0.5f);
        for (unsigned int tick : {3u, 4u, 5u}) EXPECT_FLOAT_EQ(out.left[tick * kTickFrames + 100], c.after) << tick;
        OrvexEngine::AudioListener::set_volume(1.0f);
    }
}

// Enabling a reverb zone or restarting the kit, which activates the zones, mixes no block: a script
// filter that destroys a zone on its third block does so in the frame after, and the zone is left out.
TEST(ScriptFilterCalls, AZoneIsDestroyedByAFiltersBlockInAFrameAndNotInItsActivation) {
    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "restart" : "enable");
        AudioScene scene;
        // The listener's filter runs in every block.
        GameObject& ear = scene.Make("listener", Vector3f(), "AudioListener", nullptr);
        scene.AddScript(ear, AudioTestScripts::CallingFilter::StaticClass());
        GameObject& first = scene.Make("first", Vector3f(), "AudioReverbZone", nullptr);
        GameObject& second = scene.Make("second", Vector3f(), "AudioReverbZone", nullptr);
        auto& firstZone = scene.Get<AudioReverbZone>(first, kClassAudioReverbZone);
        auto& doomedZone = scene.Get<AudioReverbZone>(second, kClassAudioReverbZone);
        if (!restart) doomedZone.SetEnabled(false);
        const auto managedZone = ScriptRef<OrvexEngine::Object>::FromObject(ObjectToScriptingObject(&doomedZone));
        const int doomedID = doomedZone.GetInstanceID();
        AudioScriptRecord& record = AudioScripts();
        record.callingRuns = 0;
        record.filterCall = FilterCall::DestroyTheDoomed;
        record.doomed = managedZone.Get();
        scene.Ticks(2);
        if (restart) scene.audio.ReloadAudio();
        else doomedZone.SetEnabled(true);
        EXPECT_EQ(record.callingRuns.load(), 2);
        EXPECT_NE(Object::IDToPointer(doomedID), nullptr);
        scene.Ticks(2);
        record.filterCall = FilterCall::None;
        record.doomed = nullptr;
        EXPECT_EQ(Object::IDToPointer(doomedID), nullptr);
        EXPECT_NE(firstZone.GetKitReverb(), nullptr);
        scene.Finish();
    }
}

// A slow ramp on 0.25, so the output tells where in the clip the channel is.
float Ramp(size_t frame) { return 0.25f + float(frame) / 441000.0f; }

AudioClip& MakeRampClip(AudioScene& scene) {
    std::vector<float> ramp(44100 * 2);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = Ramp(i / 2);
    return scene.MakeClip(AudioKitTest::MakeWave(ramp, 2, 44100, AudioKit::kFormatFloat), AudioKit::kTypeWave);
}

Behaviour* AddFilter(GameObject& gameObject, bool script) {
    std::string error;
    Component* added = script ? AddComponent(gameObject, kClassMonoBehaviour, AudioTestScripts::NegateFilter::StaticClass(), &error)
                              : AddComponentByName(gameObject, "AudioHighPassFilter", &error);
    EXPECT_NE(added, nullptr) << error;
    return static_cast<Behaviour*>(added);
}

// A filter added to the game object of a playing source or of the listener, then disabled,
// enabled again and removed: each step acts from the next tick, and the source's channel plays
// on through all of them, never restarted. The script filter negates, the high-pass filter
// silences the ramp's steady part.
TEST(LiveFilterChain, AFilterAddedDisabledEnabledAndRemovedWhilePlayingActsFromTheNextTick) {
    struct Case {
        const char* name;
        bool script;
        bool onListener;
    };
    const Case cases[] = {
        {"script filter on the source", true, false},
        {"high-pass filter on the source", false, false},
        {"script filter on the listener", true, true},
        {"high-pass filter on the listener", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioScene scene;
        GameObject& listener = scene.Make("listener", Vector3f(), "AudioListener", nullptr);
        GameObject& g = scene.Make("source", Vector3f(), "AudioSource", nullptr);
        auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
        source.SetClip(&MakeRampClip(scene));
        source.Play();
        const AudioKit::Voice channel = source.GetMainChannel();
        scene.Ticks(2);
        Behaviour* filter = AddFilter(c.onListener ? listener : g, c.script);
        ASSERT_NE(filter, nullptr);
        scene.Ticks(2);
        filter->SetEnabled(false);
        scene.Ticks(2);
        filter->SetEnabled(true);
        scene.Ticks(2);
        DestroyObjectHighLevel(filter);
        scene.Ticks(2);
        EXPECT_TRUE(source.GetMainChannel() == channel);
        const AudioKitTest::Channels out = scene.Finish();
        ASSERT_EQ(out.left.size(), 10 * kTickFrames);
        const bool filtered[] = {false, false, true, true, false, false, true, true, false, false};
        for (unsigned int tick = 0; tick < 10; ++tick) {
            const size_t frame = tick * kTickFrames + 100;
            const float expected = !filtered[tick] ? Ramp(frame) : c.script ? -Ramp(frame) : 0.0f;
            EXPECT_NEAR(out.left[frame], expected, 0.002f) << tick;
            EXPECT_NEAR(out.right[frame], expected, 0.002f) << tick;
        }
    }
}

TEST(LiveFilterChain, AScriptFilterAddedToAPausedSourceRunsOnceItResumes) {
    AudioScene scene;
    GameObject& g = scene.Make("source", Vector3f(), "AudioSource", nullptr);
    auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
    source.SetClip(&MakeRampClip(scene));
    source.Play();
    scene.Ticks(1);
    source.Pause();
    scene.Ticks(1);
    ASSERT_NE(AddFilter(g, true), nullptr);
    source.Play();
    scene.Ticks(1);
    const AudioKitTest::Channels out = scene.Finish();
    ASSERT_EQ(out.left.size(), 3 * kTickFrames);
    EXPECT_EQ(out.left[kTickFrames + 100], 0.0f);
    EXPECT_NEAR(out.left[2 * kTickFrames + 100], -Ramp(kTickFrames + 100), 0.002f);
}

// A source without a clip whose first filter is no script filter is told it has nothing to play;
// a script told of the line may destroy the source's object, and the play reads nothing after.
GameObject* s_Doomed = nullptr;

void DestroyTheDoomedOnTheLine(const char* message, const char*, int) {
    if (s_Doomed != nullptr && std::strstr(message, "Only custom filters can be played") != nullptr)
        DestroyObjectHighLevel(std::exchange(s_Doomed, nullptr), true);
}

TEST(AudioFilters, ASourceDestroyedByTheScriptToldItHasOnlyABuiltInFilterToPlayIsLeftAlone) {
    AudioScene scene;
    GameObject& g = scene.Make("f", Vector3f(), "AudioSource", "AudioLowPassFilter", nullptr);
    auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
    const int id = g.GetInstanceID();
    s_Doomed = &g;
    LogCapture log;
    SetScriptLogCallback(&DestroyTheDoomedOnTheLine, false);
    source.Play(0.0);
    SetScriptLogCallback(nullptr, false);
    EXPECT_EQ(s_Doomed, nullptr);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    ASSERT_EQ(log.Get().size(), 1u);
    scene.Ticks(2);
}

}}  // namespace ::ORVEX_FILE_ID
