/*
 * Checks a component that places an object on the surface of a builder's sweep, from a place along
 * the path and a place across the strip. The place along is given as a fraction or as a distance,
 * and a placement derives the one from the other. Tests call UpdatePosition directly, which moves
 * the rider even while the component is paused; scene frames serve where pausing itself is tested.
 * Speeds are divided by the frame time taken in SetUp, so the expected steps do not depend on it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Managed/MeshKit/MeshDeformSurfaceFollower.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Tests/Managed/MeshKit/SurfaceFixture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformFollowMode;
using MeshKit::MeshDeformSurfaceFollower;
using OrvexEngine::Quaternion;

class SurfaceFollowerTest : public SurfaceFixture {
protected:
    void SetUp() override {
        SurfaceFixture::SetUp();
        // A strip drawn from x 1 to −1 faces up, and a road of 20.
        sweep->sectionShape->splines->Clear();
        // Reversing the strip also reverses the direction across: 0 is at x 1, and 0.25 is at 1 -
        // 0.25 * 2 = 0.5.
        sweep->sectionShape->splines->Add(StraightSpline(Vector3(1, 0, 0), Vector3(-1, 0, 0)));
        SetRoadPath(Vector3(0, 0, 0), Vector3(0, 0, 20));
        // The base class has already built the shorter road, so the new path and section need
        // another build.
        roadBuilder->dirty = true;
        roadBuilder->Rebuild();
        rider = &m_Scene.Make("rider");
        follower = AddBehaviour<MeshDeformSurfaceFollower>(m_Scene, *rider);
        follower->builder = roadBuilder;
        follower->layerIndex = 0;
        // The follower starts out paused, so this frame does not move the rider.
        m_Scene.RunFrame();  // a frame time to read
        dt = OrvexEngine::Time::get_deltaTime();
    }
    ScriptRef<OrvexEngine::Transform> RiderTransform() { return Handle(*rider)->get_transform(); }

    GameObject* rider = nullptr;
    ScriptRef<MeshDeformSurfaceFollower> follower;
    float dt = 0;
};

TEST_F(SurfaceFollowerTest, AFractionPlacesTheObjectAboveTheSurfaceAndGivesTheDistance) {
    follower->alpha = 0.5f;
    follower->across = 0.25f;
    follower->heightOffset = 1;
    follower->UpdatePosition();
    // The starting mode reads alpha: 0.5 of the road of 20 is 10. In Distance mode below the roles
    // swap, and 5 / 20 gives alpha 0.25.
    EXPECT_FLOAT_EQ(follower->distance, 10);
    ExpectNear(RiderTransform()->get_position(), Vector3(0.5f, 1, 10), 1e-3f);
    // Facing along the path with its up on the normal.
    ExpectNear(RiderTransform()->get_rotation() * Vector3(0, 0, 1), Vector3(0, 0, 1), 1e-3f);
    ExpectNear(RiderTransform()->get_rotation() * Vector3(0, 1, 0), Vector3(0, 1, 0), 1e-3f);
    follower->mode = MeshDeformFollowMode::Distance;
    follower->distance = 5;
    follower->UpdatePosition();
    EXPECT_FLOAT_EQ(follower->alpha, 0.25f);
}

TEST_F(SurfaceFollowerTest, AnimatedDistanceWrapsAtThePathLength) {
    follower->animate = true;
    follower->speed = 0.5f / dt;  // half a unit per placement
    follower->mode = MeshDeformFollowMode::Distance;
    follower->distance = 19.8f;
    follower->UpdatePosition();
    // 19.8 + 0.5 = 20.3 passes the end at 20 and comes round to 0.3.
    EXPECT_NEAR(follower->distance, 0.3f, 1e-4f);
    EXPECT_NEAR(follower->alpha, 0.3f / 20, 1e-6f);
}

// A speed of no number, or an infinite one that wraps to no number, would keep the distance no
// number for good and write it into the object's position; the ride starts again from 0 instead.
TEST_F(SurfaceFollowerTest, AnAnimatedDistanceOfNoNumberStartsAgainFromTheStart) {
    follower->animate = true;
    follower->distance = 7;
    for (const float speed : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        follower->speed = speed;
        follower->UpdatePosition();
        EXPECT_EQ(follower->distance, 0);
        EXPECT_EQ(follower->alpha, 0);
        ExpectNear(RiderTransform()->get_position(), Vector3(1, 0, 0), 1e-3f);
        // A finite speed must work again at once; a NaN left in the distance would prevent it,
        // since any sum with NaN is NaN.
        follower->speed = 0.5f / dt;
        follower->UpdatePosition();
        EXPECT_NEAR(follower->distance, 0.5f, 1e-4f);
    }
}

TEST_F(SurfaceFollowerTest, SmoothingTurnsPartOfTheWayAfterTheFirstSnap) {
    follower->rotationSmoothing = 0.2f / dt;  // smoothing 2 at a frame of 0.1 s
    follower->UpdatePosition();
    // The first placement turns the rider at once and clears the flag, so the next one is
    // smoothed.
    EXPECT_FALSE(follower->snapRotation);
    const Quaternion before = RiderTransform()->get_rotation();
    follower->rotationOffset = Vector3(0, 90, 0);
    follower->UpdatePosition();
    // Smoothing times frame time is 0.2, so the rider turns a fifth of the 90 degrees.
    EXPECT_NEAR(Quaternion::Angle(before, RiderTransform()->get_rotation()), 18, 0.05f);
    // Fully upright, the surface turn is the upright rotation.
    follower->uprightBlend = 1;
    follower->uprightRotation = Vector3(0, 0, 30);
    follower->rotationOffset = Vector3(0, 0, 0);
    // Without the snap this placement would again turn just part of the way.
    follower->snapRotation = true;
    follower->UpdatePosition();
    EXPECT_NEAR(Quaternion::Angle(RiderTransform()->get_rotation(), Quaternion::Euler(0, 0, 30)), 0, 0.05f);
}

TEST_F(SurfaceFollowerTest, PausedOrWithoutASweepAtItsIndexItStaysPut) {
    follower->alpha = 0.5f;
    m_Scene.RunFrame();
    ExpectNear(RiderTransform()->get_position(), Vector3(0, 0, 0));
    follower->paused = false;
    m_Scene.RunFrame();
    EXPECT_NEAR(RiderTransform()->get_position().z, 10, 1e-3f);
    // A place off the road, so that a placement by mistake would show.
    RiderTransform()->set_position(Vector3(7, 7, 7));
    // The road has one layer, at index 0, so none of these indices names a sweep.
    for (const int32_t index : {-1, 1, 40}) {
        follower->layerIndex = index;
        follower->UpdatePosition();
        ExpectNear(RiderTransform()->get_position(), Vector3(7, 7, 7));
    }
}

}}  // namespace ::ORVEX_FILE_ID
