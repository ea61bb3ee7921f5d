#include <cmath>
#include <vector>

#include "Platform/PhysicsKit/Cloth.h"
#include "Platform/PhysicsKit/Cooking.h"
#include "Tests/Platform/PhysicsKit/ByteStream.h"
#include "Tests/Platform/PhysicsKit/PhysicsKitTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

using namespace PhysicsKit;

namespace { namespace ORVEX_FILE_ID {

constexpr int kSide = 5;  // particles per side of a 2 m square

class ClothTest : public OrvexTest::PhysicsKitTest {
protected:
    void SetUp() override {
        PhysicsKitTest::SetUp();
        mesh = Grid(true);
        ASSERT_NE(mesh, nullptr);
        positions.resize(64);
        normals.resize(64);
        indices.resize(256);
        parents.resize(64);
    }
    // The square's grid of particles; without the corner triangle, particle 0 is in no triangle.
    ClothMesh* Grid(bool cornerTriangle) {
        std::vector<Vector3f> points;
        std::vector<uint32_t> triangles;
        for (int z = 0; z < kSide; ++z)
            for (int x = 0; x < kSide; ++x) points.emplace_back(-1.0f + 0.5f * x, 0.0f, -1.0f + 0.5f * z);
        for (int z = 0; z + 1 < kSide; ++z) {
            for (int x = 0; x + 1 < kSide; ++x) {
                uint32_t i = (uint32_t)(z * kSide + x);
                if (i != 0 || cornerTriangle) triangles.insert(triangles.end(), {i, i + kSide, i + 1});
                triangles.insert(triangles.end(), {i + 1, i + kSide, i + kSide + 1});
            }
        }
        OrvexTest::ByteStream stream;
        EXPECT_TRUE(CookClothMesh({points.data(), (uint32_t)points.size(), triangles.data(), (uint32_t)triangles.size() / 3}, stream));
        return sdk->CreateClothMesh(stream);
    }
    ClothDesc Desc(const Vector3f& at) {
        ClothDesc desc;
        desc.clothMesh = mesh;
        desc.globalPose.position = at;
        desc.flags = kClothGravity | kClothBending;
        ClothReceiveBuffers& out = desc.meshData;
        out.positions = positions.data();
        out.normals = normals.data();
        out.maxVertices = (uint32_t)positions.size();
        out.vertexCount = &vertexCount;
        out.indices = indices.data();
        out.maxIndices = (uint32_t)indices.size();
        out.indexCount = &indexCount;
        out.parentIndices = parents.data();
        out.maxParentIndices = (uint32_t)parents.size();
        out.parentIndexCount = &parentCount;
        return desc;
    }
    ClothMesh* mesh = nullptr;
    std::vector<Vector3f> positions, normals;
    std::vector<uint16_t> indices, parents;
    uint32_t vertexCount = 0, indexCount = 0, parentCount = 0;
};

TEST_F(ClothTest, ClothHangsFromItsAttachmentAndWritesTheReceiveBuffers) {
    Cloth* cloth = scene->CreateCloth(Desc(Vector3f(0, 5, 0)));
    ASSERT_NE(cloth, nullptr);
    EXPECT_EQ(vertexCount, 25u);
    EXPECT_EQ(indexCount, 96u);
    // A static bar along the z = -1 edge holds the first row.
    Actor* bar = Static(Box(Vector3f(1.5f, 0.1f, 0.1f)), Vector3f(0, 5, -1));
    cloth->AttachToShape(*bar->GetShape(0), 0);
    float lowest = 5.0f;
    for (int i = 0; i < 60; ++i) {
        Step(1);
        lowest = std::min(lowest, positions[kSide * kSide - 3].y);
    }
    EXPECT_NEAR(positions[2].y, 5.0f, 1e-3f);  // held
    EXPECT_LT(lowest, 3.5f);                    // the free edge swings down
    EXPECT_EQ(vertexCount, 25u);
    EXPECT_EQ(parentCount, 25u);
    EXPECT_EQ(parents[7], 7);
    // Releasing the bar lets the whole cloth fall.
    scene->ReleaseActor(*bar);
    Step(10);
    EXPECT_LT(positions[2].y, 5.0f);
}

TEST_F(ClothTest, GravityFlagExternalAccelerationAndSleep) {
    ClothDesc desc = Desc(Vector3f(0, 5, 0));
    desc.flags = kClothBending;  // no gravity
    Cloth* cloth = scene->CreateCloth(desc);
    ASSERT_NE(cloth, nullptr);
    Step(20);
    EXPECT_NEAR(positions[12].y, 5.0f, 1e-3f);
    cloth->SetExternalAcceleration(Vector3f(0, 5, 0));
    Step(20);
    EXPECT_GT(positions[12].y, 5.2f);
    cloth->PutToSleep();
    float held = positions[12].y;
    Step(10);
    EXPECT_TRUE(cloth->IsSleeping());
    EXPECT_FLOAT_EQ(cloth->GetPosition(12).y, held);
    cloth->WakeUp();
    Step(5);
    EXPECT_GT(cloth->GetPosition(12).y, held);
}

// A skinned cloth's particles keep within their distance of points that move with the mesh.
TEST_F(ClothTest, ConstrainedParticlesStayWithinTheirMaxDistanceOfTheirConstrainPositions) {
    Cloth* cloth = scene->CreateCloth(Desc(Vector3f(0, 5, 0)));
    ASSERT_NE(cloth, nullptr);
    std::vector<Vector3f> anchors(25);
    for (uint32_t i = 0; i < 25; ++i) anchors[i] = cloth->GetPosition(i) + Vector3f(0, 1, 0);
    std::vector<ClothConstrainCoefficients> coefficients(25);
    for (uint32_t i = 0; i < 25; ++i) coefficients[i].maxDistance = i == 12 ? 0.0f : 0.3f;
    cloth->SetPositions(anchors.data(), 25, sizeof(Vector3f));
    EXPECT_FLOAT_EQ(positions[3].y, 6.0f);  // moved and written out at once
    cloth->SetConstrainPositions(anchors.data(), 25, sizeof(Vector3f));
    cloth->SetConstrainCoefficients(coefficients.data(), 25, sizeof(ClothConstrainCoefficients));
    Step(40);
    for (uint32_t i = 0; i < 25; ++i) {
        const float distance = Magnitude(positions[i] - anchors[i]);
        EXPECT_LE(distance, coefficients[i].maxDistance + 1e-4f) << i;
    }
    EXPECT_LT(positions[0].y, 5.9f);  // the free ones hang down as far as allowed
    EXPECT_NEAR(positions[12].y, 6.0f, 1e-5f);  // distance 0 pins
}

TEST_F(ClothTest, PressureOnAnOpenSheetLeavesItFinite) {
    ClothDesc desc = Desc(Vector3f(0, 5, 0));
    desc.flags |= kClothPressure;
    desc.pressure = 2.0f;
    ASSERT_NE(scene->CreateCloth(desc), nullptr);
    Step(20);
    for (uint32_t i = 0; i < vertexCount; ++i) EXPECT_TRUE(std::isfinite(positions[i].y)) << i;
    EXPECT_LT(positions[12].y, 5.0f);  // an open sheet just falls
}

// A point of the mesh that no triangle uses took no share of the cloth's mass, and after one step its
// place was no number: it stays where it is, and the cloth falls.
TEST_F(ClothTest, AParticleNoTriangleHoldsStaysPut) {
    ClothDesc desc = Desc(Vector3f(0, 5, 0));
    desc.clothMesh = Grid(false);
    ASSERT_NE(desc.clothMesh, nullptr);
    ASSERT_NE(scene->CreateCloth(desc), nullptr);
    Step(20);
    ASSERT_EQ(vertexCount, 25u);
    for (uint32_t i = 0; i < vertexCount; ++i) EXPECT_TRUE(IsFinite(positions[i])) << i;
    EXPECT_NEAR(Magnitude(positions[0] - Vector3f(-1, 5, -1)), 0.0f, 1e-5f);
    EXPECT_LT(positions[12].y, 5.0f);
}

// A cloth that collides with other cloths is made in pieces too: building the faces' tree never
// ended for a mesh of two parts, nor for a torn piece's rebuild.
TEST_F(ClothTest, AClothInTwoPiecesCollidingWithClothsIsMade) {
    const Vector3f points[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {3, 0, 0}, {4, 0, 0}, {3, 0, 1}, {4, 0, 1}};
    const uint32_t triangles[] = {0, 2, 1, 1, 2, 3, 4, 6, 5, 5, 6, 7};
    OrvexTest::ByteStream stream;
    ASSERT_TRUE(CookClothMesh({points, 8, triangles, 4}, stream));
    ClothDesc desc = Desc(Vector3f(0, 2, 0));
    desc.clothMesh = sdk->CreateClothMesh(stream);
    ASSERT_NE(desc.clothMesh, nullptr);
    desc.flags |= kClothSelfCollision;
    Ground();
    ASSERT_NE(scene->CreateCloth(desc), nullptr);
    Step(60);
    ASSERT_EQ(vertexCount, 8u);
    for (uint32_t i = 0; i < vertexCount; ++i) {
        EXPECT_TRUE(IsFinite(positions[i])) << i;
        EXPECT_LT(positions[i].y, 0.5f) << i;  // both pieces fell onto the ground
    }
}

TEST_F(ClothTest, ClothLandsOnTheGround) {
    Ground();
    ASSERT_NE(scene->CreateCloth(Desc(Vector3f(0, 1, 0))), nullptr);
    Step(100);
    for (uint32_t i = 0; i < vertexCount; ++i) {
        EXPECT_GT(positions[i].y, -0.05f) << i;
        EXPECT_LT(positions[i].y, 0.2f) << i;
    }
}

TEST_F(ClothTest, StretchedTearableClothSplitsParticlesAndReportsTheirParents) {
    ClothDesc desc = Desc(Vector3f(0, 5, 0));
    desc.flags |= kClothTearable;
    desc.tearFactor = 1.3f;
    desc.stretchingStiffness = 0.02f;
    desc.solverIterations = 1;
    // Room for a few torn particles more than the cloth's own.
    constexpr uint32_t kRoom = 29;
    desc.meshData.maxVertices = kRoom;
    Cloth* cloth = scene->CreateCloth(desc);
    Actor* bar = Static(Box(Vector3f(1.5f, 0.1f, 0.1f)), Vector3f(0, 5, -1));
    cloth->AttachToShape(*bar->GetShape(0), 0);
    cloth->SetExternalAcceleration(Vector3f(0, -2000, 0));
    Step(10);
    ASSERT_GT(vertexCount, 25u);
    EXPECT_LE(vertexCount, kRoom);
    EXPECT_EQ(parentCount, vertexCount);
    for (uint32_t i = 0; i < 25; ++i) EXPECT_EQ(parents[i], i);
    for (uint32_t i = 25; i < vertexCount; ++i) EXPECT_LT(parents[i], i) << i;  // torn from an older particle
    // Tearing stops when the receive buffers are full.
    Step(40);
    EXPECT_EQ(vertexCount, kRoom);
    EXPECT_EQ(indexCount, 96u);
    for (uint32_t i = 0; i < indexCount; ++i) EXPECT_LT(indices[i], vertexCount);
}

// Every change that rebuilds the cloth (bending, flags, a wake after sleep, a tear) keeps the
// cooked lengths: a cloth rebuilt while drawn out to half as long again shrinks back once let go.
TEST_F(ClothTest, AClothRebuiltWhileStretchedKeepsItsCookedLengths) {
    ClothDesc desc = Desc(Vector3f(0, 5, 0));
    desc.flags = kClothDamping;
    Cloth* cloth = scene->CreateCloth(desc);
    ASSERT_NE(cloth, nullptr);
    Actor* bar = Static(Box(Vector3f(1.5f, 0.1f, 0.1f)), Vector3f(0, 5, -1));
    cloth->AttachToShape(*bar->GetShape(0), 0);
    // Held for a step where drawn out, then let go.
    std::vector<Vector3f> drawnOut(positions.begin(), positions.begin() + kSide * kSide);
    for (Vector3f& p : drawnOut) p.z = -1.0f + (p.z + 1.0f) * 1.5f;
    std::vector<ClothConstrainCoefficients> held(drawnOut.size());
    for (ClothConstrainCoefficients& c : held) c.maxDistance = 0.0f;
    cloth->SetConstrainPositions(drawnOut.data(), uint32_t(drawnOut.size()), sizeof(Vector3f));
    cloth->SetConstrainCoefficients(held.data(), uint32_t(held.size()), sizeof(ClothConstrainCoefficients));
    Step(1);
    cloth->SetConstrainCoefficients(nullptr, 0, sizeof(ClothConstrainCoefficients));
    auto length = [&] { return Magnitude(positions[kSide * kSide - 3] - positions[2]); };
    ASSERT_NEAR(length(), 3.0f, 1e-3f);
    cloth->SetBendingStiffness(0.5f);
    cloth->PutToSleep();
    cloth->WakeUp(0.4f);
    cloth->SetFlags(cloth->GetFlags() | kClothBending);
    Step(100);
    EXPECT_NEAR(length(), 2.0f, 0.05f);
}

TEST_F(ClothTest, TearableAttachmentLetsGoPastItsTearFactor) {
    struct Case {
        uint32_t attachmentFlags;
        float attachmentTearFactor;
        bool holds;
    };
    const Case cases[] = {
        {kAttachmentTearable, 100.0f, true},
        {kAttachmentTearable, 1.3f, false},
        {0, 1.3f, true},  // an attachment that is not tearable never lets go
    };
    for (const Case& c : cases) {
        ClothDesc desc = Desc(Vector3f(0, 5, 0));
        desc.attachmentTearFactor = c.attachmentTearFactor;
        desc.stretchingStiffness = 0.02f;
        desc.solverIterations = 1;
        desc.externalAcceleration = Vector3f(0, -2000, 0);
        Cloth* cloth = scene->CreateCloth(desc);
        ASSERT_NE(cloth, nullptr);
        Actor* bar = Static(Box(Vector3f(1.5f, 0.1f, 0.1f)), Vector3f(0, 5, -1));
        cloth->AttachToShape(*bar->GetShape(0), c.attachmentFlags);
        Step(30);
        if (c.holds)
            EXPECT_NEAR(positions[2].y, 5.0f, 1e-3f) << c.attachmentTearFactor;
        else
            EXPECT_LT(positions[2].y, 4.0f) << c.attachmentTearFactor;
        scene->ReleaseCloth(*cloth);
        scene->ReleaseActor(*bar);
    }
}

// A body holds and carries the particles attached to it where the cloth does not pull it: one way,
// kinematic, or two way with no response.
TEST_F(ClothTest, ABodyCarriesTheParticlesAttachedToItWhereTheClothDoesNotPullIt) {
    struct Case {
        const char* name;
        bool kinematic;
        uint32_t attachmentFlags;
        float response;
    };
    const Case cases[] = {
        {"one way", false, 0, 0.2f},
        {"one way, kinematic", true, 0, 0.2f},
        {"two way, kinematic", true, kAttachmentTwoWay, 0.2f},
        {"two way, no response", false, kAttachmentTwoWay, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClothDesc desc = Desc(Vector3f(0, 5, 0));
        desc.attachmentResponseCoefficient = c.response;
        Cloth* cloth = scene->CreateCloth(desc);
        ASSERT_NE(cloth, nullptr);
        Actor* holder = Dynamic(Box(Vector3f(1.5f, 0.1f, 0.1f)), Vector3f(0, 5, -1), 1.0f,
                                kBodyDisableGravity | (c.kinematic ? uint32_t(kBodyKinematic) : 0u));
        cloth->AttachToShape(*holder->GetShape(0), c.attachmentFlags);
        Step(30);
        EXPECT_NEAR(positions[2].y, 5.0f, 1e-3f);
        EXPECT_NEAR(holder->GetGlobalPose().position.y, 5.0f, 1e-3f);
        const Vector3f offset = positions[2] - holder->GetGlobalPose().position;
        // Carried along: half a metre across in the next 30 steps.
        if (c.kinematic)
            for (int i = 1; i <= 30; ++i) {
                holder->MoveGlobalPose(Pose{Vector3f(0.5f * float(i) / 30.0f, 5, -1), Quaternionf(0, 0, 0, 1)});
                Step(1);
            }
        else {
            holder->SetLinearVelocity(Vector3f(0.5f / (30 * 0.02f), 0, 0));
            Step(30);
        }
        EXPECT_NEAR(holder->GetGlobalPose().position.x, 0.5f, 0.02f);
        const Vector3f moved = positions[2] - holder->GetGlobalPose().position;
        EXPECT_NEAR(moved.x, offset.x, 0.02f);
        EXPECT_NEAR(moved.y, offset.y, 0.02f);
        EXPECT_NEAR(moved.z, offset.z, 0.02f);
        scene->ReleaseCloth(*cloth);
        scene->ReleaseActor(*holder);
    }
}

TEST_F(ClothTest, AttachmentResponseSetsHowMuchOfTheClothsPullATwoWayAttachmentPasses) {
    float drops[2];
    const float response[2] = {0.0f, 1.0f};
    for (int i = 0; i < 2; ++i) {
        ClothDesc desc = Desc(Vector3f(0, 5, 0));
        desc.attachmentResponseCoefficient = response[i];
        Cloth* cloth = scene->CreateCloth(desc);
        ASSERT_NE(cloth, nullptr);
        // A weightless body holds the first row; only the cloth pulls on it.
        Actor* holder = Dynamic(Box(Vector3f(1.5f, 0.1f, 0.1f)), Vector3f(0, 5, -1), 1.0f, kBodyDisableGravity);
        cloth->AttachToShape(*holder->GetShape(0), kAttachmentTwoWay);
        Step(30);
        drops[i] = 5.0f - holder->GetGlobalPose().position.y;
        scene->ReleaseCloth(*cloth);
        scene->ReleaseActor(*holder);
    }
    EXPECT_LT(std::fabs(drops[0]), 0.01f);
    EXPECT_GT(drops[1], 0.2f);
}

TEST_F(ClothTest, CollisionResponseSetsHowMuchOfItsContactImpulseTheClothPassesToABody) {
    struct Case {
        bool twoWay;
        float coefficient;
    };
    const Case cases[] = {{false, 1.0f}, {true, 0.05f}, {true, 1.0f}};
    float moved[3];
    for (int i = 0; i < 3; ++i) {
        // A weightless box under the middle of the falling 4 kg cloth; only the cloth pushes it.
        Actor* box = Dynamic(Box(Vector3f(0.5f, 0.5f, 0.5f)), Vector3f(), 1.0f, kBodyDisableGravity);
        ClothDesc desc = Desc(Vector3f(0, 1.5f, 0));
        if (cases[i].twoWay) desc.flags |= kClothTwoWayCollision;
        desc.collisionResponseCoefficient = cases[i].coefficient;
        Cloth* cloth = scene->CreateCloth(desc);
        ASSERT_NE(cloth, nullptr);
        float lowestMiddle = 2.0f;
        for (int step = 0; step < 40; ++step) {
            box->WakeUp();  // a body at rest would fall asleep before the cloth arrives
            Step(1);
            lowestMiddle = std::min(lowestMiddle, positions[kSide * kSide / 2].y - box->GetGlobalPose().position.y);
        }
        moved[i] = Magnitude(box->GetGlobalPose().position);
        // The cloth never sinks into the box, whatever share the box takes; on a box that takes
        // none it comes to rest on the top.
        EXPECT_GT(lowestMiddle, 0.4f) << i;
        if (!cases[i].twoWay) {
            EXPECT_LT(positions[kSide * kSide / 2].y - box->GetGlobalPose().position.y, 0.6f);
        }
        scene->ReleaseCloth(*cloth);
        scene->ReleaseActor(*box);
    }
    EXPECT_EQ(moved[0], 0.0f);
    EXPECT_GT(moved[1], 0.0f);
    EXPECT_LT(moved[1] * 4.0f, moved[2]);
}

TEST_F(ClothTest, PinnedParticlesAgainstABodyThatTakesNoShareStayPutAndLeaveItAlone) {
    Cloth* cloth = scene->CreateCloth(Desc(Vector3f(0, 5, 0)));
    ASSERT_NE(cloth, nullptr);
    // A small static pin holds the corner particle; a weightless box touches it from below:
    // neither side of that contact can move.
    Actor* pin = Static(Sphere(0.005f), Vector3f(-1, 5, -1));
    cloth->AttachToShape(*pin->GetShape(0), 0);
    Actor* box = Dynamic(Box(Vector3f(0.3f, 0.3f, 0.3f)), Vector3f(-1.2f, 4.695f, -1.2f), 1.0f, kBodyDisableGravity);
    for (int step = 0; step < 20; ++step) {
        box->WakeUp();
        Step(1);
    }
    for (uint32_t i = 0; i < vertexCount; ++i) EXPECT_TRUE(std::isfinite(positions[i].y)) << i;
    EXPECT_NEAR(positions[0].y, 5.0f, 1e-3f);
    Vector3f at = box->GetGlobalPose().position;
    EXPECT_NEAR(at.y, 4.695f, 1e-3f);
    EXPECT_NEAR(at.z, -1.2f, 1e-3f);
}

TEST_F(ClothTest, InvalidClothDescriptorsAreRefused) {
    ClothDesc noMesh = Desc(Vector3f());
    noMesh.clothMesh = nullptr;
    ClothDesc badDensity = Desc(Vector3f());
    badDensity.density = 0.0f;
    ClothDesc badStiffness = Desc(Vector3f());
    badStiffness.bendingStiffness = 2.0f;
    ClothDesc badTear = Desc(Vector3f());
    badTear.flags |= kClothTearable;
    badTear.tearFactor = 0.5f;
    ClothDesc badResponse = Desc(Vector3f());
    badResponse.collisionResponseCoefficient = -0.5f;
    OrvexTest::LogCapture log;
    for (const ClothDesc* desc : {&noMesh, &badDensity, &badStiffness, &badTear, &badResponse})
        EXPECT_EQ(scene->CreateCloth(*desc), nullptr);
    EXPECT_EQ(scene->GetClothCount(), 0u);
    EXPECT_EQ(log.Get().size(), 5u);
}

}}  // namespace ::ORVEX_FILE_ID
