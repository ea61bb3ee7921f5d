// Small helpers of the tween tests: boxed values, tables built from pairs, the managed handle of a
// scene object, and the tween components on an object.
#pragma once
#include <initializer_list>
#include <utility>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Tween/TweenKit.h"
#include "Platform/ScriptRuntime/ClassLibrary/ArrayList.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

namespace TweenTests {

using Tween::TweenKit;
using Table = ScriptRef<System::Hashtable>;
using Value = ScriptRef<ScriptObject>;

// The type of the argument picks the class of the box: Box(1) makes an int32, so a caller that
// needs a float writes Box<float>(1).
template <class T> Value Box(T value) { return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<T>(), &value); }
inline Value Text(const char* text) { return ScriptString::FromUtf8(text); }

// Keys are stored as spelled, and a repeated key replaces the earlier value, where the table's Add
// would raise an error.
inline Table MakeTable(std::initializer_list<std::pair<const char*, Value>> entries) {
    Table table = New<System::Hashtable>();
    for (const auto& [key, value] : entries) table->set_Item(ScriptString::FromUtf8(key), value);
    return table;
}
// Null when the key is absent, which tests use to show that a value was never written.
inline Value At(const Table& table, const char* key) { return table->get_Item(ScriptString::FromUtf8(key)); }

inline ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
}
// Queries the object anew at each call. A tween that has ended is still listed until the end of
// the frame carries out its Destroy.
inline ScriptRef<ScriptArrayOf<ScriptRef<TweenKit>>> TweensOn(GameObject& gameObject) {
    return Handle(gameObject)->GetComponents<TweenKit>();
}
inline Table RegistryAt(int32_t index) { return script_cast<System::Hashtable>(TweenKit::Registry()->get_Item(index)); }

}  // namespace TweenTests
