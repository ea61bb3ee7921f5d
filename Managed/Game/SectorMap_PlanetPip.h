// One rating pip of a planet: lit or unlit colour, then the pip's clip when it has one.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Object; }
namespace UIToolkit { class UIWidget; }

namespace Game {

class SectorMap_PlanetPip final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SectorMap_PlanetPip);
public:
    ScriptRef<UIToolkit::UIWidget> widget;
    // Its name is the pip's clip.
    ScriptRef<OrvexEngine::Object> clipSource;
    OrvexEngine::Color unlitColor;
    OrvexEngine::Color litColor;

    void SetLit();
    void SetUnlit();

private:
    void PlayClip();
};

}  // namespace Game
