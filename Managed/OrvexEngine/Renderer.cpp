/*
 * Gives scripts access to a renderer's switch, materials, bounds and visibility by forwarding each
 * accessor to a named engine call with the renderer as first argument. Shared helpers cover the
 * common shapes of call, such as a flag result or a single object argument, and material lists
 * pass through array helpers that convert between typed and untyped arrays. Nothing is cached
 * here, so each read asks the engine again.
 */
#include "Managed/OrvexEngine/Renderer.h"

#include "Managed/OrvexEngine/InternalCallForms.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/MaterialPropertyBlock.h"
#include "Managed/OrvexEngine/ScriptArrayCalls.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

using namespace InternalCallForms;
using namespace ScriptArrayCalls;

bool Renderer::get_enabled() { return FlagResult<"OrvexEngine.Renderer::get_enabled">(this); }
void Renderer::set_enabled(bool value) { ORVEX_ICALL("OrvexEngine.Renderer::set_enabled", void(ScriptObject*, bool))(this, value); }
// Reading has a side effect, because it can create the renderer's own material. Code that only
// inspects or compares should use the shared accessor.
ScriptRef<Material> Renderer::get_material() { return ObjectResult<Material, "OrvexEngine.Renderer::get_material">(this); }
void Renderer::set_material(const ScriptRef<Material>& value) {
    ObjectArgument<"OrvexEngine.Renderer::set_material">(this, value);
}
ScriptRef<Material> Renderer::get_sharedMaterial() { return ObjectResult<Material, "OrvexEngine.Renderer::get_sharedMaterial">(this); }
void Renderer::set_sharedMaterial(const ScriptRef<Material>& value) {
    ObjectArgument<"OrvexEngine.Renderer::set_sharedMaterial">(this, value);
}
// The engine call deals in an untyped array, and ResultOf gives it back its element type. The type
// named there must match what the engine puts in the array.
ScriptRef<ScriptArrayOf<ScriptRef<Material>>> Renderer::get_sharedMaterials() {
    return ResultOf<ScriptRef<Material>>(ORVEX_ICALL("OrvexEngine.Renderer::get_sharedMaterials", ScriptArray*(ScriptObject*))(this));
}
void Renderer::set_sharedMaterials(const ScriptRef<ScriptArrayOf<ScriptRef<Material>>>& value) {
    // ArgumentOf does the reverse of ResultOf, turning the typed reference into the untyped array
    // pointer that the call's signature demands.
    ORVEX_ICALL("OrvexEngine.Renderer::set_sharedMaterials", void(ScriptObject*, ScriptArray*))(this, ArgumentOf(value));
}
// Has the same signature as the shared list's getter and differs only in the call name, so a
// mix-up would compile and hand out the wrong materials.
ScriptRef<ScriptArrayOf<ScriptRef<Material>>> Renderer::get_materials() {
    return ResultOf<ScriptRef<Material>>(ORVEX_ICALL("OrvexEngine.Renderer::get_materials", ScriptArray*(ScriptObject*))(this));
}
Bounds Renderer::get_bounds() { return GetValue<Bounds, "OrvexEngine.Renderer::get_bounds">(this); }
bool Renderer::get_isVisible() { return FlagResult<"OrvexEngine.Renderer::get_isVisible">(this); }
void Renderer::SetPropertyBlock(const ScriptRef<MaterialPropertyBlock>& properties) {
    ObjectArgument<"OrvexEngine.Renderer::SetPropertyBlock">(this, properties);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Renderer, kEngineImage, "OrvexEngine", "Renderer") {
    // A property takes its getter first and its setter second. Materials, bounds and isVisible
    // pass kNoAccessor as the second, which makes them read-only to scripts; sharedMaterials is
    // the list they can assign.
    c.ctor(ORVEX_METHOD(Public, ctor))
     .property("enabled", ORVEX_METHOD(Public, get_enabled), ORVEX_METHOD(Public, set_enabled))
     .property("material", ORVEX_METHOD(Public, get_material), ORVEX_METHOD(Public, set_material))
     .property("sharedMaterial", ORVEX_METHOD(Public, get_sharedMaterial), ORVEX_METHOD(Public, set_sharedMaterial))
     .property("sharedMaterials", ORVEX_METHOD(Public, get_sharedMaterials), ORVEX_METHOD(Public, set_sharedMaterials))
     .property("materials", ORVEX_METHOD(Public, get_materials), kNoAccessor)
     .property("bounds", ORVEX_METHOD(Public, get_bounds), kNoAccessor)
     .property("isVisible", ORVEX_METHOD(Public, get_isVisible), kNoAccessor)
     .method(ORVEX_METHOD(Public, SetPropertyBlock), {"properties"});
}
