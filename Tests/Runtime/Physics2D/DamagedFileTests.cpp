// Bodies and colliders read from a damaged level file: a game object stored as another class
// leaves its transform in the hierarchy without a game object.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics2D/BoxCollider2D.h"
#include "Runtime/Physics2D/Rigidbody2D.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Tests/Runtime/Physics2D/Physics2DScene.h"
#include "Tests/Support/DirectHierarchyLinks.h"
#include "Tests/Support/LevelFileLoading.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/SerializedFileWriter.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::Physics2DScene;

const char* const kLevel = "level1";

enum : int { kBody = 1, kBodyTransform, kRigidbody, kLostTransform, kLeaf, kLeafTransform, kLeafCollider };

// "Body" with a 2-D body, over a transform whose game object entry names the body's rigid body,
// over "Leaf" with a box collider.
void WriteLevelWithALostObject(Physics2DScene& scene, const std::string& folder) {
    GameObject& body = scene.Make("Body", Vector3f(0, 0, 0), "Rigidbody2D", nullptr);
    GameObject& lost = scene.Make("Lost", Vector3f(1, 0, 0), nullptr);
    GameObject& leaf = scene.Make("Leaf", Vector3f(2, 0, 0), "BoxCollider2D", nullptr);
    Transform* lostTransform = lost.GetTransformPtr();
    lostTransform->SetParent(body.GetTransformPtr());
    leaf.GetTransformPtr()->SetParent(lostTransform);
    Component* rigidbody = body.QueryComponentDerived(kClassRigidbody2D);

    BuildObjectTable table;
    const std::pair<Object*, int> placed[] = {{&body, kBody},
                                              {body.GetTransformPtr(), kBodyTransform},
                                              {rigidbody, kRigidbody},
                                              {lostTransform, kLostTransform},
                                              {&leaf, kLeaf},
                                              {leaf.GetTransformPtr(), kLeafTransform},
                                              {leaf.QueryComponentDerived(kClassBoxCollider2D), kLeafCollider}};
    for (const auto& [object, pathID] : placed) ASSERT_TRUE(table.Assign(*object, kLevel, pathID));
    lostTransform->SetGameObjectInstanceIDInternal(rigidbody->GetInstanceID());
    ASSERT_TRUE(WriteSerializedFileToFolder(table, kLevel, folder));
    lostTransform->SetGameObjectInternal(&lost);
    DestroyObjectHighLevel(&body);
}

TEST(DamagedFile2D, ABodyReadAboveATransformWithoutAGameObjectTakesTheCollidersBelowIt) {
    Physics2DScene scene;
    OrvexTest::TemporaryFolder folder;
    CreatePersistentManager();
    GetPersistentManager().SetPathRedirect(kLevel, folder.Join(kLevel));
    WriteLevelWithALostObject(scene, folder.Path());

    const std::map<int, int> ids =
        OrvexTest::LoadAsLevel(kLevel, {kBody, kBodyTransform, kRigidbody, kLostTransform, kLeaf, kLeafTransform, kLeafCollider});
    auto* body = static_cast<GameObject*>(Object::IDToPointer(ids.at(kBody)));
    auto* leaf = static_cast<GameObject*>(Object::IDToPointer(ids.at(kLeaf)));
    auto* lost = static_cast<Transform*>(Object::IDToPointer(ids.at(kLostTransform)));
    ASSERT_NE(body, nullptr);
    ASSERT_NE(leaf, nullptr);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->GetGameObjectPtr(), nullptr);
    auto& collider = *static_cast<BoxCollider2D*>(leaf->QueryComponentDerived(kClassBoxCollider2D));
    EXPECT_EQ(collider.GetAttachedRigidbody(), body->QueryComponentDerived(kClassRigidbody2D));
    EXPECT_FALSE(collider.GetFixtures().empty());
    DestroyObjectHighLevel(body);
    Object::DestroySingleObject(lost);
    DestroyPersistentManager();
}

// A body over a chain 300,000 levels deep (a damaged or forged scene) takes the collider at its
// bottom when it comes back on: the search for its colliders took a call per level and ran out of
// stack, ending the process.
TEST(DamagedFile2D, ABodyOverAHierarchyThreeHundredThousandLevelsDeepTakesTheColliderAtItsBottom) {
    Physics2DScene scene;
    GameObject& body = scene.Make("Body", Vector3f(0, 0, 0), "Rigidbody2D", nullptr);
    Transform* bottom = body.GetTransformPtr();
    for (int i = 0; i < 300000; ++i) {
        GameObject* level = CreateGameObjectWithHideFlags("Level", true, 0, "Transform", nullptr);
        OrvexTest::LinkUnder(*level->GetTransformPtr(), *bottom);
        bottom = level->GetTransformPtr();
    }
    GameObject& leaf = scene.Make("Leaf", Vector3f(0, 0, 0), "BoxCollider2D", nullptr);
    OrvexTest::LinkUnder(*leaf.GetTransformPtr(), *bottom);
    body.SetActive(false);
    body.SetActive(true);
    auto& collider = *static_cast<BoxCollider2D*>(leaf.QueryComponentDerived(kClassBoxCollider2D));
    EXPECT_EQ(collider.GetAttachedRigidbody(), body.QueryComponentDerived(kClassRigidbody2D));
    EXPECT_FALSE(collider.GetFixtures().empty());
}

}}  // namespace ::ORVEX_FILE_ID
