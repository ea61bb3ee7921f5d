/*
 * Records calls and events as lines of text in one list, in the order they happen. The panel and
 * menu bar here only log what is asked of them, and the recorder logs star totals and reached
 * planets while it listens. The registrations at the end describe these classes to the script
 * runtime.
 */
#include "Tests/Managed/Game/SectorMapStandIns.h"

#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/SectorMap_PathBar.h"
#include "Managed/Game/SectorMap_Planet.h"
#include "Managed/Game/UIManager.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// Created on first use and kept for the whole process, so entries last from one test to the next
// until someone empties the list.
std::vector<std::string>& MapCalls() {
    static std::vector<std::string> calls;
    return calls;
}

// A null record is logged as "none", so clearing the panel can be told from setting a planet.
void SectorMap_PlanetPanel::SetPlanet(const ScriptRef<Game::PlanetDataVO>& record) {
    MapCalls().push_back("panel SetPlanet " + (record ? ToUtf8(record->id) : std::string("none")));
}
void SectorMap_PlanetPanel::Open() { MapCalls().push_back("panel Open"); }

void SectorMap_MenuBar::HideMenu() { MapCalls().push_back("menu HideMenu"); }
void SectorMap_MenuBar::ShowMenu() { MapCalls().push_back("menu ShowMenu"); }
void SectorMap_MenuBar::OpenMakerPageLogged(bool logged) {
    MapCalls().push_back(std::string("menu OpenMakerPageLogged ") + (logged ? "true" : "false"));
}

// The static events outlive a test, so each Listen(true) needs a Listen(false). Removal works with
// newly bound delegates because delegates compare by target and method, not by identity.
void MapEventRecorder::Listen(bool on) {
    const ScriptRef<MapEventRecorder> self(this);
    const auto totals = BindDelegate<System::Action<int32_t, int32_t>>(self, "OnStarTotals");
    const auto reached = BindDelegate<System::Action<ScriptRef<Game::SectorMap_Planet>>>(self, "OnPlanetReached");
    if (on) {
        Game::UIManager::add_StarTotalsChanged(totals);
        Game::SectorMap_PathBar::add_PlanetReached(reached);
    } else {
        Game::UIManager::remove_StarTotalsChanged(totals);
        Game::SectorMap_PathBar::remove_PlanetReached(reached);
    }
}
// The possible total comes first: (6, 2) is logged as "stars 6 of which 2".
void MapEventRecorder::OnStarTotals(int32_t possible, int32_t earned) {
    MapCalls().push_back("stars " + std::to_string(possible) + " of which " + std::to_string(earned));
}
void MapEventRecorder::OnPlanetReached(const ScriptRef<Game::SectorMap_Planet>& planet) {
    MapCalls().push_back("reached " + (planet ? ToUtf8(planet->planetKey) : std::string("none")));
}

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::SectorMap_PlanetPanel, OrvexTest::kTestScriptsImage, "", "SectorMap_PlanetPanel") {
    c.event(ORVEX_EVENT_OF(Public, Closed)).event(ORVEX_EVENT_OF(Public, PlayRequested)).field(ORVEX_FIELD(Public, scoreLabel))
     .method(ORVEX_METHOD(Public, SetPlanet), {"record"}).method(ORVEX_METHOD(Public, Open))
     .method(ORVEX_METHOD(Public, PressClose)).method(ORVEX_METHOD(Public, PressPlay));
}
ORVEX_REGISTER(OrvexTest::SectorMap_MenuBar, OrvexTest::kTestScriptsImage, "", "SectorMap_MenuBar") {
    c.field(ORVEX_FIELD(Public, earnedStarsLabel)).field(ORVEX_FIELD(Public, possibleStarsLabel))
     .event(ORVEX_EVENT_OF(Public, StoreRequested)).event(ORVEX_EVENT_OF(Public, PauseRequested))
     .method(ORVEX_METHOD(Public, HideMenu)).method(ORVEX_METHOD(Public, ShowMenu))
     .method(ORVEX_METHOD(Public, OpenMakerPageLogged), {"logged"})
     .method(ORVEX_METHOD(Public, PressStore)).method(ORVEX_METHOD(Public, PressPause));
}
// Listen binds both handlers by these names, so renaming one means changing its string there as
// well.
ORVEX_REGISTER(OrvexTest::MapEventRecorder, OrvexTest::kTestScriptsImage, "", "MapEventRecorder") {
    c.method(ORVEX_METHOD(Public, OnStarTotals), {"possible", "earned"}).method(ORVEX_METHOD(Public, OnPlanetReached), {"planet"});
}
