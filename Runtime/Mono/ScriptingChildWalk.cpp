#include "Runtime/Mono/ScriptingChildWalk.h"

#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"

std::vector<int> ChildGameObjectIDs(GameObject& gameObject) {
    std::vector<int> ids;
    Transform* transform = gameObject.GetTransformPtr();
    for (int i = 0; transform != nullptr && i < transform->GetChildrenCount(); ++i) {
        Transform* child = transform->GetChild(i);
        if (child != nullptr && child->GetGameObjectPtr() != nullptr) ids.push_back(child->GetGameObjectPtr()->GetInstanceID());
    }
    return ids;
}
