// What the managed runtime and the engine would otherwise discover at run time: the
// compiled script modules and the start-up flags, registered once before the application
// main loop. Internal calls and engine classes register themselves from their own files.
#pragma once
#include <cstddef>

struct StaticModuleFlags {
    bool useGyroscope = true;          // read by the motion sensors
    bool aheadOfTimeOnly = false;      // the managed runtime compiles nothing at run time
    bool scriptMethodDirectCalls = true;  // the script method factory may look up compiled code
};

constexpr size_t kStaticModuleCount = 14;

struct StaticModuleTable {
    const char* names[kStaticModuleCount];  // in registration order
    size_t count;
};

// Clears the gyroscope use and the direct calls, sets ahead-of-time only, then registers the
// 14 compiled modules in order and the native plugin entries. A second call changes nothing.
void RegisterStaticModules();
const StaticModuleFlags& GetStaticModuleFlags();
const StaticModuleTable* GetStaticModuleTable();
// True when a module of that assembly name is registered.
bool IsStaticModuleRegistered(const char* name);
