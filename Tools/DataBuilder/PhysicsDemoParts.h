// What the 3-D physics demonstrations build their stages from: drawn boxes that collide, bodies,
// joints tied at an anchor, and the report of where a body came to lie.
#pragma once
#include "Runtime/Core/Math/Vector3.h"
#include "Tools/DataBuilder/SceneBuild.h"

class GameObject;
class Material;
class Rigidbody;
struct DemoAssets;
namespace Orvex { class Joint; }

// A box of `size` at `at` (in the parent's space) that collides, drawn by a child block; null,
// logged, when it cannot be made.
GameObject* AddPhysicsDemoBox(SceneBuild& scene, const DemoAssets& assets, const char* name, const Vector3f& at, const Vector3f& size,
                              Material& look, GameObject* parent = nullptr);
// A body of `mass` on `object`; null when the object is null or the body cannot be added.
Rigidbody* AddPhysicsDemoBody(SceneBuild& scene, GameObject* object, float mass);
// The object logs where it lies after `seconds` (Game::RestReport).
bool AddPhysicsDemoRestReport(SceneBuild& scene, GameObject& object, float seconds);
// Ties the joint at its object's local `anchor` to `connected` (the world when null), turning
// about `axis`; false for a null joint.
bool TiePhysicsDemoJoint(Orvex::Joint* joint, Rigidbody* connected, const Vector3f& anchor, const Vector3f& axis);

// A joint of class T on `object`, tied as above; null when it cannot be added.
template <class T>
T* AddPhysicsDemoJoint(SceneBuild& scene, GameObject& object, int classID, Rigidbody* connected, const Vector3f& anchor,
                       const Vector3f& axis = Vector3f(0, 0, 1)) {
    T* joint = scene.AddComponent<T>(object, classID);
    return TiePhysicsDemoJoint(joint, connected, anchor, axis) ? joint : nullptr;
}
