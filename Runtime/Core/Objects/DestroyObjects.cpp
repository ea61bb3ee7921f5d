#include "Runtime/Core/Objects/DestroyObjects.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/ObjectServices.h"
#include "Runtime/Core/Objects/TransformChildWalk.h"
#include "Runtime/Core/Platform/DebugLog.h"

namespace { namespace ORVEX_FILE_ID {

// How many objects ahead a destruction asks for an object's map slot.
constexpr int kSlotLookahead = 4;

constexpr const char kDestroyTwice[] =
    "Destroying object multiple times. Don't use DestroyImmediate on the same object in OnDisable or OnDestroy.";
constexpr const char kDestroyWhileActivating[] = "Cannot destroy GameObject while it is being activated or deactivated.";

bool StillExists(Object* object, int instanceID) { return Object::IDToPointerNoLock(instanceID) == object; }

bool ParentActivating(GameObject& gameObject) {
    Transform* transform = gameObject.GetTransformPtr();
    Transform* parent = transform != nullptr ? transform->GetParent() : nullptr;
    GameObject* parentObject = parent != nullptr ? parent->GetGameObjectPtr() : nullptr;
    return parentObject != nullptr && parentObject->IsActivating();
}

// A game object below the root that an outer destruction is taking apart (its destroy callback
// destroys an ancestor), met before this destruction marks its own: that destruction frees it and
// what lies below it, after this one.
bool DestroyedByAnOuterCall(const GameObject& root, const GameObject& gameObject) {
    return &gameObject != &root && gameObject.IsDestroying();
}

struct WalkLevel {
    GameObject* object;
    ChildrenAsFound children;
    Transform* NextChild() { return children.Next(); }
};

// A root now: the world matrices cached below it were made under the parent.
void DetachFromParent(GameObject& gameObject) {
    if (Transform* transform = gameObject.GetTransformPtr()) {
        transform->RemoveFromParent();
        transform->SetParentInternal(nullptr);
        transform->MarkChangedRecursively();
    }
}

// Parents before their children, on a stack of their own rather than a call per level, so that a
// hierarchy of any depth is destroyed; the objects on the stack are being destroyed, so no
// callback destroys them again.
int PrepareAndCount(GameObject& root) {
    int count = 0;
    std::vector<WalkLevel> levels;
    for (GameObject* next = &root; next != nullptr; next = NextGameObjectInWalk(levels, [](WalkLevel&) {})) {
        // Cut loose, so that neither the collection below nor the outer destruction meets it
        // again, nor a freed parent.
        if (DestroyedByAnOuterCall(root, *next)) {
            DetachFromParent(*next);
            continue;
        }
        if (next->IsActivating()) {
            ErrorStringObject(kDestroyWhileActivating, next->GetInstanceID());
            continue;
        }
        next->WillDestroyGameObject();
        count += next->GetComponentCount() + 1;
        if (HasChildren(*next)) levels.push_back(WalkLevel{next, ChildrenAsFound(*next)});
    }
    return count;
}

// Children before their parents, each game object after its components. A destroy callback may
// have added a component to a game object counted before it: the list grows for it, so that
// the hierarchy still goes whole.
void Collect(GameObject& root, dynamic_array<Object*>& list) {
    IPersistentObjects* persistent = GetIPersistentObjects();
    auto append = [&](Object* object) {
        if (object == nullptr) return;
        if (object->IsPersistent() && persistent != nullptr) persistent->MakeObjectUnpersistent(object->GetInstanceID(), 1);
        list.push_back(object);
    };
    auto appendWithComponents = [&](GameObject& gameObject) {
        for (int i = 0; i < gameObject.GetComponentCount(); ++i) append(gameObject.GetComponentPtrAtIndex(i));
        append(&gameObject);
    };
    auto leave = [&](WalkLevel& level) { appendWithComponents(*level.object); };
    std::vector<WalkLevel> levels;
    for (GameObject* next = &root; next != nullptr; next = NextGameObjectInWalk(levels, leave)) {
        if (next->IsActivating()) {
            ErrorStringObject(kDestroyWhileActivating, next->GetInstanceID());
            if (next != &root) DetachFromParent(*next);
            continue;
        }
        if (HasChildren(*next))
            levels.push_back(WalkLevel{next, ChildrenAsFound(*next)});
        else
            appendWithComponents(*next);
    }
}

// The map slots of the root and its components, which the destruction erases at its end: asked
// for before the deactivation and the collection, so that they have come by then.
void PrefetchMapSlots(const GameObject& gameObject) {
    Object::PrefetchInstanceIDSlotNoLock(gameObject.GetInstanceID());
    for (const GameObject::ComponentPair& pair : gameObject.GetComponentContainer())
        Object::PrefetchInstanceIDSlotNoLock(pair.component.GetInstanceID());
}

void DestroyComponent(Component& component, bool force) {
    const int instanceID = component.GetInstanceID();
    IScriptingObjects* scripting = GetIScriptingObjects();
    if (component.IsScriptObject() && scripting != nullptr && scripting->IsBeingDestroyed(&component)) {
        ErrorString(kDestroyTwice);
        return;
    }
    if (GameObject* gameObject = component.GetGameObjectPtr()) {
        if (Object::GetDisableImmediateDestruction() == 1) {
            ErrorStringObject("Destroying components immediately is not permitted during physics trigger/contact, "
                              "animation event callbacks or OnValidate. You must use Destroy instead.",
                              instanceID);
            return;
        }
        if (gameObject->IsDestroying()) {
            ErrorString(kDestroyTwice);
            return;
        }
        if (gameObject->IsActivating()) {
            ErrorStringObject("Cannot destroy Component while GameObject is being activated or deactivated.",
                              gameObject->GetInstanceID());
            return;
        }
        std::string error;
        if (!force && !CanRemoveComponent(component, &error)) {
            ErrorStringObject(error, instanceID);
            return;
        }
        if (gameObject->IsActive()) {
            component.Deactivate(kWillDestroySingleComponentDeactivate);
            if (!StillExists(&component, instanceID)) return;
        }
        component.WillDestroyComponent();
        if (!StillExists(&component, instanceID)) return;
        const int index = gameObject->GetComponentIndex(&component);
        if (index < 0)
            ErrorString("Component Removing internal failure");
        else
            gameObject->RemoveComponentAtIndex(index);
    } else {
        component.WillDestroyComponent();
        if (!StillExists(&component, instanceID)) return;
    }
    Object::DestroySingleObject(&component);
}

}}  // namespace ::ORVEX_FILE_ID

void DestroyObjectHighLevel(Object* object, bool force) {
    using namespace ORVEX_FILE_ID;
    if (object == nullptr) return;
    if (object->IsDerivedFrom(kClassComponent)) {
        DestroyComponent(*static_cast<Component*>(object), force);
        return;
    }
    if (!object->IsDerivedFrom(kClassGameObject)) {
        Object::DestroySingleObject(object);
        return;
    }
    GameObject& gameObject = *static_cast<GameObject*>(object);
    if (Object::GetDisableImmediateDestruction() == 1) {
        ErrorStringObject("Destroying GameObjects immediately is not permitted during physics trigger/contact, animation "
                          "event callbacks or OnValidate. You must use Destroy instead.",
                          gameObject.GetInstanceID());
        return;
    }
    if (gameObject.IsDestroying()) {
        ErrorString(kDestroyTwice);
        return;
    }
    if (gameObject.IsActivating() || ParentActivating(gameObject)) {
        ErrorStringObject(kDestroyWhileActivating, gameObject.GetInstanceID());
        return;
    }
    DestroyGameObjectHierarchy(gameObject);
}

void DestroyGameObjectHierarchy(GameObject& gameObject) {
    using namespace ORVEX_FILE_ID;
    PrefetchMapSlots(gameObject);
    gameObject.Deactivate(kWillDestroyGameObjectDeactivate);
    const int capacity = PrepareAndCount(gameObject);
    if (Transform* transform = gameObject.GetTransformPtr()) transform->RemoveFromParent();
    if (capacity == 0) return;
    dynamic_array<Object*> list(kMemTempAlloc);
    list.reserve(static_cast<size_t>(capacity));
    Collect(gameObject, list);
    DestroyObjects(list.data(), static_cast<int>(list.size()));
}

void DestroyObjects(Object** objects, int count) {
    using namespace ORVEX_FILE_ID;
    Object::LockObjectMutex();
    // Each object's map slot lies at a random place of the table: asked for a few objects ahead.
    for (int i = 0; i < std::min(count, kSlotLookahead); ++i)
        if (objects[i] != nullptr) Object::PrefetchInstanceIDSlotNoLock(objects[i]->GetInstanceID());
    for (int i = 0; i < count; ++i) {
        if (i + kSlotLookahead < count && objects[i + kSlotLookahead] != nullptr)
            Object::PrefetchInstanceIDSlotNoLock(objects[i + kSlotLookahead]->GetInstanceID());
        if (objects[i] == nullptr) continue;
        Object::CleanupBeforeDelete(objects[i]);
        Object::DeleteObjectNoCleanup(objects[i]);
    }
    Object::UnlockObjectMutex();
}

void DestroyObjectsByInstanceID(const int* instanceIDs, int count) {
    dynamic_array<Object*> list(kMemTempAlloc);
    for (int i = 0; i < count; ++i) list.push_back(Object::IDToPointerNoLock(instanceIDs[i]));
    DestroyObjects(list.data(), count);
}
