// Finds managed classes by name for the type registry; the MonoManager implements it. A runtime
// class is its own native type handle.
#pragma once
#include <string>

class ScriptClass;

class IScriptingTypeProvider {
public:
    virtual ~IScriptingTypeProvider() = default;
    virtual ScriptClass* FindClass(const std::string& assemblyName, const std::string& nameSpace,
                                   const std::string& className) = 0;
    virtual ScriptClass* ClassFromNativeType(ScriptClass* nativeType) = 0;
};
