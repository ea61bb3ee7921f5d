// An entry of a store list: it knows whether it is selected, and a selection is announced to the
// store's views on one class-wide event.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace Game {

class StoreListItem : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(StoreListItem);
public:
    class SelectedHandler final : public System::TypedDelegate<void, int32_t, ScriptRef<StoreListItem>> {
        ORVEX_SCRIPT_CLASS(SelectedHandler);
    };
    ORVEX_STATIC_EVENT(Selected, SelectedHandler);

    bool selected;

    virtual void Deselect();
    virtual void Select();
    virtual void ShowSelection(bool on);
    // Runs the deselect of an entry whatever it believes, so a derived entry plays its way back.
    void ForceDeselect();
    void PressSelect();
    // Selects an entry that is not selected; a selected one stays so.
    void PressToggle();
    static void RaiseSelected(int32_t index, const ScriptRef<StoreListItem>& item);
};

}  // namespace Game
