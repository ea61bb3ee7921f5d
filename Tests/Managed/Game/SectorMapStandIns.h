// What the sector map reaches of its planet panel and menu bar, by the names those screens
// register: stand-ins that record each call and raise their buttons' events on request.
#pragma once
#include <string>
#include <vector>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game { class PlanetDataVO; class SectorMap_Planet; }
namespace UIToolkit { class UILabel; }

namespace OrvexTest {

// Every call the stand-ins got, in order.
std::vector<std::string>& MapCalls();

class SectorMap_PlanetPanel final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SectorMap_PlanetPanel);
public:
    ORVEX_EVENT(Closed, System::Action<>);
    ORVEX_EVENT(PlayRequested, System::Action<>);
    ScriptRef<UIToolkit::UILabel> scoreLabel;

    void SetPlanet(const ScriptRef<Game::PlanetDataVO>& record);
    void Open();
    void PressClose() { RaiseEvent(Closed); }
    void PressPlay() { RaiseEvent(PlayRequested); }
};

class SectorMap_MenuBar final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SectorMap_MenuBar);
public:
    ScriptRef<UIToolkit::UILabel> earnedStarsLabel;
    ScriptRef<UIToolkit::UILabel> possibleStarsLabel;
    ORVEX_EVENT(StoreRequested, System::Action<>);
    ORVEX_EVENT(PauseRequested, System::Action<>);

    void HideMenu();
    void ShowMenu();
    void OpenMakerPageLogged(bool logged);
    void PressStore() { RaiseEvent(StoreRequested); }
    void PressPause() { RaiseEvent(PauseRequested); }
};

// Hears the map's class-wide events.
class MapEventRecorder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MapEventRecorder);
public:
    void Listen(bool on);
    void OnStarTotals(int32_t possible, int32_t earned);
    void OnPlanetReached(const ScriptRef<Game::SectorMap_Planet>& planet);
};

}  // namespace OrvexTest
