// What a behaviour's GUI call needs of the immediate-mode GUI above: its own GUI state, made
// current around OnGUI; whether the call used the current event; the GUI's list of scripts with
// OnGUI. The GUI installs these when it loads.
#pragma once

struct BehaviourListNode;
struct ObjectGUIState;

struct BehaviourGUIServices {
    ObjectGUIState* (*createState)() = nullptr;
    void (*destroyState)(ObjectGUIState* state) = nullptr;
    // Starts the screen's clip stack and makes `state` current; returns the one current before,
    // which endOnGUI (or abortOnGUI, after OnGUI threw) makes current again.
    ObjectGUIState* (*beginOnGUI)(ObjectGUIState& state) = nullptr;
    void (*endOnGUI)(ObjectGUIState* previous) = nullptr;
    // Empties the clip stack instead of ending it.
    void (*abortOnGUI)(ObjectGUIState* previous) = nullptr;
    bool (*currentEventUsed)() = nullptr;
    void (*addGUIScript)(BehaviourListNode& node) = nullptr;
};

void SetBehaviourGUIServices(const BehaviourGUIServices& services);
const BehaviourGUIServices& GetBehaviourGUIServices();

// Frees a behaviour's GUI state through the GUI that made it.
struct ObjectGUIStateDeleter {
    void operator()(ObjectGUIState* state) const;
};
