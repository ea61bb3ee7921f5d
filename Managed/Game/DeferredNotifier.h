// Tells a listener once one is set: the first notifier to start waits frame by frame for the
// class-wide listener, then removes its linked object, calls the listener and forgets it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine { class GameObject; }

namespace Game {

class DeferredNotifier final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DeferredNotifier);
public:
    ScriptRef<OrvexEngine::GameObject> linkedObject;

    static inline ScriptRef<System::Action<>> listener;
    static inline bool started;

    void Fire();
    Enumerator WaitForListener();

private:
    void Start();
};

}  // namespace Game
