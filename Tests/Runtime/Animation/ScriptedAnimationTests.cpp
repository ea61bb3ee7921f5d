// A script that drives the legacy animation API on its own game object: it makes a clip with a
// curve, gives it to the component, plays, cross-fades and queues, walks the states, and copies
// an event it receives onto its own clip, which then calls it again.
#include <gtest/gtest.h>

#include <vector>

#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/AnimationEvent.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Tests/Runtime/Animation/AnimationTestEnvironment.h"
#include "Tests/Runtime/Animation/ClipTestSupport.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace AnimationTestScripts {

// The script side of the tests: Stage builds a clip and hands it to the component, and OnCue
// answers animation events. Stage must run before the first cue arrives, because OnCue calls
// through rise, which Stage sets.
class Choreographer final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(Choreographer);
public:
    // The clip as the script built it. The component plays its copy instead, but this one is kept
    // so that TearDown can find and destroy it.
    ScriptRef<OrvexEngine::AnimationClip> made;
    ScriptRef<OrvexEngine::AnimationClip> rise;  // the component's copy of it
    int32_t cues;

    // A clip that lifts the object from 0 to 3 over one second, added as "rise".
    void Stage() {
        made = New<OrvexEngine::AnimationClip>();
        ScriptRef<OrvexEngine::AnimationCurve> lift = OrvexEngine::AnimationCurve::StraightLine(0.0f, 0.0f, 1.0f, 3.0f);
        made->SetCurve(""_s, OrvexEngine::TypeOfClass<OrvexEngine::Transform>(), "m_LocalPosition.y"_s, lift);
        ScriptRef<OrvexEngine::Animation> animation = get_animation();
        animation->AddClip(made, "rise"_s);
        // The added name differs from the new clip's own, so AddClip stored a copy. It is fetched
        // by name because an event added to made would not reach the clip that plays.
        rise = animation->GetClip("rise"_s);
    }
    // The first cue is copied onto the rising clip, so that playing it cues again.
    void OnCue(const ScriptRef<OrvexEngine::AnimationEvent>& evt) {
        // Only the first cue adds an event. Without this test the cue that rise itself sends would
        // add another event to rise, and each later one would do the same.
        if (++cues == 1) rise->AddEvent(evt);
    }
    std::vector<std::string> StateNames() {
        std::vector<std::string> names;
        ScriptRef<System::Collections::IEnumerator> states = get_animation()->GetEnumerator();
        // The enumerator starts in front of the first state, so MoveNext has to succeed before
        // get_Current may be read.
        while (states->MoveNext())
            names.push_back(ToUtf8(script_cast<OrvexEngine::AnimationState>(states->get_Current())->get_name()));
        return names;
    }
};

}  // namespace AnimationTestScripts

ORVEX_REGISTER(AnimationTestScripts::Choreographer, OrvexTest::kAnimationScriptsImage, "", "Choreographer") {
    // The fields are public in C++, where the fixture reads them, but are registered with the
    // script runtime as Private.
    c.field(ORVEX_FIELD(Private, made)).field(ORVEX_FIELD(Private, rise)).field(ORVEX_FIELD(Private, cues))
     .method(ORVEX_METHOD(Public, Stage)).method(ORVEX_METHOD(Public, OnCue), {"evt"});
}

namespace { namespace ORVEX_FILE_ID {

using AnimationTestScripts::Choreographer;
using OrvexTest::RaisedMessage;

// Pairs the Animation component with a Choreographer on the same object. The test moves time
// itself through Advance and reads the result from the transform and from the script's fields.
class ScriptedAnimationTest : public testing::Test {
protected:
    void SetUp() override {
        SetIsWorldPlaying(true);
        m_Root = CreateGameObject("Dancer", "Transform", nullptr);
        m_Animation = static_cast<Animation*>(AddComponent(*m_Root, kClassAnimation, nullptr, nullptr));
        m_Walk = &OrvexTest::NewClip("walk");
        // One second from 0 to 2, so x is twice the time played.
        const AnimationCurve x = OrvexTest::Line(0, 0, 1, 2);
        m_Walk->SetCurve("", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.x", &x);
        AnimationEvent cue;
        // The event sits halfway through the clip and names the handler, so this string must match
        // the script's method name.
        cue.time = 0.5f;
        cue.functionName = "OnCue";
        m_Walk->AddEvent(cue);
        m_Animation->GetClips().push_back(m_Walk);
        MonoBehaviour& behaviour = OrvexTest::AddScriptBehaviour(*m_Root, *Orvex::Script::ScriptClassOf<Choreographer>::Get());
        m_Script = ScriptRef<Choreographer>::FromObject(behaviour.GetInstance());
        // The engine's current time is the zero point for Advance, so update times continue from
        // the clock the component already uses.
        m_Start = GetTimeManager().GetCurTime();
    }
    void TearDown() override {
        // The engine clips are collected before m_Script is dropped, since made and rise can be
        // reached only through it. They are destroyed after the root, when no component lists them
        // any more.
        std::vector<Object*> clips{m_Walk};
        // A test that never calls Stage leaves both script clips null, and the inner check then
        // skips them.
        if (m_Script)
            for (const auto& clip : {m_Script->made, m_Script->rise})
                if (auto* engineClip = ScriptingObjectToObject<AnimationClip>(clip.Object()))
                    clips.push_back(engineClip);
        m_Script = nullptr;
        DestroyObjectHighLevel(m_Root, true);
        for (Object* clip : clips) Object::DestroySingleObject(clip);
        SetIsWorldPlaying(false);
    }
    // Takes the time since SetUp, not a step: Advance(0.7) followed by Advance(0.8) moves playback
    // on by 0.1 s.
    void Advance(double seconds) { m_Animation->UpdateAnimation(m_Start + seconds); }
    Vector3f Position() const { return m_Root->GetTransformPtr()->GetLocalPosition(); }

    GameObject* m_Root = nullptr;
    Animation* m_Animation = nullptr;
    AnimationClip* m_Walk = nullptr;
    ScriptRef<Choreographer> m_Script;
    double m_Start = 0;
};


TEST_F(ScriptedAnimationTest, AScriptPlaysCrossFadesAndQueuesItsOwnClipAndItsEventCallsItBack) {
    ASSERT_TRUE(m_Script);
    m_Script->Stage();
    ScriptRef<OrvexEngine::Animation> animation = m_Script->get_animation();
    ASSERT_TRUE(animation);
    // The two are walk and the copy named "rise"; made itself is not on the component.
    EXPECT_EQ(animation->GetClipCount(), 2);
    ASSERT_TRUE(m_Script->rise);
    EXPECT_FLOAT_EQ(m_Script->rise->get_length(), 1.0f);
    EXPECT_EQ(m_Script->StateNames(), (std::vector<std::string>{"walk", "rise"}));

    EXPECT_TRUE(animation->Play("walk"_s));
    // The update at 0 fixes the starting point. The next one jumps to 0.6 s, where x is 2 * 0.6 =
    // 1.2, and passes the event at 0.5 s, which must fire once although no update lands on it.
    Advance(0.0);
    Advance(0.6);
    EXPECT_NEAR(Position().x, 1.2f, 1e-5f);
    EXPECT_EQ(m_Script->cues, 1);
    // The cue has just added an event to rise at 0.5 s, and the clip's range still ends at 1 s.
    EXPECT_EQ(m_Script->rise->get_stopTime(), 1.0f);

    // The default cross-fade takes 0.3 s: part of the way in, one weight rises and the other falls.
    animation->CrossFade("rise"_s);
    // The new state counts as playing as soon as the fade is requested, before any update has run.
    EXPECT_TRUE(animation->IsPlaying("rise"_s));
    Advance(0.7);
    Advance(0.8);
    const float riseWeight = animation->get_Item("rise"_s)->get_weight();
    EXPECT_GT(riseWeight, 0.0f);
    EXPECT_LT(riseWeight, 1.0f);
    EXPECT_LT(animation->get_Item("walk"_s)->get_weight(), 1.0f);
    // Walk animates only x, so a y above 0 must come from rise and shows that a partly faded state
    // already moves the object.
    EXPECT_GT(Position().y, 0.0f);
    // Walk has already passed its event, so the second cue comes from the copy on rise.
    EXPECT_EQ(m_Script->cues, 2);

    ScriptRef<OrvexEngine::AnimationState> queued = animation->PlayQueued("walk"_s);
    ASSERT_TRUE(queued);
    // The clone joins the walk over the states as an entry of its own, after the two existing
    // ones.
    EXPECT_EQ(m_Script->StateNames(), (std::vector<std::string>{"walk", "rise", "walk - Queued Clone"}));
    animation->Stop();
    EXPECT_FALSE(animation->get_isPlaying());
}

TEST_F(ScriptedAnimationTest, TheStateWalkRestartsAfterResetAndRefusesAReadOutsideTheStates) {
    ScriptRef<OrvexEngine::Animation> animation = m_Script->get_animation();
    ScriptRef<System::Collections::IEnumerator> states = animation->GetEnumerator();
    // Nothing is current until MoveNext has been called, so this read raises instead of returning
    // null.
    EXPECT_EQ(RaisedMessage([&] { states->get_Current(); }), "OrvexException: Animation State out of bounds!");
    ASSERT_TRUE(states->MoveNext());
    EXPECT_EQ(states->get_Current().Object(), animation->get_Item("walk"_s).Object());
    EXPECT_FALSE(states->MoveNext());
    // Reset goes back to the place in front of the first state, not onto it, so MoveNext is needed
    // again before the next read.
    states->Reset();
    ASSERT_TRUE(states->MoveNext());
    EXPECT_EQ(states->get_Current().Object(), animation->GetState("walk"_s).Object());
    EXPECT_FALSE(animation->GetClip("run"_s));
    EXPECT_EQ(animation->GetClip("walk"_s).Object(), ObjectToScriptingObject(m_Walk));
    // Removing the only clip takes its state along, so a new enumerator has nothing to visit and
    // its first MoveNext answers false.
    animation->RemoveClip("walk"_s);
    ScriptRef<System::Collections::IEnumerator> none = animation->GetEnumerator();
    EXPECT_FALSE(none->MoveNext());
}

}}  // namespace ::ORVEX_FILE_ID
