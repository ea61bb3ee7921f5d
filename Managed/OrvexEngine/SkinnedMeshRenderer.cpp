/*
 * Exposes the skinned mesh renderer to scripts by forwarding nearly every member to the engine.
 * Numbers and enums go through direct internal calls, while object references, a flag and the
 * bounds use shared call templates that take the engine name as a template argument. Bone arrays
 * are converted between typed and untyped form at the boundary. Apart from skinNormals, which is
 * answered here, no state or logic is kept on this side.
 */
#include "Managed/OrvexEngine/SkinnedMeshRenderer.h"

#include "Managed/OrvexEngine/InternalCallForms.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/ScriptArrayCalls.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

using namespace InternalCallForms;
using namespace ScriptArrayCalls;

ScriptRef<ScriptArrayOf<ScriptRef<Transform>>> SkinnedMeshRenderer::get_bones() {
    // The engine's array carries no element type in this signature; ResultOf supplies it, so the
    // type named here must agree with what the engine puts in the array.
    return ResultOf<ScriptRef<Transform>>(ORVEX_ICALL("OrvexEngine.SkinnedMeshRenderer::get_bones", ScriptArray*(ScriptObject*))(this));
}
void SkinnedMeshRenderer::set_bones(const ScriptRef<ScriptArrayOf<ScriptRef<Transform>>>& value) {
    // ArgumentOf only casts the reference to the runtime's array type; it makes no copy of the
    // bones.
    ORVEX_ICALL("OrvexEngine.SkinnedMeshRenderer::set_bones", void(ScriptObject*, ScriptArray*))(this, ArgumentOf(value));
}
ScriptRef<Transform> SkinnedMeshRenderer::get_rootBone() {
    // ObjectResult takes the managed type first and the call name second; the name has to match
    // the engine's exactly, as the compiler can't check it.
    return ObjectResult<Transform, "OrvexEngine.SkinnedMeshRenderer::get_rootBone">(this);
}
void SkinnedMeshRenderer::set_rootBone(const ScriptRef<Transform>& value) {
    ObjectArgument<"OrvexEngine.SkinnedMeshRenderer::set_rootBone">(this, value);
}
SkinQuality SkinnedMeshRenderer::get_quality() {
    // The enum crosses the call as itself, which works because its underlying type is fixed at 32
    // bits.
    return ORVEX_ICALL("OrvexEngine.SkinnedMeshRenderer::get_quality", SkinQuality(ScriptObject*))(this);
}
void SkinnedMeshRenderer::set_quality(SkinQuality value) {
    ORVEX_ICALL("OrvexEngine.SkinnedMeshRenderer::set_quality", void(ScriptObject*, SkinQuality))(this, value);
}
ScriptRef<Mesh> SkinnedMeshRenderer::get_sharedMesh() { return ObjectResult<Mesh, "OrvexEngine.SkinnedMeshRenderer::get_sharedMesh">(this); }
void SkinnedMeshRenderer::set_sharedMesh(const ScriptRef<Mesh>& value) {
    ObjectArgument<"OrvexEngine.SkinnedMeshRenderer::set_sharedMesh">(this, value);
}
// This pair makes no engine call. Both halves remain registered, so a script can still assign the
// property, but reading it back gives true even after false was set.
bool SkinnedMeshRenderer::get_skinNormals() { return true; }
void SkinnedMeshRenderer::set_skinNormals(bool) {}
bool SkinnedMeshRenderer::get_updateWhenOffscreen() { return FlagResult<"OrvexEngine.SkinnedMeshRenderer::get_updateWhenOffscreen">(this); }
void SkinnedMeshRenderer::set_updateWhenOffscreen(bool value) {
    // The flag is passed as a plain bool here, unlike the screen's setters, which widen theirs to
    // 16 bits; the two signatures must not be swapped.
    ORVEX_ICALL("OrvexEngine.SkinnedMeshRenderer::set_updateWhenOffscreen", void(ScriptObject*, bool))(this, value);
}
// The bounds go through calls with an INTERNAL_ prefix, so the engine name differs from the
// property name scripts see.
Bounds SkinnedMeshRenderer::get_localBounds() { return GetValue<Bounds, "OrvexEngine.SkinnedMeshRenderer::INTERNAL_get_localBounds">(this); }
void SkinnedMeshRenderer::set_localBounds(Bounds value) {
    SetValue<Bounds, "OrvexEngine.SkinnedMeshRenderer::INTERNAL_set_localBounds">(this, value);
}
void SkinnedMeshRenderer::BakeMesh(const ScriptRef<Mesh>& mesh) {
    // The mesh is an argument and nothing is returned, so the caller must provide the mesh that
    // the pose is baked into.
    ObjectArgument<"OrvexEngine.SkinnedMeshRenderer::BakeMesh">(this, mesh);
}
float SkinnedMeshRenderer::GetBlendShapeWeight(int32_t index) {
    // The index goes to the engine unchecked on this side, here and in the setter.
    return ORVEX_ICALL("OrvexEngine.SkinnedMeshRenderer::GetBlendShapeWeight", float(ScriptObject*, int32_t))(this, index);
}
void SkinnedMeshRenderer::SetBlendShapeWeight(int32_t index, float value) {
    ORVEX_ICALL("OrvexEngine.SkinnedMeshRenderer::SetBlendShapeWeight", void(ScriptObject*, int32_t, float))(this, index, value);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::SkinQuality, kEngineImage, "OrvexEngine", "SkinQuality") {
    // The numbers are influence counts, so 3 is skipped and Bone4 is 4; they must stay equal to
    // the enum's values.
    c.constant("Auto", 0).constant("Bone1", 1).constant("Bone2", 2).constant("Bone4", 4);
}
ORVEX_REGISTER(OrvexEngine::SkinnedMeshRenderer, kEngineImage, "OrvexEngine", "SkinnedMeshRenderer") {
    // Property names here are what scripts bind to, so renaming a C++ accessor must leave these
    // strings unchanged.
    c.ctor(ORVEX_METHOD(Public, ctor))
     .property("bones", ORVEX_METHOD(Public, get_bones), ORVEX_METHOD(Public, set_bones))
     .property("rootBone", ORVEX_METHOD(Public, get_rootBone), ORVEX_METHOD(Public, set_rootBone))
     .property("quality", ORVEX_METHOD(Public, get_quality), ORVEX_METHOD(Public, set_quality))
     .property("sharedMesh", ORVEX_METHOD(Public, get_sharedMesh), ORVEX_METHOD(Public, set_sharedMesh))
     .property("skinNormals", ORVEX_METHOD(Public, get_skinNormals), ORVEX_METHOD(Public, set_skinNormals))
     .property("updateWhenOffscreen", ORVEX_METHOD(Public, get_updateWhenOffscreen), ORVEX_METHOD(Public, set_updateWhenOffscreen))
     .property("localBounds", ORVEX_METHOD(Public, get_localBounds), ORVEX_METHOD(Public, set_localBounds))
     .method(ORVEX_METHOD(Public, BakeMesh), {"mesh"})
     .method(ORVEX_METHOD(Public, GetBlendShapeWeight), {"index"})
     .method(ORVEX_METHOD(Public, SetBlendShapeWeight), {"index", "value"});
}
