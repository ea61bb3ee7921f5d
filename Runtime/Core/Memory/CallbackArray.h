// Fixed lists of plain callbacks through which modules hook into level loading and engine
// initialisation without the runtime knowing them.
#pragma once

using CallbackFunction = void (*)();

class CallbackArray {
public:
    static constexpr int kSlotCount = 6;

    // Stores the function in the first empty slot; a full list stays as it is.
    void Register(CallbackFunction function);
    // Empties every slot that holds the function.
    void Unregister(CallbackFunction function);
    // Calls every stored function, slot 0 first.
    void Invoke() const;

private:
    CallbackFunction m_Slots[kSlotCount] = {};
};

// The lists of the global table and who runs them.
enum GlobalCallbackList {
    kCallbacksDidLoadLevel = 0,       // level loading, after the loaded objects are set up
    kCallbacksAnimation = 1,          // filled by animation, run by nobody
    kCallbacksDidUnloadLevel = 2,     // level unloading, after the old objects are destroyed
    kCallbacksInitializedEngine = 5,  // engine initialisation
    kGlobalCallbackListCount = 8,
};

// The table of kGlobalCallbackListCount lists, all empty at program start.
CallbackArray* GetGlobalCallbacks();
