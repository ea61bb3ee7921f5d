// A lamp whose material shows one symbol of a texture strip: the strip's float property picks the
// symbol, and the lamp is lit white or darkened. A lamp drawn with its material lights the
// renderer's own copy of it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Material; }

namespace Game {

class KeyDisplayMarker final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(KeyDisplayMarker);
public:
    ScriptRef<OrvexEngine::Material> lampMaterial;

    void ShowValue(float value);
    void Darken();
    // The symbol shown, 0 without a material.
    float CurrentValue();

private:
    void Awake();
    bool HasMaterial();
};

}  // namespace Game
