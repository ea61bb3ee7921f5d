// Module runtime-initialisation pairs, run once during engine initialisation.
#pragma once

struct RuntimeInitializeCallback {
    void (*registerClasses)();  // kept for the module; classes register through the engine's class list
    void (*initialize)();
};

class RuntimeInitializeTable {
public:
    static constexpr int kCapacity = 16;

    // Appends the pair; a full table logs and drops it.
    void Register(const RuntimeInitializeCallback& callback);
    // On an empty table first registers the engine's modules; then runs every non-null
    // initialisation function in registration order.
    void Run();
    int GetCount() const { return m_Count; }

private:
    RuntimeInitializeCallback m_Callbacks[kCapacity] = {};
    int m_Count = 0;
};

// The process-wide table.
void RegisterRuntimeInitializeCallback(const RuntimeInitializeCallback& callback);
void RunRuntimeInitializeCallbacks();
