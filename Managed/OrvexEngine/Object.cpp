#include "Managed/OrvexEngine/Object.h"

#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace OrvexEngine {

bool Object::Equals(const ScriptRef<ScriptObject>& other) {
    return CompareBaseObjects(ScriptRef<Object>(this), as_cast<Object>(other));
}

bool Object::op_Equality(const ScriptRef<Object>& x, const ScriptRef<Object>& y) { return CompareBaseObjects(x, y); }
bool Object::op_Inequality(const ScriptRef<Object>& x, const ScriptRef<Object>& y) { return !CompareBaseObjects(x, y); }
bool Object::op_Implicit(const ScriptRef<Object>& exists) { return !CompareBaseObjects(exists, nullptr); }

bool Object::CompareBaseObjects(const ScriptRef<Object>& lhs, const ScriptRef<Object>& rhs) {
    return ORVEX_ICALL("OrvexEngine.Object::CompareBaseObjectsInternal", bool(ScriptObject*, ScriptObject*))(lhs.Object(),
                                                                                                             rhs.Object());
}

ScriptRef<Object> Object::Internal_CloneSingle(const ScriptRef<Object>& data) {
    return ScriptRef<Object>::FromObject(
        ORVEX_ICALL("OrvexEngine.Object::Internal_CloneSingle", ScriptObject*(ScriptObject*))(data.Object()));
}

ScriptRef<Object> Object::Internal_InstantiateSingle(const ScriptRef<Object>& data, Vector3 pos, Quaternion rot) {
    return ScriptRef<Object>::FromObject(ORVEX_ICALL("OrvexEngine.Object::INTERNAL_CALL_Internal_InstantiateSingle",
                                                     ScriptObject*(ScriptObject*, Vector3*, Quaternion*))(data.Object(), &pos, &rot));
}

void Object::CheckNullArgument(const ScriptRef<ScriptObject>& arg, const ScriptRef<ScriptString>& message) {
    if (!arg) RaiseSystemException("ArgumentException", message->ToUtf8());
}

ScriptRef<Object> Object::Instantiate(const ScriptRef<Object>& original, Vector3 position, Quaternion rotation) {
    CheckNullArgument(original, "The prefab you want to instantiate is null."_s);
    return Internal_InstantiateSingle(original, position, rotation);
}

ScriptRef<Object> Object::Instantiate(const ScriptRef<Object>& original) {
    CheckNullArgument(original, "The thing you want to instantiate is null."_s);
    return Internal_CloneSingle(original);
}

void Object::Destroy(const ScriptRef<Object>& obj, float t) {
    ORVEX_ICALL("OrvexEngine.Object::Destroy", void(ScriptObject*, float))(obj.Object(), t);
}
void Object::Destroy(const ScriptRef<Object>& obj) { Destroy(obj, 0.0f); }

void Object::DestroyImmediate(const ScriptRef<Object>& obj, bool allowDestroyingAssets) {
    ORVEX_ICALL("OrvexEngine.Object::DestroyImmediate", void(ScriptObject*, bool))(obj.Object(), allowDestroyingAssets);
}
void Object::DestroyImmediate(const ScriptRef<Object>& obj) { DestroyImmediate(obj, false); }

ScriptRef<ScriptArray> Object::FindObjectsOfType(const ScriptRef<System::Type>& type) {
    return ScriptRef<ScriptArray>::FromObject(
        ORVEX_ICALL("OrvexEngine.Object::FindObjectsOfType", ScriptObject*(ScriptObject*))(type.Object()));
}

ScriptRef<Object> Object::FindObjectOfType(const ScriptRef<System::Type>& type) {
    ScriptRef<ScriptArray> objects = FindObjectsOfType(type);
    // An invalid type gives no array: reading its length raises, as the runtime does.
    if (objects->GetLength() > 0) return script_cast<Object>(objects->GetReference(0));
    return nullptr;
}

ScriptRef<ScriptString> Object::get_name() {
    return ScriptRef<ScriptString>::FromObject(ORVEX_ICALL("OrvexEngine.Object::get_name", ScriptString*(ScriptObject*))(this));
}

void Object::set_name(const ScriptRef<ScriptString>& value) {
    ORVEX_ICALL("OrvexEngine.Object::set_name", void(ScriptObject*, ScriptString*))(this, value.Get());
}

void Object::DontDestroyOnLoad(const ScriptRef<Object>& target) {
    ORVEX_ICALL("OrvexEngine.Object::DontDestroyOnLoad", void(ScriptObject*))(target.Object());
}

void Object::set_hideFlags(HideFlags value) {
    ORVEX_ICALL("OrvexEngine.Object::set_hideFlags", void(ScriptObject*, HideFlags))(this, value);
}

void Object::DestroyObject(const ScriptRef<Object>& obj, float t) {
    ORVEX_ICALL("OrvexEngine.Object::DestroyObject", void(ScriptObject*, float))(obj.Object(), t);
}
void Object::DestroyObject(const ScriptRef<Object>& obj) { DestroyObject(obj, 0.0f); }

ScriptRef<ScriptArray> Object::FindSceneObjectsOfType(const ScriptRef<System::Type>& type) {
    return ScriptRef<ScriptArray>::FromObject(
        ORVEX_ICALL("OrvexEngine.Object::FindSceneObjectsOfType", ScriptObject*(ScriptObject*))(type.Object()));
}

ScriptRef<ScriptString> Object::ToString() {
    return ScriptRef<ScriptString>::FromObject(ORVEX_ICALL("OrvexEngine.Object::ToString", ScriptString*(ScriptObject*))(this));
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Object, kEngineImage, "OrvexEngine", "Object") {
    using namespace OrvexEngine;
    c.field(ORVEX_FIELD(Private, m_InstanceID)).field(ORVEX_FIELD(Private, m_CachedPtr))
     .method(ORVEX_METHOD(Public, GetInstanceID)).method(ORVEX_METHOD(Public, GetHashCode))
     .method(ORVEX_METHOD(Public, Equals), {"o"})
     .method(ORVEX_STATIC_METHOD(Public, op_Equality), {"x", "y"})
     .method(ORVEX_STATIC_METHOD(Public, op_Inequality), {"x", "y"})
     .method(ORVEX_STATIC_METHOD(Public, op_Implicit), {"exists"})
     .method(ORVEX_STATIC_METHOD(Private, CompareBaseObjects), {"lhs", "rhs"})
     .method(ORVEX_STATIC_METHOD(Private, Internal_CloneSingle), {"data"})
     .method(ORVEX_STATIC_METHOD(Private, Internal_InstantiateSingle), {"data", "pos", "rot"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Instantiate, ScriptRef<Object>(const ScriptRef<Object>&, Vector3, Quaternion)),
             {"original", "position", "rotation"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Instantiate, ScriptRef<Object>(const ScriptRef<Object>&)), {"original"})
     .method(ORVEX_STATIC_METHOD(Private, CheckNullArgument), {"arg", "message"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Destroy, void(const ScriptRef<Object>&, float)), {"obj", "t"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Destroy, void(const ScriptRef<Object>&)), {"obj"})
     .method(ORVEX_STATIC_OVERLOAD(Public, DestroyImmediate, void(const ScriptRef<Object>&, bool)), {"obj", "allowDestroyingAssets"})
     .method(ORVEX_STATIC_OVERLOAD(Public, DestroyImmediate, void(const ScriptRef<Object>&)), {"obj"})
     .method(ORVEX_STATIC_METHOD(Public, FindObjectsOfType), {"type"})
     .method(ORVEX_STATIC_OVERLOAD(Public, FindObjectOfType, ScriptRef<Object>(const ScriptRef<System::Type>&)), {"type"})
     .property("name", ORVEX_METHOD(Public, get_name), ORVEX_METHOD(Public, set_name))
     .property("hideFlags", kNoAccessor, ORVEX_METHOD(Public, set_hideFlags))
     .method(ORVEX_STATIC_METHOD(Public, DontDestroyOnLoad), {"target"})
     .method(ORVEX_STATIC_OVERLOAD(Public, DestroyObject, void(const ScriptRef<Object>&, float)), {"obj", "t"})
     .method(ORVEX_STATIC_OVERLOAD(Public, DestroyObject, void(const ScriptRef<Object>&)), {"obj"})
     .method(ORVEX_STATIC_METHOD(Public, FindSceneObjectsOfType), {"type"})
     .method(ORVEX_METHOD(Public, ToString));
}
ORVEX_REGISTER(OrvexEngine::HideFlags, kEngineImage, "OrvexEngine", "HideFlags") {
    c.constant("None", 0).constant("HideInHierarchy", 1).constant("HideInInspector", 2).constant("DontSave", 4)
     .constant("NotEditable", 8).constant("HideAndDontSave", 13);
}
