// Playback measured on the lock-step kit's WAV output: one tick of 735 frames per frame step.
#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioSource.h"
#include "Tests/Runtime/Audio/AudioScene.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using AudioKitTest::kTickFrames;

class AudioPlaybackTest : public testing::Test {
protected:
    AudioSource& MakeSource(AudioClip& clip) {
        GameObject& g = scene.Make("source", Vector3f(), "AudioSource", nullptr);
        auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
        source.SetClip(&clip);
        return source;
    }
    AudioScene scene;
};

TEST_F(AudioPlaybackTest, PauseThenPlayResumesAndPlayTwiceRestarts) {
    // A ramp, so the output tells where in the clip the channel is.
    std::vector<float> ramp(44100 * 2);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i / 2) / 44100.0f;
    AudioClip& clip = scene.MakeClip(AudioKitTest::MakeWave(ramp, 2, 44100, AudioKit::kFormatFloat), AudioKit::kTypeWave);
    AudioSource& source = MakeSource(clip);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    scene.Ticks(2);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    scene.Ticks(2);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    scene.Ticks(1);
    source.Play();
    scene.Ticks(1);
    const AudioKitTest::Channels out = scene.Finish();
    ASSERT_EQ(out.left.size(), 6u * kTickFrames);
    // Two ticks, two silent ticks while paused, the third tick resumes, then a restart from 0.
    EXPECT_NEAR(out.left[2 * kTickFrames - 1], float(2 * kTickFrames - 1) / 44100.0f, 1e-4);
    EXPECT_EQ(out.left[3 * kTickFrames], 0.0f);
    EXPECT_NEAR(out.left[4 * kTickFrames], float(2 * kTickFrames) / 44100.0f, 1e-4);
    EXPECT_NEAR(out.left[5 * kTickFrames + 10], 10.0f / 44100.0f, 1e-4);
}

TEST_F(AudioPlaybackTest, ADelayedStartBeginsAtItsSampleAndAPauseMovesIt) {
    AudioClip& clip = scene.MakeConstantClip(0.5f, 1000);
    AudioSource& delayed = MakeSource(clip);
    scene.Ticks(3);
    delayed.Play(-1.0);
    EXPECT_TRUE(delayed.IsPlaying());
    scene.Ticks(1);
    // Two seconds of global pause push the pending start two seconds later.
    scene.audio.SetPause(true);
    scene.Ticks(120);
    scene.audio.SetPause(false);
    scene.Ticks(120);
    const AudioKitTest::Channels out = scene.Finish();
    const size_t expected = 3 * kTickFrames + 44100 + 120 * kTickFrames;
    EXPECT_EQ(FirstSound(out.left), expected);
    EXPECT_FLOAT_EQ(out.left[expected + 999], 0.5f);
    EXPECT_EQ(out.left[expected + 1000], 0.0f);
}

// A delayed start holds its channel paused until the frame step sets its start clock. A second
// play in the same frame took that hold for a pause to resume, and kept the first start.
TEST(AudioPlayback, ASecondPlayBeforeTheFrameStepRestartsWithItsOwnStart) {
    struct Case {
        double first, second;
        size_t start;   // frames after the plays
    };
    const Case cases[] = {{-1.0, 0.0, 0}, {-1.0, -0.5, 22050}, {-0.5, -1.0, 44100}, {1.5, 0.0, 0}, {0.0, -0.5, 22050}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
        AudioScene scene;
        GameObject& g = scene.Make("source", Vector3f(), "AudioSource", nullptr);
        auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
        source.SetClip(&scene.MakeConstantClip(0.5f, 44100));
        scene.Ticks(3);
        source.Play(c.first);
        source.Play(c.second);
        EXPECT_TRUE(source.IsPlaying());
        scene.Ticks(100);
        const AudioKitTest::Channels out = scene.Finish();
        EXPECT_EQ(FirstSound(out.left), 3 * kTickFrames + c.start);
    }
}

// A resume used to leave the source paused by call, and the frame step that set the delayed start
// then held its channel paused for good: it never sounded. A play in a global pause that ends
// before the frame step is a resume too, and keeps its delay.
TEST(AudioPlayback, ADelayedPlayPausedAndResumedBeforeTheFrameStepStartsAfterItsDelay) {
    enum class Around { PauseAndPlay, GlobalPauseAndResume, PlayedInAGlobalPause };
    for (const Around around : {Around::PauseAndPlay, Around::GlobalPauseAndResume, Around::PlayedInAGlobalPause}) {
        SCOPED_TRACE(int(around));
        AudioScene scene;
        GameObject& g = scene.Make("source", Vector3f(), "AudioSource", nullptr);
        auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
        source.SetClip(&scene.MakeConstantClip(0.5f, 44100));
        scene.Ticks(3);
        if (around == Around::PlayedInAGlobalPause) scene.audio.SetPause(true);
        source.Play(-0.5);
        if (around == Around::PauseAndPlay) {
            source.Pause();
            source.Play();
        } else {
            if (around == Around::GlobalPauseAndResume) scene.audio.SetPause(true);
            scene.audio.SetPause(false);
        }
        EXPECT_TRUE(source.IsPlaying());
        scene.Ticks(100);
        const AudioKitTest::Channels out = scene.Finish();
        EXPECT_EQ(FirstSound(out.left), 3 * kTickFrames + 22050);
    }
}

TEST_F(AudioPlaybackTest, AScheduledStartBeginsAtItsAbsoluteSample) {
    AudioSource& source = MakeSource(scene.MakeConstantClip(0.25f, 100));
    source.Play(1.5);
    scene.Ticks(100);
    const AudioKitTest::Channels out = scene.Finish();
    EXPECT_EQ(FirstSound(out.left), 66150u);
}

TEST_F(AudioPlaybackTest, OneShotsMixWithEachOtherAndKeepPlayingAfterStopOfTheMainChannel) {
    AudioClip& clip = scene.MakeConstantClip(0.25f, 4 * kTickFrames);
    AudioSource& source = MakeSource(clip);
    source.PlayOneShot(clip, 1.0f);
    source.PlayOneShot(clip, 0.5f);
    EXPECT_EQ(source.GetOneShotCount(), 2u);
    scene.Ticks(1);
    source.Stop(false);
    scene.Ticks(5);
    EXPECT_EQ(source.GetOneShotCount(), 0u);
    const AudioKitTest::Channels out = scene.Finish();
    EXPECT_FLOAT_EQ(out.left[10], 0.375f);
    EXPECT_FLOAT_EQ(out.left[2 * kTickFrames], 0.375f);
    EXPECT_EQ(out.left[5 * kTickFrames], 0.0f);
}

TEST_F(AudioPlaybackTest, ANaNVolumeKeepsTheVolumeThatWasSet) {
    AudioClip& clip = scene.MakeConstantClip(0.25f, 4 * kTickFrames);
    AudioSource& source = MakeSource(clip);
    source.SetVolume(0.5f);
    source.SetVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(source.GetVolume(), 0.5f);
    source.Play();
    scene.Ticks(1);
    const AudioKitTest::Channels out = scene.Finish();
    EXPECT_FLOAT_EQ(out.left[10], 0.125f);
}

TEST_F(AudioPlaybackTest, AOneShotWithANaNScalePlaysAtTheSourceVolume) {
    AudioClip& clip = scene.MakeConstantClip(0.25f, 4 * kTickFrames);
    AudioSource& source = MakeSource(clip);
    source.SetVolume(0.5f);
    source.PlayOneShot(clip, std::nanf(""));
    scene.Ticks(1);
    const AudioKitTest::Channels out = scene.Finish();
    EXPECT_FLOAT_EQ(out.left[10], 0.125f);
}

TEST_F(AudioPlaybackTest, PlayWhileTheManagerIsPausedRegistersAsPausedAndResumingStartsIt) {
    AudioSource& source = MakeSource(scene.MakeConstantClip(0.5f, 44100));
    scene.audio.SetPause(true);
    source.Play();
    scene.Ticks(2);
    scene.audio.SetPause(false);
    scene.Ticks(1);
    const AudioKitTest::Channels out = scene.Finish();
    EXPECT_EQ(FirstSound(out.left), 2u * kTickFrames);
}

// A one-shot played during a global pause registers its source as paused. Resuming used to play
// every paused source: one with a clip started that clip, which nothing had asked to play, and one
// without a clip stayed paused with its one-shot held for good.
TEST_F(AudioPlaybackTest, AOneShotPlayedWhileTheManagerIsPausedResumesAloneWithIt) {
    AudioClip& shot = scene.MakeConstantClip(0.25f, 4 * kTickFrames);
    AudioSource& withClip = MakeSource(scene.MakeConstantClip(0.5f, 44100));
    AudioSource& withoutClip = MakeSource(shot);
    withoutClip.SetClip(nullptr);
    scene.audio.SetPause(true);
    withClip.PlayOneShot(shot, 1.0f);
    withoutClip.PlayOneShot(shot, 1.0f);
    scene.Ticks(2);
    scene.audio.SetPause(false);
    EXPECT_FALSE(withClip.IsPlaying()) << "the clip of the source was never played";
    EXPECT_FALSE(withClip.GetMainChannel());
    scene.Ticks(1);
    EXPECT_EQ(withClip.GetOneShotCount(), 1u);
    EXPECT_EQ(withoutClip.GetOneShotCount(), 1u);
    const AudioKitTest::Channels out = scene.Finish();
    EXPECT_EQ(FirstSound(out.left), 2u * kTickFrames);
    EXPECT_FLOAT_EQ(out.left[2 * kTickFrames + 10], 0.5f) << "both one-shots, and nothing else";
}

// Nor does such a one-shot undo the script's own pause of the source's clip.
TEST_F(AudioPlaybackTest, AOneShotPlayedWhileTheManagerIsPausedKeepsTheSourcesOwnPause) {
    AudioClip& shot = scene.MakeConstantClip(0.25f, 4 * kTickFrames);
    AudioSource& source = MakeSource(scene.MakeConstantClip(0.5f, 44100));
    source.Play();
    scene.Ticks(1);
    source.Pause();
    scene.audio.SetPause(true);
    source.PlayOneShot(shot, 1.0f);
    scene.Ticks(1);
    scene.audio.SetPause(false);
    EXPECT_FALSE(source.IsPlaying());
    scene.Ticks(1);
    const AudioKitTest::Channels out = scene.Finish();
    EXPECT_EQ(out.left[kTickFrames + 10], 0.0f);
    EXPECT_FLOAT_EQ(out.left[2 * kTickFrames + 10], 0.25f) << "the one-shot alone";
}

// A source the script pauses is held by that pause, which the manager's resume after a pause of
// its own leaves in place: paused before the frame step that starts it (at once or delayed), or
// paused during the manager's pause.
TEST(AudioPlayback, AScriptsPauseHoldsTheSourceThroughTheManagersPauseAndResume) {
    enum class When { BeforeTheFrameStep, BeforeADelayedStart, DuringTheManagersPause };
    for (When when : {When::BeforeTheFrameStep, When::BeforeADelayedStart, When::DuringTheManagersPause}) {
        AudioScene scene;
        GameObject& g = scene.Make("source", Vector3f(), "AudioSource", nullptr);
        auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
        source.SetClip(&scene.MakeConstantClip(0.5f, 44100));
        if (when == When::DuringTheManagersPause) scene.audio.SetPause(true);
        source.Play(when == When::BeforeADelayedStart ? -0.01 : 0.0);
        source.Pause();
        scene.Ticks(1);
        scene.audio.SetPause(true);
        scene.Ticks(1);
        scene.audio.SetPause(false);
        EXPECT_FALSE(source.IsPlaying()) << int(when);
        scene.Ticks(2);
        source.Play();
        EXPECT_TRUE(source.IsPlaying()) << int(when) << ": the script's play resumes it";
        scene.Ticks(1);
        const AudioKitTest::Channels out = scene.Finish();
        EXPECT_EQ(FirstSound(out.left), 4u * kTickFrames) << int(when);
    }
}

TEST_F(AudioPlaybackTest, ADisabledSourceRefusesToPlayWithAWarning) {
    AudioSource& source = MakeSource(scene.MakeConstantClip(0.5f, 100));
    source.SetEnabled(false);
    LogCapture log;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Can not play a disabled audio source");
}

TEST_F(AudioPlaybackTest, TwoPlaybacksOfAStreamGetTwoInstancesAndAThirdReusesAnEndedOne) {
    std::vector<float> tone = AudioKitTest::Sine(440, 0.3f, 2000, 1);
    AudioClip& clip = scene.MakeClip(AudioKitTest::EncodeOgg(tone, 44100), AudioKit::kTypeOggVorbis, 1);
    ASSERT_TRUE(clip.IsStreamed());
    AudioSource& a = MakeSource(clip);
    AudioSource& b = MakeSource(clip);
    a.Play();
    b.Play();
    EXPECT_NE(a.GetMainChannel(), b.GetMainChannel());
    scene.Ticks(10);
    AudioSource& c = MakeSource(clip);
    c.Play();
    EXPECT_TRUE(c.GetMainChannel());
    EXPECT_FALSE(a.IsPlaying() && b.IsPlaying() && a.GetMainChannel() == c.GetMainChannel());
    EXPECT_EQ(clip.GetStreamInstanceCount(), 2u);
}

}}  // namespace ::ORVEX_FILE_ID
