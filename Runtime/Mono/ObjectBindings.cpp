// Internal calls of the managed Object class: equality, cloning, destruction, finding by type,
// names, hide flags and the string form.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Objects/CallbackNesting.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingDestroy.h"
#include "Runtime/Mono/ScriptingFindObjects.h"
#include "Runtime/Mono/ScriptingManagerGuard.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Serialize/CloneObject.h"

namespace { namespace ORVEX_FILE_ID {

// A script behaviour shows its script class, every other object its engine class.
std::string ObjectToString(Object* object) {
    if (object == nullptr) return "null";
    const std::string type = object->GetClassID() == kClassMonoBehaviour
                                 ? static_cast<MonoBehaviour*>(object)->GetScriptFullName()
                                 : "OrvexEngine." + Object::GetClassName(object);
    return FormatString("%s (%s)", object->GetName(), type.c_str());
}

// How deep script copies nest through the Awakes of the copies they make (a spawner that spawns
// itself).
thread_local int s_InstantiateNesting = 0;

bool RefusesCopying(Object& original) {
    if (RefuseForGameManager(original, "Instantiating")) return true;
    if (!CallbackNesting::TooDeep(s_InstantiateNesting)) return false;
    ErrorStringObject(FormatString("Can't instantiate '%s' because objects are being instantiated from their own "
                                   "Awake %d levels deep.",
                                   original.GetName(), CallbackNesting::kMaxDepth),
                      original.GetInstanceID());
    return true;
}

void DestroyByInstanceID(ScriptObject* object, float delay) {
    const int instanceID = ScriptingObjectInstanceID(object);
    ScriptingDestroy(instanceID != 0 ? ResolveInstanceID(instanceID) : nullptr, delay);
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.Object::CompareBaseObjectsInternal", bool, (ScriptObject* lhs, ScriptObject* rhs)) {
    return CompareBaseObjects(lhs, rhs);
}

ORVEX_INTERNAL_CALL("OrvexEngine.Object::Internal_CloneSingle", ScriptObject*, (ScriptObject* data)) {
    Object& original = *ScriptingObjectToObjectOrThrow<Object>(data);
    if (ORVEX_FILE_ID::RefusesCopying(original)) return nullptr;
    const CallbackNesting nesting(ORVEX_FILE_ID::s_InstantiateNesting);
    return ObjectToScriptingObject(CloneObject(original));
}

ORVEX_INTERNAL_CALL("OrvexEngine.Object::INTERNAL_CALL_Internal_InstantiateSingle", ScriptObject*,
                    (ScriptObject* data, Vector3f* position, Quaternionf* rotation)) {
    Object& original = *ScriptingObjectToObjectOrThrow<Object>(data);
    if (ORVEX_FILE_ID::RefusesCopying(original)) return nullptr;
    const CallbackNesting nesting(ORVEX_FILE_ID::s_InstantiateNesting);
    return ObjectToScriptingObject(InstantiateObject(original, *position, *rotation));
}

ORVEX_INTERNAL_CALL("OrvexEngine.Object::Destroy", void, (ScriptObject* object, float delay)) {
    ORVEX_FILE_ID::DestroyByInstanceID(object, delay);
}

ORVEX_INTERNAL_CALL("OrvexEngine.Object::DestroyObject", void, (ScriptObject* object, float delay)) {
    ORVEX_FILE_ID::DestroyByInstanceID(object, delay);
}

// The asset flag changes nothing here.
ORVEX_INTERNAL_CALL("OrvexEngine.Object::DestroyImmediate", void, (ScriptObject* object, bool)) {
    ScriptingDestroyImmediate(ScriptingObjectToObject<Object>(object));
}

ORVEX_INTERNAL_CALL("OrvexEngine.Object::FindObjectsOfType", ScriptObject*, (ScriptObject* type)) {
    return FindAllObjectsOfType(type, kFindSceneObjects).Get();
}

ORVEX_INTERNAL_CALL("OrvexEngine.Object::FindSceneObjectsOfType", ScriptObject*, (ScriptObject* type)) {
    return FindAllObjectsOfType(type, kFindSceneObjects).Get();
}

ORVEX_INTERNAL_CALL("OrvexEngine.Object::get_name", ScriptString*, (ScriptObject* self)) {
    return CreateScriptingString(ScriptingObjectToObjectOrThrow<Object>(self)->GetName()).Get();
}

ORVEX_INTERNAL_CALL("OrvexEngine.Object::set_name", void, (ScriptObject* self, ScriptString* name)) {
    ScriptingObjectToObjectOrThrow<Object>(self)->SetName(ScriptingStringToCpp(name).c_str());
}

ORVEX_INTERNAL_CALL("OrvexEngine.Object::set_hideFlags", void, (ScriptObject* self, int32_t flags)) {
    ScriptingObjectToObjectOrThrow<Object>(self)->SetHideFlags(flags);
}

ORVEX_INTERNAL_CALL("OrvexEngine.Object::ToString", ScriptString*, (ScriptObject* self)) {
    return CreateScriptingStringFromStdString(ORVEX_FILE_ID::ObjectToString(ScriptingObjectToObject<Object>(self))).Get();
}
