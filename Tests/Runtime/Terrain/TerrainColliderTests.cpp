/*
 * Drives terrain colliders in a real physics scene: rays, boxes and balls meet a height field, and
 * tree instances become capsules. TerrainWorld installs a time and a physics manager, fills one
 * terrain asset with sloping heights and destroys the objects made through Make when the test
 * ends. A test sets up the asset, calls MakeTerrain to get a collider with its shape built, then
 * steps the physics, rebuilds the heights or calls the collider directly. The later tests hang a
 * script log callback on file-level pointers, so that a logged refusal destroys a collider or the
 * asset in the middle of the work that logged it. These pointers, the callback and the
 * world-playing flag outlive a test and have to be put back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/Shape.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/ITerrainManager.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/CapsuleCollider.h"
#include "Runtime/Physics/PhysicMaterial.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/RaycastHit.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/SphereCollider.h"
#include "Runtime/Terrain/TerrainCollider.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

// Makes a manager and puts it in its context slot before Reset and FinishLoad run, so that code
// reached from either can already find it there. The caller has to clear the slot and destroy the
// manager, as ~TerrainWorld does.
template <class T>
T& ProduceManager(int classID, int slot) {
    T* manager = static_cast<T*>(Object::Produce(classID, 0, kMemManager, kCreateDefault));
    SetManagerPtrInContext(slot, manager);
    manager->Reset();
    manager->FinishLoad(kAwakeFromCode);
    return *manager;
}

// A physics world with a terrain asset whose heights rise along x and z, placed at `origin`.
class TerrainWorld : public testing::Test {
protected:
    TerrainWorld()
        : time(ProduceManager<TimeManager>(kClassTimeManager, kTimeManagerIndex)),
          physics(ProduceManager<PhysicsManager>(kClassPhysicsManager, kPhysicsManagerIndex)),
          data(static_cast<TerrainData*>(Object::Produce(kClassTerrainData, 0, kMemBaseObject, kCreateDefault))) {
        time.SetFixedDeltaTime(0.02f);
        // Samples are stored x by x, 33 along z for each x. At x = 2, z = 3 the value is 8000 +
        // 600 + 300 + (6 % 7) * 40 = 9140. The largest possible sum, 8000 + 9600 + 3200 + 240 =
        // 21040, still fits an int16_t. The modulo term roughens the slope, so neighbouring cells
        // differ in tilt.
        std::vector<int16_t> heights(33 * 33);
        for (int x = 0; x < 33; ++x) {
            for (int z = 0; z < 33; ++z) heights[size_t(x) * 33 + z] = int16_t(8000 + 300 * x + 100 * z + (x * z % 7) * 40);
        }
        data->GetHeightmap().SetHeights(1, heights, Vector3f(1, 20, 1));
    }
    // Undoes the setup from the outside in: the scene objects go while the asset and both managers
    // still exist, then the asset, then physics before time. Each manager's slot is emptied before
    // the manager is destroyed, so the context does not hold a dead pointer.
    ~TerrainWorld() override {
        for (GameObject* object : objects) DestroyObjectHighLevel(object, true);
        Object::DestroySingleObject(data);
        SetManagerPtrInContext(kPhysicsManagerIndex, nullptr);
        Object::DestroySingleObject(&physics);
        SetManagerPtrInContext(kTimeManagerIndex, nullptr);
        Object::DestroySingleObject(&time);
    }
    // The component names form a list ended by a null pointer, so a null `component` ends it early
    // and leaves an object with just a Transform. The object is recorded for the destructor; a
    // test that destroys one itself must also take it out of `objects`, or it would be destroyed
    // twice.
    GameObject& Make(const char* name, const Vector3f& position, const char* component, const char* second = nullptr) {
        GameObject* object = CreateGameObjectWithHideFlags(name, true, 0, "Transform", component, second, nullptr);
        object->GetTransformPtr()->SetPosition(position);
        objects.push_back(object);
        return *object;
    }
    // The object is moved to `origin` before the collider is added, and the asset is set before
    // the shape is asked for, so the shape is built from the right heights in the right place. A
    // failed creation is reported with EXPECT because ASSERT can't be used in a function that
    // returns a value.
    TerrainCollider& MakeTerrain(const Vector3f& origin) {
        GameObject& terrain = Make("terrain", origin, nullptr);
        std::string error;
        auto* collider = static_cast<TerrainCollider*>(AddComponentByName(terrain, "TerrainCollider", &error));
        EXPECT_NE(collider, nullptr) << error;
        collider->SetTerrainData(data);
        collider->CreateShapeIfActive();
        return *collider;
    }
    // Gives the height in world space, with the terrain's origin counted in, which is why it can
    // be compared directly with a ray's hit point or a body's position.
    float TerrainHeight(const Vector3f& origin, float x, float z) {
        float height = 0;
        EXPECT_TRUE(GetTerrainManager()->SampleHeight(data, origin, Vector3f(x, 0, z), height));
        return height;
    }

    // Members are initialised in the order declared here, whatever the initialiser list says: time
    // is in its slot before physics is produced, and both are there before the asset. Keep this
    // order when adding members.
    TimeManager& time;
    PhysicsManager& physics;
    TerrainData* data;
    std::vector<GameObject*> objects;
};

TEST_F(TerrainWorld, RaysHitTheHeightsTheHeightmapReports) {
    // An origin away from zero on every axis shows up a collider or a height query that forgets
    // the offset. The first point, (0.5, 7.25) in the world, is (5.5, 4.25) on the terrain, so the
    // hit lies between samples and tests the interpolation too.
    const Vector3f origin(-5, 2, 3);
    TerrainCollider& collider = MakeTerrain(origin);
    ASSERT_NE(collider.GetShape(), nullptr);
    for (const Vector3f& at : {Vector3f(0.5f, 0, 7.25f), Vector3f(10.1f, 0, 20.7f), Vector3f(20.9f, 0, 30.3f)}) {
        RaycastHit hit;
        ASSERT_TRUE(collider.Raycast(Vector3f(at.x, 100, at.z), Vector3f(0, -1, 0), 1000, hit)) << at.x;
        EXPECT_NEAR(hit.point.y, TerrainHeight(origin, at.x, at.z), 1e-3f) << at.x;
    }
}

TEST_F(TerrainWorld, ABoxComesToRestOnTheTerrainHeight) {
    // Flat ground, so the box settles without sliding.
    data->GetHeightmap().SetHeights(1, std::vector<int16_t>(33 * 33, 16383), Vector3f(1, 20, 1));
    MakeTerrain(Vector3f(0, 0, 0));
    GameObject& box = Make("box", Vector3f(12, 12, 9), "Rigidbody", "BoxCollider");
    // 250 steps of 0.02 s are five seconds, ample for a fall of 1.5 units and the settling after
    // it.
    for (int i = 0; i < 250; ++i) physics.FixedStep();
    // The box keeps its default size of one unit, so its underside is half a unit below its
    // position.
    EXPECT_NEAR(box.GetTransformPtr()->GetPosition().y - 0.5f, TerrainHeight(Vector3f(), 12, 9), 1e-3f);
}

// A ball thrown on flat ground of the terrain's physic material moves as on a box of that material:
// inside one triangle of large cells, and rolling or sliding across the edges of small ones.
TEST_F(TerrainWorld, ABallMovesOnTheTerrainAsOnABoxOfItsPhysicMaterial) {
    // 16383 lies halfway up the sample range, so with a height scale of 20 the ground is at 10.
    const int16_t level = 16383;
    const float ground = level * (20.0f / Heightmap::kMaxSample);
    struct Case {
        const char* name;
        float cell;
        float friction;
        float bounciness;
        Vector3f velocity;
    };
    // A run lasts 2.4 s. In cells of 8 the frictionless ball goes about 2.4 units along x and z
    // from (10, 13), which keeps it in the cell from 8 to 16. In cells of 1 the sliding ball goes
    // from x = 10 to about 19.6 and crosses nine cell edges, yet stays on a terrain 32 units wide.
    const Case cases[] = {
        {"bouncy", 8, 0.4f, 1.0f, Vector3f(0, 0, 0)},
        {"frictionless", 8, 0.0f, 0.0f, Vector3f(1, 0, 1)},
        {"sliding across cells", 1, 0.0f, 0.0f, Vector3f(4, 0, 0)},
        {"rolling across cells", 1, 0.4f, 0.0f, Vector3f(3, 0, 1)},
    };
    for (const Case& c : cases) {
        data->GetHeightmap().SetHeights(1, std::vector<int16_t>(33 * 33, level), Vector3f(c.cell, 20, c.cell));
        auto* material = static_cast<PhysicMaterial*>(Object::Produce(kClassPhysicMaterial, 0, kMemBaseObject, kCreateDefault));
        material->Reset();
        material->dynamicFriction = material->staticFriction = c.friction;
        material->bounciness = c.bounciness;
        material->FinishLoad(kAwakeFromCode);
        // The asset gets its material before the physics rebuild and before a collider is made
        // from it, so the ball meets the material of this case rather than that of the one before.
        data->GetHeightmap().GetDefaultPhysicMaterial() = material;
        data->GetHeightmap().RebuildPhysics();
        // The ball's path over the ground, sampled every ten steps; the ground goes with the ball.
        auto path = [&](GameObject& groundObject) {
            GameObject& ball = Make("ball", Vector3f(10, ground + 2, 13), "Rigidbody", "SphereCollider");
            static_cast<Collider*>(ball.QueryComponentDerived(kClassSphereCollider))->SetMaterial(material);
            static_cast<Rigidbody*>(ball.QueryComponentDerived(kClassRigidbody))->SetVelocity(c.velocity);
            std::vector<Vector3f> positions;
            // 120 steps sampled every ten give 12 positions. Both runs start the ball at the same
            // place with the same velocity and step, so positions with the same index belong to
            // the same moment.
            for (int i = 1; i <= 120; ++i) {
                physics.FixedStep();
                if (i % 10 == 0) positions.push_back(ball.GetTransformPtr()->GetPosition());
            }
            // Ball and ground leave the scene before the other run, which uses the same space.
            // They leave `objects` as well, so the fixture's destructor does not destroy them
            // again.
            for (GameObject* object : {&ball, &groundObject}) {
                DestroyObjectHighLevel(object, true);
                objects.erase(std::find(objects.begin(), objects.end(), object));
            }
            return positions;
        };
        const std::vector<Vector3f> onTerrain = path(MakeTerrain(Vector3f()).GetGameObject());
        // The box is 2 high with its centre one unit below the ground, so its top is level with
        // the terrain. It spans 0 to 256 in x and z, as the terrain does with cells of 8.
        GameObject& box = Make("box ground", Vector3f(128, ground - 1, 128), "BoxCollider");
        auto& boxCollider = *static_cast<BoxCollider*>(box.QueryComponentDerived(kClassBoxCollider));
        boxCollider.SetSize(Vector3f(256, 2, 256));
        static_cast<Collider&>(boxCollider).SetMaterial(material);
        const std::vector<Vector3f> onBox = path(box);
        for (size_t i = 0; i < onBox.size(); ++i) {
            EXPECT_NEAR(onTerrain[i].x, onBox[i].x, 0.01f) << c.name << " sample " << i;
            EXPECT_NEAR(onTerrain[i].y, onBox[i].y, 0.01f) << c.name << " sample " << i;
        }
        // The reference in the asset is cleared before the material is destroyed, since the asset
        // lives on into the next case and the teardown.
        data->GetHeightmap().GetDefaultPhysicMaterial() = nullptr;
        Object::DestroySingleObject(material);
    }
}

// Spheres touch the smooth surface through the samples: on uneven ground a ball stays on it.
TEST_F(TerrainWorld, ABallRollsDownTheSlopeOnTheSurface) {
    MakeTerrain(Vector3f());
    GameObject& ball = Make("ball", Vector3f(20, TerrainHeight(Vector3f(), 20, 20) + 0.5f, 20), "Rigidbody", "SphereCollider");
    for (int i = 1; i <= 100; ++i) {
        physics.FixedStep();
        const Vector3f at = ball.GetTransformPtr()->GetPosition();
        // Half a unit above the surface along its normal, a little more straight up on the slope.
        const float above = at.y - TerrainHeight(Vector3f(), at.x, at.z);
        // The heights rise by about 0.183 per unit of x and 0.061 per unit of z, so a radius of
        // 0.5 along the normal is 0.5 * sqrt(1 + 0.183² + 0.061²), about 0.509, straight up. The
        // margins on both sides leave room for the bumps in the samples.
        EXPECT_GT(above, 0.47f) << i;
        EXPECT_LT(above, 0.56f) << i;
    }
    EXPECT_LT(ball.GetTransformPtr()->GetPosition().x, 18.5f);  // it rolled down
}

TEST_F(TerrainWorld, ALostAssetTakesTheShapeAlongAndAnotherChangeLeavesIt) {
    TerrainCollider& collider = MakeTerrain(Vector3f());
    ASSERT_NE(collider.GetShape(), nullptr);
    // The same 256 drops the shape when it comes alone but not when another bit comes with it, so
    // a collider must not decide by testing that one bit.
    collider.OnTerrainChanged(256 | 8);
    EXPECT_NE(collider.GetShape(), nullptr);
    collider.OnTerrainChanged(256);
    EXPECT_EQ(collider.GetShape(), nullptr);
    // Rebuilt heights bring the shape back on the new field.
    collider.CreateShapeIfActive();
    data->GetHeightmap().RebuildPhysics();
    ASSERT_NE(collider.GetShape(), nullptr);
    // Checks which field the shape uses, not just that there is one: a shape still built on the
    // field from before the rebuild would fail here.
    EXPECT_EQ(collider.GetShape()->GetDesc().heightField, data->GetHeightmap().GetPhysicsHeightField());
}

// A script told of a log line a collider writes may destroy a collider of the asset, that one or another.
TerrainCollider* s_Doomed = nullptr;
// The part of a log line that sets off DestroyDoomedOnLog. A test that changes it must put this
// text back, because the tests share it.
const char* s_DoomedOn = "illegal parameters";

// Clears s_Doomed before destroying, so a line logged during the destruction can't start a second
// one. A null s_Doomed afterwards also tells the test that the callback really fired.
void DestroyDoomedOnLog(const char* message, const char*, int) {
    if (s_Doomed == nullptr || std::string(message).find(s_DoomedOn) == std::string::npos) return;
    TerrainCollider* doomed = s_Doomed;
    s_Doomed = nullptr;
    DestroyObjectHighLevel(doomed, true);
}

TEST_F(TerrainWorld, AColliderDestroyedByAScriptDuringTheRebuildIsSkipped) {
    TerrainCollider& first = MakeTerrain(Vector3f());
    // The terrain is 32 units wide, so 40 along x keeps the two apart.
    TerrainCollider& second = MakeTerrain(Vector3f(40, 0, 0));
    ASSERT_NE(first.GetShape(), nullptr);
    ASSERT_NE(second.GetShape(), nullptr);
    // No height: the first collider's new shape is refused and logged.
    data->GetHeightmap().SetHeights(1, std::vector<int16_t>(33 * 33, 100), Vector3f(1, 0, 1));
    // The victim is the collider whose turn has not come: the first one's refusal is logged while
    // the asset is still going through its users, and the second disappears under that walk. Just
    // the component is destroyed; its game object stays in `objects` for the destructor.
    s_Doomed = &second;
    SetScriptLogCallback(&DestroyDoomedOnLog, false);
    data->GetHeightmap().RebuildPhysics();
    SetScriptLogCallback(nullptr, false);
    EXPECT_EQ(s_Doomed, nullptr);
    EXPECT_EQ(first.GetShape(), nullptr);
    // Heights again bring the survivor back alone.
    data->GetHeightmap().SetHeights(1, std::vector<int16_t>(33 * 33, 100), Vector3f(1, 20, 1));
    first.CreateShapeIfActive();
    data->GetHeightmap().RebuildPhysics();
    EXPECT_NE(first.GetShape(), nullptr);
}

// A script told that a collider's shape was refused as the asset loaded may destroy the asset:
// the load reads it no more.
TerrainData* s_DoomedData = nullptr;

// Works as DestroyDoomedOnLog does, with the pointer cleared before the destruction, but takes the
// whole asset.
void DestroyDoomedDataOnLog(const char* message, const char*, int) {
    if (s_DoomedData == nullptr || std::string(message).find("illegal parameters") == std::string::npos) return;
    TerrainData* doomed = s_DoomedData;
    s_DoomedData = nullptr;
    DestroyObjectHighLevel(doomed, true);
}

TEST_F(TerrainWorld, AnAssetDestroyedByAScriptAsItsLoadRebuildsTheCollidersEndsItsLoad) {
    TerrainCollider& first = MakeTerrain(Vector3f());
    TerrainCollider& second = MakeTerrain(Vector3f(40, 0, 0));
    // No height: the first collider's new shape is refused and logged.
    data->GetHeightmap().SetHeights(1, std::vector<int16_t>(33 * 33, 100), Vector3f(1, 0, 1));
    // The asset dies inside its own FinishLoad, so its id is noted first and it is looked up by id
    // before and after. The fixture's pointer is set to null because the destructor must not
    // destroy the asset a second time.
    const int id = data->GetInstanceID();
    s_DoomedData = data;
    data = nullptr;
    OrvexTest::LogCapture log;
    SetScriptLogCallback(&DestroyDoomedDataOnLog, false);
    Object::IDToPointer(id)->FinishLoad(0);
    SetScriptLogCallback(nullptr, false);
    EXPECT_EQ(s_DoomedData, nullptr);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    // Both colliders outlive their asset and must end without a shape, including the second, which
    // the broken-off load might not have reached.
    EXPECT_EQ(first.GetShape(), nullptr);
    EXPECT_EQ(second.GetShape(), nullptr);
}

TEST_F(TerrainWorld, TreesWithCapsulePrefabsGetStandingCapsulesOnlyInPlay) {
    GameObject& prefab = Make("tree", Vector3f(), "CapsuleCollider");
    auto& capsule = *static_cast<CapsuleCollider*>(prefab.QueryComponentDerived(kClassCapsuleCollider));
    capsule.SetRadius(0.5f);
    capsule.SetHeight(4.0f);
    GameObject& bare = Make("bush", Vector3f(), nullptr);
    TreeCatalog& trees = data->GetTreeCatalog();
    // Prototype 0 has a capsule and prototype 1 has none. An instance names its prototype by
    // index, 0 unless set, so `tall` and `flat` use the first and `bush` the second.
    trees.GetPrototypes().resize(2);
    trees.GetPrototypes()[0].prefab = &prefab;
    trees.GetPrototypes()[1].prefab = &bare;
    TreeInstance tall, flat, bush;
    tall.position = Vector3f(0.5f, 0.5f, 0.25f);
    tall.widthScale = -2.0f;  // negative scales still give a positive size
    flat.position = Vector3f(0.1f, 0, 0.1f);
    flat.heightScale = 0.1f;  // shorter than its two caps
    bush.index = 1;
    trees.GetInstances() = {tall, flat, bush};
    SetIsWorldPlaying(false);
    TerrainCollider& collider = MakeTerrain(Vector3f(1, 2, 3));
    EXPECT_TRUE(collider.GetTreeShapes().empty());
    SetIsWorldPlaying(true);
    collider.CreateShape(nullptr);
    // The flag is global, so it goes back to false before the ASSERT below, which would leave the
    // test early on a failure and let the world play on for later tests.
    SetIsWorldPlaying(false);
    ASSERT_EQ(collider.GetTreeShapes().size(), 2u);
    const PhysicsKit::ShapeDesc& first = collider.GetTreeShapes()[0]->GetDesc();
    // The radius is 0.5 * |-2| = 1. The shape's height leaves out the two round caps, so 4 * 1 - 2
    // * 1 = 2.
    EXPECT_FLOAT_EQ(first.radius, 1.0f);
    EXPECT_FLOAT_EQ(first.height, 2.0f);
    // Here 4 * 0.1 - 2 * 0.5 = -0.6 would be negative, and the height is held at a tiny positive
    // value instead.
    EXPECT_FLOAT_EQ(collider.GetTreeShapes()[1]->GetDesc().height, 1e-05f);
    const Vector3f at = collider.GetTreeShapes()[0]->GetActor().GetGlobalPose().position;
    // Tree positions are fractions of the terrain's size, 32 by 20 by 32 here: 0.5 * 32 = 16, 0.5
    // * 20 = 10 and 0.25 * 32 = 8, each added to the origin (1, 2, 3).
    EXPECT_NEAR(at.x, 1 + 16, 1e-4f);
    EXPECT_NEAR(at.y, 2 + 10, 1e-4f);
    EXPECT_NEAR(at.z, 3 + 8, 1e-4f);
    collider.Cleanup();
    EXPECT_TRUE(collider.GetTreeShapes().empty());
    // A tree whose scale is no number gets no capsule; the others keep theirs.
    for (float scale : {NAN, INFINITY}) {
        // First both capsule trees get a bad scale, one in width and one in height, and none is
        // made. Then the second is mended and must appear alone, at 0.1 * 32 = 3.2 from the
        // origin.
        trees.GetInstances()[0].widthScale = scale;
        trees.GetInstances()[1].heightScale = -scale;
        SetIsWorldPlaying(true);
        collider.CreateShape(nullptr);
        SetIsWorldPlaying(false);
        EXPECT_TRUE(collider.GetTreeShapes().empty()) << scale;
        trees.GetInstances()[1].heightScale = 1.0f;
        SetIsWorldPlaying(true);
        collider.CreateShape(nullptr);
        SetIsWorldPlaying(false);
        ASSERT_EQ(collider.GetTreeShapes().size(), 1u) << scale;
        EXPECT_NEAR(collider.GetTreeShapes()[0]->GetActor().GetGlobalPose().position.x, 1 + 3.2f, 1e-4f);
        collider.Cleanup();
    }
}

// A script told that the tree capsules could not be made may destroy the very collider making them.
TEST_F(TerrainWorld, AColliderDestroyedWhenItsTreesFailLeavesNoCapsules) {
    GameObject& prefab = Make("tree", Vector3f(), "CapsuleCollider");
    auto& capsule = *static_cast<CapsuleCollider*>(prefab.QueryComponentDerived(kClassCapsuleCollider));
    capsule.SetRadius(0.5f);
    capsule.SetHeight(4.0f);
    TreeCatalog& trees = data->GetTreeCatalog();
    trees.GetPrototypes().resize(1);
    trees.GetPrototypes()[0].prefab = &prefab;
    TreeInstance made, refused;
    made.position = Vector3f(0.5f, 0, 0.5f);
    refused.position = Vector3f(0.25f, 0, 0.25f);
    refused.widthScale = 1e9f;  // a capsule past any size the physics kit takes
    // The good tree comes first, so a capsule already exists when the second is refused and the
    // callback destroys the collider. That capsule is the one that could be left behind.
    trees.GetInstances() = {made, refused};
    TerrainCollider& collider = MakeTerrain(Vector3f());
    // Counted outside play, so the collider has its height field in the scene but no tree capsules
    // yet; the check at the end takes off exactly that one actor.
    const size_t actorsBefore = GetMainScene()->GetActors().size();
    s_Doomed = &collider;
    s_DoomedOn = "Could not create tree colliders";
    SetScriptLogCallback(&DestroyDoomedOnLog, false);
    SetIsWorldPlaying(true);
    collider.CreateShape(nullptr);
    SetIsWorldPlaying(false);
    SetScriptLogCallback(nullptr, false);
    s_DoomedOn = "illegal parameters";
    EXPECT_EQ(s_Doomed, nullptr);
    // The collider's height field went with it, and no tree capsule stayed behind.
    EXPECT_EQ(GetMainScene()->GetActors().size(), actorsBefore - 1);
}

}}  // namespace ::ORVEX_FILE_ID
