// A behaviour's GUI call's questions about the GUI state and the GUI's script list, answered
// here above the scripting bridge. Installed when the library loads.
#include "Runtime/IMGUI/GUIManager.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/ObjectGUIState.h"
#include "Runtime/Mono/BehaviourGUIServices.h"

namespace { namespace ORVEX_FILE_ID {

ObjectGUIState* BeginOnGUI(ObjectGUIState& objectState) {
    GUIState& state = GetGUIState();
    state.GetClipState().BeginOnScreen(state.GetCurrentEvent());
    return state.BeginOnGUI(objectState);
}

void EndOnGUI(ObjectGUIState* previous) {
    GUIState& state = GetGUIState();
    state.EndOnGUI(previous);
    state.GetClipState().EndOnScreen(state.GetCurrentEvent());
}

void AbortOnGUI(ObjectGUIState* previous) {
    GUIState& state = GetGUIState();
    state.GetClipState().Reset(state.GetCurrentEvent());
    state.EndOnGUI(previous);
}

// A behaviour destroyed inside its own GUI call takes its state along: the rest of that call asks
// for controls as code outside any GUI call does.
void DestroyState(ObjectGUIState* objectState) {
    if (GUIManager* manager = TryGetGUIManager(); manager != nullptr && manager->GetState().GetCurrentObjectState() == objectState)
        manager->GetState().SetCurrentObjectState(nullptr);
    delete objectState;
}

BehaviourGUIServices MakeServices() {
    BehaviourGUIServices services;
    services.createState = [] { return new ObjectGUIState(); };
    services.destroyState = DestroyState;
    services.beginOnGUI = BeginOnGUI;
    services.endOnGUI = EndOnGUI;
    services.abortOnGUI = AbortOnGUI;
    services.currentEventUsed = [] { return GetGUIState().GetCurrentEvent().type == kGUIEventUsed; };
    services.addGUIScript = [](BehaviourListNode& node) { GetGUIManager().AddGUIScript(node); };
    return services;
}

const bool s_Installed = (SetBehaviourGUIServices(MakeServices()), true);

}}  // namespace ::ORVEX_FILE_ID
