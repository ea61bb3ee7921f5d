#include "Runtime/Mono/ScriptingDestroy.h"

#include <vector>

#include "Runtime/Core/Objects/Behaviour.h"
#include "Runtime/Core/Objects/DelayedCallManager.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Mono/ScriptingManagerGuard.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kDestroyModes = DelayedCallManager::kRunFixedFrameRate | DelayedCallManager::kRunDynamicFrameRate;

void DestroyWhenDue(Object* object, void*) { DestroyObjectHighLevel(object); }

// Destroys the object and its dependants when its call comes due.
void ScheduleDestroy(Object* object, float delay) {
    if (DelayedCallManager* delayed = GetDelayedCallManagerPtr())
        delayed->CallDelayed(&DestroyWhenDue, object, delay, nullptr, 0.0f, nullptr, kDestroyModes);
}

bool RefusesDestroying(Object& object) {
    return RefuseForGameManager(object, "Destroying") || RefuseDestroyingBuiltinResource(object);
}

// The instance IDs of the game objects of a transform's direct children.
std::vector<int> ChildGameObjectIDs(GameObject& gameObject) {
    std::vector<int> ids;
    Transform* transform = gameObject.GetTransformPtr();
    for (int i = 0; transform != nullptr && i < transform->GetChildrenCount(); ++i) {
        Transform* child = transform->GetChild(i);
        if (child != nullptr && child->GetGameObjectPtr() != nullptr) ids.push_back(child->GetGameObjectPtr()->GetInstanceID());
    }
    return ids;
}

void DisableBehavioursOfHierarchy(GameObject& gameObject) {
    const int gameObjectID = gameObject.GetInstanceID();
    DisableBehavioursOfGameObject(gameObject);
    if (Object::IDToPointerNoLock(gameObjectID) == nullptr) return;
    // Direct children only: deeper objects keep running until the destruction itself. The children
    // are taken first, so that one whose OnDisable destroys or moves it shifts none of the others.
    for (const int childID : ChildGameObjectIDs(gameObject))
        if (auto* child = dynamic_cast<GameObject*>(Object::IDToPointerNoLock(childID))) DisableBehavioursOfGameObject(*child);
}

}}  // namespace ::ORVEX_FILE_ID

void ScriptingDestroy(Object* object, float delay) {
    if (!IsWorldPlaying()) {
        ErrorString("Destroy may not be called from edit mode! Use DestroyImmediate instead.\nAlso think twice if you really "
                    "want to destroy something in edit mode. Since this will destroy objects permanently.");
        return;
    }
    if (object == nullptr || ORVEX_FILE_ID::RefusesDestroying(*object)) return;
    const int instanceID = object->GetInstanceID();
    if (delay <= 0.0f) {
        if (object->IsDerivedFrom(kClassBehaviour))
            static_cast<Behaviour*>(object)->SetEnabled(false);
        else if (object->IsDerivedFrom(kClassGameObject))
            ORVEX_FILE_ID::DisableBehavioursOfHierarchy(static_cast<GameObject&>(*object));
        // OnDisable may have destroyed it already.
        object = Object::IDToPointerNoLock(instanceID);
        if (object == nullptr) return;
    }
    ORVEX_FILE_ID::ScheduleDestroy(object, delay);
}

void ScriptingDestroyImmediate(Object* object) {
    if (object != nullptr && !ORVEX_FILE_ID::RefusesDestroying(*object)) DestroyObjectHighLevel(object, false);
}

void DisableBehavioursOfGameObject(GameObject& gameObject) {
    // The behaviours are taken first: an OnDisable may destroy its game object or other components.
    std::vector<int> behaviourIDs;
    for (int i = 0; i < gameObject.GetComponentCount(); ++i) {
        if (!Object::IsDerivedFromClassID(gameObject.GetComponentClassIDAtIndex(i), kClassBehaviour)) continue;
        if (Component* behaviour = gameObject.GetComponentPtrAtIndex(i)) behaviourIDs.push_back(behaviour->GetInstanceID());
    }
    for (const int id : behaviourIDs)
        if (auto* behaviour = dynamic_cast<Behaviour*>(Object::IDToPointerNoLock(id))) behaviour->SetEnabled(false);
}
