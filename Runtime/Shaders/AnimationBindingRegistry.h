// How animation curves reach values that are not plain serialized fields: a binding per class
// and binding kind turns a curve path into a compact attribute, then reads and writes values
// through it. The animation system looks bindings up here.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>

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
};

class AnimationBindingRegistry {
public:
    void Register(int classID, int kind, IAnimationBinding* binding) { m_Bindings[{classID, kind}] = binding; }
    void Unregister(int classID, int kind) { m_Bindings.erase({classID, kind}); }
    IAnimationBinding* Find(int classID, int kind) const {
        auto found = m_Bindings.find({classID, kind});
        return found != m_Bindings.end() ? found->second : nullptr;
    }

private:
    std::map<std::pair<int, int>, IAnimationBinding*> m_Bindings;
};

AnimationBindingRegistry& GetAnimationBindingRegistry();
