// A pooled shot module whose shots fly off at the module's roll and tell the owner of each shot.
#pragma once
#include "Managed/Game/PooledShotModule.h"

namespace Game {

class AimedPooledShotModule : public PooledShotModule {
    ORVEX_SCRIPT_CLASS(AimedPooledShotModule);
public:
    void Run() override;
    void Fire() override;
};

}  // namespace Game
