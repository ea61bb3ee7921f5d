/*
 * Gives a component its name and message route through its game object, and repairs a game object
 * that has lost track of it. With no game object, GetName falls back to the class name, while
 * SetName and SendMessage do nothing.
 */
#include "Runtime/Core/Objects/Component.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

// Out of line, so that the check of a component its game object lists stays small.
__attribute__((noinline)) void Component::CheckLinkAndListing() {
    // The link comes from the file: one that names no game object resolves to null.
    GameObject* gameObject = m_GameObject.Get();
    if (gameObject == nullptr) return;
    for (int i = 0; i < gameObject->GetComponentCount(); ++i)
        if (gameObject->GetComponentPtrAtIndex(i) == this) return;
    // The component's own link is taken as right, and the game object's list is mended to match
    // it.
    ErrorStringObject(FormatString("CheckConsistency: GameObject does not reference component %s. Fixing.",
                                   Object::GetClassName(this).c_str()),
                      gameObject->GetInstanceID());
    if (Transform* transform = gameObject->GetTransformPtr()) CutParentCycleAbove(*transform);
    gameObject->AddComponentInternal(this);
}

const char* Component::GetName() const {
    if (const GameObject* gameObject = GetGameObjectPtr()) return gameObject->GetName();
    return Object::ClassIDToString(GetClassID()).c_str();
}

void Component::SetName(const char* name) {
    // The name belongs to the game object, so its other components are renamed with it.
    if (GameObject* gameObject = m_GameObject.Get()) gameObject->SetName(name);
}

void Component::SendMessage(const MessageIdentifier& message, MessageData& data) {
    if (GameObject* gameObject = m_GameObject.Get()) gameObject->SendMessage(message, data);
}

void Component::RegisterClass() {
    // Register callbacks run in class-ID order, which puts Component (2) ahead of its base
    // EditorExtension (18). Without this the base look-up would give null and break the chain up
    // to Object.
    if (Object::ClassIDToRTTI(kClassEditorExtension) == nullptr) EditorExtension::RegisterClass();
    Object::RegisterClass(kClassComponent, kClassEditorExtension, "Component", sizeof(Component),
                          &ProduceObject<Component>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(Component, kClassComponent, &Component::RegisterClass, nullptr, nullptr, nullptr)

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Component)
