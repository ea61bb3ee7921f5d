/*
 * Carries the filter's two mesh properties to the engine and back, each accessor being one typed
 * internal call on this object. No mesh reference is cached, so each read asks the engine again.
 */
#include "Managed/OrvexEngine/MeshFilter.h"

#include "Managed/OrvexEngine/InternalCallForms.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

using namespace InternalCallForms;

ScriptRef<Mesh> MeshFilter::get_mesh() { return ObjectResult<Mesh, "OrvexEngine.MeshFilter::get_mesh">(this); }
void MeshFilter::set_mesh(const ScriptRef<Mesh>& value) {
    // The string alone picks the engine's call: mesh and sharedMesh have the same C++ types, so
    // the compiler would accept a swapped name.
    ObjectArgument<"OrvexEngine.MeshFilter::set_mesh">(this, value);
}
ScriptRef<Mesh> MeshFilter::get_sharedMesh() { return ObjectResult<Mesh, "OrvexEngine.MeshFilter::get_sharedMesh">(this); }
void MeshFilter::set_sharedMesh(const ScriptRef<Mesh>& value) {
    ObjectArgument<"OrvexEngine.MeshFilter::set_sharedMesh">(this, value);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::MeshFilter, kEngineImage, "OrvexEngine", "MeshFilter") {
    c.property("mesh", ORVEX_METHOD(Public, get_mesh), ORVEX_METHOD(Public, set_mesh))
     .property("sharedMesh", ORVEX_METHOD(Public, get_sharedMesh), ORVEX_METHOD(Public, set_sharedMesh));
}
