// A screen-texture button that steps through its textures: a left click over it shows the next,
// a middle click the previous, and the material shows the same texture. It lightens under the mouse.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

#include <cstdint>

namespace OrvexEngine { class Material; class Texture; }

namespace Game {

class GuiTextureCycler final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GuiTextureCycler);
public:
    ScriptRef<OrvexEngine::Material> material;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Texture>>> textures;
    int32_t index;

    void Next();
    void Previous();
    void Apply();

private:
    void Update();
};

}  // namespace Game
