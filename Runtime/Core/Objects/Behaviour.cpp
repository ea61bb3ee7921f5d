#include "Runtime/Core/Objects/Behaviour.h"

#include "Runtime/Core/Objects/BehaviourManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"

namespace { namespace ORVEX_FILE_ID {
// Only subclasses are produced.
Object* ProduceNothing(MemoryLabel, ObjectCreationMode) { return nullptr; }

bool IsGameObjectActive(Behaviour& behaviour) {
    GameObject* gameObject = behaviour.GetGameObjectPtr();
    return gameObject != nullptr && gameObject->IsActive();
}
}}  // namespace ::ORVEX_FILE_ID

void Behaviour::SetEnabled(bool enabled) {
    if (GetEnabled() == enabled) return;
    m_Enabled = enabled ? 1 : 0;
    UpdateEnabledState(ORVEX_FILE_ID::IsGameObjectActive(*this));
}

void Behaviour::UpdateEnabledState(bool gameObjectActive) {
    const bool enabled = GetEnabled();
    if (gameObjectActive && enabled != m_AddedToManager) {
        m_AddedToManager = enabled;
        if (enabled)
            AddToManager();
        else
            RemoveFromManager();
    } else if (!gameObjectActive && m_AddedToManager) {
        m_AddedToManager = false;
        RemoveFromManager();
    }
}

void Behaviour::FinishLoad(int awakeMode) {
    Component::FinishLoad(awakeMode);
    UpdateEnabledState(ORVEX_FILE_ID::IsGameObjectActive(*this));
}

void Behaviour::Deactivate(int) {
    if (!m_AddedToManager) return;
    m_AddedToManager = false;
    RemoveFromManager();
}

void Behaviour::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassComponent) == nullptr) Component::RegisterClass();
    Object::RegisterClass(kClassBehaviour, kClassComponent, "Behaviour", sizeof(Behaviour),
                          &ORVEX_FILE_ID::ProduceNothing, true);
}

void Behaviour::InitializeClass() { CreateBehaviourManagers(); }
void Behaviour::CleanupClass() { DestroyBehaviourManagers(); }

ORVEX_REGISTER_CLASS_CALLBACKS(Behaviour, kClassBehaviour, &Behaviour::RegisterClass, &Behaviour::InitializeClass,
                               nullptr, &Behaviour::CleanupClass)

template <class TransferFunction>
void Behaviour::Transfer(TransferFunction& transfer) {
    Component::Transfer(transfer);
    transfer.Transfer(m_Enabled, "m_Enabled", 257);
    transfer.Align();
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Behaviour)
