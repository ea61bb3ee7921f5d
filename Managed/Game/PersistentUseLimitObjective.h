// A use limit whose count carries over from level to level.
#pragma once
#include "Managed/Game/UseLimitObjective.h"

namespace Game {

class PersistentUseLimitObjective final : public UseLimitObjective {
    ORVEX_SCRIPT_CLASS(PersistentUseLimitObjective);
public:
    void Activate() override;
    void LoadProgress() override;
    void OnGameEvent(const Str& weaponName) override;
};

}  // namespace Game
