// Method records by (class, name), looked up once: misses are remembered too. The cache keys do
// not include the filter flags, so the first miss of a pair answers every later lookup of it.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "Runtime/Mono/ScriptingMethod.h"

class IScriptingMethodFactory;
class ScriptingTypeRegistry;
class ScriptClass;

class ScriptingMethodRegistry {
public:
    ScriptingMethodRegistry(IScriptingMethodFactory& factory, ScriptingTypeRegistry& types)
        : m_Factory(factory), m_Types(types) {}
    ~ScriptingMethodRegistry() { Clear(); }
    ScriptingMethodRegistry(const ScriptingMethodRegistry&) = delete;
    ScriptingMethodRegistry& operator=(const ScriptingMethodRegistry&) = delete;

    ScriptingMethod* GetMethod(ScriptClass* klass, const std::string& name, int flags = 0);
    ScriptingMethod* GetMethodByNames(const std::string& assemblyName, const std::string& nameSpace,
                                      const std::string& className, const std::string& methodName, int flags = 0);
    ScriptingMethod* GetMethodRecord(const ScriptMethod* method);
    // Appends the records of the class's methods (runtime order) that fit, then its bases'.
    void GetAllMethods(ScriptClass* klass, std::vector<ScriptingMethod*>& out, int flags = 0);
    // Frees every record once and empties both maps.
    void Clear();

private:
    using MethodList = std::vector<ScriptingMethod*>;
    // Whether the pair has an answer: `result` is the first fitting record, or null after a miss.
    bool FindCached(ScriptClass* klass, const std::string& name, int flags, ScriptingMethod*& result);
    void StoreCached(ScriptClass* klass, const std::string& name, ScriptingMethod* method);

    IScriptingMethodFactory& m_Factory;
    ScriptingTypeRegistry& m_Types;
    std::map<ScriptClass*, std::map<std::string, MethodList>> m_ByClass;
    std::map<const ScriptMethod*, ScriptingMethod*> m_ByMethod;
};
