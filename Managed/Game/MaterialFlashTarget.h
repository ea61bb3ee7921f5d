// Shows a value through its own material: a float property and a colour that turns white while
// shown and black on reset. The material is the renderer's own copy, never the shared one.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Material; class Renderer; }

namespace Game {

class MaterialFlashTarget final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MaterialFlashTarget);
public:
    ScriptRef<OrvexEngine::Renderer> cachedRenderer;

    void ShowValue(float x);
    float CurrentValue();
    void ResetColour();

private:
    void Awake();
    void Start();
    // The own renderer's material, or none with an error naming the object.
    ScriptRef<OrvexEngine::Material> OwnMaterial(const ScriptRef<OrvexEngine::Renderer>& renderer);
};

}  // namespace Game
