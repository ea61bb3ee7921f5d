/*
 * Turns two static events of the map into lines of text that a test can compare in order. Listen
 * binds the two handlers by name, which works through their registration at the end, so a renamed
 * handler must change in both places. The handlers append to one list shared by every recorder,
 * and nothing here empties it.
 */
#include "Tests/Managed/Game/SectorMapEventRecorder.h"

#include "Managed/Game/SectorMap_PathBar.h"
#include "Managed/Game/SectorMap_Planet.h"
#include "Managed/Game/UIManager.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

std::vector<std::string>& MapCalls() {
    static std::vector<std::string> calls;
    return calls;
}

void MapEventRecorder::Listen(bool on) {
    const ScriptRef<MapEventRecorder> self(this);
    // Built anew on both calls: removal relies on delegates being equal by target and method, not
    // by identity.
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
void MapEventRecorder::OnStarTotals(int32_t possible, int32_t earned) {
    MapCalls().push_back("stars " + std::to_string(possible) + " of which " + std::to_string(earned));
}
// A null planet is still recorded, as "reached none".
void MapEventRecorder::OnPlanetReached(const ScriptRef<Game::SectorMap_Planet>& planet) {
    MapCalls().push_back("reached " + (planet ? ToUtf8(planet->planetKey) : std::string("none")));
}

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::MapEventRecorder, OrvexTest::kTestScriptsImage, "", "MapEventRecorder") {
    c.method(ORVEX_METHOD(Public, OnStarTotals), {"possible", "earned"}).method(ORVEX_METHOD(Public, OnPlanetReached), {"planet"});
}
