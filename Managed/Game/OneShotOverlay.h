// An overlay that runs at most once a run: its routine ends by removing the object it names and
// telling whoever listens that it closed.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine { class GameObject; }

namespace Game {

class OneShotOverlay final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(OneShotOverlay);
public:
    ScriptRef<OrvexEngine::GameObject> removeOnClose;
    // Set from the start, and nothing clears it, so no overlay runs unless a scene clears it first.
    static inline bool shown = true;
    ORVEX_STATIC_EVENT(Closed, System::Action<>);

    void Close();

private:
    void Start();
    Enumerator ShowOverlay();
};

}  // namespace Game
