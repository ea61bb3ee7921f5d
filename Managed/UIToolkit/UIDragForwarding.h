// What both drag forwarders share: the target a legacy reference names, taken from its object
// or added there.
#pragma once
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UITools.h"

namespace UIToolkit {

template <class T> void TakeLegacyTarget(ScriptRef<OrvexEngine::Component>& legacyTarget, ScriptRef<T>& target) {
    if (!IsAlive(legacyTarget)) return;
    if (!IsAlive(target)) {
        ScriptRef<OrvexEngine::GameObject> go = legacyTarget->get_gameObject();
        target = go->GetComponent<T>();
        if (!IsAlive(target)) target = go->AddComponent<T>();
    }
    legacyTarget = nullptr;
}

}  // namespace UIToolkit
