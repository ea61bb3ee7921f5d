/*
 * Answers method lookups from two maps and asks the factory on a miss. One map goes from class and
 * name to the answer found, null included; the other goes from a runtime method to its record, so
 * that listing a class's methods reuses records that name lookups made. Lookups climb the parent
 * chain unless the flags forbid it. The maps hold plain pointers, so records handed out are valid
 * until Clear.
 */
#include "Runtime/Mono/ScriptingMethodRegistry.h"

#include <set>

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Mono/IScriptingMethodFactory.h"
#include "Runtime/Mono/ScriptingTypeRegistry.h"

bool MethodFitsFilter(const ScriptingMethod& method, int flags) {
    if ((flags & kMethodInstanceOnly) && !method.isInstance) return false;
    if ((flags & kMethodStaticOnly) && method.isInstance) return false;
    if ((flags & kMethodNoParameters) && method.method->GetParamCount() != 0) return false;
    return true;
}

bool ScriptingMethodRegistry::FindCached(ScriptClass* klass, const std::string& name, int flags, ScriptingMethod*& result) {
    auto byClass = m_ByClass.find(klass);
    if (byClass == m_ByClass.end()) return false;
    auto byName = byClass->second.find(name);
    if (byName == byClass->second.end()) return false;
    for (ScriptingMethod* m : byName->second) {
        // A stored null ends the search whatever the flags are.
        if (!m) {
            result = nullptr;
            return true;
        }
        if (MethodFitsFilter(*m, flags)) {
            result = m;
            return true;
        }
    }
    // The name is known but its record does not fit these flags, so the caller asks the factory.
    // With an instance method stored, a kMethodStaticOnly lookup ends here.
    return false;
}

void ScriptingMethodRegistry::StoreCached(ScriptClass* klass, const std::string& name, ScriptingMethod* method) {
    std::map<std::string, MethodList>& names = m_ByClass[klass];
    // The first answer for a pair stays; a later one found under other flags does not replace it.
    if (names.find(name) == names.end()) names.emplace(name, MethodList{method});
}

ScriptingMethod* ScriptingMethodRegistry::GetMethod(ScriptClass* klass, const std::string& name, int flags) {
    if (!klass) return nullptr;
    ScriptingMethod* method = nullptr;
    if (FindCached(klass, name, flags, method)) return method;
    method = m_Factory.GetMethod(klass, name, flags);
    if (method) m_ByMethod.emplace(method->method, method);
    // The recursion stores the answer for each class it passes. If C derives from B and B has the
    // method, B's record is stored under B and then under C. It ends at the null parent of the
    // root.
    if (!method && !(flags & kMethodNoBaseClasses)) method = GetMethod(klass->parent, name, flags);
    StoreCached(klass, name, method);
    return method;
}

ScriptingMethod* ScriptingMethodRegistry::GetMethodByNames(const std::string& assemblyName, const std::string& nameSpace,
                                                           const std::string& className, const std::string& methodName,
                                                           int flags) {
    return GetMethod(m_Types.GetType(assemblyName, nameSpace, className), methodName, flags);
}

ScriptingMethod* ScriptingMethodRegistry::GetMethodRecord(const ScriptMethod* method) {
    auto found = m_ByMethod.find(method);
    if (found != m_ByMethod.end()) return found->second;
    ScriptingMethod* record = m_Factory.Produce(method);
    // A null record is kept too, so an unreadable signature is logged once on this path rather
    // than on every listing.
    m_ByMethod.emplace(method, record);
    return record;
}

// Overridden methods are not merged: an override and the base method it replaces both appear, the
// derived one first.
void ScriptingMethodRegistry::GetAllMethods(ScriptClass* klass, std::vector<ScriptingMethod*>& out, int flags) {
    for (; klass; klass = klass->parent) {
        for (const auto& m : klass->methods) {
            ScriptingMethod* record = GetMethodRecord(m.get());
            if (record && MethodFitsFilter(*record, flags)) out.push_back(record);
        }
        if (flags & kMethodNoBaseClasses) break;
    }
}

void ScriptingMethodRegistry::Clear() {
    // One record can sit in both maps and under several classes, so the set reduces these to one
    // Release per pointer.
    std::set<ScriptingMethod*> records;
    for (auto& byClass : m_ByClass)
        for (auto& byName : byClass.second)
            for (ScriptingMethod* m : byName.second)
                if (m) records.insert(m);
    for (auto& byMethod : m_ByMethod)
        if (byMethod.second) records.insert(byMethod.second);
    for (ScriptingMethod* m : records) m_Factory.Release(m);
    m_ByClass.clear();
    m_ByMethod.clear();
}
