/*
 * Looks up loaded objects and loads assets by passing a path, a type or both to static engine
 * calls, then wrapping the bare pointers that come back. The untyped and templated loads both end
 * in the Load that takes a type, so that one method holds the engine call.
 */
#include "Managed/OrvexEngine/Resources.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

namespace { namespace ORVEX_FILE_ID {

using ObjectRef = ScriptRef<OrvexEngine::Object>;
using StringRef = ScriptRef<ScriptString>;
using TypeRef = ScriptRef<System::Type>;

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

using ORVEX_FILE_ID::ObjectRef;

// The type travels as a plain script object, and the returned array is wrapped with element type
// Object whatever type was asked for, so callers cast the elements themselves.
ScriptRef<ScriptArrayOf<ScriptRef<Object>>> Resources::FindObjectsOfTypeAll(const ScriptRef<System::Type>& type) {
    return ScriptRef<ScriptArrayOf<ScriptRef<Object>>>::FromObject(
        ORVEX_ICALL("OrvexEngine.Resources::FindObjectsOfTypeAll", ScriptArray*(ScriptObject*))(type.Object()));
}

// Asks for the base class Object, so the type does not narrow the search beyond engine objects.
ScriptRef<Object> Resources::Load(const ScriptRef<ScriptString>& path) { return Load(path, System::Type::Of(Object::StaticClass())); }

ScriptRef<Object> Resources::Load(const ScriptRef<ScriptString>& path, const ScriptRef<System::Type>& systemTypeInstance) {
    // The result is typed only as Object; the templated form adds the checked cast to the
    // requested class.
    return ObjectRef::FromObject(ORVEX_ICALL("OrvexEngine.Resources::Load", ScriptObject*(ScriptString*, ScriptObject*))(
        path.Get(), systemTypeInstance.Object()));
}

ScriptRef<Object> Resources::LoadAssetAtPath(const ScriptRef<ScriptString>& assetPath, const ScriptRef<System::Type>& type) {
    return ObjectRef::FromObject(ORVEX_ICALL("OrvexEngine.Resources::LoadAssetAtPath", ScriptObject*(ScriptString*, ScriptObject*))(
        assetPath.Get(), type.Object()));
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Resources, kEngineImage, "OrvexEngine", "Resources") {
    using namespace ORVEX_FILE_ID;
    // Both Load entries spell out their signatures to tell the overloads apart. The templated form
    // has no entry and serves C++ callers.
    c.method(ORVEX_STATIC_METHOD(Public, FindObjectsOfTypeAll), {"type"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Load, ObjectRef(const StringRef&)), {"path"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Load, ObjectRef(const StringRef&, const TypeRef&)), {"path", "systemTypeInstance"})
     .method(ORVEX_STATIC_METHOD(Public, LoadAssetAtPath), {"assetPath", "type"});
}
