// A launched shot that wears one of its materials, drawn at random, whenever it is renamed.
#pragma once
#include "Managed/Game/LaunchedProjectile.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace OrvexEngine { class Material; class Renderer; }

namespace Game {

class RandomMaterialProjectile final : public LaunchedProjectile {
    ORVEX_SCRIPT_CLASS(RandomMaterialProjectile);
public:
    ScriptRef<OrvexEngine::Renderer> Renderer;
    ScriptRef<System::List<ScriptRef<OrvexEngine::Material>>> Materials;

    void ctor();
    void MakeNameUnique() override;
};

}  // namespace Game
