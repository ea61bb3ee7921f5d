// Shows a damageable's health on a material, blinking while the health is low.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class Material; }

namespace SecondaryGame {

class Damageable;

class HealthGlow final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(HealthGlow);
public:
    ScriptRef<Damageable> target;
    ScriptRef<OrvexEngine::Material> glowMaterial;
    float blink;
    float inverseMaxHealth;

    void ctor();
    virtual void Main() {}
    virtual void Start();
    virtual void Update();
};

}  // namespace SecondaryGame
