#include <cmath>

#include "Tests/Platform/PhysicsKit/PhysicsKitTestSupport.h"

using namespace PhysicsKit;

namespace { namespace ORVEX_FILE_ID {

class MaterialTest : public OrvexTest::PhysicsKitTest {
protected:
    // A box resting on the ground, both of one material, under gravity tilted by the given sideways
    // pull (as on a slope of that tangent); answers how far the box slid in a second.
    float SlideDistance(const MaterialDesc& material, const Vector3f& sideways) {
        int index = scene->CreateMaterial(material);
        EXPECT_GT(index, 0);
        ShapeDesc ground = Box(Vector3f(50, 0.5f, 50));
        ground.materialIndex = (uint16_t)index;
        Static(ground, Vector3f(0, -0.5f, 0));
        ShapeDesc box = Box(Vector3f(0.5f, 0.5f, 0.5f));
        box.materialIndex = (uint16_t)index;
        Actor* actor = Dynamic(box, Vector3f(0, 0.5f, 0));
        Step(10);  // settle under plain gravity
        Vector3f start = actor->GetGlobalPose().position;
        scene->SetGravity(Vector3f(0, -9.81f, 0) + sideways * 9.81f);
        actor->WakeUp();
        Step(50);
        Vector3f moved = actor->GetGlobalPose().position - start;
        return std::sqrt(moved.x * moved.x + moved.z * moved.z);
    }
};

TEST_F(MaterialTest, StaticFrictionHoldsABodyThatDynamicFrictionWouldLetSlide) {
    struct Case {
        float staticFriction;
        float dynamicFriction;
        float slope;
        bool slides;
    };
    const Case cases[] = {
        {0.6f, 0.2f, 0.4f, false},  // held at rest by static friction only
        {0.3f, 0.2f, 0.4f, true},   // static friction too weak
        {0.6f, 0.2f, 0.7f, true},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        MaterialDesc material;
        material.staticFriction = c.staticFriction;
        material.dynamicFriction = c.dynamicFriction;
        float distance = SlideDistance(material, Vector3f(c.slope, 0, 0));
        if (c.slides)
            EXPECT_GT(distance, 0.5f) << c.staticFriction << " " << c.slope;
        else
            EXPECT_LT(distance, 0.02f) << c.staticFriction << " " << c.slope;
    }
}

TEST_F(MaterialTest, SlidingBodyIsSlowedByDynamicFriction) {
    // Once sliding, the lower dynamic coefficient decides: a slope of 0.4 over dynamic 0.2 accelerates
    // at about 0.2 g, far more than over dynamic 0.35.
    float distances[2];
    const float dynamic[2] = {0.2f, 0.35f};
    for (int i = 0; i < 2; ++i) {
        TearDown();
        SetUp();
        MaterialDesc material;
        material.staticFriction = 0.38f;
        material.dynamicFriction = dynamic[i];
        distances[i] = SlideDistance(material, Vector3f(0.4f, 0, 0));
    }
    EXPECT_GT(distances[0], 0.4f);
    EXPECT_LT(distances[1], distances[0] * 0.5f);
}

TEST_F(MaterialTest, AnisotropicMaterialHasItsSecondFrictionAlongItsDirection) {
    struct Case {
        Vector3f direction;
        Vector3f sideways;
        bool slides;
    };
    // Slippery along the anisotropy direction, rough across it.
    const Case cases[] = {
        {Vector3f(1, 0, 0), Vector3f(0.4f, 0, 0), true},
        {Vector3f(1, 0, 0), Vector3f(0, 0, 0.4f), false},
        {Vector3f(0, 0, 1), Vector3f(0, 0, 0.4f), true},
        {Vector3f(0, 0, 1), Vector3f(0.4f, 0, 0), false},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        MaterialDesc material;
        material.staticFriction = material.dynamicFriction = 0.8f;
        material.staticFrictionV = material.dynamicFrictionV = 0.05f;
        material.anisotropyDirection = c.direction;
        material.flags = kMaterialAnisotropic;
        float distance = SlideDistance(material, c.sideways);
        if (c.slides)
            EXPECT_GT(distance, 0.5f) << c.direction.x << " " << c.sideways.x;
        else
            EXPECT_LT(distance, 0.02f) << c.direction.x << " " << c.sideways.x;
    }
}

TEST_F(MaterialTest, AnisotropyWithoutItsFlagIsIgnored) {
    MaterialDesc material;
    material.staticFriction = material.dynamicFriction = 0.8f;
    material.anisotropyDirection = Vector3f(1, 0, 0);
    EXPECT_LT(SlideDistance(material, Vector3f(0.4f, 0, 0)), 0.02f);
}

}}  // namespace ::ORVEX_FILE_ID
