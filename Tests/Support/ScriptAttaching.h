// A script behaviour on a test scene's object, attached as adding the component in a running game
// does: reset, added, given its class, then awoken.
#pragma once
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"

namespace OrvexTest {

inline MonoBehaviour& AttachScript(GameObject& gameObject, ScriptClass* klass, bool enabled = true) {
    auto* behaviour = static_cast<MonoBehaviour*>(Object::Produce(kClassMonoBehaviour, 0, kMemBaseObject, kCreateDefault));
    behaviour->Reset();
    if (!enabled) behaviour->SetEnabled(false);
    gameObject.AddComponentInternal(behaviour);
    behaviour->SetClass(klass);
    behaviour->FinishLoad(kAwakeFromInstantiate);
    return *behaviour;
}

}  // namespace OrvexTest
