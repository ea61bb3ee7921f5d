// The start-up table: module initialisers and cleanups registered from static initialisers and
// run in order-value order at start-up, in reverse at shutdown.
#pragma once

using StaticInitFunction = void (*)();

class StaticInitCleanupTable {
public:
    static constexpr int kCapacity = 64;

    // Appends an entry; either function may be null. A full table logs and drops the entry.
    void Register(StaticInitFunction initialize, StaticInitFunction cleanup, int order);
    // Sorts by ascending order value (equal values keep registration order) and initialises.
    void RunInitializers();
    // Cleans up from the last sorted entry to the first.
    void RunCleanup();

private:
    struct Entry {
        int order;
        StaticInitFunction initialize;
        StaticInitFunction cleanup;
    };
    Entry m_Entries[kCapacity] = {};
    int m_Count = 0;
};

// The process-wide table. Registration returns `object`, so that a static can hold it.
void* RegisterStaticInitCleanup(void* object, StaticInitFunction initialize, StaticInitFunction cleanup, int order);
void RunStaticInitializers();
void RunStaticCleanup();
