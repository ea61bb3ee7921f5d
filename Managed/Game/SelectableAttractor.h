// A planet the player can pick: it announces itself through a class-level event.
#pragma once
#include "Managed/Game/FauxGravityAttractor.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

class SelectableAttractor final : public FauxGravityAttractor {
    ORVEX_SCRIPT_CLASS(SelectableAttractor);
public:
    class SelectedHandler final : public System::TypedDelegate<void, ScriptRef<SelectableAttractor>> {
        ORVEX_SCRIPT_CLASS(SelectedHandler);
    };
    ORVEX_STATIC_EVENT(Selected, SelectedHandler);

    void RaiseSelected();
    // The engine's input message for a press on the planet's collider.
    void OnMouseDown();
};

}  // namespace Game
