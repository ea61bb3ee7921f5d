// Interactive cloth: hanging from a collider, tearing (new vertices inherit their parents'
// attributes, pressure goes off for good), the weld map and its render vertices, the pause count of
// a cloth loaded disabled, the parameter setters and the random acceleration.
#include <gtest/gtest.h>

#include "Runtime/Core/Memory/CallbackArray.h"

#include <algorithm>
#include <cmath>

#include "Platform/PhysicsKit/Cloth.h"
#include "Platform/PhysicsKit/Cooking.h"
#include "Platform/PhysicsKit/KitAllocator.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/CharacterController.h"
#include "Runtime/Physics/InteractiveCloth.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/SphereCollider.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Physics/ClothTestSupport.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

int CountLogged(const LogCapture& log, const std::string& text) {
    return int(std::count_if(log.Get().begin(), log.Get().end(), [&](const LoggedMessage& m) { return m.message == text; }));
}

class InteractiveClothTest : public ClothTest {
protected:
    // A static bar along the cloth's z = -1 edge at the height given.
    BoxCollider& MakeBar(float height) {
        GameObject& bar = MakeObject("Bar", Vector3f(0, height, -1), "BoxCollider");
        auto& box = *static_cast<BoxCollider*>(bar.QueryComponentDerived(kClassBoxCollider));
        box.SetSize(Vector3f(2.5f, 0.2f, 0.2f));
        return box;
    }
    InteractiveCloth& MakeHangingCloth(Mesh& mesh, float tearFactor) {
        BoxCollider& bar = MakeBar(5.0f);
        InteractiveCloth& cloth = MakeCloth(mesh, Vector3f(0, 5, 0), tearFactor);
        cloth.GetAttachedColliders().push_back(ClothAttachment{&bar, false, false});
        cloth.CreateCloth();
        return cloth;
    }
    // Pulls the hanging cloth, made soft, down hard until it tears, at most `steps` fixed steps.
    bool PullUntilTorn(InteractiveCloth& cloth, int steps) {
        cloth.SetStretchingStiffness(0.02f);
        cloth.SetExternalAcceleration(Vector3f(0, -2000, 0));
        for (int i = 0; i < steps && !cloth.IsTorn(); ++i) Step();
        cloth.SyncTornVertices();
        return cloth.IsTorn();
    }
};

TEST_F(InteractiveClothTest, ClothHangsFromTheBoxColliderItIsAttachedTo) {
    InteractiveCloth& cloth = MakeHangingCloth(MakeGrid({}), 0.0f);
    ASSERT_NE(cloth.GetKitCloth(), nullptr);
    float lowest = 5.0f;
    for (int i = 0; i < 60; ++i) {
        Step();
        lowest = std::min(lowest, cloth.GetRenderPositions()[22].y);
    }
    EXPECT_NEAR(cloth.GetRenderPositions()[2].y, 5.0f, 1e-3f);  // held by the bar
    EXPECT_LT(lowest, 3.6f);                                      // the free edge swings down
    // Without tearing the buffers hold the mesh only.
    EXPECT_EQ(cloth.GetKitCloth()->GetDesc().meshData.maxVertices, 25u);
    EXPECT_EQ(cloth.GetKitCloth()->GetFlags() & PhysicsKit::kClothTearable, 0u);
    EXPECT_FALSE(cloth.HasWeldMap());
}

TEST_F(InteractiveClothTest, TearingAddsVerticesThatInheritTheirParentsAttributesAndEndsPressureForGood) {
    InteractiveCloth& cloth = MakeHangingCloth(MakeGrid({}), 0.1f);
    cloth.SetPressure(1.0f);
    PhysicsKit::Cloth* kit = cloth.GetKitCloth();
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(kit->GetDesc().meshData.maxVertices, 50u);
    EXPECT_NE(kit->GetFlags() & PhysicsKit::kClothTearable, 0u);
    EXPECT_NE(kit->GetFlags() & PhysicsKit::kClothPressure, 0u);

    ASSERT_TRUE(PullUntilTorn(cloth, 200));
    const uint32_t count = cloth.GetRenderVertexCount();
    ASSERT_GT(count, 25u);
    const uint16_t* parents = kit->GetDesc().meshData.parentIndices;
    for (uint32_t v = 25; v < count; ++v) {
        const uint16_t parent = parents[v];
        ASSERT_LT(parent, v);
        EXPECT_EQ(cloth.GetUv(0)[v].x, cloth.GetUv(0)[parent].x) << v;
        EXPECT_EQ(cloth.GetUv(0)[v].y, cloth.GetUv(0)[parent].y) << v;
    }
    EXPECT_EQ(kit->GetFlags() & PhysicsKit::kClothPressure, 0u);
    cloth.SetPressure(2.0f);
    EXPECT_EQ(kit->GetFlags() & PhysicsKit::kClothPressure, 0u);
}

// Seam copies of the top row with other texture coordinates keep the weld map: the render mesh
// has the mesh's 30 vertices over 25 simulated ones, and torn vertex k draws as render vertex
// 30 + k from simulated vertex 25 + k.
TEST_F(InteractiveClothTest, WithAWeldMapTornVerticesFollowTheIndexRuleWithinBothBuffers) {
    Mesh& grid = MakeGrid({});
    std::vector<Vector3f> positions(30);
    std::vector<Vector2f> uvs(30);
    grid.GetVertices(positions.data());
    grid.GetUv(0, uvs.data());
    for (int i = 0; i < 5; ++i) {
        positions[size_t(25 + i)] = positions[size_t(20 + i)];
        uvs[size_t(25 + i)] = Vector2f(0.5f, 0.5f);
    }
    std::vector<uint16_t> triangles(grid.GetSubMesh(0).indexCount);
    std::copy_n(grid.GetSubMeshIndexPointer(0), triangles.size(), triangles.begin());
    InteractiveCloth& cloth = MakeHangingCloth(MakeMesh(positions, uvs, triangles), 0.1f);
    ASSERT_TRUE(cloth.HasWeldMap());
    EXPECT_EQ(cloth.GetRenderVertexCount(), 30u);
    EXPECT_EQ(cloth.GetKnownVertexCount(), 25u);

    ASSERT_TRUE(PullUntilTorn(cloth, 200));
    const uint32_t torn = cloth.GetKnownVertexCount() - 25;
    ASSERT_GT(torn, 0u);
    EXPECT_EQ(cloth.GetRenderVertexCount(), 30 + torn);
    for (uint32_t k = 0; k < torn; ++k) {
        const Vector3f simulated = cloth.GetKitCloth()->GetPosition(25 + k);
        const Vector3f& drawn = cloth.GetRenderPositions()[30 + k];
        EXPECT_EQ(drawn.x, simulated.x);
        EXPECT_EQ(drawn.y, simulated.y);
        EXPECT_EQ(drawn.z, simulated.z);
    }
    for (uint32_t i = 0; i < cloth.GetRenderIndexCount(); ++i) ASSERT_LT(cloth.GetRenderIndices()[i], cloth.GetRenderVertexCount());
    // The cut shows: every drawn corner is where its simulated corner is, torn ones included.
    const uint16_t* simulatedCorners = cloth.GetKitCloth()->GetDesc().meshData.indices;
    uint32_t tornCorners = 0;
    for (uint32_t i = 0; i < cloth.GetRenderIndexCount(); ++i) {
        const uint16_t corner = cloth.GetRenderIndices()[i];
        tornCorners += corner >= 30 ? 1 : 0;
        const Vector3f simulated = cloth.GetKitCloth()->GetPosition(simulatedCorners[i]);
        const Vector3f& drawn = cloth.GetRenderPositions()[corner];
        EXPECT_EQ(drawn.x, simulated.x) << i;
        EXPECT_EQ(drawn.y, simulated.y) << i;
        EXPECT_EQ(drawn.z, simulated.z) << i;
    }
    EXPECT_GT(tornCorners, 0u);
}

TEST_F(InteractiveClothTest, DuplicatesThatMatchTheirWeldedVertexRenderFromTheSimulatedBuffers) {
    // Two quads sharing an edge through copies, at the end, of its two vertices.
    const std::vector<Vector3f> positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}, {1, 0, 0}, {1, 1, 0}};
    const std::vector<uint16_t> triangles = {0, 1, 2, 0, 2, 3, 6, 4, 5, 6, 5, 7};
    std::vector<Vector2f> same = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0}, {2, 1}, {1, 0}, {1, 1}};
    std::vector<Vector2f> differ = same;
    differ[6] = Vector2f(0, 0);
    for (const bool seam : {false, true}) {
        SCOPED_TRACE(seam);
        InteractiveCloth& cloth = MakeCloth(MakeMesh(positions, seam ? differ : same, triangles), Vector3f());
        ASSERT_NE(cloth.GetKitCloth(), nullptr);
        EXPECT_EQ(cloth.HasWeldMap(), seam);
        EXPECT_EQ(cloth.GetKnownVertexCount(), 6u);
        EXPECT_EQ(cloth.GetRenderVertexCount(), seam ? 8u : 6u);
    }
}

TEST_F(InteractiveClothTest, AFreeClothKeepsTheMainSceneFromTheEmptySceneReset) {
    InteractiveCloth& cloth = MakeCloth(MakeGrid({}), Vector3f(0, 5, 0));
    PhysicsKit::Scene* main = GetMainScene();
    ASSERT_EQ(&cloth.GetKitCloth()->GetScene(), main);
    physics->RecreateSceneIfEmpty();
    EXPECT_EQ(GetMainScene(), main);
    ASSERT_NE(cloth.GetKitCloth(), nullptr);
    Step(10);
    EXPECT_LT(cloth.GetRenderPositions()[12].y, 4.9f);
}

TEST_F(InteractiveClothTest, AClothLoadedDisabledResumesWhenEnabled) {
    Mesh& mesh = MakeGrid({});
    InteractiveCloth& cloth = MakeCloth(mesh, Vector3f(0, 5, 0));
    // Its stored form with the behaviour switched off, read back as a load reads it.
    cloth.SetEnabled(false);
    const dynamic_array<uint8_t> disabled = SerializeTest::WriteToBytes(cloth);
    cloth.SetEnabled(true);
    cloth.ReleaseCloth();
    ASSERT_EQ(cloth.GetPauseCount(), 0);
    SerializeTest::ReadFromBytes(cloth, disabled);
    cloth.FinishLoad(kAwakeFromRead);
    ASSERT_NE(cloth.GetKitCloth(), nullptr);
    EXPECT_TRUE(cloth.IsPaused());
    EXPECT_EQ(cloth.GetPauseCount(), 1);

    cloth.SetEnabled(true);
    EXPECT_EQ(cloth.GetPauseCount(), 0);
    EXPECT_FALSE(cloth.IsPaused());
    EXPECT_FALSE(cloth.GetKitCloth()->IsSleeping());
    Step(10);
    EXPECT_LT(cloth.GetRenderPositions()[12].y, 4.9f);  // it falls again
}

// A setter that builds the kit cloth anew (density, tearing switched on or off) while the cloth is
// switched off or out of view keeps the new cloth paused: it hangs where it was until resumed.
TEST_F(InteractiveClothTest, AClothRebuiltWhilePausedStaysPausedUntilResumed) {
    struct Case {
        const char* name;
        void (InteractiveCloth::*set)(float);
        float value;
    };
    const Case cases[] = {{"density", &InteractiveCloth::SetDensity, 2.0f},
                          {"tear factor", &InteractiveCloth::SetTearFactor, 0.5f}};
    for (const Case& c : cases) {
        InteractiveCloth& cloth = MakeCloth(MakeGrid({}), Vector3f(0, 5, 0));
        cloth.SetEnabled(false);
        (cloth.*c.set)(c.value);
        ASSERT_NE(cloth.GetKitCloth(), nullptr) << c.name;
        EXPECT_TRUE(cloth.IsPaused()) << c.name;
        EXPECT_TRUE(cloth.GetKitCloth()->IsSleeping()) << c.name;
        Step(10);
        EXPECT_NEAR(cloth.GetRenderPositions()[12].y, 5.0f, 1e-4f) << c.name;

        cloth.SetEnabled(true);
        EXPECT_EQ(cloth.GetPauseCount(), 0) << c.name;
        EXPECT_FALSE(cloth.GetKitCloth()->IsSleeping()) << c.name;
        Step(10);
        EXPECT_LT(cloth.GetRenderPositions()[12].y, 4.9f) << c.name;  // it falls once resumed
    }
}

// A damaged file can hold a cloth whose game object entry names an object of another class: its
// load builds no cloth, where it placed one in the world space of an object it has not.
TEST_F(InteractiveClothTest, AClothReadWithoutAGameObjectBuildsNoCloth) {
    auto* cloth = static_cast<InteractiveCloth*>(Object::Produce(kClassInteractiveCloth, 0, kMemBaseObject, kCreateDefault));
    cloth->Reset();
    cloth->SetMesh(&MakeGrid({}));
    cloth->FinishLoad(kAwakeFromRead);
    EXPECT_EQ(cloth->GetKitCloth(), nullptr);
    Step();
    Object::DestroySingleObject(cloth);
}

TEST_F(InteractiveClothTest, SettersClampWithTheirMessagesAndRecreateOnlyWhenTheKitNeedsIt) {
    InteractiveCloth& cloth = MakeCloth(MakeGrid({}), Vector3f());
    struct Case {
        void (Cloth::*set)(float);
        float (Cloth::*get)() const;
        float value, stored;
        const char* message;
    };
    const Case cases[] = {
        {&Cloth::SetBendingStiffness, &Cloth::GetBendingStiffness, -1.0f, 0.0f, "value must be greater than or equal to 0"},
        {&Cloth::SetBendingStiffness, &Cloth::GetBendingStiffness, 2.0f, 1.0f, "value must be smaller than or equal to 1"},
        {&Cloth::SetStretchingStiffness, &Cloth::GetStretchingStiffness, 0.0f, 0.0f, "value must be greater than 0"},
        {&Cloth::SetDamping, &Cloth::GetDamping, 1.5f, 1.0f, "value must be smaller than or equal to 1"},
        {&Cloth::SetThickness, &Cloth::GetThickness, -0.5f, 0.0f, "value must be greater than 0"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        (cloth.*c.set)(c.value);
        EXPECT_EQ((cloth.*c.get)(), c.stored) << c.message;
        EXPECT_EQ(CountLogged(log, c.message), 1) << c.message;
    }
    cloth.SetStretchingStiffness(1.0f);
    cloth.SetThickness(0.2f);

    PhysicsKit::Cloth* kit = cloth.GetKitCloth();
    cloth.SetBendingStiffness(0.0f);
    EXPECT_EQ(kit->GetFlags() & PhysicsKit::kClothBending, 0u);
    cloth.SetBendingStiffness(0.5f);
    EXPECT_NE(kit->GetFlags() & PhysicsKit::kClothBending, 0u);
    EXPECT_EQ(kit->GetDesc().bendingStiffness, 0.5f);

    cloth.SetDensity(1.0f);  // what the kit already has
    EXPECT_EQ(cloth.GetKitCloth(), kit);
    cloth.SetDensity(2.0f);
    ASSERT_NE(cloth.GetKitCloth(), nullptr);
    EXPECT_EQ(cloth.GetKitCloth()->GetDensity(), 2.0f);

    cloth.SetTearFactor(0.5f);  // switches tearing on: built anew, tearable
    ASSERT_NE(cloth.GetKitCloth(), nullptr);
    EXPECT_NE(cloth.GetKitCloth()->GetFlags() & PhysicsKit::kClothTearable, 0u);
    EXPECT_EQ(cloth.GetKitCloth()->GetDesc().tearFactor, 1.5f);
    kit = cloth.GetKitCloth();
    cloth.SetTearFactor(1.0f);  // stays tearable: only the factor moves
    EXPECT_EQ(cloth.GetKitCloth(), kit);
    EXPECT_EQ(kit->GetDesc().tearFactor, 2.0f);
}

// A value that is no number passes no comparison: it is clamped as one below the minimum, so that
// the field never holds it and the kit keeps its cloth.
TEST_F(InteractiveClothTest, ParametersThatAreNoNumberAreClampedToTheirMinimumAndTheClothStays) {
    InteractiveCloth& cloth = MakeCloth(MakeGrid({}), Vector3f());
    PhysicsKit::Cloth* kit = cloth.GetKitCloth();
    ASSERT_NE(kit, nullptr);
    struct Case {
        void (InteractiveCloth::*set)(float);
        float (InteractiveCloth::*get)() const;
        const char* message;
    };
    const Case cases[] = {
        {&InteractiveCloth::SetBendingStiffness, &InteractiveCloth::GetBendingStiffness, "value must be greater than or equal to 0"},
        {&InteractiveCloth::SetStretchingStiffness, &InteractiveCloth::GetStretchingStiffness, "value must be greater than 0"},
        {&InteractiveCloth::SetDamping, &InteractiveCloth::GetDamping, "value must be greater than or equal to 0"},
        {&InteractiveCloth::SetThickness, &InteractiveCloth::GetThickness, "value must be greater than 0"},
        {&InteractiveCloth::SetFriction, &InteractiveCloth::GetFriction, "value must be greater than or equal to 0"},
        {&InteractiveCloth::SetPressure, &InteractiveCloth::GetPressure, "value must be greater than or equal to 0"},
        {&InteractiveCloth::SetCollisionResponse, &InteractiveCloth::GetCollisionResponse, "value must be greater than or equal to 0"},
        {&InteractiveCloth::SetTearFactor, &InteractiveCloth::GetTearFactor, "value must be greater than or equal to 0"},
        {&InteractiveCloth::SetAttachmentTearFactor, &InteractiveCloth::GetAttachmentTearFactor, "value must be greater than or equal to 0"},
        {&InteractiveCloth::SetAttachmentResponse, &InteractiveCloth::GetAttachmentResponse, "value must be greater than or equal to 0"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        (cloth.*c.set)(std::nanf(""));
        EXPECT_EQ((cloth.*c.get)(), 0.0f) << c.message;
        EXPECT_EQ(CountLogged(log, c.message), 1) << c.message;
    }
    EXPECT_EQ(cloth.GetKitCloth(), kit);
    cloth.SetStretchingStiffness(1.0f);
    cloth.SetThickness(0.2f);
    // Wind that is no number leaves the particles where a number would.
    cloth.SetExternalAcceleration(Vector3f(std::nanf(""), 0, 0));
    Step(3);
    const Vector3f* positions = cloth.GetRenderPositions();
    for (uint32_t i = 0; i < cloth.GetRenderVertexCount(); ++i)
        ASSERT_TRUE(std::isfinite(positions[i].x) && std::isfinite(positions[i].y)) << i;
}

// A thickness far beyond any shape pushed the particles out of a body below by that much: past the
// reach of the kit's distance lookups the step read outside its memory, and at 1e30 the cloth's
// place was no number. The cloth keeps within the number range.
TEST_F(InteractiveClothTest, AClothOfEnormousThicknessStaysWithinTheNumberRange) {
    for (const float thickness : {1e10f, 1e30f}) {
        SCOPED_TRACE(thickness);
        MakeObject("Box", Vector3f(0, 4.5f, 0), "BoxCollider", "Rigidbody");
        InteractiveCloth& cloth = MakeCloth(MakeGrid({}), Vector3f(0, 5, 0));
        cloth.SetThickness(thickness);
        LogCapture log;
        Step(50);
        ASSERT_NE(cloth.GetKitCloth(), nullptr);
        const Vector3f* positions = cloth.GetRenderPositions();
        for (uint32_t i = 0; i < cloth.GetRenderVertexCount(); ++i) {
            ASSERT_TRUE(IsFinite(positions[i])) << i;
            ASSERT_LT(std::fabs(positions[i].y), 1e9f) << i;
        }
        EXPECT_GE(CountLogged(log, "Physics kit: cloth particles moved past the number range; the cloth was stopped where the step began"), 1);
        cloth.GetGameObject().Deactivate();
    }
}

// A cloth met every shape beneath it: it lay on triggers and on the shapes of layers its own layer
// does not collide with. It meets the solid shapes its layer collides with only.
TEST_F(InteractiveClothTest, ClothPassesThroughTriggersAndTheLayersItsLayerIgnores) {
    physics->SetLayerCollisionMask(8, ~(1u << 9));
    physics->SetLayerCollisionMask(9, ~(1u << 8));
    physics->ApplySettings();
    struct Case {
        const char* name;
        int layer;
        bool trigger, holds;
    };
    const Case cases[] = {{"solid", 8, false, true}, {"trigger", 8, true, false}, {"ignored layer", 9, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& floor = MakeObject("Floor", Vector3f(0, 0, 0), "BoxCollider");
        floor.SetLayer(c.layer);
        auto& box = *static_cast<BoxCollider*>(floor.QueryComponentDerived(kClassBoxCollider));
        box.SetSize(Vector3f(3, 0.2f, 3));
        box.SetIsTrigger(c.trigger);
        InteractiveCloth& cloth = MakeCloth(MakeGrid({}), Vector3f(0, 0.5f, 0));
        cloth.GetGameObject().SetLayer(8);
        cloth.CreateCloth();
        Step(50);
        ASSERT_NE(cloth.GetKitCloth(), nullptr);
        const float centre = cloth.GetRenderPositions()[12].y;
        if (c.holds)
            EXPECT_GT(centre, 0.1f);
        else
            EXPECT_LT(centre, -1.0f);
        floor.Deactivate();
        cloth.GetGameObject().Deactivate();
    }
}

TEST_F(InteractiveClothTest, RandomAccelerationSpreadsAroundTheExternalOneOnItsOwnAxes) {
    InteractiveCloth& cloth = MakeCloth(MakeGrid({}), Vector3f());
    cloth.SetExternalAcceleration(Vector3f(0, 2, 3));
    cloth.SetRandomAcceleration(Vector3f(1, 0, 0));
    float low = 1.0f, high = -1.0f;
    for (int i = 0; i < 200; ++i) {
        cloth.FixedUpdate();
        const Vector3f a = cloth.GetKitCloth()->GetExternalAcceleration();
        ASSERT_GT(a.x, -1.0f);
        ASSERT_LE(a.x, 1.0f);
        ASSERT_EQ(a.y, 2.0f);
        ASSERT_EQ(a.z, 3.0f);
        low = std::min(low, a.x);
        high = std::max(high, a.x);
    }
    EXPECT_LT(low, -0.8f);
    EXPECT_GT(high, 0.8f);
    // The shared generator's first value from its start state.
    ResetClothRandom();
    EXPECT_FLOAT_EQ(ClothRandomValue(), float(0xDBFFF5AAu & 0x7FFFFFu) * 1.192093e-07f);
    // A level load reseeds the effects' generators, the cloth's among them.
    GetGlobalCallbacks()[kCallbacksDidLoadLevel].Invoke();
    EXPECT_FLOAT_EQ(ClothRandomValue(), float(0xDBFFF5AAu & 0x7FFFFFu) * 1.192093e-07f);
}

// A cooking start that fails logs "Couldn't load physics " once; cloth then fails in its own way.
class RefusingAllocator final : public PhysicsKit::UserAllocator {
public:
    void* Allocate(size_t) override { return nullptr; }
    void* AllocateWithHint(size_t, int) override { return nullptr; }
    void* AllocateDebug(size_t, const char*, int) override { return nullptr; }
    void* AllocateDebugWithHint(size_t, const char*, int, const char*, int) override { return nullptr; }
    void* Reallocate(void*, size_t) override { return nullptr; }
    void Free(void*) override {}
};

TEST_F(InteractiveClothTest, AFailedCookingStartLogsOnceAndClothCooksNothing) {
    PhysicsKit::UserAllocator* engine = PhysicsKit::GetUserAllocator();
    RefusingAllocator refusing;
    PhysicsKit::StopCooking();
    PhysicsKit::SetUserAllocator(&refusing);
    {
        LogCapture log;
        EXPECT_FALSE(StartPhysicsCooking());
        PhysicsKit::SetUserAllocator(engine);
        EXPECT_EQ(CountLogged(log, "Couldn't load physics "), 1);
        InteractiveCloth& cloth = MakeCloth(MakeGrid({}), Vector3f());
        EXPECT_EQ(cloth.GetKitCloth(), nullptr);
        EXPECT_GE(CountLogged(log, "Failed cooking cloth"), 1);
        EXPECT_EQ(CountLogged(log, "Couldn't load physics "), 1);
    }
    EXPECT_TRUE(StartPhysicsCooking());
    EXPECT_NE(MakeCloth(MakeGrid({}), Vector3f()).GetKitCloth(), nullptr);
}

int s_Doomed = 0;

void DestroyTheDoomedOnLog(const char*, const char*, int) {
    Object* doomed = Object::IDToPointer(s_Doomed);
    s_Doomed = 0;
    DestroyObjectHighLevel(doomed, true);
}

TEST_F(InteractiveClothTest, AnAttachedColliderDestroyedByTheScriptToldOfItsFailingShapeIsPassedOver) {
    GameObject& ball = MakeObject("Ball", Vector3f(0, 5, -1), "SphereCollider");
    auto& sphere = *static_cast<SphereCollider*>(ball.QueryComponentDerived(kClassSphereCollider));
    sphere.SetEnabled(false);
    sphere.SetRadius(INFINITY);
    LogCapture log;
    sphere.SetEnabled(true);  // refused: no shape, and every later try logs again
    ASSERT_EQ(sphere.GetShape(), nullptr);
    InteractiveCloth& cloth = MakeCloth(MakeGrid({}), Vector3f(0, 5, 0), 0.0f);
    cloth.GetAttachedColliders().push_back(ClothAttachment{&sphere, false, false});
    const int id = sphere.GetInstanceID();
    s_Doomed = id;
    SetScriptLogCallback(&DestroyTheDoomedOnLog, false);
    cloth.CreateCloth();
    SetScriptLogCallback(nullptr, false);
    EXPECT_EQ(s_Doomed, 0);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    EXPECT_NE(cloth.GetKitCloth(), nullptr);
}

// The step tells of a cloth it stopped once it is over: a script told of the line may destroy
// another cloth the step was walking, and the cloths left are stepped and stay within range.
TEST_F(InteractiveClothTest, AClothDestroyedByTheScriptToldOfAStoppedClothIsLeftAndTheRestStepped) {
    MakeObject("Box", Vector3f(0, 4.5f, 0), "BoxCollider", "Rigidbody");
    InteractiveCloth& doomed = MakeCloth(MakeGrid({}), Vector3f(6, 5, 0));
    InteractiveCloth& thick = MakeCloth(MakeGrid({}), Vector3f(0, 5, 0));
    thick.SetThickness(1e30f);
    InteractiveCloth& last = MakeCloth(MakeGrid({}), Vector3f(-6, 5, 0));
    const int id = doomed.GetGameObject().GetInstanceID();
    s_Doomed = id;
    LogCapture log;
    SetScriptLogCallback(&DestroyTheDoomedOnLog, false);
    Step(50);
    SetScriptLogCallback(nullptr, false);
    EXPECT_EQ(s_Doomed, 0);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    for (InteractiveCloth* cloth : {&thick, &last}) {
        const Vector3f* positions = cloth->GetRenderPositions();
        for (uint32_t i = 0; i < cloth->GetRenderVertexCount(); ++i) ASSERT_TRUE(IsFinite(positions[i])) << i;
    }
    EXPECT_LT(last.GetRenderPositions()[0].y, 5.0f);
}

// A mesh without normals is warned of as the cloth is built, and a script told of the line may
// destroy the cloth: the build and the load read nothing of it after.
TEST_F(InteractiveClothTest, AClothDestroyedByTheScriptToldOfItsMeshWithoutNormalsIsLeftAlone) {
    auto& mesh = *static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemBaseObject, kCreateDefault));
    const Vector3f vertices[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}};
    const uint16_t indices[] = {0, 2, 1, 1, 2, 3};
    mesh.SetVertices(vertices, 4);
    mesh.SetIndices(indices, 6, 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    GameObject& object = MakeObject("Cloth", Vector3f(0, 5, 0), "InteractiveCloth");
    auto& cloth = *static_cast<InteractiveCloth*>(object.QueryComponentDerived(kClassInteractiveCloth));
    cloth.SetMesh(&mesh);
    const int id = object.GetInstanceID();
    s_Doomed = id;
    LogCapture log;
    SetScriptLogCallback(&DestroyTheDoomedOnLog, false);
    cloth.FinishLoad(kAwakeFromRead);
    SetScriptLogCallback(nullptr, false);
    EXPECT_EQ(s_Doomed, 0);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    EXPECT_EQ(CountLogged(log, "Cloth simulation requires normals!"), 1);
    Step(2);
    Object::DestroySingleObject(&mesh);
}

// A collider whose shape is made anew (switched off and on, or rebuilt) is held again by the
// particles that lie in it then: at once they are those it held, after a fall none.
TEST_F(InteractiveClothTest, AClothHoldsAgainOnItsColliderSwitchedOffAndOnOrRebuilt) {
    struct Case {
        const char* name;
        bool onKinematicBody;
        void (*off)(BoxCollider&);
        void (*on)(BoxCollider&);
        int stepsOff;
        bool held;
    };
    const auto objectOff = [](BoxCollider& bar) { bar.GetGameObject().SetActive(false); };
    const auto objectOn = [](BoxCollider& bar) { bar.GetGameObject().SetActive(true); };
    const Case cases[] = {
        {"object switched off and on", false, objectOff, objectOn, 0, true},
        {"collider disabled and enabled", false, [](BoxCollider& bar) { bar.SetEnabled(false); },
         [](BoxCollider& bar) { bar.SetEnabled(true); }, 0, true},
        {"body's object switched off and on", true, objectOff, objectOn, 0, true},
        {"body's collision detection changed", true,
         [](BoxCollider& bar) {
             static_cast<Rigidbody*>(bar.GetGameObject().QueryComponentDerived(kClassRigidbody))->SetCollisionDetection(1);
         },
         [](BoxCollider&) {}, 0, true},
        {"object switched off for half a second", false, objectOff, objectOn, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider& bar = MakeBar(5.0f);
        if (c.onKinematicBody) {
            auto& body = *static_cast<Rigidbody*>(AddComponent(bar.GetGameObject(), kClassRigidbody, nullptr, nullptr));
            body.SetIsKinematic(true);
            body.SetUseGravity(false);
        }
        InteractiveCloth& cloth = MakeCloth(MakeGrid({}), Vector3f(0, 5, 0), 0.0f);
        cloth.GetAttachedColliders().push_back(ClothAttachment{&bar, false, false});
        cloth.CreateCloth();
        Step(10);
        ASSERT_NEAR(cloth.GetRenderPositions()[2].y, 5.0f, 1e-3f);
        c.off(bar);
        Step(c.stepsOff);
        c.on(bar);
        Step(60);
        if (c.held)
            EXPECT_NEAR(cloth.GetRenderPositions()[2].y, 5.0f, 1e-3f);
        else
            EXPECT_LT(cloth.GetRenderPositions()[2].y, 3.0f);
        DestroyObjectHighLevel(&cloth.GetGameObject());
        DestroyObjectHighLevel(&bar.GetGameObject());
    }
}

// A character controller makes its shape its own way; a cloth hung from it holds again all the same.
TEST_F(InteractiveClothTest, AClothHoldsAgainOnItsCharacterControllerSwitchedOffAndOn) {
    struct Case {
        const char* name;
        void (*off)(CharacterController&);
        void (*on)(CharacterController&);
    };
    const Case cases[] = {
        {"object switched off and on", [](CharacterController& c) { c.GetGameObject().SetActive(false); },
         [](CharacterController& c) { c.GetGameObject().SetActive(true); }},
        {"controller disabled and enabled", [](CharacterController& c) { c.SetEnabled(false); },
         [](CharacterController& c) { c.SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& holder = MakeObject("Holder", Vector3f(0, 5, -1), "CharacterController");
        auto& controller = *static_cast<CharacterController*>(holder.QueryComponentDerived(kClassCharacterController));
        InteractiveCloth& cloth = MakeCloth(MakeGrid({}), Vector3f(0, 5, 0), 0.0f);
        cloth.GetAttachedColliders().push_back(ClothAttachment{&controller, false, false});
        cloth.CreateCloth();
        Step(10);
        ASSERT_NEAR(cloth.GetRenderPositions()[2].y, 5.0f, 1e-3f);
        c.off(controller);
        c.on(controller);
        Step(60);
        EXPECT_NEAR(cloth.GetRenderPositions()[2].y, 5.0f, 1e-3f);
        DestroyObjectHighLevel(&cloth.GetGameObject());
        DestroyObjectHighLevel(&holder);
    }
}

// A two-way attachment to a collider without a body (static from the start, or its body destroyed
// by a script under it) gave the physics library an anchor to no body, and the process crashed as
// the cloth was built or the collider's new static shape taken hold of. Nothing moves such a
// collider to share the pull with: it holds its particles as a one-way attachment does.
TEST_F(InteractiveClothTest, AClothHeldBothWaysByAColliderWithoutABodyHangsFromIt) {
    struct Case {
        const char* name;
        bool onBody;
    };
    const Case cases[] = {{"static from the start", false}, {"its body destroyed", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider& bar = MakeBar(5.0f);
        Rigidbody* body = c.onBody ? static_cast<Rigidbody*>(AddComponent(bar.GetGameObject(), kClassRigidbody, nullptr, nullptr)) : nullptr;
        if (body != nullptr) body->SetUseGravity(false);
        InteractiveCloth& cloth = MakeCloth(MakeGrid({}), Vector3f(0, 5, 0), 0.0f);
        cloth.GetAttachedColliders().push_back(ClothAttachment{&bar, true, false});
        cloth.CreateCloth();
        Step(10);
        if (body != nullptr) DestroyObjectHighLevel(body);
        Step(60);
        ASSERT_NE(cloth.GetKitCloth(), nullptr);
        // Where the body left the bar (the cloth's weight pulled it down a little).
        EXPECT_NEAR(cloth.GetRenderPositions()[2].y, bar.GetGameObject().GetTransformPtr()->GetPosition().y, 1e-2f);
        EXPECT_GT(cloth.GetRenderPositions()[2].y, 4.0f);
        DestroyObjectHighLevel(&cloth.GetGameObject());
        DestroyObjectHighLevel(&bar.GetGameObject());
    }
}

}}  // namespace ::ORVEX_FILE_ID
