#include "Runtime/Mono/ScriptingSendMessage.h"

#include <vector>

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
        const int calledID = behaviour->GetInstanceID();
        const int nextID = gameObject.GetComponentIDAtIndex(i + 1);
        behaviour->CallMethodAndStartCoroutine(method, argument);
        if (!ORVEX_FILE_ID::Exists(gameObjectID)) return true;
        i = gameObject.IndexAfterComponentCall(i, calledID, nextID);
    }
    return found;
}

bool BroadcastMessageToBehaviours(GameObject& gameObject, const char* methodName, ScriptObject* argument) {
    // Parents before their children, each child there is when its parent is done once; a receiver
    // may destroy, move or add children. A game object destroyed by a receiver ends the walk
    // below it.
    struct Level {
        int instanceID;
        ChildrenAsFound children;
        Transform* NextChild() { return ORVEX_FILE_ID::Exists(instanceID) ? children.Next() : nullptr; }
    };
    bool found = false;
    std::vector<Level> levels;
    for (GameObject* next = &gameObject; next != nullptr; next = NextGameObjectInWalk(levels, [](Level&) {})) {
        const int instanceID = next->GetInstanceID();
        found = SendMessageToBehaviours(*next, methodName, argument) || found;
        if (ORVEX_FILE_ID::Exists(instanceID)) levels.push_back(Level{instanceID, ChildrenAsFound(*next)});
    }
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
