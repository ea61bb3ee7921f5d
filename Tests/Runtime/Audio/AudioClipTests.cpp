// Clip load modes, script data, a corrupt clip, script clips and the clip and source calls.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <utility>

#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Delegates/Delegate.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Serialize/BinaryReadTransfer.h"
#include "Runtime/Serialize/BinaryWriteTransfer.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/ResourceImage.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Runtime/Audio/AudioScene.h"
#include "Tests/Runtime/Audio/AudioTestScripts.h"
#include "Tests/Runtime/Audio/UnhandledFailureWatch.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using AudioKitTest::kTickFrames;

std::string RaisedMessage(const std::function<void()>& body) {
    try {
        body();
    } catch (const ScriptException& e) {
        return ScriptingStringToCpp(e.GetException()->get_Message().Get());
    }
    return "";
}

ScriptRef<ScriptArray> FloatArray(int length) {
    return CreateScriptingArray(GetCommonScriptingClasses().Class(kCommonSingle), length);
}

struct ModeCase {
    int type;
    int loadMode;
    uint32_t present;
    uint32_t absent;
};

TEST(AudioClip, TheLoadModeAndTypeDecideHowTheKitOpensTheData) {
    AudioScene scene;
    const std::vector<float> tone = AudioKitTest::Sine(440, 0.3f, 4000, 1);
    const std::vector<uint8_t> ogg = AudioKitTest::EncodeOgg(tone, 44100);
    const std::vector<uint8_t> mp3 = AudioKitTest::EncodeMp3(tone, 44100);
    const std::vector<uint8_t> wav = AudioKitTest::MakeWave(tone, 1, 44100, AudioKit::kFormatPcm16);
    const ModeCase cases[] = {
        {AudioKit::kTypeOggVorbis, 0, AudioKit::kModeOpenMemory, AudioKit::kModeStream | AudioKit::kModeCompressedSample},
        {AudioKit::kTypeOggVorbis, 1, AudioKit::kModeStream, AudioKit::kModeCompressedSample},
        {AudioKit::kTypeMpeg, 1, AudioKit::kModeCompressedSample | AudioKit::kModeAccurateTime, AudioKit::kModeStream},
        {AudioKit::kTypeWave, 1, AudioKit::kModeCompressedSample, AudioKit::kModeStream},
        {AudioKit::kTypeModule, 1, AudioKit::kModeCompressedSample | AudioKit::kModeAccurateTime, AudioKit::kModeStream},
    };
    for (const ModeCase& c : cases) {
        const std::vector<uint8_t>& bytes = c.type == AudioKit::kTypeOggVorbis ? ogg
                                            : c.type == AudioKit::kTypeMpeg    ? mp3
                                            : c.type == AudioKit::kTypeWave    ? wav
                                                                               : AudioKitTest::MakeModule();
        AudioClip& clip = scene.MakeClip(bytes, c.type, c.loadMode);
        const uint32_t mode = clip.GetSoundMode();
        EXPECT_EQ(mode & c.present, c.present) << c.type << "/" << c.loadMode;
        EXPECT_EQ(mode & c.absent, 0u) << c.type << "/" << c.loadMode;
        EXPECT_GT(clip.GetFrequency(), 0);
        EXPECT_EQ(clip.HasAudioData(), (mode & AudioKit::kModeStream) != 0);
    }
}

TEST(AudioClip, ACorruptClipIsRefusedWithTheKitError) {
    AudioScene scene;
    AudioClip* clip = AudioClip::CreateAtRuntime();
    clip->SetAudioData(AudioKit::kTypeWave, 0, 0, false, std::vector<uint8_t>(64, 0x5a));
    EXPECT_FALSE(clip->LoadSound());
    EXPECT_EQ(clip->GetSound(), nullptr);
    EXPECT_NE(scene.audio.GetLastErrorCode(), 0);
    EXPECT_EQ(scene.audio.GetLastErrorText(), AudioKit::ResultText(scene.audio.GetLastErrorCode()));
    Object::DestroySingleObject(clip);
}

// Clips the loading thread opens and those the main thread opens meanwhile both leave their
// kit answer: each read of it is one of the answers, whole.
TEST(AudioClip, ClipsRefusedOnTheLoadingAndMainThreadsAtOnceLeaveOneWholeErrorText) {
    AudioScene scene;
    std::vector<uint8_t> shortFormat = AudioKitTest::MakeWave(std::vector<float>(100, 0.5f), 1, 44100, AudioKit::kFormatPcm16);
    shortFormat[16] = 8;  // a format chunk shorter than any format
    const std::vector<uint8_t> clipBytes[] = {std::vector<uint8_t>(64, 0x5a), shortFormat, shortFormat};
    std::vector<AudioClip*> clips;
    std::vector<std::string> texts;
    for (const std::vector<uint8_t>& bytes : clipBytes) {
        clips.push_back(AudioClip::CreateAtRuntime());
        clips.back()->SetAudioData(AudioKit::kTypeWave, 0, 0, false, bytes);
        ASSERT_FALSE(clips.back()->LoadSound());
        texts.push_back(scene.audio.GetLastErrorText());
    }
    ASSERT_NE(texts[0], texts[1]);
    std::atomic<bool> done{false};
    std::thread loading([&] {
        for (int i = 0; i < 2000; ++i) clips[i % 2]->FinishLoadOnLoadingThread();
        done = true;
    });
    int torn = 0;
    for (int read = 0; !done; ++read) {
        if (read % 1000 == 0) clips[2]->LoadSound();
        const std::string text = scene.audio.GetLastErrorText();
        torn += text != texts[0] && text != texts[1];
    }
    loading.join();
    EXPECT_EQ(torn, 0);
    for (AudioClip* clip : clips) Object::DestroySingleObject(clip);
}

// A wave of 1000 samples written as the streamed-resource file at `path`; empty when the write failed.
std::vector<uint8_t> WriteStreamedWave(const std::string& path) {
    const std::vector<uint8_t> wave = AudioKitTest::MakeWave(std::vector<float>(1000, 0.5f), 1, 44100, AudioKit::kFormatPcm16);
    return WriteBytesToFile(wave.data(), wave.size(), path) ? wave : std::vector<uint8_t>();
}

// A clip read from its serialized form with `size` bytes at offset 0 of the streamed-resource
// file at `path`, loaded.
AudioClip* ReadStreamedClip(const std::string& path, uint32_t size) {
    AudioClip* written = AudioClip::CreateAtRuntime();
    written->SetAudioData(AudioKit::kTypeWave, AudioKit::kFormatPcm16, 0, false, {});
    written->SetStreamedResource(1, 0);
    dynamic_array<uint8_t> bytes(kMemSerialization);
    {
        MemoryCacheWriter writer(bytes);
        BinaryWriteTransfer transfer;
        transfer.GetCursor().Init(writer);
        written->VirtualRedirectTransfer(transfer);
        transfer.GetCursor().FinishWriting();
    }
    Object::DestroySingleObject(written);
    std::memcpy(bytes.data() + bytes.size() - 8, &size, 4);
    ResourceImage streamed(path, true);
    ResourceImageGroup group;
    group.images[kResourceImageStreamed] = &streamed;
    MemoryCacheReader reader(bytes);
    BinaryReadTransfer read;
    read.GetCursor().Init(reader, 0, bytes.size());
    read.GetCursor().SetResourceImages(group);
    AudioClip* clip = AudioClip::CreateAtRuntime();
    clip->VirtualRedirectTransfer(read);
    EXPECT_EQ(clip->GetStreamedPath(), path);
    clip->FinishLoad(kAwakeFromRead);
    return clip;
}

// A clip whose streamed range is empty has no sound: the kit reads a length of 0 as all of the
// file from the offset on, and so played the clips stored after it as this one.
TEST(AudioClip, AnEmptyStreamedRangeOpensNoSound) {
    AudioScene scene;
    TemporaryFolder folder;
    const std::string path = folder.Join("sharedassets0.resS");
    const std::vector<uint8_t> wave = WriteStreamedWave(path);
    ASSERT_FALSE(wave.empty());
    for (const uint32_t size : {uint32_t(wave.size()), 0u}) {
        AudioClip* clip = ReadStreamedClip(path, size);
        EXPECT_EQ(clip->GetSampleCount(), size != 0 ? 1000u : 0u) << size;
        EXPECT_EQ(clip->GetSound() != nullptr, size != 0) << size;
        Object::DestroySingleObject(clip);
    }
}

// A resource file cut short holds less than a clip's range: the clip plays what is there, and
// the log says which clip and file are short.
TEST(AudioClip, AStreamedRangePastTheResourceFilesEndIsReported) {
    AudioScene scene;
    TemporaryFolder folder;
    const std::string path = folder.Join("sharedassets0.resS");
    const std::vector<uint8_t> wave = WriteStreamedWave(path);
    ASSERT_FALSE(wave.empty());
    for (const uint32_t past : {0u, 1u, 400u}) {
        SCOPED_TRACE(past);
        LogCapture log;
        AudioClip* clip = ReadStreamedClip(path, uint32_t(wave.size()) + past);
        EXPECT_EQ(clip->GetSampleCount(), 1000u);
        bool reported = false;
        for (const auto& message : log.Get())
            reported = reported || (message.message.find("is cut short") != std::string::npos &&
                                    message.message.find(path) != std::string::npos);
        EXPECT_EQ(reported, past != 0);
        Object::DestroySingleObject(clip);
    }
}

struct WaveDamage {
    const char* what;
    size_t offset;   // into the wave's header
    uint16_t value;
};

// A clip of the data whose bytes the kit refuses loads without a sound; the log names it and
// gives the kit's answer. The same clip undamaged loads and says nothing.
TEST(AudioClip, AClipWhoseBytesTheKitRefusesIsReportedByName) {
    AudioScene scene;
    const std::vector<uint8_t> wave = AudioKitTest::MakeWave(std::vector<float>(1000, 0.5f), 1, 44100, AudioKit::kFormatPcm16);
    const WaveDamage damages[] = {
        {"undamaged", 0, 'R'}, {"no format", 20, 0}, {"no channels", 22, 0}, {"no bits", 34, 0},
    };
    for (const WaveDamage& damage : damages) {
        SCOPED_TRACE(damage.what);
        std::vector<uint8_t> bytes = wave;
        std::memcpy(bytes.data() + damage.offset, &damage.value, damage.offset == 0 ? 1 : 2);
        const bool damaged = damage.offset != 0;
        AudioClip* clip = AudioClip::CreateAtRuntime();
        clip->SetName("Hatch hiss");
        clip->SetAudioData(AudioKit::kTypeWave, 0, 0, false, std::move(bytes));
        LogCapture log;
        clip->FinishLoad(kAwakeFromRead);
        EXPECT_EQ(clip->GetSound() == nullptr, damaged);
        const std::string report =
            std::string("'Hatch hiss' could not be opened: ") + AudioKit::ResultText(scene.audio.GetLastErrorCode());
        ASSERT_EQ(log.Get().size(), damaged ? 1u : 0u);
        if (damaged) {
            EXPECT_NE(log.Get()[0].message.find(report), std::string::npos) << log.Get()[0].message;
            EXPECT_EQ(log.Get()[0].instanceID, clip->GetInstanceID());
        }
        Object::DestroySingleObject(clip);
    }
}

TEST(AudioClip, GetDataAndSetDataRoundTripEachPcmFormat) {
    AudioScene scene;
    const std::vector<float> values = {0.5f, -0.25f, 0.0f, 0.125f};
    for (int format : {AudioKit::kFormatPcm8, AudioKit::kFormatPcm16, AudioKit::kFormatPcm32, AudioKit::kFormatFloat}) {
        AudioClip& clip = scene.MakeClip(AudioKitTest::MakeWave(std::vector<float>(100, 0.0f), 1, 44100, format),
                                         AudioKit::kTypeWave);
        ASSERT_EQ(clip.GetSampleCount(), 100u);
        clip.SetData(values.data(), 4, 10);
        std::vector<float> back(4);
        clip.GetData(back.data(), 4, 10);
        EXPECT_EQ(back, values) << format;
    }
    // A 16-bit 16384 reads as 0.5, and a region past the end wraps to the start.
    std::vector<float> ramp(100);
    for (int i = 0; i < 100; ++i) ramp[size_t(i)] = float(i) / 128.0f;
    AudioClip& clip = scene.MakeClip(AudioKitTest::MakeWave(ramp, 1, 44100, AudioKit::kFormatPcm16), AudioKit::kTypeWave);
    std::vector<float> all(100);
    clip.GetData(all.data(), 100, 10);
    EXPECT_FLOAT_EQ(all[0], 10.0f / 128.0f);
    EXPECT_FLOAT_EQ(all[90], 0.0f);
    EXPECT_FLOAT_EQ(all[99], 9.0f / 128.0f);
    EXPECT_FLOAT_EQ(all[54], 0.5f);
    // Values an integer format cannot hold stop at its ends, and NaN stores silence.
    const float extremes[] = {std::nanf(""), 2.0f, -2.0f};
    clip.SetData(extremes, 3, 0);
    std::vector<float> held(3);
    clip.GetData(held.data(), 3, 0);
    EXPECT_EQ(held, (std::vector<float>{0.0f, 32767.0f / 32768.0f, -1.0f}));
}

TEST(AudioClip, SetDataBeyondTheEndIsClampedWithAWarning) {
    AudioScene scene;
    AudioClip& clip = scene.MakeClip(AudioKitTest::MakeWave(std::vector<float>(100, 0.0f), 1, 44100, AudioKit::kFormatFloat),
                                     AudioKit::kTypeWave);
    LogCapture log;
    const std::vector<float> values(120, 0.5f);
    clip.SetData(values.data(), 120, 0);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Data too long to fit the audioclip: clip. 20 sample(s) discarded");
    std::vector<float> back(100);
    clip.GetData(back.data(), 100, 0);
    EXPECT_FLOAT_EQ(back[99], 0.5f);
}

// A script told that the data asked for or given runs past the clip may destroy the clip: the copy
// stops there.
Object* s_DoomedClip = nullptr;

void DestroyTheClipOnItsLine(const char*, const char*, int) {
    if (s_DoomedClip != nullptr) DestroyObjectHighLevel(std::exchange(s_DoomedClip, nullptr), true);
}

TEST(AudioClip, AClipDestroyedByTheScriptToldItsDataRunsPastItsEndIsLeftAlone) {
    for (bool set : {false, true}) {
        SCOPED_TRACE(set ? "SetData" : "GetData");
        AudioScene scene;
        AudioClip& clip = scene.MakeClip(AudioKitTest::MakeWave(std::vector<float>(100, 0.25f), 1, 44100, AudioKit::kFormatFloat),
                                         AudioKit::kTypeWave);
        const int id = clip.GetInstanceID();
        std::vector<float> values(120, 0.5f);
        s_DoomedClip = &clip;
        LogCapture log;
        SetScriptLogCallback(&DestroyTheClipOnItsLine, false);
        if (set)
            clip.SetData(values.data(), 120, 0);
        else
            clip.GetData(values.data(), 120, 0);
        SetScriptLogCallback(nullptr, false);
        EXPECT_EQ(s_DoomedClip, nullptr);
        EXPECT_EQ(Object::IDToPointer(id), nullptr);
        EXPECT_EQ(log.Get().size(), 1u);
        EXPECT_EQ(values[0], 0.5f);
    }
}

TEST(AudioClip, TheClipCallsCheckOffsetsAndData) {
    AudioScene scene;
    AudioClip& clip = scene.MakeClip(AudioKitTest::MakeWave(std::vector<float>(100, 0.0f), 1, 44100, AudioKit::kFormatFloat),
                                     AudioKit::kTypeWave);
    ScriptObject* managed = ObjectToScriptingObject(&clip);
    ASSERT_NE(managed, nullptr);
    auto setData = ORVEX_ICALL("OrvexEngine.AudioClip::SetData", void(ScriptObject*, ScriptArray*, int32_t));
    auto getData = ORVEX_ICALL("OrvexEngine.AudioClip::GetData", void(ScriptObject*, ScriptArray*, int32_t));
    ScriptRef<ScriptArray> data = FloatArray(10);
    EXPECT_EQ(RaisedMessage([&] { setData(managed, data.Get(), 100); }), "AudioClip.SetData failed; invalid offsetSamples");
    EXPECT_EQ(RaisedMessage([&] { setData(managed, data.Get(), -1); }), "AudioClip.SetData failed; invalid offsetSamples");
    ScriptRef<ScriptArray> empty = FloatArray(0);
    EXPECT_EQ(RaisedMessage([&] { setData(managed, empty.Get(), 5); }), "AudioClip.SetData failed; invalid data");
    data->At<float>(0) = 0.5f;
    EXPECT_EQ(RaisedMessage([&] { setData(managed, data.Get(), 90); }), "");
    ScriptRef<ScriptArray> back = FloatArray(10);
    getData(managed, back.Get(), 90);
    EXPECT_FLOAT_EQ(back->At<float>(0), 0.5f);
    EXPECT_EQ(ORVEX_ICALL("OrvexEngine.AudioClip::get_samples", int32_t(ScriptObject*))(managed), 100);
}

// Reading raises nothing for an offset: the kit refuses one outside the clip, which leaves the array
// as it was, and a clip without a sound reads nothing at all. An offset whose byte position passes
// 32 bits used to wrap round into the clip and read its start.
TEST(AudioClip, GetDataOutsideTheClipLogsTheKitsRefusalAndAClipWithoutASoundReadsNothing) {
    AudioScene scene;
    AudioClip& clip = scene.MakeClip(AudioKitTest::MakeWave(std::vector<float>(100, 0.5f), 1, 44100, AudioKit::kFormatFloat),
                                     AudioKit::kTypeWave);
    auto getData = ORVEX_ICALL("OrvexEngine.AudioClip::GetData", void(ScriptObject*, ScriptArray*, int32_t));
    for (const int32_t offset : {100, -1, 0x40000000, std::numeric_limits<int32_t>::max()}) {
        SCOPED_TRACE(offset);
        ScriptRef<ScriptArray> back = FloatArray(10);
        LogCapture log;
        EXPECT_EQ(RaisedMessage([&] { getData(ObjectToScriptingObject(&clip), back.Get(), offset); }), "");
        EXPECT_EQ(back->At<float>(0), 0.0f);
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_EQ(log.Get()[0].message, AudioKit::ResultText(AudioKit::kErrInvalidParam));
    }
    auto construct = ORVEX_ICALL("OrvexEngine.AudioClip::Construct_Internal", ScriptObject*());
    ScriptObject* silent = construct();
    ASSERT_NE(silent, nullptr);
    ScriptRef<ScriptArray> data = FloatArray(10);
    data->At<float>(0) = 0.25f;
    LogCapture log;
    for (const int32_t offset : {0, 5, -1}) EXPECT_EQ(RaisedMessage([&] { getData(silent, data.Get(), offset); }), "") << offset;
    EXPECT_EQ(data->At<float>(0), 0.25f);
    EXPECT_TRUE(log.Get().empty());
    // Writing checks its offset against the clip's samples first, so a clip without a sound refuses it.
    EXPECT_EQ(RaisedMessage([&] { ORVEX_ICALL("OrvexEngine.AudioClip::SetData", void(ScriptObject*, ScriptArray*, int32_t))(
                                      silent, data.Get(), 0); }),
              "AudioClip.SetData failed; invalid offsetSamples");
    Object::DestroySingleObject(ScriptingObjectToObject<AudioClip>(silent));
}

// A stereo script clip at 44100 Hz whose reader is the feeder's method of that name, streamed
// unless asked to be held whole; the clip is made the feeder's doomed object before it opens when
// asked.
struct ScriptClip {
    ScriptRef<OrvexEngine::AudioClip> managed;
    ScriptRef<AudioTestScripts::ClipFeeder> feeder;
    AudioClip* clip = nullptr;
};

ScriptClip MakeScriptClip(const char* reader, bool stream = true, int32_t frames = 44100, bool doomedAtOpen = false) {
    ScriptClip made;
    auto construct = ORVEX_ICALL("OrvexEngine.AudioClip::Construct_Internal", ScriptObject*());
    made.managed = ScriptRef<OrvexEngine::AudioClip>(static_cast<OrvexEngine::AudioClip*>(construct()));
    if (!made.managed) return made;
    if (doomedAtOpen) AudioScripts().doomed = made.managed.Get();
    made.feeder = New<AudioTestScripts::ClipFeeder>();
    ScriptRef<System::Delegate> callback = System::Delegate::Create(
        OrvexEngine::AudioClip::PCMReaderCallback::StaticClass(), made.feeder,
        AudioTestScripts::ClipFeeder::StaticClass()->FindMethod(reader));
    made.managed->pcmReaderCallback = script_cast<OrvexEngine::AudioClip::PCMReaderCallback>(callback);
    ScriptRef<ScriptString> name = CreateScriptingString("made");
    ORVEX_ICALL("OrvexEngine.AudioClip::Init_Internal", void(ScriptObject*, ScriptString*, int32_t, int32_t, int32_t, bool, bool))(
        made.managed.Get(), name.Get(), frames, 2, 44100, false, stream);
    made.clip = ScriptingObjectToObject<AudioClip>(made.managed.Get());
    return made;
}

// Plays the clip for six ticks and answers the mix.
AudioKitTest::Channels PlayFor6Ticks(AudioScene& scene, AudioClip& clip) {
    GameObject& g = scene.Make("s", Vector3f(), "AudioSource", nullptr);
    auto& source = scene.Get<AudioSource>(g, kClassAudioSource);
    source.SetClip(&clip);
    source.Play();
    scene.Ticks(6);
    source.Stop(true);
    return scene.Finish();
}

TEST(AudioClip, AScriptClipFillsFromItsCallbackOnTheStreamThread) {
    AudioScene scene;
    AudioScripts().blocks = 0;
    const ScriptClip made = MakeScriptClip("Fill");
    ASSERT_NE(made.clip, nullptr);
    EXPECT_STREQ(made.clip->GetName(), "made");
    EXPECT_TRUE(made.clip->IsStreamed());
    const AudioKitTest::Channels out = PlayFor6Ticks(scene, *made.clip);
    EXPECT_FLOAT_EQ(out.left[3 * kTickFrames], 0.25f);
    EXPECT_GT(AudioScripts().blocks.load(), 0);
    EXPECT_TRUE(AudioScripts().offMainThread.load());
    EXPECT_TRUE(AudioScripts().attached.load());
    Object::DestroySingleObject(made.clip);
}

// A script's clip has neither bytes nor a file to open again from: after the kit restarted for a
// new speaker mode it was silent. A stream opens again on its reader, and one held whole keeps the
// samples the script set.
TEST(AudioClip, AScriptClipPlaysOnAfterTheKitRestarts) {
    for (const bool stream : {true, false}) {
        SCOPED_TRACE(stream ? "stream" : "held whole");
        AudioScene scene;
        AudioClip* clip = nullptr;
        ScriptClip made;
        if (stream) {
            made = MakeScriptClip("Fill");
            clip = made.clip;
        } else {
            clip = AudioClip::CreateAtRuntime();
            ASSERT_TRUE(clip->InitScriptClip("held", 44100, 2, 44100, false, false));
            const std::vector<float> samples(44100 * 2, 0.5f);
            clip->SetData(samples.data(), 44100, 0);
        }
        ASSERT_NE(clip, nullptr);
        scene.audio.ReloadAudio();
        ASSERT_NE(clip->GetSound(), nullptr);
        EXPECT_EQ(clip->IsStreamed(), stream);
        const AudioKitTest::Channels out = PlayFor6Ticks(scene, *clip);
        EXPECT_FLOAT_EQ(out.left[3 * kTickFrames], stream ? 0.25f : 0.5f);
        Object::DestroySingleObject(clip);
    }
}

// The bytes the kit holds for clips' samples.
int64_t KitSampleBytes() { return int64_t(GetMemoryManager().GetAllocator(kMemAudioData)->GetAllocatedMemorySize()); }

// A clip held whole is read through by its reader, in several reads for a long clip, as the kit
// opens it: when it is made and when the kit restarts. A reader that destroys its clip in the first
// read left the kit reading on for a freed clip, and the opening then stored its sound there, which
// kept its samples to the kit's close.
TEST(AudioClip, AReaderThatDestroysItsClipHeldWholeWhileTheKitOpensItEndsTheReading) {
    constexpr int32_t kFrames = 100000;   // longer than one read of the kit's
    constexpr int64_t kSampleBytes = int64_t(kFrames) * 2 * int64_t(sizeof(float));
    for (const bool atRestart : {false, true}) {
        SCOPED_TRACE(atRestart ? "at the restart" : "when made");
        AudioScene scene;
        AudioScripts().blocks = 0;
        const int64_t before = KitSampleBytes();
        const ScriptClip made = MakeScriptClip("FillDestroying", false, kFrames, !atRestart);
        if (atRestart) {
            ASSERT_NE(made.clip, nullptr);
            const int id = made.clip->GetInstanceID();
            EXPECT_GT(AudioScripts().blocks.load(), 1);
            AudioScripts().blocks = 0;
            AudioScripts().doomed = made.managed.Get();
            scene.audio.ReloadAudio();
            EXPECT_EQ(Object::IDToPointer(id), nullptr);
        } else {
            EXPECT_EQ(made.clip, nullptr);
        }
        EXPECT_EQ(AudioScripts().doomed, nullptr);
        EXPECT_EQ(AudioScripts().blocks.load(), 1);
        EXPECT_LT(KitSampleBytes() - before, kSampleBytes / 2);
        scene.Ticks(2);
        scene.Finish();
    }
}

// The kit holds a clip's length in 32-bit bytes: a longer script clip gets the longest whole
// length that fits, not what the product leaves after it wraps.
TEST(AudioClip, AScriptClipLongerThanTheKitCanHoldKeepsTheLongestLengthItCan) {
    AudioScene scene;
    AudioClip* clip = AudioClip::CreateAtRuntime();
    ASSERT_TRUE(clip->InitScriptClip("long", 600000000u, 2, 44100, false, true));
    EXPECT_EQ(clip->GetSampleCount(), 0xFFFFFFFFu / 8);
    Object::DestroySingleObject(clip);
}

// On the stream thread nothing catches the reader's exception: it reaches the runtime's
// unhandled-exception event, whose handler logs it with its cause; the stream keeps asking.
TEST(AudioClip, AScriptClipReadersExceptionReachesTheUnhandledHandlerOnceARead) {
    AudioScene scene;
    AudioScripts().blocks = 0;
    const ScriptClip made = MakeScriptClip("Fail");
    ASSERT_NE(made.clip, nullptr);
    int reads = 0;
    {
        UnhandledFailureWatch watch;
        const AudioKitTest::Channels out = PlayFor6Ticks(scene, *made.clip);
        reads = AudioScripts().blocks.load();
        EXPECT_GE(reads, 2);
        EXPECT_EQ(watch.UnhandledLines(), reads);
        EXPECT_EQ(watch.InnerLines(), reads);
    // The handler's line is the only one: the engine's call logs nothing of its own.
    EXPECT_EQ(watch.FailureLines(), reads);
        EXPECT_FALSE(watch.ProcessEnded());
        // What the failed reads wrote into the array never reached the stream.
        EXPECT_NE(out.left[3 * kTickFrames], 0.75f);
    }
    EXPECT_TRUE(AudioScripts().offMainThread.load());
    Object::DestroySingleObject(made.clip);
}

class AudioSourceCallTest : public testing::Test {
protected:
    AudioSourceCallTest()
        : source(scene.Get<AudioSource>(scene.Make("s", Vector3f(), "AudioSource", nullptr), kClassAudioSource)),
          managed(CreateScriptObject(OrvexEngine::Behaviour::StaticClass())) {
        ConnectScriptingWrapper(managed.Get(), &source);
    }
    AudioScene scene;
    AudioSource& source;
    ScriptRef<ScriptObject> managed;
};

TEST_F(AudioSourceCallTest, PlayWithADelayWarnsAndStartsThatManySamplesLater) {
    source.SetClip(&scene.MakeConstantClip(0.5f, 100));
    LogCapture log;
    ORVEX_ICALL("OrvexEngine.AudioSource::Play", void(ScriptObject*, uint64_t))(managed.Get(), 44100);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message,
              "Delayed playback via the optional argument of Play is deprecated. Use PlayDelayed instead!");
    scene.Ticks(70);
    const AudioKitTest::Channels out = scene.Finish();
    EXPECT_EQ(FirstSound(out.left), 44100u);
}

TEST_F(AudioSourceCallTest, PitchFromScriptIgnoresNaNAndInfinityWithAWarning) {
    auto setPitch = ORVEX_ICALL("OrvexEngine.AudioSource::set_pitch", void(ScriptObject*, float));
    LogCapture log;
    setPitch(managed.Get(), std::nanf(""));
    setPitch(managed.Get(), INFINITY);
    setPitch(managed.Get(), 2.0f);
    EXPECT_FLOAT_EQ(source.GetPitch(), 2.0f);
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_EQ(log.Get()[0].message, "Attempt to set pitch to NaN value from script ignored!");
    EXPECT_EQ(log.Get()[1].message, "Attempt to set pitch to infinite value from script ignored!");
    ORVEX_ICALL("OrvexEngine.AudioSource::set_volume", void(ScriptObject*, float))(managed.Get(), 1.5f);
    EXPECT_FLOAT_EQ(ORVEX_ICALL("OrvexEngine.AudioSource::get_volume", float(ScriptObject*))(managed.Get()), 1.0f);
}

TEST_F(AudioSourceCallTest, ACallOnADestroyedSourceRaisesTheNullReferenceException) {
    ScriptRef<ScriptObject> held = managed;
    DestroyObjectHighLevel(source.GetGameObjectPtr(), true);
    auto getVolume = ORVEX_ICALL("OrvexEngine.AudioSource::get_volume", float(ScriptObject*));
    std::string raised;
    try {
        getVolume(held.Get());
    } catch (const ScriptException& e) {
        raised = e.GetException()->GetClass()->name;
    }
    EXPECT_EQ(raised, "NullReferenceException");
}

}}  // namespace ::ORVEX_FILE_ID
