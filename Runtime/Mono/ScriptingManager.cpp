#include "Runtime/Mono/ScriptingManager.h"

#include <algorithm>

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Mono/IScriptingMethodFactory.h"
#include "Runtime/Mono/IScriptingTypeProvider.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoScriptCache.h"

namespace { namespace ORVEX_FILE_ID {
constexpr const char* kEngineAssembly = "OrvexEngine.dll";
constexpr const char* kEngineNamespace = "OrvexEngine";

bool ClassBefore(const std::pair<const ScriptClass*, int>& entry, const ScriptClass* klass) {
    return std::less<const ScriptClass*>()(entry.first, klass);
}
}}  // namespace ::ORVEX_FILE_ID

ScriptingManager::ScriptingManager(MemoryLabel label, IScriptingTypeProvider& provider, IScriptingMethodFactory* factory)
    : GlobalGameManager(label),
      m_CommonClasses{},
      m_MethodFactory(factory),
      m_TypeRegistry(std::make_unique<ScriptingTypeRegistry>(provider)),
      m_MethodRegistry(std::make_unique<ScriptingMethodRegistry>(*factory, *m_TypeRegistry)) {
    SetManagerPtrInContext(kMonoManagerIndex, this);
}

ScriptingManager::~ScriptingManager() {
    // The map's references; scripts that still hold a cache keep it.
    std::map<uint32_t, MonoScriptCache*> caches;
    caches.swap(m_Caches);
    for (auto& entry : caches) ReleaseMonoScriptCache(entry.second);
    m_MethodRegistry.reset();
    m_TypeRegistry.reset();
    ORVEX_DELETE(m_MethodFactory, kMemScriptManager);
}

int ScriptingManager::ScriptingClassToClassID(const ScriptClass* klass) const {
    auto found = std::lower_bound(m_ClassToID.begin(), m_ClassToID.end(), klass, &ORVEX_FILE_ID::ClassBefore);
    return found != m_ClassToID.end() && found->first == klass ? found->second : -1;
}

ScriptClass* ScriptingManager::GetScriptingClassForClassID(int classID, ScriptClass* base) {
    using namespace ORVEX_FILE_ID;
    ScriptClass* klass = m_TypeRegistry->GetType(kEngineAssembly, kEngineNamespace, Object::ClassIDToString(classID));
    return klass && base && klass->IsSubclassOf(base) ? klass : nullptr;
}

ScriptRef<ScriptObject> ScriptingManager::CreateObject(ScriptClass* klass) {
    return klass ? CreateScriptObject(klass) : nullptr;
}

void ScriptingManager::RebuildClassTables() {
    using namespace ORVEX_FILE_ID;
    dynamic_array<int> classIDs;
    Object::FindAllDerivedClasses(kClassObject, classIDs, false);
    std::sort(classIDs.begin(), classIDs.end());
    m_ClassTable.assign(classIDs.empty() ? 1 : size_t(classIDs.back()) + 1, nullptr);
    m_ClassToID.clear();
    ScriptClass* base = m_TypeRegistry->GetType(kEngineAssembly, kEngineNamespace, "Object");
    for (int classID : classIDs) {
        ScriptClass* klass = nullptr;
        bool own = true;
        for (int id = classID; id >= 0 && !klass; id = Object::GetSuperClassID(id)) {
            klass = GetScriptingClassForClassID(id, base);
            if (!klass) own = false;
            if (id == kClassObject) break;
        }
        m_ClassTable[size_t(classID)] = klass;
        if (!klass || !own) continue;
        auto at = std::lower_bound(m_ClassToID.begin(), m_ClassToID.end(), klass, &ClassBefore);
        if (at != m_ClassToID.end() && at->first == klass) at->second = classID;
        else m_ClassToID.insert(at, {klass, classID});
    }
}

void ScriptingManager::AddScript(const MonoScript& script) { m_Scripts.insert(script.GetInstanceID()); }

template <class Match> MonoScript* ScriptingManager::FindScript(Match match) {
    for (auto it = m_Scripts.begin(); it != m_Scripts.end();) {
        Object* object = Object::IDToPointer(*it);
        if (!object) {
            it = m_Scripts.erase(it);
            continue;
        }
        auto* script = static_cast<MonoScript*>(object);
        if (object->IsDerivedFrom(kClassMonoScript) && match(*script)) return script;
        ++it;
    }
    return nullptr;
}

MonoScript* ScriptingManager::FindScriptByClassName(const std::string& className) {
    return FindScript([&](const MonoScript& s) { return s.GetScriptClassName() == className; });
}

MonoScript* ScriptingManager::FindScriptByClass(const ScriptClass* klass) {
    if (!klass) return nullptr;
    return FindScript([&](const MonoScript& s) { return s.GetClass() == klass; });
}

MonoScriptCache* ScriptingManager::FindMonoScriptCache(uint32_t hash) const {
    auto found = m_Caches.find(hash);
    return found != m_Caches.end() ? found->second : nullptr;
}

void ScriptingManager::InsertMonoScriptCache(MonoScriptCache* cache) { m_Caches.emplace(cache->hash, cache); }

void ScriptingManager::RemoveMonoScriptCacheIfUnused(uint32_t hash) {
    auto found = m_Caches.find(hash);
    if (found == m_Caches.end() || found->second->refCount.load() != 1) return;
    MonoScriptCache* cache = found->second;
    m_Caches.erase(found);
    ReleaseMonoScriptCache(cache);
}

ScriptingManager* GetScriptingManagerPtr() {
    return static_cast<ScriptingManager*>(GetManagerPtrFromContext(kMonoManagerIndex));
}
