// The engine's registry of what it needs from managed code: the managed class of each engine
// class ID and the reverse list, the common classes, the shared method caches of script classes,
// the set of all script assets, and the type and method registries.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingMethodRegistry.h"
#include "Runtime/Mono/ScriptingTypeRegistry.h"

class IScriptingMethodFactory;
class IScriptingTypeProvider;
class MonoScript;
struct MonoScriptCache;
class ScriptObject;

class ScriptingManager : public GlobalGameManager {
public:
    // Installs itself as manager 5 of the manager context. Owns the factory, not the provider.
    ScriptingManager(MemoryLabel label, IScriptingTypeProvider& provider, IScriptingMethodFactory* factory);
    ~ScriptingManager() override;

    // Fills the class table (class ID -> managed class, walking to the nearest base that has one)
    // and the sorted class-to-ID list.
    virtual void RebuildClassTables();

    ScriptClass* ClassIDToScriptingClass(int classID) const { return m_ClassTable[size_t(classID)]; }
    // -1 when the class is not the managed class of an engine class.
    int ScriptingClassToClassID(const ScriptClass* klass) const;
    // The managed class named like the engine class, when it derives from `base`.
    ScriptClass* GetScriptingClassForClassID(int classID, ScriptClass* base);
    ScriptRef<ScriptObject> CreateObject(ScriptClass* klass);
    size_t GetClassTableSize() const { return m_ClassTable.size(); }

    CommonScriptingClasses& GetCommonClasses() { return m_CommonClasses; }
    ScriptingMethodRegistry& GetMethodRegistry() { return *m_MethodRegistry; }
    ScriptingTypeRegistry& GetTypeRegistry() { return *m_TypeRegistry; }

    // The script set: instance IDs of all MonoScript assets, in ID order.
    void AddScript(const MonoScript& script);
    // The first live script (lowest ID) of that class name; destroyed entries are erased on the way.
    MonoScript* FindScriptByClassName(const std::string& className);
    MonoScript* FindScriptByClass(const ScriptClass* klass);

    // The cache map of the method caches, by key hash.
    MonoScriptCache* FindMonoScriptCache(uint32_t hash) const;
    void InsertMonoScriptCache(MonoScriptCache* cache);
    // Erases and releases the entry when the map holds its only reference.
    void RemoveMonoScriptCacheIfUnused(uint32_t hash);

protected:
    std::vector<ScriptClass*>& GetClassTable() { return m_ClassTable; }

private:
    template <class Match> MonoScript* FindScript(Match match);

    std::set<int> m_Scripts;
    CommonScriptingClasses m_CommonClasses;
    std::vector<ScriptClass*> m_ClassTable;
    std::map<uint32_t, MonoScriptCache*> m_Caches;
    std::vector<std::pair<const ScriptClass*, int>> m_ClassToID;
    IScriptingMethodFactory* m_MethodFactory;   // allocated under kMemScriptManager
    std::unique_ptr<ScriptingTypeRegistry> m_TypeRegistry;
    std::unique_ptr<ScriptingMethodRegistry> m_MethodRegistry;
};

// Manager 5 as a ScriptingManager, or null.
ScriptingManager* GetScriptingManagerPtr();
