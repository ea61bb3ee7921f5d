/*
 * Collects call arguments as an array of pointers: a value's pointer leads to the block's own
 * storage, a reference's pointer is the object itself. Adding fills the slot at the current count
 * and then raises the count, which keeps the parallel arrays in step. Matches compares the
 * finished block with a method's parameters.
 */
#include "Runtime/Mono/ScriptingArguments.h"

#include <cstring>

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {
bool DerivesFrom(const ScriptClass* klass, const ScriptClass* base) {
    for (; klass; klass = klass->parent)
        if (klass == base) return true;
    return false;
}
}}  // namespace ::ORVEX_FILE_ID

bool ScriptingArguments::HasRoom() {
    if (m_Count < kMaxArguments) return true;
    ErrorString("Too many arguments for a script call: at most 10 can be passed");
    return false;
}

bool ScriptingArguments::AddValue(Kind kind, uint32_t bits) {
    if (!HasRoom()) return false;
    m_Values[m_Count] = bits;
    // Points into this same block; a copied block would still point at the original's values, so
    // copying is deleted.
    m_Arguments[m_Count] = &m_Values[m_Count];
    m_Kinds[m_Count] = kind;
    ++m_Count;
    return true;
}

bool ScriptingArguments::AddReference(Kind kind, ScriptObject* object) {
    if (!HasRoom()) return false;
    m_Held[m_Count] = object;
    m_Arguments[m_Count] = object;
    m_Kinds[m_Count] = kind;
    ++m_Count;
    return true;
}

bool ScriptingArguments::AddBoolean(bool value) { return AddValue(kBoolean, value ? 1u : 0u); }
bool ScriptingArguments::AddInt(int32_t value) { return AddValue(kInt, static_cast<uint32_t>(value)); }
bool ScriptingArguments::AddFloat(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return AddValue(kFloat, bits);
}
bool ScriptingArguments::AddString(const char* text) {
    // Checked before the string is made, so a full block creates no managed object.
    if (!HasRoom()) return false;
    return AddReference(kString, CreateScriptingString(text).Object());
}
bool ScriptingArguments::AddObject(ScriptObject* object) { return AddReference(kObject, object); }
bool ScriptingArguments::AddArray(ScriptArray* array) { return AddReference(kArray, array); }

bool ScriptingArguments::Matches(const ScriptMethod& method) const {
    using namespace ORVEX_FILE_ID;
    if (m_Count != method.GetParamCount()) return false;
    for (int i = 0; i < m_Count; ++i) {
        // A null object and the other kinds pass on the count alone.
        if (m_Kinds[i] != kObject || !m_Arguments[i]) continue;
        const ScriptParam& p = method.params[size_t(i)];
        const ScriptClass* declared = p.resolveClass ? p.resolveClass() : nullptr;
        // Without a declared class the walk up the parents finds no match, so the object is
        // refused.
        if (!DerivesFrom(static_cast<ScriptObject*>(m_Arguments[i])->GetClass(), declared)) return false;
    }
    return true;
}
