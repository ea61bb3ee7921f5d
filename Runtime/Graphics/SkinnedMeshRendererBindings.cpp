// Internal calls of the managed SkinnedMeshRenderer: bones, root bone, quality, mesh, off-screen
// updates, local bounds, baking and blend-shape weights.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/SkinnedMeshRenderer.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

namespace { namespace ORVEX_FILE_ID {

// The two local-bounds calls below read and write a whole AABB through the caller's pointer
// without converting it, so its size has to stay at six floats, 24 bytes; a seventh member or
// padding would make the getter write past the caller's struct.
static_assert(sizeof(AABB) == 6 * sizeof(float), "local bounds are the managed Bounds");

// Throws instead of handing back null, which is why the calls below dereference the result without
// a check.
SkinnedMeshRenderer& Skin(ScriptObject* self) { return *ScriptingObjectToObjectOrThrow<SkinnedMeshRenderer>(self); }

}}  // namespace ::ORVEX_FILE_ID

// Destroyed or missing bones stay in the array as null.
ORVEX_INTERNAL_CALL("OrvexEngine.SkinnedMeshRenderer::get_bones", ScriptArray*, (ScriptObject* self)) {
    const dynamic_array<PPtr<Transform>>& bones = ORVEX_FILE_ID::Skin(self).GetBones();
    ScriptingManager* manager = GetScriptingManagerPtr();
    ScriptClass* transformClass = manager != nullptr ? manager->ClassIDToScriptingClass(kClassTransform) : nullptr;
    ScriptRef<ScriptArray> array = CreateScriptingArray(transformClass, int32_t(bones.size()));
    // The array is tested along with the index, so when none could be created the fill is skipped.
    for (size_t i = 0; array && i < bones.size(); ++i)
        SetScriptingArrayElement(array.Get(), int32_t(i), ObjectToScriptingObject(bones[i].Get()));
    return array.Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.SkinnedMeshRenderer::set_bones", void, (ScriptObject* self, ScriptArray* bones)) {
    SkinnedMeshRenderer& skin = ORVEX_FILE_ID::Skin(self);
    dynamic_array<PPtr<Transform>> ids(kMemTempAlloc);
    // A null managed array counts as an empty one and leaves the renderer with no bones.
    const int32_t count = bones != nullptr ? GetScriptingArraySize(bones) : 0;
    // One ID is pushed per element and none is skipped, so bone i stays at index i, duplicates
    // included; five elements give five IDs. Only IDs are kept here, and get_bones resolves them
    // again on reading.
    for (int32_t i = 0; i < count; ++i) ids.push_back(PPtr<Transform>(ScriptingObjectInstanceID(bones->GetReference(i).Object())));
    skin.SetBones(ids);
}
ORVEX_INTERNAL_CALL("OrvexEngine.SkinnedMeshRenderer::get_rootBone", ScriptObject*, (ScriptObject* self)) {
    return ObjectToScriptingObject(ORVEX_FILE_ID::Skin(self).GetRootBone().Get());
}
// SetRootBone only assigns the reference; nothing is recomputed at this point.
ORVEX_INTERNAL_CALL("OrvexEngine.SkinnedMeshRenderer::set_rootBone", void, (ScriptObject* self, ScriptObject* root)) {
    ORVEX_FILE_ID::Skin(self).SetRootBone(PPtr<Transform>(ScriptingObjectInstanceID(root)));
}
// This is the stored setting, not the bone count in effect: a renderer still at its initial 0
// returns 0 here, while GetBonesPerVertex goes on to the quality level's value.
ORVEX_INTERNAL_CALL("OrvexEngine.SkinnedMeshRenderer::get_quality", int32_t, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Skin(self).GetQuality();
}
ORVEX_INTERNAL_CALL("OrvexEngine.SkinnedMeshRenderer::set_quality", void, (ScriptObject* self, int32_t quality)) {
    ORVEX_FILE_ID::Skin(self).SetQuality(quality);
}
// Resolves the assigned reference, m_Mesh, and not the m_CachedMesh pointer that the frame update
// works from.
ORVEX_INTERNAL_CALL("OrvexEngine.SkinnedMeshRenderer::get_sharedMesh", ScriptObject*, (ScriptObject* self)) {
    return ObjectToScriptingObject(ORVEX_FILE_ID::Skin(self).GetMesh().Get());
}
ORVEX_INTERNAL_CALL("OrvexEngine.SkinnedMeshRenderer::set_sharedMesh", void, (ScriptObject* self, ScriptObject* mesh)) {
    ORVEX_FILE_ID::Skin(self).SetMesh(PPtr<Mesh>(ScriptingObjectInstanceID(mesh)));
}
ORVEX_INTERNAL_CALL("OrvexEngine.SkinnedMeshRenderer::get_updateWhenOffscreen", bool, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Skin(self).GetUpdateWhenOffscreen();
}
ORVEX_INTERNAL_CALL("OrvexEngine.SkinnedMeshRenderer::set_updateWhenOffscreen", void, (ScriptObject* self, bool update)) {
    ORVEX_FILE_ID::Skin(self).SetUpdateWhenOffscreen(update);
}
ORVEX_INTERNAL_CALL("OrvexEngine.SkinnedMeshRenderer::INTERNAL_get_localBounds", void, (ScriptObject* self, AABB* out)) {
    *out = ORVEX_FILE_ID::Skin(self).GetLocalBounds();
}
ORVEX_INTERNAL_CALL("OrvexEngine.SkinnedMeshRenderer::INTERNAL_set_localBounds", void, (ScriptObject* self, AABB* bounds)) {
    ORVEX_FILE_ID::Skin(self).SetLocalBounds(*bounds);
}
ORVEX_INTERNAL_CALL("OrvexEngine.SkinnedMeshRenderer::BakeMesh", void, (ScriptObject* self, ScriptObject* mesh)) {
    // The renderer is resolved before the target mesh, and both before baking starts, so a bad
    // argument throws with the target untouched.
    SkinnedMeshRenderer& skin = ORVEX_FILE_ID::Skin(self);
    skin.BakeMesh(*ScriptingObjectToObjectOrThrow<Mesh>(mesh));
}
ORVEX_INTERNAL_CALL("OrvexEngine.SkinnedMeshRenderer::GetBlendShapeWeight", float, (ScriptObject* self, int32_t index)) {
    return ORVEX_FILE_ID::Skin(self).GetBlendShapeWeight(index);
}
ORVEX_INTERNAL_CALL("OrvexEngine.SkinnedMeshRenderer::SetBlendShapeWeight", void,
                    (ScriptObject* self, int32_t index, float weight)) {
    ORVEX_FILE_ID::Skin(self).SetBlendShapeWeight(index, weight);
}
