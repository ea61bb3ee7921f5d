// Lets animation clips drive the blend-shape weights of a skinned mesh renderer through attributes
// "blendShape." followed by a channel name. The attribute is the CRC-32 of the channel name,
// matched against the mesh's stored name hashes when a curve binds to a renderer; the bound
// attribute is then the channel index.
#pragma once
#include <string>

#include "Runtime/Core/Objects/AnimationBinding.h"

// The value kind of blend-shape properties: a float.
constexpr int kBlendShapeValueType = 100002;

class BlendshapePropertyBinding final : public IAnimationBinding {
public:
    float GetFloatValue(const BoundCurve& bound) const override;
    void SetFloatValue(const BoundCurve& bound, float value) const override;
    void SetPPtrValue(const BoundCurve&, int) const override {}
    int GetPPtrValue(const BoundCurve&) const override { return 0; }
    bool GenerateBinding(const std::string& attributeName, bool referenceCurve, uint32_t& attribute) const override;
    // A name hash means nothing without the renderer's mesh.
    int BindValue(uint32_t&) const override { return -1; }
    int BindTarget(Object& target, uint32_t& attribute) const override;

    // "blendShape." and the channel name for "m_BlendShapeWeights.Array.data[i]"; else "".
    std::string PropertyPathToAttribute(Object& target, const std::string& propertyPath) const;
    std::string AttributeToPropertyPath(uint32_t boundIndex) const;
};

// The skinned mesh renderer class's start and end: the binding made and registered, then freed.
void RegisterBlendShapePropertyBinding();
void CleanupBlendShapePropertyBinding();
