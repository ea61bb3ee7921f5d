// The store's display turns only for a drag that began on its drag object, found by a ray from the
// store's camera through the finger. (Other objects are told apart by their tag, which this scene
// has no tag table for.) Showing and hiding the store switches the colliders under it.
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/Game/StoreMenu.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Physics2D.h"
#include "Managed/OrvexEngine/Physics2DClasses.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics2D/CircleCollider2D.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using Game::StoreMenu;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
}

class StoreDragTest : public testing::Test {
protected:
    void SetUp() override {
        GameObject& cameraObject = scene.Make("store camera", Vector3f(0, 0, -10), "Camera", nullptr);
        GameObject& storeObject = scene.Make("store", Vector3f(0, 0, 0), nullptr);
        store = ScriptRef<StoreMenu>::FromObject(scene.AddScript(storeObject, Orvex::Script::ScriptClassOf<StoreMenu>::Get()).GetInstance());
        store->storeCamera = Handle(cameraObject)->GetComponent<OrvexEngine::Camera>();
        store->displayCollider = Handle(scene.Make("display", Vector3f(-3, 0, 0), "BoxCollider", nullptr));
        scene.physics.SimulateZeroTimeScale();   // the boxes join the physics world
    }
    Vector2 Over(const ScriptRef<OrvexEngine::GameObject>& object) {
        const Vector3 screen = store->storeCamera->WorldToScreenPoint(object->get_transform()->get_position());
        return Vector2(screen.x, screen.y);
    }
    // The target yaw's change for a drag of +10 that began there.
    float DragFrom(Vector2 start) {
        store->OnDragBegin(start, start);
        const float before = store->get_TargetYaw();
        store->OnDragMove(start, Vector2(10, 0));
        const float change = store->get_TargetYaw() - before;
        store->OnDragEnd(start);
        return change;
    }

    OrvexTest::PhysicsScene scene;
    ScriptRef<StoreMenu> store;
};

TEST_F(StoreDragTest, ADragThatBeganOnTheDisplaysObjectTurnsItAndOneOverNothingDoesNot) {
    EXPECT_FLOAT_EQ(DragFrom(Over(store->displayCollider)), -16.0f);
    EXPECT_FALSE(store->dragTarget);   // the drag's end lets go
    EXPECT_EQ(DragFrom(Vector2(-500, -500)), 0.0f);
}

// The 2-D colliders a ray across the plane meets at that height.
int FlatHitsAt(float y) {
    OrvexEngine::Ray ray;
    ray.m_Origin = Vector3(0, y, -10);
    ray.m_Direction = Vector3(0, 0, 1);
    return OrvexEngine::Physics2D::GetRayIntersectionNonAlloc(ray, ScriptArrayOf<OrvexEngine::RaycastHit2D>::Create(2), INFINITY, -1);
}

TEST_F(StoreDragTest, SwitchingTheCollidersReachesTheSolidAndTheFlatOnesOfEveryDescendant) {
    GameObject& disc = scene.Make("disc", Vector3f(0, 5, 0), "CircleCollider2D", nullptr);
    scene.Get<CircleCollider2D>(disc, kClassCircleCollider2D).SetRadius(1.0f);
    const ScriptRef<OrvexEngine::Transform> display = store->displayCollider->get_transform();
    display->set_parent(store->get_transform());
    Handle(disc)->get_transform()->set_parent(display);
    const ScriptRef<OrvexEngine::Collider> solid = store->displayCollider->GetComponent<OrvexEngine::Collider>();
    const ScriptRef<OrvexEngine::Collider2D> flat = Handle(disc)->GetComponent<OrvexEngine::Collider2D>();
    ASSERT_TRUE(solid);
    ASSERT_TRUE(flat);
    ASSERT_EQ(FlatHitsAt(5), 1);
    for (bool enabled : {false, true}) {
        StoreMenu::SetCollidersEnabled(store->get_transform(), enabled);
        EXPECT_EQ(solid->get_enabled(), enabled);
        EXPECT_EQ(flat->get_enabled(), enabled);
        EXPECT_EQ(FlatHitsAt(5), enabled ? 1 : 0);   // a disabled disc has no shape to hit
    }
}

}}  // namespace ::ORVEX_FILE_ID
