// The sound and one-shot kinds and the sound follow, on audio sources of a lock-step audio kit.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Tween/TweenLogChecks.h"
#include "Tests/Managed/Tween/TweenKindRuns.h"
#include "Tests/Managed/Tween/TweenTestSupport.h"
#include "Tests/Runtime/Audio/AudioScene.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TweenTests;
using ManagedSource = OrvexEngine::AudioSource;

// Clip multiplies by this to turn seconds into a sample count: 0.25 seconds become 11025 samples.
constexpr int kRate = 44100;

class TweenSoundTest : public testing::Test {
protected:
    void SetUp() override { SettleClock(m_Scene); }
    // The registry of tweens is shared by all tests, so a tween left running by one would be
    // counted by CountAll in the next.
    void TearDown() override { TweenKit::StopAll(); }
    ScriptRef<ManagedSource> SourceOn(GameObject& target, float volume, float pitch) {
        ScriptRef<ManagedSource> source = Handle(target)->AddComponent<ManagedSource>();
        source->set_volume(volume);
        source->set_pitch(pitch);
        return source;
    }
    ScriptRef<OrvexEngine::AudioClip> Clip(float seconds) {
        // The samples hold a constant level other than zero, so a clip that plays can be told from
        // silence in the mix.
        return ScriptRef<OrvexEngine::AudioClip>::FromObject(
            ObjectToScriptingObject(&m_Audio.MakeConstantClip(0.25f, int(seconds * kRate))));
    }
    ScriptRef<TweenKit> Begin(GameObject& target, ScriptString* kind, ScriptString* variant, const Table& given) {
        return BeginKind(m_Scene, target, kind, variant, given);
    }
    double SecondsUntilGone(GameObject& target, double limit) { return TweenTests::SecondsUntilGone(m_Scene, target, limit); }
    // Members are destroyed in reverse order, so the scene and the sources in it go before the
    // audio kit they play on.
    OrvexTest::AudioScene m_Audio;
    OrvexTest::BehaviourScene m_Scene;
    OrvexTest::LogCapture m_Log;
};

TEST_F(TweenSoundTest, ASoundTweenWithOnlyAPitchKeepsTheVolume) {
    GameObject& target = m_Scene.Make("speaker");
    // The volume starts at 0.5 and not at full or silent, so a tween that wrote either of those in
    // place of the missing value would be noticed.
    const ScriptRef<ManagedSource> source = SourceOn(target, 0.5f, 1);
    Begin(target, Tween::Arg::sound(), Tween::Arg::toValue(), MakeTable({{"pitchLevel", Box<float>(2)}, {"duration", Box<float>(0.25f)}}));
    // Called only to run frames until the tween has gone; 5 is a limit well above its quarter
    // second.
    SecondsUntilGone(target, 5);
    EXPECT_EQ(source->get_volume(), 0.5f);
    EXPECT_EQ(source->get_pitch(), 2.0f);
}

TEST_F(TweenSoundTest, ASoundTweenDrivesTheSourceItIsGivenRatherThanItsOwn) {
    GameObject& target = m_Scene.Make("speaker");
    GameObject& other = m_Scene.Make("other");
    // Both sources start at volume 1, so the one that ends at 0 is the one the tween drove.
    const ScriptRef<ManagedSource> own = SourceOn(target, 1, 1);
    const ScriptRef<ManagedSource> given = SourceOn(other, 1, 1);
    Begin(target, Tween::Arg::sound(), Tween::Arg::toValue(),
          MakeTable({{"soundSource", given}, {"volumeLevel", Box<float>(0)}, {"duration", Box<float>(0.25f)}}));
    SecondsUntilGone(target, 5);
    EXPECT_EQ(given->get_volume(), 0.0f);
    EXPECT_EQ(own->get_volume(), 1.0f);
}

TEST_F(TweenSoundTest, ASoundTweenWithoutASourceIsRemovedWithOneError) {
    GameObject& target = m_Scene.Make("silent");
    Begin(target, Tween::Arg::sound(), Tween::Arg::toValue(), MakeTable({{"volumeLevel", Box<float>(0)}}));
    // The registry drops the tween at once, but the component leaves through Destroy, which takes
    // effect at the end of a frame. That is why a frame runs before the object's tweens are
    // counted.
    EXPECT_EQ(TweenKit::CountAll(), 0);
    m_Scene.RunFrame();
    EXPECT_EQ(TweensOn(target)->GetLength(), 0);
    ASSERT_EQ(m_Log.Get().size(), 1u);
    EXPECT_TRUE(IsScriptError(m_Log.Get()[0]));
}

// A source destroyed under a running tween leaves it nothing to drive: a sound tween ends at its
// next step, a looping one-shot (which plays its clip again at every pass) at its next pass; each
// says so once.
TEST_F(TweenSoundTest, ATweenWhoseSourceIsDestroyedEndsWithOneWarning) {
    // Both cases repeat without end, so only the loss of the source can finish them. The sound
    // tween steps every frame and gets 0.1 seconds; the one-shot notices at its next pass, at most
    // one clip length of 0.25 seconds away, and gets 0.5.
    struct Case {
        const char* name;
        ScriptString* kind;
        ScriptString* variant;
        Table table;
        double endsWithin;
    };
    const Case cases[] = {
        {"sound", Tween::Arg::sound(), Tween::Arg::toValue(),
         MakeTable({{"volumeLevel", Box<float>(0)}, {"duration", Box<float>(2)}, {"repeat", Text("restart")}}), 0.1},
        {"looping one-shot", Tween::Arg::oneShot(), nullptr, MakeTable({{"clip", Clip(0.25f)}, {"repeat", Text("restart")}}), 0.5},
    };
    for (const Case& c : cases) {
        GameObject& target = m_Scene.Make("speaker");
        GameObject& other = m_Scene.Make("other");
        // Each case gets a source on an object of its own, since the previous one was destroyed
        // with its object.
        c.table->set_Item(Tween::Arg::soundSource(), SourceOn(other, 1, 1));
        Begin(target, c.kind, c.variant, c.table);
        m_Scene.RunFrame();
        m_Log.Clear();
        // Only the object that carries the source goes; the target and its tween live on, so the
        // tween has to end by itself.
        DestroyObjectHighLevel(&other, true);
        // The limit of 5 lies far above either bound, so a tween that never ends fails the
        // comparison and does not hang the test.
        EXPECT_LT(SecondsUntilGone(target, 5), c.endsWithin) << c.name;
        EXPECT_EQ(TweenKit::CountAll(), 0) << c.name;
        ASSERT_EQ(m_Log.Get().size(), 1u) << c.name;
        EXPECT_TRUE(IsScriptWarning(m_Log.Get()[0])) << c.name;
    }
}

// The source its table names may go while the tween waits its delay: reading it at the begin raised,
// and the tween stood registered and never ran, for good.
TEST_F(TweenSoundTest, ATweenWhoseSourceIsDestroyedDuringItsDelayEndsWithOneWarning) {
    const struct { const char* name; ScriptString* kind; ScriptString* variant; bool clip; } cases[] = {
        {"sound", Tween::Arg::sound(), Tween::Arg::toValue(), false},
        {"one-shot", Tween::Arg::oneShot(), nullptr, true},
    };
    for (const auto& c : cases) {
        GameObject& target = m_Scene.Make("speaker");
        GameObject& other = m_Scene.Make("other");
        // The delay of 0.2 seconds keeps the tween waiting when Begin returns, so the source is
        // destroyed before the tween has read it. The end is then expected within 0.5 seconds.
        const Table table = MakeTable({{"soundSource", SourceOn(other, 1, 1)}, {"volumeLevel", Box<float>(0)}, {"startDelay", Box<float>(0.2f)}});
        if (c.clip) table->set_Item(Tween::Arg::clip(), Clip(0.25f));
        Begin(target, c.kind, c.variant, table);
        m_Log.Clear();
        DestroyObjectHighLevel(&other, true);
        EXPECT_LT(SecondsUntilGone(target, 2), 0.5) << c.name;
        EXPECT_EQ(TweenKit::CountAll(), 0) << c.name;
        // A one-shot that names no source adds one to its object. A source that was named and then
        // lost must not lead there, so the target has to stay without one.
        EXPECT_FALSE(Handle(target)->GetComponent<ManagedSource>()) << c.name;
        ASSERT_EQ(m_Log.Get().size(), 1u) << c.name << ": " << m_Log.Get()[0].message;
        EXPECT_TRUE(IsScriptWarning(m_Log.Get()[0])) << c.name;
        TweenKit::StopAll();
    }
}

TEST_F(TweenSoundTest, AOneShotAddsAQuietSourceAndLastsAsLongAsTheClipPlaysAtItsPitch) {
    GameObject& target = m_Scene.Make("bell");
    const ScriptRef<OrvexEngine::AudioClip> clip = Clip(3);
    const ScriptRef<TweenKit> tween = Begin(target, Tween::Arg::oneShot(), nullptr,
        MakeTable({{"clip", clip}, {"pitchLevel", Box<float>(1.5f)}, {"volumeLevel", Box<float>(0.5f)}}));
    const ScriptRef<ManagedSource> source = Handle(target)->GetComponent<ManagedSource>();
    ASSERT_TRUE(source);
    // The added source must not start by itself; the tween is what plays the clip.
    EXPECT_FALSE(ScriptingObjectToObject<AudioSource>(source.Get())->GetPlayOnAwake());
    EXPECT_EQ(source->get_clip().Object(), clip.Object());
    // A clip of 3 seconds at pitch 1.5 plays for 3 / 1.5 = 2 seconds. The tween's end is seen only
    // at whole frames, hence the tolerance on the time measured next.
    EXPECT_FLOAT_EQ(tween->duration, 2.0f);
    EXPECT_NEAR(SecondsUntilGone(target, 5), 2.0, 0.05);
    m_Audio.Ticks(4);
    const AudioKitTest::Channels mixed = m_Audio.Finish();
    // An index inside the channel means that some sample sounded; a silent mix has none.
    EXPECT_LT(OrvexTest::FirstSound(mixed.left), mixed.left.size());
    // The source stays on the object after the tween has gone and keeps the pitch and volume it
    // was given.
    EXPECT_EQ(source->get_pitch(), 1.5f);
    EXPECT_EQ(source->get_volume(), 0.5f);
}

// The length is the clip's length divided by the pitch, which has no finite result at 0. Timed at
// pitch 1, the clip of 0.5 seconds gives 0.5.
TEST_F(TweenSoundTest, AOneShotAtPitchZeroIsTimedAtPitchOneWithAWarning) {
    GameObject& target = m_Scene.Make("bell");
    const ScriptRef<TweenKit> tween = Begin(target, Tween::Arg::oneShot(), nullptr, MakeTable({{"clip", Clip(0.5f)}, {"pitchLevel", Box<float>(0)}}));
    EXPECT_FLOAT_EQ(tween->duration, 0.5f);
    ASSERT_EQ(m_Log.Get().size(), 1u);
    EXPECT_TRUE(IsScriptWarning(m_Log.Get()[0]));
}

TEST_F(TweenSoundTest, SoundFollowWithOnlyAPitchMovesThePitchAndWithoutASourceLogsAnError) {
    GameObject& target = m_Scene.Make("speaker");
    const ScriptRef<ManagedSource> source = SourceOn(target, 0.5f, 1);
    m_Scene.RunFrame();
    TweenKit::SoundFollow(Handle(target), MakeTable({{"pitchlevel", Box<float>(2)}}));
    EXPECT_EQ(source->get_volume(), 0.5f);
    // One call moves the pitch only part of the way from 1 to 2, so both bounds are strict.
    EXPECT_GT(source->get_pitch(), 1.0f);
    EXPECT_LT(source->get_pitch(), 2.0f);
    EXPECT_TRUE(m_Log.Get().empty());
    TweenKit::SoundFollow(Handle(m_Scene.Make("silent")), 1, 1, 1);
    ASSERT_EQ(m_Log.Get().size(), 1u);
    EXPECT_TRUE(IsScriptError(m_Log.Get()[0]));
}

// A caller that passes its table every frame keeps passing a source after it was destroyed: each
// call logs an error and changes nothing, where reading the gone source threw at every call.
TEST_F(TweenSoundTest, SoundFollowWithADestroyedSourceInItsTableLogsAnErrorEachCall) {
    GameObject& target = m_Scene.Make("speaker");
    GameObject& other = m_Scene.Make("other");
    const ScriptRef<ManagedSource> own = SourceOn(target, 0.5f, 1);
    const Table table = MakeTable({{"soundsource", SourceOn(other, 1, 1)}, {"pitchlevel", Box<float>(2)}});
    m_Scene.RunFrame();
    DestroyObjectHighLevel(&other, true);
    m_Log.Clear();
    // The same table goes in twice, as from a caller that keeps it, and the two log entries
    // checked below stand for one error per call.
    for (int call = 0; call < 2; ++call) EXPECT_NO_THROW(TweenKit::SoundFollow(Handle(target), table)) << call;
    ASSERT_EQ(m_Log.Get().size(), 2u);
    EXPECT_TRUE(IsScriptError(m_Log.Get()[0]));
    // The target has a live source of its own, and the follow must not turn to it when the one in
    // the table is gone.
    EXPECT_EQ(own->get_pitch(), 1.0f);
}

}}  // namespace ::ORVEX_FILE_ID
