// A behaviour's GUI call's questions about the GUI state and the GUI's script list, answered
// here above the scripting bridge. Installed when the library loads.
#include "Runtime/IMGUI/GUIManager.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/ObjectGUIState.h"
#include "Runtime/Mono/BehaviourGUIServices.h"

namespace { namespace ORVEX_FILE_ID {

BehaviourGUIServices MakeServices() {
    BehaviourGUIServices services;
    services.createState = [] { return new ObjectGUIState(); };
    services.destroyState = [](ObjectGUIState* state) { delete state; };
    services.beginOnGUI = [](ObjectGUIState& state) { return GetGUIState().BeginOnGUI(state); };
    services.endOnGUI = [](ObjectGUIState* previous) { GetGUIState().EndOnGUI(previous); };
    services.currentEventUsed = [] { return GetGUIState().GetCurrentEvent().type == kGUIEventUsed; };
    services.addGUIScript = [](BehaviourListNode& node) { GetGUIManager().AddGUIScript(node); };
    return services;
}

const bool s_Installed = (SetBehaviourGUIServices(MakeServices()), true);

}}  // namespace ::ORVEX_FILE_ID
