// What animation clips animate on a renderer besides its fields: the material of each slot and
// material property values, which go into the renderer's property block, never the material.
#pragma once
#include "Runtime/Core/Objects/AnimationBinding.h"

enum : int {
    kRendererMaterialSlotBinding = kRendererMaterialSlotBindingSlot,
    kRendererMaterialPropertyBinding = kRendererMaterialPropertyBindingSlot,
    kMaterialReferenceValueType = 21,
};

// Property attributes: kind in bits 31-30, component in 29-28, the name's hash or id below.
enum RendererPropertyKind : uint32_t {
    kRendererPropertyVector = 0,
    kRendererPropertyColor = 1,
    kRendererPropertyFloat = 2,
    kRendererPropertyNone = 3,
};

class RendererAnimationBinding final : public IAnimationBinding {
public:
    float GetFloatValue(const BoundCurve&) const override { return 0.0f; }
    void SetFloatValue(const BoundCurve&, float) const override {}
    void SetPPtrValue(const BoundCurve& bound, int instanceID) const override;
    int GetPPtrValue(const BoundCurve& bound) const override;
    bool GenerateBinding(const std::string& path, bool referenceCurve, uint32_t& attribute) const override;
    int BindValue(uint32_t&) const override { return kMaterialReferenceValueType; }
};

class RendererMaterialAnimationBinding final : public IAnimationBinding {
public:
    float GetFloatValue(const BoundCurve& bound) const override;
    void SetFloatValue(const BoundCurve& bound, float value) const override;
    void SetPPtrValue(const BoundCurve&, int) const override {}
    int GetPPtrValue(const BoundCurve&) const override { return 0; }
    bool GenerateBinding(const std::string& path, bool referenceCurve, uint32_t& attribute) const override;
    int BindValue(uint32_t& attribute) const override;
};

// The renderer class's start and end: both bindings made and registered, then freed.
void RegisterRendererAnimationBindings();
void CleanupRendererAnimationBindings();
