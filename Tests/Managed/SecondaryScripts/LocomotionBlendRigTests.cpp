// The four-way tryout rig pushes its body in the chosen direction and blends from the velocity it
// reads back; at no speed it stops the body and leaves the weights alone.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/SecondaryScripts/LocomotionBlendTestRig.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Tests/Managed/SecondaryScripts/LegacyClipSet.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using SecondaryGame::LocomotionBlendTestRig;

TEST(LocomotionBlendRig, APushAtNinetyDegreesPlaysTheRightClipAndNoSpeedKeepsTheWeights) {
    OrvexTest::PhysicsScene scene;
    GameObject& walker = scene.Make("walker", Vector3f(0, 5, 0), "Rigidbody", nullptr);
    static_cast<Rigidbody*>(walker.QueryComponentDerived(kClassRigidbody))->SetUseGravity(false);
    OrvexTest::LegacyClipSet clips{walker};
    auto rig = ScriptRef<LocomotionBlendTestRig>::FromObject(scene.AddScript(walker, LocomotionBlendTestRig::StaticClass()).GetInstance());
    rig->body = rig->get_rigidbody();
    rig->forwardClip = clips.Add("forward", 1);
    rig->backwardClip = clips.Add("backward", 1);
    rig->leftClip = clips.Add("left", 1);
    rig->rightClip = clips.Add("right", 1);
    rig->setUpClips();
    EXPECT_EQ(clips.State("left").GetLayer(), 1);
    rig->moveAngle = 90;
    rig->speedFactor = 0.5f;
    rig->driveAndBlend();
    EXPECT_NEAR(rig->body->get_velocity().x, 1.2f, 1e-4f);
    EXPECT_NEAR(clips.State("right").GetWeight(), 1.0f, 1e-3f);
    EXPECT_NEAR(clips.State("forward").GetWeight(), 0.0f, 1e-3f);
    EXPECT_NEAR(clips.State("right").GetSpeed(), 0.5f, 1e-4f);
    rig->speedFactor = 0;
    rig->moveAngle = 270;
    rig->driveAndBlend();
    EXPECT_EQ(rig->body->get_velocity().get_magnitude(), 0.0f);
    EXPECT_EQ(clips.State("left").GetSpeed(), 0.0f);
    EXPECT_NEAR(clips.State("right").GetWeight(), 1.0f, 1e-3f);
    EXPECT_EQ(clips.State("left").GetWeight(), 0.0f);
}

}}  // namespace ::ORVEX_FILE_ID
