// Internal calls of the managed Renderer: the switch, materials (instanced on read, slot 0 grown
// on write), world bounds, visibility and the property block.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Renderer.h"
#include "Runtime/Shaders/ScriptPropertyBlock.h"

namespace { namespace ORVEX_FILE_ID {

// Each call below reaches its renderer through this. The result is dereferenced at once, so it
// relies on the conversion throwing rather than returning null.
Renderer& Self(ScriptObject* self) { return *ScriptingObjectToObjectOrThrow<Renderer>(self); }

// Builds a managed array of count materials, calling materialOf once per index in rising order.
// The callable decides whether the slot's own material or an instanced copy goes in.
template <class MaterialOf>
ScriptArray* MaterialArray(int count, MaterialOf materialOf) {
    ScriptingManager* manager = GetScriptingManagerPtr();
    ScriptClass* materialClass = manager != nullptr ? manager->ClassIDToScriptingClass(kClassMaterial) : nullptr;
    // The reference holds the array while the loop runs, since materialOf and the wrapping of its
    // result may create further objects.
    ScriptRef<ScriptArray> array = CreateScriptingArray(materialClass, count);
    // If the array could not be made the loop is skipped, no material is instanced, and the caller
    // gets null.
    for (int i = 0; array && i < count; ++i) SetScriptingArrayElement(array.Get(), i, ObjectToScriptingObject(materialOf(i)));
    return array.Get();
}

// An empty list or one of one slot becomes one slot; longer lists keep their length.
void StoreFirstMaterial(Renderer& renderer, ScriptObject* material) {
    // SetMaterial does not grow the list, so slot 0 has to exist before the write. With three
    // slots only the first is replaced and the other two stay.
    if (renderer.GetMaterialCount() < 2) renderer.SetMaterialCount(1);
    renderer.SetMaterial(ScriptingObjectToObject<Material>(material), 0);
}

}}  // namespace ::ORVEX_FILE_ID

// Reads the renderer's own switch alone, without asking whether the game object is active.
ORVEX_INTERNAL_CALL("OrvexEngine.Renderer::get_enabled", bool, (ScriptObject* self)) { return ORVEX_FILE_ID::Self(self).GetEnabled(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Renderer::set_enabled", void, (ScriptObject* self, bool enabled)) {
    ORVEX_FILE_ID::Self(self).SetEnabled(enabled);
}
// Reading has a side effect: the first read gives the renderer its own copy of the material. Use
// get_sharedMaterial to look without copying.
ORVEX_INTERNAL_CALL("OrvexEngine.Renderer::get_material", ScriptObject*, (ScriptObject* self)) {
    return ObjectToScriptingObject(ORVEX_FILE_ID::Self(self).GetInstantiatedMaterial(0));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Renderer::set_material", void, (ScriptObject* self, ScriptObject* material)) {
    ORVEX_FILE_ID::StoreFirstMaterial(ORVEX_FILE_ID::Self(self), material);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Renderer::get_sharedMaterial", ScriptObject*, (ScriptObject* self)) {
    const Renderer& renderer = ORVEX_FILE_ID::Self(self);
    // GetMaterial indexes unchecked, so an empty list is answered with null here.
    return renderer.GetMaterialCount() > 0 ? ObjectToScriptingObject(renderer.GetMaterial(0).Get()) : nullptr;
}
// Stores exactly as set_material does; the two properties differ only when read.
ORVEX_INTERNAL_CALL("OrvexEngine.Renderer::set_sharedMaterial", void, (ScriptObject* self, ScriptObject* material)) {
    ORVEX_FILE_ID::StoreFirstMaterial(ORVEX_FILE_ID::Self(self), material);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Renderer::get_sharedMaterials", ScriptArray*, (ScriptObject* self)) {
    const Renderer& renderer = ORVEX_FILE_ID::Self(self);
    // The lambda captures the renderer by reference, which is fine because MaterialArray finishes
    // with it before returning.
    return ORVEX_FILE_ID::MaterialArray(renderer.GetMaterialCount(), [&](int i) { return renderer.GetMaterial(i).Get(); });
}
ORVEX_INTERNAL_CALL("OrvexEngine.Renderer::set_sharedMaterials", void, (ScriptObject* self, ScriptArray* materials)) {
    Renderer& renderer = ORVEX_FILE_ID::Self(self);
    // The null check precedes SetMaterialCount, so a null array leaves the current materials
    // alone.
    if (materials == nullptr) RaiseNullException("material array is null");
    const int32_t count = GetScriptingArraySize(materials);
    // Resizing comes first because the loop writes by index. An array of two given to a renderer
    // with four slots leaves two; an empty one asks for zero slots and writes nothing.
    renderer.SetMaterialCount(count);
    for (int32_t i = 0; i < count; ++i)
        renderer.SetMaterial(ScriptingObjectToObject<Material>(materials->GetReference(i).Object()), i);
}
// The count is taken once: instancing only replaces slots that exist.
ORVEX_INTERNAL_CALL("OrvexEngine.Renderer::get_materials", ScriptArray*, (ScriptObject* self)) {
    Renderer& renderer = ORVEX_FILE_ID::Self(self);
    return ORVEX_FILE_ID::MaterialArray(renderer.GetMaterialCount(), [&](int i) { return renderer.GetInstantiatedMaterial(i); });
}
ORVEX_INTERNAL_CALL("OrvexEngine.Renderer::get_bounds", void, (ScriptObject* self, AABB* out)) {
    *out = kZeroAABB;
    // The bounds are asked of the game object, not of this renderer directly, so a renderer that
    // is not drawable falls back to the mesh filter or sprite. Without a game object the zero
    // bounds set above remain.
    if (GameObject* gameObject = ORVEX_FILE_ID::Self(self).GetGameObjectPtr()) CalculateWorldBounds(*gameObject, *out);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Renderer::get_isVisible", bool, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).IsVisibleInScene();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Renderer::SetPropertyBlock", void, (ScriptObject* self, ScriptObject* block)) {
    Renderer& renderer = ORVEX_FILE_ID::Self(self);
    // An argument with no native block behind it clears the renderer's block. Animated material
    // values live in that same block.
    if (const MaterialPropertyBlock* native = FindScriptPropertyBlock(block))
        renderer.SetPropertyBlock(*native);
    else
        renderer.ClearPropertyBlock();
}
