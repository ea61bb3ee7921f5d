// The physics settings as stored and as the kit holds them, the fresh scene after a level
// unload, the module interface that subsystems outside physics use, the depth lists, and the
// kit's allocator and error stream.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/PhysicsKit/KitAllocator.h"
#include "Platform/PhysicsKit/KitTypes.h"
#include "Platform/PhysicsKit/Meshes.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/Sdk.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Memory/CallbackArray.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/IPhysics.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/CapsuleCollider.h"
#include "Runtime/Physics/MeshCollider.h"
#include "Runtime/Physics/PhysicMaterial.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/SphereCollider.h"
#include "Runtime/Serialize/TypeTreeTransfer.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"
#include "Tests/Runtime/Physics/PhysicsTestScripts.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::PhysicsEvents;
using OrvexTest::PhysicsScene;

// The settings in the stored layout, read and written without the manager.
struct StoredSettings {
    Vector3f gravity;
    PPtr<PhysicMaterial> defaultMaterial;
    float bounceThreshold = 0.0f;
    float sleepVelocity = 0.0f;
    float sleepAngularVelocity = 0.0f;
    float maxAngularVelocity = 0.0f;
    float minPenetrationForPenalty = 0.0f;
    // Kept here as the file has it. The manager brings the count into 1 to 100 when it loads, so
    // this struct can carry values outside that range.
    int solverIterationCount = 0;
    bool raycastsHitTriggers = false;
    // One mask for each layer, where a set bit lets the pair collide: 0xFFFFFFFF collides with
    // everything and 0 with nothing.
    std::vector<uint32_t> layerCollisionMatrix;

    // The same body serves reading and writing. Names, types and order have to agree with the
    // manager's own transfer, since each side reads bytes that the other has written.
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(gravity, "m_Gravity");
        transfer.Transfer(defaultMaterial, "m_DefaultMaterial");
        transfer.Transfer(bounceThreshold, "m_BounceThreshold");
        transfer.Transfer(sleepVelocity, "m_SleepVelocity");
        transfer.Transfer(sleepAngularVelocity, "m_SleepAngularVelocity");
        transfer.Transfer(maxAngularVelocity, "m_MaxAngularVelocity");
        transfer.Transfer(minPenetrationForPenalty, "m_MinPenetrationForPenalty");
        transfer.Transfer(solverIterationCount, "m_SolverIterationCount");
        transfer.Transfer(raycastsHitTriggers, "m_RaycastsHitTriggers");
        // The bool takes a single byte, so the stream is padded here; without this the array's
        // length would be read from the wrong offset.
        transfer.Align();
        transfer.Transfer(layerCollisionMatrix, "m_LayerCollisionMatrix");
    }
};

// The manager's own transfer in the shape the test helpers take.
struct ManagerTransfer {
    // Borrowed, not owned: the manager must outlive this wrapper. Reading through the wrapper
    // changes the live manager.
    PhysicsManager& manager;
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        manager.VirtualRedirectTransfer(transfer);
    }
};

// Writes the live manager to bytes and reads those bytes into the plain struct, so the tests see
// exactly what a file would hold. A layout that differs between the two shows up as a corrupt
// read.
StoredSettings WrittenSettings(PhysicsManager& manager) {
    ManagerTransfer transfer{manager};
    StoredSettings settings;
    EXPECT_FALSE(SerializeTest::ReadFromBytes(settings, SerializeTest::WriteToBytes(transfer)).corrupt);
    return settings;
}

// The opposite way: the struct is written to bytes and the manager reads them. FinishLoad is not
// called here, so a test that depends on that step has to call it itself.
void LoadSettings(PhysicsManager& manager, StoredSettings settings) {
    ManagerTransfer transfer{manager};
    EXPECT_FALSE(SerializeTest::ReadFromBytes(transfer, SerializeTest::WriteToBytes(settings)).corrupt);
}

// Asks the kit's process-wide object and not the manager, which shows the value after conversion
// to the kit's units.
float KitParameter(PhysicsKit::Parameter parameter) { return GetPhysicsSDK()->GetParameter(parameter); }

TEST(PhysicsSettings, TheFileHoldsPositiveSpeedsAndTheKitItsOwnUnits) {
    PhysicsScene scene;
    // The kit parameters belong to the process: put them back afterwards.
    const StoredSettings original = WrittenSettings(scene.physics);
    StoredSettings settings = original;
    settings.gravity = Vector3f(0, -3, 0);
    settings.bounceThreshold = 2.0f;
    settings.sleepVelocity = 0.5f;
    settings.sleepAngularVelocity = 0.25f;
    settings.maxAngularVelocity = 9.0f;
    settings.minPenetrationForPenalty = 0.02f;
    // Above the upper limit on purpose; the manager is expected to hold and write 100.
    settings.solverIterationCount = 500;
    settings.raycastsHitTriggers = false;
    settings.layerCollisionMatrix.assign(32, 0xFFFFFFFFu);
    // Layer 3 alone differs from the rest, so a mask read from the wrong position would be
    // noticed.
    settings.layerCollisionMatrix[3] = 0xF0F0u;
    LoadSettings(scene.physics, settings);
    EXPECT_EQ(scene.physics.GetGravity(), Vector3f(0, -3, 0));
    // The kit wants the threshold as a negative speed, so the stored 2 becomes -2.
    EXPECT_FLOAT_EQ(KitParameter(PhysicsKit::kParamBounceThreshold), -2.0f);
    // The kit compares squared speeds: 0.5 becomes 0.25 here, and the angular 0.25 becomes 0.0625
    // below.
    EXPECT_FLOAT_EQ(KitParameter(PhysicsKit::kParamSleepLinearVelocitySquared), 0.25f);
    EXPECT_FLOAT_EQ(KitParameter(PhysicsKit::kParamSleepAngularVelocitySquared), 0.0625f);
    EXPECT_FLOAT_EQ(KitParameter(PhysicsKit::kParamMaxAngularVelocity), 9.0f);
    EXPECT_FLOAT_EQ(KitParameter(PhysicsKit::kParamSkinWidth), 0.02f);
    EXPECT_EQ(scene.physics.GetSolverIterationCount(), 100);
    EXPECT_FALSE(scene.physics.GetRaycastsHitTriggers());
    EXPECT_EQ(scene.physics.GetLayerCollisionMask(3), 0xF0F0u);

    // Writing has to undo the conversions: the threshold comes back as 2 and not -2, and the sleep
    // speeds as 0.5 and 0.25 and not their squares. The solver count is the exception, since the
    // limited 100 is written and the loaded 500 is gone.
    const StoredSettings written = WrittenSettings(scene.physics);
    EXPECT_EQ(written.gravity, Vector3f(0, -3, 0));
    EXPECT_FLOAT_EQ(written.bounceThreshold, 2.0f);
    EXPECT_FLOAT_EQ(written.sleepVelocity, 0.5f);
    EXPECT_FLOAT_EQ(written.sleepAngularVelocity, 0.25f);
    EXPECT_FLOAT_EQ(written.maxAngularVelocity, 9.0f);
    EXPECT_FLOAT_EQ(written.minPenetrationForPenalty, 0.02f);
    EXPECT_EQ(written.solverIterationCount, 100);
    EXPECT_FALSE(written.raycastsHitTriggers);
    EXPECT_EQ(written.layerCollisionMatrix, settings.layerCollisionMatrix);

    // The lower end of the range: a count of 0 is raised to 1.
    settings.solverIterationCount = 0;
    LoadSettings(scene.physics, settings);
    EXPECT_EQ(scene.physics.GetSolverIterationCount(), 1);
    // A short layer matrix leaves the missing layers colliding with everything.
    settings.layerCollisionMatrix.assign(2, 0u);
    // The matrix now has entries for layers 0 and 1 alone, so layer 1 takes the stored 0 and layer
    // 2 is the first to be filled in.
    LoadSettings(scene.physics, settings);
    EXPECT_EQ(scene.physics.GetLayerCollisionMask(1), 0u);
    EXPECT_EQ(scene.physics.GetLayerCollisionMask(2), 0xFFFFFFFFu);
    LoadSettings(scene.physics, original);
}

// A stored gravity that is not finite would take every falling body and controller to no number:
// it is reported and the default is used.
TEST(PhysicsSettings, AGravityThatIsNotFiniteIsReportedAndTheDefaultUsed) {
    for (const float bad : {NAN, INFINITY}) {
        PhysicsScene scene;
        const StoredSettings original = WrittenSettings(scene.physics);
        StoredSettings settings = original;
        settings.gravity = Vector3f(0, bad, 0);
        LoadSettings(scene.physics, settings);
        // The capture starts after the load, so the single line expected below comes from
        // FinishLoad.
        OrvexTest::LogCapture log;
        scene.physics.FinishLoad(0);
        EXPECT_EQ(log.Get().size(), 1u) << bad;
        EXPECT_EQ(scene.physics.GetGravity(), Vector3f(0, -9.81f, 0)) << bad;
        // The kit scene keeps its own gravity, so the default must reach it as well as the
        // manager.
        EXPECT_EQ(GetMainScene()->GetGravity(), Vector3f(0, -9.81f, 0)) << bad;
        // The setter is a second way in for such a value and must leave the gravity in force
        // unchanged.
        scene.physics.SetGravity(Vector3f(bad, 0, 0));
        EXPECT_EQ(scene.physics.GetGravity(), Vector3f(0, -9.81f, 0)) << bad;
        GameObject& ball = scene.Make("ball", Vector3f(0, 5, 0), "SphereCollider", "Rigidbody", nullptr);
        scene.Step(5);
        const float y = ball.GetTransformPtr()->GetPosition().y;
        // The comparison alone would accept minus infinity, so the height must also be finite.
        // Being below 5 shows that the ball really falls under the default.
        EXPECT_TRUE(std::isfinite(y) && y < 5.0f) << bad;
        LoadSettings(scene.physics, original);
        // Finishing the load again carries the restored gravity through the same step that had
        // replaced the bad one.
        scene.physics.FinishLoad(0);
    }
}

TEST(PhysicsSettings, KitSettingsThatTheKitRefusesAreReportedAndTheOldOnesKept) {
    PhysicsScene scene;
    const StoredSettings original = WrittenSettings(scene.physics);
    struct Case {
        // A pointer to member lets one loop body set, and later read back, whichever float setting
        // the case names.
        float StoredSettings::*setting;
        float value;
        const char* name;
    };
    const Case cases[] = {
        {&StoredSettings::bounceThreshold, NAN, "m_BounceThreshold"},
        {&StoredSettings::sleepVelocity, NAN, "m_SleepVelocity"},
        {&StoredSettings::sleepAngularVelocity, INFINITY, "m_SleepAngularVelocity"},
        {&StoredSettings::maxAngularVelocity, NAN, "m_MaxAngularVelocity"},
        {&StoredSettings::minPenetrationForPenalty, -0.5f, "m_MinPenetrationForPenalty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the original and spoils one value, so the one log line can be
        // about that setting alone.
        StoredSettings settings = original;
        settings.*c.setting = c.value;
        // Here the capture covers the load itself, because these values go to the kit while they
        // are read.
        OrvexTest::LogCapture log;
        LoadSettings(scene.physics, settings);
        // Stops the test if no line came, since the next check indexes the first one.
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_NE(log.Get()[0].message.find(c.name), std::string::npos) << log.Get()[0].message;
        // Exact equality is fair because both values went through the same conversion. A kept
        // value also means that the next case begins from an unchanged manager.
        EXPECT_EQ(WrittenSettings(scene.physics).*c.setting, original.*c.setting);
    }
    LoadSettings(scene.physics, original);
}

TEST(PhysicsSettings, FieldsAreStoredUnderTheirNamesInOrder) {
    PhysicsScene scene;
    TypeTree tree;
    // This transfer records the names and types of the fields instead of moving values, so the
    // order of the manager's calls can be read from the tree.
    TypeTreeTransfer transfer(tree, 0, &scene.physics, sizeof(PhysicsManager));
    // Opens the root node, so that the fields transferred next become its children. It is paired
    // with EndTransfer before the tree is read.
    transfer.BeginTransfer("Base", "PhysicsManager", &scene.physics, 0);
    scene.physics.VirtualRedirectTransfer(transfer);
    transfer.EndTransfer();
    std::vector<std::string> names;
    for (const TypeTree& child : tree.m_Children) names.emplace_back(child.m_Name.c_str());
    // Comparing whole vectors fails on a missing, additional, renamed or moved field. The list is
    // the same as the one StoredSettings transfers.
    EXPECT_EQ(names, (std::vector<std::string>{"m_Gravity", "m_DefaultMaterial", "m_BounceThreshold", "m_SleepVelocity",
                                               "m_SleepAngularVelocity", "m_MaxAngularVelocity",
                                               "m_MinPenetrationForPenalty", "m_SolverIterationCount",
                                               "m_RaycastsHitTriggers", "m_LayerCollisionMatrix"}));
}

// Runs the callbacks registered for a level unload, the way the scene reset is reached, without
// any level being loaded.
void UnloadLevel() { GetGlobalCallbacks()[kCallbacksDidUnloadLevel].Invoke(); }

// Global because the log callback is a plain function pointer and has no way to carry data of its
// own.
std::vector<int> s_MaterialsToDestroy;

void DestroyTheMaterialsOnAnyLine(const char*, const char*, int) {
    std::vector<int> doomed;
    // Taking the list away first means that a line logged while a material is destroyed enters
    // this function again with nothing left to do. The emptied list also tells the test that the
    // callback ran.
    doomed.swap(s_MaterialsToDestroy);
    // Going by ID means that a material already gone resolves to null and is skipped.
    for (int id : doomed)
        if (Object* material = Object::IDToPointer(id)) Object::DestroySingleObject(material);
}

PhysicMaterial& MakeMaterial(float dynamicFriction) {
    auto* material = static_cast<PhysicMaterial*>(Object::Produce(kClassPhysicMaterial, 0, kMemBaseObject, kCreateDefault));
    // Reset comes before the friction is set, since it would otherwise put the default over it.
    material->Reset();
    material->dynamicFriction = dynamicFriction;
    // A friction that is not a number is reported when the load finishes, and the capture takes
    // that line. The material is still returned, and the caller has to destroy it.
    OrvexTest::LogCapture quiet;
    material->FinishLoad(kAwakeFromCode);
    return *material;
}

// The reset makes every material again in the new scene; one of forged values is refused and
// logs, and a script told of the line may destroy the materials made before it or still to make.
// Those left are made, and the forged one keeps the default material.
TEST(PhysicsSceneReset, MaterialsDestroyedByTheScriptToldOfARefusedOneAreLeftByTheReset) {
    // The position of the refused material decides what is destroyed and when. With 0 the two
    // others are still to be made, with 1 one is made and one is to come, and with 2 both are
    // already made.
    for (int forged = 0; forged < 3; ++forged) {
        SCOPED_TRACE(testing::Message() << "forged " << forged);
        PhysicsScene scene;
        std::vector<PhysicMaterial*> materials;
        for (int i = 0; i < 3; ++i) materials.push_back(&MakeMaterial(i == forged ? NAN : 0.3f));
        // The ID is taken now because the unload destroys materials, after which pointers in the
        // vector may dangle. From there on the test goes by ID.
        const int forgedID = materials[forged]->GetInstanceID();
        for (PhysicMaterial* material : materials)
            if (material != materials[forged]) s_MaterialsToDestroy.push_back(material->GetInstanceID());
        // The unload replaces the scene just when it holds no actors and no static shapes, so
        // without this the reset would not happen at all.
        ASSERT_EQ(GetMainScene()->GetActorCount() + GetMainScene()->GetStaticShapeCount(), 0u);
        OrvexTest::LogCapture log;
        // The callback is in place for the unload alone, so lines logged by the setup or by later
        // steps destroy nothing.
        SetScriptLogCallback(&DestroyTheMaterialsOnAnyLine, false);
        UnloadLevel();
        SetScriptLogCallback(nullptr, false);
        // The callback is what empties the list, so this shows that the materials were destroyed
        // in the middle of the reset.
        EXPECT_TRUE(s_MaterialsToDestroy.empty());
        EXPECT_FALSE(log.Get().empty());
        auto* kept = static_cast<PhysicMaterial*>(Object::IDToPointer(forgedID));
        ASSERT_NE(kept, nullptr);
        // Index 0 is the scene's default material, which a refused one falls back to.
        EXPECT_EQ(kept->GetMaterialIndex(), 0);
        GameObject& ball = scene.Make("ball", Vector3f(0, 1, 0), "SphereCollider", "Rigidbody", nullptr);
        scene.Step(3);
        EXPECT_LT(ball.GetTransformPtr()->GetPosition().y, 1.0f);
        Object::DestroySingleObject(kept);
        // Does work only if the callback never ran; the leftovers are removed so that the next
        // round starts clean.
        for (int id : s_MaterialsToDestroy)
            if (Object* material = Object::IDToPointer(id)) Object::DestroySingleObject(material);
        s_MaterialsToDestroy.clear();
    }
}

TEST(PhysicsSceneReset, ALevelUnloadReplacesOnlyAnEmptySceneAndTheNewOneWorksAsBefore) {
    PhysicsScene scene;
    auto* material = static_cast<PhysicMaterial*>(Object::Produce(kClassPhysicMaterial, 0, kMemBaseObject, kCreateDefault));
    material->Reset();
    material->bounciness = 0.7f;
    material->FinishLoad(kAwakeFromCode);
    scene.physics.SetGravity(Vector3f(0, -5, 0));
    // A collider without a body makes a static shape, which is enough to keep the scene from being
    // replaced.
    GameObject& wall = scene.Make("wall", Vector3f(0, 0, 5), "BoxCollider", nullptr);
    // Set on the kit scene alone: only a new scene gets the settings' gravity.
    GetMainScene()->SetGravity(Vector3f(1, 2, 3));
    UnloadLevel();
    // The odd gravity is still there, so this is the old scene. The ray below shows that the wall
    // in it can still be hit.
    EXPECT_EQ(GetMainScene()->GetGravity(), Vector3f(1, 2, 3));
    RaycastHit hit;
    EXPECT_TRUE(scene.physics.Raycast(Vector3f(0, 0, 0), Vector3f(0, 0, 1), 10.0f, ~0u, hit));

    DestroyObjectHighLevel(&wall);
    ASSERT_EQ(GetMainScene()->GetActorCount() + GetMainScene()->GetStaticShapeCount(), 0u);
    UnloadLevel();
    // The settings' gravity has taken the place of the odd one, which shows that a new scene was
    // made.
    EXPECT_EQ(GetMainScene()->GetGravity(), Vector3f(0, -5, 0));
    // The index is read again after the unload, since it refers to the scene that now exists. The
    // restitution of 0.7 then shows that the material was made again with its own values and not
    // with the defaults.
    ASSERT_GE(material->GetMaterialIndex(), 0);
    const PhysicsKit::MaterialDesc* desc = GetMainScene()->GetMaterial(material->GetMaterialIndex());
    ASSERT_NE(desc, nullptr);
    EXPECT_FLOAT_EQ(desc->restitution, 0.7f);
    // The new scene reports to scripts again.
    GameObject& zone = scene.Make("zone", Vector3f(0, 0, 0), "BoxCollider", nullptr);
    scene.Get<BoxCollider>(zone, kClassBoxCollider).SetIsTrigger(true);
    scene.AddScript(zone, Orvex::Script::ScriptClassOf<PhysicsTestScripts::TriggerScript>::Get());
    GameObject& ball = scene.Make("ball", Vector3f(0, 0.2f, 0), "SphereCollider", "Rigidbody", nullptr);
    // Without gravity the ball stays inside the zone, so a single step is enough for the enter
    // event.
    scene.Get<Rigidbody>(ball, kClassRigidbody).SetUseGravity(false);
    scene.Step();
    EXPECT_EQ(PhysicsEvents(), (std::vector<std::string>{"zone:OnTriggerEnter"}));
    Object::DestroySingleObject(material);
}

TEST(PhysicsModuleInterface, BodiesAndCollidersThroughTheModuleSlot) {
    PhysicsScene scene;
    IPhysics& physics = *GetPhysicsModule();
    GameObject& ball = scene.Make("ball", Vector3f(0, 0, 0), "SphereCollider", "Rigidbody", nullptr);
    Component& body = *ball.QueryComponentDerived(kClassRigidbody);
    Component& sphere = *ball.QueryComponentDerived(kClassSphereCollider);
    // A quarter turn about the y axis: both parts are the sine and cosine of 45 degrees, about
    // 0.7071. The two vectors that follow are the linear and then the angular velocity.
    const BodyState state{Vector3f(1, 2, 3), Quaternionf(0, 0.70710678f, 0, 0.70710678f), Vector3f(0, 1, 0),
                          Vector3f(0, 0, 2)};
    physics.SetBodyState(body, state);
    BodyState read;
    physics.GetBodyState(body, read);
    EXPECT_EQ(read.position, state.position);
    // The rotation is compared with a small tolerance for rounding in the kit, while the position
    // and velocities must come back exactly.
    EXPECT_NEAR(read.rotation.y, state.rotation.y, 1e-5f);
    EXPECT_NEAR(read.rotation.w, state.rotation.w, 1e-5f);
    EXPECT_EQ(read.velocity, state.velocity);
    EXPECT_EQ(read.angularVelocity, state.angularVelocity);
    EXPECT_EQ(physics.GetVelocity(body), Vector3f(0, 1, 0));
    EXPECT_EQ(physics.GetGravity(), scene.physics.GetGravity());
    // A component of another class than the operation names is left alone.
    BodyState untouched;
    // The module takes plain components and has to check their class itself. Given the collider in
    // place of the body it must not write, so the struct keeps its initial values.
    physics.GetBodyState(sphere, untouched);
    EXPECT_EQ(untouched.position, Vector3f());
    EXPECT_EQ(physics.GetVelocity(sphere), Vector3f());
    // A sphere has no capsule height, so the call must change nothing; the radius stays at 0.5.
    physics.SetCapsuleHeight(sphere, 3.0f);
    EXPECT_EQ(static_cast<SphereCollider&>(sphere).GetRadius(), 0.5f);

    GameObject& pill = scene.Make("pill", Vector3f(5, 0, 0), "CapsuleCollider", nullptr);
    physics.SetCapsuleHeight(*pill.QueryComponentDerived(kClassCapsuleCollider), 3.0f);
    EXPECT_EQ(scene.Get<CapsuleCollider>(pill, kClassCapsuleCollider).GetHeight(), 3.0f);

    auto* material = static_cast<PhysicMaterial*>(Object::Produce(kClassPhysicMaterial, 0, kMemBaseObject, kCreateDefault));
    material->Reset();
    material->FinishLoad(kAwakeFromCode);
    static_cast<Collider&>(sphere).SetMaterial(material);
    EXPECT_EQ(physics.GetColliderMaterial(sphere).GetInstanceID(), material->GetInstanceID());
    // Asked about a body, which is no collider, the module answers with a null reference.
    EXPECT_TRUE(physics.GetColliderMaterial(body).IsNull());

    // The mesh is given no geometry, since the test is about the reference and not about
    // collision.
    auto* mesh = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemBaseObject, kCreateDefault));
    GameObject& floor = scene.Make("floor", Vector3f(0, -5, 0), "MeshCollider", nullptr);
    Component& meshCollider = *floor.QueryComponentDerived(kClassMeshCollider);
    static_cast<MeshCollider&>(meshCollider).SetSharedMesh(mesh);
    EXPECT_EQ(physics.GetMeshColliderMesh(meshCollider).GetInstanceID(), mesh->GetInstanceID());
    EXPECT_TRUE(physics.GetMeshColliderMesh(sphere).IsNull());
    // The floor goes before the mesh it refers to, and the ball below before its material, so
    // neither collider is left pointing at a destroyed asset.
    DestroyObjectHighLevel(&floor);
    Object::DestroySingleObject(mesh);
    DestroyObjectHighLevel(&ball);
    Object::DestroySingleObject(material);
}

TEST(PhysicsModuleInterface, HeightFieldsComeFromTheKitAndABadDescriptorGivesNone) {
    PhysicsScene scene;
    IPhysics& physics = *GetPhysicsModule();
    // Two rows of three make six samples, and (1, 2) is the last. The height is in the low 16
    // bits, so 0xFFFF0005 must read as 5 with the upper bits ignored.
    const uint32_t samples[6] = {0, 1, 2, 3, 4, 0xFFFF0005u};
    PhysicsKit::HeightFieldDesc desc;
    desc.rows = 2;
    desc.columns = 3;
    desc.samples = samples;
    PhysicsKit::HeightField* field = physics.CreateHeightField(desc);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetSample(1, 2), 5);
    // The field is handed back through the module that created it; a raw pointer carries no
    // ownership of its own.
    physics.ReleaseHeightField(*field);
    OrvexTest::LogCapture log;
    // With the sizes kept and the samples missing, creation must return null and log a single
    // line.
    desc.samples = nullptr;
    EXPECT_EQ(physics.CreateHeightField(desc), nullptr);
    EXPECT_EQ(log.Get().size(), 1u);
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// A chain of `depth` ancestors above a body.
Rigidbody& MakeNestedBody(OrvexTest::PhysicsScene& scene, int depth) {
    // Stays null when depth is 0, in which case the leaf is left as a root.
    GameObject* parent = nullptr;
    for (int i = 0; i < depth; ++i) {
        GameObject& link = scene.Make("link", Vector3f(), nullptr);
        if (parent != nullptr) link.GetTransformPtr()->SetParent(parent->GetTransformPtr());
        parent = &link;
    }
    GameObject& leaf = scene.Make("leaf", Vector3f(), nullptr);
    if (parent != nullptr) leaf.GetTransformPtr()->SetParent(parent->GetTransformPtr());
    std::string error;
    // The body is added after all the parenting, so it meets its final depth when it is put into a
    // depth list and gives any warning then.
    EXPECT_NE(AddComponentByName(leaf, "Rigidbody", &error), nullptr) << error;
    return *static_cast<Rigidbody*>(leaf.QueryComponentDerived(kClassRigidbody));
}

TEST(PhysicsManager, BodiesAtDepth63OrDeeperShareTheLastListWithAWarning) {
    struct Case {
        int depth;
        int list;
        bool message;
    };
    const char* const message =
        "Too deep hierarchy to perform rigidbody ordering. Nested rigidbodies might look strange";
    // The last list has index 63. Depth 62 still has a list of its own, 63 is the first to warn,
    // and 70 shows that deeper bodies are put in the same list and do not run past the end.
    for (const Case c : {Case{62, 62, false}, Case{63, 63, true}, Case{70, 63, true}}) {
        SCOPED_TRACE(c.depth);
        OrvexTest::PhysicsScene scene;
        OrvexTest::LogCapture log;
        Rigidbody& body = MakeNestedBody(scene, c.depth);
        EXPECT_EQ(body.depthListIndex, c.list);
        int messages = 0;
        // Adds one for each matching line, so unrelated lines do not count. The check below asks
        // just whether there was a warning, not how many.
        for (const auto& logged : log.Get()) messages += logged.message == message;
        EXPECT_EQ(messages > 0, c.message);
        // The index stored in the body and the list that really holds it are separate pieces of
        // state, so both are checked.
        const std::vector<Rigidbody*>& list = scene.physics.GetDepthList(c.list);
        EXPECT_NE(std::find(list.begin(), list.end(), &body), list.end());
    }
}

TEST(PhysicsManager, AKitAssertionIsLoggedAsOneAndTheKitCarriesOn) {
    OrvexTest::PhysicsScene scene;
    scene.MakeGround();
    GameObject& ball = scene.Make("ball", Vector3f(0, 3, 0), "SphereCollider", "Rigidbody", nullptr);
    OrvexTest::LogCapture log;
    PhysicsKit::Scene& kitScene = *GetMainScene();
    kitScene.Simulate(0.02f);
    kitScene.Simulate(0.02f);  // the first step's results were never fetched
    ASSERT_EQ(log.Get().size(), 1u);
    // The kit's report must arrive as an assertion and not as a plain error, and it must not stop
    // the program.
    EXPECT_EQ(log.Get()[0].mode, kLogModeAssert);
    EXPECT_NE(log.Get()[0].message.find("before the last step's results were fetched"), std::string::npos);
    EXPECT_TRUE(kitScene.FetchResults(true));
    auto& body = *static_cast<Rigidbody*>(ball.QueryComponentDerived(kClassRigidbody));
    // At a gravity of 9.81 one step of 0.02 gives about -0.196 and two give about -0.392, so a
    // speed below -0.3 needs both steps.
    EXPECT_LT(body.GetVelocity().y, -0.3f);  // both steps ran
}

TEST(PhysicsManager, TheKitAllocatesAlignedFromThePhysicsLabelThroughEveryEntry) {
    OrvexTest::PhysicsScene scene;
    PhysicsKit::UserAllocator* allocator = PhysicsKit::GetUserAllocator();
    ASSERT_NE(allocator, nullptr);
    BaseAllocator* physics = GetMemoryManager().GetAllocator(kMemPhysics);
    ASSERT_NE(physics, nullptr);
    // The starting point for both size checks: the growth after allocating and the exact return to
    // it after freeing.
    const size_t before = physics->GetAllocatedMemorySize();
    // The kit can enter through any of these four functions, and each must give a block aligned to
    // 16 bytes from the same label.
    void* blocks[4] = {allocator->Allocate(24), allocator->AllocateWithHint(24, 1),
                       allocator->AllocateDebug(24, __FILE__, __LINE__),
                       allocator->AllocateDebugWithHint(24, __FILE__, __LINE__, "Shape", 2)};
    for (void* block : blocks) {
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u);
    }
    // At least 96 bytes more; the allocator may add its own overhead or padding, so the exact
    // growth is left open.
    EXPECT_GE(physics->GetAllocatedMemorySize(), before + 4 * 24);
    // The pattern shows whether Reallocate carries the old contents over; byte 23 is the last of
    // the original block.
    std::memset(blocks[0], 0x5a, 24);
    void* grown = allocator->Reallocate(blocks[0], 4096);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(grown) % 16, 0u);
    EXPECT_EQ(static_cast<unsigned char*>(grown)[23], 0x5a);
    // The old pointer is no longer valid after growing, so the new one takes its place and the
    // loop below frees each block exactly once.
    blocks[0] = grown;
    allocator->CheckMemory();
    for (void* block : blocks) allocator->Free(block);
    // An exact match, since each block, the grown one included, has to be taken off the same
    // label's count.
    EXPECT_EQ(physics->GetAllocatedMemorySize(), before);
}

}}  // namespace ::ORVEX_FILE_ID
