// System.Reflection.MethodInfo: a method record that can be invoked with boxed arguments.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MethodBase.h"

namespace System::Reflection {

class MethodInfo final : public MethodBase {
    ORVEX_SCRIPT_CLASS(MethodInfo);
public:
    ScriptRef<Type> get_ReturnType();
    // Calls the method (the target's override of a virtual one) with boxed arguments; by-ref
    // results go back into `parameters`. TargetException for a null target of an instance
    // method, TargetParameterCountException for a count that differs, ArgumentException for an
    // argument that does not fit; an exception of the method arrives as the inner exception
    // of a TargetInvocationException.
    ScriptRef<ScriptObject> Invoke(const ScriptRef<ScriptObject>& target, const ScriptRef<ScriptArrayOf<ScriptRef<ScriptObject>>>& parameters);
};

}  // namespace System::Reflection
