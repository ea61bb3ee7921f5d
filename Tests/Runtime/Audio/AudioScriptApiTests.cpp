// The managed audio classes as scripts use them: clips made from script and their callbacks,
// the listener volume, and source playback including the one-shot on a temporary object.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <thread>

#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioListener.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/AudioKit/Bus.h"
#include "Platform/ScriptRuntime/Delegates/Delegate.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Core/Objects/DelayedCallManager.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Tests/Runtime/Audio/AudioScene.h"
#include "Tests/Runtime/Audio/AudioTestScripts.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Audio/DamagedFloatLoad.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using OrvexEngine::AudioClip;
using Reader = OrvexEngine::AudioClip::PCMReaderCallback;

// "Class: message" of what the body raised; "" when it raised nothing.
std::string Raised(const std::function<void()>& body) {
    // Script exceptions are the one kind turned into text; anything else thrown by the body passes
    // through to the test framework.
    try {
        body();
    } catch (const ScriptException& e) {
        return std::string(e.GetException().Object()->GetClass()->name) + ": " +
               ScriptingStringToCpp(e.GetException()->get_Message().Get());
    }
    return "";
}

// A new feeder is made per call, so delegates from two calls have different targets. A test that
// adds and removes the same reader has to hold on to one result.
ScriptRef<Reader> FeederReader(const char* method = "Fill") {
    ScriptRef<AudioTestScripts::ClipFeeder> feeder = New<AudioTestScripts::ClipFeeder>();
    return script_cast<Reader>(System::Delegate::Create(Reader::StaticClass(), feeder,
                                                        AudioTestScripts::ClipFeeder::StaticClass()->FindMethod(method)));
}

ScriptRef<ScriptString> Text(const char* text) { return CreateScriptingString(text); }

// Each failing row also breaks the checks that come after its own: the second has length, channels
// and frequency all 0, yet must report the length. The message therefore shows which check ran
// first.
TEST(AudioScriptApi, CreateUserClipChecksNameLengthChannelsAndFrequencyInThatOrder) {
    AudioScene scene;
    struct Case {
        const char* name;
        int length, channels, frequency;
        const char* raised;
    };
    const Case cases[] = {
        {nullptr, 0, 0, 0, "NullReferenceException"},
        {"c", 0, 0, 0, "ArgumentException: Length of created clip must be larger than 0"},
        {"c", 10, 0, 0, "ArgumentException: Number of channels in created clip must be greater than 0"},
        {"c", 10, 1, -5, "ArgumentException: Frequency in created clip must be greater than 0"},
    };
    for (const Case& c : cases) {
        const std::string raised = Raised([&] {
            AudioClip::CreateUserClip(c.name != nullptr ? Text(c.name) : nullptr, c.length, c.channels, c.frequency, false, false);
        });
        // The comparison covers just the expected prefix, so the first row pins the exception
        // class and leaves its message free. An empty result, meaning nothing was raised, still
        // fails.
        EXPECT_EQ(raised.substr(0, std::string(c.raised).size()), c.raised) << raised;
    }
    ScriptRef<AudioClip> clip = AudioClip::CreateUserClip(Text("made"), 100, 2, 22050, false, false);
    ASSERT_TRUE(clip);
    // The length counts frames: a stereo clip of 100 reports 100 samples, not the 200 values it
    // holds.
    EXPECT_EQ(clip->get_samples(), 100);
    EXPECT_EQ(clip->get_channels(), 2);
    EXPECT_EQ(clip->get_frequency(), 22050);
    EXPECT_FALSE(clip->pcmReaderCallback);
    // A clip made through the script API is not in the scene's object list, so the test destroys
    // it itself.
    Object::DestroySingleObject(ScriptingObjectToObject<::AudioClip>(clip.Get()));
}

TEST(AudioScriptApi, AReaderAddedTwiceRunsTwiceAndNoReaderLeavesTheSamples) {
    AudioScene scene;
    ScriptRef<AudioClip> clip = AudioClip::CreateUserClip(Text("made"), 100, 1, 44100, false, false);
    ScriptRef<ScriptArrayOf<float>> data = ScriptArrayOf<float>::Create(4);
    (*data)[0] = 0.5f;
    // No reader is attached yet, so the 0.5 written above has to come back untouched.
    clip->InvokePCMReaderCallback_Internal(data);
    EXPECT_FLOAT_EQ((*data)[0], 0.5f);

    // The script record is shared between tests, so the counter starts from zero here.
    AudioScripts().blocks = 0;
    // One delegate is used for both adds and both removes, so that a remove finds an equal entry.
    const ScriptRef<Reader> reader = FeederReader();
    clip->add_pcmReaderCallback(reader);
    clip->add_pcmReaderCallback(reader);
    clip->InvokePCMReaderCallback_Internal(data);
    // Two entries give two runs for a single invoke, and the array ends at the feeder's 0.25.
    EXPECT_EQ(AudioScripts().blocks.load(), 2);
    EXPECT_FLOAT_EQ((*data)[0], 0.25f);
    // A remove takes out one of the two entries: the next invoke brings the count from 2 to 3, and
    // after the second remove it stays at 3.
    clip->remove_pcmReaderCallback(reader);
    clip->InvokePCMReaderCallback_Internal(data);
    EXPECT_EQ(AudioScripts().blocks.load(), 3);
    clip->remove_pcmReaderCallback(reader);
    clip->InvokePCMReaderCallback_Internal(data);
    EXPECT_EQ(AudioScripts().blocks.load(), 3);
    Object::DestroySingleObject(ScriptingObjectToObject<::AudioClip>(clip.Get()));
}

TEST(AudioScriptApi, TheCallbackAccessorsWaitForTheClipsLock) {
    AudioScene scene;
    ScriptRef<AudioClip> clip = AudioClip::CreateUserClip(Text("made"), 100, 1, 44100, false, false);
    const ScriptRef<Reader> reader = FeederReader();
    std::atomic<bool> added{false};
    std::thread adder;
    {
        // The monitor is a recursive mutex, which this thread could take again without waiting.
        // That is why the add is done on a second thread.
        std::lock_guard<std::recursive_mutex> held(clip->GetMonitor());
        adder = std::thread([&] {
            clip->add_pcmReaderCallback(reader);
            // Set after the accessor returns, so a true value means the accessor got through the
            // lock.
            added = true;
        });
        // Gives the other thread time to reach the lock. If it starts late the flag is still
        // false, so a slow machine cannot make the check fail.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(added.load());
    }
    // The join stands outside the locked block: the adder needs the monitor to finish, and joining
    // while holding it would wait for ever.
    adder.join();
    EXPECT_TRUE(added.load());
    EXPECT_TRUE(clip->pcmReaderCallback);
    Object::DestroySingleObject(ScriptingObjectToObject<::AudioClip>(clip.Get()));
}

TEST(AudioScriptApi, AClipMadeWithAReaderIsFedFromTheKitsThread) {
    AudioScene scene;
    // All three fields are cleared first, so what is read at the end was set by this clip's reads.
    AudioScripts().blocks = 0;
    AudioScripts().offMainThread = false;
    AudioScripts().attached = false;
    // 44100 frames at 44100 Hz are one second of stereo sound, fed by the reader instead of stored
    // samples.
    ScriptRef<AudioClip> clip = AudioClip::CreateUserClip(Text("fed"), 44100, 2, 44100, false, true, FeederReader());
    GameObject& g = scene.Make("s", Vector3f(), "AudioSource", nullptr);
    // The scene hands out the engine component; this turns it into the script object through which
    // the test plays it.
    const auto source =
        ScriptRef<OrvexEngine::AudioSource>::FromObject(ObjectToScriptingObject(&scene.Get<::AudioSource>(g, kClassAudioSource)));
    source->set_clip(clip);
    // The getter must give the very same script object that was set, not a second wrapper for the
    // same engine clip.
    EXPECT_EQ(source->get_clip().Get(), clip.Get());
    source->Play();
    EXPECT_TRUE(source->get_isPlaying());
    scene.Ticks(6);
    source->Stop();
    // The audio is closed before the record is examined, so the reads for the mixed ticks are over
    // by then.
    const AudioKitTest::Channels out = scene.Finish();
    EXPECT_GT(AudioScripts().blocks.load(), 0);
    EXPECT_TRUE(AudioScripts().offMainThread.load());
    EXPECT_TRUE(AudioScripts().attached.load());
    // This is the first frame of the fourth tick, well inside the six that were played, and it
    // holds the feeder's constant.
    EXPECT_FLOAT_EQ(out.left[3 * AudioKitTest::kTickFrames], 0.25f);
    Object::DestroySingleObject(ScriptingObjectToObject<::AudioClip>(clip.Get()));
}

TEST(AudioScriptApi, AStreamedClipsReaderMayUseTheAudioApiWhileTheMixWaitsForIt) {
    AudioScene scene;
    ScriptRef<AudioClip> clip = AudioClip::CreateUserClip(Text("asking"), 44100, 2, 44100, false, true, FeederReader("FillAsking"));
    GameObject& g = scene.Make("s", Vector3f(), "AudioSource", nullptr);
    const auto source =
        ScriptRef<OrvexEngine::AudioSource>::FromObject(ObjectToScriptingObject(&scene.Get<::AudioSource>(g, kClassAudioSource)));
    source->set_clip(clip);
    // The value -1 cannot be a sample count, so the 44100 expected below has to come from the
    // reader's own question.
    AudioScripts().askedSamples = -1;
    // The record takes plain pointers. The local references last for the whole test, and the
    // pointers are cleared once playing is over.
    AudioScripts().askedClip = clip.Get();
    AudioScripts().askedSource = source.Get();
    AudioKitTest::Channels out;
    // Starting, mixing and closing all go into the guarded body, because each may wait for the
    // reader. If the reader in turn waited for the audio API, neither side would go on, and the
    // guard is there to end such a run.
    auto play = [&] {
        source->Play();
        scene.Ticks(6);
        source->Stop();
        out = scene.Finish();
    };
    AudioKitTest::RunOrExit("a mix whose script reader uses the audio API", 20, play);
    AudioScripts().askedClip = nullptr;
    AudioScripts().askedSource = nullptr;
    EXPECT_EQ(AudioScripts().askedSamples.load(), 44100);
    // Taken at the first frame of the sixth tick, where 0.25 * 0.5 gives 0.125.
    EXPECT_NEAR(out.left[5 * AudioKitTest::kTickFrames], 0.25f * 0.5f, 1e-4f);
    Object::DestroySingleObject(ScriptingObjectToObject<::AudioClip>(clip.Get()));
}

// A streamed clip's reader that makes a clip held whole reads that clip through inside its own
// read, with the reader array the kit's reads share: the nested read left the array at its own
// length, so the outer reader filled 100 of its 512 samples and the rest played the block before
// again.
TEST(AudioScriptApi, AReaderThatMakesAClipHeldWholeFillsItsWholeBlock) {
    AudioScene scene;
    AudioScriptRecord& record = AudioScripts();
    // The reader works from this shared record, so the ramp position, the read count and the
    // results of earlier runs are cleared before the clip is made.
    record.rampFrames = 0;
    record.rampReads = 0;
    record.createOnRead = 4;
    record.createdClip = 0;
    record.lastLength = 0;
    ScriptRef<AudioClip> clip = AudioClip::CreateUserClip(Text("ramp"), 44100, 2, 44100, false, true,
                                                          FeederReader("FillRampCreating"));
    GameObject& g = scene.Make("s", Vector3f(), "AudioSource", nullptr);
    const auto source =
        ScriptRef<OrvexEngine::AudioSource>::FromObject(ObjectToScriptingObject(&scene.Get<::AudioSource>(g, kClassAudioSource)));
    source->set_clip(clip);
    source->Play();
    scene.Ticks(3);
    source->Stop();
    const AudioKitTest::Channels out = scene.Finish();
    record.createOnRead = -1;
    // With the creation set by createOnRead at 4, a count above 5 proves that reads went on after
    // it, so the ramp check covers blocks filled later too.
    EXPECT_GT(record.rampReads, 5);
    EXPECT_EQ(record.lastLength.load(), 100) << "the clip made inside the read was read through";
    // Three ticks must give exactly three ticks of frames; a shorter file would leave part of the
    // ramp unchecked.
    ASSERT_EQ(out.left.size(), 3 * AudioKitTest::kTickFrames);
    size_t steps = 0;
    for (size_t i = 1; i < out.left.size(); ++i) {
        // The ramp climbs 1e-5 per frame, and 2e-6 either way allows for rounding. In a 512-sample
        // stereo block, samples left from the block before lie 256 frames back, about 0.00256 too
        // low, far beyond that margin. The steps are all counted, but just the first three are
        // printed.
        if (std::fabs(out.left[i] - out.left[i - 1] - 1e-5f) > 2e-6f && ++steps <= 3)
            ADD_FAILURE() << "the ramp steps from " << out.left[i - 1] << " to " << out.left[i] << " at frame " << i;
    }
    EXPECT_EQ(steps, 0u);
    // The reader left the ID of the clip it made; the lookup gives null if it made none.
    if (Object* made = Object::IDToPointer(record.createdClip)) Object::DestroySingleObject(made);
    Object::DestroySingleObject(ScriptingObjectToObject<::AudioClip>(clip.Get()));
}

// A streamed script clip's reader runs on the kit's stream thread inside the calls that start or
// place its channel, while the calling thread waits; destroying the playing source, its game
// object or the clip there ends the call that started it, and nothing plays on.
TEST(AudioScriptApi, AReaderThatDestroysItsSourceOrClipEndsTheCallThatStartedIt) {
    enum class Call { Play, PlayOneShot, SetTime };
    enum class Doomed { Source, GameObject, Clip };
    // The nine pairs of call and victim each get a new scene and clip, since a run destroys part
    // of what it uses.
    for (Call call : {Call::Play, Call::PlayOneShot, Call::SetTime}) {
        for (Doomed doomed : {Doomed::Source, Doomed::GameObject, Doomed::Clip}) {
            SCOPED_TRACE(testing::Message() << "call " << int(call) << ", doomed " << int(doomed));
            AudioScene scene;
            ScriptRef<AudioClip> clip = AudioClip::CreateUserClip(Text("doomed"), 44100, 2, 44100, false, true,
                                                                  FeederReader("FillDestroying"));
            GameObject& g = scene.Make("s", Vector3f(), "AudioSource", nullptr);
            const auto source = ScriptRef<OrvexEngine::AudioSource>::FromObject(
                ObjectToScriptingObject(&scene.Get<::AudioSource>(g, kClassAudioSource)));
            source->set_clip(clip);
            const ScriptRef<OrvexEngine::GameObject> gameObject = source->get_gameObject();
            // The three script types are brought to their common base, so that one pointer can
            // name whichever object is to go.
            OrvexEngine::Object* victim = doomed == Doomed::Source ? static_cast<OrvexEngine::Object*>(source.Get())
                                        : doomed == Doomed::GameObject ? static_cast<OrvexEngine::Object*>(gameObject.Get())
                                                                       : clip.Get();
            // The ID is taken while the object still exists, because after the call there is no
            // engine object left to ask.
            const int victimID = ScriptingObjectToObject<Object>(victim)->GetInstanceID();
            // Placing the time needs a channel that already plays. The victim is not yet named
            // here, so these first reads destroy nothing.
            if (call == Call::SetTime) {
                source->Play();
                scene.Ticks(2);
            }
            // Named right before the call under test and cleared right after it, so the
            // destruction can come from the reads made in between.
            AudioScripts().doomed = victim;
            if (call == Call::Play) source->Play();
            else if (call == Call::PlayOneShot) source->PlayOneShot(clip);
            else source->set_time(0.5f);
            AudioScripts().doomed = nullptr;
            // Checked before the next tick, which shows that the object went during the call and
            // not in a later update.
            EXPECT_EQ(Object::IDToPointer(victimID), nullptr);
            scene.Ticks(2);
            const AudioKitTest::Channels out = scene.Finish();
            // For SetTime the two ticks played beforehand may hold sound, so silence is required
            // from the third tick on. The other calls must leave the whole file silent.
            const size_t silentFrom = call == Call::SetTime ? 2 * AudioKitTest::kTickFrames : 0;
            // Without this length check a file that ended early would pass as silent, because the
            // search below also answers with the size when there is nothing to look at.
            ASSERT_GE(out.left.size(), silentFrom + 2 * AudioKitTest::kTickFrames);
            EXPECT_EQ(FirstSound(out.left, silentFrom), out.left.size());
            // When the clip was the victim its script object has no engine object left, and there
            // is nothing more to destroy.
            if (Object* left = ScriptingObjectToObject<Object>(clip.Get())) Object::DestroySingleObject(left);
        }
    }
}

// As above, a reader that disables the source starting its clip, or deactivates its game object,
// ends the call: a disabled source plays nothing.
TEST(AudioScriptApi, AReaderThatDisablesItsSourceEndsTheCallThatStartedIt) {
    // Four runs: disabling the source or deactivating its game object, each with a plain play and
    // with a one-shot.
    for (bool deactivate : {false, true}) {
        for (bool oneShot : {false, true}) {
            SCOPED_TRACE(testing::Message() << (deactivate ? "deactivated" : "disabled") << (oneShot ? ", one-shot" : ""));
            AudioScene scene;
            ScriptRef<AudioClip> clip = AudioClip::CreateUserClip(Text("cut"), 44100, 2, 44100, false, true,
                                                                  FeederReader("FillDisabling"));
            GameObject& g = scene.Make("s", Vector3f(), "AudioSource", nullptr);
            auto& engineSource = scene.Get<::AudioSource>(g, kClassAudioSource);
            const auto source = ScriptRef<OrvexEngine::AudioSource>::FromObject(ObjectToScriptingObject(&engineSource));
            source->set_clip(clip);
            // The reader is told which source to switch off and, by the flag, in which way.
            // Clearing the pointer afterwards keeps later reads from touching the source.
            AudioScripts().disabled = source.Get();
            AudioScripts().deactivate = deactivate;
            if (oneShot) source->PlayOneShot(clip);
            else source->Play();
            AudioScripts().disabled = nullptr;
            EXPECT_FALSE(source->get_isPlaying());
            // Silence alone would not show a source still registered as playing, so the one-shot
            // count and the playing list are checked as well.
            EXPECT_EQ(engineSource.GetOneShotCount(), 0u);
            EXPECT_FALSE(engineSource.GetPlayingNode().IsInList());
            scene.Ticks(2);
            const AudioKitTest::Channels out = scene.Finish();
            EXPECT_EQ(FirstSound(out.left), out.left.size());
            // The source outlives the clip in this test, so it lets go of the clip before that is
            // destroyed.
            source->set_clip(nullptr);
            if (Object* left = ScriptingObjectToObject<Object>(clip.Get())) Object::DestroySingleObject(left);
        }
    }
}

// Resuming the manager plays each paused source again; one whose paused channel the kit no longer
// holds starts its streamed script clip anew then, whose reader may destroy that source or one
// still to resume.
TEST(AudioScriptApi, AReaderThatDestroysASourceWhileTheManagerResumesLeavesItOut) {
    for (bool itself : {false, true}) {
        SCOPED_TRACE(itself ? "itself" : "the next source");
        AudioScene scene;
        ScriptRef<AudioClip> clip = AudioClip::CreateUserClip(Text("doomed"), 44100, 2, 44100, false, true,
                                                              FeederReader("FillDestroying"));
        auto sourceOf = [&](const char* name) {
            GameObject& g = scene.Make(name, Vector3f(), "AudioSource", nullptr);
            return ScriptRef<OrvexEngine::AudioSource>::FromObject(
                ObjectToScriptingObject(&scene.Get<::AudioSource>(g, kClassAudioSource)));
        };
        const auto first = sourceOf("first"), next = sourceOf("next");
        first->set_clip(clip);
        // The second source plays stored samples, so the reader that destroys runs for the first
        // source alone.
        next->set_clip(ScriptRef<AudioClip>::FromObject(ObjectToScriptingObject(&scene.MakeConstantClip(0.5f, 44100))));
        // The manager is paused before either source plays, so both are waiting when it resumes.
        scene.audio.SetPause(true);
        first->Play();
        // Stopping the channel directly takes it away without telling the source. The source still
        // counts as paused, and resuming has to start its clip again, which runs the reader inside
        // SetPause(false).
        ScriptingObjectToObject<::AudioSource>(first.Get())->GetMainChannel().Stop();
        next->Play();
        // In the first pass the next source goes while it still waits its turn; in the second the
        // source being resumed destroys itself.
        const ScriptRef<OrvexEngine::AudioSource>& doomed = itself ? first : next;
        const int doomedID = ScriptingObjectToObject<Object>(doomed.Get())->GetInstanceID();
        AudioScripts().doomed = doomed.Get();
        scene.audio.SetPause(false);
        AudioScripts().doomed = nullptr;
        EXPECT_EQ(Object::IDToPointer(doomedID), nullptr);
        // The sound is not compared here. Ticking and closing make the manager work through its
        // sources again after one of them has gone.
        scene.Ticks(2);
        scene.Finish();
        // This clip is the test's to destroy; the constant one was recorded by the scene.
        Object::DestroySingleObject(ScriptingObjectToObject<::AudioClip>(clip.Get()));
    }
}

// A streamed script clip keeps a stream for each channel that plays it at once. A reader that
// plays a second source of the clip, inside the call that starts the first, adds a stream while
// that call walks them: the first channel is still kept as its stream's, so a third source takes
// a stream of its own rather than the first one's.
TEST(AudioScriptApi, AReaderThatPlaysAnotherSourceOfItsClipWhileItStartsKeepsBothPlaying) {
    AudioScene scene;
    ScriptRef<AudioClip> clip = AudioClip::CreateUserClip(Text("shared"), 44100, 2, 44100, false, true,
                                                          FeederReader("FillPlaying"));
    auto sourceOf = [&](const char* name) {
        GameObject& g = scene.Make(name, Vector3f(), "AudioSource", nullptr);
        const auto source = ScriptRef<OrvexEngine::AudioSource>::FromObject(
            ObjectToScriptingObject(&scene.Get<::AudioSource>(g, kClassAudioSource)));
        source->set_clip(clip);
        return source;
    };
    const auto first = sourceOf("first"), second = sourceOf("second"), third = sourceOf("third");
    // The reader of the first source starts the second one. Clearing the pointer before the third
    // plays keeps that start from setting off another.
    AudioScripts().played = second.Get();
    first->Play();
    AudioScripts().played = nullptr;
    third->Play();
    EXPECT_TRUE(first->get_isPlaying());
    EXPECT_TRUE(second->get_isPlaying());
    EXPECT_TRUE(third->get_isPlaying());
    // Three channels at once need three streams. A count of two would mean that one source had
    // taken over another's.
    EXPECT_EQ(ScriptingObjectToObject<::AudioClip>(clip.Get())->GetStreamInstanceCount(), 3u);
    scene.Ticks(2);
    const AudioKitTest::Channels out = scene.Finish();
    ASSERT_GT(out.left.size(), AudioKitTest::kTickFrames);
    // Three sources at 0.25 add up to 0.75 in the second tick; with one of them cut off the sum
    // would be 0.5.
    EXPECT_NEAR(out.left[AudioKitTest::kTickFrames], 0.75f, 1e-4f);
    Object::DestroySingleObject(ScriptingObjectToObject<::AudioClip>(clip.Get()));
}

// A reader that plays its own source inside the call that starts it restarts the source: one
// channel plays, and the source's stop silences it.
TEST(AudioScriptApi, AReaderThatPlaysItsOwnSourceWhileItStartsLeavesOneChannel) {
    AudioScene scene;
    ScriptRef<AudioClip> clip = AudioClip::CreateUserClip(Text("again"), 44100, 2, 44100, false, true,
                                                          FeederReader("FillPlaying"));
    GameObject& g = scene.Make("s", Vector3f(), "AudioSource", nullptr);
    const auto source =
        ScriptRef<OrvexEngine::AudioSource>::FromObject(ObjectToScriptingObject(&scene.Get<::AudioSource>(g, kClassAudioSource)));
    source->set_clip(clip);
    // The source is told to play itself, so Play is entered again from the read that the outer
    // Play waits for.
    AudioScripts().played = source.Get();
    source->Play();
    AudioScripts().played = nullptr;
    EXPECT_TRUE(source->get_isPlaying());
    scene.Ticks(2);
    source->Stop();
    scene.Ticks(2);
    const AudioKitTest::Channels out = scene.Finish();
    ASSERT_GE(out.left.size(), 4 * AudioKitTest::kTickFrames);
    // One channel gives 0.25. If both the inner and the outer start had kept a channel, the sum
    // would be 0.5.
    EXPECT_NEAR(out.left[AudioKitTest::kTickFrames], 0.25f, 1e-4f);
    // The source was stopped after two ticks, so a channel it had lost track of would still be
    // heard from the third tick on.
    EXPECT_EQ(FirstSound(out.left, 2 * AudioKitTest::kTickFrames), out.left.size());
    Object::DestroySingleObject(ScriptingObjectToObject<::AudioClip>(clip.Get()));
}

TEST(AudioScriptApi, SourceSettingsAndTheListenerVolumeReachTheEngine) {
    AudioScene scene;
    GameObject& g = scene.Make("s", Vector3f(), "AudioSource", nullptr);
    ::AudioSource& native = scene.Get<::AudioSource>(g, kClassAudioSource);
    const auto source = ScriptRef<OrvexEngine::AudioSource>::FromObject(ObjectToScriptingObject(&native));
    // The volume is held to the range 0 to 1, so 1.5 reads back as 1 and -0.5 as 0, while the
    // pitch of 1.5 below is kept as given.
    source->set_volume(1.5f);
    EXPECT_FLOAT_EQ(source->get_volume(), 1.0f);
    source->set_volume(-0.5f);
    EXPECT_FLOAT_EQ(source->get_volume(), 0.0f);
    source->set_pitch(1.5f);
    EXPECT_FLOAT_EQ(source->get_pitch(), 1.5f);
    source->set_loop(true);
    source->set_mute(true);
    source->set_playOnAwake(false);
    // Read from the engine component rather than the script object, to show that the setters got
    // that far.
    EXPECT_TRUE(native.GetLoop());
    EXPECT_TRUE(native.GetMute());
    EXPECT_FALSE(native.GetPlayOnAwake());
    EXPECT_FLOAT_EQ(source->get_time(), 0.0f);

    // Play() and a one-shot without a scale log nothing; a null one-shot does nothing.
    source->set_clip(ScriptRef<AudioClip>::FromObject(ObjectToScriptingObject(&scene.MakeConstantClip(0.5f, 100))));
    // Capture begins after the clip is set, so the empty log speaks for the playback calls alone.
    LogCapture log;
    source->Play();
    source->PlayOneShot(source->get_clip());
    source->PlayOneShot(nullptr);
    source->Pause();
    EXPECT_FALSE(source->get_isPlaying());
    EXPECT_TRUE(log.Get().empty());

    OrvexEngine::AudioListener::set_volume(0.5f);
    EXPECT_FLOAT_EQ(OrvexEngine::AudioListener::get_volume(), 0.5f);
    // The listener volume is set through a static call and belongs to no source, so it goes back
    // to full when the check is done.
    OrvexEngine::AudioListener::set_volume(1.0f);
}

TEST(AudioScriptApi, AListenerVolumeThatIsNoNumberIsIgnoredWhenSetAndLoadsAsTheDefault) {
    AudioScene scene;
    const float infinity = std::numeric_limits<float>::infinity();
    // Both volume groups are looked at, since a value could be right in the getter and still not
    // have been passed on to the buses.
    AudioKit::Bus* groups[] = {scene.audio.GetFXUseVolumeGroup(), scene.audio.GetNoFXUseVolumeGroup()};
    for (const float volume : {std::nanf(""), infinity, -infinity}) {
        SCOPED_TRACE(volume);
        // Starting at 0.5 keeps the two outcomes apart: an ignored value leaves 0.5, while falling
        // back to the default would give 1.
        OrvexEngine::AudioListener::set_volume(0.5f);
        OrvexEngine::AudioListener::set_volume(volume);
        EXPECT_FLOAT_EQ(OrvexEngine::AudioListener::get_volume(), 0.5f);
        // The manager's file holds the volume first, 1 as made.
        ASSERT_TRUE(LoadWithFloatDamaged(scene.audio, scene.audio, 1.0f, volume));
        scene.audio.FinishLoad(kAwakeFromCode);
        EXPECT_FLOAT_EQ(OrvexEngine::AudioListener::get_volume(), 1.0f);
        // Writing the manager out again shows that the damaged value was replaced and not just
        // hidden by the getter. The first four bytes are the volume.
        const dynamic_array<uint8_t> again = SerializeTest::WriteToBytes(scene.audio);
        float written = 0;
        std::memcpy(&written, again.data(), 4);
        EXPECT_FLOAT_EQ(written, 1.0f);
        // The buses were last given 0.5, so a volume of 1 here has to come from the load.
        for (AudioKit::Bus* group : groups) {
            float applied = 0;
            ASSERT_EQ(group->GetVolume(applied), AudioKit::kOk);
            EXPECT_FLOAT_EQ(applied, 1.0f);
        }
    }
}

// A clip whose bytes did not open has no rate: any time on a stopped source of it, an endless
// one too, is its first sample.
TEST(AudioScriptApi, TimeOnASourceOfAClipWithoutARateIsItsFirstSample) {
    AudioScene scene;
    ::AudioClip* clip = ::AudioClip::CreateAtRuntime();
    // A run of 64 equal bytes has no WAV header, so the load below fails and the clip is left
    // without a rate.
    clip->SetAudioData(AudioKit::kTypeWave, 0, 0, false, std::vector<uint8_t>(64, 0x5A));
    {
        LogCapture log;
        ASSERT_FALSE(clip->LoadSound());
    }
    ASSERT_EQ(clip->GetFrequency(), 0);
    GameObject& g = scene.Make("s", Vector3f(), "AudioSource", nullptr);
    ::AudioSource& native = scene.Get<::AudioSource>(g, kClassAudioSource);
    native.SetClip(clip);
    const auto source = ScriptRef<OrvexEngine::AudioSource>::FromObject(ObjectToScriptingObject(&native));
    // A half second times a rate of 0 is 0, but infinity times 0 is not a number, so the second
    // case needs more than the multiplication to end at sample 0.
    for (const float time : {0.5f, std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(time);
        source->set_time(time);
        EXPECT_EQ(native.GetStartSample(), 0u);
        EXPECT_FLOAT_EQ(source->get_time(), 0.0f);
    }
    // Made straight from the engine class and not through the scene, so it is not in the scene's
    // list.
    Object::DestroySingleObject(clip);
}

// Puts a time manager and a delayed call manager in their slots and marks the world as playing
// around each test. The scene is a local of the test body, so it is gone before TearDown removes
// the managers.
class TemporaryObjectTest : public testing::Test {
protected:
    void SetUp() override {
        m_Time = static_cast<TimeManager*>(Object::Produce(kClassTimeManager, 0, kMemManager, kCreateDefault));
        SetManagerPtrInContext(kTimeManagerIndex, m_Time);
        m_Delayed = static_cast<DelayedCallManager*>(Object::Produce(kClassDelayedCallManager, 0, kMemManager, kCreateDefault));
        SetManagerPtrInContext(kDelayedCallManagerIndex, m_Delayed);
        SetIsWorldPlaying(true);
    }
    void TearDown() override {
        SetIsWorldPlaying(false);
        // The slot is emptied before its manager is destroyed, so a lookup in between finds null
        // and not a dead object.
        SetManagerPtrInContext(kDelayedCallManagerIndex, nullptr);
        Object::DestroySingleObject(m_Delayed);
        SetManagerPtrInContext(kTimeManagerIndex, nullptr);
        Object::DestroySingleObject(m_Time);
    }
    // Plays the clip on a temporary object, runs the due delayed calls once, and answers whether
    // the object is still there.
    bool TemporaryObjectSurvives(AudioScene& scene, float timeScale) {
        // Set before the clip is played, because the scale decides whether the object is destroyed
        // at once or later.
        OrvexEngine::Time::set_timeScale(timeScale);
        const auto clip = ScriptRef<AudioClip>::FromObject(ObjectToScriptingObject(&scene.MakeConstantClip(0.5f, 44100)));
        OrvexEngine::AudioSource::PlayClipOnTemporaryObject(clip, OrvexEngine::Vector3{1.0f, 2.0f, 3.0f}, 0.5f);
        // The object is looked up by its name, as the test gets no reference to it from the play
        // call.
        ScriptRef<OrvexEngine::GameObject> made = OrvexEngine::GameObject::Find(Text("One shot audio"));
        EXPECT_TRUE(made);
        // An ASSERT macro cannot be used in a function that returns a value, so a missing object
        // is recorded above and the function leaves here.
        if (!made) return false;
        const auto source = made->GetComponent<OrvexEngine::AudioSource>();
        EXPECT_FLOAT_EQ(source->get_volume(), 0.5f);
        // An immediate destroy disables the source at once, so only a delayed one still plays.
        EXPECT_EQ(source->get_isPlaying(), timeScale > 0.0f);
        EXPECT_FLOAT_EQ(made->get_transform()->get_position().z, 3.0f);
        // The clip lasts one second (44100 frames at 44100 Hz), and no time passes between the
        // play and this update. At scale 1 the destruction is therefore not yet due.
        m_Delayed->Update(DelayedCallManager::kRunDynamicFrameRate);
        // The reference stays set after the engine object has gone, so the engine's own conversion
        // is asked whether the object still exists.
        const bool survives = OrvexEngine::Object::op_Implicit(made);
        // Neither the scene nor the fixture holds this object. Left alive, it could be the one a
        // later search by name finds.
        if (survives) OrvexEngine::Object::DestroyImmediate(made);
        OrvexEngine::Time::set_timeScale(1.0f);
        return survives;
    }
    TimeManager* m_Time = nullptr;
    DelayedCallManager* m_Delayed = nullptr;
};

TEST_F(TemporaryObjectTest, ATemporaryClipObjectGoesAtOnceAtTimeScaleZeroAndWaitsForTheClipOtherwise) {
    AudioScene scene;
    // Zero scale comes first and leaves no object behind, so the search in the second call finds
    // the object made by that call.
    EXPECT_FALSE(TemporaryObjectSurvives(scene, 0.0f));
    EXPECT_TRUE(TemporaryObjectSurvives(scene, 1.0f));
}

TEST_F(TemporaryObjectTest, ANullClipRaisesAfterTheObjectStartedPlaying) {
    AudioScene scene;
    // The comparison stops after 22 characters, the length of the class name, so the message is
    // left open.
    EXPECT_EQ(Raised([] { OrvexEngine::AudioSource::PlayClipOnTemporaryObject(nullptr, OrvexEngine::Vector3{}, 1.0f); })
                  .substr(0, 22),
              "NullReferenceException");
    // Finding the object shows that the exception came after it was made: the null clip did not
    // stop the call at its start.
    ScriptRef<OrvexEngine::GameObject> made = OrvexEngine::GameObject::Find(Text("One shot audio"));
    EXPECT_TRUE(made);
    // The exception cut the call short and the object is still there, so the test removes it by
    // hand.
    if (made) OrvexEngine::Object::DestroyImmediate(made);
}

}}  // namespace ::ORVEX_FILE_ID
