// Makes method records for the method registry; ScriptingMethodFactory_Mono implements it.
#pragma once
#include <string>

#include "Runtime/Mono/ScriptingMethod.h"

class ScriptClass;

class IScriptingMethodFactory {
public:
    virtual ~IScriptingMethodFactory() = default;
    // The first method of the class itself with that name that fits the flags, or null.
    virtual ScriptingMethod* GetMethod(ScriptClass* klass, const std::string& name, int flags) = 0;
    // The record of a runtime method, or null when its signature cannot be read.
    virtual ScriptingMethod* Produce(const ScriptMethod* method) = 0;
    virtual void Release(ScriptingMethod* method) = 0;
};
