/*
 * Sets up the physics manager that ray-casting behaviours need, and the objects of a scripted
 * scene. PhysicsSlot installs the manager on construction and removes it on destruction;
 * ScriptedWorld holds it ahead of its scene, so the objects Make hands to the scene go first.
 */
#include "Tests/Managed/SecondaryScripts/ScriptedWorld.h"

#include <cstdarg>
#include <vector>

#include "Runtime/Physics/PhysicsManager.h"
#include "Tests/Support/SceneObjectMaking.h"

namespace { namespace ORVEX_FILE_ID {

PhysicsManager& ProducePhysics() {
    auto* manager = static_cast<PhysicsManager*>(Object::Produce(kClassPhysicsManager, 0, kMemManager, kCreateDefault));
    SetManagerPtrInContext(kPhysicsManagerIndex, manager);
    manager->Reset();
    manager->FinishLoad(kAwakeFromCode);
    return *manager;
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

PhysicsSlot::PhysicsSlot() : physics(ORVEX_FILE_ID::ProducePhysics()) {}

PhysicsSlot::~PhysicsSlot() {
    // Emptied first, so nothing can reach the manager through the slot while it is destroyed.
    SetManagerPtrInContext(kPhysicsManagerIndex, nullptr);
    Object::DestroySingleObject(&physics);
}

GameObject& ScriptedWorld::Make(const char* name, const Vector3f& position, const char* component, ...) {
    std::vector<int> made;
    va_list names;
    va_start(names, component);
    GameObject& gameObject = MakeSceneObject(name, position, component, names, made);
    va_end(names);
    scene.Track(gameObject);
    return gameObject;
}

}  // namespace OrvexTest
