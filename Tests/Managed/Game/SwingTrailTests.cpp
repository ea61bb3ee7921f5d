// Swing trails, the sub-stepped blender that feeds them and the combo demonstration that drives
// both: ribbon geometry and lifetime tweening, sub-step counts and the frame-time cap.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Managed/Game/Demos/ComboDemoDriver.h"
#include "Managed/Game/SubstepAnimationBlender.h"
#include "Managed/Game/SwingTrail.h"
#include "Managed/Game/TrailSample.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Color;
using OrvexEngine::GameObject;
using OrvexEngine::Vector3;

// Holds the scene together with the meshes and clips made for it. Those two are assets that do not
// go away with the game objects using them, so they are listed here and destroyed by hand while
// the scene still exists.
class SwingTrailTest : public testing::Test {
protected:
    void TearDown() override {
        for (auto& mesh : meshes) OrvexEngine::Object::DestroyImmediate(mesh);
        for (auto& clip : clips) OrvexEngine::Object::DestroyImmediate(clip);
    }
    ScriptRef<GameObject> Make(const char* name) {
        return ScriptRef<GameObject>::FromObject(ObjectToScriptingObject(&scene.Make(name)));
    }
    // A trail on its own object, started.
    ScriptRef<SwingTrail> MakeTrail(const char* name) {
        // The filter and renderer are added before the trail, and one frame lets the trail start
        // and put its mesh into the filter, where it is picked up for destruction. That frame runs
        // the whole scene, so a blender added earlier must be disabled first or it would advance
        // too.
        ScriptRef<GameObject> object = Make(name);
        object->AddComponent<OrvexEngine::MeshFilter>();
        object->AddComponent<OrvexEngine::MeshRenderer>();
        ScriptRef<SwingTrail> trail = object->AddComponent<SwingTrail>();
        scene.RunFrame();
        meshes.push_back(object->GetComponent<OrvexEngine::MeshFilter>()->get_sharedMesh());
        return trail;
    }
    // An animation holding one clip of a second per name; the clips hold the scale, so sampling
    // them leaves the position to the blender.
    ScriptRef<OrvexEngine::Animation> AddAnimation(const ScriptRef<GameObject>& object, const std::vector<const char*>& names) {
        ScriptRef<OrvexEngine::Animation> animation = object->AddComponent<OrvexEngine::Animation>();
        for (const char* name : names) {
            ScriptRef<OrvexEngine::AnimationClip> clip = New<OrvexEngine::AnimationClip>();
            clip->SetCurve(ScriptString::FromUtf8(""), OrvexEngine::TypeOfClass<OrvexEngine::Transform>(),
                           ScriptString::FromUtf8("localScale.z"), OrvexEngine::AnimationCurve::StraightLine(0, 1, 1, 1));
            clip->set_name(ScriptString::FromUtf8(name));
            // The clip is added under its own name, which is the key by which its animation state
            // is looked up later.
            animation->AddClip(clip, ScriptString::FromUtf8(name));
            clips.push_back(clip);
        }
        return animation;
    }
    // The time is passed in and not taken from the frame clock, so the age of each sample is
    // exactly what the test says.
    void Sample(const ScriptRef<SwingTrail>& trail, Vector3 at, float now) {
        trail->get_transform()->set_position(at);
        trail->AddSample(now);
    }

    OrvexTest::BehaviourScene scene;
    std::vector<ScriptRef<OrvexEngine::Mesh>> meshes;
    std::vector<ScriptRef<OrvexEngine::AnimationClip>> clips;
};

TEST_F(SwingTrailTest, ThreeSamplesMakeAStripOfTwoQuadsWithTheHeadColourAtTheNewestEnd) {
    ScriptRef<SwingTrail> trail = MakeTrail("blade");
    trail->headColor = Color(1, 0, 0, 1);
    trail->tailColor = Color(0, 0, 1, 0);
    Sample(trail, Vector3(0, 0, 0), 1.0f);
    Sample(trail, Vector3(0, 0, 0), 1.05f);   // not moved: no new sample
    Sample(trail, Vector3(1, 0, 0), 1.1f);
    Sample(trail, Vector3(2, 0, 0), 1.2f);
    // The frame time is 0, so the rebuild leaves the lifetime alone and only draws.
    trail->RebuildMesh(1.2f, 0.0f);
    ScriptRef<OrvexEngine::Mesh> mesh = trail->trailMesh;
    ASSERT_EQ(mesh->get_vertexCount(), 6);
    auto triangles = mesh->get_triangles();
    // Each sample gives two vertices, the even one at the object's position and the odd one above
    // it. A quad joins two neighbouring pairs: 0, 1, 2 and 2, 1, 3 share the edge from 1 to 2, and
    // the next quad is the same with 2 added.
    const std::vector<int32_t> expected = {0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5};
    ASSERT_EQ(triangles->GetLength(), 12);
    for (int k = 0; k < 12; ++k) EXPECT_EQ((*triangles)[k], expected[k]) << k;
    // The object stands at the newest sample: the head pair starts at its origin.
    auto vertices = mesh->get_vertices();
    EXPECT_LT(((*vertices)[0] - Vector3(0, 0, 0)).get_magnitude(), 1e-5f);
    EXPECT_LT(((*vertices)[1] - Vector3(0, 2, 0)).get_magnitude(), 1e-5f);
    // Vertices are relative to the object, which now stands at x = 2, so the oldest sample at x =
    // 0 comes out at -2.
    EXPECT_LT(((*vertices)[4] - Vector3(-2, 0, 0)).get_magnitude(), 1e-5f);
    auto colours = mesh->get_colors();
    EXPECT_EQ((*colours)[0].r, 1.0f);
    // Blue runs from 0 at the head to 1 at the tail, so an age of a tenth of the lifetime gives
    // 0.1. The tolerance is one step of a colour byte.
    EXPECT_NEAR((*colours)[5].b, 0.1f, 1.0f / 255);   // 0.2 s of a 2 s lifetime, in bytes
}

TEST_F(SwingTrailTest, AStationaryObjectDrawsNothing) {
    ScriptRef<SwingTrail> trail = MakeTrail("still");
    // Only the first call stores a sample, since the object never moves after it. A single sample
    // has no neighbour to form a quad with, so the mesh stays empty.
    for (int k = 0; k < 5; ++k) Sample(trail, Vector3(3, 0, 0), 0.1f * k);
    trail->RebuildMesh(0.5f, 0.1f);
    EXPECT_EQ(trail->samples->get_Count(), 1);
    EXPECT_EQ(trail->trailMesh->get_vertexCount(), 0);
}

TEST_F(SwingTrailTest, ACleardTrailGrowsFromJustAboveNothingToItsTarget) {
    ScriptRef<SwingTrail> trail = MakeTrail("grow");
    trail->Clear();
    trail->SetLifetime(0.5f, 0.4f);
    // A cleared trail starts at 0.01 and not at 0. The rate is the whole target over the time, 0.5
    // / 0.4 = 1.25, without taking off the 0.01 it starts from.
    EXPECT_EQ(trail->lifetime, 0.01f);
    EXPECT_FLOAT_EQ(trail->lifetimeChangeRate, 1.25f);
    Sample(trail, Vector3(0, 0, 0), 10.0f);
    // Both samples and all the rebuilds share the time 10, so every age is 0 and no sample
    // expires, however short the lifetime still is.
    Sample(trail, Vector3(1, 0, 0), 10.0f);
    // Seven steps make 0.392 s, which at 1.25 adds 0.49 and brings the lifetime to 0.5 within
    // rounding. The eighth would pass the target and must stop at it, so that check is exact.
    for (int k = 0; k < 7; ++k) trail->RebuildMesh(10.0f, 0.056f);
    EXPECT_NEAR(trail->lifetime, 0.01f + 0.392f * 1.25f, 1e-5f);
    trail->RebuildMesh(10.0f, 0.056f);
    EXPECT_EQ(trail->lifetime, 0.5f);

    trail->Clear();
    trail->lifetimeChangeRate = 3.0f;
    trail->targetLifetime = 1.0f;
    // Fading out a trail just cleared sets its target to 0 but keeps the rate it had.
    trail->FadeOut(0.5f);
    EXPECT_EQ(trail->targetLifetime, 0.0f);
    EXPECT_EQ(trail->lifetimeChangeRate, 3.0f);
}

TEST_F(SwingTrailTest, AFadeThatLeavesASliverOfLifetimeStillLetsTheTrailGrowAgain) {
    ScriptRef<SwingTrail> trail = MakeTrail("sliver");
    // Starts at 0.0503 and falls toward 0 at 1 per second, so the rebuild of 0.05 s below leaves
    // about 0.0003: more than 0, but too little to show anything.
    trail->ResetLifetime(0.0503f, 0.0f, 1.0f);
    Sample(trail, Vector3(0, 0, 0), 10.0f);
    Sample(trail, Vector3(1, 0, 0), 10.0f);
    trail->RebuildMesh(10.0f, 0.05f);
    ASSERT_GT(trail->lifetime, 0.0f);
    ASSERT_LT(trail->lifetime, 0.001f);
    // Too short a life to keep two samples: rebuilds no longer tween it.
    Sample(trail, Vector3(2, 0, 0), 11.0f);
    // The samples are 2 ms apart and the lifetime is about 0.3 ms, so only the newest is young
    // enough at the rebuild.
    Sample(trail, Vector3(3, 0, 0), 11.002f);
    trail->RebuildMesh(11.002f, 0.05f);
    trail->SetLifetime(0.5f, 0.4f);
    // The sliver is treated like no lifetime at all and lifted to 0.01. That is long enough to
    // keep two samples 1 ms apart, so the next rebuild tweens again: 0.1 s at 1.25 brings it to
    // about 0.135.
    EXPECT_EQ(trail->lifetime, 0.01f);
    Sample(trail, Vector3(4, 0, 0), 11.003f);
    trail->RebuildMesh(11.003f, 0.1f);
    EXPECT_GT(trail->lifetime, 0.1f);
    EXPECT_GT(trail->trailMesh->get_vertexCount(), 0);
}

TEST_F(SwingTrailTest, AThirtyThreeMillisecondFrameRunsElevenSubStepsAlongThePath) {
    ScriptRef<GameObject> character = Make("character");
    AddAnimation(character, {"idle"});
    ScriptRef<SubstepAnimationBlender> blender = character->AddComponent<SubstepAnimationBlender>();
    scene.RunFrame();
    // Disabled only after a frame has let it start. From here on, the frames that MakeTrail runs
    // do not move the blender, and each Process call is one frame of the test's choosing.
    blender->set_enabled(false);   // the test runs the frames
    ScriptRef<SwingTrail> live = MakeTrail("live");
    // With no minimum distance every sub-step leaves a sample, so the sample count equals the
    // number of sub-steps.
    live->minSampleDistance = 0.0f;
    // As a child of the character, the trail is carried along to each position the blender gives
    // the character within the frame.
    live->get_transform()->set_parent(character->get_transform());
    ScriptRef<SwingTrail> idle = MakeTrail("idle");
    // After Clear the trail has no lifetime to show, and the blender is expected to pass over it:
    // it gets neither samples nor vertices, though it is registered like the other.
    idle->Clear();
    blender->AddTrail(live);
    blender->AddTrail(idle);

    blender->useEngineDeltaTime = false;
    blender->SetDeltaTime(0.033f);
    blender->accumulatedTime = 0.0f;   // the frame that started it carried a remainder
    blender->previousPosition = Vector3(0, 0, 0);
    // The character moves 11 units in a frame of 11 sub-steps, so the samples should lie one unit
    // apart.
    character->get_transform()->set_position(Vector3(11, 0, 0));
    blender->Process();
    EXPECT_EQ(live->samples->get_Count(), 11);
    // Item 0 is the newest sample, at the end of the path, and item 10 the oldest, one step from
    // its start.
    EXPECT_NEAR(live->samples->get_Item(0)->position.x, 11.0f, 1e-3f);
    EXPECT_NEAR(live->samples->get_Item(10)->position.x, 1.0f, 0.05f);
    EXPECT_NEAR(blender->blend, 1.0f, 1e-5f);
    EXPECT_LT(std::abs(blender->accumulatedTime), 1e-6f);
    // The sub-steps put the character at places along the path, so the frame must end with it
    // exactly where it was set.
    EXPECT_EQ(character->get_transform()->get_position(), Vector3(11, 0, 0));
    EXPECT_EQ(live->trailMesh->get_vertexCount(), 22);
    EXPECT_EQ(idle->samples->get_Count(), 0);
    EXPECT_EQ(idle->trailMesh->get_vertexCount(), 0);

    // A frame of no length adds no samples, even though the character has moved.
    blender->SetDeltaTime(0.0f);
    character->get_transform()->set_position(Vector3(20, 0, 0));
    blender->Process();
    EXPECT_EQ(live->samples->get_Count(), 11);
}

// A sub-step of no length would never end the frame's loop, nor one that rounding stops adding
// before a long frame's end; one of infinity, or a frame time of no number, would leave the
// carried time so that no later frame sampled again.
TEST_F(SwingTrailTest, ASubStepOrFrameTimeTheLoopCannotEndOnSkipsTheFrameAndLaterFramesStillSample) {
    ScriptRef<GameObject> character = Make("character");
    AddAnimation(character, {"idle"});
    ScriptRef<SubstepAnimationBlender> blender = character->AddComponent<SubstepAnimationBlender>();
    scene.RunFrame();
    blender->set_enabled(false);
    ScriptRef<SwingTrail> live = MakeTrail("live");
    live->minSampleDistance = 0.0f;
    // A lifetime this long keeps samples from expiring between the cases, so the counts before and
    // after can be compared. Setting the target to the same value leaves nothing to tween.
    live->lifetime = live->targetLifetime = 1e6f;
    live->get_transform()->set_parent(character->get_transform());
    blender->AddTrail(live);
    blender->useEngineDeltaTime = false;

    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case { const char* name; float substep; float frameTime; };
    // Each case pairs a sub-step with a frame time. For the frame of 1e6 s, neighbouring floats
    // there are 0.0625 apart, so adding 0.003 rounds back to the same number and the time would
    // never advance.
    const Case cases[] = {
        {"a rate of 0", inf, 0.033f}, {"a frame of no number", 0.003f, nan}, {"a frame of infinity", 0.003f, inf},
        {"a sub-step of no number", nan, 0.033f}, {"a sub-step of 0", 0.0f, 0.033f}, {"a negative sub-step", -0.003f, 0.033f},
        {"a frame past the sub-step's rounding", 0.003f, 1e6f},
        // 1/256 s is half the rounding step at 65536 s: 65536 stands still, the frame's end just above does not.
        {"a frame whose start of magnitude stands still", 0.00390625f, 65536.0078125f},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        blender->substep = c.substep;
        blender->SetDeltaTime(c.frameTime);
        const int32_t before = live->samples->get_Count();
        character->get_transform()->set_position(Vector3(x += 11.0f, 0, 0));
        blender->Process();
        // A skipped frame must still leave the character where it was put, and not at some point
        // on the path.
        EXPECT_EQ(live->samples->get_Count(), before) << c.name;
        EXPECT_EQ(character->get_transform()->get_position(), Vector3(x, 0, 0)) << c.name;

        // An ordinary frame follows each bad one on the same blender, to show that nothing harmful
        // was carried over. 0.033 / 0.003 makes 11 steps; the check asks for 10, so one may fall
        // to the carried remainder.
        blender->substep = 0.003f;
        blender->SetDeltaTime(0.033f);
        character->get_transform()->set_position(Vector3(x += 11.0f, 0, 0));
        blender->Process();
        EXPECT_GE(live->samples->get_Count(), before + 10) << c.name;
        EXPECT_TRUE(std::isfinite(blender->accumulatedTime)) << c.name;
    }
}

TEST_F(SwingTrailTest, AStateFadedOutAndBackInResumesAndPlayStopsEveryFade) {
    ScriptRef<GameObject> character = Make("character");
    ScriptRef<OrvexEngine::Animation> animation = AddAnimation(character, {"a", "b"});
    ScriptRef<SubstepAnimationBlender> blender = character->AddComponent<SubstepAnimationBlender>();
    scene.RunFrame();
    blender->set_enabled(false);
    blender->useEngineDeltaTime = false;
    ScriptRef<OrvexEngine::AnimationState> a = animation->get_Item(ScriptString::FromUtf8("a"));
    ScriptRef<OrvexEngine::AnimationState> b = animation->get_Item(ScriptString::FromUtf8("b"));
    // Play takes effect at once, with the weight at 1 and no fade.
    blender->Play(a);
    EXPECT_EQ(a->get_weight(), 1.0f);
    blender->CrossFade(b, 0.15f);
    blender->SetDeltaTime(0.03f);
    blender->Process();   // 10 steps: a at 0.8, b at 0.2
    const float weight = a->get_weight();
    const float time = a->get_time();
    EXPECT_NEAR(weight, 0.8f, 1e-3f);
    // Fading back to a state that is still fading out makes it current again with the weight and
    // time it had, so there is no jump in the pose. It leaves the fading list and b takes its
    // place, hence the count of 1.
    blender->CrossFade(a, 0.15f);
    EXPECT_EQ(blender->currentState, a);
    EXPECT_EQ(a->get_weight(), weight);
    EXPECT_EQ(a->get_time(), time);
    EXPECT_EQ(blender->fadingStates->get_Count(), 1);
    // The length of 9 must not replace 0.15, or a repeated request would slow down the fade
    // already running.
    blender->CrossFade(a, 9.0f);   // already current: nothing changes
    EXPECT_EQ(blender->fadeLength, 0.15f);
    // This time b is the state fading out. Play empties the list and sets both weights outright,
    // so no later step can go on lowering b.
    blender->Play(b);
    EXPECT_EQ(blender->fadingStates->get_Count(), 0);
    EXPECT_EQ(a->get_weight(), 0.0f);
    EXPECT_EQ(b->get_weight(), 1.0f);
}

TEST_F(SwingTrailTest, TheComboCapsItsScaledFrameTimeAndStartsWithTheIntro) {
    ScriptRef<SwingTrail> trailA = MakeTrail("trail A");
    ScriptRef<SwingTrail> trailB = MakeTrail("trail B");
    ScriptRef<GameObject> character = Make("fighter");
    character->get_transform()->set_position(Vector3(5, 0, 5));
    // The driver finds its states by these names, so the list has to cover each state it uses.
    AddAnimation(character, {"WindUp", "SwingB", "AltWindUp", "SwingA", "Finish", "Spin", "Ready", "Intro"});
    character->AddComponent<SubstepAnimationBlender>();
    ScriptRef<ComboDemoDriver> driver = character->AddComponent<ComboDemoDriver>();
    // No frame has run since the driver was added, so the move to the origin happens as part of
    // adding it.
    EXPECT_EQ(character->get_transform()->get_position(), Vector3(0, 0, 0));
    // The trails are set before the first frame, in which the driver starts and hands both to the
    // blender.
    driver->trailA = trailA;
    driver->trailB = trailB;
    scene.RunFrame();
    EXPECT_EQ(driver->blender->currentState, driver->introState);
    EXPECT_EQ(driver->swingStateA->get_speed(), 2.0f);
    EXPECT_EQ(driver->readyState->get_speed(), 0.4f);
    EXPECT_EQ(driver->trailA->lifetime, 2.1f);
    EXPECT_EQ(driver->blender->trails->get_Count(), 2);

    driver->timeScale = 2.0f;
    scene.RunFrame(3);   // 50 ms
    // Scaled by 2, the 50 ms frame would be 100 ms and is cut to 66 ms. The cap comes after the
    // scaling, since 50 ms alone would pass under it. The blender must get the same capped time,
    // or it would sample a longer frame than the driver counts.
    EXPECT_FLOAT_EQ(driver->frameTime, 0.066f);
    EXPECT_FLOAT_EQ(driver->blender->frameDeltaTime, 0.066f);
}

}  // namespace ORVEX_FILE_ID
}  // namespace
