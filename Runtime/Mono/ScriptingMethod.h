// The method record: one managed method as the engine calls it, and the filter flags of the
// method lookups.
#pragma once
#include <cstdint>

class ScriptMethod;

struct ScriptingMethod {
    const ScriptMethod* method;
    bool isInstance;   // the signature has a `this`
};

enum ScriptingMethodFilter : int {
    kMethodInstanceOnly = 1,
    kMethodStaticOnly = 2,
    kMethodNoParameters = 4,
    kMethodNoBaseClasses = 8,
};

// Whether no set flag excludes the method (kMethodNoBaseClasses excludes nothing here).
bool MethodFitsFilter(const ScriptingMethod& method, int flags);
