/*
 * Hands a collider's mesh to the engine through a shared internal-call form, keeping no reference
 * to it here.
 */
#include "Managed/OrvexEngine/MeshCollider.h"

#include "Managed/OrvexEngine/InternalCallForms.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

void MeshCollider::set_sharedMesh(const ScriptRef<Mesh>& value) {
    InternalCallForms::ObjectArgument<"OrvexEngine.MeshCollider::set_sharedMesh">(this, value);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::MeshCollider, kEngineImage, "OrvexEngine", "MeshCollider") {
    // Scripts can assign this property but not read it, since kNoAccessor fills the getter's
    // place.
    c.property("sharedMesh", kNoAccessor, ORVEX_METHOD(Public, set_sharedMesh));
}
