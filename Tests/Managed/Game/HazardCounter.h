// Counts the hazards that announce themselves, as a handler of the hazard event that the player's
// vehicle hears.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace Game { class Hazard; }

namespace OrvexTest {

class HazardCounter final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(HazardCounter);
public:
    int32_t heard;
    void OnHazard(const ScriptRef<Game::Hazard>& hazard);
};

}  // namespace OrvexTest
