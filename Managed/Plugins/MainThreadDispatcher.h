// Runs actions handed to it from any thread on the main thread, once per frame, and disables
// itself while nothing is pending; enqueueing enables it again.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Plugins {

class MainThreadDispatcher final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MainThreadDispatcher);
public:
    using Actions = System::List<ScriptRef<System::Action<>>>;

    // Any thread.
    void Enqueue(const ScriptRef<System::Action<>>& action);
    void Update();
    void LateUpdate();

    // The pending list is also the lock.
    ScriptRef<Actions> pending;
    ScriptRef<Actions> running;

private:
    void ctor();
};

}  // namespace Plugins
