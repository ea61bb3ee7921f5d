// The four-way tryout rig pushes its body in the chosen direction and blends from the velocity it
// reads back; at no speed it stops the body and leaves the weights alone. Its direction slider
// snaps to the nearest eighth of a turn within 10 degrees.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/SecondaryScripts/LocomotionBlendTestRig.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Tests/Managed/SecondaryScripts/BareSliderPanel.h"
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

TEST(LocomotionBlendRig, TheDirectionSliderSnapsWithinTenDegreesOfAnEighthTurn) {
    OrvexTest::PhysicsScene scene;
    GameObject& walker = scene.Make("walker", Vector3f(0, 5, 0), "Rigidbody", nullptr);
    auto rig = ScriptRef<LocomotionBlendTestRig>::FromObject(scene.AddScript(walker, LocomotionBlendTestRig::StaticClass()).GetInstance());
    OrvexTest::BareSliderPanel panel{[&] { rig->drawControls(); }};
    // 37 lies 8 from 45, inside the window; 30 lies 15 from both neighbours.
    const struct { float dragged, kept; } cases[] = {{30, 30}, {37, 45}, {52, 45}, {355, 360}, {8, 0}, {100, 90}, {300, 300}};
    for (const auto& c : cases) {
        panel.Drag(0, 0, 360, rig->moveAngle, c.dragged);
        EXPECT_NEAR(rig->moveAngle, c.kept, 1e-3f) << c.dragged;
    }
    EXPECT_EQ(rig->speedFactor, 0.0f) << "the speed slider was left alone";
}

}}  // namespace ::ORVEX_FILE_ID
