/*
 * Builds and tears down the small world a physics test runs in. The constructor creates the time
 * manager and then the physics manager, each placed in its context slot, and Step advances the
 * latter directly. Objects are remembered by id in one list, which the destructor walks to destroy
 * what the test left alive. Objects go first and managers last, in the reverse of their creation.
 */
#include "Tests/Runtime/Physics/PhysicsScene.h"

#include <cstdarg>

#include <gtest/gtest.h>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Tests/Runtime/Physics/PhysicsTestScripts.h"
#include "Tests/Support/SceneObjectMaking.h"
#include "Tests/Support/ScriptAttaching.h"

namespace { namespace ORVEX_FILE_ID {

template <class T>
T& ProduceManager(int classID, int slot) {
    // The slot is filled before Reset and FinishLoad, so code they run can already find the
    // manager there.
    T* manager = static_cast<T*>(Object::Produce(classID, 0, kMemManager, kCreateDefault));
    SetManagerPtrInContext(slot, manager);
    manager->Reset();
    manager->FinishLoad(kAwakeFromCode);
    return *manager;
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

PhysicsScene::PhysicsScene()
    : time(ORVEX_FILE_ID::ProduceManager<TimeManager>(kClassTimeManager, kTimeManagerIndex)),
      physics(ORVEX_FILE_ID::ProduceManager<PhysicsManager>(kClassPhysicsManager, kPhysicsManagerIndex)) {
    time.SetFixedDeltaTime(0.02f);
    PhysicsEvents().clear();
}

PhysicsScene::~PhysicsScene() {
    // Removed first, so that destroying the objects cannot set off a test's action.
    PhysicsEventAction() = nullptr;
    for (int id : m_Objects) {
        Object* object = Object::IDToPointer(id);
        // The test may have destroyed the object itself; its id then finds nothing.
        if (object == nullptr) continue;
        Transform* transform = static_cast<GameObject*>(object)->GetTransformPtr();
        // A child goes with its parent, so only roots are destroyed here.
        if (transform != nullptr && transform->GetParent() != nullptr) continue;
        DestroyObjectHighLevel(object, true);
    }
    SetManagerPtrInContext(kPhysicsManagerIndex, nullptr);
    Object::DestroySingleObject(&physics);
    SetManagerPtrInContext(kTimeManagerIndex, nullptr);
    Object::DestroySingleObject(&time);
    PhysicsEvents().clear();
}

GameObject& PhysicsScene::Make(const char* name, const Vector3f& position, const char* component, ...) {
    va_list names;
    va_start(names, component);
    GameObject& gameObject = OrvexTest::MakeSceneObject(name, position, component, names, m_Objects);
    va_end(names);
    return gameObject;
}

GameObject& PhysicsScene::MakeGround() {
    GameObject& ground = Make("ground", Vector3f(0, -0.5f, 0), "BoxCollider", nullptr);
    // Half the height of 1 above the centre at -0.5 puts the top face at 0.
    Get<BoxCollider>(ground, kClassBoxCollider).SetSize(Vector3f(20, 1, 20));
    return ground;
}

MonoBehaviour& PhysicsScene::AddScript(GameObject& gameObject, ScriptClass* klass) {
    return AttachScript(gameObject, klass);
}

void PhysicsScene::Step(int count) {
    for (int i = 0; i < count; ++i) physics.FixedStep();
}

}  // namespace OrvexTest
