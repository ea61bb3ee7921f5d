// Invoke by name with the default binder's rules: the methods of that name on the class and
// its parents whose parameters accept the arguments (references by class, boxed values by
// class or by widening); the most derived declaring class wins. MissingMethodException when
// nothing fits.
#pragma once
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Raises the method's own exceptions into the caller, as reflection does.
ScriptRef<ScriptObject> InvokeMember(ScriptClass* klass, const std::string& name, ScriptObject* self,
                                     std::vector<ScriptRef<ScriptObject>>& args);
// Calls a bound method (its override for an instance) with boxed arguments, by-ref results
// written back; ArgumentException when an argument does not fit.
ScriptRef<ScriptObject> InvokeBound(const ScriptMethod* method, ScriptObject* self, std::vector<ScriptRef<ScriptObject>>& args);
// The method the binder would choose, or null.
const ScriptMethod* BindMethod(ScriptClass* klass, const std::string& name, bool instance,
                               const std::vector<ScriptRef<ScriptObject>>& args);

// A boxed copy of the value of a kind and class at `address` (the object itself for references).
ScriptRef<ScriptObject> LoadBoxedValue(ScriptKind kind, ScriptClass* klass, const void* address);
// Stores a boxed value where a value of this kind and class lives: a reference assignable to
// the class, a box of the same class or of a primitive that widens to it; null stores the
// type's default. ArgumentException when the value does not fit.
void StoreBoxedValue(ScriptKind kind, ScriptClass* klass, ScriptObject* value, void* address);

// The argument slots of a call made with boxed arguments: references as objects, values
// unboxed (widened where the binder allows), by-ref slots on storage of their own.
class BoxedArguments {
public:
    // ArgumentException when an argument does not fit its parameter.
    BoxedArguments(const ScriptMethod& method, std::vector<ScriptRef<ScriptObject>>& args);
    ~BoxedArguments();
    BoxedArguments(const BoxedArguments&) = delete;
    BoxedArguments& operator=(const BoxedArguments&) = delete;
    void** Slots() { return m_Slots.data(); }
    // The by-ref results, boxed, back into the arguments.
    void WriteBack();
private:
    const ScriptMethod& m_Method;
    std::vector<ScriptRef<ScriptObject>>& m_Args;
    std::vector<void*> m_Slots;
    std::vector<std::unique_ptr<uint64_t[]>> m_Values;   // per value parameter, else null
};
