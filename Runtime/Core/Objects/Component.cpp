#include "Runtime/Core/Objects/Component.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

// The check in full: out of line, so that the check of a component its game object lists stays
// small.
__attribute__((noinline)) void CheckLinkAndListing(Component& component, CachedRef<GameObject>& link) {
    // The link comes from the file: it must name a game object. A link already held as a pointer
    // was resolved by the game object's own check (or by code) and needs no lookup by ID.
    GameObject* gameObject = link.IsUnresolved() ? link.GetChecked(kClassGameObject) : link.Get();
    if (gameObject == nullptr) return;
    for (int i = 0; i < gameObject->GetComponentCount(); ++i)
        if (gameObject->GetComponentPtrAtIndex(i) == &component) return;
    ErrorStringObject(FormatString("CheckConsistency: GameObject does not reference component %s. Fixing.",
                                   Object::GetClassName(&component).c_str()),
                      gameObject->GetInstanceID());
    gameObject->AddComponentInternal(&component);
}

}}  // namespace ::ORVEX_FILE_ID

void Component::CheckConsistency() {
    using namespace ORVEX_FILE_ID;
    // A link held as a pointer to a game object whose pointer entries list this component: the
    // full check would find just that, resolving nothing.
    if (!m_GameObject.IsUnresolved() && !m_GameObject.IsNull() && m_GameObject.Get()->ListsBeforeUnresolved(this))
        return;
    CheckLinkAndListing(*this, m_GameObject);
}

const char* Component::GetName() const {
    if (const GameObject* gameObject = GetGameObjectPtr()) return gameObject->GetName();
    return Object::ClassIDToString(GetClassID()).c_str();
}

void Component::SetName(const char* name) {
    if (GameObject* gameObject = m_GameObject.Get()) gameObject->SetName(name);
}

void Component::SendMessage(const MessageIdentifier& message, MessageData& data) {
    if (GameObject* gameObject = m_GameObject.Get()) gameObject->SendMessage(message, data);
}

void Component::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassEditorExtension) == nullptr) EditorExtension::RegisterClass();
    Object::RegisterClass(kClassComponent, kClassEditorExtension, "Component", sizeof(Component),
                          &ProduceObject<Component>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(Component, kClassComponent, &Component::RegisterClass, nullptr, nullptr, nullptr)

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Component)
