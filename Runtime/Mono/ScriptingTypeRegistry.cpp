/*
 * Answers class lookups from two maps and asks the provider only on a miss. GetType goes by
 * assembly and qualified name and also records the native type it met, so a later
 * GetTypeFromNative on that type needs no provider call. The reflection route ends in the same
 * native map. Cached pointers, null ones included, stay until Clear.
 */
#include "Runtime/Mono/ScriptingTypeRegistry.h"

#include "Runtime/Mono/IScriptingTypeProvider.h"
#include "Runtime/Mono/ScriptingCalls.h"

ScriptClass* ScriptingTypeRegistry::GetType(const std::string& assemblyName, const std::string& nameSpace,
                                            const std::string& className) {
    // "Game" and "Player" give "Game.Player"; without a namespace the name stands alone, with no
    // leading dot.
    const std::string qualified = nameSpace.empty() ? className : nameSpace + "." + className;
    auto key = std::make_pair(assemblyName, qualified);
    auto found = m_Types.find(key);
    if (found != m_Types.end()) return found->second;
    ScriptClass* native = m_Provider.FindClass(assemblyName, nameSpace, className);
    ScriptClass* klass = native ? m_Provider.ClassFromNativeType(native) : nullptr;
    m_Types.emplace(std::move(key), klass);
    // A class that was not found has no native type to key by, so its miss is kept only in the
    // name map.
    if (native) m_NativeTypes.emplace(native, klass);
    return klass;
}

ScriptClass* ScriptingTypeRegistry::GetTypeFromNative(ScriptClass* nativeType) {
    auto found = m_NativeTypes.find(nativeType);
    if (found != m_NativeTypes.end()) return found->second;
    ScriptClass* klass = m_Provider.ClassFromNativeType(nativeType);
    m_NativeTypes.emplace(nativeType, klass);
    return klass;
}

ScriptClass* ScriptingTypeRegistry::GetTypeFromReflectionType(const ScriptObject* typeObject) {
    ScriptClass* native = GetScriptingClassOfTypeObject(typeObject);
    return native ? GetTypeFromNative(native) : nullptr;
}

void ScriptingTypeRegistry::Clear() {
    m_Types.clear();
    m_NativeTypes.clear();
}
