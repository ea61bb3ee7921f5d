#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "Platform/AudioKit/ByteSource.h"
#include "Platform/AudioKit/Clip.h"
#include "Platform/AudioKit/KitMemory.h"
#include "Platform/AudioKit/Mixer.h"
#include "Platform/AudioKit/WaveParser.h"
#include "Tests/Platform/AudioKit/AudioKitTestSupport.h"

using namespace AudioKit;
using namespace AudioKitTest;

namespace { namespace ORVEX_FILE_ID {

std::vector<float> LockAsFloats(Clip* clip) {
    int format = 0, channels = 0;
    clip->GetFormat(nullptr, &format, &channels, nullptr);
    unsigned int bytes = 0;
    clip->GetLength(bytes, kUnitPcmBytes);
    void* first = nullptr;
    void* second = nullptr;
    unsigned int firstLength = 0, secondLength = 0;
    EXPECT_EQ(clip->Lock(0, bytes, &first, &second, &firstLength, &secondLength), kOk);
    std::vector<float> out;
    if (format == kFormatPcm16)
        for (unsigned int i = 0; i < firstLength / 2; ++i) out.push_back(static_cast<int16_t*>(first)[i] / 32768.0f);
    clip->Unlock(first, second, firstLength, secondLength);
    return out;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}}  // namespace ::ORVEX_FILE_ID

TEST(AudioKitDecoders, WaveFormatsDecodeToTheirValues) {
    const std::vector<float> values = {0.5f, -0.25f, 0.0f, -1.0f};
    const int formats[] = {kFormatPcm8, kFormatPcm16, kFormatPcm24, kFormatPcm32, kFormatFloat};
    for (int format : formats) {
        RenderRig rig;
        Clip* clip = rig.ClipFromMemory(MakeWave(values, 1, 22050, format));
        ASSERT_NE(clip, nullptr) << format;
        int type = 0, gotFormat = 0, channels = 0, bits = 0;
        clip->GetFormat(&type, &gotFormat, &channels, &bits);
        EXPECT_EQ(type, kTypeWave);
        EXPECT_EQ(gotFormat, format);
        EXPECT_EQ(channels, 1);
        float frequency = 0;
        clip->GetDefaults(&frequency, nullptr);
        EXPECT_EQ(frequency, 22050.0f);
        rig.PlayClip(clip).SetFrequency(kRate);
        rig.Ticks(1);
        const Channels out = rig.Finish();
        for (size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(out.left[i], values[i] * std::sqrt(0.5f), 1e-6) << format << " sample " << i;
    }
}

TEST(AudioKitDecoders, CorruptWavesAreRefusedWithACode) {
    const std::vector<uint8_t> good = MakeWave(std::vector<float>(16, 0.1f), 1, kRate, kFormatPcm16);
    struct Case {
        const char* name;
        size_t offset;
        std::vector<uint8_t> bytes;   // written at offset; empty truncates there
        Result expected;
    };
    const Case cases[] = {
        {"truncated header", 10, {}, kErrFileBad},
        {"not RIFF", 0, {'R', 'I', 'F', 'X'}, kErrFormat},
        {"zero channels", 22, {0, 0}, kErrFormat},
        {"twelve bits", 34, {12, 0}, kErrFormat},
        {"compressed tag", 20, {2, 0}, kErrFormat},
        {"zero rate", 24, {0, 0, 0, 0}, kErrFormat},
        {"no data chunk", 36, {}, kErrFileBad},
        {"huge chunk before data", 36, {'j', 'u', 'n', 'k', 0xFF, 0xFF, 0xFF, 0x7F}, kErrFileBad},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        if (c.bytes.empty()) bytes.resize(c.offset);
        else std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + static_cast<long>(c.offset));
        std::unique_ptr<ByteSource> source = MakeMemorySource(bytes.data(), bytes.size());
        WaveInfo info;
        EXPECT_EQ(ParseWave(*source, info), c.expected) << c.name;

        RenderRig rig;
        ClipInfo clipInfo;
        clipInfo.length = static_cast<unsigned int>(bytes.size());
        clipInfo.suggestedType = kTypeWave;
        Clip* clip = nullptr;
        EXPECT_NE(rig.Kit().CreateClip(reinterpret_cast<const char*>(bytes.data()), kModeOpenMemory, &clipInfo, clip), kOk) << c.name;
        EXPECT_EQ(clip, nullptr);
    }
    // A data chunk that claims more than the file holds keeps the whole frames that are there.
    std::vector<uint8_t> bytes = good;
    bytes.resize(bytes.size() - 3);
    std::unique_ptr<ByteSource> source = MakeMemorySource(bytes.data(), bytes.size());
    WaveInfo info;
    ASSERT_EQ(ParseWave(*source, info), kOk);
    EXPECT_EQ(info.frames, 14u);
}

TEST(AudioKitDecoders, OggDecodesToItsLengthAsSampleCompressedSampleAndStream) {
    const std::vector<float> sine = Sine(440, 0.5f, kRate, 1);
    const std::vector<uint8_t> ogg = EncodeOgg(sine, kRate);
    const uint32_t modes[] = {kModeOpenMemory, kModeOpenMemory | kModeCompressedSample, kModeOpenMemory | kModeStream};
    for (uint32_t mode : modes) {
        RenderRig rig;
        Clip* clip = rig.ClipFromMemory(ogg, mode);
        ASSERT_NE(clip, nullptr);
        unsigned int frames = 0, milliseconds = 0;
        clip->GetLength(frames, kUnitPcm);
        clip->GetLength(milliseconds, kUnitMilliseconds);
        EXPECT_EQ(frames, static_cast<unsigned int>(kRate)) << mode;
        EXPECT_EQ(milliseconds, 1000u);
        int type = 0;
        clip->GetFormat(&type, nullptr, nullptr, nullptr);
        EXPECT_EQ(type, kTypeOggVorbis);
        rig.PlayClip(clip);
        rig.Ticks(70);
        const Channels out = rig.Finish();
        EXPECT_NEAR(Rms(out.left, 4410, 39690), 0.25, 0.01) << mode;   // a centred mono source
        size_t last = out.left.size();
        while (last > 0 && out.left[last - 1] == 0.0f) --last;
        EXPECT_NEAR(static_cast<double>(last), kRate, 2) << mode;
    }
}

TEST(AudioKitDecoders, Mp3DecodesToItsLength) {
    const std::vector<uint8_t> mp3 = EncodeMp3(Sine(440, 0.5f, kRate, 1), kRate);
    RenderRig rig;
    ClipInfo info;
    info.length = static_cast<unsigned int>(mp3.size());
    info.suggestedType = kTypeMpeg;
    Clip* clip = nullptr;
    ASSERT_EQ(rig.Kit().CreateClip(reinterpret_cast<const char*>(mp3.data()), kModeOpenMemory | kModeMpegSearch | kModeAccurateTime, &info, clip), kOk);
    unsigned int frames = 0;
    clip->GetLength(frames, kUnitPcm);
    EXPECT_EQ(frames, static_cast<unsigned int>(kRate));
    const std::vector<float> pcm = ORVEX_FILE_ID::LockAsFloats(clip);
    EXPECT_NEAR(Rms(pcm, 4410, 39690), 0.3535, 0.03);   // a lossy codec
    // The device decoder does not exist here: asking for it fails as a format error.
    info.suggestedType = kTypeAudioQueue;
    Clip* refused = nullptr;
    EXPECT_EQ(rig.Kit().CreateClip(reinterpret_cast<const char*>(mp3.data()), kModeOpenMemory | kModeStream, &info, refused), kErrFormat);
    EXPECT_EQ(refused, nullptr);
}

TEST(AudioKitDecoders, TrackerModuleRendersANonSilentSignalOfItsDuration) {
    RenderRig rig;
    Clip* clip = rig.ClipFromMemory(MakeModule());
    ASSERT_NE(clip, nullptr);
    unsigned int milliseconds = 0;
    clip->GetLength(milliseconds, kUnitMilliseconds);
    EXPECT_NEAR(milliseconds, 64 * 6 * 20, 30);   // one pattern of 64 rows at speed 6, 125 BPM
    int type = 0, channels = 0;
    clip->GetFormat(&type, nullptr, &channels, nullptr);
    EXPECT_EQ(type, kTypeModule);
    EXPECT_EQ(channels, 2);
    const std::vector<float> pcm = ORVEX_FILE_ID::LockAsFloats(clip);
    EXPECT_GT(Rms(pcm, 0, 44100), 0.01);
    EXPECT_GT(Rms(pcm, pcm.size() - 44100, pcm.size()), 0.01);
}

TEST(AudioKitDecoders, GarbageIsRefusedWhateverTypeIsSuggested) {
    std::vector<uint8_t> garbage(3000);
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 7 + 3);
    const int types[] = {kTypeUnknown, kTypeWave, kTypeOggVorbis, kTypeMpeg, kTypeModule, kTypeExtendedModule};
    RenderRig rig;
    for (int type : types) {
        ClipInfo info;
        info.length = static_cast<unsigned int>(garbage.size());
        info.suggestedType = type;
        Clip* clip = nullptr;
        EXPECT_NE(rig.Kit().CreateClip(reinterpret_cast<const char*>(garbage.data()), kModeOpenMemory, &info, clip), kOk) << type;
        EXPECT_EQ(clip, nullptr);
    }
    Clip* clip = nullptr;
    ClipInfo info;
    EXPECT_EQ(rig.Kit().CreateClip(nullptr, kModeOpenMemory, &info, clip), kErrInvalidParam);
    EXPECT_EQ(rig.Kit().CreateClip("/nonexistent/file.wav", 0, nullptr, clip), kErrFileNotFound);
}

TEST(AudioKitDecoders, FilesOpenByUtf8AndWidePathsAndBySlice) {
    RenderRig rig;
    OrvexTest::TemporaryFolder folder;
    const std::vector<uint8_t> wave = MakeWave(std::vector<float>(300, 0.5f), 1, kRate, kFormatPcm16);
    const std::string path = folder.Join("cl\xC3\xADp.wav");
    ORVEX_FILE_ID::WriteFile(path, wave);
    Clip* clip = nullptr;
    ASSERT_EQ(rig.Kit().CreateClip(path.c_str(), 0, nullptr, clip), kOk);
    unsigned int frames = 0;
    clip->GetLength(frames, kUnitPcm);
    EXPECT_EQ(frames, 300u);

    std::vector<uint16_t> wide;
    for (size_t i = 0; i < folder.Path().size(); ++i) wide.push_back(static_cast<uint8_t>(folder.Path()[i]));
    for (uint16_t c : {u'/', u'c', u'l', u'\u00ED', u'p', u'.', u'w', u'a', u'v', u'\0', u'\0'}) wide.push_back(c);
    Clip* wideClip = nullptr;
    ASSERT_EQ(rig.Kit().CreateClip(reinterpret_cast<const char*>(wide.data()), kModeWidePath | kModeStream, nullptr, wideClip), kOk);

    // A clip stored inside a bigger file, at an offset.
    std::vector<uint8_t> packed(100 + wave.size() + 50, 0xEE);
    std::copy(wave.begin(), wave.end(), packed.begin() + 100);
    const std::string packedPath = folder.Join("packed.resource");
    ORVEX_FILE_ID::WriteFile(packedPath, packed);
    ClipInfo info;
    info.fileOffset = 100;
    info.length = static_cast<unsigned int>(wave.size());
    Clip* slice = nullptr;
    ASSERT_EQ(rig.Kit().CreateClip(packedPath.c_str(), kModeStream, &info, slice), kOk);
    slice->GetLength(frames, kUnitPcm);
    EXPECT_EQ(frames, 300u);
}

namespace { namespace ORVEX_FILE_ID {

struct Generator {
    int reads = 0;
    unsigned int lastPosition = 1;
    float value = 0.125f;
};

Result FillConstant(Clip* clip, void* data, unsigned int length) {
    void* user = nullptr;
    clip->GetUserData(user);
    Generator* generator = static_cast<Generator*>(user);
    ++generator->reads;
    for (unsigned int i = 0; i < length / 4; ++i) static_cast<float*>(data)[i] = generator->value;
    return kOk;
}

Result NotePosition(Clip* clip, int, unsigned int position, uint32_t) {
    void* user = nullptr;
    clip->GetUserData(user);
    static_cast<Generator*>(user)->lastPosition = position;
    return kOk;
}

}}  // namespace ::ORVEX_FILE_ID

TEST(AudioKitDecoders, UserClipsReadThroughTheHostCallbacks) {
    using namespace ORVEX_FILE_ID;
    for (bool stream : {false, true}) {
        Generator generator;
        RenderRig rig;
        ClipInfo info;
        info.format = kFormatFloat;
        info.channels = 2;
        info.defaultFrequency = kRate;
        info.length = 2 * 1000 * 4;
        info.pcmRead = FillConstant;
        info.pcmSetPosition = NotePosition;
        info.userData = &generator;
        Clip* clip = nullptr;
        ASSERT_EQ(rig.Kit().CreateClip(nullptr, kModeOpenUser | (stream ? kModeStream : 0u), &info, clip), kOk);
        const int readsAtCreation = generator.reads;
        EXPECT_EQ(readsAtCreation > 0, !stream);
        rig.PlayClip(clip);
        rig.Ticks(2);
        EXPECT_EQ(generator.reads > readsAtCreation, stream);
        if (stream) { EXPECT_EQ(generator.lastPosition, 0u); }
        const Channels out = rig.Finish();
        EXPECT_FLOAT_EQ(out.left[10], 0.125f);
        EXPECT_FLOAT_EQ(out.left[999], 0.125f);
        EXPECT_EQ(out.left[1001], 0.0f);
    }
}

namespace { namespace ORVEX_FILE_ID {

// Kit memory that comes filled with a pattern, as reused heap memory may.
void* PatternAlloc(unsigned int size, uint32_t) { return std::memset(std::malloc(size), 0x3F, size); }
void* PatternRealloc(void* p, unsigned int size, uint32_t) { return std::realloc(p, size); }
void PatternFree(void* p, uint32_t) { std::free(p); }

Result ReadNothing(Clip*, void*, unsigned int) { return kOk; }

}}  // namespace ::ORVEX_FILE_ID

TEST(AudioKitDecoders, AUserClipWhoseHostWritesNothingIsSilence) {
    using namespace ORVEX_FILE_ID;
    ASSERT_EQ(SetMemoryCallbacks(PatternAlloc, PatternRealloc, PatternFree, kMemoryAll), kOk);
    {
        RenderRig rig;
        ClipInfo info;
        info.format = kFormatFloat;
        info.channels = 1;
        info.defaultFrequency = kRate;
        info.length = 500 * 4;
        info.pcmRead = ReadNothing;
        Clip* clip = nullptr;
        ASSERT_EQ(rig.Kit().CreateClip(nullptr, kModeOpenUser, &info, clip), kOk);
        void *first = nullptr, *second = nullptr;
        unsigned int firstLength = 0, secondLength = 0;
        ASSERT_EQ(clip->Lock(0, 500 * 4, &first, &second, &firstLength, &secondLength), kOk);
        ASSERT_EQ(firstLength, 500u * 4);
        const float* samples = static_cast<const float*>(first);
        EXPECT_TRUE(std::all_of(samples, samples + 500, [](float v) { return v == 0.0f; }));
        clip->Unlock(first, second, firstLength, secondLength);
        clip->Release();
    }
    EXPECT_EQ(SetMemoryCallbacks(nullptr, nullptr, nullptr, 0), kOk);
}

namespace { namespace ORVEX_FILE_ID {

// A download that has delivered only part of its bytes so far.
struct Download {
    std::vector<uint8_t> bytes;
    size_t received = 0;
    size_t position = 0;
};

Result DownloadOpen(const char*, int, unsigned int* size, void** handle, void** user) {
    Download* d = static_cast<Download*>(*user);
    if (d->received == 0) return kErrNotReady;
    *size = static_cast<unsigned int>(d->bytes.size());
    *handle = d;
    return kOk;
}
Result DownloadClose(void*, void*) { return kOk; }
Result DownloadRead(void* handle, void* buffer, unsigned int size, unsigned int* read, void*) {
    Download* d = static_cast<Download*>(handle);
    if (d->position > d->received) return kErrNotReady;
    const size_t n = std::min<size_t>(size, d->received - d->position);
    std::memcpy(buffer, d->bytes.data() + d->position, n);
    d->position += n;
    *read = static_cast<unsigned int>(n);
    if (n == size) return kOk;
    return d->received < d->bytes.size() ? kErrNotReady : kErrFileEof;
}
Result DownloadSeek(void* handle, unsigned int position, void*) {
    Download* d = static_cast<Download*>(handle);
    if (position > d->received) return kErrCouldNotSeek;
    d->position = position;
    return kOk;
}

// What the kit reads the download through, as data of the type.
ClipInfo DownloadInfo(Download& download, int type) {
    ClipInfo info;
    info.fileOpen = DownloadOpen;
    info.fileClose = DownloadClose;
    info.fileRead = DownloadRead;
    info.fileSeek = DownloadSeek;
    info.userData = &download;
    info.suggestedType = type;
    return info;
}

// The download opened as a stream of the type; nullptr when the kit refuses it.
Clip* DownloadStream(RenderRig& rig, Download& download, int type) {
    const ClipInfo info = DownloadInfo(download, type);
    Clip* clip = nullptr;
    return rig.Kit().CreateClip(reinterpret_cast<const char*>(&download), kModeStream, &info, clip) == kOk ? clip : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

TEST(AudioKitDecoders, FileCallbacksFeedAStreamThatWaitsForDataStillToArrive) {
    using namespace ORVEX_FILE_ID;
    Download download;
    download.bytes = MakeWave(std::vector<float>(2 * 500, 0.5f), 2, kRate, kFormatFloat);
    RenderRig rig;
    const ClipInfo info = DownloadInfo(download, kTypeWave);
    Clip* clip = nullptr;
    EXPECT_EQ(rig.Kit().CreateClip(reinterpret_cast<const char*>(&download), kModeStream, &info, clip), kErrNotReady);
    // The header and 250 frames have arrived: the stream plays them, then waits in silence.
    download.received = 44 + 250 * 8;
    ASSERT_EQ(rig.Kit().CreateClip(reinterpret_cast<const char*>(&download), kModeStream, &info, clip), kOk);
    Voice voice = rig.PlayClip(clip);
    rig.Ticks(1);
    bool playing = false;
    EXPECT_EQ(voice.IsPlaying(playing), kOk);
    download.received = download.bytes.size();
    rig.Ticks(1);
    rig.Ticks(1);
    EXPECT_EQ(voice.IsPlaying(playing), kErrInvalidHandle);
    const Channels out = rig.Finish();
    EXPECT_FLOAT_EQ(out.left[249], 0.5f);
    EXPECT_EQ(out.left[250], 0.0f);
    EXPECT_EQ(out.left[kTickFrames - 1], 0.0f);
    size_t resumed = kTickFrames;
    while (resumed < out.left.size() && out.left[resumed] == 0.0f) ++resumed;
    ASSERT_LT(resumed, out.left.size());
    EXPECT_FLOAT_EQ(out.left[resumed + 249], 0.5f);
    EXPECT_EQ(out.left[resumed + 250], 0.0f);
}

TEST(AudioKitDecoders, AnMpegStreamFromCallbacksResumesWhenMoreDataArrives) {
    using namespace ORVEX_FILE_ID;
    Download download;
    download.bytes = EncodeMp3(Sine(440, 0.5f, kRate / 2, 1), kRate);
    download.received = download.bytes.size() / 2;
    RenderRig rig;
    Clip* clip = DownloadStream(rig, download, kTypeMpeg);
    ASSERT_NE(clip, nullptr);
    Voice voice = rig.PlayClip(clip);
    rig.Ticks(30);
    bool playing = false;
    EXPECT_EQ(voice.IsPlaying(playing), kOk);
    download.received = download.bytes.size();
    rig.Ticks(30);
    const Channels out = rig.Finish();
    size_t sounding = 0;
    for (float v : out.left) sounding += std::fabs(v) > 0.01f;
    EXPECT_GT(sounding, static_cast<size_t>(kRate / 2 * 0.8));
}

// A stream whose end has not arrived goes forward to a frame within the bytes come as the same
// bytes from memory do.
TEST(AudioKitDecoders, AnMpegStreamFromCallbacksSeeksForwardAsTheSameBytesFromMemory) {
    using namespace ORVEX_FILE_ID;
    const std::vector<uint8_t> mp3 = EncodeMp3(Sine(440, 0.5f, kRate, 1), kRate);
    constexpr unsigned int kTarget = kRate / 4 + 77;
    Channels fromMemory;
    {
        RenderRig rig;
        Voice voice = rig.PlayClip(rig.ClipFromMemory(mp3, kModeOpenMemory | kModeStream));
        rig.Ticks(1);
        ASSERT_EQ(voice.SetPosition(kTarget, kUnitPcm), kOk);
        rig.Ticks(3);
        fromMemory = rig.Finish();
    }
    Download download;
    download.bytes = mp3;
    download.received = mp3.size() * 3 / 4;
    RenderRig rig;
    Clip* clip = DownloadStream(rig, download, kTypeMpeg);
    ASSERT_NE(clip, nullptr);
    Voice voice = rig.PlayClip(clip);
    rig.Ticks(1);
    ASSERT_EQ(voice.SetPosition(kTarget, kUnitPcm), kOk);
    rig.Ticks(3);
    const Channels out = rig.Finish();
    ASSERT_GT(Rms(fromMemory.left, 0, fromMemory.left.size()), 0.1);
    ASSERT_EQ(out.left.size(), fromMemory.left.size());
    for (size_t i = 0; i < out.left.size(); ++i) ASSERT_EQ(out.left[i], fromMemory.left[i]) << i;
}

// A seek into bytes still to arrive fails: the stream goes on from where it was, with nothing of
// what it had decoded lost, and keeps telling its true place.
TEST(AudioKitDecoders, AStreamWhoseSeekFailsPlaysOnWithoutASkip) {
    using namespace ORVEX_FILE_ID;
    constexpr int kFrames = 2000;
    std::vector<float> ramp(kFrames);
    for (int i = 0; i < kFrames; ++i) ramp[size_t(i)] = float(i + 1) / kFrames;
    Download download;
    download.bytes = MakeWave(ramp, 1, kRate, kFormatFloat);
    download.received = 44 + 1500 * 4;
    RenderRig rig;
    Clip* clip = DownloadStream(rig, download, kTypeWave);
    ASSERT_NE(clip, nullptr);
    Voice voice = rig.PlayClip(clip);
    EXPECT_NE(voice.SetPosition(1800, kUnitPcm), kOk);
    rig.Ticks(1);
    unsigned int position = 0;
    EXPECT_EQ(voice.GetPosition(position, kUnitPcm), kOk);
    EXPECT_EQ(position, kTickFrames);
    const Channels out = rig.Finish();
    // A mono voice reaches each side at the same equal-power gain.
    const float gain = out.left[0] / ramp[0];
    for (unsigned int i = 0; i < kTickFrames; ++i) ASSERT_NEAR(out.left[i], ramp[i] * gain, 1e-5f) << i;
}
