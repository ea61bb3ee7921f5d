// The animation binding of script behaviours: curves may animate one property, the enabled
// flag, as a boolean. One binding exists while the MonoBehaviour class is set up; the animation
// binding registry takes it for class 114 in binding slot 24.
#pragma once
#include <string>

#include "Runtime/Core/Objects/AnimationBinding.h"

class Object;

class MonoBehaviourPropertyBinding final : public IAnimationBinding {
public:
    static constexpr int kBindingSlot = kMonoBehaviourBindingSlot;

    float GetFloatValue(const BoundCurve& bound) const override { return GetFloatValue(*bound.target); }
    void SetFloatValue(const BoundCurve& bound, float value) const override { SetFloatValue(*bound.target, value); }
    void SetPPtrValue(const BoundCurve&, int) const override {}
    int GetPPtrValue(const BoundCurve&) const override { return 0; }
    bool GenerateBinding(const std::string& path, bool referenceCurve, uint32_t&) const override {
        return AcceptsAttribute(path, referenceCurve);
    }
    int BindValue(uint32_t&) const override { return GetValueType(); }

    // 1 when the behaviour is enabled, else 0.
    float GetFloatValue(Object& behaviour) const;
    // Values within 0.001 of zero disable.
    void SetFloatValue(Object& behaviour, float value) const;
    // Only "m_Enabled" on a curve that is no object-reference curve.
    bool AcceptsAttribute(const std::string& attribute, bool isObjectReference) const;
    // The boolean pseudo class ID.
    int GetValueType() const;
};

// Null outside the class's set-up and clean-up.
MonoBehaviourPropertyBinding* GetMonoBehaviourPropertyBinding();
void CreateMonoBehaviourPropertyBinding();
void DestroyMonoBehaviourPropertyBinding();
