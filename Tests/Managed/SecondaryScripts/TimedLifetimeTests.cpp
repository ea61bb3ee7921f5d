// Objects that end a set time after they start: destroyed (their children released first when
// asked) or switched off from a coroutine that always waits at least one frame.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/SecondaryScripts/TimedDeactivate.h"
#include "Managed/SecondaryScripts/TimedDestroy.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using SecondaryGame::TimedDeactivate;
using SecondaryGame::TimedDestroy;

ScriptRef<OrvexEngine::GameObject> ManagedObject(GameObject& object) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object));
}
// This asks whether the engine object still exists, not whether the reference is null: a wrapper
// held by a test outlives the object it stood for.
bool Alive(const ScriptRef<OrvexEngine::GameObject>& object) { return OrvexEngine::Object::op_Implicit(object); }
double GameTime() { return GetTimeManager().GetCurTime(); }

class TimedLifetimes : public testing::Test {
protected:
    // One frame passes before a test makes its objects, so they join a scene that is already
    // running.
    void SetUp() override { scene.RunFrame(); }
    OrvexTest::BehaviourScene scene;
};

// Both settings run through the same steps. The parent is made inactive so that lifetime and
// detachChildren are set before the component starts; activating it first would start it with the
// defaults of 1 second and false.
TEST_F(TimedLifetimes, DestructionTakesTheChildrenOnlyWhenTheyAreNotReleased) {
    for (bool release : {false, true}) {
        GameObject& parent = scene.Make("timed", false);
        auto timed = ScriptRef<TimedDestroy>::FromObject(scene.Add(parent, TimedDestroy::StaticClass()).GetInstance());
        EXPECT_FLOAT_EQ(timed->lifetime, 1.0f);
        EXPECT_FALSE(timed->detachChildren);
        timed->lifetime = 0.5f;
        timed->detachChildren = release;
        // Managed references are taken while both objects exist, because the native references
        // must not be used once the objects are destroyed.
        const auto child = ManagedObject(scene.MakeChild("child", parent));
        const auto self = ManagedObject(parent);
        parent.Activate();
        scene.RunFrame();   // its start
        // Timing begins after the frame that starts the component. The loop below gives up after 2
        // seconds of game time, so an object that never ends fails the test instead of hanging it.
        const double start = GameTime();
        while (Alive(self) && GameTime() < start + 2) scene.RunFrame();
        EXPECT_FALSE(Alive(self));
        // The tolerance of 1.5 / 60 is 0.025 seconds, a frame and a half at 60 frames a second,
        // since the end can only fall on a frame.
        EXPECT_NEAR(GameTime() - start, 0.5, 1.5 / 60) << release;
        EXPECT_EQ(Alive(child), release);
        if (release) {
            EXPECT_TRUE(child->get_activeSelf());
        }
    }
}

// With a delay of 0 the object is still active after the frame that starts it and inactive after
// the next one. It is switched off, not destroyed, so its reference stays alive.
TEST_F(TimedLifetimes, DeactivationWaitsAtLeastOneFrameAndLeavesTheObject) {
    GameObject& object = scene.Make("fading", false);
    auto timed = ScriptRef<TimedDeactivate>::FromObject(scene.Add(object, TimedDeactivate::StaticClass()).GetInstance());
    EXPECT_FLOAT_EQ(timed->delay, 2.0f);
    timed->delay = 0;
    object.Activate();
    scene.RunFrame();   // the start hook and the coroutine's first step
    EXPECT_TRUE(object.IsActive());
    scene.RunFrame();
    EXPECT_FALSE(object.IsActive());
    EXPECT_TRUE(Alive(ManagedObject(object)));

    GameObject& later = scene.Make("later", false);
    auto slow = ScriptRef<TimedDeactivate>::FromObject(scene.Add(later, TimedDeactivate::StaticClass()).GetInstance());
    slow->delay = 1;
    later.Activate();
    scene.RunFrame();
    // As the start is read after the first frame, a delay of 1 second is measured from the
    // coroutine's first step. The limit of 3 seconds ends the loop if the object stays active.
    const double start = GameTime();
    while (later.IsActive() && GameTime() < start + 3) scene.RunFrame();
    EXPECT_NEAR(GameTime() - start, 1.0, 1.5 / 60);
}

}}  // namespace ::ORVEX_FILE_ID
