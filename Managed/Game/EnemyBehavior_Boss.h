// The base of the boss enemy kinds: a boss wave or a boss spawner holds one, and the boss is shown
// by `Reveal`.
#pragma once
#include "Managed/Game/EnemyBehavior.h"

namespace Game {

class EnemyBehavior_Boss : public EnemyBehavior {
    ORVEX_SCRIPT_CLASS(EnemyBehavior_Boss);
public:
    ORVEX_STATIC_EVENT(BossSignal, System::Action<>);

    virtual void Reveal();
    void RaiseBossSignal();
};

}  // namespace Game
