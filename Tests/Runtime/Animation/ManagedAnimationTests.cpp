// The legacy animation API as game code sees it: the managed Animation, AnimationState,
// AnimationClip and AnimationEvent classes over their engine objects.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationEvent.h"
#include "Managed/OrvexEngine/AnimationInfo.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Animator.h"
#include "Managed/OrvexEngine/AnimatorStateInfo.h"
#include "Managed/OrvexEngine/AnimatorTransitionInfo.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Tests/Runtime/Animation/AnimationTestEnvironment.h"
#include "Tests/Runtime/Animation/ClipTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using ClipRef = ScriptRef<OrvexEngine::AnimationClip>;

using OrvexTest::RaisedMessage;

// Each test gets a fresh object whose Animation component lists one clip, "walk". Tests act
// through m_Managed and look at the same engine objects through m_Animation and m_Walk, so a value
// written on one side can be checked on the other.
class ManagedAnimationTest : public testing::Test {
protected:
    void SetUp() override {
        // The world is marked as playing before the object exists, and the mark is taken off as
        // the last step of TearDown, so creation, playback and destruction all happen in the
        // playing state.
        SetIsWorldPlaying(true);
        m_Root = CreateGameObject("Dancer", "Transform", nullptr);
        m_Animation = static_cast<Animation*>(AddComponent(*m_Root, kClassAnimation, nullptr, nullptr));
        m_Walk = &OrvexTest::NewClip("walk");
        // The line runs from 0 at 0 s to 4 at 2 s. Its end gives the clip the length of 2 s that
        // the state test relies on.
        const AnimationCurve x = OrvexTest::Line(0, 0, 2, 4);
        m_Walk->SetCurve("", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.x", &x);
        // The clip goes straight into the engine's list rather than through AddClip, so the
        // component holds m_Walk itself, and it stays the fixture's job to destroy it.
        m_Animation->GetClips().push_back(m_Walk);
        m_Managed = ScriptRef<OrvexEngine::Animation>::FromObject(ObjectToScriptingObject(m_Animation));
    }
    void TearDown() override {
        // The managed reference goes first, so the fixture holds no wrapper of a destroyed
        // component. The clip is not part of the object and needs its own destruction, after the
        // component that lists it.
        m_Managed = nullptr;
        DestroyObjectHighLevel(m_Root, true);
        Object::DestroySingleObject(m_Walk);
        SetIsWorldPlaying(false);
    }

    GameObject* m_Root = nullptr;
    Animation* m_Animation = nullptr;
    AnimationClip* m_Walk = nullptr;
    ScriptRef<OrvexEngine::Animation> m_Managed;
};


TEST_F(ManagedAnimationTest, TheComponentPlaysQueuesAndStopsByName) {
    ASSERT_TRUE(m_Managed);
    EXPECT_EQ(m_Managed->GetClipCount(), 1);
    EXPECT_EQ(m_Managed->GetStateCount(), 1);
    EXPECT_TRUE(m_Managed->Play("walk"_s));
    EXPECT_TRUE(m_Managed->get_isPlaying());
    EXPECT_TRUE(m_Managed->IsPlaying("walk"_s));
    {
        // An unknown name still answers true; the error goes to the log.
        OrvexTest::LogCapture log;
        EXPECT_TRUE(m_Managed->Play("run"_s));
        EXPECT_FALSE(log.Get().empty());
    }
    // These two return a reference instead of a bool, so for them an unknown name shows up as
    // null.
    EXPECT_FALSE(m_Managed->PlayQueued("run"_s));
    EXPECT_FALSE(m_Managed->get_Item("run"_s));
    // Queuing does not hand back the walk state: it gives a separate state, named after its source
    // with " - Queued Clone" added.
    ScriptRef<OrvexEngine::AnimationState> queued = m_Managed->PlayQueued("walk"_s);
    ASSERT_TRUE(queued);
    EXPECT_EQ(ScriptingStringToCpp(queued->get_name().Get()), "walk - Queued Clone");
    // At this point one state plays and a clone waits. Stop must end both, or get_isPlaying would
    // still answer true.
    m_Managed->Stop();
    EXPECT_FALSE(m_Managed->get_isPlaying());
}

TEST_F(ManagedAnimationTest, AStateReadsAndWritesItsEngineStateUntilItsClipGoes) {
    ScriptRef<OrvexEngine::AnimationState> state = m_Managed->get_Item("walk"_s);
    ASSERT_TRUE(state);
    // The look-up by name returns the engine state's own scripting object, so a script that asks
    // twice compares equal references.
    EXPECT_EQ(state.Object(), m_Animation->GetState("walk")->GetScriptingObject());
    EXPECT_FLOAT_EQ(state->get_length(), 2.0f);
    // Normalized time is a fraction of the clip's length: 0.25 of 2 s reads back as 0.5 s.
    state->set_normalizedTime(0.25f);
    EXPECT_FLOAT_EQ(state->get_time(), 0.5f);
    state->set_speed(2.0f);
    state->set_weight(0.5f);
    EXPECT_FLOAT_EQ(m_Animation->GetState("walk")->GetSpeed(), 2.0f);
    EXPECT_FLOAT_EQ(state->get_weight(), 0.5f);
    EXPECT_EQ(state->get_clip().Object(), ObjectToScriptingObject(m_Walk));
    // Removing the clip takes its state away too, but the script's reference does not turn null.
    // The next access through it has to raise instead of reading a state that is gone.
    m_Managed->RemoveClip(state->get_clip());
    EXPECT_EQ(RaisedMessage([&] { state->get_time(); }), "NullReferenceException: GetRef");
    // A null clip raises as well. Searching backwards from position 0 can only match at the start,
    // so this checks the exception's type and leaves the rest of the message open.
    EXPECT_EQ(RaisedMessage([&] { m_Managed->RemoveClip(ClipRef()); }).rfind("NullReferenceException", 0), 0u);
}

TEST_F(ManagedAnimationTest, TheDefaultClipIsSetAndClearedThroughTheManagedClip) {
    const ClipRef walk = ClipRef::FromObject(ObjectToScriptingObject(m_Walk));
    // The same wrapper has to come back out of get_clip after the trip through the engine pointer,
    // since scripts compare clips by reference.
    m_Managed->set_clip(walk);
    EXPECT_EQ(m_Animation->GetClip().Get(), m_Walk);
    EXPECT_EQ(m_Managed->get_clip().Object(), walk.Object());
    // Null is a valid value here and means no default clip, unlike in RemoveClip, where it raises.
    m_Managed->set_clip(nullptr);
    EXPECT_EQ(m_Animation->GetClip().Get(), nullptr);
    EXPECT_FALSE(m_Managed->get_clip());
}

TEST_F(ManagedAnimationTest, AClipMadeByScriptIsAnEngineClipThatTakesOwnedEvents) {
    ClipRef clip = New<OrvexEngine::AnimationClip>();
    // New alone must already have made the engine clip behind the wrapper. The pointer is also
    // kept for the end of the test, when the managed reference is dropped before the clip is
    // destroyed.
    auto* engineClip = ScriptingObjectToObject<AnimationClip>(clip.Object());
    ASSERT_NE(engineClip, nullptr);
    EXPECT_FLOAT_EQ(clip->get_length(), engineClip->GetLength());
    clip->set_frameRate(30.0f);
    EXPECT_FLOAT_EQ(clip->get_frameRate(), 30.0f);
    clip->set_wrapMode(OrvexEngine::WrapMode::Loop);
    EXPECT_EQ(clip->get_wrapMode(), OrvexEngine::WrapMode::Loop);

    ScriptRef<OrvexEngine::AnimationEvent> event = New<OrvexEngine::AnimationEvent>();
    // A newly made managed event has no native record yet, so AddEvent has nothing to copy and
    // must raise.
    EXPECT_EQ(RaisedMessage([&] { clip->AddEvent(event); }), "NullReferenceException: Animation Event is out of scope");
    // The record is allocated by hand, and ownsNativeEvent then passes it to the managed event.
    // From there on Finalize frees it, so the test must not delete it too.
    auto* record = ORVEX_NEW(AnimationEvent, kMemAnimation)();
    record->time = 0.5f;
    record->functionName = "OnBare";
    event->nativeEvent = record;
    event->ownsNativeEvent = 1;
    clip->AddEvent(event);
    ASSERT_EQ(engineClip->GetEvents().size(), 1u);
    EXPECT_EQ(engineClip->GetEvents()[0].functionName, "OnBare");
    // The owner's finaliser frees the record; the clip keeps its copy.
    event->Finalize();
    // Finalize also clears the pointer, so the event does not go on naming a freed record.
    EXPECT_EQ(event->nativeEvent, nullptr);
    EXPECT_EQ(engineClip->GetEvents()[0].functionName, "OnBare");
    // TearDown knows only m_Walk, so a clip made inside a test has to be destroyed by that test.
    clip = nullptr;
    Object::DestroySingleObject(engineClip);
}

TEST_F(ManagedAnimationTest, ShortOverloadsTakeTheDefaultFadeWeightAndRange) {
    // Blend with only a name goes to weight 1 over 0.3 s.
    m_Managed->Blend("walk"_s);
    AnimationState* walk = m_Animation->GetState("walk");
    const double t0 = GetTimeManager().GetCurTime();
    // The update at t0 sets the time from which the next one is measured. The second comes 0.15 s
    // later, half of the 0.3 s fade, so the weight has gone from 0 to 0.15 / 0.3 = 0.5.
    m_Animation->UpdateAnimation(t0);
    m_Animation->UpdateAnimation(t0 + 0.15);
    EXPECT_NEAR(walk->GetWeight(), 0.5f, 1e-4f);
    // The clip under its own name is the clip itself; under another name it is a whole copy.
    const ClipRef clip = ClipRef::FromObject(ObjectToScriptingObject(m_Walk));
    m_Managed->AddClip(clip, "walk"_s);
    EXPECT_EQ(m_Managed->GetClip("walk"_s).Object(), clip.Object());
    m_Managed->AddClip(clip, "stroll"_s);
    ClipRef stroll = m_Managed->GetClip("stroll"_s);
    ASSERT_TRUE(stroll);
    EXPECT_NE(stroll.Object(), clip.Object());
    EXPECT_FLOAT_EQ(stroll->get_length(), clip->get_length());
    // The engine pointer is taken while the managed reference still exists. RemoveClip only takes
    // the copy off the component, so the copy outlives it and is destroyed here by hand.
    auto* copy = ScriptingObjectToObject<AnimationClip>(stroll.Object());
    m_Managed->RemoveClip("stroll"_s);
    stroll = nullptr;
    Object::DestroySingleObject(copy);
}

TEST_F(ManagedAnimationTest, PlayingWithoutADefaultClipAnswersFalseAndTheBoundsStayEmpty) {
    // The fixture lists a clip but sets no default, and Play without a name does not fall back to
    // the first clip in the list.
    EXPECT_FALSE(m_Managed->Play());
    {
        // A default clip that is not in the list has no state.
        ClipRef stray = New<OrvexEngine::AnimationClip>();
        m_Managed->set_clip(stray);
        OrvexTest::LogCapture log;
        // Play by an unknown name answers true, but a default clip without a state makes the
        // nameless Play answer false, and it logs an error as well.
        EXPECT_FALSE(m_Managed->Play());
        ASSERT_FALSE(log.Get().empty());
        EXPECT_EQ(log.Get()[0].message, "Default clip could not be found in attached animations list.");
        // The default is cleared before the stray clip is destroyed, so the component is not left
        // pointing at a dead clip.
        m_Managed->set_clip(nullptr);
        Object::DestroySingleObject(ScriptingObjectToObject<AnimationClip>(stray.Object()));
    }
    // The setter gets a non-zero centre and size, yet the getter goes on reading zeros: what a
    // script writes here has no effect on what it reads.
    m_Managed->set_localBounds(OrvexEngine::Bounds(OrvexEngine::Vector3{1, 2, 3}, OrvexEngine::Vector3{2, 2, 2}));
    const OrvexEngine::Bounds bounds = m_Managed->get_localBounds();
    EXPECT_EQ(bounds.m_Center.x, 0.0f);
    EXPECT_EQ(bounds.m_Extents.y, 0.0f);
    // Once the default is a clip from the list, the nameless Play finds its state and starts it.
    m_Managed->set_clip(ClipRef::FromObject(ObjectToScriptingObject(m_Walk)));
    EXPECT_TRUE(m_Managed->Play(OrvexEngine::LegacyPlayMode::StopAll));
    EXPECT_TRUE(m_Managed->IsPlaying("walk"_s));
}

TEST_F(ManagedAnimationTest, ANewClipSpansZeroToOneAndAnInfoFindsItsClipById) {
    ClipRef clip = New<OrvexEngine::AnimationClip>();
    auto* engineClip = ScriptingObjectToObject<AnimationClip>(clip.Object());
    // A clip without curves still reports a range of one second, so code that divides by the range
    // does not meet zero.
    EXPECT_EQ(clip->get_startTime(), 0.0f);
    EXPECT_EQ(clip->get_stopTime(), 1.0f);
    EXPECT_TRUE(engineClip->GetEvents().empty());
    // The record holds only an instance ID and a weight, and looks the clip up on each call. ID 0
    // finds no clip, while the weight stays readable.
    OrvexEngine::AnimationInfo none{0, 0.25f};
    EXPECT_FALSE(none.get_clip());
    EXPECT_EQ(none.get_weight(), 0.25f);
    OrvexEngine::AnimationInfo info{engineClip->GetInstanceID(), 1.0f};
    EXPECT_EQ(info.get_clip().Object(), clip.Object());
    // The component's wrapper is bound, so only a test of the object's class refuses it.
    for (const int otherID : {m_Animation->GetInstanceID(), m_Root->GetInstanceID()}) {
        OrvexEngine::AnimationInfo other{otherID, 1.0f};
        EXPECT_FALSE(other.get_clip()) << otherID;
    }
    clip = nullptr;
    Object::DestroySingleObject(engineClip);
}

TEST(AnimatorRecords, NamesAndTagsMatchByTheirHashes) {
    using OrvexEngine::Animator;
    EXPECT_EQ(Animator::StringToHash(""_s), 0);
    EXPECT_EQ(Animator::StringToHash(nullptr), 0);
    const int32_t run = Animator::StringToHash("Run"_s), path = Animator::StringToHash("Base Layer.Run"_s);
    // The first two values are the hashes of the short name and of the full path, and IsName
    // accepts either. The tag has its own hash, and the last value, 1, reads back as looping.
    const OrvexEngine::AnimatorStateInfo state{run, path, 0.5f, 2.0f, Animator::StringToHash("Moving"_s), 1};
    EXPECT_TRUE(state.IsName("Run"_s));
    EXPECT_TRUE(state.IsName("Base Layer.Run"_s));
    EXPECT_FALSE(state.IsName("Walk"_s));
    EXPECT_TRUE(state.IsTag("Moving"_s));
    EXPECT_TRUE(state.get_loop());
    // A transition keeps its two hashes apart: IsName compares only the first and IsUserName the
    // second, so the path that matched a state by IsName fails here.
    const OrvexEngine::AnimatorTransitionInfo transition{run, path, 0.25f};
    EXPECT_TRUE(transition.IsName("Run"_s));
    EXPECT_FALSE(transition.IsName("Base Layer.Run"_s));
    EXPECT_TRUE(transition.IsUserName("Base Layer.Run"_s));
}

}}  // namespace ::ORVEX_FILE_ID
