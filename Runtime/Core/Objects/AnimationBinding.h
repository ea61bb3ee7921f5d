// How animation curves reach values that are not plain serialized fields: a binding object per
// kind, registered by the class it serves in one of the registry's custom slots, turns a curve
// attribute into a compact word, then reads and writes values through it. The registry's slot
// table lives here, below every class that registers a binding; binding curves to the bound
// values is the animation system's.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Object;

struct BoundCurve {
    uint32_t attribute = 0;
    Object* target = nullptr;
};

class IAnimationBinding {
public:
    virtual ~IAnimationBinding() = default;
    virtual float GetFloatValue(const BoundCurve& bound) const = 0;
    virtual void SetFloatValue(const BoundCurve& bound, float value) const = 0;
    virtual void SetPPtrValue(const BoundCurve& bound, int instanceID) const = 0;
    virtual int GetPPtrValue(const BoundCurve& bound) const = 0;
    // False when the path is not one this binding serves.
    virtual bool GenerateBinding(const std::string& path, bool referenceCurve, uint32_t& attribute) const = 0;
    // The value type of the curve; the attribute is rebound to what the running engine uses.
    virtual int BindValue(uint32_t& attribute) const = 0;
    // The same for one target, for bindings whose attribute means something only on it; -1 when
    // the target has nothing that the attribute names.
    virtual int BindTarget(Object& /*target*/, uint32_t& attribute) const { return BindValue(attribute); }
};

// Custom binding slots (a clip binding's custom type).
enum AnimationBindingSlot : int {
    kBlendShapeBindingSlot = 20,
    kRendererMaterialSlotBindingSlot = 21,
    kRendererMaterialPropertyBindingSlot = 22,
    kMonoBehaviourBindingSlot = 24,
    kAnimationBindingSlotCount = 25,
};

class AnimationBindingRegistry {
public:
    struct Registration {
        int32_t classID;
        int32_t slot;
    };

    // Records the class and slot and stores the binding in the slot; a slot outside the table is
    // refused with an error.
    void Register(int classID, int slot, IAnimationBinding* binding);
    // The class's clean-up: the slot is emptied so nothing reaches the freed binding.
    void Unregister(int classID, int slot);
    // The binding of the slot when that class registered it, else null.
    IAnimationBinding* Find(int classID, int slot) const;
    IAnimationBinding* GetCustomBinding(int slot) const;
    const std::vector<Registration>& GetRegistrations() const { return m_Registrations; }

private:
    std::vector<Registration> m_Registrations;
    IAnimationBinding* m_CustomBindings[kAnimationBindingSlotCount] = {};
};

AnimationBindingRegistry& GetAnimationBindingRegistry();
