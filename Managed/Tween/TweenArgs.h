// Reading and writing argument-table entries: presence, typed values (a missing or wrong-typed
// value raises the runtime's null or cast error), exact run-time type tests and boxing.
#pragma once
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <initializer_list>

namespace Tween {

inline bool HasArg(const ScriptRef<System::Hashtable>& table, ScriptString* key) {
    return table->ContainsKey(ScriptRef<ScriptObject>(key));
}
inline ScriptRef<ScriptObject> ArgOf(const ScriptRef<System::Hashtable>& table, ScriptString* key) {
    return table->get_Item(ScriptRef<ScriptObject>(key));
}
template <class T> T ArgValue(const ScriptRef<System::Hashtable>& table, ScriptString* key) { return Unbox<T>(ArgOf(table, key)); }
inline float ArgFloat(const ScriptRef<System::Hashtable>& table, ScriptString* key) { return ArgValue<float>(table, key); }
inline bool ArgBool(const ScriptRef<System::Hashtable>& table, ScriptString* key) { return ArgValue<bool>(table, key); }
// A flag that counts only when present and true.
inline bool ArgFlag(const ScriptRef<System::Hashtable>& table, ScriptString* key) { return HasArg(table, key) && ArgBool(table, key); }
inline void SetArg(const ScriptRef<System::Hashtable>& table, ScriptString* key, const ScriptRef<ScriptObject>& value) {
    table->set_Item(ScriptRef<ScriptObject>(key), value);
}

// The value's own class is exactly T's (a derived class does not count).
template <class T> bool IsExactly(const ScriptRef<ScriptObject>& value) {
    return value && value->GetClass() == Orvex::Script::ClassOfType<T>();
}
// The key, value, key, value ... list of a pair form.
inline ScriptRef<ScriptArrayOf<ScriptRef<ScriptObject>>> PairList(std::initializer_list<ScriptRef<ScriptObject>> items) {
    auto list = ScriptArrayOf<ScriptRef<ScriptObject>>::Create(static_cast<int32_t>(items.size()));
    int32_t i = 0;
    for (const ScriptRef<ScriptObject>& item : items) list->Set(i++, item);
    return list;
}
using Orvex::Script::Box;

}  // namespace Tween
