/*
 * Runs a camera's change between perspective and orthographic projection frame by frame and checks
 * the matrix on the way and at the end. The set-up reads the camera's own two matrices, which then
 * serve as the two ends of the expected mix. A test raises StartRequested, runs one frame to begin
 * the transition and compares the projection with an eased mix of both; RunToEnd() then carries it
 * to its finish. The last test checks the mixing of two matrices alone, without a camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/Game/ProjectionBlend.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Time.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using Game::ProjectionBlend;
using OrvexEngine::Matrix4x4;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// A perspective camera over a 64x64 window with the blend behaviour on it, and the camera's own
// perspective and orthographic projections.
class ProjectionBlendTest : public testing::Test {
protected:
    void SetUp() override {
        GetRenderManager().SetWindowRect(Rectf(0, 0, 64, 32));
        scene.RunFrame();
        object = CreateGameObject("Eye", "Transform", "Camera", nullptr);
        camera = ScriptRef<OrvexEngine::Camera>::FromObject(ObjectToScriptingObject(object->QueryComponentExactClassID(kClassCamera)));
        // One camera supplies both matrices: it is read in perspective, switched to orthographic,
        // read again and switched back, since the tests count on starting in perspective.
        persp = camera->get_projectionMatrix();
        camera->set_orthographic(true);
        camera->set_orthographicSize(5.0f);
        ortho = camera->get_projectionMatrix();
        camera->set_orthographic(false);
        blend = ScriptRef<ProjectionBlend>::FromObject(
            scene.Add(*object, Orvex::Script::ScriptClassOf<ProjectionBlend>::Get()).GetInstance());
    }
    void TearDown() override { DestroyObjectHighLevel(object); }
    // Frames until the transition ends; the game time they took.
    float RunToEnd() {
        float elapsed = 0.0f;
        // The limit of 1000 frames keeps a transition that never ends from hanging the run; the
        // caller's checks then fail instead.
        for (int frames = 0; blend->Running && frames < 1000; ++frames) {
            scene.RunFrame();
            elapsed += OrvexEngine::Time::get_deltaTime();
        }
        return elapsed;
    }

    OrvexTest::BehaviourScene scene;
    GameObject* object = nullptr;
    ScriptRef<OrvexEngine::Camera> camera;
    ScriptRef<ProjectionBlend> blend;
    Matrix4x4 persp{}, ortho{};
};

TEST_F(ProjectionBlendTest, ToOrthographicEasesOutAndEndsOnTheCamerasOwnProjection) {
    blend->StartRequested = true;
    scene.RunFrame();
    const float dt = OrvexEngine::Time::get_deltaTime();
    EXPECT_TRUE(blend->Running);
    // The transition takes 0.5 s, so a first frame of 1/60 s gives a progress of about 0.033.
    EXPECT_FLOAT_EQ(blend->Progress, dt / 0.5f);
    EXPECT_FALSE(camera->get_orthographic());
    // The weight is the square root of the progress, about 0.18 for 0.033: quick at first and
    // slower towards the end. The camera's orthographic flag stays off until the transition is
    // over.
    EXPECT_FLOAT_EQ(camera->get_projectionMatrix().m00, Lerp(persp.m00, ortho.m00, std::sqrt(dt / 0.5f)));
    blend->StartRequested = true;   // dropped while running
    const float elapsed = dt + RunToEnd();
    // It may end only on a whole frame, so it takes at least 0.5 s and less than one frame more.
    // The small allowance covers the rounding of the summed frame times.
    EXPECT_GE(elapsed, 0.5f - 1e-4f);
    EXPECT_LT(elapsed, 0.5f + dt);
    EXPECT_FALSE(blend->StartRequested);
    EXPECT_TRUE(camera->get_orthographic());
    EXPECT_FLOAT_EQ(camera->get_projectionMatrix().m00, ortho.m00);
    EXPECT_FLOAT_EQ(camera->get_projectionMatrix().m22, ortho.m22);
    // One more frame shows that the request made halfway was dropped and not kept for afterwards.
    scene.RunFrame();
    EXPECT_FALSE(blend->Running);
}

TEST_F(ProjectionBlendTest, ToPerspectiveEasesIn) {
    camera->set_orthographic(true);
    blend->StartRequested = true;
    scene.RunFrame();
    const float t = blend->Progress;
    // In this direction the weight is the square of the progress, about 0.001 for 0.033: slow at
    // first, the mirror of the way to orthographic.
    EXPECT_FLOAT_EQ(camera->get_projectionMatrix().m00, Lerp(ortho.m00, persp.m00, t * t));
    RunToEnd();
    EXPECT_FALSE(camera->get_orthographic());
    EXPECT_FLOAT_EQ(camera->get_projectionMatrix().m00, persp.m00);
}

TEST(ProjectionBlend, BlendInterpolatesRowsWithTheWeightClamped) {
    Matrix4x4 from = Matrix4x4::get_identity(), to = Matrix4x4::get_zero();
    to.m03 = 8.0f;
    // A quarter of the way from 1 to 0 is 0.75, and from 0 to 8 it is 2.
    EXPECT_FLOAT_EQ(ProjectionBlend::Blend(from, to, 0.25f).m00, 0.75f);
    EXPECT_FLOAT_EQ(ProjectionBlend::Blend(from, to, 0.25f).m03, 2.0f);
    // A weight of 3 counts as 1 and gives 8 and not 24; a weight of -1 counts as 0 and gives 1 and
    // not 2.
    EXPECT_FLOAT_EQ(ProjectionBlend::Blend(from, to, 3.0f).m03, 8.0f);
    EXPECT_FLOAT_EQ(ProjectionBlend::Blend(from, to, -1.0f).m00, 1.0f);
}

}}  // namespace ::ORVEX_FILE_ID
