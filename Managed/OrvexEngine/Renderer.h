// The managed base of the renderer components: the switch, materials (reading `material` or
// `materials` gives per-renderer copies), world bounds, visibility and a property block.
#pragma once
#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Component.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {

class Material;
class MaterialPropertyBlock;

class Renderer : public Component {
    ORVEX_SCRIPT_CLASS(Renderer);
public:
    void ctor() {}
    bool get_enabled();
    void set_enabled(bool value);
    // This renderer's own copy of its first material, made on the first read.
    ScriptRef<Material> get_material();
    void set_material(const ScriptRef<Material>& value);
    ScriptRef<Material> get_sharedMaterial();
    void set_sharedMaterial(const ScriptRef<Material>& value);
    ScriptRef<ScriptArrayOf<ScriptRef<Material>>> get_sharedMaterials();
    void set_sharedMaterials(const ScriptRef<ScriptArrayOf<ScriptRef<Material>>>& value);
    ScriptRef<ScriptArrayOf<ScriptRef<Material>>> get_materials();
    Bounds get_bounds();
    bool get_isVisible();
    // A copy of the block's values; null removes the renderer's block.
    void SetPropertyBlock(const ScriptRef<MaterialPropertyBlock>& properties);
};

}  // namespace OrvexEngine
