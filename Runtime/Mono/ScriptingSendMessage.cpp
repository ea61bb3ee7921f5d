#include "Runtime/Mono/ScriptingSendMessage.h"

#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Objects/TransformChildWalk.h"
#include "Runtime/Mono/MonoBehaviour.h"

namespace { namespace ORVEX_FILE_ID {

// A called method may destroy the game object it was sent to.
bool Exists(int instanceID) { return Object::IDToPointerNoLock(instanceID) != nullptr; }

Transform* ParentOf(GameObject& gameObject) {
    Transform* transform = gameObject.GetTransformPtr();
    return transform != nullptr ? transform->GetParent() : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

bool SendMessageToBehaviours(GameObject& gameObject, const char* methodName, ScriptObject* argument) {
    if (!gameObject.IsActive()) return false;
    const int gameObjectID = gameObject.GetInstanceID();
    bool found = false;
    // The list is read anew on every step: a callee may add or remove components.
    for (int i = 0; i < gameObject.GetComponentCount(); ++i) {
        if (gameObject.GetComponentClassIDAtIndex(i) != kClassMonoBehaviour) continue;
        auto* behaviour = static_cast<MonoBehaviour*>(gameObject.GetComponentPtrAtIndex(i));
        if (behaviour == nullptr || behaviour->GetInstance() == nullptr) continue;
        const ScriptingMethod* method = behaviour->FindMethod(methodName);
        if (method == nullptr) continue;
        found = true;
        behaviour->CallMethodAndStartCoroutine(method, argument);
        if (!ORVEX_FILE_ID::Exists(gameObjectID)) return true;
    }
    return found;
}

bool BroadcastMessageToBehaviours(GameObject& gameObject, const char* methodName, ScriptObject* argument) {
    const int gameObjectID = gameObject.GetInstanceID();
    bool found = SendMessageToBehaviours(gameObject, methodName, argument);
    if (!ORVEX_FILE_ID::Exists(gameObjectID)) return found;
    Transform* transform = gameObject.GetTransformPtr();
    if (transform == nullptr) return found;
    // The children there are now, each once: a receiver may destroy, move or add children.
    ForEachChildAsFound(*transform, [&](Transform& child) {
        if (!ORVEX_FILE_ID::Exists(gameObjectID)) return;
        if (GameObject* childObject = child.GetGameObjectPtr())
            found = BroadcastMessageToBehaviours(*childObject, methodName, argument) || found;
    });
    return found;
}

bool SendMessageUpwardsToBehaviours(GameObject& gameObject, const char* methodName, ScriptObject* argument) {
    bool found = false;
    for (GameObject* walk = &gameObject; walk != nullptr;) {
        const int walkID = walk->GetInstanceID();
        found = SendMessageToBehaviours(*walk, methodName, argument) || found;
        if (!ORVEX_FILE_ID::Exists(walkID)) break;
        Transform* parent = ORVEX_FILE_ID::ParentOf(*walk);
        walk = parent != nullptr ? parent->GetGameObjectPtr() : nullptr;
    }
    return found;
}
