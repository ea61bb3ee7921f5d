// Records the sector map's class-wide events: the star totals and the planets a path bar reaches.
#pragma once
#include <string>
#include <vector>

#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Game { class SectorMap_Planet; }

namespace OrvexTest {

// Every event the recorder heard, in order.
std::vector<std::string>& MapCalls();

// Hears the map's class-wide events.
class MapEventRecorder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MapEventRecorder);
public:
    void Listen(bool on);
    void OnStarTotals(int32_t possible, int32_t earned);
    void OnPlanetReached(const ScriptRef<Game::SectorMap_Planet>& planet);
};

}  // namespace OrvexTest
