// The noise wobble and hover over frames: amplitude 0 keeps the rest shape, speed 0 repeats the
// same displacement, the rest positions are taken once, and a hover with range 0 stays home while
// it turns one radian a second.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/NoiseHover.h"
#include "Managed/SecondaryScripts/NoiseMeshWobble.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Tests/Managed/SecondaryScripts/ScriptedWorld.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using OrvexTest::ScriptedWorld;
using Vertices = ScriptRef<ScriptArrayOf<Vector3>>;

// Runs the two noise behaviours in a ScriptedWorld and compares vertices or transforms between
// frames. MakeWobble builds a three-vertex mesh, gives it to a filter and attaches the wobble; Now
// reads the deformed vertices back through that filter, and Largest reduces two vertex arrays to
// one distance. The filter and source fields carry the meshes from MakeWobble to TearDown, which
// destroys them. The hover tests build a world of their own and need no mesh.
class NoiseWobbles : public testing::Test {
protected:
    // The filter's own copy and the mesh it was made from are nobody's to unload.
    void TearDown() override {
        // Null until MakeWobble has run, so a test that builds no wobble leaves nothing to
        // destroy.
        if (!filter) return;
        // The fixture's members, world among them, are destroyed only after TearDown, so the
        // filter can still be asked for its mesh here.
        OrvexEngine::Object::DestroyImmediate(filter->get_sharedMesh());
        OrvexEngine::Object::DestroyImmediate(source);
    }
    ScriptRef<SecondaryGame::NoiseMeshWobble> MakeWobble(float amplitude, float speed) {
        GameObject& object = world.Make("Wobbly", Vector3f(0, 0, 0), "MeshFilter", nullptr);
        filter = ScriptedWorld::Managed<OrvexEngine::MeshFilter>(*object.QueryComponentDerived(kClassMeshFilter));
        source = New<OrvexEngine::Mesh>();
        ScriptRef<OrvexEngine::Mesh> mesh = source;
        Vertices rest = ScriptArrayOf<Vector3>::Create(3);
        (*rest)[0] = Vector3(0.3f, 0.1f, 0.7f);
        (*rest)[1] = Vector3(1.6f, -0.4f, 0.2f);
        (*rest)[2] = Vector3(-2.2f, 0.9f, 1.1f);
        mesh->set_vertices(rest);
        filter->set_mesh(mesh);
        // The mesh is in place before the behaviour is added, and both settings are written before
        // the test runs a frame, so the first frame already deforms with the values asked for.
        auto wobble = world.Add<SecondaryGame::NoiseMeshWobble>(object);
        wobble->amplitude = amplitude;
        wobble->speed = speed;
        return wobble;
    }
    Vertices Now() { return filter->get_mesh()->get_vertices(); }
    // Takes the greatest distance between vertices of equal index: 0 means that no vertex moved.
    // The loop runs to a's length, so b must be at least as long.
    static float Largest(const Vertices& a, const Vertices& b) {
        float largest = 0;
        for (int32_t i = 0; i < a->GetLength(); ++i)
            largest = std::max(largest, Vector3::Distance((*a)[i], (*b)[i]));
        return largest;
    }
    ScriptedWorld world;
    ScriptRef<OrvexEngine::MeshFilter> filter;
    ScriptRef<OrvexEngine::Mesh> source;
};

TEST_F(NoiseWobbles, AmplitudeZeroKeepsTheRestShape) {
    auto wobble = MakeWobble(0, 1);
    world.RunFrame(5);
    // Largest dereferences both arrays, so a missing rest array has to end the test here.
    ASSERT_TRUE(wobble->baseVertices);
    EXPECT_EQ(Largest(Now(), wobble->baseVertices), 0.0f);
}

TEST_F(NoiseWobbles, TheShapeFlowsWithTimeAndSpeedZeroRepeatsOneDisplacement) {
    auto flowing = MakeWobble(1, 1);
    world.RunFrame();
    // This array has to keep the first frame's shape while later frames run; were it the same
    // array as the later Now(), the distance would be 0.
    Vertices first = Now();
    EXPECT_GT(Largest(first, flowing->baseVertices), 0.0f);
    world.RunFrame(30);
    EXPECT_GT(Largest(Now(), first), 0.0f);
    // The rest positions stay those of the first frame, not the deformed shape.
    EXPECT_FLOAT_EQ((*flowing->baseVertices)[0].x, 0.3f);

    flowing->speed = 0;
    world.RunFrame();
    Vertices frozen = Now();
    world.RunFrame(30);
    EXPECT_EQ(Largest(Now(), frozen), 0.0f);
}

// A scene file holds the rest positions as an empty array until the first frame takes them.
TEST_F(NoiseWobbles, RestPositionsLoadedEmptyAreTakenFromTheMesh) {
    auto wobble = MakeWobble(0, 1);
    // Present but of length 0, a state that a null check alone would not catch.
    wobble->baseVertices = ScriptArrayOf<Vector3>::Create(0);
    world.RunFrame();
    ASSERT_EQ(Now()->GetLength(), 3);
    ASSERT_EQ(wobble->baseVertices->GetLength(), 3);
    EXPECT_FLOAT_EQ((*Now())[1].x, 1.6f);
}

TEST(NoiseHovers, ARangeOfZeroStaysHomeWhileTurningOneRadianASecond) {
    ScriptedWorld world;
    GameObject& object = world.Make("Hover", Vector3f(2, 3, 4), nullptr);
    auto hover = world.Add<SecondaryGame::NoiseHover>(object);
    hover->range = Vector3(0, 0, 0);
    world.RunFrame();
    auto transform = ScriptedWorld::Managed<OrvexEngine::Transform>(*object.GetTransformPtr());
    const OrvexEngine::Quaternion before = transform->get_rotation();
    const float start = OrvexEngine::Time::get_time();
    world.RunFrame(30);
    EXPECT_EQ(object.GetTransformPtr()->GetPosition(), Vector3f(2, 3, 4));
    const float seconds = OrvexEngine::Time::get_time() - start;
    // 57.29578 is the degrees in a radian, so half a second should turn about 28.65 degrees. Angle
    // gives the smaller angle between two rotations, at most 180, so the comparison holds only
    // while under pi seconds pass.
    EXPECT_NEAR(OrvexEngine::Quaternion::Angle(before, transform->get_rotation()), seconds * 57.29578f, 1e-2f);
    EXPECT_NEAR(transform->get_up().y, 1.0f, 1e-5f);
}

TEST(NoiseHovers, ADefaultRangeDriftsAroundHome) {
    ScriptedWorld world;
    GameObject& object = world.Make("Hover", Vector3f(2, 3, 4), nullptr);
    auto hover = world.Add<SecondaryGame::NoiseHover>(object);
    hover->speed = 100;
    world.RunFrame();
    const Vector3f first = object.GetTransformPtr()->GetPosition();
    world.RunFrame(60);
    const Vector3f later = object.GetTransformPtr()->GetPosition();
    // The object has moved, yet home must still be the starting position, or the drift would have
    // no fixed centre.
    EXPECT_NE(first, later);
    EXPECT_EQ(hover->home, Vector3(2, 3, 4));
}

}}  // namespace ::ORVEX_FILE_ID
