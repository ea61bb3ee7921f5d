// The looks of a weapon model: the renderer that shows it and the materials of an owned and of a
// locked weapon.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Material; class Renderer; }

namespace Game {

class MaterialSet final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MaterialSet);
public:
    ScriptRef<OrvexEngine::Renderer> targetRenderer;
    ScriptRef<OrvexEngine::Material> ownedMaterial;
    ScriptRef<OrvexEngine::Material> lockedMaterial;
};

}  // namespace Game
