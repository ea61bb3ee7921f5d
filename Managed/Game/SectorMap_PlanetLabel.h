// A planet's short label on the map, scaled by whether it has one character or more.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class GameObject; }
namespace UIToolkit { class UILabel; }

namespace Game {

class SectorMap_PlanetLabel final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SectorMap_PlanetLabel);
public:
    ScriptRef<UIToolkit::UILabel> label;
    ScriptRef<OrvexEngine::GameObject> scaledObject;
    OrvexEngine::Vector3 singleCharScale;
    OrvexEngine::Vector3 multiCharScale;

    void SetText(const ScriptRef<ScriptString>& text);
};

}  // namespace Game
