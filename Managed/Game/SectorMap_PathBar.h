// The bar on the path from a planet to the next: fills over a number of seconds and then announces
// the planet it leads to.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace UIToolkit { class UISlider; }

namespace Game {

class SectorMap_Planet;

class SectorMap_PathBar final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SectorMap_PathBar);
public:
    ORVEX_STATIC_EVENT(PlanetReached, System::Action<ScriptRef<SectorMap_Planet>>);

    ScriptRef<UIToolkit::UISlider> slider;
    ScriptRef<SectorMap_Planet> targetPlanet;

    // 0 fills at once and announces nothing.
    void Fill(float seconds);
    void SetProgress(float value);
    Enumerator FillOver(float seconds);

private:
    void Awake();
    void OnDisable();
};

}  // namespace Game
