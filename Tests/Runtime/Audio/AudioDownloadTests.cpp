// Clips fed by a download, through the audio module's entries.
#include <gtest/gtest.h>

#include <mutex>

#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioModule.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Core/Platform/WWW.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Tests/Runtime/Audio/AudioScene.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// A download that has received `bytes` of `total` so far; more may arrive while the kit reads.
class FakeDownload final : public WWW {
public:
    FakeDownload(std::string url, std::vector<uint8_t> bytes, size_t total)
        : WWW(false, 0, 0), m_Url(std::move(url)), m_Bytes(std::move(bytes)), m_Total(total) {}
    // The first bytes of all, the rest to come.
    static FakeDownload* Part(const char* url, const std::vector<uint8_t>& all, size_t first) {
        return new FakeDownload(url, {all.begin(), all.begin() + std::ptrdiff_t(first)}, all.size());
    }
    // The bytes of all after what has come, up to `upTo` of them in all.
    void ArriveUpTo(const std::vector<uint8_t>& all, size_t upTo) {
        std::lock_guard<std::mutex> arriving(m_Partial);
        m_Bytes.insert(m_Bytes.end(), all.begin() + std::ptrdiff_t(m_Bytes.size()), all.begin() + std::ptrdiff_t(upTo));
    }
    const uint8_t* GetData() override { return m_Bytes.data(); }
    const uint8_t* GetPartialData() override { return m_Bytes.data(); }
    size_t GetSize() override { return m_Bytes.size(); }
    size_t GetPartialSize() override { return m_Bytes.size(); }
    double GetETA() override { return 0; }
    void LockPartialData() override {
        m_Partial.lock();
        ++locks;
    }
    void UnlockPartialData() override { m_Partial.unlock(); }
    void Cancel() override {}
    float GetProgress() override { return float(m_Bytes.size()) / float(m_Total); }
    float GetUploadProgress() override { return 1; }
    const char* GetUrl() override { return m_Url.c_str(); }
    bool IsDownloaded() override { return m_Bytes.size() == m_Total; }
    void FinishWebStream() override {}
    int GetDownloadType() override { return 0; }
    int locks = 0;

    bool failed = false;

protected:
    bool IsDownloadingDone() override { return failed || m_Bytes.size() == m_Total; }

private:
    std::string m_Url;
    std::vector<uint8_t> m_Bytes;
    size_t m_Total;
    std::mutex m_Partial;
};

AudioModule& Module() { return *static_cast<AudioModule*>(GetAudioModule()); }

TEST(AudioDownload, UnplayableDownloadsAreRefusedWithTheirMessage) {
    AudioScene scene;
    struct Refusal {
        const char* url;
        bool playWhileLoading;
        const char* message;
    };
    const Refusal refusals[] = {
        {"http://example.invalid/sound", false,
         "Unable to determine the audio type from the URL (http://example.invalid/sound) . Please specify the type."},
        {"http://example.invalid/tune.XM", true,
         "Tracker files (XM/IT/MOD/S3M) cannot be streamed in realtime but must be fully downloaded before they can "
         "play."},
        {"http://example.invalid/a.b/loop.ogg", false, "Streaming of 'ogg' on this platform is not supported"},
    };
    for (const Refusal& r : refusals) {
        auto* download = new FakeDownload(r.url, {1, 2, 3}, 3);
        LogCapture log;
        EXPECT_EQ(Module().CreateClipFromDownload(download, false, r.playWhileLoading, 0), nullptr) << r.url;
        ASSERT_EQ(log.Get().size(), 1u) << r.url;
        EXPECT_EQ(log.Get()[0].message, r.message);
        download->Release();
    }
    EXPECT_FALSE(Module().IsFormatSupportedByExtension("ogg"));
    EXPECT_FALSE(Module().IsFormatSupportedByExtension("flac"));
    EXPECT_TRUE(Module().IsFormatSupportedByExtension("mp3"));
    EXPECT_TRUE(Module().IsFormatSupportedByExtension("WAV"));
}

// A source of its own playing the clip from the start.
AudioSource& PlayingSource(AudioScene& scene, AudioClip& clip, bool loop = false) {
    GameObject& g = scene.Make("s", Vector3f(), "AudioSource", nullptr);
    auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
    source.SetClip(&clip);
    source.SetLoop(loop);
    source.Play();
    return source;
}

// The clip played from the start by a source of its own for four ticks; the source lets go of it.
AudioKitTest::Channels PlayedFourTicks(AudioScene& scene, AudioClip& clip) {
    AudioSource& source = PlayingSource(scene, clip);
    scene.Ticks(4);
    const AudioKitTest::Channels out = scene.Finish();
    source.SetClip(nullptr);
    return out;
}

TEST(AudioDownload, AFinishedDownloadPlaysThroughTheFileCallbacks) {
    AudioScene scene;
    const std::vector<uint8_t> wave =
        AudioKitTest::MakeWave(std::vector<float>(2 * 2000, 0.5f), 2, 44100, AudioKit::kFormatFloat);
    auto* download = new FakeDownload("http://example.invalid/beep.wav?x=1", wave, wave.size());
    AudioClip* clip = Module().CreateClipFromDownload(download, false, false, 0);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->IsFedByDownload());
    EXPECT_EQ(clip->GetType(), AudioKit::kTypeWave);
    EXPECT_TRUE(clip->IsReadyToPlay());
    EXPECT_EQ(clip->GetSampleCount(), 2000u);
    EXPECT_GT(download->locks, 0);
    const AudioKitTest::Channels out = PlayedFourTicks(scene, *clip);
    EXPECT_FLOAT_EQ(out.left[10], 0.5f);
    EXPECT_FLOAT_EQ(out.left[1999], 0.5f);
    EXPECT_EQ(out.left[2000], 0.0f);
    Object::DestroySingleObject(clip);
    download->Release();
}

// A download's clip has neither bytes nor a file: after the kit restarted for a new speaker mode
// it kept its loaded state without a sound, and played nothing.
TEST(AudioDownload, AFinishedDownloadPlaysOnAfterTheKitRestarts) {
    AudioScene scene;
    const std::vector<uint8_t> wave =
        AudioKitTest::MakeWave(std::vector<float>(2 * 2000, 0.5f), 2, 44100, AudioKit::kFormatFloat);
    auto* download = new FakeDownload("http://example.invalid/beep.wav", wave, wave.size());
    AudioClip* clip = Module().CreateClipFromDownload(download, false, false, 0);
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(clip->IsReadyToPlay());
    scene.audio.ReloadAudio();
    EXPECT_TRUE(clip->IsReadyToPlay());
    EXPECT_EQ(clip->GetSampleCount(), 2000u);
    const AudioKitTest::Channels out = PlayedFourTicks(scene, *clip);
    EXPECT_FLOAT_EQ(out.left[10], 0.5f);
    Object::DestroySingleObject(clip);
    download->Release();
}

TEST(AudioDownload, ADownloadStillArrivingIsNotReadyUntilItIsDone) {
    AudioScene scene;
    const std::vector<uint8_t> wave = AudioKitTest::MakeWave(std::vector<float>(500, 0.5f), 1, 44100, AudioKit::kFormatPcm16);
    auto* download = new FakeDownload("http://example.invalid/beep.wav", wave, wave.size() * 2);
    AudioClip* clip = Module().CreateClipFromDownload(download, false, false, 0);
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->IsReadyToPlay());
    EXPECT_EQ(clip->GetSound(), nullptr);
    Object::DestroySingleObject(clip);
    download->Release();
}

// The stream opened with a size estimated from half the bytes; the download then failed. The
// source waited for the missing half for good and stayed playing.
TEST(AudioDownload, AStreamPlayedWhileLoadingEndsWhereTheBytesEndOnceTheDownloadFails) {
    AudioScene scene;
    const std::vector<uint8_t> wave =
        AudioKitTest::MakeWave(std::vector<float>(40000, 0.5f), 1, 44100, AudioKit::kFormatPcm16);
    const std::vector<uint8_t> half(wave.begin(), wave.begin() + wave.size() / 2);
    auto* download = new FakeDownload("http://example.invalid/beep.wav", half, wave.size());
    AudioClip* clip = Module().CreateClipFromDownload(download, false, true, 0);
    ASSERT_NE(clip, nullptr);
    AudioSource& source = PlayingSource(scene, *clip);
    scene.Ticks(30);
    EXPECT_TRUE(source.IsPlaying()) << "still waiting for the bytes to come";
    download->failed = true;
    scene.Ticks(2);
    EXPECT_FALSE(source.IsPlaying());
    const AudioKitTest::Channels out = scene.Finish();
    EXPECT_GT(out.left[1000], 0.3f) << "the bytes that came were played";
    source.SetClip(nullptr);
    Object::DestroySingleObject(clip);
    download->Release();
}

// A download's bytes come so far, and the ticks played with them.
struct Arrival {
    size_t bytes;
    int ticks;
};

// What the scene wrote while the download's clip, played while loading from the first arrival's
// bytes of all, played on through each arrival in turn.
AudioKitTest::Channels PlayedWhileArriving(AudioScene& scene, const char* url, const std::vector<uint8_t>& all,
                                           const std::vector<Arrival>& arrivals, bool loop = false) {
    auto* download = FakeDownload::Part(url, all, arrivals.front().bytes);
    AudioClip* clip = Module().CreateClipFromDownload(download, false, true, 0);
    EXPECT_NE(clip, nullptr);
    AudioKitTest::Channels out;
    if (clip != nullptr) {
        // Playing opens the stream again, on the bytes come so far.
        AudioSource& source = PlayingSource(scene, *clip, loop);
        for (const Arrival& arrival : arrivals) {
            download->ArriveUpTo(all, arrival.bytes);
            scene.Ticks(arrival.ticks);
        }
        out = scene.Finish();
        source.SetClip(nullptr);
        Object::DestroySingleObject(clip);
    }
    download->Release();
    return out;
}

// The same, with the first bytes for `before` ticks, then the rest for `after` ticks.
AudioKitTest::Channels PlayedWhileArriving(AudioScene& scene, const char* url, const std::vector<uint8_t>& all,
                                           size_t first, int before, int after) {
    return PlayedWhileArriving(scene, url, all, {{first, before}, {all.size(), after}});
}

// The bytes came to an end inside a frame while the stream waited for more: the part of the frame
// already read was taken for the start of the next one, and every frame after it played shifted
// by those bytes, as noise of any loudness.
TEST(AudioDownload, AStreamWhoseBytesStopInsideAFramePlaysTheFramesWholeOnceTheRestArrives) {
    AudioScene scene;
    constexpr int kFrames = 3000;
    std::vector<float> samples;
    for (int i = 0; i < kFrames; ++i) samples.insert(samples.end(), {0.5f, 0.25f});
    const std::vector<uint8_t> wave = AudioKitTest::MakeWave(samples, 2, 44100, AudioKit::kFormatFloat);
    const size_t cut = wave.size() - size_t(kFrames) * 8 + 100 * 8 + 3;
    const AudioKitTest::Channels out = PlayedWhileArriving(scene, "http://example.invalid/beep.wav", wave, cut, 3, 10);
    std::vector<float> left, right;
    for (size_t i = 0; i < out.left.size(); ++i) {
        if (out.left[i] != 0.0f || out.right[i] != 0.0f) {
            left.push_back(out.left[i]);
            right.push_back(out.right[i]);
        }
    }
    EXPECT_GE(left.size(), size_t(kFrames) - 1);
    EXPECT_LE(left.size(), size_t(kFrames));
    for (size_t i = 0; i < left.size(); ++i) {
        ASSERT_EQ(left[i], 0.5f) << "frame " << i;
        ASSERT_EQ(right[i], 0.25f) << "frame " << i;
    }
}

// The samples that were not silent, left channel.
std::vector<float> Heard(const AudioKitTest::Channels& out) {
    std::vector<float> heard;
    for (float sample : out.left)
        if (sample != 0.0f) heard.push_back(sample);
    return heard;
}

// The first bytes of a download whose progress, a float, puts the size they estimate, received ÷
// progress, a fraction below the real one.
size_t BytesEstimatingShort(size_t total) {
    for (size_t received = 100; received < total; ++received)
        if (double(received) / double(float(received) / float(total)) < double(total)) return received;
    return 0;
}

// The size estimated from the first bytes was cut down to whole bytes: a quotient a fraction short
// of the real size lost the last frame.
TEST(AudioDownload, AStreamOpenedOnAnEstimateJustShortOfItsSizePlaysItsLastFrame) {
    AudioScene scene;
    constexpr int kFrames = 3000;
    const std::vector<uint8_t> wave = AudioKitTest::MakeWave(std::vector<float>(kFrames, 0.5f), 1, 44100, AudioKit::kFormatPcm16);
    const size_t first = BytesEstimatingShort(wave.size());
    ASSERT_NE(first, 0u);
    EXPECT_EQ(Heard(PlayedWhileArriving(scene, "http://example.invalid/beep.wav", wave, first, 0, 10)).size(), size_t(kFrames));
}

// What a source of its own playing the MPEG bytes from memory for the ticks wrote that was not silent.
std::vector<float> HeardFromMemory(const std::vector<uint8_t>& mp3, int ticks, bool loop = false) {
    AudioScene scene;
    AudioSource& source = PlayingSource(scene, scene.MakeClip(mp3, AudioKit::kTypeMpeg), loop);
    scene.Ticks(ticks);
    const std::vector<float> heard = Heard(scene.Finish());
    source.SetClip(nullptr);
    return heard;
}

// An MPEG download, whose end had not come, was taken for one the decoder could seek back in: the
// start of play sent it back to its first frame, which it could not reach, and it dropped its
// state instead, playing silence and then sound two frames on.
TEST(AudioDownload, AnMpegStreamPlayedWhileLoadingPlaysAsTheSameBytesFromMemory) {
    const std::vector<uint8_t> mp3 = AudioKitTest::EncodeMp3(AudioKitTest::Sine(440, 0.5f, 12000, 1), 44100);
    const std::vector<float> fromMemory = HeardFromMemory(mp3, 20);
    ASSERT_GT(fromMemory.size(), 10000u);
    AudioScene scene;
    // Enough bytes for the first ticks, so the stream never waits for more.
    const std::vector<float> heard =
        Heard(PlayedWhileArriving(scene, "http://example.invalid/tune.mp3", mp3, mp3.size() * 4 / 5, 2, 20));
    ASSERT_EQ(heard.size(), fromMemory.size());
    for (size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], fromMemory[i]) << "frame " << i;
}

// The download ran dry inside a frame, again and again: the decoder was handed the part of the
// frame that had come as if it were the end, dropped it with its state, and skipped about two
// frames of sound each time.
TEST(AudioDownload, AnMpegStreamWhoseBytesStopInsideFramesPlaysAsTheSameBytesFromMemory) {
    const std::vector<uint8_t> mp3 = AudioKitTest::EncodeMp3(AudioKitTest::Sine(440, 0.5f, 30000, 1), 44100);
    const std::vector<float> fromMemory = HeardFromMemory(mp3, 60);
    ASSERT_GT(fromMemory.size(), 29900u);
    AudioScene scene;
    // Each piece stops a few bytes into a frame, and is played through before the next comes.
    std::vector<Arrival> arrivals;
    for (size_t piece = 1; piece < 5; ++piece) arrivals.push_back({mp3.size() * piece / 5 + 7, 12});
    arrivals.push_back({mp3.size(), 40});
    const std::vector<float> heard = Heard(PlayedWhileArriving(scene, "http://example.invalid/tune.mp3", mp3, arrivals));
    ASSERT_EQ(heard.size(), fromMemory.size());
    for (size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], fromMemory[i]) << "frame " << i;
}

// A looping MPEG download played while loading went back to its start only through a seek the
// decoder refused, as the data had no end when it opened: it played once and stopped, where the
// same bytes from memory, or a wave download, loop.
TEST(AudioDownload, AnMpegStreamPlayedWhileLoadingLoopsAsTheSameBytesFromMemory) {
    const std::vector<uint8_t> mp3 = AudioKitTest::EncodeMp3(AudioKitTest::Sine(440, 0.5f, 12000, 1), 44100);
    const std::vector<float> fromMemory = HeardFromMemory(mp3, 60, true);
    ASSERT_GT(fromMemory.size(), 40000u) << "three times through and more";
    AudioScene scene;
    const std::vector<float> heard = Heard(
        PlayedWhileArriving(scene, "http://example.invalid/tune.mp3", mp3, {{mp3.size() / 2, 2}, {mp3.size(), 58}}, true));
    ASSERT_EQ(heard.size(), fromMemory.size());
    for (size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], fromMemory[i]) << "frame " << i;
}

TEST(AudioDownload, ProvidedOggBytesBecomeACompressedClipNamedAfterTheirPath) {
    AudioScene scene;
    const std::vector<uint8_t> ogg = AudioKitTest::EncodeOgg(AudioKitTest::Sine(440, 0.3f, 4000, 1), 44100);
    AudioClip* clip = Module().CreateClipFromMemory(ogg.data(), ogg.size(), "Sounds/Music/theme.ogg");
    ASSERT_NE(clip, nullptr);
    EXPECT_STREQ(clip->GetName(), "theme.ogg");
    EXPECT_EQ(clip->GetLoadMode(), AudioClip::kCompressedInMemory);
    EXPECT_TRUE(clip->IsStreamed());
    EXPECT_FALSE(clip->Is3D());
    Object::DestroySingleObject(clip);
    const std::vector<uint8_t> junk(100, 7);
    EXPECT_EQ(Module().CreateClipFromMemory(junk.data(), junk.size(), "junk.ogg"), nullptr);
}

}}  // namespace ::ORVEX_FILE_ID
