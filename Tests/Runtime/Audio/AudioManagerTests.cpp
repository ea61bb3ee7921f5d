#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "Platform/AudioKit/Bus.h"
#include "Platform/AudioKit/Mixer.h"
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioOutput.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Serialize/BinaryWriteTransfer.h"
#include "Tests/Runtime/Audio/AudioScene.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

dynamic_array<uint8_t> WriteForPlatform(AudioManager& manager, int platform) {
    dynamic_array<uint8_t> bytes(kMemSerialization);
    MemoryCacheWriter writer(bytes);
    BinaryWriteTransfer transfer;
    transfer.SetFlagsAndTargetPlatform(0, platform);
    transfer.GetCursor().Init(writer);
    manager.Transfer(transfer);
    transfer.GetCursor().FinishWriting();
    return bytes;
}

TEST(AudioManager, StartUpBuildsTheGroupTreeAndAppliesTheListenerVolume) {
    AudioScene scene;
    AudioManager& audio = scene.audio;
    ASSERT_NE(audio.GetKitSystem(), nullptr);
    AudioKit::Bus* master = nullptr;
    audio.GetKitSystem()->GetMasterBus(master);
    AudioKit::Bus* parent = nullptr;
    audio.GetFXUseVolumeGroup()->GetParent(parent);
    EXPECT_EQ(parent, audio.GetFXIgnoreVolumeGroup());
    audio.GetFXIgnoreVolumeGroup()->GetParent(parent);
    EXPECT_EQ(parent, master);
    audio.GetNoFXUseVolumeGroup()->GetParent(parent);
    AudioKit::Bus* grandparent = nullptr;
    parent->GetParent(grandparent);
    EXPECT_EQ(grandparent, master);

    audio.SetListenerVolume(0.25f);
    float volume = 0;
    audio.GetNoFXUseVolumeGroup()->GetVolume(volume);
    EXPECT_FLOAT_EQ(volume, 0.25f);
    audio.GetFXUseVolumeGroup()->GetVolume(volume);
    EXPECT_FLOAT_EQ(volume, 0.25f);
    EXPECT_FLOAT_EQ(audio.GetListenerVolume(), 0.25f);
}

TEST(AudioManager, ListenerVolumeWithoutAKitSystemChangesNothing) {
    AudioManager manager(kMemManager);
    manager.SetListenerVolume(0.3f);
    EXPECT_FLOAT_EQ(manager.GetListenerVolume(), 1.0f);
}

TEST(AudioManager, SerializedFormRoundTripsAndReducedPlatformsLeaveOutTheKitSettings) {
    AudioScene scene;
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(scene.audio);
    EXPECT_EQ(bytes.size(), 4u * 6 + 1);
    AudioManager copy(kMemManager);
    const SerializeTest::ReadResult result = SerializeTest::ReadFromBytes(copy, bytes);
    EXPECT_FALSE(result.corrupt);
    EXPECT_EQ(result.end, bytes.size());
    const dynamic_array<uint8_t> again = SerializeTest::WriteToBytes(copy);
    ASSERT_EQ(again.size(), bytes.size());
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), again.begin()));
    for (int platform : {18, 20}) EXPECT_EQ(WriteForPlatform(scene.audio, platform).size(), 4u * 2 + 1) << platform;
}

TEST(AudioManager, ARolloffScaleOrDopplerFactorThatIsNoNumberLoadsAsTheDefault) {
    AudioScene scene;
    auto& source = scene.Get<AudioSource>(scene.Make("s", Vector3f(), "AudioSource", nullptr), kClassAudioSource);
    const float infinity = std::numeric_limits<float>::infinity();
    // The file holds the volume, the rolloff scale, the speed of sound and the Doppler factor first.
    for (const size_t offset : {4u, 12u}) {
        for (const float stored : {std::nanf(""), infinity, -infinity}) {
            SCOPED_TRACE(testing::Message() << offset << " " << stored);
            dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(scene.audio);
            std::memcpy(bytes.data() + offset, &stored, 4);
            SerializeTest::ReadFromBytes(scene.audio, bytes);
            scene.audio.FinishLoad(kAwakeFromCode);
            EXPECT_FLOAT_EQ(scene.audio.GetRolloffScale(), 1.0f);
            // A logarithmic source of minimum distance 1 is at half gain twice as far.
            EXPECT_FLOAT_EQ(source.ComputeRolloffGain(2.0f), 0.5f);
            const dynamic_array<uint8_t> again = SerializeTest::WriteToBytes(scene.audio);
            float written = 0;
            std::memcpy(&written, again.data() + offset, 4);
            EXPECT_FLOAT_EQ(written, 1.0f);
        }
    }
}

// A mixer block length from the file that the kit cannot take is logged and the kit starts on its
// own block, rather than the whole run going without sound.
TEST(AudioManager, ADspBufferSizeTheKitRefusesStartsTheKitOnItsOwnBlock) {
    AudioManager written(kMemManager);
    for (const int stored : {1, -5, 1 << 20, 256}) {
        SCOPED_TRACE(stored);
        dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(written);
        // After the volume, the rolloff scale, the speed of sound, the Doppler factor and the speaker mode.
        std::memcpy(bytes.data() + 20, &stored, 4);
        AudioManager manager(kMemManager);
        SerializeTest::ReadFromBytes(manager, bytes);
        LogCapture log;
        EXPECT_TRUE(manager.InitializeAudio());
        EXPECT_NE(manager.GetFXUseVolumeGroup(), nullptr);
        unsigned int length = 0;
        int count = 0;
        ASSERT_EQ(manager.GetKitSystem()->GetDspBufferSize(length, count), AudioKit::kOk);
        EXPECT_EQ(length, stored == 256 ? 256u : 1024u);
        EXPECT_EQ(log.Get().size(), stored == 256 ? 0u : 1u);
    }
}

TEST(AudioManager, ChangingTheSpeakerModeRestartsTheKitAndReplaysSourcesAfterLoad) {
    AudioScene scene;
    GameObject& g = scene.Make("s", Vector3f(), "AudioSource", nullptr);
    auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
    source.SetClip(&scene.MakeConstantClip(0.5f, 100));
    ASSERT_NE(source.GetDryGroup(), nullptr);
    scene.audio.SetRequestedSpeakerMode(AudioKit::kSpeakerMono);
    scene.audio.FinishLoad(0);
    EXPECT_NE(scene.audio.GetKitSystem(), nullptr);
    EXPECT_NE(scene.audio.GetFXUseVolumeGroup(), nullptr);
    // The source's after-load rebuilt its groups in the new kit.
    EXPECT_NE(source.GetDryGroup(), nullptr);
    int mode = 0;
    scene.audio.GetKitSystem()->GetSpeakerMode(mode);
    EXPECT_EQ(mode, AudioKit::kSpeakerMono);
}

// The restarted kit counts its mixer clock from 0 again: a pause that spans the restart, or the
// pauses before it, put a scheduled start no time at all or ages away.
TEST(AudioManager, AScheduledStartAfterAKitRestartCountsFromTheNewKitsClock) {
    for (const bool pausedAcross : {false, true}) {
        AudioScene scene;
        GameObject& g = scene.Make("s", Vector3f(), "AudioSource", nullptr);
        auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
        // A stream keeps its bytes, so it plays again after the restart.
        source.SetClip(&scene.MakeClip(AudioKitTest::EncodeOgg(std::vector<float>(4000, 0.5f), AudioKitTest::kRate),
                                       AudioKit::kTypeOggVorbis, 1));
        scene.Ticks(5);
        scene.audio.SetPause(true);
        scene.Ticks(10);
        if (!pausedAcross) scene.audio.SetPause(false);
        scene.audio.SetRequestedSpeakerMode(AudioKit::kSpeakerMono);
        scene.audio.FinishLoad(0);
        scene.audio.SetPause(false);
        source.Play(0.5);
        scene.Ticks(40);
        const size_t first = FirstSound(scene.Finish().left);
        EXPECT_GE(first, 22050u) << (pausedAcross ? "paused across" : "paused before");
        EXPECT_LT(first, 22060u) << (pausedAcross ? "paused across" : "paused before");
    }
}

TEST(AudioManager, WithoutAnOutputDriverStartUpSucceedsOnTheNoSoundOutput) {
    // No SDL audio driver by that name exists, so the device output finds no drivers.
    setenv("SDL_AUDIODRIVER", "orvex-no-such-driver", 1);
    AudioOutputSettings output;
    output.type = AudioKit::kOutputSdl;
    output.lockStep = false;
    SetAudioOutputSettings(output);
    {
        AudioManager manager(kMemManager);
        EXPECT_TRUE(manager.InitializeAudio());
        int type = -1;
        manager.GetKitSystem()->GetOutput(type);
        EXPECT_EQ(type, AudioKit::kOutputNoSound);
        EXPECT_NE(manager.GetFXUseVolumeGroup(), nullptr);
    }
    SetAudioOutputSettings(AudioOutputSettings());
    unsetenv("SDL_AUDIODRIVER");
}

// A start-up that fails is logged once and not tried again until the manager loads again: the
// load took the failed start for a speaker mode changed since, and restarted the kit at once.
TEST(AudioManager, AFailedStartUpIsLoggedOnceAndTriedAgainOnlyAtTheNextLoad) {
    AudioOutputSettings output;
    output.type = AudioKit::kOutputWaveFile;
    output.file = "/nonexistent-orvex-folder/out.wav";
    SetAudioOutputSettings(output);
    {
        AudioManager manager(kMemManager);
        manager.Reset();
        LogCapture log;
        manager.FinishLoad(0);
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_EQ(log.Get()[0].message, std::string("FMOD failed to initialize ... ") + AudioKit::ResultText(AudioKit::kErrOutput));
        EXPECT_FALSE(manager.IsKitStarted());
    }
    SetAudioOutputSettings(AudioOutputSettings());
}

TEST(AudioManager, PausingTwicePausesOnce) {
    AudioScene scene;
    GameObject& g = scene.Make("s", Vector3f(), "AudioSource", nullptr);
    auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
    source.SetClip(&scene.MakeConstantClip(0.5f, 44100));
    source.Play();
    scene.audio.SetPause(true);
    scene.Ticks(10);
    scene.audio.SetPause(true);
    scene.Ticks(10);
    scene.audio.SetPause(false);
    EXPECT_EQ(scene.audio.GetTotalPauseTime(), 20u * AudioKitTest::kTickFrames);
    EXPECT_TRUE(source.IsPlaying());
}

// The player's frames at 30 a second stand for two display ticks each; the update mixes both.
TEST(AudioManager, AnUpdateMixesTheTicksItsFrameStandsFor) {
    AudioScene scene;
    AudioOutputSettings output = GetAudioOutputSettings();
    output.ticksPerFrame = [] { return 2; };
    SetAudioOutputSettings(output);
    scene.Ticks(3);
    output.ticksPerFrame = [] { return 1; };
    SetAudioOutputSettings(output);
    scene.Ticks(1);
    EXPECT_EQ(scene.Finish().left.size(), 7u * AudioKitTest::kTickFrames);
}

TEST(AudioManager, CurrentListenerIsTheOneRegisteredLast) {
    AudioScene scene;
    EXPECT_EQ(scene.audio.GetCurrentListener(), nullptr);
    GameObject& a = scene.Make("a", Vector3f(), "AudioListener", nullptr);
    GameObject& b = scene.Make("b", Vector3f(), "AudioListener", nullptr);
    EXPECT_EQ(static_cast<Component*>(scene.audio.GetCurrentListener()), b.QueryComponentDerived(kClassAudioListener));
    b.SetActive(false);
    EXPECT_EQ(static_cast<Component*>(scene.audio.GetCurrentListener()), a.QueryComponentDerived(kClassAudioListener));
}

}}  // namespace ::ORVEX_FILE_ID
