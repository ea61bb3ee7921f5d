// A hazard that answers the hit query as the base does.
#pragma once
#include "Managed/Game/Hazard.h"

namespace Game {

class PassiveHazard final : public Hazard {
    ORVEX_SCRIPT_CLASS(PassiveHazard);
public:
    bool CanHit(const ScriptRef<OrvexEngine::GameObject>& target) override;
};

}  // namespace Game
