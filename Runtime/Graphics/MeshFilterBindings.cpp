// Internal calls of the managed MeshFilter: the instantiated and the shared mesh.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshFilter.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

namespace { namespace ORVEX_FILE_ID {

// Throws when the wrapper has no native filter behind it, so the dereference never sees null.
MeshFilter& Filter(ScriptObject* self) { return *ScriptingObjectToObjectOrThrow<MeshFilter>(self); }

}}  // namespace ::ORVEX_FILE_ID

// Not a plain read: the first request can create an instance and switch the filter and its
// renderer to it.
ORVEX_INTERNAL_CALL("OrvexEngine.MeshFilter::get_mesh", ScriptObject*, (ScriptObject* self)) {
    return ObjectToScriptingObject(ORVEX_FILE_ID::Filter(self).GetInstantiatedMesh());
}
ORVEX_INTERNAL_CALL("OrvexEngine.MeshFilter::set_mesh", void, (ScriptObject* self, ScriptObject* mesh)) {
    ORVEX_FILE_ID::Filter(self).SetInstantiatedMesh(ScriptingObjectToObject<Mesh>(mesh));
}
// Leaves the filter as it is, unlike get_mesh.
ORVEX_INTERNAL_CALL("OrvexEngine.MeshFilter::get_sharedMesh", ScriptObject*, (ScriptObject* self)) {
    return ObjectToScriptingObject(ORVEX_FILE_ID::Filter(self).GetSharedMesh());
}
ORVEX_INTERNAL_CALL("OrvexEngine.MeshFilter::set_sharedMesh", void, (ScriptObject* self, ScriptObject* mesh)) {
    // Builds the reference from the instance ID alone, whereas set_mesh resolves the native mesh
    // first.
    ORVEX_FILE_ID::Filter(self).SetSharedMesh(PPtr<Mesh>(ScriptingObjectInstanceID(mesh)));
}
