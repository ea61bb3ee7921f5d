// Managed classes by (assembly, namespace, name), looked up once: misses are remembered too.
#pragma once
#include <map>
#include <string>
#include <utility>

class IScriptingTypeProvider;
class ScriptClass;
class ScriptObject;

class ScriptingTypeRegistry {
public:
    explicit ScriptingTypeRegistry(IScriptingTypeProvider& provider) : m_Provider(provider) {}

    ScriptClass* GetType(const std::string& assemblyName, const std::string& nameSpace, const std::string& className);
    ScriptClass* GetTypeFromNative(ScriptClass* nativeType);
    // The class of a System.Type object; null for null or for an object that is no Type.
    ScriptClass* GetTypeFromReflectionType(const ScriptObject* typeObject);
    void Clear();

private:
    IScriptingTypeProvider& m_Provider;
    std::map<std::pair<std::string, std::string>, ScriptClass*> m_Types;   // (assembly, qualified name)
    std::map<ScriptClass*, ScriptClass*> m_NativeTypes;
};
