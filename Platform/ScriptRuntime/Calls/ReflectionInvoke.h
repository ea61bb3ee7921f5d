// Invoke by name with the default binder's rules: the methods of that name on the class and
// its parents whose parameters accept the arguments (references by class, boxed values by
// class or by widening); the most derived declaring class wins. MissingMethodException when
// nothing fits.
#pragma once
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"

#include <string>
#include <vector>

// Raises the method's own exceptions into the caller, as reflection does.
ScriptRef<ScriptObject> InvokeMember(ScriptClass* klass, const std::string& name, ScriptObject* self,
                                     std::vector<ScriptRef<ScriptObject>>& args);
// The method the binder would choose, or null.
const ScriptMethod* BindMethod(ScriptClass* klass, const std::string& name, bool instance,
                               const std::vector<ScriptRef<ScriptObject>>& args);
