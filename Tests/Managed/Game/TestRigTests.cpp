// The development rigs and self tests: the layered-animation key rig, the social debug panel, and
// the start-up checks of a sibling's state, of a property-block colour and of vector assignments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/AnimationLayerKeyTest.h"
#include "Managed/Game/ComponentStateSelfTest.h"
#include "Managed/Game/DebugSocialPanel.h"
#include "Managed/Game/EnemyShotA.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/PartStateView.h"
#include "Managed/Game/PropertyBlockColourTest.h"
#include "Managed/Game/VectorAssignTimingTest.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/SocialHub.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PoolDictionary.h"
#include "Managed/Plugins/PoolRegistry.h"
#include "Managed/Plugins/PrefabPool.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/InputManagerFixture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Object;

// Each test puts one development script into a small scene, runs frames, and checks the script's
// public fields together with the text it logged. The key rig has a fixture that builds an
// animated child with its clips and simulates presses of E; the other scripts need only a bare
// object. Where a script reports through the log, the capture is created before the frame in which
// it runs. The pool registry and the active social hub are shared beyond a single scene, so the
// tests that change or may change them put them back at the end.
template <class T> ScriptRef<T> AddTo(OrvexTest::BehaviourScene& scene, GameObject& gameObject) {
    return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
}
ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
}

// E is key 101.
class LayerKeyTest : public OrvexTest::InputManagerFixture {
protected:
    // The owner is created inactive and is switched on only after the child, the mixing bone and
    // all six clips are in place, because the rig looks for them when it starts. The one frame at
    // the end lets it collect its states and begin the base animation.
    void SetUp() override {
        InputManagerFixture::SetUp();
        GameObject& owner = scene.Make("attacker", false);
        GameObject& rigObject = scene.MakeChild(Names::kRigChildName, owner);
        scene.MakeChild(Names::kMixingBoneName, rigObject);
        animation = Handle(rigObject)->AddComponent<OrvexEngine::Animation>();
        std::vector<std::string> names = {Names::kBaseStateName, Names::kOverlayStateName, Names::kFinishStateName};
        // Attack states are numbered from 1, so the names end in 1, 2 and 3 while the rig's list
        // counts from 0.
        for (int n = 1; n <= 3; ++n) names.push_back(Names::kAttackStatePrefix + std::to_string(n));
        for (const std::string& name : names) {
            ScriptRef<OrvexEngine::AnimationClip> clip = New<OrvexEngine::AnimationClip>();
            // Each clip moves z from 0 to 1 over half a second, which gives every state a real
            // length to play.
            clip->SetCurve(""_s, OrvexEngine::TypeOfClass<OrvexEngine::Transform>(), "localPosition.z"_s,
                           OrvexEngine::AnimationCurve::StraightLine(0, 0, 0.5f, 1.0f));
            clip->set_name(ScriptString::FromUtf8(name));
            animation->AddClip(clip, ScriptString::FromUtf8(name));
            clips.push_back(clip);
        }
        rig = AddTo<AnimationLayerKeyTest>(scene, owner);
        Handle(owner)->SetActive(true);
        scene.RunFrame();
    }
    void TearDown() override {
        // The clips were created on their own and belong to no scene object, so they are destroyed
        // by hand.
        for (auto& clip : clips) Object::DestroyImmediate(clip);
        InputManagerFixture::TearDown();
    }
    // Holds the key for exactly one frame, then releases it and clears the frame's input, so later
    // frames do not see the same press again.
    void PressE() {
        m_Input->SetKeyState(101, true);
        scene.RunFrame();
        m_Input->SetKeyState(101, false);
        m_Input->ClearFrameInput();
    }
    // Counts 60 frames to a second and drops any fraction: 2.2 seconds is 132 frames.
    void RunSeconds(float seconds) {
        for (int i = 0; i < int(seconds * 60.0f); ++i) scene.RunFrame();
    }

    OrvexTest::BehaviourScene scene;
    ScriptRef<OrvexEngine::Animation> animation;
    std::vector<ScriptRef<OrvexEngine::AnimationClip>> clips;
    ScriptRef<AnimationLayerKeyTest> rig;
};

TEST_F(LayerKeyTest, TheRigCollectsItsThreeAttacksInOrderAndPlaysItsBase) {
    ASSERT_EQ(rig->attackStates->get_Count(), 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(ToUtf8(rig->attackStates->get_Item(i)->get_name()), Names::kAttackStatePrefix + std::to_string(i + 1));
    EXPECT_TRUE(animation->IsPlaying(ScriptString::FromUtf8(Names::kBaseStateName)));
}

TEST(AnimationLayerKeyTest, WithoutItsRigItSaysSoAndIgnoresTheKey) {
    // This test makes its own scene instead of using the fixture, since the fixture would supply
    // the very child whose absence is tested.
    OrvexTest::BehaviourScene scene;
    OrvexTest::LogCapture log;
    ScriptRef<AnimationLayerKeyTest> rig = AddTo<AnimationLayerKeyTest>(scene, scene.Make("no rig"));
    scene.RunFrame(2);
    EXPECT_TRUE(OrvexTest::Logged(log, "no animated rig below no rig"));
    // The list exists but is empty, so code that reads its count needs no null check even when the
    // rig is missing.
    EXPECT_EQ(rig->attackStates->get_Count(), 0);
    EXPECT_FALSE(rig->rig);
}

TEST_F(LayerKeyTest, PressesWithinTheCooldownAreIgnoredAndTheThirdAttackEndsWithTheFinish) {
    // Even the first press waits longer than the three-second cooldown, so it is accepted whether
    // or not the cooldown already runs from the start.
    RunSeconds(3.1f);
    OrvexTest::LogCapture log;
    PressE();
    EXPECT_EQ(rig->nextAttack, 1);
    RunSeconds(1.0f);
    PressE();   // within three seconds of the last accepted press
    EXPECT_EQ(rig->nextAttack, 1);
    for (int press = 0; press < 2; ++press) {
        // Each of these presses comes 3.1 seconds after the one before it, so it is accepted even
        // if the ignored press had restarted the wait.
        RunSeconds(3.1f);
        PressE();
    }
    // Three accepted presses take the index from 0 through 1 and 2 and back to 0.
    EXPECT_EQ(rig->nextAttack, 0);
    // Read straight after the press, before the waits run out; the finish animation is checked
    // only once they have passed.
    EXPECT_EQ(rig->volleysLeft, 2);
    RunSeconds(2.2f);   // the volley's two waits
    EXPECT_TRUE(animation->IsPlaying(ScriptString::FromUtf8(Names::kFinishStateName)));
    EXPECT_TRUE(OrvexTest::Logged(log, "No spawn pool"));   // this scene has no projectile pool to fire from
}

// Turned 30 degrees about z, the rig launches its twin shots 5 degrees to either side of its turn.
TEST_F(LayerKeyTest, AVolleyFromARigTurnedThirtyDegreesLaunchesItsTwinShotsAt35And25) {
    const ScriptRef<ScriptString> poolName = ScriptString::FromUtf8(Names::kProjectilePool);
    // The pool has to be registered under the projectile pool's name before the press, or the
    // volley finds nothing to fire from.
    ScriptRef<Plugins::SpawnPool> pool = Plugins::PoolRegistry::get_Pools()->Create(poolName);
    // The shell is inactive because it is only the template that the pool copies; the shots
    // examined below are the pool's spawned instances.
    GameObject& shell = scene.Make("shell", false);
    AddTo<EnemyShotA>(scene, shell);
    pool->CreatePrefabPool(New<Plugins::PrefabPool>(Handle(shell)->get_transform()));
    rig->projectilePrefab = Handle(shell)->get_transform();
    // The muzzles hang from arms that are not children of the rig, so turning the rig does not
    // turn them. Both are then moved to the same point, which leaves the rig's own turn and the
    // 5-degree spread as the source of the two angles.
    rig->spawnPointA = Handle(scene.MakeChild("muzzleA", scene.Make("armA")))->get_transform();
    rig->spawnPointB = Handle(scene.MakeChild("muzzleB", scene.Make("armB")))->get_transform();
    rig->spawnPointA->set_position(OrvexEngine::Vector3(0, 10, 0));
    rig->spawnPointB->set_position(OrvexEngine::Vector3(0, 10, 0));
    rig->get_transform()->set_rotation(OrvexEngine::Quaternion::Euler(0, 0, 30));
    RunSeconds(3.1f);
    PressE();
    RunSeconds(2.2f);   // the volley's two waits
    // An assertion that stops the test, because the next lines read items 0 and 1 and need both to
    // exist.
    ASSERT_EQ(pool->spawned->get_Count(), 2);
    // The first shot takes the plus side, 30 + 5 = 35, and the second the minus side, 30 - 5 = 25,
    // so the order of spawning matters here.
    EXPECT_NEAR(pool->spawned->get_Item(0)->GetComponent<EnemyShotA>()->Angle, 35.0f, 1e-3f);
    EXPECT_NEAR(pool->spawned->get_Item(1)->GetComponent<EnemyShotA>()->Angle, 25.0f, 1e-3f);
    // The registry outlives this scene. A pool left in it could be found by the cooldown test,
    // which expects the message that there is none.
    Plugins::PoolRegistry::get_Pools()->Destroy(poolName);
    scene.RunFrame();   // the pool leaves the registry as its object is destroyed, at the frame's end
}

TEST(ComponentStateSelfTest, PassesBesideAFreshPartStateViewAndNamesAMissingOne) {
    OrvexTest::BehaviourScene scene;
    OrvexTest::LogCapture log;
    GameObject& object = scene.Make("state view");
    ScriptRef<PartStateView> view = AddTo<PartStateView>(scene, object);
    // Added after the view on the same object, so the check finds its sibling when it starts; the
    // second copy below sits alone and must report that by name.
    AddTo<ComponentStateSelfTest>(scene, object);
    AddTo<ComponentStateSelfTest>(scene, scene.Make("alone"));
    scene.RunFrame();
    EXPECT_EQ(view->state, 3);
    EXPECT_TRUE(OrvexTest::Logged(log, "no part-state view on alone"));
    // A missing sibling has to end in the logged message, not in an exception.
    EXPECT_FALSE(OrvexTest::Logged(log, "Exception"));
}

TEST(StartUpChecks, TheTimingLogsBothWaysAndTheColourCheckNeedsAMaterial) {
    OrvexTest::BehaviourScene scene;
    OrvexTest::LogCapture log;
    ScriptRef<VectorAssignTimingTest> timing = AddTo<VectorAssignTimingTest>(scene, scene.Make("timing"));
    AddTo<PropertyBlockColourTest>(scene, scene.Make("no renderer"));
    // Set to a nonzero vector before the first frame, so the 0 read afterwards proves that the
    // timed assignments really wrote to it.
    timing->target = OrvexEngine::Vector3(1, 2, 3);
    scene.RunFrame(2);
    EXPECT_EQ(timing->counter, 5000);
    EXPECT_EQ(timing->target.x, 0.0f);
    EXPECT_TRUE(OrvexTest::Logged(log, "engine zero from"));
    EXPECT_TRUE(OrvexTest::Logged(log, "cached zero from"));
    // The message ends with the object's name, which here is also "no renderer", hence the
    // repeated words.
    EXPECT_TRUE(OrvexTest::Logged(log, "no renderer with a material on no renderer"));
}

// The games service of this machine signs nobody in, so every report is refused and said so.
TEST(DebugSocialPanel, WithNobodySignedInEveryReportFailsVisibly) {
    OrvexTest::BehaviourScene scene;
    // The active hub is global, so it is saved here and restored in the last line. The checks
    // between are all EXPECTs, which carry on after a failure, so the restore is still reached.
    const auto previous = OrvexEngine::SocialHub::get_Active();
    OrvexTest::LogCapture log;
    ScriptRef<DebugSocialPanel> panel = AddTo<DebugSocialPanel>(scene, scene.Make("panel"));
    scene.RunFrame();
    EXPECT_EQ(ToUtf8(panel->status), "Sign-in failed");
    panel->ReportCounterScore();
    EXPECT_EQ(panel->scoreCount, 1);   // counted, but with no board nothing is sent
    // The status still shows the sign-in result because a report without a board id leaves it
    // untouched; once an id is set, the same call replaces it with its own failure.
    EXPECT_EQ(ToUtf8(panel->status), "Sign-in failed");
    panel->leaderboardId = "board"_s;
    panel->ReportCounterScore();
    EXPECT_EQ(panel->scoreCount, 2);
    EXPECT_EQ(ToUtf8(panel->status), "Score report failed");
    panel->achievementId = "first"_s;
    panel->ReportAchievement();
    EXPECT_EQ(ToUtf8(panel->status), "Achievement report failed");
    OrvexEngine::SocialHub::set_Active(previous);
}

}}  // namespace ::ORVEX_FILE_ID
