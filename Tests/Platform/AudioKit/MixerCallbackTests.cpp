// Callbacks that the mix runs on the mixer thread (an effect's read, a custom rolloff) calling
// into the kit while the mix is in progress.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>

#include "Platform/AudioKit/Bus.h"
#include "Platform/AudioKit/Clip.h"
#include "Platform/AudioKit/Effect.h"
#include "Platform/AudioKit/Mixer.h"
#include "Runtime/Core/Platform/Thread.h"
#include "Tests/Platform/AudioKit/AudioKitTestSupport.h"

using namespace AudioKit;
using namespace AudioKitTest;

namespace { namespace ORVEX_FILE_ID {

constexpr int kCallRun = 3;   // the callback calls the kit on its third run
constexpr int kTicks = 6;     // one block a tick
constexpr float kCentre = 0.70710678f;   // a centred mono voice at equal power

// What the callback does through the kit.
enum class MixCall { Query, SetVolume, StopVoice, ReleaseClip, ReleaseOwnEffect, RemoveOwnEffect, ReleaseOtherEffects,
                     AddEffectToOwnBus, MoveOwnEffectToOwnBus, ReleaseOwnBus, PlayInTheVoicesPlace, Close, Update,
                     ReleaseMixer };

struct Counter {
    int runs = 0;
};

struct MixCaller {
    MixCall call = MixCall::Query;
    Mixer* mixer = nullptr;
    Clip* clip = nullptr;     // played by the voice
    Clip* other = nullptr;    // a clip of 0.25, 2-D
    Bus* home = nullptr;      // the voice's bus, under the master
    Voice voice, replacement;
    Effect* self = nullptr;   // the calling effect
    Effect* before = nullptr; // runs after the calling effect in home's chain
    Effect* after = nullptr;  // runs before it
    Counter added;            // runs of an effect the callback adds
    int runs = 0;
    Result answer = kOk;
    Result stateAnswer = kOk; // the calling effect's own state, read after the call
};

MixCaller* s_RolloffCaller = nullptr;   // the rolloff callback has no user data

Result CountingRead(EffectState* state, float* in, float* out, unsigned int length, int channels, int) {
    void* data = nullptr;
    state->effect->GetUserData(data);
    ++static_cast<Counter*>(data)->runs;
    std::memcpy(out, in, sizeof(float) * length * channels);
    return kOk;
}

Effect* CountingEffect(Mixer& mixer, Counter& counter) {
    EffectDescription description;
    description.read = CountingRead;
    description.userData = &counter;
    Effect* effect = nullptr;
    EXPECT_EQ(mixer.CreateEffect(description, effect), kOk);
    return effect;
}

Result Call(MixCaller& c) {
    switch (c.call) {
        case MixCall::Query: {
            float volume = 0;
            const Result answer = c.voice.GetVolume(volume);
            return answer != kOk ? answer : c.home->GetVolume(volume);
        }
        case MixCall::SetVolume: return c.voice.SetVolume(0.5f);
        case MixCall::StopVoice: return c.voice.Stop();
        case MixCall::ReleaseClip: return c.clip->Release();
        case MixCall::ReleaseOwnEffect: return c.self->Release();
        case MixCall::RemoveOwnEffect: return c.self->Remove();
        case MixCall::ReleaseOtherEffects: {
            const Result answer = c.before->Release();
            return answer != kOk ? answer : c.after->Release();
        }
        case MixCall::AddEffectToOwnBus: return c.home->AddEffect(CountingEffect(*c.mixer, c.added));
        case MixCall::MoveOwnEffectToOwnBus: return c.home->AddEffect(c.self);
        case MixCall::ReleaseOwnBus: return c.home->Release();
        case MixCall::PlayInTheVoicesPlace: {
            const Result answer = c.voice.Stop();
            return answer != kOk ? answer : c.mixer->Play(c.other, false, c.replacement);
        }
        case MixCall::Close: return c.mixer->Close();
        case MixCall::Update: return c.mixer->Update();
        case MixCall::ReleaseMixer: return c.mixer->Release();
    }
    return kOk;
}

void RunCall(MixCaller& c) {
    if (++c.runs == kCallRun) c.answer = Call(c);
}

Result CallingRead(EffectState* state, float* in, float* out, unsigned int length, int channels, int) {
    void* data = nullptr;
    state->effect->GetUserData(data);
    MixCaller& c = *static_cast<MixCaller*>(data);
    RunCall(c);
    // The effect stays whole for the rest of its own run, whatever the call did to it.
    void* still = nullptr;
    if (c.runs == kCallRun) c.stateAnswer = state->effect->GetUserData(still);
    if (c.runs == kCallRun && still != data) c.stateAnswer = kErrInternal;
    std::memcpy(out, in, sizeof(float) * length * channels);
    return kOk;
}

float CallingRolloff(const Voice&, float) {
    RunCall(*s_RolloffCaller);
    return 1.0f;
}

Clip* ConstantClip(RenderRig& rig, float value, uint32_t mode) {
    return rig.ClipFromMemory(MakeWave(std::vector<float>(44100, value), 1, kRate, kFormatFloat), kModeOpenMemory | mode);
}

// The calling effect in the chain of the voice's bus, or played as a voice of its own on that bus;
// or the voice's custom rolloff.
enum class Caller { ChainEffect, PlayedEffect, Rolloff };

struct Case {
    Caller caller;
    MixCall call;
    Result answer;
    int callerRuns;        // -1: every block
    int beforeRuns, afterRuns;
    bool playsOn;          // the voice the calls name (the played effect's, or the clip's) plays after the call
};

}}  // namespace ::ORVEX_FILE_ID

TEST(AudioKitMixerCallbacks, ACallbackOfTheMixThatCallsTheKitNeitherHangsTheMixNorCorruptsIt) {
    using namespace ORVEX_FILE_ID;
    constexpr int kEvery = -1;
    const Case cases[] = {
        {Caller::ChainEffect, MixCall::Query, kOk, kEvery, kEvery, kEvery, true},
        {Caller::ChainEffect, MixCall::SetVolume, kOk, kEvery, kEvery, kEvery, true},
        {Caller::ChainEffect, MixCall::StopVoice, kOk, kEvery, kEvery, kEvery, false},
        {Caller::ChainEffect, MixCall::ReleaseClip, kOk, kEvery, kEvery, kEvery, false},
        // An effect taken out of its chain in its run runs no more, and the rest run once a block.
        {Caller::ChainEffect, MixCall::ReleaseOwnEffect, kOk, kCallRun, kEvery, kEvery, true},
        {Caller::ChainEffect, MixCall::RemoveOwnEffect, kOk, kCallRun, kEvery, kEvery, true},
        {Caller::ChainEffect, MixCall::ReleaseOtherEffects, kOk, kEvery, kCallRun - 1, kCallRun, true},
        {Caller::ChainEffect, MixCall::AddEffectToOwnBus, kOk, kEvery, kEvery, kEvery, true},
        {Caller::ChainEffect, MixCall::ReleaseOwnBus, kOk, kCallRun, kCallRun - 1, kCallRun, true},
        // The mix in progress waits for its callback: closing, ticking or releasing would wait for both.
        {Caller::ChainEffect, MixCall::Close, kErrNotReady, kEvery, kEvery, kEvery, true},
        {Caller::ChainEffect, MixCall::Update, kErrNotReady, kEvery, kEvery, kEvery, true},
        {Caller::ChainEffect, MixCall::ReleaseMixer, kErrNotReady, kEvery, kEvery, kEvery, true},
        {Caller::PlayedEffect, MixCall::StopVoice, kOk, kCallRun, kEvery, kEvery, false},
        {Caller::PlayedEffect, MixCall::ReleaseOwnEffect, kOk, kCallRun, kEvery, kEvery, false},
        // Moved from its voice into the chain still to run in the block: it runs there from the next.
        {Caller::PlayedEffect, MixCall::MoveOwnEffectToOwnBus, kOk, kEvery, kEvery, kEvery, false},
        {Caller::Rolloff, MixCall::SetVolume, kOk, kEvery, kEvery, kEvery, true},
        {Caller::Rolloff, MixCall::StopVoice, kOk, kCallRun, kEvery, kEvery, false},
        {Caller::Rolloff, MixCall::ReleaseClip, kOk, kCallRun, kEvery, kEvery, false},
        {Caller::Rolloff, MixCall::PlayInTheVoicesPlace, kOk, kCallRun, kEvery, kEvery, false},
        {Caller::Rolloff, MixCall::Update, kErrNotReady, kEvery, kEvery, kEvery, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "caller " << static_cast<int>(test.caller) << ", call " << static_cast<int>(test.call));
        RenderRig rig;
        MixCaller c;
        c.call = test.call;
        c.mixer = &rig.Kit();
        const uint32_t spatial = test.caller == Caller::Rolloff ? kMode3D | kModeCustomRolloff : 0u;
        c.clip = ConstantClip(rig, 0.5f, spatial);
        c.other = ConstantClip(rig, 0.25f, 0);
        ASSERT_EQ(rig.Kit().CreateBus("home", c.home), kOk);
        Counter before, after, master;
        c.before = CountingEffect(rig.Kit(), before);
        c.after = CountingEffect(rig.Kit(), after);
        // The chain [before, caller, after] runs from its tail: after, the caller, then before.
        ASSERT_EQ(c.home->AddEffect(c.after), kOk);
        if (test.caller != Caller::Rolloff) {
            EffectDescription description;
            description.read = CallingRead;
            description.userData = &c;
            ASSERT_EQ(rig.Kit().CreateEffect(description, c.self), kOk);
        }
        if (test.caller == Caller::ChainEffect) {
            ASSERT_EQ(c.home->AddEffect(c.self), kOk);
        } else if (test.caller == Caller::Rolloff) {
            s_RolloffCaller = &c;
            ASSERT_EQ(rig.Kit().SetRolloffCallback(CallingRolloff), kOk);
        }
        ASSERT_EQ(c.home->AddEffect(c.before), kOk);
        Bus* masterBus = nullptr;
        ASSERT_EQ(rig.Kit().GetMasterBus(masterBus), kOk);
        ASSERT_EQ(masterBus->AddEffect(CountingEffect(rig.Kit(), master)), kOk);
        Channels out;
        auto render = [&] {
            // The played effect's voice comes first, so it runs before the chain of its bus.
            Voice effectVoice;
            if (test.caller == Caller::PlayedEffect) {
                ASSERT_EQ(rig.Kit().PlayEffect(c.self, false, effectVoice), kOk);
                ASSERT_EQ(effectVoice.SetBus(c.home), kOk);
            }
            ASSERT_EQ(rig.Kit().Play(c.clip, true, c.voice), kOk);
            ASSERT_EQ(c.voice.SetBus(c.home), kOk);
            ASSERT_EQ(c.voice.SetPaused(false), kOk);
            if (test.caller == Caller::PlayedEffect) c.voice = effectVoice;   // the voice its calls name
            rig.Ticks(kTicks);
            bool playing = false;
            c.voice.IsPlaying(playing);
            EXPECT_EQ(playing, test.playsOn);
            out = rig.Finish();
        };
        RunOrExit("a mix whose callback calls the kit", 20, render);
        s_RolloffCaller = nullptr;
        const int blocks = master.runs;
        EXPECT_EQ(blocks, kTicks);
        EXPECT_EQ(c.answer, test.answer);
        EXPECT_EQ(c.stateAnswer, kOk);
        EXPECT_EQ(c.runs, test.callerRuns == kEvery ? blocks : test.callerRuns);
        EXPECT_EQ(before.runs, test.beforeRuns == kEvery ? blocks : test.beforeRuns);
        EXPECT_EQ(after.runs, test.afterRuns == kEvery ? blocks : test.afterRuns);
        if (test.call == MixCall::AddEffectToOwnBus) {
            EXPECT_EQ(c.added.runs, blocks - kCallRun);
        }
        // The blocks before the call hold the clip once; a voice that takes the ended voice's slot
        // plays from the call's block on, once.
        ASSERT_EQ(out.left.size(), size_t(kTicks) * kTickFrames);
        for (size_t i = 0; i < out.left.size(); ++i) {
            const bool replaced = test.call == MixCall::PlayInTheVoicesPlace && i >= (kCallRun - 1) * kTickFrames;
            if (i < (kCallRun - 1) * kTickFrames || replaced) {
                ASSERT_NEAR(out.left[i], (replaced ? 0.25f : 0.5f) * kCentre, 1e-5f) << i;
            }
        }
    }
}

TEST(AudioKitMixerCallbacks, ReleasingAnEffectWaitsForItsRunInProgress) {
    // A real-time mix on its own thread runs the effect; the releasing thread is not the mix's.
    Mixer* mixer = nullptr;
    ASSERT_EQ(Mixer::Create(mixer), kOk);
    ASSERT_EQ(mixer->SetOutput(kOutputNoSound), kOk);
    ASSERT_EQ(mixer->SetDspBufferSize(256, 4), kOk);
    ASSERT_EQ(mixer->Init(8, 0, nullptr), kOk);
    struct Slow {
        std::atomic<int> runs{0};
        std::atomic<bool> inside{false};
    } slow;
    EffectDescription description;
    description.read = [](EffectState* state, float* in, float* out, unsigned int length, int channels, int) -> Result {
        void* data = nullptr;
        state->effect->GetUserData(data);
        Slow& s = *static_cast<Slow*>(data);
        s.inside = true;
        Thread::Sleep(0.002);
        std::memcpy(out, in, sizeof(float) * length * channels);
        ++s.runs;
        s.inside = false;
        return kOk;
    };
    description.userData = &slow;
    Effect* effect = nullptr;
    ASSERT_EQ(mixer->CreateEffect(description, effect), kOk);
    Bus* master = nullptr;
    ASSERT_EQ(mixer->GetMasterBus(master), kOk);
    ASSERT_EQ(master->AddEffect(effect), kOk);
    ASSERT_TRUE(WaitFor([&] { return slow.runs.load() >= 3 && slow.inside.load(); }));
    ASSERT_EQ(effect->Release(), kOk);
    EXPECT_FALSE(slow.inside.load());
    const int runs = slow.runs.load();
    Thread::Sleep(0.02);
    EXPECT_EQ(slow.runs.load(), runs);
    mixer->Release();
}
