// Script data without a game object. A subclass's own ctor calls this one first, as the base
// constructor runs first in managed code.
#pragma once
#include "Managed/OrvexEngine/Attributes.h"
#include "Managed/OrvexEngine/Object.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace OrvexEngine {

class ScriptableObject : public Object {
    ORVEX_SCRIPT_CLASS(ScriptableObject);
public:
    void ctor();
    // Null when the type names no script class.
    static ScriptRef<ScriptableObject> CreateInstance(const ScriptRef<System::Type>& type);
    // A result of another class raises InvalidCastException.
    template <class T> static ScriptRef<T> CreateInstance() { return script_cast<T>(CreateInstance(TypeOf<T>())); }

private:
    static void Internal_CreateScriptableObject(const ScriptRef<ScriptableObject>& self);
    static ScriptRef<ScriptableObject> CreateInstanceFromType(const ScriptRef<System::Type>& type);
};

}  // namespace OrvexEngine
