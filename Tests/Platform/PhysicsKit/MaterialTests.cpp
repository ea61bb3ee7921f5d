#include <algorithm>
#include <cmath>

#include "Platform/PhysicsKit/Cooking.h"
#include "Platform/PhysicsKit/Meshes.h"
#include "Tests/Platform/PhysicsKit/ByteStream.h"
#include "Tests/Platform/PhysicsKit/PhysicsKitTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

using namespace PhysicsKit;

namespace { namespace ORVEX_FILE_ID {

class MaterialTest : public OrvexTest::PhysicsKitTest {
protected:
    // A box resting on the ground, both of the material of the given index.
    Actor* BoxOnGround(int index) {
        ShapeDesc ground = Box(Vector3f(50, 0.5f, 50));
        ground.materialIndex = (uint16_t)index;
        Static(ground, Vector3f(0, -0.5f, 0));
        ShapeDesc box = Box(Vector3f(0.5f, 0.5f, 0.5f));
        box.materialIndex = (uint16_t)index;
        return Dynamic(box, Vector3f(0, 0.5f, 0));
    }
    // The box on the ground under gravity tilted by the given sideways pull (as on a slope of that
    // tangent); answers how far the box slid in a second.
    float SlideDistance(const MaterialDesc& material, const Vector3f& sideways) {
        int index = scene->CreateMaterial(material);
        EXPECT_GT(index, 0);
        Actor* actor = BoxOnGround(index);
        Step(10);  // settle under plain gravity
        Vector3f start = actor->GetGlobalPose().position;
        scene->SetGravity(Vector3f(0, -9.81f, 0) + sideways * 9.81f);
        actor->WakeUp();
        Step(50);
        Vector3f moved = actor->GetGlobalPose().position - start;
        return std::sqrt(moved.x * moved.x + moved.z * moved.z);
    }
    // A height field of 3 x 3 samples 4 apart at height 0, from the given sample words.
    ShapeDesc FlatField(const std::vector<uint32_t>& samples) {
        HeightFieldDesc desc;
        desc.rows = desc.columns = 3;
        desc.samples = samples.data();
        ShapeDesc field;
        field.type = kShapeHeightField;
        field.heightField = sdk->CreateHeightField(desc);
        field.rowScale = field.columnScale = 4.0f;
        field.heightScale = 0.001f;  // a terrain's: a small fraction of a unit a sample step
        return field;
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

// Anisotropy of no number, from a stored material, is refused: the friction directions of every
// contact on the material became no number and so did the bodies that touched it.
TEST_F(MaterialTest, AnisotropyThatIsNotFiniteIsRefused) {
    MaterialDesc good;
    good.staticFriction = good.dynamicFriction = 0.8f;
    good.staticFrictionV = good.dynamicFrictionV = 0.05f;
    good.anisotropyDirection = Vector3f(1, 0, 0);
    good.flags = kMaterialAnisotropic;
    const int index = scene->CreateMaterial(good);
    ASSERT_GT(index, 0);
    Actor* actor = BoxOnGround(index);
    for (const float bad : {NAN, INFINITY}) {
        MaterialDesc direction = good, along = good, still = good;
        direction.anisotropyDirection = Vector3f(bad, 0, 0);
        along.dynamicFrictionV = bad;
        still.staticFrictionV = bad;
        for (const MaterialDesc* material : {&direction, &along, &still}) {
            OrvexTest::LogCapture log;
            EXPECT_EQ(scene->CreateMaterial(*material), -1) << bad;
            EXPECT_FALSE(scene->LoadMaterial(index, *material)) << bad;
        }
    }
    scene->SetGravity(Vector3f(3, -9.81f, 0));
    Step(30);
    const Vector3f p = actor->GetGlobalPose().position;
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_GT(p.x, 0.1f);  // it slides along the good material's slippery direction
}

// Restitution comes from the face a ball lands on: a mesh's from its shape, a height field's from the
// touched triangle's sample bits under the shape's high bits.
TEST_F(MaterialTest, ABallBouncesByTheMaterialOfTheFaceItLandsOn) {
    MaterialDesc dead, bouncy;
    bouncy.restitution = 1.0f;
    bouncy.restitutionCombine = 1;  // the lower restitution of the two: the ground's
    // Past 127, so that the samples' seven bits alone would name dead materials.
    while (scene->CreateMaterial(dead) < 128) {
    }
    const int live = scene->CreateMaterial(bouncy);
    const int deadHigh = scene->CreateMaterial(dead);
    ASSERT_EQ(live, 129);

    ShapeDesc box = Box(Vector3f(2, 0.5f, 2));
    box.materialIndex = uint16_t(live);
    Static(box, Vector3f(0, -0.5f, 0));

    const Vector3f square[] = {{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}};
    const uint32_t triangles[] = {0, 2, 1, 0, 3, 2};
    OrvexTest::ByteStream cooked;
    ASSERT_TRUE(CookTriangleMesh({square, 4, triangles, 2}, cooked));
    ShapeDesc mesh;
    mesh.type = kShapeMesh;
    mesh.triangleMesh = sdk->CreateTriangleMesh(cooked);
    ASSERT_NE(mesh.triangleMesh, nullptr);
    mesh.materialIndex = uint16_t(live);
    Static(mesh, Vector3f(20, 0, 0));

    // 3 x 3 flat samples 4 apart: the first triangles bouncy, the second dead.
    const uint32_t sample = (uint32_t(live & 0x7F) << 16) | (1u << 23) | (uint32_t(deadHigh & 0x7F) << 24);
    const std::vector<uint32_t> samples(9, sample);
    ShapeDesc field = FlatField(samples);
    ASSERT_NE(field.heightField, nullptr);
    field.materialIndexHighBits = 1;
    Static(field, Vector3f(40, 0, 0));

    struct Case {
        const char* ground;
        Vector3f at;
        bool bounces;
    };
    const Case cases[] = {
        {"box", Vector3f(0, 2, 0), true},
        {"mesh", Vector3f(20, 2, 0), true},
        // Rows run along x, columns along z; the first triangle of a cell lies on the side of its
        // diagonal farther along z.
        {"first height-field triangle", Vector3f(41, 2, 3), true},
        {"second height-field triangle", Vector3f(43, 2, 1), false},
    };
    std::vector<Actor*> balls;
    for (const Case& c : cases) {
        ShapeDesc ball = Sphere(0.25f);
        ball.materialIndex = uint16_t(live);
        balls.push_back(Dynamic(ball, c.at));
    }
    std::vector<float> peaks(balls.size(), 0.0f);
    for (int i = 0; i < 100; ++i) {
        Step();
        // After the landing, about a third of a second in.
        if (i < 40) continue;
        for (size_t b = 0; b < balls.size(); ++b) peaks[b] = std::max(peaks[b], balls[b]->GetGlobalPose().position.y);
    }
    for (size_t b = 0; b < balls.size(); ++b) {
        if (cases[b].bounces)
            EXPECT_GT(peaks[b], 1.6f) << cases[b].ground;
        else
            EXPECT_LT(peaks[b], 0.4f) << cases[b].ground;
    }
}

// A height-field triangle of the shape's hole material has no surface for bodies or rays; hole
// material 0 names none, so triangles of material 0 stay solid.
TEST_F(MaterialTest, HeightFieldTrianglesOfAReleasedMaterialTakeTheDefaultNotTheNextOneMade) {
    MaterialDesc dead;
    const int ground = scene->CreateMaterial(dead);
    const int hole = scene->CreateMaterial(dead);
    ASSERT_GT(ground, 0);
    const std::vector<uint32_t> samples(9, (uint32_t(ground) << 16) | (1u << 23) | (uint32_t(hole) << 24));
    ShapeDesc desc = FlatField(samples);
    ASSERT_NE(desc.heightField, nullptr);
    desc.holeMaterial = uint16_t(hole);
    Shape* field = Static(desc)->GetShape(0);
    ASSERT_TRUE(scene->ReleaseMaterial(ground));
    ASSERT_TRUE(scene->ReleaseMaterial(hole));
    MaterialDesc bouncy;
    bouncy.restitution = 1.0f;
    bouncy.restitutionCombine = 3;  // the larger
    ASSERT_EQ(scene->CreateMaterial(bouncy), ground);
    EXPECT_EQ(field->GetFaceMaterial(2), 0);
    // The ball lands dead on the first triangle, and the hole stays a hole.
    Actor* ball = Dynamic(Sphere(0.25f), Vector3f(5, 2, 3));
    float highest = 0.0f;
    Step(40);
    for (int i = 0; i < 40; ++i) {
        Step(1);
        highest = std::max(highest, ball->GetGlobalPose().position.y);
    }
    EXPECT_LT(highest, 0.3f);
    RaycastHit hit;
    EXPECT_FALSE(field->Raycast(Vector3f(3, 5, 1), Vector3f(0, -1, 0), 10, hit));
}

TEST_F(MaterialTest, HeightFieldTrianglesOfTheHoleMaterialAreHoles) {
    const uint16_t hole = 7;
    const std::vector<uint32_t> holed(9, (5u << 16) | (1u << 23) | (uint32_t(hole) << 24));
    const std::vector<uint32_t> plain(9, 1u << 23);
    struct Case {
        const char* what;
        const std::vector<uint32_t>& samples;
        uint16_t holeMaterial;
        float x;
        float z;
        bool solid;
        uint32_t face;  // two a cell, rows first, then columns
    };
    const Case cases[] = {
        {"first triangle", holed, hole, 5, 3, true, 2},
        {"second triangle, a hole", holed, hole, 3, 1, false, 0},
        {"material 0 under hole material 0", plain, 0, 3, 5, true, 5},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        ShapeDesc field = FlatField(c.samples);
        ASSERT_NE(field.heightField, nullptr);
        field.holeMaterial = c.holeMaterial;
        Shape* ground = Static(field)->GetShape(0);
        RaycastHit hit;
        EXPECT_EQ(ground->Raycast(Vector3f(c.x, 5, c.z), Vector3f(0, -1, 0), 10, hit), c.solid) << c.what;
        if (c.solid) {
            EXPECT_EQ(hit.faceIndex, c.face) << c.what;
        }
        Actor* ball = Dynamic(Sphere(0.25f), Vector3f(c.x, 1, c.z));
        Step(100);
        const float y = ball->GetGlobalPose().position.y;
        if (c.solid)
            EXPECT_NEAR(y, 0.25f, 0.02f) << c.what;
        else
            EXPECT_LT(y, -5.0f) << c.what;
    }
}

}}  // namespace ::ORVEX_FILE_ID
