/*
 * Makes copies of prefabs in the scene and removes them again, with both calls going straight to
 * the engine and no record kept in between.
 */
#include "Managed/Plugins/TargetingInstances.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Plugins {

using OrvexEngine::Transform;

ScriptRef<Transform> TargetingInstances::Create(const ScriptRef<Transform>& prefab, OrvexEngine::Vector3 position,
                                                OrvexEngine::Quaternion rotation) {
    return as_cast<Transform>(OrvexEngine::Object::Instantiate(prefab, position, rotation));
}

// Takes the transform that Create returned but destroys the whole game object it belongs to. The
// transform is dereferenced at once, so it must not be null.
void TargetingInstances::Destroy(const ScriptRef<Transform>& instance) { OrvexEngine::Object::Destroy(instance->get_gameObject()); }

}  // namespace Plugins

ORVEX_REGISTER(Plugins::TargetingInstances, Plugins::kPluginsImage, "", "TargetingInstances") {
    c.method(ORVEX_STATIC_METHOD(Public, Create), {"prefab", "position", "rotation"})
     .method(ORVEX_STATIC_METHOD(Public, Destroy), {"instance"});
}
