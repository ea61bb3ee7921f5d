// Follows only the radius of its point's motion.
#pragma once
#include "Managed/Game/FollowPointModule.h"

namespace Game {

class FollowRadiusModule : public FollowPointModule {
    ORVEX_SCRIPT_CLASS(FollowRadiusModule);
public:
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
    void Run() override;
};

}  // namespace Game
