/*
 * Small steps shared by the physics stages, each adding one thing to a scene and telling by null
 * or false whether it worked. They are meant to be nested: a box goes into the body helper, and a
 * joint from the template in the header goes through the tie helper, both of which accept null.
 */
#include "Tools/DataBuilder/PhysicsDemoParts.h"

#include "Managed/Game/Demos/RestReport.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/Joint.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Tools/DataBuilder/DemoAssets.h"

GameObject* AddPhysicsDemoBox(SceneBuild& scene, const DemoAssets& assets, const char* name, const Vector3f& at, const Vector3f& size,
                              Material& look, GameObject* parent) {
    // The object keeps its own scale and the size goes to the block and the collider alike, so a
    // joint anchor on the object is in plain units, such as half a link's length.
    GameObject* object = scene.AddGameObject(name, at, 0, parent);
    BoxCollider* box = object != nullptr && AddDemoBlock(scene, assets, object, "Look", Vector3f(0, 0, 0), size, look) != nullptr
                           ? scene.AddComponent<BoxCollider>(*object, kClassBoxCollider)
                           : nullptr;
    if (box == nullptr) return nullptr;
    box->SetSize(size);
    return object;
}

// Takes the object by pointer so that the result of AddPhysicsDemoBox can be passed on unchecked.
Rigidbody* AddPhysicsDemoBody(SceneBuild& scene, GameObject* object, float mass) {
    Rigidbody* body = object != nullptr ? scene.AddComponent<Rigidbody>(*object, kClassRigidbody) : nullptr;
    if (body != nullptr) body->SetMass(mass);
    return body;
}

bool AddPhysicsDemoRestReport(SceneBuild& scene, GameObject& object, float seconds) {
    ScriptRef<Game::RestReport> report = scene.AddScript<Game::RestReport>(object);
    if (report) report->reportAt = seconds;
    return bool(report);
}

bool TiePhysicsDemoJoint(Orvex::Joint* joint, Rigidbody* connected, const Vector3f& anchor, const Vector3f& axis) {
    if (joint == nullptr) return false;
    joint->SetConnectedBody(connected);
    joint->SetAnchor(anchor);
    joint->SetAxis(axis);
    return true;
}
