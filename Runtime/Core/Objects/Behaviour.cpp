/*
 * Keeps a behaviour's membership in its manager in step with its own enabled flag and the activity
 * of its game object. SetEnabled and FinishLoad both end in UpdateEnabledState, which compares the
 * two with m_AddedToManager and calls AddToManager or RemoveFromManager only on a change.
 * Deactivate takes the behaviour out directly. The class callbacks at the end create and destroy
 * the managers themselves.
 */
#include "Runtime/Core/Objects/Behaviour.h"

#include <vector>

#include "Runtime/Core/Objects/BehaviourManager.h"
#include "Runtime/Core/Objects/CallbackNesting.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {
// Only subclasses are produced.
Object* ProduceNothing(MemoryLabel, ObjectCreationMode) { return nullptr; }

bool IsGameObjectActive(Behaviour& behaviour) {
    GameObject* gameObject = behaviour.GetGameObjectPtr();
    return gameObject != nullptr && gameObject->IsActive();
}

// The instance IDs of the behaviours this thread is switching, innermost last: one that disables
// itself in its OnEnable and enables itself in its OnDisable switches again inside its own switch.
thread_local std::vector<int> t_Switching;

bool RefuseSwitchingTooDeep(const Behaviour& behaviour, bool enabled) {
    if (!ObjectCallbackNesting::TooDeep(t_Switching, behaviour.GetInstanceID())) return false;
    ErrorStringObject(FormatString("Can't %s '%s' because it is being enabled and disabled from its own OnEnable and "
                                   "OnDisable %d levels deep.",
                                   enabled ? "enable" : "disable", behaviour.GetName(), CallbackNesting::kMaxDepth),
                      behaviour.GetInstanceID());
    return true;
}
}}  // namespace ::ORVEX_FILE_ID

void Behaviour::SetEnabled(bool enabled) {
    using namespace ORVEX_FILE_ID;
    if (GetEnabled() == enabled || RefuseSwitchingTooDeep(*this, enabled)) return;
    // Has to stay in scope across UpdateEnabledState, so that a switch made from inside its
    // callbacks finds this ID in the list the depth check reads.
    const ObjectCallbackNesting switching(t_Switching, GetInstanceID());
    m_Enabled = enabled ? 1 : 0;
    UpdateEnabledState(IsGameObjectActive(*this));
}

void Behaviour::UpdateEnabledState(bool gameObjectActive) {
    const bool enabled = GetEnabled();
    if (gameObjectActive && enabled != m_AddedToManager) {
        // Set before the call, so a nested switch from inside AddToManager or RemoveFromManager
        // compares against the new state rather than repeating this one.
        m_AddedToManager = enabled;
        if (enabled)
            AddToManager();
        else
            RemoveFromManager();
    } else if (!gameObjectActive && m_AddedToManager) {
        // m_Enabled is left alone: an enabled behaviour keeps its 1 while its object is inactive,
        // so the next call with an active object sees true != false and adds it back.
        m_AddedToManager = false;
        RemoveFromManager();
    }
}

void Behaviour::FinishLoad(int awakeMode) {
    Component::FinishLoad(awakeMode);
    // Transfer writes m_Enabled without touching the manager, so membership catches up here.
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
