/*
 * Drives one probe tween by hand to check which of the two updates steps it. Begin launches the
 * tween on an object and begins it directly, then each test calls Update and FixedUpdate in a
 * chosen order and reads from ProbeSteps whether a step ran. That list outlives a test, so it is
 * emptied before each one.
 */
#include <gtest/gtest.h>

#include "Managed/Tween/TweenArgNames.h"
#include "Tests/Managed/Tween/TweenProbes.h"
#include "Tests/Managed/Tween/TweenTestSupport.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TweenTests;
using Tween::TweenKit;

// The frame and fixed updates of one tween, called as the player loop calls them.
class TweenPhysicsTest : public testing::Test {
protected:
    void SetUp() override { ProbeSteps().clear(); }
    void TearDown() override { TweenKit::StopAll(); }
    ScriptRef<TweenKit> Begin(GameObject& target) {
        const Table table = TweenKit::CleanArgs(MakeTable({{"duration", Box<float>(1)}}));
        table->set_Item(Tween::Arg::kind(), ProbeKind());
        TweenKit::Launch(Handle(target), table);
        const ScriptRef<TweenKit> tween = TweensOn(target)->Get(0);
        // No frame runs in these tests, so nothing else would begin the tween.
        tween->BeginTween();
        return tween;
    }
    OrvexTest::PhysicsScene m_Scene;
};

TEST_F(TweenPhysicsTest, ATweenOnARigidBodyStepsOnlyInTheFixedUpdate) {
    GameObject& body = m_Scene.Make("body", Vector3f(0, 0, 0), "SphereCollider", "Rigidbody", nullptr);
    const ScriptRef<TweenKit> tween = Begin(body);
    EXPECT_TRUE(tween->drivesRigidbody);
    // The update that must do nothing is called first: once the other has stepped, an empty list
    // could no longer prove it.
    tween->Update();
    EXPECT_TRUE(ProbeSteps().empty());
    tween->FixedUpdate();
    EXPECT_EQ(ProbeSteps().size(), 1u);
}

TEST_F(TweenPhysicsTest, ATweenWithoutARigidBodyStepsOnlyInTheFrameUpdate) {
    GameObject& plain = m_Scene.Make("plain", Vector3f(0, 0, 0), "SphereCollider", nullptr);
    const ScriptRef<TweenKit> tween = Begin(plain);
    EXPECT_FALSE(tween->drivesRigidbody);
    tween->FixedUpdate();
    EXPECT_TRUE(ProbeSteps().empty());
    tween->Update();
    EXPECT_EQ(ProbeSteps().size(), 1u);
}

}}  // namespace ::ORVEX_FILE_ID
