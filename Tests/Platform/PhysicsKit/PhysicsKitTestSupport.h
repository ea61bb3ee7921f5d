// A kit with one scene and helpers to make actors, shared by the kit's tests.
#pragma once

#include <gtest/gtest.h>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/Sdk.h"
#include "Platform/PhysicsKit/Shape.h"

namespace OrvexTest {

// gtest builds a new fixture for each test, so actors one test leaves behind never reach the next.
class PhysicsKitTest : public testing::Test {
protected:
    void SetUp() override {
        sdk = PhysicsKit::Sdk::Create();
        // A fatal failure here leaves SetUp before the null kit is used, and gtest then skips the
        // test body but still runs TearDown.
        ASSERT_NE(sdk, nullptr);
        scene = sdk->CreateScene();
    }
    void TearDown() override { PhysicsKit::Sdk::Release(sdk); }

    static PhysicsKit::ShapeDesc Box(const Vector3f& halfExtents) {
        PhysicsKit::ShapeDesc desc;
        desc.type = PhysicsKit::kShapeBox;
        // These are half sizes: Box(Vector3f(1, 1, 1)) spans -1 to 1 on each axis.
        desc.dimensions = halfExtents;
        return desc;
    }
    static PhysicsKit::ShapeDesc Sphere(float radius) {
        PhysicsKit::ShapeDesc desc;
        desc.type = PhysicsKit::kShapeSphere;
        desc.radius = radius;
        return desc;
    }

    // A static actor with one shape.
    PhysicsKit::Actor* Static(const PhysicsKit::ShapeDesc& shape, const Vector3f& position = Vector3f(),
                              const Quaternionf& rotation = Quaternionf()) {
        PhysicsKit::ActorDesc desc;
        desc.globalPose = {position, rotation};
        // Only the address is stored, so a temporary such as Box(...) works: it lives until the
        // caller's full expression ends.
        desc.shapes = &shape;
        desc.shapeCount = 1;
        return scene->CreateActor(desc);
    }
    // A dynamic actor with one shape; mass 0 takes it from the shapes at density 1.
    PhysicsKit::Actor* Dynamic(const PhysicsKit::ShapeDesc& shape, const Vector3f& position, float mass = 1.0f,
                               uint32_t extraFlags = 0) {
        PhysicsKit::BodyDesc body;
        body.mass = mass;
        // Or-ing keeps the flags that BodyDesc sets by default.
        body.flags |= extraFlags;
        PhysicsKit::ActorDesc desc;
        // The body desc is what sets this actor apart from one made by Static.
        desc.body = &body;
        desc.globalPose.position = position;
        desc.shapes = &shape;
        desc.shapeCount = 1;
        PhysicsKit::Actor* actor = scene->CreateActor(desc);
        if (actor && mass > 0.0f) actor->UpdateMassFromShapes(0.0f, mass);
        return actor;
    }
    // The centre at -0.5 plus the half height of 0.5 puts the top face at y = 0.
    PhysicsKit::Actor* Ground() { return Static(Box(Vector3f(50, 0.5f, 50)), Vector3f(0, -0.5f, 0)); }
    void Step(int count = 1, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) {
            scene->Simulate(dt);
            // Passing true waits for the step to finish, so results are in before the next
            // Simulate or the test's checks; Step(50) advances 50 * 0.02 = 1 second.
            scene->FetchResults(true);
        }
    }

    PhysicsKit::Sdk* sdk = nullptr;
    PhysicsKit::Scene* scene = nullptr;
};

}  // namespace OrvexTest
