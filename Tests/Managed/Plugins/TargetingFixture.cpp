/*
 * Builds the objects that targeting tests act on and reads back what happened to them. Bodies,
 * targetables and trackers are made in the fixture's physics scene, and the targetables' events
 * are bound to one recorder. Tests then run frames on the scene and read the outcome through the
 * shared event list, filtered by prefix. That list outlives a single test, so the constructor
 * empties it before anything can be recorded.
 */
#include "Tests/Managed/Plugins/TargetingFixture.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/DetonatingTracker.h"
#include "Managed/Plugins/TargetArea.h"
#include "Managed/Plugins/TargetList.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/SphereCollider.h"

namespace OrvexTest {

using Plugins::Targetable;
using Plugins::TargetTracker;

TargetingTest::TargetingTest() {
    TargetingEvents().clear();
    scene.OwnScript(ClassOf<Plugins::TargetArea>());
    scene.OwnScript(ClassOf<Plugins::DetonatingTracker>());
    // Placed far below the origin, away from the objects under test.
    recorder = Add<TargetingTestScripts::Recorder>(physics().Make("recorder", Vector3f(0, -100, 0), nullptr));
}

GameObject& TargetingTest::MakeBody(const char* name, const Vector3f& position, int layer) {
    GameObject& body = physics().Make(name, position, "SphereCollider", "Rigidbody", nullptr);
    body.SetLayer(layer);
    physics().Get<SphereCollider>(body, kClassSphereCollider).SetRadius(0.5f);
    // Without gravity a body stays where the test put it while frames run.
    physics().Get<Rigidbody>(body, kClassRigidbody).SetUseGravity(false);
    return body;
}

ScriptRef<Targetable> TargetingTest::MakeTarget(const char* name, const Vector3f& position, int layer) {
    ScriptRef<Targetable> targetable = Add<Targetable>(MakeBody(name, position, layer));
    // The handlers are bound by method name, so these strings must match the recorder's methods.
    targetable->add_onDetected(BindDelegate<Targetable::TrackerHandler>(recorder, "Detected"));
    targetable->add_onNotDetected(BindDelegate<Targetable::TrackerHandler>(recorder, "Lost"));
    targetable->add_onHit(BindDelegate<Targetable::HitHandler>(recorder, "Hit"));
    return targetable;
}

ScriptRef<TargetTracker> TargetingTest::MakeTracker(GameObject& gameObject, float radius) {
    ScriptRef<TargetTracker> tracker = Add<TargetTracker>(gameObject);
    // A mask with one bit per layer: 1 << 8 is 256, which leaves the wall layer's bit, 512, unset.
    tracker->targetLayers.m_Mask = 1 << kTargetLayer;
    // -1 sets no limit on the number of targets handed out.
    tracker->numberOfTargets = -1;
    tracker->set_areaSize(OrvexEngine::Vector3(radius, radius, radius));
    return tracker;
}

void TargetingTest::Teleport(GameObject& body, const Vector3f& position) {
    // Moves the rigidbody itself, so the physics side has the new position.
    physics().Get<Rigidbody>(body, kClassRigidbody).SetPosition(position);
}

std::vector<std::string> TargetingTest::Events(const std::string& prefix) {
    std::vector<std::string> kept;
    for (const std::string& event : TargetingEvents())
        if (event.rfind(prefix, 0) == 0) kept.push_back(event);
    return kept;
}

GameObject* TargetingTest::FindObject(const char* name) {
    dynamic_array<int> ids;
    Object::FindAllDerivedObjects(kClassGameObject, &ids, true);
    for (int id : ids) {
        // An id may have no loaded object behind it, hence the null check.
        auto* gameObject = static_cast<GameObject*>(Object::IDToPointer(id));
        if (gameObject != nullptr && std::string(gameObject->GetName()) == name) return gameObject;
    }
    return nullptr;
}

ScriptRef<OrvexEngine::Transform> TargetingTest::HandleOf(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::Transform>::FromObject(ObjectToScriptingObject(gameObject.GetTransformPtr()));
}

std::vector<std::string> TargetingTest::Names(const ScriptRef<Plugins::TargetKit::TargetList>& targets) {
    std::vector<std::string> names;
    // Reads the object's name, so the list must hold live targets.
    for (const Plugins::TargetKit::Target& target : *targets) names.push_back(target.gameObject->get_name()->ToUtf8());
    return names;
}

}  // namespace OrvexTest
