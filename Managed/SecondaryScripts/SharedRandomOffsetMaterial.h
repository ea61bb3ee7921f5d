// All instances draw with one common copy of the first instance's material, whose main texture
// offset each of them jumps at random every frame.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class Material; }

namespace SecondaryGame {

class SharedRandomOffsetMaterial final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SharedRandomOffsetMaterial);
public:
    static inline ScriptRef<OrvexEngine::Material> sharedMaterial;

    virtual void Main() {}
    virtual void shareMaterial();
    virtual void jumpOffset();

private:
    void Start() { shareMaterial(); }
    void Update() { jumpOffset(); }
};

}  // namespace SecondaryGame
