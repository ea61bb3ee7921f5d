/*
 * Plays streams whose data comes from callbacks and checks on which thread those run, that Stop
 * and Release wait for them, and what happens when a reader calls back into the kit. The callbacks
 * find their state through the user pointer of the clip or effect: a ThreadLog, a Download, a
 * CallingReader or a plain counter. The readers write a ramp from a running frame counter, so the
 * rendered samples show whether a read was lost, repeated or out of order. Tests that need exact
 * samples render through RenderRig; the one about waiting runs a mixer with no sound output in
 * real time.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "Platform/AudioKit/Bus.h"
#include "Platform/AudioKit/Clip.h"
#include "Platform/AudioKit/Effect.h"
#include "Platform/AudioKit/Mixer.h"
#include "Runtime/Core/Platform/Thread.h"
#include "Tests/Platform/AudioKit/AudioKitTestSupport.h"

using namespace AudioKit;
using namespace AudioKitTest;

namespace { namespace ORVEX_FILE_ID {

// Where each kind of callback ran; a kind that ran on more than one thread counts a stray call.
struct ThreadLog {
    // An empty pthread_t means that this kind of callback has not run yet; the first call fills
    // the slot through Note.
    std::atomic<pthread_t> mixer{}, pcm{}, file{};
    std::atomic<int> stray{0};
    std::atomic<int> reads{0};
    std::atomic<bool> inside{false};
    // Neither field is atomic: frame is used by RampRead alone, and sleep has to be set before the
    // stream is created.
    uint64_t frame = 0;
    double sleep = 0;

    // The first caller claims the slot. For later callers the exchange fails and loads the stored
    // thread into expected, so the second comparison is against the thread that came first.
    void Note(std::atomic<pthread_t>& slot) {
        pthread_t expected{};
        const pthread_t self = pthread_self();
        if (!slot.compare_exchange_strong(expected, self) && !pthread_equal(expected, self)) ++stray;
    }
};

ThreadLog* LogOf(Clip* clip) {
    void* user = nullptr;
    clip->GetUserData(user);
    return static_cast<ThreadLog*>(user);
}

// A mono ramp that goes on from frame to frame, so a lost or repeated read shows in the output.
Result RampRead(Clip* clip, void* data, unsigned int length) {
    ThreadLog* log = LogOf(clip);
    log->inside = true;
    log->Note(log->pcm);
    if (log->sleep > 0) Thread::Sleep(log->sleep);
    float* out = static_cast<float*>(data);
    // length is in bytes and a mono float frame takes 4. The ramp climbs from 0 at frame 0 to 999
    // / 4000 = 0.24975 at frame 999 and starts again at 0 with frame 1000.
    for (unsigned int i = 0; i < length / 4; ++i) out[i] = static_cast<float>((log->frame++ % 1000) / 4000.0);
    ++log->reads;
    log->inside = false;
    return kOk;
}

// Puts the mixer's thread on record; since it writes silence, it adds nothing to the samples the
// test compares.
Result SilentEffect(EffectState* state, float*, float* out, unsigned int length, int channels, int) {
    void* data = nullptr;
    state->effect->GetUserData(data);
    static_cast<ThreadLog*>(data)->Note(static_cast<ThreadLog*>(data)->mixer);
    std::memset(out, 0, sizeof(float) * length * channels);
    return kOk;
}

// A file held in memory. position is the read cursor, which FileSeek keeps from passing the end of
// bytes.
struct Download {
    std::vector<uint8_t> bytes;
    size_t position = 0;
    ThreadLog* log = nullptr;
};

// The name is ignored: the Download comes in through the user pointer and goes out again as the
// handle that the other file callbacks receive.
Result FileOpen(const char*, int, unsigned int* size, void** handle, void** user) {
    Download* d = static_cast<Download*>(*user);
    *size = static_cast<unsigned int>(d->bytes.size());
    *handle = d;
    return kOk;
}
Result FileClose(void* handle, void*) {
    Download* d = static_cast<Download*>(handle);
    // Closing shares the slot with reading, so a close on the thread that called Release would
    // count as stray.
    d->log->Note(d->log->file);
    return kOk;
}
Result FileRead(void* handle, void* buffer, unsigned int size, unsigned int* read, void*) {
    Download* d = static_cast<Download*>(handle);
    // A read that starts at byte 44 or earlier is left out, so a header read on the thread that
    // creates the clip does not count as stray.
    if (d->position > 44) d->log->Note(d->log->file);   // past the header the mixer is reading
    // Cannot wrap around, since position is at most the size; at the end it gives 0 and nothing is
    // copied.
    const size_t n = std::min<size_t>(size, d->bytes.size() - d->position);
    std::memcpy(buffer, d->bytes.data() + d->position, n);
    d->position += n;
    *read = static_cast<unsigned int>(n);
    // A short read hands over the bytes it has together with the end-of-file result. A read that
    // ends exactly on the last byte still answers kOk, and the next one gets 0 bytes and
    // kErrFileEof.
    return n < size ? kErrFileEof : kOk;
}
Result FileSeek(void* handle, unsigned int position, void*) {
    Download* d = static_cast<Download*>(handle);
    // Seeking to the size itself is allowed; the next read then reports the end.
    if (position > d->bytes.size()) return kErrCouldNotSeek;
    d->position = position;
    return kOk;
}

// A mono float stream of the frames that read writes.
Clip* UserStream(Mixer& mixer, PcmReadCallback read, void* user, unsigned int frames) {
    ClipInfo info;
    info.format = kFormatFloat;
    info.channels = 1;
    info.defaultFrequency = kRate;
    // The length is given in bytes: 3000 frames make 12000.
    info.length = frames * 4;
    info.pcmRead = read;
    info.userData = user;
    Clip* clip = nullptr;
    EXPECT_EQ(mixer.CreateClip(nullptr, kModeOpenUser | kModeStream, &info, clip), kOk);
    return clip;
}

Clip* RampStream(Mixer& mixer, ThreadLog& log) { return UserStream(mixer, RampRead, &log, 3000); }

struct Rendered {
    std::vector<char> wave;
    Channels out;
};

// One complete render of a user stream, a file stream and an effect, all noting their threads in
// the same log. The test calls it twice and compares the results, so nothing here may depend on
// time or on an earlier run.
Rendered RenderStreams(ThreadLog& log) {
    RenderRig rig;
    Clip* ramp = RampStream(rig.Kit(), log);
    Download download;
    download.log = &log;
    download.bytes = MakeWave(Sine(1000, 0.25f, 4000, 1), 1, kRate, kFormatPcm16);
    ClipInfo info;
    info.fileOpen = FileOpen;
    info.fileClose = FileClose;
    info.fileRead = FileRead;
    info.fileSeek = FileSeek;
    info.userData = &download;
    info.suggestedType = kTypeWave;
    Clip* file = nullptr;
    // The name only has to be some pointer, as FileOpen does not look at it.
    EXPECT_EQ(rig.Kit().CreateClip(reinterpret_cast<const char*>(&download), kModeStream, &info, file), kOk);
    EffectDescription description;
    description.read = SilentEffect;
    description.userData = &log;
    Effect* effect = nullptr;
    EXPECT_EQ(rig.Kit().CreateEffect(description, effect), kOk);
    Voice effectVoice;
    EXPECT_EQ(rig.Kit().PlayEffect(effect, false, effectVoice), kOk);
    rig.PlayClip(ramp);
    rig.PlayClip(file);
    rig.Ticks(8);
    // download is declared after rig and therefore destroyed before it. Releasing the clip here
    // lets FileClose run while the Download it writes through still exists.
    file->Release();
    Rendered run;
    run.out = rig.Finish();
    // Read after Finish, when the rig has stopped rendering; the whole file is kept, header
    // included, for a byte by byte comparison.
    std::ifstream in(rig.WavePath(), std::ios::binary);
    run.wave.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

}}  // namespace ::ORVEX_FILE_ID

TEST(AudioKitStreams, StreamCallbacksRunOnTheStreamThreadAndLockStepRendersRepeatExactly) {
    using namespace ORVEX_FILE_ID;
    ThreadLog first, second;
    const Rendered a = RenderStreams(first);
    const Rendered b = RenderStreams(second);
    for (ThreadLog* log : {&first, &second}) {
        EXPECT_EQ(log->stray.load(), 0);
        ASSERT_NE(log->pcm.load(), pthread_t{});
        ASSERT_NE(log->file.load(), pthread_t{});
        ASSERT_NE(log->mixer.load(), pthread_t{});
        EXPECT_TRUE(pthread_equal(log->pcm.load(), log->file.load()));
        EXPECT_FALSE(pthread_equal(log->pcm.load(), log->mixer.load()));
        EXPECT_FALSE(pthread_equal(log->pcm.load(), pthread_self()));
    }
    ASSERT_FALSE(a.wave.empty());
    // Streams are filled on another thread, so equal files show that the mix waits for the data
    // instead of playing whatever has arrived.
    EXPECT_EQ(a.wave, b.wave);
    // Every frame of the ramp arrives once and in order, the sine on top of it.
    const std::vector<float> sine = Sine(1000, 0.25f, 4000, 1);
    const float pan = 0.70710678f;   // a centred mono voice at equal power
    // Chosen at the seams: the first frame, the top of the ramp at 999, its restart at 1000, the
    // last ramp frame at 2999, and 3500, where only the sine is left. The tolerance leaves room
    // for the sine's 16-bit rounding, a step of about 0.00003.
    for (size_t i : {size_t(0), size_t(999), size_t(1000), size_t(2999), size_t(3500)}) {
        const float ramp = i < 3000 ? static_cast<float>((i % 1000) / 4000.0) : 0.0f;
        EXPECT_NEAR(a.out.left[i], (ramp + sine[i]) * pan, 2e-4f) << i;
    }
}

TEST(AudioKitStreams, StoppingOrReleasingWaitsForAStreamCallbackInProgress) {
    using namespace ORVEX_FILE_ID;
    Mixer* mixer = nullptr;
    ASSERT_EQ(Mixer::Create(mixer), kOk);
    ASSERT_EQ(mixer->SetOutput(kOutputNoSound), kOk);
    ASSERT_EQ(mixer->SetDspBufferSize(256, 4), kOk);
    ASSERT_EQ(mixer->Init(8, 0, nullptr), kOk);
    ThreadLog log;
    // Each read now takes at least 2 ms with inside set, which gives Stop and Release a callback
    // to wait for.
    log.sleep = 0.002;
    Clip* clip = RampStream(*mixer, log);
    ASSERT_NE(clip, nullptr);
    // The clip has only 3000 frames; looping keeps the reads coming for as long as the test waits
    // for them.
    ASSERT_EQ(clip->SetMode(kModeLoopNormal), kOk);
    Voice voice;
    ASSERT_EQ(mixer->Play(clip, false, voice), kOk);
    ASSERT_TRUE(WaitFor([&] { return log.reads.load() >= 3; }));
    ASSERT_EQ(voice.Stop(), kOk);
    EXPECT_FALSE(log.inside.load());
    ASSERT_EQ(mixer->Play(clip, false, voice), kOk);
    // Taken after the second Play, so the three further reads belong to a voice that is running
    // again when the clip is released under it.
    const int reads = log.reads.load();
    ASSERT_TRUE(WaitFor([&] { return log.reads.load() >= reads + 3; }));
    ASSERT_EQ(clip->Release(), kOk);
    EXPECT_FALSE(log.inside.load());
    EXPECT_EQ(log.stray.load(), 0);
    mixer->Release();
}

namespace { namespace ORVEX_FILE_ID {

// What a stream's reader does through the kit from its third read on.
enum class ReaderCall { Query, SetVolume, StopOwnVoice, ReleaseOwnClip, SeekOwnVoice, PlayOwnClip, MoveToNewBus, ReleaseOwnBus,
                        ReleaseParentBus, MoveOwnBusUnderLater };

// State shared by the test and CallingRead. The fields are plain, so the test sets them up before
// the voice is unpaused and looks at them again after Ticks or Finish.
struct CallingReader {
    ReaderCall call = ReaderCall::Query;
    Mixer* mixer = nullptr;
    Clip* clip = nullptr;
    Bus* home = nullptr;   // the voice's bus, under the master
    Bus* parent = nullptr;
    Bus* later = nullptr;  // mixed after the voice's bus
    Voice voice;
    uint64_t frame = 0;
    int reads = 0;
    // Once set, the clip is gone: the test must not release it a second time.
    bool released = false;
    bool done = false;     // the calls that change the kit's layout are made once
    Result answer = kOk;   // the kit's answer to the reader's call
};

// Fills the whole buffer first and only then makes its call, so the data of this read is complete
// whatever the call does to the voice, clip or bus. It returns kOk even if the kit refuses the
// call; the refusal is kept in answer.
Result CallingRead(Clip* clip, void* data, unsigned int length) {
    void* user = nullptr;
    clip->GetUserData(user);
    CallingReader& reader = *static_cast<CallingReader*>(user);
    float* out = static_cast<float*>(data);
    // The offset keeps the ramp between 0.1 and 0.34975, so it never touches zero and a silent
    // sample can only mean that the voice has ended.
    for (unsigned int i = 0; i < length / 4; ++i) out[i] = static_cast<float>(0.1 + (reader.frame++ % 1000) / 4000.0);
    // The counter goes up on every read, before the other conditions are looked at. Reads one and
    // two make no call, so the stream is already under way when the third one does.
    if (++reader.reads < 3 || reader.released || reader.done) return kOk;
    unsigned int frames = 0;
    bool playing = false;
    switch (reader.call) {
        case ReaderCall::Query:
            reader.answer = clip->GetLength(frames, kUnitPcm);
            // Each step runs only if the one before succeeded, so answer holds the first failure.
            if (reader.answer == kOk) reader.answer = reader.voice.IsPlaying(playing);
            if (reader.answer == kOk) reader.answer = reader.voice.GetPosition(frames, kUnitPcm);
            break;
        case ReaderCall::SetVolume: reader.answer = reader.voice.SetVolume(0.5f); break;
        case ReaderCall::StopOwnVoice: reader.answer = reader.voice.Stop(); break;
        case ReaderCall::ReleaseOwnClip:
            // Set before the call, so a further read would return early instead of releasing the
            // clip again.
            reader.released = true;
            reader.answer = clip->Release();
            break;
        case ReaderCall::SeekOwnVoice: reader.answer = reader.voice.SetPosition(10, kUnitPcm); break;
        case ReaderCall::PlayOwnClip: {
            Voice again;
            reader.answer = reader.mixer->Play(clip, false, again);
            break;
        }
        case ReaderCall::MoveToNewBus: {
            reader.done = true;
            Bus* bus = nullptr;
            reader.answer = reader.mixer->CreateBus("moved", bus);
            if (reader.answer == kOk) reader.answer = reader.voice.SetBus(bus);
            break;
        }
        case ReaderCall::ReleaseOwnBus:
            reader.done = true;
            reader.answer = reader.home->Release();
            break;
        case ReaderCall::ReleaseParentBus:
            reader.done = true;
            reader.answer = reader.parent->Release();
            break;
        case ReaderCall::MoveOwnBusUnderLater:
            reader.done = true;
            reader.answer = reader.later->AddBus(reader.home);
            break;
    }
    return kOk;
}

// The reader's clip, and the bus its voice plays on under the master.
void SetUpReader(RenderRig& rig, CallingReader& reader, ReaderCall call) {
    reader.call = call;
    reader.mixer = &rig.Kit();
    // 6000 frames, twice what the test checks, so a voice that plays on does not run out of data
    // inside the checked range.
    reader.clip = UserStream(rig.Kit(), CallingRead, &reader, 6000);
    ASSERT_NE(reader.clip, nullptr);
    ASSERT_EQ(rig.Kit().CreateBus("home", reader.home), kOk);
}

void PlayOnHome(CallingReader& reader) {
    // Started paused so that reader.voice is filled in and the voice sits on home before it
    // sounds; otherwise its first block could be mixed on the master.
    ASSERT_EQ(reader.mixer->Play(reader.clip, true, reader.voice), kOk);
    ASSERT_EQ(reader.voice.SetBus(reader.home), kOk);
    ASSERT_EQ(reader.voice.SetPaused(false), kOk);
}

}}  // namespace ::ORVEX_FILE_ID

TEST(AudioKitStreams, AReaderThatCallsTheKitNeitherHangsTheMixNorCorruptsIt) {
    using namespace ORVEX_FILE_ID;
    struct Case {
        ReaderCall call;
        Result answer;
        bool playsOn;   // the voice still plays after the reader's call
    };
    const Case cases[] = {
        {ReaderCall::Query, kOk, true},
        {ReaderCall::SetVolume, kOk, true},
        {ReaderCall::StopOwnVoice, kOk, false},
        {ReaderCall::ReleaseOwnClip, kOk, false},
        // The stream is in the middle of this very read: it cannot move or start again inside it.
        {ReaderCall::SeekOwnVoice, kErrNotReady, true},
        {ReaderCall::PlayOwnClip, kErrNotReady, true},
        // A voice moved to another bus, or to the master as its bus goes, plays on once a block.
        {ReaderCall::MoveToNewBus, kOk, true},
        {ReaderCall::ReleaseOwnBus, kOk, true},
    };
    const float pan = 0.70710678f;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.call));
        RenderRig rig;
        CallingReader reader;
        // Creates home, and has to come before the bus below, which is meant to follow home in the
        // mix.
        SetUpReader(rig, reader, c.call);
        Bus* after = nullptr;   // mixed after the voice's bus, so the master's children are walked on
        ASSERT_EQ(rig.Kit().CreateBus("after", after), kOk);
        Channels out;
        // Play, ticks and Finish all happen inside the function given to RunOrExit, because a
        // deadlock caused by the reader's call would block in one of them.
        auto render = [&] {
            PlayOnHome(reader);
            rig.Ticks(6);
            bool playing = false;
            reader.voice.IsPlaying(playing);
            EXPECT_EQ(playing, c.playsOn);
            if (!reader.released) {
                EXPECT_EQ(reader.clip->Release(), kOk);
            }
            out = rig.Finish();
        };
        RunOrExit("a mix whose stream reader calls the kit", 20, render);
        EXPECT_GE(reader.reads, 3);
        EXPECT_EQ(reader.answer, c.answer);
        // Before the reader's call every frame arrives in order; after it the ramp goes on at the
        // volume the reader set, or the voice is silent once ended.
        ASSERT_GE(out.left.size(), size_t(3000));
        const float volume = c.call == ReaderCall::SetVolume ? 0.5f : 1.0f;
        bool ended = false;
        for (size_t i = 1; i < 3000; ++i) {
            const float ramp = static_cast<float>(0.1 + (i % 1000) / 4000.0) * pan;
            const float got = out.left[i];
            // A sample passes in one of three ways: it is on the ramp at full volume, it is
            // exactly zero after a call that ends the voice, or it is on the ramp at the new
            // volume. Frame 1 is 0.10025 * 0.7071 = 0.0709, or 0.0354 once the volume is halved. A
            // ramp sample after the first zero fails, since an ended voice must not come back.
            if (std::abs(got - ramp) < 2e-4f) {
                EXPECT_FALSE(ended) << i;
                continue;
            }
            if (!c.playsOn && got == 0.0f) { ended = true; continue; }
            ASSERT_NEAR(got, ramp * volume, 2e-4f) << i;
        }
        // The loop would also accept a voice that never changed, so the last frame has to show the
        // effect of the call: 0.34975 * 0.7071 = 0.2473 if it plays on, half of that after
        // SetVolume, and 0 if it ended.
        const float tail = c.playsOn ? static_cast<float>(0.1 + 2999 % 1000 / 4000.0) * pan * volume : 0.0f;
        EXPECT_NEAR(out.left[2999], tail, 2e-4f);
    }
}

namespace { namespace ORVEX_FILE_ID {

// Copies its input through unchanged and counts its runs, so it can sit on any bus without
// altering the sound.
Result CountingEffect(EffectState* state, float* in, float* out, unsigned int length, int channels, int) {
    void* data = nullptr;
    state->effect->GetUserData(data);
    ++*static_cast<int*>(data);
    std::memcpy(out, in, sizeof(float) * length * channels);
    return kOk;
}

// Keeps the address of runs, which therefore has to live for as long as the bus is mixed.
void AddCountingEffect(Mixer& mixer, Bus* bus, int& runs) {
    EffectDescription description;
    description.read = CountingEffect;
    description.userData = &runs;
    Effect* effect = nullptr;
    EXPECT_EQ(mixer.CreateEffect(description, effect), kOk);
    EXPECT_EQ(bus->AddEffect(effect), kOk);
}

}}  // namespace ::ORVEX_FILE_ID

TEST(AudioKitStreams, BusesMovedOrReleasedByAReaderAreEachMixedOnceInTheirBlock) {
    using namespace ORVEX_FILE_ID;
    // The voice plays on home; the reader releases home's parent (home goes to the master) or
    // moves home under a bus mixed after it, in the middle of home's mix.
    for (ReaderCall call : {ReaderCall::ReleaseParentBus, ReaderCall::MoveOwnBusUnderLater}) {
        SCOPED_TRACE(static_cast<int>(call));
        RenderRig rig;
        CallingReader reader;
        SetUpReader(rig, reader, call);
        ASSERT_EQ(rig.Kit().CreateBus("parent", reader.parent), kOk);
        ASSERT_EQ(rig.Kit().CreateBus("later", reader.later), kOk);
        // From here the chain is master, parent, home. The reader's call then takes home out of
        // parent while home is being mixed.
        ASSERT_EQ(reader.parent->AddBus(reader.home), kOk);
        Bus* master = nullptr;
        ASSERT_EQ(rig.Kit().GetMasterBus(master), kOk);
        int homeRuns = 0, laterRuns = 0, masterRuns = 0;
        AddCountingEffect(rig.Kit(), reader.home, homeRuns);
        AddCountingEffect(rig.Kit(), reader.later, laterRuns);
        // The master's count serves as the number of blocks mixed, against which the other two are
        // held.
        AddCountingEffect(rig.Kit(), master, masterRuns);
        auto render = [&] {
            PlayOnHome(reader);
            rig.Ticks(6);
            Bus* parent = nullptr;
            EXPECT_EQ(reader.home->GetParent(parent), kOk);
            // Releasing the parent hands home up to the master, while the other call puts it under
            // later.
            EXPECT_EQ(parent, call == ReaderCall::ReleaseParentBus ? master : reader.later);
            rig.Finish();
        };
        RunOrExit("a mix whose stream reader moves buses", 20, render);
        EXPECT_TRUE(reader.done);
        EXPECT_EQ(reader.answer, kOk);
        EXPECT_GT(masterRuns, 0);
        // Equal counts rule out both errors: a bus skipped in the block of the move would be one
        // short, and home mixed a second time as a child of later would be one over.
        EXPECT_EQ(homeRuns, masterRuns);
        // No voice plays on later itself, yet it is still expected to run once in every block.
        EXPECT_EQ(laterRuns, masterRuns);
    }
}
